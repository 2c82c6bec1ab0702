#pragma once
// The successive charts of a return, lunation, ingress or daily-chart command, as the parameters
// dialogs list them before the chart is drawn (the chart parameters dialog and the compact dialog
// of the panels share them): the list around the date of the second chart, the one chosen by
// default, and the step to the next or the previous one.
//
// The list goes into ListeDates (entries 1..n), the chosen chart into LibelleProposeDialogue,
// NumeroProposeDialogue and DateProposeeDialogue (shell/PostMenu.h); the charts are computed in
// chart slot 2 with NumeroRevolution as their rank and PasRevolution as the step.

#include <QString>
#include <cstdint>

namespace Retours {

// How a caption writes its date: the chart parameters dialog's form, or the compact dialog's
// (day and month in full, the time with its seconds, "am"/"pm" on a 12-hour clock).
enum class FormeLibelle { Parametres, Compact };

// The command lists its successive charts.
bool EstCommandeRetour(int16_t commande);

// Computes the next chart of the list into slot 2 (PasRevolution periods on) and gives its
// caption: the age (the sign of an ingress, the Sun's angle of a monthly return), the date and
// time, "T.U.".
QString RetourSuivant(FormeLibelle forme);

// Lists n (at most 15) charts of CommandeCarte around slot 1's date and proposes the last one
// before the limit of the command (the first when none is before it). `lieuSlot0`: the daily
// chart's place is that of slot 0 (else slot 1). Gives the index chosen (0..n-1), -1 when the
// command lists nothing. Slot 1's date is put back afterwards.
int ListerRetours(int n, bool lieuSlot0, FormeLibelle forme);

// The proposed chart stepped one period forward (sens 1) or back (-1): its caption, rank and date
// become the proposed ones, and slot 1 takes its date.
void AvancerRetourPropose(int sens, FormeLibelle forme);

// OK with a proposed chart: slot 2 takes its date and rank (a quarter period on for the lunisolar
// return 118; the computed moment of slot 1 too for 399), the slot's calendar is slot 1's.
void AppliquerRetourPropose(int16_t commande);

}  // namespace Retours
