// The pages shipped with the program: in each of the four languages, the help folder named by the
// language's general help file holds the page of every number of the topic table and of every
// command of the command table, the default page and the contents; and the contents page names the
// commands of the menus in the language; the lessons of the Help menu and the "How to..." document
// ship in every language.
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "help/Astuces.h"
#include "help/Cours.h"
#include "help/SujetsAide.h"
#include "texts/LectureClef.h"
#include "texts/ModulesTexte.h"
#include "texts/Rtf.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_pages_livrees {

namespace {

QString TexteLangue(const QString& langue, int numero)
{
    QFile f(QStringLiteral(VELMOR_SOURCE_DIR "/langlib/texts/") + langue + QStringLiteral(".txt"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString debut = QString::number(numero) + u'\t';
    for (const QString& l : QString::fromUtf8(f.readAll()).split(u'\n'))
        if (l.startsWith(debut)) return l.mid(debut.size()).trimmed();
    return {};
}

std::vector<int32_t> CommandesDeLaTable()
{
    std::vector<int32_t> c;
    QFile f(QStringLiteral(VELMOR_SOURCE_DIR "/shell/donnees/Commandes.tsv"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    for (const QString& l : QString::fromUtf8(f.readAll()).split(u'\n')) {
        bool ok = false;
        const int n = l.section(u'\t', 0, 0).toInt(&ok);
        if (ok && n > 0) c.push_back(n);
    }
    return c;
}

}  // namespace

TEST(PagesLivrees, EveryPageTheTableOrTheCommandsNameExistsInEveryLanguage)
{
    AIDEWIN::TableSujets t;
    ASSERT_TRUE(t.Charger(QStringLiteral(VELMOR_SOURCE_DIR "/help/donnees/SujetsAide.tsv")));
    std::vector<int32_t> numeros = CommandesDeLaTable();
    ASSERT_GT(numeros.size(), 300u);
    for (int32_t n = 1; n <= 19020; ++n)
        if (t.AUneLigne(n)) numeros.push_back(n);
    const QString donnees = QStringLiteral(VELMOR_DONNEES_AIDE);
    const struct {
        const char* langue;
        const char* dossier;
    } langues[] = {{"FR", "aidegen"}, {"US", "help"}, {"IT", "aiuto"}, {"SP", "ayuda"}};
    for (const auto& l : langues) {
        const QString fichier = TexteLangue(QString::fromLatin1(l.langue), 1008);
        ASSERT_EQ(AIDEWIN::NomDossierAide(fichier), QString::fromLatin1(l.dossier)) << l.langue;
        int manquantes = 0;
        for (int32_t n : numeros) {
            if (AIDEWIN::CheminPage(donnees, fichier, t.PageOuDefaut(n, false)).isEmpty() && ++manquantes < 5)
                ADD_FAILURE() << l.langue << ": no page for " << n << " (" << qPrintable(t.PageOuDefaut(n, false))
                              << ")";
        }
        EXPECT_EQ(manquantes, 0) << l.langue;
        EXPECT_FALSE(AIDEWIN::CheminPage(donnees, fichier, AIDEWIN::kPageIndex).isEmpty()) << l.langue;
    }
}

// The options dialogs opened from an options page have topics of their own; each opens the page of
// the options page it belongs to, in every language, not the table of contents: the background
// chooser (1111) the graphics page, the points dialogs (2200, 2202) the points page, the orbs
// dialog (2350) the aspects page, the dialogs of the strengths tab (560, 2690, 2696, 2697, 2698)
// the techniques page.
TEST(PagesLivrees, TheOptionsDialogsTopicsOpenThePageOfTheirOptionsPage)
{
    AIDEWIN::TableSujets t;
    ASSERT_TRUE(t.Charger(QStringLiteral(VELMOR_SOURCE_DIR "/help/donnees/SujetsAide.tsv")));
    const struct {
        int32_t sujet;
        const char* page;
    } cas[] = {{1111, "OptGraph"}, {2200, "260"}, {2202, "260"}, {2350, "OptAspe"}, {560, "264"},
               {2690, "264"},      {2696, "264"}, {2697, "264"}, {2698, "264"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.sujet);
        EXPECT_EQ(t.PageOuDefaut(c.sujet, false), QString::fromLatin1(c.page));
        for (const char* langue : {"FR", "US", "IT", "SP"}) {
            const QString fichier = TexteLangue(QString::fromLatin1(langue), 1008);
            EXPECT_FALSE(AIDEWIN::CheminPage(QStringLiteral(VELMOR_DONNEES_AIDE), fichier,
                                             t.PageOuDefaut(c.sujet, false)).isEmpty()) << langue;
        }
    }
}

// The entry form's help: F1 in the form (contexts 7051 and 7080 by its kind) and its menus' items
// (the help column of charts/donnees/MenusSaisie.tsv) open the page of the chart entry, in every
// language.
TEST(PagesLivrees, TheEntryFormsHelpContextsOpenTheEntryPageInEveryLanguage)
{
    AIDEWIN::TableSujets t;
    ASSERT_TRUE(t.Charger(QStringLiteral(VELMOR_SOURCE_DIR "/help/donnees/SujetsAide.tsv")));
    std::vector<int32_t> numeros{7051, 7080};
    QFile menus(QStringLiteral(VELMOR_SOURCE_DIR "/charts/donnees/MenusSaisie.tsv"));
    ASSERT_TRUE(menus.open(QIODevice::ReadOnly));
    for (const QString& l : QString::fromUtf8(menus.readAll()).split(u'\n')) {
        if (l.startsWith(u'#')) continue;
        bool ok = false;
        const int n = l.section(u'\t', 8, 8).toInt(&ok);
        if (ok && n > 0) numeros.push_back(n);
    }
    ASSERT_GT(numeros.size(), 10u);
    const struct {
        const char* langue;
        const char* mot;
    } langues[] = {{"FR", "saisie"}, {"US", "entry"}, {"IT", "inserimento"}, {"SP", "introducci"}};
    for (const auto& l : langues) {
        const QString fichier = TexteLangue(QString::fromLatin1(l.langue), 1008);
        for (int32_t n : numeros) {
            SCOPED_TRACE(std::string(l.langue) + " " + std::to_string(n));
            const QString chemin =
                AIDEWIN::CheminPage(QStringLiteral(VELMOR_DONNEES_AIDE), fichier, t.PageOuDefaut(n, false));
            ASSERT_FALSE(chemin.isEmpty());
            QFile f(chemin);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QString::fromLatin1(l.mot), Qt::CaseInsensitive));
        }
    }
}

TEST(PagesLivrees, PagesNameTheirCommandMenuAndShortcutInTheirLanguage)
{
    struct Cas {
        const char* fichier;
        const char* page;
        QStringList attendus;
    };
    const std::vector<Cas> cas = {
        // Open: File menu, F2.
        {"AIDEGEN.HLP", "Ouvrir", {QStringLiteral("Raccourci : F2"), QStringLiteral("Commande numéro 249")}},
        {"HELP.HLP", "Ouvrir", {QStringLiteral("Shortcut: F2"), QStringLiteral("Command number 249")}},
        {"AIUTO.HLP", "Sauver", {QStringLiteral("Scorciatoia: F3")}},
        {"AYUDA.HLP", "Copier", {QStringLiteral("Atajo: Ctrl+C")}},
        // The natal chart page has its prose in each language.
        {"HELP.HLP", "Natal", {QStringLiteral("birth")}},
        {"AIDEGEN.HLP", "Natal", {QStringLiteral("naissance")}},
        {"AIUTO.HLP", "Natal", {QStringLiteral("nascita")}},
        {"AYUDA.HLP", "Natal", {QStringLiteral("nacimiento")}},
    };
    for (const Cas& c : cas) {
        const QString chemin = AIDEWIN::CheminPage(QStringLiteral(VELMOR_DONNEES_AIDE), QString::fromLatin1(c.fichier),
                                                   QString::fromLatin1(c.page));
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.fichier << ' ' << c.page;
        const QString html = QString::fromUtf8(f.readAll());
        for (const QString& a : c.attendus)
            EXPECT_TRUE(html.contains(a)) << c.fichier << ' ' << c.page << ": " << qPrintable(a);
    }
}

// The training lessons (398) and the lessons of the Uranian (455) and studies (570) modules: in each
// language their module holds every lesson of the set's count under the language's lesson key, each
// with a title for the lesson menu and a text after it; their presentation, the "How to..."
// document and the help documents of the two modules are there too.
TEST(PagesLivrees, TheLessonsTheHowToAndTheModuleHelpDocumentsShipInEveryLanguage)
{
    const QString donnees = QStringLiteral(VELMOR_DONNEES_AIDE);
    QTemporaryDir local;
    ASSERT_TRUE(local.isValid());
    const int16_t famille = FamilleTextes;
    FamilleTextes = 0;
    for (const char* l : {"FR", "US", "IT", "SP"}) {
        const QString langue = QString::fromLatin1(l);
        const QString mot = TexteLangue(langue, 4184);
        ASSERT_FALSE(mot.isEmpty()) << l;
        for (int16_t type : {398, 455, 570}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(langue).arg(type).toStdString());
            Cours::Definition d;
            ASSERT_TRUE(Cours::DefinitionCours(type, langue, langue, donnees, d));
            ASSERT_FALSE(d.titres.isEmpty());
            const QString module = Dossiers::CheminSansCasse(donnees, d.lecons + QStringLiteral(".rtf"));
            ASSERT_TRUE(QFileInfo(module).isFile()) << qPrintable(d.lecons);
            EXPECT_TRUE(QFileInfo(Dossiers::CheminSansCasse(donnees, d.intro + QStringLiteral(".rtf"))).isFile())
                << qPrintable(d.intro);
            const QString index = local.filePath(d.lecons + QStringLiteral(".idy"));
            ASSERT_TRUE(GestionRTF::ConstruireIndex(module, index));
            std::vector<QString> textes;
            for (int n = 1; n <= d.nombreLecons; ++n) {
                bool trouve = false;
                const QString rtf = GestionRTF::LireTexteParClef(index, module, Cours::CleLecon(mot, n, true), trouve);
                EXPECT_TRUE(trouve) << n;
                const QString plain = GestionRTF::RtfVersTextePlain(GestionRTF::LireEnteteRtf(index, module) + rtf +
                                                                     GestionRTF::FinRtf());
                const QString titre = Cours::TitreLecon(plain);
                EXPECT_FALSE(titre.isEmpty()) << n;
                EXPECT_GT(plain.size(), titre.size() + 150) << n;
                textes.push_back(plain);
            }
            // The menu made from these titles has one item per lesson, numbered in French.
            const Cours::MenuLecons menu = Cours::LireTitres(Cours::EcrireTitres(QStringLiteral("d"), textes),
                                                             d.nombreLecons, langue == u"FR",
                                                             QStringLiteral("Le\u00e7on n\u00b0|1"));
            EXPECT_EQ(menu.nombreLecons, d.nombreLecons);
            EXPECT_EQ(int(menu.articles.size()), d.nombreLecons);
        }
        for (int16_t document : {532, 537, 538})
            EXPECT_TRUE(QFileInfo(AIDEWIN::NomFichierAideRtf(donnees, document, langue)).isFile())
                << l << " " << document;
    }
    FamilleTextes = famille;
}

// The tips files shipped: in every language about eighty general tips, all accepted by the tip of
// the day, the same count in each language, and a text for every contextual key (with a caption
// for the keys whose tip names its window).
TEST(PagesLivrees, TheTipsOfEveryLanguageHoldTheGeneralAndContextualTips)
{
    int nombre = -1;
    for (const char* l : {"FR", "US", "IT", "SP"}) {
        SCOPED_TRACE(l);
        QFile f(Astuces::CheminFichier(QStringLiteral(VELMOR_DONNEES_AIDE), QString::fromLatin1(l)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(f.fileName());
        const QStringList lignes = Astuces::LignesAstuces(QString::fromUtf8(f.readAll()));
        int generales = 0;
        for (const QString& ligne : lignes)
            if (!ligne.startsWith(u'Z') && !ligne.startsWith(u'Y')) {
                EXPECT_TRUE(Astuces::LigneAcceptee(ligne)) << qPrintable(ligne);
                EXPECT_GT(Astuces::TexteLigne(ligne).size(), 30) << qPrintable(ligne);
                ++generales;
            }
        EXPECT_GE(generales, 80);
        if (nombre >= 0) {
            EXPECT_EQ(generales, nombre);
        }
        nombre = generales;
        for (const QString& cle : Astuces::ClesContextuelles()) {
            const Astuces::Contextuelle c = Astuces::LireContextuelle(lignes, cle);
            EXPECT_GT(c.texte.size(), 30) << qPrintable(cle);
            EXPECT_FALSE(c.texte.contains(u'^')) << qPrintable(cle);
            if (cle == u"Z006" || cle == u"Z008") {
                EXPECT_FALSE(c.legende.isEmpty()) << qPrintable(cle);
            }
        }
    }
}

}  // namespace essai_pages_livrees
