#pragma once
// The advanced-users page (command 498): its record, read from the options, the file settings
// and the settings store, and written back with only what the user changed. The clock interval
// is 1 to 60 seconds; the start code typed there holds for this session only (it is never stored
// with the options, so a test code cannot come back at every start); numbers that go into 16-bit
// option slots are checked before anything is written.

#include <QString>
#include <cstdint>
#include <optional>

namespace OptionsAvancees {

struct Etat {
    bool aideCompilee = true;       // ChxHelp(1) ".chm", else ".hlp"
    bool policeClassique = false;   // ChxFont(1) "Velmor11", else "VelmorA"
    QString cle;                    // the start code
    QString horloge;                // seconds between updates of the clock functions
    QString ovale;                  // height/width ratio of circles, percent
    QString tailleFixe;             // size of the fixed charts, percent
    bool traitsFins = false;
    bool sansContexte = false;
    bool sansRosace = false;
    bool sansLogo = false;
    QString carEcran;               // character size of the entry forms, percent
    QString carMandala;             // character size of the Uranian mandala, percent
    bool operator==(const Etat&) const = default;
};

// The page's record as it opens: a circle ratio below 20 shows "100", the clock interval is
// brought into 1 to 60 seconds.
Etat Ouvrir();

// Seconds of the clock interval for a typed text: the number read from its start, rounded
// (halves to even), below 1 gives 1 and above 60 gives 60.
int16_t SecondesHorloge(const QString& texte);

// A typed whole number for a 16-bit slot: the number read from the start of the text, rounded
// (halves to even); nothing when it lies outside bas..haut.
std::optional<int16_t> Entier(const QString& texte, int32_t bas, int32_t haut);

// The flags line of contextual information: padded with blanks (or cut) to 10 characters, its
// first three characters "y" when the information is switched off, else "n".
QString DrapeauxContexte(const QString& ancien, bool sansContexte);

// Why a record cannot be written (empty when it can): the start code and the size of the fixed
// charts must be whole numbers of their ranges (0 to 32767, 50 to 150).
QString Refus(const Etat& e);

// Writes what differs between `e` and `reference` into the options and, with `reglages`, into
// the file settings (saved when one of them changed), the settings store and the session's start
// code. True when the file settings were saved or none changed.
bool Ecrire(const Etat& reference, const Etat& e, bool reglages);

// The sample of a symbol font ("Velmor11" when `classique`, else "VelmorA") in the picture of
// the current level of the chart window, in that picture's own scale: the picture cleared, then
// from (-500, -470) each character code from 32 to 255 but 129 to 157, twenty units right of the
// last one, written in green Arial 10 and followed by its character in blue at size 25; a line
// is 60 units lower than the last once the writing has passed 420. Nothing without a chart
// window.
void EchantillonPolice(bool classique);

// The folder of the user's own copies of the program's files (the user's data folder, where the
// program keeps what it writes, its installed folder staying as shipped) opened in the desktop's
// file manager; the folder that holds it when it does not exist. When the desktop does not take
// it, text 8760 names the folder. Says whether it was opened.
bool OuvrirDossierCopies();

}  // namespace OptionsAvancees
