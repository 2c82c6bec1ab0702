#pragma once
// The entered data of one chart slot as one record (DonneesCarte), the copy of the computed data
// from slot to slot, and the small services on the sex and the free fields of a slot and of a
// chart line (module S0A). The slot arrays themselves are core's (core/CartesSlots.h).

#include "core/CartesSlots.h"

#include <QString>
#include <cstdint>

// Fixed widths of the slot texts.
namespace LargeursSlot {
inline constexpr int Fichier = 260, Nom = 70, Prenom = 70, Pays = 30, Zone = 30, Ville = 50;
inline constexpr int Sexe = 1, Codage = 3, Informations = 500;
}  // namespace LargeursSlot

struct DonneesCarte {
    double JourJulien = kSansDate;
    float DecalageUT = 99.0f;
    float Latitude = 0;          // latitude before longitude, as the record has always held them
    float Longitude = 0;
    int16_t Calendrier = 0;
    int16_t HeuresDecalage = 0;
    int16_t TypeDecalage = 1;
    int16_t SansHeure = 0;
    int16_t LongitudeEnHeures = 0;
    int16_t LieuAtlas = 0;
    QString Nom, Prenom, Pays, Zone, Ville;
    Complements ComplementsCarte;
};

namespace S0A {

DonneesCarte GetDonneesCarte(int16_t slot);
// Stores every field (texts cut to their widths). A slot outside 0..3 is left alone.
void SetDonneesCarte(int16_t slot, const DonneesCarte& d);
// Copies the computed data (moment, houses, sidereal time, positions, cusps) of a slot.
void CopierSlotCalcul(int16_t source, int16_t destination);
// "né le" (0), "née le" (1), "né(e) le" (other): texts 4401, 4402, 4095.
QString TexteNeLe(int16_t code);
// 0 for a text beginning with M or m, 1 with F or f, else 2.
int16_t GetCodeSexe(const QString& texte);
// "M", "F" or "?" from the slot's sex.
QString GetSexeCarte(int16_t slot);
// Complement n (0 sex, 1..3 codes, 4 information) of the slot takes the value; the line comes
// back with its field n + 8 replaced (missing fields added).
QString SetComplementSlot(int16_t slot, const QString& ligne, int16_t n, const QString& valeur);
// Field n + 8 of a chart line, unchanged; "" when the line is too short.
QString GetChampComplement(const QString& ligne, int16_t n);

}  // namespace S0A
