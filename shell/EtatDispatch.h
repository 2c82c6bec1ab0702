#pragma once
// The state the command dispatch owns, and the services it asks of the subsystems above it.
//
// Owns: the command words that only the dispatch and the windows read (the command of the active
// output, of the last table, of the palette button, the remembered command of a redisplay), the
// remembered levels of the chart last laid out, the commands of the pictures, the label modes of
// the rings, the output request of the finished command (DemandeEdition, FichierSortie), the
// record MemoireCommande, and the flags of one run (a chart is computed, a redisplay runs ...).
// Globals that lower layers read already live there and are used under their names:
//   CommandeCourante, CommandeCarte, CommandePrecedente, CommandeSecondaire, GroupeMenu,
//   DialogueAnnule, CommandesNiveaux, SaisiesNiveaux, NiveauCourant, TypeDisposition,
//   NombreNiveauxFenetre (the number of levels), ThemeCalculeSlot (a slot is computed),
//   SlotsDejaPrepares (the slots hold their moments), RechercheDatesActive (core/Commandes.h);
//   ModeAffichage, SlotsAspects, FacteurDivisionnel (core/EtatCarte.h); SlotCourant, CentreSlot
//   (core/CartesSlots.h);
//   CommandeFenetre, TypeDispositionMemorise, SystemeMaisonsDefaut
//   (options/GestionOptionsNomsVoisins.h); NombreAnneaux (the rings of one wheel),
//   NombreImagesFenetre (the pictures), GenreImage (the picture's format), CompteurAnneaux,
//   Surfaces (drawing/EtatDessin.h); AnneauCourant (the ring drawn), OrientationRoue,
//   EtatAnimation, RotationMemorisee (drawing/GeometrieRoue.h).
//
// Services: ServicesCommandes holds one hook for each window, dialog or engine of a subsystem
// not built here; its owner installs it at start-up. A hook left empty does the least its
// service promises (noted beside it), so that the dispatch runs without windows in the tests.
// Everything runs on the user-interface thread.

#include "core/CartesSlots.h"
#include "core/ChoixTableauRecherche.h"
#include "core/CommandePalette.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"

#include "drawing/EtatTitres.h"
#include "shell/CopiesSlots.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

// ---- Command words ----
// Command whose output the active window shows (Save, Copy, Print, e-mail act on it).
inline int16_t CommandeFenetreActive = 254;
// The last table or list command shown is CommandeTableau (drawing/EtatTitres.h); the command of
// the tools-palette button last pressed is CommandePalette (core/CommandePalette.h).

// ---- Chart-window level state beyond the levels themselves ----
// (CommandeMemorisee, CommandesNiveauxMemo, CommandesPictures, AxesNiveaux, SansMaisonsNiveau,
// AspectsPictures and CarteCalculee are core's: core/Commandes.h; the slot remembered with the
// levels is SlotMemorise, shell/CopiesSlots.h.)
// How the aspects are chosen: 0 and 5 automatic, 1 the pair in SlotsAspects, 2 none, 3 the
// emblem, 4 the planetary figure.
inline int16_t ModeAffichageAspects = 0;
// The browsing of the shown chart, by level: the point (0..46) and the aspect position (0..32)
// reached by the next and previous point and aspect commands; the aspect family and point
// choice of the level's redraw (-16 and 0: all the aspects).
inline std::array<int16_t, 4> PointCourantNiveau{};
inline std::array<int16_t, 4> AspectCourantNiveau{};
// The aspect pair stepped through by << and >> under start code 301 (0..5, see PaireAspectsIndex).
inline int16_t IndexPaireAspects = 0;
inline int16_t FamilleAspectsRedessin = -16;
inline int16_t ChoixAspectsRedessin = 0;
// The chart is the clock chart (72) or the slow planets step by step (104).
inline bool CartePasAPas = false;
// Extra crown around the zodiac chosen from the chart's background menu: the list it shows (the
// background row, 100 the midpoints of one point, 101 the Uranian figures of a pair), 0 none; the
// redisplay, the drawing and the commands read and reset it.
inline int16_t CouronneZodiaque = 0;

// ---- One run ----
inline bool TableauEnCours = false;        // a table window is being filled
inline bool FenetreCarteActive = true;     // the active window is a chart window
inline bool SansTableauAssocie = false;    // the table that follows some charts is not shown
inline bool ReaffichageEnCours = false;
// A command launched from a command panel's button runs (the panels set it, as
// Metro::LancementParPanneau): the drawing keeps the type the panel's dialog chose.
inline bool LancementPanneau = false;
inline bool GardeReaffichage = false;      // the one redisplay before a copy, save or e-mail
inline bool ExecutionInterne = false;      // the program runs the command by itself
inline bool FenetreNeuve = false;          // the chart goes to a new chart window
inline bool ListeCommandesEnCours = false; // a keyboard or panel command runs
inline bool DateNiveau2Imposee = false;
inline bool CarteMondeEnCours = false;
inline bool RedessinRedimension = false;
inline bool PaletteArrierePlan = false;
// Shift-left [0] and Shift-right [1] on a palette button: set by the palette while its command
// runs, read by the commands. The first is also set while the palette runs a table itself.
inline std::array<bool, 2> ModificateursPalette{};
inline bool& TableauDepuisPalette = ModificateursPalette[0];
// The multi-date searches run (read by the date engines).
inline bool MultiRechercheEnCours = false;
// A search of a batch after its first: it adds its dates to the batch's results file instead of
// starting a new one (set by the batch runner around each search).
inline bool RechercheAjouteeAuLot = false;
// Time steps: the step in days, and 0 (the chart's own rule), 1 palette or 3 keyboard.
inline float PasRevolution = 1.0f;
inline int16_t ModePasTemps = 0;
// Rectangle of the surface part the chart and its titles are drawn in.
inline std::array<float, 4> ZoneCarte{};

// The day numbers of the four chart slots as last entered (the start-up and every accepted chart
// entry) and as they were at start-up; the palette's "restore dates" gives them back.
inline std::array<double, 4> JoursJuliensSaisis{};
inline std::array<double, 4> JoursJuliensInitiaux{};

// ---- Output request of the finished command ----
// [0] the output file is opened in an outside program at the end; [1] 1 WordPad, 2 the word
// processor, 3 Writer.
inline std::array<int16_t, 2> DemandeEdition{};
inline QString FichierSortie;

// ---- The dispatcher's own record ----
struct MemoireCommandeType {
    double IdProgramme = 0;
    QString NomProgramme;
    int16_t CommandeSauvee = 0;
    int32_t NombreDispatches = 0;
    QString LibelleCommande;
};
inline MemoireCommandeType MemoireCommande;

// What the entry form reports when it closes.
enum class FinSaisie { Annulee, ChartEntree, LieuParDefaut };

// ---- Services of the subsystems above ----
struct ServicesCommandes {
    // Options router: shows the dialog of a type (501 chart parameters, 263 date searches, the
    // options dialogs) for the caption; sets DialogueAnnule. Default: the dialog is accepted at
    // once (DialogueAnnule false); for 501 the levels are laid out for CommandeCarte as the
    // dialog's OK does with the remembered presentation (AS::ReinitNiveaux and
    // AS::AffecterCommandesNiveaux).
    std::function<void(int16_t type, const QString& libelle)> AfficherOptions;
    // Any other modal form of a command, by its name ("FrmRectif", "frmOptCyc2", "FrmEcole",
    // "MultiDat", "FrmImprimante", "Chx1", "AspFigures", "FilePrnt" ...); true when accepted.
    // Default: accepted.
    std::function<bool(const QString& nom)> AfficherFormulaire;
    // A window shown without waiting (pop-up help, tip, calculator ...). Default: nothing.
    std::function<void(const QString& nom, const QString& parametre)> AfficherFenetre;
    // The main window brought to the front again. Default: nothing.
    std::function<void()> AfficherFenetrePrincipale;
    // Chart windows: prepare and finish the current window for a drawing; pick or create one.
    // Default: nothing.
    std::function<void(bool)> PreparerFenetreCarte;
    std::function<void()> FinaliserFenetreCarte;
    std::function<void(bool creer)> ChoisirFenetreLibre;
    // Chart windows: save and reload the current window's state files. Default: nothing.
    std::function<void(bool session, bool charger)> SauverChargerSession;
    // Chart entry form: runs the entry for CommandeCarte (249 a chart, 258 the default place).
    // Default: the entry is cancelled.
    std::function<FinSaisie(int16_t commande)> SaisirDonnees;
    // Table producers: the table or list of a command through the table output (columns,
    // generator, table window). Default: nothing is shown.
    std::function<void(int16_t commande)> GenererTableau;
    // Special drawings that draw themselves (maps, graphic ephemerides, dials, figures, the
    // animation): the command's own painter. Default: nothing is drawn.
    std::function<void(int16_t commande)> DessinerFigure;
    // Date-search engines: one search or aspectarian run for the command (results into the
    // results file). Default: nothing is found.
    std::function<void(int16_t commande)> LancerRecherche;
    // Clears the special event flags of the date-search flag string before a batch of searches.
    // Default: nothing.
    std::function<void()> EffacerOptionsDates;
    // Results of the date searches: sort and list them in the open table. Default: nothing.
    std::function<void()> AfficherResultatsDates;
    // Interpretation texts, lessons, text windows. Default: nothing.
    std::function<void(int16_t commande)> AfficherTexte;
    // Statistics, Uranian, traditional and other commands run by their subsystem at once.
    // Default: nothing.
    std::function<void(int16_t commande)> ExecuterAutre;
    // Output actions of the windows: print the chart or the table, save the chart picture, the
    // table picture as JPEG (false when it cannot be written), copy (false when there was nothing
    // to copy). Default: nothing done, and the table picture and the copy report failure.
    std::function<void(bool tableau)> Imprimer;
    std::function<void(const QString& chemin)> EnregistrerImageCarte;
    std::function<bool(const QString& chemin)> EnregistrerImageTableau;
    // The caption lines of the active table window, each followed by CR LF (the message of its
    // e-mail). Default: "".
    std::function<QString()> TitresTableau;
    std::function<bool(bool tableau)> Copier;
    // A window of the document area is open (what the output commands act on). Default: true.
    std::function<bool()> DocumentOuvert;
    // The save command on a table window: the table saved as a rich-text file (its save dialog
    // first). False when the active window is not a table window. Default: false.
    std::function<bool()> EnregistrerTableau;
    // The spreadsheet command: the current table window written as a workbook and opened with the
    // desktop's program (a failure told). Default: nothing.
    std::function<void()> ExporterTableur;
    // The save dialog of a file kind; the chosen path, empty when cancelled. Default: cancelled.
    std::function<QString(int16_t genre)> DialogueFichier;
    // E-mail of a file with a message text. Default: nothing is sent.
    std::function<void(const QString& chemin, const QString& message)> EnvoyerParEmail;
    // Outside programs and documents: a program with a document ("wordpad" the text editor,
    // "traitement-texte" the word processor, "writer", "peinture" the picture editor), a document
    // of the program folder with the desktop's program, a web page. Each says whether something
    // was started or opened. Default: nothing, and failure.
    std::function<bool(const QString& programme, const QString& document)> DemarrerProgramme;
    std::function<bool(const QString& document)> OuvrirDocument;
    std::function<bool(const QString& adresse)> OuvrirPageWeb;
    // Help topic. Default: nothing.
    std::function<void(int32_t sujet)> AfficherAide;
    // The help of the current language looked for once at start-up, a missing part told to the
    // user. Default: nothing is looked for.
    std::function<void()> VerifierFichiersAide;
    // The help document of a module's help command, shown under the command's caption. Default:
    // nothing.
    std::function<void(int16_t commande, const QString& titre)> AfficherDocumentAide;
    // Keyboard commands of the chart window (a command run as a key). Default: nothing.
    std::function<void(int16_t commande, int16_t touche)> ExecuterCommandeClavier;
    // Time stepping and animation: stop it. Default: nothing.
    std::function<void()> ArreterAnimation;
    // Tools palette: refresh its lines and captions after a chart. Default: nothing.
    std::function<void()> MajPalette;
    // Quit the program. Default: nothing.
    std::function<void()> Quitter;
    // A beep. Default: nothing.
    std::function<void()> Bip;
    // Pending tip shown (the registry says whether the user turned it off). Default: nothing.
    std::function<void()> AfficherAstuce;
    // A contextual tip left pending by a command (its key and, when not empty, its own text in
    // place of the tips file's), for AfficherAstuce after the command. Default: no tip is left.
    std::function<void(const QString& cle, const QString& texte)> MettreAstuceEnAttente;
    // Traditional astrology: the chronocrators dialog before command 635, which writes its options
    // on OK; false when it was cancelled. Default: accepted, the options as they are.
    std::function<bool()> ReglerChronocrates;
    // Indian astrology: the periods dialog before command 122, which writes its options on OK;
    // false when it was cancelled. Default: accepted, the options as they are.
    std::function<bool()> ReglerDasas;
    // The listing output's count of the lines on its page, back to 0 before each command runs: a
    // listing left unfinished (stopped, or never closed) does not shift the pages of the next one.
    // Default: nothing.
    std::function<void()> ViderCompteurListe;
    // The slot of the tool palette's level button 0 or 1 (the levels whose aspects the tables
    // describe under start code 160), -1 when the palette in use has no such button. Default: -1.
    std::function<int16_t(int16_t bouton)> SlotBoutonNiveau;
    // Tools palette: whether a command of the shown chart may run on it now, the answer that
    // enables its button; a command sent by a key, a menu or a bar button is asked the same.
    // Default: every command may run.
    std::function<bool(int16_t commande)> CommandeDisponible;
};
inline ServicesCommandes ServicesDispatch;
