// Naming of aspects, search events, houses, zodiacs, systems and methods.
#include "options/Orbes.h"
#include "core/Messages.h"
#include "core/Vb.h"
#include "test_noms_commun.h"

namespace essai_noms_aspects {

using namespace GestionOptions;
using Ressources::Texte;
using Ressources::TextePartie;

namespace {

// EtatNoms clears the options and hooks first, then the French texts are loaded, then the zodiac
// names are filled. A failed load stops the set-up, so no test body runs without its texts.
class NomsAspectsFR : public EtatNoms {
protected:
    void SetUp() override
    {
        EtatNoms::SetUp();
        ASSERT_TRUE(m_langue.charge());
        InitNomsZodiaque();
    }
    // TexteAspect takes the aspect code from the global AspectCourant, not from an argument. A
    // test that calls this helper therefore also changes AspectCourant, GenreAspect and
    // AngleAspectCourant.
    QString Aspect(int16_t code, int16_t flags)
    {
        AspectCourant = code;
        return TexteAspect(flags).Texte;
    }
    LangueChargee m_langue{1, QStringLiteral("FR")};
};

}  // namespace

TEST_F(NomsAspectsFR, NamesAnglesAndShortForms)
{
    // Programmable aspect n keeps its angle in OptReel[73 + n] and its name carries n + 1. Aspect
    // 1 is thus OptReel[74], named with a 2, and aspect 6 is OptReel[79], named with a 7.
    OptReel[74] = 72.5;   // programmable aspect 1 (code 26)
    struct Cas { int16_t code; int16_t flags; QString attendu; };
    // Flags add up: 4 asks for the name, 1 for the angle on three digits, so 5 gives both, as in
    // 040 and its name. Flag 32 gives the angle with one decimal and 33 with two, but a whole
    // angle such as 180° shows no decimals. Code 22 is two sevenths of the circle, 102.857, hence
    // 103.
    const Cas cas[] = {
        {5, 4, Texte(1477)},
        {55, 4, Texte(1477)},                             // 51 to 91 stand for 1 to 41
        {26, 4, Texte(1489) + QStringLiteral(" 2")},
        {3, 1, QStringLiteral("060")},
        {21, 33, QStringLiteral("51.43°")},
        {21, 32, QStringLiteral("51.4°")},
        {22, 1, QStringLiteral("103")},
        {7, 33, QStringLiteral("180°")},
        {3, 2, QStringLiteral("60°")},
        {21, 2, QStringLiteral("51.4°")},
        {9, 2, QStringLiteral("%")},                      // stelliums give their notation
        {-3, 2, u' ' + Texte(2067)},                      // a blank even before an empty text
        {3, 8, QStringLiteral("060")},                    // no symbol font: the angle instead of the glyph
        {26, 2, QStringLiteral("m2")},
        {31, 1, QStringLiteral("==")},                    // parallels keep their notation
        {33, 5, QStringLiteral("Ant ") + Texte(3237)},
        {-34, 4, QStringLiteral("Série 3")},
        {14, 5, QStringLiteral("040 ") + Texte(3007)},
        {12, 8, QStringLiteral("108")},
        {12, 2, QStringLiteral("108°")},                  // harmonics give their angle
        {90, 4, QString()},                               // 40 is not in the table
    };
    AvecFonteSymboles = false;
    for (const Cas& c : cas) EXPECT_EQ(Aspect(c.code, c.flags), c.attendu) << c.code << " flags " << c.flags;
}

TEST_F(NomsAspectsFR, KindAngleColourAndSymbolFlag)
{
    // The colour slot is the aspect code plus 147: code 3 reads slot 150 and code 5 reads slot
    // 152.
    OptCouleur[150] = 0xABCDEF;   // colour slot of the sextile
    OptCouleur[152] = -1;         // −1 reads as 0
    AspectCourant = 3;
    int16_t f = 1;
    TypTexteCouleur r = TexteAspect(f);
    EXPECT_EQ(GenreAspect, 0);
    EXPECT_FLOAT_EQ(AngleAspectCourant, 60);
    EXPECT_EQ(NumeroTexteNom, 1475);
    EXPECT_EQ(r.Couleur, 0xABCDEF);
    AspectCourant = 5;
    EXPECT_EQ(TexteAspect(f).Couleur, 0);
    // A glyph with the symbol font: one character in the font.
    AvecFonteSymboles = true;
    Voisins.CaractereSymbole = [](int16_t n) { return QString(QChar(n - 300)); };
    AspectCourant = 4;
    f = 8;
    r = TexteAspect(f);
    EXPECT_EQ(r.Texte, QString(QChar(41)));
    EXPECT_TRUE(r.Symbole);
    // Flag 128 asks for the glyph only when option 76 is 1.
    f = 128;
    // Option 76 is still 0 from the set-up, so the three-digit angle comes back although the
    // symbol font is on.
    EXPECT_EQ(TexteAspect(f).Texte, QStringLiteral("090"));
    OptInt[76] = 1;
    f = 128;
    EXPECT_EQ(TexteAspect(f).Texte, QString(QChar(41)));
    // An aspect without glyph writes its notation; a programmable one its angle.
    AspectCourant = 10;
    f = 8;
    EXPECT_EQ(TexteAspect(f).Texte, QStringLiteral("d1"));
    OptReel[73] = 25.5;
    AspectCourant = 25;
    f = 8;
    EXPECT_EQ(TexteAspect(f).Texte, QStringLiteral("25.5"));
    EXPECT_EQ(GenreAspect, 3);
    // An unknown code: empty text, angle 0, kind unchanged.
    GenreAspect = 5;
    AspectCourant = 40;
    f = 4;
    r = TexteAspect(f);
    EXPECT_EQ(r.Texte, QString());
    EXPECT_EQ(AngleAspectCourant, 0);
    EXPECT_EQ(GenreAspect, 5);
}

TEST_F(NomsAspectsFR, SchoolPresetNamesAspectGroups)
{
    // With this preset a name starts with the short text of a group, and the brackets follow it.
    OptInt[92] = 23;
    EXPECT_EQ(Aspect(4, 4), Ressources::TexteCourt(5313) + QStringLiteral("  ()") + u' ' + Texte(1476));
    // This is five fourteenths of the circle, about 128.57 degrees. At that angle code 27 is named
    // by its group and its notation m3, not by the numbered name that programmable aspects have
    // elsewhere.
    OptReel[75] = 360.0 / 14 * 5;
    EXPECT_EQ(Aspect(27, 4), Ressources::TexteCourt(5315) + QStringLiteral("  (m3)"));
}

TEST_F(NomsAspectsFR, EventCodesHaveNoNameAndShowNoBox)
{
    // The single-point events of the date searches, from the declination at the obliquity (92)
    // to the retrograde zone (109): no aspect name, and no empty box in the user's way.
    Messages::Enregistreur enr;
    // The recorder is created before the first call, so a box raised by one of these codes lands
    // in its list and is printed if the check fails.
    for (const int16_t code : {92, 95, 98, 102, 109}) EXPECT_EQ(Aspect(code, 4), QString()) << code;
    EXPECT_TRUE(enr.textes.isEmpty()) << qPrintable(enr.textes.join(u'|'));
}

TEST_F(NomsAspectsFR, NatalDistance)
{
    CommandePrecedente = 181;
    // Options 84 and 85 choose the two points whose longitudes are subtracted.
    OptInt[84] = 0;
    OptInt[85] = 1;
    // The distance is the first longitude minus the second, brought into one turn: 10 - 300 =
    // -290, plus 360 gives 70.0. It is not the shorter arc: 250 - 10.25 = 239.75 stays above 180
    // and rounds to 239.8.
    LongitudePoint[0][0] = 10 * Vb::Degre;
    LongitudePoint[0][1] = 300 * Vb::Degre;
    EXPECT_EQ(Aspect(80, 4), QStringLiteral("70.0"));
    EXPECT_EQ(GenreAspect, 1);
    LongitudePoint[0][0] = 250 * Vb::Degre;
    LongitudePoint[0][1] = 10.25 * Vb::Degre;
    EXPECT_EQ(Aspect(80, 4), QStringLiteral("239.8"));
    // Under this other command code 80 has a fixed text and the longitudes play no part.
    CommandePrecedente = 113;
    EXPECT_EQ(Aspect(80, 4), Texte(5469));
}

TEST_F(NomsAspectsFR, ReverseLookUps)
{
    // A look-up returns the angle and the name, and also leaves the code it found in
    // AspectCourant, here 22.
    EXPECT_EQ(TexteAspectCode(QStringLiteral("s2")), QStringLiteral("103 ") + Texte(1487));
    EXPECT_EQ(AspectCourant, 22);
    EXPECT_EQ(TexteAspectCode(QStringLiteral("d1")), QStringLiteral("036 ") + Texte(1480));
    OptReel[79] = 165;   // programmable 6 = code 42
    // A programmable aspect is found by its angle written as text, where the two before it were
    // found by their notation.
    EXPECT_EQ(TexteAspectCode(QStringLiteral("165")), QStringLiteral("165 ") + Texte(1489) + QStringLiteral(" 7"));
    EXPECT_EQ(AspectCourant, 42);
    EXPECT_EQ(TexteAspectCode(QStringLiteral("zz")), QString());

    FlagsAffichageAspects[5] = 1;
    EXPECT_EQ(AngleAspectNom(5, QStringLiteral("135")), 135);
    // The first argument picks the display flags, not the aspect. Flags 33 write the 51.43 aspect
    // with its degree sign, so the text without the sign matches none and gives 999, the value for
    // no match.
    FlagsAffichageAspects[6] = 33;
    EXPECT_EQ(AngleAspectNom(6, QStringLiteral("51.43°")), 999);   // the degree sign is taken off the text only
    EXPECT_EQ(AngleAspectNom(5, QStringLiteral("999")), 999);

    // The hook makes each symbol number a readable text, which the look-up compares with its
    // input. Symbols 339 and 340 both lead to code 6, and a symbol that matches nothing gives 99.
    Voisins.GetCaractereSymbole = [](int16_t n) { return QStringLiteral("g%1").arg(n); };
    struct Cas { const char* texte; int16_t attendu; };
    for (const Cas c : {Cas{"g346", 12}, {"g339", 6}, {"g340", 6}, {"g335", 2}, {"g334", 99}})
        EXPECT_EQ(NumeroAspectSymbole(QString::fromLatin1(c.texte)), c.attendu) << c.texte;
}

TEST_F(NomsAspectsFR, SearchEventsAndMotion)
{
    // Capitals for the letters and small letters for the glyphs show which of the four globals a
    // result was taken from.
    LettreRetrograde = QStringLiteral("R");
    LettreDirect = QStringLiteral("D");
    GlypheRetrograde = QStringLiteral("r");
    GlypheDirect = QStringLiteral("d");
    OptCouleur[245] = 77;
    bool glyphe = true, lettre = false;
    struct Cas { int16_t code; bool* g; QString texte; int32_t numero; int16_t genre; bool symbole; };
    // Asking for a glyph does not ensure one: 92 and 102 still give words, with the symbol flag
    // off. NumeroTexteNom need not be the number of the text shown either: 92 shows text 3386 and
    // leaves 3384, and 106 shows 4279 and leaves 4278.
    const Cas cas[] = {
        {92, &glyphe, Texte(3386), 3384, 7, false},
        {98, &glyphe, QStringLiteral("r"), 3379, 6, true},
        {98, &lettre, QStringLiteral("R"), 3379, 6, false},
        {109, &glyphe, QStringLiteral("d d"), 4273, 6, true},
        {102, &glyphe, Texte(3514).toLower(), 3512, 10, false},
        {111, &glyphe, QStringLiteral("°Cnj2"), 4824, 6, false},
        {106, &lettre, Texte(4279), 4278, 11, false},
    };
    for (const Cas& c : cas) {
        int16_t code = c.code;
        const TypTexteCouleur r = NomEvenementRecherche(*c.g, code);
        EXPECT_EQ(r.Texte, c.texte) << c.code;
        EXPECT_EQ(NumeroTexteNom, c.numero) << c.code;
        EXPECT_EQ(GenreAspect, c.genre) << c.code;
        EXPECT_EQ(r.Symbole, c.symbole) << c.code;
        EXPECT_EQ(r.Couleur, 77);
    }
    // Code 112 lies past the events: the text is empty and the 5 put in NumeroTexteNom beforehand
    // stays.
    int16_t hors = 112;
    NumeroTexteNom = 5;
    EXPECT_EQ(NomEvenementRecherche(glyphe, hors).Texte, QString());
    EXPECT_EQ(NumeroTexteNom, 5);

    // A speed of exactly zero counts as direct; only the negative one gives the retrograde sign.
    double plus = 0.0, moins = -0.1;
    EXPECT_EQ(SymboleSens(lettre, plus), QStringLiteral("D"));
    EXPECT_EQ(SymboleSens(glyphe, moins), QStringLiteral("r"));
    // With both font flags on, the same glyph request gives the letter global instead of the glyph
    // one.
    AvecFonteSymboles = FonteSymbolesA = true;
    EXPECT_EQ(SymboleSens(glyphe, moins), QStringLiteral("R"));
}

TEST(NomsRomains, RomanNumerals)
{
    struct Cas { int16_t n; const char* r; };
    // The largest number written is 3998; 3999, zero and negative numbers give an empty text. 1994
    // shows the subtractive pairs: M, CM, XC, IV.
    for (const Cas c : {Cas{1, "I"}, {4, "IV"}, {9, "IX"}, {14, "XIV"}, {49, "XLIX"}, {400, "CD"}, {1994, "MCMXCIV"},
                        {3998, "MMMCMXCVIII"}, {3999, ""}, {0, ""}, {-5, ""}})
        EXPECT_EQ(ChiffreRomain(c.n), QString::fromLatin1(c.r)) << c.n;
    struct Rev { const char* t; int16_t n; };
    for (const Rev c : {Rev{"I", 1}, {"VIII", 8}, {"XII", 12}, {"XIII", 0}, {"xii", 0}, {"IIII", 0}, {"", 0}})
        EXPECT_EQ(NumeroRomain(QString::fromLatin1(c.t)), c.n) << c.t;
}

TEST_F(NomsAspectsFR, Houses)
{
    bool plier = true, droit = false;
    OptCouleur[218] = 9;
    int16_t h = 13, f4 = 4, f1 = 1, f0 = 0, f2 = 2;
    // System 18 folds on eight houses, so house 13 becomes 13 - 8 = 5. Under system 0 the fold is
    // on twelve and the same house gives 1, while without folding it stays XIII.
    SystemeMaisonsSlot[0] = 18;
    TypTexteCouleur r = NomMaison(plier, h, f4);
    EXPECT_EQ(r.Texte, Texte(1434) + QStringLiteral(" 5"));
    EXPECT_EQ(r.Couleur, 9);
    EXPECT_EQ(NumeroTexteNom, 1434);
    SystemeMaisonsSlot[0] = 0;
    h = 13;
    EXPECT_EQ(NomMaison(plier, h, f1).Texte, QStringLiteral("I"));
    EXPECT_EQ(NomMaison(droit, h, f1).Texte, QStringLiteral("XIII"));
    h = 10;
    EXPECT_EQ(NomMaison(droit, h, f2).Texte, Texte(1468) + QStringLiteral(" 10"));
    // Flag 0 depends on the symbol font: the numeral stands alone with it and follows the word for
    // house without it.
    AvecFonteSymboles = true;
    EXPECT_EQ(NomMaison(droit, h, f0).Texte, QStringLiteral("X"));
    AvecFonteSymboles = false;
    EXPECT_EQ(NomMaison(droit, h, f0).Texte, Texte(1434) + QStringLiteral(" X"));
    h = 0;
    EXPECT_EQ(NomMaison(droit, h, f4).Texte, Texte(1469).trimmed());
    // Houses counted the other way: lowered by one, folded, then turned.
    OptInt[71] = 2;
    int16_t recu = 0;
    // House 1 lowered by one is 0, which folds to 12. The hook receives 12 and answers 13 - 12 =
    // 1, hence the I.
    Voisins.InverserMaison = [&recu](int16_t m) { recu = m; return static_cast<int16_t>(13 - m); };
    h = 1;
    EXPECT_EQ(NomMaison(plier, h, f1).Texte, QStringLiteral("I"));
    EXPECT_EQ(recu, 12);
}

TEST_F(NomsAspectsFR, ZodiacsSystemsAndMethods)
{
    auto sideral = [](const QString& mot) { return Ressources::TexteParametres(1515, {QStringLiteral("|1"), mot}); };
    EXPECT_EQ(NomZodiaque(0), Texte(1513));
    EXPECT_EQ(NomZodiaque(5), sideral(QStringLiteral("Deluce")));
    EXPECT_EQ(NomZodiaque(12), sideral(QString::fromUtf8("Spica à 180°51'")));
    EXPECT_EQ(NomZodiaque(-1), Texte(4394));
    // An index past the table still gives the sidereal sentence, with an empty name in it.
    EXPECT_EQ(NomZodiaque(40), sideral(QString()));
    OptInt[6] = 4;
    OptInt[167] = 2;
    EXPECT_EQ(NomZodiaqueCourant(), Texte(1517));
    // The levels start at -2, where the options decide the zodiac. A value in this level's entry
    // takes precedence over them.
    ZodiaquesNiveaux[1] = 0;
    EXPECT_EQ(NomZodiaqueCourant(), Texte(1514));

    EXPECT_EQ(NomSystemeMaisons(18, false), Texte(3482));
    // The start code alone changes the name of system 18, so it is put back to 0 before the next
    // names are checked.
    CodeDemarrage = 410;
    EXPECT_EQ(NomSystemeMaisons(18, false), QString::fromUtf8("Octoscope, Maisons égales Asc=début M1"));
    CodeDemarrage = 0;
    EXPECT_EQ(NomSystemeMaisons(-6, true), Texte(5482));
    EXPECT_EQ(NomSystemeMaisons(101, false), QStringLiteral("Witte ") + NomsPoints[14]);
    EXPECT_EQ(NomSystemeMaisons(50, false), QString());
    OptInt[71] = 2;
    EXPECT_EQ(NomSystemeMaisons(20, false), QStringLiteral("N.Brassel (") + Texte(2172) + u')');

    struct Offre { int16_t s; int32_t code; bool attendu; };
    // Some systems are offered only under certain start codes: 19 is refused under 0 and accepted
    // under 181, and 21 needs 92 in the same way.
    for (const Offre o : {Offre{-7, 0, true}, {18, 0, true}, {19, 0, false}, {19, 181, true}, {20, 61, true},
                          {21, 0, false}, {21, 92, true}, {106, 0, true}, {107, 0, false}, {-1, 0, false}}) {
        CodeDemarrage = o.code;
        EXPECT_EQ(SystemeMaisonsOffert(o.s), o.attendu) << o.s << " " << o.code;
    }
    CodeDemarrage = 0;

    bool suffixe = false;
    EXPECT_EQ(NomMethodeDominante(4, suffixe, 0), QStringLiteral("Odile Telmane"));
    suffixe = true;
    EXPECT_EQ(NomMethodeDominante(4, suffixe, 0), Texte(1681) + QStringLiteral(" Odile Telmane"));
    // A third argument of 2 asks for the short form: the prefix is cut to two letters and a point,
    // and the first name is dropped. The value -2 below adds a text in brackets instead.
    EXPECT_EQ(NomMethodeDominante(4, suffixe, 2), Texte(1681).left(2) + QStringLiteral(".Telmane"));
    suffixe = false;
    EXPECT_EQ(NomMethodeDominante(0, suffixe, -2),
              Ressources::TexteParametres(4137, {QStringLiteral("|1"), QString::fromUtf8("Théodor Diruzuze")}) +
                  QStringLiteral(" (") + Texte(1492) + u')');
    suffixe = true;
    EXPECT_EQ(NomMethodeDominante(23, suffixe, 2), QStringLiteral("Certif."));
    // The suffix flag is passed by reference and method 23 clears it, so a caller must set it
    // again before using it for another method.
    EXPECT_FALSE(suffixe);
    EXPECT_EQ(NomMethodeDominante(7, suffixe, 0), QString());

    EXPECT_EQ(NomSystemeDirections(7), Texte(1525) + QStringLiteral(" (") + Texte(1683) + QString::fromUtf8("=0°)"));
    EXPECT_EQ(NomSystemeDirections(3), QString());
    EXPECT_EQ(NomCritere(4), Texte(1613));
    EXPECT_EQ(NomCritere(-5), Texte(3257));
    // Numbers without an entry give an empty text, whereas a negative criterion such as -5 can
    // have a name of its own.
    EXPECT_EQ(NomCritere(13), QString());
    OptInt[4] = 1;
    EXPECT_EQ(NomCoordonnee(17), Texte(4660) + u' ' + Texte(1418));
    EXPECT_EQ(NomCoordonnee(20), Texte(5325));
    EXPECT_EQ(NomCoordonnee(0), QString());
    EXPECT_EQ(NomSystemeTermes(7), Texte(3299) + QStringLiteral(" 6"));
    EXPECT_EQ(NomSystemeTermes(8), Texte(3302));
    EXPECT_EQ(NomSystemeTermes(9), QString());
}

TEST(FormatNombre, Patterns)
{
    struct Cas { double v; const char* f; const char* r; };
    // Halves round away from zero: 2.5 gives 3 and -1.25 gives -1.3. A 0 in the pattern forces a
    // digit, as in 007 and 36.000, while # lets it drop, so 0.5 becomes .5.
    for (const Cas c : {Cas{51.428571, "#0.00", "51.43"}, {51.428571, "#0.0", "51.4"}, {102.857, "000", "103"},
                        {0.25, "#0.0", "0.3"}, {7.0, "000", "007"}, {2.5, "#0", "3"}, {-1.25, "#0.0", "-1.3"},
                        {0.5, "#.#", ".5"}, {22.5, "#.#", "22.5"}, {36, "#0.000", "36.000"}})
        EXPECT_EQ(FormatNombre(c.v, QString::fromLatin1(c.f)), QString::fromLatin1(c.r)) << c.v << " " << c.f;
}

}  // namespace essai_noms_aspects
