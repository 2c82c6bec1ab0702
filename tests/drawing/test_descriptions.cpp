// The descriptions of the chart items under the mouse, on the example chart computed end to end
// (1879-03-14 10:50 UT at Ulm: the Sun at 23 deg 30' Pisces in the tenth house, the Moon at
// 14 deg 32' Sagittarius, as published for that birth), the dignities read from the rulership
// tables of the options, the lunar day, the strip, and the septenary and list records read from
// their files (hits, misses, missing and cut files).
#include "common/LangueChargee.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "drawing/DescriptionsCarte.h"
#include "drawing/EtatDessin.h"
#include "drawing/FichierListePoints.h"
#include "drawing/Roue.h"
#include "drawing/ThemeExemple.h"
#include "drawing/Titres.h"
#include "drawing/ZonesClic.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace essai_descriptions {

namespace {

using namespace Visual;
using FichierListePoints::PointListe;

// Expected texts are looked up by number in the loaded language, so the checks hold in any
// language and do not repeat its wording.
QString T(int32_t n) { return Ressources::Texte(n); }
QString Abr(int16_t p) { return GestionOptions::AbreviationPoint(p); }

// The usual rulership tables: modern domiciles with classical co-rulers, the usual exaltations,
// the triplicities of Sidon and the decans in the descending order of the planets.
void TablesDignitesUsuelles()
{
    // Each table has one two-character field per sign, starting at Aries, holding the point number
    // plus one; 00 stands for no ruler. The first field, 05, therefore gives point 4, Mars, for
    // Aries.
    OptStr[27] = QStringLiteral("050403020103041006070809");
    OptStr[28] = QStringLiteral("000000000000000500000706");
    OptStr[29] = QStringLiteral("0102..06..0307....05..04");
    OptStr[25] = QString(24, u'.');
    OptStr[23] = QStringLiteral("010607040205070306040205");
    // Three two-character fields per sign, one per decan, again with the point number plus one.
    // The third decan of Pisces is the last field, 5, which gives point 4, Mars.
    OptStr[24] = QStringLiteral(" 5 1 4 3 2 7 6 5 1 4 3 2 7 6 5 1 4 3 2 7 6 5 1 4 3 2 7 6 5 1 4 3 2 7 6 5");
    OptInt[112] = 1;
    // At 0 the exile is taken from the ruler of the opposite sign: Aries gets Venus from Libra. A
    // test below sets 1 to use the other axis.
    OptInt[149] = 0;
}

// The example chart is computed once and shared by the whole suite, while the language, options
// and temporary folder are set up anew for each test. A test that changes a chart value such as a
// longitude must put it back itself, since TearDown restores just the options, the services, the
// lunation labels and the names.
class Descriptions : public ::testing::Test {
protected:
    // The folder of the computed chart is kept as a plain pointer because a static member outlives
    // the separate tests; the suite owns it and deletes it at the end.
    static void SetUpTestSuite() { s_dossier = theme_exemple::Calculer().release(); }
    static void TearDownTestSuite()
    {
        delete s_dossier;
        s_dossier = nullptr;
    }
    void SetUp() override
    {
        // A fatal failure here skips the test body, so no test runs on a chart that was not
        // computed.
        ASSERT_NE(s_dossier, nullptr) << "the example chart could not be computed";
        ASSERT_TRUE(m_temp.isValid());
        m_langue = std::make_unique<LangueChargee>(1, QStringLiteral("FR"));
        ASSERT_TRUE(m_langue->charge());
        // The names are built after the language is loaded, so that they follow it; changing the
        // language means calling this again.
        GestionOptions::InitNomsZodiaque();
        // Whole copies of both option tables, taken before the rulership tables are overwritten.
        m_options = OptInt;
        m_chaines = OptStr;
        DossierTemp = m_temp.path() + u'/';
        TablesDignitesUsuelles();
        // Default services, so that a function installed by one test is not called in the next.
        ServicesDescriptions = ServicesDescriptionsCarte{};
        SlotCourant = 0;
        ModeAffichage = 0;
        NombreNiveauxFenetre = 1;
        TypeDessinCarte = 0;
        CommandeCarte = 78;
        CodeDemarrage = 0;
        RapportVertical[0] = 1;
        DecalageEcran = {};
        RayonClicDefaut = 15;
        // No zone is found yet. The searches write their hit into these two globals, and the
        // descriptions read them from there.
        TypeZoneTrouvee = ZoneAucune;
        IndexZoneTrouvee = -1;
    }
    void TearDown() override
    {
        OptInt = m_options;
        OptStr = m_chaines;
        ServicesDescriptions = ServicesDescriptionsCarte{};
        LibellesLunaisons = {};
        // The language is released first and the names are rebuilt afterwards, so that they do not
        // remain those of this test's language.
        m_langue.reset();
        GestionOptions::InitNomsZodiaque();
    }
    // Sets the found zone as a mouse search would have done, then asks for its text. This tests
    // the descriptions without needing coordinates or a drawn chart.
    QString Decrire(int16_t genre, int16_t index, bool detail, bool avecPosition = true)
    {
        TypeZoneTrouvee = genre;
        IndexZoneTrouvee = index;
        return GetTexteZone(avecPosition, detail).Texte;
    }
    void EcrireListe(const QString& nom, const QByteArray& octets)
    {
        QFile f(DossierTemp + nom);
        // A failure here leaves this helper but not the calling test, which goes on and fails at
        // its own checks. The file is closed when f goes out of scope, so its bytes are on disk
        // before the test reads them.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
    static inline QTemporaryDir* s_dossier = nullptr;
    QTemporaryDir m_temp;
    std::unique_ptr<LangueChargee> m_langue;
    decltype(OptInt) m_options{};
    decltype(OptStr) m_chaines{};
};

// Builds a list record with the fields these tests need: the value is stored twice, x and y go to
// the third and fourth values, and the level goes to the last code byte.
PointListe Record(const QString& nom, int16_t type, float v1, float x, float y, uint8_t niveau = 0, int16_t slot = 0)
{
    PointListe p;
    p.Nom = nom;
    p.TypePoint = type;
    p.Valeur1 = p.Valeur2 = v1;
    p.Valeur3 = x;
    p.Valeur4 = y;
    p.Codes = {1, 1, 0, niveau};
    p.Slot = slot;
    return p;
}

// Anchors the rest of the suite, whose texts depend on these positions. The longitudes count from
// Aries: Pisces starts at 330, so 330 + 23.5 = 353.5, and Sagittarius at 240, so 240 + 14.53 =
// 254.53.
TEST_F(Descriptions, TheExampleChartHasThePublishedPositions)
{
    EXPECT_NEAR(LongitudePoint[0][0] / Vb::Degre, 353.5, 0.1);    // 23 deg 30' Pisces
    EXPECT_NEAR(LongitudePoint[0][1] / Vb::Degre, 254.53, 0.25);  // 14 deg 32' Sagittarius
    // This function counts houses from 1, whereas house zones are indexed from 0: the tenth house
    // is zone 9 further down.
    EXPECT_EQ(RoueServices::MaisonDeLongitude(0, LongitudePoint[0][0]), 10);
}

TEST_F(Descriptions, ThePointNamesItsSignPositionInDegreesNotRadians)
{
    const QString soleil = Decrire(ZonePoint, 0, false);
    SCOPED_TRACE(soleil.toStdString());
    EXPECT_TRUE(soleil.startsWith(GestionOptions::NomPoint(0).toUpper()));
    EXPECT_TRUE(soleil.contains(QStringLiteral("23"))) << "23 deg Pisces";
    // The short text stays on one line; the dignities and the house come with the detailed one.
    EXPECT_FALSE(soleil.contains(u'\n'));
    const QString lune = Decrire(ZonePoint, 1, false);
    EXPECT_TRUE(lune.contains(QStringLiteral("14"))) << lune.toStdString();
    // Without the position only the name is left.
    EXPECT_EQ(Decrire(ZonePoint, 0, false, false), GestionOptions::NomPoint(0).toUpper());
}

TEST_F(Descriptions, TheDetailedPointNamesItsDignitiesHouseAndLunarDay)
{
    const QString t = Decrire(ZonePoint, 0, true);
    SCOPED_TRACE(t.toStdString());
    // The Sun in Pisces: Neptune and Jupiter rule it, Venus is exalted there, Mercury is in exile
    // and in fall; a day chart puts the day ruler of water (Venus) first; the third decan is Mars's.
    struct Cas {
        int32_t texte;
        QString rulers;
    };
    // Text numbers of the line titles with the rulers expected behind each. In the third row the
    // water field group 04 02 05 gives points 3, 1 and 4, with the day ruler first.
    const Cas cas[] = {
        {3329, Abr(8) + QStringLiteral(", ") + Abr(5)},
        {1508, Abr(3)},
        {3229, Abr(3) + QStringLiteral(", ") + Abr(1) + QStringLiteral(", ") + Abr(4)},
        {3232, Abr(4)},
        {1509, Abr(2)},
        {1510, Abr(2)},
    };
    for (const Cas& c : cas) {
        const QString ligne = T(c.texte) + QStringLiteral(" : ") + c.rulers;
        // Newlines on both sides make the whole line match, so an extra or missing ruler fails
        // too.
        EXPECT_TRUE(t.contains(u'\n' + ligne + u'\n')) << ligne.toStdString();
    }
    bool dispo = false;
    EXPECT_TRUE(t.contains(TI::GetLibelleTypeMaisons(1, 0, dispo) + QStringLiteral(" : 10")));
    // Elongation of the Moon 261 deg: lunar day 22, eight days before the new moon.
    EXPECT_TRUE(t.contains(T(5483) + QStringLiteral(" MR <8")));
    EXPECT_TRUE(t.endsWith(QString(20, u'-')));
    // Mars is no luminary: no lunar day.
    EXPECT_FALSE(Decrire(ZonePoint, 4, true).contains(T(5483)));
}

TEST_F(Descriptions, DescriptionsSpeakEachLanguage)
{
    const std::pair<int16_t, const char*> langues[] = {{1, "FR"}, {2, "US"}, {3, "IT"}, {4, "SP"}};
    for (const auto& [langue, code] : langues) {
        SCOPED_TRACE(code);
        // The old language is released before the new one is built. Without this line the
        // assignment would construct the new object first and destroy the old one after it.
        m_langue.reset();
        m_langue = std::make_unique<LangueChargee>(langue, QString::fromLatin1(code));
        ASSERT_TRUE(m_langue->charge());
        GestionOptions::InitNomsZodiaque();
        // Guards against a lookup that gives back the bare number: the checks below would then
        // compare a number with itself and pass with no text loaded.
        ASSERT_NE(T(3329), QStringLiteral("3329"));
        const QString t = Decrire(ZonePoint, 0, true);
        EXPECT_TRUE(t.startsWith(GestionOptions::NomPoint(0).toUpper())) << t.toStdString();
        // No newline is expected after the first ruler, because the second one follows on the same
        // line.
        EXPECT_TRUE(t.contains(u'\n' + T(3329) + QStringLiteral(" : ") + Abr(8))) << t.toStdString();
        EXPECT_TRUE(t.contains(T(5483)));
    }
}

// Signs and houses are indexed from 0, so 11 is Pisces and 9 the tenth house; both hold the Sun.
// Aries and the fourth house serve as the counter-check that the Sun is not listed everywhere.
TEST_F(Descriptions, SignsAndHousesListThePointsTheyHold)
{
    const QString poissons = Decrire(ZoneSigne, 11, true);
    SCOPED_TRACE(poissons.toStdString());
    EXPECT_TRUE(poissons.startsWith(GestionOptions::NomSigne(11).toUpper()));
    EXPECT_TRUE(poissons.contains(T(2311)));
    EXPECT_TRUE(poissons.contains(u'\n' + GestionOptions::NomPoint(0)));
    EXPECT_FALSE(Decrire(ZoneSigne, 0, true).contains(u'\n' + GestionOptions::NomPoint(0) + u'\n'));
    // The short text of a sign is its name alone.
    EXPECT_EQ(Decrire(ZoneSigne, 11, false), GestionOptions::NomSigne(11).toUpper());

    const QString maison10 = Decrire(ZoneMaison, 9, true);
    EXPECT_TRUE(maison10.contains(T(2304)));
    EXPECT_TRUE(maison10.contains(u'\n' + GestionOptions::NomPoint(0))) << maison10.toStdString();
    EXPECT_FALSE(Decrire(ZoneMaison, 3, true).contains(u'\n' + GestionOptions::NomPoint(0) + u'\n'));
    // Even the short text of a house has more than its name: it gives the cusp after an equals
    // sign and ends with a newline.
    EXPECT_TRUE(Decrire(ZoneMaison, 0, false).endsWith(u'\n'));
    EXPECT_TRUE(Decrire(ZoneMaison, 0, false).contains(QStringLiteral(" = ")));
}

TEST_F(Descriptions, TheSouthernInversionMarksTheHouseCusp)
{
    // The inversion is set for slot 0 just around the call and cleared before the checks, so the
    // other tests see the normal state.
    InversionSignesSlot[0] = true;
    const QString t = Decrire(ZoneMaison, 0, false);
    InversionSignesSlot[0] = false;
    EXPECT_TRUE(t.contains(QStringLiteral(" = *"))) << t.toStdString();
    EXPECT_TRUE(MarqueInversionSud.isEmpty()) << "the mark lasts only while the text is built";
}

// The result is an array read by position: 0 is the domicile ruler and 9 the second ruler, 1 the
// exaltation, 5 the term, 6 the decan, 7 the exile and 8 the fall. Entries hold point numbers, and
// -1 means none.
TEST_F(Descriptions, DignitiesFollowTheTablesOfTheOptions)
{
    struct Cas {
        double degres;
        int16_t domicile, exaltation, exil, chute, decan;
    };
    // Aries: Mars, Sun exalted, Venus in exile, Saturn in fall, first decan Mars; Cancer: Moon,
    // Jupiter, Saturn, Mars, second decan Mercury; Libra: Venus, Saturn, Mars, Sun, second decan
    // Saturn (the Chaldean order of the faces).
    const Cas cas[] = {
        {5, 4, 0, 3, 6, 4},
        {105, 1, 5, 6, 4, 2},
        {195, 3, 6, 4, 0, 6},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.degres);
        // At 105 degrees the point is 15 degrees into Cancer, sign 3 counted from 0, in its second
        // decan. That is field 3 x 3 + 1 = 10 of the decan table, which holds 3 and so gives point
        // 2, Mercury.
        const DignitesLongitude d = CalculerDignites(27, c.degres * Vb::Degre);
        EXPECT_EQ(d[0], c.domicile);
        EXPECT_EQ(d[1], c.exaltation);
        EXPECT_EQ(d[7], c.exil);
        EXPECT_EQ(d[8], c.chute);
        EXPECT_EQ(d[6], c.decan);
        EXPECT_EQ(d[5], -1) << "no term table until the traditional rules come";
    }
    // Scorpio: Pluto with Mars as second ruler; the exile (Taurus) is Venus's.
    const DignitesLongitude scorpion = CalculerDignites(27, 215 * Vb::Degre);
    // Scorpio is field 7 in both domicile tables: 10 in the first gives point 9, and 05 in the
    // second gives point 4.
    EXPECT_EQ(scorpion[0], 9);
    EXPECT_EQ(scorpion[9], 4);
    // The exile on the equinox axis: Aries mirrors to Pisces.
    OptInt[149] = 1;
    // Sign 0 mirrors to sign 11 - 0 = 11. Its domicile field is 09, so the exile ruler is point 8
    // instead of the 3 found with the opposite sign.
    EXPECT_EQ(CalculerDignites(27, 5 * Vb::Degre)[7], 8);
    // An empty first field lets the second ruler move up.
    OptStr[27][2 * 6] = u'0';
    OptStr[27][2 * 6 + 1] = u'0';
    OptStr[28] = QStringLiteral("000000000000040000000000");
    const DignitesLongitude balance = CalculerDignites(27, 195 * Vb::Degre);
    EXPECT_EQ(balance[0], 3);
    // The ruler that moved up must not appear a second time in the place of the second ruler.
    EXPECT_EQ(balance[9], -1);
}

TEST_F(Descriptions, TheTermLineShowsTheTermAndItsBounds)
{
    // Stands in for the term tables. It returns the ruler and writes the bounds, in whole degrees,
    // through its last two arguments: for 3 degrees, 3 / 6 x 6 gives 0 in integers, so the term
    // runs from 0 to 6.
    ServicesDescriptions.MaitreDuTerme = [](double l, int16_t systeme, int32_t& debut, int32_t& fin) {
        EXPECT_EQ(systeme, OptInt[64]);
        debut = int32_t(l / Vb::Degre) / 6 * 6;
        fin = debut + 6;
        return int16_t(5);
    };
    const QString t = TexteDignites(27, 3 * Vb::Degre);
    EXPECT_TRUE(t.contains(T(3233) + QStringLiteral(" : ") + Abr(5) + QStringLiteral(" 0-6"))) << t.toStdString();
    EXPECT_TRUE(t.startsWith(QString(20, u'-')));
}

// Before the full moon the label counts the days up to it, 15 - 1 = 14 for day 1. After it the
// label counts down to the new moon, 30 - 16 = 14 for day 16. Numbers outside 0 to 29 give an
// empty label.
TEST(JourLunaire, ShortLabelsOfTheDays)
{
    const std::pair<int16_t, const char*> cas[] = {{0, "NL"}, {1, "14>"}, {14, "1>"}, {15, "PL"},
                                                   {16, "<14"}, {29, "<1"}, {30, ""}, {-1, ""}};
    for (const auto& [jour, texte] : cas) EXPECT_EQ(TexteJourLunaireCourt(jour), QString::fromLatin1(texte)) << jour;
    // The day starts 6 deg before each twelve-degree step of the elongation.
    EXPECT_EQ(JourLunaire(0, 0), 0);
    EXPECT_EQ(JourLunaire(5.9 * Vb::Degre, 0), 0);
    EXPECT_EQ(JourLunaire(6.1 * Vb::Degre, 0), 1);
    EXPECT_EQ(JourLunaire(180 * Vb::Degre, 0), 15);
    EXPECT_EQ(JourLunaire(-7 * Vb::Degre, 0), 29);
}

TEST_F(Descriptions, TheStripTitleBlockAndMarkerHaveTheirTexts)
{
    const std::pair<int16_t, int32_t> reglettes[] = {{1, 4770}, {2, 5241}, {3, 5242}, {4, 5495}};
    for (const auto& [type, texte] : reglettes) {
        TypeReglette = type;
        const QString t = Decrire(ZoneReglette, 0, false);
        EXPECT_TRUE(t.startsWith(T(5352))) << type;
        EXPECT_TRUE(t.contains(T(texte))) << type;
        // The text 5353 belongs to strip types 2 to 4; type 1 must not show it.
        EXPECT_EQ(t.contains(T(5353)), type >= 2) << type;
    }
    TypeReglette = 0;
    EXPECT_EQ(Decrire(ZonePoint, -3, false), T(5351));
    // Style 5 for the signs is described with the number 2 after the common text, style 4 for the
    // points without a number. Both styles go back to 1 once the text is built.
    StyleSymbolesSignes = 5;
    StyleSymbolesPoints = 4;
    const QString bloc = Decrire(ZonePoint, -3, true);
    EXPECT_TRUE(bloc.contains(T(5480) + QStringLiteral(" : ") + T(5478) + QStringLiteral(" 2"))) << bloc.toStdString();
    EXPECT_TRUE(bloc.contains(T(5481) + QStringLiteral(" : ") + T(5478) + u'\n'));
    StyleSymbolesSignes = StyleSymbolesPoints = 1;
    EXPECT_EQ(Decrire(ZonePoint, -2, false), T(5238));
    CodeDemarrage = 369;
    // Under start code 369 the marker's text is followed by a heading and by whatever this service
    // returns; the fixed reply makes the exact text known.
    ServicesDescriptions.EvaluerSignifications = [] { return QStringLiteral("Sig"); };
    EXPECT_EQ(Decrire(ZonePoint, -2, false),
              T(5238) + QStringLiteral("SIGNIFICATEURS") + SeparateurDeuxPoints + QStringLiteral("\nSig"));
}

// Most pairs sit next to a valid range. Point -3 is the title block, so -4 is the first index
// outside; signs and houses stop at 11; list records and lunations count from 1, so 0 gives
// nothing. The septenary record 1 is empty because this test writes no file for it.
TEST_F(Descriptions, IndexesOutsideTheirKindGiveNothing)
{
    const std::pair<int16_t, int16_t> cas[] = {{ZoneSigne, -99}, {ZoneSigne, 12}, {ZonePoint, 56}, {ZonePoint, -4},
                                               {ZoneMaison, 12}, {ZoneAspect, 251}, {ZoneAspect, -1},
                                               {ZoneListe, 0}, {ZoneListe, 386}, {ZoneLunaison, 0},
                                               {ZoneLunaison, 17}, {ZoneSeptenaire, 1}, {ZoneAucune, -1}};
    for (const auto& [genre, index] : cas) EXPECT_TRUE(Decrire(genre, index, true).isEmpty()) << genre << " " << index;
}

TEST_F(Descriptions, ListRecordsAreDescribedByTheirType)
{
    QByteArray octets;
    // The last argument puts the record on the chart in slot 2, which the check on the current
    // slot uses.
    PointListe station = Record(QStringLiteral("Mercure"), -10, float(100 * Vb::Degre), 0, 0, 0, 2);
    station.Codes[1] = 'd';
    octets += FichierListePoints::Encoder(station);
    octets += FichierListePoints::Encoder(Record(QStringLiteral("Algol"), 1, float(56 * Vb::Degre), 0, 0));
    PointListe dial = Record(QStringLiteral("Cadran"), -16, 0, 0, 0);
    octets += FichierListePoints::Encoder(dial);
    // The two digits in the name are the window index, 0 with the default services.
    EcrireListe(QStringLiteral("ListeCarte00.tmp"), octets);

    const QString s = Decrire(ZoneListe, 1, false);
    EXPECT_TRUE(s.startsWith(T(3378) + QStringLiteral(" : "))) << s.toStdString();
    EXPECT_TRUE(s.endsWith(QStringLiteral(" : Mercure")));
    EXPECT_EQ(SlotCourant, 2) << "the slot of the record's chart";
    // Describing the first record changed the current slot as a side effect; it is set back before
    // the next record is read.
    SlotCourant = 0;
    const QString etoile = Decrire(ZoneListe, 2, false);
    EXPECT_TRUE(etoile.contains(QStringLiteral("26"))) << etoile.toStdString();   // 26 deg Taurus
    EXPECT_TRUE(etoile.endsWith(QStringLiteral(" : Algol")));
    // A record of type -16 shows no position, so just the separator and the name remain.
    EXPECT_EQ(Decrire(ZoneListe, 3, false), QStringLiteral(" : Cadran"));
    EXPECT_TRUE(Decrire(ZoneListe, 4, false).isEmpty()) << "past the last record";
    // The window's own list: window 3 reads ListeCarte03.tmp.
    ServicesDescriptions.IndexFenetre = [] { return int16_t(3); };
    EXPECT_TRUE(Decrire(ZoneListe, 1, false).isEmpty());
}

TEST_F(Descriptions, LunationMarksShowTheirLabel)
{
    // The label is padded to 60 characters, and the description must drop the trailing spaces.
    LibellesLunaisons[3] = QStringLiteral("Nouvelle Lune 12.05.1879").leftJustified(60, u' ');
    EXPECT_EQ(Decrire(ZoneLunaison, 3, false), QStringLiteral("Nouvelle Lune 12.05.1879"));
    EXPECT_TRUE(Decrire(ZoneLunaison, 4, false).isEmpty());
}

// Records hold positions relative to the screen offset, and the search picks the nearest one
// within reach, not the first. The level of the chosen record becomes the current level.
TEST_F(Descriptions, TheSeptenaryPointNearestTheMouseIsFoundAndDescribed)
{
    QByteArray octets;
    octets += FichierListePoints::Encoder(Record(QStringLiteral("Lune"), -20, 2.5f, 100, -50, 1));
    octets += FichierListePoints::Encoder(Record(QStringLiteral("Mercure - Venus"), -20, 12.25f, 106, -50, 0));
    octets += FichierListePoints::Encoder(Record(QString(), -20, 30.0f, -200, 0, 2));
    EcrireListe(QStringLiteral("Sept.tmp"), octets);
    DecalageEcran = {500, 500};
    // Radius 15 / 3 = 5: a hit lies within 7.5 units of the nearest record.
    struct Cas {
        float x, y;
        int16_t index, niveau;
    };
    // With the offset of 500, the mouse at (604, 450) is at (104, -50): 4 units from the first
    // record and 2 from the second, so the second wins. At (300, 508) the third record is 8 units
    // away, beyond the limit of 7.5, and nothing is found.
    const Cas cas[] = {{601, 450, 1, 1}, {604, 450, 2, 0}, {300, 500, 3, 2}, {300, 508, -1, 0}, {700, 700, -1, 0}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        // The globals are cleared before each case, otherwise a miss would still show the previous
        // hit.
        NiveauCourant = 0;
        TypeZoneTrouvee = ZoneAucune;
        IndexZoneTrouvee = -1;
        ChercherZone(true, ZoneSeptenaire, c.x, c.y, 0);
        EXPECT_EQ(IndexZoneTrouvee, c.index);
        EXPECT_EQ(TypeZoneTrouvee, c.index > 0 ? ZoneSeptenaire : ZoneAucune);
        EXPECT_EQ(NiveauCourant, c.niveau);
    }
    NiveauCourant = 0;
    const QString age = MiseEnForme::FormatAngle(12.25, -41).trimmed();
    EXPECT_EQ(Decrire(ZoneSeptenaire, 2, false), age + QStringLiteral(" : Mercure - Venus"));
    // A record without a name gives its age alone, with no separator behind it.
    EXPECT_EQ(Decrire(ZoneSeptenaire, 3, false), MiseEnForme::FormatAngle(30.0, -41).trimmed());

    // A cut file keeps its whole records only; the enlarged view reads its own file.
    EcrireListe(QStringLiteral("Sept.tmp"), octets.left(64 + 20));
    IndexZoneTrouvee = -1;
    TypeZoneTrouvee = ZoneAucune;
    ChercherZone(true, ZoneSeptenaire, 300, 500, 0);
    EXPECT_EQ(TypeZoneTrouvee, ZoneAucune);
    // Mode -1 is the enlarged view, with its own offset and its own file. It must not fall back on
    // Sept.tmp, which exists at this point and whose first record lies under the mouse.
    ModeAffichage = -1;
    DecalageAgrandi = {500, 500};
    IndexZoneTrouvee = -1;
    ChercherZone(true, ZoneSeptenaire, 601, 450, 0);
    EXPECT_EQ(TypeZoneTrouvee, ZoneAucune) << "no SeptZ.tmp";
    EcrireListe(QStringLiteral("SeptZ.tmp"), octets);
    IndexZoneTrouvee = -1;
    ChercherZone(true, ZoneSeptenaire, 601, 450, 0);
    EXPECT_EQ(IndexZoneTrouvee, 1);
    ModeAffichage = 0;
    // No file: nothing is found.
    QFile::remove(DossierTemp + QStringLiteral("Sept.tmp"));
    IndexZoneTrouvee = -1;
    TypeZoneTrouvee = ZoneAucune;
    ChercherZone(true, ZoneSeptenaire, 601, 450, 0);
    EXPECT_EQ(TypeZoneTrouvee, ZoneAucune);
}

// Finding an outer point on this diagram has a side effect: its longitude in the level's slot is
// overwritten with that of slot 0.
TEST_F(Descriptions, OnTheSeptenaryDiagramAnOuterPointTakesItsNatalLongitude)
{
    CommandeCourante = 458;
    // The second level carries the septenary command 458, and the service below gives it slot 2.
    // The unused levels are marked empty.
    CommandesNiveaux = {78, 458, kNiveauVide, kNiveauVide};
    SaisiesNiveaux = {0, 2, 0, 0};
    ServicesZones = ServicesZonesClic{};
    ServicesZones.SlotSaisieNiveau = [](int16_t n) { return n == 1 ? int16_t(2) : int16_t(-1); };
    ServicesZones.PointsExterieursSeptenaire = [] { return std::array<int16_t, 2>{33, 34}; };
    ZonesClic = ZonesClicType{};
    SlotCourant = 2;
    MemoriserZoneClic(ZonePoint, 33, 40, 40, 10);
    const double natal = LongitudePoint[0][33], avant = LongitudePoint[2][33];
    // The value is moved off by 1, so the equality after the search can hold only if the natal
    // longitude was really copied.
    LongitudePoint[2][33] = natal + 1;
    TrouverZone(false, 40, 40, false, 0);
    EXPECT_EQ(TypeZoneTrouvee, ZonePoint);
    EXPECT_EQ(LongitudePoint[2][33], natal);
    // The longitudes are shared by the whole suite and not restored by TearDown, so the old value
    // is put back here, along with the services and the zones below.
    LongitudePoint[2][33] = avant;
    ServicesZones = ServicesZonesClic{};
    ZonesClic = ZonesClicType{};
    CommandeCourante = 78;
}

TEST(InfoContextuelle, TheWindowStandsBesideThePaletteAsHighAsTheMainWindow)
{
    const GeometrieInfoContextuelle g = PlacementInfoContextuelle(9000, 1500, 120, 190);
    // The first value is 1500 + 120 = 1620, just past the palette. The last one is what remains of
    // the height of 9000 after three deductions, 8100.
    EXPECT_EQ(g, (GeometrieInfoContextuelle{1620, 760, 2440, 9000 - 700 - 190 - 10}));
}

// Writes a record to its 64 bytes and reads it back. The numbers chosen have exact binary forms,
// so the floats can be compared for equality.
TEST(FichierListePoints, RecordsKeepTheirFieldsThroughAFile)
{
    PointListe p = Record(QStringLiteral("Véga"), 2, 1.5f, -3.25f, 7.5f, 3, 1);
    p.Symbole = -1;
    p.Couleur = 0x123456;
    p.CommandeNiveauA = 78;
    p.CommandeNiveauB = 254;
    const QByteArray b = FichierListePoints::Encoder(p);
    ASSERT_EQ(b.size(), 64);
    // The accented letter takes a single byte, and the name is padded with spaces, not with NULs.
    EXPECT_EQ(b.mid(0, 5), QByteArray("V\xE9ga "));
    const PointListe q = FichierListePoints::Decoder(b);
    EXPECT_EQ(FichierListePoints::NomLisible(q), QStringLiteral("Véga"));
    EXPECT_EQ(q.Symbole, -1);
    EXPECT_EQ(q.Codes, p.Codes);
    EXPECT_EQ(q.TypePoint, 2);
    EXPECT_EQ(q.Couleur, 0x123456);
    EXPECT_EQ(q.Valeur1, 1.5f);
    EXPECT_EQ(q.Valeur3, -3.25f);
    EXPECT_EQ(q.Valeur4, 7.5f);
    EXPECT_EQ(q.Slot, 1);
    EXPECT_EQ(q.CommandeNiveauA, 78);
    EXPECT_EQ(q.CommandeNiveauB, 254);
    // A name is read up to its first NUL.
    QByteArray nul = b;
    // Byte 2 is the third letter because the accented one before it takes a single byte; the name
    // is cut to its first two letters.
    nul[2] = '\0';
    EXPECT_EQ(FichierListePoints::NomLisible(FichierListePoints::Decoder(nul)), QStringLiteral("Vé"));
    // A short buffer reads as zeros past its end.
    EXPECT_EQ(FichierListePoints::Decoder(b.left(40)).Valeur1, 0.0f);
}

// The first argument overrides the kind and selects the trace file. Otherwise kind 1 puts the
// window number in the name on two digits, kind 2 depends on the enlarged view, and kind 5 has a
// fixed name.
TEST(FichierListePoints, FileNamesFollowTheKindAndTheView)
{
    // These tests run without the fixture, so the temporary folder is set here; no file is opened,
    // which is why the path need not exist.
    DossierTemp = QStringLiteral("/t/");
    EXPECT_EQ(FichierListePoints::NomFichierListe(true, 1, 3, false), QStringLiteral("/t/QorTrace.tmp"));
    EXPECT_EQ(FichierListePoints::NomFichierListe(false, 1, 3, false), QStringLiteral("/t/ListeCarte03.tmp"));
    EXPECT_EQ(FichierListePoints::NomFichierListe(false, 2, 3, false), QStringLiteral("/t/Sept.tmp"));
    EXPECT_EQ(FichierListePoints::NomFichierListe(false, 2, 3, true), QStringLiteral("/t/SeptZ.tmp"));
    EXPECT_EQ(FichierListePoints::NomFichierListe(false, 5, 3, false), QStringLiteral("/t/QorListe.tmp"));
}

}  // namespace

}  // namespace essai_descriptions
