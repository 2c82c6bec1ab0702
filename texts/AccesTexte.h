#pragma once
// Single-text access: the logic of the window that reaches one paragraph of the Uranian text
// module "HlvTxt" by a typed code ("SO.JU.PO."), by one to three points picked in three columns,
// or by words searched through the whole module (each paragraph holding a word becomes a row of a
// table of kind 506). It also composes the rich text of given keys with their titles (the module's
// "TITRE PARAGRAPHE" layout before each paragraph, a text cut at its first "§") for the window
// that shows them, and reads the lexicon of synonyms ("HlvLex" + language code + ".txt").
//
// Keys of the module: one to three three-letter point codes of the text language (TableAbreviations)
// separated by single blanks. The window is texts/forms/FrmUnTexte.
//
// Owns the hook table AccesTexte::ServicesAcces (declared by Crochets::DeclarerTexts): the table
// windows answer PreparerTableau and the list chooser ChoisirDansListe (TextesFenetres::Installer).

#include "charts/ModeleChoixListe.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace AccesTexte {

struct ServicesAccesType {
    // Table windows: the next table opened is of the kind given (506: the rows of a search,
    // whose click shows the text of the row's key). Default: the table takes the current kind.
    std::function<void(int16_t genre)> PreparerTableau;
    // The list chooser: shows a request modally and gives the entry chosen (empty when none).
    // Default: no chooser, nothing chosen.
    std::function<QString(const S0A::DemandeChoix& demande)> ChoisirDansListe;
};
inline ServicesAccesType ServicesAcces;

// The module of the window.
inline const QString kModule = QStringLiteral("HlvTxt");

// The points offered in each column: -1 ("none") first, then the vernal point 17, and, each when
// the display options show it at level 1, MC 19, Ascendant 20 and points 32 and 33 of the standard
// kind (the current slot), Sun 0, Moon 1, node 12, Mercury to Pluto 2-9 and points 39-46 (slot 0).
std::vector<int16_t> ListePoints();
// The example of the code field: the two-letter codes of points 0, 5 and 46, each followed by "."
// when the list holds it.
QString CodeExemple(const std::vector<int16_t>& points);

// The three columns after a click: which rows of columns 2 and 3 may be chosen, the caption of the
// chosen points ("SO.JU.   "), the key (their three-letter codes) and whether it can be shown.
struct EtatSelection {
    std::vector<bool> actifs2, actifs3;
    QString libelle, clef;
    bool accessible = false;
};
EtatSelection EvaluerSelection(const std::vector<int16_t>& points, int rang1, int rang2, int rang3);

// The key of a typed code: each two-letter code followed by "." becomes the point's three-letter
// code and a blank ("SO.JU" gives "SOL JUP" in French).
QString ClefDepuisCode(const QString& code);
// The point of a three-letter code of the text language (-1 when none).
int16_t IndexDePointTexte(const QString& code);

// The paragraph cut before its first "§" (the part after the last "\par" read as plain text).
QString ParagrapheCle(const QString& rtf);
// The RTF of the keys and titles ("|" between them, the n-th title with the n-th key), read from
// the module through its index: for each key its title paragraph and its text (a three-code key
// without text falls back on its first two codes); text 4585 when there is no key.
QString ComposerTextesParClefs(const QString& module, const QString& clefs, const QString& titres);

// One row of a search.
struct LigneRecherche {
    int numero = 0;
    QString clef, codes, extrait;
};
// The excerpt of a paragraph's plain text around a word ("[" word "]", at most ~80 characters).
QString Extrait(const QString& texte, const QString& terme);
// Searches the module's paragraphs for the words of `recherche` ("|" between words). `progres`
// receives the part of the module read (0-1) every two seconds. A module that cannot be read is
// said ("LFAI " and the reason, titled with its path) and stops the search (FlagAbandon).
std::vector<LigneRecherche> ChercherDansModule(const QString& module, const QString& recherche,
                                               const std::function<void(double)>& progres = {});
// The whole search: the module of the text language, the rows written as a table of kind 506
// (text 1930 for none), under the busy window captioned `legende` (its label the percentage read).
// Nothing happens for a blank search text.
void RechercherTextes(const QString& recherche, const QString& legende = {});

// The lexicon of the text language in the program folder, and its lines (the synonym groups).
QString NomFichierLexique();
QStringList Synonymes();
// The chooser's request for the lexicon: its lines in the file's order, the add button "New"
// asking a line (text window "Add", label "Text:") that goes into the file in name order, the
// delete button taking the selected line out of the file; the list read again from the file after
// each. The file is the lexicon of the program folder.
S0A::DemandeChoix DemandeSynonymes();
// The line of the lexicon the user picks in the chooser (ServicesAcces.ChoisirDansListe); empty
// when none.
QString ChoisirSynonymes();

}  // namespace AccesTexte
