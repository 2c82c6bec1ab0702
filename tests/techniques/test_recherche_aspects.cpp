// The search of dates by numbers of aspects on counts made for the test: the periods the rules of
// the technique's description give (a period closes when a kind fails or when the counts of the
// kinds taking part change; the last line is the period still open, or "Fin"), the conditions
// read from their two characters a code, and the guarded progress of a search of one moment.
#include "techniques/RechercheAspects.h"

#include <gtest/gtest.h>

namespace essai_recherche_aspects {

namespace {

// Hours 0..9 (steps of 1/24 day from day 0); trines (code 5) and oppositions (code 7) by hour.
constexpr int kTrigones[10] = {0, 2, 2, 3, 3, 0, 2, 2, 2, 1};
constexpr int kOppositions[10] = {0, 0, 1, 0, 0, 0, 0, 0, 0, 0};

AspFigure::Recherche Essai(const QString& conditions, double heures)
{
    AspFigure::Recherche r;
    r.debut = 0;
    r.fin = heures / 24;
    r.conditions = AspFigure::LireConditions(conditions);
    return r;
}

QStringList Chercher(const AspFigure::Recherche& r, int* pas = nullptr, std::function<bool()> interrompre = {})
{
    return AspFigure::Rechercher(
        r,
        [pas](double jour) {
            if (pas) ++*pas;
            const int h = int(std::lround(jour * 24));
            AspFigure::Comptes c{};
            c[5] = kTrigones[h % 10];
            c[7] = kOppositions[h % 10];
            return c;
        },
        [](double jour) { return QStringLiteral("H%1").arg(std::lround(jour * 24)); },
        [](int16_t code) { return QStringLiteral("A%1").arg(code); }, interrompre);
}

// Conditions text: two characters for each code c at 2c + 1 (1-based).
QString Conditions(std::initializer_list<std::pair<int, const char*>> valeurs)
{
    QString t(100, u' ');
    for (const auto& [code, v] : valeurs) t.replace(2 * code, 2, QLatin1String(v));
    return t;
}

TEST(RechercheAspects, NoOppositionAndTwoTrinesMakeThreePeriods)
{
    const QStringList l = Chercher(Essai(Conditions({{7, "-1"}, {5, " 2"}}), 9));
    const QStringList attendu{
        QStringLiteral("H0  \tH9 \tA7 \tA5"),   // the kinds in display order: opposition, then trine
        QStringLiteral("H0  \tH9 \t-1 \t2"),
        QString(),
        QStringLiteral("H1  \tH1  \t \t   \t02"),
        QStringLiteral("H3  \tH4  \t \t   \t03"),
        QStringLiteral("H6  \tH8  \t \t   \t02"),
        QStringLiteral("Fin"),
    };
    EXPECT_EQ(l, attendu) << qPrintable(l.join(u'\n'));
}

TEST(RechercheAspects, WithoutConditionsOnePeriodRunsToTheEndWithoutFin)
{
    const QStringList l = Chercher(Essai(QString(100, u'0'), 9));
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0], QStringLiteral("H0  \tH9"));
    EXPECT_EQ(l[3], QStringLiteral("H0  \tH9  \t"));
}

TEST(RechercheAspects, AnEndBeforeTheStartGivesFinAlone)
{
    AspFigure::Recherche r = Essai(Conditions({{5, " 1"}}), 9);
    r.fin = -1;
    EXPECT_EQ(Chercher(r), QStringList{QStringLiteral("Fin")});
}

TEST(RechercheAspects, AStopKeepsThePeriodsFoundAndTheLastLine)
{
    int pas = 0;
    const QStringList l =
        Chercher(Essai(Conditions({{5, " 2"}}), 9), &pas, [&pas] { return pas >= 4; }); // hours 0 to 3
    EXPECT_EQ(pas, 4);
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l[3], QStringLiteral("H1  \tH2  \t \t02"));
    EXPECT_EQ(l[4], QStringLiteral("H3  \tH3  \t \t03"));   // still open: no "Fin"
}

TEST(RechercheAspects, ConditionsAndProgress)
{
    const auto c = AspFigure::LireConditions(Conditions({{1, " 3"}, {49, "-1"}, {31, " 4"}, {4, " 0"}, {6, "xx"}}));
    ASSERT_EQ(c.size(), 2u);   // the declination aspects (31) are not examined
    EXPECT_EQ(c[0].code, 1);
    EXPECT_EQ(c[0].n, 3);
    EXPECT_EQ(c[1].code, 49);
    EXPECT_EQ(c[1].n, -1);
    EXPECT_EQ(AspFigure::Progression(5, 5, 5), 100);   // start = end: no division by zero
    EXPECT_EQ(AspFigure::Progression(1, 0, 8), 12);    // 12.5: halves to the even neighbour
    EXPECT_EQ(AspFigure::Progression(3, 0, 8), 38);    // 37.5
}

}  // namespace

}  // namespace essai_recherche_aspects
