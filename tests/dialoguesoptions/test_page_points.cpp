// The planets and points page: the boxes' rules, the shift-click ranges, the copy of level 1 and
// what accepting writes into the three level strings. Expected values from the page's
// description of the program (its rules table and its worked edge cases).
#include "dialoguesoptions/PagePoints.h"
#include "options/Options.h"

#include <gtest/gtest.h>

namespace essai_page_points {

namespace {

class Points : public ::testing::Test {
protected:
    void SetUp() override { m_options = InstantaneOptions::Prendre(); }
    void TearDown() override { m_options.Remettre(); }
    InstantaneOptions m_options;

    // A record of n rows for points 0..n-1, nothing ticked.
    static PagePoints::Etat Etat(int n, bool etendu)
    {
        PagePoints::Etat e;
        e.etendu = etendu;
        for (int16_t p = 0; p < n; ++p) e.lignes.push_back({p, {}, {}});
        return e;
    }
    static QString Ligne(const PagePoints::Ligne& l)
    {
        QString s;
        for (size_t n = 0; n < 3; ++n) s += QString::number(l.aspects[n] ? 2 : l.montrer[n] ? 1 : 0);
        return s;
    }
};

TEST_F(Points, TheBoxesOfARowFollowEachOther)
{
    struct Cas {
        const char* quoi;
        bool etendu;
        int niveau;
        bool aspects, valeur;
        const char* avant;   // digits of levels 1..3
        const char* apres;
    };
    const Cas cas[] = {
        {"aspects tick show", true, 0, true, true, "000", "200"},
        {"unticking show unticks aspects", true, 0, false, false, "222", "022"},
        {"unticking aspects leaves show", true, 0, true, false, "200", "100"},
        {"simplified: level 1 aspects go to every level", false, 0, true, true, "000", "222"},
        {"simplified: level 1 show goes to every level", false, 0, false, true, "020", "121"},
        {"simplified: unticking level 1 show clears all", false, 0, false, false, "212", "000"},
        {"level 2 show unticked unticks its aspects", true, 1, false, false, "222", "202"},
        {"level 3 aspects tick its show", true, 2, true, true, "000", "002"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        PagePoints::Etat e = Etat(1, c.etendu);
        for (size_t n = 0; n < 3; ++n) {
            e.lignes[0].aspects[n] = c.avant[n] == '2';
            e.lignes[0].montrer[n] = c.avant[n] != '0';
        }
        PagePoints::Cocher(e, 0, c.niveau, c.aspects, c.valeur);
        EXPECT_EQ(Ligne(e.lignes[0]), QString::fromLatin1(c.apres));
    }
}

TEST_F(Points, AShiftClickGivesTheRangeTheClickedValue)
{
    PagePoints::Etat e = Etat(6, true);
    PagePoints::Plage p;
    // A shift-click without an earlier click changes only its row and becomes the anchor.
    PagePoints::CliquerNiveau1(e, p, 1, false, true);
    EXPECT_EQ(Ligne(e.lignes[1]), QStringLiteral("100"));
    EXPECT_EQ(Ligne(e.lignes[0]), QStringLiteral("000"));
    EXPECT_EQ(p.ancre, 1);
    // From the anchor down to row 4, in either direction.
    PagePoints::CliquerNiveau1(e, p, 4, false, true);
    for (size_t r = 1; r <= 4; ++r) EXPECT_EQ(Ligne(e.lignes[r]), QStringLiteral("100")) << r;
    EXPECT_EQ(Ligne(e.lignes[5]), QStringLiteral("000"));
    // A range on "with aspects" ticks both boxes of each row.
    PagePoints::CliquerNiveau1(e, p, 2, true, true);
    for (size_t r = 2; r <= 4; ++r) EXPECT_EQ(Ligne(e.lignes[r]), QStringLiteral("200")) << r;
    // One that unticks unticks "show" too.
    PagePoints::CliquerNiveau1(e, p, 0, false, false);
    PagePoints::CliquerNiveau1(e, p, 3, true, true);
    EXPECT_EQ(Ligne(e.lignes[3]), QStringLiteral("000"));
    for (size_t r = 1; r <= 2; ++r) EXPECT_EQ(Ligne(e.lignes[r]), QStringLiteral("000")) << r;
}

TEST_F(Points, TheCopyAndTheColumns)
{
    PagePoints::Etat e = Etat(2, true);
    PagePoints::Cocher(e, 0, 0, true, true);
    e.lignes[1].montrer = {false, true, true};
    PagePoints::CopierNiveau1(e);
    EXPECT_EQ(Ligne(e.lignes[0]), QStringLiteral("222"));
    EXPECT_EQ(Ligne(e.lignes[1]), QStringLiteral("000"));
    EXPECT_EQ(PagePoints::LignesParColonne(30), 10);
    EXPECT_EQ(PagePoints::LignesParColonne(4), 2);
    EXPECT_EQ(PagePoints::LignesParColonne(1), 1);
}

TEST_F(Points, AcceptingWritesTheChangedDigitsAndKeepsThePointsNotListed)
{
    // Stored: point 5 with aspects everywhere, point 40 (not on the page) shown on level 2, and a
    // listed point stored as "9".
    OptStr[10] = QString(47, u'0');
    OptStr[11] = QString(47, u'0');
    OptStr[20] = QString(47, u'0');
    for (int k : {10, 11, 20}) OptStr[size_t(k)][5] = u'2';
    OptStr[11][40] = u'1';
    OptStr[10][7] = u'9';
    OptInt[186] = 1;
    PagePoints::Etat ouverture;
    ouverture.etendu = true;
    for (int16_t p : {5, 6, 7}) {
        PagePoints::Ligne l;
        l.point = p;
        for (size_t n = 0; n < 3; ++n) {
            const QChar d = OptStr[std::array<size_t, 3>{10, 11, 20}[n]][p];
            l.aspects[n] = d == u'2';
            l.montrer[n] = d == u'1' || d == u'2';
        }
        ouverture.lignes.push_back(l);
    }
    const auto avant = InstantaneOptions::Prendre();
    EXPECT_EQ(PagePoints::Accepter(ouverture, ouverture), 0);
    EXPECT_TRUE(InstantaneOptions::Prendre() == avant);

    PagePoints::Etat e = ouverture;
    PagePoints::Cocher(e, 1, 0, false, true);   // point 6 shown on level 1
    PagePoints::Cocher(e, 0, 2, false, false);  // point 5 hidden on level 3
    EXPECT_EQ(PagePoints::Accepter(ouverture, e), 2);
    EXPECT_EQ(OptStr[10][6], u'1');
    EXPECT_EQ(OptStr[20][5], u'0');
    EXPECT_EQ(OptStr[11][40], u'1');   // not listed: kept
    EXPECT_EQ(OptStr[10][7], u'9');    // listed but untouched: kept
    EXPECT_EQ(OptStr[10][5], u'2');
}

}  // namespace

}  // namespace essai_page_points
