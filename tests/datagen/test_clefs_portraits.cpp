// The keys of the portraits as the sources write them: the author portrait's solar-return keys
// ("RS:INTRO", "RS:ASC^M05°"), its separator "SEP<CR>" and the children's portrait's
// "ASCSIG=SOLSIG" compile into the key lines the program looks for, padded to the family's width.

#include "CompilationModule.h"

#include "core/Cp1252.h"

#include <gtest/gtest.h>

namespace essai_clefs_portraits {

namespace {

const QHash<int, QString> kTextes = {{4179, QStringLiteral("COMMENTAIRE")},
                                     {4180, QStringLiteral("FIN")},
                                     {4182, QStringLiteral("TITRE PARAGRAPHE")}};

QString Source(int famille, const QString& corps)
{
    return QStringLiteral("@module Essai\n@langue FR\n@famille %1\n@forme rtf\n@entete {\\rtf1\\ansi\n"
                          "= {ESPACE}\n\n= {TITRE}\n<b>|TI</b>\n")
               .arg(famille) +
           corps;
}

}  // namespace

TEST(ClefsPortraits, TheKeysOfThePortraitsCompileToTheKeyLinesTheProgramReads)
{
    struct Cas {
        int famille;
        const char* source;   // the key line in tokens
        const char* ligne;    // the key line of the module file
    } cas[] = {
        {0, "= RS:INTRO", "_RS:INTRO   \r\n"},
        {0, "= SEP<CR>", "_SEP<CR>    \r\n"},
        {0, "= RS:{P20}^{M5}\u00b0", "_RS:ASC^M05\u00b0\r\n"},
        {0, "= RS:PLA^{M10}^", "_RS:PLA^M10^\r\n"},
        {0, "= {P0}^{P19}\u00b0090", "_SOL^MC.\u00b0090\r\n"},
        {7, "= ASCSIG=SOLSIG", "_ASCSIG=SOLSIG       \r\n"},
        {7, "= {P0} {S10} JUP M", "_SOL CAP JUP M       \r\n"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.source);
        const auto r = CompilationModule::Compiler(
            Source(c.famille, QString::fromUtf8(c.source) + QStringLiteral("\nx\n")), QStringLiteral("s.txt"), kTextes);
        ASSERT_TRUE(r.erreurs.isEmpty()) << qPrintable(r.erreurs.join(u'\n'));
        EXPECT_TRUE(Cp1252::Decoder(r.contenu).contains(QString::fromUtf8(c.ligne) + QStringLiteral("x\\par\r\n")))
            << qPrintable(Cp1252::Decoder(r.contenu));
    }
    // Still refused: lower case, and in family 0 a key over 11 characters.
    const auto minuscules =
        CompilationModule::Compiler(Source(7, QStringLiteral("= Dom SOL GEN\nx\n")), QStringLiteral("s.txt"), kTextes);
    ASSERT_EQ(minuscules.erreurs.size(), 1);
    EXPECT_TRUE(
        minuscules.erreurs.first().startsWith(QStringLiteral("s.txt:10: key \"Dom SOL GEN\" holds characters other")));
    const auto large = CompilationModule::Compiler(Source(0, QStringLiteral("= ASCSIG=SOLSIG\nx\n")),
                                                   QStringLiteral("s.txt"), kTextes);
    ASSERT_EQ(large.erreurs.size(), 1);
    EXPECT_EQ(large.erreurs.first(), QStringLiteral("s.txt:10: key \"ASCSIG=SOLSIG\" is 13 characters wide, over 11"));
}

}  // namespace essai_clefs_portraits
