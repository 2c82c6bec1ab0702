#pragma once
// The local sphere: house systems and the cusp tables of the slots, questions about houses and
// angles, mundane (in mundo) positions, semi-arcs, poles and oblique ascensions, and the
// sidereal time and technique date of directed charts. Angles are radians unless said otherwise;
// the cusp tables hold cusps 1..12 in entries 0..11, the Ascendant in 12 and the IC in 13.

#include "core/CartesSlots.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace AutresCalAstronomie { struct Services; }

namespace SphereLocale {

// ---- Services of the neighbouring subsystems, installed by them at start-up ----------------
struct Services {
    // Chart moment of the current slot for a day number (obliquity, nutation, sidereal offset
    // and AyanamsaCourant). Default: the true obliquity of the day when the slot has none.
    std::function<void(double jour)> PreparerDateTheme;
    // Tropical and chart longitudes of a point of the current slot from its LongitudePoint.
    // Default: tropical = longitude + nutation, chart = tropical - AyanamsaCourant.
    std::function<void(int16_t point)> AppliquerNutationEtAyanamsa;
    // Sign 0..11 of a longitude and the longitude where sign k begins (traditional astrology).
    // Default: equal signs of 30 degrees from 0 Aries.
    std::function<int16_t(double longitude)> SigneDeLongitude;
    std::function<double(int16_t signe)> DebutSigne;
    // Quadrant 0..3 of a longitude of the current slot (from the Ascendant, IC, Descendant, MC).
    // Default: the quadrant between the slot's angles.
    std::function<int16_t(double longitude)> QuadrantDuPoint;
    // A house 1..8 counted the other way (traditional astrology). Default: unchanged.
    std::function<int16_t(int16_t maison)> InverserMaison;
    // Command of the chart drawn in the ring of a slot (597 the local-sphere chart). Default: 0.
    std::function<int16_t(int16_t slot)> CommandeAnneau;
    // Reference angle of the Uranian dial (degrees) and its declination (radians).
    // Default: 0 and 0.
    std::function<double(int16_t slot, int16_t systeme, double& declinaison)> AngleReferenceDial;
    // Recomputes the configurable points 24..46 of the current slot. Default: nothing.
    std::function<void(int16_t mode)> CalculerPointsSupplementaires;
    // The chart command runs as a search in the other direction. Default: false.
    std::function<bool(int16_t commande)> EtatOptionRecherche;
    // Slot of the third chart level. Default: 3.
    std::function<int16_t()> GetSlotNiveau3;
    // Computes one point of the current slot at its JourJulienCalculSlot. Default: nothing.
    std::function<void(int16_t point)> CalculerPoint;
    // Brings the point arrays of a slot up to date before its mundane table. Default: nothing.
    std::function<void(int16_t slot)> ActualiserPlanetesSlot;
    // Rate of change of a point's declination (kind 3 or 2) at a date: negative when it
    // decreases. Default: decreasing between right ascensions of 90 and 270 degrees.
    std::function<double(int16_t point, int16_t genre, double jour)> TauxDeclinaison;
};
void InstallerServices(Services s);

// ---- House systems ---------------------------------------------------------------------------
void CalculerMaisons(int16_t systeme, bool anglesDonnes, int16_t selecteur, int16_t slot, double jour);
void CalculerMaisonsSurPoint();
void CalculerMaisonsDate(int16_t systeme, int16_t slot, double jour);
void CorrigerCuspesSysteme(int16_t nombre, int16_t slot);
void CalculerMaisonsUraniennes();
bool EstMaisonsEgales(int16_t code);
bool EstMaisonsUraniennes(int16_t code);
// The system is offered and computed in full: a Uranian system needs the reference angle of its
// dial, which the Uranian techniques install (AngleReferenceDial); without it there is none.
bool SystemeMaisonsCalculable(int16_t code);
bool EstAngleMilieuMaison(int16_t code);
bool EstSystemeMeridien(int16_t code);
bool EstCodeMaisonSpecial(int16_t code);
double DiviserSinus(double x, double d);
double CalculerDeclinaisonLongitude(double lambda);
double CalculerMCRamc(double ramc);
double CalculerAscendant(double latitude, double ramc);
// Latitude of a slot's place in radians, geocentric when the options ask for it (OptInt(216) = 1).
double GetLatitudeRadians(int slot);
// Geocentric latitude of a geographic latitude at a height in metres.
double CalculerLatitudeGeocentrique(double hauteur, double latitude);

// ---- House and angle queries -----------------------------------------------------------------
double GetCuspe(bool inverse, int16_t maison, int16_t slot);
double GetDebutMaison(bool calcule, int16_t maison, int16_t slot);
float GetCuspeMaisonPoint(double longitude, int16_t slot);
QString GetTexteSecteurGauquelin(int16_t genre, double position);
bool EstCuspeAxe(int16_t slot, int16_t cuspe);
bool EstCuspeAxeUranien(int16_t slot, int16_t cuspe);
double GetAngle(int16_t n);
void CalculerMaisonPoint(int16_t point, int16_t slot);
void CalculerAscMCSlot(int16_t variante, int16_t point, int16_t slot);
void PlacerPointLocal(int16_t point, double& premiere, double& seconde);

// ---- Local sphere and mundane positions -------------------------------------------------------
double CalculerPositionMondaine(int16_t methode, double ascension, double declinaison);
double GetPositionMondainePoint(int16_t point, int16_t methode, double longitude);
int16_t CalculerPositionsMondaines(int16_t methode, int16_t reference, bool sansLatitude);
double GetPositionMondaineCode(int16_t code, double& declinaison);
double CalculerPositionEnMaison(int16_t methode, double latitude, double ramc, float position);
double CalculerDemiArcDiurne(double latitude, double declinaison);
double CalculerProportionDemiArc(double longitude, double latitude, double& seconde);
double CalculerArcProportionnel(double latitudeEcliptique, double longitude, double angle);
double CalculerFacteurQuadrant(double angle);
float CalculerAntisceMondain(float position);
// Pole height of kind 0, 1 or 2 at a mundane position; the longitude is written unless it
// comes in as -1.
double CalculerCoordonneeLocale(int16_t slot, int16_t genre, double angle, double inutile, double& longitude);
double CalculerLongitudeAscensionOblique(bool ouest, double est, double valeurOuest, double pole);
double CalculerLongitudePole(double ascension, double pole);
double CalculerLongitudeHorizon(double ramc, double pole);
double CalculerPointAxeLocal(int16_t methode, double ramc, double angle, double ajout, double declinaison);
double CalculerPositionLocale(int16_t code, double declinaison, double ascension);
double ConvertirAscensionDroiteLongitude(double ascension);
double CalculerAnglesSpeciaux(int16_t code, double x, double y);
double CalculerMondainAvecLatitude(int16_t point, int16_t slot);
double CalculerPositionMondaineEquatoriale(int16_t a, int16_t b, int16_t c, int16_t d);
double CalculerHeureLocaleSoleil(double& position);
int16_t GetAngleLigneCarte(int16_t genre);

// ---- Directed charts ---------------------------------------------------------------------------
void GetDateDirigee(double& jour, int16_t slot);
double GetDateTechnique(int16_t commande, double jour, int16_t slot);
// Fills the technique-date service of the spherical astronomy with GetDateTechnique; the
// start-up passes the completed record to AutresCalAstronomie::InstallerServices.
void CompleterServicesAstronomie(AutresCalAstronomie::Services& s);

}  // namespace SphereLocale
