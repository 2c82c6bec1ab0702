// The primary directions: the arc of a promissor to a significator in the local sphere, checked
// against Ptolemy's worked example and against the textbook arcs to the angles, then the search of
// the program over a natal chart, its dates checked against the right ascensions of the points.
#include "Natal2024.h"

#include "astro/AutresCalAstronomie.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Restaurer.h"
#include "options/Options.h"
#include "predictive/DirectionsPrimaires.h"
#include "predictive/TextesEvenements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace essai_directions_primaires {

namespace {

constexpr double kDeg = 0.017453292519943295;

// The local sphere of the arcs: the obliquity of slot 0 (J2000, 23°26'21"), a geocentric slot.
class SphereDirections : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_slot = SlotCourant;
        m_obliquite = ObliquiteSlot[0];
        m_centre = CentreSlot[0];
        SlotCourant = 0;
        ObliquiteSlot[0] = 23.4393 * kDeg;
        CentreSlot[0] = 0;
    }
    void TearDown() override
    {
        SlotCourant = m_slot;
        ObliquiteSlot[0] = m_obliquite;
        CentreSlot[0] = m_centre;
    }
    // Ptolemy's sphere: 18 Taurus culminating, 0 Aries three equinoctial hours west of the meridian
    // (RAMC 45°), in the clime of Lower Egypt (latitude 30°22').
    static D3::Sphere Ptolemee() { return {45 * kDeg, (30 + 22.0 / 60) * kDeg}; }

private:
    int16_t m_slot = 0, m_centre = 0;
    double m_obliquite = 0;
};

// Ptolemy, Tetrabiblos III.10 (trans. F. E. Robbins, Loeb Classical Library, 1940): the beginning
// of Gemini, 13 equinoctial times east of the meridian, whose temporal hour is 17 times, comes to
// the place of the beginning of Aries (three hours west of the meridian) after 13 + 3 x 17 = 64
// times. The semi-arc proportion of Placidus and the temporal hours are that same reckoning; his
// "64 times" holds to a tenth of a degree with today's obliquity (RA 57.82°, semi-arc 102.42°).
TEST_F(SphereDirections, TheBeginningOfGeminiComesToTheBeginningOfAriesAfterSixtyFourTimes)
{
    struct Cas {
        int16_t maisons, methode;
    } cas[] = {{2, 0}, {2, 4}};
    for (const Cas& c : cas) {
        D3::ReglagesDirections r;
        r.maisons = c.maisons;
        r.methode = c.methode;
        const D3::Significateur s = D3::PreparerSignificateur(Ptolemee(), r, 0, 0, 0, 0);
        ASSERT_TRUE(s.valide);
        const auto arc = D3::ArcPrimaire(Ptolemee(), r, s, 2, 60 * kDeg, 0, 0);
        ASSERT_TRUE(arc.has_value()) << c.methode;
        EXPECT_NEAR(*arc / kDeg, 64.0, 0.1) << "method " << c.methode;
        EXPECT_NEAR(*arc / kDeg, 64.026, 0.005) << "method " << c.methode;
    }
}

// The arcs to the angles are the same in every house system (standard spherical astronomy): to the
// Midheaven RA(P) - RAMC, to the Ascendant the difference of oblique ascensions OA = RA - AD with
// sin AD = tan(latitude) tan(declination). In Ptolemy's sphere the Ascendant is at 141.2749° and
// the Midheaven at 47.4642°; the promissors 20° past the Ascendant and 25° past the Midheaven give
// 23.3980° and 25.9960° (values worked out from those formulas by hand, outside this code).
TEST_F(SphereDirections, TheArcsToTheAnglesAreTheSameInEveryHouseSystem)
{
    struct Cas {
        int16_t significateur;
        double longitudeS, longitudeP, arc;
    } cas[] = {
        {20, 141.27489, 161.27489, 23.39801},
        {19, 47.46418, 72.46418, 25.99599},
    };
    for (const Cas& c : cas)
        for (int16_t maisons : {0, 1, 2}) {
            D3::ReglagesDirections r;
            r.maisons = maisons;
            const D3::Significateur s =
                D3::PreparerSignificateur(Ptolemee(), r, c.significateur, c.longitudeS * kDeg, 0, 0);
            const auto arc = D3::ArcPrimaire(Ptolemee(), r, s, 3, c.longitudeP * kDeg, 0, 0);
            ASSERT_TRUE(arc.has_value()) << c.significateur << " system " << maisons;
            EXPECT_NEAR(*arc / kDeg, c.arc, 0.001) << c.significateur << " system " << maisons;
        }
}

// A point that never rises or sets (declination 70° at latitude 30°22') gives no direction.
TEST_F(SphereDirections, APointThatNeverSetsGivesNoDirection)
{
    D3::ReglagesDirections r;
    r.maisons = 2;
    const D3::Significateur s = D3::PreparerSignificateur(Ptolemee(), r, 0, 0, 0, 0);
    // Longitude 90° with latitude +46.56°: declination 70°.
    EXPECT_FALSE(D3::ArcPrimaire(Ptolemee(), r, s, 4, 90 * kDeg, 46.5607 * kDeg, 0).has_value());
    const D3::Significateur nord = D3::PreparerSignificateur(Ptolemee(), r, 4, 90 * kDeg, 46.5607 * kDeg, 0);
    EXPECT_FALSE(nord.valide);
}

// The keys of time turn an arc of 10° into years: Ptolemy's key one degree a year, Naibod's mean
// solar motion 0°59'08" (0.98565°) a day, a symbolic rate of 2° a year.
TEST(ClesTemps, AnArcOfTenDegreesTakesTheYearsOfItsKey)
{
    const D3::FonctionSoleil soleil = [](double) { return D3::PositionSoleil{}; };
    struct Cas {
        int16_t cle;
        double annees;
    } cas[] = {{0, 10.0}, {2, 10.14558}, {6, 5.0}};
    for (const Cas& c : cas) {
        const double taux = D3::TauxCleTemps(c.cle, 0, soleil, 2.0);
        const auto date = D3::DateDeArc(c.cle, 10 * kDeg, 100.0, taux, soleil);
        ASSERT_TRUE(date.has_value());
        EXPECT_NEAR((*date - 100.0) / D3::kAnneeTropique, c.annees, 1e-5) << "key " << c.cle;
    }
}

class DirectionsNatales : public Natal2024 {
protected:
    DirectionsNatales() : Natal2024(112) {}
};

// The program's search with the factory settings (Campanus, zodiacal directions, one degree a year,
// the direct sense): every direction to the Midheaven falls on the date of the arc RA(P + v) - RAMC
// of the promissor's aspect point (the textbook arc to the Midheaven), at one degree a year; the
// records carry the direct sense (110) and fall in the period searched.
TEST_F(DirectionsNatales, TheDirectionsToTheMidheavenFallAtTheRightAscensionOfTheirPromissor)
{
    ASSERT_EQ(OptInt[44], 0);
    ASSERT_EQ(OptInt[47], 0);
    // The dates as a list (a presentation with periods, left by a test before, looks back 30 years).
    const Restaurer<int16_t> sortie(SortieRecherche);
    SortieRecherche = 0;
    // The 30th to the 70th year of the native (born 15 June 1990).
    JourJulienSlot[1] = JourJulienSlot[0] + 30 * D3::kAnneeTropique;
    OptInt2[56] = 40 * 12;
    OptStr[13][19] = u'2';
    const DX::ResultatRecherche r = DX::RechercherDates(112, QString());
    ASSERT_TRUE(r.lancee);
    const double ramc = TempsSideralSlot[0];
    const double e = ObliquiteSlot[0];
    int versMilieu = 0;
    for (const EnregistrementDate& d : r.enregistrements) {
        EXPECT_EQ(d.commande, 110);
        EXPECT_GT(d.date1, JourJulienSlot[1]);
        EXPECT_LE(d.date1, JourJulienSlot[1] + 40 * D3::kAnneeTropique + 1e-6);
        if (d.Cible() != 19 || d.Mobile() < 0) continue;
        ++versMilieu;
        const double l = LongitudeTropicalePoint[0][size_t(d.Mobile())] + double(d.second) * kDeg;
        const double ra = std::atan2(std::cos(e) * std::sin(l), std::cos(l));
        double arc = std::fmod(ra - ramc, 2 * M_PI);
        if (arc < 0) arc += 2 * M_PI;
        EXPECT_NEAR(d.date1, JourJulienSlot[0] + arc / kDeg * D3::kAnneeTropique, 0.5)
            << d.Mobile() << ' ' << d.second;
    }
    EXPECT_GE(versMilieu, 3);
}

// The orb kind "fixed orbs" of the primary directions: the conjunctions begin and end at the fixed
// orb of their significator (3° here for every point), whatever the aspect's own orb.
TEST_F(DirectionsNatales, TheFixedOrbOfTheSignificatorBoundsItsDirections)
{
    JourJulienSlot[1] = JourJulienSlot[0] + 30 * D3::kAnneeTropique;
    OptInt2[56] = 40 * 12;
    OptStr[35] = QStringLiteral(" 01");
    OptInt2[183] = 2;
    for (int p = 0; p <= 46; ++p) OptInt2[size_t(201 + p)] = 30;
    const DX::ResultatRecherche r = DX::RechercherDates(112, QString());
    ASSERT_TRUE(r.lancee);
    EXPECT_EQ(OptInt2[250], 2);
    int bornes = 0;
    for (const EnregistrementDate& d : r.enregistrements) {
        if (d.evenement != 1) continue;
        ++bornes;
        EXPECT_NEAR(std::abs(d.second), 3.0, 1e-4) << d.Cible() << ' ' << d.Mobile();
    }
    EXPECT_GE(bornes, 4);
}

// The term boundaries asked for (position 17 of the date-search flags): each term start of the
// zodiac comes to the Midheaven at the arc of its right ascension from the RAMC, one degree a year,
// and is recorded as the Midheaven entering the term of its ruler (target code ruler - 67) under the
// term mark. The Egyptian terms as Ptolemy gives them (Tetrabiblos I.20): Leo Jupiter 0-6, Venus
// 6-11, Saturn 11-18, Mercury 18-24, Mars 24-30; Virgo Mercury 0-7, Venus 7-17, Jupiter 17-21,
// Mars 21-28, Saturn 28-30; Aquarius Mercury 0-7, Venus 7-13, Jupiter 13-20, Mars 20-25, Saturn
// 25-30; Pisces Venus 0-12, Jupiter 12-16, Mercury 16-19, Mars 19-28, Saturn 28-30.
// A chart read with inverted signs (southern hemisphere) has its zodiac half a circle away: the
// terms of Aquarius and Pisces stand where those of Leo and Virgo stood, and the sign starts (also
// asked, position 12) bear the opposite sign's code; their names are marked "*".
TEST_F(DirectionsNatales, TheMidheavenEntersTheTermsAtTheRightAscensionOfTheirStart)
{
    struct Terme {
        double debut;   // degrees of the zodiac of the chart
        int16_t maitre;
    };
    const std::vector<Terme> leonVierge = {{120, 5}, {126, 3}, {131, 6}, {138, 2}, {144, 4},
                                           {150, 2}, {157, 3}, {167, 5}, {171, 4}, {178, 6}};
    const std::vector<Terme> verseauPoissons = {{300, 2}, {307, 3}, {313, 5}, {320, 4}, {325, 6},
                                                {330, 3}, {342, 5}, {346, 2}, {349, 4}, {358, 6}};
    const struct {
        bool inverse;
        const std::vector<Terme>& termes;
    } cas[] = {{false, leonVierge}, {true, verseauPoissons}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.inverse ? "inverted signs" : "signs as they are");
        JourJulienSlot[1] = JourJulienSlot[0] + 30 * D3::kAnneeTropique;
        OptInt2[56] = 40 * 12;
        OptInt[64] = 0;
        OptStr[13][19] = u'2';
        while (OptStr[30].size() < 17) OptStr[30] += u'0';
        OptStr[30][16] = u'1';
        OptStr[30][11] = u'1';
        InversionSignesSlot[0] = c.inverse ? 1 : 0;
        const DX::ResultatRecherche r = DX::RechercherDates(112, QString());
        InversionSignesSlot[0] = 0;
        ASSERT_TRUE(r.lancee);
        const double ramc = TempsSideralSlot[0];
        const double e = ObliquiteSlot[0];
        const double debut = JourJulienSlot[1], fin = JourJulienSlot[1] + 40 * D3::kAnneeTropique;
        // The date at which a longitude of the sky (degrees) reaches the Midheaven; 0 outside the period.
        const auto DateAuMilieu = [&](double degres) {
            const double l = degres * kDeg;
            double arc = std::fmod(std::atan2(std::cos(e) * std::sin(l), std::cos(l)) - ramc, 2 * M_PI);
            if (arc < 0) arc += 2 * M_PI;
            const double date = JourJulienSlot[0] + arc / kDeg * D3::kAnneeTropique;
            return date <= debut || date > fin ? 0.0 : date;
        };
        int attendus = 0;
        for (const Terme& t : c.termes) {
            const double date = DateAuMilieu(std::fmod(t.debut + (c.inverse ? 180 : 0), 360.0));
            if (date == 0) continue;
            ++attendus;
            const auto trouve = std::find_if(r.enregistrements.begin(), r.enregistrements.end(), [&](const auto& d) {
                return d.Mobile() == 19 && d.Cible() == t.maitre - 67 && std::abs(d.date1 - date) < 0.5;
            });
            ASSERT_NE(trouve, r.enregistrements.end()) << t.debut;
            // The label as stored: the ANSI codes of "¤EAR".
            EXPECT_EQ(std::string(trouve->libelle.data(), 4), std::string("\xA4" "EAR"));
            EXPECT_EQ(trouve->evenement, 0);
            EXPECT_EQ(trouve->commande, 110);
        }
        EXPECT_GE(attendus, 5);
        // The sign starts of the sky (0 Aries, 30 Taurus ...) reaching the Midheaven.
        int signes = 0;
        for (int k = 0; k < 12; ++k) {
            const double date = DateAuMilieu(k * 30.0);
            if (date == 0) continue;
            ++signes;
            const int16_t code = int16_t((c.inverse ? (k + 6) % 12 : k) - 34);
            const auto trouve = std::find_if(r.enregistrements.begin(), r.enregistrements.end(), [&](const auto& d) {
                return d.Cible() == 19 && d.Mobile() == code && std::abs(d.date1 - date) < 0.5;
            });
            EXPECT_NE(trouve, r.enregistrements.end()) << k;
            const GardeSlotCourant garde(0);
            InversionSignesSlot[0] = c.inverse ? 1 : 0;
            EXPECT_EQ(DAT1::NomCodeEvenement(false, code).Texte.startsWith(u'*'), c.inverse);
            InversionSignesSlot[0] = 0;
        }
        EXPECT_GE(signes, 1);
    }
}

// With the periods of the directions shown, the search looks thirty years before the period for the
// orbs entered before it; a single date found there (a sign start reaching a point, in either sense)
// is outside the period asked and is not listed. The 30th to the 70th year of the native, every sign
// start, factory orbs (entries and exits); both senses.
TEST_F(DirectionsNatales, WithPeriodsShownTheSingleDatesStayInThePeriod)
{
    const Restaurer<int16_t> sortie(SortieRecherche), sens(OptInt[44]);
    SortieRecherche = 1;
    while (OptStr[30].size() < 17) OptStr[30] += u'0';
    OptStr[30][11] = u'1';
    const double debut = JourJulienSlot[0] + 30 * D3::kAnneeTropique;
    const double fin = debut + 40 * D3::kAnneeTropique;
    for (const int16_t s : {int16_t(0), int16_t(1)}) {
        SCOPED_TRACE(s == 0 ? "direct" : "converse");
        OptInt[44] = s;
        JourJulienSlot[1] = debut;
        OptInt2[56] = 40 * 12;
        ASSERT_GE(DAT1::ModeCiblesCommande(112), 2);
        const DX::ResultatRecherche r = DX::RechercherDates(112, QString());
        ASSERT_TRUE(r.lancee);
        int seules = 0, entreesAvant = 0;
        for (const EnregistrementDate& d : r.enregistrements) {
            if (d.Genre() == -1 && d.date1 <= debut) ++entreesAvant;
            if (d.Genre() != 0) continue;
            ++seules;
            EXPECT_GT(d.date1, debut) << d.Mobile() << ' ' << d.Cible();
            EXPECT_LE(d.date1, fin + 1e-6) << d.Mobile() << ' ' << d.Cible();
        }
        EXPECT_GE(seules, 5);
        // The orbs entered before the period are still found.
        if (s == 0) EXPECT_GE(entreesAvant, 10);
    }
}

}  // namespace

}  // namespace essai_directions_primaires
