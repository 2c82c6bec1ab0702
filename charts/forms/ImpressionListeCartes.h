#pragma once
// The printed list of a chart file (the print button of the list chooser): a title, two heading
// lines and two lines a chart (name, country, town, date and time, longitude, latitude, offset;
// sex, the three free fields and the notes), page after page in landscape. The list is drawn on
// any drawing surface in twips, so that it is tested on the recording surface.

#include "platform/SurfaceDessin.h"

#include <QString>
#include <array>
#include <functional>

class QWidget;

namespace ImpressionListe {

// The twelve column positions (index 1 to 12, twips) for a left margin, a usable width and the
// width of "X"; `longitudeALaLigne` when the longitude starts a second line under the names.
struct Colonnes {
    std::array<int32_t, 13> x{};
    bool longitudeALaLigne = false;
};
Colonnes CalculerColonnes(double gauche, double largeurUtile, double largeurX);

// Prints the charts of the file on the surface (its whole area, twips), in the printing output
// mode (7, put back after). `nouvellePage` starts the next page (false stops the printing). Pending
// events run after every line, and a stop request (FlagAbandon, cleared at the start) ends the
// list there. Returns the number of charts printed, -1 when the file could not be read (the
// reason in `erreur`).
int Imprimer(SurfaceDessin& surface, const QString& chemin, const QString& legende,
             const std::function<bool()>& nouvellePage, QString* erreur = nullptr);

// What the printed list asks of the printing layer. Least answer noted.
struct ServicesImpressionListeType {
    // The head of a page after the first: `texte` at (x, yTexte), "Page n" ending at x + largeur,
    // then the current y at yApres. Default: both printed in the surface's current colour.
    std::function<void(SurfaceDessin&, int page, float yTexte, float yApres, float x, const QString& texte,
                       float largeur)>
        NumeroPage;
    // The list's text colour (option colour 245, as the printer shows it) and the user's text font
    // put on the surface. Default: the surface's own colour and font.
    std::function<void(SurfaceDessin&)> PreparerSurface;
};
inline ServicesImpressionListeType ServicesImpressionListe;

// The printer dialog, then the list printed in landscape; nothing when the dialog is cancelled.
// A failure after the dialog is told in a box ("ERP " and the reason) and the job is cancelled.
void ImprimerSurImprimante(const QString& chemin, const QString& legende, QWidget* parent);

}  // namespace ImpressionListe
