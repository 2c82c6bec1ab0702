#pragma once
// The lessons: the sets of lessons by kind (the command that opens them), the files each set reads
// in the language of the program, the keys of a lesson's paragraphs in the lesson modules, the
// titles file that caches the lesson menu, and the lesson navigation of the lessons window.

#include <QString>

#include <cstdint>
#include <vector>

namespace Cours {

// A set of lessons. Base names get ".rtf" (or ".tyy") appended by the reader.
struct Definition {
    int16_t type = 0;
    int32_t texteLegende = 0;   // caption text of the window (0: none set)
    QString intro;              // base name of the introduction
    QString lecons;             // base name of the lessons module
    QString exercices;          // base name of the exercises module (empty: none)
    QString titres;             // name of the titles file in the local folder (empty: none)
    int16_t nombreLecons = 0;   // lessons by default
    QString onglets;            // the tab letters, in order (A introduction, C lessons, F charts,
                                // E exercises, K corrections)
    bool local = false;         // introduction and lessons in the local folder, not the program's
};

// The set of a kind: 392, 469, 398, 455, 570 or 454; false for another number. `langue` is the
// two-letter code of the interface language, `langueTextes` the code of the texts
// (CodeLangueTexte). The titles file of 455 and 570 is named only when their lessons module is in
// `dossierProgramme` as ".rtf" (found whatever its case).
bool DefinitionCours(int16_t type, const QString& langue, const QString& langueTextes,
                     const QString& dossierProgramme, Definition& d);

// The key of lesson n: the word of the language (text 4184, "LECON" in French), a blank and n on
// two digits, padded with blanks to 11 characters when `complete`.
QString CleLecon(const QString& mot, int n, bool complete);
// The keys of the exercises and of their corrections of lesson n.
QString CleQuestion(int n);
QString CleReponse(int n);

// ---- The titles file --------------------------------------------------------------------------
// Line 1: the date of the lessons module; then the first line of each lesson's text, in order.

// The title of a lesson from its plain text: the first line with tabs and "·" removed; empty when
// the text has no line end (no line is written for it).
QString TitreLecon(const QString& textePlain);
// The content of a titles file for a module date and the plain texts of the lessons.
QString EcrireTitres(const QString& dateModule, const std::vector<QString>& textesLecons);
// The titles file is that of the module's date (its first line holds it).
bool TitresAJour(const QString& contenu, const QString& dateModule);
// The date as the titles file keeps it of a file ("yyyy-MM-dd HH:mm:ss"; empty when absent).
QString DateModule(const QString& chemin);

struct ArticleLecon {
    int place = 0;      // the lesson number the item opens
    QString legende;
};
struct MenuLecons {
    std::vector<ArticleLecon> articles;
    int nombreLecons = 0;
};
// The lesson menu from a titles file: its first line skipped; then for place 1 to `nombreDefaut`
// while lines remain, a line without "_COMMENTAIRE" makes the item of that place (a commentary line
// takes its place and makes none). In French (`francais`) a title whose accent-folded text holds
// no "LECON" (capitals only) is preceded by `modelePrefixe` (text 3490) with the place for "|1" and
// " : ". Eight items or more set the number of lessons; with fewer the default stays.
MenuLecons LireTitres(const QString& contenu, int nombreDefaut, bool francais, const QString& modelePrefixe);

// ---- Navigation ---------------------------------------------------------------------------------
// The lesson shown (1 to the number of lessons) and the lesson menu's commands.
class Navigation {
public:
    explicit Navigation(int nombreLecons = 1) : m_nombre(nombreLecons < 1 ? 1 : nombreLecons) {}
    int Lecon() const { return m_lecon; }
    int Nombre() const { return m_nombre; }
    bool PrecedentActif() const { return m_lecon > 1; }
    bool SuivantActif() const { return m_lecon < m_nombre; }
    // "n/N", as the count label shows it.
    QString Compte() const;
    // An item of the lesson menu: 0 previous, 1 next, 2 + p lesson p. Nothing on the introduction
    // tab, nor for a lesson outside 1 .. the number of lessons. True when the lesson changed.
    bool Choisir(int index, bool ongletIntroduction);

private:
    int m_lecon = 1;
    int m_nombre = 1;
};

// ---- Search -------------------------------------------------------------------------------------
// The search in a lesson's text: letter case ignored, matches inside words.
class Recherche {
public:
    // A new search from the start of the text; the position found or -1.
    int Chercher(const QString& texte, const QString& cherche);
    // The search again, from the last match + the length searched (after a failed search, from
    // that length - 1); -1 when not found. With nothing searched yet, -1 too (the window then asks
    // as for a new search).
    int Suivant(const QString& texte);
    const QString& Cherche() const { return m_cherche; }
    int Position() const { return m_position; }

private:
    QString m_cherche;
    int m_position = -1;
};

// ---- Bold words, diagrams and chart cards -----------------------------------------------------
// A word set in bold in a lesson is a link: a diagram word opens that diagram's picture, any other
// bold text names a chart card of the course.

// The bold text as clicked, cleaned: "·", tabs and line ends removed; one leading character among
// . blank ; - _ : / \ ( ) [ ] { } dropped, and one trailing one among the same except ")".
QString NettoyerMotGras(const QString& texte);
// The base name of the diagram picture a cleaned bold text names ("Schéma 12 : Saturne" gives
// "Schema12"), empty when it names none. The diagram word is "Schéma" (French and, without its
// accent, Italian), "Diagram" (English) or "Esquema" (Spanish); the English and Spanish words give
// the same picture name as the French one. Blanks are removed, the text is cut before the first ":"
// (else before the first "="), accents are folded; the letter case follows the text.
QString NomSchema(const QString& texte);
// Where the diagram words of a lesson's plain text stand: the position of each word (letter case
// and accents ignored), in order.
std::vector<int> PositionsMotsSchema(const QString& texte);

// A card asked for: by its number (the first four characters have a positive value: `numero`) or
// by its name (`nom`, lower-cased, without the four-digit year that may end it: `annee`).
struct CleFiche {
    bool parNumero = false;
    int numero = 0;       // by number: the card (0 none; a huge number is kept at 10^9)
    QString nom;
    int annee = 0;        // 0 when the name ends in no year
};
CleFiche LireCleFiche(const QString& cle);
// The leading number of a text as the old numeric reading takes it (blanks skipped, digits, one
// point); 0 when the text does not start with a number.
double ValeurTexte(const QString& texte);

// The cards of a chart file: every line that holds a comma, its name the text before the first
// comma (a name and a first name joined by "*" as stored).
struct Fiche {
    QString nom;
    QString ligne;
};
std::vector<Fiche> LireFiches(const QString& contenu);
// The card menu's caption of card k (from 1): k on two digits, a blank, the name.
QString LegendeFiche(int k, const QString& nom);
// The card of a name (lower-cased) among the cards, from 1; 0 when none.
int NumeroFiche(const std::vector<Fiche>& fiches, const QString& nomMinuscule);
// The tool tip of card k among the captions: the previous card's caption (none for the first), then
// " / " and the next card's caption when a next card exists; the first "&" removed.
QString InfoBulleFiche(const std::vector<QString>& legendes, int k);

// The series' title the frames of the lessons window begin with: text 1229 for the course 392,
// 1001 for 469, 4207 for the family resemblances 454; empty for the other kinds.
int32_t TexteTitreSerie(int16_t type);

}  // namespace Cours
