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
#include "options/Options.h"
#include "shell/ActionsMenus.h"
#include "shell/Dispatch.h"
#include "shell/FichiersReglages.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"
#include "charts/DialoguesFichiers.h"
#include "tables/ExportTableau.h"
#include "windows/FrmImprimante.h"
#include "windows/ActionLigneTableau.h"
#include "tables/EvenementLigne.h"
#include "charts/GestFichiers.h"
#include "charts/forms/ImpressionListeCartes.h"
#include "tables/SortieListe.h"
#include "core/Restaurer.h"
#include "shell/PostMenu.h"
#include "core/Ressources.h"
#include "platform/SurfaceEnregistreuse.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QMenuBar>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QProcess>
#include <QTextDocument>
#include <QTextTable>
#include <QTextCursor>
#include <QTest>
#include <QRadioButton>
#include <QStandardPaths>

#include <algorithm>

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
                    // The spreadsheet's save dialog: the name it proposes is kept.
                    if (auto* s = qobject_cast<QFileDialog*>(d)) m_classeur = s->selectedFiles().value(0);
                    if (auto* f = qobject_cast<FrmImprimante*>(d)) {
                        ++m_dialoguesOptions;
                        // The chart page options: the table printed below the chart.
                        for (size_t i = 0; i < f->ChxCmde.size(); ++i)
                            if (f->modele.commandes[i].commande == m_tableauSousCarte) f->ChxCmde[i]->click();
                    }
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
    QList<QStringList> m_cellulesVues, m_cellulesClasseur;
    int16_t m_tableauSousCarte = 0;
    int m_dialoguesOptions = 0;
    int m_dialoguesImprimante = 0;
    QStringList m_messages;
    QString m_classeur;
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
        // The spreadsheet command asks where the workbook goes (the name it proposes accepted) and
        // writes it there; no program can open it here (an empty PATH): the user is told where it is
        // and the workbook is kept.
        Commande(467);
        const QString classeur = m_classeur;
        EXPECT_TRUE(classeur.startsWith(DossierDocuments)) << classeur.toStdString();
        EXPECT_TRUE(classeur.endsWith(QStringLiteral(" - Jean Raroza.xlsx"))) << classeur.toStdString();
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

// A chart page with the chart page options of the printer dialog: the dignities and rulers table
// chosen to go below the chart is printed on the chart's page, below the wheel, and the chart
// window is the active window again afterwards.
TEST_F(ImpressionTableaux, AChartPagePrintsTheTableChosenInThePrinterOptionsBelowTheChart)
{
    if (essai::Pdftotext().isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    m_pdf = m_maison.filePath(QStringLiteral("carte.pdf"));
    m_tableauSousCarte = 378;
    Demarrer([this](FrmPelwick&) {
        // Names in the tables, so that the printed rows can be read back.
        OptInt[18] = 0;
        Commande(248);
        EXPECT_EQ(OptInt[66], 378);
        EXPECT_TRUE(FenetreCarteActive);
    });
    EXPECT_EQ(m_dialoguesOptions, 1);
    EXPECT_EQ(m_dialoguesImprimante, 1);
    const QStringList pages = essai::PagesPdf(m_pdf);
    ASSERT_EQ(pages.size(), 1);
    // The table's rows below the chart: the upper 60 % of the A4 page (842 points high) holds the
    // chart and none of the table's headings, the lower 40 % holds the table.
    auto texte = [this](int haut, int hauteur) {
        QProcess p;
        p.start(essai::Pdftotext(), {QStringLiteral("-layout"), QStringLiteral("-y"), QString::number(haut),
                                     QStringLiteral("-H"), QString::number(hauteur), QStringLiteral("-W"),
                                     QStringLiteral("595"), m_pdf, QStringLiteral("-")});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    const QString carte = texte(0, 505), dessous = texte(505, 337);
    EXPECT_TRUE(carte.contains(QStringLiteral("Jean Raroza"))) << carte.toStdString();
    for (const char* mot : {"Domicile", "Exaltation", "Almuten", "Maison III"}) {
        EXPECT_FALSE(carte.contains(QString::fromUtf8(mot))) << mot;
        EXPECT_TRUE(dessous.contains(QString::fromUtf8(mot))) << mot << "\n" << dessous.toStdString();
    }
    for (const char* planete : {"Soleil", "Lune", "Mercure", "Vénus", "Mars", "Jupiter", "Saturne"})
        EXPECT_TRUE(dessous.contains(QString::fromUtf8(planete))) << planete;
}

namespace cellules_vues {

// The cells of a table window as the user sees them: the header row, then every row, visible
// columns only.
QList<QStringList> CellulesVues(const FrmDonne& f)
{
    QList<QStringList> r;
    const auto& m = f.Modele();
    QStringList entete;
    for (int c = 0; c < m.columnCount(); ++c)
        if (!f.Grid1->isColumnHidden(c)) entete << m.headerData(c, Qt::Horizontal).toString().trimmed();
    r << entete;
    for (int l = 0; l < m.rowCount(); ++l) {
        QStringList ligne;
        for (int c = 0; c < m.columnCount(); ++c)
            if (!f.Grid1->isColumnHidden(c)) {
                const QString t = m.index(l, c).data().toString().trimmed();
                ligne << (t == QLatin1String(".") ? QString() : t);
            }
        r << ligne;
    }
    return r;
}

// The last `n` lines of a tab-separated text as cells (the caption lines come first).
QList<QStringList> CellulesTsv(const QString& texte, qsizetype n)
{
    QStringList lignes = texte.split(QStringLiteral("\r\n"));
    while (!lignes.isEmpty() && lignes.last().isEmpty()) lignes.removeLast();
    QList<QStringList> r;
    for (qsizetype i = std::max<qsizetype>(0, lignes.size() - n); i < lignes.size(); ++i) {
        QStringList cellules;
        for (const QString& c : lignes[i].split(u'\t')) cellules << c.trimmed();
        r << cellules;
    }
    return r;
}

// The cells of the first table of an HTML text.
QList<QStringList> CellulesHtml(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    QList<QStringList> r;
    for (QTextFrame* cadre : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(cadre);
        if (!table) continue;
        for (int l = 0; l < table->rows(); ++l) {
            QStringList ligne;
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cellule = table->cellAt(l, c);
                QTextCursor curseur = cellule.firstCursorPosition();
                curseur.setPosition(cellule.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                ligne << curseur.selectedText().trimmed();
            }
            r << ligne;
        }
        break;
    }
    return r;
}

}  // namespace cellules_vues

// A table exported every way the user has, each read back with the same cells as the window
// shows: the copy command's text and HTML, the save command's RTF file (chosen in the file
// dialog), the spreadsheet command's workbook (read with python3-openpyxl).
TEST_F(ImpressionTableaux, ATableExportedEveryWayReadsBackWithTheCellsOfItsWindow)
{
    using namespace cellules_vues;
    const QString rtf = m_maison.filePath(QStringLiteral("dignites"));
    Demarrer([&](FrmPelwick&) {
        OptInt[18] = 0;
        Commande(368);
        FrmDonne* table = TableCourante();
        ASSERT_NE(table, nullptr);
        for (QMdiSubWindow* w : ZoneMdiPrincipale->subWindowList())
            if (w->widget() == table) ZoneMdiPrincipale->setActiveSubWindow(w);
        const QList<QStringList> vues = CellulesVues(*table);
        m_cellulesVues = vues;
        ASSERT_GT(vues.size(), 7);
        EXPECT_TRUE(vues[0].contains(QStringLiteral("Thème Diurne")));

        Commande(294);
        const QMimeData* copie = QGuiApplication::clipboard()->mimeData();
        ASSERT_NE(copie, nullptr);
        EXPECT_EQ(CellulesTsv(copie->text(), vues.size()), vues);
        EXPECT_EQ(CellulesHtml(copie->html()), vues);

        // The save command: the file dialog gives a name without extension, ".rtf" is added.
        AS::InstallerPresentateur([&](const AS::DemandeDialogue&) { return QStringList{rtf}; });
        Commande(277);
        AS::InstallerPresentateur(nullptr);
        QFile fichier(rtf + QStringLiteral(".rtf"));
        ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
        const QByteArray document = fichier.readAll();
        EXPECT_TRUE(document.startsWith("{\\rtf1\\ansi\\ansicpg1252")) << document.left(80).toStdString();
        EXPECT_TRUE(document.trimmed().endsWith("\\pard\\cf0\\b0\\par}"));
        // Every cell in its row's line, in the order of the window.
        const QList<QByteArray> lignes = document.split('\n');
        qsizetype depuis = 0;
        for (const QStringList& ligne : vues) {
            qsizetype trouvee = -1;
            for (qsizetype i = depuis; i < lignes.size() && trouvee < 0; ++i) {
                qsizetype position = 0;
                bool toutes = true;
                for (const QString& c : ligne) {
                    position = c.isEmpty() ? position : lignes[i].indexOf(ExportTableau::EchapperRtf(c), position);
                    if (position < 0) toutes = false;
                    if (!toutes) break;
                }
                if (toutes && lignes[i].contains("\\par")) trouvee = i;
            }
            ASSERT_GE(trouvee, 0) << ligne.join(u'|').toStdString();
            depuis = trouvee + 1;
        }

        // The workbook, written where the save dialog proposed, is read back from a copy.
        Commande(467);
        QFile::remove(m_maison.filePath(QStringLiteral("classeur.xlsx")));
        EXPECT_TRUE(QFile::copy(m_classeur, m_maison.filePath(QStringLiteral("classeur.xlsx"))))
            << m_classeur.toStdString();
    });
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    QProcess essai;
    if (!python.isEmpty()) essai.start(python, {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
    if (python.isEmpty() || !essai.waitForFinished(60000) || essai.exitCode() != 0)
        GTEST_SKIP() << "python3-openpyxl is not installed: the workbook is not read back";
    QProcess lecture;
    lecture.start(python,
                  {QStringLiteral("-c"),
                   QStringLiteral("import sys, openpyxl\n"
                                  "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                                  "for row in ws.iter_rows(min_row=1, max_row=ws.max_row, max_col=ws.max_column):\n"
                                  "    print('\\t'.join('' if c.value is None else str(c.value) for c in row))\n"),
                   m_maison.filePath(QStringLiteral("classeur.xlsx"))});
    ASSERT_TRUE(lecture.waitForFinished(60000));
    ASSERT_EQ(lecture.exitCode(), 0) << lecture.readAllStandardError().toStdString();
    const QString lu = QString::fromUtf8(lecture.readAllStandardOutput()).replace(u'\n', QStringLiteral("\r\n"));
    EXPECT_FALSE(lu.isEmpty());
    m_cellulesClasseur = cellules_vues::CellulesTsv(lu, 1000);
    EXPECT_EQ(m_cellulesClasseur, m_cellulesVues);
}

// The grid menu's text copy of the natal aspect table shown with glyphs: the table is computed
// again in names (the window shows them afterwards) and the clipboard holds the same text as the
// copy of the table made in names: the points' abbreviations, no glyph.
TEST_F(ImpressionTableaux, TheTextCopyOfATableShownWithGlyphsPutsTheNamesOnTheClipboard)
{
    Demarrer([this](FrmPelwick&) {
        // The texts of a window's cells, row by row.
        const auto textes = [](const FrmDonne& f) {
            QStringList r;
            for (size_t l = 0; l < f.Modele().grille().lignes.size(); ++l)
                for (int c = 0; c < f.Modele().grille().nbColonnes(); ++c) r << f.Modele().grille().texte(l, size_t(c));
            return r;
        };
        QStringList cellulesEnNoms;
        QString enNoms;
        for (const int16_t option : {int16_t(0), int16_t(1)}) {
            SCOPED_TRACE(option);
            OptInt[18] = option;
            Commande(279);
            FrmDonne* table = TableCourante();
            ASSERT_NE(table, nullptr);
            for (QMdiSubWindow* w : ZoneMdiPrincipale->subWindowList())
                if (w->widget() == table) ZoneMdiPrincipale->setActiveSubWindow(w);
            EXPECT_EQ(FenetresTableau::DescripteurSlot(FenetresTableau::Courante()).avecSymboles, option == 1);
            if (option == 0) cellulesEnNoms = textes(*table);
            EXPECT_EQ(textes(*table) == cellulesEnNoms, option == 0);
            QGuiApplication::clipboard()->clear();
            MenusPopup::ActionGrille(13);
            const QString copie = QGuiApplication::clipboard()->text();
            if (option == 0) enNoms = copie;
            EXPECT_TRUE(copie.contains(QString::fromUtf8("\nVén\tConjonction\tSol\t"))) << copie.toStdString();
            EXPECT_EQ(copie, enNoms);
            // No astrological symbol (U+2600 to U+26FF) and no character of the symbol fonts' area.
            EXPECT_FALSE(std::any_of(copie.begin(), copie.end(), [](QChar c) {
                return (c.unicode() >= 0x2600 && c.unicode() <= 0x26FF) || c.unicode() >= 0xF000;
            })) << copie.toStdString();
            // The window shows the table in names now, and the option is the user's again.
            FrmDonne* apres = TableCourante();
            ASSERT_NE(apres, nullptr);
            EXPECT_FALSE(FenetresTableau::DescripteurSlot(FenetresTableau::Courante()).avecSymboles);
            EXPECT_EQ(textes(*apres), cellulesEnNoms);
            EXPECT_EQ(OptInt[18], option);
        }
    });
}

// A chart window of two levels (natal and transits) printed: one page, its heading once (the page
// is prepared once, before the chart is drawn).
// Copy on a table window taller than its window puts every row on the clipboard, the rows the
// window does not show included: the Uranian positions table, in a window a few rows high.
TEST_F(ImpressionTableaux, CopyOnATallTableCopiesEveryRowNotOnlyTheVisibleOnes)
{
    Demarrer([this](FrmPelwick&) {
        Commande(411);
        FrmDonne* table = TableCourante();
        ASSERT_NE(table, nullptr);
        ASSERT_NE(ZoneMdiPrincipale, nullptr);
        for (QMdiSubWindow* w : ZoneMdiPrincipale->subWindowList())
            if (w->widget() == table) {
                ZoneMdiPrincipale->setActiveSubWindow(w);
                w->resize(400, 120);
            }
        QApplication::processEvents();
        const int lignes = table->Modele().rowCount();
        ASSERT_GT(lignes, 20);
        Commande(294);
        const QString copie = QGuiApplication::clipboard()->text();
        // The last rows, far below the window's edge, are in the copy.
        const QString derniere = table->Modele().index(lignes - 1, 0).data().toString();
        ASSERT_FALSE(derniere.isEmpty());
        EXPECT_TRUE(copie.contains(QStringLiteral("\n") + derniere)) << copie.toStdString();
        EXPECT_GE(copie.count(u'\n'), lignes) << copie.toStdString();
    });
}

// Copy with a chart window puts its picture on the clipboard; with every window of the document
// area closed there is nothing to copy, and the user is told so instead of nothing happening.
// In a process of its own (a suite of its own): the globals a copy with nothing open leaves behind
// would otherwise reach the next program started in this process, which a user never meets.
using CopieSansFenetre = ImpressionTableaux;

TEST_F(CopieSansFenetre, CopyWithNoWindowOpenSaysThereIsNothingToCopy)
{
    Demarrer([this](FrmPelwick&) {
        ASSERT_NE(ZoneMdiPrincipale, nullptr);
        QGuiApplication::clipboard()->clear();
        m_messages.clear();
        Commande(294);
        EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
        EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join(u'|').toStdString();
        // Each window closed as its close box does, and gone before the command.
        for (QMdiSubWindow* w : ZoneMdiPrincipale->subWindowList()) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // What the closing left to run (the chart window's own deferred steps) runs now.
        QTest::qWait(100);
        ASSERT_EQ(ZoneMdiPrincipale->currentSubWindow(), nullptr);
        QGuiApplication::clipboard()->clear();
        Commande(294);
        EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
        EXPECT_EQ(m_messages, QStringList{QStringLiteral("Il n'y a rien \u00e0 copier : ouvrez un th\u00e8me ou un "
                                                         "tableau, puis choisissez Copier.")});
        // The chart shown again, as the user goes on: the program is left with a window open.
        Commande(78);
        QTest::qWait(100);
        EXPECT_EQ(CommandeFenetre, 78);
    });
}

TEST_F(ImpressionTableaux, ATwoLevelChartPrintsOnOnePage)
{
    if (essai::Pdftotext().isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    m_pdf = m_maison.filePath(QStringLiteral("transits.pdf"));
    int niveaux = 0;
    Demarrer([&](FrmPelwick&) {
        // The transits of 1 March 2000 on the natal chart, as a row of a transit table opens them.
        EvenementLigne::Plan plan;
        plan.ouvrir = true;
        plan.genre = 106;
        plan.niveaux = 2;
        plan.commande = 74;
        plan.slot = 2;
        plan.date = 2451604.5;  // 1 March 2000, 0h UT
        plan.transits = true;
        ActionLigneTableau::Executer(plan);
        QApplication::processEvents();
        niveaux = NombreNiveauxFenetre;
        Commande(248);
    });
    EXPECT_EQ(niveaux, 2);
    const QStringList pages = essai::PagesPdf(m_pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0].count(QStringLiteral("Jean Raroza")), 1) << pages[0].toStdString();
}

TEST_F(ImpressionTableaux, APrintedChartListHeadsItsPagesInTheTitleColour)
{
    // The list of a chart file printed on paper (a recording surface, landscape A4 at 100 dpi):
    // from page 2 on, the file's name and "Page n" head the page in the chart titles' colour, the
    // number ending at the right margin (1 cm + the usable width, the page less 1.8 cm), and the
    // charts that follow in black.
    Demarrer([&](FrmPelwick&) {
        QStringList lignes;
        for (int i = 0; i < 40; ++i)
            lignes << QStringLiteral("Nom%1*Jean,%2").arg(i, 2, 10, QChar(u'0')).arg(1950 + i) +
                          QStringLiteral("0315,002E2100,48N5200,France,Paris,01E00,M.,,,,");
        const QString chemin = m_maison.filePath(QStringLiteral("Liste.gam"));
        {
            QFile f(chemin);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(GestFichiers::LignesEnOctets(lignes));
        }
        const int32_t titre = OptCouleur[245];
        OptCouleur[245] = 0x0000C0;
        SurfaceEnregistreuse papier(QSize(1169, 827), 100.0);
        int pages = 1;
        const int n = ImpressionListe::Imprimer(papier, chemin, QStringLiteral("Liste.gam"), [&] {
            ++pages;
            return true;
        });
        OptCouleur[245] = titre;
        EXPECT_EQ(n, 40);
        ASSERT_GE(pages, 2);
        const double centimetre = 1440.0 / 2.54;
        const double droite = centimetre + papier.ScaleWidth() - 1.8 * centimetre;
        for (int page = 2; page <= pages; ++page) {
            SCOPED_TRACE(page);
            const QString libelle = Ressources::Texte(1471) + QStringLiteral(" %1").arg(page);
            ASSERT_EQ(libelle, QStringLiteral("Page %1").arg(page));
            bool vu = false;
            for (qsizetype k = 1; k + 1 < papier.Primitives().size(); ++k) {
                const PrimitiveDessin& p = papier.Primitives()[k];
                if (p.genre != PrimitiveDessin::Genre::Texte || p.texte != libelle) continue;
                vu = true;
                EXPECT_EQ(p.couleur, 0x0000C0);
                EXPECT_NEAR(p.debut.x() + papier.TextWidth(libelle), droite, 2.0);
                // The page's title before it, on its line; the headings after it in black.
                const PrimitiveDessin& t = papier.Primitives()[k - 1];
                EXPECT_EQ(t.texte, QStringLiteral("LISTE.GAM"));
                EXPECT_EQ(t.couleur, 0x0000C0);
                EXPECT_DOUBLE_EQ(t.debut.y(), p.debut.y());
                EXPECT_NEAR(p.debut.y(), centimetre, 1.0);
                const PrimitiveDessin& suite = papier.Primitives()[k + 1];
                EXPECT_EQ(suite.texte, Ressources::Texte(2193));
                EXPECT_EQ(suite.couleur, 0);
                EXPECT_NEAR(suite.debut.y(), 2 * centimetre, 1.0);
            }
            EXPECT_TRUE(vu);
        }
        // The first page, before any page head, is written in that colour too, title and charts,
        // in the user's text font.
        const QString police = PO::NomPolice(false);
        int premiere = 0;
        for (const PrimitiveDessin& p : papier.Primitives()) {
            if (p.genre != PrimitiveDessin::Genre::Texte) continue;
            if (p.texte != QStringLiteral("LISTE.GAM") && p.texte != QStringLiteral("Nom00 Jean")) continue;
            // The second page's head repeats the title.
            if (p.texte == QStringLiteral("LISTE.GAM") && premiere > 0) break;
            ++premiere;
            EXPECT_EQ(p.couleur, 0x0000C0) << p.texte.toStdString();
            if (!police.isEmpty()) { EXPECT_EQ(p.police.Name, police) << p.texte.toStdString(); }
        }
        EXPECT_EQ(premiere, 2);
    });
}

// A printed table ends with the footer of the chart it was made from: the dignity table of the
// natal chart printed after a horary chart was opened carries no horary question, the same table
// of the horary chart does (the titles written on one line, OptInt(61) = 1, put the question in
// the footer).
TEST_F(ImpressionTableaux, APrintedTableEndsWithTheHoraryQuestionOnlyWhenMadeFromTheHoraryChart)
{
    if (essai::Pdftotext().isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const QString natalPdf = m_maison.filePath(QStringLiteral("natal.pdf"));
    const QString horairePdf = m_maison.filePath(QStringLiteral("horaire.pdf"));
    Demarrer([&, this](FrmPelwick&) {
        const Restaurer<int16_t> titres(OptInt[61]), options(OptInt[225]);
        const Restaurer<QString> question(QuestionHoraire);
        OptInt[61] = 1;
        OptInt[225] = 0;
        Commande(368);
        FrmDonne* natal = TableCourante();
        ASSERT_NE(natal, nullptr);
        Commande(339);
        ASSERT_EQ(CommandeFenetre, 339);
        QuestionHoraire = QStringLiteral("Partirai-je ?");
        Commande(368);
        FrmDonne* horaire = TableCourante();
        ASSERT_NE(horaire, nullptr);
        ASSERT_NE(horaire, natal);
        for (const auto& [table, pdf] : {std::pair{natal, natalPdf}, std::pair{horaire, horairePdf}}) {
            for (QMdiSubWindow* w : ZoneMdiPrincipale->subWindowList())
                if (w->widget() == table) ZoneMdiPrincipale->setActiveSubWindow(w);
            QApplication::processEvents();
            m_pdf = pdf;
            Commande(248);
        }
        FenetresTableau::FermerTout();
    });
    EXPECT_EQ(m_dialoguesImprimante, 2);
    const QStringList natal = essai::PagesPdf(natalPdf), horaire = essai::PagesPdf(horairePdf);
    ASSERT_EQ(natal.size(), 1);
    ASSERT_EQ(horaire.size(), 1);
    for (const QString& page : {natal[0], horaire[0]})
        EXPECT_TRUE(page.contains(QStringLiteral("Saturne"))) << page.toStdString();
    EXPECT_FALSE(natal[0].contains(QStringLiteral("Partirai-je"))) << natal[0].toStdString();
    EXPECT_TRUE(horaire[0].contains(QStringLiteral("Partirai-je ?"))) << horaire[0].toStdString();
}

}  // namespace essai_impression_tableaux
