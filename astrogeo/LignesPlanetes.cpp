/*
 * Turns the equatorial places of points into their lines on a world map and finds where those
 * lines meet. CalculerCourbes samples LongitudeLigne on a fixed ladder of latitude rows;
 * ChercherParans compares the samples pair by pair, interpolates the latitude of a crossing and
 * recomputes its longitude from the formula. Angles go in as radians, while the curves and the
 * parans are in degrees. EcartEtiquettes and EtalerEtiquettes stand apart: they choose a gap and
 * spread label positions along one axis.
 */
#include "astrogeo/LignesPlanetes.h"

#include "core/FC.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ASTROGEO {

namespace {

constexpr double kRadian = M_PI / 180;

// The semi-diurnal arc (radians) of a declination at a latitude; kSansLigne when the point never
// rises or never sets there.
double DemiArc(double phi, double declinaison)
{
    // This is the cosine of the arc. Latitude 45 and declination 20 give -0.364, an arc of about
    // 111 degrees; latitude 60 and declination 40 give -1.45, which has no arc cosine, so there is
    // no line.
    const double t = -std::tan(phi) * std::tan(declinaison);
    if (!std::isfinite(t) || std::fabs(t) > 1) return kSansLigne;
    return std::acos(t);
}

double LatitudeRang(int r)
{
    return -90 + kPasParans * r;
}

// The longitude of a line where its semi-arc is missing counted as 0 (the paran's longitude).
double LongitudeParan(const PointEquatorial& p, int16_t genre, double phi, double ts, double lieu)
{
    double l = 0;
    if (LongitudeLigne(p, genre, phi, ts, lieu, l)) return l;
    // With an arc of 0 the rising and setting lines both fall on the MC longitude: for kLigneDsc
    // the added pi and h cancel out.
    const double decalage = genre == kLigneFC || genre == kLigneDsc ? M_PI : 0;
    const double h = genre == kLigneDsc ? M_PI : 0;
    return FC::NormaliserPi(p.ascension - ts + lieu + decalage - h);
}

}  // namespace

bool LongitudeLigne(const PointEquatorial& p, int16_t genre, double phi, double tempsSideral, double longitudeLieu,
                    double& longitude)
{
    // The MC line lies where the local sidereal time equals the right ascension, the rising line
    // one semi-arc west of it and the setting line one east. In degrees, ascension 100, sidereal
    // time 40 and place 2 give MC 62 and FC -118; an arc of 110 gives Asc -48 and Dsc 172.
    const double decalage = genre == kLigneFC || genre == kLigneDsc ? M_PI : 0;
    double h = 0;
    if (genre == kLigneAsc || genre == kLigneDsc) {
        const double arc = DemiArc(phi, p.declinaison);
        if (arc == kSansLigne) return false;
        h = genre == kLigneAsc ? arc : M_PI - arc;
    }
    longitude = FC::NormaliserPi(p.ascension - tempsSideral + longitudeLieu + decalage - h);
    return true;
}

std::vector<CourbeCarte> CalculerCourbes(const std::vector<PointEquatorial>& points, double tempsSideral,
                                         double longitudeLieu)
{
    std::vector<CourbeCarte> courbes;
    courbes.reserve(points.size() * 4);
    for (const PointEquatorial& p : points)
        for (int16_t genre : {kLigneMC, kLigneAsc, kLigneFC, kLigneDsc}) {
            CourbeCarte c;
            c.point = p.point;
            c.genre = genre;
            c.longitudes.assign(kRangsParans, kSansLigne);
            for (int r = 0; r < kRangsParans; ++r) {
                double l = 0;
                if (LongitudeLigne(p, genre, LatitudeRang(r) * kRadian, tempsSideral, longitudeLieu, l))
                    c.longitudes[size_t(r)] = l / kRadian;
            }
            courbes.push_back(std::move(c));
        }
    return courbes;
}

std::vector<Paran> ChercherParans(const std::vector<CourbeCarte>& courbes, const std::vector<PointEquatorial>& points,
                                  double tempsSideral, double longitudeLieu)
{
    std::vector<Paran> parans;
    auto pointDe = [&](int16_t n) -> const PointEquatorial* {
        for (const PointEquatorial& p : points)
            if (p.point == n) return &p;
        return nullptr;
    };
    for (size_t a = 0; a < courbes.size(); ++a)
        for (size_t b = a + 1; b < courbes.size(); ++b) {
            const CourbeCarte& ca = courbes[a];
            const CourbeCarte& cb = courbes[b];
            if (ca.genre == 0 || cb.genre == 0) continue;
            if (ca.longitudes.size() < kRangsParans || cb.longitudes.size() < kRangsParans) continue;
            double derniere = 1e9;   // latitude of the pair's last paran
            for (int w = 0; w + 4 <= kRangsParans - 1; ++w) {
                double d[3];
                bool rejete = false;
                for (int j = 0; j < 3 && !rejete; ++j) {
                    const double la = ca.longitudes[size_t(w + j)], lb = cb.longitudes[size_t(w + j)];
                    if (la == kSansLigne || lb == kSansLigne) rejete = true;
                    else d[j] = FC::Normaliser360(la - lb);
                }
                if (rejete) continue;
                // Differences such as 359, 1, 3 straddle the full turn; recast as -1, 1, 3 they
                // show the zero to be found.
                if (std::fabs(d[0] - d[1]) > 180 || std::fabs(d[1] - d[2]) > 180 || std::fabs(d[0] - d[2]) > 180)
                    for (double& x : d) x = FC::Normaliser180(x);
                const double A = d[1] - d[0], B = d[2] - d[1];
                // A constant difference, as between two meridian lines, has no single crossing and
                // would make the denominator 0.
                if (A == 0 && B == 0) continue;
                double m = 0, mp = 0, precedent = 0;
                bool racine = false;
                // Iterates towards the zero of the parabola through the three differences, counted
                // in rows from the middle one. For -1, 1, 3 the denominator is 4 and mp is -0.5,
                // half a row below the middle. A jump above 2 between passes, or the thirtieth
                // pass, abandons the window.
                for (int passe = 1;; ++passe) {
                    const double den = A + B + (B - A) * m;
                    if (den == 0) break;
                    mp = -2 * d[1] / den;
                    if (passe > 1 && std::fabs(mp - precedent) > 2) break;
                    precedent = mp;
                    if (!(std::fabs(mp - m) > 0.00001)) {
                        racine = true;
                        break;
                    }
                    if (passe >= 30) break;
                    m = mp;
                }
                // A zero more than half a row from the middle is left to a neighbouring window.
                if (!racine || !(std::fabs(mp) <= 0.5001)) continue;
                const double latitude = LatitudeRang(w + 1) + kPasParans * mp;
                if (latitude < -kLatitudeMaxParan || latitude > kLatitudeMaxParan) continue;
                // A crossing halfway between two rows is held by two windows: listed once.
                if (std::fabs(latitude - derniere) < 0.25) continue;
                derniere = latitude;
                const PointEquatorial* p = pointDe(ca.point);
                if (!p) continue;
                Paran r;
                r.point1 = ca.point;
                r.genre1 = ca.genre;
                r.point2 = cb.point;
                r.genre2 = cb.genre;
                r.latitude = latitude;
                r.longitude = FC::Normaliser180(
                    LongitudeParan(*p, ca.genre, latitude * kRadian, tempsSideral, longitudeLieu) / kRadian);
                parans.push_back(r);
            }
        }
    return parans;
}

float EcartEtiquettes(int n)
{
    if (n <= 18) return 20;
    if (n <= 23) return 15;
    if (n <= 28) return 10;
    if (n <= 33) return 5;
    return 0;
}

std::vector<float> EtalerEtiquettes(const std::vector<float>& x, float ecart)
{
    const size_t n = x.size();
    std::vector<size_t> ordre(n);
    std::iota(ordre.begin(), ordre.end(), size_t(0));
    std::stable_sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) { return x[a] < x[b]; });
    std::vector<float> tri(n), place(n);
    for (size_t i = 0; i < n; ++i) tri[i] = x[ordre[i]];
    size_t s = 0;
    while (s < n) {
        // The cluster grows while its labels span less than their gaps require. With a gap of 20,
        // labels at 100 and 104 are centred on 102 and go to 92 and 112.
        size_t e = s;
        while (e + 1 < n && tri[e + 1] - tri[s] < ecart * float(e + 1 - s)) ++e;
        // A cluster too close to the labels placed before it takes the last of them in.
        size_t debut = s;
        // For 0, 22, 24 and a gap of 20, the last two go to 13 and 33, too near 0. The first is
        // then taken in and all three are centred on 15.33, at -4.67, 15.33 and 35.33.
        for (;;) {
            const size_t k = e - debut + 1;
            float somme = 0;
            for (size_t i = debut; i <= e; ++i) somme += tri[i];
            const float moyenne = somme / float(k);
            for (size_t i = debut; i <= e; ++i)
                place[i] = k == 1 ? tri[i] : moyenne - ecart * float(k - 1) / 2 + ecart * float(i - debut);
            if (debut == 0 || place[debut] - place[debut - 1] >= ecart) break;
            --debut;
        }
        s = e + 1;
    }
    std::vector<float> r(n);
    for (size_t i = 0; i < n; ++i) r[ordre[i]] = place[i];
    return r;
}

}  // namespace ASTROGEO
