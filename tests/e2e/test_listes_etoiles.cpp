// The fixed stars of the chart background's star row on the user's road: a natal chart, then the
// row run as the background menu runs it; the window's point list read back from its file, from the
// zodiac crown and from the click zones.
//
// Reference values from references_etoiles.mjs (astronomy-engine 2.1.19; 15 March 1965, 13:30 UT;
// the catalogue's J2000 places and proper motions turned to the true ecliptic of date, without
// aberration, which the list leaves out too: up to 20"):
//   Aldebaran 69.2981 -5.4698, Regulus 149.3408 0.4637, Spica 203.3513 -2.0519 (degrees).

#include "TableauxEssai.h"
#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "drawing/CouronneZodiaque.h"
#include "drawing/FichierListePoints.h"
#include "drawing/ZonesClic.h"
#include "shell/EtatFenetres.h"
#include "shell/MenusPopup.h"
#include "techniques/ListeEtoiles.h"

#include <cmath>
#include <optional>

namespace essai_listes_etoiles {

namespace {

constexpr double kDeg = 180.0 / 3.14159265358979323846;

class ListesEtoiles : public TableauxListes {
protected:
    static std::vector<FichierListePoints::PointListe> ListeFichier()
    {
        return FichierListePoints::LireRecords(
            FichierListePoints::NomFichierListe(false, 1, FenetreCarteCourante, ModeAffichage == -1));
    }
    static std::optional<FichierListePoints::PointListe> Trouver(const QString& nom)
    {
        for (const auto& r : ListeFichier())
            if (FichierListePoints::NomLisible(r) == nom) return r;
        return std::nullopt;
    }
};

}  // namespace

TEST_F(ListesEtoiles, TheStarRowListsTheCataloguesStarsAtTheirPlaceOfTheChartsDay)
{
    Demarrer(kJour, [&](FrmPelwick&) {
        OptInt[141] = 0;                       // the star file of the language
        OptInt[77] = 0;                        // the ordinary chart style
        OptInt[121] = 0;                       // category 0 (the brightest) hidden,
        OptInt[122] = 1;                       // category 1 shown
        ASSERT_TRUE(ServicesMenusPopup.AfficherListe);
        EXPECT_TRUE(ServicesMenusPopup.AfficherListe(true, 13));
        const auto liste = ListeFichier();
        ASSERT_FALSE(liste.empty());
        for (const auto& r : liste) EXPECT_EQ(r.TypePoint, 1) << qPrintable(FichierListePoints::NomLisible(r));
        EXPECT_FALSE(Trouver(QStringLiteral("Sirius")));  // category 0

        struct Cas {
            const char* nom;
            double longitude, latitude, magnitude;
        };
        for (const Cas& c : {Cas{"Aldebaran", 69.2981, -5.4698, 0.85}, Cas{"Regulus", 149.3408, 0.4637, 1.35},
                             Cas{"Spica", 203.3513, -2.0519, 0.98}}) {
            const auto r = Trouver(QString::fromLatin1(c.nom));
            ASSERT_TRUE(r) << c.nom;
            EXPECT_NEAR(r->Valeur1 * kDeg, c.longitude, 0.012) << c.nom;
            EXPECT_NEAR(r->Valeur2 * kDeg, c.latitude, 0.012) << c.nom;
            EXPECT_NEAR(r->Valeur4, c.magnitude, 1e-4) << c.nom;
            EXPECT_EQ(r->Codes[0], 71) << c.nom;
            EXPECT_EQ(r->Codes[1], 8 + 48) << c.nom;
            EXPECT_EQ(r->Codes[2], 0) << c.nom;
            EXPECT_EQ(r->Couleur, OptCouleur[274]) << c.nom;
        }

        // The crown and the click zones read the same list.
        ASSERT_TRUE(ServicesCouronne.PointsListe);
        const auto couronne = ServicesCouronne.PointsListe();
        ASSERT_EQ(couronne.size(), liste.size());
        EXPECT_EQ(couronne.front().nom, FichierListePoints::NomLisible(liste.front()));
        EXPECT_EQ(couronne.front().genres[1], 8);
        ASSERT_TRUE(Visual::ServicesZones.NombrePointsListe);
        EXPECT_EQ(Visual::ServicesZones.NombrePointsListe(), int16_t(liste.size()));

        // The sky-chart style keeps the brightest named stars alone, under their usual names.
        OptInt[77] = 5;
        OptInt[121] = 1;
        EXPECT_TRUE(ServicesMenusPopup.AfficherListe(true, 13));
        const auto sirius = Trouver(QStringLiteral("Sirius"));
        ASSERT_TRUE(sirius);
        EXPECT_EQ(sirius->Codes[1], 5 + 48);
        EXPECT_EQ(sirius->Codes[2], 2);
        EXPECT_EQ(Trouver(QStringLiteral("Aldebaran"))->Codes[1], 8 + 48);
        for (const auto& r : ListeFichier()) EXPECT_FALSE(FichierListePoints::NomLisible(r).isEmpty());
        EXPECT_FALSE(Trouver(QStringLiteral("Toliman")));
        OptInt[77] = 0;
    });
}

TEST_F(ListesEtoiles, TheAntisciaRowListsEachPointsMirrorInTheSolsticeAxis)
{
    Demarrer(kJour, [&](FrmPelwick&) {
        EXPECT_TRUE(ServicesMenusPopup.AfficherListe(true, 16));
        const auto liste = ListeFichier();
        ASSERT_GE(liste.size(), 2u);
        // The first point shown is the Sun: its antiscion then its contra-antiscion.
        const double soleil = LongitudeTropicalePoint[size_t(SlotCourant)][0] * kDeg;
        EXPECT_EQ(liste[0].TypePoint, -27);
        EXPECT_EQ(liste[1].TypePoint, -26);
        EXPECT_NEAR(std::fmod(liste[0].Valeur1 * kDeg + 720, 360), std::fmod(180 - soleil + 720, 360), 1e-3);
        EXPECT_NEAR(std::fmod(liste[1].Valeur1 * kDeg + 720, 360), std::fmod(720 - soleil, 360), 1e-3);
    });
}

// The names a star takes in the list.
TEST(NomsEtoilesListe, ShortLongAndSkyChartNames)
{
    struct Cas {
        const char *court, *longNom;
        bool ciel;
        const char* attendu;
        int16_t glyphe;
    };
    for (const Cas& c : {Cas{".Alcor", "80 UMA", false, "Alcor", 8},
                         Cas{"Algol", "Beta PER Algol", false, "Beta PER Algol", 8},
                         Cas{"Vega", "Alpha LYR", false, "Vega", 8},
                         Cas{"Vega", "Alpha LYR", true, "Vega", 8},
                         Cas{"Sirius", "Alpha CMA", true, "Sirius", 5},
                         Cas{"Gemma", "Alpha CRB", true, "Alphecca", 8},
                         Cas{"M45-Pleiades", "Eta TAU", true, "Alcyone", 8},
                         Cas{"Polar", "Alpha UMI", true, "Polaris", 8},
                         Cas{"Toliman", "Alpha1 CEN", true, "", 8}}) {
        int16_t glyphe = -1;
        EXPECT_EQ(GestionListe::NomEtoileListe(QString::fromLatin1(c.court), QString::fromLatin1(c.longNom), c.ciel,
                                               glyphe),
                  QString::fromLatin1(c.attendu))
            << c.court;
        EXPECT_EQ(glyphe, c.glyphe) << c.court;
    }
}

}  // namespace essai_listes_etoiles
