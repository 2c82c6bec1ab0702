#pragma once
// The point lists of the chart windows: the extra entries beside the computed chart points (stars,
// parts, midpoints, stations, asteroids, antiscia, towns ...) that the fillers write and that the
// wheel, the aspect search, the pop-up menus and the tables read back.
//
// A list is kept in memory while it is filled, sorted and read, and written once, when it is closed,
// to its file of fixed 64-byte records in the temporary folder (the readers of the drawing layer open
// the files by name: drawing/FichierListePoints.h decodes the same records). The record count, not
// the file length, says how many records are valid; a list is emptied and rewritten, never cut.
// An append or a read on a closed list, and a read beyond the count, are a caller's fault: they are
// logged (the developer's trace), shown in their plain boxes and change nothing.
//
// Owns the lists (one per file name) and the antiscia filler. Nothing to install: the fillers and
// readers call it directly.

#include "core/MiseEnFormeTypes.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace GestionListe {

// The plain boxes of a list used wrongly (a fault of the program, not of the user's data): an
// append or a read on a closed list, and a read beyond the count.
inline constexpr const char* kMessageListeFermee = "FiFileListe(ICarte) = 0";
inline constexpr const char* kMessageLectureHorsListe = "n LireDansListe";

inline constexpr qsizetype kTailleRecordListe = 64;
// The fillers append while the list holds at most this many entries (385 in all).
inline constexpr int32_t kDernierAjoutListe = 384;

struct PointListe {
    QString Nom;                 // at most 30 characters; blank-padded on disk
    int16_t Symbole = 0;         // -1 when Nom is a glyph of the astrological font
    std::array<uint8_t, 4> Codes{};
    int16_t TypePoint = 0;
    int32_t Couleur = 0;
    float Valeur1 = 0, Valeur2 = 0, Valeur3 = 0, Valeur4 = 0;
    int16_t Slot = 0;
    int16_t CommandeNiveauA = 0, CommandeNiveauB = 0;
};

// The 64 bytes of a record (little-endian, packed) and back.
QByteArray EncoderRecord(const PointListe& p);
PointListe DecoderRecord(const QByteArray& octets);

// Path of a list file in the temporary folder: "QorTrace" (trace list), "ListeCarte" + the window
// in two digits (kind 1), "Sept" or "SeptZ" in the enlarged view (kind 2), "QorListe" (any other
// kind), each + ".tmp".
QString NomFichierListe(bool trace, int16_t genre, int16_t fenetre, bool agrandi);

class ListePoints {
public:
    explicit ListePoints(QString chemin = QString());
    const QString& Chemin() const { return m_chemin; }

    // Empties the list and deletes its file.
    void Effacer();
    // Opens the list for appending and reading; a list not in memory takes the records of its
    // file (a list opened without deleting keeps its records).
    void Ouvrir();
    // Writes the valid records to the file (temp then rename) and closes the list; false when the
    // file could not be written (the list stays in memory). A list unchanged since its file was
    // written or read leaves the file alone.
    bool Fermer();
    bool EstOuverte() const { return m_ouverte; }

    struct Ajout {
        bool sauterIdentique = false;   // an entry of the same position, codes and name is not added
        TypTexteCouleur libelle;
        double valeur1 = 0, valeur2 = 0, valeur3 = 0, valeur4 = 0;
        int16_t type = 0;
        std::array<int16_t, 4> codes{};
        int16_t slot = 0;
        int16_t commandeNiveauA = 0, commandeNiveauB = 0;
    };
    // Appends an entry (values rounded to 32-bit floats, codes to bytes); false when the list is
    // closed (with its box) or the identical entry is there.
    bool Ajouter(const Ajout& a);
    int32_t Nombre() const { return m_nombre; }
    // Sets the count back (readers that changed it); kept within the records held.
    void DefinirNombre(int32_t n);
    // Record n (from 1); an empty record when the list is closed or n is outside 1..count, each
    // with its box.
    PointListe Lire(int32_t n) const;
    // The valid records in order.
    std::vector<PointListe> Records() const;

    // Exchange sort, ascending, of records debut + 1 to the count by Valeur1 (parValeur1), else
    // Valeur2 (parValeur2), else Valeur4; equal keys are never exchanged. `echanger` (may be empty)
    // is told each exchange of records i and j (from 1), for the click zones of the window.
    void Trier(bool parValeur1, bool parValeur2, int32_t debut,
               const std::function<void(int32_t i, int32_t j)>& echanger = {});

private:
    QString m_chemin;
    std::vector<PointListe> m_records;
    int32_t m_nombre = 0;
    bool m_ouverte = false;
    bool m_modifiee = true;   // changed since its file was last written or read
};

// The list of a file name, kept for the session (one per name).
ListePoints& Liste(bool trace, int16_t genre, int16_t fenetre, bool agrandi);
// Forgets every list kept in memory (their files stay).
void OublierListes();

// ---- Antiscia --------------------------------------------------------------------------------
// Antiscion (mirror in the solstitial axis, pi - l - offset) and contra-antiscion (-l - offset) of
// a tropical longitude, in radians, not brought into 0..2 pi.
struct Antisces {
    double antisce = 0;
    double contreAntisce = 0;
};
Antisces CalculerAntisces(double tropicale, double decalage);
// Empties the list and fills it with the antiscion then the contra-antiscion of each point 0..46
// shown in the slot that is not an angle nor an angular point (I8::EstAngleOuPointAngulaire) and
// has a position; the offset is the slot's sidereal offset when it uses a sidereal zodiac. The
// list is closed afterwards and the slot becomes the first slot of the aspect pair.
void AjouterAntiscesListe(ListePoints& liste, int16_t slot);

}  // namespace GestionListe
