// The tables of date-search results whose cells are placed before they are written: one column per
// moving point, the points-against-points grid and the cycle of two planets, read back from the
// table output as the user reads them (French string table).
#include "common/LangueChargee.h"
#include "core/FC.h"
#include "core/SortieTableau.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "predictive/TableauxResultats.h"
#include "predictive/TextesEvenements.h"

#include <gtest/gtest.h>

#include <cmath>

namespace essai_tableaux_resultats {

namespace {

constexpr double kDegre = M_PI / 180;

EnregistrementDate Evenement(double jour, int16_t mobile, int16_t cible, int16_t code, float valeur = 0,
                             double ecart = 0)
{
    EnregistrementDate e;
    e.date1 = e.date2 = jour;
    e.mobile[0] = int16_t(mobile + 48);
    e.cible[0] = int16_t(cible + 48);
    e.evenement = code;
    e.genre = 1;
    e.valeur = valeur;
    e.commande = 106;   // transits to the natal chart
    // position2 - position1: the target ahead of the moving point by `ecart` degrees.
    e.position1 = 100 * kDegre;
    e.position2 = (100 + ecart) * kDegre;
    return e;
}

QStringList Lignes()
{
    const auto& m = GestionGrille::Memoire();
    QStringList lignes;
    for (size_t l = 0; l < m.lignes.size(); ++l) {
        QStringList cellules;
        for (size_t c = 0; c < m.lignes[l].cellules.size(); ++c) cellules << m.Texte(l, c);
        lignes << cellules.join(u'|');
    }
    return lignes;
}

class TableauxResultats : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(langue.charge());
        GestionOptions::InitNomsZodiaque();
        GestionGrille::InstallerDestination(nullptr);
    }
    LangueChargee langue{1, QStringLiteral("FR")};
};

// Day numbers count from 2000-01-01 12h UT: 8765.5 is 2024-01-01 0h. Without the factory options the
// dates name their months by number.
TEST_F(TableauxResultats, TheColumnsKindGivesAPointAColumnAndAMonthARow)
{
    DAT1::OptionsTableaux o;
    o.mobileChoisi = [](int16_t p) { return p == 3 || p == 4; };
    DAT1::TableauColonnes(
        {
            Evenement(8784.5, 4, 5, 5, 120),   // 2024-01-20: Mars trine Jupiter, Mars' second event of January
            Evenement(8769.5, 4, 0, 1, 0),     // 2024-01-05: Mars conjunct the Sun
            Evenement(8774.5, 3, 1, 4, 90),    // 2024-01-10: Venus square the Moon, same row as the first
            Evenement(8790.5, 2, 0, 1, 0),     // Mercury: no column
            Evenement(8792.5, 3, 0, 192, 0),   // an eclipse: not shown
            Evenement(8798.5, 3, 6, 3, 60),    // 2024-02-03: Venus sextile Saturn, February's row
        },
        o);
    const auto& m = GestionGrille::Memoire();
    ASSERT_TRUE(m.termine);
    EXPECT_EQ(Lignes(), (QStringList{
                            QStringLiteral("Année|Vénus|Mars"),
                            QStringLiteral("01.2024|Lune 090° 10.|Soleil 000° 05."),
                            QStringLiteral(".|.|Jupiter 120° 20."),
                            QStringLiteral("02.2024|Saturne 060° 03.|."),
                        }))
        << qPrintable(Lignes().join(u'\n'));
}

// The tables of the results follow their rows with the busy window's bar (every tenth of them,
// every ten at least) and let the pending events through every 50 rows; a stop asked there ends
// the rows and the table ends with a row "...", as does a table of a search that reached its
// largest number of results. Mars conjunct the Sun every day from 2024-01-01.
TEST_F(TableauxResultats, TheTablesFollowTheirRowsAndAStopCutsThemShort)
{
    const bool abandon = FlagAbandon;
    std::vector<EnregistrementDate> r;
    for (int i = 0; i < 120; ++i) r.push_back(Evenement(8765.5 + i, 4, 0, 1, 0));
    const auto mars = [](int16_t p) { return p == 4; };
    {
        DAT1::OptionsTableaux o;
        o.mobileChoisi = mars;
        std::vector<size_t> barre;
        o.suivi.avancement = [&](size_t ligne, size_t total) {
            barre.push_back(ligne);
            EXPECT_EQ(total, 120u);
        };
        int appels = 0;
        o.suivi.evenements = [&] {
            if (++appels == 2) FlagAbandon = true;
        };
        DAT1::TableauColonnes(r, o);
        const QStringList lignes = Lignes();
        EXPECT_EQ(barre, (std::vector<size_t>{0, 12, 24, 36, 48}));
        // The heading, the 51 days up to the stop (0 to 50), then "...".
        ASSERT_EQ(lignes.size(), 53) << qPrintable(lignes.join(u'\n'));
        EXPECT_EQ(lignes.back(), QStringLiteral("..."));
        EXPECT_TRUE(lignes[51].contains(QStringLiteral("Soleil 000° 20."))) << qPrintable(lignes[51]);
        FlagAbandon = abandon;
    }
    for (const bool coupee : {false, true}) {
        SCOPED_TRACE(coupee);
        DAT1::OptionsTableaux o;
        o.mobileChoisi = mars;
        o.coupee = coupee;
        DAT1::GrillePointsPoints({Evenement(8769.5, 4, 0, 1, 0)}, o);
        EXPECT_EQ(Lignes().back() == QStringLiteral("..."), coupee) << qPrintable(Lignes().join(u'\n'));
    }
}

TEST_F(TableauxResultats, TheColumnsKindWithTwoSymbolFontsPutsTheDaysBesideTheNames)
{
    DAT1::OptionsTableaux o;
    o.deuxColonnes = true;
    o.mobileChoisi = [](int16_t p) { return p == 4; };
    DAT1::TableauColonnes({Evenement(8769.5, 4, 0, 1, 0), Evenement(8770.5, 4, 0, 1, 0)}, o);
    EXPECT_EQ(Lignes(), (QStringList{
                            QStringLiteral("Année|Mars|."),
                            QStringLiteral("01.2024|Soleil 000°|05"),
                            QStringLiteral(".|Soleil 000°|06"),
                        }))
        << qPrintable(Lignes().join(u'\n'));
}

TEST_F(TableauxResultats, TheGridGivesEachPointReachedABlockAsHighAsItsBusiestMovingPoint)
{
    DAT1::OptionsTableaux o;
    o.modeCibles = 2;
    o.mobileChoisi = [](int16_t p) { return p == 4 || p == 5; };
    EnregistrementDate periode = Evenement(8780.5, 4, 1, 7, 180);   // 2024-01-16 to 2024-01-19
    periode.date2 = 8783.5;
    DAT1::GrillePointsPoints(
        {
            Evenement(8769.5, 4, 0, 1, 0),
            Evenement(8799.5, 4, 0, 4, 90),
            Evenement(8829.5, 4, 0, 7, 180),
            Evenement(8775.5, 5, 0, 3, 60),
            periode,
            Evenement(8775.5, 6, 0, 3, 60),   // Saturn is not a chosen moving point
        },
        o);
    EXPECT_EQ(Lignes(), (QStringList{
                            QStringLiteral("2024|.|Mars|.|Jupiter"),
                            QStringLiteral("Soleil|000°|05.01|060°|11.01"),
                            QStringLiteral("Soleil|090°|04.02|.|."),
                            QStringLiteral("Soleil|180°|05.03|.|."),
                            QStringLiteral("Lune|180°|16.01..19.01|.|."),
                        }))
        << qPrintable(Lignes().join(u'\n'));
}

// The grid centres the two columns of each moving point, its values and their dates, as date
// columns; the names of the points reached stay on the left.
TEST_F(TableauxResultats, TheGridCentresTheValuesAndDatesOfEachMovingPoint)
{
    DAT1::OptionsTableaux o;
    o.mobileChoisi = [](int16_t p) { return p == 4 || p == 5; };
    DAT1::GrillePointsPoints({Evenement(8769.5, 4, 0, 1, 0), Evenement(8775.5, 5, 0, 3, 60)}, o);
    ASSERT_EQ(Lignes().value(0), QStringLiteral("2024|.|Mars|.|Jupiter"));
    EXPECT_EQ(CodesColonnesTableau, (std::vector<int16_t>{0, 46, 46, 46, 46}));
    ASSERT_EQ(AlignementsColonnesTableau.size(), 5u);
    EXPECT_NE(AlignementsColonnesTableau[0], 2);
    for (size_t c = 1; c < 5; ++c) EXPECT_EQ(AlignementsColonnesTableau[c], 2) << c;
}

// In the columns kind the name of a point reached takes the colour of its value (the aspect's), except
// under start code 88, where it keeps its own.
TEST_F(TableauxResultats, TheColumnsKindNamesAPointReachedInItsValuesColour)
{
    const auto garde = Voisins.CouleurPoint;
    Voisins.CouleurPoint = [](int16_t p) { return p == 5 ? 0x00FF00 : 0x111111; };
    const EnregistrementDate trigone = Evenement(8784.5, 4, 5, 5, 120);   // Mars trine Jupiter
    const int32_t aspect = DAT1::CouleurValeurEvenement(trigone);
    ASSERT_NE(aspect, 0x00FF00);
    for (const bool valeur : {true, false}) {
        SCOPED_TRACE(valeur);
        DAT1::OptionsTableaux o;
        o.nomsCouleurValeur = valeur;
        o.mobileChoisi = [](int16_t p) { return p == 4; };
        DAT1::TableauColonnes({trigone}, o);
        const auto& m = GestionGrille::Memoire();
        ASSERT_EQ(m.Texte(1, 1), QStringLiteral("Jupiter 120° 20."));
        EXPECT_EQ(m.lignes[1].cellules[1].Couleur, valeur ? aspect : 0x00FF00);
    }
    Voisins.CouleurPoint = garde;
}

// With colour option 278 at 1 each value of the grid takes the colour of the name of its point
// reached (the Sun's values the Sun's colour, the Moon's the Moon's); otherwise they keep their
// aspect's colour.
TEST_F(TableauxResultats, TheGridsValuesTakeTheColourOfTheirPointReachedWhenAsked)
{
    const auto garde = Voisins.CouleurPoint;
    Voisins.CouleurPoint = [](int16_t p) { return p == 0 ? 0x0000FF : p == 1 ? 0x00FF00 : 0x111111; };
    for (const bool couleurs : {false, true}) {
        SCOPED_TRACE(couleurs);
        DAT1::OptionsTableaux o;
        o.couleursCibles = couleurs;
        o.mobileChoisi = [](int16_t p) { return p == 4; };
        DAT1::GrillePointsPoints({Evenement(8769.5, 4, 0, 1, 0), Evenement(8780.5, 4, 1, 7, 180)}, o);
        const auto& m = GestionGrille::Memoire();
        ASSERT_EQ(m.lignes.size(), 3u) << qPrintable(Lignes().join(u'\n'));
        EXPECT_EQ(m.Texte(1, 0) + u'|' + m.Texte(1, 1) + u'|' + m.Texte(2, 0) + u'|' + m.Texte(2, 1),
                  QStringLiteral("Soleil|000°|Lune|180°"));
        EXPECT_EQ(m.lignes[1].cellules[0].Couleur, 0x0000FF);
        EXPECT_EQ(m.lignes[2].cellules[0].Couleur, 0x00FF00);
        // Otherwise each value keeps the colour of its aspect.
        const int32_t conjonction = DAT1::CouleurValeurEvenement(Evenement(8769.5, 4, 0, 1, 0));
        const int32_t opposition = DAT1::CouleurValeurEvenement(Evenement(8780.5, 4, 1, 7, 180));
        ASSERT_NE(conjonction, 0x0000FF);
        ASSERT_NE(opposition, 0x00FF00);
        EXPECT_EQ(m.lignes[1].cellules[1].Couleur, couleurs ? 0x0000FF : conjonction);
        EXPECT_EQ(m.lignes[2].cellules[1].Couleur, couleurs ? 0x00FF00 : opposition);
    }
    Voisins.CouleurPoint = garde;
}

TEST_F(TableauxResultats, TheCyclePhasesRunFromTheConjunctionByAngle)
{
    DAT1::OptionsCycle o;
    o.aspects = QStringLiteral("07 04 80 01 ");
    o.angle = [](int16_t code) { return code == 4 ? 90.0 : code == 7 ? 180.0 : code == 80 ? 22.5 : 0.0; };
    const auto phases = DAT1::PhasesCycle(o);
    std::vector<int16_t> codes;
    std::vector<double> angles;
    for (const auto& [c, a] : phases) {
        codes.push_back(c);
        angles.push_back(a);
    }
    // Aspect 80 has one column whatever its angle; the square comes back as 54 at 270°.
    EXPECT_EQ(codes, (std::vector<int16_t>{1, 80, 4, 7, 54}));
    EXPECT_EQ(angles, (std::vector<double>{0, 22.5, 90, 180, 270}));
    // The way back: the second planet ahead of the first (position2 - position1 in [-180, 0)).
    EXPECT_EQ(DAT1::PhaseEnregistrement(Evenement(0, 6, 5, 4, 90, 90), false), 4);
    EXPECT_EQ(DAT1::PhaseEnregistrement(Evenement(0, 6, 5, 4, 90, -90), false), 54);
    EXPECT_EQ(DAT1::PhaseEnregistrement(Evenement(0, 6, 5, 4, 90, 0), true), 54);
    EXPECT_EQ(DAT1::PhaseEnregistrement(Evenement(0, 6, 5, 7, 180, -180), false), 7);
}

TEST_F(TableauxResultats, TheCycleTableGivesAYearABlockAndAPhaseAColumn)
{
    DAT1::OptionsCycle o;
    o.planete1 = 5;
    o.planete2 = 6;
    o.aspects = QStringLiteral("01 04 07 ");
    o.lignesPositions = 1;
    o.angle = [](int16_t code) { return code == 4 ? 90.0 : code == 7 ? 180.0 : 0.0; };
    // 7660.5 is 2020-12-22 0h; 7730.5 2021-03-02, 7822.5 2021-06-02, 7914.5 2021-09-02.
    EnregistrementDate conjonction = Evenement(7660.5, 6, 5, 1, 0, 0);
    conjonction.position2 = 300.2 * kDegre;
    DAT1::TableauCycle(
        {
            conjonction,
            Evenement(7730.5, 6, 5, 4, 90, 90),
            Evenement(7822.5, 6, 5, 4, 90, -90),
            Evenement(7914.5, 6, 5, 4, 90, 90),   // a second waxing square in 2021: a new block
            Evenement(7920.5, 6, 5, 3, 60, 60),   // a sextile: no column
        },
        o);
    const QStringList l = Lignes();
    ASSERT_EQ(l.size(), 7) << qPrintable(l.join(u'\n'));
    EXPECT_EQ(l[0], QStringLiteral("Jupiter Saturne|0°|90°|180°|270°"));
    EXPECT_EQ(l[1], QStringLiteral("2020|22.12|.|.|."));
    EXPECT_TRUE(l[2].startsWith(QStringLiteral(".|00°")) && l[2].endsWith(QStringLiteral("|.|.|.")))
        << qPrintable(l[2]);
    EXPECT_EQ(l[3], QStringLiteral("2021|.|02.03|.|02.06"));
    EXPECT_EQ(l[5], QStringLiteral("2021|.|02.09|.|."));
    const auto& m = GestionGrille::Memoire();
    EXPECT_EQ(m.colonnes, (std::vector<int16_t>{38, 30, 30, 30, 30}));
}

}  // namespace

}  // namespace essai_tableaux_resultats
