#include "tables/ProducteursTransits.h"

#include "astro/Eclipse.h"
#include "core/FC.h"
#include "core/Messages.h"
#include "core/SortieTableau.h"
#include "astro/AspectsVoisins.h"
#include "core/SortieTableau.h"
#include "predictive/LeversAngles.h"
#include "predictive/PointsSensibles.h"
#include "predictive/TransitsProgramme.h"
#include "predictive/ZonesZodiacales.h"
#include "tables/ProducteursTableaux.h"

namespace ProducteursTransits {

namespace {

void Aspectarien(int16_t commande)
{
    FlagAbandon = false;
    const DX::RechercheTransits r = DX::ListerAspectarien(commande, [] {
        FC::DoEventsSiLibre();
        return FlagAbandon;
    });
    if (!r.lancee) Messages::Afficher(r.message);
}

// The risings, settings and angle passages of the day of slot 2, under the title that names the
// chart, its place and its day.
void LeversAngles() { ProducteursTableaux::EcrireAvecTitre([] { DX::TableauLeversAngles(-1, true); }); }

// The list of sensitive points: the targets of the technique of the tab chosen in the settings
// dialog, in increasing longitude; a stop request ends the list where it is.
void PointsSensibles()
{
    FlagAbandon = false;
    const auto& lettre = ASP::ServicesVoisinsAspects.CommandeDeCodeLettre;
    DX::PreparationCibles p;
    if (!DAT1::PreparerPointsSensibles(lettre ? lettre(120) : int16_t(0), p)) return;
    const std::vector<DAT1::LignePointSensible> lignes = DAT1::LignesPointsSensibles(p, [] {
        FC::DoEventsSiLibre();
        return FlagAbandon;
    });
    GestionGrille::InitColonnesTableau(3, 0, 0);
    ProducteursTableaux::EcrireAvecTitre([&lignes] { DAT1::EcrireLignesPointsSensibles(lignes); });
}

}  // namespace

void Installer()
{
    for (const int16_t c : {int16_t(113), int16_t(186), int16_t(400), int16_t(401)})
        ProducteursTableaux::Enregistrer(c, [c] { Aspectarien(c); });
    ProducteursTableaux::Enregistrer(310, &LeversAngles);
    ProducteursTableaux::Enregistrer(120, &PointsSensibles);
    ProducteursTableaux::Enregistrer(545, &D2::RechercheZodiacalePasAPas);
    // The eclipses found for the aspectarians become events of their search.
    Eclipse::Services eclipses = Eclipse::ServicesInstalles();
    eclipses.EnregistrerEvenement = &DX::EnregistrerEclipse;
    Eclipse::InstallerServices(std::move(eclipses));
}

}  // namespace ProducteursTransits
