/*
 * Turns the command line of a table-writing tool into one structure of checked values, and holds
 * the help text that describes it. Both readers report the same way: an empty string means
 * success, anything else is the message for the user. The argument reader walks the list in pairs
 * of name and value, and hands the value of each --option to the option reader. What depends on
 * several arguments is checked after the walk, so their order does not matter.
 */
#include "tables/ArgumentsTableauCommande.h"

#include <QRegularExpression>

#include <cmath>
#include <utility>

// The limits and formats told here are plain text, not taken from the checks below: a changed
// limit, such as the 10 dates of --events, has to be written in both places.
QString UsageTableauCommande()
{
    return QStringLiteral(
        "usage: TableauCommande --chart \"<chart line>\" [--chart2 \"<chart line>\"] --command N\n"
        "                       [--from YYYY-MM-DD --to YYYY-MM-DD] [--file charts.gam] [--lang FR|US|IT|SP]\n"
        "                       [--strengths-method N] [--option N=V ...] [--date YYYY-MM-DD[THH:MM]]\n"
        "                       [--helio-map 0|1|2] [--control control.gam] [--values x,y,...]\n"
        "                       [--events YYYY-MM-DD,...]\n"
        "  --option N=V        sets integer option N for the run (repeatable); OptInt2(N)=V, OptStr(N)=text,\n"
        "                      OptReel(N)=x and OptSimple(N)=x set the other arrays (e.g. 6=4: the Lahiri zodiac);\n"
        "                      OptPointsDef(N)=line defines configurable point N (24..46) and shows it in the\n"
        "                      natal chart: AUT,30,102 puts the hypothetical body 102 (Transpluto) on point 30\n"
        "  --date D[THH:MM]    the moment (UT) of the commands that take one (transits, angels, lunations,\n"
        "                      the year of a solar return...)\n"
        "  --helio-map S       the heliocentric chart 107 drawn as its distance map, scale 0 logarithmic,\n"
        "                      1 the Sun to Mars, 2 Jupiter to Pluto\n"
        "  --control F         the control chart file of the comparison 307 (--file: the observed one)\n"
        "  --values X,Y        the numbers the calculator 268 converts (digits and one point), as typed\n"
        "  --events D1,D2      the event dates (1 to 10) of the rectification 535, typed in its dialog\n"
        "Commands:\n"
        "  every command whose window is a table, as the program writes it (aspects, positions, midpoints,\n"
        "  the Indian table 90 with its vargas, dignities, dasas, eclipses, the lunations and lunar phases\n"
        "  69, 149, 150 from --date, the septenary's dates 458 with --option 228=1...); the planetary\n"
        "  pictures 626 of the mandala's axes; the aspectarians 113, 186, 400, 401 (--from, --to); 299 the\n"
        "  map lines and parans, and with --option 114=1 the central line of a central solar eclipse within\n"
        "  two days of the chart; 549 the day positions (--from, --to); 550 the table of houses of the\n"
        "  chart's latitude for the year of --date (or of the chart) in the house system of --option 1=N;\n"
        "  36 the distribution statistics and\n"
        "  454 the concordances of a chart file (--file); 307 the observed file against the control file\n"
        "  (--file, --control), each distributed first; 268 the calculator's four conversions of each\n"
        "  number of --values (hours to degrees, degrees to hours, packed to decimal, decimal to packed);\n"
        "  535 the rectification's candidate moments (on the day of --date) for the events of --events,\n"
        "  the planet of --option 248=point+1 (the Sun otherwise) and the aspects its dialog ticks (the\n"
        "  conjunction when none);\n"
        "  written by this tool from what the window draws: 465 and 55 the azimuth and altitude of each\n"
        "  point, 305 the angels, rulers and periods of the moment of --date, 554 the biorhythms of each\n"
        "  day from --from to the day before --to, 107 with --helio-map the bodies of the distance map;\n"
        "  the charts their windows only draw (the heliocentric chart 107, the profections 41, the\n"
        "  divisional charts 589, the natal chart 78...): the points of each level as the wheel places\n"
        "  them, with the lords of their nakshatra and sub-division (the KP sub-lords), the hypothetical\n"
        "  bodies put on configurable points with --option OptPointsDef(N) among them;\n"
        "  the texts as plain UTF-8 in the language of --lang, as the text window holds them (its no-break\n"
        "  spaces kept, its pictures left out): the natal chart's (421 natal text, 323 portrait, 437 and\n"
        "  438 studies...), the dated texts of the transits (424, 444: --from, --to, or --date for the\n"
        "  factory duration), the solar return texts (423, 443) of the year of --date, and the texts of\n"
        "  two charts (422, 442 and the couple study 466: the second chart from --chart2).\n"
        "Cannot run: the calculator's four operations (typed on its keys); the texts of the lunar and other\n"
        "  returns, which their entry window asks; the drawings that are not charts of points (dials, graphs\n"
        "  and maps other than those above); the options dialogs (the pages of the Options menu): they end\n"
        "  with status 1 or 2 and say so.\n");
}

// Splits "N=V" or "Array(N)=V" and checks the value against the kind of its array. The value stays
// text, outer spaces included: the checks convert a trimmed copy and drop the number. After an
// error, option may be partly filled and must not be used.
QString LireOptionOutil(const QString& texte, OptionOutil& option)
{
    option = {};
    const qsizetype egal = texte.indexOf(u'=');
    // The first "=" splits, so a text value may hold others: "OptStr(3)=a=b" gives "a=b". Position
    // 0 is refused along with -1, as it leaves no name.
    if (egal <= 0) return QStringLiteral("--option needs N=V, not \"%1\"").arg(texte);
    QString nom = texte.left(egal).trimmed();
    option.valeur = texte.mid(egal + 1);
    option.tableau = QStringLiteral("OptInt");
    // Highest index accepted for each array, itself included. An array added here has its values
    // checked as finite numbers unless the tests further down class it as whole number or text.
    static const struct {
        const char* nom;
        int maximum;
    } kTableaux[] = {{"OptInt", 500},   {"OptInt2", 500},   {"OptStr", 100},
                     {"OptReel", 150}, {"OptSimple", 10}, {"OptPointsDef", 46}};
    int maximum = 500;
    // For "OptReel(12)" the bracket is at 7 and the size is 11, so the array is the first 7
    // characters and the number the 11 - 7 - 2 = 2 characters from 8, "12"; the limit becomes 150.
    // A missing or leading "(" leaves the array name empty, which matches no entry.
    if (nom.endsWith(u')')) {
        const qsizetype ouvre = nom.indexOf(u'(');
        const QString tableau = ouvre > 0 ? nom.left(ouvre) : QString();
        bool connu = false;
        for (const auto& t : kTableaux)
            if (tableau == QLatin1String(t.nom)) {
                connu = true;
                maximum = t.maximum;
            }
        if (!connu) return QStringLiteral("--option names no option array: \"%1\"").arg(texte);
        option.tableau = tableau;
        nom = nom.mid(ouvre + 1, nom.size() - ouvre - 2);
    }
    bool ok = false;
    // The conversion fails on an empty or non-numeric text, so "OptInt()" and an unclosed
    // "OptInt(5" both end in the message below.
    option.index = nom.toInt(&ok);
    if (!ok || option.index < 0 || option.index > maximum)
        return QStringLiteral("--option needs an option number 0 to %1, not \"%2\"").arg(maximum).arg(nom);
    if (option.tableau == QLatin1String("OptInt") || option.tableau == QLatin1String("OptInt2")) {
        const int v = option.valeur.trimmed().toInt(&ok);
        // The bounds are those of a signed 16-bit integer: 32767 passes, 32768 is refused. The
        // user's value goes in with the last arg(), so a "%1" inside it is not replaced.
        if (!ok || v < -32768 || v > 32767)
            return QStringLiteral("--option %1(%2) needs a whole number, not \"%3\"")
                .arg(option.tableau).arg(option.index).arg(option.valeur);
    } else if (option.tableau != QLatin1String("OptStr") && option.tableau != QLatin1String("OptPointsDef")) {
        const double v = option.valeur.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(v))
            return QStringLiteral("--option %1(%2) needs a number, not \"%3\"")
                .arg(option.tableau).arg(option.index).arg(option.valeur);
    } else if (option.valeur.contains(u'\n') || option.valeur.contains(u'\r')) {
        // Only the two text arrays get here. An empty text is accepted: "OptStr(3)=" passes with
        // an empty value.
        return QStringLiteral("--option %1(%2) takes one line").arg(option.tableau).arg(option.index);
    }
    return {};
}

// The list must not start with the program's name: its first item has to be an option. A repeated
// option replaces its earlier value, except --option, whose entries add up in the order given.
// Reading stops at the first error with lus partly filled, so use it only when the returned
// message is empty.
QString LireArgumentsTableauCommande(const QStringList& arguments, ArgumentsTableauCommande& lus)
{
    lus = {};
    // Needed because 0 is a valid command number, so the number itself cannot tell that --command
    // was given.
    bool commandeVue = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& nom = arguments[i];
        if (!nom.startsWith(QStringLiteral("--"))) return QStringLiteral("unexpected argument \"%1\"").arg(nom);
        if (i + 1 >= arguments.size()) return QStringLiteral("%1 needs a value").arg(nom);
        // The next argument is taken as the value whatever it looks like: in "--chart --command
        // 78" the chart becomes "--command", and 78 then stops the reading as an unexpected
        // argument.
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
        } else if (nom == QLatin1String("--control")) {
            if (valeur.isEmpty()) return QStringLiteral("--control needs a chart file");
            lus.fichierTemoin = valeur;
        } else if (nom == QLatin1String("--lang")) {
            // Upper case first, so "fr" is accepted and stored as "FR".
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
        } else if (nom == QLatin1String("--option")) {
            OptionOutil o;
            const QString message = LireOptionOutil(valeur, o);
            if (!message.isEmpty()) return message;
            lus.options.push_back(o);
        } else if (nom == QLatin1String("--date")) {
            // Both stay invalid when the length fits neither form, so one message covers that
            // case, a bad day and a bad hour. Ten characters mean midnight; "2024-03-05T07:30" has
            // 16, with the T at index 10 and the time from 11.
            QDate jour;
            QTime heure;
            if (valeur.size() == 10) {
                jour = QDate::fromString(valeur, Qt::ISODate);
                heure = QTime(0, 0);
            } else if (valeur.size() == 16 && valeur.at(10) == u'T') {
                jour = QDate::fromString(valeur.left(10), Qt::ISODate);
                heure = QTime::fromString(valeur.mid(11), QStringLiteral("HH:mm"));
            }
            const QDateTime m = jour.isValid() && heure.isValid() ? QDateTime(jour, heure, Qt::UTC) : QDateTime();
            if (!m.isValid())
                return QStringLiteral("--date needs YYYY-MM-DD or YYYY-MM-DDTHH:MM, not \"%1\"").arg(valeur);
            lus.moment = m;
        } else if (nom == QLatin1String("--values")) {
            // Typed on the calculator's keys: digits and one decimal point, no sign.
            static const QRegularExpression kNombre(QStringLiteral("^[0-9]{1,9}(\\.[0-9]{1,8})?$"));
            // The items are kept as text. "12.3045" passes, while "12.", ".5" and the empty item
            // of "1,,2" are refused.
            lus.valeurs = valeur.split(u',');
            for (const QString& v : std::as_const(lus.valeurs))
                if (!kNombre.match(v).hasMatch())
                    return QStringLiteral(
                               "--values needs numbers such as 12.3045 (digits, one point, no sign), not \"%1\"")
                        .arg(v);
        } else if (nom == QLatin1String("--events")) {
            const QStringList dates = valeur.split(u',');
            // Only the upper limit needs a test: split() gives one empty item even for an empty
            // value, and that item fails the date check below.
            if (dates.size() > 10) return QStringLiteral("--events takes 1 to 10 dates, not %1").arg(dates.size());
            lus.evenements.clear();
            for (const QString& d : dates) {
                const QDate jour = QDate::fromString(d, Qt::ISODate);
                // The length test refuses anything written after the day, such as a time, which
                // the date parser alone may let pass.
                if (!jour.isValid() || d.size() != 10)
                    return QStringLiteral("--events needs dates YYYY-MM-DD, not \"%1\"").arg(d);
                lus.evenements.push_back(jour);
            }
        } else if (nom == QLatin1String("--helio-map")) {
            // Compared as text, so "01" is refused and the conversion below cannot fail.
            if (valeur != QLatin1String("0") && valeur != QLatin1String("1") && valeur != QLatin1String("2"))
                return QStringLiteral("--helio-map takes the scale 0, 1 or 2, not \"%1\"").arg(valeur);
            lus.echelleHelio = static_cast<int16_t>(valeur.toInt());
        } else {
            return QStringLiteral("unknown option %1").arg(nom);
        }
    }
    // A chart made of blanks counts as missing, though the line itself is stored untrimmed.
    if (lus.carte.trimmed().isEmpty()) return QStringLiteral("--chart is required");
    if (!commandeVue) return QStringLiteral("--command is required");
    // An invalid date stands for an option not given, so this refuses one end without the other.
    if (lus.de.isValid() != lus.a.isValid()) return QStringLiteral("--from and --to go together");
    // The same day at both ends is accepted. Whether the command chosen needs --file, --control or
    // dates is not decided here.
    if (lus.de.isValid() && lus.a < lus.de) return QStringLiteral("--to comes before --from");
    return {};
}
