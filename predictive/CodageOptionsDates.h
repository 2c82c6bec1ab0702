#pragma once
// The option slots of the date searches and the way their values are written: for each of the five
// date techniques (A aspectarian of transits, B aspectarian of progressions, T transits, P primary
// directions, X other directions) its points string, duration, orb coefficient, orb kind, sort flag
// and aspects string; the date-search flag string OptStr(30) (sort flags at 1..3, one event flag a
// position from 6 on); the durations, orb coefficients and stellium orbs typed in the dialogs.
// Every decoder takes any stored or typed text: a damaged stored value reads as its default, a
// typed value that cannot be stored comes back refused with the message the user reads.
// Logic only; the date-search options dialog (DialogueDates.h) and the searches read it. No hook.

#include <QChar>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace DAT1 {

// The option slots of technique t (1 A, 2 B, 3 T, 4 P, 5 X) for a command: indexes of OptStr
// (points, aspects), of OptInt2 (duration, orb coefficient, orb kind), and the sort position in
// OptStr(30) (0 none).
struct SlotsTechnique {
    QChar lettre;
    int16_t points = 0;
    int16_t duree = 0;
    int16_t tri = 0;
    int16_t coefOrbe = 0;
    int16_t genreOrbe = 0;
    int16_t aspects = 0;
};
SlotsTechnique CodesTechniqueDates(int16_t technique, int16_t commandeCarte, int16_t commandePrecedente);
// 1..5 for A, B, T, P, X; 0 for any other letter.
int16_t NumeroTechnique(QChar lettre);

// ---- Points strings: character code + 1 for point code ----
enum class EtatPoint { NonOffert, Choisi, NonChoisi };
// "0" not chosen, "1" or "2" chosen; any other character, or none, not offered.
EtatPoint LirePoint(const QString& chaine, int16_t code);
// "2" or "0" at the point's place; a place beyond the end leaves the string unchanged.
void EcrirePoint(QString& chaine, int16_t code, bool choisi);
// Every "2" at a place that `vus` does not mark with "x" becomes "0" (a point no longer offered).
void OublierPointsNonVus(QString& chaine, const QString& vus);
// The primary-directions string: brought to 122 characters with "9", its last three places (the
// Sun, the Moon and the Part of Fortune as significators, codes 119 to 121) "0" when it was short.
inline constexpr int kLongueurPointsPrimaires = 122;
QString CompleterPointsPrimaires(const QString& chaine);
// The natal points aimed at (OptStr 9): 47 characters, "2" for each chosen code, "0" elsewhere.
QString ChainePointsNatals(const std::vector<int16_t>& choisis);

// ---- The date-search flag string OptStr(30) ----
inline constexpr int kLongueurDrapeaux = 42;
// Padded with blanks to 42 characters.
QString CompleterDrapeaux(const QString& chaine);
// An event flag (1-based position): anything but "0" ticks it, a blank included.
bool EvenementCoche(const QString& chaine, int position);
// A sort flag (positions 1 to 3): only "1" ticks it.
bool TriCoche(const QString& chaine, int position);
// "1" or "0" at a position (the string padded first).
void EcrireDrapeau(QString& chaine, int position, bool coche);

// ---- Numbers typed in the dialogs ----
struct LectureNombre {
    bool valide = false;
    int16_t valeur = 0;
    QString message;   // why a typed value was refused (the text the user reads)
};
// A duration in months or days: a whole number up to 32767, taken to the nearest integer; 0 or
// less is stored as 1.
inline constexpr int kDureeMaxi = 32767;
LectureNombre LireDuree(const QString& texte);
// What the duration box shows for a stored value: at least 1.
int16_t DureeAffichee(int16_t stocke);
// The orb coefficient in percent: up to 32500 either way, taken to the nearest integer.
inline constexpr int kCoefficientMaxi = 32500;
LectureNombre LireCoefficientOrbe(const QString& texte);
// The harmonic number of the graphic cycles: a whole number from 1 to 64, taken to the nearest
// integer; empty, 0 or less is 1.
inline constexpr int kHarmoniqueMaxi = 64;
LectureNombre LireHarmonique(const QString& texte);
// The orb kind shown (0 proportional, 1 exact dates, 2 fixed orbs): command 405 has no exact
// dates and shows 2 only when 2 is stored; a damaged kind shows proportional orbs.
int16_t GenreOrbeAffiche(int16_t commandeCarte, int16_t stocke);

// ---- Stellium orbs, tenths of a degree ----
// In longitude 5..400 (default 100), in declination 1..100 (default 20).
int16_t OrbeAmasLongitude(int16_t stocke);
int16_t OrbeAmasDeclinaison(int16_t stocke);
inline constexpr int kAmasLongitudeMaxi = 50;     // degrees a user may type
inline constexpr int kAmasDeclinaisonMaxi = 10;
// A value in tenths shown as degrees with the decimal separator given ("10", "0,5").
QString TexteDixiemes(int16_t dixiemes, QChar separateur);
// Degrees typed (a comma read as the decimal point) into tenths; refused above the maximum.
LectureNombre LireOrbeAmas(const QString& texte, int maxiDegres);

// ---- Aspects strings: three-character tags "01 " in display order ----
// The codes of a string; a damaged tag is skipped.
std::vector<int16_t> CodesAspects(const QString& chaine);

// ---- Event rows of the technique panels ----
// What decides which event rows a panel offers.
struct ContexteEvenements {
    int16_t commandeCarte = 0;
    int16_t commandePrecedente = 0;
    int32_t codeDemarrage = 0;
    bool natalHelio = false;          // chart slot 0 computed heliocentric
    bool mobileHelio = false;         // chart slot 2 computed heliocentric
    bool ongletNatal = false;         // "N" among the tab letters
    std::array<bool, 3> fichiers{};   // longitude, latitude and distance ephemerides open
    bool fichierZonesRetrogrades = false;
};
struct EvenementOffert {
    int16_t ligne = 0;      // row 0..14
    int16_t position = 0;   // position in OptStr(30)
    bool active = false;    // it gets a box; offered but not active: written "0" at once
    bool cache = false;     // a box without caption (heliocentric rows): hidden and unticked
};
std::vector<EvenementOffert> EvenementsTechnique(int16_t technique, const ContexteEvenements& c);
// The text number of an event row's caption (0 for the rows without caption).
int32_t TexteEvenement(int16_t ligne);

}  // namespace DAT1
