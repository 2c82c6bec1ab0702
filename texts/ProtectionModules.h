#pragma once
// The writers that turn a plain RTF module into its distributed, protected form: from the comment
// key line to the end marker every line is enciphered (.tyy, Blowfish in hexadecimal) or scrambled
// (.ryy), except the key parts of key lines; the header and the lines after the end marker stay
// plain. A key line is stored from its "_" on (the text in front of it as a line of its own), its
// key with RTF control words removed, and what followed the key, unless a lone "\par", as a
// further line. Used by the module compiler (datagen) and the maintenance command.
//
// Owns nothing global; installs no hook.

#include <QString>
#include <QStringList>

namespace GestionRTF {

// One source line into the protected form, appended to `sortie`. etat: inside the protected
// stretch. Returns the new state. A key line holding control words inside its key is refused:
// `erreur` gets the line and its stripped key, and nothing is written.
bool ConvertirLigneSource(bool chiffre, QStringList& sortie, bool etat, const QString& ligne, QString* erreur);
// A whole module (lines without their line ends). `erreurs` receives the refused lines; without
// it each refused line is shown in a box titled "Erreur" (the line, CR LF, its stripped key).
QStringList ConvertirSourceModule(const QStringList& lignes, bool chiffre, QStringList* erreurs = nullptr);
// Every line as prefix + its ciphertext.
QStringList TranscoderFichierTexte(const QStringList& lignes, const QString& prefixe);

}  // namespace GestionRTF
