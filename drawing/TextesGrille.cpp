/*
 * Resolves the glyph number or symbol-font character of a table cell to the code of a point, sign,
 * house or aspect, then asks a helper for that code's label in the wanted kind. Labels come from
 * GestionOptions or from optional hooks in ServicesDuDessin, and a missing hook is tolerated.
 * GetTexteCelluleSymbole tries the general glyph lookup first and turns to the meaning of the
 * column only when that gives nothing. A glyph lookup also changes the shared AspectCourant.
 */
#include "drawing/TextesGrille.h"

#include "core/Commandes.h"
#include "core/GestionFontes.h"
#include "core/Ressources.h"
#include "drawing/CatalogueSymboles.h"
#include "drawing/EtatDessin.h"
#include "options/GestionOptionsNoms.h"

#include <algorithm>
#include <initializer_list>
#include <map>

namespace {

// An installed hook answers for every kind, 0 included; without it kind 0 gives the name and any
// other kind the abbreviation.
QString LibellePoint(int16_t genre, int16_t point)
{
    if (ServicesDuDessin.LibellePointParType) return ServicesDuDessin.LibellePointParType(genre, point);
    return genre == 0 ? GestionOptions::NomPoint(point) : GestionOptions::AbreviationPoint(point);
}

QString NomSigne(int16_t genre, int16_t signe)
{
    if (genre == 0) return GestionOptions::NomSigne(signe);
    if (genre >= 1 && genre <= 3) return ServicesDuDessin.CodeSigne ? ServicesDuDessin.CodeSigne(signe) : QString();
    return {};
}

QString NomMaison(int16_t genre, int16_t maison)
{
    if (genre == 0) {
        bool replier = false;
        int16_t m = maison, f = 4;
        return GestionOptions::NomMaison(replier, m, f).Texte;
    }
    if (genre >= 1 && genre <= 3)
        return ServicesDuDessin.CodeMaisonScript ? ServicesDuDessin.CodeMaisonScript(maison) : QString();
    return {};
}

QString NomAspect(int16_t genre, int16_t aspect)
{
    // TexteAspect is not passed the aspect, so the number must be in AspectCourant before that
    // call; it stays there after the return.
    AspectCourant = aspect;
    if (genre == 0) {
        int16_t f = 4;
        return GestionOptions::TexteAspect(f).Texte;
    }
    if (genre >= 1 && genre <= 3) return ServicesDuDessin.CodeAspect ? ServicesDuDessin.CodeAspect(aspect) : QString();
    return {};
}

}  // namespace

namespace GR1 {

QString GetTexteSymboleGrille(int16_t genre, int16_t caractere)
{
    // -1 and -99 stand for "no point" and "no sign"; if both survive the decoding, the text is
    // empty. A decoded point wins over a sign.
    int16_t point = -1, signe = -99;
    GestionFontes::DecoderCaractereSymbole(caractere, point, signe);
    if (point != -1) return LibellePoint(genre, point);
    if (signe != -99) return GestionOptions::NomSigne(signe);
    return {};
}

QString GetTexteNumeroSymbole(int16_t genre, int16_t g)
{
    // Cleared on each lookup, so that a glyph that is no aspect does not leave the previous aspect
    // behind.
    AspectCourant = 0;
    auto point = [&](int16_t p) { return LibellePoint(genre, p); };
    // Has to precede the range below, which would read 264 as sign 0; after command 426 or 407 it
    // stands for point 17.
    if (g == 264 && (CommandePrecedente == 426 || CommandePrecedente == 407)) return point(17);
    if (g >= 264 && g <= 275) return NomSigne(genre, int16_t(g - 264));
    if (g == 276) return NomSigne(genre, 9);
    // The glyphs of points 2 and 3 are read from a table at run time, so they are compared here
    // and not in the fixed map.
    if (g == NumerosSymbolesPoints[2]) return point(2);
    if (g == NumerosSymbolesPoints[3]) return point(3);
    static const std::map<int16_t, int16_t> kPoints = {
        {277, 0},   {278, 1},   {293, 1},   {281, 4},   {282, 5},   {283, 6},   {284, 7},   {287, 7},   {285, 8},
        {288, 8},   {289, 8},   {286, 9},   {290, 9},   {291, 9},   {292, 9},   {294, 10},  {295, 11},  {296, 11},
        {309, 12},  {311, 12},  {312, 12},  {313, 12},  {310, 13},  {314, 14},  {316, 14},  {317, 14},  {315, 15},
        {318, 18},  {319, 18},  {320, 16},  {321, 16},  {322, 20},  {323, 22},  {324, 19},  {325, 21},  {326, 21},
        {329, 17},  {327, 24},  {328, 25},  {356, 23},  {473, 57},  {349, 33},  {350, 32},  {351, 34},  {352, 35},
        {353, 36},  {354, 38},  {355, 37},  {308, 47},
    };
    if (const auto it = kPoints.find(g); it != kPoints.end()) return point(it->second);
    if (g >= 256 && g <= 263) return point(int16_t(39 + g - 256));
    if (g >= 300 && g <= 307) return point(int16_t(48 + g - 300));
    // 406, 437 and 460 lie inside the range 377 to 472 searched in the asteroid list further down,
    // so they must be settled first.
    if (g == 406) return point(306);
    if (g == 437) return point(285);
    if (g == 460) return point(338);
    // Houses count from 1: 357 gives 1 and 368 gives 12.
    if (g >= 357 && g <= 368) return NomMaison(genre, int16_t(g - 356));
    static const std::map<int16_t, int16_t> kAspects = {
        {335, 1}, {336, 2}, {337, 18}, {338, 3},  {339, 11}, {340, 11}, {341, 4},
        {342, 5}, {343, 20}, {344, 13}, {345, 6}, {346, 7},  {347, 31}, {348, 32},
    };
    if (const auto it = kAspects.find(g); it != kAspects.end()) return NomAspect(genre, it->second);
    // A glyph that the list does not hold is above 255, so it also fails the next test and ends as
    // an empty text.
    if ((g >= 377 && g <= 472) || g == 297 || g == 298 || g == 299) {
        for (const auto& a : CatalogueSymboles::ListeAsteroides())
            if (a.glyphe == g) return point(a.code);
    }
    // Below 256 the number is taken as a character code. Even 0 gives a string of length one,
    // which the cell lookup does not count as empty.
    if (g < 256 && g >= 0) return QString(QChar(char16_t(g)));
    return {};
}

QString GetTexteCelluleSymbole(int16_t genre, int16_t colonne, int16_t g)
{
    QString t = GetTexteNumeroSymbole(genre, g);
    if (t.isEmpty()) {
        const int16_t k = ServicesDuDessin.GenreColonne ? ServicesDuDessin.GenreColonne(colonne) : 0;
        auto dans = [k](std::initializer_list<int16_t> l) { return std::find(l.begin(), l.end(), k) != l.end(); };
        // The marks 369 to 376 have a meaning only in matching columns: 371 is text 2043 in a
        // column of kind 3 but stays empty in one of kind 17.
        if (dans({3, 4, 5, 6, 7, 35, 46})) {
            if (g == 371) t = Ressources::Texte(2043);
            else if (g == 372) t = Ressources::Texte(2515);
        } else if (dans({15, 18, 19, 33, 37, 66, 72, 32, 36})) {
            if (g == 375) t = Ressources::Texte(3059);
            else if (g == 376) t = Ressources::Texte(3058);
        } else if (dans({17, 20, 23, 67})) {
            if (g == 369) t = Ressources::Texte(1848);
            else if (g == 370) t = Ressources::Texte(2382);
        } else if (k == 47) {
            const QString c = QString(QChar(char16_t(g)));
            if (c == Ressources::TexteCourt(3393)) t = Ressources::TexteLong(3393);
            else if (c == Ressources::TexteCourt(3394)) t = Ressources::TexteLong(3394);
        }
    }
    // A found text gets a blank on each side; an empty one stays empty, so a caller can still test
    // for it.
    return t.isEmpty() ? t : QStringLiteral(" ") + t + QStringLiteral(" ");
}

// The mapping cannot be reversed, since some characters share a target: 129 and 161 both give 65,
// 170 and 171 both give 106.
int16_t CaractereSymboleHtml(int16_t c)
{
    static const std::map<int16_t, int16_t> kTable = {
        {129, 65},  {130, 66},  {131, 67},  {132, 68},  {133, 69},  {134, 70},  {135, 71},  {136, 72},  {137, 73},
        {138, 74},  {139, 75},  {140, 76},  {141, 77},  {142, 78},  {143, 79},  {144, 80},  {151, 87},  {152, 88},
        {154, 90},  {155, 91},  {156, 92},  {157, 93},  {158, 94},  {159, 95},  {161, 65},  {162, 98},  {163, 125},
        {164, 122}, {165, 123}, {166, 101}, {167, 102}, {168, 104}, {169, 105}, {170, 106}, {171, 106}, {172, 103},
        {173, 100}, {174, 49},  {175, 51},  {177, 124}, {178, 126}, {179, 115}, {180, 35},  {181, 36},  {183, 64},
        {184, 56},  {187, 33},  {188, 34},  {189, 47},  {190, 48},  {192, 38},  {193, 39},  {194, 40},  {195, 41},
        {196, 42},  {197, 43},  {198, 44},  {199, 45},  {200, 46},  {201, 86},  {202, 111}, {203, 112}, {204, 113},
        {205, 114}, {206, 107}, {207, 108}, {208, 109}, {209, 110}, {210, 96},  {211, 55},  {212, 52},  {213, 53},
        {214, 97},  {215, 57},  {219, 50},  {220, 99},  {221, 83},  {222, 82},  {227, 81},  {229, 54},  {240, 63},
        {242, 85},  {245, 62},  {247, 61},  {248, 60},  {253, 59},  {254, 58},  {255, 84},
    };
    const auto it = kTable.find(c);
    return it == kTable.end() ? int16_t(0) : it->second;
}

}  // namespace GR1
