/*
 * Classifies aspects by their numeric code: angle, display order, group, family and membership of
 * a selection. The answers come from fixed code lists, the digit tables of the header and, for
 * programmable aspects or command 70, the options. GetAspectOrdre decodes the display order, which
 * the option-based tests and GetChaineAspectsActifs walk rank by rank. That function builds a list
 * of two-digit codes, and ConvertirListeAspects turns such a list, separated by commas, into
 * notations. The results depend on shared state such as CommandeCourante, CommandeCarte and
 * AspectCourant.
 */
#include "astro/CodesAspects.h"

#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/MiseEnFormeServices.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "options/Orbes.h"

#include <algorithm>
#include <QStringList>
#include <cmath>
#include <initializer_list>
#include <string>

namespace ASP {

namespace {

// Both characters must be digits, as nothing is checked: "07" gives 7.
int16_t Deux(const char* s, int i)
{
    return static_cast<int16_t>((s[i] - '0') * 10 + (s[i + 1] - '0'));
}

bool EstAmas(int16_t code) { return code == 8 || code == 9 || code == 16 || code == 19 || code == 24; }

// The harmonious and tense parts of a selection (command 70 takes them from the options).
bool EstHarmonieux(int16_t code)
{
    // Outside command 70 the harmonious codes are fixed. Under it OptInt2[147 + code] decides: 0
    // is harmonious, 1 is tense, and any other value is neither.
    if (CommandeCourante != 70) return code == 3 || code == 5;
    if (code == 1) return false;
    // Only a code found in the display order reaches the option, which also keeps the index within
    // the known codes.
    for (int16_t r = 0; r < 37; ++r) {
        int16_t c = 0;
        if (GetAspectOrdre(r, c) && c == code) return OptInt2[147 + code] == 0;
    }
    return false;
}

bool EstTendu(int16_t code)
{
    // The counterpart of EstHarmonieux, with the same scan but option value 1. Code 1 belongs to
    // neither part, so selections that want it add it themselves.
    if (CommandeCourante != 70) return code == 4 || code == 7;
    if (code == 1) return false;
    for (int16_t r = 0; r < 37; ++r) {
        int16_t c = 0;
        if (GetAspectOrdre(r, c) && c == code) return OptInt2[147 + code] == 1;
    }
    return false;
}

// Does aspect a cover group g?
bool Couvre(int16_t a, int16_t g)
{
    // Code 1 covers every group, 3 and 5 cover -32, 4 covers -33, and 7 covers -34 to -32. Other
    // codes cover none.
    switch (a) {
    case 1: return true;
    case 3: case 5: return g == -32;
    case 4: return g == -33;
    case 7: return g >= -34 && g <= -32;
    default: return false;
    }
}

}  // namespace

// Tells whether a code is offered and gives no position. Code 80 is accepted although the table
// does not hold it. The step of 3 skips two digits and a blank, and the blank after the last code
// makes the scan land on the terminator.
bool GetRangAspect(int16_t code)
{
    if (code == 80) return true;
    for (int i = 0; CodesDisponibles[i] != '\0'; i += 3)
        if (Deux(CodesDisponibles, i) == code) return true;
    return false;
}

bool GetAspectOrdre(int16_t rang, int16_t& code)
{
    // The table has 74 digits, so rank 36 reads the last pair and rank 37 is refused.
    if (rang < 0 || 2 * rang + 1 >= static_cast<int>(std::char_traits<char>::length(RangsAspects))) {
        code = -17;   // what an empty pair of digits gives
        return false;
    }
    // The stored pair is the code plus 17: rank 0 holds 18 and gives 1, rank 1 holds 24 and gives
    // 7. The code is written even when the result is false, so callers must test the result first.
    code = static_cast<int16_t>(Deux(RangsAspects, 2 * rang) - 17);
    return (code >= 1 && code <= 34) || (code >= 42 && code <= 49);
}

int16_t GetAspectAngle(float angle)
{
    float a = angle;
    // An angle above 180 is folded onto the shorter arc: 270 becomes 90 and gives code 4.
    if (a > 180.0f) a = 360.0f - a;
    static const struct { float angle; int16_t code; } exacts[] = {
        {0, 1},    {30, 2},   {36, 10},  {40, 14},  {45, 18},  {60, 3},   {72, 11},  {80, 15},
        {90, 4},   {108, 12}, {120, 5},  {135, 20}, {144, 13}, {150, 6},  {160, 17}, {180, 7}};
    for (const auto& e : exacts)
        if (a == e.angle) return e.code;
    // Sevenths of the circle have no exact decimal value, so they are matched within a narrow
    // window: 360/7 is about 51.43, 720/7 about 102.86 and 1080/7 about 154.29.
    if (a > 51.4f && a < 51.5f) return 21;
    if (a > 102.8f && a < 103.0f) return 22;
    if (a > 154.2f && a < 154.5f) return 23;
    // Tried last, so a fixed angle wins over a programmable aspect set to the same value. A result
    // of 0 means no code.
    for (int16_t i = 0; i <= 13; ++i)
        if (static_cast<float>(OptReel[73 + i]) == angle) return GestionOptions::NumeroAspProgrammable(i);
    return 0;
}

double AngleDeCode(int16_t code)
{
    switch (code) {
    case 1: return 0;
    case 2: return 30;
    case 3: return 60;
    case 4: return 90;
    case 5: return 120;
    case 6: return 150;
    case 7: return 180;
    case 10: return 36;
    case 11: return 72;
    case 12: return 108;
    case 13: return 144;
    case 14: return 40;
    case 15: return 80;
    case 17: return 160;
    case 18: return 45;
    case 20: return 135;
    case 21: return 360.0 / 7;
    case 22: return 720.0 / 7;
    case 23: return 1080.0 / 7;
    default: break;
    }
    if (GestionOptions::EstAspProgrammable(code))
        return GestionOptions::GetValAspProgrammable(GestionOptions::IndexAspProgrammable(code));
    return -1;
}

bool EstAspectDeclinaison(int16_t code) { return code >= 31 && code <= 34; }

bool EstAspectMajeur(int16_t code) { return code == 1 || code == 3 || code == 4 || code == 5 || code == 7; }

// Leaves out the clusters 8, 9, 16, 19 and 24 and the codes 31 to 34, which have no angle in
// AngleDeCode.
bool EstAspectGeometrique(int16_t code)
{
    return (code >= 1 && code <= 7) || (code >= 10 && code <= 15) || code == 17 || code == 18 ||
           (code >= 20 && code <= 23) || (code >= 25 && code <= 30) || (code >= 42 && code <= 49);
}

int16_t GetGroupeAspect(int16_t code)
{
    // A value that is already a group number passes through unchanged; a code without a group
    // gives -99.
    if (code >= -36 && code <= -32) return code;
    if (code >= 1 && code <= 7) return -36;
    switch (code) {
    case 18: case 20: case 28: case 29: case 30: case 42: return -35;
    case 21: case 22: case 23: case 25: case 26: case 27: return -34;
    case 10: case 11: case 12: case 13: case 43: case 44: case 45: case 49: return -33;
    case 14: case 15: case 17: case 46: case 47: case 48: return -32;
    default: return -99;
    }
}

bool EstAspectDansGroupe(int16_t groupe, int16_t code)
{
    // Codes below 1 are refused because GetGroupeAspect would return a group number as itself and
    // make a group its own member.
    if (groupe < -36 || groupe > -32 || code < 1) return false;
    return GetGroupeAspect(code) == groupe;
}

bool EstAspectDansSelection(int16_t selection, int16_t code)
{
    // Selections -1 and -4 are -3 and -2 with code 1 added.
    switch (selection) {
    case -16: return true;
    case -1: return code == 1 || EstHarmonieux(code);
    case -2: return EstTendu(code);
    case -3: return EstHarmonieux(code);
    case -4: return code == 1 || EstTendu(code);
    default: break;
    }
    if (selection > 0 && code == selection) return true;
    return EstHarmonieux(code);
}

int16_t GetFamilleAspect(int16_t code)
{
    if (code == 1) return 0;
    if (code == 3 || code == 5) return 1;
    if (code == 4 || code == 7) return 2;
    return -1;
}

QString GetCleFamilleAspect(int16_t code)
{
    if (code == 1) return QStringLiteral("000");
    if (code == 3 || code == 5) return QStringLiteral("+++");
    if (code == 4 || code == 7) return QStringLiteral("---");
    // The index is checked before the option is read; code 6, for instance, reads OptInt2[153].
    if (code < 0 || 147 + code > MaxOptInt2) return QString();
    if (OptInt2[147 + code] == 0) return QStringLiteral("+++");
    if (OptInt2[147 + code] == 1) return QStringLiteral("---");
    return QString();
}

// Returns a group number, which is negative, or 0 when the two codes do not go together. If one
// code covers the group of the other, the group of the one that is not major is returned: 4 with
// 10 gives -33 in either order.
int16_t EstAspectAffichable(int16_t codeA, int16_t codeB)
{
    if (codeA <= 0 || codeB <= 0) return 0;
    const int16_t ga = GetGroupeAspect(codeA);
    const int16_t gb = GetGroupeAspect(codeB);
    if (ga == gb) return ga;
    if (Couvre(codeA, gb) || Couvre(codeB, ga)) return EstAspectMajeur(codeA) ? gb : ga;
    return 0;
}

bool GetAspectSignes(int16_t pointA, int16_t pointB, int16_t code)
{
    if (code == 2 || code == 3 || code == 5) return true;
    if (code != 1) return false;
    // Sorting the pair makes the answer independent of argument order: points 4 and 0 are tested
    // as 0 and 4, and refused for code 1.
    const int16_t lo = std::min(pointA, pointB);
    const int16_t hi = std::max(pointA, pointB);
    auto parmi = [](int16_t v, std::initializer_list<int16_t> l) {
        for (int16_t x : l)
            if (x == v) return true;
        return false;
    };
    if (lo == 0 && parmi(hi, {1, 4, 6, 7, 9, 14})) return false;
    if ((lo == 1 || lo == 2) && parmi(hi, {4, 6, 7, 8, 9, 14})) return false;
    if (parmi(lo, {4, 6, 7, 9, 14})) return false;
    if (lo == 8 && hi != 19) return false;
    if (lo == 12 && hi == 14) return false;
    return true;
}

QString GetChaineAspectsActifs(uint8_t flags, bool amas, int16_t indexOption, const QString& separateur)
{
    if (indexOption < 0 || indexOption > MaxOptStr) return QString();
    QString chaine = OptStr[indexOption];
    if (indexOption == 31 || indexOption == 32 || indexOption == 33 || indexOption == 66) {
        // Rebuilt for this call from the display order: every code whose orb is not 0.
        chaine.clear();
        for (int16_t r = 0; r < 37; ++r) {
            int16_t c = 0;
            if (GetAspectOrdre(r, c) && GestionOptions::GetOrbeAspect(c) != 0)
                chaine += QStringLiteral(" %1").arg(c, 2, 10, QLatin1Char('0'));
        }
    }
    // An empty list falls back to the five major aspects for this one pair of commands.
    if (chaine.isEmpty() && CommandeCarte == 106 && CommandeAuxiliaire == 358)
        chaine = QStringLiteral(" 01 03 04 05 07");
    QString r;
    for (int i = 0; i + 3 <= chaine.size(); i += 3) {
        // A field is a two-digit code with a blank: "01 " as the options dialog writes the
        // aspect lists, " 01" as the lists rebuilt above.
        const int16_t code = static_cast<int16_t>(chaine.mid(i, 3).trimmed().toInt());
        // A field that is blank or not a number converts to 0 and is skipped.
        if (code == 0) continue;
        const bool declinaison = code == 8 || code == 31 || code == 32;
        // Bit 2 of flags admits codes 8, 31 and 32, bit 1 all the others; 3 admits both kinds.
        if (!(flags & (declinaison ? 2 : 1))) continue;
        if (EstAmas(code) && !amas) continue;
        // A programmable aspect whose angle is 0 counts as not set.
        if (GestionOptions::EstAspProgrammable(code) &&
            GestionOptions::GetValAspProgrammable(GestionOptions::IndexAspProgrammable(code)) == 0)
            continue;
        if ((code == 33 || code == 34) && CommandeCarte == 120) continue;
        // The separator also follows the last code, as ConvertirListeAspects expects: "01,03,".
        r += QStringLiteral("%1").arg(code, 2, 10, QLatin1Char('0')) + separateur;
    }
    return r;
}

QString ConvertirListeAspects(const QString& liste)
{
    QStringList r;
    // TexteAspect takes no code argument, so each code is passed through the shared AspectCourant,
    // which must be restored before returning.
    const int16_t memo = AspectCourant;
    const QStringList codes = liste.split(u',');
    // Splitting "01,03," leaves an empty last piece, which the bound drops; a list without the
    // final comma would lose its last code.
    for (int i = 0; i + 1 < codes.size(); ++i) {   // each code is followed by ","
        AspectCourant = static_cast<int16_t>(codes[i].trimmed().toInt());
        int16_t flags = 1;
        const QString t = GestionOptions::TexteAspect(flags).Texte;
        if (t.isEmpty() || (GestionOptions::EstAspProgrammable(AspectCourant) && t == QStringLiteral("0"))) continue;
        r << t;
    }
    AspectCourant = memo;
    return r.join(u',');
}

int16_t ChercherIndexTableau()
{
    // The search stops at the first match, so an aspect listed once per direction gives its
    // earlier position.
    const auto it = std::find(AspectsRecherche.begin(), AspectsRecherche.end(), AspectCourant);
    return it == AspectsRecherche.end() ? int16_t(-1) : static_cast<int16_t>(it - AspectsRecherche.begin());
}

QString GetSymboleApplication(int16_t etat)
{
    if (etat == -1) return MiseEnForme::CaractereSymbole(371);
    if (etat == 0) return MiseEnForme::CaractereSymbole(372);
    return QString();
}

bool EstOrientalSoleil(int16_t point)
{
    if (point < 0 || point >= kNombrePoints) return false;
    // A current slot out of range falls back to slot 0.
    const int s = SlotCourant >= 0 && SlotCourant < kNombreSlots ? SlotCourant : 0;
    const double d = std::abs(FC::Normaliser180((LongitudePoint[s][point] - LongitudePoint[s][0]) / FC::Degre));
    // The absolute difference accepts either side of the Sun, from 0.28333 to 8.5 degrees. Point 0
    // compared with itself gives 0 and is refused.
    return d <= 8.5 && d >= 0.28333;
}

QString GetTexteDextreSenestre(bool gauche, int16_t partie)
{
    return Ressources::TextePartie(gauche ? 3393 : 3394, partie);
}

void InstallerServicesOptions()
{
    Voisins.GetRangAspect = &GetRangAspect;
    Voisins.GetGroupeAspect = &GetGroupeAspect;
    Voisins.GetAspectOrdre = &GetAspectOrdre;
}

}  // namespace ASP
