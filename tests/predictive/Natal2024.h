#pragma once
// The fixture of the date-search tests against published positions: the build tree's data in
// French, the factory options, the natal chart of 15 June 1990 12:30 UT in Paris in slot 0 and the
// sky of 1 January 2024 0h UT (day number 8765.5) in slot 2, for the date-search command given.
#include "EssaiFrancais.h"

#include <array>

class Natal2024 : public EssaiFrancais {
protected:
    explicit Natal2024(int16_t commande) : m_commande(commande) {}
    void SetUp() override
    {
        m_jours = {JourJulienSlot[0], JourJulienSlot[1], JourJulienSlot[2]};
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
        // The later tests read the slots' dates as they found them (no native: no age).
        for (size_t s = 0; s < m_jours.size(); ++s) JourJulienSlot[s] = m_jours[s];
    }

private:
    int16_t m_commande;
    std::array<double, 3> m_jours{};
};
