// The command line of the developer's tool TableauCommande: what it accepts, and the message of
// each kind of mistake.
#include "tables/ArgumentsTableauCommande.h"

#include <gtest/gtest.h>

namespace essai_arguments_outil {

namespace {

const QString kLigne =
    QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");

TEST(ArgumentsTableauCommande, SoundArgumentsAreRead)
{
    ArgumentsTableauCommande a;
    EXPECT_EQ(LireArgumentsTableauCommande({"--chart", kLigne, "--command", "279"}, a), QString());
    EXPECT_EQ(a.carte, kLigne);
    EXPECT_EQ(a.commande, 279);
    EXPECT_EQ(a.langue, "FR");
    EXPECT_EQ(LireArgumentsTableauCommande({"--command", "280", "--chart", kLigne, "--chart2", kLigne, "--from",
                                            "2026-01-01", "--to", "2026-12-31", "--lang", "us", "--file", "a.gam", "--strengths-method",
                                            "8"},
                                           a),
              QString());
    EXPECT_EQ(a.carte2, kLigne);
    EXPECT_EQ(a.de, QDate(2026, 1, 1));
    EXPECT_EQ(a.a, QDate(2026, 12, 31));
    EXPECT_EQ(a.langue, "US");
    EXPECT_EQ(a.fichier, "a.gam");
    EXPECT_EQ(a.methodeForces, 8);
}

TEST(ArgumentsTableauCommande, EachMistakeHasItsMessage)
{
    struct Cas {
        QStringList arguments;
        const char* message;
    };
    const Cas cas[] = {
        {{}, "--chart is required"},
        {{"--chart", kLigne}, "--command is required"},
        {{"--chart", kLigne, "--command"}, "--command needs a value"},
        {{"--chart", kLigne, "--command", "abc"}, "--command needs a command number 0 to 999, not \"abc\""},
        {{"--chart", kLigne, "--command", "1000"}, "--command needs a command number 0 to 999, not \"1000\""},
        {{"--chart", kLigne, "--command", "279", "--lang", "DE"}, "--lang takes FR, US, IT or SP, not \"DE\""},
        {{"--chart", kLigne, "--command", "279", "--from", "2026-13-01", "--to", "2026-01-01"},
         "--from needs a date YYYY-MM-DD, not \"2026-13-01\""},
        {{"--chart", kLigne, "--command", "279", "--from", "2026-01-01"}, "--from and --to go together"},
        {{"--chart", kLigne, "--command", "279", "--from", "2026-02-01", "--to", "2026-01-01"},
         "--to comes before --from"},
        {{"--chart", kLigne, "--command", "70", "--strengths-method", "24"},
         "--strengths-method needs a method 0 to 23, not \"24\""},
        {{"--chart", kLigne, "--command", "279", "--colour", "red"}, "unknown option --colour"},
        {{"chart", kLigne}, "unexpected argument \"chart\""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        ArgumentsTableauCommande a;
        EXPECT_EQ(LireArgumentsTableauCommande(c.arguments, a), QString::fromUtf8(c.message));
    }
}

} // namespace

}  // namespace essai_arguments_outil
