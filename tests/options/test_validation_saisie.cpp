// Splitting of typed dates, times and lists of numbers, with the unit letters of the French
// language library of the build tree.

#include "options/DecoupageDate.h"

#include "core/Dossiers.h"
#include "core/Ressources.h"

#include <gtest/gtest.h>
#include <vector>

namespace essai_validation_saisie {

namespace {

// Fixture that points the program at the test data and loads French before each test, since the
// splitter depends on the loaded unit letters. Results come back through the shared buffer
// ComposantesSaisie.
class DecoupageSaisie : public ::testing::Test {
protected:
    void SetUp() override {
        m_dossier = DossierProgramme;
        DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
        LangueCourante = 1;
        CodeLangueTexte = QStringLiteral("FR");
        // A failure here skips the test body but still runs TearDown, so the folder must already
        // be saved.
        ASSERT_TRUE(Ressources::ChargerLangue(true));
        // Must follow the language load, from which the letters are taken.
        OPNEW::InitLettresHeure();
    }
    void TearDown() override {
        Ressources::ChargerLangue(false);
        LangueCourante = 0;
        CodeLangueTexte = QStringLiteral("XX");
        DossierProgramme = m_dossier;
        // Run again after the unload, so that later tests do not inherit the French letters.
        OPNEW::InitLettresHeure();
    }
    static std::vector<int> Composantes() { return {ComposantesSaisie.begin(), ComposantesSaisie.end()}; }
    QString m_dossier;
};

constexpr int A = kComposanteAbsente;

TEST_F(DecoupageSaisie, FormesDateesEtListes) {
    struct Cas { const char* texte; std::vector<int> attendu; };
    // A minus before a zero moves to the next number, as zero cannot carry it: "-0.30" gives 0,
    // -30, but "-5.30" gives -5, 30. Pieces past the eleventh are dropped.
    const Cas cas[] = {
        {"12.3.1950 10h30m15s", {12, 3, 1950, 10, 30, 15, A, A, A, A, A}},
        {"12.3.1950 10h30", {12, 3, 1950, 10, A, A, A, A, A, A, A}},
        {"12/3/1950", {12, 3, 1950, A, A, A, A, A, A, A, A}},
        {"-0.30", {0, -30, A, A, A, A, A, A, A, A, A}},
        {"-5.30", {-5, 30, A, A, A, A, A, A, A, A, A}},
        {"-500.1.1", {-500, 1, 1, A, A, A, A, A, A, A, A}},
        {"5-30", {5, 30, A, A, A, A, A, A, A, A, A}},
        {"1.2.3.4.5.6.7.8.9.10.11.12.13.14", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"  3,5", {3, 5, A, A, A, A, A, A, A, A, A}},
        // No hour letter: a list, whose third piece "1950 10:45" is not a number.
        {"12.3.1950 10:45", {12, 3, 0, A, A, A, A, A, A, A, A}},
        {"2.6", {2, 6, A, A, A, A, A, A, A, A, A}},
    };
    for (const Cas& c : cas) {
        // A non-numeric piece keeps its slot's old value, hence the 0 expected for "1950 10:45".
        ComposantesSaisie.fill(0);
        OPNEW::DecouperDateHeure(QString::fromLatin1(c.texte));
        EXPECT_EQ(Composantes(), c.attendu) << c.texte;
    }
}

TEST_F(DecoupageSaisie, MorceauNonNumeriqueGardeSaValeurEtCompte) {
    ComposantesSaisie.fill(7);
    OPNEW::DecouperDateHeure(QStringLiteral("4.x.9"));
    EXPECT_EQ(Composantes(), (std::vector<int>{4, 7, 9, A, A, A, A, A, A, A, A}));
}

TEST_F(DecoupageSaisie, NombreTropGrandLaisseLeTamponTelQuel) {
    ComposantesSaisie.fill(3);
    OPNEW::DecouperDateHeure(QStringLiteral("20000"));
    EXPECT_EQ(Composantes(), std::vector<int>(11, 3));
    // The buffer still holds 3s, so the absent marks expected next come from this call.
    OPNEW::DecouperDateHeure(QStringLiteral("16999"));
    EXPECT_EQ(Composantes(), (std::vector<int>{16999, A, A, A, A, A, A, A, A, A, A}));
}

}  // namespace

}  // namespace essai_validation_saisie
