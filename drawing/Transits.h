#pragma once
// Two routines of the wheel for transit charts and moving planets: the transit paths of the
// period of the running date search (GRP::DessinerTrajectoires), and the station letter beside
// the glyph of a planet standing still (GRP::EstEnStation, GRP::DessinerMarqueStation), read
// from the station list Station.tmp of the temporary folder. Under start code 998 the paths'
// routine writes the daily positions to Ephemerides.Txt in the user's documents instead of
// drawing (through the checked writer of user files).
//
// The wheel's crown and ring painters call them. The services they ask of subsystems not built
// here are in ServicesTransits, each with its least answer.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace GRP {

struct ServicesTransitsRoue {
    // Saves (false) or restores (true) the chart window's state (AS::SauverChargerSession).
    // Default: nothing; the paths' routine puts back itself what it changes (the point
    // selections of levels 2 and 3, the dates of slots 1 and 2, slot 2's points, SlotCourant).
    std::function<void(bool restaurer)> SauverChargerSession;
    // The period and time step (days) of the running date search of a command
    // (DX::CalculerPasRecherche). Default: none (false), and no path is drawn.
    std::function<bool(int16_t commande, double& debut, double& fin, double& pas)> CalculerPasRecherche;
    // The graduation of a time axis for a span of days (TT::PasGraduationTemps), and the text of
    // one graduation for a day (TT::TexteGraduationTemps). Defaults: nothing chosen, and the
    // date with its short month name (MiseEnForme::FormatDate, minute rounding).
    std::function<void(double duree)> PasGraduationTemps;
    std::function<QString(double jour, int16_t calendrier)> TexteGraduationTemps;
    // The slot's offset to universal time in hours for a day (Ete::DecalageUTCarte). Default:
    // the entered offset DecalageUTSlot (0 when it has none).
    std::function<float(int16_t slot, double jour)> DecalageUT;
    // The normal speed of a planet in degrees a day (FORCES::BornesVitesse). Default: Mercury
    // 50', Venus 0.6 deg, Mars 20', Jupiter 5', Saturn 3', Uranus 1.5', Neptune 50", Pluto 30".
    std::function<double(int16_t point)> VitesseNormale;
    // The positions of the current slot at a working date. Default: the chart calculation's
    // (CANEW::CalculerPositions of every point, then the configurable points).
    std::function<void(double jour)> CalculerPositionsSlot;
};
inline ServicesTransitsRoue ServicesTransits;

// ---- Transit paths ----
// The paths of the shown moving points over the period, on a spiral from the inner to the
// outer radius (chart units about the centre).
void DessinerTrajectoires(float rayonInterieur, float rayonExterieur);
// The path of Ephemerides.Txt.
QString CheminEphemerides();

// ---- Station marks ----
// One station record of Station.tmp (64-byte point-list records, little-endian).
struct EnregistrementStation {
    uint8_t code = 0;        // planet number + 48
    uint8_t lettre = 0;      // 'r' a station to retrograde motion, 'd' to direct motion
    float longitude = 0;     // radians
    float jour = 0;          // day number from J2000
    int16_t slot = 0;
};
// The records of a station file's bytes: length / 64 rounded; a last partial record reads its
// missing bytes as zeros.
std::vector<EnregistrementStation> LireStations(const QByteArray& octets);
QString CheminStations();
// The letter of the last station found ('r' or 'd').
inline char LettreStation = 'd';
bool EstEnStation(int16_t point, int16_t slot);
void DessinerMarqueStation(float taille, int16_t point, int16_t slot, int32_t couleur, float x, float y);

}  // namespace GRP
