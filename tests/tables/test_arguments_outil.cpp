// The command line of the developer's tool TableauCommande: what it accepts, and the message of
// each kind of mistake.
#include "tables/ArgumentsTableauCommande.h"

#include <gtest/gtest.h>

#include <iterator>

namespace essai_arguments_outil {

namespace {

// Calls LireArgumentsTableauCommande directly on argument lists that are already split, so the
// commas and spaces of kLigne stay inside one argument. Each call gives two results: the returned
// QString, empty on success and otherwise the message, and the ArgumentsTableauCommande passed by
// reference, which receives the values read. The accepting tests check the empty message and then
// the fields. The last test runs a table of faulty command lines through the same function and
// compares only the message.
const QString kLigne =
    QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");

TEST(ArgumentsTableauCommande, SoundArgumentsAreRead)
{
    // The same object goes through both calls, first with the two required options alone, then
    // with a long list.
    ArgumentsTableauCommande a;
    EXPECT_EQ(LireArgumentsTableauCommande({"--chart", kLigne, "--command", "279"}, a), QString());
    EXPECT_EQ(a.carte, kLigne);
    EXPECT_EQ(a.commande, 279);
    // No --lang was given, so this is the default language.
    EXPECT_EQ(a.langue, "FR");
    // The order of the options is free: here --command comes before --chart. The language is typed
    // in lower case and comes back as "US".
    EXPECT_EQ(LireArgumentsTableauCommande({"--command", "280", "--chart", kLigne, "--chart2", kLigne, "--from",
                                            "2026-01-01", "--to", "2026-12-31", "--lang", "us", "--file", "a.gam",
                                            "--strengths-method", "8"},
                                           a),
              QString());
    EXPECT_EQ(a.carte2, kLigne);
    EXPECT_EQ(a.de, QDate(2026, 1, 1));
    EXPECT_EQ(a.a, QDate(2026, 12, 31));
    EXPECT_EQ(a.langue, "US");
    EXPECT_EQ(a.fichier, "a.gam");
    EXPECT_EQ(a.methodeForces, 8);
}

// The options of the run, in the order given, each in its array; the moment of the commands that
// take one, in universal time.
TEST(ArgumentsTableauCommande, OptionsAndMomentAreRead)
{
    ArgumentsTableauCommande a;
    // A bare number such as "6=4" addresses OptInt; the other arrays are named, with the index in
    // parentheses. ASSERT stops the test on a refusal, since the checks below need the parsed
    // options.
    ASSERT_EQ(LireArgumentsTableauCommande({"--chart", kLigne, "--command", "122", "--option", "6=4", "--option",
                                            "OptInt2(182)=1", "--option", "OptStr(30)=0 1=x", "--option",
                                            "OptReel(72)=23.5", "--option", "OptSimple(10)=16", "--date",
                                            "2024-06-21T03:50"},
                                           a),
              QString());
    // The text is cut at the first equals sign only: "OptStr(30)=0 1=x" gives index 30 and the
    // value "0 1=x", with its space and second sign intact. Values stay text whatever the array.
    struct Attendu {
        const char* tableau;
        int index;
        const char* valeur;
    } attendus[] = {{"OptInt", 6, "4"}, {"OptInt2", 182, "1"}, {"OptStr", 30, "0 1=x"}, {"OptReel", 72, "23.5"},
                    {"OptSimple", 10, "16"}};
    // The sizes must agree before the loop, which runs over a.options and indexes attendus with
    // the same i; one option too many would read past the end of attendus.
    ASSERT_EQ(a.options.size(), std::size(attendus));
    for (size_t i = 0; i < a.options.size(); ++i) {
        EXPECT_EQ(a.options[i].tableau, QString::fromLatin1(attendus[i].tableau)) << i;
        EXPECT_EQ(a.options[i].index, attendus[i].index) << i;
        EXPECT_EQ(a.options[i].valeur, QString::fromLatin1(attendus[i].valeur)) << i;
    }
    // QDateTime compares instants, so the expected value must be built with Qt::UTC; a moment read
    // as local time would differ on any machine set to another zone.
    EXPECT_EQ(a.moment, QDateTime(QDate(2024, 6, 21), QTime(3, 50), Qt::UTC));
    // A date without a time means midnight, 00:00 universal time. The object still holds the five
    // options of the previous call, which lets the last check show that a new reading starts from
    // an empty list.
    ASSERT_EQ(LireArgumentsTableauCommande({"--chart", kLigne, "--command", "305", "--date", "2024-01-01"}, a),
              QString());
    EXPECT_EQ(a.moment, QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_TRUE(a.options.empty());
}

// The scale of the heliocentric distance map, none unless asked; the control file of the comparison;
// the numbers of the calculator; the event dates of the rectification.
TEST(ArgumentsTableauCommande, ScaleOfTheHeliocentricMapIsRead)
{
    ArgumentsTableauCommande a;
    ASSERT_EQ(LireArgumentsTableauCommande({"--chart", kLigne, "--command", "107"}, a), QString());
    // Since 0 is itself a valid scale, "not asked" needs a value outside 0 to 2.
    EXPECT_EQ(a.echelleHelio, -1);
    // Covers the whole accepted range; the first value beyond it, 3, is among the refused cases of
    // the last test.
    for (int e = 0; e <= 2; ++e) {
        ASSERT_EQ(
            LireArgumentsTableauCommande({"--chart", kLigne, "--command", "107", "--helio-map", QString::number(e)}, a),
            QString());
        EXPECT_EQ(a.echelleHelio, e);
    }
    // The control file of the comparison.
    ASSERT_EQ(LireArgumentsTableauCommande(
                  {"--chart", kLigne, "--command", "307", "--file", "o.gam", "--control", "t.gam"}, a),
              QString());
    // Two different names are used so that a mix-up between the file and its control would show.
    EXPECT_EQ(a.fichier, "o.gam");
    EXPECT_EQ(a.fichierTemoin, "t.gam");
    // The numbers of the calculator, as typed.
    ASSERT_EQ(LireArgumentsTableauCommande({"--chart", kLigne, "--command", "268", "--values", "12.3045,0.5,360"}, a),
              QString());
    // The numbers are kept as strings, so "12.3045" keeps its exact digits instead of passing
    // through a floating-point value. The outer parentheses are needed: the preprocessor would
    // otherwise take the commas inside the braces as separators of macro arguments.
    EXPECT_EQ(a.valeurs, (QStringList{"12.3045", "0.5", "360"}));
    // The event dates of the rectification.
    ASSERT_EQ(
        LireArgumentsTableauCommande({"--chart", kLigne, "--command", "535", "--events", "2008-09-03,2012-05-21"}, a),
        QString());
    EXPECT_EQ(a.evenements, (std::vector<QDate>{QDate(2008, 9, 3), QDate(2012, 5, 21)}));
}

// Each case holds one mistake, or leaves something out, and expects the exact text. Limits are
// tested with the first value outside: 1000 for a command, 24 for a method, 501, 151 and 47 for
// the option arrays, 11 for the event dates.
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
        {{"--chart", kLigne, "--command", "122", "--option", "6"}, "--option needs N=V, not \"6\""},
        {{"--chart", kLigne, "--command", "122", "--option", "=4"}, "--option needs N=V, not \"=4\""},
        {{"--chart", kLigne, "--command", "122", "--option", "501=1"},
         "--option needs an option number 0 to 500, not \"501\""},
        {{"--chart", kLigne, "--command", "122", "--option", "OptReel(151)=1"},
         "--option needs an option number 0 to 150, not \"151\""},
        {{"--chart", kLigne, "--command", "122", "--option", "OptCouleur(1)=1"},
         "--option names no option array: \"OptCouleur(1)=1\""},
        {{"--chart", kLigne, "--command", "122", "--option", "6=Lahiri"},
         "--option OptInt(6) needs a whole number, not \"Lahiri\""},
        {{"--chart", kLigne, "--command", "122", "--option", "OptInt2(182)=40000"},
         "--option OptInt2(182) needs a whole number, not \"40000\""},
        {{"--chart", kLigne, "--command", "122", "--option", "OptSimple(10)=inf"},
         "--option OptSimple(10) needs a number, not \"inf\""},
        {{"--chart", kLigne, "--command", "305", "--date", "2024-06-21T25:00"},
         "--date needs YYYY-MM-DD or YYYY-MM-DDTHH:MM, not \"2024-06-21T25:00\""},
        {{"--chart", kLigne, "--command", "305", "--date", "21.06.2024"},
         "--date needs YYYY-MM-DD or YYYY-MM-DDTHH:MM, not \"21.06.2024\""},
        {{"--chart", kLigne, "--command", "107", "--helio-map", "3"},
         "--helio-map takes the scale 0, 1 or 2, not \"3\""},
        {{"--chart", kLigne, "--command", "107", "--helio-map", " 1"},
         "--helio-map takes the scale 0, 1 or 2, not \" 1\""},
        {{"--chart", kLigne, "--command", "307", "--control", ""}, "--control needs a chart file"},
        {{"--chart", kLigne, "--command", "535", "--events", "2008-09-03,3.9.2008"},
         "--events needs dates YYYY-MM-DD, not \"3.9.2008\""},
        {{"--chart", kLigne, "--command", "535", "--events",
          "2001-01-01,2001-01-02,2001-01-03,2001-01-04,2001-01-05,"
          "2001-01-06,2001-01-07,2001-01-08,2001-01-09,2001-01-10,2001-01-11"},
         "--events takes 1 to 10 dates, not 11"},
        {{"--chart", kLigne, "--command", "268", "--values", "12.3045,1e3"},
         "--values needs numbers such as 12.3045 (digits, one point, no sign), not \"1e3\""},
        {{"--chart", kLigne, "--command", "268", "--values", ""},
         "--values needs numbers such as 12.3045 (digits, one point, no sign), not \"\""},
        {{"--chart", kLigne, "--command", "78", "--option", "OptPointsDef(47)=AUT,47,92"},
         "--option needs an option number 0 to 46, not \"47\""},
        {{"--chart", kLigne, "--command", "78", "--option", "OptPointsDef(30)=AUT,30,92\nx"},
         "--option OptPointsDef(30) takes one line"},
    };
    for (const Cas& c : cas) {
        // Adds the joined command line to a failure report, which otherwise would not tell which
        // row of the table failed.
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // A fresh object for each row keeps values read by one case from reaching the next.
        ArgumentsTableauCommande a;
        // EXPECT rather than ASSERT, so one wrong message does not hide the rows after it.
        EXPECT_EQ(LireArgumentsTableauCommande(c.arguments, a), QString::fromUtf8(c.message));
    }
}

} // namespace

}  // namespace essai_arguments_outil
