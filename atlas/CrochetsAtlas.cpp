/*
 * Enters the hooks of two tables, servicesAtlas and servicesSaisie, in the register, each with a
 * text that says what happens while nobody has filled it. The two tables get a block of their own,
 * so that the first declaration object is destroyed before the second is built. The texts only
 * describe: the behaviour itself lies in the code that tests a hook before calling it, so a change
 * there needs the same change here.
 */
#include "atlas/CrochetsAtlas.h"

#include "atlas/AtlasSaisie.h"
#include "atlas/ServicesSaisie.h"
#include "core/Crochets.h"

namespace Crochets {

// One block per hook table, in the order of its header: the counts are those of its std::function
// members, then of its function-pointer members; each hook with what the program does while it is
// empty.
void DeclarerAtlas()
{
    {
        // The number must follow the table: 20 stands for the 20 CROCHET lines below, and a hook
        // added to one side has to be added to the other.
        Declaration<ServicesAtlas, 20> t("ServicesAtlas", "servicesAtlas", servicesAtlas);
        CROCHET(t, BaseCochee, "false");
        CROCHET(t, VilleAtlasCochee, "true");
        CROCHET(t, HeuresCochees, "false");
        CROCHET(t, SetHeuresCochees, "nothing");
        CROCHET(t, SetTexteVille, "nothing");
        CROCHET(t, TexteZone, "empty");
        CROCHET(t, TagLatitude, "empty");
        CROCHET(t, TagLongitude, "empty");
        CROCHET(t, RemplirChampsDepuisLigne, "nothing");
        CROCHET(t, AppliquerVilleChoisie, "nothing");
        CROCHET(t, MessageVilleTrouvee, "the text, \" : \" and the country");
        CROCHET(t, ReinitialiserRecherche, "nothing");
        CROCHET(t, ConstruireLigneCarteAvecVille, "nothing");
        CROCHET(t, ChoisirDansListe, "nothing is chosen (DialogueAnnule set)");
        CROCHET(t, ChoisirLettres, "empty (cancelled)");
        CROCHET(t, AfficherVillesProches, "nothing shown");
        CROCHET(t, AfficherAide, "nothing shown");
        CROCHET(t, AideHeureEtePays, "nothing shown");
        CROCHET(t, PointeurOccupe, "nothing");
        CROCHET(t, Progression, "nothing shown");
    }
    {
        // Same rule as above, here with 21 hooks.
        Declaration<ServicesSaisie, 21> t("ServicesSaisie", "servicesSaisie", servicesSaisie);
        CROCHET(t, AfficherMessageSaisie, "nothing is shown");
        CROCHET(t, AfficherCoordonnee, "nothing shown");
        CROCHET(t, GetPays, "empty");
        CROCHET(t, GetTextePays, "empty");
        CROCHET(t, GetTexteZone, "empty");
        CROCHET(t, LireCoordonneesForm, "nothing read");
        CROCHET(t, ViderNotes, "nothing");
        CROCHET(t, MenuTypeDecalage, "nothing");
        CROCHET(t, AfficherHeureUT, "nothing");
        CROCHET(t, AfficherEtatDecalage, "nothing");
        // CalculerDecalageUT tests this hook before calling it, and takes the same path for an
        // empty hook as for the answer -1.
        CROCHET(t, IndexPays, "-1");
        CROCHET(t, TagDecalageAuto, "empty");
        CROCHET(t, SetTagDecalageAuto, "nothing");
        CROCHET(t, SetValeurDecalageAuto, "nothing");
        CROCHET(t, TexteVille, "empty");
        CROCHET(t, SetTexteZone, "nothing");
        CROCHET(t, LegendeHeureUT, "empty");
        CROCHET(t, LegendeNiveau, "empty");
        CROCHET(t, LegendeSaisieSimplifiee, "empty");
        CROCHET(t, FocusBoutonZone, "nothing");
        CROCHET(t, ViderSelectionNotes, "nothing");
    }
}

}  // namespace Crochets
