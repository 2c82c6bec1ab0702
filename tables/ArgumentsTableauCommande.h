#pragma once
// The command line of the developer's tool TableauCommande, which computes the chart of a chart
// line (and a second one where the command compares two) and writes one table-producing command
// through the table output as tab-separated text:
//   TableauCommande --chart "<chart line>" [--chart2 "<line>"] --command N
//                   [--from YYYY-MM-DD --to YYYY-MM-DD] [--file charts.gam] [--lang FR|US|IT|SP]
//                   [--strengths-method N]
// Read here, apart from the tool, so that the reading is tested and fuzzed.

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>

struct ArgumentsTableauCommande {
    QString carte;
    QString carte2;
    int16_t commande = -1;
    QDate de;
    QDate a;
    QString fichier;
    QString langue = QStringLiteral("FR");
    int16_t methodeForces = -1;   // the strengths method of the table (integer option 38), -1 the factory one
};

// Reads the arguments (without the program's name). Returns an empty text when they are sound,
// else the message that says what is wrong.
QString LireArgumentsTableauCommande(const QStringList& arguments, ArgumentsTableauCommande& lus);
// The usage lines of the tool.
QString UsageTableauCommande();
