// The constellation file and the star map's sky layers: the records of Constel.000 as the reader
// takes them (a table of lines, damaged ones included), the shipped file (the 88 IAU
// constellations from kstars-data, the twelve zodiacal ones marked), the boundaries drawn on the
// flat map in the colours of their constellation, and the 9,100 stars of the astronomical catalogue
// drawn by class.
#include "astrogeo/CarteMonde.h"
#include "astrogeo/Constellations.h"
#include "astrogeo/ProjectionCarte.h"
#include "core/Blowfish.h"
#include "core/CartesSlots.h"
#include "core/CleChiffre.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "drawing/FixtureDessin.h"
#include "drawing/GestionCouleurs.h"
#include "options/CataloguesPoints.h"
#include "options/Options.h"

#include <QFile>
#include <gtest/gtest.h>
#include <cmath>
#include <set>

namespace essai_test_constellations {

using namespace ASTROGEO;
using Genre = LigneConstellation::Genre;

namespace {

TEST(LigneConstellationTest, RecordsAreReadByTheirColumns)
{
    struct Cas {
        const char* ligne;
        Genre genre;
        double heures, declinaison;
        const char* abreviation;
    };
    const Cas cas[] = {
        {"X 01 20+41.0 And", Genre::Nom, 1 + 20.0 / 60, 41.0, "And"},
        {"Y 22 20 -7.0 Aqr", Genre::NomZodiacal, 22 + 20.0 / 60, -7.0, "Aqr"},
        {"N 23 26+53.19", Genre::Premier, 23 + 26.0 / 60, 53.19, ""},
        {"  05 03-04.50", Genre::Suivant, 5 + 3.0 / 60, -4.5, ""},
        {"#Ori", Genre::Debut, 0, 0, ""},
        {"", Genre::Vide, 0, 0, ""},
        {"Zut", Genre::Autre, 0, 0, ""},
        {"N", Genre::Premier, 0, 0, ""},                 // a corner without numbers: at 0
        {"X 1", Genre::Nom, 1, 0, ""},                   // cut short
        {"N ab cd+xx.yy", Genre::Premier, 0, 0, ""},     // not numbers
        {"  12 30+1e999", Genre::Suivant, 12.5, 0, ""},  // an overflowing number is not kept
        {"N 99 00+999.9", Genre::Premier, 3, 90, ""},    // out of the sky: round the day, at the pole
        {"X -1 00-95.0 Oct", Genre::Nom, 23, -90, "Oct"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne);
        const LigneConstellation l = LireLigneConstellation(QString::fromLatin1(c.ligne));
        EXPECT_EQ(l.genre, c.genre);
        EXPECT_NEAR(l.heures, c.heures, 1e-9);
        EXPECT_NEAR(l.declinaison, c.declinaison, 1e-9);
        EXPECT_EQ(l.abreviation, QLatin1String(c.abreviation));
    }
}

TEST(LigneConstellationTest, TheShippedFileHoldsTheEightyEightConstellations)
{
    QFile f(QStringLiteral(VELMOR_DATA_DIR) + QStringLiteral("Constel.000"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    std::set<QString> noms, zodiaque;
    int coins = 0, debuts = 0;
    for (QByteArray b : f.readAll().split('\n')) {
        if (b.endsWith('\r')) b.chop(1);
        const LigneConstellation l = LireLigneConstellation(QString::fromLatin1(b));
        if (l.genre == Genre::Debut) ++debuts;
        if (l.genre == Genre::Nom || l.genre == Genre::NomZodiacal) noms.insert(l.abreviation);
        if (l.genre == Genre::NomZodiacal) zodiaque.insert(l.abreviation);
        if (l.genre == Genre::Premier || l.genre == Genre::Suivant) {
            ++coins;
            EXPECT_GE(l.heures, 0);
            EXPECT_LT(l.heures, 24);
            EXPECT_LE(std::fabs(l.declinaison), 90);
        }
    }
    // 88 constellations, Serpens in its two parts (SCp, SCd).
    EXPECT_EQ(debuts, 89);
    EXPECT_EQ(noms.size(), 89u);
    EXPECT_EQ(zodiaque,
              (std::set<QString>{"Ari", "Tau", "Gem", "Cnc", "Leo", "Vir", "Lib", "Sco", "Sgr", "Cap", "Aqr", "Psc"}));
    EXPECT_GT(coins, 12000);
}

class CarteEtoiles : public FixtureDessin {
protected:
    void SetUp() override
    {
        FixtureDessin::SetUp();
        m_programme = DossierProgramme;
        DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
        m_longitudes = LongitudeTropicalePoint;
        m_lieux = LongitudeLieuSlot;
        FC::InstallerTableauxOptions(OptInt.data(), int(OptInt.size()), OptStr.data(), int(OptStr.size()));
        CommandeCarte = CommandeCourante = 301;
        SlotCourant = 0;
        LongitudeLieuSlot[0] = LongitudeLieuSlot[1] = 0;
        CartePlane = true;
        CarteSoustraireTS = CarteLongitudeAbsolue = false;
        CarteToutTracer = CarteZoomee = false;
        CarteBorneOuest = -180;
        CarteBorneEst = 180;
        CarteBorneNord = 90;
        CarteBorneSud = -90;
        DecalageCarteX = DecalageCarteY = 0;
        EchelleCarteX = 1000.0f / 360;
        EchelleCarteY = -1000.0f / 180;
        DemiLargeurCarte = 500;
        TempsSideralCarte = 0;
        for (int16_t i = 0; i < 12; ++i) OptCouleur[size_t(181 + i)] = 0x010101 * (i + 1);
        OptCouleur[105] = 0x0000F0;
        for (int16_t i = 0; i < 4; ++i) OptCouleur[size_t(273 + i)] = 0x100000 * (i + 1);
    }
    void TearDown() override
    {
        DossierProgramme = m_programme;
        LongitudeTropicalePoint = m_longitudes;
        LongitudeLieuSlot = m_lieux;
        CommandeCarte = 254;
        FixtureDessin::TearDown();
    }

private:
    QString m_programme;
    decltype(LongitudeTropicalePoint) m_longitudes;
    decltype(LongitudeLieuSlot) m_lieux;
};

TEST_F(CarteEtoiles, TheBoundariesTakeTheirConstellationsColourOnlyWithTheAbbreviations)
{
    DessinerConstellations(false, true);
    // The boundaries, one polyline a line of corners (and a segment where one crosses the edge).
    auto lignes = DeGenre(*ecran, PrimitiveDessin::Genre::Polyligne);
    qsizetype coins = 0;
    for (const auto& p : lignes) coins += p.pointsUtilisateur.size();
    // Two legs a corner, those that round to the last pixel left out.
    ASSERT_GT(coins, 5000);
    for (const auto& p : lignes) ASSERT_EQ(p.couleur, OptCouleur[105]);
    for (const auto& p : DeGenre(*ecran, PrimitiveDessin::Genre::Segment)) ASSERT_EQ(p.couleur, OptCouleur[105]);
    EXPECT_TRUE(DeGenre(*ecran, PrimitiveDessin::Genre::Texte).isEmpty());
    // The boundaries run along parallels and hour circles: every piece is level or upright
    // (within the rounding of the corners to the pixel).
    for (const auto& p : lignes)
        for (qsizetype i = 1; i < p.pointsUtilisateur.size(); ++i) {
            const QPointF a = p.pointsUtilisateur[i - 1], b = p.pointsUtilisateur[i];
            ASSERT_TRUE(std::fabs(a.x() - b.x()) < 1.01 || std::fabs(a.y() - b.y()) < 1.01)
                << a.x() << " " << a.y() << " " << b.x() << " " << b.y();
        }

    ecran->Vider();
    DessinerConstellations(true, true);
    const auto textes = DeGenre(*ecran, PrimitiveDessin::Genre::Texte);
    EXPECT_EQ(textes.size(), 89);
    std::set<int32_t> couleurs;
    for (const auto& p : DeGenre(*ecran, PrimitiveDessin::Genre::Polyligne)) couleurs.insert(p.couleur);
    // The signs' colours (item 181 + sign) and the line colour of the others, nothing else. A side
    // shared by two constellations is drawn once, by the first of them in the file: Taurus, Virgo
    // and Scorpius have all their sides drawn by neighbours already.
    std::set<int32_t> attendues{OptCouleur[105]};
    for (int16_t i = 0; i < 12; ++i) attendues.insert(GestionCouleurs::CouleurElement(int16_t(181 + i)));
    for (int32_t c : couleurs) EXPECT_TRUE(attendues.count(c)) << c;
    EXPECT_EQ(couleurs.size(), attendues.size() - 3);
    EXPECT_TRUE(couleurs.count(OptCouleur[105]));
    // Orion's abbreviation at 5 h 30 m, 3 degrees north (kstars-data's cnames.dat).
    bool orion = false;
    for (const auto& p : textes)
        if (p.texte == QStringLiteral("Ori")) {
            const QPointF c = (p.debut + p.fin) / 2;
            const double x = 82.5 * 1000 / 360, y = -3.0 * 1000 / 180;   // the anchor
            orion = p.debut.x() - 1 <= x && x <= p.fin.x() && std::fabs(c.y() - y) < 2;
        }
    EXPECT_TRUE(orion);
}

TEST_F(CarteEtoiles, TheStarsOfTheAstronomicalCatalogueAreDrawnByClass)
{
    OptInt[141] = GestionListe::kCatalogueAstronomique;
    LongitudeTropicalePoint[0][0] = 0;
    for (int i = 121; i <= 124; ++i) OptInt[size_t(i)] = 1;
    OptInt[128] = 0;
    // The symbol font's code table, as the program reads it at start-up.
    const QString fontes = DossierFontes;
    DossierFontes = QStringLiteral(VELMOR_DATA_DIR "fonts/");
    GestionFontes::LireTableFonte();
    DossierFontes = fontes;
    DessinerEtoilesFixes(false);
    // Each star the fixed-star glyph of the symbol font ("#" of the program's font, as the chart
    // wheels draw a star), centred on its place, in its class's colour and size.
    const auto etoiles = [&] {
        QList<PrimitiveDessin> r;
        for (const auto& p : DeGenre(*ecran, PrimitiveDessin::Genre::Texte))
            if (p.texte == QString(QChar(0xF000 + '#')) && p.police.Charset == 2) r << p;
        return r;
    };
    const auto tous = etoiles();
    EXPECT_GT(tous.size(), 9000);
    EXPECT_LT(tous.size(), 9200);
    EXPECT_TRUE(DeGenre(*ecran, PrimitiveDessin::Genre::BoitePleine).isEmpty());
    // Four sizes, one a class: 1.05, 0.95, 0.85 and 0.75 of the base size from the brightest down.
    std::set<float> tailles;
    for (const auto& p : tous) tailles.insert(p.police.Size);
    ASSERT_EQ(tailles.size(), 4u);
    EXPECT_NEAR(*tailles.rbegin() / *tailles.begin(), 1.05 / 0.75, 0.08);
    // The faintest class off: fewer stars, and none in its colour.
    OptInt[124] = 0;
    ecran->Vider();
    DessinerEtoilesFixes(false);
    const auto sansFaibles = etoiles();
    EXPECT_LT(sansFaibles.size(), tous.size());
    EXPECT_GT(sansFaibles.size(), 100);
    for (const auto& p : sansFaibles) EXPECT_NE(p.couleur, OptCouleur[276]);
    // Drawn a second time from what was read the first time: the same stars.
    ecran->Vider();
    DessinerEtoilesFixes(false);
    EXPECT_EQ(etoiles().size(), sansFaibles.size());
    // The figures: segments between the stars of TraceCon.000 (its lines deciphered with the
    // program's key, set at start-up).
    ASSERT_TRUE(Blowfish::InitCle(CleChiffre::TexteCle()));
    ecran->Vider();
    DessinerEtoilesFixes(true);
    EXPECT_GT(DeGenre(*ecran, PrimitiveDessin::Genre::Segment).size(), 500);
}

}  // namespace

}  // namespace essai_test_constellations
