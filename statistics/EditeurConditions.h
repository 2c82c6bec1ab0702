#pragma once
// What the condition editor shows for a template: one frame per template character, each with its
// caption, its options (tag, caption, enabled) and its initial choice, the two level boxes, the
// threshold box of the strengths, the "another condition" button and the value box of the score
// command. Made from the options and the naming services, apart from the widgets, so that the
// rules of the lists are tested without a display; the form FrmGenStt lays the frames out.

#include <QChar>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace GENSTT {

struct OptionEditeur {
    int16_t tag = 0;
    QString legende;
    bool actif = true;
    int32_t couleur = -1;   // the caption's colour (&HBBGGRR), -1 the dialog's
    int32_t fond = -1;      // the option's back colour, -1 the dialog's
};

struct CadreEditeur {
    QChar caractere;
    QString legende;
    std::vector<OptionEditeur> options;
    int16_t initial = -1;        // option selected at the opening (-1 none)
    int8_t boiteNiveau = -1;     // level box shown above the frame (0 or 1), -1 none
    // The first option of the frame's second column, -1 for one column. The point lists split
    // after their half; "at least one planet" stands below both columns.
    int16_t colonne2 = -1;
};

struct ModeleEditeur {
    QString modele;
    std::vector<CadreEditeur> cadres;
    bool seuil = false;           // the threshold box of "F"
    bool autreCondition = false;  // the "Ok, autre condition" button
    bool valeur = false;          // the value box (command 356)
    bool coteEtPhase = false;     // the side and phase frames of "A"
};

// The editor for the condition kind OptInt2 278 (999: the weights grid, template "Q").
ModeleEditeur PreparerEditeur();

}  // namespace GENSTT
