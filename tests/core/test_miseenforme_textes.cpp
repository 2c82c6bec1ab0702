// Small text routines: brackets, quotes, replacement, suffix, digits, accents.

#include "core/MiseEnForme.h"

#include <gtest/gtest.h>

namespace essai_miseenforme_textes {

using namespace MiseEnForme;

TEST(MiseEnFormeTextes, BracketsAndQuotes)
{
    EXPECT_EQ(EntreGuillemets(QStringLiteral("abc")), QStringLiteral(" \"abc\""));
    EXPECT_EQ(EntreParentheses(QStringLiteral("occ.")), QStringLiteral(" (occ.)"));
    EXPECT_EQ(EntreParentheses(QString()), QString());

    struct Cas { const char* texte; const char* sans; const char* variante; };
    for (const Cas c : {Cas{"\"abc\"", "abc", "abc"}, {"  \"a b\"  ", "  \"a b\"  ", "a b"}, {"\"abc", "abc", "\"abc"},
                        {"abc\"", "abc", "abc\""}, {"\"", "", ""}, {"\"\"", "", ""}, {"abc", "abc", "abc"}}) {
        EXPECT_EQ(OterGuillemets(QString::fromLatin1(c.texte)), QString::fromLatin1(c.sans)) << c.texte;
        EXPECT_EQ(OterGuillemetsVariant(QString::fromLatin1(c.texte)), QString::fromLatin1(c.variante)) << c.texte;
    }
}

TEST(MiseEnFormeTextes, ReplacementsAndRemovals)
{
    EXPECT_EQ(VirguleEnPoint(QStringLiteral("12,5,3")), QStringLiteral("12.5,3"));
    EXPECT_EQ(VirguleEnPoint(QStringLiteral("12.5")), QStringLiteral("12.5"));
    EXPECT_EQ(RemplacerPremier(QStringLiteral("a-b-c"), QStringLiteral("-"), QStringLiteral("+=")), QStringLiteral("a+=b-c"));
    EXPECT_EQ(RemplacerPremier(QStringLiteral("a-b"), QStringLiteral("x"), QStringLiteral("y")), QStringLiteral("a-b"));
    EXPECT_EQ(RemplacerPremier(QStringLiteral("Abc"), QStringLiteral("a"), QStringLiteral("z")), QStringLiteral("Abc"));
    EXPECT_EQ(OterSuffixe(QStringLiteral("Options.dat"), QStringLiteral(".dat")), QStringLiteral("Options"));
    EXPECT_EQ(OterSuffixe(QStringLiteral("Options.dat"), QStringLiteral(".DAT")), QStringLiteral("Options.dat"));
    EXPECT_EQ(OterSuffixe(QStringLiteral("Options.dat"), QString()), QStringLiteral("Options.dat"));
    EXPECT_EQ(OterChiffres(QStringLiteral("Options12.opt")), QStringLiteral("Options.opt"));
    EXPECT_EQ(OterChiffres(QStringLiteral("0123456789")), QString());
}

TEST(MiseEnFormeTextes, FoldingOfAccents)
{
    EXPECT_EQ(SansAccents(0, QString::fromUtf8("Février")), QStringLiteral("Fevrier"));
    EXPECT_EQ(SansAccents(1, QString::fromUtf8("Élève")), QString::fromUtf8("Elève"));
    EXPECT_EQ(SansAccents(0, QString::fromUtf8("áàâäãå ÁÀÂÃÄÅ éèêë ÉÈÊË íìîï ÍÌÎÏ óòôöõ ÓÒÔÖÕ úùûü ÚÙÛÜ ýÿ ÝŸ ç Ç ñ Ñ")),
              QStringLiteral("aaaaaa AAAAAA eeee EEEE iiii IIII ooooo OOOOO uuuu UUUU yy YY c C n N"));
    EXPECT_EQ(SansAccents(1, QString::fromUtf8("ñÑçÇ")), QString::fromUtf8("ñNçC"));
    EXPECT_EQ(SansAccents(0, QString::fromUtf8("æøß")), QString::fromUtf8("æøß"));   // not in the table
}

}  // namespace essai_miseenforme_textes
