// The chart parameters dialog as a window, offscreen: the keys of a dialog (Escape cancels,
// Delete stays with the text boxes), and the model shown by the widgets.

#include "common/ImpressionQt.h"
#include "common/LangueChargee.h"

#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/PostMenuGestion.h"
#include "options/BoucleOptions.h"
#include "options/GestionOptionsNoms.h"
#include "options/MemoMenu.h"
#include "options/Options.h"
#include "options/forms/DialoguesOrbesForms.h"
#include "shell/EtatDispatch.h"
#include "shell/FichiersReglages.h"
#include "windows/FrmPostMenu.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QValidator>
#include <gtest/gtest.h>

#include <memory>

namespace essai_parametres_formulaire {

namespace {

// A key pressed and released on a widget, through the application (shortcuts included).
void Touche(QWidget* w, Qt::Key touche)
{
    // The events carry no text, only a key code. That is enough for Escape and Delete, which act
    // by code, but a letter sent this way would type nothing into a line edit. sendEvent returns
    // once the event is handled, so the caller can check the result at once.
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier);
    QApplication::sendEvent(w, &appui);
    QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier);
    QApplication::sendEvent(w, &relache);
}

// The parameters dialog of a command, opened and shown.
struct DialogueCommande {
    explicit DialogueCommande(int16_t commande)
    {
        // The command goes into all three globals before the model opens, as SetUp does, and the
        // form is built only on a model already open.
        CommandePrecedente = CommandeCourante = CommandeCarte = commande;
        modele.Ouvrir();
        form = std::make_unique<FrmPostMenu>(modele);
        form->show();
    }
    // Declared before the form so that it is destroyed after it: the form works on this model for
    // as long as it lives.
    ModelePostMenu modele;
    std::unique_ptr<FrmPostMenu> form;
};

// SetUp opens m_modele for command 74 and most tests build a form on it. A test of another command
// first closes it with Fermer(false), then opens a model of its own, since the command globals are
// shared.
class FormulaireParametres : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dossier.isValid());
        // The whole options table is copied before anything opens, so TearDown can undo whatever a
        // dialog changes in it.
        m_options = OptInt;
        m_temp = DossierTemp;
        // QTemporaryDir::path() gives no final slash, so one is added here and for Fichiers[17].
        DossierTemp = m_dossier.path() + u'/';
        ReglagesFichiers::InstallerServices();
        Fichiers[16] = QStringLiteral("Options.dat");
        Fichiers[17] = m_dossier.path() + u'/';
        CommandePrecedente = CommandeCourante = CommandeCarte = 74;
        CodeDemarrage = 0;
        ChoixPresentation = 0;
        TitreDialogue = QStringLiteral("Thème de Transits");
        // Opening comes last, once the folders, the command and the title are set.
        m_modele.Ouvrir();
    }
    void TearDown() override
    {
        OptInt = m_options;
        DossierTemp = m_temp;
        ChargementEnCours = false;
    }

    // Members are built before SetUp runs, so the French texts are loaded by the time the model
    // opens. They are destroyed in reverse order, the model first, while the language and the
    // folder still exist.
    LangueChargee m_langue{1, QStringLiteral("FR")};
    QTemporaryDir m_dossier;
    decltype(OptInt) m_options{};
    QString m_temp;
    ModelePostMenu m_modele;
};

TEST_F(FormulaireParametres, EscapeCancelsTheDialog)
{
    FrmPostMenu form(m_modele);
    form.show();
    Touche(&form, Qt::Key_Escape);
    // A QDialog that was never closed also has Rejected as its result, so this check proves little
    // alone. The model no longer being visible shows that the key was handled.
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_TRUE(DialogueAnnule);
    EXPECT_FALSE(m_modele.Visible());
}

TEST_F(FormulaireParametres, DeleteStaysWithTheTextBoxes)
{
    int restaurations = 0;
    // Counts the calls that put the dates back, which tells apart the two meanings of Delete:
    // editing text in a box, or restoring dates elsewhere.
    ServicesParametres.RestaurerDatesCartes = [&restaurations] { ++restaurations; };
    FrmPostMenu form(m_modele);
    form.show();
    auto* age = qobject_cast<QLineEdit*>(form.Widget(&m_modele.TxtAge));
    ASSERT_NE(age, nullptr);
    ASSERT_TRUE(age->isVisible());
    // A disabled box takes neither focus nor keys, so it is enabled whatever state the model gave
    // it.
    age->setEnabled(true);
    age->setText(QStringLiteral("45"));
    age->setFocus();
    age->setCursorPosition(0);
    QApplication::setActiveWindow(&form);
    Touche(age, Qt::Key_Delete);
    // With the cursor at 0, Delete removes the "4" of "45" and leaves "5". The counter still at 0
    // shows that the dialog did not act on the key as well.
    EXPECT_EQ(age->text(), QStringLiteral("5"));
    EXPECT_EQ(restaurations, 0);
    // Elsewhere in the dialog Delete puts the previous dates back.
    auto* ok = form.Widget(&m_modele.CmdOP[0]);
    ok->setFocus();
    Touche(ok, Qt::Key_Delete);
    EXPECT_EQ(restaurations, 1);
    // The lambda holds a reference to a local counter, so the default services are put back before
    // the test ends.
    ServicesParametres = ServicesPostMenu{};
}

TEST_F(FormulaireParametres, WidgetsShowTheModelAndClicksReachIt)
{
    FrmPostMenu form(m_modele);
    form.show();
    EXPECT_EQ(form.windowTitle(), m_modele.Caption);
    // Widget() finds a widget by the address of its control, so the control must belong to the
    // very model the form was built on.
    auto* pres = qobject_cast<QGroupBox*>(form.Widget(&m_modele.CadPres));
    ASSERT_NE(pres, nullptr);
    EXPECT_TRUE(pres->isVisible());
    auto* double_ = qobject_cast<QRadioButton*>(form.Widget(&m_modele.ChxAff[1]));
    ASSERT_NE(double_, nullptr);
    double_->click();
    // The click is made on the widget and read in the model, then the buttons are checked:
    // choosing the second must also clear the first.
    EXPECT_EQ(m_modele.IndexPresentationChoisie(), 1);
    EXPECT_TRUE(double_->isChecked());
    EXPECT_FALSE(qobject_cast<QRadioButton*>(form.Widget(&m_modele.ChxAff[0]))->isChecked());
    form.reject();
}

TEST_F(FormulaireParametres, OptionsMenuEntryClosesAsOkAndNamesTheNextDialog)
{
    FrmPostMenu form(m_modele);
    form.show();
    ASSERT_NE(form.MenuOptions(), nullptr);
    EXPECT_EQ(form.MenuOptions()->title(), m_modele.MenOpt1.Caption);
    // Entries are found by object name, index included. The entry's data is the command number as
    // text, here "264", which ends up as a number in CommandeOptions.
    auto* entree = form.findChild<QAction*>(QStringLiteral("MenOpt(6)"));
    ASSERT_NE(entree, nullptr);
    EXPECT_EQ(entree->data().toString(), QStringLiteral("264"));
    entree->trigger();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(DialogueAnnule);
    EXPECT_EQ(CommandeOptions, 264);
    EXPECT_FALSE(m_modele.Visible());
}

TEST_F(FormulaireParametres, FixedAscendantValueTakesOnlyTheKeysOfANumber)
{
    m_modele.Fermer(false);
    DialogueCommande d(453);
    auto* valeur = qobject_cast<QLineEdit*>(d.form->Widget(&d.modele.TxtTxt));
    ASSERT_NE(valeur, nullptr);
    ASSERT_NE(valeur->validator(), nullptr);
    struct Cas { const char* texte; bool accepte; };
    for (const Cas c : {Cas{"12.30", true}, Cas{"-1,5", true}, Cas{"12a", false}, Cas{"1°", false}, Cas{"", true}}) {
        // validate() takes its text and position by reference and may change them, so each case
        // gets fresh ones. Only Acceptable counts as accepted: an Intermediate answer would be a
        // refusal here. Point and comma both pass, and so does an empty box.
        QString t = QString::fromUtf8(c.texte);
        int position = 0;
        EXPECT_EQ(valeur->validator()->validate(t, position) == QValidator::Acceptable, c.accepte) << c.texte;
    }
    d.form->reject();
}

// The fixed Ascendant's house buttons and the last display method stand out in pale yellow.
TEST_F(FormulaireParametres, FixedAscendantHouseChoicesArePaleYellow)
{
    m_modele.Fermer(false);
    DialogueCommande d(453);
    const QColor jaunePale(254, 255, 192);
    QWidget* maison12 = d.form->Widget(&d.modele.Chx2.back());
    QWidget* methode = d.form->Widget(&d.modele.ChxFirst[4]);
    ASSERT_NE(maison12, nullptr);
    ASSERT_NE(methode, nullptr);
    EXPECT_EQ(maison12->palette().color(QPalette::Button), jaunePale);
    EXPECT_EQ(methode->palette().color(QPalette::Button), jaunePale);
    EXPECT_EQ(d.modele.Chx2.back().Tag, QStringLiteral("218"));
    d.form->reject();
}

TEST_F(FormulaireParametres, TheLogoClickRecoloursTheDataBlock)
{
    // The file settings are written in a folder of the test's own.
    const QString documents = DossierDocuments;
    DossierDocuments = m_dossier.path() + QStringLiteral("/docs/");
    Fichiers[71] = QStringLiteral("0");
    // Run after Fichiers[71] is set to "0" and before the form is built, so that the colour read
    // below is the one belonging to that setting.
    m_modele.CouleursPostMenu();
    FrmPostMenu form(m_modele);
    form.show();
    QWidget* ligne = form.Widget(&m_modele.LibDonnees[0]);
    ASSERT_NE(ligne, nullptr);
    const QColor avant = ligne->palette().color(QPalette::Window);
    QWidget* logo = form.Widget(&m_modele.ImgLogo);
    ASSERT_NE(logo, nullptr);
    // Only a press is sent, without a release: the recolouring must answer the press itself.
    QMouseEvent clic(QEvent::MouseButtonPress, QPointF(5, 5), logo->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(logo, &clic);
    EXPECT_EQ(Fichiers[71].trimmed(), QStringLiteral("1"));
    // The first check shows that the colour moved from its starting value, the second that it
    // reached the exact one expected for setting "1".
    EXPECT_NE(ligne->palette().color(QPalette::Window), avant);
    EXPECT_EQ(ligne->palette().color(QPalette::Window), QColor(255, 228, 200));
    form.reject();
    DossierDocuments = documents;
}

TEST_F(FormulaireParametres, EveryShownChoiceAndFrameOfTheDialogIsNamed)
{
    // The natal chart showed an option button without a caption at the top of column 3.
    m_modele.Fermer(false);
    // The names of the points and signs, which some captions hold, as at start-up.
    GestionOptions::InitNomsZodiaque();
    // Each command opens its own model and form. The trace adds the command number to a failure,
    // and EXPECT lets the remaining commands be checked.
    for (const int16_t commande : {78, 83, 74, 256, 406, 458, 88, 80, 117, 453}) {
        SCOPED_TRACE(commande);
        CommandePrecedente = CommandeCourante = CommandeCarte = commande;
        ModelePostMenu modele;
        modele.Ouvrir();
        FrmPostMenu form(modele);
        form.show();
        for (const QAbstractButton* b : form.findChildren<QAbstractButton*>()) {
            // isVisibleTo() asks whether the button would show with the form, so hidden ones may
            // stay without a caption. Push buttons are left out by the cast.
            if (b->isVisibleTo(&form) && qobject_cast<const QRadioButton*>(b)) {
                EXPECT_FALSE(b->text().isEmpty());
            }
        }
        for (const QAbstractButton* b : form.findChildren<QAbstractButton*>()) {
            if (b->isVisibleTo(&form) && qobject_cast<const QCheckBox*>(b)) {
                EXPECT_FALSE(b->text().isEmpty());
            }
        }
        for (const QGroupBox* g : form.findChildren<QGroupBox*>()) {
            // Only frames that hold option buttons need a title.
            if (g->isVisibleTo(&form) && !g->findChildren<QRadioButton*>().isEmpty()) {
                EXPECT_FALSE(g->title().isEmpty());
            }
        }
        form.reject();
    }
}

TEST_F(FormulaireParametres, HelpAnswersThePressOfEitherButtonOnce)
{
    std::vector<std::pair<int32_t, bool>> appels;
    ServicesParametres.AfficherAide = [&appels](int32_t sujet, bool autre) { appels.emplace_back(sujet, autre); };
    FrmPostMenu form(m_modele);
    form.show();
    QWidget* aide = form.Widget(&m_modele.CmdOP[2]);
    ASSERT_NE(aide, nullptr);
    // The button is passed both as the one causing the event and as the one held down.
    auto souris = [aide](QEvent::Type type, Qt::MouseButton bouton) {
        QMouseEvent e(type, QPointF(3, 3), aide->mapToGlobal(QPointF(3, 3)), bouton, bouton, Qt::NoModifier);
        QApplication::sendEvent(aide, &e);
    };
    struct Cas { Qt::MouseButton bouton; bool autreFormat; };
    for (const Cas c : {Cas{Qt::LeftButton, false}, Cas{Qt::RightButton, true}}) {
        appels.clear();
        souris(QEvent::MouseButtonPress, c.bouton);
        ASSERT_EQ(appels.size(), 1u) << int(c.bouton);
        EXPECT_EQ(appels[0].first, m_modele.SujetAide());
        EXPECT_EQ(appels[0].second, c.autreFormat);
        souris(QEvent::MouseButtonRelease, c.bouton);
        // The count stays at 1 after the release, so a full click asks for help once. The left
        // button gives false for the other format, the right one true.
        EXPECT_EQ(appels.size(), 1u) << int(c.bouton);
    }
    EXPECT_EQ(m_modele.SujetAide(), 74);
    form.reject();
    ServicesParametres = ServicesPostMenu{};
}

TEST_F(FormulaireParametres, ADoubleClickOnTheTownsFrameTakesTheirBoxesBackToTheirFirstEntry)
{
    // The dial of command 415 offers a town for the local angles of each of the three levels.
    m_modele.Fermer(false);
    CommandePrecedente = CommandeCourante = CommandeCarte = 415;
    ModelePostMenu modele;
    modele.Ouvrir();
    FrmPostMenu form(modele);
    form.show();
    auto* cadre = qobject_cast<QGroupBox*>(form.Widget(&modele.CadLieuLocal));
    ASSERT_NE(cadre, nullptr);
    ASSERT_TRUE(cadre->isVisible());
    // Text 4557 "Zodiv Asc && MC Local" of the French texts: the frame reads one "&" between Asc and MC,
    // which a group box's title writes "&&" (a lone "&" before the blank underlined it: "Asc _MC").
    EXPECT_EQ(cadre->title(), QStringLiteral("Zodiv Asc && MC Local : calculer pour la ville ci-dessous"));
    std::vector<QComboBox*> villes;
    for (const Controle& c : modele.ComLieuLocal) {
        auto* b = qobject_cast<QComboBox*>(form.Widget(&c));
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isVisible());
        ASSERT_GE(b->count(), 2);
        emit b->activated(1);   // the user picks the second entry, a town
        villes.push_back(b);
    }
    // Emitting activated() does not move a box's index by itself, so index 1 here means that the
    // choice went through the model and came back to the widget.
    for (QComboBox* b : villes) EXPECT_EQ(b->currentIndex(), 1);
    QMouseEvent double_(QEvent::MouseButtonDblClick, QPointF(4, 4), cadre->mapToGlobal(QPointF(4, 4)),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cadre, &double_);
    // Text 4463 of the shipped French texts, numbered by level.
    for (size_t k = 0; k < villes.size(); ++k)
        EXPECT_EQ(villes[k]->currentText(), QStringLiteral("Ne pas afficher l'Asc. Local #%1").arg(k + 1));
    EXPECT_TRUE(modele.Visible());
    form.reject();
}

TEST_F(FormulaireParametres, OnlyTheOptionsDialogsOfThisProgramAreOffered)
{
    // The program's answer comes from the options loop's registry: the orb dialogs registered
    // (as the start-up does) are offered, the graphics page, not registered here, is not.
    m_modele.Fermer(false);
    // Kept because the installers below may change these services, and put back at the end for the
    // tests that follow.
    const auto dispatch = ServicesDispatch;
    FrmPostMenu::Installer();
    DialoguesOrbesFenetres::Installer();
    // An empty function stands for a dialog that is not available, and replaces any registration
    // made earlier in the same run.
    GestionOptions::EnregistrerDialogue(QStringLiteral("frmOpt1"), {});
    ModelePostMenu modele;
    modele.Ouvrir();
    FrmPostMenu form(modele);
    auto* orbes = form.findChild<QAction*>(QStringLiteral("MenOpt(2)"));
    auto* graphisme = form.findChild<QAction*>(QStringLiteral("MenOpt(0)"));
    ASSERT_NE(orbes, nullptr);
    ASSERT_NE(graphisme, nullptr);
    EXPECT_EQ(orbes->data().toString(), QStringLiteral("261"));
    EXPECT_TRUE(orbes->isEnabled());
    EXPECT_FALSE(graphisme->isEnabled());
    // Unlike the entry that closes the dialog as OK, triggering this one must leave it open.
    graphisme->trigger();
    EXPECT_TRUE(modele.Visible());
    form.reject();
    ServicesParametres = ServicesPostMenu{};
    ServicesDispatch = dispatch;
}

}  // namespace

}  // namespace essai_parametres_formulaire
