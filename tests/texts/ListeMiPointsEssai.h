#pragma once
// The Uranian midpoint listings of slot 0 made in the text module: the options emptied and
// installed again, every point shown, the French abbreviations, no longitude set, slot 0 both the
// current and the aspects' slot, an orb of 1.5 degrees on the first harmonic; the state the
// listing leaves is put back afterwards.
#include "common/OptionsVides.h"
#include "outils_textes.h"

#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "options/Options.h"
#include "techniques/Uranien.h"
#include "texts/Abreviations.h"

class ListeMiPointsEssai : public DossiersTextes {
protected:
    void SetUp() override
    {
        DossiersTextes::SetUp();
        essai::ViderEtInstallerOptions();
        const QString montres(47, u'2');
        for (size_t i = 4; i <= 22; ++i) OptStr[i] = montres;
        LangueTextesChoisie = 1;
        GestionShowTextes::InitAbreviations(1, true);
        LongitudePoint[0].fill(0);
        SlotCourant = 0;
        SlotsAspects[0] = SlotsAspects[1] = 0;
        Uranian::SetOrbeHarmonique(1, 1.5f);
    }
    void TearDown() override
    {
        LongitudePoint[0].fill(0);
        FC::InstallerTableauxOptions(nullptr, 0, nullptr, 0);
        essai::ViderOptions();
        CommandeCarte = CommandeCourante = 254;
        ModeAffichage = 14;
        DossiersTextes::TearDown();
    }
};
