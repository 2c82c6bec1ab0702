// Start-up wiring of the aspect lines: after the foundations are set up, the aspect search's
// drawing hook and the wheel's services to the aspect drawing are those of the drawing layer.
#include "astro/AspectsVoisins.h"
#include "core/Dossiers.h"
#include "drawing/DessinAspects.h"
#include "drawing/EtatDessin.h"
#include "drawing/GeometrieRoue.h"
#include "options/Options.h"
#include "shell/Demarrage.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_demarrage_roue_aspects {

TEST(DemarrageRoueAspects, WheelEntriesAndAspectDrawingAreInstalled)
{
    QTemporaryDir documents;
    ASSERT_TRUE(documents.isValid());
    const QString programme = DossierProgramme, docs = DossierDocuments, local = DossierLocal, appData = DossierAppData;
    DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
    DossierDocuments = DossierLocal = DossierAppData = documents.path() + u'/';
    ASP::ServicesAspectsRoue = {};
    ASP::ServicesVoisinsAspects.DessinerLigneAspect = nullptr;
    ServicesDuDessin.ChoisirAffichageAspects = nullptr;
    Demarrage::InitialiserFondations();
    EXPECT_TRUE(ASP::ServicesAspectsRoue.CadreRoueConserve);
    EXPECT_TRUE(ASP::ServicesAspectsRoue.DessinerCadreRoue);
    EXPECT_TRUE(ASP::ServicesAspectsRoue.DessinerAnneauEtMaisons);
    EXPECT_TRUE(ASP::ServicesAspectsRoue.RayonInterieurZodiaque);
    EXPECT_TRUE(ASP::ServicesVoisinsAspects.DessinerLigneAspect);
    EXPECT_TRUE(ServicesDuDessin.ChoisirAffichageAspects);
    // The radii of the aspect disc come from the wheel through the installed entry.
    OptInt[13] = 0;
    RayonAspects = 200;
    ServicesDuDessin.ChoisirAffichageAspects();
    EXPECT_FLOAT_EQ(RayonCercleAspects, 200);
    EXPECT_FLOAT_EQ(RayonFinAspects, 192);
    DossierProgramme = programme;
    DossierDocuments = docs;
    DossierLocal = local;
    DossierAppData = appData;
}

}  // namespace essai_demarrage_roue_aspects
