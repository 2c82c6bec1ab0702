// The Arabic parts and figures lines: the numeric format of the program's parts file (operand
// count, subtracted positions, the built-in Fortune and Spirit), the text format of the user's
// files (point codes, house codes, marks), parts in mundo, a hidden point, a part written in the
// options, the points the parts editor offers, and damaged or cut files.

#include "FixtureRegles.h"
#include "common/LangueChargee.h"
#include "astro/PointsConfigurables.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/OptionsVoisins.h"
#include "techniques/PartiesArabes.h"

#include <QFile>
#include <QTemporaryDir>

namespace essai_parties_arabes {

namespace {

class PartiesArabes : public FixtureRegles {
protected:
    void SetUp() override
    {
        FixtureRegles::SetUp();
        m_abreviation = OptionsVoisins::services.Abreviation;
        m_optStr10 = OptStr[10];
        m_commande = CommandeCarte;
        CommandeCarte = 78;
        // Every point shown in slot 0 (the point selection reads the options store's strings).
        FC::InstallerTableauxOptions(OptInt.data(), int(OptInt.size()), OptStr.data(), int(OptStr.size()));
        OptStr[10] = QString(47, u'1');
        // The point abbreviations of the options' naming services (chart code 13 + point).
        OptionsVoisins::services.Abreviation = [](int16_t n) {
            static const char* const codes[] = {"SUN", "MOO", "MER", "VEN", "MAR", "JUP", "SAT"};
            const int p = n - 13;
            if (p >= 0 && p < 7) return QString::fromLatin1(codes[p]);
            if (p == 20) return QStringLiteral("ASC");
            return QStringLiteral("P%1").arg(p);
        };
        // Ascendant 15 degrees, Sun 300, Moon 45, Venus 200, Mercury 10: a day chart (the Sun above
        // the horizon, between the Descendant and the Ascendant through the MC).
        Place(20, 15);
        Place(0, 300);
        Place(1, 45);
        Place(3, 200);
        Place(2, 10);
    }
    void TearDown() override
    {
        OptionsVoisins::services.Abreviation = m_abreviation;
        OptStr[10] = m_optStr10;
        FC::InstallerTableauxOptions(nullptr, 0, nullptr, 0);
        CommandeCarte = m_commande;
        FixtureRegles::TearDown();
    }
    static void Place(int16_t p, double degres)
    {
        LongitudePoint[0][size_t(p)] = degres * kDeg;
        LongitudeTropicalePoint[0][size_t(p)] = degres * kDeg;
    }
    static double Evaluer(const QString& ligne, bool programme, bool diurne = true)
    {
        I2::Evaluation e;
        e.fichierProgramme = programme;
        e.diurne = diurne;
        const float v = I2::EvaluerLignePart(ligne, 0, e).Valeur1;
        if (v == 360000.0f || v == 360360.0f) return double(v);
        return FC::NormaliserDeuxPi(double(v)) / kDeg;
    }
    std::function<QString(int16_t)> m_abreviation;
    QString m_optStr10;
    int16_t m_commande = 0;
};

}  // namespace

TEST_F(PartiesArabes, LinesGiveTheSignedSumOfTheirOperands)
{
    // Expected values worked by hand from the formulas: Fortune by day Asc + Moon - Sun
    // (Ptolemy, Tetrabiblos III), by night Asc + Sun - Moon; Spirit the reverse (Paulus
    // Alexandrinus, Introduction 23).
    struct Cas {
        const char* ligne;
        bool programme, diurne;
        double attendu;
    };
    const Cas cas[] = {
        {"Fortune1,201", true, true, 120},           // 15 + 45 - 300
        {"Fortune1,201", true, false, 270},          // 15 + 300 - 45
        {"Spirit1,200", true, true, 270},
        {"Spirit1,200", true, false, 120},
        {"Three,1,3,0", true, true, 305},            // Moon + Venus - Sun: the third is subtracted
        {"Four4,1,3,0", true, true, 360360},         // the name asks for 4 operands, 3 are given
        {"Two,1,3", true, true, 360360},             // no digit: 3 operands expected
        {"Marked,1,-3,0", true, true, 265},          // "-" flips the sign of the second operand
        {"Constant2,#30,1", true, true, 75},
        {"Text,ASC,MOO,-SUN", false, true, 120},     // Asc + Moon - Sun
        {"Text,ASC,,MOO,-SUN", false, true, 120},    // an empty field is skipped
        {"Night,ASC,$SUN", false, true, 315},        // "$" adds the Sun by day
        {"Night,ASC,$SUN", false, false, 75},        // and subtracts it by night
        {"!Hidden,ASC,MOO", false, true, 360000},    // a "!" name gives no value
        {"Ruler,^MOO", false, true, 200},            // the Moon in Taurus: its ruler Venus
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2").arg(QString::fromLatin1(c.ligne), c.diurne ? "day" : "night").toStdString());
        EXPECT_NEAR(Evaluer(QString::fromLatin1(c.ligne), c.programme, c.diurne), c.attendu, 1e-4);
    }
}

TEST_F(PartiesArabes, TheRecordKeepsTheNameAndTheOperandCodes)
{
    I2::Evaluation e;
    e.fichierProgramme = false;
    const GestionListe::PointListe r = I2::EvaluerLignePart(QStringLiteral("Part of Eros,ASC,VEN,GHO"), 0, e);
    EXPECT_EQ(r.Nom.trimmed(), QStringLiteral("Part of Eros"));
    // 48 + point for a point, 47 for a text operand that is not a point.
    EXPECT_EQ(r.Codes[0], 48 + 20);
    EXPECT_EQ(r.Codes[1], 48 + 3);
    EXPECT_EQ(r.Codes[2], 47);
}

TEST_F(PartiesArabes, AHiddenPointGivesNoValue)
{
    OptStr[10][3] = u'0';   // Venus not shown
    EXPECT_EQ(Evaluer(QStringLiteral("Eros,ASC,VEN,-MOO"), false), 360000.0);
    EXPECT_EQ(Evaluer(QStringLiteral("Eros,101,3,1"), true), 360000.0);
}

TEST_F(PartiesArabes, ADamagedOrCutFileKeepsTheLinesBeforeTheDamageAndSaysWhere)
{
    LangueChargee langue{1, QStringLiteral("FR")};
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    struct Cas {
        const char* quoi;
        QByteArray contenu;
        int lignes;
        QString message;
    };
    const QString chemin = dossier.path() + QStringLiteral("/PartsU.dat");
    const Cas cas[] = {
        {"sound", "' comment\r\nA,ASC,MOO,-SUN\r\nB,ASC,SUN\r\n", 2, QString()},
        {"a NUL byte", QByteArray("A,ASC,MOO\r\nB,AS\0C,SUN\r\nC,ASC,SUN\r\n", 33), 1,
         QStringLiteral(
             "Le fichier des parts PartsU.dat est endommagé à la ligne 2 : les lignes suivantes sont ignorées.")},
        {"a line too long", "A,ASC,MOO\r\nB," + QByteArray(300, 'x') + "\r\n", 1,
         QStringLiteral(
             "Le fichier des parts PartsU.dat est endommagé à la ligne 2 : les lignes suivantes sont ignorées.")},
        {"cut at the end", "A,ASC,MOO\r\nB,ASC,SU", 2, QString()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.contenu);
        f.close();
        QString erreur;
        const QStringList lignes = I2::LireLignesParts(chemin, &erreur);
        EXPECT_EQ(lignes.size(), c.lignes);
        EXPECT_EQ(erreur, c.message);
    }
    QString erreur;
    EXPECT_TRUE(I2::LireLignesParts(dossier.path() + QStringLiteral("/absent.dat"), &erreur).isEmpty());
    EXPECT_EQ(erreur, QStringLiteral("Le fichier des parts absent.dat ne peut pas être lu."));
}

TEST_F(PartiesArabes, HouseCodesOfTheTextFormGiveTheBeginningOfTheirHouse)
{
    // The house codes of the text language: its house letter and two digits.
    const auto ancien = Voisins.IndexDeCodeMaison;
    Voisins.IndexDeCodeMaison = [](const QString& code) -> int16_t {
        if (code.size() != 3 || !code.startsWith(u'M')) return -1;
        const int m = code.mid(1).toInt();
        return m >= 1 && m <= 12 ? int16_t(m - 1) : int16_t(-1);
    };
    // The fixture's equal houses begin at 15 Aries and every 30 degrees after (worked by hand).
    struct Cas {
        const char* ligne;
        double attendu;
        int code1;
    };
    const Cas cas[] = {
        {"Part of the Father,M04,MOO", 150, 47},   // 105 + 45
        {"Part of Travel,M09,-M03", 180, 47},     // 255 - 75
        {"Part of Marriage,ASC,M07,-VEN", 10, 48 + 20},   // 15 + 195 - 200
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne);
        EXPECT_NEAR(Evaluer(QString::fromLatin1(c.ligne), false), c.attendu, 1e-4);
        I2::Evaluation e;
        EXPECT_EQ(I2::EvaluerLignePart(QString::fromLatin1(c.ligne), 0, e).Codes[0], c.code1);
    }
    Voisins.IndexDeCodeMaison = ancien;
}

// A chart in Paris (48.85 N) with a RAMC of 40 degrees, for the parts computed in mundo.
class PartiesEnMundo : public PartiesArabes {
protected:
    void SetUp() override
    {
        PartiesArabes::SetUp();
        m_latitudeLieu = LatitudeLieuSlot;
        m_temps = TempsSideralSlot;
        m_obliquite = ObliquiteSlot;
        m_centre = CentreSlot;
        m_tropicales = CuspesTropicalesSlot;
        m_latitudes = LatitudePoint;
        m_ayanamsa = AyanamsaSlot;
        m_ayanamsaCourant = AyanamsaCourant;
        m_latitudeCourante = LatitudeCourante;
        m_tempsCourant = TempsSideralCourant;
        LatitudeLieuSlot[0] = 48.85f;
        TempsSideralSlot[0] = 40 * kDeg;
        ObliquiteSlot[0] = kObliquite;
        CentreSlot[0] = 0;
        AyanamsaSlot[0] = 0;
        AyanamsaCourant = 0;
        LatitudePoint[0] = {};
        OptInt[4] = 2;     // mundane positions by the semi-arcs
        OptInt[216] = 0;   // the geographic latitude
        CuspesTropicalesSlot[0][12] = AscendantReference();
        LongitudePoint[0][20] = LongitudeTropicalePoint[0][20] = AscendantReference();
    }
    void TearDown() override
    {
        LatitudeLieuSlot = m_latitudeLieu;
        TempsSideralSlot = m_temps;
        ObliquiteSlot = m_obliquite;
        CentreSlot = m_centre;
        CuspesTropicalesSlot = m_tropicales;
        LatitudePoint = m_latitudes;
        AyanamsaSlot = m_ayanamsa;
        AyanamsaCourant = m_ayanamsaCourant;
        LatitudeCourante = m_latitudeCourante;
        TempsSideralCourant = m_tempsCourant;
        PartiesArabes::TearDown();
    }
    // The Ascendant of the RAMC, latitude and obliquity by the textbook formula
    // tan Asc = -cos RAMC / (sin e tan phi + cos e sin RAMC) (the east point of the horizon on the
    // ecliptic; e.g. the "Ascendant" article of Wikipedia), written here apart from the program.
    static double AscendantReference()
    {
        const double ramc = 40 * kDeg, phi = 48.85 * kDeg;
        return FC::NormaliserDeuxPi(std::atan2(
            std::cos(ramc), -(std::sin(kObliquite) * std::tan(phi) + std::cos(kObliquite) * std::sin(ramc))));
    }
    static constexpr double kObliquite = 23.4393 * kDeg;   // J2000 mean obliquity (IAU 1980)
    ParSlot<float> m_latitudeLieu{}, m_ayanamsa{};
    ParSlot<double> m_temps{}, m_obliquite{};
    ParSlot<int16_t> m_centre{};
    ParSlot<std::array<double, 14>> m_tropicales{};
    ParSlotPoint<double> m_latitudes{};
    double m_ayanamsaCourant = 0, m_latitudeCourante = 0, m_tempsCourant = 0;
};

TEST_F(PartiesEnMundo, TheMundaneFortuneStandsOnTheAscendantAtANewMoon)
{
    // At a New Moon the Moon stands where the Sun does: the Part of Fortune, whether counted in the
    // zodiac or in the houses, falls on the Ascendant.
    Place(0, 100);
    Place(1, 100);
    LongitudePoint[0][20] = LongitudeTropicalePoint[0][20] = AscendantReference();
    const double ascendant = AscendantReference() / kDeg;
    ASSERT_NEAR(ascendant, 143.75, 0.01);   // 23°45' Leo for this place and RAMC
    const double v = Evaluer(QStringLiteral("Fortune in mundo,In Mundo ASC,MOO,-SUN"), false);
    ASSERT_NE(v, 360000.0);
    EXPECT_NEAR(v, ascendant, 1e-3);
}

TEST_F(PartiesEnMundo, AMundanePartDiffersFromTheZodiacalOneAndNeedsHouses)
{
    // The Sun below the western horizon and the Moon 60 degrees further, above it: the mundane part
    // is not the zodiacal sum Asc + Moon - Sun, but stands below the eastern horizon, after the
    // Ascendant by about the Moon's distance from the Sun in the houses.
    Place(0, 280);
    Place(1, 340);
    const double ascendant = AscendantReference() / kDeg;
    const double zodiaque = FC::NormaliserDeuxPi((ascendant + 60) * kDeg) / kDeg;
    EXPECT_NEAR(Evaluer(QStringLiteral("Fortune,ASC,MOO,-SUN"), false), zodiaque, 1e-3);
    const double monde = Evaluer(QStringLiteral("Fortune in mundo,In Mundo ASC,MOO,-SUN"), false);
    ASSERT_NE(monde, 360000.0);
    EXPECT_GT(std::abs(monde - zodiaque), 0.5);
    const double ecart = FC::NormaliserDeuxPi((monde - ascendant) * kDeg) / kDeg;
    EXPECT_GT(ecart, 0.0);
    EXPECT_LT(ecart, 120.0);
    // A first operand other than the Ascendant: the zodiacal sum, the operands still checked.
    EXPECT_NEAR(Evaluer(QStringLiteral("Other,In Mundo MOO,VEN,-SUN"), false), 260, 1e-3);
    // A chart without houses (heliocentric): the operands have no mundane place, no value.
    CentreSlot[0] = 1;
    EXPECT_EQ(Evaluer(QStringLiteral("Fortune in mundo,In Mundo ASC,MOO,-SUN"), false), 360000.0);
}

TEST_F(PartiesArabes, APartWrittenInTheOptionsUnderStartCode512)
{
    const QString nom = NomsPoints[13 + 30];
    const QString option = OptStr[72];
    OptStr[72] = QStringLiteral("Part of Eros,ASC,VEN,-MOO");
    struct Cas {
        int32_t code;
        double attendu;   // degrees, 360000 when the point is left without a position
    };
    // 15 + 200 - 45 = 170 (worked by hand); without the start code the parts file is read, and
    // the test's options folder holds none.
    const Cas cas[] = {{512, 170}, {0, 360000}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.code);
        CodeDemarrage = c.code;
        LongitudePoint[0][30] = kSansValeur;
        I2::CalculerPointFichierParts(30, 1, -1);
        const double l = LongitudePoint[0][30];
        EXPECT_NEAR(l == kSansValeur ? l : l / kDeg, c.attendu, 1e-4);
        if (c.code == 512) { EXPECT_EQ(NomsPoints[13 + 30], QStringLiteral("Part of Eros")); }
    }
    OptStr[72] = option;
    NomsPoints[13 + 30] = nom;
}

TEST_F(PartiesArabes, ThePartsEditorOffersThePointsThatHaveAPlace)
{
    auto& r30 = TablePointsSupplementaires[30 - 24];
    auto& r31 = TablePointsSupplementaires[31 - 24];
    const auto a30 = r30, a31 = r31;
    r30.Type = -12;   // a point of the list
    r31.Type = -1;    // a part of the parts file
    struct Cas {
        int32_t code;
        int16_t slot, point;
        double longitude31;
        bool offert;
    };
    const Cas cas[] = {
        {0, -1, 5, 0, true},           // a planet, always
        {0, -1, 24, 0, true},          // point 24 stays out of the rule
        {0, -1, 30, 0, true},          // kind -12, always
        {0, -1, 31, 0, false},         // with no slot, only under start code 303
        {303, -1, 31, 0, true},
        {0, 0, 31, 1.0, true},         // in a slot where it has a position
        {0, 0, 31, kSansValeur, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.slot << " " << c.point);
        CodeDemarrage = c.code;
        LongitudeTropicalePoint[0][31] = c.longitude31;
        EXPECT_EQ(I2::PointOffertPart(c.slot, c.point), c.offert);
    }
    r30 = a30;
    r31 = a31;
}

}  // namespace essai_parties_arabes
