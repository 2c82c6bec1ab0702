#pragma once
// The transit engine of Transits.h run from the program's state: the moving points computed in
// chart slot 2 at the place of slot 1 (longitude, declination from the tropical longitude and the
// latitude at the true obliquity of the date, latitude, distance, speed), the period, points,
// aspects, orbs and event flags of a transit command read from the option slots of the date
// searches (the transits 113, 186, 522, the transits to the progressions 400, and the converse
// transits 595, 596 on the sky mirrored about the birth; the directions 187, 359, 385, 395-397 in the ephemeris
// time of their technique and the solar arc 408; the heliocentric 601, 602 on a heliocentric slot
// for the time of the search), the prepared conjunctions of Mercury and Venus with the Sun kept in
// memory, the check that the period lies inside the ephemeris files, and the aspectarian of the
// year listed through the table output. No hook of its own: the windows' date searches call
// LancerRechercheTransits, and the drawing layer installs CalculerPasRecherche as the transit
// paths' `GRP::ServicesTransitsRoue.CalculerPasRecherche`.

#include "predictive/DatesPreparees.h"
#include "predictive/Transits.h"

#include <QString>

namespace DX {

// The commands of the transit engine built here.
bool EstRechercheTransitsConstruite(int16_t commande);
// The option strings of the moving points and of the aspects of a transit command, and the place
// (1-based) in the date-search flag string of its stations (else its sign ingresses).
int16_t SlotPointsTransits(int16_t commande);
int16_t SlotAspectsTransits(int16_t commande);
int PositionDrapeauTransits(int16_t commande, bool stations);

// The period of a transit command, in the ephemeris time of its technique for the directions
// (the calendar period from the date of slot 1 turned into that time at both ends); the solar arc
// (408) runs in the calendar.
bool PeriodeTransits(int16_t commande, double& debut, double& fin);

// The conjunctions of Mercury and Venus with the Sun from `debut` to `fin` found by the transit
// engine (event 1; the planet as the record's point, the Sun as the other, position 1 the planet's
// longitude), in date order, as the prepared conjunctions of the aspectarian's events 110 and 111;
// `arret` and `avancement` as for the search that prepares them.
std::vector<EnregistrementDate> ConjonctionsSoleil(double debut, double fin, const FonctionMobiles& positions,
                                                  const FonctionArret& arret = {},
                                                  const FonctionAvancement& avancement = {});

// The period and the step (days) of the date search of a command, as the transit paths of the
// wheel draw it: the step from the points chosen on the moving side (FC::PointSelectionne, slot 1,
// level mode 2) as PasTransits gives it (0.5 day for command 404). False without a period.
bool CalculerPasRecherche(int16_t commande, double& debut, double& fin, double& pas);

// The moving points of slot 2 at a date (places of `mobiles`), from the chart calculation.
FonctionMobiles PositionsMobilesSlot2(const std::vector<int16_t>& mobiles);

// The progressed lunar phases (553): the angle of the Moon from the Sun (moving point 0) and from
// the north node (moving point 1) at a date, degrees 0..360, computed in slot 2.
FonctionMobiles PositionsPhasesLunaires(const std::vector<int16_t>& mobiles);
// A record of the progressed lunar phases as the results list reads it: an angle entering a
// twelfth of the circle becomes the aspect of that twelfth to the first (the new moon a
// conjunction, the first quarter a square ...) of the Moon to the Sun, or of the node to the
// Moon, with both points' longitudes at the moment; the pair of the two angles names the Moon
// with the Sun and the Moon with the node. The record's date is still in the ephemeris time.
void EnregistrementPhaseProgressee(EnregistrementDate& e);

// The transits to the progressions (400): the moving points of slot 2 as above and, at the places
// after them, the longitudes of the natal points `fixes` progressed to the date's time key (a day
// for a year from the birth), computed in slot 3 at the birth place: the planets and nodes from
// the ephemeris, the angles from the houses of the progressed date. The caller lends slot 3.
FonctionMobiles PositionsProgressions(const std::vector<int16_t>& mobiles, const std::vector<PointFixe>& fixes);
// The house cusps (degrees) of the progressed chart at a date, in the house system of the options,
// computed in slot 3 (lent by the caller): eight sectors under house system 18, else twelve.
std::vector<double> CuspesProgressees(double jour);
// The house cusps of a slot as targets of the searches (degrees in [0, 360)): the eight sectors
// under house system 18, else the twelve houses.
std::vector<double> CuspesRecherche(int16_t slot);
// Whether a natal point has a progressed position here (planets, nodes and angles).
bool PointProgressable(int16_t code);

// The exact conjunctions among the planets Sun to Pluto from `debut` to `fin` (event 1, the
// faster body's record as the engine gives it), in date order, found by the transit engine in
// slot 2, lent for the search at the place of slot 1. `arret` is polled after every step.
std::vector<EnregistrementDate> ConjonctionsPlanetes(double debut, double fin, const std::function<bool()>& arret = {});
// The conjunctions of the year before `reference` (and a day after it), written to the general
// aspectarian file "AspectaGen.tmp" of the temporary folder for the readers of that file, and
// given back in memory. `erreur` gets the message when the file could not be written.
std::vector<EnregistrementDate> GenererAspectaGen(double reference, QString& erreur,
                                                  const std::function<bool()>& arret = {});

// The progressions on the solar return (401) measure the progressed sky against the chart of the
// solar return in force at the start of the period: the last return of the Sun to its natal
// longitude (slot 0, chart zodiac) at or before `jour`. Its moment (day number, UT).
double RetourSolaireEnVigueur(double jour);
// The chart whose points a command's moving points aim at: slot 3 (the solar return) for 401,
// the natal chart (slot 0) otherwise.
int16_t SlotCiblesFixes(int16_t commande);

// Clears the special event flags of the date-search flag string (house cusps, signs, stations,
// declination, latitude, distance and speed events, retrograde zones, prepared conjunctions, lunar
// houses, eclipses: positions 9, 14, 19, 22-24, 28, 30, 32, 34, 36, 38-40), padding it to 40.
void EffacerOptionsDates();

// The parameters of a transit command from the option slots and the charts (period from the date
// of slot 1, points of slot 0 for the commands against the natal chart).
ParametresTransits ParametresCommande(int16_t commande);

// The stations file DR.dat of the data folders, read once and kept (empty when there is none).
const DatesPreparees& StationsPreparees();

// The span of the planets' ephemeris files (day numbers); false when no file is open.
bool SpanEphemerides(double& debut, double& fin);

// The eclipses of a period (Eclipse::ChercherEclipses in results mode, for the Sun and the Moon of
// slot 0) as records of the results file: the Sun as point, -60 as target, the eclipse's code as
// event, kind 0 solar or 1 lunar, the Moon's longitude as both positions. The command layer installs
// EnregistrerEclipse as the eclipse search's `Eclipse::Services.EnregistrerEvenement`; it records
// only while ChercherEclipsesPeriode runs.
void EnregistrerEclipse(double jour, int16_t point1, int16_t point2, int16_t genre, const QString& libelle,
                        double position, double valeur2, int16_t code);
std::vector<EnregistrementDate> ChercherEclipsesPeriode(double debut, double fin);

// The aspects already in orb at the start of a search whose targets are orb ends (target modes
// 2 and 3, or `OptInt(103)` 1): the aspect finder looks at each moving point of slot 2 at the
// first date against the chart the search aims at (its date-search mode), and records through
// EnregistrerAspectRecherche each chosen aspect within its orb: dated at the start, the aspect's
// angle as value (taken the other way round for a negative separation), the separation less the
// angle as second value, the first point as target. The command layer installs
// EnregistrerAspectRecherche as the aspect finder's `ASP::ServicesAspects.EnregistrerEvenement`;
// it records only while AspectsEnOrbeAuDebut runs.
void EnregistrerAspectRecherche(int16_t code, const QString& libelle, double positionA, double positionB,
                                double valeur, int16_t premier, int16_t second);
// Also, for each moving point, its state of motion, sign and natal house at the first date (as
// asked by the search's flags), dated at the start in the calendar (the first date of the
// directions turned back from the ephemeris time of their technique).
std::vector<EnregistrementDate> AspectsEnOrbeAuDebut(int16_t commande, const ParametresTransits& p);
// The same for one moving point of slot 2 standing at `longitude` with `vitesse` (degrees,
// degrees a day) against the chart its search aims at, the records dated `date`: the chase of
// the transits, progressions and directions asks it at the start of each moving point's scan.
std::vector<EnregistrementDate> AspectsEnOrbePoint(int16_t commande, const std::vector<int16_t>& aspects,
                                                  int16_t point, double longitude, double vitesse, double date);

// After the search of an aspectarian that aims at a third chart (the class
// "aspectarian-trois-niveaux": the progressions on the solar return, the transits to the
// progressions) the chart window gets three levels: level 3 in slot 3 holds the solar return in
// force at the start of the period (at the place of the search) or the progressed chart of that
// date (at the birth place). False, and nothing changed, for the other commands or without a natal
// Sun.
bool PreparerTroisiemeNiveau(int16_t commande);

struct RechercheTransits {
    bool lancee = false;     // false: the message says why nothing was searched
    QString message;         // what the user reads when the search did not run or was stopped
    ResultatTransits resultat;
};

// Runs the search of a transit command (113, 186, 522, 595, 596 ...) over the period of its
// options; a period outside the ephemeris files is refused with a message; `arret` is polled after
// every step. For 401 the solar return in force at the date of slot 1 is computed in slot 3, at
// the place of slot 1, for the time of the search (slot 3 is given back afterwards).
RechercheTransits LancerRechercheTransits(int16_t commande, const std::function<bool()>& arret = {});

// Runs the aspectarian of `commande` and lists its events in date order through the table output;
// a message when nothing was searched, and a last row saying so when the search was stopped.
RechercheTransits ListerAspectarien(int16_t commande, const std::function<bool()>& arret = {});

}  // namespace DX
