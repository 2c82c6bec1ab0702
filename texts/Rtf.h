#pragma once
// The RTF layer of the text modules and text windows: the RTF subset that the modules and the
// generated texts use, read into a QTextDocument and written back, and read as plain text without
// a document (the keyword searches, the converters).
//
// Read: groups; the font table (a symbol font, \fcharset2 or one of the program's glyph fonts,
// keeps its bytes as character codes 0..255 so that the glyph font draws them) and the colour
// table; \pard \plain \par \line \tab \page; \b \i \ul \ulnone \strike \fs \f \cf \super \sub
// \nosupersub; \ql \qc \qr \qj \li \ri \fi \sb \sa \tx; \'hh (Windows-1252), \uN with \ucN, \~ \-
// \_ and the escaped \\ \{ \}; \pict groups of \pngblip or \jpegblip pictures with \picwgoal and
// \pichgoal. Other destinations (\*, \info, \stylesheet, ...) and unknown words are skipped.
// Bounds: groups nest at most 256 deep, a control word has at most 32 letters and its number 10
// digits; damaged input gives what could be read, never a failure.
//
// Write: one RTF document with its font and colour tables; each block as \pard with its
// alignment, indents, spacing and tab stops; runs with their bold, italic, underline, size, font
// and colour; pictures as \pict\pngblip groups in hexadecimal; a block that starts a page as \page.
// Lengths: twips in RTF, points in the document (twips / 20).
//
// Owns nothing global; installs no hook.

#include <QString>

class QTextDocument;

namespace GestionRTF {

// Fills the document (cleared first) from an RTF text.
void RtfVersDocument(const QString& rtf, QTextDocument& document);
// The RTF text of a document.
QString DocumentVersRtf(const QTextDocument& document);
// The plain text of an RTF text: one "\n" per paragraph or line break, "\t" per tab, "\f" per page.
QString RtfVersTextePlain(const QString& rtf);

// The program's glyph fonts (their bytes are character codes, never Windows-1252).
bool EstPoliceSymboles(const QString& famille);

}  // namespace GestionRTF
