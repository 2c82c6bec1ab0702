#pragma once
// Layout of the string table that each language library exports as data.
// The library Lexa11XX exports one object `lexa11_table` of this type; the main program
// reads it directly (it never needs the library's code to get a text).

#include <cstdint>

extern "C" {

struct Lexa11Entree {
    int32_t numero;     // text number
    uint32_t debut;     // first UTF-16 unit of the text in `textes`
    uint32_t longueur;  // number of UTF-16 units
};

struct Lexa11Table {
    uint32_t signature;            // kSignatureTableLangue
    uint32_t version;              // kVersionTableLangue
    char code[4];                  // the library's two-letter language code, NUL-terminated
    uint32_t nombre;               // number of entries
    const Lexa11Entree* entrees;   // sorted by number
    const char16_t* textes;        // all texts one after the other
};

}

inline constexpr uint32_t kSignatureTableLangue = 0x3131584C;   // "LX11"
inline constexpr uint32_t kVersionTableLangue = 1;
inline constexpr const char* kSymboleTableLangue = "lexa11_table";
