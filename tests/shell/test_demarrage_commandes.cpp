// Start-up wiring of the command table and classes: every hook through which the lower layers ask
// about commands is set, and answers from the table.
#include "astro/AspectsVoisins.h"
#include "core/Dossiers.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "shell/Demarrage.h"
#include "shell/InstallationCommandes.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(DemarrageCommandes, EveryCommandHookIsSetAfterStartUp)
{
    QTemporaryDir documents;
    ASSERT_TRUE(documents.isValid());
    const QString programme = DossierProgramme, docs = DossierDocuments, local = DossierLocal, appData = DossierAppData;
    DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
    DossierDocuments = DossierLocal = DossierAppData = documents.path() + u'/';
    Demarrage::InitialiserFondations();
    EXPECT_EQ(InstallationCommandes::ServicesManquants().join(u' '), QString());
    EXPECT_TRUE(Voisins.EstCommandeNatale(78));
    EXPECT_FALSE(Voisins.EstCommandeNatale(74));
    EXPECT_TRUE(ASP::ServicesVoisinsAspects.EstCommandeRoue(74));
    EXPECT_TRUE(ASP::ServicesVoisinsAspects.EstTexteDatesTransits(590));
    DossierProgramme = programme;
    DossierDocuments = docs;
    DossierLocal = local;
    DossierAppData = appData;
}
