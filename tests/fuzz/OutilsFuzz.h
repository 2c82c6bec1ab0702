#pragma once
// What the fuzz harnesses share: a private temporary folder that stands for the program's data
// and documents folders, the input written there as a file of a given name, and message boxes
// that show nothing and answer "No" (a reader that asks must never end the run).

#include <QString>
#include <cstddef>
#include <cstdint>

namespace OutilsFuzz {

// Sets the program's folders to the temporary folder and silences the message boxes; once.
void Initialiser();
// The temporary folder, ending with "/".
QString Dossier();
// Writes the bytes as the file `nom` of the temporary folder (replacing it); its path.
QString EcrireFichier(const QString& nom, const uint8_t* data, size_t size);
// Removes the file `nom` of the temporary folder, if present.
void Supprimer(const QString& nom);
// The input as text, decoded as Windows-1252 (every byte is a character).
QString Texte(const uint8_t* data, size_t size);

}  // namespace OutilsFuzz
