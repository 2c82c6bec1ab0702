// The small shared dialogs, driven offscreen: the typed-key filter and scroll bar of the input
// box, the way each dialog ends and what it leaves in the shared globals, the busy window's bar.
#include "common/LangueChargee.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/forms/DialoguesCommuns.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QApplication>
#include <QKeyEvent>
#include <QWindow>
#include <gtest/gtest.h>

namespace essai_dialogues_communs {

namespace {

// Sends one key press straight to the widget. sendEvent returns after the event has been handled,
// so the event can live on the stack and the caller can check the result at once.
void Touche(QWidget* w, int touche, const QString& texte = QString())
{
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, texte);
    QApplication::sendEvent(w, &appui);
}

// Replaces the service called at the end of an input box with one that records its arguments in
// fins. The dialogs answer through globals, so TearDown resets those as well, or one test's answer
// would leak into the next.
class DialoguesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ServicesDialogues.FinInpBox = [this](const QString& t, bool visible, bool coche) {
            fins.push_back({t, visible, coche});
        };
    }
    void TearDown() override
    {
        // The installed function captures this fixture, so it must be gone before the fixture is
        // destroyed.
        ServicesDialogues = ServicesDialoguesCommuns{};
        DialogueAnnule = false;
        FlagAbandon = false;
        TexteOuiNon.clear();
        TexteTU.clear();
    }
    struct Fin { QString texte; bool caseVisible; bool cochee; };
    std::vector<Fin> fins;
};

}  // namespace

TEST(RegleInpBox, TypedKeysAndPastedText)
{
    struct Cas { const char* texte; const char* tag; const char* garde; };
    // The tag selects the characters allowed. With an empty tag, digits, sign, point and comma
    // pass; with "FrmGrille" the point is dropped, so "12.30" becomes "1230". Letters, blanks,
    // tabs and line ends go, as in "+5 ans", which leaves "+5".
    for (const Cas c : {Cas{"12.30", "", "12.30"}, Cas{"-1,06", "", "-1,06"}, Cas{"12.30", "FrmGrille", "1230"},
                        Cas{"+5 ans", "", "+5"}, Cas{"a1b2", "Birthday", "12"}, Cas{"\t3\n", "", "3"}})
        EXPECT_EQ(RegleInpBox::Filtrer(QString::fromLatin1(c.texte), QLatin1String(c.tag)), QLatin1String(c.garde))
            << c.texte;
    // These are the codes of Ctrl+C, Backspace, Ctrl+V, Ctrl+X and Delete. They arrive as typed
    // characters, so a filter that let only digits through would block editing and the clipboard.
    for (char16_t k : {u'\x03', u'\x08', u'\x16', u'\x18', u'\x7f'})
        EXPECT_TRUE(RegleInpBox::ToucheAcceptee(QChar(k), QString()));
    EXPECT_FALSE(RegleInpBox::ToucheAcceptee(QChar(u'\x01'), QString()));
}

TEST(RegleInpBox, TheBarFollowsTheTextInsideItsRange)
{
    struct Cas { const char* texte; bool bouge; int valeur; };
    // A day field: the bar runs inverted from -31 to -1.
    for (const Cas c : {Cas{"12", true, -12}, Cas{"40", false, 0}, Cas{"-12", false, 0}, Cas{"1", true, -1},
                        Cas{"12.5", false, 0}, Cas{"3,0", false, 0}, Cas{"40000", false, 0}}) {
        int v = 0;
        EXPECT_EQ(RegleInpBox::BarreDeTexte(QLatin1String(c.texte), -31, -1, v), c.bouge) << c.texte;
        if (c.bouge) { EXPECT_EQ(v, c.valeur) << c.texte; }
    }
    EXPECT_EQ(RegleInpBox::TexteDeBarre(-12), QStringLiteral("12"));
}

// Runs the five ways out of the box. Ok, Go and the close box call the end service once; Escape
// and Cancel set DialogueAnnule and do not call it. Go is told apart from Ok by the tag it leaves
// in the model.
TEST_F(DialoguesTest, InputBoxEndsByOkGoCancelAndTheCloseBox)
{
    LangueChargee langue(1, QStringLiteral("FR"));
    TexteTU = QStringLiteral("T.U.");
    struct Cas { const char* fin; bool annule; const char* tag; size_t fins; };
    for (const Cas c : {Cas{"ok", false, "T.U.", 1}, Cas{"go", false, "Go", 1}, Cas{"escape", true, "T.U.", 0},
                        Cas{"cancel", true, "T.U.", 0}, Cas{"close", false, "T.U.", 1}}) {
        SCOPED_TRACE(c.fin);
        // One fixture serves all five cases, so calls recorded by the case before must be dropped.
        fins.clear();
        ModeleInpBox m;
        m.tag = QStringLiteral("T.U.");
        m.texte = QStringLiteral("12.30.15");
        m.caseVisible = true;
        m.caseCochee = true;
        // The dialog writes its result back into m, so the model is declared first and outlives
        // it.
        InpBox d(m);
        EXPECT_EQ(d.CmdOk->text(), QStringLiteral("&Ok"));
        EXPECT_EQ(d.CmdCan->text(), QStringLiteral("A&nnuler"));
        // Before show(), isVisible() is false for every child; isHidden() tells whether the button
        // was hidden on purpose.
        EXPECT_FALSE(d.CmdGo->isHidden());
        d.show();
        const QString fin = QLatin1String(c.fin);
        if (fin == QLatin1String("ok")) d.CmdOk->click();
        else if (fin == QLatin1String("go")) d.CmdGo->click();
        else if (fin == QLatin1String("cancel")) d.CmdCan->click();
        else if (fin == QLatin1String("escape")) Touche(&d, Qt::Key_Escape);
        else d.close();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(DialogueAnnule, c.annule);
        EXPECT_EQ(m.tag, QLatin1String(c.tag));
        // Fatal on purpose: fins[0] is read below and must exist.
        ASSERT_EQ(fins.size(), c.fins);
        if (c.fins) {
            EXPECT_EQ(fins[0].texte, QStringLiteral("12.30.15"));
            EXPECT_TRUE(fins[0].caseVisible && fins[0].cochee);
        }
    }
}

TEST_F(DialoguesTest, InputBoxFiltersTypingAndMovesItsBar)
{
    ModeleInpBox m;
    m.tag = QStringLiteral("FrmGrille");
    m.barreVisible = true;
    m.barreMin = -31;
    m.barreMax = -1;
    m.barreValeur = -5;
    InpBox d(m);
    d.show();
    EXPECT_FALSE(d.CmdGo->isVisible());
    d.Txt1->clear();
    // Keys go one at a time, each carrying its character as text. With this tag both the x and the
    // point are refused, which leaves "12", and the bar follows from -1 to -12.
    for (QChar ch : QStringLiteral("1x2.")) Touche(d.Txt1, ch.isDigit() ? Qt::Key_0 + ch.digitValue() : Qt::Key_X, ch);
    EXPECT_EQ(d.Txt1->text(), QStringLiteral("12"));
    EXPECT_EQ(d.Scr1->value(), -12);
    d.Txt1->setText(QStringLiteral("40"));
    // 40 would need -40, below the minimum of -31, so the bar keeps its last valid place while the
    // text stays as entered.
    EXPECT_EQ(d.Scr1->value(), -12);
    d.Scr1->setValue(-20);
    // The link works the other way too: moving the bar to -20 writes "20" in the field.
    EXPECT_EQ(d.Txt1->text(), QStringLiteral("20"));
    d.Finir(false, false);
    EXPECT_EQ(m.texte, QStringLiteral("20"));
    EXPECT_EQ(m.barreValeur, -20);
}

TEST_F(DialoguesTest, TextEntryEndsWithItsText)
{
    LangueChargee langue(2, QStringLiteral("US"));
    for (const bool annule : {false, true}) {
        ModeleSaisieTexte m;
        m.legende = QStringLiteral("Rectification");
        m.texte = QStringLiteral("1.1.2000");
        m.aideVisible = false;
        FrmSaisieTexte d(m);
        EXPECT_EQ(d.CmdOk->text(), QStringLiteral("OK, return"));
        EXPECT_TRUE(d.CmdAid->isHidden());
        d.show();
        d.txtTexte->setText(QStringLiteral("2.2.2002"));
        (annule ? d.CmdCan : d.CmdOk)->click();
        EXPECT_EQ(DialogueAnnule, annule);
        // The typed text reaches the model even after Cancel, so a caller must look at
        // DialogueAnnule before using it.
        EXPECT_EQ(m.texte, QStringLiteral("2.2.2002"));
    }
    // The close box counts as OK.
    ModeleSaisieTexte m;
    FrmSaisieTexte d(m);
    d.show();
    // Set to true beforehand so that the check below proves that closing clears it.
    DialogueAnnule = true;
    d.close();
    EXPECT_FALSE(DialogueAnnule);
}

TEST_F(DialoguesTest, TextEntryHelpButtonOpensItsContextPage)
{
    LangueChargee langue(2, QStringLiteral("US"));
    std::vector<std::pair<int32_t, bool>> aides;
    // The list is captured by reference and declared before the dialog, so it is still there as
    // long as the dialog can call this.
    ServicesDialogues.AfficherAide = [&aides](int32_t contexte, bool autre) { aides.emplace_back(contexte, autre); };
    ModeleSaisieTexte m;
    m.contexteAide = 4321;
    FrmSaisieTexte d(m);
    d.show();
    ASSERT_TRUE(d.CmdAid->isVisible());
    EXPECT_EQ(d.CmdAid->text(), QStringLiteral("&Help"));
    // A click, then the right button (the other help format).
    d.CmdAid->click();
    // The signal is emitted directly, which reaches the same handler without simulating a mouse
    // press.
    emit d.CmdAid->customContextMenuRequested(QPoint(2, 2));
    const std::vector<std::pair<int32_t, bool>> attendu{{4321, false}, {4321, true}};
    EXPECT_EQ(aides, attendu);
    // Asking for help leaves the dialog open and its answer untouched.
    EXPECT_TRUE(d.isVisible());
    d.CmdCan->click();
    EXPECT_TRUE(DialogueAnnule);
}

// Three answers are coded in two flags: Yes leaves both false, No sets FlagAbandon, Cancel sets
// DialogueAnnule. The flags are not reset between the cases, so Cancel, which comes after No, must
// also clear the FlagAbandon left by it.
TEST_F(DialoguesTest, YesNoAnswersThroughTheFlags)
{
    struct Cas { ReponseOuiNon bouton; bool annule; bool abandon; };
    for (const Cas c : {Cas{ReponseOuiNon::Oui, false, false}, Cas{ReponseOuiNon::Non, false, true},
                        Cas{ReponseOuiNon::Annuler, true, false}}) {
        TexteOuiNon = QStringLiteral("start");
        ModeleOuiNon m;
        m.message = QStringLiteral("Continue?");
        m.texteVisible = true;
        FrmYesNo d(m);
        EXPECT_EQ(d.Text1->toPlainText(), QStringLiteral("start"));
        d.show();
        d.Text1->setPlainText(QStringLiteral("typed"));
        (c.bouton == ReponseOuiNon::Oui ? d.CmdYes : c.bouton == ReponseOuiNon::Non ? d.CmdNo : d.CmdCan)->click();
        EXPECT_EQ(DialogueAnnule, c.annule);
        EXPECT_EQ(FlagAbandon, c.abandon);
        EXPECT_EQ(YesNo::Reponse(), c.bouton);
        // Only Yes copies the typed text to the global; No and Cancel leave "start" there.
        EXPECT_EQ(TexteOuiNon, c.bouton == ReponseOuiNon::Oui ? QStringLiteral("typed") : QStringLiteral("start"));
    }
    // Without a visible text box the text goes in and out unchanged.
    TexteOuiNon = QStringLiteral("kept");
    ModeleOuiNon m;
    m.nonVisible = false;
    FrmYesNo d(m);
    d.show();
    EXPECT_TRUE(d.CmdNo->isHidden());
    d.CmdYes->click();
    EXPECT_EQ(TexteOuiNon, QStringLiteral("kept"));
}

TEST(BarreAttente, ProgressAndAnimation)
{
    // The fraction is held between 0 and 1 before it is scaled: 0.5 of 300 gives 150, 2 gives the
    // full 300 and -1 gives 0.
    EXPECT_EQ(BarreAttente::LargeurBarre(0, 300), 0);
    EXPECT_EQ(BarreAttente::LargeurBarre(0.5, 300), 150);
    EXPECT_EQ(BarreAttente::LargeurBarre(2, 300), 300);
    EXPECT_EQ(BarreAttente::LargeurBarre(-1, 300), 0);
    // Each step adds 6. From 294 the bar just reaches 300, but from 296 it would pass the end, so
    // it starts again at 0.
    EXPECT_EQ(BarreAttente::AvancerBarre(0, 300), 6);
    EXPECT_EQ(BarreAttente::AvancerBarre(294, 300), 300);
    EXPECT_EQ(BarreAttente::AvancerBarre(296, 300), 0);
    FrmShape s;
    s.Afficher(QStringLiteral("Installing (50%)"), QStringLiteral("Amis.gam"), 0.5);
    EXPECT_EQ(s.windowTitle(), QStringLiteral("Installing (50%)"));
    EXPECT_EQ(s.Shape1->width(), s.width() / 2);
    EXPECT_TRUE(s.Lib->isVisible());
    s.Afficher(QStringLiteral("x"), QString(), 0);
    EXPECT_FALSE(s.Lib->isVisible());
}

// The busy window as a statistics run updates it: the script names its command at every chart and
// the run shows its count now and then. What the window shows follows each update; it is drawn
// again only when that changes (drawing the label's text costs more than a chart's computation).
TEST(BarreAttente, TheBusyWindowIsDrawnAgainOnlyWhenWhatItShowsChanges)
{
    // Counts the paint events delivered to the window it is installed on. Returning false lets the
    // window handle each event as usual.
    struct Peintures : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) ++n;
            return false;
        }
    } peintures;
    FrmShape s;
    s.Afficher(QStringLiteral("Cent-mille.gam"), QStringLiteral("0"), 0);
    // Shown on the screen (exposed) before the updates.
    for (int k = 0; k < 50 && !(s.windowHandle() && s.windowHandle()->isExposed()); ++k) QApplication::processEvents();
    // Handles what is still waiting before the filter is installed, so the first drawing is not
    // counted as an update.
    QApplication::processEvents();
    s.installEventFilter(&peintures);
    struct Cas {
        const char* legende;
        const char* libelle;
        double fraction;
        const char* titreVu;
        const char* libelleVu;
        int largeurVue;   // the bar, in hundredths of the window's width
        bool redessinee;
    };
    // The rows build on each other, so their order matters. An empty caption keeps the title and a
    // fraction of -1 keeps the bar, which is why the row for "Autre.gam" still expects 50. An
    // empty label is different: it is applied and hides the label.
    const Cas cas[] = {
        {"", "Commande : CAR", -1, "Cent-mille.gam", "Commande : CAR", 0, true},
        {"", "Commande : CAR", -1, "Cent-mille.gam", "Commande : CAR", 0, false},   // the next chart
        {"", "Commande : CAR", -1, "Cent-mille.gam", "Commande : CAR", 0, false},
        {"Cent-mille.gam", "128", -1, "Cent-mille.gam", "128", 0, true},            // the count
        {"Cent-mille.gam", "128", -1, "Cent-mille.gam", "128", 0, false},
        {"", "128", 0.5, "Cent-mille.gam", "128", 50, true},                         // the bar moves
        {"", "128", 0.5, "Cent-mille.gam", "128", 50, false},
        {"Autre.gam", "128", -1, "Autre.gam", "128", 50, true},                      // another file
        {"", "", -1, "Autre.gam", "", 50, true},                                     // the label hidden
        {"", "", -1, "Autre.gam", "", 50, false},
    };
    for (const Cas& c : cas) {
        // The count is compared right after the call, with no event processing in between, so the
        // drawing has to take place inside MettreAJour.
        const int avant = peintures.n;
        s.MettreAJour(QString::fromUtf8(c.legende), QString::fromUtf8(c.libelle), c.fraction);
        SCOPED_TRACE(std::string(c.legende) + " / " + c.libelle);
        EXPECT_EQ(s.windowTitle(), QString::fromUtf8(c.titreVu));
        EXPECT_EQ(s.Lib->text(), QString::fromUtf8(c.libelleVu));
        EXPECT_EQ(s.Lib->isHidden(), *c.libelleVu == 0);
        EXPECT_EQ(s.Shape1->width(), s.width() * c.largeurVue / 100);
        EXPECT_EQ(peintures.n > avant, c.redessinee);
    }
}

}  // namespace essai_dialogues_communs
