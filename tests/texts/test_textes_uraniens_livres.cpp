// The Uranian texts shipped with the program (HlvTxt), in the four languages: every point of the
// Uranian list alone, every midpoint pair and every planetary picture of three of them has its
// paragraph under the key the program asks (the points' codes of the text language, in the
// list's order), read from the compiled module through its index.

#include "outils_textes.h"

#include "texts/Abreviations.h"
#include "texts/DocumentTexte.h"

namespace essai_textes_uraniens_livres {

namespace {

class TextesUraniensLivres : public DossiersTextes {
protected:
    void SetUp() override
    {
        DossiersTextes::SetUp();
        DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
        NomModuleTexte = QStringLiteral("HlvTxt");
    }
};

TEST_F(TextesUraniensLivres, EveryPointPairAndPictureOfTheUranianListHasItsParagraph)
{
    // The Uranian list's order: the Aries point, the Midheaven, the Ascendant, the Sun, the Moon,
    // the node, Mercury to Pluto and the eight hypothetical points.
    const std::vector<int16_t> liste = {17, 19, 20, 0, 1, 12, 2, 3, 4, 5, 6, 7, 8, 9, 39, 40, 41, 42, 43, 44, 45, 46};
    for (int16_t langue = 1; langue <= 4; ++langue) {
        SCOPED_TRACE(langue);
        LangueTextes = langue;
        GestionShowTextes::InitAbreviations(langue);
        GestionShowTextes::SetFichierModule(langue);
        ASSERT_FALSE(FichierTexteCourant.isEmpty());
        const QString index = GestionShowTextes::PreparerIndexModule(FichierTexteCourant);
        int manquent = 0, lues = 0;
        const auto lire = [&](const QStringList& codes) {
            bool trouve = false;
            const QString t = GestionRTF::LireTexteParClef(index, FichierTexteCourant, codes.join(u' '), trouve);
            ++lues;
            if (!trouve || t.trimmed().isEmpty()) {
                if (++manquent <= 5) ADD_FAILURE() << codes.join(u' ').toStdString();
            }
        };
        const size_t n = liste.size();
        QStringList c(n);
        for (size_t i = 0; i < n; ++i) c[qsizetype(i)] = GestionShowTextes::CodeDePoint(liste[i]);
        for (size_t a = 0; a < n; ++a) {
            lire({c[qsizetype(a)]});
            for (size_t b = a + 1; b < n; ++b) {
                lire({c[qsizetype(a)], c[qsizetype(b)]});
                for (size_t d = b + 1; d < n; ++d) lire({c[qsizetype(a)], c[qsizetype(b)], c[qsizetype(d)]});
            }
        }
        EXPECT_EQ(lues, 22 + 231 + 1540);
        EXPECT_EQ(manquent, 0);
    }
}

}  // namespace

}  // namespace essai_textes_uraniens_livres
