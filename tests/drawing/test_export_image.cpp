// Saving the chart picture: the format follows the file name's extension, JPEG at quality 90,
// GIF through our writer, failures shown with the path and no temporary file left behind.
#include "common/ImpressionQt.h"
#include "drawing/ExportImage.h"

#include "common/LangueChargee.h"
#include "core/Commandes.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "drawing/EtatDessin.h"
#include "options/JeuxOptions.h"
#include "platform/SurfaceImage.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace essai_export_image {

namespace {

// A chart-like picture whose width is not a multiple of 4 (rows padded in 24-bit formats).
QImage Image() {
    // A row of 203 pixels takes 609 bytes at 24 bits and is padded to 612, so code that forgot the
    // padding would shift the rows and fail the pixel comparison.
    QImage image(203, 151, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::darkRed, 2));
    p.drawEllipse(QPointF(101, 75), 70, 70);
    p.setPen(QPen(Qt::darkGreen, 1));
    for (int k = 0; k < 12; ++k) p.drawLine(101, 75, 101 + k * 8, 5);
    p.fillRect(10, 10, 30, 20, QColor(40, 90, 200));
    return image;
}

// A file that cannot be opened gives an empty array, which then fails the caller's check on the
// first bytes.
QByteArray Lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Mean absolute difference per colour channel, on a scale of 0 to 255. Both pictures are first
// brought to the same pixel format. They must have the same size and not be empty: the loops
// follow the first picture's size, and the sum is divided by three times its pixel count. The
// caller asserts the sizes before calling.
double EcartMoyen(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double somme = 0;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i) {
            const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
            somme += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return somme / (3.0 * x.width() * x.height());
}

}  // namespace

TEST(ExportImage, TheExtensionNamesTheFormat) {
    struct Cas {
        const char* nom;
        const char* format;
    };
    // The cases fix four rules: letter case is ignored, a name without extension means BMP, an
    // unknown extension gives an empty format, and a dot in a folder name does not count, so
    // "dossier.gif/carte.jpg" is a JPG.
    for (const Cas& c : {Cas{"carte.jpg", "JPG"}, Cas{"Carte.JPG", "JPG"}, Cas{"carte.jpeg", "JPG"},
                         Cas{"carte.bmp", "BMP"}, Cas{"carte", "BMP"}, Cas{"carte.gif", "GIF"}, Cas{"CARTE.GIF", "GIF"},
                         Cas{"carte.png", "PNG"}, Cas{"carte.txt", ""}, Cas{"dossier.gif/carte.jpg", "JPG"}}) {
        EXPECT_EQ(GestionCarte::FormatImagePourNom(QString::fromLatin1(c.nom)), QString::fromLatin1(c.format)) << c.nom;
    }
}

TEST(ExportImage, EachFormatIsWrittenAndReadsBack) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QImage image = Image();
    struct Cas {
        const char* nom;
        // The format is the name Qt's reader reports, which differs from ours for JPEG: "jpeg"
        // against "JPG". The opening bytes are checked separately, on the raw file.
        QByteArray formatLu;
        QByteArray debut;
    };
    for (const Cas& c : {Cas{"a.bmp", "bmp", "BM"}, Cas{"b.jpg", "jpeg", "\xFF\xD8\xFF"}, Cas{"c.gif", "gif", "GIF87a"},
                         Cas{"d.png", "png", "\x89PNG"}}) {
        SCOPED_TRACE(c.nom);
        const QString chemin = dossier.filePath(QString::fromLatin1(c.nom));
        QString erreur;
        ASSERT_TRUE(GestionCarte::EcrireImage(image, chemin, &erreur)) << erreur.toStdString();
        EXPECT_TRUE(Lire(chemin).startsWith(c.debut));
        QImageReader lecteur(chemin);
        EXPECT_EQ(lecteur.format(), c.formatLu);
        const QImage lue = lecteur.read();
        ASSERT_EQ(lue.size(), image.size());
        // BMP and PNG lose nothing, so every pixel must match. JPEG is lossy and is only held to a
        // mean difference below 6 out of 255. GIF may reduce the colours, so here only its format
        // and size are checked; its pixels are covered by the GIF tests.
        if (c.formatLu == "bmp" || c.formatLu == "png") { EXPECT_EQ(lue.convertToFormat(QImage::Format_RGB32), image); }
        if (c.formatLu == "jpeg") { EXPECT_LT(EcartMoyen(lue, image), 6.0); }
    }
}

TEST(ExportImage, JpegIsWrittenAtQuality90) {
    const QImage image = Image();
    QByteArray q90;
    {
        // The reference is coded directly with Qt's JPEG writer, from the same picture in 24-bit
        // form. The inner block destroys the writer and the buffer before the bytes are compared.
        QBuffer b(&q90);
        b.open(QIODevice::WriteOnly);
        QImageWriter w(&b, "jpeg");
        w.setQuality(90);
        ASSERT_TRUE(w.write(image.convertToFormat(QImage::Format_RGB888)));
    }
    // Comparing whole byte arrays pins the quality, since another setting would quantise the
    // picture differently and change the file.
    EXPECT_EQ(GestionCarte::CoderImage(image, QStringLiteral("JPG")), q90);
}

TEST(ExportImage, AFailedSaveShowsThePathAndLeavesNoTemporaryFile) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    // The expected messages below are the French texts, so the French language must be loaded
    // first.
    const LangueChargee francais(1, QStringLiteral("FR"));
    ASSERT_TRUE(francais.charge());
    struct Cas {
        const char* nom;
        bool creerDossierDuNom;   // a folder already holds the target name
        const char* raison;       // the reason under the path
    };
    const QString absent = dossier.filePath(QStringLiteral("absent"));
    // Three kinds of failure are tried: a folder already bearing the target's name, a parent
    // folder that does not exist, and an extension with no known format. The missing parent has a
    // null reason because its text contains the temporary path, known only at run time; it is put
    // together further down.
    for (const Cas& c : {Cas{"carte.bmp", true, "Filename refers to a directory"},
                         Cas{"carte.jpg", true, "Filename refers to a directory"},
                         Cas{"carte.gif", true, "Filename refers to a directory"},
                         Cas{"absent/carte.jpg", false, nullptr}, Cas{"carte.txt", false, "unknown picture format"}}) {
        SCOPED_TRACE(c.nom);
        const QString chemin = dossier.filePath(QString::fromLatin1(c.nom));
        if (c.creerDossierDuNom) { ASSERT_TRUE(QDir().mkpath(chemin)); }
        // The listing is taken after the blocking folder is made, so that folder belongs to the
        // expected state. Hidden entries are included so that a temporary file with a dotted name
        // would be noticed too.
        const QStringList avant =
            QDir(dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        Messages::Enregistreur messages;
        EXPECT_FALSE(GestionCarte::EcrireImageOuSignaler(Image(), chemin));
        const QString raison = c.raison ? QString::fromLatin1(c.raison) : QStringLiteral("no folder ") + absent;
        EXPECT_EQ(messages.textes, QStringList{QStringLiteral("Impossible de sauver vers le fichier '") + chemin +
                                               QStringLiteral("'\n") + raison});
        EXPECT_EQ(QDir(dossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), avant);
        // The outer listing does not look inside the blocking folder, so a file left in there
        // needs its own check.
        if (c.creerDossierDuNom) { EXPECT_TRUE(QDir(chemin).isEmpty()); }
    }
}

TEST(ExportImage, TheChartPictureIsTheCurrentLevelsImage) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const LangueChargee francais(1, QStringLiteral("FR"));
    ASSERT_TRUE(francais.charge());
    // Surfaces will hold the addresses of two local pictures. The earlier value is put back at the
    // end of the test, before those pictures are destroyed.
    const auto anciennes = Surfaces;
    const int16_t ancienNiveau = NiveauCourant;
    // The two levels have different sizes, 64 by 48 and 90 by 70, so the size of the saved file
    // tells which level was taken.
    SurfaceImage niveau0(QSize(64, 48));
    SurfaceImage niveau1(QSize(90, 70));
    niveau1.SetScaleMode(3);
    niveau1.Line(0, 0, 89, 69, 0x0000FF, GenreLigne::BoitePleine);
    Surfaces = SurfacesSortie{};
    Surfaces.fenetre[0] = &niveau0;
    Surfaces.fenetre[1] = &niveau1;
    NiveauCourant = 1;
    DossierCourant = dossier.path() + QStringLiteral("/");
    // The BMP extension, here in capitals, selects a lossless format, which lets the file be
    // compared pixel for pixel with level 1.
    NomFichierCourant = QStringLiteral("Theme.BMP");
    EXPECT_TRUE(GestionCarte::EnregistrerImageCarte());
    const QImage lue(dossier.filePath(QStringLiteral("Theme.BMP")));
    EXPECT_EQ(lue.size(), QSize(90, 70));
    EXPECT_EQ(lue.convertToFormat(QImage::Format_RGB32), niveau1.Image().convertToFormat(QImage::Format_RGB32));
    // No picture registered: nothing written, the failure is shown.
    Surfaces = SurfacesSortie{};
    Messages::Enregistreur messages;
    // With no surface registered the save must return false, show "no picture" under the path and
    // create no file.
    EXPECT_FALSE(GestionCarte::EnregistrerImageCarteVers(dossier.filePath(QStringLiteral("vide.jpg"))));
    EXPECT_EQ(messages.textes,
              QStringList{QStringLiteral("Impossible de sauver vers le fichier '") +
                          dossier.filePath(QStringLiteral("vide.jpg")) + QStringLiteral("'\nno picture")});
    EXPECT_FALSE(QFile::exists(dossier.filePath(QStringLiteral("vide.jpg"))));
    // The globals are restored while niveau0 and niveau1 still exist, so Surfaces does not keep
    // pointers to them after the test.
    Surfaces = anciennes;
    NiveauCourant = ancienNiveau;
    DossierCourant.clear();
    NomFichierCourant.clear();
}

}  // namespace essai_export_image
