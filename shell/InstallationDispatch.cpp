// The answers the command dispatch gives the layers below it.

#include "shell/InstallationDispatch.h"

#include "astro/AspectsVoisins.h"
#include "astro/CalculTheme.h"
#include "astro/TableauxAspects.h"
#include "core/Commandes.h"
#include "drawing/GeometrieRoue.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/OptionsVoisins.h"
#include "drawing/CouronneZodiaque.h"
#include "drawing/DessinAspects.h"
#include "drawing/EtatTitres.h"
#include "drawing/Roue.h"
#include "drawing/Transits.h"
#include "shell/ActionsMenus.h"
#include "shell/Cartouche.h"
#include "shell/ClassesCommandes.h"
#include "shell/Clavier.h"
#include "shell/RequetesDessin.h"
#include "shell/Dispatch.h"
#include "shell/EtatFenetres.h"
#include "shell/NiveauxCarte.h"
#include "shell/PostMenu.h"
#include "texts/GenerationScript.h"
#include "core/Restaurer.h"

#include <algorithm>

namespace Dispatch {

void InstallerServices()
{
    ServicesRoue.NiveauAspectsCommande = &AS::NiveauAspectsCommande;
    ASP::ServicesVoisinsAspects.NiveauAspectsCommande = &AS::NiveauAspectsCommande;
    Voisins.NiveauDeSaisie = &AS::NiveauDeSaisie;
    OptionsVoisins::services.ReinitNiveaux = &AS::ReinitNiveaux;
    ASTHEME::ServicesCalcul& calcul = ASTHEME::ServicesCalculInstalles();
    calcul.PreparerTraceCarte = [](int16_t) { AS::PreparerTraceCarte(); };
    calcul.NombreSlotsRemplis = [] { return std::min<int16_t>(AS::NombreSlotsRemplis(true), 3); };
    // The title block and the wheel's frame.
    ServicesDesTitres.ImprimerCartouche = &AS::ImprimerCartouche;
    ServicesRoue.TracerCadreCarte = &AS::TracerCadreCarte;
    ASP::ServicesAspectsRoue.TracerCadreCarte = &AS::TracerCadreCarte;
    // The titles: the slot the aspects of a command start from, the levels of the data-copy
    // commands, the horary question of the chart parameters; the rings: houses without angles
    // on the levels of charts without a birth time.
    ServicesDesTitres.NiveauAspectsDepart = &AS::NiveauAspectsDepart;
    ServicesDesTitres.NiveauCibleTransfert = &AS::NiveauCibleTransfert;
    ServicesDesTitres.NiveauSourceTransfert = &AS::NiveauSourceTransfert;
    ServicesDesTitres.TitreLibre = [] { return QuestionHoraire; };
    ServicesRoue.AfficheMaisonsNiveau = &AS::AfficheMaisonsNiveau;
    // The transit paths: drawn for the transit charts with their option; the chart window's
    // state saved before and put back after them.
    ServicesRoue.EstTransitsAvecOption = &AS::EstTransitsAvecOption;
    GRP::ServicesTransits.SauverChargerSession = [](bool restaurer) { AS::SauverChargerSession(0, restaurer); };
    // The zodiac crown of a point list: the chart's frame again, its drawing flags for slot 0 as a
    // one-picture drawing, the slot its aspects start from and the wheel's orientation.
    ServicesCouronne.PreparerTrace = [] {
        AS::TracerCadreCarte();
        SlotCourant = 0;
        const int16_t second = SlotsDessin[1];
        SlotsDessin[1] = 1;
        AS::PreparerTraceCarte();
        SlotsDessin[1] = second;
        SlotCourant = AS::NiveauAspectsDepart(CommandeFenetre);
        GRP::CalculerOrientationRoue();
    };
    // The aspect search and tables: the command of the letter-code option for command 120, the
    // command whose point selection a slot takes, the converse chart of the parameters dialog, the
    // level count of a command and the slot of the level that holds a command.
    auto& aspects = ASP::ServicesVoisinsAspects;
    aspects.CommandeDeCodeLettre = [](int16_t) { return AS::CommandeDeCodeLettre(); };
    aspects.CommandeDeNiveauSaisie = &AS::CommandeDeNiveauSaisie;
    aspects.EstConverse = [] {
        return RechercheArriere && ClassesCommandes::DansEnsemble(QStringLiteral("option-arriere"), CommandeCarte);
    };
    ASP::ServicesTableaux.NombreNiveauxCommande = &AS::NombreNiveauxCommande;
    // A script's chart calculation: the command made the chart's (a date search marked as one), and
    // the entry slot of its last level, where the chart line the script reads goes. The window's
    // level count stays: the calculation counts the levels of its command itself.
    ServicesInterpretation.PreparerCalculScript = [](int16_t commande) {
        const Restaurer<int16_t> niveaux(NombreNiveauxFenetre), anneaux(NombreAnneaux);
        CommandeCourante = commande;
        AS::SetCommandeCarte();
        AS::NombreNiveauxCommande(commande);
        return int16_t(std::max<int>(NombreNiveauxFenetre - 1, 0));
    };
    ASP::ServicesAspectsRoue.SlotDeCommandeNiveau = [](int16_t commande) {
        return static_cast<int16_t>(AS::ValeurCommandeNiveau(commande));
    };
    // Keyboard commands: the dispatcher's own entry points, and the commands it hands on.
    Clavier::Services.ApresDispatch = &AS::ApresDispatch;
    Clavier::Services.AfficherTableau = &AS::AfficherTableau;
    Clavier::Services.AfficherCommandeAvecNatal = [] { AS::AfficherCommandeAvecNatal(CommandeFenetre); };
    // Shift+F1 to Shift+F10: the lists of the chart background, the option sets among them.
    Clavier::Services.AfficherListe = [](int16_t genre) { GestionListe::AfficherListe(true, genre); };
    Clavier::Services.DispatcherCommande = [](const QString& libelle) {
        QString l = libelle;
        AS::DispatcherCommande(l);
    };
    ServicesDispatch.ExecuterCommandeClavier = [](int16_t commande, int16_t touche) {
        AS::ExecuterCommandeClavier(commande, touche != 0);
    };
}

QStringList ServicesManquants()
{
    QStringList manquants;
    if (!ServicesRoue.NiveauAspectsCommande) manquants << QStringLiteral("ServicesRoue.NiveauAspectsCommande");
    if (!ASP::ServicesVoisinsAspects.NiveauAspectsCommande)
        manquants << QStringLiteral("ServicesVoisinsAspects.NiveauAspectsCommande");
    if (!ASP::ServicesVoisinsAspects.CommandeDeCodeLettre)
        manquants << QStringLiteral("ServicesVoisinsAspects.CommandeDeCodeLettre");
    if (!ASP::ServicesVoisinsAspects.CommandeDeNiveauSaisie)
        manquants << QStringLiteral("ServicesVoisinsAspects.CommandeDeNiveauSaisie");
    if (!ASP::ServicesTableaux.NombreNiveauxCommande)
        manquants << QStringLiteral("ServicesTableaux.NombreNiveauxCommande");
    if (!Voisins.NiveauDeSaisie) manquants << QStringLiteral("Voisins.NiveauDeSaisie");
    if (!OptionsVoisins::services.ReinitNiveaux) manquants << QStringLiteral("OptionsVoisins.ReinitNiveaux");
    if (!ASTHEME::ServicesCalculInstalles().PreparerTraceCarte)
        manquants << QStringLiteral("ServicesCalcul.PreparerTraceCarte");
    if (!ASTHEME::ServicesCalculInstalles().NombreSlotsRemplis)
        manquants << QStringLiteral("ServicesCalcul.NombreSlotsRemplis");
    if (!ServicesDesTitres.ImprimerCartouche) manquants << QStringLiteral("ServicesTitres.ImprimerCartouche");
    if (!ServicesRoue.TracerCadreCarte) manquants << QStringLiteral("ServicesRoue.TracerCadreCarte");
    if (!ASP::ServicesAspectsRoue.TracerCadreCarte) manquants << QStringLiteral("ServicesAspectsRoue.TracerCadreCarte");
    if (!ServicesDesTitres.NiveauAspectsDepart) manquants << QStringLiteral("ServicesTitres.NiveauAspectsDepart");
    if (!ServicesDesTitres.NiveauCibleTransfert) manquants << QStringLiteral("ServicesTitres.NiveauCibleTransfert");
    if (!ServicesDesTitres.NiveauSourceTransfert) manquants << QStringLiteral("ServicesTitres.NiveauSourceTransfert");
    if (!ServicesDesTitres.TitreLibre) manquants << QStringLiteral("ServicesTitres.TitreLibre");
    if (!ServicesRoue.AfficheMaisonsNiveau) manquants << QStringLiteral("ServicesRoue.AfficheMaisonsNiveau");
    if (!ServicesRoue.EstTransitsAvecOption) manquants << QStringLiteral("ServicesRoue.EstTransitsAvecOption");
    if (!ServicesCouronne.PreparerTrace) manquants << QStringLiteral("ServicesCouronne.PreparerTrace");
    if (!GRP::ServicesTransits.SauverChargerSession)
        manquants << QStringLiteral("ServicesTransits.SauverChargerSession");
    if (!ASP::ServicesVoisinsAspects.CommandeDeCodeLettre)
        manquants << QStringLiteral("ServicesVoisinsAspects.CommandeDeCodeLettre");
    if (!ASP::ServicesVoisinsAspects.CommandeDeNiveauSaisie)
        manquants << QStringLiteral("ServicesVoisinsAspects.CommandeDeNiveauSaisie");
    if (!ASP::ServicesVoisinsAspects.EstConverse) manquants << QStringLiteral("ServicesVoisinsAspects.EstConverse");
    if (!ASP::ServicesTableaux.NombreNiveauxCommande)
        manquants << QStringLiteral("ServicesTableaux.NombreNiveauxCommande");
    if (!ASP::ServicesAspectsRoue.SlotDeCommandeNiveau)
        manquants << QStringLiteral("ServicesAspectsRoue.SlotDeCommandeNiveau");
    if (!Clavier::Services.ApresDispatch) manquants << QStringLiteral("ServicesClavier.ApresDispatch");
    if (!Clavier::Services.AfficherTableau) manquants << QStringLiteral("ServicesClavier.AfficherTableau");
    if (!Clavier::Services.AfficherCommandeAvecNatal)
        manquants << QStringLiteral("ServicesClavier.AfficherCommandeAvecNatal");
    if (!Clavier::Services.DispatcherCommande) manquants << QStringLiteral("ServicesClavier.DispatcherCommande");
    if (!ServicesDispatch.ExecuterCommandeClavier)
        manquants << QStringLiteral("ServicesDispatch.ExecuterCommandeClavier");
    return manquants;
}

}  // namespace Dispatch
