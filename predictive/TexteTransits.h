#pragma once
// The transits text of a date search: every event of the sorted results becomes the key of a
// paragraph of an interpretation file ("JUP SOL 090" the transiting Jupiter square the natal Sun,
// "SAT BEL" Saturn entering Aries, "MAR R" Mars turning retrograde), framed by the keys "INTRO"
// and "FINAL". Two display kinds write it: 5, the paragraphs of the transit text file named by the
// interpretation script (the file of each event is that name joined with the moving point's code,
// cut to 8 characters), and 7, the paragraphs of the current text module. The passes of one event
// (a transit made exact three times across a retrograde loop) are gathered under their first
// pass, with every pass's dates. No hook: the point, sign and house codes of the text language
// come from the caller.

#include "predictive/FichierDates.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace DAT1 {

struct OptionsTexteTransits {
    int16_t mode = 7;          // 5 the transit text file, 7 the current text module
    QString fichier;           // mode 5: the transit text file's name; mode 7: the module and language
    int16_t famille = 1;       // the text family (6 changes the node keys and prefixes the technique)
    int16_t commandeCarte = 0; // 529 and 530 prefix "PRV " and "DIR " under family 6
    double debutPeriode = 0;   // the period: an undefined start or end of a pass takes its ends
    double finPeriode = 0;
    QString marqueRetrograde = QStringLiteral("R");
    QString marqueDirect = QStringLiteral("D");
    // The codes of the text language: a chart point (0..46, 166), a sign (0..11), a house (0..11).
    std::function<QString(int16_t)> codePoint;
    std::function<QString(int16_t)> codeSigne;
    std::function<QString(int16_t)> codeMaison;
};

// One paragraph to write: `rang` the display row of its first pass, the file and key to read,
// the complement of the caption (" 090°" for an aspect), the passes' day numbers as "d1|d2|d1|d2"
// (pairs, undefined ends replaced by the period's).
struct ClefTransit {
    int32_t rang = 0;
    QString fichier;
    QString clef;
    QString complement;
    QString dates;
};

struct TexteTransits {
    std::vector<ClefTransit> clefs;
    // Rows of the special aspectarian codes (92..97, 100..107) that no transit text reads: left
    // out, each noted in the log.
    std::vector<int32_t> refuses;
    bool arrete = false;   // the stop request ended the run before its last row
};

// The paragraphs of the rows in their display order; `arret` is polled every 50 rows and ends the
// run when it answers true.
TexteTransits ClefsTexteTransits(const std::vector<EnregistrementDate>& lignes, const OptionsTexteTransits& o,
                                 const std::function<bool()>& arret = {});

// The file of an event's paragraph in the transit text file's kind: the name and the moving part
// joined and cut to 8 characters.
QString FichierEvenementTransits(const QString& nom, const QString& mobile);

}  // namespace DAT1
