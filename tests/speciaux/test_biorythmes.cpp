// The biorhythm cycles of a birth: positions by day, the curve file made by the rule of the
// cycles, the text curve and the periods of equal phases, and the dates refused. Independent
// values: the three cycles are sine waves of 23, 28 and 33 days that start rising at the birth
// (their value on day n is sin(2 pi n / period)), computed here apart from the program.

#include "common/LangueChargee.h"
#include "speciaux/Biorythmes.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <cmath>

namespace essai_biorythmes {

namespace {

constexpr double kPi = 3.14159265358979323846;

Biorythmes::Courbe Fichier()
{
    QFile f(QStringLiteral(VELMOR_DATA_DIR) + QStringLiteral("Datacoub.dat"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(f.fileName());
    QString erreur;
    const auto c = Biorythmes::LireCourbe(f.readAll(), erreur);
    EXPECT_TRUE(c.has_value()) << qPrintable(erreur);
    return c.value_or(Biorythmes::Courbe{});
}

class Biorythmes_ : public ::testing::Test {
protected:
    LangueChargee m_langue{1, QStringLiteral("FR")};
};

}  // namespace

// Birth and start 1 January 2000: every cycle at position 1; each comes back to 1 after its period;
// a year later (365 days) 365 mod 23 = 20, mod 28 = 1, mod 33 = 2.
TEST_F(Biorythmes_, PositionsOfTheCycles)
{
    const double naissance = *Biorythmes::LireDate(1, 1, 2000);
    struct Cas {
        int jourSpan;   // day 1 is the start day
        std::array<int16_t, 3> positions;
    } cas[] = {{1, {1, 1, 1}},   {2, {2, 2, 2}},   {24, {1, 24, 24}},
               {29, {6, 1, 29}}, {34, {11, 6, 1}}, {366, {21, 2, 3}}};
    for (const Cas& c : cas)
        for (int cycle = 0; cycle < 3; ++cycle)
            EXPECT_EQ(Biorythmes::Position(cycle, naissance, naissance + c.jourSpan - 1), c.positions[size_t(cycle)])
                << c.jourSpan << " " << cycle;
    // Half a day still counts as the birth day; the day before the birth has no position.
    EXPECT_EQ(Biorythmes::Position(0, naissance, naissance + 0.49), 1);
    EXPECT_EQ(Biorythmes::Position(0, naissance, naissance + 0.5), 2);
    EXPECT_EQ(Biorythmes::Position(0, naissance, naissance - 1), 0);
}

TEST_F(Biorythmes_, DatesThatDoNotExistAreRefused)
{
    EXPECT_FALSE(Biorythmes::LireDate(30, 2, 2001).has_value());
    EXPECT_FALSE(Biorythmes::LireDate(29, 2, 2001).has_value());
    EXPECT_TRUE(Biorythmes::LireDate(29, 2, 2000).has_value());
    EXPECT_FALSE(Biorythmes::LireDate(31, 4, 1990).has_value());
    EXPECT_FALSE(Biorythmes::LireDate(0, 1, 1990).has_value());
    EXPECT_FALSE(Biorythmes::LireDate(1, 13, 1990).has_value());
    // 1 January 2000 is the day number -0.5 (J2000.0 is noon of that day).
    EXPECT_EQ(*Biorythmes::LireDate(1, 1, 2000), -0.5);
}

// Each cycle's phase code in the shipped curve file agrees with the sign of its sine wave, with the
// critical days where the wave crosses the axis.
TEST_F(Biorythmes_, TheCurveFileFollowsTheSineWaves)
{
    const Biorythmes::Courbe c = Fichier();
    for (int cycle = 0; cycle < 3; ++cycle) {
        const int periode = Biorythmes::kPeriodes[size_t(cycle)];
        for (int p = 1; p <= periode; ++p) {
            const double a = std::sin(2 * kPi * (p - 1) / periode), b = std::sin(2 * kPi * p / periode);
            const bool critique = std::fabs(a) < 1e-9 || (std::fabs(b) > 1e-9 && (a > 0) != (b > 0));
            const int16_t attendu = critique ? 1 : a > 0 ? 0 : 2;
            EXPECT_EQ(c.codes[size_t(cycle)][size_t(p)], attendu) << cycle << " " << p;
            // The mark stands right of the axis above it, left below it.
            const QString& t = c.textes[size_t(cycle)][size_t(p)];
            const qsizetype marque = t.indexOf(QRegularExpression(QStringLiteral("[PEI]")));
            if (a > 0.1) { EXPECT_GT(marque, t.size() / 2) << cycle << " " << p; }
            if (a < -0.1) { EXPECT_LT(marque, t.size() / 2) << cycle << " " << p; }
        }
    }
}

// A span of 31 days: 31 curve lines under the header, labelled with the first five characters of
// the date; the periods of equal phases run over 32 days.
TEST_F(Biorythmes_, TheCurveAndThePeriodsOfASpan)
{
    const Biorythmes::Courbe c = Fichier();
    const double naissance = *Biorythmes::LireDate(15, 6, 1990);
    const double debut = *Biorythmes::LireDate(1, 1, 2024);
    const QStringList lignes = Biorythmes::LignesCourbe(c, naissance, debut, 31);
    ASSERT_EQ(lignes.size(), 32);
    EXPECT_TRUE(lignes[0].startsWith(QStringLiteral("Jour "))) << qPrintable(lignes[0]);
    EXPECT_TRUE(lignes[1].startsWith(QStringLiteral("01.01"))) << qPrintable(lignes[1]);
    EXPECT_TRUE(lignes[31].startsWith(QStringLiteral("31.01"))) << qPrintable(lignes[31]);
    // 1 January 2024 is day 12253 of life: physical 12253 mod 23 = 17 (position 18), emotional 17
    // (position 18), intellectual 10 (position 11); the mark of each cycle at its wave's value.
    const int n = int(std::floor(debut - naissance + 0.5));
    ASSERT_EQ(n, 12253);
    const qsizetype w = c.textes[0][1].size();
    for (int cycle = 0; cycle < 3; ++cycle) {
        const int periode = Biorythmes::kPeriodes[size_t(cycle)];
        const double v = std::sin(2 * kPi * (n % periode) / periode);
        const QString morceau = lignes[1].mid(5 + cycle * w, w);
        const qsizetype marque = morceau.indexOf(QRegularExpression(QStringLiteral("[PEI]")));
        EXPECT_EQ(marque, std::lround((v + 1) / 2 * (w - 1))) << cycle << " " << qPrintable(lignes[1]);
    }
    const std::vector<Biorythmes::Periode> periodes = Biorythmes::Periodes(c, naissance, debut, 31);
    ASSERT_FALSE(periodes.empty());
    EXPECT_EQ(periodes.front().debut, debut);
    EXPECT_EQ(periodes.back().fin, debut + 30);
    for (size_t i = 1; i < periodes.size(); ++i) {
        EXPECT_EQ(periodes[i].debut, periodes[i - 1].fin + 1);
        EXPECT_NE(periodes[i].codes, periodes[i - 1].codes);
    }
    // Each period's signs are the signs of the three waves on its days.
    for (const auto& p : periodes)
        for (int cycle = 0; cycle < 3; ++cycle) {
            const int16_t pos = Biorythmes::Position(cycle, naissance, p.debut);
            EXPECT_EQ(p.codes[cycle], Biorythmes::Signe(c.codes[size_t(cycle)][size_t(pos)]));
        }
}

TEST_F(Biorythmes_, ABrokenCurveFileIsRefusedWithItsLine)
{
    QString erreur;
    EXPECT_FALSE(Biorythmes::LireCourbe(QByteArray("1,\"a\",0,\"b\",2,\"c\"\r\n"), erreur).has_value());
    EXPECT_EQ(erreur, QStringLiteral("33 lines expected, 1 found"));
    QByteArray lignes;
    for (int p = 1; p <= 33; ++p)
        lignes += p == 7 ? "1,\"ab\",3,\"cd\",0,\"ef\"\r\n" : "1,\"ab\",0,\"cd\",2,\"ef\"\r\n";
    EXPECT_FALSE(Biorythmes::LireCourbe(lignes, erreur).has_value());
    EXPECT_EQ(erreur, QStringLiteral("line 7: a code 0 to 2 and a text of the first text's width expected"));
}

}  // namespace essai_biorythmes
