/*
 * Lists, for three hook tables, the hooks that the options code calls and what happens while each
 * is empty. Each block builds a scoped Declaration on the table itself (ServicesOrbes, Voisins or
 * OptionsVoisins::services), and the lines below it name the members one at a time. The strings
 * are descriptions and install nothing: the fallback itself is coded where the hook is called, so
 * a change of behaviour there needs the matching text changed here. The number in each Declaration
 * equals the number of lines in its block, so adding or removing a hook means changing both.
 */
#include "options/CrochetsOptions.h"

#include "core/Crochets.h"
#include "options/DialoguesOrbes.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/OptionsVoisins.h"

namespace Crochets {

// One block per hook table, in the order of its header: the counts are those of its std::function
// members, then of its function-pointer members; each hook with what the program does while it is
// empty.
void DeclarerOptions()
{
    {
        Declaration<GestionOptions::ServicesDialoguesOrbes, 6> t(
            "GestionOptions::ServicesDialoguesOrbes", "GestionOptions::ServicesOrbes", GestionOptions::ServicesOrbes);
        CROCHET(t, CombinerOrbes, "the larger");
        CROCHET(t, AvertissementFauxAspects, "empty");
        // OuvrirAxes sets both ends to -1 before it tests this hook, which is why they stay -1
        // while it is empty.
        CROCHET(t, GetPointsAxe, "no axis (ends -1)");
        // AccepterAspectsOrbes tests this hook and skips the call when it is empty; the orbs are
        // stored all the same.
        CROCHET(t, VerifierRecouvrementOrbes, "nothing");
        CROCHET(t, FauxAspectsActifs, "under start code 285");
        // The fallback is CheminCatalogueDefaut in DialoguesOrbes.cpp, which looks in the options
        // folder for catalogue 0 and takes the others from the program folder.
        CROCHET(t, FichierCatalogue, "the catalogue files of the program and options folders");
    }
    {
        // The 34 covers 33 CROCHET lines and one COUTURE line; both kinds count.
        Declaration<ServicesVoisins, 34> t("ServicesVoisins", "Voisins", Voisins);
        CROCHET(t, GetSymboleSigne, "the sign's name in text 2946 + sign");
        CROCHET(t, GetSymbolePoint, "no glyph");
        CROCHET(t, GetCaractereSymbole, "MiseEnForme::CaractereSymbole");
        CROCHET(t, GetDescriptionTechnique, "empty");
        CROCHET(t, ArcDial, "0");
        COUTURE(t, InitZodiaqueConstellations, "the fixed widths of the constellations");
        CROCHET(t, CaractereSymbole, "the glyph of the symbol font read here");
        CROCHET(t, CouleurPoint, "0 (black)");
        CROCHET(t, CouleurElement, "OptCouleur of the index");
        CROCHET(t, CouleurGrisClair, "0xC0C0C0");
        CROCHET(t, CouleurGrisFonce, "0x808080");
        CROCHET(t, PointSupplementaireDe, "no record (nullptr)");
        CROCHET(t, AjouterPointFictif, "-1");
        CROCHET(t, GetLieuPoint, "empty");
        CROCHET(t, GlissementCarte, "false");
        CROCHET(t, AbrevPointTexte, "empty");
        CROCHET(t, ConvertirIndexPoint, "-1");
        CROCHET(t, CodeAspectScript, "empty");
        CROCHET(t, IndexDeCodeMaison, "-1 (no house code: the operand of a part is 0 degrees)");
        CROCHET(t, TitreCommandeDe, "false");
        CROCHET(t, EstCommandeNatale, "false");
        CROCHET(t, EstCycleGraphique, "false");
        CROCHET(t, EstCommandeUranienne, "false");
        CROCHET(t, EstDepartComposite, "false");
        CROCHET(t, NiveauDeSaisie, "the level whose entry slot it is, else -1");
        CROCHET(t, LireEcrireEtatCarte, "nothing");
        // In the usual case house 3 becomes 12 + 1 - 3 = 10; with eight houses it becomes 8 + 1 -
        // 3 = 6.
        CROCHET(t, InverserMaison, "12 + 1 - house (8 in the eight-house system)");
        CROCHET(t, JeuOptionsCourant, "0");
        // A first set of 1 with a last set of 0 describes an empty range, so a loop from first to
        // last does not run while both hooks are empty.
        CROCHET(t, PremierJeuOptions, "1");
        CROCHET(t, DernierJeuOptions, "0");
        CROCHET(t, GetCouleurPalette, "0");
        CROCHET(t, GetRangAspect, "false");
        CROCHET(t, GetGroupeAspect, "-99");
        CROCHET(t, GetAspectOrdre, "false");
    }
    {
        Declaration<OptionsVoisins::Services, 42> t("OptionsVoisins::Services", "OptionsVoisins::services",
                                                    OptionsVoisins::services);
        // LireEtat and EcrireEtat belong together: with one installed and the other empty, values
        // would be written in one store and read from another. The same holds for LigneFichiers
        // and DefinirLigneFichiers.
        CROCHET(t, LireEtat, "a store of the options store's own (all 0 at first)");
        CROCHET(t, EcrireEtat, "a store of the options store's own");
        CROCHET(t, LigneFichiers, "a list of lines of the options store's own");
        CROCHET(t, DefinirLigneFichiers, "a list of lines of the options store's own");
        CROCHET(t, SauverFichiers, "nothing");
        CROCHET(t, AjouterPointCode, "nothing");
        CROCHET(t, LirePointListe, "nothing");
        CROCHET(t, InitAbreviationsSiVides, "nothing");
        CROCHET(t, Abreviation, "empty");
        CROCHET(t, InitCouleurFond, "nothing");
        CROCHET(t, TeinteFond, "0");
        CROCHET(t, CouleurDeTeinte, "our own HLS conversion on 0..255 scales");
        CROCHET(t, ChargerCurseurs, "nothing");
        CROCHET(t, ChoisirMaitrisesExaltations0, "nothing");
        CROCHET(t, ReparerTablesMaitrises, "nothing checked");
        CROCHET(t, IndexDeCategoriePoint, "the numeric value");
        CROCHET(t, CodeDeCategoriePoint, "the number written in decimal");
        CROCHET(t, OrbeConjonctionPoint, "none installed, and the per-point orbs are left for a later validation");
        CROCHET(t, RenommerPoint, "nothing");
        CROCHET(t, ReinitialiserObliquiteNutation, "nothing");
        CROCHET(t, NomsSignesSelonOptions, "nothing");
        // LireEcrireOptions tests this hook before calling it because it needs the returned name;
        // while it is empty, the whole step that depends on the buttons file is skipped.
        CROCHET(t, NomFichierBoutons, "none installed, and the function screen is left as it is");
        CROCHET(t, AppliquerEcoleOptions, "nothing");
        // ReinitialiserFichierOptions then asks its question under an empty title.
        CROCHET(t, TitreFenetrePrincipale, "empty");
        CROCHET(t, ConstruireMenus, "nothing");
        CROCHET(t, RemplirMenuJeuxOptions, "nothing");
        COUTURE(t, InitNomsNiveaux23, "nothing (the level captions are built afresh each time they are shown)");
        CROCHET(t, RedessinerPalette, "nothing");
        CROCHET(t, RechargerOptionsRafraichir, "nothing");
        CROCHET(t, MajBarresCartes, "nothing");
        CROCHET(t, EtatMenuCommande, "nothing");
        CROCHET(t, Bip, "no sound");
        CROCHET(t, MajCochesJeuxOptions, "nothing");
        CROCHET(t, ChoisirDebutNouveauJeu, "accepted, options unchanged, title empty");
        CROCHET(t, SaisirTexte, "accepted with the text unchanged");
        CROCHET(t, DialogueFichierOptions, "nothing");
        CROCHET(t, PreparerFenetreCarte, "nothing");
        CROCHET(t, SauverSession, "nothing");
        CROCHET(t, RafraichirControles, "nothing");
        CROCHET(t, ReinitNiveaux, "nothing");
        CROCHET(t, DisposerNiveaux, "nothing");
        CROCHET(t, DefinirZodiaqueNiveau2, "nothing");
    }
}

}  // namespace Crochets
