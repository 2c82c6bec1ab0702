// The topic table shipped with the program: the rows the help must keep (the contents, the menus,
// the dialogs sharing a page, the regions of a country), the built rows of the French departments,
// the default pages, the reader's refusals, the help folders found whatever their case, and the
// module codes of the help documents.
#include "help/SujetsAide.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_sujets_aide {

namespace {

// A failed load is reported with the reader's own message, yet the table is still returned: the
// ASSERT macros of GoogleTest need a function returning void, so EXPECT is used here. The file is
// read from the source tree.
AIDEWIN::TableSujets TableLivree()
{
    AIDEWIN::TableSujets t;
    QString erreur;
    EXPECT_TRUE(t.Charger(QStringLiteral(VELMOR_SOURCE_DIR "/help/donnees/SujetsAide.tsv"), &erreur))
        << qPrintable(erreur);
    return t;
}

// Numbers expected to open one and the same page. A group here need not be a single row of the
// file.
struct Rangee {
    std::vector<int32_t> numeros;
    const char* page;
};

}  // namespace

// A number that has lost its row does not fail by itself, since Page() then answers with the
// number as text. Comparing names catches it: without its row, 1000 would give "1000" instead of
// "MenuFichiers".
TEST(SujetsAide, TheShippedTableOpensThePagesOfTheTellingRows)
{
    const AIDEWIN::TableSujets t = TableLivree();
    // A department is 9300 plus its number, so 9301 gives France01 and 9395 gives France95. 9396
    // breaks the pattern: it shares France20 with 9320. The name "323" equals its own number, so
    // only 19001, 19011 and 19020 prove that its row is there.
    const std::vector<Rangee> rangees = {
        {{1, 241, 344}, "Sommaire"},
        {{1000}, "MenuFichiers"}, {{1100}, "MenuNatal"}, {{1200}, "MenuCompar"}, {{1300}, "MenuTransits"},
        {{1400}, "MenuRevol"}, {{1500}, "MenuDirect"}, {{1600}, "MenuTextes"}, {{1700}, "MenuAide"},
        {{2000}, "MenuOptions"},
        {{27}, "Quitter"}, {{78}, "Natal"}, {{248, 2706, 2707, 2750, 2751}, "Imprimer"}, {{249}, "Ouvrir"},
        {{277, 7901}, "Sauver"}, {{294}, "Copier"}, {{259, 2100}, "OptGraph"}, {{261, 2300, 2335, 2339}, "OptAspe"},
        {{265, 2700, 2760}, "OptImpr"}, {{272, 2051, 2060, 2067}, "PreFigAstro"}, {{292, 544}, "CarAide"},
        {{323, 19001, 19011, 19020}, "323"}, {{337, 7006, 7008, 7021, 7036, 7110, 7115, 7116}, "7006"},
        {{338}, "AideTech"}, {{398, 455, 570, 4160}, "Lecons"}, {{417, 4150}, "Astuces"}, {{435}, "TechAstro"},
        {{499, 4170}, "Maj"}, {{538}, "VuxHelp"}, {{569}, "WinHelp"}, {{571}, "Email"}, {{3100}, "Bandes"},
        {{9000}, "Index"}, {{9007, 9400, 9411, 9423}, "Argentine"}, {{9053, 9056, 9696, 9725}, "Chine"},
        {{9107, 9747, 9749, 9761}, "Kazakhstan"}, {{9162, 9762, 9849}, "Russie"}, {{9264, 9850, 9852}, "Groenland"},
        {{9301}, "France01"}, {{9395}, "France95"}, {{9320, 9396}, "France20"},
        // Numbers without a row open the page named by themselves.
        {{415}, "415"}, {{9748}, "9748"}, {{7009}, "7009"}, {{9424}, "9424"}, {{19012}, "19012"},
    };
    for (const Rangee& r : rangees)
        for (int32_t n : r.numeros) EXPECT_EQ(t.Page(n), QString::fromUtf8(r.page)) << n;
}

TEST(SujetsAide, AnEmptyPageOpensTheDefaultPageOfTheFile)
{
    const AIDEWIN::TableSujets t = TableLivree();
    // These numbers have a row whose page is left empty. AUneLigne() tells them apart from a
    // number without a row, such as 415, for which Page() gives "415" and not an empty text.
    for (int32_t n : {394, 403, 410, 536, 537, 539, 592}) {
        EXPECT_TRUE(t.AUneLigne(n)) << n;
        EXPECT_EQ(t.Page(n), QString()) << n;
        // The flag chooses between the two default pages and counts only when the row names no
        // page: 78 keeps Natal even with the flag set.
        EXPECT_EQ(t.PageOuDefaut(n, false), QStringLiteral("2ixx")) << n;
        EXPECT_EQ(t.PageOuDefaut(n, true), QStringLiteral("4c6w")) << n;
    }
    EXPECT_EQ(t.PageOuDefaut(78, true), QStringLiteral("Natal"));
}

TEST(SujetsAide, TheRequestedTopicFollowsTheContentsAndTheDials)
{
    struct Cas {
        int32_t numero;
        bool cadran;
        int32_t sujet;
    };
    // 0 and 254 both lead to 241, which opens the contents. The dial flag turns 78 into 415 but
    // leaves 259 and 241 alone, so it must not become a general redirection.
    for (const Cas& c : std::vector<Cas>{{0, false, 241}, {254, false, 241}, {78, true, 415}, {78, false, 78},
                                         {259, true, 259}, {415, false, 415}, {241, true, 241}})
        EXPECT_EQ(AIDEWIN::SujetDemande(c.numero, c.cadran), c.sujet) << c.numero << ' ' << c.cadran;
}

TEST(SujetsAide, TheReaderKeepsPageNamesExactlyAndRefusesBadRows)
{
    AIDEWIN::TableSujets t;
    // One text covers the accepted forms: a comment, CRLF and LF line ends, single numbers mixed
    // with a range, a blank line and an empty page. The carriage return after "Parallaxe " is
    // dropped but the space before it stays, because spaces and the leading apostrophe belong to
    // the page name.
    ASSERT_TRUE(t.Lire(
        QStringLiteral("# comment\r\n5\tParallaxe \r\n6\t Carolines\n7 8-9\t'AspClasTous\n10\tAlgérie\n\n11\t\n")));
    EXPECT_EQ(t.Page(5), QStringLiteral("Parallaxe "));
    EXPECT_EQ(t.Page(6), QStringLiteral(" Carolines"));
    EXPECT_EQ(t.Page(8), QStringLiteral("'AspClasTous"));
    EXPECT_EQ(t.Page(9), QStringLiteral("'AspClasTous"));
    EXPECT_EQ(t.Page(10), QStringLiteral("Algérie"));
    EXPECT_EQ(t.Page(11), QString());
    // Numbers are counted, not rows: "7 8-9" adds three, so five rows give 5 to 11, seven in all.
    EXPECT_EQ(t.NombreNumeros(), 7u);

    struct Cas {
        const char* texte;
        const char* erreur;
    };
    for (const Cas& c : std::vector<Cas>{
             {"12 Natal\n", "line 1: no tab"},
             {"1\tA\nx\tB\n", "line 2: \"x\" is not a number"},
             {"5-3\tA\n", "line 1: the range \"5-3\" ends before it starts"},
             {"1\tA\n2 1\tB\n", "line 2: the number 1 has two rows"},
             {"1\t../../etc/passwd\n", "line 1: the page name"},
             {"1\ta/b\n", "line 1: the page name"},
             {"0\tA\n", "line 1: \"0\" is not a number"},
             {"\tA\n", "line 1: no number"},
         }) {
        // A new table for each case keeps the result independent of the rows read by the case
        // before.
        AIDEWIN::TableSujets u;
        QString erreur;
        EXPECT_FALSE(u.Lire(QString::fromUtf8(c.texte), &erreur)) << c.texte;
        // Only the start of the message is compared, so the wording after "the page name" may
        // change freely.
        EXPECT_TRUE(erreur.startsWith(QString::fromUtf8(c.erreur))) << c.texte << " gave " << qPrintable(erreur);
    }
}

TEST(SujetsAide, HelpFileNamesTakeTheExtensionOfTheFormatAndNameAFolder)
{
    struct Cas {
        const char* nom;
        const char* format;
        const char* resultat;
    };
    // The name is put in lower case and each known extension is replaced, not just the last:
    // "x.hlp.hlp" becomes "x.chm.chm". An empty format counts as chm.
    for (const Cas& c : std::vector<Cas>{{"HELP.HLP", "chm", "help.chm"}, {"AIDEGEN.HLP", "hlp", "aidegen.hlp"},
                                         {"Aiuto.CHM", "hlp", "aiuto.hlp"}, {"x.hlp.hlp", "", "x.chm.chm"}})
        EXPECT_EQ(AIDEWIN::ExtensionFichierAide(QString::fromUtf8(c.nom), QString::fromUtf8(c.format)),
                  QString::fromUtf8(c.resultat));
    // The folder is the file name in lower case without its extension; a name that has none is
    // only lowered.
    EXPECT_EQ(AIDEWIN::NomDossierAide(QStringLiteral("AYUDAHORA.HLP")), QStringLiteral("ayudahora"));
    EXPECT_EQ(AIDEWIN::NomDossierAide(QStringLiteral("HELP")), QStringLiteral("help"));
}

TEST(SujetsAide, PagesAreFoundWhateverTheirCaseAndNeverOutsideTheHelpFolder)
{
    QTemporaryDir d;
    ASSERT_TRUE(d.isValid());
    // Folder, subfolder and page are spelled in mixed case so that none matches the lower-case
    // name made from "AIDEGEN.HLP". The path expected below is the spelling on disk, not the one
    // asked for.
    ASSERT_TRUE(QDir(d.path()).mkpath(QStringLiteral("AideGen/HTML")));
    QFile f(d.path() + QStringLiteral("/AideGen/HTML/natal.HTM"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // This file really exists where "../../secret" leads from AideGen/HTML, so the empty path
    // expected below comes from refusing the name and not from a missing file.
    QFile g(d.path() + QStringLiteral("/secret.htm"));
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.close();
    const QString dossier = d.path() + u'/';
    EXPECT_EQ(AIDEWIN::CheminPage(dossier, QStringLiteral("AIDEGEN.HLP"), QStringLiteral("Natal")),
              d.path() + QStringLiteral("/AideGen/HTML/natal.HTM"));
    // An empty path is the answer for a missing page, a missing help folder, and a step up in
    // either the page or the file name.
    EXPECT_EQ(AIDEWIN::CheminPage(dossier, QStringLiteral("AIDEGEN.HLP"), QStringLiteral("Ouvrir")), QString());
    EXPECT_EQ(AIDEWIN::CheminPage(dossier, QStringLiteral("HELP.HLP"), QStringLiteral("Natal")), QString());
    EXPECT_EQ(AIDEWIN::CheminPage(dossier, QStringLiteral("AIDEGEN.HLP"), QStringLiteral("../../secret")), QString());
    EXPECT_EQ(AIDEWIN::CheminPage(dossier, QStringLiteral("../AIDEGEN.HLP"), QStringLiteral("Natal")), QString());
}

TEST(SujetsAide, HelpDocumentsAreNamedByTheModuleOfTheirCommand)
{
    struct Cas {
        int16_t commande;
        int16_t module;
        const char* fichier;
    };
    // The file name is the module's code, "Help" and the language: 538 belongs to module 15, whose
    // code HLV gives HLVHelpFR.rtf. 532 is the exception, with module 0 like 78 but a name of its
    // own, HowToFR.rtf.
    for (const Cas& c : std::vector<Cas>{{538, 15, "/p/HLVHelpFR.rtf"}, {455, 15, "/p/HLVHelpFR.rtf"},
                                         {537, 1, "/p/VZOHelpFR.rtf"}, {570, 1, "/p/VZOHelpFR.rtf"},
                                         {536, 21, "/p/TLMHelpFR.rtf"}, {539, 25, "/p/PLDHelpFR.rtf"},
                                         {592, 31, "/p/OVNHelpFR.rtf"}, {78, 0, "/p/DMOHelpFR.rtf"},
                                         {532, 0, "/p/HowToFR.rtf"}}) {
        EXPECT_EQ(AIDEWIN::NumeroAideRtf(c.commande), c.module) << c.commande;
        EXPECT_EQ(AIDEWIN::NomFichierAideRtf(QStringLiteral("/p/"), c.commande, QStringLiteral("FR")),
                  QString::fromUtf8(c.fichier));
    }
    // DMO is the answer for numbers without a code of their own, both inside the range and beyond
    // it, as with 32 and -1.
    for (int16_t m : {5, 7, 8, 9, 12, 14, 19, 27, 0, 32, -1})
        EXPECT_EQ(AIDEWIN::CodeModule(m), QStringLiteral("DMO")) << m;
    EXPECT_EQ(AIDEWIN::CodeModule(20), QStringLiteral("TAR"));
    EXPECT_EQ(AIDEWIN::CodeModule(28), QStringLiteral("FVC"));
}

}  // namespace essai_sujets_aide
