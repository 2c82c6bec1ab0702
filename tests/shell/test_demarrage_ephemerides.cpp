// Start-up of the ephemeris files: without Pldat.dat the program tells the user and must end;
// with it the files open and the precession cache starts empty.
#include "common/ImpressionQt.h"
#include "common/LangueChargee.h"
#include "astro/FichiersEphemerides.h"
#include "astro/Precession.h"
#include "astro/PositionsPlanetes.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/Messages.h"
#include "shell/Demarrage.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace essai_demarrage_ephemerides {

namespace {

class DemarrageEphemerides : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dossier.isValid());
        // The message as a user of the English interface reads it.
        m_langue.emplace(2, QStringLiteral("US"));
        ASSERT_TRUE(m_langue->charge());
        m_programme = DossierProgramme;
        m_documents = DossierDocuments;
        DossierProgramme = m_dossier.path() + "/";
        DossierDocuments.clear();
        CANEW::FermerFichiersEphemerides(0, 5);
        FC::services.EstPointSansFichier = nullptr;
    }
    void TearDown() override
    {
        CANEW::FermerFichiersEphemerides(0, 5);
        FC::services.EstPointSansFichier = nullptr;
        DossierProgramme = m_programme;
        DossierDocuments = m_documents;
        EtatJeuEphemerides = 0;
        m_langue.reset();
    }
    QTemporaryDir m_dossier;
    QString m_programme, m_documents;
    std::optional<LangueChargee> m_langue;
};

}  // namespace

TEST_F(DemarrageEphemerides, MissingElementFileEndsTheStartWithAMessage)
{
    Messages::Enregistreur messages;
    EXPECT_FALSE(Demarrage::OuvrirFichiersEphemerides());
    EXPECT_EQ(messages.textes,
              QStringList{QStringLiteral("The file of orbital elements \"Pldat.dat\" cannot be read in "
                                         "the program folder ") +
                          DossierProgramme +
                          QStringLiteral(". Positions cannot be computed: the program will close. "
                                         "Please reinstall the program.")});
    // Nothing of the positions was installed; main ends with its own code, not 0.
    EXPECT_EQ(FC::services.EstPointSansFichier, nullptr);
    EXPECT_NE(Demarrage::kSortieSansElements, 0);
}

TEST_F(DemarrageEphemerides, ShippedFilesOpen)
{
    DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
    JourPrecessionSpicaMemo = 1234;
    Messages::Enregistreur messages;
    ASSERT_TRUE(Demarrage::OuvrirFichiersEphemerides());
    EXPECT_TRUE(messages.textes.isEmpty());
    EXPECT_NE(FichiersEphemerides[0], 0);
    EXPECT_NE(FichiersEphemerides[2], 0);
    EXPECT_EQ(JourPrecessionSpicaMemo, -2451545.0);
    ASSERT_NE(FC::services.EstPointSansFichier, nullptr);
    // A planet of the series while the planet files are open is marked.
    EtatPointSlot[0][4] = 0;
    EXPECT_TRUE(FC::services.EstPointSansFichier(0, 4));
    EtatPointSlot[0][4] = 4;
    EXPECT_FALSE(FC::services.EstPointSansFichier(0, 4));
    EXPECT_FALSE(FC::services.EstPointSansFichier(0, 1));
}

}  // namespace essai_demarrage_ephemerides
