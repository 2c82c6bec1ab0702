// Position and value texts of the point tables.

#include "test_miseenforme_fixture.h"

#include <gtest/gtest.h>

namespace essai_miseenforme_positions {

using namespace MiseEnForme;

namespace {

// FormatPositionPoint takes degrees while FormatValeur takes radians; this factor turns a no-value
// mark in radians into what the first expects.
constexpr double kDegresParRadian = 180.0 / 3.141592653589795;

// Naming of signs as the options store gives it: the name, or the glyph "A".."L" when the
// symbol font is in use.
class Signes {
public:
    // Build it after the fixture, whose destructor takes the service away again; this class
    // restores nothing itself. It also turns the alternative font off, so a test that wants that
    // font selects it afterwards.
    explicit Signes(TextesDeTest& textes, bool glyphes = false)
    {
        textes.symboles(glyphes, false);
        MiseEnForme::services.NomSigneCouleur = [glyphes](int16_t k, int16_t s, int16_t f) {
            static const char* noms[] = {"?", "Bélier", "Taureau", "Gémeaux", "Cancer", "Lion", "Vierge", "Balance",
                                         "Scorpion", "Sagittaire", "Capricorne", "Verseau", "Poissons"};
            TypTexteCouleur r;
            // Signs count from 1, so sign 5 gives E. This branch needs s in 1 to 12, while the
            // name branch answers ? outside that range.
            if (glyphes) r.Texte = QChar(u'A' + s - 1);
            else r.Texte = QString::fromUtf8(s >= 1 && s <= 12 ? noms[s] : noms[0]);
            r.Symbole = glyphes;
            // Each sign has its own colour, so a test can tell whether the sign's colour or the
            // caller's reached the result.
            r.Couleur = 0x0000FF * s;
            return r;
        };
    }
};

}  // namespace

TEST(MiseEnFormePositions, PositionWithItsSign)
{
    TextesDeTest textes;
    Signes signes(textes);
    // 123.456789 is four signs of 30 degrees plus 3.456789, hence the fifth sign and 3° 27.4'. The
    // unused seconds leave a second blank before the name.
    const TypTexteCouleur c = FormatPositionPoint(0, 3, 0, 0, false, false, 123.456789, 0x112233);
    EXPECT_EQ(c.Texte, QString::fromUtf8("03° 27'  Lion"));
    EXPECT_FALSE(c.Symbole);
    EXPECT_EQ(c.Couleur, 0x112233);
    EXPECT_EQ(CelluleTableau.Couleur, 0x112233);

    // The seconds flag writes code 8; a colour of -1 keeps the cell's colour (the sign's).
    const TypTexteCouleur s = FormatPositionPoint(0, 3, 0, 0, false, true, 123.456789, -1);
    // 0.456789 degree is 27.407 minutes, and 0.407 minute is 24.4 seconds.
    EXPECT_EQ(s.Texte, QString::fromUtf8("03° 27' 24\" Lion"));
    EXPECT_EQ(s.Couleur, 5 * 0x0000FF);

    // A longitude beyond 360 is reduced first.
    EXPECT_EQ(FormatPositionPoint(0, 3, 0, 0, false, false, 483.456789, 0).Texte, QString::fromUtf8("03° 27'  Lion"));
}

TEST(MiseEnFormePositions, NoValueMarks)
{
    TextesDeTest textes;
    Signes signes(textes);
    for (const double marque : {360000.0, 360360.0}) {
        // Cleared on each pass, so the check below proves that this very call wrote the colour,
        // even with no position to show.
        CelluleTableau.Couleur = 0;
        const TypTexteCouleur c = FormatPositionPoint(0, 3, 0, 0, true, false, marque * kDegresParRadian, 0x445566);
        EXPECT_EQ(c.Texte, QStringLiteral(".."));
        EXPECT_EQ(CelluleTableau.Couleur, 0x445566);
    }
    EXPECT_EQ(FormatValeur(4, 360000.0, false), QStringLiteral(".."));
    EXPECT_EQ(FormatValeur(4, 360360.0, false), QStringLiteral(".."));
    EXPECT_FALSE(FormatValeurRecord(4, 360360.0, false).Symbole);
}

TEST(MiseEnFormePositions, RetrogradeMarks)
{
    TextesDeTest textes;
    Signes signes(textes);
    EXPECT_EQ(FormatPositionPoint(0, 3, 0, 0, true, false, 123.456789, 0).Texte, QString::fromUtf8("03° 27'  Lion R"));
    // The fourth argument picks the wording: 0 gives the letter R, 4 the whole word of text 3059.
    EXPECT_EQ(FormatPositionPoint(0, 3, 0, 4, true, false, 123.456789, 0).Texte,
              QString::fromUtf8("03° 27'  Lion Rétrograde"));

    // Codes other than 343 answer ?, so a request for the wrong symbol would show in the text.
    MiseEnForme::services.CaractereSymbole = [](int16_t code) {
        return code == 343 ? QStringLiteral("r") : QStringLiteral("?");
    };
    // Replaces the naming service installed by the first Signes and turns the symbol font on, so
    // Lion becomes the glyph E.
    Signes glyphes(textes, true);
    EXPECT_EQ(FormatPositionPoint(0, 3, 0, 0, true, false, 123.456789, 0).Texte, QString::fromUtf8("03° 27'  E r"));
    textes.symboles(true, true);   // alternative font: the sign glyph goes between the markers
    EXPECT_EQ(FormatPositionPoint(0, 3, 0, 0, true, false, 123.456789, 0).Texte, QString::fromUtf8("03° 27'  @&E@* r"));
    textes.optInt(39) = 1;         // 360-degree notation: the letter, never a glyph
    EXPECT_EQ(FormatPositionPoint(0, 3, 0, 0, true, false, 123.456789, 0).Texte, QString::fromUtf8("123° 27' @& R"));
}

TEST(MiseEnFormePositions, InvertedSignsAndMundanePositions)
{
    TextesDeTest textes;
    Signes signes(textes);
    MiseEnForme::services.SignesInversesSlot = [](int16_t slot) { return slot == 1; };
    textes.tableaux.SlotCourant = 3;
    // Inversion moves the sign by six: Lion, the fifth, becomes Verseau, the eleventh, with a star
    // added and the degrees unchanged. The call names slot 1 while slot 3 is current, which makes
    // the next check meaningful.
    EXPECT_EQ(FormatPositionSigne(false, 1, 123.456789, 4, 0), QString::fromUtf8("03°27' Verseau*"));
    EXPECT_EQ(textes.tableaux.SlotCourant, 3);   // put back

    // A level showing mundane positions: the point's mundane position, with the suffix.
    MiseEnForme::services.BasculeNiveau = [](int16_t niveau) -> int16_t { return niveau == 2 ? 597 : 0; };
    // Point 4 stands at 0.5 radian, or 28° 39' in the first sign, so the 10.0 passed below must
    // not appear. Other points answer a no-value mark, which is why point 5 shows two dots.
    MiseEnForme::services.PositionMondaine = [](int16_t point) { return point == 4 ? 0.5 : 360360.0; };
    textes.optInt(279) = 4;
    EXPECT_EQ(FormatPositionPoint(2, 4, 0, 0, false, false, 10.0, 0).Texte, QString::fromUtf8("28° 39' ar Bélier"));
    EXPECT_EQ(textes.tableaux.SlotCourant, 2);   // left at the slot of the mundane position
    EXPECT_EQ(FormatPositionPoint(2, 5, 0, 0, false, false, 10.0, 0).Texte, QStringLiteral(".."));
}

TEST(MiseEnFormePositions, MarksOfZodiacOccultationAndFiles)
{
    TextesDeTest textes;
    Signes signes(textes);
    // True for slot 1 only, and only when asked with -1, so the P depends on the slot being
    // formatted.
    MiseEnForme::services.ZodiaqueDeLaCarte = [](int16_t slot, int16_t v) { return v == -1 && slot == 1; };
    EXPECT_EQ(FormatPositionPoint(1, 3, 0, 0, false, false, 123.456789, 0).Texte, QString::fromUtf8("03° 27'  Lion P"));
    EXPECT_EQ(FormatPositionPoint(0, 3, 0, 0, false, false, 123.456789, 0).Texte, QString::fromUtf8("03° 27'  Lion"));

    MiseEnForme::services.PointOcculte = [](int16_t point, int16_t) { return point == 3; };
    MiseEnForme::services.EstRechercheDates = [](int16_t c) { return c == 98; };
    textes.optInt(276) = 1;
    // Under this command the short half of text 5372 is appended in parentheses. A third argument
    // of 4 puts the long half in front instead, followed by the French separator, a blank and a
    // colon.
    CommandeTrace = 78;
    EXPECT_EQ(FormatPositionPoint(0, 3, 0, 0, false, false, 123.456789, 0).Texte,
              QString::fromUtf8("03° 27'  Lion (occ.)"));
    EXPECT_EQ(FormatPositionPoint(0, 3, 4, 0, false, false, 123.456789, 0).Texte,
              QString::fromUtf8(" occultation :03° 27'  Lion"));
    EXPECT_EQ(FormatPositionPoint(0, 3, 0, 0, false, false, 123.456789, 0).Couleur, 0);
    CommandeTrace = 98;   // no occultation marks on date searches
    EXPECT_EQ(FormatPositionPoint(0, 3, 0, 0, false, false, 123.456789, 0).Texte, QString::fromUtf8("03° 27'  Lion"));
    // This command drops the marks too, although the stub above does not count it as a date
    // search.
    CommandeTrace = 339;
    EXPECT_EQ(FormatPositionPoint(0, 3, 0, 0, false, false, 123.456789, 0).Texte, QString::fromUtf8("03° 27'  Lion"));

    // Command 339 is still set, which keeps the occultation mark out of this check. A point
    // without a file gets a leading tilde, and light grey overrides the colour passed by the
    // caller.
    FC::services.EstPointSansFichier = [](int16_t, int16_t point) { return point == 3; };
    MiseEnForme::services.CouleurGrisClair = [] { return 0xC0C0C0; };
    const TypTexteCouleur c = FormatPositionPoint(0, 3, 0, 0, false, false, 123.456789, 0x112233);
    EXPECT_EQ(c.Texte, QString::fromUtf8("~ 03° 27'  Lion"));
    EXPECT_EQ(c.Couleur, 0xC0C0C0);
}

TEST(MiseEnFormePositions, MarksGoBeforeTheAlternativeFontRun)
{
    TextesDeTest textes;
    QString t = QStringLiteral("03°27' @&E@*");
    InsererMarque(t, QStringLiteral("p"));
    EXPECT_EQ(t, QStringLiteral("03°27' @&E@*p"));   // alternative font not selected: appended
    textes.symboles(true, true);
    // The mark now goes just before @&, which opens the glyph run; the p added earlier stays
    // behind the closing @*.
    InsererMarque(t, QStringLiteral("x"));
    EXPECT_EQ(t, QStringLiteral("03°27' x@&E@*p"));
}

TEST(MiseEnFormePositions, StartCodesAndUnequalConstellations)
{
    TextesDeTest textes;
    Signes signes(textes);
    // Code 112 replaces the whole position by decimal degrees to four places, without a sign. Code
    // 991 below keeps the sign and shows seconds although the flag is false.
    CodeDemarrage = 112;
    EXPECT_EQ(FormatPositionPoint(0, 3, 0, 0, false, false, 123.456789, 0).Texte, QStringLiteral("123.4568"));
    CodeDemarrage = 991;
    EXPECT_EQ(FormatPositionPoint(0, 3, 0, 0, false, false, 123.456789, 0).Texte,
              QString::fromUtf8("03° 27' 24\" Lion"));
    CodeDemarrage = 0;
    // The sign name is now left out, yet the degrees still count within a 30-degree sign until
    // option 11 asks for the full longitude.
    MiseEnForme::services.ConstellationsInegalesActives = [] { return true; };
    EXPECT_EQ(FormatPositionPoint(0, 3, 0, 0, false, false, 123.456789, 0).Texte, QString::fromUtf8("03° 27' "));
    textes.optInt(11) = 1;
    EXPECT_EQ(FormatPositionPoint(0, 3, 0, 0, false, false, 123.456789, 0).Texte, QString::fromUtf8("123° 27' "));
    EXPECT_EQ(FormatPositionPoint(0, 3, 0, 0, false, true, 123.456789, 0).Texte, QString::fromUtf8("123° 27' 24\""));
}

TEST(MiseEnFormePositions, ValueColumns)
{
    TextesDeTest textes;
    struct Cas { int16_t genre; double valeur; const char* attendu; };
    // 0.5 radian is 28.648 degrees, rounded to 28°39'. Kinds 2 and 5 write N or S in place of a
    // sign, and 0.0001, which rounds to 00°00', gets blanks. Kind 6 drops a leading zero and fills
    // seven characters, so 0.05 has six decimals and 12.345678 keeps four. Kind 10 reads the
    // degrees as hours and takes off 24: 4.648 hours is +04h39m.
    const Cas cas[] = {
        {3, 0.0, ".."}, {20, 0.0, ".."}, {6, 0.0, ".."}, {11, 0.0, ".."},
        {7, -0.5, "-28°39'"}, {7, 0.5, "+28°39'"}, {8, -0.5, "-028°39'"},
        {2, 0.0001, "00°00'  "}, {2, 0.5, "28°39' N"}, {5, -0.5, "28°39' S"},
        {6, 0.05, ".050000"}, {6, 12.345678, "12.3457"}, {11, 123.6, "124."},
        {3, -0.5, "-28°39'"}, {4, 0.5, "028°39'"}, {1, 0.5, "028°39'"},
        {10, 0.5, "+04h39m"}, {12, 0.5, "+28°39'"}, {19, 0.5, "028°39'eh"},
        {15, 0.5, "29"}, {21, 0.5, "29"}, {0, 0.5, "29"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(FormatValeur(c.genre, c.valeur, false), QString::fromUtf8(c.attendu)) << c.genre << " " << c.valeur;

    // Seconds when the ephemeris files are open and asked for, or under the start codes.
    MiseEnForme::services.FichierEphemerides = [](int16_t) -> int16_t { return 3; };
    // For kind 4 both this option and the last argument must be on. 28.648 degrees then reads
    // 28°38'52", the minutes no longer rounded up, and kind 6 gains two decimals.
    textes.optInt(273) = 1;
    EXPECT_EQ(FormatValeur(4, 0.5, true), QString::fromUtf8("028°38'52\""));
    EXPECT_EQ(FormatValeur(4, 0.5, false), QString::fromUtf8("028°39'"));
    EXPECT_EQ(FormatValeur(6, 0.05, true), QStringLiteral(".05000000"));
    CentreSlot[0] = 1;   // heliocentric slot: no seconds
    EXPECT_EQ(FormatValeur(4, 0.5, true), QString::fromUtf8("028°39'"));
    CentreSlot[0] = 0;
    textes.optInt(273) = 0;
    EXPECT_EQ(FormatValeur(1, 0.5, true), QString::fromUtf8("028°38'52\""));   // kind 1 needs the files only
    // The start codes act with the last argument false and option 273 off. 61 brings seconds, 1000
    // turns kind 10 from hours to degrees, and 381 turns kind 12 from degrees to hours.
    CodeDemarrage = 61;
    EXPECT_EQ(FormatValeur(2, 0.5, false), QString::fromUtf8("28°38'52\" N"));
    CodeDemarrage = 1000;
    EXPECT_EQ(FormatValeur(10, 0.5, false), QString::fromUtf8("+028°39'"));
    CodeDemarrage = 381;
    EXPECT_EQ(FormatValeur(12, 0.5, false), QString::fromUtf8("+04h39m"));

    const TypTexteCouleur r = FormatValeurRecord(7, -0.5, false);
    EXPECT_EQ(r.Texte, QString::fromUtf8("-28°39'"));
    EXPECT_EQ(r.Couleur, 0);
}

TEST(MiseEnFormePositions, HeadingsAndLabels)
{
    TextesDeTest textes;
    EXPECT_EQ(TitreColonnePlanetes(false), QString::fromUtf8("Planètes"));
    int16_t drapeauxVus = 0;
    // The stub records its third argument, which shows that the heading asks with 4 for plain text
    // and with 2 under the symbol font.
    MiseEnForme::services.NomMaison = [&](int16_t, int16_t maison, int16_t f) {
        drapeauxVus = f;
        return TypTexteCouleur{0, QStringLiteral("Maisons"), false, 0};
    };
    EXPECT_EQ(TitreColonnePlanetes(true), QStringLiteral("Maisons"));
    EXPECT_EQ(drapeauxVus, 4);
    textes.symboles(true, false);
    EXPECT_EQ(TitreColonnePlanetes(false), QStringLiteral("Pla."));
    TitreColonnePlanetes(true);
    EXPECT_EQ(drapeauxVus, 2);

    textes.symboles(false, false);
    CelluleTableau.Texte = QStringLiteral("Lune");
    // Marks change the shared cell and pile up: 2 puts <> in front, 1 then puts parentheses round
    // the result, and 3 leaves it alone.
    AjouterMarqueLibelle(2);
    EXPECT_EQ(CelluleTableau.Texte, QStringLiteral("<>Lune"));
    AjouterMarqueLibelle(1);
    EXPECT_EQ(CelluleTableau.Texte, QStringLiteral("(<>Lune)"));
    AjouterMarqueLibelle(3);
    EXPECT_EQ(CelluleTableau.Texte, QStringLiteral("(<>Lune)"));
    CelluleTableau.Texte = QStringLiteral("Lune");
    // The caller gives only the opening bracket, here with its blank; the closing one is worked
    // out from it.
    EncadrerLibelle(QStringLiteral(" ["));
    EXPECT_EQ(CelluleTableau.Texte, QStringLiteral(" [Lune]"));

    textes.symboles(true, true);
    // With the alternative font and a cell flagged as symbols, the same calls write other
    // characters: + for <>, and x and y for the brackets.
    CelluleTableau.Symbole = true;
    CelluleTableau.Texte = QStringLiteral("N");
    AjouterMarqueLibelle(2);
    EXPECT_EQ(CelluleTableau.Texte, QStringLiteral("+N"));
    EncadrerLibelle(QStringLiteral("["));
    EXPECT_EQ(CelluleTableau.Texte, QStringLiteral("x+Ny"));
}

}  // namespace essai_miseenforme_positions
