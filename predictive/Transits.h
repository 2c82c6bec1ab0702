#pragma once
// The transit engine of the aspectarians: every chosen moving point sampled at one fixed step, the
// last five samples of each kept in a ring, and at each step the tests of the events around the
// central sample (aspects of the five families, programmable aspects, antiscia, parallels,
// stelliums, sign and house ingresses, stations, declination, latitude, distance and speed zeros
// and extremes, the thirty lunar days), each candidate refined by the five-point interpolation of
// Interpolation.h and recorded into a pending buffer that is flushed in date order, one step
// behind the sampling, with the duplicates that two steps find for one event removed wherever
// they lie in the buffer. Works on plain values and a position function, so that the program
// (TransitsProgramme.h), the tests and the benchmarks feed it alike. Polls the stop request after
// every step; a stopped search keeps what it found and says it was stopped. Owns no hook.

#include "predictive/FichierDates.h"

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace DX {

class DatesPreparees;

// The five coordinates of a point: longitude, declination and latitude in degrees, distance in
// astronomical units, speed in longitude in degrees a day. kSansPosition: no position.
using Coordonnees = std::array<double, 5>;
inline constexpr double kSansPosition = 360000.0;

// Computes the moving points `indices` (places in the moving-point list) at a day number into
// `sortie` (one entry per moving point; the others are left as they are). With fixed points that
// follow the date, the places after the moving points are those points (their longitude only).
using FonctionMobiles =
    std::function<void(double jour, const std::vector<int>& indices, std::vector<Coordonnees>& sortie)>;

// The orb of an aspect code for a pair (first point, moving point), degrees; the obliquity of a
// date, degrees; the user's stop request.
using FonctionOrbe = std::function<double(int16_t code, int16_t premier, int16_t mobile)>;
using FonctionObliquite = std::function<double(double jour)>;
using FonctionArret = std::function<bool()>;
using FonctionAvancement = std::function<void(double jour, double fraction)>;
// The ayanamsa of a sidereal zodiac at a day number, radians.
using FonctionAyanamsa = std::function<double(double jour)>;
// The house cusps (1..12, degrees) that hold at a day number.
using FonctionCuspes = std::function<std::vector<double>(double jour)>;

struct PointFixe {
    int16_t code = 0;
    Coordonnees c{};
};

struct ParametresTransits {
    int16_t commande = 113;
    double debut = 0, fin = 0;   // period (day numbers, days from J2000.0 UT)
    double pas = 1;              // sampling step, days
    std::vector<int16_t> mobiles;   // the moving points, in increasing order
    // The points of the fixed chart (transits to natal); empty: the moving points among themselves.
    std::vector<PointFixe> fixes;
    std::vector<int16_t> aspects;              // longitude codes, stellium kinds 9, 16, 19, 24 included
    std::vector<int16_t> aspectsDeclinaison;   // 31, 32 and the declination stellium 8
    // Programmable aspects: code and angle in degrees (each also tried mirrored, 360 - angle).
    std::vector<std::pair<int16_t, double>> programmables;
    int mode = 1;   // 1 exact, 2 orb entry and exit, 3 entry and exact, 4 all three
    FonctionOrbe orbe;   // none: no orb
    double orbeAmas = 10, orbeAmasDeclinaison = 2;   // degrees
    // Start code 108: the stelliums are one group of all the moving points (the first eight), of
    // kind 9 in longitude and 8 in declination, whatever stellium kinds were chosen.
    bool groupeUnique = false;
    bool stations = false, entreesSignes = false, entreesMaisons = false;
    bool declinaisonNulle = false, declinaisonObliquite = false, declinaisonsExtremes = false;
    bool latitudeNulle = false, distancesExtremes = false, vitessesExtremes = false, vitesseNulle = false;
    bool joursLunaires = false;   // the thirty lunar days of the Moon (point 1) from the Sun (point 0)
    // The retrograde zones of Mercury to Pluto (108 entry, 109 end) from a stations file kept in
    // memory (DatesPreparees.h); nothing without it.
    bool zonesRetrogrades = false;
    const DatesPreparees* stationsPreparees = nullptr;
    // The stations' bands of start code 324: the two stations around each date in place of the
    // nearest retrograde period, the first one's degree moved forward by `orbeZones` (tenths of a
    // degree) and the second one's back by it (the other way round inside a retrograde period),
    // crossed wherever the planet passes them; with `etatsZones` (the list presentation) the first
    // is recorded with the orb state 1 and the second with -1, so that the list pairs them by their
    // degrees.
    // The false (sign-based) aspects of start code 285: the orb coefficient of the dissociate
    // aspects (`OptInt2(251)` / 100); 0: not searched. The first family's aspects of a pair are then
    // searched at the ends of their orbs (kept only when the two signs agree with the aspect), and,
    // when a point's orb straddles a sign boundary in the step, at the ends of the orb times the
    // coefficient (kept only when the signs disagree: a dissociate aspect, state 5 or 6) and at the
    // moving point's sign boundary (the aspect of the two signs, state 7); dissociate events are
    // marked -99 in the last place of the first point list.
    double fauxAspects = 0;
    bool zonesElargies = false;
    int orbeZones = 0;
    bool etatsZones = false;
    // In a sidereal zodiac, the ayanamsa (radians) at a day number, taken off the tropical station
    // longitudes of the stations file; empty: tropical.
    FonctionAyanamsa ayanamsa;
    // The degrees of the conjunctions of Mercury and Venus with the Sun (110 the degree of the next
    // conjunction reached, 111 the degree of the last one passed) from prepared conjunctions kept
    // in memory (the planet as each record's point); nothing without them.
    bool conjonctionsPreparees = false;
    const DatesPreparees* conjonctions = nullptr;
    std::vector<double> cuspes;   // house cusps of the fixed chart, degrees (8 or 12), for house ingresses
    // The fixed chart follows the date (transits to the progressions): the longitudes of the
    // fixed points come from the position function at the places after the moving points
    // (mobiles.size() + place in `fixes`), their other coordinates stay those of `fixes`; the cusps
    // of each step from `cuspesDate` (none: `cuspes`).
    bool fixesMobiles = false;
    FonctionCuspes cuspesDate;
    // The return of the natal separations (code 80): the longitude of each moving point in the
    // natal chart (degrees, one a moving point); a pair of moving points is met again when it
    // stands as far apart as at the birth. Empty: not searched.
    std::vector<double> separationsNatales;
    // The pairs of moving points are tested on their longitudes folded to 0..180 degrees (the
    // absolute value within [-180, 180)): the progressed lunar phases, whose moving values are
    // angles from the Moon, so that a phase of 350 degrees meets one of 10.
    bool pairesRepliees = false;
    // The horary chart's aspectarian: an aspect from the Moon to a planet is written with the Moon
    // as the moving point, its angle read from the planet (90 becomes 270).
    bool horaire = false;
    FonctionObliquite obliquite;   // none: 23.4392911 degrees
    FonctionArret arret;           // polled after every step
    // Told at every step within the period of the date sampled and of the part of the search done,
    // as the busy window's bar shows it: 7 % at the start of the samples, 92 % at their end.
    FonctionAvancement avancement;
};

struct CompteursTransits {
    long pas = 0;            // steps sampled
    long positions = 0;      // points computed (ring and refinements)
    long candidats = 0;      // candidates refined past the first test
    long evenements = 0;     // events recorded into the pending buffer
};

struct ResultatTransits {
    std::vector<EnregistrementDate> enregistrements;   // in date order
    bool interrompue = false;                          // stopped by the user: what was found is kept
    CompteursTransits compteurs;
};

// Runs the engine over the period of `p`. A search that asks for stelliums alone, with fewer moving
// points than a group needs, ends at once, stopped, with nothing found.
ResultatTransits ChercherTransits(const ParametresTransits& p, const FonctionMobiles& position);

// ---- Pieces of the engine that the tests and the other searches read -------------------------

// The step of a search from its moving points: 0.01 day with an Ascendant or Descendant (20, 22,
// 32, 33), 0.05 with the MC or IC, else the least step of the chosen points (3.5 for the slow
// ones, Moon 0.5, nodes 0.5 or 15 with mean nodes, Mercury and Venus 2, Mars 2.5 ...); halved when
// stelliums or extremes are asked; at least 0.01. Heliocentric (`helio`): Mercury 59/365 and Venus
// 225/365 of a day, at most 5 days, never halved. `horaires`: a point that follows the time of day
// (the Part of Fortune, the Vertex ...) is among the moving points: 0.05 at most. `impose` (days,
// above 0) stands in place of the points' step, the halving and the limits still applied.
double PasTransits(const std::vector<int16_t>& mobiles, int16_t optInt54, bool pasReduit, bool helio = false,
                   bool horaires = false, double impose = 0);

// The candidate of one aspect family for a separation d (degrees, [0, 360)): the nearest multiple
// of the family's angle as target and its aspect code; code 0 when that multiple has no aspect.
struct CandidatFamille {
    int16_t code = 0;
    double cible = 0;
};
CandidatFamille CandidatDeFamille(int famille, double separation);

// Whether an aspect of the first family (1 conjunction .. 7 opposition) joins two signs (0 Aries ..
// 11 Pisces) of the wrong elements' distance: a dissociate aspect. False for the other codes.
bool AspectDissocie(int16_t code, int signe1, int signe2);

// The spread of a stellium: the positions (degrees) sorted, the group straddling 0 degrees moved
// past 360 at its largest gap; spread = last - first, and the first and last positions.
struct EtendueAmas {
    double etendue = 0;
    double premiere = 0, derniere = 0;
};
EtendueAmas CalculerEtendueAmas(std::vector<double> positions);

// One event waiting for the flush.
struct EvenementTransit {
    double date = 0;
    double ecartEchantillon = 0;   // |date - date of the sample it was found from|
    int16_t code = 0;
    int16_t etat = 0;              // motion state: 0 exact, -1 applying, 1 separating, 3/4 ingress R/D
    float valeur = 0, second = 0;
    std::array<int16_t, 8> premiers{};   // codes + 48
    std::array<int16_t, 8> seconds{};
    double position1 = 0, position2 = 0;   // degrees
};

// The pending events: sorted by date, duplicates removed, written one step behind the sampling.
class TamponTransits {
public:
    void Ajouter(const EvenementTransit& e) { m_attente.push_back(e); }
    // Sorts, removes the duplicates anywhere in the buffer (the same event within step / 18 day),
    // and moves to `sortie` every event dated before `jour` - 2 steps (all with `tout`).
    void Vider(double jour, double pas, bool tout, int16_t commande, std::vector<EnregistrementDate>& sortie,
               bool horaire = false);
    size_t Taille() const { return m_attente.size(); }

private:
    std::vector<EvenementTransit> m_attente;
};

// The record of an event as the results file holds it (value, label and radians by event code).
// `horaire`: the exchange of the horary aspectarian (ParametresTransits::horaire).
EnregistrementDate EnregistrementTransit(const EvenementTransit& e, int16_t commande, bool horaire = false);

}  // namespace DX
