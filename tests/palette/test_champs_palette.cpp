// The palette's chart lines: a stepped field carries into the next unit (minutes into hours into
// days, month lengths, leap years in both calendars), typed dates land in the right fields for
// each of the six date orders, the place fields (latitude 0 included), the hemisphere letters,
// and the time-advance texts. The Julian days of the expected dates come from ERFA's eraCal2jd
// (the IAU's standard routines) where it is installed, else from the same values of the US Naval
// Observatory's Julian date converter written beside each case.
#include "common/LangueChargee.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/GestionDate.h"
#include "options/DecoupageDate.h"
#include "options/Options.h"
#include "palette/Animation.h"
#include "palette/GestionRevaru.h"

#include <gtest/gtest.h>
#ifdef VELMOR_AVEC_ERFA
#include <erfa.h>
#endif

namespace essai_champs_palette {

using namespace GestionRevaru;

// The Julian day at 0h UT of a Gregorian date by ERFA, or the converter's value given.
double JourJulienGregorien(int a, int m, int j, double reference)
{
#ifdef VELMOR_AVEC_ERFA
    double djm0 = 0, djm = 0;
    if (eraCal2jd(a, m, j, &djm0, &djm) == 0) return djm0 + djm;
#endif
    return reference;
}

class ChampsPalette : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_optInt = OptInt;
        OptInt[260] = 0;
        OptInt[1] = 0;
        PaletteOnglets = true;
        PaletteEnConstruction = false;
        DelaiSaisieChamp = 0;
        OrdreDate = QStringLiteral("JMA");
        for (int s = 0; s < 4; ++s) {
            CalendrierSlot[size_t(s)] = 0;
            LongitudeLieuSlot[size_t(s)] = 2.35f;
            LatitudeLieuSlot[size_t(s)] = 48.85f;
            TypeDecalageSlot[size_t(s)] = 0;
        }
    }
    void TearDown() override
    {
        OptInt = m_optInt;
        OrdreDate = QStringLiteral("JMA");
    }
    // Puts a Gregorian (calendrier 0) or Julian (1) moment in slot 0 and shows the lines.
    void Placer(int16_t calendrier, int j, int m, int a, double heure)
    {
        CalendrierSlot[0] = calendrier;
        JourJulienSlot[0] = GestionDate::JourJ2000(calendrier, float(j), float(m), float(a)) + heure / 24.0;
        MajPaletteCartes();
    }
    QString Champs(int ligne)
    {
        QStringList l;
        for (int f = 0; f <= 5; ++f) l << Palette.LibDat[size_t(ligne * 11 + f)];
        return l.join(u' ');
    }
    std::array<int16_t, 501> m_optInt{};
};

struct CasReport {
    const char* nom;
    int16_t calendrier;
    int j, m, a;
    double heure;
    int16_t champ, pas;
    const char* attendu;      // day month year hour minute second after the step
    int aj, am, aa;           // the Gregorian date of the new moment (for ERFA)
    double heureAttendue;
    double jdReference;       // the USNO converter's Julian day of aj/am/aa at 0h
};

// Steps a field of the natal line and checks the captions and the slot's moment.
TEST_F(ChampsPalette, AStepCarriesIntoTheNextUnit)
{
    const CasReport cas[] = {
        {"31 January + 1 day", 0, 31, 1, 2001, 12, 0, 1, "1 2 2001 12 0 0", 2001, 2, 1, 12, 2451941.5},
        {"28 February 2001 + 1 day", 0, 28, 2, 2001, 0, 0, 1, "1 3 2001 0 0 0", 2001, 3, 1, 0, 2451969.5},
        {"28 February 2000 (leap) + 1 day", 0, 28, 2, 2000, 0, 0, 1, "29 2 2000 0 0 0", 2000, 2, 29, 0, 2451603.5},
        {"28 February 1900 Gregorian + 1 day", 0, 28, 2, 1900, 0, 0, 1, "1 3 1900 0 0 0", 1900, 3, 1, 0, 2415079.5},
        {"28 February 1900 Julian + 1 day", 1, 28, 2, 1900, 0, 0, 1, "29 2 1900 0 0 0", 1900, 3, 13, 0, 2415091.5},
        {"1 March 2004 - 1 day", 0, 1, 3, 2004, 6, 0, -1, "29 2 2004 6 0 0", 2004, 2, 29, 6, 2453064.5},
        {"30 April + 1 day", 0, 30, 4, 2010, 0, 0, 1, "1 5 2010 0 0 0", 2010, 5, 1, 0, 2455317.5},
        {"December + 1 month", 0, 15, 12, 2001, 0, 1, 1, "15 1 2002 0 0 0", 2002, 1, 15, 0, 2452289.5},
        {"January - 1 month", 0, 15, 1, 2001, 0, 1, -1, "15 12 2000 0 0 0", 2000, 12, 15, 0, 2451893.5},
        {"23:59 + 1 minute", 0, 31, 12, 1999, 23 + 59 / 60.0, 4, 1, "1 1 2000 0 0 0", 2000, 1, 1, 0, 2451544.5},
        {"00:00:00 - 1 second", 0, 1, 1, 2000, 0, 5, -1, "31 12 1999 23 59 59", 1999, 12, 31,
         23 + 59 / 60.0 + 59 / 3600.0, 2451543.5},
        {"23h + 1 hour", 0, 10, 6, 1995, 23, 3, 1, "11 6 1995 0 0 0", 1995, 6, 11, 0, 2449879.5},
        {"year + 1", 0, 29, 2, 2000, 0, 2, 1, "1 3 2001 0 0 0", 2001, 3, 1, 0, 2451969.5},
    };
    for (const CasReport& c : cas) {
        SCOPED_TRACE(c.nom);
        Placer(c.calendrier, c.j, c.m, c.a, c.heure);
        ChampPalette = c.champ;
        ASSERT_TRUE(AppliquerChampPalette(true, c.pas));
        EXPECT_EQ(Champs(0), QString::fromLatin1(c.attendu));
        const double jd = JourJulienGregorien(c.aa, c.am, c.aj, c.jdReference) + c.heureAttendue / 24.0;
        EXPECT_NEAR(JourJulienSlot[0] + 2451545.0, jd, 1e-6);
    }
}

TEST_F(ChampsPalette, AYearBeyondTheComputableYearsBeepsAndKeepsTheLine)
{
    // Without ephemeris files the computable years run from -4000 to 8000.
    Placer(0, 1, 1, 8000, 0);
    const double avant = JourJulienSlot[0];
    const int bips = ModelePalette::Instance().Bips();
    ChampPalette = 2;
    EXPECT_FALSE(AppliquerChampPalette(false, 1));
    EXPECT_EQ(ModelePalette::Instance().Bips(), bips + 1);
    EXPECT_EQ(Champs(0), QStringLiteral("1 1 8000 0 0 0"));
    EXPECT_EQ(JourJulienSlot[0], avant);
}

TEST_F(ChampsPalette, LatitudeZeroIsTheEquatorAndIsApplied)
{
    LatitudeLieuSlot[0] = 1.0f / 60.0f;   // 0°01' N
    LongitudeLieuSlot[0] = 0.0f;
    MajPaletteCartes();
    EXPECT_EQ(Palette.LibDat[9], QStringLiteral("0"));
    EXPECT_EQ(Palette.LibDat[10], QStringLiteral("1"));
    ChampPalette = 10;
    EXPECT_TRUE(AppliquerChampPalette(true, -1));
    EXPECT_EQ(LatitudeLieuSlot[0], 0.0f);
    EXPECT_EQ(Palette.LibDat[10], QStringLiteral("0"));
    // The Greenwich meridian too, and a whole line applied with date and place.
    EXPECT_TRUE(AppliquerPasCartes(true, true, true, 0, 0));
    EXPECT_EQ(LongitudeLieuSlot[0], 0.0f);
    EXPECT_EQ(LatitudeLieuSlot[0], 0.0f);
}

TEST_F(ChampsPalette, PolarLatitudesFollowTheHouseSystem)
{
    LatitudeLieuSlot[0] = 66.5f;
    MajPaletteCartes();
    ChampPalette = 10;
    OptInt[1] = 0;   // Placidus
    EXPECT_FALSE(AppliquerChampPalette(true, 1));
    EXPECT_FLOAT_EQ(LatitudeLieuSlot[0], 66.5f);
    OptInt[1] = 5;   // a system that works everywhere
    EXPECT_TRUE(AppliquerChampPalette(true, 1));
    EXPECT_NEAR(LatitudeLieuSlot[0], 66 + 31 / 60.0, 1e-5);
}

TEST_F(ChampsPalette, WithFreeDatesAStepBelowTheEquatorTurnsTheLetterSouth)
{
    LangueChargee langue{2, QStringLiteral("US")};
    OptInt[260] = 1;
    LatitudeLieuSlot[0] = 0.0f;
    MajPaletteCartes();
    EXPECT_EQ(Palette.LibNSEW[1], QStringLiteral("N"));
    ChampPalette = 10;
    EXPECT_TRUE(AppliquerChampPalette(true, -1));
    EXPECT_EQ(Palette.LibNSEW[1], QStringLiteral("S"));
    EXPECT_NEAR(LatitudeLieuSlot[0], -1 / 60.0, 1e-6);
    // The letter clicked turns the hemisphere back.
    InverserHemisphere(1);
    EXPECT_EQ(Palette.LibNSEW[1], QStringLiteral("N"));
    EXPECT_NEAR(LatitudeLieuSlot[0], 1 / 60.0, 1e-6);
    InverserHemisphere(0);
    EXPECT_EQ(Palette.LibNSEW[0], QStringLiteral("W"));
    EXPECT_FLOAT_EQ(LongitudeLieuSlot[0], -2.35f);
}

struct CasOrdre {
    const char* ordre;
    int16_t champ;          // the field clicked: the first one shown in that order
    const char* texte;
};

TEST_F(ChampsPalette, ATypedDateFollowsEachOfTheSixDateOrders)
{
    // 14 July 1989: Julian day 2447721.5 at 0h (USNO converter).
    const CasOrdre cas[] = {
        {"JMA", 0, "14.7.1989"}, {"MJA", 1, "7.14.1989"}, {"JAM", 0, "14.1989.7"},
        {"AJM", 2, "1989.14.7"}, {"AMJ", 2, "1989.7.14"}, {"MAJ", 1, "7.1989.14"},
    };
    for (const CasOrdre& c : cas) {
        SCOPED_TRACE(c.ordre);
        Placer(0, 1, 1, 2000, 0);
        OrdreDate = QString::fromLatin1(c.ordre);
        ChampPalette = c.champ;
        ASSERT_TRUE(SaisirTexte(QString::fromLatin1(c.texte)));
        EXPECT_EQ(Champs(0), QStringLiteral("14 7 1989 0 0 0"));
        EXPECT_NEAR(JourJulienSlot[0] + 2451545.0, JourJulienGregorien(1989, 7, 14, 2447721.5), 1e-6);
    }
}

TEST_F(ChampsPalette, ATypedDateAndTimeFillTheLineAndComponentsOutOfBoundsAreIgnored)
{
    Placer(0, 1, 1, 2000, 0);
    ChampPalette = 0;
    ASSERT_TRUE(SaisirTexte(QStringLiteral("14.7.1989.10.30.15")));
    EXPECT_EQ(Champs(0), QStringLiteral("14 7 1989 10 30 15"));
    // A year beyond the computable years is outside the year field's bounds: only the day and
    // the month are taken.
    EXPECT_TRUE(SaisirTexte(QStringLiteral("2.2.9500")));
    EXPECT_EQ(Champs(0), QStringLiteral("2 2 1989 10 30 15"));
    // A component outside its field's bounds is ignored for that field.
    ASSERT_TRUE(SaisirTexte(QStringLiteral("40.3")));
    EXPECT_EQ(Champs(0), QStringLiteral("2 3 1989 10 30 15"));
}

TEST_F(ChampsPalette, AShiftClickStepsAndHoldsTheInputBoxForTwoTicks)
{
    Placer(0, 31, 1, 2001, 0);
    ChampPalette = 0;
    CliquerChampPalette(BoutonSouris::Gauche, true, false);
    EXPECT_EQ(Champs(0), QStringLiteral("1 2 2001 0 0 0"));
    EXPECT_EQ(DelaiSaisieChamp, 2);
    EXPECT_FALSE(SaisirTexte(QStringLiteral("5.5.2005")));   // the click that follows opens nothing
    CliquerChampPalette(BoutonSouris::Gauche, false, true);
    EXPECT_EQ(Champs(0), QStringLiteral("31 1 2001 0 0 0"));
    // Ctrl with the right button pastes a date.
    DelaiSaisieChamp = 0;
    CliquerChampPalette(BoutonSouris::Droit, false, true, QStringLiteral("24.12.1999"));
    EXPECT_EQ(Champs(0), QStringLiteral("24 12 1999 0 0 0"));
}

TEST_F(ChampsPalette, TheUnitButtonsStepTheLevelTwoLine)
{
    CalendrierSlot[1] = 0;
    JourJulienSlot[1] = GestionDate::JourJ2000(0, 31.f, 12.f, 2020.f) + 23.5 / 24.0;
    MajPaletteCartes();
    EXPECT_TRUE(PasserChampDate(BoutonSouris::Gauche, 1));   // + 1 hour
    EXPECT_EQ(Champs(1), QStringLiteral("1 1 2021 0 30 0"));
    EXPECT_TRUE(PasserChampDate(BoutonSouris::Droit, 4));    // - 1 year
    EXPECT_EQ(Champs(1), QStringLiteral("1 1 2020 0 30 0"));
    EXPECT_NEAR(JourJulienSlot[1] + 2451545.0, JourJulienGregorien(2020, 1, 1, 2458849.5) + 0.5 / 24.0, 1e-6);
}

TEST_F(ChampsPalette, TheOlderLayoutIgnoresTheThirdLine)
{
    PaletteOnglets = false;
    ChampPalette = 22;
    EXPECT_FALSE(AppliquerChampPalette(true, 1));
    EXPECT_FALSE(RepartirDateSaisie());
}

TEST_F(ChampsPalette, TheDateFieldsStandInTheDateOrder)
{
    EXPECT_EQ(OrdreChampsDate(QStringLiteral("JMA")), (std::array<int, 3>{0, 1, 2}));
    EXPECT_EQ(OrdreChampsDate(QStringLiteral("MJA")), (std::array<int, 3>{1, 0, 2}));
    EXPECT_EQ(OrdreChampsDate(QStringLiteral("AMJ")), (std::array<int, 3>{2, 1, 0}));
    EXPECT_EQ(OrdreChampsDate(QStringLiteral("AJM")), (std::array<int, 3>{1, 2, 0}));
}

struct CasAvance {
    int16_t commande;
    const char* pas;          // typed after the set-up ("" keeps the default)
    const char* attendu;
};

TEST_F(ChampsPalette, TheTimeAdvanceTextNamesStepAndUnit)
{
    LangueChargee langue{2, QStringLiteral("US")};
    const CasAvance cas[] = {
        {48, "", "1 Moon"}, {149, "2", "2 x 12 Moon"}, {78, "3", "3 days"}, {96, "", ""},
        {80, "", "1 Years"}, {376, "", "0.5 Moon"}, {407, "", "365.2421875 days"},
    };
    for (const CasAvance& c : cas) {
        SCOPED_TRACE(c.commande);
        CommandeCarte = c.commande;
        CommandeAvanceTemps = 0;
        MemoAvanceTemps.Pas = QStringLiteral("1       ");
        MajAvanceTemps();
        if (*c.pas) Palette.TxtAvceTps = QString::fromLatin1(c.pas);
        EXPECT_EQ(GetTexteAvanceTemps(), QString::fromLatin1(c.attendu));
    }
    CommandeCarte = 254;
}

TEST_F(ChampsPalette, TheStepIsReadWithACommaAndAnEmptyStepBecomesOne)
{
    Palette.TxtAvceTps = QStringLiteral("2,5");
    EXPECT_DOUBLE_EQ(GetPasAvanceTemps(), 2.5);
    Palette.TxtAvceTps = QStringLiteral("abc");
    EXPECT_DOUBLE_EQ(GetPasAvanceTemps(), 1.0);
    EXPECT_EQ(Palette.TxtAvceTps, QStringLiteral("1"));
    Palette.TxtAvceTps = QStringLiteral("0");
    EXPECT_DOUBLE_EQ(GetPasAvanceTemps(), 1.0);
}

TEST_F(ChampsPalette, TheValueMenuCountsTheDaysOfTheLinesMonth)
{
    EXPECT_EQ(NombreArticlesMenuOutil(0, 0, 2, 2000), 29);
    EXPECT_EQ(NombreArticlesMenuOutil(0, 0, 2, 1900), 28);
    EXPECT_EQ(NombreArticlesMenuOutil(1, 0, 2, 1900), 29);   // Julian: every fourth year
    EXPECT_EQ(NombreArticlesMenuOutil(0, 1, 1, 2000), 12);
    EXPECT_EQ(NombreArticlesMenuOutil(0, 3, 1, 2000), 24);
    EXPECT_EQ(NombreArticlesMenuOutil(0, 4, 1, 2000), 60);
    EXPECT_EQ(NombreArticlesMenuOutil(0, 2, 1, 2000), -1);
    EXPECT_EQ(NombreArticlesMenuOutil(0, 9, 1, 2000), -1);
}

}  // namespace essai_champs_palette
