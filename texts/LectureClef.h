#pragma once
// Reading one paragraph of a text module by its key, through the module's index or by scanning the
// file, with the two small RTF text converters used across the program.
//
// A caller's key has three layers: "<CR>" break marks (a mark at the start puts a break before the
// text, any other after it), tag pairs after the key ("KEY|TAG|value|TAG2|value2", at most 20,
// whose tags the paragraph's text gets replaced by their values) and the key proper, normalised to
// upper case without accents and, for an RTF module, padded or cut to the key width (11 in family 0,
// 20 in the others). Protected lines (.tyy enciphered, .ryy scrambled) are restored as they are read.
//
// Every loop over a key or a text ends: a lone "|" ends the tag pairs, a picture marker without its
// "." is left in place, a tag whose value holds the tag is replaced once per occurrence. A damaged
// index (offsets out of order, past the module's end, not on a key underscore) is rebuilt once and
// the reading tried again; when it is still wrong the reading shows "ErLireFicheAvecIdx", sets
// FlagAbandon and gives no text.
//
// Parsed indexes are kept in memory by path, checked against the index file's size and time at
// every reading.
//
// Hooks (ServicesLecture, declared by Crochets::DeclarerTexts): EstTexteStandard, whether a command
// is a standard text (its paragraphs lose their picture references), installed by the command layer
// (InstallationCommandes::InstallerServices) from its command classes.

#include <QList>
#include <QPair>
#include <QString>
#include <cstdint>
#include <functional>

namespace GestionRTF {

struct ServicesLectureType {
    std::function<bool(int16_t commande)> EstTexteStandard;
};
inline ServicesLectureType ServicesLecture;

// A caller's key taken apart.
struct ClefPreparee {
    QString clef;                               // the key proper, not yet normalised
    int sautsAvant = 0;                         // breaks put before the text
    int sautsApres = 0;                         // and after it
    QList<QPair<QString, QString>> balises;     // (tag with its leading "|", value), in order
    QString debug;                              // the keys-only display's text of the pairs
};
ClefPreparee PreparerClef(const QString& clef);

// Upper case, accents folded, and for an RTF module (completer) padded or cut to the width of
// FamilleTextes.
QString NormaliserClef(bool completer, const QString& clef);
int LargeurClef();   // 11 for family 0, 20 for the others

// The paragraph of a key. index: the path that PreparerIndexModule gave ("" reads sequentially).
// trouve is set true when the key was found (in keys-only display also when a placeholder was
// made), false when the reading found nothing; left as it is when there is no module file.
QString LireTexteParClef(const QString& index, const QString& module, const QString& clef, bool& trouve);

// The RTF header of a module (everything before its first key underscore, with CR LF), from the
// index when there is one; "" when the files cannot be read.
QString LireEnteteRtf(const QString& index, const QString& module);
QString FinRtf();   // "\par}"

// Control words removed; with garderEchappements, the escapes of « » § ° are kept and "\line "
// ends the text.
QString RtfVersTexte(bool garderEchappements, const QString& texte);
// Characters above code 128 (Windows-1252) as "\'hh"; characters with no Windows-1252 byte as
// "\uN?" (N signed 16-bit).
QString TexteVersRtf(const QString& texte);

// Replaces each tag of the pairs in the text; an "|IMG" tag records its picture in DocumentTexte.
QString RemplacerBalises(const QString& texte, const QList<QPair<QString, QString>>& balises);
// Removes the picture references "<$name.ext" from a text (a marker without a "." stays).
QString OterReferencesImages(const QString& texte);

// Forgets the parsed copy of an index (after it was written again).
void InvaliderCacheIndex(const QString& index);
void ViderCacheIndex();

}  // namespace GestionRTF
