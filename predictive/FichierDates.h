#pragma once
// The results file of the date searches: one 81-byte record an event, little-endian, numbered
// from 1, ended by a record labelled "FIN ". Owns the record `EnregistrementDate`, its encoding,
// the one reader that every display and every other subsystem goes through, and the checked
// writer that puts a whole search into the file at once (temporary file, then rename), so that a
// stopped search leaves a readable file and never a half-written one. Installs no hook.

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

inline constexpr int kTailleEnregDate = 81;
// The undefined date (Julian day 0) and the value of motion events.
inline constexpr double kDateIndefinie = -2451545.0;
inline constexpr float kSansValeurDate = 9999.0f;

struct EnregistrementDate {
    double date1 = 0;                     // day number of the event (days from J2000.0, UT)
    double date2 = 0;                     // second date (the other end of a pair)
    std::array<int16_t, 8> cible{};       // element 0: target code + 48
    std::array<int16_t, 8> mobile{};      // element 0: moving point + 48
    uint8_t genre = 0;                    // kind of the event + 1
    int16_t commande = 0;                 // command under which the event was found
    int16_t evenement = 0;                // event code
    float valeur = 0;                     // aspect angle in [0, 360), 9999 for motion events
    float second = 0;                     // second value (angle reached, orb included)
    std::array<char, 4> libelle{' ', ' ', ' ', ' '};
    double position1 = 0;                 // moving point, radians
    double position2 = 0;                 // target, radians

    int16_t Cible() const { return int16_t(cible[0] - 48); }
    int16_t Mobile() const { return int16_t(mobile[0] - 48); }
    int16_t Genre() const { return int16_t(int(genre) - 1); }
    QString Libelle() const;
    void DefinirLibelle(const QString& texte);   // right-aligned in 4 characters, last 4 kept
    bool EstFin() const;
};

// The shared record of the searches and the results file of the current search.
inline EnregistrementDate EnregDateCourant;
inline QString NomFichierDates;
inline int32_t NbEnregDates = 0;
inline bool AfficherMalgreArret = false;

namespace DAT1 {

QByteArray EncoderEnregistrement(const EnregistrementDate& e);
// `octets` holds at least kTailleEnregDate bytes.
EnregistrementDate DecoderEnregistrement(const char* octets);

// What a reader got: the records before the end record, and when the file could not be read
// whole, the message the user reads (the records read so far are kept).
struct LectureDates {
    std::vector<EnregistrementDate> enregistrements;
    QString erreur;
    bool Reussie() const { return erreur.isEmpty(); }
};

// Reads records from the first up to the "FIN " record, never past the end of the bytes: a file
// that stops inside a record or before its end record, and a record whose dates are not numbers,
// are reported.
LectureDates LireOctetsDates(const QByteArray& octets, const QString& nom);
LectureDates LireFichierDates(const QString& chemin);

// Writes the records and the end record through a temporary file renamed over `chemin`; false
// with the message the user reads when the file cannot be written (the old file is then kept).
bool EcrireFichierDates(const QString& chemin, const std::vector<EnregistrementDate>& enregistrements,
                        QString& erreur);

// The bare name of the results file of a search: "DatKar.Tmp" for command 434, else "Dat110" and
// the window number formatted "00" and " .Tmp" (the chart window's under display kind 4, the
// table window's otherwise).
QString NomFichierResultats(int16_t commandePrecedente, int16_t modeResultats, int fenetreCarte, int fenetreTableau);
// The path of the results file: the local folder and the name, or the generation files named by
// the command line ("/FLASHDR", "/DR", "/CONJ", in that order, the later winning) and the
// aspectarian file of command 591 for a new search.
QString CheminFichierResultats(const QString& nom, bool nouvelleRecherche, const QString& ligneCommande,
                               int16_t commandeCarte);

}  // namespace DAT1
