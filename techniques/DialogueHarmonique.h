#pragma once
// The harmonic midpoint commands' settings (91 midpoint conjunctions, 93 midpoint positions, 188
// midpoint trees, 413 on a dial): the harmonic, its orb, the chart levels that form the midpoints and
// the level they are compared with, whether the planets' positions are added, the axes of the trees.
// ReglagesHarmo is the dialog's record (windows/FrmHarmo shows it): read from the options and the
// levels, checked, and written back on OK only.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace Uranian {

struct ReglagesHarmo {
    int16_t commande = 91;
    QString harmonique;                    // as typed
    QString orbe;                          // as typed, degrees
    std::array<int16_t, 3> niveaux{};      // button of each level group: 0 natal, 1 level 2 (3), 2 chart
    bool ajouterPositions = false;
    int16_t axes = 1;                      // trees: 1 conjunctions, 2 whole axis, 4 with right angles
    bool dispositionTroisNiveaux = false;  // layouts 5 and 8: the level button 1 stands for level 3

    // What the dialog shows for the command.
    bool OrbeVisible() const { return commande != 413 && commande != 93; }
    bool PositionsVisibles() const { return commande == 188 || commande == 91; }
    bool AxesVisibles(int32_t codeDemarrage) const
    {
        return commande == 188 && (codeDemarrage == 163 || codeDemarrage == 164);
    }

    // From the options and the levels in force (`troisieme` the level compared with).
    static ReglagesHarmo Lire(int16_t commande, int16_t premier, int16_t second, int16_t troisieme, int16_t disposition,
                              int32_t codeDemarrage);
};

// The orb text as a number of degrees: the first "," read as "."; nothing when it is above 3 degrees
// (in tenths, as the check is made).
std::optional<float> LireOrbeHarmo(const QString& texte);
// The stored orb of a harmonic as the dialog writes it ("0.95", "1").
QString TexteOrbeHarmo(float harmonique);

// The level slots of the record's choices (a choice 1 is level 3 in layouts 5 and 8).
std::array<int16_t, 3> NiveauxHarmo(const ReglagesHarmo& r);

// Writes the record into the options (harmonic at least 1, its orb when shown, the positions and the
// trees' axes when shown, OptInt(201) cleared); false with nothing written when the orb is refused.
bool AppliquerReglagesHarmo(const ReglagesHarmo& r, int32_t codeDemarrage);

}  // namespace Uranian
