#pragma once
// Module GestionFontes: the symbol fonts and their mapping files, the translation between symbol
// codes, font characters, chart points and signs, and the "|NN" point codes of texts. Every glyph
// has a symbol code (32 to 473); the mapping file of the chosen font tells which character of the
// font draws it. The fonts ship in the program's data folder and are registered for this process
// only (the windowed layer installs the registration, core/forms/FontesApplication.h).
// Each character c of the symbol fonts is also at U+F000 + c: text shaping treats some Latin-1
// characters specially (173 is the soft hyphen), so drawing code writes glyphs in that form.

#include <QString>
#include <array>
#include <cstdint>

// ---- Symbol fonts ---------------------------------------------------------------------------
// Glyphs are drawn with a symbol font (OptInt(18) = 1).
inline bool AvecFonteSymboles = false;
// The chosen symbol font is not "Velmor11": row 1 ("FontA.dat") of the tables is used.
inline bool FonteSymbolesA = false;
// Row of the tables in use, 0 or 1.
inline int16_t LigneCodesSymboles = 0;

// The symbol-code tables, two rows (0 "Font11.dat", 1 "FontA.dat") indexed by 32 to 473:
// T1 the character of each symbol code, T2 the symbol code of each character, T3 the alternative
// of each character. Before a file is read, every entry of its row holds its own index.
struct TablesCodesSymboles {
    static constexpr int kPremier = 32;
    static constexpr int kDernier = 473;
    std::array<std::array<int32_t, kDernier + 1>, 2> T1;
    std::array<std::array<int16_t, kDernier + 1>, 2> T2;
    std::array<std::array<int16_t, kDernier + 1>, 2> T3;
    TablesCodesSymboles();
    // Every entry of a row back to its own index.
    void Identite(int ligne);
};
inline TablesCodesSymboles CodesSymboles;

// "VelmorA" when FonteSymbolesA is set, else "Velmor11".
inline QString NomFonteSymboles = QStringLiteral("Velmor11");
// The font name and the font file named by the last mapping file read.
inline QString NomFonteTable;
inline QString FichierFonteTable;
// Characters of the symbol codes 375 and 376: the marks of retrograde and direct motion.
inline QString GlypheRetrograde;
inline QString GlypheDirect;
// The short mark of the echo points: the second "|" part of text 4284.
inline QString AbrevEcho;
// The folder of the program's font files, ending with "/" (start-up sets it: the folder "fonts/"
// of the installed data folder).
inline QString DossierFontes;

// ---- Form fonts -----------------------------------------------------------------------------
// Margin in twips that the options dialogs take off a control's width when they fit its caption.
inline int16_t MargeLibelle = 300;
// The font "Arial" is installed (start-up checks the installed fonts).
inline bool PoliceArialPresente = false;

namespace GestionFontes {

// A table gives the glyphs of its points cells of their own: the symbol font A with the option of
// glyphs (OptInt(18) = 1, which sets AvecFonteSymboles when a table window opens).
bool ColonneGlyphesTableau();

// ---- Services of other layers asked by this module ------------------------------------------
struct Services {
    // File settings of the main window: line n and its change (line 110 holds the chosen symbol
    // font); installed with the file settings (ReglagesFichiers::InstallerServices). Default: a
    // value kept here.
    QString (*LigneFichiers)(int n) = nullptr;
    void (*DefinirLigneFichiers)(int n, const QString& valeur) = nullptr;
    // Registers a font file for this process; false when it cannot be read (windowed layer).
    // Default: nothing is registered.
    bool (*AjouterFonte)(const QString& chemin) = nullptr;
    // The font of that name can be used to draw (windowed layer). Default: not asked.
    bool (*PoliceDisponible)(const QString& nom) = nullptr;
    // Ends the program (main window). Default: the process exits.
    void (*TerminerProgramme)() = nullptr;
    // Text family being generated (text modules): 4 is the study engine's. Default: 0.
    int16_t (*FamilleTextes)() = nullptr;
    // Program point index of a study-engine point number 0 to 16 (study engine). Default: the
    // number itself.
    int16_t (*ConvertirIndexPoint)(int16_t n) = nullptr;
    // The glyph text of a point (chart drawing). Default: empty.
    QString (*TexteSymbolePoint)(int16_t point) = nullptr;
    // The full name of a point (naming of points, installed by GestionOptions::InitialiserOptions).
    // Default: empty.
    QString (*NomPoint)(int16_t point) = nullptr;
};
inline Services services;

// Derives FonteSymbolesA from the file settings, reads the mapping and sets the mark glyphs.
void InitFonteSymboles();
// The symbol fonts at start-up: both mapping files are read, the alternative font's into row 1
// and the program's own into row 0, which registers both fonts (several windows draw glyphs in
// the alternative font whichever font is chosen); then InitFonteSymboles selects the chosen one.
void ChargerFontesSymboles();
// Reads the mapping file of FonteSymbolesA into its row and registers the font it names.
void LireTableFonte();
// Chooses the symbol font ("Velmor11" when imposed with variante, "VelmorA" when imposed without,
// else the current one), stores it in line 110 of the file settings and reloads its mapping.
void ChoisirFonteSymboles(bool variante, bool imposee);
// Registers the font file f of the font n for this process (once) and checks that it can be used.
void InstallerFonte(const QString& n, const QString& f);
// True when the font file f is already registered in this process for the font n.
bool FonteEnregistree(const QString& n, const QString& f);

// Character of a symbol code: the fixed table of "VelmorSymb" when `fixe` is set outside table
// output; otherwise 32 outside 32 to 473, else the character of the row in use.
int32_t CaractereSymbole(bool fixe, int16_t code);
// Character of a code 256 to 473 in "VelmorSymb"; -1 for any other code.
int32_t CaractereSymboleFixe(int16_t code);
// The chart point (-1 for none) or the sign (-99 for none) drawn by a character of the fonts.
void DecoderCaractereSymbole(int16_t k, int16_t& point, int16_t& signe);
// Symbol index of the first character of a text, 32000 for none.
int16_t IndexSymboleCaractere(const QString& t);
// Separator between two glyphs of a composed point label: "Y" (the symbol fonts' separator
// glyph) when the cell is in a symbol font and either in the second one or FonteSymbolesA is set,
// "/" otherwise.
QString SeparateurSymboles(bool symbole, bool symbole2);

// The text with its "|NN" point codes replaced by the point's glyph or full name.
QString RemplacerCodesSymboles(const QString& t);

}  // namespace GestionFontes
