// The derived-chart dispatcher: for each predictive or derived kind, the slot's date by the
// kind's rule (a return found by iteration, a progressed or directed date, a lunation), the chart
// computed at that date or moved from the natal chart by an arc, and the house-system word the
// kind needs. Also the services of the neighbouring subsystems with their least answers.

#include "astro/ThemesDerives.h"
#include "astro/ThemesDerivesInterne.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/CalculTheme.h"
#include "astro/Eclipse.h"
#include "astro/MomentTheme.h"
#include "astro/PositionsPlanetes.h"
#include "astro/SphereLocale.h"
#include "astro/SphereLocaleInterne.h"
#include "astro/Symboliques.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Vb.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/ListesPoints.h"
#include "options/Options.h"

#include <cmath>
#include <utility>
#include "core/CatalogueCommandes.h"

namespace ASTHEME {
namespace {

constexpr double kAnnee = 365.24219647;
constexpr double kPrecision = 5e-6;

ServicesDerives g_services;

}  // namespace

void InstallerServicesDerives(ServicesDerives s) { g_services = std::move(s); }
const ServicesDerives& ServicesDerivesInstalles() { return g_services; }

// ---- Services with their least answers -----------------------------------------------------------
namespace Interne {

void CalculerPoint(int16_t point, double jour)
{
    double d = jour;
    int16_t p = point, mode = 0;
    CANEW::CalculerPositions(d, p, mode);
}

double GetDateLunaison(double d, int16_t q) { return Eclipse::GetDateLunaison(d, q); }

double PositionsUraniennesAge(int16_t mode, double jour)
{
    if (g_services.PositionsUraniennesAge) return g_services.PositionsUraniennesAge(mode, jour);
    // The progressed moment of the date (a day for a year) and the Sun there, less the natal Sun.
    const double progresse = JourJulienSlot[0] + (jour - JourJulienSlot[0]) / kAnnee;
    JourJulienCalculSlot[SlotCourant] = progresse;
    CalculerPoint(0, progresse);
    double arc = LongitudePoint[SlotCourant][0] - LongitudePoint[0][0];
    if (arc < 0) arc += FC::DeuxPi;
    return arc;
}

double CalculerPointFictifDate(double jour)
{
    return g_services.CalculerPointFictifDate ? g_services.CalculerPointFictifDate(jour) : kSansValeur;
}

bool EstCircumpolaire(int16_t slot)
{
    const auto& s = ServicesCalculInstalles();
    return s.EstCircumpolaire ? s.EstCircumpolaire(slot) : false;
}

void CalculerHemisphere(float division)
{
    if (g_services.CalculerHemisphere) g_services.CalculerHemisphere(division);
    else InversionSignesSlot[SlotCourant] = InversionSignesSlot[0];
}

bool EstDirectionProgression(int16_t c)
{
    return g_services.EstDirectionProgression && g_services.EstDirectionProgression(c);
}

double GetPasAvanceTemps() { return g_services.GetPasAvanceTemps ? g_services.GetPasAvanceTemps() : 1.0; }

void AfficherPasAvanceTemps(double pas)
{
    if (g_services.AfficherPasAvanceTemps) g_services.AfficherPasAvanceTemps(pas);
}

void CalculerConception()
{
    if (g_services.CalculerConception) g_services.CalculerConception();
}

void CalculerAgeUranien()
{
    if (g_services.CalculerAgeUranien) g_services.CalculerAgeUranien();
}

void CopierSlotCalcul(int16_t a, int16_t b)
{
    if (g_services.CopierSlotCalcul) {
        g_services.CopierSlotCalcul(a, b);
        return;
    }
    if (a == b) return;
    JourJulienSlot[b] = JourJulienSlot[a];
    JourJulienCalculSlot[b] = JourJulienCalculSlot[a];
    TempsSideralSlot[b] = TempsSideralSlot[a];
    DeltaTSlot[b] = DeltaTSlot[a];
    AyanamsaSlot[b] = AyanamsaSlot[a];
    NutationSlot[b] = NutationSlot[a];
    ObliquiteSlot[b] = ObliquiteSlot[a];
    EquationTempsSlot[b] = EquationTempsSlot[a];
    SystemeMaisonsSlot[b] = SystemeMaisonsSlot[a];
    InversionSignesSlot[b] = InversionSignesSlot[a];
    LongitudePoint[b] = LongitudePoint[a];
    LongitudeTropicalePoint[b] = LongitudeTropicalePoint[a];
    LatitudePoint[b] = LatitudePoint[a];
    DistancePoint[b] = DistancePoint[a];
    VitessePoint[b] = VitessePoint[a];
    PositionMondainePoint[b] = PositionMondainePoint[a];
    CuspesSlot[b] = CuspesSlot[a];
    CuspesTropicalesSlot[b] = CuspesTropicalesSlot[a];
    EtatPointSlot[b] = EtatPointSlot[a];
}

bool EstCommandePasTemps(int16_t c) { return g_services.EstPasTemps && g_services.EstPasTemps(c); }


}  // namespace Interne

// ---- The dispatcher ------------------------------------------------------------------------------
namespace {

// The slot that receives the derived chart.
int16_t SlotCible() { return NombreNiveauxFenetre == 3 && NiveauCalcul == 3 ? 3 : 2; }

// Time key of a date: real to technique date (versTechnique) or back.
double Cle(bool versTechnique, double jour)
{
    bool t = versTechnique;
    double d = jour;
    return Symboliques::GetCleTemps(false, t, d);
}

// The slot is left without sky: no sidereal time, delta T, offset, nutation nor equation of
// time, and the mean obliquity of 23.45 degrees.
void SansCiel(int16_t s, int16_t motMaisons)
{
    SystemeMaisonsSlot[s] = motMaisons;
    TempsSideralSlot[s] = 0;
    DeltaTSlot[s] = 0;
    AyanamsaSlot[s] = 0;
    NutationSlot[s] = 0;
    EquationTempsSlot[s] = 0;
    ObliquiteSlot[s] = 23.45 * FC::Degre;
}

// Declination and right ascension of a point of a slot, with that slot's obliquity.
void EquatorialPoint(int16_t slot, int16_t p, double latitude, double& delta, double& alpha)
{
    GardeSlotCourant garde(slot);
    SphereLocale::Interne::EquatorialDe(latitude, LongitudeTropicalePoint[slot][p], delta, alpha);
}

// Houses again from the directed angles when the system puts them in the middle of houses.
void MaisonsAnglesMilieu(int16_t s)
{
    const int16_t systeme = SystemeMaisonsSlot[s];
    if (!SphereLocale::EstAngleMilieuMaison(systeme)) return;
    CuspesTropicalesSlot[s][0] = CuspesTropicalesSlot[s][12];
    CuspesTropicalesSlot[s][3] = CuspesTropicalesSlot[s][13];
    SphereLocale::CalculerMaisons(systeme, true, 0, s, JourJulienSlot[s]);
}

// Returns and lunation charts: Newton steps on one moving quantity until it reaches its target.
void ChercherRevolution(int16_t mode)
{
    const int16_t depart = SlotCourant;
    const int16_t c = CommandeCarte;
    const int16_t t = SlotCible();
    int16_t s = t;
    SlotCourant = s;
    const int16_t r = SlotReferenceRevolution;
    const double q = QuartLunaisonActif ? FC::DemiPi : 0;
    int16_t p = 0;
    double T = 0;
    bool E = false;
    int16_t methode = 0;

    switch (c) {
    case 48:
        p = 1; T = q; E = true;
        JourJulienSlot[s] = Interne::GetDateLunaison(JourJulienSlot[s] + 2.953059, QuartLunaisonActif ? 1 : 0);
        break;
    case 50:
        p = 1; T = FC::Pi + q; E = true;
        JourJulienSlot[s] = Interne::GetDateLunaison(JourJulienSlot[s] + 2.953059, QuartLunaisonActif ? 3 : 2);
        break;
    case 49: case 115: p = 0; break;
    case 51: p = 1; break;
    case 83: p = 0; T = LongitudePoint[r][0]; break;
    case 86: case 456: p = 1; T = LongitudePoint[r][1]; break;
    case 118: p = 1; T = LongitudePoint[r][0]; break;
    case 313:
        p = 0;
        T = LongitudePoint[r][0] + (CentreSlot[0] == 0 || CentreSlot[0] == 2 ? FC::Pi : 0);
        break;
    case 333: p = 1; T = LongitudePoint[r][1] - LongitudePoint[r][0]; E = true; break;
    case 352: p = 1; E = true; break;
    case 399: {
        p = 0;
        double pd = Cle(true, JourJulienSlot[2]);
        pd = Vb::Int(pd + 0.5) - 0.5 + GestionDate::HeureDuJour(JourJulienSlot[0]) / 24;
        JourJulienCalculSlot[2] = pd;
        {
            GardeSlotCourant g2(2);
            Interne::CalculerPoint(0, pd);
        }
        T = LongitudePoint[2][0];
        DateRSProgressee = pd;
        break;
    }
    case 452: {
        p = OptInt[195];
        // The natal hour angle of the point, its right ascension with its latitude as the search
        // takes it at each step.
        double delta = 0, alpha = 0;
        EquatorialPoint(0, p, LatitudePoint[0][p], delta, alpha);
        T = TempsSideralSlot[0] - alpha;
        break;
    }
    case 494: {
        p = CodeDemarrage == 189 ? 1 : 0;
        methode = OptInt[4];
        SlotCourant = 0;
        double delta = 0, alpha = 0;
        SphereLocale::Interne::EquatorialDe(LatitudePoint[0][p], LongitudeTropicalePoint[0][p], delta, alpha);
        LatitudeCourante = SphereLocale::GetLatitudeRadians(0);
        TempsSideralCourant = TempsSideralSlot[0];
        T = SphereLocale::CalculerPositionMondaine(methode, alpha, delta);
        s = 2;
        SlotCourant = 2;
        if (!SlotsDejaPrepares) GestionDate::CopierHeureSlot(0, 2);
        break;
    }
    default: break;
    }

    if (AS::DansClasseCommande("revolution-par-signe", c)) {
        const int16_t k = static_cast<int16_t>(IndexRevolution - 12 * Vb::Int(IndexRevolution / 12.0));
        IndexRevolution = k;
        T = SphereLocale::Interne::DebutSigne(k) + T + 1e-7;
    } else if (c == 352) {
        const int16_t k = static_cast<int16_t>(IndexRevolution - 30 * Vb::Int(IndexRevolution / 30.0));
        IndexRevolution = k;
        T = k * FC::DeuxPi / 30 + T + 1e-7;
    } else if (NiveauCalcul < 3) {
        IndexRevolution = 0;
    }
    if (CodeDemarrage == 4 && (c == 83 || c == 86)) T += OptInt[160] * FC::Degre;
    const bool sideral = OptInt[81] == 1 && GestionOptions::ZodiaqueSideralActif(s) && (s != 2 || OptInt[167] == -1);
    if (sideral) T -= NutationSlot[0];

    // The search.
    const int16_t N = c == 494 ? 30 : (p == 1 ? 7 : 5);
    double D = 1;
    for (int16_t n = 0; std::fabs(D) > kPrecision && n <= N;) {
        double& jour = JourJulienSlot[s];
        double x, v;
        if (c == 452) {
            Interne::CalculerPoint(p, jour);
            AutresCalAstronomie::CalculerTempsSideral(jour, s);
            double delta = 0, alpha = 0;
            SphereLocale::Interne::EquatorialDe(LatitudePoint[s][p], LongitudeTropicalePoint[s][p], delta, alpha);
            x = TempsSideralSlot[s] - alpha;
            v = FC::DeuxPi;
        } else if (c == 494) {
            Interne::CalculerPoint(p, jour);
            if (methode != 0 && methode != 1 && methode != 2) {
                const double latitude = SphereLocale::GetLatitudeRadians(s);
                double asc[3];
                for (int i = 0; i < 3; ++i) {
                    AutresCalAstronomie::CalculerTempsSideral(jour + (i - 1) * 0.002, s);
                    asc[i] = SphereLocale::CalculerAscendant(latitude, TempsSideralSlot[s]);
                }
                AutresCalAstronomie::CalculerTempsSideral(jour, s);
                if (methode == 7 || methode == 9) SphereLocale::CalculerMaisons(4, false, 0, s, jour);
                else CuspesTropicalesSlot[s][12] = asc[1];
                v = -FC::NormaliserPi(asc[2] - asc[0]) / 0.004;
            } else {
                AutresCalAstronomie::CalculerTempsSideral(jour, s);
                v = -FC::DeuxPi;
            }
            x = SphereLocale::GetPositionMondainePoint(p, methode, LongitudeTropicalePoint[s][p]);
        } else {
            Interne::CalculerPoint(p, jour);
            x = LongitudePoint[s][p];
            v = VitessePoint[s][p];
        }
        if (E) {
            Interne::CalculerPoint(0, jour);
            x -= LongitudePoint[s][0];
            // A Sun without speed leaves the elongation without speed too.
            v = VitessePoint[s][0] == kSansValeur ? kSansValeur : v - VitessePoint[s][0];
        }
        // A quantity without speed (0, or the no-value mark) cannot be followed.
        if (v == 0 || v == kSansValeur || v == -kSansValeur) {
            Messages::Afficher(QStringLiteral("There is a problem in Solar Return"));
            break;
        }
        D = FC::NormaliserPi(T - x) / v;
        jour += D;
        ++n;
    }

    JourJulienCalculSlot[t] = JourJulienSlot[s];
    SlotCourant = s;
    if (sideral) {
        const int16_t opt167 = OptInt[167];
        const auto zodiaques = ZodiaquesNiveaux;
        const float ayanamsa = AyanamsaSlot[s];
        OptInt[167] = 0;
        CalculerThemeCommande(CommandeCourante, mode);
        OptInt[167] = opt167;
        ZodiaquesNiveaux = zodiaques;
        AyanamsaSlot[s] = ayanamsa;
    } else {
        CalculerThemeCommande(CommandeCourante, mode);
    }
    SlotCourant = depart;
}

// Progressed new moon and the secondary and converse directions: the progressed date.
void CalculerProgression(int16_t mode)
{
    const int16_t c = CommandeCarte;
    const int16_t t = SlotCible();
    auto& J = JourJulienSlot;
    const double source =
        (t == 3 || (CommandePrecedente == 401 && CommandePrecedente == CommandeSecondaire)) ? J[3] : J[1];
    if (TypeSaisieNiveau3 == 3) {
        JourJulienCalculSlot[4] = Cle(false, J[3]);
    } else if (TypeSaisieNiveau3 == 1) {
        JourJulienCalculSlot[4] = J[2];
        if (Interne::EstDirectionProgression(CommandesNiveaux[3])) J[3] = Cle(true, J[2]);
        JourJulienCalculSlot[2] = J[2];
        if (Interne::EstDirectionProgression(CommandesNiveaux[2])) J[3] = Cle(false, J[2]);
    } else if (CodeDemarrage == 321) {
        J[t] = J[0] + GetArcTempsLogarithmique(J[1]);
    } else {
        J[t] = Cle(true, source);
    }
    if (CodeDemarrage == 317) {
        GardeSlotCourant garde(t);
        const double correction = CalculerPointDate(J[0], J[t]);
        J[t] += c == 66 ? -correction : correction;
    }
    SlotCourant = t;
    CalculerThemeCommande(CommandeCourante, mode);
}

// Directions of Trevolin-Bonatti: the natal houses carried to the directed RAMC of the Sun.
void CalculerTrevolinBonatti()
{
    const int16_t s = SlotCourant;
    const int16_t t = SlotCible();
    // The natal points' house positions (semi-arcs), which the directed chart keeps at its own RAMC.
    {
        GardeSlotCourant natal(0);
        SphereLocale::CalculerPositionsMondaines(2, 0, false);
    }
    double delta = 0, alpha = 0;
    EquatorialPoint(0, 0, 0, delta, alpha);
    double d = FC::NormaliserDeuxPi(TempsSideralSlot[0] - alpha);
    if (d > FC::Pi) d -= FC::DeuxPi;
    double semiArc = SphereLocale::CalculerDemiArcDiurne(SphereLocale::GetLatitudeRadians(0), delta);
    if (semiArc == -9999) semiArc = 0;
    TempsSideralSlot[s] = CalculerMondainPoint(JourJulienSlot[t], s, d, semiArc);
    // The moment of the directed chart (a day for a year after the birth), which its title turns
    // back into the date the directions are for.
    JourJulienCalculSlot[s] = JourJulienSlot[t];
    if (GestionOptions::ZodiaqueSideralActif(s)) CANEW::PreparerDateTheme(JourJulienSlot[s]);
    const double latitude = SphereLocale::GetLatitudeRadians(s);
    // The house circle of the directed RAMC (apparent, as the natal one) gives apparent
    // longitudes: the nutation the completion adds is taken off first, so it counts once.
    for (int16_t i = 0; i <= 46; ++i) {
        LongitudePoint[s][i] =
            SphereLocale::CalculerPositionEnMaison(2, latitude, TempsSideralSlot[s], PositionMondainePoint[0][i])
            - NutationSlot[s];
        CANEW::AppliquerNutationEtAyanamsa(i);
        LatitudePoint[s][i] = 0;
        DistancePoint[s][i] = DistancePoint[0][i];
        VitessePoint[s][i] = static_cast<float>(kSansValeur);
    }
    for (int j = 0; j < 12; ++j) {
        const double l = SphereLocale::CalculerPositionEnMaison(2, latitude, TempsSideralSlot[s],
                                                                static_cast<float>(j * 30 * FC::Degre));
        CuspesTropicalesSlot[s][j] = FC::NormaliserDeuxPi(l);
        CuspesSlot[s][j] = FC::NormaliserDeuxPi(l - AyanamsaCourant);
    }
}

// The directed chart of the slot by the arc of its technique at the slot's date.
double ArcDeDate(double jour)
{
    double taux = 0;
    return Symboliques::CalculerArcDirection(jour, -1, taux) * FC::Degre;
}

// The entered data of a slot that a composite of progressed charts keeps aside.
struct Saisie {
    double jour = 0;
    float longitude = 0, latitude = 0, decalage = 99;
    int16_t calendrier = 0, sansHeure = 0;
    QString nom, prenom, pays, zone, ville;
};

Saisie LireSaisie(int16_t s)
{
    return {JourJulienSlot[s], LongitudeLieuSlot[s], LatitudeLieuSlot[s], DecalageUTSlot[s], CalendrierSlot[s],
            SansHeureSlot[s], NomSlot[s], PrenomSlot[s], PaysSlot[s], ZoneSlot[s], VilleSlot[s]};
}

void EcrireSaisie(const Saisie& e, int16_t s)
{
    JourJulienSlot[s] = e.jour;
    LongitudeLieuSlot[s] = e.longitude;
    LatitudeLieuSlot[s] = e.latitude;
    DecalageUTSlot[s] = e.decalage;
    CalendrierSlot[s] = e.calendrier;
    SansHeureSlot[s] = e.sansHeure;
    NomSlot[s] = e.nom;
    PrenomSlot[s] = e.prenom;
    PaysSlot[s] = e.pays;
    ZoneSlot[s] = e.zone;
    VilleSlot[s] = e.ville;
}

// Composite of two progressed charts (636) and transits on the composite of two charts (637):
// each of the two charts of slots 0 and 1 is computed in slot 2 at its own place (progressed to the
// kept level-3 date for 636, at its own date for 637) and put back into its slot; slot 3 shows the last one,
// slot 2 the composite. With OptInt(290) = 1 the composite of progressed charts shows the two
// natal charts around it; the transits on a composite compute the kept level-3 chart in slot 3.
void CalculerCompositeCharts(int16_t mode)
{
    const int16_t c = CommandeCarte;
    const Saisie charts[2] = {LireSaisie(0), LireSaisie(1)};
    const Saisie niveau3 = LireSaisie(3);
    const double natal = JourJulienSlot[0];
    for (int16_t i = 0; i < 2; ++i) {
        EcrireSaisie(charts[i], 2);
        if (c == 636) {
            CommandeCarte = OptInt[291];
            // Each chart is progressed from its own birth and at its own place: the time key and
            // the birth hour of the progressed angles are read from slot 0's date, which is the
            // chart's own for the time of its computation.
            JourJulienSlot[0] = charts[i].jour;
            JourJulienSlot[2] = Cle(true, JourJulienCalculSlot[4]);
        }
        SlotCourant = 2;
        CalculerThemeCommande(CommandeCourante, mode);
        JourJulienSlot[0] = natal;
        CommandeCarte = c;
        Interne::CopierSlotCalcul(2, i);
        EcrireSaisie(charts[i], i);
    }
    Interne::CopierSlotCalcul(2, 3);
    CalculerThemeComposite(0, 1);
    SlotCourant = 2;
    SystemeMaisonsSlot[2] = CalculerMaisonsComposite(117);
    if (OptInt[290] == 1 && c == 636) {
        EcrireSaisie(charts[0], 0);
        SlotCourant = 0;
        CalculerThemeCommande(CommandeCourante, mode);
        EcrireSaisie(charts[1], 3);
        SlotCourant = 3;
        CalculerThemeCommande(CommandeCourante, mode);
    } else if (c == 637) {
        EcrireSaisie(niveau3, 3);
        SlotCourant = 3;
        CommandeCarte = 406;
        CalculerThemeCommande(406, mode);
        CommandeCarte = c;
    }
    const auto& services = ServicesCalculInstalles();
    if (services.CalculerOrientation) {
        for (int16_t s = 0; s <= 3; ++s) {
            SlotCourant = s;
            services.CalculerOrientation();
        }
    }
    SlotCourant = 2;
    NiveauxCalcules = true;
}

}  // namespace

void CalculerThemeDerive(int16_t mode)
{
    const int16_t c = CommandeCarte;
    const int16_t t = SlotCible();
    auto& J = JourJulienSlot;
    bool reinitialiser = false;
    int16_t motMaisons = 0;

    switch (c) {
    case 48: case 49: case 50: case 51: case 83: case 86: case 115: case 118: case 313: case 333: case 352: case 399:
    case 452: case 456: case 494:
        ChercherRevolution(mode);
        break;
    case 33: {
        JourJulienCalculSlot[SlotCourant] = J[t];
        Interne::CalculerPoint(OptInt[72], J[t]);
        break;
    }
    case 40: {
        SlotCourant = t;
        {
            const int16_t zodiaque = OptInt[6];
            const auto zodiaques = ZodiaquesNiveaux;
            OptInt[6] = 0;
            ZodiaquesNiveaux = {-2, -2, -2};
            CalculerThemeCommande(CommandeCourante, mode);
            OptInt[6] = zodiaque;
            ZodiaquesNiveaux = zodiaques;
        }
        CANEW::PreparerDateTheme(J[t]);
        LatitudeLieuSlot[t] = LatitudeLieuSlot[0];
        const int16_t systeme = OptInt[1];
        OptInt[1] = 3;
        CalculerThemeCommande(CommandeCourante, mode);
        OptInt[1] = systeme;
        SystemeMaisonsSlot[t] = 3;
        break;
    }
    case 41: case 89: {
        SlotCourant = t;
        Symboliques::CalculerThemeDirige(ArcDeDate(J[t]));
        JourJulienCalculSlot[2] = J[2];
        reinitialiser = true;
        switch (OptInt[27]) {
        case 0: motMaisons = -1; break;
        case 1: motMaisons = -3; break;
        case 2: motMaisons = 9; break;
        default: motMaisons = 0; break;
        }
        break;
    }
    case 69:
        reinitialiser = true;
        break;
    case 66: case 71:
        CalculerProgression(mode);
        break;
    case 72: case 74: case 85: case 96: case 104: case 419: case 491: case 565: case 604:
        if (NiveauCourant == 2) {
            SlotCourant = 1;
        } else if (c == 74 && t == 3) {
            if (TransitsSurNiveau3 && TypeSaisieNiveau3 != 1) J[3] = J[1];
            SlotCourant = 3;
        } else {
            SlotCourant = 2;
        }
        CalculerThemeCommande(CommandeCourante, mode);
        break;
    case 75: case 78: case 107: case 465: case 567:
        if (c == 107 || c == 567) CalculerThemeCommande(CommandeCourante, mode);
        reinitialiser = true;
        break;
    case 80: case 523:
        SlotCourant = t;
        Symboliques::CalculerThemeDirige(ArcDeDate(J[t]));
        reinitialiser = true;
        motMaisons = SystemeMaisonsSlot[t];
        break;
    case 88:
        Symboliques::CalculerThemeDirige(0);
        motMaisons = CalculerMaisonsComposite(c);
        reinitialiser = true;
        break;
    case 117:
        SlotCourant = 1;
        CalculerThemeCommande(CommandeCourante, mode);
        CalculerThemeComposite(0, 1);
        SlotCourant = 2;
        motMaisons = CalculerMaisonsComposite(c);
        reinitialiser = true;
        break;
    case 145:
        J[t] = CalculerDateProgresseeSoleilVrai();
        SlotCourant = t;
        CalculerThemeCommande(CommandeCourante, mode);
        break;
    case 148: case 256: case 335: case 376: case 406:
        if (c == 256 && SlotCourant == 3) {
            const auto& services = ServicesCalculInstalles();
            if (services.CopierSaisie) services.CopierSaisie(1, 3);
            else {
                J[3] = J[1];
                LongitudeLieuSlot[3] = LongitudeLieuSlot[1];
                LatitudeLieuSlot[3] = LatitudeLieuSlot[1];
            }
        }
        CalculerThemeCommande(CommandeCourante, mode);
        break;
    case 319:
        J[t] = Cle(true, J[1]);
        SlotCourant = t;
        CalculerThemeCommande(CommandeCourante, mode);
        break;
    case 374:
        SlotCourant = t;
        CalculerTrevolinBonatti();
        break;
    case 390: {
        SlotCourant = t;
        J[t] = Cle(true, J[1]);
        AutresCalAstronomie::CalculerTempsSideral(J[t], t);
        double arc = FC::NormaliserDeuxPi(
            SphereLocale::CalculerAscendant(SphereLocale::GetLatitudeRadians(t), TempsSideralSlot[t])
            - LongitudeTropicalePoint[0][20]);
        if (OptInt[135] == 1) arc = -arc;
        ArcDirectionUranien = arc;
        Symboliques::CalculerThemeDirige(arc);
        JourJulienCalculSlot[t] = J[t];
        break;
    }
    case 407: case 451: {
        SlotCourant = t;
        const double arc = Interne::PositionsUraniennesAge(0, J[t]);
        ArcDirectionUranien = arc;
        Symboliques::CalculerThemeDirige(arc);
        // The chart's moment is the directed date (the heading reads it), as for the symbolic
        // directions: a directed chart computes no sky of its own that would set it.
        JourJulienCalculSlot[t] = J[t];
        MaisonsAnglesMilieu(t);
        break;
    }
    case 497: {
        SlotCourant = t;
        const double cible = LongitudePoint[0][0];
        double R = ChercherDateSoleil(0, JourJulienCalculSlot[1], cible);
        if (R > JourJulienCalculSlot[1]) R = ChercherDateSoleil(0, R - kAnnee, cible);
        const double n = Vb::Int((JourJulienCalculSlot[1] - R) * 390 / kAnnee);
        J[t] = R + n * kAnnee / 390;
        CalculerThemeCommande(CommandeCourante, mode);
        break;
    }
    case 620:
        SlotCourant = t;
        Symboliques::CalculerThemeDirige(GetArcTempsLogarithmique(J[2]) * FC::Degre);
        JourJulienCalculSlot[t] = J[t];
        MaisonsAnglesMilieu(t);
        break;
    case 636: case 637:
        CalculerCompositeCharts(mode);
        break;
    default:
        if (CentreSlot[SlotCourant] == 1) JourJulienCalculSlot[SlotCourant] = J[SlotCourant];
        break;
    }

    if (SlotCourant == 3 && CommandePrecedente != 636 && CommandePrecedente != 637 && g_services.ConserverSaisieNiveau3)
        g_services.ConserverSaisieNiveau3();
    if (reinitialiser) SansCiel(SlotCourant, motMaisons);
}

}  // namespace ASTHEME
