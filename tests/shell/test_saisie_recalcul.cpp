// The entry offers "Recalculer" only over a chart window that holds the chart of a command other
// than the entry's own and the horary chart.

#include "charts/Saisie.h"
#include "core/Restaurer.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "shell/Demarrage.h"
#include "shell/EtatFenetres.h"

#include <gtest/gtest.h>

namespace essai_saisie_recalcul {

namespace {

TEST(RecalculSaisie, OfferedOverAWindowHoldingTheChartOfAnotherCommand)
{
    const Restaurer<ServicesEntree> services(servicesEntree);
    const Restaurer<QString> etat(EtatFenetresCarte);
    const Restaurer<int16_t> fenetre(FenetreCarteCourante), commande(CommandeFenetre);
    servicesEntree = ServicesEntree{};
    Demarrage::InstallerServicesSaisie();
    ASSERT_TRUE(servicesEntree.RecalculPossible);
    struct Cas { const char* etat; int16_t fenetre, commande; bool offert; };
    const Cas cas[] = {
        {"1---------", 0, 1, true},    {"-1--------", 1, 249, true}, {"1---------", 0, 0, false},
        {"1---------", 0, 78, false},  {"1---------", 0, 339, false}, {"+1--------", 0, 1, false},
        {"----------", 0, 1, false},   {"1---------", -1, 1, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.etat) + " " + std::to_string(c.fenetre) + " " + std::to_string(c.commande));
        EtatFenetresCarte = QString::fromLatin1(c.etat);
        FenetreCarteCourante = c.fenetre;
        CommandeFenetre = c.commande;
        EXPECT_EQ(servicesEntree.RecalculPossible(), c.offert);
    }
}

}  // namespace

}  // namespace essai_saisie_recalcul
