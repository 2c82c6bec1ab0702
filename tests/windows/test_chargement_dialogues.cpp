// The loading flag of the dialogs: set while a dialog's buttons are laid and its controls filled,
// so that the filling runs no click handler, and cleared once the dialog is ready. A dialog that
// leaves it set makes every later dialog that tests it ignore the user's clicks.
#include "options/AideDialogues.h"
#include "options/Onglets.h"
#include "options/Options.h"
#include "options/forms/BarreOnglets.h"
#include "tables/ChoixDestination.h"
#include "tables/OptionsImprimante.h"
#include "techniques/MultiAxial.h"
#include "windows/FilePrnt.h"
#include "windows/FrmImprimante.h"
#include "windows/FrmChronocrates.h"
#include "windows/FrmHarmo.h"
#include "windows/FrmMultiAxial.h"
#include "windows/KorbelFrm.h"

#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "drawing/EtatDessin.h"
#include "core/Restaurer.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace essai_chargement_dialogues {

namespace {

// A printer layer with one printer, enough for the printer options dialog to open (or with the
// printers named, the last one current).
class ImprimanteSeule final : public OptionsImprimante::Imprimantes {
public:
    QStringList noms{QStringLiteral("Bureau")};
    QStringList Noms() const override { return noms; }
    QString Courante() const override { return noms.last(); }
    void Choisir(int) override {}
    int16_t Orientation() const override { return 1; }
    void DefinirOrientation(int16_t) override {}
    int32_t Qualite() const override { return 600; }
    void DefinirQualite(int32_t) override {}
    int32_t ResolutionPeripherique() const override { return 600; }
    void DefinirCouleur(bool) override {}
};

class ChargementDialogues : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_options = OptInt;
        m_options2 = OptInt2;
        DialogueEnChargement = false;
    }
    void TearDown() override
    {
        OptInt = m_options;
        OptInt2 = m_options2;
        DialogueEnChargement = false;
    }

private:
    std::array<int16_t, 501> m_options{};
    decltype(OptInt2) m_options2{};
};

}  // namespace

TEST_F(ChargementDialogues, EachDialogIsReadyForClicksOnceItHasOpened)
{
    ImprimanteSeule imprimante;
    struct Cas {
        const char* nom;
        std::function<std::unique_ptr<QDialog>()> ouvrir;
    } cas[] = {
        {"output destination", [] { return std::make_unique<FilePrnt>(ChoixDestination::Contexte{}); }},
        {"printer options",
         [&] { return std::make_unique<FrmImprimante>(imprimante, OptionsImprimante::Contexte{}, nullptr); }},
        {"special midpoints", [] { return std::make_unique<KorbelFrm>(); }},
        {"multi-axial analysis", [] { return std::make_unique<FrmMultiAxial>(Uranian::EtatMultiAxial{}); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        DialogueEnChargement = false;
        const std::unique_ptr<QDialog> d = c.ouvrir();
        ASSERT_NE(d, nullptr);
        EXPECT_FALSE(DialogueEnChargement) << "the dialog left the loading flag set";
    }
}

// The printer options list the printers by their device names; a name longer than the printer
// column is cut to it (its whole name in the button's tool tip), a short one is shown whole.
TEST_F(ChargementDialogues, ThePrinterOptionsCutALongPrinterNameToTheirColumn)
{
    ImprimanteSeule imprimantes;
    imprimantes.noms = {QStringLiteral("Imprimante laser couleur du deuxieme etage, salle des consultations "
                                       "et des archives du cabinet"),
                        QStringLiteral("Bureau")};
    FrmImprimante f(imprimantes, OptionsImprimante::Contexte{}, nullptr);
    ASSERT_EQ(f.ChxIp.size(), 2u);
    const QString longue = imprimantes.noms[0];
    const QString vue = f.ChxIp[0]->text();
    EXPECT_FALSE(vue.isEmpty());
    EXPECT_LT(vue.size(), longue.size());
    EXPECT_TRUE(longue.startsWith(vue)) << vue.toStdString();
    EXPECT_EQ(f.ChxIp[0]->toolTip(), longue);
    EXPECT_EQ(f.ChxIp[1]->text(), QStringLiteral("Bureau"));
    EXPECT_TRUE(f.ChxIp[1]->toolTip().isEmpty());
    EXPECT_TRUE(f.ChxIp[1]->isChecked());
}

// Where the user meets it: after the output-destination dialog, a page chosen on the tab strip of
// an options dialog is remembered for its next opening.
TEST_F(ChargementDialogues, AfterTheOutputDialogATabChosenIsRemembered)
{
    {
        FilePrnt sortie{ChoixDestination::Contexte{}};
        sortie.close();
    }
    const int16_t dialogue = 1;
    BarreOnglets barre(dialogue, QStringLiteral("ABC"), nullptr);
    const int16_t slot = TABS::SlotMemoireOnglet(dialogue);
    OptInt2[slot] = 0;
    barre.setCurrentIndex(barre.currentIndex() == 2 ? 1 : 2);
    const QChar attendue = LettresOnglets[dialogue][barre.currentIndex()];
    EXPECT_EQ(OptInt2[slot], int16_t(attendue.unicode()));
}

// The harmonic midpoint dialog over a natal chart shown with a level 2 current: the levels it
// offers are those of the natal chart's aspect level (the natal one), and a choice of level 2
// falls back to the natal chart; in the three-level layouts every level stays offered.
TEST_F(ChargementDialogues, TheHarmonicDialogOffersTheLevelsOfTheChartsAspectLevel)
{
    const Restaurer<int16_t> slot(SlotCourant), carte(CommandeCarte), niveau(NiveauCourant),
        niveaux(NombreNiveauxFenetre), dispositionFenetre(TypeDisposition), anneaux(NombreAnneaux);
    CommandeCarte = 78;
    NiveauCourant = 0;
    NombreNiveauxFenetre = 3;
    for (const int16_t disposition : {int16_t(0), int16_t(8)}) {
        SCOPED_TRACE(disposition);
        TypeDisposition = disposition;
        SlotCourant = 1;
        Uranian::ReglagesHarmo r;
        r.commande = 91;
        r.dispositionTroisNiveaux = disposition == 8;
        r.niveaux = {1, 1, 0};
        r.harmonique = QStringLiteral("4");
        FrmHarmo f(r);
        const bool troisNiveaux = disposition == 8;
        EXPECT_EQ(SlotCourant, troisNiveaux ? 1 : 0);
        EXPECT_EQ(f.ChxNth[0][1]->isVisibleTo(&f), troisNiveaux);
        EXPECT_EQ(f.ChxNth[0][troisNiveaux ? 1 : 0]->isChecked(), true);
        EXPECT_EQ(f.Reglages().niveaux[0], troisNiveaux ? 1 : 0);
    }
}

// The harmonic midpoint dialog offers its two "midpoint between" frames by the levels the chart
// command draws, not by the levels the window counted last: a natal chart (one level) hides them
// after a window of two levels, a two-level chart shows them after a window of one; the dial's
// midpoints (413) never offer the second. The window's own count is left as it was.
TEST_F(ChargementDialogues, TheHarmonicDialogsLevelFramesFollowTheLevelsTheChartDraws)
{
    const Restaurer<int16_t> slot(SlotCourant), carte(CommandeCarte), niveau(NiveauCourant),
        niveaux(NombreNiveauxFenetre), disposition(TypeDisposition), anneaux(NombreAnneaux);
    TypeDisposition = 0;
    NiveauCourant = 0;
    struct Cas {
        int16_t carte;
        int16_t niveauxFenetre;
        int16_t commande;
        bool premier;
        bool second;
    } cas[] = {{0, 2, 91, false, false},  {78, 2, 413, false, false}, {41, 1, 91, true, true},
               {41, 1, 413, true, false}, {41, 2, 93, true, true}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(testing::Message() << "chart " << k.carte << " window " << k.niveauxFenetre << " command "
                                        << k.commande);
        CommandeCarte = k.carte;
        NombreNiveauxFenetre = k.niveauxFenetre;
        SlotCourant = 0;
        Uranian::ReglagesHarmo r;
        r.commande = k.commande;
        r.harmonique = QStringLiteral("4");
        FrmHarmo f(r);
        EXPECT_EQ(f.CadNatEtu[0]->isVisibleTo(&f), k.premier);
        EXPECT_EQ(f.CadNatEtu[1]->isVisibleTo(&f), k.second);
        EXPECT_EQ(NombreNiveauxFenetre, k.niveauxFenetre);
    }
}

// The chronocrators dialog: only Valens' order counts the active places, so the house IX box is
// enabled with it alone, while the box of the chart's house system stays enabled whatever the method.
TEST_F(ChargementDialogues, TheChronocratorsDialogEnablesTheHouseNineBoxForValensOnly)
{
    Ancien::ReglagesChronocrates r;
    r.methode = 1;   // Maternus
    r.maisonsDuTheme = true;
    FrmChronocrates f(r);
    EXPECT_TRUE(f.OptMethode[1]->isChecked());
    EXPECT_FALSE(f.ChkNeuvieme->isEnabled());
    EXPECT_TRUE(f.ChkMaisons->isEnabled());
    EXPECT_TRUE(f.ChkMaisons->isChecked());
    f.OptMethode[2]->setChecked(true);
    EXPECT_TRUE(f.ChkNeuvieme->isEnabled());
    EXPECT_TRUE(f.ChkMaisons->isEnabled());
    f.OptMethode[0]->setChecked(true);
    EXPECT_FALSE(f.ChkNeuvieme->isEnabled());
    // The house system choice made under Junctin is the one given back.
    f.ChkMaisons->setChecked(false);
    EXPECT_FALSE(f.Reglages().maisonsDuTheme);
    EXPECT_EQ(f.Reglages().methode, 0);
}

}  // namespace essai_chargement_dialogues
