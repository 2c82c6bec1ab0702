// The midpoint, hypothetical-planet, astronomical-point and station lists on the user's road: a
// natal chart, then the rows of the chart background menu run as the menu runs them (midpoints,
// the midpoints of a clicked point, the hypothetical planets, the other points, the stations),
// and the tables of the same lists through the dispatcher (93, 91, 188, 189).
//
// Reference values: references_mipoints.mjs (astronomy-engine 2.1.19; 15 March 1965, 13:30 UT,
// Paris 48N52 002E21): the apparent longitudes of date of the Sun to Pluto, the Ascendant, the
// East point and the stations of Mercury to Pluto before and after the moment.

#include "TableauxEssai.h"
#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Restaurer.h"
#include "drawing/DescriptionsCarte.h"
#include "drawing/FichierListePoints.h"
#include "drawing/ZonesClic.h"
#include "drawing/PointsSupplementaires.h"
#include "options/Options.h"
#include "shell/ActionsMenus.h"
#include "shell/EtatFenetres.h"
#include "shell/MenusPopup.h"
#include "tables/TableauListePoints.h"
#include "techniques/PartiesArabes.h"
#include "techniques/Uranien.h"
#include "texts/Abreviations.h"
#include "core/MenusContextuels.h"
#include "drawing/GeometrieRoue.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QDir>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace essai_mipoints {

constexpr double kDeg = 180.0 / 3.14159265358979323846;

// Sun to Pluto, degrees (references_mipoints.mjs).
constexpr double kReferences[10] = {354.7567, 149.1388, 11.3377, 347.7454, 166.3650,
                                    52.3485,  339.6702, 162.2840, 229.8530, 164.7748};

double Ecart(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

// The nearer midpoint of two longitudes, degrees.
double Milieu(double a, double b)
{
    const double d = std::fmod(b - a + 720.0, 360.0);
    return std::fmod(d <= 180 ? a + d / 2 : a + d / 2 + 180, 360.0);
}

using Record = FichierListePoints::PointListe;

std::vector<Record> ListeFenetre()
{
    return FichierListePoints::LireRecords(
        FichierListePoints::NomFichierListe(false, 1, FenetreCarteCourante, ModeAffichage == -1));
}

int Point(uint8_t code) { return int(code) - 48; }

class ListesMiPoints : public TableauxListes {};


TEST_F(ListesMiPoints, TheMidpointsRowListsThePlanetPairsAtTheirMidpoints)
{
    Demarrer(kJour, [&](FrmPelwick&) {
        ASSERT_TRUE(ServicesMenusPopup.AfficherListe);
        EXPECT_TRUE(ServicesMenusPopup.AfficherListe(true, 6));
        const auto liste = ListeFenetre();
        ASSERT_FALSE(liste.empty());
        std::set<std::pair<int, int>> paires;
        for (const Record& r : liste) {
            const int a = Point(r.Codes[0]), b = Point(r.Codes[1]);
            SCOPED_TRACE(FichierListePoints::NomLisible(r).toStdString());
            // Under the chart background menu: two different planets, each pair once.
            EXPECT_NE(a, b);
            EXPECT_TRUE(a >= 0 && a <= 9 && b >= 0 && b <= 9);
            EXPECT_TRUE(paires.insert({std::min(a, b), std::max(a, b)}).second);
            EXPECT_EQ(r.TypePoint, -7);
            EXPECT_LT(Ecart(r.Valeur1 * kDeg, Milieu(kReferences[a], kReferences[b])), 0.02);
        }
        EXPECT_EQ(paires.size(), 45u);
        // The label names the two points in full.
        for (const Record& r : liste)
            if (Point(r.Codes[0]) == 0 && Point(r.Codes[1]) == 1)
                EXPECT_EQ(FichierListePoints::NomLisible(r), QStringLiteral("Soleil/Lune"));

        // The midpoints of a clicked point (row 3 of the point menu): Mars with each planet.
        PointsListe[1] = 4;
        EXPECT_TRUE(ServicesMenusPopup.AfficherListe(true, 100));
        const auto mars = ListeFenetre();
        EXPECT_EQ(mars.size(), 9u);
        for (const Record& r : mars) EXPECT_EQ(Point(r.Codes[1]), 4);
    });
}

// A midpoint between two charts of a window of two levels (the natal chart and the transits on
// slot 2, here at the natal places): the point menu's description of the list entry ends with the
// techniques of both charts, the first slot's then the second's; a midpoint of two points of one
// chart names its chart alone. The first entry is Sun/Moon at 71.9477 degrees, 11°57' Gemini (the
// nearer midpoint of 354.7567 and 149.1388).
TEST_F(ListesMiPoints, TheDescriptionOfAMidpointBetweenTwoChartsNamesBothCharts)
{
    Demarrer(kJour, [&](FrmPelwick&) {
        const Restaurer<int16_t> commande1(CommandesNiveaux[1]), saisie1(SaisiesNiveaux[1]);
        const Restaurer<int16_t> nombre(NombreNiveauxFenetre), a(SlotsAspects[0]), b(SlotsAspects[1]);
        const auto longitudes = LongitudePoint;
        CommandesNiveaux[1] = 74;
        SaisiesNiveaux[1] = 2;
        NombreNiveauxFenetre = 2;
        LongitudePoint[2] = LongitudePoint[0];
        struct Cas {
            int16_t slotB;
            const char* texte;
        };
        const Cas cas[] = {
            {2, "11°57' Gém : Soleil/Lune (Thème Natal/Thème de Transits)"},
            {0, "11°57' Gém : Soleil/Lune (Thème Natal)"},
        };
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.slotB);
            SlotsAspects[0] = 0;
            SlotsAspects[1] = c.slotB;
            ASSERT_TRUE(ServicesMenusPopup.AfficherListe(true, 6));
            ASSERT_FALSE(ListeFenetre().empty());
            Visual::TypeZoneTrouvee = Visual::ZoneListe;
            Visual::IndexZoneTrouvee = 1;
            SlotCourant = 0;
            EXPECT_EQ(Visual::GetTexteZone(true, true).Texte, QString::fromUtf8(c.texte));
        }
        LongitudePoint = longitudes;
    });
}

TEST_F(ListesMiPoints, TheMidpointTablesShowTheMidpointsOnTheDialOfTheHarmonic)
{
    Demarrer(kJour, [&](FrmPelwick& fenetre) {
        // The full circle: every midpoint at its place in the zodiac, sorted by longitude.
        OptSimple[10] = 1.0f;
        Declencher(fenetre, 93);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        SCOPED_TRACE(Vider(*g, 5).toStdString());
        bool soleilLune = false;
        for (size_t l = 1; l < g->lignes.size(); ++l)
            if (g->texte(l, 0) == QStringLiteral("Soleil") && g->texte(l, 1) == QStringLiteral("Lune")) {
                soleilLune = true;
                // 71.9477 degrees: 11° 57' Gemini.
                const QString position = g->texte(l, 2) + g->texte(l, 3);
                EXPECT_TRUE(position.contains(QStringLiteral("11°")) && position.contains(QStringLiteral("Gémeaux")))
                    << qPrintable(position);
            }
        EXPECT_TRUE(soleilLune);

        // The 90-degree dial: each midpoint that meets a point within the dial's orb, and only those.
        OptSimple[10] = 4.0f;
        const double orbe = Uranian::GetOrbeHarmonique(4.0f);
        ASSERT_GT(orbe, 0.05);
        Declencher(fenetre, 91);
        const auto entrees = TableauListePoints::ListeTableaux().Records();
        std::set<std::tuple<int, int, int>> trouves;
        for (const Record& r : entrees) {
            const int a = Point(r.Codes[0]), b = Point(r.Codes[1]), c = Point(r.Codes[2]);
            EXPECT_LT(r.Valeur4, orbe);
            if (a > 9 || b > 9 || c > 9 || a < 0 || b < 0 || c < 0) continue;
            trouves.insert({a, b, c});
        }
        int attendus = 0;
        for (int a = 0; a <= 9; ++a)
            for (int b = a; b <= 9; ++b)
                for (int c = 0; c <= 9; ++c) {
                    if (a == b && b == c) continue;
                    const double m = std::fmod(Milieu(kReferences[a], kReferences[b]), 90.0);
                    const double d = std::fabs(std::remainder(m - std::fmod(kReferences[c], 90.0), 90.0));
                    if (std::fabs(d - orbe) < 0.02) continue;   // too near the orb's edge to judge
                    const bool attendu = d < orbe;
                    attendus += attendu;
                    EXPECT_EQ(trouves.count({a, b, c}), attendu ? 1u : 0u)
                        << a << '/' << b << " = " << c << " by " << d;
                }
        EXPECT_GT(attendus, 3);
        const GrilleTableau* g91 = GrilleCourante();
        ASSERT_NE(g91, nullptr);
        EXPECT_EQ(g91->lignes.size(), entrees.size() + 1);

        // The midpoint tree: a row for each group point, then its pairs with the connector.
        OptInt[181] = 1;
        Declencher(fenetre, 188);
        const GrilleTableau* arbre = GrilleCourante();
        ASSERT_NE(arbre, nullptr);
        SCOPED_TRACE(Vider(*arbre, 4).toStdString());
        int groupes = 0, paires = 0;
        for (size_t l = 1; l < arbre->lignes.size(); ++l) {
            if (arbre->texte(l, 1) == QStringLiteral("-----|-----")) {
                ++paires;
                EXPECT_FALSE(arbre->texte(l, 2).isEmpty());
            } else {
                ++groupes;
                EXPECT_TRUE(arbre->texte(l, 0).isEmpty());
                EXPECT_FALSE(arbre->texte(l, 1).isEmpty());
            }
        }
        EXPECT_EQ(size_t(paires), TableauListePoints::ListeTableaux().Records().size());
        EXPECT_GT(groupes, 1);
    });
}

TEST_F(ListesMiPoints, TheHypotheticalPlanetsAndTheOtherPointsRowsComputeTheirPoints)
{
    Demarrer(kJour, [&](FrmPelwick& fenetre) {
        const auto longitudes = LongitudePoint;
        EXPECT_TRUE(ServicesMenusPopup.AfficherListe(true, 9));
        EXPECT_EQ(LongitudePoint, longitudes);   // point 23 given back
        const auto hypothetiques = ListeFenetre();
        ASSERT_EQ(hypothetiques.size(), 8u);
        EXPECT_EQ(FichierListePoints::NomLisible(hypothetiques[0]), QStringLiteral("Cupidon"));
        EXPECT_EQ(FichierListePoints::NomLisible(hypothetiques[7]), QStringLiteral("Poséidon"));
        for (size_t i = 0; i < 8; ++i) {
            EXPECT_EQ(hypothetiques[i].TypePoint, -3);
            EXPECT_EQ(Point(hypothetiques[i].Codes[0]), int(39 + i));
            EXPECT_EQ(hypothetiques[i].Couleur, OptCouleur[size_t(247 + i)]);
            EXPECT_GE(hypothetiques[i].Valeur1, 0.0f);
        }

        EXPECT_TRUE(ServicesMenusPopup.AfficherListe(true, 10));
        EXPECT_EQ(LongitudePoint, longitudes);
        const auto autres = ListeFenetre();
        ASSERT_GT(autres.size(), 20u);
        std::map<QString, double> valeurs;
        for (const Record& r : autres) {
            EXPECT_EQ(r.TypePoint, -2);
            EXPECT_EQ(r.Couleur, OptCouleur[271]);
            EXPECT_TRUE(r.Valeur1 >= 0 && r.Valeur1 < 6.2832f);
            valeurs[FichierListePoints::NomLisible(r)] = r.Valeur1 * kDeg;
        }
        // The East point (the Ascendant at latitude 0) and the Ascendant less a quarter turn.
        std::optional<double> est;
        for (const auto& [nom, v] : valeurs)
            if (Ecart(v, 106.4037) < 0.05) est = v;
        EXPECT_TRUE(est) << "no East point at 106.40";
        int quarts = 0;
        for (const auto& [nom, v] : valeurs) quarts += Ecart(v, 127.6970 - 90) < 0.05 || Ecart(v, 127.6970 + 90) < 0.05;
        EXPECT_EQ(quarts, 2);

        // The table of the same points, sorted by longitude.
        Declencher(fenetre, 189);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->lignes.size(), TableauListePoints::ListeTableaux().Records().size() + 1);
    });
}

// Under start codes 313 and 314 the other points row lists Mercury's heliocentric node passages
// of the last quarter of the shipped passages file, the ascending ones first, then the
// descending ones, each at its heliocentric longitude. astronomy-engine 2.1.19 (HelioVector turned
// to the true ecliptic of date, the latitude's change of sign halved to 1e-7 day): ascending on
// 16 December 2023 01:08 UT at 48.599° and 13 March 2024 00:24 UT at 48.602°, descending on 23
// January 2024 07:59 UT at 228.623° and 20 April 2024 07:15 UT at 228.625°.
TEST_F(ListesMiPoints, UnderStartCode313TheOtherPointsRowListsMercurysHeliocentricNodes)
{
    Demarrer(kJour, [&](FrmPelwick&) {
        for (const int32_t code : {313, 314}) {
            SCOPED_TRACE(code);
            const Restaurer<int32_t> demarrage(CodeDemarrage);
            CodeDemarrage = code;
            ASSERT_TRUE(ServicesMenusPopup.AfficherListe(true, 10));
            const auto passages = ListeFenetre();
            ASSERT_GT(passages.size(), 100u);
            std::map<QString, double> lus;
            bool descendants = false;
            for (const Record& r : passages) {
                const QString nom = FichierListePoints::NomLisible(r);
                SCOPED_TRACE(nom.toStdString());
                const bool ascendant = nom.startsWith(QStringLiteral("Helio Nod+ "));
                EXPECT_TRUE(ascendant || nom.startsWith(QStringLiteral("Helio Nod- ")));
                // The ascending nodes all come before the descending ones.
                EXPECT_FALSE(ascendant && descendants);
                descendants = descendants || !ascendant;
                EXPECT_EQ(r.TypePoint, -2);
                EXPECT_EQ(Point(r.Codes[0]), 2);
                // The label is cut at the record's 30 characters: the date, then what of the
                // planet's name fits.
                lus[nom.section(u' ', 0, 4)] = r.Valeur1 * kDeg;
            }
            const struct {
                const char* nom;
                double longitude;
            } references[] = {{"Helio Nod+ 16 Décembre 2023", 48.599}, {"Helio Nod+ 13 Mars 2024", 48.602},
                              {"Helio Nod- 23 Janvier 2024", 228.623}, {"Helio Nod- 20 Avril 2024", 228.625}};
            for (const auto& ref : references) {
                const auto i = lus.find(QString::fromUtf8(ref.nom));
                ASSERT_NE(i, lus.end()) << ref.nom;
                EXPECT_LT(Ecart(i->second, ref.longitude), 0.05) << ref.nom;
            }
        }
        // Without the start code the row lists the other points of the chart again.
        ASSERT_TRUE(ServicesMenusPopup.AfficherListe(true, 10));
        for (const Record& r : ListeFenetre())
            EXPECT_FALSE(FichierListePoints::NomLisible(r).startsWith(QStringLiteral("Helio")));
    });
}

TEST_F(ListesMiPoints, TheStationsRowListsTheStationsAroundTheChart)
{
    Demarrer(kJour, [&](FrmPelwick&) {
        const bool liste = ServicesMenusPopup.AfficherListe(true, 5);
        const auto stations = ListeFenetre();
        ASSERT_TRUE(liste);
        ASSERT_EQ(stations.size(), 16u);
        // Mercury: direct on 29 December 1964 at 258.58, retrograde on 29 March 1965 at 23.26;
        // Jupiter: direct on 10 January 1965 at 46.10, retrograde on 19 October 1965 at 91.32.
        struct Cas {
            size_t rang;
            int planete;
            char lettre;
            double longitude, jour;
        } cas[] = {{0, 2, 'd', 258.58, -12786.40}, {1, 2, 'r', 23.26, -12695.88},
                   {6, 5, 'd', 46.10, -12774.11},  {7, 5, 'r', 91.32, -12491.69}};
        for (const Cas& c : cas) {
            const Record& r = stations[c.rang];
            SCOPED_TRACE(FichierListePoints::NomLisible(r).toStdString());
            EXPECT_EQ(r.TypePoint, -10);
            EXPECT_EQ(Point(r.Codes[0]), c.planete);
            EXPECT_EQ(char(r.Codes[1]), c.lettre);
            EXPECT_LT(Ecart(r.Valeur1 * kDeg, c.longitude), 0.05);
            EXPECT_NEAR(r.Valeur3, c.jour, 0.6);
        }
    });
}

// Under start code 105 the stations of a directed chart are dated in the life they stand for,
// through the time key of its technique: for secondary directions (103) a day after birth is a
// year, so Mercury's direct station of 29 December 1964 (astronomy-engine, 76.5 days before the
// birth) is dated 76.5 years before it, in September 1888; its longitude does not change.
TEST_F(ListesMiPoints, UnderStartCode105TheStationsOfADirectedChartAreDatedInLife)
{
    Demarrer(kJour, [&](FrmPelwick&) {
        ASSERT_TRUE(ServicesMenusPopup.AfficherListe(true, 5));
        const auto simples = ListeFenetre();
        ASSERT_EQ(simples.size(), 16u);
        EXPECT_NEAR(simples[0].Valeur3, -12786.40, 0.6);
        const double naissance = JourJulienSlot[0];
        {
            const Restaurer<int32_t> code(CodeDemarrage);
            const Restaurer<int16_t> carte(CommandeCarte);
            CodeDemarrage = 105;
            CommandeCarte = 103;
            ASSERT_TRUE(ServicesMenusPopup.AfficherListe(true, 5));
        }
        const auto dirigees = ListeFenetre();
        ASSERT_EQ(dirigees.size(), simples.size());
        for (size_t i = 0; i < dirigees.size(); ++i) {
            SCOPED_TRACE(FichierListePoints::NomLisible(dirigees[i]).toStdString());
            // The list keeps single precision: a day number read to 0.001 day is 0.4 day in life.
            const double vie = naissance + (simples[i].Valeur3 - naissance) * 365.24219647;
            EXPECT_NEAR(dirigees[i].Valeur3, vie, 0.5);
            EXPECT_FLOAT_EQ(dirigees[i].Valeur1, simples[i].Valeur1);
            // The label the ring shows: the date in life (day 0 is 1 January 2000 at noon).
            const QDate date = QDate(2000, 1, 1).addDays(qint64(std::floor(vie + 0.5)));
            EXPECT_TRUE(FichierListePoints::NomLisible(dirigees[i]).contains(QString::number(date.year())));
        }
        // Mercury's station of the references, carried through the key (0.6 day is 219 days in life).
        EXPECT_NEAR(dirigees[0].Valeur3, naissance + (-12786.40 - naissance) * 365.24219647, 0.6 * 365.25);
        EXPECT_TRUE(FichierListePoints::NomLisible(dirigees[0]).startsWith(QStringLiteral("24.Sep.1888 d ")));
    });
}

TEST_F(ListesMiPoints, APointLineNamesItsPointsByNumberOrByScriptCode)
{
    Demarrer(kJour, [&](FrmPelwick&) {
        // Numbers, as the program writes the lines, and the script codes ("VPT" the vernal point).
        EXPECT_EQ(GestionListeCarte::IndexDePoint(QStringLiteral("30")), 30);
        EXPECT_EQ(GestionListeCarte::IndexDePoint(QStringLiteral("EX3")), 125);
        EXPECT_EQ(GestionListeCarte::IndexDePoint(QStringLiteral("VPT")), 17);
        EXPECT_EQ(GestionListeCarte::IndexDePoint(QStringLiteral("zzz")), -1);
        // A line read by the program's own reader.
        const QString ligne = QStringLiteral("AUT,30,169,PS,%0");
        GestionListeCarte::TraiterLignePoint(ligne, true);
        EXPECT_EQ(OptPointsDef[30], ligne);
    });
}

TEST_F(ListesMiPoints, ANumericPartsLineReadsItsPointsInTheScriptNumbering)
{
    Demarrer(kJour, [&](FrmPelwick&) {
        // 21 is the Ascendant and 20 the MC in the numbering of the scripts; 1 the Moon, 0 the
        // Sun. Ascendant + Moon - Sun is the Part of Fortune by day: 282.0791
        // (references_parts.mjs); MC + Moon - Sun from references_mipoints.mjs: 19.2772 + 149.1388
        // - 354.7567 = 173.6593.
        I2::Evaluation e;
        e.fichierProgramme = true;
        const auto fortune = I2::EvaluerLignePart(QStringLiteral("Essai3,21,1,0"), 0, e);
        EXPECT_LT(Ecart(fortune.Valeur1 * kDeg, 282.0791), 0.05);
        const auto mc = I2::EvaluerLignePart(QStringLiteral("Essai3,20,1,0"), 0, e);
        EXPECT_LT(Ecart(mc.Valeur1 * kDeg, 173.6593), 0.05);
    });
}

// A part of the user's parts file may name the places of the new and the full moon before the
// chart by their codes "NL!" and "PL!" (texts 3373 and 3375 of langlib/texts/FR.txt): they are
// computed for the chart's moment, whether or not the chart shows its points of those numbers. The
// new moon before the chart fell on 3 March 1965, 09:56 UT, the Moon at 342.6228 (12°37' Pisces);
// the full moon on 16 February 1965, 00:27 UT, the Moon at 147.1337 (27°08' Leo) (astronomy-engine
// 2.1.19, SearchMoonPhase, the Moon's apparent longitude of date).
TEST_F(ListesMiPoints, APartOfTheUsersFileTakesThePlacesOfTheNewAndFullMoonBeforeTheChart)
{
    Demarrer(kJour, [&](FrmPelwick& fenetre) {
        const Restaurer<QString> selection(OptStr[10]);
        // The chart's own points 30 and 31 hidden: the parts do not depend on them.
        OptStr[10][30] = u'0';
        OptStr[10][31] = u'0';
        const QString fichier = DossierDocuments + QStringLiteral("Velmor_Options/PartsU.dat");
        QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Options"));
        {
            QFile f(fichier);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("Lieu nouvelle,NL!\r\nLieu pleine,PL!\r\n");
        }
        Declencher(fenetre, 37);
        QFile::remove(fichier);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        SCOPED_TRACE(Vider(*g, 4).toStdString());
        static const char* const kSignes[12] = {"Bélier", "Taureau", "Gémeaux", "Cancer", "Lion", "Vierge",
                                                "Balance", "Scorpion", "Sagittaire", "Capricorne", "Verseau",
                                                "Poissons"};
        const QRegularExpression degres(QStringLiteral("(\\d+)\\s*°\\s*(\\d+)'"));
        const std::pair<const char*, double> cas[] = {{"Lieu nouvelle", 342.6228}, {"Lieu pleine", 147.1337}};
        for (const auto& [nom, attendu] : cas) {
            SCOPED_TRACE(nom);
            const int l = Ligne(*g, QString::fromUtf8(nom));
            ASSERT_GT(l, 0);
            const QString position = g->texte(size_t(l), 1) + u' ' + g->texte(size_t(l), 2);
            const QRegularExpressionMatch m = degres.match(position);
            ASSERT_TRUE(m.hasMatch()) << qPrintable(position);
            int signe = -1;
            for (int k = 0; k < 12; ++k)
                if (position.contains(QString::fromUtf8(kSignes[k]))) signe = k;
            ASSERT_GE(signe, 0) << qPrintable(position);
            const double lu = 30.0 * signe + m.captured(1).toDouble() + m.captured(2).toDouble() / 60.0;
            EXPECT_LT(Ecart(lu, attendu), 2.0 / 60) << qPrintable(position);
        }
    });
}

TEST_F(ListesMiPoints, TheTownListShowsTheTownsWhoseMCOrAscendantMeetsThePoint)
{
    Demarrer(kJour, [&](FrmPelwick&) {
        // London (51.5085 N, 0.1257 W): the right ascension of its geodetic MC is 359.8743, its MC
        // atan2(sin RA, cos RA cos e) = 359.863 (e = 23.4393), 0.137 before 0 Aries. On the dial of
        // the chart (90 degrees, orb 1 degree) it meets the reference 0. Paris (2.3488 E: MC 2.56,
        // Ascendant 116.25 = 26.25 on the dial) does not.
        EXPECT_TRUE(ServicesMenusPopup.AfficherListe(true, 12));
        const auto villes = ListeFenetre();
        ASSERT_FALSE(villes.empty());
        std::optional<Record> londres;
        for (const Record& r : villes) {
            EXPECT_EQ(r.TypePoint, -22);
            EXPECT_NE(FichierListePoints::NomLisible(r), QStringLiteral("Paris"));
            if (FichierListePoints::NomLisible(r) == QStringLiteral("London")) londres = r;
        }
        ASSERT_TRUE(londres);
        EXPECT_EQ(londres->Codes[0], 161 + 48);
        EXPECT_NEAR(londres->Valeur3, -0.137, 0.01);
        EXPECT_NEAR(londres->Valeur1, 359.863, 0.01);

        // The table of the towns of a point (the miscellaneous menu): town, country, orbs.
        ASSERT_TRUE(ServicesActionsMenus.TableauVillesPoint);
        ServicesActionsMenus.TableauVillesPoint(0, 0.0, QStringLiteral("Villes (~ 0°)"));
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        SCOPED_TRACE(Vider(*g, 6).toStdString());
        EXPECT_EQ(g->texte(0, 0), QStringLiteral("Villes (~ 0°)"));
        const int l = Ligne(*g, QStringLiteral("London"));
        ASSERT_GT(l, 0);
        EXPECT_EQ(g->texte(size_t(l), 1), QStringLiteral("United Kingdom"));
        EXPECT_EQ(g->texte(size_t(l), 2), QStringLiteral("M"));
        EXPECT_TRUE(g->texte(size_t(l), 3).startsWith(QStringLiteral("0°08")) ||
                    g->texte(size_t(l), 3).startsWith(QStringLiteral("00°08")))
            << qPrintable(g->texte(size_t(l), 3));
    });
}

// The midpoints of a point of the 90-degree dial (row 4 of the dial's point menu): every planet
// pair whose midpoint falls on Mars in the dial within the dial's orb, named "C=A/B" in the codes
// of the points, with its orb; the deviations computed from the reference longitudes.
TEST_F(ListesMiPoints, TheDialPointMenuListsTheMidpointsOnThePointWithTheirOrbs)
{
    Demarrer(kJour, [&](FrmPelwick&) {
        FacteurDivisionnel = 4;
        Menu(MenuContextuel::Div).Tag = QStringLiteral("4");
        MenusPopup::Cliquer(MenuContextuel::Div, 4);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        SCOPED_TRACE(Vider(*g, 6).toStdString());
        const double orbe = Uranian::GetOrbeHarmonique(4);
        ASSERT_GT(orbe, 0);
        // The reference deviation of a pair from Mars in the quarter of the dial (22.5 degrees).
        const auto ecart = [](int a, int b) {
            const double m = std::fmod(Milieu(kReferences[a], kReferences[b]), 22.5);
            const double c = std::fmod(kReferences[4], 22.5);
            return std::fabs(std::remainder(m - c, 22.5));
        };
        std::map<QString, int> codes;
        for (int p = 0; p <= 9; ++p) codes[GestionShowTextes::AbrevPoint(int16_t(p))] = p;
        const QString ma = GestionShowTextes::AbrevPoint(4);
        std::set<std::pair<int, int>> listees;
        std::set<int> numeros;   // the running numbers, whatever order the table is sorted in
        for (size_t l = 1; l < g->lignes.size(); ++l) {
            const QString nom = g->texte(l, 2);
            SCOPED_TRACE(nom.toStdString());
            numeros.insert(g->texte(l, 0).toInt());
            ASSERT_TRUE(nom.startsWith(ma + u'=')) << "C=A/B with Mars as C";
            const QStringList ab = nom.mid(ma.size() + 1).split(u'/');
            if (!codes.count(ab[0]) || (ab.size() > 1 && !codes.count(ab[1]))) continue;   // not two planets
            const int a = codes[ab[0]], b = ab.size() > 1 ? codes[ab[1]] : a;
            listees.insert({std::min(a, b), std::max(a, b)});
            // The orb column, degrees and minutes ("00°30'").
            const QString o = g->texte(l, 5);
            const double lu =
                o.section(u'\u00b0', 0, 0).toDouble() + o.section(u'\u00b0', 1).remove(u'\'').toDouble() / 60;
            EXPECT_NEAR(lu, ecart(a, b), 0.04) << qPrintable(o);
            EXPECT_LT(ecart(a, b), orbe + 0.04);
        }
        // Every pair of the other planets well inside the orb is listed (the point's formula list
        // leaves the point itself out), with its formula key in the script codes.
        for (int a = 0; a <= 9; ++a)
            for (int b = a; b <= 9; ++b)
                if (a != 4 && b != 4 && ecart(a, b) < orbe - 0.05)
                    EXPECT_EQ(listees.count({a, b}), 1u) << a << " " << b;
        EXPECT_FALSE(listees.empty());
        EXPECT_EQ(numeros.size(), g->lignes.size() - 1);
        EXPECT_EQ(*numeros.begin(), 1);
        EXPECT_EQ(*numeros.rbegin(), int(g->lignes.size() - 1));
        // The formula key names Mars by its script code among the picture's points.
        for (size_t l = 1; l < g->lignes.size(); ++l)
            EXPECT_TRUE(g->texte(l, 1).split(u' ').contains(GestionShowTextes::CodeDePoint(4)))
                << qPrintable(g->texte(l, 1));
        FacteurDivisionnel = 0;
    });
}

}  // namespace essai_mipoints
