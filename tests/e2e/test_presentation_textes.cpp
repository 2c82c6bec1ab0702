// How the text windows present a text: on a desktop whose window background is black the
// paragraphs of the modules, written in dark colours, are shown on a white page (the natal text,
// F6, and the product's studies), which the user can read, except under start code 380, which keeps
// the desktop's colours; the product's studies are printed on paper turned as the printer options ask;
// the author portrait's forecasts hold the horizons ticked, under start code 142 each headed by the
// caption of its box in the portrait's panel; in the English interface with no text language chosen
// the portrait is written in the interface's language.
#include "CarteAnne.h"
#include "ProgrammeEssai.h"
#include "TextesMenu.h"
#include "core/CartesSlots.h"
#include "core/LigneCommande.h"
#include "options/Options.h"
#include "texts/forms/FrmShowTextes.h"
#include "texts/forms/FrmOrvane.h"
#include "shell/BarreMenus.h"
#include "core/Dossiers.h"
#include "shell/GestionLangue.h"
#include "app/InstallationProgramme.h"
#include "common/ParagraphesSources.h"

#include <QApplication>
#include <QCheckBox>
#include <QPalette>
#include <QPushButton>
#include <QLineEdit>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QTextBlock>
#include <QTextBrowser>
#include <algorithm>
#include <initializer_list>

namespace essai_presentation_textes {

namespace {

using PresentationTextes = ProgrammeEssai;

}  // namespace

TEST_F(PresentationTextes, OnABlackDesktopTheNatalTextIsShownOnAWhitePageButUnderStartCode380)
{
    const struct {
        int16_t code;
        QColor page;
    } cas[] = {{380, Qt::black}, {0, Qt::white}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.code);
        Executer([&c](FrmPelwick& fenetre) {
            const QPalette systeme = QGuiApplication::palette();
            QPalette noir = systeme;
            noir.setColor(QPalette::Base, Qt::black);
            noir.setColor(QPalette::Text, Qt::white);
            QApplication::setPalette(noir);
            CodeDemarrage = c.code;
            EssaiCartes::CarteAnne();
            FrmShowTextes* t = essai::OuvrirTextesMenu(fenetre, 421, 1);
            CodeDemarrage = 0;
            if (t) {
                EXPECT_TRUE(t->isVisible());
                EXPECT_FALSE(t->TxtLib->toPlainText().trimmed().isEmpty()) << "a natal text was written";
                EXPECT_EQ(t->TxtLib->palette().color(QPalette::Base).name().toStdString(), c.page.name().toStdString());
                t->close();
            }
            QApplication::setPalette(systeme);
            ASSERT_TRUE(t) << "the natal text window";
        });
    }
}

// The product's studies on a black desktop: its window shows them on a white page too, every
// paragraph 100 twips (5 points) from the box's left edge, as the other text windows show theirs.
TEST_F(PresentationTextes, OnABlackDesktopTheProductsStudiesAreShownOnAWhitePageAtTheTextsIndent)
{
    Executer([](FrmPelwick&) {
        const QPalette systeme = QGuiApplication::palette();
        QPalette noir = systeme;
        noir.setColor(QPalette::Base, Qt::black);
        noir.setColor(QPalette::Text, Qt::white);
        QApplication::setPalette(noir);
        EssaiCartes::CarteAnne();
        Fichiers[83] = QStringLiteral("000100000000000000");
        A2::CliquerProduitTextes();
        FrmOrvane* f = FrmOrvane::Fenetre(false);
        if (f) {
            f->CmdOk->click();
            QApplication::processEvents();
            EXPECT_FALSE(f->TxtLib->toPlainText().trimmed().isEmpty()) << "a study was written";
            EXPECT_EQ(f->TxtLib->palette().color(QPalette::Base).name().toStdString(), "#ffffff");
            int paragraphes = 0;
            for (QTextBlock b = f->TxtLib->document()->begin(); b.isValid(); b = b.next(), ++paragraphes)
                EXPECT_DOUBLE_EQ(b.blockFormat().leftMargin(), 5.0) << b.text().toStdString();
            EXPECT_GT(paragraphes, 1);
        }
        QApplication::setPalette(systeme);
        ASSERT_TRUE(f) << "the product's window";
        FrmOrvane::Decharger();
    });
}

// The product's studies printed (the printer dialog answered with a PDF file, read back with
// pdfinfo of poppler-utils) on paper turned as the printer options ask: A4 landscape is 842 x 595
// points (ISO 216: 297 x 210 mm), portrait 595 x 842.
TEST_F(PresentationTextes, TheProductsStudiesArePrintedInTheOrientationOfThePrinterOptions)
{
    // Looked for in the system's folders: the run's PATH is empty.
    const QString pdfinfo =
        QStandardPaths::findExecutable(QStringLiteral("pdfinfo"), {QStringLiteral("/usr/bin"), QStringLiteral("/bin"),
                                                                   QStringLiteral("/usr/local/bin")});
    if (pdfinfo.isEmpty()) GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    Executer([&pdfinfo](FrmPelwick&) {
        EssaiCartes::CarteAnne();
        Fichiers[83] = QStringLiteral("000100000000000000");
        A2::CliquerProduitTextes();
        FrmOrvane* f = FrmOrvane::Fenetre(false);
        ASSERT_TRUE(f);
        f->CmdOk->click();
        QApplication::processEvents();
        const QString pdf = DossierLocal + QStringLiteral("Orientation.pdf");
        QTimer repondeur;
        QObject::connect(&repondeur, &QTimer::timeout, [&pdf] {
            auto* p = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!p || !p->isVisible()) return;
            p->printer()->setOutputFormat(QPrinter::PdfFormat);
            p->printer()->setPageSize(QPageSize(QPageSize::A4));
            p->printer()->setOutputFileName(pdf);
            if (auto* nom = p->findChild<QLineEdit*>(QStringLiteral("filename"))) nom->setText(pdf);
            p->accept();
        });
        const struct {
            int16_t option;
            const char* taille;
        } cas[] = {{-1, "842 x 595"}, {0, "595 x 842"}};
        for (const auto& c : cas) {
            SCOPED_TRACE(c.option);
            OptInt[150] = c.option;
            QFile::remove(pdf);
            repondeur.start(20);
            f->CmdPrint->click();
            repondeur.stop();
            QProcess info;
            info.start(pdfinfo, {pdf});
            ASSERT_TRUE(info.waitForFinished(30000));
            const QString sortie = QString::fromLocal8Bit(info.readAllStandardOutput());
            EXPECT_TRUE(sortie.contains(QStringLiteral("Page size:       ") + QLatin1String(c.taille)))
                << sortie.toStdString();
        }
        OptInt[150] = 0;
        FrmOrvane::Decharger();
    });
}

namespace {

// The forecasts of the portrait's window written with the boxes 6 to 8 ticked as asked.
QString Previsions(FrmShowTextes& f, std::initializer_list<bool> cochees, int16_t codeDemarrage)
{
    size_t i = 6;
    for (bool c : cochees) {
        if (f.QorChk[i]->isChecked() != c) f.QorChk[i]->click();
        ++i;
    }
    CodeDemarrage = codeDemarrage;
    f.CmdOk->click();
    QApplication::processEvents();
    CodeDemarrage = 0;
    return f.TxtLib->toPlainText();
}

}  // namespace

// Anne Martin's forecasts from 2026 December 17 at noon UT (JD 2461392.0, Julian-day tables of the
// Astronomical Almanac). The three forecast boxes ticked, the text written under start code 142
// holds the caption of each box as the panel shows it (texts 2373, 2362 and 2361 of the French
// library) on the line before the first paragraph of its section, a section without paragraphs
// has none, and the text is otherwise the one of the ordinary start. With the fortnight box alone
// ticked, the text holds the fortnight's paragraphs and none of the other two horizons.
TEST_F(PresentationTextes, TheForecastsOfThePortraitHoldTheHorizonsTickedEachHeadedUnderStartCode142)
{
    Executer([](FrmPelwick& fenetre) {
        EssaiCartes::CarteAnne();
        MontrerThemeNatal();
        JourJulienSlot[1] = 2461392.0 - 2451545.0;
        Fichiers[44] = QString();
        FrmShowTextes* f = essai::OuvrirTextesMenu(fenetre, 323, 0);
        ASSERT_TRUE(f);
        ASSERT_EQ(f->QorChk.size(), 11u);
        f->QorChk[7]->click();
        const QString sans = Previsions(*f, {true, true, true}, 0);
        const QString avec = Previsions(*f, {true, true, true}, 142);
        const QString libelles[] = {f->QorChk[6]->text(), f->QorChk[7]->text(), f->QorChk[8]->text()};
        EXPECT_EQ(libelles[0].toStdString(), "Aujourd'hui (le 17.D\u00e9c.2026) ...");
        EXPECT_EQ(libelles[1].toStdString(), "Court terme (quinzaine) ...");
        EXPECT_EQ(libelles[2].toStdString(), "Long terme (six mois) ...");
        const QStringList lignes = avec.split(u'\n');
        QStringList sansTitres;
        for (qsizetype i = 0; i < lignes.size(); ++i) {
            const QString l = lignes[i].trimmed();
            const bool titre = std::find(std::begin(libelles), std::end(libelles), l) != std::end(libelles);
            if (titre) {
                // The heading stands on its own line after an empty one, the section's first
                // paragraph right below it.
                EXPECT_TRUE(i > 0 && lignes[i - 1].trimmed().isEmpty()) << l.toStdString();
                EXPECT_TRUE(i + 1 < lignes.size() && lignes[i + 1].size() > 40) << l.toStdString();
                if (!sansTitres.isEmpty() && sansTitres.back().trimmed().isEmpty()) sansTitres.removeLast();
                continue;
            }
            sansTitres << lignes[i];
        }
        EXPECT_EQ(sansTitres.join(u'\n').toStdString(), sans.toStdString()) << "the headings apart, the same text";
        EXPECT_TRUE(avec.contains(libelles[1])) << avec.toStdString();
        EXPECT_TRUE(avec.contains(libelles[2])) << avec.toStdString();
        for (const QString& l : libelles) EXPECT_FALSE(sans.contains(l)) << l.toStdString();

        // The fortnight alone: its heading and paragraphs, not those of the six months.
        const QString quinzaine = Previsions(*f, {false, true, false}, 142);
        EXPECT_EQ(Fichiers[44].left(11).toStdString(), "00000001000");
        EXPECT_TRUE(quinzaine.contains(libelles[1])) << quinzaine.toStdString();
        EXPECT_FALSE(quinzaine.contains(libelles[2])) << quinzaine.toStdString();
        const qsizetype long_terme = avec.indexOf(libelles[2]);
        ASSERT_GE(long_terme, 0);
        int paragraphes = 0;
        for (const QString& l : avec.mid(long_terme + libelles[2].size()).split(u'\n')) {
            if (l.trimmed().isEmpty()) continue;
            ++paragraphes;
            EXPECT_FALSE(quinzaine.contains(l.trimmed())) << "a six months' paragraph: " << l.toStdString();
        }
        EXPECT_GE(paragraphes, 1) << "the six months have paragraphs";
        f->close();
    });
}

// In the English interface with the texts' language left to the interface (choice 0 of an options
// set), the author portrait is written in English with the English keys ("SUN TAU": Anne Martin's
// Sun near 24 degrees of Taurus, the Astronomical Almanac's apparent longitude of the Sun for
// 1990 May 15, about 54 degrees), as with English chosen.
TEST_F(PresentationTextes, InTheEnglishInterfaceThePortraitFollowsItWhenNoTextLanguageIsChosen)
{
    Executer(
        [](FrmPelwick& fenetre) {
            EssaiCartes::CarteAnne();
            MontrerThemeNatal();
            Fichiers[44] = QString();
            const int16_t choix[] = {2, 0};
            QString textes[2];
            for (int i = 0; i < 2; ++i) {
                OptInt[180] = choix[i];
                FrmShowTextes* f = essai::OuvrirTextesMenu(fenetre, 323, 0);
                ASSERT_TRUE(f);
                textes[i] = f->TxtLib->toPlainText();
                f->close();
                QApplication::processEvents();
            }
            // The English module's paragraph of the Sun in Taurus (its source in datagen/modules).
            const QString soleil = essai::PremiereLigneSource(QStringLiteral("TlmTxt"), QStringLiteral("US"),
                                                              QStringLiteral("{P0} {S2}"));
            ASSERT_FALSE(soleil.isEmpty());
            for (const QString& t : textes) {
                EXPECT_TRUE(t.contains(QStringLiteral("Portrait of Anne Martin"))) << t.left(400).toStdString();
                EXPECT_TRUE(essai::TexteAffiche(t).contains(soleil)) << t.left(400).toStdString();
            }
            EXPECT_EQ(textes[1].toStdString(), textes[0].toStdString());
        },
        [] {
            Programme::LireLigneCommande({QStringLiteral("/US")}, QCoreApplication::applicationDirPath());
            GestionLangue::ChoisirLangue();
        });
}

}  // namespace essai_presentation_textes
