/*
 * Works out how wide an aspect may be between two points, using reference orbs, point factors, a
 * pair file or a fixed table according to OptInt[62]. The aspect is not passed in: it is read from
 * the global AspectCourant, which a caller must set first. The command code selects a coefficient
 * and an option mode, and the pair and candidate calculations combine these with the point
 * factors. kSansOrbe marks a pair without an orb, so it has to be tested before the value is used
 * in arithmetic. The same code also tells dissociate signs, pairs the two ends of each axis, and
 * checks whether the widest orbs of different aspects overlap.
 */
#include "astro/OrbesAspects.h"

#include "astro/Aspects.h"
#include "astro/CodesAspects.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Vb.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "options/Orbes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace ASP {

namespace {

bool Parmi(int16_t v, std::initializer_list<int16_t> l)
{
    return std::find(l.begin(), l.end(), v) != l.end();
}

int16_t CommandeResolue()
{
    // Code 120 is only a carrier: when the service is installed, the code it returns decides the
    // technique. Without the service, 120 itself goes on to the lists and matches none of them.
    int16_t c = CommandeCarte;
    if (c == 120 && ServicesVoisinsAspects.CommandeDeCodeLettre) c = ServicesVoisinsAspects.CommandeDeCodeLettre(c);
    return c;
}

float FacteurPoint(int16_t point)
{
    // A point outside 0..46 weighs nothing. Under the maximum rule the other point then decides
    // alone, while under the minimum rule the orb becomes zero.
    if (point < 0 || point > 46) return 0;
    return OptInt2[80 + point];
}

// Amount (minutes of arc) that a point takes from the school orb of 20 degrees 39 minutes.
int Deduction(int16_t point)
{
    // Indexed by point number 0 to 9 and given in minutes of arc, so 7 * 60 + 40 reads as 7
    // degrees 40. Any other point takes nothing off here and is handled by the halving in
    // CalculerOrbeEcole.
    static const int minutes[] = {0, 2, 7 * 60 + 40, 3 * 60 + 57, 4 * 60 + 54, 3 * 60 + 52, 4 * 60 + 52,
                                  6 * 60 + 20, 6 * 60 + 52, 7 * 60 + 48};
    return point >= 0 && point <= 9 ? minutes[point] : 0;
}

}  // namespace

float CombinerOrbes(float facteurA, int16_t slotA, float facteurB, int16_t slotB)
{
    // With factors 100 and 60, rule 1 gives 80, rule 3 gives 60 and the default gives 100.
    switch (OptInt2[1]) {
    case 1: return (facteurA + facteurB) / 2;
    case 2:
        // Rule 2 lets one chart impose its factor: B's when slotB is above 0, otherwise A's.
        // Within a single slot there is nothing to choose between, so the larger factor wins.
        if (slotA != slotB) return slotB > 0 ? facteurB : facteurA;
        return std::max(facteurA, facteurB);
    case 3: return std::min(facteurA, facteurB);
    default: return std::max(facteurA, facteurB);
    }
}

int16_t GetTypePaireThemes(int16_t slotA, int16_t slotB)
{
    // Equal slots are settled before the command is looked at; the command lists below only matter
    // between two different slots.
    if (slotA == slotB) {
        if (slotA == 0) return 0;
        return slotA == 3 ? 9 : 8;
    }
    const int16_t c = CommandeResolue();
    if (c == 78) return 0;
    // Code 408 belongs to this group here, but GetOptionOrbeTechnique lists it with 187 and 359,
    // so the two sets of lists are not interchangeable.
    if (Parmi(c, {98, 99, 103, 121, 384, 408, 530, 621})) return 4;
    if (Parmi(c, {106, 405, 529})) return 2;
    if (Parmi(c, {112, 524})) return 3;
    if (Parmi(c, {113, 181, 186, 400, 457, 595, 596, 601, 602})) return 5;
    if (Parmi(c, {187, 359, 385, 395, 396, 397, 401})) return 6;
    return 1;
}

// Returns the option mode of the technique and hands back, through indexCoefficient, the place in
// OptInt2 where its coefficient lies (70 to 76). Both results come from one branch, so a new
// command code has to be added to the right list once.
int16_t GetOptionOrbeTechnique(int16_t commande, int16_t& indexCoefficient)
{
    int16_t c = commande;
    // A dated transit text takes the orbs of the transits to the natal chart (under start code 302,
    // those of the transit date search).
    if (ServicesVoisinsAspects.EstTexteDatesTransits && ServicesVoisinsAspects.EstTexteDatesTransits(c))
        c = CodeDemarrage == 302 ? 106 : 186;
    if (c == 78 || c == 249) {
        indexCoefficient = 70;
        // The mode is read only when the displayed command is 120, even though the branch itself
        // was chosen from the resolved code.
        return CommandeCarte == 120 ? OptInt2[180] : 0;
    }
    if (c == 522) {
        indexCoefficient = 71;
        return 0;
    }
    if (Parmi(c, {98, 99, 103, 121, 384, 530, 621})) {
        indexCoefficient = 74;
        return OptInt2[184];
    }
    if (Parmi(c, {106, 405, 529})) {
        indexCoefficient = 72;
        return OptInt2[182];
    }
    if (Parmi(c, {112, 524})) {
        indexCoefficient = 73;
        return OptInt2[183];
    }
    if (Parmi(c, {113, 181, 186, 400, 457, 595, 596, 601, 602})) {
        indexCoefficient = 75;
        return OptInt2[185];
    }
    if (Parmi(c, {187, 359, 385, 395, 396, 397, 401, 408})) {
        indexCoefficient = 76;
        return OptInt2[186];
    }
    indexCoefficient = 71;
    return 0;
}

// Gives the coefficient as the stored option divided by 100000. A stored 100 becomes 0.001; in
// CalculerOrbePaire, a reference orb of 8 with a point factor of 100 then gives 8 * 100 * 0.001 *
// 10 = 8 degrees.
float GetCoefficientOrbeThemes(bool depuisRecherche, int16_t slotA, int16_t slotB)
{
    int16_t k = 70;
    if ((depuisRecherche && (slotA == 2 || slotA == 3)) || slotA != slotB) {
        const int16_t c = CommandeResolue();
        if (c == 522) return 0;
        const int16_t mode = GetOptionOrbeTechnique(c, k);
        // Mode 1 switches the technique's orbs off by a zero coefficient, except while command 405
        // is displayed.
        if (mode == 1 && k != 71 && CommandeCarte != 405) return 0;
    } else {
        // Within one slot, the first filled level whose entered slot is slotA decides. If no level
        // matches, k keeps 70.
        for (size_t n = 0; n < CommandesNiveaux.size(); ++n) {
            if (CommandesNiveaux[n] == kNiveauVide || SaisiesNiveaux[n] != slotA) continue;
            const int16_t c = CommandesNiveaux[n];
            k = 78;
            if (Parmi(c, {75, 78, 107, 148, 334, 335, 336, 391, 453, 465, 573})) k = 70;
            else if (c == 256) k = 78;
            else if (c == 406) k = 77;
            break;
        }
    }
    // After these commands in display mode 1, only a pair inside slot 0 keeps an orb, and after
    // 457 not even that one.
    if (Parmi(CommandePrecedente, {296, 303, 339, 457}) && ModeAffichage == 1) {
        if (slotA != 0 || slotB != 0 || CommandePrecedente == 457) return 0;
        return OptInt2[70] / 100000.0f;
    }
    return OptInt2[k] / 100000.0f;
}

bool EstAspectActif(int16_t rang, int16_t& code)
{
    if (!GetAspectOrdre(rang, code)) return false;
    // Under method 3 these codes count as active without looking at their rank or reference orb;
    // CalculerOrbeEcole has its own factors for them.
    if (OptInt[62] == 3 && (code == 10 || code == 11 || code == 13)) return true;
    return GetRangAspect(code) && GestionOptions::GetOrbeAspect(code) != 0;
}

// Returns degrees, which CalculerOrbeCandidat divides by 360. The tests run from the most specific
// rule to the general product, and each early return bypasses the coefficient, so their order is
// part of the result.
float CalculerOrbePaire(bool rechercheDates, int16_t pointA, int16_t slotA, int16_t pointB, int16_t slotB)
{
    // These options hold tenths of a degree: 15 means 1.5 degrees, hence the division by 10 in
    // each return below.
    auto orbeMobile = [](int16_t p) -> float { return p >= 0 && p <= 46 ? OptInt2[201 + p] : 0; };
    if (OptInt2[250] == 2 && rechercheDates) {
        if (slotA == 2 && slotB == 2) {
            const float a = std::abs(orbeMobile(pointA)), b = std::abs(orbeMobile(pointB));
            switch (OptInt2[1]) {
            case 1: return (a + b) / 2 / 10;
            case 3: return std::min(a, b) / 10;
            default: return std::max(a, b) / 10;
            }
        }
        if (slotA == 2 && slotB == 0) return orbeMobile(pointA) / 10;
        return orbeMobile(pointB) / 10;
    }
    if (RegleSlotsAspects == 1) return kSansOrbe;
    const int16_t methode = OptInt[62];
    if (OptInt[92] == 18 && methode == 3 && pointA != 23) return CalculerOrbeEcole(pointA, pointB);
    const float c = GetCoefficientOrbeThemes(true, slotA, slotB);
    float r = kSansOrbe;
    if (methode == 2 || (methode == 3 && CodeDemarrage == 370))
        r = LireOrbePlanetePlanete(slotA, pointA, slotB, pointB, c);
    // Method 2 stops at the pair file when a record was found. Without one it falls back on the
    // product of reference orb, factor and coefficient.
    if (r == kSansOrbe || methode != 2) {
        float f = 100;
        if (methode != 0) {
            if (rechercheDates) {
                // CombinerOrbes reads its rule from the global option, so a date search sets rule
                // 2 for this single call and puts the user's choice back at once. An early exit
                // between the two assignments would leave the option changed.
                const int16_t memo = OptInt2[1];
                OptInt2[1] = 2;
                f = CombinerOrbes(FacteurPoint(pointA), slotA, FacteurPoint(pointB), slotB);
                OptInt2[1] = memo;
            } else {
                f = CombinerOrbes(FacteurPoint(pointA), slotA, FacteurPoint(pointB), slotB);
            }
        }
        r = GestionOptions::GetOrbeAspect(AspectCourant) * f * c * 10;
    }
    return r;
}

float LireOrbePlanetePlanete(int16_t slotA, int16_t pointA, int16_t slotB, int16_t pointB, float coefficient)
{
    (void)slotA;
    (void)slotB;
    if (OptInt[92] == 23) return kSansOrbe;
    // With -1 for either point no pair record is read and 10 stands in, so the result is a tenth
    // of the aspect's record. VerifierRecouvrementOrbes uses this to get the aspect's share alone.
    float r = 10;
    if (pointA != -1 && pointB != -1) {
        if (pointA < 0 || pointA > 46 || pointB < 0 || pointB > 46) return kSansOrbe;
        // Pair records start at 101 with 47 per first point: points 1 and 4 give 4 + 47 + 101 =
        // 152, but 4 and 1 give 290. The order of the points therefore matters.
        if (!GestionOptions::LireEnregistrementOrbesPlaPla(pointB + pointA * 47 + 101, r)) return kSansOrbe;
    }
    float p = 100;
    // Aspect 0 means no aspect: p stays 100 and the pair's own orb comes back unscaled.
    if (AspectCourant != 0) {
        if (!GestionOptions::LireEnregistrementOrbesPlaPla(AspectCourant, p)) return kSansOrbe;
    }
    // For point 23 the pair value is not used; the caller's coefficient takes its place.
    if (pointA == 23) return coefficient * p * 100;
    return p * r / 100;
}

float CalculerOrbeEcole(int16_t pointA, int16_t pointB)
{
    float facteur = 0;
    switch (AspectCourant) {
    case 1: case 7: facteur = 1; break;
    case 2: facteur = 0.0472f; break;
    case 3: facteur = 0.301f; break;
    case 4: facteur = 0.574f; break;
    case 5: facteur = 0.679f; break;
    case 6: facteur = 0.099f; break;
    case 10: facteur = 0.073f; break;
    case 11: facteur = 0.381f; break;
    case 13: facteur = 0.125f; break;
    case 18: facteur = 0.202f; break;
    case 20: facteur = 0.255f; break;
    default: facteur = 0; break;
    }
    // For points 2 and 3 under aspect 3: 1239 - 460 - 237 = 542 minutes, or 9.03 degrees, times
    // 0.301 gives about 2.72 degrees.
    const int minutes = 20 * 60 + 39 - Deduction(pointA) - Deduction(pointB);
    double r = minutes / 60.0 * facteur;
    auto autre = [](int16_t p) { return p < 0 || p > 9; };
    // The orb is halved once, even when both points lie outside 0..9.
    if (autre(pointA) || autre(pointB)) r /= 2;
    return static_cast<float>(r);
}

int16_t EstAspectDissocie(int16_t signeA, int16_t signeB)
{
    // Signs are compared by their remainder modulo 4. Signs 0 and 4 give 0, which suits aspect 5;
    // signs 0 and 3 give 3, so aspect 5 returns -1. Aspects outside 1 to 7 return 2, meaning the
    // question does not apply.
    const int g = std::abs(signeA % 4 - signeB % 4);
    switch (AspectCourant) {
    case 1: case 5: return g != 0 ? -1 : 0;
    case 3: case 7: return g != 2 ? -1 : 0;
    case 2: case 4: case 6: return g != 1 && g != 3 ? -1 : 0;
    default: return 2;
    }
}

bool EstMemePolarite(int16_t signeA, int16_t signeB) { return (signeA % 2) == (signeB % 2); }

bool EstFauxAspectsActifs() { return CodeDemarrage == 285; }

QString GetAvertissementFauxAspects(bool commande106Disponible)
{
    QString t = QStringLiteral("En principe laisser ce coefficient à 100%. Si vous utiliser les faux aspects, "
                               "réduire ce coefficient.");
    if (commande106Disponible)
        t += QStringLiteral("\n") +
             QStringLiteral("Attention, l'usage d'un coefficient d'orbe pour les 'faux aspects' n'est pas pris en "
                            "compte dans les 'recherches de dates' (utiliser les fonctions 'aspectarian')");
    return t;
}

void GetPointsAxe(int16_t axe, int16_t& option, int16_t& extremiteA, int16_t& extremiteB)
{
    auto point = [](int16_t code) -> int16_t {
        if (ServicesVoisinsAspects.PointDeCodeSpecial) return ServicesVoisinsAspects.PointDeCodeSpecial(code);
        // Without the service, the codes above 22 used by axes 3 and 4 give -1, so callers must
        // skip an axis with an unresolved end.
        return code <= 22 ? code : -1;
    };
    switch (axe) {
    case 0: option = OptInt2[255]; extremiteA = 12; extremiteB = 13; break;
    case 1: option = OptInt2[256]; extremiteA = 19; extremiteB = 21; break;
    case 2: option = OptInt2[257]; extremiteA = 20; extremiteB = 22; break;
    case 3: option = OptInt2[258]; extremiteA = point(38); extremiteB = point(37); break;
    case 4: option = OptInt2[254]; extremiteA = point(98); extremiteB = point(99); break;
    default: option = 0; extremiteA = -1; extremiteB = -1; break;
    }
}

// Returns the point at the other end, not the number of the axis: 12 gives 13, and 21 gives 19. A
// point on no axis gives -1.
int16_t GetAxeDePoint(int16_t point)
{
    if (point < 0) return -1;
    for (int16_t axe = 0; axe <= 4; ++axe) {
        int16_t o = 0, a = -1, b = -1;
        GetPointsAxe(axe, o, a, b);
        if (a < 0 || b < 0) continue;
        if (point == a) return b;
        if (point == b) return a;
    }
    return -1;
}

bool GetAxeParNom(const QString& liste, int16_t point)
{
    for (int16_t axe = 0; axe <= 4; ++axe) {
        int16_t o = 0, a = -1, b = -1;
        GetPointsAxe(axe, o, a, b);
        if (a < 0 || point != b) continue;
        // Point 21 is refused when the text contains "19", the two-digit number of the first end
        // of its axis. A point that is the second end of no axis is accepted.
        if (liste.contains(QStringLiteral("%1").arg(a, 2, 10, QLatin1Char('0')))) return false;
    }
    return true;
}

OrbeCandidat CalculerOrbeCandidat(double coefficient, int16_t pointA, int16_t slotA, double positionA,
                                  int16_t pointB, int16_t slotB, double positionB)
{
    OrbeCandidat r;
    const int16_t code = AspectCourant;
    const int16_t methode = OptInt[62];
    const float reference = GestionOptions::GetOrbeAspect(code);
    double e = Vb::CInt(reference * 10.0);
    // OptInt2[103] is the factor of point 23 (80 + 23). It replaces the reference orb, but an
    // aspect whose reference is zero stays at zero.
    if (pointA == 23 && (methode == 0 || methode == 1)) e = reference != 0 ? OptInt2[103] : 0;

    const bool t = EstFauxAspectsActifs();
    const int16_t q = OptInt2[251];
    const bool simple = q == 100 || !t;
    if (code >= 1 && code <= 7 && (OptInt2[2] == 1 || !simple) && CommandeAuxiliaire != 30 &&
        CommandeAuxiliaire != 31 && CommandeAuxiliaire != 184) {
        auto signe = [](double degres) {
            // 95 degrees gives sign 3; the modulo keeps the number within 0 to 11.
            return static_cast<int16_t>(static_cast<int>(Vb::Int(FC::Normaliser360(degres) / 30)) % 12);
        };
        r.dissocie = EstAspectDissocie(signe(positionA), signe(positionB)) == -1;
    }

    double o = 0;
    int16_t k = 0;
    if (CodeDemarrage == 370) {
        o = CalculerOrbePaire(RechercheDatesActive, pointA, slotA, pointB, slotB) / 360.0;
    } else if (methode != 2 && pointA == 23) {
        o = std::abs(e * 100 * coefficient);
    } else if (GetOptionOrbeTechnique(CommandePrecedente, k) == 2 || RechercheDatesActive) {
        o = CalculerOrbePaire(RechercheDatesActive, pointA, slotA, pointB, slotB) / 360.0;
    } else if (OptInt[92] == 18 && methode == 3 && pointA != 23) {
        o = CalculerOrbeEcole(pointA, pointB) / 360.0;
    } else {
        if (methode == 0) {
            o = std::abs(e * 100 * coefficient);
        } else if (methode == 1 || methode == 3) {
            const float f = pointA == 23 ? FacteurPoint(23)
                                         : CombinerOrbes(FacteurPoint(pointA), slotA, FacteurPoint(pointB), slotB);
            o = std::abs(e * f * coefficient);
        }
        // The reduction for dissociate aspects applies in this branch only: q = 50 halves the orb.
        if (r.dissocie && !simple) o = o * q / 100;
    }
    // Method 2 has the last word: a pair record replaces what the branches above produced, and
    // without a record their value stands.
    if (methode == 2) {
        const float c = static_cast<float>(CommandeAuxiliaire == 184 ? coefficient : coefficient * 360);
        const float v = LireOrbePlanetePlanete(slotA, pointA, slotB, pointB, c);
        if (v != kSansOrbe) o = v / 360.0;
    }
    r.orbe = o;
    return r;
}

// Scales the aspects to the widest orb that a pair can get, then marks each aspect's range on a
// circle cut into tenths of a degree. A cell already held by another code means an overlap. For
// any start code but 243, rapport is left untouched.
bool VerifierRecouvrementOrbes(bool afficher, QString* rapport)
{
    if (CodeDemarrage != 243) return false;
    const int16_t methode = OptInt[62];
    const int16_t memoAspect = AspectCourant;
    double echelle = 1;
    if (methode == 3) {
        AspectCourant = 1;
        // Points 0 and 1 under aspect 1 give 1237 / 60 = 20.62 degrees, so the scale is about
        // 2.06.
        echelle = CalculerOrbeEcole(0, 1) / 10.0;
    } else if (methode == 2) {
        double m = 0;
        AspectCourant = 0;
        for (int16_t i = 0; i <= 45; ++i)
            for (int16_t j = static_cast<int16_t>(i + 1); j <= 46; ++j) {
                const float v = LireOrbePlanetePlanete(0, i, 0, j, GetCoefficientOrbeThemes(false, 0, 0));
                if (v != kSansOrbe) m = std::max(m, static_cast<double>(v));
            }
        echelle = m / 10.0;
    } else if (methode == 1) {
        // The two largest factors stand for the widest pair, which avoids trying them all.
        std::vector<float> f;
        for (int p = 0; p <= 46; ++p) f.push_back(std::abs(FacteurPoint(static_cast<int16_t>(p))));
        std::sort(f.begin(), f.end(), std::greater<float>());
        echelle = CombinerOrbes(f[0], 0, f[1], 0) * GetCoefficientOrbeThemes(false, 0, 0) * 10;
    }
    // Cells are numbered from 1 to 3600; entry 0 is unused.
    std::vector<int16_t> cellules(3601, 0);
    QString texte;
    auto nom = [](int16_t code) {
        const int16_t memo = AspectCourant;
        AspectCourant = code;
        int16_t flags = 4;
        const QString t = GestionOptions::TexteAspect(flags).Texte;
        AspectCourant = memo;
        return t;
    };
    for (int16_t r = 0; r < 37; ++r) {
        int16_t code = 0;
        if (!GetAspectOrdre(r, code)) continue;
        double o = 0;
        if (methode == 2) {
            AspectCourant = code;
            const float v = LireOrbePlanetePlanete(0, -1, 0, -1, 0);
            o = v == kSansOrbe ? 0 : echelle * v;
        } else {
            o = echelle * std::abs(GestionOptions::GetOrbeAspect(code));
        }
        if (o <= 0) continue;
        // Families 0-2, and the programmable aspects whose angle is not 0.
        const double angle = AngleDeCode(code);
        if (angle < 0 || (GestionOptions::EstAspProgrammable(code) && angle == 0)) continue;
        auto n360 = [](double x) { return FC::Normaliser360(x); };
        // The tiny offset keeps ranges that merely touch apart. Angle 60 with orb 6 fills cells
        // 541 to 660, and a range starting at 66 degrees begins at 661.
        const int debut = static_cast<int>(Vb::Int(n360(angle - o + 0.000001) * 10)) + 1;
        const int fin = static_cast<int>(Vb::Int(n360(angle + o - 0.000001) * 10)) + 1;
        auto marquer = [&](int de, int a) {
            for (int c = de; c <= a; ++c) {
                if (cellules[c] != 0 && cellules[c] != code) {
                    texte += nom(code) + QStringLiteral(" & ") + nom(cellules[c]) + QStringLiteral("\n");
                    // Marking stops at the first conflict, so one range adds a single line to the
                    // report.
                    return;
                }
                cellules[c] = code;
            }
        };
        if (fin >= debut) {
            marquer(debut, fin);
        } else {
            // A range across 0 is marked in two pieces: angle 0 with orb 8 gives cells 1 to 80 and
            // 3521 to 3600.
            marquer(1, fin);
            marquer(debut, 3600);
        }
    }
    // The scale and the loop have been changing the global aspect, so the caller's value is put
    // back before reporting.
    AspectCourant = memoAspect;
    if (rapport) *rapport = texte;
    if (!texte.isEmpty() && afficher)
        Messages::Afficher(
            QStringLiteral("Il y a un recouvrement des orbes pour les aspects :") + QStringLiteral("\n") + texte +
                QStringLiteral("Le tableau Index ne pourra afficher la fonte VelmorA qu'avec une répartition "
                               "suivant la diagonale."),
            QString(), Messages::Boutons::Ok);
    return !texte.isEmpty();
}

}  // namespace ASP
