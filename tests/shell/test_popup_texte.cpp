// The pop-up text window's rules: the size it takes for a text, and where its controls go.

#include "shell/EtatDispatch.h"
#include "shell/PopUpTexte.h"

#include <gtest/gtest.h>

namespace essai_popup_texte {

namespace {

// A font where every character is 100 twips wide and "X" 240 twips high, on a screen of
// 20000 x 15000 twips; windows without borders, so that the rule shows alone.
class PopUpTexteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_bords = {LargeurBordsFenetre, HauteurBordsFenetre};
        LargeurBordsFenetre = 0;
        HauteurBordsFenetre = 0;
        m.LargeurTexte = [](const QString& t) { return 100.0 * t.size(); };
        m.largeurX = 100;
        m.hauteurX = 240;
        m.largeurEcran = 20000;
        m.hauteurEcran = 15000;
    }
    void TearDown() override
    {
        LargeurBordsFenetre = m_bords.first;
        HauteurBordsFenetre = m_bords.second;
        CommandePrecedente = 254;
    }
    AS::MesuresPopUp m;
    std::pair<float, float> m_bords;
};

TEST_F(PopUpTexteTest, SizeFollowsTheText)
{
    const QString ligne30(30, u'a');
    const QString ligne1000(1000, u'b');
    const struct {
        const char* cas;
        QString texte;
        bool retour;
        int32_t largeur, hauteur;
    } cas[] = {
        // One line without wrap: its width + 6 X, two line heights.
        {"one line", ligne30, false, 3000 + 600, 2 * 240},
        {"three lines", ligne30 + "\r\n" + QString(10, u'c') + "\r\n" + QString(50, u'd'), false, 5000 + 600, 4 * 240},
        {"lone line feeds end lines too", ligne30 + "\n" + QString(50, u'd'), false, 5000 + 600, 3 * 240},
        // Wrap: 100 characters give N = 45 (the least), a wrap width of 54 X = 5400; the line of
        // 10000 takes 10000 / 5400 rounded = 2 more lines + 1.
        {"short text wrapped", QString(100, u'e'), true, 5400 + 300, qRound(4 * 240 * 1.15 + 1000)},
        // 1000 characters: N = 50, wrap width 59 X = 5900; 100000 / 5900 rounds to 17, + 1.
        {"long line wrapped", ligne1000, true, 5900 + 300, qRound(19 * 240 * 1.15 + 1000)},
        // Many lines: the height stops at 80 % of the screen.
        {"many lines", QString(QStringLiteral("x\r\n")).repeated(200), false, 100 + 300 + 300, 12000},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        const AS::TailleFenetre t = AS::DimensionnerPopUp(c.texte, c.retour, false, m);
        EXPECT_EQ(t.largeur, c.largeur);
        EXPECT_EQ(t.hauteur, c.hauteur);
    }
}

TEST_F(PopUpTexteTest, WrapWidthStopsAt70PercentOfTheScreen)
{
    m.largeurEcran = 3000;   // 70 %: 2100 twips for the text, + 9 X
    const AS::TailleFenetre t = AS::DimensionnerPopUp(QString(400, u'z'), true, false, m);
    EXPECT_EQ(t.largeur, 2100 + 900 + 300);
    // 40000 / 3000 rounds to 13, + 1 line, + the count's start.
    EXPECT_EQ(t.hauteur, qRound(15 * 240 * 1.15 + 1000));
}

TEST_F(PopUpTexteTest, FullSizeBordersAndTheKarmicWindow)
{
    const AS::TailleFenetre plein = AS::DimensionnerPopUp(QStringLiteral("abc"), true, true, m);
    EXPECT_EQ(plein.largeur, 18000);
    EXPECT_EQ(plein.hauteur, 13500);
    LargeurBordsFenetre = 120;
    HauteurBordsFenetre = 190;
    const AS::TailleFenetre bords = AS::DimensionnerPopUp(QStringLiteral("abc"), false, false, m);
    EXPECT_EQ(bords.largeur, 120 + 300 + 600);
    EXPECT_EQ(bords.hauteur, 190 + 480);
    // The karmic data window keeps 20 X beside its text.
    CommandePrecedente = 434;
    EXPECT_EQ(AS::DimensionnerPopUp(QStringLiteral("abc"), false, false, m).largeur, 120 + 300 + 300 + 2000);
}

TEST_F(PopUpTexteTest, ControlsFollowTheWindowSize)
{
    LargeurBordsFenetre = 120;
    const AS::DispositionPopUp d = AS::DisposerPopUp(6000, 4000);
    EXPECT_EQ(d.largeurTexte, 6000 - 100 - 120);
    EXPECT_EQ(d.hauteurTexte, 3000);
    EXPECT_EQ(d.hautBoutons, 3050);
    const AS::DispositionPopUp petit = AS::DisposerPopUp(100, 500);
    EXPECT_EQ(petit.largeurTexte, 0);
    EXPECT_EQ(petit.hauteurTexte, 0);
}

}  // namespace

}  // namespace essai_popup_texte
