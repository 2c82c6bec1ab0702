// The built-in significations on small chart records: which significations are listed and how
// (the counts of conditions that hold over the conditions tested, the threshold by their number),
// the detailed text, the harmonious conjunctions. The records are written by hand: each case sets
// only what its conditions read.

#include "outils_textes.h"

#include "texts/Significations.h"

namespace essai_significations {

namespace {

using Significat::Carte;

class Significations : public DossiersTextes {};

// Points and signs by number: Sun 0, Moon 1, Mercury 2, Mars 4, Jupiter 5, Saturn 6, Uranus 7,
// Neptune 8; Aquarius 10.
TEST_F(Significations, AChartWithoutStrengthsOrAspectsHasNoSignification)
{
    EXPECT_EQ(Significat::Evaluer(Carte(), false).toStdString(), "");
    EXPECT_EQ(Significat::Evaluer(Carte(), true).toStdString(), "");
}

TEST_F(Significations, TwoOfTheFiveConditionsOfCourageListItWithItsCounts)
{
    Carte c;
    // Mars conjunct Jupiter; no square or opposition of Saturn to the lights.
    c.aspects = {{4, 5, 1}};
    EXPECT_EQ(Significat::Evaluer(c, false).toStdString(), "* Courage (2/5)\r\n");
    const std::string detail = Significat::Evaluer(c, true).toStdString();
    EXPECT_EQ(detail.rfind("* Courage *\r\n", 0), 0u) << detail;
    EXPECT_NE(detail.find("Mars en conjonction avec Jupiter : Oui\r\n"), std::string::npos) << detail;
    EXPECT_NE(detail.find("Mars dans le voisinage des Axes : Non\r\n"), std::string::npos) << detail;
    EXPECT_NE(detail.find("Pas de graves dissonances entre Saturne et les luminaires : Oui\r\n"), std::string::npos);
    EXPECT_EQ(detail.substr(detail.size() - 10), " (2/5)\r\n\r\n") << detail;
    // The scepticism's one condition of six (Uranus, Neptune and Pluto not dominant) is below its
    // threshold: none of its lines is written.
    EXPECT_EQ(detail.find("Uranus, Neptune, Pluton"), std::string::npos) << detail;

    // A square of Saturn to the Sun takes one condition away: 1 of 5 is below the threshold.
    c.aspects.push_back({0, 6, 4});
    EXPECT_EQ(Significat::Evaluer(c, false).toStdString(), "");
}

TEST_F(Significations, AConditionWithThreeTrueSubConditionsCountsOnceWithThreePlusSigns)
{
    Carte c;
    // Neptune square the Sun and the Moon, Uranus square the Sun; the Moon in Aquarius.
    c.aspects = {{0, 8, 4}, {1, 8, 4}, {0, 7, 4}};
    c.signe[1] = 10;
    EXPECT_EQ(Significat::Evaluer(c, false).toStdString(), "* Intuition (2/5)\r\n");
    const std::string detail = Significat::Evaluer(c, true).toStdString();
    EXPECT_NE(detail.find("Puissants aspects entre Neptune, Uranus et les Luminaires (surtout avec la Lune) +++ : Oui"),
              std::string::npos)
        << detail;
    EXPECT_NE(detail.find("Lune et Soleil dans le Verseau : Oui"), std::string::npos) << detail;
}

TEST_F(Significations, UnderTheAlmutenMethodTheScepticismHasFiveConditions)
{
    Carte c;
    // Mars square Mercury, the Moon and the Sun.
    c.aspects = {{2, 4, 4}, {1, 4, 4}, {0, 4, 4}};
    EXPECT_NE(Significat::Evaluer(c, false).indexOf(QStringLiteral("* Tendance au scepticisme (3/6)\r\n")), -1)
        << qPrintable(Significat::Evaluer(c, false));
    c.methodeAlmuten = true;
    EXPECT_NE(Significat::Evaluer(c, false).indexOf(QStringLiteral("* Tendance au scepticisme (2/5)\r\n")), -1)
        << qPrintable(Significat::Evaluer(c, false));
}

TEST_F(Significations, ABadlyAspectedWeakSaturnCancelsTheDominantOfFinances)
{
    Carte c;
    // The Sun alone has a strength: it dominates (R = 10).
    c.positionne[0] = true;
    c.force[0] = 10;
    for (size_t p = 1; p < 10; ++p) c.force[p] = 360000;
    c.signe[0] = 3;
    c.signeLongitude[0] = 3;
    EXPECT_NE(Significat::Evaluer(c, false).indexOf(QStringLiteral("* Finances (1/3)\r\n")), -1)
        << qPrintable(Significat::Evaluer(c, false));
    // Saturn, without strength, squares six planets: the weight -1 condition holds, s = 0.
    for (int16_t p : {0, 1, 2, 3, 4, 5}) c.aspects.push_back({p, 6, 4});
    EXPECT_EQ(Significat::Evaluer(c, false).indexOf(QStringLiteral("Finances")), -1)
        << qPrintable(Significat::Evaluer(c, false));
}

TEST_F(Significations, HarmoniousAspects)
{
    struct Cas {
        int16_t a, b, code;
        bool attendu;
    } cas[] = {
        {0, 2, 1, true},    {0, 3, 1, true},  {0, 1, 1, false},  {1, 0, 1, false}, {0, 14, 1, false},
        {1, 4, 1, false},   {2, 8, 1, false}, {2, 3, 1, true},   {4, 5, 1, false}, {8, 19, 1, true},
        {8, 9, 1, false},   {12, 14, 1, false}, {3, 5, 1, true}, {4, 6, 3, true},  {0, 6, 5, true},
        {0, 6, 2, true},    {0, 6, 4, false}, {0, 6, 7, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Significat::EstAspectHarmonieux(c.a, c.b, c.code), c.attendu) << c.a << " " << c.b << " " << c.code;
}

}  // namespace

}  // namespace essai_significations
