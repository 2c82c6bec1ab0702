/*
 * Decides whether a command may run in the current window, and holds the button lists of the two
 * palette layouts. DisponibiliteCommande does the work: it starts with two flags, one for "applies
 * here" and one for "may run now", narrows them by command family, runs the common checks that
 * family asked for, then applies a few overrides. GetCommandeDisponible keeps only the final
 * answer, and EtatsBoutonsPalette asks it for a whole list of buttons. The rules read shared
 * globals such as CommandeFenetre, TypeDisposition and NiveauCourant, so these must describe the
 * right window before a call.
 */
#include "palette/Disponibilite.h"

#include "astro/CalculTheme.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/Predicats.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "palette/EtatPalette.h"
#include "shell/ClassesCommandes.h"
#include "shell/TableCommandes.h"
#include "shell/NiveauxCarte.h"
#include "core/Restaurer.h"

#include <algorithm>
#include <initializer_list>

namespace GestionRevaru {

namespace {

bool Parmi(int32_t c, std::initializer_list<int32_t> l) { return std::find(l.begin(), l.end(), c) != l.end(); }
bool Entre(int32_t c, int32_t a, int32_t b) { return c >= a && c <= b; }

// One bit per common check. A command's branch collects bits and the checks run after all the
// branches, so 102 gathers kW, kS, kU, kN, kH and kE.
enum Controle : unsigned {
    kW = 1, kH = 2, kS = 4, kU = 8, kN = 16, kB = 32, kE = 64, kOnglets = 128,
};

}  // namespace

bool NiveauAvecNatal()
{
    for (int16_t c : CommandesNiveaux)
        if (c == 75 || c == 78 || c == 107) return true;
    return false;
}

int16_t NiveauAspectsMax()
{
    int16_t m = 0;
    // The loop moves the global NiveauCourant, so the guard must be taken before it for callers to
    // find their level unchanged.
    const Restaurer<int16_t> niveau(NiveauCourant);
    for (int16_t n = 0; n < 4; ++n) {
        const int16_t c = CommandesNiveaux[size_t(n)];
        if (c == kNiveauVide) continue;
        NiveauCourant = n;
        m = std::max(m, AS::NiveauAspectsCommande(c));
    }
    return m;
}

bool BarreAspectsTousOfferte()
{
    // The level scan stands last: it is skipped unless the start code is 301 and the table offers
    // 77.
    return CodeDemarrage == 301 && AS1FO::TitreCommande(77) && NiveauAspectsMax() > 0;
}

Disponibilite DisponibiliteCommande(bool depuisPanneau, int16_t C)
{
    // All three fields start false, so a blocked palette refuses every command, even those let
    // through without conditions below.
    Disponibilite d;
    if (PaletteBloquee) return d;
    // A carries "applies to this kind of window" and R "may run now". They stay apart until the
    // end because a command can suit the window and still be held back by the layout or the
    // visible wheels.
    bool A = true, R = true;
    // From here on a bare return of d means yes in all three fields.
    d.applicable = d.avantAjustement = d.resultat = true;
    // Most rules test K, but a few further down test CommandeCarte instead; keep the two apart
    // when editing.
    const int16_t K = CommandeFenetre;
    if (AS::EstCommandeListe(CommandePrecedente)) return d;
    if (Parmi(C, {575, 269, 583, 584}) || Entre(C, 901, 999)) return d;
    if (C == 440) {
        A = R = K != 337;
        return {R, A, R};
    }
    if (C == 127) return d;
    if (C == 191 || C == 193) {
        const bool r = CodeDemarrage == 44;
        // The braces fill resultat, applicable and avantAjustement in that order. This is the one
        // way out where a command may run (start code 44) although applicable is false.
        return {r, false, r};
    }
    bool un = false, deux = false, trois = false;
    ASTHEME::GetRouesVisibles(un, deux, trois);
    unsigned controles = 0;
    const int16_t T = TypeDessinCarte;
    const bool cadran = GR::EstDessinCadran(T);

    // The numbers 576 to 582 are only narrowed here and then go on into the branches below, so 580
    // ends up with kOnglets plus kN, kH and kS. Start code 151 skips the narrowing but not the
    // kOnglets check.
    if (Entre(C, 576, 582)) {
        if (CodeDemarrage != 151) {
            A = AS1FO::TitreCommande(C);
            if (A) {
                if (Parmi(K, {55, 104, 117, 334, 335, 336, 339, 391, 409, 415, 419, 453, 459, 465, 573, 636, 637}))
                    A = false;
                else if (K == 75) A = C == 580;
            }
        }
        controles |= kOnglets;
    }

    if (Parmi(C, {251, 39, 597, 622, 102, 119})) {
        R = true;
        if (Parmi(K, {33, 69, 149, 150})) A = false;
        if (K == 148) {
            // In window 148, 597 and 102 do not apply at all; the other four commands of this
            // branch depend on OptInt[4] being 2.
            if (C == 597 || C == 102) A = false;
            else A = OptInt[4] == 2;
        }
        controles |= kW | kS | kU | kN;
        if (C == 102 || C == 119) {
            controles |= kH;
            if (!(C == 119 && K == 148)) controles |= kE;
        }
    } else if (Parmi(C, {464, 213, 214, 243, 244, 605, 606, 282, 283, 470, 308, 309, 476, 34, 44, 46, 58, 59, 345,
                         432, 503}) ||
               Entre(C, 480, 489) || Entre(C, 350, 355)) {
        R = true;
    } else if (Parmi(C, {128, 129, 343, 519})) {
        // 128, 129 and 343 each need their own wheel visible; 519, the number left over, is
        // content with any of the three.
        R = C == 128 ? un : C == 129 ? deux : C == 343 ? trois : (un || deux || trois);
    } else if (Parmi(C, {174, 175}) || Entre(C, 607, 612)) {
        R = true;
        if (K == 117) A = false;
    } else if (C == 42) {
        R = true;
        if (K == 299 || K == 404) A = false;
        controles |= kN;
    } else if (Entre(C, 284, 290) || Parmi(C, {324, 471, 472, 473, 474, 475, 477, 478, 479})) {
        // A panel is refused in natal windows and when the window's command is 0 or 254; the
        // palette gets this family without a test.
        if (depuisPanneau) {
            A = !AS::EstCommandeNatale(K);
            R = K != 0 && K != 254;
        } else {
            R = true;
        }
    } else if (Parmi(C, {56, 557})) {
        controles |= kN | kS;
    } else if (Parmi(C, {513, 52, 53, 580})) {
        controles |= kN | kH | kS;
    } else if (Parmi(C, {582, 93, 92, 188, 91, 505, 514, 578, 189, 577, 576, 493, 295, 57, 183, 47, 599, 29, 184})) {
        controles |= kN | kS;
    } else if (Parmi(C, {579, 37, 495, 508, 87, 31, 623, 30, 462, 70, 461, 64, 101, 314, 581, 372, 326, 625, 365, 366,
                         367, 368, 370, 371, 373, 378, 382, 541, 635, 124})) {
        controles |= kN | kH | kS | kU | kE;
    } else if (Parmi(C, {436, 496, 634})) {
        if (!AutresCalAstronomie::DispoSurNatal(C)) A = false;
        R = !(cadran || AS::EstCarteSansMaisons(K) || GR::EstDessinCarre(T));
        controles |= kB;
    } else if (Parmi(C, {38,  45,  76,  77,  320, 321, 43,  60,  61,  62, 278,
                         279, 280, 281, 340, 341, 342, 586, 629, 630, 631})) {
        controles |= kS | kU;
        // Windows 33 and 148 leave only 61 of this family, and clearing the bits drops the common
        // checks for it.
        if (K == 33 || K == 148) {
            A = C == 61;
            R = true;
            controles = 0;
        } else {
            R = !(cadran || AS::EstPhasesLunaires(K) || AS::EstCarteSansMaisons(K));
            if (R) {
                // Layout 3 refuses level 1 and accepts level 2. Layout 2 accepts without counting
                // wheels, except in window 458. Otherwise there must be exactly two visible
                // wheels, or the second or third one showing.
                if (Parmi(C, {43, 60, 62})) {
                    if (TypeDisposition == 3 && NiveauCourant == 1) R = false;
                    else if (TypeDisposition != 2 || K == 458)
                        R = NombreRouesVisibles == 2 || (TypeDisposition == 3 && NiveauCourant == 2) || trois || deux;
                    else R = true;
                    if (A && K != 376 && K != 88) A = !AS::EstCommandeNatale(K);
                    if (K == 256 || K == 406) A = false;
                } else if (C == 61) {
                    R = un || deux || trois;
                    if (TypeDisposition == 3 && NiveauCourant == 1) R = false;
                    if (K == 256 || K == 406) A = false;
                } else if (C == 278 || C == 279) {
                    R = un || deux || trois;
                } else if (Parmi(C, {280, 281, 586})) {
                    // Unlike 43, 60 and 62, these accept three visible wheels as well as two, and
                    // the natal refusal concerns only a panel's question.
                    if (NombreRouesVisibles != 2 || K == 458)
                        R = NombreRouesVisibles == 2 || NombreRouesVisibles == 3 || trois || deux;
                    else R = true;
                    if (depuisPanneau && K != 376 && K != 88) A = !AS::EstCommandeNatale(K);
                } else if (Entre(C, 340, 342) || Entre(C, 629, 631)) {
                    A = !AS::EstCommandeNatale(K);
                    R = trois;
                    if (K == 256 || K == 406) A = false;
                }
            }
            // The wheel count is not the last word: when it refuses, ThemeCalculeSlot[2] being set
            // still lets 43 and 281 run.
            if (C == 43 || C == 281) {
                if (Parmi(K, {33, 69, 148, 149, 150})) A = false;
                else if (!R) R = ThemeCalculeSlot[2];
                controles |= kB;
            } else if (Parmi(C, {60, 62, 278, 280, 586})) {
                // This list is tested against CommandeCarte, not K. After it, either the wheels
                // pass and a level shows 75, 78 or 107, or slots 0 and 2 must both be set.
                if (Parmi(CommandeCarte, {33, 69, 148, 149, 150})) A = false;
                else if (!(R && NiveauAvecNatal())) R = ThemeCalculeSlot[0] && ThemeCalculeSlot[2];
                controles |= kB;
            } else if (C == 61 || C == 279) {
                if (R) R = NiveauAvecNatal() ? true : ThemeCalculeSlot[0];
                controles |= kB;
            } else if (C == 38 || C == 45) {
                controles |= kB;
            } else if (Entre(C, 340, 342) || Entre(C, 629, 631)) {
                // In these windows the natal refusal above is cancelled and layout 5 or 8 decides
                // only R, so the command stays applicable. Elsewhere the layout decides A, and the
                // command drops out unless the third wheel is visible too.
                const bool ouvert = (Parmi(K, {69, 149, 150}) && C != 342) || Parmi(K, {74, 83, 407, 419});
                if (ouvert) {
                    A = true;
                    if (R) R = TypeDisposition == 5 || TypeDisposition == 8;
                } else {
                    A = false;
                    if (R && trois) A = TypeDisposition == 5 || TypeDisposition == 8;
                }
                controles |= kB;
            }
        }
    } else {
        // A number that nothing above lists is refused on both counts, so a new command stays
        // unavailable until it is added to a branch.
        A = false;
        R = false;
    }

    // The checks, in order.
    if (controles & kOnglets) {
        if (TypeDisposition == 0 && (K == 149 || K == 150)) A = false;
        if (GR::EstDessinCercleZodiacal(T) || GR::EstDessinCarre(T) || GR::EstDessinDoubleZodiaque(T) ||
            TypeDisposition == 3 || FacteurDivisionnel > 1)
            R = false;
    }
    if (controles & kW) {
        // kW touches R only: an unfitting drawing or layout holds the command back without calling
        // it foreign to the window.
        if (GR::EstDessinIndien(T) || GR::EstDessinCouronne(T) || cadran || AS::EstCarteSansMaisons(K)) R = false;
        if (TypeDisposition == 0 || TypeDisposition == 2) {
            if (Parmi(CommandeCarte, {33, 69, 149, 150})) R = false;
        } else if (Parmi(TypeDisposition, {3, 5, 8})) {
            R = false;
        }
    }
    if ((controles & kH) && AS::EstCommandeHelio(K)) A = false;
    if ((controles & kS) && Parmi(K, {299, 300, 301, 393, 403, 404, 490})) A = false;
    if ((controles & kU) && (Entre(K, 409, 415) || Parmi(K, {419, 426, 451, 491, 505, 513}))) A = false;
    if (controles & kN) {
        if (K == 117 && !Parmi(C, {56, 295, 557})) A = false;
        if ((K == 146 || K == 327) && C != 70) A = false;
        if (Parmi(K, {81, 305, 306, 383, 405, 459, 603})) A = false;
        if ((K == 636 || K == 637) && !Parmi(C, {56, 557})) A = false;
    }
    if ((controles & kB) && (cadran || !AS::EstCommandeRoue(K))) A = false;
    // This check reads R, so it must follow those that clear it. Command 102 in window 75 under
    // layout 3 has already lost R to kW, and A is left alone; with R still true, A would be
    // cleared here.
    if ((controles & kE) && R && Parmi(K, {75, 107, 313, 409, 415, 419, 459, 565})) A = false;

    // From here on R implies A, and the adjustments below keep it so.
    if (!A) R = false;
    // Stored before the adjustments, so a forced yes can be told from an earned one: 76 on a dial
    // drawing, when nothing clears A, gives false here and true in resultat.
    d.avantAjustement = R;
    if (A && Parmi(C, {38, 45, 61, 76, 77, 278, 279, 320, 321})) R = true;
    // Window 637 has the last word on these commands; what the rules decided for them survives
    // only in avantAjustement.
    if (K == 637) {
        if (Parmi(C, {43, 278, 281, 340, 342, 630, 631})) {
            A = true;
            R = true;
        } else if (Parmi(C, {60, 61, 62, 279, 280, 341, 586, 629})) {
            A = false;
            R = false;
        }
    }
    d.applicable = A;
    d.resultat = R;
    return d;
}

bool GetCommandeDisponible(bool depuisPanneau, int16_t commande)
{
    return DisponibiliteCommande(depuisPanneau, commande).resultat;
}

const std::vector<int16_t>& CommandesPaletteOnglets()
{
    // Built on the first call. The order counts, because a button's index is its place here: 56
    // sits at 0, the rest of the first array at 1 to 32, and the second array at 33 to 86, the
    // range that PageBouton and PageCouleurBouton tie to page 3 together with 0.
    static const std::vector<int16_t> c = [] {
        std::vector<int16_t> v(87, 0);
        const int16_t pages12[33] = {56,  251, 39, 102, 119, 597, 622, 61,  60, 43, 62,  340, 341, 342, 436, 496, 634,
                                     321, 320, 45, 38,  213, 243, 174, 175, 76, 77, 128, 129, 343, 42,  191, 193};
        const int16_t page3[54] = {557, 295, 70,  183, 57,  625, 101, 493, 53,  52,  623, 87,  31,  30,
                                   462, 93,  91,  188, 92,  505, 513, 37,  495, 508, 189, 461, 64,  314,
                                   326, 368, 373, 365, 367, 366, 370, 378, 382, 541, 635, 279, 280, 281,
                                   629, 630, 631, 278, 586, 29,  47,  124, 371, 372, 184, 599};
        for (int i = 0; i < 33; ++i) v[size_t(i)] = pages12[i];
        for (int i = 0; i < 54; ++i) v[size_t(33 + i)] = page3[i];
        return v;
    }();
    return c;
}

const std::vector<int16_t>& CommandesPaletteAncienne()
{
    // Independent of the tabbed list: 282 to 290 stand only here, 76 and 77 only there.
    static const std::vector<int16_t> c{
        61,  60,  43,  62,  279, 280, 281, 278, 47,  29,  31,  92,  184, 52,  91,  188, 124, 30,  251, 39,  102, 119,
        56,  70,  87,  295, 57,  101, 37,  53,  189, 93,  314, 64,  183, 382, 378, 372, 42,  174, 175, 282, 284, 285,
        308, 286, 288, 283, 290, 324, 309, 287, 289, 127, 129, 326, 340, 341, 342, 368, 373, 365, 367, 366, 370, 371};
    return c;
}

std::vector<bool> EtatsBoutonsPalette(const std::vector<int16_t>& commandes)
{
    std::vector<bool> etats(commandes.size(), false);
    // One look at the disk per file condition for the whole refresh.
    const TableCommandes::TourneeFichiers tournee;
    for (size_t i = 0; i < commandes.size(); ++i) {
        const int16_t c = commandes[i];
        // A number of 0 or less stays disabled but keeps its place, so the results line up with
        // the input.
        if (c <= 0) continue;
        // The rules are asked first, from the palette's side; the command table is consulted only
        // for what they allow.
        etats[i] = GetCommandeDisponible(false, c) && AS1FO::TitreCommande(c) && AS::EstCommandeConstruite(c);
    }
    return etats;
}

}  // namespace GestionRevaru
