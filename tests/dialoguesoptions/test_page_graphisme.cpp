// The graphics and display page: what each drawing type shows, the drawing-type list, the size
// bars, and accepting (only what the user changed is written). The expected values are those of
// the page's own description of the program (its tables of tabs and rules by drawing type, and
// its worked edge cases), not of the code.
#include "common/LangueChargee.h"
#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "dialoguesoptions/FondCarte.h"
#include "dialoguesoptions/PageGraphisme.h"
#include "options/Options.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_page_graphisme {

namespace {

// Gives each test a known page: the options are captured, cleared, then given the few non-zero
// values below, and put back at the end. A test therefore sets only the slots it is about, and the
// user's or another test's settings cannot change its result.
class Graphisme : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_options = InstantaneOptions::Prendre();
        for (auto& v : OptInt) v = 0;
        for (auto& v : OptInt2) v = 0;
        for (auto& v : OptReel) v = 0;
        for (auto& s : OptStr) s.clear();
        // Zero would not do for the sizes, since some bars start above it: bar 1 at 20 and bar 2
        // at 30. A size of 100 lies within the bars' ranges.
        OptInt[2] = OptInt[7] = OptInt[8] = OptInt[28] = 100;
        OptInt[188] = 1;
        OptInt[231] = 1;
        OptReel[71] = 1;
        // These globals are set by hand beside the option arrays. CodeDemarrage is cleared again
        // in TearDown because one test sets it to 283, which widens a size bar.
        CodeDemarrage = 0;
        AxesNiveaux = {251, 251, 251};
    }
    void TearDown() override
    {
        m_options.Remettre();
        CodeDemarrage = 0;
    }
    InstantaneOptions m_options;
};

TEST_F(Graphisme, EachDrawingTypeShowsItsTabsAndControls)
{
    // One row holds what ReglesType must answer for one drawing type. In onglets each letter
    // stands for a tab and case matters, as p and P are different tabs.
    struct Cas {
        int16_t type;
        const char* onglets;
        bool orientation, tailleZodiaque, positions, cas12S, conjonctions, particuliers, traverser, maisonsSeparees,
            cadran, station, surfaceAspects;
        // Number of the text shown with the traverser choice; type 4 is the one row that has 3208
        // instead of 2149.
        int32_t texteTraverser;
    };
    // t: o=orientation z=zodiac size p=position boxes 12=0-360 box 34 75 13 cour=separate houses D S A
    const Cas cas[] = {
        {0, "GZpMPA", true, true, true, true, true, true, true, false, false, true, true, 2149},
        {1, "GZpMPA", true, false, false, true, false, false, false, true, false, true, false, 2149},
        {20, "GZpMPA", true, false, true, true, false, false, false, false, false, true, false, 2149},
        {21, "GZpMPA", true, false, false, true, false, true, false, false, false, true, false, 2149},
        {2, "GZpMPA", true, false, false, true, false, false, false, true, false, true, false, 2149},
        {3, "GZpMPA", true, true, true, true, true, true, true, false, false, true, true, 2149},
        {17, "GZpMPA", true, false, false, true, false, false, false, true, false, true, false, 2149},
        {4, "GZpMPA", true, true, true, true, true, true, true, false, false, true, true, 3208},
        {5, "GZpMPA", true, true, true, true, true, true, true, false, false, true, true, 2149},
        {12, "GpP", false, true, false, false, false, false, true, false, true, false, true, 2149},
        {16, "GpP", false, true, false, false, false, false, true, false, true, false, true, 2149},
        {13, "GpP", false, true, false, false, false, false, true, false, true, false, true, 2149},
        {14, "GpP", false, true, false, false, false, false, true, false, true, false, true, 2149},
        {6, "GZpMP", false, true, true, true, true, true, false, false, false, true, false, 2149},
        {7, "GZpMPA", false, true, true, true, false, true, false, false, false, true, true, 2149},
        {8, "GZpMPA", false, true, true, true, false, true, false, false, false, true, true, 2149},
        {9, "GZpMPA", false, true, true, true, false, true, false, false, false, true, true, 2149},
        {15, "GZpMPA", false, true, true, true, true, true, false, false, false, true, true, 2149},
        {10, "GZpMPA", true, true, true, true, true, true, true, false, false, true, true, 2149},
        {11, "GZpP", false, true, false, false, true, false, true, false, false, true, false, 2149},
        {18, "GZpP", false, true, true, true, true, true, false, false, false, true, false, 2149},
        {19, "GZpMP", false, true, true, true, true, true, false, false, false, true, false, 2149},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "drawing type " << c.type);
        const PageGraphisme::Regles r = PageGraphisme::ReglesType(c.type);
        EXPECT_EQ(r.onglets, QString::fromLatin1(c.onglets));
        EXPECT_EQ(r.orientationActive, c.orientation);
        EXPECT_EQ(r.tailleZodiaque, c.tailleZodiaque);
        EXPECT_EQ(r.positions, c.positions);
        EXPECT_EQ(r.cas12S, c.cas12S);
        EXPECT_EQ(r.conjonctions, c.conjonctions);
        EXPECT_EQ(r.particuliers, c.particuliers);
        EXPECT_EQ(r.traverser, c.traverser);
        EXPECT_EQ(r.maisonsSeparees, c.maisonsSeparees);
        EXPECT_EQ(r.cadran, c.cadran);
        // aucunChoix has no column of its own because it goes with the dials: it is true for types
        // 12, 16, 13 and 14, the rows with the short tab list GpP.
        EXPECT_EQ(r.aucunChoix, c.cadran);
        EXPECT_EQ(r.station, c.station);
        EXPECT_EQ(r.surfaceAspects, c.surfaceAspects);
        EXPECT_EQ(r.texteTraverser, c.texteTraverser);
        // The last three rules each belong to a single type, so they are checked against the type
        // number: 0 for accolesActif and couronne, 3 for zodiaqueSideral. A new type that shares
        // one of them needs these lines changed.
        EXPECT_EQ(r.accolesActif, c.type == 0);
        EXPECT_EQ(r.couronne, c.type == 0);
        EXPECT_EQ(r.zodiaqueSideral, c.type == 3);
    }
}

TEST_F(Graphisme, TheTriangleBoxFollowsTheTypeChosenBefore)
{
    // 4 and 5 clear it; 0 after 4 keeps it clear (the letters held "M"); 0 after a dial checks
    // it, unless the school preset is 12.
    EXPECT_FALSE(PageGraphisme::TrianglesApresChoix(4, QStringLiteral("GZpMPA"), true));
    // The second argument holds the tab letters of the type chosen before, the third the present
    // state of the box. With an M among the letters the present state is kept; without one, as in
    // GpP, choosing type 0 ticks the box.
    EXPECT_FALSE(PageGraphisme::TrianglesApresChoix(0, QStringLiteral("GZpMPA"), false));
    EXPECT_TRUE(PageGraphisme::TrianglesApresChoix(0, QStringLiteral("GpP"), false));
    OptInt[92] = 12;
    EXPECT_FALSE(PageGraphisme::TrianglesApresChoix(0, QStringLiteral("GpP"), false));
}

TEST_F(Graphisme, TheListOffersTheDomitudeChartOnlyWithItsHouseSystems)
{
    LangueChargee langue(1, QStringLiteral("FR"));
    struct Cas {
        int16_t maisons;
        size_t nombre;
    };
    // Systems 0, 2 and 11 give the full 22 types; with 1 and 6 type 15 is left out, which makes
    // 21.
    for (const Cas c : {Cas{0, 22}, Cas{2, 22}, Cas{11, 22}, Cas{1, 21}, Cas{6, 21}}) {
        SCOPED_TRACE(testing::Message() << "house system " << c.maisons);
        OptInt[1] = c.maisons;
        // Receives the index in the returned list, not the drawing type. The size is asserted
        // before this index is used, so a wrong list stops the test there.
        int choisi = -1;
        const auto liste = PageGraphisme::ListeTypes(15, &choisi);
        ASSERT_EQ(liste.size(), c.nombre);
        // The domitude chart chosen when offered; otherwise the first entry, the classic wheel.
        EXPECT_EQ(liste[size_t(choisi)].type, c.nombre == 22 ? 15 : 0);
    }
    OptInt[1] = 0;
    const auto liste = PageGraphisme::ListeTypes(0, nullptr);
    // Display order, which differs from the numeric order of the types. The first column takes 12
    // entries, so it ends with type 13 at index 11, and type 14 at index 12 opens the second.
    const std::vector<int16_t> ordre{0, 1, 20, 21, 2, 3, 17, 4, 5, 12, 16, 13, 14, 6, 7, 8, 9, 15, 10, 11, 18, 19};
    for (size_t j = 0; j < liste.size(); ++j) {
        EXPECT_EQ(liste[j].type, ordre[j]) << j;
        EXPECT_EQ(liste[j].colonne, j < 12 ? 0 : 1) << j;
        EXPECT_EQ(liste[j].souligne, j == 0) << j;   // in French the classic wheel
    }
    EXPECT_EQ(liste[13].nom, QStringLiteral("Carré Traditionnel"));
}

TEST_F(Graphisme, TypedSizesAreHeldToTheirBars)
{
    struct Cas {
        int barre;
        const char* texte;
        int16_t valeur;
        bool borne;
    };
    // Bar 1 runs from 20 to 150. A text without a number ends at the minimum and is reported as
    // held. The very large numbers must be limited before being narrowed to 16 bits: 99999999 cut
    // to 16 bits is -7937, which would give 20 instead of 150. Halves go to the even number, 100.5
    // to 100 and 101.5 to 102, and this rounding does not set the flag.
    const Cas cas[] = {
        {1, "150", 150, false}, {1, "151", 150, true}, {1, "abc", 20, true}, {1, "20", 20, false},
        {1, "99999999", 150, true}, {1, "-99999999", 20, true}, {0, "0", 0, false}, {2, "29", 30, true},
        {3, "141", 140, true}, {1, "100.5", 100, false}, {1, "101.5", 102, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "bar " << c.barre << " text " << c.texte);
        bool borne = false;
        EXPECT_EQ(PageGraphisme::ValeurBarreTaille(c.barre, QString::fromLatin1(c.texte), &borne), c.valeur);
        EXPECT_EQ(borne, c.borne);
    }
    // Under this start code bar 3 takes 250, although 141 was brought down to 140 above.
    CodeDemarrage = 283;
    EXPECT_EQ(PageGraphisme::ValeurBarreTaille(3, QStringLiteral("250")), 250);
}

TEST_F(Graphisme, AnUntouchedPageWritesNothingEvenWhereNoControlShowsTheStoredValue)
{
    // Values that the page cannot show as stored: a size beyond its bar, a threshold with a
    // fraction, option groups without a button for the value, a flag other than 1, a drawing
    // type not listed, an old orientation.
    OptInt[28] = 300;
    OptInt[8] = 250;
    // Shown as 3 on opening. Comparing the box with the stored 2.6 would look like a change and
    // write 3, so Accepter has to compare the final state with the opening state.
    OptReel[71] = 2.6;
    OptInt[77] = 1;
    OptInt[210] = 5;
    OptInt[89] = -1;
    // The listed types run from 0 to 21, so no entry of the list matches this value.
    OptInt[29] = 22;
    OptInt[188] = 0;
    OptInt[274] = 3;
    OptInt[155] = 1;
    OptStr[65] = QStringLiteral("/nowhere/Fond1.jpg");
    const auto avant = InstantaneOptions::Prendre();
    const PageGraphisme::Etat e = PageGraphisme::Ouvrir();
    // The box holds neither of the out-of-range sizes stored above, yet accepting must leave those
    // stored sizes alone.
    EXPECT_EQ(e.tailles[3], QStringLiteral("70"));
    EXPECT_EQ(e.seuilStation, QStringLiteral("3"));
    EXPECT_EQ(PageGraphisme::Accepter(e, e), 0);
    // The count returned by Accepter could miss a write, so the options are also compared as a
    // whole with the snapshot taken before opening.
    const auto apres = InstantaneOptions::Prendre();
    EXPECT_TRUE(avant == apres);
}

TEST_F(Graphisme, AcceptingWritesWhatTheUserChanged)
{
    // This slot is stored inverted: 1 means the data in the corners are off, hence the unticked
    // box on opening and the 0 expected once it is ticked.
    OptInt[158] = 1;
    const PageGraphisme::Etat ouverture = PageGraphisme::Ouvrir();
    EXPECT_FALSE(ouverture.donneesAngles);

    // changer edits a copy of the opening state as the user would, and verifier then reads the
    // global options to see what accepting stored.
    struct Cas {
        const char* quoi;
        std::function<void(PageGraphisme::Etat&)> changer;
        std::function<bool()> verifier;
    };
    // Several values are a button's position and not what is stored: cursor option 0 stores 3. The
    // size 151 reaches Accepter without the field check having run, so accepting must itself bring
    // it down to 150. The threshold is stored exactly, 2.75, though opening rounds it for display.
    const Cas cas[] = {
        {"data in the corners checked stores 0", [](auto& e) { e.donneesAngles = true; },
         [] { return OptInt[158] == 0; }},
        {"drawing type", [](auto& e) { e.typeDessin = 6; }, [] { return OptInt[29] == 6; }},
        {"orientation", [](auto& e) { e.orientation = 4; }, [] { return OptInt[188] == 4; }},
        {"cursor set: the first option is 3", [](auto& e) { e.souris = 0; }, [] { return OptInt[231] == 3; }},
        {"zodiac size typed and never confirmed", [](auto& e) { e.tailles[1] = QStringLiteral("151"); },
         [] { return OptInt[7] == 150; }},
        {"sidereal zodiac: the third option stores 2", [](auto& e) { e.zodiaqueSideral = 2; },
         [] { return OptInt[77] == 2; }},
        {"threshold as typed", [](auto& e) { e.seuilStation = QStringLiteral("2.75"); },
         [] { return OptReel[71] == 2.75; }},
        {"false aspects", [](auto& e) { e.fauxAspects = true; }, [] { return OptInt2[2] == 1; }},
        {"a dial with the Halvek dial",
         [](auto& e) {
             // The dial choice is made together with a dial drawing type, the kind of type for
             // which the rules offer it.
             e.typeDessin = 13;
             e.cadran = 1;
         },
         [] { return OptInt[155] == 1; }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // Each case starts from the options that ouverture was read from; without the restore at
        // the end of the loop, one case's writes would remain for the next.
        const auto avant = InstantaneOptions::Prendre();
        PageGraphisme::Etat e = ouverture;
        c.changer(e);
        // At least one, not exactly one, since a case may change more than one field, as the dial
        // case does.
        EXPECT_GE(PageGraphisme::Accepter(ouverture, e), 1);
        EXPECT_TRUE(c.verifier());
        avant.Remettre();
    }
}

TEST_F(Graphisme, TurningTheMinutesOnResetsTheLevelsDisplayMode)
{
    const PageGraphisme::Etat ouverture = PageGraphisme::Ouvrir();
    PageGraphisme::Etat e = ouverture;
    e.doublerTraits = true;
    PageGraphisme::Accepter(ouverture, e);
    // Doubling the lines alone leaves the levels at the 251 set by the fixture, which shows that
    // the reset comes from the minutes and not from accepting as such.
    EXPECT_EQ(AxesNiveaux, (std::array<int16_t, 3>{251, 251, 251}));
    e.minutesPlanetes = true;
    // Compared with the same opening state as before, so the minutes count as going from off to on
    // and the three levels become 39.
    PageGraphisme::Accepter(ouverture, e);
    EXPECT_EQ(OptInt[63], 1);
    EXPECT_EQ(AxesNiveaux, (std::array<int16_t, 3>{39, 39, 39}));
}

TEST(FondCarte, PicturesAreListedJpegFirstAtMostAHundredInTwoSeries)
{
    struct Cas {
        const char* nom;
        int serie;
    };
    // In these names a digit from 1 to 9 directly after Fond gives series 0; a 0, no digit, or a
    // digit further on, as in FondSerie2, gives series 1.
    for (const Cas c : {Cas{"FondSerie2.jpg", 1}, Cas{"Fond2Bleu.jpg", 0}, Cas{"Fond1.bmp", 0}, Cas{"Fond0.jpg", 1},
                        Cas{"Fond.jpg", 1}, Cas{"Fond9.jpg", 0}})
        EXPECT_EQ(FondCarte::Serie(QString::fromLatin1(c.nom)), c.serie) << c.nom;

    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    // A failed assertion inside this lambda leaves only the lambda, not the test; the missing file
    // would then show in the checks on the list.
    const auto creer = [&](const QString& nom) {
        QFile f(dossier.filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    // The bitmaps are created before the JPEGs, so creation order cannot produce the expected
    // result by chance. Numbers padded to three digits make alphabetical and numeric order agree.
    for (int i = 0; i < 70; ++i) creer(QStringLiteral("Fond%1.bmp").arg(i, 3, 10, QLatin1Char('0')));
    for (int i = 0; i < 50; ++i) creer(QStringLiteral("Fond%1.jpg").arg(i, 3, 10, QLatin1Char('0')));
    // Does not begin with Fond and must be left out; if it were listed there would be 51 JPEGs and
    // index 50 would not be a bitmap.
    creer(QStringLiteral("Autre.jpg"));
    const QStringList images = FondCarte::ListerImages(dossier.path());
    // 120 matching files exist. The 50 JPEGs come first and the first 50 bitmaps fill the rest, so
    // the limit drops the last 20 bitmaps.
    ASSERT_EQ(images.size(), 100);
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(images[i].endsWith(QStringLiteral(".jpg"))) << i;
    EXPECT_TRUE(images[50].endsWith(QStringLiteral("Fond000.bmp")));
    // A folder that does not exist gives an empty list and no error.
    EXPECT_TRUE(FondCarte::ListerImages(dossier.filePath(QStringLiteral("absent"))).isEmpty());
}

}  // namespace

}  // namespace essai_page_graphisme
