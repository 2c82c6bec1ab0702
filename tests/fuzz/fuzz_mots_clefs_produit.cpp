// The keyword file of the product's synthesis read from any bytes: at most twenty keywords, each
// complete (a card number above 0), its weights single digits, its sectors houses 1 to 12; the
// incomplete ones named; the first byte, split off, picks the encoding the file is read in.
#include "OutilsFuzz.h"
#include "texts/EtudesProduit.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    if (size == 0) return 0;
    const bool latin1 = data[0] & 1;
    const char* octets = reinterpret_cast<const char*>(data + 1);
    const qsizetype n = qsizetype(size - 1);
    const QString texte = latin1 ? QString::fromLatin1(octets, n) : QString::fromUtf8(octets, n);
    QStringList incomplets;
    const std::vector<Orvane::MotClef> mots = Orvane::LireTexteMotsClefs(texte, &incomplets);
    if (mots.size() > size_t(Orvane::kMaxMotsClefs)) std::abort();
    for (const Orvane::MotClef& m : mots) {
        if (m.carte <= 0) std::abort();
        for (int v : m.planetes)
            if (v < 0 || v > 9) std::abort();
        for (int v : m.signes)
            if (v < 0 || v > 9) std::abort();
        for (size_t j = 1; j <= 4; ++j)
            if (m.secteurs[j] < 0 || m.secteurs[j] > 12) std::abort();
    }
    return 0;
}
