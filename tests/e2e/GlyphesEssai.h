#pragma once
// Glyphs in tables for the time of a test (their option and the symbol font A), with the glyphs of
// the seven planets in the symbol font as the chart shows them.

#include "core/GestionFontes.h"
#include "core/Restaurer.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"

#include <QString>
#include <array>

class GlyphesEnTableaux {
public:
    GlyphesEnTableaux()
    {
        OptInt[18] = 1;
        AvecFonteSymboles = FonteSymbolesA = true;
        for (int16_t p = 0; p < 7; ++p) glyphes[size_t(p)] = GestionOptions::NomPointCouleur(0, p, 8).Texte;
    }
    std::array<QString, 7> glyphes;

private:
    Restaurer<bool> m_avec{AvecFonteSymboles};
    Restaurer<bool> m_fonteA{FonteSymbolesA};
    Restaurer<int16_t> m_option{OptInt[18]};
};
