// A distribution over a chart file, run from the chart on screen: what it leaves of that chart.

#include "ProgrammeEssai.h"
#include "CartesStatistiquesEssai.h"
#include "charts/DialoguesFichiers.h"
#include "charts/DonneesCarte.h"
#include "core/DialoguesCommuns.h"
#include "core/Ressources.h"
#include "statistics/forms/FrmStatRepartition.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"

#include <QFile>
#include <QPushButton>
#include <QRadioButton>

namespace essai_statistiques_carte_rendue {

namespace {

class StatistiquesCarteRendue : public ProgrammeEssai {
protected:
    // The kind dialog answered: "Planètes en Signe", then OK.
    static std::map<QString, Veilleur::Reponse> Reponses()
    {
        return {{QStringLiteral("FrmStatRepartition"), [](QWidget* w) {
                     auto* f = static_cast<FrmStatRepartition*>(w);
                     for (QRadioButton* b : f->CB)
                         if (b->text() == Ressources::Texte(2311)) b->setChecked(true);
                     f->CmdOP[0]->click();
                 }}};
    }
};

}  // namespace

// The chart on screen when the distribution starts is the user's chart again when it ends: the
// run reads every chart of the file through slot 0, and the chart of the start (never entered
// through the form, so with no saved entry line) stayed replaced by the file's last chart.
TEST_F(StatistiquesCarteRendue, TheDistributionGivesTheChartOnScreenBackWhenItEnds)
{
    Executer([&](FrmPelwick&) {
        MontrerThemeNatal();
        const DonneesCarte avant = S0A::GetDonneesCarte(0);
        const QString cartes = DossierCartes + QStringLiteral("Observe.gam");
        {
            QFile f(cartes);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            constexpr std::array<int, 12> kParMois{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
            f.write(FichierCartesStatistiques(kParMois, QStringLiteral("Essai"), true));
        }
        Veilleur veilleur(Reponses());
        AS::InstallerPresentateur([cartes](const AS::DemandeDialogue& d) {
            return QStringList{d.enregistrer ? DossierCartes + QStringLiteral("Observe.sta") : cartes};
        });
        Commande(36);
        AS::InstallerPresentateur(nullptr);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        ASSERT_NE(FenetresTableau::Fenetre(FenetresTableau::Courante()), nullptr);
        const DonneesCarte apres = S0A::GetDonneesCarte(0);
        EXPECT_EQ(apres.JourJulien, avant.JourJulien);
        EXPECT_EQ(apres.Nom, avant.Nom);
        EXPECT_EQ(apres.Prenom, avant.Prenom);
        EXPECT_EQ(apres.Ville, avant.Ville);
        EXPECT_EQ(apres.Longitude, avant.Longitude);
        EXPECT_EQ(apres.Latitude, avant.Latitude);
    });
}

}  // namespace essai_statistiques_carte_rendue
