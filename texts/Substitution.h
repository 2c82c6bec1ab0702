#pragma once
// Variable codes in texts of modules and listing lines, replaced when the text is produced:
//   "^^nnn" the character of Windows-1252 code n ("^^000" the character 0);
//   "$_nn"  a printer style code (removed; while printing its style is recorded);
//   "$$nnn" the script variable n, right-aligned in 3 characters (whole-number variables) or 5;
//   "&&nnL" chart item n of the family of letter L (P a point, M a house, A an aspect list,
//           F a strength, any other letter the chart's name, date, place, age ...).
// The scan resumes one character after a code whose value is shorter than its digits, so a code
// directly after one that became empty is passed over.
//
// Owns VariablesScript (the interpretation script's numeric variables, filled by the script
// engine), DernierCodePolice and CodeAspectTexte, and the hook table PO::ServicesSubstitution:
// the command classes answer DansClasse (shell, Commandes::InstallerServices), the chart drawing
// answers LigneDonneesSlot (Dessin::InstallerServices); the strengths and the chart tables answer
// ForcePlanete and PositionSecondaire when they are built.

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

inline std::vector<double> VariablesScript = std::vector<double>(251, 0.0);
inline int16_t DernierCodePolice = 0;
inline int16_t CodeAspectTexte = 0;

namespace PO {

// Services of the layers above, installed by their owners at start-up. An empty entry gives the
// least answer noted.
struct ServicesSubstitutionType {
    // Command classes: the command belongs to the named class ("composite", "composite-synastrie",
    // "direction-progression", "age-date-du-jour"). Default: false.
    std::function<bool(const QString& classe, int16_t commande)> DansClasse;
    // Chart drawing: the data line of a slot with "|" between its fields (weekday, date and time,
    // universal time, coordinates; no place), date precision 2, the long weekday name. Default: "".
    std::function<QString(int16_t slot)> LigneDonneesSlot;
    // Strengths: the score of planet 0..9 of a slot; 360000 when none. Default: 360000.
    std::function<double(int16_t slot, int16_t point)> ForcePlanete;
    // Chart tables: a longitude (degrees) in the second display system of the kind given
    // (option 52). Default: "" (nothing is appended).
    std::function<QString(int16_t genre, int16_t point, double longitudeDegres)> PositionSecondaire;
};
inline ServicesSubstitutionType ServicesSubstitution;

// False for the whole-number variables 26-48, 76-98, 126-137, 176-187 and 226-235.
bool EstVariableDecimale(int n);
// Every code of one kind replaced. For kinds 1, 3 and 4 `remplacement` ends holding the last value;
// for kind 2 and kinds 5 and above it is the text put in place of each code.
QString SubstituerVariables(int genre, QString& remplacement, const QString& texte);
// The text of "&&" chart item n of a letter for the current slot; `ligneDonnees` is the slot's
// data line of ServicesSubstitution.LigneDonneesSlot (items 2 and 6).
QString ElementCarte(int n, QChar lettre, const QString& chiffres, const QString& ligneDonnees);

}  // namespace PO
