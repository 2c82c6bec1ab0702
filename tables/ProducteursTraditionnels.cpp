#include "tables/ProducteursTraditionnels.h"

#include "drawing/EtatTitres.h"
#include "drawing/Titres.h"
#include "tables/ProducteursTableaux.h"
#include "techniques/CadreRapport.h"

namespace ProducteursTraditionnels {

void Installer()
{
    // The window of a report is headed like every table of its command.
    Ancien::services.TitreTableau = [] { TI::AfficherTitreCarte(CommandeTableau); };
}

}  // namespace ProducteursTraditionnels
