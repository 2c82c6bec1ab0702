#pragma once
// The fixture of the date-search tests against published positions: the build tree's data in
// French, the factory options, the natal chart of 15 June 1990 12:30 UT in Paris in slot 0 and the
// sky of 1 January 2024 0h UT (day number 8765.5) in slot 2, for the date-search command given.
#include "EssaiFrancais.h"

class Natal2024 : public EssaiFrancais {
protected:
    explicit Natal2024(int16_t commande) : m_commande(commande) {}
    void SetUp() override
    {
        EssaiFrancais::SetUp();
        if (HasFatalFailure()) return;
        QString erreur;
        ASSERT_TRUE(env_recherche::ChargerNatal(
            QStringLiteral("Essai,1990061512.30,002E2100,48N5200,France,Paris,UT,M.,,,,"), erreur))
            << erreur.toStdString();
        CommandeCarte = m_commande;
        JourJulienSlot[2] = 8765.5;
        SlotCourant = 2;
        ASTHEME::CalculerTheme(JourJulienSlot[2], 0);
    }
    void TearDown() override
    {
        EssaiFrancais::TearDown();
        CommandeCarte = 78;
        SlotCourant = 0;
    }

private:
    int16_t m_commande;
};
