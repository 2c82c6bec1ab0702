// The busy indicator, the enabling of the windows and the File menu's items.

#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionFontes.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "shell/Attente.h"
#include "shell/EtatFenetres.h"

#include <map>
#include <gtest/gtest.h>

namespace essai_attente {

namespace {

// Each test gets service callbacks that only record what the shell functions ask for, so the
// expectations read these records instead of real windows or menus.
class AttenteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One integer holds both the window kind and its index, as kind times 100 plus index: 203
        // is kind 2, index 3.
        Attente::Services.ActiverFenetre = [this](Attente::Fenetre g, int16_t i, bool a) {
            actives.push_back({int(g) * 100 + i, a});
        };
        Attente::Services.AnnulerImpression = [this] { ++annulations; };
        Attente::Services.AfficherArret = [this](bool v) { arret = v; };
        Attente::Services.ActiverMenu = [this](int16_t c, bool a) { menus[c] = a; };
    }
    void TearDown() override
    {
        // The callbacks capture this fixture, so they must be dropped before it is destroyed. The
        // globals below outlive a test too and would otherwise leak into the next one.
        Attente::Services = {};
        EtatFenetresCarte = QStringLiteral("----------");
        FenetresTableauOuvertes.clear();
        FlagAbandon = false;
        ModeAffichage = 0;
        CommandeCarte = 254;
        RapportImprimante = 0;
    }
    std::vector<std::pair<int, bool>> actives;
    int annulations = 0;
    bool arret = false;
    std::map<int16_t, bool> menus;
};

TEST_F(AttenteTest, OnlyOpenWindowsAreDisabled)
{
    // The position of a 1 in the string is the window's index: positions 1 and 3 give 201 and 203,
    // while the plus sign at position 2 gives no entry. The 1 at position 1 of the second string
    // gives 301.
    EtatFenetresCarte = QStringLiteral("-1+1------");
    FenetresTableauOuvertes = QStringLiteral("01");
    AS::ActiverFenetres(false);
    const std::vector<std::pair<int, bool>> attendu{{0, false}, {100, false}, {201, false}, {203, false}, {301, false}};
    EXPECT_EQ(actives, attendu);
    actives.clear();
    EtatFenetresCarte = QStringLiteral("----------");
    FenetresTableauOuvertes.clear();
    AS::ActiverFenetres(false);
    EXPECT_EQ(actives.size(), 2u) << "the main window and the palette";
}

TEST_F(AttenteTest, EnablingAfterAStoppedPrintoutEndsThePrintJob)
{
    ModeAffichage = 7;
    AS::ActiverFenetres(true);
    EXPECT_EQ(annulations, 0);
    // Mode 7 alone did not cancel the print job above; the abandon flag has to be set as well.
    FlagAbandon = true;
    AS::ActiverFenetres(true);
    EXPECT_EQ(annulations, 1);
}

TEST_F(AttenteTest, TheBusyIndicatorOpensAndClosesWithItsStopWindow)
{
    // Set beforehand so that the next call can be seen to clear it.
    FlagAbandon = true;
    AS::GestionAttente(-2, true);
    EXPECT_FALSE(FlagAbandon);
    EXPECT_TRUE(FenetreEscActive);
    EXPECT_TRUE(arret);
    EXPECT_FALSE(actives.back().second);
    AS::GestionAttente(0, false);
    EXPECT_FALSE(FenetreEscActive);
    EXPECT_FALSE(arret);
    EXPECT_TRUE(actives.back().second);
    const auto n = actives.size();
    AS::GestionAttente(5, true);
    EXPECT_EQ(actives.size(), n) << "mode 5 does nothing";
    AS::GestionAttente(-1, false);
    EXPECT_FALSE(FenetreEscActive);
    AS::GestionAttente(0, false);
}

TEST_F(AttenteTest, PrintStaysOffWithoutAPrinter)
{
    CommandeCarte = 78;
    CommandeFenetre = 78;
    CommandeFenetreActive = 74;
    RapportImprimante = 0;
    AS::ActiverMenusFichier(0);
    EXPECT_TRUE(menus[277]);
    EXPECT_TRUE(menus[294]);
    EXPECT_FALSE(menus[248]);
    RapportImprimante = 0.7f;
    AS::ActiverMenusFichier(0);
    EXPECT_TRUE(menus[248]);
    AS::ActiverMenusFichier(-1);
    EXPECT_FALSE(menus[277]);
    // TearDown does not reset this global, so the test puts it back itself.
    CommandeFenetre = 254;
}

TEST_F(AttenteTest, FontFlagsAreOnlyNarrowed)
{
    PoliceTimes = PoliceMSSansSerif = true;
    PoliceSymboles = false;
    // Times is absent from this list and loses its flag. The symbol font is present, yet its flag
    // must not be raised.
    Attente::Services.PolicesImprimante = [] { return QStringList{QStringLiteral("MS Sans Serif"), NomFonteSymboles}; };
    AS::VerifierPolicesImprimante();
    EXPECT_FALSE(PoliceTimes);
    EXPECT_TRUE(PoliceMSSansSerif);
    EXPECT_FALSE(PoliceSymboles) << "a cleared flag stays cleared";
}

}  // namespace

}  // namespace essai_attente
