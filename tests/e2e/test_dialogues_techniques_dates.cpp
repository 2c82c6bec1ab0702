// The small dialogs of the date techniques where the user meets them, the program started in French
// or in English: the choice of the techniques of a multiple date search (Transits menu) and the
// date-search window that follows it; the Fatum constants behind the command button
// of the evolutive directions' parameters dialog, each box under the number of the formula it
// replaces; the Indian periods' year of 360 days, whose dates the table then gives. Cancel cancels:
// no window is opened and nothing is stored.
//
// Chart: Jean Raroza, Paris, 15 March 1965 14:30 (UT+1). The Vimshottari dates are worked by hand
// from the Moon of the chart (astronomy-engine 2.1.19, EclipticGeoMoon at 1965-03-15 13:30 UT:
// 149.13882 degrees, 18.541 % into Purva Phalguni, the Sun's nakshatra), the Vimshottari years
// (Brihat Parasara Hora Sastra, ch. 46: Sun 6, Moon 10, Mars 7, Rahu 18, Jupiter 16, Saturn 19,
// Mercury 17, Ketu 7, Venus 20) and years of 360 days: 4.88753 of the Sun's 6 years remain at
// birth, 1759.51 days, so the Moon's period starts on 8 Jan 1970 01:46 UT, Mars's 3600 days later
// on 17 Nov 1979, Rahu's on 11 Oct 1986 and Venus's, 94 years of 360 days after the Moon's, on
// 2 Sep 2062 (Python's datetime for the calendar).
#include "MenusEssai.h"
#include "ProgrammeEssai.h"
#include "RechercheEssai.h"
#include "TextesMenu.h"
#include "ReponsesModales.h"
#include "SaisiesDialogues.h"
#include "core/PostMenuGestion.h"
#include "options/Options.h"
#include "options/OptionsFichier.h"
#include "predictive/FichierDates.h"
#include "predictive/forms/FrmFatum.h"
#include "predictive/forms/FrmOpt5.h"
#include "predictive/forms/MultiDat.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"
#include "windows/FrmPeriodesIndiennes.h"
#include "windows/FrmPostMenu.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace essai_dialogues_techniques_dates {

namespace {

struct Langue {
    const char* code;                 // the language switch of the command line
    const char* titreMultiple;        // the choice of the techniques of a multiple search
    const char* titreOptions;         // the date-search window of every technique
    const char* cadreRecherche;       // its frame
    const char* ok;                   // its OK button
    const char* transits;             // its first row
    const char* titreFatum, *formule, *avance, *okFatum;
    const char* titreIndien, *jours360, *sousPeriodes;
    const char* lune, *mars, *rahu, *venus;   // the first cells of the Indian periods' rows
    const char* soleilMilieuCiel;             // the row of the Sun directed to the Midheaven
};

using DialoguesTechniques = ProgrammeEnLangue<Langue>;

// A moment typed in the second level at Rome, without a person's name: 3 November 1985 21:10 (UT+1).
constexpr const char* kMomentRome = ",1985110321.10,012E2900,41N5400,Italie,Rome,01E00,,,,,";

constexpr const char* kNaissance =
    "Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,";

// The horizontal middle of the k-th number of a label's text, in the coordinates of `dans`.
int MilieuNombre(const QLabel* l, int k, const QWidget* dans)
{
    static const QRegularExpression nombre(QStringLiteral("\\d+(?:[.,]\\d+)?"));
    auto it = nombre.globalMatch(l->text());
    for (int i = 0; it.hasNext(); ++i) {
        const QRegularExpressionMatch m = it.next();
        if (i != k) continue;
        const QFontMetrics fm = l->fontMetrics();
        const int x = fm.horizontalAdvance(l->text().left(m.capturedStart())) + fm.horizontalAdvance(m.captured()) / 2;
        return l->mapTo(dans, QPoint(x, 0)).x();
    }
    return -1;
}

// The dialog stands whole on the screen with its OK button in sight; with VELMOR_GALERIE naming a
// folder, its picture is written there as `nom`.png.
void VoirEntier(QWidget* d, QPushButton* ok, const QString& nom)
{
    QApplication::processEvents();
    EXPECT_TRUE(d->screen()->availableGeometry().contains(d->frameGeometry())) << qPrintable(nom);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isVisible()) << qPrintable(nom);
    EXPECT_TRUE(d->rect().contains(QRect(ok->mapTo(d, QPoint(0, 0)), ok->size()))) << qPrintable(nom);
    if (const QString dossier = qEnvironmentVariable("VELMOR_GALERIE"); !dossier.isEmpty())
        d->grab().save(QDir(dossier).filePath(nom + QStringLiteral(".png")));
}

}  // namespace

// Transits > Multiple date searches: the choice of techniques in the language of the program, its
// OK the standard one; OK with one technique leads to the date-search window of every technique;
// Cancel there opens no table, and Cancel of the choice opens no further window.
TEST_P(DialoguesTechniques, TheMultipleSearchChoiceLeadsToTheDateSearchWindowAndCancelCancels)
{
    const Langue& l = GetParam();
    QString titre, cadre, ok, premiere, titreSuite;
    bool annuleVu = false;
    ExecuterDansLaLangue([&](FrmPelwick& fenetre) {
        essai::ChargerLigne(0, kNaissance);
        MontrerThemeNatal();
        QAction* multiple = essai::ActionMenu(fenetre, 296);
        ASSERT_NE(multiple, nullptr);
        ASSERT_TRUE(multiple->isEnabled());
        const int tableaux = FenetresTableau::NombreOuvertes();
        {
            Reponses r({{QStringLiteral("MultiDat"), [&](QWidget* w) {
                             auto* f = static_cast<MultiDat*>(w);
                             VoirEntier(f, f->CmdOk, QStringLiteral("MultiDat_") + QLatin1String(l.code));
                             titre = f->windowTitle();
                             cadre = f->CadRech->title();
                             ok = f->CmdOk->text();
                             premiere = f->ChkMulti[0]->text();
                             for (QCheckBox* c : f->ChkMulti) c->setChecked(false);
                             f->ChkMulti[0]->setChecked(true);
                             f->CmdOk->click();
                         }},
                        {QStringLiteral("frmOpt5"), [&](QWidget* w) {
                             auto* f = static_cast<frmOpt5*>(w);
                             titreSuite = f->windowTitle();
                             f->CmdOP[1]->click();
                         }}});
            multiple->trigger();
            for (int i = 0; i < 200 && !r.fini(); ++i) QTest::qWait(20);
            QApplication::processEvents();
            EXPECT_TRUE(r.fini());
            EXPECT_TRUE(r.autres.isEmpty()) << qPrintable(r.autres.join(u'|'));
        }
        EXPECT_EQ(FenetresTableau::NombreOuvertes(), tableaux);
        EXPECT_EQ(OptStr[8], QStringLiteral("1             "));

        Reponses annule({{QStringLiteral("MultiDat"), [&](QWidget* w) {
                              annuleVu = true;
                              static_cast<MultiDat*>(w)->CmdCan->click();
                          }}});
        multiple->trigger();
        for (int i = 0; i < 200 && !annule.fini(); ++i) QTest::qWait(20);
        QApplication::processEvents();
        EXPECT_TRUE(annule.autres.isEmpty()) << qPrintable(annule.autres.join(u'|'));
        EXPECT_EQ(FenetresTableau::NombreOuvertes(), tableaux);
    });
    EXPECT_TRUE(annuleVu);
    EXPECT_EQ(titre.toStdString(), l.titreMultiple);
    EXPECT_EQ(cadre.toStdString(), std::string(l.cadreRecherche) + SuffixeLibelle.toStdString());
    EXPECT_EQ(ok.toStdString(), l.ok);
    EXPECT_EQ(premiere.toStdString(), l.transits);
    EXPECT_EQ(titreSuite.toStdString(), l.titreOptions);
}

// The evolutive directions' parameters dialog (command 40 of the menu): its command button opens the
// Fatum constants over it, each box under the number of the formula it stands for; the fixed advance
// greys the formula; a decimal comma is a decimal point; Cancel stores nothing.
TEST_P(DialoguesTechniques, TheFatumConstantsOpenFromTheParametersOfTheEvolutiveDirections)
{
    const Langue& l = GetParam();
    QString titre, formule, avance, ok;
    std::vector<std::pair<int, QRect>> places;   // each number's middle and its box
    bool grises = false, bouton = false;
    int fatums = 0;
    std::array<float, 3> apres{};
    int16_t avanceApres = -1;
    ExecuterDansLaLangue([&](FrmPelwick& fenetre) {
        essai::ChargerLigne(0, kNaissance);
        MontrerThemeNatal();
        OptInt[222] = 0;
        OptSimple[6] = 273.2f;
        OptSimple[7] = 0.75f;
        OptSimple[8] = 78.59f;
        QAction* fatum = essai::ActionMenu(fenetre, 40);
        ASSERT_NE(fatum, nullptr);
        ASSERT_TRUE(fatum->isEnabled());
        for (const bool accepter : {false, true}) {
            SCOPED_TRACE(accepter);
            Reponses r({{QStringLiteral("FrmPostMenu"), [&](QWidget* w) {
                             auto* d = static_cast<FrmPostMenu*>(w);
                             auto* cmd = qobject_cast<QPushButton*>(d->Widget(&d->Modele().CmdCmd));
                             bouton = cmd && cmd->isVisible() && cmd->isEnabled();
                             if (bouton) cmd->click();
                             // What the Fatum dialog left in memory, before the parameters dialog
                             // is cancelled (its Cancel gives back the options of its opening).
                             for (size_t i = 0; i < 3; ++i) apres[i] = OptSimple[6 + i];
                             avanceApres = OptInt[222];
                             d->reject();
                         }},
                        {QStringLiteral("FrmFatum"), [&, accepter](QWidget* w) {
                             auto* f = static_cast<FrmFatum*>(w);
                             ++fatums;
                             VoirEntier(f, f->CmdOk, QStringLiteral("FrmFatum_") + QLatin1String(l.code));
                             titre = f->windowTitle();
                             formule = f->Lib1->text();
                             avance = f->ChkFatum->text();
                             ok = f->CmdOk->text();
                             places.clear();
                             for (int k = 0; k < 3; ++k)
                                 places.emplace_back(MilieuNombre(f->Lib1, k, f), f->Text1[size_t(k)]->geometry());
                             f->ChkFatum->click();
                             grises = !f->Lib1->isEnabled() && !f->Text1[0]->isEnabled() && !f->Text1[2]->isEnabled();
                             f->ChkFatum->click();
                             Taper(f->Text1[0], QStringLiteral("300"));
                             Taper(f->Text1[1], QStringLiteral("0,5"));
                             Taper(f->Text1[2], QStringLiteral("12,25"));
                             (accepter ? f->CmdOk : f->CmdCan)->click();
                         }}});
            fatum->trigger();
            for (int i = 0; i < 200 && !r.fini(); ++i) QTest::qWait(20);
            QApplication::processEvents();
            EXPECT_TRUE(r.fini());
            EXPECT_TRUE(r.autres.isEmpty()) << qPrintable(r.autres.join(u'|'));
            EXPECT_TRUE(bouton);
            EXPECT_TRUE(grises);
            const std::array<float, 3> attendus =
                accepter ? std::array<float, 3>{300.0f, 0.5f, 12.25f} : std::array<float, 3>{273.2f, 0.75f, 78.59f};
            for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(apres[i], attendus[i]) << i;
            EXPECT_EQ(avanceApres, 0);
        }
    });
    EXPECT_EQ(fatums, 2);
    EXPECT_EQ(titre.toStdString(), l.titreFatum);
    EXPECT_EQ(formule.toStdString(), l.formule);
    EXPECT_EQ(avance.toStdString(), l.avance);
    EXPECT_EQ(ok.toStdString(), l.okFatum);
    ASSERT_EQ(places.size(), 3u);
    for (size_t i = 0; i < places.size(); ++i) {
        const auto& [milieu, boite] = places[i];
        EXPECT_GE(milieu, boite.left()) << boite.left() << ".." << boite.right();
        EXPECT_LE(milieu, boite.right()) << boite.left() << ".." << boite.right();
        // The boxes stand apart.
        if (i > 0) EXPECT_LT(places[i - 1].second.right(), boite.left()) << i;
    }
}

// The Indian periods (command 122 of the menu) counted in years of 360 days: the dialog in the
// language of the program opens on 365 days, the user chooses 360, and the table dates the periods
// by those years; the choice is in the options file. (The dates of the header.)
TEST_P(DialoguesTechniques, TheIndianPeriodsInYearsOf360DaysAfterTheirDialog)
{
    const Langue& l = GetParam();
    QString titre, jours, sous;
    bool sur365 = false;
    QStringList lignes;
    ExecuterDansLaLangue([&](FrmPelwick& fenetre) {
        essai::ChargerLigne(0, kNaissance);
        MontrerThemeNatal();
        OptInt[24] = 0;
        OptInt[32] = 0;
        QAction* periodes = essai::ActionMenu(fenetre, 122);
        ASSERT_NE(periodes, nullptr);
        ASSERT_TRUE(periodes->isEnabled());
        const int tableaux = FenetresTableau::NombreOuvertes();
        Reponses r({{QStringLiteral("FrmPeriodesIndiennes"), [&](QWidget* w) {
            auto* f = static_cast<FrmPeriodesIndiennes*>(w);
            VoirEntier(f, f->CmdOk, QStringLiteral("Indien_") + QLatin1String(l.code));
            titre = f->windowTitle();
            jours = f->Chx360->text();
            sous = f->Cas32->text();
            sur365 = f->Chx365->isChecked();
            f->Chx360->click();
            f->CmdOk->click();
        }}});
        periodes->trigger();
        for (int i = 0; i < 200 && FenetresTableau::NombreOuvertes() == tableaux; ++i) QTest::qWait(20);
        EXPECT_TRUE(r.fini());
        EXPECT_TRUE(r.autres.isEmpty()) << qPrintable(r.autres.join(u'|'));
        ASSERT_EQ(FenetresTableau::NombreOuvertes(), tableaux + 1);
        EXPECT_EQ(OptInt[24], 1);
        // The options file holds the choice: read back, it gives 360 days again.
        OptInt[24] = 0;
        OPNEW::LireEcrireFichierOptions(0, OPNEW::CheminOptionsCourant(false), false);
        EXPECT_EQ(OptInt[24], 1);
        const FrmDonne* t = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(t, nullptr);
        const GrilleTableau& g = t->Modele().grille();
        for (const size_t i : {size_t(3), size_t(4), size_t(5), size_t(10)}) lignes << g.texte(i, 1);
    });
    EXPECT_EQ(titre.toStdString(), l.titreIndien);
    EXPECT_EQ(jours.toStdString(), l.jours360);
    EXPECT_EQ(sous.toStdString(), l.sousPeriodes);
    EXPECT_TRUE(sur365);
    EXPECT_EQ(lignes, (QStringList{QString::fromUtf8(l.lune), QString::fromUtf8(l.mars), QString::fromUtf8(l.rahu),
                                   QString::fromUtf8(l.venus)}));
}

// Two towns on the user's road: Claire's chart (Lyon) shown as the natal chart, a moment typed in the
// second level at Rome, the primary directions of the menu over 70 years with the factory settings:
// the period starts at the second level's moment (3 November 1985 20:10 UT) and the arcs are those
// of the natal sky at Lyon. Claire, Lyon 004E51 45N45, 12 June 1978 06:45 UT; astronomy-engine
// 2.1.19 (SiderealTime, GeoVector rotated to the equator of date): RAMC at Lyon 6.3434 degrees, the
// Sun's right ascension 80.1553: the Sun comes to the Midheaven after 73.8119 degrees, at one degree
// a year on day 19086.00 from J2000.0 (3 April 2052).
TEST_P(DialoguesTechniques, ThePrimaryDirectionsOfTheSecondLevelStartAtItsMomentInTheNatalSky)
{
    const Langue& l = GetParam();
    ExecuterDansLaLangue([&](FrmPelwick& fenetre) {
        essai::ChargerLigne(0, essai::kLigneLyon);
        MontrerThemeNatal();
        // The moment typed in the second level, at Rome (no person's name: the search starts there).
        essai::ChargerLigne(1, kMomentRome);
        // 1985-11-03 20:10 UT, in days from J2000.0.
        ASSERT_NEAR(JourJulienSlot[1], -5171.6597, 1e-3);
        OptInt2[56] = 840;
        OptInt2[183] = 1;
        SortieRecherche = 0;
        QAction* primaires = essai::ActionMenu(fenetre, 112);
        ASSERT_NE(primaires, nullptr);
        ASSERT_TRUE(primaires->isEnabled());
        Veilleur veilleur(OkReglagesRecherche());
        ASSERT_TRUE(OuvreTableau([&] { primaires->trigger(); }, veilleur));
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        const DAT1::LectureDates lecture = DAT1::LireFichierDates(NomFichierDates);
        ASSERT_TRUE(lecture.Reussie()) << qPrintable(lecture.erreur);
        ASSERT_FALSE(lecture.enregistrements.empty());
        // From the second level's moment, over the 70 years asked.
        for (const EnregistrementDate& e : lecture.enregistrements) {
            EXPECT_GT(e.date1, -5171.6597);
            EXPECT_LE(e.date1, -5171.6597 + 70 * 365.24219647);
        }
        const auto& r = lecture.enregistrements;
        // The Sun's conjunction with the Midheaven (the one of its dates nearest to the reference).
        const EnregistrementDate* soleil = nullptr;
        for (const EnregistrementDate& e : r)
            if (e.Mobile() == 0 && e.Cible() == 19 && e.valeur == 0 &&
                (!soleil || std::abs(e.date1 - 19086.00) < std::abs(soleil->date1 - 19086.00)))
                soleil = &e;
        ASSERT_NE(soleil, nullptr);
        // One day is 10 seconds of arc of the sky at one degree a year.
        EXPECT_NEAR(soleil->date1, 19086.00, 1.0);
        const ModeleGrille& m = FenetresTableau::Fenetre(FenetresTableau::Courante())->Modele();
        QStringList lignes;
        for (int i = 0; i < m.rowCount(); ++i) lignes << CellulesCodes(m, i, {38, 36, 32});
        const QStringList trouvees = lignes.filter(QString::fromUtf8(l.soleilMilieuCiel).section(u'|', 0, 0));
        ASSERT_FALSE(trouvees.isEmpty()) << qPrintable(lignes.join(u'\n'));
        const QStringList c = trouvees.front().split(u'|');
        ASSERT_EQ(c.size(), 3);
        EXPECT_TRUE(c[0].startsWith(QString::fromUtf8(l.soleilMilieuCiel).section(u'|', 0, 0))) << qPrintable(c[0]);
        EXPECT_EQ(c[1] + u'|' + c[2], QString::fromUtf8(l.soleilMilieuCiel).section(u'|', 1))
            << qPrintable(lignes.join(u'\n'));
    });
}

INSTANTIATE_TEST_SUITE_P(
    FrancaisAnglais, DialoguesTechniques,
    ::testing::Values(Langue{"FR", "Fonction de Recherche de Dates Multiples", "Options :  Recherches de Dates",
                             "Recherche de Dates", "&Ok", "des Cycles Vrais ou Transits (Transit/Transit)",
                             "Directions Evolutives (Fatum)", "Fatum = 273.2   *   NeperianLog(Age + 0.75) + 78.59",
                             "Avance fixe 273,18 Ln(1 + t / .75) avec report sur l'Equateur", "OK, retour",
                             "Astrologie de l'Inde : P\u00e9riodes ou Dasas", "360 jours",
                             "Sous-P\u00e9riodes : Ajouter Inter-P\u00e9riodes", "Lune : 08.Jan.1970",
                             "Mars : 17.Nov.1979", "Noeud Lune Vrai : 11.Oct.1986", "V\u00e9nus : 02.Sep.2062",
                             "03.Avr.2052|Soleil|Milieu-Ciel"},
                      Langue{"US", "Multiple Date Search Function", "Options: DATE SEARCH", "Search for Dates", "&OK",
                             "of True Cycles or Transits (Transit/Transit)", "Evolutive Directions (Fatum)",
                             "Fatum = 273.2   *   NeperianLog(Age + 0.75) + 78.59",
                             "Fixed advance 273,18 Ln(1 + t / .75) with postponement on the Equator", "OK, return",
                             "Indian/Vedic Astrology: Periods or Dasas", "360 days", "Sub-periods: Add Inter-periods",
                             "Moon: Jan.08.1970", "Mars: Nov.17.1979", "True Lunar Node: Oct.11.1986",
                             "Venus: Sep.02.2062", "Apr.03.2052|Sun|Midheaven"}),
    [](const ::testing::TestParamInfo<Langue>& i) { return std::string(i.param.code); });

}  // namespace essai_dialogues_techniques_dates
