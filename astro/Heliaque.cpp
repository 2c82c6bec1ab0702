// Heliacal phenomena: the visibility of a body by its altitude and the Sun's, the apparent
// magnitude of the planets, the moment a body reaches an altitude, and the table of the first
// and last visibilities of a planet or of the Moon over the year after a chart.

#include "astro/AutresCalAstronomie.h"

#include "astro/Analytique.h"
#include "astro/GardeSlot.h"
#include "astro/PositionsPlanetes.h"
#include "astro/SondesCrochets.h"
#include "astro/SphereLocale.h"
#include "astro/ThemesDerives.h"
#include "astro/ThemesDerivesInterne.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"

#include <cmath>
#include <utility>

namespace AutresCalAstronomie {
namespace {

// Hooks set by InstallerServicesHeliaques. They may be empty, so both uses here test the hook
// first and fall back on a direct calculation or format.
ServicesHeliaques g_services;

// Days scanned after the chart's date by ChercherPhenomeneHeliaque.
constexpr double kAnnee = 365.24219647;
// 0.61 degree (refraction and the Sun's half-diameter), 3 and -1.5 degrees, in radians.
constexpr double kHorizon = 0.010646508437165417;
// The window around an outer planet's limit altitude is uneven: less than 3 degrees above it or
// down to 1.5 degrees below it still belongs to the same passage.
constexpr double kMargeHaute = 0.05235987755982992;
constexpr double kMargeBasse = -0.02617993877991496;
// Stands for "no magnitude" and is compared with ==, so it must be passed on unchanged, never
// rounded or scaled.
constexpr double kSansMagnitude = 360000.0;

// Terms of v0 + 5 log10(r delta) + H (a + H (b + c H)), where H is the phase angle in hundreds of
// degrees.
struct Coefficients {
    double v0, a, b, c;
};
// Magnitude coefficients of the planets 2..9.
constexpr Coefficients kMagnitudes[8] = {
    {-0.21, 3.8, -3.4, 2.0}, {-4.1, 0.1, 2.4, -0.65}, {-1.36, 1.5, 0, 0}, {-9.0, 1.48, 0, 0},
    {-8.7, 1.7, 0, 0},       {-7.0, 0, 0, 0},         {-7.0, 0, 0, 0},    {-1.5, 0, 0, 0},
};

double Degres(double radians) { return radians / FC::Degre; }

// Degrees and minutes, signed, without reduction.
constexpr int16_t kFormatHauteur = 67;

// Declination and right ascension of a point of the current slot.
void Equatorial(int16_t point, double& delta, double& alpha)
{
    // Reads the stored longitude and latitude, so the point must already be computed in
    // SlotCourant for the wanted moment.
    const int s = SlotCourant;
    ConvertirEcliptiqueEquatorial(-1, LatitudePoint[s][point], LongitudeTropicalePoint[s][point], delta, alpha);
}

// Altitude and azimuth of a point of the current slot at the sidereal time of TempsSideralCourant.
void HauteurAzimut(int16_t point, double& h, double& a)
{
    // Depends on two globals: the caller must set TempsSideralCourant and LatitudeCourante for the
    // same date and place first, or the altitude belongs to another moment.
    double delta = 0, alpha = 0;
    Equatorial(point, delta, alpha);
    ConvertirEquatorialAzimutal(1, LatitudeCourante, TempsSideralCourant, delta, alpha, h, a);
}

// The other points are not recomputed during a search: they keep their stored position, and only
// the sidereal time moves them.
bool CorpsCalculable(int16_t point) { return !FC::EstPointSomme(point) && point != 23; }

QString TexteLigneDate(double jour, int16_t calendrier)
{
    if (g_services.TexteLigneDate) return g_services.TexteLigneDate(jour, calendrier);
    return MiseEnForme::FormatDateHeure(4, 2, calendrier, jour);
}

int32_t TexteType(int16_t type)
{
    // Indexed by type, with entry 0 as a filler. The text numbers do not follow the order of the
    // types, so type 1 gives 5002 and type 3 gives 5000.
    static constexpr int32_t kTextes[9] = {0, 5002, 5003, 5000, 5001, 5013, 5014, 5015, 5016};
    return type >= 1 && type <= 8 ? kTextes[type] : 0;
}

void CelluleNom(int16_t point)
{
    TypCelluleTableau c;
    c.prendre(GestionOptions::NomPointCouleur(0, point, 0));
    GestionGrille::AjouterCellule(c);
}

// The best moment of a phenomenon of an outer planet, pending until it is written.
struct Meilleur {
    // 360 means nothing is pending. Real margins are in radians and below kMargeHaute, about
    // 0.052, so the first candidate always replaces it.
    double marge = 360;
    // True once the altitude has been seen below the limit during the passage, so that the limit
    // was really crossed and not just approached.
    bool marque = false;
    int16_t type = 0;
    double jour = 0, valeurSoleil = 0, azimutSoleil = 0, hauteur = 0, azimut = 0, magnitude = 0, av = 0;
};

// Writes the pending row, if there is one, and always resets the record, so a crossing mark left
// without a candidate does not leak into the next passage.
void EcrireMeilleur(Meilleur& m, int16_t point)
{
    if (m.marge != 360)
        EcrireLigneHeliaque(m.marque, m.type, m.jour, m.valeurSoleil, m.azimutSoleil, point, m.hauteur, m.azimut,
                            m.magnitude, m.av);
    m = Meilleur{};
}

// Starts one day after a new moon and moves on by a day until the Moon stands at least 16 degrees
// ahead of the Sun at the moment it reaches the wanted position in the houses. An interruption
// leaves without writing a row.
void ChercherPhenomeneLune(bool soir, int16_t slot, double d0)
{
    const int s = slot;
    const double n = g_services.GetDateSyzygie
        ? g_services.GetDateSyzygie(CalendrierSlot[s], JourJulienSlot[0], d0)
        : ASTHEME::ChercherDatePhaseLune(0, 1, d0, 0);
    const int16_t methode = OptInt[4];
    double d = n + 1;
    double e = 0;
    while (d <= n + 4 && e < 16 * FC::Degre) {
        if (!FC::TestInterruption()) return;
        // Starting at 1 only forces the first pass. The search stops once the Moon is within
        // 0.0002 radian, about 3 seconds of the sky's daily turn, or after 30 passes.
        double c = 1;
        for (int i = 0; i < 30 && std::fabs(c) > 0.0002; ++i) {
            // The Sun and Moon are recomputed at each new d because the Moon moves noticeably
            // within the correction itself.
            ASTHEME::Interne::CalculerPoint(0, d);
            ASTHEME::Interne::CalculerPoint(1, d);
            TempsSideralCourant = TempsSideralLocal(d, LongitudeLieuSlot[s]);
            LatitudeCourante = SphereLocale::GetLatitudeRadians(s);
            double delta = 0, alpha = 0;
            Equatorial(1, delta, alpha);
            const double position = SphereLocale::CalculerPositionMondaine(methode, alpha, delta);
            c = FC::NormaliserPi(position + (soir ? FC::DemiPi : 0));
            // A whole turn takes about a day, so c / (2 pi) would be the full correction. Half of
            // it is applied: a gap of 90 degrees moves d by 0.125 day, 3 hours instead of 6.
            d += c / (4 * FC::Pi);
        }
        // The Moon gains about 12 degrees a day on the Sun, so a try at 11 degrees is followed by
        // one near 23, which ends the loop.
        e = FC::NormaliserPi(LongitudeTropicalePoint[s][1] - LongitudeTropicalePoint[s][0]);
        if (e < 16 * FC::Degre) d += 1;
    }
    GestionGrille::AjouterCelluleTexte(Ressources::Texte(4999));
    CelluleNom(0);
    GestionGrille::AjouterCelluleTexte(TexteLigneDate(d, CalendrierSlot[s]));
    GestionGrille::AjouterCelluleTexte(MiseEnForme::FormatAngle(Degres(LongitudeTropicalePoint[s][0]), 1));
    CelluleNom(1);
    GestionGrille::AjouterCelluleTexte(MiseEnForme::FormatAngle(Degres(LongitudeTropicalePoint[s][1]), 1));
    // Fills the magnitude column, so that the 16 degree threshold falls under the arcus visionis
    // as in the planets' rows.
    GestionGrille::AjouterCellule(GestionGrille::FaireCelluleVide());
    GestionGrille::AjouterCelluleTexte(GestionOptions::FormatNombre(16, QStringLiteral("#0.0")) + QStringLiteral("°"),
                                       true);
}

}  // namespace

// Replaces the whole set of hooks. To change one, start from ServicesHeliaquesInstalles, as
// NLPROG::InstallerServices does.
void InstallerServicesHeliaques(ServicesHeliaques s) { g_services = std::move(s); }

const ServicesHeliaques& ServicesHeliaquesInstalles() { return g_services; }

// In degrees, b is the altitude the body must exceed and c the highest altitude the Sun may have.
// Their difference is the nominal arcus visionis: 7 for point 3, 11 for point 4, 8 for point 5 and
// 10 otherwise.
void LimitesHeliaques(int16_t point, double& b, double& c)
{
    switch (point) {
    case 3: b = 3; c = -4; break;
    case 4: b = 3; c = -8; break;
    case 5: b = 2; c = -6; break;
    default: b = 3; c = -7; break;
    }
}

// Takes altitudes in radians. The order of the tests matters: daylight, full night and the Moon
// are settled first, so the limits below apply only to twilight, with the Sun from -18 degrees to
// just under -0.61.
bool TesterVisibiliteHeliaque(double hauteurSoleil, int16_t point, double hauteur)
{
    const double h = Degres(hauteur), hs = Degres(hauteurSoleil);
    if (point == 0) return h >= -0.61;
    if (hs >= -0.61) return point == 1 && h > 0;
    if (hs < -18) return h > 0;
    if (point == 1) return h > 0;
    double b = 0, c = 0;
    LimitesHeliaques(point, b, c);
    if (CodeDemarrage == 292) {
        const int s = SlotCourant;
        // Without a distance no magnitude can be worked out, so being above the horizon is enough.
        const bool avecDistance = s >= 0 && s < kNombreSlots && point >= 0 && point < kNombrePoints
                                  && DistancePoint[s][point] != 0;
        if (!avecDistance) return h > 0;
        const double m = CalculerMagnitude(point);
        // A body without a magnitude keeps the fixed limits.
        if (m != kSansMagnitude) {
            // Scales both limits by the arcus visionis the magnitude calls for. For point 5 at
            // magnitude -2, 1.44 * -2 + 10.5 = 7.62 against 8 gives f = 0.9525: the body must be
            // above 1.295 degrees and the Sun at or below -5.715.
            const double f = (1.44 * m + 10.5) / (b - c);
            return h > b * f - 0.61 && hs <= c * f;
        }
    }
    return h > b && hs <= c;
}

// Uses the positions stored in SlotCourant, so the Sun and the body must have been computed there
// for the same date.
double CalculerMagnitude(int16_t point)
{
    const int s = SlotCourant;
    if (s < 0 || s >= kNombreSlots || point < 0 || point >= kNombrePoints) return kSansMagnitude;
    // For these supplementary points the distance array holds the magnitude itself. The test must
    // precede the next one, which rejects points above 9.
    if (point >= 24 && FC::TypePointSupplementaire(point) == 1) return DistancePoint[s][point];
    if (point < 2 || point > 9) return kSansMagnitude;
    const CANEW::Vecteur6 soleil =
        CANEW::ConvertirSpheriqueRectangulaire(LongitudeTropicalePoint[s][0], LatitudePoint[s][0], DistancePoint[s][0]);
    const double delta = DistancePoint[s][point];
    const CANEW::Vecteur6 corps = CANEW::ConvertirSpheriqueRectangulaire(LongitudeTropicalePoint[s][point],
                                                                          LatitudePoint[s][point], delta);
    // Taking the Sun's geocentric vector from the body's gives the body as seen from the Sun, and
    // r is its distance from the Sun.
    const double vx = corps[0] - soleil[0], vy = corps[1] - soleil[1], vz = corps[2] - soleil[2];
    const double r = std::sqrt(vx * vx + vy * vy + vz * vz);
    // A body at no distance (not computed, or at the Sun) has no magnitude.
    if (!(r * delta > 0) || !std::isfinite(r * delta)) return kSansMagnitude;
    const double l = FC::ArcTangente2(vy, vx);
    // The phase angle is taken as the difference between the longitudes seen from the Earth and
    // from the Sun, latitudes left aside. Folding at 180 handles the wrap: 350 and 5 degrees give
    // 345, then 15.
    double i = std::fabs(Degres(LongitudeTropicalePoint[s][point]) - Degres(l));
    if (i > 180) i = 360 - i;
    const double H = i / 100;
    const Coefficients& k = kMagnitudes[point - 2];
    // Example for point 5 with r = 5, delta = 4 and a phase angle of 10 degrees: -9 + 5 log10(20)
    // + 0.1 * 1.48 = -9 + 6.505 + 0.148, about -2.35.
    return k.v0 + 5 * std::log10(r * delta) + H * (k.a + H * (k.b + k.c * H));
}

// Corrects d repeatedly until the point stands at the altitude `cible` (radians), rising in the
// morning or sinking in the evening. Returns kSansDate when 60 passes are not enough, for instance
// when the point does not reach that altitude. The altitude and azimuth handed back are those of
// the last pass.
double ChercherHeureLever(int16_t slot, double d, int16_t point, double cible, bool soir, double& hauteur,
                          double& azimut)
{
    if (slot < 0 || slot >= kNombreSlots || point < 0 || point >= kNombrePoints) return kSansDate;
    LatitudeCourante = SphereLocale::GetLatitudeRadians(slot);
    double correction = 1;
    int n = 0;
    while (n < 60 && std::fabs(correction) > 0.0002) {
        TempsSideralCourant = TempsSideralLocal(d, LongitudeLieuSlot[slot]);
        // For a point that is not recomputed, SlotCourant is not set here either, so the caller
        // must already have made `slot` current.
        if (CorpsCalculable(point)) {
            SlotCourant = slot;
            ASTHEME::Interne::CalculerPoint(point, d);
        }
        HauteurAzimut(point, hauteur, azimut);
        correction = cible - hauteur;
        // In the evening the altitude falls with time, so a point still too high needs a later
        // moment, not an earlier one.
        if (soir) correction = -correction;
        // Being 10 degrees short moves d by 10 / 180 day, 80 minutes. That is twice the time a
        // straight climb at 15 degrees an hour would need, to suit slanted paths.
        d += correction / FC::Pi;
        ++n;
    }
    // Written even when the search fails, so a caller that needs the slot's former date must read
    // it beforehand.
    JourJulienCalculSlot[SlotCourant] = d;
    return std::fabs(correction) > 0.0002 ? kSansDate : d;
}

// Writes one row, for a real phenomenon or for a mere approach to the limit. In the second case
// `type` and the arcus visionis are not used: the first cell shows the altitude difference between
// body and Sun instead. Angles come in radians, the arcus visionis in degrees.
void EcrireLigneHeliaque(bool phenomene, int16_t type, double jour, double valeurSoleil, double /*azimutSoleil*/,
                         int16_t point, double hauteur, double /*azimut*/, double magnitude, double arcusVisionis)
{
    if (phenomene) {
        GestionGrille::AjouterCelluleTexte(Ressources::Texte(TexteType(type)));
    } else {
        GestionGrille::AjouterCelluleTexte(
            Ressources::Texte(5017)
            + MiseEnForme::EntreParentheses(MiseEnForme::FormatAngle(Degres(hauteur - valeurSoleil), 44)));
    }
    CelluleNom(0);
    GestionGrille::AjouterCelluleTexte(TexteLigneDate(jour, CalendrierSlot[SlotCourant]));
    // Altitudes keep their sign and are not reduced to a sign of the zodiac (the Sun's, always
    // below the horizon here, read "23° 49'" for -6° 11').
    GestionGrille::AjouterCelluleTexte(MiseEnForme::FormatAngle(Degres(valeurSoleil), kFormatHauteur));
    CelluleNom(point);
    GestionGrille::AjouterCelluleTexte(MiseEnForme::FormatAngle(Degres(hauteur), kFormatHauteur));
    // A body without a magnitude shows the empty mark, not the no-value number.
    if (magnitude == kSansMagnitude) GestionGrille::AjouterCellule(GestionGrille::FaireCelluleVide());
    else GestionGrille::AjouterCelluleTexte(GestionOptions::FormatNombre(magnitude, QStringLiteral("#0.0")));
    if (phenomene)
        GestionGrille::AjouterCelluleTexte(
            GestionOptions::FormatNombre(arcusVisionis, QStringLiteral("#0.0")) + QStringLiteral("°"), true);
    else
        GestionGrille::FinLigneTableau();
}

// Scans the days one by one. For points 2 and 3 it compares the moments when planet and Sun reach
// their limits; for the others it follows the planet's altitude at the moment the Sun reaches its
// own.
void ChercherPhenomeneHeliaque(bool soir, int16_t slot, int16_t point)
{
    if (slot < 0 || slot >= kNombreSlots || point < 0 || point >= kNombrePoints) return;
    // Every array of the slot comes back as it was, with the current slot.
    GardeSlotCalcul garde(slot);
    SlotCourant = slot;
    const int s = slot;
    // Must be read before the searches, which overwrite this date.
    const double d0 = JourJulienCalculSlot[s];
    if (point == 1) {
        ChercherPhenomeneLune(soir, slot, d0);
        return;
    }
    const bool interieure = point == 2 || point == 3;
    double b = 0, c = 0;
    LimitesHeliaques(point, b, c);
    Meilleur meilleur;
    bool premierJour = true, ordreNote = false, apres = false;
    double hauteurPrecedente = 0;
    // Starting three days early gives the comparisons a previous day, so that a change on the
    // chart's own day can be noticed.
    for (double d = d0 - 3; d <= d0 + kAnnee; d += 1) {
        if (!FC::TestInterruption()) break;
        SlotCourant = slot;
        if (!FC::EstPointSomme(point)) {
            double jour = d;
            int16_t tous = -1, source = 2;
            CANEW::CalculerPositions(jour, tous, source);
        }
        const double m = CalculerMagnitude(point);
        int16_t type = 0;
        if (interieure) {
            // True when the planet is nearer to the Earth than the Sun is. With the planet at 0.3
            // and the Sun at 1.0, the type is 4 in the evening and 1 in the morning.
            const bool auDela = DistancePoint[s][0] >= DistancePoint[s][point];
            type = soir ? (auDela ? 4 : 3) : (auDela ? 1 : 2);
        }
        // The arcus visionis scales the limits; a body without a magnitude keeps the fixed ones.
        double av, echelle;
        if (m == kSansMagnitude) {
            av = b - c;
            echelle = FC::Degre;
        } else {
            // For point 2 at magnitude 0, av is 10.5 against a nominal 10, so one unit is 1.05
            // degrees: the Sun's limit becomes -7.35 and the planet's 3.15 - 0.61 = 2.54 degrees.
            av = 1.44 * m + 10.5;
            echelle = av * FC::Degre / (b - c);
        }
        const double hS = c * echelle;
        const double hP = b * echelle - kHorizon;
        // Starts at 6 h or 18 h local mean time. Julian days change at noon, so d = 2451545.2
        // gives 2451545 - 0.25, 6 h; a longitude of 30 degrees then makes it two hours earlier.
        const double t0 = std::floor(d + 0.5) - 0.25 - LongitudeLieuSlot[s] / 360.0 + (soir ? 0.5 : 0);

        if (interieure) {
            double hF = 0, aF = 0, hG = 0, aG = 0;
            const double f = ChercherHeureLever(slot, t0, point, hP, soir, hF, aF);
            const double g = ChercherHeureLever(slot, t0, 0, hS, soir, hG, aG);
            // A search that did not converge says nothing about the order of the day.
            if (f == kSansDate || g == kSansDate) continue;
            // In the morning the planet is visible if it reaches its limit before the Sun does, in
            // the evening if it sinks to its own after the Sun. Either way, a change of order from
            // one day to the next marks a first or last visibility.
            const bool ordre = f > g;
            // The first day with both searches successful only sets the reference, since there is
            // nothing to compare it with.
            if (premierJour) {
                ordreNote = ordre;
                premierJour = false;
            } else if (ordre != ordreNote) {
                EcrireLigneHeliaque(true, type, g, hS, aG, point, hF, aF, m, Degres(hP - hS));
                ordreNote = ordre;
            }
            continue;
        }

        double hG = 0, aG = 0;
        const double g = ChercherHeureLever(slot, t0, 0, hS, soir, hG, aG);
        if (g == kSansDate) continue;
        SlotCourant = slot;
        // The planet is recomputed at g, and the sidereal time and latitude are set again, because
        // HauteurAzimut reads all of them from shared state.
        if (CorpsCalculable(point)) ASTHEME::Interne::CalculerPoint(point, g);
        TempsSideralCourant = TempsSideralLocal(g, LongitudeLieuSlot[s]);
        LatitudeCourante = SphereLocale::GetLatitudeRadians(s);
        double h = 0, a = 0;
        HauteurAzimut(point, h, a);
        if (apres) {
            // At a fixed depth of the Sun, the change in altitude since the last usable day tells
            // which phenomenon is near. A planet climbing in the morning or sinking in the evening
            // is on the Sun's side and is held to the twilight limit; in the other two cases only
            // the horizon counts.
            const bool descend = h < hauteurPrecedente;
            double limite;
            if (!soir) {
                type = descend ? 6 : 5;
                limite = descend ? 0 : b * echelle;
            } else {
                type = descend ? 8 : 7;
                limite = descend ? b * echelle : 0;
            }
            limite -= kHorizon;
            const double q = h - limite;
            // Outside the window the passage is over, so its best day is written now and the
            // record cleared for the next one.
            if (q >= kMargeHaute || q < kMargeBasse) {
                EcrireMeilleur(meilleur, point);
            } else {
                // Keeps the day with the smallest margin at or above the limit, carrying over the
                // crossing mark. With margins of -0.8, 0.1 and 1.0 degrees, the first sets the
                // mark and the second is the day kept.
                if (q >= 0 && q < meilleur.marge) {
                    const bool marque = meilleur.marque;
                    meilleur = Meilleur{q, marque, type, g, hS, aG, h, a, m, av};
                }
                if (q < 0) meilleur.marque = true;
            }
        }
        hauteurPrecedente = h;
        apres = true;
    }
    // A passage still open when the year ends or the scan is interrupted would otherwise be lost.
    EcrireMeilleur(meilleur, point);
}

void AfficherPhenomenesHeliaques()
{
    const int16_t point = PointMenuContextuel;
    const int16_t niveau = NiveauPointMenu;
    // The Sun has no heliacal phenomenon, and a point must be a chart point.
    if (point < 1 || point >= kNombrePoints || niveau < 0 || niveau > 3) return;
    // `niveau` was checked against 0 to 3 above because it is the index here.
    const int16_t slot = SaisiesNiveaux[niveau];
    if (slot < 0 || slot >= kNombreSlots) return;
    CommandeCourante = CommandeAuxiliaire = 572;
    ModeAffichage = 1;
    GestionGrille::InitColonnesTableau(11, 1, 1);
    GestionGrille::OuvrirTableau(Ressources::Texte(4999));
    GestionGrille::AjouterCelluleTexte(Ressources::Texte(4999));
    ColonneTableauCourante = 6;
    GestionGrille::AjouterCellule(GestionGrille::FaireCelluleSoulignee(Ressources::Texte(5011), OptCouleur[246]));
    GestionGrille::AjouterCellule(GestionGrille::FaireCelluleSoulignee(Ressources::Texte(5012), OptCouleur[246]), true);
    {
        GardeSlotCourant garde;
        // The morning rows come first, then the evening ones, in the same table.
        ChercherPhenomeneHeliaque(false, slot, point);
        ChercherPhenomeneHeliaque(true, slot, point);
    }
    GestionGrille::TerminerTableau();
}

}  // namespace AutresCalAstronomie
