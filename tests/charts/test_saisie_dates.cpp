// The date and time boxes of an entry level: the keys they accept and the focus moves of some
// keys, a box and its scroll bar following each other, the reading of the boxes into a day number
// (defaults, noon without an hour, the calendars) and the universal-time label's calendar marks.

#include "outils_saisie.h"

#include "charts/FlecheSaisie.h"
#include "charts/SaisieDates.h"

namespace essai_saisie_dates {

namespace {

class DatesTest : public SaisieTest {
protected:
    void SetUp() override
    {
        SaisieTest::SetUp();
        servicesEntree.Bip = [this] { ++bips; };
        Debuter(-1);
        NiveauxSaisie.NiveauSaisieCourant = 0;
    }
    int bips = 0;
};

TEST_F(DatesTest, RangesOfTheBoxes)
{
    EXPECT_EQ(S0A::GetPlageCaseDate(0).maximum, 31);
    EXPECT_EQ(S0A::GetPlageCaseDate(1).maximum, 12);
    EXPECT_EQ(S0A::GetPlageCaseDate(3).maximum, 23);
    EXPECT_EQ(S0A::GetPlageCaseDate(5).maximum, 59);
    const S0A::PlageCaseDate an = S0A::GetPlageCaseDate(2);
    EXPECT_LE(an.minimum, -4000);
    EXPECT_GE(an.maximum, 8000);
    CodeDemarrage = 991;
    EXPECT_EQ(S0A::GetPlageCaseDate(2).minimum, -13000);
    EXPECT_EQ(S0A::GetPlageCaseDate(2).maximum, 17000);
    CodeDemarrage = 0;
}

TEST_F(DatesTest, KeysOfADateBox)
{
    const struct {
        int16_t k;
        char touche;
        const char* texte;
        int curseur;
        bool selection;
        int attendu;          // 0: dropped
        const char* reste;    // the box's text before the key goes in
    } cas[] = {
        {0, '7', "", 0, false, '7', ""},
        {0, 'a', "", 0, false, 0, ""},
        {0, '-', "", 0, false, 0, ""},
        {2, '-', "", 0, false, '-', ""},
        {2, '-', "44", 0, false, '-', "44"},
        {2, '-', "-44", 0, false, 0, "-44"},      // a second minus
        {2, '-', "44", 1, false, 0, "44"},        // not at the start
        {0, '\b', "25", 2, false, '\b', "25"},
        {0, 22, "25", 2, false, 22, "25"},         // paste
        // "1" between the digits of 25: 215 would be out of range, the last digit falls off.
        {0, '1', "25", 1, false, '1', "2"},
        {0, '1', "12", 1, false, '1', "1"},        // 112 is beyond 31 too
        {3, '0', "2", 0, false, '0', "2"},         // 02 is in range
        {0, '9', "25", 2, false, '9', "25"},       // at the end: the change of the box checks it
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.texte) + " + " + c.touche);
        const S0A::ToucheCaseDate r =
            S0A::FiltrerToucheDate(0, c.k, c.touche, QString::fromLatin1(c.texte), c.curseur, c.selection);
        EXPECT_EQ(r.touche, c.attendu);
        EXPECT_EQ(r.texte, QString::fromLatin1(c.reste));
        EXPECT_EQ(r.curseur, c.curseur);
    }
}

TEST_F(DatesTest, KeysThatMoveTheFocus)
{
    // Entry of two levels from the natal chart: "&" back, "<" and ">" to the other level, the
    // space on to the next box.
    const struct {
        int16_t niveau, k;
        char touche;
        const char* focus;
        int index;
    } cas[] = {
        {0, 2, '&', "Txts", 1},  {0, 0, '&', "TxtVil", 0}, {1, 3, '<', "Txts", 3}, {0, 3, '>', "Txts", 9},
        {0, 0, ' ', "Txts", 1},  {1, 2, ' ', "Txts", 9},   {0, 3, ' ', "TxtVil", 0},
    };
    NiveauxSaisie.Niveaux[0].Seconde = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(1, c.touche) + " in box " + std::to_string(c.niveau * 6 + c.k));
        FormulaireSaisie.Focus.clear();
        const S0A::ToucheCaseDate r = S0A::FiltrerToucheDate(c.niveau, c.k, c.touche, QString(), 0, false);
        EXPECT_EQ(r.touche, 0);
        EXPECT_EQ(FormulaireSaisie.Focus, QString::fromLatin1(c.focus));
        EXPECT_EQ(FormulaireSaisie.IndexFocus, c.index);
    }
    // With seconds, the full form's space goes on from the hour to the minute box.
    NiveauxSaisie.Niveaux[0].Seconde = 1;
    S0A::FiltrerToucheDate(0, 3, ' ', QString(), 0, false);
    EXPECT_EQ(FormulaireSaisie.Focus, QStringLiteral("Txts"));
    EXPECT_EQ(FormulaireSaisie.IndexFocus, 4);
    // A space over a selection replaces it; in other entry kinds "&" is a refused key.
    EXPECT_EQ(S0A::FiltrerToucheDate(0, 0, ' ', QStringLiteral("12"), 0, true).touche, 0);
    Debuter(1);
    FormulaireSaisie.Focus.clear();
    EXPECT_EQ(S0A::FiltrerToucheDate(0, 2, '&', QString(), 0, false).touche, 0);
    EXPECT_TRUE(FormulaireSaisie.Focus.isEmpty());
}

// In the month-day-year order of the English library the boxes stand month first: the focus
// given after the town is chosen, the first box of a level, the space and "&" follow the boxes
// as they stand on the form, not their numbers (the day box is 0, the month box 1).
TEST_F(DatesTest, InTheMonthDayYearOrderTheFocusFollowsTheBoxesAsTheyStand)
{
    const QString ordre = OrdreDate;
    OrdreDate = QStringLiteral("MJA");
    NiveauxSaisie.Niveaux[0].Seconde = 0;
    const struct {
        int16_t k;
        char touche;
        const char* focus;
        int index;
    } cas[] = {
        {1, ' ', "Txts", 0}, {0, ' ', "Txts", 2}, {2, '&', "Txts", 0}, {0, '&', "Txts", 1}, {1, '&', "TxtVil", 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(1, c.touche) + " in box " + std::to_string(c.k));
        FormulaireSaisie.Focus.clear();
        EXPECT_EQ(S0A::FiltrerToucheDate(0, c.k, c.touche, QString(), 0, false).touche, 0);
        EXPECT_EQ(FormulaireSaisie.Focus, QString::fromLatin1(c.focus));
        EXPECT_EQ(FormulaireSaisie.IndexFocus, c.index);
    }
    // The town chosen, the date is asked for in its first box: the month's.
    FormulaireSaisie.Focus.clear();
    GestionSaisie::ActiverDefilementDate();
    EXPECT_EQ(FormulaireSaisie.Focus, QStringLiteral("Txts"));
    EXPECT_EQ(FormulaireSaisie.IndexFocus, 1);
    // A level that enters no name starts at its first date box too.
    const int16_t nom = NiveauxSaisie.Niveaux[0].Nom;
    NiveauxSaisie.Niveaux[0].Nom = 0;
    FormulaireSaisie.Focus.clear();
    S0A::FocusPremierChamp();
    EXPECT_EQ(FormulaireSaisie.Focus, QStringLiteral("Txts"));
    EXPECT_EQ(FormulaireSaisie.IndexFocus, 1);
    NiveauxSaisie.Niveaux[0].Nom = nom;
    OrdreDate = ordre;
}

TEST_F(DatesTest, ATypedValueBeyondTheRangeIsRefusedWithABeep)
{
    Niv(0).Dates[0] = QStringLiteral("3");
    EXPECT_FALSE(S0A::ChangerCaseDate(0, 0, QStringLiteral("32")));
    EXPECT_EQ(bips, 1);
    EXPECT_EQ(Niv(0).Dates[0], QStringLiteral("3"));
    EXPECT_TRUE(S0A::ChangerCaseDate(0, 0, QStringLiteral("31")));
    EXPECT_EQ(Niv(0).Dates[0], QStringLiteral("31"));
    // The year takes a leading minus and waits for its digits.
    EXPECT_TRUE(S0A::ChangerCaseDate(0, 2, QStringLiteral("-")));
    EXPECT_TRUE(S0A::ChangerCaseDate(0, 2, QStringLiteral("-44")));
    EXPECT_EQ(Niv(0).Dates[2], QStringLiteral("-44"));
    EXPECT_EQ(bips, 1);
}

TEST_F(DatesTest, EmptyingAnHourEmptiesItsMinutesAndSeconds)
{
    for (int16_t l : {0, 1}) {
        SCOPED_TRACE(l);
        NiveauxSaisie.Niveaux[size_t(l)].Seconde = 1;
        Niv(l).Dates = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2000"), QStringLiteral("10"),
                        QStringLiteral("20"), QStringLiteral("30")};
        S0A::ChangerCaseDate(l, 3, QString());
        EXPECT_TRUE(Niv(l).Dates[3].isEmpty());
        EXPECT_TRUE(Niv(l).Dates[4].isEmpty());
        EXPECT_TRUE(Niv(l).Dates[5].isEmpty());
    }
}

TEST_F(DatesTest, ScrollingABox)
{
    const struct {
        int16_t k;
        int valeur;
        const char* heure;   // the hour box before
        int donne;
        const char* texte;
        const char* heureApres;
    } cas[] = {
        {0, 0, "10", 1, "1", "10"},   // a day never scrolls to 0
        {1, 0, "10", 1, "1", "10"},
        {4, 0, "", 0, "", "0"},       // a zero minute shows empty, and an empty hour gets 0
        {4, 15, "", 15, "15", "0"},
        {3, 0, "", 0, "0", "0"},
        {2, 0, "", 0, "0", ""},
        {5, 7, "9", 7, "7", "9"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.k) + " " + std::to_string(c.valeur));
        Niv(0).Dates = {QString(), QString(), QString(), QString::fromLatin1(c.heure), QString(), QString()};
        EXPECT_EQ(S0A::DefilerCaseDate(0, c.k, c.valeur), c.donne);
        EXPECT_EQ(Niv(0).Dates[size_t(c.k)], QString::fromLatin1(c.texte));
        if (c.k != 3) { EXPECT_EQ(Niv(0).Dates[3], QString::fromLatin1(c.heureApres)); }
    }
    // A level being emptied: every box empty, the hour box too.
    EffacementNiveau = true;
    Niv(0).Dates = {};
    S0A::DefilerCaseDate(0, 2, 1965);
    S0A::DefilerCaseDate(0, 4, 30);
    EXPECT_TRUE(Niv(0).Dates[2].isEmpty());
    EXPECT_TRUE(Niv(0).Dates[4].isEmpty());
    EXPECT_TRUE(Niv(0).Dates[3].isEmpty());
    EffacementNiveau = false;
}

TEST_F(DatesTest, TheSimplifiedFormsLastDateBoxFreesTheOffsetButton)
{
    Debuter(-1, true);
    NiveauxSaisie.NiveauSaisieCourant = 0;
    NiveauNouveau[0] = true;
    Niv(0).BoutonDUTActif = false;
    OrdreDate = QStringLiteral("JMA");
    S0A::ChangerCaseDate(0, 0, QStringLiteral("15"));   // the day: not the last box
    EXPECT_TRUE(NiveauNouveau[0]);
    EXPECT_FALSE(Niv(0).BoutonDUTActif);
    S0A::ChangerCaseDate(0, 2, QStringLiteral("1965"));
    EXPECT_FALSE(NiveauNouveau[0]);
    EXPECT_TRUE(Niv(0).BoutonDUTActif);
    EXPECT_FALSE(S0A::FlecheVisible());
}

TEST_F(DatesTest, DayNumbersOfTheBoxes)
{
    const struct {
        const char *j, *m, *a, *h, *mi;
        bool julien;
        double jour;       // days from J2000.0, legal time
        int sansHeure;
    } cas[] = {
        // 1 January 2000 at noon is day 0 (a millionth of an hour is always added).
        {"1", "1", "2000", "12", "00", false, 0.0, 0},
        {"1", "1", "2000", "", "", false, 0.0, 1},   // no hour: noon
        // 29 February 1900 does not exist in the Gregorian calendar: 1 March.
        {"29", "2", "1900", "12", "00", false, -36465.0, 0},
        {"1", "3", "1900", "12", "00", false, -36465.0, 0},
        // ... and is a day of the Julian one, 13 days later than the Gregorian 29 February.
        {"29", "2", "1900", "12", "00", true, -36453.0, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.j) + "." + c.m + "." + c.a + (c.julien ? " J" : ""));
        Niv(0).Dates = {c.j, c.m, c.a, c.h, c.mi, ""};
        Niv(0).Julien = c.julien;
        NiveauxSaisie.NiveauSaisieCourant = 0;
        ASSERT_TRUE(S0A::VerifierAnneeHeure(1));
        EXPECT_NEAR(JourSaisie, c.jour + 0.000001 / 24.0, 1e-9);
        EXPECT_EQ(SansHeureSaisie, c.sansHeure);
        EXPECT_EQ(CalendrierSaisie, c.julien ? 1 : 0);
    }
    Niv(0).Julien = false;
}

TEST_F(DatesTest, ASolarReturnLevelTakesTheNatalDayAndMonth)
{
    CommandeCarte = 83;
    Debuter(-1);
    NiveauxSaisie.Niveaux[1].Jour = NiveauxSaisie.Niveaux[1].Mois = 0;
    NiveauxSaisie.Niveaux[1].Heure = NiveauxSaisie.Niveaux[1].Minute = 0;
    Niv(0).Dates = {"15", "3", "1965", "14", "30", ""};
    Niv(1).Dates = {"", "", "2001", "", "", ""};
    Niv(1).Ville = QStringLiteral("Paris");
    NiveauxSaisie.NiveauSaisieCourant = 1;
    // The day and month boxes of the level are empty: the date is not complete.
    EXPECT_FALSE(S0A::VerifierAnneeHeure(1));
    Niv(1).Dates = {"1", "1", "2001", "", "", ""};
    ASSERT_TRUE(S0A::VerifierAnneeHeure(1));
    EXPECT_EQ(JourDat, 15);
    EXPECT_EQ(MoisDat, 3);
    EXPECT_EQ(AnneeDat, 2001);
    CommandeCarte = 249;
}

TEST_F(DatesTest, CalendarMarksOfTheUniversalTimeLabel)
{
    DecalageSaisie = 0;
    const struct {
        const char *j, *m, *a;
        bool julien;
        const char* fin;
        bool autreCalendrier;
    } cas[] = {
        {"15", "3", "1965", false, " ", false},
        {"15", "3", "1965", true, " J", true},
        {"1", "1", "1500", false, " G", true},
        {"1", "1", "1900", false, " ", true},   // before 1923: the other calendar in the tool tip
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.a) + (c.julien ? " J" : ""));
        Niv(0).Dates = {c.j, c.m, c.a, "12", "00", ""};
        Niv(0).Julien = c.julien;
        NiveauxSaisie.NiveauSaisieCourant = 0;
        S0A::AfficherDateUT(true);
        EXPECT_TRUE(Niv(0).LegendeUT.endsWith(QString::fromLatin1(c.fin))) << Niv(0).LegendeUT.toStdString();
        EXPECT_EQ(Niv(0).InfoBulleUT.contains(u'('), c.autreCalendrier) << Niv(0).InfoBulleUT.toStdString();
        EXPECT_TRUE(Niv(0).InfoBulleUT.startsWith(QStringLiteral("Calendrier ") +
                                                  (c.julien ? QStringLiteral("Julien") : QStringLiteral("Grégorien"))))
            << Niv(0).InfoBulleUT.toStdString();
    }
    Niv(0).Julien = false;
}

}  // namespace

}  // namespace essai_saisie_dates
