// The file settings Fichiers.dat and the current charts Temp.Do0: any bytes read at start-up, the
// slots repaired, then written and read back. The file written must hold one line a slot, and
// read and written again it must not change: a value that the writer cannot keep on its own line
// would shift every slot after it.

#include "OutilsFuzz.h"
#include "charts/EtatCartes.h"
#include "core/Dossiers.h"
#include "shell/CopiesSlots.h"
#include "shell/FichiersReglages.h"

#include <QDir>
#include <QFile>

namespace {

QByteArray Contenu(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    const QString dossier = OutilsFuzz::Dossier();
    DossierCartes = dossier + QStringLiteral("Velmor_Gam/");
    DossierScripts = dossier;
    QDir().mkpath(dossier + QStringLiteral("Velmor_Options"));
    QDir().mkpath(DossierCartes);
    Fichiers.fill(QString());
    const QString chemin =
        OutilsFuzz::EcrireFichier(QStringLiteral("Velmor_Options/Fichiers.dat"), data, size);
    A2::LireEcrireFichiers(false);
    for (const QString& v : Fichiers)
        if (v.contains(u'\n') && !v.contains(QStringLiteral("\r\n"))) __builtin_trap();
    A2::LireEcrireFichiers(true);
    // A complete file: one line a slot.
    if (Contenu(chemin).count("\r\n") != kNombreFichiers) __builtin_trap();
    // The slots that a short file left out take their defaults at the next read; from then on a
    // file read and written back is the same file.
    A2::LireEcrireFichiers(false);
    A2::LireEcrireFichiers(true);
    const QByteArray ecrit = Contenu(chemin);
    A2::LireEcrireFichiers(false);
    A2::LireEcrireFichiers(true);
    if (Contenu(chemin) != ecrit) __builtin_trap();

    const QString temp = OutilsFuzz::EcrireFichier(QStringLiteral("Temp.Do0"), data, size);
    if (A2::LireEcrireTempDo0(true, QStringLiteral("Temp.Do0"))) {
        A2::LireEcrireTempDo0(false, QStringLiteral("Temp.Do0"));
        const QByteArray ecrit = Contenu(temp);
        A2::LireEcrireTempDo0(true, QStringLiteral("Temp.Do0"));
        A2::LireEcrireTempDo0(false, QStringLiteral("Temp.Do0"));
        if (Contenu(temp) != ecrit) __builtin_trap();
    }
    return 0;
}
