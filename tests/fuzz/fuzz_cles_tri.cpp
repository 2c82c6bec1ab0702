// The keyed sort of a table window over arbitrary cell texts: each line of the input is a row,
// its tab-separated fields the cells of columns of every sort kind (numbers, dates, times,
// positions, coordinates, house numbers, point and aspect names, plain text). Every column is
// sorted twice; the rows must come out as a permutation of the rows that went in.

#include "OutilsFuzz.h"
#include "tables/TriGrille.h"

#include <QStringList>
#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    const QString texte = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::vector<int16_t> codes = {59, 4, 38, 34, 11, 18, 73, 17, 27, 10, 30, 1, 12, 31};
    GrilleTableau g;
    g.codes = codes;
    std::vector<CelluleGrille> entete(codes.size());
    for (auto& c : entete) c.souligne = true;
    g.lignes.push_back(entete);
    const QStringList lignes = texte.split(u'\n');
    for (qsizetype i = 0; i < lignes.size() && i < 400; ++i) {
        const QStringList champs = lignes[i].split(u'\t');
        std::vector<CelluleGrille> r;
        for (qsizetype j = 0; j < champs.size() && j < static_cast<qsizetype>(codes.size()); ++j) {
            CelluleGrille c;
            c.texte = champs[j];
            c.italique = champs[j].startsWith(u'/');
            c.symbole = champs[j].startsWith(u'#');
            r.push_back(c);
        }
        g.lignes.push_back(r);
        (void)GestionGrille::LireHeureTexte(lignes[i]);
        (void)GestionGrille::CleCoordonnee(lignes[i]);
        (void)GestionGrille::CleSigneDegre(lignes[i]);
        (void)GestionGrille::NumeroPointAbrege(lignes[i]);
    }
    auto empreinte = [](const GrilleTableau& t) {
        QStringList l;
        for (const auto& r : t.lignes) {
            QStringList c;
            for (const auto& x : r) c << x.texte;
            l << c.join(u'\t');
        }
        std::sort(l.begin(), l.end());
        return l;
    };
    const QStringList avant = empreinte(g);
    for (int tour = 0; tour < 2; ++tour)
        for (int c = 0; c < static_cast<int>(codes.size()); ++c) {
            for (const bool avecSymboles : {false, true}) {
                g.avecSymboles = avecSymboles;
                GestionGrille::TrierGrille(g, c);
            }
        }
    if (empreinte(g) != avant) std::abort();
    return 0;
}
