// The planetary strengths on the user's road: a natal chart, then the strengths table (command 70)
// under three methods, and the planetary pattern (command 326), with the options as they were.

#include "TableauxEssai.h"
#include "astro/CalculTheme.h"
#include "drawing/SurfacesDessin.h"
#include "core/FC.h"
#include "core/Forces.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Restaurer.h"
#include "core/Vb.h"
#include "core/VbFormat.h"
#include "options/Options.h"
#include "options/OptionsFichier.h"
#include "shell/EtatFenetres.h"
#include "shell/OuvertureBureau.h"
#include "tables/GrillesUtilisateur.h"
#include "options/OptionsVoisins.h"
#include "core/Dossiers.h"
#include "charts/GestFichiers.h"
#include "drawing/EtatTitres.h"
#include "drawing/GeometrieRoue.h"
#include "techniques/Forces.h"
#include "techniques/ForcesIndiennes.h"
#include "techniques/ForcesUtilisateur.h"
#include "texts/EtatScript.h"
#include "texts/Abreviations.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace essai_forces_tableau {

namespace {

class ForcesTableau : public TableauxListes {};

// A developer's look at the table window: with VELMOR_CAPTURES naming a folder, it is saved there
// as a PNG picture as it is shown.
void Capturer(const char* nom)
{
    const QString dossier = qEnvironmentVariable("VELMOR_CAPTURES");
    QWidget* w = FenetresTableau::Fenetre(FenetresTableau::Courante());
    if (!dossier.isEmpty() && w) w->grab().save(dossier + u'/' + QLatin1String(nom) + QStringLiteral(".png"));
}

// The scores of the day chart (15 March 1965, 13:30 UT, Paris) from references_forces.mjs
// (astronomy-engine 2.1.19 for the chart; each method's criteria written out independently).
struct CasMethode {
    int16_t methode;
    const char* scores[10];   // Sun to Pluto, as the table writes them
};
constexpr CasMethode kMethodes[] = {
    {0, {"13", "13", "14", "23", "-2", "23", "9", "-4", "23", "1"}},
    {21, {"7.5", "0", "1.5", "7", "4.1", "4.8", "3.8", "2.1", "6.4", "4.3"}},
    {23, {"15.8", "0", "4.7", "8.2", "8.2", "16.5", "0", "5.2", "8.2", "8.2"}},
    {16, {"33", "3", "27", "16", "29", "8", "5", "4", "19", "7"}},
    // The scripted methods, run by the script engine from the shipped scripts.
    {3, {"1", "3", "3", "9", "-1", "7", "5", "-1", "1", "-1"}},
    {4, {"0", "2", "4", "7", "2", "12", "2", "2", "8", "2"}},
};
const char* const kNoms[10] = {"Soleil",  "Lune",    "Mercure", "Vénus",   "Mars",
                               "Jupiter", "Saturne", "Uranus",  "Neptune", "Pluton"};

TEST_F(ForcesTableau, TheStrengthsTableOfANatalChartUnderEachMethod)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const InstantaneOptions options = InstantaneOptions::Prendre();
        for (const CasMethode& c : kMethodes) {
            SCOPED_TRACE(c.methode);
            OptInt[38] = c.methode;
            OptInt[51] = 0;
            Commande(70);
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(g->texte(0, 0), QStringLiteral("Forces"));
            if (c.methode == 0) {
                // The distribution beside the list, from the rounded scores by the signs of the
                // reference positions: fixed Moon 13, Jupiter 23, Neptune 23; mutable Sun 13,
                // Venus 23, Mars -2, Saturn 9, Uranus -4, Pluto 1; cardinal Mercury 14; water Sun,
                // Venus, Saturn, Neptune; fire Moon, Mercury; earth Mars, Jupiter, Uranus, Pluto;
                // Venus exalted in Pisces.
                const char* attendu[12][2] = {{"Fixe", "59"}, {"Mutable", "40"}, {"Cardinal", "14"}, {"", ""},
                                              {"Eau", "68"}, {"Feu", "27"}, {"Terre", "18"}, {"Air", "0"},
                                              {"", ""}, {"Domicile", "0"}, {"Exaltation", "1"}, {"Exil", "0"}};
                for (size_t l = 0; l < 12; ++l) {
                    EXPECT_EQ(g->texte(l, 3), QString::fromUtf8(attendu[l][0])) << l << "\n"
                                                                                << Vider(*g, 6).toStdString();
                    EXPECT_EQ(g->texte(l, 5), QString::fromUtf8(attendu[l][1])) << l;
                }
                EXPECT_EQ(g->texte(10, 4).trimmed(), QString::fromUtf8("Vénus"));
            }
            // The ten planets by decreasing strength, each with its bar and its score.
            std::map<QString, QString> lus;
            float precedent = 1e9f;
            for (size_t l = 1; l <= 10; ++l) {
                const QString score = g->texte(l, 2).section(QLatin1Char(' '), 0, 0);
                lus[g->texte(l, 0)] = score;
                EXPECT_LE(score.toFloat(), precedent) << Vider(*g, 3).toStdString();
                precedent = score.toFloat();
            }
            for (size_t p = 0; p < 10; ++p)
                EXPECT_EQ(lus[QString::fromUtf8(kNoms[p])], QString::fromLatin1(c.scores[p]))
                    << kNoms[p] << "\n"
                    << Vider(*g, 3).toStdString();
        }
        // The user's method is given back to the options.
        OptInt[38] = options.Int[38];
        OptInt[51] = options.Int[51];
        EXPECT_TRUE(InstantaneOptions::Prendre() == options);
    });
}

// Under method 17 each score reads "Fort" or "Faible" before the rounded score in brackets, by the
// children's portrait's rule (its worked example: strongest 100 and sum 500 over ten planets, a
// planet of 40 is strong when it ranks among the first three, one of 30 weak among the last three):
// strong above 0.6 x 0.55 of the strongest or 1.2 times the average, weak below 0.3 x 0.55 of the
// strongest or 0.7 x 1.2 times the average. The verdicts are worked here from the chart's scores.
TEST_F(ForcesTableau, UnderMethod17TheScoresReadStrongOrWeakByTheirRank)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const Restaurer<int16_t> methode(OptInt[38]), grille(OptInt[51]), echelle(OptInt[33]);
        OptInt[38] = 17;
        OptInt[51] = 0;
        OptInt[33] = 0;
        Commande(70);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        std::array<float, 10> f{};
        float somme = 0, plusForte = 0;
        for (size_t p = 0; p < 10; ++p) {
            f[p] = ForcesPlanetes[0][p];
            ASSERT_NE(f[p], kSansForce) << p;
            somme += std::fabs(f[p]);
            plusForte = std::max(plusForte, f[p]);
        }
        // The rank of each planet by decreasing score (equal scores keep the planets' order).
        std::array<size_t, 10> ordre{};
        for (size_t p = 0; p < 10; ++p) ordre[p] = p;
        std::stable_sort(ordre.begin(), ordre.end(), [&](size_t a, size_t b) { return f[a] > f[b]; });
        std::map<QString, QString> attendus;
        for (size_t rang = 0; rang < 10; ++rang) {
            const size_t p = ordre[rang];
            const float v = f[p], moyenne = somme / 10;
            QString mot;
            if (v > 0.33f * plusForte || v > 1.2f * moyenne) {
                if (rang < 3) mot = QStringLiteral("Fort");
            } else if (v < 0.165f * plusForte || v < 0.84f * moyenne) {
                if (rang >= 7) mot = QStringLiteral("Faible");
            }
            attendus[QString::fromUtf8(kNoms[p])] = mot + QStringLiteral(" (%1)").arg(std::lrint(v));
        }
        int forts = 0, faibles = 0;
        for (size_t l = 1; l <= 10; ++l) {
            const QString lu = g->texte(l, 2);
            EXPECT_EQ(lu, attendus[g->texte(l, 0)]) << g->texte(l, 0).toStdString() << "\n"
                                                    << Vider(*g, 3).toStdString();
            forts += lu.startsWith(QStringLiteral("Fort ("));
            faibles += lu.startsWith(QStringLiteral("Faible ("));
        }
        // The strongest planet is always strong; the chart has weak ones among its last three.
        EXPECT_TRUE(g->texte(1, 2).startsWith(QStringLiteral("Fort ("))) << Vider(*g, 3).toStdString();
        EXPECT_GE(forts, 1);
        EXPECT_GE(faibles, 1) << Vider(*g, 3).toStdString();
    });
}

// The strengths displays show the criteria grid of a method that has one when the grid option is
// set, except the strengths curves (102), the portrait (328) and the triangles (350); method 21
// has no grid, method 23 has one.
TEST_F(ForcesTableau, TheCriteriaGridIsOfferedToEveryStrengthsDisplayButTheCurvesPortraitAndTriangles)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const Restaurer<int16_t> methode(OptInt[38]), grille(OptInt[51]);
        ASSERT_TRUE(ServicesDesTitres.AfficherGrilleForces);
        struct Cas {
            int16_t commande, methode, option;
            bool grille;
        };
        const Cas cas[] = {
            {70, 23, 1, true},   {520, 23, 1, true},  {102, 23, 1, false}, {328, 23, 1, false},
            {350, 23, 1, false}, {70, 23, 0, false},  {70, 21, 1, false},
        };
        for (const Cas& c : cas) {
            SCOPED_TRACE(testing::Message() << c.commande << " method " << c.methode << " option " << c.option);
            OptInt[38] = c.methode;
            OptInt[51] = c.option;
            EXPECT_EQ(ServicesDesTitres.AfficherGrilleForces(c.commande), c.grille);
        }
    });
}

// Method 21's criteria rows in the strengths table: the planets' aspect rows are labelled with the
// planets' names in parentheses, and the rows of the rulers of the Ascendant's and the Sun's signs
// with those points' names (the strengths list of the command follows the criteria rows).
TEST_F(ForcesTableau, TheClusterMethodsRowsAreLabelledWithThePointsNames)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const Restaurer<int16_t> methode(OptInt[38]), grille(OptInt[51]);
        OptInt[38] = 21;
        OptInt[51] = 1;
        Commande(70);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        const int rayonnement = Ligne(*g, QStringLiteral("en aspect avec 5 planètes (rayonnement)"));
        ASSERT_GE(rayonnement, 1) << Vider(*g, 3).toStdString();
        const size_t r = size_t(rayonnement);
        EXPECT_EQ(g->texte(r - 1, 0), QStringLiteral("(Pluton)")) << Vider(*g, 3).toStdString();
        EXPECT_EQ(g->texte(r + 3, 0), QStringLiteral("Ascendant"));
        EXPECT_EQ(g->texte(r + 4, 0), QStringLiteral("Soleil"));
        EXPECT_EQ(g->texte(r + 5, 0), QStringLiteral("en amas (et en signe)"));
    });
}

// Method 2's criteria table (shown under start code 92): the angular scores, the aspect shares,
// then the "Total" row, whose values stand in the planets' columns like the rows above it.
TEST_F(ForcesTableau, TheDomitudeMethodsTotalsStandUnderThePlanets)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const Restaurer<int16_t> methode(OptInt[38]), grille(OptInt[51]);
        const Restaurer<int32_t> code(CodeDemarrage);
        CodeDemarrage = 92;
        OptInt[38] = 2;
        OptInt[51] = 1;
        Commande(70);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        const int angles = Ligne(*g, QStringLiteral("Distances à un Angle (en domitude Placidus)"));
        const int total = Ligne(*g, QStringLiteral("Total"));
        ASSERT_GE(angles, 0) << Vider(*g, 12).toStdString();
        ASSERT_GT(total, angles) << Vider(*g, 12).toStdString();
        for (size_t p = 0; p < 10; ++p) {
            EXPECT_FALSE(g->texte(size_t(angles), p + 1).isEmpty()) << p;
            EXPECT_DOUBLE_EQ(g->texte(size_t(total), p + 1).replace(u',', u'.').toDouble(),
                             double(ForcesPlanetes[0][p]))
                << p << "\n"
                << Vider(*g, 12).toStdString();
        }
        EXPECT_TRUE(g->texte(size_t(total), 11).isEmpty()) << Vider(*g, 12).toStdString();
    });
}


// The row and column of the first cell reading `texte`; row -1 when none.
std::pair<int, size_t> Cellule(const GrilleTableau& g, const QString& texte)
{
    for (size_t l = 0; l < g.lignes.size(); ++l)
        for (size_t c = 0; c < 12; ++c)
            if (g.texte(l, c) == texte) return {int(l), c};
    return {-1, 0};
}
// The planets' labels of the criteria cells (the short names).
const char* const kCourts[10] = {"Sol", "Lun", "Mer", "Vén", "Mar", "Jup", "Sat", "Ura", "Nep", "Plu"};

// Under the grid option a method without a criteria table of its own (5, after Mirvault) writes its
// heading and planets' names below the table's heading, and the strengths list with its bars and
// the distribution beside it follow them; the list and the distribution were written over those
// rows. The scores of the day chart worked from references_forces.mjs (astronomy-engine 2.1.19)
// by the method's rules: the Ascendant in Leo gives its ruler the Sun 1; Mercury 7.94 from the MC
// 8; conjunctions and oppositions within 12 degrees 6 points, squares and trines within 6 degrees
// 3, to the other planet when one is the Sun, the Moon or the ruler, else half each: Venus 6 (Sun)
// + 3 (Mars) + 3 (Saturn) + 3 (Uranus) + 1.5 (Neptune) + 3 (Pluto) = 19.5, Mars 6 + 3 + 1.5
// (Jupiter, 5.98 from the trine) + 3 + 3 + 3 = 19.5, Saturn 6 (Moon) + 3 + 3 + 3 + 3 = 18, Pluto
// 6 (Sun) + 3 + 3 + 3 + 3 = 18; Uranus 12, Neptune 7.5, Jupiter 4.5, the Moon 0; 108 in all. The
// distribution counts the rounded scores (halves to even): mutable 1 + 20 + 20 + 18 + 12 + 18 = 89,
// fixed 0 + 4 + 8 = 12, cardinal 8; earth 20 + 4 + 12 + 18 = 54, water 1 + 20 + 18 + 8 = 47, fire 8.
TEST_F(ForcesTableau, AMethodWithoutCriteriaTableKeepsItsRowsAboveTheList)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const Restaurer<int16_t> methode(OptInt[38]), grille(OptInt[51]);
        OptInt[38] = 5;
        OptInt[51] = 1;
        Commande(70);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        SCOPED_TRACE(Vider(*g, 6).toStdString());
        EXPECT_EQ(g->texte(0, 0), QStringLiteral("Forces"));
        const QStringList entete = {QString::fromUtf8("Planète"), QString::fromUtf8("Planètes en Angles"),
                                    QString::fromUtf8("Planètes en Aspects"), QStringLiteral("Total")};
        for (size_t c = 0; c < 4; ++c) EXPECT_EQ(g->texte(1, c), entete[int(c)]) << c;
        for (size_t p = 0; p < 10; ++p) EXPECT_EQ(g->texte(2 + p, 0), QString::fromUtf8(kNoms[p])) << p;
        // The list, strongest first, each with its bar.
        const char* const liste[][2] = {{"Vénus", "19.5 (18%)"}, {"Mars", "19.5 (18%)"}, {"Saturne", "18 (17%)"},
                                        {"Pluton", "18 (17%)"}, {"Uranus", "12 (11%)"}};
        int l = 12;
        while (l < int(g->lignes.size()) && g->texte(size_t(l), 0).isEmpty()) ++l;
        for (size_t k = 0; k < std::size(liste); ++k) {
            const size_t r = size_t(l) + k;
            EXPECT_EQ(g->texte(r, 0), QString::fromUtf8(liste[k][0])) << k;
            EXPECT_FALSE(g->texte(r, 1).isEmpty()) << k;
            EXPECT_EQ(g->texte(r, 2), QString::fromLatin1(liste[k][1])) << k;
        }
        // The distribution from the row above the list.
        const char* const repartition[][2] = {{"Mutable", "89"}, {"Fixe", "12"}, {"Cardinal", "8"}, {"", ""},
                                              {"Terre", "54"},   {"Eau", "47"},  {"Feu", "8"},      {"Air", "0"}};
        for (size_t k = 0; k < std::size(repartition); ++k) {
            const size_t r = size_t(l) - 1 + k;
            EXPECT_EQ(g->texte(r, 3), QString::fromLatin1(repartition[k][0])) << k;
            EXPECT_EQ(g->texte(r, 5), QString::fromLatin1(repartition[k][1])) << k;
        }
        for (size_t r = 0; r < 12; ++r)
            for (size_t c = 1; c < 8; ++c) EXPECT_NE(g->texte(r, c), QStringLiteral("Mutable")) << r << " " << c;
    });
}

// Method 14 scores the seven traditional planets by their dignity totals: under the grid option
// its rows are the dignities table of the chart (the day chart's title, the seven planets, their
// totals), below the strengths table's heading and above the list, which reads the same totals.
TEST_F(ForcesTableau, TheDignitiesMethodShowsItsTableUnderTheGridOption)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const Restaurer<int16_t> methode(OptInt[38]), grille(OptInt[51]);
        OptInt[38] = 14;
        OptInt[51] = 1;
        Commande(70);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        SCOPED_TRACE(Vider(*g, 10).toStdString());
        EXPECT_EQ(g->texte(0, 0), QStringLiteral("Forces"));
        EXPECT_EQ(g->texte(1, 0), QString::fromUtf8("Thème Diurne"));
        const int total = Cellule(*g, QStringLiteral("Total")).first;
        ASSERT_EQ(total, 1);
        const size_t colonne = Cellule(*g, QStringLiteral("Total")).second;
        for (size_t p = 0; p < 7; ++p) {
            EXPECT_EQ(g->texte(2 + p, 0), QString::fromUtf8(kNoms[p])) << p;
            const int liste = Ligne(*g, QString::fromUtf8(kNoms[p]), 10);
            ASSERT_GT(liste, 9) << p;
            EXPECT_EQ(g->texte(size_t(liste), 2).section(u' ', 0, 0), g->texte(2 + p, colonne)) << p;
        }
    });
}

// Method 18 (the Vintor dominants) from the strengths table: one row per criterion, the planets'
// points in "Name :Npts" cells, the TOTAL row holding the scores the planets keep. The criteria
// that need neither the star catalogue nor the term tables against references_forces.mjs
// (astronomy-engine 2.1.19: symbolic value of the sign with Saturn in its own face, declination band, elevation and the
// Moon ruling the 8th unequal hour of a Monday, Placidus house, mundane sector). The user's options (equal houses, a
// sidereal zodiac) and chart are as before the run.
TEST_F(ForcesTableau, TheVintorDominantsCriteriaAndTheUsersOptionsAfter)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const Restaurer<int16_t> choisi(SystemeMaisonsChoisi);
        OptInt[1] = 5;
        SystemeMaisonsChoisi = 5;
        OptInt[6] = 1;
        SlotCourant = 0;
        ASTHEME::CalculerThemeCommande(78, 0);
        OptInt[38] = 18;
        OptInt[51] = 1;
        const InstantaneOptions options = InstantaneOptions::Prendre();
        const auto longitudes = LongitudePoint[0];
        const auto cuspes = CuspesSlot[0];
        Commande(70);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        Capturer("forces_18");
        struct Rangee {
            const char* titre;
            int points[10];
        } rangees[] = {
            {"C2 : Valeur symbolique et analogique des planètes", {1, 3, 2, 2, 1, 3, 4, 1, 4, 2}},
            {"C4 : Valeur des planètes à leurs noeuds ou en déclinaison maximum", {12, 0, 6, 6, 6, 0, 6, 6, 0, 0}},
            {"T1 : Elévation et maîtrise de l’heure", {6, 12, 12, 3, 0, 0, 0, 0, 0, 0}},
            {"T2 : Valeur en Maison : Rapport symbolique Planète / Maison Terrestre", {3, 6, 3, 6, 0, 0, 0, 0, 3, 0}},
            {"T4 : Valeur Angulaire", {3, 1, 6, 1, 1, 6, 1, 1, 3, 1}},
        };
        for (const Rangee& r : rangees) {
            const auto [l, c] = Cellule(*g, QString::fromUtf8(r.titre));
            ASSERT_GE(l, 0) << r.titre << "\n" << Vider(*g, 11).toStdString();
            for (size_t p = 0; p < 10; ++p)
                EXPECT_EQ(g->texte(size_t(l), c + p + 1), QString::fromUtf8(kCourts[p]) + QStringLiteral(" :") +
                                                          QString::number(r.points[p]) + QStringLiteral("pts"))
                    << r.titre << " " << p;
        }
        for (const char* titre :
             {"C1 : Conjonction à une étoile fixe", "C3 : Maîtrise du jour et des planètes dans un signe",
              "C5+C6 : Aspects des planètes dans le ciel", "C5 - Aspects Harmoniques", "C6 - Aspects de tension",
              "T3 : Maîtrise des angles et des Maisons", "T5+T6 : Aspects terrestres des planètes",
              "T5 - Aspects Harmoniques", "T6 - Aspects de tension"})
            EXPECT_GE(Cellule(*g, QString::fromUtf8(titre)).first, 0) << titre;
        const int total = Ligne(*g, QStringLiteral("TOTAL"));
        ASSERT_GE(total, 0) << Vider(*g, 11).toStdString();
        for (size_t p = 0; p < 10; ++p) {
            EXPECT_NE(ForcesPlanetes[0][p], kSansForce);
            EXPECT_EQ(g->texte(size_t(total), p + 1), QString::fromUtf8(kCourts[p]) + QStringLiteral(" :") +
                                                          QString::number(double(ForcesPlanetes[0][p]), 'g', 7) +
                                                          QStringLiteral("pts"));
        }
        for (size_t p = 10; p <= 46; ++p) EXPECT_EQ(ForcesPlanetes[0][p], kSansForce) << p;
        EXPECT_TRUE(InstantaneOptions::Prendre() == options);
        EXPECT_EQ(SystemeMaisonsChoisi, 5);
        EXPECT_EQ(LongitudePoint[0], longitudes);
        EXPECT_EQ(CuspesSlot[0], cuspes);
        OptInt = options.Int;
    });
}

// Under start code 137 the method writes its detail to the documents folder, in a file named
// from the chart (the blanks around the name dropped), and hands it to the desktop's program;
// without it no file is written and nothing is opened.
TEST_F(ForcesTableau, TheVintorDetailFileUnderItsStartCode)
{
    Demarrer(kJour, [](FrmPelwick&) {
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        const Restaurer<QString> documents(DossierDocuments), nom(NomSlot[0]), prenom(PrenomSlot[0]);
        const Restaurer<int32_t> code(CodeDemarrage);
        const Restaurer<int16_t> methode(OptInt[38]), grille(OptInt[51]);
        DossierDocuments = dossier.path() + u'/';
        NomSlot[0] = QStringLiteral("  Essai  ");
        PrenomSlot[0] = QString();
        OptInt[38] = 18;
        OptInt[51] = 0;
        QStringList ouverts;
        const auto bureau = ServicesBureau::OuvrirFichier;
        ServicesBureau::OuvrirFichier = [&ouverts](const QString& chemin) {
            ouverts << chemin;
            return true;
        };
        CodeDemarrage = 0;
        Commande(70);
        EXPECT_TRUE(ouverts.isEmpty());
        EXPECT_TRUE(QDir(dossier.path()).entryList(QDir::Files).isEmpty());
        CodeDemarrage = 137;
        Commande(70);
        ServicesBureau::OuvrirFichier = bureau;
        const QString chemin = dossier.path() + QStringLiteral("/Dominantes planétaires Essai.txt");
        ASSERT_EQ(ouverts.size(), 1);
        EXPECT_EQ(ouverts[0], chemin);
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList lignes = QString::fromUtf8(f.readAll()).split(u'\n');
        ASSERT_GT(lignes.size(), 20);
        EXPECT_TRUE(lignes[0].startsWith(QStringLiteral("=== ")) && lignes[0].endsWith(QStringLiteral(" ===")) &&
                    lignes[0].contains(QStringLiteral("Vintor")))
            << lignes[0].toStdString();
        EXPECT_EQ(lignes[1], QString());
        EXPECT_EQ(lignes[2], QStringLiteral("Essai"));
        EXPECT_EQ(lignes[4], QStringLiteral("C1 : Conjonction à une étoile fixe"));
        EXPECT_TRUE(lignes.contains(QStringLiteral("Mercure en Bélier :2pts")));
        const int total = int(lignes.indexOf(QStringLiteral("TOTAL")));
        ASSERT_GT(total, 0);
        for (size_t p = 0; p < 10; ++p)
            EXPECT_EQ(lignes[total + 1 + int(p)], QString::fromUtf8(kNoms[p]) + QStringLiteral(" = ") +
                                                      QString::number(double(ForcesPlanetes[0][p]), 'g', 7) +
                                                      QStringLiteral("pts"));
    });
}

// The general astrology table with a column of the Vintor method, under the start code of the
// detail file: the column gives the method's totals (those of the strengths table of the same
// chart), and no detail file is written nor opened for the table.
TEST_F(ForcesTableau, TheGeneralAstrologyTablesVintorColumnOpensNoDetailFile)
{
    Demarrer(kJour, [](FrmPelwick&) {
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        const Restaurer<QString> documents(DossierDocuments);
        const Restaurer<int32_t> code(CodeDemarrage);
        const Restaurer<int16_t> methode(OptInt[38]), grille(OptInt[51]);
        const QString colonnes = OptionsVoisins::Fichiers(204);
        DossierDocuments = dossier.path() + u'/';
        OptInt[38] = 18;
        OptInt[51] = 0;
        CodeDemarrage = 0;
        Commande(70);
        const auto scores = ForcesPlanetes[0];
        QStringList ouverts;
        const Restaurer<std::function<bool(const QString&)>> bureau(ServicesBureau::OuvrirFichier);
        ServicesBureau::OuvrirFichier = [&ouverts](const QString& chemin) {
            ouverts << chemin;
            return true;
        };
        CodeDemarrage = 137;
        GrillesUtilisateur::EnregistrerColonnesUser(3, {68, 94});
        Commande(625);
        OptionsVoisins::DefinirFichiers(204, colonnes);
        OptionsVoisins::Appeler(OptionsVoisins::services.SauverFichiers);
        const GrilleTableau* tableau = GrilleCourante();
        ASSERT_NE(tableau, nullptr);
        const GrilleTableau& g = *tableau;
        const QString contenu = Vider(g, 3);
        EXPECT_TRUE(ouverts.isEmpty()) << qPrintable(ouverts.join(u' '));
        EXPECT_TRUE(QDir(dossier.path()).entryList(QDir::Files).isEmpty());
        const int soleil = Ligne(g, QStringLiteral("Sol"));
        ASSERT_GT(soleil, 0) << qPrintable(contenu);
        EXPECT_TRUE(g.texte(size_t(soleil), 1).startsWith(QString::number(double(scores[0]), 'g', 7)))
            << qPrintable(contenu);
    });
}

// The fixed-star criterion of method 18 reads star catalogue 2 (the shipped one holds the stars of
// magnitude 2.5 or brighter; the test stands its own in for it and puts the shipped file back).
// Two stars written for the test at J2000 positions: one on the Sun of
// the day chart (its longitude of date plus 35 years of precession, 0.489 degree; latitude 0),
// magnitude 1, and one 1.5 degree from the Moon, magnitude 2.5: the Sun gains 12, the Moon 3.
TEST_F(ForcesTableau, TheVintorFixedStarsOfTheCatalogue)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const QString chemin = DossierProgramme + QStringLiteral("StarQuenfor.dat");
        struct Reposer {
            QString chemin;
            QByteArray livre;
            bool existait = false;
            ~Reposer()
            {
                QFile::remove(chemin);
                if (!existait) return;
                QFile f(chemin);
                if (f.open(QIODevice::WriteOnly)) f.write(livre);
            }
        } reposer{chemin, {}, false};
        {
            QFile f(chemin);
            if (f.open(QIODevice::ReadOnly)) {
                reposer.livre = f.readAll();
                reposer.existait = true;
            }
        }
        {
            QFile f(chemin);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("2000.0 hP\r\n\r\n"
                    "\"Essai Un\",0,Alpha TST,23.42327,0.0,-1.53217,0.0,HR 1,1.0,\r\n"
                    "\"Essai Deux\",0,Beta TST,10.12397,0.0,11.04251,0.0,HR 2,2.5,\r\n");
        }
        const Restaurer<int16_t> methode(OptInt[38]), grille(OptInt[51]);
        OptInt[38] = 18;
        OptInt[51] = 1;
        Commande(70);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        const auto [l, c] = Cellule(*g, QStringLiteral("C1 : Conjonction à une étoile fixe"));
        ASSERT_GE(l, 0) << Vider(*g, 11).toStdString();
        const int attendus[10] = {12, 3, 0, 0, 0, 0, 0, 0, 0, 0};
        for (size_t p = 0; p < 10; ++p)
            EXPECT_EQ(g->texte(size_t(l), c + p + 1), QString::fromUtf8(kCourts[p]) + QStringLiteral(" :") +
                                                          QString::number(attendus[p]) + QStringLiteral("pts"))
                << p << "\n" << Vider(*g, 11).toStdString();
    });
}

// The index methods 11 and 12 (scripts) score the ten planets, the MC and the Ascendant, and the
// strengths table shows their tallies by quality and element (references_forces.mjs): one point
// each gives cardinal 2, fixed 4, mutable 6, fire 4, earth 4, air 0, water 4 points, listed in
// the criteria's order with the points named; the 25 points give mutable 12, fixed 9, cardinal
// 4, fire 10, water 8, earth 7, air 0, the larger first.
TEST_F(ForcesTableau, TheIndexMethodsTallyTheirPointsByQualityAndElement)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const Restaurer<int16_t> methode(OptInt[38]), grille(OptInt[51]);
        struct Cas {
            int16_t methode;
            std::array<float, 12> scores;   // Sun to Pluto, the MC, the Ascendant
            const char* lignes[8][2];       // criterion, count or total (rows 0-2 and 4-7)
        };
        const Cas cas[] = {
            {11,
             {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
             {{"Cardinal", "2"},
              {"Fixe", "4"},
              {"Mutable", "6"},
              {"", ""},
              {"Feu", "4"},
              {"Terre", "4"},
              {"Air", "0"},
              {"Eau", "4"}}},
            {12,
             {3, 3, 2, 2, 2, 2, 2, 2, 1, 1, 2, 3},
             {{"Mutable", "12"},
              {"Fixe", "9"},
              {"Cardinal", "4"},
              {"", ""},
              {"Feu", "10"},
              {"Eau", "8"},
              {"Terre", "7"},
              {"Air", "0"}}},
        };
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.methode);
            OptInt[38] = c.methode;
            OptInt[51] = 0;
            Commande(70);
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            for (size_t p = 0; p < 12; ++p)
                EXPECT_FLOAT_EQ(ForcesPlanetes[0][p < 10 ? p : p + 9], c.scores[p]) << p;
            for (size_t l = 0; l < 8; ++l) {
                EXPECT_EQ(g->texte(l, 3), QString::fromUtf8(c.lignes[l][0])) << l << "\n" << Vider(*g, 6).toStdString();
                EXPECT_EQ(g->texte(l, 5), QString::fromUtf8(c.lignes[l][1])) << l;
            }
        }
    });
}

// Method 3 writes its criteria table when it is asked: the heading of the ten planets, then one
// row per criterion with the running scores; the last row holds the scores of the strengths list.
TEST_F(ForcesTableau, TheTraditionalMethodsCriteriaTable)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const Restaurer<int16_t> methode(OptInt[38]), grille(OptInt[51]);
        OptInt[38] = 3;
        OptInt[51] = 1;
        Commande(70);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        Capturer("forces_3");
        const int domicile = Ligne(*g, QStringLiteral("Domicile"));
        ASSERT_GE(domicile, 1) << Vider(*g, 12).toStdString();
        EXPECT_EQ(g->texte(size_t(domicile - 1), 1), QStringLiteral("Soleil")) << Vider(*g, 12).toStdString();
        EXPECT_EQ(g->texte(size_t(domicile - 1), 10), QStringLiteral("Pluton"));
        const int mouvement = Ligne(*g, QStringLiteral("Mouvement"));
        ASSERT_GT(mouvement, domicile);
        // Sun to Pluto after every criterion (references_forces.mjs, method 3).
        const char* const scores[10] = {"1", "3", "3", "9", "-1", "7", "5", "-1", "1", "-1"};
        for (size_t p = 0; p < 10; ++p)
            EXPECT_EQ(g->texte(size_t(mouvement), p + 1), QString::fromLatin1(scores[p])) << p;
        // Venus, exalted in Pisces, has 4 after the exaltation row and 0 after the domicile row.
        const int exaltation = Ligne(*g, QStringLiteral("Exaltation"));
        ASSERT_EQ(exaltation, domicile + 1);
        EXPECT_EQ(g->texte(size_t(domicile), 4), QStringLiteral("0"));
        EXPECT_EQ(g->texte(size_t(exaltation), 4), QStringLiteral("4"));
    });
}

// Method 16 writes one row per criterion, each with its caption, and the study's point choice and
// houses are given back; the gains of the rows add up to the independent scores of
// references_forces.mjs.
TEST_F(ForcesTableau, TheStudyMethodsCriteriaTable)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const Restaurer<int16_t> methode(OptInt[38]), grille(OptInt[51]);
        const QString points10 = OptStr[10], points11 = OptStr[11];
        const int16_t maisons = OptInt[1];
        OptInt[38] = 16;
        OptInt[51] = 1;
        Commande(70);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(OptStr[10], points10);
        EXPECT_EQ(OptStr[11], points11);
        EXPECT_EQ(OptInt[1], maisons);
        Capturer("forces_16");
        const int entete = Ligne(*g, QString::fromUtf8("Planète"));
        ASSERT_GE(entete, 0) << Vider(*g, 12).toStdString();
        EXPECT_EQ(g->texte(size_t(entete), 1), QStringLiteral("Soleil"));
        const char* const legendes[] = {"maitresse de l'Asc et du MC (+signe à proximité 5°)",
                                        "en conjonction aux angles",
                                        "maitresse d'un angle à proximité d'un angle",
                                        "en son domicile",
                                        "en conjonction avec le Soleil ou la Lune",
                                        "maitresse d'une Maison hébergeant au moins 3 planètes",
                                        "en amas (et en signe)",
                                        "aspectées par Soleil, Lune, MC ou Asc (majeurs)",
                                        "en aspects exacts",
                                        "en aspect harmonique ou dissonant",
                                        "maitresse du Soleil, de la Lune et du maître de l'Asc",
                                        "sur les cuspides des Maisons",
                                        "en amont des chaines de maitrises"};
        std::array<double, 10> sommes{};
        for (size_t k = 0; k < std::size(legendes); ++k) {
            const size_t l = size_t(entete) + 1 + k;
            EXPECT_EQ(g->texte(l, 0), QString::fromUtf8(legendes[k])) << k << "\n" << Vider(*g, 11).toStdString();
            for (size_t p = 0; p < 10; ++p) sommes[p] += g->texte(l, p + 1).toDouble();
        }
        const double attendus[10] = {33, 3, 27, 16, 29, 8, 5, 4, 19, 7};
        for (size_t p = 0; p < 10; ++p) EXPECT_EQ(sommes[p], attendus[p]) << p << "\n" << Vider(*g, 11).toStdString();
    });
}

// Method 13 writes its ledger: a heading of the ten planets and Ceres, one row per criterion with
// the running totals, "---" between the groups; its last row holds the scores the planets keep.
// The chart and the options are as before.
TEST_F(ForcesTableau, TheLossandLedger)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const InstantaneOptions options = InstantaneOptions::Prendre();
        const auto longitudes = LongitudePoint[0];
        OptInt[38] = 13;
        OptInt[51] = 1;
        Commande(70);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        Capturer("forces_13");
        const int figure = Ligne(*g, QStringLiteral("Figure"));
        ASSERT_GE(figure, 1) << Vider(*g, 13).toStdString();
        EXPECT_EQ(g->texte(size_t(figure - 1), 1), QStringLiteral("Soleil"));
        EXPECT_EQ(g->texte(size_t(figure - 1), 11), QString::fromUtf8("Cérès"));
        EXPECT_EQ(g->texte(size_t(figure + 1), 0), QStringLiteral("---"));
        const char* const rangees[] = {
            "Soleil en Dispo. tropicale", "Maître Soleil en maison tropic.", "Maîtrise MC", "Planètes en signe sidéral",
            "Maîtres des degrés",         "Maître Asc. en Maison Sol. sid."};
        int precedente = figure;
        for (const char* r : rangees) {
            const int l = Ligne(*g, QString::fromUtf8(r));
            EXPECT_GT(l, precedente) << r << "\n" << Vider(*g, 13).toStdString();
            precedente = l;
        }
        const int derniere = Ligne(*g, QStringLiteral("Gouverneur jour et heure"));
        ASSERT_GT(derniere, precedente) << Vider(*g, 13).toStdString();
        for (size_t p = 0; p < 10; ++p) {
            EXPECT_NE(ForcesPlanetes[0][p], kSansForce) << p;
            EXPECT_EQ(g->texte(size_t(derniere), p + 1),
                      Vb::Format(double(ForcesPlanetes[0][p]), QStringLiteral("#0.0")))
                << p;
        }
        EXPECT_EQ(LongitudePoint[0], longitudes);
        OptInt[38] = options.Int[38];
        OptInt[51] = options.Int[51];
        EXPECT_TRUE(InstantaneOptions::Prendre() == options);
    });
}

// Rows of the ledger of method 13 worked by hand for the day chart: what each row adds to the
// planets (the ledger shows running totals to one decimal, so a difference is read within 0.05).
// - The speed row, from the daily motions of references_forces.mjs (astronomy-engine 2.1.19,
//   degrees a day: Sun 0.9956, Moon 14.5271, Mercury 1.5727, Venus 1.2452, Mars -0.3840, Jupiter
//   0.1749, Saturn 0.1193, Uranus -0.0424, Neptune -0.0126, Pluto -0.0260) against the speed bounds
//   (normal n, fast f) of the method: below -f/2 -2, below -n/2 -1, below n 0, below f 0.5, else 1.
//   The Sun (n 58/60, f 1) and Mercury (50/60, 1 + 40/60) 0.5; the Moon (f 14), Venus (f 1),
//   Jupiter (f 10/60) and Saturn (f 5.5/60) 1; Mars (f 37/60), Uranus (f 0.05) and Pluto
//   (f (1 + 10/60)/60) -2; Neptune (n 50/3600, f (1 + 40/60)/60) -1.
// - The rulership rows, with the modern domiciles (Mars Aries, Venus Taurus and Libra, Mercury
//   Gemini and Virgo, Moon Cancer, Sun Leo, Pluto Scorpio, Jupiter Sagittarius, Saturn Capricorn,
//   Uranus Aquarius, Neptune Pisces), the second rulers Mars of Scorpio, Saturn of Aquarius and
//   Jupiter of Pisces, and Ptolemy's exaltations (Tetrabiblos I.19: Sun Aries, Moon Taurus, Jupiter
//   Cancer, Mercury Virgo, Saturn Libra, Mars Capricorn, Venus Pisces): 4, 2 and 1.5 in the sign,
//   the same taken off in the opposite sign, else 0.75 for each sign trine to the first domicile.
//   In the tropical signs of references_forces.mjs: Venus exalted in Pisces 1.5; Neptune in
//   Scorpio, trine to Pisces, 0.75; the Sun in Pisces, the Moon in Leo, Mercury in Aries, Mars,
//   Uranus and Pluto in Virgo, Jupiter in Taurus, Saturn in Pisces 0.
TEST_F(ForcesTableau, TheLossandRowsOfTheDayChartWorkedByHand)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const InstantaneOptions options = InstantaneOptions::Prendre();
        OptInt[38] = 13;
        OptInt[51] = 1;
        Commande(70);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        struct Rangee {
            const char* libelle;
            double ajouts[10];
        };
        const Rangee rangees[] = {
            {"Vitesse", {0.5, 1, 0.5, 1, -2, 1, 1, -2, -1, -2}},
            {"Planètes en signe tropic.", {0, 0, 0, 1.5, 0, 0, 0, 0, 0.75, 0}},
        };
        const auto valeur = [&](int ligne, size_t p) {
            return g->texte(size_t(ligne), p + 1).replace(u',', u'.').toDouble();
        };
        for (const Rangee& r : rangees) {
            const int l = Ligne(*g, QString::fromUtf8(r.libelle));
            ASSERT_GE(l, 2) << r.libelle << "\n" << Vider(*g, 13).toStdString();
            // The row before, over the separators.
            int avant = l - 1;
            while (avant > 1 && g->texte(size_t(avant), 0) == QStringLiteral("---")) --avant;
            for (size_t p = 0; p < 10; ++p)
                EXPECT_NEAR(valeur(l, p) - valeur(avant, p), r.ajouts[p], 0.051)
                    << r.libelle << " " << p << "\n" << Vider(*g, 13).toStdString();
        }
        OptInt[38] = options.Int[38];
        OptInt[51] = options.Int[51];
    });
}

// The "Figure" row of the ledger of method 13 scores the ends of the planetary pattern: 1 for the
// first planet of the ring (just after the widest empty arc), 0.75 for the last. The patterns and
// their ends come from references_figure.mjs (astronomy-engine 2.1.19; its output is
// data/references_figure.txt): a bundle from Uranus (119.8) to Saturn (225.4), 254.4 degrees empty,
// and a bowl from Uranus (63.5) to the Sun (218.4), 205.1 degrees empty. The angles, nodes and
// other points the user shows stay out of the pattern.
TEST_F(ForcesTableau, TheLedgersFigureRowScoresTheEndsOfThePattern)
{
    struct CasFigure {
        const char* ligne;      // the chart, Paris, zone one hour east
        double soleil;          // the reference Sun, to check the moment
        const char* points[10]; // the "Figure" row, Sun to Pluto
    };
    const CasFigure cas[] = {
        {"Vallier*Anne,1955082113.00,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,", 147.66,
         {"0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.8", "1.0", "0.0", "0.0"}},
        {"Vallier*Anne,1942110113.00,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,", 218.43,
         {"0.8", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "1.0", "0.0", "0.0"}},
    };
    for (const CasFigure& c : cas) {
        SCOPED_TRACE(c.ligne);
        Demarrer(QString::fromLatin1(c.ligne), [&c](FrmPelwick&) {
            const Restaurer<int16_t> methode(OptInt[38]), grille(OptInt[51]);
            ASSERT_NEAR(FC::Normaliser360(LongitudeTropicalePoint[0][0] / FC::Degre), c.soleil, 0.02);
            // The angles and the north node shown, as the user sees them in the wheel.
            for (const int16_t p : {12, 19, 20, 21, 22}) ASSERT_TRUE(FC::PointSelectionne(false, 0, p, 1)) << p;
            OptInt[38] = 13;
            OptInt[51] = 1;
            Commande(70);
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            const int figure = Ligne(*g, QStringLiteral("Figure"));
            ASSERT_GE(figure, 1) << Vider(*g, 13).toStdString();
            for (size_t p = 0; p < 10; ++p)
                EXPECT_EQ(g->texte(size_t(figure), p + 1), QString::fromLatin1(c.points[p]))
                    << kNoms[p] << "\n" << Vider(*g, 13).toStdString();
        });
    }
}

// The column of the cell reading `texte` in row `ligne`; -1 when none.
int Colonne(const GrilleTableau& g, const QString& texte, size_t ligne = 0)
{
    for (size_t c = 0; c < 24; ++c)
        if (g.texte(ligne, c) == texte) return int(c);
    return -1;
}

// The first row at or after `depuis` holding `texte` in some column; -1 when none.
int LigneAvec(const GrilleTableau& g, const QString& texte, int depuis = 0)
{
    for (int l = depuis; l < int(g.lignes.size()); ++l)
        if (Colonne(g, texte, size_t(l)) >= 0) return l;
    return -1;
}

// The Indian strengths (methods 6 and 8) of a divisional chart the user shows are those of the
// chart itself, the vargas being read from its own positions: the strengths table of the navamsa
// chart (factor 9) gives the totals of the chart, and the directional strength of the Sun is its
// distance from the IC over 3, of the Moon its distance from the MC over 3: Sun 354.757, Moon
// 149.139, MC 19.277 (references_forces.mjs, astronomy-engine 2.1.19): 155.480 / 3 = 51.8 and
// 129.862 / 3 = 43.3 virupas, in any zodiac. The navamsa chart stays shown after the table; the
// totals are left where the strengths are ranked and read, and every other reader of the
// strengths (chart drawing, texts, curves) computes the same totals on the navamsa chart.
TEST_F(ForcesTableau, TheIndianStrengthsOfADivisionalChartAreThoseOfTheChartItself)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const Restaurer<int16_t> methode(OptInt[38]), grille(OptInt[51]);
        const Restaurer<float> facteur(FacteurDivisionnel);
        OptInt[51] = 0;
        const char* const kSept[7] = {"Soleil", "Lune", "Mercure", "Vénus", "Mars", "Jupiter", "Saturne"};
        for (const int16_t m : {int16_t(6), int16_t(8)}) {
            SCOPED_TRACE(m);
            OptInt[38] = m;
            std::map<QString, QString> natal;
            for (const float f : {0.0f, 9.0f}) {
                SCOPED_TRACE(f);
                FacteurDivisionnel = f;
                SlotCourant = 0;
                ASTHEME::CalculerTheme(JourJulienSlot[0], 0);
                const auto montre = LongitudePoint[0];
                Commande(70);
                const GrilleTableau* g = GrilleCourante();
                ASSERT_NE(g, nullptr);
                // The components' section is headed by "Orien." among its titles, a planet a row;
                // the totals stand in one row, the planets in the Indian order.
                const int composantes = LigneAvec(*g, QStringLiteral("Orien."));
                ASSERT_GE(composantes, 0) << Vider(*g, 20).toStdString();
                const int orientation = Colonne(*g, QStringLiteral("Orien."), size_t(composantes));
                const int total = Ligne(*g, QStringLiteral("Total Calculs"));
                ASSERT_GE(total, 0) << Vider(*g, 20).toStdString();
                const char* const kOrdreIndien[7] = {"Soleil", "Lune", "Mars", "Mercure",
                                                     "Jupiter", "Vénus", "Saturne"};
                std::map<QString, QString> totaux;
                for (size_t i = 0; i < 7; ++i)
                    totaux[QString::fromUtf8(kOrdreIndien[i])] = g->texte(size_t(total), i + 1);
                const int soleil = Ligne(*g, QStringLiteral("Soleil"), composantes);
                const int lune = Ligne(*g, QStringLiteral("Lune"), composantes);
                ASSERT_GE(soleil, 1) << Vider(*g, 20).toStdString();
                ASSERT_GE(lune, 1);
                EXPECT_EQ(g->texte(size_t(soleil), size_t(orientation)), QStringLiteral("51.8"))
                    << Vider(*g, 20).toStdString();
                EXPECT_EQ(g->texte(size_t(lune), size_t(orientation)), QStringLiteral("43.3"));
                if (f == 0.0f) natal = totaux;
                else
                    for (const char* n : kSept)
                        EXPECT_EQ(totaux[QString::fromUtf8(n)], natal[QString::fromUtf8(n)]) << n;
                // The chart shown is still the user's.
                EXPECT_EQ(LongitudePoint[0], montre);
                EXPECT_EQ(FacteurDivisionnel, f);
                for (size_t p = 0; p < 7; ++p)
                    EXPECT_EQ(HI::FormatForce(ForcesPlanetes[0][p]), totaux[QString::fromUtf8(kSept[p])]) << kSept[p];
                // The strengths of the other readers, on the same chart.
                ForcesPlanetes[0].fill(kSansForce);
                SlotCourant = 0;
                FORCES::ForcesSelonMethode(m);
                for (size_t p = 0; p < 7; ++p)
                    EXPECT_EQ(HI::FormatForce(ForcesPlanetes[0][p]), totaux[QString::fromUtf8(kSept[p])]) << kSept[p];
                EXPECT_EQ(LongitudePoint[0], montre);
            }
        }
    });
}

// The Indian strengths table (methods 6 and 8) in its sections, as the user reads them: the
// qualities with the natural strengths (a seventh of 60 virupas per weight: Sun 7, Moon 6, Venus 5,
// Jupiter 4, Mercury 3, Mars 2, Saturn 1), the seven divisional dignities with their subtotal, the
// components (Mercury's day and night strength is 60 at any hour), the third of the day, the lords
// of time, the aspects between the planets as "angle=value", the two columns of the aspects
// received and their difference, the totals in virupas and in rupas with the marks, and under
// method 6 the house strengths with their summary. The lords of the year and the month under
// method 6 are the weekdays of 1 January 1965 (a Friday: Venus) and 1 March 1965 (a Monday: the
// Moon); the birth day, 15 March 1965 in the afternoon, is a Monday (the Moon) (the Gregorian
// calendar).
TEST_F(ForcesTableau, TheIndianStrengthsTableIsWrittenInItsSections)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const Restaurer<int16_t> methode(OptInt[38]), grille(OptInt[51]);
        OptInt[51] = 0;
        const QRegularExpression kAspect(QStringLiteral("^\\d{3}=-?\\d{2}$"));
        for (const int16_t m : {int16_t(6), int16_t(8)}) {
            SCOPED_TRACE(m);
            OptInt[38] = m;
            Commande(70);
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            const std::string vu = Vider(*g, 12).toStdString();
            EXPECT_EQ(g->texte(0, 1), QStringLiteral("Qualité")) << vu;
            EXPECT_EQ(g->texte(0, 2), QStringLiteral("Luminos."));
            const std::pair<const char*, const char*> naturelles[] = {
                {"Soleil", "60.0"}, {"Lune", "51.4"}, {"Vénus", "42.9"}, {"Jupiter", "34.3"},
                {"Mercure", "25.7"}, {"Mars", "17.1"}, {"Saturne", "08.6"}};
            for (const auto& [nom, valeur] : naturelles) {
                const int l = Ligne(*g, QString::fromUtf8(nom));
                ASSERT_GE(l, 1) << nom << vu;
                EXPECT_EQ(g->texte(size_t(l), 2), QString::fromUtf8(valeur)) << nom;
            }
            const int vargas = LigneAvec(*g, QStringLiteral("/30"));
            ASSERT_GT(vargas, 0) << vu;
            QStringList titres;
            for (size_t c = 2; c <= 9; ++c) titres << g->texte(size_t(vargas), c);
            EXPECT_EQ(titres, (QStringList{"/1", "/2", "/3", "/7", "/9", "/12", "/30", "Sous-total"}));
            // Rahu and Ketu have their dignities under method 6 only.
            const int composantes = LigneAvec(*g, QStringLiteral("Orien."));
            ASSERT_GT(composantes, vargas) << vu;
            EXPECT_EQ(composantes - vargas - 1, m == 6 ? 9 : 7) << vu;
            titres.clear();
            for (size_t c = 1; c <= 9; ++c) titres << g->texte(size_t(composantes), c);
            EXPECT_EQ(titres, (QStringList{"Exalt.", "Sexe", "Sexe10", "Quadr.", "Orien.", "Décli.", "HrSoLu",
                                           "Lunai.", "Mouvt"}));
            const int mercure = Ligne(*g, QStringLiteral("Mercure"), composantes);
            ASSERT_GT(mercure, composantes);
            EXPECT_EQ(g->texte(size_t(mercure), 7), QStringLiteral("60.0"));
            const int tiers = Ligne(*g, QStringLiteral("Heure/24 (Jup) ="));
            ASSERT_GT(tiers, mercure) << vu;
            EXPECT_EQ(g->texte(size_t(tiers), 1), QStringLiteral(" 60.00"));
            EXPECT_TRUE(g->texte(size_t(tiers) + 1, 0).startsWith(QStringLiteral("soit ("))) << vu;
            EXPECT_EQ(g->texte(size_t(tiers) + 1, 1), QStringLiteral("60.0"));
            const char* const kPeriodes[4] = {"Année", "Mois", "Jour", "Heure"};
            const char* const kValeurs[4] = {"15.0", "30.0", "45.0", "60.0"};
            for (size_t k = 0; k < 4; ++k) {
                const QString ligne = g->texte(size_t(tiers) + 2 + k, 0);
                const QString debut =
                    QStringLiteral("Maître ") + QString::fromUtf8(kPeriodes[k]) + QStringLiteral(" (");
                EXPECT_TRUE(ligne.startsWith(debut))
                    << qPrintable(ligne);
                EXPECT_EQ(g->texte(size_t(tiers) + 2 + k, 1), QString::fromUtf8(kValeurs[k]));
            }
            if (m == 6) {
                EXPECT_EQ(g->texte(size_t(tiers) + 2, 0), QStringLiteral("Maître Année (Vénus) = "));
                EXPECT_EQ(g->texte(size_t(tiers) + 3, 0), QStringLiteral("Maître Mois (Lune) = "));
            }
            EXPECT_EQ(g->texte(size_t(tiers) + 4, 0), QStringLiteral("Maître Jour (Lune) = "));
            // The aspects: a planet a row, a planet a column, blank against itself.
            const int difference = Ligne(*g, QStringLiteral("Différence"));
            ASSERT_GT(difference, tiers) << vu;
            const int soleil = Ligne(*g, QStringLiteral("Soleil"), tiers);
            ASSERT_GT(soleil, tiers);
            ASSERT_LT(soleil, difference);
            EXPECT_EQ(g->texte(size_t(soleil) - 1, 1), QStringLiteral("Soleil"));
            EXPECT_TRUE(g->texte(size_t(soleil), 1).isEmpty());
            for (size_t c = 2; c <= 7; ++c)
                EXPECT_TRUE(kAspect.match(g->texte(size_t(soleil), c)).hasMatch())
                    << qPrintable(g->texte(size_t(soleil), c));
            EXPECT_EQ(g->texte(size_t(difference) - 2, 0),
                      QString::fromUtf8(m == 6 ? "Sous-total / 4" : "Somme des 'moins' / 4"));
            const char* const deuxieme = m == 6 ? "Signe aspects Mercure / 4 (" : "Somme des 'plus' / 4";
            EXPECT_TRUE(g->texte(size_t(difference) - 1, 0).startsWith(QString::fromUtf8(deuxieme)));
            // The totals: in virupas, then in rupas followed by the mark.
            const int total = Ligne(*g, QStringLiteral("Total Calculs"));
            ASSERT_GT(total, difference);
            EXPECT_EQ(g->texte(size_t(total) + 1, 0), QStringLiteral("Total / 60"));
            const size_t kPoints[7] = {0, 1, 4, 2, 5, 3, 6};   // the Indian order
            for (size_t i = 0; i < 7; ++i) {
                EXPECT_EQ(g->texte(size_t(total), i + 1), HI::FormatForce(ForcesPlanetes[0][kPoints[i]]));
                const QString rupas = g->texte(size_t(total) + 1, i + 1);
                EXPECT_TRUE(rupas.startsWith(HI::FormatForce(ForcesPlanetes[0][kPoints[i]] / 60))) << qPrintable(rupas);
                EXPECT_TRUE(rupas.endsWith(QStringLiteral("+ ")) || rupas.endsWith(QStringLiteral("- ")))
                    << qPrintable(rupas);
            }
            const int maisons = Ligne(*g, QStringLiteral("Forces Maisons"));
            EXPECT_EQ(maisons > total, m == 6) << vu;
            if (m == 6) {
                EXPECT_EQ(g->texte(size_t(maisons), 1), QStringLiteral("Maître"));
                EXPECT_EQ(g->texte(size_t(maisons), 2), QStringLiteral("en Signe"));
                for (size_t h = 1; h <= 12; ++h)
                    EXPECT_TRUE(kAspect.match(g->texte(size_t(maisons) + h, 3)).hasMatch()) << h;
                const size_t resume = size_t(maisons) + 13;
                EXPECT_EQ(g->texte(resume, 1), QStringLiteral("Forces"));
                EXPECT_EQ(g->texte(resume, 2), QStringLiteral("Position"));
                EXPECT_EQ(g->texte(resume, 3), QStringLiteral("Maître"));
                const QRegularExpression kForce(QStringLiteral("^-?\\d{3}\\.\\d$"));
                EXPECT_TRUE(kForce.match(g->texte(resume + 1, 1)).hasMatch())
                    << qPrintable(g->texte(resume + 1, 1));
            }
        }
    });
}

// Method 16 weighs the chart in Placidus houses whatever the user's system (here equal houses), and
// the chart is then given back in the user's houses.
TEST_F(ForcesTableau, TheStudyMethodTakesPlacidusHousesAndGivesTheUsersBack)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const Restaurer<int16_t> methode(OptInt[38]), grille(OptInt[51]), maisons(OptInt[1]);
        const Restaurer<int16_t> choisi(SystemeMaisonsChoisi);
        OptInt[1] = 5;   // equal houses from the Ascendant
        SystemeMaisonsChoisi = 5;
        SlotCourant = 0;
        ASTHEME::CalculerThemeCommande(78, 0);
        const auto egales = [] { return FC::Normaliser360((CuspesSlot[0][1] - CuspesSlot[0][0]) / FC::Degre); };
        ASSERT_NEAR(egales(), 30.0, 1e-6);
        OptInt[38] = 16;
        OptInt[51] = 0;
        Commande(70);
        // Placidus houses for the weighing (references_forces.mjs), equal houses again afterwards.
        const double attendus[10] = {33, 3, 27, 16, 29, 8, 5, 4, 19, 7};
        for (size_t p = 0; p < 10; ++p) EXPECT_EQ(double(ForcesPlanetes[0][p]), attendus[p]) << p;
        EXPECT_EQ(OptInt[1], 5);
        EXPECT_EQ(SystemeMaisonsChoisi, 5);
        EXPECT_NEAR(egales(), 30.0, 1e-6);
    });
}

// The mundane positions of the levels of command 119 (the drawing's per-level computation): the
// Sun of the day chart at 246.781 degrees of the Placidus mundane circle, Jupiter at 296.142
// (references_forces.mjs, the hour angle and the semi-arcs).
TEST_F(ForcesTableau, TheMundanePositionsOfTheLevelsOfTheDomitudeDisplay)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const Restaurer<int16_t> commande(CommandeCourante), precedente(CommandePrecedente), m30(OptInt[30]);
        PositionMondainePoint[0].fill(0.0f);
        OptInt[30] = 0;
        CommandePrecedente = 0;
        CommandeCourante = 119;
        GR::CalculerNiveauxCommande();
        EXPECT_NEAR(PositionMondainePoint[0][0] / FC::Degre, 246.781, 0.05);
        EXPECT_NEAR(PositionMondainePoint[0][5] / FC::Degre, 296.142, 0.05);
    });
}

// Method 14 scores the seven traditional planets by the totals of the dignity table (command 368)
// of the same chart, and the output mode is the table's as for any other method.
TEST_F(ForcesTableau, TheDignityMethodGivesTheTotalsOfTheDignityTable)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const Restaurer<int16_t> methode(OptInt[38]), grille(OptInt[51]);
        Commande(368);
        const GrilleTableau* d = GrilleCourante();
        ASSERT_NE(d, nullptr);
        std::map<QString, QString> totaux;
        for (size_t l = 1; l <= 7; ++l) totaux[d->texte(l, 0)] = d->texte(l, 9).section(QLatin1Char('='), -1);
        OptInt[38] = 14;
        OptInt[51] = 0;
        Commande(70);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        ASSERT_NE(g, d);
        for (size_t l = 1; l <= 7; ++l) {
            const QString nom = g->texte(l, 0);
            ASSERT_TRUE(totaux.count(nom)) << nom.toStdString() << "\n" << Vider(*g, 3).toStdString();
            const QString attendu = totaux[nom].isEmpty() ? QStringLiteral("0") : totaux[nom];
            EXPECT_EQ(g->texte(l, 2).section(QLatin1Char(' '), 0, 0), attendu) << nom.toStdString();
        }
        EXPECT_EQ(g->texte(8, 0), QString());
    });
}

// Under method 23 with the criteria table asked, the criteria come first and the three strongest
// planets follow.
TEST_F(ForcesTableau, TheCertifiedDominantsCriteriaTable)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const Restaurer<int16_t> methode(OptInt[38]), grille(OptInt[51]);
        OptInt[38] = 23;
        OptInt[51] = 1;
        Commande(70);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        const int entete = Ligne(*g, QString::fromUtf8("Dominante Planétaire Certifiée :"));
        ASSERT_GE(entete, 0) << Vider(*g, 12).toStdString();
        EXPECT_EQ(g->texte(size_t(entete + 1), 0), QString::fromUtf8("Aspect majeur à la Lune"));
        EXPECT_EQ(g->texte(size_t(entete + 3), 0), QString::fromUtf8("Maître de l'Ascendant"));
        const int total = entete + 8;
        EXPECT_EQ(g->texte(size_t(total), 1), QStringLiteral("Total"));
        // The Sun 15.8, Jupiter 16.5, Saturn 0.0 (references_forces.mjs).
        EXPECT_EQ(g->texte(size_t(total), 2), QStringLiteral("15.8"));
        EXPECT_EQ(g->texte(size_t(total), 7), QStringLiteral("16.5"));
        EXPECT_EQ(g->texte(size_t(total), 8), QStringLiteral("0.0"));
    });
}

// Under start code 159 the pattern is put in front of the chart window's caption. The ten planets of
// the day chart (references_forces.mjs) leave at most 109.8 degrees empty (Neptune 229.9 to Saturn
// 339.7) with a single inner gap above 65 (Jupiter 52.3 to the Moon 149.1), and Pluto and Mars lie
// 1.6 apart: no figure, and a gap of 10 or less: an asymmetric chart, whatever other points are
// shown (they can only narrow the gaps).
TEST_F(ForcesTableau, ThePatternNamedInTheChartCaption)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const Restaurer<int32_t> code(CodeDemarrage);
        CodeDemarrage = 159;
        Commande(78);
        const auto& lire = ASTHEME::ServicesCalculInstalles().LireLegendeFenetre;
        ASSERT_TRUE(bool(lire));
        EXPECT_TRUE(lire().contains(QString::fromUtf8("Thème Asymétrique"))) << lire().toStdString();
    });
}

// The planetary pattern of the chart in a message box titled with the chart.
TEST_F(ForcesTableau, ThePlanetaryPatternInAMessageBox)
{
    Demarrer(kJour, [](FrmPelwick&) {
        Messages::Enregistreur boites;
        Commande(326);
        ASSERT_EQ(boites.textes.size(), 1);
        EXPECT_TRUE(boites.titres[0].startsWith(QString::fromUtf8("Figure géométrique proposée (")))
            << boites.titres[0].toStdString();
        EXPECT_FALSE(boites.textes[0].isEmpty());
    });
}

// The interpretation scripts read the strengths the program computed: after the strengths table of
// the certified dominants (method 23), a script's ranking of the planets starts with Jupiter (16.5)
// then the Sun (15.8), and a script reads Jupiter's score; the user's strength criteria are chart
// queries of the script engine (a query that holds, one that does not).
TEST_F(ForcesTableau, ScriptsReadTheStrengthsAndTheUserCriteriaAreChartQueries)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const InstantaneOptions options = InstantaneOptions::Prendre();
        OptInt[38] = 23;
        OptInt[51] = 0;
        Commande(70);
        ASSERT_TRUE(ServicesForcesScript.ClasserPlanetes && ServicesForcesScript.ForcePoint);
        EXPECT_TRUE(ServicesForcesScript.ClasserPlanetes(0, 9).startsWith(QStringLiteral("50")))
            << ServicesForcesScript.ClasserPlanetes(0, 9).toStdString();
        EXPECT_NEAR(ServicesForcesScript.ForcePoint(0, 5), 16.5f, 0.05f);
        ASSERT_TRUE(FORCES::ServicesRequetesForces.EvaluerRequete);
        EXPECT_TRUE(FORCES::ServicesRequetesForces.EvaluerRequete(QStringLiteral("@R03=05*04:")));
        EXPECT_FALSE(FORCES::ServicesRequetesForces.EvaluerRequete(QStringLiteral("@A=01:")));
        OptInt[38] = options.Int[38];
        OptInt[51] = options.Int[51];
    });
}

// A table opened from the chart window writes the options it is made with into the window's kept
// options (what the window takes back when it is activated again); a table computed with options
// of its own (the dignities) leaves them as they were.
TEST_F(ForcesTableau, ATableKeepsItsOptionsForTheChartWindowUnlessItSetsItsOwn)
{
    Demarrer(kJour, [](FrmPelwick&) {
        ASSERT_GE(FenetreCarteCourante, 0);
        const QString chemin = DossierTemp + EtatFenetres::NomFichierOptions(FenetreCarteCourante);
        const InstantaneOptions options = InstantaneOptions::Prendre();
        const auto garde = [&chemin, &options] {
            // The method the kept options file holds, the options of the moment left alone.
            const InstantaneOptions maintenant = InstantaneOptions::Prendre();
            EXPECT_TRUE(OPNEW::LireEcrireFichierOptions(0, chemin, false));
            const int16_t methode = OptInt[38];
            maintenant.Remettre();
            return methode;
        };
        OptInt[51] = 0;
        OptInt[38] = 21;
        Commande(70);
        ASSERT_NE(GrilleCourante(), nullptr);
        EXPECT_EQ(garde(), 21);
        OptInt[38] = 23;
        Commande(368);
        ASSERT_NE(GrilleCourante(), nullptr);
        EXPECT_EQ(garde(), 21);
        options.Remettre();
    });
}

// The personal method (15) of the day chart, its weights file written as the file's own layout
// gives it (comma-separated fields, a label first on the signs' and houses' lines) and its criteria
// table read back. The chart from references_forces.mjs (astronomy-engine 2.1.19): Sun 354.76
// (Pisces, house 9), Moon 149.14 (Leo, 2), Mercury 11.34 (Aries, 9), Venus 347.75 (Pisces, 8), Mars
// 166.37 (Virgo, 2), Jupiter 52.35 (Taurus, 10), Saturn 339.67 (Pisces, 8), Uranus 162.28 (Virgo,
// 2), Neptune 229.85 (Scorpio, 4), Pluto 164.77 (Virgo, 2); Ascendant 127.70 (Leo, whose ruler is
// the Sun), MC 19.28. Weights: a sign counts its number (Aries 1 ... Pisces 12), a house 100 times
// its number, the Ascendant's ruler 50; within 25 degrees of the Ascendant 7, the IC 5, the
// Descendant 3, the MC 2: the Moon is 21.44 from the Ascendant, the Sun 24.52 and Mercury 7.94 from
// the MC, every other planet more than 30 from each angle. Of the two criteria, written as the
// condition chooser writes them, only the first holds (the Sun is in Pisces, not in Aries):
// Jupiter gets its 2.5 (the value as typed, decimals kept), the Sun nothing, and no message is
// shown.
TEST_F(ForcesTableau, ThePersonalMethodsTableOfTheDayChartWorkedByHand)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const InstantaneOptions options = InstantaneOptions::Prendre();
        const QString chemin = FORCES::CheminForcesU();
        QFile ancien(chemin);
        const bool existait = ancien.open(QIODevice::ReadOnly);
        const QByteArray avant = existait ? ancien.readAll() : QByteArray();
        ancien.close();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(chemin).absolutePath()));
        const auto valeurs = [](int n, const std::function<QString(int)>& v) {
            QStringList l;
            for (int k = 0; k < n; ++k) l << v(k);
            return l.join(u',');
        };
        QStringList lignes;
        const QString titres[6] = {QString::fromUtf8("Planètes en Signe"), QString::fromUtf8("Planètes en Maison"),
                                   QString::fromUtf8("Maîtrise de planètes"), QString::fromUtf8("Planètes en Aspects"),
                                   QString::fromUtf8("Planètes en Angles"), QString::fromUtf8("Autres Critères")};
        const char* entetes[6] = {"#PLA SIG", "#PLA MAI", "#MAI PLA", "#PLA ASP", "#PLA ANG 000", "#LAA REQ"};
        for (int s = 0; s < 6; ++s) {
            lignes << QString::fromLatin1(entetes[s]) << titres[s] << QString::number(s == 3 ? 0 : 1);
            if (s <= 1) {
                for (int rang = 1; rang <= 12; ++rang)
                    lignes << QStringLiteral("L%1,").arg(rang) +
                                  valeurs(17, [&](int) { return QString::number(s == 0 ? rang : 100 * rang); });
            } else if (s == 2) {
                lignes << valeurs(33, [](int k) { return QString::number(k == 0 ? 50 : 0); });
            } else if (s == 3) {
                lignes << valeurs(33, [](int) { return QStringLiteral("0"); });
            } else if (s == 4) {
                const int angles[8] = {25, 7, 25, 5, 25, 3, 25, 2};
                lignes << valeurs(33, [&](int k) { return QString::number(k < 8 ? angles[k] : 0); });
            } else {
                lignes << QString::fromUtf8("Critère n°1 ,@xSOL°POI°,5,Soleil en Poissons,Jupiter,2.5")
                       << QString::fromUtf8("Critère n°2 ,@xSOL°BEL°,0,Soleil en Bélier,Soleil,4");
                for (int rang = 3; rang <= 100; ++rang)
                    lignes << QString::fromUtf8("Critère n°%1 ,,,,,").arg(rang);
            }
        }
        ASSERT_TRUE(GestFichiers::EcrireFichierSur(chemin, (lignes.join(QStringLiteral("\r\n")) + "\r\n").toLatin1()));
        OptInt[38] = 15;
        OptInt[51] = 1;
        // As after a start that has opened no text window yet: the codes of the queries unread.
        const TableAbreviationsType codes = TableAbreviations;
        TableAbreviations = TableAbreviationsType{};
        QStringList messages;
        {
            Messages::Enregistreur enregistreur;
            Commande(70);
            messages = enregistreur.textes;
        }
        TableAbreviations = codes;
        const GrilleTableau* g = GrilleCourante();
        options.Remettre();
        if (existait) GestFichiers::EcrireFichierSur(chemin, avant);
        else QFile::remove(chemin);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
        ASSERT_NE(g, nullptr);
        const int signes = Ligne(*g, titres[0] + u' ');
        ASSERT_GT(signes, 0) << Vider(*g, 12).toStdString();
        SCOPED_TRACE(Vider(*g, 12).toStdString());
        // Above the sections, each column's point by its short name in the point's colour.
        const char* const courts[10] = {"Sol", "Lun", "Mer", "Vén", "Mar", "Jup", "Sat", "Ura", "Nep", "Plu"};
        const size_t entete = size_t(signes - 1);
        EXPECT_EQ(g->texte(entete, 0), QString());
        for (int16_t p = 0; p < 10; ++p) {
            EXPECT_EQ(g->texte(entete, size_t(p + 1)), QString::fromUtf8(courts[p]) + u' ') << p;
            EXPECT_EQ(g->cellule(entete, size_t(p + 1)).couleur, Voisin::CouleurPoint(p)) << p;
        }
        struct Rangee {
            QString titre;
            const char* cellules[10];
        };
        const Rangee attendues[] = {
            {titres[0] + u' ', {"12", "5", "1", "12", "6", "2", "12", "6", "8", "6"}},
            {titres[1] + u' ', {"900", "200", "900", "800", "200", "1000", "800", "200", "400", "200"}},
            {titres[2] + u' ', {"+", "", "", "", "", "", "", "", "", ""}},
            {titres[4] + u' ', {"2", "7", "2", "0", "0", "0", "0", "0", "0", "0"}},
            {titres[5] + u' ', {"", "", "", "", "", "", "", "", "", ""}},
            {QString::fromUtf8("Soleil en Poissons"), {"", "", "", "", "", "2.5", "", "", "", ""}},
            {QString::fromUtf8("Soleil en Bélier"), {"0", "", "", "", "", "", "", "", "", ""}},
            {QStringLiteral("Total"), {"964", "212", "903", "812", "206", "1004.5", "812", "206", "408", "206"}},
        };
        for (size_t r = 0; r < std::size(attendues); ++r) {
            const size_t l = size_t(signes) + r;
            EXPECT_EQ(g->texte(l, 0), attendues[r].titre) << r;
            for (size_t c = 0; c < 10; ++c)
                EXPECT_EQ(g->texte(l, c + 1), QString::fromLatin1(attendues[r].cellules[c])) << r << " " << c;
        }
    });
}

}  // namespace

}  // namespace essai_forces_tableau
