// The coastline files and the world places: the record reader, the colours of the line codes,
// the file chosen by the map's span, the place lines in their comma and tab forms, and the two
// layers on a recording surface (where a coastline stops, crosses the edge, and which places
// file wins).
#include "astrogeo/CarteMonde.h"
#include "astrogeo/CotesLieux.h"
#include "astrogeo/ProjectionCarte.h"
#include "atlas/Atlas.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "drawing/FixtureDessin.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <cmath>

namespace essai_test_cotes_lieux {

using namespace ASTROGEO;

namespace {

// Packs each triple as code, latitude, longitude, both coordinates in minutes of arc (5400 is 90
// degrees, 10800 is 180), into the 6-byte form LireEnregistrementsCotes reads. The tests can thus
// write a coastline as plain numbers.
QByteArray Enregistrements(std::initializer_list<std::array<int16_t, 3>> liste)
{
    QByteArray r;
    for (const auto& e : liste)
        for (int16_t v : e) {
            // Low byte first whatever the host: 1001 goes out as E9 03.
            char o[2];
            qToLittleEndian<qint16>(v, o);
            r.append(o, 2);
        }
    return r;
}

// Replaces any earlier content of the file. The folder must already exist, since QFile does not
// create it; the closing of f on return puts the bytes on disk before a layer reads them. A failed
// ASSERT leaves only this helper, not the calling test.
void Ecrire(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

TEST(CotesLecture, WholeRecordsAreReadAndAShortTailIsIgnored)
{
    // Four records make 24 bytes; with the 3 appended below, 27 bytes still give 4 records.
    QByteArray octets = Enregistrements({{1001, 2940, 120}, {0, 1, 2}, {-5, 3, 4}, {3, -5400, -10800}});
    octets.append("\x01\x02\x03", 3);
    const std::vector<EnregCote> e = LireEnregistrementsCotes(octets);
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].code, 1001);
    EXPECT_EQ(e[0].latitude, 2940);
    EXPECT_EQ(e[0].longitude, 120);
    EXPECT_EQ(e[2].code, -5);
    EXPECT_EQ(e[3].latitude, -5400);
    EXPECT_EQ(e[3].longitude, -10800);
    EXPECT_TRUE(LireEnregistrementsCotes(QByteArray("\x01\x02\x03\x04\x05", 5)).empty());
}

TEST(CotesLecture, TheColourOfALineCodeAndTheFileOfASpan)
{
    // The whole colour table is shared with other tests, so it is copied here and put back once
    // the codes are checked.
    const auto memo = OptCouleur;
    OptCouleur[105] = 111;
    OptCouleur[106] = 222;
    struct Cas {
        int32_t code, couleur;
    } cas[] = {{0, 222}, {1, 111}, {2, 222}, {5, 222}, {1001, 222}, {1999, 222}, {2000, 111}, {2999, 111},
               {3000, 222}, {4000, 111}, {4999, 111}, {5000, 222}, {6000, 111}, {6999, 111}, {7000, 222}, {8000, 222}};
    // The cases sit on the edges of the ranges: 1999 takes item 106 and 2000 item 105, 2999 still
    // 105 and 3000 again 106. Code 1 is the only small one listed that takes item 105.
    for (const Cas& c : cas) EXPECT_EQ(GetCouleurLigne(c.code), c.couleur) << c.code;
    OptCouleur = memo;
    struct Etendue {
        // A limit belongs to the wider span: 49 degrees still takes mwdb3.all, 50 takes mwdb4.all,
        // and 300 takes mwdb5.all.
        double degres;
        const char* fichier;
    } etendues[] = {{10, "mwdb3.all"}, {49, "mwdb3.all"}, {50, "mwdb4.all"}, {299, "mwdb4.all"},
                    {300, "mwdb5.all"}, {360, "mwdb5.all"}};
    for (const Etendue& e : etendues)
        EXPECT_EQ(FichierCotesPourEtendue(e.degres), QLatin1String(e.fichier)) << e.degres;
}

TEST(LignesLieux, PlaceLinesInTheirCommaAndTabForms)
{
    struct Cas {
        const char* ligne;
        bool lue;
        const char* nom;
        // Degrees, west and south negative. The letter tells which coordinate is which, not its
        // position: the Quito line gives its longitude first. An h counts hours, so 0h09E is 9
        // minutes of time, 9 / 4 = 2.25 degrees.
        double longitude, latitude;
        int couleur;
    } cas[] = {
        {"Paris - 48N5123,2E2107,0", true, "Paris", 2 + 21 / 60.0 + 7 / 3600.0, 48 + 51 / 60.0 + 23 / 3600.0, 0},
        {"Buenos Aires - 34S3647,58W2238,3", true, "Buenos Aires", -(58 + 22 / 60.0 + 38 / 3600.0),
         -(34 + 36 / 60.0 + 47 / 3600.0), 3},
        {"Tokyo,35N41,139E41", true, "Tokyo", 139 + 41 / 60.0, 35 + 41 / 60.0, 0},
        {"Lima\t12S0243\t77W0142\t5", true, "Lima", -(77 + 1 / 60.0 + 42 / 3600.0), -(12 + 2 / 60.0 + 43 / 3600.0), 5},
        {"Quito - 78W30,0S13", true, "Quito", -78.5, -13 / 60.0, 0},
        {"001Nice - 43N42,7E16,6", true, "Nice", 7 + 16 / 60.0, 43.7, 6},
        {"Greenwich  (UK) - 51N29,0E00", true, "Greenwich  (UK)", 0, 51 + 29 / 60.0, 0},
        {"Heures - 48N52,0h09E", true, "Heures", 2.25, 48 + 52 / 60.0, 0},
        {"Nothing here", false, "", 0, 0, 0},
        {"Broken - abc,def", false, "", 0, 0, 0},
        {"Too far - 95N00,2E00", false, "", 0, 0, 0},
        {"Minutes - 48N75,2E00", false, "", 0, 0, 0},
        {"One - 48N52", false, "", 0, 0, 0},
    };
    // LireLigneLieuMonde also leaves the colour of the line in this option, as checked at the end
    // of the loop, so the value is kept for restoring.
    const int16_t memo = OptInt[99];
    for (const Cas& c : cas) {
        LieuMonde l;
        SCOPED_TRACE(c.ligne);
        ASSERT_EQ(LireLigneLieuMonde(QString::fromUtf8(c.ligne), l), c.lue);
        // For a refused line only the return value is fixed; what is left in l is not checked.
        if (!c.lue) continue;
        EXPECT_EQ(l.nom, QString::fromUtf8(c.nom));
        // A second of arc is about 2.8e-4 degree, so a reader that dropped or misread a single
        // second would fail here.
        EXPECT_NEAR(l.longitude, c.longitude, 1e-4);
        EXPECT_NEAR(l.latitude, c.latitude, 1e-4);
        EXPECT_EQ(l.couleur, c.couleur);
        EXPECT_EQ(OptInt[99], c.couleur);
    }
    OptInt[99] = memo;
    // The file: Windows-1252, CR LF, lines without a comma skipped.
    const std::vector<LieuMonde> lieux =
        LireLieuxMonde(QByteArray("S\xe3o Paulo - 23S3258,46W3809,0\r\n# a note\r\n\r\nOslo - 59N5440,10E4418\r\n"));
    ASSERT_EQ(lieux.size(), 2u);
    // Byte E3 is the a with tilde in Windows-1252; read as UTF-8 the name would not match.
    EXPECT_EQ(lieux[0].nom, QString::fromUtf8("São Paulo"));
    EXPECT_EQ(lieux[1].nom, QStringLiteral("Oslo"));
}

TEST(LignesLieux, TheShippedPlacesFileReadsWhole)
{
    QFile f(QStringLiteral(VELMOR_DATA_DIR "World1.geo"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    const std::vector<LieuMonde> lieux = LireLieuxMonde(octets);
    // Holds only if every line of the file, the last included, ends in a line feed and gives a
    // place: a note, a blank line or a refused place would make the counts differ.
    EXPECT_EQ(qsizetype(lieux.size()), octets.count('\n'));
    EXPECT_GT(lieux.size(), 50u);
    // Tokyo from GeoNames (35.6895 N, 139.69171 E).
    bool tokyo = false;
    for (const LieuMonde& l : lieux)
        if (l.nom == QStringLiteral("Tokyo")) {
            tokyo = true;
            EXPECT_NEAR(l.latitude, 35.6895, 0.001);
            EXPECT_NEAR(l.longitude, 139.69171, 0.001);
        }
    // Without this flag the loop would pass even if no place were called Tokyo.
    EXPECT_TRUE(tokyo);
}

TEST(LignesLieux, TheShippedCoastlineFilesNeverEndEarlyAndGrowFinerWithTheZoom)
{
    // Index 0 is mwdb3.all, the file of the narrowest spans, and so must hold the most records.
    qsizetype tailles[3] = {};
    for (int i = 0; i < 3; ++i) {
        QFile f(QStringLiteral(VELMOR_DATA_DIR "mwdb%1.all").arg(3 + i));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << i;
        const std::vector<EnregCote> e = LireEnregistrementsCotes(f.readAll());
        tailles[i] = qsizetype(e.size());
        for (const EnregCote& r : e) {
            // A start of the 7000 class ends the drawing where it is visible, so one in a shipped
            // file would cut off every coastline after it.
            ASSERT_FALSE(r.code >= 7000 && r.code <= 7999);
            ASSERT_LE(std::abs(r.latitude), 5400);
            ASSERT_LE(std::abs(r.longitude), 10800);
        }
        ASSERT_FALSE(e.empty());
        EXPECT_GT(e[0].code, 5);   // the first record starts a line
    }
    EXPECT_GT(tailles[0], tailles[1]);
    EXPECT_GT(tailles[1], tailles[2]);
}

// The strokes drawn: plain segments, and each leg of the polylines, in map units.
struct Trait {
    QPointF debut, fin;
};
// Flattens the recorded primitives in drawing order, so that a test can index strokes however they
// were drawn. A polyline of n points gives n - 1 strokes, and one of fewer than two points gives
// none.
std::vector<Trait> Traits(const SurfaceEnregistreuse& s)
{
    std::vector<Trait> r;
    for (const PrimitiveDessin& p : s.Primitives()) {
        if (p.genre == PrimitiveDessin::Genre::Segment) r.push_back({p.debut, p.fin});
        if (p.genre == PrimitiveDessin::Genre::Polyligne)
            for (qsizetype i = 1; i < p.pointsUtilisateur.size(); ++i)
                r.push_back({p.pointsUtilisateur[i - 1], p.pointsUtilisateur[i]});
    }
    return r;
}

// Gives each test its own program and user folders under a temporary directory, and a flat map of
// the whole world, 1000 units each way and centred on 0. The tests write their small files there,
// call a layer, then read the strokes and texts off the recording surface.
class Couches : public FixtureDessin {
protected:
    void SetUp() override
    {
        FixtureDessin::SetUp();
        ASSERT_TRUE(m_dossier.isValid());
        m_programme = DossierProgramme;
        m_documents = DossierDocuments;
        m_geo = DossierGeo;
        // The folder names end in a slash because file names are appended to them directly.
        DossierProgramme = m_dossier.path() + QStringLiteral("/programme/");
        DossierDocuments = m_dossier.path() + QStringLiteral("/documents/");
        DossierGeo = DossierDocuments + QStringLiteral("Velmor_Geo/");
        QDir().mkpath(DossierProgramme);
        QDir().mkpath(DossierGeo);
        CommandeCourante = CommandeCarte = 299;
        CartePlane = true;
        CarteSoustraireTS = false;
        CarteLongitudeAbsolue = true;
        CarteToutTracer = false;
        CarteBorneOuest = -180;
        CarteBorneEst = 180;
        CarteBorneNord = 90;
        CarteBorneSud = -90;
        DecalageCarteX = DecalageCarteY = 0;
        EchelleCarteX = 1000.0f / 360;
        // Negative so that north has the smaller y: 90N falls at -500 and 90S at 500.
        EchelleCarteY = -1000.0f / 180;
        DemiLargeurCarte = 10800.0f / 22;
        FichierCotesCarte = QStringLiteral("essai.all");
    }
    void TearDown() override
    {
        DossierProgramme = m_programme;
        DossierDocuments = m_documents;
        DossierGeo = m_geo;
        FixtureDessin::TearDown();
    }
    // Removed with its content when the fixture is destroyed. Each test has its own fixture
    // object, so no file passes from one test to the next.
    QTemporaryDir m_dossier;

private:
    QString m_programme, m_documents, m_geo;
};

TEST_F(Couches, ACoastlineStopsAtTheFirstVisibleStartOfTheEndingClass)
{
    // Two polylines, then one of the 7000 class at 10N 10E, then one more.
    Ecrire(DossierProgramme + QStringLiteral("essai.all"),
           Enregistrements({{1001, 0, 0}, {1, 60, 60}, {0, 999, 999}, {2, 120, 120},
                            {5001, 600, 600}, {3, 660, 660},
                            {7001, 600, 600}, {1, 700, 700},
                            {1002, -600, -600}, {1, -660, -660}}));
    ecran->Vider();
    DessinerCotes();
    // Record code 0 is skipped without breaking its line: two segments, then one; nothing after 7001.
    // Drawn as pen moves: one polyline a piece.
    auto segments = Traits(*ecran);
    // The strokes are 0 to 1 degree, 1 to 2 degrees, and 10 to 11 degrees; the line starting with
    // 1002 is never reached.
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(DeGenre(*ecran, PrimitiveDessin::Genre::Polyligne).size(), 2);
    // Device pixels: within a unit.
    EXPECT_NEAR(segments[1].fin.x(), 2 * EchelleCarteX, 1);
    EXPECT_NEAR(segments[1].fin.y(), 2 * EchelleCarteY, 1);
    // A zoomed map whose window leaves out the 7001 start reads on past it.
    CarteBorneSud = -90;
    // 10N is still inside this bound; it is the east bound of 9.9 that hides the 7001 start at
    // 10E.
    CarteBorneNord = 10.5f;
    CarteBorneOuest = -180;
    CarteBorneEst = 9.9f;
    ecran->Vider();
    DessinerCotes();
    segments = Traits(*ecran);
    // The first line (2 segments), and the last line (1 segment); the 5001 line is cut at the window.
    EXPECT_EQ(segments.size(), 3u);
    // The count is 3 in both runs, so this end point at 11W is what shows that the 1002 line was
    // read this time.
    EXPECT_NEAR(segments.back().fin.x(), -11 * EchelleCarteX, 1);
}

TEST_F(Couches, ACoastlineOverLongitude180IsDrawnToTheEdgeAndResumed)
{
    // From 179E to 179W at the equator and 2N.
    Ecrire(DossierProgramme + QStringLiteral("essai.all"), Enregistrements({{1001, 0, 179 * 60}, {1, 120, -179 * 60}}));
    ecran->Vider();
    DessinerCotes();
    const auto segments = Traits(*ecran);
    // A line taken straight from 179E to 179W would be a single stroke across the whole map.
    ASSERT_EQ(segments.size(), 2u);
    const float bord = 180 * EchelleCarteX;
    EXPECT_NEAR(segments[0].fin.x(), bord, 1);
    // The edge lies midway between the two longitudes, so the latitude there is midway between 0
    // and 2N: 1N, or y = -5.56.
    EXPECT_NEAR(segments[0].fin.y(), 1 * EchelleCarteY, 1);   // halfway up
    EXPECT_NEAR(segments[1].debut.x(), -bord, 1);
    EXPECT_NEAR(segments[1].fin.x(), -179 * EchelleCarteX, 1);
    // A missing file draws nothing.
    FichierCotesCarte = QStringLiteral("absent.all");
    // Clears the two strokes above, so that the empty surface speaks for the missing file alone.
    ecran->Vider();
    DessinerCotes();
    EXPECT_TRUE(ecran->Primitives().isEmpty());
}

TEST_F(Couches, ThePlacesOfTheUsersFolderWinAndALineWithoutColourTakesTheMapColour)
{
    Ecrire(DossierProgramme + QStringLiteral("World1.geo"), "Programme - 10N00,10E00,1\r\n");
    Ecrire(DossierGeo + QStringLiteral("World1.geo"), "Utilisateur - 20N00,20E00\r\nRouge - 30N00,30E00,1\r\n");
    CouleurTraitCarte = 0x123456;
    ecran->Vider();
    DessinerVillesMonde();
    QStringList textes;
    QList<int32_t> couleurs;
    for (const auto& p : ecran->Primitives())
        if (p.genre == PrimitiveDessin::Genre::Texte) textes << p.texte;
    // The two files are not merged: the program's place is absent while the user's file exists.
    EXPECT_EQ(textes, (QStringList{QStringLiteral("Utilisateur"), QStringLiteral("Rouge")}));
    const auto segments = DeGenre(*ecran, PrimitiveDessin::Genre::Segment);
    ASSERT_EQ(segments.size(), 4);   // a cross each
    EXPECT_EQ(segments[0].couleur, 0x123456);
    // Strokes 0 and 1 are the first place's cross, 2 and 3 the second's. Colour field 1 comes out
    // as 255.
    EXPECT_EQ(segments[2].couleur, 255);
    // The middle of an arm is the place itself, 20 x 1000 / 360 = 55.56, whichever arm is drawn
    // first.
    EXPECT_NEAR((segments[0].debut.x() + segments[0].fin.x()) / 2, 20 * EchelleCarteX, 1e-3);
    // Without the user's copy, the program's.
    QFile::remove(DossierGeo + QStringLiteral("World1.geo"));
    // The folders must be searched again at each call: names kept from the first drawing would
    // fail the check below.
    ecran->Vider();
    DessinerVillesMonde();
    textes.clear();
    for (const auto& p : ecran->Primitives())
        if (p.genre == PrimitiveDessin::Genre::Texte) textes << p.texte;
    EXPECT_EQ(textes, QStringList{QStringLiteral("Programme")});
}

TEST_F(Couches, ThePlainMapEndsAtTheEndingClassAndItsGraticuleHasThreeDotsOnTheEquator)
{
    Ecrire(DossierProgramme + QStringLiteral("essai.all"),
           Enregistrements({{1001, 0, 0}, {1, 60, 60}, {2, 120, 120}, {7001, 600, 600}, {1, 700, 700},
                            {1002, -600, -600}, {1, -660, -660}}));
    // An empty zone means no zoom, hence the factor of 1 checked below. The fixture does not set
    // this zone or the two units, so the test does.
    ZoneCarte = {};
    // Map units per minute of arc, used by this map in place of the scales per degree: 120 minutes
    // give 120 / 22 = 5.45 across and -120 / 11 = -10.9 down the y axis.
    UniteMinuteX = 1.0f / 22;
    UniteMinuteY = -1.0f / 11;
    ecran->Vider();
    DessinerPlanisphere();
    const auto segments = Traits(*ecran);
    // Only the two legs of the first line: the 7001 start ends the reading before the 1002 line.
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_NEAR(segments[1].fin.x(), std::nearbyint(120 / 22.0), 1);
    EXPECT_NEAR(segments[1].fin.y(), std::nearbyint(-120 / 11.0), 1);
    EXPECT_EQ(FacteurZoomPlanisphere, 1);
    ecran->Vider();
    DessinerGraticule();
    int equateur = 0;
    for (const auto& p : DeGenre(*ecran, PrimitiveDessin::Genre::Point))
        if (std::fabs(p.debut.y()) < 1e-6) ++equateur;
    EXPECT_EQ(equateur, 3);
    // The axes: 170 degrees each way along the equator, 80 along the prime meridian.
    const auto axes = DeGenre(*ecran, PrimitiveDessin::Genre::Segment);
    ASSERT_EQ(axes.size(), 2);
    EXPECT_NEAR(axes[0].fin.x(), 10200 / 22.0, 1e-3);
    // 80 degrees is 4800 minutes, about 436.4 units; positive y is south, so this axis starts at
    // its southern end.
    EXPECT_NEAR(axes[1].debut.y(), 4800 / 11.0, 1e-3);
}

}  // namespace

}  // namespace essai_test_cotes_lieux
