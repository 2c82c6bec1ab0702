/*
 * Samples the chart of slot 0 at regular steps, keeps the score of each point at each step and
 * draws one curve per point. CalculerCourbes moves slot 0 through time, has the chart and then the
 * scores computed, and copies the results into a CourbesForces before the next step overwrites
 * them; the first step alone fixes the score axis and the opening order. AfficherCourbes runs that
 * computation, then draws graduations, time axis, curves and end glyphs from the copy. Slot 0 is
 * working state here, so its moment is put back and its chart computed again before the return.
 */
#include "speciaux/CourbesForces.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/CalculTheme.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/DialoguesCommuns.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/Forces.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "drawing/DessinSymboles.h"
#include "drawing/EtatDessin.h"
#include "drawing/EtatTitres.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/GlyphesEtales.h"
#include "drawing/Primitives.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/TexteSymboles.h"
#include "options/Options.h"
#include "shell/RequetesDessin.h"
#include "techniques/Forces.h"

#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace MA {
namespace {

// Marks a point that has no score. A float holds 360000 exactly, so the equality test in
// AfficherCourbes finds it without a tolerance.
constexpr float kSansScore = 360000.0f;

// A line appended to a test file of the temporary folder.
void AjouterLigne(const QString& nom, const QString& ligne)
{
    // Append mode lets successive steps add to one file. CalculerCourbes removes only
    // DistancesMars.Txt beforehand, so the other two test files grow from run to run. If the file
    // can't be opened, the line is dropped silently.
    QFile f(DossierTemp + nom);
    if (!f.open(QIODevice::Append | QIODevice::Text)) return;
    QTextStream(&f) << ligne << '\n';
}

// Top of the score axis, from the best score s1 of the first step and the scoring choice
// OptInt[38]. Twice the best score leaves headroom for later steps, and the minimum keeps weak
// charts readable: in case 0 a best score of 20 gives 50, and 40 gives 80. The default has no
// minimum, so a best score of 0 gives 0, which can lead to the empty range tested in
// CalculerCourbes.
double Plafond(double s1)
{
    switch (OptInt[38]) {
    case 0: case 4: case 14: return std::max(2 * s1, 50.0);
    case 2: return std::max(2 * s1, 70.0);
    case 3: return 250;
    case 6: case 8: return std::max(2 * s1, 800.0);
    case 16: return std::max(2 * s1, 100.0);
    default: return std::max(2 * s1, 4 * s1);
    }
}

// Each entry takes three characters, two digits and a space, so "05 12 " gives 5 and 12. The test
// on i + 1 also accepts a last entry without its space and stops on an empty list.
std::vector<int16_t> Ordre(const QString& liste)
{
    std::vector<int16_t> r;
    for (qsizetype i = 0; i + 1 < liste.size(); i += 3) r.push_back(int16_t(liste.mid(i, 2).toInt()));
    return r;
}

}  // namespace

CourbesForces CalculerCourbes()
{
    CourbesForces c;
    double etendue = 1, pas = 15.0 / 1440;
    switch (CodeDemarrage) {
    case 502: etendue = 31; pas = 1; break;
    case 503: etendue = JourJulienSlot[1] - JourJulienSlot[0]; pas = 1; break;
    case 506: etendue = 365; pas = 1; break;
    default: break;
    }
    if (CodeDemarrage == 503) QFile::remove(DossierTemp + QStringLiteral("DistancesMars.Txt"));
    const double moment0 = JourJulienSlot[0];
    const int16_t calendrier0 = CalendrierSlot[0];
    JourJulienSlot[2] = JourJulienSlot[1];
    CalendrierSlot[2] = CalendrierSlot[1];
    GardeSlotCourant garde(0);
    c.pas = pas;
    // The start is brought down to a multiple of the step: with 15 minute steps, a moment seven
    // minutes past a quarter hour starts at that quarter.
    c.debut = std::floor(moment0 / pas) * pas;
    c.fin = c.debut + etendue;
    bool attente = false;
    for (int n = 0;; ++n) {
        // The moment is derived from n instead of being summed step after step, so rounding errors
        // don't build up. The small tolerance keeps the closing step in: a day of 15 minute steps
        // gives 97 moments, both ends included.
        const double t = c.debut + n * pas;
        if (t > c.fin + 1e-9) break;
        if (!FC::TestInterruption()) {
            // The steps already stored stay valid and are drawn; only the flag tells that the span
            // is incomplete.
            c.interrompue = true;
            break;
        }
        JourJulienSlot[2] = JourJulienSlot[0] = t;
        SlotCourant = 0;
        ASTHEME::CalculerThemeCommande(CommandeCarte, 0);
        switch (CodeDemarrage) {
        case 503:
            AjouterLigne(QStringLiteral("DistancesMars.Txt"),
                         MiseEnForme::FormatDate(2, 4, calendrier0, t) + u'\t'
                             + QString::number(DistancePoint[0][4]) + u'\t'
                             + QString::number(LongitudePoint[0][4] / FC::Degre));
            break;
        case 505: {
            const PositionPoint asc = AutresCalAstronomie::CalculerVitesseAngle(20, true, t);
            const PositionPoint mc = AutresCalAstronomie::CalculerVitesseAngle(19, true, t);
            const double va = asc.Vitesse / FC::Degre, vm = mc.Vitesse / FC::Degre;
            AjouterLigne(QStringLiteral("Vitesse1.Txt"),
                         QString::number(GestionDate::HeureDuJour(t), 'f', 2) + u'\t' + QString::number(va, 'f', 2)
                             + u'\t' + QString::number(vm, 'f', 2) + u'\t' + MiseEnForme::FormatAngle(va, 54) + u'\t'
                             + MiseEnForme::FormatAngle(vm, 54));
            break;
        }
        case 506: {
            GardeSlotCourant deux(2);
            double declinaison = 0;
            const double eq = AutresCalAstronomie::CalculerEquationDuTemps(false, declinaison);
            AjouterLigne(QStringLiteral("EqTemps1.Txt"), u'"' + MiseEnForme::FormatDate(2, 4, calendrier0, t)
                                                             + QStringLiteral("\"\t") + QString::number(eq / 15 * 60));
            break;
        }
        default:
            break;
        }
        SlotCourant = 0;
        {
            // The display mode is held across the call, so that scoring can't change the mode the
            // drawing relies on afterwards.
            const int16_t mode = ModeAffichage;
            FORCES::CalculerForces();
            ModeAffichage = mode;
        }
        std::array<float, 47> s{};
        for (size_t p = 0; p < 47; ++p) s[p] = ForcesPlanetes[0][p];
        c.moments.push_back(t);
        c.scores.push_back(s);
        // The axis is set once, from the best and worst scores of the first step, and later steps
        // don't widen it. A worst score of -10 puts the bottom at -18; without a negative score
        // the bottom is 0.
        if (n == 0) {
            c.ordreDebut = FORCES::ClasserPlanetesForces(1, 46);
            const std::vector<int16_t> o = Ordre(c.ordreDebut);
            const double s1 = o.empty() ? 0 : s[size_t(o.front())];
            const double s2 = o.empty() ? 0 : s[size_t(o.back())];
            c.haut = Plafond(s1);
            c.bas = s2 < 0 ? 1.8 * s2 : 0;
            // No range: nothing can be drawn.
            if (c.haut - c.bas == 0) {
                FlagAbandon = true;
                c.interrompue = true;
                break;
            }
        }
        // Ranked again at each step that gets here, so that after an interruption ordreFin belongs
        // to the last step kept, not to the planned end.
        c.ordreFin = FORCES::ClasserPlanetesForces(1, 46);
        // Every fourth step the busy window's bar moves on (a day's span fills it).
        if (n % 4 == 3 && ServicesDialogues.AfficherAttente) {
            // For a day the value runs from about 0.13 at n = 3 to 0.9 at n = 95. The cap at 1
            // serves the longer spans, where four steps of one day would already give 3.3.
            ServicesDialogues.AfficherAttente(Ressources::Texte(1929), QString(),
                                              std::min(1.0, ((t + pas - c.debut) * 80 + 10) / 100));
            attente = true;
        }
    }
    if (attente && ServicesDialogues.FermerAttente) ServicesDialogues.FermerAttente();
    JourJulienSlot[0] = moment0;
    CalendrierSlot[0] = calendrier0;
    // The chart of slot 0 is computed again at its own moment, so that its positions agree with
    // its date again; the scores stay those of the last step.
    if (!c.moments.empty()) {
        const auto scores = ForcesPlanetes[0];
        SlotCourant = 0;
        ASTHEME::CalculerThemeCommande(CommandeCarte, 0);
        ForcesPlanetes[0] = scores;
    }
    return c;
}

void AfficherCourbes()
{
    const CourbesForces c = CalculerCourbes();
    // The span in the chart window's caption line, also when a stop or an empty range leaves
    // nothing (or only the first curves) drawn.
    TitresFenetreCarte.libelles[size_t(std::clamp<int>(NiveauCourant, 0, 2))] = Ressources::TexteParametres(
        1274, {QStringLiteral("|1"), MiseEnForme::FormatDateHeure(2, 4, CalendrierSlot[0], c.debut),
               QStringLiteral("|2"), MiseEnForme::FormatDateHeure(2, 4, CalendrierSlot[0], c.fin)});
    SurfaceDessin* s = GR1::SurfaceCourante();
    // No step exists if the user stops before the first one, or if code 503 finds slot 1 earlier
    // than the start, since the loop then ends at once.
    if (!s || c.moments.empty() || c.haut - c.bas == 0) return;
    // The drawing area: the window's square, or on a portrait sheet a flatter one.
    float W = 850, H = 850;
    // Without an orientation service the sheet counts as portrait.
    if (ModeAffichage == 7 && (!RequetesDessin::Services.OrientationImprimante ||
                               RequetesDessin::Services.OrientationImprimante() != 2)) {
        W = 765;
        H = 552.5f;
    }
    const float unite = OptInt[8] * 20 / 100.0f;
    // The time axis covers the planned span even after an interruption, so partial curves stop
    // short instead of being stretched.
    const double etendue = c.fin - c.debut, R = c.haut - c.bas;
    const auto X = [&](double t) { return float(((t - c.debut) / etendue - 0.5) * W); };
    // The lowest score lands at 0.45 H and the highest at -0.55 H, y growing downwards. The shift
    // upwards leaves room under the axis for the hours.
    const auto Y = [&](double v) { return float(-((v - c.bas) / R - 0.45) * H); };
    const int32_t couleur180 = GestionCouleurs::CouleurElement(180);
    GR1::OuvrirPlacementGlyphes();
    // Graduations of the scores.
    int g = int(std::floor(std::floor(R / 5) / 10)) * 10;
    if (g == 0) g = 1;
    const float L = -W / 2;
    // Marks count from the bottom of the axis, not from zero: with a bottom of -18 and a spacing
    // of 10 they read -18, -8, 2 and so on.
    for (int v = int(std::floor(c.bas)); v <= int(std::floor(c.haut)); v += g) {
        const float y = Y(v);
        GR1::TracerLigne(L - 10 * EchelleCarte, y, false, L, y, couleur180, 0);
        GR1::TracerLigne(L, y, false, -L, y, GestionCouleurs::NuancerCouleur(couleur180, 10), 0);
        TypTexteCouleur t;
        t.Texte = QString::number(v);
        t.Couleur = couleur180;
        t.Taille = 0.8f;
        GR1::EcrireTexteEtale(L - 25 * EchelleCarte, y, 11, t);
    }
    // The time axis and the curves, step by step.
    const float y0 = 0.45f * H;
    std::array<float, 47> precedent{};
    for (size_t n = 0; n < c.moments.size(); ++n) {
        const double t = c.moments[n];
        const float x = X(t);
        const double heure = GestionDate::HeureDuJour(t);
        const double f = heure - std::floor(heure);
        // A whole hour may come out slightly below or above its value, so both ends of the
        // fraction count as whole. An hour of 23.9999 rounds to 24 and the modulo writes it as 00.
        if (f >= 0.001 && f <= 0.999) {
            GR1::TracerLigne(x, y0, false, x, y0 + unite / 2, couleur180, 0);
        } else {
            GR1::TracerLigne(x, y0, false, x, y0 + unite, couleur180, 0);
            TypTexteCouleur h;
            h.Texte =
                QStringLiteral("%1").arg(int(std::lround(heure)) % 24, 2, 10, QChar(u'0')) + Ressources::Texte(3024);
            h.Couleur = couleur180;
            h.Taille = 0.8f;
            GR::AfficherTexte(false, 11, 0, x, y0 + 2 * unite, h);
        }
        const bool premier = n == 0, dernier = n + 1 == c.moments.size();
        const std::vector<int16_t> ordre = Ordre(dernier ? c.ordreFin : c.ordreDebut);
        // The glyphs of the first and last columns, spread apart where close scores would pile them.
        std::vector<GR1::GlypheAPlacer> glyphes;
        for (size_t k = 0; k < ordre.size(); ++k) {
            const int16_t p = ordre[k];
            const float v = c.scores[n][size_t(p)];
            if (v == kSansScore) continue;
            const int32_t couleur = GestionCouleurs::CouleurPoint(p);
            const float y = Y(v);
            if (!premier)
                GR1::TracerLigne(x - float(c.pas / etendue * W), precedent[size_t(p)], false, x, y, couleur, 0);
            precedent[size_t(p)] = y;
            if (premier || dernier) {
                // Ranks alternate between two columns, so neighbours in the order don't share one.
                // With a unit of 20 the shifts are -20 and -40 at the start, 40 and 20 at the end.
                const float decalage = (premier ? -1.5f : 1.5f) * unite + (k % 2 == 0 ? unite / 2 : -unite / 2);
                glyphes.push_back({p, x + decalage, y, OptInt[8] * 0.8f / 100, unite / 2, couleur});
            }
        }
        // The click zones use the places returned here, because spreading may have moved a glyph
        // away from its score. The list is empty for the steps between the two ends.
        const std::vector<QPointF> places = GR1::DessinerGlyphesEtales(glyphes);
        if (ServicesDuDessin.MemoriserZoneClic)
            for (size_t i = 0; i < glyphes.size(); ++i)
                ServicesDuDessin.MemoriserZoneClic(2, glyphes[i].code, float(places[i].x()), float(places[i].y()),
                                                   unite / 2);
        if (n % 4 == 3) GR1::RafraichirSurface();
    }
}

}  // namespace MA
