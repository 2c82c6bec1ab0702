// The drawing queries that measure and draw: the widest part of a title text, and the picture's
// format the wheel geometry is set for.

#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "drawing/EtatDessin.h"
#include "platform/SurfaceEnregistreuse.h"
#include "shell/RequetesDessin.h"

#include <gtest/gtest.h>

namespace essai_requetes_trace {

namespace {

TEST(RequetesTrace, WidestPartOfATitleText)
{
    SurfaceEnregistreuse s(QSize(800, 800));
    s.Scale(-500, -500, 500, 500);
    const int32_t seule = AS::LargeurMaxParties(s, -1.0f, QStringLiteral("WWWWWW"), QStringLiteral("|"));
    EXPECT_GT(seule, 0);
    EXPECT_EQ(AS::LargeurMaxParties(s, -1.0f, QString(), QStringLiteral("|")), 0);
    EXPECT_EQ(AS::LargeurMaxParties(s, -1.0f, QStringLiteral("ab|WWWWWW|cd"), QStringLiteral("|")), seule);
    EXPECT_LT(AS::LargeurMaxParties(s, -1.0f, QStringLiteral("ab|cd"), QStringLiteral("|")), seule);
    // Another separator leaves the text whole.
    EXPECT_GT(AS::LargeurMaxParties(s, -1.0f, QStringLiteral("ab|WWWWWW|cd"), QStringLiteral(";")), seule);
    // Twips whatever the user scale of the surface.
    SurfaceEnregistreuse t(QSize(800, 800));
    t.Scale(0, 0, 10, 10);
    EXPECT_NEAR(AS::LargeurMaxParties(t, -1.0f, QStringLiteral("WWWWWW"), QStringLiteral("|")), seule, 2);
    // A larger size and the bold state of the text being written make it wider.
    EXPECT_GT(AS::LargeurMaxParties(s, -2.0f, QStringLiteral("WWWWWW"), QStringLiteral("|")), seule);
    StylePoliceGras = 1;
    EXPECT_GE(AS::LargeurMaxParties(s, -1.0f, QStringLiteral("WWWWWW"), QStringLiteral("|")), seule);
    StylePoliceGras = 0;
}

TEST(RequetesTrace, PictureFormatFromTheLayoutsPictures)
{
    const struct {
        int16_t images, niveau, format;
    } cas[] = {{1, 0, 1}, {1, 2, 1}, {2, 0, 2}, {2, 1, 2}, {3, 0, 3}, {3, 1, 2}, {3, 2, 3}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.images << " pictures, level " << c.niveau);
        NombreImagesFenetre = c.images;
        NiveauCourant = c.niveau;
        TypeDessinCarte = 1;   // a crown: the radii alone
        AS::TracerCadreCarte();
        EXPECT_EQ(GenreImage, c.format);
        EXPECT_EQ(FormatPicture, c.format);
    }
    NombreImagesFenetre = 1;
    NiveauCourant = 0;
    GenreImage = 1;
    FormatPicture = 0;
    TypeDessinCarte = 0;
}

}  // namespace

}  // namespace essai_requetes_trace
