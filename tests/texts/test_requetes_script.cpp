// The chart query language: values, side effects and error numbers of queries, over fixture charts
// placed directly in the chart slots. The expected values follow the query language's published
// rules (operators, criteria, chart-data terms, control terms) and, for the chart terms, the signs,
// houses and aspects of the fixture positions worked out by hand (15° Aries is sign 1, etc.).

#include "outils_textes.h"
#include "common/OptionsVides.h"

#include "core/CartesSlots.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "techniques/ReglesTraditionnelles.h"
#include "texts/Abreviations.h"
#include "texts/EtatScript.h"
#include "texts/RequetesScript.h"

#include <QFile>
#include <cmath>

namespace essai_requetes_script {

namespace {

constexpr double kDeg = 3.14159265358979323846 / 180.0;

class RequetesScript : public DossiersTextes {
protected:
    void SetUp() override
    {
        DossiersTextes::SetUp();
        m_longitudes = LongitudePoint;
        m_tropicales = LongitudeTropicalePoint;
        m_vitesses = VitessePoint;
        m_latitudes = LatitudePoint;
        essai::ViderEtInstallerOptions();
        GestionShowTextes::InitAbreviations(1, true);
        GestionShowTextes::InitPrefixesClefs(1);
        SC2::ReinitialiserEtat();
        CommandeCourante = 35;
        for (size_t s = 0; s < 23; ++s) m_chaines[s] = OptStr[s];
        for (size_t s = 4; s < 23; ++s) OptStr[s] = QString(60, u'1');
        m_commandeCarte = CommandeCarte;
        CommandeCarte = 1;
        OrbesEssai();
        // The natal chart (slot 0) and the level-2 chart (slot 2): every point undefined but these.
        for (int s : {0, 1, 2}) {
            for (int p = 0; p < kNombrePoints; ++p) {
                LongitudePoint[size_t(s)][size_t(p)] = kSansValeur;
                LongitudeTropicalePoint[size_t(s)][size_t(p)] = kSansValeur;
                VitessePoint[size_t(s)][size_t(p)] = 1;
                LatitudePoint[size_t(s)][size_t(p)] = 0;
            }
            SansHeureSlot[size_t(s)] = 0;
        }
        Placer(0, 0, 15);    // Sun 15° Aries
        Placer(0, 1, 105);   // Moon 15° Cancer
        Placer(0, 2, 20);    // Mercury 20° Aries (conjunct the Sun)
        Placer(0, 4, 195);   // Mars 15° Libra (opposite the Sun)
        VitessePoint[0][2] = -0.5f;   // Mercury retrograde
        Placer(2, 0, 45);    // level 2: Sun 15° Taurus
        Placer(2, 2, 135);   // level 2: Mercury 15° Leo (trine the natal Sun)
        ComplementsSlot[0] = {QStringLiteral("M"), QString(), QStringLiteral("AB "), QString(),
                              QStringLiteral("rock|jazz")};
    }
    void TearDown() override
    {
        for (size_t s = 0; s < 23; ++s) OptStr[s] = m_chaines[s];
        CommandeCarte = m_commandeCarte;
        SC2::ReinitialiserEtat();
        ComplementsSlot[0] = {};
        CommandeCourante = 254;
        LongitudePoint = m_longitudes;
        LongitudeTropicalePoint = m_tropicales;
        VitessePoint = m_vitesses;
        LatitudePoint = m_latitudes;
        DossiersTextes::TearDown();
    }
    static void Placer(int slot, int point, double degres)
    {
        LongitudePoint[size_t(slot)][size_t(point)] = degres * kDeg;
        LongitudeTropicalePoint[size_t(slot)][size_t(point)] = degres * kDeg;
    }
    // The cell of a criterion letter.
    static int16_t Cellule(QChar lettre, int rangee)
    {
        return SC2::TableCriteres.Lire(static_cast<int>(SC2::LettresTable.indexOf(lettre)), rangee);
    }
    static void Fixer(QChar lettre, int rangee, int16_t v)
    {
        SC2::TableCriteres.Ecrire(static_cast<int>(SC2::LettresTable.indexOf(lettre)), rangee, v);
    }

private:
    decltype(LongitudePoint) m_longitudes;
    decltype(LongitudeTropicalePoint) m_tropicales;
    decltype(VitessePoint) m_vitesses;
    decltype(LatitudePoint) m_latitudes;
    std::array<QString, 23> m_chaines;
    int16_t m_commandeCarte = 0;
};

struct CelluleAttendue {
    char lettre;
    int rangee;
    int16_t valeur;
};

struct CasRequete {
    const char* requete;
    int16_t attendu;
    std::vector<CelluleAttendue> avant;     // cells set before
    std::vector<CelluleAttendue> apres;     // cells expected after
    std::vector<int> erreurs;       // error texts shown, in order
};

TEST_F(RequetesScript, QueryTableValuesSideEffectsAndErrors)
{
    const CasRequete cas[] = {
        // Statistics settings written by condition lines.
        {"@Y=03\xC3\x8D" "01:", -1, {}, {{'Y', 3, 1}}, {}},
        // Flags tested, grouped, negated; "=" assigns the query so far.
        {"@A=01:", -1, {{'A', 1, 1}}, {}, {}},
        {"@A=01:", 0, {}, {}, {}},
        {"(@A=01+@B=02):", -1, {{'B', 2, 5}}, {}, {}},
        {"(@A=01+@B=02):", 0, {}, {}, {}},
        {"|@A=01:", -1, {}, {}, {}},
        {"|(@A=01+@B=02):", 0, {{'A', 1, 1}}, {}, {}},
        {"@A=01&@B=02:", 0, {{'A', 1, 1}}, {}, {}},
        {"@A=01x@B=02:", 0, {{'A', 1, 1}, {'B', 2, 1}}, {}, {}},
        {"@A=01=@C=02:", -1, {{'A', 1, 1}}, {{'C', 2, -1}}, {}},
        {"@A=01=@C=02:", 0, {}, {{'C', 2, 0}}, {}},
        // Value criteria: comparisons stored in the row or the target, arithmetic, banker's halves.
        {"@Q=Q01>05:", -1, {{'Q', 1, 7}}, {{'Q', 1, -1}}, {}},
        {"@Q=Q01>05:", 0, {{'Q', 1, 3}}, {{'Q', 1, 0}}, {}},
        {"@Q12=Q01>05:", -1, {{'Q', 1, 7}}, {{'Q', 12, -1}, {'Q', 1, 7}}, {}},
        {"@R03=07/02:", -1, {}, {{'R', 3, 4}}, {}},
        {"@R03=05/02:", -1, {}, {{'R', 3, 2}}, {}},
        {"@R03=05/00:", -1, {{'R', 3, 9}}, {{'R', 3, 0}}, {}},
        {"@R03=05\xC3\x85" "04:", -1, {}, {{'R', 3, 9}}, {}},
        {"@R03=05\xC3\x84" "07:", -1, {}, {{'R', 3, -2}}, {}},
        {"@R03=05*04:", -1, {}, {{'R', 3, 20}}, {}},
        {"@R03=05\xC3\x8D" "123:", -1, {}, {{'R', 3, 123}}, {}},
        {"@R03=05+04:", -1, {{'R', 3, 9}}, {{'R', 3, 0}}, {}},   // "+" is no value operator: 0 stored
        // Over rows 1..12 with a "^" reference.
        {"@S=^Q\xC3\x85" "01:", -1, {{'Q', 4, 6}}, {{'S', 4, 7}, {'S', 5, 1}}, {}},
        // A connective that forbids the criterion: nothing evaluated.
        {"@A=01\xC3\x8D@R03=05\xC3\x8D" "09:", -1, {{'R', 3, 1}}, {{'R', 3, 1}}, {}},
        // Chart data: sex, free fields, notes.
        {"@0=M.:", -1, {}, {}, {}},
        {"@0#M.:", 0, {}, {}, {}},
        {"@1=..:", -1, {}, {}, {}},
        {"@2=AB:", -1, {}, {}, {}},
        {"@2<AC:", -1, {}, {}, {}},
        {"@4\"jazz|\"\"\":", -1, {}, {}, {}},
        {"@4\"blues|jazz|\"\"\":", -1, {}, {}, {}},
        {"@4\"blues|folk|\"\"\":", 0, {}, {}, {}},
        {"@4\"roc\"\"\":", -1, {}, {}, {}},
        // Control terms: "d" keeps the value, a query without ":" keeps its last value.
        {"@d:", 0, {}, {}, {}},
        {"@A=01&@d:", -1, {{'A', 1, 1}}, {}, {}},
        {"@A=01", -1, {{'A', 1, 1}}, {}, {}},
        // Errors and what follows them.
        {"X@A=01:", 0, {{'A', 1, 1}}, {}, {1596}},
        {"@K01:", 0, {}, {}, {1587, 1605, 1596}},
        {"@A=01):", 0, {{'A', 1, 1}}, {}, {1604}},   // a ")" with nothing open
        {"@A=01;@B=01:", 0, {{'A', 1, 1}}, {}, {1605}},
        {"(@A=01)):", -1, {{'A', 1, 1}}, {}, {1605, 1596}},
        {"@0?M.:", 0, {}, {}, {1602}},
        {"@aA07SOL\xC2\xB0LUN\xC2\xB0:", 0, {}, {}, {1600}},
        {"@xZZZ\xC2\xB0SOL\xC2\xB0:", 0, {}, {}, {1599}},
        {"@xSOL*BEL\xC2\xB0:", -1, {}, {}, {1603}},
        {"@xSOL\xC2\xB0" "BEL?:", -1, {}, {}, {1603}},
    };
    for (const CasRequete& c : cas) {
        const QString q = QString::fromUtf8(c.requete);
        SCOPED_TRACE(q.toStdString());
        SC2::ReinitialiserEtat();
        FlagAbandon = false;
        for (const CelluleAttendue& k : c.avant) Fixer(QChar::fromLatin1(k.lettre), k.rangee, k.valeur);
        Messages::Enregistreur boites;
        EXPECT_EQ(SC2::EvaluerRequete(q), c.attendu);
        for (const CelluleAttendue& k : c.apres)
            EXPECT_EQ(Cellule(QChar::fromLatin1(k.lettre), k.rangee), k.valeur) << k.lettre << k.rangee;
        QStringList attendues;
        for (int n : c.erreurs) attendues << Ressources::Texte(n);
        EXPECT_EQ(boites.textes, attendues);
    }
}

TEST_F(RequetesScript, ErrorTitlesAndCancelStopsTheReading)
{
    // An aspect code the aspect table lacks is named as such (the French library's wording).
    {
        Messages::Enregistreur boites;
        SC2::EvaluerRequete(QString::fromUtf8("@aA07SOL\xC2\xB0LUN\xC2\xB0:"));
        EXPECT_EQ(boites.textes, QStringList{QStringLiteral("Code d'aspect inconnu dans la requ\u00EAte")});
        EXPECT_EQ(boites.titres, QStringList{QString::fromUtf8("3:@aA07SOL\xC2\xB0LUN\xC2\xB0:")});
    }
    FlagAbandon = false;
    Messages::Enregistreur boites(Messages::Reponse::Annuler);
    EXPECT_EQ(SC2::EvaluerRequete(QStringLiteral("@xZZZ\u00B0SOL\u00B0:")), 0);
    ASSERT_EQ(boites.titres.size(), 1);   // Cancel ends the reading before the next error
    EXPECT_EQ(boites.titres[0], QStringLiteral("ZZZ:@xZZZ\u00B0SOL\u00B0:"));
    EXPECT_TRUE(FlagAbandon);
    // A character after "@" that starts no term.
    FlagAbandon = false;
    {
        Messages::Enregistreur boites;
        SC2::EvaluerRequete(QStringLiteral("@K01:"));
        EXPECT_EQ(boites.textes.value(0),
                  QStringLiteral("Type de terme inconnu apr\u00E8s \u00AB @ \u00BB dans la requ\u00EAte"));
        EXPECT_EQ(boites.titres.value(0), QStringLiteral("2:@K01:"));
    }
    FlagAbandon = false;
    Messages::Enregistreur ok;
    SC2::EvaluerRequete(QStringLiteral("@A=01;@B=01:"));
    ASSERT_EQ(ok.titres.size(), 1);
    EXPECT_EQ(ok.titres[0], QStringLiteral("6:@A=01;@B=01:"));
    SC2::EvaluerRequete(QStringLiteral("X@A=01:"));
    EXPECT_EQ(ok.titres.value(1), QStringLiteral("X@A=01:"));
}

TEST_F(RequetesScript, VariableOffsetsSkipControlAndScriptVariables)
{
    EXPECT_EQ(SC2::EvaluerRequete(QStringLiteral("@Y=05\u00CD02:")), -1);
    EXPECT_EQ(SC2::DecalageVariables, 24);
    EXPECT_EQ(SC2::EvaluerRequete(QStringLiteral("@Y=05\u00CD00:")), -1);
    EXPECT_EQ(SC2::DecalageVariables, 0);
    EXPECT_EQ(SC2::EvaluerRequete(QStringLiteral("@Y=06\u00CD03:")), -1);
    EXPECT_DOUBLE_EQ(SC2::RotationSecteurs, 15.0);
    // "$" after a True term adds the second operand; after a False one it stores the value back.
    SC2::EvaluerRequete(QStringLiteral("@Y=03\u00CD01:"));
    SC2::EvaluerRequete(QStringLiteral("@Y=05\u00CD01:"));   // offset 12
    SC2::VariablesScript[17] = 4;
    Fixer(u'A', 1, 1);
    EXPECT_EQ(SC2::EvaluerRequete(QStringLiteral("@A=01&@$05=$05?01:")), -1);
    EXPECT_EQ(SC2::VariablesScript[17], 5.0f);
    Fixer(u'A', 1, 0);
    EXPECT_EQ(SC2::EvaluerRequete(QStringLiteral("@A=01&@$05=$05?01:")), 0);
    EXPECT_EQ(SC2::VariablesScript[17], 5.0f);
    // Without cell (Y, 3) = 1 the variables are not written.
    Fixer(u'Y', 3, 0);
    SC2::EvaluerRequete(QStringLiteral("@$05=$05\u00C501:"));
    EXPECT_EQ(SC2::VariablesScript[17], 5.0f);
    // Skip control: only after a True query so far; the reading then stops.
    EXPECT_EQ(SC2::EvaluerRequete(QStringLiteral("@\u00FEFF.:")), 0);
    EXPECT_EQ(SC2::SautScript, 0);
    Fixer(u'A', 1, 1);
    EXPECT_EQ(SC2::EvaluerRequete(QStringLiteral("@A=01&@\u00FEFF.&@B=01:")), -1);
    EXPECT_EQ(SC2::SautScript, 1);
    EXPECT_EQ(SC2::EvaluerRequete(QStringLiteral("@A=01:")), 0);   // nothing read while skipping
    SC2::SautScript = 0;
    SC2::EvaluerRequete(QStringLiteral("@A=01&@\u00FEXYZ:"));
    EXPECT_EQ(SC2::SautScript, -1);
    SC2::SautScript = 0;
    SC2::EvaluerRequete(QStringLiteral("@A=01&@\u00FEEND:"));
    EXPECT_EQ(SC2::SautScript, 0);
}

TEST_F(RequetesScript, ChartTermsSignsHousesMotionAndPasses)
{
    struct Cas {
        const char* requete;
        int16_t attendu;
    } cas[] = {
        {"@xSOL\xC2\xB0" "BEL\xC2\xB0:", -1},   // Sun 15° Aries in Aries
        {"@xSOL\xC2\xB0TAU\xC2\xB0:", 0},
        {"@xSOL\xC2\xB0" "bel\xC2\xB0:", -1},   // sign codes are upper-cased
        {"@xSOL^TAU^:", -1},                 // the level-2 Sun, 15° Taurus
        {"@xSOL^BEL\xC2\xB0:", 0},
        // The second operand's passes: "*" either chart, "." both (level-2 Mercury 15° Leo, trine).
        {"@aA00SOL\xC2\xB0MER*:", -1},
        {"@aA00SOL\xC2\xB0MER.:", 0},
        {"@aA04SOL\xC2\xB0MER*:", -1},
        {"@aA04SOL\xC2\xB0MER.:", 0},
        {"@aA04SOL\xC2\xB0MER^:", -1},
        {"@xSOL\xC2\xB0" "SG0\xC2\xB0" "010000000000000000000000:", -1},   // sign list: Aries
        {"@xSOL\xC2\xB0" "SG0\xC2\xB0" "000100000000000000000000:", 0},
        {"@xLUN\xC2\xB0" "CAN\xC2\xB0:", -1},
        {"@xMER\xC2\xB0RET\xC2\xB0:", -1},      // Mercury retrograde
        {"@xMER\xC2\xB0" "DIR\xC2\xB0:", 0},
        {"@xSOL\xC2\xB0" "DIR\xC2\xB0:", -1},
        {"@xSOL\xC2\xB0Q01\xC2\xB0:", -1},      // Aries is fire
        {"@xLUN\xC2\xB0Q04\xC2\xB0:", -1},      // Cancer is water
        {"@xLUN\xC2\xB0T01\xC2\xB0:", -1},      // Cancer is cardinal
        {"@xLUN\xC2\xB0T02\xC2\xB0:", 0},
        {"@xSOL\xC2\xB0SOL\xC2\xB0:", -1},      // the same point
        {"@xSOL\xC2\xB0LUN\xC2\xB0:", 0},
        // Aspects with the test orbs: Sun-Mercury conjunction, Sun-Mars opposition, Sun-Moon square.
        {"@aA00SOL\xC2\xB0MER\xC2\xB0:", -1},
        {"@aA06SOL\xC2\xB0MAR\xC2\xB0:", -1},
        {"@aA03SOL\xC2\xB0LUN\xC2\xB0:", -1},
        {"@aA04SOL\xC2\xB0LUN\xC2\xB0:", 0},
        {"@aA00SOL\xC2\xB0VEN\xC2\xB0:", 0},   // Venus has no position
        {"@aA00SOL\xC2\xB0PL0\xC2\xB0" "0000010000:", -1},   // list: item 2 is Mercury
        {"@aA00SOL\xC2\xB0PL0\xC2\xB0" "0001000000:", 0},    // item 1, the Moon: no conjunction
        {"@aA00PL0\xC2\xB0" "0000000001MER\xC2\xB0:", 0},    // Mars conjunct Mercury? no
        {"@aA06PL0\xC2\xB0" "0000000001SOL\xC2\xB0:", -1},   // Mars opposite the Sun
    };
    for (const Cas& c : cas) {
        const QString q = QString::fromUtf8(c.requete);
        SCOPED_TRACE(q.toStdString());
        Messages::Enregistreur boites;
        EXPECT_EQ(SC2::EvaluerRequete(q), c.attendu);
        EXPECT_TRUE(boites.textes.isEmpty()) << boites.textes.join(u'|').toStdString();
    }
}

// A sign code written in capitals stands for the sign's rulers, the first one and, failing it, the
// second: on equal houses from 0° Aries Mars (15° Libra) stands in house 7; Mars rules Aries, and
// Scorpio second after Pluto, which has no position here (the default rulers' table). The aspect
// code "ANG" looks for a conjunction with the Ascendant, the Midheaven, the Descendant and the
// Imum Coeli in turn.
TEST_F(RequetesScript, ACapitalSignStandsForItsRulersAndTheAnglesAreTriedInTurn)
{
    const Restaurer<decltype(CuspesSlot)> cuspes(CuspesSlot);
    const Restaurer<QString> premiers(OptStr[27]), seconds(OptStr[28]);
    const Restaurer<int16_t> systeme(SystemeMaisonsSlot[0]);
    I8::ReparerTablesMaitrises();
    SystemeMaisonsSlot[0] = 0;
    for (int m = 0; m < 12; ++m) CuspesSlot[0][size_t(m)] = m * 30 * kDeg;
    struct Cas {
        const char* requete;
        int16_t attendu;
    };
    const Cas maisons[] = {
        {"@xBEL\xC2\xB0M07\xC2\xB0:", -1}, {"@xBEL\xC2\xB0M01\xC2\xB0:", 0},
        {"@xSCO\xC2\xB0M07\xC2\xB0:", -1}, {"@xSCO\xC2\xB0M04\xC2\xB0:", 0},
    };
    for (const Cas& c : maisons) {
        const QString q = QString::fromUtf8(c.requete);
        SCOPED_TRACE(q.toStdString());
        Messages::Enregistreur boites;
        EXPECT_EQ(SC2::EvaluerRequete(q), c.attendu);
        EXPECT_TRUE(boites.textes.isEmpty()) << boites.textes.join(u'|').toStdString();
    }
    // The angles: the Sun at 15° Aries, the Ascendant (20), the Midheaven (19), the Descendant
    // (22) and the Imum Coeli (21) placed one by one within the conjunction's orb of 8°.
    const QString angles = QString::fromUtf8("@aANGSOL\xC2\xB0SOL\xC2\xB0:");
    for (int angle : {20, 19, 22, 21}) {
        SCOPED_TRACE(angle);
        for (int a : {19, 20, 21, 22}) Placer(0, a, 200 + 20 * (a - 19));
        Placer(0, angle, 10);
        EXPECT_EQ(SC2::EvaluerRequete(angles), -1);
    }
    for (int a : {19, 20, 21, 22}) Placer(0, a, 200 + 20 * (a - 19));
    EXPECT_EQ(SC2::EvaluerRequete(angles), 0);
}

// The filters of a found aspect in column Y: row 8 keeps it by the sign of the distance from the
// second point to the first (1: not negative, 2: negative), row 9 by its dissociate state (1: only
// an aspect that is not dissociate, 2: only a dissociate one). The Sun at 15 Aries stands 5 degrees
// behind Mercury at 20 Aries: Sun to Mercury is -5, Mercury to the Sun +5; their conjunction is not
// dissociate (both in Aries).
TEST_F(RequetesScript, TheFiltersOfColumnYKeepAnAspectBySideAndByItsDissociateState)
{
    const QString soleilMercure = QString::fromUtf8("@aA00SOL\xC2\xB0MER\xC2\xB0:");
    const QString mercureSoleil = QString::fromUtf8("@aA00MER\xC2\xB0SOL\xC2\xB0:");
    const struct {
        int16_t y8, y9;
        const QString& requete;
        int16_t attendu;
    } cas[] = {
        {0, 0, soleilMercure, -1}, {1, 0, soleilMercure, 0}, {2, 0, soleilMercure, -1},
        {1, 0, mercureSoleil, -1}, {2, 0, mercureSoleil, 0}, {0, 1, soleilMercure, -1},
        {0, 2, soleilMercure, 0},  {2, 1, soleilMercure, -1}, {2, 2, soleilMercure, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.requete.toStdString() + " Y8=" + std::to_string(c.y8) + " Y9=" + std::to_string(c.y9));
        Fixer(u'Y', 8, c.y8);
        Fixer(u'Y', 9, c.y9);
        EXPECT_EQ(SC2::EvaluerRequete(c.requete), c.attendu);
    }
}

// A script run over a chart file reads its codes once; the same query must still read them in the
// language of the tables in force: the Sun at 15 degrees of Aries is "SOL" in "BEL" in French and
// "SUN" in "ARI" in English (the token tables), and the other language's codes are unknown.
TEST_F(RequetesScript, CodesAreReadInTheLanguageOfTheTablesInForce)
{
    const QString francais = QString::fromUtf8("@xSOL\xC2\xB0" "BEL\xC2\xB0:");
    const QString anglais = QString::fromUtf8("@xSUN\xC2\xB0" "ARI\xC2\xB0:");
    struct Cas {
        int16_t langue;
        const QString& requete;
        bool erreur;   // an unknown code is reported, else the Sun is found in Aries
    } cas[] = {
        {1, francais, false}, {1, francais, false}, {1, anglais, true},
        {2, anglais, false},  {2, francais, true},  {1, francais, false},
    };
    int16_t langue = 1;
    for (const Cas& c : cas) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.langue).arg(c.requete).toStdString());
        if (c.langue != langue) GestionShowTextes::InitAbreviations(langue = c.langue, true);
        Messages::Enregistreur boites;
        const int16_t valeur = SC2::EvaluerRequete(c.requete);
        EXPECT_EQ(!boites.textes.isEmpty(), c.erreur) << boites.textes.join(u'|').toStdString();
        if (!c.erreur) { EXPECT_EQ(valeur, -1); }
    }
    GestionShowTextes::InitAbreviations(1, true);
}

// Everything a query reads or writes of the engine's state, to compare two evaluations.
struct EtatRequete {
    int16_t valeur = 0;
    QStringList textes, titres;
    int position = 0;
    std::array<int16_t, 3> signes{}, points{}, maisons{}, techniques{};
    std::array<QString, 3> textesOperandes;
    std::array<int16_t, 6> selecteurs{};
    int16_t aspect = 0, seuil = 0, decalage = 0, saut = 0;
    std::array<int16_t, 2> nombre{};
    bool majuscules = false, erreurCode = false, abandon = false;
    int32_t valeurs0 = 0;
    std::array<std::array<int16_t, SC2::kRangees>, SC2::kColonnes> criteres{};
    std::vector<float> variables;
    double rotation = 0;
    bool operator==(const EtatRequete&) const = default;
};

EtatRequete Evaluer(const QString& q)
{
    Messages::Enregistreur boites;
    EtatRequete e;
    e.valeur = SC2::EvaluerRequete(q);
    e.textes = boites.textes;
    e.titres = boites.titres;
    e.position = SC2::PositionRequete;
    e.signes = SC2::SignesOperandes;
    e.points = SC2::PointsOperandes;
    e.maisons = SC2::MaisonsOperandes;
    e.techniques = SC2::TechniquesOperandes;
    e.textesOperandes = SC2::TextesOperandes;
    e.selecteurs = SC2::SelecteursOperandes;
    e.aspect = SC2::AspectRequete;
    e.seuil = SC2::SeuilForceRequete;
    e.decalage = SC2::DecalageVariables;
    e.saut = SC2::SautScript;
    e.nombre = SC2::NombreSecondOperande;
    e.majuscules = SC2::CodeEnMajuscules;
    e.erreurCode = SC2::ErreurCodeRequete;
    e.abandon = FlagAbandon;
    e.valeurs0 = SC2::ValeursRequete[0];
    e.criteres = SC2::TableCriteres.cellules;
    e.variables = SC2::VariablesScript;
    e.rotation = SC2::RotationSecteurs;
    return e;
}

// A run over a chart file evaluates the same queries at every chart from their first reading. A
// script of queries (conditions, counts, criteria, skips, faults) run as two charts in turn gives,
// query after query, the same values, messages and engine state as queries read anew each time,
// also when the chart moves between the two charts and the charts' slot changes under the "ù"
// selector.
TEST_F(RequetesScript, QueriesReadOnceEvaluateAsQueriesReadAnew)
{
    const char* script[] = {
        "@Y=03\xC3\x8D"
        "01:",
        "@Y=01\xC3\x8D"
        "01:",
        "@Y=02\xC3\x8D"
        "12:",
        "@Y=04\xC3\x8D"
        "01:",
        "@Y=05\xC3\x8D"
        "00:",
        "@xSOL\xC2\xB0"
        "001\xC2\xB0:",
        "@xLUN\xC2\xB0"
        "003\xC2\xB0:",
        "@A=01:",
        "(@A=01+@B=02):",
        "|(@A=01+@B=02):",
        "@A=01=@C=02:",
        "@Q=Q01>05:",
        "@Q12=Q01>05:",
        "@R03=07/02:",
        "@R03=05\xC3\x85"
        "04:",
        "@S=^Q\xC3\x85"
        "01:",
        "@A=01\xC3\x8D@R03=05\xC3\x8D"
        "09:",
        "@0=M.:",
        "@0#M.:",
        "@1=..:",
        "@2<AC:",
        "@4\"jazz|\"\"\":",
        "@4\"roc\"\"\":",
        "@4ro:",
        "@d:",
        "@A=01",
        "@xSOL\xC2\xB0"
        "BEL\xC2\xB0:",
        "@xSOL\xC2\xB0"
        "bel\xC2\xB0:",
        "@xSOL^TAU^:",
        "@aA00SOL\xC2\xB0MER*:",
        "@aA04SOL\xC2\xB0MER.:",
        "@xSOL\xC2\xB0"
        "SG0\xC2\xB0"
        "010000000000000000000000:",
        "@xMER\xC2\xB0RET\xC2\xB0:",
        "@xLUN\xC2\xB0Q04\xC2\xB0:",
        "@aA06SOL\xC2\xB0MAR\xC2\xB0:",
        "@aA00SOL\xC2\xB0PL0\xC2\xB0"
        "0000010000:",
        "@aA06PL0\xC2\xB0"
        "0000000001SOL\xC2\xB0:",
        "@aANGSOL\xC2\xB0MER\xC2\xB0+@$02=$02?01:",
        "@xPLX\xC2\xB0"
        "BEL\xC2\xB0:",
        "@xSOL\xC3\xB9"
        "BEL\xC2\xB0:",
        "@aA00\"SOLMER\"\xC2\xB0MER\xC2\xB0:",
        "@mSOL\xC2\xB0LUN\xC2\xB0"
        "BEL\xC2\xB0:",
        "@vSOL\xC2\xB0"
        "BEL\xC2\xB0:",
        "@Y=03\xC3\x8D"
        "01:",
        "@Y=05\xC3\x8D"
        "01:",
        "@A=01&@$05=$05?01:",
        "@$05=$05\xC3\x85"
        "01:",
        "@\xC3\xBE"
        "FF.:",
        "@A=01&@\xC3\xBE"
        "FF.&@B=01:",
        "@A=01:",
        "X@A=01:",
        "@K01:",
        "@A=01):",
        "@A=01;@B=01:",
        "(@A=01)):",
        "@0?M.:",
        "@aA07SOL\xC2\xB0LUN\xC2\xB0:",
        "@xZZZ\xC2\xB0SOL\xC2\xB0:",
        "@xSOL*BEL\xC2\xB0:",
        "((@A=01:",
        "@",
        "",
    };
    const auto derouler = [&](bool lues) {
        SC2::RequetesLues = lues;
        SC2::ReinitialiserEtat();
        SC2::ErreurCodeRequete = false;
        FlagAbandon = false;
        SlotCourant = 0;
        Fixer(u'A', 1, 1);
        Placer(0, 0, 15);
        std::vector<EtatRequete> etats;
        for (int carte = 0; carte < 2; ++carte) {
            for (const char* l : script) {
                // A skip stops the reading as the script reader does; the next chart starts clear.
                etats.push_back(Evaluer(QString::fromUtf8(l)));
                SC2::SautScript = 0;
                FlagAbandon = false;
            }
            Placer(0, 0, 200);   // the second chart's Sun in Libra
            SlotCourant = 1;
        }
        SlotCourant = 0;
        SC2::RequetesLues = true;
        return etats;
    };
    const std::vector<EtatRequete> anew = derouler(false);
    const std::vector<EtatRequete> lues = derouler(true);
    ASSERT_EQ(anew.size(), lues.size());
    const size_t n = std::size(script);
    for (size_t i = 0; i < anew.size(); ++i) {
        SCOPED_TRACE(QStringLiteral("chart %1: %2").arg(i / n).arg(QString::fromUtf8(script[i % n])).toStdString());
        EXPECT_TRUE(anew[i] == lues[i]) << anew[i].valeur << " / " << lues[i].valeur << " "
                                        << anew[i].textes.join(u'|').toStdString() << " / "
                                        << lues[i].textes.join(u'|').toStdString();
    }
    // The script meets the values it is written for: the Sun in Aries at the first chart, in Libra
    // at the second; a fault is told at both charts.
    const auto valeur = [&](int carte, const char* l) {
        for (size_t i = 0; i < n; ++i)
            if (QByteArray(script[i]) == l) return lues[size_t(carte) * n + i];
        return EtatRequete{};
    };
    EXPECT_EQ(valeur(0, "@xSOL\xC2\xB0" "BEL\xC2\xB0:").valeur, -1);
    EXPECT_EQ(valeur(1, "@xSOL\xC2\xB0" "BEL\xC2\xB0:").valeur, 0);
    EXPECT_EQ(valeur(1, "@xZZZ\xC2\xB0SOL\xC2\xB0:").textes, QStringList{Ressources::Texte(1599)});
}

TEST_F(RequetesScript, SectorCountsIntoScriptVariables)
{
    // 12 sectors of longitude, variables on: the Sun at 15° Aries counts in sector 0.
    for (const char* l : {"@Y=03\xC3\x8D" "01:", "@Y=01\xC3\x8D" "01:", "@Y=02\xC3\x8D" "12:", "@Y=04\xC3\x8D" "01:"})
        SC2::EvaluerRequete(QString::fromUtf8(l));
    EXPECT_EQ(SC2::EvaluerRequete(QString::fromUtf8("@xSOL\xC2\xB0" "001\xC2\xB0:")), 0);   // sector 0, not 1
    EXPECT_EQ(SC2::VariablesScript[0], 1.0f);
    EXPECT_EQ(SC2::EvaluerRequete(QString::fromUtf8("@xLUN\xC2\xB0" "003\xC2\xB0:")), -1);
    EXPECT_EQ(SC2::VariablesScript[3], 3.0f);   // the increment is the number
    // 99 sectors become 360 one-degree sectors, written back (the Sun at 15.5°: sector 15).
    Placer(0, 0, 15.5);
    SC2::EvaluerRequete(QString::fromUtf8("@Y=02\xC3\x8D" "99:"));
    SC2::EvaluerRequete(QString::fromUtf8("@xSOL\xC2\xB0" "001\xC2\xB0:"));
    EXPECT_EQ(Cellule(u'Y', 2), 360);
    EXPECT_EQ(SC2::VariablesScript[15], 1.0f);
    // A point without position counts nothing and is False.
    EXPECT_EQ(SC2::EvaluerRequete(QString::fromUtf8("@xVEN\xC2\xB0" "015\xC2\xB0:")), 0);
}

// A position on a whole degree counts in the sector of that degree: read back from radians it comes
// a hair below, and must not fall into the sector before (the longitude, and the house position
// of the mundane counts, 360 one-degree sectors).
TEST_F(RequetesScript, AWholeDegreeCountsInItsOwnSector)
{
    for (const char* l : {"@Y=03\xC3\x8D" "01:", "@Y=01\xC3\x8D" "01:", "@Y=02\xC3\x8D" "99:", "@Y=04\xC3\x8D" "01:"})
        SC2::EvaluerRequete(QString::fromUtf8(l));
    QStringList fautes;
    for (int degre = 0; degre < 360; ++degre) {
        Placer(0, 0, degre);
        std::fill(SC2::VariablesScript.begin(), SC2::VariablesScript.end(), 0.0f);
        SC2::EvaluerRequete(QString::fromUtf8("@xSOL\xC2\xB0" "001\xC2\xB0:"));
        if (size_t(degre) >= SC2::VariablesScript.size() || SC2::VariablesScript[size_t(degre)] != 1.0f)
            fautes << QString::number(degre);
    }
    EXPECT_TRUE(fautes.isEmpty()) << "degrees counted in another sector: " << qPrintable(fautes.join(u' '));
}

TEST_F(RequetesScript, StatisticsSelectionStaysInTheUsersFolder)
{
    CommandeCourante = 245;
    SC2::LigneCarteCourante = QStringLiteral("Doe,John,1.1.1950");
    SC2::LigneScript = QStringLiteral("\u00AB@A=01:\"choisis.gam\"");
    Fixer(u'A', 1, 1);
    Messages::Enregistreur boites;
    EXPECT_EQ(SC2::EvaluerRequete(SC2::LigneScript.mid(1)), -1);
    EXPECT_EQ(SC2::VariablesScript[0], 1.0f);
    QFile f(DossierDocuments + QStringLiteral("Velmor_Gam/choisis.gam"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Doe,John,1.1.1950\r\n"));
    for (const char* nom : {"../dehors.gam", "/tmp/dehors.gam", "C:\\dehors.gam", "a\\..\\..\\dehors.gam"}) {
        SCOPED_TRACE(nom);
        boites.textes.clear();
        SC2::LigneScript = QStringLiteral("\u00AB@A=01:\"") + QString::fromUtf8(nom) + u'"';
        SC2::EvaluerRequete(SC2::LigneScript.mid(1));
        ASSERT_EQ(boites.textes.size(), 1);
        EXPECT_TRUE(boites.textes[0].contains(QString::fromUtf8(nom))) << boites.textes[0].toStdString();
    }
    EXPECT_FALSE(QFile::exists(DossierDocuments + QStringLiteral("Velmor_Gam/../dehors.gam")));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/dehors.gam")));
}

TEST_F(RequetesScript, StatisticsCountTheChartsThatMeetAQuery)
{
    CommandeCourante = 266;
    Fixer(u'A', 1, 1);
    SC2::LigneScript = QStringLiteral("\u00AB@A=01: class 7");
    EXPECT_EQ(SC2::EvaluerRequete(SC2::LigneScript.mid(1)), -1);
    EXPECT_EQ(SC2::VariablesScript[7], 1.0f);
    EXPECT_EQ(SC2::VariablesScript[0], 1.0f);
    // A false query, a query without ":" and a run whose variables are written by the terms count nothing.
    Fixer(u'A', 1, 0);
    SC2::EvaluerRequete(SC2::LigneScript.mid(1));
    Fixer(u'A', 1, 1);
    SC2::EvaluerRequete(QStringLiteral("@A=01"));
    Fixer(u'Y', 3, 1);
    SC2::EvaluerRequete(SC2::LigneScript.mid(1));
    EXPECT_EQ(SC2::VariablesScript[7], 1.0f);
    EXPECT_EQ(SC2::VariablesScript[0], 1.0f);
    // The extended selection of the statistics counts them all the same.
    SC2::ModeSelectionEtendue = true;
    SC2::EvaluerRequete(SC2::LigneScript.mid(1));
    SC2::ModeSelectionEtendue = false;
    EXPECT_EQ(SC2::VariablesScript[7], 2.0f);
}

TEST_F(RequetesScript, CompanionFileFieldsOnePerChart)
{
    Ecrire(DossierDocuments + QStringLiteral("annexe.txt"), QStringLiteral("heading\nXXAB\nXXCD\n"));
    const QString q = QStringLiteral("@5\"annexe.txt\"02030100AB:");   // 2 characters from column 3
    SC2::CompteurCartes = 1;
    Messages::Enregistreur boites;
    EXPECT_EQ(SC2::EvaluerRequete(q), -1);
    EXPECT_EQ(SC2::EvaluerRequete(q), -1);   // the same chart: the line already read
    SC2::LigneFichierAnnexe = QStringLiteral("\u00FE");   // the next chart's script run
    SC2::CompteurCartes = 2;
    EXPECT_EQ(SC2::EvaluerRequete(q), 0);      // "CD"
    SC2::LigneFichierAnnexe = QStringLiteral("\u00FE");
    SC2::CompteurCartes = 3;
    EXPECT_EQ(SC2::EvaluerRequete(q), 0);      // the file is exhausted: the run stops
    EXPECT_TRUE(FlagAbandon);
    EXPECT_TRUE(boites.textes.isEmpty());
    // A name outside the documents folder is refused.
    FlagAbandon = false;
    SC2::LigneFichierAnnexe = QStringLiteral("\u00FE");
    SC2::CompteurCartes = 1;
    EXPECT_EQ(SC2::EvaluerRequete(QStringLiteral("@5\"../annexe.txt\"02030100AB:")), 0);
    ASSERT_EQ(boites.textes.size(), 1);
    EXPECT_EQ(boites.textes[0],
              Ressources::TexteParametres(8850, {QStringLiteral("|1"), QStringLiteral("../annexe.txt")}));
    SC2::CompteurCartes = 0;
}

TEST(NombreFinalScript, DigitsEndingAText)
{
    const struct {
        const char* texte;
        int16_t attendu;
    } cas[] = {{"\xC2\xAB@A=01:x 12", 12}, {"abc", 0}, {"", 0}, {"a007", 7}, {"x-5", 5}, {"123", 123}};
    for (const auto& c : cas) EXPECT_EQ(SC2::NombreFinal(QString::fromUtf8(c.texte)), c.attendu) << c.texte;
}

TEST(CombinaisonScript, ConnectivesAndNegation)
{
    const struct {
        int16_t connectif;
        bool negation;
        int16_t terme, courante, attendu;
    } cas[] = {{0, false, -1, -1, -1}, {0, false, -1, 0, 0},  {1, false, 0, -1, -1}, {2, false, -1, 0, 0},
               {3, false, -1, -1, 0},  {3, false, 0, -1, -1}, {4, false, 0, -1, 0},  {6, false, -1, 0, -1},
               {0, true, 0, -1, -1},   {1, true, -1, 0, 0}};
    for (const auto& c : cas) {
        bool n = c.negation;
        int16_t t = c.terme, r = c.courante;
        SC2::CombinerValeur(c.connectif, n, t, r);
        EXPECT_EQ(t, c.attendu) << c.connectif;
        EXPECT_EQ(r, c.attendu);
        EXPECT_FALSE(n);
    }
}

}  // namespace

// The whole number a query reads from its digits: plain digits (the usual operand, read without
// the general number reader) and what the language's Val rules make of anything else (leading
// blanks skipped, reading stops at the first character that is no digit, exponents, signs, the
// range of an int kept). Expected values worked out from those rules.
TEST(ValeurEntiereRequete, DigitsAndOtherTextsReadAsValDoes)
{
    const struct {
        const char* texte;
        int attendu;
    } cas[] = {
        {"07", 7},           {"0", 0},           {"00", 0},          {"123456789", 123456789},
        {"999999999", 999999999}, {"1234567890", 1234567890}, {"0000000012", 12}, {"9E9", 2147483647},
        {"-9E9", -2147483647 - 1}, {" 12", 12}, {"1 2", 12},        {"1a", 1},
        {"a1", 0},           {"", 0},            {"-5", -5},         {"+5", 5},
        {"3.9", 3},          {"\u00B2", 0},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(SC2::ValEntier(QString::fromUtf8(c.texte)), c.attendu) << c.texte;
    }
    // Non-ASCII digits are no digits for the query language.
    EXPECT_EQ(SC2::ValEntier(QStringLiteral("\u0663")), 0);
    EXPECT_EQ(SC2::ValEntier(QStringLiteral("4\u0663")), 4);
    // The numbers of a second operand ("D17", "FO0007"): whole or not, as Val reads them.
    EXPECT_EQ(SC2::ValTexte(QStringLiteral("17")), 17.0);
    EXPECT_EQ(SC2::ValTexte(QStringLiteral("007")), 7.0);
    EXPECT_EQ(SC2::ValTexte(QStringLiteral("3.5")), 3.5);
    EXPECT_EQ(SC2::ValTexte(QStringLiteral("1E2")), 100.0);
    EXPECT_EQ(SC2::ValTexte(QStringLiteral("-1")), -1.0);
    EXPECT_EQ(SC2::ValTexte(QStringLiteral("1234567890")), 1234567890.0);
    EXPECT_EQ(SC2::ValTexte(QString()), 0.0);
}


// The clusters term ("AMA" in the second operand, no sign): every group of at least (reference
// + 1) planets whose neighbours stand within the orb of each other gives the highest score to its
// representative, the highest planet number of the group (the Sun for a group of the Sun and the
// Moon); the totals go to column Z at the planet's row (point + 1). Parameters: reference "02"
// (two planets), angle 0, highest 5, lowest 1, orb 8 degrees, no arc. The fixture: Sun 15° Aries,
// Mercury 20° Aries, Moon 15° Cancer, Mars 15° Libra.
TEST_F(RequetesScript, ClustersScoreTheRepresentativeOfEachGroupOfClosePlanets)
{
    const QString q = QString::fromUtf8("@vPLX\xC2\xB0" "AMA\xC2\xB0" "02000005010800:");
    struct Cas {
        const char* quoi;
        std::vector<std::pair<int, double>> placer;   // point, degrees
        std::array<int, 5> attendus;                   // column Z, rows 1 (Sun) to 5 (Mars)
    } cas[] = {
        {"Sun and Mercury", {}, {0, 0, 5, 0, 0}},
        {"Sun, Mercury and the Moon", {{1, 26}}, {0, 0, 5, 0, 0}},
        {"Sun and Moon", {{1, 18}, {2, 300}}, {5, 0, 0, 0, 0}},
        {"two groups", {{1, 190}}, {0, 0, 5, 0, 5}},
        {"no group", {{2, 300}}, {0, 0, 0, 0, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Placer(0, 1, 105);
        Placer(0, 2, 20);
        for (const auto& [p, d] : c.placer) Placer(0, p, d);
        SC2::ReinitialiserEtat();
        for (int r = 1; r <= 12; ++r) SC2::TableCriteres.Ecrire(SC2::kColonneZ, r, 0);
        Messages::Enregistreur boites;
        EXPECT_EQ(SC2::EvaluerRequete(q), -1);
        EXPECT_TRUE(boites.textes.isEmpty()) << boites.textes.join(u'|').toStdString();
        for (int r = 1; r <= 5; ++r)
            EXPECT_EQ(SC2::TableCriteres.Lire(SC2::kColonneZ, r), c.attendus[size_t(r - 1)]) << r;
    }
}

// The aspect scores ("PLX" scored against the reference point "POS"): a planet within the orb of
// the angle scores from the lowest score at the orb's edge to the highest at the exact angle. With
// the orb written -1 the orb is that of the aspect whose angle is nearest: 2 degrees for the
// semi-square (45), 3 for the quintile (72) as set here, 6 for the square (90). Parameters:
// reference "01" (the Sun, 15 Aries), the angle in tenths, highest 10, lowest 0, orb -1, no arc.
// Venus stands 1 degree past the angle from the Sun: its score is 10 x (orb - 1) / orb, to the
// nearest whole number, at its row (Venus, point 3: row 4) of column Z.
TEST_F(RequetesScript, TheOrbOfTheNearestAspectWeighsTheAspectScores)
{
    OptInt2[80] = 100;            // the Sun's orb factor
    OptInt2[17 + 11] = 30;        // the quintile's orb: 3 degrees
    const struct {
        const char* angle;
        double venus;
        int attendu;
    } cas[] = {
        {"0450", 61, 5},      // 10 x (2 - 1) / 2
        {"0720", 88, 7},      // 10 x (3 - 1) / 3 = 6.67
        {"0900", 106, 8},     // 10 x (6 - 1) / 6 = 8.33 (the Moon at 105 is exact: 10)
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.angle);
        Placer(0, 3, c.venus);
        SC2::ReinitialiserEtat();
        const QString q = QString::fromUtf8("@vPLX\xC2\xB0POS\xC2\xB0" "01") + QLatin1String(c.angle) +
                          QStringLiteral("1000-100:");
        Messages::Enregistreur boites;
        EXPECT_EQ(SC2::EvaluerRequete(q), -1);
        EXPECT_TRUE(boites.textes.isEmpty()) << boites.textes.join(u'|').toStdString();
        EXPECT_EQ(SC2::TableCriteres.Lire(SC2::kColonneZ, 4), c.attendu);
    }
    // The square's case: the Moon, exactly 90 degrees from the Sun, scores the highest.
    EXPECT_EQ(SC2::TableCriteres.Lire(SC2::kColonneZ, 2), 10);
}

}  // namespace essai_requetes_script
