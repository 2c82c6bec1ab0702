#pragma once
// The date-search engine that chases targets: the search aspect list, the sorted targets (natal
// points at the angles of the aspects with their orbs, house cusps, sign starts), and the scan of
// each moving point from target to target at its own speed, cut into segments of one direction of
// motion by its stations, with the events it finds handed to a recorder. Works on plain values and
// a position function, so that the program's options and charts (Recherche.h) and the tests and
// tools feed it alike. Owns no hook.

#include "predictive/Stations.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace DX {

// One entry of the search aspect list: a blank (increasing angle) or "-" (decreasing) and the
// notation in 4 characters, the aspect code and its signed angle in degrees.
struct AspectRecherche {
    QString libelle;
    int16_t code = 0;
    float angle = 0;
};

// What the list needs to know of an aspect code.
struct DescriptionAspect {
    QString notation;
    double angle = 0;   // degrees; negative or above 360 for an aspect without an angle
    int16_t famille = 0;
};
using FonctionAspect = std::function<DescriptionAspect(int16_t code)>;
// The description of an aspect code by the options (its notation, angle and family), as the
// date searches list it. Sets `AspectCourant` to the code.
DescriptionAspect DescriptionAspectOptions(int16_t code);

// Puts the conjunction, the square and the opposition in front of a list of two aspects or fewer
// ("07 04 01 03 " for "03 "), for the commands that chase natal points; `ajoutes` tells which
// were added (their events are not recorded).
QString CompleterListeCourte(const QString& chaine, int16_t commande, std::array<bool, 3>& ajoutes);
// The aspect list of 3-character fields "NN ": one entry for the conjunction and the opposition,
// two (+angle, -angle) for the others; in family 2 an angle of 0 or an angle already listed is
// skipped.
std::vector<AspectRecherche> PreparerListeAspects(const QString& chaine, const FonctionAspect& description);

// A natal point aimed at and its orb for each entry of the aspect list.
struct PointNatal {
    int16_t code = 0;
    double longitude = 0;        // degrees
    std::vector<double> orbes;   // one per aspect entry (degrees); empty: 0
};

struct Cibles {
    std::vector<double> longitudes;   // N + 1: the last is the smallest + 360
    std::vector<float> angles;
    std::vector<int16_t> codes;
    std::vector<int32_t> ordre;       // N + 1: target numbers by increasing longitude, then N
    int32_t nombre = 0;               // N
    int32_t nbCombinaisons = 0;
    int parPaire = 1;                 // targets per (natal point, aspect) pair
    int mode = 1;
    int nbAspects = 0;
    bool entreesSignes = false, entreesMaisons = false;
    // The starts of the twelve signs, degrees from 0 Aries: 30 degrees apart, or those of the
    // unequal constellations.
    std::array<double, 12> debutsSignes{0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330};
    // The largest gap between neighbouring targets, degrees (the wrap included).
    float PlusGrandEcart() const;
    // The sign (1..12) of a longitude in degrees, by the signs' starts.
    int16_t Signe(double longitude) const;
};

// A term boundary: its longitude (degrees) and its code, the ruler of the term it opens - 67.
struct LimiteTerme {
    double longitude = 0;
    int16_t code = 0;
};

// The targets of a search (mode: 1 exact, 2 orb entry and exit, 3 orb entry and exact, 4 all
// three); cusps (8 or 12 longitudes, or none), sign starts and term boundaries as chosen.
// `debutsSignes`, when given, are the starts of the signs (degrees) for the sign starts and the
// signs of the targets.
Cibles PreparerCibles(const std::vector<AspectRecherche>& aspects, const std::vector<PointNatal>& natals, int mode,
                      const std::vector<double>& cuspes, bool signes, const std::vector<LimiteTerme>& termes = {},
                      const std::array<double, 12>* debutsSignes = nullptr);

// Splits a target number: natal point (or boundary code rank), aspect entry, sub-kind.
struct IndexCible {
    int16_t natal = 0;
    int entreeAspect = 0;
    int sousGenre = 0;
};
IndexCible DecomposerIndex(const Cibles& c, const std::vector<PointNatal>& natals, int32_t cible);

// Step towards a target: the signed distance in [-180, 180) and the time to cover it at the
// speed, capped by the maximum step.
void ProgressionVersCible(float pasMaximum, double cible, double position, double vitesse, double& distance,
                          double& pas);

// One event found by the chase.
struct Evenement {
    double jour = 0;
    int entreeAspect = 0;     // aspect entry, or the event code for stations
    int16_t cible = 0;        // natal point or boundary code
    int16_t mobile = 0;
    int16_t genre = 0;
    QString libelle;          // "n+" names aspect entry n
    double position1 = 0, position2 = 0;   // radians
    float second = 0;
    int16_t evenement = 0;    // event code; a term boundary: 1000 + the ruler of the term entered
};

// The largest step of a moving point (days) at a day number.
using FonctionPasMaximum = std::function<double(double jour)>;

struct ParametresChasse {
    int16_t commande = 106;
    double debut = 0, fin = 0;   // period, end exclusive (day numbers)
    double jourNatal = 0;
    bool stations = false;       // FlagStations
    bool entreesSignes = false, entreesMaisons = false;
    int16_t optInt103 = 0;       // 1: retrograde crossings only
    int16_t optInt54 = 0;        // 1: mean nodes
    std::vector<int16_t> mobiles;   // in scan order
    // The largest step (days) at a date of the points without stations of the symbolic searches;
    // none: 10000 days.
    FonctionPasMaximum pasMaximum;
    QString marqueDirect = QStringLiteral("D"), marqueRetrograde = QStringLiteral("R");
};

// Longitude (degrees) and speed (degrees a day) of a moving point at a day number.
using FonctionPosition = std::function<void(int16_t point, double jour, double& longitude, double& vitesse)>;

struct Compteurs {
    long positions = 0;      // positions computed by the chase
    long affinages = 0;      // longitudes computed to find stations
    long evenements = 0;     // events handed to the recorder
};

class Chasse {
public:
    Chasse(const ParametresChasse& p, const Cibles& cibles, const std::vector<AspectRecherche>& aspects,
           const std::vector<PointNatal>& natals, FonctionPosition position, const D2::TableStations* table);
    // The recorder of events; the scan stops when `arret` answers true (the user's stop request).
    std::function<void(const Evenement&)> enregistrer;
    std::function<bool()> arret;
    // Told at the start of each moving point's scan what holds there: the first day, the point's
    // longitude and speed a moment after it, and whether the point has stations.
    std::function<void(int16_t point, double jour, double longitude, double vitesse, bool stations)> debutPoint;
    // Told before each moving point's scan which point comes (the busy window names it).
    std::function<void(int16_t point)> progression;
    void Executer();
    Compteurs compteurs;
    // The date of the last event found, 0 when none.
    double derniereDate = 0;

private:
    void ParcourirPoint(int16_t p);
    void EnregistrerAtteinte(int16_t p, int32_t t, double jour, double longitude, double vitesse,
                             bool departRetrograde);
    bool Arret() const { return arret && arret(); }
    void Position(int16_t p, double jour, double& longitude, double& vitesse);

    const ParametresChasse& m_p;
    const Cibles& m_c;
    const std::vector<AspectRecherche>& m_aspects;
    const std::vector<PointNatal>& m_natals;
    FonctionPosition m_position;
    D2::PeriodesRetrogrades m_periodes;
};

// Whether a moving point has stations under a command (nodes: `optInt54` 1 the mean node).
bool EstPointAvecStations(int16_t point, int16_t commande, int16_t optInt54, double tauxSymbolique = 0);
bool EstAngle(int16_t point);

}  // namespace DX
