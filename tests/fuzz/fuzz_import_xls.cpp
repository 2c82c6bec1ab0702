// The import of an .xls workbook over arbitrary files, and the program's reading of what its
// workbook reader writes over arbitrary text. The workbook is read by the reader program in a
// process of its own: whatever the file makes that process do (crash, run on, write garbage), the
// import ends with chart lines or a message, and a chart file it did not write keeps its content.
// Any output of the reader that is accepted holds only cells inside the sheet it announces.

#include "OutilsFuzz.h"
#include "charts/ImportNaissances.h"
#include "core/Dossiers.h"

#include <QDir>
#include <QFile>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    const QByteArray octets(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    GAM::ClasseurXls c;
    if (GAM::LireSortieLecteurXls(octets, c)) {
        if (c.colonnes > 12) std::abort();
        for (auto i = c.cellules.cbegin(); i != c.cellules.cend(); ++i)
            if ((i.key() >> 8) >= c.lignes || int(i.key() & 0xFF) >= c.colonnes) std::abort();
    } else if (c.lignes != 0 || !c.cellules.isEmpty()) {
        std::abort();
    }

#ifdef VELMOR_LECTEUR_XLS
    GAM::ProgrammeLecteurXls = QStringLiteral(VELMOR_LECTEUR_XLS);
#endif
    GAM::DelaiLecteurXlsMs = 5000;
    OutilsFuzz::EcrireFichier(QStringLiteral("classeur.xls"), data, size);
    const QString dos = DossierDocuments + QStringLiteral("Velmor_Gam/Back/");
    QDir().mkpath(dos);
    const QByteArray temoin = "Temoin*Fuzz,2000010112.00,,,0E00,0N00,,0\r\n";
    {
        QFile f(dos + QStringLiteral("classeur.gam"));
        if (!f.open(QIODevice::WriteOnly) || f.write(temoin) != temoin.size()) return 0;
    }
    const GAM::ResultatImportXls r = GAM::ImporterExcel(OutilsFuzz::Dossier(), QStringLiteral("classeur.xls"));
    QFile f(dos + QStringLiteral("classeur.gam"));
    if (!f.open(QIODevice::ReadOnly)) std::abort();
    const QByteArray apres = f.readAll();
    if (r.nombre == 0 && apres != temoin) std::abort();
    if (r.nombre > 0 && (!r.erreur.isEmpty() || apres.count('\n') != r.nombre)) std::abort();
    return 0;
}
