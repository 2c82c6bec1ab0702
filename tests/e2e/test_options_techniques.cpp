// The techniques and calculations page on the user's path: a natal chart on screen, Options ->
// techniques, Koch houses, the sidereal Lahiri zodiac and the mean node chosen, OK: the chart is
// computed again with them. Reference values: tests/e2e/references_sideral.mjs (astronomy-engine
// 2.1.19 for the Sun and the precession, the Lahiri offset of the Indian Astronomical Ephemeris
// at 2000-01-01, Meeus's mean node).
#include "PageAide.h"
#include "ProgrammeEssai.h"
#include "MethodePersonnelle.h"
#include "SaisiesDialogues.h"

#include "astro/FichiersEphemerides.h"
#include "core/CartesSlots.h"
#include "core/Messages.h"
#include "core/forms/DialoguesCommuns.h"
#include "core/Ressources.h"
#include "dialoguesoptions/forms/FrmEcranChoix.h"
#include "dialoguesoptions/forms/FrmForces.h"
#include "techniques/Forces.h"
#include "techniques/ForcesLossand.h"
#include "techniques/ForcesUtilisateur.h"
#include "dialoguesoptions/forms/FrmGrilleUser.h"
#include "options/OptionsVoisins.h"
#include "tables/GrillesUtilisateur.h"
#include "dialoguesoptions/forms/FrmOpt2.h"
#include "dialoguesoptions/forms/FrmOpt6.h"
#include "dialoguesoptions/forms/FrmPointExterne.h"
#include "dialoguesoptions/forms/Maitrise.h"
#include "options/CycleOptions.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "options/forms/BarreOnglets.h"
#include "options/OptionsFichier.h"
#include "windows/FenetresCarte.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <map>
#include <QTemporaryDir>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTableWidget>
#include <cmath>

namespace essai_techniques {

const QString kJour =
    QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");

// references_sideral.mjs
constexpr double kSoleilTropical = 354.75668;
constexpr double kSoleilSideral = 331.39011;
constexpr double kNoeudMoyenSideral = 54.71725;

QByteArray Contenu(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

double Degres(double radians) { return std::fmod(radians * 180.0 / M_PI + 720.0, 360.0); }

double Ecart(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

class OptionsTechniques : public ProgrammeEssai {};

TEST_F(OptionsTechniques, KochLahiriAndTheMeanNodeRecomputeTheChart)
{
    bool vu = false;
    double soleilAvant = 0;
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            ASSERT_NE(GestionCarte::FenetreCourante(), nullptr);
            soleilAvant = Degres(LongitudePoint[0][0]);
            Veilleur veilleur({{QStringLiteral("FrmOpt6"), [&](QWidget* w) {
                                    auto* f = static_cast<FrmOpt6*>(w);
                                    vu = true;
                                    f->ChxMai[1]->click();    // Koch
                                    f->ChxSid[4]->click();    // Lahiri
                                    f->ChxNL[1]->click();     // mean node
                                    f->CmdGo->click();
                                }}});
            Commande(264);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
            ASSERT_TRUE(vu);
            EXPECT_EQ(OptInt[1], 1);
            EXPECT_EQ(OptInt[6], 4);
            EXPECT_EQ(OptInt[54], 1);
            EXPECT_EQ(SystemeMaisonsSlot[0], 1);
            // The chart computed again: the Sun and the mean node at their sidereal longitudes.
            EXPECT_LT(Ecart(Degres(LongitudePoint[0][0]), kSoleilSideral), 0.01) << Degres(LongitudePoint[0][0]);
            EXPECT_LT(Ecart(Degres(LongitudePoint[0][12]), kNoeudMoyenSideral), 0.02) << Degres(LongitudePoint[0][12]);
            // Saved.
            OptInt[1] = OptInt[6] = OptInt[54] = 0;
            OPNEW::LireEcrireOptions(false, false);
            EXPECT_EQ(OptInt[1], 1);
            EXPECT_EQ(OptInt[6], 4);
            EXPECT_EQ(OptInt[54], 1);
        },
        [] { ThemeDuDemarrage(kJour); });
    EXPECT_LT(Ecart(soleilAvant, kSoleilTropical), 0.01) << soleilAvant;
}

// The zodiac page offers the zodiacs of the zodiac table, codes 0 to 11, each under the name the
// table gives it (the tropical zodiac, the user's value, the anthroposophic, the Fagan-Bradley SVP,
// Lahiri, Deluce, Raman, Heindel, Bhasin, Krushna, Rondais and the eleventh); the Spica zodiac (12)
// is offered under its start code only. Choosing Rondais computes the chart again with its offset, 22.25865
// degrees at J2000 less the precession to 1965 (0.49038 degree: the Lahiri offset of
// references_sideral.mjs against its sidereal Sun).
TEST_F(OptionsTechniques, TheZodiacPageOffersTheZodiacsOfTheTable)
{
    QStringList legendes;
    std::vector<int> offerts;
    bool spica = true;
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            Veilleur veilleur({{QStringLiteral("FrmOpt6"), [&](QWidget* w) {
                                    auto* f = static_cast<FrmOpt6*>(w);
                                    for (QRadioButton* b : f->ChxSid) {
                                        const int z = b->property("Tag").toInt();
                                        if (z == 12) spica = !b->isHidden();
                                        if (b->isHidden()) continue;
                                        offerts.push_back(z);
                                        legendes << b->text();
                                    }
                                    f->ChxSid[10]->click();   // Rondais
                                    f->CmdGo->click();
                                }}});
            Commande(264);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        },
        [] { ThemeDuDemarrage(kJour); });
    EXPECT_EQ(offerts, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_FALSE(spica);
    ASSERT_EQ(legendes.size(), 12);
    // The names of the zodiac table (French texts), the Krushna and the last one by their own texts.
    const char* noms[] = {"TROPICAL", "votre valeur", "Anthroposophes", "SVP", "Lahiri", "Deluce",
                          "Raman", "Heindel", "J.N.Bhasin", nullptr, "Rondais", nullptr};
    for (int z = 0; z < 12; ++z)
        if (noms[z]) { EXPECT_TRUE(legendes[z].contains(QString::fromUtf8(noms[z]))) << qPrintable(legendes[z]); }
    EXPECT_EQ(OptInt[6], 10);
    EXPECT_LT(Ecart(Degres(LongitudePoint[0][0]), kSoleilTropical - (22.25865 - 0.49038)), 0.01)
        << Degres(LongitudePoint[0][0]);
}

// The offset box of the zodiac page as the user reads it: under the tropical zodiac it shows the
// "(usuel)" of the zodiac's caption, greyed with the unequal constellations; under Lahiri the
// zodiac's own offset at 2000-01-01 (23°51'25.532", the Indian Astronomical Ephemeris value named
// in references_sideral.mjs), read-only; under the user's value the stored offset in packed
// degrees (24.1094° = 24°06'33.84"), which a typed 24.5 replaces as 24.5000 and which comes back
// after another zodiac was tried. The label beside the box gives the mask of the packed form.
TEST_F(OptionsTechniques, TheOffsetBoxShowsEachZodiacsOffsetAndKeepsTheTypedValue)
{
    QString tropical, lahiri, stocke, tape, retour, etiquette, attendue;
    bool tropicalFige = false, inegalesGrisees = false, lahiriFige = false, inegalesOffertes = false,
         libre = false;
    Executer([&](FrmPelwick&) {
        attendue = Ressources::Texte(1975) + QStringLiteral(" ( \u00B0\u00B0.''\"\" )");
        OptInt[6] = 0;
        OptInt[11] = 0;
        OptReel[72] = 24.1094;
        Veilleur veilleur({{QStringLiteral("FrmOpt6"), [&](QWidget* w) {
                                auto* f = static_cast<FrmOpt6*>(w);
                                etiquette = f->findChild<QLabel*>(QStringLiteral("Eti(2)"))->text();
                                tropical = f->TxtZod->text();
                                tropicalFige = !f->TxtZod->isEnabled();
                                inegalesGrisees = !f->CasZodIne->isEnabled() && !f->CmdZodIne->isEnabled();
                                f->ChxSid[4]->click();
                                lahiri = f->TxtZod->text();
                                lahiriFige = !f->TxtZod->isEnabled();
                                inegalesOffertes = f->CasZodIne->isEnabled();
                                f->ChxSid[1]->click();
                                stocke = f->TxtZod->text();
                                libre = f->TxtZod->isEnabled();
                                Taper(f->TxtZod, QStringLiteral("24.5"));
                                emit f->TxtZod->editingFinished();
                                tape = f->TxtZod->text();
                                f->ChxSid[4]->click();
                                f->ChxSid[1]->click();
                                retour = f->TxtZod->text();
                                f->CmdOP[1]->click();
                            }}});
        Commande(264);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
    EXPECT_EQ(etiquette, attendue);
    EXPECT_EQ(tropical, QStringLiteral("(usuel)"));
    EXPECT_TRUE(tropicalFige);
    EXPECT_TRUE(inegalesGrisees);
    EXPECT_EQ(lahiri, QStringLiteral("23.5125"));
    EXPECT_TRUE(lahiriFige);
    EXPECT_TRUE(inegalesOffertes);
    EXPECT_EQ(stocke, QStringLiteral("24.063384"));
    EXPECT_TRUE(libre);
    EXPECT_EQ(tape, QStringLiteral("24.5000"));
    EXPECT_EQ(retour, tape);
    // Cancelled: the stored offset is as it was.
    EXPECT_EQ(OptReel[72], 24.1094);
    EXPECT_EQ(OptInt[6], 0);
}

// The terms button of the strengths tab: another system of terms chosen and confirmed, the
// houses tab's fifth kind names it at once ("Termes : " and the system's name), before the page is
// accepted; the page accepted, the system chosen is the options'.
TEST_F(OptionsTechniques, AnotherSystemOfTermsRenamesTheHousesKindAtOnce)
{
    QString avant, apres, systeme;
    bool offert = false;
    Executer([&](FrmPelwick&) {
        OptInt[64] = 0;
        Veilleur veilleur({{QStringLiteral("FrmOpt6"), [&](QWidget* w) {
                                auto* f = static_cast<FrmOpt6*>(w);
                                offert = !f->CmdTerme->isHidden();
                                avant = f->Chx52[5]->text();
                                if (offert) f->CmdTerme->click();
                                apres = f->Chx52[5]->text();
                                f->CmdGo->click();
                            }},
                           {QStringLiteral("FrmEcranChoix"), [&](QWidget* w) {
                                auto* d = static_cast<FrmEcranChoix*>(w);
                                for (QRadioButton* b : d->ChxOpt1)
                                    if (!b->isChecked() && !b->isHidden()) {
                                        b->click();
                                        systeme = b->text();
                                        break;
                                    }
                                d->CmdOp[0]->click();
                            }}});
        Commande(264);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
    ASSERT_TRUE(offert);
    ASSERT_FALSE(systeme.isEmpty());
    EXPECT_NE(avant, apres);
    EXPECT_TRUE(apres.contains(systeme.remove(u'&'))) << qPrintable(apres) << " / " << qPrintable(systeme);
    EXPECT_NE(OptInt[64], 0);
}

// "Réinitialiser" selects the factory choices of the four tabs in the controls: Placidus, the
// tropical zodiac with its "(usuel)" and the unequal constellations greyed, method 4 (the first
// underlined method, not the first of the list), delta T "Oui", the Moon in heliocentric charts
// ticked; OK stores them.
TEST_F(OptionsTechniques, ResetSelectsTheFactoryChoicesWhichOkStores)
{
    bool placidus = false, tropical = false, inegalesGrisees = false, methode4 = false, deltaT = false;
    QString decalage;
    Executer([&](FrmPelwick&) {
        OptInt[1] = 1;
        OptInt[6] = 4;
        OptInt[31] = 0;
        OptInt[38] = 5;
        Veilleur veilleur({{QStringLiteral("FrmOpt6"), [&](QWidget* w) {
                                auto* f = static_cast<FrmOpt6*>(w);
                                emit f->LibReinit->linkActivated(QStringLiteral("#"));
                                placidus = f->ChxMai[0]->isChecked();
                                tropical = f->ChxSid[0]->isChecked();
                                decalage = f->TxtZod->text();
                                inegalesGrisees = !f->CasZodIne->isEnabled();
                                for (QRadioButton* b : f->ChxFor)
                                    if (b->isChecked()) methode4 = b->property("Tag").toInt() == 4;
                                deltaT = f->ChxDT[1]->isChecked();
                                f->CmdGo->click();
                            }}});
        Commande(264);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
    EXPECT_TRUE(placidus);
    EXPECT_TRUE(tropical);
    EXPECT_EQ(decalage, QStringLiteral("(usuel)"));
    EXPECT_TRUE(inegalesGrisees);
    EXPECT_TRUE(methode4);
    EXPECT_TRUE(deltaT);
    EXPECT_EQ(OptInt[1], 0);
    EXPECT_EQ(OptInt[6], 0);
    EXPECT_EQ(OptInt[31], 1);
    EXPECT_EQ(OptInt[38], 4);
}

// The houses tab's tool choices: "Domitude", "36 Sec. G.", "18 Sec. G.", and under start code 251
// only a fourth, the short form of the horizontal distance ("dh", the part of its text after "^";
// it read "Dis.Hor.^dh"); chosen and accepted, OptInt(30) is 3.
TEST_F(OptionsTechniques, TheFourthHouseToolIsOfferedUnderItsStartCodeByItsShortName)
{
    QStringList legendes, attendues;
    bool cache = false, montre = false;
    Executer([&](FrmPelwick&) {
        attendues << Ressources::Texte(1290) << Ressources::Texte(1983) << Ressources::Texte(1984)
                  << QStringLiteral("dh");
        const int32_t memo = CodeDemarrage;
        for (const int32_t code : {int32_t(0), int32_t(251)}) {
            CodeDemarrage = code;
            Veilleur veilleur({{QStringLiteral("FrmOpt6"), [&](QWidget* w) {
                                    auto* f = static_cast<FrmOpt6*>(w);
                                    if (code == 0) {
                                        cache = f->Chx30[3]->isHidden();
                                        f->CmdOP[1]->click();
                                        return;
                                    }
                                    montre = !f->Chx30[3]->isHidden();
                                    for (QRadioButton* b : f->Chx30) legendes << b->text();
                                    f->Chx30[3]->click();
                                    f->CmdGo->click();
                                }}});
            Commande(264);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        }
        CodeDemarrage = memo;
    });
    EXPECT_TRUE(cache);
    EXPECT_TRUE(montre);
    EXPECT_EQ(legendes.join(QStringLiteral(" | ")), attendues.join(QStringLiteral(" | ")));
    EXPECT_EQ(OptInt[30], 3);
}

TEST_F(OptionsTechniques, ASiderealStrengthsMethodWithTheTropicalZodiacIsRefusedAndThePageStaysOpen)
{
    QStringList messages;
    QString attendu;
    bool ouvertApresRefus = false;
    Executer([&](FrmPelwick&) {
        attendu = Ressources::Texte(1994);
        Veilleur veilleur({{QStringLiteral("FrmOpt6"), [&](QWidget* w) {
                                auto* f = static_cast<FrmOpt6*>(w);
                                QRadioButton* rondais = nullptr;
                                for (QRadioButton* b : f->ChxFor)
                                    if (b->property("Tag").toInt() == 6) rondais = b;
                                if (!rondais) {
                                    f->CmdOP[1]->click();
                                    return;
                                }
                                f->ChxSid[0]->click();
                                rondais->click();
                                f->CmdGo->click();   // refused: the message, the page stays
                                ouvertApresRefus = f->isVisible();
                                f->ChxSid[4]->click();
                                f->CmdGo->click();
                            }},
                           {QStringLiteral("QMessageBox"), [&](QWidget* w) {
                                messages << static_cast<QMessageBox*>(w)->text();
                                static_cast<QMessageBox*>(w)->accept();
                            }}});
        Commande(264);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], attendu);
    EXPECT_TRUE(ouvertApresRefus);
    EXPECT_EQ(OptInt[38], 6);
    EXPECT_EQ(OptInt[6], 4);
}

// The user's offset typed as 23.5125 keeps its text when the box is left and is stored as 23
// degrees 51 minutes 25 seconds = 23 + 51/60 + 25/3600 = 23.856944 degrees. A Black Moon kind and
// a delta T switch stored without a button of their own open on the first button (the corrected
// Black Moon) and on none, and OK without touching them keeps them as stored (the factory options
// hold a Black Moon kind 0 that the page has no button for); the house strengths box shows its
// caption under the Hindu unequal houses.
TEST_F(OptionsTechniques, TheTypedOffsetIsStoredAndValuesWithoutAButtonAreKept)
{
    bool vu = false, corrigee = false, aucunDeltaT = false, forcesMontrees = false;
    QString legendeForces, attendue, texteQuitte;
    Executer([&](FrmPelwick&) {
        attendue = Ressources::Texte(5277);
        OptInt[55] = 7;
        OptInt[31] = 5;
        OptInt[1] = 6;
        OptInt[243] = 0;
        OptInt[6] = 0;
        Veilleur veilleur({{QStringLiteral("FrmOpt6"), [&](QWidget* w) {
                                auto* f = static_cast<FrmOpt6*>(w);
                                vu = true;
                                corrigee = f->ChxLN[0]->isChecked();
                                aucunDeltaT = !f->ChxDT[0]->isChecked() && !f->ChxDT[1]->isChecked();
                                forcesMontrees = !f->ChkForcesPtes->isHidden() && !f->ChkForcesPtes->isChecked();
                                legendeForces = f->ChkForcesPtes->text();
                                f->ChxSid[1]->click();   // the user's value
                                Taper(f->TxtZod, QStringLiteral("23.5125"));
                                emit f->TxtZod->editingFinished();
                                texteQuitte = f->TxtZod->text();
                                f->CmdGo->click();
                            }}});
        Commande(264);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
    ASSERT_TRUE(vu);
    EXPECT_TRUE(corrigee);
    EXPECT_TRUE(aucunDeltaT);
    EXPECT_TRUE(forcesMontrees);
    EXPECT_EQ(legendeForces, attendue);
    EXPECT_TRUE(texteQuitte.startsWith(QStringLiteral("23.5125"))) << qPrintable(texteQuitte);
    EXPECT_EQ(OptInt[6], 1);
    EXPECT_NEAR(OptReel[72], 23.856944, 1e-6);
    EXPECT_EQ(OptInt[55], 7);
    EXPECT_EQ(OptInt[31], 5);
    EXPECT_EQ(OptInt[243], 0);
}

// A strengths method without its data file is greyed in the page: the traditional method without
// its script, method 13 without its rulers of the degrees; with their files they are offered. The
// program folder without them is a folder of links to the build's data, the two files left out.
TEST_F(OptionsTechniques, AStrengthsMethodWithoutItsDataFileIsGreyed)
{
    Executer([&](FrmPelwick&) {
        const QString programme = DossierProgramme;
        QTemporaryDir sans;
        ASSERT_TRUE(sans.isValid());
        for (const QFileInfo& f : QDir(programme).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
            if (f.fileName() != QStringLiteral("FORCES3FR.dat") && f.fileName() != QStringLiteral("MaitDeg.dat")) {
                ASSERT_TRUE(QFile::link(f.absoluteFilePath(), sans.path() + u'/' + f.fileName()));
            }
        for (const bool present : {true, false}) {
            SCOPED_TRACE(present ? "files present" : "files missing");
            DossierProgramme = present ? programme : sans.path() + u'/';
            std::map<int, bool> actifs;
            Veilleur veilleur({{QStringLiteral("FrmOpt6"), [&](QWidget* w) {
                                    auto* f = static_cast<FrmOpt6*>(w);
                                    for (QRadioButton* b : f->ChxFor)
                                        actifs[b->property("Tag").toInt()] = b->isEnabled();
                                    f->CmdOP[1]->click();
                                }}});
            Commande(264);
            DossierProgramme = programme;
            ASSERT_TRUE(actifs.count(3) && actifs.count(13) && actifs.count(0)) << actifs.size();
            EXPECT_EQ(actifs[3], present);
            EXPECT_EQ(actifs[13], present);
            EXPECT_TRUE(actifs[0]);
        }
    });
}

TEST_F(OptionsTechniques, ARulershipPresetThenCancelLeavesTheOptionsAsTheyWere)
{
    bool vu = false;
    QString domicilesDansLaTable;
    Executer([&](FrmPelwick&) {
        Veilleur veilleur({{QStringLiteral("FrmOpt6"), [&](QWidget* w) {
                                auto* f = static_cast<FrmOpt6*>(w);
                                f->PicTab->setCurrentIndex(f->PicTab->count() - 1);   // the strengths tab
                                f->CmdDomi->click();   // the rulership dialog, answered below
                                f->CmdOP[1]->click();
                            }},
                           {QStringLiteral("Maitrise"), [&](QWidget* w) {
                                auto* m = static_cast<Maitrise*>(w);
                                vu = true;
                                m->Men1[3]->trigger();   // another table of rulers
                                domicilesDansLaTable = m->Table().chaines[0];
                                m->CmdOP[0]->click();
                            }}});
        const QString chemin = OPNEW::CheminOptionsCourant(true);
        const QByteArray avant = Contenu(chemin);
        const QString domiciles = OptStr[27];
        Commande(264);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_TRUE(vu);
        EXPECT_NE(domicilesDansLaTable, domiciles);
        EXPECT_EQ(OptStr[27], domiciles);
        EXPECT_EQ(Contenu(chemin), avant);
    });
}

// A rulership preset is the options' at once: the traditional domiciles chosen in the table's menu,
// the table cancelled, the page accepted: Scorpio is Mars's in the options and in the file, as the
// list box showed it after the preset (modern rulers before: Scorpio Pluto's).
TEST_F(OptionsTechniques, ARulershipPresetStaysWhenTheTableIsCancelledAndThePageAccepted)
{
    bool vu = false;
    QString scorpionApres;
    Executer([&](FrmPelwick&) {
        OptStr[27] = QStringLiteral("050403020103041006070809");
        OptStr[28] = QStringLiteral("000000000000000500000706");
        OPNEW::LireEcrireOptions(false, true);
        Veilleur veilleur({{QStringLiteral("FrmOpt6"), [&](QWidget* w) {
                                auto* f = static_cast<FrmOpt6*>(w);
                                f->PicTab->setCurrentIndex(f->PicTab->count() - 1);   // the strengths tab
                                f->CmdDomi->click();   // the rulership dialog, answered below
                                f->CmdGo->click();
                            }},
                           {QStringLiteral("Maitrise"), [&](QWidget* w) {
                                auto* m = static_cast<Maitrise*>(w);
                                vu = true;
                                EXPECT_EQ(m->Mait1[7]->currentText(), GestionOptions::NomPoint(9));
                                m->Men1[1]->trigger();   // "Choix Traditionnel"
                                scorpionApres = m->Mait1[7]->currentText();
                                m->CmdOP[1]->click();
                            }}});
        Commande(264);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        ASSERT_TRUE(vu);
        EXPECT_EQ(scorpionApres, GestionOptions::NomPoint(4));
        EXPECT_EQ(OptStr[27].left(24), QStringLiteral("050403020103040506070706"));
        OptStr[27].clear();
        ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, OPNEW::CheminOptionsCourant(false), false));
        EXPECT_EQ(OptStr[27].left(24), QStringLiteral("050403020103040506070706"));
    });
}

TEST_F(OptionsTechniques, ExternalPointsAreCheckedWholeBeforeTheyAreStored)
{
    QStringList messages;
    QString attendu;
    int passages = 0;
    Executer([&](FrmPelwick&) {
        attendu = Ressources::Texte(1551);
        Veilleur veilleur({{QStringLiteral("FrmPointExterne"), [&](QWidget* w) {
                                auto* f = static_cast<FrmPointExterne*>(w);
                                ++passages;
                                if (f->TxtPtExt.size() < 3) {
                                    f->CmdOP[1]->click();
                                    return;
                                }
                                f->TxtPtExt[0]->setText(QStringLiteral("15.30"));
                                f->TxtPtExt[2]->setText(QStringLiteral("10000"));
                                f->CmdOP[0]->click();   // refused: nothing stored, the dialog stays
                                EXPECT_TRUE(f->isVisible());
                                EXPECT_NE(OptReel[10], 15.5);
                                f->TxtPtExt[2]->setText(QStringLiteral("200.1530R"));
                                f->CmdOP[0]->click();
                            }},
                           {QStringLiteral("QMessageBox"), [&](QWidget* w) {
                                messages << static_cast<QMessageBox*>(w)->text();
                                static_cast<QMessageBox*>(w)->accept();
                            }}});
        Commande(42);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_NEAR(OptReel[10], 15.5, 1e-5);
        EXPECT_NEAR(OptReel[12], -(200 + 15 / 60.0 + 30 / 3600.0), 1e-5);
        // Saved.
        OptReel[10] = OptReel[12] = 0;
        OPNEW::LireEcrireOptions(false, false);
        EXPECT_NEAR(OptReel[10], 15.5, 1e-5);
    });
    EXPECT_EQ(passages, 1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], attendu);
}

// F1 in the external positions dialog opens the page of its mode: the external points of command
// 42, or the external chart (573) when the dialog is opened from a chart's parameters, whatever
// command is under way.
TEST_F(OptionsTechniques, F1InTheExternalPositionsDialogOpensThePageOfItsMode)
{
    for (const bool carte : {false, true}) {
        SCOPED_TRACE(carte ? "external chart" : "external points");
        std::string page;
        Executer([&](FrmPelwick&) {
            CommandeCourante = 78;
            FrmPointExterne f(carte);
            f.show();
            ASSERT_FALSE(f.TxtPtExt.empty());
            QWidget* champ = f.TxtPtExt[0]->isVisible() ? static_cast<QWidget*>(f.TxtPtExt[0]) : &f;
            champ->setFocus();
            QTest::keyClick(champ, Qt::Key_F1);
            page = essai::PageAideMontree(carte ? 573 : 42);
            f.CmdOP[1]->click();
        });
        EXPECT_EQ(page, carte ? "573.htm" : "42.htm");
    }
}

TEST_F(OptionsTechniques, AGraphicPresetIsSavedOnOkOnlyAndCancelPutsEveryOptionBack)
{
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        Executer(
            [&](FrmPelwick&) {
                MontrerThemeNatal();
                Veilleur veilleur({{QStringLiteral("FrmEcranChoix"), [&](QWidget* w) {
                                        auto* f = static_cast<FrmEcranChoix*>(w);
                                        ASSERT_EQ(f->ChxOpt1.size(), 12u);
                                        f->ChxOpt1[7]->click();   // black and white, for a book
                                        f->CmdOp[0]->click();    // preview
                                        EXPECT_TRUE(f->isVisible());
                                        (ok ? f->CmdGo : f->CmdOp[1])->click();
                                    }}});
                const QString chemin = OPNEW::CheminOptionsCourant(true);
                const QByteArray avant = Contenu(chemin);
                const auto memoire = InstantaneOptions::Prendre();
                Commande(548);
                EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
                if (ok) {
                    EXPECT_EQ(OptInt[212], 7);
                    EXPECT_NE(Contenu(chemin), avant);
                } else {
                    // OptInt(167) notes the zodiac the second level was last drawn with: the redraw
                    // after the preview sets it, as for every options dialog with a preview.
                    auto apres = InstantaneOptions::Prendre();
                    apres.Int[167] = memoire.Int[167];
                    EXPECT_TRUE(apres == memoire);
                    EXPECT_EQ(Contenu(chemin), avant);
                }
            },
            [] { ThemeDuDemarrage(kJour); });
    }
}

TEST_F(OptionsTechniques, TheUsersColumnsOfTheAstronomicalPositionsAreStoredOnOkOnly)
{
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        QStringList choisies;
        Executer(
            [&](FrmPelwick&) {
                MontrerThemeNatal();
                GrillesUtilisateur::EnregistrerColonnesUser(1, {68, 19});
                const QString avant = OptionsVoisins::Fichiers(202);
                Veilleur veilleur({{QStringLiteral("FrmGrilleUser"), [&](QWidget* w) {
                                        auto* f = static_cast<FrmGrilleUser*>(w);
                                        f->LisFic[1]->setCurrentRow(0);
                                        f->CmdUp[1]->click();   // "Descendre": longitude first
                                        f->LisFic[0]->setCurrentRow(0);
                                        f->Cmd0To1->click();    // latitude shown
                                        for (int i = 0; i < f->LisFic[1]->count(); ++i)
                                            choisies << f->LisFic[1]->item(i)->text();
                                        (ok ? f->CmdOK : f->CmdCan)->click();
                                    }}});
                Commande(57);
                EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
                EXPECT_EQ(choisies.size(), 3);
                EXPECT_EQ(OptionsVoisins::Fichiers(202), ok ? QStringLiteral("019,068,020,") : avant);
            },
            [] { ThemeDuDemarrage(kJour); });
    }
}

// The astronomical positions' "add the seconds" box is offered only while the longitude ephemeris
// file is open, the seconds coming from it: with the file, the box shows its caption and OK stores
// its state; with the file closed (positions from the series), no box, and OK leaves the option
// as it was.
TEST_F(OptionsTechniques, TheSecondsBoxIsOfferedOnlyWithTheLongitudeEphemerisFile)
{
    for (const bool fichier : {true, false}) {
        SCOPED_TRACE(fichier ? "file open" : "file closed");
        bool vu = false, montree = false;
        QString legende, attendue;
        Executer([&](FrmPelwick&) {
            attendue = Ressources::Texte(5362);
            MontrerThemeNatal();
            if (!fichier) CANEW::FermerFichiersEphemerides(0, 5);
            OptInt[273] = 1;
            Veilleur veilleur({{QStringLiteral("FrmGrilleUser"), [&](QWidget* w) {
                                    auto* f = static_cast<FrmGrilleUser*>(w);
                                    vu = true;
                                    montree = !f->ChkSecondes->isHidden();
                                    legende = f->ChkSecondes->text();
                                    if (montree) f->ChkSecondes->click();   // no seconds
                                    f->CmdOK->click();
                                }}});
            Commande(57);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
            EXPECT_EQ(OptInt[273], fichier ? 0 : 1);
        });
        ASSERT_TRUE(vu);
        EXPECT_EQ(montree, fichier);
        EXPECT_EQ(legende, attendue);
    }
}

TEST_F(OptionsTechniques, ThePersonalStrengthsWeightsAreWrittenOnOkOnly)
{
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        bool grille = false;
        Executer([&](FrmPelwick&) {
            const QString chemin = FORCES::CheminForcesU();
            FORCES::PoidsForcesU depart;
            depart.actifs[2] = 1;
            ASSERT_TRUE(FORCES::EcrireForcesU(chemin, depart));
            const QByteArray avant = Contenu(chemin);
            Veilleur veilleur({{QStringLiteral("FrmOpt6"), essai::OuvrirMethodePersonnelle()},
                               {QStringLiteral("FrmForces"), [&](QWidget* w) {
                                    auto* f = static_cast<FrmForces*>(w);
                                    f->ChkFor[0]->click();   // the signs table on
                                    f->CmdGrille[0]->click();
                                    (ok ? f->CmdOP[0] : f->CmdOP[1])->click();
                                }},
                               {QStringLiteral("FrmGrille"), [&](QWidget* w) {
                                    auto* g = static_cast<FrmGrille*>(w);
                                    grille = true;
                                    g->TxtAjouter->setText(QStringLiteral("4"));
                                    g->ChxAjouter[0]->click();
                                    g->CmdAjouter->click();
                                    g->CmdOP[0]->click();
                                }}});
            Commande(264);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
            FORCES::PoidsForcesU relu;
            ASSERT_TRUE(FORCES::LireForcesU(chemin, relu));
            if (ok) {
                EXPECT_NE(Contenu(chemin), avant);
                EXPECT_EQ(relu.actifs[0], 1);
                int total = 0;
                for (const auto& colonne : relu.signesMaisons)
                    for (const auto& signe : colonne) total += signe[0];
                EXPECT_GE(total, 12 * 4);   // every sign's ruler has the bonus
            } else {
                EXPECT_EQ(Contenu(chemin), avant);
            }
        });
        EXPECT_TRUE(grille);
    }
}

// First use of the personal method, without its weights file: the method is offered, its button
// opens one message "Ce fichier est absent : ForcesU.dat" and a dialog whose six tables are off
// with their "Valeurs" buttons disabled; ticking a table enables its button at once. Cancel
// leaves no file; OK makes it whole, each table under its key line and its French caption.
TEST_F(OptionsTechniques, TheFirstUseOfThePersonalMethodMakesItsWeightsFile)
{
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        QStringList messages, legendes;
        bool offerte = false, boutonsInactifs = true, boutonActive = false, annule = false;
        Executer([&](FrmPelwick&) {
            const QString chemin = FORCES::CheminForcesU();
            QFile::remove(chemin);
            Veilleur veilleur({{QStringLiteral("FrmOpt6"), essai::OuvrirMethodePersonnelle(&offerte)},
                               {QStringLiteral("QMessageBox"), [&](QWidget* w) {
                                    messages << static_cast<QMessageBox*>(w)->text();
                                    static_cast<QMessageBox*>(w)->accept();
                                }},
                               {QStringLiteral("FrmForces"), [&](QWidget* w) {
                                    auto* f = static_cast<FrmForces*>(w);
                                    for (size_t i = 0; i < 6; ++i) {
                                        legendes << f->ChkFor[i]->text();
                                        if (f->ChkFor[i]->isChecked() || f->CmdGrille[i]->isEnabled())
                                            boutonsInactifs = false;
                                    }
                                    f->ChkFor[3]->click();
                                    boutonActive = f->CmdGrille[3]->isEnabled();
                                    (ok ? f->CmdOP[0] : f->CmdOP[1])->click();
                                    annule = DialogueAnnule;
                                }}});
            Commande(264);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
            EXPECT_EQ(QFileInfo::exists(chemin), ok);
            if (!ok) return;
            const QString texte = QString::fromLatin1(Contenu(chemin));
            const QStringList cles{QStringLiteral("#PLA SIG"),     QStringLiteral("#PLA MAI"),
                                   QStringLiteral("#MAI PLA"),     QStringLiteral("#PLA ASP"),
                                   QStringLiteral("#PLA ANG 000"), QStringLiteral("#LAA REQ")};
            for (const QString& c : cles) EXPECT_TRUE(texte.contains(c + QStringLiteral("\r\n"))) << qPrintable(c);
            EXPECT_TRUE(texte.contains(QString::fromLatin1("Plan\xE8tes en Aspects")));
            FORCES::PoidsForcesU relu;
            ASSERT_TRUE(FORCES::LireForcesU(chemin, relu));
            EXPECT_EQ(relu.actifs, (std::array<int16_t, 6>{0, 0, 0, 1, 0, 0}));
        });
        EXPECT_TRUE(offerte);
        EXPECT_EQ(messages, QStringList{QString::fromUtf8("Ce fichier est absent : ForcesU.dat")});
        EXPECT_EQ(legendes,
                  (QStringList{QString::fromUtf8("Planètes en Signe"), QString::fromUtf8("Planètes en Maison"),
                               QString::fromUtf8("Maîtrise de planètes"), QString::fromUtf8("Planètes en Aspects"),
                               QString::fromUtf8("Planètes en Angles"), QString::fromUtf8("Autres Critères")}));
        EXPECT_TRUE(boutonsInactifs);
        EXPECT_TRUE(boutonActive);
        EXPECT_EQ(annule, !ok);
    }
}

// The grid of the signs table: the bonus box left with 2.6 shows the nearest whole number, 3; a
// double-click on a weight opens the input box, which takes only digits and signs ("12a.5" typed
// gives 125); the grid's close box keeps the value typed, as OK does, and the personal method's
// OK writes it to the file.
TEST_F(OptionsTechniques, TheWeightsGridTakesWholeNumbersAndItsCloseBoxKeepsThem)
{
    QString bonus, boite, cellule;
    Executer([&](FrmPelwick&) {
        const QString chemin = FORCES::CheminForcesU();
        FORCES::PoidsForcesU depart;
        depart.actifs[0] = 1;
        ASSERT_TRUE(FORCES::EcrireForcesU(chemin, depart));
        Veilleur veilleur({{QStringLiteral("FrmOpt6"), essai::OuvrirMethodePersonnelle()},
                           {QStringLiteral("FrmForces"), [&](QWidget* w) {
                                auto* f = static_cast<FrmForces*>(w);
                                f->CmdGrille[0]->click();
                                f->CmdOP[0]->click();
                            }},
                           {QStringLiteral("FrmGrille"), [&](QWidget* w) {
                                auto* g = static_cast<FrmGrille*>(w);
                                Taper(g->TxtAjouter, QStringLiteral("2.6"));
                                emit g->TxtAjouter->editingFinished();
                                bonus = g->TxtAjouter->text();
                                g->Editer(1, 1);   // the first point in the first sign
                                cellule = g->Grid1->item(1, 1)->text();
                                g->close();
                            }},
                           {QStringLiteral("InpBox"), [&](QWidget* w) {
                                auto* b = static_cast<InpBox*>(w);
                                b->Txt1->clear();
                                QTest::keyClicks(b->Txt1, QStringLiteral("12a.5"));
                                boite = b->Txt1->text();
                                b->CmdOk->click();
                            }}});
        Commande(264);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        FORCES::PoidsForcesU relu;
        ASSERT_TRUE(FORCES::LireForcesU(chemin, relu));
        EXPECT_EQ(relu.signesMaisons[0][0][0], 125);
    });
    EXPECT_EQ(bonus, QStringLiteral("3"));
    EXPECT_EQ(boite, QStringLiteral("125"));
    EXPECT_EQ(cellule, QStringLiteral("125"));
}

TEST_F(OptionsTechniques, TheNodesDisplayLinkOpensThePointsPageOnTheNode)
{
    QString focus, attendu;
    Executer([&](FrmPelwick&) {
        Veilleur veilleur({{QStringLiteral("FrmOpt6"), [&](QWidget* w) {
                                auto* f = static_cast<FrmOpt6*>(w);
                                emit f->LibAff[1]->linkActivated(QStringLiteral("#"));
                            }},
                           {QStringLiteral("FrmOpt2"), [&](QWidget* w) {
                                auto* f = static_cast<FrmOpt2*>(w);
                                for (QCheckBox* b : f->ChkPl1)
                                    if (b->property("Tag").toInt() == 12) attendu = b->objectName();
                                if (QWidget* q = f->focusWidget()) focus = q->objectName();
                                f->CmdOP[1]->click();
                            }}});
        Commande(264);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
    });
    EXPECT_FALSE(attendu.isEmpty());
    EXPECT_EQ(focus, attendu);
}

// The dialogs of the strengths tab (the personal method, the rulership tables, the systems of
// terms) have their own help topics (560, 2697, 2696, 2690, 2698), which the techniques page's
// help describes: their Help button and F1 on any of their controls open that page, not the
// table of contents.
TEST_F(OptionsTechniques, TheStrengthsDialogsHelpAndF1OpenTheTechniquesPage)
{
    for (const char* bouton : {"CmdUser", "CmdDecan", "CmdTripl", "CmdDomi", "CmdExalt", "CmdTerme"}) {
        SCOPED_TRACE(bouton);
        std::string parF1, parBouton;
        bool vu = false;
        const auto aides = [&](QWidget* controle, QPushButton* aide) {
            vu = true;
            QTest::keyClick(controle, Qt::Key_F1);
            parF1 = essai::PageAideMontree(264);
            aide->click();
            parBouton = essai::PageAideMontree(264);
        };
        Executer([&](FrmPelwick&) {
            FORCES::PoidsForcesU poids;
            ASSERT_TRUE(FORCES::EcrireForcesU(FORCES::CheminForcesU(), poids));
            Veilleur veilleur({{QStringLiteral("FrmOpt6"), [&](QWidget* w) {
                                    auto* f = static_cast<FrmOpt6*>(w);
                                    for (QRadioButton* b : f->ChxFor)
                                        if (b->property("Tag").toInt() == 15) b->click();
                                    for (QPushButton* b :
                                         {f->CmdUser, f->CmdDecan, f->CmdTripl, f->CmdDomi, f->CmdExalt, f->CmdTerme})
                                        if (b->objectName() == QLatin1String(bouton)) b->click();
                                    f->CmdOP[1]->click();
                                }},
                               {QStringLiteral("FrmForces"), [&](QWidget* w) {
                                    auto* f = static_cast<FrmForces*>(w);
                                    aides(f->ChkFor[0], f->CmdOP[2]);
                                    f->CmdOP[1]->click();
                                }},
                               {QStringLiteral("Maitrise"), [&](QWidget* w) {
                                    auto* m = static_cast<Maitrise*>(w);
                                    aides(m->Mait1[0], m->CmdOP[2]);
                                    m->CmdOP[1]->click();
                                }},
                               {QStringLiteral("FrmEcranChoix"), [&](QWidget* w) {
                                    auto* e = static_cast<FrmEcranChoix*>(w);
                                    aides(e->ChxOpt1[0], e->CmdOp[2]);
                                    e->CmdOp[1]->click();
                                }},
                               // The frame of the help window, read and closed by the steps above.
                               {QStringLiteral("QWidget"), [](QWidget*) {}}});
            Commande(264);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        });
        EXPECT_TRUE(vu);
        EXPECT_EQ(parF1, "264.htm");
        EXPECT_EQ(parBouton, "264.htm");
    }
}

}  // namespace essai_techniques
