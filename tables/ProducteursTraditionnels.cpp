#include "tables/ProducteursTraditionnels.h"

#include "astro/CalculTheme.h"
#include "core/CatalogueCommandes.h"
#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "drawing/EtatDessin.h"
#include "drawing/EtatTitres.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/Titres.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/Options.h"
#include "tables/ProducteursTableaux.h"
#include "techniques/Ashtakavarga.h"
#include "techniques/CadreRapport.h"
#include "techniques/DignitesAlmuten.h"
#include "techniques/FigurePlanetaire.h"
#include "techniques/Forces.h"
#include "techniques/ForcesIndiennes.h"
#include "techniques/HeuresPlanetaires.h"
#include "techniques/Karmique.h"
#include "techniques/Periodes.h"
#include "techniques/PeriodesIndiennes.h"
#include "techniques/QualitesElementaires.h"
#include "techniques/Significateurs.h"
#include "techniques/TableIndienne.h"

namespace ProducteursTraditionnels {

namespace {

// A report of its own for a command: shown in a table window unless another output was asked.
void Rapport(int16_t commande, const std::function<void()>& technique)
{
    CommandeTableau = commande;
    if (ModeAffichage == 0) ModeAffichage = 1;
    technique();
}

}  // namespace

void Installer()
{
    // The window of a report is headed like every table of its command.
    Ancien::services.TitreTableau = [] { TI::AfficherTitreCarte(CommandeTableau); };
    // Comparing several charts, the day or night title of a report names its chart's level.
    Ancien::services.EstModeComparaisonMultiple = &TI::EstModeComparaisonMultiple;
    // The chart title's planetary day and hour rulers.
    ServicesDesTitres.ListeHeuresPlanetaires = &Ancien::ListeHeuresPlanetaires;
    // The seven periods in the caption of a solar return.
    ServicesDesTitres.TableauPeriodes = &Ancien::TexteSeptPeriodesRetour;

    // The strengths display of a command shows the criteria grid of the dominant method: never
    // for the strengths curves (102), the portrait (328) and the triangles (350), nor without the
    // grid option.
    ServicesDesTitres.AfficherGrilleForces = [](int16_t commande) {
        if (AS::DansClasseCommande("affichage-forces-sans-grille", commande) || OptInt[51] != 1) return false;
        return FORCES::MethodeAvecGrille(OptInt[38]);
    };

    ProducteursTableaux::Enregistrer(368, [] { Rapport(368, [] { Ancien::DignitesPlanetes(true, true, false); }); });
    ProducteursTableaux::Enregistrer(378, [] { Rapport(378, [] { Ancien::AlmutenFiguris(); }); });
    ProducteursTableaux::Enregistrer(370, [] {
        Rapport(370, [] {
            int16_t heure = 0, jour = 0;
            Ancien::MaitresJourHeure(true, true, true, heure, jour);
        });
    });
    for (const int16_t c : {int16_t(304), int16_t(369), int16_t(574), int16_t(635)})
        ProducteursTableaux::Enregistrer(c, [c] { Rapport(c, [c] { Ancien::TableauPeriodes(c); }); });
    // The Indian periods of the natal chart.
    ProducteursTableaux::Enregistrer(122, [] {
        Rapport(122, [] { HI::TableauDasas([] { TI::AfficherTitreCarte(122); }); });
        // The output mode of a chart window follows, as after the traditional reports.
        ModeAffichage = 0;
    });
    // The Indian chart table of the natal chart.
    ProducteursTableaux::Enregistrer(90, [] { Rapport(90, [] { HI::TableauIndien(); }); });
    // The nakshatra significators of the chart of the current level.
    ProducteursTableaux::Enregistrer(314, [] { Rapport(314, [] { HI::TableauSignificateurs(); }); });
    // The ashtakavarga of the natal chart, computed in its own zodiac; the chart state comes back
    // whole afterwards.
    ProducteursTableaux::Enregistrer(429, [] {
        Rapport(429, [] {
            struct Remise {
                Ancien::InstantaneTheme etat = Ancien::InstantaneTheme::Prendre();
                ~Remise() { etat.Remettre(); }
            } remise;
            CommandeCarte = 429;
            SlotCourant = 0;
            if (JourJulienSlot[0] != kSansDate) ASTHEME::CalculerThemeCommande(429, 0);
            // The first companion table of a South Indian drawing is that of its navamsa chart.
            const bool navamsa = FacteurDivisionnel == 0 && CompteurAnneaux == 1;
            HI::TableauAshtakavarga([] { TI::AfficherTitreCarte(429); }, navamsa);
        });
        ModeAffichage = 0;
    });
    // The planetary pattern of the chart of the current level, in a message box.
    ProducteursTableaux::Enregistrer(326, [] {
        const int16_t s = SlotCourant;
        const QString texte = Figure::FigureDuSlot(s).texte.trimmed();
        const QString titre =
            Ressources::Texte(1901) + GestionOptions::LibelleCarte(0, 0, false, s) + QStringLiteral(") :");
        Messages::Afficher(texte, titre);
        ModeAffichage = 0;
    });
    // The karmic data lines (age, phases, psycho-social point) of the chart of the current level;
    // nothing for a heliocentric chart.
    ProducteursTableaux::Enregistrer(64, [] {
        if (CommandeCarte != 107) Rapport(64, [] { Karmique::TableauPsycho(); });
        ModeAffichage = 0;
    });
    // The elementary qualities of the chart of the current level.
    ProducteursTableaux::Enregistrer(520, [] {
        Rapport(520, [] { Sebrin::QualitesElementaires(); });
        ModeAffichage = 0;
    });
    // The planetary strengths table of the chart of the current level, by the method of the
    // options (the Indian methods with their own table of components).
    ProducteursTableaux::Enregistrer(70, [] {
        if (OptInt[38] == 6 || OptInt[38] == 8)
            Rapport(70, [] { HI::TableauForcesIndiennes(); });
        else
            Rapport(70, [] { FORCES::TableauForces(); });
        ModeAffichage = 0;
    });
}

}  // namespace ProducteursTraditionnels
