#pragma once
// Module Etoiles: the fixed stars and lunar mansions. Reads the star and mansion catalogues (plain
// text, one star a line) and the constellation figures (TraceCon.000, each line enciphered),
// computes each star's position for the chart of SlotCourant, and serves the star table of a
// chart, the star marks of the wheel, the stars' aspects with the chart, a configurable point of
// type star, the Spica zodiac of the precession module and the catalogue choice of the dialogs.
//
// Line kinds of a catalogue: a line longer than 20 characters is a star line (ten
// comma-separated fields: "name", number[!], designation, first coordinate D.MMSSs, its proper
// motion, second coordinate D.MMSSs, its proper motion, text, magnitude, comment); a line of at
// most 9 characters holding "0.0" is an epoch line ("2000.0 hP": the epoch year, "h" or "H" the
// first coordinate in hours, "P" the positions precessed to the chart); any other line is skipped.
// A star line with fewer than ten fields is skipped and noted in ErreursCatalogueEtoiles.
//
// A caller opens a file (OuvrirFichierEtoiles), reads its lines keeping an EtatLecture (epoch lines
// through LireLigneEpoque, star lines through LireLigneEtoile), computes each star with
// CalculerPositionEtoile, and calls RestaurerAyanamsa at the end.
//
// What the subsystems above provide comes through ServicesEtoiles (installed at start-up by their
// owners); each default is the least answer noted there.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

// During star reading, the longitude offset added to precessed star positions is AyanamsaCourant
// (core/CartesSlots.h); its value before the file was opened is kept here.
inline double AyanamsaEtoilesSauve = 0;
// Set by LireLigneEtoile: true when field 1 of the star line does not end with "!" (the star takes
// part in the chart's star aspects).
inline bool EtoileSansAspect = true;
// The lines of the last catalogues read that could not be used, "file: line n: reason".
inline QStringList ErreursCatalogueEtoiles;

namespace Etoiles {

// Kinds of an opened file.
inline constexpr int16_t kFichierAbsent = 0;
inline constexpr int16_t kFichierTrace = 1;
inline constexpr int16_t kFichierAutre = 2;
inline constexpr int16_t kFichierAstronomique = 3;

// One arc second in radians.
inline constexpr double kSecondeRadian = 4.848136811095362e-6;

// An opened catalogue: its kind and its lines (the trace file's lines still enciphered).
struct FichierEtoiles {
    int16_t genre = kFichierAbsent;
    QString chemin;
    QStringList lignes;
};

// The reading state of a catalogue: epoch offset in years (2000 - epoch), hours flag, precession
// flag. Before the first epoch line: 80 years (epoch 1920), both flags off.
struct EtatLecture {
    float decalage = 80.0f;
    bool heures = false;
    bool precession = false;
};

// A parsed star line. Coordinates in radians, proper motion applied to the chart's date.
struct Etoile {
    QString nom, designation, texte, commentaire;
    double ascension = 0;    // first coordinate
    double declinaison = 0;  // second coordinate
    float magnitude = 0;
};

// A star's position for the chart (radians).
struct PositionEtoile {
    double latitude = 0;
    double tropicale = 0;   // tropical longitude
    double longitude = 0;   // longitude in the chart's zodiac
};

// ---- Reading ------------------------------------------------------------------------------------
// Opens TraceCon.000 of the program folder (trace) or the catalogue of OptInt(141); prepares the
// chart moment of SlotCourant and the star offset (saving AyanamsaCourant first). Returns the kind,
// 0 after a beep when the file is missing.
int16_t OuvrirFichierEtoiles(bool trace, FichierEtoiles& fichier);
// The line as the star readers take it: deciphered for the trace file.
QString LigneClaire(const FichierEtoiles& fichier, qsizetype index);
bool EstLigneEtoile(const QString& ligne);
bool EstLigneEpoque(const QString& ligne);
// An epoch line: updates the state and prepares the star offset. False for any other line.
bool LireLigneEpoque(const QString& ligne, EtatLecture& etat);
// Parses a star line for a file kind; sets OptInt(99) (the star's category) and EtoileSansAspect.
// False (with an entry in ErreursCatalogueEtoiles naming `origine`) when the line has fewer than ten
// fields; nothing is then changed.
bool LireLigneEtoile(int16_t genre, const EtatLecture& etat, const QString& ligne, Etoile& etoile,
                     const QString& origine = QString());
// The next star of the file from line `index` on (epoch lines update the state; other lines and
// damaged star lines are skipped, the damaged ones noted); false at the end of the file or when
// the user asks to stop.
bool LireEtoileSuivante(const FichierEtoiles& fichier, qsizetype& index, EtatLecture& etat, Etoile& etoile);
// A coordinate field D.MMSSs in degrees (hours times 15 with `heures`); `seconde`: the second
// coordinate, whose two-digit seconds part reads as whole seconds.
double LireCoordonnee(const QString& champ, bool heures, bool seconde);
// The category of a magnitude in the astronomical catalogue and the trace file.
int16_t CategorieMagnitude(float magnitude);

// ---- Positions ----------------------------------------------------------------------------------
// Position of a star of the given right ascension and declination for the chart of SlotCourant;
// `soleil` is the Sun's tropical longitude (the annual aberration of the rigorous computation).
PositionEtoile CalculerPositionEtoile(double soleil, bool precession, double ascension, double declinaison);
void PreparerAyanamsaEtoiles(float decalage, bool precession);
void RestaurerAyanamsa();

// ---- Uses ---------------------------------------------------------------------------------------
// The star table of SlotCourant (rows on the table output), or with `dessin` the star marks of
// the wheel (through the drawing hook).
void AfficherListeEtoiles(bool dessin);
// The stars in aspect with the chart of the slot pair SlotsAspects.
void AfficherEtoilesTheme();
// Star of line n of the current star file into configurable point `point` of a slot.
void CalculerPointEtoile(int16_t point, int16_t slot, int16_t n);
// Names of the points of a text of three-character point codes, separated by blanks.
QString GetNomsPointsCodes(const QString& codes);
// True when the second line of the catalogue has a comment (field 9).
bool LirePremiereEtoile();
// The tropical longitude of Spica for the precession module's Spica zodiac, at a day number.
double LongitudeSpica(double jour);

// ---- Catalogue choice of the dialogs ----------------------------------------------------------
struct BoutonCatalogue {
    QString libelle;
    int16_t catalogue = 0;   // the button's Tag
    bool actif = false;      // its file exists
    bool choisi = false;
    int16_t haut = 0;        // twips, 300 below the previous button
};
struct ChoixCatalogues {
    QString cadre;           // caption of the frame (text 1291)
    std::vector<BoutonCatalogue> boutons;
};
// The buttons offered (two, or five under the start codes 991 and 105), the chosen one set.
ChoixCatalogues InitChoixCatalogues(int16_t hautPremier = 270);
// OptInt(141) from the chosen button.
void LireChoixCatalogue(const ChoixCatalogues& choix);

// ---- Services of the subsystems above -------------------------------------------------------
struct ServicesEtoiles {
    // A missing catalogue. Default: nothing (no sound without a window system).
    std::function<void()> Bip;
    // Wheel drawing: the star mark at a chart longitude (radians) in a colour. Default: nothing
    // drawn (the wheel is not there).
    std::function<void(double longitude, int32_t couleur)> DessinerMarqueEtoile;
    // Wheel drawing: a square chart layout. Default: the layouts 6, 11, 18 and 19.
    std::function<bool(int16_t typeDessin)> EstDessinCarre;
    // Script engine: point number of a three-character point code, -1 when none. Default: the
    // three-letter abbreviations of points 0 to 46 of the options naming services, when they
    // are installed; else -1.
    std::function<int16_t(const QString& code)> IndexDePoint;
    // Chart files: the comment of the star in aspect, read by the aspect table's names column.
    // Default: kept in CommentaireEtoileCourante only.
    std::function<void(const QString& ligne)> DefinirLigneCarteCourante;
    // Aspect tables: opens the aspect table of the chart with its first star (1, 24). Default:
    // the star's aspects are searched as for the other stars.
    std::function<void(int16_t mode, int16_t choixPoint)> AfficherTableauAspects;
};
ServicesEtoiles& Services();
// Installs the Spica longitude of the precession module (start-up).
void InstallerServicesPrecession();

// The comment of the last star put in aspect with the chart.
inline QString CommentaireEtoileCourante;

}  // namespace Etoiles
