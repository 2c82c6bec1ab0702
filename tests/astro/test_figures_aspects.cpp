// Aspect figures found in constructed aspect lists, the figure lines and table, the stop
// request, and the mean direction of the planets.
#include "astro/Aspects.h"
#include "astro/FiguresAspects.h"
#include "core/CartesSlots.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/SortieTableau.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace essai_figures_aspects {

namespace {

constexpr double kDeg = 0.017453292519943306;

struct Aspect {
    int16_t a, b, code;
};
struct Position {
    int16_t point;
    double degres;
};

class FiguresAspects : public ::testing::Test {
protected:
    void SetUp() override
    {
        SlotCourant = 0;
        LongitudePoint[0].fill(0);
        FlagAbandon = false;
        ListeAspectsBloquee = false;
        ASP::EffacerListeAspects();
    }
    void TearDown() override
    {
        FlagAbandon = false;
        ASP::EffacerListeAspects();
    }
    static void Theme(const std::vector<Position>& positions, const std::vector<Aspect>& aspects)
    {
        for (const Position& p : positions) LongitudePoint[0][static_cast<size_t>(p.point)] = p.degres * kDeg;
        for (const Aspect& a : aspects) {
            AspectTrouve& e = ListeAspects[static_cast<size_t>(NbAspects++)];
            e.Point1 = static_cast<uint8_t>(a.a);
            e.Point2 = static_cast<uint8_t>(a.b);
            e.Code = static_cast<uint8_t>(a.code);
        }
    }
    static QStringList Lignes(const Blason::ResultatFigures& r)
    {
        QStringList l;
        for (const auto& f : r.figures) l << Blason::LigneFigure(f);
        return l;
    }
    static int Compter(const Blason::ResultatFigures& r, const QString& nom)
    {
        return static_cast<int>(
            std::count_if(r.figures.begin(), r.figures.end(), [&](const auto& f) { return f.nom == nom; }));
    }
};

TEST_F(FiguresAspects, LineHoldsTheNameAndEightRightAlignedSlots)
{
    Blason::Figure f{QStringLiteral("T-Carré"), {0, 4, 12, -1, -1, -1, -1, -1}};
    EXPECT_EQ(Blason::LigneFigure(f), QStringLiteral("T-Carré|  0|  4| 12| -1| -1| -1| -1| -1"));
    Blason::Figure lue;
    ASSERT_TRUE(Blason::LireLigneFigure(Blason::LigneFigure(f), lue));
    EXPECT_EQ(lue, f);
    for (const char* abime :
         {"", "T-Carré", "T|1|2|3|4|5|6|7", "T|1|2|3|4|5|6|7|x", "T|1|2|3|4|5|6|7|99", "T|1|2|3|4|5|6|7|8|9"})
        EXPECT_FALSE(Blason::LireLigneFigure(QString::fromUtf8(abime), lue)) << abime;
}

// Each chart holds one figure; the larger figures hide the triangles they contain, and a figure
// reached through several sets of aspects is listed once.
TEST_F(FiguresAspects, EachChartGivesItsOneFigure)
{
    struct Cas {
        const char* nom;
        std::vector<Position> positions;
        std::vector<Aspect> aspects;
        const char* ligne;
    };
    const Cas cas[] = {
        {"grand trine", {{5, 250}, {0, 10}, {4, 130}}, {{0, 4, 5}, {4, 5, 5}, {5, 0, 5}},
         "Triangle majeur|  0|  4|  5| -1| -1| -1| -1| -1"},
        {"T-square", {{0, 0}, {5, 180}, {4, 90}}, {{0, 5, 7}, {0, 4, 4}, {4, 5, 4}},
         "T-Carré|  0|  4|  5| -1| -1| -1| -1| -1"},
        {"Yod", {{0, 0}, {4, 150}, {5, 210}}, {{0, 4, 6}, {0, 5, 6}, {4, 5, 3}}, "Yod|  0|  4|  5| -1| -1| -1| -1| -1"},
        {"grand cross, without its four T-squares",
         {{0, 0}, {4, 90}, {5, 180}, {6, 270}},
         {{0, 4, 4}, {4, 5, 4}, {5, 6, 4}, {6, 0, 4}, {0, 5, 7}, {4, 6, 7}},
         "La croix cosmique|  0|  4|  5|  6| -1| -1| -1| -1"},
        {"kite, without its grand trine",
         {{0, 10}, {4, 130}, {5, 250}, {6, 70}},
         {{0, 4, 5}, {4, 5, 5}, {5, 0, 5}, {6, 5, 7}, {6, 0, 3}, {6, 4, 3}},
         "Le cerf-volant|  0|  6|  4|  5| -1| -1| -1| -1"},
        {"boomerang, without its Yod",
         {{0, 0}, {4, 150}, {5, 210}, {6, 180}},
         {{0, 4, 6}, {0, 5, 6}, {4, 5, 3}, {6, 0, 7}, {6, 4, 2}, {6, 5, 2}},
         "Le boomerang|  0|  4|  6|  5| -1| -1| -1| -1"},
        // The first grand trine is listed, then taken out when the second makes the seal with it.
        {"Solomon's seal",
         {{0, 10}, {4, 130}, {5, 250}, {6, 70}, {7, 190}, {8, 310}},
         {{0, 4, 5}, {4, 5, 5}, {5, 0, 5}, {6, 7, 5}, {7, 8, 5}, {8, 6, 5}},
         "Sceau de Salomon|  6|  7|  8|  0|  4|  5| -1| -1"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        SetUp();
        Theme(c.positions, c.aspects);
        EXPECT_EQ(Lignes(Blason::TrouverFigures()), QStringList{QString::fromUtf8(c.ligne)});
    }
}

// The four-planet rules not met above, each on four planets whose six pairs are all in the list
// (worked by hand from the rules: corners sorted by longitude, sides S1..S4, diagonals D1 and D2).
// A figure reached through several closed fours of the same six aspects is listed once.
TEST_F(FiguresAspects, EachFourPlanetRuleNamesItsFigureOnce)
{
    struct Cas {
        const char* nom;
        std::vector<Position> positions;
        std::vector<Aspect> aspects;
        std::vector<const char*> lignes;
    };
    const Cas cas[] = {
        // A T-square (Sun, Jupiter, Mercury its apex) whose apex Saturn opposes: the arrow, and the
        // T-square itself, which the arrow does not cover.
        {"arrow", {{0, 0}, {4, 90}, {5, 180}, {6, 270}}, {{0, 5, 7}, {0, 4, 4}, {4, 5, 4}, {4, 6, 7}},
         {"La flèche|  0|  4|  5|  6| -1| -1| -1| -1", "T-Carré|  0|  4|  5| -1| -1| -1| -1| -1"}},
        // Two oppositions, sextiles and trines around: the harmonic rectangle.
        {"harmonic rectangle", {{0, 0}, {4, 60}, {5, 180}, {6, 240}},
         {{0, 4, 3}, {4, 5, 5}, {5, 6, 3}, {6, 0, 5}, {0, 5, 7}, {4, 6, 7}},
         {"Le rectangle harmonique|  0|  4|  5|  6| -1| -1| -1| -1"}},
        // Two oppositions 30 degrees apart: two short sides (semi-sextiles) make the hourglass.
        {"hourglass", {{0, 0}, {4, 30}, {5, 180}, {6, 210}},
         {{0, 4, 2}, {4, 5, 6}, {5, 6, 2}, {6, 0, 6}, {0, 5, 7}, {4, 6, 7}},
         {"Le sablier|  0|  4|  5|  6| -1| -1| -1| -1"}},
        // Four planets within nine degrees.
        {"stellium", {{0, 0}, {1, 3}, {2, 6}, {3, 9}},
         {{0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {3, 0, 1}, {0, 2, 1}, {1, 3, 1}},
         {"Le stellium|  0|  1|  2|  3| -1| -1| -1| -1"}},
        // Three sextiles closed by an opposition, both diagonals trines.
        {"bucket", {{0, 0}, {4, 60}, {5, 120}, {6, 180}},
         {{0, 4, 3}, {4, 5, 3}, {5, 6, 3}, {6, 0, 7}, {0, 5, 5}, {4, 6, 5}},
         {"Le baquet|  0|  4|  5|  6| -1| -1| -1| -1"}},
        // Two squares facing each other, both diagonals trines.
        {"butterfly", {{0, 0}, {4, 90}, {5, 120}, {6, 210}},
         {{0, 4, 4}, {4, 5, 2}, {5, 6, 4}, {6, 0, 6}, {0, 5, 5}, {4, 6, 5}},
         {"Le papillon|  0|  4|  5|  6| -1| -1| -1| -1"}},
        // Trine, square, sextile, square around, quincunx diagonals.
        {"trapezium", {{0, 0}, {4, 120}, {5, 210}, {6, 270}},
         {{0, 4, 5}, {4, 5, 4}, {5, 6, 3}, {6, 0, 4}, {0, 5, 6}, {4, 6, 6}},
         {"Le trapèze|  0|  4|  5|  6| -1| -1| -1| -1"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        SetUp();
        Theme(c.positions, c.aspects);
        QStringList attendu;
        for (const char* l : c.lignes) attendu << QString::fromUtf8(l);
        EXPECT_EQ(Lignes(Blason::TrouverFigures()), attendu);
    }
}

TEST_F(FiguresAspects, MysticRectangleWithAFifthPlanetIsAnOpenLetter)
{
    Theme(
        {{0, 0}, {4, 60}, {5, 180}, {6, 240}, {7, 120}},
        {{0, 4, 3}, {4, 5, 5}, {5, 6, 3}, {6, 0, 5}, {0, 5, 7}, {4, 6, 7}, {7, 0, 5}, {7, 4, 3}, {7, 5, 3}, {7, 6, 5}});
    const auto r = Blason::TrouverFigures();
    EXPECT_TRUE(Lignes(r).contains(QStringLiteral("La lettre ouverte|  0|  4|  5|  6|  7| -1| -1| -1")));
    EXPECT_EQ(Compter(r, QStringLiteral("Le rectangle harmonique")), 0);
}

TEST_F(FiguresAspects, HammerIsExtendedByConjunctPlanets)
{
    Theme(
        {{0, 0}, {1, 2}, {7, 4}, {5, 180}, {6, 182}},
        {{0, 1, 1}, {5, 6, 1}, {0, 5, 7}, {0, 6, 7}, {1, 5, 7}, {1, 6, 7}, {0, 7, 1}, {1, 7, 1}, {7, 5, 7}, {7, 6, 7}});
    const auto r = Blason::TrouverFigures();
    EXPECT_TRUE(Lignes(r).contains(QStringLiteral("Le marteau|  0|  1|  7|  5|  6| -1| -1| -1")))
        << Lignes(r).join(u'\n').toStdString();
    EXPECT_EQ(Compter(r, QStringLiteral("Le marteau")), 1);
}

TEST_F(FiguresAspects, PointsBeyondThePlanetsMakeNoFigure)
{
    Theme({{0, 0}, {5, 180}, {12, 90}}, {{0, 5, 7}, {0, 12, 4}, {12, 5, 4}});
    EXPECT_TRUE(Blason::TrouverFigures().figures.empty());
}

TEST_F(FiguresAspects, AStopRequestEndsTheSearch)
{
    // A full list of 250 entries over the ten planets: the search polls the stop request.
    for (int16_t i = 0; i < kMaxAspects; ++i) {
        AspectTrouve& e = ListeAspects[static_cast<size_t>(NbAspects++)];
        e.Point1 = static_cast<uint8_t>(i % 10);
        e.Point2 = static_cast<uint8_t>((i / 10 + i + 1) % 10);
        e.Code = 5;
    }
    FlagAbandon = true;
    const auto r = Blason::TrouverFigures();
    EXPECT_TRUE(r.interrompue);
    EXPECT_TRUE(r.figures.empty());
}

TEST_F(FiguresAspects, CommandWritesTheTableAndTheFigureFile)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString local = DossierLocal;
    DossierLocal = dossier.path() + u'/';
    AbrevsPoints[13 + 0] = QStringLiteral("Sol");
    AbrevsPoints[13 + 4] = QStringLiteral("Mar");
    AbrevsPoints[13 + 5] = QStringLiteral("Jup");
    Theme({{0, 0}, {5, 180}, {4, 90}}, {{0, 5, 7}, {0, 4, 4}, {4, 5, 4}});
    Blason::ChercherFiguresAspects();
    const TableauMemoire& t = GestionGrille::Memoire();
    ASSERT_EQ(t.lignes.size(), 2u);
    EXPECT_EQ(t.Texte(1, 0), QStringLiteral("T-Carré"));
    EXPECT_EQ(t.Texte(1, 1), QStringLiteral("Sol"));
    EXPECT_EQ(t.Texte(1, 3), QStringLiteral("Jup"));
    QFile f(Blason::GetFichierComposes());
    EXPECT_TRUE(f.fileName().endsWith(QStringLiteral("Composes00.Tmp")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(Cp1252::Decoder(f.readAll()), QStringLiteral("T-Carré|  0|  4|  5| -1| -1| -1| -1| -1\r\n"));
    f.close();
    // A search that finds nothing leaves no figure file.
    ASP::EffacerListeAspects();
    Blason::ChercherFiguresAspects();
    EXPECT_FALSE(QFile::exists(Blason::GetFichierComposes()));
    DossierLocal = local;
    ModeAffichage = 0;
}

TEST_F(FiguresAspects, HelpersOfTheModule)
{
    EXPECT_EQ(Blason::GetElementSigne(1), 1);
    EXPECT_EQ(Blason::GetElementSigne(4), 4);
    EXPECT_EQ(Blason::GetElementSigne(5), 1);
    EXPECT_EQ(Blason::GetElementSigne(0), 4);
    EXPECT_EQ(Blason::GetElementSigne(-1), 3);
    Theme({{0, 50}, {1, 10}, {2, 30}}, {{1, 0, 3}, {0, 1, 5}});
    EXPECT_EQ(Blason::GetAspectListe(0, 1), 3);   // the first entry of the list
    EXPECT_EQ(Blason::GetAspectListe(0, 2), 0);
    Blason::TrierIndex(0, 2);
    EXPECT_EQ(Blason::IndexTri, (std::vector<int16_t>{1, 2, 0}));
}

TEST_F(FiguresAspects, MeanDirectionOfTheShownPlanets)
{
    const auto optStr = OptStr;
    FC::InstallerTableauxOptions(OptInt.data(), static_cast<int>(OptInt.size()), OptStr.data(),
                                 static_cast<int>(OptStr.size()));
    CommandeCarte = 78;
    OptStr[10] = QString(47, u'9');   // no point shown
    EXPECT_EQ(Blason::CalculerBarycentrePlanetes(40, 0), kSansValeur);
    EXPECT_EQ(DistancePoint[0][40], 0.0f);
    OptStr[10][0] = u'2';
    OptStr[10][4] = u'2';
    LongitudePoint[0][4] = 90 * kDeg;
    const double a = Blason::CalculerBarycentrePlanetes(40, 0);
    EXPECT_NEAR(a / kDeg, 45, 1e-9);
    EXPECT_NEAR(DistancePoint[0][40], std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(LongitudeTropicalePoint[0][40], a, 1e-12);
    OptStr = optStr;
    FC::InstallerTableauxOptions(nullptr, 0, nullptr, 0);
}

}  // namespace

}  // namespace essai_figures_aspects
