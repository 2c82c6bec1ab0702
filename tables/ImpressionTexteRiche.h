#pragma once
// Printing a rich-text document on pages: the text laid out by QTextDocument inside margins given
// in twips from the paper's edges, page after page, each finished page with its heading (the
// title at the left margin, "Page n" at the right, a rule below them; a title too wide for half
// the page is broken at the first blank from 40 % of its length, its end printed below the rule).
//
// Tags in the text steer the pages: "<page>" ends the page there (the tag is not printed);
// "<carte>" followed by the name of a saved chart state ending in ".Tmp" is taken out of the text
// (never printed, not even in white) and the chart is drawn on a page of its own, which is
// counted and carries no heading. "<$" followed by a picture file name ending in ".bmp" (within
// 30 characters of the tag) places the picture in the flow of the text: the text before it, the
// picture below, the text after it below the picture; a picture taller than the room left on the
// page goes with the text after it to the next page. A name beginning with "OvnTmp" lies in the
// temporary folder and is printed at a tenth of the printable width; any other lies in the program
// folder and is printed at 0.4 of the width ("OvnEntete...") or 0.2, times 0.7 on a landscape page;
// the picture's left edge is at 0.55 of the room it leaves. A tag whose picture cannot be read is
// left out. There is no page limit.
//
// Draws with a QPainter opened on a paged device (a QPrinter or a QPdfWriter); the chart drawing
// is the caller's (a callback). Owns nothing global.

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPainter;
class QTextDocument;

namespace ImpressionTexteRiche {

struct Marges {
    double gauche = 2000, haut = 1000, droite = 1000, bas = 1000;  // twips from the paper's edges
};

// The heading of a page, in twips from the printable area's origin.
struct EnTetePage {
    QString numero;       // "Page n"
    QPointF posNumero;    // its top left corner
    QString titre;        // the title, or its first part
    QPointF posTitre;
    QString suite;        // the end of a broken title ("" for none)
    QPointF posSuite;
    QLineF regle;
};

// The heading of page `numero` (already counted) for the page edges (twips) and the text line
// height; `largeur` measures a text in twips in the heading font.
EnTetePage ComposerEnTete(const QString& titre, int numero, double bordGauche, double bordDroit, double hautEnTete,
                          double hauteurLigne, double largeurImprimable, const std::function<double(const QString&)>& largeur);

// Where a request's pages put their heading and text on a device: the page edges and the heading's
// top in twips from the printable area's origin, the text area in device pixels.
struct GeometriePage {
    double pixelsParTwip = 1;
    double bordGauche = 0, bordDroit = 0, hautEnTete = 0, largeurImprimable = 0;
    QRectF zoneTexte;
};
GeometriePage Geometrie(const QPagedPaintDevice& peripherique, const Marges& marges);

// Draws the heading of page `numero` (the title, "Page n", the rule) on the current page.
void DessinerEnTete(QPainter& peintre, const QPagedPaintDevice& peripherique, const GeometriePage& geometrie,
                    const QString& titre, int numero);

struct Demande {
    QString titre;            // "" for pages without a heading
    int numeroPage = 0;       // the page counter before the first page
    bool sansEnTete = false;  // the first page gets no heading
    Marges marges;
    // Draws the saved chart `etat` on the current page inside `zone` (device pixels).
    std::function<void(QPainter&, const QRectF& zone, const QString& etat)> dessinerCarte;
    // The folders of the pictures of "<$" tags.
    QString dossierTemp, dossierProgramme;
};

// Replaces the "<$" tags of a document by their pictures in blocks of their own, for a printable
// width of `largeur` in the layout's units (device pixels of the layout's paint device).
void PlacerImages(QTextDocument& document, double largeur, bool paysage, const Demande& demande);

// Prints the document on the device (its painter opened by the caller on the same device);
// returns the page counter after the last page.
int Imprimer(QPainter& peintre, QPagedPaintDevice& peripherique, const QTextDocument& document, const Demande& demande);

}  // namespace ImpressionTexteRiche
