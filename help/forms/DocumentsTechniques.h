#pragma once
// The technique documents of the Help menu: a fixed list of six documents by credited authors,
// which the program does not ship; those present in the program folder in the language of the
// texts (a PDF, or failing that a word-processor document) fill the documents sub-menu of the main
// window (windows/MenuDocuments.h). The command table offers the documents command only when at
// least one is present.

#include <QString>

#include <vector>

namespace AS1FO {

struct DocumentTechnique {
    const char* base;     // file base name, followed by the language code and ".pdf" or ".doc"
    const char* titre;
    const char* auteur;
};
// The six documents in menu order.
const std::vector<DocumentTechnique>& DocumentsTechniques();

// Fills the sub-menu from the program folder and the language of the texts and returns the number
// of items shown. Items already loaded are reused in order; those beyond the documents found are
// hidden, never removed. Names are found whatever their case; a document present both as a PDF
// and as a word-processor document is offered once, as the PDF.
int ListerDocumentsPdf();

}  // namespace AS1FO
