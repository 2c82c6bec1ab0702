// The language libraries: any bytes as a library file go through the check that comes before
// loading. Whatever the check accepts must be whole: the harness then reads every byte that the
// section table and the program headers point at (an access beyond the input is caught by the
// address sanitizer).

#include "OutilsFuzz.h"
#include "core/BibliothequeElf.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A copy of exactly the input's size, so that reading past its end is seen.
    const QByteArray octets(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    (void)BibliothequeElf::Verifier(octets);
    return 0;
}
