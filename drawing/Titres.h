#pragma once
// The titles of the program's outputs: the names of a chart slot and its data lines, the names
// and descriptions of the techniques, the date line of a chart heading, the heading block that
// follows every chart, table and listing, the caption block of chart pictures and pages, the
// heading and footer of printed tables and the heading of a table window.
//
// Everything here is text built from the chart slots (core/CartesSlots.h), the options and the
// texts by number of the current language, written where the output mode wants it. The state
// and the services of other layers are in EtatTitres.h. Command questions that other hook
// tables already carry are asked there: the aspect level of a command and the text-dates
// commands (ASP::ServicesVoisinsAspects), the graphic cycles (ServicesDuDessin), the level of an
// entry slot (Voisins.NiveauDeSaisie).

#include "drawing/EtatTitres.h"

#include <QString>
#include <cstdint>

class SurfaceDessin;

namespace TI {

// ---- Names of a chart slot ----
QString GetNomSansPrenom(int16_t slot);
QString GetPrenomCarte(int16_t slot);
QString GetNomCompletCarte(int16_t slot);
// The names of the first two charts (slots 0 and 1) joined by " & "; a chart without a name (the
// sky of a moment) is left out with its "&".
QString GetNomsDeuxCartes();
QString JoindreNomPrenom(const QString& nom, const QString& prenom);
QString ComposerNomEtoile(const QString& nom, const QString& prenom);
void SeparerNomPrenom(const QString& texte, QString& nom, QString& prenom);
QString GetNomFichierCarte();

// ---- Data lines ----
// weekdayStyle 0 none, 1 long name, 2 short name; style -1 no date.
QString GetLigneDateHeureLieu(const QString& separateur, bool slot3Sauve, int16_t slot, int16_t style,
                              bool avecDate, int16_t styleJour, bool avecUT, bool avecCoordonnees, bool avecLieu);
// styleCode 0/-1 no date, 1 and 5 weekday in front, 4 and 5 no time, 6 month and year; placeMode
// 0 coordinates and place, 1 coordinates, other neither.
QString GetLigneDateTitre(int16_t slot, int16_t style, int16_t precision, int16_t modeLieu);
QString GetLignesDonneesCarte(int16_t slot, int16_t commande);

// ---- Technique descriptions ----
// dateVoulue: the caller asks for the date suffix; some commands set it.
QString GetDescriptionTechnique(int16_t slot, int16_t commande, int16_t variante, bool& dateVoulue, bool niveau2);
// The same for a caller that does not read dateVoulue back.
QString DescriptionTechnique(int16_t slot, int16_t commande, int16_t variante = 0, bool dateVoulue = false,
                             bool niveau2 = false);
QString GetLibelleSensDirection(const QString& prefixe, int16_t genre);
QString GetLibelleZodiaqueMonde(const QString& prefixe, int16_t genre);
QString GetLibelleRapportProgression(int16_t parAn);
QString GetLibelleDomitude(int16_t partie, int16_t indexOption);
QString GetTexteHarmonique(bool enAngle);
QString GetSuffixeHarmonique();
QString GetLibelleCritereStatistique(int16_t critere);

// ---- Technique names ----
QString GetNomTechnique(int16_t partie);
QString GetLibelleMethodeMondaine(int16_t partie);
int32_t GetNumTexteCarteSphere(bool sphere);
QString GetLibelleTypeMaisons(int16_t genre, int16_t contexte, bool& disponible);
QString GetLibelleInitHeureActuelle();
QString GetLibelleCopierDonnees(bool inverserNiveaux, int16_t niveau);

// ---- Shared title routines ----
int16_t GetDispositionTitre();
bool EstCommandeSansCoins();
bool EstDispositionLigneImposee();
bool EstDispositionCoinsImposee();
QString GetNomsTitre();
QString GetNomsNiveauCourant();
QString GetNomSecondeCarte();
QString GetNomsNiveaux();
bool EstCarteMondiale(int16_t& modeLieu);
bool EstLigneDateImprimee();

// ---- Date line of a heading ----
QString GetLigneDateCommande(int16_t commande, bool mondiale, int16_t modeLieu);
QString GetLignesDatesNiveaux();
QString GetTexteAPartirDu(int16_t style, int16_t calendrier, double jour);
QString GetLigneDateRectifiee();
QString GetLigneRecherche(int16_t marqueStyle, int16_t precision, int32_t numeroTexte);

// ---- Heading block ----
void AfficherTitreCarte(int16_t commande);
// The chart window's part of the heading alone: the window's caption and the label of the level
// drawn (TitresFenetreCarte), nothing drawn. The chart windows call it when a drawing ends.
void AfficherLegendesFenetre(int16_t commande);
int16_t GetGenreEnTete();
bool EstModeComparaisonMultiple();

// ---- Caption block ----
int16_t GetSaisieMaxNiveaux();
int16_t SelectionnerSaisieDernierNiveau();
QString GetLibellePositionNiveau(int16_t niveau, bool entreParentheses);
int16_t PreparerLignesDonnees(int16_t typeDisposition);
void DessinerLegendeCarte(RectangleSimple& cadre);
void DessinerLegendeDisposition(bool avecLignes, int16_t disposition, RectangleSimple& cadre);
void DessinerBlocLegende(int16_t disposition, RectangleSimple& cadre);
// The corner block that the title block writes when its owner is not installed: the given text,
// else the content of a chart of one level (3 the name, 4 the cell, 1 the date line, 2 the place
// line), lines downward in corners 3 and 4 and upward in 1 and 2.
void EcrireCartoucheSimple(int16_t bloc, bool texteDonne, TypTexteCouleur& cellule, const QString& extra,
                           const RectangleSimple& cadre);
// The date form of a slot's data line in a corner block (the weekday for the charts of the
// moment when `avecDrapeau`; no time for a chart without hour) and its place form.
QString FormeDateCartouche(int16_t slot, bool avecDrapeau);
QString FormePlaceCartouche(int16_t slot);
// One corner block composed: its number (1 bottom left, 2 bottom right, 3 top left, 4 top
// right), its text record (lines joined by "|", size factor, symbol flag, colour), a larger first
// line, a bold line (the last of blocks 1 and 2, from the first on in blocks 3 and 4), the
// portrait factor of the printed page, and the bottom-right block moved left of a graduated strip.
struct BlocCartouche {
    int16_t bloc = 1;
    TypTexteCouleur texte;
    bool premiereGrande = false;
    bool gras = false;
    float facteurPortrait = 1.0f;
    bool decalageReglette = false;
};
// Writes a corner block on the surface of the output mode inside `cadre` (the printed chart zone
// on the printer, except for command 409): blocks 1 and 2 shrink by tenths until their widest
// line fits the width limit (300, 600 on a printed page of several pictures); lines go down from
// the top corners and up from the bottom ones. Sets LimitesCartouche after blocks 3 and 4. Returns
// the height reached (0 when nothing was written).
float EcrireBlocCartouche(const BlocCartouche& b, const RectangleSimple& cadre);

// ---- Printed pages ----
float ImprimerLignesTitrePage(bool depuisLignesDonnees, float echelle, const RectangleSimple& cadre);
float ImprimerTexteCoupe(SurfaceDessin* surface, const RectangleSimple& cadre, float y, bool imprimer,
                         const QString& texte);
QString GetMarquesOptionsTitre(const QString& texte);
QString GetLibelleSystemeCoordonnees(int16_t systeme, int16_t piece);
int32_t GetNumTexteUranien(int16_t point);
// The heading of a table written to an output: as listing lines in modes 2, 3 and 6 (the date
// line when asked for, the names, the data lines, the technique name), drawn on the printed page
// in mode 7. By default the heading of the table window laid out last.
void ImprimerEnTeteTableau(const EnTeteTableau& e = EnTeteTableauCourant);
void EcrireLigneEnTete(float x1, float x2, const QString& texte, int32_t couleur);
void PreparerLigneTitreTableau(SurfaceDessin* surface, float x1, float x2, bool pourCarte, QString& noms,
                               QString& description);
void EcrireLigneDateImpression(SurfaceDessin* surface, float direction, float x, float& y);
void DessinerPiedPage(bool avecLegende, const RectangleSimple& zone);
void SetPiedPageEditeur();

// ---- The whole title of a chart picture ----
// Writes on `surface` (a chart picture with the user scale of a chart window, 1000 x 1000 units
// centred on the origin) the caption block of the current chart (names, technique, date and
// place lines in the corners, or in line above the wheel, as the title layout says) and, along
// the bottom edge, the legend line of the options the chart was computed with. The chart is
// the one of the chart slots and levels as they stand (CommandeCarte, CommandeCarteFenetre,
// SlotCourant, CommandesNiveaux ...). The surface is made the picture of the chart window's
// current level for the time of the call (output mode 0); the base text size of that picture is
// taken from the surface's size when it is 0. Nothing else of the drawing state is changed.
void DessinerTitresImage(SurfaceDessin& surface);

}  // namespace TI

namespace TT {
// The usual town, ", ", text 1273 and today's date.
QString GetTexteLeDate();
}  // namespace TT

namespace GestionCarte {

// ---- Scale, size and label placement ----
double GetEchelleSurface();
bool EstPageGraphique();
float GetCorrectionHorizontale();
float GetTailleCarte();
float GetTailleImpression(bool reduireListe);
bool EstTailleFixeImpression(int16_t commande);
RectangleSimple GetEcCadreCarte();
RectangleSimple GetCadreNiveauPage();
// TypeNiveauDessine from the pictures of the window; the first entry of SlotsDessin from the layout.
void DefinirTypeNiveau();
void DefinirSlotsDessin();
void MemoriserPositionEtiquette(int32_t x, int32_t y);
bool EstPositionOccupee(int32_t x, int32_t y);
// The base text size of a chart picture whose larger side is given in twips (OptInt(28) percent).
float TailleTexteImage(float largeurTwips, float hauteurTwips);
// The drawing offsets of the surfaces: DecalageEcran, or DecalageAgrandi in the enlarged view
// (output mode -1), with the graduated strip (50 units to the left) and the enlarged view's lift.
void DefinirDecalagesSurface(int16_t commandeCourante);

// ---- Legends ----
QString GetLegendeOptions(int16_t commande);
QString GetTexteZodiaqueMaisons(bool avecMaisons, const QString& separateur, bool entreParentheses);
QString GetTexteZodiaque();
QString GetTexteAspectsNiveaux();

// ---- Backgrounds and title block ----
void DessinerTitresCarte(const RectangleSimple& cadre);
void DessinerFondFenetre(const RectangleSimple& cadre);
void DessinerCadrePage(const RectangleSimple& cadre);
bool EstCadreImpression();
// The marker glyph is drawn on the chart picture.
bool EstMarqueVisible();
// One step through the graphic themes (command 548) or the background pictures; the label to
// show above the picture. The preset step (272) goes through the school presets' hook.
QString ApercuPresentationSuivante(int16_t pas);
// Start code 288, after a background picture was tried: the options of the preview's snapshot
// again, the background choice kept, and the item colours turned around the picture's hue.
void RestaurerApresEssaiFond();

}  // namespace GestionCarte
