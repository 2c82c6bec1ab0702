/*
 * Turns seven longitudes into points on concentric rings and finds where the line joining them
 * crosses itself, the rings and the sign boundaries. Each crossing is solved as a fraction t of
 * its segment, and that same t gives both the position and the age. Results are gathered segment
 * by segment, so they are not sorted by age.
 */
#include "techniques/Septenaire.h"

#include "core/FC.h"

#include <cmath>

namespace Sebrin {

namespace {

constexpr int kAges[10] = {0, 0, 4, 14, 21, 28, 45, 65, 0, 0};
constexpr double kEps = 1e-9;

struct Point {
    double x, y;
};

double Croix(Point a, Point b) { return a.x * b.y - a.y * b.x; }

// Where segments p0-p1 and q0-q1 meet: parameters t on the first and u on the second, both in
// 0..1; false for parallel segments.
bool CouperSegments(Point p0, Point p1, Point q0, Point q1, double& t, double& u)
{
    const Point r{p1.x - p0.x, p1.y - p0.y}, s{q1.x - q0.x, q1.y - q0.y};
    const double d = Croix(r, s);
    if (std::fabs(d) < kEps) return false;
    const Point qp{q0.x - p0.x, q0.y - p0.y};
    // From p0 + t r = q0 + u s, the cross product with s removes u and the one with r removes t.
    t = Croix(qp, s) / d;
    u = Croix(qp, r) / d;
    return t >= -kEps && t <= 1 + kEps && u >= -kEps && u <= 1 + kEps;
}

}  // namespace

int16_t PointDuCercle(int n)
{
    static constexpr int16_t points[7] = {1, 2, 3, 0, 4, 5, 6};
    return n >= 1 && n <= 7 ? points[n - 1] : int16_t(-1);
}

int AgeDebutCercle(int n) { return n >= 0 && n <= 9 ? kAges[n] : 0; }

std::array<std::array<double, 2>, 7> PositionsCercles(const std::array<double, 7>& l)
{
    std::array<std::array<double, 2>, 7> p{};
    for (size_t n = 0; n < 7; ++n) {
        // Longitude 0 falls on the negative x axis and 90 degrees on the positive y axis.
        const double r = double(n + 2), a = FC::Pi - l[n];
        p[n] = {r * std::cos(a), r * std::sin(a)};
    }
    return p;
}

std::vector<Croisement> CroisementsSeptenaire(const std::array<double, 7>& longitudes)
{
    const auto pos = PositionsCercles(longitudes);
    auto point = [&](int n) { return Point{pos[size_t(n - 1)][0], pos[size_t(n - 1)][1]}; };
    // Halfway along segment 3, which runs from 14 to 21 years, the age is 17.5.
    auto age = [](int j, double t) { return kAges[j] + (kAges[j + 1] - kAges[j]) * t; };
    const auto dedans = [](double t) { return t > 1e-6 && t < 0.999999; };
    std::vector<Croisement> r;
    for (int j = 1; j <= 6; ++j) {
        const Point a = point(j), b = point(j + 1);
        for (int k = 1; k <= 6; ++k) {
            // Taking only k > j lists each pair of segments once. The remaining rings, k <= j, are
            // the only ones a segment can cut between its ends, since a chord stays inside its
            // outer ring.
            if (j < k && j < 6) {
                // Segment against segment.
                double t = 0, u = 0;
                if (!CouperSegments(a, b, point(k), point(k + 1), t, u) || !dedans(t)) continue;
                const double x = a.x + t * (b.x - a.x), y = a.y + t * (b.y - a.y);
                r.push_back({Croisement::Segments, j, k, age(j, t), age(k, u), x, y});
            } else {
                // Segment against ring k (ring 7 is never cut: k stays below 7).
                const double rayon = double(k + 1);
                const Point d{b.x - a.x, b.y - a.y};
                const double A = d.x * d.x + d.y * d.y, B = 2 * (a.x * d.x + a.y * d.y),
                             C = a.x * a.x + a.y * a.y - rayon * rayon;
                const double D = B * B - 4 * A * C;
                if (A < kEps || D < 0) continue;
                const double racine = std::sqrt(D);
                // From (-2, 0) to (3, 0) on segment 1, ring 1 gives A = 25, B = -20, C = 0 and
                // roots 0 and 0.8. The first is the segment's own start and is dropped; the second
                // is age 3.2.
                for (double t : {(-B - racine) / (2 * A), (-B + racine) / (2 * A)}) {
                    if (!dedans(t)) continue;
                    r.push_back({Croisement::Cercle, j, k, age(j, t), 0, a.x + t * d.x, a.y + t * d.y});
                    if (D == 0) break;
                }
            }
        }
        // The sign boundaries: half-lines from the centre at longitudes 30 s.
        for (int s = 0; s < 12; ++s) {
            const double angle = FC::Pi - s * 30.0 * FC::Degre;
            // A length of 20 passes the outermost ring, radius 8, so u stays within 0..1 for any
            // crossing.
            const Point o{0, 0}, bout{20 * std::cos(angle), 20 * std::sin(angle)};
            double t = 0, u = 0;
            // A segment through the centre would meet the boundaries there, at u = 0, where no
            // sign is defined.
            if (!CouperSegments(a, b, o, bout, t, u) || u <= kEps) continue;
            if (t >= 1 - 1e-6) continue;   // at the end of the segment: the next one starts there
            // The tolerance in CouperSegments lets t fall just below 0; the clamp keeps the age
            // from preceding the ring's own.
            r.push_back({Croisement::Signe, j, s, age(j, std::max(t, 0.0)), 0, a.x + t * (b.x - a.x),
                         a.y + t * (b.y - a.y)});
        }
    }
    return r;
}

}  // namespace Sebrin
