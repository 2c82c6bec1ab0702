#pragma once
// The point-list files of the chart windows as the mouse reads them: fixed 64-byte records
// (little-endian, fields packed) that the fillers of the point lists, the septenary diagram and
// the zodiac crown write into the temporary folder, one file per window and kind. The mouse
// handlers only read: the record under a click zone for its description, and every record of
// the septenary list to find the one nearest the mouse. The record count of a file is its length
// divided by 64; a trailing part shorter than a record is ignored, a missing file holds nothing.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace FichierListePoints {

inline constexpr qsizetype kTailleRecord = 64;

struct PointListe {
    QString Nom;                 // 30 characters, blank-padded on disk; trimmed by the readers
    int16_t Symbole = 0;         // -1 when Nom is a glyph of the astrological font
    std::array<uint8_t, 4> Codes{};
    int16_t TypePoint = 0;
    int32_t Couleur = 0;
    float Valeur1 = 0, Valeur2 = 0, Valeur3 = 0, Valeur4 = 0;
    int16_t Slot = 0;
    int16_t CommandeNiveauA = 0, CommandeNiveauB = 0;
};

// One record from its 64 bytes (a shorter buffer gives zeros for the missing fields).
PointListe Decoder(const QByteArray& octets);
QByteArray Encoder(const PointListe& p);
// The name up to its first NUL, without its trailing blanks.
QString NomLisible(const PointListe& p);

// Path of a list file in the temporary folder: the trace list "QorTrace", the window's list
// "ListeCarte" + two-digit window (kind 1), the septenary list "Sept" ("SeptZ" in the enlarged
// view, kind 2), the tables' list "QorListe" (any other kind); all end in ".tmp".
QString NomFichierListe(bool trace, int16_t genre, int16_t fenetre, bool agrandi);

// Whole records in a file (0 when it is missing).
int32_t NombreRecords(const QString& chemin);
// Record n (from 1) of a file; nothing when the file is missing or n is outside 1..count.
std::optional<PointListe> LireRecord(const QString& chemin, int32_t n);
// Every whole record of a file, in order (empty when the file is missing).
std::vector<PointListe> LireRecords(const QString& chemin);

}  // namespace FichierListePoints
