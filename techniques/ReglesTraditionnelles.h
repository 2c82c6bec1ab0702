#pragma once
// The rules library of traditional astrology (namespace I8): the sign and house of a longitude
// with the unequal zodiac and the southern inversion, the rulership and dignity schemes (domicile,
// exaltation, triplicity, term, face) and the dignity list of a longitude, the classes of points
// and signs, the lunar mansions and lunar days, the sect, receptions, traditional aspects and the
// profected year. Every layer that places a point in a sign or a house asks these routines, the
// lower layers through their hooks (installed by Techniques::Installer and, for the drawing
// layer's tables, by Dessin::InstallerReglesTraditionnelles), so that one answer holds everywhere.
//
// State: only InversionSignesSlot (core/CartesSlots.h), the one per-slot flag of a chart read as a
// southern chart, and DignitesLongitude, the dignity list of the last longitude examined. The
// scheme strings of the options (OptStr 23-25, 27-29) are decoded once into tables that stay
// cached until one of those options (or the term system, the triplicity method, the exile method
// or the Mercury-Venus swap) changes; a reading then costs a few comparisons.
//
// Angles are radians unless a name says degrees. Point numbers as in the chart: 0 Sun .. 6 Saturn,
// 7 Uranus, 8 Neptune, 9 Pluto, 10 Chiron, 11 Ceres, 47 the Earth, 92 Vulcan; -1 none.

#include <QString>
#include "core/CartesSlots.h"
#include "core/FC.h"

#include <array>
#include <cstdint>

namespace I8 {

inline constexpr double kDegre = FC::Pi / 180.0;  // one degree in radians, as the rules reckon it

// Whether the current slot's chart is read with its signs inverted (the signs counted backwards).
inline bool Inverse() { return InversionSignesSlot[size_t(SlotCourant & 3)] != 0; }

// ---- Signs and houses -------------------------------------------------------------------------
inline constexpr int16_t kSansSigne = -99;

int16_t SigneDeRadians(double longitude);
int16_t SigneDeLongitude(double longitude);
int16_t SigneDeDegres(double longitudeDegres);
int16_t SigneOuIndefini(double longitude);
double DebutSigne(int16_t signe);
int16_t MaisonDeLongitude(int16_t slot, bool renumeroter, float orbe, double longitude);
int16_t MaisonDuPoint(int16_t slot, bool renumeroter, float orbe, double longitude);
int16_t QuadrantDuPoint(double longitude);
int16_t InverserMaison(int16_t maison);
bool EstAvantDansSens(bool sens, float x, float debut, float fin);
bool EstSigneIntercepte(int16_t signe, float orbe);
bool EstThemeAustral(int16_t slot);
void CalculerHemisphere(float facteur);
int16_t InverserSigneHemisphere(int16_t signe);

// ---- Rulership and dignity schemes ------------------------------------------------------------
struct Paire {
    int16_t premier = -1;
    int16_t second = -1;
};
using Dignites = std::array<int16_t, 11>;
// The dignity list of the last longitude examined: 0 domicile, 1 exaltation, 2-4 triplicity,
// 5 term, 6 face, 7 exile, 8 fall, 9 second domicile, 10 second exile.
inline Dignites DignitesLongitude{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
// Weights of the indices 0..6 in the dignity and reception scores.
inline constexpr std::array<int16_t, 7> kPoidsDignites{5, 4, 3, 3, 3, 2, 1};

void ChoisirMaitrises(int16_t schema);
void ChoisirExaltations(int16_t schema);
void ChoisirTriplicites(int16_t schema);
void ChoisirDecans(int16_t schema);
Paire MaitresDuSigne(int16_t genre, int16_t signe, double longitude);
int16_t MaitreDuSigne(int16_t signe);
int16_t ChiffreTable(int16_t signe);
Paire MaitresExaltation(int16_t genre, double longitude);
void MaitresTriplicite(double longitude, int16_t methode, int16_t& premier, int16_t& second, int16_t& troisieme);
int16_t MaitreDuDecan(double longitude, int16_t schema = -1);
// The term system number as the tables know it: 85, 86 and 87 are read as 1, 0 and 6; a number
// without a table (from an edited options file) is read as 0, the Egyptian terms.
int16_t SystemeTermesConnu(int16_t systeme);
int16_t MaitreDuTerme(bool inversion, double longitude, int16_t systeme, int32_t& debut, int32_t& fin);
int16_t ChercherFinTerme(int16_t pas, int16_t maitre, double longitudeDegres, int16_t systeme, int32_t& debut,
                         int32_t& fin);
int16_t CalculerDignites(int16_t genre, double longitude);
bool EstDansDignites(int16_t point);
bool EstDansPaire(int16_t point, const Paire& paire);
bool TesterDignite(int16_t test, int16_t point, double longitude);
int16_t EtatCosmique(int16_t point, double longitude);
bool EstDebilite(int16_t point, double longitude);
// Text number of a dignity kind's name, also left in NumeroTexteNom.
int32_t TexteDignite(int16_t genre);
// Text number of the name of entry `rang` (0..6) of DignitesLongitude in a day or night chart: the
// triplicity entries hold the ruler of the chart's sect first, so each is named by the part its
// ruler plays (the day ruler "Triplicité Diurne", the night ruler "Triplicité Nocturne", the
// participating ruler "Triplicité") and not by its place in the list.
int32_t TexteDigniteEntree(int16_t rang, bool diurne);
// Checks the rulership tables of the options and puts the default scheme in place of a damaged
// one (blank, wrong length, a field that names no body): domicile and exaltation scheme 0,
// triplicity scheme 3, decan scheme 1. Returns the user's message naming what was repaired,
// empty when the tables were sound.
QString ReparerTablesMaitrises();

// ---- Rulers of points and dispositors -----------------------------------------------------------
// The lists are strings of point numbers on three digits ("000"), joined without separator.
// MaitresPoints: per point shown, the codes of the first and second rulers of its sign.
// DispositeursPoints: per point, the points shown that stand in the signs it rules, each once.
// SignesPoints: the sign of each point (-99 undefined), as the caller stores it before asking for
// the dispositors.
inline std::array<QString, 47> MaitresPoints{};
inline std::array<QString, 47> DispositeursPoints{};
inline std::array<int16_t, 47> SignesPoints = [] {
    std::array<int16_t, 47> a{};
    a.fill(-99);
    return a;
}();
// The ruler pair of MaitresDuSigne as chart points: a ruler above 46 (the Earth 47, Vulcan 92)
// becomes the extra point of type -17 carrying that code, or -1 when there is none.
Paire MaitresDuSigneEnPoints(int16_t genre, int16_t signe, double longitude);
// Fills MaitresPoints for the points shown in the current slot.
void ListerPlanetesMaitresses(int16_t genre);
// Fills DispositeursPoints from SignesPoints for the points shown in the current slot.
void ConstruireDispositeurs(int16_t genre);
// 1 when `a` rules its own sign (d = a); 2 when it is a classical ruler of the sign where a ruler of
// its sign stands (d = that ruler); 0 otherwise (d = -1).
int16_t NiveauDispositeur(int16_t genre, int16_t a, int16_t& d);
QString Format3Chiffres(int16_t n);
// The n-th code (1 the first ruler, 2 the second) of a point's entry in MaitresPoints; 0 when none.
int16_t LireTable3Chiffres(int16_t point, int16_t n);

// ---- Point and sign classes -------------------------------------------------------------------
bool EstPlanete(int16_t p);
bool EstPlaneteOuAngle(int16_t p);
bool EstPlaneteNonLuminaire(int16_t p);
bool EstLuminaire(int16_t p);
bool EstPlaneteRapide(int16_t p);
bool EstPlaneteSociale(int16_t p);
bool EstPlaneteLente(int16_t p);
bool EstAsteroidePrincipal(int16_t p);
bool EstCodePointSpecial(int16_t p);
bool EstAngle(int16_t p);
bool EstLuneNoire(int16_t p);
bool EstPointValide(int16_t p);
bool EstSigneMasculin(double longitude);
bool EstSigneFeminin(int16_t signe);
bool EstSigneTerre(int16_t signe);
bool EstSigneAir(int16_t signe);
bool EstSigneCardinal(int16_t signe);
bool EstSigneFixe(int16_t signe);
bool EstSigneMutable(int16_t signe);
bool EstMaisonAngulaire(int16_t maison);
bool EstAsteroide(int16_t p);
bool TypeDependDeHeure(int16_t point, bool drapeau);
bool PointDependDeHeure(bool drapeau, int16_t point);
// The point belongs in a list of the slot: a planet, an asteroid while OptInt(289) is 1, any point
// while it is 2; and shown in the slot (level mode 1).
bool EstPointAffiche(int16_t slot, int16_t point);
// An angle; under start code 144 also a point above 18 whose body code is 98 or 99.
bool EstAngleOuPointAngulaire(int16_t point);
// One of the angles is shown in the slot at the level mode (always under start code 144).
bool AnglesAffiches(int16_t slot, int16_t niveau);
// A point shown in the slot at the level mode depends on the birth time: the Part of Fortune and
// the points 32 to 36, or an extra point built on the time.
bool PointsHorairesAffiches(int16_t slot, int16_t niveau);
// The astro-geography maps can draw the point: 0 to 18 but the vernal point when its position does
// not depend on the birth time; an extra point of body code 186, a hypothetical planet, or an
// asteroid read from a file (type -5).
bool PointDisponibleCarteGeo(int16_t point);

// ---- Lunar mansions and lunar days ------------------------------------------------------------
double FinMaisonLunaire(int16_t division);
int16_t IndexElongation28(double elongation);
// Mansion 1..28 by equal parts (methods 3 and 76) or by the Moon's elongation from a new moon at
// longitude m0 (methods 4 and 75; m1 the longitude of the following full moon).
int16_t MaisonLunaireEgale(double longitude);
int16_t MaisonLunaireElongation(double longitude, double m0, double m1);
// Mansion by days since the prenatal new moon (method 7): wraps past the 28th day.
int16_t MaisonLunaireJours(double jour, double jourNouvelleLune);
QString TexteJourLunaire(int16_t jour);

// ---- Sect, receptions, traditional aspects, profection ----------------------------------------
bool EstThemeDiurne(int16_t slot);
bool EstAuDessusHorizon(int16_t point);
bool EstEnSecte(int16_t methode, int16_t point);
bool EstEnHayz(int16_t point);
int16_t ScoreReception(int16_t methode, int16_t a, int16_t b);
double MoitieOrbe(int16_t point);
void ListerAspectsTraditionnels(bool partile, int16_t premier);
int16_t MaitreAnneeProfection(double jour);

}  // namespace I8
