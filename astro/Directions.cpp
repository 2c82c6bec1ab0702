// Technique dates and the sidereal time of directed charts; time keys and arcs of direction.

#include "astro/AutresCalAstronomie.h"
#include "astro/SphereLocale.h"
#include "astro/SphereLocaleInterne.h"
#include "astro/Symboliques.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Vb.h"
#include "options/ListesPoints.h"
#include "options/Options.h"

#include <cmath>
#include <utility>

namespace {
constexpr double kAnnee = 365.24219647;
constexpr double kMoisSideral = 27.3215816;
}  // namespace

namespace SphereLocale {

double GetDateTechnique(int16_t c, double d, int16_t s)
{
    switch (c) {
    case 66: case 71: case 80: case 98: case 103: case 383: case 390: case 395: case 396: case 401: case 523:
    case 530:
        return JourJulienSlot[s == 3 ? Interne::GetSlotNiveau3() : 0];
    case 187: case 319: case 359: case 384: case 385: case 397:
        return JourJulienSlot[0];
    default:
        return d;
    }
}

void GetDateDirigee(double& d, int16_t s)
{
    double R;
    if (s > 0 && (CommandeCarte == 80 || CommandeCarte == 523) && OptInt[94] != 6) {
        R = (d - JourJulienSlot[0]) / kAnnee * FC::Degre + TempsSideralSlot[0];
    } else {
        double T;
        if (AS::EstRechercheSpeciale(CommandeCarte) || CommandeCarte == 145) {
            T = d;
        } else if (s == 3 && CommandeCarte == 400) {
            T = JourJulienSlot[0];
        } else {
            const int16_t k = SourceDonneesSlot[s] == 1 ? 0 : s;
            T = GetDateTechnique(CommandeCarte, JourJulienSlot[k], k);
        }
        bool fait = false;
        if (s == 2 && CommandeCarte == 40) {
            // Evolutionary directions: a logarithmic arc of the age.
            FacteurHarmonique = 0;
            const double e = (T - JourJulienSlot[0]) / kAnnee;
            R = TempsSideralSlot[s];
            if (e >= 0) {
                R = TempsSideralSlot[0];
                if (OptInt[222] == 1) {
                    const double arc = FC::Normaliser360(273.18 * std::log(e * kAnnee / 273.18 + 1));
                    FacteurHarmonique = static_cast<float>(arc);
                    double delta = 0, alpha = 0;
                    Interne::EquatorialDe(0, LongitudeTropicalePoint[0][19] - arc * FC::Degre, delta, alpha);
                    R = alpha;
                } else if (e + OptSimple[7] > 0) {
                    const double arc = FC::Normaliser360(OptSimple[6] * std::log(e + OptSimple[7]) + OptSimple[8]);
                    FacteurHarmonique = static_cast<float>(arc);
                    R = TempsSideralSlot[0] - arc * FC::Degre;
                }
            }
            fait = true;
        }
        if (!fait) {
            R = FC::NormaliserDeuxPi(((T - Vb::Int(T + 0.5)) * 360 + LongitudeLieuSlot[s] + d * 0.98564724 + 280.4616)
                                     * FC::Degre);
        }
    }
    TempsSideralSlot[s] = R;
    TempsSideralCourant = R;
}

void CompleterServicesAstronomie(AutresCalAstronomie::Services& s)
{
    s.GetDateTechnique = [](int commande, double jour, int slot) {
        return GetDateTechnique(static_cast<int16_t>(commande), jour, static_cast<int16_t>(slot));
    };
}

}  // namespace SphereLocale

namespace Symboliques {
namespace {
Services g_services;
}  // namespace

void InstallerServices(Services s) { g_services = std::move(s); }

double GetCleTemps(bool r, bool& t, double& d)
{
    double N = JourJulienSlot[0];
    if (SphereLocale::Interne::EtatOptionRecherche(CommandeCarte)) r = !r;
    const double annee = CodeDemarrage == 50 ? 364.24219647 / (kAnnee * kAnnee) : 1 / kAnnee;
    double f;
    switch (CommandeCarte) {
    case 69: case 71: case 145: case 374: case 383: case 399: case 636:
        f = annee;
        if (CommandePrecedente == 401) N = JourJulienSlot[3];
        break;
    case 103: case 187: case 395: case 400: case 408: case 530: case 553:
        f = annee;
        break;
    case 319: case 384: case 385: case 397:
        f = OptInt[49] != 0 ? kMoisSideral / kAnnee : 1 / kMoisSideral;
        break;
    case 390:
        f = OptInt[135] == 1 ? -1 / kAnnee : 1 / kAnnee;
        break;
    case 66: case 98: case 359: case 396:
        f = -1 / kAnnee;
        break;
    case 401:
        f = 1 / kAnnee;
        N = JourJulienSlot[3];
        break;
    case 456:
        f = 2556.69537529 / kMoisSideral;
        break;
    case 113: case 181: case 186: case 457: case 595: case 596: case 601: case 602:
        return d;
    default:
        if (!SphereLocale::Interne::EtatOptionRecherche(CommandeCarte)) return d;
        f = -1;
        break;
    }
    if (GestionOptions::ZodiaqueSideralActif(SlotCourant)) f -= 0.1376 / 3600 / 360;
    if (r) f = -f;
    return t ? N + (d - N) * f : N + (d - N) / f;
}

double CalculerArcDirection(double d, int16_t p, double& v)
{
    double taux = v;
    switch (CommandeCarte) {
    case 41: case 99:
        if (OptInt[221] == 1 && p != -1) {
            // Profection in mundo: the point moves house by house along the natal semi-arcs.
            v = 30;
            LatitudeCourante = SphereLocale::GetLatitudeRadians(0);
            TempsSideralCourant = TempsSideralSlot[0];
            const double annees = (d - JourJulienSlot[0]) / kAnnee;
            const double r = FC::ModuloReel(std::floor(annees), 12);
            double delta = 0, alpha = 0;
            {
                GardeSlotCourant g0(0);
                SphereLocale::Interne::EquatorialDe(0, LongitudeTropicalePoint[0][20], delta, alpha);
            }
            double S = SphereLocale::CalculerDemiArcDiurne(LatitudeCourante, delta);
            if (S == -9999) S = 0;
            const double x = r > 6 ? alpha + S + (FC::Pi - S) / 3 * (r - 6) : alpha - S + S / 3 * r;
            double dirige;
            if (p == 19) {
                dirige = SphereLocale::CalculerMCRamc(x);
            } else if (p == 20) {
                dirige = SphereLocale::CalculerAscendant(LatitudeCourante, x);
            } else {
                double seconde = 0;
                const double y = SphereLocale::CalculerProportionDemiArc(LongitudeTropicalePoint[0][p], LatitudePoint[0][p], seconde);
                const double z = FC::NormaliserDeuxPi(x - TempsSideralSlot[0] + y);
                SlotCourant = 0;
                const double M = SphereLocale::GetPositionMondainePoint(p, 2, LongitudeTropicalePoint[0][p]);
                double seul = -1;
                const double P = SphereLocale::CalculerCoordonneeLocale(0, 2, M, 0, seul);
                dirige = SphereLocale::CalculerLongitudePole(z, P);
                SlotCourant = 2;
            }
            return FC::NormaliserDeuxPi(dirige - LongitudeTropicalePoint[0][p]) / FC::Degre;
        }
        taux = CodeDemarrage == 164 ? 1 : 30;
        break;
    case 80: case 408: case 523: case 620: case 621:
        taux = 1;
        break;
    case 89: case 121:
        taux = OptSimple[9];
        break;
    default:
        break;
    }
    v = taux / kAnnee;
    return (d - JourJulienSlot[0]) * taux / kAnnee;
}

bool EstCommandeDirection(int16_t c)
{
    switch (c) {
    case 41: case 80: case 88: case 89: case 390: case 407: case 451: case 523: case 620: return true;
    case 335: return OptInt[142] == 2;
    default: return false;
    }
}

float InverserAngle(float angle) { return static_cast<float>(6.28318530717959 - angle); }

double GetAngleAffichage(float& h, double lambda)
{
    if (CircumpolaireSlot[0] != 0) lambda += FC::Pi;
    double r;
    if (h <= 0) {
        r = OptSimple[10] * lambda;
    } else {
        const double degres = lambda / FC::Degre;
        r = (g_services.LongitudeVarga ? g_services.LongitudeVarga(degres, h) : h * degres) * FC::Degre;
    }
    if (CircumpolaireSlot[SlotCourant] != 0) r += FC::Pi;
    return FC::NormaliserDeuxPi(r);
}

}  // namespace Symboliques
