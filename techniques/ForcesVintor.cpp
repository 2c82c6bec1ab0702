/*
 * Scores the ten planets 0 to 9 of a chart by a series of criteria, C1 to C6 for the sky and T1 to
 * T6 for the houses and angles. Executer imposes the options of the method, recomputes the chart,
 * gathers its data with DonneesDuSlot, hands them to Calculer, then stores the scores and writes
 * the grid and the detail file. CalculVintor holds the state shared by the criteria, and each one
 * adds its points between Ouvrir and Fermer. The order of the criteria matters, since the aspect
 * steps use rulers, clusters and lists prepared by earlier steps. GardeOptions puts the user's
 * options and chart back at the end.
 */
#include "techniques/ForcesVintor.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/CalculTheme.h"
#include "astro/SphereLocale.h"
#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/Forces.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "core/SortieTableau.h"
#include "core/Vb.h"
#include "core/VbFormat.h"
#include "options/GestionOptionsNoms.h"
#include "options/ListesPoints.h"
#include "options/Options.h"
#include "techniques/CadreRapport.h"
#include "techniques/Forces.h"
#include "techniques/ForcesLossand.h"
#include "techniques/ForcesUtilisateur.h"
#include "techniques/HeuresPlanetaires.h"
#include "techniques/ListeEtoiles.h"
#include "techniques/ReglesTraditionnelles.h"

#include <QRegularExpression>
#include <QSaveFile>
#include <QStringConverter>
#include <algorithm>
#include <cmath>

namespace Vintor {

namespace {

// Longitudes and declinations are kept in radians here; dividing by this factor gives degrees,
// multiplying gives radians.
constexpr double kVintorDegre = FC::Pi / 180.0;

// Symbolic values of the planets by sign (C2), Aries to Pisces.
constexpr int8_t kSymboliques[10][12] = {
    {7, 9, 2, 1, 12, 1, 2, 3, 7, 3, 6, 1},  {9, 5, 1, 12, 3, 2, 3, 4, 1, 6, 1, 4},
    {2, 1, 12, 1, 5, 9, 4, 4, 6, 3, 4, 9},  {2, 12, 3, 2, 3, 4, 12, 6, 1, 4, 9, 2},
    {12, 1, 2, 3, 4, 1, 6, 9, 4, 9, 2, 1},  {4, 3, 6, 5, 4, 9, 2, 3, 12, 3, 2, 9},
    {3, 4, 1, 6, 1, 4, 9, 2, 1, 12, 9, 2},  {2, 3, 4, 1, 6, 1, 4, 9, 6, 1, 12, 1},
    {1, 2, 3, 4, 3, 6, 1, 4, 9, 2, 3, 12},  {3, 6, 3, 4, 9, 2, 1, 12, 1, 2, 3, 4},
};
// Values of the planets by house 1..12 (T2).
constexpr int8_t kValeursMaisons[10][12] = {
    {6, 0, 0, 0, 12, 0, 0, 0, 3, 0, 0, 0},  {0, 6, 0, 12, 0, 0, 0, 0, 0, 0, 0, 3},
    {0, 0, 12, 0, 3, 12, 6, 0, 3, 0, 6, 0}, {0, 12, 0, 0, 3, 0, 12, 6, 0, 3, 0, 6},
    {12, 0, 0, 0, 6, 0, 0, 9, 0, 6, 0, 0},  {0, 0, 0, 0, 6, 0, 0, 0, 12, 0, 0, 6},
    {0, 3, 0, 0, 0, 6, 0, 0, 0, 12, 0, 0},  {0, 0, 3, 0, 0, 0, 0, 6, 0, 0, 12, 0},
    {0, 0, 0, 3, 0, 0, 0, 0, 6, 0, 0, 12},  {0, 0, 0, 6, 0, 0, 0, 12, 0, 0, 0, 3},
};
// Angular values of the 24 mundane sectors of 15 degrees (T4).
constexpr int8_t kValeursSecteurs[24] = {12, 6, 1, 1, 2, 3, 6, 3, 1, 1, 3, 6,
                                         9,  6, 1, 1, 3, 6, 12, 6, 1, 1, 3, 6};
// Domicile signs of each planet (C3), -1 for none.
constexpr int8_t kDomiciles[10][2] = {{4, -1}, {3, -1}, {2, 5}, {1, 6}, {0, -1},
                                      {8, -1}, {9, -1}, {10, -1}, {11, -1}, {7, -1}};
// Harmony of a conjunction: H harmony, D dissonance, X identity; row 10 for the other points.
constexpr const char* kHarmonies[11] = {"XDHHDHDDDD", "DXHHDHDDDD", "HHXHDHDDDD", "HHHXDHDDDD",
                                        "DDDDXDDDDD", "HHHHDXHDHH", "DDDDDHXDDD", "DDDDDDDXDD",
                                        "DDDDDHDDXD", "DDDDDHDDDX", "HDHHDHDDDD"};

QString Nom(int16_t p) { return GestionOptions::NomPoint(p); }

QString Un(double x)
{
    // The value is narrowed to single precision before it is rounded to one decimal.
    return Vb::Format(float(x), QStringLiteral("0.0"));
}

QString CodePoint(int16_t p)
{
    // The leading space and the three fixed digits let a plain substring search find a point in a
    // list: 5 gives " 005", which cannot match inside " 015".
    return QStringLiteral(" %1").arg(p, 3, 10, QLatin1Char('0'));
}

int16_t SigneDe(double longitude)
{
    // The longitude comes in radians: 1.0 is about 57.3 degrees, so sign 1. The final modulo keeps
    // the index within 0 to 11 even if rounding brings the normalised angle to 360.
    return int16_t(int(std::floor(FC::Normaliser360(longitude / kVintorDegre) / 30.0)) % 12);
}

// Working state of one calculation. The chart data are held by reference, so they must outlive the
// object. A criterion collects its points in `annexes`, and Fermer moves those of planets 0 to 9
// into r.scores.
struct CalculVintor {
    const DonneesVintor& d;
    bool detail, grille;
    // In r.scores, 0 to 9 are the planets. Reserver also keeps four running sums of aspect points
    // there: 14 celestial, 15 terrestrial, 16 tense and 17 harmonious.
    ResultatVintor r;
    EtatPoints e;
    // Both arrays go up to point 18 because Ajouter accepts points beyond the planets. `courts`
    // holds the harmonious aspect points, kept apart from the tense ones that go to `annexes`.
    std::array<float, 19> annexes{}, courts{};
    // Planet scores as they stood when the current criterion was opened; Fermer subtracts them to
    // get what the criterion brought.
    std::array<float, 10> avant{};
    std::array<PaireMaitres, 2> maitresLuminaires{};
    std::array<PaireMaitres, 12> maitresSignes{}, maitresCuspes{};
    // Rulers of the second and third sign touched by an angular house, placed by IndexAngle.
    // Maitrises fills them and AspectsTerrestres reads them.
    std::array<PaireMaitres, 4> secondSigne{}, troisiemeSigne{};
    QString listeAngles, listeSimples;
    // Result of the last aspect test. Trois, LigneAspect and Reserver read it, so they must follow
    // a call of Aspect that returned true, with no other test in between.
    AspectVintor a;
    // Cells written since the last end of row; Ouvrir uses it to decide whether a new row is
    // needed.
    int colonne = 0;
    int16_t principal = 0;   // the main luminary

    CalculVintor(const DonneesVintor& donnees, bool det, bool gri) : d(donnees), detail(det), grille(gri) {}

    void Ligne(const QString& t)
    {
        if (detail) r.detail << t;
    }
    void Case(const QString& t)
    {
        if (!grille) return;
        // Point -1 marks a cell of plain text, which EcrireGrille writes without a point name.
        r.cases.push_back({false, -1, t});
        ++colonne;
    }
    void CasePoint(int16_t p, float v)
    {
        if (!grille) return;
        // The point number travels with the value, and EcrireGrille puts the point's name in front
        // of it.
        r.cases.push_back({false, p, TexteTotalVintor(v)});
        ++colonne;
    }
    void FinLigne()
    {
        if (!grille) return;
        r.cases.push_back({true, -1, {}});
        colonne = 0;
    }
    static QString Sep() { return SeparateurDeuxPoints; }

    // Starts a criterion. Every call needs a matching Fermer, or an entry pushed by hand into
    // r.criteres as EtoilesFixes does, so that the criteria keep their rank.
    void Ouvrir(const QString& titre)
    {
        Ligne(QString());
        Ligne(titre);
        if (grille) {
            // A finished criterion takes eleven cells, its title and ten planets, so the next
            // title opens a new row. After a lone title the count is still low and the row goes
            // on.
            if (colonne > 5) FinLigne();
            Case(titre);
        }
        annexes.fill(0);
        // The snapshot is needed because the aspect criteria add their harmonious points straight
        // to r.scores before Fermer runs.
        for (size_t p = 0; p < 10; ++p) avant[p] = r.scores[p];
    }
    // Ends a criterion: shows and adds the points of `annexes`, then records the whole gain since
    // Ouvrir. With 12 harmonious points already added and 5 tense ones in `annexes`, the line and
    // the cell show 5 while the entry in r.criteres is 17.
    void Fermer()
    {
        std::array<float, 10> points{};
        for (int16_t p = 0; p <= 9; ++p) {
            const float v = annexes[size_t(p)];
            Ligne(Nom(p) + QStringLiteral(" = ") + TexteTotalVintor(v));
            CasePoint(p, v);
            r.scores[size_t(p)] += v;
            points[size_t(p)] = r.scores[size_t(p)] - avant[size_t(p)];
        }
        r.criteres.push_back(points);
    }
    void Ajouter(int16_t p, float v, const QString& ligne)
    {
        // A ruler number that is negative or above 18 is dropped here, before it can index the
        // array.
        if (p < 0 || p > 18) return;
        annexes[size_t(p)] += v;
        if (detail) Ligne(ligne + TexteTotalVintor(v));
    }
    // Shows the harmonious half of an aspect criterion on its own row. It only displays `courts`:
    // the caller must still add them to r.scores.
    void EcrireDetail(const QString& titre)
    {
        Ligne(QString());
        Ligne(titre);
        Case(titre);
        for (int16_t p = 0; p <= 9; ++p) {
            Ligne(Nom(p) + QStringLiteral(" = ") + TexteTotalVintor(courts[size_t(p)]));
            CasePoint(p, courts[size_t(p)]);
        }
        Ligne(QString());
        FinLigne();
    }
    bool Aspect(int16_t p1, int16_t p2)
    {
        // The test also keeps both indexes within 0 to 22 for the arrays read next. When it fails,
        // `a` still holds the previous aspect.
        if (!d.defini(p1) || !d.defini(p2)) return false;
        return AspectEntrePlanetes(p1, p2, d.longitude, e, a);
    }
    // The value of an aspect by its kind: conjunction, other major aspect, other aspect.
    float Trois(float conjonction, float majeur, float autre) const
    {
        // A conjunction is also marked as major, so its code has to be tested first.
        return a.code == 1 ? conjonction : a.majeur ? majeur : autre;
    }
    QString LigneAspect(const QString& c, int16_t categorie, const QString& autre, int16_t compte, float v) const
    {
        // Builds a mark such as "C5H1": criterion, H for harmonious or T for tense, then the
        // category. The rest of the line shows why the aspect was kept: the gap against the base
        // orb plus its increase.
        return c.left(2) + (a.harmonique ? QStringLiteral("H") : QStringLiteral("T")) + QString::number(categorie) +
               QLatin1Char(' ') + autre + QLatin1Char(' ') + Vb::CStr(double(a.angle)).trimmed() + QLatin1Char(' ') +
               Nom(compte) + QStringLiteral(" orbe de ") + Un(a.ecartOrbe) + QStringLiteral("° < ") + Un(a.orbeBase) +
               QStringLiteral(" + ") + Un(a.majoration) + Sep() + TexteTotalVintor(v);
    }
    // Sorts the points of an aspect into the harmonious or the tense side. Both reach the planet's
    // score by different ways: `courts` is added by the aspect method itself, `annexes` by Fermer.
    // `somme` is the running total to feed, 14 or 15.
    void Reserver(int16_t compte, float v, size_t somme)
    {
        if (a.harmonique) {
            courts[size_t(compte)] += v;
            r.scores[17] += v;
        } else {
            annexes[size_t(compte)] += v;
            r.scores[16] += v;
        }
        r.scores[somme] += v;
    }
    void ScoreCeleste(int16_t categorie, int16_t autre, int16_t compte, float v)
    {
        // The flag is tested before the text is built, so that no line is composed for nothing
        // when the detail is off.
        if (detail)
            Ligne(
                LigneAspect(a.majeur ? QStringLiteral("C5") : QStringLiteral("C6"), categorie, Nom(autre), compte, v));
        Reserver(compte, v, 14);
    }
    void ScoreTerrestre(int16_t categorie, const QString& texte, int16_t compte, float v)
    {
        if (detail)
            Ligne(LigneAspect(a.majeur ? QStringLiteral("T5") : QStringLiteral("T6"), categorie, texte, compte, v));
        Reserver(compte, v, 15);
    }

    // Works out the rulers and the states that widen orbs, so it must run before any aspect test.
    // The cluster counts stay at zero until AspectsCiel fills them.
    void Preparer()
    {
        // The Moon (1) leads in a feminine chart and the Sun (0) in any other; the main luminary
        // earns the higher weights in C2 to C6.
        principal = d.feminin ? 1 : 0;
        e = EtatPoints{};
        // An undefined point gets sign -1, which the later steps test before using it as an index
        // and which MaitresSigne accepts.
        for (int16_t p = 0; p <= 22; ++p)
            e.signe[size_t(p)] = d.defini(p) ? SigneDe(d.longitude[size_t(p)]) : int16_t(-1);
        for (int16_t l = 0; l <= 1; ++l) {
            maitresLuminaires[size_t(l)] = MaitresSigne(e.signe[size_t(l)]);
            // The count tells how many luminaries a planet rules. With both in the same sign its
            // ruler reaches 2, a case that AspectsCiel treats apart.
            for (int16_t m : {maitresLuminaires[size_t(l)].premier, maitresLuminaires[size_t(l)].second})
                if (m >= 0 && m <= 18) ++e.luminaires[size_t(m)];
        }
        for (int16_t p = 0; p <= 9; ++p) {
            // Houses 1, 4, 7 and 10 become 0, 3, 6 and 9.
            const int16_t m = int16_t(d.maison[size_t(p)] - 1);
            e.angulaire[size_t(p)] = m == 0 || m == 3 || m == 6 || m == 9;
        }
        for (int16_t i = 0; i < 12; ++i) {
            maitresCuspes[size_t(i)] = MaitresSigne(SigneDe(d.cuspes[size_t(i)]));
            for (int16_t m : {maitresCuspes[size_t(i)].premier, maitresCuspes[size_t(i)].second})
                if (m >= 0 && m <= 18) ++e.cuspes[size_t(m)];
        }
        for (int16_t s = 0; s < 12; ++s) maitresSignes[size_t(s)] = MaitresSigne(s);
    }

    // ---- C1 -------------------------------------------------------------------------------------
    void EtoilesFixes()
    {
        Ouvrir(QStringLiteral("C1 : Conjonction à une étoile fixe"));
        if (!d.etoilesOuvertes) {
            // An empty entry holds the place of C1 when no star is available, so the criteria that
            // follow keep the same rank in r.criteres.
            r.criteres.push_back({});
            return;
        }
        // 2.5 degrees in radians, the widest gap at which a star counts.
        const float orbe = 0.04363323f;
        for (const EtoileVintor& etoile : d.etoiles) {
            for (int16_t h = 0; h <= 9; ++h) {
                const double ecart = std::fabs(FC::NormaliserPi(d.longitude[size_t(h)] - etoile.longitude));
                // Written as a negation so that a longitude that is not a number is skipped too.
                if (!(float(ecart) < orbe)) continue;
                const bool proche = ecart < kVintorDegre;
                const bool faible = etoile.magnitude >= 2.0f;
                // Magnitudes run backwards: a lower number is a brighter star. At 0.5 degree, a
                // star of magnitude 1.2 gives 12 points; at 2 degrees, one of magnitude 2.5 gives
                // 3. Several stars near one planet add up.
                const float v = proche ? (faible ? 6.0f : 12.0f) : (faible ? 3.0f : 6.0f);
                Ajouter(h, v,
                        Nom(h) + QLatin1Char(' ') + MiseEnForme::FormatAngle(d.longitude[size_t(h)], 31) +
                            QStringLiteral(", ") +
                            QString(etoile.nom).remove(QRegularExpression(QStringLiteral("\\s+$"))) +
                            QStringLiteral(" (") + Vb::CStr(double(etoile.magnitude)).trimmed() + QStringLiteral(") ") +
                            MiseEnForme::FormatAngle(etoile.longitude, 31) + QStringLiteral(" (orbe=") +
                            (proche ? QStringLiteral("1") : QStringLiteral("2")) + QStringLiteral("°) "));
            }
        }
        Fermer();
    }

    // ---- C2 and C3 ------------------------------------------------------------------------------
    int16_t MaitreTerme(double l) const
    {
        // The data may bring their own rule for the term rulers; otherwise the traditional one is
        // used, and the bounds of the term it returns are ignored.
        if (d.maitreTerme) return d.maitreTerme(l);
        int32_t debut = 0, fin = 0;
        return I8::MaitreDuTerme(false, l, 2, debut, fin);
    }
    int16_t MaitreDecan(double l) const
    {
        return d.maitreDecan ? d.maitreDecan(l) : I8::MaitreDuDecan(l, 1);
    }
    // Points a planet earns for each point standing in one of its domiciles. The luminaries are
    // tested first because their weight depends on which one leads; a point outside the list
    // weighs 0 and Symbolique then skips it.
    float PoidsPossede(int16_t k) const
    {
        if (k == principal) return 12;
        if (k == 1 - principal) return 9;
        switch (k) {
        case 2: case 3: case 4: return 6;
        case 5: case 6: return 4;
        case 7: case 8: case 9: return 2;
        case 12: case 13: case 14: case 16: return 1;
        default: return 0;
        }
    }
    // Runs C2 and C3 one after the other, each with its own Ouvrir and Fermer, hence two entries
    // in r.criteres.
    void Symbolique()
    {
        Ouvrir(QStringLiteral("C2 : Valeur symbolique et analogique des planètes"));
        for (int16_t p = 0; p <= 9; ++p) {
            const int16_t s = e.signe[size_t(p)];
            // A planet without a position has sign -1, which would read before the start of the
            // table.
            if (s < 0) continue;
            Ajouter(p, kSymboliques[p][s], Nom(p) + QStringLiteral(" en ") + GestionOptions::NomSigne(s) + Sep());
        }
        // Both bonuses belong to C2 and add up: a planet in its own term and its own decan gains 3
        // + 2 = 5 on top of its value by sign.
        for (int16_t p = 0; p <= 9; ++p) {
            const double l = d.longitude[size_t(p)];
            if (MaitreTerme(l) == p) Ajouter(p, 3, Nom(p) + QStringLiteral(" dans son terme") + Sep());
            if (MaitreDecan(l) == p) Ajouter(p, 2, Nom(p) + QStringLiteral(" dans son décan") + Sep());
        }
        Fermer();

        Ouvrir(QStringLiteral("C3 : Maîtrise du jour et des planètes dans un signe"));
        const int16_t jour = d.jourSemaine;
        const int16_t planete = LOSSANE::PlaneteDuJour(jour);
        if (planete >= 0)
            Ajouter(planete, 12,
                    QStringLiteral("Planète du jour de naissance : ") + GestionDate::NomJourSemaine(1, jour) +
                        QStringLiteral(" -> ") + Nom(planete) + Sep());
        // The ruler earns the points, not the occupant. In a feminine chart with the Moon and the
        // Sun both in sign 1, planet 3 receives 12 for the Moon and 9 for the Sun. A planet in its
        // own domicile counts as well.
        for (int16_t i = 0; i <= 9; ++i)
            for (int8_t domicile : kDomiciles[i]) {
                if (domicile < 0) continue;
                for (int16_t k = 0; k <= 18; ++k) {
                    if (e.signe[size_t(k)] != domicile) continue;
                    const float w = PoidsPossede(k);
                    if (w > 0)
                        Ajouter(i, w, Nom(i) + QStringLiteral(" pour le ") + GestionOptions::NomSigne(domicile) +
                                          QStringLiteral(" possède ") + Nom(k) + Sep());
                }
            }
        // Goes one step further along the rulerships: from the luminary to its ruler f, then to
        // the rulers of the sign where f stands. These get 6 points on the side of the main
        // luminary and 4 on the other. When f is in its own sign, it earns them itself.
        for (int16_t l = 0; l <= 1; ++l) {
            const float w = l == principal ? 6.0f : 4.0f;
            for (int16_t f : {maitresLuminaires[size_t(l)].premier, maitresLuminaires[size_t(l)].second}) {
                if (f < 0 || e.signe[size_t(f)] < 0) continue;
                const PaireMaitres g = MaitresSigne(e.signe[size_t(f)]);
                for (int16_t m : {g.premier, g.second})
                    if (m >= 0)
                        Ajouter(m, w,
                                Nom(m) + QStringLiteral(" Maîtrise ") + Nom(f) + QStringLiteral(" Maîtrise ") + Nom(l) +
                                    Sep());
            }
        }
        Fermer();
    }

    // ---- C4 -------------------------------------------------------------------------------------
    void Declinaisons()
    {
        Ouvrir(QStringLiteral("C4 : Valeur des planètes à leurs noeuds ou en déclinaison maximum"));
        for (int16_t p = 0; p <= 9; ++p) {
            const double delta = d.declinaison[size_t(p)];
            // The absolute value makes north and south count alike. The points are high at both
            // ends and nil in the middle: 3 degrees gives 12, 8 gives 6, 15 gives 0, 23.4 gives 6
            // and 27 gives 12.
            const double x = std::fabs(delta / kVintorDegre);
            float v = 0;
            QString etiquette;
            if (x <= 5) { v = 12; etiquette = QStringLiteral("[0..5["); }
            else if (x <= 10) { v = 6; etiquette = QStringLiteral("[5..10["); }
            else if (x <= 20) { v = 0; etiquette = QStringLiteral("[10..20["); }
            else if (x <= 25) { v = 6; etiquette = QStringLiteral("[20..25["); }
            else { v = 12; etiquette = QStringLiteral(">=25"); }
            Ajouter(p, v, Nom(p) + QLatin1Char(' ') + MiseEnForme::FormatValeur(5, delta, false) + QLatin1Char(' ') +
                              etiquette + QLatin1Char(' ') + Sep());
        }
        Fermer();
    }

    // ---- C5 and C6 ------------------------------------------------------------------------------
    void AspectsCiel()
    {
        Ouvrir(QStringLiteral("C5+C6 : Aspects des planètes dans le ciel"));
        FinLigne();
        // The clusters must be known before the first aspect below, because ruling one widens a
        // planet's orbs. They also serve the terrestrial aspects later on.
        e.amas.fill(0);
        std::array<double, 10> degres{};
        for (size_t p = 0; p < 10; ++p) degres[p] = FC::Normaliser360(d.longitude[p] / kVintorDegre);
        const QString amas = FORCES::AmasDeLongitudes(degres, 12.0f);
        // The text is read as records of four characters whose first two give the sign. An
        // incomplete record at the end is left out, and the clamp keeps the sign within the array.
        for (qsizetype i = 0; i + 4 <= amas.size(); i += 4) {
            const PaireMaitres m = maitresSignes[size_t(std::clamp(amas.mid(i, 2).toInt(), 0, 11))];
            for (int16_t x : {m.premier, m.second})
                if (x >= 0 && x <= 18) ++e.amas[size_t(x)];
        }
        // Lists what widens each planet's orbs, so that the increases shown on the aspect lines
        // can be checked.
        if (detail) {
            Ligne(QString());
            Ligne(QStringLiteral("Majoration d'orbes :"));
            for (int16_t p = 0; p <= 9; ++p) {
                QString raisons;
                if (e.luminaires[size_t(p)] > 0)
                    raisons += QStringLiteral(" [Maître de %1 luminaire(s)]").arg(e.luminaires[size_t(p)]);
                if (e.amas[size_t(p)] > 0) raisons += QStringLiteral(" [Maître de %1 amas]").arg(e.amas[size_t(p)]);
                if (e.cuspes[size_t(p)] > 0)
                    raisons += QStringLiteral(" [Maître de %1 angle(s)]").arg(e.cuspes[size_t(p)]);
                if (e.angulaire[size_t(p)]) raisons += QStringLiteral(" [En maison angulaire]");
                if (!raisons.isEmpty()) Ligne(Nom(p) + Sep() + raisons);
            }
            Ligne(QString());
        }
        // Ouvrir clears `annexes` but not `courts`, so each aspect criterion has to clear it.
        courts.fill(0);
        // Aspects to the luminaries.
        for (int16_t k = 1; k <= 9; ++k)
            for (int16_t l = 0; l <= 1; ++l) {
                // The points go to k, which starts at 1: the Sun earns nothing in this loop. An
                // aspect between the Moon and the Sun is met once, with k = 1 and l = 0.
                if (k == l || !Aspect(k, l)) continue;
                float v = 10;
                if (a.code == 1 && l == principal) v = 12;
                // Replaces the values set above, conjunction included. The halving comes last, so
                // a minor aspect between the Moon and the Sun gives 11, and one from another
                // planet to a luminary gives 5.
                if (k == 1) v = 22;
                if (!a.majeur) v /= 2;
                ScoreCeleste(1, l, k, v);
            }
        if (detail) {
            QString maitres = QStringLiteral("Maitres des luminaires : ");
            for (const PaireMaitres& m : maitresLuminaires)
                for (int16_t x : {m.premier, m.second})
                    if (x >= 0) maitres += Nom(x) + QStringLiteral(", ");
            Ligne(maitres);
        }
        // Aspects to the rulers of the luminaries.
        for (int16_t k = 1; k <= 9; ++k)
            for (int16_t l = 0; l <= 1; ++l)
                for (int16_t m : {maitresLuminaires[size_t(l)].premier, maitresLuminaires[size_t(l)].second}) {
                    if (m < 0) continue;
                    // A planet is at 0 degrees from itself, so this pair would always be a
                    // conjunction. It is accepted only for the ruler of both luminaries, which
                    // then scores once for each: 12 + 10 in a chart that is not feminine, 10 + 10
                    // in a feminine one.
                    if (k == m && e.luminaires[size_t(m)] < 2) continue;
                    if (!Aspect(m, k)) continue;
                    const bool soleilHomme = l == 0 && !d.feminin;
                    // The ruler of the Sun weighs more when the chart is not feminine: 10 for a
                    // conjunction, 8 for another major aspect, 6 for a minor one. In the other
                    // cases it is 8 and 4.
                    float v = a.majeur ? (a.code == 1 && soleilHomme ? 10.0f : 8.0f) : (soleilHomme ? 6.0f : 4.0f);
                    int16_t categorie = 2;
                    // The planet that receives the points is itself the ruler of a luminary: 2
                    // more points and a category of its own.
                    if (e.luminaires[size_t(k)] > 0) {
                        v += 2;
                        categorie = 3;
                    }
                    ScoreCeleste(categorie, m, k, v);
                }
        Ligne(QStringLiteral("Aspects entre planètes"));
        for (int16_t i = 0; i <= 9; ++i)
            for (int16_t j = 2; j <= 9; ++j) {
                if (j == i || !Aspect(i, j)) continue;
                // Planet i earns a value that depends on its partner j. Two planets from 2 to 9
                // are met in both directions: for a major aspect between 4 and 7, planet 4 gets 3
                // and planet 7 gets 6.
                const float v = j <= 4   ? (a.majeur ? 6.0f : 3.0f)
                                : j <= 6 ? (a.majeur ? 5.0f : 2.0f)
                                         : (a.majeur ? 3.0f : 1.0f);
                ScoreCeleste(4, j, i, v);
            }
        Ligne(QStringLiteral("Aspects avec les points fictifs"));
        // A point that was not computed is refused by Aspect, so it needs no test here.
        for (int16_t f : {12, 13, 14, 16})
            for (int16_t k = 0; k <= 9; ++k)
                if (Aspect(k, f)) ScoreCeleste(5, f, k, a.majeur ? 2.0f : 1.0f);
        EcrireDetail(QStringLiteral("C5 - Aspects Harmoniques"));
        Ligne(QStringLiteral("C6 - Aspects de tension"));
        Case(QStringLiteral("C6 - Aspects de tension"));
        // Has to stay between Ouvrir and Fermer: this is how the harmonious points enter the gain
        // that Fermer records.
        for (size_t p = 0; p < 10; ++p) r.scores[p] += courts[p];
        Fermer();
    }

    // ---- T1 -------------------------------------------------------------------------------------
    void ElevationHeure()
    {
        Ouvrir(QStringLiteral("T1 : Elévation et maîtrise de l’heure"));
        std::array<int16_t, 10> ordre{};
        std::array<double, 10> distance{};
        for (int16_t p = 0; p <= 9; ++p) {
            ordre[size_t(p)] = p;
            // Elevation is measured as the distance in longitude to point 19, on either side, and
            // not as a height above the horizon.
            distance[size_t(p)] = std::fabs(FC::NormaliserPi(d.longitude[size_t(p)] - d.longitude[19]));
        }
        // The two arrays are swapped together, so that `ordre` keeps naming the planet of each
        // distance. The three nearest planets then get 12, 6 and 3 points.
        for (size_t i = 0; i < 9; ++i)
            for (size_t k = i + 1; k < 10; ++k)
                if (distance[i] > distance[k]) {
                    std::swap(distance[i], distance[k]);
                    std::swap(ordre[i], ordre[k]);
                }
        static constexpr float kElevation[3] = {12, 6, 3};
        for (size_t i = 0; i < 3; ++i)
            Ajouter(ordre[i], kElevation[i], QStringLiteral("Elévation ") + Nom(ordre[i]) + QStringLiteral(" = "));
        // A value outside 0 to 9 means that no hour ruler can be credited.
        if (d.maitreHeure >= 0 && d.maitreHeure <= 9) {
            Ajouter(d.maitreHeure, 12,
                    QStringLiteral("Maître de l’heure ") + Nom(d.maitreHeure) + QStringLiteral(" = "));
            Ligne(QString());
        }
        Fermer();
    }

    // ---- T2 -------------------------------------------------------------------------------------
    void ValeurMaison()
    {
        Ouvrir(QStringLiteral("T2 : Valeur en Maison : Rapport symbolique Planète / Maison Terrestre"));
        for (int16_t p = 0; p <= 9; ++p) {
            const int m = d.maison[size_t(p)];
            // Added without Ajouter, so the detail has no line for the reason, only the totals of
            // Fermer. A house number outside 1 to 12 brings nothing.
            if (m >= 1 && m <= 12) annexes[size_t(p)] += kValeursMaisons[p][m - 1];
        }
        Fermer();
    }

    // ---- T3 -------------------------------------------------------------------------------------
    void AjouterScore(const PaireMaitres& m, float v, const QString& texte)
    {
        // When a sign has two rulers, each one receives the full value, not a share of it.
        for (int16_t x : {m.premier, m.second})
            if (x >= 0) Ajouter(x, v, Nom(x) + QStringLiteral(" maitre de ") + texte + QStringLiteral(" = "));
    }
    static void Memoriser(QString& liste, const PaireMaitres& m)
    {
        // A planet ruling several signs is listed once.
        for (int16_t x : {m.premier, m.second})
            if (x >= 0 && !liste.contains(CodePoint(x))) liste += CodePoint(x);
    }
    static int IndexAngle(int maison)
    {
        // Called for angular houses only, so the default case stands for house 7.
        switch (maison) {
        case 10: return 0;
        case 1: return 1;
        case 4: return 2;
        default: return 3;
        }
    }
    // Gives points to the rulers of the twelve cusps and, for an angular house that runs over
    // several signs, to the rulers of the next signs. It also fills the lists and the pairs of
    // rulers that AspectsTerrestres relies on.
    void Maitrises()
    {
        Ouvrir(QStringLiteral("T3 : Maîtrise des angles et des Maisons"));
        listeAngles.clear();
        listeSimples.clear();
        // Cleared because an angular house lying within a single sign leaves its places unfilled.
        secondSigne.fill({});
        troisiemeSigne.fill({});
        for (int i = 1; i <= 12; ++i) {
            const bool angle = i == 1 || i == 4 || i == 7 || i == 10;
            float cuspe = 0, suivant = 0, deuxieme = 0;
            switch (i) {
            case 1: cuspe = 12; suivant = 6; deuxieme = 3; break;
            case 4: cuspe = 3; suivant = 2; deuxieme = 0; break;
            case 7: cuspe = 6; suivant = 4; deuxieme = 2; break;
            case 10: cuspe = 9; suivant = 6; deuxieme = 0; break;
            case 2: case 5: case 8: case 11: cuspe = 2; break;
            default: cuspe = 1; break;
            }
            const int16_t s = SigneDe(d.cuspes[size_t(i - 1)]);
            AjouterScore(maitresSignes[size_t(s)], cuspe, QString::number(i));
            if (!angle) continue;
            const int a = IndexAngle(i);
            Memoriser(listeAngles, maitresSignes[size_t(s)]);
            // Number of signs from this cusp to the next, brought back above zero when the zodiac
            // wraps: from sign 11 to sign 0 the difference is -11, hence 1.
            int n = SigneDe(d.cuspes[size_t(i % 12)]) - s;
            if (n < 0) n += 12;
            if (n == 0) {
                Memoriser(listeSimples, maitresSignes[size_t(s)]);
                continue;
            }
            const PaireMaitres m1 = maitresSignes[size_t((s + 1) % 12)];
            Memoriser(listeAngles, m1);
            AjouterScore(m1, suivant, QString::number(i) + QStringLiteral("(2ème signe)"));
            secondSigne[size_t(a)] = m1;
            // With the cusp of house 1 in sign 0 and the next one in sign 2, the rulers of signs
            // 0, 1 and 2 receive 12, 6 and 3. For houses 4 and 10 the third value is 0, but the
            // rulers still enter `listeAngles`.
            if (n >= 2) {
                const PaireMaitres m2 = maitresSignes[size_t((s + 2) % 12)];
                Memoriser(listeAngles, m2);
                AjouterScore(m2, deuxieme, QString::number(i) + QStringLiteral("(3ème signe)"));
                troisiemeSigne[size_t(a)] = m2;
            }
        }
        listeSimples = listeAngles + listeSimples;
        Fermer();
    }

    // ---- T4 -------------------------------------------------------------------------------------
    void Angulaire()
    {
        Ouvrir(QStringLiteral("T4 : Valeur Angulaire"));
        for (int16_t p = 0; p <= 9; ++p) {
            // The mundane position is already in degrees, unlike the longitudes: 95 falls in
            // sector 6 and gives 6 points. The modulo protects the table if the angle comes out as
            // 360.
            const int j = int(std::floor(FC::Normaliser360(d.mondaine[size_t(p)]) / 15.0)) % 24;
            annexes[size_t(p)] += kValeursSecteurs[j];
        }
        Fermer();
    }

    // ---- T5 and T6 ------------------------------------------------------------------------------
    void AspectsTerrestres()
    {
        Ouvrir(QStringLiteral("T5+T6 : Aspects terrestres des planètes"));
        FinLigne();
        // Still holds the harmonious points of the celestial aspects, which are already in the
        // scores and would be counted twice.
        courts.fill(0);
        Ligne(QStringLiteral("Aspects terrestres avec les axes"));
        for (int16_t p = 0; p <= 9; ++p)
            for (int16_t x : {19, 20})
                if (Aspect(x, p)) ScoreTerrestre(1, Nom(x), p, Trois(x == 20 ? 12 : 10, 9, 6));
        Ligne(QStringLiteral("Aspects terrestres avec les Maîtres des Maisons"));
        // A pair of rulers with the points that its aspects bring, by kind of aspect.
        struct Candidat {
            PaireMaitres maitres;
            QString libelle;
            float conjonction, majeur, autre;
        };
        for (int h = 1; h <= 12; ++h) {
            const bool angle = h == 1 || h == 4 || h == 7 || h == 10;
            std::vector<Candidat> candidats;
            Candidat c{maitresCuspes[size_t(h - 1)], QStringLiteral("Maitre de "), 0, 0, 0};
            switch (h) {
            case 1: c.conjonction = 12; c.majeur = 9; c.autre = 6; break;
            case 10: c.conjonction = 10; c.majeur = 9; c.autre = 6; break;
            case 4: case 7: c.conjonction = c.majeur = c.autre = 5; break;
            case 2: case 5: case 8: case 11: c.conjonction = c.majeur = c.autre = 4; break;
            default: c.conjonction = c.majeur = c.autre = 3; break;
            }
            candidats.push_back(c);
            if (angle) {
                // When the house holds no second sign, the pair is the one left by the reset in
                // Maitrises.
                Candidat s{secondSigne[size_t(IndexAngle(h))], QStringLiteral("2ème Maitre de "), 0, 0, 0};
                switch (h) {
                case 1: s.conjonction = 9; s.majeur = 7; s.autre = 4; break;
                case 10: s.conjonction = 8; s.majeur = 6; s.autre = 4; break;
                case 4: s.conjonction = s.majeur = s.autre = 3; break;
                default: s.conjonction = s.majeur = s.autre = 4; break;
                }
                candidats.push_back(s);
            }
            // These are the two houses for which Maitrises also gives points to a third sign.
            if (h == 1 || h == 7) {
                Candidat t{troisiemeSigne[size_t(IndexAngle(h))], QStringLiteral("3ème Maitre de "), 0, 0, 0};
                if (h == 1) { t.conjonction = 6; t.majeur = 4; t.autre = 2; }
                else t.conjonction = t.majeur = t.autre = 2;
                candidats.push_back(t);
            }
            // The points go to dd, the planet that receives the aspect, and not to the ruler m.
            for (int16_t dd = 0; dd <= 9; ++dd)
                for (const Candidat& k : candidats)
                    for (int16_t m : {k.maitres.premier, k.maitres.second}) {
                        if (m < 0 || m == dd || !Aspect(m, dd)) continue;
                        const QString texte =
                            Nom(m) + QLatin1Char(' ') + k.libelle + GestionOptions::ChiffreRomain(int16_t(h));
                        const float v = Trois(k.conjonction, k.majeur, k.autre);
                        // Houses 1 and 10 credit any planet in aspect with their rulers; the other
                        // houses ask that the planet be in the list.
                        if (h == 1 || h == 10) ScoreTerrestre(2, texte, dd, v);
                        else if (listeSimples.contains(CodePoint(dd))) ScoreTerrestre(4, texte, dd, v);
                        // Comes in addition to the score above. A planet of `listeAngles` conjunct
                        // the ruler of house 1 therefore gets 12 twice.
                        if (angle && listeAngles.contains(CodePoint(dd))) ScoreTerrestre(3, texte, dd, v);
                    }
        }
        Ligne(QStringLiteral("Aspects des planètes situées en Maisons angulaires"));
        for (int16_t p = 0; p <= 9; ++p) {
            if (!e.angulaire[size_t(p)]) continue;
            for (int16_t b = 0; b <= 9; ++b) {
                // Both planets must be in angular houses, and each pair is met in both directions.
                // The value follows the house of b, which receives it: for an opposition between
                // houses 10 and 4, the planet in 10 gets 9 and the one in 4 gets 6.
                if (b == p || !e.angulaire[size_t(b)] || !Aspect(p, b)) continue;
                float v = 0;
                switch (d.maison[size_t(b)]) {
                case 1: v = Trois(12, 9, 6); break;
                case 4: v = Trois(4, 6, 3); break;
                case 7: v = Trois(6, 9, 5); break;
                // Stands for house 10, the only angular house left at this point.
                default: v = Trois(9, 9, 5); break;
                }
                ScoreTerrestre(5, Nom(p) + QLatin1Char(' '), b, v);
            }
        }
        EcrireDetail(QStringLiteral("T5 - Aspects Harmoniques"));
        Ligne(QStringLiteral("T6 - Aspects de tension"));
        Case(QStringLiteral("T6 - Aspects de tension"));
        for (size_t p = 0; p < 10; ++p) r.scores[p] += courts[p];
        Fermer();
    }

    // Shows the final scores without changing them and adds no entry to r.criteres.
    void Totaux()
    {
        const QString titre = Ressources::Texte(3269).toUpper();
        Ligne(QString());
        Ligne(titre);
        for (int16_t p = 0; p <= 9; ++p) Ligne(Nom(p) + QStringLiteral(" = ") + TexteTotalVintor(r.scores[size_t(p)]));
        if (grille) {
            FinLigne();
            Case(titre);
            for (int16_t p = 0; p <= 9; ++p) CasePoint(p, r.scores[size_t(p)]);
        }
    }
};

}  // namespace

bool DonneesVintor::defini(int16_t p) const
{
    // Longitudes are in radians, so a real position stays far below 100. A value that large, or
    // one that is not finite, marks a point that was not computed.
    return p >= 0 && p <= 22 && std::isfinite(longitude[size_t(p)]) && std::fabs(longitude[size_t(p)]) < 100.0;
}

// Returns 0 for harmony, 1 for dissonance and 2 for identity. The table is used when p2 is a
// planet, with row 10 for any other p1. When p2 is not a planet, the answer is dissonance if point
// 14 is involved and harmony otherwise.
int16_t HarmoniePlanetes(int16_t p1, int16_t p2)
{
    if (p2 >= 0 && p2 <= 9) {
        const char c = kHarmonies[p1 >= 0 && p1 <= 9 ? p1 : 10][p2];
        return c == 'H' ? 0 : c == 'D' ? 1 : 2;
    }
    return p1 == 14 || p2 == 14 ? 1 : 0;
}

PaireMaitres MaitresSigne(int16_t signe)
{
    // Lets callers pass the -1 of an undefined point without testing it first.
    if (signe < 0 || signe > 11) return {};
    const I8::Paire p = I8::MaitresDuSigne(3, signe, 0);
    return {p.premier, p.second};
}

bool EstPlaneteOuAngle(int16_t point, bool pointsTextes)
{
    if ((point >= 0 && point <= 9) || point == 19 || point == 20) return true;
    return pointsTextes && (point == 12 || point == 13 || point == 14 || point == 16);
}

QString TexteTotalVintor(float valeur)
{
    // Seven significant digits without trailing zeros: 12 is written "12" and 5.5 is written
    // "5.5".
    return QString::number(double(valeur), 'g', 7) + Ressources::Texte(1682);
}

// Turns the chart name into a valid file name. Control characters and those of the list become
// "_", then leading dots are removed, so "../a" ends as "_a" and cannot lead to another folder.
QString NomFichierDetail(const QString& nomCarte)
{
    QString nom = nomCarte.trimmed();
    static const QString kInterdits = QStringLiteral("/\\:*?\"<>|");
    for (QChar& c : nom)
        if (c.unicode() < 32 || kInterdits.contains(c)) c = u'_';
    while (nom.startsWith(u'.')) nom.remove(0, 1);
    return Ressources::Texte(2368) + QLatin1Char(' ') + nom + QStringLiteral(".txt");
}

// Finds the aspect by the range in which the separation falls, then decides whether it holds
// within the orb. The ranges are wider than the base orbs to leave room for the increases, so `a`
// may describe an aspect even when the result is false.
bool AspectEntrePlanetes(int16_t p1, int16_t p2, const std::array<double, 23>& longitude, const EtatPoints& e,
                         AspectVintor& a)
{
    a = AspectVintor{};
    const float d = float(std::fabs(FC::NormaliserPi(longitude[size_t(p1)] - longitude[size_t(p2)])) / kVintorDegre);
    a.ecart = d;
    const int16_t s1 = p1 <= 22 ? e.signe[size_t(p1)] : int16_t(-1);
    const int16_t s2 = p2 <= 22 ? e.signe[size_t(p2)] : int16_t(-1);
    // Signs of the same parity share their polarity, for example 0 and 2. This decides whether the
    // aspects of 72 and 144 degrees are harmonious.
    const bool polarite = s1 >= 0 && s2 >= 0 && (s1 % 2) == (s2 % 2);
    const auto fixer = [&a](int16_t code, float angle, bool majeur, bool harmonique, float orbe) {
        a.code = code;
        a.angle = angle;
        a.majeur = majeur;
        a.harmonique = harmonique;
        a.orbeBase = orbe;
    };
    // The first range that matches wins, so the order counts: 131 degrees is taken as a 120
    // although the range of 135 starts at 130. Between ranges, at 20 or 160 degrees for instance,
    // there is no aspect. Identity counts as harmonious for a conjunction.
    if (d < 14) fixer(1, 0, true, HarmoniePlanetes(p1, p2) != 1, 9);
    else if (d >= 40 && d <= 50) fixer(18, 45, false, false, 3);
    else if (d >= 55 && d <= 65) fixer(3, 60, false, true, 3);
    else if (d >= 67 && d <= 77) fixer(11, 72, false, polarite, 3);
    else if (d >= 78 && d <= 102) fixer(4, 90, true, false, 7);
    else if (d >= 108 && d <= 132) fixer(5, 120, true, true, 7);
    else if (d >= 130 && d <= 139.5f) fixer(20, 135, false, false, 3);
    else if (d >= 139.5f && d <= 147) fixer(13, 144, false, polarite, 3);
    else if (d >= 147 && d <= 155) {
        bool harmonique = false;
        if (s1 >= 0 && s2 >= 0) {
            // The remainder by 4 gives the element of a sign. Signs 0 and 5 differ by 1, so the
            // aspect is harmonious; signs 0 and 4 share an element, and the result then depends on
            // their having the same first ruler.
            const int ecartElements = std::abs(s1 % 4 - s2 % 4);
            harmonique = ecartElements == 1 || ecartElements == 3 ||
                         (MaitresSigne(s1).premier >= 0 && MaitresSigne(s1).premier == MaitresSigne(s2).premier);
        }
        fixer(6, 150, false, harmonique, 3);
    } else if (d >= 168) fixer(7, 180, true, false, 7);
    // For points 12 and 13, the aspects of 120, 135, 150 and 180 degrees are dropped, and the one
    // of 144 is kept.
    if ((p1 == 12 || p1 == 13 || p2 == 12 || p2 == 13) && a.angle > 90 && a.code != 13) a.code = 0;
    if (a.code == 0) {
        // Nothing but the separation is left in `a` when no aspect was found.
        a = AspectVintor{};
        a.ecart = d;
        return false;
    }
    const float pas = a.majeur ? 1.0f : 0.5f;
    for (int16_t p : {p1, p2}) {
        // Angles and other points above 18 have no entry in these counts, so they do not widen the
        // orb.
        if (p < 0 || p > 18) continue;
        const size_t i = size_t(p);
        // Each condition met counts once, whatever its number, and both points add up. At 64
        // degrees the gap to 60 is 4: the base orb of 3 is not enough, but three conditions at 0.5
        // bring it to 4.5 and the aspect holds.
        a.majoration += pas * float(int(e.luminaires[i] > 0) + int(e.amas[i] > 0) + int(e.cuspes[i] > 0) +
                                    int(e.angulaire[i]));
    }
    a.ecartOrbe = std::fabs(d - a.angle);
    // A strict comparison: a gap equal to the widened orb is refused.
    return a.orbeBase + a.majoration > a.ecartOrbe;
}

// Runs the criteria in their required order. Preparer comes first, AspectsCiel finds the clusters
// that widen the orbs of AspectsTerrestres, and Maitrises prepares its rulers and lists.
// r.criteres receives ten entries in the order of the calls, with C5 and C6 together, as are T5
// and T6.
ResultatVintor Calculer(const DonneesVintor& d, bool detail, bool grille)
{
    CalculVintor c(d, detail, grille);
    c.Preparer();
    c.EtoilesFixes();
    c.Symbolique();
    c.Declinaisons();
    c.AspectsCiel();
    c.ElevationHeure();
    c.ValeurMaison();
    c.Maitrises();
    c.Angulaire();
    c.AspectsTerrestres();
    c.Totaux();
    return c.r;
}

DonneesVintor DonneesDuSlot(bool pointsTextes)
{
    // An invalid current slot falls back on slot 0.
    const int16_t s = SlotCourant >= 0 && SlotCourant <= 3 ? SlotCourant : int16_t(0);
    const size_t i = size_t(s);
    DonneesVintor d;
    d.pointsTextes = pointsTextes;
    for (size_t p = 0; p <= 22; ++p) d.longitude[p] = LongitudeTropicalePoint[i][p];
    for (size_t h = 0; h < 12; ++h) d.cuspes[h] = CuspesTropicalesSlot[i][h];
    // Must come before the loop below, which reads the mundane positions.
    SphereLocale::CalculerPositionsMondaines(OptInt[4], s, false);
    for (int16_t p = 0; p <= 9; ++p) {
        double dec = 0, ra = 0;
        AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, LatitudePoint[i][size_t(p)],
                                                           LongitudeTropicalePoint[i][size_t(p)], dec, ra);
        d.declinaison[size_t(p)] = dec;
        d.maison[size_t(p)] = I8::MaisonDeLongitude(s, false, 0, LongitudeTropicalePoint[i][size_t(p)]);
        // Converted to degrees here because Angulaire divides it by 15 directly; longitudes and
        // declinations stay in radians.
        d.mondaine[size_t(p)] = FC::Normaliser360(double(PositionMondainePoint[i][size_t(p)]) / kVintorDegre);
    }
    // Anything that does not start with F, an empty field included, leaves the Sun as main
    // luminary.
    d.feminin = ComplementsSlot[i].Sexe.startsWith(u'F');
    d.jourSemaine = int16_t(GestionDate::JourSemaine(JourJulienSlot[i]));
    {
        // The current slot is changed for the planetary hour alone and restored at the end of this
        // block. If the hour cannot be found, d.maitreHeure keeps its initial value.
        const Restaurer<int16_t> courant(SlotCourant);
        SlotCourant = s;
        float heure = 0;
        int16_t jour = 0, maitre = 0;
        if (Ancien::HeurePlanetaire(heure, jour, maitre)) d.maitreHeure = Ancien::PointDuJour(maitre);
    }
    // The fixed stars of the catalogue (choice 2, every category shown).
    // A list without a file: kept in memory only, read here and dropped.
    GestionListe::ListePoints liste;
    GestionListe::AjouterEtoilesListe(liste, false);
    const std::vector<GestionListe::PointListe> records = liste.Records();
    // Without any star, C1 is left empty instead of being scored.
    d.etoilesOuvertes = !records.empty();
    for (const GestionListe::PointListe& r : records) d.etoiles.push_back({r.Nom, double(r.Valeur1), r.Valeur4});
    return d;
}

namespace {

QString NomCarteSlot(int16_t s)
{
    QString nom = NomSlot[size_t(s)];
    // The stored name may contain a null character; the text from there on is dropped.
    const qsizetype zero = nom.indexOf(QChar(0));
    if (zero >= 0) nom.truncate(zero);
    return nom;
}

QString NomCompletSlot(int16_t s)
{
    const QString nom = NomCarteSlot(s).trimmed();
    QString prenom = PrenomSlot[size_t(s)];
    const qsizetype zero = prenom.indexOf(QChar(0));
    if (zero >= 0) prenom.truncate(zero);
    prenom = prenom.trimmed();
    if (!prenom.isEmpty()) return prenom + u' ' + nom;
    // Without a separate first name, a star in the name splits it: "B*A" becomes "A B". When the
    // first name is filled in, the name is used as it stands.
    const qsizetype e = nom.indexOf(u'*');
    return e >= 0 ? (nom.mid(e + 1) + u' ' + nom.left(e)).trimmed() : nom;
}

// The computed chart of a slot, as the chart calculation leaves it.
struct ChartSlot {
    int16_t s;
    double jour, tempsSideral, obliquite;
    double jourCalcul;
    float deltaT, ayanamsa, nutation, equationTemps;
    int16_t systeme, inversion;
    // Each type is taken from the global array itself, so the copy follows if the size or element
    // type of a slot changes.
    decltype(LongitudePoint)::value_type longitude, tropicale, latitude;
    decltype(DistancePoint)::value_type distance;
    decltype(VitessePoint)::value_type vitesse;
    decltype(PositionMondainePoint)::value_type mondaine;
    decltype(CuspesSlot)::value_type cuspes;
    decltype(CuspesTropicalesSlot)::value_type cuspesTropicales;
    decltype(EtatPointSlot)::value_type etat;

    // Copies the values of the slot, which must be from 0 to 3. A field added here also has to be
    // written back in Remettre, or the chart would be restored only in part.
    explicit ChartSlot(int16_t slot)
        : s(slot), jour(JourJulienSlot[size_t(slot)]), tempsSideral(TempsSideralSlot[size_t(slot)]),
          obliquite(ObliquiteSlot[size_t(slot)]), jourCalcul(JourJulienCalculSlot[size_t(slot)]),
          deltaT(DeltaTSlot[size_t(slot)]), ayanamsa(AyanamsaSlot[size_t(slot)]), nutation(NutationSlot[size_t(slot)]),
          equationTemps(EquationTempsSlot[size_t(slot)]), systeme(SystemeMaisonsSlot[size_t(slot)]),
          inversion(InversionSignesSlot[size_t(slot)]), longitude(LongitudePoint[size_t(slot)]),
          tropicale(LongitudeTropicalePoint[size_t(slot)]), latitude(LatitudePoint[size_t(slot)]),
          distance(DistancePoint[size_t(slot)]), vitesse(VitessePoint[size_t(slot)]),
          mondaine(PositionMondainePoint[size_t(slot)]), cuspes(CuspesSlot[size_t(slot)]),
          cuspesTropicales(CuspesTropicalesSlot[size_t(slot)]), etat(EtatPointSlot[size_t(slot)])
    {
    }
    void Remettre() const
    {
        const size_t i = size_t(s);
        JourJulienSlot[i] = jour;
        TempsSideralSlot[i] = tempsSideral;
        ObliquiteSlot[i] = obliquite;
        JourJulienCalculSlot[i] = jourCalcul;
        DeltaTSlot[i] = deltaT;
        AyanamsaSlot[i] = ayanamsa;
        NutationSlot[i] = nutation;
        EquationTempsSlot[i] = equationTemps;
        SystemeMaisonsSlot[i] = systeme;
        InversionSignesSlot[i] = inversion;
        LongitudePoint[i] = longitude;
        LongitudeTropicalePoint[i] = tropicale;
        LatitudePoint[i] = latitude;
        DistancePoint[i] = distance;
        VitessePoint[i] = vitesse;
        PositionMondainePoint[i] = mondaine;
        CuspesSlot[i] = cuspes;
        CuspesTropicalesSlot[i] = cuspesTropicales;
        EtatPointSlot[i] = etat;
    }
};

// Puts the user's options and the chart of the slot back as they were, whatever the way out: the
// chart is the one computed in the user's options before the method imposed its own.
class GardeOptions {
public:
    // To be created before the first option is changed. The slot number is kept as found, even
    // when invalid, while the chart saved is then that of slot 0.
    GardeOptions()
        : m_options(InstantaneOptions::Prendre()), m_systeme(SystemeMaisonsChoisi), m_slot(SlotCourant),
          m_theme(SlotCourant >= 0 && SlotCourant <= 3 ? SlotCourant : int16_t(0))
    {
    }
    ~GardeOptions()
    {
        m_options.Remettre();
        SystemeMaisonsChoisi = m_systeme;
        m_theme.Remettre();
        SlotCourant = m_slot;
    }
    // A copy would put the same state back a second time, possibly over later changes.
    GardeOptions(const GardeOptions&) = delete;
    GardeOptions& operator=(const GardeOptions&) = delete;

private:
    InstantaneOptions m_options;
    int16_t m_systeme;
    int16_t m_slot;
    ChartSlot m_theme;
};

void EcrireGrille(const ResultatVintor& r)
{
    for (const CaseVintor& c : r.cases) {
        if (c.finLigne) {
            Ancien::FinLigne();
            continue;
        }
        TypCelluleTableau cellule;
        if (c.point >= 0) {
            cellule.prendre(GestionOptions::NomPointCouleur(0, c.point, 2));
            // The value is appended to the text of the cell, so a symbol is replaced by the
            // point's written name.
            if (cellule.Symbole) {
                cellule.Symbole = false;
                cellule.Texte = GestionOptions::NomPoint(c.point);
            }
            cellule.Texte += SeparateurDeuxPoints + c.texte;
        } else {
            cellule.Texte = c.texte;
        }
        Ancien::AjouterCellule(cellule);
    }
}

}  // namespace

bool EcrireFichierDetail(const QStringList& lignes, int16_t methode)
{
    const int16_t s = SlotCourant >= 0 && SlotCourant <= 3 ? SlotCourant : int16_t(0);
    bool suffixe = false;
    QStringList texte{QStringLiteral("=== ") + GestionOptions::NomMethodeDominante(methode, suffixe, 0) +
                          QStringLiteral(" ==="),
                      QString(), NomCompletSlot(s)};
    texte += lignes;
    const QString chemin = Dossiers::TerminerParBarre(DossierDocuments) + NomFichierDetail(NomCarteSlot(s));
    // The text goes to a temporary file that replaces the old one at commit. If a step fails, the
    // previous file remains and nothing is opened.
    QSaveFile f(chemin);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    f.write((texte.join(u'\n') + u'\n').toUtf8());
    if (!f.commit()) return false;
    // The hook may not be installed, and calling an empty function would throw. Its answer is
    // ignored: once the file is written, the result is true.
    if (FORCES::ServicesRequetesForces.OuvrirDetail) FORCES::ServicesRequetesForces.OuvrirDetail(chemin);
    return true;
}

// Runs the whole method on the current slot and returns its result. `suite` may add lines to the
// detail; it is called with the scores known and the options of the method still in force.
ResultatVintor Executer(bool pointsTextes, const std::function<void(const ResultatVintor&, QStringList&)>& suite)
{
    const int16_t s = SlotCourant >= 0 && SlotCourant <= 3 ? SlotCourant : int16_t(0);
    // The general astrology table scores its method columns as it writes each row: it neither
    // writes nor opens a detail file and takes no criteria into its cells.
    const bool tableauGeneral = CommandeCourante == 625;
    const bool detail = CodeDemarrage == 137 && !tableauGeneral;
    const bool grille = ModeGrilleForces && CommandePrecedente != 624 && !tableauGeneral;
    ResultatVintor r;
    {
        // Lives until the end of this block, so the user's options and chart are back before the
        // return. The result, held outside the block, and ForcesPlanetes keep the new scores.
        GardeOptions garde;
        // These options must be set before the chart is computed. OptInt[4] is read once more by
        // DonneesDuSlot, which therefore has to run inside the same block.
        OptInt[38] = 18;
        OptInt[6] = 0;
        OptInt[1] = 0;
        SystemeMaisonsChoisi = 0;
        OptInt[4] = 2;
        OptInt[71] = 1;
        OptInt[56] = 0;
        OptInt[141] = 2;
        for (size_t k = 121; k <= 124; ++k) OptInt[k] = 1;
        const int16_t chaine = GestionOptions::ChainePointsDeLaCarte(s);
        if (chaine >= 0 && chaine < int16_t(OptStr.size())) {
            // The chain is emptied first, so that among points 0 to 18 only the planets are
            // requested, plus 12, 13, 14 and 16 when `pointsTextes` is set.
            GestionOptions::EffacerChainePoints(chaine);
            for (int16_t p = 0; p <= 18; ++p)
                if (EstPlaneteOuAngle(p, pointsTextes)) OptStr[size_t(chaine)][p] = u'2';
        }
        SlotCourant = s;
        ASTHEME::CalculerThemeCommande(CommandeCourante, 0);
        // Set again so that the data are read from the slot just computed, even if the calculation
        // moved the current slot.
        SlotCourant = s;

        r = Calculer(DonneesDuSlot(pointsTextes), detail, grille);
        for (size_t p = 0; p < 10; ++p) ForcesPlanetes[size_t(s)][p] = r.scores[p];
        if (grille) EcrireGrille(r);
        QStringList lignes = r.detail;
        // Called even when the detail is off; the lines it adds are then dropped, as they are kept
        // only in the branch below.
        if (suite) suite(r, lignes);
        if (detail) {
            // A file that could not be written does not change the result: the scores and the
            // lines are returned all the same.
            EcrireFichierDetail(lignes);
            r.detail = lignes;
        }
    }
    return r;
}

}  // namespace Vintor
