// A printed list of dates as the user reads it on paper: the transits of a year over a natal
// chart, searched from the menu bar with the factory settings, then printed from the File menu
// into a PDF file (read back with pdftotext of poppler-utils): the heading above the rows of every
// page names the chart the dates belong to and the period searched.
#include "e2e/LecturePdf.h"
#include "e2e/RechercheEssai.h"

#include "tables/forms/FrmDonne.h"
#include "windows/FrmImprimante.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintDialog>

namespace essai_impression_recherche {

namespace {

using ImpressionRecherche = ProgrammeEssai;

// The lines of a page above the heading row of the table (the row that names the columns).
QStringList EnTetePage(const QString& page, const QString& colonne)
{
    QStringList lignes;
    for (const QString& l : page.split(u'\n')) {
        if (l.contains(colonne)) return lignes;
        if (!l.trimmed().isEmpty()) lignes << l.simplified();
    }
    return {};
}

}  // namespace

TEST_F(ImpressionRecherche, APrintedListOfTransitsNamesItsChartAndItsPeriodOnEveryPage)
{
    if (essai::Pdftotext().isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const QString pdf = m_maison.filePath(QStringLiteral("transits.pdf"));
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        QAction* transits = ActionCommande(fenetre.menuBar(), 106);
        ASSERT_NE(transits, nullptr);
        {
            Veilleur veilleur(OkReglagesRecherche());
            ASSERT_TRUE(OuvreTableau([&] { transits->trigger(); }, veilleur));
        }
        FrmDonne* table = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(table, nullptr);
        for (QMdiSubWindow* w : fenetre.zoneMdi()->subWindowList())
            if (w->widget() == table) fenetre.zoneMdi()->setActiveSubWindow(w);
        // The print options accepted, the printer dialog printing to a file.
        QTimer repondeur;
        QObject::connect(&repondeur, &QTimer::timeout, [&pdf] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) return;
            if (auto* p = qobject_cast<QPrintDialog*>(d))
                if (auto* nom = p->findChild<QLineEdit*>(QStringLiteral("filename"))) nom->setText(pdf);
            d->accept();
        });
        repondeur.start(20);
        Commande(248);
    });
    // With a gallery folder asked for, the printed file goes there too, for a person to read.
    if (const QString galerie = qEnvironmentVariable("VELMOR_GALERIE"); !galerie.isEmpty()) {
        QDir().mkpath(galerie);
        QFile::copy(pdf, QDir(galerie).filePath(QStringLiteral("transits_2024_printed.pdf")));
    }
    const QStringList pages = essai::PagesPdf(pdf);
    ASSERT_GE(pages.size(), 2) << "a year of transits fills more than a page";
    for (qsizetype i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(QStringLiteral("page %1").arg(i + 1).toStdString());
        const QStringList entete = EnTetePage(pages[i], QStringLiteral("Planète"));
        const QString texte = entete.join(u'\n');
        ASSERT_FALSE(entete.isEmpty()) << pages[i].left(600).toStdString();
        // The chart's name, and the period: from 1 January 2024 on.
        EXPECT_TRUE(texte.contains(QStringLiteral("Essai"))) << texte.toStdString();
        EXPECT_TRUE(texte.contains(QStringLiteral("2024"))) << texte.toStdString();
    }
}

}  // namespace essai_impression_recherche
