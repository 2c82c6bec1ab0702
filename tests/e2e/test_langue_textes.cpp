// The language of the interpretation texts as a user meets it across starts in several interface
// languages: one user folder started in French, then in Italian, then in Spanish. The natal text
// (the program's own module, shipped in four languages) is written in one language, headings and
// paragraphs alike; its window names that language and lets the user change it; the start after a
// change of interface language tells the user what the texts do. The paragraphs expected are the
// shipped modules' own sources (datagen/modules/sources), read by the tests' source reader.
#include "CarteAnne.h"
#include "MenusEssai.h"
#include "MaisonEssai.h"
#include "common/ParagraphesSources.h"
#include "core/Commandes.h"
#include "core/LangueTextes.h"
#include "core/Messages.h"
#include "core/Signalement.h"
#include "core/Ressources.h"
#include "options/Options.h"
#include "shell/Demarrage.h"
#include "shell/Dispatch.h"
#include "shell/TableCommandes.h"
#include "shell/FichiersReglages.h"
#include "core/LigneCommande.h"
#include "shell/SequenceDemarrage.h"
#include "texts/forms/FrmShowTextes.h"
#include "windows/FrmPelwick.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QRadioButton>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace essai_langue_textes {

namespace {

class LanguesDesTextes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_maison.isValid());
        m_environnement.Entrer(m_maison.path(), {"LC_ALL", "LC_MESSAGES", "LANG"});
        for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"}) qunsetenv(v);
    }
    void TearDown() override { m_environnement.Restaurer(); }

    // One start of the same user folder with a language switch; the messages of the start-up
    // are kept in `boites`.
    void Demarrer(const QString& langue, const std::function<void(FrmPelwick&)>& pendant)
    {
        QTemporaryDir temp(QDir::tempPath() + QStringLiteral("/Velmor11-XXXXXX"));
        PreparerProgramme(temp, {langue});
        boites.clear();
        {
            // The notices of the start-up (windows that do not wait), as the user reads them.
            QStringList notices;
            Signalement::Installer([&notices](const QString& t) { notices << t; });
            // Each start is a new process: no command is left from the run before (a command left
            // over skips the welcome picture, which reads the options file again).
            CommandePrecedente = CommandeCarte = kAucuneCommande;
            FrmPelwick fenetre;
            FenetreDemarrage services = fenetre.ServicesDemarrage();
            ASSERT_TRUE(Demarrage::Demarrer(services));
            Signalement::Installer({});
            boites = notices;
            pendant(fenetre);
            fenetre.close();
        }
        FermerFenetresRestantes();
        Ressources::ChargerLangue(false);
    }

    QStringList boites;

private:
    QTemporaryDir m_maison;
    MaisonEssai m_environnement;
};

// The natal text of Anne Martin's chart from its menu item, as the user asks it.
FrmShowTextes* TexteNatal(FrmPelwick& fenetre)
{
    EssaiCartes::CarteAnne();
    QAction* a = essai::ActionMenu(fenetre, 421);
    if (!a || !a->isEnabled()) return nullptr;
    a->trigger();
    QApplication::processEvents();
    return FrmShowTextes::Fenetre(1, false);
}

QStringList LanguesDuCadre(const FrmShowTextes& f)
{
    QStringList l;
    for (const QRadioButton* b : f.CadLangue->findChildren<QRadioButton*>())
        l << (b->isChecked() ? QStringLiteral("*") : QString()) + b->text();
    return l;
}

QString Soleil(const char* langue)
{
    return essai::PremiereLigneSource(QStringLiteral("NatalVelmor"), QString::fromLatin1(langue),
                                      QStringLiteral("{P0} {S2}"));
}

}  // namespace

TEST_F(LanguesDesTextes, TheNatalTextIsInOneLanguageThatTheUserSeesChoosesAndIsToldAbout)
{
    ASSERT_FALSE(Soleil("FR").isEmpty());
    ASSERT_FALSE(Soleil("IT").isEmpty());
    // First start in French: the French natal text.
    Demarrer(QStringLiteral("/FR"), [](FrmPelwick& fenetre) {
        FrmShowTextes* f = TexteNatal(fenetre);
        ASSERT_TRUE(f);
        const QString texte = essai::TexteAffiche(f->TxtLib->toPlainText());
        EXPECT_TRUE(texte.contains(Soleil("FR"))) << texte.toStdString();
        EXPECT_EQ(OptInt[180], 1);
        f->close();
    });
    EXPECT_TRUE(boites.isEmpty()) << boites.join(u'\n').toStdString();

    // The same folder in Italian: the texts follow the interface, the user is told, and the whole
    // natal text is Italian (its heading and its paragraphs); the window names its language among
    // the four the module ships in.
    Demarrer(QStringLiteral("/IT"), [](FrmPelwick& fenetre) {
        FrmShowTextes* f = TexteNatal(fenetre);
        ASSERT_TRUE(f);
        const QString texte = essai::TexteAffiche(f->TxtLib->toPlainText());
        EXPECT_TRUE(texte.contains(QStringLiteral("Tema natale di Anne Martin"))) << texte.toStdString();
        EXPECT_TRUE(texte.contains(Soleil("IT"))) << texte.toStdString();
        EXPECT_FALSE(texte.contains(Soleil("FR")));
        EXPECT_FALSE(texte.contains(QStringLiteral("Th\u00e8me natal")));
        EXPECT_FALSE(f->CadLangue->isHidden());
        EXPECT_EQ(LanguesDuCadre(*f).join(u',').toStdString(), "Fran\u00e7ais,English,*Italiano,Espa\u00f1ol");

        // The user asks for the client's French: headings, names and paragraphs in French.
        for (QRadioButton* b : f->CadLangue->findChildren<QRadioButton*>())
            if (b->text() == QStringLiteral("Fran\u00e7ais")) b->setChecked(true);
        f->CmdOk->click();
        QApplication::processEvents();
        const QString francais = essai::TexteAffiche(f->TxtLib->toPlainText());
        EXPECT_TRUE(francais.contains(QStringLiteral("Th\u00e8me natal de Anne Martin"))) << francais.toStdString();
        EXPECT_TRUE(francais.contains(Soleil("FR"))) << francais.toStdString();
        EXPECT_FALSE(francais.contains(Soleil("IT")));
        EXPECT_FALSE(francais.contains(QStringLiteral("Toro"))) << "an Italian sign name in the French text";
        EXPECT_EQ(OptInt[180], 1);
        // After the text, the interface's abbreviations and names are back.
        EXPECT_EQ(LangueTextes, LangueCourante);
        EXPECT_EQ(Ressources::Texte(4295).toStdString(), "Lingua dei testi");
        f->close();
    });
    ASSERT_EQ(boites.size(), 1) << boites.join(u'\n').toStdString();
    EXPECT_TRUE(boites[0].startsWith(QStringLiteral("I testi interpretativi sono ora in italiano,")))
        << boites[0].toStdString();

    // A Spanish start keeps the French the user chose, and says so in Spanish.
    Demarrer(QStringLiteral("/SP"), [](FrmPelwick& fenetre) {
        FrmShowTextes* f = TexteNatal(fenetre);
        ASSERT_TRUE(f);
        const QString texte = essai::TexteAffiche(f->TxtLib->toPlainText());
        EXPECT_TRUE(texte.contains(QStringLiteral("Th\u00e8me natal de Anne Martin"))) << texte.toStdString();
        EXPECT_TRUE(texte.contains(Soleil("FR")));
        EXPECT_EQ(LanguesDuCadre(*f).join(u',').toStdString(), "*Fran\u00e7ais,English,Italiano,Espa\u00f1ol");
        f->close();
    });
    ASSERT_EQ(boites.size(), 1) << boites.join(u'\n').toStdString();
    EXPECT_TRUE(boites[0].startsWith(QStringLiteral("Los textos de interpretaci\u00f3n siguen en franc\u00e9s,")))
        << boites[0].toStdString();
}

}  // namespace essai_langue_textes
