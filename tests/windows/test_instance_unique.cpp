// One copy per user: a second start finds the lock held and hands its command line to the first.
#include "core/Messages.h"
#include "core/Ressources.h"
#include "shell/InstanceUnique.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QUuid>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace essai_instance_unique {

TEST(InstanceUnique, ASecondStartDoesNotBecomeTheFirstAndHandsOverItsChart)
{
    const QString nom = QStringLiteral("Velmor11-test-") + QUuid::createUuid().toString(QUuid::Id128);
    InstanceUnique premier(nom);
    ASSERT_TRUE(premier.Acquerir());
    QStringList recus;
    QObject::connect(&premier, &InstanceUnique::MessageRecu, [&](const QString& m) { recus << m; });

    // The second start: the lock is held, so it is not a first copy.
    InstanceUnique second(nom);
    EXPECT_FALSE(second.Acquerir());
    EXPECT_FALSE(second.EstPremier());

    // It sends its command line (from another thread, as another process would, while the first
    // copy's event loop runs).
    std::atomic<int> livre{-1};
    std::thread envoi(
        [&] { livre = InstanceUnique::Envoyer(nom, QStringLiteral("/home/u/Amis.gam\nsecond line")) ? 1 : 0; });
    QElapsedTimer t;
    t.start();
    while ((recus.isEmpty() || livre < 0) && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    envoi.join();
    EXPECT_EQ(livre, 1);
    ASSERT_EQ(recus.size(), 1);
    EXPECT_EQ(recus[0], QStringLiteral("/home/u/Amis.gam second line"));
}

TEST(InstanceUnique, TheLockIsFreeAgainOnceTheFirstCopyEnds)
{
    const QString nom = QStringLiteral("Velmor11-test-") + QUuid::createUuid().toString(QUuid::Id128);
    {
        InstanceUnique premier(nom);
        ASSERT_TRUE(premier.Acquerir());
    }
    InstanceUnique suivant(nom);
    EXPECT_TRUE(suivant.Acquerir());
    // Nobody listens on another name: nothing is delivered.
    EXPECT_FALSE(InstanceUnique::Envoyer(nom + QStringLiteral("-none"), QStringLiteral("x"), 200));
}

TEST(InstanceUnique, ASecondStartTellsTheUserAndEndsUnlessStartCode954)
{
    const QString nom = QStringLiteral("Velmor11-test-") + QUuid::createUuid().toString(QUuid::Id128);
    InstanceUnique premier(nom);
    ASSERT_TRUE(premier.Acquerir());
    QStringList recus;
    QObject::connect(&premier, &InstanceUnique::MessageRecu, [&](const QString& m) { recus << m; });
    QStringList messages;
    Messages::Installer([&](const QString& texte, const QString&, Messages::Boutons) {
        messages << texte;
        return Messages::Reponse::Ok;
    });
    int retitres = 0;
    // Start code 954: the second copy runs, nothing is said or sent.
    InstanceUnique permise(nom);
    EXPECT_FALSE(permise.CederALaPremiereCopie(954, QStringLiteral("/home/u/a.gam"), [&] { ++retitres; }));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(retitres, 0);
    // Any other code: text 1206, the new title, the command line handed over, and the end.
    InstanceUnique seconde(nom);
    std::atomic<int> cede{-1};
    std::thread depart([&] {
        cede = seconde.CederALaPremiereCopie(0, QStringLiteral("/home/u/b.gam"), [&] { ++retitres; }) ? 1 : 0;
    });
    QElapsedTimer t;
    t.start();
    while ((recus.isEmpty() || cede < 0) && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    depart.join();
    Messages::Installer(nullptr);
    EXPECT_EQ(cede, 1);
    EXPECT_EQ(messages, QStringList{Ressources::Texte(1206)});
    EXPECT_EQ(retitres, 1);
    EXPECT_EQ(recus, QStringList{QStringLiteral("/home/u/b.gam")});
}

}  // namespace essai_instance_unique
