#include "palette/Animation.h"

#include "astro/ThemesDerives.h"
#include "charts/GestFichiers.h"
#include "charts/OrdreCartes.h"
#include "charts/Saisie.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/Ressources.h"
#include "drawing/GeometrieRoue.h"
#include "options/Options.h"
#include "palette/GestionRevaru.h"
#include "shell/EtatDispatch.h"
#include "astro/CalculTheme.h"
#include "shell/CopiesSlots.h"
#include "shell/Dispatch.h"
#include "drawing/EtatDessin.h"
#include "drawing/EtatTitres.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "palette/EtatPalette.h"

#include <algorithm>
#include <cmath>

namespace {

int32_t IntervalleDemande = 1000;
int g_pasAnimes = 0;
int g_pasDessines = 0;

// The chart window prepared for the chart of CommandeCarte, as the dispatcher prepares it.
void PreparerFenetreAnimee()
{
    if (ModeAffichage == 0) {
        CommandeFenetre = CommandeCarteFenetre = CommandeCarte;
        CommandeFenetreActive = CommandeCarte;
        FenetreCarteActive = true;
        CommandeTableau = kAucuneCommande;
    }
    if (ServicesDispatch.PreparerFenetreCarte) ServicesDispatch.PreparerFenetreCarte(false);
}

}  // namespace

namespace HOR {

int16_t ArreterAnimation()
{
    EtatAnimation = 0;
    ModePasAPas = 0;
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

int PasDessines() { return g_pasDessines; }

void AnimerCarte()
{
    // The unit of the step, cut to the six characters the window states keep.
    MemoAvanceTemps.Unite = Ressources::Texte(GetTexteAnimation()).left(6).leftJustified(6, u' ');
    Palette.LabAvceTps = MemoAvanceTemps.Unite;
    ModelePalette::Instance().AnnoncerAvance();
    CalendrierSlot[2] = CalendrierSlot[1];
    // The date stepping of the calculation moves the state from 1 to 2 (ModePasAPas).
    const bool pasFait = ModePasAPas == 2 || EtatAnimation == 2;
    if (ModeAffichage == -1 || (ModeAffichage == 7 && CarteCalculee)) {
        // The enlarged view and the printer show the step last drawn.
        JourJulienSlot[2] = DateAnimationSauvee;
        EtatAnimation = 0;
        ModePasAPas = 0;
        PreparerFenetreAnimee();
    } else if (pasFait && CarteCalculee) {
        PreparerFenetreAnimee();
        for (int16_t& s : SlotsAspects)
            if (s == 1) s = 2;
        ModeAffichage = 0;
    } else {
        // A start or a restart: every slot from the entered data.
        EtatAnimation = 0;
        ModePasAPas = 0;
        SetIntervalleAnimation(OptInt[50]);
        const int16_t c = CommandeCourante;
        const bool reaffichage = c == 44 || c == 127 || c == 128 || c == 129 || c == 193 || c == 343;
        if (!reaffichage) {
            GestionRevaru::InitAnimationPalette();
            MemoAvanceTemps.CaseCochee = false;
            MemoAvanceTemps.CaseVisible = true;
            CommandeAvanceTemps = CommandeCarte;
        }
        CommandeCourante = CommandeCarte;
        PreparerFenetreAnimee();
        ASTHEME::LancerCalcul();
        HorlogePrecedente = GestionDate::HorlogeMonotone();
        int16_t cible = 2, source = 1;
        A2::CopierSaisie(1, cible, source);
        JourJulienSlot[2] = ASTHEME::InverserDateRecherche(JourJulienSlot[1]);
        ModeAffichage = 0;
    }
    SlotCourant = 2;
    AS::PreparerTraceCarte();
    ASTHEME::CalculerThemeCommande(CommandeCarte, 0);
    CommandeCourante = CommandeCarte;
    AS::TracerCarte();
    if (ModeAffichage != 7) AS::TracerTitres();
    A2::CopierPositionsSlot(1, 2);
    DateAnimationSauvee = JourJulienSlot[2];
    if (ServicesDispatch.FinaliserFenetreCarte) ServicesDispatch.FinaliserFenetreCarte();
    CarteCalculee = true;
    EtatAnimation = 1;
    ModePasAPas = 1;
    ++g_pasDessines;
}

bool EstCarteAnimee(int16_t commande) { return commande == 72 || commande == 104 || commande == 490; }

bool AvanceAutomatique()
{
    // While the user types the data of a chart, the animation the entry stopped waits: a step
    // would start it again from the data not yet entered and untick the palette's box, and the
    // clock would switch the automatic advance back on behind the form.
    if (SA::EntreeEnCours()) return false;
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
