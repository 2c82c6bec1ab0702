// The date engines of the derived charts: Sun and Moon searches by Newton steps, the cycle
// lengths of the return kinds, mirrored dates, the true-Sun progressed date, the in-mundo RAMC
// of a directed Sun, and the stepping of a shown chart by whole units of its kind.

#include "astro/ThemesDerives.h"
#include "astro/ConstantesCalcul.h"
#include "astro/ThemesDerivesInterne.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/CalculTheme.h"
#include "astro/PositionsPlanetes.h"
#include "astro/SphereLocale.h"
#include "astro/SphereLocaleInterne.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/Vb.h"
#include "options/Options.h"

#include <cmath>

namespace ASTHEME {
namespace {

// Days in one year, used to turn a number of years into days when dates are stepped and to find
// the progressed day in CalculerDateProgresseeSoleilVrai.
constexpr double kAnnee = 365.24219647;
constexpr double kMoisSideral = 27.3215816;
// The Newton loops end once a step is no longer than 5e-6 day, about 0.43 second of time.
constexpr double kPrecision = 5e-6;

// Right ascension of the Sun of the slot (latitude 0), radians.
double AscensionSoleil(int16_t s)
{
    // Reads the tropical longitude already stored in the slot, so Interne::CalculerPoint(0, ...)
    // must have run there for the wanted date.
    double declinaison = 0, ascension = 0;
    AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, 0, LongitudeTropicalePoint[s][0], declinaison, ascension);
    return ascension;
}

// One Newton search of the Sun at most six passes long; `valeur` reads the moving quantity.
template <typename Valeur> double ChercherSoleil(double jour, double cible, Valeur valeur)
{
    const int16_t s = SlotCourant;
    // A first value above kPrecision lets the loop start; the real steps are computed inside it.
    double pas = 1;
    for (int n = 0; n <= 5 && std::fabs(pas) > kPrecision; ++n) {
        // Each pass rewrites the Sun of the current slot. On return it stands at the last date
        // computed, before the final step was added.
        Interne::CalculerPoint(0, jour);
        const double v = VitessePoint[s][0];
        // A Sun without speed cannot be followed: the search keeps the date it reached.
        if (v == 0 || v == kSansValeur || !std::isfinite(v)) break;
        // Normalising the gap makes the search take the short way round: target 1 degree and Sun
        // at 359 give +2 degrees, about +2 days, not -358. When `valeur` is a right ascension, the
        // speed in longitude is an approximate slope and the later passes correct the step.
        pas = FC::NormaliserPi(cible - valeur(s)) / v;
        jour += pas;
    }
    return jour;
}

}  // namespace

// Starts from the date of slot 2 whatever the current slot is, and puts the result both there and
// in the calculation date of the current slot. `cible` is in radians, in the same zodiac as
// LongitudePoint.
void ChercherDateLongitudeSoleil(double cible)
{
    JourJulienSlot[2] = ChercherSoleil(JourJulienSlot[2], cible, [](int16_t s) { return LongitudePoint[s][0]; });
    JourJulienCalculSlot[SlotCourant] = JourJulienSlot[2];
}

// Mode 0 compares `cible` with the longitude of the Sun, the other modes with its right ascension,
// both in radians. The result goes to the calculation date of the current slot; JourJulienSlot is
// left as it was.
double ChercherDateSoleil(int16_t mode, double depart, double cible)
{
    const double jour = ChercherSoleil(depart, cible, [mode](int16_t s) {
        return mode == 0 ? LongitudePoint[s][0] : AscensionSoleil(s);
    });
    JourJulienCalculSlot[SlotCourant] = jour;
    return jour;
}

// Finds the date when the Moon is `cible` degrees ahead of the Sun, by Newton steps on their
// elongation. The passes overwrite points 0 and 1 of the current slot, so a caller that still
// needs them passes a nonzero `sauver`.
double ChercherDatePhaseLune(int16_t sauver, int16_t departMoyen, double depart, double cible)
{
    const int16_t s = SlotCourant;
    const PositionPoint soleil = LirePositionPoint(0, s);
    const PositionPoint lune = LirePositionPoint(1, s);
    const int16_t etatSoleil = EtatPointSlot[s][0];
    const int16_t etatLune = EtatPointSlot[s][1];
    double jour = depart;
    const double k = Vb::Int(cible / 90);
    // A quarter phase can start from the lunation date given for its index: 180 gives k = 2. For
    // 135, k is 1 and 1 * 90 differs from 135, so the search starts from `depart`.
    if (departMoyen != 0 && k * 90 == cible) jour = Interne::GetDateLunaison(jour, static_cast<int16_t>(k));
    double pas = 1;
    for (int n = 0; n <= 16 && std::fabs(pas) > kPrecision; ++n) {
        Interne::CalculerPoint(0, jour);
        Interne::CalculerPoint(1, jour);
        // The elongation changes at the Moon's speed less the Sun's, roughly 12 degrees a day.
        const double v = static_cast<double>(VitessePoint[s][1]) - VitessePoint[s][0];
        if (v == 0) break;
        // `cible` is in degrees while the longitudes are in radians. For a target of 90 with the
        // Moon 80 degrees ahead, the gap is +10 degrees and the step about 0.8 day.
        pas = FC::NormaliserPi(cible * FC::Degre - LongitudePoint[s][1] + LongitudePoint[s][0]) / v;
        jour += pas;
    }
    if (sauver != 0) {
        EcrirePositionPoint(soleil, 0, s);
        EcrirePositionPoint(lune, 1, s);
        EtatPointSlot[s][0] = etatSoleil;
        EtatPointSlot[s][1] = etatLune;
    }
    return jour;
}

// Number of parts into which the cycle of the command is cut. GetPeriodeRevolution divides by it
// for some commands, but 149 and 150 keep a whole synodic month there.
int16_t GetNombreRevolutions()
{
    switch (CommandeCarte) {
    case 49: case 51: case 115: case 149: case 150: return CodeDemarrage == 139 ? 4 : 1;
    case 352: return 30;
    default: return 1;
    }
}

// Length in days of the cycle of the command, or 0 when it has none, so test the result before
// dividing by it. Command 49 gives 365.24 days, or 91.31 when CodeDemarrage is 139.
double GetPeriodeRevolution()
{
    const double n = GetNombreRevolutions();
    switch (CommandeCarte) {
    case 48: case 50: case 118: case 149: case 150: case 333: return kMoisSynodique;
    case 49: case 115: return kAnnee / n;
    case 51: return kMoisSideral / n;
    case 83: case 313: case 423: case 443: case 497: return kAnnee;
    case 86: case 456: return kMoisSideral;
    case 352: return kMoisSynodique / n;
    case 399: case 452: case 494: return 1;
    default: return 0;
    }
}

// Mirrors a date about the date of slot 0 when the search option is on for a listed command: with
// slot 0 at 1000, 1010 becomes 990. A second call gives the first date back.
double InverserDateRecherche(double x)
{
    if (!SphereLocale::Interne::EtatOptionRecherche(CommandeCarte)) return x;
    switch (CommandeCarte) {
    case 48: case 49: case 50: case 51: case 72: case 74: case 83: case 86: case 104: case 113: case 115:
    case 118: case 181: case 186: case 333: case 452: case 494: case 595: case 596:
        return 2 * JourJulienSlot[0] - x;
    default:
        return x;
    }
}

double CalculerDateProgresseeSoleilVrai()
{
    GardeSlotCourant garde;
    double declinaison = 0;
    // CalculerEquationDuTemps takes no slot, so SlotCourant is moved to 0, 2 and 1 before the
    // three calls.
    SlotCourant = 0;
    const double e0 = AutresCalAstronomie::CalculerEquationDuTemps(false, declinaison);
    // One day after birth for each year lived: 10957.27 days of life give 30 days. This replaces
    // the date of slot 2 and must come before e1, which is computed with that slot current.
    JourJulienSlot[2] = JourJulienSlot[0] + (JourJulienSlot[1] - JourJulienSlot[0]) / kAnnee;
    SlotCourant = 2;
    const double e1 = AutresCalAstronomie::CalculerEquationDuTemps(false, declinaison);
    SlotCourant = 1;
    const double e2 = AutresCalAstronomie::CalculerEquationDuTemps(false, declinaison);

    // The birthday of the year of slot 1's date, at 0 h, the year before when it lies after it.
    GestionDate::GetDat0(0, CalendrierSlot[0], JourJulienSlot[0]);
    // Copied at once, because the next GetDat0 writes the date of slot 1 into the same globals.
    const float jourNatal = JourDat, moisNatal = MoisDat, anneeNatale = AnneeDat;
    const double heureNatale = HeureDat;
    GestionDate::GetDat0(0, CalendrierSlot[1], JourJulienSlot[1]);
    float annee = AnneeDat;
    int16_t calendrier = CalendrierSlot[1];
    double anniversaire = GestionDate::JourJ2000(calendrier, jourNatal, moisNatal, annee);
    // For a birth on 20 June and a date of 1 March 2000, the birthday of 2000 is still to come, so
    // the one of 1999 is used.
    if (anniversaire > JourJulienSlot[1]) {
        annee -= 1;
        calendrier = CalendrierSlot[1];
        anniversaire = GestionDate::JourJ2000(calendrier, jourNatal, moisNatal, annee);
    }
    const double y = annee - anneeNatale;
    // Days since the last birthday at the hour of birth. On the birthday itself, before that hour,
    // the value is negative by less than a day.
    const double f = JourJulienSlot[1] - (anniversaire + heureNatale / 24);
    // Each whole year counts for one day and each further day for 3.9425 minutes, which adds up to
    // about 1440 minutes in a year. The changes of the equation of time since birth are divided by
    // 360, as degrees turned into parts of a day.
    return JourJulienSlot[0] + y + f * 3.9425 / 1440 + ((e2 - e0) + (e1 - e0)) / 360;
}

// Gives how far the Sun's right ascension gained on a uniform motion between the two days, as a
// fraction of a turn: a residue going from 79 to 80 degrees gives 1/360. The Sun of the current
// slot is put back afterwards.
double CalculerPointDate(double a, double b)
{
    const int16_t s = SlotCourant;
    const PositionPoint soleil = LirePositionPoint(0, s);
    const int16_t etat = EtatPointSlot[s][0];
    auto valeur = [s](double jour) {
        Interne::CalculerPoint(0, jour);
        return FC::Normaliser180(AscensionSoleil(s) / FC::Degre - 0.98564724 * jour);
    };
    const double vb = valeur(b);
    const double va = valeur(a);
    EcrirePositionPoint(soleil, 0, s);
    EtatPointSlot[s][0] = etat;
    return (vb - va) / 360;
}

// Carries the Sun's place in its semi-arc over to another date. `r` is the hour angle and `s` the
// semi-arc it was measured with; the same proportion is taken in the semi-arc of the new Sun at
// the latitude of slot 2. The Sun of `slot` is left at `jour`, and the hour angle found stays in
// AngleHoraireMondain.
double CalculerMondainPoint(double jour, int16_t slot, double r, double s)
{
    GardeSlotCourant garde(slot);
    Interne::CalculerPoint(0, jour);
    double declinaison = 0, ascension = 0;
    AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, LatitudePoint[slot][0], LongitudeTropicalePoint[slot][0],
                                                       declinaison, ascension);
    double a = SphereLocale::CalculerDemiArcDiurne(SphereLocale::GetLatitudeRadians(2), declinaison);
    // -9999 stands for no semi-arc, which is counted here as zero.
    if (a == -9999) a = 0;
    double d;
    if (std::fabs(r) > s) {
        const double signe = r > 0 ? 1 : (r < 0 ? -1 : 0);
        // Below the horizon the proportion is taken from the lower meridian. With s = 90, a = 100
        // and r = 135 degrees, 45/90 of the 80 degree night arc is left, so d = 140.
        d = FC::Pi - (FC::Pi - std::fabs(r)) * signe / (FC::Pi - s) * (FC::Pi - a);
    } else {
        // Above the horizon the scaling is direct: r = 45, s = 90 and a = 100 degrees give 50.
        d = s != 0 ? r / s * a : 0;
    }
    AngleHoraireMondain = d;
    return FC::NormaliserDeuxPi(d + ascension);
}

// `pas` goes in and out. With `lu` nonzero it is read from the step setting and may be reversed;
// with 0 the caller's value is used as it is. The unit of a step, and the slot date it moves,
// depend on CommandeCarte.
void AvancerDateTheme(int16_t lu, float& pas)
{
    if (lu != 0) {
        pas = static_cast<float>(Interne::GetPasAvanceTemps());
        if (CommandeCourante == 174) pas = -pas;
        // Both reversals can apply at once, and then cancel each other.
        if (SphereLocale::Interne::EtatOptionRecherche(CommandeCarte)) pas = -pas;
    }
    auto& J = JourJulienSlot;
    switch (CommandeCarte) {
    case 33:
        if (CodeDemarrage == 7) J[0] = J[2];
        // A step of -1 moves the date back 14 days; a forward step leaves J[2] unchanged here.
        if (pas < 0) J[2] += 7 * pas - 7;
        break;
    case 40: case 41: case 74: case 85: case 256: case 305: case 310: case 374: case 452: case 494: case 565: case 604:
        J[2] += pas;
        break;
    case 48: case 50: case 333:
        // The added 0.2 month makes the move uneven: +1 goes 1.2 months forward, -1 goes 0.8 month
        // back.
        J[2] += (pas + 0.2) * kMoisSynodique;
        break;
    case 49: case 115:
        J[2] += pas * kAnnee / 12;
        // The cast drops the fraction, so index 3 with a step of 0.5 stays at 3.
        IndexRevolution = static_cast<int16_t>(IndexRevolution + pas);
        break;
    case 51:
        J[2] += pas * kMoisSideral / 12;
        IndexRevolution = static_cast<int16_t>(IndexRevolution + pas);
        break;
    case 69:
        if (pas >= 0) {
            // The size of the step asked for is ignored and just its sign counts, zero going
            // forward. The replaced value is then shown to the user.
            pas = 1.1f;
            J[2] += 1.1 * kMoisSynodique;
        } else {
            pas = -0.5f;
            J[2] -= kMoisSynodique / 2;
        }
        Interne::AfficherPasAvanceTemps(pas);
        break;
    case 72: case 104: {
        if (ModePasAPas == 1) ModePasAPas = 2;
        // Real time elapsed on a monotonic clock: a change of the computer's clock (summer time,
        // a network time correction) must not jump the animated chart by hours.
        const double maintenant = GestionDate::HorlogeMonotone();
        // On the first tick, or if the clock reads lower than before, the elapsed time starts from
        // zero.
        if (HorlogePrecedente <= 0 || HorlogePrecedente > maintenant) HorlogePrecedente = maintenant;
        const bool pasFixe = Interne::EstCommandePasTemps(CommandeCourante) || !AnimationHorlogeActive;
        double unite;
        // Clock differences are used as days. Command 72 follows real time, while command 104 runs
        // 1440 times faster, one day for each real minute. Fixed steps are one minute and one day.
        if (CommandeCarte == 72) unite = pasFixe ? 1.0 / 1440 : maintenant - HorlogePrecedente;
        else unite = pasFixe ? 1.0 : 1440 * (maintenant - HorlogePrecedente);
        HorlogePrecedente = maintenant;
        J[2] += unite * pas;
        break;
    }
    case 80: case 523: case 83: case 313: case 399: case 89: case 620:
        J[2] += pas * kAnnee;
        break;
    case 81: case 383: case 405: case 492: case 603:
        J[1] += pas;
        break;
    case 86: case 456:
        J[2] += pas * kMoisSideral;
        break;
    case 88:
        if (AgeHarmoniqueActif) {
            JourJulienCalculSlot[3] += pas;
            Interne::CalculerAgeUranien();
        } else {
            J[0] += pas;
        }
        break;
    case 96: case 117:
        break;
    case 118: case 522:
        J[2] += pas * kMoisSynodique;
        break;
    case 149: case 150:
        J[2] += pas * 12 * kMoisSynodique;
        break;
    case 319:
        J[1] += pas * kMoisSideral;
        break;
    case 352:
        J[2] += pas * kMoisSynodique / 30;
        IndexRevolution = static_cast<int16_t>(IndexRevolution + pas);
        break;
    case 376: {
        // A step of the conception chart lets the first positions choose the Ascendant's side;
        // the user's own rule comes back afterwards.
        J[2] += pas * kMoisSynodique;
        const int16_t regleAscendant = OptInt[60];
        OptInt[60] = 2;
        Interne::CalculerConception();
        CalculerThemeCommande(CommandeCarte, 0);
        OptInt[60] = regleAscendant;
        // The palette shows the stepped conception date.
        if (const auto& sv = ServicesCalculInstalles(); sv.AfficherPaletteOutils) sv.AfficherPaletteOutils();
        break;
    }
    case 407: case 419:
        J[2] += pas;
        if (CodeDemarrage != 347) J[3] = J[2];
        // With CodeDemarrage 26, slot 1 moves a year for each day of slot 2, keeping the two dates
        // at a day for a year.
        if (CodeDemarrage == 26) J[1] += pas * kAnnee;
        break;
    case 66: case 71: case 145: case 390:
        J[1] += pas * kAnnee;
        break;
    case 497:
        JourJulienCalculSlot[1] += pas * kAnnee / 390;
        Interne::AfficherPasAvanceTemps(pas);
        break;
    case 636:
        JourJulienCalculSlot[4] += pas * kAnnee;
        break;
    case 637:
        JourJulienCalculSlot[4] += pas;
        J[3] = JourJulienCalculSlot[4];
        break;
    default:
        J[0] += pas;
        break;
    }
    // Done last, because the tests of command 174 and of the time-step commands above still read
    // CommandeCourante.
    CommandeCourante = NombreNiveauxFenetre <= 1 ? 44 : (NombreNiveauxFenetre == 2 ? 59 : 432);
}

}  // namespace ASTHEME
