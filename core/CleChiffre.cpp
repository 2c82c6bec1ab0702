#include "core/CleChiffre.h"

#include "core/Cp1252.h"
#include "core/RegKeys.h"

namespace CleChiffre {

QString TexteCle()
{
    const QString reglage = RegKeys::LireRegistre(RegKeys::Racine::HKEY_CURRENT_USER, RegKeys::kCleInstal,
                                                  QString::fromLatin1(kReglageCle));
    // A setting that the cipher would refuse (blank, or more than 56 bytes) does not count.
    const qsizetype octets = Cp1252::Encoder(reglage).size();
    if (!reglage.trimmed().isEmpty() && octets <= 56) return reglage;
    return QString::fromLatin1(kMorceauCle1) + QString::fromLatin1(kMorceauCle2) +
           QString::fromLatin1(kMorceauCle3) + QString::fromLatin1(kMorceauCle4);
}

}  // namespace CleChiffre
