#pragma once
// The actions of the popup menus that reach further than the dispatch: the chart-background rows
// that show a list, zoom, output or load an option set (GestionListe::AfficherListe), the point
// menu's texts, tables and searches (ActionPoint) and the grid menu of a table window
// (ActionGrille). MenusPopup::InstallerServices hands them to ServicesMenusPopup at start-up,
// with the zodiac crown of the drawing layer.
//
// What belongs to layers not built yet (the point-list builders, the text modules and their
// keys, the chart tables of a point, the table window's grid, the Uranian texts) is asked of
// ServicesActionsMenus; each entry's least answer is noted beside it.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

// ---- State of the list and table actions ----
// The list kind of the last list built (0 none).
inline int16_t GenreListeAffichee = 0;
// True while the point menu asks for the aspect table of one point.
inline bool DrapeauAspectsMenu = false;
// The slot whose aspects the point menu's table used last.
inline int16_t SlotAspectsRetenu = 0;
// The rectification date list filled by the grid menu (up to 16 dates of 60 characters).
inline std::array<QString, 16> DatesRectification{};
inline int16_t NombreDatesRectification = 0;
// Counter of the RTF copies of the grid menu (grows while the program runs).
inline int32_t CompteurRtfGrille = 0;

struct ServicesActionsMenusType {
    // ---- Chart lists ----
    // Builds the point list of a list kind for the current chart window and returns its number
    // of entries; -1 when no list was made (the kind is not built, or its filler gave up).
    // Default: -1.
    std::function<int32_t(int16_t genre)> ConstruireListe;
    // The chart-background rows of other subsystems that show no list: 3 (significators), 24-26
    // with the mandala shown. Default: nothing.
    std::function<void(int16_t genre)> ActionSansListe;
    // ---- Texts ----
    // The paragraph of a key in a pop-up text file. Default: "".
    std::function<QString(const QString& fichier, const QString& clef)> LireTexteParClef;
    // The readable caption of a text key. Default: "" (no caption line).
    std::function<QString(const QString& clef)> LibelleClefTexte;
    // The key of an Arabic part or fixed star. Default: "".
    std::function<QString(int16_t objet)> ClefPartieEtoile;
    // Script codes of a point, a sign and a house. Default: the drawing layer's codes.
    std::function<QString(int16_t point)> CodeDePoint;
    std::function<QString(int16_t signe)> CodeSigne;
    std::function<QString(int16_t maison)> CodeMaisonScript;
    // The three-letter abbreviation of an entry of the text language's table (13 + point).
    // Default: the short name of the names table.
    std::function<QString(int16_t entree)> AbreviationTexte;
    // Glyph style of a slot (1 and 2 drop the house paragraph). Default: 0.
    std::function<int16_t(int16_t slot)> StyleSymboleSlot;
    // The description of the clicked object (title: detail false; contextual information:
    // detail true). Default: "".
    std::function<QString(bool position, bool detail)> TexteObjetClique;
    // The description of the clicked aspect. Default: "".
    std::function<QString()> TexteAspectClique;
    // The pop-up text file of the language: "Tlm" (author), "Hlv" (Uranian) or "Qor". Default: "".
    std::function<QString(bool auteur, bool uranien)> FichierTextesPopup;
    // The pop-up text window, modal or not. Default: the modeless pop-up window.
    std::function<void(bool modal, const QString& titre, const QString& texte)> AfficherPopUpTexte;
    // ---- Tables and searches of a point ----
    // The point menu's tables of other subsystems: 12 (declinations), 14 (house, rulers and
    // dispositors), 18 (midpoint-harmonic conjunctions), 19 (Uranian midpoints); they write into
    // LigneCarteCourante under output mode 11 or open their table window. Default: nothing.
    std::function<void(int16_t rang)> TableauPoint;
    // Date search from the point menu: passages over its degree (mois false) or its transits
    // over a month. Default: nothing.
    std::function<void(bool mois, int16_t point2, int16_t point, int16_t genre)> RechercheDepuisMenu;
    // Column codes of a table kind. Default: the columns are left as they are.
    std::function<void(int16_t genre)> DefinirColonnesTableau;
    // The table window shows the finished table. Default: the table output is finished.
    std::function<void()> AfficherFenetreTableau;
    // The house cusps tested against the point under start code 227, their aspects written into the
    // open aspect table. Default: nothing.
    std::function<void(int16_t point)> AspectsCuspes;
    // ---- Grid of the current table window ----
    // A table window exists. Default: false (the grid menu does nothing).
    std::function<bool()> TableauExiste;
    // Text of a column of the grid's row `decalage` rows after the current one. Default: "".
    std::function<QString(int16_t colonne, int32_t decalage)> TexteCellule;
    // The grid rows of the table window and text modules: 2 (delete row), 3 (insert row),
    // 5 (text from the tags), 12, 13 and 14 under start code 81 (clipboard
    // copies). Default: nothing.
    std::function<void(int16_t rang)> ActionTableau;
    // Key and title of the selected cells of a midpoint table (grid row 7, other commands), on
    // the row `decalage` rows after the current one. Default: "".
    std::function<QString(int32_t decalage)> TexteCelluleMiPoint;
    std::function<QString(int32_t decalage)> TexteLigneSelection;
    // Shows the Uranian text of a key. Default: nothing.
    std::function<void(int16_t commande, const QString& clef, const QString& titre)> TexteUranienParCle;
    // Writes the table as an RTF document; false on failure. Default: false.
    std::function<bool(const QString& chemin)> EcrireTableauRtf;
    // Opens a document with a program (argument list, working folder). Default: QProcess detached.
    std::function<bool(const QString& programme, const QStringList& arguments, const QString& dossier)> Lancer;
    // The dated-event table acts on its selected row. Default: nothing.
    std::function<void()> AfficherEvenementLigne;
    // ---- Uranian dials ----
    // Draws the dial with its pointer at an angle and keeps the pointer of the level. Default:
    // the pointer is kept in the click zones of the level, nothing is drawn.
    std::function<void(bool montrer, bool drapeau, double angle)> DessinerDial;
    // An angle reduced to the dial's arc and scaled back. Default: the angle itself.
    std::function<double(double angle)> ReduireAuDial;
    // ---- The midpoint menu of a dial point (MnuDiv) ----
    // The dial option set, its point longitudes and its formula lists are asked of the drawing
    // layer's ServicesMemoPopup (the same answers the menu was built with).
    // The mandala's axis takes the point of a row: the axis's point becomes its previous point,
    // the mandala is marked changed and redrawn. Default: nothing.
    std::function<void(int16_t axe, int16_t index)> ChangerAxeMandala;
    // The caption of a row is copied into the search box of the single-text window.
    // Default: nothing.
    std::function<void(const QString& texte)> RechercherTexteUranien;
    // The midpoint report of a point at a longitude (degrees); the grid's report passes -1 and
    // -9999. Default: nothing.
    std::function<void(int16_t point, double degres)> RapportMiPointsRtf;
    // Chooses the Uranian text module (before a keyed Uranian text). Default: nothing.
    std::function<void()> ChoisirModuleUranien;
    // The midpoint list of a point in a harmonic: arc, formula points (three characters a code),
    // mode and title. Default: nothing.
    std::function<void(double harmonique, double arc, int16_t point, const QString& formule, int16_t mode,
                       const QString& titre)> ListerMiPoints;
    // The table of the Uranian figures of a point at a longitude (radians), titled. Default:
    // nothing.
    std::function<void(int16_t point, double longitude, const QString& titre)> TableauFiguresPoint;
    // The table of the catalogue cities whose angles meet a point brought into the dial's arc
    // (radians), titled. Default: nothing.
    std::function<void(int16_t point, double longitude, const QString& titre)> TableauVillesPoint;
    // The number of grid rows after the current one. Default: 0.
    std::function<int32_t()> LignesSuivantes;
};
inline ServicesActionsMenusType ServicesActionsMenus;

namespace GestionListe {

// Runs a chart-background row for the current chart window: builds a list (then true when the
// list points are to be drawn), zooms, redraws, outputs, or loads an option set (the redraws
// and option sets only when `montrer`).
bool AfficherListe(bool montrer, int16_t genre);

}  // namespace GestionListe

namespace MenusPopup {

// The point menu's rows other than 1 and 3.
void ActionPoint(int16_t rang);
// The interpretation keys of rows 23 and 24 for the clicked object (the second may be empty).
std::array<QString, 2> ClefsInterpretation();
// The grid menu's rows other than 10, 11 and 15.
void ActionGrille(int16_t rang);
// The path of the next RTF copy of the grid (grows the counter).
QString CheminRtfGrille();
// Cuts a list of dates typed for the rectification into at most 16 formatted dates.
QStringList DecouperDatesRectification(const QString& texte);

// The dial menu's rows (turning or setting the pointer, redisplay, output, option sets).
void ActionCadran(int16_t rang);
// Redraws the dial with its pointer at an angle (radians).
void DessinerDialMenu(double angle);
// The midpoint menu's rows (texts, midpoint lists, figures, cities, the pointer on a midpoint).
void ActionMiPoint(int16_t rang);
// The code of a formula row (12 and after) of the midpoint menu in a formula list of three
// characters a code; -1 when the list is shorter.
int16_t CodeRangFormule(const QString& formule, int16_t rang);
// The pointer angle that puts the nearer midpoint of two longitudes under the pointer of a dial
// of harmonic `harmonique` (radians).
double AngleMiPoint(double longitude1, double longitude2, double harmonique);
// The paragraph of a key in a pop-up text file, after its readable caption unless `auteur`.
QString ParagrapheClef(const QString& fichier, const QString& clef, bool auteur);
// The script code of a point.
QString CodePointScript(int16_t point);
// Shows a text in the pop-up text window, modal or not.
void AfficherTexteMenu(bool modal, const QString& titre, const QString& texte);
// The years of a solar-arc age typed as "years.months" (components c0, c1 of the typed text):
// |c0| + c1 / 12 when c1 > 0, negated for the reverse arc.
double AgeArcSolaire(int16_t c0, int16_t c1, bool inverse);
// Degrees typed as "degrees.minutes.seconds" (-30000: a part absent); negative with c0.
double DegresSaisis(int16_t c0, int16_t c1, int16_t c2);

// Installs the popup menus' services whose owners exist (the lists, the zodiac crown, the point,
// grid and panel rows).
void InstallerServices();

}  // namespace MenusPopup
