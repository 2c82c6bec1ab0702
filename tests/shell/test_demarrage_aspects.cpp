// Start-up wiring of the aspect tables: the aspect search writes its table rows through them, and
// the orb dialogs reach the orb services of the aspect search.
#include "astro/AspectsVoisins.h"
#include "core/Dossiers.h"
#include "options/DialoguesOrbes.h"
#include "shell/Demarrage.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_demarrage_aspects {

TEST(DemarrageAspects, TableRowAndOrbServicesSetAfterStartUp)
{
    QTemporaryDir documents;
    ASSERT_TRUE(documents.isValid());
    const QString programme = DossierProgramme, docs = DossierDocuments, local = DossierLocal, appData = DossierAppData;
    DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
    DossierDocuments = DossierLocal = DossierAppData = documents.path() + u'/';
    Demarrage::InitialiserFondations();
    EXPECT_TRUE(ASP::ServicesVoisinsAspects.EcrireAspectGrille);
    const GestionOptions::ServicesDialoguesOrbes& s = GestionOptions::ServicesOrbes;
    EXPECT_TRUE(s.CombinerOrbes && s.AvertissementFauxAspects && s.GetPointsAxe && s.VerifierRecouvrementOrbes &&
                s.FauxAspectsActifs);
    DossierProgramme = programme;
    DossierDocuments = docs;
    DossierLocal = local;
    DossierAppData = appData;
}

}  // namespace essai_demarrage_aspects
