// The program's Uranian figures file on the user's path: with no figures file of the user, the
// figures editor (Options, command 504) lists the sensitive points of the personal points made at
// build time, each with its three factors, and the chart computes the first one, Sun + Moon -
// Ascendant, as the sum of the natal Sun and Moon less the Ascendant (angles of the chart shown).
#include "ProgrammeEssai.h"

#include "core/CartesSlots.h"
#include "dialoguesoptions/FichierParts.h"
#include "dialoguesoptions/forms/FrmParts.h"
#include "options/CataloguesPoints.h"
#include "options/GestionOptionsNoms.h"

#include "techniques/PartiesArabes.h"

#include <QFileInfo>
#include <QPushButton>
#include <QTreeWidget>
#include <cmath>

namespace essai_figures_defaut {

namespace {

const QString kJour =
    QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");

class FiguresDefaut : public ProgrammeEssai {};

TEST_F(FiguresDefaut, TheEditorListsTheDefaultFiguresAndTheChartComputesThem)
{
    QStringList noms;
    std::vector<size_t> facteurs;
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            ASSERT_FALSE(QFileInfo::exists(FichierParts::CheminUtilisateur(true)));
            Veilleur veilleur({{QStringLiteral("FrmParts"), [&](QWidget* w) {
                                    auto* f = static_cast<FrmParts*>(w);
                                    for (const FichierParts::Part& p : f->Fichier().parts) {
                                        noms << p.nom;
                                        facteurs.push_back(p.facteurs.size());
                                    }
                                    f->CmdOP[1]->click();
                                }}});
            Commande(504);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
            // Five personal points: ten pairs, each less one of the three others.
            ASSERT_EQ(noms.size(), 30);
            EXPECT_EQ(noms[0], QStringLiteral("SOL+LUN-ASC"));
            for (size_t n : facteurs) EXPECT_EQ(n, size_t(3));
            EXPECT_FALSE(QFileInfo::exists(FichierParts::CheminUtilisateur(true))) << "Cancel writes no file";

            int16_t programme = 0;
            const QString chemin = GestionListe::GetFichierPartsFigures(1, programme);
            const QStringList lignes = I2::LireLignesParts(chemin);
            ASSERT_EQ(lignes.size(), 30) << qPrintable(chemin);
            I2::Evaluation e;
            e.parts = false;
            const auto p = I2::EvaluerLignePart(lignes[0], 0, e);
            const double attendu = LongitudePoint[0][0] + LongitudePoint[0][1] - LongitudePoint[0][20];
            const double ecart = std::remainder(double(p.Valeur1) - attendu, 2 * M_PI);
            EXPECT_LT(std::fabs(ecart), 1e-4) << p.Valeur1 << " " << attendu;
        },
        [] { ThemeDuDemarrage(kJour); });
}

// In the editor's list each factor is written in the colour of its point: the default figure
// "SOL+LUN-ASC" shows the Sun, the Moon and the Ascendant each in the colour the program gives
// that point's name.
TEST_F(FiguresDefaut, EachFactorOfTheListIsWrittenInItsPointsColour)
{
    std::vector<QColor> vues;
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            Veilleur veilleur({{QStringLiteral("FrmParts"), [&](QWidget* w) {
                                    auto* f = static_cast<FrmParts*>(w);
                                    const QTreeWidgetItem* ligne = f->ListView1->topLevelItem(0);
                                    if (ligne)
                                        for (int k = 1; k <= 3; ++k) vues.push_back(ligne->foreground(k).color());
                                    f->CmdOP[1]->click();
                                }}});
            Commande(504);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
            ASSERT_EQ(vues.size(), 3u);
            const int16_t points[3] = {0, 1, 20};
            for (size_t k = 0; k < 3; ++k) {
                const int32_t c = GestionOptions::NomPointCouleur(0, points[k], 4).Couleur;
                EXPECT_EQ(vues[k], QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF)) << k;
            }
            // The three points are told apart by their colours.
            EXPECT_NE(vues[0], vues[1]);
        },
        [] { ThemeDuDemarrage(kJour); });
}

}  // namespace

}  // namespace essai_figures_defaut
