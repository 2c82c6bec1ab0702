#pragma once
// The header variables of an interpretation text: one string of tag and value pairs ("|LE|" the
// date of today, "|A2|" the solar-return year, "|T1|" and "|T2|" the names, "|NE|" and "|N2|" the
// birth lines, "|VI|" and "|V2|" the places, "|JJ|" the period of a forecast or return) appended
// to the key of a header paragraph, so that the keyed reading puts the values in place of the
// tags; and the birth line and place of a chart slot.
//
// Owns the hook table GestionShowTextes::ServicesEntete (declared by Crochets::DeclarerTexts): the
// chart drawing answers NomCompletCarte and LigneDateHeureLieu (Dessin::InstallerServices), the
// command layer LigneChoix and NiveauFenetreDeSaisie (Commandes::InstallerServices); TextePeriodeTechnique waits for
// the chart drawing's period text and PeriodeRevolutionFenetre for the text windows.

#include <QString>
#include <cstdint>
#include <functional>

namespace GestionShowTextes {

struct ServicesEnteteType {
    // Chart drawing: the name and first name of a slot. Default: name and first name joined.
    std::function<QString(int16_t slot)> NomCompletCarte;
    // Chart drawing: the data line of a chart slot (date, time, zone, place, coordinates) with
    // the separator between its parts. Default: "".
    std::function<QString(const QString& separateur, bool slot3Sauve, int16_t slot, int16_t precision,
                          bool avecDate, int16_t styleJour, bool avecUT, bool avecCoordonnees, bool avecLieu)>
        LigneDateHeureLieu;
    // Chart drawing: text `numero` with "|1" and "|2" the start and end of the current command's
    // period, in the date style given. Default: "".
    std::function<QString(int16_t precision, int16_t style, int32_t numero)> TextePeriodeTechnique;
    // Command layer: the saved choice line n of the text windows. Default: "".
    std::function<QString(int16_t ligne)> LigneChoix;
    // Text windows: the period caption of the solar-return year in the family-0 window (created
    // when missing). Default: "".
    std::function<QString()> PeriodeRevolutionFenetre;
    // Command layer: the chart-window level of an entry level. Default: the entry level itself.
    std::function<int16_t(int16_t niveauSaisie)> NiveauFenetreDeSaisie;
};
inline ServicesEnteteType ServicesEntete;

// Text kinds of a header: 0 natal, 1 forecast, 2 comparison of two charts, 3 solar return.
// The header variables string of a text of that kind.
QString ConstruireBalisesEntete(int16_t genre);
// Today's date in the long form of the text language (LangueTextes, else LangueCourante): the
// value of "|LE|", so that a French text reads a French date whatever the system's language.
QString DateDuJourTexte();
// The period code of a forecast header (0 "pour le" and slot 2's data line, 4 "pour le" and
// slot 1's date, 10 "du |1 au |2", 11 "de |1 a |2") for the shown chart's command, the running
// command and the module's choice line.
int16_t CodePeriodePrevision(int16_t commandeCarte, int16_t commandePrecedente, const QString& ligneChoix);
// Birth word of the slot's person, a blank, the slot's local date and time joined by `joint`
// ("" " a " and the time, "NO" the date alone).
QString LibelleNatif(int16_t slot, const QString& joint);
// The town of a slot, trimmed, runs of blanks inside it at most two long; "" when the field
// starts with a NUL.
QString LibelleLieu(int16_t slot);

}  // namespace GestionShowTextes
