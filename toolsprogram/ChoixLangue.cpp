/*
 * Reads and writes the stored language setting and derives the language to propose. The setting
 * may be a number or a two-letter code; writing uses the number.
 */
#include "toolsprogram/ChoixLangue.h"

#include "core/LangueEnvironnement.h"
#include "core/RegKeys.h"
#include "core/Vb.h"

#include <QString>

namespace ChoixLangue {

int16_t LangueStockee()
{
    const QString v = RegKeys::LireOption(QStringLiteral("Language")).trimmed().toUpper();
    // "3" gives 3 here, while Val of "IT" is 0 and leaves the code to the table below.
    if (Vb::Val(v) > 0) return Vb::CInt(Vb::Val(v));
    static const char* kCodes[] = {"XX", "FR", "US", "IT", "SP"};
    for (int16_t i = 1; i < 5; ++i)
        if (v == QLatin1String(kCodes[i])) return i;
    return 0;
}

int16_t LangueProposee()
{
    const int16_t stockee = LangueStockee();
    if (stockee > 0 && stockee <= 4) return stockee;
    const int16_t environnement = LangueSysteme::LangueEnvironnement();
    return environnement != 0 ? environnement : int16_t{2};
}

bool StockerLangue(int16_t langue)
{
    return RegKeys::EcrireRegistre(RegKeys::Racine::HKEY_CURRENT_USER, RegKeys::kCleOptions,
                                   QStringLiteral("Language"), QString::number(langue));
}

}  // namespace ChoixLangue
