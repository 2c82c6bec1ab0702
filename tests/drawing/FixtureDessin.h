#pragma once
// A drawing state for the tests: a recording surface of 1000 x 1000 pixels with a user scale of
// 1000 x 1000 units centred on the origin registered as the chart picture (mode 0) and another
// as the printer (mode 7); options at their usual values; everything put back afterwards.
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "drawing/EtatDessin.h"
#include "drawing/EtatTitres.h"
#include "drawing/GeometrieRoue.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "platform/SurfaceEnregistreuse.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>

class FixtureDessin : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_optInt = OptInt;
        m_optInt2 = OptInt2;
        m_optCouleur = OptCouleur;
        m_stylesSymboles = {StyleSymbolesPoints, StyleSymbolesSignes};
        m_echelle = {LargeurEchelleCarte, HauteurEchelleCarte};
        m_limiteReglette = LimiteHauteReglette;
        m_typeDessin = TypeDessinCarte;
        m_aspect = AspectCourant;
        m_slot = SlotCourant;
        ecran = std::make_unique<SurfaceEnregistreuse>(QSize(1000, 1000), 96);
        imprimante = std::make_unique<SurfaceEnregistreuse>(QSize(2000, 2800), 300);
        for (auto* s : {static_cast<SurfaceDessin*>(ecran.get()), static_cast<SurfaceDessin*>(imprimante.get())})
            s->Scale(-500, -500, 500, 500);
        Surfaces = SurfacesSortie{};
        Surfaces.fenetre[0] = ecran.get();
        Surfaces.imprimante = imprimante.get();
        ModeAffichage = 0;
        NiveauCourant = 0;
        CommandeCarte = 254;
        CodeDemarrage = 0;
        RapportEcran = 1;
        RapportVertical = {1, 1};
        DecalageEcran = DecalageImprimante = DecalageAgrandi = PaireSimple{};
        NombreAnneaux = 1;
        TailleBasePolice.fill(0);
        StylePoliceGras = StylePoliceItalique = StylePoliceSouligne = 0;
        FonteSymbolesA = false;
        OptInt[28] = 100;
        OptInt[8] = 100;
        OptInt[65] = 0;
        SymboleCourant = TypTexteCouleur{};
        // The scale box of a chart picture, the wheel drawing type and no strip limit, whatever a
        // drawing or page title before left (they are kept from one picture to the next).
        LargeurEchelleCarte = HauteurEchelleCarte = 1000;
        LimiteHauteReglette = -1e9f;
        TypeDessinCarte = 0;
        // No aspect being drawn: the dashes of a line are those of no particular aspect.
        AspectCourant = 0;
        // The first chart slot, whichever an earlier drawing of several rings last worked on.
        SlotCourant = 0;
    }
    void TearDown() override
    {
        Surfaces = SurfacesSortie{};
        OptInt = m_optInt;
        OptInt2 = m_optInt2;
        OptCouleur = m_optCouleur;
        StyleSymbolesPoints = m_stylesSymboles[0];
        StyleSymbolesSignes = m_stylesSymboles[1];
        LargeurEchelleCarte = m_echelle[0];
        HauteurEchelleCarte = m_echelle[1];
        LimiteHauteReglette = m_limiteReglette;
        TypeDessinCarte = m_typeDessin;
        AspectCourant = m_aspect;
        SlotCourant = m_slot;
        ModeAffichage = 0;
        CommandeCarte = 254;
        CodeDemarrage = 0;
    }
    // The primitives recorded on a surface, of one kind.
    static QList<PrimitiveDessin> DeGenre(const SurfaceEnregistreuse& s, PrimitiveDessin::Genre g)
    {
        QList<PrimitiveDessin> r;
        for (const auto& p : s.Primitives())
            if (p.genre == g) r << p;
        return r;
    }

    std::unique_ptr<SurfaceEnregistreuse> ecran, imprimante;

private:
    decltype(OptInt) m_optInt;
    decltype(OptInt2) m_optInt2;
    decltype(OptCouleur) m_optCouleur;
    // The glyph styles of points and signs, which a test may switch (vector glyphs, pictures).
    std::array<int16_t, 2> m_stylesSymboles{};
    std::array<int32_t, 2> m_echelle{};
    float m_limiteReglette = 0;
    int16_t m_typeDessin = 0;
    int16_t m_aspect = 0;
    int16_t m_slot = 0;
};
