#pragma once
// The language of the interpretation texts across interface languages. The texts keep their own
// language (integer option 180) apart from the interface's; this module decides, at each start,
// whether that language stays or follows the interface, and tells the user when it changes:
// - a language the user chose in a text window's language frame, other than the interface's, stays
//   (the user is told so when the interface language changed since the previous start);
// - otherwise the texts follow the interface language (the user is told when the texts were in
//   another language until then).
// The choice and the interface language of the previous start are kept in the user's settings
// ("TextsLanguageChosen", "TextsInterfaceLanguage").

#include <QString>
#include <cstdint>

namespace LangueTextesDepart {

enum class Note { Aucune, Garde, Suit };

struct Decision {
    int16_t langue = 0;  // the text language to use (option 180)
    Note note = Note::Aucune;
};

// option: option 180 as loaded (0 when none); choisie: the language the user chose in a text
// window (0 when none or when the user chose the interface language); interface: the language of
// this start; precedente: the interface language of the previous start (0 when not known);
// nouveau: the user's folder is new (its options are the factory's): nothing to tell.
Decision Decider(int16_t option, int16_t choisie, int16_t interface, int16_t precedente, bool nouveau = false);

// The note shown to the user for a decision, in the interface language (empty for no note).
QString TexteNote(const Decision& d);

// The name of a text language (1 to 5) in the interface language.
QString NomLangue(int16_t langue);

// At start, after the options are loaded: decides, sets option 180, keeps this start's interface
// language and shows the note when there is one (never in a new user folder).
void Appliquer(bool nouveau = false);

// The language the user chose in a text window's frame: kept in option 180 and remembered as the
// user's own choice when it is not the interface language.
void Choisir(int16_t langue);

}  // namespace LangueTextesDepart
