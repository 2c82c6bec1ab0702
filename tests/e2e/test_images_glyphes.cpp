// The glyph pictures made at build time: a picture for every sign and every point of the drawing's
// numbering under the name the drawing asks for with the script engine's picture codes, each a
// readable GIF with a glyph drawn on white, the names coming from the program's own installation
// (the script engine names the pictures in English whatever the text language).
#include "ProgrammeEssai.h"

#include "drawing/DessinSymboles.h"
#include "drawing/EtatDessin.h"
#include "texts/CodesScript.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace essai_images_glyphes {

namespace {

class ImagesGlyphes : public ProgrammeEssai {};

TEST_F(ImagesGlyphes, EverySignAndPointHasItsPictureUnderTheNameTheDrawingAsksFor)
{
    Executer([&](FrmPelwick&) {
        std::vector<int16_t> codes;
        for (int16_t s = -12; s <= -1; ++s) codes.push_back(s);
        for (int16_t p = 0; p <= 22; ++p) codes.push_back(p);
        for (int16_t c : codes) {
            const QString chemin = GR1::GetFichierSymbole(false, c);
            SCOPED_TRACE(qPrintable(chemin));
            ASSERT_TRUE(QFileInfo::exists(chemin));
            QImageReader lecteur(chemin);
            EXPECT_EQ(lecteur.format(), QByteArray("gif"));
            const QImage image = lecteur.read();
            ASSERT_FALSE(image.isNull());
            int noirs = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qGray(image.pixel(x, y)) < 128) ++noirs;
            EXPECT_GT(noirs, 20) << "a glyph is drawn";
            EXPECT_LT(noirs, image.width() * image.height() / 2) << "on white";
        }
        EXPECT_TRUE(GR1::GetFichierSymbole(false, -12).endsWith(QStringLiteral("/Symboles/ARI.gif")));
        EXPECT_TRUE(GR1::GetFichierSymbole(false, 0).endsWith(QStringLiteral("/Symboles/SUN.gif")));
    });
}

}  // namespace

}  // namespace essai_images_glyphes
