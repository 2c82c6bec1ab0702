#pragma once
// The tips of the day and the contextual tips, read from the tips file of the language
// ("Tip" + language code + ".Txt" in the program folder), one tip a line:
//   a general tip: an optional head of three-letter module codes, "|", the text (no "|": all text);
//   a contextual tip: its four-character key ("Z001" ... "Z010", "Y001"), "|", then the text or
//   a window caption, "^" and the text.
// The general tips are shown one after the other from the place stored under "Tips current";
// a contextual tip is shown once after the command that left its key pending, unless its key's
// value holds "1".

#include <QString>
#include <QStringList>

#include <cstdint>

// The text of the pending contextual tip (the key is AstuceEnAttente), or empty to take it from the
// tips file.
inline QString TexteAstuce;

namespace Astuces {

// The module codes whose tips the tip of the day shows.
bool CodeEligible(const QString& code);

// Whether a general tip line is shown by the tip of the day: no head, or a head holding at least one
// eligible code read three characters at a time; a four-character head starting with "Z" never.
bool LigneAcceptee(const QString& ligne);
// The text of a line: what follows its first "|", or the whole line.
QString TexteLigne(const QString& ligne);

// The lines of a tips file's text that are not blank, kept as written.
QStringList LignesAstuces(const QString& texte);

// The next tip from the 1-based index `index` (0 is taken as 1): up to 30 lines are tried, the
// index moving on by one and wrapping to 1 past the last line, until one is accepted; the index
// of the last line tried is left in `index` and its line returned (accepted or not). Empty when
// there is no line.
QString Suivante(const QStringList& lignes, int32_t& index);

struct Contextuelle {
    bool trouvee = false;
    QString legende;  // the window caption the line gives, or empty
    QString texte;
};
// The first line whose first five characters are the key and "|".
Contextuelle LireContextuelle(const QStringList& lignes, const QString& cle);

// The keys of the contextual tips: "Z001" to "Z010" and "Y001".
QStringList ClesContextuelles();

// The registry values the tips use, per user under "Options" (RegKeys).
// "Tips at Startup" holds "Yes".
bool AuDemarrage();
void SetAuDemarrage(bool oui);
// The stored index of the tip of the day (0 when absent or unreadable).
int32_t IndexCourant();
void SetIndexCourant(int32_t index);
// A contextual tip stopped for good ("1" under its key).
bool Arretee(const QString& cle);
void SetArretee(const QString& cle, bool arretee);
// Every contextual tip shows again: "0" under each of the keys.
void ReactiverContextuelles();

// The tips file of a language in a folder, found whatever its case.
QString CheminFichier(const QString& dossier, const QString& langue);

}  // namespace Astuces
