// The developer's tool TableauCommande, run as people outside the code run it, on the day chart of
// the table tests (15 March 1965, 14:30 at Paris, 13:30 UT): the tables it writes against
// independent computations (the npm package astronomy-engine 2.1.19; each reference file names
// the script that made it), the options and the moment of a run, and what it says of the
// commands it cannot run.
#include <QDate>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <utility>
#include <vector>

namespace essai_outil_tableau {

namespace {

const QString kLigne =
    QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");

struct Sortie {
    int statut = -1;
    QString texte, erreurs;
    // The rows, each cut at its tabs.
    std::vector<QStringList> Lignes() const
    {
        std::vector<QStringList> r;
        for (const QString& l : texte.split(u'\n', Qt::SkipEmptyParts)) r.push_back(l.split(u'\t'));
        return r;
    }
};

Sortie Lancer(const QStringList& options, const QString& ligne = kLigne)
{
    QProcess outil;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A computer without date conventions of its own: the dates follow the language of --lang.
    environnement.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    outil.setProcessEnvironment(environnement);
    outil.start(QStringLiteral(VELMOR_TABLEAU_COMMANDE), QStringList{QStringLiteral("--chart"), ligne} + options);
    EXPECT_TRUE(outil.waitForFinished(300000)) << qPrintable(options.join(u' '));
    Sortie s;
    s.statut = outil.exitStatus() == QProcess::NormalExit ? outil.exitCode() : -1;
    s.texte = QString::fromUtf8(outil.readAllStandardOutput());
    s.erreurs = QString::fromUtf8(outil.readAllStandardError());
    return s;
}

// The tool refuses the options: exit status 2 and an error message that says `attendu`.
void AttendreRefus(const QStringList& options, const QString& attendu)
{
    const Sortie s = Lancer(options);
    EXPECT_EQ(s.statut, 2) << qPrintable(options.join(u' '));
    EXPECT_TRUE(s.erreurs.contains(attendu)) << qPrintable(s.erreurs);
}

std::vector<QStringList> Reference(const char* nom)
{
    std::vector<QStringList> r;
    QFile f(QStringLiteral(VELMOR_TEST_DATA) + QString::fromLatin1(nom));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nom;
    for (const QString& l : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts))
        r.push_back(l.split(u'\t'));
    return r;
}

}  // namespace

// The planetary pictures (626) with the factory settings: one column for each of the three factory
// axes, the Sun, Mars and the Mercury/Jupiter midpoint, headed by the axis and its place on the
// 22.5-degree dial, then every midpoint within the orb of 1 degree. Against
// data/references_pictures.tsv (references_pictures.mjs): the dial places, and for the pairs of the
// Sun..Pluto, each one within the orb listed under its axis and none beyond it.
TEST(OutilTableauCommande, PlanetaryPicturesOfTheFactoryAxes)
{
    const Sortie s = Lancer({QStringLiteral("--command"), QStringLiteral("626")});
    ASSERT_EQ(s.statut, 0) << qPrintable(s.erreurs);
    const std::vector<QStringList> lignes = s.Lignes();
    ASSERT_GE(lignes.size(), 3u);
    const QStringList axes = {QStringLiteral("So"), QStringLiteral("Ma"), QStringLiteral("Me/Ju")};
    ASSERT_EQ(lignes[0], axes);
    std::map<QString, QStringList> colonnes;
    for (size_t l = 2; l < lignes.size(); ++l)
        for (int c = 0; c < 3 && c < lignes[l].size(); ++c) colonnes[axes[c]] << lignes[l][c];
    int dedans = 0;
    for (const QStringList& r : Reference("references_pictures.tsv")) {
        ASSERT_EQ(r.size(), 3);
        const int c = int(axes.indexOf(r[0]));
        ASSERT_GE(c, 0) << qPrintable(r.join(u' '));
        const double valeur = r[2].toDouble();
        if (r[1] == QLatin1String("position")) {
            // Shown to the minute as "DDD°MM'".
            const int minutes = int(std::lround(valeur * 60));
            EXPECT_EQ(lignes[1][c], QStringLiteral("%1°%2'").arg(minutes / 60, 3, 10, QLatin1Char('0'))
                                         .arg(minutes % 60, 2, 10, QLatin1Char('0')));
            continue;
        }
        const QStringList parts = r[1].split(u'/');
        const QString inverse = parts.size() == 2 ? parts[1] + u'/' + parts[0] : r[1];
        const bool liste = colonnes[r[0]].contains(r[1]) || colonnes[r[0]].contains(inverse);
        EXPECT_EQ(liste, valeur <= 1.0) << qPrintable(r.join(u' '));
        if (valeur <= 1.0) ++dedans;
    }
    EXPECT_EQ(dedans, 20);
}

// The Vimshottari periods (122) in the Lahiri zodiac, chosen for the run with --option 6=4, against
// data/references_vimshottari_lahiri.tsv (references_vimshottari_lahiri.mjs: the Moon of
// astronomy-engine less the published Lahiri ayanamsa carried by the IAU 2006 precession). The
// sidereal Moon at 125.77 degrees stands in Magha, Ketu's nakshatra, where the tropical zodiac puts
// it in Purva Phalguni, the Sun's: the balance at birth and the start of every period that follows
// are Lahiri's, to the day.
TEST(OutilTableauCommande, VimshottariPeriodsInTheLahiriZodiac)
{
    const Sortie s = Lancer({QStringLiteral("--command"), QStringLiteral("122"), QStringLiteral("--option"),
                             QStringLiteral("6=4")});
    ASSERT_EQ(s.statut, 0) << qPrintable(s.erreurs);
    const std::vector<QStringList> lignes = s.Lignes();
    ASSERT_GE(lignes.size(), 11u);
    const std::map<QString, QString> noms = {{QStringLiteral("Ketu"), QStringLiteral("Noeud Sud")},
                                             {QStringLiteral("Venus"), QStringLiteral("Vénus")},
                                             {QStringLiteral("Sun"), QStringLiteral("Soleil")},
                                             {QStringLiteral("Moon"), QStringLiteral("Lune")},
                                             {QStringLiteral("Mars"), QStringLiteral("Mars")},
                                             {QStringLiteral("Rahu"), QStringLiteral("Noeud Lune Vrai")},
                                             {QStringLiteral("Jupiter"), QStringLiteral("Jupiter")},
                                             {QStringLiteral("Saturn"), QStringLiteral("Saturne")},
                                             {QStringLiteral("Mercury"), QStringLiteral("Mercure")}};
    const QStringList mois = {QStringLiteral("Jan"), QStringLiteral("Fév"), QStringLiteral("Mar"),
                              QStringLiteral("Avr"), QStringLiteral("Mai"), QStringLiteral("Jun"),
                              QStringLiteral("Jul"), QStringLiteral("Aou"), QStringLiteral("Sep"),
                              QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Déc")};
    // "Vénus : 05.Mar.1969" -> the day number of 0h UT of that day.
    const auto jour = [&](const QString& cellule) {
        const QStringList d = cellule.section(QStringLiteral(" : "), 1).split(u'.');
        if (d.size() != 3) return std::nan("");
        const QDate date(d[2].toInt(), int(mois.indexOf(d[1])) + 1, d[0].toInt());
        return date.isValid() ? double(date.toJulianDay()) - 0.5 - 2451545.0 : std::nan("");
    };
    int periodes = 0;
    for (const QStringList& r : Reference("references_vimshottari_lahiri.tsv")) {
        if (r[0] == QLatin1String("balance")) {
            ASSERT_GE(lignes[1].size(), 7);
            EXPECT_EQ(lignes[1][4], QStringLiteral("Balance ="));
            EXPECT_EQ(lignes[1][5], noms.at(r[1]));
            // Years, months of 365.25 / 12 days and days.
            const double annees = r[2].toDouble();
            const int a = int(annees), m = int((annees - a) * 12);
            const double j = ((annees - a) * 12 - m) * 365.25 / 12;
            const QString attendu =
                QStringLiteral("%1a %2m ").arg(a, 3, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
            EXPECT_TRUE(lignes[1][6].startsWith(attendu)) << qPrintable(lignes[1][6]) << " " << qPrintable(attendu);
            EXPECT_NEAR(lignes[1][6].mid(attendu.size()).chopped(1).toDouble(), j, 1.0) << qPrintable(lignes[1][6]);
        } else if (r[0] == QLatin1String("period")) {
            // The row of the period: its ruler, then its own sub-period first, which starts with it.
            bool vue = false;
            for (size_t l = 3; l < lignes.size() && !vue; ++l) {
                if (lignes[l].size() < 2 || lignes[l][0] != noms.at(r[1])) continue;
                vue = true;
                EXPECT_TRUE(lignes[l][1].startsWith(noms.at(r[1]) + QStringLiteral(" : "))) << qPrintable(lignes[l][1]);
                EXPECT_NEAR(jour(lignes[l][1]), r[2].toDouble(), 1.0) << qPrintable(r.join(u' '));
            }
            EXPECT_TRUE(vue) << qPrintable(r.join(u' '));
            ++periodes;
        }
    }
    EXPECT_EQ(periodes, 8);
}

// "YYYY-MM-DD HH:MM" (UT) -> day number from J2000.0.
double JourTexte(const QString& t)
{
    const QDate d = QDate::fromString(t.left(10), Qt::ISODate);
    const QTime h = QTime::fromString(t.mid(11), QStringLiteral("HH:mm"));
    if (!d.isValid() || !h.isValid()) return std::nan("");
    return double(d.toJulianDay()) - 0.5 - 2451545.0 + h.msecsSinceStartOfDay() / 86400000.0;
}

// The local space chart (465) and the azimuth map (55) draw their points; the tool writes each
// point's azimuth (from the north through the east) and altitude. Against astronomy-engine 2.1.19,
// tests/e2e/references_espace_local.mjs (geocentric apparent places, no refraction), to 0.01 degree.
TEST(OutilTableauCommande, HorizontalPlacesOfTheLocalSpaceChartAndTheAzimuthMap)
{
    struct Reference {
        int point;
        double azimut, hauteur;
    } const references[] = {{0, 208.118, 35.415}, {1, 44.152, -13.756}, {2, 191.197, 46.078}, {3, 213.062, 29.597},
                            {4, 32.254, -26.876}, {5, 128.597, 49.280}, {6, 219.240, 23.703}};
    for (const char* commande : {"465", "55"}) {
        SCOPED_TRACE(commande);
        const Sortie s = Lancer({QStringLiteral("--command"), QString::fromLatin1(commande)});
        ASSERT_EQ(s.statut, 0) << qPrintable(s.erreurs);
        const std::vector<QStringList> lignes = s.Lignes();
        ASSERT_FALSE(lignes.empty());
        EXPECT_EQ(lignes[0].join(u'|'), QStringLiteral("point|name|azimuth|altitude"));
        for (const Reference& r : references) {
            bool vue = false;
            for (const QStringList& l : lignes)
                if (l.size() == 4 && l[0] == QString::number(r.point)) {
                    vue = true;
                    EXPECT_NEAR(l[2].toDouble(), r.azimut, 0.01) << r.point;
                    EXPECT_NEAR(l[3].toDouble(), r.hauteur, 0.01) << r.point;
                }
            EXPECT_TRUE(vue) << r.point;
        }
        EXPECT_EQ(lignes[1][1], QStringLiteral("Soleil"));
    }
}

// The angelic periods and horary rulers (305) of the day chart for the moment 1 January 2024 0h UT:
// the angels and the five periods against data/references_anges_outil.tsv
// (references_anges_outil.mjs, astronomy-engine 2.1.19), to ten minutes; the rulers of the birth,
// counted from midnight UT as the factory settings count them: 15 March 1965 was a Monday (the
// Moon's day), and its fourteenth hour (13:30) is two Chaldean steps on per hour from the Moon:
// Mercury.
TEST(OutilTableauCommande, AngelicPeriodsAndRulersOfAMoment)
{
    const Sortie s = Lancer({QStringLiteral("--command"), QStringLiteral("305"), QStringLiteral("--date"),
                             QStringLiteral("2024-01-01")});
    ASSERT_EQ(s.statut, 0) << qPrintable(s.erreurs);
    std::map<QString, std::vector<QStringList>> lignes;
    for (const QStringList& l : s.Lignes()) lignes[l[0]].push_back(l);
    ASSERT_EQ(QDate(1965, 3, 15).dayOfWeek(), 1);
    EXPECT_EQ(lignes[QStringLiteral("ruler of the day")].at(0).at(2), QStringLiteral("Lune"));
    EXPECT_EQ(lignes[QStringLiteral("ruler of the hour")].at(0).at(2), QStringLiteral("Mercure"));
    EXPECT_EQ(lignes[QStringLiteral("serving angel")].at(0).at(1), QStringLiteral("41"));   // Int(13.5 x 3) + 1
    int periodes = 0;
    for (const QStringList& r : Reference("references_anges_outil.tsv")) {
        if (r[0] == QLatin1String("natal")) {
            EXPECT_EQ(lignes[QStringLiteral("natal angel")].at(0).at(1), r[1]);
        } else if (r[0] == QLatin1String("day")) {
            EXPECT_EQ(lignes[QStringLiteral("angel of the day")].at(0).at(1), r[1]);
        }
        if (r[0] != QLatin1String("period")) continue;
        const QStringList& l = lignes[QStringLiteral("period")].at(size_t(r[1].toInt() - 1));
        ASSERT_EQ(l.size(), 5);
        EXPECT_NEAR(JourTexte(l[3]), r[2].toDouble(), 10.0 / 1440) << qPrintable(l.join(u' '));
        EXPECT_NEAR(JourTexte(l[4]), r[3].toDouble(), 10.0 / 1440) << qPrintable(l.join(u' '));
        ++periodes;
    }
    EXPECT_EQ(periodes, 5);
}

// The biorhythms (554) of the person born on 15 March 1965, one row a day: the days lived counted
// on the calendar, each cycle's place (days lived modulo 23, 28 and 33, plus one) and its phase,
// "+" while the cycle's sine is positive, "-" while it is negative, "*" on its first day.
TEST(OutilTableauCommande, BiorhythmsOfEachDay)
{
    const Sortie s = Lancer({QStringLiteral("--command"), QStringLiteral("554"), QStringLiteral("--from"),
                             QStringLiteral("2024-01-01"), QStringLiteral("--to"), QStringLiteral("2024-03-01")});
    ASSERT_EQ(s.statut, 0) << qPrintable(s.erreurs);
    const std::vector<QStringList> lignes = s.Lignes();
    ASSERT_EQ(lignes.size(), 61u);   // the heading and the 60 days of January and February 2024
    const int periodes[3] = {23, 28, 33};
    for (size_t i = 1; i < lignes.size(); ++i) {
        const QStringList& l = lignes[i];
        ASSERT_EQ(l.size(), 8);
        const QDate d = QDate::fromString(l[0], Qt::ISODate);
        const qint64 vecus = QDate(1965, 3, 15).daysTo(d);
        EXPECT_EQ(l[1].toLongLong(), vecus) << qPrintable(l[0]);
        for (int c = 0; c < 3; ++c) {
            const int position = int(vecus % periodes[c]) + 1;
            EXPECT_EQ(l[2 + 2 * c].toInt(), position) << qPrintable(l[0]) << " cycle " << c;
            const double sinus = std::sin(2 * M_PI * (position - 1) / periodes[c]);
            const QString attendu = position == 1 ? QStringLiteral("*")
                                    : sinus > 0.2   ? QStringLiteral("+")
                                    : sinus < -0.2  ? QStringLiteral("-")
                                                    : l[3 + 2 * c];   // near a crossing: either
            EXPECT_EQ(l[3 + 2 * c], attendu) << qPrintable(l[0]) << " cycle " << c;
        }
    }
}

// The new and full moons of 2024 (149, 150) from the moment of --date: the dates and times of the
// table against tests/predictive/data/references_transits.tsv (references_transits.mjs,
// astronomy-engine 2.1.19), within the minute shown.
TEST(OutilTableauCommande, NewAndFullMoonsFromADate)
{
    QFile f(QStringLiteral(VELMOR_TEST_DATA) + QStringLiteral("../../predictive/data/references_transits.tsv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    std::map<QString, std::vector<double>> phases;
    for (const QString& l : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList c = l.split(u'\t');
        if (c.size() == 4 && c[0] == QLatin1String("phase")) phases[c[2]].push_back(c[3].toDouble());
    }
    const QStringList mois = {QStringLiteral("Jan"), QStringLiteral("Fév"), QStringLiteral("Mar"),
                              QStringLiteral("Avr"), QStringLiteral("Mai"), QStringLiteral("Jun"),
                              QStringLiteral("Jul"), QStringLiteral("Aou"), QStringLiteral("Sep"),
                              QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Déc")};
    for (const auto& [commande, phase] : {std::pair{"149", "0"}, std::pair{"150", "180"}}) {
        SCOPED_TRACE(commande);
        const Sortie s = Lancer({QStringLiteral("--command"), QString::fromLatin1(commande), QStringLiteral("--date"),
                                 QStringLiteral("2024-01-01")});
        ASSERT_EQ(s.statut, 0) << qPrintable(s.erreurs);
        int trouvees = 0;
        for (const QStringList& l : s.Lignes()) {
            if (l.size() < 4) continue;
            // "11.Jan.2024 11h 57 (058a10m)"
            const QStringList mots = l[3].split(u' ');
            const QStringList d = mots.value(0).split(u'.');
            if (d.size() != 3 || mots.size() < 3) continue;
            const QDate date(d[2].toInt(), int(mois.indexOf(d[1])) + 1, d[0].toInt());
            const double jour = double(date.toJulianDay()) - 0.5 - 2451545.0 +
                                (mots[1].chopped(1).toInt() * 60 + mots[2].toInt()) / 1440.0;
            for (const double r : phases[QString::fromLatin1(phase)])
                if (std::abs(r - jour) < 1.0) {
                    // The minute shown is cut, not rounded: its middle is within a minute.
                    EXPECT_NEAR(jour + 0.5 / 1440, r, 1.0 / 1440) << qPrintable(l.join(u' '));
                    ++trouvees;
                }
        }
        EXPECT_GE(trouvees, 12);
    }
}

// The houses of the local sphere (541): twelve rows dividing the Ascendant's diurnal semi-arc and
// then its nocturnal one into thirds, each row's oblique ascension and the degree rising with it.
// Against data/references_ascensions_obliques.tsv (references_ascensions_obliques.mjs: apparent
// sidereal time and true obliquity of astronomy-engine 2.1.19, the relations of the sphere of
// Meeus, Astronomical Algorithms, ch. 13). Row 0 raises the natal Ascendant (7 Leo 42), row 6 its
// opposite point, the Descendant. The ascensions are shown to the hundredth of a degree, the
// degrees to the minute, "DD°MM' Sign" in the signs of the language.
TEST(OutilTableauCommande, ObliqueAscensionsOfTheAscendantsSemiArcs)
{
    const Sortie s = Lancer({QStringLiteral("--command"), QStringLiteral("541")});
    ASSERT_EQ(s.statut, 0) << qPrintable(s.erreurs);
    const std::vector<QStringList> lignes = s.Lignes();
    const std::vector<QStringList> references = Reference("references_ascensions_obliques.tsv");
    ASSERT_EQ(references.size(), 12u);
    ASSERT_EQ(lignes.size(), 12u) << qPrintable(s.texte);
    const QStringList signes = {QStringLiteral("Bélier"),  QStringLiteral("Taureau"), QStringLiteral("Gémeaux"),
                                QStringLiteral("Cancer"),  QStringLiteral("Lion"),    QStringLiteral("Vierge"),
                                QStringLiteral("Balance"), QStringLiteral("Scorpion"), QStringLiteral("Sagittaire"),
                                QStringLiteral("Capricorne"), QStringLiteral("Verseau"), QStringLiteral("Poissons")};
    static const QRegularExpression forme(QStringLiteral("^(\\d\\d)°(\\d\\d)' (\\S+)$"));
    for (size_t i = 0; i < 12; ++i) {
        const QStringList& l = lignes[i];
        ASSERT_EQ(l.size(), 3) << qPrintable(l.join(u'|'));
        EXPECT_EQ(l[0], QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
        EXPECT_NEAR(l[1].toDouble(), references[i][1].toDouble(), 0.0051) << i;
        const QRegularExpressionMatch m = forme.match(l[2]);
        ASSERT_TRUE(m.hasMatch()) << qPrintable(l[2]);
        const int signe = signes.indexOf(m.captured(3));
        ASSERT_GE(signe, 0) << qPrintable(l[2]);
        const double lu = signe * 30 + m.captured(1).toInt() + m.captured(2).toInt() / 60.0;
        double ecart = std::fmod(lu - references[i][2].toDouble() + 540, 360) - 180;
        EXPECT_LE(std::fabs(ecart) * 60, 0.55) << i << " " << qPrintable(l[2]);
    }
    EXPECT_EQ(lignes[0][2], QStringLiteral("07°42' Lion"));
    EXPECT_EQ(lignes[6][2], QStringLiteral("07°42' Verseau"));
}

// What the tool says of the commands it cannot run, and the status it ends with: the statistics
// comparisons read files their dialogs choose, the texts of a second chart ask for it in the entry
// window. The usage names them.
TEST(OutilTableauCommande, CommandsItCannotRunAreNamed)
{
    struct Cas {
        const char* commande;
        int statut;
        const char* message;
    } const cas[] = {
        {"307", 2, "command 307 needs the observed chart file (--file) and the control one (--control)"},
        {"454", 2, "command 454 needs a chart file (--file)"},
        {"423", 2, "command 423 needs a moment of the return's year (--date)"},
        {"466", 2, "command 466 needs the second chart (--chart2)"},
        // The options dialogs: the tool said nothing and ran for ever.
        {"259", 2, "command 259 opens a page of the options and writes no table: this tool serves no dialog"},
        {"264", 2, "command 264 opens a page of the options and writes no table: this tool serves no dialog"},
        {"547", 2, "command 547 opens a page of the options and writes no table: this tool serves no dialog"},
    };
    for (const Cas& c : cas) {
        const Sortie s = Lancer({QStringLiteral("--command"), QString::fromLatin1(c.commande)});
        EXPECT_EQ(s.statut, c.statut) << c.commande;
        EXPECT_TRUE(s.erreurs.contains(QString::fromUtf8(c.message))) << qPrintable(s.erreurs);
        EXPECT_TRUE(s.texte.isEmpty()) << c.commande;
    }
    // Without its table of dates, the septenary diagram is a drawing around the natal wheel: the tool
    // gives the points of that wheel, as for every chart its window only draws.
    const Sortie roue = Lancer({QStringLiteral("--command"), QStringLiteral("458")});
    ASSERT_EQ(roue.statut, 0) << qPrintable(roue.erreurs);
    const std::vector<QStringList> points = roue.Lignes();
    ASSERT_GE(points.size(), 2u);
    EXPECT_EQ(points[0].join(u'|'), QStringLiteral("level|chart|point|name|longitude|latitude|lord|sub-lord"));
    EXPECT_EQ(points[1].mid(0, 4).join(u'|'), QStringLiteral("0|458|0|Soleil"));
    // With its option of the table of dates, the septenary diagram writes the ages of its crossings,
    // the Moon's ring first at the birth.
    const Sortie s = Lancer({QStringLiteral("--command"), QStringLiteral("458"), QStringLiteral("--option"),
                             QStringLiteral("228=1")});
    ASSERT_EQ(s.statut, 0) << qPrintable(s.erreurs);
    const std::vector<QStringList> lignes = s.Lignes();
    ASSERT_GE(lignes.size(), 3u);
    EXPECT_EQ(lignes[1].join(u'|'), QStringLiteral("Lune|000a00|15 Mars 1965"));
    // The usage, on a mistake, lists what the tool runs and what it cannot.
    const Sortie u = Lancer({QStringLiteral("--command"), QStringLiteral("abc")});
    EXPECT_EQ(u.statut, 2);
    for (const char* t : {"Commands:", "Cannot run:", "465 and 55", "307 the observed file", "454 the concordances",
                          "535 the rectification", "the options dialogs", "--events D1,D2", "--helio-map S",
                          "--control F", "OptPointsDef(N)", "--option N=V", "--date"})
        EXPECT_TRUE(u.erreurs.contains(QString::fromLatin1(t))) << t;
}

// The day positions (549) are headed in the language of the run (they were headed in French in
// every language): the date, the sidereal time at 0h, the seventeen rows by the names the
// language's texts give them, then the declinations of the Sun to Pluto. The values themselves
// are checked against astronomy-engine by TableauCommande.DayPositionsOfJanuary2024.
TEST(OutilTableauCommande, DayPositionsAreHeadedInTheLanguageAsked)
{
    struct Cas {
        const char* langue;
        QStringList entetes;
    };
    const Cas cas[] = {
        {"US",
         {"Date",
          "S.T. 0h",
          "Sun",
          "Moon",
          "Mercury",
          "Venus",
          "Mars",
          "Jupiter",
          "Saturn",
          "Uranus",
          "Neptune",
          "Pluto",
          "True Lunar Node",
          "True Black Moon",
          "Mean Lunar Node",
          "Mean Black Moon",
          "Ceres",
          "Chiron",
          "Moon 12h",
          "Declin. Sun",
          "Declin. Moon",
          "Declin. Mercury",
          "Declin. Venus",
          "Declin. Mars",
          "Declin. Jupiter",
          "Declin. Saturn",
          "Declin. Uranus",
          "Declin. Neptune",
          "Declin. Pluto"}},
        {"IT",
         {"Data",
          "T.S. 0h",
          "Sole",
          "Luna",
          "Mercurio",
          "Venere",
          "Marte",
          "Giove",
          "Saturno",
          "Urano",
          "Nettuno",
          "Plutone",
          "Nodo Lunare Vero",
          "Luna Nera Vera",
          "Nodo Lunare Medio",
          "Luna Nera Media",
          "Cerere",
          "Chirone",
          "Luna 12h",
          "Declin. Sole",
          "Declin. Luna",
          "Declin. Mercurio",
          "Declin. Venere",
          "Declin. Marte",
          "Declin. Giove",
          "Declin. Saturno",
          "Declin. Urano",
          "Declin. Nettuno",
          "Declin. Plutone"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.langue);
        const Sortie s = Lancer({QStringLiteral("--command"), QStringLiteral("549"), QStringLiteral("--from"),
                                 QStringLiteral("2024-01-01"), QStringLiteral("--to"), QStringLiteral("2024-01-03"),
                                 QStringLiteral("--lang"), QString::fromLatin1(c.langue)});
        ASSERT_EQ(s.statut, 0) << qPrintable(s.erreurs);
        const std::vector<QStringList> lignes = s.Lignes();
        ASSERT_EQ(lignes.size(), 3u) << qPrintable(s.texte);
        EXPECT_EQ(lignes[0], c.entetes);
        EXPECT_EQ(lignes[1].value(0), QStringLiteral("2024-01-01"));
    }
}

// The natal text (421) as the text window holds it, in plain UTF-8, in the language of --lang: its
// title and birth line, and the paragraphs of the chart's placements, which astronomy-engine 2.1.19
// gives (tests/e2e/references_carte.mjs): the Sun at 354.76 degrees in Pisces and in the ninth
// house, the Moon at 149.14 in Leo, the Ascendant at 7 Leo 42.
TEST(OutilTableauCommande, NatalTextInTheLanguageAsked)
{
    struct Cas {
        const char* langue;
        QStringList attendus, absents;
    } const cas[] = {
        {"FR",
         {QStringLiteral("Thème natal de Jean Raroza"), QStringLiteral("né le 15 Mars 1965 à 14h 30, Paris"),
          QStringLiteral("Sous le Soleil des Poissons"), QStringLiteral("Le Soleil en maison 9"),
          QStringLiteral("Avec la Lune en Lion"), QStringLiteral("Avec l’Ascendant Lion")},
         {QStringLiteral("Sous le Soleil du Bélier"), QStringLiteral("Avec la Lune en Vierge")}},
        // In English, the month before the day and a 12-hour clock.
        {"US",
         {QStringLiteral("Natal chart of Jean Raroza"), QStringLiteral("born on March 15 1965 at 02h 30 pm, Paris"),
          QStringLiteral("With Leo rising")},
         {QStringLiteral("Thème natal")}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.langue);
        const Sortie s = Lancer({QStringLiteral("--command"), QStringLiteral("421"), QStringLiteral("--lang"),
                                 QString::fromLatin1(c.langue)});
        ASSERT_EQ(s.statut, 0) << qPrintable(s.erreurs);
        const QStringList lignes = s.texte.split(u'\n');
        ASSERT_GE(lignes.size(), 10);
        EXPECT_EQ(lignes[0], c.attendus[0]);
        EXPECT_EQ(lignes[1], c.attendus[1]);
        for (const QString& t : c.attendus) EXPECT_TRUE(s.texte.contains(t)) << qPrintable(t);
        for (const QString& t : c.absents) EXPECT_FALSE(s.texte.contains(t)) << qPrintable(t);
    }
}

// Charts that their windows only draw write the points of each level as the wheel places them:
// the heliocentric chart (107) and the profections chart (41, level 2 above the natal chart, on
// 1 June 2024), against data/references_helio_profections.tsv (references_helio_profections.mjs,
// astronomy-engine 2.1.19), to 0.01 degree.
TEST(OutilTableauCommande, PointsOfTheChartsThatAreOnlyDrawn)
{
    struct Cas {
        const char* commande;
        int niveau;
    } const cas[] = {{"107", 0}, {"41", 2}};
    const std::vector<QStringList> references = Reference("references_helio_profections.tsv");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.commande);
        const Sortie s = Lancer({QStringLiteral("--command"), QString::fromLatin1(c.commande), QStringLiteral("--date"),
                                 QStringLiteral("2024-06-01")});
        ASSERT_EQ(s.statut, 0) << qPrintable(s.erreurs);
        const std::vector<QStringList> lignes = s.Lignes();
        ASSERT_FALSE(lignes.empty());
        EXPECT_EQ(lignes[0].join(u'|'), QStringLiteral("level|chart|point|name|longitude|latitude|lord|sub-lord"));
        int verifies = 0;
        for (const QStringList& r : references) {
            if (r[0] != QLatin1String(c.commande)) continue;
            bool vu = false;
            for (const QStringList& l : lignes)
                if (l.size() == 8 && l[0] == QString::number(c.niveau) && l[1] == r[0] && l[2] == r[1]) {
                    vu = true;
                    EXPECT_NEAR(std::remainder(l[4].toDouble() - r[2].toDouble(), 360.0), 0.0, 0.01)
                        << qPrintable(l.join(u' '));
                }
            EXPECT_TRUE(vu) << qPrintable(r.join(u' '));
            ++verifies;
        }
        EXPECT_GE(verifies, 7);
    }
}

// The natal chart (78) in the Lahiri zodiac: each point's sidereal longitude and the lords of its
// nakshatra and of its sub-division, against data/references_kp_lahiri.tsv
// (references_kp_lahiri.mjs: astronomy-engine 2.1.19, the published Lahiri ayanamsa and the
// Vimshottari years); every point stands at least 0.05 degree from a boundary there.
TEST(OutilTableauCommande, NakshatraLordsAndSubLordsInTheLahiriZodiac)
{
    const Sortie s = Lancer({QStringLiteral("--command"), QStringLiteral("78"), QStringLiteral("--option"),
                             QStringLiteral("6=4")});
    ASSERT_EQ(s.statut, 0) << qPrintable(s.erreurs);
    const std::map<QString, QString> noms = {{QStringLiteral("Ketu"), QStringLiteral("Noeud Sud")},
                                             {QStringLiteral("Venus"), QStringLiteral("Vénus")},
                                             {QStringLiteral("Sun"), QStringLiteral("Soleil")},
                                             {QStringLiteral("Moon"), QStringLiteral("Lune")},
                                             {QStringLiteral("Mars"), QStringLiteral("Mars")},
                                             {QStringLiteral("Rahu"), QStringLiteral("Noeud Lune Vrai")},
                                             {QStringLiteral("Jupiter"), QStringLiteral("Jupiter")},
                                             {QStringLiteral("Saturn"), QStringLiteral("Saturne")},
                                             {QStringLiteral("Mercury"), QStringLiteral("Mercure")}};
    const std::vector<QStringList> lignes = s.Lignes();
    int verifies = 0;
    for (const QStringList& r : Reference("references_kp_lahiri.tsv")) {
        ASSERT_EQ(r.size(), 5);
        bool vu = false;
        for (const QStringList& l : lignes)
            if (l.size() == 8 && l[0] == QLatin1String("0") && l[2] == r[0]) {
                vu = true;
                EXPECT_NEAR(l[4].toDouble(), r[1].toDouble(), 0.01) << qPrintable(l.join(u' '));
                EXPECT_EQ(l[6], noms.at(r[2])) << qPrintable(l.join(u' '));
                EXPECT_EQ(l[7], noms.at(r[3])) << qPrintable(l.join(u' '));
            }
        EXPECT_TRUE(vu) << qPrintable(r.join(u' '));
        ++verifies;
    }
    EXPECT_EQ(verifies, 7);
}

// The dated text of the transits (424) from 1 January 2024, for the factory year: each paragraph of a
// transit of the Sun names its periods in orb, and each exact transit of the Sun of 2024 to a natal
// planet that the text treats falls within one of them, at its astronomy-engine date
// (tests/predictive/data/references_outil_recherche.tsv, references_outil_recherche.mjs).
TEST(OutilTableauCommande, DatedTransitTextFromADate)
{
    const Sortie s = Lancer({QStringLiteral("--command"), QStringLiteral("424"), QStringLiteral("--date"),
                             QStringLiteral("2024-01-01")});
    ASSERT_EQ(s.statut, 0) << qPrintable(s.erreurs);
    const QStringList noms = {QStringLiteral("Soleil"), QStringLiteral("Lune"), QStringLiteral("Mercure"),
                              QStringLiteral("Vénus"), QStringLiteral("Mars"), QStringLiteral("Jupiter"),
                              QStringLiteral("Saturne"), QStringLiteral("Uranus"), QStringLiteral("Neptune"),
                              QStringLiteral("Pluton")};
    const QStringList mois = {QStringLiteral("Janvier"), QStringLiteral("Février"), QStringLiteral("Mars"),
                              QStringLiteral("Avril"), QStringLiteral("Mai"), QStringLiteral("Juin"),
                              QStringLiteral("Juillet"), QStringLiteral("Août"), QStringLiteral("Septembre"),
                              QStringLiteral("Octobre"), QStringLiteral("Novembre"), QStringLiteral("Décembre")};
    const auto jour = [&](const QString& t) {   // "01 Janvier 2024" -> day number of 0h UT
        const QStringList m = t.split(u' ');
        const QDate d(m.value(2).toInt(), int(mois.indexOf(m.value(1))) + 1, m.value(0).toInt());
        return d.isValid() ? double(d.toJulianDay()) - 0.5 - 2451545.0 : std::nan("");
    };
    // "Soleil - Mercure 090° du 01 Janvier 2024 au 09 Janvier 2024", then "du ... au ..." lines.
    const QRegularExpression entete(QStringLiteral("^Soleil - (\\S+) (\\d{3})° du (.+) au (.+)$"));
    const QRegularExpression suite(QStringLiteral("^du (\\d\\d \\S+ \\d{4}) au (\\d\\d \\S+ \\d{4})$"));
    std::map<QString, std::vector<std::pair<double, double>>> periodes;   // "Mercure 090" -> periods
    QString paire;
    for (const QString& l : s.texte.split(u'\n')) {
        if (const QRegularExpressionMatch m = entete.match(l); m.hasMatch()) {
            paire = m.captured(1) + u' ' + m.captured(2);
            periodes[paire].push_back({jour(m.captured(3)), jour(m.captured(4)) + 1});
        } else if (const QRegularExpressionMatch m = suite.match(l); m.hasMatch() && !paire.isEmpty()) {
            periodes[paire].push_back({jour(m.captured(1)), jour(m.captured(2)) + 1});
        } else if (l.contains(QStringLiteral(" - ")) && l.contains(u'°')) {
            paire.clear();
        }
    }
    ASSERT_GE(periodes.size(), 5u);
    QFile f(QStringLiteral(VELMOR_TEST_DATA) + QStringLiteral("../../predictive/data/references_outil_recherche.tsv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    int verifies = 0;
    for (const QString& l : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList c = l.split(u'\t');
        if (c.size() != 5 || c[0] != QLatin1String("0")) continue;
        const int angle = c[2].toInt() == 270 ? 90 : c[2].toInt();
        const QString cle = noms.value(c[1].toInt()) + QStringLiteral(" %1").arg(angle, 3, 10, QLatin1Char('0'));
        const auto it = periodes.find(cle);
        if (it == periodes.end()) continue;
        const double exact = c[3].toDouble();
        bool dedans = false;
        for (const auto& [debut, fin] : it->second) dedans = dedans || (debut <= exact && exact < fin);
        EXPECT_TRUE(dedans) << qPrintable(l) << " " << qPrintable(cle);
        ++verifies;
    }
    EXPECT_GE(verifies, 10);
    // With --from and --to, the text covers the whole months between them (January to June 2024):
    // the periods still in orb at the end close on 1 July 2024, and nothing comes after.
    const Sortie six = Lancer({QStringLiteral("--command"), QStringLiteral("424"), QStringLiteral("--from"),
                               QStringLiteral("2024-01-01"), QStringLiteral("--to"), QStringLiteral("2024-07-01")});
    ASSERT_EQ(six.statut, 0) << qPrintable(six.erreurs);
    const QRegularExpression date(QStringLiteral("(\\d\\d \\S+ \\d{4})"));
    int dates = 0;
    double derniere = 0;
    for (QRegularExpressionMatchIterator it = date.globalMatch(six.texte); it.hasNext();) {
        const double d = jour(it.next().captured(1));
        if (std::isnan(d) || d < 0) continue;   // the birth date of the heading
        derniere = std::max(derniere, d);
        ++dates;
    }
    EXPECT_GT(dates, 10);
    EXPECT_EQ(derniere, jour(QStringLiteral("01 Juillet 2024")));
}

// The comparison text (422) of the day chart with the chart of --chart2 (15 June 1990, 12:30 UT,
// Paris): both names in its title, and the Sun of the second chart square to the natal Sun, 89.39
// degrees apart (84.1494 and 354.7567, astronomy-engine 2.1.19: tests/e2e/references_anges.mjs and
// references_dignites.mjs).
TEST(OutilTableauCommande, ComparisonTextOfTwoCharts)
{
    const Sortie s = Lancer({QStringLiteral("--command"), QStringLiteral("422"), QStringLiteral("--chart2"),
                             QStringLiteral("Essai*Anne,1990061512.30,002E2100,48N5200,France,Paris,UT,F.,,,,")});
    ASSERT_EQ(s.statut, 0) << qPrintable(s.erreurs);
    const QStringList lignes = s.texte.split(u'\n');
    ASSERT_GE(lignes.size(), 6);
    EXPECT_EQ(lignes[0], QStringLiteral("Comparaison de Jean Raroza (1er Thème) et de Anne Essai (2me Thème)"));
    // Each point's title names the chart it belongs to, and the pair its aspect: the second chart's
    // Sun (24° Gemini) squares the natal Sun (24° Pisces), its paragraph below.
    const qsizetype i = lignes.indexOf(QStringLiteral("Soleil (2me Thème) - Soleil (Thème Natal) - en carré"));
    ASSERT_GE(i, 0) << qPrintable(s.texte);
    ASSERT_LT(i + 1, lignes.size());
    EXPECT_FALSE(lignes[i + 1].trimmed().isEmpty());
    // Without a second chart the tool says what the text needs.
    const Sortie sans = Lancer({QStringLiteral("--command"), QStringLiteral("422")});
    EXPECT_EQ(sans.statut, 2);
}

// The data block of the comparison text (422) in each language: the names in the title, then the
// towns of both charts on one line; no tag of the header is left as written.
TEST(OutilTableauCommande, ComparisonTextHeaderInEachLanguage)
{
    const QString deuxieme = QStringLiteral("Essai*Anne,1990061512.30,002E2100,48N5200,France,Paris,UT,F.,,,,");
    const struct {
        const char *langue, *titre, *lieux;
    } cas[] = {
        {"FR", "Comparaison de Jean Raroza (1er Thème) et de Anne Essai (2me Thème)",
         "Lieux des thèmes\u00a0: Paris\u00a0; Paris"},
        {"US", "Comparison of Jean Raroza (1st Chart) and Anne Essai (2nd Chart)",
         "Places of the charts: Paris; Paris"},
        {"IT", "Confronto tra Jean Raroza", "Luoghi dei temi: Paris; Paris"},
        {"SP", "Comparación entre Jean Raroza", "Lugares de las cartas: Paris; Paris"},
    };
    for (const auto& c : cas) {
        const Sortie s = Lancer({QStringLiteral("--command"), QStringLiteral("422"), QStringLiteral("--chart2"),
                                 deuxieme, QStringLiteral("--lang"), QString::fromLatin1(c.langue)});
        ASSERT_EQ(s.statut, 0) << c.langue << qPrintable(s.erreurs);
        const QStringList lignes = s.texte.split(u'\n');
        ASSERT_GE(lignes.size(), 3) << c.langue;
        EXPECT_TRUE(lignes[0].startsWith(QString::fromUtf8(c.titre))) << qPrintable(lignes[0]);
        EXPECT_TRUE(lignes[0].contains(QStringLiteral("Anne Essai"))) << qPrintable(lignes[0]);
        EXPECT_EQ(lignes[1], QString::fromUtf8(c.lieux)) << c.langue;
        EXPECT_FALSE(s.texte.contains(u'|')) << c.langue;
    }
}

namespace {

// "DD°MM Sign" (the sign's French name) -> degrees, -1 when it is not one.
double Longitude(const QString& texte)
{
    static const QStringList signes = {
        QStringLiteral("Bélier"),     QStringLiteral("Taureau"),  QStringLiteral("Gémeaux"),
        QStringLiteral("Cancer"),     QStringLiteral("Lion"),     QStringLiteral("Vierge"),
        QStringLiteral("Balance"),    QStringLiteral("Scorpion"), QStringLiteral("Sagittaire"),
        QStringLiteral("Capricorne"), QStringLiteral("Verseau"),  QStringLiteral("Poissons")};
    static const QRegularExpression forme(QStringLiteral("^(\\d\\d)°(\\d\\d) (\\S+)$"));
    const QRegularExpressionMatch m = forme.match(texte.trimmed());
    if (!m.hasMatch() || !signes.contains(m.captured(3))) return -1;
    return signes.indexOf(m.captured(3)) * 30.0 + m.captured(1).toDouble() + m.captured(2).toDouble() / 60.0;
}

// The pictures and their markers are no text: neither a marker as written nor the character that
// stands for a picture may reach the output.
void SansImages(const Sortie& s, const char* commande)
{
    for (const char* marque : {"<$", "$Dessin", "$Picto", "$%"})
        EXPECT_FALSE(s.texte.contains(QString::fromLatin1(marque))) << commande << ' ' << marque;
    EXPECT_FALSE(s.texte.contains(QChar::ObjectReplacementCharacter)) << commande;
}

}  // namespace

// The solar return text (423) of the year of --date (2024), against data/references_textes_outil.tsv
// (references_textes_outil.mjs, astronomy-engine 2.1.19): the return of 14 March 2024, 20:39 UT, at
// Paris has its Ascendant in Libra (first house) and its Midheaven in Leo (tenth), and each planet
// the text places in a sign stands in the sign of the reference, every one of them at least 1.5
// degree from a boundary.
TEST(OutilTableauCommande, SolarReturnTextOfTheYearOfADate)
{
    const Sortie s = Lancer({QStringLiteral("--command"), QStringLiteral("423"), QStringLiteral("--date"),
                             QStringLiteral("2024-06-01")});
    ASSERT_EQ(s.statut, 0) << qPrintable(s.erreurs);
    SansImages(s, "423");
    const QStringList lignes = s.texte.split(u'\n');
    ASSERT_GE(lignes.size(), 10);
    EXPECT_EQ(lignes[0], QStringLiteral("Révolution solaire de Jean Raroza"));
    std::map<QString, QString> signes;
    for (const QStringList& r : Reference("references_textes_outil.tsv"))
        if (r.size() == 4 && r[0] != QLatin1String("moment") && r[0] != QLatin1String("partner")) signes[r[0]] = r[2];
    ASSERT_EQ(signes.size(), 12u);
    // The return's houses and points are titled with the chart they belong to.
    const QString duRetour = QStringLiteral(" (Révolution Solaire)");
    EXPECT_TRUE(lignes.contains(QStringLiteral("Maison 01") + duRetour + QStringLiteral(" - ") +
                                signes[QStringLiteral("Ascendant")]));
    EXPECT_TRUE(lignes.contains(QStringLiteral("Maison 10") + duRetour + QStringLiteral(" - ") +
                                signes[QStringLiteral("Milieu du Ciel")]));
    const QStringList tousSignes = {
        QStringLiteral("Bélier"),     QStringLiteral("Taureau"),  QStringLiteral("Gémeaux"),
        QStringLiteral("Cancer"),     QStringLiteral("Lion"),     QStringLiteral("Vierge"),
        QStringLiteral("Balance"),    QStringLiteral("Scorpion"), QStringLiteral("Sagittaire"),
        QStringLiteral("Capricorne"), QStringLiteral("Verseau"),  QStringLiteral("Poissons")};
    int places = 0;
    for (const QString& l : lignes) {
        QStringList p = l.split(QStringLiteral(" - "));
        if (p.size() != 2 || !p[0].endsWith(duRetour)) continue;
        p[0].chop(duRetour.size());
        if (!tousSignes.contains(p[1]) || !signes.count(p[0]) || p[0].startsWith(QLatin1String("Maison"))) continue;
        EXPECT_EQ(p[1], signes[p[0]]) << qPrintable(l);
        ++places;
    }
    EXPECT_GE(places, 7);
    // Without the year the tool says what the text needs.
    AttendreRefus({QStringLiteral("--command"), QStringLiteral("423")}, QStringLiteral("--date"));
}

// The couple study (466) with the partner of --chart2 (15 June 1990, 12:30 UT): the partner's planets
// in degrees and minutes of their sign, against data/references_textes_outil.tsv (astronomy-engine 2.1.19), to the
// minute shown; the text holds no picture nor its marker.
TEST(OutilTableauCommande, CoupleStudyWithTheSecondChart)
{
    const Sortie s = Lancer({QStringLiteral("--command"), QStringLiteral("466"), QStringLiteral("--chart2"),
                             QStringLiteral("Essai*Anne,1990061512.30,002E2100,48N5200,France,Paris,UT,F.,,,,")});
    ASSERT_EQ(s.statut, 0) << qPrintable(s.erreurs);
    SansImages(s, "466");
    const QStringList lignes = s.texte.split(u'\n');
    const qsizetype debut = lignes.indexOf(QStringLiteral("Vos planètes, Anne Essai"));
    ASSERT_GE(debut, 0);
    int comparees = 0;
    for (const QStringList& r : Reference("references_textes_outil.tsv")) {
        if (r.size() != 4 || r[0] != QLatin1String("partner")) continue;
        for (qsizetype i = debut + 1; i < lignes.size() && !lignes[i].isEmpty(); ++i) {
            QString ligne = lignes[i];
            ligne.replace(QChar(0xA0), u' ');
            const QString tete = r[1] + QStringLiteral(" : ");
            if (!ligne.startsWith(tete)) continue;
            const double l = Longitude(ligne.mid(tete.size()));
            // The minutes shown are those of the place, cut.
            const double ecart = r[2].toDouble() - l;
            EXPECT_TRUE(ecart > -0.5 / 60 && ecart < 1.5 / 60) << qPrintable(lignes[i]) << ' ' << qPrintable(r[2]);
            ++comparees;
        }
    }
    EXPECT_EQ(comparees, 10);
}

// The studies (437, 438) and the portrait (323) as plain text: the pictures their windows show
// leave no character of their own, and no marker is left as written.
TEST(OutilTableauCommande, StudiesWithoutPictures)
{
    for (const char* c : {"437", "438", "323"}) {
        const Sortie s = Lancer({QStringLiteral("--command"), QString::fromLatin1(c), QStringLiteral("--date"),
                                 QStringLiteral("2024-01-01")});
        ASSERT_EQ(s.statut, 0) << c << qPrintable(s.erreurs);
        EXPECT_GT(s.texte.size(), 500) << c;
        SansImages(s, c);
    }
}

// The Indian table (90) in the Lahiri zodiac chosen with --option 6=4: the sidereal longitude of
// the Ascendant and of the Sun to Saturn, and their sixteen classical vargas (hora to shashtiamsa),
// against data/references_vargas_lahiri.tsv (references_vargas_lahiri.mjs: astronomy-engine 2.1.19,
// the published Lahiri ayanamsa and the rules of Brihat Parasara Hora Sastra); then the divisional
// charts' grid (589), which draws them, places the same points at the same sidereal longitudes.
TEST(OutilTableauCommande, VargasOfTheIndianTableInTheLahiriZodiac)
{
    const std::vector<QStringList> reference = Reference("references_vargas_lahiri.tsv");
    ASSERT_EQ(reference.size(), 8u);
    const Sortie s = Lancer({QStringLiteral("--command"), QStringLiteral("90"), QStringLiteral("--option"),
                             QStringLiteral("6=4")});
    ASSERT_EQ(s.statut, 0) << qPrintable(s.erreurs);
    const std::vector<QStringList> lignes = s.Lignes();
    const auto entete = std::find_if(lignes.begin(), lignes.end(), [](const QStringList& l) {
        return l.size() > 20 && l[0] == QStringLiteral("Planètes") && l[2] == QStringLiteral("/1");
    });
    ASSERT_NE(entete, lignes.end());
    int cases = 0;
    for (const QStringList& r : reference) {
        const auto ligne = std::find_if(entete, lignes.end(), [&](const QStringList& l) { return l[0] == r[0]; });
        ASSERT_NE(ligne, lignes.end()) << qPrintable(r[0]);
        // "104° 20' " (an "R" after it for a retrograde point): degrees and minutes, rounded.
        static const QRegularExpression forme(QStringLiteral("^(\\d+)° (\\d\\d)'"));
        const QRegularExpressionMatch m = forme.match((*ligne)[1]);
        ASSERT_TRUE(m.hasMatch()) << qPrintable((*ligne)[1]);
        EXPECT_NEAR(m.captured(1).toDouble() + m.captured(2).toDouble() / 60, r[1].toDouble(), 1.0 / 60)
            << qPrintable(r[0]);
        for (qsizetype k = 2; k < r.size(); ++k) {
            const QStringList c = r[k].split(u'=');
            if (c[1] == QLatin1String("-")) continue;
            const qsizetype colonne = entete->indexOf(u'/' + c[0]);
            ASSERT_GT(colonne, 1) << qPrintable(c[0]);
            ASSERT_LT(colonne, ligne->size());
            EXPECT_EQ((*ligne)[colonne].trimmed(), c[1]) << qPrintable(r[0]) << " /" << qPrintable(c[0]);
            ++cases;
        }
    }
    EXPECT_GE(cases, 120);
    const Sortie grille = Lancer({QStringLiteral("--command"), QStringLiteral("589"), QStringLiteral("--option"),
                                  QStringLiteral("6=4")});
    ASSERT_EQ(grille.statut, 0) << qPrintable(grille.erreurs);
    int points = 0;
    for (const QStringList& l : grille.Lignes()) {
        if (l.size() < 5 || l[0] != QLatin1String("0")) continue;
        for (const QStringList& r : reference)
            if (l[3] == r[0]) {
                EXPECT_NEAR(l[4].toDouble(), r[1].toDouble(), 0.01) << qPrintable(r[0]);
                ++points;
            }
    }
    EXPECT_EQ(points, 8);
}

// The eclipse layer of the astro-geographic map (299 with --option 114=1) on a chart of 8 April 2024,
// 18:00 UT: after the lines and the parans, the central line of the total eclipse every 5 minutes,
// against data/references_ligne_eclipse.tsv (references_ligne_eclipse.mjs: the shadow axis of
// astronomy-engine 2.1.19 on the Earth's ellipsoid, which meets its own greatest eclipse), to 0.05
// degree away from the two grazing ends of the line.
TEST(OutilTableauCommande, CentralLineOfTheEclipseLayer)
{
    std::map<QString, std::pair<double, double>> reference;
    for (const QStringList& r : Reference("references_ligne_eclipse.tsv"))
        if (r.size() == 3) reference[r[0]] = {r[1].toDouble(), r[2].toDouble()};
    ASSERT_GE(reference.size(), 30u);
    const QString ligne = QStringLiteral("Eclipse,2024040818.00,002E2100,48N5200,France,Paris,UT,M.,,,,");
    const Sortie s = Lancer(
        {QStringLiteral("--command"), QStringLiteral("299"), QStringLiteral("--option"), QStringLiteral("114=1")},
        ligne);
    ASSERT_EQ(s.statut, 0) << qPrintable(s.erreurs);
    const qsizetype debut = s.texte.indexOf(QStringLiteral("\ntime (UT)\tlongitude\tlatitude\tkind\n"));
    ASSERT_GE(debut, 0);
    int compares = 0;
    QStringList moments;
    for (const QString& l : s.texte.mid(debut).split(u'\n', Qt::SkipEmptyParts).mid(1)) {
        const QStringList c = l.split(u'\t');
        ASSERT_EQ(c.size(), 4) << qPrintable(l);
        EXPECT_EQ(c[3], QStringLiteral("total")) << qPrintable(l);
        moments << c[0];
        const QTime heure = QTime::fromString(c[0].mid(11), QStringLiteral("HH:mm"));
        if (!reference.count(c[0]) || heure < QTime(16, 50) || heure > QTime(19, 45)) continue;
        EXPECT_NEAR(c[1].toDouble(), reference[c[0]].first, 0.05) << qPrintable(l);
        EXPECT_NEAR(c[2].toDouble(), reference[c[0]].second, 0.05) << qPrintable(l);
        ++compares;
    }
    EXPECT_GE(compares, 30);
    ASSERT_FALSE(moments.isEmpty());
    EXPECT_LT(moments.front(), QStringLiteral("2024-04-08 17:00"));
    EXPECT_GT(moments.back(), QStringLiteral("2024-04-08 19:30"));
    // A chart far from any central eclipse: the tool says the layer has nothing to show.
    const Sortie sans = Lancer(
        {QStringLiteral("--command"), QStringLiteral("299"), QStringLiteral("--option"), QStringLiteral("114=1")});
    EXPECT_EQ(sans.statut, 1);
    EXPECT_TRUE(sans.erreurs.contains(QStringLiteral("no central solar eclipse"))) << qPrintable(sans.erreurs);
}

// The heliocentric chart drawn as a map of the solar system (107 with --helio-map), on its three
// scales: the bodies each scale shows (all but the Moon; the Earth to Mars; Jupiter to Pluto), their
// heliocentric longitudes and distances against data/references_carte_distances.tsv
// (references_carte_distances.mjs, astronomy-engine 2.1.19), to 0.01 degree and to the legend's
// thousandth of an AU, and their radii on the map: 90 (log10 d + 1), 150 d and 6 d.
TEST(OutilTableauCommande, HeliocentricDistanceMapOnItsThreeScales)
{
    std::map<int, std::pair<double, double>> reference;
    for (const QStringList& r : Reference("references_carte_distances.tsv"))
        if (r.size() == 3) reference[r[0].toInt()] = {r[1].toDouble(), r[2].toDouble()};
    ASSERT_EQ(reference.size(), 9u);
    const struct {
        const char* echelle;
        std::vector<int> points;
    } cas[] = {{"0", {0, 2, 3, 4, 5, 6, 7, 8, 9}}, {"1", {0, 2, 3, 4}}, {"2", {5, 6, 7, 8, 9}}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.echelle);
        const Sortie s = Lancer({QStringLiteral("--command"), QStringLiteral("107"), QStringLiteral("--helio-map"),
                                 QString::fromLatin1(c.echelle)});
        ASSERT_EQ(s.statut, 0) << qPrintable(s.erreurs);
        const std::vector<QStringList> lignes = s.Lignes();
        ASSERT_EQ(lignes.size(), c.points.size() + 1);
        EXPECT_EQ(lignes[0].join(u'|'), QStringLiteral("point|name|longitude|distance (AU)|radius"));
        for (size_t i = 0; i < c.points.size(); ++i) {
            const QStringList& l = lignes[i + 1];
            ASSERT_EQ(l.size(), 5);
            EXPECT_EQ(l[0].toInt(), c.points[i]);
            const auto [longitude, distance] = reference[c.points[i]];
            EXPECT_NEAR(l[2].toDouble(), longitude, 0.01) << qPrintable(l[1]);
            EXPECT_NEAR(l[3].toDouble(), distance, 0.0015) << qPrintable(l[1]);
            const double rayon = c.echelle[0] == '0'   ? 90 * (std::log10(distance) + 1)
                                 : c.echelle[0] == '1' ? 150 * distance
                                                       : 6 * distance;
            EXPECT_NEAR(l[4].toDouble(), rayon, 0.25) << qPrintable(l[1]);
        }
    }
    // The map belongs to the heliocentric chart only.
    AttendreRefus({QStringLiteral("--command"), QStringLiteral("78"), QStringLiteral("--helio-map"),
                                 QStringLiteral("0")}, QStringLiteral("--helio-map goes with the heliocentric chart"));
}

// The concordances (454) of a family file of six charts given with --file: one row a finding, the
// largest counts first, the names of the charts that share it; the signs of the Sun and of the Moon
// against data/references_concordances.tsv (references_concordances.mjs, astronomy-engine 2.1.19):
// every sign holding either, with its count and the charts, and no other.
TEST(OutilTableauCommande, ConcordancesOfAChartFile)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString fichier = dossier.path() + QStringLiteral("/Famille.gam");
    std::map<std::pair<int, int>, std::pair<int, QString>> attendus;
    {
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QStringList& r : Reference("references_concordances.tsv")) {
            if (r[0] == QLatin1String("chart")) f.write(r[1].toLatin1() + "\r\n");
            else if (r[0] == QLatin1String("sign")) attendus[{r[1].toInt(), r[2].toInt()}] = {r[3].toInt(), r[4]};
        }
    }
    ASSERT_EQ(attendus.size(), 8u);
    const Sortie s = Lancer({QStringLiteral("--command"), QStringLiteral("454"), QStringLiteral("--file"), fichier});
    ASSERT_EQ(s.statut, 0) << qPrintable(s.erreurs);
    const std::vector<QStringList> lignes = s.Lignes();
    ASSERT_GE(lignes.size(), 10u);
    EXPECT_EQ(lignes[0].join(u'|'), QStringLiteral("kind|point|name|value|count|total|charts"));
    const QStringList signes = {QStringLiteral("Bélier"), QStringLiteral("Taureau"), QStringLiteral("Gémeaux"),
                                QStringLiteral("Cancer"), QStringLiteral("Lion"), QStringLiteral("Vierge"),
                                QStringLiteral("Balance"), QStringLiteral("Scorpion"), QStringLiteral("Sagittaire"),
                                QStringLiteral("Capricorne"), QStringLiteral("Verseau"), QStringLiteral("Poissons")};
    int avant = 6, vus = 0;
    for (size_t i = 1; i < lignes.size(); ++i) {
        const QStringList& l = lignes[i];
        ASSERT_EQ(l.size(), 7) << qPrintable(l.join(u'|'));
        EXPECT_LE(l[4].toInt(), avant) << qPrintable(l.join(u'|'));
        avant = l[4].toInt();
        EXPECT_EQ(l[5], QStringLiteral("6"));
        EXPECT_EQ(l[6].split(QStringLiteral(", ")).size(), l[4].toInt()) << qPrintable(l.join(u'|'));
        if (l[0] != QLatin1String("sign") || l[1].toInt() > 1) continue;
        const auto a = attendus.find({l[1].toInt(), int(signes.indexOf(l[3]))});
        ASSERT_NE(a, attendus.end()) << qPrintable(l.join(u'|'));
        EXPECT_EQ(l[4].toInt(), a->second.first) << qPrintable(l.join(u'|'));
        EXPECT_EQ(l[6], a->second.second);
        ++vus;
    }
    EXPECT_EQ(vus, 8);
    // Without a file the tool says what the command needs.
    AttendreRefus({QStringLiteral("--command"), QStringLiteral("454")},
                  QStringLiteral("command 454 needs a chart file (--file)"));
}

// The comparison of an observed and a control chart file (307 with --file and --control): each file
// distributed (the planets in the signs) into its result file, then the observed counts O measured
// against the control counts C in standard deviations of a binomial count of D charts,
// z = (O - C) / sqrt((D - C) C / D), cut to one decimal toward minus infinity (" 2.9", "-.8", " 0").
// The Sun's counts of both files come from data/references_comparaison_statistique.tsv
// (references_comparaison_statistique.mjs, astronomy-engine 2.1.19).
TEST(OutilTableauCommande, ObservedAgainstControlChartFile)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString observe = dossier.path() + QStringLiteral("/Observe.gam"),
                  temoin = dossier.path() + QStringLiteral("/Temoin.gam");
    std::map<int, std::pair<int, int>> soleil;
    {
        QFile o(observe), t(temoin);
        ASSERT_TRUE(o.open(QIODevice::WriteOnly) && t.open(QIODevice::WriteOnly));
        for (const QStringList& r : Reference("references_comparaison_statistique.tsv")) {
            if (r[0] == QLatin1String("observed")) o.write(r[1].toLatin1() + "\r\n");
            else if (r[0] == QLatin1String("control")) t.write(r[1].toLatin1() + "\r\n");
            else if (r[0] == QLatin1String("sun")) soleil[r[1].toInt()] = {r[2].toInt(), r[3].toInt()};
        }
    }
    ASSERT_EQ(soleil.size(), 12u);
    const Sortie s = Lancer({QStringLiteral("--command"), QStringLiteral("307"), QStringLiteral("--file"), observe,
                             QStringLiteral("--control"), temoin});
    ASSERT_EQ(s.statut, 0) << qPrintable(s.erreurs);
    const std::vector<QStringList> lignes = s.Lignes();
    ASSERT_GE(lignes.size(), 3u);
    const QStringList signes = {QStringLiteral("Bélier"), QStringLiteral("Taureau"), QStringLiteral("Gémeaux"),
                                QStringLiteral("Cancer"), QStringLiteral("Lion"), QStringLiteral("Vierge"),
                                QStringLiteral("Balance"), QStringLiteral("Scorpion"), QStringLiteral("Sagittaire"),
                                QStringLiteral("Capricorne"), QStringLiteral("Verseau"), QStringLiteral("Poissons")};
    ASSERT_EQ(lignes[0].mid(1), signes);
    const auto ligne = std::find_if(lignes.begin(), lignes.end(),
                                    [](const QStringList& l) { return l[0] == QStringLiteral("Soleil"); });
    ASSERT_NE(ligne, lignes.end());
    ASSERT_EQ(ligne->size(), 13);
    const double d = 24;
    for (int signe = 0; signe < 12; ++signe) {
        const auto [o, c] = soleil[signe];
        const double z = std::floor(10 * (o - c) / std::sqrt((d - c) * c / d)) / 10;
        QString texte = QString::number(z, 'g', 6);
        if (texte.startsWith(QLatin1String("0."))) texte.remove(0, 1);
        else if (texte.startsWith(QLatin1String("-0."))) texte.remove(1, 1);
        if (z >= 0) texte.prepend(u' ');
        EXPECT_EQ((*ligne)[signe + 1], texte) << qPrintable(signes[signe]) << ' ' << o << ' ' << c;
    }
    // Each file is needed.
    AttendreRefus({QStringLiteral("--command"), QStringLiteral("307"), QStringLiteral("--file"), observe},
                  QStringLiteral("--control"));
}

// The hypothetical bodies 92, 93, 102 and 103 (Vulcain, Proserpine, Transpluto, Koré) placed on the
// configurable points 30 to 33 with --option OptPointsDef(N)=AUT,N,kind: the natal chart (78) shows
// them, by name, at the longitudes of data/references_points_hypothetiques.tsv
// (references_points_hypothetiques.mjs: their published elements through Kepler's equation, seen
// from the Earth of astronomy-engine 2.1.19), to 0.01 degree.
TEST(OutilTableauCommande, HypotheticalBodiesOnConfigurablePoints)
{
    const std::vector<QStringList> reference = Reference("references_points_hypothetiques.tsv");
    ASSERT_EQ(reference.size(), 4u);
    QStringList arguments{QStringLiteral("--command"), QStringLiteral("78")};
    for (size_t k = 0; k < reference.size(); ++k)
        arguments << QStringLiteral("--option")
                  << QStringLiteral("OptPointsDef(%1)=AUT,%1,%2").arg(30 + int(k)).arg(reference[k][0]);
    const Sortie s = Lancer(arguments);
    ASSERT_EQ(s.statut, 0) << qPrintable(s.erreurs);
    int vus = 0;
    for (const QStringList& l : s.Lignes()) {
        if (l.size() < 5 || l[1] != QLatin1String("78")) continue;
        const int point = l[2].toInt();
        if (point < 30 || point > 33) continue;
        const QStringList& r = reference[size_t(point - 30)];
        EXPECT_EQ(l[3], r[1]);
        EXPECT_LT(std::fabs(std::remainder(l[4].toDouble() - r[2].toDouble(), 360.0)), 0.01) << qPrintable(r[1]);
        ++vus;
    }
    EXPECT_EQ(vus, 4);
    // A line that defines another point than the one named is refused.
    AttendreRefus({QStringLiteral("--command"), QStringLiteral("78"), QStringLiteral("--option"),
                   QStringLiteral("OptPointsDef(30)=AUT,31,92")},
                  QStringLiteral("needs a point line for point 30"));
}

namespace {

// Packed sexagesimal "DDD.MMSSss" (degrees or hours, two digits of minutes, then seconds) -> decimal.
double DepuisSexagesimal(const QString& texte)
{
    const qsizetype point = texte.indexOf(u'.');
    const QString entier = point < 0 ? texte : texte.left(point);
    const QString fraction = (point < 0 ? QString() : texte.mid(point + 1)).leftJustified(4, u'0');
    const double secondes = (fraction.mid(2, 2) + u'.' + fraction.mid(4)).toDouble();
    return entier.toDouble() + fraction.left(2).toDouble() / 60 + secondes / 3600;
}

}  // namespace

// The calculator's conversions (268 with --values), each number typed on its keys, against
// sexagesimal arithmetic done here: 12h 30m 45s of time are 187 degrees 41' 15" of arc; the Lahiri
// offset at J2000, 23 degrees 51' 25.53" (Indian Astronomical Ephemeris), is 23.857092 degrees. The
// packed results to the second shown (half a second), the decimal ones to 2e-6 degree.
TEST(OutilTableauCommande, CalculatorConversions)
{
    const QStringList valeurs = {QStringLiteral("12.3045"), QStringLiteral("187.4115"), QStringLiteral("23.512553"),
                                 QStringLiteral("23.8570917"), QStringLiteral("0.5")};
    const Sortie s = Lancer({QStringLiteral("--command"), QStringLiteral("268"), QStringLiteral("--values"),
                             valeurs.join(u',')});
    ASSERT_EQ(s.statut, 0) << qPrintable(s.erreurs);
    const std::vector<QStringList> lignes = s.Lignes();
    ASSERT_EQ(lignes.size(), size_t(valeurs.size()) + 1);
    EXPECT_EQ(lignes[0].join(u'|'),
              QStringLiteral("value|hours to degrees|degrees to hours|packed to decimal|decimal to packed"));
    const double seconde = 0.5 / 3600 + 1e-9;
    for (qsizetype k = 0; k < valeurs.size(); ++k) {
        const QStringList& l = lignes[size_t(k) + 1];
        SCOPED_TRACE(qPrintable(valeurs[k]));
        ASSERT_EQ(l.size(), 5);
        EXPECT_EQ(l[0], valeurs[k]);
        const double sexagesimal = DepuisSexagesimal(valeurs[k]), decimal = valeurs[k].toDouble();
        EXPECT_NEAR(DepuisSexagesimal(l[1]), std::fmod(15 * sexagesimal, 360.0), seconde) << qPrintable(l[1]);
        EXPECT_NEAR(DepuisSexagesimal(l[2]), std::fmod(sexagesimal, 360.0) / 15, seconde) << qPrintable(l[2]);
        EXPECT_NEAR(l[3].toDouble(), sexagesimal, 2e-6) << qPrintable(l[3]);
        EXPECT_NEAR(DepuisSexagesimal(l[4]), decimal, seconde) << qPrintable(l[4]);
    }
    EXPECT_EQ(lignes[1][1], QStringLiteral("187.4115"));
    EXPECT_EQ(lignes[4][4], QStringLiteral("023.5126"));
    // The numbers are typed on the keys: no sign, no letters.
    const Sortie faux = Lancer({QStringLiteral("--command"), QStringLiteral("268"), QStringLiteral("--values"),
                                QStringLiteral("-12.5")});
    EXPECT_EQ(faux.statut, 2);
}

// The rectification (535) of the chart of 15 June 1990, 12:30 UT at Paris, on the day of --date
// (1 January 2024), for the events of --events (3 September 2008 and 21 May 2012), the Sun with the
// conjunction: the moments the Midheaven and the Ascendant reach the Sun of each event (event k as
// the pseudo-planet k - 1; each row names its event by its date, and the Sun as the planet
// rectified), against
// data/references_rectification_outil.tsv (references_rectification_outil.mjs, astronomy-engine
// 2.1.19), to 2 seconds.
TEST(OutilTableauCommande, RectificationCandidatesOfTwoEvents)
{
    std::map<std::pair<QString, QString>, int> attendus;   // (point reached, moving point) -> seconds
    for (const QStringList& r : Reference("references_rectification_outil.tsv")) {
        ASSERT_EQ(r.size(), 3);
        const QTime t = QTime::fromString(r[2], QStringLiteral("HH:mm:ss"));
        // Event 1 and event 2, named in the list by their dates.
        attendus[{r[0] == QLatin1String("1") ? QStringLiteral("03.Sep.2008") : QStringLiteral("21.Mai.2012"), r[1]}] =
            t.msecsSinceStartOfDay() / 1000;
    }
    ASSERT_EQ(attendus.size(), 4u);
    const Sortie s = Lancer({QStringLiteral("--command"), QStringLiteral("535"), QStringLiteral("--date"),
                             QStringLiteral("2024-01-01"), QStringLiteral("--events"),
                             QStringLiteral("2008-09-03,2012-05-21")},
                            QStringLiteral("Essai,1990061512.30,002E2100,48N5200,France,Paris,UT,M.,,,,"));
    ASSERT_EQ(s.statut, 0) << qPrintable(s.erreurs);
    const std::vector<QStringList> lignes = s.Lignes();
    ASSERT_EQ(lignes.size(), 5u) << qPrintable(s.texte);
    static const QRegularExpression forme(QStringLiteral("^01\\.Jan\\.2024 (\\d\\d)h (\\d\\d)m (\\d\\d)s$"));
    for (size_t i = 1; i < lignes.size(); ++i) {
        const QStringList& l = lignes[i];
        // The moving angle, its position, the aspect, the event (named by its date, as the
        // rectification's list keeps it), the planet rectified (the Sun), the target's position
        // (no row has one: hidden in the window), the date.
        ASSERT_EQ(l.size(), 7) << qPrintable(l.join(u'|'));
        const QRegularExpressionMatch m = forme.match(l[6]);
        ASSERT_TRUE(m.hasMatch()) << qPrintable(l[6]);
        EXPECT_EQ(l[2], QStringLiteral("000°"));
        EXPECT_EQ(l[4], QStringLiteral("Soleil"));
        const auto a = attendus.find({l[3], l[0]});
        ASSERT_NE(a, attendus.end()) << qPrintable(l.join(u'|'));
        const int secondes = m.captured(1).toInt() * 3600 + m.captured(2).toInt() * 60 + m.captured(3).toInt();
        EXPECT_NEAR(secondes, a->second, 2) << qPrintable(l.join(u'|'));
        attendus.erase(a);
    }
    EXPECT_TRUE(attendus.empty());
    // Without events the tool says what the command needs.
    AttendreRefus({QStringLiteral("--command"), QStringLiteral("535")}, QStringLiteral("--events"));
}

// The directed chart of command 374 (secondary directions in mundo): the RAMC moves so that the
// progressed Sun keeps the natal Sun's place in its semi-arc, and every natal point keeps its natal
// house position at that RAMC. So the directed Sun is the progressed Sun: astronomy-engine 2.1.19,
// the apparent Sun of date at the natal moment + the age in days / 365.24219647 (for 1 June 2024,
// 1965-05-13 18:38 UT): 52.7693. The natal points spread over the chart as their houses do (they all
// stood on the directed Ascendant when the natal house positions were not worked out).
TEST(OutilTableauCommande, TheChartDirectedInMundoKeepsTheNatalHousesAroundTheProgressedSun)
{
    const Sortie s = Lancer({QStringLiteral("--command"), QStringLiteral("374"), QStringLiteral("--date"),
                             QStringLiteral("2024-06-01")});
    ASSERT_EQ(s.statut, 0) << qPrintable(s.erreurs);
    std::map<int, double> dirige;
    for (const QStringList& l : s.Lignes())
        if (l.size() == 8 && l[0] == QLatin1String("2") && l[1] == QLatin1String("374"))
            dirige[l[2].toInt()] = l[4].toDouble();
    ASSERT_EQ(dirige.count(0), 1u) << qPrintable(s.texte);
    EXPECT_NEAR(std::remainder(dirige[0] - 52.7693, 360.0), 0.0, 0.001);
    for (int a = 0; a <= 9; ++a)
        for (int b = a + 1; b <= 9; ++b) {
            ASSERT_TRUE(dirige.count(a) && dirige.count(b)) << a << " " << b;
            EXPECT_GT(std::fabs(std::remainder(dirige[a] - dirige[b], 360.0)), 0.5) << a << " and " << b;
        }
}

// The East point row of the dial's positions table (411) of the chart kLigne (15 March 1965, 13:30
// UT in Paris, 2°21' E), in French and in English: 106.404 degrees, 16°24' Cancer, the ecliptic
// degree of right ascension RAMC + 90 degrees for the apparent RAMC of 17.790 degrees and the true
// obliquity of 23.4445 degrees, computed apart with ERFA (eraGst06a, eraObl06 and eraNut06a, Delta T
// 35.7 s; astronomy-engine's SiderealTime gives the same RAMC).
TEST(OutilTableauCommande, TheEastPointIsTheDegreeRisingAtTheEquator)
{
    for (const auto& [langue, nom] : {std::pair{"FR", "Point Est"}, std::pair{"US", "East Point"}}) {
        SCOPED_TRACE(langue);
        const Sortie s = Lancer({QStringLiteral("--command"), QStringLiteral("411"), QStringLiteral("--lang"),
                                 QString::fromLatin1(langue)});
        ASSERT_EQ(s.statut, 0) << qPrintable(s.erreurs);
        int trouvees = 0;
        for (const QStringList& l : s.Lignes()) {
            if (l.value(0) != QString::fromLatin1(nom)) continue;
            ++trouvees;
            EXPECT_EQ(l.value(1), QStringLiteral("16° 24'  Cancer")) << qPrintable(l.join(u'|'));
            EXPECT_EQ(l.value(5).trimmed(), QStringLiteral("106° 24'")) << qPrintable(l.join(u'|'));
        }
        EXPECT_EQ(trouvees, 1) << qPrintable(s.texte);
    }
}

}  // namespace essai_outil_tableau
