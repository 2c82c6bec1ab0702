#pragma once
// Services of the higher subsystems that the date routines (GestionDate) and the formatters
// (MiseEnForme) ask for. Each owner installs its function at start-up; an empty entry gives
// the answer noted beside it, which is what the program shows before that subsystem exists.

#include "core/FC.h"
#include "core/MiseEnFormeTypes.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace MiseEnForme {

struct Services {
    // ---- Chart entry: the entered data of the chart slots 0..3 ----
    // Calendar flag of the slot (1 Julian, 0 Gregorian). Default: 0.
    std::function<int16_t(int16_t slot)> CalendrierSlot;
    // UT offset of the slot in hours (99 = none). Default: 0.
    std::function<float(int16_t slot)> DecalageUTSlot;

    // ---- Chart files ----
    // Days of a month (calendar flag, month 1..12 with 0 read as 1, year). Default: the months
    // of "312931303130313130313031", February tried by converting its 29th and back.
    std::function<int16_t(int16_t calendrier, int16_t mois, int16_t annee)> JoursDansMois;

    // ---- Table window ----
    // Hours of a time text ("14h30", "14:30:15", "2:30 PM"), -1 when it holds no time.
    // Default: -1 (dates are read without their time).
    std::function<double(const QString& texte)> LireHeureTexte;

    // ---- Astronomy ----
    // Day number at which the Sun of the slot named by SlotCourant reaches the target angle
    // (radians; mode 0 ecliptic longitude, else right ascension), searched from `jour`.
    // Default: the start day itself.
    std::function<double(int16_t mode, double jour, double cible)> ChercherDateSoleil;
    // Mundane position (radians) of a point of the slot named by SlotCourant; 360360 for no
    // value. Default: 360360.
    std::function<double(int16_t point)> PositionMondaine;
    // The Moon hides the point in the slot (occultation). Default: false.
    std::function<bool(int16_t point, int16_t slot)> PointOcculte;
    // File number of the open ephemeris file of a kind (0 longitudes, 1 latitudes,
    // 2 distances), 0 when closed. Default: 0.
    std::function<int16_t(int16_t genre)> FichierEphemerides;

    // ---- Options store (naming and zodiacs) ----
    // Unequal constellations are in force for the current slot. Default: false.
    std::function<bool()> ConstellationsInegalesActives;
    // Sign boundary OptZod(k), k 0..12, in degrees. Default: 30 k.
    std::function<double(int16_t k)> OptZod;
    // Name record of a sign 1..12 (glyph switch, sign, display flags). Default: an empty record.
    std::function<TypTexteCouleur(int16_t glyphe, int16_t signe, int16_t drapeaux)> NomSigneCouleur;
    // Name record of a house (fold switch, house, display flags). Default: an empty record.
    std::function<TypTexteCouleur(int16_t repli, int16_t maison, int16_t drapeaux)> NomMaison;
    // v is the zodiac choice of the slot. Default: false.
    std::function<bool(int16_t slot, int16_t v)> ZodiaqueDeLaCarte;

    // ---- Traditional astrology ----
    // Sign 0..11 of a longitude in radians with unequal constellations. Default: equal signs.
    std::function<int16_t(double longitude)> SigneDeLongitude;
    // The slot's signs are shown inverted for the southern hemisphere. Default: false.
    std::function<bool(int16_t slot)> SignesInversesSlot;

    // ---- Command dispatch and chart drawing ----
    // Display toggle command in force on a chart level 0..3 (597 mundane positions). Default: 0.
    std::function<int16_t(int16_t niveau)> BasculeNiveau;
    // Chart level used for a slot. Default: the slot itself.
    std::function<int16_t(int16_t slot)> IndiceCarteAnneau;
    // The command is a date search or aspectarian / a search measured against the natal chart.
    // Default: false.
    std::function<bool(int16_t commande)> EstRechercheDates;
    std::function<bool(int16_t commande)> EstRechercheDatesNatal;
    // Character of a symbol code in the symbol font, with the fallbacks of the glyph writer
    // when the font is not in use. Default: MiseEnForme::CaractereSymbole below.
    std::function<QString(int16_t code)> CaractereSymbole;
    // Light grey of the chart windows. Default: &HC0C0C0.
    std::function<int32_t()> CouleurGrisClair;
};

inline Services services;

// The glyph writer's character of a symbol code: the installed service, else the character of
// the mapping in use when the symbol font is in use, else (or when the mapping has none) the
// plain fallbacks: 369 and 370 the last and first letters of text 1704 ("S N"), 375 "R",
// 376 "D", 371 "+", 372 ".", 331 "=", and the codes of = ° ' " & - / . ! and the blank
// themselves; "?" for any other code.
QString CaractereSymbole(int16_t code);

// Those plain fallbacks alone: the text written for a symbol code where the symbol font does not
// serve it.
QString CaractereSymboleTexte(int16_t code);

// ---- The chart slots' data lent to the foundations (FC::donneesSlots) ----
inline bool SlotValide(int16_t slot) { return slot >= 0 && slot < FC::kNombreSlots; }
inline int16_t SlotCourantLu() { return FC::donneesSlots.slotCourant ? *FC::donneesSlots.slotCourant : 0; }
inline void DefinirSlotCourant(int16_t slot)
{
    if (FC::donneesSlots.slotCourant) *FC::donneesSlots.slotCourant = slot;
}
// Day number of a slot; 0 before chart calculation lends its arrays.
inline double JourDuSlot(int16_t slot)
{
    return FC::donneesSlots.jourJulien && SlotValide(slot) ? FC::donneesSlots.jourJulien[slot] : 0.0;
}
inline void DefinirJourDuSlot(int16_t slot, double jour)
{
    if (FC::donneesSlots.jourJulien && SlotValide(slot)) FC::donneesSlots.jourJulien[slot] = jour;
}
// Longitude of a point of a slot in radians; 360000 (no position) before the arrays are lent.
inline double LongitudeDuPoint(int16_t slot, int16_t point)
{
    if (!FC::donneesSlots.longitude || !SlotValide(slot) || point < 0 || point >= FC::kNombrePointsCarte)
        return FC::kSansPosition;
    return FC::donneesSlots.longitude[slot * FC::kNombrePointsCarte + point];
}

}  // namespace MiseEnForme
