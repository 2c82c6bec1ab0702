// The entry forms' menu table: any bytes read as a table give rows whose numbers stay in their
// ranges (item 0..63, level and argument -1..2, entry kinds -2..5, a caption), so that the menus
// built from them never index outside their arrays.

#include "OutilsFuzz.h"
#include "charts/MenusSaisie.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    QStringList erreurs;
    const auto lignes =
        MenusSaisieTable::Lire(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), &erreurs);
    for (const ElementMenuSaisie& e : lignes) {
        if (e.item < 0 || e.item > 63 || e.niveau < -1 || e.niveau > 2 || e.argument < -1 || e.argument > 2)
            std::abort();
        if (int(e.menu) < 0 || int(e.menu) >= kNombreMenusSaisie || e.legende.isEmpty()) std::abort();
        for (int16_t t : e.types)
            if (t < -2 || t > 5) std::abort();
        // A caption recipe is always made into a text without reading past its end.
        (void)S0A::LegendeElementMenu(e);
    }
    return 0;
}
