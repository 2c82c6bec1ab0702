#pragma once
// The program's own cipher settings, in one place.
//
// These are not secrets: nothing that protects a user's secret relies on them. They are the
// constants with which the program's enciphered data lines, data files and fixed texts are
// made, so every writer of such data (the program itself and our tools in datagen/) must use
// these same values. Changing one of them makes the existing enciphered data unreadable.
//
// - the cipher key: a text of 56 characters joined from four pieces at start-up; a setting of
//   the same name under the product's "Instal" key, when it holds a usable key, takes its place
//   (for data made with another key);
// - the scrambler tables of the hidden data lines that begin with "\u00DB": the plain alphabet
//   and its substitution alphabet (124 characters each, the second a reordering of the first),
//   six blank substitutes, the line-break marker, and a reserved character with its marker.

#include <QString>
#include <cstddef>

namespace CleChiffre {

// --- Cipher key -----------------------------------------------------------------------------

// The four pieces of the key text (19, 12, 13 and 12 characters, plain ASCII).
inline constexpr char kMorceauCle1[] = "VelmorOnze-Ciel1957";
inline constexpr char kMorceauCle2[] = "Astrolabe#Qx";
inline constexpr char kMorceauCle3[] = "Zodiaque!Lune";
inline constexpr char kMorceauCle4[] = "Soleil&Mars7";
static_assert(sizeof(kMorceauCle1) - 1 == 19 && sizeof(kMorceauCle2) - 1 == 12 &&
              sizeof(kMorceauCle3) - 1 == 13 && sizeof(kMorceauCle4) - 1 == 12,
              "the key text is 56 characters long");

// Name of the setting (product key, subkey "Instal") that may hold another key text.
inline constexpr char kReglageCle[] = "CleChiffre";

// The key text given to the cipher at start-up: the setting when it is present, not blank and
// at most 56 bytes long (a key the cipher accepts), else the four pieces joined.
QString TexteCle();

// --- Scrambler tables -----------------------------------------------------------------------

inline constexpr int kLongueurAlphabet = 124;

// Plain alphabet: the printable ASCII characters but the blank and the vertical bar, then
// accented capitals and small letters.
inline constexpr char16_t kAlphabetClair[] =
    u"!\"#$%&'()*+,-./"
    u"0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{}~ÀÂÄÇÈÉÊËÎÏÔÖÙÛÜàâäçèéêëîïôöùûüÿ";
// Substitution alphabet: the same characters in another order.
inline constexpr char16_t kAlphabetSubstitution[] = u"xjÔ6vPÂV4LÄEQOWâ#Çgüö]Bùi;zU\\&ÎÖeI=o*+Ûr~8(c-SÏäaJRT`<ê@ËçGbôà%/"
                                                    u"[C2KûwDuÀdkM}?hës.'n,yÜ3èîÊt)é>N1ÿÙfH!ÈAq^X9:Zï_5pÉFl7\"$Y0{m";
static_assert(sizeof(kAlphabetClair) / sizeof(char16_t) - 1 == kLongueurAlphabet);
static_assert(sizeof(kAlphabetSubstitution) / sizeof(char16_t) - 1 == kLongueurAlphabet);

// The six characters that stand for a blank in a scrambled text (none of them is in the alphabets).
inline constexpr char16_t kSubstitutsBlanc[] = u"\u00A6\u00A8\u00AF\u00B4\u00B8\u00B9";
inline constexpr int kNombreSubstitutsBlanc = 6;

// Two characters that stand for a CR LF pair inside a scrambled line.
inline constexpr char16_t kMarqueurSautLigne[] = u"\u00A4\u00A4";

// The vertical bar never appears in a scrambled line (it travels as its marker, and no offset
// character reaches its code 124), so that a data file may use it to separate scrambled fields.
inline constexpr char16_t kCaractereReserve = u'|';
inline constexpr char16_t kMarqueurReserve = u'\u00AC';

}  // namespace CleChiffre
