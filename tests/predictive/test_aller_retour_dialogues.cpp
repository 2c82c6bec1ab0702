// Each settings dialog of the date searches opened and closed with OK, nothing changed: the options
// file written afterwards is byte for byte the one written before. The record of each dialog is
// used as its window uses it (load, then the OK's check-and-store), over the natal chart of the
// date-search tests. A first OK may settle what the factory options leave outside the dialog's
// rules (a length of 0 stored as 1, equal planets of the two-planet cycle, a zone of no width that
// takes no part, Uranus proposed for the rectification): the file is compared over the OK after it.
#include "EssaiNatalFrancais.h"
#include "core/CartesSlots.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/OptionsFichier.h"
#include "predictive/CyclesDeuxPlanetes.h"
#include "predictive/CyclesGraphiques.h"
#include "predictive/CyclesIndices.h"
#include "predictive/DirectionsSymboliques.h"
#include "predictive/Fatum.h"
#include "predictive/MultiRecherches.h"
#include "predictive/OrbesFixesDates.h"
#include "predictive/PairesMiPoints.h"
#include "predictive/RecherchePasAPas.h"
#include "predictive/RectificationTransits.h"

#include <functional>

namespace essai_aller_retour_dialogues {

namespace {

class AllerRetourDialogues : public EssaiNatalFrancais {
protected:
    void SetUp() override
    {
        EssaiNatalFrancais::SetUp();
        m_jours = JourJulienSlot;
        JourJulienSlot[1] = 8765.5;   // 2024-01-01 0h UT
        JourJulienSlot[3] = 9130.5;   // a year later
        CalendrierSlot[1] = CalendrierSlot[3] = 0;
    }
    void TearDown() override
    {
        JourJulienSlot = m_jours;
        EssaiNatalFrancais::TearDown();
    }
    // The lines of the options file that differ, "line: before -> after", one a line.
    static QString Differences(const QByteArray& avant, const QByteArray& apres)
    {
        const QList<QByteArray> a = avant.split('\n'), b = apres.split('\n');
        QStringList d;
        for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
            const QByteArray x = i < a.size() ? a[i].trimmed() : QByteArray("(none)");
            const QByteArray y = i < b.size() ? b[i].trimmed() : QByteArray("(none)");
            if (x != y)
                d << QStringLiteral("%1: %2 -> %3").arg(i + 1).arg(QString::fromLatin1(x), QString::fromLatin1(y));
        }
        return d.join(u'\n');
    }
    decltype(JourJulienSlot) m_jours{};
};

TEST_F(AllerRetourDialogues, OkWithoutAChangeLeavesTheOptionsFileByteForByte)
{
    // Each dialog: its name, and its opening and OK; false when OK refused.
    const std::vector<std::pair<const char*, std::function<bool()>>> dialogues = {
        {"DirSymb", [] {
             DirectionsSymboliques::Modele m;
             m.Charger();
             return !m.Enregistrer().has_value();
         }},
        {"AspFigures (orbs)", [] {
             OrbesFixesDates::Modele m;
             m.Charger(false, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
             if (m.Verifier()) return false;
             m.Enregistrer();
             return true;
         }},
        {"AspFigures (minimum counts)", [] {
             OrbesFixesDates::Modele m;
             m.Charger(true, {});
             if (m.Verifier()) return false;
             m.Enregistrer();
             return true;
         }},
        {"FrmIndice", [] {
             IndicesCycles::Modele m;
             m.Charger();
             return !m.Enregistrer().has_value();
         }},
        {"MultiDat", [] {
             MultiRecherches::Modele m;
             m.Charger(349, 0, [](int16_t) { return true; });
             m.Enregistrer();
             return true;
         }},
        {"frmOptCyc2", [] {
             CyclesDeuxPlanetes::Modele m;
             m.Charger(0);
             return !m.Enregistrer().has_value();
         }},
        {"FrmFatum", [] {
             Fatum::Modele m;
             m.Charger();
             return !m.Enregistrer().has_value();
         }},
        {"frmOpt5Cyc", [] {
             CyclesGraphiques::Modele m;
             m.Charger(81, 0, QStringLiteral("Cycles"));
             return !m.Enregistrer().has_value();
         }},
        {"FrmMiPoint", [] {
             PairesMiPoints::Modele m;
             m.Charger({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 81, 0);
             m.Enregistrer();
             return true;
         }},
        {"FrmRechPas", [] {
             RecherchePasAPas::Modele m;
             m.Charger();
             return !m.Enregistrer().has_value();
         }},
        {"FrmRectif", [] {
             RectificationTransits::Modele m;
             m.Charger();
             return !m.Enregistrer().has_value();
         }},
    };
    for (const auto& [nom, ok] : dialogues) {
        SCOPED_TRACE(nom);
        ASSERT_TRUE(ok());
        const QByteArray avant = Options(QStringLiteral("avant.dat"));
        ASSERT_TRUE(ok());
        EXPECT_EQ(Differences(avant, Options(QStringLiteral("apres.dat"))).toStdString(), "");
    }
}

}  // namespace

}  // namespace essai_aller_retour_dialogues
