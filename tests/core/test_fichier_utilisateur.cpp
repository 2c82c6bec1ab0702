// Saving a user file: the new content replaces the old one whole or not at all. A save into a
// read-only folder or onto a device that fills up half-way keeps the old file byte for byte,
// leaves no temporary file behind, and tells the user.

#include "common/ImpressionQt.h"
#include "common/DossiersEchec.h"
#include "common/LangueChargee.h"
#include "core/FichierUtilisateur.h"
#include "core/Messages.h"
#include "core/Ressources.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace essai_fichier_utilisateur {

using essai_echec::DossierLectureSeule;
using essai_echec::DossierPlein;
using FichierUtilisateur::Resultat;

namespace {

QByteArray Lire(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void Poser(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(octets), octets.size());
}

// A content much larger than the write buffers, so that a full device fails in the middle.
QByteArray GrandContenu()
{
    QByteArray o;
    for (int i = 0; i < 6000; ++i) o += "ligne " + QByteArray::number(i) + " de la sauvegarde\r\n";
    return o;   // about 150 KB
}

}  // namespace

TEST(FichierUtilisateur, WritesANewFileAndMakesItsFolder)
{
    QTemporaryDir d;
    const QString chemin = d.path() + QStringLiteral("/a/b/Options.dat");
    QString erreur;
    EXPECT_EQ(FichierUtilisateur::Ecrire(chemin, "abc\r\n", &erreur), Resultat::Ecrit) << erreur.toStdString();
    EXPECT_EQ(Lire(chemin), QByteArray("abc\r\n"));
    EXPECT_EQ(FichierUtilisateur::Ecrire(chemin, "de", &erreur), Resultat::Ecrit);
    EXPECT_EQ(Lire(chemin), QByteArray("de"));
}

TEST(FichierUtilisateur, SameContentLeavesTheFileUntouchedWhenAsked)
{
    QTemporaryDir d;
    const QString chemin = d.path() + QStringLiteral("/Options.dat");
    Poser(chemin, "12\r\n34\r\n");
    const QDateTime ancienne(QDate(2020, 1, 2), QTime(3, 4, 5), Qt::UTC);
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(ancienne, QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(FichierUtilisateur::Ecrire(chemin, "12\r\n34\r\n", nullptr, true), Resultat::Inchange);
    EXPECT_EQ(QFileInfo(chemin).lastModified().toUTC(), ancienne);
    // A different content, or no request, writes.
    EXPECT_EQ(FichierUtilisateur::Ecrire(chemin, "12\r\n35\r\n", nullptr, true), Resultat::Ecrit);
    EXPECT_EQ(Lire(chemin), QByteArray("12\r\n35\r\n"));
    EXPECT_EQ(FichierUtilisateur::Ecrire(chemin, "12\r\n35\r\n"), Resultat::Ecrit);
    EXPECT_NE(QFileInfo(chemin).lastModified().toUTC(), ancienne);
}

// Every means this machine has of making a read-only folder (a read-only device, an immutable
// folder, a folder the user may not write into): the old file stays, no file is made, and the
// user reads the failed save's message with the system's reason.
// A replaced file is kept as ".Bak": the backup holds the content replaced (a former backup gives
// way), a new file leaves none, and a folder that takes no file changes nothing.
TEST(FichierUtilisateur, AReplacedFileIsKeptAsItsBackup)
{
    struct Cas {
        const char* nom;
        const char* ancien;       // nullptr: no file yet
        const char* ancienneCopie; // nullptr: no backup yet
        const char* copie;        // the backup afterwards (nullptr: none)
    } cas[] = {
        {"a new file", nullptr, nullptr, nullptr},
        {"a file replaced", "ancien", nullptr, "ancien"},
        {"a former backup gives way", "ancien", "plus ancien", "ancien"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir d;
        const QString chemin = d.path() + QStringLiteral("/Cartes.gam");
        if (c.ancien) Poser(chemin, c.ancien);
        if (c.ancienneCopie) Poser(chemin + QStringLiteral(".Bak"), c.ancienneCopie);
        QString erreur;
        EXPECT_EQ(FichierUtilisateur::EcrireAvecCopie(chemin, "nouveau", &erreur), Resultat::Ecrit)
            << qPrintable(erreur);
        EXPECT_EQ(Lire(chemin), QByteArray("nouveau"));
        if (c.copie) EXPECT_EQ(Lire(chemin + QStringLiteral(".Bak")), QByteArray(c.copie));
        else EXPECT_FALSE(QFileInfo::exists(chemin + QStringLiteral(".Bak")));
    }
    using Moyen = DossierLectureSeule::Moyen;
    for (Moyen moyen : {Moyen::Tmpfs, Moyen::Immuable, Moyen::Droits, Moyen::DroitsNobody}) {
        DossierLectureSeule d(moyen);
        if (d.moyen() != moyen) continue;
        SCOPED_TRACE(d.nomMoyen().toStdString());
        const QString chemin = d.path() + QStringLiteral("Cartes.gam");
        Poser(chemin, "ancien");
        ASSERT_TRUE(d.protect());
        EXPECT_EQ(FichierUtilisateur::EcrireAvecCopie(chemin, "nouveau"), Resultat::Echec);
        d.relacher();
        EXPECT_EQ(Lire(chemin), QByteArray("ancien"));
        EXPECT_FALSE(QFileInfo::exists(chemin + QStringLiteral(".Bak")));
        break;
    }
}

TEST(FichierUtilisateur, ReadOnlyFolderKeepsTheOldFileAndTellsTheUser)
{
    const LangueChargee francais(1, QStringLiteral("FR"));
    ASSERT_TRUE(francais.charge());
    using Moyen = DossierLectureSeule::Moyen;
    int essais = 0;
    for (Moyen moyen : {Moyen::Tmpfs, Moyen::Immuable, Moyen::Droits, Moyen::DroitsNobody}) {
        DossierLectureSeule d(moyen);
        if (d.moyen() != moyen) continue;   // not available here: the next means is tried on its own turn
        ++essais;
        SCOPED_TRACE(d.nomMoyen().toStdString());
        const QString chemin = d.path() + QStringLiteral("MemoMenu.dat");
        const QString nouveau = d.path() + QStringLiteral("MemoClick.dat");
        Poser(chemin, "ancien contenu");
        ASSERT_TRUE(d.protect());
        Messages::Enregistreur boites;
        EXPECT_FALSE(FichierUtilisateur::EcrireOuSignaler(chemin, GrandContenu()));
        EXPECT_FALSE(FichierUtilisateur::EcrireOuSignaler(nouveau, "\xff\xff"));
        const QStringList attendus{QStringLiteral("Disque plein ?\n") + chemin + u'\n' + d.erreurEcriture(chemin),
                                   QStringLiteral("Disque plein ?\n") + nouveau + u'\n' + d.erreurEcriture(nouveau)};
        d.relacher();
        EXPECT_EQ(Lire(chemin), QByteArray("ancien contenu"));
        EXPECT_EQ(boites.textes, attendus);
        EXPECT_EQ(boites.titres, (QStringList{QStringLiteral("MemoMenu.dat"), QStringLiteral("MemoClick.dat")}));
        EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("MemoMenu.dat")});
    }
    if (essais == 0) GTEST_SKIP() << DossierLectureSeule().reason().toStdString();
}

TEST(FichierUtilisateur, DeviceFullAfterAShortWriteKeepsTheOldFile)
{
    // A content a little larger than the write buffer, on a device with room for half of it: the
    // first write is cut short, and what follows must not vanish at the commit.
    using Moyen = DossierPlein::Moyen;
    int essais = 0;
    for (Moyen moyen : {Moyen::Tmpfs, Moyen::LimiteTaille}) {
        DossierPlein d(256 * 1024, moyen);
        if (d.moyen() != moyen) continue;
        ++essais;
        SCOPED_TRACE(d.nomMoyen().toStdString());
        const QString chemin = d.path() + QStringLiteral("Options.dat");
        Poser(chemin, "ancien contenu\r\n");
        const QByteArray nouveau(16452, 'x');
        ASSERT_TRUE(d.fill(8 * 1024 + 34));
        QString erreur;
        const Resultat r = FichierUtilisateur::Ecrire(chemin, nouveau, &erreur);
        d.relacher();
        EXPECT_EQ(r, Resultat::Echec);
        EXPECT_EQ(erreur, d.erreurSysteme());
        EXPECT_EQ(Lire(chemin), QByteArray("ancien contenu\r\n"));
    }
    if (essais == 0) GTEST_SKIP() << DossierPlein().reason().toStdString();
}

TEST(FichierUtilisateur, DeviceFullHalfWayKeepsTheOldFileAndTellsTheUser)
{
    const LangueChargee francais(1, QStringLiteral("FR"));
    ASSERT_TRUE(francais.charge());
    using Moyen = DossierPlein::Moyen;
    int essais = 0;
    for (Moyen moyen : {Moyen::Tmpfs, Moyen::LimiteTaille}) {
        DossierPlein d(256 * 1024, moyen);
        if (d.moyen() != moyen) continue;
        ++essais;
        SCOPED_TRACE(d.nomMoyen().toStdString());
        const QString chemin = d.path() + QStringLiteral("Options.dat");
        Poser(chemin, "ancien contenu\r\n");
        const QByteArray nouveau = GrandContenu();
        ASSERT_TRUE(d.fill(40 * 1024));   // room for about a quarter of the new content
        Messages::Enregistreur boites;
        QString erreur;
        const Resultat r = FichierUtilisateur::Ecrire(chemin, nouveau, &erreur);
        d.relacher();
        EXPECT_EQ(r, Resultat::Echec);
        EXPECT_EQ(erreur, d.erreurSysteme());
        EXPECT_EQ(Lire(chemin), QByteArray("ancien contenu\r\n"));
        // No temporary file is left beside it.
        QStringList restes = QDir(d.path()).entryList(QDir::Files | QDir::Hidden);
        restes.removeAll(QStringLiteral(".bourrage"));
        EXPECT_EQ(restes, QStringList{QStringLiteral("Options.dat")});
        // Told through the message of a failed save.
        ASSERT_TRUE(d.fill(40 * 1024));
        EXPECT_FALSE(FichierUtilisateur::EcrireOuSignaler(chemin, nouveau));
        d.relacher();
        EXPECT_EQ(boites.textes, QStringList{QStringLiteral("Disque plein ?\n") + chemin + u'\n' + d.erreurSysteme()});
        EXPECT_EQ(boites.titres, QStringList{QStringLiteral("Options.dat")});
        EXPECT_EQ(Lire(chemin), QByteArray("ancien contenu\r\n"));
    }
    if (essais == 0) GTEST_SKIP() << DossierPlein().reason().toStdString();
}

TEST(FichierUtilisateur, CopyFromAMissingSourceFailsAndKeepsTheTarget)
{
    const LangueChargee francais(1, QStringLiteral("FR"));
    QTemporaryDir d;
    const QString cible = d.path() + QStringLiteral("/Options.dat");
    Poser(cible, "garde");
    Messages::Enregistreur boites;
    EXPECT_FALSE(FichierUtilisateur::CopierOuSignaler(d.path() + QStringLiteral("/absent.Bak"), cible));
    EXPECT_EQ(Lire(cible), QByteArray("garde"));
    EXPECT_EQ(boites.textes, QStringList{QStringLiteral("Disque plein ?\n") + cible + u'\n' + d.path() +
                                         QStringLiteral("/absent.Bak : No such file or directory")});
    EXPECT_TRUE(FichierUtilisateur::Copier(cible, d.path() + QStringLiteral("/copie.dat")));
    EXPECT_EQ(Lire(d.path() + QStringLiteral("/copie.dat")), QByteArray("garde"));
}

}  // namespace essai_fichier_utilisateur
