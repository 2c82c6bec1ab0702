#pragma once
// Records of the summer-time files that the atlas tests write for themselves, in the layout of
// atlas/FormatEte.h: an Ete11.idx record (number, first-record factor, key base, start byte) and
// an Ete11.dat record (date factor and offset code) scrambled with its key.

#include "atlas/FormatEte.h"

#include <QByteArray>
#include <cstdint>
#include <cstring>

inline QByteArray IndexEte(int16_t numero, float facteur, uint8_t base, uint8_t depart)
{
    QByteArray r(FormatEte::kTailleIndex, '\0');
    std::memcpy(r.data(), &numero, 2);
    std::memcpy(r.data() + 2, &facteur, 4);
    r[6] = char(base);
    r[7] = char(depart);
    return r;
}

inline QByteArray DonneeEte(float facteur, int16_t code, int cle)
{
    uint8_t o[FormatEte::kTailleDonnee];
    std::memcpy(o, &facteur, 4);
    std::memcpy(o + 4, &code, 2);
    FormatEte::Brouiller(o, cle);
    return QByteArray(reinterpret_cast<const char*>(o), sizeof o);
}
