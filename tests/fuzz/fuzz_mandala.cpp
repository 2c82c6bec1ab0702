// The configuration file of the Uranian mandala: any text read into its titles, tip and blocks, the
// blocks keeping only cell keys, and read again from a file of the program folder.

#include "OutilsFuzz.h"
#include "techniques/MandalaUranien.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    const QByteArray octets(reinterpret_cast<const char*>(data), qsizetype(size));
    const Uranian::ConfigMandala c = Uranian::LireConfigMandala(QString::fromUtf8(octets));
    for (const Uranian::BlocMandala& b : c.blocs)
        if (!b.cle.isEmpty() && !(b.cle.size() == 4 && b.cle.startsWith(u'_'))) std::abort();
    for (const QStringList& t : c.titresLignes)
        for (qsizetype i = 0; i + 1 < t.size(); ++i)
            if (!t[i].endsWith(u';')) std::abort();
    OutilsFuzz::EcrireFichier(QStringLiteral("UranianMandalaFR.Txt"), data, size);
    const Uranian::ConfigMandala f = Uranian::ChargerConfigMandala(OutilsFuzz::Dossier(), QStringLiteral("FR"));
    if (!f.trouve) std::abort();
    return 0;
}
