// The list of the results of a date search, written through the table output: one row a result,
// in date order, with the texts the user reads; and the text builders behind its cells.
#include "common/LangueChargee.h"
#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "core/Restaurer.h"
#include "core/SortieTableau.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "predictive/ListeResultats.h"
#include "predictive/TableauMois.h"
#include "predictive/TextesEvenements.h"

#include <gtest/gtest.h>

namespace essai_liste_resultats {

namespace {

EnregistrementDate Evenement(double jour, int16_t mobile, int16_t cible, int16_t code, const char* libelle,
                             int16_t genre = 0, float valeur = 0)
{
    EnregistrementDate e;
    e.date1 = e.date2 = jour;
    e.mobile[0] = int16_t(mobile + 48);
    e.cible[0] = int16_t(cible + 48);
    e.evenement = code;
    e.genre = uint8_t(genre + 1);
    e.valeur = valeur;
    e.commande = 106;
    e.DefinirLibelle(QString::fromUtf8(libelle));
    return e;
}

// The French texts and point names, the memory destination of the tables, and date lines without
// the weekday and the native's age (a test before may have loaded the factory options, which ask
// for the age).
class ListeResultats : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_langue.charge());
        GestionOptions::InitNomsZodiaque();
        GestionGrille::InstallerDestination(nullptr);
        OptInt[223] = 0;
        OptInt[233] = 0;
    }
    LangueChargee m_langue{1, QStringLiteral("FR")};
};

TEST_F(ListeResultats, EachResultIsARowInDateOrderWithItsPointsItsValueAndItsEnd)
{
    // Day numbers count from 2000-01-01 12h UT (JD 2451545.0); JD 2460310.5 is 2024-01-01 0h.
    // 8790.25 is JD 2460335.25, 2024-01-25 at 18h; 8800.5 is 2024-02-05 at 0h; 8849.99999 is a
    // second before 2024-03-25 12h, shown at the minute it rounds to; 8830.5 is 2024-03-06 0h.
    EnregistrementDate entree = Evenement(8790.25, 0, -33, -33, "...D", 3);
    entree.date2 = 8830.5;
    EnregistrementDate station = Evenement(8849.99999, 2, 98, 98, " R");
    station.date2 = kDateIndefinie;
    // A primary-direction period marked as ended before the search (moving code 999) is not listed.
    EnregistrementDate avant = Evenement(8700.5, 999, 3, 90, " Car", 1, 90);
    avant.date2 = 8710.5;
    DAT1::ListerResultats({Evenement(8800.5, 6, 3, 90, " Car", 1, 90), entree, avant, station});
    const auto& m = GestionGrille::Memoire();
    ASSERT_TRUE(m.termine);
    ASSERT_EQ(m.lignes.size(), 4u);
    const char* attendu[4][5] = {
        {"Date", "Fin", "Point mobile", "Aspect", "Point atteint"},
        {"25.01.2024 18h 00", "06.03.2024 00h 00", "Soleil", "r~", "Taureau"},
        {"05.02.2024 00h 00", "", "Saturne", "090°~", "Vénus"},
        {"25.03.2024 12h 00", "...", "Mercure", "", "R"},
    };
    for (size_t l = 0; l < 4; ++l)
        for (size_t c = 0; c < 5; ++c) EXPECT_EQ(m.Texte(l, c), QString::fromUtf8(attendu[l][c])) << l << " " << c;
}

// The names of the moving point and of the point reached come in their points' colours, the value in
// its aspect's; a result marked greyed (its target list ending in -99) shows its date, names and
// value in light grey, its end in its own colour.
TEST_F(ListeResultats, TheNamesAndValuesKeepTheirColoursAndAGreyedResultIsGrey)
{
    const auto points = Voisins.CouleurPoint;
    const auto gris = Voisins.CouleurGrisClair;
    Voisins.CouleurPoint = [](int16_t p) { return p == 6 ? 0x0000FF : p == 3 ? 0x00FF00 : 0x111111; };
    Voisins.CouleurGrisClair = [] { return 0xC8C8C8; };
    const Restaurer<int32_t> valeurs(OptCouleur[245]);
    OptCouleur[245] = 0x222222;
    EnregistrementDate carre = Evenement(8800.5, 6, 3, 90, " Car", 1, 90);
    carre.date2 = 8810.5;
    EnregistrementDate grise = carre;
    grise.date1 = 8801.5;
    grise.cible[7] = -99;
    DAT1::ListerResultats({carre, grise}, 1);
    const auto& m = GestionGrille::Memoire();
    ASSERT_EQ(m.lignes.size(), 3u);
    ASSERT_EQ(m.Texte(1, 2) + u'|' + m.Texte(1, 4), QStringLiteral("Saturne|Vénus"));
    const int32_t aspect = DAT1::CouleurValeurEvenement(carre);
    const auto couleurs = [&m](size_t l) {
        std::vector<int32_t> c;
        for (size_t k = 0; k < 5; ++k) c.push_back(m.lignes[l].cellules[k].Couleur);
        return c;
    };
    EXPECT_EQ(couleurs(1), (std::vector<int32_t>{0x222222, 0x222222, 0x0000FF, aspect, 0x00FF00}));
    EXPECT_EQ(couleurs(2), (std::vector<int32_t>{0xC8C8C8, 0x222222, 0xC8C8C8, 0xC8C8C8, 0xC8C8C8}));
    Voisins.CouleurPoint = points;
    Voisins.CouleurGrisClair = gris;
}

// A search that reached its largest number of results and shows what it found ends its list with
// a row "..."; a whole list has none.
TEST_F(ListeResultats, AListCutShortEndsWithARowOfDots)
{
    for (const bool coupee : {true, false}) {
        DAT1::ListerResultats({Evenement(8800.5, 6, 3, 90, " Car", 1, 90)}, 0, coupee);
        const auto& m = GestionGrille::Memoire();
        ASSERT_EQ(m.lignes.size(), coupee ? 3u : 2u) << coupee;
        // A list of single dates has no end column: the moving point follows the date.
        EXPECT_EQ(m.Texte(1, 1), QStringLiteral("Saturne"));
        if (coupee) EXPECT_EQ(m.Texte(2, 0), QStringLiteral("..."));
    }
}

// The one-date list of a transit search: every event is an instant, so the heading and the rows
// hold no "Fin" column left empty; one event with a period brings the column back, filled for it.
TEST_F(ListeResultats, TheEndColumnIsShownOnlyWhenAResultHasAnEnd)
{
    EnregistrementDate periode = Evenement(8790.25, 0, -33, -33, "...D", 3);
    periode.date2 = 8830.5;
    struct Cas {
        std::vector<EnregistrementDate> resultats;
        std::vector<const char*> entete;
        const char* saturne;   // the moving point of the Saturn square, in its row
    };
    const Cas cas[] = {
        {{Evenement(8800.5, 6, 3, 90, " Car", 1, 90), Evenement(8834.5, 5, 3, 1, " Cnj", 1, 0)},
         {"Date", "Point mobile", "Aspect", "Point atteint"},
         "05.02.2024 00h 00|Saturne|090°~|Vénus"},
        {{Evenement(8800.5, 6, 3, 90, " Car", 1, 90), periode},
         {"Date", "Fin", "Point mobile", "Aspect", "Point atteint"},
         "05.02.2024 00h 00||Saturne|090°~|Vénus"},
    };
    for (const Cas& c : cas) {
        DAT1::ListerResultats(c.resultats);
        const auto& m = GestionGrille::Memoire();
        ASSERT_TRUE(m.termine);
        QStringList entete, attendu, ligne;
        for (size_t k = 0; k < c.entete.size(); ++k) {
            entete << m.Texte(0, k);
            attendu << QString::fromUtf8(c.entete[k]);
        }
        EXPECT_EQ(entete, attendu);
        for (size_t l = 1; l < m.lignes.size(); ++l) {
            if (m.Texte(l, c.entete.size() - 3) != QStringLiteral("Saturne")) continue;
            for (size_t k = 0; k < c.entete.size(); ++k) ligne << m.Texte(l, k);
        }
        EXPECT_EQ(ligne.join(u'|'), QString::fromUtf8(c.saturne));
        EXPECT_TRUE(m.Texte(0, c.entete.size()).isEmpty()) << "no column past the point reached";
    }
}

TEST(TableauMois, EachEventIsARowWithItsValuesInTheMonthsOfItsDates)
{
    LangueChargee langue{1, QStringLiteral("FR")};
    ASSERT_TRUE(langue.charge());
    GestionOptions::InitNomsZodiaque();
    GestionGrille::InstallerDestination(nullptr);
    // Day numbers from 2000-01-01 12h UT: 8765.5 is 2024-01-01 0h, so 8796.5 is 2024-02-01 0h (the
    // first instant of February, still January's), 8834.5 2024-03-10, 8830.5 2024-03-06, 8860.5
    // 2024-04-05; the earliest date, 8790.25 (2024-01-25 18h), makes January 2024 the first month.
    EnregistrementDate entree = Evenement(8790.25, 0, -33, -33, "...D", 3);
    entree.date2 = 8830.5;
    DAT1::TableauMois({Evenement(8860.5, 6, 3, 90, " Car", 1, 90), Evenement(8834.5, 6, 3, 1, " Cnj", 1, 0), entree,
                       Evenement(8796.5, 6, 3, 90, " Car", 1, 90)},
                      8765.5, 9131.5, 0);
    const auto& m = GestionGrille::Memoire();
    ASSERT_TRUE(m.termine);
    ASSERT_EQ(m.lignes.size(), 4u);
    QStringList entete;
    for (size_t c = 0; c < 14; ++c) entete << m.Texte(0, c);
    EXPECT_EQ(entete.join(u' '), QStringLiteral("Mois 1.2024 2.2024 3.2024 4.2024 5.2024 6.2024 7.2024 8.2024 "
                                                "9.2024 10.2024 11.2024 12.2024 1.2025"));
    // Label, then the months January to April (the later months stay empty).
    const char* attendu[3][5] = {
        {"Soleil-Taureau", "r~", "", "r~", ""},
        {"Saturne-Vénus", "090°~", "", "", "090°~"},
        {"Saturne-Vénus", "", "", "000°~", ""},
    };
    for (size_t l = 0; l < 3; ++l) {
        for (size_t c = 0; c < 5; ++c)
            EXPECT_EQ(m.Texte(l + 1, c), QString::fromUtf8(attendu[l][c])) << l << " " << c;
        for (size_t c = 5; c < 14; ++c) EXPECT_EQ(m.Texte(l + 1, c), QString()) << l << " " << c;
    }
}

TEST(TextesEvenements, HousesAreNamedInTheCountingTheUserChose)
{
    LangueChargee langue{1, QStringLiteral("FR")};
    ASSERT_TRUE(langue.charge());
    // code -22 is the ingress into the first house, -21 the second, -11 the twelfth.
    struct {
        int16_t sens, code;
        const char* nom;
    } cas[] = {{0, -22, "I"}, {0, -11, "XII"}, {2, -22, "I"}, {2, -21, "XII"}, {3, -11, "I"}, {3, -22, "II"}};
    const int16_t avant = OptInt[71];
    for (const auto& c : cas) {
        OptInt[71] = c.sens;
        EXPECT_EQ(DAT1::NomCodeEvenement(false, c.code).Texte, QString::fromUtf8(c.nom)) << c.sens << " " << c.code;
    }
    OptInt[71] = avant;
}

TEST(TextesEvenements, ValuesCarryTheMotionMarkOfTheirKind)
{
    LangueChargee langue{1, QStringLiteral("FR")};
    ASSERT_TRUE(langue.charge());
    struct {
        int16_t cible, genre, mode;
        float valeur;
        const char* texte;
    } cas[] = {
        {3, 1, 0, 90, "090°~"},    // separating
        {3, -1, 0, 90, "090°+"},   // applying (entering the orb)
        {3, 0, 0, 120, "120°"},    // exact
        {3, 7, 0, 0, "000°/"},
        {3, 1, 1, 90, "090°"},     // the list of two dates shows no mark
        {-33, 4, 0, 0, "d+"},      // direct ingress
        {-33, 3, 0, 0, "r~"},      // backward ingress
        {98, 0, 0, 0, ""},         // station
    };
    for (const auto& c : cas) {
        EnregistrementDate e = Evenement(10, 4, c.cible, c.cible == 98 ? 98 : 90, "", c.genre, c.valeur);
        EXPECT_EQ(DAT1::TexteValeurEvenement(e, c.mode), QString::fromUtf8(c.texte)) << c.cible << " " << c.genre;
    }
}

// The value column of the horary question's single dates reads "Horaire"; of the thirty lunar days
// (522) the day's label (new moon, days to the full moon, full moon, days after it); under start
// code 266 an angle past 180° is read the other way round.
TEST(TextesEvenements, HoraryDatesLunarDaysAndHalfCircleValues)
{
    LangueChargee langue{1, QStringLiteral("FR")};
    ASSERT_TRUE(langue.charge());
    const Restaurer<int16_t> precedente(CommandePrecedente);
    const Restaurer<int32_t> code(CodeDemarrage);
    struct {
        int16_t precedente, demarrage, cible, evenement, genre;
        float valeur;
        const char* texte;
    } cas[] = {
        {339, 0, 3, 4, 2, 90, "Horaire"},
        {106, 0, 3, 4, 2, 90, "090°"},
        {522, 0, 1, 50, 0, 0, "NL"},
        {522, 0, 1, 51, 1, 12, "14>"},
        {522, 0, 1, 65, 0, 180, "PL"},
        {522, 0, 1, 79, 0, 348, "<1"},
        {113, 0, 1, 54, 0, 48, "048°"},
        {106, 266, 3, 4, 1, 270, "090°~"},
        {106, 0, 3, 4, 1, 270, "270°~"},
    };
    for (const auto& c : cas) {
        CommandePrecedente = c.precedente;
        CodeDemarrage = c.demarrage;
        const EnregistrementDate e = Evenement(10, 0, c.cible, c.evenement, "", c.genre, c.valeur);
        EXPECT_EQ(DAT1::TexteValeurEvenement(e, 0), QString::fromUtf8(c.texte)) << c.precedente << ' ' << c.evenement;
    }
    // The aspectarians of a chart with itself (113, 187, 359, 385, 595, 601) show the angle turned
    // over when the moving point comes after the target and is not the Moon; the other searches
    // never do.
    CommandePrecedente = 113;
    CodeDemarrage = 0;
    struct {
        int16_t commande, mobile, cible;
        float valeur;
        const char* texte;
    } retournes[] = {
        {113, 5, 3, 90, "270°"}, {113, 3, 5, 90, "090°"}, {113, 1, 0, 120, "120°"}, {187, 4, 0, 0, "000°"},
        {601, 9, 2, 300, "060°"}, {106, 5, 3, 90, "090°"}, {186, 5, 3, 90, "090°"},
    };
    for (const auto& c : retournes) {
        EnregistrementDate e = Evenement(10, c.mobile, c.cible, 4, "", 0, c.valeur);
        e.commande = c.commande;
        EXPECT_EQ(DAT1::TexteValeurEvenement(e, 0), QString::fromUtf8(c.texte)) << c.commande << ' ' << c.mobile;
    }
}

// The precision of a date line: an angle's moment to the second outside the primary directions
// (and outside the progressed lunar phases' chart, 553), to the minute in the primary directions
// like any other point; the directed charts to the hour, to the minute for the special searches of
// start code 317; a horary question's sign ingress in "[ ]"; under start code 236 tab-separated
// fields. Day 8790.2501 is 2024-01-25 18:00:08.64 UT.
TEST(TextesEvenements, TheDateLineTakesThePrecisionOfTheRow)
{
    LangueChargee langue{1, QStringLiteral("FR")};
    ASSERT_TRUE(langue.charge());
    const Restaurer<int16_t> o223(OptInt[223]), o233(OptInt[233]), carte(CommandeCarte), precedente(CommandePrecedente);
    const Restaurer<int32_t> code(CodeDemarrage);
    OptInt[223] = 0;
    OptInt[233] = 0;
    CommandeCarte = 106;
    CommandePrecedente = 106;
    CodeDemarrage = 0;
    const double d = 8790.2501;
    const QString secondes = DAT1::TexteLigneDate(106, 20, 0, d);
    const QString minutes = DAT1::TexteLigneDate(106, 4, 0, d);
    const QString heures = DAT1::TexteLigneDate(103, 4, 0, d);
    EXPECT_NE(secondes, minutes);
    EXPECT_NE(minutes, heures);
    EXPECT_TRUE(minutes.startsWith(heures.section(u' ', 0, 0))) << minutes.toStdString();
    EXPECT_EQ(DAT1::TexteLigneDate(384, 20, 0, d), secondes);
    EXPECT_EQ(DAT1::TexteLigneDate(110, 20, 0, d), minutes);
    CommandeCarte = 553;
    EXPECT_EQ(DAT1::TexteLigneDate(384, 20, 0, d), minutes);
    CommandeCarte = 103;
    EXPECT_EQ(DAT1::TexteLigneDate(103, 4, 0, d), heures);
    CodeDemarrage = 317;
    EXPECT_EQ(DAT1::TexteLigneDate(103, 4, 0, d), minutes);
    CodeDemarrage = 236;
    EXPECT_EQ(DAT1::TexteLigneDate(106, 4, 0, d), QStringLiteral("25\t1\t2024\t18\t00"));
    CodeDemarrage = 0;
    CommandeCarte = 106;
    CommandePrecedente = 339;
    EXPECT_EQ(DAT1::TexteLigneDate(106, 4, 0, d, -33), QStringLiteral("[ ") + minutes + QStringLiteral(" ]"));
    EXPECT_EQ(DAT1::TexteLigneDate(106, 4, 0, d, 3), minutes);
}

TEST(TextesEvenements, DatesOfOneEventForTheScripts)
{
    LangueChargee langue{1, QStringLiteral("FR")};
    ASSERT_TRUE(langue.charge());
    EXPECT_EQ(DAT1::TexteLigneDate(106, 0, 0, kDateIndefinie), QStringLiteral("..."));
    // One day, then a period from 2024-02-05 to 2024-03-06, with a decimal comma read as a point.
    const QString t = DAT1::TexteDatesRtf(QStringLiteral("8790.25|8790.3|8800,5|8830.5"));
    // (No month names are loaded here: the months are written as numbers.)
    EXPECT_EQ(t, QStringLiteral("le 25 01 2024\\par du 05 02 2024 au 06 03 2024"));
    GestionOptions::InitNomsZodiaque();
    EXPECT_EQ(DAT1::TexteNomEvenement(false, {48, 49, 50, 0, 0, 0, 0, 0}).Texte, QStringLiteral("Soleil-Lune-Mercure"));
}

}  // namespace

}  // namespace essai_liste_resultats
