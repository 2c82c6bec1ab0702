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
// italic and underline, "|XX" tags and the variable codes left as they are; a blank line is an
// empty paragraph; a line "?? query" opens a condition (the lines after it, up to the next
// condition or the paragraph's end, are shown when the query holds), compiled into the family's
// opening marks. README.md beside this file describes the format for the writers of modules.
//
// The compilation fails (one message per fault, "file:line: ...") on an unknown token, a key that
// repeats another after normalisation, a key wider than the family's width, a missing title or
// spacing key, a character outside Windows-1252, an unbalanced <b> <i> <u> tag or brace, an
// unknown "|XX" tag, an underscore in a paragraph, a condition that is not a query, has
// unbalanced parentheses, guards no text or crosses an open tag, the opening marks of a condition
// written as text, and a source without @module, @langue or @entete.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace CompilationModule {

// The texts by number of one language library source (langlib/texts/XX.txt).
QHash<int, QString> LireTextesLangue(const QString& chemin);

struct Resultat {
    QString nomFichier;     // module + language + extension
    QByteArray contenu;     // the module file, Windows-1252 with CR LF
    QStringList erreurs;    // empty when the compilation succeeded
    int paragraphes = 0;
};

// textes: the language library of the source's language (texts 4179, 4180, 4182).
Resultat Compiler(const QString& source, const QString& nomSource, const QHash<int, QString>& textes);

}  // namespace CompilationModule
