/*
 * Turns the mouse events of the main window's two side bars, the clicks in the panel menu and the
 * ticks of the cursor timer into calls on the hooks of ServicesPanneaux. The opening of the menu
 * records in MenuDepuisEcran which bar it came from, and CliquerMenuPanneau reads that flag later,
 * so one item number can do different work in the two modes. A hook that is not installed is
 * skipped. The timer keeps its own memory of whether the cursor has been over the present showing
 * of the bar.
 */
#include "shell/BarresLaterales.h"

#include "core/MenusContextuels.h"
#include "core/RegKeys.h"
#include "shell/FichiersReglages.h"
#include "shell/SequenceDemarrage.h"

#include <algorithm>

namespace Metro {

namespace {

template <typename F, typename... A> void Appeler(const F& f, A... a)
{
    // Calling an empty std::function throws, so a hook nobody installed is passed over here.
    if (f) f(a...);
}

bool EcranCharge() { return ServicesPanneaux.EcranFonctionsCharge && ServicesPanneaux.EcranFonctionsCharge(); }

void OuvrirMenuPanneau(bool depuisEcran)
{
    // The mode must be stored before the menu appears, because the click on an item is interpreted
    // by it.
    MenuDepuisEcran = depuisEcran;
    Appeler(ServicesPanneaux.MenuEcranFonctions);
    if (ServicesMenus.Afficher) ServicesMenus.Afficher(MenuContextuel::Metr);
}

// Item 11 of the panel menu: its check mark toggled; the new state.
bool BasculerCoche()
{
    auto& e = Menu(MenuContextuel::Metr).Entrees;
    // Index 11 needs at least 12 entries; a list of 11 ends at index 10.
    if (e.size() <= 11) e.resize(12);
    e[11].Checked = !e[11].Checked;
    return e[11].Checked;
}

}  // namespace

void CliquerBarreGauche() { Appeler(ServicesPanneaux.AfficherEcranFonctions); }

void SourisBarreGauche(bool deplacement, int16_t bouton, bool ctrl)
{
    if (deplacement) {
        if (EcranCharge()) Appeler(ServicesPanneaux.AmenerEcranDevant);
        return;
    }
    if (bouton == 2) {
        if (EcranCharge()) Appeler(ServicesPanneaux.AmenerEcranDevant);
        OuvrirMenuPanneau(true);
    } else if (bouton == 1 && ctrl) {
        CliquerMenuPanneau(6);
    }
}

void SourisBarreDroite(bool deplacement, int16_t bouton)
{
    if (deplacement) {
        Appeler(ServicesPanneaux.ActiverBarresBoutons, false);
        return;
    }
    if (bouton == 2) {
        Appeler(ServicesPanneaux.ActiverBarresBoutons, false);
        OuvrirMenuPanneau(false);
    }
}

void DoubleCliquerBarreDroite()
{
    Appeler(ServicesPanneaux.InitBarresCartes);
    // A missing BarreCarteExiste hook counts as no bar, so creation is attempted; the bar must
    // exist before it is shown below.
    if (!ServicesPanneaux.BarreCarteExiste || !ServicesPanneaux.BarreCarteExiste())
        Appeler(ServicesPanneaux.CreerBarreCarte);
    Appeler(ServicesPanneaux.MontrerBarreCarte);
}

void CliquerMenuPanneau(int16_t k)
{
    if (MenuDepuisEcran) {
        switch (k) {
        case 0: Appeler(ServicesPanneaux.ConstruirePanneau, false); break;
        case 2:
        case 3: Appeler(ServicesPanneaux.DisposerEcran, true, k == 3); break;
        case 5:
        case 6:
        case 7:
        case 8:
            // Set before the opening hook, which takes no argument and opens on this panel.
            PanneauFonctions = k;
            Appeler(ServicesPanneaux.OuvrirEcranFonctions);
            break;
        case 10: Appeler(ServicesPanneaux.AfficherOptionsPanneau); break;
        case 11:
            // The test itself toggles the mark, so the branches follow the new state and must not
            // toggle again.
            if (BasculerCoche()) {
                Appeler(ServicesPanneaux.ConstruirePanneau, false);
                RegKeys::EcrireOption(QStringLiteral("Metr1Activate"), QStringLiteral("Yes"));
            } else {
                Appeler(ServicesPanneaux.DechargerEcranFonctions);
                RegKeys::EcrireOption(QStringLiteral("Metr1Activate"), QStringLiteral("No"));
            }
            A2::LireEcrireFichiers(true);
            break;
        case 12: Appeler(ServicesPanneaux.AfficherAideCommande, int16_t{3100}); break;
        default: break;
        }
        Appeler(ServicesPanneaux.AmenerEcranDevant);
        return;
    }
    switch (k) {
    case 2:
    case 3: Appeler(ServicesPanneaux.DisposerEcran, false, k == 3); break;
    case 8:
        Appeler(ServicesPanneaux.EffacerFichierBarre);
        Appeler(ServicesPanneaux.SetTransparenceEcran);
        Appeler(ServicesPanneaux.ActiverBarresBoutons, true);
        break;
    case 0: Appeler(ServicesPanneaux.ActiverBarresBoutons, true); break;
    case 10: Appeler(ServicesPanneaux.AfficherOptionsPanneau); break;
    case 11:
        RegKeys::EcrireOption(QStringLiteral("MetrCartDeActivate"),
                              BasculerCoche() ? QStringLiteral("Yes") : QStringLiteral("No"));
        break;
    case 12: Appeler(ServicesPanneaux.AfficherAideCommande, int16_t{3100}); break;
    default: break;
    }
    // Items 0 and 8 have already activated the bars with force; the unforced call below is not for
    // them.
    if (k == 0 || k == 8) return;
    const auto& e = Menu(MenuContextuel::Metr).Entrees;
    // After item 11 this sees the mark just toggled. A list too short to hold item 11 counts as
    // unchecked.
    if (e.size() > 11 && e[11].Checked) Appeler(ServicesPanneaux.SetTransparenceEcran);
    else Appeler(ServicesPanneaux.ActiverBarresBoutons, false);
}

bool SourisCarteRetenue(double maintenant)
{
    // A click at 86399.5 tested at 0.2 after midnight lies more than 3600 ahead, so it becomes
    // -0.5 and the gap is 0.7: the mouse is ignored. The shifted time is stored, so later calls
    // need no second shift.
    if (HeureDernierClicBouton > maintenant + 3600) HeureDernierClicBouton -= 86400;
    const double ecart = maintenant - HeureDernierClicBouton;
    return ecart >= 0 && ecart < 1;
}

bool CurseurDansBande(const PositionsCurseur& p)
{
    const float x0 = 2 * p.bordFenetre + p.carteGauche + p.principaleGauche + 100;
    const float y0 = p.carteHaut + 650 + p.principaleHaut + 100;
    // The lower limit is the smaller of two bounds. With y0 = 1550, a chart height of 4000 and a
    // main window at 300 with height 9000, it is min(8725, 5550) = 5550, and the band ends at
    // 5950.
    const float b = std::min(p.principaleHaut + p.principaleHauteur - 575, y0 + p.carteHauteur);
    return x0 < p.curseurX && p.curseurX < p.principaleGauche + p.principaleLargeur && y0 < p.curseurY &&
           p.curseurY < b + 400;
}

void MinuterieCurseur(PositionsCurseur p)
{
    if (!ServicesPanneaux.EtatBarre) return;
    const EtatBarreCarte e = ServicesPanneaux.EtatBarre();
    if (!e.barre || !e.fenetreExiste || CommandeEcranEnCours) return;
    if (e.commandeTitre == 0 || e.commandeTitre == 254 || !e.visible) return;
    // The chart window's place comes from the bar's state and replaces what the caller passed; p
    // is a copy, so the caller's record is untouched.
    p.carteGauche = e.gauche;
    p.carteHaut = e.haut;
    p.carteHauteur = e.hauteur;
    const bool dedans = CurseurDansBande(p);
    // The showing of the bar the cursor was last seen over: the bar is hidden when the cursor
    // leaves it, never when it has not come over it yet.
    static uint32_t montrageVu = 0;
    static bool vuDedans = false;
    if (e.montrage != montrageVu) {
        montrageVu = e.montrage;
        vuDedans = false;
    }
    if (dedans) {
        vuDedans = true;
        return;
    }
    // This comes before the vuDedans test, so the pop-up closes even when the bar is to stay.
    if (ServicesPanneaux.PopUpVisible && ServicesPanneaux.PopUpVisible()) Appeler(ServicesPanneaux.DechargerPopUp);
    if (!vuDedans) return;
    // Cleared so that one departure asks for one hiding; the cursor must enter the band again
    // before the next.
    vuDedans = false;
    Appeler(ServicesPanneaux.MontrerBarre, false);
}

}  // namespace Metro

namespace A2 {

void ChangerEtatTransfert(int16_t etat) { TagTransfert = TexteEtatTransfert(etat); }

}  // namespace A2
