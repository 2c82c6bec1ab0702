#pragma once
// Orbs of the aspects: the reference orb of an aspect, the orbs of the two points combined by
// a rule, a coefficient per technique, the planet-pair file OrbesPlaPla.dat or a school's table,
// chosen by the orb method OptInt(62). Also the dissociate aspects and the axes.

#include <QString>
#include <cstdint>

namespace ASP {

inline constexpr float kSansOrbe = -9999.0f;

float CombinerOrbes(float facteurA, int16_t slotA, float facteurB, int16_t slotB);
int16_t GetTypePaireThemes(int16_t slotA, int16_t slotB);
int16_t GetOptionOrbeTechnique(int16_t commande, int16_t& indexCoefficient);
float GetCoefficientOrbeThemes(bool depuisRecherche, int16_t slotA, int16_t slotB);
bool EstAspectActif(int16_t rang, int16_t& code);
float CalculerOrbePaire(bool rechercheDates, int16_t pointA, int16_t slotA, int16_t pointB, int16_t slotB);
float LireOrbePlanetePlanete(int16_t slotA, int16_t pointA, int16_t slotB, int16_t pointB, float coefficient);
float CalculerOrbeEcole(int16_t pointA, int16_t pointB);
int16_t EstAspectDissocie(int16_t signeA, int16_t signeB);
bool EstMemePolarite(int16_t signeA, int16_t signeB);
bool EstFauxAspectsActifs();
QString GetAvertissementFauxAspects(bool commande106Disponible);
bool VerifierRecouvrementOrbes(bool afficher, QString* rapport = nullptr);
void GetPointsAxe(int16_t axe, int16_t& option, int16_t& extremiteA, int16_t& extremiteB);
int16_t GetAxeDePoint(int16_t point);
bool GetAxeParNom(const QString& liste, int16_t point);

// The orb of a candidate of the orb test (fraction of the circle) and its dissociate flag.
// coefficient is K; positions in degrees. Uses AspectCourant.
struct OrbeCandidat {
    double orbe = 0;
    bool dissocie = false;
};
OrbeCandidat CalculerOrbeCandidat(double coefficient, int16_t pointA, int16_t slotA, double positionA,
                                  int16_t pointB, int16_t slotB, double positionB);

}  // namespace ASP
