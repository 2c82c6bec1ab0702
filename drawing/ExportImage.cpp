/*
 * Turns a picture into file bytes and writes them under a given path. The path's extension picks a
 * format name, that name picks the encoder, and the finished bytes go to FichierUtilisateur in a
 * single call. Failures travel upwards as empty values, then as false with a reason, and only the
 * outermost layer shows a message. The chart functions feed the current level's surface image into
 * this same chain.
 */
#include "drawing/ExportImage.h"

#include "core/Commandes.h"
#include "core/FichierUtilisateur.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "drawing/EtatDessin.h"
#include "drawing/Gif.h"
#include "options/JeuxOptions.h"
#include "platform/SurfaceImage.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>

namespace GestionCarte {

namespace {
constexpr int kQualiteJpeg = 90;
}

QString FormatImagePourNom(const QString& chemin) {
    // Only the part after the last dot counts, in either case: "carte.v2.jpg" gives "JPG".
    const QString extension = QFileInfo(chemin).suffix().toUpper();
    if (extension.isEmpty() || extension == QLatin1String("BMP") || extension == QLatin1String("DIB"))
        return QStringLiteral("BMP");
    if (extension == QLatin1String("JPG") || extension == QLatin1String("JPEG") || extension == QLatin1String("JPE"))
        return QStringLiteral("JPG");
    if (extension == QLatin1String("GIF")) return QStringLiteral("GIF");
    // Any other picture format that the platform writes (PNG, TIFF ...) under its own name.
    if (QImageWriter::supportedImageFormats().contains(extension.toLower().toLatin1())) return extension;
    // The empty name makes EcrireImage refuse the path before anything is encoded or written.
    return {};
}

QByteArray CoderImage(const QImage& image, const QString& format) {
    if (image.isNull()) return {};
    // GIF is handled before the supportedImageFormats test, so it does not depend on Qt having a
    // GIF writer.
    if (format == QLatin1String("GIF")) return GIF::CoderGif(GIF::IndexerImage(image));
    const QByteArray nomFormat = format == QLatin1String("JPG") ? QByteArray("jpeg") : format.toLower().toLatin1();
    if (!QImageWriter::supportedImageFormats().contains(nomFormat)) return {};
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    QImageWriter ecrivain(&tampon, nomFormat);
    if (format == QLatin1String("JPG")) ecrivain.setQuality(kQualiteJpeg);
    // Written as 24-bit pixels; a picture with an alpha channel is put on white first.
    QImage pixels = image;
    if (pixels.hasAlphaChannel()) {
        QImage fond(pixels.size(), QImage::Format_RGB32);
        fond.fill(Qt::white);
        // The temporary painter is destroyed at the end of this statement, so painting on fond has
        // ended before it is copied.
        QPainter(&fond).drawImage(0, 0, pixels);
        pixels = fond;
    }
    if (!ecrivain.write(pixels.convertToFormat(QImage::Format_RGB888))) return {};
    return octets;
}

bool EcrireImage(const QImage& image, const QString& chemin, QString* erreur) {
    const QString format = FormatImagePourNom(chemin);
    if (format.isEmpty()) {
        if (erreur) *erreur = QStringLiteral("unknown picture format");
        return false;
    }
    // Tested apart from the encoding, since CoderImage also returns empty bytes for a null image
    // and the two reasons could not be told apart.
    if (image.isNull()) {
        if (erreur) *erreur = QStringLiteral("no picture");
        return false;
    }
    const QByteArray octets = CoderImage(image, format);
    if (octets.isEmpty()) {
        if (erreur) *erreur = QStringLiteral("the picture could not be encoded");
        return false;
    }
    // Every result other than Echec counts as a success.
    return FichierUtilisateur::Ecrire(chemin, octets, erreur, false, false) != FichierUtilisateur::Resultat::Echec;
}

bool EcrireImageOuSignaler(const QImage& image, const QString& chemin) {
    QString erreur;
    if (EcrireImage(image, chemin, &erreur)) return true;
    Messages::Afficher(Ressources::TexteParametres(4480, {QStringLiteral("|1"), chemin}) + QStringLiteral("\n") +
                       erreur);
    return false;
}

QImage ImageNiveauCourant() {
    // A level outside the surface table falls back to level 0.
    const int niveau =
        NiveauCourant >= 0 && NiveauCourant < static_cast<int>(Surfaces.fenetre.size()) ? NiveauCourant : 0;
    // A null entry or another kind of surface fails the cast and yields the null image, which
    // EcrireImage reports as "no picture".
    if (const auto* surface = dynamic_cast<const SurfaceImage*>(Surfaces.fenetre[static_cast<size_t>(niveau)]))
        return surface->Image();
    return {};
}

bool EnregistrerImageCarte() { return EnregistrerImageCarteVers(DossierCourant + NomFichierCourant); }

bool EnregistrerImageCarteVers(const QString& chemin) { return EcrireImageOuSignaler(ImageNiveauCourant(), chemin); }

}  // namespace GestionCarte
