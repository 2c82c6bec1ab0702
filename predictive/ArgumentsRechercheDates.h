#pragma once
// The command line of the developer's tool RechercheDates, which runs a date search of the program
// and prints its events:
//   RechercheDates --chart "<chart line>" --command N --from YYYY-MM-DD --to YYYY-MM-DD [--moon]
//                  [--stations] [--signs] [--exact] [--movers CODES] [--aspects ANGLES] [--limit N]
//                  [--list KIND] [--start-code N] [--display MODE]
// Read here, apart from the tool, so that the reading is tested and fuzzed.

#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

struct ArgumentsRechercheDates {
    QString carte;
    int16_t commande = 0;
    QDate de, a;                    // the period, the end excluded
    bool lune = false, stations = false, signes = false, exact = false;
    std::vector<int16_t> mobiles;   // --movers: point codes 0 to 23 but 17 and 18; empty: the factory ones
    std::vector<double> angles;     // --aspects: degrees; empty: the factory aspects
    int32_t limite = 0;             // --limit: the largest number of records; 0: the factory one
    int16_t liste = -1;             // --list: the results table of display kind 0, 1 or 4; -1: the events
    int codeDemarrage = 0;          // --start-code: the program's start code
    int16_t affichage = -1;         // --display: the display kind of the results (0 to 7); -1: kind 0
};

// Reads the arguments (without the program's name). Returns an empty text when they are sound,
// else the message that says what is wrong.
QString LireArgumentsRechercheDates(const QStringList& arguments, ArgumentsRechercheDates& lus);
// The usage lines of the tool.
QString UsageRechercheDates();
