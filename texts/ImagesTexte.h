#pragma once
// The pictures of a generated interpretation text, placed once its rich text is loaded into a
// document: the picture marker lines the generator leaves ("<$" + a reference, up to the end of
// its paragraph) and the picture tags the paragraph reader lists (DocumentTexte.Images) become
// pictures at their place, at their own size, inserted as images of the document (the clipboard
// is never used).
//
// Markers, from the last to the first:
// - a file reference (extension .bmp, .jpg or .gif, an extension cut to its first four
//   characters): "OvnTmp..." from the temporary folder, any other from Velmor_Symbols/ of the
//   documents folder, then of the program folder (a reference "Ovn..." last from the program
//   folder itself); the marker text goes, its paragraph stays with its alignment;
// - a drawing reference ("%" first asks for a centred picture): the upper-cased name + ".BMP"
//   from the program folder, "DESSIN-" or "TITRE-" + a sign code giving the sign's "Img-Sol-"
//   picture; the marker's paragraph holds the picture, or goes when no picture is placed. Three
//   names are written as bold text instead ("Asc MC" at 32 points, "Asc" and "MC" at 40).
// Tags, from the last listed to the first: the file is the tag without its "|", accents folded,
// + ".bmp" of the program folder; a tag whose file is missing stays in the text; else its first
// occurrence is replaced by the picture, centred.
// File names are looked up without case. Without pictures wanted, drawings and tag pictures are
// left out (their markers and tags still go); file pictures are placed in every case.
//
// Owns nothing global; installs no hook.

#include <QString>
#include <QStringList>

class QTextDocument;

namespace GestionShowTextes {

// Places the pictures; returns the messages of the pictures that could not be read ("Gestion
// Image " + the reason + CR LF + the file), empty when all went well.
QStringList GestionImage(QTextDocument& document, const QStringList& etiquettes, bool imagesVoulues);

}  // namespace GestionShowTextes
