#pragma once
// The unequal constellations of the sidereal zodiac (form FrmZodInegal, opened from the zodiac
// tab of the techniques page): the twelve starts of the constellations, in degrees from 0° of the
// sidereal Aries, held in OptZod(0..11) with OptZod(12) = OptZod(0) + 360. The dialog edits a
// copy: the published divisions of its menu fill the boxes, OK checks the typed starts and writes
// them, Cancel writes nothing.

#include <QString>
#include <array>
#include <cstdint>

namespace ZodiaqueInegal {

using Bornes = std::array<float, 13>;

// The boxes' texts of the starts.
std::array<QString, 12> Textes(const Bornes& b);
// The division k of the menu (0 twelve signs of 30 degrees, 1 Astro-Agro, 2 SternKalender,
// 3 Wachsmuth, 4 Vreede/Schultz, 5 Tucker), OptZod left as it is.
Bornes Division(int k);
// The caption of menu entry k (0..6).
QString LegendeMenu(int k);

// The typed starts read: a comma reads as a decimal point. Refused (the text number of the
// message and the constellation at fault, 0 Aries .. 11 Pisces) when a box holds no number, or
// when a start does not lie after the previous one, or Pisces does not start less than 360
// degrees after Aries: the signs would overlap.
struct Lecture {
    Bornes bornes{};
    int32_t refus = 0;
    int constellation = -1;
};
Lecture Lire(const std::array<QString, 12>& textes);
// The message of a refusal.
QString Message(const Lecture& l);

// The constellations' names beside the boxes.
const std::array<const char*, 12>& Noms();

}  // namespace ZodiaqueInegal
