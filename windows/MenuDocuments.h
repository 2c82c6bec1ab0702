#pragma once
// The Help menu's sub-menu of technique documents. Its items are filled by the help layer each
// time the command table asks whether the documents command is offered (how many documents the
// program folder holds in the language of the texts); the main window shows the visible items as
// the sub-menu of that command's item and opens the document of the item clicked.

#include <QString>

#include <cstddef>
#include <vector>

namespace MenuDocuments {

struct Article {
    QString legende;          // "title, author"
    QString chemin;           // the document's full path
    bool traitementTexte = false;  // a word-processor document (else a PDF)
    bool visible = false;
};

// The items loaded so far, in menu order. The list only grows: an item no longer needed is hidden,
// and a later fill reuses it before adding new ones.
inline std::vector<Article> MenAut;

// The number of visible items (those at the head of the list).
size_t NombreVisibles();

// Opens the document of item `index`: a PDF in the desktop's program for it, the program folder
// as working folder (text 4718 when nothing can show it); a word-processor document in the word
// processor found at start (the text editor when there is none), the file given as its argument.
// False when nothing was opened (an index outside the visible items included).
bool Ouvrir(size_t index);

}  // namespace MenuDocuments
