// The Indian periods on the user's road: a natal chart, then "Périodes Indiennes" from the menu bar,
// its dialog (Cancel stops, OK shows the table of the Vimshottari periods with their dates).

#include "ProgrammeEssai.h"
#include "GlyphesEssai.h"
#include "MenusEssai.h"
#include "astro/Symboliques.h"
#include "core/FC.h"
#include "drawing/EtatDessin.h"
#include "drawing/GeometrieRoue.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/Dossiers.h"
#include "options/GestionOptionsNoms.h"
#include "core/Restaurer.h"
#include "core/GestionFontes.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "shell/Dispatch.h"
#include "shell/FichiersReglages.h"
#include "tables/ModeleGrille.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"
#include "windows/FrmPeriodesIndiennes.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace essai_periodes_indiennes {

namespace {

// 15 March 1965, 14:30 in Paris (UT+1).
const QString kNaissance =
    QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");

const GrilleTableau* GrilleCourante()
{
    FrmDonne* f = FenetresTableau::Fenetre(FenetresTableau::Courante());
    return f ? &f->Modele().grille() : nullptr;
}

class PeriodesIndiennes : public ProgrammeEssai {};

// The item of the menu bar that sends a command; null when none.
using essai::ActionMenu;

// The Moon of the chart, 149.13882 degrees in the tropical zodiac (astronomy-engine 2.1.19,
// EclipticGeoMoon at 1965-03-15 13:30 UT), stands 18.541 % into Purva Phalguni (146 deg 40' to
// 160 deg), the Sun's nakshatra: 4.8875 years of the Sun's 6 remain at birth. Worked by hand with
// the Vimshottari years (Brihat Parasara Hora Sastra, ch. 46) and years of 365.25 days: the Sun's
// period began on 3 Feb 1964; its sub-periods of Mars (21 Nov 1964), Rahu (29 Mar 1965), Saturn
// (10 Dec 1966) and Mercury (22 Nov 1967) follow; the Moon's period starts on 2 Feb 1970, Mars's
// on 3 Feb 1980 and Venus's, the last, on 3 Feb 2064. The sub-periods of the Sun and the Moon,
// over before the birth, are left out.
TEST_F(PeriodesIndiennes, TheVimshottariPeriodsOfTheChartAfterTheirDialog)
{
    Executer(
        [&](FrmPelwick& fenetre) {
            MontrerThemeNatal();
            ASSERT_EQ(CommandeFenetre, 78);
            QAction* periodes = ActionMenu(fenetre, 122);
            ASSERT_NE(periodes, nullptr);
            ASSERT_TRUE(periodes->isEnabled());
            OptInt[24] = 7;   // not 1: years of 365 days
            OptInt[32] = 0;
            const auto longitudes = LongitudePoint;
            bool vu = false;
            QString titre;
            auto repondre = [&](bool ok) {
                QTimer::singleShot(0, [&, ok] {
                    auto* f = qobject_cast<FrmPeriodesIndiennes*>(QApplication::activeModalWidget());
                    if (!f) return;
                    vu = true;
                    titre = f->windowTitle();
                    EXPECT_TRUE(f->Chx365->isChecked());
                    EXPECT_FALSE(f->Cas32->isChecked());
                    f->Cas32->setChecked(true);
                    (ok ? f->CmdOk : f->CmdCan)->click();
                });
            };
            // Cancel: no table, the options as they were.
            const int fenetres = FenetresTableau::NombreOuvertes();
            repondre(false);
            periodes->trigger();
            QApplication::processEvents();
            ASSERT_TRUE(vu);
            EXPECT_EQ(titre, QString::fromUtf8("Astrologie de l'Inde : Périodes ou Dasas"));
            EXPECT_EQ(FenetresTableau::NombreOuvertes(), fenetres);
            EXPECT_EQ(OptInt[24], 7);
            EXPECT_EQ(OptInt[32], 0);

            // OK with the sub-periods only, then the table.
            vu = false;
            QTimer::singleShot(0, [&] {
                auto* f = qobject_cast<FrmPeriodesIndiennes*>(QApplication::activeModalWidget());
                if (!f) return;
                vu = true;
                f->CmdOk->click();
            });
            periodes->trigger();
            QApplication::processEvents();
            ASSERT_TRUE(vu);
            EXPECT_EQ(OptInt[24], 0);
            EXPECT_EQ(OptInt[32], 0);
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(g->texte(0, 0), QString::fromUtf8("Période :"));
            for (size_t i = 1; i <= 9; ++i) EXPECT_EQ(g->texte(0, i), QString::number(i));
            EXPECT_EQ(g->texte(1, 4), QStringLiteral("Balance ="));
            EXPECT_EQ(g->texte(1, 5), QStringLiteral("Soleil"));
            // 4.88753 years: 4 years, 10.650 months, the last 0.650 of a month of 30 days 19.5 days.
            EXPECT_EQ(g->texte(1, 6), QStringLiteral("004a 10m 20j"));
            EXPECT_EQ(g->texte(2, 0), QStringLiteral("Soleil"));
            EXPECT_EQ(g->texte(2, 1), QStringLiteral("Mars : 21.Nov.1964"));
            EXPECT_EQ(g->texte(2, 2), QStringLiteral("Noeud Lune Vrai : 29.Mar.1965"));
            EXPECT_EQ(g->texte(2, 4), QString::fromUtf8("Saturne : 10.Déc.1966"));
            EXPECT_EQ(g->texte(2, 5), QStringLiteral("Mercure : 22.Nov.1967"));
            EXPECT_EQ(g->texte(3, 0), QStringLiteral("Lune"));
            EXPECT_EQ(g->texte(3, 1), QString::fromUtf8("Lune : 02.Fév.1970"));
            EXPECT_EQ(g->texte(4, 1), QString::fromUtf8("Mars : 03.Fév.1980"));
            EXPECT_EQ(g->texte(10, 1), QString::fromUtf8("Vénus : 03.Fév.2064"));
            // The chart as it was.
            EXPECT_EQ(LongitudePoint, longitudes);
            EXPECT_EQ(CommandeFenetre, 78);
        },
        [&] { ThemeDuDemarrage(kNaissance); });
}

// The same periods with glyphs in tables (their option and the symbol font A): every dated cell becomes the lord's
// glyph and the date in the next column, and the numbers of the heading leave a column free after each (the dates of
// the test above).
TEST_F(PeriodesIndiennes, WithGlyphsEveryDatedPeriodTakesTwoColumns)
{
    Executer(
        [&](FrmPelwick& fenetre) {
            MontrerThemeNatal();
            QAction* periodes = ActionMenu(fenetre, 122);
            ASSERT_NE(periodes, nullptr);
            OptInt[24] = 0;
            OptInt[32] = 0;
            const GlyphesEnTableaux glyphesEnTableaux;
            const std::array<QString, 7>& glyphes = glyphesEnTableaux.glyphes;
            QTimer::singleShot(0, [] {
                if (auto* f = qobject_cast<FrmPeriodesIndiennes*>(QApplication::activeModalWidget())) f->CmdOk->click();
            });
            periodes->trigger();
            QApplication::processEvents();
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            for (size_t i = 1; i <= 9; ++i) {
                EXPECT_EQ(g->texte(0, 2 * i - 1), QString::number(i));
                EXPECT_EQ(g->texte(0, 2 * i), QString());
            }
            EXPECT_EQ(g->texte(2, 0), QStringLiteral("Soleil"));
            struct Cellule {
                size_t ligne, colonne;
                int16_t point;
                const char* date;
            } cellules[] = {{2, 1, 4, "21.Nov.1964"},
                            {2, 7, 6, "10.Déc.1966"},
                            {2, 9, 2, "22.Nov.1967"},
                            {3, 1, 1, "02.Fév.1970"},
                            {4, 1, 4, "03.Fév.1980"}};
            for (const Cellule& c : cellules) {
                SCOPED_TRACE(testing::Message() << c.ligne << " " << c.colonne);
                EXPECT_TRUE(g->cellule(c.ligne, c.colonne).symbole);
                EXPECT_EQ(g->texte(c.ligne, c.colonne), glyphes[size_t(c.point)]);
                EXPECT_EQ(g->texte(c.ligne, c.colonne + 1), QString::fromUtf8(c.date));
            }
        },
        [&] { ThemeDuDemarrage(kNaissance); });
}

// The ashtakavarga (command 429, "Ashtakavargas" from the menu bar) of the chart in the sidereal
// zodiac of Lahiri: the points each planet gives to each sign from the eight references, its own
// sign in brackets, and the totals of the signs, 337 in all. Reference values from
// tests/techniques/data/references_ashtakavarga.mjs (astronomy-engine 2.1.19, Lahiri's ayanamsa
// 23.3756 degrees, the rules of Brihat Parashara Hora Shastra typed apart from the shipped file):
// Sun, Mercury in Pisces, Moon, Mars in Leo, Jupiter in Aries, Venus, Saturn in Aquarius, the
// Ascendant in Cancer, each a degree or more from a sign's edge.
TEST_F(PeriodesIndiennes, TheAshtakavargaOfTheChartInTheSiderealZodiacOfLahiri)
{
    Executer(
        [&](FrmPelwick& fenetre) {
            OptInt[6] = 4;   // Sidereal, Lahiri's ayanamsa
            MontrerThemeNatal();
            ASSERT_EQ(CommandeFenetre, 78);
            // The Sun of 354.757 tropical degrees, 331.38 in Lahiri's zodiac.
            ASSERT_NEAR(LongitudePoint[0][0] / FC::Degre, 354.757 - 23.3756, 0.05);
            QAction* ashtakavarga = ActionMenu(fenetre, 429);
            ASSERT_NE(ashtakavarga, nullptr);
            ASSERT_TRUE(ashtakavarga->isEnabled());
            const auto longitudes = LongitudePoint;
            ashtakavarga->trigger();
            QApplication::processEvents();
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            ASSERT_EQ(g->lignes.size(), 9u);
            EXPECT_EQ(g->texte(0, 1), QString::fromUtf8("Bél"));
            EXPECT_EQ(g->texte(0, 12), QStringLiteral("Poi"));
            const char* lignes[9] = {
                nullptr,
                "Soleil 3 5 4 2 5 5 4 4 5 4 4 [3]",
                "Lune 5 6 5 3 [3] 4 6 2 6 5 2 2",
                "Mars 1 5 2 4 [4] 5 2 2 4 5 3 2",
                "Mercure 3 6 3 3 5 5 3 6 4 3 7 [6]",
                "Jupiter [6] 4 7 5 3 3 4 6 5 5 3 5",
                "Vénus 4 4 4 4 4 4 6 6 5 4 [4] 3",
                "Saturne 3 2 4 4 2 3 5 1 6 5 [2] 2",
                "Total 25 32 29 25 26 29 30 27 35 31 25 23",
            };
            for (size_t l = 1; l < 9; ++l) {
                QStringList cellules;
                for (size_t c = 0; c < 13; ++c) cellules << g->texte(l, c);
                EXPECT_EQ(cellules.join(u' '), QString::fromUtf8(lignes[l])) << l;
            }
            // The chart as it was.
            EXPECT_EQ(LongitudePoint, longitudes);
            EXPECT_EQ(OptInt[6], 4);
            EXPECT_EQ(CommandeFenetre, 78);
        },
        [&] { ThemeDuDemarrage(kNaissance); });
}

// The Indian chart table (command 90, "Astrologie de l'Inde" from the menu bar) of the chart in
// Lahiri's zodiac: a row per point, the Ascendant first, with its sign in the divisional charts and
// its nakshatra with the nakshatra's lord. Worked by hand from the positions of
// tests/techniques/data/references_ashtakavarga.mjs (astronomy-engine 2.1.19, Lahiri 23.3756
// degrees) with the navamsa rule of Brihat Parashara Hora Shastra ch. 6 (the ninths of fire signs
// from Aries, of water signs from Cancer) and the nakshatras of 13 deg 20' with their Vimshottari
// lords: the Ascendant 104.32 (Cancer 14.3, Pushya, Saturn; navamsa Scorpio), the Sun 331.38
// (Pisces 1.4, Purva Bhadrapada, Jupiter; navamsa Cancer), the Moon 125.76 (Leo 5.8, Magha, Ketu;
// navamsa Taurus). The chart, the options and the divisional factor are as they were afterwards.
TEST_F(PeriodesIndiennes, TheIndianTableOfTheChartInTheSiderealZodiacOfLahiri)
{
    Executer(
        [&](FrmPelwick& fenetre) {
            OptInt[6] = 4;
            MontrerThemeNatal();
            ASSERT_EQ(CommandeFenetre, 78);
            QAction* inde = ActionMenu(fenetre, 90);
            ASSERT_NE(inde, nullptr);
            ASSERT_TRUE(inde->isEnabled());
            const auto longitudes = LongitudePoint;
            const auto options = OptInt;
            FacteurDivisionnel = 7.5f;
            inde->trigger();
            QApplication::processEvents();
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            QString vidage;
            for (size_t l = 0; l < g->lignes.size(); ++l) {
                for (size_t c = 0; c < 24; ++c) vidage += g->texte(l, c) + u'|';
                vidage += u'\n';
            }
            SCOPED_TRACE(vidage.toStdString());
            // The heading of the planets: the divisions, then the nakshatra columns; the signs are
            // abbreviated.
            const int entete = 7;
            EXPECT_EQ(g->texte(entete, 2), QStringLiteral("/1"));
            EXPECT_EQ(g->texte(entete, 10), QStringLiteral("/9"));
            EXPECT_EQ(g->texte(entete, 21), QStringLiteral("/60"));
            EXPECT_EQ(g->texte(entete, 22), QStringLiteral("Nak"));
            EXPECT_EQ(g->texte(entete, 23), QStringLiteral("Nakshatras"));
            struct Cas {
                const char* signe;
                const char* navamsa;
                const char* maitre;
                const char* nakshatra;
            } cas[] = {{"Can", "Sco", "Saturne", "Pushya"},
                       {"Poi", "Can", "Jupiter", "Purva Bhadrapada"},
                       {"Lio", "Tau", "Noeud Sud", "Magha"}};
            for (size_t k = 0; k < 3; ++k) {
                const size_t l = size_t(entete + 1) + k;
                EXPECT_EQ(g->texte(l, 2), QString::fromUtf8(cas[k].signe)) << k;
                EXPECT_EQ(g->texte(l, 10), QString::fromUtf8(cas[k].navamsa)) << k;
                EXPECT_EQ(g->texte(l, 22), QString::fromUtf8(cas[k].maitre)) << k;
                EXPECT_EQ(g->texte(l, 23), QString::fromUtf8(cas[k].nakshatra)) << k;
            }
            EXPECT_EQ(g->texte(entete + 2, 0), QStringLiteral("Soleil"));
            // The friendship block below the points: the Sun's row, malefic, its own column empty
            // and a relation letter for each other planet.
            int amis = -1;
            for (int l = entete; l < int(g->lignes.size()); ++l)
                if (g->texte(size_t(l), 1) == QStringLiteral("Amis/Ennemis")) amis = l;
            ASSERT_GT(amis, entete + 10);
            EXPECT_EQ(g->texte(size_t(amis + 1), 1), QStringLiteral("Soleil"));
            EXPECT_EQ(g->texte(size_t(amis + 1), 0), QStringLiteral("-"));
            EXPECT_EQ(g->texte(size_t(amis + 1), 2), QString());
            for (size_t c = 3; c <= 8; ++c)
                EXPECT_TRUE(QStringLiteral("EenaA").contains(g->texte(size_t(amis + 1), c))) << c;
            // The chart, the options and the divisional factor as they were.
            EXPECT_EQ(LongitudePoint, longitudes);
            EXPECT_EQ(OptInt, options);
            EXPECT_EQ(FacteurDivisionnel, 7.5f);
            FacteurDivisionnel = 0;
            EXPECT_EQ(CommandeFenetre, 78);
        },
        [&] { ThemeDuDemarrage(kNaissance); });
}

// The program's start-up gives the lower layers the Indian rules: the harmonic and divisional
// longitudes of the directed and divisional charts (a factor of 1.5 at 359 degrees is 538.5, that is
// 178.5 degrees; the navamsa of 10 Aries is 0 Cancer), the lord of each nakshatra of the Indian wheel
// (Aswini Ketu, Bharani Venus, Krittika the Sun: points 13, 3, 0) and the divisions of the grid of
// twenty divisional charts (the 13th is the shodasamsa, D16; the 20th the shashtiamsa, D60).
TEST_F(PeriodesIndiennes, TheStartUpGivesTheWheelAndTheChartsTheIndianRules)
{
    Executer([&](FrmPelwick&) {
        const auto inversion = InversionSignesSlot;
        InversionSignesSlot = {};
        float facteur = 1.5f;
        EXPECT_NEAR(Symboliques::GetAngleAffichage(facteur, 359 * FC::Degre) / FC::Degre, 178.5, 1e-9);
        facteur = 9;
        EXPECT_NEAR(Symboliques::GetAngleAffichage(facteur, 10 * FC::Degre) / FC::Degre, 90, 1e-9);
        InversionSignesSlot = inversion;
        ASSERT_TRUE(ServicesRoue.SigneVersPoint);
        EXPECT_EQ(ServicesRoue.SigneVersPoint(0), 13);
        EXPECT_EQ(ServicesRoue.SigneVersPoint(1), 3);
        EXPECT_EQ(ServicesRoue.SigneVersPoint(2), 0);
        ASSERT_TRUE(ServicesRoue.TypeCarteIndienne);
        EXPECT_EQ(ServicesRoue.TypeCarteIndienne(13), 16);
        EXPECT_EQ(ServicesRoue.TypeCarteIndienne(20), 60);
    });
}

}  // namespace

namespace {

// The companion tables of a South Indian drawing with its ashtakavarga table option: the chart's
// ashtakavarga follows the drawing, after that of its navamsa chart. The Sun of the chart in
// Lahiri's zodiac, 331.38 degrees (see above), is in Pisces and in the navamsa of Cancer (the
// first ninth of a water sign counts from Cancer: Brihat Parashara Hora Shastra ch. 6), so the
// bracketed own sign of the Sun's row moves from Pisces to Cancer.
TEST_F(PeriodesIndiennes, TheSouthIndianDrawingShowsTheAshtakavargaOfItsNavamsaAndOfItsChart)
{
    Executer(
        [&](FrmPelwick&) {
            OptInt[6] = 4;
            OptInt[29] = 11;   // the South Indian drawing
            const int avant = FenetresTableau::NombreOuvertes();
            MontrerThemeNatal();
            ASSERT_EQ(CommandeFenetre, 78);
            ASSERT_EQ(TypeDessinCarte, 11);
            // The table option of the chart dialog ticked; the companion tables follow the drawing.
            OptInt[299] = 1;
            // No divisional chart chosen (the dialog's list of a South Indian chart starts with the
            // layout of three charts, 0; a run of the dialog built for another drawing type leaves
            // 1, the chart alone, which has no navamsa companion).
            FacteurDivisionnel = 0;
            AS::AfficherTableauAssocie();
            QApplication::processEvents();
            ASSERT_GE(FenetresTableau::NombreOuvertes(), avant + 1);
            QStringList soleils;
            for (int16_t s = 0; s < 10; ++s)
                if (FrmDonne* f = FenetresTableau::Fenetre(s); f && f->Modele().grille().lignes.size() == 9)
                    for (size_t c = 1; c < 13; ++c)
                        if (f->Modele().grille().texte(1, c).startsWith(u'['))
                            soleils << f->Modele().grille().texte(0, c);
            EXPECT_TRUE(soleils.contains(QStringLiteral("Poi"))) << qPrintable(soleils.join(u' '));
            EXPECT_TRUE(soleils.contains(QStringLiteral("Can"))) << qPrintable(soleils.join(u' '));
        },
        [&] { ThemeDuDemarrage(kNaissance); });
}

}  // namespace

namespace essai_dasas_lahiri {

// A date of the periods table ("Lord : dd.Mmm.yyyy", French months) as a day; invalid when the
// month is not one of those this test meets.
QDate DateCellule(const QString& cellule)
{
    const QString d = cellule.section(QStringLiteral(" : "), 1);
    static const QStringList mois = {QStringLiteral("Jan"), QString::fromUtf8("Fév"), QStringLiteral("Mar")};
    const QStringList parties = d.split(u'.');
    if (parties.size() != 3) return {};
    const int m = int(mois.indexOf(parties[1])) + 1;
    return m > 0 ? QDate(parties[2].toInt(), m, parties[0].toInt()) : QDate();
}

// The Vimshottari periods of the chart in Lahiri's zodiac, from the menu bar, against the dates
// of tests/e2e/references_dasas.mjs (astronomy-engine 2.1.19: the Moon at 125.763 degrees, in
// Magha, Ketu's nakshatra, 3.974 years of Ketu remaining at birth), to 4 days over the 120 years:
// Ketu's sub-periods over before the birth are left out (its row starts with Rahu's), then Venus
// from 6 March 1969 to Mercury from 6 March 2065.
TEST_F(PeriodesIndiennes, TheVimshottariPeriodsOfTheChartInLahirisZodiac)
{
    Executer(
        [&](FrmPelwick& fenetre) {
            OptInt[6] = 4;
            MontrerThemeNatal();
            ASSERT_EQ(CommandeFenetre, 78);
            OptInt[24] = 0;
            OptInt[32] = 0;
            QTimer::singleShot(0, [] {
                if (auto* f = qobject_cast<FrmPeriodesIndiennes*>(QApplication::activeModalWidget())) f->CmdOk->click();
            });
            QAction* periodes = ActionMenu(fenetre, 122);
            ASSERT_NE(periodes, nullptr);
            periodes->trigger();
            QApplication::processEvents();
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            ASSERT_GE(g->lignes.size(), 11u);
            EXPECT_EQ(g->texte(1, 5), QStringLiteral("Noeud Sud"));
            // 3.97429 years: 3 years, 11.69 months, 0.69 of a month of 30 days 20.7 days (a day
            // less with a Moon some arc seconds further on).
            EXPECT_TRUE(g->texte(1, 6) == QStringLiteral("003a 11m 21j") ||
                        g->texte(1, 6) == QStringLiteral("003a 11m 20j"))
                << qPrintable(g->texte(1, 6));
            struct Cas {
                size_t ligne, colonne;
                const char* maitre;
                QDate date;
            } cas[] = {
                {2, 1, "Noeud Lune Vrai", QDate(1965, 2, 3)}, {2, 2, "Jupiter", QDate(1966, 2, 22)},
                {2, 3, "Saturne", QDate(1967, 1, 29)},        {2, 4, "Mercure", QDate(1968, 3, 8)},
                {3, 1, "Vénus", QDate(1969, 3, 6)},           {4, 1, "Soleil", QDate(1989, 3, 6)},
                {5, 1, "Lune", QDate(1995, 3, 6)},            {6, 1, "Mars", QDate(2005, 3, 6)},
                {7, 1, "Noeud Lune Vrai", QDate(2012, 3, 5)}, {8, 1, "Jupiter", QDate(2030, 3, 6)},
                {9, 1, "Saturne", QDate(2046, 3, 6)},         {10, 1, "Mercure", QDate(2065, 3, 6)},
            };
            EXPECT_EQ(g->texte(2, 0), QStringLiteral("Noeud Sud"));
            for (const Cas& c : cas) {
                const QString cellule = g->texte(c.ligne, c.colonne);
                EXPECT_TRUE(cellule.startsWith(QString::fromUtf8(c.maitre) + QStringLiteral(" : ")))
                    << qPrintable(cellule);
                const QDate d = DateCellule(cellule);
                ASSERT_TRUE(d.isValid()) << qPrintable(cellule);
                EXPECT_LE(std::abs(d.daysTo(c.date)), 4) << qPrintable(cellule);
            }
        },
        [&] { ThemeDuDemarrage(kNaissance); });
}

}  // namespace essai_dasas_lahiri
}  // namespace essai_periodes_indiennes
