#include "windows/InstallationTextesFenetres.h"

#include "astro/CalculTheme.h"
#include "core/Commandes.h"
#include "core/LangueTextes.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "drawing/EtatTitres.h"
#include "drawing/Titres.h"
#include "options/Options.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/NiveauxCarte.h"
#include "shell/FichiersReglages.h"
#include "texts/AccesTexte.h"
#include "texts/Abreviations.h"
#include "texts/AssistantsTextes.h"
#include "texts/CreationTexte.h"
#include "texts/DocumentTexte.h"
#include "texts/ImagesTexte.h"
#include "texts/ModulesTexte.h"
#include "texts/forms/FrmTexteCle.h"
#include "texts/forms/FrmUnTexte.h"

#include <QTextBrowser>

namespace TextesFenetres {

namespace {

// A text of the program's own modules (the natal text; the comparison and the solar return wait
// for the text windows, which set up the second chart), as its text window makes it when it is
// activated: the family, the module and its choice line (every
// part chosen but the keys-only choice while the line holds none), the document emptied, then the
// text made and shown under the command's caption with the chart's name.
void TexteModule(int16_t commande, int16_t titre)
{
    CommandePrecedente = commande;
    FamilleTextes = 1;
    LangueTextes = OptInt[180] != 0 ? OptInt[180] : LangueCourante;
    GestionShowTextes::InitAbreviations(LangueTextes);
    GestionShowTextes::ChoisirModuleParFamille(FamilleTextes);
    QString& ligne = Fichiers[size_t(LigneChoixModule)];
    if (!ligne.contains(u'1')) {
        const int16_t clefs = GestionShowTextes::IndexOptionsTexte();
        ligne = QString(clefs + 1, u'1');
        if (clefs >= 0) ligne[clefs] = u'0';
    }
    GestionRTF::InitDocument();
    const QString texte = Ressources::TexteParametres(titre, {QStringLiteral("|1"), TI::GetNomCompletCarte(0)});
    GestionShowTextes::CreerTexte(14, texte);
}

}  // namespace

void Installer()
{
    ServicesDispatch.ExecuterAutre = [suivant = ServicesDispatch.ExecuterAutre](int16_t commande) {
        if (commande == 506)
            FrmUnTexte::Afficher(commande);
        else if (suivant)
            suivant(commande);
    };
    ServicesDispatch.AfficherTexte = [suivant = ServicesDispatch.AfficherTexte](int16_t commande) {
        if (commande == 421)
            TexteModule(commande, 1158);
        else if (suivant)
            suivant(commande);
    };
    AccesTexte::ServicesAcces.PreparerTableau = [](int16_t genre) { CommandeTableau = genre; };
    GestionShowTextes::ServicesCreation.CalculerCarteTexte = [](int16_t commande) {
        CommandeCourante = CommandeCarte = commande;
        AS::NombreNiveauxCommande(commande);
        AS::PreparerTraceCarte();
        ASTHEME::LancerCalcul();
    };
    GestionShowTextes::ServicesCreation.AfficherTexteGenere = [](int16_t, const QString& titre, const QString& rtf) {
        FrmTexteCle* fenetre = FrmTexteCle::Afficher(titre, rtf);
        if (!fenetre) return;
        const QStringList erreurs = GestionShowTextes::GestionImage(
            *fenetre->rtfTexte->document(), DocumentTexte.Images.mid(0, DocumentTexte.NbImages), CodeDemarrage != 161);
        for (const QString& e : erreurs) Messages::Afficher(e);
    };
}

}  // namespace TextesFenetres
