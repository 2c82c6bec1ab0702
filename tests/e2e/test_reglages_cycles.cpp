// The small settings windows of the cycle displays and of the multiple date searches in the real
// program (start-up, installers, options loop and command layer as main() runs them, offscreen):
// the planetary index window of command 492, the multiple-search choice of command 296 and the
// cycle of two planets of command 181. Expected texts: the French string table as shipped.
#include "CyclesEssai.h"
#include "ProgrammeEssai.h"
#include "ReponsesModales.h"
#include "SaisiesDialogues.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "ephemeris/EphemerideGraphique.h"
#include "options/BoucleOptions.h"
#include "options/CycleOptions.h"
#include "options/Options.h"
#include "options/OptionsFichier.h"
#include "options/OptionsVoisins.h"
#include "palette/EtatPalette.h"
#include "predictive/forms/FrmIndice.h"
#include "predictive/forms/FrmMiPoint.h"
#include "predictive/forms/FrmOpt5.h"
#include "predictive/forms/FrmOpt5Cyc.h"
#include "predictive/forms/FrmOptCyc2.h"
#include "predictive/forms/FrmRechPas.h"
#include "predictive/forms/FrmRectif.h"
#include "predictive/forms/MultiDat.h"
#include "shell/BarreMenus.h"
#include "shell/Dispatch.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenuBar>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>
#include <map>
#include <optional>

namespace essai_reglages_cycles {

namespace {

QStringList Legendes(const std::vector<QCheckBox*>& boites)
{
    QStringList l;
    for (const QCheckBox* b : boites) l << b->text();
    return l;
}

class ReglagesCycles : public ProgrammeEssai {};

// Command 492 opens the planetary index window through the options loop; what OK stores.
TEST_F(ReglagesCycles, ThePlanetaryIndexWindowStoresItsChoicesOnOk)
{
    QString titre;
    QStringList planetes;
    bool nordSudVu = true, nordSudApres = false;
    Executer([&](FrmPelwick&) {
        OptInt[113] = 0;
        OptInt[172] = 3;      // no display method chosen
        OptInt[175] = 10;
        OptInt[217] = 0;
        OptStr[21][1] = u'1'; // the Moon, ticked by a "1"
        OptStr[21][2] = u'0'; // Mercury, not ticked
        Reponses r({{QStringLiteral("FrmIndice"), [&](QWidget* w) {
                         auto* f = static_cast<FrmIndice*>(w);
                         titre = f->windowTitle();
                         planetes = Legendes(f->ChkPlaTrans);
                         nordSudVu = f->ChkNordSud->isVisible();
                         f->ChxDecAspecta[1]->click();
                         nordSudApres = f->ChkNordSud->isVisible();
                         f->ChkNordSud->click();
                         f->ChxDecAspecta[0]->click();   // hidden again, its value still stored
                         Taper(f->TxtDur, QStringLiteral("-3"));
                         f->ChkPlaTrans[2]->click();     // Mercury
                         f->CmdOk->click();
                     }}});
        Lancer(492, QStringLiteral("Cycles planétaires, Indice planétaire"));
        EXPECT_TRUE(r.fini());
        EXPECT_TRUE(r.autres.isEmpty()) << qPrintable(r.autres.join(u'|'));
        EXPECT_EQ(OptInt[175], 1);
        EXPECT_EQ(OptInt[172], -4);
        EXPECT_EQ(OptInt[113], 0);
        EXPECT_EQ(OptInt[217], 1);
        EXPECT_EQ(OptStr[21].mid(0, 3), QStringLiteral("222"));
        EXPECT_EQ(OptInt[171], 0);
    });
    EXPECT_EQ(titre, QStringLiteral("Cycles planétaires, Indice planétaire"));
    ASSERT_GE(planetes.size(), 10);
    EXPECT_EQ(planetes.mid(0, 3), (QStringList{QStringLiteral("Soleil"), QStringLiteral("Lune"),
                                               QStringLiteral("Mercure")}));
    // Points that depend on the birth time are not offered.
    EXPECT_FALSE(planetes.contains(QStringLiteral("Ascendant")));
    EXPECT_FALSE(planetes.contains(QStringLiteral("Milieu du Ciel")));
    EXPECT_FALSE(nordSudVu);
    EXPECT_TRUE(nordSudApres);
}

// The coordinate chosen in the planetary index window is the one the index then sums: under start
// code 86 the index of a day is the sum of the ticked points' longitudes, or of their distances
// from the equator, over five. Longitudes are read on the value axis of 360° from the top,
// declinations folded on it from 0 at the bottom to 35° at the top. Apparent longitudes and
// declinations of the Sun, the Moon and Mars at 0h UT from
// tests/ephemeris/data/references_ephemerides.tsv (astronomy-engine 2.1.19).
TEST_F(ReglagesCycles, ThePlanetaryIndexWindowsCoordinateIsTheOneTheIndexSums)
{
    // Per day of January 2024: the longitudes and the declinations of the Sun, the Moon and Mars.
    std::map<int, std::pair<std::vector<double>, std::vector<double>>> positions;
    {
        QFile f(QStringLiteral(VELMOR_SOURCE_DIR "/tests/ephemeris/data/references_ephemerides.tsv"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
        while (!f.atEnd()) {
            const QStringList c = QString::fromLatin1(f.readLine()).trimmed().split(u'\t');
            ASSERT_GE(c.size(), 23);
            positions[c[0].right(2).toInt()] = {{c[2].toDouble(), c[3].toDouble(), c[6].toDouble()},
                                                {c[13].toDouble(), c[14].toDouble(), c[17].toDouble()}};
        }
    }
    ASSERT_EQ(positions.size(), 31u);
    for (const bool declinaison : {false, true}) {
        SCOPED_TRACE(declinaison ? "declinations" : "longitudes");
        QString choix;
        std::optional<GraphicEphemeris::Graphique> g;
        Executer([&](FrmPelwick& fenetre) {
            essai::ChargerNatal();
            const int32_t code = CodeDemarrage;
            CodeDemarrage = 86;
            A2::ConstruireMenus();
            essai::OptionsCommunes();
            OptInt[113] = declinaison ? 0 : 1;   // the window opens on the other choice
            OptInt[175] = 1;
            OptInt[217] = 0;
            JourJulienSlot[1] = 8765.5;   // 1 January 2024 0h UT
            essai::PointsMobiles({0, 1});
            Reponses r({{QStringLiteral("FrmIndice"), [&](QWidget* w) {
                             auto* f = static_cast<FrmIndice*>(w);
                             QRadioButton* b = f->ChxDecAspecta[declinaison ? 1 : 0];
                             b->click();
                             choix = b->text();
                             for (QCheckBox* c : f->ChkPlaTrans)
                                 if (c->text() == QStringLiteral("Mars")) c->click();
                             f->CmdOk->click();
                         }}});
            QAction* action = nullptr;
            for (QAction* a : fenetre.findChildren<QAction*>())
                if (!a->menu() && a->data().toInt() == 492) action = a;
            if (action) {
                EXPECT_TRUE(action->isEnabled());
                action->trigger();
                for (int i = 0; i < 250 && CommandeCarte != 492; ++i) QTest::qWait(20);
            }
            CodeDemarrage = code;
            A2::ConstruireMenus();
            ASSERT_NE(action, nullptr);
            EXPECT_TRUE(r.fini());
            EXPECT_TRUE(r.autres.isEmpty()) << qPrintable(r.autres.join(u'|'));
            ASSERT_EQ(CommandeCarte, 492);
            g = GraphicEphemeris::DernierGraphique();
        });
        EXPECT_EQ(choix, declinaison ? QStringLiteral("en Déclinaison") : QStringLiteral("En Longitude"));
        ASSERT_TRUE(g.has_value());
        ASSERT_EQ(g->courbes.size(), 1u);
        for (const int jour : {5, 15, 25}) {
            const auto& [longitudes, declinaisons] = positions.at(jour);
            double somme = 0;
            for (const double v : declinaison ? declinaisons : longitudes) somme += std::fabs(v);
            const double place = essai::PlaceSurAxe(*g, g->courbes[0], 8765.5 + jour - 1);
            if (declinaison)
                EXPECT_NEAR((1 - place) * 35, somme / 5, 0.01) << jour << " January";
            else
                EXPECT_NEAR(std::fabs(std::remainder(place * 360 - somme / 5, 360.0)), 0, 0.01) << jour << " January";
        }
    }
}

// Cancel after changes, and a wrong date refused where it is typed and on OK.
TEST_F(ReglagesCycles, ThePlanetaryIndexWindowRefusesAWrongDateAndCancelKeepsTheOptions)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    QStringList messages;
    QString focus;
    Executer([&](FrmPelwick&) {
        OptInt[167] = OptInt[6];
        const double jour = JourJulienSlot[1];
        const QByteArray avant = OptionsEnMemoire(temp.path() + QStringLiteral("/avant.dat"));
        Reponses r({{QStringLiteral("FrmIndice"), [&](QWidget* w) {
                         auto* f = static_cast<FrmIndice*>(w);
                         f->TxtDat->setFocus();
                         f->TxtDat->setText(QStringLiteral("31.13.2024"));
                         f->TxtDur->setFocus();   // leaving the date box: the message comes now
                         QApplication::processEvents();
                     }},
                    {QStringLiteral("QMessageBox"), [&](QWidget* w) {
                         messages << static_cast<QMessageBox*>(w)->text();
                         static_cast<QMessageBox*>(w)->accept();
                     }},
                    {QStringLiteral("FrmIndice"), [&](QWidget* w) {
                         auto* f = static_cast<FrmIndice*>(w);
                         focus = f->focusWidget() ? f->focusWidget()->objectName() : QString();
                         Taper(f->TxtDur, QStringLiteral("25"));
                         f->ChxPres[2]->click();
                         f->CmdOk->click();
                     }},
                    {QStringLiteral("QMessageBox"), [&](QWidget* w) {
                         messages << static_cast<QMessageBox*>(w)->text();
                         static_cast<QMessageBox*>(w)->accept();
                     }},
                    {QStringLiteral("FrmIndice"), [&](QWidget* w) {
                         auto* f = static_cast<FrmIndice*>(w);
                         for (QCheckBox* c : f->ChkPlaTrans) c->click();
                         f->CasDbl->click();
                         f->CmdCan->click();
                     }}});
        Lancer(492, QStringLiteral("Cycles planétaires, Indice planétaire"));
        EXPECT_TRUE(r.fini());
        EXPECT_TRUE(r.autres.isEmpty()) << qPrintable(r.autres.join(u'|'));
        EXPECT_EQ(JourJulienSlot[1], jour);
        EXPECT_EQ(OptionsEnMemoire(temp.path() + QStringLiteral("/apres.dat")), avant);
    });
    EXPECT_EQ(messages, (QStringList{QStringLiteral("Date incorrecte."), QStringLiteral("Date incorrecte.")}));
    EXPECT_EQ(focus, QStringLiteral("TxtDat"));
}

// Command 296: the choice of techniques goes to the choice string and the date-search window
// follows with the multiple search's tabs; no technique ticked ends the command there.
TEST_F(ReglagesCycles, TheMultipleSearchChoiceLeadsToTheDateSearchWindow)
{
    QString titre, onglets;
    QStringList lignes;
    Executer([&](FrmPelwick&) {
        OptStr[8] = QStringLiteral("1  1          ");
        {
            Reponses r({{QStringLiteral("MultiDat"), [&](QWidget* w) {
                             auto* f = static_cast<MultiDat*>(w);
                             titre = f->windowTitle();
                             for (QCheckBox* c : f->ChkMulti)
                                 if (c->isVisible())
                                     lignes << c->text() + (c->isChecked() ? QStringLiteral(" [x]") : QString());
                             f->ChkMulti[0]->click();   // transits over transits off
                             f->ChkMulti[4]->click();   // secondary directions on
                             f->CmdOk->click();
                         }},
                        {QStringLiteral("frmOpt5"), [&](QWidget* w) {
                             auto* f = static_cast<frmOpt5*>(w);
                             onglets = f->modele.lettres;
                             f->CmdOP[1]->click();
                         }}});
            Lancer(296, QStringLiteral("Recherche de dates multiples"));
            EXPECT_TRUE(r.fini());
            EXPECT_TRUE(r.autres.isEmpty()) << qPrintable(r.autres.join(u'|'));
            EXPECT_EQ(OptStr[8], QStringLiteral("   11         "));
        }

        // Nothing ticked: no date-search window.
        Reponses vide({{QStringLiteral("MultiDat"), [&](QWidget* w) {
                            auto* f = static_cast<MultiDat*>(w);
                            for (QCheckBox* c : f->ChkMulti)
                                if (c->isChecked()) c->click();
                            f->CmdOk->click();
                        }}});
        Lancer(296, QStringLiteral("Recherche de dates multiples"));
        EXPECT_TRUE(vide.fini());
        EXPECT_TRUE(vide.autres.isEmpty()) << qPrintable(vide.autres.join(u'|'));
        EXPECT_TRUE(DialogueAnnule);
    });
    EXPECT_EQ(titre, QStringLiteral("Fonction de Recherche de Dates Multiples"));
    ASSERT_GE(lignes.size(), 4);
    EXPECT_EQ(lignes.front(), QStringLiteral("des Cycles Vrais ou Transits (Transit/Transit) [x]"));
    EXPECT_TRUE(lignes.contains(QStringLiteral("des Transits (Transits/Natal) [x]")));
    EXPECT_FALSE(lignes.contains(QStringLiteral("des Transits (Transit/Natal) 1")));
    EXPECT_FALSE(onglets.isEmpty());
}

// Command 181: a third planet replaces the older one, the aspects go to their string, and the
// options file holds the choice after OK; a wrong date keeps the window open.
TEST_F(ReglagesCycles, TheTwoPlanetCycleWindowKeepsTwoPlanetsAndSavesOnOk)
{
    QStringList cochees, apresClics, aspects;
    QString message, focus;
    Executer([&](FrmPelwick&) {
        OptInt[84] = 5;
        OptInt[85] = 5;      // opens with Saturn and Jupiter
        OptInt[86] = 0;
        OptInt[88] = 0;
        OptStr[39] = QStringLiteral("01 ");
        Reponses r({{QStringLiteral("frmOptCyc2"), [&](QWidget* w) {
                         auto* f = static_cast<frmOptCyc2*>(w);
                         for (QCheckBox* c : f->ChkPla)
                             if (c->isChecked()) cochees << c->text();
                         cochees << f->TxtOrb->text();
                         f->ChkPla[2]->click();   // Mercury replaces Saturn, ticked first
                         f->ChkPla[5]->click();   // Jupiter stays ticked
                         for (QCheckBox* c : f->ChkPla)
                             if (c->isChecked()) apresClics << c->text();
                         for (QCheckBox* c : f->ChkAsp2) aspects << c->text();
                         f->ChkAsp2[1]->click();
                         Taper(f->TxtOrb, QStringLiteral("24"));
                         f->ChkPos->click();
                         f->TxtDat->setText(QStringLiteral("32.01.2024"));
                         f->CmdOk->click();
                     }},
                    {QStringLiteral("QMessageBox"), [&](QWidget* w) {
                         message = static_cast<QMessageBox*>(w)->text();
                         static_cast<QMessageBox*>(w)->accept();
                     }},
                    {QStringLiteral("frmOptCyc2"), [&](QWidget* w) {
                         auto* f = static_cast<frmOptCyc2*>(w);
                         focus = f->focusWidget() ? f->focusWidget()->objectName() : QString();
                         EXPECT_EQ(OptInt[86], 0);   // nothing stored by the refused OK
                         f->TxtDat->setText(QStringLiteral("01.01.2024"));
                         f->CmdOk->click();
                     }}});
        Lancer(181, QStringLiteral("Aspectarian Cycles de 2 planètes"));
        EXPECT_TRUE(r.fini());
        EXPECT_EQ(OptInt[84], 2);
        EXPECT_EQ(OptInt[85], 5);
        EXPECT_EQ(OptInt[86], 24);
        EXPECT_EQ(OptInt[88], 1);
        EXPECT_EQ(OptStr[39], QStringLiteral("01 07 "));
        // The options file holds what OK stored.
        OptInt[86] = 0;
        OPNEW::LireEcrireOptions(false, false);
        EXPECT_EQ(OptInt[86], 24);
    });
    EXPECT_EQ(cochees, (QStringList{QStringLiteral("Jupiter"), QStringLiteral("Saturne"), QStringLiteral("1")}));
    EXPECT_EQ(apresClics, (QStringList{QStringLiteral("Mercure"), QStringLiteral("Jupiter")}));
    EXPECT_EQ(message, QStringLiteral("Date incorrecte."));
    EXPECT_EQ(focus, QStringLiteral("TxtDat"));
    ASSERT_GE(aspects.size(), 2);
    EXPECT_EQ(aspects.mid(0, 2), (QStringList{QStringLiteral("0°"), QStringLiteral("180°")}));
}

// Under start code 356 the cycle of two planets also meets the pair at its natal separation (event
// 80, first in the aspect grid): its box, in the note's colour, names the separation of the two
// planets in the natal chart and follows the planets clicked, which are stored at once. Natal
// longitudes set for the test: Mercury 10°, Mars 130°, Saturn 75°, so Mars from Saturn is 55.0°.
TEST_F(ReglagesCycles, TheNatalSeparationsBoxFollowsThePlanetsClicked)
{
    QString avant, apres, marque, autre;
    int16_t stockee = -1;
    Executer([&](FrmPelwick&) {
        const Restaurer<int32_t> code(CodeDemarrage);
        const Restaurer<std::decay_t<decltype(LongitudePoint[0])>> natal(LongitudePoint[0]);
        CodeDemarrage = 356;
        OptInt[84] = 2;
        OptInt[85] = 7;
        Reponses r({{QStringLiteral("frmOptCyc2"), [&](QWidget* w) {
                         auto* f = static_cast<frmOptCyc2*>(w);
                         ASSERT_FALSE(f->ChkAsp2.empty());
                         avant = f->ChkAsp2[0]->text();
                         marque = f->ChkAsp2[0]->styleSheet();
                         if (f->ChkAsp2.size() > 1) autre = f->ChkAsp2[1]->styleSheet();
                         const double degre = 3.14159265358979323846 / 180;
                         LongitudePoint[0][2] = 10 * degre;
                         LongitudePoint[0][4] = 130 * degre;
                         LongitudePoint[0][7] = 75 * degre;
                         f->ChkPla[4]->click();   // Mars replaces Mercury
                         stockee = OptInt[84];
                         apres = f->ChkAsp2[0]->text();
                         f->CmdCan->click();
                     }}});
        Lancer(181, QStringLiteral("Aspectarian Cycles de 2 planètes"));
        EXPECT_TRUE(r.fini());
    });
    EXPECT_EQ(stockee, 4);
    EXPECT_NE(avant, apres);
    EXPECT_TRUE(apres == QStringLiteral("55.0") || apres == QStringLiteral("55,0")) << qPrintable(apres);
    EXPECT_TRUE(marque.contains(QStringLiteral("background"))) << qPrintable(marque);
    EXPECT_FALSE(autre.contains(QStringLiteral("background"))) << qPrintable(autre);
}

// Command 81 through the options loop: the time-dependent points are the second list, shown with
// the second unit, and what OK stores; Cancel after changes leaves the options byte for byte.
TEST_F(ReglagesCycles, TheGraphicCyclesPageStoresTheTransitingPointsOfTheChosenUnit)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    QString titre;
    QStringList liste1, liste2;
    bool liste2Vue = true, liste2Apres = false;
    int16_t premier = -1;
    Executer([&](FrmPelwick&) {
        OptInt[174] = 0;
        OptInt[175] = 6;
        OptStr[21] = QString(47, u'0');
        Reponses r({{QStringLiteral("frmOpt5Cyc"), [&](QWidget* w) {
                         auto* f = static_cast<frmOpt5Cyc*>(w);
                         titre = f->windowTitle();
                         liste1 = Legendes(f->ChkPlaTrans);
                         liste2 = Legendes(f->ChkPlaTrans1);
                         liste2Vue = f->CadPlaAsp[1]->isVisible();
                         f->ChkPlaTrans[0]->click();    // the Sun
                         f->OptDur[1]->click();         // days: the second list
                         liste2Apres = f->CadPlaAsp[1]->isVisible();
                         f->ChkPlaTrans1[0]->click();
                         premier = f->modele.liste2.front().code;
                         Taper(f->TxtDur, QStringLiteral("45"));
                         f->CmdOk->click();
                     }}});
        Lancer(81, QStringLiteral("Cycles &Graphiques..."));
        EXPECT_TRUE(r.fini());
        EXPECT_TRUE(r.autres.isEmpty()) << qPrintable(r.autres.join(u'|'));
        EXPECT_EQ(OptInt[174], 1);
        EXPECT_EQ(OptInt[175], 45);
        EXPECT_EQ(OptStr[21].at(0), u'2');
        ASSERT_GE(premier, 0);
        EXPECT_EQ(OptStr[21].at(premier), u'2');

        OptInt[167] = OptInt[6];
        const QByteArray avant = OptionsEnMemoire(temp.path() + QStringLiteral("/avant.dat"));
        Reponses annule({{QStringLiteral("frmOpt5Cyc"), [&](QWidget* w) {
                              auto* f = static_cast<frmOpt5Cyc*>(w);
                              for (QCheckBox* c : f->ChkPlaTrans) c->click();
                              for (QCheckBox* c : f->ChkAsp) c->click();
                              f->ChxDecAspecta[1]->click();
                              Taper(f->TxtHarmo, QStringLiteral("12"));
                              f->CmdCan->click();
                          }}});
        Lancer(81, QStringLiteral("Cycles &Graphiques..."));
        EXPECT_TRUE(annule.fini()) << qPrintable(annule.autres.join(u'|'));
        EXPECT_EQ(OptionsEnMemoire(temp.path() + QStringLiteral("/apres.dat")), avant);
    });
    EXPECT_EQ(titre, QStringLiteral("Cycles Graphiques"));
    ASSERT_FALSE(liste1.isEmpty());
    EXPECT_EQ(liste1.front(), QStringLiteral("Soleil"));
    EXPECT_FALSE(liste1.contains(QStringLiteral("Ascendant")));
    EXPECT_TRUE(liste2.contains(QStringLiteral("Ascendant")));
    EXPECT_FALSE(liste2Vue);
    EXPECT_TRUE(liste2Apres);
}

// Cycles in longitude over every transiting point, the midpoints drawn or not, only the Sun/Moon
// pair chosen.
void PreparerPaires(bool miPoints)
{
    OptInt[113] = 0;
    OptInt[171] = miPoints ? 1 : 0;
    OptStr[21] = QString(47, u'2');
    for (QString& ligne : OptMiPoints) ligne = QString(47, u'0');
    OptMiPoints[0][1] = u'1';
}

// The midpoint pairs from the graphic cycles page: the button follows the midpoints box; the
// preset and OK of the list write the pairs, kept by the page's OK.
TEST_F(ReglagesCycles, TheMidpointPairsOfTheGraphicCyclesPageTakeThePreset)
{
    QString titre;
    bool boutonAvant = true, boutonApres = false;
    Executer([&](FrmPelwick&) {
        PreparerPaires(false);
        Reponses r({{QStringLiteral("frmOpt5Cyc"), [&](QWidget* w) {
                         auto* f = static_cast<frmOpt5Cyc*>(w);
                         boutonAvant = f->CmdMiPoint->isEnabled();
                         f->ChkAffMiPt->click();
                         boutonApres = f->CmdMiPoint->isEnabled();
                         f->CmdMiPoint->click();
                     }},
                    {QStringLiteral("FrmMiPoint"), [&](QWidget* w) {
                         auto* d = static_cast<FrmMiPoint*>(w);
                         titre = d->windowTitle();
                         for (QAction* a : d->Men1->findChildren<QAction*>())
                             if (a->text() == QStringLiteral("Halvek")) a->trigger();
                         d->CmdOk->click();
                     }},
                    {QStringLiteral("frmOpt5Cyc"), [&](QWidget* w) { static_cast<frmOpt5Cyc*>(w)->CmdOk->click(); }}});
        Lancer(81, QStringLiteral("Cycles &Graphiques..."));
        EXPECT_TRUE(r.fini());
        EXPECT_TRUE(r.autres.isEmpty()) << qPrintable(r.autres.join(u'|'));
        EXPECT_EQ(OptInt[171], 1);
        EXPECT_EQ(OptMiPoints[4][6], u'1');   // Mars/Saturn
        EXPECT_EQ(OptMiPoints[6][8], u'1');   // Saturn/Neptune
        EXPECT_EQ(OptMiPoints[0][1], u'0');   // Sun/Moon: not in the preset
    });
    EXPECT_EQ(titre, QStringLiteral("MiPoints"));
    EXPECT_FALSE(boutonAvant);
    EXPECT_TRUE(boutonApres);
}

// The pair list closed by its close box keeps the pairs ticked, as OK does.
TEST_F(ReglagesCycles, ThePairListClosedByItsCloseBoxKeepsThePairsTicked)
{
    Executer([&](FrmPelwick&) {
        PreparerPaires(true);
        Reponses r(
            {{QStringLiteral("frmOpt5Cyc"), [&](QWidget* w) { static_cast<frmOpt5Cyc*>(w)->CmdMiPoint->click(); }},
             {QStringLiteral("FrmMiPoint"),
              [&](QWidget* w) {
                  auto* d = static_cast<FrmMiPoint*>(w);
                  for (QAction* a : d->Men1->findChildren<QAction*>())
                      if (a->text() == QStringLiteral("Halvek")) a->trigger();
                  d->close();
              }},
             {QStringLiteral("frmOpt5Cyc"), [&](QWidget* w) { static_cast<frmOpt5Cyc*>(w)->CmdOk->click(); }}});
        Lancer(81, QStringLiteral("Cycles &Graphiques..."));
        EXPECT_TRUE(r.fini());
        EXPECT_FALSE(DialogueAnnule);
        EXPECT_EQ(OptMiPoints[4][6], u'1');   // Mars/Saturn
        EXPECT_EQ(OptMiPoints[7][8], u'1');   // Uranus/Neptune
        EXPECT_EQ(OptMiPoints[0][1], u'0');   // Sun/Moon: not in the preset
    });
}

// The date boxes of the settings windows and the tool palette: a date typed is shown on the
// palette's line of its chart slot as soon as the box is left (slot 1 on line 1, the end of the
// step-by-step search, slot 3, on line 2), and is the slot's date; Cancel gives the slot and the
// line back the moment of the opening; OK shows the date it stored. The day numbers count from
// 1 January 2000 12h UT (15 August 2031 0h UT is JD 2463093.5, Meeus, Astronomical Algorithms 7.1).
TEST_F(ReglagesCycles, TheDateBoxesShowTheDateTypedOnThePalettesLine)
{
    struct Cas {
        int16_t commande;
        const char* libelle;
        const char* fenetre;
        const char* boite;
        const char* suivante;   // the control the focus goes to
        int16_t slot, ligne;
        bool ok;                // OK after the typing (else Cancel)
    } cas[] = {
        {492, "Cycles planétaires, Indice planétaire", "FrmIndice", "TxtDat", "TxtDur", 1, 1, false},
        {492, "Cycles planétaires, Indice planétaire", "FrmIndice", "TxtDat", "", 1, 1, true},
        {181, "Aspectarian Cycles de 2 planètes", "frmOptCyc2", "TxtDat", "TxtOrb", 1, 1, false},
        {81, "Cycles &Graphiques...", "frmOpt5Cyc", "TxtDat", "TxtDur", 1, 1, false},
        {545, "Recherches de configurations zodiacales pas à pas...", "FrmRechPas", "TxtDat", "TxtPasOpti", 1, 1,
         false},
        {545, "Recherches de configurations zodiacales pas à pas...", "FrmRechPas", "TxtDatFin", "TxtPasOpti", 3, 2,
         false},
    };
    // The day, month and year the palette shows on a line.
    const auto ligneDate = [](int16_t ligne) {
        const size_t i = size_t(ligne) * size_t(kChampsParLigne);
        return Palette.LibDat[i] + u'.' + Palette.LibDat[i + 1] + u'.' + Palette.LibDat[i + 2];
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.fenetre) + " " + c.boite + (c.ok ? " OK" : " Cancel"));
        Executer([&](FrmPelwick&) {
            // A chart of 1 March 2024 0h UT on every line.
            for (const int16_t s : {int16_t(1), int16_t(3)}) {
                JourJulienSlot[size_t(s)] = 8825.5;
                TypeDecalageSlot[size_t(s)] = 4;
                DecalageUTSlot[size_t(s)] = 0;
                HeuresDecalageSlot[size_t(s)] = 0;
            }
            // The end of the step-by-step search ten years on.
            JourJulienSlot[3] = 8825.5 + 3652.5;
            const double avant = JourJulienSlot[size_t(c.slot)];
            QString ouverture, tapee, ligneOuverture, jourTape;
            double slotTape = 0;
            Reponses r({{QString::fromLatin1(c.fenetre), [&](QWidget* w) {
                             auto* boite = w->findChild<QLineEdit*>(QString::fromLatin1(c.boite));
                             if (!boite) {
                                 ADD_FAILURE() << "no box " << c.boite;
                                 return static_cast<QDialog*>(w)->reject();
                             }
                             ouverture = boite->text();
                             ligneOuverture = ligneDate(c.ligne);
                             boite->setFocus();
                             boite->setText(QStringLiteral("15.08.2031"));
                             if (*c.suivante) {
                                 w->findChild<QWidget*>(QString::fromLatin1(c.suivante))->setFocus();
                                 QApplication::processEvents();
                                 tapee = ligneDate(c.ligne);
                                 slotTape = JourJulienSlot[size_t(c.slot)];
                             }
                             const QString bouton = Ressources::Texte(c.ok ? 2079 : 1074);
                             for (QPushButton* b : w->findChildren<QPushButton*>())
                                 if (b->text() == bouton) return b->click();
                             ADD_FAILURE() << "no button " << qPrintable(bouton);
                             static_cast<QDialog*>(w)->reject();
                         }}});
            Lancer(c.commande, QString::fromUtf8(c.libelle));
            EXPECT_TRUE(r.fini()) << qPrintable(r.autres.join(u'|'));
            if (*c.suivante) {
                EXPECT_EQ(tapee, QStringLiteral("15.8.2031"));
                EXPECT_EQ(slotTape, 11548.5);
            }
            if (c.ok) {
                EXPECT_EQ(JourJulienSlot[size_t(c.slot)], 11548.5);
                EXPECT_EQ(ligneDate(c.ligne), QStringLiteral("15.8.2031"));
            } else {
                EXPECT_EQ(JourJulienSlot[size_t(c.slot)], avant);
                EXPECT_EQ(ligneDate(c.ligne), c.slot == 1 ? QStringLiteral("1.3.2024") : QStringLiteral("1.3.2034"));
            }
            // From the opening the line shows the date of the box.
            if (c.slot == 3) {
                EXPECT_EQ(ligneOuverture, QStringLiteral("1.3.2034")) << qPrintable(ouverture);
            }
        });
    }
}

// Command 545: its settings before the search; a sign picked writes the bounds, a bound out of
// range keeps the window open with the message titled with its point, and OK saves the options.
TEST_F(ReglagesCycles, TheStepByStepSearchTakesASignAndRefusesABoundOutOfRange)
{
    QString titre, message, titreMessage, focus;
    Executer([&](FrmPelwick&) {
        OptReel[16] = 1;
        Reponses r({{QStringLiteral("FrmRechPas"), [&](QWidget* w) {
                         auto* f = static_cast<FrmRechPas*>(w);
                         titre = f->windowTitle();
                         if (!f->ChkPla[2]->isChecked()) f->ChkPla[2]->click();
                         f->ZodPla[2]->activated(11);   // Pisces for Mercury
                         if (!f->ChkPla[3]->isChecked()) f->ChkPla[3]->click();
                         Taper(f->ZonPla1[3], QStringLiteral("400"));
                         f->CmdOk->click();
                     }},
                    {QStringLiteral("QMessageBox"), [&](QWidget* w) {
                         message = static_cast<QMessageBox*>(w)->text();
                         titreMessage = w->windowTitle();
                         static_cast<QMessageBox*>(w)->accept();
                     }},
                    {QStringLiteral("FrmRechPas"), [&](QWidget* w) {
                         auto* f = static_cast<FrmRechPas*>(w);
                         focus = f->focusWidget() ? f->focusWidget()->objectName() : QString();
                         Taper(f->ZonPla1[3], QStringLiteral("10"));
                         Taper(f->TxtPasOpti, QStringLiteral("0,5"));
                         f->CmdOk->click();
                     }}});
        Lancer(545, QStringLiteral("Recherches de configurations zodiacales pas à pas..."));
        EXPECT_TRUE(r.fini());
        EXPECT_EQ(OptReel[17 + 2], 330);
        EXPECT_EQ(OptReel[32 + 2], 360);
        EXPECT_EQ(OptStr[7].at(2), u'2');
        EXPECT_FLOAT_EQ(float(OptReel[16]), 0.5f);
        OptReel[16] = 3;
        OPNEW::LireEcrireOptions(false, false);
        EXPECT_FLOAT_EQ(float(OptReel[16]), 0.5f);
    });
    EXPECT_EQ(titre, QStringLiteral("Recherches de configurations zodiacales pas à pas"));
    EXPECT_EQ(message, QStringLiteral("Valeur hors limite (de 0 à 360)"));
    EXPECT_EQ(titreMessage, QStringLiteral("Vénus"));
    EXPECT_EQ(focus, QStringLiteral("ZonPla1(3)"));
}

// Command 535: the planet, the aspects and the event dates of the rectification by transits. An
// empty first date keeps the window open at its box; OK stores the planet, the aspects in their
// list order and the dates; Cancel after changes erases the dates and leaves the options as they
// were, byte for byte.
TEST_F(ReglagesCycles, TheRectificationByTransitsKeepsAWrongDateOpenAndStoresOnOk)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    QString titre, message, focus, planete;
    QStringList aspects;
    bool aideActive = true;
    Executer([&](FrmPelwick&) {
        OptStr[11] = QString(47, u'0');
        for (int p = 0; p <= 9; ++p) OptStr[11][p] = u'2';
        OptInt[248] = 0;
        OptionsVoisins::DefinirFichiers(79, QStringLiteral("01 05 "));
        Reponses r({{QStringLiteral("FrmRectif"), [&](QWidget* w) {
                         auto* f = static_cast<FrmRectif*>(w);
                         titre = f->windowTitle();
                         for (auto* b : f->ChxPla)
                             if (b->isChecked()) planete = b->text();
                         for (auto* c : f->ChkAsp)
                             if (c->isChecked()) aspects << c->text();
                         aideActive = f->CmdOP[2]->isEnabled();
                         f->ChxPla[4]->click();      // Mars
                         f->ChkAsp[3]->click();      // the square
                         f->TxtDat[0]->clear();
                         f->CmdOP[0]->click();
                     }},
                    {QStringLiteral("QMessageBox"), [&](QWidget* w) {
                         message = static_cast<QMessageBox*>(w)->text();
                         static_cast<QMessageBox*>(w)->accept();
                     }},
                    {QStringLiteral("FrmRectif"), [&](QWidget* w) {
                         auto* f = static_cast<FrmRectif*>(w);
                         focus = f->focusWidget() ? f->focusWidget()->objectName() : QString();
                         Taper(f->TxtDat[0], QStringLiteral("12.3.1990"));
                         Taper(f->TxtDat[2], QStringLiteral("1.7.2001"));
                         f->CmdOP[0]->click();
                     }}});
        Lancer(535, QStringLiteral("Rectification par les Transits"));
        EXPECT_TRUE(r.fini());
        EXPECT_TRUE(r.autres.isEmpty()) << qPrintable(r.autres.join(u'|'));
        EXPECT_EQ(OptInt[248], 5);
        EXPECT_EQ(OptionsVoisins::Fichiers(79), QStringLiteral("01 05 04 "));
        EXPECT_EQ(NombreListeTextes, 2);
        EXPECT_EQ(ListeTextes[1].trimmed(), QStringLiteral("12.Mar.1990"));
        EXPECT_EQ(ListeTextes[3].trimmed(), QStringLiteral("01.Jul.2001"));

        const QByteArray avant = OptionsEnMemoire(temp.path() + QStringLiteral("/avant.dat"));
        Reponses annule({{QStringLiteral("FrmRectif"), [&](QWidget* w) {
                              auto* f = static_cast<FrmRectif*>(w);
                              f->ChxPla[0]->click();
                              for (auto* c : f->ChkAsp) c->click();
                              Taper(f->TxtDat[1], QStringLiteral("2.2.2002"));
                              f->CmdOP[1]->click();
                          }}});
        Lancer(535, QStringLiteral("Rectification par les Transits"));
        EXPECT_TRUE(annule.fini()) << qPrintable(annule.autres.join(u'|'));
        EXPECT_EQ(NombreListeTextes, 0);
        EXPECT_EQ(ListeTextes[1].at(0), QChar(0));
        EXPECT_EQ(OptionsVoisins::Fichiers(79), QStringLiteral("01 05 04 "));
        EXPECT_EQ(OptionsEnMemoire(temp.path() + QStringLiteral("/apres.dat")), avant);
    });
    EXPECT_EQ(titre, QStringLiteral("Rectification par les Transits"));
    EXPECT_EQ(planete, QStringLiteral("Uranus"));
    EXPECT_EQ(aspects, (QStringList{QStringLiteral("0°"), QStringLiteral("120°")}));
    EXPECT_TRUE(aideActive);   // the program installs its help at start-up
    EXPECT_EQ(message, QStringLiteral("Date incorrecte."));
    EXPECT_EQ(focus, QStringLiteral("TxtDat(0)"));
}

}  // namespace

}  // namespace essai_reglages_cycles
