// The study window (family 4) as a user meets it: the natal study's menu item opens the window with
// the header box and the two studies, the shown study written from the study module; the
// complete study, which is only printed, printed whole into a PDF file while the window keeps the
// study it showed; the dated forecast's item loads the window afresh with its own studies, its
// duration and its three domains, one study chosen at a time; OK serves the studies that are shown
// and the print button those that are printed, and OK keeps the choices in the study's line.
#include "CarteAnne.h"
#include "DossierProgrammeLie.h"
#include "LecturePdf.h"
#include "MenusEssai.h"
#include "TextesMenu.h"
#include "ProgrammeEssai.h"
#include "RepondeurImpression.h"
#include "common/DateFrancaise.h"
#include "SaisiesDialogues.h"
#include "common/ParagraphesSources.h"
#include "charts/LigneCarte.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "options/Options.h"
#include "shell/FichiersReglages.h"
#include "texts/GenerationRtf.h"
#include "texts/forms/FrmShowTextes.h"
#include "windows/InstallationTextesFenetres.h"

#include <QAction>
#include <QMenu>
#include "core/Messages.h"
#include "shell/EtatDispatch.h"
#include <QDate>
#include <QDir>
#include <QFile>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTest>
#include <QTimer>

namespace essai_fenetre_etudes {

namespace {

class FenetreEtudes : public ProgrammeEssai {
protected:
    // Claire's natal chart shown and the natal study (438) opened from its menu item the first time.
    static FrmShowTextes* OuvrirEtudeNatale(FrmPelwick& fenetre)
    {
        essai::ChargerLigne(0, essai::kLigneLyon);
        MontrerThemeNatal();
        Fichiers[55] = QString();
        return essai::OuvrirTextesMenu(fenetre, 438, 4);
    }
    // Anne's natal chart shown and the couple study (466) opened from its menu item with Durand
    // entered as the partner, the first time.
    static FrmShowTextes* OuvrirEtudeCouple(FrmPelwick& fenetre)
    {
        EssaiCartes::CarteAnne();
        MontrerThemeNatal();
        Fichiers[57] = QString();
        QAction* action = essai::ActionMenu(fenetre, 466);
        if (!action) return nullptr;
        essai::RepondreSecondTheme(true, QStringLiteral("Durand"), {"15", "5", "1990", "16", "30"});
        action->trigger();
        QApplication::processEvents();
        return FrmShowTextes::Fenetre(4, false);
    }
};
using EssaiCartes::CarteAnne;
using essai::ActionMenu;

QString Paragraphe(const char* clef)
{
    return essai::PremiereLigneSource(QStringLiteral("VzoNat"), QStringLiteral("FR"), QLatin1String(clef));
}

QRadioButton* Bouton(FrmShowTextes* f, int i)
{
    return f->CadVelmor->findChild<QRadioButton*>(QStringLiteral("ChxQor%1").arg(i));
}

}  // namespace

TEST_F(FenetreEtudes, TheNatalStudyIsShownAndTheCompleteStudyPrintedWhole)
{
    if (essai::Pdftotext().isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const QString pdf = m_maison.filePath(QStringLiteral("etude.pdf"));
    QString montre;
    QStringList messages;
    Executer([&](FrmPelwick& fenetre) {
        QApplication::clipboard()->setText(QStringLiteral("presse-papiers"));
        CarteAnne();
        MontrerThemeNatal();
        Fichiers[55] = QString();
        QAction* action = ActionMenu(fenetre, 438);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled()) << "the natal study's command runs";
        action->trigger();
        QApplication::processEvents();
        FrmShowTextes* f = FrmShowTextes::Fenetre(4, false);
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->windowTitle().toStdString(), "Anne Martin - Th\u00e8me Astral");
        ASSERT_EQ(f->QorChk.size(), 1u);
        EXPECT_EQ(f->QorChk[0]->text().toStdString(), "En-t\u00eate");
        ASSERT_TRUE(Bouton(f, 0) && Bouton(f, 1));
        EXPECT_EQ(Bouton(f, 0)->text().toStdString(), "Th\u00e8me Astral");
        EXPECT_EQ(Bouton(f, 1)->text().toStdString(), "Th\u00e8me Astral Complet");
        EXPECT_TRUE(Bouton(f, 0)->isChecked());
        EXPECT_FALSE(Bouton(f, 2));
        EXPECT_EQ(Fichiers[55].left(21).toStdString(), "00" + std::string(19, '1')) << "the first use's line";
        auto* imprimer = f->findChild<QPushButton*>(QStringLiteral("CmdPrintZvz"));
        ASSERT_TRUE(imprimer);
        EXPECT_TRUE(f->CmdOk->isEnabled());
        EXPECT_FALSE(imprimer->isEnabled()) << "the natal study is only shown";
        montre = f->TxtLib->toPlainText();
        ASSERT_FALSE(Paragraphe("SOL TAU").isEmpty());
        EXPECT_TRUE(montre.contains(Paragraphe("SOL TAU"))) << montre.toStdString();
        EXPECT_FALSE(montre.contains(Paragraphe("SOL BEL")));

        // The complete study, printed whole: the dialog answered with a PDF file.
        Bouton(f, 1)->click();
        EXPECT_FALSE(f->CliqSurOk->isHidden());
        EXPECT_FALSE(f->CmdOk->isEnabled()) << "the complete study is only printed";
        EXPECT_TRUE(imprimer->isEnabled());
        EXPECT_EQ(imprimer->text().toStdString(), "Imprimer Version priv\u00e9e");
        QTimer repondeur;
        QObject::connect(&repondeur, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) return;
            if (auto* m = qobject_cast<QMessageBox*>(d)) messages << m->text();
            if (qobject_cast<QPrintDialog*>(d))
                if (auto* nom = d->findChild<QLineEdit*>(QStringLiteral("filename"))) nom->setText(pdf);
            d->accept();
        });
        repondeur.start(20);
        imprimer->click();
        repondeur.stop();
        EXPECT_EQ(Fichiers[55].mid(1, 1).toStdString(), "1") << "the complete study chosen";
        EXPECT_EQ(f->TxtLib->toPlainText(), montre) << "the window shows the study it showed";
        EXPECT_EQ(f->windowTitle().toStdString(), "Anne Martin - Th\u00e8me Astral");
        EXPECT_EQ(ModeAffichage, 0);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "presse-papiers");

        // The dated forecast: the window loaded afresh with its studies, duration and domains.
        Fichiers[56] = QString();
        QAction* previsions = ActionMenu(fenetre, 437);
        ASSERT_NE(previsions, nullptr);
        ASSERT_TRUE(previsions->isEnabled());
        previsions->trigger();
        QApplication::processEvents();
        f = FrmShowTextes::Fenetre(4, false);
        ASSERT_TRUE(f);
        ASSERT_TRUE(Bouton(f, 3));
        EXPECT_EQ(Bouton(f, 0)->text().toStdString(), "Transits mensuels Mars \u00e0 Pluton");
        EXPECT_TRUE(Bouton(f, 2)->isHidden()) << "the 31 days in a row are not offered";
        EXPECT_TRUE(Bouton(f, 1)->isChecked()) << "one day, the first time";
        ASSERT_EQ(f->QorChk.size(), 4u);
        EXPECT_EQ(f->QorChk[1]->text().toStdString(), "Amour");
        EXPECT_EQ(f->QorChk[3]->text().toStdString(), "Sant\u00e9");
        for (size_t i = 1; i <= 3; ++i) EXPECT_TRUE(f->QorChk[i]->isChecked()) << i;
        auto* duree = f->CadVelmor->findChild<QSpinBox*>(QStringLiteral("TxtDuree"));
        ASSERT_TRUE(duree);
        EXPECT_FALSE(duree->isEnabled()) << "the duration of the monthly studies only";
        if (qEnvironmentVariableIsSet("VELMOR_IMAGE_ETUDES"))
            f->grab().save(qEnvironmentVariable("VELMOR_IMAGE_ETUDES"));
        auto* imprimeDates = f->findChild<QPushButton*>(QStringLiteral("CmdPrintZvz"));
        ASSERT_TRUE(imprimeDates);
        // The language of the texts, chosen in its own box of the panel.
        const auto languesCochees = [f] {
            int n = 0;
            for (auto* b : f->CadLangue->findChildren<QRadioButton*>()) n += b->isChecked() ? 1 : 0;
            return n;
        };
        EXPECT_EQ(languesCochees(), 1);
        EXPECT_FALSE(f->CmdOk->isEnabled()) << "the forecast of one day is only printed";
        EXPECT_TRUE(imprimeDates->isEnabled());
        Bouton(f, 3)->click();
        EXPECT_TRUE(duree->isEnabled());
        EXPECT_FALSE(f->CmdOk->isEnabled()) << "the complete monthly transits are only printed";
        EXPECT_TRUE(imprimeDates->isEnabled());
        Bouton(f, 0)->click();
        for (int i : {1, 3}) EXPECT_FALSE(Bouton(f, i)->isChecked()) << "one study at a time";
        EXPECT_EQ(languesCochees(), 1) << "choosing a study leaves the language chosen";
        EXPECT_TRUE(duree->isEnabled());
        EXPECT_TRUE(f->CmdOk->isEnabled());
        EXPECT_FALSE(imprimeDates->isEnabled()) << "the transits of Mars to Pluto are only shown";
        duree->setValue(9);
        f->QorChk[2]->click();
        EXPECT_TRUE(f->CmdOk->isEnabled());
        f->CmdOk->click();
        QApplication::processEvents();
        EXPECT_EQ(Fichiers[56].left(5).toStdString(), "00101");
        EXPECT_EQ(OptInt2[55], 9);
        EXPECT_EQ(f->windowTitle().toStdString(), "Anne Martin - Transits mensuels Mars \u00e0 Pluton");
        EXPECT_TRUE(Bouton(f, 0)->isChecked()) << "the panel loaded again from the kept line";
        EXPECT_TRUE(f->CmdOk->isEnabled());
        f->close();
    });
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    const QStringList pages = essai::PagesPdf(pdf);
    ASSERT_FALSE(pages.isEmpty());
    const QString imprime = pages.join(u' ').simplified();
    EXPECT_TRUE(imprime.contains(QStringLiteral("Th\u00e8me Astral Complet"))) << "the title on the pages";
    EXPECT_TRUE(imprime.contains(Paragraphe("SOL TAU").simplified().section(u' ', 0, 5))) << imprime.toStdString();
    EXPECT_GT(imprime.size(), montre.simplified().size()) << "the complete study is the longer";
}

// The couple study asks the partner's chart first (a cancelled entry shows no study), then shows
// the study of the two charts under the sentimental study's name, with the three couple studies.
TEST_F(FenetreEtudes, TheCoupleStudyAsksThePartnersChartThenShowsTheStudyOfBoth)
{
    Executer([](FrmPelwick& fenetre) {
        CarteAnne();
        MontrerThemeNatal();
        Fichiers[57] = QString();
        QAction* action = ActionMenu(fenetre, 466);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled()) << "the couple study's command runs";
        essai::RepondreSecondTheme(false, QStringLiteral("Durand"), {"15", "5", "1990", "16", "30"});
        action->trigger();
        QApplication::processEvents();
        FrmShowTextes* f = FrmShowTextes::Fenetre(4, false);
        EXPECT_TRUE(!f || !f->isVisible()) << "a cancelled entry shows no study";

        essai::RepondreSecondTheme(true, QStringLiteral("Durand"), {"15", "5", "1990", "16", "30"});
        action->trigger();
        QApplication::processEvents();
        SaisieFenetres::AvantAffichage = nullptr;
        f = FrmShowTextes::Fenetre(4, false);
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->windowTitle().toStdString(), "Anne Martin - Astro-Couple Sentimental");
        ASSERT_TRUE(Bouton(f, 2));
        EXPECT_EQ(Bouton(f, 1)->text().toStdString(), "Astro-Couple Familial/Amical");
        EXPECT_EQ(Bouton(f, 2)->text().toStdString(), "Astro-Couple Professionnel");
        EXPECT_TRUE(Bouton(f, 0)->isChecked());
        const QString texte = f->TxtLib->toPlainText();
        EXPECT_TRUE(texte.contains(QStringLiteral("Les plan\u00e8tes dans vos ciels de naissance")))
            << texte.toStdString();
        EXPECT_TRUE(texte.contains(QStringLiteral("Anne"))) << texte.toStdString();
        // The professional study is only printed; the family study chosen: OK keeps it and names it.
        auto* imprimer = f->findChild<QPushButton*>(QStringLiteral("CmdPrintZvz"));
        ASSERT_TRUE(imprimer);
        EXPECT_TRUE(f->CmdOk->isEnabled());
        EXPECT_TRUE(imprimer->isEnabled()) << "the sentimental study is shown and printed";
        Bouton(f, 2)->click();
        EXPECT_FALSE(f->CmdOk->isEnabled());
        EXPECT_TRUE(imprimer->isEnabled());
        Bouton(f, 1)->click();
        EXPECT_TRUE(f->CmdOk->isEnabled());
        f->CmdOk->click();
        QApplication::processEvents();
        EXPECT_EQ(Fichiers[57].mid(1, 1).toStdString(), "1");
        EXPECT_EQ(f->windowTitle().toStdString(), "Anne Martin - Astro-Couple Familial/Amical");
        f->close();
    });
}

}  // namespace essai_fenetre_etudes

namespace essai_fenetre_etudes {

// A client's document carries no markup: the natal studies name pictures of their planets and signs
// ("$Dessin", "$Picto" cards); the study shown and saved for the word processor, and the complete
// study printed, hold each as its picture or nothing, never the raw "<$" marker.
TEST_F(FenetreEtudes, TheCompleteStudyShownSavedAndPrintedCarriesNoPictureMarkers)
{
    if (essai::Pdftotext().isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const QString pdf = m_maison.filePath(QStringLiteral("complete.pdf"));
    Executer([&](FrmPelwick& fenetre) {
        CarteAnne();
        MontrerThemeNatal();
        Fichiers[55] = QString();
        FrmShowTextes* f = essai::OuvrirTextesMenu(fenetre, 438, 4);
        ASSERT_TRUE(f);
        ASSERT_TRUE(Bouton(f, 1));
        const QString montre = f->TxtLib->toPlainText();
        // The study as written holds picture markers (the generator's file), the window their
        // pictures.
        {
            QFile g(DossierLocal + QStringLiteral("Temp.rtf"));
            ASSERT_TRUE(g.open(QIODevice::ReadOnly));
            EXPECT_GT(g.readAll().count("<$"), 0) << "the study names pictures";
        }
        int images = 0;
        for (QTextBlock b = f->TxtLib->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat()) ++images;
        EXPECT_GT(images, 0) << "the named pictures are in the text";
        EXPECT_GT(montre.size(), 1000);
        EXPECT_FALSE(montre.contains(QStringLiteral("<$"))) << montre.toStdString();

        // Saved for the word processor, read back from the file.
        {
            Veilleur veilleur;
            f->CmdWordPad->click();
            for (int i = 0; i < 100 && veilleur.vus.isEmpty(); ++i) QTest::qWait(10);
            EXPECT_EQ(veilleur.vus.size(), 1) << "the user is told where the text went";
        }
        const QStringList rtf = QDir(DossierDocuments + QStringLiteral("Velmor_MyRTF/"))
                                    .entryList({QStringLiteral("*.rtf"), QStringLiteral("*.RTF")}, QDir::Files);
        ASSERT_EQ(rtf.size(), 1) << rtf.join(u',').toStdString();
        QFile lu(DossierDocuments + QStringLiteral("Velmor_MyRTF/") + rtf[0]);
        ASSERT_TRUE(lu.open(QIODevice::ReadOnly));
        const QByteArray octets = lu.readAll();
        EXPECT_FALSE(octets.contains("<$")) << "a marker in the saved document";
        EXPECT_EQ(octets.count("{\\pict"), images) << "the pictures saved with the text";
        EXPECT_FALSE(octets.contains("Dessin ")) << "a marker in the saved document";

        // The complete study, printed whole.
        Bouton(f, 1)->click();
        essai::ImprimerVersPdf(f->findChild<QPushButton*>(QStringLiteral("CmdPrintZvz")), pdf);
        f->close();
    });
    const QString imprime = essai::PagesPdf(pdf).join(u' ');
    ASSERT_FALSE(imprime.isEmpty());
    EXPECT_FALSE(imprime.contains(QStringLiteral("<$"))) << imprime.toStdString();
    EXPECT_FALSE(imprime.contains(QStringLiteral("Picto "))) << imprime.toStdString();
}

}  // namespace essai_fenetre_etudes

namespace essai_fenetre_etudes {

// A house's introduction is read once in the natal study: Claire's Sun stands in house 11 and her
// Moon in house 2, whose introductions open the Sun's and the Moon's sections; the houses' section
// that follows does not print them a second time. No paragraph is printed twice.
TEST_F(FenetreEtudes, TheNatalStudyPrintsEachHousesIntroductionOnce)
{
    Executer([](FrmPelwick& fenetre) {
        FrmShowTextes* f = OuvrirEtudeNatale(fenetre);
        ASSERT_TRUE(f);
        const QString texte = f->TxtLib->toPlainText();
        for (const char* clef : {"INTRO M02", "INTRO M11"}) {
            const QString intro = Paragraphe(clef);
            ASSERT_FALSE(intro.isEmpty()) << clef;
            EXPECT_EQ(texte.count(intro), 1) << clef;
        }
        QMap<QString, int> vus;
        for (const QString& ligne : texte.split(u'\n'))
            if (ligne.size() > 80) ++vus[ligne];
        for (auto it = vus.cbegin(); it != vus.cend(); ++it) EXPECT_EQ(it.value(), 1) << qPrintable(it.key());
        f->close();
    });
}

// The studies' window offers the author's paid studies on the web: three items, each opening the
// author's page in the browser; when the desktop cannot open it, a box says so with the address.
// The menu belongs to the studies alone (the karmic study's window has none).
TEST_F(FenetreEtudes, TheWebStudiesMenuOpensTheAuthorsPageOrSaysItCannot)
{
    Executer([](FrmPelwick& fenetre) {
        FrmShowTextes* f = OuvrirEtudeNatale(fenetre);
        ASSERT_TRUE(f);
        auto* menu = f->findChild<QMenu*>(QStringLiteral("menVzo1"));
        ASSERT_TRUE(menu);
        EXPECT_TRUE(menu->menuAction()->isVisible());
        EXPECT_EQ(menu->title().toStdString(), "Etudes payantes sur Internet");
        QStringList legendes;
        for (QAction* a : menu->actions()) legendes << a->text();
        EXPECT_EQ(legendes, (QStringList{QStringLiteral("Pr\u00e9visions pour une journ\u00e9e"),
                                         QStringLiteral("31 jours, 10 jours au choix"),
                                         QStringLiteral("Astro-Couple professionnel")}));
        const auto ouvrir = ServicesDispatch.OuvrirPageWeb;
        QStringList pages;
        bool accepte = true;
        ServicesDispatch.OuvrirPageWeb = [&](const QString& adresse) {
            pages << adresse;
            return accepte;
        };
        const Messages::Enregistreur boites;
        menu->actions()[1]->trigger();
        ASSERT_EQ(pages.size(), 1);
        EXPECT_TRUE(pages[0].startsWith(QStringLiteral("https://"))) << qPrintable(pages[0]);
        EXPECT_TRUE(boites.textes.isEmpty());
        accepte = false;
        menu->actions()[2]->trigger();
        ServicesDispatch.OuvrirPageWeb = ouvrir;
        ASSERT_EQ(boites.textes.size(), 1);
        EXPECT_EQ(boites.textes[0], QStringLiteral("Impossible d'acc\u00e9der \u00e0 la page Internet ") + pages[0]);
        f->close();
    });
}

// The couple study's panel offers the header box and the three studies of the couple; no caption
// over them names a single chart (it read "Thème Natal" over the partners' studies).
TEST_F(FenetreEtudes, TheCoupleStudysPanelNamesNoSingleChartOverTheStudies)
{
    Executer([](FrmPelwick& fenetre) {
        FrmShowTextes* f = OuvrirEtudeCouple(fenetre);
        SaisieFenetres::AvantAffichage = nullptr;
        ASSERT_TRUE(f);
        ASSERT_TRUE(f->isVisible());
        ASSERT_TRUE(Bouton(f, 0));
        EXPECT_EQ(Bouton(f, 0)->text().toStdString(), "Astro-Couple Sentimental");
        QStringList libelles;
        for (const QLabel* l : f->CadVelmor->findChildren<QLabel*>())
            if (l->isVisible() && !l->text().isEmpty()) libelles << l->text();
        EXPECT_FALSE(libelles.contains(QStringLiteral("Th\u00e8me Natal"))) << libelles.join(u'|').toStdString();
        EXPECT_TRUE(f->LibQor->isHidden()) << f->LibQor->text().toStdString();
        f->close();
    });
}

// The couple study's entry button asks the partner's chart again: at the first entry through the
// simplified form switched to the full one, the birth typed in level 1 is the partner's chart and
// the data line names it, at the usual place (Paris) with the short month of text 4323
// ("Juin|Jun"). 1992 June 20 at 09:15 in Paris, summer time (UT+2, IANA zone Europe/Paris), is
// 07:15 UT: JD 2448793.5 (1992 June 20 at 0h UT, Julian-day tables of the Astronomical Almanac)
// + 7.25 hours; a Saturday by (JD + 1.5) mod 7, 0 Sunday.
TEST_F(FenetreEtudes, TheCoupleStudysEntryButtonStoresThePartnerTypedAfterASwitchOfForm)
{
    Executer([](FrmPelwick& fenetre) {
        FrmShowTextes* f = OuvrirEtudeCouple(fenetre);
        ASSERT_TRUE(f);
        Fichiers[63] = QStringLiteral("s");
        const std::shared_ptr<int> formes = essai::TaperNiveau1EtValider({"20", "6", "1992", "9", "15"});
        f->CmdSaisie->click();
        QApplication::processEvents();
        SaisieFenetres::AvantAffichage = nullptr;
        EXPECT_EQ(*formes, 2);
        EXPECT_NEAR(JourJulienSlot[1], 2448793.5 + 7.25 / 24 - 2451545.0, 1e-6);
        const QString ligne = f->LibDonnees1->text();
        EXPECT_TRUE(
            ligne.contains(QStringLiteral(" / 2me Th\u00e8me : Samedi 20.Jun.1992 09h 15, 2E21 - 48N52  Paris")))
            << ligne.toStdString();
        f->close();
    });
}

}  // namespace essai_fenetre_etudes

namespace essai_fenetre_etudes {

// The logo band of the printed headings of a study printed whole from the study window (rich-text
// page printing, while the window offers its whole-study print button) starts at 0.8 of the
// heading's top; printed as shown (mode 14) it stays at the heading's top. A red logo (300 x 100
// pixels) on page 1, read at 72 dots an inch: the raised band starts higher on the page by
// 0.2 x the heading's top.
TEST_F(FenetreEtudes, TheLogoBandStandsHigherOnlyForTheStudyPrintedWhole)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"), {QStringLiteral("/usr/bin")});
    if (pdftoppm.isEmpty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    QByteArray rouge;
    {
        QImage image(300, 100, QImage::Format_RGB32);
        image.fill(QColor(255, 0, 0));
        QBuffer tampon(&rouge);
        tampon.open(QIODevice::WriteOnly);
        image.save(&tampon, "BMP");
    }
    // The first row of page 1 where the red logo shows; -1 when it does not.
    const auto hautRouge = [&](int16_t mode) {
        const QString pdf = m_maison.filePath(QStringLiteral("logo%1.pdf").arg(mode));
        const QString base = m_maison.filePath(QStringLiteral("logo%1").arg(mode));
        QPrinter imprimante(QPrinter::HighResolution);
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(pdf);
        QTextDocument document;
        document.setPlainText(QStringLiteral("Texte de l'\u00e9tude."));
        ImageEntetePage1 = QStringLiteral("LogoRouge");
        ImageEntetePage2.clear();
        FamilleTextes = 4;
        ModeAffichage = mode;
        TextesFenetres::ImprimerDocument(imprimante, document, QStringLiteral("Etude"), TextesFenetres::kMargesTexte);
        ModeAffichage = 0;
        ImageEntetePage1.clear();
        QProcess p;
        p.start(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"),
                           QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                           QStringLiteral("-singlefile"), pdf, base});
        if (!p.waitForFinished(60000)) return -2;
        const QImage page(base + QStringLiteral(".png"));
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor k = page.pixelColor(x, y);
                if (k.red() > 200 && k.green() < 60 && k.blue() < 60) return y;
            }
        return -1;
    };
    Executer([&](FrmPelwick& fenetre) {
        DossierProgrammeLie programme;
        programme.Ecrire(QStringLiteral("LogoRouge.bmp"), rouge);
        FrmShowTextes* f = OuvrirEtudeNatale(fenetre);
        ASSERT_TRUE(f);
        auto* imprimer = f->findChild<QPushButton*>(QStringLiteral("CmdPrintZvz"));
        ASSERT_TRUE(imprimer);
        ASSERT_FALSE(imprimer->isHidden());
        const int montre = hautRouge(14);
        const int entier = hautRouge(15);
        ASSERT_GT(montre, 0);
        ASSERT_GT(entier, 0);
        // The heading's top lies below the top margin's half-inch at least: 0.2 of it is several
        // dots at 72 dots an inch.
        EXPECT_LT(entier, montre - 2) << entier << " " << montre;
        f->close();
    });
}

}  // namespace essai_fenetre_etudes

namespace essai_fenetre_etudes {

// The complete natal study printed whole comes out block by block, one block a part of the study:
// the first block, the cover, is headed at the right edge by the day's date written out in the
// study's language (French here), with no page number, and counts as page 1; every later page is
// headed by the study's title and its number, counted on from the cover, so that the n-th sheet
// reads "Page n" (the study module has no cover paragraph: the cover shows the date alone). The
// date as French writes it in full, from the names of the French calendar (common/DateFrancaise.h).
TEST_F(FenetreEtudes, TheCompleteStudyIsPrintedBlockByBlockItsCoverHeadedByTheDate)
{
    if (essai::Pdftotext().isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const QString pdf = m_maison.filePath(QStringLiteral("complete.pdf"));
    QDate jour;
    Executer([&](FrmPelwick& fenetre) {
        FrmShowTextes* f = OuvrirEtudeNatale(fenetre);
        ASSERT_TRUE(f);
        ASSERT_TRUE(Bouton(f, 1));
        Bouton(f, 1)->click();
        auto* imprimer = f->findChild<QPushButton*>(QStringLiteral("CmdPrintZvz"));
        ASSERT_TRUE(imprimer && imprimer->isEnabled());
        jour = QDate::currentDate();
        EXPECT_EQ(essai::RepondreImpression([imprimer] { imprimer->click(); }, pdf), 1);
        f->close();
    });
    const QStringList pages = essai::PagesPdf(pdf);
    ASSERT_GE(pages.size(), 3) << "a cover and the study's parts";
    const auto premiereLigne = [](const QString& page) {
        for (const QString& l : page.split(u'\n'))
            if (!l.trimmed().isEmpty()) return l;
        return QString();
    };
    const QString couverture = premiereLigne(pages[0]);
    // (The study may have been printed on either side of midnight.)
    EXPECT_TRUE(couverture.trimmed() == essai::DateFrancaise(jour) ||
                couverture.trimmed() == essai::DateFrancaise(jour.addDays(1)))
        << qPrintable(couverture);
    // The date stands at the right: the left half of the sheet (A4, 595 x 842 points) holds none of it.
    QProcess gauche;
    gauche.start(essai::Pdftotext(), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                       QStringLiteral("1"), QStringLiteral("-x"), QStringLiteral("0"),
                                       QStringLiteral("-y"), QStringLiteral("0"), QStringLiteral("-W"),
                                       QStringLiteral("297"), QStringLiteral("-H"), QStringLiteral("842"), pdf,
                                       QStringLiteral("-")});
    ASSERT_TRUE(gauche.waitForFinished(60000));
    const QString moitie = QString::fromUtf8(gauche.readAllStandardOutput());
    EXPECT_FALSE(moitie.contains(QString::number(jour.year()))) << qPrintable(moitie);
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Page "))) << qPrintable(pages[0].left(400));
    for (int i = 1; i < pages.size(); ++i) {
        const QString numero = QStringLiteral("Page %1").arg(i + 1);
        const QString tete = pages[i].left(600);
        EXPECT_TRUE(tete.contains(QRegularExpression(QStringLiteral("\\b") + numero + QStringLiteral("\\b"))))
            << numero.toStdString() << "\n" << qPrintable(tete);
        EXPECT_TRUE(tete.contains(QStringLiteral("Claire"))) << "the study's title: " << qPrintable(tete);
        EXPECT_FALSE(tete.contains(essai::DateFrancaise(jour))) << numero.toStdString();
    }
}

}  // namespace essai_fenetre_etudes
