// The one reader of the user's place list (World.geo): both separators, coordinates in the atlas
// form in either order or in decimal degrees, broken lines. Reference coordinates: Paris 48°52' N
// 2°20' E, Rome 41°54' N 12°30' E, Buenos Aires 34°36' S 58°23' W (IGN and Istat gazetteers, and
// the Instituto Geográfico Nacional of Argentina, to the minute).
#include "atlas/ListeLieux.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_liste_lieux {

using Geo::LieuListe;

TEST(ListeLieux, BothSeparatorsAndBothCoordinateForms)
{
    struct Cas {
        const char* ligne;
        bool decoupee, coordonnees;
        const char* nom;
        double longitude, latitude;
    };
    const Cas cas[] = {
        {"Paris\t2E20\t48N52", true, true, "Paris", 2 + 20 / 60.0, 48 + 52 / 60.0},
        {"Paris\t2.3333\t48.8667", true, true, "Paris", 2.3333, 48.8667},
        // The program writes a saved place as name, latitude, longitude.
        {"Rome,41N5400,012E3000", true, true, "Rome", 12.5, 41.9},
        {"Rome , 012E3000 , 41N5400", true, true, "Rome", 12.5, 41.9},
        {"Buenos Aires,34S3600,058W2300", true, true, "Buenos Aires", -(58 + 23 / 60.0), -(34 + 36 / 60.0)},
        {"Buenos Aires,-58.3833,-34.6", true, true, "Buenos Aires", -58.3833, -34.6},
        // A tab line keeps the commas of its name.
        {"Saint-Denis, La Réunion\t55E2700\t20S5300", true, true, "Saint-Denis, La Réunion", 55.45, -(20 + 53 / 60.0)},
        // One separator: the third field is empty, the place has a name but no coordinates.
        {"Lyon,45N45", true, false, "Lyon", 0, 0},
        {"Nulle part,48N,49N", true, false, "Nulle part", 0, 0},   // two latitudes
        {"Ailleurs,2E,3W", true, false, "Ailleurs", 0, 0},        // two longitudes
        {"Trop,400,95", true, false, "Trop", 0, 0},
        {"Lettres,abc,def", true, false, "Lettres", 0, 0},
        {"sans séparateur", false, false, "", 0, 0},
        {"", false, false, "", 0, 0},
    };
    for (const Cas& c : cas) {
        LieuListe l;
        EXPECT_EQ(Geo::DecouperLigneLieux(QString::fromUtf8(c.ligne), l), c.decoupee) << c.ligne;
        EXPECT_EQ(l.coordonnees, c.coordonnees) << c.ligne;
        EXPECT_EQ(l.nom, QString::fromUtf8(c.nom)) << c.ligne;
        if (c.coordonnees) {
            EXPECT_NEAR(l.longitude, c.longitude, 1e-4) << c.ligne;
            EXPECT_NEAR(l.latitude, c.latitude, 1e-4) << c.ligne;
        }
    }
}

TEST(ListeLieux, TheFileIsReadInWindows1252WithAnyLineEnds)
{
    QTemporaryDir d;
    const QString chemin = d.path() + QStringLiteral("/World.geo");
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Montr\xe9" "al,45N3000,073W3400\r\nQu\xe9" "bec\t071W1300\t46N4900\nLast,1,2\r");
    f.close();
    const QStringList lignes = Geo::LireLignesLieux(chemin);
    ASSERT_EQ(lignes.size(), 3);
    LieuListe l;
    ASSERT_TRUE(Geo::DecouperLigneLieux(lignes[0], l));
    EXPECT_EQ(l.nom, QStringLiteral("Montréal"));
    EXPECT_NEAR(l.longitude, -(73 + 34 / 60.0), 1e-6);
    ASSERT_TRUE(Geo::DecouperLigneLieux(lignes[1], l));
    EXPECT_EQ(l.nom, QStringLiteral("Québec"));
    EXPECT_NEAR(l.latitude, 46 + 49 / 60.0, 1e-6);
    EXPECT_TRUE(Geo::LireLignesLieux(d.path() + QStringLiteral("/absent.geo")).isEmpty());
}

}  // namespace essai_liste_lieux
