// The command line of the developer's tool RechercheDates: what it accepts, and the message of each
// kind of mistake.
#include "predictive/ArgumentsRechercheDates.h"

#include <gtest/gtest.h>

namespace essai_arguments_recherche {

namespace {

// The chart line holds spaces, commas and a '#'. It is handed over as one list element, so nothing
// splits it before the reader sees it.
const QString kLigne =
    QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");

TEST(ArgumentsRechercheDates, SoundArgumentsAreRead)
{
    // Both calls below fill this same object on purpose: the second passes only if values left by
    // the first, such as the limit of 50, are put back to their defaults.
    ArgumentsRechercheDates a;
    // An empty string means success. ASSERT stops the test here on a message, since the field
    // checks after it would mean little.
    ASSERT_EQ(LireArgumentsRechercheDates({"--chart", kLigne, "--command", "106", "--from", "2024-01-01", "--to",
                                           "2025-01-01", "--exact", "--movers", "0, 2,4", "--aspects", "0,90,-90,180",
                                           "--limit", "50", "--stations", "--moon", "--signs", "--list", "1",
                                           "--start-code", "108", "--display", "6"},
                                          a),
              QString());
    EXPECT_EQ(a.carte, kLigne);
    EXPECT_EQ(a.commande, 106);
    EXPECT_EQ(a.de, QDate(2024, 1, 1));
    EXPECT_EQ(a.a, QDate(2025, 1, 1));
    EXPECT_TRUE(a.exact && a.stations && a.lune && a.signes);
    // The list was typed as "0, 2,4": the blank after the comma is accepted and the order typed is
    // kept.
    EXPECT_EQ(a.mobiles, (std::vector<int16_t>{0, 2, 4}));
    EXPECT_EQ(a.angles, (std::vector<double>{0, 90, -90, 180}));
    EXPECT_EQ(a.limite, 50);
    EXPECT_EQ(a.liste, 1);
    EXPECT_EQ(a.codeDemarrage, 108);
    EXPECT_EQ(a.affichage, 6);
    // The factory choices otherwise.
    ASSERT_EQ(LireArgumentsRechercheDates({"--chart", kLigne, "--command", "106", "--from", "2024-01-01", "--to",
                                           "2024-02-01"},
                                          a),
              QString());
    EXPECT_TRUE(a.mobiles.empty() && a.angles.empty());
    // 0 can stand for no limit given because a typed limit starts at 1. The list and display kinds
    // below need -1 instead, since 0 is a valid choice for both.
    EXPECT_EQ(a.limite, 0);
    EXPECT_EQ(a.liste, -1);
    EXPECT_EQ(a.codeDemarrage, 0);
    EXPECT_EQ(a.affichage, -1);
    EXPECT_FALSE(a.exact || a.stations || a.lune || a.signes);
}

TEST(ArgumentsRechercheDates, EachMistakeHasItsMessage)
{
    // These arguments are complete and sound, so in the rows built on them the appended option is
    // the only mistake.
    const QStringList base = {"--chart", kLigne, "--command", "106", "--from", "2024-01-01", "--to", "2024-02-01"};
    struct Cas {
        QStringList arguments;
        const char* message;
    };
    // The rows with command "x" and month 13 also lack required arguments, yet expect the message
    // about the value: a bad value is reported before a missing argument. In a points list, a
    // number that is no valid code is quoted alone (17 from "0,17"), while text that is no number
    // gets the whole list quoted ("0,x"). An option left without its value shares the message of
    // an unknown one.
    const Cas cas[] = {
        {{}, "missing argument"},
        {{"--chart", kLigne, "--command", "106", "--from", "2024-01-01"}, "missing argument"},
        {{"--chart", kLigne, "--command", "x"}, "the command is not a number 1 to 999: x"},
        {{"--chart", kLigne, "--from", "2024-13-01"}, "not a date: 2024-13-01"},
        {{"--chart", kLigne, "--command", "106", "--from", "2024-02-01", "--to", "2024-02-01"},
         "the end date must follow the start date"},
        {base + QStringList{"--movers", "0,17"}, "not a moving point code (0 to 23 but 17, 18): 17"},
        {base + QStringList{"--movers", "1.5"}, "not a moving point code (0 to 23 but 17, 18): 1.5"},
        {base + QStringList{"--movers", "24"}, "not a moving point code (0 to 23 but 17, 18): 24"},
        {base + QStringList{"--movers", "0,x"}, "not a list of point codes: 0,x"},
        {base + QStringList{"--movers", ""}, "not a list of point codes: "},
        {base + QStringList{"--aspects", "0,inf"}, "not a list of angles: 0,inf"},
        {base + QStringList{"--limit", "0"}, "the limit is not a number 1 to 32767: 0"},
        {base + QStringList{"--limit", "40000"}, "the limit is not a number 1 to 32767: 40000"},
        {base + QStringList{"--limit"}, "unknown or incomplete argument: --limit"},
        {base + QStringList{"--list", "2"}, "the list kind is not 0, 1 or 4: 2"},
        {base + QStringList{"--list"}, "unknown or incomplete argument: --list"},
        {base + QStringList{"--start-code", "x"}, "the start code is not a number 0 to 9999: x"},
        {base + QStringList{"--start-code", "10000"}, "the start code is not a number 0 to 9999: 10000"},
        {base + QStringList{"--display", "8"}, "the display kind is not a number 0 to 7: 8"},
        {base + QStringList{"--display"}, "unknown or incomplete argument: --display"},
        {base + QStringList{"--colour", "red"}, "unknown or incomplete argument: --colour"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // A fresh object for each row keeps one row's values from reaching the next.
        ArgumentsRechercheDates a;
        EXPECT_EQ(LireArgumentsRechercheDates(c.arguments, a), QString::fromUtf8(c.message));
    }
}

}  // namespace

}  // namespace essai_arguments_recherche
