#pragma once
// Module mapi: delimited texts (counting fields, taking tokens, filling and joining arrays of
// strings), the node-pair test of one date search, and the sentence that tells in which menu a
// command is found (module MESSAGE).

#include <QString>
#include <QStringList>
#include <cstdint>

// Settings of the author study, read by mapi::TestCoupleNoeuds: pairs of a lunar node with
// Sun to Saturn, and of a slow planet with a lunar node.
inline bool OptionEtudeNoeudsPlanetes = false;
inline bool OptionEtudePlanetesLentesNoeuds = false;

namespace mapi {

// Number of fields of a delimited text, the delimiter compared without regard to case; a text
// ending with the delimiter has no empty last field. 0 for an empty text.
int32_t CompterChamps(const QString& texte, const QString& delimiteur);

// Fills every element of the array, first to last, with the next token of the text; elements
// beyond the last token become empty. The caller's text is not changed.
void DecouperDansTableau(QStringList& tableau, const QString& texte, const QString& delimiteur);

// The elements joined with the delimiter; leading empty elements add no delimiter.
QString JoindreTableau(const QStringList& tableau, const QString& delimiteur);

// Removes the first token from the text (the delimiter found without regard to case is taken
// as one character) and returns it without its outer blanks.
QString ExtraireJeton(QString& texte, const QString& delimiteur);

// Pair test of the node date search: a lunar node with Sun to Saturn, or a slow planet with a
// lunar node, each as the author study's settings allow.
bool TestCoupleNoeuds(int16_t a, int16_t b);

}  // namespace mapi

namespace MESSAGE {

// Caption of the top menu of rank m (0-9) of the main window's menu bar; the start-up installs it
// from the menu bar's model (shell/InstallationFondations.cpp). Unset: an empty caption.
inline QString (*LegendeMenu)(int16_t m) = nullptr;

// "Dans le Menu 'Options', sélectionner 'Aspects et Orbes'": where the command of text n is.
QString TexteMenuCommande(int16_t m, int32_t n);

}  // namespace MESSAGE
