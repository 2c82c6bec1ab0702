// The printer options dialog's logic on a fake printer: the qualities the printer really offers
// (one button per distinct resolution, none at 50 DPI or less), which one is selected, what OK
// writes to the printer and to the option slots (and what an opening from the options loop
// leaves alone), and the chart page rules (a printed table window, the biorhythm and text product
// windows, landscape, fixed dial sizes, typed sizes, the commands offered below the chart).
#include "LangueTableaux.h"

#include "core/Commandes.h"
#include "options/Options.h"
#include "tables/OptionsImprimante.h"

#include <gtest/gtest.h>

#include <map>

namespace essai_options_imprimante {

namespace {

using OptionsImprimante::Contexte;
using OptionsImprimante::Modele;

// A printer whose qualities -1 to -4 read back as the resolutions given (0: no resolution).
class ImprimanteFactice final : public OptionsImprimante::Imprimantes {
public:
    QStringList noms{QStringLiteral("Bureau"), QStringLiteral("laser-etage")};
    int courante = 1;
    int16_t orientation = 1;
    int32_t qualite = 600;
    std::map<int32_t, int32_t> lues{{-1, 150}, {-2, 300}, {-3, 300}, {-4, 600}};
    int32_t resolution = 600;
    int couleurs = 0;

    QStringList Noms() const override { return noms; }
    QString Courante() const override { return courante >= 0 ? noms[courante] : QString(); }
    void Choisir(int i) override { courante = i; }
    int16_t Orientation() const override { return orientation; }
    void DefinirOrientation(int16_t o) override { orientation = o; }
    int32_t Qualite() const override
    {
        const auto it = lues.find(qualite);
        return it != lues.end() ? it->second : qualite;
    }
    void DefinirQualite(int32_t q) override { qualite = q; }
    int32_t ResolutionPeripherique() const override { return resolution; }
    void DefinirCouleur(bool couleur) override { couleurs += couleur ? 1 : 0; }
};

class OptionsImprimanteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(langue.charge);
        sauve = {OptInt, OptStr};
        OptInt[65] = 0;
        OptInt[150] = 0;
        OptInt[176] = 0;
        OptInt[10] = 100;
        OptInt[61] = 1;
        OptInt[66] = 0;
        OptInt[6] = 0;
        OptInt[92] = 0;
        OptInt[145] = 0;
        OptInt[214] = 0;
        OptInt[210] = 0;
        OptStr[0] = QStringLiteral("Cabinet");
        contexte.commandeRoue = true;
        contexte.commandeOfferte = [](int16_t) { return true; };
        contexte.commandeNonRoue = [](int16_t c) { return c != 0 && c != 63; };
    }
    void TearDown() override
    {
        OptInt = sauve.first;
        OptStr = sauve.second;
    }
    std::vector<int16_t> Commandes(const Modele& m)
    {
        std::vector<int16_t> r;
        for (const auto& c : m.commandes) r.push_back(c.commande);
        return r;
    }
    LangueTableaux langue{2};
    std::pair<decltype(OptInt), decltype(OptStr)> sauve;
    ImprimanteFactice imprimante;
    Contexte contexte;
};

TEST_F(OptionsImprimanteTest, QualitiesOfTheSameResolutionGiveOneButtonAndTheLowOnesNone)
{
    struct Cas {
        const char* nom;
        std::map<int32_t, int32_t> lues;
        std::array<bool, 5> visibles;
        int nombre;
    };
    const Cas cas[] = {
        {"two qualities at 300 DPI: the lower one stays",
         {{-1, 150}, {-2, 300}, {-3, 300}, {-4, 600}},
         {false, true, true, false, true},
         3},
        {"50 DPI or less is not offered",
         {{-1, 50}, {-2, 72}, {-3, 300}, {-4, 600}},
         {false, false, true, true, true},
         3},
        {"no resolution reported: the device's own, once",
         {{-1, 0}, {-2, 0}, {-3, -3}, {-4, 0}},
         {false, true, false, false, false},
         1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        imprimante.lues = c.lues;
        imprimante.qualite = 600;
        Modele m(imprimante, contexte);
        m.Charger();
        EXPECT_EQ(m.MajChkQuality(), c.nombre);
        for (size_t k = 1; k < 5; ++k) EXPECT_EQ(m.qualites[k].visible, c.visibles[k]) << "quality " << k;
        // Probing leaves the printer at the last quality tried.
        EXPECT_EQ(imprimante.qualite, -4);
    }
    imprimante.lues = {{-1, 0}, {-2, 0}, {-3, 0}, {-4, 0}};
    Modele m(imprimante, contexte);
    m.Charger();
    EXPECT_EQ(m.qualites[1].legende, QStringLiteral("600 DPI"));
}

TEST_F(OptionsImprimanteTest, TheSavedQualityOrTheCurrentResolutionIsSelected)
{
    // The default choice stays even when a button shows the printer's current resolution.
    OptInt[176] = 0;
    imprimante.qualite = 300;
    Modele a(imprimante, contexte);
    a.Charger();
    EXPECT_EQ(a.qualite, 0);
    // With a saved quality, the button of the current resolution wins over the saved index (the
    // load probes twice: the printer stands at the last quality tried, 600 DPI).
    OptInt[176] = 1;
    Modele b(imprimante, contexte);
    b.Charger();
    EXPECT_EQ(b.qualite, 4);
    // A printer offering no quality: the default choice, and the frame hidden.
    imprimante.lues = {{-1, 40}, {-2, 40}, {-3, 40}, {-4, 40}};
    Modele c(imprimante, contexte);
    c.Charger();
    EXPECT_EQ(c.qualite, 0);
    EXPECT_FALSE(c.cadreQualiteVisible);
}

TEST_F(OptionsImprimanteTest, OkForPrintingSetsThePrinterAndFromTheOptionsLoopOnlyTheOptions)
{
    OptInt[150] = -1;
    Modele m(imprimante, contexte);
    m.Charger();
    // Opening gives the saved orientation to the printer at once.
    EXPECT_EQ(imprimante.orientation, 2);
    EXPECT_EQ(m.indexImprimante, 1);
    m.ChoisirQualite(2);
    m.noir = false;
    m.ChoisirOrientation(false);
    m.Fermer(true);
    EXPECT_FALSE(DialogueAnnule);
    EXPECT_TRUE(DialogueImprimanteFerme);
    EXPECT_EQ(OptInt[176], 2);
    EXPECT_EQ(OptInt[150], 0);
    EXPECT_EQ(OptInt[65], 0);
    EXPECT_EQ(imprimante.qualite, -2);
    EXPECT_EQ(imprimante.couleurs, 1);
    EXPECT_EQ(imprimante.orientation, 1);
    EXPECT_EQ(CommandeOptions, 254);

    // From the options loop (265): black and orientation are stored, not the quality index nor
    // the printer's colour and quality.
    OptInt[176] = 0;
    imprimante.couleurs = 0;
    contexte.dialogueOptionsSuivant = 265;
    contexte.retourParametresCarte = true;
    Modele boucle(imprimante, contexte);
    boucle.Charger();
    boucle.ChoisirQualite(4);
    boucle.noir = true;
    boucle.Fermer(true);
    EXPECT_EQ(OptInt[176], 0);
    EXPECT_EQ(OptInt[65], 1);
    EXPECT_EQ(imprimante.qualite, -4);
    EXPECT_EQ(imprimante.couleurs, 0);
    EXPECT_EQ(CommandeOptions, 501);
}

TEST_F(OptionsImprimanteTest, CancelWritesNothing)
{
    Modele m(imprimante, contexte);
    m.Charger();
    m.noir = true;
    m.ChangerDimension(QStringLiteral("80"));
    m.basDePage = QStringLiteral("Autre");
    DialogueImprimanteFerme = false;
    m.Fermer(false);
    EXPECT_TRUE(DialogueAnnule);
    EXPECT_TRUE(DialogueImprimanteFerme);
    EXPECT_EQ(OptInt[65], 0);
    EXPECT_EQ(OptInt[10], 100);
    EXPECT_EQ(OptStr[0], QStringLiteral("Cabinet"));
}

TEST_F(OptionsImprimanteTest, ChartPageOptionsAreWrittenAtOk)
{
    OptInt[92] = 899;
    OptInt[66] = 562;
    Modele m(imprimante, contexte);
    m.Charger();
    // A saved esoteric rulership shows its button selected; OK stores the preset's command.
    ASSERT_GE(m.commande, 0);
    EXPECT_EQ(m.commandes[size_t(m.commande)].commande, 561);
    m.ChangerDimension(QStringLiteral("4"));
    m.ChoisirDonnees(2);
    m.basDePage = QStringLiteral("Notes");
    m.encadrer.coche = true;
    m.Fermer(true);
    EXPECT_EQ(OptInt[66], 563);
    EXPECT_EQ(OptInt[10], 100) << "a size below 5 is stored as 100";
    EXPECT_EQ(OptInt[61], 2);
    EXPECT_EQ(OptInt[68], 1);
    EXPECT_EQ(OptStr[0], QStringLiteral("Notes"));

    Modele arrondi(imprimante, contexte);
    arrondi.Charger();
    arrondi.ChangerDimension(QStringLiteral("82.5"));
    arrondi.Fermer(true);
    EXPECT_EQ(OptInt[10], 82) << "halves go to the even neighbour";
}

TEST_F(OptionsImprimanteTest, TheCommandsOfferedBelowTheChartFollowZodiacAndPreset)
{
    Modele tropical(imprimante, contexte);
    tropical.Charger();
    EXPECT_EQ(Commandes(tropical), (std::vector<int16_t>{0, 63, 295, 47, 70, 378, 64, 599}));
    EXPECT_EQ(tropical.commandes.back().bouton.legende, QStringLiteral("House to House Aspects"));
    OptInt[6] = 1;
    Modele sideral(imprimante, contexte);
    sideral.Charger();
    EXPECT_EQ(Commandes(sideral), (std::vector<int16_t>{0, 63, 295, 47, 70, 378, 429, 64, 314, 599}));
    OptInt[92] = 897;
    Modele esoterique(imprimante, contexte);
    esoterique.Charger();
    EXPECT_EQ(Commandes(esoterique), (std::vector<int16_t>{0, 63, 295, 47, 70, 378, 429, 64, 561, 599}));
    // Commands the command table does not allow are not offered; "Nothing" always is.
    contexte.commandeOfferte = [](int16_t c) { return c == 47; };
    Modele peu(imprimante, contexte);
    peu.Charger();
    EXPECT_EQ(Commandes(peu), (std::vector<int16_t>{0, 47}));
}

TEST_F(OptionsImprimanteTest, LandscapeDisablesWhatIsAddedBelowTheChart)
{
    contexte.paysageParDefaut = true;
    Modele m(imprimante, contexte);
    m.Charger();
    EXPECT_TRUE(m.cadreBasVisible);
    m.ChoisirOrientation(true);
    EXPECT_FALSE(m.cadreBasActif);
    EXPECT_FALSE(m.reductionTableau.actif);
    for (const auto& c : m.commandes) EXPECT_FALSE(c.bouton.actif);
    m.ChoisirOrientation(false);
    EXPECT_TRUE(m.cadreBasActif);
    for (const auto& c : m.commandes) EXPECT_TRUE(c.bouton.actif);
    // With only "Nothing" offered the frame is hidden.
    contexte.commandeOfferte = [](int16_t) { return false; };
    Modele rien(imprimante, contexte);
    rien.Charger();
    EXPECT_FALSE(rien.cadreBasVisible);
}

TEST_F(OptionsImprimanteTest, WindowsOtherThanAChartHideTheirOptions)
{
    // A printed table window: no chart frame, no margin; the table background when it is a table.
    contexte.tableauImprime = true;
    contexte.commandeCalcul = 368;
    Modele table(imprimante, contexte);
    table.Charger();
    EXPECT_FALSE(table.cadreCielVisible);
    EXPECT_FALSE(table.margeGauche.visible);
    EXPECT_FALSE(table.fondCarte.visible);
    EXPECT_TRUE(table.fondGrille.visible);

    // The biorhythm window: every chart option disabled; date, margin and technical data hidden.
    contexte.tableauImprime = false;
    contexte.commandePrecedente = 554;
    Modele bio(imprimante, contexte);
    bio.Charger();
    EXPECT_FALSE(bio.OptionsCarteActives());
    EXPECT_FALSE(bio.cadreCielActif);
    EXPECT_FALSE(bio.imprimerDate.visible);
    EXPECT_FALSE(bio.margeGauche.visible);
    EXPECT_FALSE(bio.infoTech.visible);
    EXPECT_TRUE(bio.basDePageVisible);

    // The text product window: chart options on; date, margin, technical data and footer hidden.
    contexte.commandePrecedente = 587;
    contexte.commandeRoue = false;
    Modele texte(imprimante, contexte);
    texte.Charger();
    EXPECT_TRUE(texte.OptionsCarteActives());
    EXPECT_FALSE(texte.imprimerDate.visible);
    EXPECT_FALSE(texte.infoTech.visible);
    EXPECT_FALSE(texte.basDePageVisible);
}

TEST_F(OptionsImprimanteTest, DialSizesAndTypedSizesConstrainTheFrame)
{
    contexte.cadranNonUranien = true;
    contexte.paysageParDefaut = true;
    OptInt[66] = 47;
    Modele m(imprimante, contexte);
    m.Charger();
    EXPECT_TRUE(m.encadrer.actif);
    // A fixed size selects "Nothing" below the chart and disables the typed size.
    m.ChoisirTaille(1);
    EXPECT_EQ(m.commande, 0);
    EXPECT_FALSE(m.dimensionActive);
    EXPECT_TRUE(m.encadrer.actif);
    // 12 and 15 cm disable the frame box; 15 cm moves the chart data to the corners.
    m.ChoisirDonnees(0);
    m.ChoisirTaille(4);
    EXPECT_FALSE(m.encadrer.actif);
    EXPECT_EQ(m.donnees, 1);
    m.ChoisirTaille(0);
    EXPECT_TRUE(m.dimensionActive);
    EXPECT_TRUE(m.encadrer.actif);
    // A typed size above 135 unchecks and disables the frame; 151 is refused when left.
    m.encadrer.coche = true;
    m.EntrerDimension();
    m.ChangerDimension(QStringLiteral("140"));
    EXPECT_FALSE(m.encadrer.coche);
    EXPECT_FALSE(m.encadrer.actif);
    EXPECT_TRUE(m.QuitterDimension());
    m.EntrerDimension();
    m.ChangerDimension(QStringLiteral("151"));
    EXPECT_FALSE(m.QuitterDimension());
    EXPECT_EQ(m.dimension, QStringLiteral("140"));
    // Start code 98 accepts sizes up to 1000 %.
    contexte.codeDemarrage = 98;
    Modele grand(imprimante, contexte);
    grand.Charger();
    grand.EntrerDimension();
    grand.ChangerDimension(QStringLiteral("1000"));
    EXPECT_TRUE(grand.QuitterDimension());
    grand.ChangerDimension(QStringLiteral("1001"));
    EXPECT_FALSE(grand.QuitterDimension());
}

TEST_F(OptionsImprimanteTest, TheFooterRefusesCommasAndQuotes)
{
    EXPECT_EQ(Modele::FiltrerBasDePage(QStringLiteral("Cabinet, \"Lyon\"")), QStringLiteral("Cabinet Lyon"));
}

}  // namespace

}  // namespace essai_options_imprimante
