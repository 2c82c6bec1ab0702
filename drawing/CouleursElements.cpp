// Colours of chart items and the background globals.
#include "drawing/GestionCouleurs.h"

#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/Vb.h"
#include "drawing/EtatDessin.h"
#include "options/CataloguesPoints.h"
#include "options/Options.h"

#include <QGuiApplication>
#include <QPalette>
#include <cmath>

namespace GestionCouleurs {

namespace {

// Index for the per-slot arrays; a current slot outside 0 to 3 reads slot 0 instead.
int SlotLu() { return SlotCourant >= 0 && SlotCourant < 4 ? SlotCourant : 0; }

bool EstAngle(int16_t p)
{
    return ServicesDuDessin.EstAngle ? ServicesDuDessin.EstAngle(p) : (p >= 19 && p <= 22);
}

bool EstCycleGraphique(int16_t c) {
    return ServicesDuDessin.EstCycleGraphique && ServicesDuDessin.EstCycleGraphique(c);
}

// An index outside the table gives 0, black, rather than reading past its end.
int32_t Option(int i) { return i >= 0 && i <= MaxOptCouleur ? OptCouleur[size_t(i)] : 0; }

}  // namespace

int16_t GetIndexCouleur(int16_t code)
{
    // Negative codes are the signs: -12 gives 181 and -1 gives 192.
    if (code >= -12 && code <= -1) return int16_t(181 + code + 12);
    switch (code) {
    case 0: return CentreSlot[size_t(SlotLu())] == 1 || CentreSlot[size_t(SlotLu())] == 3 ? 231 : 193;
    case 1: return 194;
    case 2: case 100: return 195;
    case 3: return 196;
    case 4: return 197;
    case 5: case 101: return 198;
    case 6: return 199;
    case 7: return 200;
    case 8: return 201;
    case 9: return 202;
    case 10: return 207;
    case 11: return 208;
    case 12: return 203;
    case 13: return 212;
    case 14: return 204;
    case 15: return 205;
    case 16: return 206;
    case 17: return 255;
    case 18: return 213;
    case 19: case 21: return 216;
    case 20: case 22: return 217;
    case 23: {
        // The colour slot of the point category chosen for the user point.
        const int16_t i = GestionListe::GetOptionsCategoriePoint(OptInt[99]).couleur;
        // A category without a positive colour entry falls back to 245.
        return i > 0 ? i : int16_t(245);
    }
    case 24: return 236;
    case 25: return 237;
    case 26: return 209;
    case 27: return 210;
    case 28: return 211;
    case 29: return 214;
    case 30: return 239;
    case 31: return 240;
    case 32: return 221;
    case 33: return 222;
    case 34: return 243;
    case 47: return 231;
    default: break;
    }
    // Runs of consecutive codes: 35 starts at 232, 39 at 247 and 48 at 223.
    if (code >= 35 && code <= 38) return int16_t(232 + code - 35);
    if (code >= 39 && code <= 46) return int16_t(247 + code - 39);
    if (code >= 48 && code <= 55) return int16_t(code + 175);
    return int16_t(193 + code);
}

// The result has two forms: 1 or more is an OptCouleur index, while 0 or less is a colour itself,
// negated, which CouleurPoint decodes. Colouring by sign or by state comes before the fixed
// colours of command 81, and those before the plain table.
int32_t GetIndexCouleurPoint(int16_t code)
{
    if (code > 55) return 180;
    const int32_t mode = OptCouleur[279];
    const bool parSigne = mode == 1 && code >= 0 && code <= 46 && !EstAngle(code);
    const bool parEtat = mode == 2 && code >= 0 && code <= 11;
    if (!EstCycleGraphique(CommandeCarte) && (parSigne || parEtat)) {
        const double l = code >= 0 && code < 47 ? LongitudePoint[size_t(SlotLu())][size_t(code)] : 0;
        if (parSigne) {
            // The fallback takes radians, one sign being pi / 6: a longitude of 2.0 gives 3.82,
            // hence sign 3. The clamp keeps a full turn, which would give 12, at 11.
            const int16_t s = ServicesDuDessin.SigneDeLongitude
                                  ? ServicesDuDessin.SigneDeLongitude(l)
                                  : int16_t(std::clamp(int(std::floor(l * 6 / 3.14159265358979323846)), 0, 11));
            return AjusterIndexCouleur(int16_t(181 + s));
        }
        return ServicesDuDessin.EtatCosmique ? ServicesDuDessin.EtatCosmique(code, l) : 269;
    }
    if (CommandeCarte == 81) {
        switch (code) {
        case 0: case 1: case 6: case 40: case 45: return -RGB(255, 0, 0);
        case 2: case 7: case 41: case 46: return -RGB(0, 0, 255);
        case 3: case 8: case 42: return -RGB(255, 127, 0);
        case 4: case 9: case 43: return -RGB(127, 0, 127);
        case 5: case 39: case 44: return -RGB(0, 127, 0);
        default: return 0;
        }
    }
    return GetIndexCouleur(code);
}

int32_t CouleurPoint(int16_t code)
{
    const int32_t i = GetIndexCouleurPoint(code);
    // 0 falls on the colour side, so it means black and not entry 0.
    return i < 1 ? -i : Option(i);
}

// Returns an index or a negated colour, like GetIndexCouleurPoint. The entry 58 places earlier
// acts as a switch: for 183 that is 125, the one CouleurSigne reads for sign 2. A colour is
// replaced only when its switch is non-zero and both it and the background are light.
int32_t AjusterIndexCouleur(int16_t index)
{
    // Lower indexes have no entry 58 places before them.
    if (index < 58) return index;
    const bool rempli = Option(index - 58) != 0;
    if (rempli && EstCouleurClaire(OptCouleur[241], 128) && EstCouleurClaire(Option(index), 128)) {
        if (index == 180) return 0;
        if (index >= 181 && index <= 192) {
            const int s = index - 181;
            if (!EstCouleurClaire(OptCouleur[size_t(135 + s)], 128)) return 135 + s;
        }
        // Also reached by a sign whose replacement at 135 + s is itself light.
        return -CouleurGrisFonce();
    }
    return index;
}

int32_t CouleurElement(int16_t index)
{
    const int32_t i = AjusterIndexCouleur(index);
    return i < 1 ? -i : Option(i);
}

// OptCouleur[241] is also the background colour, so a sign number out of range, or a switch entry
// other than 1 or 2, yields the background's own colour.
int32_t CouleurSigne(int16_t signe)
{
    if (signe < 0 || signe > 11) return OptCouleur[241];
    if (ModeAffichage == 7 && OptInt[65] == 1) return OptCouleur[241];
    switch (OptCouleur[size_t(123 + signe)]) {
    case 1: return OptCouleur[size_t(135 + signe)];
    case 2: return OptCouleur[size_t(181 + signe)];
    default: return OptCouleur[241];
    }
}

int32_t CouleurGrisClair()
{
    if (ModeAffichage == 7) return OptInt[65] == 1 ? 0 : Palette16[8];
    // Takes the other grey when the background is exactly this one, so that the result differs
    // from it.
    return Palette16[7] == OptCouleur[241] ? Palette16[8] : Palette16[7];
}

int32_t CouleurGrisFonce()
{
    if (ModeAffichage == 7) return OptInt[65] == 1 ? 0 : Palette16[8];
    return Palette16[8] == OptCouleur[241] ? Palette16[7] : Palette16[8];
}

// Copies the background into globals that CouleurNuanceeFond reads, so it has to run again after
// OptCouleur[241] changes. EstFondClair reads the option directly.
void InitCouleurFond()
{
    double h = 0, l = 0, s = 0;
    CouleurVersHLS(OptCouleur[241], h, l, s);
    TeinteFond = int16_t(Vb::ArrondiBanquier(h));
    LuminositeFond = int16_t(Vb::ArrondiBanquier(l));
    SaturationFond = int16_t(Vb::ArrondiBanquier(s));
    CouleurFond = OptCouleur[241];
}

// Dark backgrounds are lightened, very light ones darkened, and lightness 128 to 196 is left
// alone. Black gives 255 - 255 / 3 = 170 in each channel; a grey of 240 gives 255 - 15 / 0.75 =
// 235.
int32_t CouleurNuanceeFond()
{
    if (LuminositeFond < 64) return NuancerCouleur(CouleurFond, 3.0f);
    if (LuminositeFond < 128) return NuancerCouleur(CouleurFond, 2.0f);
    if (LuminositeFond <= 196) return CouleurFond;
    return NuancerCouleur(CouleurFond, 0.75f);
}

bool EstCouleurClaire(int32_t couleur, double seuil)
{
    double h = 0, l = 0, s = 0;
    CouleurVersHLS(couleur, h, l, s);
    return l > seuil;
}

bool EstFondClair()
{
    int32_t fond = OptCouleur[241];
    // OptInt[210] picks the background to judge: 1 takes entry 244, 2 takes entry 241 with its hue
    // kept and its lightness raised by 2.
    if (OptInt[210] == 1) fond = OptCouleur[244];
    else if (OptInt[210] == 2) fond = ModifierCouleurHLS(OptCouleur[241], -1, 2);
    return EstCouleurClaire(fond, 128);
}

int32_t GetCouleurSysteme(int32_t valeur)
{
    if (valeur >= 0) return valeur;
    // The system colours that the program names: window background (5), window text (8),
    // button face (15), button text (18); others fall back to the window background.
    const QPalette p = QGuiApplication::palette();
    QColor c = p.color(QPalette::Window);
    // Masking off the sign bit leaves the system colour number: 0x80000005 gives 5.
    switch (valeur & 0x7FFFFFFF) {
    case 5: c = p.color(QPalette::Base); break;
    case 8: c = p.color(QPalette::Text); break;
    case 15: c = p.color(QPalette::Button); break;
    case 18: c = p.color(QPalette::ButtonText); break;
    default: break;
    }
    return RGB(c.red(), c.green(), c.blue());
}

}  // namespace GestionCouleurs
