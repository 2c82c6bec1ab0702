#pragma once
// The name search over chart files and the choice of a level's chart file (module S0A).
//
// A search runs over one scope: the level's chart file (0), files chosen in the file dialog (1),
// every chart file of the level's folder (2), the birthdays of a period in the level's file (3),
// or the whole chart folder from the tool palette (4). Every scope but 3 also searches the
// protected collections of the program folder, each once. The entry forms show the hits in the
// list chooser (mode -2, or -3 from the palette) and read the chosen line back with
// LireTrouvaille.

#include "charts/ChoixListe.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace S0A {

struct RechercheNom {
    QString texte;                  // the text sought (capitals), or the birthday text
    QString titre;                  // the caption of the chooser: text 2230, a blank and the text
    QString lieu;                   // the place searched (file, files or folder)
    QList<Trouvaille> trouvailles;
    QString messageEchec;           // "'text' " + text 1438 when nothing was found
};

// Scopes 0, 2 and 4: `texte` is the name typed; `cheminNiveau` the level's chart file (scope 4
// searches DossierCartes). Scope 1: `fichiers` the chosen files (full paths).
RechercheNom ChercherNom(bool dechiffrer, int scope, const QString& texte, const QString& cheminNiveau,
                         const QStringList& fichiers = {});
// Scope 3: the charts whose birthday falls in the `jours` days that end on day/month.
RechercheNom ChercherAnniversaires(const QString& cheminNiveau, int jour, int mois, int jours);

// A chart file may not be saved into the program folder nor into the backup folder: the warning
// (text 4826) in `message` and false for such a folder.
bool DossierPermisSauvegarde(const QString& dossier, QString* message = nullptr);
// The file dialog of chart files for a level (its chart file `cheminNiveau`): for saving (a
// refused folder is warned and cancels), or several files for the search. The choice in
// NomFichierCourant and DossierCourant; false when cancelled or refused (DialogueAnnule set).
bool ChoisirFichierCartes(const QString& cheminNiveau, bool enregistrer, bool plusieurs);

}  // namespace S0A
