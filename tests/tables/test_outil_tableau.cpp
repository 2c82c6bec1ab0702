// The developer's tool TableauCommande, run as people outside the code run it, on the day chart of
// the table tests (15 March 1965, 14:30 at Paris, 13:30 UT): the tables it writes against
// independent computations (the npm package astronomy-engine 2.1.19; each reference file names
// the script that made it), the options and the moment of a run, and what it says of the
// commands it cannot run.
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

}  // namespace essai_outil_tableau
