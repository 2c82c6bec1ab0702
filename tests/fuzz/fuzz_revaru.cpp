// The tools program's command line: any bytes as the line the programs that start it pass; the
// folder read is the end of that line, and the main program's folder ends with a separator.

#include "OutilsFuzz.h"
#include "toolsprogram/Revaru.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString ligne = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const Revaru::LigneCommande l = Revaru::LireLigneCommande(ligne);
    if (!l.dossier.isEmpty() && !ligne.trimmed().endsWith(l.dossier)) std::abort();
    const QString dossier = Revaru::DossierProgramme(QStringLiteral("/opt/velmor/Revaru"), l.dossier);
    if (!dossier.endsWith(u'/') && !dossier.endsWith(u'\\')) std::abort();
    return 0;
}
