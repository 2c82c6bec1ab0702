// Classes of points and signs, lunar mansions and lunar days, sect, receptions, the traditional
// aspects of the seven planets and the ruler of the profected year.

#include "techniques/ReglesTraditionnelles.h"

#include "astro/Aspects.h"
#include "astro/AutresCalAstronomie.h"
#include "astro/CalculTheme.h"
#include "astro/PointsConfigurables.h"
#include "astro/SphereLocale.h"
#include "astro/Symboliques.h"
#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Vb.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/ListesPoints.h"
#include "options/Options.h"

#include <cmath>

namespace I8 {

namespace {


// Masks the slot to 0..3 so that it can index the slot tables: 5 becomes 1 and -1 becomes 3.
size_t S(int16_t s) { return size_t(s & 3); }

// The body code of a point: the point itself up to 23, the stored code of an extra point.
int16_t CodeReel(int16_t p)
{
    if (p >= 24 && p <= 46) return TablePointsSupplementaires[size_t(p - 24)].Code;
    return p;
}

// The slot whose day and horizon a direction chart's window asks about.
int16_t SlotDuJour(int16_t slot)
{
    // Slot 0 keeps its own day, and so does every slot under start code 149; only the other slots
    // of a direction window are redirected.
    if (slot > 0 && CodeDemarrage != 149 && Symboliques::EstCommandeDirection(CommandeFenetre))
        return ASTHEME::GetSlotNiveau3();
    return slot;
}

}  // namespace

// ---- Point classes ----
bool EstPlanete(int16_t p) { return p >= 0 && p <= 9; }
bool EstPlaneteOuAngle(int16_t p) { return EstPlanete(p) || p == 19 || p == 20; }
bool EstPlaneteNonLuminaire(int16_t p) { return p >= 2 && p <= 9; }
bool EstLuminaire(int16_t p) { return p == 0 || p == 1; }
bool EstPlaneteRapide(int16_t p) { return p >= 2 && p <= 4; }
bool EstPlaneteSociale(int16_t p) { return p == 5 || p == 6; }
bool EstPlaneteLente(int16_t p) { return p >= 7 && p <= 9; }
bool EstAsteroidePrincipal(int16_t p) { return p >= 26 && p <= 29; }
bool EstCodePointSpecial(int16_t p) { return p == 30 || p == 31 || p == 159 || (p >= 170 && p <= 173); }
bool EstAngle(int16_t p) { return p >= 19 && p <= 22; }
bool EstLuneNoire(int16_t p) { return p == 14 || p == 15 || p == 18; }
// The range runs to the last extra point, 46; codes such as 159 or 170, accepted as special above,
// fall outside it.
bool EstPointValide(int16_t p) { return p >= 0 && p <= 46; }

// Takes a longitude, while the feminine test below takes a sign number and refuses one outside 0
// to 11. Signs count from 0, so the masculine ones are even.
bool EstSigneMasculin(double longitude) { return SigneDeLongitude(longitude) % 2 == 0; }
bool EstSigneFeminin(int16_t s) { return s >= 0 && s <= 11 && s % 2 == 1; }
bool EstSigneTerre(int16_t s) { return s == 1 || s == 5 || s == 9; }
bool EstSigneAir(int16_t s) { return s == 2 || s == 6 || s == 10; }
bool EstSigneCardinal(int16_t s) { return s == 0 || s == 3 || s == 6 || s == 9; }
bool EstSigneFixe(int16_t s) { return s == 1 || s == 4 || s == 7 || s == 10; }
bool EstSigneMutable(int16_t s) { return s == 2 || s == 5 || s == 8 || s == 11; }
bool EstMaisonAngulaire(int16_t m) { return m == 0 || m == 3 || m == 6 || m == 9; }

bool EstAsteroide(int16_t p)
{
    if (p == 10 || p == 11) return true;
    if (p < 24 || p > 46) return false;
    // The extra points start at 24, so point 26 is entry 2 of the table.
    const PointSupplementaire& r = TablePointsSupplementaires[size_t(p - 24)];
    if (r.Type == -12) return p >= 26 && p <= 29;
    if (r.Type == -17) return r.Code == 256 || r.Code == 265 || r.Code == 290 || r.Code == 321;
    return false;
}

bool TypeDependDeHeure(int16_t point, bool drapeau)
{
    // The tests below bear on the body code, so an extra point whose stored code is 19 counts like
    // point 19 itself.
    const int16_t c = CodeReel(point);
    if (c == 16 || (c >= 19 && c <= 22) || (c >= 32 && c <= 36) || c == 58 || c == 61 || c == 62
        || (c >= 65 && c <= 70) || c == 98 || c == 99 || (c >= 119 && c <= 121) || c == 167 || c == 168)
        return true;
    // These codes depend on the hour only while the flag is clear.
    if ((c >= 94 && c <= 97) || (c >= 160 && c <= 165)) return !drapeau;
    return false;
}

bool PointDependDeHeure(bool drapeau, int16_t point)
{
    if (point >= 24 && point <= 46) {
        const PointSupplementaire& r = TablePointsSupplementaires[size_t(point - 24)];
        switch (r.Type) {
        case -21: case -7:
            // A composed point depends on the hour as soon as one of its parts does; negative
            // codes are empty parts. A part from 24 to 46 is itself looked up as an extra point by
            // TypeDependDeHeure. With the flag set, a part equal to 1 is enough.
            for (int16_t c : {r.Code, r.Code2, r.Code3}) {
                if (c < 0) continue;
                if (TypeDependDeHeure(c, false) || (c == 1 && drapeau)) return true;
            }
            return false;
        case -18: case -1: return true;
        // The point is passed, not its code, because TypeDependDeHeure does the lookup.
        case -17: case -12: return TypeDependDeHeure(point, false);
        default: return false;
        }
    }
    return TypeDependDeHeure(point, false);
}

bool EstPointAffiche(int16_t slot, int16_t point)
{
    // Option 289 widens the class: planets at any value, asteroids added at 1, every point at 2.
    // The point must still be selected.
    const bool classe = EstPlanete(point) || (OptInt[289] == 1 && EstAsteroide(point)) || OptInt[289] == 2;
    return classe && FC::PointSelectionne(false, slot, point, 1);
}

bool EstAngleOuPointAngulaire(int16_t point)
{
    if (EstAngle(point)) return true;
    // Under start code 144, extra points with stored code 98 or 99 count as well. Point 23 passes
    // this line but reads as its own code, so it never matches.
    if (CodeDemarrage != 144 || point <= 18 || point > 46) return false;
    const int16_t c = CodeReel(point);
    return c == 98 || c == 99;
}

bool AnglesAffiches(int16_t slot, int16_t niveau)
{
    if (CodeDemarrage == 144) return true;
    for (int16_t p = 19; p <= 22; ++p)
        if (FC::PointSelectionne(false, slot, p, niveau)) return true;
    return false;
}

bool PointsHorairesAffiches(int16_t slot, int16_t niveau)
{
    // These points count on selection alone; the other extra points must also prove to depend on
    // the hour.
    for (int16_t p : {16, 33, 32, 34, 35, 36})
        if (FC::PointSelectionne(false, slot, p, niveau)) return true;
    for (int16_t p = 24; p <= 46; ++p)
        if (FC::PointSelectionne(false, slot, p, niveau) && PointDependDeHeure(false, p)) return true;
    return false;
}

bool PointDisponibleCarteGeo(int16_t point)
{
    // Up to 18 this leaves out 17 and also 16, the one point of that range that depends on the
    // hour.
    if (point >= 0 && point <= 18) return point != 17 && !TypeDependDeHeure(point, false);
    if (point < 24 || point > 46) return false;
    const PointSupplementaire& r = TablePointsSupplementaires[size_t(point - 24)];
    // A hypothetical planet: a catalogue body 71 to 78, or a configured point of the last eight.
    const bool hypothetique = (r.Type == -17 && r.Code >= 71 && r.Code <= 78) || (r.Type == -12 && point >= 39);
    return r.Code == 186 || hypothetique || r.Type == -5;
}

// ---- Lunar mansions and days ----

namespace {
// Upper ends in degrees of the first fourteen mansions, measured from 0 to 180; the other fourteen
// mirror them.
constexpr double kBornes[14] = {8.5, 17.5, 27, 37, 47.5, 58.5, 70, 82, 94.5, 107.5, 121, 135, 149.5, 180};
}

double FinMaisonLunaire(int16_t n)
{
    if (n >= 1 && n <= 14) return kBornes[n - 1];
    // The second half reads the table backwards: 15 ends at 360 - 149.5 = 210.5 and 27 at 360 -
    // 8.5 = 351.5. For 28 the index would be -1, hence its own case.
    if (n >= 15 && n <= 28) return n == 28 ? 360.0 : 360.0 - kBornes[27 - n];
    return 0;
}

int16_t IndexElongation28(double x)
{
    // Folds the angle to a signed distance from 0 and searches by its size, then mirrors the
    // negative side. 20 degrees gives index 2; 355 degrees becomes -5, finds 0 and gives 27.
    const double c = x > FC::Pi ? x - FC::DeuxPi : x;
    const double d = std::abs(c) / kDegre;
    int16_t e = 0;
    while (e < 13 && !(d < kBornes[e])) ++e;
    return c >= 0 ? e : int16_t(27 - e);
}

int16_t MaisonLunaireEgale(double longitude)
{
    const int n = int(Vb::Int(FC::Normaliser360(longitude / kDegre) / (360.0 / 28.0)));
    // A mansion spans about 12.86 degrees, so 100 degrees gives 7 and mansion 8. The cap at 27
    // holds the result to 28 if rounding reaches the full circle.
    return int16_t(std::min(n, 27) + 1);
}

int16_t MaisonLunaireElongation(double longitude, double m0, double m1)
{
    const int16_t e = IndexElongation28(FC::NormaliserDeuxPi(longitude - m0));
    // Away from the middle the elongation from m0 settles the mansion. Between 149.5 and 210.5
    // degrees the side of m1 decides instead: at or past it is 15, before it is 14.
    if (e != 13 && e != 14) return int16_t(e + 1);
    double d = FC::NormaliserDeuxPi(longitude - m1);
    if (d > FC::Pi) d -= FC::DeuxPi;
    return d >= 0 ? int16_t(15) : int16_t(14);
}

int16_t MaisonLunaireJours(double jour, double jourNouvelleLune)
{
    // A lunation lasts up to thirty days: days 29 and 30 start the count again.
    const int n = int(Vb::Int(jour - jourNouvelleLune));
    // The double remainder keeps moments before the new moon in range: 1.5 days before gives -2,
    // then 26, then mansion 27.
    return int16_t(((n % 28) + 28) % 28 + 1);
}

QString TexteJourLunaire(int16_t jour)
{
    if (jour == 0) return QStringLiteral("NL");
    // Counts down to the full moon, then to the next new moon: 1 gives "14>", 14 gives "1>", 16
    // gives "<14" and 29 gives "<1". Other numbers give an empty text.
    if (jour >= 1 && jour <= 14) return QString::number(15 - jour) + u'>';
    if (jour == 15) return QStringLiteral("PL");
    if (jour >= 16 && jour <= 29) return u'<' + QString::number(30 - jour);
    return QString();
}

// ---- Sect, receptions, aspects, profection ----

bool EstThemeDiurne(int16_t slot)
{
    const size_t s = S(SlotDuJour(slot));
    // Start code 305: the Sun's altitude decides, the refraction and the Sun's radius included,
    // so that a chart of the first minutes after the geometric sunset is still a day chart.
    if (CodeDemarrage == 305) return AutresCalAstronomie::EstPointAuDessusHorizon(int(s));
    // The Sun less than half a circle past point 20 is below the horizon: 10 degrees past it is
    // night, 10 degrees before it is day. An exact conjunction counts as day.
    const double d = FC::NormaliserPi(LongitudeTropicalePoint[s][0] - LongitudeTropicalePoint[s][20]);
    return !(d > 0);
}

namespace {
void PreparerPositionsMondaines()
{
    // Points 0 and 1 both at exactly 0 are taken to mean that the slot's positions are not
    // computed yet; other values are used as they stand.
    const size_t s = S(SlotCourant);
    if (PositionMondainePoint[s][0] == 0 && PositionMondainePoint[s][1] == 0)
        SphereLocale::CalculerPositionsMondaines(OptInt[4], SlotCourant, false);
}
}  // namespace

bool EstAuDessusHorizon(int16_t point)
{
    // Must come before the preparation, which fills the positions of whatever slot is current.
    GardeSlotCourant garde(SlotDuJour(SlotCourant));
    PreparerPositionsMondaines();
    if (point < 0 || point >= kNombrePoints) return false;
    return !(PositionMondainePoint[S(SlotCourant)][size_t(point)] < float(FC::Pi));
}

bool EstEnSecte(int16_t methode, int16_t point)
{
    // Method 0 is a fixed list that ignores the chart. Method 1 wants the luminaries above the
    // horizon and the other points on the same side of it as the Sun.
    if (methode == 0) return point == 0 || point == 5 || point == 6;
    if (methode != 1) return false;
    if (point == 0 || point == 1) return EstAuDessusHorizon(point);
    return EstAuDessusHorizon(point) == EstAuDessusHorizon(0);
}

bool EstEnHayz(int16_t point)
{
    if (point < 0 || point > 6) return false;
    // The gender of the sign decides alone: masculine for 0, 5 and 6, feminine for 1, 3 and 4.
    // Point 2 gets false in either.
    const bool masculin = EstSigneMasculin(LongitudePoint[S(SlotCourant)][size_t(point)]);
    if (point == 0 || point == 5 || point == 6) return masculin;
    if (point == 1 || point == 3 || point == 4) return !masculin;
    return false;
}

int16_t ScoreReception(int16_t methode, int16_t a, int16_t b)
{
    if (methode != 1 && methode != 2) return 0;
    if (a < 0 || b < 0 || a >= kNombrePoints || b >= kNombrePoints) return 0;
    PreparerPositionsMondaines();
    const size_t s = S(SlotCourant);
    CalculerDignites(1, LongitudePoint[s][size_t(a)]);
    // A copy, because the next computation overwrites the shared result; the second may stay a
    // reference.
    const Dignites ra = DignitesLongitude;
    CalculerDignites(1, LongitudePoint[s][size_t(b)]);
    const Dignites& rb = DignitesLongitude;
    int16_t score = 0;
    // Every matching pair adds both weights. If b holds two dignities at a's place and a holds one
    // at b's, that single one is counted twice. Without a match on both sides the score stays 0.
    for (size_t i = 0; i <= 6; ++i)
        for (size_t j = 0; j <= 6; ++j)
            if (ra[i] == b && rb[j] == a) score = int16_t(score + kPoidsDignites[i] + kPoidsDignites[j]);
    return score;
}

double MoitieOrbe(int16_t point)
{
    // Half-orbs in degrees of points 0 to 6; the orb of a pair is the sum of its two halves, so 0
    // with 1 allows 7.5 + 6 = 13.5. A point without a value here leaves only its partner's half.
    static constexpr double kMoities[7] = {7.5, 6, 3.5, 3.5, 4, 4.5, 4.5};
    if (point >= 0 && point <= 6) return kMoities[point];
    if (point == 30 || point == 31) return 6.75;
    return 0;
}

void ListerAspectsTraditionnels(bool partile, int16_t premier)
{
    ASP::EffacerListeAspects();
    if (ListeAspectsBloquee) return;
    const int16_t s1 = SlotsAspects[0], s2 = SlotsAspects[1];
    auto essayer = [&](int16_t i, int16_t j) {
        if (NbAspects >= kMaxAspects) return;
        if (!FC::PointSelectionne(false, s1, i, 2) || !FC::PointSelectionne(false, s2, j, 2)) return;
        const double li = LongitudePoint[S(s1)][size_t(i)], lj = LongitudePoint[S(s2)][size_t(j)];
        // A point without a position would otherwise yield a meaningless distance.
        if (li >= kSansValeur || lj >= kSansValeur) return;
        const double d = FC::Normaliser180((li - lj) / kDegre);
        // The nearest multiple of 30 degrees names the aspect: 118 gives n = 4, an angle of 120
        // missed by 2, and code 5. The multiples 30 and 150 are not among the traditional aspects.
        const int n = int(Vb::ArrondiBanquier(std::abs(d) / 30.0));
        if (n == 1 || n == 5) return;
        const double orbe = partile ? 1.0 : MoitieOrbe(i) + MoitieOrbe(j);
        if (!(std::abs(std::abs(d) - 30.0 * n) < orbe)) return;
        AspectTrouve& a = ListeAspects[size_t(NbAspects)];
        a = AspectTrouve{};
        a.Point1 = uint8_t(i);
        a.Slot1 = uint8_t(s1);
        a.Point2 = uint8_t(j);
        a.Slot2 = uint8_t(s2);
        a.Code = uint8_t(n + 1);
        a.Valeur = float(d);
        // The full-circle angle keeps 240 apart from 120, so the sign of the motion stays right.
        // At 122 degrees with the first point slower, the angle shrinks towards 120 and the aspect
        // applies.
        const double h = FC::Normaliser360((li - lj) / kDegre);
        const double J = 30.0 * Vb::ArrondiBanquier(h / 30.0);
        const bool appliquant = (h >= J) == (VitessePoint[S(s1)][size_t(i)] < VitessePoint[S(s2)][size_t(j)]);
        a.Etat = appliquant ? -1 : 0;
        a.Dissocie = 0;
        ++NbAspects;
    };
    // A negative `premier` tries each pair of the seven once, 21 in all. Otherwise that point,
    // which may lie outside the seven, is tried against each of them except itself.
    if (premier < 0) {
        for (int16_t i = 0; i <= 5; ++i)
            for (int16_t j = int16_t(i + 1); j <= 6; ++j) essayer(i, j);
    } else {
        for (int16_t j = 0; j <= 6; ++j)
            if (j != premier) essayer(premier, j);
    }
}

int16_t MaitreAnneeProfection(double jour)
{
    const bool sideral = GestionOptions::ZodiaqueSideralActif(SlotCourant);
    const double annee = sideral ? 365.256374 : 365.24219647;
    // The profection moves one sign, 30 degrees, per year from the moment of slot 0: 2.5 years add
    // 75 degrees, and 12 years come back to the start.
    const float arc = float(FC::Pi / 6.0) * float((jour - JourJulienSlot[0]) / annee);
    const double p = FC::NormaliserDeuxPi(LongitudePoint[0][20] + double(arc));
    const size_t s = S(SlotCourant);
    // The rulers are looked up under slot 0's sign inversion, since the longitude comes from that
    // chart. The current slot's own setting must be put back before returning.
    const int16_t garde = InversionSignesSlot[s];
    if (CodeDemarrage != 149) InversionSignesSlot[s] = InversionSignesSlot[0];
    const int16_t r = MaitresDuSigne(1, kSansSigne, p).premier;
    InversionSignesSlot[s] = garde;
    return r;
}

}  // namespace I8
