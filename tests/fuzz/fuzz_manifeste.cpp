// The signed list of a downloaded set: any bytes as the list, and as its signature. A list read
// names plain files with 32-byte digests; a signature of random bytes never holds.

#include "OutilsFuzz.h"
#include "atlas/ManifesteSigne.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray octets(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString erreur;
    const QMap<QString, QByteArray> e = ManifesteSigne::LireEmpreintes(octets, &erreur);
    if (e.isEmpty() == erreur.isEmpty()) std::abort();
    for (auto it = e.cbegin(); it != e.cend(); ++it)
        if (it.value().size() != 32 || it.key().contains(u'/') || it.key().isEmpty()) std::abort();
    if (size >= 64) {
        const QByteArray signature = octets.right(64);
        if (ManifesteSigne::SignatureValide(octets.left(octets.size() - 64), signature, ManifesteSigne::ClePublique()))
            std::abort();
        (void)ManifesteSigne::SignatureValide(octets, signature, octets.left(32));
    }
    return 0;
}
