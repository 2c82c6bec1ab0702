// The ephemerides on the user's road: "User ephemeris" prints a year of declination tables, two
// months a sheet, and shows January in the page viewer; it prints a year of monthly pages read back
// from the PDF file as the user reads them; "Table of houses" opens at the latitude of
// the chart of the start when the last latitude typed lies beyond the limit of Koch, refuses 70°
// with Koch, and shows its first page for Placidus.

#include "ProgrammeEssai.h"
#include "common/PagesPdf.h"
#include "core/CartesSlots.h"
#include "ephemeris/EtatEphemerides.h"
#include "ephemeris/ReglagesEphemerides.h"
#include "ephemeris/forms/EpGenererEph.h"
#include "ephemeris/forms/EpPageEph.h"
#include "LecturePdf.h"
#include "common/LignesPdf.h"
#include "PageAide.h"
#include "options/Options.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTextBrowser>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cmath>

namespace essai_ephemerides {

namespace {

// 15 March 1965, 14:30 in Paris (48°52' N).
const QString kNaissance =
    QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");

class Ephemerides : public ProgrammeEssai {
protected:
    struct PagesMensuelles;
    static void ImprimerPagesMensuelles(PagesMensuelles& p, QStringList& vus);
    // The monthly pages of 2024 printed from the menu over the start chart, then `lire` run on them
    // and on the windows and messages that came up.
    void SurPagesMensuelles(const std::function<void(PagesMensuelles&, const QStringList&)>& lire);
    // "User ephemeris" opened from its menu and the year 2024 of page content `contenu` printed to
    // the PDF file `chemin`; the dialog left open, null when it did not open or print.
    static EpGenererEph* ImprimerAnnee2024(int contenu, const QString& chemin)
    {
        Commande(549);
        EpGenererEph* d = EpGenererEph::Instance();
        EXPECT_NE(d, nullptr);
        if (!d) return nullptr;
        d->TxtAnnee[0]->setText(QStringLiteral("2024"));
        d->ChxLaOuDe[static_cast<size_t>(contenu)]->click();
        QPdfWriter pdf(chemin);
        const bool imprime = d->GenererSur(pdf);
        EXPECT_TRUE(imprime);
        return imprime ? d : nullptr;
    }
};

TEST_F(Ephemerides, AYearOfDeclinationTablesAndTheTablesOfHouses)
{
    Executer(
        [&](FrmPelwick&) {
            Veilleur veilleur;
            // "User ephemeris": declinations of 2024 printed to PDF, six sheets of two months.
            QTemporaryDir dossier;
            const QString chemin = dossier.filePath(QStringLiteral("declinaisons.pdf"));
            EpGenererEph* d = ImprimerAnnee2024(2, chemin);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(PagesPdf(chemin), 6);
            EXPECT_EQ(ChoixPageEph, 2);
            // On the screen: January alone, drawn whole within the viewer, which fits the screen.
            d->CmdOk[1]->click();
            EpPageEph* v = d->Visionneuse();
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->Mois(), 1);
            EXPECT_FALSE(v->Image().isNull());
            EXPECT_FALSE(v->CmdHome->isVisibleTo(v));
            const QRect ecran = v->screen()->availableGeometry();
            EXPECT_LE(v->frameGeometry().height(), ecran.height());
            v->CmdNext->click();
            EXPECT_EQ(v->Mois(), 2);

            // "Table of houses": the last latitude typed was 70° with Koch, beyond its limit: the
            // box opens with the latitude of the start chart, Paris.
            ReglagesEph::EnregistrerTable(2, QStringLiteral("70.00"), 0);
            Commande(550);
            d = EpGenererEph::Instance();
            ASSERT_NE(d, nullptr);
            EXPECT_TRUE(d->ChxSys[2]->isChecked());
            EXPECT_EQ(d->TxtLat->text(), QStringLiteral("48.52"));
            d->TxtLat->setText(QStringLiteral("70.00"));
            d->CmdOk[1]->click();
            QApplication::processEvents();
            ASSERT_EQ(veilleur.vus.size(), 1);
            EXPECT_TRUE(
                veilleur.vus[0].endsWith(QStringLiteral("Les latitudes doivent être comprises entre -66.33 et 66.33.")))
                << qPrintable(veilleur.vus[0]);
            d->ChxSys[0]->click();   // Placidus
            d->CmdOk[1]->click();
            ASSERT_NE(d->Visionneuse(), nullptr);
            EXPECT_EQ(d->Visionneuse()->Page(), 1);
            EXPECT_EQ(ReglagesEph::LireReglages().derniereLatitude, QStringLiteral("70.00"));
            EXPECT_EQ(ReglagesEph::LireReglages().systeme, 0);
            d->close();
        },
        [] { ThemeDuDemarrage(kNaissance); });
}

// The table of houses' dialog: its Help button opens the page of its command (550, the page names
// the command's number); the polar MC chosen for a table becomes the charts' (integer option 189)
// and the dialog opens on it the next time.
TEST_F(Ephemerides, TheTableOfHousesKeepsItsPolarMcAndItsHelpOpensItsPage)
{
    Executer(
        [&](FrmPelwick&) {
            OptInt[189] = 0;
            Commande(550);
            EpGenererEph* d = EpGenererEph::Instance();
            ASSERT_NE(d, nullptr);
            EXPECT_TRUE(d->Chx66[0]->isChecked());
            ASSERT_NE(d->CmdAid, nullptr);
            ASSERT_TRUE(d->CmdAid->isEnabled());
            EXPECT_EQ(d->CmdAid->text().toStdString(), "&Aide");
            d->CmdAid->click();
            EXPECT_EQ(essai::PageAideMontree(550), "550.htm");

            d->ChxSys[0]->click();   // Placidus
            d->TxtLat->setText(QStringLiteral("48.52"));
            d->Chx66[1]->click();
            d->CmdOk[1]->click();
            QApplication::processEvents();
            EXPECT_EQ(OptInt[189], 1);
            if (qEnvironmentVariableIsSet("VELMOR_IMAGE_TABLE_MAISONS") && d->Visionneuse())
                d->Visionneuse()->Image().save(qEnvironmentVariable("VELMOR_IMAGE_TABLE_MAISONS"));
            d->close();
            QApplication::processEvents();
            Commande(550);
            d = EpGenererEph::Instance();
            ASSERT_NE(d, nullptr);
            EXPECT_TRUE(d->Chx66[1]->isChecked());
            d->close();
            OptInt[189] = 0;
        },
        [] { ThemeDuDemarrage(kNaissance); });
}

// The monthly pages of 2024 printed from "User ephemeris", read back from the PDF file as the
// user reads the sheets: the lines of one frame are those of its side of the page (frames 1 to 4
// on the left under the longitudes, 5 and 6 on the right).
struct Ephemerides::PagesMensuelles {
    std::vector<std::vector<LignePdf>> entieres, gauche, droite;
    double bord = 0, colonne = 0;   // the left edge of frames 5 and 6; the aspectarian's column width
};

void Ephemerides::ImprimerPagesMensuelles(PagesMensuelles& p, QStringList& vus)
{
    Veilleur veilleur;
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("mois2024.pdf"));
    EpGenererEph* d = ImprimerAnnee2024(0, chemin);
    ASSERT_NE(d, nullptr);
    // A copy of the sheets for whoever wants to look at them.
    if (qEnvironmentVariableIsSet("VELMOR_PDF_MOIS")) QFile::copy(chemin, qEnvironmentVariable("VELMOR_PDF_MOIS"));
    d->close();
    QApplication::processEvents();
    vus = veilleur.vus;
    EXPECT_EQ(ChoixPageEph, 0);
    // A glyph of the symbol font stands a few tenths of a point off the base line of its text.
    p.entieres = LignesMotsPdf(chemin, 0.6);
    ASSERT_EQ(p.entieres.size(), 12u);
    // The aspectarian heads its columns 2 to 6 with the day and the time: its column width, and its
    // left edge two columns before the first heading.
    std::vector<double> entetes;
    for (const LignePdf& l : p.entieres[0])
        if (l.Texte().count(QStringLiteral("h:m")) == 5)
            for (const MotPdf& m : l.mots)
                if (m.texte == QStringLiteral("Jour")) entetes.push_back(m.x);
    ASSERT_EQ(entetes.size(), 5u);
    p.colonne = entetes[1] - entetes[0];
    p.bord = entetes[0] - 2 * p.colonne - 2;
    p.gauche = LignesMotsPdf(chemin, 0.6, -1e9, p.bord);
    p.droite = LignesMotsPdf(chemin, 0.6, p.bord, 1e9);
}

void Ephemerides::SurPagesMensuelles(const std::function<void(PagesMensuelles&, const QStringList&)>& lire)
{
    Executer(
        [&](FrmPelwick&) {
            PagesMensuelles p;
            QStringList vus;
            ImprimerPagesMensuelles(p, vus);
            if (HasFatalFailure()) return;
            lire(p, vus);
        },
        [] { ThemeDuDemarrage(kNaissance); });
}

// The lines strictly between the first line holding `debut` and the next line holding `fin`.
std::vector<LignePdf> Entre(const std::vector<LignePdf>& lignes, const QString& debut, const QString& fin)
{
    std::vector<LignePdf> r;
    bool dedans = false;
    for (const LignePdf& l : lignes) {
        const QString t = l.Texte();
        if (dedans && t.contains(fin)) break;
        if (dedans) r.push_back(l);
        else if (t.contains(debut)) dedans = true;
    }
    return r;
}

// The words of the line of a frame that starts with the weekday and the day of the month.
QStringList LigneDuJour(const std::vector<LignePdf>& lignes, const QString& semaine, int jour)
{
    for (const LignePdf& l : lignes) {
        QStringList mots;
        for (const MotPdf& m : l.mots) mots << m.texte;
        if (mots.size() > 2 && mots[0] == semaine && mots[1] == QString::number(jour)) return mots;
    }
    return {};
}

// A longitude printed as degrees, the sign's glyph ("A" Aries to "L" Pisces, a motion mark after
// it) and minutes (with their tenth), and seconds when `secondes`: the cells from mots[i].
double Longitude(const QStringList& mots, qsizetype i, bool secondes)
{
    if (mots.size() < i + (secondes ? 4 : 3) || mots[i + 1].isEmpty()) return -1;
    const int signe = mots[i + 1][0].unicode() - u'A';
    return 30 * signe + mots[i].toDouble() + mots[i + 2].toDouble() / 60 +
           (secondes ? mots[i + 3].toDouble() / 3600 : 0);
}

// A declination printed as degrees, N or S, whole minutes.
double Declinaison(const QStringList& mots, qsizetype i)
{
    if (mots.size() < i + 3) return 1000;
    const double v = mots[i].toDouble() + mots[i + 2].toDouble() / 60;
    return mots[i + 1] == QStringLiteral("S") ? -v : v;
}

double EcartMinutes(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)) * 60; }

// The monthly pages of a year printed as the user prints them from "User ephemeris": twelve sheets,
// each month under its title, the title on alternate sides; the first and the last day of January
// 2024 at 0h UT in the longitudes (frame 1), the Moon's frame (2) and the declinations and slow
// points (frame 5) against independent values:
// - astronomy-engine 2.1.19: Greenwich apparent sidereal time, apparent geocentric longitudes on the
//   ecliptic of date and apparent declinations (the table tests/ephemeris/data/references_
//   ephemerides.tsv, made by its references_ephemerides.mjs);
// - Meeus, Astronomical Algorithms (2nd ed.), (47.1), (47.4) and (47.7): the mean node, 20.87843°
//   on 1 January and 19.28982° on 31 January, and the mean apogee (mean perigee + 180°), 159.86005°
//   and 163.20215°;
// - Mercury retrograde until its station of 2 January 2024 and Uranus until that of 27 January
//   (both published in every ephemeris of the year): the retrograde mark on 1 January only.
TEST_F(Ephemerides, TheMonthlyPagesPrintedFromTheMenuGiveTheDaysPositions)
{
    if (essai::Pdftotext().isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    SurPagesMensuelles([&](PagesMensuelles& p, const QStringList& vus) {
        EXPECT_TRUE(vus.isEmpty()) << qPrintable(vus.join(u'\n'));
        static const char* const kMois[12] = {"JANVIER", "FÉVRIER", "MARS",      "AVRIL",   "MAI",      "JUIN",
                                              "JUILLET", "AOÛT",    "SEPTEMBRE", "OCTOBRE", "NOVEMBRE", "DÉCEMBRE"};
        const QString notice = QStringLiteral(
            "Ephémérides calculées par le logiciel Velmor - reproduction interdite sans autorisation");
        for (size_t m = 0; m < 12; ++m) {
            SCOPED_TRACE(m);
            ASSERT_FALSE(p.entieres[m].empty());
            EXPECT_EQ(p.entieres[m].front().Texte(), QString::fromUtf8(kMois[m]) + QStringLiteral(" 2024"));
            EXPECT_EQ(p.entieres[m].back().Texte(), notice);
        }
        // The first sheet's title starts at the page's left edge, the second's ends at its right.
        EXPECT_LT(p.entieres[0].front().mots[0].x + 100, p.entieres[1].front().mots[0].x);

        const struct {
            const char* semaine;
            int jour;
            double ts;
            std::array<double, 10> longitudes;   // Sun, Moon, Mercury ... Pluto
            double lune12h;
            std::array<double, 10> declinaisons;
            double noeudMoyen, apogeeMoyen;
            QString mercure, uranus;   // their sign glyph and motion mark
        } jours[] = {
            {"Lu", 1, 6.6767498,
             {280.03902, 155.99293, 262.28051, 242.61230, 267.30859, 35.58088, 333.24253, 49.38391, 355.07947,
              299.35736},
             161.90774,
             {-23.05858, 12.62707, -20.15386, -18.76946, -23.96083, 12.26267, -11.84116, 17.28011, -3.08847,
              -22.99013},
             20.87843, 159.86005, QStringLiteral("Iu"), QStringLiteral("Bu")},
            {"Me", 31, 8.6480631,
             {310.58326, 187.83136, 292.16983, 279.40236, 289.86274, 37.17801, 336.32469, 49.09431, 355.74233,
              300.32231},
             193.74904,
             {-17.58296, -2.29278, -22.54284, -22.41956, -22.78903, 12.92671, -10.69010, 17.21264, -2.81232,
              -22.82068},
             19.28982, 163.20215, QStringLiteral("J"), QStringLiteral("B")},
        };
        const auto longitudes = Entre(p.entieres[0], QStringLiteral("JANVIER 2024"), QStringLiteral("Décli."));
        const auto lune = Entre(p.gauche[0], QStringLiteral("Décli."), QStringLiteral("Phases"));
        const auto declinaisons =
            Entre(p.droite[0], QStringLiteral("Déclinaison pour 0h"), QStringLiteral("Aspectarian"));
        for (const auto& j : jours) {
            SCOPED_TRACE(j.jour);
            const QString semaine = QString::fromLatin1(j.semaine);
            // Frame 1: the sidereal time, the Sun and the Moon to the second, Mercury to Pluto to
            // the tenth of a minute; every sign glyph on the month's first and last days.
            const QStringList l1 = LigneDuJour(longitudes, semaine, j.jour);
            ASSERT_EQ(l1.size(), 43) << qPrintable(l1.join(u' '));
            const double ts = l1[2].toDouble() + l1[3].toDouble() / 60 + l1[4].toDouble() / 3600;
            EXPECT_LE(std::fabs(std::remainder(ts - j.ts, 24.0)) * 3600, 1.0) << qPrintable(l1.join(u' '));
            EXPECT_LE(EcartMinutes(Longitude(l1, 5, true), j.longitudes[0]), 0.05) << qPrintable(l1[5]);
            EXPECT_LE(EcartMinutes(Longitude(l1, 9, true), j.longitudes[1]), 0.1) << qPrintable(l1[9]);
            for (size_t k = 2; k < 10; ++k) {
                const qsizetype i = 13 + 3 * static_cast<qsizetype>(k - 2);
                // Neptune: the shipped table's own distance to astronomy-engine, 0.2'.
                EXPECT_LE(EcartMinutes(Longitude(l1, i, false), j.longitudes[k]), k == 8 ? 0.3 : 0.15)
                    << k << ' ' << qPrintable(l1.mid(i, 3).join(u' '));
            }
            EXPECT_EQ(l1[14], j.mercure);
            EXPECT_EQ(l1[29], j.uranus);
            // Frame 2: the Moon at 12h to the second, its declination at 0h to the minute.
            const QStringList l2 = LigneDuJour(lune, semaine, j.jour);
            ASSERT_EQ(l2.size(), 9) << qPrintable(l2.join(u' '));
            EXPECT_LE(EcartMinutes(Longitude(l2, 2, true), j.lune12h), 0.1) << qPrintable(l2.join(u' '));
            EXPECT_LE(std::fabs(Declinaison(l2, 6) - j.declinaisons[1]) * 60, 0.75) << qPrintable(l2.join(u' '));
            // Frame 5: the declinations of the Sun and of Mercury to Pluto to the minute, then
            // the mean node and the mean apogee in whole minutes after Ceres and Chiron.
            const QStringList l5 = LigneDuJour(declinaisons, semaine, j.jour);
            ASSERT_EQ(l5.size(), 2 + 27 + 12) << qPrintable(l5.join(u' '));
            for (size_t k = 0, i = 2; k < 10; ++k) {
                if (k == 1) continue;   // the Moon's is in frame 2
                EXPECT_LE(std::fabs(Declinaison(l5, static_cast<qsizetype>(i)) - j.declinaisons[k]) * 60, 0.75)
                    << k << ' ' << qPrintable(l5.mid(static_cast<qsizetype>(i), 3).join(u' '));
                i += 3;
            }
            EXPECT_LE(EcartMinutes(Longitude(l5, 35, false), j.noeudMoyen), 0.75) << qPrintable(l5.join(u' '));
            EXPECT_LE(EcartMinutes(Longitude(l5, 38, false), j.apogeeMoyen), 0.75) << qPrintable(l5.join(u' '));
        }
    });
}

// The frames of January 2024 that do not run day by day, on the same printed sheets:
// - the lunar phases at the times the US Naval Observatory publishes (last quarter 4 January 03:30,
//   new moon 11 January 11:57, first quarter 18 January 03:53, full moon 25 January 17:54 UT), with
//   the Moon's place at that time by astronomy-engine 2.1.19 (193.2516°, 290.7465°, 27.5358°,
//   125.2519°), each with the glyph the frame's title gives its kind;
// - the headings, the Julian day of 1 January 2024 at 0h UT being 2460310.5 (Meeus, (7.1)) and delta
//   T 69.2 s (IERS Bulletin A, TT - UT1), labels at one stop and values ("=" included) at another;
// - the aspectarian: each column's first entry shows its day, a day is written once in a column, the
//   entries run in time order down the columns, and the sign entries of the Moon, the Sun,
//   Mercury, Venus, Mars and Pluto are at the times astronomy-engine 2.1.19 gives for the apparent
//   longitude of date crossing the sign's first degree.
TEST_F(Ephemerides, TheMonthlyPagesPrintedFromTheMenuGiveThePhasesHeadingsAndAspectarian)
{
    if (essai::Pdftotext().isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    SurPagesMensuelles([&](PagesMensuelles& p, const QStringList&) {
        const auto minutes = [](const QString& hm) { return hm.left(2).toInt() * 60 + hm.mid(3, 2).toInt(); };

        // Frame 3: the title's glyphs, new moon and last quarter, then full moon and first quarter.
        const auto phases = Entre(p.gauche[0], QStringLiteral("Phases"), QStringLiteral("Données pour 0h"));
        ASSERT_GE(phases.size(), 6u);
        const QString legende = phases[0].Texte();
        ASSERT_EQ(legende.size(), 7) << qPrintable(legende);
        const QChar nouvelle = legende[0], dernier = legende[2], pleine = legende[4], premier = legende[6];
        EXPECT_EQ(phases[1].Texte(), QStringLiteral("Jour h:m Phase Long."));
        const struct {
            int jour;
            const char* heure;
            QChar glyphe;
            double longitude;
        } attendues[] = {{4, "03:30", dernier, 193.2516},
                         {11, "11:57", nouvelle, 290.7465},
                         {18, "03:53", premier, 27.5358},
                         {25, "17:54", pleine, 125.2519}};
        ASSERT_EQ(phases.size(), 6u) << "four phases";
        for (size_t k = 0; k < 4; ++k) {
            QStringList mots;
            for (const MotPdf& m : phases[k + 2].mots) mots << m.texte;
            SCOPED_TRACE(mots.join(u' ').toStdString());
            ASSERT_EQ(mots.size(), 6);
            EXPECT_EQ(mots[0].toInt(), attendues[k].jour);
            EXPECT_LE(std::abs(minutes(mots[1]) - minutes(QString::fromLatin1(attendues[k].heure))), 1);
            EXPECT_EQ(mots[2], QString(attendues[k].glyphe));
            EXPECT_LE(
                EcartMinutes(30 * (mots[4][0].unicode() - u'A') + mots[3].toDouble() + mots[5].toDouble() / 60,
                             attendues[k].longitude),
                1.0);
        }

        // Frame 4: the headings of the month.
        const auto entetes = Entre(p.gauche[0], QStringLiteral("Données pour 0h"), QStringLiteral("Velmor"));
        ASSERT_EQ(entetes.size(), 4u);
        EXPECT_EQ(entetes[0].Texte(), QStringLiteral("1 JANVIER 2024"));
        EXPECT_EQ(entetes[1].Texte(), QStringLiteral("Jour Julien = 2460310.5"));
        static const QRegularExpression deltaT(QStringLiteral("^Delta T = (\\d+) s$"));
        const auto m = deltaT.match(entetes[2].Texte());
        ASSERT_TRUE(m.hasMatch()) << qPrintable(entetes[2].Texte());
        EXPECT_LE(std::fabs(m.captured(1).toDouble() - 69.2), 1.0);
        EXPECT_EQ(entetes[3].Texte(), QStringLiteral("Ephémérides Tropicales"));
        ASSERT_EQ(entetes[1].mots.size(), 4u);
        ASSERT_EQ(entetes[2].mots.size(), 5u);
        EXPECT_NEAR(entetes[1].mots[0].x, entetes[2].mots[0].x, 0.01) << "the labels at one stop";
        EXPECT_NEAR(entetes[1].mots[0].x, entetes[3].mots[0].x, 0.01);
        EXPECT_NEAR(entetes[1].mots[2].x, entetes[2].mots[2].x, 0.01) << "the values at the next";
        EXPECT_GT(entetes[1].mots[2].x, entetes[1].mots[1].x + 10);

        // The bodies' glyphs as they head the longitudes: the Sun, the Moon, Mercury ...
        QStringList corps;
        for (const LignePdf& l : p.entieres[0])
            if (l.Texte().contains(QStringLiteral("Vraie")))
                for (const MotPdf& w : l.mots)
                    if (w.texte != QStringLiteral("Vraie")) corps << w.texte;
        ASSERT_GE(corps.size(), 10) << qPrintable(corps.join(u' '));

        // Frame 6: the entries of the grid, column by column, each with its day of the month.
        struct Entree {
            int jour;
            int minute;
            QStringList glyphes;
        };
        std::array<std::vector<Entree>, 7> colonnes;
        static const QRegularExpression jour(QStringLiteral("^\\d{1,2}$")),
            heure(QStringLiteral("^\\d\\d:\\d\\d$"));
        for (const LignePdf& l : Entre(p.droite[0], QStringLiteral("h:m"), QStringLiteral("Velmor"))) {
            std::array<QStringList, 7> cases;
            for (const MotPdf& w : l.mots) {
                const int c = static_cast<int>(std::floor((w.x - p.bord) / p.colonne));
                ASSERT_TRUE(c >= 0 && c < 7) << w.x;
                cases[static_cast<size_t>(c)] << w.texte;
            }
            for (size_t c = 0; c < 7; ++c) {
                QStringList mots = cases[c];
                if (mots.isEmpty()) continue;
                SCOPED_TRACE(mots.join(u' ').toStdString());
                auto& colonne = colonnes[c];
                int j = colonne.empty() ? 0 : colonne.back().jour;
                if (jour.match(mots[0]).hasMatch()) {
                    EXPECT_NE(mots[0].toInt(), j) << "a day is written once in a column";
                    j = mots.takeFirst().toInt();
                } else {
                    EXPECT_FALSE(colonne.empty()) << "the first entry of column " << c << " shows its day";
                }
                ASSERT_FALSE(mots.isEmpty());
                ASSERT_TRUE(heure.match(mots[0]).hasMatch());
                const int minute = minutes(mots.takeFirst());
                colonne.push_back({j, minute, mots});
            }
        }
        std::vector<Entree> toutes;
        for (const auto& colonne : colonnes) toutes.insert(toutes.end(), colonne.begin(), colonne.end());
        ASSERT_GT(toutes.size(), 200u);
        for (size_t k = 1; k < toutes.size(); ++k)
            EXPECT_LE(toutes[k - 1].jour * 1440 + toutes[k - 1].minute, toutes[k].jour * 1440 + toutes[k].minute)
                << k;
        const auto signe = [](int s) { return QString(QChar(u'A' + s)); };
        // Pluto, slow, crosses into Aquarius at 01:10 UT by astronomy-engine; it moves 0.3" in 20
        // minutes, less than the two ephemerides differ on it.
        const struct {
            int corps, signe, jour;
            const char* heure;
            int ecart = 2;   // minutes
        } entrees[] = {{1, 6, 3, "00:46"},  {1, 7, 5, "12:39"},  {1, 8, 7, "21:08"},  {1, 9, 10, "01:33"},
                       {1, 10, 12, "03:01"}, {1, 11, 14, "03:28"}, {1, 0, 16, "04:48"}, {1, 1, 18, "08:11"},
                       {1, 2, 20, "13:57"},  {1, 3, 22, "21:50"}, {1, 4, 25, "07:36"}, {1, 5, 27, "19:11"},
                       {1, 6, 30, "08:04"},  {0, 10, 20, "14:07"}, {2, 9, 14, "02:48"}, {3, 9, 23, "08:50"},
                       {4, 9, 4, "14:57"},   {9, 10, 21, "01:10", 30}};
        for (const auto& e : entrees) {
            SCOPED_TRACE(std::to_string(e.corps) + " into " + std::to_string(e.signe));
            const QStringList glyphes{corps[e.corps], signe(e.signe)};
            const int minute = minutes(QString::fromLatin1(e.heure));
            const auto trouvee = std::find_if(toutes.begin(), toutes.end(), [&](const Entree& x) {
                return x.jour == e.jour && std::abs(x.minute - minute) <= e.ecart && x.glyphes == glyphes;
            });
            EXPECT_NE(trouvee, toutes.end());
        }
        // Every sign entry of the month is one of those.
        const auto entreesSignes = std::count_if(toutes.begin(), toutes.end(), [](const Entree& x) {
            return x.glyphes.size() == 2 && x.glyphes[1].size() == 1 && x.glyphes[1][0] >= u'A' &&
                   x.glyphes[1][0] <= u'L';
        });
        EXPECT_EQ(entreesSignes, static_cast<long>(std::size(entrees)));
    });
}

}  // namespace

}  // namespace essai_ephemerides
