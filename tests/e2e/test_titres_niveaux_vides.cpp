// The titles of the aspect tables between levels as the user reads them, in the four languages,
// when level 3 holds no chart (as after every start): the empty level is named, so that the
// title reads whole ("Aspects (Level 3/Natal)" where it read "Aspects (/Natal)").
#include "ProgrammeEssai.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "drawing/EtatDessin.h"
#include "drawing/Titres.h"
#include "tables/forms/FenetresTableau.h"

#include <QApplication>

namespace essai_titres_niveaux_vides {

namespace {

// 15 March 1965, 14:30 in Paris.
const QString kNaissance =
    QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");

class TitresNiveauxVides : public ProgrammeEssai, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        ProgrammeEssai::SetUp();
        m_langue = qgetenv("VELMOR_LANGUE");
        qputenv("VELMOR_LANGUE", GetParam());
    }
    void TearDown() override
    {
        qputenv("VELMOR_LANGUE", m_langue);
        ProgrammeEssai::TearDown();
    }
    QByteArray m_langue;
};

}  // namespace

// The tables "N.3/Nat" (629), "N.3/N.2" (630) and "Niv.3" (631): the technique name that the
// title routines compose for them (a table's heading and the keyboard help name a technique so),
// in each language; the words are those of the language files (langlib/texts):
// "Aspects" (1281), "Natal" (2203), the displayed chart (3427) and "Niveau 3" (2120).
TEST_P(TitresNiveauxVides, TheAspectTablesOfAnEmptyLevelThreeNameItInTheirTitles)
{
    struct Attendus {
        const char* langue;
        const char* n3Natal;
        const char* n3Carte;
        const char* n3n3;
    } const attendus[] = {
        {"FR", "Aspects (Niveau 3/Natal)", "Aspects (Niveau 3/Carte affichée)", "Aspects (Niveau 3/Niveau 3)"},
        {"US", "Aspects (Level 3/Natal)", "Aspects (Level 3/Displayed chart)", "Aspects (Level 3/Level 3)"},
        {"IT", "Aspetti (Livello 3/Natale)", "Aspetti (Livello 3/Carta mostrata)", "Aspetti (Livello 3/Livello 3)"},
        {"SP", "Aspectos (Nivel 3/Natal)", "Aspectos (Nivel 3/Carta mostrada)", "Aspectos (Nivel 3/Nivel 3)"},
    };
    const Attendus* a = nullptr;
    for (const Attendus& x : attendus)
        if (qstrcmp(x.langue, GetParam()) == 0) a = &x;
    ASSERT_NE(a, nullptr);
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            ASSERT_EQ(CommandesNiveaux[3], kNiveauVide);
            for (const auto& [commande, titre] : {std::pair{629, a->n3Natal}, std::pair{630, a->n3Carte},
                                                  std::pair{631, a->n3n3}}) {
                SCOPED_TRACE(commande);
                // Once the table is shown.
                Commande(int16_t(commande));
                ASSERT_NE(FenetresTableau::Fenetre(FenetresTableau::Courante()), nullptr);
                const int16_t technique = CommandeTechnique;
                CommandeTechnique = int16_t(commande);
                EXPECT_EQ(TI::GetNomTechnique(1).toStdString(), titre);
                CommandeTechnique = technique;
            }
        },
        [] { ProgrammeEssai::ThemeDuDemarrage(kNaissance); });
}

INSTANTIATE_TEST_SUITE_P(Langues, TitresNiveauxVides, ::testing::Values("FR", "US", "IT", "SP"));

}  // namespace essai_titres_niveaux_vides
