#pragma once
// The producers of the tables that this layer builds itself, and the heading row of a table:
// - the aspect table of a chart pair (the pair commands of the chart levels and of the level-3
//   chart: natal/natal, natal/chart, chart/chart ...), written through the table output with the
//   aspect columns, sorted by the orb column when shown;
// - the heading row (EcrireLigneUser): one caption per column code, underlined (sortable) when it
//   is the table's first row, italic further down.
// Producers of the later subsystems register their commands here (Enregistrer), so that the
// command layer's GenererTableau and the developer's tool TableauCommande reach every table the
// same way.
//
// windows/InstallationTableaux installs Produire as ServicesDispatch.GenererTableau and
// EcrireLigneUser as ASP::ServicesTableaux.EcrireLigneUser.

#include <QString>
#include <cstdint>
#include <functional>

namespace ProducteursTableaux {

// Registers the producer of a command (one per command; a second registration replaces it).
void Enregistrer(int16_t commande, std::function<void()> producteur);
bool EstProduit(int16_t commande);
// Writes the table of a command through the table output, from its opening to its end; false
// (and nothing written) when no producer is registered for it.
bool Produire(int16_t commande);
// Registers the producers of this layer (the aspect tables).
void EnregistrerProducteursDeBase();

// The slot pair of an aspect pair command (first, second); false for another command.
bool PaireAspects(int16_t commande, int16_t& premier, int16_t& second);

// Opens the table, writes its rows with `lignes` and ends it, with the chart's title lines before
// the rows on a listing (printed or in a file) and after them in a window, which takes its caption
// and heading labels once its rows are in.
void EcrireAvecTitre(const std::function<void()>& lignes);

// The caption of a column code (style 0: the table's own form).
QString TexteColonne(int16_t commande, int16_t code, int16_t style);
// Writes the heading row of the table being written from the current column codes; `texte`
// replaces the captions of codes 1 and 32 when not empty and is the caption of code 59.
void EcrireLigneUser(const QString& texte);

} // namespace ProducteursTableaux
