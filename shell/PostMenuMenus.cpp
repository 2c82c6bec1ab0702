// The chart parameters dialog's Options menu, its option-set list (start code 977), its logo
// (the colour scheme), the key filter of its typed value and the fitting of captions.

#include "shell/PostMenu.h"

#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "charts/DialoguesFichiers.h"
#include "core/Commandes.h"
#include "core/Ressources.h"
#include "drawing/MenusOptionsCarte.h"
#include "options/AideDialogues.h"
#include "options/JeuxOptions.h"
#include "options/Options.h"
#include "shell/DossiersUtilisateur.h"
#include "shell/EtatDispatch.h"
#include "shell/FichiersReglages.h"

namespace {

// Both bounds are inclusive, and a last index of zero or less means there are no option sets,
// whatever the first index holds.
bool DansLesJeux(int16_t i) { return DernierJeuOptions > 0 && i >= PremierJeuOptions && i <= DernierJeuOptions; }

}  // namespace

// ==================== The Options menu ====================

QString ModelePostMenu::LegendeJeuOptions(int16_t index)
{
    // The range test does not protect the list access, because the path list may be shorter than
    // the range. Such an index gives an empty caption, which callers must expect.
    if (!DansLesJeux(index) || index >= CheminsJeuxOptions.size()) return {};
    // The title routine notes the file's folder and name as the current ones: keep them.
    const QString nom = NomFichierCourant, dossier = DossierCourant;
    const QString legende = OPNEW::TitreFichierOptions(1, CheminsJeuxOptions[index]);
    NomFichierCourant = nom;
    DossierCourant = dossier;
    return legende;
}

void ModelePostMenu::LegendeMenuOptions()
{
    // When the current set lies outside the range the caption keeps its former text.
    if (DansLesJeux(JeuOptionsCourant))
        MenOpt1.Caption = Ressources::Texte(1172) + QStringLiteral(" ...") + LegendeJeuOptions(JeuOptionsCourant);
}

void ModelePostMenu::MenOpt_Click(int i)
{
    // An item that is hidden, disabled or out of range is ignored. The dialog closes with the
    // item's tag, not with its position in the menu.
    if (i < 0 || i >= int(MenOpt.size()) || !MenOpt[size_t(i)].Visible || !MenOpt[size_t(i)].Enabled) return;
    Fermer(true, int16_t(MenOpt[size_t(i)].TagValeur()));
}

void ModelePostMenu::ComOptGo_Click()
{
    // A list with nothing selected has index -1, so the index is checked before it reads the data.
    if (ComOptGo.ListIndex < 0 || ComOptGo.ListIndex >= int(ComOptGo.Donnees.size())) return;
    // The set number goes into the global first, since the caption and the range test below both
    // read it from there.
    JeuOptionsCourant = int16_t(ComOptGo.Donnees[size_t(ComOptGo.ListIndex)]);
    LegendeMenuOptions();
    if (DansLesJeux(JeuOptionsCourant)) {
        OPNEW::SelectionnerJeuOptions(false);
        Visual::CocherMenuJeuOptions();
    }
}

// ==================== Help ====================

namespace PostMenu {

void AfficherAide(int32_t sujet, bool autreFormat)
{
    // The dialog's own help service has priority. The general one is the fallback and does not
    // receive the format flag; with neither installed nothing happens.
    if (ServicesParametres.AfficherAide) ServicesParametres.AfficherAide(sujet, autreFormat);
    else if (ServicesDispatch.AfficherAide) ServicesDispatch.AfficherAide(sujet);
}

}  // namespace PostMenu

// ==================== Logo and colours ====================

void ModelePostMenu::ImgLogo_Click()
{
    const int schema = Fichiers[71].trimmed().toInt();
    // Cycles 0, 1, 2 and back to 0. A stored "7" or "-1" also goes to 0, while empty or
    // non-numeric text reads as 0 and so becomes 1.
    Fichiers[71] = QString::number(schema >= 0 && schema < 2 ? schema + 1 : 0);
    A2::LireEcrireFichiers(true);
    CouleursPostMenu();
}

// ==================== Typed values and captions ====================

int ModelePostMenu::FiltrerToucheNumerique(int touche)
{
    switch (touche) {
    // Copy, backspace, paste, cut and delete arrive as control characters and must pass, or the
    // field could not be edited.
    case 3: case 8: case 22: case 24: case 127: return touche;
    default: break;
    }
    if ((touche >= '0' && touche <= '9') || touche == '-' || touche == '+' || touche == '.' || touche == ',')
        return touche;
    // Zero tells the caller that the key was refused.
    return 0;
}

void ModelePostMenu::AjusterLegende(Controle& c, const QString& texte, int genre)
{
    // Any genre other than 0 and 2 is treated as an option button. The control's width and height
    // must be set before the call, as the caption is fitted to them.
    const GestionOptions::GenreControle g = genre == 0   ? GestionOptions::GenreControle::Bouton
                                            : genre == 2 ? GestionOptions::GenreControle::Case
                                                         : GestionOptions::GenreControle::Option;
    c.Caption = GestionOptions::AjusterLegende(g, c.Width, c.Height, true, false, texte,
                                               [this](const QString& t) { return Largeur(t); });
}

QString ModelePostMenu::LegendeFichierMiPoint()
{
    const QString dossier = AS1632::CheminRelatif(Fichiers[19]);
    // Start code 282 works on a whole folder, so the file name is left out of the caption.
    if (CodeDemarrage == 282) return dossier.toLower();
    return (Fichiers[18] + MiseEnForme::EntreParentheses(dossier)).toLower();
}

bool ModelePostMenu::TxtTxtNumerique() const { return CommandeCarte == 453; }

void ModelePostMenu::ChoisirFichierMiPoint()
{
    // The choice passes through the current name and folder, so they are loaded with the stored
    // pair first.
    NomFichierCourant = Fichiers[18];
    DossierCourant = Fichiers[19];
    // The file dialog titles itself: the dialog's own title comes back afterwards.
    const QString titre = TitreDialogue;
    if (CodeDemarrage == 282) {
        const QString dossier =
            ServicesParametres.ChoisirDossier
                ? ServicesParametres.ChoisirDossier(QStringLiteral("Sélectionner le dossier"), Fichiers[19])
                : QString();
        // An empty answer counts as a cancel, and so does the absence of a folder service. The
        // file name is not touched on this path.
        DialogueAnnule = dossier.isEmpty();
        if (!DialogueAnnule) DossierCourant = AS1632::AjouterBackslash(dossier);
    } else {
        AS::DialogueFichier(false, 9, false, false);
    }
    TitreDialogue = titre;
    // The stored pair changes only after a confirmed choice; the caption is rebuilt in both cases.
    if (!DialogueAnnule) {
        Fichiers[18] = NomFichierCourant;
        Fichiers[19] = DossierCourant;
        A2::LireEcrireFichiers(true);
    }
    CadCmd.Caption = LegendeFichierMiPoint();
}
