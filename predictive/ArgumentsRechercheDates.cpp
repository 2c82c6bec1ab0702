/*
 * Turns the command line of the date search tool into a filled ArgumentsRechercheDates, or into a
 * message about the first thing found wrong. The words are walked once from left to right: a flag
 * stands alone, any other option takes the word after it, and each value is checked before the
 * walk goes on. What depends on several options, such as required ones and the order of the dates,
 * waits until the walk is over. After an error the structure may be partly filled, so the returned
 * text must be tested first.
 */
#include "predictive/ArgumentsRechercheDates.h"

#include <cmath>

namespace {

// A comma-separated list of finite numbers; false when an item is not one.
bool LireListe(const QString& texte, std::vector<double>& valeurs)
{
    valeurs.clear();
    for (const QString& t : texte.split(u',')) {
        bool ok = false;
        const double v = t.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(v)) return false;
        valeurs.push_back(v);
    }
    return !valeurs.empty();
}

// A whole number from `min` to `max`.
bool LireEntier(const QString& texte, int min, int max, int& valeur)
{
    // valeur is written even when the answer is false: 0 for a text that is no number, else the
    // number out of range.
    bool ok = false;
    valeur = texte.toInt(&ok);
    return ok && valeur >= min && valeur <= max;
}

}  // namespace

// The ranges quoted here repeat the limits tested in LireArgumentsRechercheDates; change both
// together.
QString UsageRechercheDates()
{
    return QStringLiteral(
        "usage: RechercheDates --chart \"<chart line>\" --command 106 --from YYYY-MM-DD --to YYYY-MM-DD [--moon]\n"
        "                      [--stations] [--signs] [--exact] [--movers CODES] [--aspects ANGLES] [--limit N]\n"
        "                      [--list KIND] [--start-code N] [--display MODE]\n"
        "  KIND: print the results table the program shows, tab-separated: 0 one date a row, 1 with the end,\n"
        "        4 the table of months\n"
        "  N: the program's start code (0 to 9999); MODE: the display kind of the results (0 to 7)\n"
        "  CODES: moving point codes 0 to 23 (not 17, 18), comma-separated (0 Sun, 1 Moon, ...)\n"
        "  ANGLES: aspect angles in degrees, comma-separated (0,90,180)\n"
        "exit status: 0 done, 1 the search cannot run, 2 bad arguments, 3 stopped at the record limit\n");
}

QString LireArgumentsRechercheDates(const QStringList& arguments, ArgumentsRechercheDates& lus)
{
    lus = {};
    for (qsizetype k = 0; k < arguments.size(); ++k) {
        const QString& o = arguments[k];
        const bool drapeau = o == QLatin1String("--moon") || o == QLatin1String("--stations") ||
                             o == QLatin1String("--signs") || o == QLatin1String("--exact");
        if (drapeau) {
            (o == QLatin1String("--moon")       ? lus.lune
             : o == QLatin1String("--stations") ? lus.stations
             : o == QLatin1String("--signs")    ? lus.signes
                                                : lus.exact) = true;
            continue;
        }
        if (k + 1 >= arguments.size()) return QStringLiteral("unknown or incomplete argument: ") + o;
        // The next word is the value whatever it looks like: "--chart --moon" makes "--moon" the
        // chart and leaves the flag unset.
        const QString& v = arguments[++k];
        if (o == QLatin1String("--chart")) {
            lus.carte = v;
        } else if (o == QLatin1String("--command")) {
            int c = 0;
            if (!LireEntier(v, 1, 999, c)) return QStringLiteral("the command is not a number 1 to 999: ") + v;
            lus.commande = int16_t(c);
        } else if (o == QLatin1String("--start-code")) {
            if (!LireEntier(v, 0, 9999, lus.codeDemarrage))
                return QStringLiteral("the start code is not a number 0 to 9999: ") + v;
        } else if (o == QLatin1String("--display")) {
            int m = 0;
            if (!LireEntier(v, 0, 7, m)) return QStringLiteral("the display kind is not a number 0 to 7: ") + v;
            lus.affichage = int16_t(m);
        } else if (o == QLatin1String("--from") || o == QLatin1String("--to")) {
            const QDate d = QDate::fromString(v, QStringLiteral("yyyy-MM-dd"));
            if (!d.isValid()) return QStringLiteral("not a date: ") + v;
            (o == QLatin1String("--from") ? lus.de : lus.a) = d;
        } else if (o == QLatin1String("--movers")) {
            std::vector<double> codes;
            if (!LireListe(v, codes)) return QStringLiteral("not a list of point codes: ") + v;
            for (const double m : codes) {
                // The codes arrive as doubles, so 4.5 must be refused here, before the cast would
                // cut it to 4.
                if (m != std::floor(m) || m < 0 || m > 23 || m == 17 || m == 18)
                    return QStringLiteral("not a moving point code (0 to 23 but 17, 18): %1").arg(m);
                // A second --movers adds to the first, while a second --aspects replaces the
                // earlier list, which LireListe clears.
                lus.mobiles.push_back(int16_t(m));
            }
        } else if (o == QLatin1String("--aspects")) {
            if (!LireListe(v, lus.angles)) return QStringLiteral("not a list of angles: ") + v;
        } else if (o == QLatin1String("--list")) {
            // The text itself is compared, so "01" is refused.
            if (v != QLatin1String("0") && v != QLatin1String("1") && v != QLatin1String("4"))
                return QStringLiteral("the list kind is not 0, 1 or 4: ") + v;
            lus.liste = int16_t(v.toInt());
        } else if (o == QLatin1String("--limit")) {
            int n = 0;
            if (!LireEntier(v, 1, 32767, n)) return QStringLiteral("the limit is not a number 1 to 32767: ") + v;
            lus.limite = n;
        } else {
            return QStringLiteral("unknown or incomplete argument: ") + o;
        }
    }
    // A command of 0 can only mean that none was given, since the option accepts 1 to 999.
    if (lus.carte.isEmpty() || !lus.de.isValid() || !lus.a.isValid() || lus.commande == 0)
        return QStringLiteral("missing argument");
    // Equal dates are refused too: the end is excluded, so the period would be empty.
    if (!(lus.a > lus.de)) return QStringLiteral("the end date must follow the start date");
    return {};
}
