#pragma once
// The chart query language of the interpretation scripts: a short text such as
// "@xSOL°BEL°&@A=01:" read left to right, each term combined with the value of everything before
// it (parentheses are the only grouping), giving True (-1) or False (0). Besides testing, a query
// writes the criteria table, the script variables, strengths and ranks of points, the settings of
// a statistics run and the skip state of the script (texts/EtatScript.h).
//
// Errors are shown at once through Messages::Afficher with OK and Cancel (a window installs the
// real box, a test a recorder); Cancel sets FlagAbandon, which ends the reading, the script and
// the run over a chart file before their next step.
//
// The tests of the chart terms ("a", "x", "v", "s", "m") once their operands are read live in
// texts/TestsCarteScript.h.

#include <QString>
#include <cstdint>

namespace SC2 {

// The operator characters; an operator number is the 1-based position of its first occurrence.
inline const QString Operateurs = QStringLiteral("+&x=:\u00CD\u00C5\u00C4*/=#<>{}\u00E6?!x");

// Reads and evaluates a query from its first character; returns the final term value (-1 or 0).
// A query is read once into its terms and evaluated from them afterwards (see RequetesLues).
int16_t EvaluerRequete(const QString& requete);
// Whether the queries read once are kept (true); false reads every query anew at each evaluation.
inline bool RequetesLues = true;
// Forgets the queries read (they are also forgotten when the code tables of the language are
// filled again).
void OublierRequetesLues();

// Combines a term with the running value: the negation turns the term over (and is cleared);
// connectives 0 and 2 "and", 1 "or", 3 "exclusive or", any other keeps the term; the running
// value takes the term.
void CombinerValeur(int16_t connectif, bool& negation, int16_t& terme, int16_t& courante);

// The number made by the digits that end a text (0 when it does not end in a digit).
int16_t NombreFinal(const QString& texte);

// Classifies a three-letter code for operand k: the upper-cased code among the signs, then the
// houses; the code as written among the points, then the techniques. 0 when a table knows it,
// -1 otherwise.
int16_t ClasserCode(int k, const QString& code);
// Forgets what the codes met so far read as (ClasserCode keeps it until the engine is reset).
void OublierClassements();
// True for the list point entries 200..206, -2 and -3.
bool EstCodeListe(int16_t point);

// The value of criterion letter `lettre` (one of the 23) at a row, as a "^" reference reads it:
// rows of the table for the table letters, the strength of point row - 1 for "[", the variable
// row - 1 + the offset for "$", the rank of point row - 1 for "]".
int16_t ValeurCritere(QChar lettre, int rangee);

// Appends the current chart line to the selection file named in the script line after a double
// quote (inside the user's Velmor_Gam folder) or to FichierSortie. False, with a message, when
// the name would leave the user's folders or the file cannot be written.
bool AjouterSelection();

// Shows an error of the query language with OK and Cancel: the text by number, the title given;
// Cancel sets FlagAbandon.
void SignalerErreur(int32_t texte, const QString& titre);

}  // namespace SC2
