// The entry forms' colour styles (the style number in the file settings, the colours of each
// control) and the message box of a level (notices written once, recoloured, brought into view).

#include "outils_saisie.h"

#include "charts/StylesSaisie.h"
#include "drawing/GestionCouleurs.h"

namespace essai_styles_saisie {

namespace {

// Packs a colour with red in the low byte, then green, then blue: Rvb(255, 176, 105) is 0x69B0FF.
// Read the same way, the literal 0xFF is red and 0xFF0000 is blue.
uint32_t Rvb(int r, int g, int b) { return uint32_t(r | (g << 8) | (b << 16)); }

// Gives the style and message tests a known start: empty style state, message boxes out of view,
// no manual swap. It also plugs in two services, one that counts the saves of the file settings
// and one that supplies the tinted colours the styles are built from.
class StylesSaisieTest : public SaisieTest {
protected:
    void SetUp() override
    {
        SaisieTest::SetUp();
        // These resets matter because the state is global: a style or a visible box left by one
        // test would otherwise be seen by the next.
        StylesFormSaisie = EtatStylesSaisie{};
        BasculeNotesManuelle = false;
        BoiteMessagesVisible.fill(false);
        OptionsVoisins::services.SauverFichiers = [this] { ++sauvegardes; };
        // The colours of hue and lightness, as the drawing layer lends them at start-up.
        OptionsVoisins::services.CouleurDeTeinte = [](int16_t h, int16_t l) {
            return GestionCouleurs::CouleurDeTeinte(h, l);
        };
    }
    void TearDown() override
    {
        // The service is withdrawn before the base tears down, so no later test finds it set by
        // accident.
        OptionsVoisins::services.CouleurDeTeinte = nullptr;
        SaisieTest::TearDown();
    }
    // The value of one setting of a style, -1 when the style sets none.
    static int64_t Valeur(const QList<ReglageStyle>& r, const QString& controle, ProprieteStyle p)
    {
        // Returns the first setting that matches both control and property. The value passes
        // through uint32_t before widening, so a colour number stored as negative comes back
        // positive and cannot be mistaken for the -1 that means "not set".
        for (const ReglageStyle& x : r)
            if (x.controle == controle && x.propriete == p) return uint32_t(x.valeur);
        return -1;
    }
    int sauvegardes = 0;
};

// Uses no fixture, so it plugs in the colour service itself and removes it at the end.
TEST(CouleursTeinte, HueAndLightnessGiveThePublishedColours)
{
    OptionsVoisins::services.CouleurDeTeinte = [](int16_t h, int16_t l) {
        return GestionCouleurs::CouleurDeTeinte(h, l);
    };
    // In these rows the strongest channel is twice the lightness, capped at 255, and the weakest
    // is twice the lightness less 255, not below 0. Lightness 207 gives 255 and 159; lightness 60
    // gives 120 and 0. The hue sets the channel in between and which channel takes which part.
    const struct {
        int h, l, r, g, b;
    } cas[] = {{20, 60, 120, 56, 0},     {20, 180, 255, 176, 105}, {20, 207, 255, 204, 159}, {40, 60, 120, 113, 0},
               {40, 180, 255, 246, 105}, {40, 207, 255, 249, 159}, {40, 221, 255, 251, 187}, {40, 230, 255, 252, 205},
               {60, 207, 215, 255, 159}, {80, 60, 14, 120, 0},     {80, 207, 170, 255, 159}, {140, 60, 0, 85, 120},
               {140, 207, 159, 227, 255}, {210, 207, 249, 159, 255}, {230, 230, 255, 205, 234}};
    for (const auto& c : cas) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.h).arg(c.l).toStdString());
        EXPECT_EQ(uint32_t(CouleurTeinteSaisie(int16_t(c.h), int16_t(c.l))), Rvb(c.r, c.g, c.b));
    }
    OptionsVoisins::services.CouleurDeTeinte = nullptr;
}

TEST_F(StylesSaisieTest, StyleNumberCyclesThroughTheFileSettings)
{
    // Each row gives the stored text, the step asked for and the style expected. The step runs 0,
    // 1, 2 and back to 0. Empty text gives 1 whether or not a step is asked for, while a number
    // out of range or unreadable text gives 0.
    const struct {
        QString ligne;
        int16_t pas;
        int16_t style;
    } cas[] = {{QString(), 0, 1}, {QString(), 1, 1}, {QStringLiteral("1"), 1, 2}, {QStringLiteral("2"), 1, 0},
               {QStringLiteral("0"), 1, 1}, {QStringLiteral("2"), 0, 2}, {QStringLiteral("7"), 0, 0},
               {QStringLiteral(" 1 "), 0, 1}, {QStringLiteral("x"), 0, 0}};
    NiveauxSaisie.TypeSaisie = -1;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne.toStdString() + " +" + std::to_string(c.pas));
        fichiers[61] = c.ligne;
        sauvegardes = 0;
        EXPECT_EQ(S0A::AppliquerCouleursSaisie(c.pas), c.style);
        // The number is written back in plain form, so " 1 " becomes "1" and "7" becomes "0".
        EXPECT_EQ(fichiers[61], QString::number(c.style));
        // One save is expected per call, even with a step of 0, hence the counter's reset in each
        // round.
        EXPECT_EQ(sauvegardes, 1);
        EXPECT_EQ(NiveauxSaisie.NiveauSaisieCourant, 0);
    }
}

TEST_F(StylesSaisieTest, ClicksOnThePictureGiveTwoThenZeroThenOne)
{
    // The start meets an empty setting and writes "1" there, so the first click goes on from 1 and
    // gives 2.
    Debuter(-1);
    EXPECT_EQ(fichiers[61], QStringLiteral("1"));
    std::vector<int> suite;
    for (int i = 0; i < 3; ++i) suite.push_back(S0A::AppliquerCouleursSaisie(1));
    EXPECT_EQ(suite, (std::vector<int>{2, 0, 1}));
}

TEST_F(StylesSaisieTest, ColoursBordersAndHeightsOfEachStyle)
{
    using P = ProprieteStyle;
    // Widened through uint32_t like the result of Valeur, so that the two sides compare equal.
    const int64_t fondForme = uint32_t(kFondForme);
    // Each row names one property of one control in one style and form; -1 means the style must
    // leave that property alone. The top of LibOld depends on the height used by the style: 360 +
    // 255 + 50 = 665 in style 1, and 360 + 310 + 50 = 720 in style 2.
    const struct {
        int16_t style;
        bool simplifiee;
        const char* controle;
        P propriete;
        int64_t attendu;
    } cas[] = {
        {0, true, "LibNouveau", P::Fond, Rvb(255, 204, 159)},
        {2, true, "LibSauverSous", P::Fond, Rvb(159, 227, 255)},
        {1, true, "LibOld", P::Fond, Rvb(255, 205, 234)},
        {1, true, "LibOuvrir", P::Bordure, 0},
        {2, true, "LibOuvrir", P::Bordure, 1},
        {2, true, "LibOld", P::Hauteur, 310},
        {1, true, "LibOld", P::Haut, 360 + 255 + 50},
        {2, true, "LibOld", P::Haut, 360 + 310 + 50},
        {0, false, "LibNouveau", P::Fond, -1},
        {0, false, "CmdIniH", P::Fond, uint32_t(kSysFaceBouton)},
        {1, true, "CmdIni2", P::Fond, Rvb(255, 249, 159)},
        {1, false, "CmdIni2", P::Fond, Rvb(245, 245, 245)},
        {2, true, "CmdIniDel", P::Fond, Rvb(245, 245, 245)},
        {2, false, "CmdFichier", P::Fond, Rvb(170, 255, 159)},
        {2, true, "CmdFichier", P::Fond, -1},
        {1, false, "EtiFil", P::Texte, uint32_t(kGrisFonce)},
        {2, false, "EtiRep", P::Texte, Rvb(14, 120, 0)},
        {2, false, "CmdNom", P::Fond, Rvb(255, 176, 105)},
        {1, false, "TxtNom", P::Fond, Rvb(255, 246, 105)},
        {2, true, "TxtPreNom", P::Texte, Rvb(120, 56, 0)},
        {1, true, "TxtPays", P::Texte, Rvb(0, 0, 255)},
        {1, true, "TxtZon", P::Fond, Rvb(255, 255, 255)},
        {2, true, "TxtVil", P::Fond, fondForme},
        {2, true, "TxtVil", P::Texte, Rvb(120, 113, 0)},
        {0, true, "TxtPays", P::Actif, 0},
        {1, true, "TxtPays", P::Bordure, 1},
        {2, true, "TxtPays", P::Actif, 1},
        {2, true, "TxtPays", P::Bordure, 0},
        {0, false, "TxtPays", P::Actif, 1},
        {2, false, "TxtPays", P::Bordure, 1},
        {2, false, "ChkBD", P::Texte, uint32_t(kGrisFonce)},
        {0, false, "ChkBD", P::Fond, fondForme},
        {1, false, "CasVil", P::Fond, Rvb(249, 159, 255)},
        {2, false, "CasVil", P::Fond, uint32_t(kSysFaceBouton)},
        {1, false, "CasHM", P::Texte, uint32_t(kGrisFonce)},
        {2, false, "CasHM", P::Texte, uint32_t(kSysTexteBouton)},
        {2, false, "EtiS0", P::Texte, Rvb(0, 85, 120)},
        {1, false, "Txts4", P::Fond, Rvb(255, 246, 105)},
        {2, false, "Txts2", P::Fond, Rvb(159, 227, 255)},
        {2, false, "Txts5", P::Fond, -1},
        {1, false, "CasDutAuto", P::Fond, Rvb(249, 159, 255)},
        {0, false, "EtiDUT", P::Texte, -1},
        {1, false, "EtiDUT", P::Texte, uint32_t(kGrisFonce)},
        {2, false, "EtiDUT", P::Texte, uint32_t(kNoir)},
        {2, false, "EtiDUT", P::Transparent, 1},
        {2, false, "Notes", P::Fond, Rvb(255, 252, 205)},
        {1, false, "TxtSa3", P::Fond, uint32_t(kSysFondFenetre)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(QStringLiteral("style %1 %2 %3 %4")
                         .arg(c.style)
                         .arg(c.simplifiee ? "simplified" : "full")
                         .arg(QLatin1String(c.controle))
                         .arg(int(c.propriete))
                         .toStdString());
        // The list of settings is computed from its three arguments, so no form needs to be
        // started for these rows.
        EXPECT_EQ(Valeur(ReglagesStyle(c.style, c.simplifiee, false), QLatin1String(c.controle), c.propriete),
                  c.attendu);
    }
    // A level that enters seconds has its second box coloured too.
    EXPECT_EQ(Valeur(ReglagesStyle(2, false, true), QStringLiteral("Txts5"), P::Fond), Rvb(159, 227, 255));
    // The simplified form's background is the tint of hue 40 and lightness 221 from the colour
    // test; the full form keeps the system's button colour.
    EXPECT_EQ(uint32_t(FondFormeSaisie(true)), Rvb(255, 251, 187));
    EXPECT_EQ(FondFormeSaisie(false), kSysFaceBouton);
}

TEST_F(StylesSaisieTest, OnlyTheLevelsOfTheEntryTakeTheStyle)
{
    // The setting must be in place before the start, which applies the stored style without
    // stepping it.
    fichiers[61] = QStringLiteral("2");
    Debuter(-1);
    EXPECT_FALSE(StylesFormSaisie.niveaux[0].isEmpty());
    EXPECT_FALSE(StylesFormSaisie.niveaux[1].isEmpty());
    // Kind -1 has two levels, so the third list stays as empty as the fixture made it.
    EXPECT_TRUE(StylesFormSaisie.niveaux[2].isEmpty());
    EXPECT_EQ(StylesFormSaisie.style, 2);
}

// ---- The message box ---------------------------------------------------------------------------

TEST_F(StylesSaisieTest, ANoticeIsWrittenOnceAndTakesTheColourOfItsLastWriting)
{
    Debuter(-1);
    // Notices go to the box of the current level, so the level is chosen before the box is emptied
    // and written to.
    NiveauxSaisie.NiveauSaisieCourant = 1;
    S0A::ViderNotes();
    S0A::AfficherMessageSaisie(QStringLiteral("Paris trouvée"), 0xFF0000);
    S0A::AfficherMessageSaisie(QStringLiteral("Décalage 1 h"), 0xFF);
    // A repeated text changes the colour of the existing notice, which keeps its place; no third
    // entry is added.
    S0A::AfficherMessageSaisie(QStringLiteral("Paris trouvée"), 0xFF00FF);
    // A text of blanks alone is dropped.
    S0A::AfficherMessageSaisie(QStringLiteral("   "), 0xFF);
    S0A::AfficherMessageSaisie(QStringLiteral("trouvée"), 0xFF);   // already in the box's text
    // A reference to the live list, so the later size checks see the effect of the lock.
    const auto& m = FormulaireSaisie.Niveaux[1].Messages;
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0].texte, QStringLiteral("Paris trouvée"));
    EXPECT_EQ(m[0].couleur, 0xFF00FF);
    // Locked: nothing is written until the box is emptied.
    VerrouMessages = true;
    S0A::AfficherMessageSaisie(QStringLiteral("Autre"), 0);
    EXPECT_EQ(m.size(), 2);
    // Emptying the box also releases the lock, so notices can be written again.
    S0A::ViderNotes();
    EXPECT_FALSE(VerrouMessages);
    EXPECT_TRUE(FormulaireSaisie.Niveaux[1].Messages.isEmpty());
}

TEST_F(StylesSaisieTest, NoticesBringTheBoxIntoViewUntilTheUserSwapsItOnce)
{
    Debuter(-1);
    NiveauxSaisie.NiveauSaisieCourant = 0;
    // Put out of view on purpose, so that the notice itself has to bring the box back.
    BoiteMessagesVisible[0] = false;
    S0A::AfficherMessageSaisie(QStringLiteral("Un"), 0);
    EXPECT_TRUE(BoiteMessagesVisible[0]);
    // The caption follows what is in view: text 2187 while the messages show, text 1460 once the
    // notes have replaced them.
    EXPECT_EQ(S0A::LegendeSuite(0), Ressources::NettoyerLibelle(Ressources::Texte(2187)));
    // The user swaps to the notes: later notices stay out of view.
    BasculeNotesManuelle = true;
    // The flag is set before the swap, as for a swap made by the user. From then on a notice no
    // longer changes what is in view.
    S0A::BasculerMessagesNotes();
    EXPECT_FALSE(BoiteMessagesVisible[0]);
    EXPECT_EQ(S0A::LegendeSuite(0), Ressources::NettoyerLibelle(Ressources::Texte(1460)));
    S0A::AfficherMessageSaisie(QStringLiteral("Deux"), 0);
    EXPECT_FALSE(BoiteMessagesVisible[0]);
    // The second notice was stored although the box was out of view, so nothing is lost while the
    // notes are showing.
    EXPECT_EQ(FormulaireSaisie.Niveaux[0].Messages.size(), 2);
    // A manual swap works in both directions even though automatic showing is off.
    S0A::BasculerMessagesNotes();
    EXPECT_TRUE(BoiteMessagesVisible[0]);
    // A level without a name (no swap button) is never swapped.
    NiveauxSaisie.NiveauSaisieCourant = 2;
    S0A::BasculerMessagesNotes();
    EXPECT_FALSE(BoiteMessagesVisible[2]);
}

}  // namespace

}  // namespace essai_styles_saisie
