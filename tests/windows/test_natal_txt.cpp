// The natal text dialog as the user meets it, offscreen: the scripts of the kind listed from the
// user's rich-text folder and the scripts folder, the one chosen last selected, OK giving back the
// chosen script and remembering it per kind, Cancel and Escape giving nothing back.

#include "common/LangueChargee.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/Ressources.h"
#include "options/JeuxOptions.h"
#include "options/Options.h"
#include "shell/FichiersReglages.h"
#include "windows/NatalTxt.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace essai_natal_txt {

namespace {

class DialogueNatalTxt : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        m_langue = std::make_unique<LangueChargee>(1, QStringLiteral("FR"));
        ASSERT_TRUE(m_langue->charge());
        m_documents = DossierDocuments;
        m_scripts = DossierScripts;
        DossierDocuments = m_tmp.path() + QStringLiteral("/docs/");
        DossierScripts = m_tmp.path() + QStringLiteral("/scripts/");
        Ecrire(DossierDocuments + QStringLiteral("Velmor_Rtf/NatalMien.int"), "Mon natal\r\n");
        Ecrire(DossierScripts + QStringLiteral("NatalFabricant.int"), "8000^natal\r\n\xAB@A=01:\r\n");
        Ecrire(DossierScripts + QStringLiteral("Transits.int"), "Transits\r\n");
        m_f8 = Fichiers[8];
        m_f47 = Fichiers[47];
        Fichiers[8] = QStringLiteral("Natal*.int");
        Fichiers[47] = QStringLiteral("    01              ");
        CommandePrecedente = 329;
        CommandeCarte = 78;
        LangueCourante = 1;
        OptInt[14] = 1;
    }
    void TearDown() override
    {
        DossierDocuments = m_documents;
        DossierScripts = m_scripts;
        Fichiers[8] = m_f8;
        Fichiers[47] = m_f47;
        OptInt[14] = 0;
        NomFichierCourant.clear();
        DossierCourant.clear();
        DialogueAnnule = false;
    }
    static void Ecrire(const QString& chemin, const QByteArray& texte)
    {
        QDir().mkpath(QFileInfo(chemin).absolutePath());
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texte);
    }

private:
    QTemporaryDir m_tmp;
    std::unique_ptr<LangueChargee> m_langue;
    QString m_documents, m_scripts, m_f8, m_f47;
};

TEST_F(DialogueNatalTxt, ListsTheScriptsOfTheKindAndOkGivesTheChoiceBack)
{
    NatalTxt d(2, QStringLiteral("Natal"));
    ASSERT_EQ(d.NombreScripts(), 2);   // Transits.int does not match the pattern
    EXPECT_EQ(d.ChxInt(0)->text(), QStringLiteral("Mon natal (") + Ressources::Texte(4143) + u')');
    EXPECT_EQ(d.ChxInt(1)->text(), Ressources::Texte(8000));
    EXPECT_TRUE(d.ChxInt(1)->isChecked());   // the one remembered for the natal kind
    EXPECT_FALSE(d.CasImpTitre->isEnabled());   // the maker's natal script sets its own titles
    EXPECT_FALSE(d.CmdPlus1R->isVisibleTo(&d));
    QTest::mouseClick(d.ChxInt(0), Qt::LeftButton);
    EXPECT_TRUE(d.CasImpTitre->isEnabled());
    EXPECT_EQ(d.CasImpTitre->text(),
              Ressources::Texte(2027) + QStringLiteral(" (") + Ressources::Texte(4941) + u')');
    d.CasImpTitre->setChecked(false);
    QTest::mouseClick(d.CmdOP[0], Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(DialogueAnnule);
    EXPECT_EQ(NomFichierCourant, QStringLiteral("NatalMien.int"));
    EXPECT_EQ(DossierCourant, QDir::cleanPath(DossierDocuments + QStringLiteral("Velmor_Rtf")) + u'/');
    EXPECT_EQ(Fichiers[47], QStringLiteral("    00              "));
    EXPECT_EQ(OptInt[14], 0);
}

TEST_F(DialogueNatalTxt, CancelEscapeAndNoScriptGiveNothingBack)
{
    {
        NatalTxt d(2, QStringLiteral("Natal"));
        QTest::mouseClick(d.CmdOP[1], Qt::LeftButton);
        EXPECT_TRUE(DialogueAnnule);
        EXPECT_TRUE(NomFichierCourant.isEmpty());
        EXPECT_EQ(Fichiers[47], QStringLiteral("    01              "));
    }
    {
        DialogueAnnule = false;
        NatalTxt d(2, QStringLiteral("Natal"));
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_TRUE(DialogueAnnule);
    }
    {
        // A remembered index beyond the list: nothing chosen, OK gives nothing.
        Fichiers[47] = QStringLiteral("    07              ");
        NatalTxt d(2, QStringLiteral("Natal"));
        EXPECT_FALSE(d.ChxInt(0)->isChecked());
        EXPECT_FALSE(d.ChxInt(1)->isChecked());
        QTest::mouseClick(d.CmdOP[0], Qt::LeftButton);
        EXPECT_TRUE(DialogueAnnule);
        EXPECT_TRUE(NomFichierCourant.isEmpty());
    }
    {
        Fichiers[8] = QStringLiteral("Comp*.int");
        NatalTxt d(3, QStringLiteral("Comparaison"));
        EXPECT_EQ(d.NombreScripts(), 0);
        QTest::mouseClick(d.CmdOP[0], Qt::LeftButton);
        EXPECT_TRUE(DialogueAnnule);
    }
}

}  // namespace

}  // namespace essai_natal_txt
