// The developer's tool RechercheDates, run as people outside the code run it: its events against
// an independent computation (the npm package astronomy-engine 2.1.19, whose times are committed
// with the scripts that made them: data/references_outil_recherche.mjs for the transits of the Sun,
// Mercury and Mars of 2024 to a natal chart, data/references_recherche.mjs for the stations), the
// exact moments inside the orbs that the same search prints, the kind of each event, and the exit
// status the user reads when the search stops at its record limit or the arguments are wrong.
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace essai_outil_recherche {

namespace {

// 15 March 1965, 14:30 at Paris (UT + 1): 13:30 UT, as in references_outil_recherche.mjs.
const QString kLigne =
    QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");
constexpr double kJ2000 = 2451545.0;

struct Sortie {
    int statut = -1;
    QString texte, erreurs;
};

Sortie Lancer(const QStringList& options, int commande = 106)
{
    QProcess outil;
    outil.start(QStringLiteral(VELMOR_RECHERCHE_DATES),
                QStringList{QStringLiteral("--chart"), kLigne, QStringLiteral("--command"), QString::number(commande)} +
                    options);
    EXPECT_TRUE(outil.waitForFinished(300000)) << qPrintable(options.join(u' '));
    Sortie s;
    s.statut = outil.exitStatus() == QProcess::NormalExit ? outil.exitCode() : -1;
    s.texte = QString::fromUtf8(outil.readAllStandardOutput());
    s.erreurs = QString::fromUtf8(outil.readAllStandardError());
    return s;
}

// One line of the tool: Julian day, moving point, target, aspect (or kind), kind of the event.
struct Ligne {
    double jour = 0;   // days from J2000.0
    int mobile = 0, cible = 0;
    QString aspect, nature;
};

std::vector<Ligne> Lignes(const Sortie& s)
{
    std::vector<Ligne> r;
    for (const QString& l : s.texte.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList c = l.split(u'\t');
        EXPECT_EQ(c.size(), 5) << qPrintable(l);
        if (c.size() != 5) continue;
        r.push_back({c[0].toDouble() - kJ2000, c[1].toInt(), c[2].toInt(), c[3], c[4]});
    }
    return r;
}

QStringList LignesFichier(const char* nom)
{
    QFile f(QStringLiteral(VELMOR_TEST_DATA) + QString::fromLatin1(nom));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nom;
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// A place as the list shows it, "22° 17'  Sagittarius": degrees and minutes within the sign.
double Degres(const QString& cellule)
{
    const QStringList m = cellule.simplified().split(u' ');
    return m.value(0).chopped(1).toDouble() + m.value(1).chopped(1).toDouble() / 60;
}

// The longitude of a place as the list shows it, "27° 05'  Aries": the sign's start and the
// degrees and minutes within it.
double Longitude(const QString& cellule)
{
    static const QStringList signes = {
        QStringLiteral("Aries"),     QStringLiteral("Taurus"),   QStringLiteral("Gemini"),
        QStringLiteral("Cancer"),    QStringLiteral("Leo"),      QStringLiteral("Virgo"),
        QStringLiteral("Libra"),     QStringLiteral("Scorpio"),  QStringLiteral("Sagittarius"),
        QStringLiteral("Capricorn"), QStringLiteral("Aquarius"), QStringLiteral("Pisces")};
    const qsizetype signe = signes.indexOf(cellule.simplified().section(u' ', -1));
    return signe < 0 ? -1000 : 30.0 * double(signe) + Degres(cellule);
}

const QStringList kTransits2024 = {QStringLiteral("--from"),   QStringLiteral("2024-01-01"),
                                   QStringLiteral("--to"),     QStringLiteral("2025-01-01"),
                                   QStringLiteral("--movers"), QStringLiteral("0,2,4"),
                                   QStringLiteral("--aspects"), QStringLiteral("0,90,180")};

}  // namespace

// Every exact transit of the Sun, Mercury and Mars of 2024 to the natal Sun..Pluto by conjunction,
// square and opposition is found once, at its astronomy-engine time. The search stops within 0.001
// degree of its target; the two ephemerides differ by up to 0.002 degree on the natal points and
// the moving ones (0.005 on the natal Neptune of 1965, where astronomy-engine's outer planets
// are the coarser), so the time agrees within 0.003 degree at the moving point's speed (4.3
// minutes for the Sun), 0.006 degree for the natal Neptune.
TEST(OutilRechercheDates, ExactTransitsAgreeWithAstronomyEngine)
{
    const Sortie s = Lancer(kTransits2024 + QStringList{QStringLiteral("--exact")});
    ASSERT_EQ(s.statut, 0) << qPrintable(s.erreurs);
    const std::vector<Ligne> lignes = Lignes(s);
    std::vector<bool> retrouvee(lignes.size(), false);
    int references = 0;
    for (const QString& l : LignesFichier("references_outil_recherche.tsv")) {
        const QStringList c = l.split(u'\t');
        ASSERT_EQ(c.size(), 5) << qPrintable(l);
        ++references;
        const int mobile = c[0].toInt(), cible = c[1].toInt();
        const double angle = c[2].toDouble(), jour = c[3].toDouble(), vitesse = std::abs(c[4].toDouble());
        const double tolerance = (cible == 8 ? 0.006 : 0.003) / vitesse;
        int trouvees = 0;
        for (size_t i = 0; i < lignes.size(); ++i) {
            const Ligne& t = lignes[i];
            if (t.mobile != mobile || t.cible != cible || std::abs(t.aspect.toDouble() - angle) > 1e-6) continue;
            if (std::abs(t.jour - jour) > tolerance) continue;
            ++trouvees;
            retrouvee[i] = true;
            EXPECT_EQ(t.nature, QStringLiteral("exact")) << qPrintable(l);
        }
        EXPECT_EQ(trouvees, 1) << "reference " << qPrintable(l) << " (tolerance " << tolerance * 1440 << " min)";
    }
    EXPECT_GT(references, 100);
    // Nothing else is printed for the natal Sun..Pluto, and only the chosen points move.
    for (size_t i = 0; i < lignes.size(); ++i) {
        const Ligne& t = lignes[i];
        EXPECT_TRUE(t.mobile == 0 || t.mobile == 2 || t.mobile == 4) << t.mobile;
        EXPECT_EQ(t.nature, QStringLiteral("exact"));
        if (t.cible >= 0 && t.cible <= 9) {
            EXPECT_TRUE(retrouvee[i]) << "no reference for " << t.jour << " " << t.mobile << " " << t.cible << " "
                                      << qPrintable(t.aspect);
        }
    }
}

// Without --exact the same search prints the orb entries and exits: each exact moment lies inside
// an orb of its pair (entered, or already in orb when the period starts) that it has not left yet.
TEST(OutilRechercheDates, ExactMomentsLieBetweenTheOrbEntryAndExit)
{
    const Sortie exactes = Lancer(kTransits2024 + QStringList{QStringLiteral("--exact")});
    const Sortie orbes = Lancer(kTransits2024);
    ASSERT_EQ(exactes.statut, 0) << qPrintable(exactes.erreurs);
    ASSERT_EQ(orbes.statut, 0) << qPrintable(orbes.erreurs);
    const std::vector<Ligne> bords = Lignes(orbes);
    int verifiees = 0;
    for (const Ligne& e : Lignes(exactes)) {
        // The edges of the same pair and aspect, in date order.
        const Ligne* entree = nullptr;
        const Ligne* sortieApres = nullptr;
        bool sortieAvant = false;
        for (const Ligne& b : bords) {
            if (b.mobile != e.mobile || b.cible != e.cible || b.aspect != e.aspect) continue;
            if (b.jour <= e.jour && (b.nature == QLatin1String("enter") || b.nature == QLatin1String("in-orb"))) {
                entree = &b;
                sortieAvant = false;
            } else if (b.jour <= e.jour && b.nature == QLatin1String("leave")) {
                sortieAvant = true;
            } else if (b.jour > e.jour && b.nature == QLatin1String("leave") && !sortieApres) {
                sortieApres = &b;
            }
        }
        const QString quoi = QStringLiteral("%1 %2 %3 at %4").arg(e.mobile).arg(e.cible).arg(e.aspect).arg(e.jour);
        ASSERT_NE(entree, nullptr) << qPrintable(quoi);
        EXPECT_FALSE(sortieAvant) << qPrintable(quoi);
        // An orb still open on 1 January 2025 has no exit in the period.
        if (sortieApres) {
            EXPECT_GT(sortieApres->jour, entree->jour) << qPrintable(quoi);
        }
        ++verifiees;
    }
    EXPECT_GT(verifiees, 100);
    for (const Ligne& b : bords) EXPECT_NE(b.nature, QStringLiteral("exact"));
}

// The stations of Mercury and Mars of 2024 carry their kind in the fifth column, at the
// astronomy-engine times of references_recherche.tsv (within the 0.001 degree of the search at a
// speed near 0: a few hours).
TEST(OutilRechercheDates, StationsAreNamedAndDated)
{
    const Sortie s = Lancer({QStringLiteral("--from"), QStringLiteral("2024-01-01"), QStringLiteral("--to"),
                             QStringLiteral("2025-01-01"), QStringLiteral("--movers"), QStringLiteral("2,4"),
                             QStringLiteral("--aspects"), QStringLiteral("0"), QStringLiteral("--exact"),
                             QStringLiteral("--stations")});
    ASSERT_EQ(s.statut, 0) << qPrintable(s.erreurs);
    const std::vector<Ligne> lignes = Lignes(s);
    int stations = 0;
    for (const QString& l : LignesFichier("references_recherche.tsv")) {
        const QStringList c = l.split(u'\t');
        if (c.size() < 5 || c[0] != QLatin1String("station")) continue;
        const int corps = c[1] == QLatin1String("Mercury") ? 2 : (c[1] == QLatin1String("Mars") ? 4 : -1);
        if (corps < 0) continue;
        const QString nature = c[2] == QLatin1String("R") ? QStringLiteral("station-R") : QStringLiteral("station-D");
        int trouvees = 0;
        for (const Ligne& t : lignes)
            if (t.mobile == corps && t.nature == nature && std::abs(t.jour - c[3].toDouble()) < 0.25) ++trouvees;
        EXPECT_EQ(trouvees, 1) << qPrintable(l);
        ++stations;
    }
    EXPECT_EQ(stations, 8);   // Mercury's seven stations of 2024, Mars turning retrograde in December
}

// With --list the tool prints the results table the program shows for the search, heading first:
// here the moving point, its position, the aspect, the natal point, its position and the date (the
// positions' columns of the factory settings), then the aspect the two points form in the natal
// chart. Mars squares the natal Mercury on 2024-01-19 18:00:38 UT (day 8784.250443 in
// references_outil_recherche.tsv), shown to the minute; at an exact square both stand at the same
// degree and minute of two cardinal signs. The natal Mars (166.365°) and Mercury (11.338°) are
// 155.03° apart (astronomy-engine 2.1.19, 15 March 1965 13:30 UT): the aspect of 154.29°.
TEST(OutilRechercheDates, TheListKindPrintsTheTableTheProgramShows)
{
    const Sortie s = Lancer({QStringLiteral("--from"), QStringLiteral("2024-01-01"), QStringLiteral("--to"),
                             QStringLiteral("2024-02-01"), QStringLiteral("--movers"), QStringLiteral("4"),
                             QStringLiteral("--aspects"), QStringLiteral("0,90,180"), QStringLiteral("--exact"),
                             QStringLiteral("--list"), QStringLiteral("0")});
    ASSERT_EQ(s.statut, 0) << qPrintable(s.erreurs);
    const QStringList lignes = s.texte.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(lignes.size(), 2) << qPrintable(s.texte);
    EXPECT_EQ(lignes[0], QStringLiteral("Planet\tPosition\tAspect\tPlanet\tPosition\tDate\tNatal :"));
    const QStringList carre = lignes.filter(QStringLiteral("\tMercury\t"));
    ASSERT_EQ(carre.size(), 1) << qPrintable(s.texte);
    const QStringList c = carre[0].split(u'\t');
    ASSERT_EQ(c.size(), 7) << qPrintable(carre[0]);
    EXPECT_EQ(c[6], QStringLiteral("154"));
    EXPECT_EQ(c[0], QStringLiteral("Mars"));
    EXPECT_EQ(c[2], QStringLiteral("270\u00b0"));
    EXPECT_TRUE(c[1].endsWith(QStringLiteral("Capricorn"))) << qPrintable(c[1]);
    EXPECT_TRUE(c[4].endsWith(QStringLiteral("Aries"))) << qPrintable(c[4]);
    EXPECT_EQ(c[1].section(u' ', 0, 1), c[4].section(u' ', 0, 1));
    EXPECT_TRUE(c[5].startsWith(QStringLiteral("19.01.2024 18h 00"))) << qPrintable(c[5]);
    // The two-date kind adds the column of ends; exact moments have none to show, so it stays hidden.
    const Sortie deux = Lancer({QStringLiteral("--from"), QStringLiteral("2024-01-01"), QStringLiteral("--to"),
                                QStringLiteral("2024-02-01"), QStringLiteral("--movers"), QStringLiteral("4"),
                                QStringLiteral("--aspects"), QStringLiteral("0,90,180"), QStringLiteral("--exact"),
                                QStringLiteral("--list"), QStringLiteral("1")});
    ASSERT_EQ(deux.statut, 0) << qPrintable(deux.erreurs);
    EXPECT_EQ(deux.texte.split(u'\n', Qt::SkipEmptyParts).value(0), lignes[0]);
}

// The table of months (--list 4) of Mars's transits of the first quarter of 2024: with exact moments
// only, each aspect's value stands alone in the month of its moment (Mars squares the natal Mercury
// on 2024-01-19, the natal Neptune on 2024-03-10: days 8784.250443 and 8834.441186 of
// references_outil_recherche.tsv, astronomy-engine 2.1.19); with the orbs, each period's value is
// marked "+" in the month the tool dates its orb entry and "~" in the month of its exit, the exact
// moment between them.
TEST(OutilRechercheDates, TheTableOfMonthsMarksEachPeriodsEntryAndExit)
{
    const QStringList base = {QStringLiteral("--from"),   QStringLiteral("2024-01-01"), QStringLiteral("--to"),
                              QStringLiteral("2024-04-01"), QStringLiteral("--movers"), QStringLiteral("4"),
                              QStringLiteral("--aspects"), QStringLiteral("0,90,180")};
    const Sortie exactes = Lancer(base + QStringList{QStringLiteral("--exact"), QStringLiteral("--list"),
                                                     QStringLiteral("4")});
    const Sortie periodes = Lancer(base + QStringList{QStringLiteral("--list"), QStringLiteral("4")});
    const Sortie evenements = Lancer(base);
    for (const Sortie* s : {&exactes, &periodes, &evenements}) ASSERT_EQ(s->statut, 0) << qPrintable(s->erreurs);
    const auto rangee = [](const Sortie& s, const QString& nom) {
        const QStringList l = s.texte.split(u'\n').filter(QRegularExpression(QStringLiteral("^Mars-") + nom + u'\t'));
        return l.size() == 1 ? l[0].split(u'\t') : QStringList();
    };
    ASSERT_EQ(exactes.texte.section(u'\n', 0, 0), QStringLiteral("Month\t1.2024\t2.2024\t3.2024\t4.2024\t5.2024\t"
                                                                  "6.2024\t7.2024\t8.2024\t9.2024\t10.2024\t"
                                                                  "11.2024\t12.2024\t1.2025"));
    // The month column of a day number (days from J2000.0, UT): January 2024 is column 1.
    const auto colonne = [](double jour) {
        const QDate d = QDateTime::fromMSecsSinceEpoch(qint64((jour + kJ2000 - 2440587.5) * 86400000.0),
                                                       QTimeZone::utc()).date();
        return (d.year() - 2024) * 12 + d.month();
    };
    const struct {
        const char* nom;
        int code;
        const char* valeur;
        double exact;
    } cas[] = {{"Mercury", 2, "270\u00b0", 8784.250443}, {"Neptune", 8, "090\u00b0", 8834.441186}};
    const std::vector<Ligne> bords = Lignes(evenements);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString valeur = QString::fromUtf8(c.valeur);
        QStringList attendue(14, QString());
        attendue[0] = QStringLiteral("Mars-") + QString::fromLatin1(c.nom);
        attendue[colonne(c.exact)] = valeur;
        EXPECT_EQ(rangee(exactes, QString::fromLatin1(c.nom)), attendue);
        // The orb's edges as the tool prints them.
        double entree = 0, sortie = 0;
        for (const Ligne& b : bords) {
            if (b.mobile != 4 || b.cible != c.code) continue;
            if (b.nature == QLatin1String("enter")) entree = b.jour;
            if (b.nature == QLatin1String("leave")) sortie = b.jour;
        }
        ASSERT_GT(entree, 0);
        ASSERT_GT(sortie, 0);
        EXPECT_LT(entree, c.exact);
        EXPECT_GT(sortie, c.exact);
        attendue.fill(QString());
        attendue[0] = QStringLiteral("Mars-") + QString::fromLatin1(c.nom);
        attendue[colonne(entree)] = valeur + u'+';
        QString& fin = attendue[colonne(sortie)];
        fin += (fin.isEmpty() ? QString() : QStringLiteral(" ")) + valeur + u'~';
        EXPECT_EQ(rangee(periodes, QString::fromLatin1(c.nom)), attendue);
    }
}

// What the user reads when the search cannot give everything: a stop at the record limit ends with
// status 3 and says so; wrong arguments end with status 2 and say what is wrong.
// The aspectarians of the transit engine run through the tool as in the program. The heliocentric
// aspectarian to the natal chart (602) with stations and signs asked gives sign ingresses and no
// station: Mercury enters Aries on 2024-03-04 13:10:43 UT (day 8828.549119, astronomy-engine 2.1.19,
// data/references_helio.mjs, to the 60" its aberration and the ephemerides' difference make at 4.75
// degrees a day). The aspectarian of the sky (113) over May 2024, Jupiter and Uranus moving, their
// exact conjunction asked, finds their conjunction of 21 April 2024 (day 8876.606864,
// references_transits.tsv, to 15" at 0.18 degree a day) only in the list of the pairs of points
// (display kind 6), which takes in half a year before and after the period.
TEST(OutilRechercheDates, TheAspectariansOfTheTransitEngineRunAsInTheProgram)
{
    const Sortie helio = Lancer({QStringLiteral("--from"), QStringLiteral("2024-01-01"), QStringLiteral("--to"),
                                 QStringLiteral("2024-04-01"), QStringLiteral("--movers"), QStringLiteral("2,3,4"),
                                 QStringLiteral("--stations"), QStringLiteral("--signs")},
                                602);
    ASSERT_EQ(helio.statut, 0) << qPrintable(helio.erreurs);
    bool belier = false;
    int signes = 0;
    for (const Ligne& l : Lignes(helio)) {
        EXPECT_FALSE(l.nature.startsWith(QStringLiteral("station"))) << l.jour;
        if (l.nature != QStringLiteral("sign")) continue;
        ++signes;
        if (l.mobile == 2 && l.cible == -34) {
            EXPECT_NEAR(l.jour, 8828.549119, 60.0 / 3600 / 4.75);
            belier = true;
        }
    }
    EXPECT_TRUE(belier);
    EXPECT_GE(signes, 17);
    const QStringList mai = {QStringLiteral("--from"),   QStringLiteral("2024-05-01"), QStringLiteral("--to"),
                             QStringLiteral("2024-06-01"), QStringLiteral("--movers"), QStringLiteral("5,7"),
                             QStringLiteral("--aspects"), QStringLiteral("0"),         QStringLiteral("--exact")};
    for (const bool paires : {false, true}) {
        SCOPED_TRACE(paires);
        const Sortie s =
            Lancer(paires ? mai + QStringList{QStringLiteral("--display"), QStringLiteral("6")} : mai, 113);
        ASSERT_EQ(s.statut, 0) << qPrintable(s.erreurs);
        bool conjonction = false;
        for (const Ligne& l : Lignes(s))
            if (l.cible == 5 && l.mobile == 7 && l.nature == QStringLiteral("exact"))
                conjonction = std::abs(l.jour - 8876.606864) < 15.0 / 3600 / 0.18;
        EXPECT_EQ(conjonction, paires);
    }
}

// What holds on the first day of an aspectarian (each moving point's sign and, for the planets
// with stations, its direction of motion) is dated on that day in the calendar, whichever way the
// sky of the technique runs: the transits (also those to the progressions, which said nothing of
// the first day), the converse transits (the sky mirrored about the birth), the secondary
// progressions to the natal chart, the converse progressions (their sky runs backwards) and the
// solar arc (the natal points moved by the arc, no direction of motion; it named the transiting
// sky's signs). The signs and directions come from astronomy-engine 2.1.19
// (data/references_debut_aspectariens.mjs; every body there stands 2.6 degrees or more from a sign
// boundary). Sign s is the event code s - 35.
TEST(OutilRechercheDates, WhatHoldsOnTheFirstDayIsDatedThatDayInEveryTechnique)
{
    struct Cas {
        int commande;
        const char* technique;
        int signes[3];     // Sun, Mercury, Mars
        const char* sens;  // Mercury, Mars: R retrograde, D direct, - no direction recorded
    };
    const Cas cas[] = {
        {113, "transits", {10, 9, 9}, "RD"},
        {400, "transits to the progressions", {10, 9, 9}, "RD"},
        {596, "converse transits", {3, 2, 3}, "DD"},
        {395, "secondary progressions", {2, 1, 6}, "DD"},
        {359, "converse progressions", {10, 10, 6}, "DD"},
        {408, "solar arc", {2, 3, 8}, "--"},
    };
    constexpr double kPremierJour = 2460310.5 - kJ2000;   // 2024-01-01 0h UT
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.technique);
        const Sortie s = Lancer({QStringLiteral("--from"), QStringLiteral("2024-01-01"), QStringLiteral("--to"),
                                 QStringLiteral("2025-01-01"), QStringLiteral("--movers"), QStringLiteral("0,2,4"),
                                 QStringLiteral("--aspects"), QStringLiteral("0,90"), QStringLiteral("--signs"),
                                 QStringLiteral("--stations")},
                                c.commande);
        ASSERT_EQ(s.statut, 0) << qPrintable(s.erreurs);
        int signes = 0, sens = 0;
        for (const Ligne& l : Lignes(s)) {
            const bool etat = l.nature.endsWith(QStringLiteral("-at-start"));
            const bool auDebut = etat || l.nature == QStringLiteral("in-orb");
            if (!auDebut && std::abs(l.jour - kPremierJour) > 1e-6) continue;
            // Nothing said of the first day is dated elsewhere, nor left unnamed.
            EXPECT_TRUE(auDebut) << qPrintable(l.nature) << " of " << l.mobile;
            EXPECT_NEAR(l.jour, kPremierJour, 1e-6) << qPrintable(l.nature) << " of " << l.mobile;
            if (!etat) continue;
            const int rang = l.mobile == 0 ? 0 : l.mobile == 2 ? 1 : 2;
            if (l.nature == QStringLiteral("sign-at-start")) {
                EXPECT_EQ(l.cible, c.signes[rang] - 35) << l.mobile;
                ++signes;
            } else {
                ASSERT_NE(rang, 0);
                const char attendu = c.sens[rang - 1];
                EXPECT_EQ(l.nature, attendu == 'R'   ? QStringLiteral("retrograde-at-start")
                                    : attendu == 'D' ? QStringLiteral("direct-at-start")
                                                     : QStringLiteral("none"))
                    << l.mobile;
                ++sens;
            }
        }
        EXPECT_EQ(signes, 3);
        EXPECT_EQ(sens, c.sens[0] == '-' ? 0 : 2);
    }
}

// In the aspectarian of the sky (113) a pair of moving points already in orb on the first day is
// listed once, each point with its own place: Mercury at 262.2805 degrees (22 17' Sagittarius) and
// Mars at 267.3086 (27 19') on 2024-01-01 0h UT, astronomy-engine 2.1.19
// (data/references_debut_aspectariens.mjs), shown to the minute within a minute.
TEST(OutilRechercheDates, APairOfMovingPointsInOrbOnTheFirstDayIsListedOnceWithItsPlaces)
{
    const Sortie s = Lancer({QStringLiteral("--from"), QStringLiteral("2024-01-01"), QStringLiteral("--to"),
                             QStringLiteral("2024-02-01"), QStringLiteral("--movers"), QStringLiteral("2,4"),
                             QStringLiteral("--aspects"), QStringLiteral("0"), QStringLiteral("--list"),
                             QStringLiteral("1")},
                            113);
    ASSERT_EQ(s.statut, 0) << qPrintable(s.erreurs);
    const QStringList premiers = s.texte.split(u'\n', Qt::SkipEmptyParts).filter(QStringLiteral("01.01.2024 00h"));
    ASSERT_EQ(premiers.size(), 1) << qPrintable(s.texte);
    const QStringList c = premiers[0].split(u'\t');
    ASSERT_GE(c.size(), 5) << qPrintable(premiers[0]);
    const QString mercure = c[0] == QStringLiteral("Mercury") ? c[1] : c[4];
    const QString mars = c[0] == QStringLiteral("Mercury") ? c[4] : c[1];
    EXPECT_TRUE(c[0] == QStringLiteral("Mercury") || c[3] == QStringLiteral("Mercury")) << qPrintable(premiers[0]);
    EXPECT_EQ(c[2], QStringLiteral("000\u00b0"));
    EXPECT_TRUE(mercure.endsWith(QStringLiteral("Sagittarius"))) << qPrintable(mercure);
    EXPECT_TRUE(mars.endsWith(QStringLiteral("Sagittarius"))) << qPrintable(mars);
    EXPECT_NEAR(Degres(mercure), 262.2805 - 240, 1.0 / 60) << qPrintable(mercure);
    EXPECT_NEAR(Degres(mars), 267.3086 - 240, 1.0 / 60) << qPrintable(mars);
}

// What the searches against a fixed chart list as already in orb on the first day (2024-01-01 0h
// UT) is measured against the chart they aim at, and a pair found from both of its ends is two
// pairs there. The transits to the natal chart (186): the moving Sun squares the natal Mercury
// within 1.30 degree and the moving Mercury the natal Sun within 2.48 (the second was dropped as a
// repeat of the first). The transits to the progressions (400) aim at the natal points progressed
// to that day: the Sun (280.0389) trines the progressed Uranus within 0.67 and Mars (267.3086,
// 27 18' Sagittarius) the progressed Mercury (27.0879, 27 05' Aries) within 0.22, while the natal
// Moon and Mercury, which Mars and the Sun aspect within 1.83 and 1.30, are no aspects of the
// progressed points (it listed nothing). The progressions on the solar return (401) aim at the
// return of 2023-03-15 (day 8474.124754): the progressed Mars (85.7319, 25 44' Gemini) stands on the return's
// Mars (85.3683, 25 22') within 0.36 and the progressed Sun on its Neptune within 0.45 (it measured
// against the natal chart). Every pair listed in orb stands within 10 degrees of its aspect in the
// chart aimed at (data/references_en_orbe_debut.mjs, astronomy-engine 2.1.19); the list dates the
// row on the first day with both places.
TEST(OutilRechercheDates, WhatIsInOrbOnTheFirstDayIsMeasuredAgainstTheChartAimedAt)
{
    // Moving point (0 Sun, 2 Mercury, 4 Mars), body aimed at (Sun to Pluto), aspect.
    using Paire = std::tuple<int, int, int>;
    struct RangeeListe {
        const char *mobile, *cible;
        double placeMobile, placeCible;
    };
    const struct {
        int commande;
        std::set<Paire> references, attendues;
        std::optional<RangeeListe> ligne;
    } cas[] = {
        {186,
         {{0, 2, 90}, {0, 4, 120}, {0, 7, 120}, {0, 9, 120}, {2, 0, 90}, {2, 1, 120}, {2, 3, 90}, {2, 4, 90},
          {2, 7, 90}, {2, 9, 90}, {4, 0, 90}, {4, 1, 120}, {4, 3, 90}},
         {{0, 2, 90}, {2, 0, 90}},
         std::nullopt},
        {400,
         {{0, 4, 120}, {0, 7, 120}, {0, 9, 120}, {2, 2, 120}, {2, 6, 90}, {2, 9, 90}, {4, 2, 120}},
         {{4, 2, 120}, {0, 7, 120}},
         RangeeListe{"Mars", "Mercury", 267.3086, 27.0879}},
        {401,
         {{0, 0, 0}, {0, 1, 90}, {0, 2, 0}, {0, 4, 90}, {0, 8, 0}, {2, 0, 0}, {2, 1, 90}, {2, 2, 0}, {2, 4, 90},
          {2, 8, 0}, {4, 0, 90}, {4, 1, 180}, {4, 2, 90}, {4, 4, 0}, {4, 6, 120}, {4, 8, 90}},
         {{4, 4, 0}, {0, 8, 0}, {0, 2, 0}, {2, 0, 0}},
         RangeeListe{"Mars", "Mars", 85.7319, 85.3683}},
    };
    const QStringList options = {QStringLiteral("--from"),    QStringLiteral("2024-01-01"), QStringLiteral("--to"),
                                 QStringLiteral("2024-02-01"), QStringLiteral("--movers"), QStringLiteral("0,2,4"),
                                 QStringLiteral("--aspects"), QStringLiteral("0,90,120,180")};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.commande);
        const Sortie s = Lancer(options, c.commande);
        ASSERT_EQ(s.statut, 0) << qPrintable(s.erreurs);
        std::set<Paire> enOrbe;
        for (const Ligne& l : Lignes(s)) {
            if (l.nature != QStringLiteral("in-orb") || l.cible < 0 || l.cible > 9) continue;
            const double angle = l.aspect.toDouble();
            enOrbe.insert({l.mobile, l.cible, int(std::lround(std::min(angle, 360 - angle)))});
        }
        for (const Paire& p : enOrbe)
            EXPECT_TRUE(c.references.count(p))
                << std::get<0>(p) << " to " << std::get<1>(p) << " at " << std::get<2>(p);
        for (const Paire& p : c.attendues)
            EXPECT_TRUE(enOrbe.count(p)) << std::get<0>(p) << " to " << std::get<1>(p) << " at " << std::get<2>(p);
        if (!c.ligne) continue;
        const Sortie liste = Lancer(options + QStringList{QStringLiteral("--list"), QStringLiteral("1")}, c.commande);
        ASSERT_EQ(liste.statut, 0) << qPrintable(liste.erreurs);
        const QString debut =
            QStringLiteral("^%1\\t.*\\t%2\\t").arg(QLatin1String(c.ligne->mobile), QLatin1String(c.ligne->cible));
        const QStringList premiers = liste.texte.split(u'\n', Qt::SkipEmptyParts)
                                         .filter(QStringLiteral("01.01.2024 00h"))
                                         .filter(QRegularExpression(debut));
        ASSERT_EQ(premiers.size(), 1) << qPrintable(liste.texte);
        const QStringList cellules = premiers[0].split(u'\t');
        ASSERT_GE(cellules.size(), 5) << qPrintable(premiers[0]);
        std::multiset<int> places = {int(std::lround(Longitude(cellules[1]) * 60)),
                                     int(std::lround(Longitude(cellules[4]) * 60))};
        for (const double attendue : {c.ligne->placeMobile, c.ligne->placeCible}) {
            const auto proche = std::find_if(places.begin(), places.end(),
                                             [&](int minutes) { return std::abs(minutes - attendue * 60) <= 1; });
            EXPECT_NE(proche, places.end()) << attendue << " in " << qPrintable(premiers[0]);
            if (proche != places.end()) places.erase(proche);
        }
    }
}

// The symbolic directions (121, a degree a year) and the solar arc (408) move the natal place of
// each moving point, also of one the natal points of the search leave out, as the factory settings
// leave out the mean Black Moon (point 15; it was moved from 0 degrees): its directed place meets
// the natal Venus and Sun at the dates of data/references_lune_noire_dirigee.mjs (Meeus ch. 47 for
// the mean apogee, astronomy-engine 2.1.19 for Venus and the Sun), to the 17" of nutation (1.75 days
// at a degree a year) and a day more. Over ten years, which the tool's --to gives the directions too.
TEST(OutilRechercheDates, TheDirectionsMoveAPointLeftOutOfTheNatalPoints)
{
    struct Conjonction {
        int cible;
        double jour;
    };
    const struct {
        int commande;
        std::vector<Conjonction> attendues;
    } cas[] = {
        {121, {{3, 9323.376}, {0, 11884.200}}},   // Venus 2025-07-11, the Sun 2032-07-15
        {408, {{3, 9793.731}}},                   // Venus 2026-10-25
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.commande);
        const Sortie s = Lancer({QStringLiteral("--from"), QStringLiteral("2024-01-01"), QStringLiteral("--to"),
                                 QStringLiteral("2034-01-01"), QStringLiteral("--movers"), QStringLiteral("15"),
                                 QStringLiteral("--aspects"), QStringLiteral("0"), QStringLiteral("--exact")},
                                c.commande);
        ASSERT_EQ(s.statut, 0) << qPrintable(s.erreurs);
        const std::vector<Ligne> lignes = Lignes(s);
        ASSERT_EQ(lignes.size(), c.attendues.size()) << qPrintable(s.texte);
        for (size_t i = 0; i < lignes.size(); ++i) {
            EXPECT_EQ(lignes[i].mobile, 15);
            EXPECT_EQ(lignes[i].cible, c.attendues[i].cible);
            EXPECT_EQ(lignes[i].nature, QStringLiteral("exact"));
            EXPECT_NEAR(lignes[i].jour, c.attendues[i].jour, 2.75);
        }
    }
}

// Under start code 317 the secondary directions are dated by the true Sun, in the date-search driver
// (103) as in the transit engine (395): each exact event of the directed Moon of 2024 and 2025 moves by
// -365.24219647 (f(B) - f(N)) / 360 days, where B is the moment the plain date stands for (a day a
// year after the birth N) and f the Sun's apparent right ascension less its mean motion. f from
// astronomy-engine 2.1.19 (data/references_soleil_vrai.mjs): -77.297716 at the birth, then every 6
// hours from 11 May 1965 0h UT. The two ephemerides agree on the Sun's place within a second of arc:
// 0.001 day of correction.
TEST(OutilRechercheDates, UnderStartCode317TheSecondaryDirectionsAreDatedByTheTrueSun)
{
    constexpr double kNatal = -12709.9375;
    constexpr double kResiduNatal = -77.297716;
    constexpr double kPremier = -12653.5;   // 11 May 1965 0h UT
    const double residus[] = {-80.467922, -80.470007, -80.471947, -80.473742, -80.475391, -80.476894,
                              -80.478252, -80.479462, -80.480526, -80.481444, -80.482214, -80.482837,
                              -80.483312, -80.483640, -80.483820, -80.483853, -80.483737, -80.483473,
                              -80.483060, -80.482500, -80.481791, -80.480934, -80.479929, -80.478775,
                              -80.477473};
    const auto residu = [&](double d) {
        const double x = (d - kPremier) / 0.25;
        const int i = std::clamp(int(std::floor(x)), 0, int(std::size(residus)) - 2);
        return residus[i] + (residus[i + 1] - residus[i]) * (x - i);
    };
    const QStringList options = {QStringLiteral("--from"),      QStringLiteral("2024-01-01"),
                                 QStringLiteral("--to"),        QStringLiteral("2026-01-01"),
                                 QStringLiteral("--movers"),    QStringLiteral("1"),
                                 QStringLiteral("--aspects"),   QStringLiteral("0,60,90,120,180"),
                                 QStringLiteral("--exact")};
    for (const int commande : {103, 395}) {
        SCOPED_TRACE(commande);
        const Sortie simple = Lancer(options, commande);
        const Sortie vrai =
            Lancer(options + QStringList{QStringLiteral("--start-code"), QStringLiteral("317")}, commande);
        ASSERT_EQ(simple.statut, 0) << qPrintable(simple.erreurs);
        ASSERT_EQ(vrai.statut, 0) << qPrintable(vrai.erreurs);
        const std::vector<Ligne> avant = Lignes(simple), apres = Lignes(vrai);
        int comparees = 0;
        for (const Ligne& a : avant) {
            if (a.nature != QStringLiteral("exact")) continue;
            const double b = kNatal + (a.jour - kNatal) / 365.24219647;
            ASSERT_GE(b, kPremier);
            ASSERT_LE(b, kPremier + 6);
            const double attendu = a.jour - 365.24219647 * (residu(b) - kResiduNatal) / 360;
            int trouvees = 0;
            for (const Ligne& v : apres)
                if (v.nature == a.nature && v.mobile == a.mobile && v.cible == a.cible && v.aspect == a.aspect) {
                    ++trouvees;
                    EXPECT_NEAR(v.jour, attendu, 0.001) << a.mobile << " " << a.cible << " " << qPrintable(a.aspect);
                }
            EXPECT_EQ(trouvees, 1) << a.mobile << " " << a.cible << " " << qPrintable(a.aspect);
            ++comparees;
        }
        EXPECT_GE(comparees, 3);
    }
}

TEST(OutilRechercheDates, LimitAndBadArgumentsAreReported)
{
    struct Cas {
        QStringList options;
        int statut;
        const char* message;
    };
    const std::vector<Cas> cas = {
        {kTransits2024 + QStringList{QStringLiteral("--limit"), QStringLiteral("5")}, 3,
         "the search stopped at its record limit (5 records)"},
        {{QStringLiteral("--from"), QStringLiteral("2024-01-01"), QStringLiteral("--to"), QStringLiteral("2024-02-01"),
          QStringLiteral("--aspects"), QStringLiteral("0,7")},
         2, "no aspect has the angle 7"},
        {{QStringLiteral("--from"), QStringLiteral("2024-01-01"), QStringLiteral("--to"), QStringLiteral("2024-02-01"),
          QStringLiteral("--movers"), QStringLiteral("0,17")},
         2, "not a moving point code (0 to 23 but 17, 18): 17"},
        {{QStringLiteral("--from"), QStringLiteral("2024-01-01"), QStringLiteral("--to"), QStringLiteral("2024-02-01"),
          QStringLiteral("--movers"), QStringLiteral("0,x")},
         2, "not a list of point codes: 0,x"},
    };
    for (const Cas& c : cas) {
        const Sortie s = Lancer(c.options);
        EXPECT_EQ(s.statut, c.statut) << qPrintable(c.options.join(u' '));
        EXPECT_TRUE(s.erreurs.contains(QString::fromUtf8(c.message))) << qPrintable(s.erreurs);
    }
    // Stopped at 5 records, the tool still prints the five it kept.
    EXPECT_EQ(Lignes(Lancer(cas[0].options)).size(), 5u);
}

}  // namespace essai_outil_recherche
