// The point-list tables and the catalogue rows of the chart background on the user's road: a natal
// chart, then the parts table (37) and the asteroids table (493) through the dispatcher in table
// windows, the parts and asteroid rows of the background menu run as the menu runs them, and the
// weekly positions chart (33).
//
// Reference values:
// - references_parts.mjs (astronomy-engine 2.1.19; 15 March 1965, Paris): Part of Fortune 282.0791
//   by day (01:30 UT: 111.5567 by night), Part of Spirit 333.3149 by day.
// - Ceres at 2000 Jan 1.0 UT: JPL's heliocentric ecliptic vector (-2.37753, 0.80078, 0.46284) AU
//   less the Earth's (the Sun at 280.00 degrees, 0.98333 AU) gives a geocentric longitude of
//   184.343 degrees and a latitude of +11.81 degrees (light time and aberration within 0.02).
// - references_hebdo.mjs (astronomy-engine 2.1.19): the Moon at 15 March 1965 13:30 UT and every
//   7 days after: 149.1388, 244.0649, 327.9284, 60.3418 degrees.

#include "TableauxEssai.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Restaurer.h"
#include "core/ValeursSpeciales.h"
#include "options/CycleOptions.h"
#include "predictive/forms/FrmMiPoint.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "drawing/CouronneZodiaque.h"
#include "drawing/DescriptionsCarte.h"
#include "drawing/EtatDessin.h"
#include "drawing/FichierListePoints.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/GlyphesEtales.h"
#include "drawing/ZonesClic.h"
#include "options/Options.h"
#include "charts/EtatCartes.h"
#include "core/MenusContextuels.h"
#include "shell/ActionsMenus.h"
#include "shell/EtatFenetres.h"
#include "shell/MenusPopup.h"
#include "tables/TableauListePoints.h"
#include "techniques/ListePointsCarte.h"
#include "techniques/PositionsHebdo.h"
#include "platform/SurfaceDessin.h"

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>
#include <set>
#include <optional>

namespace essai_tableaux_points_liste {

namespace {

constexpr double kDeg = 180.0 / 3.14159265358979323846;

// 1 January 2000, 00:00 at Greenwich (UT).
const QString kAn2000 =
    QStringLiteral("Essai*Ceres,2000010100.00,000E0000,51N2900,Royaume-Uni #Angleterre,Greenwich,00E00,M.,,,,");

double Ecart(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

class TableauxPointsListe : public TableauxListes {
protected:
    static std::vector<FichierListePoints::PointListe> ListeFenetre()
    {
        return FichierListePoints::LireRecords(
            FichierListePoints::NomFichierListe(false, 1, FenetreCarteCourante, ModeAffichage == -1));
    }
    static std::optional<FichierListePoints::PointListe> Trouver(const std::vector<FichierListePoints::PointListe>& l,
                                                                 const QString& nom)
    {
        for (const auto& r : l)
            if (FichierListePoints::NomLisible(r) == nom) return r;
        return std::nullopt;
    }
};

}  // namespace

TEST_F(TableauxPointsListe, ThePartsTableListsTheChartsPartsInOrderOfLongitude)
{
    struct Cas {
        QString ligne;
        double fortune;
        const char* debut;   // degrees and minutes (rounded) of the Part of Fortune
        const char* signe;
    } cas[] = {{kJour, 282.0791, "12° 05'", "Capricorne"}, {kNuit, 111.5567, "21° 33'", "Cancer"}};
    for (const Cas& c : cas) {
        Demarrer(c.ligne, [&](FrmPelwick& fenetre) {
            Declencher(fenetre, 37);
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            SCOPED_TRACE(Vider(*g, 3).toStdString());
            EXPECT_EQ(g->texte(0, 0), QStringLiteral("Parts"));
            const int fortune = Ligne(*g, QStringLiteral("Part de Fortune"));
            ASSERT_GT(fortune, 0);
            const QString position = g->texte(size_t(fortune), 1) + g->texte(size_t(fortune), 2);
            EXPECT_TRUE(position.startsWith(QString::fromUtf8(c.debut))) << qPrintable(position);
            EXPECT_TRUE(position.contains(QString::fromUtf8(c.signe))) << qPrintable(position);
            // The list behind the table: every part once, one row each (the window orders the
            // rows by its own sort of the position column).
            const auto records = TableauListePoints::ListeTableaux().Records();
            ASSERT_GE(records.size(), 3u);
            const auto f = Trouver(records, QStringLiteral("Part de Fortune"));
            ASSERT_TRUE(f);
            EXPECT_LT(Ecart(f->Valeur1 * kDeg, c.fortune), 0.05);
            EXPECT_EQ(f->TypePoint, -1);
            EXPECT_EQ(f->Couleur, OptCouleur[272]);
            EXPECT_EQ(g->lignes.size(), records.size() + 1);
            for (size_t l = 1; l < g->lignes.size(); ++l) EXPECT_TRUE(Trouver(records, g->texte(l, 0))) << l;
        });
    }
}

TEST_F(TableauxPointsListe, ThePartsRowOfTheBackgroundMenuPutsThePartsAroundTheWheel)
{
    Demarrer(kJour, [&](FrmPelwick&) {
        ASSERT_TRUE(ServicesMenusPopup.AfficherListe);
        EXPECT_TRUE(ServicesMenusPopup.AfficherListe(true, 11));
        const auto liste = ListeFenetre();
        const auto esprit = Trouver(liste, QStringLiteral("Part de l'Esprit"));
        ASSERT_TRUE(esprit);
        EXPECT_LT(Ecart(esprit->Valeur1 * kDeg, 333.3149), 0.05);
        // The crown reads the same entries.
        ASSERT_TRUE(ServicesCouronne.PointsListe);
        EXPECT_EQ(ServicesCouronne.PointsListe().size(), liste.size());
    });
}

TEST_F(TableauxPointsListe, TheAsteroidsRowAndTableGiveEachListedAsteroidItsPlace)
{
    Demarrer(kAn2000, [&](FrmPelwick& fenetre) {
        const auto longitudes = LongitudePoint;
        EXPECT_TRUE(ServicesMenusPopup.AfficherListe(true, 7));
        // The asteroids are computed in point 23, which the chart gets back.
        EXPECT_EQ(LongitudePoint, longitudes);
        const auto liste = ListeFenetre();
        ASSERT_FALSE(liste.empty());
        const auto ceres = Trouver(liste, QStringLiteral("Ceres"));
        ASSERT_TRUE(ceres);
        EXPECT_LT(Ecart(ceres->Valeur1 * kDeg, 184.343), 0.03);
        EXPECT_NEAR(ceres->Valeur2 * kDeg, 11.81, 0.05);
        EXPECT_EQ(ceres->TypePoint, -5);
        EXPECT_EQ(ceres->Codes[0], 71);
        EXPECT_EQ(int(ceres->Valeur3), 220 + ceres->Codes[1]);
        for (const auto& r : liste) EXPECT_FALSE(FichierListePoints::NomLisible(r).isEmpty());

        // The table of the same asteroids: name, position, latitude.
        Declencher(fenetre, 493);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        SCOPED_TRACE(Vider(*g, 5).toStdString());
        const int ligne = Ligne(*g, QStringLiteral("Ceres"));
        ASSERT_GT(ligne, 0);
        EXPECT_EQ(g->lignes.size(), liste.size() + 1);
        QString rangee;
        for (size_t k = 1; k < 5; ++k) rangee += g->texte(size_t(ligne), k) + u'|';
        EXPECT_TRUE(rangee.startsWith(QString::fromUtf8("04° 2"))) << qPrintable(rangee);
        EXPECT_TRUE(rangee.contains(QStringLiteral("Balance"))) << qPrintable(rangee);
        EXPECT_TRUE(rangee.contains(QString::fromUtf8("N11°4")) || rangee.contains(QString::fromUtf8("N11°5")))
            << qPrintable(rangee);
    });
}

// The cycle starts row of the background menu: for each pair of the planets Sun to Pluto, the last
// exact conjunction of the year before the chart, around the wheel. Reference moments and places
// from references_cycles.mjs (astronomy-engine 2.1.19) for the chart of 15 June 1990 12:30 UT: 33
// pairs met in that year; Saturn met Neptune three times in 1989, the last on 13 November 11:29:43
// UT at 280.364 degrees. The moments to three minutes (the Moon's to one; Saturn and Neptune
// close at 10" an hour, so the couple of seconds of arc by which the two ephemerides may differ
// make half an hour), the places to 0.01 degree; each entry is named by its date and the abbreviations of its two
// points, the slower first as the date searches record the pair.
TEST_F(TableauxPointsListe, TheCycleStartsRowListsTheLastConjunctionOfEachPairInTheYear)
{
    Demarrer(QStringLiteral("Essai,1990061512.30,002E2100,48N5200,France,Paris,UT,M.,,,,"), [&](FrmPelwick&) {
        ASSERT_TRUE(ServicesMenusPopup.AfficherListe);
        EXPECT_TRUE(ServicesMenusPopup.AfficherListe(true, 4));
        const auto liste = ListeFenetre();
        QStringList noms;
        for (const auto& r : liste) noms << FichierListePoints::NomLisible(r);
        SCOPED_TRACE(noms.join(u'\n').toStdString());
        EXPECT_EQ(liste.size(), 33u);
        const struct {
            int a, b;
            double jour, longitude, minutes;
            const char* nom;
        } attendus[] = {{0, 3, -3634.553312, 298.5874, 3, "18 Janvier 1990 Vén Sol"},
                        {1, 6, -3490.999982, 294.2580, 1, "11 Juin 1990 Sat Lun"},
                        {2, 5, -3834.783124, 83.8736, 3, "02 Juillet 1989 Jup Mer"},
                        {4, 9, -3686.728482, 225.9190, 3, "27 Novembre 1989 Plu Mar"},
                        {6, 8, -3701.021024, 280.3640, 30, "13 Novembre 1989 Nep Sat"}};
        for (const auto& a : attendus) {
            int trouves = 0;
            for (const auto& r : liste) {
                const int m = int(r.Codes[0]) - 48, c = int(r.Codes[1]) - 48;
                if (!((m == a.a && c == a.b) || (m == a.b && c == a.a))) continue;
                ++trouves;
                EXPECT_EQ(r.TypePoint, -11);
                EXPECT_NEAR(r.Valeur3, a.jour, a.minutes / 1440) << a.nom;
                EXPECT_LT(Ecart(r.Valeur1 * kDeg, a.longitude), 0.01) << a.nom;
                EXPECT_EQ(FichierListePoints::NomLisible(r), QString::fromUtf8(a.nom));
            }
            EXPECT_EQ(trouves, 1) << a.nom;
        }
        // Every entry lies in the year before the chart, and the crown reads them.
        for (const auto& r : liste) {
            EXPECT_GT(r.Valeur3, -3486.979167 - 365.24219647);
            EXPECT_LT(r.Valeur3, -3486.979167);
        }
        ASSERT_TRUE(ServicesCouronne.PointsListe);
        EXPECT_EQ(ServicesCouronne.PointsListe().size(), liste.size());
    });
}

// The description of a point of the wheel (its tooltip and pop-up) ends with its coordinates, the
// pop-up form of the astronomical positions table: for the Sun of 15 June 1990 12:30 UT the
// apparent declination is +23.3127 degrees and the right ascension 5.57514 hours (astronomy-engine
// 2.1.19, geocentric, equator of date). It also names the house the Sun stands in: 40 minutes
// after its culmination in Paris (11:50 UT that day), the Sun has just passed the MC into the
// ninth house. The description of an entry of the cycle starts around the wheel is read from
// the list kept in memory: its longitude and its name.
TEST_F(TableauxPointsListe, ThePointDescriptionsGiveTheCoordinatesHouseAndListEntries)
{
    Demarrer(QStringLiteral("Essai,1990061512.30,002E2100,48N5200,France,Paris,UT,M.,,,,"), [&](FrmPelwick&) {
        SlotCourant = 0;
        Visual::TypeZoneTrouvee = Visual::ZonePoint;
        Visual::IndexZoneTrouvee = 0;
        const QString soleil = Visual::GetTexteZone(true, true).Texte;
        SCOPED_TRACE(soleil.toStdString());
        const QStringList lignes = soleil.split(QRegularExpression(QStringLiteral("[\r\n]+")));
        // The declination and the right ascension as the table writes them: 23°19' N (23.3127) and
        // 05h 34m 31s (5.57514 hours); the house by its name.
        bool declinaison = false, ascension = false, maison = false;
        for (const QString& l : lignes) {
            declinaison = declinaison || l == QStringLiteral("Déclin. : 23°19' N");
            ascension = ascension || l == QStringLiteral("Asc.Dr. : 05h 34m 31s");
            maison = maison || l == QStringLiteral("Mais. : Maison IX");
        }
        EXPECT_TRUE(declinaison);
        EXPECT_TRUE(ascension);
        EXPECT_TRUE(maison);

        EXPECT_TRUE(ServicesMenusPopup.AfficherListe(true, 4));
        const auto liste = ListeFenetre();
        ASSERT_FALSE(liste.empty());
        Visual::TypeZoneTrouvee = Visual::ZoneListe;
        Visual::IndexZoneTrouvee = 1;
        const QString entree = Visual::GetTexteZone(true, true).Texte;
        EXPECT_TRUE(entree.endsWith(QStringLiteral(" : ") + FichierListePoints::NomLisible(liste[0])))
            << entree.toStdString();
        Visual::IndexZoneTrouvee = int16_t(liste.size() + 1);
        EXPECT_TRUE(Visual::GetTexteZone(true, true).Texte.isEmpty());
    });
}

// Under start code 46 the midpoints row of the background menu first asks for the pairs: the
// preset of the pairs dialog (Mars/Saturn, Jupiter/Pluto, Saturn/Uranus, Saturn/Neptune,
// Uranus/Neptune) accepted, the list holds those five midpoints, and the choice is kept in the
// options file; a Cancel afterwards lists the same pairs. Mars at 11.056 and Saturn at 294.031
// degrees on 15 June 1990 12:30 UT (astronomy-engine 2.1.19): their nearer midpoint is 332.543.
TEST_F(TableauxPointsListe, UnderStartCode46TheMidpointsRowAsksForThePairs)
{
    Demarrer(QStringLiteral("Essai,1990061512.30,002E2100,48N5200,France,Paris,UT,M.,,,,"), [&](FrmPelwick&) {
        m_repondeur->stop();
        const Restaurer<int32_t> code(CodeDemarrage);
        CodeDemarrage = 46;
        for (QString& rang : OptMiPoints) rang = QString(47, u'0');
        const auto paires = [] {
            std::set<std::pair<int, int>> r;
            for (const auto& e : ListeFenetre()) {
                const int a = int(e.Codes[0]) - 48, b = int(e.Codes[1]) - 48;
                r.insert({std::min(a, b), std::max(a, b)});
            }
            return r;
        };
        const std::set<std::pair<int, int>> attendues = {{4, 6}, {5, 9}, {6, 7}, {6, 8}, {7, 8}};
        {
            QString titre;
            Veilleur veilleur({{QStringLiteral("FrmMiPoint"), [&](QWidget* w) {
                                    auto* d = static_cast<FrmMiPoint*>(w);
                                    titre = d->windowTitle();
                                    for (QAction* a : d->Men1->findChildren<QAction*>())
                                        if (a->text() == QStringLiteral("Halvek")) a->trigger();
                                    d->CmdOk->click();
                                }}});
            EXPECT_TRUE(ServicesMenusPopup.AfficherListe(true, 6));
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
            EXPECT_EQ(titre, QStringLiteral("MiPoints"));
        }
        EXPECT_EQ(paires(), attendues);
        bool marsSaturne = false;
        for (const auto& e : ListeFenetre())
            if (std::set<int>{int(e.Codes[0]) - 48, int(e.Codes[1]) - 48} == std::set<int>{4, 6})
                marsSaturne = Ecart(e.Valeur1 * kDeg, 332.543) < 0.01 || Ecart(e.Valeur1 * kDeg, 152.543) < 0.01;
        EXPECT_TRUE(marsSaturne);
        {
            Veilleur veilleur(
                {{QStringLiteral("FrmMiPoint"), [](QWidget* w) { static_cast<FrmMiPoint*>(w)->CmdCan->click(); }}});
            EXPECT_TRUE(ServicesMenusPopup.AfficherListe(true, 6));
        }
        EXPECT_EQ(paires(), attendues);
        // The options file keeps the pairs: read back, Mars/Saturn is there.
        for (QString& rang : OptMiPoints) rang = QString(47, u'0');
        OPNEW::LireEcrireOptions(false, false);
        EXPECT_EQ(OptMiPoints[4][6], u'1');
        EXPECT_EQ(OptMiPoints[0][1], u'0');
        EXPECT_FALSE(DialogueAnnule);
    });
}

TEST_F(TableauxPointsListe, TheWeeklyChartShowsTheFollowedPointAtEachStep)
{
    Demarrer(kJour, [&](FrmPelwick&) {
        const auto options = OptInt;
        const int32_t code = CodeDemarrage;
        OptInt[72] = 1;     // the Moon
        OptInt[73] = 7;     // a week apart
        OptInt[74] = 4;     // four moments
        CodeDemarrage = 7;  // the moments start at the natal moment
        // Cusps an earlier chart left in the other slots: the wheel does not turn with them.
        CuspesSlot[2][12] = 1.0;
        CuspesSlot[1][12] = 2.0;
        QStringList textes;
        const auto temoin = SurfaceDessin::Temoin;
        SurfaceDessin::Temoin = [&textes](const SurfaceDessin&, const PrimitiveDessin& p) {
            if (p.genre == PrimitiveDessin::Genre::Texte) textes << p.texte;
        };
        Commande(33);
        SurfaceDessin::Temoin = temoin;
        CodeDemarrage = code;
        // Each Moon of the wheel is labelled with the day of its moment, a week apart from the
        // birth (15 March 1965, 13:30 UT), not with a longitude.
        for (const char* jour : {"15.Mar.1965", "22.Mar.1965", "29.Mar.1965", "05.Avr.1965"})
            EXPECT_TRUE(textes.contains(QString::fromUtf8(jour))) << jour << " in " << qPrintable(textes.join(u'|'));
        ASSERT_EQ(CommandeFenetre, 33);
        // The Ascendant of the natal chart on the left: 127.6970 degrees (references_parts.mjs).
        EXPECT_NEAR(Ecart((double(RotationRoue) + 3.14159265358979323846) * kDeg, 127.6970), 0, 0.02)
            << RotationRoue;
        ASSERT_EQ(GestionListe::LignesLegende.size(), 4);
        const double lunes[] = {149.1388, 244.0649, 327.9284, 60.3418};
        const auto& m = TableValeursSpeciales;
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_NEAR(m[k] - m[0], 7.0 * double(k), 1e-9) << k;
            SCOPED_TRACE(GestionListe::LignesLegende[int(k)].toStdString());
            EXPECT_TRUE(GestionListe::LignesLegende[int(k)].startsWith(QStringLiteral("Lune "))) << k;
        }
        // The wheel's slot holds the four positions as its points 0 to 3.
        int16_t slot = -1;
        for (int16_t s = 1; s <= 2; ++s)
            if (Ecart(LongitudePoint[size_t(s)][0] * kDeg, lunes[0]) < 0.02) slot = s;
        ASSERT_GE(slot, 0);
        for (size_t k = 0; k < 4; ++k) {
            EXPECT_LT(Ecart(LongitudePoint[size_t(slot)][k] * kDeg, lunes[k]), 0.02) << k;
            EXPECT_EQ(VitessePoint[size_t(slot)][k], float(kSansValeur)) << k;
        }
        OptInt = options;
    });
}

// A weekly chart cast for a southern place (Sydney, 33S52) reads its signs as they are unless the
// settings turn the zodiac of southern charts (OptInt(251) = 1, "*" then marking the inverted
// signs): the Moon of 15 March 1965 13:30 UT at 149.1388 degrees (references_hebdo.mjs) is at
// 29 degrees 08' of Leo, read as Aquarius when turned.
TEST_F(TableauxPointsListe, AWeeklyChartForASouthernPlaceTurnsItsSignsOnlyWhenAsked)
{
    const QString sydney = QStringLiteral(
        "Essai*Sud,1965031523.30,151E1200,33S5200,Australie #Nouvelle-Galles du Sud,Sydney,10E00,M.,,,,");
    Demarrer(sydney, [&](FrmPelwick&) {
        const auto options = OptInt;
        const int32_t code = CodeDemarrage;
        OptInt[72] = 1;     // the Moon
        OptInt[73] = 7;
        OptInt[74] = 1;
        CodeDemarrage = 7;  // the moments start at the natal moment
        for (const auto& [option, attendu] :
             {std::pair{int16_t(0), "Lune 29° 08'  Lion "}, std::pair{int16_t(1), "Lune 29° 08'  Verseau* "}}) {
            SCOPED_TRACE(option);
            OptInt[251] = option;
            Commande(33);
            ASSERT_EQ(CommandeFenetre, 33);
            ASSERT_EQ(GestionListe::LignesLegende.size(), 1);
            EXPECT_TRUE(GestionListe::LignesLegende[0].startsWith(QString::fromUtf8(attendu)))
                << GestionListe::LignesLegende[0].toStdString();
        }
        CodeDemarrage = code;
        OptInt = options;
    });
}

// The orientation option of the wheel turns the next chart drawn: Aries on the left (code 3) puts
// the longitude 0 on the left, a rotation of -180 degrees; the Ascendant on the left (code 1) puts
// the chart's Ascendant there, 127.6970 degrees (references_parts.mjs, astronomy-engine 2.1.19),
// the rotation being the longitude on the left less 180 degrees.
TEST_F(TableauxPointsListe, TheOrientationOptionTurnsTheWheelOfTheNextChart)
{
    Demarrer(kJour, [&](FrmPelwick&) {
        const auto options = OptInt;
        for (const auto& [orientation, gauche] : {std::pair{int16_t(3), 0.0}, std::pair{int16_t(1), 127.6970}}) {
            OptInt[188] = orientation;
            Commande(78);
            ASSERT_EQ(CommandeFenetre, 78);
            EXPECT_NEAR(RotationSlot[0] * kDeg, gauche - 180, 0.02) << orientation;
        }
        OptInt = options;
    });
}

// The crown option of the classic wheel ("Ajouter dans la couronne autour du zodiaque") reaches the
// wheel of the next chart: a crown ring outside the zodiac, and none once the option is back to 0.
TEST_F(TableauxPointsListe, TheCrownOptionAddsItsRingToTheNextClassicWheel)
{
    Demarrer(kJour, [&](FrmPelwick&) {
        const auto options = OptInt;
        OptInt[29] = 0;
        for (const int16_t couronne : {int16_t(1), int16_t(3), int16_t(0)}) {
            OptInt[274] = couronne;
            Commande(78);
            ASSERT_EQ(CommandeFenetre, 78);
            ASSERT_EQ(TypeDessinCarte, 0);
            if (couronne != 0) EXPECT_GT(RayonCouronneExterieur, RayonZodiaqueExterieur) << couronne;
            else EXPECT_EQ(RayonCouronneExterieur, 0.0f);
        }
        OptInt = options;
    });
}

// A number of moments above 46 is brought back to 46 in the option itself; none gives no legend.
TEST_F(TableauxPointsListe, TheWeeklyChartKeepsAtMostFortySixMoments)
{
    Demarrer(kJour, [&](FrmPelwick&) {
        const auto options = OptInt;
        for (const auto& [demande, attendu] : {std::pair{60, 46}, std::pair{0, 0}}) {
            OptInt[72] = 0;
            OptInt[73] = 1;
            OptInt[74] = int16_t(demande);
            Commande(33);
            EXPECT_EQ(OptInt[74], attendu);
            EXPECT_EQ(GestionListe::LignesLegende.size(), attendu);
        }
        OptInt = options;
    });
}

// The stars of the sidereal ring: the drawing installed at start-up fills the star trace list,
// draws each star by its magnitude and records its click zone (list zones of kind 6). In the
// figures each star is a corner of its figure and stands at its place; on the constellations'
// band a star that would cover a star drawn before it (Spica and Arcturus, 0.4 degrees apart)
// moves along the ring, a quarter of a degree at a time and within 6 degrees, and its zone with it.
TEST_F(TableauxPointsListe, TheSiderealRingDrawsTheTraceStarsWithTheirClickZones)
{
    Demarrer(kJour, [&](FrmPelwick&) {
        ASSERT_TRUE(ServicesRoue.DessinerEtoilesZodiaque);
        const auto options = OptInt;
        const int16_t mode = ModeAffichage;
        ModeAffichage = 0;
        for (const int16_t style : {int16_t(2), int16_t(5)}) {
            OptInt[77] = style;
            Visual::ZonesClic.listeX = {};
            Visual::ZonesClic.listeY = {};
            // Each drawing of a wheel starts on a picture that holds no place yet.
            GR1::OuvrirPlacementGlyphes();
            ServicesRoue.DessinerEtoilesZodiaque(500.0f, 0.0);
            const auto trace = FichierListePoints::LireRecords(FichierListePoints::NomFichierListe(true, 0, 0, false));
            ASSERT_FALSE(trace.empty()) << style;
            EXPECT_EQ(Visual::ZonesClic.typeZonesListe, Visual::ZoneListeTrace);
            // Every star bright enough for a glyph has its zone at its place on the ring (rotation
            // 0: x = r cos(-longitude)); the list keeps at most 385 zones.
            int zones = 0, deplacees = 0;
            for (size_t i = 0; i < std::min<size_t>(trace.size(), 385); ++i) {
                if (trace[i].Valeur4 > 4.0f) continue;
                const float r = style == 2 ? 500.0f + float(trace[i].Valeur2 * kDeg * 1.35) : 500.0f;
                const double x = Visual::ZonesClic.listeX[i + 1][0] - DecalageEcran.x;
                const auto ecart = [&](double d) { return std::abs(x - r * std::cos(-trace[i].Valeur1 - d / kDeg)); };
                if (ecart(0) > 1.0) {
                    ++deplacees;
                    bool surLAnneau = false;
                    for (int k = -24; k <= 24 && style == 5; ++k) surLAnneau = surLAnneau || ecart(0.25 * k) <= 1.0;
                    EXPECT_TRUE(surLAnneau) << style << " " << qPrintable(FichierListePoints::NomLisible(trace[i]))
                                            << " not at its place: x " << x;
                }
                ++zones;
            }
            EXPECT_GT(zones, 10) << style;
            // Few stars cover one another: most stand at their own places.
            EXPECT_LT(deplacees * 4, zones) << style;
        }
        ModeAffichage = mode;
        OptInt = options;
    });
}

// The rulership text of the point menu for the Sun of the day chart, at 354.7567 (24 Pisces 45',
// written to the degree: 25; references_parts.mjs): a mutable water sign that the Sun neither rules nor is exalted,
// exiled or fallen in; the Sun in house IX (Placidus) and ruler of the houses whose cusp falls in Leo (house I at 7 Leo
// 42'); Pisces ruled by Jupiter in the domicile table; the Moon at 29 Leo 08' in the Sun's domicile; the 28th of the
// equal lunar mansions (354.7567 / (360 / 28) = 27.59).
TEST_F(TableauxPointsListe, ThePointMenuShowsTheRulershipsOfTheClickedPoint)
{
    Demarrer(kJour, [](FrmPelwick&) {
        ASSERT_TRUE(ServicesActionsMenus.TableauPoint);
        const int16_t mode = ModeAffichage;
        ModeAffichage = 11;
        ObjetClique = {0, -1, 2};
        LigneCarteCourante.clear();
        ServicesActionsMenus.TableauPoint(14);
        ModeAffichage = mode;
        const QStringList lignes = LigneCarteCourante.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        SCOPED_TRACE(LigneCarteCourante.toStdString());
        ASSERT_GE(lignes.size(), 8);
        EXPECT_EQ(lignes[0], QString::fromUtf8("Soleil : 25° Poissons"));
        for (const char* attendu : {"Mutable", "Eau", "Pérégrin", "en Maison IX", "Maître Maison 1",
                                    "Jupiter Dispose de Soleil", "Dans son domicile : Lune", "Demeure Lunaire : 28"})
            EXPECT_TRUE(lignes.contains(QString::fromUtf8(attendu))) << attendu;
        for (const char* absent : {"Domicile", "Exaltation", "Exil", "Chute"})
            EXPECT_FALSE(lignes.contains(QString::fromUtf8(absent))) << absent;
    });
}

// The sum points of the two chosen points (the Uranian figures row of the point menu): with the
// Moon and the Sun chosen, the Ascendant's entry is Asc + Moon - Sun, the day chart's Part of
// Fortune, 282.0791 (references_parts.mjs).
TEST_F(TableauxPointsListe, TheSumPointsOfTwoChosenPointsGiveTheFormulaOfEachShownPoint)
{
    Demarrer(kJour, [&](FrmPelwick&) {
        PointsListe = {1, 0};
        EXPECT_TRUE(ServicesMenusPopup.AfficherListe(false, 101));
        const auto liste = ListeFenetre();
        ASSERT_GE(liste.size(), 10u);
        bool vu = false;
        for (const auto& r : liste) {
            EXPECT_EQ(r.TypePoint, -1);
            EXPECT_EQ(r.Codes[1], 1 + 48);
            EXPECT_EQ(r.Codes[2], 0 + 48);
            EXPECT_GE(r.Valeur1, 0.0f);
            if (r.Codes[0] == 20 + 48) {
                vu = true;
                EXPECT_LT(Ecart(r.Valeur1 * kDeg, 282.0791), 0.05);
                EXPECT_TRUE(FichierListePoints::NomLisible(r).contains(u'+'))
                    << qPrintable(FichierListePoints::NomLisible(r));
            }
        }
        EXPECT_TRUE(vu);
    });
}

}  // namespace essai_tableaux_points_liste
