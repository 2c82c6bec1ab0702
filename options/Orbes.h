#pragma once
// Option accessors of the aspects: the fourteen programmable aspects (angles and orbs), the
// orbs of the other aspects, the colour slot of an aspect code, the default colour of an aspect
// group, the aspect that an angle stands for, and the pair-orb file OrbesPlaPla.dat.

#include <QString>
#include <cstdint>
#include <vector>

namespace GestionOptions {

// Programmable index 0..13 <-> aspect codes 25..30, 42..49.
float GetValAspProgrammable(int16_t index);
int16_t NumeroAspProgrammable(int16_t index);
int16_t IndexAspProgrammable(int16_t code);
bool EstAspProgrammable(int16_t code);

// Orb of an aspect in degrees (programmable: OptReel(87 + i); others OptInt2(17 + code) / 10).
float GetOrbeAspect(int16_t code);
void SetOrbeAspect(int16_t code, float orbe);

// Slot of OptCouleur that colours an aspect, group or mark code.
int16_t IndexCouleurPoint(int16_t code);
// Writes the default colour of the code's aspect group into its colour slot.
void CouleurPointSpecialDefaut(int16_t code);
// The aspect code an angle in degrees stands for, 0 when none.
int16_t NumeroAspectAngle(float angle);

// ---- OrbesPlaPla.dat: 4-byte single-precision records numbered from 1 ----
// Records 1..100: the percentage of the pair orb each aspect code takes; record
// 101 + 47 n + m: the orb in degrees of the pair of points n and m (0..46).
inline constexpr int NombreEnregistrementsOrbesPlaPla = 2309;
inline constexpr qint64 TailleFichierOrbesPlaPla = 4 * NombreEnregistrementsOrbesPlaPla;   // 9236 bytes

QString CheminOrbesPlaPla();
// The default contents, records 1..2309 (element 0 is record 1).
std::vector<float> OrbesPlaPlaDefaut();
// Writes the default records over the file (a longer file keeps its tail). A file that cannot
// be written is reported with a message; returns whether it was written.
bool InitFichierOrbesPlaPla(bool garderFin = true);
// The records of the file, 1..2309 (element 0 is record 1). A missing file is created with
// the defaults; a file that is too short or unreadable is rebuilt with the defaults after a
// message. The defaults are returned when even that fails.
std::vector<float> LireFichierOrbesPlaPla();
// Writes the records 1..2309 (element 0 is record 1) over the file through the checked writer of
// user files (a longer file keeps its tail); a failure is reported and leaves the old file.
bool EcrireFichierOrbesPlaPla(const std::vector<float>& enregistrements);
// One record n (1..2309) for the aspect search, the file opened and closed at each call. False
// when the file does not exist (it is not created here) or n is outside the records. A file of
// any other size than 9236 bytes is rebuilt with exactly the default records after a message,
// and the default record is given; nothing is read past the file's end. A record that is not a
// number, negative or beyond 1000 is damaged: the default record is given (reported once).
bool LireEnregistrementOrbesPlaPla(int n, float& valeur);

}  // namespace GestionOptions
