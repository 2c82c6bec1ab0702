/*
 * Finds which midpoints of a chart fall on a set of axes once the zodiac is folded to a short arc,
 * and turns axis lists, counts and three-point formulas into text. CalculerPictures builds the
 * midpoint entries, places the axes, then matches the two through SurAxe and counts the points
 * involved; SommeCompteursAxe and TexteResumeAxe condense those counts. LireAxesPictures and
 * TexteAxesPictures convert axis lists from and to strings of three-character items. Longitudes
 * come in radians from the slot's shared table and are handled in degrees. Called without axes,
 * CalculerPictures uses the mandala's shared points and updates their shared positions.
 */
#include "techniques/PicturesUraniennes.h"

#include "core/CartesSlots.h"
#include "core/FC.h"
#include "core/Vb.h"
#include "techniques/Uranien.h"

#include <algorithm>
#include <cmath>

namespace Uranian {

namespace {

// Degrees of a longitude, to the ninth decimal (a longitude that came back from radians as
// 89.9999999999 is the 90 degrees it was).
double DegresPicture(double radians) { return std::round(radians / Vb::Degre * 1e9) / 1e9; }

// Codes 0 to 46 index the chart's points directly; 100 and 101 stand for the midpoints 2/5 and
// 5/46.
bool CodeAxeValable(int c) { return (c >= 0 && c <= 46) || c == 100 || c == 101; }

// Stricter than toInt, which would also accept a sign; an empty string is refused.
bool Chiffres(const QString& s)
{
    for (const QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return !s.isEmpty();
}

// The longitude (degrees) of the nearer midpoint of two longitudes (radians).
double MilieuDegres(double a, double b) {
    return FC::Normaliser360(DegresPicture(FC::MilieuAngles(1, a, b, FC::DeuxPi)));
}

}  // namespace

// "017" gives the axis {17, -1}, and "+05+10" the midpoint axis {5, 10}. Invalid items are dropped
// without stopping the reading, and one or two leftover characters at the end are ignored.
std::vector<AxePicture> LireAxesPictures(const QString& texte)
{
    std::vector<AxePicture> axes;
    for (qsizetype i = 0; i + 3 <= texte.size(); i += 3) {
        const QString item = texte.mid(i, 3);
        if (item[0] == u'+') {
            const QString code = item.mid(1);
            const QString suivant = i + 6 <= texte.size() ? texte.mid(i + 3, 3) : QString();
            // Skipped before the checks, so a malformed pair loses both its items and the second
            // is not read again as the start of another pair.
            i += 3;   // the companion item belongs to this axis
            if (!Chiffres(code) || suivant.size() != 3 || suivant[0] != u'+' || !Chiffres(suivant.mid(1))) continue;
            const int a = code.toInt(), b = suivant.mid(1).toInt();
            if (a > 46 || b > 46) continue;
            axes.push_back({int16_t(a), int16_t(b)});
        } else if (Chiffres(item) && CodeAxeValable(item.toInt())) {
            axes.push_back({int16_t(item.toInt()), -1});
        }
    }
    return axes;
}

// Zero padding keeps each item three characters wide, which LireAxesPictures relies on to cut the
// string.
QString TexteAxesPictures(const std::vector<AxePicture>& axes)
{
    QString t;
    for (const AxePicture& a : axes) {
        if (a.point2 >= 0)
            t += QStringLiteral("+%1+%2").arg(a.point1, 2, 10, QChar(u'0')).arg(a.point2, 2, 10, QChar(u'0'));
        else
            t += QStringLiteral("%1").arg(a.point1, 3, 10, QChar(u'0'));
    }
    return t;
}

// Distance on a circle of length `arc`: shifting by half an arc before the fold brings the
// difference between -arc/2 and +arc/2. With arc 22.5, position 0.2 and axis 22.4, x is -10.95,
// folds to 11.55, and d is 0.3. The orb's limit counts as a match; `arc` must not be zero.
bool SurAxe(double position, double axe, double arc, float orbe)
{
    const float l = float(arc);
    const float demi = l / 2;
    const float x = float(position) - float(axe) + demi;
    const float d = x - l * std::floor(x / l) - demi;
    return std::fabs(d) <= orbe;
}

ResultatPictures CalculerPictures(int16_t slot, float orbe, const std::vector<int16_t>& codes,
                                  const std::vector<AxePicture>& axes, double harmonique, bool trie)
{
    ResultatPictures r;
    const int s = std::clamp<int>(slot, 0, kNombreSlots - 1);
    // A zero or negative harmonic falls back to 16, an arc of 22.5 degrees; 100 degrees then folds
    // to 10.
    const double l = 360.0 / (harmonique > 0 ? harmonique : 16.0);
    r.arc = l;
    auto replier = [l](double m) { return m - l * Vb::Int(m / l); };
    auto valable = [s](int16_t c) { return c >= 0 && c <= 46 && LongitudePoint[s][c] != kSansValeur; };

    // Every pair of the list, a point also with itself.
    for (size_t j = 0; j < codes.size(); ++j) {
        const int16_t A = codes[j];
        if (!valable(A)) continue;
        for (size_t k = j; k < codes.size(); ++k) {
            const int16_t B = codes[k];
            if (!valable(B)) continue;
            const double mid = MilieuDegres(LongitudePoint[s][A], LongitudePoint[s][B]);
            const double red = replier(mid);
            // Point 17 paired with itself gives no entry; its own position is set to 0 after the
            // loop.
            if (A == 17 && B == 17) continue;
            r.entrees.push_back({float(red), float(red), float(mid), A, B, QStringLiteral("/")});
            if (A == B) r.positionsPropres[size_t(A)] = red;
            if (A == 2 && B == 5) r.positionsPropres[100] = red;
            if (A == 5 && B == 46) r.positionsPropres[101] = red;
        }
    }
    // The two midpoint axes have their own positions even when the list leaves a point out.
    if (valable(2) && valable(5))
        r.positionsPropres[100] = replier(MilieuDegres(LongitudePoint[s][2], LongitudePoint[s][5]));
    if (valable(5) && valable(46))
        r.positionsPropres[101] = replier(MilieuDegres(LongitudePoint[s][5], LongitudePoint[s][46]));
    // Must precede the default axes below, which read their positions from this array.
    r.positionsPropres[17] = 0;

    // The axes and their positions.
    auto longitudeCode = [&](int16_t c) -> double {
        // An axis whose points have no value is placed at 0 rather than dropped, so the result's
        // axis arrays stay aligned.
        if (c == 100) return valable(2) && valable(5) ? MilieuDegres(LongitudePoint[s][2], LongitudePoint[s][5]) : 0;
        if (c == 101) return valable(5) && valable(46) ? MilieuDegres(LongitudePoint[s][5], LongitudePoint[s][46]) : 0;
        return valable(c) ? FC::Normaliser360(DegresPicture(LongitudePoint[s][c])) : 0;
    };
    if (axes.empty()) {
        if (AxesMandalaFixes == 0) {
            AxesMandalaInitiaux = PointsAxesMandala;
            AxesMandalaPrecedents = PointsAxesMandala;
            AxesMandalaModifies = false;
        }
        for (size_t i = 0; i < 3; ++i) {
            const int16_t c = PointsAxesMandala[i];
            r.axes.push_back({c, -1});
            r.longitudesAxes.push_back(longitudeCode(c));
            // The check keeps an unknown code from indexing outside the array.
            const double x = CodeAxeValable(c) ? r.positionsPropres[size_t(c)] : 0;
            r.positionsAxes.push_back(x);
            PositionsAxesMandala[i] = x;
        }
    } else {
        for (const AxePicture& a : axes) {
            r.axes.push_back(a);
            const double lon = a.point2 >= 0
                                   ? (valable(a.point1) && valable(a.point2)
                                          ? MilieuDegres(LongitudePoint[s][a.point1], LongitudePoint[s][a.point2])
                                          : 0)
                                   : longitudeCode(a.point1);
            r.longitudesAxes.push_back(lon);
            r.positionsAxes.push_back(replier(lon));
        }
    }

    // Sorting has to come before the matching, because the matches are stored as indexes into the
    // entries.
    if (trie) TrierMiPoints(r.entrees, false);

    // The matches and the counts.
    r.correspondances.resize(r.axes.size());
    r.compteurs.assign(r.axes.size(), CompteursAxe{});
    for (size_t i = 0; i < r.axes.size(); ++i) {
        for (size_t j = 0; j < r.entrees.size(); ++j) {
            const EntreeMiPoint& e = r.entrees[j];
            if (!SurAxe(e.cle, r.positionsAxes[i], l, orbe)) continue;
            r.correspondances[i].push_back(j);
            // Both ends are counted, so a point paired with itself adds two to its own count.
            ++r.compteurs[i][size_t(e.point1)];
            ++r.compteurs[i][size_t(e.point2)];
        }
    }
    return r;
}

// With `sansAngles`, points 12, 17, 19 and 20 are left out; the sum is capped to fit the 16-bit
// result.
int16_t SommeCompteursAxe(const CompteursAxe& compteurs, bool sansAngles)
{
    int total = 0;
    for (int p = 0; p <= 46; ++p) {
        if (sansAngles && (p == 12 || p == 17 || p == 19 || p == 20)) continue;
        total += compteurs[size_t(p)];
    }
    return int16_t(std::min(total, 32767));
}

// The class is taken from the partial sum: two hits on point 1 and one on point 17 give "3/2 = "
// and the class of 2.
QString TexteResumeAxe(const CompteursAxe& compteurs)
{
    const int16_t partiel = SommeCompteursAxe(compteurs, true);
    return QString::number(SommeCompteursAxe(compteurs, false)) + u'/' + QString::number(partiel)
         + QStringLiteral(" = ") + QString::number(ClasseCompteur(partiel));
}

// Sorts the points by their place in `ordre` and drops repeats: {5, 32, 1} with the order {1, 20,
// 5} becomes {1, 20, 5}, since 32 is read as 20. Points 24 and 25 are discarded, and the result is
// empty when none of the three is in `ordre`.
std::vector<int16_t> OrdreFormule(const std::array<int16_t, 3>& points, const std::vector<int16_t>& ordre,
                                  bool deuxSeulement)
{
    std::array<int16_t, 3> p{};
    std::array<int, 3> rang{};
    for (size_t i = 0; i < 3; ++i) {
        int16_t c = points[i];
        if (c == 24 || c == 25) c = -1;
        else if (c == 32 || c == 160 || c == 162 || c == 164) c = 20;
        else if (c == 33 || c == 161 || c == 163 || c == 165) c = 19;
        p[i] = c;
        const auto it = c < 0 ? ordre.end() : std::find(ordre.begin(), ordre.end(), c);
        // Ranks start at 1, so that 0 can mean absent or already placed.
        rang[i] = it == ordre.end() ? 0 : int(it - ordre.begin()) + 1;
    }
    if (rang[0] == 0 && rang[1] == 0 && rang[2] == 0) return {};
    std::array<int16_t, 3> r{-1, -1, -1};
    const size_t aOrdonner = deuxSeulement ? 2 : 3;
    int16_t precedent = -1;
    for (size_t n = 0; n < aOrdonner; ++n) {
        int meilleur = -1;
        for (size_t i = 0; i < aOrdonner; ++i)
            if (rang[i] > 0 && (meilleur < 0 || rang[i] < rang[size_t(meilleur)])) meilleur = int(i);
        if (meilleur >= 0) {
            precedent = p[size_t(meilleur)];
            rang[size_t(meilleur)] = 0;
        }
        // When no ranked point remains, the previous one is repeated; the merging below removes
        // it.
        r[n] = precedent;
    }
    if (deuxSeulement) {
        // The third point stays last whatever its rank, even when `ordre` lacks it.
        r[2] = p[2];
        std::vector<int16_t> v;
        for (const int16_t c : r)
            if (c >= 0) v.push_back(c);
        return v;
    }
    // Two passes are needed for three equal points: {5, 5, 5} becomes {5, 5, -1}, then {5, -1,
    // -1}.
    for (int fois = 0; fois < 2; ++fois)
        if (r[0] == r[1]) {
            r[1] = r[2];
            r[2] = -1;
        }
    if (r[1] == r[2]) r[2] = -1;
    std::vector<int16_t> v;
    for (const int16_t c : r)
        if (c >= 0) v.push_back(c);
    return v;
}

QString TexteFormule(const std::array<int16_t, 3>& points, const std::vector<int16_t>& ordre, bool libelles,
                     bool deuxSeulement, const std::function<QString(int16_t)>& libelle,
                     const std::function<QString(int16_t)>& code)
{
    const std::vector<int16_t> ordonnes = OrdreFormule(points, ordre, deuxSeulement);
    QString t;
    for (size_t i = 0; i < ordonnes.size(); ++i) {
        const int16_t p = ordonnes[i];
        if (libelles) {
            const QString l = libelle ? libelle(p) : QString();
            t += l;
            // A label that already contains a dot gets no other, nor does the third one.
            if (!l.contains(u'.') && i != 2) t += u'.';
        } else {
            t += (code ? code(p) : QString()) + u' ';
        }
    }
    while (t.endsWith(u' ')) t.chop(1);
    return t;
}

// `ligneChoix` holds one character per choice, "1" meaning active. Points 2 to 9 read positions 11
// to 18, and 39 to 46 positions 19 to 26, counted from 1. An unlisted point or a line too short
// gives false.
bool EstFormuleActive(int16_t point, const QString& ligneChoix)
{
    int position = 0;
    switch (point) {
    case 17: position = 5; break;
    case 20: position = 6; break;
    case 19: position = 7; break;
    case 0: position = 8; break;
    case 1: position = 9; break;
    case 12: position = 10; break;
    default:
        if (point >= 2 && point <= 9) position = 9 + point;
        else if (point >= 39 && point <= 46) position = point - 20;
        break;
    }
    return position > 0 && position <= ligneChoix.size() && ligneChoix[position - 1] == u'1';
}

}  // namespace Uranian
