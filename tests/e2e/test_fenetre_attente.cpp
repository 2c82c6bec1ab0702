// The busy window of the start-up and of long work is deleted when the work ends, maybe while a
// message box or a small dialog is open: none of them may be its child (it would be freed under
// its own loop). The program as main() runs it, offscreen.
#include "ProgrammeEssai.h"
#include "ReponsesModales.h"
#include "core/DialoguesCommuns.h"
#include "core/Messages.h"

#include <QMessageBox>

namespace essai_fenetre_attente {

namespace {

class FenetreAttente : public ProgrammeEssai {};

TEST_F(FenetreAttente, AMessageShownWhileTheBusyWindowIsUpOutlivesIt)
{
    QString texte;
    QString parent = QStringLiteral("?");
    Executer([&](FrmPelwick&) {
        ASSERT_TRUE(ServicesDialogues.AfficherAttente);
        ServicesDialogues.AfficherAttente(QStringLiteral("Calcul"), QString(), 0.5);
        QWidget* attente = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("FrmShape") && w->isVisible()) attente = w;
        ASSERT_NE(attente, nullptr);
        // The busy window is the active one, as at the end of the start-up.
        QApplication::setActiveWindow(attente);
        Reponses r({{QStringLiteral("QMessageBox"), [&](QWidget* w) {
                         auto* m = static_cast<QMessageBox*>(w);
                         texte = m->text();
                         parent = m->parentWidget() ? m->parentWidget()->objectName() : QString();
                         // The work ends while the box is open: its busy window goes.
                         ServicesDialogues.FermerAttente();
                         QTimer::singleShot(50, m, [m] { m->accept(); });
                     }}});
        Messages::Afficher(QStringLiteral("Fichier introuvable."));
        EXPECT_TRUE(r.fini());
    });
    EXPECT_EQ(texte, QStringLiteral("Fichier introuvable."));
    EXPECT_NE(parent, QStringLiteral("FrmShape"));
}

}  // namespace

}  // namespace essai_fenetre_attente
