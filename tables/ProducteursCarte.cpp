#include "tables/ProducteursCarte.h"
#include "tables/GenresTableaux.h"

#include "astro/Eclipse.h"
#include "astro/TableauxAspects.h"
#include "core/Commandes.h"
#include "core/SortieTableau.h"
#include "drawing/EtatTitres.h"
#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/Restaurer.h"
#include "drawing/DescriptionsCarte.h"
#include "tables/DonneesTechniques.h"
#include "tables/PositionsAstronomiques.h"
#include "tables/ProducteursAspects.h"
#include "tables/TableauAstrologieGenerale.h"
#include "tables/ProducteursListes.h"
#include "tables/ProducteursTableaux.h"
#include "tables/TableauIndex.h"
#include "tables/TableauListePoints.h"
#include "tables/TableauxDomitude.h"
#include "techniques/PartiesArabes.h"
#include "texts/Substitution.h"

namespace ProducteursCarte {

void Installer()
{
    ProducteursTableaux::Enregistrer(183, [] { DonneesTechniques::Produire(); });
    ProducteursTableaux::Enregistrer(87, [] { TableauxDomitude::ProduireDomitude(); });
    ProducteursTableaux::Enregistrer(461, [] { TableauxDomitude::ProduireEchos(); });
    ProducteursTableaux::Enregistrer(57, [] { PositionsAstronomiques::Produire(); });
    // Every aspect of the chart command in force: each pair of levels the window shows, one table
    // after the other in the aspect columns.
    ProducteursTableaux::Enregistrer(278, [] {
        CommandeSecondaire = 0;
        CommandeTableau = 278;
        if (ModeAffichage == 0) ModeAffichage = 1;
        GenresTableaux::DefinirColonnesTableau(3);
        const Restaurer<int16_t> a(SlotsAspects[0]);
        const Restaurer<int16_t> b(SlotsAspects[1]);
        ProducteursTableaux::EcrireAvecTitre([] { ASP::AfficherAspectsCommande(); });
    });
    // The eclipses of the year that follows the date of the current level's chart.
    ProducteursTableaux::Enregistrer(101, [] { Eclipse::AfficherTableEclipses(); });
    ProducteursTableaux::Enregistrer(295, [] { TableauIndex::Produire(); });
    TableauIndex::Installer();
    ProducteursAspects::Installer();
    ProducteursTableaux::Enregistrer(625, [] { TableauAstrologieGenerale::Produire(); });
    TableauListePoints::Installer();
    Visual::ServicesDescriptions.LigneFichierPartsFigures = &I2::LigneFichierPoint;
    Visual::ServicesDescriptions.LigneDonneeTechnique = [](int16_t item) {
        return DonneesTechniques::LigneTexte(item);
    };
    // The point's description ends with its coordinates, the pop-up form of the astronomical
    // positions table.
    Visual::ServicesDescriptions.LigneDeclinaisons = [](int16_t point) {
        QString ligne;
        {
            const Restaurer<int16_t> mode(ModeAffichage), commande(CommandeCourante);
            const Restaurer<QString> courante(LigneCarteCourante);
            ModeAffichage = 11;
            CommandeCourante = 57;
            LigneCarteCourante.clear();
            PositionsAstronomiques::TableauPositionsAstronomiques(point);
            ligne = LigneCarteCourante;
        }
        return ligne.trimmed();
    };
    // A point's place in the second display systems, in the description of a point.
    Visual::ServicesDescriptions.PositionSecondaire = [](int16_t genre, int16_t point, double degres) {
        return ProducteursListes::PositionSecondaire(genre, point, degres * FC::Degre, SlotCourant);
    };
    // The same place after a point's position in the texts (its letter P of kind 4).
    PO::ServicesSubstitution.PositionSecondaire = [](int16_t genre, int16_t point, double degres) {
        return ProducteursListes::PositionSecondaire(genre, point, degres * FC::Degre, SlotCourant)
            .remove(QStringLiteral("@&"))
            .remove(QStringLiteral("@*"));
    };
}

} // namespace ProducteursCarte
