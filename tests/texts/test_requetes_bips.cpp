// A value criterion that cannot be evaluated beeps: an operator that is no arithmetic step nor
// comparison ("+" between its operands), and a connective before it other than "or", "and",
// "exclusive or" or "=" (here "/", which may only join terms that replace the value so far).
// Nothing is then stored.

#include "outils_textes.h"
#include "common/OptionsVides.h"

#include "texts/EtatScript.h"
#include "texts/LecteurScript.h"
#include "texts/RequetesScript.h"

namespace essai_requetes_bips {

namespace {

class RequetesBips : public DossiersTextes {
protected:
    void SetUp() override
    {
        DossiersTextes::SetUp();
        essai::ViderEtInstallerOptions();
        SC2::ReinitialiserEtat();
        m_sortie = ServicesSortieScript;
        ServicesSortieScript.Bip = [this] { ++bips; };
    }
    void TearDown() override
    {
        ServicesSortieScript = m_sortie;
        SC2::ReinitialiserEtat();
        essai::ViderOptions();
        DossiersTextes::TearDown();
    }
    int bips = 0;
    ServicesSortieScriptType m_sortie;
};

TEST_F(RequetesBips, ACriterionThatCannotBeEvaluatedBeepsAndStoresNothing)
{
    struct Cas { const char* requete; int bips; int16_t q1; };
    const Cas cas[] = {
        {"@Q=01\u00CD07:", 0, 7},      // "take the second operand": stored
        {"@Q=01+07:", 1, 0},            // "+" is no operator of a criterion: a beep, 0 stored
        {"@A=01/@Q=01\u00CD07:", 1, 0}, // "/" before it: a beep, the row skipped
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.requete);
        SC2::TableCriteres = {};
        bips = 0;
        SC2::EvaluerRequete(QString::fromUtf8(c.requete));
        EXPECT_EQ(bips, c.bips);
        EXPECT_EQ(SC2::TableCriteres.Lire(SC2::kColonneQ, 1), c.q1);
    }
}

}  // namespace

}  // namespace essai_requetes_bips
