// The frames, columns and cell writer of the user-ephemeris pages: what a frame and a column draw,
// the stops of the standard tab sets of a longitude table laid out from its column widths, and the
// control codes of the cell writer, read back from a recording surface.

#include "EnvironnementEphemerides.h"
#include "core/Messages.h"
#include "ephemeris/CadresPage.h"
#include "ephemeris/EtatEphemerides.h"
#include "ephemeris/OutilsPage.h"
#include "ephemeris/PositionsJour.h"
#include "platform/SurfaceEnregistreuse.h"

#include <gtest/gtest.h>

namespace essai_cadres_page {

namespace {

using namespace EpObjAff;

class CadresEtCellules : public ::testing::Test {
protected:
    void SetUp() override
    {
        env_ephemerides::Preparer();
        m_choix = ChoixPageEph;
        m_type = TypePageEph;
        TypePageEph = 1;
        CommencerPage(m_surface);
        EffacerCadres();
        UnitePageX = UnitePageY = 1;
        HauteurLigneEph = 5;
        Police(m_surface, kPoliceTexte, 8);
        m_surface.Vider();
    }
    void TearDown() override
    {
        ChoixPageEph = m_choix;
        TypePageEph = m_type;
        EffacerCadres();
    }
    std::vector<PrimitiveDessin> Genre(PrimitiveDessin::Genre g) const
    {
        std::vector<PrimitiveDessin> r;
        for (const auto& p : m_surface.Primitives())
            if (p.genre == g) r.push_back(p);
        return r;
    }
    // A frame at (20, 30), 100 wide, its columns 10, 30 and 60 wide.
    void TroisColonnes(int n)
    {
        DefinirCadre(m_surface, n, 20, 30, 4, 8, 100, 50);
        DefinirColonne(m_surface, n, 0, 20, 30, 10, 50);
        DefinirColonne(m_surface, n, 1, 30, 34, 30, 46);
        DefinirColonne(m_surface, n, 2, 60, 0, 60, 50);
        m_surface.Vider();
    }

    SurfaceEnregistreuse m_surface{QSize(1650, 2500), 150};
    int16_t m_choix = 0, m_type = 0;
};

TEST_F(CadresEtCellules, AFrameDrawsItsHeaderRuleAndItsThickOutlineAColumnItsRightRule)
{
    DefinirCadre(m_surface, 2, 20, 30, 4, 8, 100, 50);
    const auto segments = Genre(PrimitiveDessin::Genre::Segment);
    const auto boites = Genre(PrimitiveDessin::Genre::Boite);
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0].debut, QPointF(20, 38));
    EXPECT_EQ(segments[0].fin, QPointF(120, 38));
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(boites[0].debut, QPointF(20, 30));
    EXPECT_EQ(boites[0].fin, QPointF(120, 80));
    // The page's unit on a 2500-pixel page is 2500 / 600: the outline 2.5 times, then back to 1.5.
    EXPECT_EQ(boites[0].plume.Largeur, 10);
    EXPECT_EQ(m_surface.DrawWidth(), 6);
    EXPECT_EQ(CadresPage[2].HauteurEntete, 8);
    EXPECT_EQ(CadresPage[2].Largeur, 100);
    EXPECT_EQ(CadresPage[2].Hauteur, 50);

    // No header band: no rule.
    m_surface.Vider();
    DefinirCadre(m_surface, 0, 20, 30, 0, 0, 100, 50);
    EXPECT_TRUE(Genre(PrimitiveDessin::Genre::Segment).empty());

    m_surface.Vider();
    DefinirColonne(m_surface, 2, 0, 20, 30, 10, 50);
    DefinirColonne(m_surface, 2, 1, 30, 0, 30, 50);
    const auto regles = Genre(PrimitiveDessin::Genre::Segment);
    ASSERT_EQ(regles.size(), 1u) << "a column recorded at y 0 draws nothing";
    EXPECT_EQ(regles[0].debut, QPointF(30, 30));
    EXPECT_EQ(regles[0].fin, QPointF(30, 80));
    EXPECT_EQ(BordsColonnes(2, -1), 20);
    EXPECT_EQ(BordsColonnes(2, 0), 0);
    EXPECT_EQ(BordsColonnes(2, 1), 10);
    EXPECT_EQ(BordsColonnes(2, 2), 40);
}

// The longitude table of a table page: columns 7, 10, 12, 12 and twelve of 9 units, stops relative
// to the frame's left edge worked out by hand from those widths.
TEST_F(CadresEtCellules, TheStandardTabSetOfALongitudeTable)
{
    ChoixPageEph = 1;
    TypePageEph = 2;
    const double largeurs[16] = {7, 10, 12, 12, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    double x = 8;
    for (int c = 0; c < 16; ++c) {
        DefinirColonne(m_surface, 1, c, x, 20, largeurs[c], 100);
        x += largeurs[c];
    }
    DefinirCadre(m_surface, 1, 8, 20, 6, 6, x - 8, 100);
    EcrireCellule(m_surface, QStringLiteral("#1"));
    struct Arret {
        int i;
        double x;
        int alignement;
    } attendus[] = {
        {0, 1, TabGauche},     {1, 6, TabDroite},     {2, 8, TabGauche},      {3, 11, TabGauche},
        {4, 16, TabDroite},    {5, 18, TabGauche},    {6, 20.5, TabGauche},   {7, 23, TabGauche},
        {8, 28, TabDroite},    {9, 30, TabGauche},    {12, 40, TabDroite},    {13, 41.8, TabGauche},
        {14, 45.5, TabCentre}, {15, 49.2, TabDroite}, {46, 140.8, TabGauche}, {47, 144.5, TabCentre},
        {48, 148.2, TabDroite}, {49, 0, TabGauche},
    };
    for (const Arret& a : attendus) {
        EXPECT_NEAR(TabsCellules[size_t(a.i)], a.x, 1e-9) << a.i;
        EXPECT_EQ(AlignTabsCellules[size_t(a.i)], a.alignement) << a.i;
    }
    EXPECT_EQ(CadreCourant, 1);
    EXPECT_EQ(m_surface.CurrentX(), 9.0f);
    EXPECT_EQ(m_surface.CurrentY(), 20.0f);

    // Declinations: three stops a column from stop 2, 1.1 units in; the centred stop in the middle
    // on a table page, a unit left of it on the monthly page (except in the last columns).
    ChoixPageEph = 2;
    EcrireCellule(m_surface, QStringLiteral("#1"));
    EXPECT_NEAR(TabsCellules[2], 7 + 1.1, 1e-9);
    EXPECT_NEAR(TabsCellules[3], 7 + 5, 1e-9);
    EXPECT_NEAR(TabsCellules[4], 17 - 1.1, 1e-9);
    TypePageEph = 1;
    EcrireCellule(m_surface, QStringLiteral("#1"));
    EXPECT_NEAR(TabsCellules[3], 7 + 4.5, 1e-9);
    EXPECT_NEAR(TabsCellules[3 + 9 * 3], 95 + 4.5, 1e-9) << "the tenth column at its middle";
}

TEST_F(CadresEtCellules, CellsGoToTheirStopsWithTheStopsAlignment)
{
    TroisColonnes(2);
    EcrireCellule(m_surface, QStringLiteral("#2"));
    const QString t = QStringLiteral("12");
    const double largeur = m_surface.TextWidth(t);
    // Stop 0 left at 1 unit, stop 1 right a unit before column 1, stop 7 centred in column 2.
    EcrireCellule(m_surface, t, 0);
    EcrireCellule(m_surface, t, 1);
    EcrireCellule(m_surface, t, 6, true);
    const auto textes = Genre(PrimitiveDessin::Genre::Texte);
    ASSERT_EQ(textes.size(), 3u);
    EXPECT_NEAR(textes[0].debut.x(), 21, 1e-4);
    EXPECT_NEAR(textes[1].debut.x(), 29 - largeur, 1e-4);
    EXPECT_NEAR(textes[2].debut.x() + largeur / 2, 20 + 70, 0.02);
    EXPECT_EQ(textes[0].debut.y(), 30);
    // The line feed: the frame's left edge, one line lower, the first stop again.
    EXPECT_EQ(m_surface.CurrentX(), 20.0f);
    EXPECT_EQ(m_surface.CurrentY(), 35.0f);
    EXPECT_EQ(ColonneCourante, 0);
    m_surface.Vider();
    EcrireCellule(m_surface, t, 1);
    EXPECT_NEAR(Genre(PrimitiveDessin::Genre::Texte)[0].debut.x(), 29 - largeur, 1e-4);
}

TEST_F(CadresEtCellules, TheClosingCodeKeepsTheFrameAndThePenAndRemovesEveryStop)
{
    TroisColonnes(3);
    EcrireCellule(m_surface, QStringLiteral("#3"));
    EcrireCellule(m_surface, QStringLiteral("a"), 2);
    const float x = m_surface.CurrentX(), y = m_surface.CurrentY();
    EcrireCellule(m_surface, QStringLiteral("#03"));
    EXPECT_EQ(CadreCourant, 3);
    EXPECT_EQ(ColonneCourante, 0);
    EXPECT_EQ(m_surface.CurrentX(), x);
    EXPECT_EQ(m_surface.CurrentY(), y);
    for (double arret : TabsCellules) EXPECT_EQ(arret, 0);
    m_surface.Vider();
    EcrireCellule(m_surface, QStringLiteral("b"));
    EcrireCellule(m_surface, QStringLiteral("c"), 3);
    const auto textes = Genre(PrimitiveDessin::Genre::Texte);
    ASSERT_EQ(textes.size(), 2u);
    EXPECT_NEAR(textes[0].debut.x(), x, 1e-4);
    EXPECT_NEAR(textes[1].debut.x(), x + m_surface.TextWidth(QStringLiteral("b")), 1e-4);
}

TEST_F(CadresEtCellules, AnAspectarianCellWithoutAStopPrintsAtThePen)
{
    DefinirCadre(m_surface, 6, 10, 100, 4, 4, 140, 80);
    for (int c = 0; c < 7; ++c) DefinirColonne(m_surface, 6, c, 10 + 20 * c, 104, 20, 76);
    EcrireCellule(m_surface, QStringLiteral("#6"));
    EXPECT_EQ(TabsCellules[0], 0);
    // Column 1's stops: the day right at 22.5, the time at 23.5, the first body at 29, the aspect
    // centred halfway to 39, the second body right at 39.
    EXPECT_EQ(TabsCellules[6], 22.5);
    EXPECT_EQ(TabsCellules[7], 23.5);
    EXPECT_EQ(TabsCellules[8], 29);
    EXPECT_EQ(TabsCellules[9], 34);
    EXPECT_EQ(TabsCellules[10], 39);
    EXPECT_EQ(AlignTabsCellules[9], TabCentre);
    m_surface.Vider();
    m_surface.SetCurrentX(55);
    EcrireCellule(m_surface, QStringLiteral("x"), 0);
    EXPECT_NEAR(Genre(PrimitiveDessin::Genre::Texte)[0].debut.x(), 55, 1e-4);
}

TEST_F(CadresEtCellules, AHalfLineSkipAndTheTextsOfAFrameCode)
{
    TroisColonnes(1);
    EcrireCellule(m_surface, QStringLiteral("#01"));
    EXPECT_EQ(CadreCourant, 0) << "a closing code selects no frame";
    EcrireCellule(m_surface, QStringLiteral("#1x"));
    EXPECT_EQ(CadreCourant, 1);
    EXPECT_EQ(TabsCellules[0], 0) << "only the exact code loads the stops";
    ColonneCourante = 4;
    const float y = m_surface.CurrentY();
    EcrireCellule(m_surface, QStringLiteral("$"));
    EXPECT_NEAR(m_surface.CurrentY(), y + 0.28 * m_surface.TextHeight(QStringLiteral("X")), 1e-4);
    EXPECT_EQ(ColonneCourante, 0);
    EcrireCellule(m_surface, QStringLiteral("?"));
    EXPECT_NEAR(m_surface.CurrentY(), y + 0.56 * m_surface.TextHeight(QStringLiteral("X")), 1e-4);
    EXPECT_TRUE(Genre(PrimitiveDessin::Genre::Texte).empty()) << "codes print nothing";
}

TEST_F(CadresEtCellules, SymbolTextsAndTextsAcrossColumns)
{
    TroisColonnes(2);
    EcrireCellule(m_surface, QStringLiteral("#2"));
    Police(m_surface, kPoliceTexte, 8);
    // The Moon at 12h centred over column 2 (between the left edges of columns 2 and 3).
    EcrireTexteSymboles(m_surface, QStringLiteral("^N 12h"), 2, 3, 2, false);
    auto textes = Genre(PrimitiveDessin::Genre::Texte);
    ASSERT_EQ(textes.size(), 2u);
    EXPECT_EQ(textes[0].texte, QStringLiteral("N"));
    EXPECT_EQ(textes[0].police.Name, kPoliceSymboles);
    EXPECT_EQ(textes[1].texte, QStringLiteral(" 12h"));
    EXPECT_EQ(textes[1].police.Name, kPoliceTexte);
    EXPECT_EQ(m_surface.Font().Name, kPoliceTexte);
    const double largeur = textes[1].debut.x() + m_surface.TextWidth(QStringLiteral(" 12h")) - textes[0].debut.x();
    EXPECT_NEAR(textes[0].debut.x() - 60, (60 - largeur) / 2, 0.02);
    // Mode 1 ends at the frame's right edge.
    m_surface.Vider();
    EcrireTexteSymboles(m_surface, QStringLiteral("ab"), 0, 0, 1, true);
    textes = Genre(PrimitiveDessin::Genre::Texte);
    EXPECT_NEAR(textes[0].debut.x() + m_surface.TextWidth(QStringLiteral("ab")), 120, 0.02);
    EXPECT_EQ(m_surface.CurrentX(), 20.0f) << "the line ended";

    // Across columns: centred, or a unit right of the first edge when wider than the span.
    m_surface.Vider();
    EcrireTexteColonnes(m_surface, QStringLiteral("Jour"), 1, 2, 2);
    const QString large = QStringLiteral("Longitude pour 0h, une ligne bien trop large");
    EcrireTexteColonnes(m_surface, large, 0, 1, 2);
    EcrireTexteColonnes(m_surface, QStringLiteral("x"), 2, 2, 0);
    textes = Genre(PrimitiveDessin::Genre::Texte);
    ASSERT_EQ(textes.size(), 3u);
    EXPECT_NEAR(textes[0].debut.x() + m_surface.TextWidth(QStringLiteral("Jour")) / 2, 45, 0.02);
    EXPECT_NEAR(textes[1].debut.x(), 21, 1e-4);
    EXPECT_NEAR(textes[2].debut.x(), 61, 1e-4);
}

// A centred cell 301 twips wide on a stop at 1000 starts 850 to the right of the frame's edge:
// the half width is taken to a whole number before the division.
TEST(DivisionEntiere, OperandsToTheNearestWholeNumberQuotientTowardZero)
{
    EXPECT_EQ(1000 - EpObjAff::DivisionEntiere(301, 2), 850);
    EXPECT_EQ(EpObjAff::DivisionEntiere(300.5, 2), 150);   // 300.5 goes to 300
    EXPECT_EQ(EpObjAff::DivisionEntiere(301.5, 2), 151);   // 301.5 goes to 302
    EXPECT_EQ(EpObjAff::DivisionEntiere(7, 2.5), 3);       // 2.5 goes to 2
    EXPECT_EQ(EpObjAff::DivisionEntiere(-7, 2), -3);
}

TEST_F(CadresEtCellules, ALineFeedInAFrameThatATablePageDoesNotLayIsReported)
{
    TroisColonnes(2);
    TypePageEph = 2;
    const bool utilisateur = EphemeridesUtilisateur;
    EphemeridesUtilisateur = true;
    Messages::Enregistreur messages;
    EcrireCellule(m_surface, QStringLiteral("#2"));
    EcrireCellule(m_surface, QStringLiteral("a"), 0, true);
    EphemeridesUtilisateur = utilisateur;
    ASSERT_EQ(messages.textes.size(), 1);
    EXPECT_EQ(messages.textes[0], QString::fromUtf8("non défini"));
    EXPECT_EQ(m_surface.CurrentY(), 35.0f) << "the line height of the layout still applies";
}

// The weekday and the day of the month of a date: April 2024 starts on a Monday (weekday 1 from
// Sunday), passed with the shift 1.
TEST_F(CadresEtCellules, TheWeekdayCellsOfADate)
{
    TroisColonnes(2);
    const int16_t langue = LangueCourante;
    const double debut = DebutMoisEph[0];
    DemiPageEph = 0;
    DebutMoisEph[0] = 2460401.5;
    LangueCourante = 2;
    EcrireCellule(m_surface, QStringLiteral("#2"));
    EXPECT_EQ(EcrireJourSemaine(m_surface, 1, 2460401.5 + 9, 3), 10);
    const auto mercredi = Genre(PrimitiveDessin::Genre::Texte);
    EcrireCellule(m_surface, QString(), 0, true);
    m_surface.Vider();
    EXPECT_EQ(EcrireJourSemaine(m_surface, 1, 2460401.5, 1), 1);
    LangueCourante = langue;
    DebutMoisEph[0] = debut;
    const auto lundi = Genre(PrimitiveDessin::Genre::Texte);
    ASSERT_EQ(mercredi.size(), 2u);
    EXPECT_EQ(mercredi[0].texte, QStringLiteral("W"));
    EXPECT_EQ(mercredi[1].texte, QStringLiteral("10"));
    ASSERT_EQ(lundi.size(), 2u);
    EXPECT_EQ(lundi[0].texte, QStringLiteral("M"));
    EXPECT_NEAR(lundi[0].debut.x(), 21, 1e-4);
    EXPECT_EQ(lundi[1].texte, QStringLiteral("1"));
}

}  // namespace

}  // namespace essai_cadres_page
