#include "core/CleChiffre.h"

#include "core/RegKeys.h"

namespace CleChiffre {

QString TexteCle()
{
    const QString reglage = RegKeys::LireRegistre(RegKeys::Racine::HKEY_CURRENT_USER, RegKeys::kCleInstal,
                                                  QString::fromLatin1(kReglageCle));
    if (!reglage.trimmed().isEmpty()) return reglage;
    return QString::fromLatin1(kMorceauCle1) + QString::fromLatin1(kMorceauCle2) +
           QString::fromLatin1(kMorceauCle3) + QString::fromLatin1(kMorceauCle4);
}

}  // namespace CleChiffre
