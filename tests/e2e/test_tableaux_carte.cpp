// The tables of one chart on the user's road: a natal chart, then the technical data table (183),
// the domitude tables (87, 461), the astronomical positions table (57) and the index table (295) in
// table windows, and the coordinates of the point menu in the pop-up text.
//
// Reference values from references_carte.mjs (astronomy-engine 2.1.19; 15 March 1965, 13:30 UT,
// Paris 48N52 002E21):
//   Julian day 2438835.0625, -12709.9375 days from J2000.0, delta T 35.91 s, nutation in
//   longitude -16.08", true obliquity 23.44452 degrees, local sidereal time 1.18601 h, equation of
//   time -8.986 min (so the mean local time 13:39:24 and the true local time 13:30:25);
//   the Sun: right ascension 355.1866, declination -2.0838, altitude 35.413, azimuth from the
//   south 28.118, Placidus domitude 246.780 (its echo 293.220); the Moon: domitude 32.844,
//   latitude 4.7487 north.

#include "TableauxEssai.h"
#include "astro/PointsConfigurables.h"
#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/MenusContextuels.h"
#include "core/Restaurer.h"
#include "drawing/EtatTitres.h"
#include "charts/EtatCartes.h"
#include "drawing/DescriptionsCarte.h"
#include "shell/ActionsMenus.h"
#include "tables/DonneesTechniques.h"
#include "tables/GrillesUtilisateur.h"
#include "tables/PositionsAstronomiques.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace essai_tableaux_carte {

namespace {

// The numbers of a text read as one quantity: "13h 39m 24s" or "23°26'40\"" as 13.656...,
// the first number plus the second in sixtieths plus the third in 3600ths; negative after "- ".
double Sexagesimal(const QString& texte)
{
    static const QRegularExpression nombre(QStringLiteral("[0-9]+(\\.[0-9]+)?"));
    double v = 0, unite = 1;
    for (auto it = nombre.globalMatch(texte); it.hasNext() && unite >= 1.0 / 3600;) {
        v += it.next().captured().toDouble() * unite;
        unite /= 60;
    }
    return texte.trimmed().startsWith(u'-') ? -v : v;
}

// The column of a heading in row 0; -1 when none.
int Colonne(const GrilleTableau& g, const QString& entete)
{
    for (size_t c = 0; c < 40; ++c)
        if (g.texte(0, c) == entete) return int(c);
    return -1;
}

class TableauxCarte : public TableauxListes {};

} // namespace

TEST_F(TableauxCarte, TheTechnicalDataTableGivesTheTimesAndTheSkyOfTheChartsMoment)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        Declencher(fenetre, 183);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        SCOPED_TRACE(Vider(*g).toStdString());
        ASSERT_EQ(g->lignes.size(), 18u);
        EXPECT_EQ(g->texte(0, 0), QString::fromUtf8("Données Techniques"));
        EXPECT_EQ(g->texte(0, 2), QStringLiteral("Commentaires"));
        EXPECT_EQ(g->texte(1, 0), QStringLiteral("Jour Julien"));
        EXPECT_EQ(g->texte(1, 1), QStringLiteral("2438835.0625"));
        EXPECT_EQ(g->texte(1, 2), QStringLiteral("depuis -4713"));
        // Before J2000.0: "- " and the absolute value.
        EXPECT_EQ(g->texte(2, 1), QStringLiteral("- 12709.9375"));
        EXPECT_EQ(g->texte(3, 2), QStringLiteral("depuis 2000.0"));
        // Nutation -16.08": "- 16" and the double quote.
        EXPECT_EQ(g->texte(4, 0), QStringLiteral("+ Nutation"));
        EXPECT_EQ(g->texte(4, 1), QStringLiteral("- 16 \""));
        EXPECT_TRUE(g->texte(7, 1).startsWith(QStringLiteral("13h 30m"))) << g->texte(7, 1).toStdString();
        EXPECT_NEAR(Sexagesimal(g->texte(9, 1)), 35.91, 1.0);
        EXPECT_TRUE(g->texte(9, 1).endsWith(QStringLiteral(" sec.")));
        const struct {
            int ligne;
            double attendu, tolerance; // hours or degrees
        } cas[] = {
            {10, 13.0 + 39.0 / 60 + 24.0 / 3600, 2.0 / 3600}, // mean local time
            {11, 13.5 + 25.0 / 3600, 4.0 / 3600},             // true local time
            {12, 8.986 / 60, 4.0 / 3600},                     // equation of time
            {14, 1.18601, 2.0 / 3600},                        // sidereal time
            {15, 23.44452, 2.0 / 3600},                       // obliquity
        };
        for (const auto& c : cas) {
            SCOPED_TRACE(c.ligne);
            EXPECT_NEAR(Sexagesimal(g->texte(size_t(c.ligne), 1)), c.attendu, c.tolerance)
                << g->texte(size_t(c.ligne), 1).toStdString();
        }
        EXPECT_TRUE(g->texte(16, 1).startsWith(QStringLiteral("14h 30m"))) << g->texte(16, 1).toStdString();
        EXPECT_TRUE(g->texte(17, 1).contains(QStringLiteral("1965"))) << g->texte(17, 1).toStdString();

        // The same rows in the chart's description: the caption without its sign, the value after
        // the label separator, the times on a line of their own.
        ASSERT_TRUE(Visual::ServicesDescriptions.LigneDonneeTechnique);
        SlotCourant = 0;
        EXPECT_EQ(Visual::ServicesDescriptions.LigneDonneeTechnique(1), QStringLiteral("Jour Julien : 2438835.0625"));
        EXPECT_EQ(Visual::ServicesDescriptions.LigneDonneeTechnique(4), QStringLiteral("Nutation : - 16 \""));
        EXPECT_TRUE(Visual::ServicesDescriptions.LigneDonneeTechnique(14).startsWith(
            QStringLiteral("Temps Sidéral :\n01h 11m")));
    });
}

TEST_F(TableauxCarte, TheTechnicalDataColumnsFollowTheFilledLevels)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const auto commandes = CommandesNiveaux;
        const auto saisies = SaisiesNiveaux;
        struct Cas {
            std::array<int16_t, 4> commandes;
            std::vector<int16_t> colonnes; // SlotsColonnes 0 to the comments column
        } cas[] = {
            {{78, 345, 345, 345}, {-1, 0, 99}},
            // Levels 0 and 2 filled, level 1 empty: the slots of levels 0 and 2 side by side.
            {{78, 345, 83, 345}, {-1, 0, 3, 99}},
        };
        for (const Cas& c : cas) {
            CommandesNiveaux = c.commandes;
            SaisiesNiveaux = {0, 1, 3, 3};
            DonneesTechniques::PreparerColonnesNiveaux();
            const std::vector<int16_t> lues(DonneesTechniques::SlotsColonnes.begin(),
                                            DonneesTechniques::SlotsColonnes.begin() +
                                                DonneesTechniques::NbNiveauxColonnes + 2);
            EXPECT_EQ(lues, c.colonnes);
        }
        CommandesNiveaux = commandes;
        SaisiesNiveaux = saisies;
    });
}

TEST_F(TableauxCarte, TheDomitudeTablesGiveThePlacidusPlaceAndItsEcho)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        Declencher(fenetre, 87);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        SCOPED_TRACE(Vider(*g).toStdString());
        // The natal level alone: points, domitude, latitude.
        EXPECT_EQ(g->texte(0, 2), QStringLiteral("Latitude"));
        EXPECT_EQ(g->texte(0, 3), QString());
        const int soleil = Ligne(*g, QStringLiteral("Sol"));
        const int lune = Ligne(*g, QStringLiteral("Lun"));
        ASSERT_GT(soleil, 0);
        ASSERT_GT(lune, 0);
        EXPECT_NEAR(Sexagesimal(g->texte(size_t(soleil), 1)), 246.780, 0.05);
        EXPECT_NEAR(Sexagesimal(g->texte(size_t(lune), 1)), 32.844, 0.05);
        // 4.7487 degrees north: "04N45".
        EXPECT_TRUE(g->texte(size_t(lune), 2).startsWith(QStringLiteral("04N45")))
            << g->texte(size_t(lune), 2).toStdString();

        Declencher(fenetre, 461);
        g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        SCOPED_TRACE(Vider(*g).toStdString());
        EXPECT_EQ(g->texte(0, 2), QStringLiteral("Domitude Echo"));
        EXPECT_EQ(g->texte(0, 3), QStringLiteral("Point Echo"));
        const int s = Ligne(*g, QStringLiteral("Sol"));
        ASSERT_GT(s, 0);
        EXPECT_NEAR(Sexagesimal(g->texte(size_t(s), 1)), 246.780, 0.05);
        EXPECT_NEAR(Sexagesimal(g->texte(size_t(s), 2)), 293.220, 0.05);
        EXPECT_FALSE(g->texte(size_t(s), 3).isEmpty());
    });
}

TEST_F(TableauxCarte, TheAstronomicalPositionsTableHasTheSunsCoordinatesAndTheHouses)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        // The columns the user chose for the grid of the table.
        GrillesUtilisateur::EnregistrerColonnesUser(
            1, {68, 19, 20, 21, 22, 23, 24, 25, 26, 48, 49, 70, 16, 50, 65, 63, 62, 64, 72});
        Declencher(fenetre, 57);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        SCOPED_TRACE(Vider(*g, 19).toStdString());
        const int soleil = Ligne(*g, QStringLiteral("Sol"));
        ASSERT_GT(soleil, 0);
        const struct {
            const char* entete;
            double attendu, tolerance;
        } cas[] = {
            {"Asc.Dr.", 355.1866, 0.02},
            {"Déclin.", 2.0838, 0.02},
            {"Hauteur", 35.413, 0.05},
            {"Azimut", 28.118, 0.05},
            {"Domitude Placidus", 246.780, 0.05},
        };
        for (const auto& c : cas) {
            const int col = Colonne(*g, QString::fromUtf8(c.entete));
            SCOPED_TRACE(c.entete);
            ASSERT_GT(col, 0);
            EXPECT_NEAR(std::fabs(Sexagesimal(g->texte(size_t(soleil), size_t(col)))), c.attendu, c.tolerance)
                << g->texte(size_t(soleil), size_t(col)).toStdString();
        }
        EXPECT_TRUE(g->texte(size_t(soleil), size_t(Colonne(*g, QString::fromUtf8("Déclin.")))).contains(u'S'));
        // The houses after a blank row: house I at the Ascendant (127.6970, references_parts.mjs).
        const int maison = Ligne(*g, QStringLiteral("Maison I"), soleil);
        ASSERT_GT(maison, soleil);
        EXPECT_EQ(g->texte(size_t(maison - 1), 0), QString());
        EXPECT_NEAR(Sexagesimal(g->texte(size_t(maison), size_t(Colonne(*g, QStringLiteral("Domitude Placidus"))))),
                    0.0, 1e-6);
        // The Sun 35 degrees above the horizon in daylight.
        EXPECT_EQ(g->texte(size_t(soleil), size_t(Colonne(*g, QStringLiteral("Visible")))),
                  QStringLiteral("Est visible"));
    });
}

// With the points drawn as glyphs, in the program's symbol font or in the other one, the point's
// glyph stands in the symbol font and its coordinates in the text font: both symbol fonts draw
// glyphs at the digits, so a value in the symbol font would not read. The Sun's right ascension
// 355.1866 (references_carte.mjs) reads 355°11'.
TEST_F(TableauxCarte, WithTheGlyphsTheAstronomicalPositionsKeepTheirFiguresInTheTextFont)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        GlyphesTableaux glyphes(false);
        GrillesUtilisateur::EnregistrerColonnesUser(1, {68, 19, 22, 23});
        for (const bool autreFonte : {false, true}) {
            SCOPED_TRACE(autreFonte);
            glyphes.Choisir(autreFonte);
            Declencher(fenetre, 57);
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            SCOPED_TRACE(Vider(*g, 4).toStdString());
            const int colonne = Colonne(*g, QStringLiteral("Asc.Dr."));
            ASSERT_GT(colonne, 0);
            // The Sun's row comes first, under the headings.
            ASSERT_GT(g->lignes.size(), 2u);
            EXPECT_TRUE(g->cellule(1, 0).symbole);
            EXPECT_TRUE(g->texte(1, size_t(colonne)).startsWith(QString::fromUtf8("355°11'")))
                << g->texte(1, size_t(colonne)).toStdString();
            for (size_t k = 1; k <= 3; ++k) EXPECT_FALSE(g->cellule(1, k).symbole) << k;
        }
    });
}

// Under start code 505 the speed column of the angles is read off the house circle at the chart's
// moment. Worked from the sidereal time 1.18601 h and the obliquity 23.44452 of references_carte.mjs:
// d(MC)/d(RAMC) = sec^2 RAMC / cos e / (1 + tan^2 RAMC / cos^2 e) = 1.07118, times 360.98565 degrees
// a day = 386.680; the Ascendant (127.6970) moves 263.39 degrees a day at Paris 48N52.
TEST_F(TableauxCarte, UnderStartCode505TheAnglesSpeedsComeFromTheHouseCircle)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        GrillesUtilisateur::EnregistrerColonnesUser(1, {68, 19, 21});
        const Restaurer<int32_t> code(CodeDemarrage);
        CodeDemarrage = 505;
        Declencher(fenetre, 57);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        SCOPED_TRACE(Vider(*g, 3).toStdString());
        const struct {
            const char* nom;
            double longitude, vitesse;
        } cas[] = {{"MC", 19.28, 386.680}, {"AS", 127.697, 263.39}};
        for (const auto& c : cas) {
            const int ligne = Ligne(*g, QString::fromLatin1(c.nom));
            ASSERT_GT(ligne, 0) << c.nom;
            EXPECT_NEAR(Sexagesimal(g->texte(size_t(ligne), 1)), c.longitude, 0.02) << c.nom;
            EXPECT_NEAR(Sexagesimal(g->texte(size_t(ligne), 2)), c.vitesse, 0.1) << c.nom;
        }
    });
}

// The houses' rows of the astronomical positions table with the semi-arc method of mundane
// positions: each house's pole and the degree that its circle of position brings to the house's
// mundane position (the "passage" column). Under start code 280 the pole is refined until that
// degree is the house's own semi-arc cusp; the first guess of the pole leaves the intermediate
// houses 0.06 to 0.16 degree away from it, so the refinement is what puts every passage on its
// cusp. Cusps from references_cuspides_placidus.mjs (astronomy-engine 2.1.19, apparent sidereal
// time and true obliquity of 15 March 1965, 13:30 UT, Paris 48N52 002E21; each cusp found by
// bisection on the definition of the semi-arc houses); house I is the Ascendant of
// references_parts.mjs.
TEST_F(TableauxCarte, UnderStartCode280TheHousesPolesBringTheirCuspsToTheirPlace)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        GrillesUtilisateur::EnregistrerColonnesUser(1, {68, 19, 63, 64});
        const Restaurer<int32_t> code(CodeDemarrage);
        const Restaurer<int16_t> methode(OptInt[4]);
        const Restaurer<int16_t> precision(OptInt[273]);
        OptInt[4] = 2;     // mundane positions by the semi-arcs
        OptInt[273] = 1;   // seconds of arc
        const double cuspes[12] = {127.6970, 145.7096, 168.5983, 199.2772, 238.1346, 276.8439,
                                   307.6970, 325.7096, 348.5983, 19.2772,  58.1346,  96.8439};
        for (const int32_t demarrage : {0, 280}) {
            CodeDemarrage = demarrage;
            Declencher(fenetre, 57);
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            SCOPED_TRACE(Vider(*g, 4).toStdString());
            const int premiere = Ligne(*g, QStringLiteral("Maison I"));
            ASSERT_GT(premiere, 0);
            double pire = 0;
            for (int h = 0; h < 12; ++h) {
                const int ligne = premiere + h;
                SCOPED_TRACE(g->texte(size_t(ligne), 0).toStdString());
                // The house's own longitude is its cusp in either case.
                EXPECT_NEAR(Sexagesimal(g->texte(size_t(ligne), 1)), cuspes[h], 0.002);
                const double ecart =
                    std::remainder(Sexagesimal(g->texte(size_t(ligne), 3)) - cuspes[h], 360.0);
                if (demarrage == 280) { EXPECT_NEAR(ecart, 0.0, 0.002) << g->texte(size_t(ligne), 3).toStdString(); }
                pire = std::max(pire, std::fabs(ecart));
            }
            if (demarrage == 0) { EXPECT_GT(pire, 0.1); }
        }
    });
}

TEST_F(TableauxCarte, ThePointMenuShowsTheCoordinatesOfTheClickedPoint)
{
    Demarrer(kJour, [](FrmPelwick&) {
        ASSERT_TRUE(ServicesActionsMenus.TableauPoint);
        const int16_t mode = ModeAffichage;
        ModeAffichage = 11;
        SlotCourant = 0;
        ObjetClique = {0, -1, 2};
        LigneCarteCourante.clear();
        ServicesActionsMenus.TableauPoint(12);
        ModeAffichage = mode;
        const QStringList lignes = LigneCarteCourante.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        SCOPED_TRACE(LigneCarteCourante.toStdString());
        ASSERT_GE(lignes.size(), 10);
        EXPECT_TRUE(lignes[0].startsWith(QStringLiteral("Longitude : ")));
        const auto valeur = [&](const QString& nom) {
            for (const QString& l : lignes)
                if (l.startsWith(nom + QStringLiteral(" : "))) return Sexagesimal(l.mid(nom.size() + 3));
            return -1.0;
        };
        EXPECT_NEAR(valeur(QStringLiteral("Hauteur")), 35.413, 0.05);
        EXPECT_NEAR(valeur(QStringLiteral("Domitude")), 246.780, 0.05);
        EXPECT_TRUE(LigneCarteCourante.contains(QStringLiteral("Est visible")) ||
                    LigneCarteCourante.contains(QStringLiteral("Est invisible")));

        // A point beyond the range of its data: the one line "Hors Limites".
        const Restaurer<double> mercure(LongitudeTropicalePoint[0][2]);
        LongitudeTropicalePoint[0][2] = PositionsAstronomiques::kHorsLimites;
        ObjetClique = {2, -1, 2};
        LigneCarteCourante.clear();
        ModeAffichage = 11;
        ServicesActionsMenus.TableauPoint(12);
        ModeAffichage = mode;
        EXPECT_EQ(LigneCarteCourante, QStringLiteral("Hors Limites"));
    });
}

// Under start code 227 the aspect table of a point also tests the twelve house cusps against it:
// the Sun of this chart, 24°45' Pisces (references_parts.mjs), lies 6 degrees past the cusp of
// the ninth house (18.6 Pisces, Placidus by the semi-arcs): a conjunction with the ninth cusp and an
// opposition with the third, its opposite. Without the start code no cusp is in the table.
TEST_F(TableauxCarte, UnderStartCode227ThePointsAspectTableTestsTheHouseCusps)
{
    for (const int32_t code : {227, 0}) {
        SCOPED_TRACE(code);
        Demarrer(kJour, [&](FrmPelwick&) {
            CodeDemarrage = code;
            NiveauClique = 0;
            ObjetClique = {0, -1, 2};
            MenusPopup::ActionPoint(15);
            QApplication::processEvents();
            CodeDemarrage = 0;
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            QStringList lignes;
            for (size_t l = 0; l < g->lignes.size(); ++l) {
                QStringList c;
                for (size_t k = 0; k < g->lignes[l].size(); ++k) c << g->texte(l, k);
                lignes << c.join(u'|');
            }
            const QString tout = lignes.join(u'\n');
            // The separation column: 6 degrees from the ninth cusp, 174 from the third.
            EXPECT_EQ(lignes.contains(QStringLiteral("Soleil|6|Maison IX")), code == 227) << qPrintable(tout);
            EXPECT_EQ(lignes.contains(QStringLiteral("Soleil|174|Maison III")), code == 227) << qPrintable(tout);
            EXPECT_EQ(tout.contains(QStringLiteral("Maison")), code == 227) << qPrintable(tout);
        });
    }
}

TEST_F(TableauxCarte, TheIndexTableHasThePointsTheHousesAndTheAspectGrid)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        Declencher(fenetre, 295);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        SCOPED_TRACE(Vider(*g).toStdString());
        // The points block: the Sun at 354.7567 = 24 Pisces 45' 24" (references_parts.mjs).
        EXPECT_EQ(g->texte(0, 1), QString::fromUtf8("Planètes"));
        EXPECT_EQ(g->texte(1, 0), QStringLiteral("Soleil"));
        EXPECT_EQ(g->texte(2, 0), QStringLiteral("Lune"));
        EXPECT_EQ(g->texte(1, 1), QString::fromUtf8("24° 45' 24\" Poissons"));
        // The houses block from column 3: house I at the Ascendant, 7 Leo 42'; twelve rows.
        EXPECT_EQ(g->texte(1, 3), QStringLiteral("Maison I"));
        EXPECT_EQ(g->texte(1, 4), QString::fromUtf8("07° 42'  Lion"));
        EXPECT_EQ(g->texte(12, 3), QStringLiteral("Maison XII"));
        EXPECT_EQ(g->texte(13, 3), QString());
        EXPECT_EQ(g->texte(0, 5), QString());
        // Points shown by their names: the grid is written when the table is redrawn from its
        // window.
        {
            const Restaurer<bool> redessin(TableauRedessineEnPlace), glyphes(AvecFonteSymboles);
            TableauRedessineEnPlace = true;
            AvecFonteSymboles = false;
            Declencher(fenetre, 295);
            g = GrilleCourante();
            ASSERT_NE(g, nullptr);
        }
        SCOPED_TRACE(Vider(*g, 20).toStdString());
        // The grid from column 6: a row a point of the chart, a column a point.
        int colonneSoleil = -1, colonneLune = -1, colonneJupiter = -1, ligneLune = -1;
        for (size_t c = 7; c < 60; ++c) {
            if (g->texte(0, c) == QStringLiteral("Soleil")) colonneSoleil = int(c);
            if (g->texte(0, c) == QStringLiteral("Lune")) colonneLune = int(c);
            if (g->texte(0, c) == QStringLiteral("Jupiter")) colonneJupiter = int(c);
        }
        for (size_t l = 1; l < g->lignes.size(); ++l)
            if (g->texte(l, 6) == QStringLiteral("Lune")) ligneLune = int(l);
        ASSERT_GT(colonneSoleil, 6);
        ASSERT_GT(colonneLune, 6);
        ASSERT_GT(colonneJupiter, 6);
        ASSERT_GT(ligneLune, 0);
        const auto cellule = [&](int c) { return g->texte(size_t(ligneLune), size_t(c)); };
        // The Moon with itself: empty, then "."; the Sun and the Moon, 154.38 degrees apart, make
        // the triseptile (3/7 of a turn, 154.29 degrees); the Moon (149.14) and Jupiter (52.35),
        // 96.8 degrees apart, a square; the aspects written by their angles without glyphs.
        EXPECT_EQ(cellule(colonneLune), QStringLiteral("."));
        EXPECT_EQ(cellule(colonneSoleil), QStringLiteral("154"));
        EXPECT_EQ(cellule(colonneJupiter), QStringLiteral("090"));
    });
}

TEST_F(TableauxCarte, TheDescriptionOfAPartGivesItsLineOfThePartsFile)
{
    Demarrer(kJour, [](FrmPelwick&) {
        ASSERT_TRUE(Visual::ServicesDescriptions.LigneFichierPartsFigures);
        // Point 24 made the part of line 1 of the program's parts file (the Part of Fortune).
        PointSupplementaire& r = TablePointsSupplementaires[0];
        const PointSupplementaire memo = r;
        r.Type = -1;
        r.Code = 1;
        const QString ligne = Visual::ServicesDescriptions.LigneFichierPartsFigures(24);
        EXPECT_TRUE(ligne.startsWith(QStringLiteral("Part de Fortune"))) << ligne.toStdString();
        r.Type = -12;
        EXPECT_EQ(Visual::ServicesDescriptions.LigneFichierPartsFigures(24), QString());
        r = memo;
    });
}

// The eclipses of the year from the chart's date (101): one row an eclipse, in date order, with the
// body eclipsed, the Moon's place, the greatest eclipse in UT and the kind. astronomy-engine 2.1.19
// (SearchGlobalSolarEclipse, SearchLunarEclipse) from 1965-03-15 13:30 UT for a year: total solar
// 1965-05-30 21:16:56, partial lunar 1965-06-14 01:48:45, annular solar 1965-11-23 04:14:13,
// penumbral lunar 1965-12-08 17:10:02 (UT), each to three minutes.
TEST_F(TableauxCarte, TheEclipseTableListsTheEclipsesOfTheYear)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        Declencher(fenetre, 101);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        SCOPED_TRACE(Vider(*g).toStdString());
        struct Eclipse {
            const char* astre;
            const char* lune;   // the Moon's place (astronomy-engine, to the minute of arc)
            const char* jour;
            int minutes;        // the greatest eclipse, minutes after 0h UT
            const char* genre;
        };
        const Eclipse attendues[] = {
            {"Soleil", "09° 16'  Gémeaux", "30.Mai.1965", 21 * 60 + 17, "Eclipse Totale"},
            {"Lune", "22° 43'  Sagittaire", "14.Jun.1965", 1 * 60 + 49, "Eclipse Partielle"},
            {"Soleil", "00° 42'  Sagittaire", "23.Nov.1965", 4 * 60 + 14, "Eclipse Annulaire"},
            {"Lune", "16° 19'  Gémeaux", "08.Déc.1965", 17 * 60 + 10, "Eclipse Pénombrale"},
        };
        static const QRegularExpression heure(QStringLiteral("^(\\S+) (\\d\\d)h (\\d\\d) T\\.U\\.$"));
        size_t ligne = 0;
        while (ligne < 4 && g->texte(ligne, 0).isEmpty()) ++ligne;
        for (const Eclipse& e : attendues) {
            EXPECT_EQ(g->texte(ligne, 0), QString::fromUtf8(e.astre));
            EXPECT_EQ(g->texte(ligne, 1), QString::fromUtf8(e.lune));
            const auto m = heure.match(g->texte(ligne, 2));
            ASSERT_TRUE(m.hasMatch()) << g->texte(ligne, 2).toStdString();
            EXPECT_EQ(m.captured(1), QString::fromUtf8(e.jour));
            EXPECT_NEAR(m.captured(2).toInt() * 60 + m.captured(3).toInt(), e.minutes, 3);
            EXPECT_EQ(g->texte(ligne, 3), QString::fromUtf8(e.genre));
            ++ligne;
        }
        EXPECT_TRUE(g->texte(ligne, 0).isEmpty());
    });
}

// Every aspect of the chart in force (278, "Tous"), the natal chart alone: one row a pair of points
// in aspect, with the aspect's name and the pair's separation in whole degrees. Separations from
// astronomy-engine 2.1.19 (apparent geocentric longitudes of date, 1965-03-15 13:30 UT): Sun-Jupiter
// 57.592°, Sun-Moon 154.382°, Neptune-Sun 124.904°, Mars-Saturn 173.305°, Venus-Mars 178.620°,
// Jupiter-Moon 96.790°.
TEST_F(TableauxCarte, TheTableOfEveryAspectListsThePairsWithTheirSeparation)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        Declencher(fenetre, 278);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        const QString tout = Vider(*g);
        SCOPED_TRACE(tout.toStdString());
        QStringList lignes;
        for (const QString& l : tout.split(u'\n')) lignes << l.section(u'|', 0, 3);
        for (const char* attendue : {"Sol|Sextile|Jup|58", "Sol|TriSeptile|Lun|154", "Nep|Trigone|Sol|125",
                                     "Mar|Opposition|Sat|173", "Vén|Opposition|Mar|179", "Jup|Carré|Lun|97"})
            EXPECT_TRUE(lignes.contains(QString::fromUtf8(attendue))) << attendue;
        // Each pair once.
        QStringList paires;
        for (const QString& l : lignes) {
            const QStringList c = l.split(u'|');
            if (c.size() < 4 || c[1].isEmpty()) continue;
            QStringList p{c[0], c[2]};
            p.sort();
            paires << p.join(u'-');
        }
        EXPECT_GT(paires.size(), 30);
        EXPECT_EQ(paires.removeDuplicates(), 0);
    });
}

}  // namespace essai_tableaux_carte
