// The keys of the transits text: one key a row in display order, "mover target angle" for an
// aspect to a chart point (the angle folded to 0..180 and written "000"), the sign or house code
// for an ingress, the motion mark for a station, the special aspectarian codes left out and
// reported; the passes of one transit gathered under its first row with every pass's dates; the
// file of kind 5 cut to 8 characters; a stop ends the run.
#include "predictive/TexteTransits.h"

#include <gtest/gtest.h>

namespace essai_texte_transits {

namespace {

// Small code tables standing for the text language's (the real ones are the script engine's).
DAT1::OptionsTexteTransits Options(int16_t mode = 7, const QString& fichier = QStringLiteral("TransitsVelmorFR"))
{
    DAT1::OptionsTexteTransits o;
    o.mode = mode;
    o.fichier = fichier;
    o.debutPeriode = 100;
    o.finPeriode = 465;
    static const char* const points[] = {"SOL", "LUN", "MER", "VEN", "MAR", "JUP", "SAT", "URA", "NEP", "PLU",
                                         "CHI", "CER", "NN.", "NS."};
    o.codePoint = [](int16_t p) {
        if (p == 166) return QStringLiteral("NOE");
        return p >= 0 && p < 14 ? QString::fromLatin1(points[p]) : QStringLiteral("?%1").arg(p);
    };
    o.codeSigne = [](int16_t s) { return QStringLiteral("S%1").arg(s, 2, 10, QLatin1Char('0')); };
    o.codeMaison = [](int16_t m) { return QStringLiteral("M%1").arg(m + 1, 2, 10, QLatin1Char('0')); };
    return o;
}

EnregistrementDate Ligne(int16_t mobile, int16_t cible, float valeur, double d1, double d2, int16_t evenement = 0)
{
    EnregistrementDate e;
    e.mobile[0] = int16_t(mobile + 48);
    e.cible[0] = int16_t(cible + 48);
    e.valeur = valeur;
    e.date1 = d1;
    e.date2 = d2;
    e.evenement = evenement;
    return e;
}

}  // namespace

TEST(TexteTransits, EachKindOfEventGivesItsKey)
{
    struct Cas {
        int16_t mobile, cible;
        float valeur;
        const char* clef;
        const char* complement;
    };
    const Cas cas[] = {
        {5, 0, 90.0f, "JUP SOL 090", " 090\u00b0"},    // square
        {6, 0, 270.0f, "SAT SOL 090", " 090\u00b0"},   // waning square, folded
        {5, 9, 180.0f, "JUP PLU 180", " 180\u00b0"},   // opposition stays 180
        {6, 1, 0.0f, "SAT LUN 000", " 000\u00b0"},     // conjunction
        {5, 2, 240.0f, "JUP MER 120", " 120\u00b0"},   // waning trine
        {4, -34, 9999.0f, "MAR S00", ""},               // enters Aries
        {4, -23, 9999.0f, "MAR S11", ""},               // enters Pisces
        {6, -22, 9999.0f, "SAT M01", ""},               // enters the first house
        {2, 98, 9999.0f, "MER R  ", ""},                // turns retrograde
        {2, 99, 9999.0f, "MER D  ", ""},                // turns direct
        {3, 108, 9999.0f, "VEN R R", ""},
        {3, 110, 9999.0f, "VEN \u00b0Cnj1", ""},
    };
    for (const Cas& c : cas) {
        const DAT1::TexteTransits t =
            DAT1::ClefsTexteTransits({Ligne(c.mobile, c.cible, c.valeur, 200, 210)}, Options());
        ASSERT_EQ(t.clefs.size(), 1u) << c.clef;
        EXPECT_EQ(t.clefs[0].clef.toStdString(), c.clef);
        EXPECT_EQ(t.clefs[0].complement.toStdString(), c.complement) << c.clef;
        EXPECT_EQ(t.clefs[0].fichier, QStringLiteral("TransitsVelmorFR")) << c.clef;
        EXPECT_EQ(t.clefs[0].dates, QStringLiteral("200.000000|210.000000")) << c.clef;
    }
}

TEST(TexteTransits, ThePassesOfOneTransitAreGatheredUnderTheFirst)
{
    // Jupiter square the Sun three times across a retrograde loop, Saturn square the Sun once,
    // and a Mars ingress between them; an undefined start and a zero end take the period's ends.
    const std::vector<EnregistrementDate> lignes = {
        Ligne(5, 0, 90.0f, kDateIndefinie, 130), Ligne(6, 0, 90.0f, 140, 150), Ligne(4, -33, 9999.0f, 160, 160),
        Ligne(5, 0, 90.0f, 200, 230), Ligne(4, -33, 9999.0f, 250, 250), Ligne(5, 0, 90.0f, 300, 0),
        Ligne(5, 0, 270.0f, 400, 410),   // a waning square is another event (another value)
    };
    const DAT1::TexteTransits t = DAT1::ClefsTexteTransits(lignes, Options());
    ASSERT_EQ(t.clefs.size(), 5u);
    EXPECT_EQ(t.clefs[0].clef, QStringLiteral("JUP SOL 090"));
    EXPECT_EQ(t.clefs[0].rang, 0);
    EXPECT_EQ(t.clefs[0].dates,
              QStringLiteral("100.000000|130.000000|200.000000|230.000000|300.000000|465.000000"));
    EXPECT_EQ(t.clefs[1].clef, QStringLiteral("SAT SOL 090"));
    EXPECT_EQ(t.clefs[2].clef, QStringLiteral("MAR S01"));
    // Ingresses stand alone: the second one of the year has its own paragraph.
    EXPECT_EQ(t.clefs[3].clef, QStringLiteral("MAR S01"));
    EXPECT_EQ(t.clefs[3].rang, 4);
    EXPECT_EQ(t.clefs[4].clef, QStringLiteral("JUP SOL 090"));
    EXPECT_EQ(t.clefs[4].dates, QStringLiteral("400.000000|410.000000"));
}

TEST(TexteTransits, SpecialCodesAreReportedAndSkippedRowsLeftOut)
{
    EnregistrementDate vide = Ligne(0, 0, 0, 200, 200);
    vide.mobile[0] = 999 + 48;
    const DAT1::TexteTransits t = DAT1::ClefsTexteTransits(
        {Ligne(5, 92, 9999.0f, 200, 200), vide, Ligne(5, 107, 9999.0f, 210, 210), Ligne(5, 0, 0, 220, 220)},
        Options());
    ASSERT_EQ(t.clefs.size(), 1u);
    EXPECT_EQ(t.clefs[0].clef, QStringLiteral("JUP SOL 000"));
    EXPECT_EQ(t.refuses, (std::vector<int32_t>{0, 2}));
    EXPECT_FALSE(t.arrete);
}

TEST(TexteTransits, TheTransitTextFileNamesTheFileOfEachMover)
{
    struct Cas {
        const char* nom;
        int16_t mobile;
        const char* fichier;
    };
    const Cas cas[] = {
        {"TRDAT", 5, "TRDATJUP"}, {"TRANSITS", 5, "TRANSITS"}, {"TRDAT", 1, "TRDATLUN"}, {"ABC", 6, "ABCSAT"}};
    for (const Cas& c : cas) {
        const DAT1::TexteTransits t =
            DAT1::ClefsTexteTransits({Ligne(c.mobile, 0, 0, 1, 1)}, Options(5, QString::fromLatin1(c.nom)));
        ASSERT_EQ(t.clefs.size(), 1u);
        EXPECT_EQ(t.clefs[0].fichier.toStdString(), c.fichier);
    }
}

TEST(TexteTransits, FamilySixReadsTheNodesUnderTheirOwnKeys)
{
    DAT1::OptionsTexteTransits o = Options();
    o.famille = 6;
    o.commandeCarte = 529;
    const DAT1::TexteTransits t = DAT1::ClefsTexteTransits(
        {Ligne(5, 12, 0, 1, 1, 4), Ligne(13, 0, 0, 2, 2, 4), Ligne(5, 12, 180, 3, 3, 7)}, o);
    ASSERT_EQ(t.clefs.size(), 3u);
    EXPECT_EQ(t.clefs[0].clef, QStringLiteral("PRV JUP NOE 000"));
    EXPECT_EQ(t.clefs[1].clef, QStringLiteral("PRV NOE SOL 000"));
    EXPECT_EQ(t.clefs[2].clef, QStringLiteral("PRV JUP NS. 000"));
}

TEST(TexteTransits, AStopEndsTheRun)
{
    std::vector<EnregistrementDate> lignes;
    for (int i = 0; i < 120; ++i) lignes.push_back(Ligne(int16_t(i % 10), int16_t(i % 7), float(i), i, i));
    int appels = 0;
    const DAT1::TexteTransits t = DAT1::ClefsTexteTransits(lignes, Options(), [&appels] { return ++appels == 2; });
    EXPECT_TRUE(t.arrete);
    EXPECT_EQ(t.clefs.size(), 50u) << "the rows before the second poll";
}

}  // namespace essai_texte_transits
