// The country notes: the facts of a zone read from the compiled zones and from tzdata.zi, the
// sentences in four languages, and the check of their numbers.

#include "NotesPays.h"

#include "Transitions.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTimeZone>
#include <algorithm>
#include <cstdlib>

namespace NotesPays {
namespace {

// LireSource parses the text form of the time-zone data into rules, zone lines and links.
// LireFaitsZone then walks a zone's changes as Qt reports them and sets each fact against that
// parsed source, failing with a message where the two disagree. NoteZone and NoteCommune turn the
// facts into text and put the numbers they write into a list as they go. VerifierNombres compares
// that list with the digits of a finished text, so the wording and the list have to be changed
// together. The language index l runs from 0 to 3 for French, English, Italian and Spanish in
// every table here.
const char* const kMoisZi[12] = {"January", "February", "March", "April", "May", "June",
                                 "July", "August", "September", "October", "November", "December"};
// Sunday comes first, so an index here equals Qt's dayOfWeek() % 7 and also picks the column of
// kJours. IndexJour compares for equality, so these spellings must be exactly those of the source.
const char* const kJoursZi[7] = {"Su", "M", "Tu", "W", "Th", "F", "Sa"};

// The source shortens month names, so any prefix matches and the first hit in calendar order wins:
// "Mar" gives 3, "May" gives 5, "O" gives 10. No match gives 0, which is not a usable month.
int MoisZi(const QString& m)
{
    for (int i = 0; i < 12; ++i)
        if (QString::fromLatin1(kMoisZi[i]).startsWith(m, Qt::CaseInsensitive)) return i + 1;
    return 0;
}

// "h", "h:mm", "h:mm:ss", "-h:mm" in seconds.
int Duree(const QString& t)
{
    QString s = t;
    // The sign is taken off before the fields are read, because the hours field of "-0:30" would
    // otherwise give a plain 0 and lose it. The result is then -1800.
    const bool negatif = s.startsWith(u'-');
    if (negatif) s.remove(0, 1);
    const QStringList c = s.split(u':');
    int v = 0, facteur = 3600;
    for (const QString& x : c) {
        v += x.toInt() * facteur;
        // The factor goes 3600, 60, 1, so "0:9:21" gives 0 + 540 + 21 = 561. A field that is not a
        // plain number counts as 0, which makes a lone "-" a duration of 0.
        facteur /= 60;
    }
    return negatif ? -v : v;
}

// The last year of a rule: "o" (only) repeats the first year de, and "ma..." (max) becomes 9999 so
// that an open-ended rule passes ordinary year comparisons.
int AnneeRegle(const QString& t, int de)
{
    if (t == QStringLiteral("o")) return de;
    if (t.startsWith(QStringLiteral("ma"))) return 9999;
    return t.toInt();
}

// The local date in force just before a transition.
QDate DateLocale(const QTimeZone::OffsetData& t, int decalageAvant)
{
    // The offset before the change is the one the local clock still showed. A change at 23:00 UTC
    // on 31 December with two hours east falls on 1 January, so the year can differ from the one
    // in universal time.
    return t.atUtc.addSecs(decalageAvant).toUTC().date();
}


// Splits an offset exactly as TexteDecalage writes it, one entry per run of digits and without the
// sign: 19800 gives "5" and "30", 561 gives "0", "9" and "21". A change of format in one of the
// two needs the same change in the other, or VerifierNombres refuses the note.
void NombresDecalage(int secondes, QStringList& nombres)
{
    const int a = std::abs(secondes);
    nombres << QString::number(a / 3600);
    const int m = (a % 3600) / 60, s = a % 60;
    // Minutes have no leading zero when seconds follow ("9m21s") but are padded to two digits when
    // they end the text ("0h05"). The list holds strings, so "05" and "5" are different entries.
    if (s != 0) nombres << QString::number(m) << QString::number(s);
    else if (m != 0) nombres << QStringLiteral("%1").arg(m, 2, 10, QChar(u'0'));
}

// ---- Words of the four languages -------------------------------------------------------------
const char* const kMois[4][12] = {
    {"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre", "octobre", "novembre",
     "décembre"},
    {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
     "December"},
    {"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto", "settembre", "ottobre",
     "novembre", "dicembre"},
    {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre", "noviembre",
     "diciembre"},
};
// Rows follow the language index and columns start on Sunday, as in kJoursZi.
const char* const kJours[4][7] = {
    {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
    {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
    {"domenica", "lunedì", "martedì", "mercoledì", "giovedì", "venerdì", "sabato"},
    {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"},
};

QString U(const char* t) { return QString::fromUtf8(t); }

int IndexJour(const QString& abrev)
{
    for (int i = 0; i < 7; ++i)
        if (abrev == QLatin1String(kJoursZi[i])) return i;
    return -1;
}

// "last Sunday of March", "first Sunday from 8 March", "last Saturday up to 5 March", "15 March".
QString TexteJourRegle(const QString& jour, int mois, int l, QStringList& nombres)
{
    // The month counts from 1, so it must lie between 1 and 12 here.
    const QString m = U(kMois[l][mois - 1]);
    // "lastSu" leaves "Su" after the four letters. This form writes no number, so nothing is added
    // to nombres.
    if (jour.startsWith(QStringLiteral("last"))) {
        const int j = IndexJour(jour.mid(4));
        const QString nom = U(kJours[l][std::max(j, 0)]);
        switch (l) {
        case 0: return QStringLiteral("dernier %1 de %2").arg(nom, m);
        case 1: return QStringLiteral("last %1 of %2").arg(nom, m);
        case 2:
            // Sunday, index 0, is the one feminine day name in Italian, hence "ultima domenica"
            // but "ultimo lunedì".
            return QStringLiteral("%1 %2 di %3")
                .arg(j == 0 ? QStringLiteral("ultima") : QStringLiteral("ultimo"), nom, m);
        default: return QStringLiteral("último %1 de %2").arg(nom, m);
        }
    }
    // The comparison sign must stand after a day name, so only a position above 0 counts. In
    // "Su>=8" it is at 2: the left part is the day, and the text from position 4 is the number.
    const qsizetype apres = jour.indexOf(QStringLiteral(">=")), avant = jour.indexOf(QStringLiteral("<="));
    if (apres > 0 || avant > 0) {
        const bool depuis = apres > 0;
        const qsizetype p = depuis ? apres : avant;
        const int j = IndexJour(jour.left(p));
        const QString nom = U(kJours[l][std::max(j, 0)]);
        const QString n = QString::number(jour.mid(p + 2).toInt());
        // The day of the month is the one number in these phrases, whatever the language, so it
        // can be recorded once before the language is chosen.
        nombres << n;
        switch (l) {
        case 0:
            return depuis ? QStringLiteral("premier %1 à partir du %2 %3").arg(nom, n, m)
                          : QStringLiteral("dernier %1 jusqu'au %2 %3").arg(nom, n, m);
        case 1:
            return depuis ? QStringLiteral("first %1 from %2 %3").arg(nom, n, m)
                          : QStringLiteral("last %1 up to %2 %3").arg(nom, n, m);
        case 2: {
            const bool f = j == 0;
            return depuis ? QStringLiteral("%1 %2 dal giorno %3 di %4")
                                .arg(f ? QStringLiteral("prima") : QStringLiteral("primo"), nom, n, m)
                          : QStringLiteral("%1 %2 fino al giorno %3 di %4")
                                .arg(f ? QStringLiteral("ultima") : QStringLiteral("ultimo"), nom, n, m);
        }
        default:
            return depuis ? QStringLiteral("primer %1 desde el %2 de %3").arg(nom, n, m)
                          : QStringLiteral("último %1 hasta el %2 de %3").arg(nom, n, m);
        }
    }
    // What is left is a plain day number. It passes through toInt so that the text and the list
    // carry the same digits, without any leading zero.
    const QString n = QString::number(jour.toInt());
    nombres << n;
    switch (l) {
    case 0: return QStringLiteral("%1 %2").arg(n, m);
    case 1: return QStringLiteral("%1 %2").arg(n, m);
    case 2: return QStringLiteral("giorno %1 di %2").arg(n, m);
    default: return QStringLiteral("%1 de %2").arg(n, m);
    }
}

}  // namespace

// The sign is written apart and the division works on the absolute value, since -1800 / 3600 is 0
// and would lose it. Examples: 3600 gives "+1h", -12600 gives "-3h30", 561 gives "+0h9m21s".
QString TexteDecalage(int secondes)
{
    const QChar signe = secondes < 0 ? u'-' : u'+';
    const int a = std::abs(secondes);
    QString t = signe + QString::number(a / 3600) + u'h';
    const int m = (a % 3600) / 60, s = a % 60;
    if (s != 0) return t + QString::number(m) + u'm' + QString::number(s) + u's';
    if (m != 0) t += QStringLiteral("%1").arg(m, 2, 10, QChar(u'0'));
    return t;
}

// Turns a rule's day into the day of the month for one year. For March 2024, "lastSu" starts on
// the 31st, already a Sunday, and gives 31; "Su>=8" starts on Friday the 8th and steps forward to
// 10. The day name must be one of kJoursZi, because the loops stop only on a match.
int JourRegle(const QString& jour, int annee, int mois)
{
    const QDate premier(annee, mois, 1);
    if (jour.startsWith(QStringLiteral("last"))) {
        const int j = IndexJour(jour.mid(4));
        QDate d(annee, mois, premier.daysInMonth());
        while (d.dayOfWeek() % 7 != j) d = d.addDays(-1);
        return d.day();
    }
    const qsizetype apres = jour.indexOf(QStringLiteral(">=")), avant = jour.indexOf(QStringLiteral("<="));
    if (apres > 0 || avant > 0) {
        const qsizetype p = apres > 0 ? apres : avant;
        const int j = IndexJour(jour.left(p));
        QDate d(annee, mois, jour.mid(p + 2).toInt());
        while (d.dayOfWeek() % 7 != j) d = d.addDays(apres > 0 ? 1 : -1);
        return d.day();
    }
    return jour.toInt();
}

// Entries are added to what source already holds, so the caller passes an empty one. On failure
// erreur holds the message and the result is false.
bool LireSource(const QString& chemin, Source& source, QString& erreur)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        erreur = QStringLiteral("cannot read ") + chemin;
        return false;
    }
    // The zone whose lines are being read. Only its first line names it; the lines that continue
    // it start directly with an offset, so the name has to outlive each turn of the loop.
    QString zone;
    while (!f.atEnd()) {
        const QString ligne = QString::fromUtf8(f.readLine()).trimmed();
        // The version stands in a comment line, so this test must come before the one that skips
        // comments.
        if (ligne.startsWith(QStringLiteral("# version "))) {
            source.version = ligne.mid(10).trimmed();
            continue;
        }
        if (ligne.isEmpty() || ligne.startsWith(u'#')) continue;
        QStringList c = ligne.split(u' ', Qt::SkipEmptyParts);
        // A rule line holds, in order, R, the name, first year, last year, an unused field, month,
        // day, hour, saving and letters. The hour is not kept, which is why the check of the rule
        // in force allows a day of play.
        if (c[0] == QStringLiteral("R") && c.size() >= 10) {
            Source::Regle r;
            r.de = c[2].toInt();
            r.a = AnneeRegle(c[3], r.de);
            r.mois = MoisZi(c[5]);
            r.jour = c[6];
            r.economie = Duree(c[8]);
            source.regles[c[1]] << r;
            // A rule or a link ends the zone block above it. Without this, a stray line after it
            // would be added to the wrong zone.
            zone.clear();
            continue;
        }
        if (c[0] == QStringLiteral("L") && c.size() >= 3) {
            // A link line gives the target first and the other name second. The map goes from the
            // other name to the target, the direction LireFaitsZone follows.
            source.liens.insert(c[2], c[1]);
            zone.clear();
            continue;
        }
        if (c[0] == QStringLiteral("Z") && c.size() >= 5) {
            zone = c[1];
            // Dropping the letter and the name leaves offset, rules, format and end, the same
            // layout as a continuation line, so both are read by the code below.
            c = c.mid(2);
        } else if (zone.isEmpty() || c.size() < 3) {
            continue;
        }
        Source::LigneZone z;
        z.decalage = Duree(c[0]);
        z.regles = c[1];
        z.format = c[2];
        // The end of the line's validity, year first. It is empty on a line that is still in
        // force, and the readers below take that as year 9999 or as no year.
        z.jusqua = c.mid(3);
        source.zones[zone] << z;
    }
    if (source.zones.isEmpty() || source.version.isEmpty()) {
        erreur = QStringLiteral("no zones or no version in ") + chemin;
        return false;
    }
    return true;
}

bool LireFaitsZone(const Source& source, const QString& nom, int anneeFin, FaitsZone& faits, QString& erreur)
{
    faits = FaitsZone{};
    faits.zone = nom;
    QString z = nom;
    // A link may lead to another link. The limit of eight steps makes the walk end even if links
    // form a circle. The Qt zone below keeps the name as given, so the note and the messages show
    // that name.
    for (int i = 0; i < 8 && source.liens.contains(z); ++i) z = source.liens.value(z);
    const QList<Source::LigneZone> lignes = source.zones.value(z);
    const QTimeZone tz(nom.toUtf8());
    if (lignes.isEmpty() || !tz.isValid()) {
        erreur = QStringLiteral("unknown zone ") + nom;
        return false;
    }
    // It returns false so that a failed check can report and leave in one statement.
    auto echec = [&](const QString& quoi, const QString& qt, const QString& zi) {
        erreur = QStringLiteral("%1: %2 disagree (compiled zones %3, tzdata.zi %4)").arg(nom, quoi, qt, zi);
        return false;
    };

    const QDateTime debut(QDate(1700, 1, 1), QTime(0, 0), Qt::UTC);
    const QDateTime fin(QDate(anneeFin + 1, 1, 1), QTime(0, 0), Qt::UTC);
    const QList<QTimeZone::OffsetData> transitions = TransitionsZone(tz, debut, fin);
    // The offset in 1700, before any change that is read. Each walk over the transitions below
    // starts from it, because a change is dated with the offset that preceded it.
    int avant = tz.offsetFromUtc(debut);
    const bool moyenAuDebut = tz.abbreviation(debut) == QStringLiteral("LMT");

    // Local mean time: the end of the zone's first line.
    if (moyenAuDebut && !transitions.isEmpty()) {
        faits.finTempsMoyen = DateLocale(transitions.first(), avant).year();
        // The source must open with an LMT line that has an end. Otherwise zi is 0, which matches
        // neither year, and the zone is refused.
        const int zi = lignes.first().format == QStringLiteral("LMT") && !lignes.first().jusqua.isEmpty()
            ? lignes.first().jusqua.first().toInt() : 0;
        // The source dates the change in universal time where it says so ("1u"): the year of
        // either clock.
        const int anneeUtc = transitions.first().atUtc.date().year();
        if (zi != faits.finTempsMoyen && zi != anneeUtc)
            return echec(QStringLiteral("the end of local mean time"), QString::number(faits.finTempsMoyen),
                         QString::number(zi));
        // The source's year is kept when the two clocks give different years, as for a change a
        // few minutes before or after New Year.
        faits.finTempsMoyen = zi;
    }

    // The standard offset in force and the year it began.
    faits.decalageStandard = tz.standardTimeOffset(fin.addDays(-200));
    // The value compared was asked for 200 days before the end of the range, in mid-June of
    // anneeFin, and must equal the offset of the source's last line, the one in force.
    if (faits.decalageStandard != lignes.last().decalage)
        return echec(QStringLiteral("the standard offset"), QString::number(faits.decalageStandard),
                     QString::number(lignes.last().decalage));
    {
        // Local mean time counts whole as a standard offset; otherwise any saving in force in 1700
        // is taken off.
        int standardAvant = avant - (moyenAuDebut ? 0 : tz.daylightTimeOffset(debut));
        int decalageAvant = avant;
        for (const QTimeZone::OffsetData& t : transitions) {
            const int standard = t.standardTimeOffset;
            if (standard != standardAvant && standard == faits.decalageStandard)
                faits.depuis = DateLocale(t, decalageAvant).year();
            else if (standard != faits.decalageStandard)
                faits.depuis = 0;
            // The year is set on entering today's standard offset and reset to 0 on leaving it, so
            // the latest entry wins. With today's offset entered in 1911, left in 1920 and entered
            // again in 1940, depuis goes 1911, 0, 1940. It stays 0 when the zone never had another
            // one.
            standardAvant = standard;
            decalageAvant = t.offsetFromUtc;
        }
        // A line wholly in summer time (a fixed saving) keeps the standard offset before it, as
        // the compiled zones see it: the standard offset changes at the end of such lines.
        auto eteFixe = [&](qsizetype i) {
            // The rules field is "-" for none, a rule set's name, or a saving written as a
            // duration such as "1" or "-1". Only a non-zero duration makes a line wholly summer
            // time.
            const QString& r = lignes[i].regles;
            return (r[0].isDigit() || r[0] == u'-') && r != QStringLiteral("-") && Duree(r) != 0;
        };
        // The year is the end of the last line with another standard offset, or of a line wholly
        // in summer time that follows it (the compiled zones may count either).
        QList<int> possibles;
        for (qsizetype i = lignes.size() - 2; i >= 0; --i) {
            if (lignes[i].decalage != faits.decalageStandard && !eteFixe(i)) {
                // The search goes back from the line before the last to the nearest one with
                // another standard offset. Its end year is taken, then those of the fixed-saving
                // lines that directly follow. If it ended in 1940 and a fixed-saving line ran on
                // to 1942, both years are accepted.
                for (qsizetype j = i; j < lignes.size() - 1 && (j == i || eteFixe(j)); ++j)
                    possibles << (lignes[j].jusqua.isEmpty() ? 0 : lignes[j].jusqua.first().toInt());
                break;
            }
        }
        // No earlier line has another standard offset, and 0 says so, just as depuis does.
        if (possibles.isEmpty()) possibles << 0;
        if (!possibles.contains(faits.depuis)) {
            // The compiled zones do not say which offset is standard during summer time, and Qt
            // guesses (France's summer time of 1944-1945 counted on the standard offset of 1940):
            // the source's year holds when the compiled zones have that standard offset the
            // year after.
            const int zi = possibles.first();
            const QDateTime apres(QDate(zi + 1, 7, 1), QTime(0, 0), Qt::UTC);
            if (zi == 0 || tz.standardTimeOffset(apres) != faits.decalageStandard)
                return echec(QStringLiteral("the year of the standard offset"), QString::number(faits.depuis),
                             QString::number(zi));
            faits.depuis = zi;
        }
    }

    // The years with summer time, each one granted by a line of the zone in the source.
    {
        int decalageAvant = avant;
        for (const QTimeZone::OffsetData& t : transitions) {
            // Only changes that lead into summer time count, under the local year in which they
            // happen. Changes come in time order, so comparing with the last year is enough to
            // avoid duplicates when a year has several.
            if (t.daylightTimeOffset > 0) {
                const int annee = DateLocale(t, decalageAvant).year();
                if (faits.anneesEte.isEmpty() || faits.anneesEte.last() != annee) faits.anneesEte << annee;
            }
            decalageAvant = t.offsetFromUtc;
        }
        int anneeDebutLigne = 0;
        QList<QPair<int, int>> couvertes;   // years a line can grant summer time in
        for (const Source::LigneZone& l : lignes) {
            // A line starts in the year the previous one ended, so the year of the switch belongs
            // to both. These bounds are whole years, and either line may have granted summer time
            // in it.
            const int anneeFinLigne = l.jusqua.isEmpty() ? 9999 : l.jusqua.first().toInt();
            if (l.regles != QStringLiteral("-")) {
                if (l.regles[0].isDigit() || l.regles[0] == u'-') {
                    if (Duree(l.regles) != 0) couvertes << qMakePair(anneeDebutLigne, anneeFinLigne);
                } else {
                    // A saving that a rule begins runs until the next rule of the set that
                    // ends savings (war time ran for years), where a zone entering the period
                    // meets it already in force.
                    const QList<Source::Regle> jeu = source.regles.value(l.regles);
                    for (const Source::Regle& r : jeu) {
                        int fin = 9999;
                        for (const Source::Regle& z : jeu)
                            if (z.economie == 0 && z.de >= r.de) fin = std::min(fin, z.de);
                        // A saving rule of 1942 only, followed by the first zero-saving rule in
                        // 1945, covers 1942 to 1945. With no rule to end it, fin stays 9999. The
                        // span is then cut to the years of the zone line.
                        const int jusqua = std::max(r.a, fin);
                        if (r.economie != 0 && jusqua >= anneeDebutLigne && r.de <= anneeFinLigne)
                            couvertes << qMakePair(std::max(r.de, anneeDebutLigne), std::min(jusqua, anneeFinLigne));
                    }
                }
            }
            anneeDebutLigne = anneeFinLigne;
        }
        // True when summer time began in the last year read. NoteZone uses it to choose between
        // "since" and "from ... to" when no yearly rule is known.
        faits.encore = !faits.anneesEte.isEmpty() && faits.anneesEte.last() == anneeFin;
        for (int annee : faits.anneesEte) {
            bool ok = false;
            for (const auto& [a, b] : couvertes) ok = ok || (annee >= a && annee <= b);
            if (!ok)
                return echec(QStringLiteral("a year of summer time"), QString::number(annee), QStringLiteral("none"));
        }
    }

    // The rule in force: the two rules of the last line that apply year after year in the last
    // year read (one starts summer time, one ends it), checked against the changes of that year.
    // Rules made for single years (the dates of Ramadan) state no rule.
    const QString regles = lignes.last().regles;
    if (regles != QStringLiteral("-") && !regles[0].isDigit() && regles[0] != u'-') {
        QList<Source::Regle> actives;
        for (const Source::Regle& r : source.regles.value(regles))
            if (r.de <= anneeFin && r.a >= anneeFin) actives << r;
        // Exactly two rules must apply, each spanning more than one year, and exactly one of them
        // must carry a saving. Anything else leaves jourDebut empty, which is not an error: the
        // note then gives years without a rule.
        const bool simple = actives.size() == 2 && actives[0].a > actives[0].de && actives[1].a > actives[1].de
                            && (actives[0].economie != 0) != (actives[1].economie != 0);
        if (simple) {
            for (const Source::Regle& r : actives) {
                if (r.economie != 0) {
                    faits.jourDebut = r.jour;
                    faits.moisDebut = r.mois;
                } else {
                    faits.jourFin = r.jour;
                    faits.moisFin = r.mois;
                }
            }
        }
        if (!faits.jourDebut.isEmpty()) {
            bool debutVu = false, finVu = false;
            int decalageAvant = avant;
            for (const QTimeZone::OffsetData& t : transitions) {
                const QDate d = DateLocale(t, decalageAvant);
                decalageAvant = t.offsetFromUtc;
                if (d.year() != anneeFin) continue;
                const bool entre = t.daylightTimeOffset > 0;
                const int mois = entre ? faits.moisDebut : faits.moisFin;
                const int jour = JourRegle(entre ? faits.jourDebut : faits.jourFin, anneeFin, mois);
                const QDate attendu(anneeFin, mois, jour);
                // One day of difference is accepted because the rule's hour is not kept: a change
                // at 24:00, or one set in universal time, can fall on the local date next to the
                // rule's day.
                if (std::abs(d.daysTo(attendu)) > 1)
                    return echec(QStringLiteral("the rule in force"), d.toString(Qt::ISODate),
                                 attendu.toString(Qt::ISODate));
                (entre ? debutVu : finVu) = true;
            }
            // Both the start and the end must have been seen in anneeFin, or the rule would be
            // stated without a change to confirm it.
            if (!debutVu || !finVu)
                return echec(QStringLiteral("the rule in force"), QStringLiteral("no change in %1").arg(anneeFin),
                             regles);
        }
    }
    return true;
}

// Builds the sentence part by part and adds each number to nombres at the moment its part is
// written. The order of the list must stay that of the text, since VerifierNombres compares
// position by position.
QString NoteZone(const FaitsZone& f, int l, QStringList& nombres)
{
    nombres.clear();
    QStringList parties;
    if (f.finTempsMoyen != 0) {
        const QString a = QString::number(f.finTempsMoyen);
        nombres << a;
        const char* const m[4] = {"temps moyen local jusqu'en %1", "local mean time until %1",
                                  "tempo medio locale fino al %1", "hora media local hasta %1"};
        parties << U(m[l]).arg(a);
    }
    {
        const QString ut = l == 1 ? QStringLiteral("UT") : QStringLiteral("TU");
        const QString d = ut + TexteDecalage(f.decalageStandard);
        NombresDecalage(f.decalageStandard, nombres);
        QString t;
        const char* const m[4] = {"heure standard %1", "standard time %1", "ora solare %1", "hora estándar %1"};
        t = U(m[l]).arg(d);
        // A year of 0 means the zone never had another standard offset, so the "since" part is
        // left out.
        if (f.depuis != 0) {
            const QString a = QString::number(f.depuis);
            nombres << a;
            const char* const s[4] = {" depuis %1", " since %1", " dal %1", " desde %1"};
            t += U(s[l]).arg(a);
        }
        parties << t;
    }
    if (f.anneesEte.isEmpty()) {
        const char* const m[4] = {"pas d'heure d'été", "no summer time", "nessuna ora legale", "sin horario de verano"};
        parties << U(m[l]);
    } else if (f.jourDebut.isEmpty() && f.encore) {
        // Summer time is still kept but no yearly rule was recognised, so only the first year is
        // given.
        const QString a = QString::number(f.anneesEte.first());
        nombres << a;
        const char* const m[4] = {"heure d'été depuis %1", "summer time since %1", "ora legale dal %1",
                                  "horario de verano desde %1"};
        parties << U(m[l]).arg(a);
    } else if (f.jourDebut.isEmpty()) {
        const QString a = QString::number(f.anneesEte.first()), b = QString::number(f.anneesEte.last());
        nombres << a << b;
        const char* const m[4] = {"heure d'été de %1 à %2, plus depuis", "summer time from %1 to %2, none since",
                                  "ora legale dal %1 al %2, non più in seguito",
                                  "horario de verano de %1 a %2, ninguno desde entonces"};
        parties << U(m[l]).arg(a, b);
    } else {
        const QString a = QString::number(f.anneesEte.first());
        nombres << a;
        // Start and end are built in two separate statements because each call adds its numbers to
        // the list. Inside one call's arguments C++ would not fix their order, and the list could
        // come out reversed.
        const QString debut = TexteJourRegle(f.jourDebut, f.moisDebut, l, nombres);
        const QString fin = TexteJourRegle(f.jourFin, f.moisFin, l, nombres);
        const char* const m[4] = {"heure d'été depuis %1, règle en vigueur : début %2, fin %3",
                                  "summer time since %1, rule in force: start %2, end %3",
                                  "ora legale dal %1, regola in vigore: inizio %2, fine %3",
                                  "horario de verano desde %1, regla vigente: inicio %2, fin %3"};
        parties << U(m[l]).arg(a, debut, fin);
    }
    // French puts a space before the semicolon and the colon; the other three languages do not.
    const QString separateur = l == 0 ? QStringLiteral(" ; ") : QStringLiteral("; ");
    return f.zone + (l == 0 ? QStringLiteral(" : ") : QStringLiteral(": ")) + parties.join(separateur) + u'.';
}

QString NoteCommune(const Source& source, const QList<FaitsZone>& faits, int l, QStringList& nombres)
{
    nombres.clear();
    // Here 0 means that no zone has given a value yet, so the first year found replaces it and the
    // minimum starts from there. Zones without local mean time or without summer time are passed
    // over.
    int premier = 0, dernier = 0, avecEte = 0, premierEte = 0;
    for (const FaitsZone& f : faits) {
        if (f.finTempsMoyen != 0) {
            premier = premier == 0 ? f.finTempsMoyen : std::min(premier, f.finTempsMoyen);
            dernier = std::max(dernier, f.finTempsMoyen);
        }
        if (!f.anneesEte.isEmpty()) {
            ++avecEte;
            premierEte = premierEte == 0 ? f.anneesEte.first() : std::min(premierEte, f.anneesEte.first());
        }
    }
    static const QRegularExpression chiffres(QStringLiteral("\\d+"));
    // The version is quoted in the text, so its digits belong in the list too, and first: "2024a"
    // adds "2024".
    for (auto it = chiffres.globalMatch(source.version); it.hasNext();) nombres << it.next().captured();
    const QString n = QString::number(faits.size());
    nombres << n;
    const char* const tete[4] = {"Données IANA des fuseaux horaires %1, %2 fuseaux",
                                 "IANA time-zone data %1, %2 zones", "Dati IANA dei fusi orari %1, %2 fusi",
                                 "Datos IANA de husos horarios %1, %2 husos"};
    QString t = U(tete[l]).arg(source.version, n);
    if (premier != 0) {
        // First and last year are both recorded even when they are equal, because the sentence
        // writes both.
        nombres << QString::number(premier) << QString::number(dernier);
        const char* const m[4] = {" ; fin du temps moyen local de %1 à %2", "; local mean time ended from %1 to %2",
                                  "; fine del tempo medio locale dal %1 al %2",
                                  "; fin de la hora media local de %1 a %2"};
        t += U(m[l]).arg(premier).arg(dernier);
    }
    if (avecEte == 0) {
        const char* const m[4] = {" ; aucun n'a eu d'heure d'été", "; none had summer time",
                                  "; nessuno ha avuto l'ora legale", "; ninguno tuvo horario de verano"};
        t += U(m[l]);
    } else {
        nombres << QString::number(avecEte) << QString::number(premierEte);
        const char* const m[4] = {" ; heure d'été dans %1 d'entre eux, la première en %2",
                                  "; summer time in %1 of them, first in %2",
                                  "; ora legale in %1 di essi, la prima nel %2",
                                  "; horario de verano en %1 de ellos, el primero en %2"};
        t += U(m[l]).arg(avecEte).arg(premierEte);
    }
    return t + u'.';
}

bool VerifierNombres(const QString& texte, const QStringList& nombres, QString& erreur)
{
    static const QRegularExpression chiffres(QStringLiteral("\\d+"));
    QStringList lus;
    for (auto it = chiffres.globalMatch(texte); it.hasNext();) lus << it.next().captured();
    // The comparison is between lists of strings, so order, repeats and leading zeros all count.
    // "UT+5h30 since 1945" must come with "5", "30", "1945". Signs are not part of a run of digits
    // and are not checked here.
    if (lus != nombres) {
        erreur = QStringLiteral("the numbers of \"%1\" are %2, the data give %3")
                     .arg(texte, lus.join(u','), nombres.join(u','));
        return false;
    }
    return true;
}

}  // namespace NotesPays
