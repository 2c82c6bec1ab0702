#pragma once
// The interpretation document: for each section of a text, the ordered paragraph keys with the
// labels their callers gave, and the picture tags met while the paragraphs are read. There is one
// document in the program (globals below), filled by the section builders and generators through
// GestionRTF::AjouterParagraphe and walked by the rich-text generator. It is not reentrant: while
// GenerationTexteEnCours is set, InitDocument leaves the document being built alone.
//
// Entries are numbered from 1 (entry 0 is never used). A section of family 0 holds 25 entries, of
// family 4 1500, of any other family 1000; an add to a full section writes the overflow mark over
// its last entry. Owns the globals below; installs no hook.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

struct DocumentTexteType {
    // Clefs[section][entry], Sources likewise; both dimensioned 0..E by section.
    std::vector<QStringList> Clefs;
    std::vector<QStringList> Sources;
    std::vector<int16_t> NbClefs;
    QStringList Images;
    int16_t NbImages = 0;
    bool Dimensionne() const { return !NbClefs.empty(); }
};

inline DocumentTexteType DocumentTexte;
// True while the text creation driver builds a text.
inline bool GenerationTexteEnCours = false;

namespace GestionRTF {

// The last entry number of a section for a family (25, 1500 or 1000), and the last section (10 or 0).
int16_t DerniereEntree(int16_t famille);
int16_t DerniereSection(int16_t famille);

// The key of the mark written over the last entry of a full section.
QString MarqueDebordement(int16_t derniere);

// Dimensions the document for FamilleTextes, all empty, unless GenerationTexteEnCours.
void InitDocument();
void EffacerDocument();

// Appends a key with its label. With verifier, a key already in the section (IndexParagraphe) is
// not added and the result is true; otherwise false. A section outside the document, or a
// document not dimensioned, adds nothing (the caller's fault, reported on the error stream).
bool AjouterParagraphe(bool verifier, int16_t section, const QString& clef, const QString& module,
                       const QString& source);
// The number (1..) of the first entry whose key, cut at its first "|", equals clef; 0 when none.
int16_t IndexParagraphe(int16_t section, const QString& clef);
// Title entry: the title word (text 4182; fixed for family 3; "PRV " before it for family 6),
// "|TI|" and the title; command 329 puts a spacing entry before it.
void AjouterTitreParagraphe(int16_t section, const QString& titre, const QString& module);
// Blanks later exact repeats of a section (entries stay in place, the count is unchanged).
void EffacerDoublons(int16_t section);

// The title word of the current family.
QString MotTitre();

}  // namespace GestionRTF
