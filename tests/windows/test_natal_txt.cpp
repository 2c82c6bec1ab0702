// The natal text dialog as the user meets it, offscreen: the scripts of the kind listed from the
// user's rich-text folder and the scripts folder, the one chosen last selected, OK giving back the
// chosen script and remembering it per kind, Cancel and Escape giving nothing back.

#include "common/LangueChargee.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Restaurer.h"
#include "core/Ressources.h"
#include "options/JeuxOptions.h"
#include "options/ListesPoints.h"
#include "options/Options.h"
#include "shell/EtatDispatch.h"
#include "shell/FichiersReglages.h"
#include "shell/InstallationCommandes.h"
#include "shell/PostMenu.h"
#include "texts/Abreviations.h"
#include "windows/NatalTxt.h"

#include <QAction>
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

// The help button shows the help of the command the dialog serves; the right button shows it in
// the other help format (and without the help window's service, the command's help as the
// dispatcher shows it).
TEST_F(DialogueNatalTxt, TheHelpButtonShowsTheCommandsHelp)
{
    const Restaurer<int16_t> courante(CommandeCourante);
    CommandeCourante = 329;
    QList<std::pair<int32_t, bool>> formats;
    QList<int32_t> sujets;
    const Restaurer<decltype(ServicesParametres.AfficherAide)> parametres(ServicesParametres.AfficherAide);
    const Restaurer<decltype(ServicesDispatch.AfficherAide)> aide(ServicesDispatch.AfficherAide);
    ServicesDispatch.AfficherAide = [&sujets](int32_t sujet) { sujets << sujet; };
    NatalTxt d(2, QStringLiteral("Natal"));
    EXPECT_TRUE(d.CmdOP[2]->isEnabled());
    EXPECT_EQ(d.CmdOP[2]->text(), Ressources::Texte(1201));
    ServicesParametres.AfficherAide = [&formats](int32_t sujet, bool autre) { formats.append({sujet, autre}); };
    QTest::mouseClick(d.CmdOP[2], Qt::LeftButton);
    emit d.CmdOP[2]->customContextMenuRequested(QPoint(2, 2));
    EXPECT_EQ(formats, (QList<std::pair<int32_t, bool>>{{329, false}, {329, true}}));
    ServicesParametres.AfficherAide = nullptr;
    QTest::mouseClick(d.CmdOP[2], Qt::LeftButton);
    EXPECT_EQ(sujets, QList<int32_t>{329});
}

// Under start code -1 the natal text commands offer "Modifier": after the user's Yes to text 2436
// (titled with the script's caption in capitals) the chosen script's point lists become the points
// the options show for charts 1 and 2 (the two nodes' list "24,23," kept), every other line as it
// was: the two numbers of a FOR section one a line, a PLA section's four lines after a FOR whose
// second number is above 0, the sign section's line, and the RET section untouched.
TEST_F(DialogueNatalTxt, TheMaintenanceRewriteGivesTheScriptThePointsShown)
{
    const Restaurer<int32_t> code(CodeDemarrage);
    InstallationCommandes::InstallerServicesClasses();
    GestionShowTextes::InitPrefixesClefs(1);
    {
        CodeDemarrage = 0;
        NatalTxt d(2, QStringLiteral("Natal"));
        EXPECT_FALSE(d.MenModif->isVisible());
    }
    CodeDemarrage = -1;
    const QString chemin = DossierDocuments + QStringLiteral("Velmor_Rtf/NatalMien.int");
    Ecrire(chemin, "Mon natal\r\n# FOR\r\n3,2\r\n# PLA\r\na\r\nb\r\nc\r\nd\r\n01,02,\r\n# ASP\r\nx\r\n24,23,\r\n"
                   "# SIG\r\n0,0,PLASIG0,,\r\n00,\r\n# P12\r\np\r\nq\r\nr\r\ns\r\n05,\r\nt\r\n06,\r\n# RET\r\n07,\r\n");
    NatalTxt d(2, QStringLiteral("Natal"));
    EXPECT_TRUE(d.MenModif->isVisible());
    EXPECT_EQ(d.MenModif->text(), u'&' + Ressources::Texte(2331));
    QTest::mouseClick(d.ChxInt(0), Qt::LeftButton);
    // The points shown: the Sun to Mercury for chart 1, the Moon and Venus for chart 2.
    FC::InstallerTableauxOptions(OptInt.data(), int(OptInt.size()), OptStr.data(), int(OptStr.size()));
    const Restaurer<QString> points1(OptStr[10]), points2(OptStr[11]);
    OptStr[10] = QStringLiteral("1111").leftJustified(47, u'0');
    OptStr[11] = QStringLiteral("0101").leftJustified(47, u'0');
    const QString p1 = QStringLiteral("00,01,02,03,"), p2 = QStringLiteral("01,03,");
    {
        // No: the script stays as it was.
        Messages::Enregistreur boites(Messages::Reponse::Non);
        d.MenModif->trigger();
        ASSERT_EQ(boites.textes.size(), 1);
        EXPECT_EQ(boites.textes[0], Ressources::Texte(2436));
        EXPECT_EQ(boites.titres[0], d.ChxInt(0)->text().toUpper());
    }
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("01,02,"));
    f.close();
    {
        Messages::Enregistreur boites(Messages::Reponse::Oui);
        d.MenModif->trigger();
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString attendu = QStringLiteral("Mon natal\r\n# FOR\r\n3\r\n2\r\n# PLA\r\na\r\nb\r\nc\r\nd\r\n") + p1 +
                            QStringLiteral("\r\n# ASP\r\nx\r\n24,23,\r\n# SIG\r\n0,0,PLASIG0,,\r\n") + p1 +
                            QStringLiteral("\r\n# P12\r\np\r\nq\r\nr\r\ns\r\n") + p1 + QStringLiteral("\r\nt\r\n") +
                            p2 + QStringLiteral("\r\n# RET\r\n07,\r\n");
    EXPECT_EQ(Cp1252::Decoder(f.readAll()), attendu);
    QTest::mouseClick(d.CmdOP[1], Qt::LeftButton);
}

}  // namespace

}  // namespace essai_natal_txt
