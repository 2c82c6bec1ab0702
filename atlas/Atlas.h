#pragma once
// The atlas: index of countries and data file of towns (standard and full sets), the user's own
// towns per country, and the town searches of the chart entry forms (module Geo).

#include "core/Enregistrement.h"
#include "core/FC.h"

#include <QString>
#include <array>
#include <cstdint>

// ---- Atlas files (chosen once at start-up) ------------------------------------------------------
inline QString CheminIndexAtlas;
inline QString CheminDonneesAtlas;
// The city database (SQLite); empty when it is not installed.
inline QString CheminBaseVilles;
// The user's towns: one ".geo" file per country.
inline QString DossierGeo;

// ---- Atlas position of each entry level (0..2), set by the country search ----------------------
inline std::array<float, 3> PremierEnregAtlas{};       // first data record, 0 when not found
inline std::array<float, 3> FinEnregAtlas{};           // record after the last one
inline std::array<int16_t, 3> CleAtlas{};              // key byte of the coordinates
inline std::array<int16_t, 3> CodePaysAtlas{-1, -1, -1};  // country text number, -1 none

// FlagAbandon (core/FC.h) is set by Cancel in the confirmation of a found town; it stops every walk.

// ---- Layouts and coordinate coding ---------------------------------------------------------------
namespace Atlas {

inline constexpr int kTailleIndex = 23;
inline constexpr int kTailleVille = 50;
inline constexpr int kLongueurNom = 35;
// latitude stored = latitude * (key + kConstanteLatitude);
// longitude stored = longitude / (key + kConstanteLongitude). The tool that makes the files
// (datagen/geo/genatlas.py) uses the same two values.
inline constexpr int kConstanteLatitude = 3;
inline constexpr int kConstanteLongitude = 7;

struct EnregIndexAtlas {
    QString ChiffresPays;          // three digits, or "FIN"
    int16_t CleCodage = 0;
    float DoublePremierEnreg = 0;  // twice the first data record
    bool fin() const { return ChiffresPays == QLatin1String("FIN"); }
    int32_t numero() const { return 9000 + ChiffresPays.toInt(); }
};

struct EnregVilleAtlas {
    QString NomLieu;               // padded with blanks
    float LatitudeCodee = 0;
    float LongitudeCodee = 0;
    int16_t HeuresFuseau = 0;      // whole hours west positive, 0 none
};

EnregIndexAtlas LireIndex(const Enregistrement& e);
EnregVilleAtlas LireVille(const Enregistrement& e);
float DecoderLatitude(float codee, int16_t cle);
float DecoderLongitude(float codee, int16_t cle);

// Key of a name: trimmed, upper case, accents folded; apostrophes removed when asked.
QString Cle(const QString& nom, bool sansApostrophes = false);
// Degrees, hemisphere letter, two digits of minutes and two of seconds ("48N5112", "002E2056").
QString TexteCoordonnee(double valeur, bool longitude);
// Reads such a text (also the tags of the entry form); 0 when it holds no hemisphere letter.
double LireCoordonnee(const QString& texte, bool* ok = nullptr);

}  // namespace Atlas

namespace Ete {
// Chooses the atlas files: the full set when both files are found, else the standard set.
void ChoisirFichiersAtlas();
}  // namespace Ete

namespace S0A {
// The place suffix " - ", latitude, ",", longitude.
QString TexteCoordonneesLieu(double latitude, double longitude);
// Keeps letters, digits, "_", "-", blank, apostrophe, parentheses and brackets; "Sans Nom"
// (text 4630) when nothing is left.
QString NettoyerNom(const QString& texte);
// A leading "ST " becomes "Saint ", a leading "STE " "Sainte " (upper case only).
QString NormaliserSaint(QString& texte);
// A name ending with a standard time in hours ("France 1hE", "hW" or "hE") loses it, from its
// last blank on; false, and the name unchanged, otherwise.
bool OterSuffixeHeures(QString& nom);
// Country search of the current entry level: by index record number (a number) or by name
// (the common names of the country table's alias rows stand for their country; case and accents
// do not count; with the full atlas only the exact name finds France). Sets the level's atlas
// position; gives back the display name of the place found (by name, the name as given when none
// is found) and, in `noms`, the country part of a region's name (empty for an undivided
// country and when nothing is found).
QString ChercherPaysRegion(QString& pays, QString& noms);
}  // namespace S0A

namespace SA {
// Parses a place line (name, " - ", latitude, ",", longitude); false without coordinates.
bool LireLigneLieu(const QString& ligne, QString& nom, float& longitude, float& latitude);
}  // namespace SA

namespace Geo {

// Builds GroupesPaysNoms/Codes/Index from the atlas index: every country whose name holds
// regions (" #") groups the index records of its regions, and every summer-time group the
// records of its places.
void ConstruireGroupes();
// Position of a country name in GroupesPaysNoms, -1 when absent.
int16_t IndexGroupe(const QString& nom);

int16_t ChercherVille(bool exact, bool tousPays, bool reessayer, bool depuisChoix, const QString& ville,
                      bool parRegion, bool modeListe);
bool ChercherVilleAtlas(bool exact, bool tousPays, bool reessayer, bool depuisChoix, bool modeListe,
                        bool& appliquer, int16_t& confirmer, QString& region, const QString& pays,
                        bool sansDoublons, QString& ville);
void ChercherVilleGeo(const QString& lettres, bool contenant, bool tousPays, bool premiereLettre,
                      const QString& pays, const QString& cle, int32_t& compte);
int32_t ChercherVilleFichiers(bool tousPays, bool premiereLettre, const QString& lettres);
int32_t ChercherVilleSource(bool tousPays, bool premiereLettre, bool sansNom, const QString& texte);
void ChercherVillesSuivantes(bool garderListe, const QString& ville);
int16_t ConfirmerVilleTrouvee(QString& region, QString& pays, bool decoder, const QString& ligne,
                              const Atlas::EnregVilleAtlas* tampon = nullptr, int16_t cle = 0);
void DecouperLigneVille(const QString& ligne);
QString NettoyerNomVille(const QString& ligne, QString& partiePays);
QString FichierGeoPays(const QString& pays);
int32_t NumeroEtatUSA(const QString& code);
int32_t CodeRegionCommun(int32_t& code);
// The name shown in list titles for a country code (the split regions have fixed names).
QString NomRegionCommune(int32_t code, const QString& pays);

}  // namespace Geo
