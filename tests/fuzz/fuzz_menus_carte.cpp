// The rows of the chart popup menus: any bytes read as a menu table give rows with an entry in
// 0..99 and a condition, and applying them to a menu never leaves an entry out of the menu.

#include "OutilsFuzz.h"
#include "drawing/MenusCarte.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OutilsFuzz::Initialiser();
    QStringList erreurs;
    const auto lignes =
        Visual::LireTableMenu(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), &erreurs);
    MenuContextuelModele menu;
    for (const auto& l : lignes) {
        if (l.entree < 0 || l.entree > 99 || l.condition.isEmpty()) std::abort();
    }
    const int n = Visual::AppliquerTableMenu(
        menu, lignes, [](const Visual::LigneMenuCarte& l) { return l.parametre % 2 == 0; }, false);
    if (n < 0 || n > int(lignes.size())) std::abort();
    for (const auto& l : lignes)
        if (menu.Entrees.size() <= size_t(l.entree)) std::abort();
    return 0;
}
