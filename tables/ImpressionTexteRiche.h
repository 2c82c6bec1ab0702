#pragma once
// Printing a rich-text document on pages: the text laid out by QTextDocument inside margins given
// in twips from the paper's edges, page after page, each finished page with its heading (the
// title at the left margin, "Page n" at the right, a rule below them, or the band of the text's
// logos crossed by the rule; a title too wide for the room left of the band or of half the page
// is broken at the first blank from 40 % of its length, its end printed below the rule).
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
// is the caller's (a callback). Owns nothing global; sets DialogueAnnule when the device fails.

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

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
    std::vector<QRectF> logos;   // the logo band: none, one or two pictures side by side
};

// The logo band of a heading: the first logo's picture size (pixels; empty for no band), whether
// a second logo is named (the band is two logos wide even when its file is missing) and whether
// its picture is there, and whether the band is raised (the pages of a study in several parts).
struct LogosEnTete {
    QSizeF premier;
    bool secondNomme = false, secondPresent = false;
    bool remonte = false;
};

// The heading of page `numero` (already counted) for the page edges (twips) and the text line
// height; `largeur` measures a text in twips in the heading font. With a logo band the logos,
// each a quarter of the printable width, stand at 0.55 of the room they leave, the rule through
// their middle and the page number and the title just above the rule; without, the rule lies one
// line below the heading line.
EnTetePage ComposerEnTete(const QString& titre, int numero, double bordGauche, double bordDroit, double hautEnTete,
                          double hauteurLigne, double largeurImprimable,
                          const std::function<double(const QString&)>& largeur, const LogosEnTete& logos = {});
// The short heading: only `texte`, ending at the right edge on the heading line (no number, no
// rule, the page counter left alone).
QPointF PlacerTexteEnTete(const QString& texte, double bordDroit, double hautEnTete, double hauteurLigne,
                          const std::function<double(const QString&)>& largeur);

// Where a request's pages put their heading and text on a device: the page edges and the heading's
// top in twips from the printable area's origin, the text area in device pixels.
struct GeometriePage {
    double pixelsParTwip = 1;
    double bordGauche = 0, bordDroit = 0, hautEnTete = 0, largeurImprimable = 0;
    QRectF zoneTexte;
};
GeometriePage Geometrie(const QPagedPaintDevice& peripherique, const Marges& marges);

// The logo pictures of a heading: files `nom1` and `nom2` (names without extension, ".bmp") of
// `dossier`, empty names for none; `remonte` raises the band.
struct FichiersLogos {
    QString dossier, nom1, nom2;
    bool remonte = false;
};

// Draws the heading of page `numero` (the title, "Page n", the rule, the logos when their first
// file exists) on the current page.
void DessinerEnTete(QPainter& peintre, const QPagedPaintDevice& peripherique, const GeometriePage& geometrie,
                    const QString& titre, int numero, const FichiersLogos& logos = {});
// Draws the short heading: `texte` alone at the right edge of the heading line.
void DessinerTexteEnTete(QPainter& peintre, const QPagedPaintDevice& peripherique, const GeometriePage& geometrie,
                         const QString& texte);

struct Demande {
    QString titre;            // "" for pages without a heading
    // The full heading (title, "Page n", rule, logos) on every finished page; false: the title
    // alone at the right edge of the heading line, and the pages are not counted.
    bool enTeteComplet = true;
    int numeroPage = 0;       // the page counter before the first page
    bool sansEnTete = false;  // the first page gets no heading
    Marges marges;
    // Draws the saved chart `etat` on the current page inside `zone` (device pixels).
    std::function<void(QPainter&, const QRectF& zone, const QString& etat)> dessinerCarte;
    // The folders of the pictures of "<$" tags.
    QString dossierTemp, dossierProgramme;
    // The logos of the headings (the pictures of the interpretation text), in dossierProgramme.
    QString logo1, logo2;
    bool logosRemontes = false;
    // Asked before each page after the first: false stops the printing there (a stop request).
    std::function<bool()> continuer;
};

// Replaces the "<$" tags of a document by their pictures in blocks of their own, for a printable
// width of `largeur` in the layout's units (device pixels of the layout's paint device). A picture
// that cannot be read is left out; `illisibles`, when given, gets its name and the reader's reason.
void PlacerImages(QTextDocument& document, double largeur, bool paysage, const Demande& demande,
                  QStringList* illisibles = nullptr);

// Prints the document on the device (its painter opened by the caller on the same device);
// returns the page counter after the last page. A painter that is not active, a page the device
// refuses (the job cancelled at the printer, a printer failing) or a stop asked (`continuer`)
// stops the printing: DialogueAnnule is set and the result is 0. Under start code 123 (a trace
// mode) a picture that cannot be read stops it too, with a message "PrintRTF G: " followed by the
// picture's name and the reason, and the result 0.
int Imprimer(QPainter& peintre, QPagedPaintDevice& peripherique, const QTextDocument& document, const Demande& demande);

}  // namespace ImpressionTexteRiche
