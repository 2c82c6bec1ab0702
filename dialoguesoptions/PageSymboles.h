#pragma once
// The symbols page of the options loop (dialog 547, form frmOptSymb): the glyph style of the
// signs (OptInt(79)) and of the planets (OptInt(80)), and the designs of a few glyphs (Capricorn,
// Moon, Uranus, Neptune, Pluto, Ceres in OptInt2(140..145)), with the previews of each style.
// Glyph codes are those of the program's fonts: Chiron is 294 (320 is the Part of Fortune).

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace PageSymboles {

// A group of designs: its slot of OptInt2, the caption's text or point, and the glyph codes each
// design shows on its button.
struct Groupe {
    int16_t slot;
    bool signes;                                 // on the signs tab (Capricorn)
    int16_t nomPoint;                            // the group's caption: the name table's entry
    int32_t texte;                               // or a text number (0: the name)
    std::vector<std::vector<int16_t>> codes;     // one entry a design
};
const std::array<Groupe, 6>& Groupes();

struct Etat {
    int16_t styleSignes = 1;    // 0..5, -1 none
    int16_t stylePoints = 1;    // 0..4, -1 none
    std::array<int16_t, 6> designs{};   // per group, -1 none
};
Etat Ouvrir();

// The designs may be chosen: Capricorn with sign styles 1 and 4, the planets' designs with point
// styles 1 and 4.
bool DesignsSignesActifs(int16_t style);
bool DesignsPointsActifs(int16_t style);

// The glyph code of a point 0..11 with the designs of the record.
int16_t CodeGlyphe(const Etat& e, int16_t point);
// The previews: planets and signs in the symbols font (style 4; style 5 the second sign
// design) and in the astrological font (style 1).
QString ApercuPointsSymboles(const Etat& e);
QString ApercuSignesSymboles(const Etat& e);
QString ApercuSignesSymboles2();
QString ApercuPointsAstro(const Etat& e);
QString ApercuSignesAstro(const Etat& e);

// Writes what the user changed; the number of slots written.
int Accepter(const Etat& ouverture, const Etat& courant);

}  // namespace PageSymboles
