// What the script engine gives the rest of the program once the program has started (its own
// installers, no hook lent by the test): the step factor of the tools palette in the heading of a
// statistics table, and the point lines of the configurable points, which keep naming their points
// by number whatever the text language while the glyph pictures take the engine's codes.
#include "ProgrammeEssai.h"

#include "astro/CalculTheme.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "options/Options.h"
#include "shell/EtatFenetres.h"
#include "drawing/DessinSymboles.h"
#include "drawing/EtatTitres.h"
#include "drawing/PointsSupplementaires.h"
#include "drawing/Titres.h"
#include "palette/EtatPalette.h"
#include "shell/FichiersReglages.h"
#include "texts/Abreviations.h"
#include "texts/ConstructionsCartes.h"
#include "texts/ModulesTexte.h"

namespace essai_services_script {

namespace {

class ServicesScript : public ProgrammeEssai {};

// Text 4508 of the French table reads "Glissement fixe de l'heure sur |1 thèmes": the factor is the
// palette's time step from 1 to 10, and 1 for any other step.
// A script run that waits for drawn levels (its option line sets option 105 to 1) computes the
// natal chart while a chart window shows a drawn chart, and nothing once no chart window is open.
TEST_F(ServicesScript, TheNatalChartOfAScriptWaitsForAChartWindowWithDrawnLevels)
{
    Executer([&](FrmPelwick&) {
        MontrerThemeNatal();   // a chart window with its natal chart drawn
        const int16_t option = OptInt[105];
        OptInt[105] = 1;
        const QString etat = EtatFenetresCarte;
        struct Cas {
            const char* nom;
            bool fenetre;
            bool calcule;
        } cas[] = {{"a natal chart drawn", true, true}, {"no chart window open", false, false}};
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.nom);
            if (!c.fenetre) EtatFenetresCarte.fill(u'+');
            ThemeCalculeSlot[0] = false;
            ASTHEME::CalculerThemeNatal(0);
            EXPECT_EQ(ThemeCalculeSlot[0], c.calcule);
        }
        EtatFenetresCarte = etat;
        OptInt[105] = option;
    });
}

TEST_F(ServicesScript, TheStatisticsHeadingNamesThePalettesStepFactor)
{
    Executer([&](FrmPelwick&) {
        const QString pas = Palette.TxtAvceTps;
        const int16_t methode = MethodeStatistique;
        struct Cas {
            const char* saisi;
            const char* facteur;
        } cas[] = {{"4", "4"}, {"1", "1"}, {"10", "10"}, {"0.5", "1"}, {"12", "1"}, {"-3", "1"}};
        MethodeStatistique = 4;
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.saisi);
            Palette.TxtAvceTps = QString::fromLatin1(c.saisi);
            const QString titre = TI::GetLibelleCritereStatistique(0);
            EXPECT_TRUE(titre.endsWith(QStringLiteral(", Glissement fixe de l'heure sur %1 th\u00E8mes")
                                           .arg(QLatin1String(c.facteur))))
                << titre.toStdString();
        }
        MethodeStatistique = methode;
        Palette.TxtAvceTps = pas;
    });
}

// A point line names the Sun "0" and the first outside point "EX0" in any text language, reads a
// script code of the current language as well, and the Sun's glyph picture is "SUN" all the same.
TEST_F(ServicesScript, PointLinesKeepNumbersWhileThePicturesTakeTheEnglishCodes)
{
    Executer([&](FrmPelwick&) {
        for (int16_t langue : {1, 2, 3, 4}) {
            SCOPED_TRACE(langue);
            GestionShowTextes::InitAbreviations(langue, true);
            EXPECT_EQ(GestionListeCarte::CodeDePoint(0), QStringLiteral("0"));
            EXPECT_EQ(GestionListeCarte::CodeDePoint(4), QStringLiteral("4"));
            EXPECT_EQ(GestionListeCarte::CodeDePoint(122), QStringLiteral("EX0"));
            EXPECT_EQ(GestionListeCarte::IndexDePoint(QStringLiteral("4")), 4);
            EXPECT_EQ(GestionListeCarte::IndexDePoint(TableAbreviations[4]), 4) << TableAbreviations[4].toStdString();
            EXPECT_TRUE(GR1::GetFichierSymbole(false, 0).endsWith(QStringLiteral("/Symboles/SUN.gif")));
            EXPECT_TRUE(GR1::GetFichierSymbole(true, -1).endsWith(QStringLiteral("/PIS.bmp")));
        }
        GestionShowTextes::InitAbreviations(1, true);
    });
}

// The summary of positions (448) computes the natal chart's aspects, then those of the chart its
// second part lists (the second level, or the third when the window shows no second level), then,
// when the summary's settings line chooses its third chart (fifth character "1"), the level-3
// chart's.
TEST_F(ServicesScript, TheSummarysAspectPassesFollowTheChartsItLists)
{
    Executer([&](FrmPelwick&) {
        const auto& calcul = ASTHEME::ServicesCalculInstalles();
        ASSERT_TRUE(calcul.SlotNiveauPrecedent && calcul.TroisiemePasseResume);
        const auto niveaux = CommandesNiveaux;
        const auto saisies = SaisiesNiveaux;
        const auto texte = GestionShowTextes::CommandesNiveauxTexte;
        const int16_t fenetre = CommandeFenetre, precedente = CommandePrecedente;
        struct Cas {
            const char* quoi;
            int16_t fenetre;
            std::array<int16_t, 4> niveaux, saisies, texte;
            int16_t slot;
        } cas[] = {
            {"natal chart alone", 78, {78, 345, 345, 345}, {0, 1, 3, 3}, {78, 345, 345, 345}, 0},
            {"transits on level 2", 106, {78, 345, 106, 345}, {0, 1, 2, 3}, {78, 345, 106, 345}, 2},
            {"comparison on level 1", 85, {78, 85, 345, 345}, {0, 1, 3, 3}, {78, 85, 345, 345}, 1},
            {"second level in slot 2", 83, {78, 83, 345, 345}, {0, 2, 3, 3}, {78, 83, 345, 345}, 2},
        };
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.quoi);
            CommandeFenetre = c.fenetre;
            CommandesNiveaux = c.niveaux;
            SaisiesNiveaux = c.saisies;
            GestionShowTextes::CommandesNiveauxTexte = c.texte;
            EXPECT_EQ(calcul.SlotNiveauPrecedent(), c.slot);
        }
        CommandesNiveaux = niveaux;
        SaisiesNiveaux = saisies;
        GestionShowTextes::CommandesNiveauxTexte = texte;
        CommandeFenetre = fenetre;

        CommandePrecedente = 448;
        GestionShowTextes::ChoisirModuleParFamille(2);
        const QString ligne = Fichiers[size_t(LigneChoixModule)];
        for (const auto& [choix, troisieme] : {std::pair{"11111111", true}, std::pair{"11110111", false},
                                               std::pair{"1111", false}, std::pair{"", false}}) {
            SCOPED_TRACE(choix);
            Fichiers[size_t(LigneChoixModule)] = QString::fromLatin1(choix);
            EXPECT_EQ(calcul.TroisiemePasseResume(), troisieme);
        }
        Fichiers[size_t(LigneChoixModule)] = ligne;
        CommandePrecedente = precedente;
    });
}

}  // namespace

}  // namespace essai_services_script
