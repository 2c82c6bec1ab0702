// The graphic cycles in the chart window: the options of the graphic cycles page (or of the
// planetary index page) turned into the graph's parameters, and the run that computes the natal
// chart (from the Sun for the heliocentric cycles), draws the graph with its calendar axis and
// puts back what it borrowed.

#include "ephemeris/EphemerideGraphique.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/CalculTheme.h"
#include "astro/CodesAspects.h"
#include "astro/SphereLocale.h"
#include "astro/ThemesDerives.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "options/Options.h"
#include "platform/SurfaceDessin.h"
#include "platform/SurfaceImprimante.h"
#include "astro/PointsConfigurables.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "predictive/CyclesGraphiques.h"
#include "predictive/PairesMiPoints.h"
#include "predictive/Recherche.h"

#include <QStringList>

namespace GraphicEphemeris {

namespace {

constexpr double kAnneeTropiqueCycles = 365.24219647;

// The passages of the options page: 0 the house cusps, 1 the signs, 2 the lines of declination 23°27.
bool DrapeauCoche(int16_t commande, int passage) { return CyclesGraphiques::DrapeauCoche(passage, commande); }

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

int EpaisseurImpression(int largeur, int qualite)
{
    if (qualite < 0 || qualite >= 400) return 3 * largeur;
    if (qualite >= 200) return 2 * largeur;
    return largeur;
}

ParametresGraphique ParametresDesOptions(int16_t commande)
{
    ParametresGraphique p;
    DAT1::PeriodeRecherche(commande, CommandePrecedente, false, p.debut, p.fin);
    p.points = PointsChoisis(OptStr[21], false);
    // Kinds: 0 longitude, 1 declination, 2 latitude (the ecliptic latitude for the transits, the
    // declination on the latitude axis otherwise), 3 distance, drawn as the longitudes; the
    // heliocentric cycles are always longitudes.
    const int16_t genre = commande == 603 ? int16_t(0) : OptInt[113];
    const bool latitudeLongitude = CodeDemarrage == 510;
    p.declinaison = genre == 1 || genre == 2 || latitudeLongitude;
    p.latitude = genre == 2 || latitudeLongitude;
    p.latitudeLongitude = latitudeLongitude;
    p.valeursAbsolues = p.declinaison && OptInt[217] == 0 && !latitudeLongitude;
    if (OptInt[170] == 0) OptInt[170] = OptInt[43];
    p.harmonique = std::max<int>(1, OptInt[170]);
    p.datesHorizontales = TypeDisposition != -4 || latitudeLongitude;
    p.epaisseur = GetEpaisseurTrait();
    p.tailleGlyphes = OptInt[8] > 0 ? OptInt[8] : 100;
    p.passagesSignes = DrapeauCoche(commande, 1);
    // The lines of declination 23°27 on the declination and latitude axes; their labels and those of
    // the axis in the colour of option 180.
    p.declinaison2327 = p.declinaison && !latitudeLongitude && DrapeauCoche(commande, 2);
    p.couleurValeurs = OptCouleur[180];
    // The cyclical index of the start codes that offer it.
    if (commande == 492 && (CodeDemarrage == 85 || CodeDemarrage == 86)) p.indice = CodeDemarrage;

    // The chosen pairs, each once, in the row of its first point; points that are midpoints
    // themselves take no part.
    const bool longitudes = !p.declinaison;
    const bool distances = longitudes && genre == 3 && CodeDemarrage != 353;
    const bool milieux = longitudes && OptInt[171] != 0 && commande != 603 && p.indice == 0 && !distances;
    if (milieux || distances) {
        for (int16_t i = 0; i < kNombrePoints; ++i) {
            const QString& rangee = OptMiPoints[static_cast<size_t>(i)];
            for (int16_t j = 0; j < kNombrePoints && j < rangee.size(); ++j) {
                if (i == j || rangee.at(j) != u'1') continue;
                if (PairesMiPoints::EstPointExcluPaires(i) || PairesMiPoints::EstPointExcluPaires(j)) continue;
                p.paires.emplace_back(i, j);
                for (const int16_t m : {i, j})
                    if (std::find(p.points.begin(), p.points.end(), m) == p.points.end() &&
                        std::find(p.membresPaires.begin(), p.membresPaires.end(), m) == p.membresPaires.end())
                        p.membresPaires.push_back(m);
            }
        }
        p.milieux = milieux;
        p.distances = distances && !p.paires.empty();
    }
    for (int16_t n = 24; n < kNombrePoints; ++n)
        if (TablePointsSupplementaires[static_cast<size_t>(n - 24)].Type == -7) p.sansBords.push_back(n);

    // The natal lines: not for the cyclical index nor against the longitude.
    if (commande == 492 || latitudeLongitude || p.distances) return p;
    if (OptInt[161] == 1) {
        const bool latitudeTransits = p.latitude && commande == 81;
        ParametresGraphique natal = p;
        natal.latitude = latitudeTransits;
        for (const int16_t c : PointsChoisis(OptStr[9], true)) {
            if (LongitudePoint[0][static_cast<size_t>(c)] == kSansValeur) continue;
            p.pointsNatals.emplace_back(c, ValeurSlot(0, c, natal));
        }
        if (OptInt[162] == 1) {
            // The aspects of the kind plotted: on a declination or latitude axis the parallels
            // only, the contra-parallel dropped when it would fall on the parallel (values folded).
            QString liste = ASP::GetChaineAspectsActifs(p.declinaison ? 2 : 1, false, commande == 383 ? 38 : 37,
                                                        QStringLiteral(" "));
            if (p.declinaison && p.valeursAbsolues && liste == QStringLiteral("31 32 ")) liste = QStringLiteral("31 ");
            for (const QString& code : liste.split(u' ', Qt::SkipEmptyParts)) {
                bool ok = false;
                const int a = code.toInt(&ok);
                if (ok && a > 0) p.aspectsNatals.push_back(static_cast<int16_t>(a));
            }
        }
    }
    if (DrapeauCoche(commande, 0)) {
        // The cusps the house system gives (the axes only for the special systems); on a
        // declination or latitude axis the declination of each cusp on the ecliptic (the
        // ecliptic itself on the transits' latitude axis), the first six when north and south
        // are folded together.
        const bool latitudeTransits = p.latitude && commande == 81;
        const int16_t n = p.declinaison && p.valeursAbsolues ? 6 : 12;
        GardeSlotCourant garde(0);
        for (int16_t i = 0; i < n && !FlagAbandon; ++i) {
            const size_t c = static_cast<size_t>(i);
            if (!SphereLocale::EstCuspeAxeUranien(0, i) || CuspesSlot[0][c] == kCuspeSansValeur) continue;
            double v = CuspesSlot[0][c];
            if (p.declinaison) {
                double a = 0;
                if (latitudeTransits) v = 0;
                else AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, 0, CuspesTropicalesSlot[0][c], v, a);
            }
            p.cuspides.emplace_back(static_cast<int16_t>(i + 1), v);
        }
        p.couleurCuspides = OptCouleur[218];
    }
    return p;
}

Graphique DessinerCycles(SurfaceDessin& surface, int16_t commande, const TraceurAxeCivil& axeTemps, const QRectF& zone)
{
    // The heliocentric cycles compute the moving chart, and the natal chart unless the start code
    // keeps it geocentric, from the Sun, for the time of the run.
    struct Centres {
        int16_t natal = CentreSlot[0], mobile = CentreSlot[2];
        ~Centres()
        {
            CentreSlot[0] = natal;
            CentreSlot[2] = mobile;
        }
    } centres;
    if (commande == 603) {
        CentreSlot[2] = 1;
        if (CodeDemarrage != 266) CentreSlot[0] = 1;
    }
    // Slot 2 takes the place of slot 1, the natal chart is computed in slot 0.
    LongitudeLieuSlot[2] = LongitudeLieuSlot[1];
    LatitudeLieuSlot[2] = LatitudeLieuSlot[1];
    CalendrierSlot[2] = CalendrierSlot[1];
    {
        GardeSlotCourant garde(0);
        ASTHEME::CalculerThemeCommande(commande, 0);
    }
    ParametresGraphique p = ParametresDesOptions(commande);
    p.zone = zone;
    // The pairs are drawn both ways round (the pair mode every run sets).
    OptInt[173] = 1;
    if (auto* imprimante = dynamic_cast<SurfaceImprimante*>(&surface); imprimante && ModeAffichage == 7)
        p.epaisseur = EpaisseurImpression(p.epaisseur, imprimante->PrintQuality());
    // The members of the pairs are computed with the moving chart for the time of the run.
    const QString pointsMobiles = OptStr[21];
    for (const int16_t m : p.membresPaires)
        if (m < OptStr[21].size() && OptStr[21].at(m) == u'0') OptStr[21][m] = u'1';

    // The values: the ecliptic latitude for the transits, the declination on the latitude axis
    // for the others; the distances under their start code; the tropical longitudes across
    // against the latitude.
    const bool latitude = p.latitude && commande == 81;
    Grandeur grandeur = latitude ? Grandeur::Latitude : p.declinaison ? Grandeur::Declinaison : Grandeur::Longitude;
    if (CodeDemarrage == 353 && !p.declinaison) grandeur = Grandeur::Distance;
    const std::vector<FonctionValeur> valeurs = GrandeursSlot2({grandeur, Grandeur::LongitudeTropicale});
    // The time axis in civil dates: the progressed period counts a year of life a day.
    TraceurAxeTemps axe;
    if (axeTemps) {
        const double debut = commande == 383 ? JourJulienSlot[1] : p.debut;
        const double fin = debut + (p.fin - p.debut) * (commande == 383 ? kAnneeTropiqueCycles : 1.0);
        axe = [&axeTemps, debut, fin](SurfaceDessin& s, const Trace& t, bool horizontales) {
            axeTemps(s, t, horizontales, debut, fin);
        };
    }
    g_dernier = Dessiner(surface, p, valeurs[0], valeurs[1], axe);
    OptStr[21] = pointsMobiles;
    // Slot 2 back at the start of the period.
    JourJulienSlot[2] = JourJulienSlot[1];
    JourJulienCalculSlot[2] = JourJulienSlot[1];
    CalendrierSlot[2] = CalendrierSlot[1];
    // The span of the period becomes the time-advance step of the tools palette (in civil days).
    const auto& derives = ASTHEME::ServicesDerivesInstalles();
    if (derives.AfficherPasAvanceTemps)
        derives.AfficherPasAvanceTemps((p.fin - p.debut) * (commande == 383 ? kAnneeTropiqueCycles : 1.0));
    if (commande == 603) {
        // The natal chart computed again under the centre rule it had before the run.
        CentreSlot[0] = centres.natal;
        GardeSlotCourant garde(0);
        ASTHEME::CalculerTheme(JourJulienSlot[0], 0);
    }
    return g_dernier;
}

}  // namespace GraphicEphemeris
