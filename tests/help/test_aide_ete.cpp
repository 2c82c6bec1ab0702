// The summer-time help of a country, as the entry forms' summer-time button asks for it: the country
// found by name in the summer-time country list, its record of the summer-time index giving the
// help context, and the page of that context in the summer-time help of the language, which lists
// the country's changes of legal time.
#include "atlas/AtlasSaisie.h"
#include "atlas/PaysEte.h"
#include "atlas/ZvTemps.h"
#include "core/Dossiers.h"
#include "core/Ressources.h"
#include "help/SujetsAide.h"
#include "help/forms/FenetreAide.h"
#include "help/forms/InstallationAide.h"

#include <QFileInfo>
#include <QLabel>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace essai_aide_ete {

namespace {

class AideEteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_programme = DossierProgramme;
        m_ete = DossierEte;
        DossierProgramme = DossierEte = QStringLiteral(VELMOR_DONNEES_AIDE);
        AIDEWIN::OublierSujets();
        Ressources::DefinirDossiersBibliotheques({QStringLiteral(VELMOR_DONNEES_AIDE)});
        LangueCourante = 1;
        CodeLangueTexte = QStringLiteral("FR");
        Ressources::ChargerLangue(true);
        NomFrance = Ressources::Texte(9076);
        S0A::ConstruireListePaysEte();
        AideFenetres::Installer();
    }
    void TearDown() override
    {
        if (FenetreAide* f = FenetreAide::Ouverte()) f->close();
        DossierProgramme = m_programme;
        DossierEte = m_ete;
        AIDEWIN::OublierSujets();
        Ressources::ChargerLangue(false);
        Ressources::DefinirDossiersBibliotheques({});
    }
    QString m_programme, m_ete;
};

}  // namespace

TEST_F(AideEteTest, TheCountryOfTheEntryFormOpensItsSummerTimePage)
{
    ASSERT_GT(NombrePaysEte, 100);
    ASSERT_TRUE(servicesAtlas.AideHeureEtePays);
    // The context numbers are the country numbers of the summer-time index; pages by the topic
    // table (9007 "Argentine", 9000 "Index", a number without a row its own number).
    const struct {
        const char* pays;
        int32_t contexte;
        const char* page;
    } cas[] = {
        {"Argentine", 9007, "Argentine.htm"},
        {"argentine", 9007, "Argentine.htm"},
        {"France", 9076, "9076.htm"},
        {"FRANCE 75", 9076, "9076.htm"},   // a department is France
        {"Russie", 9162, "Russie.htm"},
        {"Atlantide", 9000, "Index.htm"},  // not a country of the list: the index
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.pays);
        EXPECT_EQ(AideFenetres::ContexteHeureEtePays(QString::fromUtf8(c.pays)), c.contexte);
        servicesAtlas.AideHeureEtePays(QString::fromUtf8(c.pays));
        FenetreAide* f = FenetreAide::Ouverte();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(f->isVisible());
        EXPECT_TRUE(f->Navigateur()->source().toLocalFile().endsWith(QStringLiteral("/aideete/html/") +
                                                                     QString::fromLatin1(c.page)))
            << qPrintable(f->Navigateur()->source().toLocalFile());
        EXPECT_FALSE(f->Message()->isVisible());
        f->close();
    }
}

TEST_F(AideEteTest, TheCountryPageListsItsChangesOfLegalTime)
{
    servicesAtlas.AideHeureEtePays(QStringLiteral("France"));
    FenetreAide* f = FenetreAide::Ouverte();
    ASSERT_NE(f, nullptr);
    const QString texte = f->Navigateur()->toPlainText();
    EXPECT_TRUE(texte.startsWith(QStringLiteral("France"))) << qPrintable(texte.left(80));
    EXPECT_TRUE(texte.contains(QStringLiteral("fuseau Europe/Paris"))) << qPrintable(texte.left(300));
    // Summer time of 1976 began on 28 March at 1:00 (IANA tzdata, "Rule France 1976 only - Mar 28
    // 1:00 1:00 S") and ended on 26 September at 1:00 summer time; 1916's began on 14 June at 23:00.
    for (const char* ligne :
         {"1976-03-28 01:00\n+2:00\noui", "1976-09-26 01:00\n+1:00\nnon", "1916-06-14 23:00\n+1:00\noui"})
        EXPECT_TRUE(texte.contains(QString::fromLatin1(ligne))) << ligne;
    f->close();
}

TEST_F(AideEteTest, WithoutTheSummerTimeIndexNothingOpens)
{
    DossierEte = QStringLiteral("/nonexistent/");
    EXPECT_EQ(AideFenetres::ContexteHeureEtePays(QStringLiteral("France")), 0);
    if (FenetreAide* f = FenetreAide::Ouverte()) f->close();
    servicesAtlas.AideHeureEtePays(QStringLiteral("France"));
    FenetreAide* f = FenetreAide::Ouverte();
    EXPECT_TRUE(!f || !f->isVisible());
}

}  // namespace essai_aide_ete
