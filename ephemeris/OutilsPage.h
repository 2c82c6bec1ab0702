#pragma once
// Small drawing helpers shared by the page writers of the ephemerides: fonts, text placed at a
// point or centred between two edges, the blank page in page units (165 across, 250 down) and the
// font size that gives a line of a given height on the surface.

#include <QString>

class SurfaceDessin;

namespace EpObjAff {

inline const QString kPoliceTexte = QStringLiteral("Arial Narrow");
inline const QString kPoliceSymboles = QStringLiteral("VelmorA");

void Police(SurfaceDessin& s, const QString& nom, double taille, bool gras = false, bool italique = false);
// Prints at (x, y), the top left corner of the text.
void Ecrire(SurfaceDessin& s, double x, double y, const QString& t);
// Prints centred between the edges a and b.
void Centrer(SurfaceDessin& s, double a, double b, double y, const QString& t);
// Prints ending at x.
void EcrireADroite(SurfaceDessin& s, double x, double y, const QString& t);
// The height in pixels of the window that shows the page on the screen (the page viewer sets it
// while it draws), 0 when none.
inline double HauteurFenetrePage = 0;
// The pen width unit of a page: on the printer by its print quality, on the screen a 600th of the
// height of the window showing it (of the page's own height in pixels when no window shows it).
// Lines are drawn 1.5 times as wide, frame outlines and the main column rules 2.5 times.
double UniteTrait(const SurfaceDessin& s);
// The pen unit of a printer's print quality: the quality codes -1 to -4 give 1 to 4, a quality of
// 150 dots per inch or more the dots per inch / 150, anything else (0, below 150 dpi, other codes) 4.
double UniteTraitQualite(int qualite);
// The pen at `facteur` times the page's pen unit (at least one pixel).
void Plume(SurfaceDessin& s, double facteur);
// The page in page units, white, black text, the pen at 1.5 times the page's unit.
void CommencerPage(SurfaceDessin& s);
// Font size that gives a line of `hauteur` page units on this surface.
double TaillePour(const SurfaceDessin& s, double hauteur);
// The page is 250 units high for the height of a printed page of 756 points (10.5 inches): the
// font size of `points` points on paper, whatever the surface.
double TaillePoints(const SurfaceDessin& s, double points);

}  // namespace EpObjAff
