// The small user files of the options store (remembered chart parameters MemoMenu.dat, the
// declination toggle MemoClick.dat, the pair orbs OrbesPlaPla.dat): a save that cannot be made
// keeps the old file byte for byte and tells the user, in a read-only folder and on a device that
// fills up half-way.

#include "common/ImpressionQt.h"
#include "common/DossiersEchec.h"
#include "common/LangueChargee.h"
#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/MemoMenu.h"
#include "options/Orbes.h"

#include <QFile>
#include <gtest/gtest.h>

#include <functional>

namespace essai_sauvegardes_echouees {

namespace {

struct Ecrivain {
    const char* nom;
    std::function<QString()> chemin;
    std::function<void()> sauver;
};

const std::vector<Ecrivain>& Ecrivains()
{
    static const std::vector<Ecrivain> e{
        {"MemoMenu.dat", [] { return GestionOptions::CheminMemoMenu(); },
         [] { GestionOptions::MemoParametresCommande(false, true, 600); }},
        {"MemoClick.dat", [] { return GestionOptions::CheminMemoClick(); },
         [] { GestionOptions::MemoCommandeCliquee(true); }},
        {"OrbesPlaPla.dat", [] { return GestionOptions::CheminOrbesPlaPla(); },
         [] { GestionOptions::InitFichierOrbesPlaPla(false); }},
    };
    return e;
}

QByteArray Lire(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class SauvegardesOptions : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_documents = DossierDocuments;
        Voisins = {};
        CommandeTroisiemeNiveau = 254;
    }
    void TearDown() override
    {
        DossierDocuments = m_documents;
        Voisins = {};
    }
    LangueChargee m_langue{1, QStringLiteral("FR")};
    QString m_documents;
};

}  // namespace

TEST_F(SauvegardesOptions, ReadOnlyFolderKeepsEachFileAndTellsTheUser)
{
    for (const Ecrivain& e : Ecrivains()) {
        SCOPED_TRACE(e.nom);
        essai_echec::DossierLectureSeule d;
        if (!d.ready()) GTEST_SKIP() << d.reason().toStdString();
        DossierDocuments = d.path();
        const QString chemin = e.chemin();
        // An old file of the right size, so that reading it raises no complaint of its own.
        e.sauver();
        const QByteArray ancien = Lire(chemin);
        ASSERT_NE(ancien, QByteArray("<missing>"));
        ASSERT_TRUE(d.protect());
        MemoEchelleDeclinaisons = true;
        ChoixPresentation = 7;
        Messages::Enregistreur boites;
        e.sauver();
        const QString raison = d.erreurEcriture(chemin);
        d.relacher();
        EXPECT_EQ(Lire(chemin), ancien);
        EXPECT_EQ(boites.textes, QStringList{QStringLiteral("Disque plein ?\n") + chemin + u'\n' + raison});
        EXPECT_EQ(boites.titres, QStringList{QString::fromLatin1(e.nom)});
        MemoEchelleDeclinaisons = false;
        ChoixPresentation = 0;
    }
}

TEST_F(SauvegardesOptions, FullDeviceKeepsEachFileAndTellsTheUser)
{
    for (const Ecrivain& e : Ecrivains()) {
        SCOPED_TRACE(e.nom);
        essai_echec::DossierPlein d;
        if (!d.ready()) GTEST_SKIP() << d.reason().toStdString();
        DossierDocuments = d.path();
        const QString chemin = e.chemin();
        e.sauver();
        const QByteArray ancien = Lire(chemin);
        ASSERT_NE(ancien, QByteArray("<missing>"));
        // Room for half of the file (nothing at all for the two-byte MemoClick.dat).
        ASSERT_TRUE(d.fill(ancien.size() / 2));
        MemoEchelleDeclinaisons = true;
        ChoixPresentation = 7;
        Messages::Enregistreur boites;
        e.sauver();
        d.relacher();
        EXPECT_EQ(Lire(chemin), ancien);
        EXPECT_EQ(boites.textes, QStringList{QStringLiteral("Disque plein ?\n") + chemin + u'\n' + d.erreurSysteme()});
        EXPECT_EQ(boites.titres, QStringList{QString::fromLatin1(e.nom)});
        MemoEchelleDeclinaisons = false;
        ChoixPresentation = 0;
    }
}

}  // namespace essai_sauvegardes_echouees
