/*
 * Turns the argument list into the start-up globals, then answers switch searches from the joined
 * line kept there.
 */
#include "core/LigneCommande.h"

#include <QStringList>

namespace LigneCommandeOutils {

void Lire(const QStringList& arguments)
{
    LigneCommande = arguments.join(u' ');
    CodeDemarrage = 0;
    // The first argument that is wholly an integer wins: "x7 12 5" gives 12.
    for (const QString& a : arguments) {
        bool ok = false;
        const int n = a.toInt(&ok);
        if (ok) { CodeDemarrage = n; break; }
    }
    CodeDemarrageInitial = CodeDemarrage;
    // Must follow the filling of LigneCommande, which the search reads.
    ModeTrace = ContientCommutateur(QStringLiteral("STOP"));
}

bool ContientCommutateur(const QString& commutateur)
{
    return LigneCommande.toUpper().contains(commutateur.toUpper());
}

}  // namespace LigneCommandeOutils
