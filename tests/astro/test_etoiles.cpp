// The fixed stars: the line reader (coordinates, epoch lines, categories, damaged lines), star
// positions of the shipped catalogues against the FK5 positions of bright stars precessed by the
// IAU routines (ERFA), the star table, the configurable star point and the catalogue choice.

#include "astro/Etoiles.h"
#include "core/Blowfish.h"
#include "core/CleChiffre.h"
#include "astro/MomentTheme.h"
#include "astro/PointsConfigurables.h"
#include "common/LangueChargee.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "core/SortieTableau.h"
#include "options/CataloguesPoints.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

#ifdef VELMOR_AVEC_ERFA
#include <erfa.h>
#endif

namespace essai_etoiles {

namespace {

// Radians in a degree and, below, in an arc second (kDeg / 3600). Dividing a difference in radians
// by kSec gives arc seconds, the unit of the tolerances on star positions.
constexpr double kDeg = 0.0174532925199433;
constexpr double kSec = 4.848136811095362e-6;

// Options and slot state that every case starts from: tropical zodiac, no nutation added, slot 0
// at a day number, every star category shown.
class EtoilesTest : public ::testing::Test {
protected:
    // The options, the slot state and the error list are globals shared by all cases, so they are
    // set back here. Without it a catalogue number or a hidden category chosen by one case would
    // reach the next.
    void SetUp() override
    {
        OptInt.fill(0);
        OptInt2.fill(0);
        OptCouleur.fill(0);
        // Display options of star categories 0 to 3, at 121 + category. The loop below gives the
        // same categories an orb of 20, at OptInt2[6 + category].
        for (int c = 121; c <= 124; ++c) OptInt[c] = 1;
        for (int o = 6; o <= 9; ++o) OptInt2[o] = 20;
        SlotCourant = 0;
        CodeDemarrage = 0;
        FacteurHarmonique = 1;
        AyanamsaCourant = 0;
        ErreursCatalogueEtoiles.clear();
        // A fatal failure in SetUp makes GoogleTest skip the body of the case, so nothing is
        // written when the temporary directory could not be made.
        ASSERT_TRUE(m_dossier.isValid());
        // Both paths end with a slash because file names are appended to them directly. The docs
        // directory is not created here, so no star file of the user is found until a case makes
        // one.
        DossierDocuments = m_dossier.path() + QStringLiteral("/docs/");
        DossierProgramme = m_dossier.path() + QStringLiteral("/");
        CodeLangueTexte = QStringLiteral("FR");
        Date(0.0);
    }
    void TearDown() override
    {
        // Several cases install lambdas that capture their own local variables by reference. They
        // must be gone before the next case runs, or a later call would write to variables that no
        // longer exist.
        Etoiles::Services() = {};
        CodeDemarrage = 0;
        CodeLangueTexte = QStringLiteral("XX");
    }
    // Puts slot 0 at a day counted from J2000, so 0.0 is J2000 itself and 36525.0 is one Julian
    // century later. A case that changes the day must go through here, so that the data prepared
    // for the date follow it.
    static void Date(double jour)
    {
        JourJulienSlot[0] = jour;
        ObliquiteSlot[0] = 0;
        CANEW::PreparerDateTheme(jour);
    }
    // Writes a catalogue into the program directory in force. The QFile closes when the function
    // returns, so the text is on disk before the code under test opens it. The ASSERT leaves this
    // helper only, not the case that called it.
    void Ecrire(const QString& nom, const QByteArray& texte)
    {
        QFile f(DossierProgramme + nom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texte);
    }
    // GoogleTest builds a new fixture for each case, so the directory starts empty, and it is
    // deleted with the fixture.
    QTemporaryDir m_dossier;
};

// ---- Coordinates and lines ---------------------------------------------------------------------

TEST_F(EtoilesTest, CoordinateFieldsReadAsDegreesMinutesAndTenthsOfSeconds)
{
    // The digits after the point are two of minutes, then the seconds, which the two coordinates
    // read differently: "05" is 0.5" in the first and 5.0" in the second. Hours are multiplied by
    // 15, so 6.0000 gives 90 degrees. The sign covers the whole field, even with zero degrees:
    // -0.3000 is -0.5.
    struct Cas { const char* champ; bool heures, seconde; double attendu; };
    const Cas cas[] = {
        {"12.3045", false, false, 12 + 30 / 60.0 + 4.5 / 3600},
        {"-0.3000", false, false, -0.5},
        {"6.0000", true, false, 90},
        {"23.2605", false, true, 23 + 26 / 60.0 + 5.0 / 3600},
        {"23.2605", false, false, 23 + 26 / 60.0 + 0.5 / 3600},
        {" -16.42580", false, true, -(16 + 42 / 60.0 + 58.0 / 3600)},
        {"6.0000", true, true, 6},   // the second coordinate is never in hours
        {"10", false, false, 10},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.champ);
        EXPECT_NEAR(Etoiles::LireCoordonnee(c.champ, c.heures, c.seconde), c.attendu, 1e-12);
    }
}

TEST_F(EtoilesTest, EpochLinesSetTheOffsetAndTheFlags)
{
    // The offset is the number of years from the epoch of the file to 2000. A new state stands at
    // 80, for 1920, and a 1950 line brings it to 50.
    Etoiles::EtatLecture etat;
    EXPECT_FLOAT_EQ(etat.decalage, 80.0f);
    EXPECT_TRUE(Etoiles::LireLigneEpoque("1950.0 hP", etat));
    EXPECT_FLOAT_EQ(etat.decalage, 50.0f);
    EXPECT_TRUE(etat.heures);
    EXPECT_TRUE(etat.precession);
    // The case of the letter counts: a capital P turns the precession flag on, a small p turns it
    // off.
    EXPECT_TRUE(Etoiles::LireLigneEpoque("1950.0 hp", etat));
    EXPECT_FALSE(etat.precession);
    // An epoch line replaces the flags as well as the offset. With no letters after the year, the
    // hours flag set by the earlier lines is cleared.
    EXPECT_TRUE(Etoiles::LireLigneEpoque("2000.0", etat));
    EXPECT_FLOAT_EQ(etat.decalage, 0.0f);
    EXPECT_FALSE(etat.heures);
    // Too long, or without "0.0": not an epoch line.
    EXPECT_FALSE(Etoiles::LireLigneEpoque("1950.0  hP", etat));
    EXPECT_FALSE(Etoiles::LireLigneEpoque("1950.5", etat));
    // The refused lines have left the state of the last accepted one: still 0, not 50.
    EXPECT_FLOAT_EQ(etat.decalage, 0.0f);
}

TEST_F(EtoilesTest, ProperMotionRunsFromTheEpochOfTheFile)
{
    // Without an epoch line the positions are of 1920: at J2000 a motion of 1" a year has run
    // 80 years.
    const QString ligne = QStringLiteral("\"Essai\",1,des,10.0000,1.0,20.0000,-2.0,texte,2.5,MARJUP");
    // The fields are name, number, designation, first coordinate and its yearly motion, second
    // coordinate and its yearly motion, text, magnitude and comment. The state has no hours flag,
    // so 10.0000 means 10 degrees. Over 80 years the motions of 1.0" and -2.0" add up to 80" and
    // -160".
    Etoiles::Etoile e;
    Etoiles::EtatLecture etat;
    ASSERT_TRUE(Etoiles::LireLigneEtoile(Etoiles::kFichierAutre, etat, ligne, e));
    EXPECT_NEAR((e.ascension - 10 * kDeg) / kSec, 80.0, 1e-6);
    EXPECT_NEAR((e.declinaison - 20 * kDeg) / kSec, -160.0, 1e-6);
    // Epoch 2000, one century later.
    Date(36525.0);
    // Without this line the offset would still be 80 and the motion would run 180 years instead of
    // 100.
    Etoiles::LireLigneEpoque("2000.0", etat);
    ASSERT_TRUE(Etoiles::LireLigneEtoile(Etoiles::kFichierAutre, etat, ligne, e));
    // The reader counts years of 365.24219647 days, so 36525 days are 100.0021 years. The
    // tolerance of 1e-6" is fine enough to tell this from 100 Julian years.
    EXPECT_NEAR((e.ascension - 10 * kDeg) / kSec, 100.0 * 365.25 / 365.24219647, 1e-6);
    EXPECT_EQ(e.nom, "Essai");
    EXPECT_EQ(e.designation, "des");
    EXPECT_EQ(e.texte, "texte");
    EXPECT_FLOAT_EQ(e.magnitude, 2.5f);
    EXPECT_EQ(e.commentaire, "MARJUP");
}

TEST_F(EtoilesTest, CategoriesAndTheMarkOfStarsWithoutAspects)
{
    Etoiles::EtatLecture etat;
    Etoiles::Etoile e;
    struct Cas { int16_t genre; const char* numero; const char* magnitude; int16_t categorie; bool aspects; };
    // In the astronomical file the number is not a category, and the magnitude decides: 2.0 gives
    // 1, 3.5 still gives 2, 3.6 gives 3. In the other kind of file the number is the category, so
    // a star of magnitude -1.46 numbered 2 stays in 2. An exclamation mark after the number does
    // not change the category.
    const Cas cas[] = {
        {Etoiles::kFichierAstronomique, "2491", "0.5", 0, true}, {Etoiles::kFichierAstronomique, "7", "2.0", 1, true},
        {Etoiles::kFichierAstronomique, "7", "3.5", 2, true},    {Etoiles::kFichierAstronomique, "7", "3.6", 3, true},
        {Etoiles::kFichierTrace, "0", "-1.46", 0, true},         {Etoiles::kFichierAutre, "2", "-1.46", 2, true},
        {Etoiles::kFichierAutre, "3!", "0.1", 3, false},         {Etoiles::kFichierAstronomique, "9!", "4", 3, false},
    };
    for (const Cas& c : cas) {
        const QString ligne = QStringLiteral("\"X\",%1,d,1.0000,0,1.0000,0,t,%2,").arg(c.numero, c.magnitude);
        SCOPED_TRACE(ligne.toStdString());
        ASSERT_TRUE(Etoiles::LireLigneEtoile(c.genre, etat, ligne, e));
        // The category is not a field of the star: the reader leaves it in the global OptInt[99],
        // where the next line read overwrites it.
        EXPECT_EQ(OptInt[99], c.categorie);
        // The flag runs against its name: it is true for a star that takes aspects and false for
        // one marked with an exclamation mark.
        EXPECT_EQ(EtoileSansAspect, c.aspects);
    }
}

TEST_F(EtoilesTest, ALineWithFewerThanTenFieldsIsSkippedAndNoted)
{
    Etoiles::EtatLecture etat;
    Etoiles::Etoile e;
    // Values that the line below would not produce. Finding them unchanged afterwards shows that a
    // refused line touches neither the star nor the two globals, so a caller still sees the star
    // read before it.
    e.nom = QStringLiteral("avant");
    OptInt[99] = 2;
    EtoileSansAspect = false;
    EXPECT_FALSE(Etoiles::LireLigneEtoile(Etoiles::kFichierAutre, etat,
                                          QStringLiteral("\"Court\",1,d,10.0000,0,20.0000,0,t,2.5"), e,
                                          QStringLiteral("StarFR.dat: 3")));
    EXPECT_EQ(e.nom, "avant");
    EXPECT_EQ(OptInt[99], 2);
    EXPECT_FALSE(EtoileSansAspect);
    ASSERT_EQ(ErreursCatalogueEtoiles.size(), 1);
    EXPECT_TRUE(ErreursCatalogueEtoiles[0].startsWith("StarFR.dat: 3: 9 fields of 10"));
}

// ---- Catalogue files and categories -------------------------------------------------------------

TEST_F(EtoilesTest, CataloguePathsByNumberAndTheUsersStarFile)
{
    // Catalogue 0 takes the language code into its name, here FR from SetUp. The names of
    // catalogues 1 to 5 are fixed, and a number outside 0 to 5 gives an empty path.
    EXPECT_EQ(GestionListe::GetFichierCatalogue(0), DossierProgramme + "StarFR.dat");
    EXPECT_EQ(GestionListe::GetFichierCatalogue(1), DossierProgramme + "StarAll.dat");
    EXPECT_EQ(GestionListe::GetFichierCatalogue(2), DossierProgramme + "StarQuenfor.dat");
    EXPECT_EQ(GestionListe::GetFichierCatalogue(3), DossierProgramme + "StarVarrekDulv.dat");
    EXPECT_EQ(GestionListe::GetFichierCatalogue(4), DossierProgramme + "DemLunInde.dat");
    EXPECT_EQ(GestionListe::GetFichierCatalogue(5), DossierProgramme + "DemLunArab.dat");
    EXPECT_TRUE(GestionListe::GetFichierCatalogue(6).isEmpty());
    EXPECT_TRUE(GestionListe::GetFichierCatalogue(-1).isEmpty());
    ASSERT_TRUE(QDir().mkpath(DossierDocuments + "Velmor_Options"));
    // The file is left empty: its presence in the user's options directory is enough for it to be
    // taken before the program's own.
    QFile f(DossierDocuments + "Velmor_Options/StarFR.dat");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_EQ(GestionListe::GetFichierEtoilesCourant(), DossierDocuments + "Velmor_Options/StarFR.dat");
    // A missing catalogue opens as nothing, with a beep.
    int bips = 0;
    Etoiles::Services().Bip = [&bips] { ++bips; };
    // Number 6 is one past the last catalogue, so there is no path to open.
    OptInt[141] = 6;
    Etoiles::FichierEtoiles fichier;
    EXPECT_EQ(Etoiles::OuvrirFichierEtoiles(false, fichier), Etoiles::kFichierAbsent);
    EXPECT_EQ(bips, 1);
}

TEST_F(EtoilesTest, CategorySlots)
{
    // Expected option indices, not option values. Categories 0 to 3 advance together: category 3
    // has display 124, orb 9 and colour 276, each 3 above those of category 0. A display index of
    // 0 appears for all the other categories listed.
    struct Cas { int16_t categorie, affichage, orbe, couleur; };
    OptInt[72] = 5;
    const Cas cas[] = {{0, 121, 6, 273}, {3, 124, 9, 276}, {4, 0, 265, 261}, {-7, 0, 265, 261},
                       {-25, 0, 0, 0},   {-21, 0, 3, 247}, {-15, 0, 81, 245}, {-14, 0, 85, 245},
                       {-11, 0, 262, 259}, {-4, 0, 268, 218}, {-1, 0, 5, 272}, {9, 0, 0, 245}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.categorie);
        const GestionListe::OptionsCategorie o = GestionListe::GetOptionsCategoriePoint(c.categorie);
        EXPECT_EQ(o.affichage, c.affichage);
        EXPECT_EQ(o.orbe, c.orbe);
        EXPECT_EQ(o.couleur, c.couleur);
    }
    // The case of the letters does not matter, and a constellation outside the zodiac gives -1.
    // The test of the trace file relies on that to tell the twelve signs from the rest.
    EXPECT_EQ(ASTROGEO::GetIndexSigneAbrege("ari"), 0);
    EXPECT_EQ(ASTROGEO::GetIndexSigneAbrege("Psc"), 11);
    EXPECT_EQ(ASTROGEO::GetIndexSigneAbrege("ORI"), -1);
}

// ---- Positions of the shipped catalogues ------------------------------------------------------

struct Reference {
    const char* nom;
    // FK5 (J2000) right ascension h m s, declination d m s, proper motions s/century and "/century.
    double h, m, s;
    // The degrees carry the sign of the whole declination, while minutes and seconds stay
    // positive. An int has no negative zero, so a star between 0 and -1 degree cannot be entered
    // in this form.
    int dd;
    double dm, ds, pmRa, pmDec;
};
// The Astronomical Almanac's FK5 positions of bright stars.
const Reference kReferences[] = {
    {"Regulus", 10, 8, 22.315, 11, 58, 1.89, -1.693, 0.64},
    {"Spica", 13, 25, 11.587, -11, 9, 40.71, -0.278, -2.83},
    {"Aldebaran", 4, 35, 55.237, 16, 30, 33.39, 0.439, -18.97},
    {"Sirius", 6, 45, 8.871, -16, 42, 57.99, -3.847, -120.53},
};

// The star of that name in the current catalogue, for the chart of slot 0.
bool PositionCatalogue(const QString& nom, Etoiles::PositionEtoile& p)
{
    Etoiles::FichierEtoiles f;
    Etoiles::OuvrirFichierEtoiles(false, f);
    Etoiles::EtatLecture etat;
    bool trouve = false;
    qsizetype i = 0;
    Etoiles::Etoile e;
    // The reader moves the index on and updates the state when it meets an epoch line. The
    // position below therefore uses the precession flag of the line that governs this star.
    while (Etoiles::LireEtoileSuivante(f, i, etat, e)) {
        if (e.nom == nom) {
            p = Etoiles::CalculerPositionEtoile(LongitudeTropicalePoint[0][0], etat.precession, e.ascension,
                                                e.declinaison);
            trouve = true;
            break;
        }
    }
    // The loop is left by break rather than by return so that this call runs whether or not the
    // star was found. When it was not, the caller's position is left as it was.
    Etoiles::RestaurerAyanamsa();
    return trouve;
}

#ifdef VELMOR_AVEC_ERFA
// The mean ecliptic position of date (IAU 2006) of a reference star at a day number, its proper
// motion run linearly from J2000.
void Attendue(const Reference& r, double jour, double& longitude, double& latitude)
{
    const double annees = jour / 365.25;
    // The sign is applied after the parts are added. Spica is -(11 + 9/60 + 40.71/3600) = -11.1613
    // degrees; adding the minutes to -11 directly would give -10.8387.
    const double signe = r.dd < 0 ? -1 : 1;
    // The factor 15 turns seconds of time into arc seconds, and 100 turns a century into a year.
    // For Sirius, -3.847 s a century becomes -0.577" a year, the motion written in the catalogue
    // lines.
    const double ra = ((r.h + r.m / 60 + r.s / 3600) * 15 + r.pmRa * 15 / 100 / 3600 * annees) * kDeg;
    const double dec = (signe * (std::abs(r.dd) + r.dm / 60 + r.ds / 3600) + r.pmDec / 100 / 3600 * annees) * kDeg;
    // ERFA takes the Julian date in two parts. Passing J2000 and the day number separately avoids
    // the rounding of one large sum.
    eraEqec06(2451545.0, jour, ra, dec, &longitude, &latitude);
}

double EcartSecondes(double a, double b)
{
    // The remainder brings the difference into -pi to pi, so longitudes of 359 deg 59' 59" and 0
    // deg 0' 1" are 2" apart and not almost a full circle.
    double d = std::remainder(a - b, 2 * M_PI);
    return std::fabs(d) / kSec;
}

// Deriving from EtoilesTest as well as the parameter interface keeps the common SetUp and TearDown
// for each catalogue tested.
class PositionsCatalogues : public EtoilesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PositionsCatalogues, BrightStarsAtJ2000And1950)
{
    // Replaces the temporary program directory by the shipped data. The documents directory stays
    // the temporary one, so a star file of the person running the tests cannot take the place of
    // the shipped one.
    DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
    OptInt[141] = GetParam() == QStringLiteral("StarAll.dat") ? 1 : 0;
    // J2000 (1 January 2000 12h) and B1950 (31 December 1949 22h 09m UT), tolerances in arc
    // seconds: the equator is turned to the ecliptic with the chart's true obliquity (its
    // nutation, under 10"); in 1950 the normal computation precesses along the ecliptic only,
    // with the obliquity of the date; the rigorous one (start code 991) adds the annual
    // aberration (up to 20.5").
    struct Cas { double jour; int32_t code; double tolerance; };
    const Cas cas[] = {{0.0, 0, 6}, {-18262.5765, 0, 12}, {-18262.5765, 991, 25}, {0.0, 991, 25}};
    for (const Cas& c : cas) {
        CodeDemarrage = c.code;
        Date(c.jour);
        for (const Reference& r : kReferences) {
            SCOPED_TRACE(::testing::Message() << GetParam() << " " << r.nom << " day " << c.jour << " code " << c.code);
            Etoiles::PositionEtoile p;
            ASSERT_TRUE(PositionCatalogue(QString::fromLatin1(r.nom), p));
            double l = 0, b = 0;
            Attendue(r, c.jour, l, b);
            EXPECT_LT(EcartSecondes(p.tropicale, l), c.tolerance);
            EXPECT_LT(std::fabs(p.latitude - b) / kSec, c.tolerance);
            // With the tropical zodiac of SetUp there is no ayanamsa to subtract, so the chart
            // longitude and the tropical one must agree.
            EXPECT_DOUBLE_EQ(p.longitude, p.tropicale);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogues, PositionsCatalogues, ::testing::Values("StarFR.dat", "StarAll.dat"));
#endif

TEST_F(EtoilesTest, RegulusAtJ2000AndTheNutationOption)
{
    // Regulus at J2000: ecliptic longitude 149 deg 49' 46" (the chart's true obliquity, with its
    // nutation, turns the equator: a few arc seconds).
    DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
    Etoiles::PositionEtoile p;
    ASSERT_TRUE(PositionCatalogue(QStringLiteral("Regulus"), p));
    EXPECT_NEAR(p.tropicale / kDeg, 149 + 49 / 60.0 + 46 / 3600.0, 0.003);
    // With the nutation option the tropical longitude takes the nutation of the slot.
    OptInt[81] = 1;
    Etoiles::PositionEtoile n;
    ASSERT_TRUE(PositionCatalogue(QStringLiteral("Regulus"), n));
    // Both positions are for the same day, so all else cancels and the difference is the nutation
    // itself, in radians. The tolerance of 1e-9 is about 0.0002".
    EXPECT_NEAR(n.tropicale - p.tropicale, NutationSlot[0], 1e-9);
    EXPECT_DOUBLE_EQ(n.longitude, n.tropicale);
}

TEST_F(EtoilesTest, ShippedFilesHaveTheirLinesAndNatures)
{
    DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
    // Bounds on the number of stars in a file, both included. Equal bounds, as for 28 and 93,
    // demand an exact count.
    struct Cas { int16_t catalogue; int minimum; int maximum; };
    // Catalogue 2, of the dominants method's fixed-star criterion: the stars of magnitude 2.5 or
    // brighter of the Bright Star Catalogue (93 there).
    const Cas cas[] = {{1, 9000, 9200}, {0, 60, 120}, {2, 93, 93}, {4, 28, 28}, {5, 28, 28}};
    for (const Cas& c : cas) {
        OptInt[141] = c.catalogue;
        Etoiles::FichierEtoiles f;
        const int16_t genre = Etoiles::OuvrirFichierEtoiles(false, f);
        ASSERT_NE(genre, Etoiles::kFichierAbsent) << c.catalogue;
        Etoiles::EtatLecture etat;
        int etoiles = 0;
        for (const QString& l : f.lignes) {
            // The epoch line must be tried first, since it is not a star line. Any other line has
            // to parse, which is stricter than the star table, where an unusable line is skipped.
            if (Etoiles::LireLigneEpoque(l, etat)) continue;
            Etoiles::Etoile e;
            ASSERT_TRUE(Etoiles::LireLigneEtoile(genre, etat, l, e)) << l.toStdString();
            ASSERT_TRUE(OptInt[99] >= 0 && OptInt[99] <= 3) << l.toStdString();
            ++etoiles;
        }
        // The state after the last line: right ascensions in hours, precession on, epoch 2000. A
        // shipped file without its epoch line would keep the offset of 80 and fail here.
        EXPECT_TRUE(etat.heures && etat.precession && etat.decalage == 0.0f);
        EXPECT_GE(etoiles, c.minimum) << c.catalogue;
        EXPECT_LE(etoiles, c.maximum) << c.catalogue;
        Etoiles::RestaurerAyanamsa();
    }
    // The astrological file names the planets of a star's nature; its comment column is shown.
    OptInt[141] = 0;
    EXPECT_TRUE(Etoiles::LirePremiereEtoile());
    QFile f(DossierProgramme + "StarUS.dat");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("\"Regulus\",1,Alpha LEO,10.08223,-0.2540,11.58019,0.0064,HR 3982,1.35,MARJUP"));
    // The four royal stars are bright enough for catalogue 2; Alcyone (magnitude 2.87) is not.
    QFile brillantes(DossierProgramme + "StarQuenfor.dat");
    ASSERT_TRUE(brillantes.open(QIODevice::ReadOnly));
    const QByteArray b = brillantes.readAll();
    for (const char* nom : {"\"Regulus\"", "\"Spica\"", "\"Antares\"", "\"Aldebaran\""})
        EXPECT_TRUE(b.contains(nom)) << nom;
    EXPECT_FALSE(b.contains("Alcyone"));
}

TEST_F(EtoilesTest, TraceFileLinesAreEnciphered)
{
    DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
    // The key has to be in place before the lines are deciphered by LigneClaire further down.
    ASSERT_TRUE(Blowfish::InitCle(CleChiffre::TexteCle()));
    Etoiles::FichierEtoiles f;
    ASSERT_EQ(Etoiles::OuvrirFichierEtoiles(true, f), Etoiles::kFichierTrace);
    ASSERT_GT(f.lignes.size(), 700);
    EXPECT_EQ(Etoiles::LigneClaire(f, 0), "2000.0 hP");
    EXPECT_EQ(Etoiles::LigneClaire(f, 1), "#ARI");   // the zodiacal constellations first
    int etoiles = 0, signes = 0;
    // Stays true while the headings are zodiacal and becomes false at the first other
    // constellation. A sign found after that, such as #LEO after #ORI, fails the check in the
    // loop.
    bool zodiaque = true;
    for (qsizetype i = 1; i < f.lignes.size(); ++i) {
        const QString l = Etoiles::LigneClaire(f, i);
        if (l.startsWith(u'#')) {
            const bool signe = ASTROGEO::GetIndexSigneAbrege(l.mid(1)) >= 0;
            EXPECT_FALSE(signe && !zodiaque) << l.toStdString();
            zodiaque = signe;
            signes += signe;
        } else if (Etoiles::EstLigneEtoile(l)) {
            Etoiles::Etoile e;
            // A new state is passed for each line, so the epoch of the file is not applied. This
            // checks that the fields can be read, not where the stars are.
            ASSERT_TRUE(Etoiles::LireLigneEtoile(Etoiles::kFichierTrace, {}, l, e)) << l.toStdString();
            ++etoiles;
        } else {
            EXPECT_EQ(l, "=");
        }
    }
    EXPECT_EQ(signes, 12);
    EXPECT_GT(etoiles, 700);
    Etoiles::RestaurerAyanamsa();
}

// ---- The star table, the wheel marks and the star point ------------------------------------------

TEST_F(EtoilesTest, StarTableRowsFollowTheShownCategories)
{
    LangueChargee langue(1, QStringLiteral("FR"));
    ASSERT_TRUE(langue.charge());
    // Set again after the language has been loaded, so that the catalogue written below and the
    // one read are the same file in the temporary directory.
    DossierProgramme = m_dossier.path() + QStringLiteral("/");
    CodeLangueTexte = QStringLiteral("FR");
    // Four lines follow the epoch: a shown star, a line of six fields, a line that is no star at
    // all and a star of category 3. The short one must be noted under its line number, 3, counted
    // from 1 with the epoch line included; the plain text is passed over without a note.
    Ecrire("StarFR.dat", "2000.0 hP\r\n"
                         "\"Regulus\",1,Alpha LEO,10.08223,-0.2540,11.58019,0.0064,HR 3982,1.35,MARJUP\r\n"
                         "\"Court\",1,d,10.0000,0,20.0000\r\n"
                         "ligne ignoree\r\n"
                         "\"Sirius\",3,Alpha CMA,6.45089,-0.5770,-16.42580,-1.2053,HR 2491,-1.46,JUPMAR\r\n");
    OptInt[124] = 0;   // category 3 hidden
    OptInt[141] = 0;
    OptCouleur[274] = 0x123456;
    GestionGrille::OuvrirTableau();
    // The rows already in the table are counted first, so that the check below concerns the stars
    // alone. With Sirius hidden, Regulus adds the single row.
    const size_t avant = GestionGrille::Memoire().lignes.size();
    Etoiles::AfficherListeEtoiles(false);
    const TableauMemoire& t = GestionGrille::Memoire();
    ASSERT_EQ(t.lignes.size(), avant + 1);
    const auto& ligne = t.lignes.back();
    EXPECT_EQ(ligne.cellules[0].Texte, "Regulus");
    EXPECT_EQ(ligne.cellules[0].Couleur, 0x123456);
    // Longitude 149.83 is 29 degrees and 49 minutes into Leo, which begins at 120.
    EXPECT_TRUE(ligne.cellules[2].Texte.contains(QString::fromUtf8("29°")));
    EXPECT_TRUE(ligne.cellules[4].Texte.startsWith(QStringLiteral("00")));
    // Point 23 is the place where the star being handled is put. Sirius comes later in the file
    // but is hidden, so it has not overwritten Regulus there.
    EXPECT_NEAR(LongitudeTropicalePoint[0][23] / kDeg, 149.8294, 0.003);
    ASSERT_EQ(ErreursCatalogueEtoiles.size(), 1);
    EXPECT_TRUE(ErreursCatalogueEtoiles[0].startsWith("StarFR.dat: 3: "));
    EXPECT_DOUBLE_EQ(AyanamsaCourant, 0.0);

    // The wheel marks: one a shown star, at its chart longitude, in its category's colour; none on
    // a square layout.
    std::vector<std::pair<double, int32_t>> marques;
    Etoiles::Services().DessinerMarqueEtoile = [&marques](double l, int32_t c) { marques.push_back({l, c}); };
    OptInt[124] = 1;
    OptCouleur[276] = 0x654321;
    Etoiles::AfficherListeEtoiles(true);
    ASSERT_EQ(marques.size(), 2u);
    EXPECT_NEAR(marques[0].first / kDeg, 149.8294, 0.003);
    EXPECT_EQ(marques[1].second, 0x654321);
    // SetUp does not reset the layout, so it is put back to 0 right after the call; otherwise the
    // following cases would run with the square one.
    TypeDessinCarte = 6;
    Etoiles::AfficherListeEtoiles(true);
    TypeDessinCarte = 0;
    EXPECT_EQ(marques.size(), 2u);
}

TEST_F(EtoilesTest, StarPointTakesTheNthStarAndItsNature)
{
    Ecrire("StarFR.dat", "2000.0 hP\r\n"
                         "\"Regulus\",1,Alpha LEO,10.08223,-0.2540,11.58019,0.0064,HR 3982,1.35,MARJUP\r\n"
                         "\"Spica\",1,Alpha VIR,13.25116,-0.0417,-11.09407,-0.0283,HR 5056,0.98,VENMAR\r\n");
    // Stands in for the lookup of three-letter point codes. The nature VENMAR of Spica is cut into
    // VEN and MAR, which gives the codes 3 and 4 checked below, in that order.
    Etoiles::Services().IndexDePoint = [](const QString& c) -> int16_t {
        return c == "MAR" ? 4 : c == "JUP" ? 5 : c == "VEN" ? 3 : -1;
    };
    PointSupplementaire* r = ASTHEME::PointSupplementaireDe(30);
    ASSERT_NE(r, nullptr);
    r->NomCourt.clear();
    // The arguments are the point, the slot and the rank of the star, counted from 1: rank 2 is
    // Spica.
    Etoiles::CalculerPointEtoile(30, 0, 2);
    // Names are stored 13 places after the point number, so point 30 has its name at 43.
    EXPECT_EQ(NomsPoints[13 + 30], "Spica");
    EXPECT_NEAR(LongitudeTropicalePoint[0][30] / kDeg, 203.8413, 0.001);
    // A star has no distance here: the field carries its magnitude. The speed below holds 360000,
    // the same number that marks a longitude without a value.
    EXPECT_FLOAT_EQ(DistancePoint[0][30], 0.98f);
    EXPECT_EQ(VitessePoint[0][30], 360000.0f);
    EXPECT_EQ(r->Code2, 3);
    EXPECT_EQ(r->Code3, 4);
    // Beyond the last star the point has no value; so without a star file.
    Etoiles::CalculerPointEtoile(30, 0, 3);
    EXPECT_EQ(LongitudeTropicalePoint[0][30], 360000.0);
    QFile::remove(DossierProgramme + "StarFR.dat");
    // A point not used before, so that the mark found in it comes from this call and not from the
    // one above.
    Etoiles::CalculerPointEtoile(31, 0, 1);
    EXPECT_EQ(LongitudeTropicalePoint[0][31], 360000.0);
}

TEST_F(EtoilesTest, NamesOfPointCodes)
{
    Etoiles::Services().IndexDePoint = [](const QString& c) -> int16_t { return c == "SOL" ? 0 : c == "LUN" ? 1 : -1; };
    NomsPoints[13] = QStringLiteral("Soleil");
    NomsPoints[14] = QStringLiteral("Lune");
    const QString soleil = GestionOptions::NomPointCouleur(0, 0, 0).Texte;
    const QString lune = GestionOptions::NomPointCouleur(0, 1, 0).Texte;
    ASSERT_FALSE(soleil.isEmpty());
    EXPECT_EQ(Etoiles::GetNomsPointsCodes("SOLLUN"), soleil + u' ' + lune);
    // An unknown code is dropped together with its separator: no space is left before the name
    // that follows.
    EXPECT_EQ(Etoiles::GetNomsPointsCodes("XXXSOL"), soleil);
    EXPECT_EQ(Etoiles::GetNomsPointsCodes(""), "");
}

TEST_F(EtoilesTest, CatalogueChoiceOffersTheFilesThatExist)
{
    LangueChargee langue(1, QStringLiteral("FR"));
    ASSERT_TRUE(langue.charge());
    DossierProgramme = m_dossier.path() + QStringLiteral("/");
    Ecrire("StarAll.dat", "2000.0 hP\r\n");
    OptInt[141] = 0;   // no StarFR.dat: the second button is chosen all the same
    // With the ordinary start code there are two buttons, StarAll first and the catalogue of the
    // language second. A button is active when its file exists, while the chosen one follows
    // OptInt[141], so a button can be chosen and inactive at once.
    Etoiles::ChoixCatalogues c = Etoiles::InitChoixCatalogues();
    ASSERT_EQ(c.boutons.size(), 2u);
    EXPECT_EQ(c.boutons[0].catalogue, 1);
    EXPECT_TRUE(c.boutons[0].actif);
    EXPECT_FALSE(c.boutons[1].actif);
    EXPECT_TRUE(c.boutons[1].choisi);
    EXPECT_EQ(c.boutons[1].haut - c.boutons[0].haut, 300);
    OptInt[141] = 1;
    c = Etoiles::InitChoixCatalogues();
    EXPECT_TRUE(c.boutons[0].choisi);
    // The choice is moved by hand as a dialog would do it, keeping one button chosen. What is
    // stored is the catalogue number of that button, 0, and not its position, 1.
    c.boutons[0].choisi = false;
    c.boutons[1].choisi = true;
    Etoiles::LireChoixCatalogue(c);
    EXPECT_EQ(OptInt[141], 0);
    CodeDemarrage = 991;
    c = Etoiles::InitChoixCatalogues();
    ASSERT_EQ(c.boutons.size(), 5u);
    // The buttons do not follow the order of the catalogue numbers: 5 comes before 4. Code must
    // read the catalogue field rather than derive it from the position.
    EXPECT_EQ(c.boutons[3].catalogue, 5);
    EXPECT_EQ(c.boutons[4].catalogue, 4);
}

// A damaged catalogue: lines cut, fields empty or not numbers, no file end; nothing is lost but
// the unusable lines, each noted.
TEST_F(EtoilesTest, DamagedCatalogueListsWhatItCan)
{
    QByteArray texte = "2000.0 hP\r\n";
    texte += "\"Regulus\",1,Alpha LEO,10.08223,-0.2540,11.58019,0.0064,HR 3982,1.35,MARJUP\r\n";
    texte += ",,,,,,,,,,,,,,,,,,,,,,\r\n";
    // Ten fields but no usable number in them. The count of fields alone decides whether a line is
    // noted, so neither this line nor the rows of commas add an error.
    texte += "\"Sans nombres\",x,y,abc,def,ghi,jkl,mno,pqr,stu\r\n";
    texte += QByteArray(300, ',') + "\r\n";
    // Cut in its fourth field and without a line end, so the reader must also cope with a last
    // line that simply stops.
    texte += "\"Coupe\",1,Alpha LEO,10.0";
    Ecrire("StarFR.dat", texte);
    GestionGrille::OuvrirTableau();
    const size_t avant = GestionGrille::Memoire().lignes.size();
    Etoiles::AfficherListeEtoiles(false);
    // A lower bound: Regulus must be listed, while the number of rows made from the damaged lines
    // is left open.
    EXPECT_GE(GestionGrille::Memoire().lignes.size(), avant + 1);
    EXPECT_EQ(ErreursCatalogueEtoiles.size(), 1);   // the cut last line
}

}  // namespace

namespace {

TEST_F(EtoilesTest, StarAspectsLeaveOutMarkedStarsAndCategoriesWithoutOrb)
{
    Ecrire("StarFR.dat", "2000.0 hP\r\n"
                         "\"Regulus\",0,Alpha LEO,10.08223,-0.2540,11.58019,0.0064,HR 3982,1.35,MARJUP\r\n"
                         "\"Spica\",0!,Alpha VIR,13.25116,-0.0417,-11.09407,-0.0283,HR 5056,0.98,VENMAR\r\n"
                         "\"Sirius\",2,Alpha CMA,6.45089,-0.5770,-16.42580,-1.2053,HR 2491,-1.46,JUPMAR\r\n");
    OptInt[141] = 0;
    // The orb of a category is at 6 + category, so 8 belongs to category 2 and 6 to category 0.
    // Sirius drops out for its zero orb and Spica for its exclamation mark, which leaves Regulus
    // with the orb 15.
    OptInt2[8] = 0;   // category 2 has no orb
    OptInt2[6] = 15;
    OptInt[36] = 1;
    SlotsAspects[0] = 0;
    SlotsAspects[1] = 0;
    struct Appel { QString nom; int16_t commande, orbe, ordre; };
    std::vector<Appel> appels;
    QString ligne;
    // The aspect table is told about the star through globals, so they are copied during the call.
    // Afterwards it would be too late: the auxiliary command is 190 here and 52 once the run is
    // over.
    Etoiles::Services().AfficherTableauAspects = [&appels](int16_t mode, int16_t choix) {
        EXPECT_EQ(mode, 1);
        EXPECT_EQ(choix, 24);
        appels.push_back({NomsPoints[13 + 23], CommandeAuxiliaire, OptInt2[103], OrdrePointsSlot[0][23]});
    };
    Etoiles::Services().DefinirLigneCarteCourante = [&ligne](const QString& l) { ligne = l; };
    Etoiles::AfficherEtoilesTheme();
    ASSERT_EQ(appels.size(), 1u);
    EXPECT_EQ(appels[0].nom, "Regulus");
    EXPECT_EQ(appels[0].commande, 190);
    EXPECT_EQ(appels[0].orbe, 15);
    EXPECT_EQ(appels[0].ordre, 1);
    EXPECT_EQ(AbrevsPoints[13 + 23], "Regulus");
    EXPECT_EQ(ligne, "MARJUP");
    EXPECT_EQ(CommandeAuxiliaire, 52);
    // Point 23 still holds Regulus after the run, although Spica and Sirius come after it in the
    // file: the stars left out have not replaced it.
    EXPECT_NEAR(LongitudeTropicalePoint[0][23] / kDeg, 149.8294, 0.003);
    EXPECT_DOUBLE_EQ(AyanamsaCourant, 0.0);
}

}  // namespace

}  // namespace essai_etoiles
