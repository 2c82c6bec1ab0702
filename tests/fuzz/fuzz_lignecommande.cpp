// The command line: the input split into arguments at NUL bytes, as the system passes them.

#include "OutilsFuzz.h"
#include "core/LigneCommande.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString texte = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList arguments = texte.split(QChar(0));
    LigneCommandeOutils::Lire(arguments);
    (void)LigneCommandeOutils::ContientCommutateur(QStringLiteral("STOP"));
    (void)LigneCommandeOutils::ContientCommutateur(arguments.value(0));
    return 0;
}
