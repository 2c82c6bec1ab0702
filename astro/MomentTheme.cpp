/*
 * Sets up the sidereal offset of a chart slot and derives special points from slot data.
 * PreparerDateTheme adds the precession of a day to the zero point from GetZeroSideral, stores the
 * sum for SlotCourant, then publishes AyanamsaCourant through GetAyanamsa. CalculerPointVernal
 * runs that preparation itself, whereas CalculerPointVoieLactee reads the day and obliquity
 * already held by the slot it is given.
 */
#include "astro/MomentTheme.h"
#include "astro/ConstantesCalcul.h"

#include "astro/Analytique.h"
#include "astro/AutresCalAstronomie.h"
#include "astro/Precession.h"
#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "core/Vb.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/ListesPoints.h"
#include "options/Options.h"

#include <cmath>
#include "core/CatalogueCommandes.h"

namespace CANEW {
namespace {



// Offsets at J2000 of the sidereal zodiacs 2..12, degrees.
double OffsetDegres(int16_t code)
{
    switch (code) {
    // Code 1 takes its offset from an option, in degrees like the table, since GetAyanamsaBase
    // converts every result to radians.
    case 1: return OptReel[72];
    case 2: return 29.69945;
    case 3: return 24.74028;
    case 4: return 23.85695;
    case 5: return 27.80945;
    case 6: return 22.41084;
    case 7: return 20.91251;
    case 8: return 22.73806;
    case 9: return CodeDemarrage == 351 ? 22.84028 : 22.9716667;
    case 10: return 22.25865;
    case 11: return 24.85695;
    case 12: return 22.98908611;
    default: return 0;
    }
}

// Equatorial (declination, right ascension) to ecliptic (latitude, longitude) for an obliquity.
void EquatorialVersEcliptique(double dec, double ra, double eps, double& lat, double& lon)
{
    lat = std::asin(std::sin(dec) * std::cos(eps) - std::cos(dec) * std::sin(eps) * std::sin(ra));
    // Both atan2 arguments are the direction's components divided by cos(dec), which is positive,
    // so the quadrant is kept.
    lon = Reduire(std::atan2(std::sin(ra) * std::cos(eps) + std::tan(dec) * std::sin(eps), std::cos(ra)));
}

// Guards ChargementDialogue while the zero point computes a precession.
class GardeChargement {
public:
    GardeChargement() : m_ancien(ChargementDialogue) { ChargementDialogue = true; }
    ~GardeChargement() { ChargementDialogue = m_ancien; }

private:
    bool m_ancien;
};

}  // namespace

bool EstCommandePrevisionnelle(int16_t c)
{
    return AS::DansClasseCommande("previsionnelle", c);
}

double GetAyanamsaBase(int16_t& zodiaque)
{
    // The caller's variable is overwritten, so it holds the resolved code afterwards.
    if (zodiaque == -2) zodiaque = OptInt[6];
    return OffsetDegres(zodiaque) * kDegre;
}

double GetZeroSideral(int16_t slot)
{
    // While GardeChargement holds the flag, a nested call gets 0 here instead of starting another
    // precession.
    if (ChargementDialogue) return 0;
    int16_t option = OptInt[6];
    if (ZodiaquesNiveaux[1] != -2 && EstCommandePrevisionnelle(CommandeBaseFenetre)) option = OptInt[167];
    if (option == -1) ZodiaquesNiveaux[1] = -1;
    if (GestionOptions::ZodiaqueDeLaCarte(slot, -1)) {
        // Corrected for precession: the offset of any date is the precession since the natal date.
        GardeChargement garde;
        // Slot 0's offset is put back after the call, so working out the zero point leaves it
        // unchanged.
        const float memo = AyanamsaSlot[0];
        const double p = Precession::CalculerPrecessionLongitude(JourJulienSlot[0]);
        AyanamsaSlot[0] = memo;
        // PreparerDateTheme adds the precession of its own day to this, so a day equal to slot 0's
        // gives an offset of 0.
        return -p;
    }
    return GetAyanamsaBase(option);
}

double GetAyanamsa()
{
    const int s = SlotCourant;
    return OptInt[81] == 1 ? static_cast<double>(AyanamsaSlot[s]) + NutationSlot[s] : AyanamsaSlot[s];
}

void PreparerDateTheme(double jour)
{
    const int16_t s = SlotCourant;
    const double z = GetZeroSideral(s);
    AyanamsaSlot[s] = static_cast<float>(Precession::CalculerPrecessionLongitude(jour) + z);
    int16_t index = 0;
    CalculerElementsMoyens(jour, index, 5);
    if (!GestionOptions::ZodiaqueSideralActif(s)) {
        // AyanamsaSlot keeps the value computed above; just the current offset is zeroed.
        AyanamsaCourant = 0;
        return;
    }
    // Slot 0 must already be prepared, and the copy must precede GetAyanamsa, which reads this
    // slot's value.
    if (CodeDemarrage == 68) AyanamsaSlot[s] = AyanamsaSlot[0];
    AyanamsaCourant = GetAyanamsa();
}

void CalculerPointVernal(PositionPoint& p)
{
    const int16_t s = SlotCourant;
    const double jour = JourJulienSlot[s];
    PreparerDateTheme(jour);
    int16_t code = 0;
    double omega = 0;
    bool disponible = true;
    CalculerPlaneteAnalytique(jour, 0, 0, code, omega, disponible);
    p = PositionPoint{};
    // Adding Pi takes the point opposite omega; the nutation is read after PreparerDateTheme has
    // run for the same day.
    p.LongitudeTropicale = Reduire(NutationSlot[s] + Vb::Pi + omega);
    p.Latitude = kSansValeur;
    p.Distance = 0;
    p.Vitesse = 1e-6f;
    p.PositionMondaine = kSansPositionMondaine;
}

void CalculerCentreVoieLactee(int16_t code, double t, double obliquite, double& longitude, double& latitude)
{
    double ra, dec;
    if (code == 187) {
        // Hours become degrees by the factor 15: 17h 45m 40.04s is 17.76112 h, or 266.4168
        // degrees.
        ra = (17 + 45 / 60.0 + 40.04 / 3600) * 15 * kDegre;
        dec = -(29 + 28.1 / 3600) * kDegre;
    } else {
        ra = (17 + 45 / 60.0 + 37.224 / 3600) * 15 * kDegre;
        dec = -(28 + 56 / 60.0 + 10.23 / 3600) * kDegre;
    }
    EquatorialVersEcliptique(dec, ra, obliquite, latitude, longitude);
    // Precession moves the longitude alone: at t = 1 it adds 5026.86 arcseconds, about 1.396
    // degrees.
    longitude = Reduire(longitude + (5025.75 * t + 1.11 * t * t) * kSeconde);
}

int16_t CalculerPointVoieLactee(int16_t code, int16_t point, int16_t slot)
{
    const double t = JourJulienSlot[slot] / 36525;
    double lon, lat;
    CalculerCentreVoieLactee(code, t, ObliquiteSlot[slot], lon, lat);
    LongitudeTropicalePoint[slot][point] = lon;
    LatitudePoint[slot][point] = lat;
    DistancePoint[slot][point] = 1.6e9f;
    return 0;
}

void InstallerServicesMoment() { AutresCalAstronomie::InstallerPreparerDateTheme(&PreparerDateTheme); }

}  // namespace CANEW
