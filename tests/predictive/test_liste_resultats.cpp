// The list of the results of a date search, written through the table output: one row a result,
// in date order, with the texts the user reads; and the text builders behind its cells.
#include "MoteurParJour.h"
#include "common/LangueChargee.h"
#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "core/MiseEnFormeServices.h"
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

// The rows of a list read back as "cell|cell|...", the hidden columns left out.
QStringList Lignes()
{
    const auto& m = GestionGrille::Memoire();
    QStringList r;
    for (size_t l = 0; l < m.lignes.size(); ++l) {
        QStringList cellules;
        for (size_t c = 0; c < m.colonnes.size(); ++c)
            if (m.colonnes[c] != -1) cellules << m.Texte(l, c);
        r << cellules.join(u'|');
    }
    return r;
}

// The list is written by the column codes of its table: each result a row in date order, each
// code its cell, the empty-cell mark where a row has nothing for a column.
TEST_F(ListeResultats, EachResultIsARowInDateOrderWithTheCellsOfItsColumnCodes)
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
    GestionGrille::DefinirColonnes({36, 35, 32, 38, 39});
    DAT1::OptionsListe o;
    o.mode = 1;
    o.modeCibles = 2;
    DAT1::ListerResultats({Evenement(8800.5, 6, 3, 90, " Car", 1, 90), entree, avant, station}, o);
    ASSERT_TRUE(GestionGrille::Memoire().termine);
    // The list of two dates shows no motion mark; an instant has no end; an open period ends "...".
    EXPECT_EQ(Lignes(), (QStringList{
                            QStringLiteral("Soleil|r|Taureau|25.01.2024 18h 00|06.03.2024 00h 00"),
                            QStringLiteral("Saturne|090°|Vénus|05.02.2024 00h 00|."),
                            QStringLiteral("Mercure|.|R|25.03.2024 12h 00|..."),
                        }));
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
    GestionGrille::DefinirColonnes({38, 39, 36, 35, 32});
    DAT1::OptionsListe o;
    o.mode = 1;
    o.modeCibles = 2;
    DAT1::ListerResultats({carre, grise}, o);
    const auto& m = GestionGrille::Memoire();
    ASSERT_EQ(m.lignes.size(), 2u);
    ASSERT_EQ(m.Texte(0, 2) + u'|' + m.Texte(0, 4), QStringLiteral("Saturne|Vénus"));
    const int32_t aspect = DAT1::CouleurValeurEvenement(carre);
    const auto couleurs = [&m](size_t l) {
        std::vector<int32_t> c;
        for (size_t k = 0; k < 5; ++k) c.push_back(m.lignes[l].cellules[k].Couleur);
        return c;
    };
    EXPECT_EQ(couleurs(0), (std::vector<int32_t>{0x222222, 0x222222, 0x0000FF, aspect, 0x00FF00}));
    EXPECT_EQ(couleurs(1), (std::vector<int32_t>{0xC8C8C8, 0x222222, 0xC8C8C8, 0xC8C8C8, 0xC8C8C8}));
    Voisins.CouleurPoint = points;
    Voisins.CouleurGrisClair = gris;
}

// A search that reached its largest number of results and shows what it found ends its list with
// a row "..."; a whole list has none.
TEST_F(ListeResultats, AListCutShortEndsWithARowOfDots)
{
    for (const bool coupee : {true, false}) {
        GestionGrille::DefinirColonnes({38, 36, 35, 32});
        DAT1::OptionsListe o;
        o.coupee = coupee;
        DAT1::ListerResultats({Evenement(8800.5, 6, 3, 90, " Car", 1, 90)}, o);
        const auto& m = GestionGrille::Memoire();
        ASSERT_EQ(m.lignes.size(), coupee ? 2u : 1u) << coupee;
        EXPECT_EQ(m.Texte(0, 1), QStringLiteral("Saturne"));
        if (coupee) { EXPECT_EQ(m.Texte(1, 0), QStringLiteral("...")); }
    }
}

// While the rows are made the busy window's bar is moved at every tenth of them (at least every
// ten rows), and the pending events are let through every 50 rows; a stop asked there ends the
// list, cut short with its row "...".
TEST_F(ListeResultats, TheBarFollowsTheRowsAndAStopCutsTheListShort)
{
    const Restaurer<bool> abandon(FlagAbandon);
    FlagAbandon = false;
    const auto resultats = [](int n) {
        std::vector<EnregistrementDate> r;
        for (int i = 0; i < n; ++i) r.push_back(Evenement(8800.5 + i, 6, 3, 90, " Car", 1, 90));
        return r;
    };
    const struct {
        int nombre;
        std::vector<size_t> barre;
    } cas[] = {
        {100, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
        {300, {0, 30, 60, 90, 120, 150, 180, 210, 240, 270}},
        {25, {0, 10, 20}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nombre);
        GestionGrille::DefinirColonnes({38, 36, 35, 32});
        DAT1::OptionsListe o;
        std::vector<size_t> barre;
        o.suivi.avancement = [&](size_t ligne, size_t total) {
            barre.push_back(ligne);
            EXPECT_EQ(total, size_t(c.nombre));
        };
        DAT1::ListerResultats(resultats(c.nombre), o);
        EXPECT_EQ(barre, c.barre);
        EXPECT_EQ(GestionGrille::Memoire().lignes.size(), size_t(c.nombre));
    }
    // The stop asked at the events of row 50: rows 0 to 50 are listed, then "...".
    GestionGrille::DefinirColonnes({38, 36, 35, 32});
    DAT1::OptionsListe o;
    int appels = 0;
    o.suivi.evenements = [&] {
        if (++appels == 2) FlagAbandon = true;
    };
    DAT1::ListerResultats(resultats(120), o);
    const auto& m = GestionGrille::Memoire();
    ASSERT_EQ(m.lignes.size(), 52u);
    EXPECT_EQ(m.Texte(50, 1), QStringLiteral("Saturne"));
    EXPECT_EQ(m.Texte(51, 0), QStringLiteral("..."));
    EXPECT_EQ(appels, 2);
}

// The cells of the column codes that the transits list does not show by default, each against a
// value worked by hand. Arcs: 0.5235987756 rad is 30°, two hours of right ascension (30 / 15);
// 1.4686945 rad is 84.149°, 24°09' Gemini to the minute.
TEST_F(ListeResultats, EveryColumnCodeWritesWhatItsResultHolds)
{
    const Restaurer<int32_t> code(CodeDemarrage);
    const Restaurer<int16_t> o266(OptInt[266]), precedente(CommandePrecedente), courante(CommandeCourante);
    const Restaurer<bool> glyphes(AvecFonteSymboles);
    AvecFonteSymboles = false;
    CommandePrecedente = CommandeCourante = 110;
    CodeDemarrage = 0;
    struct Cas {
        const char* nom;
        int16_t code;
        int16_t commande;
        int32_t demarrage;
        int16_t cible, evenement;
        const char* libelle;
        int16_t genre;
        float valeur;
        double position1, position2;
        const char* cellule;
    };
    const Cas cas[] = {
        {"arc of a direction", 34, 110, 0, 3, 90, " Car", 0, 90, 0.5235987756, 0, "02h00m (030°00')"},
        {"arc under start code 103 is in degrees", 34, 110, 103, 3, 90, " Car", 0, 90, 0.5235987756, 0, "030°00'"},
        {"direct sense", 40, 110, 0, 3, 90, " Car", 0, 90, 0, 0, "dir."},
        {"converse sense", 40, 111, 0, 3, 90, " Car", 0, 90, 0, 0, "conv."},
        {"no sense for transits", 40, 106, 0, 3, 90, " Car", 0, 90, 0, 0, "."},
        {"sinister for an angle past 180", 6, 106, 0, 3, 4, " Car", 0, 270, 0, 0, "g"},
        {"no dexter for a conjunction", 6, 106, 0, 3, 1, " Cnj", 0, 0, 0, 0, "."},
        {"moving point's position", 37, 106, 0, 3, 4, " Car", 0, 90, 1.4686945, 0, "24° 09'  Gémeaux"},
        {"term boundary, direct", 35, 106, 0, -64, 41, " 000", 4, 0, 0, 0, "Terme D"},
        {"term boundary, retrograde", 35, 106, 0, -64, 41, " 000", 3, 0, 0, 0, "Terme R"},
        {"natal distance", 35, 106, 0, 3, 4, "\u00A4PHA", 0, 0, 0, 0, "Nat.Dis."},
    };
    // The positions name their sign as the tables do.
    const auto signes = MiseEnForme::services.NomSigneCouleur;
    MiseEnForme::services.NomSigneCouleur = [](int16_t k, int16_t s, int16_t f) {
        return GestionOptions::NomSigneCouleur(k, s, f);
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        OptInt[266] = c.code == 6 ? 1 : 0;
        CodeDemarrage = c.demarrage;
        EnregistrementDate e = Evenement(8800.5, 6, c.cible, c.evenement, "", c.genre, c.valeur);
        e.DefinirLibelle(QString::fromUtf8(c.libelle));
        e.commande = c.commande;
        e.position1 = c.position1;
        e.position2 = c.position2;
        GestionGrille::DefinirColonnes({36, c.code});
        DAT1::ListerResultats({e}, DAT1::OptionsListe{});
        EXPECT_EQ(GestionGrille::Memoire().Texte(0, 1).trimmed(), QString::fromUtf8(c.cellule));
    }
    MiseEnForme::services.NomSigneCouleur = signes;
}

// A pair met again at its natal separation (start code 356) reaches the list from the transit
// engine named as such, not by a number. Worked by hand: the Sun (moving, a degree a day from 0)
// and Mars (held at 100) stood at 10 and 50 at the birth, 40 degrees apart with Mars ahead; the
// Sun is 40 degrees behind Mars on day 60 after 2000-01-01 12h UT, 2000-03-01 12h (2000 is a
// leap year). The record's value is that separation.
TEST_F(ListeResultats, APairMetAgainAtItsNatalSeparationIsNamedInTheList)
{
    DX::ParametresTransits p = essai_moteur::ParametresMoteurParJour(0, 100, {0, 4}, {80});
    p.commande = 106;
    p.separationsNatales = {10, 50};
    const DX::ResultatTransits r = DX::ChercherTransits(p, essai_moteur::PremierUnDegreParJour);
    ASSERT_EQ(r.enregistrements.size(), 1u);
    EXPECT_EQ(r.enregistrements[0].Libelle(), QStringLiteral("\u00A4PHA"));
    EXPECT_FLOAT_EQ(r.enregistrements[0].valeur, 40.0f);
    GestionGrille::DefinirColonnes({36, 35, 32, 38});
    DAT1::ListerResultats(r.enregistrements, DAT1::OptionsListe{});
    EXPECT_EQ(Lignes(), QStringList{QStringLiteral("Soleil|Nat.Dis.|Mars|01.03.2000 12h 00")});
}

// Two events of one moving point found within a few minutes of each other are two rows, not one
// found twice: the Sun (a degree a day from 0) meets natal Venus at 60 on day 60 and natal Mars at
// 60.02 on day 60.02, 2000-03-01 12h 00 and 12h 29 (0.02 day is 28.8 minutes), closer together
// than the step / 18 within which a duplicate is looked for.
TEST_F(ListeResultats, TwoConjunctionsMinutesApartAreBothListed)
{
    DX::ParametresTransits p = essai_moteur::ParametresMoteurParJour(0, 100, {0}, {1});
    p.commande = 106;
    for (const auto& [code, l] : {std::pair{3, 60.0}, std::pair{4, 60.02}}) {
        DX::PointFixe f;
        f.code = int16_t(code);
        f.c[0] = l;
        p.fixes.push_back(f);
    }
    const DX::ResultatTransits r = DX::ChercherTransits(p, essai_moteur::PremierUnDegreParJour);
    GestionGrille::DefinirColonnes({36, 32, 38});
    DAT1::ListerResultats(r.enregistrements, DAT1::OptionsListe{});
    EXPECT_EQ(Lignes(), (QStringList{QStringLiteral("Soleil|V\u00E9nus|01.03.2000 12h 00"),
                                     QStringLiteral("Soleil|Mars|01.03.2000 12h 29")}));
}

// A column that no result wrote (the aspect inside the natal chart of a list of ingresses) is
// hidden; with no column codes set the list takes the moving point, the value, the point reached
// and the date.
TEST_F(ListeResultats, AColumnNoResultWroteIsHidden)
{
    GestionGrille::DefinirColonnes({36, 35, 32, 38, 7});
    DAT1::ListerResultats({Evenement(8790.25, 0, -33, -33, "...D", 3)}, DAT1::OptionsListe{});
    EXPECT_EQ(GestionGrille::Memoire().colonnes, (std::vector<int16_t>{36, 35, 32, 38, -1}));
    CodesColonnesTableau.clear();
    DAT1::ListerResultats({Evenement(8800.5, 6, 3, 90, " Car", 1, 90)}, DAT1::OptionsListe{});
    EXPECT_EQ(Lignes(), QStringList{QStringLiteral("Saturne|090°~|Vénus|05.02.2024 00h 00")});
}

// The technique column names each search by its title, in the colour of its family of techniques.
TEST_F(ListeResultats, TheTechniqueColumnTitlesEachSearch)
{
    struct Cas {
        int16_t commande;
        const char* texte;
        int16_t couleur;
    } cas[] = {
        {106, "Transit/Natal", 1}, {99, "Profections", 10}, {110, "Dir.Primaire|S", 2},
        {595, "Transit/Transit Converses", 0}, {602, "Transit/Natal Héliocentrique", 1}, {400, "Transit/Progr.", -1},
        {524, "Dir.Zozuv|S", 2}, {777, "", -1},
    };
    for (const Cas& c : cas) {
        const DAT1::TexteTechnique t =
            DAT1::TexteTechniqueCommande(c.commande, [](int16_t) { return QStringLiteral("|S"); });
        EXPECT_EQ(t.texte, QString::fromUtf8(c.texte)) << c.commande;
        EXPECT_EQ(t.couleur, c.couleur) << c.commande;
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

// A period of the table of months: its value marked as entering ("+") in the month of its start and
// as leaving ("~") in the month of its end, both in one cell when it begins and ends in one month;
// a period still open at the end of the search ends with it (2025-01-01 0h: still December); the
// row's label in its moving point's colour.
// Saturn square Venus from 2024-01-25 18h to 2024-03-06, Saturn conjunct Venus from 2024-02-03 to
// 2024-02-20 (day numbers from 2000-01-01 12h UT), Saturn opposite Venus from 2024-05-10 on.
TEST(TableauMois, APeriodIsMarkedEnteringInTheMonthOfItsStartAndLeavingInTheMonthOfItsEnd)
{
    LangueChargee langue{1, QStringLiteral("FR")};
    ASSERT_TRUE(langue.charge());
    GestionOptions::InitNomsZodiaque();
    GestionGrille::InstallerDestination(nullptr);
    const auto periode = [](double debut, double fin, int16_t code, float valeur) {
        EnregistrementDate e = Evenement(debut, 6, 3, code, " Car", -1, valeur);
        e.date2 = fin;
        return e;
    };
    // Each row's label in the colour of its moving point, here Saturn's as the chart windows give it.
    constexpr int32_t saturne = 0x336699;
    const Restaurer<std::function<int32_t(int16_t)>> couleurs(Voisins.CouleurPoint);
    Voisins.CouleurPoint = [](int16_t p) { return p == 6 ? saturne : 0; };
    DAT1::TableauMois({periode(8790.25, 8830.5, 4, 90), periode(8798.5, 8815.5, 1, 0),
                       periode(8895.5, kDateIndefinie, 7, 180)},
                      8765.5, 9131.5, 0);
    const auto& m = GestionGrille::Memoire();
    ASSERT_EQ(m.lignes.size(), 4u);
    const struct {
        const char* nom;
        std::vector<std::pair<size_t, const char*>> cellules;   // month column and text; the others empty
    } lignes[] = {
        {"square", {{1, "090°+"}, {3, "090°~"}}},
        {"conjunction", {{2, "000°+ 000°~"}}},
        {"opposition", {{5, "180°+"}, {12, "180°~"}}},
    };
    for (size_t l = 0; l < 3; ++l) {
        SCOPED_TRACE(lignes[l].nom);
        EXPECT_EQ(m.Texte(l + 1, 0), QStringLiteral("Saturne-Vénus"));
        EXPECT_EQ(m.lignes[l + 1].cellules.at(0).Couleur, saturne);
        for (size_t c = 1; c < 14; ++c) {
            QString attendu;
            for (const auto& [colonne, texte] : lignes[l].cellules)
                if (colonne == c) attendu = QString::fromUtf8(texte);
            EXPECT_EQ(m.Texte(l + 1, c), attendu) << c;
        }
    }
}

// The table of months follows its rows as the list does: a stop asked at the events of row 50
// ends it after that row with a row "...", as does a search that reached its largest number of
// results. One event a row: Saturn reaching Venus at 90° on each of 120 days from 2024-01-01.
TEST(TableauMois, AStopOrAFullSearchEndsTheTableWithARowOfDots)
{
    LangueChargee langue{1, QStringLiteral("FR")};
    ASSERT_TRUE(langue.charge());
    GestionOptions::InitNomsZodiaque();
    GestionGrille::InstallerDestination(nullptr);
    const Restaurer<bool> abandon(FlagAbandon);
    FlagAbandon = false;
    std::vector<EnregistrementDate> r;
    for (int i = 0; i < 120; ++i) r.push_back(Evenement(8765.5 + i, 6, 3, 90, " Car", 1, float(i)));
    DAT1::SuiviLignes suivi;
    int appels = 0;
    suivi.evenements = [&] {
        if (++appels == 2) FlagAbandon = true;
    };
    DAT1::TableauMois(r, 8765.5, 9131.5, 0, suivi);
    const auto& m = GestionGrille::Memoire();
    ASSERT_EQ(m.lignes.size(), 53u);   // the heading, rows 0 to 50, "..."
    EXPECT_EQ(m.Texte(52, 0), QStringLiteral("..."));
    FlagAbandon = false;
    for (const bool coupee : {false, true}) {
        DAT1::TableauMois({r.front()}, 8765.5, 9131.5, 0, {}, coupee);
        ASSERT_EQ(GestionGrille::Memoire().lignes.size(), coupee ? 3u : 2u) << coupee;
        if (coupee) { EXPECT_EQ(GestionGrille::Memoire().Texte(2, 0), QStringLiteral("...")); }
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
    // A remark after the last pair of days is written as a line of its own, not dropped.
    EXPECT_EQ(DAT1::TexteDatesRtf(QStringLiteral("8790.25|8790.3|Nouvelle Lune")),
              QStringLiteral("le 25 01 2024\\par Nouvelle Lune"));
    GestionOptions::InitNomsZodiaque();
    EXPECT_EQ(DAT1::TexteNomEvenement(false, {48, 49, 50, 0, 0, 0, 0, 0}).Texte, QStringLiteral("Soleil-Lune-Mercure"));
}

}  // namespace

}  // namespace essai_liste_resultats
