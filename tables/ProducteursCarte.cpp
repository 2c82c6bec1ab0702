#include "tables/ProducteursCarte.h"

#include "drawing/DescriptionsCarte.h"
#include "tables/DonneesTechniques.h"
#include "tables/PositionsAstronomiques.h"
#include "tables/ProducteursTableaux.h"
#include "tables/TableauIndex.h"
#include "tables/TableauListePoints.h"
#include "tables/TableauxDomitude.h"
#include "techniques/PartiesArabes.h"

namespace ProducteursCarte {

void Installer()
{
    ProducteursTableaux::Enregistrer(183, [] { DonneesTechniques::Produire(); });
    ProducteursTableaux::Enregistrer(87, [] { TableauxDomitude::ProduireDomitude(); });
    ProducteursTableaux::Enregistrer(461, [] { TableauxDomitude::ProduireEchos(); });
    ProducteursTableaux::Enregistrer(57, [] { PositionsAstronomiques::Produire(); });
    ProducteursTableaux::Enregistrer(295, [] { TableauIndex::Produire(); });
    TableauIndex::Installer();
    TableauListePoints::Installer();
    Visual::ServicesDescriptions.LigneFichierPartsFigures = &I2::LigneFichierPoint;
    Visual::ServicesDescriptions.LigneDonneeTechnique = [](int16_t item) {
        return DonneesTechniques::LigneTexte(item);
    };
}

} // namespace ProducteursCarte
