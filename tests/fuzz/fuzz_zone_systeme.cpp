// The time-zone table of the system (zone.tab): any text read as the table, the zones it names
// (and a few others) looked up for their country and main town's coordinates; the system's zone
// read from a TZ value made of the input.

#include "OutilsFuzz.h"
#include <QStringList>
#include "atlas/LieuSysteme.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    const QString table = OutilsFuzz::Texte(data, size);
    QStringList zones{QStringLiteral("America/New_York"), QStringLiteral("Europe/Paris"), QString()};
    for (const QString& ligne : table.split(u'\n').mid(0, 50)) zones << ligne.section(u'\t', 2, 2) << ligne;
    for (const QString& z : zones) {
        const auto p = LieuSysteme::LirePositionZone(table, z);
        if (p && (std::abs(p->latitude) > 90 || std::abs(p->longitude) > 180)) std::abort();
    }
    // The first line as the TZ variable.
    const QByteArray ancien = qgetenv("TZ");
    qputenv("TZ", table.section(u'\n', 0, 0).left(200).toUtf8());
    (void)LieuSysteme::ZoneSysteme();
    qputenv("TZ", ancien);
    return 0;
}
