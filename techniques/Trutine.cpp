// The Trutine of Hermes: the conception chart by successive corrections and the search of its
// solutions for a natal chart.

#include "techniques/Trutine.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/GardeSlot.h"
#include "astro/PositionsPlanetes.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "options/GestionOptionsNoms.h"
#include "options/MemoMenu.h"
#include "options/Options.h"

#include <algorithm>
#include <cmath>

namespace Ancien {

namespace {

// A solution is kept when the conception Ascendant and the birth Ascendant stand within 0.01
// degree of their targets and the conception Moon within half a degree of the rectified birth's
// Ascendant: the last corrections of the conception Ascendant move the Moon by about half a degree
// per day of rectification.
constexpr double kToleranceAscendant = 0.01;
constexpr double kToleranceLune = 0.5;

bool Fini(double x) { return std::isfinite(x); }

// A correction d / v; false when the motion is too slow to divide by (or not a number).
bool Corriger(double& moment, double ecart, double vitesse, double facteur)
{
    if (!Fini(ecart) || !Fini(vitesse) || std::abs(vitesse) < 1e-3) return false;
    moment += facteur * ecart / vitesse;
    return Fini(moment);
}

// Slot 2 (or any slot) lends itself to the computation and is given back whole, with the chart's
// command.
class GardeSlot {
public:
    explicit GardeSlot(int16_t s) : m_calcul(int16_t(s & 3)) {}
    ~GardeSlot() { CommandeCarte = m_commande; }
    GardeSlot(const GardeSlot&) = delete;
    GardeSlot& operator=(const GardeSlot&) = delete;

private:
    GardeSlotCalcul m_calcul;
    int16_t m_commande = CommandeCarte;
};

}  // namespace

SolutionTrutine CalculerConception(const CielTrutine& ciel, double essai, double naissance, double ascendantNatal,
                                   int16_t regleLune, int16_t regleAsc)
{
    SolutionTrutine r;
    r.naissance = naissance;
    double t = essai, lune = 0, vLune = 0, asc = 0, vAsc = 0;
    // 1-2. Targets: the Moon onto the natal Ascendant or Descendant.
    ciel.Lune(t, lune, vLune);
    bool descendantLune = regleLune == 1;
    if (regleLune == 2) descendantLune = std::abs(FC::Normaliser180(lune - ascendantNatal)) <= 90.0;
    const double cibleLune = ascendantNatal + (descendantLune ? 180.0 : 0.0);
    // 3. The Moon onto its target.
    for (int i = 0; i < 5; ++i) {
        ciel.Lune(t, lune, vLune);
        const double d = FC::Normaliser180(cibleLune - lune);
        if (!Corriger(t, d, vLune, 1.0)) return r;
        if (std::abs(d) * FC::Pi / 180.0 <= 0.00002) break;
    }
    // The natal Moon, and the rule of the conception Ascendant.
    double luneNatale = 0, v = 0;
    ciel.Lune(naissance, luneNatale, v);
    ciel.Ascendant(t, false, asc, vAsc);
    bool descendantAsc = regleAsc == 1;
    if (regleAsc == 2) descendantAsc = std::abs(FC::Normaliser180(asc - luneNatale)) > 90.0;
    const double decalageAsc = descendantAsc ? 180.0 : 0.0;
    double cibleAsc = luneNatale + decalageAsc;
    // 4. The conception Ascendant onto the natal Moon.
    for (int i = 0; i < 10; ++i) {
        ciel.Ascendant(t, false, asc, vAsc);
        const double d = FC::Normaliser180(cibleAsc - asc);
        if (!Corriger(t, d, vAsc, 1.0)) return r;
        if (std::abs(d) <= 0.001) break;
    }
    // 5-6. The birth Ascendant onto the conception Moon: the rectified birth.
    ciel.Lune(t, lune, vLune);
    const double cibleNaissance = lune + (descendantLune ? 180.0 : 0.0);
    double b = naissance;
    for (int i = 0; i < 10; ++i) {
        ciel.Ascendant(b, true, asc, vAsc);
        const double d = FC::Normaliser180(cibleNaissance - asc);
        if (!Corriger(b, d, vAsc, 0.9)) return r;
        if (std::abs(d) <= 0.01) break;
    }
    // 7-8. The conception Ascendant onto the Moon of the rectified birth.
    ciel.Lune(b, luneNatale, v);
    cibleAsc = luneNatale + decalageAsc;
    for (int i = 0; i < 10; ++i) {
        ciel.Ascendant(t, false, asc, vAsc);
        const double d = FC::Normaliser180(cibleAsc - asc);
        if (!Corriger(t, d, vAsc, 0.9)) return r;
        if (std::abs(d) <= 0.01) break;
    }
    r.conception = t;
    r.naissance = b;
    r.regleLune = descendantLune ? 1 : 0;
    r.regleAsc = descendantAsc ? 1 : 0;
    // Checked again at the moments found.
    double ascNaissance = 0;
    ciel.Ascendant(b, true, ascNaissance, v);
    ciel.Ascendant(t, false, asc, vAsc);
    ciel.Lune(t, lune, vLune);
    const double ecartAsc = std::abs(FC::Normaliser180(cibleAsc - asc));
    const double ecartNaissance = std::abs(FC::Normaliser180(cibleNaissance - ascNaissance));
    const double ecartLune = std::abs(FC::Normaliser180(lune + (descendantLune ? 180.0 : 0.0) - ascNaissance));
    r.verifiee = Fini(ecartAsc) && Fini(ecartLune) && ecartAsc <= kToleranceAscendant &&
                 ecartNaissance <= kToleranceAscendant + 1e-9 && ecartLune <= kToleranceLune;
    return r;
}

std::vector<SolutionTrutine> ChercherTrutine(const CielTrutine& ciel, double naissance, double ascendantNatal)
{
    std::vector<SolutionTrutine> r;
    for (int k = 0; k < 10; ++k) {
        const double lunaisons = 5.5 + 0.5 * k;
        for (int16_t regleLune : {int16_t(0), int16_t(1)})
            for (int16_t regleAsc : {int16_t(0), int16_t(1)}) {
                const double essai = naissance - lunaisons * kMoisSynodiqueTrutine;
                const SolutionTrutine s =
                    CalculerConception(ciel, essai, naissance, ascendantNatal, regleLune, regleAsc);
                if (!s.verifiee || int(r.size()) >= kMaxSolutionsTrutine) continue;
                const bool double_ = std::any_of(r.begin(), r.end(), [&s](const SolutionTrutine& a) {
                    return a.regleLune == s.regleLune && a.regleAsc == s.regleAsc &&
                           std::abs(a.conception - s.conception) < 0.0001;
                });
                if (!double_) r.push_back(s);
            }
    }
    std::stable_sort(r.begin(), r.end(),
                     [](const SolutionTrutine& a, const SolutionTrutine& b) { return a.conception < b.conception; });
    return r;
}

CielTrutine CielDuSlot(int16_t slot)
{
    CielTrutine c;
    c.Lune = [slot](double jour, double& longitude, double& vitesse) {
        const GardeSlotCourant garde(slot);
        double d = jour;
        int16_t point = 1, mode = 0;
        CANEW::CalculerPositions(d, point, mode);
        longitude = LongitudePoint[size_t(slot)][1] / FC::Degre;
        vitesse = VitessePoint[size_t(slot)][1] / FC::Degre;
    };
    c.Ascendant = [slot](double jour, bool natal, double& longitude, double& vitesse) {
        const GardeSlotCourant garde(slot);
        const float lon = LongitudeLieuSlot[size_t(slot)], lat = LatitudeLieuSlot[size_t(slot)];
        if (natal) {
            LongitudeLieuSlot[size_t(slot)] = LongitudeLieuSlot[0];
            LatitudeLieuSlot[size_t(slot)] = LatitudeLieuSlot[0];
        }
        // The Ascendant itself at that date, whatever technique the chart window shows.
        const int16_t commande = CommandeCarte;
        CommandeCarte = 376;
        AutresCalAstronomie::CalculerPointDirige(20, jour, longitude, vitesse);
        CommandeCarte = commande;
        LongitudeLieuSlot[size_t(slot)] = lon;
        LatitudeLieuSlot[size_t(slot)] = lat;
    };
    return c;
}

int16_t SlotLieuConception()
{
    // The place box of the conception chart's dialog chooses for the conception chart (376) and its
    // candidates; any other search (the table of solutions from another chart) keeps the birth
    // place, whatever choice another command's dialog left.
    if (CommandeCarte != 376 || ChoixLieuxNiveaux[1] == 1 || !(JourJulienSlot[1] > kSansDate)) return 0;
    return 1;
}

std::vector<SolutionTrutine> ChercherTrutineTheme()
{
    const GardeSlot garde(2);
    const double naissance = JourJulienSlot[0];
    if (!(naissance > kSansDate)) return {};
    // The conception chart stands at the place the chart dialog gives it; the natal Ascendant is
    // taken at the birth moment as it stands now (the natal slot's cusps may not be computed yet).
    const int16_t lieu = SlotLieuConception();
    LongitudeLieuSlot[2] = LongitudeLieuSlot[size_t(lieu)];
    LatitudeLieuSlot[2] = LatitudeLieuSlot[size_t(lieu)];
    const CielTrutine ciel = CielDuSlot(2);
    double ascendant = 0, vitesse = 0;
    ciel.Ascendant(naissance, true, ascendant, vitesse);
    if (!Fini(ascendant) || ascendant >= kSansValeur) return {};
    return ChercherTrutine(ciel, naissance, ascendant);
}

const std::vector<SolutionTrutine>& SolutionsTrutineTheme()
{
    static std::array<double, 6> cle{};
    static std::vector<SolutionTrutine> solutions;
    static bool calculees = false;
    const size_t lieu = size_t(SlotLieuConception());
    const std::array<double, 6> c{JourJulienSlot[0], LongitudeLieuSlot[0], LatitudeLieuSlot[0],
                                  double(CalendrierSlot[0]), LongitudeLieuSlot[lieu], LatitudeLieuSlot[lieu]};
    if (!calculees || c != cle) {
        solutions = ChercherTrutineTheme();
        cle = c;
        calculees = true;
    }
    return solutions;
}

bool CalculerThemeConception()
{
    const int16_t s = SlotCourant;
    const double essai = JourJulienSlot[size_t(s & 3)];
    const double naissance = JourJulienSlot[0];
    SolutionTrutine r;
    {
        const GardeSlot garde(s);
        const CielTrutine ciel = CielDuSlot(s);
        double ascendant = 0, vitesse = 0;
        ciel.Ascendant(naissance, true, ascendant, vitesse);
        r = CalculerConception(ciel, essai, naissance, ascendant, OptInt[95], OptInt[60]);
    }
    if (!r.verifiee) return false;
    // The slot is the conception chart: its moment and its positions are the conception's. The
    // birth the rule implies goes to the chart's heading.
    JourJulienSlot[size_t(s & 3)] = r.conception;
    JourJulienCalculSlot[size_t(s & 3)] = r.conception;
    NaissanceRectifieeConception = r.naissance;
    return true;
}

std::array<QString, 7> TextesSolution(const SolutionTrutine& s, double naissance, int16_t calendrier)
{
    const double d = naissance - s.conception;
    const double heures = std::abs(naissance - s.naissance) * 24.0;
    return {QString::number(d / kMoisSynodiqueTrutine, 'f', 1),
            QString::number(Vb::CLng(d)),
            Ressources::Texte(s.regleAsc == 0 ? 3318 : 3319),
            GestionOptions::NomPoint(s.regleLune == 0 ? 20 : 22) + QStringLiteral(" ") + Ressources::Texte(2203),
            MiseEnForme::FormatDateHeure(1, 0, calendrier, s.conception),
            MiseEnForme::FormatDateHeure(1, 0, calendrier, s.naissance),
            (s.naissance < naissance ? QStringLiteral("-") : QStringLiteral("+")) +
                MiseEnForme::FormatHeure(false, 0, heures)};
}

}  // namespace Ancien
