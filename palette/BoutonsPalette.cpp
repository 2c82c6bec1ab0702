/*
 * Turns clicks on palette buttons into commands and supplies the buttons' captions.
 * AppuyerCommandePalette sorts a click by mouse button, Shift and command; it returns true when
 * the click is dealt with and false when the command is still to be run. Commands receive their
 * modifiers, step and direct mode through global variables, so these must be set before the run
 * and put back afterwards.
 */
#include "palette/Disponibilite.h"

#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "panels/EtatPanneaux.h"
#include "palette/EtatPalette.h"
#include "palette/GestionRevaru.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/TableCommandes.h"
#include "shell/BoutonAutomatique.h"
#include "shell/NiveauxCarte.h"
#include "palette/MenusPalette.h"

#include <utility>

namespace GestionRevaru {

namespace {

// Puts a flag back when the run ends, however it ends.
class GardeDrapeau {
public:
    // The earlier value is saved before the flag changes, and that value is restored rather than a
    // plain false, so nested guards unwind correctly.
    GardeDrapeau(bool& drapeau, bool valeur) : m_drapeau(drapeau), m_avant(drapeau) { m_drapeau = valeur; }
    ~GardeDrapeau() { m_drapeau = m_avant; }
    // A copy would restore the flag a second time, possibly after someone else had changed it.
    GardeDrapeau(const GardeDrapeau&) = delete;
    GardeDrapeau& operator=(const GardeDrapeau&) = delete;

private:
    bool& m_drapeau;
    bool m_avant;
};

}  // namespace

// The listed commands are refused outright; for the others the answer is whether
// AS1FO::TitreCommande knows the command.
bool EstCommandeBarreCarte(int16_t c)
{
    if (c == 34 || c == 44 || c == 46 || c == 58 || c == 59 || c == 128 || c == 129 || c == 193 ||
        (c >= 282 && c <= 290) || c == 308 || c == 309 || c == 324 || c == 343 || c == 432 || (c >= 470 && c <= 479))
        return false;
    return AS1FO::TitreCommande(c);
}

// False means that no button was requested, either because the command is not eligible or because
// the service is not installed.
bool AjouterBoutonBarreCarte(int16_t c)
{
    if (!EstCommandeBarreCarte(c) || !BoutonAutomatique::Services.AjouterBoutonBarreCarte) return false;
    BoutonAutomatique::Services.AjouterBoutonBarreCarte(c);
    return true;
}

void ExecuterCommandePalette(int16_t c)
{
    GroupeMenu = 0;
    // The replacement comes before the globals are filled, so everything downstream sees 285. That
    // number is also among those refused a chart bar button.
    if (c == 324) c = 285;
    CommandeCourante = c;
    CommandePalette = c;
    CommandeAide = c;
    DialogueAnnule = false;
    AjouterBoutonBarreCarte(c);
    AS::ApresDispatch();
    // Modifiers last for one run only; callers that set one before coming here rely on this reset.
    ModificateursPalette = {false, false};
    if (PaletteArrierePlan) PaletteArrierePlan = false;
}

ActionClicDroit ActionDuClicDroit(int16_t c)
{
    switch (c) {
    case 43: case 60: case 61: case 62: case 213: case 243: case 340: case 341: case 342: case 174: case 175:
        return ActionClicDroit::Executer;
    case 127: case 128: case 129: case 193: case 343: return ActionClicDroit::MenuFond;
    case 308: case 309: case 476: return ActionClicDroit::MenuNiveau;
    case 597: return ActionClicDroit::Executeur;
    default: return ActionClicDroit::Tableau;
    }
}

// With a step of 3 in the box, command 174 gets -3 and the others get 3.
float PasClicDroit(int16_t c)
{
    const float pas = static_cast<float>(GetPasAvanceTemps());
    return c == 174 ? -pas : pas;
}

bool AppuyerCommandePalette(int16_t c, bool droit, bool shift)
{
    // Set for every click, even one that returns false.
    CommandeAide = c;
    if (!droit) {
        if (!shift) return false;
        switch (c) {
        case 29: case 31: case 47: case 92: case 495: case 623:
            // The table shows the two charts exchanged: the click that follows runs it.
            std::swap(SlotsAspects[0], SlotsAspects[1]);
            return false;
        case 101: case 295:
            CommandeCourante = c;
            ModificateursPalette[0] = true;
            AS::AfficherTableau();
            ModificateursPalette[0] = false;
            return true;
        case 174: case 175:
            PasDepuisPalette = 1;
            // The flag is raised only around the run, so later steps from elsewhere do not see it.
            ExecuterCommandePalette(c);
            PasDepuisPalette = 0;
            return true;
        case 213: case 243: {
            // With this start code the command itself runs with the first modifier set, instead of
            // being exchanged for 214 or 244.
            if (CodeDemarrage == 322) {
                ModificateursPalette[0] = true;
                ExecuterCommandePalette(c);
                return true;
            }
            // The previous or next chart of the other kind (214, 244), without its dialog.
            GardeDrapeau direct(Metro::ExecutionDirecte, true);
            ExecuterCommandePalette(c == 213 ? 214 : 244);
            return true;
        }
        case 308: case 309: case 476:
            // A chart searched by name for the restored level, then shown.
            ChercherNomLigne(c == 308 ? 0 : c == 309 ? 1 : 2);
            return true;
        case 597:
            // Left set on purpose for the run that follows the false result.
            ModificateursPalette[0] = true;
            return false;
        default:
            return false;
        }
    }
    if (shift) ModificateursPalette[1] = true;
    switch (ActionDuClicDroit(c)) {
    case ActionClicDroit::Executer: {
        GardeDrapeau direct(Metro::ExecutionDirecte, true);
        if (c == 174 || c == 175) {
            // The step typed in the box, backwards for the past button, without its dialog.
            PasAvanceTempsClic = PasClicDroit(c);
            PasDepuisPalette = 1;
            // The step mode and size are borrowed for this one run and restored after it, so a
            // right click does not alter the values in force. With a step of 5, command 174 runs
            // with PasRevolution at -5.
            const int16_t mode = ModePasTemps;
            const float pas = PasRevolution;
            ModePasTemps = 1;
            PasRevolution = PasAvanceTempsClic;
            ExecuterCommandePalette(c);
            ModePasTemps = mode;
            PasRevolution = pas;
            PasDepuisPalette = 0;
        } else {
            ExecuterCommandePalette(c);
        }
        break;
    }
    case ActionClicDroit::Executeur: {
        // Goes straight to the executor, so neither the chart bar button nor the palette's command
        // variables are touched.
        GardeDrapeau direct(Metro::ExecutionDirecte, true);
        CommandeCourante = 597;
        AS::ExecuterCommande();
        break;
    }
    case ActionClicDroit::Tableau: {
        GardeDrapeau direct(Metro::ExecutionDirecte, true);
        CommandeCourante = c;
        AS::AfficherTableau();
        break;
    }
    case ActionClicDroit::MenuNiveau:
        // The recent charts alone, for the entry level of the restored level.
        AfficherMenuNiveau(false, AS::GetSaiNivFromFeNiv(AS::NiveauCibleTransfert(c)), false);
        break;
    case ActionClicDroit::MenuFond:
        // The windows pop the background menu up.
        break;
    }
    // Needed for the branches that do not pass through ExecuterCommandePalette, which would
    // otherwise leave the Shift modifier set for the next click.
    ModificateursPalette = {false, false};
    return true;
}

namespace {

// The short captions of the palette for the commands whose title has no short part: their
// titles are far wider than a palette button.
constexpr std::pair<int16_t, int32_t> kLegendesCourtes[] = {
    {101, 8980}, {493, 8981}, {53, 8982}, {30, 8983}, {188, 8984}, {189, 8985}, {373, 8986},
    {365, 8987}, {367, 8988}, {370, 8989}, {541, 8990}, {366, 8991}, {368, 8992},
};

}  // namespace

// The title text is split at "|": "A|B|C" gives caption B and tip C, "A|B" gives B for both, and
// "A" gives A for both unless a short caption exists. An unknown command returns false with the
// three outputs unchanged.
bool LegendeBoutonPalette(int16_t c, QString& legende, QString& bulle, int16_t& groupe)
{
    // Cleared first so that a group left by an earlier command cannot be taken for this one's; the
    // lookup reports through globals, which are read straight after it.
    GroupePaletteCommande = -1;
    if (!AS1FO::TitreCommande(c)) return false;
    groupe = GroupePaletteCommande;
    const int32_t titre = ::TitreCommande;
    // A known command without a title text still gets a visible mark.
    if (titre <= 0) {
        legende = bulle = QStringLiteral("@");
        return true;
    }
    const QString texte = Ressources::Texte(titre);
    const QStringList parties = texte.split(u'|');
    legende = (parties.size() > 1 ? parties[1] : parties[0]).trimmed();
    bulle = (parties.size() > 2 ? parties[2] : QString()).trimmed();
    if (bulle.isEmpty()) bulle = legende;
    // The tip was filled before this point, so it keeps the full title when the caption is
    // shortened. A short text absent from the loaded language leaves the long caption in place.
    if (parties.size() == 1)
        for (const auto& [commande, court] : kLegendesCourtes)
            if (commande == c && TextesLangue && TextesLangue->ATexte(court)) legende = Ressources::Texte(court);
    return true;
}

}  // namespace GestionRevaru
