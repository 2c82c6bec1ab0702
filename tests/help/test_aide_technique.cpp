// The technical help (command 338): its own folder of pages, named by the language's text 1007,
// opened at its first topic in the help viewer; a program folder without it shows the general
// help's page of the command instead, never nothing.
#include "core/Dossiers.h"
#include "core/Ressources.h"
#include "help/SujetsAide.h"
#include "help/forms/FenetreAide.h"
#include "help/forms/InstallationAide.h"
#include "shell/EtatDispatch.h"

#include <QDir>
#include <QFile>
#include <QLabel>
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
        EXPECT_TRUE(f->Navigateur()->source().toLocalFile().endsWith(QStringLiteral("/") + QString::fromLatin1(c.dossier) +
                                                                     QStringLiteral("/html/Sommaire.htm")))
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
    EXPECT_TRUE(f->Navigateur()->toPlainText().contains(QStringLiteral("The technical help opens in its own window")));
    EXPECT_FALSE(f->Message()->isVisible());
    // Another command goes on to the general help whatever the technical help.
    DossierProgramme = QStringLiteral(VELMOR_DONNEES_AIDE);
    AIDEWIN::OublierSujets();
    ServicesDispatch.AfficherAide(78);
    EXPECT_TRUE(f->Navigateur()->source().toLocalFile().endsWith(QStringLiteral("/help/html/Natal.htm")))
        << qPrintable(f->Navigateur()->source().toLocalFile());
}

}  // namespace essai_aide_technique
