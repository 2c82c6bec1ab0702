// The rules of the ephemeris and table-of-houses dialog: latitude texts, year and latitude
// messages, caption, the viewer's navigation and the per-user settings.

#include "EnvironnementEphemerides.h"
#include "ephemeris/ReglagesEphemerides.h"

#include <QSettings>
#include <gtest/gtest.h>

namespace essai_reglages_ephemerides {

namespace {

// The digits after the comma or point are minutes, not decimals: 45.30 is 45 + 30/60 = 45.5, and
// 45.60 is refused because minutes stop at 59.
TEST(ReglagesEphemerides, LatitudeTextsAsDegreesAPointAndMinutes)
{
    struct Cas {
        const char* texte;
        float maximum;
        bool valide;
        double valeur;
    };
    // The maximum bounds both signs and is held against decimal degrees: 66.30 becomes 66.5, under
    // 66.56, and passes, while 70.00 and -70.00 fail.
    const Cas cas[] = {
        {"45,30", 90, true, 45.5},
        {"45.30", 90, true, 45.5},
        {"45.60", 90, false, 0},
        {"-12.30", 90, true, -12.5},
        {"0.30", 90, true, 0.5},     // the sign is the text's, not that of 0 degrees
        {"-0.30", 90, true, -0.5},
        {"70.00", 66.56f, false, 0},
        {"-70.00", 66.56f, false, 0},
        {"66.30", 66.56f, true, 66.5},
        {"48.51", 90, true, 48.85},
        {"abc", 90, false, 0},
        {"45.99999999999999999", 90, false, 0},   // minutes beyond any number, not 0
        {"+-5", 90, false, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        const auto r = ReglagesEph::LireLatitude(QString::fromLatin1(c.texte), c.maximum);
        EXPECT_EQ(r.valide, c.valide);
        // A refused text is judged by its flag alone; the 0 in those rows is a filler that is not
        // compared.
        if (c.valide) {
            EXPECT_NEAR(r.valeur, c.valeur, 1e-9);
        }
    }
}

TEST(ReglagesEphemerides, MessagesAndCaptionsInFrench)
{
    env_ephemerides::Preparer();
    // An empty message means the value is accepted.
    EXPECT_EQ(ReglagesEph::MessageAnnee(1900, 1900, 2100), QString());
    // The upper bound is exclusive: 2100 is refused and the message names 2099 as the last year.
    EXPECT_EQ(ReglagesEph::MessageAnnee(2100, 1900, 2100),
              QStringLiteral("Les années doivent être comprises entre 1900 et 2099"));
    // The limit is passed twice, as decimal degrees to compare and as degrees and minutes to
    // print: 0.5604 of a degree is 33.6 minutes, shown as 33.
    EXPECT_EQ(ReglagesEph::MessageLatitude(70, 66.5604f, QStringLiteral("66.33")),
              QStringLiteral("Les latitudes doivent être comprises entre -66.33 et 66.33."));
    EXPECT_EQ(ReglagesEph::MessageLatitude(-66.5, 66.5604f, QStringLiteral("66.33")), QString());
    EXPECT_EQ(ReglagesEph::Titre(true, -3000, 3000), QStringLiteral("VELMOR Ephémérides -3000/+3000"));
    EXPECT_EQ(ReglagesEph::Titre(false, 1900, 2100), QStringLiteral("VELMOR Tables des Maisons"));
}

// The viewer stops at the ends of the files' years instead of wrapping within the last year; the
// pages of a table of houses wrap.
TEST(ReglagesEphemerides, NavigationStopsAtTheEndsOfTheRange)
{
    struct Cas {
        int annee, mois, sens;
        int attenduAnnee, attenduMois;
        bool change;
    };
    // Here the last year is inclusive, so the bound is 2099 where the year message takes 2100. At
    // either end the month comes back unchanged with the change flag false.
    const Cas cas[] = {
        {2099, 12, 1, 2099, 12, false},
        {1900, 1, -1, 1900, 1, false},
        {2024, 12, 1, 2025, 1, true},
        {2024, 1, -1, 2023, 12, true},
        {2024, 6, 1, 2024, 7, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.annee * 100 + c.mois);
        const auto r = ReglagesEph::MoisVoisin(c.annee, c.mois, c.sens, 1900, 2099);
        EXPECT_EQ(r.annee, c.attenduAnnee);
        EXPECT_EQ(r.mois, c.attenduMois);
        EXPECT_EQ(r.change, c.change);
    }
    EXPECT_EQ(ReglagesEph::PageVoisine(6, 1, 6), 1);
    EXPECT_EQ(ReglagesEph::PageVoisine(1, -1, 6), 6);
    EXPECT_EQ(ReglagesEph::PageVoisine(2, 1, 3), 3);
}

TEST(ReglagesEphemerides, SettingsKeptPerUser)
{
    // Clears what an earlier test or run stored, so that the first read returns the defaults.
    QSettings().remove(QStringLiteral("Options"));
    auto r = ReglagesEph::LireReglages();
    EXPECT_EQ(r.systeme, 0);
    EXPECT_EQ(r.derniereLatitude, QStringLiteral("45"));
    EXPECT_EQ(r.minutes, 0);
    // The latitude is kept as typed, so it reads back as 48.51 and not as 48.85 degrees.
    ReglagesEph::EnregistrerTable(2, QStringLiteral("48.51"), 1);
    ReglagesEph::EnregistrerContenu(0);
    r = ReglagesEph::LireReglages();
    EXPECT_EQ(r.systeme, 2);
    EXPECT_EQ(r.derniereLatitude, QStringLiteral("48.51"));
    EXPECT_EQ(r.minutes, 1);
    EXPECT_EQ(r.laOuDe, 0);
    // An unknown system number written straight to the store reads as 0, not as the 2 saved before
    // it.
    QSettings().setValue(QStringLiteral("Options/Systeme"), 27);
    EXPECT_EQ(ReglagesEph::LireReglages().systeme, 0);
}

}  // namespace

}  // namespace essai_reglages_ephemerides
