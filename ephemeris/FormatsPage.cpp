/*
 * Turns angles into fixed-width text fields, looks up weekday abbreviations and spreads a month's
 * events over the cells of a grid. The angle functions share one method: drop the minus sign, add
 * half a unit of the last field shown, then cut with floor, so that a carry reaches the degrees
 * and the sign by itself. Nothing is kept between calls.
 */
#include "ephemeris/FormatsPage.h"

#include "core/Ressources.h"
#include "core/Vb.h"

#include <cmath>

namespace EpObjAff {

namespace {

// The last two digits of v + 100 (v from 0 to 99 gives two digits).
QString DeuxChiffres(double v)
{
    return QString::number(static_cast<long long>(v) + 100).right(2);
}

double Int(double x) { return std::floor(x); }

}  // namespace

LongitudeSigne FormaterLongitudeSigne(double longitude)
{
    LongitudeSigne r;
    // Half of a tenth of a minute is added before the wrap at 360: 29.9995 becomes 30.00033, hence
    // sign 1, "00" and "00.0", and 359.9995 comes back to sign 0.
    double x = std::fabs(longitude) + 0.00083333333;
    x -= 360 * Int(x / 360);
    r.signe = static_cast<int>(Int(x / 30));
    const double d = x - 30 * r.signe;
    r.degres = DeuxChiffres(Int(d));
    const long long t = static_cast<long long>(Int((d - r.degres.toDouble()) * 600));
    const QString chiffres = QString::number(t + 1000).right(3);
    r.minutes = chiffres.left(2) + u'.' + chiffres.right(1);
    return r;
}

DegresMinutes FormaterDegresMinutes(double angle)
{
    DegresMinutes r;
    const double a = std::fabs(angle) + 0.5 / 60;
    r.degres = DeuxChiffres(Int(a));
    r.minutes = DeuxChiffres(Int((a - Int(a)) * 60));
    return r;
}

AngleFormate FormaterAngle(bool avecSigne, double angle, double diviseur, int valeurTroisieme)
{
    AngleFormate r;
    double x = std::fabs(angle) + 0.5 / diviseur;
    x -= 360 * Int(x / 360);
    if (avecSigne) {
        r.signe = static_cast<int>(Int(x / 30));
        x -= 30 * r.signe;
    }
    const double g = Int(x);
    r.degres = DeuxChiffres(g);
    const float h = static_cast<float>((x - g) * 60);
    const double l = Int(h);
    r.minutes = DeuxChiffres(l);
    r.valeurTroisieme = valeurTroisieme;
    // A divisor not listed here, such as 1 for whole degrees, leaves the caller's valeurTroisieme
    // in place.
    if (diviseur == 60) r.valeurTroisieme = 0;
    else if (diviseur == 3600) r.valeurTroisieme = static_cast<int>(Int((h - l) * 60));
    else if (diviseur == 360000) r.valeurTroisieme = static_cast<int>(std::nearbyint(Int((h - l) * 6000) / 100));
    r.troisieme = DeuxChiffres(r.valeurTroisieme);
    return r;
}

QString AbreviationJourSemaine(int langue, int w)
{
    QString jours;
    switch (langue) {
    case 1: jours = QStringLiteral("SaDiLuMaMeJeVeSa"); break;
    case 3: jours = QStringLiteral("SaDoLuMaMeGiVeSa"); break;
    case 4: jours = QStringLiteral("SáDoLuMaMiJuViSá"); break;
    case 5: jours = QStringLiteral("SaSoMoDiMiDoFrSa"); break;
    default: jours = QStringLiteral("SaSuM T W ThF Sa"); break;
    }
    // The % operator keeps the sign of w, so 7 is added back: -1 gives 6, Friday.
    w = ((w % 7) + 7) % 7;
    QString t = jours.mid(2 * w, 2);
    while (t.endsWith(u' ')) t.chop(1);
    return t;
}

GrilleAspects RepartirLignesAspects(const std::vector<double>& dates, int cellules, const QString& titreMois)
{
    GrilleAspects r;
    const int n = static_cast<int>(dates.size());
    if (n <= 0) return r;
    // The dates count from a noon, so the added half moves the change of number to midnight.
    auto jour = [&](int i) { return static_cast<long long>(Int(std::fabs(dates[static_cast<size_t>(i - 1)]) + 0.5)); };
    int changements = 0;
    for (int i = 2; i <= n; ++i)
        if (jour(i) != jour(i - 1)) ++changements;
    const int libres = cellules - n;
    double b = 1;
    if (libres < 0) b = 0;
    else if (changements > 0) b = std::min(2.0, static_cast<double>(libres) / changements);
    int cellule = 1, vus = 0, inseres = 0;
    bool tient = false;
    for (int k = 1; k <= n; ++k) {
        if (cellule > 312) {
            tient = false;
            break;
        }
        if (k > 1 && jour(k) != jour(k - 1)) {
            ++vus;
            // Rounding the running total rather than each step never spends more than the free
            // cells: 3 free cells over 4 changes give b = 0.75, totals 1, 2, 2, 3 and steps 1, 1,
            // 0, 1.
            const int e = static_cast<int>(Int(vus * b + 0.5)) - inseres;
            cellule += e;
            inseres += e;
        }
        // A step of 2 from cell 312 reaches 314, one past the last index of the array.
        if (cellule <= 313) r.grille[static_cast<size_t>(cellule)] = k;
        if (k == n) tient = cellule <= cellules;
        else ++cellule;
    }
    // With more events than cells libres is negative and inseres 0, so this test reports the
    // overflow.
    if (inseres > libres) tient = false;
    r.derniereCellule = cellule;
    r.tient = tient;
    if (!tient)
        r.message = titreMois + u'\n' + Ressources::Texte(5321) + u'\n' +
                    Ressources::TexteParametres(5322, {QStringLiteral("|1"), QString::number(cellule),
                                                       QStringLiteral("|2"), QString::number(cellules)});
    return r;
}

}  // namespace EpObjAff
