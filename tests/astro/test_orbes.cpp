// Orbs: combining rules, the technique coefficients, the school table, dissociate aspects, the
// axes, and the planet-pair file.
#include "common/LangueChargee.h"
#include "common/ImpressionQt.h"
#include "astro/Aspects.h"
#include "astro/OrbesAspects.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "options/Orbes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_orbes {

namespace {

// GoogleTest builds a new fixture for each test, so every test starts without a pair-orb file. The
// options and commands are globals that outlive a test and have to be put back by hand.
class Orbes : public ::testing::Test {
protected:
    // AspectCourant and OptStr are not reset here: a test whose result depends on them must set
    // them itself. Emptying ServicesVoisinsAspects drops the callback that the dated transit test
    // installs, which would otherwise stay in force for the tests after it.
    void SetUp() override
    {
        OptInt.fill(0);
        OptInt2.fill(0);
        CommandeCarte = CommandeCourante = CommandePrecedente = 78;
        CommandesNiveaux = {345, 345, 345, 345};
        RegleSlotsAspects = 0;
        CodeDemarrage = 0;
        ASP::ServicesVoisinsAspects = {};
        ASSERT_TRUE(dir.isValid());
        // The trailing slash is needed because paths are built by plain concatenation, as on the
        // next line.
        DossierDocuments = dir.path() + QStringLiteral("/");
        QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Options"));
    }
    // Deletes the folder and the files written in it when the fixture is destroyed.
    QTemporaryDir dir;
};

TEST_F(Orbes, CombiningRules)
{
    struct { int16_t regle; int16_t slotA, slotB; float attendu; } cas[] = {
        {0, 0, 2, 120}, {1, 0, 2, 100}, {2, 0, 2, 80}, {2, 2, 0, 80}, {2, 0, 0, 120}, {3, 0, 2, 80}};
    for (const auto& c : cas) {
        OptInt2[1] = c.regle;
        // The orb follows the slot, 80 for slot 2 and 120 for slot 0, so swapping the slots swaps
        // the values too. Rule 0 keeps the larger, rule 1 the mean, (120 + 80) / 2 = 100, and rule
        // 3 the smaller; rule 2 gives 80 whichever side slot 2 is on.
        const float a = c.slotA == 2 ? 80.0f : 120.0f;
        const float b = c.slotB == 2 ? 80.0f : 120.0f;
        EXPECT_FLOAT_EQ(ASP::CombinerOrbes(a, c.slotA, b, c.slotB), c.attendu) << c.regle << " " << c.slotA;
    }
}

TEST_F(Orbes, TechniqueCoefficients)
{
    // The coefficient is the percentage times 0.00001: 100 gives 0.001 and, for the transits, 50
    // gives 0.0005.
    OptInt2[70] = 100;
    OptInt2[72] = 50;
    OptInt2[182] = 1;   // transits give no aspects
    EXPECT_FLOAT_EQ(ASP::GetCoefficientOrbeThemes(false, 0, 0), 0.001f);
    CommandeCarte = 106;
    EXPECT_FLOAT_EQ(ASP::GetCoefficientOrbeThemes(false, 2, 0), 0.0f);
    OptInt2[182] = 0;
    EXPECT_FLOAT_EQ(ASP::GetCoefficientOrbeThemes(false, 2, 0), 0.0005f);
    EXPECT_EQ(ASP::GetTypePaireThemes(2, 0), 2);
    EXPECT_EQ(ASP::GetTypePaireThemes(3, 3), 9);
    // Output argument: receives the index of the technique, while the return value is its mode.
    int16_t k = 0;
    EXPECT_EQ(ASP::GetOptionOrbeTechnique(408, k), 0);
    EXPECT_EQ(k, 76);
}

// A dated transit text measures its aspects with the orbs of the transits to the natal chart, or
// of the transit date search under start code 302.
TEST_F(Orbes, ADatedTransitTextTakesTheTransitsOrbs)
{
    ASP::ServicesVoisinsAspects.EstTexteDatesTransits = [](int16_t c) { return c == 35 || c == 424; };
    OptInt2[185] = 2;   // transits to the natal chart: orbs per moving point
    OptInt2[182] = 1;   // transit date search: no aspects
    // The index k selects the percentage OptInt2[k] and the mode OptInt2[110 + k]: index 75 reads
    // the 2 stored at 185, index 72 the 1 stored at 182. Start code 302 moves command 424 from 75
    // to 72, but not 522, which the callback does not recognise as a dated text.
    struct { int16_t commande; int32_t code; int16_t mode, index; } cas[] = {
        {424, 0, 2, 75}, {35, 0, 2, 75}, {424, 302, 1, 72}, {78, 0, 0, 70}, {522, 302, 0, 71}};
    for (const auto& c : cas) {
        CodeDemarrage = c.code;
        int16_t k = 0;
        EXPECT_EQ(ASP::GetOptionOrbeTechnique(c.commande, k), c.mode) << c.commande << " " << c.code;
        EXPECT_EQ(k, c.index) << c.commande << " " << c.code;
    }
}

TEST_F(Orbes, SchoolTable)
{
    AspectCourant = 1;
    EXPECT_NEAR(ASP::CalculerOrbeEcole(0, 1), 20 + 37 / 60.0, 1e-5);
    AspectCourant = 4;
    // Each point's deduction comes off the base before the aspect factor applies: (20.65 - 7.667 -
    // 3.95) * 0.574 = 5.185 degrees.
    EXPECT_NEAR(ASP::CalculerOrbeEcole(2, 3), (20 + 39 / 60.0 - (7 + 40 / 60.0) - (3 + 57 / 60.0)) * 0.574, 1e-5);
    AspectCourant = 5;
    EXPECT_NEAR(ASP::CalculerOrbeEcole(0, 15), 20.65 * 0.679 / 2, 1e-5);
    AspectCourant = 12;
    EXPECT_EQ(ASP::CalculerOrbeEcole(0, 1), 0.0f);
}

TEST_F(Orbes, DissociateAspectsAndAxes)
{
    // For aspect 5 a gap of four between the arguments is regular (0) and five is dissociate (-1);
    // for aspect 4 the regular gap is three.
    AspectCourant = 5;
    EXPECT_EQ(ASP::EstAspectDissocie(0, 4), 0);
    EXPECT_EQ(ASP::EstAspectDissocie(0, 5), -1);
    AspectCourant = 4;
    EXPECT_EQ(ASP::EstAspectDissocie(0, 3), 0);
    EXPECT_EQ(ASP::EstAspectDissocie(0, 4), -1);
    AspectCourant = 18;
    EXPECT_EQ(ASP::EstAspectDissocie(0, 4), 2);
    EXPECT_EQ(ASP::GetAxeDePoint(19), 21);
    EXPECT_EQ(ASP::GetAxeDePoint(21), 19);
    EXPECT_EQ(ASP::GetAxeDePoint(0), -1);
    EXPECT_FALSE(ASP::GetAxeParNom(QStringLiteral("19"), 21));
    EXPECT_TRUE(ASP::GetAxeParNom(QStringLiteral("20"), 21));
}

TEST_F(Orbes, PairFileRecords)
{
    AspectCourant = 1;
    // Reading must not create the file as a side effect; only InitFichierOrbesPlaPla does so in
    // this test.
    EXPECT_EQ(ASP::LireOrbePlanetePlanete(0, 0, 0, 1, 0), ASP::kSansOrbe);   // no file: not created here
    EXPECT_FALSE(QFile::exists(GestionOptions::CheminOrbesPlaPla()));
    ASSERT_TRUE(GestionOptions::InitFichierOrbesPlaPla());
    // Swapping the two points must find the same record, hence the mirrored rows. For points 0 and
    // 1, aspect 4 gets 80 % of the 12 degrees of aspect 1 (9.6) and aspect 3 gets 60 % (7.2).
    struct { int16_t code, a, b; float attendu; } cas[] = {
        {1, 0, 1, 12}, {1, 1, 0, 12}, {7, 2, 4, 12}, {7, 4, 2, 12}, {1, 6, 9, 9}, {1, 9, 15, 5}, {1, 19, 3, 7},
        {4, 0, 1, 9.6f}, {3, 0, 1, 7.2f}, {2, 0, 1, 0}};
    for (const auto& c : cas) {
        AspectCourant = c.code;
        EXPECT_FLOAT_EQ(ASP::LireOrbePlanetePlanete(0, c.a, 0, c.b, 0), c.attendu)
            << c.code << " " << c.a << "-" << c.b;
    }
    // This option value withholds the pair orb although the file is present and valid.
    OptInt[92] = 23;
    EXPECT_EQ(ASP::LireOrbePlanetePlanete(0, 0, 0, 1, 0), ASP::kSansOrbe);
}

TEST_F(Orbes, PairFileOfTheWrongSizeIsRebuilt)
{
    const LangueChargee langue(1, QStringLiteral("FR"));
    const QString chemin = GestionOptions::CheminOrbesPlaPla();
    for (qint64 taille : {qint64(400), qint64(9240)}) {
        {
            // The inner block destroys the QFile, which flushes and closes it before the orb is
            // read.
            QFile f(chemin);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray(taille, '\x7f'));
        }
        // Created inside the loop so that each size starts with an empty list of messages.
        Messages::Enregistreur enr;
        AspectCourant = 1;
        EXPECT_FLOAT_EQ(ASP::LireOrbePlanetePlanete(0, 4, 0, 3, 0), 12.0f) << taille;
        EXPECT_EQ(enr.textes,
                  QStringList{QString::fromUtf8("Le fichier des orbes par paire de points OrbesPlaPla.dat n'a pas "
                                                "la bonne taille\u00a0: il est recréé avec les orbes par défaut.\n") +
                              chemin});
        EXPECT_EQ(QFile(chemin).size(), GestionOptions::TailleFichierOrbesPlaPla);
        // The rebuilt file now has the right size, so this second read must not report anything.
        EXPECT_FLOAT_EQ(ASP::LireOrbePlanetePlanete(0, 8, 0, 7, 0), 8.0f);
        EXPECT_EQ(enr.textes.size(), 1) << "no second message";
    }
}

TEST_F(Orbes, PairMethodInTheSearch)
{
    OptInt[62] = 2;
    OptInt2[70] = 100;
    // SetUp leaves the text options alone, so they are emptied here to keep values from other
    // tests out of the search.
    for (auto& s : OptStr) s.clear();
    ASSERT_TRUE(GestionOptions::InitFichierOrbesPlaPla());
    AspectCourant = 1;
    AngleAspectCourant = 0;
    QString ta, tb;
    // Sun and Moon 11 degrees apart: within the pair orb of 12.
    EXPECT_NEAR(ASP::CalculerOrbeCandidat(0.001 / 360, 0, 0, 100, 1, 0, 111).orbe * 360, 12.0, 1e-4);
    // Without the file the search falls back to an orb of zero instead of keeping the 12 degrees
    // found before.
    QFile::remove(GestionOptions::CheminOrbesPlaPla());
    EXPECT_EQ(ASP::CalculerOrbeCandidat(0.001 / 360, 0, 0, 100, 1, 0, 111).orbe, 0.0);
}

TEST_F(Orbes, CombinedOrbsOfMethodOne)
{
    OptInt[62] = 1;
    // Aspect orbs are stored in tenths of a degree from index 17 and point percentages from index
    // 80. The mean of 150 and 50 is 100, so the orb is 80 * 100 * 0.001 = 8 degrees; the search
    // returns it as a fraction of the circle, hence the factor 360.
    OptInt2[17 + 1] = 80;
    OptInt2[80 + 0] = 150;
    OptInt2[80 + 5] = 50;
    OptInt2[1] = 1;   // the mean: 100 %
    AspectCourant = 1;
    EXPECT_NEAR(ASP::CalculerOrbeCandidat(0.001 / 360, 0, 0, 10, 5, 0, 12).orbe * 360, 8.0, 1e-6);
    OptInt2[1] = 0;   // the larger: 150 %
    EXPECT_NEAR(ASP::CalculerOrbeCandidat(0.001 / 360, 0, 0, 10, 5, 0, 12).orbe * 360, 12.0, 1e-6);
    OptInt2[1] = 3;   // the smaller: 50 %
    // CalculerOrbePaire is given no coefficient, so the technique percentage must be set; its
    // result is already in degrees: 80 * 50 * 0.001 = 4.
    OptInt2[70] = 100;
    EXPECT_NEAR(ASP::CalculerOrbePaire(false, 0, 0, 5, 0), 4.0, 1e-5);
}

TEST_F(Orbes, OverlapCheckOnlyUnderItsStartCode)
{
    OptInt2[17 + 18] = 50;   // semi-square 5
    OptInt2[17 + 14] = 40;   // nonile 4: 36..44 against 40..50
    QString rapport;
    // The ranges do overlap, but start code 0 leaves the check off.
    EXPECT_FALSE(ASP::VerifierRecouvrementOrbes(false, &rapport));
    CodeDemarrage = 243;
    EXPECT_TRUE(ASP::VerifierRecouvrementOrbes(false, &rapport));
    EXPECT_EQ(rapport.count(QStringLiteral(" & ")), 1);
    // The ranges now meet only at 41 degrees (45 - 4 and 40 + 1); touching ends do not count as an
    // overlap.
    OptInt2[17 + 18] = 40;   // 41..49 against 39..41
    OptInt2[17 + 14] = 10;
    EXPECT_FALSE(ASP::VerifierRecouvrementOrbes(false, &rapport));
}

}  // namespace

}  // namespace essai_orbes
