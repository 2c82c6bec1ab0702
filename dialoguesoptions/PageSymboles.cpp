/*
 * Maps stored glyph styles and designs to a record, derives glyph codes and preview strings from
 * it, and writes back what changed. The table in Groupes ties the parts together: its row number
 * is also the index into Etat::designs, and its slot tells Ouvrir and Accepter where the design is
 * stored. The previews read the record, not the options, so they can follow choices that are not
 * yet accepted.
 */
#include "dialoguesoptions/PageSymboles.h"

#include "core/GestionFontes.h"
#include "options/Options.h"

#include <cstdlib>

namespace PageSymboles {

namespace {

// The group of a point's designs, -1 when the point has none.
int GroupeDuPoint(int16_t point)
{
    // The result indexes Groupes() and Etat::designs, so it must follow the row order of that
    // table. Group 0 belongs to the signs and no point leads to it.
    switch (point) {
    case 1: return 1;
    case 7: return 2;
    case 8: return 3;
    case 9: return 4;
    case 11: return 5;
    default: return -1;
    }
}

QString Caractere(int32_t c) { return c >= 32 ? QString(QChar(char16_t(c))) : QString(); }

// The twelve points in the symbols font (fixe) or the astrological font; a point without a
// character is left out.
QString ApercuPoints(const Etat& e, bool fixe)
{
    QString r;
    for (int16_t p = 0; p <= 11; ++p) r += Caractere(GestionFontes::CaractereSymbole(fixe, CodeGlyphe(e, p)));
    return r;
}

}  // namespace

const std::array<Groupe, 6>& Groupes()
{
    static const std::array<Groupe, 6> g{{
        {140, true, 10, 0, {{273}, {276}}},
        {141, false, 1, 2152, {{278}, {293}, {278, 293}, {301, 302, 303, 305, 306, 307}}},
        {145, false, 7, 0, {{284}, {287}}},
        {142, false, 8, 0, {{285}, {288}, {289}}},
        {143, false, 9, 0, {{286}, {290}, {291}, {292}}},
        {144, false, 11, 0, {{295}, {296}}},
    }};
    return g;
}

Etat Ouvrir()
{
    Etat e;
    // The minus sign is dropped for display: a stored -4 opens as 4, and Accepter leaves the -4 in
    // place until another style is chosen.
    const int16_t s = int16_t(std::abs(OptInt[79])), p = int16_t(std::abs(OptInt[80]));
    e.styleSignes = s <= 5 ? s : int16_t(-1);
    e.stylePoints = p <= 4 ? p : int16_t(-1);
    for (size_t g = 0; g < 6; ++g) {
        const int16_t v = OptInt2[size_t(Groupes()[g].slot)];
        e.designs[g] = v >= 0 && size_t(v) < Groupes()[g].codes.size() ? v : int16_t(-1);
    }
    return e;
}

bool DesignsSignesActifs(int16_t style) { return style == 1 || style == 4; }
bool DesignsPointsActifs(int16_t style) { return style == 1 || style == 4; }

int16_t CodeGlyphe(const Etat& e, int16_t point)
{
    // The Moon's designs 0 and 2 both show the first crescent; its last design the phases.
    static const std::array<int16_t, 4> lune{278, 293, 278, 301};
    const int g = GroupeDuPoint(point);
    const int16_t d = g >= 0 ? e.designs[size_t(g)] : int16_t(0);
    switch (point) {
    case 1: return d >= 0 && d < 4 ? lune[size_t(d)] : int16_t(278);
    case 10: return 294;
    default:
        // Points without a group count on from 277, so point 6 gives 283. Point 10 needs its own
        // case above because 277 + 10 = 287 is the second design of point 7.
        if (g < 0) return int16_t(277 + point);
        // An unset design (-1) falls back to the first one.
        return Groupes()[size_t(g)].codes[d >= 0 && size_t(d) < Groupes()[size_t(g)].codes.size() ? size_t(d) : 0][0];
    }
}

QString ApercuPointsSymboles(const Etat& e) { return ApercuPoints(e, true); }

QString ApercuSignesSymboles(const Etat& e)
{
    QString r;
    // Sign 9 is character 173 + 9 = 182 unless design 1 of group 0 swaps in 97.
    for (int s = 0; s <= 11; ++s) r += QChar(char16_t(s == 9 && e.designs[0] == 1 ? 97 : 173 + s));
    return r;
}

QString ApercuSignesSymboles2()
{
    QString r;
    for (char16_t c = 65; c <= 76; ++c) r += QChar(c);
    return r;
}

QString ApercuPointsAstro(const Etat& e) { return ApercuPoints(e, false); }

QString ApercuSignesAstro(const Etat& e)
{
    QString r;
    for (int16_t s = 0; s <= 11; ++s) {
        // For sign 9 the two results, 264 + 9 = 273 and 276, are the codes listed for group 0.
        const int16_t code = s == 9 && e.designs[0] == 1 ? int16_t(276) : int16_t(264 + s);
        r += QChar(char16_t(GestionFontes::CaractereSymbole(false, code)));
    }
    return r;
}

int Accepter(const Etat& ouverture, const Etat& courant)
{
    int n = 0;
    if (courant.styleSignes >= 0 && courant.styleSignes != ouverture.styleSignes) {
        OptInt[79] = courant.styleSignes;
        ++n;
    }
    if (courant.stylePoints >= 0 && courant.stylePoints != ouverture.stylePoints) {
        OptInt[80] = courant.stylePoints;
        ++n;
    }
    for (size_t g = 0; g < 6; ++g)
        if (courant.designs[g] >= 0 && courant.designs[g] != ouverture.designs[g]) {
            OptInt2[size_t(Groupes()[g].slot)] = courant.designs[g];
            ++n;
        }
    return n;
}

}  // namespace PageSymboles
