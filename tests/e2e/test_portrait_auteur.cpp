// The author portrait as a user meets it: the natal chart shown, the portrait's menu item opens the
// portrait's window with its eleven boxes in four groups (the natal sections ticked), the natal
// sections of the chart written from the module TlmTxt; a click on a forecast box clears the
// natal group, and OK writes the forecasts instead.
#include "CarteAnne.h"
#include "ProgrammeEssai.h"
#include "MenusEssai.h"
#include "TextesMenu.h"
#include "charts/LigneCarte.h"
#include "core/CartesSlots.h"
#include "core/Forces.h"
#include "core/Restaurer.h"
#include "techniques/Forces.h"
#include "core/Commandes.h"
#include "options/Options.h"
#include "shell/FichiersReglages.h"
#include "texts/EnteteTexte.h"
#include "texts/ModulesTexte.h"
#include "texts/forms/FrmShowTextes.h"
#include "drawing/MenusOptionsCarte.h"
#include "windows/FrmShowPopUp.h"
#include "charts/forms/FrmSaisie9.h"
#include "core/LigneCommande.h"
#include "shell/MenusPopup.h"
#include "tables/GrilleTableau.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"

#include <QAction>
#include <QFile>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace essai_portrait_auteur {

namespace {

using PortraitAuteur = ProgrammeEssai;
using EssaiCartes::CarteAnne;
using essai::ActionMenu;

// The portrait's window from its menu item (the natal chart shown), the portrait's choice line
// empty (the natal parts ticked); null when the item does not open it.
FrmShowTextes* OuvrirPortrait(FrmPelwick& fenetre)
{
    Fichiers[44] = QString();
    QAction* action = ActionMenu(fenetre, 323);
    if (!action) return nullptr;
    action->trigger();
    QApplication::processEvents();
    FrmShowTextes* f = FrmShowTextes::Fenetre(0, false);
    return f && f->QorChk.size() == 11 ? f : nullptr;
}

}  // namespace

TEST_F(PortraitAuteur, TheMenuItemWritesTheNatalPortraitAndTheBoxesChooseOneGroup)
{
    Executer([](FrmPelwick& fenetre) {
        CarteAnne();
        MontrerThemeNatal();
        // Chart 1 is the moment of the forecasts: 2026 December 17 at noon UT (JD 2461392.0).
        JourJulienSlot[1] = 2461392.0 - 2451545.0;
        Fichiers[44] = QString();
        QAction* action = ActionMenu(fenetre, 323);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled()) << "the portrait command runs";
        action->trigger();
        QApplication::processEvents();
        FrmShowTextes* f = FrmShowTextes::Fenetre(0, false);
        ASSERT_TRUE(f);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->windowTitle().toStdString(), "Anne Martin - Th\u00e8me Natal");
        ASSERT_EQ(f->QorChk.size(), 11u);
        const char* libelles[] = {
            "Dominantes plan\u00e9taires", "Soleil et Ascendant", "Sensibilit\u00e9", "Pens\u00e9e", "Sentiments",
            "Activit\u00e9 et orientation"};
        for (int i = 0; i <= 5; ++i) {
            EXPECT_EQ(f->QorChk[size_t(i)]->text().toStdString(), libelles[i]);
            EXPECT_TRUE(f->QorChk[size_t(i)]->isChecked()) << i;
        }
        for (int i = 6; i <= 10; ++i) EXPECT_FALSE(f->QorChk[size_t(i)]->isChecked()) << i;
        EXPECT_EQ(f->QorChk[6]->text().toStdString(), "Aujourd'hui (le 17.D\u00e9c.2026) ...");
        // Anne is 36 on that day: her 36th solar return, the Sun back near 24 degrees of Taurus
        // in mid-May 2026 (it stands there every year from May 14 to 16).
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^du 1[456]\\.Mai\\.2026 au 1[456]\\.Mai\\.2027$"))
                        .match(f->QorChk[10]->text())
                        .hasMatch())
            << f->QorChk[10]->text().toStdString();
        EXPECT_TRUE(f->QorChk[10]->isEnabled());
        const QString natal = f->TxtLib->toPlainText();
        // The portrait's heading names the person, the birth and the place (module TlmTxt, key NATAL).
        EXPECT_TRUE(
            natal.contains(QStringLiteral("Portrait de Anne Martin\nn\u00e9(e) le 15 Mai 1990 \u00e0 14h 30, Lyon")))
            << natal.toStdString();
        EXPECT_GT(natal.size(), 2000) << natal.toStdString();
        if (qEnvironmentVariableIsSet("VELMOR_IMAGE_PORTRAIT")) {
            f->grab().save(qEnvironmentVariable("VELMOR_IMAGE_PORTRAIT"));
        }

        // The forecasts' note and orb widening (+50 %), checked as integer option 253 stands.
        auto* note = f->findChild<QLabel*>(QStringLiteral("LibNoTxt"));
        ASSERT_TRUE(note);
        EXPECT_EQ(note->text().toStdString(), "(le nombre de textes est variable et peut \u00eatre nul).");
        auto* orbe = f->findChild<QCheckBox*>(QStringLiteral("TlmOrb"));
        ASSERT_TRUE(orbe);
        EXPECT_EQ(orbe->text().toStdString(), "Elargir les recherches, Orbe +50%");
        EXPECT_EQ(orbe->isChecked(), OptInt2[253] != 0);
        const int16_t elargir = OptInt2[253];
        orbe->setChecked(false);
        orbe->click();
        EXPECT_EQ(OptInt2[253], 1);
        orbe->click();
        EXPECT_EQ(OptInt2[253], 0);
        OptInt2[253] = elargir;

        // A forecast box: the natal group is cleared, the panel names the forecasts; OK.
        f->QorChk[7]->click();
        for (int i = 0; i <= 5; ++i) EXPECT_FALSE(f->QorChk[size_t(i)]->isChecked()) << i;
        EXPECT_TRUE(f->QorChk[7]->isChecked());
        EXPECT_EQ(f->LibQor->text().toStdString(), "Pr\u00e9visions");
        EXPECT_FALSE(f->CliqSurOk->isHidden());
        f->CmdOk->click();
        QApplication::processEvents();
        EXPECT_EQ(Fichiers[44].left(11).toStdString(), "00000001000");
        EXPECT_EQ(f->windowTitle().toStdString(), "Anne Martin - Pr\u00e9visions");
        const QString previsions = f->TxtLib->toPlainText();
        EXPECT_NE(previsions, natal);
        EXPECT_FALSE(previsions.contains(QStringLiteral("Portrait de"))) << previsions.toStdString();
        f->close();
    });
}


// Under start code 366 the right button on OK lists the keys of the portrait in a table window
// instead of writing it, the text shown staying as it was; the table's pop-up item then writes the
// portrait from the keys. Under any other start code the right button does nothing. The portrait's
// dominants open with the key "INT DOMIN1" and its sections are parted by "SEP<CR>"
// (datagen/modules/sources/TlmTxt.FR.txt).
TEST_F(PortraitAuteur, UnderStartCode366TheRightButtonOnOkListsThePortraitsKeysInATable)
{
    Executer([](FrmPelwick& fenetre) {
        CarteAnne();
        MontrerThemeNatal();
        FrmShowTextes* f = OuvrirPortrait(fenetre);
        ASSERT_TRUE(f);
        const QString texte = f->TxtLib->toPlainText();
        ASSERT_TRUE(texte.contains(QStringLiteral("Portrait de Anne Martin"))) << texte.toStdString();
        const Restaurer<int32_t> code(CodeDemarrage);
        struct Cas {
            int32_t code;
            bool tableau;
        };
        for (const Cas& c : {Cas{0, false}, Cas{366, true}}) {
            SCOPED_TRACE(c.code);
            CodeDemarrage = c.code;
            const FrmDonne* avant = FenetresTableau::Fenetre(FenetresTableau::Courante());
            QTest::mousePress(f->CmdOk, Qt::RightButton);
            QTest::mouseRelease(f->CmdOk, Qt::RightButton);
            QApplication::processEvents();
            EXPECT_EQ(f->TxtLib->toPlainText(), texte) << "the text shown stays";
            FrmDonne* t = FenetresTableau::Fenetre(FenetresTableau::Courante());
            if (!c.tableau) {
                EXPECT_EQ(t, avant) << "no table";
                continue;
            }
            ASSERT_TRUE(t);
            ASSERT_NE(t, avant);
            const GrilleTableau& g = t->Modele().grille();
            ASSERT_GE(g.lignes.size(), 2u);
            EXPECT_EQ(g.texte(0, 0).toStdString(), "Titre");
            EXPECT_EQ(g.texte(0, 1).toStdString(), "Balise");
            QStringList clefs;
            for (size_t r = 1; r < g.lignes.size(); ++r) clefs << g.texte(r, 1);
            EXPECT_TRUE(clefs.contains(QStringLiteral("INT DOMIN1"))) << clefs.join(u'|').toStdString();
            EXPECT_TRUE(clefs.contains(QStringLiteral("SEP<CR>"))) << clefs.join(u'|').toStdString();
            // Written from the table: the portrait again, in its window.
            f->TxtLib->clear();
            ASSERT_TRUE(ServicesMenusPopup.ActionGrille);
            ServicesMenusPopup.ActionGrille(5);
            QApplication::processEvents();
            EXPECT_TRUE(f->TxtLib->toPlainText().contains(QStringLiteral("Portrait de Anne Martin")))
                << f->TxtLib->toPlainText().toStdString();
        }
        f->close();
    });
}

// The header of the portrait's solar-return text names the return's year as the portrait's
// window shows it, and a year of slot 2 when no portrait window is open.
TEST_F(PortraitAuteur, TheSolarReturnHeaderNamesTheYearOfTheWindowsBox)
{
    Executer([](FrmPelwick& fenetre) {
        CarteAnne();
        MontrerThemeNatal();
        JourJulienSlot[1] = 2461392.0 - 2451545.0;
        Fichiers[44] = QString();
        FrmShowTextes* f = essai::OuvrirTextesMenu(fenetre, 323, 0);
        ASSERT_TRUE(f);
        ASSERT_EQ(f->QorChk.size(), 11u);
        const QString annee = f->QorChk[10]->text();
        ASSERT_TRUE(annee.startsWith(QStringLiteral("du "))) << annee.toStdString();
        const int16_t famille = FamilleTextes;
        FamilleTextes = 0;
        const QString entete = GestionShowTextes::ConstruireBalisesEntete(3);
        EXPECT_TRUE(entete.contains(QStringLiteral("|JJ|") + annee)) << entete.toStdString();
        f->close();
        QApplication::processEvents();
        FrmShowTextes::Decharger(0);
        // No window: the year of slot 2 (a date of May 2026 to one of May 2027).
        JourJulienSlot[2] = 2461175.5 - 2451545.0;   // 2026 May 15 at 0h UT
        const QString seule = GestionShowTextes::ConstruireBalisesEntete(3);
        EXPECT_TRUE(seule.contains(QStringLiteral("|JJ|du 15.Mai.2026 au 15.Mai.2027"))) << seule.toStdString();
        FamilleTextes = famille;
    });
}

// The chart options menu's description of the item under the mouse shows in the modeless pop-up
// text window, titled with the program's name.
TEST_F(PortraitAuteur, TheDescriptionOfTheItemUnderTheMouseShowsInThePopUpWindow)
{
    Executer([](FrmPelwick&) {
        CarteAnne();
        MontrerThemeNatal();
        Visual::ChangerStyleAffichage(3);
        QApplication::processEvents();
        FrmShowPopUp* p = FrmShowPopUp::Courante();
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->isVisible());
        EXPECT_FALSE(p->isModal());
        EXPECT_EQ(p->windowTitle().toStdString(), "Velmor");
        p->close();
    });
}

}  // namespace essai_portrait_auteur

namespace essai_portrait_auteur {

// The portrait names first the dominant planet that the strengths table ranks first: both read the
// strengths of the method chosen in the options. Claire's chart (Lyon, 12 June 1978 08:45) ranks
// Venus first by the factory method and Mercury first by the Telmane method, so that a portrait
// ranking by another method than the table's names another planet.
TEST_F(PortraitAuteur, ThePortraitsDominantIsTheStrengthsTablesFirst)
{
    Executer([](FrmPelwick& fenetre) {
        // The dominant paragraphs of the shipped module: the first words of each planet's.
        QFile source(QStringLiteral(VELMOR_SOURCE_DIR "/datagen/modules/sources/TlmTxt.FR.txt"));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lignes = QString::fromUtf8(source.readAll()).split(u'\n');
        std::array<QString, 10> debuts;
        for (qsizetype i = 0; i + 1 < lignes.size(); ++i)
            for (int p = 0; p < 10; ++p)
                if (lignes[i].trimmed() == QStringLiteral("= {P%1} DOM").arg(p))
                    debuts[size_t(p)] = lignes[i + 1].left(40);
        for (const QString& d : debuts) ASSERT_FALSE(d.isEmpty());

        essai::ChargerLigne(0, essai::kLigneLyon);
        MontrerThemeNatal();
        const Restaurer<int16_t> methode(OptInt[38]);
        for (const int16_t m : {OptInt[38], int16_t(4)}) {
            SCOPED_TRACE(m);
            OptInt[38] = m;
            // The strengths as the table shows them: its first planet.
            SlotCourant = 0;
            FORCES::CalculerForces();
            int16_t premier = -1;
            for (int16_t p = 0; p < 10; ++p) {
                const float x = ForcesPlanetes[0][size_t(p)];
                if (x == kSansForce) continue;
                if (premier < 0 || x > ForcesPlanetes[0][size_t(premier)]) premier = p;
            }
            ASSERT_GE(premier, 0);
            Fichiers[44] = QString();
            FrmShowTextes* f = essai::OuvrirTextesMenu(fenetre, 323, 0);
            ASSERT_TRUE(f);
            const QString texte = f->TxtLib->toPlainText();
            // The first dominant paragraph of the portrait is the table's first planet's.
            qsizetype avant = -1;
            int16_t nomme = -1;
            for (int16_t p = 0; p < 10; ++p) {
                const qsizetype i = texte.indexOf(debuts[size_t(p)]);
                if (i >= 0 && (avant < 0 || i < avant)) {
                    avant = i;
                    nomme = p;
                }
            }
            EXPECT_EQ(nomme, premier) << qPrintable(texte.left(1500));
            f->close();
            QApplication::processEvents();
        }
    });
}

}  // namespace essai_portrait_auteur

namespace essai_portrait_auteur {

// The entry button of the portrait's window asks the charts of the group ticked in its panel: the
// natal parts the natal chart alone; the forecasts, the couple and the solar return a second chart
// under their own heading (the entry form's second column, captions of the French texts 4671,
// 1347 and 1353). Each box is ticked by a click, the form read and cancelled; the data line over
// the text, read again when the entry ends, names the same charts whatever entry ran last.
TEST_F(PortraitAuteur, TheEntryButtonAsksTheChartsOfTheTickedGroup)
{
    Executer([](FrmPelwick& fenetre) {
        CarteAnne();
        MontrerThemeNatal();
        FrmShowTextes* f = OuvrirPortrait(fenetre);
        ASSERT_TRUE(f);
        struct Cas {
            int boite;
            const char* second;   // the heading of the second column, null when none is shown
            const char* ligne;    // what the data line names after the natal chart ("": nothing)
        };
        // The natal parts are ticked at first; each box of another group clears them.
        const Cas cas[] = {{6, "Date de pr\u00e9vision", " / Date de pr\u00e9vision : "},
                           {8, "Date de pr\u00e9vision", " / Date de pr\u00e9vision : "},
                           {9, "2me Th\u00e8me", " / "},
                           {10, "R\u00e9volution Solaire", " / R\u00e9volution Solaire : "},
                           {2, nullptr, ""}};
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.boite);
            f->QorChk[size_t(c.boite)]->click();
            ASSERT_TRUE(f->QorChk[size_t(c.boite)]->isChecked());
            bool vu = false, secondVisible = false;
            QString titre;
            // Read in the full form.
            essai::DansLaFormeComplete([&vu, &secondVisible, &titre](FenetreSaisie& s) {
                vu = true;
                secondVisible = s.Colonne(1)->isVisible();
                titre = s.NatalEtude[1]->text();
                QTest::keyClick(&s, Qt::Key_Escape);
            });
            f->CmdSaisie->click();
            QApplication::processEvents();
            SaisieFenetres::AvantAffichage = nullptr;
            ASSERT_TRUE(vu);
            EXPECT_EQ(secondVisible, c.second != nullptr);
            if (c.second) { EXPECT_EQ(titre.toStdString(), c.second); }
            const QString ligne = f->LibDonnees1->text();
            EXPECT_TRUE(ligne.contains(QStringLiteral("15.Mai.1990"))) << ligne.toStdString();
            if (*c.ligne) EXPECT_TRUE(ligne.contains(QString::fromUtf8(c.ligne))) << ligne.toStdString();
            else EXPECT_FALSE(ligne.contains(QStringLiteral(" / "))) << ligne.toStdString();
        }
        f->close();
    });
}

}  // namespace essai_portrait_auteur

namespace essai_portrait_auteur {

// A forecast date typed through the entry button of the portrait's window is the forecasts'
// moment, at the first entry (the simplified form switched to the full one) as at the later ones
// (the full form at once): chart 1 takes the typed moment and the data line names it. The other
// groups with a second chart go the same road: the couple's second birth, the solar return's
// year. The switch of form once gave the chart window's charts back into the slots while the
// entry ran (the text window's focus came back between the two forms), so that chart 1 kept the
// present moment.
// The moment is typed at the natal place, Lyon, whose offset the form finds itself: summer time
// (UT+2) on 2026 October 1, winter time (UT+1) on 2027 March 15 (European rule: summer time from
// the last Sunday of March to the last Sunday of October; IANA zone Europe/Paris). Day numbers
// from the Julian-day tables of the Astronomical Almanac (2026 January 0.0 = JD 2461040.5,
// 2027 January 0.0 = JD 2461405.5); weekdays from (JD + 1.5) mod 7, 0 Sunday.
TEST_F(PortraitAuteur, AForecastDateTypedThroughTheEntryButtonIsStoredAtEveryEntry)
{
    Executer([](FrmPelwick& fenetre) {
        CarteAnne();
        MontrerThemeNatal();
        FrmShowTextes* f = OuvrirPortrait(fenetre);
        ASSERT_TRUE(f);
        struct Cas {
            int boite;             // a box whose group asks a forecast date
            const char* forme;     // the entry form the user chose: "s" simplified, "c" full
            QStringList date;      // day, month, year, hour, minute typed in level 1 (offset 0)
            double jour;           // the Julian day of that moment in universal time
            const char* ligne;     // what the data line names (the local hour)
        };
        const Cas cas[] = {
            // 12:00 at Lyon is 10:00 UT: 273 days 10 hours after 2026 January 0.0, a Thursday.
            {6,
             "s",
             {"1", "10", "2026", "12", "0"},
             2461314.5 + 10.0 / 24,
             " / Date de pr\u00e9vision : Jeudi 01.Oct.2026 12h"},
            // 18:00 at Lyon is 17:00 UT: 74 days 17 hours after 2027 January 0.0, a Monday.
            {7,
             "s",
             {"15", "3", "2027", "18", "0"},
             2461479.5 + 17.0 / 24,
             " / Date de pr\u00e9vision : Lundi 15.Mar.2027 18h"},
            {8,
             "s",
             {"1", "10", "2026", "12", "0"},
             2461314.5 + 10.0 / 24,
             " / Date de pr\u00e9vision : Jeudi 01.Oct.2026 12h"},
            {6,
             "c",
             {"15", "3", "2027", "18", "0"},
             2461479.5 + 17.0 / 24,
             " / Date de pr\u00e9vision : Lundi 15.Mar.2027 18h"},
            // The couple: the second person's birth, typed at the usual place (Paris, the same
            // offset as Lyon).
            {9,
             "s",
             {"1", "10", "2026", "12", "0"},
             2461314.5 + 10.0 / 24,
             " / 2me Th\u00e8me : Jeudi 01.Oct.2026 12h 00, 2E21 - 48N52  Paris"},
            // The solar return: the typed date names the year of the return, which chart 1 then
            // holds; Anne's Sun is back at its natal place each year between May 14 and 16, in
            // 2027 at 37 (2027 May 15 at 0h UT is JD 2461540.5, give or take a day).
            {10, "s", {"15", "3", "2027", "18", "0"}, 2461540.5, " / R\u00e9volution Solaire : Age = 037a00m"},
        };
        for (const Cas& c : cas) {
            SCOPED_TRACE(testing::Message() << c.boite << ' ' << c.forme << ' ' << c.ligne);
            // Each case types another moment than the one chart 1 holds.
            ASSERT_NE(JourJulienSlot[1], c.jour - 2451545.0);
            Fichiers[63] = QString::fromLatin1(c.forme);
            if (!f->QorChk[size_t(c.boite)]->isChecked()) f->QorChk[size_t(c.boite)]->click();
            ASSERT_TRUE(f->QorChk[size_t(c.boite)]->isChecked());
            // The full form (reached from the simplified one by its switch button): the date typed
            // in level 1, then OK.
            const std::shared_ptr<int> formes = essai::TaperNiveau1EtValider(c.date);
            f->CmdSaisie->click();
            QApplication::processEvents();
            SaisieFenetres::AvantAffichage = nullptr;
            EXPECT_EQ(*formes, *c.forme == 's' ? 2 : 1);
            EXPECT_NEAR(JourJulienSlot[1], c.jour - 2451545.0, c.boite == 10 ? 1.0 : 1e-6);
            const QString ligne = f->LibDonnees1->text();
            EXPECT_TRUE(ligne.contains(QString::fromUtf8(c.ligne))) << ligne.toStdString();
        }
        f->close();
    });
}

}  // namespace essai_portrait_auteur
