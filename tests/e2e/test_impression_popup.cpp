// Printing the pop-up text window in the running program: the pages are printed under the stop
// window, whose button (text 1074 "A&nnuler") ends the print before the next page; a print let run
// prints every page and takes the stop window away at its end.
#include "LecturePdf.h"
#include "ProgrammeEssai.h"
#include "RepondeurImpression.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/Restaurer.h"
#include "shell/EtatDispatch.h"
#include "windows/FenetreArret.h"
#include "windows/FrmShowPopUp.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

namespace essai_impression_popup {

namespace {

class ImpressionPopUp : public ProgrammeEssai {};

// Watches the stop window while a print runs: its caption when it showed, and its button pressed
// when asked.
struct Guetteur {
    explicit Guetteur(bool presser)
    {
        QObject::connect(&minuterie, &QTimer::timeout, [this, presser] {
            FrmEsc* arret = FenetreArret::Courante();
            if (!arret || !arret->isVisible() || !legende.isEmpty()) return;
            legende = arret->Bouton()->text();
            if (presser) arret->Bouton()->click();
        });
        minuterie.start(5);
    }
    QTimer minuterie;
    QString legende;
};

}  // namespace

TEST_F(ImpressionPopUp, ThePrintRunsUnderTheStopWindowWhoseButtonEndsIt)
{
    if (essai::Pdftotext().isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    Executer([&](FrmPelwick&) {
        const Restaurer<int16_t> courante(CommandeCourante), precedente(CommandePrecedente), carte(CommandeCarte);
        CommandePrecedente = 0;
        CommandeCourante = 536;
        QStringList lignes;
        for (int i = 1; i <= 240; ++i) lignes << QStringLiteral("Ligne %1 de la liste").arg(i, 3, 10, QChar(u'0'));
        FrmShowPopUp* f =
            FrmShowPopUp::AfficherPopUpTexte(false, QStringLiteral("Liste du Soleil"), lignes.join(u'\n'));
        ASSERT_NE(f, nullptr);
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        const auto imprimer = [f](const QString& pdf) {
            return essai::RepondreImpression([f] { f->CmdImp->click(); }, pdf);
        };
        // Let run: every line printed on its pages, the stop window shown meanwhile and gone after.
        const QString entier = dossier.filePath(QStringLiteral("entier.pdf"));
        {
            Guetteur guetteur(false);
            EXPECT_EQ(imprimer(entier), 1);
            EXPECT_EQ(guetteur.legende, QStringLiteral("A&nnuler"));
        }
        EXPECT_FALSE(DialogueAnnule);
        EXPECT_EQ(FenetreArret::Courante(), nullptr);
        const QStringList pages = essai::PagesPdf(entier);
        ASSERT_GE(pages.size(), 3);
        EXPECT_TRUE(pages.first().contains(QStringLiteral("Ligne 001 de la liste")));
        EXPECT_TRUE(pages.last().contains(QStringLiteral("Ligne 240 de la liste")));
        // Stopped: no file left as if the text had been printed, and the caller told.
        const QString arrete = dossier.filePath(QStringLiteral("arrete.pdf"));
        {
            Guetteur guetteur(true);
            EXPECT_EQ(imprimer(arrete), 1);
            EXPECT_EQ(guetteur.legende, QStringLiteral("A&nnuler"));
        }
        EXPECT_TRUE(DialogueAnnule);
        EXPECT_FALSE(QFile::exists(arrete));
        EXPECT_EQ(FenetreArret::Courante(), nullptr);
        FlagAbandon = false;
        f->close();
    });
}

}  // namespace essai_impression_popup
