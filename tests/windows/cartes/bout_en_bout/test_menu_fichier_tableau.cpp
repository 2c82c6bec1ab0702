// The File menu's save and copy items follow the active document: a table window brought to the
// front offers them again after something turned them off (a school preset applied, the options
// reloaded), as a chart window brought to the front does.
#include "ProgrammeDemarre.h"

#include "shell/Attente.h"
#include "shell/Dispatch.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace essai_menu_fichier_tableau {

namespace {

class MenuFichierTableau : public TableauxSurTheme {
protected:
    QAction* Action(int commande) const
    {
        for (QAction* a : m_principale->menuBar()->findChildren<QAction*>())
            if (a->data().toInt() == commande && !a->menu()) return a;
        return nullptr;
    }
};

TEST_F(MenuFichierTableau, ATableWindowBroughtToTheFrontOffersSaveAndCopyAgain)
{
    CommandeCourante = 279;
    GroupeMenu = 0;
    QString libelle;
    AS::DispatcherCommande(libelle);
    QApplication::processEvents();
    ASSERT_EQ(FenetresTableau::NombreOuvertes(), 1);
    FrmDonne* tableau = FenetresTableau::Fenetre(FenetresTableau::Courante());
    ASSERT_NE(tableau, nullptr);
    auto* sousTableau = qobject_cast<QMdiSubWindow*>(tableau->parentWidget());
    auto* sousCarte = qobject_cast<QMdiSubWindow*>(Fenetre0()->parentWidget());
    ASSERT_NE(sousTableau, nullptr);
    ASSERT_NE(sousCarte, nullptr);

    QAction* sauver = Action(277);
    QAction* copier = Action(294);
    ASSERT_NE(sauver, nullptr);
    ASSERT_NE(copier, nullptr);
    // The items the user reads in the File menu.
    EXPECT_TRUE(sauver->text().remove(u'&').startsWith(QStringLiteral("Sauver (fichier)")))
        << sauver->text().toStdString();
    EXPECT_TRUE(copier->text().remove(u'&').startsWith(QStringLiteral("Copier (Presse-Papiers)")))
        << copier->text().toStdString();

    // The chart window to the front, then the File menu turned off as a school preset leaves it.
    m_principale->zoneMdi()->setActiveSubWindow(sousCarte);
    QApplication::processEvents();
    AS::ActiverMenusFichier(-1);
    ASSERT_FALSE(sauver->isEnabled());
    ASSERT_FALSE(copier->isEnabled());

    // The user clicks the table window: its table can be saved and copied.
    m_principale->zoneMdi()->setActiveSubWindow(sousTableau);
    QApplication::processEvents();
    EXPECT_FALSE(FenetreCarteActive);
    EXPECT_TRUE(sauver->isEnabled());
    EXPECT_TRUE(copier->isEnabled());
}

}  // namespace

}  // namespace essai_menu_fichier_tableau
