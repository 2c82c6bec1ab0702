#pragma once
// The compiler of text-module sources. A source is reviewable UTF-8 text with language-neutral key
// tokens; it compiles into the Windows-1252 module file that the program reads: the RTF header,
// the comment key, one padded key line per paragraph with the paragraph's lines as RTF, and the
// end marker, in plain (.rtf), scrambled (.ryy) or enciphered (.tyy) form.
//
// Source layout (one directive or paragraph line a line; "#" starts a comment line):
//   @module NatalVelmor        base name of the module
//   @langue FR                 FR, US, IT or SP
//   @famille 1                 text family: 0 gives keys of 11 characters, the others 20
//   @forme rtf                 rtf, ryy or tyy
//   @entete {\rtf1...}         the RTF header (fonts, colours, first paragraph format)
//   = {P0} {S1}                a key; the lines up to the next key are its paragraph
// Key tokens: {P0}..{P46} point codes and {S1}..{S12} sign codes of the language, {M1}..{M12}
// house codes, {ASP} {SIG} {MAI} {INTRO} the key prefixes, {TITRE} the title key, {ESPACE} the
// spacing key, {COMMENTAIRE} the comment key; other key characters are capitals, digits, blanks
// and . * ! - ^ ° as the keys of the program are written (^ joins the two points of an aspect key,
// ° marks the natal chart's point and leads the aspect's class).
// Paragraph lines: plain text (escaped into RTF), with <b> </b>, <i> </i>, <u> </u> for bold,
// italic and underline, <s> </s> for the symbol font (font 1 of the module's header), "|XX" tags and the variable codes
// left as they are; a blank line is an empty paragraph; a line "?? query" opens a condition (the lines after it, up to
// the next condition or the paragraph's end, are shown when the query holds), compiled into the family's opening marks.
// README.md beside this file describes the format for the writers of modules.
//
// The compilation fails (one message per fault, "file:line: ...") on an unknown token, a key that
// repeats another after normalisation, a key wider than the family's width, a missing title or
// spacing key, a character outside Windows-1252, an unbalanced <b> <i> <u> tag or brace, an
// unknown "|XX" tag, an underscore in a paragraph, a condition that is not a query, has
// unbalanced parentheses, guards no text or crosses an open tag, the opening marks of a condition
// written as text, and a source without @module, @langue or @entete.
//
// Content modules (the directive "@contenu oui": the paragraphs a reader meets as the
// interpretation itself) pass three more gates:
//   - length: every paragraph holds 60 to 140 words, except the title and spacing keys and the
//     framework keys named by "@court <key>" lines (header, repeated-aspect line...);
//   - near duplicates: two paragraphs of the source whose 5-word shingles have a Jaccard index
//     at or above 0.25 are refused, both keys named;
//   - banned phrases: any phrase of the language's list (Regles::bannis), matched on whole words,
//     case and accents folded.
// The banned phrases are checked in every module given a list, content or not.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

namespace CompilationModule {

// The texts by number of one language library source (langlib/texts/XX.txt).
QHash<int, QString> LireTextesLangue(const QString& chemin);

// What the gates of a content module hold to.
inline constexpr int kMotsMin = 60;
inline constexpr int kMotsMax = 140;
inline constexpr int kLongueurBardeau = 5;     // words of a shingle
inline constexpr double kSeuilDoublon = 0.25;  // Jaccard index from which two paragraphs are one

struct Regles {
    QStringList bannis;     // banned phrases of the source's language
    QStringList attente;    // keys (in tokens) of this module known to be still unwritten
};

struct Resultat {
    QString nomFichier;     // module + language + extension
    QByteArray contenu;     // the module file, Windows-1252 with CR LF
    QStringList erreurs;    // empty when the compilation succeeded
    int paragraphes = 0;
    QString module;         // the @module and @langue of the source
    QString langue;
    bool contenuModule = false;        // "@contenu oui"
    QStringList clefs;                 // the compiled keys, in the source's order
    QHash<QString, QString> rtf;       // compiled key -> its paragraph's RTF lines, each ending in "\par\r\n"
    QHash<QString, QString> textes;    // compiled key -> its paragraph as plain text (markup and conditions out)
    int enAttente = 0;                 // keys of Regles::attente the source lacks
};

// textes: the language library of the source's language (texts 4179, 4180, 4182).
Resultat Compiler(const QString& source, const QString& nomSource, const QHash<int, QString>& textes,
                  const Regles& regles = {});

// The words of a paragraph as the gates count them (letters, digits, apostrophes and hyphens),
// lower-cased.
QStringList Mots(const QString& texte);
// The Jaccard index of the 5-word shingles of two texts (0 when either has fewer than 5 words).
double Similarite(const QString& a, const QString& b);
// True when two keys are the girl's and the boy's paragraph of one key ("SOL BEL F", "SOL BEL M"):
// only one of them is read for a chart, so the near-copy gate lets them share their wording.
bool AlternativesDeSexe(const QString& a, const QString& b);
// A banned-phrase list: one phrase a line, blank lines and "#" comments left out.
QStringList LireBannis(const QByteArray& contenu);
// The first banned phrase found in a text on whole words, case and accents folded; "" when none.
QString PhraseBannie(const QString& texte, const QStringList& bannis);

// The list of keys still unwritten (tab-separated: module, key in tokens, reason; "#" comments):
// the keys of one module.
QStringList LireAttente(const QByteArray& contenu, const QString& module);

// A user's module that the program ships as a starting copy of one of its own ("@reprendre
// NatalVelmor" in the source of Natal1): the directive is taken out and the paragraphs of the
// named module's source in the same language are added after the source's own, except those
// whose key the source writes itself (its own header, spacing, or a paragraph it words
// differently); the "@court" lines of the paragraphs taken come with them. `lire` gives the
// named module's source, empty when there is none (a fault, "file:line: ...", in `erreurs`).
// A source without the directive is returned as it is.
QString Reprendre(const QString& source, const QString& nomSource,
                  const std::function<QString(const QString& module)>& lire, QStringList& erreurs);

}  // namespace CompilationModule
