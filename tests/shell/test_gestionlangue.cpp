#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/RegKeys.h"
#include "core/Ressources.h"
#include "shell/GestionLangue.h"
#include "toolsprogram/Revaru.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <array>
#include <memory>
#include <optional>
#include <gtest/gtest.h>

namespace essai_gestionlangue {

namespace {

// The locale variables, saved and cleared for a test and put back after it.
constexpr std::array<const char*, 3> kVariablesLocale = {"LC_ALL", "LC_MESSAGES", "LANG"};

class ChoixLangueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (size_t i = 0; i < kVariablesLocale.size(); ++i) {
            if (qEnvironmentVariableIsSet(kVariablesLocale[i])) m_environnement[i] = qgetenv(kVariablesLocale[i]);
            qunsetenv(kVariablesLocale[i]);
        }
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_reglages.path());
        DossierProgramme = Dossiers::TerminerParBarre(m_programme.path());
        // The language libraries of the build, as the program finds them beside its executable.
        Ressources::DefinirDossiersBibliotheques({QStringLiteral(VELMOR_DATA_DIR)});
        LigneCommande.clear();
        CodeDemarrage = 0;
    }
    void TearDown() override
    {
        Ressources::ChargerLangue(false);
        Ressources::DefinirDossiersBibliotheques({});
        for (size_t i = 0; i < kVariablesLocale.size(); ++i) {
            if (m_environnement[i]) qputenv(kVariablesLocale[i], *m_environnement[i]);
            else qunsetenv(kVariablesLocale[i]);
        }
    }

    void Creer(const QString& nom) { QFile f(m_programme.filePath(nom)); f.open(QIODevice::WriteOnly); }

    QTemporaryDir m_reglages, m_programme;
    std::array<std::optional<QByteArray>, 3> m_environnement;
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

// The language of the environment at start: LC_ALL over LC_MESSAGES over LANG (POSIX), an empty
// variable counting as unset; the variables are read as they are, so a locale that is not
// generated on the machine still decides. A language switch wins; the stored setting (the tools
// program's choice, or the last start's) comes before the environment, which a first start takes.
TEST_F(ChoixLangueTest, EnvironmentLanguageAtStart)
{
    struct Cas {
        const char* lcAll;        // nullptr: unset
        const char* lcMessages;
        const char* lang;
        const char* stocke;       // the stored setting; nullptr: none
        const char* ligne;        // the command line
        int16_t langue;
        const char* code;
        const char* version;      // text 1004 of the loaded library, as the window title shows it
    };
    const Cas cas[] = {
        {nullptr, nullptr, "fr_FR.UTF-8", nullptr, "", 1, "FR", "Version Française"},
        {nullptr, nullptr, "fr_BE.ISO-8859-15@euro", nullptr, "", 1, "FR", "Version Française"},
        {nullptr, nullptr, "it_CH.UTF-8", nullptr, "", 3, "IT", "Versione Italiana"},
        {nullptr, nullptr, "es_MX.UTF-8", nullptr, "", 4, "SP", "Versión Española"},
        {nullptr, nullptr, "en_GB.UTF-8", "FR", "", 1, "FR", "Version Française"},
        {nullptr, nullptr, "de_DE.UTF-8", "IT", "", 3, "IT", "Versione Italiana"},
        {nullptr, nullptr, "de_DE.UTF-8", nullptr, "", 2, "US", "English Version"},
        {nullptr, nullptr, "pt", nullptr, "", 2, "US", "English Version"},
        {nullptr, nullptr, "FR_fr", nullptr, "", 1, "FR", "Version Française"},
        {nullptr, "es_ES.UTF-8", "fr_FR.UTF-8", nullptr, "", 4, "SP", "Versión Española"},
        {"it_IT.UTF-8", "es_ES.UTF-8", "fr_FR.UTF-8", nullptr, "", 3, "IT", "Versione Italiana"},
        {"", "", "fr_CA.UTF-8", nullptr, "", 1, "FR", "Version Française"},
        {"", "it_IT", "en_US.UTF-8", nullptr, "", 3, "IT", "Versione Italiana"},
        {"", "it_IT", "en_US.UTF-8", "SP", "", 4, "SP", "Versión Española"},
        {nullptr, nullptr, "fr_FR.UTF-8", "XX", "", 1, "FR", "Version Française"},
        {"C", nullptr, "fr_FR.UTF-8", "IT", "", 3, "IT", "Versione Italiana"},
        {nullptr, nullptr, "C.UTF-8", "SP", "", 4, "SP", "Versión Española"},
        {nullptr, nullptr, "POSIX", nullptr, "", 2, "US", "English Version"},
        {nullptr, nullptr, nullptr, "it", "", 3, "IT", "Versione Italiana"},
        {nullptr, nullptr, "fr_FR.UTF-8", nullptr, "/SP", 4, "SP", "Versión Española"},
        {"es_ES.UTF-8", nullptr, nullptr, nullptr, "/US", 2, "US", "English Version"},
        {nullptr, nullptr, "it_IT.UTF-8", nullptr, "/fr", 3, "IT", "Versione Italiana"},
    };
    for (const Cas& c : cas) {
        const std::array<const char*, 3> valeurs = {c.lcAll, c.lcMessages, c.lang};
        for (size_t i = 0; i < valeurs.size(); ++i) {
            if (valeurs[i]) qputenv(kVariablesLocale[i], valeurs[i]);
            else qunsetenv(kVariablesLocale[i]);
        }
        RegKeys::EcrireOption(QStringLiteral("Language"), QString::fromLatin1(c.stocke ? c.stocke : ""));
        LigneCommande = QString::fromLatin1(c.ligne);
        const QString qui = QStringLiteral("LC_ALL=%1 LC_MESSAGES=%2 LANG=%3 stored=%4 line=%5")
                                .arg(c.lcAll ? c.lcAll : "-", c.lcMessages ? c.lcMessages : "-",
                                     c.lang ? c.lang : "-", c.stocke ? c.stocke : "-", c.ligne);
        GestionLangue::ChoisirLangue();
        EXPECT_EQ(LangueCourante, c.langue) << qui.toStdString();
        EXPECT_EQ(CodeLangueTexte, QLatin1String(c.code)) << qui.toStdString();
        EXPECT_EQ(Ressources::Texte(1004), QString::fromUtf8(c.version)) << qui.toStdString();
        EXPECT_EQ(RegKeys::LireOption(QStringLiteral("Language")), QLatin1String(c.code)) << qui.toStdString();
        Ressources::ChargerLangue(false);
    }
}

// The tools program's language chooser shows ticked the language the program starts in without a
// switch: the stored one (as the chooser stores it, a number, or as the program stores it, a
// code), else the environment's when it names one, else English.
TEST_F(ChoixLangueTest, TheToolsProgramOffersTheLanguageTheProgramStartsIn)
{
    struct Cas {
        const char* lang;     // nullptr: unset
        const char* stocke;   // nullptr: none
        int16_t langue;
    };
    const Cas cas[] = {
        {"fr_FR.UTF-8", nullptr, 1}, {"it_IT.UTF-8", "4", 4}, {"es_ES.UTF-8", "FR", 1}, {"de_DE.UTF-8", "3", 3},
        {"de_DE.UTF-8", nullptr, 2},
        {"C", "3", 3},               {nullptr, "SP", 4},      {nullptr, nullptr, 2},     {"POSIX", nullptr, 2},
    };
    for (const Cas& c : cas) {
        const QString qui = QStringLiteral("LANG=%1 stored=%2").arg(c.lang ? c.lang : "-", c.stocke ? c.stocke : "-");
        if (c.lang) qputenv("LANG", c.lang);
        else qunsetenv("LANG");
        RegKeys::EcrireOption(QStringLiteral("Language"), QString::fromLatin1(c.stocke ? c.stocke : ""));
        const int16_t proposee = Revaru::LangueProposee();
        LigneCommande.clear();
        GestionLangue::ChoisirLangue();
        EXPECT_EQ(LangueCourante, c.langue) << qui.toStdString();
        EXPECT_EQ(proposee, c.langue) << qui.toStdString();
        Ressources::ChargerLangue(false);
    }
}

// Qt's own dialogs speak the interface language: its translations are installed with the choice
// and replaced when the choice is made again; a language Qt has no translation for leaves Qt's
// English texts.
TEST_F(ChoixLangueTest, QtDialogsSpeakTheInterfaceLanguage)
{
    std::unique_ptr<QCoreApplication> application;
    int argc = 1;
    char nom[] = "shell_tests";
    char* argv[] = {nom, nullptr};
    if (!QCoreApplication::instance()) application = std::make_unique<QCoreApplication>(argc, argv);
    auto annuler = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };

    qputenv("LANG", "fr_FR.UTF-8");
    GestionLangue::ChoisirLangue();
    EXPECT_EQ(annuler(), QStringLiteral("Annuler"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("Ouvrir"));

    LigneCommande = QStringLiteral("/IT");
    GestionLangue::ChoisirLangue();
    EXPECT_EQ(annuler(), QStringLiteral("Annulla"));

    LigneCommande = QStringLiteral("/SP");
    GestionLangue::ChoisirLangue();
    EXPECT_EQ(annuler(), QStringLiteral("Cancelar"));

    LigneCommande = QStringLiteral("/US");
    GestionLangue::ChoisirLangue();
    EXPECT_EQ(annuler(), QStringLiteral("Cancel"));

    // No language of its own: the French translations are gone, nothing replaces them.
    LigneCommande = QStringLiteral("/FR");
    GestionLangue::ChoisirLangue();
    ASSERT_EQ(annuler(), QStringLiteral("Annuler"));
    LigneCommande = QStringLiteral("/XX");
    GestionLangue::ChoisirLangue();
    EXPECT_FALSE(GestionLangue::ChargerTraductionsQt());
    EXPECT_EQ(annuler(), QStringLiteral("Cancel"));
}

}  // namespace essai_gestionlangue
