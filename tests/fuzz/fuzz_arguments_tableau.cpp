// The command line of the developer's tool TableauCommande: one argument a line. Sound arguments
// must give a chart line and a command number in range, options within their arrays and a moment
// in universal time; any other input a message.

#include "OutilsFuzz.h"
#include "tables/ArgumentsTableauCommande.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString texte = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ArgumentsTableauCommande a;
    const QString erreur = LireArgumentsTableauCommande(texte.split(u'\n'), a);
    if (erreur.isEmpty() && (a.carte.trimmed().isEmpty() || a.commande < 0 || a.commande > 999)) std::abort();
    if (erreur.isEmpty() && a.de.isValid() && a.a < a.de) std::abort();
    if (erreur.isEmpty() && (a.methodeForces < -1 || a.methodeForces > 23)) std::abort();
    // Each option of the run names an array and an index within it, with a value the array takes.
    for (const OptionOutil& o : a.options) {
        if (!erreur.isEmpty()) break;
        const int maximum = o.tableau == QLatin1String("OptPointsDef") ? 46
                            : o.tableau == QLatin1String("OptStr")      ? 100
                            : o.tableau == QLatin1String("OptReel")   ? 150
                            : o.tableau == QLatin1String("OptSimple") ? 10
                            : (o.tableau == QLatin1String("OptInt") || o.tableau == QLatin1String("OptInt2")) ? 500
                                                                                                                : -1;
        if (o.index < 0 || o.index > maximum) std::abort();
        bool ok = true;
        if (o.tableau.startsWith(QLatin1String("OptInt"))) {
            const int v = o.valeur.trimmed().toInt(&ok);
            if (!ok || v < -32768 || v > 32767) std::abort();
        } else if (o.tableau != QLatin1String("OptStr") && o.tableau != QLatin1String("OptPointsDef") &&
                   !std::isfinite(o.valeur.trimmed().toDouble(&ok))) {
            std::abort();
        }
        // Text options hold one line.
        if ((o.tableau == QLatin1String("OptStr") || o.tableau == QLatin1String("OptPointsDef")) &&
            (o.valeur.contains(u'\n') || o.valeur.contains(u'\r')))
            std::abort();
        if (!ok) std::abort();
    }
    if (erreur.isEmpty() && a.moment.isValid() && a.moment.timeSpec() != Qt::UTC) std::abort();
    // The scale of the heliocentric distance map: none, or one of the map's three.
    if (erreur.isEmpty() && (a.echelleHelio < -1 || a.echelleHelio > 2)) std::abort();
    if (erreur.isEmpty() && a.echelleHelio >= 0 && !texte.contains(QLatin1String("--helio-map"))) std::abort();
    // The calculator's numbers: digits and at most one point each.
    for (const QString& v : a.valeurs) {
        if (!erreur.isEmpty()) break;
        if (v.isEmpty() || v.count(u'.') > 1 || v.startsWith(u'.') || v.endsWith(u'.')) std::abort();
        for (const QChar c : v)
            if (c != u'.' && (c < u'0' || c > u'9')) std::abort();
    }
    // The rectification's events: 1 to 10 valid dates, when any.
    if (erreur.isEmpty() && a.evenements.size() > 10) std::abort();
    for (const QDate& d : a.evenements)
        if (erreur.isEmpty() && !d.isValid()) std::abort();
    // A control file only when one is named.
    if (erreur.isEmpty() && !a.fichierTemoin.isEmpty() && !texte.contains(QLatin1String("--control"))) std::abort();
    return 0;
}
