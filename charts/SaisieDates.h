#pragma once
// The six date and time boxes of an entry level (day, month, year, hour, minute, second) and
// the small vertical scroll bar beside each: which values a box takes, which keys it accepts and
// how some keys move the focus, how a box and its scroll bar follow each other. The windows ask
// these routines and apply their answer to the widgets; the record of the level
// (ChampsNiveau::Dates) holds the boxes' texts.

#include <QString>
#include <cstdint>

namespace S0A {

// The values a date box of kind k (0 day .. 5 second) takes: day 0..31, month 0..12, hour 0..23,
// minute and second 0..59; the year from the smaller of -4000 and the first year of the Sun's
// ephemeris to the larger of 8000 and its last year (-13000 .. 17000 under start codes 105,
// 991 and 992). The scroll bar beside the box runs over the negated range.
struct PlageCaseDate {
    int minimum = 0, maximum = 0;
};
PlageCaseDate GetPlageCaseDate(int16_t k);

// What a key typed into a date box gives.
struct ToucheCaseDate {
    int touche = 0;       // the key to put in, 0 when it is dropped
    QString texte;        // the box's text before the key goes in (its last digit may be gone)
    int curseur = 0;      // the caret in that text
};
// A key (character code) typed into box k of a level whose text and caret are given
// (`selection`: some text is selected). Copy, backspace, paste and cut pass. In the entries of
// two and three levels from the natal chart, "&" goes back to the previous box of the level
// (the town when there is none), "<" and ">" to the same box of the other level; a space goes
// to the next box (the full form's town box after the last). Only digits and DEL go in, and a
// leading "-" in a year box; a digit typed inside a full box replaces the digit that would fall
// off its end. A focus move is left in FormulaireSaisie.Focus.
ToucheCaseDate FiltrerToucheDate(int16_t niveau, int16_t k, int code, const QString& texte, int curseur,
                                 bool selection);
// The text of box k of a level changed to `texte` (typed or pasted). A value beyond the box's
// range is refused: a beep, the level's message box names the box and the values it takes, and
// the box keeps its previous text (false). An hour box emptied
// empties its minute box (and the full form's second box when the level enters seconds). In the
// simplified form, the last box of the date order given a value lets the level's offset button
// be used and takes the arrow away.
bool ChangerCaseDate(int16_t niveau, int16_t k, const QString& texte);
// The scroll bar of box k of a level moved to the box value `valeur` (the negated bar value):
// a day or month never scrolls to 0 (it gives 1), a zero minute or second and a zero day or
// month show as an empty box, every box is emptied while a level is being emptied; scrolling a
// minute or a second puts 0 into an empty hour box. Gives the box value the bar now stands for.
int DefilerCaseDate(int16_t niveau, int16_t k, int valeur);

}  // namespace S0A
