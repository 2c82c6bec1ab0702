// Signs, houses and quadrants of longitudes, and the southern inversion of a slot's signs.

#include "techniques/ReglesTraditionnelles.h"

#include "astro/SphereLocale.h"
#include "astro/Symboliques.h"
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Vb.h"
#include "options/ListesPoints.h"
#include "options/Options.h"

#include <algorithm>
#include <cmath>

namespace I8 {

namespace {


size_t Slot(int16_t s) { return size_t(s & 3); }

// Unequal constellations: only when OptInt(11) asks for them and the chart is sidereal.
bool Inegales() { return OptInt[11] == 1 && GestionOptions::ConstellationsInegalesActives(); }


// A longitude on a sign's first degree, once turned into radians and back (30 degrees come back as
// 29.999999999999996), still reads as that sign: the sign is taken to a billionth of a sign, far
// below any position the program shows, the way the position texts round before naming the sign.
int16_t SigneEgal(double degres)
{
    return int16_t(int(Vb::Int(FC::Normaliser360(degres) / 30.0 + 1e-9)) % 12);
}

int16_t SigneInegal(double degres)
{
    const float f = float(FC::Normaliser360(degres - OptZod[0]));
    int k = 1;
    while (k < 12 && !(f < OptZod[size_t(k)])) ++k;
    return int16_t(k - 1);
}

int16_t NombreMaisons(int16_t slot) { return SystemeMaisonsSlot[Slot(slot)] == 18 ? 8 : 12; }

}  // namespace

int16_t SigneDeRadians(double longitude) { return SigneEgal(longitude / kDegre); }

int16_t SigneDeDegres(double degres)
{
    if (Inegales()) return SigneInegal(degres);
    if (Inverse()) degres += 180.0;
    return SigneEgal(degres);
}

int16_t SigneDeLongitude(double longitude) { return SigneDeDegres(longitude / kDegre); }

int16_t SigneOuIndefini(double longitude)
{
    if (longitude == kSansValeur) return kSansSigne;
    return SigneDeLongitude(longitude);
}

double DebutSigne(int16_t signe)
{
    const int k = std::clamp<int>(signe, 0, 12);
    if (Inegales()) return OptZod[size_t(k)] * kDegre;
    return k * 30.0 * kDegre;
}

int16_t MaisonDeLongitude(int16_t slot, bool renumeroter, float orbe, double longitude)
{
    const int16_t n = NombreMaisons(slot);
    double decalage = orbe != 0 ? -double(orbe) : OptInt[16] * kDegre;
    bool inverse = OptInt[71] == 2;
    if (SystemeMaisonsSlot[Slot(slot)] == 18) inverse = !inverse;
    if (inverse) decalage = -decalage;
    double x = FC::NormaliserDeuxPi(longitude + decalage);
    const double c = SphereLocale::GetCuspe(true, 0, slot);
    if (x < c) x += FC::DeuxPi;
    int16_t compte = 0;
    for (int16_t i = 0; i < n; ++i) {
        double ci = SphereLocale::GetCuspe(true, i, slot);
        // A cusp table is finite: at most a turn or two to add.
        for (int t = 0; ci < c && t < 4; ++t) ci += FC::DeuxPi;
        if (x < ci) break;
        compte = int16_t(i + 1);
    }
    if (compte == 0) compte = 1;   // a longitude before every cusp (unset cusps) reads as house 1
    if (!renumeroter) return compte;
    if (SystemeMaisonsSlot[Slot(slot)] == 18) {
        ++compte;
        if (compte > n) compte = int16_t(compte - n);
    }
    return inverse ? InverserMaison(compte) : compte;
}

int16_t MaisonDuPoint(int16_t slot, bool renumeroter, float orbe, double longitude)
{
    if (longitude == kSansValeur || SansHeureSlot[Slot(slot)] == 1) return -1;
    return MaisonDeLongitude(slot, renumeroter, orbe, longitude);
}

int16_t QuadrantDuPoint(double longitude)
{
    double x = FC::NormaliserDeuxPi(longitude);
    const double a0 = SphereLocale::GetAngle(0);
    if (x < a0) x += FC::DeuxPi;
    int16_t q = -1;
    while (q <= 2) {
        double a = SphereLocale::GetAngle(int16_t(q + 1));
        for (int t = 0; a < a0 && t < 4; ++t) a += FC::DeuxPi;
        if (a > x) break;
        ++q;
    }
    return std::max<int16_t>(q, 0);
}

int16_t InverserMaison(int16_t maison)
{
    const int16_t n = NombreMaisons(SlotCourant);
    int16_t r = int16_t(n + 1 - maison);
    if (SphereLocale::EstAngleMilieuMaison(SystemeMaisonsSlot[Slot(SlotCourant)])) ++r;
    if (r > n) r = int16_t(r - n);
    return r;
}

bool EstAvantDansSens(bool sens, float x, float debut, float fin)
{
    if (OptInt[71] == 2 && sens) {
        const float a = float(FC::DeuxPi - fin), b = float(FC::DeuxPi - debut);
        return a <= x && x < b;
    }
    return debut <= x && x < fin;
}

bool EstSigneIntercepte(int16_t signe, float orbe)
{
    const auto& c = CuspesSlot[Slot(SlotCourant)];
    for (int i = 0; i < 12; ++i) {
        if (SigneDeLongitude(c[size_t(i)] + orbe) == signe) return false;
        if (orbe != 0 && SigneDeLongitude(c[size_t(i)] - orbe) == signe) return false;
    }
    return true;
}

bool EstThemeAustral(int16_t slot)
{
    if (Inegales()) return false;
    const double phi = SphereLocale::GetLatitudeRadians(Slot(slot));
    const double eps = ObliquiteSlot[Slot(slot)];
    if (phi < -eps) return true;
    if (phi >= eps) return false;
    // Between the tropics: the chart reads as southern when the ecliptic degree on the meridian
    // culminates on the pole's side of the zenith. North of the equator that is the RAMC within g
    // of 90 degrees; south of it, the same test mirrored (RAMC within g of 270 degrees) would read
    // the chart as northern while its culminating degree passes north of the zenith, so there the
    // chart is southern unless that degree passes south of the zenith: the RAMC is not within
    // g' = arccos(tan|phi| / tan eps) of 270 degrees.
    const double ramc = TempsSideralSlot[Slot(slot)];
    const double te = std::tan(eps);
    if (te == 0) return phi < 0;
    if (phi >= 0) {
        const double g = FC::ArcCosinus(std::tan(phi) / te);
        return FC::AngleEntre(FC::Pi / 2 - g, FC::Pi / 2 + g, ramc);
    }
    const double g = FC::ArcCosinus(std::tan(-phi) / te);
    return !FC::AngleEntre(3 * FC::Pi / 2 - g, 3 * FC::Pi / 2 + g, ramc);
}

void CalculerHemisphere(float facteur)
{
    const size_t s = Slot(SlotCourant);
    if (!(OptInt[268] == 1 && OptInt[251] == 1)) {
        InversionSignesSlot[s] = InversionSignesSlot[0];
        return;
    }
    double m = LongitudeTropicalePoint[0][19];
    if (InversionSignesSlot[0] != 0) m = FC::NormaliserDeuxPi(m + FC::Pi);
    // The harmonic (factor 0) or divisional longitude of the natal MC, read without either
    // slot's inversion (m already carries slot 0's).
    float h = facteur > 0 ? facteur : 0.0f;
    const int16_t garde0 = InversionSignesSlot[0], gardeS = InversionSignesSlot[s];
    InversionSignesSlot[0] = InversionSignesSlot[s] = 0;
    const double mp = Symboliques::GetAngleAffichage(h, m);
    InversionSignesSlot[0] = garde0;
    InversionSignesSlot[s] = gardeS;
    ObliquiteSlot[s] = ObliquiteSlot[0];
    TempsSideralSlot[s] = SphereLocale::CalculerDeclinaisonLongitude(mp);
    InversionSignesSlot[s] = EstThemeAustral(int16_t(s)) ? -1 : 0;
}

int16_t InverserSigneHemisphere(int16_t signe)
{
    if (OptInt[251] != 1) return signe;
    const size_t s = Slot(SlotCourant);
    if (EstThemeAustral(SlotCourant)) {
        InversionSignesSlot[s] = -1;
        return int16_t((signe + 6) % 12);
    }
    InversionSignesSlot[s] = 0;
    return signe;
}

}  // namespace I8
