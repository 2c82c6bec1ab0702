#pragma once
// Copies between chart slots and the current-charts file Temp.Do0: copy, swap or reset the
// entered data of a slot, copy a place, copy or clear computed points, give a slot its start
// chart, and keep the last entered chart line of each entry level (with its chart file) from
// one run to the next in DossierAppData + "Temp.Do0".
//
// The drawing's own per-slot tables (drawn positions, click zones, wheel rotation, the aspect
// slot pair of the levels) are copied through ServicesCopies, which the chart windows install.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

// Place choice of each slot (chart parameters dialog): 1, 9, 10, 11 take the place of slot 0,
// 1, 2, 3; 0 the slot's own place.
inline std::array<int16_t, 4> ChoixLieuSlot{};
// The chart line last entered or loaded for entry levels 0, 1, 2 (2 serves slots 2 and 3), and
// the chart file each belongs to.
inline std::array<QString, 4> LignesCartesCourantes;
inline std::array<QString, 4> FichiersCartesCourants;
// The slot remembered with the level state.
inline int16_t SlotMemorise = 0;

namespace ServicesCopies {
// Copies the drawing's tables of a slot (drawn positions, click zones, wheel rotation) and
// turns the source into the target in the current level's aspect slots. Default: nothing.
inline std::function<void(int16_t cible, int16_t source, bool ajusterAspects)> CopierDessinSlot;
}  // namespace ServicesCopies

namespace A2 {

// Mode 1 copies source into target, 2 swaps them (in increasing order, written back), 0 and 3
// reset the target to the present moment at the default place. A source 2 becomes the command's
// aspect slot (except for target 0 under command 339).
void CopierSaisie(int16_t mode, int16_t& cible, int16_t& source);
void CopierLieuSaisie(int16_t cible, int16_t source);
void CopierPositionsSlot(int16_t cible, int16_t source);
void EffacerPointSlot(int16_t point, int16_t slot);
// Gives the slot its chart by kind (1 saved line, 2 present moment, 3 fixed chart of the file
// settings, 4 LigneCarteCourante, 5 reset) and its active chart file. A chart file named on the
// command line is loaded first, once (kind becomes 1).
void SetFichierCartesActif(int16_t slot, int16_t& type);
// Reads (lecture) or writes DossierAppData + nom. Reading: false when the file is missing.
// Writing: false when it could not be written (the old file kept, the user told).
bool LireEcrireTempDo0(bool lecture, const QString& nom);
// Line breaks to "¤¤" (vers le fichier: CR LF, then lone CR) and back to CR LF.
QString ConvertirSautsLigne(bool versFichier, const QString& texte);

}  // namespace A2
