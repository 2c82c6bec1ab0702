// The compiler of text-module sources: what it writes, and the faults that stop the build.

#include "CompilationModule.h"

#include "core/Cp1252.h"

#include <gtest/gtest.h>

namespace essai_compilation_modules {

namespace {

// Texts the compiler looks up by number. Entry 4179 is the comment key an Italian source must come
// out with, "_COMMENTO"; a French source is expected to give "_COMMENTAIRE" although this table
// does not hold that word.
const QHash<int, QString> kTextes = {{4179, QStringLiteral("COMMENTO")},
                                     {4180, QStringLiteral("END")},
                                     {4182, QStringLiteral("TITRE PARAGRAPHE")}};

QString Source(const QString& corps, const QString& langue = QStringLiteral("FR"), int famille = 1)
{
    return QStringLiteral("# essai\n@module Essai\n@langue %1\n@famille %2\n@forme rtf\n@entete {\\rtf1\\ansi\n"
                          "= {ESPACE}\n\n= {TITRE}\n<b>|TI</b>\n")
               .arg(langue)
               .arg(famille) +
           corps;
}

TEST(CompilationModules, WritesPaddedKeyLinesParagraphsAndTheEndMarker)
{
    // In a paragraph braces are text, not key tokens, so {vient} comes out as \{vient\}. The empty
    // line between two sentences becomes a lone \par, while the one that follows {ESPACE} leaves
    // nothing. The last key has no text at all and must still get its key line.
    const auto r = CompilationModule::Compiler(
        Source(QStringLiteral(
            "= {P0} {S1}\nL'\u00e9lan {vient} d'abord.\n\nSuite <i>l\u00e9g\u00e8re</i>.\n= {P1} {M5}\n")),
        QStringLiteral("essai.txt"), kTextes);
    ASSERT_TRUE(r.erreurs.isEmpty()) << qPrintable(r.erreurs.join(u'\n'));
    EXPECT_EQ(r.nomFichier, QStringLiteral("EssaiFR.rtf"));
    // Spacing, title, SOL BEL and LUN M05: the key without text counts, the comment and end lines
    // written by the compiler do not.
    EXPECT_EQ(r.paragraphes, 4);
    // The whole file is compared, so the order, the CRLF line ends and the padding are all held. A
    // key of family 1 fills 20 characters after its underscore: "SOL BEL" has 7 and takes 13
    // blanks. The comment and end lines are not padded, and the brace opened by the @entete line
    // is closed after the end line.
    EXPECT_EQ(Cp1252::Decoder(r.contenu),
              QStringLiteral("{\\rtf1\\ansi\r\n_COMMENTAIRE\r\n_ESPACEPARAGRAPHE    \r\n_TITRE PARAGRAPHE    \r\n"
                             "\\b |TI\\b0 \\par\r\n_SOL BEL             \r\nL'\\'e9lan \\{vient\\} d'abord.\\par\r\n"
                             "\\par\r\nSuite \\i l\\'e9g\\'e8re\\i0 .\\par\r\n_LUN M05             \r\n_END\r\n}\r\n"));
}

// "<page>" alone on its line is a page break; elsewhere it stays text.
TEST(CompilationModules, APageLineIsAPageBreak)
{
    const auto r =
        CompilationModule::Compiler(Source(QStringLiteral("= SAUT PAGE\n<page>\n= FINAL\nFin <page> ici.\n")),
                                    QStringLiteral("essai.txt"), kTextes);
    ASSERT_TRUE(r.erreurs.isEmpty()) << qPrintable(r.erreurs.join(u'\n'));
    const QString t = Cp1252::Decoder(r.contenu);
    // The next key line must follow \page directly: the break gets no \par of its own, which would
    // add an empty line to the page.
    EXPECT_TRUE(t.contains(QStringLiteral("_SAUT PAGE           \r\n\\page\r\n_FINAL"))) << qPrintable(t);
    EXPECT_TRUE(t.contains(QStringLiteral("Fin <page> ici.\\par"))) << qPrintable(t);
}

TEST(CompilationModules, ConditionsTakeTheMarksOfTheFamilyAndQuotationMarksStayText)
{
    // The family sets both the width of the key and the number of opening marks: two \'ab and 20
    // characters in family 1, one \'ab and 11 characters in family 0. \'ab is the RTF escape of
    // the opening quotation mark in Windows-1252.
    struct Cas {
        int famille;
        int largeur;
        const char* marques;
    } cas[] = {{1, 20, "\\'ab\\'ab"}, {0, 11, "\\'ab"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.famille);
        const auto r = CompilationModule::Compiler(
            Source(QStringLiteral("= K\nToujours.\n?? (@A=01+@B=01):\nSi vrai.\n"), QStringLiteral("FR"), c.famille),
            QStringLiteral("s.txt"), kTextes);
        ASSERT_TRUE(r.erreurs.isEmpty()) << qPrintable(r.erreurs.join(u'\n'));
        // The extra 1 is the underscore: "_K" is filled up to 21 characters in family 1 and to 12
        // in family 0. The text before the condition stays an ordinary line, and the condition
        // line ends with \par like the text it guards.
        EXPECT_TRUE(Cp1252::Decoder(r.contenu).contains(
            QStringLiteral("_K").leftJustified(1 + c.largeur) + QStringLiteral("\r\nToujours.\\par\r\n") +
            QLatin1String(c.marques) + QStringLiteral("(@A=01+@B=01):\\par\r\nSi vrai.\\par\r\n")))
            << qPrintable(Cp1252::Decoder(r.contenu));
    }
    // The key tokens of a condition follow the language of the source.
    for (const char* langue : {"FR", "US"}) {
        // {S2} gives TAU in both languages, so only {P0}, SOL or SUN, shows that the language was
        // followed. The letter x stands against the token to check that a token is replaced inside
        // a longer word.
        const auto t = CompilationModule::Compiler(Source(QStringLiteral("= K\n?? @x{P0}\u00b0{S2}\u00b0:\nTaureau.\n"),
                                                          QLatin1String(langue)),
                                                   QStringLiteral("s.txt"), kTextes);
        ASSERT_TRUE(t.erreurs.isEmpty()) << qPrintable(t.erreurs.join(u'\n'));
        EXPECT_TRUE(
            Cp1252::Decoder(t.contenu).contains(QStringLiteral("\\'ab\\'ab@x%1\u00b0TAU\u00b0:\\par\r\nTaureau.")
                                                    .arg(QLatin1String(langue) == u"FR" ? "SOL" : "SUN")))
            << qPrintable(Cp1252::Decoder(t.contenu));
    }
    // A quotation in a family of two marks is text (its marks escaped).
    const auto r = CompilationModule::Compiler(Source(QStringLiteral("= K\n\u00ab Oui \u00bb, dit-il.\n")),
                                               QStringLiteral("s.txt"), kTextes);
    ASSERT_TRUE(r.erreurs.isEmpty()) << qPrintable(r.erreurs.join(u'\n'));
    // One opening mark is harmless here because family 1 needs two of them for a condition. The
    // same kind of quotation in family 0 is a fault, as the table of faults below expects.
    EXPECT_TRUE(Cp1252::Decoder(r.contenu).contains(QStringLiteral("\\'ab Oui \\'bb, dit-il.\\par")));
}

TEST(CompilationModules, KeysFollowTheLanguageOfTheSource)
{
    // One source line for four languages: {S1} is BEL in French and ARI in the others, and {M1}
    // takes the letter M, H or C before a number of two digits. A key written with tokens can
    // therefore be shared by the sources of all four.
    struct Cas {
        const char* langue;
        const char* clef;
    } cas[] = {{"FR", "_SOL BEL M01"}, {"US", "_SUN ARI H01"}, {"IT", "_SOL ARI C01"}, {"SP", "_SOL ARI C01"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.langue);
        const auto r = CompilationModule::Compiler(
            Source(QStringLiteral("= {P0} {S1} {M1}\nx\n"), QLatin1String(c.langue)), QStringLiteral("s.txt"), kTextes);
        ASSERT_TRUE(r.erreurs.isEmpty()) << qPrintable(r.erreurs.join(u'\n'));
        EXPECT_TRUE(Cp1252::Decoder(r.contenu).contains(QLatin1String(c.clef)));
    }
    const auto it = CompilationModule::Compiler(Source(QStringLiteral("= X\ny\n"), QStringLiteral("IT")),
                                                QStringLiteral("s.txt"), kTextes);
    // The line ends on both sides show that the word fills its line alone, without padding.
    EXPECT_TRUE(Cp1252::Decoder(it.contenu).contains(QStringLiteral("\r\n_COMMENTO\r\n")));
}

// The lessons of a module carry that module's code between the language and the extension; a
// code that is not three capitals stops the build.
TEST(CompilationModules, TheLessonsOfAModuleNameTheirFileWithTheModuleCode)
{
    const QString corps = QStringLiteral("= LECON 01\n<b>Le cadran</b>\nTexte.\n");
    struct Cas {
        QString directive;
        // The code becomes part of a file name, so small letters, a path such as "../X" and a
        // fourth letter are all refused by the one rule.
        QString fichier;  // empty: refused
    } cas[] = {{QString(), QStringLiteral("EssaiFR.rtf")},
               {QStringLiteral("@suffixe HLV\n"), QStringLiteral("EssaiFR.HLV.rtf")},
               {QStringLiteral("@suffixe VZO\n"), QStringLiteral("EssaiFR.VZO.rtf")},
               {QStringLiteral("@suffixe hlv\n"), QString()},
               {QStringLiteral("@suffixe ../X\n"), QString()},
               {QStringLiteral("@suffixe HLVX\n"), QString()}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.directive.toStdString());
        // The directive goes in front of the whole source, before @module, so its place among the
        // directives is free. It also pushes every later line down by one, which does not matter
        // here because only the wording of the fault is compared.
        const auto r = CompilationModule::Compiler(c.directive + Source(corps, QStringLiteral("FR"), 0),
                                                   QStringLiteral("s.txt"), kTextes);
        if (c.fichier.isEmpty()) {
            ASSERT_FALSE(r.erreurs.isEmpty());
            EXPECT_TRUE(r.erreurs.first().contains(QStringLiteral("is not a module code of three capitals")));
            EXPECT_TRUE(r.contenu.isEmpty());
        } else {
            ASSERT_TRUE(r.erreurs.isEmpty()) << qPrintable(r.erreurs.join(u'\n'));
            EXPECT_EQ(r.nomFichier, c.fichier);
        }
    }
}

TEST(CompilationModules, FaultsThatStopTheBuild)
{
    struct Cas {
        QString source;
        // The complete message, with the file label handed to Compiler in front, so a change of
        // wording in the compiler has to be made here too.
        QString erreur;
    } cas[] = {
        {Source(QStringLiteral("= {P0} {Z3}\nx\n")), QStringLiteral("s.txt:11: unknown key token {Z3}")},
        {Source(QStringLiteral("= {P47}\nx\n")), QStringLiteral("s.txt:11: unknown key token {P47}")},
        {Source(QStringLiteral("= SOL BEL\nx\n= sol bel\ny\n")),
         QStringLiteral("s.txt:13: key \"sol bel\" holds characters other than capitals, digits, blanks and . * ! + - "
                        "^ \u00b0 : < > = /")},
        {Source(QStringLiteral("= SOL BEL\nx\n= {P0} {S1}\ny\n")),
         QStringLiteral("s.txt:13: key \"SOL BEL\" repeats the key of line 11")},
        {Source(QStringLiteral("= ABCDEFGHIJKL\nx\n"), QStringLiteral("FR"), 0),
         QStringLiteral("s.txt:11: key \"ABCDEFGHIJKL\" is 12 characters wide, over 11")},
        {Source(QStringLiteral("= K\nun \u0153uf \u2192 deux\n")),
         QStringLiteral("s.txt:12: character U+2192 outside Windows-1252")},
        {Source(QStringLiteral("= K\n<b>gras\n")), QStringLiteral("s.txt:11: unbalanced tag <b> in the paragraph")},
        {Source(QStringLiteral("= K\n<b>gras</i>\n")), QStringLiteral("s.txt:12: unbalanced tag </i>")},
        {Source(QStringLiteral("= K\n{ouverte\n")), QStringLiteral("s.txt:11: unbalanced braces in the paragraph")},
        {Source(QStringLiteral("= K\nsous_ligne\n")),
         QStringLiteral("s.txt:12: underscore in a paragraph (it would be read as a key)")},
        {Source(QStringLiteral("= END\nx\n")),
         QStringLiteral("s.txt:11: the comment and end keys are written by the compiler")},
        {QStringLiteral("@module E\n@langue FR\n@entete {\\rtf1\n= {TITRE}\nx\n"),
         QStringLiteral("s.txt:1: no spacing key \"ESPACEPARAGRAPHE\"")},
        {QStringLiteral("@module E\n@langue DE\n@entete {\\rtf1\n"),
         QStringLiteral("s.txt:1: no @langue among FR, US, IT, SP")},
        {Source(QStringLiteral("= K\nPour |T3 seul.\n")), QStringLiteral("s.txt:12: unknown tag |T3")},
        // Conditions: a query, balanced, guarding text, never across an open tag; the opening
        // marks of a condition are never plain text.
        {Source(QStringLiteral("= K\n?? SOL\nx\n")),
         QStringLiteral("s.txt:12: condition \"SOL\" is not a query (it starts with ( ) @ or |)")},
        {Source(QStringLiteral("= K\n?? (@A=01:\nx\n")),
         QStringLiteral("s.txt:12: unbalanced parentheses in condition \"(@A=01:\"")},
        {Source(QStringLiteral("= K\n?? @A=01:\n?? @B=01:\ny\n")),
         QStringLiteral("s.txt:12: condition guards no text")},
        {Source(QStringLiteral("= K\nx\n?? @A=01:\n")), QStringLiteral("s.txt:13: condition guards no text")},
        {Source(QStringLiteral("= K\n<b>x\n?? @A=01:\ny</b>\n")),
         QStringLiteral("s.txt:13: a tag or brace left open across a condition")},
        {Source(QStringLiteral("= K\nun \u00ab\u00ab mot\n")),
         QStringLiteral("s.txt:12: \"\u00ab\u00ab\" in the text would open a condition (write a condition as a line "
                        "\"?? query\")")},
        {Source(QStringLiteral("= K\nun \u00ab mot \u00bb\n"), QStringLiteral("FR"), 0),
         QStringLiteral(
             "s.txt:12: \"\u00ab\" in the text would open a condition (write a condition as a line \"?? query\")")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.erreur.toStdString());
        const auto r = CompilationModule::Compiler(c.source, QStringLiteral("s.txt"), kTextes);
        // The expected fault has only to be among those reported, since one mistake in a source
        // may bring others with it.
        EXPECT_TRUE(r.erreurs.contains(c.erreur)) << qPrintable(r.erreurs.join(u'\n'));
        // A single fault leaves the content empty, so a caller has no half-made module to write.
        EXPECT_TRUE(r.contenu.isEmpty());
    }
}

}  // namespace

// A user's module shipped as a starting copy of a program module: the copy's own paragraphs stay
// (its header worded for it), the other keys come from the named module with their short-key
// lines; a module named but missing, or no module named, is a fault.
TEST(CompilationModules, AStartingCopyTakesTheParagraphsItDoesNotWriteItself)
{
    // The origin has no @famille, @forme or @entete: the copy brings its own, and only paragraphs
    // and their @court lines are taken from here. The "# a note" line inside the last paragraph
    // checks that notes do not end up in the text.
    const QString origine =
        QStringLiteral("# origin\n@module Origine\n@langue FR\n@court DONNEES\n@court ASPECT BIS\n"
                       "= {ESPACE}\n\n= DONNEES\nEn-t\u00eate du programme.\n\n"
                       "= ASPECT BIS\nVoir plus haut.\n\n= {P0} {S1}\n# a note\nLe Soleil en B\u00e9lier.\n\n");
    QStringList lus;
    // Gives the source of a module by its name and notes each name asked for in lus. An empty
    // string means that there is no such module, which Reprendre must report as a fault.
    const auto lire = [&](const QString& m) {
        lus << m;
        return m == QStringLiteral("Origine") ? origine : QString();
    };
    QStringList erreurs;
    const QString copie = CompilationModule::Reprendre(
        Source(QStringLiteral("= DONNEES\nEn-t\u00eate de l'utilisateur.\n"), QStringLiteral("FR"), 2)
            .replace(QStringLiteral("@forme rtf\n"), QStringLiteral("@forme rtf\n@reprendre Origine\n")),
        QStringLiteral("copie.txt"), lire, erreurs);
    ASSERT_TRUE(erreurs.isEmpty()) << qPrintable(erreurs.join(u'\n'));
    EXPECT_EQ(lus, QStringList{QStringLiteral("Origine")});
    EXPECT_FALSE(copie.contains(QStringLiteral("@reprendre")));
    // A @court line travels with its paragraph. ASPECT BIS is taken from the origin and brings its
    // line; DONNEES is written by the copy, so the origin's line for it is dropped.
    EXPECT_TRUE(copie.contains(QStringLiteral("@court ASPECT BIS\n"))) << qPrintable(copie);
    EXPECT_FALSE(copie.contains(QStringLiteral("@court DONNEES"))) << "the copy writes its header itself";
    // The merged text has to be a valid source in its own right. A key present in both modules,
    // such as {ESPACE}, would stop this compilation as a repeated key if it were taken a second
    // time.
    const auto r = CompilationModule::Compiler(copie, QStringLiteral("copie.txt"), kTextes);
    ASSERT_TRUE(r.erreurs.isEmpty()) << qPrintable(r.erreurs.join(u'\n'));
    // The copy's own keys come first, in their order, then the ones taken over, in the order of
    // the origin. The names are held without padding.
    EXPECT_EQ(r.clefs,
              (QStringList{QStringLiteral("ESPACEPARAGRAPHE"), QStringLiteral("TITRE PARAGRAPHE"),
                           QStringLiteral("DONNEES"), QStringLiteral("ASPECT BIS"), QStringLiteral("SOL BEL")}));
    EXPECT_EQ(r.textes.value(QStringLiteral("DONNEES")), QStringLiteral("En-t\u00eate de l'utilisateur."));
    EXPECT_EQ(r.textes.value(QStringLiteral("SOL BEL")), QStringLiteral("Le Soleil en B\u00e9lier."));

    // The first directive names a module for which lire returns an empty string; the second names
    // none. Each must give exactly one fault, labelled with the copy's file.
    for (const QString& directive : {QStringLiteral("@reprendre Absent\n"), QStringLiteral("@reprendre\n")}) {
        QStringList fautes;
        CompilationModule::Reprendre(
            Source(QString()).replace(QStringLiteral("@forme rtf\n"), QStringLiteral("@forme rtf\n") + directive),
            QStringLiteral("copie.txt"), lire, fautes);
        ASSERT_EQ(fautes.size(), 1) << qPrintable(directive);
        EXPECT_TRUE(fautes[0].startsWith(QStringLiteral("copie.txt"))) << qPrintable(fautes[0]);
    }
    // Without the directive the source is left as it is.
    QStringList aucune;
    // The text must come back character for character, so Reprendre can be run on every source,
    // copy or not.
    EXPECT_EQ(CompilationModule::Reprendre(Source(QStringLiteral("= X\nY\n")), QStringLiteral("s.txt"), lire, aucune),
              Source(QStringLiteral("= X\nY\n")));
    EXPECT_TRUE(aucune.isEmpty());
}

}  // namespace essai_compilation_modules
