// The aspect tables of a chart on the user's road: the day test chart of the point lists shown,
// then each table command sent to the dispatcher as the keys, the command panels and the command
// list send it; the grid of the table window it opens read back as the user reads it.
//
// Reference values from references_tableaux_aspects.mjs (astronomy-engine 2.1.19; 15 March 1965,
// 13:30 UT, Paris), in degrees:
//   Sun 354.7567, Moon 149.1388, Mercury 11.3377 (decl. 5.4441), Venus 347.7454 (-6.1642),
//   Mars 166.3650 (8.9598), Jupiter 52.3485 (17.6456), Saturn 339.6702 (-9.4245),
//   Uranus 162.2840 (7.7070), Neptune 229.8530 (-15.9769), Ascendant 127.6970 (18.3493),
//   MC 19.2772 (7.5476), true node 77.7993;
//   antiscion Jupiter/Ascendant 0.0455, contra-antiscia Mercury/Venus 0.9170, Saturn/MC 1.0526;
//   parallels MC/Uranus 0.1594, Jupiter/Ascendant 0.7037; contra-parallels Moon/Neptune 0.2438,
//   Mars/Saturn 0.4647, Mercury/Venus 0.7201;
//   distance from the nodes' axis: Moon 71.3395, Uranus 84.4847, Mars 88.5657, Venus 89.9461.
// and from references_etoiles.mjs: Regulus 149.3408, Aldebaran 69.2981, Spica 203.3513.

#include "TableauxEssai.h"
#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/EtatCarte.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "shell/ClassesCommandes.h"
#include "astro/AspectsVoisins.h"
#include "core/GestionDate.h"
#include "core/MiseEnForme.h"
#include "core/MenusContextuels.h"
#include "charts/EtatCartes.h"
#include "core/LigneCommande.h"
#include "core/Restaurer.h"
#include "options/Orbes.h"
#include "shell/ActionsMenus.h"
#include "shell/MenusPopup.h"
#include "tables/GrillesUtilisateur.h"
#include "tables/ProducteursTableaux.h"
#include "techniques/Uranien.h"
#include "drawing/EtatDessin.h"
#include "platform/SurfaceImage.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <map>

#include <QRegularExpression>
#include <cmath>

namespace essai_tableaux_aspects_carte {

namespace {

// "71°20", "0°03", "7": the degrees of an orb or distance cell.
double Degres(const QString& t)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d+)(?:°\\s*(\\d+))?"));
    const QRegularExpressionMatch m = re.match(t);
    if (!m.hasMatch()) return -1;
    return m.captured(1).toDouble() + (m.captured(2).isEmpty() ? 0 : m.captured(2).toDouble() / 60);
}

// "09° 18'  Gémeaux": the longitude in degrees (signs from Aries).
double Longitude(const QString& t)
{
    static const QStringList signes{
        QStringLiteral("Bélier"),     QStringLiteral("Taureau"),  QStringLiteral("Gémeaux"),
        QStringLiteral("Cancer"),     QStringLiteral("Lion"),     QStringLiteral("Vierge"),
        QStringLiteral("Balance"),    QStringLiteral("Scorpion"), QStringLiteral("Sagittaire"),
        QStringLiteral("Capricorne"), QStringLiteral("Verseau"),  QStringLiteral("Poissons")};
    for (int s = 0; s < 12; ++s)
        if (t.trimmed().endsWith(signes[s])) return s * 30 + Degres(t.left(t.indexOf(u'\'')).remove(u' '));
    return -1;
}

// The row whose cells `a` and `b` read the two names, in either order (the aspect tables write a
// pair from either side); -1 when none.
int Paire(const GrilleTableau& g, const QString& a, const QString& b, size_t ca = 0, size_t cb = 2)
{
    for (size_t l = 1; l < g.lignes.size(); ++l) {
        const QString x = g.texte(l, ca), y = g.texte(l, cb);
        if ((x == a && y == b) || (x == b && y == a)) return int(l);
    }
    return -1;
}

class TableauxAspects : public TableauxListes {
protected:
    // The table of a command sent to the dispatcher; the test fails when no table window opened.
    static const GrilleTableau& Tableau(FrmPelwick& fenetre, int16_t commande)
    {
        Declencher(fenetre, commande);
        const GrilleTableau* g = GrilleCourante();
        EXPECT_NE(g, nullptr) << commande;
        static const GrilleTableau vide;
        if (!g) return vide;
        EXPECT_EQ(CommandeTableau, commande);
        return *g;
    }
};

}  // namespace

// The longitude distances table (47) between the Sun (354.7567) and the Moon (149.1388) of the
// reference chart: 205.6179 degrees ahead, folded to 154.3821, "154°23" with "-" on the Sun's row
// (the Moon lies more than half a turn ahead) and without on the Moon's. Under start code 226 the
// cell is the harmonic of the separation, 360 / 154.3821 = 2.33, marked "-" on the row of the point
// whose degree within its sign comes first (the Sun's 24 before the Moon's 29). Under the school
// preset 23 a distance is written in the colour of the aspect of the two points: Mars (166.3650)
// and Uranus (162.2840) are conjunct.
TEST_F(TableauxAspects, TheDistancesTableGivesTheFoldedSeparationOrItsHarmonic)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        // Points named, not drawn; as the table names them (their short names).
        const Restaurer<int16_t> glyphes(OptInt[18]);
        OptInt[18] = 0;
        const auto nom = [](int16_t p) { return GestionOptions::NomPointCouleur(0, p, -1).Texte; };
        const QString soleil = nom(0), lune = nom(1), mars = nom(4), uranus = nom(7);
        const auto colonne = [](const GrilleTableau& g, const QString& nom) {
            for (size_t c = 0; c < g.lignes.front().size(); ++c)
                if (g.texte(0, c) == nom) return int(c);
            return -1;
        };
        struct Cas {
            int32_t code;
            const char *soleilLune, *luneSoleil;
        };
        for (const Cas& c : {Cas{0, "154°23-", "154°23"}, Cas{226, "002.33-", "002.33"}}) {
            SCOPED_TRACE(c.code);
            const Restaurer<int32_t> code(CodeDemarrage);
            CodeDemarrage = c.code;
            const GrilleTableau& g = Tableau(fenetre, 47);
            SCOPED_TRACE(Vider(g, 11).toStdString());
            const int ls = Ligne(g, soleil), ll = Ligne(g, lune), cs = colonne(g, soleil), cl = colonne(g, lune);
            ASSERT_GT(ls, 0);
            ASSERT_GT(ll, 0);
            ASSERT_GT(cs, 0);
            ASSERT_GT(cl, 0);
            EXPECT_EQ(g.texte(size_t(ls), size_t(cl)), QString::fromUtf8(c.soleilLune));
            EXPECT_EQ(g.texte(size_t(ll), size_t(cs)), QString::fromUtf8(c.luneSoleil));
        }
        const int32_t conjonction = OptCouleur[size_t(GestionOptions::IndexCouleurPoint(1))];
        ASSERT_NE(conjonction, OptCouleur[245]);
        for (const int16_t ecole : {int16_t(0), int16_t(23)}) {
            SCOPED_TRACE(ecole);
            const Restaurer<int16_t> preset(OptInt[92]);
            OptInt[92] = ecole;
            const GrilleTableau& g = Tableau(fenetre, 47);
            const int lm = Ligne(g, mars), cu = colonne(g, uranus);
            ASSERT_GT(lm, 0);
            ASSERT_GT(cu, 0);
            EXPECT_EQ(g.cellule(size_t(lm), size_t(cu)).couleur, ecole == 23 ? conjonction : OptCouleur[245]);
        }
    });
}

// The strengths table (70) under method 3 counts the points by fixed weights: the lights 4,
// Mercury, Venus and Mars 2, the MC 3, the Ascendant and the ruler of its sign 5 (the Ascendant at
// 127.70 is in Leo: the Sun), the other planets 1. From the reference positions (Sun 354.76 and
// Venus 347.75 and Saturn 339.67 in Pisces, Moon 149.14 and Ascendant in Leo, Mercury 11.34 and MC
// 19.28 in Aries, Mars 166.37 and Uranus 162.28 and Pluto (about 15 degrees of Virgo in March 1965)
// in Virgo, Jupiter 52.35 in Taurus, Neptune 229.85 in Scorpio): cardinal 5, fixed 11, mutable 12,
// fire 14, earth 5, air 0, water 9; masculine (fire and air) 14, feminine 14, listed first. Each
// group is ranked by its total, the larger first.
TEST_F(TableauxAspects, TheStrengthsTableOfMethodThreeCountsTheFixedWeights)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const Restaurer<int16_t> methode(OptInt[38]);
        OptInt[38] = 3;
        const GrilleTableau& g = Tableau(fenetre, 70);
        SCOPED_TRACE(Vider(g, 7).toStdString());
        QStringList lus;
        for (size_t l = 0; l < g.lignes.size(); ++l)
            if (!g.texte(l, 3).trimmed().isEmpty()) lus << g.texte(l, 3).trimmed() + u'=' + g.texte(l, 5).trimmed();
        const auto critere = [](int16_t c, int total) {
            return GestionOptions::NomCritere(c) + u'=' + QString::number(total);
        };
        const QStringList attendus = {critere(11, 14), critere(12, 14), critere(2, 12), critere(1, 11), critere(0, 5),
                                      critere(3, 14),  critere(6, 9),   critere(4, 5),  critere(5, 0)};
        EXPECT_EQ(lus.mid(0, attendus.size()), attendus);

        // A negative scale shows each score as its share of the total: per hundred under -3.
        const auto scores = [](const GrilleTableau& t) {
            std::map<QString, double> r;
            for (size_t l = 1; l < t.lignes.size() && !t.texte(l, 0).trimmed().isEmpty(); ++l)
                r[t.texte(l, 0)] = t.texte(l, 2).section(QStringLiteral(" ("), 0, 0).replace(u',', u'.').toDouble();
            return r;
        };
        const std::map<QString, double> bruts = scores(g);
        ASSERT_FALSE(bruts.empty());
        double total = 0;
        for (const auto& [nom, score] : bruts) total += std::fabs(score);
        ASSERT_GT(total, 0);
        const Restaurer<int16_t> echelle(OptInt[33]);
        OptInt[33] = -3;
        const std::map<QString, double> parts = scores(Tableau(fenetre, 70));
        ASSERT_EQ(parts.size(), bruts.size());
        for (const auto& [nom, score] : bruts) EXPECT_NEAR(parts.at(nom), score / total * 100, 0.06) << qPrintable(nom);

        // Start code 110 with method 2: the sums of the groups, "R", "E", "T" in one cell, "r",
        // "e", "t" in the next row's.
        OptInt[33] = 0;
        OptInt[38] = 2;
        const Restaurer<int32_t> code(CodeDemarrage);
        CodeDemarrage = 110;
        const GrilleTableau& groupes = Tableau(fenetre, 70);
        static const QRegularExpression majuscules(QStringLiteral("^   R =.{4}   E =.{4}   T =.{4}$"));
        static const QRegularExpression minuscules(QStringLiteral("^   r =.{4}   e =.{4}   t =.{4}$"));
        int l1 = -1, l2 = -1;
        for (size_t l = 0; l < groupes.lignes.size(); ++l)
            for (size_t c = 0; c < groupes.lignes[l].size(); ++c) {
                if (majuscules.match(groupes.texte(l, c)).hasMatch()) l1 = int(l);
                if (minuscules.match(groupes.texte(l, c)).hasMatch()) l2 = int(l);
            }
        EXPECT_GT(l1, 0) << Vider(groupes, 7).toStdString();
        EXPECT_EQ(l2, l1 + 1);
    });
}

// The commands of these tables are built: none waits for a part of the program.
TEST(TableauxAspectsClasses, TheChartTablesNoLongerWait)
{
    for (const int c : {30, 52, 53, 124, 184, 350, 371, 372, 505, 508, 514, 541, 586, 599, 625, 634})
        EXPECT_EQ(ClassesCommandes::PartieAttendue(c), 0) << c;
}

// The antiscia (372), the parallels of declination (184) and the planets near the nodes' axis
// (124): one row a pair, its orb or distance as the references give it (within 2').
TEST_F(TableauxAspects, TheAntisciaParallelsAndNodesTablesGiveTheReferenceOrbs)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const auto longitudes = LongitudePoint;
        struct Cas {
            int16_t commande;
            const char *a, *aspect, *b;
            double orbe;
            size_t colonneOrbe;
        } cas[] = {
            {372, "AS", "Antisce", "Jup", 0.0455, 3},
            {372, "Mer", "Contre-Antisce", "Vén", 0.9170, 3},
            {372, "Sat", "Contre-Antisce", "MC", 1.0526, 3},
            {184, "MC", "Parallèle", "Ura", 0.1594, 3},
            {184, "Jup", "Parallèle", "AS", 0.7037, 3},
            {184, "Lun", "Contre-Parallèle", "Nep", 0.2438, 3},
            {184, "Sat", "Contre-Parallèle", "Mar", 0.4647, 3},
            {184, "Vén", "Contre-Parallèle", "Mer", 0.7201, 3},
            {124, "NLv", nullptr, "Lun", 71.3395, 1},
            {124, "NLv", nullptr, "Ura", 84.4847, 1},
            {124, "NLv", nullptr, "Mar", 88.5657, 1},
            {124, "NS", nullptr, "Vén", 89.9461, 1},
        };
        int16_t derniere = -1;
        const GrilleTableau* g = nullptr;
        for (const Cas& c : cas) {
            if (c.commande != derniere) {
                g = &Tableau(fenetre, c.commande);
                derniere = c.commande;
            }
            SCOPED_TRACE(Vider(*g).toStdString());
            const int l = Paire(*g, QString::fromUtf8(c.a), QString::fromUtf8(c.b));
            ASSERT_GT(l, 0) << c.commande << ' ' << c.a << ' ' << c.b;
            if (c.aspect) EXPECT_EQ(g->texte(size_t(l), 1), QString::fromUtf8(c.aspect));
            EXPECT_NEAR(Degres(g->texte(size_t(l), c.colonneOrbe)), c.orbe, 2.0 / 60) << c.commande << ' ' << c.b;
        }
        // The Sun, 83 degrees from the north node, is in no band of the nodes' table.
        EXPECT_EQ(Paire(*g, QStringLiteral("NLv"), QStringLiteral("Sol")), -1);
        EXPECT_EQ(LongitudePoint, longitudes);
    });
}

// The aspects in domitude (30) measure the points on the house circle: the Ascendant and the MC,
// 251.6 degrees apart in longitude, are an exact square there.
TEST_F(TableauxAspects, TheAspectsInDomitudeMakeTheAscendantAndTheMCAnExactSquare)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const GrilleTableau& g = Tableau(fenetre, 30);
        SCOPED_TRACE(Vider(g).toStdString());
        const int l = Paire(g, QStringLiteral("MC"), QStringLiteral("AS"));
        ASSERT_GT(l, 0);
        EXPECT_EQ(g.texte(size_t(l), 1), QString::fromUtf8("Carré"));
        EXPECT_EQ(g.texte(size_t(l), 3), QString::fromUtf8("90°00"));
        // The same pair in the natal aspect table is no square (the longitudes differ by 108.4).
        const GrilleTableau& natal = Tableau(fenetre, 279);
        const int n = Paire(natal, QStringLiteral("MC"), QStringLiteral("AS"));
        if (n > 0) EXPECT_NE(natal.texte(size_t(n), 1), QString::fromUtf8("Carré"));
    });
}

// The parallels in domitude (462) of the chart: on the house circle the Ascendant (0 degrees) and
// the Descendant (180) lie each on the other's mirror about the meridian, the MC (270) and the IC
// (90) each on the other's mirror about the horizon: an exact parallel and an exact
// contra-parallel whatever the chart.
TEST_F(TableauxAspects, TheParallelsInDomitudeMirrorTheAxesOnTheHouseCircle)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        // The Descendant (21) and the IC (22) listed with the chart's points.
        const QString points = OptStr[10];
        FC::PointSelectionne(false, 0, -22, 2);
        FC::PointSelectionne(false, 0, -23, 2);
        const GrilleTableau& g = Tableau(fenetre, 462);
        OptStr[10] = points;
        SCOPED_TRACE(Vider(g).toStdString());
        struct Cas {
            const char *a, *aspect, *b;
        };
        for (const Cas& c : {Cas{"AS", "Parallèle", "DS"}, Cas{"MC", "Contre-Parallèle", "FC"}}) {
            const int l = Paire(g, QString::fromUtf8(c.a), QString::fromUtf8(c.b));
            ASSERT_GT(l, 0) << c.a << ' ' << c.b;
            EXPECT_EQ(g.texte(size_t(l), 1), QString::fromUtf8(c.aspect));
            EXPECT_NEAR(Degres(g.texte(size_t(l), 3)), 0.0, 1.0 / 60) << c.a;
        }
    });
}

// The traditional aspects (371): the Ptolemaic aspects of the seven planets, their distance in
// whole degrees.
TEST_F(TableauxAspects, TheTraditionalAspectsAreThoseOfTheSevenPlanets)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const GrilleTableau& g = Tableau(fenetre, 371);
        SCOPED_TRACE(Vider(g).toStdString());
        struct Cas {
            const char *a, *aspect, *b;
            double distance;   // from the reference longitudes
        } cas[] = {
            {"Vén", "Conjonction", "Sol", 354.7567 - 347.7454},
            {"Sol", "Sextile", "Jup", 52.3485 + 360 - 354.7567},
            {"Mar", "Opposition", "Sat", 339.6702 - 166.3650},
            {"Jup", "Trigone", "Mar", 166.3650 - 52.3485},
        };
        for (const Cas& c : cas) {
            const int l = Paire(g, QString::fromUtf8(c.a), QString::fromUtf8(c.b));
            ASSERT_GT(l, 0) << c.a << ' ' << c.b;
            EXPECT_EQ(g.texte(size_t(l), 1), QString::fromUtf8(c.aspect));
            EXPECT_NEAR(Degres(g.texte(size_t(l), 3)), c.distance, 0.51) << c.a << ' ' << c.b;
        }
        // Only the seven planets and the Ptolemaic aspects.
        const QStringList modernes{QStringLiteral("Ura"), QStringLiteral("Nep"), QStringLiteral("Plu"),
                                   QStringLiteral("AS"), QStringLiteral("MC")};
        for (size_t l = 1; l < g.lignes.size(); ++l) {
            EXPECT_FALSE(modernes.contains(g.texte(l, 0)) || modernes.contains(g.texte(l, 2))) << l;
            EXPECT_TRUE(QStringList({QStringLiteral("Conjonction"), QStringLiteral("Sextile"), QStringLiteral("Carré"),
                                     QStringLiteral("Trigone"), QStringLiteral("Opposition")})
                            .contains(g.texte(l, 1)))
                << qPrintable(g.texte(l, 1));
        }
    });
}

// The stars (52, 53): their settings' dialog first; Regulus conjunct the Moon at 0°12'; the star
// positions at the reference places.
TEST_F(TableauxAspects, TheStarsTablesListThePositionsAndTheMoonOnRegulus)
{
    Demarrer(kJour, [this](FrmPelwick& fenetre) {
        OptInt[141] = 0;   // the star file of the language
        for (int k = 0; k < 4; ++k) {
            OptInt[121 + k] = 1;    // every category shown
            OptInt2[6 + k] = 10;    // orb 1 degree
        }
        // Cancelled, the settings build no table.
        m_repondeur->stop();
        {
            Veilleur veilleur;
            Declencher(fenetre, 52);
            EXPECT_EQ(GrilleCourante(), nullptr);
            ASSERT_EQ(veilleur.vus.size(), 1);
        }
        m_repondeur->start();
        const GrilleTableau& g = Tableau(fenetre, 52);
        SCOPED_TRACE(Vider(g).toStdString());
        const int regulus = Paire(g, QStringLiteral("Regulus"), QStringLiteral("Lun"));
        ASSERT_GT(regulus, 0);
        EXPECT_NEAR(Degres(g.texte(size_t(regulus), 1)), 149.3408 - 149.1388, 1.5 / 60);
        EXPECT_EQ(g.texte(0, 0), QStringLiteral("Etoiles Natal"));

        const GrilleTableau& p = Tableau(fenetre, 53);
        SCOPED_TRACE(Vider(p).toStdString());
        EXPECT_EQ(p.texte(0, 1), QStringLiteral("."));
        struct Cas {
            const char* nom;
            double longitude;
        } etoiles[] = {{"Regulus", 149.3408}, {"Aldebaran", 69.2981}, {"Spica", 203.3513}};
        for (const Cas& c : etoiles) {
            const int l = Ligne(p, QString::fromUtf8(c.nom));
            ASSERT_GT(l, 0) << c.nom;
            EXPECT_NEAR(Longitude(p.texte(size_t(l), 2)), c.longitude, 1.5 / 60) << c.nom;
        }
    });
}

// The Arabic parts (508) and the Uranian figures (514) in aspect with the chart: the Part of
// Fortune of the day chart (282.0791) in square to Mercury; the figure Sun + node - MC
// (113.2788) conjunct Jupiter.
TEST_F(TableauxAspects, ThePartsAndFiguresTablesFindTheirAspectsWithTheChart)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const auto longitudes = LongitudePoint;
        const auto noms = NomsPoints;
        const GrilleTableau& parts = Tableau(fenetre, 508);
        {
            SCOPED_TRACE(Vider(parts).toStdString());
            const int l = Paire(parts, QStringLiteral("Part de Fortune"), QStringLiteral("Mer"), 0, 2);
            ASSERT_GT(l, 0);
            EXPECT_NEAR(Degres(parts.texte(size_t(l), 1)), 360 - (282.0791 - 11.3377), 2.0 / 60);
        }
        const GrilleTableau& figures = Tableau(fenetre, 514);
        {
            SCOPED_TRACE(Vider(figures).toStdString());
            const int l = Paire(figures, QStringLiteral("SOL+NLN-MC."), QStringLiteral("Jup"), 0, 2);
            ASSERT_GT(l, 0);
            EXPECT_NEAR(Degres(figures.texte(size_t(l), 1)), 354.7567 + 77.7993 - 19.2772 - 360 - 52.3485, 3.0 / 60);
        }
        // The working point lent to each entry is given back.
        EXPECT_EQ(LongitudePoint, longitudes);
        EXPECT_EQ(NomsPoints, noms);
    });
}

// A part of the user's parts file may name the lunation before the chart by its script code: "NL-"
// the new moon, where the Moon stood then. The new moon before the reference chart fell on
// 3 March 1965, 09:56 UT, the Moon at 342.6228 = 12°37' Pisces (astronomy-engine 2.1.19,
// SearchMoonPhase; the general astrology table's test below uses the same).
TEST_F(TableauxAspects, APartOfTheUsersFileTakesTheMoonOfTheNewMoonBeforeTheChart)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        // The user's folders are those of the program started for the test.
        const QString fichier = DossierDocuments + QStringLiteral("Velmor_Options/PartsU.dat");
        QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Options"));
        {
            QFile f(fichier);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("Lune nouvelle,NL-\r\n");
        }
        const auto longitudes = LongitudePoint;
        const GrilleTableau& g = Tableau(fenetre, 37);
        QFile::remove(fichier);
        SCOPED_TRACE(Vider(g, 4).toStdString());
        const int l = Ligne(g, QStringLiteral("Lune nouvelle"));
        ASSERT_GT(l, 0);
        const QString position = g.texte(size_t(l), 1) + u' ' + g.texte(size_t(l), 2);
        EXPECT_TRUE(position.startsWith(QString::fromUtf8("12° 37'"))) << qPrintable(position);
        EXPECT_TRUE(position.contains(QStringLiteral("Poissons"))) << qPrintable(position);
        // The chart's own points are as they were (slot 2 lent its Moon to the search).
        EXPECT_EQ(LongitudePoint[0], longitudes[0]);
    });
}

// The oblique ascensions of the local sphere (541): twelve rows, the first at the Ascendant
// (127.6970 = 7°42' Leo) and the seventh at the Descendant.
TEST_F(TableauxAspects, TheLocalSphereTableStartsAtTheAscendant)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const GrilleTableau& g = Tableau(fenetre, 541);
        SCOPED_TRACE(Vider(g).toStdString());
        const int premier = Ligne(g, QStringLiteral("00"));
        ASSERT_GE(premier, 0);
        EXPECT_EQ(Ligne(g, QStringLiteral("11")), premier + 11);
        EXPECT_EQ(g.texte(size_t(premier), 2), QString::fromUtf8("07°42' Lion"));
        EXPECT_EQ(g.texte(size_t(premier + 6), 2), QString::fromUtf8("07°42' Verseau"));
    });
}

// The aspects from house to house (599) and the rulership triangles (350): the twelve signs in
// order, each with its ruler; the triangles a row a point of the chart.
TEST_F(TableauxAspects, TheHouseToHouseAndTrianglesTablesHaveTheSignsInOrder)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const QStringList signes{QStringLiteral("Bélier"),  QStringLiteral("Taureau"),    QStringLiteral("Gémeaux"),
                                 QStringLiteral("Cancer"),  QStringLiteral("Lion"),       QStringLiteral("Vierge"),
                                 QStringLiteral("Balance"), QStringLiteral("Scorpion"),   QStringLiteral("Sagittaire"),
                                 QStringLiteral("Capricorne"), QStringLiteral("Verseau"), QStringLiteral("Poissons")};
        const GrilleTableau& m = Tableau(fenetre, 599);
        {
            SCOPED_TRACE(Vider(m).toStdString());
            ASSERT_GE(m.lignes.size(), 15u);
            const int debut = int(signes.indexOf(m.texte(3, 1)));
            ASSERT_GE(debut, 0);
            for (size_t r = 3; r < 15; ++r) EXPECT_EQ(m.texte(r, 1), signes[(debut + int(r) - 3) % 12]) << r;
            // The grid is centred, column by column.
            ASSERT_GE(m.alignements.size(), 3u);
            for (size_t c = 0; c < m.alignements.size(); ++c) EXPECT_EQ(m.alignements[c], 2) << c;
            // Mars rules Aries, Venus Libra.
            for (size_t r = 3; r < 15; ++r) {
                if (m.texte(r, 1) == QStringLiteral("Bélier")) EXPECT_EQ(m.texte(r, 2), QStringLiteral("Mar"));
                if (m.texte(r, 1) == QStringLiteral("Balance")) EXPECT_EQ(m.texte(r, 2), QStringLiteral("Vén"));
            }
        }
        const GrilleTableau& t = Tableau(fenetre, 350);
        SCOPED_TRACE(Vider(t, 15).toStdString());
        for (int s = 0; s < 12; ++s) EXPECT_EQ(t.texte(0, size_t(3 + s)), signes[s]);
        EXPECT_GT(Ligne(t, QStringLiteral("Soleil")), 0);
        EXPECT_GT(Ligne(t, QStringLiteral("Pluton")), 0);
    });
}

// The repeated aspects of every level (586): a natal chart alone has one level, so no pair repeats:
// the table says it has no data.
TEST_F(TableauxAspects, TheRepeatedAspectsOfASingleChartAreNone)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const GrilleTableau& g = Tableau(fenetre, 586);
        SCOPED_TRACE(Vider(g).toStdString());
        EXPECT_GE(Ligne(g, QStringLiteral("Aucune donnée")), 0);
    });
}

}  // namespace essai_tableaux_aspects_carte

namespace essai_tableaux_aspects_carte {

// The hooks the table window and the point lists install at start-up, on their users' roads: a
// date cell with its time (the tables' dates, the imported births), the chart window's list read by
// the aspect search, the Uranian figures of a point from the miscellaneous menu.
TEST_F(TableauxAspects, TheInstalledReadersTakeTheTimeOfADateAndTheWindowsListPoints)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        struct Cas {
            const char* heure;
            double heures;
        } cas[] = {{"14:30", 14.5}, {"14h30", 14.5}, {"02h15m36s", 2.26}, {"2:30 PM", 14.5}};
        int16_t calendrier = 0;
        const double jour = GestionDate::LireDateTexte(QStringLiteral("15.03.1965"), calendrier);
        ASSERT_NE(jour, GestionDate::JourTexteInvalide);
        const bool douze = Format12Heures;
        for (const Cas& c : cas) {
            Format12Heures = QByteArray(c.heure).contains("PM");
            const double avec =
                GestionDate::LireDateTexte(QStringLiteral("15.03.1965 ") + QString::fromUtf8(c.heure), calendrier);
            EXPECT_NEAR((avec - jour) * 24, c.heures, 1e-6) << c.heure;
        }
        Format12Heures = douze;

        // The stars of the background menu's star row, as the aspect search reads them.
        OptInt[141] = 0;
        for (int k = 0; k < 4; ++k) OptInt[121 + k] = 1;
        ASSERT_TRUE(ServicesMenusPopup.AfficherListe);
        ASSERT_TRUE(ServicesMenusPopup.AfficherListe(true, 13));
        ASSERT_TRUE(ASP::ServicesVoisinsAspects.ListePointsFichier);
        const auto points = ASP::ServicesVoisinsAspects.ListePointsFichier();
        const auto regulus = std::find_if(points.begin(), points.end(),
                                          [](const auto& p) { return p.nom == QStringLiteral("Regulus"); });
        ASSERT_NE(regulus, points.end());
        EXPECT_NEAR(regulus->position * 180 / M_PI, 149.3408, 1.5 / 60);

        // The Uranian figures of the Sun from the miscellaneous menu: a table titled by the menu,
        // each figure A + B - Sun within the dial's orb of the Sun.
        ASSERT_TRUE(ServicesActionsMenus.TableauFiguresPoint);
        OptSimple[10] = 1;
        ServicesActionsMenus.TableauFiguresPoint(0, LongitudePoint[0][0], QStringLiteral("Figures # Soleil"));
        QApplication::processEvents();
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        SCOPED_TRACE(Vider(*g).toStdString());
        EXPECT_EQ(g->texte(0, 0), QStringLiteral("Figures # Soleil"));
        ASSERT_GT(g->lignes.size(), 1u);
        const float orbe = Uranian::GetOrbeHarmonique(1);
        for (size_t l = 1; l < g->lignes.size(); ++l) {
            EXPECT_TRUE(g->texte(l, 0).contains(u'+')) << qPrintable(g->texte(l, 0));
            EXPECT_LE(std::fabs(g->texte(l, 1).toDouble()), orbe + 0.01) << qPrintable(g->texte(l, 1));
        }
        (void)fenetre;
    });
}

}  // namespace essai_tableaux_aspects_carte

namespace essai_tableaux_aspects_carte {

// The aspect figures of the chart shown (634): a table titled "Aspects composés", one row a figure
// with its planets; a click on a figure's row draws it on the chart.
TEST_F(TableauxAspects, TheAspectFiguresOfTheChartAreListedOneRowAFigure)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        Declencher(fenetre, 634);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        SCOPED_TRACE(Vider(*g, 9).toStdString());
        EXPECT_EQ(g->texte(0, 0), QString::fromUtf8("Aspects composés"));
        // Jupiter 52.35 trine Mars 166.37 and sextile Venus 347.75, Neptune 229.85 trine Venus and
        // sextile Mars: Jupiter-Neptune (177.5) and Mars-Venus (178.6) oppose: a harmonic rectangle.
        const int l = Ligne(*g, QStringLiteral("Le rectangle harmonique"));
        ASSERT_GT(l, 0);
        QStringList planetes;
        for (size_t c = 1; c <= 4; ++c) planetes << g->texte(size_t(l), c);
        planetes.sort();
        EXPECT_EQ(planetes.join(u','), QString::fromUtf8("Jup,Mar,Nep,Vén"));
        // A click on the figure's row draws it on the chart of the main window.
        auto image = [] {
            QCryptographicHash h(QCryptographicHash::Md5);
            for (SurfaceDessin* s : Surfaces.fenetre)
                if (auto* i = dynamic_cast<SurfaceImage*>(s))
                    h.addData(QByteArrayView(reinterpret_cast<const char*>(i->Image().constBits()),
                                             i->Image().sizeInBytes()));
            return h.result();
        };
        const QByteArray avant = image();
        FrmDonne* f = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(f, nullptr);
        f->Grid1->setCurrentIndex(f->Grid1->model()->index(l - 1, 0));  // the heading row is the view's header
        ASSERT_EQ(f->LigneCourante(), l);
        ASSERT_TRUE(FenetresTableau::SurClicLigne);
        FenetresTableau::SurClicLigne();
        QApplication::processEvents();
        EXPECT_NE(image(), avant);
    });
}

}  // namespace essai_tableaux_aspects_carte

namespace essai_tableaux_aspects_carte {

// The general astrology table (625) after its columns' dialog, with the columns the program ships:
// the rulers of each planet's place by the traditional tables (domicile, exaltation, exile and fall
// of the signs; Ptolemy's terms, Tetrabiblos I.21), the planet itself in brackets, a mutual
// reception marked "<>"; one strength column gives its scores and their total. The places from
// the references: Sun 24°45' Pisces, Moon 29°08' Leo, Mercury 11°20' Aries, Venus 17°45' Pisces,
// Mars 16°22' Virgo (Mercury in Mars's sign, Mars in Mercury's: a mutual reception).
TEST_F(TableauxAspects, TheGeneralAstrologyTableGivesEachPlanetsRulersAndStrengths)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const GrilleTableau& g = Tableau(fenetre, 625);
        SCOPED_TRACE(Vider(g, 10).toStdString());
        if (!qEnvironmentVariableIsEmpty("VUE_TABLEAU")) {
            FrmDonne* f = FenetresTableau::Fenetre(FenetresTableau::Courante());
            if (f) f->grab().save(qEnvironmentVariable("VUE_TABLEAU"));
            fenetre.grab().save(qEnvironmentVariable("VUE_TABLEAU") + QStringLiteral(".principale.png"));
        }
        auto colonne = [&](const char* titre) {
            for (size_t c = 0; c < 12; ++c)
                if (g.texte(0, c) == QString::fromUtf8(titre)) return int(c);
            return -1;
        };
        const int domicile = colonne("Domicile"), exaltation = colonne("Exaltation"), exil = colonne("Exil"),
                  chute = colonne("Chute"), termes = colonne("Termes Ptolémée");
        ASSERT_GT(domicile, 0);
        ASSERT_GT(exaltation, 0);
        ASSERT_GT(exil, 0);
        ASSERT_GT(chute, 0);
        ASSERT_GT(termes, 0);
        struct Cas {
            const char* planete;
            int colonne;
            const char* maitres;
        } cas[] = {
            {"Sol", domicile, "Nep  Jup"}, {"Sol", exaltation, "Vén"}, {"Sol", exil, "Mer"}, {"Sol", chute, "Mer"},
            {"Sol", termes, "Mar"},        {"Lun", domicile, "Sol"},   {"Lun", chute, ""},   {"Lun", termes, "Mar"},
            {"Vén", exaltation, "(Vén)"},  {"Mer", domicile, "<>Mar"}, {"Mar", domicile, "<>Mer"},
        };
        for (const Cas& c : cas) {
            const int l = Ligne(g, QString::fromUtf8(c.planete));
            ASSERT_GT(l, 0) << c.planete;
            EXPECT_EQ(g.texte(size_t(l), size_t(c.colonne)), QString::fromUtf8(c.maitres))
                << c.planete << ' ' << c.colonne;
        }
        // The strength column: the total row sums the planets' scores; the average share of each
        // planet is its score over that total.
        const int total = Ligne(g, QStringLiteral("Total"));
        ASSERT_GT(total, 0);
        int force = -1;
        for (size_t c = 1; c < 12; ++c)
            if (!g.texte(size_t(total), c).isEmpty()) force = int(c);
        ASSERT_GT(force, 0);
        double somme = 0;
        for (int l = 1; l < total; ++l) somme += g.texte(size_t(l), size_t(force)).toDouble();
        EXPECT_DOUBLE_EQ(g.texte(size_t(total), size_t(force)).toDouble(), somme);
        const int moyenne = colonne("Moy.Fo.");
        ASSERT_GT(moyenne, force);
        const int soleil = Ligne(g, QStringLiteral("Sol"));
        EXPECT_EQ(g.texte(size_t(soleil), size_t(moyenne)),
                  QString::number(std::lround(g.texte(size_t(soleil), size_t(force)).toDouble() / somme * 100)) + u'%');
    });
}

}  // namespace essai_tableaux_aspects_carte

namespace essai_tableaux_aspects_carte {

// The signs and their rulers (561, the table of the esoteric school's printed pages): twelve rows
// after the heading, each sign with its first ruler (Aries Mars, Cancer the Moon, Leo the Sun,
// Virgo Mercury, Libra Venus, Sagittarius Jupiter in every rulership scheme).
TEST_F(TableauxAspects, TheSignsAndRulersTableGivesEachSignItsRuler)
{
    Demarrer(kJour, [](FrmPelwick&) {
        ASSERT_TRUE(ProducteursTableaux::Produire(561));
        QApplication::processEvents();
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        SCOPED_TRACE(Vider(*g, 2).toStdString());
        EXPECT_EQ(g->texte(0, 0), QStringLiteral("Signes"));
        EXPECT_EQ(g->texte(0, 1), QString::fromUtf8("Maître"));
        struct Cas {
            const char *signe, *maitre;
        } cas[] = {{"Bélier", "Mars"},   {"Cancer", "Lune"},  {"Lion", "Soleil"},
                   {"Vierge", "Mercure"}, {"Balance", "Vénus"}, {"Sagittaire", "Jupiter"}};
        for (const Cas& c : cas) {
            const int l = Ligne(*g, QString::fromUtf8(c.signe));
            ASSERT_GT(l, 0) << c.signe;
            EXPECT_EQ(g->texte(size_t(l), 1), QString::fromUtf8(c.maitre)) << c.signe;
        }
        EXPECT_EQ(Ligne(*g, QStringLiteral("Poissons")), 12);

        // Under the esoteric rulers (the rulership option of the esoteric school): Aries Mercury,
        // Gemini Venus, Cancer Neptune, Leo the Sun.
        const int16_t schema = OptInt[111];
        OptInt[111] = 7;
        ASSERT_TRUE(ProducteursTableaux::Produire(561));
        QApplication::processEvents();
        const GrilleTableau* e = GrilleCourante();
        ASSERT_NE(e, nullptr);
        SCOPED_TRACE(Vider(*e, 2).toStdString());
        const Cas esoteriques[] = {
            {"Bélier", "Mercure"}, {"Gémeaux", "Vénus"}, {"Cancer", "Neptune"}, {"Lion", "Soleil"}};
        for (const Cas& c : esoteriques) {
            const int l = Ligne(*e, QString::fromUtf8(c.signe));
            ASSERT_GT(l, 0) << c.signe;
            EXPECT_EQ(e->texte(size_t(l), 1), QString::fromUtf8(c.maitre)) << c.signe;
        }
        OptInt[111] = schema;
    });
}

}  // namespace essai_tableaux_aspects_carte

namespace essai_tableaux_aspects_carte {

// The lunar mansions of the general astrology table, with the user's choice of columns: by equal
// parts of 360/28 degrees (76), and by the Moon's progress since the new moon before the chart (75):
// that new moon fell on 3 March 1965 09:56 UT with the Moon at 342.6228 (astronomy-engine 2.1.19,
// SearchMoonPhase); the elongations from it give the divisions of the 28 (bounds 8.5, 17.5, 27, 37,
// 47.5, 58.5, 70 ... degrees, waning divisions counted back from 27).
TEST_F(TableauxAspects, TheGeneralAstrologyTableGivesTheLunarMansionsOfBothMethods)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        GrillesUtilisateur::EnregistrerColonnesUser(3, {68, 75, 76});
        const GrilleTableau& g = Tableau(fenetre, 625);
        SCOPED_TRACE(Vider(g, 3).toStdString());
        struct Cas {
            const char* planete;
            const char *progres, *egale;
        } cas[] = {
            {"Sol", "2", "28"},   // elongation 12.13; 354.7567 / 12.857
            {"Mer", "4", "1"},    // 28.71; 11.3377
            {"Vén", "1", "28"},   // 5.12; 347.7454
            {"Jup", "7", "5"},    // 69.73; 52.3485
            {"Sat", "28", "27"},  // -2.95 (waning); 339.6702
        };
        for (const Cas& c : cas) {
            const int l = Ligne(g, QString::fromUtf8(c.planete));
            ASSERT_GT(l, 0) << c.planete;
            EXPECT_EQ(g.texte(size_t(l), 1), QString::fromUtf8(c.progres)) << c.planete;
            EXPECT_EQ(g.texte(size_t(l), 2), QString::fromUtf8(c.egale)) << c.planete;
        }
    });
}

// The rulership text of a point (the point menu's rulerships) ends with its two lunar mansions, as
// the general astrology table gives them: by the Moon's progress since the new moon before the
// chart ("Maison Lunaire") and by equal parts ("Demeure Lunaire"); the values of the table's test
// above (Sun 2 and 28, Jupiter 7 and 5).
TEST_F(TableauxAspects, TheRulershipTextOfAPointEndsWithItsTwoLunarMansions)
{
    Demarrer(kJour, [](FrmPelwick&) {
        ASSERT_TRUE(ServicesActionsMenus.TableauPoint);
        struct Cas {
            int16_t point;
            const char *maison, *demeure;
        };
        for (const Cas& c : {Cas{0, "2", "28"}, Cas{5, "7", "5"}}) {
            SCOPED_TRACE(c.point);
            const Restaurer<int16_t> index(ObjetClique.Index);
            ObjetClique.Index = c.point;
            LigneCarteCourante.clear();
            ServicesActionsMenus.TableauPoint(14);
            const QStringList lignes = LigneCarteCourante.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
            ASSERT_GE(lignes.size(), 2) << qPrintable(LigneCarteCourante);
            EXPECT_EQ(lignes.mid(lignes.size() - 2),
                      (QStringList{QStringLiteral("Maison Lunaire : ") + QString::fromUtf8(c.maison),
                                   QStringLiteral("Demeure Lunaire : ") + QString::fromUtf8(c.demeure)}))
                << qPrintable(LigneCarteCourante);
        }
    });
}

}  // namespace essai_tableaux_aspects_carte
