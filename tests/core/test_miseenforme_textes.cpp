// Small text routines: brackets, quotes, replacement, suffix, digits, accents.

#include "core/MiseEnForme.h"

#include <QFile>

#include <gtest/gtest.h>

#include <map>
#include <utility>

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
    EXPECT_EQ(RemplacerPremier(QStringLiteral("a-b-c"), QStringLiteral("-"), QStringLiteral("+=")),
              QStringLiteral("a+=b-c"));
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
    EXPECT_EQ(
        SansAccents(0, QString::fromUtf8("áàâäãå ÁÀÂÃÄÅ éèêë ÉÈÊË íìîï ÍÌÎÏ óòôöõ ÓÒÔÖÕ úùûü ÚÙÛÜ ýÿ ÝŸ ç Ç ñ Ñ")),
        QStringLiteral("aaaaaa AAAAAA eeee EEEE iiii IIII ooooo OOOOO uuuu UUUU yy YY c C n N"));
    EXPECT_EQ(SansAccents(1, QString::fromUtf8("ñÑçÇ")), QString::fromUtf8("ñNçC"));
    EXPECT_EQ(SansAccents(0, QString::fromUtf8("æøß")), QString::fromUtf8("æøß"));   // not in the table
}

// Every UTF-16 code unit, alone and inside a text, folds in both modes as the group-walking routine
// that the lookup table replaced folded it. Reference: data/sans_accents.txt, written by that
// routine (data/gen_sans_accents.cpp); a code unit it does not list was left as it is.
TEST(MiseEnFormeTextes, FoldingMatchesTheCapturedGroupRoutineForEveryCodeUnit)
{
    QFile f(QStringLiteral(VELMOR_TEST_DATA "sans_accents.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    std::map<char16_t, std::pair<char16_t, char16_t>> reference;
    while (!f.atEnd()) {
        const QList<QByteArray> c = f.readLine().trimmed().split(' ');
        if (c.size() != 3 || c[0].startsWith('#')) continue;
        reference[char16_t(c[0].toUInt(nullptr, 16))] = {char16_t(c[1].toUInt(nullptr, 16)),
                                                         char16_t(c[2].toUInt(nullptr, 16))};
    }
    // The sixteen groups of letters of the routine: 54 letters folded.
    ASSERT_EQ(reference.size(), 54u);
    int changes = 0;
    for (uint32_t u = 0; u <= 0xFFFF; ++u) {
        const char16_t c = char16_t(u);
        const auto r = reference.find(c);
        const char16_t tous = r == reference.end() ? c : r->second.first;
        const char16_t capitales = r == reference.end() ? c : r->second.second;
        // Alone, then between plain letters (the fast path stops at the first letter it may fold).
        const QString seul{QChar(c)};
        const QString entoure = QStringLiteral("ab") + QChar(c) + QStringLiteral("cd");
        ASSERT_EQ(SansAccents(0, seul), QString(QChar(tous))) << std::hex << u;
        ASSERT_EQ(SansAccents(1, seul), QString(QChar(capitales))) << std::hex << u;
        ASSERT_EQ(SansAccents(0, entoure), QStringLiteral("ab") + QChar(tous) + QStringLiteral("cd")) << std::hex << u;
        ASSERT_EQ(SansAccents(1, entoure), QStringLiteral("ab") + QChar(capitales) + QStringLiteral("cd"))
            << std::hex << u;
        if (tous != c) ++changes;
    }
    EXPECT_EQ(changes, 54);
    // A whole name: every folded letter after plain ones, the text given back unchanged when plain.
    const QString nom = QString::fromUtf8("Zoë Ñúñez-Çelik Ÿvonne");
    EXPECT_EQ(SansAccents(0, nom), QStringLiteral("Zoe Nunez-Celik Yvonne"));
    EXPECT_EQ(SansAccents(1, nom), QString::fromUtf8("Zoë Núñez-Celik Yvonne"));
    EXPECT_EQ(SansAccents(0, QString()), QString());
}

}  // namespace essai_miseenforme_textes
