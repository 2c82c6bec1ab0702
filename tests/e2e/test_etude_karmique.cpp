// The karmic author study as a user meets it: the natal chart shown, the study's menu item opens
// the window of its family with its sixteen boxes (every part ticked the first time, the keys-only
// box hidden) and the two forecast durations, and writes the study of the chart from the module
// PldTxt (a small module of the user's, in Velmor_Rtf); a part unticked and OK writes the study
// again without it and keeps the choice.
#include "CarteAnne.h"
#include "ProgrammeEssai.h"
#include "MenusEssai.h"
#include "TextesMenu.h"
#include "LecturePdf.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/Restaurer.h"
#include "options/Options.h"
#include "shell/FichiersReglages.h"
#include "texts/DocumentTexte.h"
#include "texts/forms/FrmShowTextes.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBrowser>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTimer>
#include <QTest>
#include <QTemporaryDir>
#include <QFileInfo>
#include "core/Blowfish.h"
#include "core/Messages.h"
#include "core/LigneCommande.h"
#include <QMenu>

namespace essai_etude_karmique {

namespace {

using EssaiCartes::CarteAnne;
using essai::ActionMenu;

// A module of a few paragraphs: the natal heading with the chart's name, the North Node in each of
// two signs, the rulers' opening and the end.
void EcrireModule()
{
    const QString dossier = DossierDocuments + QStringLiteral("Velmor_Rtf/");
    QDir().mkpath(dossier);
    QFile f(dossier + QStringLiteral("PldTxtFR.rtf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Cp1252::Encoder(QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\plain\\f0\\fs22\r\n"
        "_COMMENTAIRE\r\n"
        "_DONNEES             \r\n"
        "_NATAL\r\n"
        "Les noeuds de |T1 \\par\r\n"
        "_NLN VER\r\n"
        "Le Noeud Nord en Verseau, le chemin du groupe.\\par\r\n"
        "_NLN LIO\r\n"
        "Le Noeud Nord en Lion, le chemin du coeur.\\par\r\n"
        "_REG INT\r\n"
        "Les r\u00e9gents du Noeud Nord.\\par\r\n"
        "_PAGE1\r\n"
        "Page de garde de l'\u00e9tude de |T1\\par\r\n"
        "_SAUT PAGE\r\n"
        "\\page\r\n"
        "_FINAL\r\n"
        "Fin de l'\u00e9tude karmique.\\par\r\n"
        "_END\r\n"
        "}\r\n")));
}

// The study printed to a PDF file, read back: the cover page alone on the first page, the study
// after it.
void VerifierEtudeImprimee(const QString& pdf)
{
    const QStringList pages = essai::PagesPdf(pdf);
    ASSERT_GE(pages.size(), 2) << "the cover page on a page of its own";
    EXPECT_TRUE(pages.first().contains(QStringLiteral("Page de garde de l'\u00e9tude de Anne Martin")))
        << pages.first().toStdString();
    EXPECT_FALSE(pages.first().contains(QStringLiteral("Le Noeud Nord en Verseau"))) << pages.first().toStdString();
    EXPECT_TRUE(pages.join(u' ').contains(QStringLiteral("Le Noeud Nord en Verseau")))
        << pages.join(u'\n').toStdString();
}

}  // namespace

class EtudeKarmiqueProgramme : public ProgrammeEssai {
protected:
    // Anne's chart shown and the study's first use, the forecast from 2026 December 17 at noon UT:
    // the menu item 468 opens the study in the window of family 6 (null when it does not).
    static FrmShowTextes* OuvrirEtude(FrmPelwick& fenetre)
    {
        CarteAnne();
        MontrerThemeNatal();
        JourJulienSlot[1] = 2461392.0 - 2451545.0;
        Fichiers[58] = QString();
        return essai::OuvrirTextesMenu(fenetre, 468, 6);
    }
};

TEST_F(EtudeKarmiqueProgramme, TheMenuItemWritesTheStudyOfTheNodesAndTheBoxesChooseItsParts)
{
    Executer([](FrmPelwick& fenetre) {
        CarteAnne();
        MontrerThemeNatal();
        EcrireModule();
        // The forecast from 2026 December 17 at noon UT.
        JourJulienSlot[1] = 2461392.0 - 2451545.0;
        Fichiers[58] = QString();
        const InstantaneOptions avant = InstantaneOptions::Prendre();
        QAction* action = ActionMenu(fenetre, 468);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled()) << "the karmic study's command runs";
        action->trigger();
        QApplication::processEvents();
        FrmShowTextes* f = FrmShowTextes::Fenetre(6, false);
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(f->windowTitle().startsWith(QStringLiteral("Anne Martin - Astrologie ")))
            << f->windowTitle().toStdString();
        // The study's charts and searches changed options; they are the user's again.
        const InstantaneOptions apres = InstantaneOptions::Prendre();
        EXPECT_TRUE(apres.Str == avant.Str);
        EXPECT_TRUE(apres.Int == avant.Int);
        ASSERT_EQ(f->QorChk.size(), 16u);
        const char* libelles[] = {"En-t\u00eate",
                                  "Introduction de l'Auteur",
                                  "Note de l'Editeur",
                                  "Titre Noeuds Natals",
                                  "La m\u00e9thode d'interpr\u00e9tation",
                                  "Noeuds en signes et Maisons",
                                  "Les R\u00e9gents Karmiques",
                                  "Aspects R\u00e9gents/Noeuds",
                                  "Maisons des r\u00e9gents",
                                  "Titre Noeuds en Pr\u00e9visions",
                                  "La m\u00e9thode pr\u00e9visionnelle",
                                  "Transits Noeuds/plan\u00e8tes",
                                  "Transits plan\u00e8tes lentes/Noeuds",
                                  "Directions plan\u00e8tes rapides"};
        for (int i = 0; i <= 13; ++i) {
            EXPECT_EQ(f->QorChk[size_t(i)]->text().toStdString(), libelles[i]);
            EXPECT_TRUE(f->QorChk[size_t(i)]->isChecked()) << i;
        }
        EXPECT_TRUE(f->QorChk[14]->isHidden()) << "the keys-only box outside start code 136";
        EXPECT_EQ(f->QorChk[15]->text().toStdString(), "Imprimante : Ajouter page de garde");
        EXPECT_EQ(Fichiers[58].toStdString(), "1111111111111101") << "the first use's line";
        // The forecast durations, in their ranges.
        auto* duree = f->findChild<QSpinBox*>(QStringLiteral("TxtDuree"));
        auto* duree2 = f->findChild<QSpinBox*>(QStringLiteral("TxtDuree2"));
        ASSERT_TRUE(duree && duree2);
        EXPECT_EQ(duree->minimum(), 6);
        EXPECT_EQ(duree->maximum(), 60);
        EXPECT_EQ(duree2->minimum(), 36);
        EXPECT_EQ(duree2->maximum(), 240);
        duree->setValue(24);
        EXPECT_EQ(OptInt2[55], 24);

        // The mean North Node of 15 May 1990 stands near 11 degrees of Aquarius (Meeus,
        // Astronomical Algorithms, ch. 47: 125.04452 - 1934.136261 T): its Aquarius paragraph, not
        // the Leo one, under the heading with the name; the study ends with its last paragraph.
        const QString texte = f->TxtLib->toPlainText();
        const qsizetype titre = texte.indexOf(QStringLiteral("Les noeuds de Anne Martin"));
        const qsizetype verseau = texte.indexOf(QStringLiteral("Le Noeud Nord en Verseau, le chemin du groupe."));
        const qsizetype regents = texte.indexOf(QStringLiteral("Les r\u00e9gents du Noeud Nord."));
        const qsizetype fin = texte.indexOf(QStringLiteral("Fin de l'\u00e9tude karmique."));
        EXPECT_GE(titre, 0) << texte.toStdString();
        EXPECT_GT(verseau, titre) << texte.toStdString();
        EXPECT_GT(regents, verseau) << texte.toStdString();
        EXPECT_GT(fin, regents) << texte.toStdString();
        EXPECT_FALSE(texte.contains(QStringLiteral("Lion"))) << texte.toStdString();

        if (qEnvironmentVariableIsSet("VELMOR_IMAGE_KARMIQUE"))
            f->grab().save(qEnvironmentVariable("VELMOR_IMAGE_KARMIQUE"));

        // The nodes' signs unticked: OK writes the study without them and keeps the choice.
        f->QorChk[5]->click();
        EXPECT_FALSE(f->CliqSurOk->isHidden());
        f->CmdOk->click();
        QApplication::processEvents();
        EXPECT_EQ(Fichiers[58].left(16).toStdString(), "1111101111111101");
        const QString sans = f->TxtLib->toPlainText();
        EXPECT_FALSE(sans.contains(QStringLiteral("Verseau"))) << sans.toStdString();
        EXPECT_TRUE(sans.contains(QStringLiteral("Les r\u00e9gents du Noeud Nord."))) << sans.toStdString();
        EXPECT_FALSE(f->QorChk[5]->isChecked()) << "the panel loaded again from the kept line";
        EXPECT_EQ(OptInt2[55], 24) << "the duration the user set";
        f->close();
    });
}

// The cover page asked (the panel's last box): the printed study opens with it, the window keeps
// the study it showed, without the cover page.
TEST_F(EtudeKarmiqueProgramme, ThePrintedStudyOpensWithItsCoverPage)
{
    if (essai::Pdftotext().isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const QString pdf = m_maison.filePath(QStringLiteral("karmique.pdf"));
    QString montre;
    Executer([&](FrmPelwick& fenetre) {
        EcrireModule();
        FrmShowTextes* f = OuvrirEtude(fenetre);
        ASSERT_TRUE(f);
        ASSERT_EQ(f->QorChk.size(), 16u);
        EXPECT_TRUE(f->QorChk[15]->isChecked()) << "the cover page asked the first time";
        montre = f->TxtLib->toPlainText();
        EXPECT_FALSE(montre.contains(QStringLiteral("Page de garde"))) << montre.toStdString();
        essai::ImprimerVersPdf(f->CmdPrint, pdf);
        EXPECT_EQ(f->TxtLib->toPlainText(), montre) << "the window keeps the study it showed";
        f->close();
    });
    VerifierEtudeImprimee(pdf);
}

// Under start code 240 the study's window offers "Imprimer toute l'étude" under its panel: the
// whole study is made for the printer part by part, its cover page first on a page of its own, and
// printed; the window keeps the study it showed. Under another start code the button is not there.
TEST_F(EtudeKarmiqueProgramme, UnderStartCode240TheWholeStudyIsPrintedFromItsButton)
{
    if (essai::Pdftotext().isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const QString pdf = m_maison.filePath(QStringLiteral("karmique240.pdf"));
    Executer([&](FrmPelwick& fenetre) {
        EcrireModule();
        const Restaurer<int32_t> code(CodeDemarrage);
        FrmShowTextes* f = OuvrirEtude(fenetre);
        ASSERT_TRUE(f);
        const auto* sans = f->findChild<QPushButton*>(QStringLiteral("CmdPrintZvz"));
        EXPECT_TRUE(!sans || sans->isHidden()) << "no whole-study print outside start code 240";
        f->close();
        QApplication::processEvents();
        CodeDemarrage = 240;
        f = OuvrirEtude(fenetre);
        ASSERT_TRUE(f);
        auto* imprimer = f->findChild<QPushButton*>(QStringLiteral("CmdPrintZvz"));
        ASSERT_TRUE(imprimer);
        EXPECT_FALSE(imprimer->isHidden());
        EXPECT_EQ(imprimer->text().toStdString(), "Imprimer toute l'\u00e9tude");
        const QString montre = f->TxtLib->toPlainText();
        essai::ImprimerVersPdf(imprimer, pdf);
        EXPECT_EQ(f->TxtLib->toPlainText(), montre) << "the window keeps the study it showed";
        f->close();
    });
    VerifierEtudeImprimee(pdf);
}

}  // namespace essai_etude_karmique

namespace essai_etude_karmique {

// The study read from the program's own module, forecast included: the chart's date and place to
// the node contacts and the stations of the year that follows, each paragraph headed by its period.
//
// References (npm astronomy-engine 2.1.19, apparent geocentric longitudes of date, sampled daily;
// Meeus, Astronomical Algorithms, ch. 47, for the mean node): the stations of 2027 of the slow
// planets in the sky: Uranus direct on 8 February, Jupiter direct on 13 April, Pluto retrograde
// on 8 May, Neptune retrograde on 9 July, Saturn retrograde on 9 August, Uranus retrograde on 15
// September, Pluto direct on 18 October, Neptune direct on 15 December; the mean node of the sky
// at 308.0 degrees, square to Anne's Mercury (38.0), on 8 October 2027. Anne's natal North Node
// stands at 311.3 degrees: Saturn of the sky, at 11.3 degrees of Aries in February 2027, makes a
// sextile to it, which no key of the forecast names.
TEST_F(EtudeKarmiqueProgramme, TheForecastOfTheShippedModuleNamesTheContactsOfThePeriod)
{
    Executer([](FrmPelwick& fenetre) {
        // The forecast over the first box's twelve months.
        FrmShowTextes* f = OuvrirEtude(fenetre);
        ASSERT_TRUE(f);
        QStringList clefs;
        for (int i = 1; i <= DocumentTexte.NbClefs[0]; ++i) clefs << DocumentTexte.Clefs[0].value(i);
        const auto clef = [&](const QString& debut) {
            for (const QString& c : clefs)
                if (c.startsWith(debut)) return c;
            return QString();
        };
        struct Cas { const char* clef; const char* debut; };
        for (const Cas c : {Cas{"PRV URA D", "du 08 F\u00e9vrier 2027"}, Cas{"PRV JUP D", "du 13 Avril 2027"},
                            Cas{"PRV PLU R", "du 08 Mai 2027"}, Cas{"PRV NEP R", "du 09 Juillet 2027"},
                            Cas{"PRV SAT R", "du 09 Ao\u00fbt 2027"}, Cas{"PRV URA R", "du 15 Septembre 2027"},
                            Cas{"PRV PLU D", "du 18 Octobre 2027"}, Cas{"PRV NEP D", "du 15 D\u00e9cembre 2027"},
                            Cas{"PRV NLU MER", "du 08 Octobre 2027"}}) {
            const QString k = clef(QString::fromUtf8(c.clef));
            EXPECT_EQ(k.section(QStringLiteral("|DA|"), 1).section(QStringLiteral(" au "), 0, 0).toStdString(), c.debut)
                << c.clef << "\n" << clefs.join(u'\n').toStdString();
        }
        // Only the conjunction, the square and the opposition with the nodes, and the stations.
        for (const QString& c : clefs) {
            // The events: a key of the forecast with its period, not the openings of its parts.
            if (!c.contains(QStringLiteral("|DA|")) || c.contains(QStringLiteral(" INT|"))) continue;
            const QString evenement = c.section(u'|', 0, 0).mid(4).trimmed();
            EXPECT_TRUE(evenement.contains(QStringLiteral("NLN")) || evenement.contains(QStringLiteral("NLS")) ||
                        evenement.contains(QStringLiteral("NLU")) || evenement.endsWith(QStringLiteral(" D")) ||
                        evenement.endsWith(QStringLiteral(" R")))
                << c.toStdString();
        }
        EXPECT_TRUE(clef(QStringLiteral("PRV SAT NLN")).isEmpty()) << "Saturn's sextile read as a conjunction";
        // The study opens once and ends once: the searches inside it add no opening or end.
        EXPECT_EQ(clefs.count(QStringLiteral("INTRO")), 1);
        EXPECT_EQ(clefs.count(QStringLiteral("FINAL")), 1);
        EXPECT_EQ(clefs.back(), QStringLiteral("FINAL"));

        // What the user reads: each event's paragraph under its period, no variable left.
        const QString texte = f->TxtLib->toPlainText();
        EXPECT_FALSE(texte.contains(QStringLiteral("|DA"))) << texte.toStdString();
        const qsizetype uranus = texte.indexOf(QStringLiteral(", du 08 F\u00e9vrier 2027 au 15 Septembre 2027\n"));
        const qsizetype fin = texte.indexOf(QStringLiteral("Cette \u00e9tude s\u2019ach\u00e8ve ici"));
        EXPECT_GT(uranus, texte.indexOf(QStringLiteral("du 17.D\u00e9c.2026 au 17.D\u00e9c.2027")))
            << texte.toStdString();
        EXPECT_GT(fin, uranus);
        EXPECT_EQ(texte.indexOf(QStringLiteral("Cette \u00e9tude lit votre th\u00e8me natal")),
                  texte.lastIndexOf(QStringLiteral("Cette \u00e9tude lit votre th\u00e8me natal")));
        // A developer's look at the forecast: VELMOR_IMAGE_KARMIQUE names the picture to write.
        if (qEnvironmentVariableIsSet("VELMOR_IMAGE_KARMIQUE")) {
            f->TxtLib->scrollToAnchor(QString());
            QTextCursor c(f->TxtLib->document());
            c.setPosition(int(uranus));
            f->TxtLib->setTextCursor(c);
            f->TxtLib->ensureCursorVisible();
            f->grab().save(qEnvironmentVariable("VELMOR_IMAGE_KARMIQUE")
                               .replace(QStringLiteral(".png"), QStringLiteral("-prevision.png")));
        }
        f->close();
    });
}

}  // namespace essai_etude_karmique

namespace essai_etude_karmique {

// The author's study leaves the window only on paper: no export or mail button, and the text box
// takes no key (Ctrl+A selects nothing, so nothing is copied from the keyboard); under start
// code 204 the study may leave the window: both buttons show and the keys act.
TEST_F(EtudeKarmiqueProgramme, TheStudyLeavesTheWindowOnlyOnPaper)
{
    Executer([](FrmPelwick& fenetre) {
        const Restaurer<int32_t> code(CodeDemarrage);
        EcrireModule();
        for (const int32_t demarrage : {0, 204}) {
            SCOPED_TRACE(demarrage);
            CodeDemarrage = demarrage;
            FrmShowTextes* f = OuvrirEtude(fenetre);
            ASSERT_TRUE(f);
            const bool sortie = demarrage == 204;
            EXPECT_EQ(f->CmdWordPad->isVisible(), sortie);
            EXPECT_EQ(f->CmdeMail->isVisible(), sortie);
            EXPECT_TRUE(f->CmdPrint->isVisible());
            // The maintenance conversion only with "/123" on the command line.
            auto* cry = f->findChild<QAction*>(QStringLiteral("MenCry"));
            ASSERT_TRUE(cry);
            EXPECT_FALSE(cry->isVisible());
            // No fixed orbs for the study (a dated transit text's menu).
            if (auto* orbes = f->findChild<QMenu*>(QStringLiteral("MenOrb1"))) {
                EXPECT_FALSE(orbes->menuAction()->isVisible());
            }
            ASSERT_FALSE(f->TxtLib->toPlainText().isEmpty());
            f->TxtLib->setFocus();
            QTest::keyClick(f->TxtLib, Qt::Key_A, Qt::ControlModifier);
            EXPECT_EQ(f->TxtLib->textCursor().hasSelection(), sortie);
            f->close();
            QApplication::processEvents();
        }
    });
}

// With "/123" on the command line the study's window has the maintenance menu "Cry": it writes the
// study's sources of the program folder (Pellador, the French ones, not those named OLD...) into
// their protected form beside them: the keys readable, the paragraphs enciphered (deciphered here
// with the program's cipher, they give the source's lines back), then says "ok". A key line with
// a control word inside its key is refused in a box titled "Erreur" that shows the line and the
// key it would have stored; the line is left out and the rest is written.
TEST_F(EtudeKarmiqueProgramme, TheMaintenanceMenuWritesTheProtectedFormOfTheSources)
{
    Executer([](FrmPelwick& fenetre) {
        const Restaurer<QString> ligne(LigneCommande), programme(DossierProgramme);
        LigneCommande = QStringLiteral("velmor /123");
        EcrireModule();
        FrmShowTextes* f = OuvrirEtude(fenetre);
        ASSERT_TRUE(f);
        auto* cry = f->findChild<QAction*>(QStringLiteral("MenCry"));
        ASSERT_TRUE(cry);
        EXPECT_TRUE(cry->isVisible());
        EXPECT_EQ(cry->text().toStdString(), "Cry");
        QTemporaryDir dossier;
        DossierProgramme = dossier.path() + u'/';
        QDir().mkpath(DossierProgramme + QStringLiteral("Pellador"));
        const QString source = QStringLiteral("{\\rtf1\\ansi\\deff0\r\n_COMMENTAIRE\r\n_NLN VER\r\nLe Noeud Nord en "
                                              "Verseau, le chemin du groupe.\\par\r\n"
                                              "_NLN\\b POI\r\nUn paragraphe sans clef lisible.\\par\r\n"
                                              "_END\r\n}\r\n");
        for (const char* nom : {"PldTxtFR.rtf", "OLDPldTxtFR.rtf"}) {
            QFile fichier(DossierProgramme + QStringLiteral("Pellador/") + QString::fromLatin1(nom));
            ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
            fichier.write(Cp1252::Encoder(source));
        }
        const Messages::Enregistreur boites;
        cry->trigger();
        EXPECT_EQ(boites.textes, (QStringList{QStringLiteral("_NLN\\b POI\r\n_NLNPOI"), QStringLiteral("ok")}));
        EXPECT_EQ(boites.titres.value(0), QStringLiteral("Erreur"));
        EXPECT_FALSE(QFileInfo::exists(DossierProgramme + QStringLiteral("OLDPldTxtFR.tyy")));
        QFile tyy(DossierProgramme + QStringLiteral("PldTxtFR.tyy"));
        ASSERT_TRUE(tyy.open(QIODevice::ReadOnly));
        const QStringList lignes = Cp1252::Decoder(tyy.readAll()).split(QStringLiteral("\r\n"));
        EXPECT_TRUE(lignes.contains(QStringLiteral("_NLN VER"))) << qPrintable(lignes.join(u'\n'));
        EXPECT_FALSE(lignes.join(u'\n').contains(QStringLiteral("POI"))) << "the refused key is not written";
        EXPECT_FALSE(lignes.join(u'\n').contains(QStringLiteral("chemin du groupe")));
        bool dechiffree = false;
        for (const QString& l : lignes)
            dechiffree = dechiffree || Blowfish::ChiffrerTexteHex(false, l) ==
                                           QStringLiteral("Le Noeud Nord en Verseau, le chemin du groupe.\\par");
        EXPECT_TRUE(dechiffree) << qPrintable(lignes.join(u'\n'));
        f->close();
    });
}

}  // namespace essai_etude_karmique
