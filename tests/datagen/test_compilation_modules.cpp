// The compiler of text-module sources: what it writes, and the faults that stop the build.

#include "CompilationModule.h"

#include "core/Cp1252.h"

#include <gtest/gtest.h>

namespace essai_compilation_modules {

namespace {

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
    const auto r = CompilationModule::Compiler(
        Source(QStringLiteral(
            "= {P0} {S1}\nL'\u00e9lan {vient} d'abord.\n\nSuite <i>l\u00e9g\u00e8re</i>.\n= {P1} {M5}\n")),
        QStringLiteral("essai.txt"), kTextes);
    ASSERT_TRUE(r.erreurs.isEmpty()) << qPrintable(r.erreurs.join(u'\n'));
    EXPECT_EQ(r.nomFichier, QStringLiteral("EssaiFR.rtf"));
    EXPECT_EQ(r.paragraphes, 4);
    EXPECT_EQ(Cp1252::Decoder(r.contenu),
              QStringLiteral("{\\rtf1\\ansi\r\n_COMMENTAIRE\r\n_ESPACEPARAGRAPHE    \r\n_TITRE PARAGRAPHE    \r\n"
                             "\\b |TI\\b0 \\par\r\n_SOL BEL             \r\nL'\\'e9lan \\{vient\\} d'abord.\\par\r\n"
                             "\\par\r\nSuite \\i l\\'e9g\\'e8re\\i0 .\\par\r\n_LUN M05             \r\n_END\r\n}\r\n"));
}

TEST(CompilationModules, KeysFollowTheLanguageOfTheSource)
{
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
    EXPECT_TRUE(Cp1252::Decoder(it.contenu).contains(QStringLiteral("\r\n_COMMENTO\r\n")));
}

TEST(CompilationModules, FaultsThatStopTheBuild)
{
    struct Cas {
        QString source;
        QString erreur;
    } cas[] = {
        {Source(QStringLiteral("= {P0} {Z3}\nx\n")), QStringLiteral("s.txt:11: unknown key token {Z3}")},
        {Source(QStringLiteral("= {P47}\nx\n")), QStringLiteral("s.txt:11: unknown key token {P47}")},
        {Source(QStringLiteral("= SOL BEL\nx\n= sol bel\ny\n")),
         QStringLiteral("s.txt:13: key \"sol bel\" holds characters other than capitals, digits, blanks and . * ! - ^ \u00b0")},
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
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.erreur.toStdString());
        const auto r = CompilationModule::Compiler(c.source, QStringLiteral("s.txt"), kTextes);
        EXPECT_TRUE(r.erreurs.contains(c.erreur)) << qPrintable(r.erreurs.join(u'\n'));
        EXPECT_TRUE(r.contenu.isEmpty());
    }
}

}  // namespace

}  // namespace essai_compilation_modules
