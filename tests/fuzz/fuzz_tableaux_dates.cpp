// The tables of a date search's results from any results file: whatever records the reader lets
// through (any points, codes, kinds and finite dates), the list, the table of months, the columns
// by moving point, the points-against-points grid and the cycle of two planets are written whole,
// with every row inside the columns of its table.

#include "core/SortieTableau.h"
#include "predictive/FichierDates.h"
#include "predictive/ListeResultats.h"
#include "predictive/TableauMois.h"
#include "predictive/TableauxResultats.h"

#include <QByteArray>
#include <cmath>
#include <cstdlib>

namespace {

void VerifierTableau()
{
    const TableauMemoire& m = GestionGrille::Memoire();
    if (!m.termine) std::abort();
    const size_t colonnes = m.colonnes.size();
    for (const auto& l : m.lignes)
        if (colonnes > 0 && l.cellules.size() > colonnes) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray octets(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    auto r = DAT1::LireOctetsDates(octets, QStringLiteral("Dat11001 .Tmp"));
    // The tables show dates of the ephemeris span; a record far outside it is not a date.
    std::vector<EnregistrementDate> e;
    for (const EnregistrementDate& x : r.enregistrements)
        if (std::abs(x.date1) < 1e7 && std::abs(x.date2) < 1e7) e.push_back(x);
    GestionGrille::InstallerDestination(nullptr);
    // The list by every column code of a results table (but the houses at the date, which compute
    // a chart), then by the least layout.
    GestionGrille::DefinirColonnes({31, 36, 33, 73, 35, 6, 52, 32, 37, 73, 34, 27, 38, 39, 40, 7, 51, 53, -1});
    DAT1::OptionsListe liste;
    liste.mode = int16_t(size % 2);
    liste.modeCibles = int16_t(size % 4 + 1);
    liste.coupee = size % 2 == 0;
    liste.technique = [](const EnregistrementDate& x) {
        TypTexteCouleur t;
        t.Texte = DAT1::TexteTechniqueCommande(x.commande, {}).texte;
        return t;
    };
    DAT1::ListerResultats(e, liste);
    VerifierTableau();
    CodesColonnesTableau.clear();
    DAT1::ListerResultats(e, liste);
    VerifierTableau();
    DAT1::TableauMois(e, 8765.5, 9131.5, 0);
    VerifierTableau();
    DAT1::OptionsTableaux o;
    o.modeCibles = int16_t(size % 4 + 1);
    o.deuxColonnes = size % 3 == 0;
    o.mobileChoisi = [](int16_t p) { return p % 2 == 0; };
    DAT1::TableauColonnes(e, o);
    VerifierTableau();
    DAT1::GrillePointsPoints(e, o);
    VerifierTableau();
    DAT1::OptionsCycle c;
    c.aspects = QStringLiteral("01 04 07 80 03 ");
    c.lignesPositions = int16_t(size % 3);
    c.angle = [](int16_t code) { return code == 80 ? 22.5 : code * 30.0 - 30; };
    DAT1::TableauCycle(e, c);
    VerifierTableau();
    return 0;
}
