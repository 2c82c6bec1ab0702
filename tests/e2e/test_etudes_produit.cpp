// The window of the product's studies as the user meets it: the main window's product item (its
// caption, the window it opens, installed by the program's own installers), the choice boxes read
// from the settings line 83, the welcome text, OK writing the chosen studies as cards of the
// product's module and showing their paragraphs, the choices saved, the conflict warning.
//
// Chart: Anne Martin, Lyon 1990 May 15 14:30 UT (CarteAnne.h). Reference positions of that moment
// from the npm package astronomy-engine 2.1.19 (apparent geocentric ecliptic longitudes of date):
// the Sun 54.5 (Taurus), the Moon 298.5 (Capricorn), Mercury 38.0 (Taurus), Venus 12.9 (Aries),
// Mars 348.4 (Pisces), Saturn 295.2 (Capricorn); the Ascendant 184.1 (Libra) from the apparent
// sidereal time at 4E51 and latitude 45N45. So the natal study reads the Sun's card 3 (2 x 1 + 1),
// the Ascendant's card 13 (2 x 6 + 1), the Moon's 34 (9 + 25), Mercury's 38 (1 + 37), Venus' 49
// (0 + 49), Mars' 72 (11 + 61) and the combined Sun-Venus card 7 (5 x 1 + 3 - 1).
#include "CarteAnne.h"
#include "EtudesProduitEssai.h"
#include "LecturePdf.h"
#include "ProgrammeEssai.h"
#include "app/InstallationProgramme.h"
#include "shell/GestionLangue.h"
#include "astro/CalculTheme.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/LangueTextes.h"
#include "atlas/EtatSaisie.h"
#include "charts/Saisie.h"
#include "charts/LigneCarte.h"
#include "charts/forms/FrmSaisie9.h"
#include "core/LigneCommande.h"
#include "core/Restaurer.h"
#include "texts/Abreviations.h"
#include "texts/CreationTexte.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "shell/BarreMenus.h"
#include "shell/FichiersReglages.h"
#include "texts/DocumentTexte.h"
#include "texts/EtudesProduit.h"
#include "texts/ModulesTexte.h"
#include "texts/forms/FrmOrvane.h"
#include "TextesMenu.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"
#include "tables/ModeleGrille.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>

#include <map>
#include <vector>

namespace essai_etudes_produit {

namespace {

using EtudesProduitProgramme = ProgrammeEssai;

// A small French module of the product in the user's module folder: the paragraphs of a few cards.
void EcrireModule()
{
    const QString source = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\plain\\f0\\fs22\n"
        "_COMMENTAIRE\n"
        "Module d'essai des \'e9tudes.\\par\n"
        "_FICH375             \n"
        "Votre portrait commence ici, par les grandes lignes du ciel de naissance.\\par\n"
        "_FICH003             \n"
        "Le Soleil en Taureau : la constance et le go\\'fbt des choses concr\\'e8tes.\\par\n"
        "_FICH013             \n"
        "Un Ascendant Balance : le souci de l'accord avec autrui.\\par\n"
        "_SOLV007             \n"
        "Soleil Taureau et V\\'e9nus B\\'e9lier : une tendresse prompte et franche.\\par\n"
        "_FICH034             \n"
        "La Lune en Capricorne : une sensibilit\\'e9 tenue en bride.\\par\n"
        "_END\n"
        "}\n");
    QDir().mkpath(GestionShowTextes::DossierRtfUtilisateur());
    QFile f(GestionShowTextes::DossierRtfUtilisateur() + QStringLiteral("OrvaneFR.rtf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(source.toLatin1());
}

QStringList Document()
{
    return DocumentTexte.Dimensionne() ? DocumentTexte.Clefs[0].mid(1, DocumentTexte.NbClefs[0]) : QStringList();
}

// The entries of the document that are cards of a study code ("_FICH003" ...), in order.
QStringList Cartes(const QStringList& doc)
{
    static const QRegularExpression kCarte(QStringLiteral("^_[A-Z]{4}\\d{3}$"));
    QStringList r;
    for (const QString& c : doc)
        if (kCarte.match(c).hasMatch()) r << c;
    return r;
}

// The product window opened afresh from the main window's item with the choice line `choix`.
FrmOrvane* OuvrirProduit(const QString& choix);

// Claire's chart and Ettore's, the partner's, in slots 0 and 1, the entry left at one level by the
// natal chart shown before; the window opened with the couple study alone.
FrmOrvane* OuvrirCouple()
{
    essai::ChargerLigne(0, essai::kLigneLyon);
    essai::ChargerLigne(1, essai::kLigneRome);
    NiveauxSaisie.TypeSaisie = 1;
    return OuvrirProduit(QStringLiteral("000000000100000000"));
}

FrmOrvane* OuvrirProduit(const QString& choix)
{
    FrmOrvane::Decharger();
    Fichiers[83] = choix;
    A2::CliquerProduitTextes();
    QApplication::processEvents();
    return FrmOrvane::Fenetre(false);
}

}  // namespace

TEST_F(EtudesProduitProgramme, TheNatalStudyOfTheProductWindowIsWrittenAsCards)
{
    Executer([](FrmPelwick&) {
        EssaiCartes::CarteAnne();
        EcrireModule();
        // A window left by an earlier run of this process is unloaded: the user opens it first.
        FrmOrvane::Decharger();
        // The item of the main window: installed by the program, captioned by the product.
        ASSERT_TRUE(BarreMenus::ServicesProduitTextes.Afficher);
        ASSERT_TRUE(BarreMenus::ServicesProduitTextes.LibelleMenu);
        EXPECT_EQ(BarreMenus::ServicesProduitTextes.LibelleMenu(), QStringLiteral("Interprétation des thèmes..."));
        // The natal study alone, with the data block.
        Fichiers[83] = QStringLiteral("010100000000000000");
        A2::CliquerProduitTextes();
        QApplication::processEvents();
        FrmOrvane* f = FrmOrvane::Fenetre(false);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->isVisible());
        // The window's caption begins with the words of the menu item that opens it.
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8("Interprétation des thèmes (Textes Orvane)"));
        EXPECT_TRUE(f->QorChk[Orvane::kNatal]->isChecked());
        EXPECT_TRUE(f->QorChk[Orvane::kDonneesEtudes]->isChecked());
        EXPECT_FALSE(f->QorChk[Orvane::kSynthese]->isChecked());
        EXPECT_EQ(f->QorChk[Orvane::kNatal]->text(), QStringLiteral("+ Thème natal"));
        EXPECT_EQ(f->QorChk[Orvane::kPageGarde]->text(), QStringLiteral("Page de garde"));
        EXPECT_TRUE(f->TxtLib->toPlainText().contains(QStringLiteral("Cochez sur la gauche les études")));
        EXPECT_FALSE(f->CmdPrint->isEnabled());
        EXPECT_TRUE(f->CliqSurOk->isVisible());
        EXPECT_EQ(f->CmdCan->text(), QStringLiteral("&Quitter"));
        // The numerology box is offered, and so is the window's help document.
        EXPECT_TRUE(f->QorChk[Orvane::kNumerologie]->isEnabled());
        EXPECT_TRUE(f->CmdAid->isEnabled());

        f->CmdOk->click();
        QApplication::processEvents();
        const QStringList doc = Document();
        ASSERT_FALSE(doc.isEmpty());
        // The header, the data block with the person's name and birth place, then the cards.
        EXPECT_EQ(doc[0], QStringLiteral("_IMAGE ETUDE"));
        EXPECT_EQ(doc[1], QStringLiteral("_ENTETE FICH|A2|-9999").left(doc[1].indexOf(u'|') + 4) +
                              doc[1].mid(doc[1].indexOf(u'|') + 4));
        EXPECT_TRUE(doc[1].startsWith(QStringLiteral("_ENTETE FICH|A2|")));
        EXPECT_TRUE(doc[2].startsWith(QStringLiteral("_FICH DONNEES|LE|"))) << qPrintable(doc[2]);
        EXPECT_TRUE(doc[2].contains(QStringLiteral("|T1|"))) << qPrintable(doc[2]);
        EXPECT_TRUE(doc[2].contains(QStringLiteral("|VI|Lyon"))) << qPrintable(doc[2]);
        const QStringList cartes = Cartes(doc);
        ASSERT_EQ(cartes.size(), 13) << qPrintable(doc.join(u'\n'));
        EXPECT_EQ(cartes.mid(0, 3),
                  (QStringList{QStringLiteral("_FICH375"), QStringLiteral("_FICH003"), QStringLiteral("_FICH381")}));
        EXPECT_EQ(cartes[4], QStringLiteral("_FICH382"));
        EXPECT_EQ(cartes.mid(6),
                  (QStringList{QStringLiteral("_FICH013"), QStringLiteral("_FICH034"), QStringLiteral("_FICH038"),
                               QStringLiteral("_FICH049"), QStringLiteral("_SOLV007"), QStringLiteral("_FICH072"),
                               QStringLiteral("_FICH379")}))
            << qPrintable(cartes.join(u' '));
        // The two dominants are two different planets' cards 355..364.
        const int d1 = cartes[3].right(3).toInt(), d2 = cartes[5].right(3).toInt();
        EXPECT_TRUE(d1 >= 355 && d1 <= 364) << d1;
        EXPECT_TRUE(d2 >= 355 && d2 <= 364 && d2 != d1) << d2;
        // The houses after 379: one card a planet, 132 + 12 p + h, Sun to Pluto, each under its
        // blue title.
        QStringList maisons;
        for (const QString& c : doc)
            if (c.startsWith(QStringLiteral("_FICH MAI "))) maisons << c;
        ASSERT_EQ(maisons.size(), 10) << qPrintable(doc.join(u'\n'));
        for (int p = 0; p <= 9; ++p) {
            const int n = maisons[p].mid(10).toInt();
            EXPECT_GE(n, 133 + 12 * p) << p;
            EXPECT_LE(n, 144 + 12 * p) << p;
        }
        // The Sun lies 50.4 degrees into the 90.9 degrees from the Descendant (4.1) to the MC (95.0)
        // of the reference angles: the middle third, house 8 (card 132 + 8).
        EXPECT_EQ(maisons[0], QStringLiteral("_FICH MAI 140"));
        const qsizetype t = doc.indexOf(maisons[0]);
        EXPECT_EQ(doc.value(t - 1), QStringLiteral("_TITRE BLEU|TI|Soleil en Maison VIII"));
        // The picture lines of the signs and points, with their captions.
        EXPECT_TRUE(doc.contains(QStringLiteral("_IMAGE|IMG|OvnLune.bmp|TI|La Lune")));
        // The birth line under the Sun's sign picture: the local moment to the minute (UT + 0).
        const qsizetype naissance =
            doc.indexOf(QStringLiteral("_IMAGE|IMG|OvnTAU.bmp|TI|Naissance le 15 Mai 1990 14h 30"));
        EXPECT_GT(naissance, 0) << qPrintable(doc.join(u'\n'));
        EXPECT_TRUE(doc.contains(QStringLiteral("_IMAGE|IMG|OvnVenus.bmp|TI|L'affectivité (Vénus)")));
        EXPECT_TRUE(doc.contains(QStringLiteral("_TITRE 18|TI|Les Dominantes")));
        EXPECT_TRUE(doc.contains(QStringLiteral("_TITRE 18|TI|Les Maisons")));
        // The aspects: the Moon conjunct Saturn (3 degrees) and the Sun trine Saturn (1 degree).
        EXPECT_TRUE(doc.contains(QStringLiteral("_FICH INTRO ASP")));
        const qsizetype i = DocumentTexte.Clefs[0].indexOf(QStringLiteral("_FICH SAT SOL +++"));
        ASSERT_GT(i, 0) << qPrintable(doc.join(u'\n'));
        EXPECT_EQ(DocumentTexte.Sources[0].value(i), QStringLiteral("Soleil trigone Saturne"));
        EXPECT_TRUE(doc.contains(QStringLiteral("_FICH SAT LUN +++"))) << qPrintable(doc.join(u'\n'));
        // The label of the combined card names both signs.
        const qsizetype s = DocumentTexte.Clefs[0].indexOf(QStringLiteral("_SOLV007"));
        EXPECT_EQ(DocumentTexte.Sources[0].value(s), QStringLiteral("Fiche combinée Soleil Taureau & Vénus Bélier"));
        // The end of the study, and no page break on screen.
        EXPECT_TRUE(doc.back().startsWith(QStringLiteral("_FICH FINALE|LE|")));
        EXPECT_FALSE(doc.contains(QStringLiteral("\u00a7<page>")));

        // What the user reads: the module's paragraphs in the window, in the order of the cards.
        const QString texte = f->TxtLib->toPlainText();
        const qsizetype a = texte.indexOf(QStringLiteral("Votre portrait commence ici"));
        const qsizetype b = texte.indexOf(QStringLiteral("Le Soleil en Taureau : la constance"));
        const qsizetype c = texte.indexOf(QStringLiteral("Un Ascendant Balance"));
        const qsizetype d = texte.indexOf(QStringLiteral("Soleil Taureau et Vénus Bélier"));
        EXPECT_TRUE(a >= 0 && b > a && c > b && d > c) << qPrintable(texte);
        EXPECT_FALSE(texte.contains(QStringLiteral("Cochez sur la gauche")));
        EXPECT_TRUE(f->CmdPrint->isEnabled());
        EXPECT_FALSE(f->CliqSurOk->isVisible());
        // A developer's look at the window: with VELMOR_CAPTURES naming a folder, its picture.
        if (const QString dossier = qEnvironmentVariable("VELMOR_CAPTURES"); !dossier.isEmpty()) {
            f->resize(1100, 720);
            f->grab().save(dossier + QStringLiteral("/EtudesProduit.png"));
        }
        // The choices kept in the settings file.
        Fichiers[83].clear();
        A2::LireEcrireFichiers(false);
        EXPECT_EQ(Fichiers[83], QStringLiteral("010100000000000000"));
        // The text language and the chart slots are the user's again.
        EXPECT_EQ(SlotCourant, 0);
        FrmOrvane::Decharger();
    });
}

TEST_F(EtudesProduitProgramme, ConflictingChoicesAreWarnedOnTheDataLine)
{
    Executer([](FrmPelwick&) {
        EssaiCartes::CarteAnne();
        Fichiers[83] = QString();
        A2::CliquerProduitTextes();
        FrmOrvane* f = FrmOrvane::Fenetre(false);
        ASSERT_NE(f, nullptr);
        // First use: the cover page, the natal picture, the natal study and the synthesis.
        EXPECT_EQ(Orvane::EncoderChoix(f->Choix()), QStringLiteral("101110000000000000"));
        EXPECT_FALSE(f->CmdPlus1R->isVisibleTo(f));
        f->QorChk[Orvane::kRevolution]->setChecked(true);
        // The return buttons show with a solar-return choice; each steps the forecast a tropical year.
        EXPECT_TRUE(f->CmdPlus1R->isVisibleTo(f));
        // (the data line works the return out again: the Sun back at its natal place a year on).
        const double retour = JourJulienSlot[2];
        f->CmdPlus1R->click();
        EXPECT_NEAR(JourJulienSlot[2] - retour, 365.25, 1.0);
        f->CmdMoins1R->click();
        EXPECT_NEAR(JourJulienSlot[2], retour, 1.0);
        f->QorChk[Orvane::kImageRS]->setChecked(true);
        f->QorChk[Orvane::kCalendrier]->setChecked(true);
        EXPECT_EQ(
            f->LibDonnees1->text(),
            QStringLiteral("Il est déconseillé de sélectionner simultanément les choix '+ Révolution Solaire' avec "
                           "'+ Calendrier lunaire (1 mois)'"));
        // Unticking the return unticks its picture; the calendar alone is no conflict.
        f->QorChk[Orvane::kRevolution]->setChecked(false);
        EXPECT_FALSE(f->QorChk[Orvane::kImageRS]->isChecked());
        EXPECT_FALSE(f->LibDonnees1->text().startsWith(QStringLiteral("Il est déconseillé")));
        // "Désélectionner toutes les études" keeps the page boxes.
        f->menEdiDeselection->trigger();
        EXPECT_EQ(Orvane::EncoderChoix(f->Choix()), QStringLiteral("100000000000000000"));
        // Only a printing box and OK: the note on the printing choices alone.
        f->QorChk[Orvane::kImageNatale]->setChecked(true);
        f->CmdOk->click();
        QApplication::processEvents();
        EXPECT_EQ(Document(), QStringList{QStringLiteral(
                                  "_TITRE BLEU|TI|Note : Les choix 'Imprimante' permettent d'insérer dans le "
                                  "texte les cartes du ciel sélectionnées lorsque vous cliquez sur le bouton "
                                  "'Imprimer' ci-dessous.")});
        // Activation hands the window's family and command over (another text window had them).
        FamilleTextes = 4;
        CommandePrecedente = 438;
        QEvent active(QEvent::WindowActivate);
        QApplication::sendEvent(f, &active);
        EXPECT_EQ(FamilleTextes, -1);
        EXPECT_EQ(CommandePrecedente, 587);
        EXPECT_EQ(NomModuleTexte, QStringLiteral("Orvane"));
        // Quit hides the window and keeps it with its choices.
        f->CmdCan->click();
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(FrmOrvane::Fenetre(false), f);
        FrmOrvane::Decharger();
    });
}

// The transits of one year from 2024 January 1 for Anne's chart. The date search reports a
// transit when the mover enters its orb and when it leaves it, so the two dates of a transit
// straddle its exact moment. Exact transits of that year from astronomy-engine 2.1.19 (geocentric
// apparent longitudes of date against the natal reference longitudes above, bisected): Jupiter
// conjunct the natal Sun 2024-05-02 14:26 UT, Jupiter trine the natal Moon 2024-05-19 09:27 UT.
TEST_F(EtudesProduitProgramme, TheTransitsOfAYearReadTheDateSearch)
{
    Executer([](FrmPelwick&) {
        EssaiCartes::CarteAnne();
        JourJulienSlot[1] = 2460310.5 - 2451545.0;   // 2024-01-01 0h UT
        CalendrierSlot[1] = 0;
        Fichiers[83] = QStringLiteral("000000000010000000");
        A2::CliquerProduitTextes();
        FrmOrvane* f = FrmOrvane::Fenetre(false);
        ASSERT_NE(f, nullptr);
        f->CmdOk->click();
        QApplication::processEvents();
        const QStringList doc = Document();
        ASSERT_FALSE(doc.isEmpty());
        EXPECT_EQ(doc[1], QStringLiteral("_ENTETE TRAN|A2|2024"));
        const qsizetype i0 = doc.indexOf(QStringLiteral("_TRAN INTRO0"));
        const qsizetype i1 = doc.indexOf(QStringLiteral("_TRAN INTRO1"));
        const qsizetype i2 = doc.indexOf(QStringLiteral("_TRAN INTRO2"));
        ASSERT_TRUE(i0 > 0 && i1 == i0 + 1 && i2 > i1) << qPrintable(doc.join(u'\n'));
        // Every event: a dated title, then the card of the mover and the natal point; the natal
        // Moon, Venus, IC and Descendant in the first part, the others in the second; movers Mars
        // to Pluto; an angle only by conjunction, its card without sign.
        static const QRegularExpression kTitre(
            QStringLiteral("^_TRAN TITRE\\|A1\\|(\\S+) (\\S+)-(.+)\\|DA\\|(\\d+) (\\S+) (\\d{4})$"));
        const QStringList mois{QStringLiteral("Janvier"), QStringLiteral("Février"), QStringLiteral("Mars"),
                               QStringLiteral("Avril"), QStringLiteral("Mai"), QStringLiteral("Juin"),
                               QStringLiteral("Juillet"), QStringLiteral("Août"), QStringLiteral("Septembre"),
                               QStringLiteral("Octobre"), QStringLiteral("Novembre"), QStringLiteral("Décembre")};
        std::map<QString, std::vector<QDate>> dates;   // card -> dates of its titles
        int evenements = 0;
        for (qsizetype k = i1 + 1; k + 1 < doc.size(); ++k) {
            const QRegularExpressionMatch m = kTitre.match(doc[k]);
            if (!m.hasMatch()) continue;
            ++evenements;
            const QString carte = doc[k + 1];
            const QString natal = carte.section(u' ', 2, 2);
            const bool affectif = natal == QStringLiteral("LUN") || natal == QStringLiteral("VEN") ||
                                  natal == QStringLiteral("FC.") || natal == QStringLiteral("DES");
            EXPECT_EQ(k < i2, affectif) << qPrintable(carte);
            const QString mobile = carte.section(u' ', 1, 1);
            EXPECT_TRUE(QStringList({QStringLiteral("MAR"), QStringLiteral("JUP"), QStringLiteral("SAT"),
                                     QStringLiteral("URA"), QStringLiteral("NEP"), QStringLiteral("PLU")})
                            .contains(mobile))
                << qPrintable(carte);
            const bool angle = QStringList({QStringLiteral("ASC"), QStringLiteral("MC."), QStringLiteral("FC."),
                                            QStringLiteral("DES")}).contains(natal);
            if (angle) {
                EXPECT_EQ(m.captured(1), QStringLiteral("Conjonction")) << qPrintable(doc[k]);
                EXPECT_EQ(carte.count(u' '), 2) << qPrintable(carte);
            } else {
                EXPECT_TRUE(carte.endsWith(QStringLiteral(" +++")) || carte.endsWith(QStringLiteral(" ---")))
                    << qPrintable(carte);
            }
            const int numeroMois = int(mois.indexOf(m.captured(5))) + 1;
            ASSERT_GT(numeroMois, 0) << qPrintable(doc[k]);
            dates[carte].push_back(QDate(m.captured(6).toInt(), numeroMois, m.captured(4).toInt()));
        }
        EXPECT_GT(evenements, 10);
        // The two dates of each reference transit straddle its exact day.
        const auto milieu = [&](const char* carte) {
            const auto& d = dates[QString::fromUtf8(carte)];
            if (d.size() != 2) return QDate();
            return d[0].addDays(d[0].daysTo(d[1]) / 2);
        };
        EXPECT_LE(std::abs(milieu("_TRAN JUP SOL +++").daysTo(QDate(2024, 5, 2))), 3)
            << qPrintable(milieu("_TRAN JUP SOL +++").toString());
        EXPECT_LE(std::abs(milieu("_TRAN JUP LUN +++").daysTo(QDate(2024, 5, 19))), 3)
            << qPrintable(milieu("_TRAN JUP LUN +++").toString());
        // The forecast slots are the user's again.
        EXPECT_DOUBLE_EQ(JourJulienSlot[1], 2460310.5 - 2451545.0);
        // The way the user's last date search showed its results (here as a graph of states) does
        // not change the study's search, and is the user's again afterwards.
        SortieRecherche = 4;
        f->CmdOk->click();
        QApplication::processEvents();
        EXPECT_EQ(Document(), doc);
        EXPECT_EQ(SortieRecherche, 4);
        SortieRecherche = 0;
        FrmOrvane::Decharger();
    });
}

// Every study but numerology in one print run (the text creation of family -1 for the printer, as
// the window's Print makes it): the studies in their fixed order, each with its header, a page
// break after every study but the last, the chart pictures (natal, partner, solar return) at their
// places. Anne's Chinese chart: born 1990 May 15, after the start of the Chinese year 1990 (the Sun
// at 315 degrees on February 4): the year of the Metal Horse, Yang (the sexagenary year Gengwu);
// 14:30 UT at 4E51 is 14:49 local mean time, the hour of the Goat (13 h to 15 h), of Fire.
TEST_F(EtudesProduitProgramme, EveryStudyInAPrintRunInItsOrder)
{
    Executer([](FrmPelwick&) {
        EssaiCartes::CarteAnne();
        JourJulienSlot[1] = 2460310.5 - 2451545.0;   // forecast 2024-01-01
        CalendrierSlot[1] = 0;
        LatitudeLieuSlot[1] = 45.75f;
        LongitudeLieuSlot[1] = 4.85f;
        // The partner in slot 3 (a forecast is chosen too): Paul Durand, Paris 1988 November 2 06:00 UT.
        NomSlot[3] = QStringLiteral("Durand");
        PrenomSlot[3] = QStringLiteral("Paul");
        JourJulienSlot[3] = 2447467.75 - 2451545.0;
        LatitudeLieuSlot[3] = 48.85f;
        LongitudeLieuSlot[3] = 2.35f;
        DecalageUTSlot[3] = 0;
        essai::FaireEtudesProduit(QStringLiteral("111111110111111110"), 15);
        EXPECT_EQ(Orvane::TypeSaisie, 71);
        const QStringList doc = Document();
        QStringList entetes;
        for (const QString& c : doc)
            if (c.startsWith(QStringLiteral("_ENTETE "))) entetes << c.section(u'|', 0, 0).mid(8);
        EXPECT_EQ(entetes, (QStringList{QStringLiteral("FICH"), QStringLiteral("SYNT"), QStringLiteral("KARM"),
                                        QStringLiteral("PROF"), QStringLiteral("ENFA"), QStringLiteral("COUP"),
                                        QStringLiteral("TRAN"), QStringLiteral("CALE"), QStringLiteral("REVS"),
                                        QStringLiteral("PROG"), QStringLiteral("CHIN")}))
            << qPrintable(doc.join(u'\n'));
        // Page breaks: after each study but the last, and not after the calendar when the solar
        // return's picture comes next.
        EXPECT_EQ(doc.count(QStringLiteral("\u00a7<page>")), 9) << qPrintable(doc.join(u'\n'));
        const qsizetype cale = doc.indexOf(QStringLiteral("_ENTETE CALE|A2|2024"));
        const qsizetype rs = doc.indexOf(QStringLiteral("\u00a4CarteRS.Tmp"));
        ASSERT_GT(cale, 0);
        ASSERT_GT(rs, cale);
        EXPECT_TRUE(doc.value(rs - 1).startsWith(QStringLiteral("_CALE FINALE|LE|"))) << qPrintable(doc.value(rs - 1));
        EXPECT_TRUE(doc.value(rs + 1) == QStringLiteral("_IMAGE ETUDE"));
        // The natal and partner pictures before the first study.
        EXPECT_EQ(doc.value(0), QStringLiteral("\u00a4CarteNatale.Tmp"));
        EXPECT_EQ(doc.value(1), QStringLiteral("\u00a4Carte2meTheme.Tmp"));
        EXPECT_EQ(DocumentTexte.Sources[0].value(1), QStringLiteral("Carte Natale"));
        EXPECT_EQ(DocumentTexte.Sources[0].value(2), QStringLiteral("Carte 2me thème"));
        // The data blocks: the couple's names both persons, the forecasts the period.
        const auto donnees = [&](const char* code) {
            for (const QString& c : doc)
                if (c.startsWith(QString::fromUtf8(code) + QStringLiteral(" DONNEES|"))) return c;
            return QString();
        };
        EXPECT_TRUE(donnees("_COUP").contains(QStringLiteral("|V2|"))) << qPrintable(donnees("_COUP"));
        EXPECT_TRUE(donnees("_COUP").contains(QStringLiteral("Paul"))) << qPrintable(donnees("_COUP"));
        EXPECT_TRUE(donnees("_TRAN").contains(QStringLiteral("|JJ|"))) << qPrintable(donnees("_TRAN"));
        // The solar return's period: from the return of 2024 (the Sun back at its natal place in May).
        EXPECT_TRUE(donnees("_REVS").contains(QStringLiteral("|RS|"))) << qPrintable(donnees("_REVS"));
        EXPECT_TRUE(donnees("_REVS").section(QStringLiteral("|RS|"), 1).contains(QStringLiteral("Mai 2024")))
            << qPrintable(donnees("_REVS"));
        // The final page after the last study.
        EXPECT_TRUE(doc.back().startsWith(QStringLiteral("_FINALE|LE|"))) << qPrintable(doc.back());
        // The Chinese study: Horse (7), Metal (4 + 12), the hour's Goat (8) and its Fire (2 + 12), Yang.
        QStringList chinois;
        for (const QString& c : doc)
            if (c.startsWith(QStringLiteral("_CHIN")) && !c.contains(u'|')) chinois << c;
        EXPECT_EQ(chinois,
                  (QStringList{QStringLiteral("_CHIN020"), QStringLiteral("_CHIN007"), QStringLiteral("_CHIN016"),
                               QStringLiteral("_CHIN021"), QStringLiteral("_CHIN008"), QStringLiteral("_CHIN014"),
                               QStringLiteral("_CHIN019"), QStringLiteral("_CHIN023")}))
            << qPrintable(chinois.join(u' '));
        EXPECT_TRUE(doc.contains(QStringLiteral("_CHIN TITRE|TI|L'AGENT MÉTAL")));
        EXPECT_TRUE(doc.contains(QStringLiteral("_CHIN TITRE|TI|L'AGENT DE L'ASCENDANT FEU")));
        const qsizetype cheval = DocumentTexte.Clefs[0].indexOf(QStringLiteral("_CHIN007"));
        EXPECT_EQ(DocumentTexte.Sources[0].value(cheval), QStringLiteral("Naissance lors de l'année du Cheval"));
        // The couple study: the first names in its titles, Venus's combined card of each person.
        EXPECT_TRUE(doc.contains(QStringLiteral("_TITRE 18|TI|Affectivité de Anne")));
        EXPECT_TRUE(doc.contains(QStringLiteral("_TITRE 18|TI|Affectivité de Paul")));
        EXPECT_EQ(doc.count(QStringLiteral("_SOLV007")), 2) << "natal study and Anne's love portrait";
        // The karmic and professional studies open and close with their fixed cards.
        for (const char* c : {"_KARM001", "_KARM002", "_KARM015", "_KARM049", "_PROF100", "_PROF099", "_PROF098",
                              "_ENFA029", "_ENFA030", "_REVS375", "_REVS377", "_PROG INTRO GNL", "_PROG INTRO SOL",
                              "_SYNT998", "_CALE INTRO", "_TRAN INTRO0"})
            EXPECT_TRUE(doc.contains(QString::fromUtf8(c))) << c;
        // The progressed Sun: still in Taurus or in Gemini 34 years later (about 34 degrees on).
        EXPECT_TRUE(doc.contains(QStringLiteral("_PROG SOL GEM")) || doc.contains(QStringLiteral("_PROG SOL TAU")))
            << qPrintable(doc.join(u'\n'));
        // Everything the run moved is given back.
        EXPECT_DOUBLE_EQ(JourJulienSlot[1], 2460310.5 - 2451545.0);
        EXPECT_FALSE(Orvane::EtudeEnCours);
        // The text made the window: it holds the choices of the settings line.
        FrmOrvane* f = FrmOrvane::Fenetre(false);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(Orvane::EncoderChoix(f->Choix()), QStringLiteral("111111110111111110"));
        FrmOrvane::Decharger();
    });
}

// The synthesis from a keyword file, on Anne's chart (Sun 54.5 and Mercury 38.0 in Taurus, the
// Moon 298.5 in Capricorn, the Ascendant 184.1 in Libra, the Sun in house 8: the reference values
// above). Every planet weighs 1, so that no planet scores and no dominant is taken away:
// - "Tenace": Taurus 9 (SS = 10): the Sun Int(9 x 3 x 15 / 10) = 40, Mercury Int(9 x 2 x 15 / 10) =
//   27; the Moon's and the Ascendant's signs weigh 0: -8 each; sector 8 holds the Sun: +10; 61.
// - "Réservé": Capricorn 6 (SS = 7): the Moon Int(6 x 2 x 15 / 7) = 25; the Sun's and Ascendant's
//   signs 0: -16; 9.
// - "Léger": no sign weighs: -24, written with 1 pt; its sector 1 holds no planet.
// Three keywords: the best with its adjective, the two others with their nuance and card + 500.
TEST_F(EtudesProduitProgramme, TheSynthesisRanksTheKeywordsOfItsFile)
{
    Executer([](FrmPelwick&) {
        EssaiCartes::CarteAnne();
        const auto mot = [](int carte, const char* adjectif, const char* nuance, const char* signes, int secteur) {
            return QStringLiteral("Numéro : %1\nAdjectif : %2\nNuance : %3\nSOL LUN MER VEN MAR JUP SAT URA NEP PLU\n"
                                  "1 1 1 1 1 1 1 1 1 1\nBEL TAU GEM CAN LEO VIR LIB SCO SAG CAP AQU PIS\n%4\n"
                                  "Secteur associé 1 : %5\n")
                .arg(carte)
                .arg(QString::fromUtf8(adjectif), QString::fromUtf8(nuance), QLatin1String(signes))
                .arg(secteur);
        };
        QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Dat"));
        QFile f(Orvane::CheminMotsClefs());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Cp1252::Encoder(mot(3, "Léger", "Insouciant", "0 0 0 0 0 0 0 0 0 0 0 0", 1) +
                                mot(1, "Tenace", "Obstiné", "0 9 0 0 0 0 0 0 0 0 0 0", 8) +
                                mot(2, "Réservé", "Secret", "0 0 0 0 0 0 0 0 0 6 0 0", 12)));
        f.close();
        Fichiers[83] = QStringLiteral("000010000000000000");
        A2::CliquerProduitTextes();
        FrmOrvane* w = FrmOrvane::Fenetre(false);
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(Orvane::EncoderChoix(w->Choix()), QStringLiteral("000010000000000000"));
        w->CmdOk->click();
        QApplication::processEvents();
        QStringList synthese;
        for (const QString& c : Document())
            if (c.startsWith(QStringLiteral("_TITRE 12|TI|")) ||
                (c.startsWith(QStringLiteral("_SYNT")) && !c.contains(u'|')))
                synthese << c;
        EXPECT_EQ(synthese,
                  (QStringList{QStringLiteral("_SYNT998"), QStringLiteral("_TITRE 12|TI|61 pts pour Tenace"),
                               QStringLiteral("_SYNT001"), QStringLiteral("_TITRE 12|TI|9 pts pour Secret"),
                               QStringLiteral("_SYNT502"), QStringLiteral("_TITRE 12|TI|1 pt pour Insouciant"),
                               QStringLiteral("_SYNT503")}))
            << qPrintable(Document().join(u'\n'));
        FrmOrvane::Decharger();
    });
}

// The lunar calendar of twelve months (start code 376) in a print run: a header for each month,
// a page break between two months, each month's events dated within it. The Moon's aspects fill
// the document of the product's family (1000 entries) after a few months: the last entry is then
// the overflow mark, and the months written are whole up to it. Slot 1 is given back.
TEST_F(EtudesProduitProgramme, TheTwelveMonthCalendarOfStartCode376)
{
    Executer([](FrmPelwick&) {
        EssaiCartes::CarteAnne();
        JourJulienSlot[1] = 2460310.5 - 2451545.0;   // 2024-01-01
        CalendrierSlot[1] = 0;
        const Restaurer<int32_t> code(CodeDemarrage);
        CodeDemarrage = 376;
        EXPECT_EQ(Orvane::LegendeChoix(Orvane::kCalendrier), QStringLiteral("+ Calendrier lunaire (12 mois)"));
        essai::FaireEtudesProduit(QStringLiteral("000000000001000000"), 15);
        EXPECT_EQ(Orvane::TypeSaisie, 106);
        const QStringList doc = Document();
        const int entetes = int(doc.count(QStringLiteral("_ENTETE CALE|A2|2024")));
        EXPECT_GE(entetes, 3) << qPrintable(doc.join(u'\n'));
        EXPECT_EQ(doc.count(QStringLiteral("_CALE INTRO")), entetes);
        // A page break between two months: one fewer than the headers.
        EXPECT_EQ(doc.count(QStringLiteral("\u00a7<page>")), entetes - 1);
        if (entetes < 12) {
            EXPECT_EQ(doc.size(), 1000);
            EXPECT_EQ(doc.back(), GestionRTF::MarqueDebordement(1000));
        }
        static const QStringList kMois{
            QStringLiteral("Janvier"), QStringLiteral("Février"),  QStringLiteral("Mars"),
            QStringLiteral("Avril"),   QStringLiteral("Mai"),      QStringLiteral("Juin"),
            QStringLiteral("Juillet"), QStringLiteral("Août"),     QStringLiteral("Septembre"),
            QStringLiteral("Octobre"), QStringLiteral("Novembre"), QStringLiteral("Décembre")};
        int mois = -1, titres = 0;
        for (const QString& c : doc) {
            if (c.startsWith(QStringLiteral("_ENTETE CALE"))) ++mois;
            if (!c.startsWith(QStringLiteral("_CALE TITRE|"))) continue;
            ++titres;
            const QString date = c.section(QStringLiteral("|DA|"), 1);
            const bool dansLeMois = date.endsWith(kMois.value(mois) + QStringLiteral(" 2024"));
            // The date search reaches a little past the period's end (February's section runs to
            // March 2): an event of the next month's first two days may close a month.
            const bool premierSuivant =
                date == QStringLiteral("01 ") + kMois.value(mois + 1) + QStringLiteral(" 2024") ||
                date == QStringLiteral("02 ") + kMois.value(mois + 1) + QStringLiteral(" 2024");
            EXPECT_TRUE(dansLeMois || premierSuivant) << mois << qPrintable(c);
        }
        EXPECT_GT(titres, 3 * 20);
        // The movers of the calendar are the Sun to Venus.
        for (const QString& c : doc)
            if (c.startsWith(QStringLiteral("_CALE ")) && !c.contains(u'|') && !c.contains(QStringLiteral("INTRO"))) {
                EXPECT_TRUE(c.startsWith(QStringLiteral("_CALE SOL ")) || c.startsWith(QStringLiteral("_CALE LUN ")) ||
                            c.startsWith(QStringLiteral("_CALE MER ")) || c.startsWith(QStringLiteral("_CALE VEN ")))
                    << qPrintable(c);
            }
        EXPECT_DOUBLE_EQ(JourJulienSlot[1], 2460310.5 - 2451545.0);
        FrmOrvane::Decharger();
    });
}

// Print: the printer dialog answered with a PDF file, the studies printed as the print run makes
// them (page breaks between studies), the shown text and the chart zoom option given back.
TEST_F(EtudesProduitProgramme, ThePrintedStudiesGoToAPdfAndTheShownTextStays)
{
    if (essai::Pdftotext().isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    Executer([](FrmPelwick&) {
        EssaiCartes::CarteAnne();
        EcrireModule();
        Fichiers[83] = QStringLiteral("000100000000000000");
        A2::CliquerProduitTextes();
        FrmOrvane* f = FrmOrvane::Fenetre(false);
        ASSERT_NE(f, nullptr);
        f->CmdOk->click();
        QApplication::processEvents();
        const QString montre = f->TxtLib->toPlainText();
        ASSERT_TRUE(montre.contains(QStringLiteral("Le Soleil en Taureau")));
        const QString pdf = DossierLocal + QStringLiteral("Etudes.pdf");
        QTimer repondeur;
        int dialogues = 0, options = 0;
        bool annulerOptions = true;
        QObject::connect(&repondeur, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (d && d->isVisible() &&
                QString::fromLatin1(d->metaObject()->className()) == QStringLiteral("FrmImprimante")) {
                ++options;
                if (annulerOptions) d->reject();
                else d->accept();
                return;
            }
            auto* p = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!p || !p->isVisible()) return;
            ++dialogues;
            p->printer()->setOutputFormat(QPrinter::PdfFormat);
            p->printer()->setOutputFileName(pdf);
            if (auto* nom = p->findChild<QLineEdit*>(QStringLiteral("filename"))) nom->setText(pdf);
            p->accept();
        });
        repondeur.start(20);
        OptInt[10] = 150;
        // F8 with its printer options cancelled prints nothing.
        f->menEdiImprimer->trigger();
        EXPECT_EQ(options, 1);
        EXPECT_EQ(dialogues, 0);
        f->CmdPrint->click();
        repondeur.stop();
        EXPECT_EQ(dialogues, 1);
        EXPECT_EQ(options, 1);
        const QStringList pages = essai::PagesPdf(pdf);
        ASSERT_FALSE(pages.isEmpty()) << qPrintable(pdf);
        EXPECT_TRUE(pages.join(u'\n').contains(QStringLiteral("Le Soleil en Taureau")))
            << qPrintable(pages.join(u'\n'));
        // Every page under the product's title and its number (no cover page chosen).
        EXPECT_TRUE(pages[0].contains(QStringLiteral("Velmor 11 / Orvane"))) << qPrintable(pages[0]);
        EXPECT_TRUE(pages[0].contains(QStringLiteral("Page 1"))) << qPrintable(pages[0]);
        // The window shows the text it showed, the zoom option is the user's again.
        EXPECT_EQ(f->TxtLib->toPlainText(), montre);
        EXPECT_EQ(OptInt[10], 150);
        EXPECT_FALSE(Orvane::EtudeProduitEnCours);
        // With the cover page box the first page is the cover: it has no heading.
        f->QorChk[Orvane::kPageGarde]->setChecked(true);
        QFile::remove(pdf);
        repondeur.start(20);
        f->CmdPrint->click();
        repondeur.stop();
        const QStringList avecGarde = essai::PagesPdf(pdf);
        ASSERT_FALSE(avecGarde.isEmpty());
        EXPECT_TRUE(avecGarde[0].contains(QStringLiteral("Le Soleil en Taureau"))) << qPrintable(avecGarde[0]);
        EXPECT_FALSE(avecGarde[0].contains(QStringLiteral("Velmor 11 / Orvane"))) << qPrintable(avecGarde[0]);
        EXPECT_FALSE(avecGarde[0].contains(QStringLiteral("Page 1"))) << qPrintable(avecGarde[0]);
        FrmOrvane::Decharger();
    });
}

}  // namespace essai_etudes_produit

namespace essai_etudes_produit {

// The couple study of the product window: its data line names both people, the client's birth line,
// then the partner's name and birth line, the partner at the partner's town.
TEST_F(EtudesProduitProgramme, TheCoupleDataLineNamesThePartnerAndHisBirth)
{
    Executer([](FrmPelwick&) {
        FrmOrvane* f = OuvrirCouple();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->QorChk[Orvane::kCouple]->isChecked());
        const QString ligne = f->LibDonnees1->text();
        const qsizetype barre = ligne.indexOf(QStringLiteral(" / "));
        ASSERT_GT(barre, 0) << qPrintable(ligne);
        EXPECT_TRUE(ligne.left(barre).contains(QStringLiteral("12.Jun.1978 08h 45"))) << qPrintable(ligne);
        EXPECT_TRUE(ligne.left(barre).contains(QStringLiteral("Lyon"))) << qPrintable(ligne);
        const QString partenaire = ligne.mid(barre + 3);
        EXPECT_TRUE(partenaire.startsWith(QStringLiteral("Ettore Romain : "))) << qPrintable(ligne);
        EXPECT_TRUE(partenaire.contains(QStringLiteral("03.Nov.1985 21h 10"))) << qPrintable(ligne);
        EXPECT_TRUE(partenaire.contains(QStringLiteral("Rome"))) << qPrintable(ligne);
        FrmOrvane::Decharger();
    });
}

}  // namespace essai_etudes_produit

namespace essai_etudes_produit {

// The couple study opened after a chart whose second level bears a caption of its own (the dial of
// the solar-arc directions, "Thème d'Arc Solaire"): the data line still names the partner and his
// birth, not the caption the dial left.
TEST_F(EtudesProduitProgramme, AfterTheDirectionsDialTheCoupleDataLineStillNamesThePartner)
{
    Executer([](FrmPelwick&) {
        MontrerThemeNatal();
        CommandeAcceptee(419);
        ASSERT_EQ(CommandeFenetre, 419);
        FrmOrvane* f = OuvrirCouple();
        ASSERT_NE(f, nullptr);
        const QString ligne = f->LibDonnees1->text();
        const qsizetype barre = ligne.indexOf(QStringLiteral(" / "));
        ASSERT_GT(barre, 0) << qPrintable(ligne);
        const QString partenaire = ligne.mid(barre + 3);
        EXPECT_TRUE(partenaire.startsWith(QStringLiteral("Ettore Romain : "))) << qPrintable(ligne);
        EXPECT_TRUE(partenaire.contains(QStringLiteral("03.Nov.1985 21h 10"))) << qPrintable(ligne);
        EXPECT_FALSE(ligne.contains(QStringLiteral("Arc Solaire"))) << qPrintable(ligne);
        FrmOrvane::Decharger();
    });
}

// The partner entered through the window's entry button is the window's own: another command may
// put another chart into the partner's slot (here Claire's chart loaded over it), the next data
// line (a click on a box) names the partner entered and puts him back. Quit forgets him: the
// window opened again names the chart the slot holds.
TEST_F(EtudesProduitProgramme, TheEnteredPartnerComesBackUntilTheWindowQuits)
{
    Executer([](FrmPelwick&) {
        // The complete entry form.
        Fichiers[63] = QStringLiteral("c");
        FrmOrvane* f = OuvrirCouple();
        ASSERT_NE(f, nullptr);
        bool vu = false;
        SaisieFenetres::AvantAffichage = [&vu](FenetreSaisie& s) {
            QTimer::singleShot(0, &s, [&vu, &s] {
                vu = true;
                s.CmdOk[0]->click();
            });
        };
        f->CmdSaisie->click();
        QApplication::processEvents();
        SaisieFenetres::AvantAffichage = nullptr;
        ASSERT_TRUE(vu);
        auto partenaire = [f] {
            const QString ligne = f->LibDonnees1->text();
            const qsizetype barre = ligne.indexOf(QStringLiteral(" / "));
            return barre < 0 ? QString() : ligne.mid(barre + 3);
        };
        EXPECT_TRUE(partenaire().startsWith(QStringLiteral("Ettore Romain : "))) << qPrintable(f->LibDonnees1->text());
        essai::ChargerLigne(1, essai::kLigneLyon);
        f->QorChk[Orvane::kDonneesEtudes]->click();
        EXPECT_TRUE(partenaire().startsWith(QStringLiteral("Ettore Romain : "))) << qPrintable(f->LibDonnees1->text());
        EXPECT_TRUE(partenaire().contains(QStringLiteral("03.Nov.1985 21h 10"))) << qPrintable(f->LibDonnees1->text());
        EXPECT_EQ(NomSlot[1].trimmed(), QStringLiteral("Romain"));
        f->CmdCan->click();
        essai::ChargerLigne(1, essai::kLigneLyon);
        A2::CliquerProduitTextes();
        QApplication::processEvents();
        EXPECT_TRUE(partenaire().startsWith(QStringLiteral("Claire Lyonnais : ")))
            << qPrintable(f->LibDonnees1->text());
        EXPECT_EQ(NomSlot[1].trimmed(), QStringLiteral("Lyonnais"));
        FrmOrvane::Decharger();
    });
}

// A forecast with the couple study asks three charts: the natal chart, the forecast's date and the
// partner on the third level, whom the data line names last after " / Partenaire : ".
TEST_F(EtudesProduitProgramme, WithAForecastTheCoupleDataLineNamesThePartnerLast)
{
    Executer([](FrmPelwick&) {
        essai::ChargerLigne(0, essai::kLigneLyon);
        essai::ChargerLigne(3, essai::kLigneRome);
        // The couple study and the transits of a year.
        FrmOrvane* f = OuvrirProduit(QStringLiteral("000000000110000000"));
        ASSERT_NE(f, nullptr);
        const QString ligne = f->LibDonnees1->text();
        const qsizetype partenaire = ligne.lastIndexOf(QStringLiteral(" / Partenaire : "));
        ASSERT_GT(partenaire, 0) << qPrintable(ligne);
        EXPECT_TRUE(ligne.left(partenaire).contains(QStringLiteral("12.Jun.1978 08h 45"))) << qPrintable(ligne);
        EXPECT_TRUE(ligne.mid(partenaire).contains(QStringLiteral("03.Nov.1985"))) << qPrintable(ligne);
        EXPECT_TRUE(ligne.mid(partenaire).contains(QStringLiteral("Rome"))) << qPrintable(ligne);
        // The couple study alone: two charts, no third part.
        f->QorChk[Orvane::kTransits]->click();
        EXPECT_FALSE(f->LibDonnees1->text().contains(QStringLiteral("Partenaire : ")))
            << qPrintable(f->LibDonnees1->text());
        FrmOrvane::Decharger();
    });
}

}  // namespace essai_etudes_produit

namespace essai_etudes_produit {

// With a partner on the third level (the couple study and a forecast), the studies are made under
// the layout of three levels (the transits' date search runs under it), and the main window keeps
// its own: the table of every aspect asked over the natal chart afterwards lists the natal chart's
// aspects alone, as before the window was opened; the partner of the couple study alone (the second
// chart) leaves it as it is too.
TEST_F(EtudesProduitProgramme, TheStudiesLayTheirPartnerOutAndGiveTheMainWindowItsLayoutBack)
{
    Executer(
        [](FrmPelwick&) {
            // The headings of the table of every aspect (command 278) run over the chart shown: one
            // heading row ("Natal", "Aspect", "Natal", "Aspect") for each pair of levels it lists.
            const auto EntetesTableauAspects = [] {
                CommandeAcceptee(278);
                FrmDonne* t = FenetresTableau::Fenetre(FenetresTableau::Courante());
                if (!t) return QStringList();
                const GrilleTableau& g = t->Modele().grille();
                QStringList entetes;
                for (size_t r = 0; r < g.lignes.size(); ++r)
                    if (g.texte(r, 1) == QStringLiteral("Aspect")) entetes << g.texte(r, 0) + u'/' + g.texte(r, 2);
                t->close();
                QApplication::processEvents();
                return entetes;
            };
            EcrireModule();
            MontrerThemeNatal();
            const QStringList natal = EntetesTableauAspects();
            ASSERT_EQ(natal, QStringList{QStringLiteral("Natal/Natal")});
            QList<int16_t> dispositions;
            const auto recherche = Orvane::ServicesEtudes.RechercherTransits;
            Orvane::ServicesEtudes.RechercherTransits = [&dispositions, recherche] {
                dispositions << TypeDisposition;
                return recherche ? recherche() : std::vector<Orvane::EvenementTransit>{};
            };
            const struct {
                const char* choix;
                QList<int16_t> dispositions;
            } cas[] = {{"000000000110000000", {5}}, {"000000000100000000", {}}};
            for (const auto& c : cas) {
                SCOPED_TRACE(c.choix);
                essai::ChargerLigne(1, essai::kLigneRome);
                essai::ChargerLigne(3, essai::kLigneRome);
                dispositions.clear();
                FrmOrvane* f = OuvrirProduit(QString::fromLatin1(c.choix));
                ASSERT_NE(f, nullptr);
                f->CmdOk->click();
                QApplication::processEvents();
                EXPECT_EQ(dispositions, c.dispositions);
                f->CmdCan->click();
                QApplication::processEvents();
                if (FrmCarte* carte = GestionCarte::FenetreCourante()) carte->Activer();
                const QStringList entetes = EntetesTableauAspects();
                EXPECT_EQ(entetes, natal) << qPrintable(entetes.join(QStringLiteral(", ")));
            }
            Orvane::ServicesEtudes.RechercherTransits = recherche;
            FrmOrvane::Decharger();
        },
        [] { ThemeDuDemarrage(essai::kLigneLyon); });
}

}  // namespace essai_etudes_produit

namespace essai_etudes_produit {

// The transits and the lunar calendar search the dates with points and aspects of their own, which
// they write where the user's own date searches keep theirs: once the studies are shown, the user's
// choices are back (the natal points, the moving points, the aspects, the search switches).
TEST_F(EtudesProduitProgramme, TheDatedStudiesGiveTheUsersDateSearchChoicesBack)
{
    Executer([](FrmPelwick&) {
        EssaiCartes::CarteAnne();
        JourJulienSlot[1] = 2460310.5 - 2451545.0;   // 2024-01-01 0h UT
        CalendrierSlot[1] = 0;
        // The user's last transits search: the Moon and the Midheaven against Saturn, by trine only.
        QString natals(47, u'0'), mobiles(47, u'0');
        natals[1] = natals[19] = u'2';
        mobiles[6] = u'2';
        OptStr[9] = natals;
        OptStr[12] = mobiles;
        OptStr[34] = QStringLiteral(" 05");
        OptInt2[250] = 0;
        OptInt2[182] = 2;
        OptInt2[72] = 0;
        FrmOrvane* f = OuvrirProduit(QStringLiteral("000000000011000000"));
        ASSERT_NE(f, nullptr);
        f->CmdOk->click();
        QApplication::processEvents();
        ASSERT_TRUE(Document().contains(QStringLiteral("_TRAN INTRO0"))) << qPrintable(Document().join(u'\n'));
        ASSERT_TRUE(Document().contains(QStringLiteral("_CALE INTRO"))) << qPrintable(Document().join(u'\n'));
        EXPECT_EQ(OptStr[9].toStdString(), natals.toStdString());
        EXPECT_EQ(OptStr[12].toStdString(), mobiles.toStdString());
        EXPECT_EQ(OptStr[34].toStdString(), " 05");
        EXPECT_EQ(OptInt2[250], 0);
        EXPECT_EQ(OptInt2[182], 2);
        EXPECT_EQ(OptInt2[72], 0);
        FrmOrvane::Decharger();
    });
}

}  // namespace essai_etudes_produit

namespace essai_etudes_produit {

// The forecasts of the product window: the data line names the forecast's level as the entry does,
// and a solar return's place after its date (the entry asks for the "Date des prévisions (et lieu
// de RS)"), with the forecasts of the year as with the return alone; the transits alone name no
// place. The forecast's chart is in slot 1, at Rome.
TEST_F(EtudesProduitProgramme, TheDataLineNamesTheForecastAndThePlaceOfTheSolarReturn)
{
    Executer([](FrmPelwick&) {
        essai::ChargerLigne(0, essai::kLigneLyon);
        essai::ChargerLigne(1, essai::kLigneRome);
        const struct {
            const char* choix;
            const char* etudes;
            const char* legende;
            bool lieu;
        } cas[] = {
            {"000000000000010000", "the solar return alone", "Date des pr\u00e9visions (et lieu de RS) : ", true},
            {"000000000010010000", "the transits and the solar return",
             "Date des pr\u00e9visions (et lieu de RS) : ", true},
            {"000000000000011000", "the solar return and the progressions",
             "Date des pr\u00e9visions (et lieu de RS) : ", true},
            {"000000000010000000", "the transits alone", "Date des Pr\u00e9visions : ", false},
        };
        for (const auto& c : cas) {
            SCOPED_TRACE(c.etudes);
            FrmOrvane* f = OuvrirProduit(QString::fromLatin1(c.choix));
            ASSERT_NE(f, nullptr);
            const QString ligne = f->LibDonnees1->text();
            const qsizetype barre = ligne.indexOf(QStringLiteral(" / "));
            ASSERT_GT(barre, 0) << qPrintable(ligne);
            EXPECT_TRUE(ligne.left(barre).endsWith(QStringLiteral(", Lyon"))) << qPrintable(ligne);
            EXPECT_TRUE(ligne.mid(barre + 3).startsWith(QString::fromUtf8(c.legende))) << qPrintable(ligne);
            EXPECT_EQ(ligne.mid(barre).endsWith(QStringLiteral(", Rome")), c.lieu) << qPrintable(ligne);
            FrmOrvane::Decharger();
        }
    });
}

}  // namespace essai_etudes_produit

namespace essai_etudes_produit {

namespace {

// What the entry form opened by the product window's entry button shows: its second and third
// levels' captions and whether the second level asks a town; the form is then accepted.
struct LegendesSaisie {
    bool vu = false;
    std::string niveau2, niveau3;
    bool lieu2 = false;
};

LegendesSaisie LireLegendesSaisie(FrmOrvane& f)
{
    LegendesSaisie l;
    SaisieFenetres::AvantAffichage = [&](FenetreSaisie& s) {
        l.vu = true;
        l.niveau2 = s.NatalEtude[1]->text().toStdString();
        l.niveau3 = s.NatalEtude[2]->text().toStdString();
        l.lieu2 = s.TxtVil[1]->isVisibleTo(&s);
        QTimer::singleShot(0, &s, [&s] { s.CmdOk[0]->click(); });
    };
    f.CmdSaisie->click();
    QApplication::processEvents();
    SaisieFenetres::AvantAffichage = nullptr;
    return l;
}

}  // namespace

// The entry button of the product window names the levels as the ticked studies ask them, and with
// a solar return among the forecasts of the year the forecast's level asks the return's place:
// the form's captions and its town box on the second level.
TEST_F(EtudesProduitProgramme, TheEntryNamesTheLevelsOfTheStudiesAndAsksThePlaceOfTheReturn)
{
    Executer([](FrmPelwick&) {
        // The complete entry form.
        Fichiers[63] = QStringLiteral("c");
        essai::ChargerLigne(0, essai::kLigneLyon);
        essai::ChargerLigne(1, essai::kLigneRome);
        const struct {
            const char* choix;
            const char* niveau2;
            const char* niveau3;
            bool lieu2;
        } cas[] = {
            {"000000000010010000", "Date des pr\u00e9visions (et lieu de RS)", "", true},   // transits and return
            {"000000000010000000", "Date des Pr\u00e9visions", "", false},                   // transits alone
            {"000000000110000000", "Date des Pr\u00e9visions", "Th\u00e8me du partenaire", false},   // and the couple
        };
        for (const auto& c : cas) {
            SCOPED_TRACE(c.choix);
            FrmOrvane* f = OuvrirProduit(QString::fromLatin1(c.choix));
            ASSERT_NE(f, nullptr);
            const LegendesSaisie l = LireLegendesSaisie(*f);
            EXPECT_TRUE(l.vu);
            EXPECT_EQ(l.niveau2, c.niveau2);
            if (*c.niveau3) EXPECT_EQ(l.niveau3, c.niveau3);
            EXPECT_EQ(l.lieu2, c.lieu2) << "the town of the second level";
            FrmOrvane::Decharger();
        }
    });
}

// In the Italian program the entry form names those levels in Italian (langlib/texts/IT.txt).
TEST_F(EtudesProduitProgramme, TheEntryNamesTheLevelsInTheProgramsLanguage)
{
    Executer(
        [](FrmPelwick&) {
            Fichiers[63] = QStringLiteral("c");
            essai::ChargerLigne(0, essai::kLigneLyon);
            essai::ChargerLigne(1, essai::kLigneRome);
            FrmOrvane* f = OuvrirProduit(QStringLiteral("000000000110000000"));
            ASSERT_NE(f, nullptr);
            // The charts' countries are named in French: the Italian atlas asks for them again.
            Veilleur veilleur;
            const LegendesSaisie l = LireLegendesSaisie(*f);
            EXPECT_TRUE(l.vu);
            EXPECT_EQ(l.niveau2, "Data delle previsioni");
            EXPECT_EQ(l.niveau3, "Tema del partner");
            FrmOrvane::Decharger();
        },
        [] {
            Programme::LireLigneCommande({QStringLiteral("/IT")}, QCoreApplication::applicationDirPath());
            GestionLangue::ChoisirLangue();
        });
}

}  // namespace essai_etudes_produit
