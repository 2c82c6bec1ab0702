// A graph page printed from the chart window's File menu: the graphic cycles of a year printed to
// a PDF file carry their title lines above the plot, where the reader looks for them, and never
// across the curves.
#include "CyclesEssai.h"
#include "ProgrammeEssai.h"
#include "core/CartesSlots.h"
#include "options/Options.h"
#include "windows/ImpressionCarteForms.h"
#include "common/LignesPdf.h"

#include <QTemporaryDir>

namespace essai_impression_graphiques {

namespace {

using GraphiquesImprimes = ProgrammeEssai;

TEST_F(GraphiquesImprimes, TheGraphicCyclesPrintedCarryTheirTitleAboveThePlot)
{
    if (ProgrammePdftotext().isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir dossier;
    Executer([&](FrmPelwick& fenetre) {
        essai::ChargerNatal();
        essai::OptionsCommunes();
        JourJulienSlot[1] = 8765.5;   // 1 January 2024
        OptInt[175] = 12;
        essai::PointsMobiles({0, 1, 4});
        ASSERT_NE(essai::LancerCycles(fenetre, 81), nullptr);
        const QString chemin = dossier.filePath(QStringLiteral("cycles.pdf"));
        ASSERT_TRUE(ImpressionCarteFenetres::ImprimerCarteVersPdf(chemin));
        const auto pages = LignesMotsPdf(chemin, 0.6);
        ASSERT_EQ(pages.size(), 1u);
        // The months' line of the time axis stands at the top of the plot.
        double yMois = -1;
        for (const LignePdf& l : pages[0])
            if (l.Texte().contains(QStringLiteral("06.2024"))) yMois = l.y;
        ASSERT_GT(yMois, 0) << "no time axis";
        // The technique's name and the data line, as langlib/texts/FR.txt words them.
        const QString titre = QStringLiteral("Cycles graphiques en longitude");
        const QString donnees = QStringLiteral("Cycles graphiques en longitude : à partir du");
        QStringList lus;
        bool ligneDonnees = false;
        for (const LignePdf& l : pages[0]) {
            const QString t = l.Texte();
            if (!t.contains(titre)) continue;
            lus << QStringLiteral("%1 @ %2").arg(t).arg(l.y);
            if (t.contains(donnees)) ligneDonnees = true;
            EXPECT_GT(l.y, 0) << "a title line off the page: " << qPrintable(t);
            EXPECT_LT(l.y, yMois) << "a title line within the plot: " << qPrintable(t) << " at " << l.y
                                  << ", the months at " << yMois;
        }
        EXPECT_FALSE(lus.isEmpty()) << "no title printed";
        EXPECT_TRUE(ligneDonnees) << qPrintable(lus.join(u'\n'));
    });
}

}  // namespace

}  // namespace essai_impression_graphiques
