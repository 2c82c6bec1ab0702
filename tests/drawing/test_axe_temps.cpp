// The time axis (unit and step from the span, graduation labels, moving a graduation date, the
// frames) and the graph of dates of a year of transits drawn on the recording surface, one mark per
// event at its date; the time axis's labels reached through the drawing layer's own installer.
#include "FixtureDessin.h"
#include "common/LangueChargee.h"
#include "predictive/EnvironnementRecherche.h"
#include "predictive/TransitsProgramme.h"

#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/GestionFontes.h"
#include "drawing/CatalogueSymboles.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/Restaurer.h"
#include "drawing/AxeTemps.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/GraphiqueDates.h"
#include "drawing/InstallationDessin.h"
#include "drawing/Transits.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Orbes.h"

#include <algorithm>
#include <cmath>

namespace essai_axe_temps {

namespace {

using G = PrimitiveDessin::Genre;

// Unit and step by span, rows tested from the top, "above" strict; the caption of a start on
// 5 March 2024.
TEST(AxeTemps, UnitAndStepFollowTheSpan)
{
    struct Cas {
        double duree;
        int16_t unite;
        double pas;
        const char* legende;
    };
    const Cas cas[] = {
        {36524.3, 2, 20, ""},          {36524.219647, 2, 10, ""},   {18262.2, 2, 10, ""},
        {18262.1098235, 2, 3, ""},     {2000, 2, 1, ""},            {1826.21098235, 3, 4, "2024.."},
        {601, 4, 4, "2024.."},         {600, 3, 1, "2024.."},       {400, 3, 1, "2024.."},
        {300, 4, 1, "2024.."},         {120, 5, 10, "3.2024.."},    {30, 5, 5, "3.2024.."},
        {6, 5, 1, "3.2024.."},         {3, 6, 12, "3.2024.."},      {1, 6, 2, "5.3.."},
        {0.9, 6, 1, "5.3.."},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(TT::PasGraduationTemps(5, 3, 2024, c.duree), QString::fromLatin1(c.legende)) << c.duree;
        EXPECT_EQ(TT::UniteGraduation, c.unite) << c.duree;
        EXPECT_EQ(TT::PasGraduation, c.pas) << c.duree;
    }
}

// The label of 5 March 2024 at 14h in each unit (the hour mark of the French library).
TEST(AxeTemps, LabelOfAGraduationInEachUnit)
{
    const LangueChargee francais(1, QStringLiteral("FR"));
    const char* attendus[] = {"2024", "03.24", "03.2024", "05.03", "05 14h"};
    for (int16_t u = 2; u <= 6; ++u) {
        TT::UniteGraduation = u;
        EXPECT_EQ(TT::TexteGraduationTemps(2024, 3, 5, 14), QString::fromLatin1(attendus[u - 2])) << u;
    }
}

// Moving a graduation date: 31 January plus a day is 1 February; 30 November plus two months
// (unit 3) is 1 January of the next year; a step of 0 goes back to the start of the unit.
TEST(AxeTemps, MovingAGraduationDate)
{
    struct Cas {
        int16_t unite;
        double pas;
        float annee, mois, jour;
        double heure;
        float annee2, mois2, jour2;
        double heure2;
    };
    const Cas cas[] = {
        {5, 1, 2024, 1, 31, 0, 2024, 2, 1, 0},   {3, 2, 2024, 11, 30, 0, 2025, 1, 1, 0},
        {5, 1, 2024, 2, 28, 5, 2024, 2, 29, 0},  {5, 1, 2023, 2, 28, 5, 2023, 3, 1, 0},
        {6, 12, 2024, 12, 31, 18, 2025, 1, 1, 0}, {2, 1, 2024, 7, 14, 9, 2025, 1, 1, 0},
        {3, 0, 2024, 3, 17, 10, 2024, 3, 1, 0},
    };
    for (const Cas& c : cas) {
        TT::UniteGraduation = c.unite;
        float a = c.annee, m = c.mois, j = c.jour;
        double h = c.heure;
        TT::AvancerDateAxe(0, c.pas, a, m, j, h);
        EXPECT_EQ(a, c.annee2) << c.unite << " " << c.mois << "/" << c.jour;
        EXPECT_EQ(m, c.mois2) << c.unite << " " << c.mois << "/" << c.jour;
        EXPECT_EQ(j, c.jour2) << c.unite << " " << c.mois << "/" << c.jour;
        EXPECT_EQ(h, c.heure2) << c.unite << " " << c.mois << "/" << c.jour;
    }
}

// One exact event of the transits (kind 0): its date, target, moving point, event code and value.
EnregistrementDate Evenement(double jour, int16_t cible, int16_t mobile, int16_t code, float valeur)
{
    EnregistrementDate e;
    e.date1 = e.date2 = jour;
    e.cible[0] = int16_t(48 + cible);
    e.mobile[0] = int16_t(48 + mobile);
    e.evenement = code;
    e.valeur = valeur;
    e.genre = 1;
    e.commande = 106;
    return e;
}

class GraphiqueDates : public FixtureDessin {
protected:
    void SetUp() override
    {
        FixtureDessin::SetUp();
        FC::InstallerTableauxOptions(OptInt.data(), int(OptInt.size()), OptStr.data(), int(OptStr.size()));
        ecran->Scale(0, 0, 1000, 1000);
        OptInt[277] = 0;
        OptCouleur[180] = 0x404040;
        // The names mode, whatever a wheel drawn before in the same program left.
        AvecFonteSymboles = false;
    }
    void TearDown() override
    {
        AvecFonteSymboles = m_glyphes;
        FixtureDessin::TearDown();
    }
    // Draws the records over 2024 (day numbers 8765.5 to 9131.5); returns the bars' insides.
    QList<PrimitiveDessin> DessinerAnnee2024(const std::vector<EnregistrementDate>& r)
    {
        TT::OptionsGraphiqueDates o;
        o.debut = 8765.5;
        o.fin = 9131.5;
        TT::GraphiqueDates(*ecran, r, o);
        return DeGenre(*ecran, G::BoitePleine);
    }

private:
    bool m_glyphes = AvecFonteSymboles;
};

// A span under a day draws only the three frames.
TEST_F(GraphiqueDates, ShortSpanDrawsOnlyTheFrames)
{
    TT::CadreAxeTemps c;
    c.gauche = 10;
    c.largeurLibelles = 100;
    c.droite = 990;
    c.longueurX = 880;
    c.haut = 10;
    c.zoneHaut = 20;
    c.bas = 500;
    TT::PasGraduationTemps(1, 1, 2024, 0.5);
    TT::TracerAxeTemps(*ecran, c, QStringLiteral("1.1.."), 8765.5, 8766.0, 0, false, 0x404040);
    ASSERT_EQ(ecran->Primitives().size(), 3);
    for (const auto& p : ecran->Primitives()) EXPECT_EQ(p.genre, G::Boite);
    EXPECT_EQ(ecran->Primitives()[1].couleur, 0xC0C0C0);
}

// One year of transits: a mark per event, centred on its date along the scale, one row per
// event, and the time axis below with one major graduation a month labelled with the month and
// the year (unit 4 for 366 days: 12 steps of a month).
TEST_F(GraphiqueDates, AYearOfTransitsHasOneMarkPerEventAtItsDate)
{
    const LangueChargee francais(1, QStringLiteral("FR"));
    GestionOptions::InitNomsZodiaque();
    const double debut = 8765.5, fin = 9131.5;   // 2024-01-01 0h to 2025-01-01 0h UT
    std::vector<EnregistrementDate> r;
    // Twelve exact aspects, one a month on the 15th at noon, each between other points.
    for (int i = 0; i < 12; ++i) {
        EnregistrementDate e;
        e.date1 = e.date2 = debut + 14.5 + i * 30.5;
        e.cible[0] = int16_t(48 + 5 + i);
        e.mobile[0] = int16_t(48 + i % 5);
        e.evenement = int16_t(i % 2 ? 4 : 1);
        e.valeur = i % 2 ? 270 : 0;
        e.genre = 1;
        e.commande = 113;
        r.push_back(e);
    }
    const TT::GraphiqueDatesResultat g = TT::GraphiqueDates(*ecran, r, debut, fin, 1, 0);
    EXPECT_EQ(g.pages, 1);
    EXPECT_EQ(g.lignes, 12);
    const QList<PrimitiveDessin> marques = DeGenre(*ecran, G::BoitePleine);
    ASSERT_EQ(marques.size(), 12);
    // The scale: from xL + Lz to xR, xL = 10 and xR = 990, Lz = 98.
    const double x0 = 10 + 98, longueur = 980 - 98;
    for (int i = 0; i < 12; ++i) {
        const double centre = (marques[i].debut.x() + marques[i].fin.x()) / 2;
        EXPECT_NEAR(centre, x0 + longueur * (r[size_t(i)].date1 - debut) / (fin - debut), 0.01) << i;
        if (i > 0) { EXPECT_GT(marques[i].debut.y(), marques[i - 1].debut.y()) << i; }
    }
    EXPECT_EQ(TT::UniteGraduation, 4);
    QStringList textes;
    for (const auto& p : DeGenre(*ecran, G::Texte)) textes << p.texte;
    for (const char* mois : {"01.2024", "06.2024", "12.2024"})
        EXPECT_TRUE(textes.contains(QString::fromLatin1(mois))) << mois;
    EXPECT_TRUE(textes.contains(QStringLiteral("Soleil Jupiter"))) << textes.join(u'|').toStdString();
}

// Records of one moving point reaching one target: `n` exact events a day apart from the 2nd of
// January 2024 noon, each its own row (its own target).
std::vector<EnregistrementDate> Evenements(int n, int16_t mobile, int16_t premiereCible)
{
    std::vector<EnregistrementDate> r;
    for (int i = 0; i < n; ++i) {
        EnregistrementDate e;
        e.date1 = e.date2 = 8767.0 + i;
        e.cible[0] = int16_t(48 + premiereCible + i);
        e.mobile[0] = int16_t(48 + mobile);
        e.evenement = 1;
        e.genre = 1;
        e.commande = 106;
        r.push_back(e);
    }
    return r;
}

// A result longer than a page: on screen the pages are counted and captioned with their first and
// last rows (the last with its first row alone), the page asked is drawn alone; on the printer every
// page is drawn, a new sheet between two, each with its axis.
TEST_F(GraphiqueDates, PagesOnScreenAndOnThePrinter)
{
    const LangueChargee francais(1, QStringLiteral("FR"));
    GestionOptions::InitNomsZodiaque();
    // 1000 units high, rows of one text height: 80 rows need at least two pages.
    std::vector<EnregistrementDate> r = Evenements(40, 0, 0);
    for (const auto& e : Evenements(40, 4, 0)) r.push_back(e);
    TT::OptionsGraphiqueDates o;
    o.debut = 8765.5;
    o.fin = 9131.5;
    const TT::GraphiqueDatesResultat un = TT::GraphiqueDates(*ecran, r, o);
    ASSERT_GE(un.pages, 2);
    ASSERT_EQ(un.legendesPages.size(), size_t(un.pages));
    // Rows in date order: the Sun's first event (2 January) opens page 1.
    EXPECT_TRUE(un.legendesPages.front().startsWith(QStringLiteral("Soleil: 02")))
        << un.legendesPages.front().toStdString();
    EXPECT_TRUE(un.legendesPages.front().contains(QStringLiteral(" - ")));
    EXPECT_FALSE(un.legendesPages.front().endsWith(QStringLiteral(" - ")));
    EXPECT_TRUE(un.legendesPages.back().endsWith(QStringLiteral(" - ")));
    int total = un.lignes;
    for (int page = 2; page <= un.pages; ++page) {
        ecran->Vider();
        o.page = page;
        const TT::GraphiqueDatesResultat g = TT::GraphiqueDates(*ecran, r, o);
        EXPECT_EQ(int(DeGenre(*ecran, G::BoitePleine).size()), g.lignes) << page;
        total += g.lignes;
    }
    EXPECT_EQ(total, 80);
    // The printer: every row, the sheets turned between the pages.
    int feuilles = 0;
    o.imprimante = true;
    o.nouvellePage = [&] { ++feuilles; };
    const TT::GraphiqueDatesResultat p = TT::GraphiqueDates(*imprimante, r, o);
    EXPECT_EQ(p.lignes, 80);
    EXPECT_EQ(int(DeGenre(*imprimante, G::BoitePleine).size()), 80);
    EXPECT_EQ(feuilles, p.pages - 1);
}

// Grouped, the rows come in blocks by moving point from the highest code down (Mars, 4, before
// the Sun, 0, though the Sun's events are earlier) with a quarter row between the blocks, and the
// captions read moving point / target. The stop request, polled before the first row, leaves the
// rows out and still draws the axis.
TEST_F(GraphiqueDates, GroupedRowsAndTheStopRequest)
{
    const LangueChargee francais(1, QStringLiteral("FR"));
    GestionOptions::InitNomsZodiaque();
    std::vector<EnregistrementDate> r = Evenements(3, 0, 2);
    for (auto e : Evenements(3, 4, 5)) {
        e.date1 = e.date2 = e.date1 + 100;
        r.push_back(e);
    }
    TT::OptionsGraphiqueDates o;
    o.debut = 8765.5;
    o.fin = 9131.5;
    o.grouper = true;
    const TT::GraphiqueDatesResultat g = TT::GraphiqueDates(*ecran, r, o);
    ASSERT_EQ(g.lignes, 6);
    EXPECT_EQ(g.legendesPages.front(), QStringLiteral("Mars/Jupiter - "));
    const QList<PrimitiveDessin> marques = DeGenre(*ecran, G::BoitePleine);
    ASSERT_EQ(marques.size(), 6);
    // Mars' rows (dates 100 days later) are the first three.
    for (int i = 0; i < 3; ++i) EXPECT_GT(marques[i].debut.x(), marques[3].debut.x()) << i;
    // A row is one text height of Arial 10.
    ecran->Font().Name = QStringLiteral("Arial");
    ecran->Font().Size = 10;
    const double h = std::abs(ecran->TextHeight(QStringLiteral("X")));
    EXPECT_NEAR(marques[1].debut.y() - marques[0].debut.y(), h, 0.01);
    EXPECT_NEAR(marques[3].debut.y() - marques[2].debut.y(), 1.25 * h, 0.01);

    ecran->Vider();
    o.arret = [] { return true; };
    std::vector<int> comptes;
    o.compteur = [&comptes](int n) { comptes.push_back(n); };
    const TT::GraphiqueDatesResultat arrete = TT::GraphiqueDates(*ecran, r, o);
    EXPECT_TRUE(arrete.arrete);
    EXPECT_EQ(arrete.lignes, 0);
    EXPECT_TRUE(DeGenre(*ecran, G::BoitePleine).isEmpty());
    EXPECT_GE(DeGenre(*ecran, G::Boite).size(), 3);
    EXPECT_TRUE(comptes.empty());

    // Going on, the busy window's counter is given the rows gone through every 50 rows.
    ecran->Vider();
    o.arret = [] { return false; };
    o.grouper = false;
    TT::GraphiqueDates(*ecran, Evenements(120, 0, 0), o);
    EXPECT_EQ(comptes, (std::vector<int>{0, 50, 100}));
}

// Each bar in the colour of its event, filled with that colour lightened twenty times: an aspect
// to a chart point in the aspect's colour of the options (the square and the trine given colours of
// their own here), a station in the colour of its planet on the chart.
TEST_F(GraphiqueDates, EachBarTakesTheColourOfItsEvent)
{
    const LangueChargee francais(1, QStringLiteral("FR"));
    GestionOptions::InitNomsZodiaque();
    OptInt2[2] = 0;
    OptCouleur[size_t(GestionOptions::IndexCouleurPoint(4))] = 0x1020F0;
    OptCouleur[size_t(GestionOptions::IndexCouleurPoint(5))] = 0x10C020;
    const std::vector<EnregistrementDate> r = {
        Evenement(8800.5, 0, 5, 4, 90),      // Jupiter square the Sun
        Evenement(8900.5, 1, 6, 5, 120),     // Saturn trine the Moon
        Evenement(9000.5, 98, 4, 98, 9999),  // Mars turns retrograde
    };
    const struct {
        const char* quoi;
        int32_t couleur;
    } attendus[] = {
        {"square", 0x1020F0},
        {"trine", 0x10C020},
        {"station of Mars", GestionCouleurs::CouleurPoint(4)},
    };
    const QList<PrimitiveDessin> pleines = DessinerAnnee2024(r);
    ASSERT_EQ(pleines.size(), 3);
    QList<PrimitiveDessin> contours;
    for (const PrimitiveDessin& b : DeGenre(*ecran, G::Boite))
        for (const PrimitiveDessin& p : pleines)
            if (b.debut == p.debut && b.fin == p.fin) contours << b;
    ASSERT_EQ(contours.size(), 3);
    const auto nuance = [](int32_t c) {
        int32_t v = 0;
        for (int d : {0, 8, 16}) v |= (255 - (255 - ((c >> d) & 0xFF)) / 20) << d;
        return v;
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(attendus[i].quoi);
        EXPECT_EQ(contours[i].couleur, attendus[i].couleur);
        EXPECT_EQ(pleines[i].couleur, nuance(attendus[i].couleur));
    }
    EXPECT_NE(attendus[0].couleur, attendus[2].couleur);
}

// What the user reads on the rows: the row label names the moving point and the point it reaches,
// a station's bar the motion mark in the moving point's colour (as its bar), an ingress's bar the
// sign entered (the label leaves the sign out), an aspect's bar its angle and motion mark. With the
// glyphs of the drawings on (integer option 18), points, signs, aspects and marks are the glyphs of
// the symbol font, at the numbers the glyph table of the chart drawings gives them: Sun 277, Mars
// 281, Jupiter 282, Taurus 265, the square 341, the separating mark 372, the retrograde mark 375.
TEST_F(GraphiqueDates, TheRowsAndBarsNameTheirPointsInWordsOrInGlyphs)
{
    const LangueChargee francais(1, QStringLiteral("FR"));
    const Restaurer<QString> fontes(DossierFontes);
    const Restaurer<bool> gardeGlyphes(AvecFonteSymboles);
    const Restaurer<ServicesVoisins> voisins(Voisins);
    DossierFontes = QStringLiteral(VELMOR_DATA_DIR "fonts/");
    OptInt[18] = 1;
    GestionFontes::ChoisirFonteSymboles(true, true);   // the main symbol font
    StyleSymbolesPoints = StyleSymbolesSignes = 1;
    CatalogueSymboles::InitNumerosSymboles();
    // The glyphs of the points and signs, as the drawing layer gives them to the names.
    Voisins.GetSymbolePoint = [](int16_t p) { return GR1::GetSymbolePoint(p); };
    Voisins.GetSymboleSigne = [](int16_t s) { return GR1::GetSymboleSigne(s); };
    GestionOptions::InitNomsZodiaque();
    OptInt2[2] = 0;
    // Jupiter leaves its square to the Sun, Mars turns retrograde, Mars enters Taurus in direct
    // motion.
    std::vector<EnregistrementDate> r = {
        Evenement(8800.5, 0, 5, 4, 90),
        Evenement(8900.5, 98, 4, 98, 9999),
        Evenement(9000.5, -33, 4, -33, 9999),
    };
    r[0].genre = 2;
    r[2].genre = 5;
    r[2].DefinirLibelle(QStringLiteral("   D"));
    // The glyph numbers of the characters of a text drawn in the symbol font ("" for another font).
    const auto glyphes = [](const PrimitiveDessin& p) {
        QStringList g;
        if (p.police.Name != QLatin1String("Velmor11")) return g;
        for (const QChar c : p.texte) {
            const int octet = c.unicode() - 0xF000;
            if (octet == 32) continue;
            int trouve = -1;
            for (int n = 256; n <= 473 && trouve < 0; ++n)
                if (GestionFontes::CaractereSymbole(false, int16_t(n)) == octet) trouve = n;
            g << QString::number(trouve);
        }
        return g;
    };
    const struct {
        const char* mode;
        bool glyphes;
        QStringList libelles, barres;   // words, or glyph numbers joined by ","
    } cas[] = {
        {"in words", false, {QStringLiteral("Jupiter Soleil"), QStringLiteral("Mars"), QStringLiteral("Mars")},
         {QStringLiteral("090°~"), QStringLiteral("R"), QStringLiteral("Taureau")}},
        {"in glyphs", true, {QStringLiteral("282,277"), QStringLiteral("281"), QStringLiteral("281")},
         {QStringLiteral("341,372"), QStringLiteral("375"), QStringLiteral("265")}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.mode);
        AvecFonteSymboles = c.glyphes;
        ecran->Vider();
        const QList<PrimitiveDessin> pleines = DessinerAnnee2024(r);
        ASSERT_EQ(pleines.size(), 3);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const double haut = std::min(pleines[i].debut.y(), pleines[i].fin.y());
            const double gauche = std::min(pleines[i].debut.x(), pleines[i].fin.x());
            // The label left of the scale on the bar's row, the bar's text on or right of the bar.
            QString libelle, barre;
            int32_t couleurBarre = -1;
            for (const PrimitiveDessin& p : DeGenre(*ecran, G::Texte)) {
                if (std::abs(p.debut.y() - haut) > 5) continue;
                const QString lu =
                    c.glyphes && p.police.Name == QLatin1String("Velmor11") ? glyphes(p).join(u',') : p.texte;
                if (p.debut.x() < 108) libelle = lu;
                else if (p.debut.x() >= gauche - 30) { barre = lu; couleurBarre = p.couleur; }
            }
            EXPECT_EQ(libelle, c.libelles[i]);
            EXPECT_EQ(barre, c.barres[i]);
            if (i == 1) { EXPECT_EQ(couleurBarre, GestionCouleurs::CouleurPoint(4)); }
        }
    }
}

// The rows' baselines in the drawings' light grey, which stays visible: light grey (palette entry 7,
// C0C0C0 in the standard 16-colour palette) on a white screen, dark grey (entry 8, 808080) on a light
// grey background or on a colour printer, black on a printer set to print in black.
TEST_F(GraphiqueDates, TheRowsBaselinesStayVisibleOnEveryBackground)
{
    const LangueChargee francais(1, QStringLiteral("FR"));
    GestionOptions::InitNomsZodiaque();
    EnregistrementDate e;
    e.date1 = 8800.5;
    e.date2 = 8830.5;
    e.cible[0] = 48;
    e.mobile[0] = 48 + 5;
    e.evenement = 4;
    e.valeur = 90;
    e.genre = 1;
    e.commande = 106;
    const struct {
        const char* quoi;
        int16_t mode, noir;
        int32_t fond, attendue;
    } cas[] = {
        {"screen, white background", 0, 0, 0xFFFFFF, 0xC0C0C0},
        {"screen, light grey background", 0, 0, 0xC0C0C0, 0x808080},
        {"colour printer", 7, 0, 0xFFFFFF, 0x808080},
        {"printer in black", 7, 1, 0xFFFFFF, 0x000000},
    };
    const Restaurer<int16_t> mode(ModeAffichage);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        ModeAffichage = c.mode;
        OptInt[65] = c.noir;
        OptCouleur[241] = c.fond;
        ecran->Vider();
        TT::OptionsGraphiqueDates o;
        o.debut = 8765.5;
        o.fin = 9131.5;
        TT::GraphiqueDates(*ecran, {e}, o);
        const QList<PrimitiveDessin> pleines = DeGenre(*ecran, G::BoitePleine);
        ASSERT_EQ(pleines.size(), 1);
        // The baseline runs along the bottom of the bar's row, to the right end of the scale.
        const double y = std::max(pleines[0].debut.y(), pleines[0].fin.y());
        QList<PrimitiveDessin> bases;
        for (const PrimitiveDessin& p : DeGenre(*ecran, G::Segment))
            if (std::abs(p.debut.y() - y) < 0.5 && std::abs(p.fin.y() - y) < 0.5) bases << p;
        ASSERT_EQ(bases.size(), 1);
        EXPECT_EQ(bases[0].couleur, c.attendue);
    }
}

// On the printer the title block of the printed page is written before each page break, and on the
// last page only when it is the only one.
TEST_F(GraphiqueDates, EveryPrintedPageGetsItsTitleBlock)
{
    const LangueChargee francais(1, QStringLiteral("FR"));
    GestionOptions::InitNomsZodiaque();
    for (const int lignes : {3, 80}) {
        SCOPED_TRACE(lignes);
        imprimante->Vider();
        std::vector<EnregistrementDate> r = Evenements(lignes / 2, 0, 0);
        for (const auto& e : Evenements(lignes - lignes / 2, 4, 0)) r.push_back(e);
        QString suite;
        TT::OptionsGraphiqueDates o;
        o.debut = 8765.5;
        o.fin = 9131.5;
        o.imprimante = true;
        o.nouvellePage = [&] { suite += u'N'; };
        o.titrePage = [&] { suite += u'T'; };
        const TT::GraphiqueDatesResultat p = TT::GraphiqueDates(*imprimante, r, o);
        QString attendu;
        for (int page = 1; page < p.pages; ++page) attendu += QStringLiteral("TN");
        if (p.pages == 1) attendu = QStringLiteral("T");
        EXPECT_EQ(suite, attendu) << p.pages << " pages";
        if (lignes == 80) {
            EXPECT_GE(p.pages, 2);
        }
    }
}

// The margins are ten units at the chart's scale, vertically times the surface's vertical ratio;
// the enlarged view starts a vertical margin and a half lower. The scale starts a tenth of the
// width between the margins from the left margin, and the first row one text height and a half
// below the top margin (its bar a tenth of a row lower).
TEST_F(GraphiqueDates, MarginsFollowTheChartsScale)
{
    const LangueChargee francais(1, QStringLiteral("FR"));
    GestionOptions::InitNomsZodiaque();
    ecran->Font().Name = QStringLiteral("Arial");
    ecran->Font().Size = 10;
    const double h = std::abs(ecran->TextHeight(QStringLiteral("X")));
    const std::vector<EnregistrementDate> r = Evenements(1, 0, 2);
    const struct {
        float echelle, rapport;
        bool agrandie;
        double marge, haut;   // the horizontal and the top margins
    } cas[] = {
        {1, 1, false, 10, 10},
        {2, 1, false, 20, 20},
        {2, 1.5f, false, 20, 30},
        {1, 1, true, 10, 25},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.echelle << " " << c.rapport << " " << c.agrandie);
        ecran->Vider();
        TT::OptionsGraphiqueDates o;
        o.debut = 8765.5;
        o.fin = 9131.5;
        o.echelle = c.echelle;
        o.rapportVertical = c.rapport;
        o.vueAgrandie = c.agrandie;
        TT::GraphiqueDates(*ecran, r, o);
        const QList<PrimitiveDessin> marques = DeGenre(*ecran, G::BoitePleine);
        ASSERT_EQ(marques.size(), 1);
        const double xL = c.marge, xR = 1000 - c.marge, x0 = xL + 0.1 * (xR - xL);
        const double centre = (marques[0].debut.x() + marques[0].fin.x()) / 2;
        EXPECT_NEAR(centre, x0 + (xR - x0) * (8767.0 - o.debut) / (o.fin - o.debut), 0.01);
        EXPECT_NEAR(std::min(marques[0].debut.y(), marques[0].fin.y()), c.haut + 1.5 * h + 0.1 * h, 0.01);
    }
}

// Grouped under start code 247, the blocks are the natal points reached, from the lowest code up,
// without gap between them; a row whose target is no chart point stays with its moving point.
TEST_F(GraphiqueDates, GroupedByTheNatalPointsReached)
{
    const LangueChargee francais(1, QStringLiteral("FR"));
    GestionOptions::InitNomsZodiaque();
    // Mars to Jupiter (5) first in time, the Sun to the Moon (1) later, and a Venus sign ingress.
    std::vector<EnregistrementDate> r = Evenements(1, 4, 5);
    for (auto e : Evenements(1, 0, 1)) {
        e.date1 = e.date2 = e.date1 + 100;
        r.push_back(e);
    }
    for (auto e : Evenements(1, 3, 0)) {
        e.cible[0] = 48 - 25;
        e.evenement = -25;
        e.date1 = e.date2 = e.date1 + 200;
        r.push_back(e);
    }
    TT::OptionsGraphiqueDates o;
    o.debut = 8765.5;
    o.fin = 9131.5;
    o.grouper = true;
    o.parCibles = true;
    const TT::GraphiqueDatesResultat g = TT::GraphiqueDates(*ecran, r, o);
    ASSERT_EQ(g.lignes, 3);
    EXPECT_EQ(g.legendesPages.front(), QStringLiteral("Soleil/Lune - "));
    const QList<PrimitiveDessin> marques = DeGenre(*ecran, G::BoitePleine);
    ASSERT_EQ(marques.size(), 3);
    // The Sun to the Moon (block 1), Venus' ingress (block 3), Mars to Jupiter (block 5).
    EXPECT_LT(marques[2].debut.x(), marques[0].debut.x());
    EXPECT_GT(marques[1].debut.x(), marques[0].debut.x());
    ecran->Font().Name = QStringLiteral("Arial");
    ecran->Font().Size = 10;
    const double h = std::abs(ecran->TextHeight(QStringLiteral("X")));
    EXPECT_NEAR(marques[1].debut.y() - marques[0].debut.y(), h, 0.01);
    EXPECT_NEAR(marques[2].debut.y() - marques[1].debut.y(), h, 0.01);
}

// The transit paths label their dates through the time axis that the drawing layer's installer
// puts in place: a span of 400 days gives two-digit years.
TEST(AxeTemps, TransitPathLabelsComeFromTheTimeAxis)
{
    const LangueChargee francais(1, QStringLiteral("FR"));
    GRP::ServicesTransits = {};
    Dessin::InstallerServices();
    ASSERT_TRUE(GRP::ServicesTransits.PasGraduationTemps);
    ASSERT_TRUE(GRP::ServicesTransits.TexteGraduationTemps);
    GRP::ServicesTransits.PasGraduationTemps(400);
    EXPECT_EQ(GRP::ServicesTransits.TexteGraduationTemps(8830.0, 0), QStringLiteral("03.24"));   // 5 March 2024
    GRP::ServicesTransits.PasGraduationTemps(20);
    EXPECT_EQ(GRP::ServicesTransits.TexteGraduationTemps(8830.0, 0), QStringLiteral("05.03"));
    GRP::ServicesTransits = {};
}

}  // namespace

namespace {

// The graph of a year of transits found by the engine (Sun, Mercury to Pluto among themselves,
// the five major aspects, exact dates, 2024), page after page on the recording surface: as many
// marks as events, each centred on its date.
TEST_F(GraphiqueDates, EngineYearOfTransitsPageByPage)
{
    const LangueChargee francais(1, QStringLiteral("FR"));
    GestionOptions::InitNomsZodiaque();
    QString erreur;
    ASSERT_TRUE(env_recherche::Preparer(QStringLiteral(VELMOR_DATA_DIR), 1, QStringLiteral("FR"), erreur))
        << erreur.toStdString();
    JourJulienSlot[2] = 8765.5;
    SlotCourant = 2;
    ASTHEME::CalculerTheme(JourJulienSlot[2], 0);
    DX::ParametresTransits p;
    p.debut = 8765.5;
    p.fin = 9131.5;
    p.mobiles = {0, 2, 3, 4, 5, 6, 7, 8, 9};
    p.aspects = {1, 7, 5, 4, 3};
    p.pas = DX::PasTransits(p.mobiles, 0, false);
    const DX::ResultatTransits r = DX::ChercherTransits(p, DX::PositionsMobilesSlot2(p.mobiles));
    CANEW::FermerFichiersEphemerides(0, 5);
    ASSERT_GT(r.enregistrements.size(), 100u);
    int marques = 0, pages = 1;
    const double x0 = 10 + 98, longueur = 980 - 98;
    for (int page = 1; page <= pages; ++page) {
        ecran->Vider();
        const TT::GraphiqueDatesResultat g = TT::GraphiqueDates(*ecran, r.enregistrements, p.debut, p.fin, page, 0);
        pages = g.pages;
        for (const auto& m : DeGenre(*ecran, G::BoitePleine)) {
            const double centre = (m.debut.x() + m.fin.x()) / 2;
            const double jour = p.debut + (centre - x0) / longueur * (p.fin - p.debut);
            const bool date = std::any_of(r.enregistrements.begin(), r.enregistrements.end(),
                                          [&](const EnregistrementDate& e) { return std::abs(e.date1 - jour) < 0.01; });
            EXPECT_TRUE(date) << jour;
            ++marques;
        }
    }
    EXPECT_GT(pages, 1);
    EXPECT_EQ(marques, int(r.enregistrements.size()));
}

}  // namespace

}  // namespace essai_axe_temps
