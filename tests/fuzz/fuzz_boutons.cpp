// A button file of any bytes, read as the function screen's and as a chart bar's: the panels are
// built from it, repacked, sorted and a button dropped elsewhere; no record that holds a button
// is lost, and the file written back is whole records.
#include "OutilsFuzz.h"
#include "panels/Panneau.h"

#include <cstdlib>

namespace {

// Records are numbered from 1; one counts when it is marked used and its command is at least 1.
// Exercer compares these counts to detect lost buttons.
int CompterBoutons(const Metro::FichierBoutons& f)
{
    int n = 0;
    for (int32_t k = 1; k <= f.NombreLus(); ++k) {
        const Metro::BoutonMetro b = f.Lire(k);
        n += b.utilise != 0 && b.commande >= 1 ? 1 : 0;
    }
    return n;
}

Metro::SourcesPanneau Sources()
{
    Metro::SourcesPanneau s;
    // Multiples of 7 are refused, so 13 is available and 14 is not, and the panels meet both
    // answers.
    s.Disponible = [](int32_t c) { return c >= 1 && c <= 999 && c % 7 != 0; };
    s.Articles = [] {
        return std::vector<Metro::ArticleMenuPanneau>{{QStringLiteral("Men1"), 78, QStringLiteral("Natal")},
                                                       {QStringLiteral("Men3"), 74, QStringLiteral("Transits")}};
    };
    s.Texte = [](int32_t n) { return QString::number(n); };
    // A constant instead of a random draw keeps a failing input reproducible.
    s.Hasard = [] { return 0.25; };
    s.LegendeBarre = [](int32_t c) { return QString::number(c); };
    s.JeuOptionsNomme = [](int32_t) { return true; };
    return s;
}

// Construire may add buttons but must not lose any, so the count taken after it, not before, is
// the one that both Disposer calls and Deposer must preserve.
template <class P> void Exercer(P& p, const uint8_t* data, size_t size)
{
    const int avant = CompterBoutons(p.Fichier());
    p.Construire();
    const int construits = CompterBoutons(p.Fichier());
    if (construits < avant) std::abort();
    p.Disposer(false);
    if (CompterBoutons(p.Fichier()) != construits) std::abort();
    p.Disposer(true);
    if (CompterBoutons(p.Fichier()) != construits) std::abort();
    if (!p.Tuiles().empty() && size > 2) {
        const int i = data[0] % static_cast<int>(p.Tuiles().size());
        // The column runs from -1 to 10 and the row from 0 to 22, so drops left of column 0 are
        // tried too. With 4 tiles, bytes 5, 0, 30 drop tile 1 at {-1, 7}.
        p.Deposer(i, {data[1] % 12 - 1, data[2] % 23});
        if (CompterBoutons(p.Fichier()) != construits) std::abort();
    }
    if (p.Fichier().Octets().size() % Metro::kTailleEnregistrement != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    const QByteArray octets(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        Metro::FichierBoutons f(QString(), Metro::Grille::Ecran());
        f.ChargerOctets(octets);
        Metro::EcranFonctions e(std::move(f), Sources());
        // The input's size picks the mode, 5 to 8, and the height, 2000 to 10999: 10 bytes give
        // mode 7 and height 2010.
        e.mode = static_cast<int16_t>(5 + (size % 4));
        e.ChangerHauteur(2000.0f + float(size % 9000));
        Exercer(e, data, size);
    }
    {
        Metro::FichierBoutons f(QString(), Metro::Grille::Barre(0));
        f.ChargerOctets(octets);
        Metro::BarreCarte b(std::move(f), Sources(), 78);
        // Width and height both come from the size, but the factor 7 and different moduli vary
        // their proportions: 1000 bytes give 2000 by 8000.
        const float l = 1000.0f + float(size % 15000), h = 1000.0f + float((size * 7) % 12000);
        b.ChangerGrille(Metro::CalculerGrilleBarre(l, h, 0), Metro::LignesMaxBarre(h));
        Exercer(b, data, size);
    }
    return 0;
}
