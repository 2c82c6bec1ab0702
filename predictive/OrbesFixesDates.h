#pragma once
// The fixed orbs of the date searches and the minimum numbers of aspects a date must have, as one
// record of labelled rows (AspFigures). Fixed orbs: one row a point shown by the date-search
// options, its orb in degrees, stored in tenths in OptInt2(201 + point). Minimum counts: one row an
// aspect of the display order (not the declination aspects nor an aspect without orb), -1 none,
// 0 indifferent, a number up to 99, stored two characters an aspect code in OptStr(40). Nothing is
// stored before every row reads. The window over it is predictive/forms/AspFigures.h. No hook.

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace OrbesFixesDates {

struct Ligne {
    int16_t cle = 0;   // point number or aspect code
    QString libelle;
    QString texte;
};

struct Refus {
    int ligne = 0;
    QString message;
};

struct Modele {
    bool modeAspects = false;
    QString titre, legendeCadre;
    std::vector<Ligne> lignes;

    // Fixed orbs of the points of `points` (codes in the order shown), or the minimum counts.
    void Charger(bool aspects, const std::vector<int16_t>& points);
    std::optional<Refus> Verifier() const;
    void Enregistrer();
};

}  // namespace OrbesFixesDates
