/*
 * Supplies the numbers and texts behind the Uranian dials: orbital elements by point code, the
 * solar arc, ordered lists of point codes, the folding of longitudes into a dial's arc, and orbs
 * by harmonic. Nearly everything works on shared state: the slot arrays hold positions in radians,
 * while the command and start codes select variants. FixerHarmoniqueDial has to run after a change
 * of drawing type, because ReduireAuDial and CalculerPositionsDial take their harmonic from
 * OptSimple[10]. Dial mode is a counted bracket: each start needs its matching end, and the user's
 * options come back only at the outermost end.
 */
#include "techniques/Uranien.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/PointsConfigurables.h"
#include "astro/PositionsPlanetes.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Restaurer.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/VbFormat.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/ListesPoints.h"
#include "options/Options.h"

#include <array>
#include <cmath>
#include <iterator>
#include <optional>

namespace Uranian {

namespace {

// Elements of the elliptic points, by kind. The hypothetical planets share the epoch 1900 Jan 0.5
// (JD 2415020.5) and the node motion 1.396 degrees a century (the general precession): their
// fields are the published elements of the Uranian school's hypothetical planets (semi-major axis,
// eccentricity, inclination, node, its motion, perihelion, its motion, mean anomaly, mean motion).
// The perigee rows carry the planets' mean perihelia of J2000 (JD 2451545) and their motions, with
// a mean anomaly of 0 and no mean motion, so that each gives the direction of the perihelion.
struct LigneElements {
    // The key CodeLigne yields, which is not necessarily the code the caller asked for.
    int16_t code;
    bool planeteHypothetique;   // the text starts with the common epoch
    const char* texte;
};

// Ends with a comma because the row text is appended to it directly.
constexpr const char* kEpoqueHypothetique = "HG,2415020.5,";

// Codes have to stay unique, since the first match wins. A row marked true omits the layout
// letters and the epoch; a row marked false must carry its own, or its fields would shift.
constexpr LigneElements kElements[] = {
    {39, true, "40.99837,0.00460,1.0833,129.8325,1.396,171.4333,0,163.7409,137.13640"},
    {40, true, "50.66744,0.00245,1.05,161.3339,1.396,148.1796,0,27.6496,99.81803"},
    {41, true, "59.21436,0.00120,0,0,1.396,299.044,0,165.1232,79.006337"},
    {42, true, "64.81690,0.00305,0,0,1.396,208.8801,0,169.0193,68.98746"},
    {43, true, "70.29949,0,0,0,1.396,138.0533,0,0,61.0765"},
    {44, true, "73.62765,0,0,0,1.396,351.3350,0,0,56.98245"},
    {45, true, "77.25568,0,0,0,1.396,55.8983,0,0,53.015987"},
    {46, true, "83.66907,0,0,0,1.396,165.5163,0,0,47.03868"},
    {91, false, "G,2415021,262.683,110287.14"},
    {92, false, "HG,2415385,0.13744,.019,7.5,0,0,0,0,136.143,707540.75"},
    {93, false, "HG,2435109,47.3,.05,0,0,0,275,0,298.71,110.769"},
    {102, false, "HG,2415020,77.775,0.3,0,205.7,0,154.3439,1.396,66.806,52.50492"},
    {103, false, "HG,2415021.5,53.477,0,0,0,0,0,0,345.67,96"},
    {174, false, "HG,2415020.5,87,0,0,0,0,0,0,101.53,45.29"},
    {175, false, "HG,2435109,50.75,.035,0,0,0,295,0,53.93,99.585"},
    {176, false, "HH,2451545,1.,.01675,0,0,0,282.937,1.71953,0,0"},
    {177, false, "HG,2451545,.3871,.20561,7.01,0,0, 77.456,1.55648,0,0"},
    {178, false, "HG,2451545,.7233,.00682,3.4 ,0,0,131.564,1.40222,0,0"},
    {179, false, "HG,2451545,1.5237,.09331,1.86,0,0,336.060,1.84103,0,0"},
    {180, false, "HG,2451545,5.2026,.04833,1.31,0,0, 14.331,1.61267,0,0"},
    {181, false, "HG,2451545,9.5547,.05589,2.49,0,0, 93.057,1.96377,0,0"},
    {182, false, "HG,2451545,19.2181,.04634,.775,0,0,173.005,1.48638,0,0"},
    {183, false, "HG,2451545,30.1096,.009,1.77,0,0, 48.124,1.42627,0,0"},
    {188, true, "114.592,0,0,0,0,0,0,70.5,-50"},
};

// The kind whose row a code reads: the hypothetical planets by kind (71..78) read the rows of
// points 39..46; Bacchus 2 (190) carries the elements of Transpluto (102).
int16_t CodeLigne(int16_t code)
{
    // 71 gives 39 and 78 gives 46, so both numberings share one row and one cached text.
    if (code >= 71 && code <= 78) return int16_t(code - 32);
    if (code == 190) return 102;
    return code;
}

// Looks the code up after mapping and returns a pointer into the table itself. TexteElements
// depends on that to turn the pointer into a row index.
const LigneElements* Ligne(int16_t code)
{
    const int16_t c = CodeLigne(code);
    for (const LigneElements& l : kElements)
        if (l.code == c) return &l;
    // Null means that the point has no elements here; ElementsConnus reports exactly this.
    return nullptr;
}

double Degres(double radians) { return radians / Vb::Degre; }

// The dial option set: the user's options while the dial's own selection is in force.
struct EtatDial {
    // Number of starts still open. Only the step from 0 to 1 saves, and only the step from 1 to 0
    // restores.
    int profondeur = 0;
    // Holds a value only while a bracket is open.
    std::optional<InstantaneOptions> options;
    std::array<PointSupplementaire, 23> points{};
};
EtatDial g_dial;

}  // namespace

// ---- Elements ---------------------------------------------------------------------------------

QString TexteElements(int16_t code)
{
    if (const LigneElements* l = Ligne(code)) {
        // Made once per row: every chart computation asks again for the same texts.
        static std::array<QString, std::size(kElements)> textes;
        // The distance from the table's start is the row number, so the cache runs parallel to
        // kElements whatever the order of its rows.
        QString& t = textes[static_cast<std::size_t>(l - kElements)];
        // A null string marks a row not built yet.
        if (t.isNull()) {
            const QString texte = QString::fromLatin1(l->texte);
            t = l->planeteHypothetique ? QLatin1String(kEpoqueHypothetique) + texte : texte;
        }
        return t;
    }
    // No elements: the epoch is 0 and the position routine computes nothing.
    return QStringLiteral("HG, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0");
}

bool ElementsConnus(int16_t code) { return Ligne(code) != nullptr; }

// ---- Personal points --------------------------------------------------------------------------

int16_t PointPersonnel(int16_t n)
{
    // The position in this list is the personal point's number, counted from 1; a number outside 1
    // to 6 gives -1.
    static constexpr int16_t kPoints[] = {19, 1, 0, 20, 12, 17};
    return n >= 1 && n <= 6 ? kPoints[n - 1] : int16_t(-1);
}

// Returns degrees, and accepts either a code from 100 to 106 or the point number itself. The sum
// is not brought back into the circle: a Moon at 300 gives 390, so a caller that needs 0 to 360
// must normalise it.
double ReferenceMaisonsPersonnelles(int16_t slot, int16_t code, double& declinaison)
{
    // Only the case of point 19 sets a declination; the others leave this zero.
    declinaison = 0;
    const int s = std::clamp<int>(slot, 0, kNombreSlots - 1);
    auto longitude = [s](int p) { return Degres(LongitudePoint[s][p]); };
    switch (code) {
    case 100: case 19: {
        GardeSlotCourant garde{int16_t(s)};
        double dec = 0, ra = 0;
        // This reference is measured in right ascension, not in longitude, hence the conversion
        // and the declination that comes with it.
        AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, 0.0, LongitudePoint[s][19], dec, ra);
        declinaison = dec;
        return Degres(ra) + 90;
    }
    case 101: case 1: return longitude(1) + 90;
    case 102: case 0: return longitude(0) - 90;
    case 103: case 20: return longitude(20);
    case 104: case 12: return longitude(12);
    case 105: case 17: return longitude(17) + 180;
    case 106: case 24: {
        // The position is typed in by the user, in degrees, with one option for slot 0, one for
        // slot 3 and one shared by the other slots.
        const double externe = s == 0 ? OptReel[10] : s == 3 ? OptReel[12] : OptReel[11];
        // Asking for this reference also updates point 24 in the slot, so later readers of the
        // array see the option's current value.
        LongitudePoint[s][24] = externe * Vb::Degre;
        return longitude(24);
    }
    default: return longitude(0);
    }
}

// ---- Solar arc --------------------------------------------------------------------------------

namespace {

void CalculerTout(double jour)
{
    int16_t point = -1, mode = 0;
    CANEW::CalculerPositions(jour, point, mode);
}

}  // namespace

// Takes the difference between two solar longitudes one day apart, around the middle of the
// progressed interval, and returns it in radians. The computation overwrites the current slot, so
// the Sun's six values are saved first and put back afterwards; anything else the position routine
// writes there stays.
double MouvementJournalierSoleil(double jour)
{
    const int s = SlotCourant;
    const double l0 = LongitudePoint[s][0], t0 = LongitudeTropicalePoint[s][0], b0 = LatitudePoint[s][0];
    const float d0 = DistancePoint[s][0], v0 = VitessePoint[s][0], m0 = PositionMondainePoint[s][0];
    const double j0 = JourJulienSlot[0];
    // One day stands for one year. A date some 10957 days after birth progresses to about 30 days,
    // and its midpoint lies about 15 days after birth.
    const double milieu = j0 + (jour - j0) / kAnneeTropique / 2;
    CalculerTout(milieu);
    const double l1 = LongitudePoint[s][0];
    CalculerTout(milieu + 1);
    double m = LongitudePoint[s][0] - l1;
    // Brings the difference back across 0 Aries: from 359.5 to 0.5 degrees the raw result is -359,
    // which becomes 1.
    if (m > Vb::Pi) m -= FC::DeuxPi;
    if (m < -Vb::Pi) m += FC::DeuxPi;
    LongitudePoint[s][0] = l0;
    LongitudeTropicalePoint[s][0] = t0;
    LatitudePoint[s][0] = b0;
    DistancePoint[s][0] = d0;
    VitessePoint[s][0] = v0;
    PositionMondainePoint[s][0] = m0;
    return m;
}

// With dateProgressee at 0, jour is a calendar date and is progressed here; otherwise it is taken
// as already progressed. The current slot must not be slot 0: the computation would replace the
// natal Sun, and the arc would come out as 0.
double CalculerArcSolaire(int16_t dateProgressee, double jour)
{
    const double j0 = JourJulienSlot[0];
    if (dateProgressee == 0) jour = j0 + (jour - j0) / kAnneeTropique;
    const int s = SlotCourant;
    JourJulienCalculSlot[size_t(s)] = jour;
    CalculerTout(jour);
    double soleil = LongitudePoint[s][0];
    // Keeps the arc from going negative: a natal Sun at 350 degrees and a progressed one at 5 give
    // 365 - 350 = 15. A Sun directed backwards by 1 degree would therefore read 359.
    if (soleil < LongitudePoint[0][0]) soleil += FC::DeuxPi;
    return soleil - LongitudePoint[0][0];
}

// ---- Point codes ------------------------------------------------------------------------------

QString ListeCodesPoints(bool troisChiffres)
{
    QString r;
    // Three digits make room for codes 100 and 101. The codes follow the index order of
    // IndexVersPointUranien, so entry 10 is 039 and entry 18 is 100.
    if (troisChiffres) {
        for (int16_t i = 0; i < 20; ++i) r += QStringLiteral("%1").arg(IndexVersPointUranien(i), 3, 10, QChar(u'0'));
        return r;
    }
    for (int p : {17, 19, 20, 12, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 39, 40, 41, 42, 43, 44, 45, 46})
        r += QStringLiteral("%1").arg(p, 2, 10, QChar(u'0'));
    return r;
}

// Builds one string of formatted codes in a fixed order: angles and personal points, then points 2
// to 9, then 39 to 46, with separateur between these groups. Extra points follow according to the
// window and start code, unless brut stops the list there.
QString ListePointsUraniens(bool brut, const QString& format, bool vernalEnTete, const QString& separateur,
                            int16_t modeNiveau)
{
    QString r;
    // Remembers which points have been written, for the duplicate test of the last block. Its 48
    // places cover the highest point tested there, 46.
    std::array<bool, 48> ecrit{};
    auto ecrire = [&](int16_t p) {
        r += Vb::Format(double(p), format);
        if (p >= 0 && p < int16_t(ecrit.size())) ecrit[size_t(p)] = true;
    };
    auto siChoisi = [&](int16_t slot, int16_t p) {
        if (FC::PointSelectionne(false, slot, p, modeNiveau)) ecrire(p);
    };
    const int16_t s = SlotCourant;
    if (vernalEnTete) ecrire(17);
    // The angles follow the selection of the current slot, whereas the planets below follow that
    // of slot 0.
    siChoisi(s, 19);
    siChoisi(s, 20);
    for (int16_t p : {int16_t(32), int16_t(33)}) {
        const PointSupplementaire* d = ASTHEME::PointSupplementaireDe(p);
        // These two points are listed only while their record has type -12, the type
        // ChargerOptionsDial gives to points 39 to 46.
        if (d && d->Type == -12) siChoisi(s, p);
    }
    for (int16_t p : {int16_t(0), int16_t(1), int16_t(12)}) siChoisi(0, p);
    r += separateur;
    for (int16_t p = 2; p <= 9; ++p) siChoisi(0, p);
    r += separateur;
    for (int16_t p = 39; p <= 46; ++p) siChoisi(0, p);
    if (brut || CommandeFenetre == 409 || CommandeFenetre == 463) return r;
    if (CodeDemarrage == 140) {
        for (int16_t p = 10; p <= 38; ++p) {
            // Leaves out 12, 17, 19 and 20, which have their place at the head of the list, along
            // with 13, 21, 22 and 23.
            if ((p >= 19 && p <= 22) || p == 12 || p == 13 || p == 17 || p == 23) continue;
            siChoisi(s, p);
        }
        return r;
    }
    // Entered positions of points 24 and 25; a value of 0 counts as not entered and keeps the
    // point out.
    const double externes[2] = {OptReel[10], OptReel[13]};
    for (int16_t k = 0; k < 2; ++k) {
        const int16_t p = int16_t(24 + k);
        if (Voisin::EstPointLune(p) && externes[k] != 0) siChoisi(0, p);
    }
    // On the natal chart and the dial's midpoints, the configurable points that stand for a local
    // or geodetic angle and have a place (a point already listed is not listed twice).
    if (CommandeFenetre == 78 || CommandeFenetre == 413) {
        const auto& lieu = ASTHEME::ServicesPointsInstalles().GetLieuPoint;
        for (int16_t p = 24; p <= 46; ++p) {
            if (!Voisin::EstPointSpecial(0, p)) continue;
            const PointSupplementaire* d = ASTHEME::PointSupplementaireDe(p);
            double longitude = 0, latitude = 0;
            // Without an installed service both coordinates stay 0 and no point is added. A place
            // at exactly 0, 0 is likewise treated as having none.
            if (lieu) lieu(d && d->Code >= 0 ? d->Code : p, longitude, latitude);
            if ((longitude != 0 || latitude != 0) && !ecrit[size_t(p)]) ecrire(p);
        }
    }
    return r;
}

QString ListePointsFormule(bool depuisFichier, int16_t point)
{
    if (point == 23) return QString();
    // A level under a centre rule (the heliocentric charts) offers no point that needs the birth
    // time. The codes are read three characters at a time, so the list is filtered while every
    // code still has its "+".
    const bool filtre = CentreSlot[size_t(std::clamp<int>(SlotCourant, 0, kNombreSlots - 1))] != 0;
    auto filtrer = [filtre](QString r) { return filtre ? GestionOptions::FiltrerCodesListe(r, 3) : r; };
    QString r;
    // Here the codes are row numbers of the file's table, not points: three rows give "+00+01+02".
    if (depuisFichier) {
        for (int16_t c = 0; c < NbPositionsSoleilFichier; ++c) r += Vb::Format(double(c), QStringLiteral("+00"));
        return filtrer(r);
    }
    if (CodeDemarrage == 183) {
        r = GestionOptions::ListePointsAffiches(false, SlotCourant, 1, QStringLiteral("+"));
        // In this branch the "+" follows each code instead of preceding it, so the vernal point
        // goes in as "17+". The last "+" comes off only after filtering, which needs complete
        // groups of three characters.
        if (!r.startsWith(QLatin1String("17"))) r.prepend(QStringLiteral("17+"));
        r = filtrer(r);
        if (r.endsWith(u'+')) r.chop(1);
        return r;
    }
    return filtrer(ListePointsUraniens(false, QStringLiteral("+00"), true, QString(), 1));
}

double PositionSoleilFichier(int16_t k, double horsTable)
{
    // Checks both the announced count and the real size of the table, since the two are held
    // separately.
    if (k < 0 || k >= NbPositionsSoleilFichier || size_t(k) >= PositionsSoleilFichier.size()) return horsTable;
    return PositionsSoleilFichier[size_t(k)];
}

double LongitudePointUranien(int16_t code, int16_t slot)
{
    const int s = std::clamp<int>(slot, 0, kNombreSlots - 1);
    // In this window a code is a row of the file's table, the same numbering ListePointsFormule
    // produces for a file.
    if (CommandeFenetre == 564 && code != 23) return PositionSoleilFichier(code, 0);
    if (code >= 0 && code <= 46) return LongitudePoint[s][code];
    // Codes 100 and 101 have no place in the array. They are worked out at each call as the
    // midpoints of points 2 and 5 and of points 5 and 46.
    if (code == 100) return FC::MilieuAngles(1, LongitudePoint[s][2], LongitudePoint[s][5], FC::DeuxPi);
    if (code == 101) return FC::MilieuAngles(1, LongitudePoint[s][5], LongitudePoint[s][46], FC::DeuxPi);
    // An unknown code gives 0, which is also a valid longitude, so callers cannot detect it from
    // the result.
    return 0;
}

int16_t IndexVersPointUranien(int16_t index)
{
    if (index < 10) return index;
    // Indexes 10 to 17 become points 39 to 46. PointUranienVersIndex is the inverse and has to
    // change with this one, but it answers -1 for an unknown code where this one answers 0 above
    // 19.
    if (index <= 17) return int16_t(index + 29);
    if (index == 18) return 100;
    if (index == 19) return 101;
    return 0;
}

int16_t PointUranienVersIndex(int16_t code)
{
    if (code >= 0 && code <= 9) return code;
    if (code >= 39 && code <= 46) return int16_t(code - 29);
    if (code == 100) return 18;
    if (code == 101) return 19;
    return -1;
}

// ---- Dial geometry ----------------------------------------------------------------------------

bool EstTypeCadran(int16_t type) { return type == 12 || type == 13 || type == 14 || type == 16; }

int16_t HarmoniqueDial(int16_t type)
{
    switch (type) {
    // The same drawing type covers three dials by start code: harmonic 15 gives an arc of 24
    // degrees, 12 gives 30 and 16 gives 22.5.
    case 12: return CodeDemarrage == 135 ? int16_t(15) : CodeDemarrage == 199 ? int16_t(12) : int16_t(16);
    case 13: return 4;
    case 14: case 22: return 1;
    case 16: return 8;
    default: return 4;
    }
}

// The division is always defined, as HarmoniqueDial returns at least 1, even for an unknown type.
double ArcDial(int16_t type) { return 360.0 / HarmoniqueDial(type); }

QString NomTypeCadran(int16_t type)
{
    const double arc = ArcDial(type);
    // Only type 12 can have a fractional arc, 22.5, and so needs the decimal format.
    const QString nombre = type == 12 ? Vb::Format(arc, QStringLiteral("#.#")) : QString::number(arc);
    return Ressources::Texte(4247).replace(QStringLiteral("|1"), nombre + QStringLiteral("°"));
}

void FixerHarmoniqueDial()
{
    OptSimple[10] = HarmoniqueDial(TypeDessinCarte);
    // The option and the running harmonic are set together because the folding functions read the
    // first and DecalageDial reads the second.
    HarmoniqueCourant = OptSimple[10];
}

// Folds an angle in radians into one dial arc and stretches that arc to the full circle, turning
// the other way round. With harmonic 4, 100 degrees becomes 260, then 80 within the 90 degree arc,
// then 320.
float ReduireAuDial(float a)
{
    const float h = OptSimple[10] > 0 ? OptSimple[10] : 1.0f;
    const float b = float(FC::DeuxPi) / h;
    float c = float(FC::DeuxPi) - a;
    if (c >= b) c = float(std::fmod(double(c), double(b)));
    // An angle slightly above a full turn makes the difference negative. One arc is added, which
    // is enough as long as the excess is no more than that arc.
    if (c < 0) c += b;
    return c * h;
}

// Folds every point of a slot in the zodiac's own direction: with an arc of 90 degrees and
// harmonic 4, 100 becomes 10 and then 40. The arc must be in radians, like the longitudes, and
// match OptSimple[10]. Each point depends only on itself, so source and target may be the same
// slot.
void CalculerPositionsDial(int16_t source, int16_t cible, double arc)
{
    const int a = std::clamp<int>(source, 0, kNombreSlots - 1), b = std::clamp<int>(cible, 0, kNombreSlots - 1);
    for (int p = 0; p < kNombrePoints; ++p) {
        const double x = LongitudePoint[a][p];
        // The marker for a missing position is passed on as it is, because folding it would give
        // an ordinary-looking longitude. An arc of 0 or less marks all points as missing.
        if (x == kSansValeur || arc <= 0) {
            LongitudePoint[b][p] = kSansValeur;
            continue;
        }
        LongitudePoint[b][p] = FC::NormaliserDeuxPi(OptSimple[10] * (x - Vb::Int(x / arc) * arc));
    }
    // The cusps are copied unfolded, so DecalageDial still has to reduce the one it uses.
    CuspesSlot[b] = CuspesSlot[a];
}

float DecalageDial()
{
    if (CodeDemarrage == 176 || CodeDemarrage == 177) {
        const double h = HarmoniqueCourant > 0 ? HarmoniqueCourant : 4.0;
        const double b = FC::DeuxPi / h;
        const double asc = CuspesSlot[0][12];
        // Reduces the Ascendant to the dial and takes off half a turn: with harmonic 4, 100
        // degrees gives 40 - 180 = -140, returned in radians.
        return float(h * (asc - b * Vb::Int(asc / b)) - Vb::Pi);
    }
    return TypeDessinCarte == 14 || TypeDessinCarte == 22 ? 0.0f : float(-Vb::Pi / 2);
}

float FacteurEchelleImpression(bool imprimantePaysage)
{
    if (ModeAffichage == -1) return TypeDisposition == 2 ? 0.65f : 0.92f;
    if (ModeAffichage == 7 && imprimantePaysage) return 0.92f;
    return 1.0f;
}

// Rounds to tens, ties going to the even number in the default rounding mode, so 15 and 25 both
// give 2. From 46 upwards the class stays at 5.
int16_t ClasseCompteur(int16_t n) { return int16_t(std::min<double>(5, std::nearbyint(n / 10.0))); }

ArcComplementaireResultat ArcComplementaire(double arc)
{
    ArcComplementaireResultat r;
    double x = arc;
    // Brings the arc, in degrees, to 22.5 or less: 50 loses two steps and gives 5. An exact
    // multiple such as 45 stays at 22.5, which the next test turns into 0 on side 1.
    if (x > 22.5) x -= 22.5 * std::ceil((x - 22.5) / 22.5);
    if (x >= 11.25) {
        r.cote = 1;
        x = 22.5 - x;
    } else {
        r.cote = -1;
    }
    // Within half a second of arc of the middle, neither side is named. The test works for both,
    // since values above 11.25 have already been mirrored: 20 became 2.5.
    if (std::fabs(x - 11.25) < 0.5 / 3600) r.cote = 0;
    r.valeur = x;
    return r;
}

QString TexteArcSolaire()
{
    return Ressources::TextePartie(4177, 1) + SeparateurDeuxPoints + u' '
         + MiseEnForme::FormatAngle(Degres(ArcDirectionUranien), 15);
}

QString TexteArcComplementaire(double arc, const QString& separateur)
{
    const ArcComplementaireResultat a = ArcComplementaire(arc);
    static const QString kCotes = QStringLiteral("< >");
    return Ressources::TextePartie(4178, 1) + separateur + MiseEnForme::FormatAngle(a.valeur, 15)
         + kCotes[a.cote + 1];
}

// ---- Harmonic orbs ----------------------------------------------------------------------------

int16_t SlotOrbeHarmonique(float h)
{
    // Exact comparison works because these harmonics are whole numbers a float holds exactly. Any
    // other harmonic shares the last slot, so setting the orb for 5 also changes it for 7.
    if (h == 1.0f) return 202;
    if (h == 4.0f) return 203;
    if (h == 8.0f) return 204;
    if (h == 16.0f) return 205;
    return 229;
}

void FixerOrbesHarmoniques(int16_t valeur)
{
    // The value is stored as given, so it must already be in hundredths, the unit
    // GetOrbeHarmonique divides out.
    for (int i : {202, 203, 204, 205, 229}) OptInt[size_t(i)] = valeur;
}

void SetOrbeHarmonique(float h, float orbe)
{
    // An orb of 1.5 is stored as 150. The clamp comes before the narrowing, so 400 is held at
    // 32767 and does not wrap to a negative orb.
    OptInt[size_t(SlotOrbeHarmonique(h))] =
        int16_t(std::clamp<double>(std::nearbyint(double(orbe) * 100), -32768, 32767));
}

float GetOrbeHarmonique(float h) { return float(OptInt[size_t(SlotOrbeHarmonique(h))]) / 100.0f; }

// ---- Dial mode --------------------------------------------------------------------------------

int16_t ModeAffichageUranien()
{
    // The mode chosen here reaches the rest of the program through ModeUranien, which command 413
    // leaves untouched; the return value is 2 in every case.
    int16_t m = CodeDemarrage == 183 ? 0 : 2;
    if (CommandeCarte == 415 && CodeDemarrage == 229) m = OptInt[196] == 1 ? 2 : 0;
    if (CommandeCarte != 413) ModeUranien = m;
    return 2;
}

void ChargerOptionsDial(bool debut)
{
    if (debut) {
        ModeAffichageUranien();
        // The outermost bracket keeps the user's options (and the configurable points' records,
        // which the dial resets to the hypothetical planets) for its end.
        if (g_dial.profondeur++ == 0) {
            g_dial.options = InstantaneOptions::Prendre();
            g_dial.points = TablePointsSupplementaires;
        }
        // Taken before the strings are rewritten, because the user's choices for some points are
        // put back into them below. A nested start copies the selection then in force.
        const QString copies[3] = {OptStr[10], OptStr[11], OptStr[20]};
        GestionOptions::EffacerChainePoints(10);
        QString& s = OptStr[10];
        // One character per point from 0 to 46, which keeps the direct indexing below within the
        // string.
        s = QString(47, u'0');
        for (int p : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 20, 19, 17}) s[p] = u'1';
        for (int16_t p = 39; p <= 46; ++p) {
            s[p] = u'1';
            // The point becomes its hypothetical planet again (its own number, the standard type).
            if (PointSupplementaire* d = ASTHEME::PointSupplementaireDe(p)) {
                d->Type = -12;
                d->Code = p;
                d->Code2 = -1;
                d->Code3 = -1;
            }
        }
        if (CommandeFenetre != 409) {
            GestionOptions::ActiverPointsLocaux();
            GestionOptions::ActiverPointLocal(0, 96);
            GestionOptions::ActiverPointLocal(1, 97);
        }
        // Copied once the first string is complete, so that all three selections start out the
        // same.
        OptStr[11] = OptStr[10];
        OptStr[20] = OptStr[10];
        const int chaines[3] = {10, 11, 20};
        for (int16_t p = 24; p <= 46; ++p) {
            if (!Voisin::EstPointLune(p)) continue;
            for (int k = 0; k < 3; ++k) {
                QString& c = OptStr[size_t(chaines[k])];
                // Each selection gets back its own earlier choice for these points. The size tests
                // cover strings too short to reach point p.
                if (copies[k].size() > p && c.size() > p) c[p] = copies[k][p];
            }
        }
        if (CodeDemarrage == 140)
            for (int k = 0; k < 3; ++k) OptStr[size_t(chaines[k])] = copies[k];
        return;
    }
    if (g_dial.profondeur == 0) return;   // an end without a start: nothing to put back
    // The count goes down before the test, so an inner end leaves the dial's options in force. At
    // the outermost end the options and the point records return together, matching what the first
    // start saved.
    if (--g_dial.profondeur == 0 && g_dial.options) {
        g_dial.options->Remettre();
        TablePointsSupplementaires = g_dial.points;
        g_dial.options.reset();
    }
}

void InitDial(bool debut)
{
    if (debut) {
        ChargerOptionsDial(true);
        // A drawing type that is not a dial becomes 13, the 90 degree dial; a dial type already
        // chosen is kept.
        if (!EstTypeCadran(TypeDessinCarte)) TypeDessinCarte = 13;
        // The zodiacal-circle, square and crown layouts follow the drawing type: a dial has none.
        return;
    }
    ChargerOptionsDial(false);
}

// True from the first start until its matching end, nested brackets included.
bool OptionsDialEnVigueur() { return g_dial.profondeur > 0; }

}  // namespace Uranian
