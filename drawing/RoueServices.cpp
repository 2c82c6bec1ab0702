// The wheel's services of later subsystems with their least answers, and the small chart-dispatch
// helpers whose rules the wheel knows whole (the level of an entry slot, the Uranian ring kind,
// the composite commands, the ratio of the surface).

#include "drawing/RoueInterne.h"

#include "astro/SphereLocale.h"
#include "drawing/DessinSymboles.h"
#include "drawing/EtatTitres.h"
#include "options/ListesPoints.h"

using namespace RoueInterne;

namespace RoueServices {

// Without the service, the circle is cut into twelve equal signs counted from 0: 95 degrees gives
// floor(3.17) = 3. The Mod keeps the result within 0 to 11.
int16_t SigneDeLongitude(double longitude)
{
    if (ServicesDuDessin.SigneDeLongitude) return ServicesDuDessin.SigneDeLongitude(longitude);
    return int16_t(Mod(std::floor(FC::NormaliserDeuxPi(longitude) / (30 * kDegre)), 12));
}

double DebutSigne(int16_t signe)
{
    if (ServicesRoue.DebutSigne) return ServicesRoue.DebutSigne(signe);
    // Wraps the sign index, so 12 gives the start of sign 0 (0, not a full turn) and -1 gives that
    // of sign 11.
    const int k = Mod(signe, 12);
    if (GestionOptions::ConstellationsInegalesActives()) return OptZod[size_t(k)] * kDegre;
    return k * 30 * kDegre;
}

// Returns a house number counted from 1, found by testing the longitude against the arc between
// each cusp and the next, the last house closing on the first cusp.
int16_t MaisonDeLongitude(int16_t slot, double longitude)
{
    if (ServicesRoue.MaisonDeLongitude) return ServicesRoue.MaisonDeLongitude(slot, longitude);
    const int16_t n = SystemeMaisonsSlot[size_t(S(slot))] == 18 ? 8 : 12;
    // The small nudge, in radians, puts a longitude that rounding left just under a cusp into the
    // house which that cusp opens.
    const double l = FC::NormaliserDeuxPi(longitude + 1e-6);
    for (int16_t i = 0; i < n; ++i) {
        const double c0 = SphereLocale::GetCuspe(false, i, slot);
        const double c1 = SphereLocale::GetCuspe(false, int16_t((i + 1) % n), slot);
        const double largeur = FC::NormaliserDeuxPi(c1 - c0);
        // Both differences are taken round the circle, so a house across 0 degrees works: with
        // cusps at 350 and 20 and a longitude of 5, the offset 15 is below the width 30.
        if (FC::NormaliserDeuxPi(l - c0) < largeur) return int16_t(i + 1);
    }
    return 1;
}

// A sign is intercepted when no cusp of the current slot, shifted by decalage, falls in it. Cusps
// without a value are skipped, so a slot with none makes every sign intercepted.
bool EstSigneIntercepte(int16_t signe, double decalage)
{
    const int s = S(SlotCourant);
    for (int i = 0; i < 12; ++i) {
        const double c = CuspesSlot[size_t(s)][size_t(i)];
        if (c >= kSansValeur) continue;
        if (SigneDeLongitude(c + decalage) == signe) return false;
    }
    return true;
}

bool EstAngle(int16_t point)
{
    if (ServicesDuDessin.EstAngle) return ServicesDuDessin.EstAngle(point);
    return point >= 19 && point <= 22;
}

bool AnglesAffiches(int16_t slot)
{
    if (CodeDemarrage == 144) return true;
    for (int16_t p = 19; p <= 22; ++p)
        if (FC::PointSelectionne(false, slot, p, 1)) return true;
    return false;
}

bool PointDependDeHeure(int16_t point)
{
    if (ServicesRoue.PointDependDeHeure) return ServicesRoue.PointDependDeHeure(point);
    return point >= 19 && point <= 22;
}

// The lowest level wins when several hold the same slot; -1 means none does, so test the result
// before indexing with it.
int16_t NiveauDeSaisie(int16_t slot)
{
    for (int16_t n = 0; n < 4; ++n)
        if (SaisiesNiveaux[size_t(n)] == slot) return n;
    return -1;
}

int16_t TypeAnneauUranien(int16_t type)
{
    if (CommandeCarte == 589) return 20;
    if (FacteurDivisionnel != 0 || type != 11) return 1;
    // Reached only for type 11 with no divisional factor; the house system is read from slot 0,
    // whatever the current slot.
    return SystemeMaisonsSlot[0] == 11 ? 2 : 3;
}

bool EstComposite(int16_t commande)
{
    return ServicesDesTitres.EstComposite && ServicesDesTitres.EstComposite(commande);
}

float RapportHauteurLargeur()
{
    if (ModeAffichage == 7) return 1;
    const SurfaceDessin* s = GR1::SurfaceCourante();
    if (!s || s->Width() <= 0) return 1;
    float r = s->Height() / s->Width();
    // Keeps the ratio at most 1 in either orientation: 800 by 600 and 600 by 800 both give 0.75.
    if (r > 1) r = 1 / r;
    if (ModeAffichage == -1) r *= 0.94f;
    return r;
}

float EchelleSurface()
{
    if (ServicesRoue.GetEchelleSurface) return ServicesRoue.GetEchelleSurface();
    if (ModeAffichage == 12) return 1.25f;
    // The option is a percentage, and zero or less counts as 100: 80 gives 1.0, 100 gives 1.25.
    const int16_t o = Opt(7) > 0 ? Opt(7) : 100;
    return o * 1.25f / 100;
}

float CorrectionHorizontale()
{
    if (ServicesRoue.GetCorrectionHorizontale) return ServicesRoue.GetCorrectionHorizontale();
    if (ModeAffichage != 0 && ModeAffichage != -1) return 1;
    // The chart pictures are 1024 x 768 pixels in the chart windows; another picture takes its own
    // proportions.
    float proportion = 1024.0f / 768.0f;
    if (const SurfaceDessin* s = GR1::SurfaceCourante(); s && s->TaillePixels().height() > 0)
        proportion = float(s->TaillePixels().width()) / float(s->TaillePixels().height());
    // A zero vertical ratio counts as 1 to avoid dividing by zero.
    float c = proportion / (RapportVertical[0] != 0 ? RapportVertical[0] : 1.0f);
    const int16_t t = TypeDessinCarte;
    if (t == 1 || t == 2 || (t >= 12 && t <= 14) || t == 16 || t == 17 || (t >= 20 && t <= 22)) c *= 0.98f;
    return c;
}

float TailleCarte()
{
    if (ServicesRoue.GetTailleCarte) return ServicesRoue.GetTailleCarte();
    if (ModeAffichage == 7) return Opt(10) > 0 ? Opt(10) / 100.0f : 1.0f;
    if (ModeAffichage == 0 || ModeAffichage == -1) return Opt(194) > 0 ? Opt(194) / 100.0f : 1.0f;
    return 1;
}

// A service width of zero or less falls through to the surface, then to the reference width, so
// the result is always positive.
float LargeurFenetreCarte()
{
    if (ServicesRoue.LargeurFenetreCarte) {
        const float l = ServicesRoue.LargeurFenetreCarte();
        if (l > 0) return l;
    }
    const SurfaceDessin* s = GR1::SurfaceCourante();
    return s && s->Width() > 0 ? s->Width() : kLargeurFenetreReference;
}

void ZoneClic(int16_t genre, int16_t item, float x, float y, float rayon)
{
    if (ServicesDuDessin.MemoriserZoneClic) ServicesDuDessin.MemoriserZoneClic(genre, item, x, y, rayon);
}

}  // namespace RoueServices
