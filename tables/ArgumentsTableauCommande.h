#pragma once
// The command line of the developer's tool TableauCommande, which computes the chart of a chart
// line (and a second one where the command compares two) and writes one table-producing command
// through the table output as tab-separated text:
//   TableauCommande --chart "<chart line>" [--chart2 "<line>"] --command N
//                   [--from YYYY-MM-DD --to YYYY-MM-DD] [--file charts.gam] [--lang FR|US|IT|SP]
//                   [--strengths-method N] [--option N=V ...] [--date YYYY-MM-DD[THH:MM]]
//                   [--helio-map 0|1|2] [--control control.gam] [--values x,y,...]
//                   [--events YYYY-MM-DD,...]
// Read here, apart from the tool, so that the reading is tested and fuzzed.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// One option of the options store set for the run: "N=V" sets the integer option N, and
// "OptInt2(N)=V", "OptStr(N)=text", "OptReel(N)=x", "OptSimple(N)=x" (or "OptInt(N)=V") the option N
// of that array; "OptPointsDef(N)=line" the definition line of chart point N (0 to 46).
struct OptionOutil {
    QString tableau;   // "OptInt", "OptInt2", "OptStr", "OptReel", "OptSimple" or "OptPointsDef"
    int index = 0;
    QString valeur;    // checked for the array: a 16-bit integer, a finite number or any text
};

struct ArgumentsTableauCommande {
    QString carte;
    QString carte2;
    int16_t commande = -1;
    QDate de;
    QDate a;
    QString fichier;
    QString fichierTemoin;              // --control: the control chart file of the comparison (307)
    QString langue = QStringLiteral("FR");
    int16_t methodeForces = -1;   // the strengths method of the table (integer option 38), -1 the factory one
    std::vector<OptionOutil> options;   // in the order given; a later one wins
    QDateTime moment;                   // --date (UT): the moment of the commands that take one
    int16_t echelleHelio = -1;          // --helio-map: the scale of the heliocentric distance map, -1 none
    QStringList valeurs;                // --values: the numbers the calculator (268) converts, as typed
    std::vector<QDate> evenements;      // --events: the event dates of the rectification (535), 1 to 10
};

// Reads one --option value ("N=V", "OptInt2(N)=V", ...); an empty text when it is sound, else the
// message.
QString LireOptionOutil(const QString& texte, OptionOutil& option);

// Reads the arguments (without the program's name). Returns an empty text when they are sound,
// else the message that says what is wrong.
QString LireArgumentsTableauCommande(const QStringList& arguments, ArgumentsTableauCommande& lus);
// The usage lines of the tool.
QString UsageTableauCommande();
