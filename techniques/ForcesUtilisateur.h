#pragma once
// The user's own strengths method (method 15) and its weights file ForcesU.dat in the options
// folder: six sections (planets in signs, in houses, rulerships, aspects, angles, and up to 100
// criteria made of a chart query, a beneficiary point and a value), each with a caption and an
// active flag.
//
// File layout: for each section its header line ("#PLA SIG", "#PLA MAI", "#MAI PLA", "#PLA ASP",
// "#PLA ANG 000", "#LAA REQ"), its caption, its active flag ("1" active), then its body; lines end
// with CR LF. The fields of a body line are separated by TAB, so that a query or a text holding a
// comma keeps its place (files written with "," separators are still read). The file is written
// through a temporary file and a rename, so a failed save leaves the previous file intact.
//
// Hooks (ServicesForcesU): the evaluation of a criterion's chart query, owned by the script
// engine; while it is not installed no criterion holds. The strong or weak verdict of the
// strengths table under method 17, owned by the children's portrait.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace FORCES {

struct PoidsForcesU {
    std::array<QString, 6> titres;
    std::array<int16_t, 6> actifs{};
    // Weights by strength column 0..16, sign or house 0..11, table (0 signs, 1 houses).
    std::array<std::array<std::array<int16_t, 2>, 12>, 17> signesMaisons{};
    // The one-line sections 2 (rulers), 3 (aspects), 4 (angles): 33 values each (index 0..2).
    std::array<std::array<int16_t, 33>, 3> lignes{};
    // The criteria: query, beneficiary code, condition text, beneficiary name, value.
    std::array<std::array<QString, 5>, 100> criteres;
};

inline constexpr std::array<const char*, 6> kEntetesForcesU{"#PLA SIG", "#PLA MAI", "#MAI PLA",
                                                            "#PLA ASP", "#PLA ANG 000", "#LAA REQ"};

// The weights file of the user (the options folder).
QString CheminForcesU();
// Reads a file's text; false when the file is absent or unreadable (the weights stay empty).
bool LireForcesU(const QString& chemin, PoidsForcesU& poids);
// Parses the text of a weights file (never fails: what cannot be read stays 0 or empty).
PoidsForcesU AnalyserForcesU(const QByteArray& texte);
// The text of a weights file.
QByteArray TexteForcesU(const PoidsForcesU& poids);
// Writes the file safely; false (with the reason) when it could not be written.
bool EcrireForcesU(const QString& chemin, const PoidsForcesU& poids, QString* erreur = nullptr);

// The angle criterion of method 15 and method 5: for each strength column's point, the value of
// the first angle (Ascendant, IC, Descendant, MC) within its orb; orbs and values at positions
// 2n and 2n + 1 of `angles`. Adds to `scores` (by point code).
void CritereAngles(const std::array<int16_t, 33>& angles, std::array<float, 48>& scores);

// Method 15 on SlotCourant: adds the weights of the active sections to `scores`; false when the
// weights file is absent (reported once per computation).
bool ForcesProgrammables(std::array<float, 48>& scores);
// The weight of the aspect being tested (aspect finder in output mode 17) added to both points.
void PoidsAspect(int16_t pointA, int16_t pointB, float deviation, float orbe);

struct ServicesForcesU {
    // The script engine: whether a chart query holds for the current chart. Default: false.
    std::function<bool(const QString& requete)> EvaluerRequete;
    // The script engine: runs a strengths script on the chart of SlotCourant (its commands and
    // criteria store the scores). Default: nothing (the scores stay without value).
    std::function<void(const QString& chemin)> ExecuterScriptForces;
    // The study engine: method 16 (aspects, rulers, clusters and rulership chains) on the chart of
    // SlotCourant. Default: nothing (the scores stay without value).
    std::function<void()> ForcesAspects;
    // The desktop: opens the detail file of method 18 (a full path) with the desktop's program for
    // text files; says whether it was taken. Default: nothing, and failure.
    std::function<bool(const QString& chemin)> OuvrirDetail;
    // The children's portrait: the verdict on a planet's strength v (point p) given the ranking of
    // the ten planet digits, the sum of the n scores considered and the largest one: 1 strong,
    // -1 weak, 0 neither. Default: 0 (the strengths table of method 17 writes no word).
    std::function<int16_t(const QString& classement, float somme, int16_t n, float plusForte, int16_t p, float v)>
        VarianteParForce;
};
inline ServicesForcesU ServicesRequetesForces;

}  // namespace FORCES
