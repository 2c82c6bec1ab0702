// The ashtakavarga rules file: any bytes are either refused with a line and a reason, or read
// into seven planets of eight groups of houses 1..12 whose points, counted from any signs, add up
// to the counts the file announced.

#include "techniques/Ashtakavarga.h"

#include <array>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const HI::LectureAshtakavarga l =
        HI::LireAshtakavarga(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!l.regles) {
        if (l.ligne < 1 || l.raison < 8309 || l.raison > 8314) std::abort();
        return 0;
    }
    int attendu = 0;
    for (const auto& planete : l.regles->maisons)
        for (const auto& groupe : planete)
            for (int16_t h : groupe) {
                if (h < 1 || h > 12) std::abort();
                ++attendu;
            }
    std::array<int16_t, 8> signes{};
    for (size_t j = 0; j < 8; ++j) signes[j] = int16_t(size > j ? data[j] % 12 : j);
    const HI::Ashtakavarga a = HI::CalculerAshtakavarga(*l.regles, signes);
    int total = 0;
    for (int16_t t : a.totaux) total += t;
    if (total != attendu) std::abort();
    return 0;
}
