/*
 * Turns a flat sequence of dated events into rows that carry a start and an end. ApparierDates
 * walks the events in the order given: an entering opens a row, and a later leaving, ingress or
 * station of the same point looks for the first open row that it closes. A leaving can only find
 * rows added before it, so the input order decides the pairs. The functions after it are separate
 * choices, made from command numbers and options, of display mode, list output and natal aspects.
 */
#include "predictive/Appariement.h"

#include "core/CatalogueCommandes.h"
#include "core/FC.h"
#include "core/LigneCommande.h"

#include <cmath>

namespace DAT1 {

namespace {

bool EstSigne(int16_t m) { return m >= -34 && m <= -23; }
bool EstMaison(int16_t m) { return m >= -22 && m <= -11; }
bool EstEntree(int16_t m) { return EstSigne(m) || EstMaison(m); }
bool EstStation(int16_t m) { return m == 98 || m == 99; }
// The points that stand for several chart points (Part of Fortune by day and night, the mobile
// points of the traditional rules): never followed from one ingress or station to the next.
bool EstPointSpecial(int16_t t) { return t == 30 || t == 31 || t == 159 || (t >= 170 && t <= 173); }
bool EstJamaisApparie(int16_t a) { return (a >= 92 && a <= 97) || (a >= 100 && a <= 107); }

// rangs, debuts and fins share one index and grow together in Ajouter. The start and end used for
// pairing are kept apart from the row's date1 and date2, which may show a provisional or clipped
// date.
class Lignes {
public:
    Lignes(const ContexteAppariement& c) : m_c(c) {}

    // The first open row that an event closes, or -1.
    int64_t Fermee(const EnregistrementDate& e) const
    {
        const int16_t a = e.Cible();
        if (EstJamaisApparie(a)) return -1;
        for (size_t j = 0; j < rangs.size(); ++j) {
            if (!Ouverte(j)) continue;
            const int16_t s = rangs[j].Cible();
            bool ok;
            // Opposite codes add up to a constant: 98 + 99 = 197, 108 + 109 = 217, 110 + 111 =
            // 221. An event 99 thus looks for an open row 98.
            if (a == 98 || a == 99) ok = s == 197 - a;
            else if (a == 108 || a == 109)
                // The widened zones (start code 324) close the row of the same degree.
                ok = CodeDemarrage == 324 ? (s == 108 || s == 109) &&
                                                std::abs(FC::Normaliser180(double(rangs[j].valeur) - e.valeur)) < 0.0001
                                          : s == 217 - a;
            else if (a == 110 || a == 111) ok = s == 221 - a;
            else if (EstMaison(a)) ok = EstMaison(s);
            else if (EstSigne(a)) ok = EstSigne(s);
            else ok = s == a && s >= 0 && rangs[j].valeur == e.valeur;
            if (ok && rangs[j].mobile == e.mobile) return int64_t(j);
        }
        return -1;
    }

    size_t Ajouter(const EnregistrementDate& e, double debut, double fin)
    {
        rangs.push_back(e);
        debuts.push_back(debut);
        fins.push_back(fin);
        return rangs.size() - 1;
    }

    std::vector<EnregistrementDate> rangs;
    std::vector<double> debuts, fins;

private:
    bool Ouverte(size_t j) const
    {
        // An end of 0 or kDateIndefinie marks a row not yet closed; one that equals momentSlot2
        // can still be closed by a later event.
        const double f = fins[j];
        return debuts[j] != 0 && (f == 0 || f == kDateIndefinie || f == m_c.momentSlot2);
    }
    const ContexteAppariement& m_c;
};

}  // namespace

std::vector<EnregistrementDate> ApparierDates(const std::vector<EnregistrementDate>& evenements,
                                              const ContexteAppariement& c, bool liste)
{
    // A date of 0 becomes 0.000001, since a start of 0 would make the row count as not open and an
    // end of 0 as not closed.
    const auto date = [](double d) { return d == 0 ? 0.000001 : d; };
    if (!liste) {
        std::vector<EnregistrementDate> r = evenements;
        for (EnregistrementDate& e : r) e.date1 = date(e.date1);
        return r;
    }
    const auto position = [&c](int slot, int16_t t) {
        return c.longitude ? c.longitude(slot, t) : kSansPosition;
    };
    Lignes l(c);
    for (EnregistrementDate e : evenements) {
        const double d = date(e.date1);
        int16_t m = e.Cible();
        const int16_t t = e.Mobile();
        const int16_t k = e.Genre();
        // An ingress made backward is listed under the sign or house entered (before the first
        // comes the twelfth).
        if (k == 3 && EstEntree(m)) {
            if (m == -34) m = -23;        // before Aries, Pisces
            else if (m == -22) m = -11;   // before the first house, the twelfth
            else --m;
            // Stored with an offset of 48: from -30, m becomes -31 and 17 is written.
            e.cible[0] = int16_t(m + 48);
        }
        // Each ingress closes the previous one of the point, each station the opposite one.
        const bool suite = !EstPointSpecial(t) && (EstEntree(m) || EstStation(m));
        if (suite) {
            const int64_t j = l.Fermee(e);
            if (j >= 0) {
                l.fins[size_t(j)] = d;
                l.rangs[size_t(j)].date2 = d;
                l.rangs[size_t(j)].position1 = e.position1;
            }
        }
        switch (k) {
        case 0: {
            if (suite) {
                // Provisional end, replaced when the next ingress or station of the point closes
                // the row.
                e.date2 = c.finPeriode;
                e.position1 = c.longitude ? position(2, t) : kSansPosition;
            }
            e.date1 = d;
            l.Ajouter(e, d, kDateIndefinie);
            break;
        }
        case 1: {
            const int64_t trouvee = l.Fermee(e);
            size_t j;
            EnregistrementDate* r;
            if (trouvee >= 0) {
                j = size_t(trouvee);
                l.fins[j] = d;
                r = &l.rangs[j];
            } else {
                EnregistrementDate n = e;
                n.date1 = d;
                j = l.Ajouter(n, date(c.debutPeriode), d);
                // Taken after Ajouter, whose push_back can move the rows and leave an earlier
                // pointer dangling.
                r = &l.rangs[j];
            }
            if (c.periodesDirections) {
                if (d < c.debutPeriode) r->mobile[0] = int16_t(kMobilePeriodeAvant + 48);
                if (l.debuts[j] < c.debutPeriode) r->date1 = date(c.debutPeriode);
            }
            r->date2 = d;
            if (c.slotAspects0 == 0) r->position1 = e.position2;
            if (trouvee < 0) {
                // A leaving without its entering: the period runs from the start of the search.
                r->date1 = date(c.debutPeriode);
                r->position2 = c.longitude ? position(1, t) : kSansPosition;
            }
            break;
        }
        case -1:
        case 3:
        case 4: {
            // The event's own position belongs to the start of the row, so it moves to position2
            // before position1 takes the one at slot 2.
            const double avant = e.position1;
            e.date1 = d;
            e.date2 = c.finPeriode;
            e.position2 = avant;
            if (c.longitude) e.position1 = position(2, t);
            else if (c.slotAspects0 != 2) e.position1 = kSansPosition;
            l.Ajouter(e, d, 0);
            break;
        }
        // An ingress or station of such a kind has still closed its predecessor above.
        default:   // single events of other commands: not kept in the lists
            break;
        }
    }
    // rangs is a member of l, so without the move it would be copied.
    return std::move(l.rangs);
}

bool EstAffichagePeriodes(int16_t mode, int16_t modeCibles)
{
    return mode != 0 && mode != 2 && modeCibles >= 2 && modeCibles <= 4;
}

int16_t ChoisirModeAffichage(int16_t mode, int16_t precedente, int16_t optInt103)
{
    // The option sets only the fallback: a previous command listed below still wins, so 35 gives 5
    // even when optInt103 is 1.
    if (optInt103 == 1) mode = 0;
    switch (precedente) {
    case 35: return 5;
    case 181: return 3;
    case 296: case 303: case 339: case 457: case 522: return 0;
    case 405: return 4;
    case 424: case 444: case 468: case 590: return 7;
    default: return mode;
    }
}

bool EstModeListe(int16_t mode) { return mode == 1 || mode == 4 || mode == 5 || mode == 6 || mode == 7; }

bool EstSortieListeDates(bool drapeau, int16_t precedente, int16_t courante, int16_t mode)
{
    if (precedente == 339) return false;
    return (drapeau || mode == 1) && AS::DansClasseCommande("sortie-liste-dates", courante);
}

bool AspectsNatalsActifs(bool drapeau, int16_t precedente, bool commandeListe, int16_t optInt218)
{
    if (AS::DansClasseCommande("aspects-natals-caches", precedente)) return false;
    // Past the class test, the aspects are dropped only when flag, list command and a zero option
    // come together.
    return !(drapeau && commandeListe && optInt218 == 0);
}

}  // namespace DAT1
