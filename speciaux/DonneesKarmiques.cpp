#include "speciaux/DonneesKarmiques.h"

#include "astro/CalculTheme.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "drawing/Titres.h"
#include "options/Options.h"
#include "shell/CopiesSlots.h"
#include "shell/EtatDispatch.h"
#include "tables/GenresTableaux.h"
#include "techniques/CadreRapport.h"
#include "techniques/Karmique.h"
#include "techniques/ProchesNoeuds.h"

namespace Karmique {

namespace {

// A section's title in italics, then an empty row.
void TitreSection(const QString& titre)
{
    if (ModeAffichage == 16) {
        TypCelluleTableau c = GestionGrille::FaireCellule(titre);
        c.Couleur = OptCouleur[246];
        GrasCellule = true;
        GestionGrille::AjouterCellule(c, true);
    } else {
        GestionGrille::AjouterCellule(GestionGrille::FaireCelluleItalique(titre), true);
    }
    GestionGrille::FinLigneTableau();
}

}  // namespace

void ReglerRechercheKarmique()
{
    OptInt2[57] = 999;
    OptInt2[287] = OptInt2[184] = OptInt2[74] = 0;
    QString& drapeaux = OptStr[30];
    if (drapeaux.size() < 42) drapeaux = drapeaux.leftJustified(42, u'0');
    for (int position : {3, 13, 18}) drapeaux[position - 1] = u'1';
    drapeaux[8 - 1] = u'0';
    OptStr[36] = QStringLiteral("01 ");
    // The progressed Moon, node and angles; the planets offered without being moved. (A point
    // offered and read as chosen is written "2", the mark the search reads as chosen.)
    QString points(47, u'9');
    for (int p = 0; p <= 9; ++p) points[p] = u'3';
    points[1] = u'2';
    points[12] = u'2';
    points[19] = points[20] = u'2';
    OptStr[14] = points;
    OptStr[9] = OptStr[10];
    OptInt[103] = 1;
    OptInt[88] = 2;
}

void TableauKarmique(int16_t mode)
{
    // Everything the three sections change comes back whole: the options, the four charts (the
    // second one is set to the birth for the search), the commands and the output mode.
    const Ancien::InstantaneTheme etat = Ancien::InstantaneTheme::Prendre();
    const int16_t sortie = SortieRecherche;

    // The natal chart with the lunar nodes and the karmic points.
    OptInt[54] = 1;
    OptionsKarmiques(10);
    CommandeCarte = 78;
    CommandeCourante = 78;
    SlotCourant = 0;
    if (JourJulienSlot[0] != kSansDate) ASTHEME::CalculerThemeCommande(78, 0);

    // As text, the names are written without glyphs.
    if (mode == 16) OptInt[18] = 0;
    ModeAffichage = mode == 16 ? int16_t(16) : int16_t(1);
    CommandeTableau = 434;
    GestionGrille::InitColonnesTableau(5, 0, 0);
    GestionGrille::OuvrirTableauSuivi(Ressources::Texte(4171));

    // 1. The planets near the node axis.
    CommandeCourante = 124;
    SlotCourant = 0;
    SlotsAspects[0] = SlotsAspects[1] = 0;
    GenresTableaux::DefinirColonnesTableau(1);
    TitreSection(Ressources::Texte(1292));
    Pellador::ListerProchesNoeuds();
    GestionGrille::FinLigneTableau();

    // 2. The karmic data lines.
    CommandeCourante = 64;
    GestionGrille::InitColonnesTableau(-1, 1, 0);
    TitreSection(Ressources::Texte(1309));
    SlotCourant = 0;
    InitKarmique();
    GestionGrille::FinLigneTableau();

    // 3. The progressions from the birth to the natal chart.
    CommandeCarte = 103;
    CommandeCourante = 103;
    TitreSection(TI::DescriptionTechnique(SlotCourant, 103));
    int16_t cible = 1, source = 0;
    A2::CopierSaisie(1, cible, source);
    ReglerRechercheKarmique();
    CommandePrecedente = 434;
    SortieRecherche = 0;
    if (ServicesDispatch.LancerRecherche) {
        FlagAbandon = false;
        ServicesDispatch.LancerRecherche(103);
        // A search stopped by the user leaves the section with its title only.
        if (FC::TestInterruption() && ServicesDispatch.AfficherResultatsDates)
            ServicesDispatch.AfficherResultatsDates();
    }
    FlagAbandon = false;

    // The sections keep their order.
    TriTableau = -2;
    GestionGrille::TerminerTableauSuivi();
    SortieRecherche = sortie;
    etat.Remettre();
    ModeAffichage = 0;
}

}  // namespace Karmique
