// The language a new user meets: the program started as main() starts it, with no language switch,
// in a home of its own, speaks the language of the environment (LC_ALL, LC_MESSAGES, LANG); the main
// window's title names the program once; the menu bar holds no French caption in English; Qt's own
// dialogs speak the interface language.
#include "MaisonEssai.h"
#include "core/RegKeys.h"
#include "core/Ressources.h"
#include "shell/BarreMenus.h"
#include "shell/Demarrage.h"
#include "shell/SequenceDemarrage.h"
#include "toolsprogram/Revaru.h"
#include "app/InstallationProgramme.h"
#include "windows/FrmPelwick.h"
#include "dialoguesoptions/forms/FrmGrilleUser.h"
#include "core/LigneCommande.h"

#include <QCheckBox>
#include <QListWidget>
#include "charts/forms/FrmSaisie9.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <gtest/gtest.h>
#include <QAction>

namespace essai_langue_demarrage {

namespace {

class LangueDemarrage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_maison.isValid());
        m_environnement.Entrer(m_maison.path(), {"LC_ALL", "LC_MESSAGES", "LANG"});
        for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG"}) qunsetenv(v);
    }
    void TearDown() override
    {
        m_environnement.Restaurer();
    }
    // A first start with an empty command line; `pendant` runs while the window is up.
    void Demarrer(const std::function<void(FrmPelwick&)>& pendant)
    {
        QTemporaryDir temp(QDir::tempPath() + QStringLiteral("/Velmor11-XXXXXX"));
        PreparerProgramme(temp, {});
        {
            FrmPelwick fenetre;
            FenetreDemarrage services = fenetre.ServicesDemarrage();
            ASSERT_TRUE(Demarrage::Demarrer(services));
            pendant(fenetre);
            fenetre.close();
        }
        Ressources::ChargerLangue(false);
    }

private:
    QTemporaryDir m_maison;
    MaisonEssai m_environnement;
};

// The title as the desktop shows it: Qt's platform windows add a separator and the application's
// display name, when one was given, to a title that does not end with it.
QString TitreMontre(const QString& titre)
{
    const QString nom = QGuiApplication::applicationDisplayName();
    const bool donne = nom != QCoreApplication::applicationName();
    return donne && !titre.endsWith(nom) ? titre + QStringLiteral(" \u2014 ") + nom : titre;
}

// Every caption of the menu bar (top menus and the items of their menus and sub-menus), with the
// command of its item (the top menus: -1).
std::vector<std::pair<int, QString>> LegendesBarre(QMenuBar* barre)
{
    std::vector<std::pair<int, QString>> l;
    std::function<void(QMenu*)> parcourir = [&](QMenu* m) {
        for (QAction* a : m->actions()) {
            if (a->isSeparator() || !a->isVisible() || a->text().isEmpty()) continue;
            if (a->menu()) {
                l.emplace_back(-1, a->text());
                parcourir(a->menu());
            } else {
                l.emplace_back(a->data().toInt(), a->text());
            }
        }
    };
    for (QAction* a : barre->actions()) {
        if (!a->isVisible() || !a->menu()) continue;
        l.emplace_back(-1, a->text());
        parcourir(a->menu());
    }
    return l;
}

}  // namespace

TEST_F(LangueDemarrage, AnEnglishEnvironmentGivesEnglishMenusAndATitleNamingTheProgramOnce)
{
    // A first start: LC_MESSAGES outweighs LANG.
    qputenv("LC_MESSAGES", "en_GB.UTF-8");
    qputenv("LANG", "fr_FR.UTF-8");
    Demarrer([](FrmPelwick& fenetre) {
        EXPECT_EQ(LangueCourante, 2);
        EXPECT_EQ(fenetre.windowTitle(), QStringLiteral("Velmor 11 - English Version"));
        EXPECT_EQ(TitreMontre(fenetre.windowTitle()).count(QStringLiteral("Velmor")), 1)
            << TitreMontre(fenetre.windowTitle()).toStdString();
        // The program's own icon in the title bars, the document area's chart windows included
        // (without it they showed the toolkit's logo).
        EXPECT_FALSE(fenetre.windowIcon().isNull());
        EXPECT_GE(QApplication::windowIcon().availableSizes().size(), 4);

        const auto anglais = LegendesBarre(fenetre.menuBar());
        ASSERT_GT(anglais.size(), 50u);
        // The same items captioned in French, from the same state of the program.
        std::map<int, QString> francais;
        LangueCourante = 1;
        CodeLangueTexte = QStringLiteral("FR");
        ASSERT_TRUE(Ressources::ChargerLangue(true));
        const BarreMenus::Barre barre = BarreMenus::Construire(BarreMenus::DispositionLivree(),
                                                               BarreMenus::SourcesProgramme());
        for (const auto* liste : {&barre.menus, &barre.sousMenus})
            for (const BarreMenus::Menu& m : *liste)
                for (const BarreMenus::Article& a : m.articles)
                    if (!a.separateur && !a.legende.isEmpty()) francais[a.commande] = a.legende;
        francais[-2] = barre.produitTextes.legende;
        LangueCourante = 2;
        CodeLangueTexte = QStringLiteral("US");
        ASSERT_TRUE(Ressources::ChargerLangue(true));

        // Names, and words English writes as French does (without "&" and a closing "...").
        const QStringList communs = {
            QStringLiteral("Natal"), QStringLiteral("Transits"), QStringLiteral("Directions"),
            QStringLiteral("Options"), QStringLiteral("Synastries"), QStringLiteral("Cascade"),
            QStringLiteral("Standard"), QStringLiteral("Ashtakavargas"), QStringLiteral("Shodashvargas"),
            QStringLiteral("Astro Couple - Velmor"), QStringLiteral("www.velmor.com")};
        auto sansMarques = [](QString t) {
            t.remove(u'&');
            if (t.endsWith(QStringLiteral("..."))) t.chop(3);
            return t;
        };
        const QRegularExpression accents(QStringLiteral("[éèêëàâçùûüôîïœÉÈÊÀÇÔ]"));
        QStringList fautes;
        for (const auto& [commande, legende] : anglais) {
            const auto fr = francais.find(commande);
            if (legende.contains(accents)) fautes << legende + QStringLiteral(" (a French accent)");
            else if (fr != francais.end() && fr->second == legende && !communs.contains(sansMarques(legende)))
                fautes << legende + QStringLiteral(" (as in French)");
        }
        EXPECT_TRUE(fautes.isEmpty()) << fautes.join(u'\n').toStdString();
        // The text-module product's item, which the French menus once showed to everyone.
        bool produit = false;
        for (const auto& [commande, legende] : anglais)
            produit = produit || legende == QStringLiteral("Chart Interpretation...");
        EXPECT_TRUE(produit);
    });
}

TEST_F(LangueDemarrage, AFrenchEnvironmentGivesFrenchWindowsAndQtDialogs)
{
    // A locale that this machine has not generated still names the language.
    qputenv("LANG", "fr_BE.ISO-8859-15@euro");
    Demarrer([](FrmPelwick& fenetre) {
        EXPECT_EQ(LangueCourante, 1);
        EXPECT_EQ(fenetre.windowTitle(), QStringLiteral("Velmor 11 - Version Française"));
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
        QFileDialog dialogue(&fenetre);
        dialogue.setOption(QFileDialog::DontUseNativeDialog);
        auto* boutons = dialogue.findChild<QDialogButtonBox*>();
        ASSERT_NE(boutons, nullptr);
        ASSERT_NE(boutons->button(QDialogButtonBox::Cancel), nullptr);
        EXPECT_EQ(boutons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annuler"));
    });
}

TEST_F(LangueDemarrage, TheLanguageChosenInTheToolsProgramOutweighsTheEnvironment)
{
    // The astrologer works in an English session and chose Italian in the tools program: the
    // program starts in Italian, and again at the next start.
    qputenv("LANG", "en_US.UTF-8");
    ASSERT_TRUE(Revaru::StockerLangue(3));
    for (int demarrage = 0; demarrage < 2; ++demarrage) {
        SCOPED_TRACE(demarrage);
        Demarrer([](FrmPelwick& fenetre) {
            EXPECT_EQ(LangueCourante, 3);
            EXPECT_EQ(fenetre.windowTitle(), QStringLiteral("Velmor 11 - Versione Italiana"));
            EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annulla"));
        });
        // The tools program offers the language the program started in.
        EXPECT_EQ(Revaru::LangueProposee(), 3);
    }
    // Choosing English there brings English back at the next start.
    ASSERT_TRUE(Revaru::StockerLangue(2));
    Demarrer([](FrmPelwick& fenetre) {
        EXPECT_EQ(fenetre.windowTitle(), QStringLiteral("Velmor 11 - English Version"));
    });
}

// The interface language changed in one process, French then English (as the end-to-end runs
// start the program in one language after another): the user-tables dialog and the entry form
// read the texts of the language loaded last. Texts of langlib/texts/FR.txt and US.txt: 4859 the
// dialog's title, 2079 and 1074 its buttons, 8409 the all-points box, 3281 the triplicities'
// column, 2184 the entry form's title, 4837 its switch to the simplified form.
TEST_F(LangueDemarrage, AfterAFrenchStartTheEnglishInterfaceReadsEnglishInTheDialogs)
{
    qputenv("LANG", "fr_FR.UTF-8");
    Demarrer([](FrmPelwick&) {
        ASSERT_EQ(LangueCourante, 1);
        struct Cas {
            int16_t langue;
            const char* code;
            QStringList grille;   // title, OK, Cancel, all-points box, a column of the lists
            QStringList saisie;   // the entry form's title, its switch button
        };
        const Cas cas[] = {
            {1,
             "FR",
             {"Programmer le Tableau ou Liste", "OK, retour", "A&nnuler", "Afficher tous les points",
              "Triplicit\u00e9s"},
             {"Saisie des Donn\u00e9es", "Saisie simplifi\u00e9e"}},
            {2,
             "US",
             {"Program the Table or List", "OK, return", "&Cancel", "Show every point", "Triplicities"},
             {"Data Entry", "Simplified entry"}},
        };
        const int16_t code = CodeDemarrage;
        CodeDemarrage = 140;
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.code);
            LangueCourante = c.langue;
            CodeLangueTexte = QString::fromLatin1(c.code);
            ASSERT_TRUE(Ressources::ChargerLangue(true));
            FrmGrilleUser g(625);
            QStringList colonnes;
            for (const QListWidget* liste : g.LisFic)
                for (int k = 0; k < liste->count(); ++k) colonnes << liste->item(k)->text();
            const QStringList lu{g.windowTitle(), g.CmdOK->text(), g.CmdCan->text(), g.ChkSecondes->text()};
            EXPECT_EQ(lu.join(u'|').toStdString(), QStringList(c.grille.mid(0, 4)).join(u'|').toStdString());
            EXPECT_TRUE(colonnes.contains(c.grille[4])) << colonnes.join(u'|').toStdString();
            FrmSaisie9 s;
            EXPECT_EQ(s.windowTitle().toStdString(), c.saisie[0].toStdString());
            EXPECT_EQ(s.CmdSimpl->text().toStdString(), c.saisie[1].toStdString());
        }
        CodeDemarrage = code;
    });
}

}  // namespace essai_langue_demarrage
