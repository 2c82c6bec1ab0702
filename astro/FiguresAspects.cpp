/*
 * Finds named patterns among the listed aspects by trying sets of four entries, then sets of
 * three, and keeping those that join few enough planets. A Recherche object takes the planet pairs
 * out of ListeAspects, puts each candidate's planets in longitude order and compares the codes of
 * its sides and diagonals with fixed sequences. The four-aspect pass must come first, because it
 * records triangles contained in larger figures and the three-aspect pass skips those. Longitudes
 * are read live from the current slot, so neither the slot nor the list may change during a
 * search. The remaining functions sort points, average directions, and turn figures into text
 * lines, table rows and a file.
 */
#include "astro/FiguresAspects.h"

#include "astro/Aspects.h"
#include "astro/PointsConfigurables.h"
#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/FichierUtilisateur.h"
#include <QDir>
#include <QFileInfo>
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "core/Cp1252.h"
#include "options/GestionOptionsNoms.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <bit>
#include <cmath>

namespace Blason {

namespace {

// Points 0 to 9 are the planets. Patterns have one character per planet at the index of its
// number, so this is also the length of every pattern string.
constexpr int kPlanetes = 10;
// Once one of these two limits is reached further entries are dropped: a triangle may then be
// listed beside the larger figure that holds it, or a grand trine may find no partner for a seal.
constexpr size_t kMaxCouverts = 100;
constexpr size_t kMaxGrandsTrigones = 15;

// Figure names: the same in every interface language.
const QString kFleche = QStringLiteral("La flèche");
// The name is the first field of a figure's file line, so it must not contain the separator |. It
// also takes part in the comparison that finds duplicates.
const QString kLettreOuverte = QStringLiteral("La lettre ouverte");
const QString kRectangle = QStringLiteral("Le rectangle harmonique");
const QString kSablier = QStringLiteral("Le sablier");
const QString kCroix = QStringLiteral("La croix cosmique");
const QString kMarteau = QStringLiteral("Le marteau");
const QString kStellium = QStringLiteral("Le stellium");
const QString kBoomerang = QStringLiteral("Le boomerang");
const QString kCerfVolant = QStringLiteral("Le cerf-volant");
const QString kBaquet = QStringLiteral("Le baquet");
const QString kPapillon = QStringLiteral("Le papillon");
const QString kTrapeze = QStringLiteral("Le trapèze");
const QString kTriangleMajeur = QStringLiteral("Triangle majeur");
const QString kSceau = QStringLiteral("Sceau de Salomon");
const QString kTCarre = QStringLiteral("T-Carré");
const QString kYod = QStringLiteral("Yod");

// Gives radians. The slot is masked to 0..3 but p is not checked, so an empty entry (-1) must
// never reach this.
double Longitude(int16_t p) { return LongitudePoint[static_cast<size_t>(SlotCourant & 3)][static_cast<size_t>(p)]; }

// Separation of two planets in degrees, 0 to 180.
double Separation(int16_t a, int16_t b) { return std::abs(FC::NormaliserPi(Longitude(a) - Longitude(b))) / FC::Degre; }

// The working state of one search.
class Recherche {
public:
    Recherche()
    {
        // The pair codes of the planets, first list entry first.
        for (auto& ligne : m_codes) ligne.fill(0);
        // Walking backwards lets the earliest entry of a pair overwrite later ones, which agrees
        // with GetAspectListe. If a pair has code 1 at entry 3 and code 7 at entry 9, the 7 is
        // stored first and the 1 replaces it.
        for (int16_t i = NbAspects - 1; i >= 0; --i) {
            const AspectTrouve& e = ListeAspects[static_cast<size_t>(i)];
            if (e.Point1 < kPlanetes && e.Point2 < kPlanetes) {
                m_codes[e.Point1][e.Point2] = e.Code;
                m_codes[e.Point2][e.Point1] = e.Code;
                // A set of aspects touching a point of 10 or above cannot make a figure of
                // planets: such entries are left out of the sets.
            }
        }
        // The entries keep the order of the list, which decides the order in which figures are
        // found and so the order of the table rows.
        for (int16_t i = 0; i < NbAspects && i < kMaxAspects; ++i) {
            const AspectTrouve& e = ListeAspects[static_cast<size_t>(i)];
            if (e.Point1 < kPlanetes && e.Point2 < kPlanetes) m_entrees.push_back({e.Point1, e.Point2});
        }
    }

    int16_t Code(int16_t a, int16_t b) const
    {
        // An unused entry (-1) or a point that is not a planet reads as code 0, the same as a pair
        // without an aspect.
        if (a < 0 || b < 0 || a >= kPlanetes || b >= kPlanetes) return 0;
        return m_codes[static_cast<size_t>(a)][static_cast<size_t>(b)];
    }

    bool Executer()
    {
        // The size is unsigned, so the loop bounds add to the index instead of subtracting from n:
        // with fewer entries than a set needs, the loops simply do not run.
        const size_t n = m_entrees.size();
        // Four-planet step.
        for (size_t i = 0; i + 3 < n; ++i)
            for (size_t j = i + 1; j + 2 < n; ++j) {
                // Polled once for each pair (i, j), not in the inner loops, so a stop takes effect
                // after the sets of the current pair. Figures already found stay in the list.
                if (!Continuer()) return false;
                for (size_t k = j + 1; k + 1 < n; ++k) {
                    // A figure of four aspects joins four planets; three aspects that already
                    // touch five cannot become one.
                    if (std::popcount(Planetes(i) | Planetes(j) | Planetes(k)) > 4) continue;
                    for (size_t l = k + 1; l < n; ++l) EtapeQuatre({i, j, k, l});
                }
            }
        // Three-planet step.
        for (size_t i = 0; i + 2 < n; ++i)
            for (size_t j = i + 1; j + 1 < n; ++j) {
                if (!Continuer()) return false;
                for (size_t k = j + 1; k < n; ++k) EtapeTrois({i, j, k});
            }
        return true;
    }

    std::vector<Figure> figures;

private:
    struct Entree {
        int16_t a, b;
    };
    using Motif = std::array<int16_t, kPlanetes>;

    // Lets the stop window through now and then; false once the user asked to stop.
    bool Continuer()
    {
        if (++m_compteur % 32 == 0) FC::DoEventsSiLibre();
        return FC::TestInterruption();
    }

    // One bit per planet; the union of several masks has as many set bits as there are different
    // planets in the aspects.
    unsigned Planetes(size_t i) const { return (1u << m_entrees[i].a) | (1u << m_entrees[i].b); }

    // Counts how many of the chosen aspects touch each planet. The counts add up to 2N: a closed
    // triangle gives 2, 2, 2 and a closed ring of four gives 2, 2, 2, 2.
    template <size_t N> Motif Compter(const std::array<size_t, N>& indices) const
    {
        Motif m{};
        for (size_t i : indices) {
            ++m[static_cast<size_t>(m_entrees[i].a)];
            ++m[static_cast<size_t>(m_entrees[i].b)];
        }
        return m;
    }

    static QString Texte(const Motif& m)
    {
        // The digit is the number of aspects touching the planet and a blank means none. A
        // triangle of planets 0, 3 and 5 gives 2 at positions 0, 3 and 5 and blanks elsewhere;
        // covered patterns are compared in exactly this form.
        QString t(kPlanetes, u' ');
        for (int p = 0; p < kPlanetes; ++p)
            if (m[static_cast<size_t>(p)] > 0) t[p] = QChar(u'0' + std::min<int16_t>(m[static_cast<size_t>(p)], 9));
        return t;
    }

    void Ecrire(bool ajouter, const QString& nom, const std::array<int16_t, 8>& points)
    {
        // Points are compared in order, so callers must list them the same way each time, which
        // sorting by longitude ensures. Four planets that are all in aspect are reached through
        // three different rings; the second and third find the figure already there.
        const Figure f{nom, points};
        const auto it = std::find(figures.begin(), figures.end(), f);
        if (ajouter) {
            if (it == figures.end()) figures.push_back(f);
        } else if (it != figures.end()) {
            figures.erase(it);
        }
    }

    void AjouterCouvert(const QString& motif)
    {
        // Patterns past the hundredth are counted by the program but not kept.
        if (m_couverts.size() < kMaxCouverts) m_couverts.push_back(motif);
    }
    bool EstCouvert(const QString& motif) const
    {
        // The match is on the whole pattern, digits included: a triangle is recognised only if it
        // was stored with a 2 for each of its planets.
        return std::find(m_couverts.begin(), m_couverts.end(), motif) != m_couverts.end();
    }

    static std::array<int16_t, 8> Liste(std::initializer_list<int16_t> points)
    {
        // Takes at most eight points; the length is not checked.
        std::array<int16_t, 8> r;
        r.fill(-1);
        size_t i = 0;
        for (int16_t p : points) r[i++] = p;
        return r;
    }

    void EtapeQuatre(const std::array<size_t, 4>& indices)
    {
        const Motif m = Compter(indices);
        // c[v] is the number of planets touched by v of the four aspects. Counts 3, 2, 2, 1 are a
        // triangle with a fourth planet attached to one corner, and 2, 2, 2, 2 are a closed ring.
        // Other shapes are dropped, for instance a star of five planets with 4, 1, 1, 1, 1.
        std::array<int, 5> c{};
        for (int16_t v : m)
            if (v >= 1 && v <= 4) ++c[static_cast<size_t>(v)];
        const bool triangleQueue = c[1] == 1 && c[2] == 2 && c[3] == 1;
        const bool ferme = c[2] == 4;
        if (!triangleQueue && !ferme) return;

        std::array<int16_t, 8> P;
        P.fill(-1);
        int16_t n = 0;
        for (int16_t p = 0; p < kPlanetes; ++p)
            if (m[static_cast<size_t>(p)] > 0 && n < 4) P[static_cast<size_t>(n++)] = p;
        // After the sort, S holds the sides between neighbours on the circle, S[3] closing it from
        // the last planet to the first, while D1 and D2 are the diagonals. The start is whichever
        // planet has the lowest longitude, so each shape has to be tested in all the rotations it
        // can take.
        TrierFigure(4, P.data());
        const std::array<int16_t, 4> S{Code(P[0], P[1]), Code(P[1], P[2]), Code(P[2], P[3]), Code(P[3], P[0])};
        auto s = [&S](int k) { return S[static_cast<size_t>(k % 4)]; };
        const int16_t D1 = Code(P[0], P[2]), D2 = Code(P[1], P[3]);
        QString motif = Texte(m);

        if (triangleQueue) {
            // La flèche: a T-square whose apex is opposed by a fourth planet unaspected to the ends.
            if (D1 == 7 && D2 == 7)
                for (int k = 0; k < 4; ++k)
                    if (s(k) == 4 && s(k + 1) == 4 && s(k + 2) == 0 && s(k + 3) == 0) {
                        // With k = 0 the apex is P[1]: it squares P[0] and P[2], which oppose each
                        // other, and opposes P[3], which has no aspect to either end.
                        Ecrire(true, kFleche, P);
                        break;
                    }
            return;
        }

        // B: both diagonals oppositions.
        if (D1 == 7 && D2 == 7) {
            if (S == std::array<int16_t, 4>{3, 5, 3, 5} || S == std::array<int16_t, 4>{5, 3, 5, 3}) {
                bool lettre = false;
                // Looks for a fifth planet outside the ring that has code 3 or 5 to all four
                // corners. Each one found gives its own figure, and the plain rectangle is written
                // only when there is none.
                for (int16_t x = 0; x < kPlanetes; ++x) {
                    if (motif[x] != u' ') continue;
                    bool tous = true;
                    for (int k = 0; k < 4; ++k) {
                        const int16_t c2 = Code(x, P[static_cast<size_t>(k)]);
                        tous = tous && (c2 == 3 || c2 == 5);
                    }
                    if (tous) {
                        Ecrire(true, kLettreOuverte, Liste({P[0], P[1], P[2], P[3], x}));
                        lettre = true;
                    }
                }
                if (!lettre) Ecrire(true, kRectangle, P);
            } else {
                // Measured separations are used here because a narrow side may have no listed
                // aspect. Planets at 0, 45, 180 and 225 degrees have sides of 45, 135, 45 and 135
                // degrees, so two sides count and the figure is written.
                int cotes = 0;
                for (int k = 0; k < 4; ++k) {
                    const double d = Separation(P[static_cast<size_t>(k)], P[static_cast<size_t>((k + 1) % 4)]);
                    if (d >= 20 && d <= 60 && s(k) != 3) ++cotes;
                }
                if (cotes == 2) Ecrire(true, kSablier, P);
            }
            if (S == std::array<int16_t, 4>{4, 4, 4, 4}) {
                Ecrire(true, kCroix, P);
                // The four T-squares of the cross are not listed again.
                for (int k = 0; k < 4; ++k) {
                    // Each string leaves out one corner of the cross and puts a 2 on the other
                    // three, the text EtapeTrois will build for that triangle.
                    QString t(kPlanetes, u' ');
                    for (int d = 0; d < 3; ++d) t[P[static_cast<size_t>((k + d) % 4)]] = u'2';
                    if (!EstCouvert(t)) AjouterCouvert(t);
                }
            }
        }

        // C: Le marteau, and D: Le stellium.
        bool sauterStellium = false;
        if (S[0] == 7 || S[1] == 7 || S[3] == 7 || D1 == 7 || D2 == 7) {
            // All six pairs must be conjunctions or oppositions. The count includes the diagonals,
            // so the test does not depend on where the longitude order starts.
            int compte = 0;
            for (int16_t c2 : {D1, D2, S[0], S[1], S[2], S[3]})
                if (c2 == 1 || c2 == 7) ++compte;
            if (compte == 6) {
                int16_t nombre = 4;
                // FormaterFigure changes its list and its count, so it gets a copy and P stays
                // intact for the tests below.
                std::array<int16_t, 8> q = P, resultat{};
                const int16_t chaine = FormaterFigure(motif, nombre, q, resultat);
                Ecrire(true, kMarteau, resultat);
                // Three or more linked conjunctions already show the group inside the hammer, so
                // it is not listed again as a stellium.
                sauterStellium = chaine >= 3;
            }
        }
        if (!sauterStellium && S[0] == 1 && S[1] == 1 && S[2] == 1) {
            int16_t nombre = 4;
            std::array<int16_t, 8> q = P, resultat{};
            if (FormaterFigure(motif, nombre, q, resultat) >= 3) Ecrire(true, kStellium, resultat);
        }

        // E: Le boomerang (exactly one diagonal an opposition).
        if ((D1 == 7) != (D2 == 7)) {
            // The tail is the corner between the two sides of code 2, facing the apex where the
            // two sides of code 6 meet. In 6, 2, 2, 6 these are P[2] and P[0].
            int16_t queue = -1;
            if (D1 == 7) {
                if (S == std::array<int16_t, 4>{6, 2, 2, 6}) queue = P[2];
                else if (S == std::array<int16_t, 4>{2, 6, 6, 2}) queue = P[0];
            } else {
                if (S == std::array<int16_t, 4>{6, 6, 2, 2}) queue = P[3];
                else if (S == std::array<int16_t, 4>{2, 2, 6, 6}) queue = P[1];
            }
            if (queue >= 0) {
                // Blanking the tail leaves the 2s of the other three planets, the pattern of the
                // Yod inside the boomerang, so the three-aspect pass will not list it separately.
                QString yod = motif;
                yod[queue] = u' ';
                AjouterCouvert(yod);
                Ecrire(true, kBoomerang, P);
            }
        }

        // F: Le cerf-volant.
        int16_t tete = -1;
        if (D1 == 7 && D2 == 5) {
            if (S == std::array<int16_t, 4>{5, 3, 3, 5}) tete = P[2];
            else if (S == std::array<int16_t, 4>{3, 5, 5, 3}) tete = P[0];
        } else if (D1 == 5) {
            if (S == std::array<int16_t, 4>{5, 5, 3, 3}) tete = P[3];
            else if (S == std::array<int16_t, 4>{3, 3, 5, 5}) tete = P[1];
        }
        if (tete >= 0) {
            Ecrire(true, kCerfVolant, P);
            QString trigone = motif;
            trigone[tete] = u' ';
            AjouterCouvert(trigone);
            // The kite's grand trine is hidden as a triangle of its own but is still recorded
            // here, so that it can form a seal with another one.
            if (m_grandsTrigones.size() < kMaxGrandsTrigones) m_grandsTrigones.push_back(trigone);
        }

        // G: both diagonals trines.
        if (D1 == 5 && D2 == 5) {
            for (int k = 0; k < 4; ++k)
                if (s(k) == 3 && s(k + 1) == 3 && s(k + 2) == 3 && s(k + 3) == 7) {
                    Ecrire(true, kBaquet, P);
                    break;
                }
            // Two facing sides are squares. Planets at 0, 90, 120 and 210 degrees have sides of
            // 90, 30, 90 and 150 degrees and two diagonals of 120.
            if ((S[0] == 4 && S[2] == 4) || (S[1] == 4 && S[3] == 4)) Ecrire(true, kPapillon, P);
        }

        // H: Le trapèze.
        for (int k = 0; k < 4; ++k)
            if (s(k) == 5 && s(k + 1) == 4 && s(k + 2) == 3 && s(k + 3) == 4) {
                Ecrire(true, kTrapeze, P);
                break;
            }
    }

    void EtapeTrois(const std::array<size_t, 3>& indices)
    {
        const Motif m = Compter(indices);
        // Three aspects touch six ends in all, so three planets with a count of 2 means a closed
        // triangle and no other planet.
        if (std::count(m.begin(), m.end(), int16_t(2)) != 3) return;
        const QString motif = Texte(m);
        if (EstCouvert(motif)) return;

        std::array<int16_t, 8> P;
        P.fill(-1);
        int16_t n = 0;
        for (int16_t p = 0; p < kPlanetes; ++p)
            if (m[static_cast<size_t>(p)] == 2) P[static_cast<size_t>(n++)] = p;
        TrierFigure(3, P.data());
        const std::array<int16_t, 3> S{Code(P[0], P[1]), Code(P[1], P[2]), Code(P[2], P[0])};

        if (S[0] == 5 && S[1] == 5 && S[2] == 5) {
            bool sceau = false;
            // Compares this grand trine with each one recorded so far, including those taken from
            // kites. A seal needs two trines with no planet in common.
            for (const QString& gt : m_grandsTrigones) {
                std::array<int16_t, 8> Q;
                Q.fill(-1);
                int16_t q = 0;
                bool disjoint = true;
                for (int16_t p = 0; p < kPlanetes && q < 3; ++p)
                    if (gt[p] == u'2') {
                        disjoint = disjoint && p != P[0] && p != P[1] && p != P[2];
                        Q[static_cast<size_t>(q++)] = p;
                    }
                if (!disjoint || q < 3) continue;
                TrierFigure(3, Q.data());
                bool paires = true;
                // Both trines are sorted by longitude and paired by rank. Planets at 10, 130 and
                // 250 degrees against 70, 190 and 310 give 60 degrees three times and make a seal;
                // two trines lying almost on top of each other give separations under 20 and do
                // not.
                for (size_t k = 0; k < 3; ++k) {
                    const double d = Separation(Q[k], P[k]);
                    paires = paires && d >= 20 && d <= 100;
                }
                if (!paires) continue;
                // Q is in the same longitude order as when its triangle was written, so the entry
                // is found and removed. For a trine taken from a kite no such entry was written,
                // and the call does nothing.
                Ecrire(false, kTriangleMajeur, Liste({Q[0], Q[1], Q[2]}));
                Ecrire(true, kSceau, Liste({P[0], P[1], P[2], Q[0], Q[1], Q[2]}));
                sceau = true;
            }
            if (!sceau) Ecrire(true, kTriangleMajeur, P);
            AjouterCouvert(motif);
            if (m_grandsTrigones.size() < kMaxGrandsTrigones) m_grandsTrigones.push_back(motif);
        }
        // Counting codes makes the test independent of which planet comes first in longitude.
        const auto compte = [&S](int16_t c) { return std::count(S.begin(), S.end(), c); };
        if (compte(7) == 1 && compte(4) == 2) Ecrire(true, kTCarre, P);
        if (compte(3) == 1 && compte(6) == 2) Ecrire(true, kYod, P);
    }

    // Symmetrical table of aspect codes, 0 where a pair has no aspect.
    std::array<std::array<int16_t, kPlanetes>, kPlanetes> m_codes{};
    std::vector<Entree> m_entrees;
    // Triangle patterns that the three-aspect pass must not list.
    std::vector<QString> m_couverts;
    std::vector<QString> m_grandsTrigones;
    unsigned m_compteur = 0;
};

}  // namespace

QString LigneFigure(const Figure& figure)
{
    QString t = figure.nom;
    // A Yod of points 0, 4 and 7 gives "Yod|  0|  4|  7| -1| -1| -1| -1| -1".
    for (int16_t p : figure.points) t += QStringLiteral("|") + QString::number(p).rightJustified(3, u' ', true);
    return t;
}

bool LireLigneFigure(const QString& ligne, Figure& figure)
{
    const QStringList champs = ligne.split(u'|');
    if (champs.size() != 9) return false;
    // Filled apart and copied out at the end, so the caller's figure is unchanged when any field
    // is rejected.
    Figure f;
    f.nom = champs[0];
    for (size_t i = 0; i < 8; ++i) {
        bool ok = false;
        const int v = champs[static_cast<qsizetype>(i + 1)].trimmed().toInt(&ok);
        if (!ok || v < -1 || v >= kNombrePoints) return false;
        f.points[i] = static_cast<int16_t>(v);
    }
    figure = f;
    return true;
}

int16_t GetAspectListe(int16_t a, int16_t b)
{
    for (int16_t i = 0; i < NbAspects && i < kMaxAspects; ++i) {
        const AspectTrouve& e = ListeAspects[static_cast<size_t>(i)];
        if ((e.Point1 == a && e.Point2 == b) || (e.Point1 == b && e.Point2 == a)) return e.Code;
    }
    return 0;
}

int16_t GetElementSigne(int16_t n) {
    // The floored remainder matters below 1: for n = 0 the remainder of -1 is 3 and the result 4,
    // while n = 5 gives 1.
    return static_cast<int16_t>(FC::ModuloEntier(static_cast<int16_t>(n - 1), 4) + 1);
}

void TrierFigure(int16_t nombre, int16_t* points)
{
    // Compares plain longitudes without wrapping: a planet at 350 degrees sorts after one at 10,
    // even though they are 20 degrees apart. The first nombre entries must all be real points.
    for (int16_t i = 0; i + 1 < nombre; ++i)
        for (int16_t j = static_cast<int16_t>(i + 1); j < nombre; ++j)
            if (Longitude(points[i]) > Longitude(points[j])) std::swap(points[i], points[j]);
}

void TrierIndex(int16_t slot, int16_t n)
{
    // The table is shared and rebuilt on each call. It gets n + 1 entries, or a single 0 when n is
    // negative.
    IndexTri.assign(static_cast<size_t>(std::max<int16_t>(n, 0) + 1), 0);
    for (int16_t i = 0; i <= n; ++i) IndexTri[static_cast<size_t>(i)] = i;
    const auto& L = LongitudePoint[static_cast<size_t>(slot & 3)];
    for (size_t i = 0; i + 1 < IndexTri.size(); ++i)
        for (size_t j = i + 1; j < IndexTri.size(); ++j)
            if (L[static_cast<size_t>(IndexTri[i])] > L[static_cast<size_t>(IndexTri[j])])
                std::swap(IndexTri[i], IndexTri[j]);
}

int16_t FormaterFigure(QString& motif, int16_t& nombre, std::array<int16_t, 8>& q, std::array<int16_t, 8>& resultat)
{
    for (int16_t i = nombre; i < 8; ++i) q[static_cast<size_t>(i)] = -1;
    if (motif.size() < kPlanetes) motif = motif.leftJustified(kPlanetes, u' ');
    // The limit grows as planets are added, so the neighbours of an added planet are examined too
    // and the conjunction spreads from planet to planet, up to eight points.
    for (int16_t i = 0; i < nombre && i < 8; ++i)
        for (int16_t x = 0; x < kPlanetes; ++x) {
            if (motif[x] != u' ' || GetAspectListe(x, q[static_cast<size_t>(i)]) != 1) continue;
            if (std::find(q.begin(), q.begin() + nombre, x) != q.begin() + nombre || nombre >= 8) continue;
            q[static_cast<size_t>(nombre++)] = x;
            motif[x] = u'X';
        }
    resultat = q;
    TrierFigure(nombre, resultat.data());
    int16_t chaine = 0;
    for (int16_t i = 0; i < nombre; ++i) {
        const int16_t voisin = resultat[static_cast<size_t>(i + 1 < nombre ? i + 1 : 0)];
        // A break resets a run shorter than 3, while a longer run is kept and later links add to
        // it. Links yes, yes, no, yes return 1; yes, yes, yes, no return 3.
        if (GetAspectListe(resultat[static_cast<size_t>(i)], voisin) == 1) ++chaine;
        else if (chaine < 3) chaine = 0;
    }
    for (size_t i = 4; i < 8; ++i) q[i] = -1;
    return chaine;
}

double CalculerBarycentrePlanetes(int16_t point, int16_t slot)
{
    if (slot < 0 || slot >= kNombreSlots || point < 0 || point >= kNombrePoints) return kSansValeur;
    double sommeSin = 0, sommeCos = 0;
    int n = 0;
    for (int16_t p = 0; p < kNombrePoints; ++p) {
        bool planete = p < kPlanetes;
        if (!planete) {
            const PointSupplementaire* e = ASTHEME::PointSupplementaireDe(p);
            planete =
                e && ((e->Type == -17 && e->Code >= 71 && e->Code <= 78) || (e->Type == -12 && p >= 39 && p <= 46));
        }
        if (!planete || !FC::PointSelectionne(false, slot, p, 0)) continue;
        // Directions are averaged as unit vectors, since averaging angles fails across 0: for 350
        // and 10 degrees the sines cancel and the mean is 0, not 180.
        sommeSin += std::sin(LongitudePoint[static_cast<size_t>(slot)][static_cast<size_t>(p)]);
        sommeCos += std::cos(LongitudePoint[static_cast<size_t>(slot)][static_cast<size_t>(p)]);
        ++n;
    }
    double direction = kSansValeur, force = 0;
    if (n > 0) {
        const double ms = sommeSin / n, mc = sommeCos / n;
        force = std::sqrt(ms * ms + mc * mc);
        // Planets that balance out exactly leave no direction: the result stays kSansValeur with
        // strength 0, and the division by zero is avoided.
        if (force > 0) {
            direction = FC::ArcSinus(std::clamp(ms / force, -1.0, 1.0));
            // A sine alone cannot tell 10 degrees from 170; a negative mean cosine selects the
            // second.
            if (mc < 0) direction = FC::Pi - direction;
        }
    }
    LongitudeTropicalePoint[static_cast<size_t>(slot)][static_cast<size_t>(point)] = direction;
    DistancePoint[static_cast<size_t>(slot)][static_cast<size_t>(point)] = static_cast<float>(force);
    return direction;
}

ResultatFigures TrouverFigures()
{
    Recherche r;
    ResultatFigures resultat;
    // Must run before the figures are moved out of the search object on the next line.
    resultat.interrompue = !r.Executer();
    resultat.figures = std::move(r.figures);
    return resultat;
}

QString GetFichierComposes()
{
    // Without a table window service the number is 0, giving Composes00.Tmp; window 3 gives
    // Composes03.Tmp.
    const int16_t fenetre = FC::services.FenetreTableauCourante ? FC::services.FenetreTableauCourante() : int16_t(0);
    return DossierLocal + QStringLiteral("Composes") + QStringLiteral("%1").arg(fenetre, 2, 10, QLatin1Char('0')) +
           QStringLiteral(".Tmp");
}

void ChercherFiguresAspects()
{
    ModeAffichage = 1;
    // The figures' column, then eight blank ones; the list is not sorted.
    std::vector<int16_t> colonnes(9, 0);
    colonnes[0] = 59;
    GestionGrille::DefinirColonnes(colonnes);
    // Rows and file lines are matched by position, so sorting the table would pair a row with the
    // wrong figure.
    TriTableau = -2;
    const QString titre = Ressources::TextePartie(5499, 1);
    GestionGrille::OuvrirTableau(titre);
    GestionGrille::AjouterCelluleTexte(titre, true);

    const ResultatFigures r = TrouverFigures();
    QByteArray contenu;
    for (const Figure& f : r.figures) {
        GestionGrille::AjouterCelluleTexte(f.nom);
        // Empty entries give no cell, so a figure of three points has three abbreviations after
        // its name.
        for (int16_t p : f.points)
            if (p >= 0 && static_cast<size_t>(p) + 13 < AbrevsPoints.size())
                GestionGrille::AjouterCelluleTexte(AbrevsPoints[static_cast<size_t>(p) + 13]);
        GestionGrille::FinLigneTableau();
        // Added in the same pass as the row, which keeps both in the same order.
        contenu += Cp1252::Encoder(LigneFigure(f)) + "\r\n";
    }
    // The figure file of the table window: line k is row k of the table.
    const QString chemin = GetFichierComposes();
    if (r.figures.empty()) {
        // Removed so that the figures of an earlier search are not read for this empty table.
        QFile::remove(chemin);
    } else {
        // The list it replaces is kept as ".Bak".
        QDir().mkpath(QFileInfo(chemin).absolutePath());
        FichierUtilisateur::EcrireAvecCopie(chemin, contenu);
    }
    GestionGrille::TerminerTableau();
}

}  // namespace Blason
