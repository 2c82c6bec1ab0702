// A distribution over a chart file, run from the chart on screen: what it leaves of that chart, and
// the heading of its table, which names no date of the charts on screen.

#include "ProgrammeEssai.h"
#include "CartesStatistiquesEssai.h"
#include "charts/DialoguesFichiers.h"
#include "charts/DonneesCarte.h"
#include "core/DialoguesCommuns.h"
#include "core/Ressources.h"
#include "statistics/forms/FrmStatRepartition.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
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
    // The chart file of the runs: two charts a month; its path.
    static QString EcrireCartes()
    {
        const QString cartes = DossierCartes + QStringLiteral("Observe.gam");
        QFile f(cartes);
        constexpr std::array<int, 12> kParMois{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
        if (f.open(QIODevice::WriteOnly)) f.write(FichierCartesStatistiques(kParMois, QStringLiteral("Essai"), true));
        return cartes;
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
        const QString cartes = EcrireCartes();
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

// Run from the Special menu while a solar return is on screen, the table shows the kind counted
// and no date line: it lent the solar return's moment and place ("Lunedì 11.Mag.2026 14h 01m 28s
// T.U. ... Torino"), then, once the table's own command named the line, the span from the file's
// last chart to the return ("12.Mag.1975 ... 11.Mag.2026"), neither of them the file's.
TEST_F(StatistiquesCarteRendue, TheDistributionsTableAfterASolarReturnNamesNoChartsDate)
{
    Executer([&](FrmPelwick& fenetre) {
        MontrerThemeNatal();
        CommandeAcceptee(83);
        const QString cartes = EcrireCartes();
        Veilleur veilleur(Reponses());
        AS::InstallerPresentateur([cartes](const AS::DemandeDialogue& d) {
            return QStringList{d.enregistrer ? DossierCartes + QStringLiteral("Observe.sta") : cartes};
        });
        QAction* action = ActionCommande(fenetre.menuBar(), 36);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        QApplication::processEvents();
        AS::InstallerPresentateur(nullptr);
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        const FrmDonne* table = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(table, nullptr);
        QStringList montres;
        for (const QLabel* l : table->LibData)
            if (l && l->isVisibleTo(table) && !l->text().isEmpty()) montres << l->text();
        EXPECT_EQ(montres, QStringList{Ressources::Texte(2311)}) << qPrintable(montres.join(u'|'));
    });
}

}  // namespace essai_statistiques_carte_rendue
