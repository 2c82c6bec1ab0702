#pragma once
// Shared set-up of the naming tests: a language library of the build tree, the name tables
// filled from it, and every global the naming services read put back after each test.

#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"

#include <gtest/gtest.h>
#include <ostream>

// Readable QStrings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class LangueChargee {
public:
    LangueChargee(int16_t langue, const QString& code)
    {
        m_dossier = DossierProgramme;
        DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
        LangueCourante = langue;
        CodeLangueTexte = code;
        m_charge = Ressources::ChargerLangue(true);
    }
    ~LangueChargee()
    {
        Ressources::ChargerLangue(false);
        LangueCourante = 0;
        CodeLangueTexte = QStringLiteral("XX");
        DossierProgramme = m_dossier;
    }
    bool charge() const { return m_charge; }

private:
    QString m_dossier;
    bool m_charge;
};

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
        ModeAffichage = 0;
        CommandeCarte = CommandePrecedente = CommandeTrace = CommandeCourante = 0;
        SlotCourant = 0;
        LongitudePoint = {};
        OrdrePointsSlot = {};
        for (int16_t& r : RegleCentreSlot) r = 0;
        LuneParallaxeSlot = {};
        JourNuitSlot = {};
        SignesInversesSlot = {};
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
