// The table pages of the user ephemeris (longitudes, declinations, latitudes, heliocentric
// longitudes): the cells of January 2024 read back against astronomy-engine 2.1.19
// (data/references_ephemerides.tsv, made by data/references_ephemerides.mjs), the sign and motion
// glyphs of a retrograde Mercury, the compass letters of the Sun crossing the equator, the gaps after
// the Sundays (a year printed two months a sheet: test_pages_ephemerides.cpp).

#include "EnvironnementEphemerides.h"
#include "ImpressionPdf.h"
#include "common/LignesPdf.h"
#include "core/GestionFontes.h"
#include "core/Messages.h"
#include "ephemeris/CadresPage.h"
#include "ephemeris/EtatEphemerides.h"
#include "ephemeris/PagesEphemerides.h"
#include "ephemeris/PositionsJour.h"
#include "options/Options.h"
#include "platform/SurfaceEnregistreuse.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <map>
#include <gtest/gtest.h>

namespace essai_pages_tableaux {

namespace {

constexpr double kPixelsParUnite = 10;   // a recording surface of 1650 x 2500 pixels for 165 x 250 units

struct Texte {
    QString texte, police;
    double x = 0, centre = 0, y = 0;
};

// The texts of a page with their left edge, centre and top in page units.
std::vector<Texte> Textes(const SurfaceEnregistreuse& s)
{
    std::vector<Texte> t;
    for (const auto& p : s.Primitives())
        if (p.genre == PrimitiveDessin::Genre::Texte)
            t.push_back(
                {p.texte, p.police.Name, p.debut.x(), p.rectPixels.center().x() / kPixelsParUnite, p.debut.y()});
    return t;
}

// A table page read back: the top of each day's line, and the header glyph of each column.
struct PageLue {
    std::vector<Texte> textes;
    std::map<int, double> lignes;        // day of the month -> top of its line
    std::vector<double> centresColonnes; // centres of the header glyphs, left to right
    double hauteurLigne = 0;
    double finJours = 0;                 // right edge of the day column

    explicit PageLue(const SurfaceEnregistreuse& s) : textes(Textes(s))
    {
        // Under the table's header band and its units line (which has no number and no glyph).
        const EpObjAff::CadrePage& tableau = EpObjAff::CadresPage[1];
        const double debutDonnees = tableau.Haut + tableau.HauteurEntete + EpObjAff::HauteurLigneEph / 2;
        // The day numbers stand in the first column, under the heading "Jour".
        double gauche = 0;
        for (const Texte& t : textes)
            if (t.texte == QStringLiteral("Jour")) gauche = t.x - 1;
        finJours = gauche + 7;
        for (const Texte& t : textes) {
            bool nombre = false;
            const int jour = t.texte.toInt(&nombre);
            if (t.police == QStringLiteral("Arial Narrow") && nombre && t.centre > gauche && t.centre < gauche + 7 &&
                t.y > debutDonnees && jour >= 1 &&
                jour <= 31 && !lignes.count(jour))
                lignes[jour] = t.y;
            if (t.police == QStringLiteral("VelmorA") && t.y < debutDonnees) centresColonnes.push_back(t.centre);
        }
        std::sort(centresColonnes.begin(), centresColonnes.end());
        hauteurLigne = lignes.size() > 1 ? (lignes[2] - lignes[1]) : 5;
    }
    // The texts of a day's line in the column of header k (0 the first body), left to right.
    QStringList Cellules(int jour, size_t k, const QString& police = QString()) const
    {
        std::vector<const Texte*> r;
        for (const Texte& t : textes) {
            if (std::fabs(t.y - lignes.at(jour)) > hauteurLigne / 2) continue;
            if (!police.isEmpty() && t.police != police) continue;
            if (t.centre < finJours) continue;
            size_t proche = 0;
            for (size_t i = 1; i < centresColonnes.size(); ++i)
                if (std::fabs(centresColonnes[i] - t.centre) < std::fabs(centresColonnes[proche] - t.centre))
                    proche = i;
            if (proche == k && std::fabs(centresColonnes[k] - t.centre) < 7) r.push_back(&t);
        }
        std::sort(r.begin(), r.end(), [](const Texte* a, const Texte* b) { return a->x < b->x; });
        QStringList l;
        for (const Texte* t : r) l << t->texte;
        return l;
    }
    // The glyphs of the symbol font in the column of header k, by day.
    std::map<int, QString> Glyphes(size_t k) const
    {
        std::map<int, QString> g;
        for (const auto& [jour, y] : lignes)
            if (const QStringList c = Cellules(jour, k, QStringLiteral("VelmorA")); !c.isEmpty())
                g[jour] = c.join(QString());
        return g;
    }
};

// astro-engine's values of one day: sidereal time, longitudes of the Sun to Pluto, declinations.
struct Reference {
    double temps = 0;
    std::array<double, 10> longitudes{}, declinaisons{};
};
std::map<int, Reference> ReferencesJanvier2024()
{
    std::map<int, Reference> r;
    QFile f(QStringLiteral(VELMOR_TEST_DATA "references_ephemerides.tsv"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QStringList c = in.readLine().split(u'\t');
        if (c.size() < 23 || !c[0].startsWith(QStringLiteral("2024-01-"))) continue;
        Reference ref;
        ref.temps = c[1].toDouble();
        for (size_t i = 0; i < 10; ++i) {
            ref.longitudes[i] = c[static_cast<int>(2 + i)].toDouble();
            ref.declinaisons[i] = c[static_cast<int>(13 + i)].toDouble();
        }
        r[c[0].mid(8).toInt()] = ref;
    }
    return r;
}

class PagesTableaux : public ::testing::Test {
protected:
    void SetUp() override
    {
        env_ephemerides::Preparer();
        ZodiaqueEphemeride = 0;
        CalendrierEphemerides = -1;
        ModeDeltaTEph = 1;
        DemiPageEph = 0;
    }
    void TearDown() override { ChoixPageEph = 1; }
    static PageLue Page(int genre, int annee, int mois, SurfaceEnregistreuse& surface)
    {
        ChoixPageEph = static_cast<int16_t>(genre);
        EpGenEphUser::CalculerMoisDe(annee, mois);
        EpGenEphUser::DessinerPage(surface, false);
        return PageLue(surface);
    }
};

// Longitudes of January 2024: the sidereal time to the second, the Sun and the Moon printed to the
// second, Mercury to Pluto to the minute, as astronomy-engine gives them at 0h UT.
TEST_F(PagesTableaux, LongitudesOfJanuary2024AgainstAstronomyEngine)
{
    SurfaceEnregistreuse surface(QSize(1650, 2500), 150);
    const PageLue page = Page(1, 2024, 1, surface);
    ASSERT_EQ(page.lignes.size(), 31u);
    ASSERT_EQ(page.centresColonnes.size(), 14u);   // Sun to Pluto, the nodes and the apogees
    const auto references = ReferencesJanvier2024();
    ASSERT_EQ(references.size(), 31u);
    for (int jour : {1, 15, 31}) {
        SCOPED_TRACE(jour);
        const Reference& ref = references.at(jour);
        // Sidereal time: "hh", "mm", "ss" after the weekday and the day.
        const QStringList texte = [&] {
            QStringList l;
            for (const Texte& t : page.textes)
                if (std::fabs(t.y - page.lignes.at(jour)) < 1 && t.x > 15 && t.x < 25) l << t.texte;
            return l;
        }();
        ASSERT_EQ(texte.size(), 3) << qPrintable(texte.join(u'|'));
        const double secondes = texte[0].toInt() * 3600 + texte[1].toInt() * 60 + texte[2].toInt();
        EXPECT_NEAR(secondes, ref.temps * 3600, 1.0);
        for (size_t k = 0; k < 10; ++k) {
            SCOPED_TRACE(k);
            const QStringList cellules = page.Cellules(jour, k, QStringLiteral("Arial Narrow"));
            const QStringList signe = page.Cellules(jour, k, QStringLiteral("VelmorA"));
            const int signeAttendu = static_cast<int>(ref.longitudes[k] / 30);
            // The sign is written on the first and the last day (and at a change).
            if (jour != 15) {
                ASSERT_FALSE(signe.isEmpty());
                EXPECT_EQ(signe[0].at(0).unicode(), 65 + signeAttendu);
            }
            double lu = signeAttendu * 30 + cellules[0].toInt() + cellules[1].toInt() / 60.0;
            // The positions stand within 0.1' of astronomy-engine (0.2' for the shipped Neptune,
            // see test_positions_jour.cpp), plus the rounding of the last field printed.
            double tolerance = (k == 8 ? 0.2 : 0.1) / 60 + 0.5 / 60;
            if (k < 2) {
                ASSERT_EQ(cellules.size(), 3);
                lu += cellules[2].toInt() / 3600.0;
                tolerance = 0.1 / 60 + 0.5 / 3600;
            } else {
                ASSERT_EQ(cellules.size(), 2);
            }
            EXPECT_NEAR(std::remainder(lu - ref.longitudes[k], 360.0), 0, tolerance);
        }
    }
}

// Declinations of January 2024 to the minute with their compass letter, written on the first and
// the last day only (no body crosses the equator that month but the Moon).
TEST_F(PagesTableaux, DeclinationsOfJanuary2024AgainstAstronomyEngine)
{
    SurfaceEnregistreuse surface(QSize(1650, 2500), 150);
    const PageLue page = Page(2, 2024, 1, surface);
    ASSERT_EQ(page.lignes.size(), 31u);
    ASSERT_EQ(page.centresColonnes.size(), 10u);
    const auto references = ReferencesJanvier2024();
    for (const auto& [jour, ref] : references) {
        SCOPED_TRACE(jour);
        for (size_t k = 0; k < 10; ++k) {
            SCOPED_TRACE(k);
            const QStringList c = page.Cellules(jour, k);
            const bool nord = ref.declinaisons[k] >= 0;
            const bool lettre = jour == 1 || jour == 31 || (k == 1 && c.size() == 3);
            ASSERT_EQ(c.size(), lettre ? 3 : 2) << qPrintable(c.join(u'|'));
            if (lettre) { EXPECT_EQ(c[1], nord ? QStringLiteral("N") : QStringLiteral("S")); }
            const double lu = c.front().toInt() + c.back().toInt() / 60.0;
            EXPECT_NEAR(lu, std::fabs(ref.declinaisons[k]), 1.0 / 60);
        }
    }
}

// The Sun crosses the equator at the equinox of 20 March 2024, 03:06 UT (USNO, Earth's seasons):
// south at 0h on the 20th, north on the 21st. The letter is written on the 1st, the 21st and the
// 31st; on the longitude page the Sun's sign glyph likewise on the 1st (Pisces), the 21st (Aries)
// and the 31st.
TEST_F(PagesTableaux, TheSunCrossingTheEquatorInMarch2024)
{
    SurfaceEnregistreuse declinaisons(QSize(1650, 2500), 150);
    const PageLue d = Page(2, 2024, 3, declinaisons);
    std::map<int, QString> lettres;
    for (int jour = 1; jour <= 31; ++jour) {
        const QStringList c = d.Cellules(jour, 0);
        if (c.size() == 3) lettres[jour] = c[1];
    }
    EXPECT_EQ(lettres,
              (std::map<int, QString>{{1, QStringLiteral("S")}, {21, QStringLiteral("N")}, {31, QStringLiteral("N")}}));

    SurfaceEnregistreuse longitudes(QSize(1650, 2500), 150);
    const PageLue l = Page(1, 2024, 3, longitudes);
    EXPECT_EQ(l.Glyphes(0),
              (std::map<int, QString>{{1, QStringLiteral("L")}, {21, QStringLiteral("A")}, {31, QStringLiteral("A")}}));
}

// Mercury stations retrograde on 1 April 2024 at 22:14 UT and direct on 25 April at 12:54 UT
// (published station times): the retrograde glyph on the 2nd, the direct glyph on the 26th, Aries
// written on the first and the last day.
TEST_F(PagesTableaux, RetrogradeMercuryOfApril2024)
{
    SurfaceEnregistreuse surface(QSize(1650, 2500), 150);
    const PageLue page = Page(1, 2024, 4, surface);
    EXPECT_EQ(
        page.Glyphes(2),
        (std::map<int, QString>{
            {1, QStringLiteral("A")}, {2, QStringLiteral("u")}, {26, QStringLiteral("t")}, {30, QStringLiteral("A")}}));
}

// February 2021 starts on a Monday: a gap after the lines of the 7th, 14th and 21st (the half-line
// skip of the cell writer: 0.28 of a text line on the screen, 0.35 on paper).
// A latitude page leaves the Sun's cells empty; a heliocentric page heads its first column with the
// Earth and leaves the Moon's column out when the options say so.
TEST_F(PagesTableaux, SundayGapsAndTheColumnsOfTheLatitudeAndHeliocentricPages)
{
    SurfaceEnregistreuse surface(QSize(1650, 2500), 150);
    const PageLue page = Page(3, 2021, 2, surface);
    ASSERT_EQ(page.lignes.size(), 28u);
    std::vector<int> ecarts;
    for (int jour = 1; jour < 28; ++jour)
        if (page.lignes.at(jour + 1) - page.lignes.at(jour) > 1.1 * page.hauteurLigne) ecarts.push_back(jour);
    EXPECT_EQ(ecarts, (std::vector<int>{7, 14, 21}));
    for (int jour = 1; jour <= 28; ++jour) {
        EXPECT_TRUE(page.Cellules(jour, 0).isEmpty());
        EXPECT_EQ(page.Cellules(jour, 4).size(), jour == 1 || jour == 28 ? 3 : 2);   // Mars
    }

    const int16_t option = OptInt[259];
    for (int lune : {0, 1}) {
        SCOPED_TRACE(lune);
        OptInt[259] = static_cast<int16_t>(lune);
        SurfaceEnregistreuse helio(QSize(1650, 2500), 150);
        const PageLue h = Page(4, 2024, 1, helio);
        ASSERT_EQ(h.centresColonnes.size(), lune ? 10u : 9u);
        const auto terre = std::find_if(h.textes.begin(), h.textes.end(),
                                        [](const Texte& t) { return t.police == QStringLiteral("VelmorA"); });
        ASSERT_NE(terre, h.textes.end());
        EXPECT_EQ(terre->texte, QString(QChar(115)));
        // The Earth on 1 January 2024 is the Sun's longitude plus 180°: Cancer.
        EXPECT_EQ(h.Cellules(1, 0, QStringLiteral("VelmorA")).join(QString()), QStringLiteral("D"));
    }
    OptInt[259] = option;
}

// The size of the first text written as `texte` on a surface of 1650 x 2500 pixels, 0 when none is,
// and whether it lies whole on the surface.
double TailleTexte(const SurfaceEnregistreuse& s, const QString& texte, bool* surLaPage = nullptr)
{
    for (const auto& p : s.Primitives())
        if (p.genre == PrimitiveDessin::Genre::Texte && p.texte == texte) {
            if (surLaPage) *surLaPage = QRectF(0, 0, 1650, 2500).contains(p.rectPixels);
            return p.police.Size;
        }
    return 0;
}

// The title block of a table page: the month in 18 points, the content in 10, in bold, on the same
// surface the month of the monthly page stands at the same size.
TEST_F(PagesTableaux, TheMonthInEighteenPointsAndTheContentInTen)
{
    SurfaceEnregistreuse table(QSize(1650, 2500), 150);
    Page(1, 2024, 3, table);
    bool surLaPage = false;
    const double mois = TailleTexte(table, QStringLiteral("MARS 2024"), &surLaPage);
    EXPECT_TRUE(surLaPage);
    const double contenu = TailleTexte(table, QStringLiteral("Longitude pour 0h"));
    ASSERT_GT(mois, 0);
    ASSERT_GT(contenu, 0);
    EXPECT_NEAR(mois / contenu, 18.0 / 10.0, 1e-3);
    SurfaceEnregistreuse mensuelle(QSize(1650, 2500), 150);
    Page(0, 2024, 3, mensuelle);
    EXPECT_NEAR(TailleTexte(mensuelle, QStringLiteral("MARS 2024"), &surLaPage), mois, 1e-3);
    EXPECT_TRUE(surLaPage);
}

// The declinations of January to March 2024 printed as the user prints them: two months a sheet, each
// under its month and its content, the notice once a sheet under its last table; the first day's
// cells give the degrees, the compass letter and the minutes of the geocentric apparent declinations
// at 0h UT of astronomy-engine 2.1.19 (Mercury 20°09.23' S and Venus 18°46.17' S on 1 January, the
// Sun 17°18.28' S on 1 February).
TEST_F(PagesTableaux, DeclinationsPrintedTwoMonthsASheetReadAsTheUserReadsThem)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    ChoixPageEph = 2;
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("declinaisons2024.pdf"));
    ASSERT_EQ(ImprimerMoisPdf(chemin, 2024, 1, 3), 2);
    const std::vector<QStringList> pages = LignesPagesPdf(chemin);
    ASSERT_EQ(pages.size(), 2u);
    const QString notice =
        QStringLiteral("Ephémérides calculées par le logiciel Velmor - reproduction interdite sans autorisation");
    const struct {
        QStringList mois;
        // The first day of each month: the start of its line and cells of it.
        std::vector<std::pair<QString, QString>> premiersJours;
    } feuilles[] = {
        {{QStringLiteral("JANVIER 2024"), QStringLiteral("FÉVRIER 2024")},
         {{QStringLiteral("Lu 1 "), QStringLiteral(" 20 S 09 18 S 46 ")}, {QStringLiteral("Je 1 17 S 18 "), {}}}},
        {{QStringLiteral("MARS 2024")}, {{QStringLiteral("Ve 1 "), {}}}},
    };
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QStringList& lignes = pages[i];
        const QString tout = lignes.join(u'\n');
        // Each month under its title with its content beside it; the headings' first line names the
        // month's first day.
        for (const QString& mois : feuilles[i].mois) {
            EXPECT_EQ(lignes.filter(QRegularExpression(QStringLiteral("^(Déclinaison pour 0h )?") + mois +
                                                       QStringLiteral("( Déclinaison pour 0h)?$")))
                          .size(),
                      1)
                << qPrintable(tout);
            EXPECT_EQ(lignes.filter(QStringLiteral("1 ") + mois + QStringLiteral(" : Jour Julien")).size(), 1);
        }
        EXPECT_EQ(tout.count(QStringLiteral("Déclinaison pour 0h")), feuilles[i].mois.size());
        // The notice once, on the last line of the sheet.
        EXPECT_EQ(tout.count(notice), 1);
        EXPECT_EQ(lignes.last(), notice);
        for (const auto& [debut, cellules] : feuilles[i].premiersJours) {
            const QStringList jour = lignes.filter(QRegularExpression(QStringLiteral("^") + debut));
            ASSERT_EQ(jour.size(), 1) << qPrintable(debut);
            EXPECT_TRUE(jour[0].contains(cellules)) << qPrintable(jour[0]);
        }
    }
}

// A system that cannot draw the symbol font: the page tells the user once and is still drawn.
TEST_F(PagesTableaux, AMissingSymbolFontIsReportedOnceAPage)
{
    const auto disponible = GestionFontes::services.PoliceDisponible;
    for (const int genre : {0, 2}) {
        SCOPED_TRACE(genre);
        GestionFontes::services.PoliceDisponible = [](const QString& nom) { return nom != QStringLiteral("VelmorA"); };
        Messages::Enregistreur messages;
        SurfaceEnregistreuse surface(QSize(1650, 2500), 150);
        ChoixPageEph = static_cast<int16_t>(genre);
        EpGenEphUser::CalculerMoisDe(2024, 1);
        EpGenEphUser::DessinerPage(surface, false);
        GestionFontes::services.PoliceDisponible = disponible;
        ASSERT_EQ(messages.textes.size(), 1);
        EXPECT_EQ(messages.textes[0], QStringLiteral("Lecture impossible de la fonte VelmorA"));
        EXPECT_GT(surface.Primitives().size(), 300);
    }
}

// The sign and motion glyphs of a row over five days, from the day tables.
TEST(CelluleLongitudeJour, SignAndMotionGlyphs)
{
    struct Cas {
        const char* nom;
        std::array<double, 5> longitudes;
        std::array<bool, 5> retrograde;
        std::array<const char*, 5> glyphes;
    };
    const Cas cas[] = {
        {"retrograde within a sign", {10, 9, 8, 7, 6}, {false, true, true, true, false}, {"A", "u", "", "", "At"}},
        {"back from Taurus into Aries",
         {32, 31, 30.5, 29.5, 29},
         {true, true, true, true, true},
         {"Bu", "", "B", "A", "Au"}},
        {"back from Aries into Pisces",
         {2, 1, 0.5, 359.5, 359},
         {true, true, true, true, true},
         {"Au", "", "A", "L", "Lu"}},
        {"forward from Pisces into Aries",
         {358, 359, 0.2, 1, 2},
         {false, false, false, false, false},
         {"L", "", "A", "", "A"}},
    };
    DemiPageEph = 0;
    DebutMoisEph[0] = 100;
    FinMoisEph[0] = 104;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EpGenEphUser::OublierLignes();
        for (size_t j = 0; j < 5; ++j) {
            PositionsJour[j + 1][3][0] = c.longitudes[j];
            MarquesJour[j + 1][3][0] = c.retrograde[j];
        }
        PositionsJour[6][3][0] = kSansPositionEph;
        for (int j = 1; j <= 5; ++j) {
            SCOPED_TRACE(j);
            const auto cellule = EpGenEphUser::CelluleLongitudeJour(99 + j, 104, j, 3, false);
            ASSERT_FALSE(cellule.vide);
            const QString attendu = QString::fromLatin1(c.glyphes[static_cast<size_t>(j - 1)]);
            EXPECT_EQ(cellule.Glyphes(), attendu);
        }
    }
    PositionsJour[2][3][0] = kSansPositionEph;
    EXPECT_TRUE(EpGenEphUser::CelluleLongitudeJour(101, 104, 2, 3, false).vide);
    const auto dixiemes = [] {
        PositionsJour[1][3][0] = 45.1234;   // 15° 07.404' of Taurus
        return EpGenEphUser::CelluleLongitudeJour(100, 104, 1, 3, true);
    }();
    EXPECT_EQ(dixiemes.degres, QStringLiteral("15"));
    EXPECT_EQ(dixiemes.minutes, QStringLiteral("07.4"));
}

}  // namespace

}  // namespace essai_pages_tableaux
