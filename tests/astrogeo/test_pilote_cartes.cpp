// The map driver on the plain world map of the place pick (command 249): the whole-world coastline
// file and the places drawn on the chart picture, the same map on the printer at 0.88 of the screen's
// scale, nothing in an output mode without a map surface, and the chart state and the line readers'
// scratch option as they were afterwards.
#include "astrogeo/CarteMonde.h"
#include "astrogeo/ProjectionCarte.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "drawing/FixtureDessin.h"
#include "options/Options.h"
#include "drawing/EtatDessin.h"
#include "drawing/SurfacesDessin.h"
#include "platform/SurfaceImprimante.h"

#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace essai_test_pilote_cartes {

using namespace ASTROGEO;

namespace {

class PiloteCartes : public FixtureDessin {
protected:
    void SetUp() override
    {
        FixtureDessin::SetUp();
        m_programme = DossierProgramme;
        m_documents = DossierDocuments;
        DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
        DossierDocuments.clear();
        ZoneCarte = {};
    }
    void TearDown() override
    {
        DossierProgramme = m_programme;
        DossierDocuments = m_documents;
        FixtureDessin::TearDown();
    }
    static qsizetype Points(const SurfaceEnregistreuse& s, int& textes)
    {
        qsizetype n = 0;
        textes = 0;
        for (const auto& p : s.Primitives()) {
            if (p.genre == PrimitiveDessin::Genre::Polyligne) n += p.pointsUtilisateur.size();
            if (p.genre == PrimitiveDessin::Genre::Texte) ++textes;
        }
        return n;
    }

private:
    QString m_programme, m_documents;
};

TEST_F(PiloteCartes, ThePlainMapDrawsTheWorldAndPutsTheChartStateBack)
{
    CommandeCourante = CommandeCarte = 249;
    SlotCourant = 2;
    OptInt[99] = 77;
    ecran->Vider();
    DessinerCarteMonde();
    int textes = 0;
    EXPECT_GT(Points(*ecran, textes), 10000);
    EXPECT_GT(textes, 50);   // the places of World1.geo
    EXPECT_EQ(FichierCotesCarte, QStringLiteral("mwdb5.all"));
    EXPECT_FALSE(CarteZoomee);
    EXPECT_EQ(CommandeCourante, 249);
    EXPECT_EQ(SlotCourant, 2);
    EXPECT_EQ(OptInt[99], 77);
    // The printer: the same map at 0.88 of the screen's units.
    ModeAffichage = 7;
    imprimante->Vider();
    DessinerCarteMonde();
    EXPECT_EQ(ModeAffichage, 7);
    EXPECT_NEAR(UniteMinuteX, 0.88f / 22, 1e-6);
    EXPECT_GT(Points(*imprimante, textes), 10000);
    // An output mode without a map surface draws nothing.
    ModeAffichage = 1;
    ecran->Vider();
    DessinerCarteMonde();
    EXPECT_TRUE(ecran->Primitives().isEmpty());
    ModeAffichage = 0;
}

// The world map printed on a page: 0.88 of the screen's scales, and on a landscape page 1.1 times
// wider and 0.87 times lower again.
TEST_F(PiloteCartes, APrintedMapTakesTheScaleOfItsPageOrientation)
{
    QTemporaryDir dossier;
    struct Cas {
        QPageLayout::Orientation orientation;
        float largeur, hauteur;
    } cas[] = {{QPageLayout::Portrait, 0.88f, 0.88f}, {QPageLayout::Landscape, 0.88f * 1.1f, 0.88f * 0.87f}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.orientation));
        QPdfWriter pdf(dossier.filePath(QStringLiteral("carte.pdf")));
        pdf.setPageOrientation(c.orientation);
        SurfaceImprimante page(&pdf);
        ASSERT_TRUE(page.Actif());
        page.Scale(-500, -500, 500, 500);
        SurfaceDessin* avant = Surfaces.imprimante;
        Surfaces.imprimante = &page;
        CommandeCourante = CommandeCarte = 249;
        ModeAffichage = 7;
        DessinerCarteMonde();
        Surfaces.imprimante = avant;
        ModeAffichage = 0;
        page.FinDocument();
        EXPECT_NEAR(UniteMinuteX, c.largeur / 22, 1e-6);
        // The vertical unit also takes the page's own ratio of height to width.
        EXPECT_NEAR(UniteMinuteY / RapportVertical[0], -c.hauteur / 11, 1e-5);
    }
}

TEST_F(PiloteCartes, OtherCommandsDrawNothing)
{
    for (int16_t c : {int16_t(78), int16_t(300), int16_t(404)}) {
        CommandeCourante = CommandeCarte = c;
        ecran->Vider();
        DessinerCarteMonde();
        EXPECT_TRUE(ecran->Primitives().isEmpty()) << c;
    }
}

}  // namespace

}  // namespace essai_test_pilote_cartes
