// The Anareta's block inside a larger report: its rows stay inside the block and its list names
// the Anareta, on a chart worked by hand.

#include "FixtureRegles.h"
#include "common/LangueChargee.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "techniques/CadreRapport.h"
#include "techniques/RapportsVie.h"

namespace essai_rapports_vie {

namespace {

class RapportsVie : public FixtureRegles {
protected:
    void SetUp() override
    {
        FixtureRegles::SetUp();
        m_etat = Ancien::InstantaneTheme::Prendre();
        m_noms = NomsPoints;
        GestionOptions::InitNomsZodiaque();
        GestionGrille::InstallerDestination(nullptr);
        JourJulienSlot[0] = kSansDate;
        ModeAffichage = 1;
        CommandePrecedente = 0;
    }
    void TearDown() override
    {
        m_etat.Remettre();
        NomsPoints = m_noms;
        FixtureRegles::TearDown();
    }
    // The planets at longitudes (degrees), their house positions 100 degrees (no hylegical
    // place, angular), the Part of Fortune outside the places too.
    void Planetes(double ascendant, const std::array<double, 7>& l)
    {
        Cuspes(ascendant);
        for (size_t p = 0; p < size_t(kNombrePoints); ++p) {
            LongitudePoint[0][p] = kSansValeur;
            VitessePoint[0][p] = 1.0f;
            PositionMondainePoint[0][p] = float(100 * kDeg);
        }
        LongitudePoint[0][20] = ascendant * kDeg;
        PositionMondainePoint[0][20] = 0;
        for (size_t p = 0; p < 7; ++p) LongitudePoint[0][p] = l[p] * kDeg;
    }

    LangueChargee m_langue{1, QStringLiteral("FR")};
    Ancien::InstantaneTheme m_etat;
    decltype(NomsPoints) m_noms;
};

QString Cellule(size_t ligne, size_t colonne)
{
    const auto& b = Ancien::BlocRapport();
    if (ligne >= b.size() || colonne >= b[ligne].size() || !b[ligne][colonne].presente) return {};
    return b[ligne][colonne].cellule.Texte;
}

// Ascendant 15 Capricorn, eighth cusp 15 Leo (ruled by the Sun), Venus in Leo in the eighth, the
// Sun in Aries (ruled by Mars). A night chart (the Sun below the horizon) with no luminary and no
// planet in a hylegical place and the Part of Fortune outside them: the Ascendant is the Hyleg
// (Tetrabiblos III.10). No ruler of 15 Capricorn beholds it; Mars holds its exaltation, earth
// triplicity and Chaldean face (more than 6 points), so Mars is the Alchocoden. Dispositor counts:
// the Sun 2, Venus 1, Mars 1; Venus squares Mars (a significator): scores Sun 2, Mars 1, Venus 3,
// mean 2. The Anareta is Venus and the list names Venus, then the Sun.
TEST_F(RapportsVie, AnaretaBlockStaysInItsRowsAndListsTheAnareta)
{
    ASSERT_TRUE(m_langue.charge());
    Ancien::CadreRapport cadre(true, 7);
    Planetes(285, {25, 260, 100, 140, 55, 200, 300});
    Diurne(false);
    LongitudePoint[0][0] = 25 * kDeg;
    const int16_t base = 12;
    Ancien::LigneBaseTableau = base;
    EXPECT_EQ(Ancien::Anerete(false, true), 3);
    EXPECT_EQ(Cellule(base, 0), QStringLiteral("Anérète"));
    EXPECT_EQ(Cellule(base + 1, 0), QStringLiteral("Soleil"));
    // The Hyleg's mark below the planets, inside the block, naming the Ascendant.
    EXPECT_EQ(Cellule(base + 8, 4), QStringLiteral("Hyleg (ou aphète) : Ascendant"));
    EXPECT_EQ(Cellule(base + 5, 4), QStringLiteral("Alchocoden"));
    EXPECT_EQ(Cellule(base + 4, 2), QString());
    EXPECT_EQ(Cellule(base + 1, 2), QStringLiteral("Vénus"));
    EXPECT_EQ(Cellule(base + 9, 0), QStringLiteral("Anérète ="));
    EXPECT_EQ(Cellule(base + 9, 1), QStringLiteral("Vénus"));
    EXPECT_EQ(Cellule(base + 9, 2), QStringLiteral("Soleil"));
    EXPECT_EQ(Cellule(base + 9, 3), QString());
    EXPECT_EQ(Ancien::BlocRapport().size(), size_t(base + 10));
    EXPECT_EQ(Ancien::LigneTableau, base + 10);
}

// The strikes of the candidates, on the same chart: Venus squares Mars (the Alchocoden), written
// in the square's colour; with the Moon at 125 degrees, Mars (55 degrees) and the Moon are
// antiscia (their longitudes add up to 180 degrees: mirrored about the 0 Cancer - 0 Capricorn
// axis), written in Mars's colour, the colour of its name in the planets' column.
TEST_F(RapportsVie, TheStrikesOfTheAnaretaTakeTheAspectsColourOrTheCandidatesForAnAntiscion)
{
    ASSERT_TRUE(m_langue.charge());
    constexpr int32_t kCarre = 0x123456;
    const int32_t avant = OptCouleur[151];
    const int16_t couleurs = OptInt[278];
    OptInt[278] = 1;   // the tables name the points in their colours: here a colour a point
    const auto couleurPoint = Voisins.CouleurPoint;
    Voisins.CouleurPoint = [](int16_t p) { return 0x100000 + p; };
    OptCouleur[151] = kCarre;   // the square's colour
    const auto cellule = [](size_t l, size_t c) { return Ancien::BlocRapport()[l][c]; };
    struct {
        double lune;
        size_t ligne;   // the candidate's row
        const char* texte;
        bool couleurAspect;
    } cas[] = {{260, 4, "Carré Mars", true}, {125, 5, "Antisce Lune", false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        Ancien::CadreRapport cadre(true, 7);
        Planetes(285, {25, c.lune, 100, 140, 55, 200, 300});
        Diurne(false);
        const int16_t base = 12;
        Ancien::LigneBaseTableau = base;
        Ancien::Anerete(false, true);
        const auto frappe = cellule(base + c.ligne, 5);
        EXPECT_TRUE(frappe.cellule.Texte.split(QStringLiteral(", ")).contains(QString::fromUtf8(c.texte)))
            << qPrintable(frappe.cellule.Texte);
        const int32_t attendue = c.couleurAspect ? kCarre : cellule(base + c.ligne, 0).cellule.Couleur;
        EXPECT_EQ(frappe.cellule.Couleur, attendue);
        if (!c.couleurAspect) { EXPECT_NE(attendue, OptCouleur[245]); }
    }
    OptCouleur[151] = avant;
    OptInt[278] = couleurs;
    Voisins.CouleurPoint = couleurPoint;
}

}  // namespace

namespace {

// The same chart: the Alchocoden's block inside a larger report, with its years of life. Mars holds
// three dignities at the Hyleg's place (exaltation, earth triplicity, face: more than 6 points) and
// no ruler beholds it, so Mars is the Alchocoden with no second candidate. Mars at 25 Taurus: in hayz
// (a nocturnal planet in a feminine sign), in its earth triplicity, not struck, angular (house
// position 100 degrees), not oriental: three favourable conditions and angular, so its greater
// years, 66; Venus squares it but holds no dignity at its own place, Saturn's trine corrects nothing
// (Ptolemy and the Arabic authors' planetary years, as Bonatti's Liber Astronomiae IV gives them).
TEST_F(RapportsVie, AlchocodenBlockWithItsYearsOfLife)
{
    ASSERT_TRUE(m_langue.charge());
    Ancien::CadreRapport cadre(true, 5);
    Planetes(285, {25, 260, 100, 140, 55, 200, 300});
    Diurne(false);
    LongitudePoint[0][0] = 25 * kDeg;
    const int16_t base = 20;
    Ancien::LigneBaseTableau = base;
    const Ancien::Alchocodens a = Ancien::Alchocoden(false, true);
    EXPECT_EQ(a.alchocoden, 4);
    EXPECT_EQ(a.second, -1);
    const std::optional<double> annees = Ancien::AnneesDeVie(true, a.alchocoden);
    ASSERT_TRUE(annees.has_value());
    EXPECT_DOUBLE_EQ(*annees, 66.0);
    EXPECT_EQ(Cellule(base, 0), QStringLiteral("Alchocoden"));
    EXPECT_EQ(Cellule(base, 1), QStringLiteral("Ascendant : Dignité"));
    EXPECT_EQ(Cellule(base, 2), QStringLiteral(": en Aspect"));
    EXPECT_EQ(Cellule(base + 5, 0), QStringLiteral("Mars"));
    EXPECT_EQ(Cellule(base + 5, 2), QString());
    // The Hyleg's mark below the planets, inside the block.
    EXPECT_EQ(Cellule(base + 8, 3), QStringLiteral("Hyleg (ou aphète) : Ascendant"));
    EXPECT_EQ(Cellule(base + 9, 0), QStringLiteral("Alchocoden ="));
    EXPECT_EQ(Cellule(base + 9, 1), QStringLiteral("Mars"));
    EXPECT_EQ(Cellule(base + 9, 2), QStringLiteral("Durée = 66.0 ans"));
    EXPECT_EQ(Cellule(base + 10, 1), QString());
    EXPECT_EQ(Ancien::LigneTableau, base + 11);
}

// The Hyleg's block in a night chart where neither luminary nor any planet stands in a hylegical
// place (every house position 100 degrees): the Moon's phase decides (Tetrabiblos III.10, a birth
// after the full moon takes the Part of Fortune). The Sun at 25 Aries and the Moon at 260 degrees,
// 235 degrees past it, wane: the Part of Fortune, at the Ascendant (house position 10 degrees), is
// the Hyleg. The Moon at 150 degrees, 125 degrees past the Sun, waxes: the Ascendant is. The line
// of the rule stays on the block's row below the planets.
TEST_F(RapportsVie, ANightChartWithoutHylegicalPlanetsTakesTheMoonsPhase)
{
    ASSERT_TRUE(m_langue.charge());
    const struct {
        double lune;
        const char* phase;
        const char* oui;
        int16_t hyleg;
    } cas[] = {{260, "Lune Décroissante", "Oui", 16}, {150, "Lune Croissante", "", 20}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.phase);
        Ancien::CadreRapport cadre(true, 5);
        Planetes(285, {25, c.lune, 100, 140, 55, 200, 300});
        Diurne(false);
        LongitudePoint[0][16] = 285 * kDeg;
        PositionMondainePoint[0][16] = float(10 * kDeg);
        const int16_t base = 6;
        Ancien::LigneBaseTableau = base;
        EXPECT_EQ(Ancien::Hyleg(false, true), c.hyleg);
        EXPECT_EQ(Cellule(base, 0), QStringLiteral("Hyleg (ou aphète)"));
        EXPECT_EQ(Cellule(base, 1), QString::fromUtf8("Lieu hylégiaque"));
        for (size_t p = 0; p < 7; ++p) EXPECT_EQ(Cellule(base + 1 + p, 1), QStringLiteral(".")) << p;
        EXPECT_EQ(Cellule(base + 8, 0), QString::fromUtf8(c.phase));
        EXPECT_EQ(Cellule(base + 8, 1), GestionOptions::NomPoint(16));
        EXPECT_EQ(Cellule(base + 8, 2), QString::fromUtf8(c.oui));
        EXPECT_EQ(Cellule(base + 9, 0), QStringLiteral("Hyleg (ou aphète) ="));
        EXPECT_EQ(Cellule(base + 9, 1), GestionOptions::NomPoint(c.hyleg));
        cadre.Fermer();
    }
}

// Without an Alchocoden there are no years and nothing is written.
TEST_F(RapportsVie, NoAlchocodenMeansNoYears)
{
    ASSERT_TRUE(m_langue.charge());
    Ancien::CadreRapport cadre(true, 5);
    Planetes(285, {25, 260, 100, 140, 55, 200, 300});
    Ancien::LigneBaseTableau = 3;
    Ancien::LigneTableau = 7;
    EXPECT_FALSE(Ancien::AnneesDeVie(true, -1).has_value());
    EXPECT_EQ(Ancien::LigneTableau, 7);
    EXPECT_EQ(Cellule(3 + 9, 2), QString());
}

}  // namespace

namespace {

// The line of the years of life: one decimal, and no duration when the corrections take more than
// the base years.
TEST(TexteAnnees, YearsOfLifeLine)
{
    LangueChargee langue{1, QStringLiteral("FR")};
    ASSERT_TRUE(langue.charge());
    const struct {
        double annees;
        const char* texte;
    } cas[] = {
        {15.75, "Durée = 15.8 ans"},
        {66.0, "Durée = 66.0 ans"},
        {0.0, "Durée = .0 ans"},
        {-0.25, "Durée sans valeur : les corrections ôtent plus que les années de base"},
        {-12.0, "Durée sans valeur : les corrections ôtent plus que les années de base"},
    };
    for (const auto& c : cas) EXPECT_EQ(Ancien::TexteAnneesDeVie(c.annees), QString::fromUtf8(c.texte)) << c.annees;
}

}  // namespace

}  // namespace essai_rapports_vie
