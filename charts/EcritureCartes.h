#pragma once
// Writing chart lines: the line of one entry level built from its fields, the insertion of a line
// into its chart file in name order (or the removal of a line by name) with a backup copy of the
// file, and the reverse, a chart line put back into the fields of a level.
//
// The entry forms keep a level's fields in SaisieNiveau and call these routines; the forms
// themselves come with the entry windows. Every rewrite keeps a copy of the old file in
// DossierDocuments + "Velmor_Gam/Back/" and replaces the file atomically; a failure leaves the
// file as it was and is reported to the caller and shown to the user.

#include "charts/GestFichiers.h"

#include <QString>
#include <QList>
#include <QStringList>
#include <array>
#include <cstdint>

// The fields of one entry level as the entry forms hold them.
struct SaisieNiveau {
    QString Nom, Prenom;
    // Date and time boxes as typed (year as typed; the others are read as numbers).
    QString Annee, Mois, Jour, Heure, Minute, Seconde;
    bool AvecSecondes = false;       // the level's entry record asks for seconds
    bool Julien = false;             // Julian-calendar menu item checked (full form only)
    bool FormeSimplifiee = false;    // the simplified form never writes "J"
    QString TagLongitude, TagLatitude;   // 002E2100, 48N5200
    bool VilleAuto = true;           // automatic town search box ticked
    QString Pays, Zone, Ville;
    QString TagDecalage;             // 01E00 (hours, E or W, minutes)
    QString TagTypeDecalage;         // "", "NH", "UT", "%", ".", "LMT", "ALT"
    bool DecalageAutoCoche = false;  // automatic-offset box ticked
    int16_t HeuresEte = 0;           // whole summer-time hours of kind "%"
    int16_t Sexe = 2;                // 0 M, 1 F, 2 unknown
    std::array<QString, 3> Codes;
    QString Notes;                   // may hold line breaks
};

namespace S0A {

// Town normal form: trimmed; a double blank inside kept as exactly two blanks.
QString NormaliserTexteVille(const QString& texte);
// A field of 1 to 11 made safe for the line: commas become ";" and line breaks blanks.
QString ChampSur(const QString& texte);
// The 12-field line of a level.
QString ConstruireLigneCarte(const SaisieNiveau& n);
// The fields of a level from a chart line (the reverse of ConstruireLigneCarte).
SaisieNiveau LireLigneDansNiveau(const QString& ligne);
// What the chart line of a level keeps of the texts typed into it, when that is not what was
// typed: the line separates its fields by commas (a comma is written as ";") and a reader takes
// a double quote off each end of a field. Text 8075, then one line per text changed ("Names :
// 'Dupont*Jean "Jo'"); empty when the line keeps every name, town and code as typed.
QString TexteGardeParLigne(const SaisieNiveau& n);
// The stored offset of a shown line differs from the computed one by more than 42 seconds, for
// the offset kinds that are checked (plain, "." and "%"), outside protected files and batch runs.
bool DecalageAVerifier(const QString& tagTypeDecalage, bool fichierProtege, float decalageLigne, float decalageCalcule);

struct ResultatEnregistrement {
    bool erreurCreation = false;   // a new file could not be created
    bool enregistre = false;       // the file now holds the change
    bool identique = false;        // the same line was already there
    QString message;               // what went wrong (also shown)
};

// Inserts `ligne` into dossier + nom in name order (inserer), or removes the first line whose
// name is `ligne` (parNom) or begins with it. A chart of the same name asks 1462 (Yes replaces,
// No keeps both, Cancel stops) unless RemplacementSilencieux or a batch start code.
ResultatEnregistrement EnregistrerLigneCarte(bool inserer, bool parNom, const QString& dossier, const QString& nom,
                                             const QString& ligne);

// Why a chart file cannot take a saved chart: a protected collection (text 4906) or a file of
// the backup folder (text 4826); empty when it can.
QString RefusCibleEnregistrement(const QString& chemin);

// What saving a level gave: the messages for the level's message box (text, colour).
struct MessageNiveau {
    QString texte;
    int32_t couleur = 0;
};
// Saves the level into the chart file `chemin`: refused targets, an empty name (2221) or no
// file (1549) stop it; a ".qck" file takes a QCK line. The confirmation 2241 is given only when
// the file now holds the chart (or held it already), never after a failed write.
bool EnregistrerCarteNiveau(const SaisieNiveau& n, const QString& chemin, QList<MessageNiveau>& messages);

// Place mode: the town of the current entry level (its town box and coordinate tags, read through
// the entry services) saved into the user's place file of the level's country instead of a
// chart line. A place file of the program whose name begins with "world" is first copied into
// the user's place folder when the user has none. False when the level has no country.
bool EnregistrerVilleNiveau();

// The backup copy of a chart file (DossierDocuments + "Velmor_Gam/Back/" + name).
QString CheminSauvegarde(const QString& nom);
// Writes the new lines over a chart file after saving the old one as its backup. False (and a
// message shown) when the backup or the write failed; the file is then unchanged.
// The lines are written in the character set the file was read in.
bool RemplacerAvecSauvegarde(const QString& chemin, const QStringList& lignes, QString* erreur = nullptr,
                             GestFichiers::Codage codage = GestFichiers::Codage::Cp1252);

}  // namespace S0A
