// The developer's tool TableauCommande, run as people outside the code run it, on the day chart of
// the table tests (15 March 1965, 14:30 at Paris, 13:30 UT): the tables it writes against
// independent computations (the npm package astronomy-engine 2.1.19; each reference file names
// the script that made it), the options and the moment of a run, and what it says of the
// commands it cannot run.
#include <QDate>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <cmath>
#include <gtest/gtest.h>
#include <map>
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
    outil.setProcessEnvironment(environnement);
    outil.start(QStringLiteral(VELMOR_TABLEAU_COMMANDE), QStringList{QStringLiteral("--chart"), ligne} + options);
    EXPECT_TRUE(outil.waitForFinished(300000)) << qPrintable(options.join(u' '));
    Sortie s;
    s.statut = outil.exitStatus() == QProcess::NormalExit ? outil.exitCode() : -1;
    s.texte = QString::fromUtf8(outil.readAllStandardOutput());
    s.erreurs = QString::fromUtf8(outil.readAllStandardError());
    return s;
}

std::vector<QStringList> Reference(const char* nom)
{
    std::vector<QStringList> r;
    QFile f(QStringLiteral(VELMOR_TEST_DATA) + QString::fromLatin1(nom));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nom;
    for (const QString& l : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)) r.push_back(l.split(u'\t'));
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
    const std::map<QString, QString> noms = {
        {QStringLiteral("Ketu"), QStringLiteral("Noeud Sud")}, {QStringLiteral("Venus"), QStringLiteral("Vénus")},
        {QStringLiteral("Sun"), QStringLiteral("Soleil")},     {QStringLiteral("Moon"), QStringLiteral("Lune")},
        {QStringLiteral("Mars"), QStringLiteral("Mars")},      {QStringLiteral("Rahu"), QStringLiteral("Noeud Lune Vrai")},
        {QStringLiteral("Jupiter"), QStringLiteral("Jupiter")}, {QStringLiteral("Saturn"), QStringLiteral("Saturne")},
        {QStringLiteral("Mercury"), QStringLiteral("Mercure")}};
    const QStringList mois = {QStringLiteral("Jan"), QStringLiteral("Fév"), QStringLiteral("Mar"), QStringLiteral("Avr"),
                              QStringLiteral("Mai"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aou"),
                              QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Déc")};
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
            const QString attendu = QStringLiteral("%1a %2m ").arg(a, 3, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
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

}  // namespace essai_outil_tableau
