/*
 * Draws a graduated time axis, horizontal or vertical, with major lines, fainter minor lines and
 * date labels. The step lives in the shared UniteGraduation and PasGraduation: PasGraduationTemps
 * chooses both from the span in days, and labelling, date stepping and drawing then read them, so
 * they must be set before TracerAxeTemps runs. The drawing loop keeps a calendar date (year,
 * month, day, hour), advances it one step at a time, and converts it to a day number to place it
 * on the scale.
 */
#include "drawing/AxeTemps.h"

#include "charts/GestFichiers.h"
#include "core/GestionDate.h"
#include "core/Ressources.h"
#include "platform/SurfaceDessin.h"

#include <cmath>

namespace TT {

namespace {

constexpr double kAnnee = 365.24219647;
constexpr int32_t kGrisClair = 0xC0C0C0;
constexpr int32_t kGrisMineur = 0xDCDCDC;   // RGB(220, 220, 220)

QString Nombre(double v) { return QString::number(v, 'g', 10); }
QString DeuxChiffres(double v) { return QStringLiteral("%1").arg(int(std::lround(v)), 2, 10, QChar(u'0')); }

}  // namespace

// Sets the shared unit (2 years, 3 and 4 months, 5 days, 6 hours) and step for a span of `s` days.
// The returned text gives the part of the start date that the labels leave out, and is empty for
// years.
QString PasGraduationTemps(float jour, float mois, float annee, double s)
{
    struct Ligne {
        double au_dela;
        int16_t unite;
        double pas;
    };
    // The first row whose threshold is strictly exceeded wins, so rows must stay in descending
    // order. The year thresholds are 100, 50, 15 and 5 years in days: s = 2000 exceeds 1826.2 and
    // gives a one-year step.
    static const Ligne kLignes[] = {{36524.219647, 2, 20}, {18262.1098235, 2, 10}, {5478.63294705, 2, 3},
                                    {1826.21098235, 2, 1}, {600, 3, 4},           {150, 3, 1},
                                    {100, 5, 10},          {25, 5, 5},            {5, 5, 1},
                                    {2.5, 6, 12}};
    UniteGraduation = 6;
    PasGraduation = s >= 1 ? 2 : 1;
    for (const Ligne& l : kLignes)
        if (s > l.au_dela) {
            UniteGraduation = l.unite;
            PasGraduation = l.pas;
            break;
        }
    if (UniteGraduation == 3) {
        const double a = PasGraduation == 4 ? 1460.96878588 : kAnnee;
        // Unit 4 steps like unit 3 but its labels carry the full year, so it is used only when at
        // most 12 steps fit. With the four-month step, 800 days make about 7 steps and take unit
        // 4; 1800 make 15 and keep unit 3.
        if (std::nearbyint(s / (a / 12)) <= 12) UniteGraduation = 4;
    }
    switch (UniteGraduation) {
    case 2: return QString();
    case 3: case 4: return Nombre(annee) + QStringLiteral("..");
    case 5: return Nombre(mois) + u'.' + Nombre(annee) + QStringLiteral("..");
    default:
        return s > 2.5 ? Nombre(mois) + u'.' + Nombre(annee) + QStringLiteral("..")
                       : Nombre(jour) + u'.' + Nombre(mois) + QStringLiteral("..");
    }
}

QString TexteGraduationTemps(float annee, float mois, float jour, double heure)
{
    const QString a = Nombre(annee);
    switch (UniteGraduation) {
    case 2: return a;
    case 3: return DeuxChiffres(mois) + u'.' + a.right(2);
    case 4: return DeuxChiffres(mois) + u'.' + a;
    case 5: return DeuxChiffres(jour) + u'.' + DeuxChiffres(mois);
    case 6: return DeuxChiffres(jour) + u' ' + DeuxChiffres(heure) + Ressources::Texte(3024);
    default: return QString();
    }
}

// Moves the date by `pas` in the current unit and resets the finer fields. A step of 0 therefore
// snaps to the start of the year, month or day; in hours it leaves the time as it is.
void AvancerDateAxe(int16_t calendrier, double pas, float& annee, float& mois, float& jour, double& heure)
{
    switch (UniteGraduation) {
    case 2:
        heure = 0;
        jour = 1;
        mois = 1;
        annee += float(pas);
        break;
    case 3: case 4:
        heure = 0;
        jour = 1;
        mois += float(pas);
        break;
    case 5:
        heure = 0;
        jour += float(pas);
        break;
    case 6: heure += pas; break;
    default: return;
    }
    if (pas <= 0) {
        if (heure < 0) heure = 0;
        if (jour < 1) {
            jour = 1;
            mois -= 1;
        }
        if (mois < 1) {
            mois += 12;
            annee -= 1;
        }
        return;
    }
    // Hours restart at midnight instead of carrying the excess: 23 h plus 2 gives 0 h the next
    // day.
    if (heure >= 24) {
        heure = 0;
        jour += 1;
    }
    // The month must be back in 1 to 12 before its length is looked up: 11 + 3 becomes month 2 of
    // the next year.
    if (mois > 12) {
        mois -= 12;
        annee += 1;
    }
    int16_t c = calendrier;
    const int16_t n = GestFichiers::JoursDansMois(c, int16_t(mois), int16_t(annee));
    // Days do carry over: day 28 plus 5 in a 30-day month gives day 3. One subtraction is enough
    // because no day step used here is longer than a month.
    if (jour > n) {
        jour -= n;
        mois += 1;
    }
    // The day carry can itself leave December, hence a second check.
    if (mois > 12) {
        mois -= 12;
        annee += 1;
    }
}

// Advances the date by one minor step, derived from the major one: 20 years give 10 years, 1 month
// gives 5 days, 1 hour gives 10 minutes.
void PasGraduationMineure(int16_t calendrier, float& annee, float& mois, float& jour, double& heure)
{
    const int16_t unite = UniteGraduation;
    const double pas = PasGraduation;
    const double x = pas;
    int16_t u = unite;
    double m = 1;
    switch (unite) {
    case 2:
        if (x > 10) m = 10;
        else if (x > 5) m = 1;
        else {
            u = 3;
            m = x > 1 ? 6 : 2;
        }
        break;
    case 3: case 4:
        if (x > 3) m = 1;
        else {
            u = 5;
            m = x > 1 ? 15 : 5;
        }
        break;
    case 5:
        if (x > 3) m = 1;
        else {
            u = 6;
            m = x > 1 ? 12 : 6;
        }
        break;
    default:
        u = 6;
        m = x > 3 ? 1 : (x > 1 ? 0.5 : 1.0 / 6);
        break;
    }
    // AvancerDateAxe reads the unit from the shared variable, so the minor step is swapped in for
    // the call. Both values must be restored afterwards, or the major loop would go on in minor
    // steps.
    UniteGraduation = u;
    PasGraduation = m;
    AvancerDateAxe(calendrier, m, annee, mois, jour, heure);
    UniteGraduation = unite;
    PasGraduation = pas;
}

double JourGraduation(int16_t calendrier, float annee, float mois, float jour, double heure)
{
    int16_t c = calendrier;
    return GestionDate::JourJ2000(c, jour, mois, annee) + heure / 24;
}

void TracerAxeTemps(SurfaceDessin& s, const CadreAxeTemps& c, const QString& legende, double debut, double fin,
                    int16_t calendrier, bool debutUnite, int32_t couleurCadre, bool demarrage208)
{
    const float L = c.gauche, W = c.largeurLibelles, PX = c.margeX, R = c.droite;
    const float T = c.haut, Z = c.zoneHaut, PY = c.margeY, B = c.bas;
    s.Line(L, T, R, B, couleurCadre, GenreLigne::Boite);
    s.Line(L + W, T + Z, R, B, kGrisClair, GenreLigne::Boite);
    s.Line(L + W + PX, T + Z + PY, R - PX, B - PY, couleurCadre, GenreLigne::Boite);
    s.Font().Size = 10;
    const double duree = fin - debut;
    if (duree < 1) return;

    // GetDat0 leaves the date parts in shared variables, which are copied at once into locals that
    // the loop can advance.
    GestionDate::GetDat0(2, calendrier, debut);
    float annee = AnneeDat, mois = MoisDat, jour = JourDat;
    double heure = HeureDat;
    double origine = debut;
    if (debutUnite) {
        // The zero step snaps the date to the start of its unit, and the scale's origin moves with
        // it, so the first graduation falls exactly at the start of the scale.
        AvancerDateAxe(calendrier, 0, annee, mois, jour, heure);
        origine = JourGraduation(calendrier, annee, mois, jour, heure);
    } else {
        // Rounds down to an odd day (14 becomes 13). The origin stays at `debut`, so the first
        // graduation may fall before the scale; the range tests below handle that.
        jour = float(2 * std::floor((jour - 1) / 2) + 1);
    }
    s.SetForeColor(0);
    s.Font().Size = 8;
    const double debutEchelle = c.horizontal ? L + W + PX : T + Z + PY;
    const double longueur = c.horizontal ? c.longueurX : c.longueurY;
    auto position = [&](double t) { return float(debutEchelle + longueur * (t - origine) / duree); };
    const double largeurX = std::abs(s.TextWidth(QStringLiteral("X")));
    const double hauteurX = std::abs(s.TextHeight(QStringLiteral("X")));

    bool premiere = true, premiereDeplacee = false;
    double t = JourGraduation(calendrier, annee, mois, jour, heure);
    // The counter ends the loop even if the date stops advancing, as happens with a unit
    // AvancerDateAxe does not handle.
    for (int garde = 0; t < fin && garde < 10000; ++garde) {
        QString libelle = TexteGraduationTemps(annee, mois, jour, heure);
        float a2 = annee, m2 = mois, j2 = jour;
        double h2 = heure;
        AvancerDateAxe(calendrier, PasGraduation, a2, m2, j2, h2);
        const double t2 = JourGraduation(calendrier, a2, m2, j2, h2);
        float p1 = position(t), p2 = position(t2);
        // Captures by reference and uses `p1` as the major line's position, so it must be called
        // before the label code moves `p1`.
        auto mineures = [&] {
            if (demarrage208) return;
            const int16_t largeur = s.DrawWidth();
            s.SetDrawWidth(1);
            // Minor lines within a tenth of the interval from either major line are dropped, so
            // that they do not crowd it.
            const float bas = p1 + 0.1f * (p2 - p1), haut = p1 + 0.9f * (p2 - p1);
            float a = annee, m = mois, j = jour;
            double h = heure;
            for (int n = 0; n < 1000; ++n) {
                PasGraduationMineure(calendrier, a, m, j, h);
                const double tm = JourGraduation(calendrier, a, m, j, h);
                const double f = (tm - origine) / duree;
                const float p = float(debutEchelle + longueur * f);
                if (p >= bas && p < haut && f > 0 && f < 1) {
                    if (c.horizontal) s.Line(p, T + Z + PY, p, B - PY, kGrisMineur);
                    else s.Line(L + W + PX, p, R - PX, p, kGrisMineur);
                }
                // Stops at the upper bound or the next graduation, and also when the position no
                // longer moves past `p1`.
                if (!(p > p1 && p < haut && tm < t2)) break;
            }
            s.SetDrawWidth(largeur);
        };
        if (c.horizontal) {
            if (L + W + PX < p1 && p1 < R - PX) s.Line(p1, T + Z + PY, p1, B - PY, couleurCadre);
            if (L + W <= p1 && p1 < R) {
                s.Line(p1, T, p1, T + Z, couleurCadre);
                mineures();
            }
            double w = std::abs(s.TextWidth(u' ' + libelle + u' '));
            if (p1 + w < R && p1 >= L) {
                // A first interval too narrow for its label gets a shortened form ending in "..",
                // moved to the left edge where the label column adds room.
                if (p2 - p1 < w && premiere) {
                    libelle += QStringLiteral("..");
                    p1 = L;
                    premiereDeplacee = true;
                    w = std::abs(s.TextWidth(u' ' + libelle + u' '));
                } else {
                    // Shrinks the font one point at a time, down to 6 at the lowest. The size is
                    // not reset, so later labels and the legend keep it. A label that still does
                    // not fit is left out.
                    while (s.Font().Size >= 7 && p2 - p1 < w) {
                        s.Font().Size -= 1;
                        w = std::abs(s.TextWidth(u' ' + libelle + u' '));
                    }
                }
                if (p2 - p1 >= w) {
                    s.SetCurrentX(float(p1 + largeurX));
                    s.SetCurrentY(float(T + Z / 2 - std::abs(s.TextHeight(libelle)) / 2));
                    s.Print(libelle);
                }
            }
        } else {
            if (T + Z + PY <= p1 && p1 < B) {
                s.Line(L, p1, L + 0.1f * W, p1, couleurCadre);
                s.Line(L + 0.9f * W, p1, L + W, p1, couleurCadre);
                mineures();
            }
            if (T + Z <= p1 && p1 < B) {
                // Same idea vertically: when the next graduation is less than a text height away,
                // the first label moves up to the top of the graduated zone.
                if (p2 - p1 < hauteurX && premiere) {
                    libelle += QStringLiteral("..");
                    p1 = T + Z;
                    premiereDeplacee = true;
                }
                s.SetCurrentX(float(L + W / 2 - std::abs(s.TextWidth(libelle)) / 2));
                s.SetCurrentY(float(p1 - std::abs(s.TextHeight(libelle)) / 2));
                s.Print(libelle);
            }
            if (T + Z + PY < p1 && p1 < B - PY) s.Line(L + W + PX, p1, R - PX, p1, couleurCadre);
        }
        AvancerDateAxe(calendrier, PasGraduation, annee, mois, jour, heure);
        t = t2;
        premiere = false;
    }
    // A moved first label takes the place of the legend, so only one of the two is printed.
    if (!premiereDeplacee && !legende.isEmpty()) {
        s.SetCurrentX(float(L + largeurX));
        s.SetCurrentY(float(T + Z / 2 - std::abs(s.TextHeight(legende)) / 2));
        s.Print(legende);
    }
    s.SetCurrentY(B);
}

}  // namespace TT
