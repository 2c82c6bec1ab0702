#include "tables/ArgumentsTableauCommande.h"

QString UsageTableauCommande()
{
    return QStringLiteral(
        "usage: TableauCommande --chart \"<chart line>\" [--chart2 \"<chart line>\"] --command N\n"
        "                       [--from YYYY-MM-DD --to YYYY-MM-DD] [--file charts.gam] [--lang FR|US|IT|SP]\n"
        "                       [--strengths-method N]\n");
}

QString LireArgumentsTableauCommande(const QStringList& arguments, ArgumentsTableauCommande& lus)
{
    lus = {};
    bool commandeVue = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& nom = arguments[i];
        if (!nom.startsWith(QStringLiteral("--"))) return QStringLiteral("unexpected argument \"%1\"").arg(nom);
        if (i + 1 >= arguments.size()) return QStringLiteral("%1 needs a value").arg(nom);
        const QString valeur = arguments[++i];
        if (nom == QLatin1String("--chart")) {
            lus.carte = valeur;
        } else if (nom == QLatin1String("--chart2")) {
            lus.carte2 = valeur;
        } else if (nom == QLatin1String("--command")) {
            bool ok = false;
            const int n = valeur.toInt(&ok);
            if (!ok || n < 0 || n > 999)
                return QStringLiteral("--command needs a command number 0 to 999, not \"%1\"").arg(valeur);
            lus.commande = static_cast<int16_t>(n);
            commandeVue = true;
        } else if (nom == QLatin1String("--from") || nom == QLatin1String("--to")) {
            const QDate d = QDate::fromString(valeur, Qt::ISODate);
            if (!d.isValid()) return QStringLiteral("%1 needs a date YYYY-MM-DD, not \"%2\"").arg(nom, valeur);
            (nom == QLatin1String("--from") ? lus.de : lus.a) = d;
        } else if (nom == QLatin1String("--file")) {
            lus.fichier = valeur;
        } else if (nom == QLatin1String("--lang")) {
            const QString l = valeur.toUpper();
            if (l != QLatin1String("FR") && l != QLatin1String("US") && l != QLatin1String("IT") &&
                l != QLatin1String("SP"))
                return QStringLiteral("--lang takes FR, US, IT or SP, not \"%1\"").arg(valeur);
            lus.langue = l;
        } else if (nom == QLatin1String("--strengths-method")) {
            bool ok = false;
            const int n = valeur.toInt(&ok);
            if (!ok || n < 0 || n > 23)
                return QStringLiteral("--strengths-method needs a method 0 to 23, not \"%1\"").arg(valeur);
            lus.methodeForces = static_cast<int16_t>(n);
        } else {
            return QStringLiteral("unknown option %1").arg(nom);
        }
    }
    if (lus.carte.trimmed().isEmpty()) return QStringLiteral("--chart is required");
    if (!commandeVue) return QStringLiteral("--command is required");
    if (lus.de.isValid() != lus.a.isValid()) return QStringLiteral("--from and --to go together");
    if (lus.de.isValid() && lus.a < lus.de) return QStringLiteral("--to comes before --from");
    return {};
}
