// The technical help (command 338): its own folder of pages, named by the language's text 1007,
// opened at its first topic in the help viewer; a program folder without it shows the general
// help's page of the command instead, never nothing.
#include "core/FC.h"
#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "help/SujetsAide.h"
#include "help/forms/FenetreAide.h"
#include "help/forms/InstallationAide.h"
#include "shell/EtatDispatch.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace essai_aide_technique {

namespace {

class AideTechniqueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_programme = DossierProgramme;
        DossierProgramme = QStringLiteral(VELMOR_DONNEES_AIDE);
        AIDEWIN::OublierSujets();
        Ressources::DefinirDossiersBibliotheques({QStringLiteral(VELMOR_DONNEES_AIDE)});
        AideFenetres::Installer();
    }
    void TearDown() override
    {
        if (FenetreAide* f = FenetreAide::Ouverte()) f->close();
        DossierProgramme = m_programme;
        AIDEWIN::OublierSujets();
        Ressources::ChargerLangue(false);
        Ressources::DefinirDossiersBibliotheques({});
    }
    static void Langue(int16_t langue, const char* code)
    {
        LangueCourante = langue;
        CodeLangueTexte = QString::fromLatin1(code);
        Ressources::ChargerLangue(true);
    }
    QString m_programme;
};

}  // namespace

TEST_F(AideTechniqueTest, TheTechnicalSupportCommandOpensTheTechnicalHelpOfTheLanguage)
{
    // Each language's folder and a sentence its first page shows (our own help prose).
    const struct {
        int16_t langue;
        const char* code;
        const char* dossier;
        const char* titre;
        const char* phrase;
    } cas[] = {
        {1, "FR", "aidetech", "Aide Support Technique", "Avant de signaler un problème"},
        {2, "US", "helptech", "Help Technical Support", "Before you report a problem"},
        {3, "IT", "aiutotec", "Guida Supporto Tecnico", "Prima di segnalare un problema"},
        {4, "SP", "ayudatec", "Ayuda Soporte Técnico", "Antes de informar de un problema"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.code);
        Langue(c.langue, c.code);
        ServicesDispatch.AfficherAide(338);
        FenetreAide* f = FenetreAide::Ouverte();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->isVisible());
        EXPECT_TRUE(f->Navigateur()->source().toLocalFile().endsWith(
            QStringLiteral("/") + QString::fromLatin1(c.dossier) + QStringLiteral("/html/Sommaire.htm")))
            << qPrintable(f->Navigateur()->source().toLocalFile());
        const QString texte = f->Navigateur()->toPlainText();
        EXPECT_TRUE(texte.startsWith(QString::fromUtf8(c.titre))) << qPrintable(texte.left(120));
        EXPECT_TRUE(texte.contains(QString::fromUtf8(c.phrase))) << qPrintable(texte.left(300));
        EXPECT_FALSE(f->Message()->isVisible());
        f->close();
    }
}

TEST_F(AideTechniqueTest, WithoutTheTechnicalHelpTheGeneralHelpShowsTheCommandsPage)
{
    // A program folder with the general help and the topic table only.
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    const QDir installe(QStringLiteral(VELMOR_DONNEES_AIDE));
    for (const char* n : {"help", "SujetsAide.tsv"})
        ASSERT_TRUE(QFile::link(installe.filePath(QString::fromLatin1(n)), d.filePath(QString::fromLatin1(n)))) << n;
    DossierProgramme = Dossiers::TerminerParBarre(d.path());
    AIDEWIN::OublierSujets();
    Langue(2, "US");
    ServicesDispatch.AfficherAide(338);
    FenetreAide* f = FenetreAide::Ouverte();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->isVisible());
    EXPECT_TRUE(f->Navigateur()->source().toLocalFile().endsWith(QStringLiteral("/help/html/AideTech.htm")))
        << qPrintable(f->Navigateur()->source().toLocalFile());
    EXPECT_TRUE(f->Navigateur()->toPlainText().contains(
        QStringLiteral("If the technical help is not installed, this page of the general help opens instead.")));
    EXPECT_FALSE(f->Message()->isVisible());
    // Another command goes on to the general help whatever the technical help.
    DossierProgramme = QStringLiteral(VELMOR_DONNEES_AIDE);
    AIDEWIN::OublierSujets();
    ServicesDispatch.AfficherAide(78);
    EXPECT_TRUE(f->Navigateur()->source().toLocalFile().endsWith(QStringLiteral("/help/html/Natal.htm")))
        << qPrintable(f->Navigateur()->source().toLocalFile());
}

// The start codes of the help requests: 30, the text-number mode, writes the topic's number into
// the main window's caption and opens no help; 3 shows the number in a box, then the help opens.
// The number is the one asked for after its rules (0 is the contents' 241).
TEST_F(AideTechniqueTest, StartCodesShowTheTopicNumberInTheCaptionOrInABox)
{
    Langue(2, "US");
    QMainWindow principale;
    principale.setWindowTitle(QStringLiteral("Main"));
    // The main window's caption is written through the hook the main window installs at start-up
    // (its installation is checked by the start-up census and the end-to-end caption tests); this
    // plain window stands for it here.
    static QMainWindow* legende = nullptr;
    legende = &principale;
    const auto ecrire = FC::services.EcrireLegendePrincipale;
    FC::services.EcrireLegendePrincipale = [](const QString& t) { legende->setWindowTitle(t); };
    const int32_t avant = CodeDemarrage;
    struct Cas {
        int32_t code;
        int32_t sujet;
        QString legende;       // the main window's caption afterwards
        QStringList boites;    // the message boxes shown
        bool aide;             // the help viewer opened
    } cas[] = {
        {30, 78, QStringLiteral("78"), {}, false},
        {30, 0, QStringLiteral("241"), {}, false},
        {3, 78, QStringLiteral("Main"), {QStringLiteral("78")}, true},
        {0, 78, QStringLiteral("Main"), {}, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.code * 1000 + c.sujet);
        if (FenetreAide* f = FenetreAide::Ouverte()) f->close();
        principale.setWindowTitle(QStringLiteral("Main"));
        CodeDemarrage = c.code;
        Messages::Enregistreur boites;
        ServicesDispatch.AfficherAide(c.sujet);
        EXPECT_EQ(principale.windowTitle(), c.legende);
        EXPECT_EQ(boites.textes, c.boites);
        FenetreAide* f = FenetreAide::Ouverte();
        EXPECT_EQ(f != nullptr && f->isVisible(), c.aide);
        if (c.aide) {
            ASSERT_NE(f, nullptr);
            EXPECT_TRUE(f->Navigateur()->source().toLocalFile().endsWith(QStringLiteral("/help/html/Natal.htm")));
        }
    }
    CodeDemarrage = avant;
    FC::services.EcrireLegendePrincipale = ecrire;
}

}  // namespace essai_aide_technique
