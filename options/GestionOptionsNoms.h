#pragma once
// The naming services: every sign, point, aspect, search event, house, zodiac, house system,
// method, criterion, coordinate kind and system of terms of a chart is named here, with its
// colour and symbol-font flag where the caller draws it. None of them raises an error: an
// unknown code gives an empty text or a fixed not-found value.

#include "core/GestionFontes.h"
#include "options/Options.h"

#include <QString>
#include <array>
#include <cstdint>

// ---- Name tables (filled at start-up and on a change of language, node or Black Moon option) ----

// Long and short forms: entry 0 the zodiac caption, 1..12 the signs (Aries first), 13 + p the
// point code p for p = 0..55.
inline std::array<QString, 69> NomsPoints{};
inline std::array<QString, 69> AbrevsPoints{};
// Number of the language text that the last naming used (0 when none).
inline int32_t NumeroTexteNom = 0;

// ---- Aspect naming: inputs and outputs ----

// The aspect code to name (callers set it first).
inline int16_t AspectCourant = 0;
// Angle in degrees and kind of the aspect or event last named (−1 combined codes, 0 major,
// 1 other classic, 2 harmonics, 3 programmable, 4 parallels, 5 antiscia, 6 stations, 7
// declination, 8 stelliums, 9 latitude, 10 distance, 11 speed).
inline float AngleAspectCourant = 0;
inline int16_t GenreAspect = 0;
// Display flags of TexteAspect, one per display context.
inline std::array<int16_t, 54> FlagsAffichageAspects{};
// Letters (texts 1077, 1078) of direct and retrograde motion; their symbol-font glyphs are
// GlypheDirect and GlypheRetrograde (core/GestionFontes.h).
inline QString LettreDirect = QStringLiteral("D");
inline QString LettreRetrograde = QStringLiteral("R");

namespace GestionOptions {

// ---- Signs and points ----

// Display flags: 2 the abbreviation, 4 the name, 8 the glyph, 256 the text key (points);
// −1 the glyph or else the abbreviation; 512 (points) the glyph or else the text key.
TypTexteCouleur NomSigneCouleur(int16_t& commutateurGlyphe, int16_t signe, int16_t flags);
QString NomSigne(int16_t signe);
int16_t NumeroSigneAbrev(const QString& texte);
TypTexteCouleur NomPointCouleur(int16_t genre, int16_t point, int16_t flags);
QString NomPoint(int16_t point);
QString AbreviationPoint(int16_t point);
int16_t NumeroPointNom(const QString& texte, int16_t flags);
int16_t NumeroPointTexte(const QString& texte);
TypTexteCouleur NomPaireDePoints(bool& paire, int16_t a, int16_t b, const QString& separateur, int16_t flags);
QString NomsPointsListe(int16_t& numerotation, const QString& liste, int16_t& largeur);
QString NomPointEcho(int16_t p);
QString AbrevPointEcho(int16_t p);
QString NomPointExterne(int16_t lettre, int16_t partie);
TypTexteCouleur NomPhaseLunaire(bool& parAngle, int16_t& phase, int16_t& flags);
QString NomPointLocal(int16_t code, int16_t partie);

// The point-code table: the text number of a code (0 when it has none). With a table slot of
// 0 or more it also writes the code's long and short forms into NomsPoints/AbrevsPoints(13 + slot).
int32_t TextesNomPoint(int16_t code, int16_t slot);
// Fills the name tables from the language texts (zodiac caption, signs, points 0..55).
void InitNomsZodiaque();
// Mercury (2) and Venus (3) trade their codes when the exchange option is on; any other code stays.
int16_t EchangerMercureVenus(int16_t code);
// The names of points 2 and 3 again, after the exchange option may have changed (an option set
// loaded).
void InitNomsMercureVenus();

// ---- Aspects, events, motion ----

TypTexteCouleur TexteAspect(int16_t& flags);
QString TexteAspectCode(const QString& notation);
int16_t NumeroAspectSymbole(const QString& texte);
int16_t AngleAspectNom(int16_t contexte, const QString& texte);
TypTexteCouleur NomEvenementRecherche(bool& glyphe, int16_t& code);
QString SymboleSens(bool& glyphe, double& valeur);

// ---- Houses, zodiacs, systems, methods ----

TypTexteCouleur NomMaison(bool& replier, int16_t& maison, int16_t& flags);
QString ChiffreRomain(int16_t n);
int16_t NumeroRomain(const QString& texte);
QString NomZodiaque(int16_t v);
QString NomZodiaqueCourant();
QString NomSystemeMaisons(int16_t s, bool court);
bool SystemeMaisonsOffert(int16_t s);
QString NomSystemeDirections(int16_t s);
// Form 2 the short form, −2 the caption form, anything else the plain form.
QString NomMethodeDominante(int16_t m, bool& suffixe, int16_t forme);
QString NomCritere(int16_t code);
QString NomCoordonnee(int16_t code);
QString NomSystemeTermes(int16_t code);

// The 42 two-digit codes of the aspect display order, three characters each.
inline constexpr const char* OrdreAffichageAspects = "01 07 05 04 03 02 10 14 18 21 11 15 22 12 20 13 06 23 17 25 26 "
                                                     "27 28 29 30 42 43 44 45 46 47 48 49 33 34 16 09 19 24 31 32 08 ";

// Number formats of the names ("#0.0", "#0", "000" ...): a value rounded half away from zero.
QString FormatNombre(double valeur, const QString& format);

}  // namespace GestionOptions
