// The Indian periods of one chart as the user reads them in their table, for each length of year the
// periods dialog and the start codes give (365.25 days, 360, the lunar year, the sidereal year) and
// with the inner periods of each sub-period.

#include "GlyphesEssai.h"
#include "MenusEssai.h"
#include "TableauxEssai.h"
#include "core/LigneCommande.h"
#include "core/Restaurer.h"
#include "options/Options.h"
#include "tables/ModeleGrille.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"
#include "windows/FrmPeriodesIndiennes.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

namespace essai_dasas_durees {

namespace {

struct Cellule {
    size_t ligne, colonne;
    const char* texte;
};

// "Périodes Indiennes" from the menu bar, its dialog answered with the year's length and the inner
// periods box, then OK; the table of the current window.
const GrilleTableau* Periodes(FrmPelwick& fenetre, bool annee360, bool interPeriodes)
{
    QAction* periodes = essai::ActionMenu(fenetre, 122);
    if (!periodes || !periodes->isEnabled()) return nullptr;
    QTimer::singleShot(0, [=] {
        auto* f = qobject_cast<FrmPeriodesIndiennes*>(QApplication::activeModalWidget());
        if (!f) return;
        (annee360 ? f->Chx360 : f->Chx365)->setChecked(true);
        f->Cas32->setChecked(interPeriodes);
        f->CmdOk->click();
    });
    periodes->trigger();
    QApplication::processEvents();
    return GrilleCourante();
}

class DasasDurees : public ProgrammeEssai {};

// Reference dates worked apart from the program, for the chart kJour (15 March 1965, 14:30 in
// Paris, 13:30 UT): its Moon at 149.13882 tropical degrees (astronomy-engine 2.1.19,
// EclipticGeoMoon at 1965-03-15 13:30 UT) stands 0.1854115 into the Sun's
// nakshatra of the cycle of nine (Uttara Phalguni), so 0.1854115 of the Sun's 6 years had run at
// birth (JD 2438835.0625); the Vimshottari years (Brihat Parasara Hora Sastra, ch. 46) and the
// start of each period, S = J - y x B then E = S + y x years x 360, with y days per degree of the
// cycle, converted to calendar dates by Python's datetime from JD 2451545.0 = 1 Jan 2000 12h UT.
// Each date below stands at least 3 hours from a midnight (the table shows the day only), except
// the 360-day year's, all at 01:46 UT.
struct Annee {
    const char* nom;
    int32_t code;      // start code
    bool annee360;     // "360 jours" in the dialog
    std::vector<Cellule> cellules;
};

TEST_F(DasasDurees, EachLengthOfYearDatesThePeriodsOfTheTable)
{
    const std::vector<Annee> annees = {
        // y = 1: the Moon's period at J + 0.8145885 x 2160 days, Mars's 3600 days later.
        {"360 days", 0, true,
         {{2, 2, "Noeud Lune Vrai : 29.Mar.1965"}, {3, 1, "Lune : 08.Jan.1970"}, {4, 1, "Mars : 17.Nov.1979"}}},
        // Start code 165 with 360 days: the lunar year of 354.36708 days.
        {"lunar year", 165, true,
         {{3, 1, "Lune : 11.Déc.1969"}, {3, 3, "Noeud Lune Vrai : 27.Avr.1971"}, {4, 1, "Mars : 25.Aou.1979"}}},
        // Start code 165 with 365 days: the sidereal year of 365.25636574 days; a day later than
        // with 365.25 days (04.Jun.2067, 02.Fév.2070, 04.Avr.2071) a century on.
        {"sidereal year", 165, false,
         {{10, 0, "Vénus"},
          {10, 2, "Soleil : 05.Jun.2067"},
          {10, 4, "Mars : 03.Fév.2070"},
          {10, 5, "Noeud Lune Vrai : 05.Avr.2071"}}},
    };
    Executer(
        [&](FrmPelwick& fenetre) {
            MontrerThemeNatal();
            const Restaurer<int32_t> code(CodeDemarrage);
            for (const Annee& a : annees) {
                SCOPED_TRACE(a.nom);
                CodeDemarrage = a.code;
                const GrilleTableau* g = Periodes(fenetre, a.annee360, false);
                ASSERT_NE(g, nullptr);
                EXPECT_EQ(OptInt[24], a.annee360 ? 1 : 0);
                // The balance is counted in years of the cycle, whatever their length.
                EXPECT_EQ(g->texte(1, 6), QStringLiteral("004a 10m 20j"));
                for (const Cellule& c : a.cellules)
                    EXPECT_EQ(g->texte(c.ligne, c.colonne), QString::fromUtf8(c.texte))
                        << c.ligne << " " << c.colonne;
            }
        },
        [&] { ThemeDuDemarrage(kJour); });
}

// With "Sous-Périodes : Ajouter Inter-Périodes" ticked, each main period has a row of its own with
// its lord, and each sub-period still running at birth or later a row "Lord-Sub" followed by its nine
// inner periods from the sub's own lord, those over before the birth included. Years of 365.25 days;
// the dates worked as above: the Sun's sub-periods of the Sun and the Moon ended before the birth,
// Sun-Mars (21 Nov 1964 to 29 Mar 1965) is the first listed, its inner periods of Mars, Rahu,
// Jupiter, Saturn, Mercury, Ketu, Venus, the Sun (12 Mar 1965) and the Moon (18 Mar 1965).
TEST_F(DasasDurees, TheInnerPeriodsOfEachSubPeriodHaveARowOfTheirOwn)
{
    Executer(
        [&](FrmPelwick& fenetre) {
            MontrerThemeNatal();
            const GrilleTableau* g = Periodes(fenetre, false, true);
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(OptInt[32], 1);
            const Cellule cellules[] = {
                {0, 0, "Période :"},
                {1, 4, "Balance ="},
                {1, 5, "Soleil"},
                {2, 0, "Soleil"},
                {2, 1, ""},
                {3, 0, "Soleil-Mars"},
                {3, 1, "Mars : 21.Nov.1964"},
                {3, 5, "Mercure : 24.Jan.1965"},
                {3, 8, "Soleil : 12.Mar.1965"},
                {3, 9, "Lune : 18.Mar.1965"},
                {4, 0, "Soleil-Noeud Lune Vrai"},
                {6, 0, "Soleil-Saturne"},
                {6, 1, "Saturne : 10.Déc.1966"},
                {6, 2, "Mercure : 03.Fév.1967"},
                {9, 0, "Soleil-Vénus"},
                {9, 1, "Vénus : 02.Fév.1969"},
                {10, 0, "Lune"},
                {10, 1, ""},
                {11, 0, "Lune-Lune"},
                {11, 1, "Lune : 02.Fév.1970"},
            };
            for (const Cellule& c : cellules)
                EXPECT_EQ(g->texte(c.ligne, c.colonne), QString::fromUtf8(c.texte)) << c.ligne << " " << c.colonne;
        },
        [&] { ThemeDuDemarrage(kJour); });
}

// The same inner periods with glyphs in tables: the glyphs of the two lords follow each other in
// the row's first cell, a blank between them, and each inner period is its lord's glyph and its
// date in the next column (the dates above).
TEST_F(DasasDurees, WithGlyphsTheLordsOfASubPeriodFollowEachOther)
{
    Executer(
        [&](FrmPelwick& fenetre) {
            MontrerThemeNatal();
            const GlyphesEnTableaux glyphesEnTableaux;
            const std::array<QString, 7>& glyphes = glyphesEnTableaux.glyphes;
            const GrilleTableau* g = Periodes(fenetre, false, true);
            ASSERT_NE(g, nullptr);
            // Chart points: 0 the Sun, 1 the Moon, 2 Mercury, 4 Mars, 6 Saturn.
            EXPECT_EQ(g->texte(3, 0), glyphes[0] + u' ' + glyphes[4]);
            EXPECT_TRUE(g->cellule(3, 0).symbole);
            EXPECT_EQ(g->texte(6, 0), glyphes[0] + u' ' + glyphes[6]);
            const struct {
                size_t ligne, colonne;
                int16_t point;
                const char* date;
            } cellules[] = {{3, 1, 4, "21.Nov.1964"}, {3, 9, 2, "24.Jan.1965"}, {3, 15, 0, "12.Mar.1965"},
                            {3, 17, 1, "18.Mar.1965"}, {6, 1, 6, "10.Déc.1966"}, {11, 1, 1, "02.Fév.1970"}};
            for (const auto& c : cellules) {
                SCOPED_TRACE(testing::Message() << c.ligne << " " << c.colonne);
                EXPECT_TRUE(g->cellule(c.ligne, c.colonne).symbole);
                EXPECT_EQ(g->texte(c.ligne, c.colonne), glyphes[size_t(c.point)]);
                EXPECT_EQ(g->texte(c.ligne, c.colonne + 1), QString::fromUtf8(c.date));
            }
        },
        [&] { ThemeDuDemarrage(kJour); });
}

// The periods are dated on the chart's clock: the same birth as above (13:30 UT) entered as 10:30 at
// UT-3. With years of 360 days the Moon's period begins at 01:46 UT on 8 January 1970 (worked above),
// 22:46 on the 7th on that clock; the balance is the same.
TEST_F(DasasDurees, ThePeriodsAreDatedOnTheChartsClock)
{
    Executer(
        [&](FrmPelwick& fenetre) {
            MontrerThemeNatal();
            const GrilleTableau* g = Periodes(fenetre, true, false);
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(g->texte(1, 6), QStringLiteral("004a 10m 20j"));
            EXPECT_EQ(g->texte(3, 0), QStringLiteral("Lune"));
            EXPECT_EQ(g->texte(3, 1), QStringLiteral("Lune : 07.Jan.1970"));
        },
        [&] {
            ThemeDuDemarrage(
                QStringLiteral("Raroza*Jean,1965031510.30,002E2100,48N5200,France #Ile-de-France,Paris,03W00,M.,,,,"));
        });
}

// A published worked example ("Dasa Balance", saravali.de): a man born on 6 July 1935 at 11:45 local
// mean time at 91°41' E, 29°43' N (05:38:16 UT) has his Moon at 20°37' Leo in the Lahiri zodiac, in
// Purva Phalguni, so his first main period is Venus's; the page's second main period, the Sun's,
// begins on 1 August 1944. By the Moon's length in its nakshatra, 437' of its 800' had run, so
// 20 x 363/800 = 9.075 years of Venus (of 365.25 days) remained: the Sun's period from 1 August 1944,
// 21h UT. The page gives the Moon to the minute of arc, which moves that date by 4.6 days each way:
// 28 July to 6 August 1944, a balance of 9 years and 0 to 1 month. The main periods then follow the
// Vimshottari order (Brihat Parasara Hora Sastra, ch. 46).
TEST_F(DasasDurees, ThePublishedExampleOfAVenusBalanceInTheLahiriZodiac)
{
    Executer(
        [&](FrmPelwick& fenetre) {
            const Restaurer<int16_t> zodiaque(OptInt[6]);
            OptInt[6] = 4;   // "Sidéral 'Ayanamsa' (Lahiri)"
            MontrerThemeNatal();
            const GrilleTableau* g = Periodes(fenetre, false, false);
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(g->texte(1, 4), QStringLiteral("Balance ="));
            EXPECT_EQ(g->texte(1, 5), QString::fromUtf8("Vénus"));
            const QString balance = g->texte(1, 6);
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^009a 0[01]m \\d\\dj$")).match(balance).hasMatch())
                << qPrintable(balance);
            const char* seigneurs[] = {"Vénus",   "Soleil",  "Lune",    "Mars",     "Noeud Lune Vrai",
                                       "Jupiter", "Saturne", "Mercure", "Noeud Sud"};
            for (size_t m = 0; m < std::size(seigneurs); ++m)
                EXPECT_EQ(g->texte(2 + m, 0), QString::fromUtf8(seigneurs[m])) << m;
            // The Sun's first sub-period opens its main period.
            QStringList dates;
            for (int jour = 28; jour <= 31; ++jour) dates << QStringLiteral("Soleil : %1.Jul.1944").arg(jour);
            for (int jour = 1; jour <= 6; ++jour)
                dates << QStringLiteral("Soleil : %1.Aou.1944").arg(jour, 2, 10, QChar(u'0'));
            EXPECT_TRUE(dates.contains(g->texte(3, 1))) << qPrintable(g->texte(3, 1));
        },
        [&] {
            ThemeDuDemarrage(
                QStringLiteral("Essai*Saravali,1935070611.45,091E4100,29N4300,Chine #Tibet,Kohonor,06E07,M.,,,,"));
        });
}

}  // namespace

}  // namespace essai_dasas_durees
