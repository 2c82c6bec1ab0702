#pragma once
// The four chart slots: 0 natal, 1 second chart, 2 derived or predictive chart, 3 level-3 chart.
// Each slot is a set of parallel global arrays. The entered half (date, place, offset, names) is
// filled by chart entry and the chart-file reader; the computed half (sidereal time, positions,
// cusps) by the chart calculation (astro/). They are declared here, in the lowest layer, because
// every layer reads them. Angles are radians unless said otherwise.

#include <QString>
#include <array>
#include <cstdint>

inline constexpr int kNombreSlots = 4;
inline constexpr int kNombrePoints = 47;          // chart points 0..46
inline constexpr double kSansValeur = 360000.0;   // no position or no speed
inline constexpr double kCuspeSansValeur = 360360.0;
inline constexpr double kSansDate = -2451545.0;   // Julian day 0: no date
inline constexpr float kVitesseRetrogradeSansVitesse = -1e-6f;
inline constexpr float kSansPositionMondaine = -0.0000001f;

// Computation states of a point.
inline constexpr int16_t kEtatCalcule = 0;
inline constexpr int16_t kEtatEfface = 2;
inline constexpr int16_t kEtatFichier = 4;
inline constexpr int16_t kEtatMelange = 5;

template <typename T> using ParSlot = std::array<T, kNombreSlots>;
template <typename T> using ParSlotPoint = std::array<std::array<T, kNombrePoints>, kNombreSlots>;

// The slot being worked on; callers set it, call, and put it back.
inline int16_t SlotCourant = 0;

// ---- Entered data (chart entry) ----
inline ParSlot<int32_t> NumeroCarteSlot{};
inline ParSlot<double> JourJulienSlot{kSansDate, kSansDate, kSansDate, kSansDate};   // UT day number
inline ParSlot<double> JourSaisiSlot{kSansDate, kSansDate, kSansDate, kSansDate};
inline ParSlot<float> DecalageUTSlot{99, 99, 99, 99};      // hours, east positive; 99 none
inline ParSlot<int16_t> HeuresDecalageSlot{};
inline ParSlot<float> LongitudeLieuSlot{};   // degrees, east positive
inline ParSlot<float> LatitudeLieuSlot{};    // degrees, north positive
inline ParSlot<int16_t> CalendrierSlot{};    // 1 Julian, 0 Gregorian
inline ParSlot<int16_t> LongitudeEnHeuresSlot{};
inline ParSlot<int16_t> LieuAtlasSlot{};
inline ParSlot<int16_t> TypeDecalageSlot{1, 1, 1, 1};
inline ParSlot<int16_t> SansHeureSlot{};     // 1 when the time of day is unknown
inline ParSlot<QString> FichierCarteSlot{};
inline ParSlot<QString> NomSlot{};
inline ParSlot<QString> PrenomSlot{};
inline ParSlot<QString> PaysSlot{};
inline ParSlot<QString> ZoneSlot{};
inline ParSlot<QString> VilleSlot{};

struct Complements {
    QString Sexe;           // 1 character: "M", "F" or "."
    QString Codage1, Codage2, Codage3;   // 3 characters each
    QString Informations;   // 500 characters
};
inline ParSlot<Complements> ComplementsSlot{};

// ---- Computed data ----
// [0..3]: day number at which the slot's points were last computed; [4]: the date of slot 3
// kept for level-3 progressions and the composite charts.
inline std::array<double, 5> JourJulienCalculSlot{};
inline double DateRevolutionJour = 0;
// The birth moment implied by the last conception chart (chart kind 376): the chosen candidate's,
// then each conception chart computed; the chart's heading shows it.
inline double NaissanceRectifieeConception = 0;
inline ParSlot<double> TempsSideralSlot{};     // RAMC
inline ParSlot<float> DeltaTSlot{};            // days
inline ParSlot<float> AyanamsaSlot{};
inline ParSlot<float> NutationSlot{};
inline ParSlot<double> ObliquiteSlot{};
inline ParSlot<float> EquationTempsSlot{};     // degrees
// The one per-slot flag of a chart read as a southern chart: True (-1) when the slot's signs are
// read half a turn further on (set by the chart computation when OptInt(251) asks for it, by the
// derived, harmonic and divisional charts and by the rules library, techniques/).
inline ParSlot<int16_t> InversionSignesSlot{};
inline ParSlot<int16_t> SystemeMaisonsSlot{};
inline float FacteurHarmonique = 1.0f;
// Arc of the last solar-arc, rhythmic or Uranian direction, radians.
inline double ArcDirectionUranien = 0;

// ---- House systems of the slots ----
// System imposed on the chart being prepared: -6 no cusps nor angles, 100..106 a Uranian system.
inline int16_t SystemeMaisonsImpose = 0;
// System the charts of the command are computed with: the default system OptInt(1), or the one
// chosen for the chart in the chart parameters dialog (set when the dialog closes with OK).
inline int16_t SystemeMaisonsChoisi = 0;
// The system the last house computation used, after its fall-backs.
inline int16_t SystemeMaisonsEnCours = 0;
// Non-zero for the heliocentric charts and the other kinds drawn without houses.
inline ParSlot<int16_t> CentreSlot{};
// Tropical Ascendant and IC of each slot as they stood before derived cusps rebuilt them.
inline ParSlot<double> AscendantSlot{};
inline ParSlot<double> FondDuCielSlot{};
// Data source of each slot: 1 makes the technique dates take the natal slot 0.
inline ParSlot<int16_t> SourceDonneesSlot{};
// Zodiac in effect (copy of OptInt(6)): 0 tropical, -2 none, other codes sidereal.
inline int16_t ZodiaqueCourant = 0;
// When true, the beginning of a house is read from the tropical cusps (one call at a time).
inline bool CuspesTropicalesDemandees = false;

inline ParSlotPoint<double> LongitudePoint{};
inline ParSlotPoint<double> LongitudeTropicalePoint{};
inline ParSlotPoint<double> LatitudePoint{};
inline ParSlotPoint<float> DistancePoint{};
inline ParSlotPoint<float> VitessePoint{};
inline ParSlotPoint<float> PositionMondainePoint{};
// Cusps 1..12 in entries 0..11, Ascendant in 12, IC in 13.
inline ParSlot<std::array<double, 14>> CuspesSlot{};
inline ParSlot<std::array<double, 14>> CuspesTropicalesSlot{};
inline ParSlot<std::array<int16_t, 48>> EtatPointSlot{};
inline ParSlot<std::array<int16_t, 48>> OrdrePointsSlot{};
// Last rank of each slot's display order, written by the ring placement (the aspect search of a
// drawn chart walks the ranks 0 to it); -1 when no point is placed.
inline std::array<int16_t, 4> DernierIndexOrdre{-1, -1, -1, -1};

// The sidereal offset in force and the RAMC and latitude of the slot being worked on.
inline double AyanamsaCourant = 0;
inline double TempsSideralCourant = 0;
inline double LatitudeCourante = 0;

// One point's values, carried between routines. A copy: writing it back is explicit.
struct PositionPoint {
    double Longitude = 0;            // chart zodiac
    double LongitudeTropicale = 0;
    double Latitude = 0;
    float Distance = 0;
    float Vitesse = 0;               // radians a day
    float PositionMondaine = 0;
};

// Reading and writing one point (astro/PositionsPoints.cpp).
namespace ASTHEME {

PositionPoint LirePositionPoint(int point, int slot);
void EcrirePositionPoint(const PositionPoint& p, int point, int slot);
// Stores a point that has only a longitude: |v| as its longitude; a negative v marks it to be
// drawn retrograde.
void EcrireLongitudePoint(int point, int slot, double v);
// The date of a slot: the entered day number for 0..2, JourJulienCalculSlot[3] above.
double GetDateSlot(int index);

}  // namespace ASTHEME

// Restores SlotCourant when it goes out of scope.
class GardeSlotCourant {
public:
    GardeSlotCourant() : m_slot(SlotCourant) {}
    explicit GardeSlotCourant(int16_t nouveau) : m_slot(SlotCourant) { SlotCourant = nouveau; }
    ~GardeSlotCourant() { SlotCourant = m_slot; }
    GardeSlotCourant(const GardeSlotCourant&) = delete;
    GardeSlotCourant& operator=(const GardeSlotCourant&) = delete;

private:
    int16_t m_slot;
};
