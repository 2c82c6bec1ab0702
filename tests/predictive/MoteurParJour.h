#pragma once
// Engine runs on made-up paths, shared by the tests of the transit engine and of its result list.
#include "predictive/Transits.h"

#include <cmath>
#include <utility>
#include <vector>

namespace essai_moteur {

// The parameters of an engine run over a period at one step a day.
inline DX::ParametresTransits ParametresMoteurParJour(double debut, double fin, std::vector<int16_t> mobiles,
                                                      std::vector<int16_t> aspects)
{
    DX::ParametresTransits p;
    p.debut = debut;
    p.fin = fin;
    p.pas = 1;
    p.mobiles = std::move(mobiles);
    p.aspects = std::move(aspects);
    return p;
}

// The first moving point goes a degree a day from 0 on day 0; the others stand still at 100.
inline void PremierUnDegreParJour(double jour, const std::vector<int>& indices, std::vector<DX::Coordonnees>& sortie)
{
    for (int i : indices)
        sortie[size_t(i)] = {i == 0 ? std::fmod(jour + 720, 360) : 100.0, 0, 0, 1, i == 0 ? 1.0 : 0.0};
}

}  // namespace essai_moteur
