#include "predictive/DatesPreparees.h"

#include <QFileInfo>
#include <QLoggingCategory>

#include <cmath>

Q_LOGGING_CATEGORY(lcDatesPreparees, "velmor.datespreparees")

namespace DX {

namespace {

double NormaliserPi(double x)
{
    x = std::fmod(x + M_PI, 2 * M_PI);
    return (x < 0 ? x + 2 * M_PI : x) - M_PI;
}

}  // namespace

DatesPreparees DatesPreparees::Lire(const QString& chemin)
{
    if (chemin.isEmpty() || !QFileInfo::exists(chemin)) return {};
    DAT1::LectureDates l = DAT1::LireFichierDates(chemin);
    if (!l.Reussie()) qCWarning(lcDatesPreparees) << l.erreur;
    return DatesPreparees(std::move(l.enregistrements));
}

int32_t DatesPreparees::EstEnregistrementT(int pas, int32_t premier, int16_t point, int16_t code) const
{
    const int32_t n = Nombre();
    int32_t r = std::max<int32_t>(premier, 1);
    while (r >= 1 && r <= n) {
        const EnregistrementDate& e = Enreg(r);
        if (e.mobile[0] == point + 48 && (code == 1000 || e.cible[0] == code + 48)) return r;
        r += pas;
    }
    return r < 1 ? 0 : n + 1;
}

DatesPreparees::Lecture DatesPreparees::Lire(int mode, bool conjonctions, double date, int16_t point, double longitude,
                                             double orbe) const
{
    Lecture l;
    const int32_t n = Nombre();
    if (n < 1) return l;
    const double d1 = Enreg(1).date1, dn = Enreg(n).date1;
    if (d1 == dn || date < d1 || date > dn) return l;
    int32_t k = std::max<int32_t>(1, int32_t(std::lround((date - d1) / (dn - d1) * n)));
    int32_t avant = 0, apres = 0, pas = 1, dernier = 0;
    auto dansFichier = [n](int32_t r) { return r >= 1 && r <= n; };
    while (k >= 1 && k <= n) {
        const int32_t r = EstEnregistrementT(pas, k, point, 1000);
        if (!dansFichier(r)) break;
        dernier = r;
        if (date > Enreg(r).date1) {
            avant = r;
            pas = 1;
            if (apres > 0) break;
        } else {
            apres = r;
            pas = -1;
            if (avant > 0) break;
        }
        k = r + pas;
    }
    if (avant == 0) return l;
    double a = Enreg(avant).position1;
    l.date1 = Enreg(avant).date1;
    if (apres == 0) return l;
    double b = Enreg(apres).position1;
    l.date2 = Enreg(apres).date1;
    dernier = apres;
    if (mode == 3 && Enreg(apres).evenement == 98) {
        a = b;
        l.date1 = l.date2;
        avant = apres;
        apres = EstEnregistrementT(1, apres + 1, point, 99);
        if (!dansFichier(apres)) return l;
        l.date2 = Enreg(apres).date1;
        b = Enreg(apres).position1;
        dernier = apres;
    }
    int compte = 0;
    if (mode == 0) {
        if (conjonctions) {
            l.pointsConjonction = {Enreg(dernier).cible[0], Enreg(dernier).mobile[0]};
        } else if (Enreg(dernier).evenement == 99) {
            compte = 1;
        } else {
            if (point >= 2 && point <= 5) {
                if (date - l.date1 > l.date2 - date) {
                    // The next retrograde period is the nearer.
                    a = b;
                    l.date1 = l.date2;
                    const int32_t r = EstEnregistrementT(1, apres + 1, point, 1000);
                    if (!dansFichier(r)) return Lecture{};
                    l.date2 = Enreg(r).date1;
                    b = Enreg(r).position1;
                } else {
                    b = a;
                    l.date2 = l.date1;
                    const int32_t r = EstEnregistrementT(-1, avant - 1, point, 1000);
                    if (!dansFichier(r)) return Lecture{};
                    l.date1 = Enreg(r).date1;
                    a = Enreg(r).position1;
                }
            } else if (point >= 6 && point <= 9) {
                const int32_t r1 = EstEnregistrementT(-1, avant - 1, point, 1000);
                const int32_t r2 = EstEnregistrementT(1, apres + 1, point, 1000);
                if (!dansFichier(r1) || !dansFichier(r2)) return Lecture{};
                l.date1 = Enreg(r1).date1;
                a = Enreg(r1).position1;
                l.date2 = Enreg(r2).date1;
                b = Enreg(r2).position1;
            }
            compte = (NormaliserPi(a - longitude) > 0 ? 1 : 0) + (NormaliserPi(b - longitude) < 0 ? 1 : 0);
        }
        l.angle1 = b;
        l.angle2 = a;
        l.resultat = compte;
        return l;
    }
    l.code = Enreg(dernier).evenement;
    if (mode == -1) {
        const double w = l.code == 99 ? -orbe : orbe;
        l.angle1 = a + w;
        l.angle2 = b - w;
    } else {
        l.angle1 = a;
        l.angle2 = b;
    }
    return l;
}

std::vector<EnregistrementDate> StationsPlanetes(double debut, double fin, const FonctionMobiles& planetes)
{
    ParametresTransits p;
    p.commande = 591;
    p.debut = debut;
    p.fin = fin;
    p.mobiles = {2, 3, 4, 5, 6, 7, 8, 9};
    p.stations = true;
    p.pas = PasTransits(p.mobiles, 0, false);
    return ChercherTransits(p, planetes).enregistrements;
}

}  // namespace DX
