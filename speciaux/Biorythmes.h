#pragma once
// The three biorhythm cycles of a person from the birth date: physical (23 days), emotional (28
// days) and intellectual (33 days). On a day number d the whole days since birth are n = Int(d -
// birth + 0.5) and each cycle stands at position (n mod period) + 1. The curve file Datacoub.dat
// gives for each position the phase code of each cycle (0 "+", 1 "*" critical, 2 "-") and the
// piece of the text curve drawn for it; the periods are the runs of days in which the three cycles
// keep the same phases.

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Biorythmes {

inline constexpr std::array<int16_t, 3> kPeriodes{23, 28, 33};
inline constexpr int kMaxPeriodes = 99;

// Position 1..period of a cycle on a day; 0 before the birth.
int16_t Position(int cycle, double naissance, double jour);

struct Courbe {
    std::array<std::array<int16_t, 34>, 3> codes{};   // [cycle][position 1..33]
    std::array<std::array<QString, 34>, 3> textes{};
};
// Reads the curve file: exactly 33 lines of six comma-separated values (code, quoted text, for
// each cycle), codes 0 to 2 and texts of one width. Empty and an error naming the line otherwise.
std::optional<Courbe> LireCourbe(const QByteArray& contenu, QString& erreur);
// The phase sign of a code.
QChar Signe(int16_t code);

// A typed date checked: the day number (Gregorian from 15 October 1582, Julian before), or empty
// when the day, month and year do not make that date (such as 30 February).
std::optional<double> LireDate(int jour, int mois, int annee);

// The text-mode curve: the header and one line a day from the start for `duree` days, each the
// first five characters of the date, then the pieces of the three cycles.
QStringList LignesCourbe(const Courbe& c, double naissance, double debut, int duree);

struct Periode {
    QString codes;   // the three signs, physical, emotional, intellectual
    double debut = 0, fin = 0;
};
// The runs of equal phases over the span and the day after it (at most 99).
std::vector<Periode> Periodes(const Courbe& c, double naissance, double debut, int duree);

}  // namespace Biorythmes

namespace Biorythmes {

// What the biorhythm window asks for, as typed.
struct Demande {
    int jourNaissance = 0, moisNaissance = 0, anneeNaissance = 0;
    int jourDebut = 0, moisDebut = 0, anneeDebut = 0;
    int duree = 31;
    bool courbes = true, periodes = true;
};

struct Resultat {
    // A refusal: the message, the box to go back to (0 the birth day, 1 the start day, 2 the
    // duration), nothing computed.
    QString message;
    int champ = -1;
    double naissance = 0, debut = 0;
    QStringList courbe;              // the text curve, header first
    std::vector<Periode> periodes;
    QStringList titresPeriodes;      // "from ... to ..." of each period
};

// Checks the dates and the span and computes the curve and the periods; `cadreNaissance` and
// `cadreDebut` are the captions of the two date frames that name a wrong date.
Resultat Calculer(const Demande& d, const Courbe& courbe, const QString& cadreNaissance, const QString& cadreDebut);

}  // namespace Biorythmes
