/*
 * Turns a gesture on a chart into the global option state that a date search reads.
 * ChoisirRecherche comes first: it may rewrite the gesture in place, then picks a command and
 * technique from it. PreparerRecherche must receive that same rewritten gesture, because it
 * compares the slots and points again to choose the period and to mark the points. It writes to
 * shared option arrays, the date of slot 1 and the current commands, and restores none of them.
 * PreselectionnerRecherche stands apart and touches only the string it is given.
 */
#include "predictive/RechercheDepuisCarte.h"

#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "options/ListesPoints.h"
#include "options/Options.h"
#include "predictive/Chasse.h"
#include "predictive/CodageOptionsDates.h"
#include "predictive/TransitsProgramme.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace D2 {

namespace {

constexpr double kAnneeTropique = 365.24219647;
constexpr int16_t kCommandeGeste = 358;

bool Parmi(int16_t c, std::initializer_list<int16_t> l) { return std::find(l.begin(), l.end(), c) != l.end(); }

// The positions of the date-search flag string for a technique: house cusps and 0° of signs.
struct PositionsTechnique {
    int cuspes = 0, signes = 0;
};
// The zeros of the default case are not reached through ChoisirRecherche, which returns techniques
// 1 to 5 only.
PositionsTechnique Positions(int16_t technique)
{
    switch (technique) {
    case 1: return {9, 14};
    case 2: return {10, 15};
    case 3: return {6, 11};
    case 4: return {7, 12};
    case 5: return {8, 13};
    default: return {};
    }
}

void Drapeau(int position, bool coche) { DAT1::EcrireDrapeau(OptStr[30], position, coche); }

// A points string of 47 places, "9" (not offered) everywhere.
QString PointsNonOfferts() { return QString(47, u'9'); }

void MarquerPoint(QString& chaine, int16_t point, QChar marque)
{
    if (point < 0) return;
    // A point past the end lengthens the string with "9": point 50 on 47 places gives 51 places,
    // with 47 to 49 not offered.
    if (chaine.size() <= point) chaine = chaine.leftJustified(point + 1, u'9');
    chaine[point] = marque;
}

}  // namespace

ChoixRecherche ChoisirRecherche(GesteRecherche& g, int16_t optInt94)
{
    // A gesture that starts on a chart of the natal data alone searches from the other chart.
    if (g.natale1) {
        std::swap(g.commande1, g.commande2);
        std::swap(g.slot1, g.slot2);
        std::swap(g.natale1, g.natale2);
    } else if (g.slot1 == 2 && g.point2 == -2 && g.commande1 == g.commande2) {
        // With slot 0 as the second side, deuxMobiles below is false, so a command left to the
        // default case gives 106: point2 is -2, which passes the test for 9 or less.
        g.commande2 = 78;
        g.slot2 = 0;
    }
    int16_t c = g.commande1;
    // Command 74 has no case of its own, so these two then go through the default choices;
    // g.commande1 keeps its value.
    if ((c == 80 || c == 523) && optInt94 == -1) c = 74;
    const bool deuxMobiles = g.slot1 > 0 && g.slot2 > 0;
    switch (c) {
    case 41: return {99, 5};
    case 71:
        if (g.genre == 1 || g.slot1 == 0 || g.slot2 == 0) return {103, 5};
        return {187, 2};
    case 80: return {112, 4};
    case 89: return {121, 5};
    case 319: return deuxMobiles ? ChoixRecherche{385, 2} : ChoixRecherche{384, 5};
    case 407: return {408, 2};
    case 523: return {524, 4};
    case 620: return {621, 5};
    default:
        // Tested before deuxMobiles, which is also true for two slots of 2 or more and would give
        // 113.
        if (g.fenetreComposite && g.slot1 >= 2 && g.slot2 >= 2) return {186, 1};
        if (deuxMobiles) return {113, 1};
        if (g.point2 <= 9 && g.slot2 == 0) return {106, 3};
        return {186, 1};
    }
}

int DemiPeriodeMois(int16_t commande, bool large, int16_t point1)
{
    // Tested before the wide search, so these commands keep 20 years on each side even when large
    // is set.
    if (Parmi(commande, {99, 103, 112, 121, 187, 384, 385, 524, 621})) return 240;
    if (large) return 1;
    switch (point1) {
    case 1: return 2;
    case 4: return 36;
    case 5: case 6: case 7: case 8: case 9: return 120;
    default: return 24;
    }
}

void PreparerRecherche(const GesteRecherche& g, const ChoixRecherche& choix)
{
    const int16_t commande = choix.commande;
    const int16_t t = choix.technique;
    CommandePrecedente = CommandeCourante = kCommandeGeste;
    SortieRecherche = 0;
    OptInt[88] = 0;
    const DAT1::SlotsTechnique s = DAT1::CodesTechniqueDates(t, commande, kCommandeGeste);

    // The presets of each technique.
    switch (t) {
    case 1:
        OptInt2[288] = 0;
        DX::EffacerOptionsDates();
        Drapeau(19, true);
        break;
    case 2:
        Drapeau(20, true);
        for (int p : {10, 15, 31, 33, 35, 25, 26, 27, 29, 37}) Drapeau(p, false);
        break;
    case 3:
        Drapeau(1, true);
        Drapeau(16, true);
        Drapeau(41, false);
        break;
    case 4:
        OptInt[44] = OptInt[100];
        if (commande == 112) {
            OptInt[45] = OptInt[94];
            OptInt[46] = OptInt[245];
            OptInt[47] = OptInt[244];
            OptInt[48] = OptInt[104];
        } else {
            // Reached for command 524, the other one that ChoisirRecherche pairs with technique 4.
            OptInt[46] = OptInt[44] == 1 ? 4 : 5;
        }
        Drapeau(2, true);
        Drapeau(17, false);
        break;
    case 5:
        Drapeau(3, true);
        Drapeau(18, true);
        break;
    default:
        break;
    }

    // Exact dates, the technique's own sort, no cusp nor sign ingress unless asked below, and
    // the conjunction among the aspects.
    const PositionsTechnique pos = Positions(t);
    OptInt2[size_t(s.genreOrbe)] = 1;
    OptInt2[size_t(s.coefOrbe)] = 0;
    if (s.tri > 0) Drapeau(s.tri, true);
    // Both ingress flags are cleared here, after the presets; the two-element branch below may set
    // them again, so this order matters.
    Drapeau(pos.cuspes, false);
    Drapeau(pos.signes, false);
    GestionOptions::AjouterCodesListe(s.aspects, {1});

    double date = JourJulienSlot[1];
    // A wide search keeps the natal points already chosen. Otherwise they are blanked when a point
    // or a sign is aimed at, and the marks made below are then the only ones.
    if (g.large) OptInt[88] = 1;
    else if (g.point2 >= 0 || g.genre == 1) OptStr[9] = PointsNonOfferts();

    // A reference into OptInt2, so each assignment below writes the option itself, in months.
    int16_t& duree = OptInt2[size_t(s.duree)];
    const bool unSeul = !g.large && g.slot1 == g.slot2 && g.point1 == g.point2;
    if (unSeul) {
        // One element: its passages two years before and after.
        date -= 2 * kAnneeTropique;
        duree = 48;
        if (g.cadran) {
            const int16_t h = g.harmonique;
            std::vector<int16_t> codes;
            // The tests add up: harmonic 8 gives codes 7, 4, 18 and 20, and harmonic 16 adds 25 to
            // 28 with their four angles; harmonic 1 adds nothing.
            if (h >= 2) codes.push_back(7);
            if (h >= 4) codes.push_back(4);
            if (h == 8 || h == 16) codes.insert(codes.end(), {18, 20});
            if (h == 12) codes.insert(codes.end(), {2, 3, 5, 6});
            if (h == 16) {
                OptReel[73] = 22.5;
                OptReel[74] = 67.5;
                OptReel[75] = 112.5;
                OptReel[76] = 157.5;
                codes.insert(codes.end(), {25, 26, 27, 28});
            }
            if (!codes.empty()) GestionOptions::AjouterCodesListe(s.aspects, codes);
        }
        MarquerPoint(OptStr[9], g.point2, u'3');
    } else {
        // An angle gets a short, uneven window: from one day before the date, for one month.
        if (DX::EstAngle(g.point1) && (commande == 106 || commande == 186)) {
            date -= 1;
            duree = 1;
        } else {
            const int m = DemiPeriodeMois(commande, g.large, g.point1);
            // For point 4 under command 106, m is 36: the start moves back three years, about
            // 1095.7 days, and the duration is 72 months, which centres the period on the original
            // date.
            date -= m * kAnneeTropique / 12;
            duree = int16_t(2 * m);
        }
        if (g.point1 >= 0) {
            QString points = PointsNonOfferts();
            MarquerPoint(points, g.point1, u'2');
            OptStr[size_t(s.points)] = points;
        }
        if (g.large || g.genre == 1 || t == 4) Drapeau(pos.signes, true);
        if (g.large || g.genre == 3) Drapeau(pos.cuspes, true);
        if (g.genre == 2 && g.point2 >= 0) {
            // Under these commands both points move, so the second joins the first in the moving
            // points string. That string was rebuilt just above, so this mark has to come after
            // it.
            const bool techniqueMobile = Parmi(commande, {113, 187, 385});
            MarquerPoint(techniqueMobile ? OptStr[size_t(s.points)] : OptStr[9], g.point2, u'2');
        }
    }

    // The date is stored only now, and 358 gives way to the real command as the current one;
    // CommandePrecedente stays at 358.
    JourJulienSlot[1] = JourJulienCalculSlot[1] = date;
    CommandeCourante = CommandeCarte = commande;
    ModeAffichage = 1;
}

// Uses the same flag positions as technique 3 in PreparerRecherche, but in the caller's string
// instead of OptStr[30].
void PreselectionnerRecherche(QString& drapeaux, const QString& stations)
{
    // The flags of the transits: sorted by date 1, cusps 6, signs 11, stations 16, terms 41.
    DAT1::EcrireDrapeau(drapeaux, 1, true);
    DAT1::EcrireDrapeau(drapeaux, 16, stations == QStringLiteral("1"));
    for (int p : {6, 11, 41}) DAT1::EcrireDrapeau(drapeaux, p, false);
}

}  // namespace D2
