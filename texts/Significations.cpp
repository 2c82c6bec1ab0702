/*
 * Judges a fixed list of personality and life themes for one chart and returns the text of those
 * that hold. CarteCourante copies the current slot out of the program's global tables into a
 * Carte, and Evaluer then works from that copy alone. Mesures derives strengths, ratios and aspect
 * counts from it once, and Evaluation turns the conditions tested on them into scored text. The
 * calls to Commencer and Condition must keep the order of the library texts, because titles and
 * labels are found by counting calls. CarteCourante borrows SlotsAspects while it computes and
 * puts it back before returning.
 */
#include "texts/Significations.h"

#include "astro/Aspects.h"
#include "astro/SphereLocale.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/Forces.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "options/Options.h"
#include "techniques/Forces.h"
#include "techniques/ReglesTraditionnelles.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>

namespace Significat {

namespace {

// The values are point numbers and serve directly as array indexes. Only 0 to 9 fit the
// ten-element arrays of Mesures, so Asc may go to the sign, house and aspect tests but not to R,
// A, G or B.
enum : int16_t { Soleil = 0, Lune, Mercure, Venus, Mars, Jupiter, Saturne, Uranus, Neptune, Pluton, Asc = 20 };
// Signs count from 0, unlike the house numbers given to EnMaison, which count from 1.
enum : int16_t { Belier = 0, Taureau, Gemeaux, Cancer, Lion, Vierge, Balance, Scorpion, Sagittaire, Capricorne,
                 Verseau, Poissons };
// The marker for "no value": compared with a strength in Mesures, and with a longitude in
// CarteCourante to tell whether a planet is placed.
constexpr double kSansForceSig = 360000.0;
// A chart whose planets all have no strength (T = 0) meets none of the conditions on shares of T
// or on ratios to the strongest planet.

// The measures of an evaluation.
struct Mesures {
    // A reference, so the chart must outlive the measures.
    const Carte& c;
    // F holds the strengths with "none" as 0, R the same on a scale where the strongest planet has
    // 10. T is the sum of F and M its maximum.
    std::array<double, 10> F{}, R{};
    double T = 0, M = 0;
    // Shares of T by sign (S) and by house (H), both indexed from 0: H[8] is house IX.
    std::array<double, 12> S{}, H{};
    // A marks planets close to an axis; G and B count each planet's harmonious and other major
    // aspects.
    std::array<bool, 10> A{};
    std::array<int, 10> G{}, B{};

    explicit Mesures(const Carte& carte) : c(carte)
    {
        for (size_t p = 0; p < 10; ++p) {
            if (!c.positionne[p]) continue;
            F[p] = c.force[p] == kSansForceSig ? 0.0 : c.force[p];
            T += F[p];
            M = std::max(M, F[p]);
            // The clamp keeps an index outside 0..11 within the array, counting such a planet in
            // the first or last sign; the next line does the same for houses.
            S[size_t(std::clamp<int>(c.signeLongitude[p], 0, 11))] += F[p];
            H[size_t(std::clamp<int>(c.maisonLongitude[p], 0, 11))] += F[p];
            // Folds the mundane position into 0..90, so that nearness to a multiple of 90 shows at
            // either end. The inner fmod may be negative, hence the added 90: -100 gives -10, then
            // 80, which is within 15 degrees of an axis.
            const double m = std::fmod(std::fmod(c.mondaine[p], 90.0) + 90.0, 90.0);
            A[p] = m <= 15 || m >= 75;
        }
        // Needs its own pass, since M is final only after the first. With M = 20 a strength of 12
        // gives 6, the level from which Evaluer treats a planet as dominant.
        for (size_t p = 0; p < 10; ++p)
            R[p] = (c.force[p] != kSansForceSig && M > 0) ? c.force[p] / M * 10 : 0.0;
        // An aspect counts once for each of its two planets. Aspects to points outside 0..9, such
        // as the Ascendant, are left out, and so are minor ones, even code 2, which
        // EstAspectHarmonieux accepts.
        for (const AspectCarte& a : c.aspects) {
            if (a.a < 0 || a.a > 9 || a.b < 0 || a.b > 9 || !Majeur(a.code)) continue;
            auto& compte = EstAspectHarmonieux(a.a, a.b, a.code) ? G : B;
            ++compte[size_t(a.a)];
            ++compte[size_t(a.b)];
        }
    }
    static bool Majeur(int16_t code) { return code == 1 || code == 3 || code == 4 || code == 5 || code == 7; }
    // The code of the aspect between a and b, 0 when none.
    int16_t Code(int16_t a, int16_t b) const
    {
        // The first entry for the pair decides, in either order of its points. Aspect below looks
        // through all entries instead.
        for (const AspectCarte& x : c.aspects)
            if ((x.a == a && x.b == b) || (x.a == b && x.b == a)) return x.code;
        return 0;
    }
    // An aspect of selection k (an aspect code, or -4 for the conjunction, square and opposition).
    bool Aspect(int16_t k, int16_t a, int16_t b) const
    {
        for (const AspectCarte& x : c.aspects) {
            if (!((x.a == a && x.b == b) || (x.a == b && x.b == a))) continue;
            if (k == -4 ? (x.code == 1 || x.code == 4 || x.code == 7) : x.code == k) return true;
        }
        return false;
    }
    bool AspectMajeur(int16_t a, int16_t b) const { return Majeur(Code(a, b)); }
    // Unlike the count in G, this also accepts code 2, as no test for a major aspect comes first.
    bool Harmonieux(int16_t a, int16_t b) const
    {
        const int16_t k = Code(a, b);
        return k != 0 && EstAspectHarmonieux(a, b, k);
    }
    bool EnMaison(int16_t p, int numero) const { return c.maison[size_t(p)] == numero - 1; }
    bool EnSigne(int16_t p, int16_t s) const { return c.signe[size_t(p)] == s; }
    // Goes by the house occupied, whereas A goes by distance to an axis: a planet just on the
    // cadent side of an axis can be in A without being in an angular house.
    bool Angulaire(int16_t p) const { return EnMaison(p, 1) || EnMaison(p, 4) || EnMaison(p, 7) || EnMaison(p, 10); }
    bool Air(int16_t p) const { return EnSigne(p, Gemeaux) || EnSigne(p, Balance) || EnSigne(p, Verseau); }
    bool Terre(int16_t p) const { return EnSigne(p, Taureau) || EnSigne(p, Vierge) || EnSigne(p, Capricorne); }
    bool Fixe(int16_t p) const
    {
        return EnSigne(p, Taureau) || EnSigne(p, Lion) || EnSigne(p, Scorpion) || EnSigne(p, Verseau);
    }
    // The sum of the strengths of a house's occupants and of its cusp's rulers, as stored.
    double ForceMaison(int h) const
    {
        // A planet that both occupies the house and rules its cusp is added twice. A ruler outside
        // 0..9 is skipped.
        double f = 0;
        for (size_t p = 0; p < 10; ++p)
            if (c.maison[p] == h) f += c.force[p];
        for (int16_t m : {c.maitreCuspide[size_t(h)], c.maitreSecondCuspide[size_t(h)]})
            if (m >= 0 && m <= 9) f += c.force[size_t(m)];
        return f;
    }
    // The house's strength in units of the strongest planet. With M = 20, an occupant of 8 and a
    // ruler of 6 give 14 / 20 = 0.7, which passes the 0.6 asked by Evaluer; the result can exceed
    // 1.
    double RapportMaison(int numero) const { return M > 0 ? ForceMaison(numero - 1) / M : 0.0; }
    bool Relie(int numero) const
    {
        // Only the first ruler of the cusp is looked at here, while ForceMaison takes both.
        const int16_t m = c.maitreCuspide[size_t(numero - 1)];
        for (int16_t p : {Lune, Mercure, Mars, Neptune})
            if (EnMaison(p, numero) || m == p) return true;
        return false;
    }
};

// The texts of the catalogue: signification k is text 8720 + k of the language library, its title
// then its conditions' labels in their order, "|" between them; the French is the catalogue's
// own when no library holds the text.
constexpr int32_t kTexteSignifications = 8720;

// Builds the result one signification at a time: Commencer opens it, Condition adds to its score,
// and the next Commencer or Resultat closes it. The text gathers in m_texte and reaches m_resultat
// only if the score is high enough.
class Evaluation {
public:
    explicit Evaluation(bool detail) : m_detail(detail) {}
    void Commencer(const QString& titre)
    {
        // Closes the previous signification while its score and text are still there; on the first
        // call m_n is 0 and nothing happens.
        Terminer();
        m_n = m_s = 0;
        // The number of earlier calls picks the text, so the first signification reads 8720, the
        // second 8721. Adding or moving one in Evaluer shifts the texts of those after it.
        m_libelles = Ressources::Texte(kTexteSignifications + m_numero).split(u'|');
        // A text without "|" has no condition labels; clearing the list makes the title and the
        // labels all fall back to the French passed in.
        if (m_libelles.size() < 2) m_libelles.clear();
        ++m_numero;
        m_partie = 0;
        m_texte = QStringLiteral("* ") + m_libelles.value(0, titre);
        if (m_detail) m_texte += QStringLiteral(" *\r\n");
    }
    // A condition left out of this chart's evaluation keeps the place of its label.
    void Passer() { ++m_partie; }
    // The values are alternatives: one true value earns the whole weight, and more add no points
    // but show as plus signs after the label. Three true values give "label +++". A negative
    // weight lowers both the score and the total.
    void Condition(int poids, const QString& libelle, std::initializer_list<bool> valeurs)
    {
        m_n += poids;
        const int k = int(std::count(valeurs.begin(), valeurs.end(), true));
        // Part 0 is the title, so the index is raised before reading and the first condition gets
        // part 1. It advances even without detail, keeping labels and conditions in step.
        QString l = m_libelles.value(++m_partie, libelle);
        QString reponse;
        if (k >= 1) {
            m_s += poids;
            reponse = Ressources::Texte(1538);
            if (k >= 2) l += u' ' + QString(k, u'+');
        } else {
            reponse = Ressources::Texte(1967);
        }
        if (m_detail) m_texte += l + SeparateurDeuxPoints + u' ' + reponse + QStringLiteral("\r\n");
    }
    void Terminer()
    {
        // Nothing is open, or it has been closed already: m_n returns to 0 below, so closing twice
        // adds the text once.
        if (m_n <= 0) return;
        // The score required grows with the total weight. Courage has five conditions of weight 1,
        // so it needs 2 points; Mysticisme has three and needs 1.
        const int seuil = m_n <= 3 ? 1 : m_n <= 8 ? 2 : 3;
        if (m_s >= seuil) {
            m_resultat += m_texte;
            // The score is left out for a lone condition that is met, where "1/1" would tell
            // nothing.
            if (!(m_s == 1 && m_n == 1))
                m_resultat += MiseEnForme::EntreParentheses(QStringLiteral("%1/%2").arg(m_s).arg(m_n));
            m_resultat += QStringLiteral("\r\n");
            if (m_detail) m_resultat += QStringLiteral("\r\n");
        }
        m_n = 0;
    }
    QString Resultat()
    {
        // The last signification has no following Commencer to close it.
        Terminer();
        Terminer();
        return m_resultat;
    }

private:
    bool m_detail;
    int m_n = 0, m_s = 0;
    int m_numero = 0, m_partie = 0;
    QStringList m_libelles;
    QString m_texte, m_resultat;
};

}  // namespace

// Whether an aspect counts as favourable. Codes 2, 3 and 5 do for any pair, a conjunction (1)
// depends on the two points, and other codes do not.
bool EstAspectHarmonieux(int16_t a, int16_t b, int16_t code)
{
    if (code == 2 || code == 3 || code == 5) return true;
    if (code != 1) return false;
    // Sorting the pair makes the answer independent of the order of the points, and each test
    // below need only name the lower one.
    const int16_t bas = std::min(a, b), haut = std::max(a, b);
    const auto parmi = [](int16_t x, std::initializer_list<int16_t> l) {
        return std::find(l.begin(), l.end(), x) != l.end();
    };
    if (bas == Soleil && parmi(haut, {Lune, Mars, Saturne, Uranus, Pluton, 14})) return false;
    if ((bas == Lune || bas == Mercure) && parmi(haut, {Mars, Saturne, Uranus, Neptune, Pluton, 14})) return false;
    // Tests the lower point alone, so Mars with Jupiter (4 and 5) is refused, while Jupiter with
    // Saturne (5 and 6) passes every test and is harmonious.
    if (parmi(bas, {Mars, Saturne, Uranus, Pluton, 14})) return false;
    if (bas == Neptune && haut != 19) return false;
    if (bas == 12 && haut == 14) return false;
    return true;
}

// Each Commencer opens a signification and the Condition calls up to the next one belong to it. In
// a condition, values separated by commas are alternatives, while those joined by && must hold
// together.
QString Evaluer(const Carte& c, bool detail)
{
    const Mesures m(c);
    Evaluation e(detail);
    const auto& R = m.R;
    const double T = m.T;

    // The first five significations have a single condition each, so they appear exactly when the
    // Moon and Mercury form that aspect.
    e.Commencer(QStringLiteral("Ing\u00e9nieux"));
    e.Condition(1, QStringLiteral("Mercure et Lune conjoints"), {m.Aspect(1, Mercure, Lune)});
    e.Commencer(QStringLiteral("De l'esprit ++"));
    e.Condition(1, QStringLiteral("Mercure et Lune sextile"), {m.Aspect(3, Mercure, Lune)});
    e.Commencer(QStringLiteral("De l'esprit +"));
    e.Condition(1, QStringLiteral("Mercure et Lune trigone"), {m.Aspect(5, Mercure, Lune)});
    e.Commencer(QStringLiteral("De l'esprit"));
    e.Condition(1, QStringLiteral("Mercure et Lune carr\u00e9"), {m.Aspect(4, Mercure, Lune)});
    e.Commencer(QStringLiteral("Esprint indisciplin\u00e9 et turbulent"));
    e.Condition(1, QStringLiteral("Mercure et Lune opposition"), {m.Aspect(7, Mercure, Lune)});

    e.Commencer(QStringLiteral("Courage"));
    e.Condition(1, QStringLiteral("Mars puissant, surtout en aspect avec Jupiter, Mercure, la Lune et Uranus"),
                {R[Mars] >= 6});
    e.Condition(1, QStringLiteral("Mars dans le voisinage des Axes"), {m.A[Mars]});
    // The test on T is needed with >=: in a chart without strengths, 0 >= 0 would hold.
    e.Condition(1, QStringLiteral("Signes martiens importants"), {T > 0 && m.S[Belier] + m.S[Scorpion] >= 0.3 * T});
    e.Condition(1, QStringLiteral("Pas de graves dissonances entre Saturne et les luminaires"),
                {!m.Aspect(-4, Saturne, Lune) && !m.Aspect(-4, Saturne, Soleil)});
    e.Condition(1, QStringLiteral("Mars en conjonction avec Jupiter"), {m.Code(Mars, Jupiter) == 1});

    e.Commencer(QStringLiteral("Intuition"));
    e.Condition(1, QStringLiteral("Puissants aspects entre Neptune, Uranus et les Luminaires (surtout avec la Lune)"),
                {m.AspectMajeur(Neptune, Soleil), m.AspectMajeur(Neptune, Lune), m.AspectMajeur(Uranus, Soleil),
                 m.AspectMajeur(Uranus, Lune)});
    e.Condition(1, QStringLiteral("Bons aspects entre Mercure, Lune et Neptune"),
                {m.Harmonieux(Mercure, Lune), m.Harmonieux(Mercure, Neptune), m.Harmonieux(Lune, Neptune)});
    e.Condition(1, QStringLiteral("Lune et Neptune en maisons angulaires ou en III ou IX"),
                {m.Angulaire(Lune), m.EnMaison(Lune, 3), m.EnMaison(Lune, 9), m.Angulaire(Neptune),
                 m.EnMaison(Neptune, 3), m.EnMaison(Neptune, 9)});
    e.Condition(1, QStringLiteral("Lune et Soleil dans le Verseau"),
                {m.EnSigne(Lune, Verseau), m.EnSigne(Soleil, Verseau)});
    e.Condition(1, QStringLiteral("Asc dans le Cancer, les G\u00e9meaux ou dans un d\u00e9can Mercurien"),
                {m.EnSigne(Asc, Cancer), m.EnSigne(Asc, Gemeaux), c.maitreDecanAscendant == Mercure});

    e.Commencer(QStringLiteral("Mysticisme"));
    // House IX counts only when Neptune is dominant, and its strength is rounded before the
    // comparison. With T = 48 the share asked is 9.6: a strength of 9.5 becomes 10 and passes.
    const double d = R[Neptune] >= 6 ? std::round(m.H[8]) : 0.0;
    e.Condition(1, QStringLiteral("Forte influence de Neptune et de la IX"), {T > 0 && d >= 0.2 * T});
    // A point in both house IX and Sagittarius counts twice, so two such planets give 4 and are
    // enough.
    e.Condition(1, QStringLiteral("Nombreuses plan\u00e8tes en IX ou dans le Sagittaire"),
                {c.nbPointsMaison[8] + c.nbPointsSigne[Sagittaire] >= 3});
    e.Condition(1, QStringLiteral("Soleil en IX"), {m.EnMaison(Soleil, 9)});

    e.Commencer(QStringLiteral("Savant, aptitudes pour les sciences"));
    // Four pairs, each needing both planets at 6 or more. If Saturne, Mercure and Uranus all reach
    // it, three pairs hold and the label gets "+++", still for one point.
    e.Condition(1, QStringLiteral("Dominante Saturne-Mercure, Saturne-Uranus, Saturne-Soleil, Mercure-Uranus"),
                {R[Saturne] >= 6 && R[Mercure] >= 6, R[Saturne] >= 6 && R[Uranus] >= 6,
                 R[Saturne] >= 6 && R[Soleil] >= 6, R[Mercure] >= 6 && R[Uranus] >= 6});
    e.Condition(1,
                QStringLiteral("Asc dans les signes d'Air, notamment dans le Verseau, ou encore dans le Scorpion"),
                {m.Air(Asc), m.EnSigne(Asc, Scorpion)});
    e.Condition(1, QStringLiteral("Luminaires en signes d'Air"), {m.Air(Soleil), m.Air(Lune)});
    e.Condition(1, QStringLiteral("Saturne en IX ou XII ou dans le voisinage d'un angle"),
                {m.EnMaison(Saturne, 9), m.EnMaison(Saturne, 12), m.A[Saturne]});
    e.Condition(1, QStringLiteral("Mars en IX ou XII ou dans le voisinage d'un angle"),
                {m.EnMaison(Mars, 9), m.EnMaison(Mars, 12), m.A[Mars]});
    e.Condition(1, QStringLiteral("Saturne ou Mars en III"), {m.EnMaison(Saturne, 3), m.EnMaison(Mars, 3)});
    e.Condition(1, QStringLiteral("Mercure ou Lune en I ou en III"),
                {m.EnMaison(Mercure, 1), m.EnMaison(Mercure, 3), m.EnMaison(Lune, 1), m.EnMaison(Lune, 3)});
    e.Condition(1, QStringLiteral("Uranus angulaire avec de bons aspects"), {m.G[Uranus] >= 2 && m.A[Uranus]});

    e.Commencer(QStringLiteral("Tendance au scepticisme"));
    // The strict comparison needs no test on T: with no strengths, 0 > 0 is false.
    e.Condition(1, QStringLiteral("Pr\u00e9dominance des signes de terre, surtout le CAP et la VIE"),
                {m.S[Taureau] + m.S[Vierge] + m.S[Capricorne] > 0.35 * T});
    e.Condition(1, QStringLiteral("Mars ou Saturne en Maison III en signe de Terre"),
                {m.EnMaison(Mars, 3) && m.Terre(Mars), m.EnMaison(Saturne, 3) && m.Terre(Saturne)});
    // House IX must hold less than half of an average house's share: with T = 120 the average is
    // 10 and the limit 5.
    e.Condition(1, QStringLiteral("Maison 9 en 9me signe sans grand relief"),
                {c.signeCuspide[8] == Sagittaire && m.H[8] < T / 12 * 0.5});
    e.Condition(1, QStringLiteral("MA de Mars avec Mercure ou Saturne ou l'Asc ou le Maitre de III"),
                {m.Aspect(-4, Mars, Mercure), m.Aspect(-4, Mars, Saturne), m.Aspect(-4, Mars, Asc),
                 m.Aspect(-4, Mars, c.maitreCuspide[2])});
    // Under the other method the condition is not scored, so the total is 5 instead of 6; the
    // required score stays 2. Passer keeps the label of the condition after it in place.
    if (!c.methodeAlmuten)
        e.Condition(1, QStringLiteral("Uranus, Neptune, Pluton en dehors des influences dominantes"),
                    {R[Uranus] <= 5 && R[Neptune] <= 5 && R[Pluton] <= 5});
    else
        e.Passer();
    // Both luminaries must be in hard aspect to Mars, as this is one value and not two
    // alternatives.
    e.Condition(1, QStringLiteral("MA entre Mars et les luminaires"),
                {m.Aspect(-4, Mars, Lune) && m.Aspect(-4, Mars, Soleil)});

    e.Commencer(QStringLiteral("Tendance \u00e0 la violence"));
    e.Condition(1,
                QStringLiteral("Dominante martienne dissonante. Surtout de mauvais aspects entre Mars, Uranus, "
                               "Soleil et Ascendant."),
                {R[Mars] >= 6 &&
                 (m.Aspect(-4, Mars, Asc) || m.Aspect(-4, Mars, Uranus) || m.Aspect(-4, Mars, Soleil))});
    e.Condition(1, QStringLiteral("Pr\u00e9dominance des signes de Feu, \u00e9galement Taureau important"),
                {T > 0 && m.S[Belier] + m.S[Lion] + m.S[Sagittaire] >= 0.4 * T, T > 0 && m.S[Taureau] >= 0.22 * T});

    e.Commencer(QStringLiteral("Volont\u00e9"));
    e.Condition(1,
                QStringLiteral("Soleil et Mars dans des signes fixes et si l'Ascendant est dans un signe fixe ou "
                               "dans le B\u00e9lier"),
                {m.Fixe(Soleil) && m.Fixe(Mars) && (m.Fixe(Asc) || m.EnSigne(Asc, Belier))});

    e.Commencer(QStringLiteral("Significateur Voyage un ou 2 jours"));
    e.Condition(1, QStringLiteral("Maison III, ses occupants et ma\u00eetres"), {m.RapportMaison(3) >= 0.6});
    e.Condition(1, QStringLiteral("Mercure, Lune, Mars, Neptune en Maison III ou reli\u00e9s \u00e0 la III"),
                {m.Relie(3)});

    e.Commencer(QStringLiteral("Grands voyages"));
    e.Condition(1, QStringLiteral("Maison IX, ses occupants et ma\u00eetres"), {m.RapportMaison(9) >= 0.6});
    e.Condition(1, QStringLiteral("Mercure, Lune, Mars, Neptune en Maison IX ou reli\u00e9s \u00e0 la IX"),
                {m.Relie(9)});

    e.Commencer(QStringLiteral("Finances"));
    e.Condition(1, QStringLiteral("Dominante du th\u00e8me"), {R[Soleil] >= 6 || R[Jupiter] >= 6});
    e.Condition(1, QStringLiteral("Signe occupant la pointe de II"), {c.signeCuspide[1] != 0});
    e.Condition(1, QStringLiteral("La Maison II, ses occupants et ma\u00eetres"), {m.RapportMaison(2) >= 0.6});
    // Four harmonious major aspects suffice alone, or two if Jupiter is also close to an axis.
    e.Condition(1, QStringLiteral("Jupiter par analogie"), {m.G[Jupiter] >= 4 || (m.G[Jupiter] >= 2 && m.A[Jupiter])});
    // A harmonious aspect between the Sun and the Moon counts in both terms, so it brings 2 of the
    // 6.
    e.Condition(1, QStringLiteral("Bons aspects des luminaires"), {m.G[Lune] + m.G[Soleil] >= 6});
    // This and the next condition take a point away when met. Their weights also reduce the total:
    // five of 1 and two of -1 make 3, so one point is enough. Three favourable conditions and one
    // adverse one give 2/3.
    e.Condition(-1, QStringLiteral("Saturne sauf s'il est puissant"), {R[Saturne] <= 6 && m.B[Saturne] >= 6});
    e.Condition(-1, QStringLiteral("Les mauvaises influences se rattachant aux luminaires ou \u00e0 Jupiter"),
                {m.B[Jupiter] >= 3 || m.B[Lune] >= 3 || m.B[Soleil] >= 3});
    return e.Resultat();
}

// Reads the slot's points, cusps, strengths and aspects from the global tables. Its longitudes and
// cusps must be computed beforehand, as they are only read here.
Carte CarteCourante()
{
    Carte c;
    // The mask keeps the slot within 0..3.
    const int16_t s = int16_t(SlotCourant & 3);
    // The distribution tables of the slot (points shown, the planets, MC and Ascendant counted).
    for (int16_t p = 0; p <= 46; ++p) {
        // A point that is not selected keeps the initial sign and house of Carte and enters no
        // count. The ten planets get signeLongitude and maisonLongitude further down whatever the
        // selection, and the sums by sign and house use those.
        if (!FC::PointSelectionne(false, s, p, 1)) continue;
        const double l = LongitudePoint[size_t(s)][size_t(p)];
        const int16_t signe = I8::SigneDeLongitude(l);
        // Houses come numbered from 1 and are stored from 0, as EnMaison expects.
        const int16_t maison = int16_t(I8::MaisonDeLongitude(s, false, 0, l) - 1);
        c.signe[size_t(p)] = signe;
        c.maison[size_t(p)] = maison;
        if (p <= 9 || p == 19 || p == 20) {
            if (maison >= 0 && maison <= 11) ++c.nbPointsMaison[size_t(maison)];
            if (signe >= 0 && signe <= 11) ++c.nbPointsSigne[size_t(signe)];
        }
    }
    for (size_t n = 0; n < 12; ++n) {
        const double cuspe = CuspesSlot[size_t(s)][n];
        const int16_t signe = I8::SigneDeLongitude(cuspe);
        const I8::Paire m = I8::MaitresDuSigne(27, signe, cuspe);
        c.signeCuspide[n] = signe;
        c.maitreCuspide[n] = m.premier;
        c.maitreSecondCuspide[n] = m.second;
    }
    // The measures: strengths, mundane positions, aspects of the slot with itself.
    const int16_t aspects[2] = {SlotsAspects[0], SlotsAspects[1]};
    // Set before CalculerForces so that it works on this slot against itself; the caller's pair
    // was saved just above.
    SlotsAspects[0] = SlotsAspects[1] = s;
    FORCES::CalculerForces();
    for (size_t p = 0; p < 10; ++p) {
        const double l = LongitudePoint[size_t(s)][p];
        // A longitude of 360000 marks a planet without a position, which Mesures then leaves out
        // of its sums.
        c.positionne[p] = l != kSansForceSig;
        c.signeLongitude[p] = I8::SigneDeLongitude(l);
        c.maisonLongitude[p] = int16_t(I8::MaisonDeLongitude(s, false, 0, l) - 1);
        c.force[p] = ForcesPlanetes[size_t(s)][p];
        const double mondaine =
            SphereLocale::GetPositionMondainePoint(int16_t(p), OptInt[4], LongitudeTropicalePoint[size_t(s)][p]);
        // From radians to degrees, since Mesures folds the value by 90.
        c.mondaine[p] = mondaine * 180.0 / 3.14159265358979323846;
    }
    c.maitreDecanAscendant = I8::MaitreDuDecan(LongitudePoint[size_t(s)][20], 1);
    c.methodeAlmuten = OptInt[38] == 14;
    // The bound keeps the reading inside the list even if the count is larger than its capacity.
    for (int i = 0; i < std::min<int>(NbAspects, kMaxAspects); ++i) {
        const AspectTrouve& a = ListeAspects[size_t(i)];
        // Keeps only aspects with both ends in this slot, because Carte stores point numbers
        // without their slot.
        if (a.Slot1 != s || a.Slot2 != s) continue;
        c.aspects.push_back({int16_t(a.Point1), int16_t(a.Point2), int16_t(a.Code)});
    }
    // Restores the caller's choice of slots; a return added above this point would have to do the
    // same.
    SlotsAspects[0] = aspects[0];
    SlotsAspects[1] = aspects[1];
    return c;
}

// Evaluates the slot that is current at the time of the call; with detail, each signification
// shown also lists its conditions and their answers.
QString EvaluerSignifications(bool detail) { return Evaluer(CarteCourante(), detail); }

}  // namespace Significat
