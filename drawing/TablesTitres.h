#pragma once
// The command-to-text tables of the titles, kept as data (donnees/DescriptionsTechniques.tsv and
// donnees/NomsTechniques.tsv, compiled in as resources) and read by one reader. A table is lines
// of tab-separated fields; "#" starts a comment line, blank lines are skipped. A line that does
// not parse is left out and reported in the error list, never guessed.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <vector>

namespace TablesTitres {

// The lines of a table with exactly `colonnes` fields each; a line with another number of fields
// goes to `erreurs` ("line N: text") and is left out.
std::vector<QStringList> LireLignes(const QString& texte, int colonnes, QStringList* erreurs = nullptr);

// ---- Technique descriptions ----
struct LigneDescription {
    int16_t commande = 0;
    int32_t texte = 0;            // 0 when the program composes the description ("*")
    bool sideral = false;         // S
    bool zodiaque = false;        // Z
    bool date = false;            // D
    bool dateToujours = false;    // W
    QString remplacement;         // what fills "|1" (empty: nothing)
    // Another text in a state: "quartier" or "codeK" (start code K), its text number or, when
    // `varianteTexte` is not empty, a fixed text.
    QString varianteEtat;
    int32_t varianteNumero = 0;
    QString varianteTexte;
};
std::map<int16_t, LigneDescription> LireDescriptions(const QString& texte, QStringList* erreurs = nullptr);

// ---- Technique names ----
struct LigneNom {
    int16_t commande = 0;
    QChar forme = u'-';     // M menu form, P piece, X composed, - empty
    int32_t texte = 0;      // 0 for "*" or "-"
    int16_t modeNiveaux = 0;
    int16_t paire[2] = {-1, -1};
    bool harmonique = false;
};
std::map<int16_t, LigneNom> LireNoms(const QString& texte, QStringList* erreurs = nullptr);

// The tables shipped with the program (read once from the resources).
const std::map<int16_t, LigneDescription>& Descriptions();
const std::map<int16_t, LigneNom>& Noms();
// The row of a command, or nullptr.
const LigneDescription* DescriptionDe(int16_t commande);
const LigneNom* NomDe(int16_t commande);

}  // namespace TablesTitres
