#pragma once
// The point-list files of the chart windows as the mouse reads them: fixed 64-byte records
// (little-endian, fields packed) that the fillers of the point lists, the septenary diagram and
// the zodiac crown write into the temporary folder, one file per window and kind. The mouse
// handlers only read: the record under a click zone for its description, and every record of
// the septenary list to find the one nearest the mouse. The record count of a file is its length
// divided by 64; a trailing part shorter than a record is ignored, a missing file holds nothing.

#include "techniques/ListePointsCarte.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace FichierListePoints {

// The records are those of the point lists (techniques/ListePointsCarte.h): 64 bytes each.
inline constexpr qsizetype kTailleRecord = GestionListe::kTailleRecordListe;
using PointListe = GestionListe::PointListe;

// One record from its 64 bytes (a shorter buffer gives zeros for the missing fields), and back.
inline PointListe Decoder(const QByteArray& octets) { return GestionListe::DecoderRecord(octets); }
inline QByteArray Encoder(const PointListe& p) { return GestionListe::EncoderRecord(p); }
// The name up to its first NUL, without its trailing blanks.
QString NomLisible(const PointListe& p);

// Path of a list file in the temporary folder (see GestionListe::NomFichierListe).
using GestionListe::NomFichierListe;

// Whole records in a file (0 when it is missing).
int32_t NombreRecords(const QString& chemin);
// Record n (from 1) of a file; nothing when the file is missing or n is outside 1..count.
std::optional<PointListe> LireRecord(const QString& chemin, int32_t n);
// Every whole record of a file, in order (empty when the file is missing).
std::vector<PointListe> LireRecords(const QString& chemin);

}  // namespace FichierListePoints
