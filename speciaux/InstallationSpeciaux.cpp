#include "speciaux/InstallationSpeciaux.h"

#include "core/CatalogueCommandes.h"
#include "drawing/ZonesClic.h"
#include "shell/Attente.h"
#include "shell/Dispatch.h"
#include "shell/DossiersUtilisateur.h"
#include "shell/EtatDispatch.h"
#include "shell/PostMenu.h"
#include "options/Options.h"
#include "speciaux/ArbreMondrel.h"
#include "speciaux/ChainesPlanetes.h"
#include "speciaux/CourbesForces.h"
#include "speciaux/DiagrammeSeptenaire.h"
#include "speciaux/DonneesKarmiques.h"
#include "speciaux/GraphiqueForces.h"
#include "speciaux/PageAnges.h"
#include "speciaux/Rectification.h"
#include "speciaux/PhasesLunaires.h"
#include "tables/ProducteursTableaux.h"
#include "techniques/RechercheAspects.h"

namespace Speciaux {

void Installer()
{
    // The lunation charts (the yearly new and full moons, the progressed lunation) and the page of
    // the angelic periods.
    ServicesDispatch.DessinerFigure = [suivant = ServicesDispatch.DessinerFigure](int16_t commande) {
        if (AS::DansClasseCommande("phase-lunaire-datee", commande)) NLPROG::TableauPhases();
        else if (AS::DansClasseCommande("page-anges", commande)) MA::AfficherAngeDuJour();
        else if (AS::DansClasseCommande("courbes-forces", commande)) MA::AfficherCourbes();
        else if (AS::DansClasseCommande("graphique-forces", commande)) MA::AfficherGraphiqueForces();
        else if (AS::DansClasseCommande("figure-chaines", commande)) MA::AfficherFigureChaines();
        else if (AS::DansClasseCommande("diagramme-septenaire", commande)) Sebrin::DiagrammeSeptenaire();
        else if (AS::DansClasseCommande("dates-septenaire", commande)) Sebrin::TableauDatesSeptenaire();
        else if (AS::DansClasseCommande("arbre-maisons", commande)) Mondrel::DiagrammeMondrel();
        else if (suivant) suivant(commande);
    };
    // The rectification by transits, once its dialog was accepted: the planet chosen there.
    ServicesDispatch.ExecuterAutre = [suivant = ServicesDispatch.ExecuterAutre](int16_t commande) {
        if (AS::DansClasseCommande("rectification-transits", commande))
            Rectif::RectifierHeure(int16_t(OptInt[248] - 1));
        // The septenary diagram and the tree of houses, drawn in the chart window once their
        // dialog or choice was accepted.
        else if (AS::DansClasseCommande("diagramme-septenaire", commande) ||
                 AS::DansClasseCommande("arbre-maisons", commande)) {
            ModeAffichage = 0;
            CommandeCarte = commande;
            AS::MarquerFenetreCarte();
            if (AS::DansClasseCommande("diagramme-septenaire", commande))
                Sebrin::DiagrammeSeptenaire();
            else
                Mondrel::DiagrammeMondrel();
            CarteCalculee = true;
        }
        // The search of dates by numbers of aspects, once its dialog was accepted: a text file.
        // The chart slots get back the dates remembered by the tools palette; the chart shown is
        // computed and drawn again at those dates.
        else if (AS::DansClasseCommande("restaurer-dates-palette", commande)) {
            if (ServicesParametres.RestaurerDatesCartes) ServicesParametres.RestaurerDatesCartes();
            // Only a chart the user sees is drawn again: with every chart window closed, none
            // opens.
            if (AS::FenetreCarteOuverte() && CommandeCarte != 0) AS::Reafficher(1, false);
        } else if (AS::DansClasseCommande("recherche-aspects", commande)) {
            AS::GestionAttente(-1, true);
            const bool ecrit = AspFigure::RechercherDatesAspects();
            AS::GestionAttente(0, false);
            if (ecrit) AS::OuvrirDansWordPad(AspFigure::CheminResultat());
        } else if (suivant)
            suivant(commande);
    };
    // The dates of the progressed lunar phases (553), run from the keyboard, the menu or the palette.
    ServicesDispatch.AfficherFenetre = [suivant = ServicesDispatch.AfficherFenetre](const QString& nom,
                                                                                    const QString& parametre) {
        if (nom.compare(QStringLiteral("PhasesLunairesProgressees"), Qt::CaseInsensitive) == 0)
            NLPROG::DatesPhasesProgressees();
        else if (suivant)
            suivant(nom, parametre);
    };
    // The click marks of the phases: one per phase of the last lunation chart.
    Visual::ServicesZones.NombreMarquesLunaison = [] { return int16_t(DernierePhaseSlot[2] + 1); };
    // The karmic data of the natal chart, in three sections.
    ProducteursTableaux::Enregistrer(434, [] { Karmique::TableauKarmique(1); });
    // The septenary diagram's table of dates listed again.
    ProducteursTableaux::Enregistrer(270, &Sebrin::TableauDatesSeptenaire);
    // The septenary diagram's two outer points as last drawn.
    Visual::ServicesZones.PointsExterieursSeptenaire = &Sebrin::PointsExterieurs;
}

}  // namespace Speciaux
