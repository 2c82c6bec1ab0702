// The look-up function each language library exports for other programs, asked as they ask it:
// a text by number, an empty text for 0 or less without a word, "!" for a number kept without a
// text, and the "Er Ressource" notice for a number the library does not hold.

#include "core/Ressources.h"

#include <QLibrary>
#include <gtest/gtest.h>

namespace essai_lexa11_aff {

namespace {

using Aff = int32_t (*)(int32_t, char16_t*, int32_t);

struct Reponse {
    int32_t longueur = 0;
    QString texte;
};

Reponse Demander(Aff aff, int32_t numero)
{
    char16_t tampon[2048];
    Reponse r;
    r.longueur = aff(numero, tampon, 2048);
    if (r.longueur > 0) r.texte = QString::fromUtf16(tampon, std::min<int32_t>(r.longueur, 2048));
    return r;
}

}  // namespace

TEST(Lexa11Aff, EachLibraryAnswersByNumberAsOtherProgramsAskIt)
{
    // Texts quoted from the language files: the code of each library, the first sign and the
    // numbers kept without a text.
    struct Cas {
        const char* code;
        const char* belier;
    } const cas[] = {{"FR", "Bélier|Bél"}, {"US", "Aries|Ari"}, {"IT", "Ariete|Ari"}, {"SP", "Aries|Ari"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.code);
        QLibrary lib(QStringLiteral(VELMOR_DATA_DIR) + Ressources::NomBibliotheque(QString::fromLatin1(c.code)));
        ASSERT_TRUE(lib.load()) << lib.errorString().toStdString();
        const auto aff = reinterpret_cast<Aff>(lib.resolve("Lexa11Aff"));
        ASSERT_NE(aff, nullptr);

        EXPECT_EQ(Demander(aff, 1000).texte, QString::fromLatin1(c.code));
        EXPECT_EQ(Demander(aff, 2946).texte, QString::fromUtf8(c.belier));
        EXPECT_EQ(Demander(aff, 1009).texte, QStringLiteral("!"));

        // 0 or less: an empty text, and nothing said.
        for (const int32_t n : {0, -1, -1028}) {
            testing::internal::CaptureStderr();
            const Reponse r = Demander(aff, n);
            EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string()) << n;
            EXPECT_EQ(r.longueur, 0) << n;
            EXPECT_TRUE(r.texte.isEmpty()) << n;
        }
        // A number without a text: the notice with the number, and no text.
        testing::internal::CaptureStderr();
        const Reponse absent = Demander(aff, 1028);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string("Er Ressource 1028\n"));
        EXPECT_EQ(absent.longueur, -1);
        EXPECT_TRUE(absent.texte.isEmpty());
        lib.unload();
    }
}

}  // namespace essai_lexa11_aff
