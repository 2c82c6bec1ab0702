// The wheel of counts of the graph kinds, against values worked by hand from its rules: reference
// radius R = 200, one count at g = 1.5 R / (largest count), the circle of the mean count at
// h = (total / classes) g (R when under 30), the class lines from m to h and their labels at o
// (m = h / 2 and o = 0.8 h when 0.8 h reaches R, else both R); 360 classes with a line every 30
// (every 10 for the distances between two planets), 36 with a line each; the zodiacal kinds 5 and
// 8 mirrored, the decans turning the other way. Also the selection script of kind 29.

#include "core/FC.h"
#include "statistics/EtatStatistiques.h"
#include "statistics/RoueStatistique.h"
#include "statistics/SelectionCartes.h"
#include "texts/EtatScript.h"

#include <gtest/gtest.h>

#include <cmath>

namespace essai_roue_statistique {

namespace {

std::vector<double> Comptes(size_t n, std::initializer_list<std::pair<size_t, double>> valeurs)
{
    std::vector<double> c(n, 0.0);
    for (const auto& [i, v] : valeurs) c[i] = v;
    return c;
}

struct Cas {
    const char* nom;
    int16_t genre;
    std::vector<double> comptes;
    double sommet, echelle, moyen, interieur, etiquettes;
    int pas;
    bool miroir, polygone;
};

}  // namespace

TEST(RoueStatistique, GeometryOfTheWheelByKindAndCounts)
{
    // 120 charts by degree: 40 degrees of 3 charts. g = 300 / 3 = 100; h = 120 / 360 x 100 = 33.3.
    std::vector<double> trois(360, 0.0);
    for (size_t i = 0; i < 40; ++i) trois[i * 9] = 3;
    // 36 sectors of 10: g = 300 / 10 = 30, h = 10 x 30 = 300, 0.8 h = 240 >= 200: m = 150, o = 240.
    const std::vector<double> dix(36, 10.0);
    // One chart a degree: g = 300, h = 300: m = 150, o = 240.
    const std::vector<double> un(360, 1.0);
    // One count of 36 among 36 decans: g = 300 / 36, h = 1 x 300 / 36 = 8.3 < 30: h = R.
    const Cas cas[] = {
            {"zodiac, 120 charts", 5, trois, 3, 100, 120.0 / 360 * 100, 200, 200, 30, true, true},
            {"sectors, 10 each", 6, dix, 10, 30, 300, 150, 240, 1, false, true},
            {"decans, no count", 7, std::vector<double>(36, 0.0), 1, 300, 200, 200, 200, 1, false, false},
            {"decans, one class", 7, Comptes(36, {{4, 36}}), 36, 300.0 / 36, 200, 200, 200, 1, false, true},
            {"distances, a chart a degree", 8, un, 1, 300, 300, 150, 240, 10, true, true},
            {"domitude, a chart a degree", 9, un, 1, 300, 300, 150, 240, 30, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const GENSTT::RoueComptes r = GENSTT::GeometrieRoue(c.genre, c.comptes);
        EXPECT_DOUBLE_EQ(r.rayon, 200);
        EXPECT_DOUBLE_EQ(r.sommet, c.sommet);
        EXPECT_NEAR(r.echelle, c.echelle, 1e-9);
        EXPECT_NEAR(r.moyen, c.moyen, 1e-9);
        EXPECT_NEAR(r.interieur, c.interieur, 1e-9);
        EXPECT_NEAR(r.etiquettes, c.etiquettes, 1e-9);
        EXPECT_EQ(r.pasLignes, c.pas);
        EXPECT_EQ(r.miroir, c.miroir);
        EXPECT_EQ(r.polygone, c.polygone);
        EXPECT_NEAR(std::abs(r.largeur), FC::DeuxPi / double(c.comptes.size()), 1e-12);
        EXPECT_EQ(r.largeur < 0, c.genre == 7);
    }
}

TEST(RoueStatistique, AnglesOfTheClasses)
{
    // Class 90 of the zodiac (mirrored): 2 pi - pi / 2. Sector 9 of 36: pi / 2; decan 9: - pi / 2.
    // The rotation of the wheel is added before the mirror.
    const auto angle = [](int16_t genre, size_t n, double classe, double rotation) {
        return GENSTT::AngleRoue(GENSTT::GeometrieRoue(genre, std::vector<double>(n, 1.0)), classe, rotation);
    };
    EXPECT_NEAR(angle(5, 360, 90, 0), 1.5 * FC::Pi, 1e-12);
    EXPECT_NEAR(angle(5, 360, 90, FC::Pi / 2), FC::Pi, 1e-12);
    EXPECT_NEAR(angle(6, 36, 9, 0), FC::Pi / 2, 1e-12);
    EXPECT_NEAR(angle(7, 36, 9, 0), -FC::Pi / 2, 1e-12);
    EXPECT_NEAR(angle(9, 360, 180, 0.25), FC::Pi + 0.25, 1e-12);
}

TEST(RoueStatistique, LabelsOfTheClasses)
{
    EXPECT_EQ(GENSTT::LibelleClasseRoue(6, 0), QStringLiteral("1"));
    EXPECT_EQ(GENSTT::LibelleClasseRoue(6, 35), QStringLiteral("36"));
    EXPECT_EQ(GENSTT::LibelleClasseRoue(5, 330), QStringLiteral("330"));
    EXPECT_EQ(GENSTT::LibelleClasseRoue(8, 0), QStringLiteral("0"));
    // A decan ends with its number in the sign.
    EXPECT_TRUE(GENSTT::LibelleClasseRoue(7, 4).endsWith(u'2'));
    EXPECT_TRUE(GENSTT::LibelleClasseRoue(7, 35).endsWith(u'3'));
}

TEST(RoueStatistique, TheTwoValuesOfTheStateFile)
{
    // One sector of 36 charts, 35 empty: mean 1, summed squares 35^2 + 35 x 1 = 1260;
    // over the total 1260 / 36 = 35, and the table's deviation sqrt(35) = 5.916.
    float a = -1, b = -1;
    GENSTT::ValeursEtatRoue(6, Comptes(36, {{0, 36}}), a, b);
    EXPECT_NEAR(a, 35.0, 1e-4);
    EXPECT_NEAR(b, std::sqrt(35.0), 1e-5);
    // One count of 10 and 35 of 0 over the 36 sectors: mean 10/36, summed squares
    // 9.722^2 + 35 x 0.2778^2 = 97.22 (by hand); over the total 10: 9.722, root 3.118.
    GENSTT::ValeursEtatRoue(6, Comptes(36, {{4, 10}}), a, b);
    EXPECT_NEAR(a, 9.7222, 1e-3);
    EXPECT_NEAR(b, 3.1180, 1e-3);
    GENSTT::ValeursEtatRoue(7, Comptes(36, {{0, 36}}), a, b);
    EXPECT_NEAR(a, 35.0, 1e-5);
    // No point row for the 360-degree kinds; no count, no value.
    GENSTT::ValeursEtatRoue(5, std::vector<double>(360, 2.0), a, b);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    GENSTT::ValeursEtatRoue(6, std::vector<double>(36, 0.0), a, b);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
}

TEST(RoueStatistique, TheCountsOfTheStateAreThePlanetsRowOrTheDegrees)
{
    // 36 classes of point 3: the variables 108 to 143; 360 classes: 0 to 359.
    const std::vector<float> avant = SC2::VariablesScript;
    SC2::VariablesScript.assign(564 * 3 + 1, 0.0f);
    SC2::VariablesScript[108] = 4.4f;
    SC2::VariablesScript[143] = 7;
    SC2::VariablesScript[0] = 9;
    SC::EtatStatistique e;
    e.classes = 36;
    e.point1 = 3;
    std::vector<double> c = GENSTT::ComptesEtat(e);
    ASSERT_EQ(c.size(), 36u);
    EXPECT_EQ(c[0], 4);
    EXPECT_EQ(c[35], 7);
    e.classes = 360;
    c = GENSTT::ComptesEtat(e);
    ASSERT_EQ(c.size(), 360u);
    EXPECT_EQ(c[0], 9);
    EXPECT_EQ(c[108], 4);
    SC2::VariablesScript = avant;
}

// Kind 29, the Alchocoden: the chart computed with its Alchocoden, and no condition line.
TEST(SelectionStatistique, TheAlchocodenScriptHoldsTheCommandAndNoCondition)
{
    GENSTT::ConditionStat = QStringLiteral("@xSol");
    const QStringList l = GENSTT::ComposerScriptSelection(29);
    EXPECT_EQ(l, (QStringList{QStringLiteral("# CALCUL THEME"), QStringLiteral("N"), QStringLiteral("# ALCHOCODEN")}));
    for (const QString& ligne : l) EXPECT_FALSE(ligne.startsWith(u'\u00AB')) << qPrintable(ligne);
    GENSTT::ConditionStat.clear();
}

}  // namespace essai_roue_statistique
