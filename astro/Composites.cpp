// The composite chart (midpoints of two charts, point by point and cusp by cusp) with its
// houses, and the logarithmic life-time scale counted from conception.

#include "astro/ThemesDerives.h"
#include "astro/ThemesDerivesInterne.h"

#include "astro/CalculTheme.h"
#include "astro/PointsConfigurables.h"
#include "astro/SlotsCalcules.h"
#include "astro/SphereLocale.h"
#include "core/FC.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"

#include <cmath>

namespace ASTHEME {
namespace {

constexpr double kAnnee = 365.24219647;
// 150 degrees: a pair of points at least this far apart (the first ahead) gets an extra point
// opposite their midpoint in the nearer-midpoint mode.
constexpr double kEcartOppose = 2.6179938779914957;

bool EstPointType4(int16_t c)
{
    const PointSupplementaire* p = PointSupplementaireDe(c);
    return p && p->Type == 4;
}

// Adds the extra point that stands opposite point c of slot 2.
void AjouterPointOppose(int16_t c)
{
    const int16_t n = Voisin::AjouterPointFictif(c, 24);
    if (n < 24 || n > 46) return;
    QString& selection = OptStr[20];
    if (selection.size() < 47) selection = selection.leftJustified(47, u'0');
    selection[n] = u'1';
    if (PointSupplementaire* p = PointSupplementaireDe(n)) {
        const QString nom = NomsPoints[13 + c];
        p->Type = 4;
        p->NomLong = (nom + u'/' + nom).left(40);
        p->Code = c;
        p->Code2 = c;
    }
    FC::CalculerPointOppose(2, c, n);
}

}  // namespace

void CalculerThemeComposite(int16_t a, int16_t b)
{
    const int16_t m = OptInt[191] == 1 ? 0 : (OptInt[191] == 2 ? 1 : -1);
    for (int16_t c = 0; c <= 46; ++c) {
        if (!FC::PointSelectionne(false, 2, c, 1)) continue;
        if (!EstPointType4(c)) FC::CalculerPointMilieu(m, c, a, c, b, c, 2);
        if (m == 1 && FC::NormaliserPi(LongitudeTropicalePoint[a][c] - LongitudeTropicalePoint[b][c]) >= kEcartOppose)
            AjouterPointOppose(c);
        if (c <= 13) {
            CuspesSlot[2][c] = FC::MilieuAngles(m, CuspesSlot[a][c], CuspesSlot[b][c], FC::DeuxPi);
            CuspesTropicalesSlot[2][c] =
                FC::MilieuAngles(m, CuspesTropicalesSlot[a][c], CuspesTropicalesSlot[b][c], FC::DeuxPi);
        }
    }
    for (int p : {24, 25}) {
        VitessePoint[2][p] = (VitessePoint[a][p] + VitessePoint[b][p]) / 2;
        DistancePoint[2][p] = 0;
    }
    GardeSlotCourant garde(2);
    CalculerPointsSupplementaires(-1);
}

int16_t CalculerMaisonsComposite(int16_t commande)
{
    const int16_t s = SlotCourant;
    switch (commande == 88 ? OptInt[178] : OptInt[3]) {
    case 0: {
        const int16_t systeme = SphereLocale::EstMaisonsEgales(OptInt[1]) ? OptInt[1] : 5;
        CuspesTropicalesSlot[s][0] = CuspesTropicalesSlot[s][12];
        CuspesTropicalesSlot[s][3] = CuspesTropicalesSlot[s][13];
        SphereLocale::CalculerMaisons(systeme, true, 0, s, JourJulienSlot[s]);
        return systeme;
    }
    case 1: return -2;
    case 2: return 9;
    case 3: return -3;
    case 4:
        CalculerAngles(s);
        return SystemeMaisonsSlot[0];
    case 5: {
        GardeSlotCourant garde(2);
        AngleHoraireMondain = LongitudeTropicalePoint[2][19];
        TempsSideralSlot[2] = LongitudeTropicalePoint[2][19];
        LatitudeLieuSlot[2] = static_cast<float>(OptReel[103]);
        SphereLocale::CalculerMaisons(OptInt[1], false, 0, 2, JourJulienSlot[2]);
        CuspesSlot[2][12] = LongitudePoint[2][20];
        CuspesTropicalesSlot[2][12] = LongitudeTropicalePoint[2][20];
        return 0;
    }
    default: return 0;
    }
}

double GetDureeGestation()
{
    switch (OptInt[269]) {
    case 2: return 0.080852006;   // 295.3 days
    case 3: return 0.074804;      // 273.2 days
    default:
        OptInt[269] = 1;
        return 0.0766615;         // 280 days
    }
}

double GetAgeAnnees(double jour) { return (jour - JourJulienSlot[0]) / kAnnee; }

namespace {
// The scale value: 0 at conception, 10 at birth, ten times larger for each tenfold span of time
// counted from conception.
double ValeurEchelle(double jour) { return GetAgeAnnees(jour) / GetDureeGestation() + 10; }
}  // namespace

double GetArcTempsLogarithmique(double jour)
{
    const double x = ValeurEchelle(jour);
    if (!(x > 1e-10)) return 0;
    const double arc = 120 * FC::Log10(x) - 120;
    return arc >= -360 ? arc : 0;
}

double GetVitesseTempsLogarithmique(double jour)
{
    const double x = ValeurEchelle(jour);
    // Before conception the scale has no rate (the value would be infinite or negative).
    if (!(x > 1e-10)) return 0;
    return FC::Degre * 644.5769308338408 / x;
}

double GetDateConception() { return JourJulienSlot[0] - 9.9999999999 * GetDureeGestation() * kAnnee; }

QString GetLibelleDirection(int16_t genre)
{
    switch (genre) {
    case 0: return Ressources::Texte(2546);
    case 2: {
        const QString t = Ressources::Texte(5758);
        if (t.isEmpty() || t == QString::number(5758)) return Ressources::Texte(5342) + QStringLiteral("-Pimbre");
        return Ressources::TexteLong(5758);
    }
    case 3: return Ressources::Texte(5342) + u'/' + Ressources::Texte(1354);
    default: return Ressources::Texte(5342);
    }
}

}  // namespace ASTHEME
