// The transit text file: any bytes read as the "TRDATPLA" file of an interpretation script (its
// "[Script]" and "[File]" lines), from the disk and as text; the names it gives are only noted,
// never run, and must stay inside the scripts folder.

#include "OutilsFuzz.h"
#include "texts/FichierTexteTransits.h"

#include <QDir>
#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    const QString dossier = OutilsFuzz::Dossier();
    const QString racine = QDir::cleanPath(dossier);
    const auto noter = [&racine](const QString& chemin) {
        // A script named by the file is inside the folder.
        if (!QDir::cleanPath(chemin).startsWith(racine + u'/')) __builtin_trap();
    };
    const QString texte = OutilsFuzz::Texte(data, size);
    TT::LireTexteTransits(QStringLiteral("TRDATPLA.INT"), texte, dossier, noter);
    OutilsFuzz::EcrireFichier(QStringLiteral("TRDATPLA.INT"), data, size);
    const TT::LectureTexteTransits l = TT::LireFichierTexteTransits(QStringLiteral("TRDATPLA.INT"), dossier, noter);
    // The name given back is a name inside the folder, or the script's own.
    if (QDir::isAbsolutePath(l.nom) || !QDir::cleanPath(racine + u'/' + l.nom).startsWith(racine + u'/'))
        __builtin_trap();
    OutilsFuzz::Supprimer(QStringLiteral("TRDATPLA.INT"));
    TT::LireFichierTexteTransits(texte.left(40), dossier, noter);
    return 0;
}
