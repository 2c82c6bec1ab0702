#pragma once
// The midpoint listing of a dial: every midpoint of two points of a list (a point paired with
// itself included) that falls on a centre point in a harmonic dial, within the dial's orb, written
// as a table of six columns (running number, formula key, C=A/B in point codes, C=A/B in glyphs or
// codes under the caption of the menu item, the midpoint's position, the orb). The first points
// are read in the first slot of SlotsAspects, the second ones in its second slot, the centre in
// SlotCourant. Start code 534 signs the orb (+ separating, - applying by the points' mean speed);
// start code 953 adds the daily speeds of the centre and of the two points.
//
// Owns nothing global; the table goes to the output of mode 1 (the table window) as command 507.

#include <QString>
#include <cstdint>

namespace GestionTextes {

struct DemandeMiPoints {
    float harmonique = 1;   // 1 the plain circle, 4 the 90-degree dial ...; gives the orb
    double arc = 0;         // the dial's period, radians (2 pi / harmonic)
    int16_t centre = 0;     // the point measured against; 23 (the user point): no centre part
    QString liste;          // the points, items of `largeur` characters ("00+01+04+", "000001004")
    int16_t largeur = 3;
    QString titre;          // heading of the glyph column
    bool glyphes = false;   // the symbol font is there: the glyph column shows glyphs
};

// The formula key of a midpoint picture: the script codes of its points (up to three, a point
// 24 or 25 left out) in the order of the Uranian point list, each point once, separated by blanks.
QString TexteFormule(int16_t a, int16_t b, int16_t c);

// Fills the table and shows it; returns the number of rows of midpoints written.
int ListerMiPoints(const DemandeMiPoints& demande);

}  // namespace GestionTextes
