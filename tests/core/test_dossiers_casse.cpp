#include "core/Dossiers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace essai_dossiers_casse {

namespace {

void Creer(const QString& chemin)
{
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
}

}  // namespace

// A file asked under another case is found under its own; the folder's names are kept between
// calls, yet a file added later is found, and a missing one gives the asked path.
TEST(CheminSansCasse, FindsTheFileUnderItsOwnCaseAndSeesTheFilesAddedLater)
{
    QTemporaryDir racine;
    ASSERT_TRUE(racine.isValid());
    const QString dossier = racine.path();
    Creer(dossier + QStringLiteral("/StarUS.dat"));
    struct Cas {
        const char* demande;
        const char* trouve;
    } cas[] = {{"StarUS.dat", "StarUS.dat"}, {"starus.DAT", "StarUS.dat"}, {"PartsU.dat", "PartsU.dat"}};
    for (const Cas& c : cas)
        EXPECT_EQ(Dossiers::CheminSansCasse(dossier, QString::fromUtf8(c.demande)),
                  dossier + u'/' + QString::fromUtf8(c.trouve))
            << c.demande;
    // The user's own parts file appears after the folder was listed for it.
    QThread::msleep(20);
    Creer(dossier + QStringLiteral("/PARTSU.DAT"));
    EXPECT_EQ(Dossiers::CheminSansCasse(dossier, QStringLiteral("PartsU.dat")),
              dossier + QStringLiteral("/PARTSU.DAT"));
    // And goes again.
    QThread::msleep(20);
    ASSERT_TRUE(QFile::remove(dossier + QStringLiteral("/PARTSU.DAT")));
    EXPECT_EQ(Dossiers::CheminSansCasse(dossier, QStringLiteral("PartsU.dat")),
              dossier + QStringLiteral("/PartsU.dat"));
}

}  // namespace essai_dossiers_casse
