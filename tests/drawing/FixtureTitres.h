/*
 * Layers a title-ready state over the drawing fixture. SetUp runs the base first, snapshots the
 * options, clears them, loads a language and fills slot 0; TearDown undoes this in reverse and
 * calls the base last. Tests can call Langue again to switch language, then compare texts through
 * S and T.
 */
#pragma once
// A chart state for the title tests: one natal chart in slot 0 (Jean Raroza, born in Paris on
// Saturday 12 December 2026 at 14:30 local time, one hour east of UT, 2°20'E 48°52'N), options
// at their usual values, the string table of a language, and every global the titles read put
// back after each test.

#include "FixtureDessin.h"
#include "common/LangueChargee.h"
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "drawing/EtatTitres.h"
#include "drawing/Titres.h"
#include "options/GestionOptionsNomsVoisins.h"

#include <memory>
#include <ostream>

// Texts compared as UTF-8, so that a failure prints them readably.
inline std::string S(const QString& s) { return s.toStdString(); }
inline std::string S(const char* s) { return std::string(s); }

class FixtureTitres : public FixtureDessin {
protected:
    void SetUp() override
    {
        // The base copies OptInt, OptInt2 and OptCouleur before changing them, so it must run
        // before the clearing below.
        FixtureDessin::SetUp();
        m_options = InstantaneOptions::Prendre();
        // This also wipes what the base has just set: OptInt[28] is given its 100 again below,
        // while OptInt[8] stays 0.
        for (auto& v : OptInt) v = 0;
        for (auto& v : OptInt2) v = 0;
        for (auto& s : OptStr) s.clear();
        FC::InstallerTableauxOptions(OptInt.data(), int(OptInt.size()), OptStr.data(), int(OptStr.size()));
        OptInt[28] = 100;
        OptInt[7] = 100;
        OptInt[194] = 100;
        OptInt[224] = 1;   // months as numbers
        OptSimple[9] = 1;
        OptSimple[10] = 1;
        OrdreDate = QStringLiteral("JMA");
        Format12Heures = false;
        Langue(1, "FR");
        // Only slot 0 is filled afterwards; slots 1 to 3 keep empty names and places, with an
        // offset of 1.
        for (int s = 0; s < 4; ++s) {
            NomSlot[s].clear();
            PrenomSlot[s].clear();
            VilleSlot[s].clear();
            PaysSlot[s].clear();
            ZoneSlot[s].clear();
            DecalageUTSlot[s] = 1;
            TypeDecalageSlot[s] = 1;
            CalendrierSlot[s] = 0;
            SansHeureSlot[s] = 0;
            CentreSlot[s] = 0;
            SystemeMaisonsSlot[s] = 0;
        }
        NomSlot[0] = QStringLiteral("Raroza*Jean");
        VilleSlot[0] = QStringLiteral("Paris");
        PaysSlot[0] = QStringLiteral("France");
        // The day carries the time as a fraction in UT: 14:30 local less one hour is 13.5 h, and
        // 13.5 / 24 = 0.5625, hence day 12.5625.
        JourJulienSlot[0] = GestionDate::JourJ2000(0, 12.0f + 13.5f / 24.0f, 12, 2026);
        JourJulienCalculSlot[0] = JourJulienSlot[0];
        LongitudeLieuSlot[0] = 2.0f + 20.0f / 60.0f;
        LatitudeLieuSlot[0] = 48.0f + 52.0f / 60.0f;
        CommandesNiveaux = {78, 345, 345, 345};
        SaisiesNiveaux = {0, 1, 3, 3};
        CommandeCarte = CommandeCourante = CommandePrecedente = 78;
        CommandeCarteFenetre = 78;
        CommandeTechnique = 0;
        TypeDisposition = 0;
        NombreImagesFenetre = 1;
        NombreAnneaux = 1;
        GenreImage = 1;
        SlotCourant = 0;
        FacteurHarmonique = 1;
        TypeReglette = 0;
        DateSansDecalage = false;
        ServicesDesTitres = {};
        TitresFenetreCarte = {};
        EnTeteTableauCourant = {};
        GestionGrille::InstallerDestination(nullptr);
    }
    void TearDown() override
    {
        m_langue.reset();
        FC::InstallerTableauxOptions(nullptr, 0, nullptr, 0);
        // Comes before the base TearDown, whose own copies, taken before any change, therefore
        // have the last word on OptInt, OptInt2 and OptCouleur.
        m_options.Remettre();
        ServicesDesTitres = {};
        CommandesNiveaux = {345, 345, 345, 345};
        CommandeCarteFenetre = 254;
        CommandeTechnique = 0;
        TypeReglette = 0;
        TypeDisposition = 0;
        SlotsAspects[0] = SlotsAspects[1] = 0;
        TitresFenetreCarte = {};
        EnTeteTableauCourant = {};
        SlotCourant = 0;
        FixtureDessin::TearDown();
    }
    void Langue(int16_t langue, const char* code)
    {
        // Destroys the old language before the new one is built; assignment alone would run the
        // old destructor after the new load.
        m_langue.reset();
        m_langue = std::make_unique<LangueChargee>(langue, QString::fromLatin1(code));
        // A failed load leaves only this function: the calling SetUp or test carries on unless it
        // checks for the fatal failure.
        ASSERT_TRUE(m_langue->charge()) << code;
    }
    static QString T(int32_t n) { return Ressources::Texte(n); }

private:
    InstantaneOptions m_options;
    std::unique_ptr<LangueChargee> m_langue;
};
