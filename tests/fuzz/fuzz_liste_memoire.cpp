// A point-list file read back into memory: any bytes give whole records only, which read, sort and
// write back without leaving the records held; the file closed holds what the list holds.

#include "OutilsFuzz.h"
#include "techniques/ListePointsCarte.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    const QString chemin = OutilsFuzz::EcrireFichier(QStringLiteral("ListeCarte00.tmp"), data, size);
    GestionListe::ListePoints l(chemin);
    l.Ouvrir();
    if (qsizetype(l.Nombre()) != qsizetype(size) / GestionListe::kTailleRecordListe) std::abort();
    l.Trier(false, false, 0);
    l.Trier(true, false, 1);
    for (int32_t n = -1; n <= l.Nombre() + 1; ++n) (void)l.Lire(n);
    l.DefinirNombre(l.Nombre() + 5);
    if (size_t(l.Nombre()) != l.Records().size()) std::abort();
    const std::vector<GestionListe::PointListe> tenus = l.Records();
    if (!l.Fermer()) std::abort();
    // Written or left alone, the file holds what the list holds.
    GestionListe::ListePoints relue(chemin);
    relue.Ouvrir();
    const std::vector<GestionListe::PointListe> lus = relue.Records();
    if (lus.size() != tenus.size()) std::abort();
    for (size_t i = 0; i < lus.size(); ++i)
        if (GestionListe::EncoderRecord(lus[i]) != GestionListe::EncoderRecord(tenus[i])) std::abort();
    return 0;
}
