// Naming of signs and points.
#include "test_noms_commun.h"

namespace essai_noms_points {

using namespace GestionOptions;
using Ressources::Texte;
using Ressources::TextePartie;

namespace {

class NomsPointsFR : public EtatNoms {
protected:
    void SetUp() override
    {
        EtatNoms::SetUp();
        ASSERT_TRUE(m_langue.charge());
        InitNomsZodiaque();
    }
    LangueChargee m_langue{1, QStringLiteral("FR")};
};

}  // namespace

TEST(NomsLangues, SignsAndPointsInEveryLanguage)
{
    struct Cas { int16_t langue; const char* code; const char* signe0; const char* signe11; const char* abrev0;
                 const char* point0; const char* point5; const char* abrev1; };
    const Cas cas[] = {
        {1, "FR", "Bélier", "Poissons", "Bél", "Soleil", "Jupiter", "Lun"},
        {2, "US", "Aries", "Pisces", "Ari", "Sun", "Jupiter", "Moo"},
        {3, "IT", "Ariete", "Pesci", "Ari", "Sole", "Giove", "Lun"},
        {4, "SP", "Aries", "Piscis", "Ari", "Sol", "Júpiter", "Lun"},
    };
    for (const Cas& c : cas) {
        LangueChargee l(c.langue, QString::fromLatin1(c.code));
        ASSERT_TRUE(l.charge()) << c.code;
        SlotCourant = 0;
        InversionSignesSlot = {};
        ModeAffichage = 0;
        TypeDessinCarte = 0;
        InitNomsZodiaque();
        EXPECT_EQ(NomSigne(0), QString::fromUtf8(c.signe0)) << c.code;
        EXPECT_EQ(NomSigne(11), QString::fromUtf8(c.signe11)) << c.code;
        int16_t k = 0;
        EXPECT_EQ(NomSigneCouleur(k, 1, 2).Texte, QString::fromUtf8(c.abrev0)) << c.code;
        EXPECT_EQ(NomPoint(0), QString::fromUtf8(c.point0)) << c.code;
        EXPECT_EQ(NomPoint(5), QString::fromUtf8(c.point5)) << c.code;
        EXPECT_EQ(AbreviationPoint(1), QString::fromUtf8(c.abrev1)) << c.code;
    }
}

TEST_F(NomsPointsFR, SignNamesAbbreviationsAndColours)
{
    OptCouleur[181] = 0x123456;
    OptCouleur[192] = 0x654321;
    int16_t k = 0;
    TypTexteCouleur r = NomSigneCouleur(k, 1, 4);
    EXPECT_EQ(r.Texte, QString::fromUtf8("Bélier"));
    EXPECT_FALSE(r.Symbole);
    EXPECT_EQ(r.Couleur, 0x123456);
    // Abbreviation and name together: the abbreviation, a blank and the name.
    EXPECT_EQ(NomSigneCouleur(k, 12, 6).Texte, QStringLiteral("Poi Poissons"));
    EXPECT_EQ(NomSigneCouleur(k, 12, 6).Couleur, 0x654321);
    // The dial drawing types write the fixed two-letter codes.
    for (int16_t type : {12, 13, 14, 16}) {
        TypeDessinCarte = type;
        EXPECT_EQ(NomSigneCouleur(k, 1, 2).Texte, QStringLiteral("AR")) << type;
        EXPECT_EQ(NomSigneCouleur(k, 12, 2).Texte, QStringLiteral("PI")) << type;
    }
    TypeDessinCarte = 15;
    EXPECT_EQ(NomSigneCouleur(k, 1, 2).Texte, QString::fromUtf8("Bél"));
    // Output to the table window asks for the abbreviation whatever the flags.
    TypeDessinCarte = 0;
    ModeAffichage = 3;
    EXPECT_EQ(NomSigneCouleur(k, 2, 4).Texte, QStringLiteral("Tau"));
    // −99 and below: the empty record.
    EXPECT_EQ(NomSigneCouleur(k, -99, 4).Texte, QString());
}

TEST_F(NomsPointsFR, SignGlyphSwitchAndSchemeColour)
{
    int16_t k18 = 18, k0 = 0, k40 = 40;
    AvecFonteSymboles = true;
    Voisins.GetSymboleSigne = [](int16_t s) {
        TypTexteCouleur r;
        r.Texte = QString(QChar(0x61 + s));
        r.Symbole = true;
        r.Couleur = 7;
        r.Genre = 3;
        return r;
    };
    Voisins.CouleurElement = [](int16_t i) { return 1000 + i; };
    // The glyph record comes back unchanged (its kind included) ...
    TypTexteCouleur g = NomSigneCouleur(k18, 3, 8);
    EXPECT_EQ(g.Texte, QStringLiteral("c"));
    EXPECT_TRUE(g.Symbole);
    EXPECT_EQ(g.Couleur, 7);
    EXPECT_EQ(g.Genre, 3);
    // ... except for the scheme colour under switch 18 when the scheme colours the signs.
    OptCouleur[278] = 1;
    EXPECT_EQ(NomSigneCouleur(k18, 3, 8).Couleur, 1183);
    EXPECT_EQ(NomSigneCouleur(k18, 3, 4).Couleur, 1183);
    EXPECT_EQ(NomSigneCouleur(k0, 3, 4).Couleur, 0);
    // Switch 0 forbids the glyph: the name comes instead.
    EXPECT_EQ(NomSigneCouleur(k0, 3, 8).Texte, QString::fromUtf8("Gémeaux"));
    // Any other switch allows the glyph only while its option is set.
    OptInt[40] = 0;
    EXPECT_EQ(NomSigneCouleur(k40, 3, 8).Texte, QString::fromUtf8("Gémeaux"));
    OptInt[40] = 1;
    EXPECT_EQ(NomSigneCouleur(k40, 3, 8).Texte, QStringLiteral("c"));
    // −1: the glyph, or the abbreviation when no glyph can be written.
    EXPECT_EQ(NomSigneCouleur(k18, 3, -1).Texte, QStringLiteral("c"));
    AvecFonteSymboles = false;
    EXPECT_EQ(NomSigneCouleur(k18, 3, -1).Texte, QString::fromUtf8("Gém"));
    EXPECT_EQ(NomSigneCouleur(k18, 3, 0).Texte, QString::fromUtf8("Gémeaux"));
}

TEST_F(NomsPointsFR, SignReverseLookUpAndSouthernMark)
{
    struct Cas { const char* texte; int16_t attendu; };
    for (const Cas c : {Cas{"AR", 0}, {"CP", 9}, {"PI", 11}, {"ar", -99}, {"Cp", -99}, {"", -99}, {"AR ", -99}})
        EXPECT_EQ(NumeroSigneAbrev(QString::fromLatin1(c.texte)), c.attendu) << c.texte;
    SlotCourant = 2;
    InversionSignesSlot[2] = true;
    EXPECT_EQ(NomSigne(0), QString::fromUtf8("Bélier*"));
    SlotCourant = 1;
    EXPECT_EQ(NomSigne(0), QString::fromUtf8("Bélier"));
}

TEST_F(NomsPointsFR, PointFormsByFlags)
{
    Voisins.AbrevPointTexte = [](int16_t p) { return QStringLiteral("K%1").arg(p); };
    Voisins.CouleurPoint = [](int16_t p) { return 500 + p; };
    struct Cas { int16_t point; int16_t flags; bool fonte; const char* attendu; };
    const Cas cas[] = {
        {0, 4, false, "Soleil"},
        {0, 2, false, "Sol"},
        {0, 0, false, "Soleil"},     // no glyph possible: the name
        {0, -1, false, "Sol"},       // the glyph or else the abbreviation
        {0, 512, false, "K0"},       // the glyph or else the text key
        {0, 256, false, "K0"},
        {3, 6, false, "Vénus"},      // the name drops the abbreviation
        {0, 0, true, "Sol"},         // the point has no glyph: its abbreviation
    };
    for (const Cas& c : cas) {
        AvecFonteSymboles = c.fonte;
        const TypTexteCouleur r = NomPointCouleur(0, c.point, c.flags);
        EXPECT_EQ(r.Texte, QString::fromUtf8(c.attendu)) << c.point << " " << c.flags;
        EXPECT_EQ(r.Couleur, 500 + c.point);
    }
    // A point with a glyph, asked for its glyph.
    AvecFonteSymboles = true;
    Voisins.GetSymbolePoint = [](int16_t p) {
        TypTexteCouleur r;
        r.Texte = QStringLiteral("Q");
        r.Symbole = true;
        return r;
    };
    TypTexteCouleur g = NomPointCouleur(0, 4, 8);
    EXPECT_EQ(g.Texte, QStringLiteral("Q"));
    EXPECT_TRUE(g.Symbole);
    // Glyph and name: the glyph, a blank and the name, in plain text.
    g = NomPointCouleur(0, 4, 12);
    EXPECT_EQ(g.Texte, QStringLiteral("Q Mars"));
    EXPECT_FALSE(g.Symbole);
    EXPECT_EQ(NomPointCouleur(0, -99, 4).Texte, QString());
}

TEST_F(NomsPointsFR, EarthMoonNodesAndPartOfFortune)
{
    // Heliocentric slot: the Earth in both forms; under command 403 with option 164 only the abbreviation.
    SlotCourant = 1;
    CentreSlot[1] = 1;
    EXPECT_EQ(NomPoint(0), TextePartie(1041, 1));
    EXPECT_EQ(AbreviationPoint(0), TextePartie(1041, 2));
    CentreSlot[1] = 0;
    OptInt[164] = 1;
    CommandeCarte = 403;
    EXPECT_EQ(NomPoint(0), QStringLiteral("Soleil"));
    EXPECT_EQ(AbreviationPoint(0), TextePartie(1041, 2));
    CommandeCarte = 0;
    // The Moon corrected for parallax.
    LuneParallaxeSlot[1] = true;
    EXPECT_EQ(NomPoint(1), TextePartie(5034, 1));
    EXPECT_EQ(AbreviationPoint(1), TextePartie(5034, 2));
    LuneParallaxeSlot[1] = false;
    // True or mean node, with the text number left for the caller.
    OptInt[54] = 1;
    EXPECT_EQ(NomPoint(12), TextePartie(1013, 1));
    EXPECT_EQ(NumeroTexteNom, 1013);
    OptInt[54] = 0;
    EXPECT_EQ(NomPoint(12), TextePartie(1012, 1));
    EXPECT_EQ(NumeroTexteNom, 1012);
    // Indian names of the nodes in an Indian context.
    OptInt[23] = 1;
    EXPECT_EQ(NomPointCouleur(1, 12, 4).Texte, TextePartie(1759, 1));
    EXPECT_EQ(NomPointCouleur(2, 7, 2).Texte, Texte(1759).left(3));   // Indian planet 7 is code 12
    EXPECT_EQ(NomPointCouleur(0, 12, 4).Texte, TextePartie(1012, 1));
    EXPECT_EQ(NomPointCouleur(2, 2, 4).Texte, QStringLiteral("Mars"));   // Indian order: 2 is Mars
    // Part of Fortune: day, night and "in Mundo" words.
    OptInt[56] = 2;
    JourNuitSlot[1] = 1;
    EXPECT_EQ(NomPoint(16), TextePartie(1016, 1) + u' ' + Texte(3283));
    JourNuitSlot[1] = 2;
    EXPECT_EQ(NomPoint(16), TextePartie(1016, 1) + QStringLiteral(" in Mundo"));
    JourNuitSlot[1] = 0;
    EXPECT_EQ(NomPoint(16), TextePartie(1016, 1) + u' ' + Texte(3282));
    OptInt[56] = 0;
    EXPECT_EQ(NomPoint(16), TextePartie(1016, 1));
    // Corrected Black Moon.
    OptInt[55] = 4;
    EXPECT_EQ(NomPoint(18), TextePartie(1031, 1) + QStringLiteral(" Tiravel"));
}

TEST_F(NomsPointsFR, SpecialCodesAndVariants)
{
    // Codes above 55 are named by their own text; a code the table lacks by text number 0.
    EXPECT_EQ(NomPoint(94), TextePartie(4228, 1));
    EXPECT_EQ(NomPoint(163), TextePartie(4229, 1) + QStringLiteral(" 2"));
    EXPECT_EQ(NomPoint(56), QStringLiteral("0"));
    // Codes 85 to 90 write their forms into the entry of point 23.
    EXPECT_EQ(NomPoint(88), TextePartie(3200, 1) + u' ' + TextePartie(5460, 2));
    EXPECT_EQ(NomsPoints[36], NomPoint(88));
    EXPECT_EQ(AbrevsPoints[36], TextePartie(3200, 2) + TextePartie(5461, 2));
    EXPECT_EQ(NumeroTexteNom, 3200);
    // Echo points and the asteroids.
    EXPECT_EQ(NomPoint(119), TextePartie(4284, 1) + QStringLiteral("-Soleil"));
    NomsAsteroides[3] = QStringLiteral("Hygiea");
    EXPECT_EQ(NomPoint(135), QStringLiteral("Hygiea"));
    EXPECT_EQ(NomPoint(223), QStringLiteral("Hygiea"));
    NomsAsteroides[3].clear();
    // Start code 354 names points 26 to 29 otherwise.
    CodeDemarrage = 354;
    InitNomsZodiaque();
    EXPECT_EQ(NomPoint(26), TextePartie(1019, 1));
    CodeDemarrage = 0;
    InitNomsZodiaque();
    EXPECT_EQ(NomPoint(26), TextePartie(5452, 1));
    // Local angle points.
    EXPECT_TRUE(NomPointLocal(162, 1).endsWith(QStringLiteral(" 2")));
    EXPECT_TRUE(NomPointLocal(163, 1).endsWith(QStringLiteral(" 2")));
    EXPECT_EQ(NomPointLocal(160, 1), TextePartie(4228, 1));
    EXPECT_EQ(NomPointLocal(94, 2), TextePartie(4228, 2) + QStringLiteral(" 1"));
    EXPECT_EQ(NumeroTexteNom, 4228);
    EXPECT_EQ(NomPointExterne(0, 1), TextePartie(1015, 1) + QStringLiteral(" A"));
    EXPECT_EQ(NomPointExterne(2, 2), TextePartie(1015, 2) + QStringLiteral("C"));
}

// Mercury and Venus exchanged: point 2 is named as Venus and point 3 as Mercury, each marked
// "*" (French texts 2938 "Mercure|Mer" and 2939 "Vénus|Vén"); without the exchange the names
// come back unmarked.
TEST_F(NomsPointsFR, MercuryAndVenusExchangedTakeEachOthersNames)
{
    OptInt[213] = 1;
    InitNomsZodiaque();
    EXPECT_EQ(NomPoint(2), QString::fromUtf8("Vénus*"));
    EXPECT_EQ(AbreviationPoint(2), QString::fromUtf8("Vén*"));
    EXPECT_EQ(NomPoint(3), QStringLiteral("Mercure*"));
    EXPECT_EQ(AbreviationPoint(3), QStringLiteral("Mer*"));
    OptInt[213] = 0;
    InitNomsZodiaque();
    EXPECT_EQ(NomPoint(2), QStringLiteral("Mercure"));
    EXPECT_EQ(NomPoint(3), QString::fromUtf8("Vénus"));
}

TEST_F(NomsPointsFR, ExtraPoints)
{
    std::array<PointSupplementaire, 47> table{};
    Voisins.PointSupplementaireDe = [&table](int16_t p) { return &table[p]; };
    table[30] = {2, 30, QStringLiteral("MiPt           "), QString(), 0, 1, false};
    table[31] = {
        4,  31,   QStringLiteral("Logo.BMP       "), QStringLiteral("Mon point long                          "), -1,
        -1, false};
    table[32] = {-1, -1, QStringLiteral("X"), QString(), -1, -1, false};
    // A composite point adds the abbreviations of its components, unless the ring layout runs.
    EXPECT_EQ(AbreviationPoint(30), QStringLiteral("MiPt Sol Lun"));
    CompleterAbrevComposes = false;
    EXPECT_EQ(AbreviationPoint(30), QStringLiteral("MiPt"));
    // A picture name loses its extension; the long name of the record is used.
    EXPECT_EQ(AbreviationPoint(31), QStringLiteral("Logo"));
    EXPECT_EQ(NomPoint(31), QStringLiteral("Mon point long"));
    // A point of type −1 keeps the name built for it.
    const QString n = NomPoint(32);
    EXPECT_EQ(table[32].NomLong, n);
}

TEST_F(NomsPointsFR, PositionsOfAFileCommand)
{
    CommandeCarte = 564;
    PointPositionsFichier = 2;
    NomsCartesPositions[3] = QStringLiteral("Jean Dupont    ");
    EXPECT_EQ(NomPointCouleur(0, 0, 4).Texte, TextePartie(3628, 1));   // point 0 names the vernal point
    EXPECT_EQ(NomPointCouleur(0, 3, 4).Texte, QStringLiteral("Mercure (Jean Dupont)"));
    EXPECT_EQ(NomPointCouleur(0, 3, 2).Texte, QStringLiteral("Mer3"));
    EXPECT_EQ(NomPointCouleur(0, 16, 4).Texte, QString());
    EXPECT_EQ(NomPointCouleur(0, -1, 4).Texte, QString());
    CommandeCarte = 0;
    NomsCartesPositions[3].clear();
}

TEST_F(NomsPointsFR, ListsPairsAndReverseLookUps)
{
    int16_t prog = 1, script = 0, l3 = 3, l2 = 2;
    struct Cas { const char* liste; const char* attendu; };
    for (const Cas c : {Cas{"001+05002", "Lun, Jup/Mer"}, {"", ""}, {"002001", "Mer, Lun"}, {"  4", "Mar"},
                        {"003+  ", "Vén, Sol/Sol"}})
        EXPECT_EQ(NomsPointsListe(prog, QString::fromLatin1(c.liste), l3), QString::fromUtf8(c.attendu)) << c.liste;
    // A trailing partial field is ignored: five characters at width 2 are two fields.
    EXPECT_EQ(NomsPointsListe(prog, QStringLiteral("01029"), l2), QStringLiteral("Lun, Mer"));
    // Script numbering goes through the script engine's conversion.
    Voisins.ConvertirIndexPoint = [](int16_t n) { return static_cast<int16_t>(n + 1); };
    EXPECT_EQ(NomsPointsListe(script, QStringLiteral("000001"), l3), QStringLiteral("Lun, Mer"));

    bool non = false, oui = true;
    EXPECT_EQ(NomPaireDePoints(non, 2, 2, QStringLiteral("/"), 4).Texte, QStringLiteral("Mercure"));
    EXPECT_EQ(NomPaireDePoints(oui, 2, 2, QStringLiteral("/"), 4).Texte, QStringLiteral("Mercure/Mercure"));
    EXPECT_EQ(NomPaireDePoints(non, 2, 3, QStringLiteral("-"), 2).Texte, QString::fromUtf8("Mer-Vén"));
    EXPECT_EQ(NomPaireDePoints(non, -1, 3, QStringLiteral("-"), 4).Texte, QString::fromUtf8("Vénus"));
    EXPECT_EQ(NomPaireDePoints(non, -1, -1, QStringLiteral("-"), 4).Texte, QString());
    EXPECT_EQ(NomPaireDePoints(non, 3, -1, QStringLiteral("-"), 4).Texte, QString::fromUtf8("Vénus"));

    EXPECT_EQ(NumeroPointTexte(QStringLiteral("Pluton")), 9);
    EXPECT_EQ(NumeroPointTexte(QStringLiteral("pluton")), 99);
    EXPECT_EQ(NumeroPointNom(QStringLiteral("Plu"), 2), 9);
    EXPECT_EQ(NumeroPointNom(QStringLiteral("Pluton"), 2), -1);
    // A name two points share gives the lower code.
    NomsPoints[13 + 8] = NomsPoints[13 + 4];
    EXPECT_EQ(NumeroPointTexte(QStringLiteral("Mars")), 4);
}

TEST_F(NomsPointsFR, LunarPhases)
{
    bool parAngle = true, parRang = false;
    int16_t f4 = 4;
    OptInt[19] = 4;
    int16_t n = 2;
    EXPECT_EQ(NomPhaseLunaire(parAngle, n, f4).Texte, Texte(1534) + QStringLiteral(" 045"));
    OptInt[19] = 0;
    OptCouleur[228] = 0x112233;
    n = 7;
    TypTexteCouleur r = NomPhaseLunaire(parAngle, n, f4);
    EXPECT_EQ(r.Texte, Texte(1534) + QStringLiteral(" 210"));
    EXPECT_EQ(r.Couleur, 0x112233);
    n = 0;
    EXPECT_EQ(NomPhaseLunaire(parAngle, n, f4).Texte, TextePartie(1032, 1));
    n = 6;
    EXPECT_EQ(NomPhaseLunaire(parAngle, n, f4).Texte, TextePartie(1036, 1));
    // By rank: the point at that rank of the slot's order, named as that point + 46.
    OrdrePointsSlot[0][1] = 3;
    n = 1;
    EXPECT_EQ(NomPhaseLunaire(parRang, n, f4).Texte, TextePartie(1033, 1));
}

}  // namespace essai_noms_points
