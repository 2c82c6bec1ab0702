#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/RegKeys.h"
#include "core/Ressources.h"
#include "shell/GestionLangue.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ChoixLangueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_reglages.path());
        DossierProgramme = Dossiers::TerminerParBarre(m_programme.path());
        LigneCommande.clear();
        CodeDemarrage = 0;
    }
    void TearDown() override { Ressources::ChargerLangue(false); }

    void Creer(const QString& nom) { QFile f(m_programme.filePath(nom)); f.open(QIODevice::WriteOnly); }

    QTemporaryDir m_reglages, m_programme;
};

}  // namespace

TEST(GestionLangue, CodesAndNumbers)
{
    EXPECT_EQ(GestionLangue::CodeLangue(3), QStringLiteral("IT"));
    EXPECT_EQ(GestionLangue::CodeLangue(7), QString());
    EXPECT_EQ(GestionLangue::IndexLangue(QStringLiteral("fr")), 1);
    EXPECT_EQ(GestionLangue::IndexLangue(QStringLiteral("XX")), 0);
    EXPECT_EQ(GestionLangue::IndexLangue(QStringLiteral("zz")), 0);
}

TEST_F(ChoixLangueTest, StoredNumberIsWrittenBackAsCode)
{
    RegKeys::EcrireOption(QStringLiteral("Language"), QStringLiteral("3"));
    GestionLangue::ChoisirLangue();
    EXPECT_EQ(LangueCourante, 3);
    EXPECT_EQ(CodeLangueTexte, QStringLiteral("IT"));
    EXPECT_EQ(RegKeys::LireOption(QStringLiteral("Language")), QStringLiteral("IT"));
    EXPECT_EQ(SeparateurDeuxPoints, QStringLiteral(" :"));
}

TEST_F(ChoixLangueTest, StoredCodeInLowerCase)
{
    RegKeys::EcrireOption(QStringLiteral("Language"), QStringLiteral("it"));
    GestionLangue::ChoisirLangue();
    EXPECT_EQ(LangueCourante, 3);
}

TEST_F(ChoixLangueTest, GuessTestsItalianBeforeEnglish)
{
    Creer(QStringLiteral("Clienti.gam"));
    Creer(QStringLiteral("Help.chm"));
    GestionLangue::ChoisirLangue();
    EXPECT_EQ(LangueCourante, 3);
}

TEST_F(ChoixLangueTest, NoHintGivesEnglish)
{
    GestionLangue::ChoisirLangue();
    EXPECT_EQ(LangueCourante, 2);
    EXPECT_EQ(SeparateurDeuxPoints, QStringLiteral(":"));
}

TEST_F(ChoixLangueTest, SwitchesOverrideAndFrenchIsTestedFirst)
{
    RegKeys::EcrireOption(QStringLiteral("Language"), QStringLiteral("SP"));
    LigneCommande = QStringLiteral("/US /FR");
    GestionLangue::ChoisirLangue();
    EXPECT_EQ(LangueCourante, 1);

    LigneCommande = QStringLiteral("/fr");
    GestionLangue::ChoisirLangue();
    EXPECT_EQ(LangueCourante, 1);   // stored "FR" from the previous run; "/fr" is no switch

    LigneCommande = QStringLiteral("/XX");
    GestionLangue::ChoisirLangue();
    EXPECT_EQ(LangueCourante, 0);
    EXPECT_EQ(RegKeys::LireOption(QStringLiteral("Language")), QStringLiteral("XX"));
}
