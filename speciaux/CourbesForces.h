#pragma once
// The curves of the strengths over one day (command 146): the chart of the current command is
// computed every 15 minutes from its moment (brought down to a whole step) for a day, the scores
// of its points each time, and each point gets a curve over a time axis in hours and a score axis
// with graduations, its glyph at both ends. Three start codes make it a generator of test files
// (the distance of Mars, the speeds of the angles, the equation of time); they are written into
// the program's temporary folder, never into the user's folders.

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace MA {

struct CourbesForces {
    double debut = 0, fin = 0, pas = 0;
    double bas = 0, haut = 0;                // score axis: B and T
    std::vector<double> moments;             // the steps computed
    std::vector<std::array<float, 47>> scores;   // per step, per point (360000: no score)
    QString ordreDebut, ordreFin;            // points by decreasing score, "05 " each
    bool interrompue = false;
};

// The steps of the display and their scores; slot 0's moment and calendar come back as they were.
CourbesForces CalculerCourbes();
// Computes and draws the curves on the surface of the current output mode.
void AfficherCourbes();

}  // namespace MA
