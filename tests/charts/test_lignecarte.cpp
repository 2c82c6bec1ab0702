// The chart line: split, load into a slot, rebuild, offset codes, bad lines.

#include "charts/DonneesCarte.h"
#include "charts/LigneCarte.h"
#include "core/CartesSlots.h"
#include "outils_cartes.h"

#include <cmath>

namespace essai_lignecarte {

namespace {

// Julian day of 1965 March 15, 0h UT: 2438834.5 (1965 January 1.0 is 2438761.5, plus 73 days).
constexpr double kJour19650315 = 2438834.5 - 2451545.0;

// Numbers the fields from 1 to 12, as LigneCarte::Champ does, so two lines can be compared field
// by field and a mismatch shows which field differs.
QStringList Champs(const QString& ligne)
{
    QStringList r;
    for (int i = 1; i <= 12; ++i) r << LigneCarte::Champ(ligne, i);
    return r;
}

class LigneCarteTest : public CartesTest {};

TEST_F(LigneCarteTest, ReferenceLineSplitsAndRebuildsToTheSameTwelveFields)
{
    EnregLigneCarte e;
    // Starts at true so that the check below proves the split clears the flag itself on a good
    // line.
    bool erreur = true;
    SA::DecouperLigneCarte(false, kLigneReference, e, erreur);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(e.Nom, "Raroza");
    EXPECT_EQ(e.Prenom, "Jean");
    EXPECT_EQ(e.Pays, "France");
    // The region part keeps the country's name when it does not begin with it.
    EXPECT_EQ(e.Region, "France Ile-de-France");
    EXPECT_EQ(e.CodeDecalage, "01E00");
    EXPECT_EQ(e.Notes, "Born at home");
    const QString refaite = SA::RecomposerLigneCarte(e);
    EXPECT_EQ(Champs(refaite), Champs(kLigneReference)) << refaite.toStdString();
    // The rebuild also leaves its result in the global LigneCarteCourante, so code that reads that
    // global sees the line last rebuilt.
    EXPECT_EQ(LigneCarteCourante, refaite);
}

TEST_F(LigneCarteTest, ReferenceLineLoadsAtItsUniversalTime)
{
    bool erreur = false;
    SA::ChargerLigneCarte(false, 0, kLigneReference, erreur);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(NomSlot[0], "Raroza");
    EXPECT_EQ(PrenomSlot[0], "Jean");
    // The stored offset carries an extra millionth of an hour. Near 1.0 the float comparison
    // allows about 5e-7, so a plain 1.0f would fail here.
    EXPECT_FLOAT_EQ(DecalageUTSlot[0], 1.0f + 1e-6f);
    EXPECT_EQ(TypeDecalageSlot[0], 1);
    EXPECT_EQ(SansHeureSlot[0], 0);
    EXPECT_EQ(CalendrierSlot[0], 0);
    // 14:30 local at UT+1 is 13:30 UT.
    EXPECT_NEAR(JourJulienSlot[0], kJour19650315 + 13.5 / 24.0, 1e-6);
    // 2E21 is 2 + 21/60 = 2.35 degrees, east and north counting as positive. The tolerance of 1e-4
    // degree is far below one minute of arc (0.0167), so a minute lost in reading would show.
    EXPECT_NEAR(LongitudeLieuSlot[0], 2.35f, 1e-4);
    EXPECT_NEAR(LatitudeLieuSlot[0], 48.0f + 52.0f / 60.0f, 1e-4);
    EXPECT_EQ(LieuAtlasSlot[0], -1);
    EXPECT_EQ(ComplementsSlot[0].Sexe, "M");
    EXPECT_EQ(ComplementsSlot[0].Informations, "Born at home");
    EXPECT_EQ(S0A::GetSexeCarte(0), "M");
}

// One offset code and what the slot must hold after loading it. In the cases below, heures differs
// from 0 just for the codes with "%" or a final dot.
struct CasDecalage {
    const char* date;
    const char* code;
    int16_t type;
    float decalage;
    int16_t heures;
    int16_t sansHeure;
    double heureUT;  // hours after 1965-03-15 0h UT
};

TEST_F(LigneCarteTest, EachOffsetCodeLoadsAsItsKind)
{
    // Universal time is the local time less the offset: "05W00." gives 14.5 + 5 = 19.5, and
    // "05E30" gives 14.5 - 5.5 = 9.0. A code with NH loads with offset 0, even "01E00NH"; a date
    // without a time then counts as noon, while a time that is given is kept (14.5). In a "%" code
    // the offset stands before the sign and the standard zone after it.
    const CasDecalage cas[] = {
        {"1965031514.30", "01E00", 1, 1.0f, 0, 0, 13.5},
        {"19650315", "01E00NH", 2, 0.0f, 0, 1, 12.0},
        {"1965031514.30", "NH", 2, 0.0f, 0, 1, 14.5},
        {"1965031514.30", "UT", 3, 0.0f, 0, 0, 14.5},
        {"1965031514.30", "01E00%01E00", 5, 1.0f, 1, 0, 13.5},
        {"1965031514.30", "05W00.", 4, -5.0f, -5, 0, 19.5},
        {"1965031514.30", "05E30", 1, 5.5f, 0, 0, 9.0},
        // Local mean time: 2 deg 21' east is 2.35 / 15 hours ahead.
        {"1965031514.30", "LMT", 6, 2.35f / 15.0f, 0, 0, 14.5 - 2.35 / 15.0},
    };
    for (const CasDecalage& c : cas) {
        SCOPED_TRACE(c.code);
        // Both values go in through one arg call, which fills the markers in a single pass: the
        // "%01" inside the code "01E00%01E00" stays text and is not taken for a marker.
        const QString ligne = QStringLiteral("Raroza*Jean,%1,002E2100,48N5200,France,Paris,%2,M.,,,,")
                                  .arg(QLatin1String(c.date), QLatin1String(c.code));
        bool erreur = false;
        // Each case reloads slot 1, so a load must also reset what the case before left there,
        // such as the SansHeureSlot of 1 set by "NH" and expected to be 0 again for "UT".
        SA::ChargerLigneCarte(false, 1, ligne, erreur);
        EXPECT_FALSE(erreur);
        EXPECT_EQ(TypeDecalageSlot[1], c.type);
        EXPECT_NEAR(DecalageUTSlot[1], c.decalage, 1e-4);
        EXPECT_EQ(HeuresDecalageSlot[1], c.heures);
        EXPECT_EQ(SansHeureSlot[1], c.sansHeure);
        EXPECT_NEAR(JourJulienSlot[1], kJour19650315 + c.heureUT / 24.0, 2e-6);
    }
}

// A chart kept in local true time (offset field "ALT") loads at its moment in universal time: the
// sundial's time less the place's longitude and the equation of time of the day. Reference: Meeus,
// Astronomical Algorithms, example 28.b: on 1992 October 13.0 (JD 2448908.5) the equation of time
// is +13m 42.6s (the Sun 13.7094 minutes ahead of the mean sun); the second between its full
// formula and the mean sun of the entry form is within the tolerance.
TEST_F(LigneCarteTest, AChartInLocalTrueTimeLoadsAtItsUniversalTime)
{
    // Slot days are counted from J2000.0 (JD 2451545.0), which makes this date -2636.5.
    constexpr double kJour19921013 = 2448908.5 - 2451545.0;
    constexpr double kEquationHeures = 13.7094 / 60.0;
    struct Cas {
        const char* lieu;
        const char* longitude;
        double degres;
    };
    for (const Cas& c : {Cas{"Greenwich", "000E0000", 0.0}, Cas{"New York", "074W0000", -74.0}}) {
        SCOPED_TRACE(c.lieu);
        const QString ligne = QStringLiteral("Cadran*Anne,1992101300.00,%1,40N4300,Pays,%2,ALT,F,,,,")
                                  .arg(QLatin1String(c.longitude), QLatin1String(c.lieu));
        bool erreur = false;
        SA::ChargerLigneCarte(false, 1, ligne, erreur);
        EXPECT_FALSE(erreur);
        EXPECT_EQ(TypeDecalageSlot[1], 7);
        // At Greenwich the offset is 0.2285 h, so midnight by the sundial falls at 23:46:17 UT on
        // the day before. At 74 degrees west it is -4.9333 + 0.2285 = -4.7048 h, which gives about
        // 04:42:17 UT on the same day.
        const double decalage = c.degres / 15.0 + kEquationHeures;
        EXPECT_NEAR(DecalageUTSlot[1], decalage, 2.0 / 3600.0);
        EXPECT_NEAR(JourJulienSlot[1], kJour19921013 - decalage / 24.0, 2.0 / 86400.0);
    }
}

TEST_F(LigneCarteTest, CoordinatesGivenTheOtherWayRoundLoadAlike)
{
    bool erreur = false;
    SA::ChargerLigneCarte(false, 0, QStringLiteral("A,1965031514.30,48N5200,2E2100,France,Paris,01E00,,,,,"), erreur);
    // Copied before the second load, which writes to the same slot.
    const float lon = LongitudeLieuSlot[0], lat = LatitudeLieuSlot[0];
    SA::ChargerLigneCarte(false, 0, QStringLiteral("A,1965031514.30,2E2100,48N5200,France,Paris,01E00,,,,,"), erreur);
    EXPECT_FLOAT_EQ(LongitudeLieuSlot[0], lon);
    EXPECT_FLOAT_EQ(LatitudeLieuSlot[0], lat);
    // Needed besides the two comparisons: two loads that both took latitude for longitude would
    // still agree with each other.
    EXPECT_NEAR(lon, 2.35f, 1e-4);
}

TEST_F(LigneCarteTest, ShortLinesQuotesLongLinesAndNotes)
{
    // A name set beforehand shows whether the slot was touched. The first line has five commas and
    // no offset field: it is passed over without an error or a message. With the sixth comma the
    // next line loads.
    NomSlot[2] = QStringLiteral("Avant");
    bool erreur = false;
    SA::ChargerLigneCarte(false, 2, QStringLiteral("X,1965031514.30,002E2100,48N5200,France,Paris"), erreur);
    EXPECT_EQ(NomSlot[2], "Avant");
    EXPECT_FALSE(erreur);
    EXPECT_TRUE(boites->textes.isEmpty());

    SA::ChargerLigneCarte(false, 2, QStringLiteral("Sept,1965031514.30,002E2100,48N5200,France,Paris,01E00"), erreur);
    EXPECT_EQ(NomSlot[2], "Sept");
    EXPECT_TRUE(ComplementsSlot[2].Informations.isEmpty());

    // The quotes around the first field are dropped before it is split at the star. The notes
    // begin after the eleventh comma and run to the end of the line, so their own commas are kept.
    SA::ChargerLigneCarte(
        false, 2, QStringLiteral("\"Quoted*Name\",1965031514.30,002E2100,48N5200,F,P,01E00,,,,,a, b, c"), erreur);
    EXPECT_EQ(NomSlot[2], "Quoted");
    EXPECT_EQ(PrenomSlot[2], "Name");
    EXPECT_EQ(ComplementsSlot[2].Informations, "a, b, c");

    EnregLigneCarte e;
    // The comma after 32,000 characters is cut off: the silent split finds no first field.
    SA::DecouperLigneCarte(true, QString(40000, u'x') + QStringLiteral(",1965031514.30,a,b,c,d,e"), e, erreur);
    EXPECT_FALSE(erreur);
    EXPECT_TRUE(e.Nom.isEmpty());
    // Here the first comma comes before the cut, so the name is found and then shortened to its
    // field width.
    SA::DecouperLigneCarte(true, QString(31000, u'x') + QStringLiteral(",1965031514.30,a,b,c,d,e"), e, erreur);
    EXPECT_EQ(e.Nom.size(), LargeursLigne::Nom);
}

TEST_F(LigneCarteTest, LineWithoutItsSixCommasAsksAndCancelSetsTheStop)
{
    // The answer has to be in place before the split, which asks its question during the call.
    Repondre(Messages::Reponse::Annuler);
    EnregLigneCarte e;
    bool erreur = false;
    SA::DecouperLigneCarte(false, QStringLiteral("Nom,1965,x"), e, erreur);
    EXPECT_TRUE(erreur);
    EXPECT_TRUE(FlagAbandon);
    ASSERT_EQ(boites->titres.size(), 1);
    EXPECT_EQ(boites->titres[0], "?");
    // The flag is still true from the call before, so the silent split has to clear it. It asks
    // nothing and keeps the fields it finds.
    SA::DecouperLigneCarte(true, QStringLiteral("Nom,1965,x"), e, erreur);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(e.Nom, "Nom");
}

TEST_F(LigneCarteTest, JulianAndHistoricalYears)
{
    bool erreur = false;
    SA::ChargerLigneCarte(false, 0, QStringLiteral("A,1965031514.30J,002E2100,48N5200,F,P,UT,,,,,"), erreur);
    EXPECT_EQ(CalendrierSlot[0], 1);
    // The Julian date is 13 days after the Gregorian date of the same numbers in 1965.
    EXPECT_NEAR(JourJulienSlot[0], kJour19650315 + 13.0 + 14.5 / 24.0, 1e-6);

    // With the H suffix the year is a historical one, which has no year 0: -44 becomes -43 in the
    // astronomical count. GetDat0 returns its result through the globals AnneeDat, MoisDat and
    // JourDat.
    SA::ChargerLigneCarte(false, 0, QStringLiteral("Caesar,-44031512.00H,012E3000,41N5400,I,Rome,UT,,,,,"), erreur);
    GestionDate::GetDat0(0, CalendrierSlot[0], JourJulienSlot[0]);
    EXPECT_EQ(AnneeDat, -43.0f);
    EXPECT_EQ(MoisDat, 3.0f);
    EXPECT_EQ(JourDat, 15.0f);
}

TEST_F(LigneCarteTest, BadSummerHoursGoToGamErrorInBatchRuns)
{
    // Must be set before the load: with this start code a bad line is written to GamError.txt in
    // the documents folder and no box is shown.
    CodeDemarrage = 971;
    bool erreur = false;
    SA::ChargerLigneCarte(false, 0, QStringLiteral("Raroza,1965031514.30,002E2100,48N5200,F,P,01E00%20E00,,,,,"),
                          erreur);
    EXPECT_TRUE(erreur);
    EXPECT_TRUE(boites->textes.isEmpty());
    const QByteArray journal = Lire(DossierDocuments + QStringLiteral("GamError.txt"));
    EXPECT_EQ(journal.count('\n'), 1);
    EXPECT_TRUE(journal.startsWith("Raroza"));
    EXPECT_TRUE(journal.contains("01E00%"));
}

TEST_F(LigneCarteTest, ComplementFieldsOfALine)
{
    // Complement n is field n + 8 of the line, so complement 2 is field 10. A line too short for
    // it is padded with commas up to twelve, and the slot's own record is updated in the same
    // call.
    const QString deux = S0A::SetComplementSlot(0, QStringLiteral("A,B"), 2, QStringLiteral("XY"));
    EXPECT_EQ(deux.count(u','), 12);
    EXPECT_EQ(LigneCarte::Champ(deux, 10), "XY");
    EXPECT_EQ(ComplementsSlot[0].Codage2, "XY");
    // On a full line the neighbouring fields stay where they are: the notes are still field 12.
    const QString pleine = S0A::SetComplementSlot(0, kLigneReference, 2, QStringLiteral("Z"));
    EXPECT_EQ(LigneCarte::Champ(pleine, 10), "Z");
    EXPECT_EQ(LigneCarte::Champ(pleine, 12), "Born at home");
    EXPECT_EQ(S0A::GetChampComplement(kLigneReference, 4), "Born at home");
    EXPECT_EQ(S0A::GetChampComplement(QStringLiteral("A,B"), 1), "");
    // The letter's case does not matter, and an empty text has a code of its own, 2.
    EXPECT_EQ(S0A::GetCodeSexe(QStringLiteral("m")), 0);
    EXPECT_EQ(S0A::GetCodeSexe(QStringLiteral("F")), 1);
    EXPECT_EQ(S0A::GetCodeSexe(QString()), 2);
    EXPECT_EQ(S0A::TexteNeLe(2), S0A::TexteNeLe(-1));
    EXPECT_EQ(S0A::TexteNeLe(1), "née le");
}

TEST_F(LigneCarteTest, SlotRecordKeepsLatitudeAndLongitudeApartAndCutsNames)
{
    DonneesCarte d;
    // Two different values, so that a swap on the way from slot 3 through the copy to slot 1 would
    // show.
    d.Latitude = 48.5f;
    d.Longitude = 2.25f;
    d.Nom = QString(80, u'n');
    S0A::SetDonneesCarte(3, d);
    const DonneesCarte copie = S0A::GetDonneesCarte(3);
    S0A::SetDonneesCarte(1, copie);
    EXPECT_FLOAT_EQ(LatitudeLieuSlot[1], 48.5f);
    EXPECT_FLOAT_EQ(LongitudeLieuSlot[1], 2.25f);
    EXPECT_EQ(NomSlot[1].size(), 70);
}

TEST_F(LigneCarteTest, ProtectedLinesDecipherBackToChartLines)
{
    // The name field stays readable at the head of the line while the town does not. Deciphering
    // with 2 as second argument gives the exact line back; with 1 the line is returned as it came.
    const QString chiffree = S0A::ChiffrerLigneProtegee(kLigneReference);
    EXPECT_TRUE(chiffree.startsWith(QStringLiteral("Raroza*Jean,")));
    EXPECT_FALSE(chiffree.contains(QStringLiteral("Paris")));
    EXPECT_EQ(S0A::DechiffrerLigneProtegee(chiffree, 2, false), kLigneReference);
    EXPECT_EQ(S0A::DechiffrerLigneProtegee(chiffree, 1, false), chiffree);
}

}  // namespace

}  // namespace essai_lignecarte
