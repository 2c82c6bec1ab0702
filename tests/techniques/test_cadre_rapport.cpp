// The frame of the traditional techniques: the report it writes through the table output, and the
// chart, options and command state it puts back on every road out.

#include "common/LangueChargee.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/SortieTableau.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "techniques/CadreRapport.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace essai_cadre_rapport {

namespace {

constexpr double kDeg = FC::Pi / 180.0;

// Slot 0 without a date (nothing to compute), the Sun at 0 Aries on the equator, at 45 degrees of
// north latitude, culminating at noon (RAMC 0) or at the lower meridian at midnight (RAMC 180):
// a day and a night chart whatever the house system.
class CadreRapportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_options = InstantaneOptions::Prendre();
        m_etat = Ancien::InstantaneTheme::Prendre();
        m_code = CodeDemarrage;
        CodeDemarrage = 0;
        m_noms = NomsPoints;
        GestionOptions::InitNomsZodiaque();
        GestionGrille::InstallerDestination(nullptr);
        JourJulienSlot[0] = kSansDate;
        SlotCourant = 0;
        ModeAffichage = 1;
        CommandePrecedente = 0;
        LatitudeLieuSlot[0] = 45;
        ObliquiteSlot[0] = 23.44 * kDeg;
        for (int p = 0; p < kNombrePoints; ++p) LongitudeTropicalePoint[0][size_t(p)] = kSansValeur;
        LongitudeTropicalePoint[0][0] = 0;
        LatitudePoint[0][0] = 0;
        Midi(true);
    }
    void TearDown() override
    {
        m_etat.Remettre();
        m_options.Remettre();
        CodeDemarrage = m_code;
        NomsPoints = m_noms;
        FlagAbandon = false;
    }
    static void Midi(bool jour) { TempsSideralSlot[0] = jour ? 0.0 : FC::Pi; }

    LangueChargee m_langue{1, QStringLiteral("FR")};
    InstantaneOptions m_options;
    Ancien::InstantaneTheme m_etat;
    int32_t m_code = 0;
    decltype(NomsPoints) m_noms;
};

// A technique that fills its block column by column, as the dignity table does.
void EcrireColonnes()
{
    Ancien::EnteteDignitesPlanetes(1);
    for (int16_t colonne = 1; colonne <= 2; ++colonne)
        for (int16_t i = 0; i <= 6; ++i)
            Ancien::CompleterCellule(int16_t(Ancien::LigneBaseTableau + 1 + i), colonne,
                                     QString::number(colonne * 10 + i));
}

TEST_F(CadreRapportTest, WritesTheDayOrNightTitleThenTheBlockRowByRow)
{
    ASSERT_TRUE(m_langue.charge());
    struct Cas {
        bool jour;
        const char* titre;
    } cas[] = {{true, "Thème Diurne"}, {false, "Thème Nocturne"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.titre);
        Midi(c.jour);
        {
            Ancien::CadreRapport cadre(true, 3);
            ASSERT_TRUE(cadre.Ecrit());
            EcrireColonnes();
        }
        const TableauMemoire& t = GestionGrille::Memoire();
        ASSERT_TRUE(t.termine);
        ASSERT_EQ(t.lignes.size(), 8u);
        EXPECT_EQ(t.Texte(0, 0), QString::fromUtf8(c.titre));
        EXPECT_TRUE(t.lignes[0].cellules[0].Souligne);
        EXPECT_EQ(t.Texte(1, 0), QStringLiteral("Soleil"));
        EXPECT_EQ(t.Texte(7, 0), QStringLiteral("Saturne"));
        EXPECT_EQ(t.Texte(1, 1), QStringLiteral("10"));
        EXPECT_EQ(t.Texte(7, 2), QStringLiteral("26"));
        EXPECT_FALSE(Ancien::RapportOuvert());
    }
}

TEST_F(CadreRapportTest, PutsTheChartTheOptionsAndTheCommandsBackOnEveryRoadOut)
{
    OptInt[1] = -3;   // a special house-system code
    OptInt[56] = 0;
    OptStr[10] = QString(47, u'2');
    CommandeCourante = 368;
    SlotsAspects[0] = 2;
    const InstantaneOptions options = InstantaneOptions::Prendre();
    const auto longitudes = LongitudePoint;
    const auto tropicales = LongitudeTropicalePoint;
    const auto mondaines = PositionMondainePoint;

    // What a technique may change while it runs.
    auto Modifier = [] {
        LongitudePoint[0][3] = 1.25;
        LongitudeTropicalePoint[2][5] = 2.5;
        SlotCourant = 2;
        CommandeCourante = 83;
        OptInt[267] = 3;
    };
    enum class Sortie { Normale, Exception, Abandon };
    for (Sortie sortie : {Sortie::Normale, Sortie::Exception, Sortie::Abandon}) {
        SCOPED_TRACE(int(sortie));
        try {
            Ancien::CadreRapport cadre(true, 2);
            // While the technique runs: the special house code reads as 0, the Part of Fortune is
            // computed, the point strings show the ten planets, the node, 14, 16 and the angles.
            EXPECT_EQ(OptInt[1], 0);
            EXPECT_EQ(OptInt[56], 1);
            EXPECT_EQ(OptStr[10].left(23), QStringLiteral("22222222220010101002200"));
            EXPECT_EQ(OptStr[11], OptStr[10]);
            EXPECT_EQ(SlotsAspects[0], 0);
            Modifier();
            if (sortie == Sortie::Exception) throw std::runtime_error("stop");
            if (sortie == Sortie::Abandon) {
                FlagAbandon = true;
                Ancien::LigneRapport(QStringLiteral("avant l'arrêt"));
            }
        } catch (const std::runtime_error&) {
        }
        EXPECT_TRUE(InstantaneOptions::Prendre() == options);
        EXPECT_EQ(LongitudePoint, longitudes);
        EXPECT_EQ(LongitudeTropicalePoint, tropicales);
        EXPECT_EQ(PositionMondainePoint, mondaines);
        EXPECT_EQ(SlotCourant, 0);
        EXPECT_EQ(CommandeCourante, 368);
        EXPECT_EQ(SlotsAspects[0], 2);
        EXPECT_FALSE(Ancien::RapportOuvert());
        // The report is shown also after a stop request, with what was written before it.
        EXPECT_TRUE(GestionGrille::Memoire().termine);
        FlagAbandon = false;
    }
}

TEST_F(CadreRapportTest, AFrameThatOnlyComputesOpensNoTable)
{
    GestionGrille::OuvrirTableau(QStringLiteral("avant"));
    GestionGrille::AjouterCelluleTexte(QStringLiteral("ligne"), true);
    GestionGrille::TerminerTableau();
    const InstantaneOptions options = InstantaneOptions::Prendre();
    {
        Ancien::CadreRapport cadre(false, 10);
        EXPECT_FALSE(cadre.Ecrit());
        EXPECT_FALSE(Ancien::EcrireRapport);
        Ancien::EnteteDignitesPlanetes(1);
        Ancien::LigneRapport(QStringLiteral("rien"));
    }
    EXPECT_EQ(GestionGrille::Memoire().titre, QStringLiteral("avant"));
    ASSERT_EQ(GestionGrille::Memoire().lignes.size(), 1u);
    EXPECT_EQ(GestionGrille::Memoire().Texte(0, 0), QStringLiteral("ligne"));
    EXPECT_TRUE(InstantaneOptions::Prendre() == options);
}

TEST_F(CadreRapportTest, TheCommandListRunsTheTechniqueWithoutWriting)
{
    ModeAffichage = 16;
    CommandePrecedente = 594;
    Ancien::CadreRapport cadre(true, 10);
    EXPECT_FALSE(cadre.Ecrit());
    EXPECT_FALSE(Ancien::RapportOuvert());
}

// Inside the command list the technique's rows follow the list's own rows in the list's table, under
// no day or night title, and the list's table stays open for the next command.
TEST_F(CadreRapportTest, InTheCommandListTheRowsFollowInTheListsTable)
{
    ASSERT_TRUE(m_langue.charge());
    GestionGrille::OuvrirTableauSuivi(QStringLiteral("liste"));
    GestionGrille::AjouterCelluleTexte(QStringLiteral("titre"), true);
    ModeAffichage = 16;
    CommandePrecedente = 594;
    {
        Ancien::CadreRapport cadre(true, 3);
        EXPECT_FALSE(cadre.Ecrit());
        EXPECT_TRUE(cadre.EnListe());
        EcrireColonnes();
    }
    EXPECT_TRUE(GestionGrille::TableauSuiviOuvert());
    GestionGrille::TerminerTableauSuivi();
    const TableauMemoire& t = GestionGrille::Memoire();
    ASSERT_EQ(t.lignes.size(), 9u);
    EXPECT_EQ(t.Texte(0, 0), QStringLiteral("titre"));
    EXPECT_EQ(t.Texte(1, 0), QString());
    EXPECT_EQ(t.Texte(2, 0), QStringLiteral("Soleil"));
    EXPECT_EQ(t.Texte(2, 1), QStringLiteral("10"));
    EXPECT_EQ(t.Texte(8, 0), QStringLiteral("Saturne"));
    EXPECT_EQ(t.Texte(8, 2), QStringLiteral("26"));
    EXPECT_FALSE(Ancien::RapportOuvert());
}

TEST_F(CadreRapportTest, TechniquesInsideALargerReportWriteOneTableBlockAfterBlock)
{
    GestionGrille::OuvrirTableau(QStringLiteral("avant"));
    GestionGrille::TerminerTableau();
    {
        Ancien::CadreRapport rapport(true, 3);
        EcrireColonnes();
        // The second technique starts on the row after the first block: an italic title, then its
        // own rows, in the same table.
        Ancien::LigneBaseTableau = Ancien::LigneTableau;
        {
            Ancien::CadreRapport technique(true, 4);
            Ancien::CelluleRapport(true, QStringLiteral("Almuten"));
            Ancien::TexteCellule(QStringLiteral("Domicile"));
        }
        // The inner technique showed nothing: the report is still being written.
        EXPECT_TRUE(Ancien::RapportOuvert());
        EXPECT_EQ(GestionGrille::Memoire().titre, QStringLiteral("avant"));
        EXPECT_TRUE(GestionGrille::Memoire().lignes.empty());
    }
    const TableauMemoire& t = GestionGrille::Memoire();
    ASSERT_EQ(t.lignes.size(), 9u);
    EXPECT_EQ(t.Texte(7, 2), QStringLiteral("26"));
    EXPECT_EQ(t.Texte(8, 0), QStringLiteral("Almuten"));
    EXPECT_TRUE(t.lignes[8].styles[0].italique);
    EXPECT_FALSE(t.lignes[8].cellules[0].Souligne);
    EXPECT_EQ(t.Texte(8, 1), QStringLiteral("Domicile"));
    EXPECT_TRUE(t.lignes[8].styles[1].italique);
    EXPECT_EQ(Ancien::LigneBaseTableau, 0);
}

TEST_F(CadreRapportTest, TheCommandListCutsLongHeadingsUnderItsStartCode)
{
    struct Cas {
        int32_t code;
        const char* attendu;
    } cas[] = {{828, "Tripl."}, {0, "Triplicité x 3"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.code);
        CodeDemarrage = c.code;
        ModeAffichage = 16;
        {
            Ancien::CadreRapport cadre(true, 2);
            Ancien::TexteCellule(QString::fromUtf8("Triplicité x 3"));
        }
        EXPECT_EQ(GestionGrille::Memoire().Texte(0, 1), QString::fromUtf8(c.attendu));
    }
}

TEST(PointsDuJour, WeekdayOrderOfThePlanetsAsChartPoints)
{
    // Sunday Sun, Monday Moon, Tuesday Mars, Wednesday Mercury, Thursday Jupiter, Friday Venus,
    // Saturday Saturn (chart points 0 Sun, 1 Moon, 2 Mercury, 3 Venus, 4 Mars, 5 Jupiter, 6 Saturn).
    const int16_t attendus[7] = {0, 1, 4, 2, 5, 3, 6};
    for (int16_t j = 0; j < 7; ++j) EXPECT_EQ(Ancien::PointDuJour(j), attendus[j]) << j;
    EXPECT_EQ(Ancien::PointDuJour(7), 0);
}

}  // namespace

}  // namespace essai_cadre_rapport
