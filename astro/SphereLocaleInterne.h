#pragma once
// Shared inside the local-sphere module: the installed services with their least answers.

#include "astro/SphereLocale.h"

namespace SphereLocale::Interne {

const Services& ServicesInstalles();

void PreparerDateTheme(int16_t slot, double jour);
void AppliquerNutationEtAyanamsa(int16_t slot, int16_t point);
// A point found from the slot's RAMC and obliquity (apparent sidereal time, true obliquity) is an
// apparent longitude already: the tropical longitude is that value and the chart longitude that
// value less AyanamsaCourant. The completion above adds the nutation to a computed longitude, so
// the nutation is taken off before it: it is counted once.
void PlacerLongitudeApparente(int16_t slot, int16_t point, double tropicale);
int16_t SigneDeLongitude(double longitude);
double DebutSigne(int16_t signe);
int16_t QuadrantDuPoint(double longitude);
int16_t InverserMaison(int16_t maison);
int16_t CommandeAnneau(int16_t slot);
bool EtatOptionRecherche(int16_t commande);
int16_t GetSlotNiveau3();
void CalculerPointsSupplementaires(int16_t mode);

// Declination and right ascension of an ecliptic point with the obliquity of the current slot.
void EquatorialDe(double latitude, double longitude, double& declinaison, double& ascension);

}  // namespace SphereLocale::Interne
