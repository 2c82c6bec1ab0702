// The parts and figures files: their lines read back (a cut or damaged file stops the reading),
// then every line evaluated in both formats for a chart slot with every point placed.

#include "OutilsFuzz.h"
#include "core/CartesSlots.h"
#include "techniques/PartiesArabes.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    const QString chemin = OutilsFuzz::EcrireFichier(QStringLiteral("PartsU.dat"), data, size);
    const QStringList lignes = I2::LireLignesParts(chemin);
    if (lignes.size() > I2::kMaxLignesParts) std::abort();
    for (int p = 0; p < kNombrePoints; ++p) {
        LongitudePoint[0][size_t(p)] = 0.1 * p;
        LongitudeTropicalePoint[0][size_t(p)] = 0.1 * p;
    }
    for (const QString& ligne : lignes) {
        if (!I2::EstLigneDonnees(ligne)) std::abort();
        for (const bool programme : {false, true}) {
            I2::Evaluation e;
            e.fichierProgramme = programme;
            e.jourNuitConnu = false;
            const GestionListe::PointListe r = I2::EvaluerLignePart(ligne, 0, e);
            if (r.Nom.size() != 30) std::abort();
        }
    }
    return 0;
}
