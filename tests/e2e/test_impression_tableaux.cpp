// Printing and exporting a table window on the user's road: a natal chart, its dignity table in a
// table window, then the File menu's print command: the printer dialog is answered as a user
// prints to a PDF file, and the file holds the table (read back with pdftotext of poppler-utils);
// the copy command puts the table on the clipboard; the spreadsheet command writes a workbook.

#include "ProgrammeEssai.h"
#include "LecturePdf.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/forms/ZoneMdi.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "shell/Dispatch.h"
#include "shell/FichiersReglages.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QMenuBar>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QProcess>
#include <QStandardPaths>

namespace essai_impression_tableaux {

namespace {

// 15 March 1965, 14:30 in Paris (UT+1), a day chart.
const QString kJour =
    QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");

class ImpressionTableaux : public ProgrammeEssai {
protected:
    // The chart line is the chart of the next start; every modal window is accepted, the printer
    // dialog after its file name is set to `m_pdf`.
    void Demarrer(const std::function<void(FrmPelwick&)>& pendant)
    {
        Executer(
            [&](FrmPelwick& fenetre) {
                QTimer repondeur;
                QObject::connect(&repondeur, &QTimer::timeout, [this] {
                    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                    if (!d || !d->isVisible()) return;
                    if (auto* m = qobject_cast<QMessageBox*>(d)) m_messages << m->text();
                    if (auto* p = qobject_cast<QPrintDialog*>(d)) {
                        ++m_dialoguesImprimante;
                        if (auto* nom = p->findChild<QLineEdit*>(QStringLiteral("filename"))) nom->setText(m_pdf);
                    }
                    d->accept();
                });
                repondeur.start(20);
                Commande(78);
                ASSERT_EQ(CommandeFenetre, 78);
                pendant(fenetre);
            },
            [&] { ThemeDuDemarrage(kJour); });
    }
    static FrmDonne* TableCourante()
    {
        return FenetresTableau::Fenetre(FenetresTableau::Courante());
    }
    QString m_pdf;
    int m_dialoguesImprimante = 0;
    QStringList m_messages;
};

}  // namespace

TEST_F(ImpressionTableaux, ThePrintCommandOnATableWindowPrintsItsTable)
{
    if (essai::Pdftotext().isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    m_pdf = m_maison.filePath(QStringLiteral("dignites.pdf"));
    Demarrer([this](FrmPelwick&) {
        Commande(368);
        FrmDonne* table = TableCourante();
        ASSERT_NE(table, nullptr);
        ASSERT_NE(ZoneMdiPrincipale, nullptr);
        for (QMdiSubWindow* w : ZoneMdiPrincipale->subWindowList())
            if (w->widget() == table) ZoneMdiPrincipale->setActiveSubWindow(w);
        Commande(248);
        // The copy command puts the whole table on the clipboard, as text among other forms.
        Commande(294);
        const QString copie = QGuiApplication::clipboard()->text();
        EXPECT_TRUE(copie.contains(QStringLiteral("Thème Diurne"))) << copie.toStdString();
        EXPECT_TRUE(copie.contains(QStringLiteral("\nSaturne\t"))) << copie.toStdString();
        EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasHtml());
        // The spreadsheet command writes the workbook; no program can open it here (an empty
        // PATH): the user is told and the workbook is kept.
        Commande(467);
        const QString classeur = DossierTemp + QStringLiteral("Tableau.xlsx");
        EXPECT_TRUE(QFile::exists(classeur));
        EXPECT_EQ(m_messages, QStringList{QStringLiteral("Le classeur %1 est enregistré, mais aucun programme n'a pu "
                                                         "l'ouvrir.").arg(classeur)});
    });
    EXPECT_EQ(m_dialoguesImprimante, 1);
    const QStringList pages = essai::PagesPdf(m_pdf);
    ASSERT_EQ(pages.size(), 1);
    // The heading row and the planets' rows of the dignity table.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Thème Diurne"))) << pages[0].toStdString();
    for (const char* planete : {"Soleil", "Lune", "Mercure", "Vénus", "Mars", "Jupiter", "Saturne"})
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(planete))) << planete;
}

// The classical report from the menu bar: its window carries the chart's name as its title, in
// the document area as on the window itself.
TEST_F(ImpressionTableaux, TheClassicalReportFromTheMenuHasItsWindowTitle)
{
    Demarrer([](FrmPelwick& fenetre) {
        QAction* rapport = nullptr;
        for (QAction* a : fenetre.menuBar()->findChildren<QAction*>())
            if (a->data().toInt() == 364 && !a->isSeparator()) rapport = a;
        ASSERT_NE(rapport, nullptr);
        ASSERT_TRUE(rapport->isEnabled());
        rapport->trigger();
        QApplication::processEvents();
        FrmDonne* table = TableCourante();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->Modele().grille().commande, 364);
        EXPECT_EQ(table->windowTitle(), QStringLiteral("Jean Raroza"));
        ASSERT_NE(table->parentWidget(), nullptr);
        EXPECT_EQ(table->parentWidget()->windowTitle(), QStringLiteral("Jean Raroza"));
    });
}

}  // namespace essai_impression_tableaux
