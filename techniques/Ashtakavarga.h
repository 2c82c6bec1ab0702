#pragma once
// Ashtakavarga (namespace HI): the benefic points (bindus) that each of the seven planets gives to
// the twelve signs from the eight reference points of a chart (the seven planets and the
// Ascendant), and the total of each sign. The rules are not built in: they are read from the
// program's file Ashta.dat, so that a user may follow another author.
//
// Ashta.dat is a list of items separated by commas and line ends, strings in double quotes: a
// heading, then seven sections, one per planet in the Indian order (Sun, Moon, Mars, Mercury,
// Jupiter, Venus, Saturn), each a name, the number N of points the planet gives, and N + 7 house
// numbers in eight groups (references Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn,
// Ascendant), the first seven groups ended by a 0; a house is counted from its reference, 1 being
// the reference's own sign. The file is read strictly: a missing item, a house outside 1..12 or
// given twice in a group, a count that does not match its houses or anything after the seventh
// section makes the whole file refused with the line where the reading stopped.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace HI {

struct ReglesAshtakavarga {
    // maisons[planet][reference]: planet and reference in the Indian order, reference 7 the
    // Ascendant; houses 1..12 from the reference.
    std::array<std::array<std::vector<int16_t>, 8>, 7> maisons;
};

struct LectureAshtakavarga {
    std::optional<ReglesAshtakavarga> regles;
    int ligne = 0;        // where a refused file stopped being read (1-based)
    int32_t raison = 0;   // the text number of the reason
};
LectureAshtakavarga LireAshtakavarga(const QByteArray& contenu);

struct Ashtakavarga {
    std::array<std::array<int16_t, 12>, 7> points{};   // [planet][sign 0..11]
    std::array<int16_t, 12> totaux{};
};
// The points of the seven planets from the signs (0..11) of the references: the seven planets in
// the Indian order, then the Ascendant; a reference of sign -1 (the Ascendant of a chart without a
// birth time) gives no points.
Ashtakavarga CalculerAshtakavarga(const ReglesAshtakavarga& regles, const std::array<int16_t, 8>& signes);

// The table of command 429 for the chart of slot 0 (computed in its own zodiac): a heading row of
// the signs, a row per planet, its own sign in brackets, and the totals. A missing or damaged
// Ashta.dat gives a message and no rows; a chart without a birth time counts no points from its
// Ascendant. With `navamsa` the signs are those of the navamsa (the ninefold longitudes), as the
// companion table of the navamsa chart of the South Indian drawing shows them.
void TableauAshtakavarga(const std::function<void()>& titre, bool navamsa = false);

}  // namespace HI
