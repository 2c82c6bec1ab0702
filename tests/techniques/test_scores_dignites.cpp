// Dignity scores and final dispositors of a chart. Expected values worked by hand from the tables
// of the tradition the factory options use: Ptolemy's domiciles, exaltations and falls
// (Tetrabiblos I.17-19), the triplicities of Dorotheus (fire Sun, Jupiter, Saturn; earth Venus,
// Moon, Mars; air Saturn, Mercury, Jupiter; water Venus, Mars, Moon), the Egyptian terms
// (Tetrabiblos I.20) and the Chaldean faces; the scores +5 domicile, +4 exaltation, +3 each
// triplicity ruler, +2 term, +1 face, -5 detriment, -4 fall, -5 peregrine.

#include "FixtureRegles.h"

#include "core/Forces.h"
#include "techniques/ScoresDignites.h"

namespace essai_scores_dignites {

namespace {

enum Planete : int16_t { Soleil, Lune, Mercure, Venus, Mars, Jupiter, Saturne, Uranus, Neptune, Pluton };

double Lon(int signe, double degre) { return (signe * 30.0 + degre) * kDeg; }

class ScoresDignites : public FixtureRegles {
protected:
    void SetUp() override
    {
        FixtureRegles::SetUp();
        m_forces = ForcesPlanetes;
        m_chaine = OptStr[10];
        OptStr[10] = QString(47, u'1');
        FC::InstallerTableauxOptions(OptInt.data(), int(OptInt.size()), OptStr.data(), int(OptStr.size()));
    }
    void TearDown() override
    {
        OptStr[10] = m_chaine;
        ForcesPlanetes = m_forces;
        FixtureRegles::TearDown();
    }
    static void Placer(const std::vector<std::pair<int, double>>& places)
    {
        for (size_t p = 0; p < places.size(); ++p)
            LongitudePoint[0][p] = Lon(places[p].first, places[p].second);
    }
    TableForces m_forces{};
    QString m_chaine;
};

}  // namespace

TEST_F(ScoresDignites, TheScoreOfEachPlanetByItsDignitiesWhereItStands)
{
    struct Cas {
        Planete planete;
        int signe;
        double degre;
        float score;
        const char* pourquoi;
    } cas[] = {
        {Soleil, 4, 15, 8, "Leo: domicile 5, first fire triplicity ruler 3 (term Saturn, face Jupiter)"},
        {Lune, 9, 5, -2, "Capricorn: detriment -5, earth triplicity 3"},
        {Mercure, 0, 27, -5, "Aries 27: no dignity (term Saturn, face Venus): peregrine"},
        {Venus, 5, 5, -1, "Virgo: fall -4, earth triplicity 3"},
        {Mars, 6, 25, -5, "Libra 25: detriment only (term Venus, face Jupiter)"},
        {Jupiter, 3, 14, 4, "Cancer 14: exaltation only (term and face Mercury)"},
        {Saturne, 6, 3, 9, "Libra 3: exaltation 4, air triplicity 3, term 2 (face the Moon)"},
    };
    for (const bool jour : {true, false}) {
        Diurne(jour);
        std::vector<std::pair<int, double>> places;
        for (const Cas& c : cas) places.emplace_back(c.signe, c.degre);
        Placer(places);
        MA::CalculerDignites(1);
        for (const Cas& c : cas)
            EXPECT_EQ(ForcesPlanetes[0][size_t(c.planete)], c.score) << c.pourquoi << (jour ? " by day" : " by night");
    }
    // The Sun at 25 Libra: only its fall, -4.
    LongitudePoint[0][Soleil] = Lon(6, 25);
    MA::CalculerDignites(1);
    EXPECT_EQ(ForcesPlanetes[0][Soleil], -4);
    // The traditional scheme scores the seven planets only.
    ForcesPlanetes[0][Uranus] = 123;
    MA::CalculerDignites(1);
    EXPECT_EQ(ForcesPlanetes[0][Uranus], 123);
}

TEST_F(ScoresDignites, FinalDispositors)
{
    struct Cas {
        const char* nom;
        std::vector<std::pair<int, double>> places;   // Sun to Pluto: sign, degree
        QString attendu;
    } cas[] = {
        // Every planet in Leo: every chain ends at the Sun in its own sign.
        {"all in Leo", {{4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}, {4, 8}, {4, 9}, {4, 10}}, " 00"},
        // Mars in Libra and Venus in Aries receive each other: the chains started at Mars and at
        // the planets in Aries close at Mars, those started at Venus and in Libra close at Venus.
        {"mutual reception",
         {{0, 1}, {6, 2}, {0, 3}, {0, 4}, {6, 5}, {0, 6}, {6, 7}, {0, 8}, {6, 9}, {0, 10}},
         " 04 03"},
        // Jupiter in Sagittarius rules the Sun there; the Moon in Cancer rules itself; Mercury in
        // Gemini; the others in Sagittarius: Jupiter, the Moon and Mercury.
        {"three rulers at home",
         {{8, 1}, {3, 2}, {2, 3}, {8, 4}, {8, 5}, {8, 6}, {8, 7}, {8, 8}, {8, 9}, {8, 10}},
         " 05 01 02"},
    };
    for (const Cas& c : cas) {
        Placer(c.places);
        EXPECT_EQ(MA::DispositeursFinaux(), c.attendu) << c.nom;
    }
}

}  // namespace essai_scores_dignites
