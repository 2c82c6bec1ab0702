// The choice of an interpretation script: the two folders listed, titles from the first lines,
// the maker's scripts and the special files by language, the user's scripts marked, and the
// choice remembered per kind of script.

#include "outils_textes.h"

#include "core/Ressources.h"
#include "texts/ChoixScripts.h"

namespace essai_choix_scripts {

namespace {

using DialogueScripts = DossiersTextes;

// Each row gives DecrireScript a path and a first line. A known number before the caret takes its
// title from the resources: "8000^Natal of the maker" shows resource text 8000, not the words
// after the caret. With "123^" the line stays whole and unmarked, while a caret as late as in
// "123456^" leaves an ordinary user's title with the mark.
TEST_F(DialogueScripts, TitlesAndMarksFromTheFirstLine)
{
    // Built from the resource text, so the expected mark follows the loaded language instead of a
    // fixed wording.
    const QString utilisateur = QStringLiteral(" (") + Ressources::Texte(4143) + u')';
    struct Cas {
        const char* chemin;
        const char* ligne;
        QString titre;
        bool fabricant, special, sansTitres;
    } cas[] = {
        {"/a/natal.int", "8000^Natal of the maker", Ressources::Texte(8000), true, false, true},
        {"/a/natal.int", "8001^Something", Ressources::Texte(8001) + utilisateur, false, false, false},
        {"/a/natal.int", "123^Mine", QStringLiteral("123^Mine"), false, false, false},
        {"/a/natal.int", "My own script", QStringLiteral("My own script") + utilisateur, false, false, false},
        {"/a/natal.int", "Texts of the BIBLIOTHEQUE", QStringLiteral("Texts of the BIBLIOTHEQUE"), false, false, false},
        {"/a/Natal_Vol.int", "Special", QStringLiteral("Special"), false, true, false},
        {"/a/natal.int", "A VELMOR script", QStringLiteral("A VELMOR script"), true, false, false},
        {"/a/natal.int", "123456^late caret", QStringLiteral("123456^late caret") + utilisateur, false, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne);
        // A new Script for each row, so that no flag set by an earlier row can satisfy the checks.
        ChoixScripts::Script s;
        ASSERT_TRUE(ChoixScripts::DecrireScript(QString::fromUtf8(c.chemin), QString::fromUtf8(c.ligne), s));
        EXPECT_EQ(s.titre, c.titre);
        EXPECT_EQ(s.fabricant, c.fabricant);
        EXPECT_EQ(s.special, c.special);
        EXPECT_EQ(s.sansTitresParagraphes, c.sansTitres);
    }
    // An empty first line is refused, so a caller must test the result before using the script.
    ChoixScripts::Script vide;
    EXPECT_FALSE(ChoixScripts::DecrireScript(QStringLiteral("/a/x.int"), QString(), vide));
}

TEST_F(DialogueScripts, FoldersLanguagesAndTheRememberedChoice)
{
    const QString rtf = DossierDocuments + QStringLiteral("Velmor_Rtf/");
    const QString scripts = DossierAppData + QStringLiteral("scripts/");
    Ecrire(rtf + QStringLiteral("Natal.INT"), QStringLiteral("Rich-text folder's natal\n"));
    Ecrire(scripts + QStringLiteral("natal.int"), QStringLiteral("Same name, not listed\n"));
    Ecrire(scripts + QStringLiteral("Maker.int"), QStringLiteral("8000^x\n"));
    Ecrire(scripts + QStringLiteral("Solar_Vol.int"), QStringLiteral("Special\n"));
    Ecrire(scripts + QStringLiteral("Empty.int"), QString());
    Ecrire(scripts + QStringLiteral("other.txt"), QStringLiteral("not a script\n"));
    // Four paths remain of six files: names compare without case, so Natal.INT matches "*.int"
    // and, its folder being listed first, hides natal.int. Empty.int is still listed here, as it
    // is dropped only when Preparer builds the choice.
    const QStringList chemins = ChoixScripts::ListerScripts(rtf, scripts, QStringLiteral("*.int"));
    ASSERT_EQ(chemins.size(), 4);
    EXPECT_TRUE(chemins[0].endsWith(QStringLiteral("Velmor_Rtf/Natal.INT")));
    const struct {
        int16_t langue;
        int scripts;
    } langues[] = {{1, 3}, {2, 2}, {3, 1}};
    for (const auto& l : langues) {
        SCOPED_TRACE(l.langue);
        const ChoixScripts::Choix c = ChoixScripts::Preparer(chemins, l.langue, 329, 1);
        EXPECT_EQ(static_cast<int>(c.scripts.size()), l.scripts);
        // The last argument of Preparer is the remembered index: 1 fits a list of three or two
        // scripts, but not a list of one, which gives -1.
        EXPECT_EQ(c.selection, l.scripts > 1 ? 1 : -1);
    }
    // A remembered index beyond the options: none chosen.
    EXPECT_EQ(ChoixScripts::Preparer(chemins, 1, 329, 7).selection, -1);
    // Command 312 outside French hides the paragraph-title box; 328 and 312 disable it.
    EXPECT_FALSE(ChoixScripts::Preparer(chemins, 2, 312, 0).titresVisibles);
    // The same command with language 1 keeps the box, so hiding it depends on both the command and
    // the language.
    EXPECT_TRUE(ChoixScripts::Preparer(chemins, 1, 312, 0).titresVisibles);
    const ChoixScripts::Choix c = ChoixScripts::Preparer(chemins, 1, 329, 0);
    EXPECT_TRUE(ChoixScripts::TitresActifs(c, 0, 329));
    EXPECT_FALSE(ChoixScripts::TitresActifs(c, 1, 329));   // the maker's 8000 script
    EXPECT_FALSE(ChoixScripts::TitresActifs(c, 0, 328));
    // Two digits per kind of script.
    QString ligne = QString(20, u' ');
    // Kind 2 occupies characters 4 and 5 (2 * 2), and 3 is padded to "03".
    ligne = ChoixScripts::Memoriser(ligne, 2, 3);
    EXPECT_EQ(ligne, QStringLiteral("    03              "));
    EXPECT_EQ(ChoixScripts::IndexMemorise(ligne, 2), 3);
    // Blanks read as -1, which keeps "nothing remembered" apart from a remembered index 0.
    EXPECT_EQ(ChoixScripts::IndexMemorise(ligne, 3), -1);
    EXPECT_EQ(ChoixScripts::IndexMemorise(QString(), 2), -1);
    // An empty line has to be lengthened first: kind 9 writes at character 18.
    EXPECT_EQ(ChoixScripts::Memoriser(QString(), 9, 12).mid(18, 2), QStringLiteral("12"));
}

}  // namespace

}  // namespace essai_choix_scripts
