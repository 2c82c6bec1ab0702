#pragma once
// Shared set-up of the naming tests: a language library of the build tree, the name tables
// filled from it, and every global the naming services read put back after each test.

#include "common/ImpressionQt.h"
#include "astro/CodesAspects.h"
#include "common/LangueChargee.h"
#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <ostream>

// Readable QStrings in failure messages.


// Options, chart state and hooks as a fresh start leaves them; put back afterwards.
class EtatNoms : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_options = InstantaneOptions::Prendre();
        for (auto& v : OptInt) v = 0;
        for (auto& v : OptInt2) v = 0;
        for (auto& v : OptCouleur) v = 0;
        for (auto& v : OptReel) v = 0;
        for (auto& s : OptStr) s.clear();
        Voisins = {};
        ASP::InstallerServicesOptions();   // as start-up does
        // The command catalogue's answers (the command layer's classes) for these commands.
        Voisins.EstCycleGraphique = [](int16_t c) { return c == 81 || c == 383 || c == 492 || c == 603; };
        Voisins.EstCommandeUranienne = [](int16_t c) {
            return (c >= 409 && c <= 415) || c == 419 || c == 426 || c == 451 || c == 491 || c == 505 || c == 513;
        };
        Voisins.EstDepartComposite = [](int16_t c) { return c == 96 || c == 117 || c == 406 || c == 636 || c == 637; };
        ModeAffichage = 0;
        CommandeCarte = CommandePrecedente = CommandeTrace = CommandeCourante = 0;
        SlotCourant = 0;
        LongitudePoint = {};
        OrdrePointsSlot = {};
        for (int16_t& r : CentreSlot) r = 0;
        LuneParallaxeSlot = {};
        JourNuitSlot = {};
        InversionSignesSlot = {};
        SystemeMaisonsSlot = {};
        TypeDessinCarte = 0;
        AvecFonteSymboles = false;
        FonteSymbolesA = false;
        CompleterAbrevComposes = true;
        CodeDemarrage = 0;
        NumeroTexteNom = 0;
        AspectCourant = 0;
        AngleAspectCourant = 0;
        GenreAspect = 0;
        ZodiaquesNiveaux = {-2, -2, -2};
        PointPositionsFichier = -1;
    }
    void TearDown() override
    {
        m_options.Remettre();
        SlotCourant = 0;
        LongitudePoint = {};
        SystemeMaisonsSlot = {};
        Voisins = {};
        CodeDemarrage = 0;
    }

private:
    InstantaneOptions m_options = InstantaneOptions::Prendre();
};

// The same, for the tests that open the options' windows: an offscreen application made for the
// suite when the executable has none, and the French language library.
class EtatNomsFenetres : public EtatNoms {
protected:
    static void SetUpTestSuite()
    {
        if (!QApplication::instance()) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            s_app = new QApplication(s_argc, s_argv);
        }
    }
    static void TearDownTestSuite()
    {
        delete s_app;
        s_app = nullptr;
    }
    LangueChargee m_langue{1, QStringLiteral("FR")};

private:
    static inline QApplication* s_app = nullptr;
    static inline int s_argc = 1;
    static inline char s_nom[] = "options_tests";
    static inline char* s_argv[] = {s_nom, nullptr};
};
