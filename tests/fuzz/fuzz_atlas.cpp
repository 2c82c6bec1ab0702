// The atlas files: any bytes as the index (its length in the first two bytes) and the town data
// of the full atlas, read through the country search, the town ranges of a place (France read
// through its departments), the town list, the extent check and the search over every country.
// A range given back holds towns; a town line read has coordinates.

#include "OutilsFuzz.h"
#include "atlas/Atlas.h"
#include "atlas/AtlasSaisie.h"
#include "atlas/EtatSaisie.h"
#include "atlas/Etendue.h"
#include "atlas/PaysEte.h"
#include "atlas/RegionsAtlas.h"
#include "common/LangueChargee.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    // The place names are the texts of the French library, loaded once for the whole run.
    static const LangueChargee langue(1, QStringLiteral("FR"));
    (void)langue;
    NomFrance = Ressources::Texte(9076);
    AtlasComplet = true;
    NiveauxSaisie.NiveauSaisieCourant = 0;

    const size_t entete = std::min<size_t>(size, 2);
    const size_t reste = size - entete;
    const size_t longueurIndex = entete < 2 ? 0 : std::min<size_t>(reste, size_t(data[0]) | (size_t(data[1]) << 8));
    CheminIndexAtlas = OutilsFuzz::EcrireFichier(QStringLiteral("GeoAll11.idx"), data + entete, longueurIndex);
    CheminDonneesAtlas =
        OutilsFuzz::EcrireFichier(QStringLiteral("GeoAll11.dat"), data + entete + longueurIndex, reste - longueurIndex);

    for (const char* lieu : {"FRANCE", "FRANCE 69", "FRANCE 2A", "France Ile-de-France", "GUADELOUPE", "1", "3"}) {
        QString pays = QString::fromLatin1(lieu), noms;
        S0A::ChercherPaysRegion(pays, noms);
        for (const Geo::PlageVilles& p : Geo::PlagesVillesNiveau())
            if (p.premier <= 0 || p.fin <= p.premier) std::abort();
        ListeVillesChoix.clear();
        Geo::ListerVillesNiveau(QStringLiteral("AZ"));
        for (const QString& ligne : ListeVillesChoix) {
            QString nom;
            float longitude = 0, latitude = 0;
            SA::LireLigneLieu(ligne.section(AtlasAide::kParagraphe, 0, 0), nom, longitude, latitude);
            if (!ligne.contains(QStringLiteral(" - "))) std::abort();
        }
        LongitudeSaisie = 2.35f;
        LatitudeSaisie = 48.85;
        (void)Geo::ControlerCoordonneesPays();
    }
    for (const Geo::PlageVilles& p : Geo::PlagesRegionsPays(9076))
        if (p.premier <= 0 || p.fin <= p.premier || p.numero == 9076) std::abort();
    ListeVillesChoix.clear();
    Geo::ChercherVillesSuivantes(true, QStringLiteral("Paris"));
    return 0;
}
