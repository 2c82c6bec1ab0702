#include "palette/Animation.h"

#include "astro/ThemesDerives.h"
#include "charts/GestFichiers.h"
#include "charts/OrdreCartes.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/Ressources.h"
#include "drawing/GeometrieRoue.h"
#include "options/Options.h"
#include "palette/GestionRevaru.h"
#include "shell/EtatDispatch.h"

#include <algorithm>
#include <cmath>

namespace {

int32_t IntervalleDemande = 1000;
int g_pasAnimes = 0;

}  // namespace

namespace HOR {

int16_t ArreterAnimation()
{
    EtatAnimation = 0;
    if (CommandeCarte == 104 || CommandeCarte == 72) {
        MemoAvanceTemps.CaseCochee = false;
        AnimationHorlogeActive = false;
    }
    return CommandeCarte;
}

int32_t GetTexteAnimation()
{
    const bool auto_ = MemoAvanceTemps.CaseCochee;
    switch (CommandeCarte) {
    case 72: return auto_ ? 1705 : 1707;
    case 104: return auto_ ? 1706 : 1708;
    case 490: return 4226;
    default: return 1708;
    }
}

int32_t IntervalleAnimationMs(int32_t secondes)
{
    const int64_t ms = int64_t(std::max<int32_t>(secondes, 1)) * 1000;
    return static_cast<int32_t>(std::min<int64_t>(ms, 65500));
}

int32_t IntervalleCourant() { return IntervalleDemande; }

void SetIntervalleAnimation(int32_t secondes)
{
    IntervalleDemande = IntervalleAnimationMs(secondes);
}

int PasAnimes() { return g_pasAnimes; }

bool EstCarteAnimee(int16_t commande) { return commande == 72 || commande == 104 || commande == 490; }

bool AvanceAutomatique()
{
    if (!Palette.ChkAvceTpsCoche || !EstCarteAnimee(CommandeCarte)) return false;
    if (FlagAbandon) {
        // Escape stops the animation: the automatic advance is switched off, box and all.
        FlagAbandon = false;
        if (ServicesDispatch.ArreterAnimation) ServicesDispatch.ArreterAnimation();
        else ArreterAnimation();
        GestionRevaru::CocherAvanceTemps(false);
        return false;
    }
    // The step measures the real time elapsed while the box is ticked (the executor's stop of
    // the animation, run inside a step, clears only the remembered flag).
    MemoAvanceTemps.CaseCochee = true;
    AnimationHorlogeActive = CommandeCarte == 72 || CommandeCarte == 104;
    ++g_pasAnimes;
    return true;
}

}  // namespace HOR

namespace GestionRevaru {

void InitAnimationPalette()
{
    Palette.TxtAvceTps = CommandeCarte == 104 ? QStringLiteral("10") : QStringLiteral("1");
    Palette.ChkAvceTpsVisible = true;
    Palette.ChkAvceTpsCoche = false;
    Palette.LabAvceTps = Ressources::Texte(HOR::GetTexteAnimation());
    ModelePalette::Instance().AnnoncerAvance();
}

void CocherAvanceTemps(bool cochee)
{
    MemoAvanceTemps.CaseCochee = cochee;
    AnimationHorlogeActive = cochee && (CommandeCarte == 72 || CommandeCarte == 104);
    Palette.ChkAvceTpsCoche = cochee;
    Palette.LabAvceTps = Ressources::Texte(HOR::GetTexteAnimation());
    Palette.TxtAvceTpsActif = !cochee;
    MemoAvanceTemps.PasActif = !cochee;
    if (cochee) {
        HorlogePrecedente = GestionDate::HorlogeMonotone();
        HOR::SetIntervalleAnimation(OptInt[50]);
    }
    ModelePalette::Instance().AnnoncerAvance();
}

void AfficherPasAvanceTemps(double pas)
{
    Palette.TxtAvceTps = FormatPas(pas);
    ModelePalette::Instance().AnnoncerAvance();
}

int16_t NombreArticlesMenuOutil(int16_t calendrier, int16_t champ, int16_t mois, int32_t annee)
{
    switch (champ) {
    case 0: {
        if (mois < 1 || mois > 12 || annee < -32000 || annee > 32000) return 0;
        int16_t c = calendrier;
        return GestFichiers::JoursDansMois(c, mois, static_cast<int16_t>(annee));
    }
    case 1: return 12;
    case 3: return 24;
    case 4: case 5: case 7: case 8: case 10: return 60;
    case 2: case 6: case 9: return -1;
    default: return 0;
    }
}

QString GetInfoBulleSuivant()
{
    const int32_t t = (CommandeTitre == 213 || CommandeTitre == 214 || CommandeTitre == 606) ? 4954 : 2073;
    QString chemin = SA::CheminFichierCartesCourant();
    if (chemin.isEmpty()) chemin = Ressources::Texte(1546);
    return Ressources::Texte(t) + QStringLiteral(" (") + chemin + u')';
}

}  // namespace GestionRevaru
