// The graphic cycles in the chart window: the options of the graphic cycles page turned into the
// graph's parameters, and the run that computes the natal chart and draws the graph.

#include "ephemeris/EphemerideGraphique.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/CalculTheme.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "options/Options.h"
#include "platform/SurfaceDessin.h"
#include "predictive/Recherche.h"

#include <QStringList>

namespace GraphicEphemeris {

namespace {

// Places in OptStr(30) of the house cusps and signs boxes of the options page.
int PositionDrapeau(int16_t commande, bool signes)
{
    if (commande == 383 || commande == 603) return signes ? (commande == 383 ? 15 : 14) : 10;
    return signes ? 14 : 9;
}

bool DrapeauCoche(int16_t commande, bool signes)
{
    const int i = PositionDrapeau(commande, signes) - 1;
    return !(i < OptStr[30].size() && OptStr[30].at(i) == u'0');
}

// A point is chosen when its character (at its code) is 1 to 4.
std::vector<int16_t> PointsChoisis(const QString& chaine, bool depuisUn)
{
    std::vector<int16_t> r;
    for (int16_t c = 0; c < kNombrePoints && c < chaine.size(); ++c) {
        const QChar x = chaine.at(c);
        if (x >= QChar(depuisUn ? u'1' : u'2') && x <= u'4') r.push_back(c);
    }
    return r;
}

double ValeurSlot(int16_t slot, int16_t point, const ParametresGraphique& p)
{
    const size_t s = static_cast<size_t>(slot), i = static_cast<size_t>(point);
    if (p.latitude) return LatitudePoint[s][i];
    if (!p.declinaison) return LongitudePoint[s][i];
    double d = 0, a = 0;
    GardeSlotCourant garde(slot);
    AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, LatitudePoint[s][i], LongitudeTropicalePoint[s][i], d, a);
    return d;
}

Graphique g_dernier;

}  // namespace

const Graphique& DernierGraphique() { return g_dernier; }

ParametresGraphique ParametresDesOptions(int16_t commande)
{
    ParametresGraphique p;
    DAT1::PeriodeRecherche(commande, CommandePrecedente, false, p.debut, p.fin);
    p.points = PointsChoisis(OptStr[21], false);
    // Kinds: 0 longitude, 1 declination, 2 latitude (the ecliptic latitude for the transits, the
    // declination on the latitude axis otherwise), 3 distance, drawn as the longitudes.
    const int16_t genre = OptInt[113];
    p.declinaison = genre == 1 || genre == 2;
    p.latitude = genre == 2;
    p.valeursAbsolues = p.declinaison && OptInt[217] == 0;
    if (OptInt[170] == 0) OptInt[170] = OptInt[43];
    p.harmonique = std::max<int>(1, OptInt[170]);
    p.datesHorizontales = TypeDisposition != -4;
    p.epaisseur = GetEpaisseurTrait();
    p.passagesSignes = DrapeauCoche(commande, true);
    if (OptInt[161] == 1) {
        const bool latitudeTransits = p.latitude && commande == 81;
        ParametresGraphique natal = p;
        natal.latitude = latitudeTransits;
        for (const int16_t c : PointsChoisis(OptStr[9], true)) {
            if (LongitudePoint[0][static_cast<size_t>(c)] == kSansValeur) continue;
            p.pointsNatals.emplace_back(c, ValeurSlot(0, c, natal));
        }
        if (OptInt[162] == 1)
            for (const QString& code : OptStr[commande == 383 ? 38 : 37].split(u' ', Qt::SkipEmptyParts)) {
                bool ok = false;
                const int a = code.toInt(&ok);
                if (ok && a > 0) p.aspectsNatals.push_back(static_cast<int16_t>(a));
            }
    }
    if (!p.declinaison && DrapeauCoche(commande, false)) {
        for (int i = 0; i < 12; ++i) {
            const double v = CuspesSlot[0][static_cast<size_t>(i)];
            if (v != kCuspeSansValeur) p.cuspides.emplace_back(static_cast<int16_t>(i + 1), v);
        }
        p.couleurCuspides = OptCouleur[218];
    }
    return p;
}

Graphique DessinerCycles(SurfaceDessin& surface, int16_t commande)
{
    // Slot 2 takes the place of slot 1, the natal chart is computed in slot 0.
    LongitudeLieuSlot[2] = LongitudeLieuSlot[1];
    LatitudeLieuSlot[2] = LatitudeLieuSlot[1];
    CalendrierSlot[2] = CalendrierSlot[1];
    {
        GardeSlotCourant garde(0);
        ASTHEME::CalculerThemeCommande(commande, 0);
    }
    const ParametresGraphique p = ParametresDesOptions(commande);
    const bool latitude = p.latitude && commande == 81;
    g_dernier = Dessiner(surface, p, PositionsSlot2(p.declinaison && !latitude, latitude));
    // Slot 2 back at the start of the period.
    JourJulienSlot[2] = JourJulienSlot[1];
    JourJulienCalculSlot[2] = JourJulienSlot[1];
    return g_dernier;
}

}  // namespace GraphicEphemeris
