#pragma once
// Saving the current chart picture as a file: a Windows bitmap, a JPEG picture (quality 90) or a
// GIF picture (drawing/Gif.h), in the format that the file name's extension names.
//
// The picture is encoded in memory and written through core/FichierUtilisateur (temp file of the
// same folder, then rename): no temporary bitmap is made, and a failed save leaves an existing file
// as it was. Any failure shows text 4480 with the full path. The GIF kind is offered by the picture
// dialog to every user (a name ending in ".gif" writes a GIF).
//
// The picture of the current chart window is the image surface of the current level
// (Surfaces.fenetre[NiveauCourant], drawing/EtatDessin.h), registered there by the chart window.

#include <QImage>
#include <QString>

namespace GestionCarte {

// Format of a picture file by its name: "BMP" (also for a name without extension), "JPG", "GIF",
// another format the platform writes under its upper-cased extension ("PNG"), or empty for an
// extension that names no picture format.
QString FormatImagePourNom(const QString& chemin);

// The file's bytes of `image` in `format` (as FormatImagePourNom gives); empty when it cannot be
// encoded.
QByteArray CoderImage(const QImage& image, const QString& format);

// Writes `image` to `chemin` in the format of its extension; false with the system's or the
// encoder's reason in `erreur` on failure. Shows nothing.
bool EcrireImage(const QImage& image, const QString& chemin, QString* erreur = nullptr);

// The same, and on failure shows text 4480 ("Impossible de sauver vers le fichier '|1'").
bool EcrireImageOuSignaler(const QImage& image, const QString& chemin);

// The picture of the current level of the current chart window; a null image when none is there.
QImage ImageNiveauCourant();

// EnregistrerImageCarte: saves the current level's picture to DossierCourant + NomFichierCourant.
bool EnregistrerImageCarte();
// The same to a full path (the save and e-mail commands' path).
bool EnregistrerImageCarteVers(const QString& chemin);

}  // namespace GestionCarte
