#pragma once
// The UT offset dialog of an entry level (NewEte) as a record apart from its window: which of the
// five kinds is chosen (a hand-made offset, local mean time, local true time, universal time, a
// fixed standard zone with automatic summer time), the hours and minutes with east or west, the
// caption; opened from the current level of the entry form and written back into it on OK.
// Cancel leaves the level's offset, kind and label as they were.

#include <QString>
#include <cstdint>

struct EtatDecalageDialogue {
    int16_t Option = 0;              // OptTZSDT(0..4)
    QString Heures, Minutes;         // Txts(0), Txts(1)
    bool Est = false;                // ChxHEW(0); ChxHEW(1) otherwise
    QString Legende;                 // the dialog's caption
    QString LegendeCadre;            // CadH
    bool CadreVisible = true, CadreActif = true, FuseauActif = true;
    bool OptionVraieVisible = true;  // local true time is not offered for the usual place
};

namespace NewEteModele {

// The codes left by the five options: ".", "LMT", "ALT", "UT", "%".
QString CodeOption(int16_t option);
// Opens the dialog on the current entry level.
EtatDecalageDialogue Ouvrir();
// The frame state of an option (option 3 also sets both boxes to "0").
void ChoisirOption(EtatDecalageDialogue& e, int16_t option);
// A line of the time-zone list ("-3h30 ..."): the offset shown in hours, minutes, east or west.
void AppliquerFuseau(EtatDecalageDialogue& e, const QString& ligne);
// Closing: OK writes the offset, its code and its label into the level; Cancel sets
// DialogueAnnule and changes nothing else.
void Fermer(const EtatDecalageDialogue& e, bool annule);

}  // namespace NewEteModele
