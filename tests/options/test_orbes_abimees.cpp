// The pair-orb file with records that no orb has (not a number, negative, immense): the orb look-up
// and the orb table take the default record instead, say so once, and leave the file as it is.

#include "common/ImpressionQt.h"
#include "common/LangueChargee.h"
#include "core/Dossiers.h"
#include "core/Messages.h"
#include "options/Orbes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

namespace essai_orbes_abimees {

using namespace GestionOptions;

namespace {

// A documents folder of its own holding a new pair-orb file, given back afterwards.
class OrbesAbimees : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dossier.isValid());
        m_ancien = DossierDocuments;
        DossierDocuments = m_dossier.path() + u'/';
        ASSERT_TRUE(InitFichierOrbesPlaPla());
    }
    void TearDown() override { DossierDocuments = m_ancien; }
    QTemporaryDir m_dossier;
    QString m_ancien;
};

TEST_F(OrbesAbimees, ImpossibleRecordsGiveTheDefaultRecordsAndOneMessage)
{
    const LangueChargee francais(1, QStringLiteral("FR"));

    std::vector<float> v = OrbesPlaPlaDefaut();
    const int luneSoleil = 101 + 47 * 1 + 0;   // record of the pair Moon, Sun: 12 degrees by default
    struct Cas {
        int enreg;
        float ecrit, lu;
    };
    const Cas cas[] = {
        {1, std::numeric_limits<float>::quiet_NaN(), 100.0f},
        {4, -5.0f, 80.0f},
        {luneSoleil, std::numeric_limits<float>::infinity(), 12.0f},
        {200, 3e38f, v[199]},
        {3, 45.0f, 45.0f},            // the user's own value is kept
        {luneSoleil + 1, 0.0f, 0.0f}, // 0 is an orb (the pair never makes an aspect)
    };
    for (const Cas& c : cas) v[static_cast<size_t>(c.enreg - 1)] = c.ecrit;
    QByteArray octets(static_cast<qsizetype>(v.size() * 4), '\0');
    std::memcpy(octets.data(), v.data(), static_cast<size_t>(octets.size()));
    {
        QFile f(CheminOrbesPlaPla());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }

    Messages::Enregistreur messages;
    const std::vector<float> lus = LireFichierOrbesPlaPla();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.enreg);
        EXPECT_EQ(lus[static_cast<size_t>(c.enreg - 1)], c.lu);
        float un = -1;
        ASSERT_TRUE(LireEnregistrementOrbesPlaPla(c.enreg, un));
        EXPECT_EQ(un, c.lu);
    }
    // Once, however many records and reads, naming the first impossible record.
    EXPECT_EQ(messages.textes,
              QStringList{QString::fromUtf8("Le fichier des orbes par paire de points OrbesPlaPla.dat est endommagé "
                                            "(enregistrement 1\u00a0: nan)\u00a0: les orbes par défaut remplacent "
                                            "les valeurs impossibles.\n") +
                          CheminOrbesPlaPla()});
    EXPECT_EQ(messages.titres, QStringList{QStringLiteral("OrbesPlaPla.dat")});

    // The file is the user's: it is left as it was.
    QFile f(CheminOrbesPlaPla());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), octets);
}

TEST_F(OrbesAbimees, ARecordAskedOfAFileOfTheWrongSizeIsToldInTheProgramsLanguage)
{
    // One record read for an aspect test meets a file cut short: the user is told in English by an
    // English program, and the file is made again with the default orbs.
    const LangueChargee anglais(2, QStringLiteral("US"));
    {
        QFile f(CheminOrbesPlaPla());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(400, '\0'));
    }
    Messages::Enregistreur messages;
    float valeur = -1;
    ASSERT_TRUE(LireEnregistrementOrbesPlaPla(4, valeur));
    EXPECT_EQ(valeur, OrbesPlaPlaDefaut()[3]);
    EXPECT_EQ(messages.textes, QStringList{QStringLiteral("The point-pair orbs file OrbesPlaPla.dat does not have the "
                                                          "right size: it is made again with the default orbs.\n") +
                                           CheminOrbesPlaPla()});
    EXPECT_EQ(messages.titres, QStringList{QStringLiteral("OrbesPlaPla.dat")});
    EXPECT_EQ(QFileInfo(CheminOrbesPlaPla()).size(), 9236);
}

}  // namespace

}  // namespace essai_orbes_abimees
