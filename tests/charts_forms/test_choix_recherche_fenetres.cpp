// The chooser's right button on its search button, and the backup folder dialog's link to the
// page about backups, driven offscreen.

#include "common/ImpressionQt.h"
#include "charts/EtatCartes.h"
#include "charts/forms/FrmBackUp.h"
#include "charts/forms/FrmFichiers.h"
#include "common/LangueChargee.h"
#include "core/Dossiers.h"
#include "core/Ressources.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "charts/DialoguesFichiers.h"
#include "charts/Saisie.h"
#include "charts/forms/InstallationChoix.h"
#include "core/Commandes.h"
#include "core/Messages.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/JeuxOptions.h"
#include <QDir>

namespace essai_choix_recherche_fenetres {

namespace {

// Fixture for tests that build real Qt widgets without a screen. The suite shares one
// QApplication, while each test gets its own temporary folder, put in the global DossierTemp for
// the length of the test and replaced by the former value in TearDown.
class RechercheFenetresTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Only one QApplication may exist in a process. When one is already there, s_app stays
        // null and the delete in TearDownTestSuite does nothing. The platform variable has to be
        // set before the constructor, which reads it.
        if (!QApplication::instance()) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            s_app = new QApplication(s_argc, s_argv);
        }
    }
    static void TearDownTestSuite()
    {
        delete s_app;
        s_app = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(dossier.isValid());
        ancien = DossierTemp;
        // QTemporaryDir::path() has no final separator, so the slash is added here.
        DossierTemp = dossier.path() + u'/';
    }
    void TearDown() override { DossierTemp = ancien; }
    static void Presser(QWidget* w, Qt::MouseButton bouton)
    {
        // Only the press is sent, with no release after it. A Qt button emits clicked on release,
        // so this reaches code that handles the press itself and leaves a clicked handler alone.
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), bouton, bouton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    static QStringList Entrees(const QListWidget* l)
    {
        QStringList r;
        // Texts are taken in row order, so comparing with a QStringList checks the count and the
        // order of the rows too.
        for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
        return r;
    }

    static inline QApplication* s_app = nullptr;
    // QApplication keeps a reference to argc and uses argv for its whole life, hence static
    // storage instead of locals of SetUpTestSuite.
    static inline int s_argc = 1;
    static inline char s_nom[] = "charts_forms_tests";
    static inline char* s_argv[] = {s_nom, nullptr};
    QTemporaryDir dossier;
    QString ancien;
};

TEST_F(RechercheFenetresTest, RightButtonOnSearchShowsTheWholeListAgain)
{
    LangueChargee langue{1, QStringLiteral("FR")};
    S0A::DemandeChoix d;
    d.mode = 4;
    d.listeActive = 1;
    d.genre = 3;
    d.elements = {QStringLiteral("PARIS"), QStringLiteral("LYON"), QStringLiteral("NICE")};
    d.rechercher = [](int16_t, const QString& t) { return QStringList{t.toUpper() + QStringLiteral(" (1)")}; };
    FrmFichiers f(d);
    // Before any search the right button changes nothing.
    Presser(f.CmdSearch, Qt::RightButton);
    EXPECT_EQ(Entrees(f.LisFic[1]), d.elements);
    f.TxtSearch->setText(QStringLiteral("ly"));
    f.CmdSearch->click();
    EXPECT_EQ(Entrees(f.LisFic[1]), QStringList{"LY (1)"});
    Presser(f.CmdSearch, Qt::RightButton);
    EXPECT_EQ(Entrees(f.LisFic[1]), d.elements);
    // A second right press on a list that is already whole must leave it as it is.
    Presser(f.CmdSearch, Qt::RightButton);
    EXPECT_EQ(Entrees(f.LisFic[1]), d.elements);
    // The left button still searches.
    Presser(f.CmdSearch, Qt::LeftButton);
    // The whole list is expected here: a left press without its release does not emit clicked,
    // unlike the click() call above.
    EXPECT_EQ(Entrees(f.LisFic[1]), d.elements);
}

TEST_F(RechercheFenetresTest, TheLinkToTheBackupPageShowsInFrenchRestoresOnly)
{
    struct Cas { int16_t langue; const char* code; bool restauration; bool visible; };
    // The first case is the only visible one. The second changes just the mode, the last two just
    // the language, so each condition is tested by itself.
    const Cas cas[] = {{1, "FR", true, true}, {1, "FR", false, false}, {2, "US", true, false}, {3, "IT", true, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.code) + (c.restauration ? " restore" : " backup"));
        LangueChargee langue{c.langue, QString::fromLatin1(c.code)};
        ASSERT_TRUE(langue.charge());
        frmPath p(c.restauration, QStringLiteral("T"), dossier.path() + u'/');
        // The dialog is never shown, so isVisible() would be false in all cases. isVisibleTo(&p)
        // tells whether the label would appear if its dialog did.
        EXPECT_EQ(p.LibAide->isVisibleTo(&p), c.visible);
        // The label holds the resource text in HTML-escaped form, so the expected text is escaped
        // before the search.
        if (c.visible) { EXPECT_TRUE(p.LibAide->text().contains(Ressources::Texte(5131).toHtmlEscaped())); }
    }
}

}  // namespace

namespace {

TEST_F(RechercheFenetresTest, TheEntrysSaveDialogRefusesTheProgramAndBackupFolders)
{
    LangueChargee langue{1, QStringLiteral("FR")};
    // Former values of three globals, put back by index at the end of the test. The checks in
    // between are EXPECTs, which don't leave the function, so a failed one still reaches the
    // restoring lines.
    const QStringList anciens = {DossierDocuments, DossierProgramme, DossierDocumentsCourt};
    DossierDocuments = dossier.path() + QStringLiteral("/Velmor11/");
    DossierProgramme = dossier.path() + QStringLiteral("/programme/");
    // The short form keeps the expected messages independent of the random temporary path: the
    // Back folder under DossierDocuments reads "~/Velmor_Gam/Back/".
    DossierDocumentsCourt = QStringLiteral("~/");
    QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Gam/Back"));
    QDir().mkpath(DossierProgramme + QStringLiteral("sous"));
    std::function<QString(int16_t)> dialogue;
    std::function<void(int16_t)> autres;
    ChoixFenetres::Installer(dialogue, autres);
    FormulaireSaisie = EtatFormulaireSaisie{};
    NiveauxSaisie.NiveauSaisieCourant = 1;
    struct Cas { QString choisi; bool accepte; QString refuse; };
    // The refused folder, then the chart folder in its short form.
    const auto Refus = [](const QString& dossier) {
        return QStringLiteral("Vous ne pouvez utiliser le dossier \"") + dossier +
               QStringLiteral("\" pour sauvegarder vos données.\r\n\r\nVous devez utiliser le dossier "
                              "\"~/Velmor_Gam/\" pour sauvegarder vos données");
    };
    // A file in the subfolder "sous" is refused with a message naming the program folder itself,
    // written in full. The Back folder is named in its short form, and its parent Velmor_Gam is
    // accepted.
    const Cas cas[] = {
        {DossierProgramme + "sous/Natal.gam", false, Refus(DossierProgramme)},
        {DossierDocuments + "Velmor_Gam/Back/Natal.gam", false, Refus(QStringLiteral("~/Velmor_Gam/Back/"))},
        {DossierDocuments + "Velmor_Gam/Natal.gam", true, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.choisi.toStdString());
        // Made anew for each case, so textes holds only the messages of that case.
        Messages::Enregistreur boites(Messages::Reponse::Ok);
        // Takes the place of the file dialog and answers at once with the path of the case.
        AS::InstallerPresentateur([&](const AS::DemandeDialogue& d) {
            EXPECT_TRUE(d.enregistrer);
            return QStringList{c.choisi};
        });
        // Emptied so that a path left by an earlier case can't satisfy the checks below.
        FormulaireSaisie.Niveaux[1].CheminFichier.clear();
        const QString chemin = servicesEntree.ChoisirFichierCartes();
        if (c.accepte) {
            EXPECT_EQ(chemin, c.choisi);
            EXPECT_EQ(FormulaireSaisie.Niveaux[1].CheminFichier, c.choisi);
            EXPECT_TRUE(boites.textes.isEmpty());
        } else {
            EXPECT_EQ(chemin, "");
            EXPECT_TRUE(DialogueAnnule);
            // After a refusal the current folder is the one the message tells the user to use.
            EXPECT_EQ(DossierCourant, DossierDocuments + "Velmor_Gam/");
            EXPECT_EQ(boites.textes, QStringList{c.refuse});
            EXPECT_EQ(FormulaireSaisie.Niveaux[1].CheminFichier, "");
        }
    }
    // The presenter captures locals by reference, so it must not stay installed once the test
    // returns.
    AS::InstallerPresentateur(nullptr);
    servicesEntree = ServicesEntree{};
    DossierDocuments = anciens[0];
    DossierProgramme = anciens[1];
    DossierDocumentsCourt = anciens[2];
}

}  // namespace

}  // namespace essai_choix_recherche_fenetres
