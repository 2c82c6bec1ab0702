// The pages of the user ephemeris and of the tables of houses: a year printed to PDF, the cells of
// a month against the chart computation of astro/, tables of houses at 48°51' and beyond the polar
// circle, and Koch refused at 70°.

#include "EnvironnementEphemerides.h"
#include "common/PagesPdf.h"
#include "astro/CalculTheme.h"
#include "core/CartesSlots.h"
#include "ephemeris/EtatEphemerides.h"
#include "ephemeris/PagesEphemerides.h"
#include "ephemeris/PositionsJour.h"
#include "ephemeris/TableMaisons.h"
#include "platform/SurfaceEnregistreuse.h"
#include "platform/SurfaceImprimante.h"

#include "ephemeris/Aspectarian.h"

#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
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
// months for the table pages (the lower month of the last sheet is December, in slot 1).
TEST_F(PagesTest, AYearPrintedToPdfGivesTwelveMonthlyPages)
{
    struct Cas {
        int16_t contenu;
        int pages;
        size_t slotDecembre;
    };
    for (const Cas& c : {Cas{0, 12, 0}, Cas{2, 6, 1}}) {
        SCOPED_TRACE(c.contenu);
        ChoixPageEph = c.contenu;
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("ephemerides2024.pdf"));
        {
            QPdfWriter pdf(chemin);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setResolution(300);
            SurfaceImprimante surface(&pdf);
            ASSERT_TRUE(surface.Actif());
            EXPECT_EQ(EpGenEphUser::ImprimerMois(surface, 2024, 1, 12), c.pages);
            surface.FinDocument();
        }
        EXPECT_EQ(PagesPdf(chemin), c.pages);
        // December was the last month computed.
        EXPECT_DOUBLE_EQ(DebutMoisEph[c.slotDecembre], 2460645.5);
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
    EXPECT_EQ(textes.first(), QStringLiteral("Données pour 0h"));
    EXPECT_TRUE(textes.contains(QStringLiteral("1 JANVIER 2024")));
    EXPECT_EQ(textes.last(), QStringLiteral("Ephémérides calculées par le logiciel Velmor - reproduction interdite sans autorisation"));

    // The Sun, Mars and Jupiter cells of days 1, 15 and 31, in page order: a sign glyph ("A" + sign)
    // on the first day, then "dd mm.m".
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
            const QString texte = QStringLiteral("%1 %2").arg(int(std::fmod(cellule, 30.0)), 2, 10, QChar(u'0'))
                                      .arg(std::floor((std::fmod(cellule, 1.0) * 60 + 0.05) * 10) / 10, 4, 'f', 1, QChar(u'0'));
            EXPECT_TRUE(textes.contains(texte) || textes.contains(texte + u'R')) << qPrintable(texte);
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
    // Sidereal time of MC 0° and of MC 30°: with the mean obliquity of 1 July 2024, 23.43609° (IAU 1980),
    // tan RA = tan 30° cos 23.43609° gives RA 27.91112°, 1h 51m 38.67s, written to the nearest second.
    EXPECT_TRUE(textes.contains(QStringLiteral(" 0h 00m 00s")));
    EXPECT_TRUE(textes.contains(QStringLiteral(" 1h 51m 39s")));
    EXPECT_EQ(textes.filter(QRegularExpression(QStringLiteral("^ ?\\d+h \\d\\dm \\d\\ds$"))).size(), 60);

    table.nombrePages = 3;
    EXPECT_EQ(EpGenTable::PremierDegreBloc(table, 3, 1), 300);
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
            EXPECT_TRUE(textes.contains(polaire ? QStringLiteral("Zone grisée : Il a été ajouté 180° aux calculs pour que le MC reste au-dessus de l'horizon.")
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

// The aspectarian of 2024 from the transit engine: the new moon of 11 January and the conjunction
// of Jupiter and Uranus of 21 April at the times astronomy-engine 2.1.19 gives
// (tests/predictive/data/references_transits.tsv), each found in its month by the binary search;
// the monthly page writes the cells of its month.
TEST_F(PagesTest, TheAspectarianOf2024FindsItsEventsInTheirMonths)
{
    ASSERT_TRUE(EpGenEphUser::GenererAspectarian(2460310.5, 2460310.5 + 365.24219647));
    const auto& tous = EpGenEphUser::EvenementsAspectarian;
    ASSERT_GT(tous.size(), 200u);
    EXPECT_TRUE(std::is_sorted(tous.begin(), tous.end(), [](const auto& a, const auto& b) { return a.date < b.date; }));
    struct Cas {
        double debut, fin;   // Julian days of the month
        int16_t a, b;
        double jour;         // day number of the event
    };
    const Cas cas[] = {{2460310.5, 2460341.5, 0, 1, 8775.998571}, {2460401.5, 2460431.5, 5, 7, 8876.606864}};
    int16_t codeConjonction = -1;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.jour);
        const auto mois = EpGenEphUser::EvenementsMois(c.debut, c.fin);
        ASSERT_FALSE(mois.empty());
        EXPECT_GE(mois.front().date, c.debut);
        EXPECT_LT(mois.back().date, c.fin);
        bool trouve = false;
        for (const auto& e : mois)
            if (((e.mobile == c.a && e.cible == c.b) || (e.mobile == c.b && e.cible == c.a)) &&
                std::fabs(e.date - 2451545.0 - c.jour) < 0.01) {
                trouve = true;
                if (codeConjonction < 0) codeConjonction = e.evenement;
                EXPECT_EQ(e.evenement, codeConjonction);
            }
        EXPECT_TRUE(trouve);
    }

    ChoixPageEph = 0;
    EpGenEphUser::CalculerMoisDe(2024, 4);
    SurfaceEnregistreuse surface(QSize(1650, 2500), 150);
    EpGenEphUser::DessinerPageMois(surface);
    const auto avril = EpGenEphUser::EvenementsMois(2460401.5, 2460431.5);
    int cellules = 0;
    std::set<int> colonnes;
    for (const auto& p : surface.Primitives())
        if (p.genre == PrimitiveDessin::Genre::Texte && p.police.Name == QStringLiteral("VelmorA") && p.debut.y() > 170) {
            ++cellules;
            colonnes.insert(static_cast<int>((p.debut.x() - 4) / 22.5));
        }
    // Three glyphs a cell (moving point, aspect, target), every event of April written, over the
    // seven columns of the grid (the lines are as many as the month needs, at most 41).
    EXPECT_EQ(cellules, 3 * static_cast<int>(std::min<size_t>(avril.size(), 287)));
    EXPECT_EQ(colonnes.size(), 7u);
}

}  // namespace

}  // namespace essai_pages_ephemerides
