// Strengths method 18: the aspect test and its classification, the harmony of conjunctions, the
// twelve criteria on charts laid out by hand (each expected score worked out from the method's
// rules in the comments), the totals, the texts of the amounts and the detail file's name.

#include "FixtureRegles.h"
#include "common/LangueChargee.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNoms.h"
#include "techniques/ForcesVintor.h"

#include <gtest/gtest.h>

namespace essai_test_forces_vintor {

namespace {

// The method's lines are written with the names of the program's French texts.
class VintorCriteres : public ::testing::Test {
protected:
    LangueChargee m_langue{1, QStringLiteral("FR")};
};

using Vintor::AspectVintor;
using Vintor::DonneesVintor;
using Vintor::EtatPoints;

double Rad(double degres) { return degres * kDeg; }

QString Nom(int16_t p) { return GestionOptions::NomPoint(p); }

// Criteria in the order of the run.
enum Critere { C1, C2, C3, C4, C5C6, T1, T2, T3, T4, T5T6 };

// Every planet in its own domicile (Sun 15 Leo, Moon 20 Libra the exception, in Venus's sign),
// a man's chart born on a Wednesday, no hour ruler, no stars, terms and decans ruled by nobody.
DonneesVintor Fixture()
{
    DonneesVintor d;
    const double l[23] = {135, 200, 160, 50, 10, 250, 280, 320, 340, 215,   // Sun .. Pluto
                          75,  75,  95,  275, 190, 75,  105, 75,  75,        // 10 .. 18
                          100, 190, 280, 10};                                // MC Asc IC Desc
    for (size_t p = 0; p < 23; ++p) d.longitude[p] = Rad(l[p]);
    for (size_t h = 0; h < 12; ++h) d.cuspes[h] = Rad(190 + 30.0 * double(h));
    const int16_t maisons[10] = {1, 12, 7, 10, 8, 3, 2, 8, 4, 4};
    const double mondaines[10] = {0, 270, 180, 14.9, 15, 60, 359.9, 75, 30, 100};
    for (size_t p = 0; p < 10; ++p) {
        d.maison[p] = maisons[p];
        d.mondaine[p] = mondaines[p];
        d.declinaison[p] = Rad(15);
    }
    d.jourSemaine = 3;
    d.maitreHeure = -1;
    d.etoilesOuvertes = true;
    d.maitreTerme = [](double) { return int16_t(-1); };
    d.maitreDecan = [](double) { return int16_t(-1); };
    return d;
}

void ExpectPoints(const Vintor::ResultatVintor& r, Critere c, const std::array<float, 10>& attendus)
{
    ASSERT_EQ(r.criteres.size(), 10u);
    for (size_t p = 0; p < 10; ++p)
        EXPECT_FLOAT_EQ(r.criteres[size_t(c)][p], attendus[p]) << "criterion " << int(c) << " point " << p;
}

bool Contient(const Vintor::ResultatVintor& r, const QString& ligne) { return r.detail.contains(ligne); }

// The signs of the points as the method's preparation gives them.
EtatPoints Etat(const std::array<double, 23>& l)
{
    EtatPoints e;
    for (size_t p = 0; p < 23; ++p) e.signe[p] = int16_t(int(FC::Normaliser360(l[p] / kDeg) / 30.0) % 12);
    return e;
}

// The separations of the aspect table, first matching row winning (130-132 stays a trine, 139.5
// a sesquisquare), the harmony of each kind, and the orb: base orb 7 for a square, 3 for the minor
// aspects, a distance equal to the orb being out of orb. Venus at 0 Aries against Saturn.
TEST(VintorAspects, TheSeparationGivesTheAspectItsKindAndOrb)
{
    struct Cas {
        double separation;
        int16_t code;
        bool harmonique, majeur, dansOrbe;
    } cas[] = {
        {8, 1, false, true, true},        // Venus-Saturn conjunction: a dissonance in the harmony table
        {9, 1, false, true, false},       // 9 from exact: the orb of 9 itself is out of orb
        {13.99, 1, false, true, false},   // still the conjunction row, beyond its orb
        {20, 0, false, false, false},     // nothing between 14 and 40
        {45, 18, false, false, true},     {60, 3, true, false, true},
        {72, 11, true, false, true},      // 72: Aries and Gemini, same polarity
        {94.5, 4, false, true, true},     // 4.5 from the exact square, base orb 7
        {97, 4, false, true, false},      // 7 from exact: out of orb
        {120, 5, true, true, true},       {132, 5, true, true, false},
        {136, 20, false, false, true},    {138, 20, false, false, false},   // 3 from exact, orb 3
        {139.5, 20, false, false, false}, {140, 13, true, false, false},    // Aries and Leo: same polarity
        {143, 13, true, false, true},
        {150, 6, true, false, true},      // Aries and Virgo: fire and earth, elements 0 and 1
        {160, 0, false, false, false},    {170, 7, false, true, false},     {175, 7, false, true, true},
    };
    for (const Cas& c : cas) {
        std::array<double, 23> l{};
        l[3] = 0;
        l[6] = Rad(c.separation);
        const EtatPoints e = Etat(l);
        AspectVintor a;
        const bool trouve = Vintor::AspectEntrePlanetes(3, 6, l, e, a);
        EXPECT_EQ(a.code, c.code) << c.separation;
        EXPECT_EQ(trouve, c.dansOrbe) << c.separation;
        if (c.code == 0) continue;
        EXPECT_EQ(a.harmonique, c.harmonique) << c.separation;
        EXPECT_EQ(a.majeur, c.majeur) << c.separation;
        EXPECT_FLOAT_EQ(a.majoration, 0.0f) << c.separation;
    }
}

// The nodes take no aspect beyond 90 degrees but the biquintile; the orb grows by 0.5 for each
// reason of each point for a minor aspect (a sextile of two rulers of a luminary: orb 4), by 1 for
// a major one; a quintile between signs of opposite polarity is a tension aspect.
TEST(VintorAspects, NodesOrbIncreasesAndPolarity)
{
    std::array<double, 23> l{};
    AspectVintor a;
    l[12] = 0;
    for (auto [s, code, trouve] : {std::tuple{120.0, 0, false}, {144.0, 13, true}, {90.0, 4, true}, {60.0, 3, true}}) {
        l[0] = Rad(s);
        EXPECT_EQ(Vintor::AspectEntrePlanetes(12, 0, l, Etat(l), a), trouve) << s;
        EXPECT_EQ(a.code, code) << s;
    }
    l[4] = 0;
    for (auto [s, trouve] : {std::pair{63.9, true}, {64.0, false}}) {
        l[5] = Rad(s);
        EtatPoints e = Etat(l);
        e.luminaires[4] = 1;
        e.luminaires[5] = 2;
        EXPECT_EQ(Vintor::AspectEntrePlanetes(4, 5, l, e, a), trouve) << s;
        EXPECT_FLOAT_EQ(a.majoration, 1.0f);
        EXPECT_FLOAT_EQ(a.orbeBase, 3.0f);
    }
    // A square of a planet in an angular house that rules a cusp and a cluster: 1 for each reason.
    l[5] = Rad(99);
    EtatPoints e = Etat(l);
    e.angulaire[4] = true;
    e.cuspes[4] = 2;
    e.amas[5] = 1;
    EXPECT_TRUE(Vintor::AspectEntrePlanetes(4, 5, l, e, a));
    EXPECT_FLOAT_EQ(a.majoration, 3.0f);
    EXPECT_NEAR(a.ecartOrbe, 9.0f, 1e-4f);
    // Quintile of Aries and Taurus (opposite polarity) is a tension aspect.
    l[5] = Rad(40);
    l[4] = Rad(328);
    EXPECT_FALSE(Vintor::AspectEntrePlanetes(4, 5, l, Etat(l), a) && a.harmonique);
    EXPECT_EQ(a.code, 11);
}

TEST(VintorAspects, TheHarmonyOfConjunctions)
{
    struct Cas {
        int16_t p1, p2, verdict;
    } cas[] = {{0, 1, 1}, {0, 2, 0}, {1, 3, 0}, {4, 3, 1}, {5, 6, 0}, {6, 5, 0}, {5, 7, 1}, {8, 5, 0},
               {9, 5, 0}, {9, 0, 1}, {3, 3, 2}, {19, 0, 0}, {19, 1, 1}, {20, 4, 1}, {12, 14, 1}, {12, 19, 0},
               {14, 0, 0}, {0, 14, 1}, {0, 16, 0}};
    for (const Cas& c : cas) EXPECT_EQ(Vintor::HarmoniePlanetes(c.p1, c.p2), c.verdict) << c.p1 << " " << c.p2;
}

// C2 by the symbolic table (the Moon in Libra 3, Mercury in Virgo 9, every other planet in its
// domicile 12), a term and a decan of their own adding 3 and 2; C3: Wednesday gives Mercury 12;
// each planet owns the points in its domiciles (Sun itself 12; Moon the node and the Part of
// Fortune in Cancer 1 + 1; Mercury itself 6, Gemini's points weigh nothing; Venus itself 6, the
// Moon 9 and the Black Moon 1 in Libra; Mars, Jupiter 6 and 4; Saturn itself 4 and the south node
// 1; the three outer planets 2); the Sun rules its own sign (Sun + 6) and Venus rules the Moon's
// sign from Taurus (Venus + 4). T2 by the house table, T4 by the mundane sectors.
TEST_F(VintorCriteres, SymbolicValueRulershipHouseAndAngularity)
{
    DonneesVintor d = Fixture();
    Vintor::ResultatVintor r = Vintor::Calculer(d, true, false);
    ExpectPoints(r, C2, {12, 3, 9, 12, 12, 12, 12, 12, 12, 12});
    ExpectPoints(r, C3, {18, 2, 18, 20, 6, 4, 5, 2, 2, 2});
    ExpectPoints(r, T2, {6, 3, 6, 3, 9, 0, 3, 6, 3, 6});
    ExpectPoints(r, T4, {12, 12, 9, 12, 6, 2, 6, 3, 1, 6});
    EXPECT_TRUE(Contient(r, Nom(0) + QStringLiteral(" pour le ") + GestionOptions::NomSigne(4) +
                                QStringLiteral(" possède ") + Nom(0) + SeparateurDeuxPoints + QStringLiteral("12pts")))
        << r.detail.join(u'\n').toStdString();
    EXPECT_TRUE(Contient(r, Nom(3) + QStringLiteral(" Maîtrise ") + Nom(3) + QStringLiteral(" Maîtrise ") + Nom(1) +
                                SeparateurDeuxPoints + QStringLiteral("4pts")));
    // A woman's chart: the Moon becomes the main luminary (weight 12, the Sun 9): Venus owns the
    // Moon for 12, the Sun owns itself for 9; the ruler of the Moon's sign gains 6, the Sun's 4 (Venus 25, Sun 13).
    d.feminin = true;
    r = Vintor::Calculer(d, false, false);
    ExpectPoints(r, C3, {13, 2, 18, 25, 6, 4, 5, 2, 2, 2});
    // Terms and decans of their own.
    d.feminin = false;
    d.maitreTerme = [](double) { return int16_t(0); };
    d.maitreDecan = [](double) { return int16_t(3); };
    r = Vintor::Calculer(d, true, false);
    ExpectPoints(r, C2, {15, 3, 9, 14, 12, 12, 12, 12, 12, 12});
    EXPECT_TRUE(
        Contient(r, Nom(0) + QStringLiteral(" dans son terme") + SeparateurDeuxPoints + QStringLiteral("3pts")));
}

// C4 by the absolute declination, each bound belonging to the lower row; C1 by the stars within
// 2.5 degrees (12 within 1 degree for a bright star, 6 for one of magnitude 2 or more; 6 and 3
// beyond), every star in orb scoring; T1 the three planets nearest the MC 12, 6, 3 and the ruler
// of the hour 12.
TEST_F(VintorCriteres, DeclinationStarsAndElevation)
{
    DonneesVintor d = Fixture();
    const double declinaisons[10] = {0, 5, 5.01, 10, 15, 20, 20.5, -25, 25.5, -26};
    for (size_t p = 0; p < 10; ++p) d.declinaison[p] = Rad(declinaisons[p]);
    d.etoiles = {{QStringLiteral("A"), Rad(135.9), 1.4f},  {QStringLiteral("B"), Rad(199.1), 2.0f},
                 {QStringLiteral("C"), Rad(161.5), 1.0f},  {QStringLiteral("D"), Rad(162.5), 2.5f},
                 {QStringLiteral("E"), Rad(47.5), 0.5f},   {QStringLiteral("F"), Rad(248.0), 0.5f}};
    // MC at 100: Mars moved to 102, Venus to 110, Jupiter to 130.
    d.longitude[4] = Rad(102);
    d.longitude[3] = Rad(110);
    d.longitude[5] = Rad(130);
    d.maitreHeure = 4;
    const Vintor::ResultatVintor r = Vintor::Calculer(d, true, false);
    ExpectPoints(r, C4, {12, 12, 6, 6, 0, 0, 6, 6, 12, 12});
    EXPECT_TRUE(Contient(r, Nom(1) + QLatin1Char(' ') + MiseEnForme::FormatValeur(5, Rad(5), false) +
                                QStringLiteral(" [0..5[ ") + SeparateurDeuxPoints + QStringLiteral("12pts")))
        << r.detail.join(u'\n').toStdString();
    // Sun 0.9 from A (1.4): 12; Moon 0.9 from B (2.0): 6; Mercury 1.5 from C: 6 and 2.5 from D:
    // nothing; Venus (now at 110) is far from E; Jupiter at 130 far from F.
    ExpectPoints(r, C1, {12, 6, 6, 0, 0, 0, 0, 0, 0, 0});
    ExpectPoints(r, T1, {0, 0, 0, 6, 24, 3, 0, 0, 0, 0});
    EXPECT_TRUE(Contient(r, QStringLiteral("Elévation ") + Nom(4) + QStringLiteral(" = 12pts")));
    EXPECT_TRUE(Contient(r, QStringLiteral("Maître de l’heure ") + Nom(4) + QStringLiteral(" = 12pts")));
    // Without a star list C1 gives nothing.
    d.etoilesOuvertes = false;
    ExpectPoints(Vintor::Calculer(d, false, false), C1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
}

// T3: the ruler of the Ascendant's sign 12, of the following sign 6 when the second cusp lies
// beyond it, of the second following sign 3 when the second cusp lies two signs on; none when the
// second cusp shares the Ascendant's sign.
TEST_F(VintorCriteres, TheRulersOfTheAnglesSignsFollowingSigns)
{
    struct Cas {
        double asc, cuspe2;
        bool second, troisieme;
    } cas[] = {{25, 58, true, false}, {25, 62, true, true}, {2, 25, false, false}};
    for (const Cas& c : cas) {
        DonneesVintor d = Fixture();
        for (size_t h = 0; h < 12; ++h) d.cuspes[h] = Rad(c.asc + 30.0 * double(h));
        d.cuspes[1] = Rad(c.cuspe2);
        const Vintor::ResultatVintor r = Vintor::Calculer(d, true, false);
        const QString tout = r.detail.join(u'\n');
        EXPECT_TRUE(Contient(r, Nom(4) + QStringLiteral(" maitre de 1 = 12pts"))) << tout.toStdString();
        EXPECT_EQ(Contient(r, Nom(3) + QStringLiteral(" maitre de 1(2ème signe) = 6pts")), c.second) << c.cuspe2;
        EXPECT_EQ(Contient(r, Nom(2) + QStringLiteral(" maitre de 1(3ème signe) = 3pts")), c.troisieme) << c.cuspe2;
    }
}

// The totals are the sums of the criteria; the aspect sums split the same points two ways
// (celestial + terrestrial = harmonic + tension); the amounts' texts and the detail file's name.
TEST_F(VintorCriteres, TotalsAmountsAndTheDetailFilesName)
{
    const Vintor::ResultatVintor r = Vintor::Calculer(Fixture(), true, true);
    for (size_t p = 0; p < 10; ++p) {
        float somme = 0;
        for (const auto& c : r.criteres) somme += c[p];
        EXPECT_FLOAT_EQ(r.scores[p], somme) << p;
        EXPECT_TRUE(Contient(r, Nom(int16_t(p)) + QStringLiteral(" = ") + Vintor::TexteTotalVintor(r.scores[p])));
    }
    EXPECT_GT(r.scores[14] + r.scores[15], 0.0f);
    EXPECT_FLOAT_EQ(r.scores[14] + r.scores[15], r.scores[16] + r.scores[17]);
    EXPECT_EQ(r.detail.at(1), QStringLiteral("C1 : Conjonction à une étoile fixe"));
    EXPECT_TRUE(r.detail.contains(QStringLiteral("T5+T6 : Aspects terrestres des planètes")));
    // The criteria table: a new row once a row holds more than five cells.
    int colonne = 0;
    for (const Vintor::CaseVintor& c : r.cases) {
        if (c.finLigne) colonne = 0;
        else if (c.point < 0 && c.texte.contains(QStringLiteral(" : ")) && c.texte.size() > 3) {
            EXPECT_LE(colonne, 5) << c.texte.toStdString();
        }
        if (!c.finLigne) ++colonne;
    }
    for (auto [v, t] : {std::pair{12.0f, "12pts"}, {4.5f, "4.5pts"}, {0.0f, "0pts"}, {2.5f, "2.5pts"}})
        EXPECT_EQ(Vintor::TexteTotalVintor(v), QString::fromLatin1(t));
    const QString debut = Ressources::Texte(2368) + QLatin1Char(' ');
    EXPECT_EQ(Vintor::NomFichierDetail(QStringLiteral("  Essai  ")), debut + QStringLiteral("Essai.txt"));
    EXPECT_EQ(Vintor::NomFichierDetail(QStringLiteral("../a/b:c*")), debut + QStringLiteral("_a_b_c_.txt"));
}

}  // namespace

}  // namespace essai_test_forces_vintor
