// The chart parameters remembered per command (MemoMenu.dat, records of 20 bytes) and the
// declination-strip toggle (MemoClick.dat): any bytes read as either file. A record written must
// read back as it was written, and the file must stay a whole number of records of at least the
// 600 of a new file.

#include "OutilsFuzz.h"
#include "core/Dossiers.h"
#include "options/MemoMenu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Dat"));
    const QString memo = OutilsFuzz::EcrireFichier(QStringLiteral("Velmor_Dat/MemoMenu.dat"), data, size);
    OutilsFuzz::EcrireFichier(QStringLiteral("Velmor_Dat/MemoClick.dat"), data, size);
    GestionOptions::MemoCommandeCliquee(false);
    for (int16_t n : {int16_t(-1), int16_t(0), int16_t(1), int16_t(96), int16_t(600), int16_t(601), int16_t(999)})
        GestionOptions::MemoParametresCommande(false, false, n);
    // A record written reads back as written.
    ChoixPresentation = 7;
    ChoixLieuxNiveaux = {1, 0, -1, 2};
    RegletteAffichee = 3;
    for (int16_t n : {int16_t(74), int16_t(650)}) {
        GestionOptions::MemoParametresCommande(false, true, n);
        ChoixPresentation = 0;
        ChoixReglette = 0;
        GestionOptions::MemoParametresCommande(false, false, n);
        if (ChoixPresentation != 7 || ChoixReglette != 3 || ChoixLieuxNiveaux[3] != 2) __builtin_trap();
        ChoixPresentation = 7;
    }
    const qint64 taille = QFileInfo(memo).size();
    if (taille % 20 != 0 || taille < 600 * 20) __builtin_trap();
    return 0;
}
