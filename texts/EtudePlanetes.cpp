/*
 * Computes the longitude and daily speed of the study points for one day number. INIMAISPLA first
 * turns the element table into the member arrays that the rest reads; Planetes then sets the time
 * variables and walks the points upward. That order matters: the Sun's pass leaves the Earth's
 * position for the planets, and the node and apogee for points 10 and 11. E0, E1, E2, Lp, Mp and F
 * are shared scratch values that ElementsMoyens overwrites, so a method copies what it needs
 * before another call.
 */
#include "texts/EtudePlanetes.h"

#include "core/Vb.h"
#include "texts/EtudePositions.h"

#include <cmath>

namespace {

// Same digits as ZvPos::DeuxPi, so an angle reduced here is already in range for setLongi.
constexpr double kDeuxPiPlanetes = 6.28318530717959;
constexpr double kDegre = 0.017453292519943306;
constexpr double kPiPlanetes = Vb::Pi;

// L, M and F are mean longitude, mean anomaly and argument of latitude: Kepler takes the node as L
// - F and the argument of perihelion as F - M.
struct ElementsCorps {
    double L0, M0, F0, dL, dM, dF, a, e, i;
};

// Mean elements at J2000.0 and their daily motions (degrees, degrees a day), semi-major axis (AU),
// eccentricity and inclination (degrees).
constexpr ElementsCorps kElements[10] = {
    {280.466, 357.5277, 280.4616, 0.9856473593, 0.985600283, 0.98564724, 1.00000023, 0.016709, 0},
    {218.31624, 134.96292, 93.27276, 13.17639647, 13.06499296, 13.22935027, 0, 0, 0},
    {252.2502, 174.79476, 203.91876, 4.09237704, 4.092334438, 4.092344582, 0.3871, 0.205634, 7.0047},
    {181.97928, 50.40828, 105.29928, 1.602168721, 1.602130223, 1.602144061, 0.72333, 0.006773, 3.3946},
    {355.44708, 19.38816, 305.88984, 0.5240711808, 0.5240207772, 0.524050074, 1.52369, 0.093399, 1.8497},
    {32.95656, 20.35116, 293.32584, 0.0830912148, 0.0830912148, 0.0830912148, 5.20883, 0.048499, 1.3032},
    {48.68244, 317.87532, 295.63848, 0.0334597356, 0.0334597356, 0.0334597356, 9.55774, 0.05554, 2.4886},
    {313.26084, 144.21204, 239.26104, 0.0117699768, 0.0117699768, 0.0117560232, 19.21216, 0.0473, 0.7737},
    {304.88832, 261.13248, 173.10816, 0.0060195312, 0.0060195312, 0.005989374, 30.07175, 0.008555, 1.7744},
    {238.98744, 14.7672, 128.6478, 0.0040157352, 0.0039775104, 0.0039775104, 40.7464, 0.249174, 17.1435},
};

// One sine term, its coefficient in tenths of an arcsecond: 226395 / 36000 gives 6.2888 degrees
// for sin M'.
struct TermeLune {
    double coefficient;
    int d, m, mp, f;   // multiples of D, M, M', F
};

// Longitude series of the Moon: A (no solar anomaly), B (first order in E), C (second order).
constexpr TermeLune kLuneA[] = {
    {226395, 0, 0, 1, 0}, {-45865, -2, 0, 1, 0}, {23699, 2, 0, 0, 0}, {7690, 0, 0, 2, 0}, {-4116, 0, 0, 0, 2},
    {-2117, -2, 0, 2, 0}, {1920, 2, 0, 1, 0}, {-1250, 1, 0, 0, 0}, {-552, -2, 0, 0, 2}, {-451, 0, 0, 1, 2},
    {395, 0, 0, 1, -2}, {-384, -4, 0, 1, 0}, {361, 0, 0, 3, 0}, {-308, -4, 0, 2, 0}, {186, -1, 0, 1, 0},
    {144, 2, 0, 2, 0}, {139, 4, 0, 0, 0}, {-132, -2, 0, 3, 0}, {94, -2, 0, 1, -2}, {-85, 1, 0, 1, 0},
    {-64, 2, 0, 1, -2}, {-57, 2, 0, 0, 2}, {-40, 0, 0, 2, 2}, {32, -3, 0, 1, 0}, {20, 4, 0, 1, 0},
    {19, 0, 0, 4, 0}, {17, -1, 0, 2, 0},
};
// Each term here holds M once, each term of C twice, with either sign; LongitudeLune therefore
// multiplies B by e and C by e squared.
constexpr TermeLune kLuneB[] = {
    {-6681, 0, 1, 0, 0}, {-2060, -2, 1, 1, 0}, {1651, 2, -1, 0, 0}, {1477, 0, -1, 1, 0}, {-1097, 0, 1, 1, 0},
    {285, -2, -1, 1, 0}, {-244, 2, 1, 0, 0}, {180, 1, 1, 0, 0}, {146, 2, -1, 1, 0}, {97, 0, -1, 2, 0},
    {-86, -2, 1, 2, 0}, {-76, 0, 1, 2, 0}, {-44, -4, 1, 1, 0}, {-29, 2, 1, 1, 0}, {-27, -4, 1, 2, 0},
    {-25, -2, -1, 2, 0}, {-22, -2, 1, 0, 2}, {19, 4, -1, 0, 0},
};
constexpr TermeLune kLuneC[] = {
    {81, 2, -2, 0, 0}, {-75, 0, 2, 0, 0}, {-74, -2, 2, 1, 0}, {26, 0, -2, 1, 0}, {25, -2, -2, 1, 0},
};

template <size_t N>
double SommeLune(const TermeLune (&termes)[N], double d, double m, double mp, double f)
{
    double somme = 0;
    for (const TermeLune& t : termes) somme += t.coefficient * std::sin(t.d * d + t.m * m + t.mp * mp + t.f * f);
    return somme;
}

}  // namespace

// 190 gives Int(1.03) = 1 and so -170; 180 gives Int(1) = 1 and so -180, which keeps the upper
// bound out.
double ZvCalculPlanetes::fctDi(double angle) { return angle - 360.0 * Vb::Int(angle / 360.0 + 0.5); }

// The result lies within half a turn of zero and may be negative. A quotient of 0.5 rounds to 0
// and leaves +pi, one of 1.5 rounds to 2 and leaves -pi.
double ZvCalculPlanetes::dmod(double angle)
{
    return angle - Vb::ArrondiBanquier(angle / kDeuxPiPlanetes) * kDeuxPiPlanetes;
}

void ZvCalculPlanetes::INIMAISPLA()
{
    for (size_t b = 0; b < 10; ++b) {
        const ElementsCorps& e = kElements[b];
        AnglesOrigine[3 * b] = e.L0 * kDegre;
        AnglesOrigine[3 * b + 1] = e.M0 * kDegre;
        AnglesOrigine[3 * b + 2] = e.F0 * kDegre;
        // Degrees to radians times 1e8, because AngleAuJour multiplies by S, which is the day
        // times 1e-8. Change both factors together.
        AnglesMouvement[3 * b] = e.dL * 1745329.2519943307;
        AnglesMouvement[3 * b + 1] = e.dM * 1745329.2519943307;
        AnglesMouvement[3 * b + 2] = e.dF * 1745329.2519943307;
        DemiGrandAxe[b] = e.a;
        Excentricite[b] = e.e;
        // Rows 0 and 1 hold an inclination of 0, so leaving them unconverted changes nothing.
        Inclinaison[b] = b >= 2 ? e.i * kDegre : e.i;
    }
}

// k is an index in the angle tables, three entries to a body. Request 1 fills E0 and E1, 2 adds
// E2, and 3 or more also fills the Moon's arguments and the nutation.
void ZvCalculPlanetes::ElementsMoyens(int16_t& k, int16_t requete)
{
    E0 = dmod(AngleAuJour(k));
    // Index 16 is Jupiter's mean anomaly (3 x 5 + 1). Moving k to 18 makes the next read index 19,
    // Saturn's mean anomaly, instead of Jupiter's F. The caller's k changes too.
    if (k == 16) k = 18;
    E1 = dmod(AngleAuJour(k + 1));
    if (requete >= 2) E2 = dmod(AngleAuJour(k + 2));
    if (requete < 3) return;
    const double t2 = T * T;
    Lp = dmod((218.3167 + 13.17639653 * D - 0.0013 * t2) * kDegre);
    Mp = dmod((134.9634 + 13.06499295 * D + 0.009 * t2) * kDegre);
    F = dmod((93.2721 + 13.22935024 * D - 0.0034 * t2) * kDegre);
    NoeudMoyen = Lp - F;
    // E0 must be the Sun's mean longitude here; it is, since each request of 3 or more comes with
    // k = 0.
    const double secondes = -17.2 * std::sin(NoeudMoyen) - 1.3 * std::sin(2 * E0) +
                            0.2 * (std::sin(2 * NoeudMoyen) - std::sin(2 * Lp));
    Nutation = secondes / 3600.0 * kDegre;
}

double ZvCalculPlanetes::CorrectionSoleil() const
{
    // Needs E0, Lp and F as left by ElementsMoyens for k = 0. The sum is in hundred-thousandths of
    // a degree, so -569 stands for -0.00569 degree; the result is in radians.
    const double u = S * kDegre;
    const double ls = E0;
    double somme = 179 * std::sin(55305 * u + 4.039) + 179 * std::sin(Lp - ls) - 569 - 35 * std::sin(2 * ls) +
                   134 * std::cos(61652980 * u + 6.131) + 154 * std::cos(123305960 * u + 4.434) +
                   69 * std::cos(24745930 * u + 1.12) + 43 * std::cos(85851300 * u + 5.347) +
                   28 * std::cos(2.124 - 12161100 * u) + 57 * std::cos(92315890 * u + 5.239) +
                   49 * std::cos(2.774 - 6244220 * u) + 200 * std::cos(90251610 * u + 2.741) +
                   72 * std::cos(4.244 - 8308560 * u) + 76 * std::cos(180503000 * u + 0.736) +
                   45 * std::cos(81943050 * u + 1.17) + 6 * std::sin(2 * (Lp - F)) - 6 * std::sin(2 * Lp);
    return somme * kDegre / 100000.0 + 0.04034 * (1 - std::cos((2500 * S + 0.5) * kDegre));
}

double ZvCalculPlanetes::PerturbationsPlanete(int16_t corps)
{
    // On entry E1 is still the planet's own mean anomaly from Kepler; it must be saved before the
    // next call replaces it with Saturn's.
    const double mb = E1;
    int16_t k = 16;
    ElementsMoyens(k, 1);
    const double mj = E0, ms = E1;
    const double a = 2 * mj - 5 * ms;
    double v = 0;
    if (corps == 5)
        v = 502 * T1 + 109 * std::cos(a) - 48 * std::sin(a) - 19 * std::sin(2 * mj - 2 * ms) +
            14 * std::sin(3 * mj - 5 * ms) - 13 * std::sin(mj - 2 * ms);
    else if (corps == 6)
        v = 501 * T1 - 269 * std::cos(a) + (10 * T1 + 118) * std::sin(a) - (23 * T1 + 11) * std::cos(ms) -
            83 * std::cos(2 * mj - 4 * ms) + 43 * std::sin(mj - 2 * ms) - 15 * std::cos(2 * mj - 6 * ms);
    else
        v = 10 * std::sin(ms - 3 * mb) + 14 * std::sin(ms - 2 * mb) - 54 * T1 * std::cos(mb);
    // v counts 360ths of a degree, that is tens of arcseconds.
    return v / 360.0 * kDegre;
}

// Solves the ellipse, turns it into ecliptic x and y, then takes the Earth away. For corps 0 the
// vector is the Sun seen from the Earth, so its opposite is kept as the Earth's place for the
// planets that follow.
void ZvCalculPlanetes::Kepler(int16_t corps, double& longitude, double& vitesse)
{
    int16_t k = int16_t(3 * corps);
    ElementsMoyens(k, corps == 0 ? 5 : 2);
    const double l = E0, m = E1, f = E2;
    const double noeud = l - f, perihelie = f - m;
    const double e = corps == 0 ? 0.016709 - 0.115 * S : Excentricite[size_t(corps)];
    const double a = DemiGrandAxe[size_t(corps)];
    const double i = Inclinaison[size_t(corps)];
    double ea = m;
    // Fixed-point solution of Kepler's equation: each round shrinks the error by about e. For the
    // largest e of the table, 0.249, six rounds leave some 0.0002 of the first error.
    for (int n = 0; n < 6; ++n) ea = m + e * std::sin(ea);
    const double r = a * (1 - e * std::cos(ea));
    const double racine = std::sqrt(1 - e * e);
    const double x = a * (std::cos(ea) - e), y = a * racine * std::sin(ea);
    // Turns the derivative by eccentric anomaly into a daily velocity. The Moon's row has a = 0
    // and would divide by zero here, so Planetes never sends point 1 to this method.
    const double q = 0.01720209 / (std::sqrt(a) * r);
    const double vx = -a * std::sin(ea) * q, vy = a * racine * std::cos(ea) * q;
    const double cw = std::cos(perihelie), sw = std::sin(perihelie);
    const double co = std::cos(noeud), so = std::sin(noeud), ci = std::cos(i);
    const double px = cw * co - ci * so * sw, qx = -co * sw - ci * so * cw;
    const double py = ci * co * sw + cw * so, qy = ci * co * cw - so * sw;
    double X = x * px + y * qx, Y = x * py + y * qy;
    double VX = vx * px + vy * qx, VY = vx * py + vy * qy;
    double c = 0;
    bool corrige = false;
    if (corps == 0) {
        c = CorrectionSoleil();
        corrige = true;
    } else if (corps >= 5 && corps <= 7) {
        c = PerturbationsPlanete(corps);
        corrige = true;
    }
    // The turn by c comes before the Earth's place is stored, so the Sun's correction also reaches
    // each planet.
    if (corrige) {
        const double xc = X * std::cos(c) - Y * std::sin(c);
        const double yc = Y * std::cos(c) + X * std::sin(c);
        X = xc;
        Y = yc;
    }
    if (corps == 0) {
        XTerre = -X;
        YTerre = -Y;
        VXTerre = -VX;
        VYTerre = -VY;
    } else {
        X -= XTerre;
        Y -= YTerre;
        VX -= VXTerre;
        VY -= VYTerre;
    }
    vitesse = (X * VY - Y * VX) / (X * X + Y * Y);
    // atan covers only the half plane X > 0: a null X is nudged to avoid the division by zero, and
    // a negative X adds half a turn. The result may be negative; Planetes brings it into range.
    const double xd = X == 0 ? 1e-8 : X;
    longitude = std::atan(Y / xd);
    if (X < 0) longitude += kPiPlanetes;
}

void ZvCalculPlanetes::LongitudeLune(double& longitude, double& vitesse)
{
    int16_t k = 0;
    ElementsMoyens(k, 5);
    const double ls = E0;
    const double sN = std::sin(Lp - F);
    // d, sN and s3 are taken from the uncorrected Lp and F; the corrections below change both in
    // place, so the order of these lines counts.
    double d = Lp - ls;
    const double e = 1 - T1 * (0.002495 + 0.00000752 * T1);
    const double s1 = std::sin(0.353 * T1 + 0.894);
    const double s2 = std::sin(T1 * (2.319 - 0.00016 * T1) + 6.0486);
    const double t = 0.0000692 * s2;
    const double s3 = std::sin(Lp - F + 4.8 - 0.04 * T1);
    E1 = E1 - 0.000031 * s1;
    const double m = E1;
    d += 0.0000351 * s1 + t + 0.0000343 * sN;
    F += t - 0.0004309 * sN - 0.0000755 * s3;
    Lp += t + 0.0000041 * s1 + 0.0000343 * sN;
    Mp += t + 0.0000143 * s1 + 0.0000443 * sN;
    const double a = SommeLune(kLuneA, d, m, Mp, F);
    const double b = SommeLune(kLuneB, d, m, Mp, F);
    const double c = SommeLune(kLuneC, d, m, Mp, F);
    longitude = Lp + (a + e * (b + e * c)) / 36000.0 * kDegre;
    const double v = 13.176 + 1.434 * std::cos(Mp) + 0.28 * std::cos(2 * d) + 0.252 * std::cos(2 * d - Mp) +
                     0.097 * std::cos(2 * Mp) - 0.053 * std::cos(2 * F) + 0.035 * std::cos(2 * d + Mp) +
                     0.019 * std::cos(2 * d - m) + 0.01 * std::cos(2 * d - m - Mp) +
                     0.009 * (std::cos(m - Mp) - std::cos(2 * F + Mp)) +
                     0.007 * (std::cos(3 * Mp) + std::cos(4 * d - Mp) - std::cos(Mp + m) - std::cos(d)) +
                     0.004 * std::cos(2 * Mp + 2 * d);
    vitesse = v * kDegre;
}

void ZvCalculPlanetes::NoeudEtApogee(double& noeud, double& apogee)
{
    // Two zeros mean "recompute for the present D and S". Right after the Sun's pass E0 and E1 are
    // still valid and are used as they are.
    if (E0 == 0 && E1 == 0) {
        int16_t k = 0;
        ElementsMoyens(k, 5);
    }
    const double ls = E0, ms = E1;
    const double n = Lp - F;
    // Lp - Mp is the mean perigee; half a turn more gives the apogee. Neither result is reduced
    // here.
    apogee = Lp - Mp + kPiPlanetes;
    const double d = Lp - ls;
    const double somme = -539 * std::sin(2 * d - 2 * F) - 54 * std::sin(ms) - 44 * std::sin(2 * d) +
                         42 * std::sin(2 * F) + 29 * std::sin(2 * F - 2 * Mp) - 22 * std::sin(2 * d - 2 * F - ms) +
                         18 * std::sin(2 * d - Mp) - 15 * std::sin(2 * F - Mp) + 12 * std::sin(2 * d - 2 * F + ms) +
                         12 * std::sin(Mp) + 9 * std::sin(n) + 7 * std::sin(4 * d - 4 * F) +
                         6 * std::sin(2 * d - 2 * F - Mp) + 5 * std::sin(2 * d - 2 * Mp) -
                         5 * std::sin(2 * d - 2 * F + Mp);
    noeud = n + somme / 360.0 * kDegre;
}

double ZvCalculPlanetes::Planetes(ZvPos* positions, double jour, int16_t& premier, int16_t dernier)
{
    T = jour / 36525.0;
    T1 = T + 1;
    // The added quadratic is small: for jour = 0, T1 is 1 and the sum is 1184 millionths of a day,
    // about 102 seconds.
    D = jour + 1e-6 * (131 + 677 * T1 + 376 * T1 * T1);
    S = D * 1e-8;
    E0 = E1 = E2 = 0;

    // Which points: the callers pass 0 and 11; the other selections are kept for completeness.
    int16_t sauteJusqua = 0;   // points 1..n-1 skipped when dernier is negative
    if (dernier < 0) {
        sauteJusqua = premier;
        premier = 0;
    }
    // A positive premier selects the single point premier - 1. The Sun is computed with it because
    // a planet needs the Earth, except for premier = 2, the Moon, which needs no Earth vector.
    const int16_t seul = premier > 0 ? int16_t(premier - 1) : int16_t(-1);
    // premier = -3 gives 4 and skips points 2 and 3.
    const int16_t saut = (premier <= -2 && premier >= -4) ? int16_t(1 - premier) : int16_t(0);
    const int16_t fin = int16_t(std::abs(dernier));

    double noeud = 0, apogee = 0, vitesseNoeud = 0, vitesseApogee = 0;
    double resultat = 0;
    for (int16_t i = 0; i <= fin && i <= 11; ++i) {
        if (sauteJusqua > 0 && i >= 1 && i < sauteJusqua) continue;
        if (seul >= 0 && i != seul && !(i == 0 && premier != 2)) continue;
        if (saut > 0 && i >= 2 && i < saut) continue;
        double longitude = 0, vitesse = 0;
        if (i == 1) {
            LongitudeLune(longitude, vitesse);
        } else if (i <= 9) {
            Kepler(i, longitude, vitesse);
        } else if (i == 10) {
            longitude = noeud;
            vitesse = vitesseNoeud;
        } else {
            longitude = apogee;
            vitesse = vitesseApogee;
        }
        if (i == 0) {
            // Node and black moon at d, then half a day apart for their speeds.
            NoeudEtApogee(noeud, apogee);
            const double dGarde = D, sGarde = S;
            double n1 = 0, a1 = 0, n2 = 0, a2 = 0;
            D = dGarde - 0.25;
            S = D * 1e-8;
            // Zeroing both forces NoeudEtApogee to work out its arguments again for the shifted
            // day.
            E0 = E1 = 0;
            NoeudEtApogee(n1, a1);
            D = dGarde + 0.25;
            S = D * 1e-8;
            E0 = E1 = 0;
            NoeudEtApogee(n2, a2);
            // The Moon and planets still to come need the unshifted time.
            D = dGarde;
            S = sGarde;
            const auto ecart = [](double x) {
                // Folds a passage through 0 into a small signed step.
                double r = ZvCalculPlanetes::dmod(x);
                if (r <= -kPiPlanetes) r += kDeuxPiPlanetes;
                return r;
            };
            // The two positions lie half a day apart, hence the factor 2 for a daily speed.
            vitesseNoeud = 2 * ecart(n2 - n1);
            vitesseApogee = 2 * ecart(a2 - a1);
        }
        double apparente = longitude + Nutation;
        while (apparente < 0) apparente += kDeuxPiPlanetes;
        while (apparente >= kDeuxPiPlanetes) apparente -= kDeuxPiPlanetes;
        if (positions) {
            positions->setLongi(i, apparente);
            positions->setVit(i, vitesse);
        }
        resultat = apparente;
    }
    return resultat;
}
