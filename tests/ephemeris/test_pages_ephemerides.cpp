// The pages of the user ephemeris and of the tables of houses: a year printed to PDF, the cells of
// a month against the chart computation of astro/, tables of houses at 48°51' and beyond the polar
// circle, and Koch refused at 70°.

#include "EnvironnementEphemerides.h"
#include "ImpressionPdf.h"
#include "common/PagesPdf.h"
#include "astro/CalculTheme.h"
#include "core/CartesSlots.h"
#include "core/MiseEnForme.h"
#include "core/DialoguesCommuns.h"
#include "core/LigneCommande.h"
#include "core/Restaurer.h"
#include "core/Ressources.h"
#include "options/Options.h"
#include "ephemeris/CadresPage.h"
#include "ephemeris/EtatEphemerides.h"
#include "ephemeris/FormatsPage.h"
#include "ephemeris/OutilsPage.h"
#include "ephemeris/PagesEphemerides.h"
#include "ephemeris/PositionsJour.h"
#include "ephemeris/TableMaisons.h"
#include "platform/SurfaceEnregistreuse.h"
#include "platform/SurfaceImprimante.h"

#include "ephemeris/Aspectarian.h"
#include "astro/Eclipse.h"
#include "core/FC.h"
#include "predictive/TransitsProgramme.h"

#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <gtest/gtest.h>

namespace essai_pages_ephemerides {

namespace {

class PagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        env_ephemerides::Preparer();
        ZodiaqueEphemeride = 0;
        ChoixPageEph = 0;
        CalendrierEphemerides = -1;
        ModeDeltaTEph = 1;
        DemiPageEph = 0;
    }
    static QStringList Textes(const SurfaceEnregistreuse& s)
    {
        QStringList t;
        for (const auto& p : s.Primitives())
            if (p.genre == PrimitiveDessin::Genre::Texte) t << p.texte;
        return t;
    }
};

// A year printed to a PDF file: twelve pages, one a month, for the monthly page; six sheets of two
// months for the table pages (the lower month of the last sheet is December, in slot 1), the
// lower table starting on a whole page unit.
TEST_F(PagesTest, AYearPrintedToPdfGivesTwelveMonthlyPages)
{
    struct Cas {
        int16_t contenu;
        int pages;
        size_t slotDecembre;
        bool deuxTableaux;
    };
    for (const Cas& c : {Cas{0, 12, 0, false}, Cas{2, 6, 1, true}}) {
        SCOPED_TRACE(c.contenu);
        ChoixPageEph = c.contenu;
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("ephemerides2024.pdf"));
        EXPECT_EQ(ImprimerMoisPdf(chemin, 2024, 1, 12), c.pages);
        EXPECT_EQ(PagesPdf(chemin), c.pages);
        // December was the last month computed.
        EXPECT_DOUBLE_EQ(DebutMoisEph[c.slotDecembre], 2460645.5);
        if (c.deuxTableaux) {
            const double bas = EpObjAff::CadresPage[0].Haut;
            EXPECT_EQ(bas, std::nearbyint(bas));
        }
    }
    ChoixPageEph = 0;
}

// The cells of January 2024 read back as the longitudes that astro/'s chart computation gives for
// the same days at 0h UT, to the tenth of a minute they print.
TEST_F(PagesTest, MonthlyCellsAreThePositionsOfTheChartComputation)
{
    EpGenEphUser::CalculerMoisDe(2024, 1);
    SurfaceEnregistreuse surface(QSize(1650, 2500), 150);
    EpGenEphUser::DessinerPageMois(surface);
    const QStringList textes = Textes(surface);
    EXPECT_EQ(textes.first(), QStringLiteral("JANVIER 2024"));
    EXPECT_TRUE(textes.contains(QStringLiteral("Données pour 0h")));
    EXPECT_TRUE(textes.contains(QStringLiteral("1 JANVIER 2024")));
    EXPECT_EQ(
        textes.last(),
        QStringLiteral("Ephémérides calculées par le logiciel Velmor - reproduction interdite sans autorisation"));

    // Cells written one after the other in page order; a glyph (one letter of the symbol font: the
    // sign, the motion) may stand between the degrees and the minutes.
    const auto suite = [&textes](const QStringList& attendue) {
        for (qsizetype i = 0; i < textes.size(); ++i) {
            if (textes[i] != attendue[0]) continue;
            qsizetype j = i + 1;
            while (j < textes.size() && textes[j].size() <= 2 && !textes[j].at(0).isDigit()) ++j;
            bool ok = true;
            for (qsizetype k = 1; k < attendue.size() && ok; ++k, ++j)
                ok = j < textes.size() && textes[j] == attendue[k];
            if (ok) return true;
        }
        return false;
    };
    // The Sun to the second, Mars and Jupiter to the tenth of a minute, days 1, 15 and 31.
    const int jours[] = {1, 15, 31};
    for (int jour : jours) {
        SCOPED_TRACE(jour);
        SlotCourant = 0;
        JourJulienSlot[0] = 2460310.5 + (jour - 1) - 2451545.0;
        ASTHEME::CalculerTheme(JourJulienSlot[0], 0);
        for (int point : {0, 4, 5}) {
            SCOPED_TRACE(point);
            const double attendu = LongitudeTropicalePoint[0][static_cast<size_t>(point)] * 180 / M_PI;
            const double cellule = PositionsJour[static_cast<size_t>(jour)][static_cast<size_t>(point + 1)][0];
            EXPECT_LT(std::fabs(std::remainder(cellule - attendu, 360.0)) * 60, 0.1);
            QStringList cellules;
            if (point == 0) {
                const auto f = EpObjAff::FormaterAngle(true, cellule, 3600);
                cellules = {f.degres, f.minutes, f.troisieme};
            } else {
                cellules = {QStringLiteral("%1").arg(int(std::fmod(cellule, 30.0)), 2, 10, QChar(u'0')),
                            QStringLiteral("%1").arg(std::floor((std::fmod(cellule, 1.0) * 60 + 0.05) * 10) / 10, 4,
                                                     'f', 1, QChar(u'0'))};
            }
            EXPECT_TRUE(suite(cellules)) << qPrintable(cellules.join(u' '));
        }
    }
}

// Page 1 of a Placidus table at 48°51' N on the screen: MC 0° to 59° in two blocks, the headings
// for both hemispheres and the "tropical" footnote.
TEST_F(PagesTest, TableOfHousesAt48Degrees51)
{
    EpGenTable::Table table;
    ASSERT_EQ(EpGenTable::PreparerTable(QStringLiteral("48.51"), 0, 2024, table), QString());
    EXPECT_NEAR(table.latitude, 48.85, 1e-9);
    EXPECT_EQ(EpGenTable::PremierDegreBloc(table, 1, 1), 30);
    EXPECT_EQ(EpGenTable::PremierDegreBloc(table, 6, 1), 330);
    SurfaceEnregistreuse surface(QSize(1650, 2500), 150);
    EXPECT_FALSE(EpGenTable::DessinerPageTableMaisons(surface, table, 1));
    const QStringList textes = Textes(surface);
    EXPECT_EQ(textes.count(QStringLiteral("LATITUDE 48° 51' N.")), 2);
    EXPECT_EQ(textes.count(QStringLiteral("LATITUDE 48° 51' S.")), 2);
    EXPECT_TRUE(textes.contains(QStringLiteral("tropical")));
    // Sidereal time of MC 0°, MC 30° and MC 59°: with the mean obliquity of 1 July 2024, 23.43609°
    // (IAU 1980), tan RA = tan 30° cos 23.43609° gives RA 27.91112°, 1h 51m 38.67s, and MC 59° RA
    // 56.77978°, 3h 47m 07.15s, written to the nearest second in the three parts of the column
    // (hours, minutes, seconds; a leading 0 of the hours drawn as two spaces).
    const auto suite = [&textes](const QStringList& attendue) {
        for (qsizetype i = 0; i + attendue.size() <= textes.size(); ++i)
            if (textes.mid(i, attendue.size()) == attendue) return true;
        return false;
    };
    EXPECT_TRUE(suite({QStringLiteral("  0"), QStringLiteral("00"), QStringLiteral("00")}));
    EXPECT_TRUE(suite({QStringLiteral("  1"), QStringLiteral("51"), QStringLiteral("39")}));
    EXPECT_TRUE(suite({QStringLiteral("  3"), QStringLiteral("47"), QStringLiteral("07")}));
    // Sixty rows: the hours part of each, in the first third of either block's sidereal-time column
    // (blocks at 1 and 8 fourteenths of the page's 165 units, the column 1.5 fourteenths wide).
    int heures = 0;
    const double u = 165.0 / 14;
    for (const auto& p : surface.Primitives()) {
        if (p.genre != PrimitiveDessin::Genre::Texte) continue;
        if (!QRegularExpression(QStringLiteral("^(  \\d|\\d\\d)$")).match(p.texte).hasMatch()) continue;
        for (const double gauche : {1 * u, 8 * u})
            if (p.debut.x() >= gauche && p.debut.x() < gauche + 0.5 * u) ++heures;
    }
    EXPECT_EQ(heures, 60);

    table.nombrePages = 3;
    EXPECT_EQ(EpGenTable::PremierDegreBloc(table, 3, 1), 300);
}

// The layout of a table-of-houses page by its columns, computed by hand from the page's rules: the
// page 165 units wide (U = 165/14) and 250 high; six columns put block 0 at 1 U with a sidereal
// time column of 1.5 U and a cusp area of 3.5 U, eight columns at 0.75 U, 1.25 U and 4.75 U; a
// column unit F of the area divided by the columns plus the double ones (the Ascendant and the MC,
// or every column with the minutes), a double column 2F. Rows start 9.5 row heights below the top
// of 1.3/21 of the page, a row being 1/62.33 of the page between 1.3/21 and 1 - 1.5/21 (45/60 of
// it for the printed pages of 60 rows), half a row more after every fifth.
TEST_F(PagesTest, TheTableOfHousesPageFollowsItsColumnLayout)
{
    struct Cas {
        int16_t systeme;
        bool minutes;
        int pages;
        double gauche, tiers, droite;   // block 0's left edge, a third of its time column, its right edge
        std::vector<double> bords;      // left edges of block 0's cusp columns
        double premiereLigne, sixiemeLigne;
    };
    const Cas cas[] = {
        {0,
         false,
         6,
         11.7857,
         5.8929,
         70.7143,
         {29.4643, 35.3571, 41.2500, 47.1429, 58.9286, 64.8214},
         48.4993,
         67.6180},
        {0,
         true,
         6,
         11.7857,
         5.8929,
         70.7143,
         {29.4643, 36.3393, 43.2143, 50.0893, 56.9643, 63.8393},
         48.4993,
         67.6180},
        {17,
         false,
         6,
         8.8393,
         4.9107,
         79.5536,
         {23.5714, 29.1696, 34.7679, 40.3661, 45.9643, 51.5625, 57.1607, 68.3571},
         48.4993,
         67.6180},
        {0,
         false,
         3,
         11.7857,
         5.8929,
         70.7143,
         {29.4643, 35.3571, 41.2500, 47.1429, 58.9286, 64.8214},
         40.2435,
         54.5825},
    };
    const QRegularExpression heure(QStringLiteral("^(  \\d|\\d\\d)$"));
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.systeme << (c.minutes ? " with minutes" : "") << ", " << c.pages
                                        << " pages");
        EpGenTable::Table table;
        ASSERT_EQ(EpGenTable::PreparerTable(QStringLiteral("48.51"), c.systeme, 2024, table), QString());
        table.minutes = c.minutes;
        table.nombrePages = c.pages;
        SurfaceEnregistreuse surface(QSize(1650, 2500), 150);
        EpGenTable::DessinerPageTableMaisons(surface, table, 1);
        std::vector<double> verticales, lignes;
        for (const auto& p : surface.Primitives()) {
            if (p.genre == PrimitiveDessin::Genre::Segment && std::fabs(p.debut.x() - p.fin.x()) < 1e-9 &&
                p.debut.x() > c.gauche && p.debut.x() < c.droite - 0.01 &&
                std::none_of(verticales.begin(), verticales.end(),
                             [&p](double x) { return std::fabs(x - p.debut.x()) < 1e-3; }))
                verticales.push_back(p.debut.x());
            // The hours of block 0's rows, in the first third of its sidereal-time column.
            if (p.genre == PrimitiveDessin::Genre::Texte && p.debut.x() >= c.gauche &&
                p.debut.x() < c.gauche + c.tiers && heure.match(p.texte).hasMatch())
                lignes.push_back(p.debut.y());
        }
        std::sort(verticales.begin(), verticales.end());
        ASSERT_EQ(verticales.size(), c.bords.size());
        for (size_t k = 0; k < c.bords.size(); ++k) EXPECT_NEAR(verticales[k], c.bords[k], 1e-3) << k;
        ASSERT_GE(lignes.size(), 6u);
        EXPECT_NEAR(lignes[0], c.premiereLigne, 1e-3);
        EXPECT_NEAR(lignes[5], c.sixiemeLigne, 1e-3);
    }
}

// Koch is refused beyond 90° minus the obliquity with the message naming its limit; Regiomontanus
// at 70° shades the rows whose MC is below the horizon and says so, or says that 180° was added.
TEST_F(PagesTest, PolarLatitudes)
{
    EpGenTable::Table table;
    EXPECT_EQ(EpGenTable::PreparerTable(QStringLiteral("70.00"), 1, 2024, table),
              QStringLiteral("Les latitudes doivent être comprises entre -66.33 et 66.33."));
    EXPECT_EQ(EpGenTable::PreparerTable(QStringLiteral("45.60"), 0, 2024, table), QStringLiteral("Valeur incorrecte."));
    ASSERT_EQ(EpGenTable::PreparerTable(QStringLiteral("70.00"), 2, 2024, table), QString());
    bool grise = false;
    for (int polaire = 0; polaire < 2; ++polaire) {
        table.polaire = polaire != 0;
        for (int page = 1; page <= 6; ++page) {
            SurfaceEnregistreuse surface(QSize(1650, 2500), 150);
            if (!EpGenTable::DessinerPageTableMaisons(surface, table, page)) continue;
            grise = true;
            const QStringList textes = Textes(surface);
            EXPECT_TRUE(textes.contains(
                polaire
                    ? QStringLiteral(
                          "Zone grisée : Il a été ajouté 180° aux calculs pour que le MC reste au-dessus de l'horizon.")
                    : QStringLiteral("Zone grisée : MC en dessous de l'horizon.")));
        }
    }
    EXPECT_TRUE(grise);
}

TEST(TexteLatitude, WholeAndFractionalDegrees)
{
    EXPECT_EQ(EpGenTable::TexteLatitude(45), QStringLiteral("45°"));
    EXPECT_EQ(EpGenTable::TexteLatitude(-33.5), QStringLiteral("33° 30'"));
    EXPECT_EQ(EpGenTable::TexteLatitude(48.85), QStringLiteral("48° 51'"));
}

}  // namespace

namespace {

// Minutes of the day of a "hh:mm" field.
int Minutes(const QString& heure)
{
    return heure.left(2).toInt() * 60 + heure.mid(3, 2).toInt();
}

// The aspectarian of 2024 from the transit engine, each event found in its month by the binary
// search. The conjunction of Jupiter and Uranus of 21 April is an event of the grid, at the time
// astronomy-engine 2.1.19 gives (tests/predictive/data/references_transits.tsv); the Sun-Moon
// conjunctions, squares and oppositions are not: they are the month's lunar phases. The eleven
// aspects of the page are all found in the year, and no other; the Sun's entry into Aries is the
// March equinox, 20 March 2024 03:06 UT (USNO, Earth's seasons 2024).
TEST_F(PagesTest, TheAspectarianOf2024FindsItsEventsInTheirMonths)
{
    ASSERT_TRUE(EpGenEphUser::GenererAspectarian(2460310.5, 2460310.5 + 365.24219647));
    const auto& tous = EpGenEphUser::EvenementsAspectarian;
    ASSERT_GT(tous.size(), 200u);
    EXPECT_TRUE(std::is_sorted(tous.begin(), tous.end(), [](const auto& a, const auto& b) { return a.date < b.date; }));
    std::set<int16_t> aspects;
    bool equinoxe = false;
    for (const auto& e : tous) {
        if (e.evenement > 0 && e.evenement < 94) aspects.insert(e.evenement);
        if (e.evenement == -34 && e.mobile == 0 && std::fabs(e.date - 2460389.6292) < 0.002) equinoxe = true;
    }
    const auto& onze = EpGenEphUser::kAspectsAspectarian;
    EXPECT_EQ(aspects, std::set<int16_t>(onze.begin(), onze.end()));
    EXPECT_TRUE(equinoxe) << "the Sun's entry into Aries";
    EXPECT_EQ(EpGenEphUser::SymboleEvenement(-34), 1);

    const auto avril = EpGenEphUser::ChargerEvenementsMois(2460401.5, 2460431.5);
    bool jupiterUranus = false;
    for (const auto& e : avril.evenements) {
        if (((e.mobile == 5 && e.cible == 7) || (e.mobile == 7 && e.cible == 5)) && e.evenement == 1 &&
            std::fabs(e.date - 2451545.0 - 8876.606864) < 0.01)
            jupiterUranus = true;
        EXPECT_FALSE(((e.mobile == 0 && e.cible == 1) || (e.mobile == 1 && e.cible == 0)) &&
                     (e.evenement == 1 || e.evenement == 4 || e.evenement == 7))
            << "a lunar phase among the aspectarian's events";
    }
    EXPECT_TRUE(jupiterUranus);
}

// Under start code 355 the aspectarian searches the aspects the user chose for the date searches
// (here the conjunction and the opposition alone) in place of its eleven; the search runs under
// the busy window captioned "Aspectarian" (text 1209), whose bar moves forward through the year up
// to its end. The year 2024 has both kinds (the conjunction of Jupiter and Uranus on 20 April, the
// full moons).
TEST_F(PagesTest, UnderStartCode355TheAspectarianTakesTheUsersAspects)
{
    const Restaurer<int32_t> code(CodeDemarrage);
    const Restaurer<QString> aspects(OptStr[37]);
    const auto afficher = ServicesDialogues.AfficherAttente;
    const auto avancer = ServicesDialogues.MettreAJourAttente;
    QStringList legendes;
    std::vector<double> barre;
    ServicesDialogues.AfficherAttente = [&legendes](const QString& legende, const QString&, double) {
        legendes << legende;
    };
    ServicesDialogues.MettreAJourAttente = [&barre](const QString&, const QString&, double f) { barre.push_back(f); };
    CodeDemarrage = 355;
    OptStr[37] = QStringLiteral("01 07 ");
    const bool fait = EpGenEphUser::GenererAspectarian(2460310.5, 2460310.5 + 365.24219647);
    ServicesDialogues.AfficherAttente = afficher;
    ServicesDialogues.MettreAJourAttente = avancer;
    ASSERT_TRUE(fait);
    ASSERT_GT(barre.size(), 2u);
    EXPECT_TRUE(std::is_sorted(barre.begin(), barre.end()));
    EXPECT_GT(barre.front(), 0.0);
    EXPECT_LT(barre.front(), 0.5);
    EXPECT_GT(barre.back(), 0.9);
    EXPECT_LE(barre.back(), 1.0);
    std::set<int16_t> vus;
    for (const auto& e : EpGenEphUser::EvenementsAspectarian)
        if (e.evenement > 0 && e.evenement < 94) vus.insert(e.evenement);
    EXPECT_EQ(vus, (std::set<int16_t>{1, 7}));
    EXPECT_EQ(legendes, QStringList{Ressources::Texte(1209)});
    EXPECT_EQ(Ressources::Texte(1209), QStringLiteral("Aspectarian"));
}

// The lunar phases of January 2024 in their own list, with the times of the USNO's table of the
// phases of the Moon (UT): last quarter 4 January 03:30, new moon 11 January 11:57, first quarter
// 18 January 03:52, full moon 25 January 17:54; the new moon at 20°44' Capricorn (the Moon's
// longitude at the conjunction). Each line: day, time, phase glyph, degrees, sign glyph, minutes.
// The kind is the Moon's elongation in signs: 3 at the first quarter (the Moon 90° ahead of the
// Sun), 9 at the last (90° behind), each with its own glyph.
TEST_F(PagesTest, TheLunarPhasesOfAMonthAreListedApartWithTheirTimesAndPlaces)
{
    ASSERT_TRUE(EpGenEphUser::GenererAspectarian(2460310.5, 2460310.5 + 365.24219647));
    const auto janvier = EpGenEphUser::ChargerEvenementsMois(2460310.5, 2460341.5);
    struct Phase {
        int jour;
        const char* heure;
        int16_t genre;
        QChar glyphe;
    } attendues[] = {{4, "03:30", 9, QChar(113)}, {11, "11:57", 0, QChar(111)}, {18, "03:52", 3, QChar(109)},
                     {25, "17:54", 6, QChar(107)}};
    ASSERT_EQ(janvier.phases.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const QStringList c = EpGenEphUser::TextePhase(janvier.phases[i]).split(u'\t');
        ASSERT_EQ(c.size(), 6) << qPrintable(c.join(u'|'));
        EXPECT_EQ(c[0].trimmed().toInt(), attendues[i].jour);
        EXPECT_LE(std::abs(Minutes(c[1]) - Minutes(QString::fromLatin1(attendues[i].heure))), 1) << qPrintable(c[1]);
        EXPECT_EQ(janvier.phases[i].genre, attendues[i].genre);
        EXPECT_EQ(c[2], QStringLiteral("^") + attendues[i].glyphe);
    }
    const QStringList nouvelle = EpGenEphUser::TextePhase(janvier.phases[1]).split(u'\t');
    EXPECT_EQ(nouvelle[3], QStringLiteral("20"));
    EXPECT_EQ(nouvelle[4], QStringLiteral("^") + QChar(65 + 9)) << "Capricorn";
    EXPECT_LE(std::abs(nouvelle[5].toInt() - 44), 1) << qPrintable(nouvelle[5]);
}

// The entries of the grid as the page writes them: an aspect (first body, aspect glyph, second
// body), a sign entry (the body, an empty stop, the sign), a direct station ("D" in the last stop);
// the day is left out where the column already wrote it; an event not shown has no entry.
TEST_F(PagesTest, AnAspectarianEntryShowsItsKindInTheLastStops)
{
    CalendrierEphemerides = 0;
    const double jour = 2460401.5 + 20 + (14 * 60 + 22.7) / 1440.0;   // 21 April 2024 14:22
    struct Cas {
        const char* nom;
        EpGenEphUser::EvenementAspectarian e;
        bool jourEcrit;
        QString attendu;
    } cas[] = {
        {"conjunction of Jupiter and Uranus", {jour, 7, 5, 1, 0, 0}, false,
         QStringLiteral("21\t14:22\t^") + QChar(82) + u'\t' + u'^' + QChar(33) + u'\t' + u'^' + QChar(84)},
        {"semi-square, day already written", {jour, 1, 0, 18, 0, 0}, true,
         QStringLiteral("\t14:22\t^") + QChar(77) + u'\t' + u'^' + QChar(40) + u'\t' + u'^' + QChar(78)},
        {"the Moon enters Leo", {jour, 1, -30, -30, 0, 0}, false,
         QStringLiteral("21\t14:22\t^") + QChar(78) + QStringLiteral("\t\t^") + QChar(69)},
        {"Mercury turns direct", {jour, 2, 99, 99, 0, 0}, false,
         QStringLiteral("21\t14:22\t^") + QChar(79) + QStringLiteral("\t\t") + LettresUnites.Direct},
        {"a house entry is not shown", {jour, 1, -20, -20, 0, 0}, false, QString()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(EpGenEphUser::TexteEvenement(c.e, c.jourEcrit), c.attendu);
    }
    CalendrierEphemerides = -1;
}

// The eclipses of 2024 in the aspectarian when the transit panel asks for them (character 40 of
// the date-search flags): the total eclipse of the Sun of 8 April, greatest at 18:17:19 UT, and the
// penumbral eclipse of the Moon of 25 March, greatest at 07:12:49 UT (astronomy-engine 2.1.19,
// tests/predictive/data/references_levers.tsv). Each is an entry of its month: the body eclipsed,
// an empty stop and the glyph of the new or the full moon; on April's page the new moon's glyph
// stands in the grid. Without the flag the year has no eclipse.
TEST_F(PagesTest, TheEclipsesAskedByTheTransitPanelAreEntriesOfTheirMonth)
{
    const Restaurer<QString> drapeaux(OptStr[30]);
    const Eclipse::Services avant = Eclipse::ServicesInstalles();
    Eclipse::Services services = avant;
    services.EnregistrerEvenement = &DX::EnregistrerEclipse;   // as the tables install it at start-up
    Eclipse::InstallerServices(services);
    OptStr[30] = OptStr[30].leftJustified(42, u'0');
    OptStr[30][39] = u'1';
    ASSERT_TRUE(EpGenEphUser::GenererAspectarian(2460310.5, 2460310.5 + 365.24219647));
    CalendrierEphemerides = 0;
    struct Cas {
        const char* nom;
        double debut, fin;
        int jour;
        const char* heure;
        QChar corps, phase;
    } cas[] = {
        {"total eclipse of the Sun", 2460401.5, 2460431.5, 8, "18:17", QChar(77), QChar(111)},
        {"penumbral eclipse of the Moon", 2460370.5, 2460401.5, 25, "07:12", QChar(78), QChar(107)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto mois = EpGenEphUser::ChargerEvenementsMois(c.debut, c.fin);
        QStringList entrees;
        for (const auto& e : mois.evenements)
            if (Eclipse::EstCodeEclipse(e.evenement)) entrees << EpGenEphUser::TexteEvenement(e, false);
        ASSERT_EQ(entrees.size(), 1) << qPrintable(entrees.join(u'|'));
        const QStringList champs = entrees.front().split(u'\t');
        ASSERT_EQ(champs.size(), 5) << qPrintable(entrees.front());
        EXPECT_EQ(champs[0].toInt(), c.jour);
        EXPECT_LE(std::abs(Minutes(champs[1]) - Minutes(QString::fromLatin1(c.heure))), 1) << qPrintable(champs[1]);
        EXPECT_EQ(champs[2], QStringLiteral("^") + c.corps);
        EXPECT_TRUE(champs[3].isEmpty());
        EXPECT_EQ(champs[4], QStringLiteral("^") + c.phase);
    }
    ChoixPageEph = 0;
    EpGenEphUser::CalculerMoisDe(2024, 4);
    SurfaceEnregistreuse surface(QSize(1650, 2500), 150);
    EpGenEphUser::DessinerPageMois(surface);
    const EpObjAff::CadrePage grille = EpObjAff::CadresPage[6];
    int nouvellesLunes = 0;
    for (const auto& p : surface.Primitives())
        if (p.genre == PrimitiveDessin::Genre::Texte && p.police.Name == QStringLiteral("VelmorA") &&
            p.texte == QString(QChar(111)) && p.debut.x() >= grille.Gauche &&
            p.debut.y() >= grille.Haut + grille.HauteurEntete)
            ++nouvellesLunes;
    EXPECT_EQ(nouvellesLunes, 1);

    OptStr[30][39] = u'0';
    ASSERT_TRUE(EpGenEphUser::GenererAspectarian(2460310.5, 2460310.5 + 365.24219647));
    for (const auto& e : EpGenEphUser::EvenementsAspectarian) EXPECT_FALSE(Eclipse::EstCodeEclipse(e.evenement));
    Eclipse::InstallerServices(avant);
    CalendrierEphemerides = -1;
}

// The aspectarian's search borrows slot 2 and gives back the chart the window shows there; it
// offers the stop window, and a stop (the window's button sets the stop request) ends the search
// where it stands: what was found is kept, the period covered ends there, so that a later month
// searches again, and a printed year begins no sheet after it.
TEST_F(PagesTest, TheAspectariansSearchCanBeStoppedAndGivesSlotTwoBack)
{
    const auto afficher = EpGenEphUser::ServicesAspectarian.AfficherArret;
    const auto avancer = ServicesDialogues.MettreAJourAttente;
    std::vector<bool> arrets;
    int mises = 0;
    EpGenEphUser::ServicesAspectarian.AfficherArret = [&arrets](bool visible) { arrets.push_back(visible); };
    // The user stops the search at the busy bar's third move.
    ServicesDialogues.MettreAJourAttente = [&mises](const QString&, const QString&, double) {
        if (++mises == 3) FlagAbandon = true;
    };
    JourJulienSlot[2] = 1234.5;
    JourJulienCalculSlot[2] = 1234.5;
    LongitudePoint[2][0] = 0.5;
    LongitudePoint[2][4] = 2.5;
    const auto longitudes = LongitudePoint[2];
    SlotCourant = 1;

    const double debut = 2460310.5, fin = debut + 365.24219647;
    ASSERT_TRUE(EpGenEphUser::GenererAspectarian(debut, fin));
    EXPECT_TRUE(FlagAbandon);
    EXPECT_EQ(arrets, (std::vector<bool>{true, false}));
    EXPECT_GT(EpGenEphUser::FinAspectarian, debut);
    EXPECT_LT(EpGenEphUser::FinAspectarian, debut + 180);   // the bar moves every 50 steps of half a day at most
    for (const auto& e : EpGenEphUser::EvenementsAspectarian) EXPECT_LE(e.date, EpGenEphUser::FinAspectarian);
    EXPECT_EQ(JourJulienSlot[2], 1234.5);
    EXPECT_EQ(JourJulienCalculSlot[2], 1234.5);
    EXPECT_EQ(LongitudePoint[2], longitudes);
    EXPECT_EQ(SlotCourant, 1);

    // December lies after the stop: its month searches again.
    mises = -1000000;
    EXPECT_TRUE(EpGenEphUser::CouvrirMois(2460645.5, 2460676.5));

    // A printed year stopped in its search gives no sheet.
    EpGenEphUser::EvenementsAspectarian.clear();
    EpGenEphUser::DebutAspectarian = 0;
    mises = 0;
    QTemporaryDir dossier;
    QPdfWriter pdf(dossier.filePath(QStringLiteral("annee.pdf")));
    SurfaceImprimante surface(&pdf);
    EXPECT_EQ(EpGenEphUser::ImprimerMois(surface, 2024, 1, 12), 0);
    surface.FinDocument();
    EpGenEphUser::ServicesAspectarian.AfficherArret = afficher;
    ServicesDialogues.MettreAJourAttente = avancer;
    FlagAbandon = false;
    EpGenEphUser::EvenementsAspectarian.clear();
    EpGenEphUser::DebutAspectarian = EpGenEphUser::FinAspectarian = 0;
}

// The heading lines of the monthly page: a line "label = value" puts its label at the first stop
// and its value, "=" included, at the second; the first two lines are written whole. The Julian
// day of 1 April 2024 at 0h is 2460401.5 (Astronomical Almanac's tables).
TEST_F(PagesTest, TheHeadingLinesPutLabelsAndValuesAtTheirStops)
{
    ChoixPageEph = 0;
    EpGenEphUser::CalculerMoisDe(2024, 4);
    SurfaceEnregistreuse surface(QSize(1650, 2500), 150);
    EpGenEphUser::DessinerPageMois(surface);
    double xLibelle = -1, xValeur = -1, yLibelle = -2, yValeur = -3;
    bool titre = false;
    for (const auto& p : surface.Primitives()) {
        if (p.genre != PrimitiveDessin::Genre::Texte) continue;
        if (p.texte.trimmed() == QStringLiteral("Jour Julien")) {
            xLibelle = p.debut.x();
            yLibelle = p.debut.y();
        }
        if (p.texte == QStringLiteral("= 2460401.5")) {
            xValeur = p.debut.x();
            yValeur = p.debut.y();
        }
        if (p.texte == QString::fromUtf8("Données pour 0h")) titre = true;
    }
    EXPECT_TRUE(titre);
    // The headings frame stands at the page's left margin (8 units): stop 0 one unit in, stop 1 at 13.
    EXPECT_NEAR(xLibelle, 9, 0.01);
    EXPECT_NEAR(xValeur, 21, 0.01);
    EXPECT_NEAR(yLibelle, yValeur, 0.01) << "label and value on one line";
}

// The pen of the pages: a unit of the page's height in pixels / 600 on the screen, of the
// printer's dots per inch / 150 on paper (4 below 150 dpi); lines at 1.5 units and the frame of a
// table at 2.5, each a whole number of pixels (halves to the even neighbour).
TEST_F(PagesTest, LinesTakeTheWidthOfThePagesPenUnit)
{
    struct Cas {
        int16_t contenu;   // 0 the monthly page, 1 a table page
        int hauteur;       // pixels
        int trait, cadre;  // widths of the lines and of the table's frame
    } cas[] = {{0, 2500, 6, 10}, {0, 1200, 3, 5}, {1, 2500, 6, 10}, {1, 1200, 3, 5}, {1, 600, 2, 2}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.contenu << " " << c.hauteur);
        ChoixPageEph = c.contenu;
        EpGenEphUser::CalculerMoisDe(2024, 4);
        SurfaceEnregistreuse surface(QSize(c.hauteur * 165 / 250, c.hauteur), 150);
        EpGenEphUser::DessinerPage(surface, false);
        int segments = 0, epais = 0, boites = 0;
        for (const auto& p : surface.Primitives()) {
            if (p.genre == PrimitiveDessin::Genre::Segment) {
                ++segments;
                if (p.plume.Largeur == c.cadre && c.cadre != c.trait) ++epais;
                else EXPECT_EQ(p.plume.Largeur, c.trait);
            } else if (p.genre == PrimitiveDessin::Genre::Boite) {
                ++boites;
                EXPECT_EQ(p.plume.Largeur, c.cadre);
            }
        }
        EXPECT_GE(segments, 3);
        // The outlines: on a table page of the page, the table and the notes under it; on the
        // monthly page of the page and its six frames, where one thick rule parts the declinations
        // from the longitudes of the slow bodies.
        EXPECT_EQ(boites, c.contenu == 0 ? 7 : 3);
        EXPECT_EQ(epais, c.contenu == 0 && c.cadre != c.trait ? 1 : 0);
    }
    ChoixPageEph = 0;
    // On paper: 600 dpi gives 4, 300 gives 2, 100 gives 4.
    for (const auto& [dpi, unite] : {std::pair{600, 4.0}, std::pair{300, 2.0}, std::pair{100, 4.0}}) {
        QTemporaryDir dossier;
        QPdfWriter pdf(dossier.filePath(QStringLiteral("page.pdf")));
        pdf.setResolution(dpi);
        SurfaceImprimante papier(&pdf);
        ASSERT_TRUE(papier.Actif());
        EXPECT_DOUBLE_EQ(EpObjAff::UniteTrait(papier), unite) << dpi;
        papier.FinDocument();
    }
}

// The monthly page's frames on paper (210 units of usable height): 78, 79, 20, 33, 43.5 and 88.5
// units high, the declinations' frame 121 wide. April has 30 days: the every-second-day frame has
// 15 lines, days 1 to 29, the last of them marking the compass letter of each of its nine bodies.
TEST_F(PagesTest, TheMonthlyFramesAndTheLinesEverySecondDay)
{
    ChoixPageEph = 0;
    EpGenEphUser::CalculerMoisDe(2024, 4);
    SurfaceEnregistreuse surface(QSize(1650, 2500), 150);
    EpGenEphUser::DessinerPageMois(surface, true);
    const double hauteurs[7] = {210, 78, 79, 20, 33, 43.5, 88.5};
    for (size_t n = 0; n < 7; ++n) EXPECT_NEAR(EpObjAff::CadresPage[n].Hauteur, hauteurs[n], 1e-9) << n;
    const EpObjAff::CadrePage cadre = EpObjAff::CadresPage[5];
    EXPECT_NEAR(cadre.Largeur, 121, 1e-9);
    const double finJours = cadre.Gauche + EpObjAff::BordsColonnes(5, 1);
    std::map<int, double> jours;
    std::vector<std::pair<double, QString>> lettres;
    for (const auto& p : surface.Primitives()) {
        if (p.genre != PrimitiveDessin::Genre::Texte || p.debut.y() < cadre.Haut + cadre.HauteurEntete ||
            p.debut.y() > cadre.Haut + cadre.Hauteur || p.debut.x() < cadre.Gauche)
            continue;
        bool nombre = false;
        const int jour = p.texte.toInt(&nombre);
        if (nombre && p.debut.x() < finJours) jours[jour] = p.debut.y();
        if (p.texte == QStringLiteral("N") || p.texte == QStringLiteral("S")) lettres.push_back({p.debut.y(), p.texte});
    }
    std::vector<int> lus;
    for (const auto& [jour, y] : jours) lus.push_back(jour);
    EXPECT_EQ(lus, (std::vector<int>{1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29}));
    int dernieres = 0;
    for (const auto& [y, lettre] : lettres)
        if (std::fabs(y - jours[29]) < 0.5) ++dernieres;
    EXPECT_EQ(dernieres, 9);
}

// At most 6 phases and 312 events a month: the others are not stored.
TEST_F(PagesTest, AMonthKeepsAtMostSixPhasesAnd312Events)
{
    auto& tous = EpGenEphUser::EvenementsAspectarian;
    const auto garde = tous;
    tous.clear();
    for (int i = 0; i < 400; ++i) tous.push_back({2460401.5 + i * 0.07, 1, 3, 4, 0, 0});
    for (int i = 0; i < 8; ++i) tous.push_back({2460401.5 + i * 3.5 + 0.01, 1, 0, 1, 0, 0});
    std::stable_sort(tous.begin(), tous.end(), [](const auto& a, const auto& b) { return a.date < b.date; });
    const auto m = EpGenEphUser::ChargerEvenementsMois(2460401.5, 2460431.5);
    EXPECT_EQ(m.phases.size(), 6u);
    EXPECT_EQ(m.evenements.size(), 312u);
    tous = garde;
}

// The monthly page of April 2024: the aspectarian's grid of 7 columns of 41 lines, every event of
// the month written with its glyphs (three for an aspect, two for a sign entry, one beside a letter), and the phases'
// frame with its title and one line a phase.
TEST_F(PagesTest, TheMonthlyPageWritesItsGridAndItsPhases)
{
    ASSERT_TRUE(EpGenEphUser::GenererAspectarian(2460310.5, 2460310.5 + 365.24219647));
    ChoixPageEph = 0;
    EpGenEphUser::CalculerMoisDe(2024, 4);
    SurfaceEnregistreuse surface(QSize(1650, 2500), 150);
    EpGenEphUser::DessinerPageMois(surface);
    const auto avril = EpGenEphUser::ChargerEvenementsMois(2460401.5, 2460431.5);
    int attendus = 0, montres = 0;
    for (const auto& e : avril.evenements) {
        const int16_t code = EpGenEphUser::SymboleEvenement(e.evenement);
        if (code == 0 || montres >= 287) continue;
        ++montres;
        // The body's glyph, then: the sign's glyph; a letter (stations, declination); the aspect's
        // name in letters and the second body; or the aspect's glyph and the second body.
        const bool lettre = code == 13 || code == 14 || (code >= 48 && code <= 51) || code == 112;
        attendus += code >= 1 && code <= 12 ? 2 : lettre ? 1 : code < 0 ? 2 : 3;
    }
    // The aspectarian's frame (6) and the phases' frame (3) as the page laid them out.
    const EpObjAff::CadrePage grille = EpObjAff::CadresPage[6], phases = EpObjAff::CadresPage[3];
    const auto dans = [](const EpObjAff::CadrePage& c, const QPointF& p) {
        return p.x() >= c.Gauche && p.x() <= c.Gauche + c.Largeur && p.y() >= c.Haut + c.HauteurEntete &&
               p.y() <= c.Haut + c.Hauteur;
    };
    int cellules = 0;
    std::set<int> colonnes;
    for (const auto& p : surface.Primitives())
        if (p.genre == PrimitiveDessin::Genre::Texte && p.police.Name == QStringLiteral("VelmorA") &&
            dans(grille, p.debut)) {
            ++cellules;
            colonnes.insert(static_cast<int>((p.debut.x() - grille.Gauche) / (grille.Largeur / 7)));
        }
    EXPECT_EQ(cellules, attendus);
    EXPECT_EQ(colonnes.size(), 7u);
    const QStringList textes = Textes(surface);
    EXPECT_TRUE(textes.contains(QStringLiteral("Phases")));
    EXPECT_TRUE(textes.contains(QStringLiteral("Aspectarian")));
    EXPECT_FALSE(avril.phases.empty());
    const QStringList glyphesPhases{QString(QChar(107)), QString(QChar(109)), QString(QChar(111)), QString(QChar(113))};
    int lignesPhases = 0;
    for (const auto& p : surface.Primitives())
        if (p.genre == PrimitiveDessin::Genre::Texte && p.police.Name == QStringLiteral("VelmorA") &&
            dans(phases, p.debut) && glyphesPhases.contains(p.texte))
            ++lignesPhases;
    EXPECT_EQ(lignesPhases, static_cast<int>(avril.phases.size()));
}

}  // namespace

}  // namespace essai_pages_ephemerides
