#include "techniques/MiPointsUraniens.h"

#include "core/CartesSlots.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/Vb.h"
#include "core/CatalogueCommandes.h"

#include <algorithm>
#include <cmath>

namespace Uranian {

namespace {

// Degrees to the ninth decimal: a longitude that came back from radians as 89.9999999999 is read as
// the 90 degrees it was, so that it folds onto 0 and not onto the end of the dial.
double Degres(double radians) { return std::round(radians / Vb::Degre * 1e9) / 1e9; }

// x reduced into [0, a), also for a negative x.
double Reduire(double x, double a) { return x - Vb::Int(x / a) * a; }

}  // namespace

DialMiPoints DialDeCommande(int16_t commande, float harmonique, double arcDirection)
{
    DialMiPoints d;
    const double h = harmonique > 0 ? double(harmonique) : 16.0;
    d.arc = 360.0 / h;
    d.demiArc = d.arc / 2;
    if (commande == 426 || commande == 451) {
        const double r = Reduire(Degres(arcDirection), d.arc);
        if (r >= d.demiArc) {
            d.decalage = d.arc - r;
            d.inverse = true;
        } else {
            d.decalage = r;
        }
    }
    return d;
}

std::vector<int16_t> CodesListe(const QString& liste)
{
    std::vector<int16_t> codes;
    for (int i = 0; i + 1 < liste.size(); i += 2) codes.push_back(int16_t(Vb::Val(liste.mid(i, 2))));
    return codes;
}

std::vector<EntreeMiPoint> ConstruireMiPoints(int16_t commande, const std::vector<int16_t>& codes, int16_t slot,
                                              const DialMiPoints& dial)
{
    std::vector<EntreeMiPoint> r;
    const bool milieux = commande == 413 || commande == 491;
    const bool distances = AS::DansClasseCommande("uranien-distances", commande);
    const bool demiDistances = AS::DansClasseCommande("uranien-demi-distances", commande);
    const double A = dial.arc, H = dial.demiArc;
    const int passes = commande == 491 ? 2 : 1;
    for (int passe = 0; passe < passes; ++passe) {
        const int s = std::clamp<int>(passe == 0 ? slot : 1, 0, kNombreSlots - 1);
        for (size_t i = 0; i < codes.size(); ++i) {
            const int16_t P = codes[i];
            if (P < 0 || P > 46) continue;
            for (size_t j = i; j < codes.size(); ++j) {
                const int16_t Q = codes[j];
                if (Q < 0 || Q > 46) continue;
                const double lp = LongitudePoint[s][P], lq = LongitudePoint[s][Q];
                if (milieux) {
                    if (P == 17 && Q == 17) continue;
                    if (commande == 491 && P != Q) continue;
                    const double m = FC::Normaliser360(Degres(FC::MilieuAngles(1, lp, lq, FC::DeuxPi)));
                    const double p = Reduire(m, A);
                    r.push_back(
                        {float(p), float(p), float(m), P, Q, passe == 0 ? QStringLiteral("/") : QStringLiteral("\\")});
                    continue;
                }
                if (P == Q) continue;
                const double d = Degres(FC::NormaliserPi(lp - lq));
                for (int genre = 0; genre < 2; ++genre) {
                    if ((genre == 0 && !distances) || (genre == 1 && !demiDistances)) continue;
                    const double v = genre == 0 ? d : d / 2;
                    const double reste = Reduire(v, A);
                    const double f = reste < H ? reste : A - reste;
                    double cle = f;
                    if (commande != 426) {
                        cle = f - dial.decalage;
                        if (cle < 0) cle += H;
                    }
                    r.push_back({float(cle), float(reste), float(v), P, Q,
                                 genre == 0 ? QStringLiteral("=") : QStringLiteral("/")});
                }
            }
        }
    }
    return r;
}

void TrierMiPoints(std::vector<EntreeMiPoint>& e, bool inverse)
{
    // An exchange sort: the order that entries of equal keys end in is the one users know from
    // the printed lists, so it is kept as it is rather than made stable.
    for (size_t i = 0; i + 1 < e.size(); ++i)
        for (size_t j = i + 1; j < e.size(); ++j)
            if (inverse ? e[i].cle < e[j].cle : e[i].cle > e[j].cle) std::swap(e[i], e[j]);
}

std::vector<EntreeAnnee> ListeAnnees(std::vector<EntreeMiPoint> e, const DialMiPoints& dial, double jourDirige,
                                     int16_t calendrier, double annee)
{
    const double H = dial.demiArc, dec = dial.decalage;
    const bool inv = dial.inverse;
    // The month markers: the first day of each of the twelve months after the directed date.
    GestionDate::GetDat0(4, calendrier, jourDirige);
    int mois = int(MoisDat), an = int(AnneeDat);
    for (int k = 0; k < 12; ++k) {
        if (++mois > 12) {
            mois -= 12;
            ++an;
        }
        int16_t cal = calendrier;
        const double T = GestionDate::JourJ2000(cal, 1.0f, float(mois), float(an));
        const double h = (T - jourDirige) / annee;
        const double x = inv ? dec - h : dec + h;
        double cle = x;
        int16_t cote = 0;
        if (x >= H) {
            cle = H - (x - H);
            cote = 1;
        } else if (x < 0) {
            cle = -x;
            cote = -1;
        }
        e.push_back({float(cle), float(cote), float(x), -1, int16_t(mois), QString::number(mois)});
    }
    TrierMiPoints(e, inv);
    const int n = int(e.size());
    auto marque = [&](int i) { return e[size_t(i)].point1 == -1; };
    // The entry where the arc stands: the first at or past it in the sort direction, or the one
    // before it, over the month markers.
    int i = 0;
    while (i < n && !(inv ? e[size_t(i)].cle < dec : e[size_t(i)].cle >= dec)) ++i;
    if (i == 0) {
        while (i < n - 1 && marque(i)) ++i;
    } else {
        i = std::min(i, n) - 1;
        while (i > 0 && marque(i)) --i;
    }
    std::vector<EntreeAnnee> r;
    if (n == 0) return r;
    r.push_back({e[size_t(i)], 0});
    const double k1 = e[size_t(i)].cle;
    const double bas = inv ? k1 - 1 : k1, haut = inv ? k1 : k1 + 1;
    const int limite = std::min<int>(Vb::CInt(n / 2.0), 300);
    int vus = 0;
    for (int j = (i + 1) % n; vus < limite && j != i; j = (j + 1) % n) {
        const EntreeMiPoint& x = e[size_t(j)];
        if (x.cle < bas || x.cle > haut) break;
        ++vus;
        if (marque(j) && x.position != 0) continue;
        r.push_back({x, float(inv ? dec - x.cle : x.cle - dec)});
    }
    // Past an end of the folded range the arc comes back: the reflected part of the window.
    if ((inv && bas < 0) || (!inv && haut > H)) {
        r.push_back({{float(inv ? 0 : H), 0, 0, -1, -1, QStringLiteral("---")}, float(inv ? dec : H - dec)});
        const double rb = inv ? 0 : 2 * H - haut, rh = inv ? -bas : H;
        for (int j = n - 1; vus < limite && j >= 0; --j) {
            const EntreeMiPoint& x = e[size_t(j)];
            if (x.cle < rb || x.cle > rh) continue;
            ++vus;
            if (marque(j) && x.position == 0) continue;
            r.push_back({x, float(inv ? x.cle + dec : 2 * H - dec - x.cle)});
        }
    }
    return r;
}

bool EstTableauMiPoints(int16_t commande)
{
    switch (commande) {
    case 412: case 413: case 414: case 426: case 451: case 506: case 507: return true;
    case 491: return CodeDemarrage == 164;
    case 505: case 514: return CodeDemarrage == 364 || CodeDemarrage == 209;
    default: return false;
    }
}

}  // namespace Uranian
