#pragma once
// The language of the document being written, when it differs from the interface's: the texts by
// number (Ressources::Texte) are then read from that language's library.

#include <QString>

#include <cstdint>

namespace Ressources {

// The language of the document being written, when it differs from the interface's: the headings
// and fixed phrases of an interpretation text are read from the library of the text's language
// (1 French, 2 English, 3 Italian, 4 Spanish) so that one text holds one language. The library is
// opened on first use and kept; a language whose library is missing leaves the interface's texts.
// Returns true when the texts now come from that language.
bool DefinirLangueDocument(int16_t langue);
// Back to the interface's library.
void OublierLangueDocument();
// The language the texts come from: the document's while one is set, else LangueCourante.
int16_t LangueDesTextes();

// Text `id` in another language (1 French, 2 English, 3 Italian, 4 Spanish) without changing the
// language of the texts: the names of places as another language writes them. The interface's
// text for its own language; an empty text when that language's library is missing or holds none.
QString TexteDeLangue(int16_t langue, int32_t id);

// Sets the document language for its lifetime and puts the previous one back.
class GardeLangueDocument {
public:
    explicit GardeLangueDocument(int16_t langue);
    ~GardeLangueDocument();
    GardeLangueDocument(const GardeLangueDocument&) = delete;
    GardeLangueDocument& operator=(const GardeLangueDocument&) = delete;

private:
    int16_t m_precedente;
};

}  // namespace Ressources
