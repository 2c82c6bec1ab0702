// The Help menu's technique documents: which documents of the program folder fill the sub-menu (in
// the language of the texts, a PDF before a word-processor document, names whatever their case),
// the items kept and reused from one fill to the next, the command offered only when one is
// present, and what a click opens (the PDF through the desktop, the word-processor document in the
// word processor with the path as its one argument, a clear message when nothing can).
#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "help/forms/DocumentsTechniques.h"
#include "help/forms/InstallationAide.h"
#include "shell/ActionsMenus.h"
#include "shell/DossiersUtilisateur.h"
#include "shell/OuvertureBureau.h"
#include "shell/TableCommandes.h"
#include "windows/MenuDocuments.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_documents_techniques {

namespace {

class DocumentsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dossier.isValid());
        m_programme = DossierProgramme;
        m_langue = CodeLangueTexte;
        DossierProgramme = Dossiers::TerminerParBarre(m_dossier.path());
        CodeLangueTexte = QStringLiteral("FR");
        MenuDocuments::MenAut.clear();
        // The count goes through the hook the program installs.
        AideFenetres::Installer();
    }
    void TearDown() override
    {
        DossierProgramme = m_programme;
        CodeLangueTexte = m_langue;
        MenuDocuments::MenAut.clear();
        ServicesBureau::OuvrirFichier = nullptr;
        ServicesActionsMenus.Lancer = nullptr;
    }
    void Poser(const QString& nom)
    {
        QFile f(DossierProgramme + nom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
    }
    void Oter(const QString& nom) { ASSERT_TRUE(QFile::remove(DossierProgramme + nom)); }
    static int Compter() { return TableCommandes::Services.NombreDocumentsPdf(); }
    // The captions of the visible items, in menu order.
    static QStringList Legendes()
    {
        QStringList l;
        for (const auto& a : MenuDocuments::MenAut)
            if (a.visible) l << a.legende;
        return l;
    }

    QTemporaryDir m_dossier;
    QString m_programme, m_langue;
};

}  // namespace

TEST_F(DocumentsTest, TheFillFollowsTheDocumentsOfTheFolderInTheLanguageOfTheTexts)
{
    ASSERT_TRUE(TableCommandes::Services.NombreDocumentsPdf);
    // Nothing there (another language's document does not count): no item.
    Poser(QStringLiteral("DirectionsOmbleUS.pdf"));
    EXPECT_EQ(Compter(), 0);
    EXPECT_TRUE(Legendes().isEmpty());
    struct Cas {
        QStringList fichiers;
        QStringList legendes;
        std::vector<bool> traitementTexte;
    };
    const std::vector<Cas> cas{
        // The harmonics as a word-processor document.
        {{QStringLiteral("HarmoniquesFenrowFR.doc")}, {QStringLiteral("Les Harmoniques, Fenrow")}, {true}},
        // As a PDF, whatever the case of the name on disk.
        {{QStringLiteral("harmoniquesfenrowfr.PDF")}, {QStringLiteral("Les Harmoniques, Fenrow")}, {false}},
        // Both: offered once, as the PDF.
        {{QStringLiteral("HarmoniquesFenrowFR.doc"), QStringLiteral("HarmoniquesFenrowFR.pdf")},
         {QStringLiteral("Les Harmoniques, Fenrow")},
         {false}},
        // Documents 1 and 4 become items 0 and 1, in the list's order.
        {{QStringLiteral("DiagrammeSebrinFR.pdf"), QStringLiteral("DirectionsLogarithmiquesFR.doc")},
         {QStringLiteral("Les Directions logarithmiques ATVivi, Dulvane"),
          QStringLiteral("Le Diagramme du Septénaire, Sebrin")},
         {true, false}},
        // All six.
        {{QStringLiteral("DirectionsOmbleFR.pdf"), QStringLiteral("DirectionsLogarithmiquesFR.pdf"),
          QStringLiteral("HarmoniquesFenrowFR.pdf"), QStringLiteral("PortesSebrinFR.pdf"),
          QStringLiteral("DiagrammeSebrinFR.pdf"), QStringLiteral("DoubleZodiaqueFR.doc")},
         {QStringLiteral("Les Directions Primaires, Omble"),
          QStringLiteral("Les Directions logarithmiques ATVivi, Dulvane"), QStringLiteral("Les Harmoniques, Fenrow"),
          QStringLiteral("Portes Invisible et Visible, Sebrin"), QStringLiteral("Le Diagramme du Septénaire, Sebrin"),
          QStringLiteral("Double-Zodiaque, Pimbre")},
         {false, false, false, false, false, true}},
    };
    for (const Cas& c : cas) {
        QTemporaryDir d;
        ASSERT_TRUE(d.isValid());
        DossierProgramme = Dossiers::TerminerParBarre(d.path());
        for (const QString& f : c.fichiers) Poser(f);
        SCOPED_TRACE(c.fichiers.join(u' ').toStdString());
        EXPECT_EQ(Compter(), c.legendes.size());
        EXPECT_EQ(Legendes(), c.legendes);
        for (size_t i = 0; i < c.traitementTexte.size() && i < MenuDocuments::MenAut.size(); ++i) {
            const auto& a = MenuDocuments::MenAut[i];
            EXPECT_EQ(a.traitementTexte, c.traitementTexte[i]) << i;
            EXPECT_TRUE(QFileInfo(a.chemin).isFile()) << qPrintable(a.chemin);
            EXPECT_TRUE(a.chemin.startsWith(DossierProgramme)) << qPrintable(a.chemin);
        }
    }
}

TEST_F(DocumentsTest, AFillWithFewerDocumentsHidesTheSurplusAndALaterOneReusesIt)
{
    Poser(QStringLiteral("DirectionsOmbleFR.pdf"));
    Poser(QStringLiteral("PortesSebrinFR.pdf"));
    Poser(QStringLiteral("DoubleZodiaqueFR.pdf"));
    ASSERT_EQ(Compter(), 3);
    ASSERT_EQ(MenuDocuments::MenAut.size(), 3u);
    Oter(QStringLiteral("DirectionsOmbleFR.pdf"));
    Oter(QStringLiteral("DoubleZodiaqueFR.pdf"));
    EXPECT_EQ(Compter(), 1);
    // Kept, hidden: the first item now shows the doors.
    ASSERT_EQ(MenuDocuments::MenAut.size(), 3u);
    EXPECT_EQ(Legendes(), QStringList{QStringLiteral("Portes Invisible et Visible, Sebrin")});
    EXPECT_TRUE(MenuDocuments::MenAut[0].visible);
    EXPECT_FALSE(MenuDocuments::MenAut[1].visible);
    EXPECT_FALSE(MenuDocuments::MenAut[2].visible);
    EXPECT_EQ(MenuDocuments::NombreVisibles(), 1u);
    // None: every item hidden, none removed.
    Oter(QStringLiteral("PortesSebrinFR.pdf"));
    EXPECT_EQ(Compter(), 0);
    EXPECT_EQ(MenuDocuments::MenAut.size(), 3u);
    EXPECT_EQ(MenuDocuments::NombreVisibles(), 0u);
    // Four: the three items reused, one more added.
    for (const char* n :
         {"DirectionsOmbleFR.pdf", "HarmoniquesFenrowFR.doc", "PortesSebrinFR.pdf", "DiagrammeSebrinFR.pdf"})
        Poser(QString::fromLatin1(n));
    EXPECT_EQ(Compter(), 4);
    EXPECT_EQ(MenuDocuments::MenAut.size(), 4u);
    EXPECT_EQ(MenuDocuments::NombreVisibles(), 4u);
    EXPECT_EQ(MenuDocuments::MenAut[1].legende, QStringLiteral("Les Harmoniques, Fenrow"));
    EXPECT_TRUE(MenuDocuments::MenAut[1].traitementTexte);
}

TEST_F(DocumentsTest, AClickOpensThePdfThroughTheDesktopAndTheDocumentInTheWordProcessor)
{
    Ressources::DefinirDossiersBibliotheques({QStringLiteral(VELMOR_DONNEES_AIDE)});
    CodeLangueTexte = QStringLiteral("US");
    LangueCourante = 2;
    Ressources::ChargerLangue(true);
    Poser(QStringLiteral("DirectionsOmbleUS.pdf"));
    Poser(QStringLiteral("PortesSebrinUS.doc"));
    ASSERT_EQ(Compter(), 2);
    QStringList bureau;
    bool bureauAccepte = true;
    ServicesBureau::OuvrirFichier = [&](const QString& chemin) {
        bureau << chemin;
        return bureauAccepte;
    };
    struct Lancement {
        QString programme;
        QStringList arguments;
        QString dossier;
    };
    std::vector<Lancement> lances;
    ServicesActionsMenus.Lancer = [&](const QString& p, const QStringList& a, const QString& d) {
        lances.push_back({p, a, d});
        return true;
    };
    const QString traitement = CheminTraitementTexte, editeur = CheminWordPad;
    CheminTraitementTexte = QStringLiteral("/usr/bin/lowriter");
    {
        Messages::Enregistreur messages;
        EXPECT_TRUE(MenuDocuments::Ouvrir(0));
        ASSERT_EQ(bureau.size(), 1);
        EXPECT_EQ(bureau[0], DossierProgramme + QStringLiteral("DirectionsOmbleUS.pdf"));
        EXPECT_TRUE(lances.empty());
        // The word processor gets the path as one argument, blanks and quotes untouched.
        EXPECT_TRUE(MenuDocuments::Ouvrir(1));
        ASSERT_EQ(lances.size(), 1u);
        EXPECT_EQ(lances[0].programme, QStringLiteral("/usr/bin/lowriter"));
        EXPECT_EQ(lances[0].arguments, QStringList{DossierProgramme + QStringLiteral("PortesSebrinUS.doc")});
        EXPECT_EQ(lances[0].dossier, DossierProgramme);
        // Outside the visible items: nothing.
        EXPECT_FALSE(MenuDocuments::Ouvrir(2));
        EXPECT_TRUE(messages.textes.isEmpty()) << qPrintable(messages.textes.join(u'\n'));
    }
    {
        // No PDF reader: the message about it.
        Messages::Enregistreur messages;
        bureauAccepte = false;
        EXPECT_FALSE(MenuDocuments::Ouvrir(0));
        ASSERT_EQ(messages.textes.size(), 1);
        EXPECT_EQ(messages.textes[0], QStringLiteral("No PDF reader is installed on this computer."));
    }
    {
        // No word processor, no text editor and no desktop program.
        Messages::Enregistreur messages;
        CheminTraitementTexte.clear();
        CheminWordPad.clear();
        lances.clear();
        EXPECT_FALSE(MenuDocuments::Ouvrir(1));
        EXPECT_TRUE(lances.empty());
        ASSERT_EQ(messages.textes.size(), 1);
        EXPECT_EQ(messages.textes[0], QStringLiteral("The document ") + DossierProgramme +
                                          QStringLiteral("PortesSebrinUS.doc cannot be opened: no program on this "
                                                         "computer opens it."));
    }
    {
        // The document removed after the menu was filled.
        Messages::Enregistreur messages;
        bureauAccepte = true;
        bureau.clear();
        Oter(QStringLiteral("DirectionsOmbleUS.pdf"));
        EXPECT_FALSE(MenuDocuments::Ouvrir(0));
        EXPECT_TRUE(bureau.isEmpty());
        ASSERT_EQ(messages.textes.size(), 1);
        EXPECT_EQ(messages.textes[0],
                  QStringLiteral("The document DirectionsOmbleUS.pdf is no longer in the program folder."));
    }
    CheminTraitementTexte = traitement;
    CheminWordPad = editeur;
    Ressources::ChargerLangue(false);
    Ressources::DefinirDossiersBibliotheques({});
}

}  // namespace essai_documents_techniques
