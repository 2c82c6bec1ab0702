#pragma once
// The command table: for every command number, the text that names it, the tools-palette group
// it belongs to and the condition under which it can run now. The rows are data
// (donnees/Commandes.tsv, compiled in as a resource) read once by LireTable; the command classes
// (shell/ClassesCommandes.h) and the keyboard table (shell/Clavier.h) are read by the same
// reader from donnees/ClassesCommandes.tsv and donnees/Touches.tsv.
//
// AS1FO::TitreCommande answers "can this command run now?" and leaves the command's text number
// in the global TitreCommande (options/GestionOptionsNomsVoisins.h) and its palette group in
// GroupePaletteCommande (core/Commandes.h). The conditions read the start code, the language's
// texts, files of the program and documents folders, the drawing type, the school preset, the
// palette in use and whether the options-file dialog is installed (OptionsVoisins::services
// .DialogueFichierOptions, the copy and deletion of option sets); what belongs to subsystems not built here is asked
// through ServicesTable, installed by their owners (least answers noted per entry).

#include <QString>
#include <QStringList>
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace TableCommandes {

// Command numbers in use lie below this bound (option-set items end at 999).
inline constexpr int kBorneCommandes = 1000;
// A set of command numbers.
using EnsembleCommandes = std::bitset<kBorneCommandes>;

// One test of a condition.
struct Terme {
    enum class Genre {
        Jamais,            // never available
        Code,              // the start code is one of `valeurs`
        SaufCode,          // the start code is none of `valeurs`
        CodeInitial,       // the start code read from the command line is one of `valeurs`
        Tableur,           // a spreadsheet program was found
        TraitementTexte,   // a word processor was found
        Editeur,           // a text editor was found (the program that opens the RTF documents)
        PasCadran,         // the drawing type is not a dial type
        PaletteOnglets,    // the tabbed tools palette is shown
        Option,            // OptInt(valeurs[0]) is one of the other `valeurs`
        Ecoles,            // the list of school presets is not empty
        Langue,            // the interface language is one of `valeurs`
        Fichier,           // a file matching `motif` exists in `dossier`
        Module,            // the text module `motif` is found where the texts look for it
        DocumentsPdf,      // at least one PDF document is listed
        FichiersOptions,   // the options-file dialog (copy or delete a file) is installed
    };
    Genre genre = Genre::Jamais;
    std::vector<int32_t> valeurs;
    // Fichier: 'P' the program folder, 'D' the documents folder; the pattern may hold the
    // wildcards "*" and "?" and the fields {LL} (interface language code), {LT} (code of the
    // texts' language), {LH} (code of the planetary-figure texts' language), {Tn} (text n),
    // {Mn} (three-letter code of text module n) and {MANUEL} (the PDF manual's name).
    // Module: `motif` is a module's name with its language code (fields as above), looked up as
    // the texts look for it: the user's edited copy in Velmor_Rtf first, then the program's.
    QChar dossier;
    QString motif;
};
// A condition: available when one of its alternatives holds, an alternative holding when all
// its terms do. No alternative: always available.
using Condition = std::vector<std::vector<Terme>>;

// One row of the command table.
struct Ligne {
    int16_t premiere = 0, derniere = 0;   // the commands of the row (a range for 480-489, 901-999)
    int16_t alias = -1;                   // the row is that of another command (-1 none)
    int32_t texte = 0;                    // title text number, 0 none
    int16_t groupe = -1;                  // palette group, -1 none
    Condition condition;
    int32_t codeVariante = 0;             // with this start code ...
    int32_t texteVariante = 0;            // ... the title text is this one (0 none)
    QString libelle;                      // the French caption, for reading the table
};

// The classes: named sets of commands, plus the tab of the palette's table strip of the
// "onglet-N" classes. The "attente-N" classes hold the commands whose work belongs to part N of
// the program, not built yet: `attente` gives each command that part's number (0: it can run).
inline constexpr const char* kPrefixeAttente = "attente-";
struct Classes {
    std::map<QString, EnsembleCommandes> ensembles;
    std::array<int16_t, kBorneCommandes> attente{};
};

// Readers of the two data files (tab-separated, a header line, "#" comments). A broken line is
// reported in `erreurs` (line number and reason) and skipped.
std::vector<Ligne> LireTable(const QString& texte, QStringList* erreurs = nullptr);
Classes LireClasses(const QString& texte, QStringList* erreurs = nullptr);
// A condition as the table writes it ("code 85 86", "fichier P:Tip{LL}.txt ou code 294" ...);
// false with `erreur` set when it cannot be read.
bool LireCondition(const QString& texte, Condition& condition, QString* erreur = nullptr);
// A set of numbers as the classes write them ("33 40 48-51"); false when a number is outside
// 0..999 or not a number.
bool LireEnsemble(const QString& texte, EnsembleCommandes& ensemble);

// One key of the keyboard table: the typed character (its Windows-1252 code), its command and
// whether the command is shown superposed on two levels.
struct Touche {
    int16_t code = 0;
    int16_t commande = 0;
    bool superposee = false;
};
std::vector<Touche> LireTouches(const QString& texte, QStringList* erreurs = nullptr);
const std::vector<Touche>& Touches();

// The shipped table and classes (read once from the resources).
const std::vector<Ligne>& Table();
const Classes& ClassesLivrees();
// The row of a command (aliases followed), null when none.
const Ligne* LigneDe(int32_t commande);
// True when a condition holds now.
bool ConditionRemplie(const Condition& condition);
// A refresh round: while one lives, each file or module condition looks at the disk once and
// keeps its answer (the rounds nest; the answers go when the outermost one ends).
class TourneeFichiers {
public:
    TourneeFichiers();
    ~TourneeFichiers();
    TourneeFichiers(const TourneeFichiers&) = delete;
    TourneeFichiers& operator=(const TourneeFichiers&) = delete;
};
// Forgets the answers kept by the round under way.
void OublierFichiers();

// Services of subsystems not built here, installed by their owners.
struct ServicesTable {
    // School presets: the list of presets is not empty. Default: false.
    std::function<bool()> EcolesDisponibles;
    // Documents menu: the number of PDF documents it lists. Default: 0.
    std::function<int()> NombreDocumentsPdf;
    // Version: the PDF manual's file name in the interface language. Default: "" (none).
    std::function<QString()> NomManuelPdf;
    // Text modules: the three-letter code of a module number. Default: "DMO".
    std::function<QString(int16_t module)> CodeModule;
};
inline ServicesTable Services;

}  // namespace TableCommandes

namespace AS1FO {

// True when the command can run now. Sets TitreCommande to the command's title text number (0
// when none) and GroupePaletteCommande to its palette group where it has one. Command 506 sets
// LangueModuleHlv to the texts' language when it is 0.
bool TitreCommande(int32_t commande);

}  // namespace AS1FO

namespace AutresCalAstronomie {

// The command table's answer for the command when the current chart window shows the natal chart
// (CommandeFenetre 78); false otherwise (TitreCommande is set either way).
bool DispoSurNatal(int32_t commande);

}  // namespace AutresCalAstronomie
