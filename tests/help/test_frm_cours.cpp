// The lessons window as the dispatcher opens it for the training lessons: its tabs, the lesson menu
// made from the module's first lines (and kept in the titles file of the local folder until the
// module changes), the lesson text of the lessons tab, previous and next.
#include "e2e/LecturePdf.h"
#include "core/Dossiers.h"
#include "core/GestionFontes.h"
#include "core/RegKeys.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "help/forms/FrmCours.h"

#include <QGroupBox>
#include "help/forms/InstallationAide.h"
#include "shell/EtatDispatch.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include "core/DialoguesCommuns.h"
#include "options/Onglets.h"
#include "options/Options.h"
#include <QDateTime>
#include <QPointer>
#include <QPrinter>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QScreen>
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace essai_frm_cours {

namespace {

// A lessons module of our text-module format: an RTF header, then each key on its own line ("_"
// and the key padded to 11 characters) followed by its paragraph.
QByteArray Module(int lecons)
{
    QByteArray m = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\plain\\f0\\fs20\r\n";
    m += "_COMMENT    \r\n";
    for (int n = 1; n <= lecons; ++n) {
        m += QStringLiteral("_LESSON %1  \r\n").arg(n, 2, 10, QChar(u'0')).toLatin1();
        m += QStringLiteral("\\b Lesson title %1\\b0\\par\r\nThe body of lesson %1.\\par\r\n").arg(n).toLatin1();
    }
    m += "_+++       \r\n}";
    return m;
}

class FrmCoursTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_programme.isValid());
        ASSERT_TRUE(m_local.isValid());
        m_anciens = {DossierProgramme, DossierLocal};
        DossierProgramme = Dossiers::TerminerParBarre(m_programme.path());
        DossierLocal = Dossiers::TerminerParBarre(m_local.path());
        Ressources::DefinirDossiersBibliotheques({QStringLiteral(VELMOR_DONNEES_AIDE)});
        LangueCourante = 2;
        CodeLangueTexte = QStringLiteral("US");
        Ressources::ChargerLangue(true);
        AideFenetres::Installer();
        // No tab remembered from an earlier window.
        OptInt2[TABS::SlotMemoireOnglet(7)] = 0;
        Ecrire(QStringLiteral("Lecons8US.rtf"), Module(9));
        Ecrire(QStringLiteral("Intro8US.rtf"), "{\\rtf1\\ansi\\deff0 Welcome to the training lessons.\\par}");
    }
    void TearDown() override
    {
        if (FrmCours* f = FrmCours::Ouvert()) delete f;
        DossierProgramme = m_anciens[0];
        DossierLocal = m_anciens[1];
        Ressources::ChargerLangue(false);
        Ressources::DefinirDossiersBibliotheques({});
    }
    void Ecrire(const QString& nom, const QByteArray& octets)
    {
        QFile f(DossierProgramme + nom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
    // A module of one lesson of the given RTF body, the diagram picture "Schema2" (blue, of the
    // given size) in the course's folder, and the lessons window opened on its Lessons tab.
    FrmCours* OuvrirLeconSchema(const char* corps, QSize taille)
    {
        QByteArray m = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\plain\\f0\\fs20\r\n"
                       "_COMMENT    \r\n_LESSON 01  \r\n";
        m += corps;
        m += "\\par\r\n_+++       \r\n}";
        Ecrire(QStringLiteral("Lecons8US.rtf"), m);
        QImage image(taille, QImage::Format_RGB32);
        image.fill(Qt::blue);
        if (!QDir().mkpath(DossierProgramme + QStringLiteral("Files9/FilesTlm")) ||
            !image.save(DossierProgramme + QStringLiteral("Files9/FilesTlm/Schema2.Bmp"), "BMP"))
            return nullptr;
        ServicesDispatch.AfficherTexte(398);
        FrmCours* f = FrmCours::Ouvert();
        if (f) f->Onglets()->setCurrentIndex(1);
        return f;
    }
    QTemporaryDir m_programme, m_local;
    std::array<QString, 2> m_anciens;
};

}  // namespace

TEST_F(FrmCoursTest, TheTrainingLessonsOpenWithTheirMenuAndShowALessonByNumber)
{
    ASSERT_TRUE(ServicesDispatch.AfficherTexte);
    ServicesDispatch.AfficherTexte(398);
    FrmCours* f = FrmCours::Ouvert();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->isVisible());
    // Opened maximised; restored, 0.95 of the screen's width and 0.6 of its height, centred across.
    EXPECT_TRUE(f->windowState() & Qt::WindowMaximized);
    const QRect ecran = f->screen()->geometry();
    EXPECT_EQ(f->normalGeometry().width(), int(0.95 * ecran.width()));
    EXPECT_EQ(f->normalGeometry().height(), int(0.6 * ecran.height()));
    EXPECT_EQ(f->normalGeometry().left(), ecran.left() + (ecran.width() - int(0.95 * ecran.width())) / 2);
    ASSERT_EQ(f->Onglets()->count(), 2);
    EXPECT_EQ(f->Onglets()->tabText(0), QStringLiteral("Display"));
    EXPECT_EQ(f->Onglets()->tabText(1), QStringLiteral("Lessons"));
    // The presentation tab: the introduction. The frame's caption names what the tab shows (this
    // set has no series title: no separator before the name).
    EXPECT_TRUE(f->Texte(u'A')->toPlainText().contains(QStringLiteral("Welcome to the training lessons.")));
    ASSERT_NE(f->Cadre(), nullptr);
    EXPECT_EQ(f->Cadre()->title(), QStringLiteral("Presentation"));
    // Nine titles: nine lessons, one menu item each after previous, next and the separator.
    EXPECT_EQ(f->Navigation().Nombre(), 9);
    const QList<QAction*> actions = f->MenuLecons()->actions();
    ASSERT_EQ(actions.size(), 3 + 9);
    EXPECT_EQ(actions[3]->text(), QStringLiteral("Lesson title 1"));
    EXPECT_EQ(actions[11]->text(), QStringLiteral("Lesson title 9"));
    // The titles file of the local folder: the module's date, then the titles.
    QFile titres(DossierLocal + QStringLiteral("TitresLecons8.Txt"));
    ASSERT_TRUE(titres.open(QIODevice::ReadOnly));
    const QStringList lignes = QString::fromUtf8(titres.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_GE(lignes.size(), 10);
    EXPECT_EQ(lignes[0], Cours::DateModule(DossierProgramme + QStringLiteral("Lecons8US.rtf")));
    EXPECT_EQ(lignes[9], QStringLiteral("Lesson title 9"));

    f->Onglets()->setCurrentIndex(1);
    EXPECT_TRUE(f->Texte(u'C')->toPlainText().contains(QStringLiteral("The body of lesson 1.")))
        << qPrintable(f->Texte(u'C')->toPlainText());
    EXPECT_EQ(f->Compte()->text(), QStringLiteral("1/9"));
    EXPECT_FALSE(f->ActionPrecedente()->isEnabled());
    f->ActionSuivante()->trigger();
    EXPECT_TRUE(f->Texte(u'C')->toPlainText().contains(QStringLiteral("The body of lesson 2.")));
    EXPECT_EQ(f->Compte()->text(), QStringLiteral("2/9"));
    EXPECT_EQ(f->Cadre()->title(), QStringLiteral("Outline of Lesson 2"));
    actions[11]->trigger();
    EXPECT_TRUE(f->Texte(u'C')->toPlainText().contains(QStringLiteral("The body of lesson 9.")));
    EXPECT_FALSE(f->ActionSuivante()->isEnabled());
    // Back to the presentation and again to the lessons: the lesson is not read again.
    const int lectures = f->Lectures();
    f->Onglets()->setCurrentIndex(0);
    f->Onglets()->setCurrentIndex(1);
    EXPECT_EQ(f->Lectures(), lectures);
    EXPECT_TRUE(f->Texte(u'C')->toPlainText().contains(QStringLiteral("The body of lesson 9.")));
}

// The lesson menu made again shows the busy window captioned "Initialization of the Lesson Menu"
// with the share of the lessons read, then closes it; the lesson bar under the tabs ("Next Lesson:",
// its scroll bar and the count) is hidden on the presentation tab, its scroll bar shows the lesson
// of its value, and the right button puts the selected words into its caption.
TEST_F(FrmCoursTest, TheLessonBarScrollsTheLessonsAndTheMenuIsMadeUnderTheBusyWindow)
{
    struct Etape {
        QString legende, libelle;
        double fraction;
    };
    std::vector<Etape> etapes;
    bool fermeeApres = false;   // closed after the last step shown
    const auto afficher = ServicesDialogues.AfficherAttente;
    const auto fermer = ServicesDialogues.FermerAttente;
    ServicesDialogues.AfficherAttente = [&](const QString& l, const QString& t, double f) {
        etapes.push_back({l, t, f});
        fermeeApres = false;
    };
    ServicesDialogues.FermerAttente = [&] { fermeeApres = true; };
    ServicesDispatch.AfficherTexte(398);
    ServicesDialogues.AfficherAttente = afficher;
    ServicesDialogues.FermerAttente = fermer;
    FrmCours* f = FrmCours::Ouvert();
    ASSERT_NE(f, nullptr);
    // The training lessons count 16 by default: lesson n of 16 is n x 100 / 16 per cent, to the
    // nearest whole number (1 gives 6.25, shown 6 %; 8 gives 50 %).
    // (The module's index, made first, shows its own busy window under the module's name.)
    const QString legende = QStringLiteral("Initialization of the Lesson Menu");
    etapes.erase(std::remove_if(etapes.begin(), etapes.end(), [&](const Etape& e) { return e.legende != legende; }),
                 etapes.end());
    ASSERT_EQ(etapes.size(), 17u);
    const std::vector<std::pair<size_t, QString>> attendus = {{0, QString()}, {1, QStringLiteral("6%")},
                                                              {8, QStringLiteral("50%")}, {16, QStringLiteral("100%")}};
    for (const auto& [i, libelle] : attendus) EXPECT_EQ(etapes[i].libelle, libelle) << i;
    EXPECT_DOUBLE_EQ(etapes[16].fraction, 1.0);
    EXPECT_TRUE(fermeeApres);
    // Opened again with the titles file up to date: no busy window.
    delete f;
    etapes.clear();
    ServicesDialogues.AfficherAttente = [&](const QString& l, const QString& t, double x) {
        etapes.push_back({l, t, x});
    };
    ServicesDispatch.AfficherTexte(398);
    ServicesDialogues.AfficherAttente = afficher;
    EXPECT_TRUE(etapes.empty());
    f = FrmCours::Ouvert();
    ASSERT_NE(f, nullptr);

    ASSERT_NE(f->CadreLecon(), nullptr);
    EXPECT_EQ(f->LibelleLecon()->text(), QStringLiteral("Next Lesson:"));
    f->Onglets()->setCurrentIndex(0);
    EXPECT_FALSE(f->CadreLecon()->isVisible());
    f->Onglets()->setCurrentIndex(1);
    EXPECT_TRUE(f->CadreLecon()->isVisible());
    EXPECT_EQ(f->BarreLecon()->minimum(), 1);
    EXPECT_EQ(f->BarreLecon()->maximum(), 9);
    f->BarreLecon()->setValue(5);
    EXPECT_TRUE(f->Texte(u'C')->toPlainText().contains(QStringLiteral("The body of lesson 5.")));
    EXPECT_EQ(f->Compte()->text(), QStringLiteral("5/9"));
    EXPECT_EQ(f->Cadre()->title(), QStringLiteral("Outline of Lesson 5"));
    // The menu's next lesson moves the scroll bar with it.
    f->ActionSuivante()->trigger();
    EXPECT_EQ(f->BarreLecon()->value(), 6);
    // The right button over the text: the selected words become the bar's caption.
    QTextEdit* boite = f->Texte(u'C');
    ASSERT_TRUE(f->Chercher(QStringLiteral("body of lesson")));
    QMouseEvent droit(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(boite->viewport()->mapToGlobal(QPoint(5, 5))),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(boite->viewport(), &droit);
    EXPECT_EQ(f->CadreLecon()->title(), QStringLiteral("body of lesson"));
}

// The tab shown last comes back at the next opening, as the lessons window is left; the lesson
// number does not (each opening starts at lesson 1).
TEST_F(FrmCoursTest, TheTabShownLastComesBackAtTheNextOpening)
{
    ServicesDispatch.AfficherTexte(398);
    FrmCours* f = FrmCours::Ouvert();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Onglets()->tabText(f->Onglets()->currentIndex()), QStringLiteral("Display"));
    f->Onglets()->setCurrentIndex(1);
    f->ChoisirLecon(2 + 4);
    delete f;
    ServicesDispatch.AfficherTexte(398);
    f = FrmCours::Ouvert();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Onglets()->tabText(f->Onglets()->currentIndex()), QStringLiteral("Lessons"));
    EXPECT_EQ(f->Compte()->text(), QStringLiteral("1/9"));
    EXPECT_TRUE(f->Texte(u'C')->toPlainText().contains(QStringLiteral("The body of lesson 1.")));
    EXPECT_EQ(f->Cadre()->title(), QStringLiteral("Outline of Lesson 1"));
}

TEST_F(FrmCoursTest, WithoutItsModuleTheWindowKeepsTheDefaultCountAndShowsNothing)
{
    ASSERT_TRUE(QFile::remove(DossierProgramme + QStringLiteral("Lecons8US.rtf")));
    ServicesDispatch.AfficherTexte(398);
    FrmCours* f = FrmCours::Ouvert();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Navigation().Nombre(), 16);
    EXPECT_EQ(f->MenuLecons()->actions().size(), 3);
    f->Onglets()->setCurrentIndex(1);
    EXPECT_TRUE(f->Texte(u'C')->toPlainText().isEmpty());
    EXPECT_EQ(f->Compte()->text(), QStringLiteral("1/16"));
}

// On a desktop whose window background is black, the presentation and the lesson are shown on a
// white page (their texts are dark); under start code 380 the boxes keep the system's colours.
TEST_F(FrmCoursTest, OnABlackWindowBackgroundTheLessonsAreShownOnWhite)
{
    const QPalette systeme = QGuiApplication::palette();
    const int32_t code = CodeDemarrage;
    QPalette noir = systeme;
    noir.setColor(QPalette::Base, Qt::black);
    const struct {
        int32_t code;
        QColor page;
    } cas[] = {{0, Qt::white}, {380, Qt::black}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.code);
        CodeDemarrage = c.code;
        QApplication::setPalette(noir);
        ServicesDispatch.AfficherTexte(398);
        FrmCours* f = FrmCours::Ouvert();
        ASSERT_NE(f, nullptr);
        f->Onglets()->setCurrentIndex(0);   // the second opening comes back on the Lessons tab
        EXPECT_TRUE(f->Texte(u'A')->toPlainText().contains(QStringLiteral("Welcome to the training lessons.")));
        EXPECT_EQ(f->Texte(u'A')->palette().color(QPalette::Base), c.page);
        f->Onglets()->setCurrentIndex(1);
        EXPECT_TRUE(f->Texte(u'C')->toPlainText().contains(QStringLiteral("The body of lesson 1.")));
        EXPECT_EQ(f->Texte(u'C')->palette().color(QPalette::Base), c.page);
        delete f;
        QApplication::setPalette(systeme);
    }
    CodeDemarrage = code;
}

// The window takes the user's screen-font size: its lesson count is written 1.2 times larger at
// 120 % than at 100 %.
TEST_F(FrmCoursTest, TheWindowTakesTheScreenFontSize)
{
    const bool arial = PoliceArialPresente;
    PoliceArialPresente = true;
    const auto taille = [] {
        ServicesDispatch.AfficherTexte(398);
        FrmCours* f = FrmCours::Ouvert();
        EXPECT_NE(f, nullptr);
        const double t = f ? f->Compte()->font().pointSizeF() : 0;
        delete f;
        return t;
    };
    RegKeys::EcrireOption(QStringLiteral("Size Screen Font"), QStringLiteral("100"));
    const double normale = taille();
    RegKeys::EcrireOption(QStringLiteral("Size Screen Font"), QStringLiteral("120"));
    const double grande = taille();
    RegKeys::EcrireOption(QStringLiteral("Size Screen Font"), QStringLiteral("100"));
    PoliceArialPresente = arial;
    EXPECT_GT(normale, 0);
    EXPECT_DOUBLE_EQ(grande, normale * 1.2);
}

TEST_F(FrmCoursTest, SearchSelectsTheWordsAndCopyGivesRichText)
{
    ServicesDispatch.AfficherTexte(398);
    FrmCours* f = FrmCours::Ouvert();
    ASSERT_NE(f, nullptr);
    f->Onglets()->setCurrentIndex(1);
    QTextEdit* boite = f->Texte(u'C');
    ASSERT_TRUE(f->Chercher(QStringLiteral("BODY OF")));
    EXPECT_EQ(boite->textCursor().selectedText(), QStringLiteral("body of"));
    EXPECT_FALSE(f->ChercherSuivant());   // once in this lesson
    {
        Messages::Enregistreur messages;
        EXPECT_FALSE(f->Chercher(QStringLiteral("Neptune")));
        ASSERT_EQ(messages.textes.size(), 1);
        EXPECT_EQ(messages.textes[0], QStringLiteral("Word(s) not found"));
    }
    // Copy with nothing selected: the whole text as rich text, the caret left where it was.
    QTextCursor c = boite->textCursor();
    c.setPosition(3);
    boite->setTextCursor(c);
    f->Copier();
    const QMimeData* copie = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copie, nullptr);
    const QString rtf = QString::fromLatin1(copie->data(QStringLiteral("text/rtf")));
    EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf1"))) << qPrintable(rtf.left(60));
    EXPECT_TRUE(rtf.contains(QStringLiteral("The body of lesson 1."))) << qPrintable(rtf);
    EXPECT_TRUE(copie->text().contains(QStringLiteral("Lesson title 1")));
    EXPECT_EQ(boite->textCursor().position(), 3);
    EXPECT_FALSE(boite->textCursor().hasSelection());
}

TEST_F(FrmCoursTest, ALessonPrintsToPdfWithItsTitle)
{
    if (essai::Pdftotext().isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    ServicesDispatch.AfficherTexte(398);
    FrmCours* f = FrmCours::Ouvert();
    ASSERT_NE(f, nullptr);
    f->Onglets()->setCurrentIndex(1);
    f->ChoisirLecon(2 + 4);
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = m_local.filePath(QStringLiteral("lecon.pdf"));
    imprimante.setOutputFileName(pdf);
    ASSERT_TRUE(f->ImprimerSur(imprimante));
    const QStringList pages = essai::PagesPdf(pdf);
    ASSERT_EQ(pages.size(), 1);
    // The page's heading: the caption of the tab's frame and the page's number, then the lesson
    // (the text read back has its blanks run together).
    EXPECT_TRUE(pages[0].simplified().startsWith(QStringLiteral("Outline of Lesson 4 Page 1 Lesson title 4")))
        << qPrintable(pages[0]);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("The body of lesson 4."))) << qPrintable(pages[0]);
    // The window's own text is left as it was.
    EXPECT_TRUE(f->Texte(u'C')->toPlainText().startsWith(QStringLiteral("Lesson title 4")));
}

// A lesson that names a diagram in bold prints the diagram after its text on a page of its own,
// numbered on from the text's pages under the same heading rule, with the diagram's title; a
// cross-reference ("=") prints no picture.
TEST_F(FrmCoursTest, APrintedLessonPutsItsDiagramsOnNumberedPagesAfterTheText)
{
    if (essai::Pdftotext().isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    FrmCours* f = OuvrirLeconSchema("\\b Houses\\b0  see \\b Diagram 2: angles\\b0  and \\b Diagram 4 = above\\b0 .",
                                    QSize(400, 200));
    ASSERT_NE(f, nullptr);
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = m_local.filePath(QStringLiteral("schemas.pdf"));
    imprimante.setOutputFileName(pdf);
    Messages::Enregistreur boites;
    ASSERT_TRUE(f->ImprimerSur(imprimante));
    const QStringList pages = essai::PagesPdf(pdf);
    ASSERT_EQ(pages.size(), 2) << qPrintable(pages.join(u'|'));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Page 1")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Houses")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Page 2"))) << qPrintable(pages[1]);
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Diagram 2: angles"))) << qPrintable(pages[1]);
    EXPECT_FALSE(pages[1].contains(QStringLiteral("Diagram 4"))) << qPrintable(pages[1]);
    EXPECT_TRUE(boites.titres.isEmpty()) << qPrintable(boites.titres.join(u','));
}

TEST_F(FrmCoursTest, OneWindowAtATimeAndAReplacedModuleRemakesTheMenu)
{
    ServicesDispatch.AfficherTexte(398);
    QPointer<FrmCours> premiere = FrmCours::Ouvert();
    ASSERT_FALSE(premiere.isNull());
    premiere->Onglets()->setCurrentIndex(1);
    premiere->ChoisirLecon(2 + 3);
    // The same set again: the same window, at the lesson it showed.
    ServicesDispatch.AfficherTexte(398);
    EXPECT_EQ(FrmCours::Ouvert(), premiere.data());
    EXPECT_EQ(premiere->Navigation().Lecon(), 3);
    // F1 in the window: the lessons' help page.
    EXPECT_EQ(AideFenetres::SujetObjet(premiere->Texte(u'C')), 4160);
    // A module replaced by one of other titles: the next opening makes the menu again.
    delete premiere.data();
    QByteArray module = Module(9).replace("Lesson title 2", "Rising signs");
    {
        QFile f(DossierProgramme + QStringLiteral("Lecons8US.rtf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(module);
        f.close();
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(120), QFileDevice::FileModificationTime));
    }
    ServicesDispatch.AfficherTexte(398);
    FrmCours* f = FrmCours::Ouvert();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Navigation().Lecon(), 1);
    ASSERT_GE(f->MenuLecons()->actions().size(), 5);
    EXPECT_EQ(f->MenuLecons()->actions()[4]->text(), QStringLiteral("Rising signs"));
}

// The bold runs of a lesson as the clicks meet them: a click inside a run selects it whole and
// follows it; on its first letter, in a one-letter run or in a run that starts the text, nothing
// happens and the selection stays; a diagram whose picture is missing is reported by name.
TEST_F(FrmCoursTest, ABoldWordIsFollowedOnlyFromInsideItsRun)
{
    FrmCours* f =
        OuvrirLeconSchema("\\b Title\\b0  see \\b Diagram 2: angles\\b0  and \\b x\\b0  then \\b Diagram 9\\b0  or "
                          "\\b Diagram 4 = above\\b0 .",
                          QSize(40, 20));
    ASSERT_NE(f, nullptr);
    QTextEdit* boite = f->Texte(u'C');
    const QString texte = boite->toPlainText();
    const auto clic = [&](int position) {
        QTextCursor c(boite->document());
        c.setPosition(position);
        boite->setTextCursor(c);
        return f->ActiverMotGras(boite);
    };
    const int diagramme = int(texte.indexOf(QStringLiteral("Diagram 2")));
    // The scans from a position inside the run.
    EXPECT_EQ(FrmCours::LimiteGras(boite, diagramme + 3, +1), diagramme + 16);
    EXPECT_EQ(FrmCours::LimiteGras(boite, diagramme + 3, -1), diagramme);
    EXPECT_EQ(FrmCours::LimiteGras(boite, diagramme, -1), -1);
    EXPECT_EQ(FrmCours::LimiteGras(boite, diagramme - 1, +1), -1);
    struct Cas {
        int position;
        QString suivi;     // the cleaned bold text followed ("" none)
        QString messages;  // the message box's title, if any
    } cas[] = {
        {diagramme + 3, QStringLiteral("Diagram 2: angles"), QString()},
        {diagramme, QString(), QString()},                                    // its first letter
        {int(texte.indexOf(QStringLiteral(" x "))) + 1, QString(), QString()},  // one letter
        {2, QString(), QString()},                                            // the title starts the text
        {int(texte.indexOf(QStringLiteral("Diagram 9"))) + 2, QString(), QStringLiteral("Schema9.Bmp")},
        {int(texte.indexOf(QStringLiteral("Diagram 4"))) + 2, QString(), QStringLiteral("Schema4.Bmp")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.position);
        Messages::Enregistreur boites;
        if (FenetreSchema* s = FenetreSchema::Ouverte()) delete s;
        EXPECT_EQ(clic(c.position), c.suivi);
        EXPECT_EQ(boites.titres, c.messages.isEmpty() ? QStringList() : QStringList{c.messages});
        if (!c.messages.isEmpty()) {
            EXPECT_EQ(boites.textes, QStringList{QStringLiteral("This file is missing")});
        }
        EXPECT_EQ(FenetreSchema::Ouverte() != nullptr, !c.suivi.isEmpty());
        if (c.suivi.isEmpty() && c.messages.isEmpty()) {
            EXPECT_FALSE(boite->textCursor().hasSelection());
        }
    }
    // The followed run stays selected; its picture was found in Files9/FilesTlm.
    clic(diagramme + 3);
    EXPECT_EQ(boite->textCursor().selectedText(), QStringLiteral("Diagram 2: angles"));
    ASSERT_NE(FenetreSchema::Ouverte(), nullptr);
    EXPECT_TRUE(FenetreSchema::Ouverte()->Chemin().endsWith(QStringLiteral("Files9/FilesTlm/Schema2.Bmp")));
    EXPECT_EQ(FenetreSchema::Ouverte()->Image().pixel(5, 5), QColor(Qt::blue).rgb());
    delete FenetreSchema::Ouverte();
    // A diagram's name never leads out of the course's folders (the picture exists at that path).
    EXPECT_FALSE(FrmCours::CheminSchema(QStringLiteral("Schema2")).isEmpty());
    EXPECT_EQ(FrmCours::CheminSchema(QStringLiteral("Files9/FilesTlm/Schema2")), QString());
    EXPECT_EQ(FrmCours::CheminSchema(QStringLiteral("Schema../../Schema2")), QString());
    // A set without a chart file has no Charts tab nor cards: a bold name draws nothing.
    EXPECT_TRUE(f->Fiches().empty());
    EXPECT_FALSE(f->AfficherFiche(QStringLiteral("Title")));
}

}  // namespace essai_frm_cours
