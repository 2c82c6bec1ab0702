// Pairing of the results of a date search into periods: entering and leaving an orb, successive
// ingresses of one planet (a backward ingress listed under the sign entered), opposite stations,
// the single events dropped from the lists, and the start of the searched period for a leaving
// without its entering. Dates are plain day numbers: only their order matters here.
#include "predictive/Appariement.h"

#include "astro/FichiersEphemerides.h"
#include "core/CartesSlots.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Restaurer.h"
#include "options/Options.h"
#include "predictive/Recherche.h"

#include <gtest/gtest.h>

namespace essai_appariement {

namespace {

constexpr double kDebut = 100, kFin = 465;

EnregistrementDate E(double jour, int16_t mobile, int16_t cible, int16_t genre, float valeur = 90)
{
    EnregistrementDate e;
    e.date1 = e.date2 = jour;
    e.mobile[0] = int16_t(mobile + 48);
    e.cible[0] = int16_t(cible + 48);
    e.genre = uint8_t(genre + 1);
    e.valeur = valeur;
    e.position1 = 0.5;
    e.position2 = 0.25;
    return e;
}

struct Ligne {
    double debut, fin;
    int16_t cible;
};

struct Cas {
    const char* nom;
    std::vector<EnregistrementDate> evenements;
    std::vector<Ligne> lignes;
};

// Each case's events paired in the context: its rows, their dates (an end of 0 not checked) and
// their target codes.
void VerifierCas(const std::vector<Cas>& cas, const DAT1::ContexteAppariement& c)
{
    for (const Cas& k : cas) {
        const auto r = DAT1::ApparierDates(k.evenements, c, true);
        ASSERT_EQ(r.size(), k.lignes.size()) << k.nom;
        for (size_t i = 0; i < r.size(); ++i) {
            EXPECT_DOUBLE_EQ(r[i].date1, k.lignes[i].debut) << k.nom << " row " << i;
            if (k.lignes[i].fin != 0) { EXPECT_DOUBLE_EQ(r[i].date2, k.lignes[i].fin) << k.nom << " row " << i; }
            EXPECT_EQ(r[i].Cible(), k.lignes[i].cible) << k.nom << " row " << i;
        }
    }
}

TEST(Appariement, EventsThatOpenAndCloseAPeriodBecomeOneRow)
{
    DAT1::ContexteAppariement c;
    c.debutPeriode = kDebut;
    c.finPeriode = kFin;
    c.momentSlot2 = kFin;
    const std::vector<Cas> cas = {
        {"entering, exact, leaving: one period and the exact date on its own",
         {E(110, 6, 3, -1), E(120, 6, 3, 0), E(150, 6, 3, 1)},
         {{110, 150, 3}, {120, 120, 3}}},
        {"an entering whose leaving never comes runs to the end of the period",
         {E(110, 6, 3, -1)},
         {{110, kFin, 3}}},
        {"a leaving without its entering starts at the start of the period",
         {E(130, 6, 3, 1)},
         {{kDebut, 130, 3}}},
        {"another aspect, another moving point: nothing closed",
         {E(110, 6, 3, -1), E(120, 6, 3, 1, 180), E(130, 5, 3, 1)},
         {{110, kFin, 3}, {kDebut, 120, 3}, {kDebut, 130, 3}}},
        {"successive ingresses close each other; backward, the sign before (Aries before Taurus)",
         {E(110, 5, -33, 4), E(120, 5, -33, 3), E(130, 5, -33, 4)},
         {{110, 120, -33}, {120, 130, -34}, {130, kFin, -33}}},
        {"before Aries comes Pisces, before the first house the twelfth",
         {E(110, 5, -34, 3), E(120, 5, -22, 3)},
         {{110, kFin, -23}, {120, kFin, -11}}},
        {"a retrograde station is closed by the next direct station of the same planet",
         {E(110, 2, 98, 0), E(115, 3, 99, 0), E(130, 2, 99, 0)},
         {{110, 130, 98}, {115, kFin, 99}, {130, kFin, 99}}},
        {"single events of other commands are dropped; a date of 0 becomes 0.000001",
         {E(110, 2, 3, 2), E(0, 2, 3, 0)},
         {{0.000001, 0, 3}}},
    };
    VerifierCas(cas, c);
}

// The periods of the primary directions shown as periods (a list kind other than 0 and 2, the orbs
// searched): a period that ends before the searched period is marked with the moving code 999
// (the graph's, never listed); one that begins before it starts at its start;
// without the periods shown both stay as found.
TEST(Appariement, ThePrimaryDirectionPeriodsAreClippedToTheSearchedPeriod)
{
    const struct {
        int16_t mode, cibles;
        bool periodes;
    } modes[] = {{1, 2, true}, {4, 4, true}, {6, 3, true}, {0, 2, false}, {2, 2, false}, {1, 1, false}};
    for (const auto& m : modes)
        EXPECT_EQ(DAT1::EstAffichagePeriodes(m.mode, m.cibles), m.periodes) << m.mode << ' ' << m.cibles;
    DAT1::ContexteAppariement c;
    c.debutPeriode = kDebut;
    c.finPeriode = kFin;
    c.momentSlot2 = kFin;
    const std::vector<EnregistrementDate> evenements = {E(60, 6, 3, -1), E(80, 6, 3, 1), E(90, 5, 3, -1),
                                                        E(150, 5, 3, 1)};
    for (bool periodes : {true, false}) {
        SCOPED_TRACE(periodes);
        c.periodesDirections = periodes;
        const auto r = DAT1::ApparierDates(evenements, c, true);
        ASSERT_EQ(r.size(), 2u);
        EXPECT_DOUBLE_EQ(r[0].date1, periodes ? kDebut : 60);
        EXPECT_DOUBLE_EQ(r[0].date2, 80);
        EXPECT_EQ(r[0].Mobile(), periodes ? DAT1::kMobilePeriodeAvant : 6);
        EXPECT_DOUBLE_EQ(r[1].date1, periodes ? kDebut : 90);
        EXPECT_DOUBLE_EQ(r[1].date2, 150);
        EXPECT_EQ(r[1].Mobile(), 5);
    }
}

// The retrograde zone: its entry (108) is closed by the leaving of its end (109), whatever their
// degrees; an entry does not close an entry (the leaving then runs from the start of the period).
TEST(Appariement, TheEndOfARetrogradeZoneClosesItsEntry)
{
    DAT1::ContexteAppariement c;
    c.debutPeriode = kDebut;
    c.finPeriode = kFin;
    c.momentSlot2 = kFin;
    const std::vector<Cas> cas = {
        {"the entry closed by the end", {E(110, 2, 108, -1, 200), E(130, 2, 109, 1, 215)}, {{110, 130, 108}}},
        {"an entry does not close an entry",
         {E(110, 2, 108, -1, 200), E(140, 2, 108, 1, 200)},
         {{110, 0, 108}, {kDebut, 140, 108}}},
        {"another planet's end closes nothing",
         {E(110, 2, 108, -1, 200), E(140, 3, 109, 1, 200)},
         {{110, 0, 108}, {kDebut, 140, 109}}},
    };
    VerifierCas(cas, c);
}

// Under start code 324 a zone's crossing closes the open row of the same degree (to 0.0001°),
// entry or end alike, and no row of another degree.
TEST(Appariement, UnderStartCode324TheZonesPairByTheirDegree)
{
    const Restaurer<int32_t> code(CodeDemarrage);
    CodeDemarrage = 324;
    DAT1::ContexteAppariement c;
    c.debutPeriode = kDebut;
    c.finPeriode = kFin;
    c.momentSlot2 = kFin;
    const std::vector<Cas> cas = {
        {"the end of a band at the same degree closes it", {E(110, 2, 109, -1, 200), E(130, 2, 108, 1, 200.00005f)},
         {{110, 130, 109}}},
        {"an entry closes the row of its own degree",
         {E(110, 2, 108, -1, 215), E(120, 2, 108, 1, 215)},
         {{110, 120, 108}}},
        {"another degree closes nothing",
         {E(110, 2, 108, -1, 200), E(130, 2, 109, 1, 215)},
         {{110, 0, 108}, {kDebut, 130, 109}}},
        {"across 0°",
         {E(110, 2, 108, -1, 359.99995f), E(130, 2, 109, 1, 0.00002f)},
         {{110, 130, 108}}},
    };
    VerifierCas(cas, c);
}

TEST(Appariement, ThePositionsOfAPeriodAreTakenAtItsEndsAndOutsideTheListsNothingIsPaired)
{
    DAT1::ContexteAppariement c;
    c.debutPeriode = kDebut;
    c.finPeriode = kFin;
    c.momentSlot2 = kFin;
    c.longitude = [](int slot, int16_t point) { return slot * 10.0 + point; };
    // An ingress row: the position at the ingress becomes its start position, the position of the
    // point at the end of the search its end position.
    auto r = DAT1::ApparierDates({E(110, 5, -33, 4)}, c, true);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_DOUBLE_EQ(r[0].position2, 0.5);
    EXPECT_DOUBLE_EQ(r[0].position1, 25.0);
    // Without positions the end is unknown.
    c.longitude = nullptr;
    r = DAT1::ApparierDates({E(110, 5, -33, 4)}, c, true);
    EXPECT_DOUBLE_EQ(r[0].position1, DAT1::kSansPosition);
    // The plain list of one date keeps every event, kind 2 included, unpaired.
    r = DAT1::ApparierDates({E(110, 6, 3, -1), E(150, 6, 3, 1), E(160, 2, 3, 2)}, c, false);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_DOUBLE_EQ(r[0].date2, 110);
}

// The display kinds: the calendar of transits is always a table of months; a one-date request
// gives the plain list; kinds 1, 4, 5, 6 and 7 are paired.
TEST(Appariement, DisplayKinds)
{
    EXPECT_EQ(DAT1::ChoisirModeAffichage(1, 405, 0), 4);
    EXPECT_EQ(DAT1::ChoisirModeAffichage(1, 106, 1), 0);
    EXPECT_EQ(DAT1::ChoisirModeAffichage(2, 106, 0), 2);
    EXPECT_EQ(DAT1::ChoisirModeAffichage(1, 339, 0), 0);
    const bool liste[] = {false, true, false, false, true, true, true, true};
    for (int16_t m = 0; m < 8; ++m) EXPECT_EQ(DAT1::EstModeListe(m), liste[m]) << m;
}

// The list of dates is written by the date searches when asked or in the kind "List (2 dates)",
// never for a horary question; the natal aspects are hidden after the tables of the charts' own
// searches (120, 310, 405, 522, 545, 601), and for a list command when option 218 is 0.
TEST(Appariement, ListOfDatesAndNatalAspects)
{
    const struct {
        bool drapeau;
        int16_t precedente, courante, mode;
        bool attendu;
    } listes[] = {
        {false, 106, 106, 1, true}, {false, 106, 106, 0, false}, {true, 106, 106, 0, true},
        {true, 339, 106, 1, false}, {true, 113, 113, 1, false},  {false, 621, 621, 1, true},
    };
    for (const auto& c : listes)
        EXPECT_EQ(DAT1::EstSortieListeDates(c.drapeau, c.precedente, c.courante, c.mode), c.attendu)
            << c.drapeau << ' ' << c.precedente << ' ' << c.courante << ' ' << c.mode;
    const struct {
        bool drapeau;
        int16_t precedente;
        bool liste;
        int16_t opt218;
        bool attendu;
    } natals[] = {
        {false, 405, false, 1, false}, {false, 601, false, 1, false}, {false, 106, true, 0, true},
        {true, 106, true, 0, false},   {true, 106, true, 1, true},    {true, 106, false, 0, true},
    };
    for (const auto& c : natals)
        EXPECT_EQ(DAT1::AspectsNatalsActifs(c.drapeau, c.precedente, c.liste, c.opt218), c.attendu)
            << c.drapeau << ' ' << c.precedente << ' ' << c.liste << ' ' << c.opt218;
}

// The multiple searches counted in days: under start code 218 a transit aspectarian with
// OptInt2(288) at 1 runs OptInt2(58) days from slot 1's date, its duration reported as that many
// days over 365; under start code 295 the symbolic directions take OptInt2(57) days with
// OptInt2(287). Without the switch, or under another start code, the slot's months.
TEST(Appariement, AMultipleSearchCountedInDaysRunsThoseDays)
{
    const Restaurer<int32_t> code(CodeDemarrage);
    const Restaurer<int16_t> o57(OptInt2[57]), o58(OptInt2[58]), o287(OptInt2[287]), o288(OptInt2[288]);
    const Restaurer<double> debut1(JourJulienSlot[1]);
    JourJulienSlot[1] = 8765.5;
    OptInt2[57] = OptInt2[58] = 30;
    const struct {
        int16_t code, commande, interrupteur57, interrupteur58;
        double jours;   // length of the period
        int16_t genre;
    } cas[] = {
        {218, 186, 0, 1, 30, 1},
        {218, 113, 0, 1, 30, 1},
        {218, 186, 0, 0, 30 / 12.0 * 365.24219647, 1},
        {0, 186, 0, 1, 30 / 12.0 * 365.24219647, 0},
        {295, 121, 1, 0, 30, 3},
        {295, 186, 1, 1, 30 / 12.0 * 365.24219647, 0},
        {218, 121, 1, 1, 30 / 12.0 * 365.24219647, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.code << ' ' << c.commande);
        CodeDemarrage = c.code;
        OptInt2[287] = c.interrupteur57;
        OptInt2[288] = c.interrupteur58;
        EXPECT_EQ(DAT1::TypeRechercheMultiple(c.commande), c.genre);
        double debut = 0, fin = 0;
        ASSERT_TRUE(DAT1::PeriodeRecherche(c.commande, c.commande, false, debut, fin));
        EXPECT_DOUBLE_EQ(debut, 8765.5);
        EXPECT_NEAR(fin - debut, c.jours, 1e-9);
        if (c.jours == 30) { EXPECT_DOUBLE_EQ(DAT1::DureeRecherche(c.commande, c.commande), 30 / 365.0); }
    }
}

// The generation switches of the command line: "/CONJ" or "/DR" say in a box that the stations or
// conjunctions file is being made and take the span of Pluto's ephemeris file (kept when there is
// no such file); "/FLASHDR" wins with its fixed span, 1899-10-17 12h to 2050-02-07 12h UT; the
// horary question's six days give way to them too. The dialog's estimate shows no box.
TEST(Appariement, TheGenerationSwitchesOfTheCommandLineSetThePeriod)
{
    const Restaurer<QString> ligne(LigneCommande);
    const Restaurer<double> debut0(JourJulienSlot[0]), debut1(JourJulienSlot[1]);
    const Restaurer<EnteteCorpsEphemeride> pluton(EnteteEphemerides.Corps[0][9]);
    const Restaurer<int16_t> o55(OptInt2[55]);
    JourJulienSlot[0] = 100;
    JourJulienSlot[1] = 8765.5;
    OptInt2[55] = 12;   // the transits' months
    EnteteEphemerides.Corps[0][9] = {-73048.5, 54786.5, 10, 1};
    const QString texte = QStringLiteral("G\u00e9n\u00e9ration du fichier des stations ou des conjonctions");
    const struct {
        const char* ligne;
        int16_t precedente;
        double debut, fin;
        int boites;
    } cas[] = {
        {"", 106, 8765.5, 8765.5 + 365.24219647, 0},
        {"/CONJ", 106, -73048.5, 54786.5, 1},
        {"velmor /dr", 106, -73048.5, 54786.5, 1},
        {"/DR /FLASHDR", 106, -36600.0, 18300.0, 1},
        {"/FLASHDR", 106, -36600.0, 18300.0, 0},
        {"/CONJ", 339, -73048.5, 54786.5, 1},
        {"", 339, 97, 103, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.ligne);
        LigneCommande = QString::fromLatin1(c.ligne);
        Messages::Enregistreur boites;
        double debut = 0, fin = 0;
        ASSERT_TRUE(DAT1::PeriodeRecherche(106, c.precedente, false, debut, fin));
        EXPECT_DOUBLE_EQ(debut, c.debut);
        EXPECT_NEAR(fin, c.fin, 1e-9);
        ASSERT_EQ(boites.textes.size(), c.boites);
        if (c.boites > 0) { EXPECT_EQ(boites.textes[0], texte); }
        boites.textes.clear();
        ASSERT_TRUE(DAT1::PeriodeRecherche(106, c.precedente, false, debut, fin, false));
        EXPECT_TRUE(boites.textes.isEmpty());
    }
    // Without Pluto's file the search keeps its own period.
    EnteteEphemerides.Corps[0][9] = {};
    LigneCommande = QStringLiteral("/CONJ");
    Messages::Enregistreur boites;
    double debut = 0, fin = 0;
    ASSERT_TRUE(DAT1::PeriodeRecherche(106, 106, false, debut, fin));
    EXPECT_DOUBLE_EQ(debut, 8765.5);
    EXPECT_EQ(boites.textes.size(), 1);
}

}  // namespace

}  // namespace essai_appariement
