// The transit paths of a period (spiral geometry, marked steps, the daily positions file) and
// the station letters by each criterion.
#include "FixtureDessin.h"

#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/Transits.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>

namespace essai_transits {

namespace {

using G = PrimitiveDessin::Genre;
constexpr double kDeg = 0.017453292519943306;

class Transits : public FixtureDessin {
protected:
    void SetUp() override
    {
        FixtureDessin::SetUp();
        m_optStr = OptStr;
        FC::InstallerTableauxOptions(OptInt.data(), static_cast<int>(OptInt.size()), OptStr.data(),
                                     static_cast<int>(OptStr.size()));
        ASSERT_TRUE(m_dossier.isValid());
        m_documents = DossierDocuments;
        m_temp = DossierTemp;
        DossierDocuments = DossierTemp = m_dossier.path() + u'/';
        CommandeCarte = CommandeCarteFenetre = 78;
        TypeDessinCarte = 0;
        RotationSlot = {0, 0, 0, 0};
        EchelleCarte = 1;
        SlotCourant = 0;
        OptStr[7] = QString(47, u'0');
        OptStr[7][0] = u'1';   // the Sun alone is shown
        SaisiesNiveaux = {0, 1, 3, 3};
        DeltaTSlot = {0, 0, 0, 0};
        for (int s = 0; s < kNombreSlots; ++s) {
            LongitudePoint[s].fill(0);
            VitessePoint[s].fill(static_cast<float>(kSansValeur));
        }
        LongitudePoint[2][0] = 123 * kDeg;   // kept across the drawing
        JourJulienSlot = {1000, 1000, 1000, 1000};
        GRP::ServicesTransits = {};
        // A Sun moving 10 degrees a day from 0 at day 0, a Moon 90 degrees ahead of it.
        GRP::ServicesTransits.CalculerPositionsSlot = [](double jour) {
            LongitudePoint[2][0] = FC::NormaliserDeuxPi(10 * jour * kDeg);
            LongitudePoint[2][1] = FC::NormaliserDeuxPi((10 * jour + 90) * kDeg);
        };
    }
    void TearDown() override
    {
        GRP::ServicesTransits = {};
        JourJulienSlot = {kSansDate, kSansDate, kSansDate, kSansDate};
        DecalageUTSlot = {99, 99, 99, 99};
        DossierDocuments = m_documents;
        DossierTemp = m_temp;
        FC::InstallerTableauxOptions(nullptr, 0, nullptr, 0);
        OptStr = m_optStr;
        FixtureDessin::TearDown();
    }
    static double Rayon(QPointF p) { return std::hypot(p.x(), p.y()); }
    static int32_t CouleurSoleil() { return GestionCouleurs::CouleurPoint(0); }

    QTemporaryDir m_dossier;

private:
    decltype(OptStr) m_optStr;
    QString m_documents, m_temp;
};

TEST_F(Transits, PathsRunOnASpiralFromTheInnerToTheOuterRadius)
{
    // A search of 8 days with a step of 2: halved to 1 day, 8 steps, marks every 2 steps.
    GRP::ServicesTransits.CalculerPasRecherche = [](int16_t, double& debut, double& fin, double& pas) {
        debut = 0;
        fin = 8;
        pas = 2;
        return true;
    };
    GRP::DessinerTrajectoires(100, 180);

    // The Sun's path: 8 segments, the radius growing by 10 each step, the angle by -10 degrees.
    QList<PrimitiveDessin> soleil;
    for (const auto& s : DeGenre(*ecran, G::Segment))
        if (s.couleur == CouleurSoleil() && std::abs(Rayon(s.fin) - Rayon(s.debut) - 10) < 1e-3) soleil << s;
    ASSERT_EQ(soleil.size(), 8);
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(Rayon(soleil[k].debut), 100 + 10 * k, 1e-3);
        EXPECT_NEAR(Rayon(soleil[k].fin), 110 + 10 * k, 1e-3);
        EXPECT_NEAR(std::atan2(soleil[k].fin.y(), soleil[k].fin.x()), -10 * (k + 1) * kDeg, 1e-4);
    }
    // Steps 2, 4, 6 and 8 are marked with a light-grey circle of the step's radius.
    QList<double> cercles;
    for (const auto& e : DeGenre(*ecran, G::Ellipse))
        if (e.couleur == GestionCouleurs::CouleurGrisClair()) cercles << e.rayon;
    EXPECT_EQ(cercles, (QList<double>{120, 140, 160, 180}));
    // Everything the routine changed is back.
    EXPECT_EQ(SlotCourant, 0);
    EXPECT_DOUBLE_EQ(LongitudePoint[2][0], 123 * kDeg);
    EXPECT_DOUBLE_EQ(JourJulienSlot[2], 1000);
}

TEST_F(Transits, NoPeriodOrTooManyStepsDrawNothing)
{
    GRP::DessinerTrajectoires(100, 180);   // no date search running
    double fin = 0;
    GRP::ServicesTransits.CalculerPasRecherche = [&fin](int16_t, double& d, double& f, double& p) {
        d = 0;
        f = fin;
        p = 2;
        return true;
    };
    for (double f : {0.0, 0.5, 50000.0}) {
        fin = f;
        GRP::DessinerTrajectoires(100, 180);
    }
    EXPECT_TRUE(ecran->Primitives().isEmpty());
}

TEST_F(Transits, DailyPositionsFileReplacesOnlyItsOwnFile)
{
    CodeDemarrage = 998;
    OptStr[7][1] = u'1';   // the Moon too
    JourJulienSlot[0] = 0;
    JourJulienSlot[2] = 2;
    DecalageUTSlot[2] = 99;
    QFile autre(DossierDocuments + QStringLiteral("Ephemerides.bak"));
    ASSERT_TRUE(autre.open(QIODevice::WriteOnly));
    autre.write("keep");
    autre.close();
    QFile ancien(GRP::CheminEphemerides());
    ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
    ancien.write("old");
    ancien.close();

    GRP::DessinerTrajectoires(100, 180);
    QFile f(GRP::CheminEphemerides());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString t = QString::fromLatin1(f.readAll());
    // Three days (the last one through the tolerance); the Sun then the Moon, sign and degree.
    EXPECT_EQ(t, QStringLiteral("20000101\t0\t000\t3\t090\r\n"
                                "20000102\t0\t010\t3\t100\r\n"
                                "20000103\t0\t020\t3\t110\r\n"));
    EXPECT_TRUE(QFile::exists(DossierDocuments + QStringLiteral("Ephemerides.bak")));
    EXPECT_TRUE(ecran->Primitives().isEmpty());
}

// A station record of 64 bytes.
QByteArray Station(uint8_t planete, char lettre, float longitude, float jour, int16_t slot)
{
    QByteArray b(64, '\0');
    b[32] = static_cast<char>(planete + 48);
    b[33] = lettre;
    qToLittleEndian(longitude, b.data() + 42);
    qToLittleEndian(jour, b.data() + 50);
    qToLittleEndian(slot, b.data() + 58);
    return b;
}

TEST_F(Transits, StationLetterByDateAndByLongitude)
{
    QFile f(GRP::CheminStations());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Station(2, 'r', static_cast<float>(200 * kDeg), 990, 0));
    f.write(Station(2, 'd', static_cast<float>(150 * kDeg), 1004, 0));
    f.write(Station(4, 'r', static_cast<float>(10 * kDeg), 1001, 1));
    f.close();
    LongitudePoint[0][2] = 151 * kDeg;
    OptReel[71] = 5;
    struct Cas {
        int16_t critere, point, slot;
        bool station;
        char lettre;
    };
    const Cas cas[] = {
        {1, 2, 0, true, 'd'},    // 4 days from the second record
        {2, 2, 0, true, 'd'},    // 1 degree from it
        {1, 4, 0, false, 0},     // Mars's record is of slot 1
        {1, 0, 0, false, 0},     // the Sun never
        {0, 2, 0, false, 0},     // no marks
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "criterion " << c.critere << " point " << c.point);
        OptInt[250] = c.critere;
        GRP::LettreStation = 0;
        EXPECT_EQ(GRP::EstEnStation(c.point, c.slot), c.station);
        if (c.station) { EXPECT_EQ(GRP::LettreStation, c.lettre); }
    }
    // The first record within the orb gives the letter.
    OptInt[250] = 1;
    OptReel[71] = 20;
    EXPECT_TRUE(GRP::EstEnStation(2, 0));
    EXPECT_EQ(GRP::LettreStation, 'r');
    // Without the file: no mark.
    QFile::remove(GRP::CheminStations());
    EXPECT_FALSE(GRP::EstEnStation(2, 0));
}

TEST_F(Transits, StationLetterBySpeedFollowsTheMotion)
{
    OptInt[250] = 3;
    OptReel[71] = 100;   // the normal speed itself; Mercury's is 50' a day
    struct Cas {
        float degresParJour;
        bool station;
        char lettre;
    };
    const Cas cas[] = {{0.5f, true, 'd'}, {0.9f, false, 0}, {-0.5f, false, 0}, {-0.3f, true, 'r'}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.degresParJour);
        VitessePoint[0][2] = static_cast<float>(c.degresParJour * kDeg);
        GRP::LettreStation = 'x';
        EXPECT_EQ(GRP::EstEnStation(2, 0), c.station);
        if (c.station) { EXPECT_EQ(GRP::LettreStation, c.lettre); }
    }
    // The mark is written beside the glyph in its colour.
    TailleSymboles = 20;
    VitessePoint[0][2] = static_cast<float>(-0.3 * kDeg);
    GRP::DessinerMarqueStation(1, 2, 0, 0x0000FF, 50, 60);
    const auto textes = DeGenre(*ecran, G::Texte);
    ASSERT_EQ(textes.size(), 1);
    EXPECT_EQ(textes[0].texte, QStringLiteral("r"));
    EXPECT_EQ(textes[0].couleur, 0x0000FF);
    // The Moon and the points beyond Pluto never get a mark.
    for (int16_t p : {1, 10, 12, 23}) {
        VitessePoint[0][p] = 0;
        EXPECT_FALSE(GRP::EstEnStation(p, 0)) << p;
    }
}

TEST_F(Transits, DamagedStationFilesAreReadSafely)
{
    EXPECT_TRUE(GRP::LireStations(QByteArray()).empty());
    EXPECT_TRUE(GRP::LireStations(QByteArray(31, 'x')).empty());
    // A record and a half: the half record reads as zeros where bytes are missing.
    QByteArray b = Station(3, 'd', 1.5f, 10, 2) + Station(5, 'r', 2.5f, 20, 1).left(40);
    const auto r = GRP::LireStations(b);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].code, 51);
    EXPECT_EQ(r[0].lettre, 'd');
    EXPECT_FLOAT_EQ(r[0].longitude, 1.5f);
    EXPECT_FLOAT_EQ(r[0].jour, 10);
    EXPECT_EQ(r[0].slot, 2);
    EXPECT_EQ(r[1].code, 53);
    EXPECT_FLOAT_EQ(r[1].longitude, 0);
}

}  // namespace

}  // namespace essai_transits
