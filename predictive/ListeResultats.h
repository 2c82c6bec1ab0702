#pragma once
// The list of the results of a date search in date order, one row a result, written through the
// table output (core/SortieTableau.h) by the column codes of the results table (table kind 11,
// set by the caller before): the technique (31), the moving point (36) and the point reached
// (32) with their positions (37, 33), the houses (28, 27), the value (35), dexter or sinister
// (6), the arc of a primary direction (34), the dates (38, and 39 for the end of a period), the
// sense of a direction (40), the aspect inside the natal chart (7), the chart line's parts (51,
// 52). A cell a row has nothing for is the empty-cell mark; a column no row wrote is hidden
// (code -1). The heading row is the table output's captions of the codes (the hook
// ASP::ServicesTableaux.EcrireLigneUser, installed by the table windows). No hook of its own.

#include "core/MiseEnFormeTypes.h"
#include "predictive/FichierDates.h"
#include "predictive/SuiviLignes.h"

#include <QString>

#include <functional>
#include <vector>

namespace DAT1 {

struct OptionsListe {
    int16_t mode = 0;             // display kind: 0 one date, 1 two dates
    int16_t modeCibles = 1;       // 1 exact dates only; 2..4 periods (ModeCiblesRecherche)
    int16_t calendrier = 0;       // the calendar flag of chart slot 2
    bool coupee = false;          // the search reached its largest number of results
    // Column 31: the technique (or the chart) of a record, in its colour.
    std::function<TypTexteCouleur(const EnregistrementDate&)> technique;
    // Columns 51 and 52 of the searches over a chart file: the first name and the notes of the
    // record's chart line.
    std::function<QString(const EnregistrementDate&, int16_t code)> partieLigneCarte;
    // The busy window's bar and the pending events while the rows are made; a stop ends the rows
    // there, the list then cut short ("...").
    SuiviLignes suivi;
};

// The technique column's text of a record's command, and the index of its colour
// (OptCouleur(181 + index); -1 for OptCouleur(180)); `suffixe` gives the words that follow the
// primary directions' title (the sense: false direct, true converse) and the mundane directions'
// (the zodiac: false in mundo, true converse).
struct TexteTechnique {
    QString texte;
    int16_t couleur = -1;
};
TexteTechnique TexteTechniqueCommande(int16_t commande, const std::function<QString(int16_t commande)>& suffixe);

// Writes the table of `enregistrements` (the rows of the pairing); they are put in date order
// first, equal dates keeping their order. With no column codes set, the list takes the moving
// point, the value, the point reached and the dates.
void ListerResultats(std::vector<EnregistrementDate> enregistrements, const OptionsListe& options);

}  // namespace DAT1
