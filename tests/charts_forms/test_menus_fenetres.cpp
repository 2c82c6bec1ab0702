// The entry forms' menu bar, level buttons, captions and colour style, offscreen: the widgets
// show what the menu and style models say, and their clicks run the models' commands.

#include "atlas/Atlas.h"
#include "atlas/AtlasSaisie.h"
#include "atlas/ZvTemps.h"
#include "atlas/EtatSaisie.h"
#include "atlas/Ete.h"
#include "atlas/PaysEte.h"
#include "charts/MenusSaisie.h"
#include "charts/Saisie.h"
#include "charts/StylesSaisie.h"
#include "charts/forms/FrmSaisie9.h"
#include "charts/forms/MenusFenetreSaisie.h"
#include "common/LangueChargee.h"
#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/test_application.h"
#include "drawing/GestionCouleurs.h"
#include "options/OptionsVoisins.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <map>

namespace essai_menus_fenetres {

namespace {

// To look at the forms: VELMOR_IMAGES_SAISIE names a folder where each form is saved as a picture.
void Montrer(QWidget& f)
{
    // With the variable unset or empty the function returns at once, so an ordinary run shows no
    // window and writes no picture.
    const QString dossier = qEnvironmentVariable("VELMOR_IMAGES_SAISIE");
    if (dossier.isEmpty()) return;
    f.show();
    // Lets the event loop run so that the form is laid out and painted before it is grabbed.
    QTest::qWait(50);
    f.grab().save(dossier + QStringLiteral("/menus-%1.png").arg(f.objectName()));
}

// Fixture that puts the entry globals back to their defaults before each test and replaces the
// options file by the map fichiers. Tests set the model, start an entry with Debuter, build a form
// and compare its widgets with the model.
class MenusFenetresTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(ApplicationDeTest(), nullptr);
        // The language is loaded when the member langue is built, before SetUp runs. It is checked
        // here because the resource texts read below depend on it.
        ASSERT_TRUE(langue.charge());
        ASSERT_TRUE(dossier.isValid());
        DossierEte = QStringLiteral(VELMOR_DATA_DIR);
        NomFrance = Ressources::Texte(9076);
        DossierDocuments = dossier.path() + u'/';
        DossierGeo = dossier.path() + QStringLiteral("/geo/");
        // Called after the folders and the French country name are set, so that whatever these two
        // calls read from those globals is the test's value.
        Ete::ChoisirFichiersAtlas();
        S0A::ConstruireListePaysEte();
        FormulaireSaisie = EtatFormulaireSaisie{};
        NiveauxSaisie = TypeNiveauxSaisie{};
        MenusFormSaisie = EtatMenusSaisie{};
        StylesFormSaisie = EtatStylesSaisie{};
        ServicesMenusSaisie = ServicesMenusSaisieType{};
        BoiteMessagesVisible.fill(false);
        BasculeNotesManuelle = false;
        for (int s = 0; s < 4; ++s) {
            DecalageUTSlot[size_t(s)] = 99;
            NomSlot[size_t(s)].clear();
            FichierCarteSlot[size_t(s)].clear();
        }
        // An options line that was never set reads as an empty string, since operator[] creates
        // the missing entry. The lambdas hold this fixture's address, so TearDown has to remove
        // them before it is destroyed.
        OptionsVoisins::services.LigneFichiers = [this](int n) { return fichiers[n]; };
        OptionsVoisins::services.DefinirLigneFichiers = [this](int n, const QString& v) { fichiers[n] = v; };
        // Saving does nothing: changed lines stay in the map, where a test can read them back.
        OptionsVoisins::services.SauverFichiers = [] {};
        OptionsVoisins::services.CouleurDeTeinte = [](int16_t h, int16_t l) {
            return GestionCouleurs::CouleurDeTeinte(h, l);
        };
        Saisie::Installer();
    }
    void TearDown() override
    {
        OptionsVoisins::services.LigneFichiers = nullptr;
        OptionsVoisins::services.DefinirLigneFichiers = nullptr;
        OptionsVoisins::services.SauverFichiers = nullptr;
        OptionsVoisins::services.CouleurDeTeinte = nullptr;
        servicesEntree = ServicesEntree{};
        servicesSaisie = ServicesSaisie{};
        servicesAtlas = ServicesAtlas{};
        ServicesMenusSaisie = ServicesMenusSaisieType{};
        DossierGeo.clear();
    }
    void Debuter(int16_t type, bool simplifiee)
    {
        // DebuterSaisie does not receive the entry kind or the simplified flag as arguments, so
        // both globals are set before the call.
        NiveauxSaisie.TypeSaisie = type;
        SaisieSimplifiee = simplifiee;
        S0A::DebuterSaisie(true, true, false);
    }
    static QStringList Visibles(QMenu* menu)
    {
        QStringList t;
        // isVisible() on an action is its own flag and does not need the menu to be open, so the
        // items can be listed without showing the form.
        for (QAction* a : menu->actions())
            if (a->isVisible() && !a->isSeparator()) t.append(a->text());
        return t;
    }

    LangueChargee langue{1, QStringLiteral("FR")};
    QTemporaryDir dossier;
    std::map<int, QString> fichiers;
};

TEST_F(MenusFenetresTest, MenuBarShowsTheItemsOfTheEntryKind)
{
    Debuter(-1, false);
    FrmSaisie9 f;
    f.Rafraichir();
    ASSERT_NE(f.Menus, nullptr);
    ControlesMenusSaisie& c = *f.Menus;
    const QList<QAction*> menus = c.Barre->actions();
    // Fatal on purpose: the lines below index up to menus[4], which would be out of range in a
    // shorter bar.
    ASSERT_EQ(menus.size(), 5);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("Thèmes"));
    EXPECT_TRUE(menus[3]->isVisible());
    EXPECT_FALSE(menus[4]->isVisible());
    const QStringList themes = Visibles(c.Menus[0]);
    EXPECT_EQ(themes.first(), QStringLiteral("Natal : Nouveau thème"));
    EXPECT_TRUE(themes.contains(QStringLiteral("Niveau 2 : Enregistrer thème Dans...")));
    EXPECT_FALSE(themes.contains(QStringLiteral("Niveau 3 : Nouveau thème")));
    EXPECT_EQ(c.Elements[0][5]->shortcut(), QKeySequence(QStringLiteral("Ctrl+U")));
    // Every control stands below the menu bar.
    EXPECT_GT(c.HautBarre, 0);
    EXPECT_GE(f.Colonne(0)->y(), c.HautBarre);
    // The level buttons of the kind: natal H, 2 and X; "2" right under "H".
    EXPECT_FALSE(c.CmdIni[0][kIniH]->isHidden());
    EXPECT_FALSE(c.CmdIni[0][kIni2]->isHidden());
    EXPECT_TRUE(c.CmdIni[0][kIni3]->isHidden());
    // The top of "2" equals the top of "H" plus its height, so the two buttons touch with no gap.
    EXPECT_EQ(c.CmdIni[0][kIni2]->y(), c.CmdIni[0][kIniH]->y() + c.CmdIni[0][kIniH]->height());
    EXPECT_EQ(c.CmdIni[0][kIniH]->text(), QStringLiteral("H"));
    EXPECT_EQ(f.CmdFichier[0]->text(), Ressources::Texte(1807) + QStringLiteral("..."));
    Montrer(f);
}

TEST_F(MenusFenetresTest, MenuItemAndButtonClicksRunTheirCommands)
{
    Debuter(-1, false);
    FrmSaisie9 f;
    f.Rafraichir();
    FormulaireSaisie.Niveaux[1].Nom = QStringLiteral("DURAND");
    // The name was written straight into the model, so this refresh carries it to the form.
    // Otherwise the box would be empty before the command and its check would prove nothing.
    f.Rafraichir();
    f.Menus->Elements[0][5]->trigger();   // level 2: new chart
    EXPECT_TRUE(FormulaireSaisie.Niveaux[1].Nom.isEmpty());
    // The test does not refresh after the trigger, so the command has to update the form as well
    // as the model.
    EXPECT_TRUE(f.TxtNom[1]->text().isEmpty());
    FormulaireSaisie.Niveaux[0].Nom = QStringLiteral("ALPHA");
    // The first index is the level that receives: the button of level 2 copies the name of
    // Niveaux[0] into Niveaux[1], which the command above has just emptied.
    QTest::mouseClick(f.Menus->CmdIni[1][kIni1], Qt::LeftButton);
    EXPECT_EQ(FormulaireSaisie.Niveaux[1].Nom, QStringLiteral("ALPHA"));
    EXPECT_EQ(f.TxtNom[1]->text(), QStringLiteral("ALPHA"));
    // The Julian calendar mark follows the level.
    f.Menus->Elements[3][0]->trigger();
    EXPECT_TRUE(FormulaireSaisie.Niveaux[0].Julien);
    EXPECT_TRUE(f.Menus->Elements[3][0]->isChecked());
}

TEST_F(MenusFenetresTest, PictureClickPassesToTheNextStyleAndColoursTheBoxes)
{
    fichiers[61] = QStringLiteral("1");
    Debuter(-1, true);
    FrmSaisieSimpl f;
    f.Rafraichir();
    ASSERT_NE(f.Menus, nullptr);
    // Style 1 of the simplified form: place boxes disabled, blue on white.
    EXPECT_FALSE(f.TxtPays[0]->isEnabled());
    // Colours are read from the widget's palette, so these checks need no painting. Text and Base
    // are the text and background of an input box, Window the background of a label.
    EXPECT_EQ(f.TxtPays[0]->palette().color(QPalette::Text), QColor(0, 0, 255));
    QTest::mouseClick(f.Menus->Image1, Qt::LeftButton);
    EXPECT_EQ(fichiers[61], QStringLiteral("2"));
    EXPECT_TRUE(f.TxtPays[0]->isEnabled());
    EXPECT_FALSE(f.TxtPays[0]->hasFrame());
    EXPECT_EQ(f.Txts[0]->palette().color(QPalette::Base), QColor(159, 227, 255));
    // The command labels of the simplified form take their colours and captions.
    EXPECT_EQ(f.Menus->LibNouveau[0]->text(), Ressources::Texte(4893));
    EXPECT_EQ(f.Menus->LibNouveau[0]->palette().color(QPalette::Window), QColor(255, 204, 159));
    EXPECT_TRUE(f.CmdFichier[0]->isHidden());
    Montrer(f);
}

TEST_F(MenusFenetresTest, SwapButtonShowsTheMessagesOrTheNotes)
{
    Debuter(-1, false);
    FrmSaisie9 f;
    f.Rafraichir();
    // AfficherMessageSaisie is given no level, so the current one is set first. The checks then
    // look at index 0.
    NiveauxSaisie.NiveauSaisieCourant = 0;
    S0A::AfficherMessageSaisie(QStringLiteral("Bonjour"), 0xFF0000);
    f.Rafraichir();
    // A message alone does not hide the notes: they stay until the button is clicked, which hides
    // them and changes its caption.
    EXPECT_FALSE(f.Notes[0]->isHidden());
    EXPECT_EQ(f.CmdSuite[0]->text(), Ressources::NettoyerLibelle(Ressources::Texte(2187)));
    QTest::mouseClick(f.CmdSuite[0], Qt::LeftButton);
    EXPECT_TRUE(f.Notes[0]->isHidden());
    EXPECT_EQ(f.CmdSuite[0]->text(), Ressources::NettoyerLibelle(Ressources::Texte(1460)));
    // SetUp put this flag to false, so true here comes from the click.
    EXPECT_TRUE(BasculeNotesManuelle);
}

}  // namespace

}  // namespace essai_menus_fenetres
