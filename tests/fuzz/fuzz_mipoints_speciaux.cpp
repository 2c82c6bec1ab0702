// The typed and pasted special midpoints and the pasted spreadsheet rows of the batch table of
// directions: any text read, the codes always three digits a point 0..46, five fields a row.

#include "OutilsFuzz.h"
#include "techniques/MiPointsSpeciaux.h"

#include <cstdlib>

namespace {

QString Abrev(int16_t p)
{
    static const char* const kAbrev[] = {"SO", "MO", "ME", "VE", "MA", "JU", "SA", "UR", "NE", "PL"};
    return p < 10 ? QString::fromLatin1(kAbrev[p]) : p == 12 ? QStringLiteral("NO") : QString();
}

void VerifierCodes(const QString& codes)
{
    if (codes.size() % 3 != 0) std::abort();
    for (qsizetype i = 0; i < codes.size(); i += 3) {
        bool lu = false;
        const int v = codes.mid(i, 3).toInt(&lu);
        if (!lu || v < 0 || v > 46) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    const QString texte = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QString reste;
    VerifierCodes(Uranian::CodesMiPointTape(texte, Abrev, reste));
    (void)Uranian::NomsMiPointTape(texte, Abrev, Abrev);
    for (const QString& e : Uranian::MiPointsColles(texte, Abrev)) {
        VerifierCodes(e);
        if (e.size() > 6) std::abort();
    }
    const auto [a, b] = Uranian::LireMiPointSpecial(texte);
    if (a < -1 || a > 46 || b < -1 || b > 46) std::abort();
    for (const QStringList& l : Uranian::LignesCollees(texte))
        if (l.size() != 5) std::abort();
    return 0;
}
