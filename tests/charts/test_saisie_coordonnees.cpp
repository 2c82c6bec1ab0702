// The coordinates and the UT offset of an entry level: their labels, tags and tool tips, the
// limits, the reading back with the chart slot standing in, the change of longitude unit, and
// the summer-time help button.

#include "outils_saisie.h"

namespace essai_saisie_coordonnees {

namespace {

// Fixture for the entry-form tests that work on one level. Calls such as AfficherCoordonnee and
// LireCoordonneesForm take no level argument and act on NiveauxSaisie.NiveauSaisieCourant, so
// SetUp makes the natal level, 0, current once the entry has been started.
class CoordonneesTest : public SaisieTest {
protected:
    void SetUp() override
    {
        SaisieTest::SetUp();
        Debuter(-1);
        NiveauxSaisie.NiveauSaisieCourant = 0;
    }
};

// Each row shows one value and checks the caption and the tag written with it. A tag is degrees,
// hemisphere letter, then two digits each of minutes and seconds: 48.858333 gives 51.5 minutes,
// hence 48N5130. A refused value shows a message and leaves zero, not the value of before. The
// sign survives rounding: -0.0001 is 0.36 seconds, shown as 0 but still S.
TEST_F(CoordonneesTest, LatitudesAndLongitudesShownWithTheirLimits)
{
    const struct {
        int16_t quoi;       // 1 latitude, 2 longitude
        // With hours on, the longitude is divided by 15 and its tag ends in h: 2.3372222 / 15 =
        // 0.155815 h, which is 9 min 21 s.
        bool heures;
        double valeur;
        const char* legende;
        const char* tag;
        const char* message;   // the message box's text, empty: none
    } cas[] = {
        {1, false, 48.858333, "48° 51' 30 N", "48N5130", ""},
        {1, false, 90.0, "90° 00' 00 N", "90N0000", ""},
        {1, false, -90.0, "90° 00' 00 S", "90S0000", ""},
        {1, false, 90.0001, "0° 00' 00 N", "0N0000", "Latitude trop importante."},
        {1, false, -0.0001, "0° 00' 00 S", "0S0000", ""},
        {2, false, -2.3372222, "2° 20' 14 W", "2W2014", ""},
        {2, false, 200.0, "200° 00' 00 E", "200E0000", ""},
        {2, false, 210.5, "0° 00' 00 E", "0E0000", "Longitude trop importante."},
        {2, true, 2.3372222, "0h 09m 21 E", "0E0921h", ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.valeur);
        // A new recorder for each row, so that the count of boxes below is that of this row alone.
        Messages::Enregistreur boites;
        // The unit is set before the display, which picks the caption and the tag by it.
        Niv(0).EnHeures = c.heures;
        S0A::AfficherCoordonnee(c.quoi, c.valeur);
        const bool lat = c.quoi == 1;
        EXPECT_EQ(lat ? Niv(0).LegendeLat : Niv(0).LegendeLon, QString::fromUtf8(c.legende));
        EXPECT_EQ(lat ? Niv(0).TagLat : Niv(0).TagLon, QString::fromUtf8(c.tag));
        if (*c.message) {
            ASSERT_EQ(boites.textes.size(), 1);
            EXPECT_EQ(boites.textes[0], QString::fromUtf8(c.message));
        } else {
            EXPECT_TRUE(boites.textes.isEmpty());
        }
    }
    // The last row left the level in hours.
    Niv(0).EnHeures = false;
    S0A::AfficherCoordonnee(1, 48.858333);
    EXPECT_EQ(Niv(0).InfoBulleLat, QStringLiteral("Latitude : 48° 51' 30 Nord (En degrés)"));
}

// Reading is stricter than showing: 200 degrees East is accepted for display above, but read back
// it gives way to the slot's longitude. An empty tag does the same. A tag ending in h is turned
// back into degrees: 9 min 21 s is 0.155833 h, times 15 is 2.3375.
TEST_F(CoordonneesTest, ReadingBackFallsBackOnTheSlotBeyondItsRange)
{
    // Values found in no tag of the table, so a result equal to them can only come from the slot.
    LongitudeLieuSlot[0] = 7.5f;
    LatitudeLieuSlot[0] = 43.25;
    const struct {
        const char* tagLon;
        const char* tagLat;
        double lon, lat;
    } cas[] = {
        {"2W2014", "48N5130", -2.337222, 48.858333},
        {"0E0921h", "48S5130", 2.3375, -48.858333},
        {"200E0000", "91N0000", 7.5, 43.25},   // beyond 180 and 90: the slot's place
        {"", "", 7.5, 43.25},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.tagLon);
        Niv(0).TagLon = QString::fromLatin1(c.tagLon);
        Niv(0).TagLat = QString::fromLatin1(c.tagLat);
        S0A::LireCoordonneesForm();
        EXPECT_NEAR(LongitudeSaisie, c.lon, 1e-4);
        EXPECT_NEAR(LatitudeSaisie, c.lat, 1e-4);
    }
}

// The kind decides the caption, while the tag keeps the value: kinds 6 and 7 show only the name of
// the time, yet 0.155 h is kept as 0E0918 (9.3 minutes). Fifteen hours is accepted on both sides
// and 15.5 falls back to zero with a message, but 99 empties caption and tag silently.
TEST_F(CoordonneesTest, OffsetsShownByKindAndReadBack)
{
    const struct {
        int16_t genre;
        double valeur;
        const char* legende;
        const char* tag;
        bool message;
    } cas[] = {
        {1, -5.5, "5h 30m 00 W", "5W3000", false},
        {1, 15.0, "15h 00m 00 E", "15E0000", false},
        {1, -15.0, "15h 00m 00 W", "15W0000", false},
        {1, 15.5, "0h 00m 00 E", "0E0000", true},
        {3, 0.0, "Temps Universel (0h 00m 00 E)", "0E0000", false},
        {6, 0.155, "Heure Locale Moyenne", "0E0918", false},
        {7, 0.155, "Heure Locale Vraie", "0E0918", false},
        {1, 99.0, "", "", false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.valeur);
        Messages::Enregistreur boites;
        // AfficherCoordonnee is given only the value; it finds the kind in the slot, which must
        // therefore be set first.
        TypeDecalageSlot[0] = c.genre;
        S0A::AfficherCoordonnee(3, c.valeur);
        EXPECT_EQ(Niv(0).LegendeDUT, QString::fromUtf8(c.legende));
        EXPECT_EQ(Niv(0).TagDUT, QString::fromUtf8(c.tag));
        EXPECT_EQ(boites.textes.size(), c.message ? 1 : 0);
    }
    // Read back: the value of the tag, a millionth added to its size; "UT" is 0; a tag without a
    // letter leaves the offset as it was.
    Niv(0).TagDUT = QStringLiteral("5W3000");
    S0A::LireDecalageForm();
    EXPECT_NEAR(DecalageSaisie, -5.500001, 1e-6);
    Niv(0).TagDUT = QStringLiteral("ut");
    S0A::LireDecalageForm();
    EXPECT_EQ(DecalageSaisie, 0.0f);
    // A value other than the 0 just read, to show that the empty tag really leaves it alone.
    DecalageSaisie = 2.0f;
    Niv(0).TagDUT.clear();
    S0A::LireDecalageForm();
    EXPECT_EQ(DecalageSaisie, 2.0f);
}

// The conversion starts from the tag, already rounded to a second of time, which is 15 seconds of
// arc. So 2.3372222, which would be 2° 20' 14 directly, comes back as 2° 20' 15 after passing
// through 0h 09m 21. Going back to hours gives the same tag again.
TEST_F(CoordonneesTest, TheUnitBoxConvertsTheLongitudeAndItsToolTip)
{
    Niv(0).EnHeures = true;
    S0A::AfficherCoordonnee(2, 2.3372222);
    ASSERT_EQ(Niv(0).TagLon, QStringLiteral("0E0921h"));
    Saisie::CliquerHeures(0, false);
    EXPECT_EQ(Niv(0).TagLon, QStringLiteral("2E2015"));
    EXPECT_EQ(Niv(0).LegendeLon, QStringLiteral("2° 20' 15 E"));
    EXPECT_EQ(Niv(0).InfoBulleLon, QStringLiteral("Longitude : 2° 20' 15 Est (En degrés)"));
    Saisie::CliquerHeures(0, true);
    EXPECT_EQ(Niv(0).TagLon, QStringLiteral("0E0921h"));
    EXPECT_EQ(Niv(0).InfoBulleLon, QStringLiteral("Longitude : 0h 09m 21 Est (En heures)"));
    // The new-town dialog sets the unit through the atlas's hook, with the same effect.
    servicesAtlas.SetHeuresCochees(false);
    EXPECT_FALSE(Niv(0).EnHeures);
    EXPECT_EQ(Niv(0).InfoBulleLon, QStringLiteral("Longitude : 2° 20' 15 Est (En degrés)"));
    // Without a longitude, the caption and the tag become empty.
    Niv(0).TagLon.clear();
    Saisie::CliquerHeures(0, true);
    EXPECT_TRUE(Niv(0).TagLon.isEmpty());
    EXPECT_TRUE(Niv(0).LegendeLon.isEmpty());
}

// The click makes its level the current one and passes the country's name to the help in capitals
// without accents.
TEST_F(CoordonneesTest, TheSummerTimeButtonOpensTheHelpOfTheLevelsCountry)
{
    QStringList aides;
    servicesAtlas.AideHeureEtePays = [&aides](const QString& p) { aides << p; };
    Niv(1).Zone = QStringLiteral("Algérie");
    Saisie::CliquerEte(1);
    EXPECT_EQ(NiveauxSaisie.NiveauSaisieCourant, 1);
    EXPECT_EQ(aides, QStringList{QStringLiteral("ALGERIE")});
    // No country: the level says so, and no help opens.
    Niv(0).Zone.clear();
    Niv(0).Pays.clear();
    Niv(0).Messages.clear();
    MessageSaisieVerrouille = false;
    // Emptied first, so that the focus on CmdZon checked below must come from this click.
    FormulaireSaisie.Focus.clear();
    Saisie::CliquerEte(0);
    // Still the one call made for level 1.
    EXPECT_EQ(aides.size(), 1);
    EXPECT_EQ(Messages(0), QStringLiteral("Il faut préciser le pays\n"));
    EXPECT_EQ(FormulaireSaisie.Focus, QStringLiteral("CmdZon"));
    // The hook holds a reference to the local list, so it must be removed before the list goes out
    // of scope.
    servicesAtlas.AideHeureEtePays = nullptr;
}

}  // namespace

namespace {

// Whether the coordinates go depends on the text before the change and on VilleAuto. The first and
// last rows type the same letter into an empty box and differ only in VilleAuto; the second shows
// that a single letter already there still counts as a new town.
TEST_F(CoordonneesTest, TypingANewTownClearsTheCoordinatesLeftInTheLevel)
{
    const struct {
        const char* avant;
        bool villeAuto;
        const char* tape;
        bool vides;
    } cas[] = {
        {"", true, "P", true},
        {"L", true, "Ly", true},
        {"Paris", true, "Pari", false},     // an edit of a town: its coordinates stay until searched
        {"", false, "P", false},            // no automatic search: the coordinates are the user's
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.avant) + " -> " + c.tape);
        // The earlier text is put in directly, without ChangerVille, so that only the call below
        // can clear anything.
        Niv(0).Ville = QString::fromLatin1(c.avant);
        Niv(0).VilleAuto = c.villeAuto;
        // Shown again for each row, since a row that clears leaves none for the next.
        S0A::AfficherCoordonnee(1, 48.85);
        S0A::AfficherCoordonnee(2, 2.35);
        Saisie::ChangerVille(0, QString::fromLatin1(c.tape));
        EXPECT_EQ(Niv(0).TagLat.isEmpty(), c.vides);
        EXPECT_EQ(Niv(0).TagLon.isEmpty(), c.vides);
        EXPECT_EQ(Niv(0).LegendeLat.isEmpty(), c.vides);
        EXPECT_EQ(Niv(0).LegendeLon.isEmpty(), c.vides);
        // The typed text is kept in every case, whether or not the coordinates were cleared.
        EXPECT_EQ(Niv(0).Ville, QString::fromLatin1(c.tape));
    }
}

}  // namespace

}  // namespace essai_saisie_coordonnees
