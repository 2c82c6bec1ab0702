/*
 * Computes angles, midpoints and coordinate readings with plain functions, and decides which chart
 * points are shown from state it borrows. The slot arrays, option arrays and service callbacks are
 * owned elsewhere; the code here tests for null and gives a neutral answer until they are
 * installed. The display test works in two stages: the SelectionPoints constructor settles what
 * depends on the slot, the level and the running command, then Selectionne answers point by point.
 * Pumping window events can run code that changes the same globals, so DoEventsProtege saves a
 * computation's context before the pump and puts it back afterwards.
 */
#include "core/FC.h"
#include "core/FCSelectionPoints.h"

#include "core/LigneCommande.h"
#include "core/PompeEvenements.h"
#include "core/Vb.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <cmath>
#include <utility>

namespace FC {

namespace {

// Rounds towards minus infinity, unlike a cast to an integer: Int(-0.5) is -1. The reductions
// below rely on this to bring negative angles into range: -10 degrees gives -10 + 360 = 350.
inline double Int(double x) { return std::floor(x); }
inline float IntSimple(float x) { return std::floor(x); }

bool SlotValide(int s) { return s >= 0 && s < kNombreSlots; }
bool PointValide(int p) { return p >= 0 && p < kNombrePointsCarte; }
int IndexPoint(int s, int p) { return s * kNombrePointsCarte + p; }
// States take 48 entries a slot where the other arrays take 47, so the two index functions are not
// interchangeable: point 5 of slot 2 is at 101 here and at 99 through IndexPoint.
int IndexEtat(int s, int p) { return s * (kNombrePointsCarte + 1) + p; }
int16_t SlotCourantActuel() { return donneesSlots.slotCourant ? *donneesSlots.slotCourant : 0; }

}  // namespace

// ---- Angle reductions ---------------------------------------------------------------------

double Normaliser360(double x) { return x - Int(x / 360.0) * 360.0; }
float Normaliser360Simple(float x) { return x - IntSimple(x / 360.0f) * 360.0f; }
// The added half turn moves the cut from 0 to 180: for 190, Int(1.03) is 1 and the result is -170.
// Exactly 180 becomes -180.
double Normaliser180(double x) { return x - Int(x / 360.0 + 0.5) * 360.0; }
float Normaliser180Simple(float x) { return x - IntSimple(x / 360.0f + 0.5f) * 360.0f; }
// The constant 2 pi is a double, so the single forms compute in double and store a single.
double NormaliserDeuxPi(double x) { return x - Int(x / DeuxPi) * DeuxPi; }
float NormaliserDeuxPiSimple(float x)
{
    const double d = x;
    return static_cast<float>(d - Int(d / DeuxPi) * DeuxPi);
}
double NormaliserPi(double x) { return x - Int(x / DeuxPi + 0.5) * DeuxPi; }
float NormaliserPiSimple(float x)
{
    const double d = x;
    return static_cast<float>(d - Int(d / DeuxPi + 0.5) * DeuxPi);
}

// ---- Floored modulo -------------------------------------------------------------------------

int16_t Modulo12(int16_t n) { return static_cast<int16_t>(n - Int(n / 12.0) * 12); }

int16_t ModuloEntier(int16_t a, int16_t b)
{
    if (b == 0) return 0;   // a division by zero has no result; callers never pass it
    // The floored quotient makes -1 by 12 give 11, where the % operator would give -1; 1 by -12
    // gives -11.
    return static_cast<int16_t>(a - Int(static_cast<double>(a) / b) * b);
}

float ModuloSimple(float x, float p) { return x - IntSimple(x / p) * p; }
double ModuloReel(double x, double p) { return x - Int(x / p) * p; }

// Steps by whole periods instead of taking a floor, which is what leaves x = p at p rather than 0.
// The number of steps grows with |x| / p, and a zero p would keep the first loop running forever
// for a positive x.
double RamenerPeriode(double x, double p)
{
    while (x > p) x -= p;
    while (x < 0) x += p;
    return x;
}

double NormaliserCentre(double x, double p)
{
    // Shifts by half a period, reduces, then shifts back. With p = 360, x = 350 becomes 530, then
    // 170, then -10.
    const double b = x + p / 2.0;
    return b - Int(b / p) * p - p / 2.0;
}

double EcartDegres(double a, double b) { return std::fabs(Normaliser180(a / Degre - b)); }

bool AngleEntre(double a, double b, double x)
{
    // Comparing signed gaps to both ends means an interval across 0 needs no special case. In
    // degrees, a = 350, b = 20 and x = 5 give gaps of 15 and -15, so x is inside.
    return NormaliserPi(b - x) > 0 && NormaliserPi(a - x) < 0;
}

// ---- Inverse trigonometry -----------------------------------------------------------------

double ArcTangente2(double y, double x)
{
    // A tiny positive x keeps the division defined: (0, 0) gives 0, y = 1 gives nearly a quarter
    // turn and y = -1 nearly three quarters after the final reduction.
    if (x == 0) x = 1e-12;
    double t = std::atan(y / x);
    if (x < 0) t = Pi + t;
    return NormaliserDeuxPi(t);
}

double ArcTangente2Signee(double y, double x)
{
    if (x == 0 && y == 0) return 0;
    const double a = std::fabs(x), b = std::fabs(y);
    // Dividing the smaller magnitude by the larger keeps the ratio between 0 and 1, and the
    // divisor cannot be 0 once (0, 0) has been answered. This yields the first-quadrant angle; the
    // signs of x and y then place it, so x = -1, y = -1 goes from pi / 4 to 3 pi / 4 to -3 pi / 4.
    double t = a > b ? std::atan(b / a) : DemiPi - std::atan(a / b);
    if (x < 0) t = Pi - t;
    return y >= 0 ? t : -t;
}

double ArcCosinus(double x)
{
    // A cosine that rounding has pushed past 1 is answered as the end of the range, which also
    // keeps the square root below from a negative argument.
    if (std::fabs(x) >= 1) return x >= 0 ? 1e-7 : Pi - 1e-7;
    if (x == 0) return DemiPi;
    // For a negative x the arc tangent falls below 0 and half a turn brings it back: x = -0.5
    // gives -pi / 3, then 2 pi / 3.
    double t = std::atan(std::sqrt(1 - x * x) / x);
    if (x < 0) t += Pi;
    return t;
}

double ArcSinus(double x)
{
    // The guard is added just at x = 1 or -1, where the root would be 0. The divisor is then about
    // 0.000316, and the result stops about 0.0003 radian short of a right angle.
    const double g = std::fabs(x) == 1 ? 1e-7 : 0.0;
    return std::atan(x / std::sqrt(1 - x * x + g));
}

double DistanceAngulaire(double l1, double b1, double l2, double b2)
{
    // Spherical law of cosines: k is the cosine of the arc between the two points. Rounding may
    // carry it slightly beyond 1, which ArcCosinus accepts.
    const double k = std::sin(b1) * std::sin(b2) + std::cos(b2) * std::cos(b1) * std::cos(l1 - l2);
    double d = ArcCosinus(k);
    // Near 0 and pi the arc cosine loses its precision: the plane formula takes over.
    if (std::fabs(d - DemiPi) > DemiPi - 0.0035) {
        const double dl = (l1 - l2) * std::cos(b1);
        d = std::sqrt((b1 - b2) * (b1 - b2) + dl * dl);
    }
    return d;
}

// ---- Midpoints ------------------------------------------------------------------------------

double MilieuAngles(int16_t mode, double a, double b, double p)
{
    const double a1 = ModuloReel(a, p), b1 = ModuloReel(b, p);
    double m;
    switch (mode) {
    case 0:
        m = (a1 + b1) / 2;
        break;
    case 2:
        // Half of the forward gap is added to a, so the order of the arguments matters. With a
        // period of 360, going from 350 to 20 gives 350 + 15, reduced to 5, while going from 20 to
        // 350 gives 185.
        m = a + ModuloReel(b1 - a1, p) / 2;
        break;
    case -1:
    case 1: {
        double s = a1 + b1;
        // When the two values are more than half a period apart, their plain mean lies on the
        // longer arc. Taking one period off the sum moves it by half a period: 350 and 20 add up
        // to 370, then 10, and the midpoint is 5. Values exactly half a period apart keep the
        // plain mean.
        if (std::fabs(b1 - a1) > p / 2) s -= p;
        m = s / 2;
        break;
    }
    default:
        m = 0;
    }
    return ModuloReel(m, p);
}

double EcartAuMilieu(double a, double b, double x, double p)
{
    const double m = MilieuAngles(-1, a, b, DeuxPi);
    // The midpoint is found on the full circle, then both angles are folded into p before they are
    // compared. With p = 180, a midpoint at 10 and x at 185 (folded to 5) are 5 degrees apart, so
    // the far end of the axis counts too.
    return std::fabs(NormaliserCentre(RamenerPeriode(m / Degre, p) - RamenerPeriode(x / Degre, p), p));
}

void CalculerPointMilieu(int16_t mode, int16_t point1, int16_t slot1, int16_t point2, int16_t slot2,
                         int16_t cible, int16_t slotCible)
{
    if (point1 == -1 || point2 == -1) return;
    const DonneesSlots& d = donneesSlots;
    if (!d.longitude || !d.longitudeTropicale || !d.latitude || !d.distance || !d.vitesse || !d.etat) return;
    // Indices outside the arrays would write past them: nothing is done.
    if (!PointValide(point1) || !PointValide(point2) || !PointValide(cible)) return;
    if (!SlotValide(slot1) || !SlotValide(slot2) || !SlotValide(slotCible)) return;
    // The arrays and indices have all been checked by now, so the target is either written in full
    // or left untouched. It may also be one of the sources, because each new value is worked out
    // from both sources before it is stored.
    const int i1 = IndexPoint(slot1, point1), i2 = IndexPoint(slot2, point2), ic = IndexPoint(slotCible, cible);
    d.longitude[ic] = MilieuAngles(mode, d.longitude[i1], d.longitude[i2], DeuxPi);
    d.longitudeTropicale[ic] = MilieuAngles(mode, d.longitudeTropicale[i1], d.longitudeTropicale[i2], DeuxPi);
    d.latitude[ic] = 0;
    d.distance[ic] = 0;
    // The marker says that the midpoint has no speed; a 0 here would read as a real value.
    d.vitesse[ic] = static_cast<float>(kSansPosition);
    const int16_t e1 = d.etat[IndexEtat(slot1, point1)], e2 = d.etat[IndexEtat(slot2, point2)];
    // A state shared by both sources passes to the midpoint; differing states give 0.
    d.etat[IndexEtat(slotCible, cible)] = e1 == e2 ? e1 : 0;
}

// The opposite point keeps the distance and speed of its source, with the latitude mirrored. The
// target's state entry is not written, so it stays as it was.
void CalculerPointOppose(int16_t slot, int16_t point, int16_t cible)
{
    const DonneesSlots& d = donneesSlots;
    if (!d.longitude || !d.longitudeTropicale || !d.latitude || !d.distance || !d.vitesse) return;
    if (!SlotValide(slot) || !PointValide(point) || !PointValide(cible)) return;
    const int ip = IndexPoint(slot, point), ic = IndexPoint(slot, cible);
    d.longitude[ic] = NormaliserDeuxPi(d.longitude[ip] + Pi);
    d.longitudeTropicale[ic] = NormaliserDeuxPi(d.longitudeTropicale[ip] + Pi);
    d.latitude[ic] = -d.latitude[ip];
    d.distance[ic] = d.distance[ip];
    d.vitesse[ic] = d.vitesse[ip];
}

// ---- Coordinate texts -----------------------------------------------------------------------

namespace {

// Degrees before position k (1-based) + two digits of minutes + two digits of seconds after it.
double DegresMinutesSecondes(const QString& t, int k)
{
    // For "48N5030", k is 3: 48 + 50 / 60 + 30 / 3600 gives about 48.8417. The sign is left to the
    // caller, which knows the letter.
    return Vb::Val(Vb::Left(t, k - 1)) + Vb::Val(Vb::Mid(t, k + 1, 2)) / 60.0
         + Vb::Val(Vb::Mid(t, k + 3, 2)) / 3600.0;
}

// The degrees before the letter at position k (from 1) are written with digits, a decimal point,
// blanks and a sign only.
bool DegresNumeriques(const QString& t, int k)
{
    // An empty part before the letter passes, since the loop then finds no character to refuse.
    for (const QChar c : Vb::Left(t, k - 1))
        if (!c.isDigit() && c != u'.' && c != u',' && c != u' ' && c != u'+' && c != u'-' && c != u'*' &&
            c != u'\u00b0')
            return false;
    return true;
}

QString SansBlancsAFin(const QString& t)
{
    qsizetype n = t.size();
    while (n > 0 && t[n - 1] == u' ') --n;
    return t.left(n);
}

}  // namespace

double LireCoordonnee(const QString& texte)
{
    const QString t = texte.trimmed().toUpper();
    static const struct { QChar lettre; int signe; } kSeparateurs[] = {
        {u'E', 1}, {u'W', -1}, {u'N', 1}, {u'S', -1}};
    // The table's order decides, not the position in the text: E is searched for through the whole
    // text before W, N and S. "12W30" has no E, so W gives -(12 + 30 / 60) = -12.5.
    for (const auto& s : kSeparateurs) {
        const int k = Vb::InStr(t, QString(s.lettre));
        if (k > 0) return s.signe * DegresMinutesSecondes(t, k);
    }
    // A plain number ("5.5"); a text that starts with a sign or a blank is read the same way.
    return Vb::Val(t);
}

bool LireLongitude(const QString& texte, float& valeur, bool& heures)
{
    heures = false;
    const int kw = Vb::InStr(texte, QStringLiteral("W"));
    const int ke = Vb::InStr(texte, QStringLiteral("E"));
    int k = 0;
    if (kw > 0 && ke > 0) k = std::min(kw, ke);
    else k = kw > 0 ? kw : ke;
    if (k == 0) {
        const QString r = SansBlancsAFin(texte);
        if (r == QStringLiteral("0") || r == QStringLiteral("*0")) {
            valeur = 0;
            return true;
        }
        // A number without a letter is still stored, but the answer is false, so a caller must not
        // take false to mean that valeur is unchanged. Without a letter, the zero texts above are
        // the ones accepted.
        valeur = static_cast<float>(Vb::Val(r));
        return false;
    }
    // Degrees are a number: a word before the letter ("ABCDEFGH") is not read as 0 degrees east.
    if (!DegresNumeriques(texte, k)) {
        valeur = 0;
        return false;
    }
    valeur = static_cast<float>(DegresMinutesSecondes(texte, k));
    if (texte.contains(u'h', Qt::CaseInsensitive) && !texte.contains(QStringLiteral("NH"), Qt::CaseInsensitive)) {
        // One hour is 15 degrees. The conversion comes before the range test, so the limit of 180
        // applies to degrees even when the text was in hours.
        valeur = valeur * 15.0f;
        heures = true;
    }
    // Near 180 a float's steps are about 0.000015, so this addition is rounded away and a
    // longitude of exactly 180 still passes the test below. LireLatitude works in double, where
    // the addition survives, hence its special case for the pole.
    valeur = valeur + 1e-6f;
    if (texte.contains(u'W')) valeur = -valeur;
    return std::fabs(valeur) <= 180.0f;
}

bool LireLatitude(const QString& texte, double& valeur)
{
    // S is searched for first, so a text holding both letters is read as south.
    int k = Vb::InStr(texte, QStringLiteral("S"));
    const bool sud = k > 0;
    if (!sud) k = Vb::InStr(texte, QStringLiteral("N"));
    if (k == 0) {
        const QString r = SansBlancsAFin(texte);
        if (r == QStringLiteral("0") || r == QStringLiteral("*0")) {
            valeur = 0;
            return true;
        }
        valeur = Vb::Val(r);
        return false;
    }
    if (!DegresNumeriques(texte, k)) {
        valeur = 0;
        return false;
    }
    // The millionth of a degree added to every reading must not push a pole (90N, 90S) out of
    // range: the pole is read as 90 degrees exactly.
    const double degres = DegresMinutesSecondes(texte, k);
    valeur = degres == 90.0 ? 90.0 : degres + 1e-6;
    // The sign comes after the small addition, so that it moves south latitudes away from 0 as it
    // does north ones.
    if (sud) valeur = -valeur;
    return std::fabs(valeur) <= 90.0;
}

double SexagesimalEnDecimal(bool precis, double v)
{
    // The small addition stops a value stored just below its decimal form from losing a minute:
    // 12.30 held as 12.2999999 would otherwise give 29 minutes.
    const double w = std::fabs(v) + (precis ? 1e-10 : 5e-7);
    const double d = (w - Int(w)) * 100.0;
    const double m = Int(d);
    // What follows the minutes is seconds divided by 100, so dividing by 36 gives degrees. For
    // 12.3045, m is 30 and the rest about 0.45: 12 + 0.5 + 0.0125 = 12.5125.
    const double r = Int(w) + m / 60.0 + (d - m) / 36.0;
    return v < 0 ? -r : r;
}

// ---- Numeric conveniences -------------------------------------------------------------------

double BornerLong(double& x)
{
    // The negated form also catches NaN, which fails both comparisons and so becomes 0.
    if (!(x >= -2147483648.0 && x <= 2147483647.0)) x = 0;
    return x;
}

double ValPoint(const QString& texte)
{
    QString t = texte;
    t.replace(u',', u'.');
    return Vb::Val(t);
}

double Log10(double x) { return std::log(x) / 2.30258509299405; }

void EchangerEntiers(int16_t& a, int16_t& b) { std::swap(a, b); }
void EchangerSimples(float& a, float& b) { std::swap(a, b); }
void EchangerReels(double& a, double& b) { std::swap(a, b); }

// ---- Option arrays ------------------------------------------------------------------------

namespace {
int16_t* g_optInt = nullptr;
int g_nombreOptInt = 0;
QString* g_optStr = nullptr;
int g_nombreOptStr = 0;
}  // namespace

void InstallerTableauxOptions(int16_t* optInt, int nombreOptInt, QString* optStr, int nombreOptStr)
{
    g_optInt = optInt;
    // A null array gets a count of 0, so the readers and writers below need no null test beside
    // their index test. The arrays are borrowed and must outlive their use here.
    g_nombreOptInt = optInt ? nombreOptInt : 0;
    g_optStr = optStr;
    g_nombreOptStr = optStr ? nombreOptStr : 0;
}

int16_t LireOptInt(int n) { return n >= 0 && n < g_nombreOptInt ? g_optInt[n] : 0; }

void EcrireOptInt(int n, int16_t valeur)
{
    if (n >= 0 && n < g_nombreOptInt) g_optInt[n] = valeur;
}

QString LireOptStr(int n) { return n >= 0 && n < g_nombreOptStr ? g_optStr[n] : QString(); }

void EcrireOptStr(int n, const QString& valeur)
{
    if (n >= 0 && n < g_nombreOptStr) g_optStr[n] = valeur;
}

// ---- Display levels -------------------------------------------------------------------------

bool OptionOui(int n) { return LireOptInt(n) != 0; }
void SetOptionOui(int n, bool b) { EcrireOptInt(n, b ? 1 : 0); }
void MettreOptionOui(int n, bool b) { SetOptionOui(n, b); }

namespace {

bool AfficheMaisonsNiveau(int16_t s) { return services.AfficheMaisonsNiveau && services.AfficheMaisonsNiveau(s); }
bool EstModeDirectionsSpecial(int16_t c) {
    return services.EstModeDirectionsSpecial && services.EstModeDirectionsSpecial(c);
}
bool PointDependDeHeure(bool lune, int16_t p) {
    return services.PointDependDeHeure && services.PointDependDeHeure(lune, p);
}
bool EstAngle(int16_t p) { return services.EstAngle ? services.EstAngle(p) : (p >= 19 && p <= 22); }
bool EstPointSecondaire(int16_t p) { return services.EstPointSecondaire && services.EstPointSecondaire(p); }
bool EstDessinCadran(int16_t t)
{
    if (services.EstDessinCadran) return services.EstDessinCadran(t);
    return t == 12 || t == 13 || t == 14 || t == 16;
}
bool EstPointSansFichier(int16_t s, int16_t p) {
    return services.EstPointSansFichier && services.EstPointSansFichier(s, p);
}

// The digit of point q (position q + 1) of a point-selection string; 0 beyond its end and for a
// character that is not a digit (the numeric value of one character). Read in place: this runs
// for every point of every ring, aspect pair and search step.
int ChiffrePoint(int chaine, int q)
{
    if (chaine < 0 || chaine >= g_nombreOptStr) return 0;
    const QString& s = g_optStr[chaine];
    if (q < 0 || q >= s.size()) return 0;
    const char16_t c = s[q].unicode();
    return c >= u'0' && c <= u'9' ? c - u'0' : 0;
}

bool TestNiveau(int16_t niveau, int d)
{
    // The levels are sets of digits, not one rising threshold: digit 2 passes levels 0, 1 and 2,
    // digit 3 passes levels 1, 2 and 3, and digit 0 passes level 0 alone. Digits 5 to 9 pass none.
    switch (niveau) {
    case 0: return d >= 0 && d <= 2;
    case 1: return d >= 1 && d <= 4;
    case 2: return d >= 2 && d <= 4;
    case 3: return d == 3;
    case 4: return d == 4;
    default: return false;
    }
}

// Points that the heliocentric rules show only for a geocentric slot.
bool PointGeocentriqueSeulement(int16_t q)
{
    switch (q) {
    case 12: case 13: case 14: case 15: case 17: case 18: case 30: case 31:
    case 48: case 49: case 50: case 51: case 52: case 53: case 54: case 55:
    case 57: case 59: case 60: case 61: case 64:
    case 159: case 166: case 169: case 170: case 171: case 172: case 173: case 185: case 187:
        return true;
    default:
        return q >= 79 && q <= 91;
    }
}

}  // namespace

int16_t TypePointSupplementaire(int16_t p)
{
    if (p < 24 || p > 46) return 0;
    return services.TypePointSupplementaire ? services.TypePointSupplementaire(p) : 0;
}
bool EstPointSomme(int16_t p) {
    return services.EstPointSomme ? services.EstPointSomme(p) : TypePointSupplementaire(p) == 1;
}

// Settles what does not depend on the point, so that a loop over many points pays for it once. The
// object keeps a raw pointer into the chosen option string and copies of several globals: build a
// new one after that string, the option arrays or the running command change.
SelectionPoints::SelectionPoints(bool avecNiveau2, int16_t s, int16_t niveau)
    : slot_(s), niveau_(niveau)
{
    if (s == 0) {
        if (ModePointsSelection == -1) {
            chaine_ = 9;
        } else {
            switch (CommandeCarte) {
            case 40: case 41: case 80: case 88: case 89: case 390: case 407: case 523: case 620:
                chaine_ = 10;
                // The caller's avecNiveau2 counts for this group of commands in slot 0 and nowhere
                // else. It lets string 11 admit a point that string 10 refuses.
                forceNiveau2_ = avecNiveau2;
                break;
            case 120: chaine_ = 9; break;
            case 299: chaine_ = 22; break;
            case 545: chaine_ = 7; break;
            default: chaine_ = 10;
            }
        }
    } else if (s == 3) {
        chaine_ = CommandeCarte == 573 ? 4 : 20;
        // The selection mode overrides the choice made from the command on the line above, so this
        // order matters.
        if (ModePointsSelection == -1) chaine_ = 9;
    } else {
        switch (CommandeCarte) {
        case 81: case 383: case 492: case 603: chaine_ = 21; break;
        case 98: case 103: case 384: case 530: chaine_ = 14; break;
        // The same command reads another string when it follows command 296, so CommandePrecedente
        // has to be right before the object is built.
        case 99: case 121: case 621: chaine_ = CommandePrecedente == 296 ? 14 : 18; break;
        case 104: case 545: chaine_ = 7; break;
        case 106: case 529: chaine_ = 12; break;
        case 110: case 111: case 112: case 524: case 525: case 526: chaine_ = 13; break;
        case 113: case 595: chaine_ = 15; break;
        case 117: case 636: case 637: chaine_ = 11; masque_ = Masque::Chaine10; break;
        case 120: chaine_ = 10; break;
        // No string is chosen because under this mask ReponseAvantChaine answers for any point,
        // from two options.
        case 181: masque_ = Masque::PointsOptions; break;
        case 186: case 596: chaine_ = CommandePrecedente == 296 ? 15 : 19; break;
        case 187: case 359: case 385: case 395: case 396: case 397: case 401: case 408: case 553:
            chaine_ = 16;
            break;
        case 310: chaine_ = 17; break;
        case 400: case 457: case 591: chaine_ = 19; break;
        case 405:
            chaine_ = EstModeDirectionsSpecial(CommandeCarte) ? 19 : 12;
            masque_ = Masque::SansAngles;
            break;
        case 406: chaine_ = 20; break;
        case 601: case 602: chaine_ = 100; break;
        default: chaine_ = 11;
        }
    }
    regle_ = SlotValide(s) ? CentreSlot[s] : 0;
    // The houses' rule of the slot: a query of the chart levels that depends on the slot alone.
    maisonsSansHeure_ = regle_ == 0 && masque_ != Masque::PointsOptions && AfficheMaisonsNiveau(s);
    if (chaine_ >= 0 && chaine_ < g_nombreOptStr) {
        chiffres_ = g_optStr[chaine_].constData();
        nombreChiffres_ = g_optStr[chaine_].size();
    }
    // Also false for a slot outside 0 to 3, which keeps Selectionne from indexing the states with
    // it.
    etatSlot_ = SlotValide(s) && donneesSlots.etat;
    const bool calculEnCours = donneesSlots.calculPositionsEnCours && *donneesSlots.calculPositionsEnCours;
    sansFichierCache_ = CodeDemarrage == 5 && !calculEnCours;
}

// The digit of point q in the selection string (0 past its end or for a character not a digit),
// as ChiffrePoint reads it.
int SelectionPoints::Chiffre(int16_t q) const
{
    if (q < 0 || q >= nombreChiffres_) return 0;
    const char16_t c = chiffres_[q].unicode();
    return c >= u'0' && c <= u'9' ? c - u'0' : 0;
}

// Whether the drawing hides the sum points of this slot (worked out at the first sum point).
bool SelectionPoints::SommesCachees() const
{
    if (sommesCachees_ < 0) {
        const bool cadran = EstDessinCadran(TypeDessinCarte) && (CodeDemarrage == 183 || CodeDemarrage == 411);
        // CommandeTrace 40 overrides the three reasons to hide. A dial under start code 183 or 411
        // cancels the first reason, FacteurDivisionnel above 1, but not the other two.
        sommesCachees_ = CommandeTrace != 40
                         && ((FacteurDivisionnel > 1 && !cadran) || CommandeTrace == 589 || SousCarteGrille > 0);
    }
    return sommesCachees_ != 0;
}

// The return value says whether the question is settled here; the answer itself goes into reponse,
// which is left alone on false. PointSelectionne relies on this too: a settled point ends its
// write mode before any digit is written.
bool SelectionPoints::ReponseAvantChaine(int16_t q, bool& reponse) const
{
    if (masque_ == Masque::PointsOptions) {
        reponse = q == LireOptInt(85) || q == LireOptInt(84);
        return true;
    }
    if (masque_ == Masque::Chaine10 && niveau_ == 1 && q >= 24 && q <= 45 && TypePointSupplementaire(q) == 4) {
        // The level is 1 here, so digits 1 to 9 of string 20 all show the point, a wider range
        // than TestNiveau accepts.
        reponse = ChiffrePoint(20, q) >= niveau_;
        return true;
    }
    return false;
}

// Tests run from the broadest to the most particular: special masks, the slot's centre rule, the
// digit, then two vetoes for low-numbered points. A forced point skips the mask and the digit, but
// not the centre rule or the vetoes.
bool SelectionPoints::Selectionne(int16_t q) const
{
    bool reponse = false;
    if ((masque_ == Masque::PointsOptions || masque_ == Masque::Chaine10) && ReponseAvantChaine(q, reponse))
        return reponse;
    bool force = false;
    if (forceNiveau2_) {
        const int d = ChiffrePoint(11, q);
        force = niveau_ == 1 ? (d >= 1 && d <= 4) : (d >= 2 && d <= 4);
    }
    bool masque = true;
    if (masque_ == Masque::Chaine10) {
        const int d10 = ChiffrePoint(10, q);
        masque = niveau_ == 1 ? (d10 >= 1 && d10 <= 4) : (d10 >= 2 && d10 <= 4);
    } else if (masque_ == Masque::SansAngles) {
        // Points 0 to 3 are dropped along with the angles under this mask.
        masque = q <= 3 ? false : !EstAngle(q);
    }

    // Eligibility by the slot's centre rule.
    const int16_t regle = regle_;
    bool eligible = true;
    if (regle == 0) {
        if (maisonsSansHeure_) eligible = !PointDependDeHeure(true, q);
        // (Only a configurable point is a sum point unless the chart lists answer.)
        if (eligible && (services.EstPointSomme || (q >= 24 && q <= 46)) && EstPointSomme(q) && SommesCachees())
            eligible = false;
    } else if (PointDependDeHeure(regle != 2, q)) {
        eligible = false;
    } else if (EstPointSomme(q)) {
        eligible = true;
    } else if (q == 1) {
        eligible = LireOptInt(259) == 1 || regle == 2;
    } else if (PointGeocentriqueSeulement(q)) {
        eligible = regle == 2;
    } else if (q == 29) {
        eligible = CodeDemarrage == 354 ? regle == 2 : true;
    }
    if (!eligible) return false;

    bool resultat = force || (masque && TestNiveau(niveau_, Chiffre(q)));

    // States exist for 0 to 47, so this bound keeps the index within the slot's 48 entries. Both
    // vetoes can remove a point already accepted but cannot bring one back.
    if (q <= 47 && resultat) {
        if (etatSlot_ && donneesSlots.etat[IndexEtat(slot_, q)] == 2) resultat = !EstPointSecondaire(q);
        if (resultat && sansFichierCache_ && EstPointSansFichier(SlotCourantActuel(), q)) resultat = false;
    }
    return resultat;
}

bool PointSelectionne(bool avecNiveau2, int16_t s, int16_t p, int16_t niveau)
{
    const SelectionPoints selection(avecNiveau2, s, niveau);
    if (p >= 0) return selection.Selectionne(p);
    // The offset of one makes point 0 writable, since -0 could not be told from 0: -1 stands for
    // point 0 and -6 for point 5.
    const int16_t q = static_cast<int16_t>(-p - 1);
    bool reponse = false;
    if (selection.ReponseAvantChaine(q, reponse)) return reponse;
    // Write mode: the digit goes at position q + 1; a shorter string is first filled with "0"
    // (not shown) so that the digit lands where it will be read.
    const int chaine = selection.Chaine();
    QString t = LireOptStr(chaine);
    if (t.size() < q + 1) t = t.leftJustified(q + 1, u'0');
    const QString chiffre = QString::number(niveau);
    // One character is stored, so niveau must be a single digit, 0 to 9.
    t[q] = chiffre[0];
    // Replacing the string can invalidate the pointer held by the selection object above, which is
    // why that object is not queried after this.
    EcrireOptStr(chaine, t);
    return false;
}

bool PointSelectionneSimple(int16_t, int16_t, int16_t slot, int16_t point, int16_t niveau)
{
    return PointSelectionne(false, slot, point, niveau);
}

bool PointSupplementaireSelectionne(bool avecNiveau2, int16_t slot, int16_t point, int16_t niveau)
{
    if (point < 24 || point > 45 || TypePointSupplementaire(point) != -12) return false;
    return PointSelectionne(avecNiveau2, slot, point, niveau);
}

bool PointCalcule(int16_t point)
{
    switch (point) {
    case 119: point = 0; break;
    case 120: point = 1; break;
    case 121: point = 16; break;
    default: break;
    }
    const int16_t s = SlotCourantActuel();
    if (!donneesSlots.longitude || !SlotValide(s) || !PointValide(point)) return false;
    return donneesSlots.longitude[IndexPoint(s, point)] != kSansPosition;
}

// ---- Stop request and event pumping ---------------------------------------------------------

bool TestInterruption()
{
    // The flag is not cleared here: later calls keep answering false, and in mode 7 keep asking
    // for the cancellation, until other code resets it.
    if (FlagAbandon && ModeAffichage == 7 && services.AnnulerImpression) services.AnnulerImpression();
    return !FlagAbandon;
}

void DoEventsSiLibre()
{
    if (EvenementsBloquesCarte || EvenementsBloquesTexte || EvenementsEnCours) return;
    // Mode 7 skips the busy-pointer test, so events still run during printing while that pointer
    // is shown.
    if (ModeAffichage != 7 && services.PointeurOccupeAffiche && services.PointeurOccupeAffiche()) return;
    DoEventsProtege();
}

namespace {

// Keeps the computation's context across the pumping of events, also on an early exit.
class GardeContexte {
public:
    // Takes the values at construction; the destructor writes them back, so the object must be
    // created before the pump starts.
    GardeContexte()
        : m_slots{SlotsAspects[0], SlotsAspects[1]}, m_jour2(donneesSlots.jourJulien ? donneesSlots.jourJulien[2] : 0),
          m_commande(CommandeCarte), m_precedente(CommandePrecedente), m_mode(ModeAffichage),
          m_fenetre(services.FenetreTableauCourante ? services.FenetreTableauCourante() : 0) {}
    ~GardeContexte()
    {
        if (donneesSlots.jourJulien) donneesSlots.jourJulien[2] = m_jour2;
        ModeAffichage = m_mode;
        CommandeCarte = m_commande;
        CommandePrecedente = m_precedente;
        const int16_t fenetre = services.FenetreTableauCourante ? services.FenetreTableauCourante() : 0;
        // The window callbacks run only if the current window has changed. The aspect slots are
        // restored after them, so whatever the callbacks do to those slots is overwritten.
        if (fenetre != m_fenetre) {
            if (services.DefinirFenetreTableauCourante) services.DefinirFenetreTableauCourante(m_fenetre);
            if (services.RestaurerContexteFenetre) services.RestaurerContexteFenetre();
        }
        SlotsAspects[0] = m_slots[0];
        SlotsAspects[1] = m_slots[1];
    }
    // A copy would write the saved context back a second time, perhaps after the computation has
    // moved on.
    GardeContexte(const GardeContexte&) = delete;
    GardeContexte& operator=(const GardeContexte&) = delete;

private:
    int16_t m_slots[2];
    double m_jour2;
    int16_t m_commande, m_precedente, m_mode, m_fenetre;
};

}  // namespace

namespace {
int g_profondeurPompe = 0;
}  // namespace

bool EvenementsPompes() { return g_profondeurPompe > 0; }

void DoEventsProtege()
{
    GardeContexte garde;
    // A counter rather than a flag, because an event handler may pump events itself:
    // EvenementsPompes must stay true until the outermost pump ends. Being declared after the
    // guard, this object is destroyed first, so the count drops before the context is restored.
    struct Profondeur {
        Profondeur() { ++g_profondeurPompe; }
        ~Profondeur() { --g_profondeurPompe; }
    } profondeur;
    if (services.PomperEvenements) {
        services.PomperEvenements();
    } else if (QCoreApplication::instance()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    EvenementsEnCours = false;
}

// ---- Strings ----------------------------------------------------------------------------------

int16_t CompterOccurrences(const QString& motif, const QString& texte)
{
    if (texte.isEmpty() || motif.isEmpty()) return 0;
    int n = 0;
    qsizetype k = texte.indexOf(motif);
    while (k >= 0) {
        ++n;
        // Moving on by one character instead of the length of the pattern is what counts overlaps:
        // "aa" is found 3 times in "aaaa".
        k = texte.indexOf(motif, k + 1);
    }
    // The cap keeps a large count from wrapping to a negative number in 16 bits.
    return static_cast<int16_t>(std::min(n, 32767));
}

QStringList DecouperTexte(const QString& delimiteur, const QString& texte)
{
    if (texte.isEmpty()) return {};
    int borne = 5;
    QStringList parts;
    QString t = texte;
    qsizetype k;
    // An empty delimiter would be found everywhere and never consumed: the text stays whole.
    while (!delimiteur.isEmpty() && (k = t.indexOf(delimiteur)) >= 0) {
        parts.append(t.left(k));
        t = t.mid(k + delimiteur.size());
        // The bound grows as soon as the fifth part is cut off, before the last one is added. Four
        // delimiters give 6 entries, the last one empty; a fifth raises the bound to 10 and the
        // list to 11 entries.
        if (parts.size() == borne) borne += 5;
    }
    parts.append(t);
    while (parts.size() < borne + 1) parts.append(QString());
    return parts;
}

void TracerEtape(const QString& etape)
{
    if (CodeDemarrage == 818 && services.EcrireLegendePrincipale) services.EcrireLegendePrincipale(etape);
}

}  // namespace FC
