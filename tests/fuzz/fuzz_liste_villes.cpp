// The town list of the MC and Ascendant conjunctions: any bytes as the town file, read for a few
// references on the dials of harmonics 1, 4 and 16; every entry within orb and at most 385 of
// them. Each line of the input is also read as a position text.

#include "OutilsFuzz.h"
#include "astro/FichiersEphemerides.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "options/Options.h"
#include "tables/ListesVilles.h"
#include "techniques/ListePointsCarte.h"
#include "techniques/Uranien.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    DossierTemp = OutilsFuzz::Dossier();
    OutilsFuzz::EcrireFichier(QStringLiteral("VillesDastrel.dat"), data, size);
    CANEW::InstallerTrouveurFichierDonnees([](const QString& nom) { return OutilsFuzz::Dossier() + nom; });
    OptInt[202] = 300;
    OptInt[203] = 100;
    OptInt[205] = 30;
    GestionListe::ListePoints liste(OutilsFuzz::Dossier() + QStringLiteral("QorListe.tmp"));
    for (const float h : {1.0f, 4.0f, 16.0f}) {
        for (const double reference : {0.0, 1.5, 6.2}) {
            // The dial of the drawing type follows the harmonic.
            TypeDessinCarte = h == 1.0f ? 14 : h == 4.0f ? 13 : 12;
            GestionListe::ListerVillesDastrel(liste, reference);
            if (liste.Nombre() > GestionListe::kDernierAjoutListe + 1) std::abort();
            if (GestionListe::PaysVilles().size() != size_t(liste.Nombre())) std::abort();
            const double orbe = Uranian::GetOrbeHarmonique(Uranian::HarmoniqueDial(TypeDessinCarte));
            for (const auto& r : liste.Records())
                if (std::fabs(r.Valeur3) > orbe + 1e-4 && r.Valeur4 > orbe + 1e-4) std::abort();
        }
    }
    for (const QString& ligne : OutilsFuzz::Texte(data, size).split(u'\n')) {
        const double v = GestionListe::LirePositionSigne(ligne);
        if (v != -9999 && (!std::isfinite(v) || v < 0 || v > 362)) std::abort();
    }
    return 0;
}
