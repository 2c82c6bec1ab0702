// The pages shipped with the program: in each of the four languages, the help folder named by the
// language's general help file holds the page of every number of the topic table and of every
// command of the command table, the default page and the contents; and the contents page names the
// commands of the menus in the language.
#include "core/Dossiers.h"
#include "help/SujetsAide.h"

#include <QFile>
#include <QStringList>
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
                ADD_FAILURE() << l.langue << ": no page for " << n << " (" << qPrintable(t.PageOuDefaut(n, false)) << ")";
        }
        EXPECT_EQ(manquantes, 0) << l.langue;
        EXPECT_FALSE(AIDEWIN::CheminPage(donnees, fichier, AIDEWIN::kPageIndex).isEmpty()) << l.langue;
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
        for (const QString& a : c.attendus) EXPECT_TRUE(html.contains(a)) << c.fichier << ' ' << c.page << ": " << qPrintable(a);
    }
}

}  // namespace essai_pages_livrees
