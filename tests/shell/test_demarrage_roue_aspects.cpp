// Start-up wiring of the wheel's aspect lines, transit paths and station marks: after the
// foundations are set up, the wheel's entries and the aspect search's drawing hook are those of
// the drawing layer.
#include "astro/AspectsVoisins.h"
#include "core/Dossiers.h"
#include "drawing/EtatDessin.h"
#include "drawing/GeometrieRoue.h"
#include "options/Options.h"
#include "shell/Demarrage.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(DemarrageRoueAspects, WheelEntriesAndAspectDrawingAreInstalled)
{
    QTemporaryDir documents;
    ASSERT_TRUE(documents.isValid());
    const QString programme = DossierProgramme, docs = DossierDocuments, local = DossierLocal, appData = DossierAppData;
    DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
    DossierDocuments = DossierLocal = DossierAppData = documents.path() + u'/';
    AppelsDeLaRoue = {};
    ASP::ServicesVoisinsAspects.DessinerLigneAspect = nullptr;
    ServicesDuDessin.ChoisirAffichageAspects = nullptr;
    Demarrage::InitialiserFondations();
    EXPECT_TRUE(AppelsDeLaRoue.DessinerAspects);
    EXPECT_TRUE(AppelsDeLaRoue.DessinerTrajectoires);
    EXPECT_TRUE(AppelsDeLaRoue.DessinerMarqueStation);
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
