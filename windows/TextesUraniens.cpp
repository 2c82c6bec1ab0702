#include "windows/TextesUraniens.h"

#include "core/Commandes.h"
#include "core/LangueTextes.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "drawing/MenusOptionsCarte.h"
#include "options/Options.h"
#include "shell/ActionsMenus.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"
#include "texts/Abreviations.h"
#include "texts/AccesTexte.h"
#include "texts/ModulesTexte.h"
#include "texts/forms/FrmTexteCle.h"
#include "texts/forms/FrmUnTexte.h"

#include <QLineEdit>

namespace TextesUraniens {

void ChoisirModuleUranien()
{
    LangueTextes = LangueTextesChoisie != 0 ? LangueTextesChoisie : LangueCourante;
    FamilleTextes = 3;
    // The keys that follow are made of the point codes of the text language.
    GestionShowTextes::InitAbreviations(LangueTextes);
    const int16_t c = CommandeListeCourante;
    if (c == 412 || c == 414 || c == 426 || c == 451) NomModuleTexte = QStringLiteral("HlvTx2");
    else GestionShowTextes::ChoisirModuleParFamille(3);
    GestionShowTextes::SetFichierModule(LangueTextes);
}

void TexteUranienParCle(const QString& clefs, const QString& titres)
{
    ChoisirModuleUranien();
    if (FichierTexteCourant.isEmpty()) {
        Messages::Afficher(Ressources::Texte(1574),
                           NomModuleTexte + GestionShowTextes::CodeLangueModule(LangueTextes));
        return;
    }
    FrmTexteCle::Afficher(titres, AccesTexte::ComposerTextesParClefs(FichierTexteCourant, clefs, titres));
}

void Installer()
{
    ServicesActionsMenus.ChoisirModuleUranien = [] { ChoisirModuleUranien(); };
    ServicesActionsMenus.TexteUranienParCle = [](int16_t, const QString& clefs, const QString& titres) {
        TexteUranienParCle(clefs, titres);
    };
    ServicesActionsMenus.TexteCelluleMiPoint = [](int32_t decalage) -> QString {
        const int16_t slot = FenetresTableau::Courante();
        const FrmDonne* f = FenetresTableau::Fenetre(slot);
        if (!f) return {};
        const int16_t commande = FenetresTableau::DescripteurSlot(slot).genre;
        // The midpoint tables are written joined unless their detailed layout is chosen.
        return CleCellulesMiPoint(f->DecrireSelection(1, decalage), OptInt[18] != 1, f->ColonneCourante(), commande);
    };
    ServicesActionsMenus.RechercherTexteUranien = [](const QString& texte) {
        FrmUnTexte* f = FrmUnTexte::Courante();
        if (!f) f = FrmUnTexte::Afficher(506);
        if (f) f->TxtRech->setText(texte);
    };
}

}  // namespace TextesUraniens
