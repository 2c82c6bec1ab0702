#pragma once
// The descriptions of the chart items under the mouse: the text that titles an item's popup
// menu, that is the chart picture's tooltip while the mouse moves, and that fills the contextual
// information window. A description reads the item found last by the click-zone search
// (TypeZoneTrouvee, IndexZoneTrouvee, SlotCourant) and what the chart holds: the slot's
// positions and cusps, the aspect list, the window's point lists, the lunation labels. It never
// recomputes the drawing.
//
// Short text: the item's name and position. Detailed text: for a sign the selected points in it;
// for a point its dignities, its house positions, the lunar day (Sun and Moon) and its line of the
// declinations table; for a house where it begins, the dignities there and the points in it; for
// an aspect every aspect under the mouse; for the title block the symbol styles, the planetary
// hours, the option legend and the technical data.
//
// Services of subsystems not built yet are in ServicesDescriptions, each with its least answer:
// the dignity rulers (read from the rulership strings of the options), the term ruler (none), the
// lunar day label (the short label "NL", "14>", "PL", "<14"), the lunar mansion, the declinations
// line, the technical data lines and the significations (empty), the house positions (the house
// number in the slot's own houses only), the point-list records (read from the window's list file
// in the temporary folder). The chart windows install the window index.

#include "core/MiseEnFormeTypes.h"
#include "drawing/FichierListePoints.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace Visual {

// "*" while a description of a slot whose signs are inverted for the southern hemisphere is
// built, else empty (read by the naming services).
inline QString MarqueInversionSud;

// The text key of record n of the current chart window's point list ("PART nnn" for an Arabic
// part, "ETOI nnn" for a star, "" for the other records and a missing record).
QString ClefPartieEtoile(int16_t n);

// The dignity rulers of a longitude, as point numbers (-1 none): 0 first domicile ruler,
// 1 exaltation, 2..4 triplicity rulers, 5 term, 6 decan, 7 exile, 8 fall, 9 second domicile ruler,
// 10 second exile ruler.
using DignitesLongitude = std::array<int16_t, 11>;

struct ServicesDescriptionsCarte {
    // The dignity rulers of a longitude (radians) by the domicile kind. Default: the tables of the
    // moment in the options (OptStr 27/28 domicile, 29 exaltation, 23 triplicities, 24 decans; exile
    // and fall the opposite sign, or the sign mirrored on the equinox axis under OptInt 149 = 1;
    // the triplicity rulers day ruler first in a diurnal chart) and the term of MaitreDuTerme.
    std::function<DignitesLongitude(int16_t mode, double longitude)> CalculerDignites;
    // The term ruler of a longitude (radians) in a term system, with the term's start and end in
    // whole degrees. Default: -1 (no term tables).
    std::function<int16_t(double longitude, int16_t systeme, int32_t& debut, int32_t& fin)> MaitreDuTerme;
    // The label of a lunar day 0..29. Default: TexteJourLunaireCourt.
    std::function<QString(int16_t jour)> TexteJourLunaire;
    // The nakshatra of a point of a slot with its lord and sub-lord (the Indian wheels). Default:
    // empty.
    std::function<QString(int16_t point, int16_t slot)> MaisonLunaire;
    // The point's line of the declinations table. Default: empty.
    std::function<QString(int16_t point)> LigneDeclinaisons;
    // One technical-data line of the current slot. Default: empty.
    std::function<QString(int16_t item)> LigneDonneeTechnique;
    // The significations of the chart (start code 369). Default: empty.
    std::function<QString()> EvaluerSignifications;
    // A point's position in a house division of kind 1..4 (longitude in degrees). Default: for
    // kind 1 the house number in the slot's houses, else empty (the line is left out).
    std::function<QString(int16_t genre, int16_t point, double longitudeDegres)> PositionSecondaire;
    // The source line of an extra point in the file of parts or figures (start code 105).
    // Default: empty.
    std::function<QString(int16_t point)> LigneFichierPartsFigures;
    // Record n (from 1) of the window's point list (trace: the star trace list). Default: read
    // from the list file of the window in the temporary folder.
    std::function<std::optional<FichierListePoints::PointListe>(bool trace, int16_t n)> LirePointListe;
    // The current chart window's index (0..9). Default: 0.
    std::function<int16_t()> IndexFenetre;
};
inline ServicesDescriptionsCarte ServicesDescriptions;

// The dignity rulers of a longitude (through the service, or its least answer).
DignitesLongitude CalculerDignites(int16_t mode, double longitude);
// The text number of the name of a dignity kind 0..11 (0 when none).
int32_t TexteDignite(int16_t genre);
// The short label of a lunar day: 0 "NL", 1..14 the days left to the full moon and ">", 15 "PL",
// 16..29 "<" and the days left to the new moon; any other day empty.
QString TexteJourLunaireCourt(int16_t jour);
// The lunar day 0..29 of the Moon and Sun longitudes (radians).
int16_t JourLunaire(double lune, double soleil);
// The block of dignities of a zodiac position (radians): lines of dashes around one line per kind.
QString TexteDignites(int16_t mode, double longitude);
// The name of a symbol style (0 line drawing ... 5 symbol font 2); `signes` for the sign styles.
QString NomStyleSymboles(int16_t style, bool signes);
// The strip's description for its type 1..4.
QString TexteReglette(int16_t type);
// The description of the item found last (TypeZoneTrouvee, IndexZoneTrouvee, SlotCourant):
// short or detailed, with a point's full position when `avecPosition`. Sets NiveauPointTrouve.
TypTexteCouleur GetTexteZone(bool avecPosition, bool detail);

// Where the contextual information window goes, in twips: beside the tool palette, 2440 wide,
// as high as the main window less its caption and margins.
struct GeometrieInfoContextuelle {
    double gauche = 0, haut = 0, largeur = 0, hauteur = 0;
    bool operator==(const GeometrieInfoContextuelle&) const = default;
};
GeometrieInfoContextuelle PlacementInfoContextuelle(double hauteurPrincipale, double largeurPalette,
                                                    double largeurCadre, double hauteurCadre);

}  // namespace Visual
