// Rulership and dignity schemes against the published tables of the tradition.

#include "FixtureRegles.h"

#include "core/Messages.h"
#include "core/Commandes.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "core/FC.h"
#include "core/Restaurer.h"
#include "core/Ressources.h"
#include "common/LangueChargee.h"
#include "options/OptionsFichier.h"
#include "options/ValidationOptions.h"
#include "options/GestionOptionsNoms.h"
#include "techniques/InstallationTechniques.h"

#include <algorithm>

namespace essai_dignites {

namespace {

enum Planete : int16_t { Soleil = 0, Lune = 1, Mercure = 2, Venus = 3, Mars = 4, Jupiter = 5, Saturne = 6 };

using Dignites = FixtureRegles;

double Lon(int signe, double degre) { return (signe * 30.0 + degre) * kDeg; }

// The Egyptian terms as Ptolemy gives them (Tetrabiblos I.20, "the terms according to the
// Egyptians"): for each sign its five terms, each as (ruler, last degree).
struct Terme { Planete maitre; int fin; };
const Terme kTermesEgyptiens[12][5] = {
    {{Jupiter, 6}, {Venus, 12}, {Mercure, 20}, {Mars, 25}, {Saturne, 30}},     // Aries
    {{Venus, 8}, {Mercure, 14}, {Jupiter, 22}, {Saturne, 27}, {Mars, 30}},     // Taurus
    {{Mercure, 6}, {Jupiter, 12}, {Venus, 17}, {Mars, 24}, {Saturne, 30}},     // Gemini
    {{Mars, 7}, {Venus, 13}, {Mercure, 19}, {Jupiter, 26}, {Saturne, 30}},     // Cancer
    {{Jupiter, 6}, {Venus, 11}, {Saturne, 18}, {Mercure, 24}, {Mars, 30}},     // Leo
    {{Mercure, 7}, {Venus, 17}, {Jupiter, 21}, {Mars, 28}, {Saturne, 30}},     // Virgo
    {{Saturne, 6}, {Mercure, 14}, {Jupiter, 21}, {Venus, 28}, {Mars, 30}},     // Libra
    {{Mars, 7}, {Venus, 11}, {Mercure, 19}, {Jupiter, 24}, {Saturne, 30}},     // Scorpio
    {{Jupiter, 12}, {Venus, 17}, {Mercure, 21}, {Saturne, 26}, {Mars, 30}},    // Sagittarius
    {{Mercure, 7}, {Jupiter, 14}, {Venus, 22}, {Saturne, 26}, {Mars, 30}},     // Capricorn
    {{Mercure, 7}, {Venus, 13}, {Jupiter, 20}, {Mars, 25}, {Saturne, 30}},     // Aquarius
    {{Venus, 12}, {Jupiter, 16}, {Mercure, 19}, {Mars, 28}, {Saturne, 30}},    // Pisces
};

TEST_F(Dignites, TermesEgyptiensDeTousLesSignes)
{
    OptInt[64] = 0;
    for (int s = 0; s < 12; ++s) {
        int debut = 0;
        for (const Terme& t : kTermesEgyptiens[s]) {
            for (double d : {double(debut), debut + 0.5, t.fin - 0.001}) {
                SCOPED_TRACE(testing::Message() << "sign " << s << " degree " << d);
                int32_t a = -1, b = -1;
                EXPECT_EQ(I8::MaitreDuTerme(true, Lon(s, d), 0, a, b), t.maitre);
                EXPECT_EQ(a, s * 30 + debut);
                EXPECT_EQ(b, s * 30 + t.fin);
            }
            debut = t.fin;
        }
    }
    // The tables' other numbers of the same system, and a number without a table from an edited
    // options file, read as the Egyptian terms.
    for (int16_t systeme : {int16_t(86), int16_t(42), int16_t(-3)}) {
        SCOPED_TRACE(systeme);
        int32_t a = 0, b = 0;
        EXPECT_EQ(I8::MaitreDuTerme(false, Lon(0, 6.0), systeme, a, b), Venus);
        EXPECT_EQ(a, 6);
        EXPECT_EQ(b, 12);
    }
    int32_t a = 0, b = 0;
    EXPECT_EQ(I8::MaitreDuTerme(false, 359.99 * kDeg, 0, a, b), Saturne);
    EXPECT_EQ(a, 358);
    EXPECT_EQ(b, 360);
}

TEST_F(Dignites, AutresSystemesDeTermes)
{
    int32_t a = 0, b = 0;
    // Ptolemy's own terms (Tetrabiblos I.21): Aries Jupiter 6, Venus 14, Mercury 21, Mars 26,
    // Saturn 30.
    EXPECT_EQ(I8::MaitreDuTerme(false, Lon(0, 13.0), 1, a, b), Venus);
    EXPECT_EQ(b, 14);
    EXPECT_EQ(I8::MaitreDuTerme(false, Lon(0, 25.0), 1, a, b), Mars);
    EXPECT_EQ(a, 21);
    // Twenty-eight terms a third of the zodiac, a day chart: the first runs 0 to 3 under the Sun.
    EXPECT_EQ(I8::MaitreDuTerme(false, Lon(0, 1.0), 8, a, b), Soleil);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 3);
    Diurne(false);
    EXPECT_EQ(I8::MaitreDuTerme(false, Lon(0, 1.0), 8, a, b), Jupiter);
    EXPECT_EQ(b, 5);
}

TEST_F(Dignites, RechercheDeFinDeTermeBorneeMemeAvecUnPasNul)
{
    int32_t a = 0, b = 0;
    // From 1 Aries, Jupiter's term ends at 6, where Venus's begins.
    EXPECT_EQ(I8::ChercherFinTerme(1, Jupiter, 1.0, 0, a, b), Venus);
    EXPECT_EQ(a, 6);
    // A step of 0 used to read the same term for ever; it now walks a degree at a time.
    EXPECT_EQ(I8::ChercherFinTerme(0, Jupiter, 1.0, 0, a, b), Venus);
    // A ruler that holds no term never matches: the first term read is returned.
    EXPECT_EQ(I8::ChercherFinTerme(1, 9, 1.0, 0, a, b), Jupiter);
}

// The faces in the Chaldean order from the first decan of Aries (al-Biruni, The Book of
// Instruction in the Elements of the Art of Astrology, 1029, sec. 453): Mars, Sun, Venus,
// Mercury, Moon, Saturn, Jupiter, repeated.
TEST_F(Dignites, FacesChaldeennesDesTrenteSixDecans)
{
    const Planete ordre[7] = {Mars, Soleil, Venus, Mercure, Lune, Saturne, Jupiter};
    for (int16_t schema : {int16_t(-1), int16_t(1)}) {
        for (int d = 0; d < 36; ++d) {
            SCOPED_TRACE(testing::Message() << "scheme " << schema << " decan " << d);
            EXPECT_EQ(I8::MaitreDuDecan((d * 10 + 5) * kDeg, schema), ordre[d % 7]);
        }
    }
    // The faces by triplicity: the rulers of the three signs of the element.
    EXPECT_EQ(I8::MaitreDuDecan(Lon(0, 10.0), 0), Soleil);
    EXPECT_EQ(I8::MaitreDuDecan(Lon(0, 20.0), 0), Jupiter);
    EXPECT_EQ(I8::MaitreDuDecan(Lon(0, 20.0), 1), Venus);
    // Reading another scheme once leaves the options' own.
    EXPECT_EQ(OptInt[109], 1);
    EXPECT_EQ(I8::MaitreDuDecan(Lon(0, 20.0)), Venus);
}

// The triplicity rulers of Dorotheus (Carmen Astrologicum I.1), by day, by night and the
// participating one: fire Sun, Jupiter, Saturn; earth Venus, Moon, Mars; air Saturn, Mercury,
// Jupiter; water Venus, Mars, Moon.
TEST_F(Dignites, TriplicitesDeDorothee)
{
    const Planete dorothee[4][3] = {{Soleil, Jupiter, Saturne}, {Venus, Lune, Mars}, {Saturne, Mercure, Jupiter},
                                    {Venus, Mars, Lune}};
    I8::ChoisirTriplicites(3);
    for (bool jour : {true, false}) {
        Diurne(jour);
        for (int s = 0; s < 12; ++s) {
            SCOPED_TRACE(testing::Message() << (jour ? "day " : "night ") << s);
            const auto& t = dorothee[s % 4];
            int16_t a = -2, b = -2, c = -2;
            I8::MaitresTriplicite(Lon(s, 15.0), 1, a, b, c);
            EXPECT_EQ(a, jour ? t[0] : t[1]);
            EXPECT_EQ(b, jour ? t[1] : t[0]);
            EXPECT_EQ(c, t[2]);
            I8::MaitresTriplicite(Lon(s, 15.0), 0, a, b, c);
            EXPECT_EQ(a, jour ? t[0] : t[1]);
            EXPECT_EQ(b, -1);
            EXPECT_EQ(c, -1);
            I8::MaitresTriplicite(Lon(s, 15.0), 2, a, b, c);
            EXPECT_EQ(b, t[2]);
            EXPECT_EQ(c, -1);
        }
    }
}

// The names the tables give the triplicity entries of a place's dignities: whatever the method and
// the chart's sect, the ruler named "Triplicité Diurne" is Dorotheus' day ruler of the element, the
// one named "Triplicité Nocturne" its night ruler and the one named "Triplicité" the participating
// ruler (the rulers as in the test above).
TEST_F(Dignites, EachTriplicityEntryIsNamedByThePartItsRulerPlays)
{
    const LangueChargee langue(1, QStringLiteral("FR"));
    const Planete dorothee[4][3] = {{Soleil, Jupiter, Saturne}, {Venus, Lune, Mars}, {Saturne, Mercure, Jupiter},
                                    {Venus, Mars, Lune}};
    const char* noms[3] = {"Triplicité Diurne", "Triplicité Nocturne", "Triplicité"};
    const Restaurer<int16_t> methode(OptInt[112]);
    I8::ChoisirTriplicites(3);
    for (int16_t m : {int16_t(0), int16_t(1), int16_t(2)}) {
        OptInt[112] = m;
        for (bool jour : {true, false}) {
            Diurne(jour);
            for (int s = 0; s < 12; ++s) {
                SCOPED_TRACE(testing::Message() << "method " << m << (jour ? " day " : " night ") << s);
                I8::CalculerDignites(1, Lon(s, 15.0));
                int nommes = 0;
                for (int16_t k = 2; k <= 4; ++k) {
                    const int16_t maitre = I8::DignitesLongitude[size_t(k)];
                    if (maitre < 0) continue;
                    const auto role = std::find(dorothee[s % 4], dorothee[s % 4] + 3, maitre) - dorothee[s % 4];
                    ASSERT_LT(role, 3) << k;
                    EXPECT_EQ(Ressources::Texte(I8::TexteDigniteEntree(k, jour)), QString::fromUtf8(noms[role])) << k;
                    ++nommes;
                }
                EXPECT_EQ(nommes, m == 0 ? 1 : m == 2 ? 2 : 3);
            }
        }
    }
}

// Domiciles and exaltations of the seven planets (Ptolemy, Tetrabiblos I.17 and I.19).
TEST_F(Dignites, DomicilesEtExaltationsClassiques)
{
    const Planete domiciles[12] = {Mars, Venus, Mercure, Lune, Soleil, Mercure,
                                   Venus, Mars, Jupiter, Saturne, Saturne, Jupiter};
    const int16_t exaltations[12] = {Soleil, Lune, -1, Jupiter, -1, Mercure, Saturne, -1, -1, Mars, -1, Venus};
    I8::ChoisirMaitrises(-1);
    for (int s = 0; s < 12; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(I8::MaitresDuSigne(1, I8::kSansSigne, Lon(s, 3.0)).premier, domiciles[s]);
        EXPECT_EQ(I8::MaitresDuSigne(27, I8::kSansSigne, Lon(s, 3.0)).premier, domiciles[s]);
        EXPECT_EQ(I8::MaitresDuSigne(27, I8::kSansSigne, Lon(s, 3.0)).second, -1);
        EXPECT_EQ(I8::MaitresExaltation(6, Lon(s, 3.0)).premier, exaltations[s]);
        EXPECT_EQ(I8::MaitresExaltation(29, Lon(s, 3.0)).premier, exaltations[s]);
        // The fall is the exaltation of the opposite sign.
        EXPECT_EQ(I8::MaitresExaltation(7, Lon(s, 3.0)).premier, exaltations[(s + 6) % 12]);
    }
}

TEST_F(Dignites, SchemasDeDomicileEtExils)
{
    const double scorpion = Lon(7, 10.0);
    I8::ChoisirMaitrises(0);
    EXPECT_EQ(OptInt[111], 0);
    I8::Paire p = I8::MaitresDuSigne(27, I8::kSansSigne, scorpion);
    EXPECT_EQ(p.premier, 9);   // Pluto
    EXPECT_EQ(p.second, Mars);
    EXPECT_EQ(I8::MaitresDuSigne(1, I8::kSansSigne, scorpion).premier, Mars);
    EXPECT_EQ(I8::MaitresDuSigne(3, I8::kSansSigne, scorpion).premier, 9);
    EXPECT_EQ(I8::MaitresDuSigne(3, I8::kSansSigne, scorpion).second, -1);
    // Mars is in exile in Libra (opposite its domicile), or in Pisces by the equinox-axis method.
    EXPECT_TRUE(I8::TesterDignite(4, Mars, Lon(6, 5.0)));
    OptInt[149] = 1;
    EXPECT_TRUE(I8::TesterDignite(4, Mars, Lon(11, 5.0)));
    EXPECT_FALSE(I8::TesterDignite(4, Mars, Lon(6, 5.0)));
    // Scheme 1: Libra's first field is empty, its second ruler moves up.
    I8::ChoisirMaitrises(1);
    p = I8::MaitresDuSigne(27, I8::kSansSigne, Lon(6, 5.0));
    EXPECT_EQ(p.premier, Venus);
    EXPECT_EQ(p.second, -1);
    EXPECT_EQ(OptInt[149], 0);   // every choice of scheme resets the exile method
    // The esoteric scheme names Vulcan and the Earth.
    I8::ChoisirMaitrises(4);
    EXPECT_EQ(I8::MaitresDuSigne(27, I8::kSansSigne, Lon(1, 5.0)).premier, 92);
    EXPECT_EQ(I8::MaitresDuSigne(27, I8::kSansSigne, Lon(8, 5.0)).premier, 47);
    EXPECT_EQ(OptInt[111], 7);
}

TEST_F(Dignites, TablesReluesQuandLesOptionsChangent)
{
    EXPECT_EQ(I8::MaitreDuSigne(10), 7);   // Uranus for Aquarius in the usual scheme
    I8::ChoisirMaitrises(-1);
    EXPECT_EQ(I8::MaitreDuSigne(10), Saturne);
    // A field edited in place is seen at the next reading.
    OptStr[27][20] = u'0';
    OptStr[27][21] = u'6';
    EXPECT_EQ(I8::MaitreDuSigne(10), Jupiter);
    // The Mercury-Venus swap applies to the single ruler of a sign.
    OptInt[213] = 1;
    EXPECT_EQ(I8::MaitreDuSigne(1), Mercure);
    EXPECT_EQ(I8::MaitreDuSigne(2), Venus);
    OptStr[24] = QString::fromLatin1(" 5 1 6 4 3 7 3 4 7 2 5 6 1 6 5 3 7 4 4 7 3 5 6 2 6 5 1 7 4 3 7 3 4 6 2 5");
    EXPECT_EQ(I8::MaitreDuDecan(Lon(0, 25.0)), Jupiter);
}

TEST_F(Dignites, ListeDesDignitesEtEtatCosmique)
{
    // 5 Leo in a day chart with the classical tables: domicile Sun, no exaltation, triplicity
    // Sun, Jupiter, Saturn, the Egyptian term of Jupiter (0-6), the face of Saturn, exile Saturn
    // (ruler of Aquarius), no fall.
    OptInt[64] = 0;
    const int16_t face = I8::CalculerDignites(1, Lon(4, 5.0));
    const I8::Dignites attendu{Soleil, -1, Soleil, Jupiter, Saturne, Jupiter, Saturne, Saturne, -1, -1, -1};
    EXPECT_EQ(I8::DignitesLongitude, attendu);
    EXPECT_EQ(face, Saturne);
    EXPECT_TRUE(I8::EstDansDignites(Jupiter));
    EXPECT_FALSE(I8::EstDansDignites(Mars));
    // By night the triplicity rulers change places.
    Diurne(false);
    I8::CalculerDignites(1, Lon(4, 5.0));
    EXPECT_EQ(I8::DignitesLongitude[2], Jupiter);
    EXPECT_EQ(I8::DignitesLongitude[3], Soleil);

    struct Cas { Planete point; int signe; int16_t etat; };
    const Cas cas[] = {{Soleil, 4, 265}, {Soleil, 0, 266}, {Soleil, 10, 267}, {Soleil, 6, 268}, {Soleil, 2, 269},
                       {Lune, 3, 265}, {Lune, 7, 268}, {Saturne, 6, 266}, {Mars, 9, 266}, {Venus, 5, 268}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.point << " in " << c.signe);
        EXPECT_EQ(I8::EtatCosmique(c.point, Lon(c.signe, 12.0)), c.etat);
        EXPECT_EQ(I8::EstDebilite(c.point, Lon(c.signe, 12.0)), c.etat == 267 || c.etat == 268);
    }
    EXPECT_EQ(I8::TexteDignite(6), 3232);
    EXPECT_EQ(I8::TexteDignite(11), 2059);
    // The number stays where the naming services leave theirs; a kind without a name gives it back.
    EXPECT_EQ(I8::TexteDignite(10), 1509);
    EXPECT_EQ(NumeroTexteNom, 1509);
    EXPECT_EQ(I8::TexteDignite(12), 1509);
    EXPECT_EQ(I8::TexteDignite(-1), 1509);
}

// The options validation of the program, with the hooks the program installs at start-up:
// a damaged table gets its default scheme back and the user reads which.
TEST_F(Dignites, TablesEndommageesRepareesAvecUnMessage)
{
    LangueChargee langue{1, QStringLiteral("FR")};
    ASSERT_TRUE(langue.charge());
    Techniques::Installer();
    Messages::Enregistreur messages;
    OptInt[96] = OPNEW::kVersionOptions;
    OptInt2[17] = 2;
    OptInt2[250] = 1;
    OptCouleur[180] = 0xFFFFFF;   // options read from a file

    OptStr[23].clear();
    OptStr[24] = QStringLiteral("05 01");
    OPNEW::ValiderOptions();
    EXPECT_EQ(OptStr[23], QStringLiteral("010607040205070306040502"));
    EXPECT_EQ(OptStr[24].size(), 72);
    EXPECT_EQ(I8::MaitreDuDecan(Lon(0, 15.0)), Soleil);
    ASSERT_EQ(messages.textes.size(), 1);
    EXPECT_EQ(messages.textes[0], QStringLiteral("Tables de maîtrises des options endommagées, remplacées par le "
                                                 "schéma par défaut : triplicités, décans."));

    // A domicile table that names no ruler, and an exaltation field naming no body.
    OptStr[27] = QString(24, u'.');
    OptStr[29] = QStringLiteral("0102..06..0307....05..99");
    OPNEW::ValiderOptions();
    EXPECT_EQ(OptStr[27], QStringLiteral("050403020103041006070809"));
    EXPECT_EQ(OptStr[29], QStringLiteral("0102..06..0307....05..04"));
    ASSERT_EQ(messages.textes.size(), 2);
    EXPECT_EQ(messages.textes[1], QStringLiteral("Tables de maîtrises des options endommagées, remplacées par le "
                                                 "schéma par défaut : domiciles, exaltations."));

    // Sound tables, the factory ones among them, pass without a word.
    OPNEW::ValiderOptions();
    EXPECT_EQ(messages.textes.size(), 2);

    // Arrays that no file filled (no colour at all) are left to the factory options that replace
    // them, without a message about their tables.
    OptCouleur[180] = OptCouleur[181] = OptCouleur[241] = 0;
    OptStr[23].clear();
    OPNEW::ValiderOptions();
    EXPECT_EQ(messages.textes.size(), 2);
}

// The rulers of the shown points as three-digit codes and the dispositors, after the domiciles of
// Ptolemy (Tetrabiblos I.17; scheme -1) and the modern rulers with their classical co-rulers
// (scheme 0: Pluto then Mars for Scorpio). The esoteric scheme 4 gives Taurus to Vulcan, a chart
// point only as an extra point carrying its code.
TEST_F(Dignites, RulersOfTheShownPointsAndTheirDispositors)
{
    const Restaurer<int16_t> commande(CommandeCarte), mode(ModePointsSelection);
    FC::InstallerTableauxOptions(OptInt.data(), int(OptInt.size()), OptStr.data(), int(OptStr.size()));
    CommandeCarte = 78;
    ModePointsSelection = 0;
    OptStr[10] = QString(47, u'0');
    for (int16_t p : {Soleil, Lune, Venus, Mars, Jupiter}) OptStr[10][p] = u'1';
    const auto places = [](std::initializer_list<std::pair<Planete, double>> l) {
        I8::SignesPoints.fill(-99);
        for (auto [p, lon] : l) {
            LongitudePoint[0][size_t(p)] = lon;
            I8::SignesPoints[size_t(p)] = I8::SigneDeLongitude(lon);
        }
    };
    // A Sun in Scorpio: Pluto then Mars, or Mars alone.
    places({{Soleil, Lon(7, 10)}, {Lune, Lon(3, 1)}, {Venus, Lon(0, 5)}, {Mars, Lon(6, 5)}, {Jupiter, Lon(7, 20)}});
    struct Cas {
        int16_t schema;
        const char* soleil;
        int16_t premier, second;
    } cas[] = {{0, "009004", 9, 4}, {-1, "004", 4, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.schema);
        I8::ChoisirMaitrises(c.schema);
        I8::ListerPlanetesMaitresses(27);
        EXPECT_EQ(I8::MaitresPoints[Soleil], QString::fromLatin1(c.soleil));
        EXPECT_EQ(I8::LireTable3Chiffres(Soleil, 1), c.premier);
        EXPECT_EQ(I8::LireTable3Chiffres(Soleil, 2), c.second);
        EXPECT_EQ(I8::MaitresPoints[Mercure], QString()) << "Mercury is not shown";
    }
    // Mars disposes of the points shown in Aries (the Sun, Venus) and Scorpio (Jupiter), each once,
    // not of Mercury, not shown; the Moon in Cancer disposes of itself alone.
    places({{Soleil, Lon(0, 2)}, {Mercure, Lon(0, 9)}, {Lune, Lon(3, 1)}, {Venus, Lon(0, 5)}, {Mars, Lon(6, 5)},
            {Jupiter, Lon(7, 20)}});
    for (const int16_t schema : {int16_t(-1), int16_t(0)}) {
        SCOPED_TRACE(schema);
        I8::ChoisirMaitrises(schema);
        I8::ConstruireDispositeurs(27);
        EXPECT_EQ(I8::DispositeursPoints[Mars], QStringLiteral("000003005"));
        EXPECT_EQ(I8::DispositeursPoints[Lune], QStringLiteral("001"));
        EXPECT_EQ(I8::DispositeursPoints[Venus], QStringLiteral("004")) << "Mars in Libra";
    }
    I8::ChoisirMaitrises(-1);
    // Dispositor levels: Mars in Libra and Venus in Aries receive each other (level 2 through the
    // other's ruler); a planet in its own sign is level 1; Jupiter in Scorpio with Mars in Libra is
    // tied to nothing.
    struct Niveau {
        Planete planete;
        double mars;
        int16_t niveau, dispositeur;
    } niveaux[] = {{Venus, Lon(6, 5), 2, Mars}, {Mars, Lon(0, 20), 1, Mars}, {Jupiter, Lon(6, 5), 0, -1}};
    for (const Niveau& n : niveaux) {
        SCOPED_TRACE(n.planete);
        LongitudePoint[0][Mars] = n.mars;
        int16_t d = 99;
        EXPECT_EQ(I8::NiveauDispositeur(27, n.planete, d), n.niveau);
        EXPECT_EQ(d, n.dispositeur);
    }
    // Vulcan rules Taurus under scheme 4: no chart point without the extra point that carries it,
    // then that point.
    I8::ChoisirMaitrises(4);
    EXPECT_EQ(I8::MaitresDuSigne(27, I8::kSansSigne, Lon(1, 5)).premier, 92);
    EXPECT_EQ(I8::MaitresDuSigneEnPoints(27, I8::kSansSigne, Lon(1, 5)).premier, -1);
    static std::array<PointSupplementaire, 47> table{};
    table.fill(PointSupplementaire{});
    table[30].Type = -17;
    table[30].Code = 92;
    const auto avant = Voisins.PointSupplementaireDe;
    Voisins.PointSupplementaireDe = [](int16_t q) { return &table[size_t(q)]; };
    OptStr[10][30] = u'1';
    EXPECT_EQ(I8::MaitresDuSigneEnPoints(27, I8::kSansSigne, Lon(1, 5)).premier, 30);
    LongitudePoint[0][Lune] = Lon(1, 12);
    I8::ListerPlanetesMaitresses(27);
    EXPECT_EQ(I8::MaitresPoints[Lune], QStringLiteral("030"));
    Voisins.PointSupplementaireDe = avant;
}

}  // namespace

}  // namespace essai_dignites
