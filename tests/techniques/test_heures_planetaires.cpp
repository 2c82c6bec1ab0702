// The planetary day and hours: sunrise and sunset against an independent computation, the rulers of
// the day and of the hour, the day that changes at sunrise, the report of command 370 and the
// latitudes where the Sun does not rise or set.

#include "common/FichiersDeLaConstruction.h"
#include "common/LangueChargee.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/SortieTableau.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "techniques/CadreRapport.h"
#include "techniques/DignitesAlmuten.h"
#include "techniques/HeuresPlanetaires.h"
#include "techniques/RapportsVie.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <cmath>
#include <gtest/gtest.h>

namespace essai_heures_planetaires {

namespace {

// The rulers of the hours from the day's own planet (weekday order: 0 Sun, 1 Moon, 2 Mars,
// 3 Mercury, 4 Jupiter, 5 Venus, 6 Saturn), by the Chaldean order Saturn, Jupiter, Mars, Sun, Venus,
// Mercury, Moon.
TEST(MaitresHeures, FollowTheChaldeanOrderFromTheDaysPlanet)
{
    struct Cas {
        int16_t jour;
        double heure;
        int16_t maitre;
    } cas[] = {
        {0, 0.5, 0},    // Sunday, first hour: the Sun
        {0, 1.5, 5},    // second hour: Venus
        {0, 2.5, 3},    // third hour: Mercury
        {0, 7.0, 0},    // the eighth hour comes back to the Sun
        {0, 19.0, 4},   // Sunday night, hour 19: (0 - 38) mod 7 = 4, Jupiter
        {1, 0.0, 1},    // Monday begins with the Moon
        {6, 23.99, 2},  // Saturday's last hour: Mars, the hour before Sunday's Sun
        {6, 24.0, 0},   // and the next day's first hour: the Sun
    };
    for (const Cas& c : cas) EXPECT_EQ(Ancien::MaitreHeure(c.jour, c.heure), c.maitre) << c.jour << " " << c.heure;
}

class HeuresPlanetairesTest : public FixtureFichiersDeLaConstruction {
protected:
    void SetUp() override
    {
        FixtureFichiersDeLaConstruction::SetUp();
        m_etat = Ancien::InstantaneTheme::Prendre();
        m_noms = NomsPoints;
        GestionOptions::InitNomsZodiaque();
        m_code = CodeDemarrage;
        CodeDemarrage = 0;
        GestionGrille::InstallerDestination(nullptr);
        SlotCourant = 0;
        ModeAffichage = 1;
        CommandePrecedente = 0;
        CommandeCourante = 370;
    }
    void TearDown() override
    {
        m_etat.Remettre();
        NomsPoints = m_noms;
        CodeDemarrage = m_code;
        FixtureFichiersDeLaConstruction::TearDown();
    }
    // Slot 0 at a UT moment and a place.
    static void Theme(double jour, double latitude, double longitude, float decalage)
    {
        JourJulienSlot[0] = jour;
        LatitudeLieuSlot[0] = float(latitude);
        LongitudeLieuSlot[0] = float(longitude);
        DecalageUTSlot[0] = decalage;
        CalendrierSlot[0] = 0;
        ObliquiteSlot[0] = 0;
    }

    LangueChargee m_langue{1, QStringLiteral("FR")};
    Ancien::InstantaneTheme m_etat;
    decltype(NomsPoints) m_noms;
    int32_t m_code = 0;
};

struct Reference {
    QString nom;
    double latitude, longitude, moment, lever, coucher, leverSuivant;
    int16_t jourSemaine, maitreJour, maitreHeure;
};

// tests/techniques/data/references_heures.tsv, written by references_heures.mjs (astronomy-engine
// 2.1.19).
std::vector<Reference> LireReferences()
{
    std::vector<Reference> r;
    QFile f(QStringLiteral(VELMOR_TEST_DATA) + QStringLiteral("references_heures.tsv"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return r;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QStringList c = in.readLine().split(u'\t');
        if (c.size() != 10) continue;
        r.push_back({c[0], c[1].toDouble(), c[2].toDouble(), c[3].toDouble(), c[4].toDouble(), c[5].toDouble(),
                     c[6].toDouble(), int16_t(c[7].toInt()), int16_t(c[8].toInt()), int16_t(c[9].toInt())});
    }
    return r;
}

TEST_F(HeuresPlanetairesTest, SunriseSunsetAndRulersAgreeWithAnIndependentComputation)
{
    const std::vector<Reference> refs = LireReferences();
    ASSERT_EQ(refs.size(), 7u);
    constexpr double kTroisMinutes = 3.0 / 1440.0;
    for (const Reference& r : refs) {
        SCOPED_TRACE(r.nom.toStdString());
        const Ancien::JourPlanetaire j = Ancien::CalculerJourPlanetaire(r.moment, r.longitude, r.latitude, 0);
        ASSERT_TRUE(j.defini);
        EXPECT_NEAR(j.lever, r.lever, kTroisMinutes);
        EXPECT_NEAR(j.coucher, r.coucher, kTroisMinutes);
        EXPECT_NEAR(j.leverSuivant, r.leverSuivant, kTroisMinutes);
        EXPECT_EQ(j.jourSemaine, r.jourSemaine);
        Theme(r.moment, r.latitude, r.longitude, 0);
        float heure = -1;
        int16_t jour = -1, maitreHeure = -1;
        ASSERT_TRUE(Ancien::HeurePlanetaire(heure, jour, maitreHeure));
        EXPECT_EQ(jour, r.maitreJour);
        EXPECT_EQ(maitreHeure, r.maitreHeure);
    }
}

// The tables of one chart ask for its planetary day many times and the last answer is kept: asked
// again in turn, each place and moment of the references still gets its own day.
TEST_F(HeuresPlanetairesTest, AKeptDayIsNeverGivenForAnotherPlaceOrMoment)
{
    const std::vector<Reference> refs = LireReferences();
    ASSERT_GE(refs.size(), 2u);
    for (int tour = 0; tour < 2; ++tour)
        for (const Reference& r : refs)
            for (int fois = 0; fois < 2; ++fois) {
                SCOPED_TRACE(r.nom.toStdString());
                const Ancien::JourPlanetaire j = Ancien::CalculerJourPlanetaire(r.moment, r.longitude, r.latitude, 0);
                ASSERT_TRUE(j.defini);
                EXPECT_NEAR(j.lever, r.lever, 3.0 / 1440.0);
                EXPECT_NEAR(j.leverSuivant, r.leverSuivant, 3.0 / 1440.0);
            }
    // The same moment and place in another slot is computed in that slot.
    const Reference& r = refs.front();
    const Ancien::JourPlanetaire a = Ancien::CalculerJourPlanetaire(r.moment, r.longitude, r.latitude, 0);
    const Ancien::JourPlanetaire b = Ancien::CalculerJourPlanetaire(r.moment, r.longitude, r.latitude, 2);
    EXPECT_NEAR(a.lever, b.lever, 1.0 / 86400.0);
    EXPECT_NEAR(Ancien::CalculerJourPlanetaire(r.moment, r.longitude, r.latitude + 20, 0).lever, r.lever, 2.0)
        << "another latitude is another day's computation";
    EXPECT_GT(std::fabs(Ancien::CalculerJourPlanetaire(r.moment, r.longitude, r.latitude + 20, 0).lever - r.lever),
              1.0 / 1440.0);
}

TEST_F(HeuresPlanetairesTest, ThePlanetaryDayChangesAtSunriseNotAtMidnight)
{
    // Paris, Tuesday 16 March 1965 at 03:00 UT: still Monday's night, ruled by the Moon. The clock
    // date's weekday would give Tuesday (Mars).
    Theme(-12709.375, 48.8667, 2.35, 1);
    float heure = 0;
    int16_t jour = -1, maitreHeure = -1;
    ASSERT_TRUE(Ancien::HeurePlanetaire(heure, jour, maitreHeure));
    EXPECT_EQ(jour, 1);
    EXPECT_GT(heure, 12.0f);
    EXPECT_LT(heure, 24.0f);
}

TEST_F(HeuresPlanetairesTest, TheReportListsTheRulersAndTheTwentyFourHours)
{
    // 15 March 1965, 14:30 in Paris (UT+1): Monday, the Moon's day, in its seventh day hour. No
    // second level: the hours listed are the natal day's.
    Theme(-12709.9375, 48.8667, 2.35, 1);
    JourJulienSlot[1] = kSansDate;
    int16_t maitreHeure = -1, maitreJour = -1;
    ASSERT_TRUE(Ancien::MaitresJourHeure(true, true, true, maitreHeure, maitreJour));
    EXPECT_EQ(maitreJour, 1);
    const TableauMemoire& t = GestionGrille::Memoire();
    ASSERT_TRUE(t.termine);
    EXPECT_EQ(t.Texte(0, 0), QString::fromUtf8("Thème Diurne"));
    EXPECT_TRUE(t.Texte(1, 0).startsWith(QStringLiteral("Gouverneur du jour (")));
    EXPECT_EQ(t.Texte(1, 1), QStringLiteral("Lune"));
    EXPECT_TRUE(t.Texte(2, 0).startsWith(QStringLiteral("Gouverneur de l'Heure (")));
    // Afternoon, about 7 unequal hours after a sunrise near 6:08 UT: the seventh hour of Monday is
    // the Moon's again (Moon, Saturn, Jupiter, Mars, Sun, Venus, Mercury, Moon).
    EXPECT_EQ(t.Texte(2, 1), QStringLiteral("Lune"));
    // Then a blank row, the sunrise heading and the first hour at the sunrise (06:05 UT by the
    // independent computation, 07:05 legal time), ruled by the Moon.
    EXPECT_EQ(t.Texte(4, 0), QStringLiteral("* Lever du Soleil *"));
    EXPECT_TRUE(t.Texte(5, 0).endsWith(QStringLiteral("7h 05")) || t.Texte(5, 0).endsWith(QStringLiteral("7h 04")))
        << t.Texte(5, 0).toStdString();
    EXPECT_EQ(t.Texte(5, 1), QStringLiteral("Lune"));
    EXPECT_EQ(t.Texte(6, 1), QStringLiteral("Saturne"));
    // 4 headings, 24 hours, the rows around them.
    int heures = 0;
    for (size_t i = 0; i < t.lignes.size(); ++i)
        if (!t.Texte(i, 1).isEmpty()) ++heures;
    EXPECT_EQ(heures, 2 + 24);
}

// Every row of the list as the user reads it: the Paris chart of Monday 15 March 1965 (UT+1), its 24
// hours from the moments of tests/techniques/data/references_heures_liste.tsv (astronomy-engine
// 2.1.19: twelve day hours from the upper limb's sunrise to its sunset, twelve night hours to the next
// sunrise), each in legal time to the nearest minute (the hour of 09:03:09 reads 09h 03, not 09h 02),
// ruled in the Chaldean order from the Moon's first hour; a heading above hours 0, 6, 12 and 18.
TEST_F(HeuresPlanetairesTest, EveryListedHourBeginsAtItsMomentWithItsRuler)
{
    std::vector<double> debuts;
    {
        QFile f(QStringLiteral(VELMOR_TEST_DATA) + QStringLiteral("references_heures_liste.tsv"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
        QTextStream in(&f);
        while (!in.atEnd()) {
            const QStringList c = in.readLine().split(u'\t');
            if (c.size() == 2) debuts.push_back(c[1].toDouble());
        }
    }
    ASSERT_EQ(debuts.size(), 24u);
    Theme(-12709.9375, 48.8667, 2.35, 1);
    JourJulienSlot[1] = kSansDate;
    int16_t maitreHeure = -1, maitreJour = -1;
    ASSERT_TRUE(Ancien::MaitresJourHeure(true, true, true, maitreHeure, maitreJour));
    const TableauMemoire& t = GestionGrille::Memoire();
    ASSERT_TRUE(t.termine);
    static const char* const kChaldeen[7] = {"Lune", "Saturne", "Jupiter", "Mars", "Soleil", "Vénus", "Mercure"};
    static const char* const kReperes[4] = {"* Lever du Soleil *", "* Midi *", "* Coucher du Soleil *", "* Minuit *"};
    // "15.03.1965 07h 05": the day of the month, the hour and the minute.
    const QRegularExpression forme(QStringLiteral("^(\\d\\d)\\.03\\.1965 (\\d\\d)h (\\d\\d)$"));
    size_t heure = 0;
    for (size_t i = 3; i < t.lignes.size() && heure < 24; ++i) {
        if (t.Texte(i, 1).isEmpty()) continue;
        SCOPED_TRACE(testing::Message() << "hour " << heure << ": " << t.Texte(i, 0).toStdString());
        if (heure % 6 == 0) {
            EXPECT_EQ(t.Texte(i - 1, 0), QString::fromUtf8(kReperes[heure / 6]));
        }
        const QRegularExpressionMatch m = forme.match(t.Texte(i, 0));
        ASSERT_TRUE(m.hasMatch());
        // Day numbers from J2000.0: 15 March 1965 at 0h is -12710.5.
        const double local = -12710.5 + (m.captured(1).toInt() - 15) + m.captured(2).toInt() / 24.0 +
                             m.captured(3).toInt() / 1440.0;
        // Half a minute, and two seconds for the sunrise found apart.
        EXPECT_NEAR(local, debuts[heure] + 1.0 / 24.0, 32.0 / 86400.0);
        EXPECT_EQ(t.Texte(i, 1), QString::fromUtf8(kChaldeen[heure % 7]));
        ++heure;
    }
    EXPECT_EQ(heure, 24u);
}

// The list of hours is the planetary day of the second level: with the Paris chart of Monday 15
// March 1965 natal and the second level at Rome on Friday 21 June 2024, 06:10 UT (UT+2), the rows
// of the rulers stay the natal ones (the Moon's day and hour) and the hours begin at Rome's sunrise
// on Friday, 03:35 UT (day number 8937.649305, tests/techniques/data/references_heures.tsv,
// astronomy-engine 2.1.19), 05h 35 legal time, ruled by Venus, then Mercury. Without a moment on
// the second level the natal day is listed (the test above).
TEST_F(HeuresPlanetairesTest, TheHoursListedAreThoseOfTheSecondLevelsDay)
{
    Theme(-12709.9375, 48.8667, 2.35, 1);
    JourJulienSlot[1] = 8937.756944;
    LatitudeLieuSlot[1] = 41.9f;
    LongitudeLieuSlot[1] = 12.5f;
    DecalageUTSlot[1] = 2;
    CalendrierSlot[1] = 0;
    const double deux = JourJulienSlot[2];
    int16_t maitreHeure = -1, maitreJour = -1;
    ASSERT_TRUE(Ancien::MaitresJourHeure(true, true, true, maitreHeure, maitreJour));
    EXPECT_EQ(maitreJour, 1);
    const TableauMemoire& t = GestionGrille::Memoire();
    ASSERT_TRUE(t.termine);
    EXPECT_EQ(t.Texte(1, 1), QStringLiteral("Lune"));
    EXPECT_EQ(t.Texte(2, 1), QStringLiteral("Lune"));
    EXPECT_EQ(t.Texte(4, 0), QStringLiteral("* Lever du Soleil *"));
    EXPECT_TRUE(t.Texte(5, 0).endsWith(QStringLiteral("5h 35")) || t.Texte(5, 0).endsWith(QStringLiteral("5h 34")))
        << t.Texte(5, 0).toStdString();
    EXPECT_TRUE(t.Texte(5, 0).contains(QStringLiteral("2024"))) << t.Texte(5, 0).toStdString();
    EXPECT_EQ(t.Texte(5, 1), QString::fromUtf8("Vénus"));
    EXPECT_EQ(t.Texte(6, 1), QStringLiteral("Mercure"));
    EXPECT_EQ(JourJulienSlot[2], deux);
}

TEST_F(HeuresPlanetairesTest, TheChartTitleNamesTheRulersOfEachLevelShown)
{
    // Level 0 the Paris chart of Monday afternoon (the Moon's day and hour), level 1 empty, level 2
    // on slot 2 at the midnight Sun (no planetary day: nothing added).
    Theme(-12709.9375, 48.8667, 2.35, 1);
    JourJulienSlot[2] = 8937.5;
    LatitudeLieuSlot[2] = 70;
    LongitudeLieuSlot[2] = 25;
    CommandesNiveaux = {78, 345, 83, 345};
    SaisiesNiveaux = {0, 1, 2, 3};
    const bool glyphes = AvecFonteSymboles;
    AvecFonteSymboles = false;
    EXPECT_EQ(Ancien::ListeHeuresPlanetaires(8, QStringLiteral("Titre")), QStringLiteral("Titre / @@1Lune~Lune@@2"));
    EXPECT_EQ(Ancien::ListeHeuresPlanetaires(8, QString()), QStringLiteral("@@1Lune~Lune@@2"));
    EXPECT_EQ(SlotCourant, 0);
    AvecFonteSymboles = glyphes;
}

TEST_F(HeuresPlanetairesTest, WhereTheSunDoesNotSetTheReportSaysSoAndGivesNoRuler)
{
    // 70 degrees north at the summer solstice: the midnight Sun.
    Theme(8937.5, 70.0, 25.0, 2);
    GestionGrille::OuvrirTableau(QStringLiteral("avant"));
    GestionGrille::TerminerTableau();
    Messages::Enregistreur messages;
    int16_t maitreHeure = -1, maitreJour = -1;
    EXPECT_FALSE(Ancien::MaitresJourHeure(true, true, true, maitreHeure, maitreJour));
    EXPECT_EQ(messages.textes, QStringList{QStringLiteral("Latitude trop importante.")});
    EXPECT_EQ(maitreJour, -1);
    EXPECT_EQ(GestionGrille::Memoire().titre, QStringLiteral("avant"));
    EXPECT_TRUE(GestionGrille::Memoire().lignes.empty());
    float heure = 0;
    EXPECT_FALSE(Ancien::HeurePlanetaire(heure, maitreJour, maitreHeure));
}

// The full traditional report of the same chart: the user is told once why the rulers of the day
// and hour are missing (the dignity table, which lacks them too, does not say it again), and the
// report goes on from the row after its title (the temperament first).
TEST_F(HeuresPlanetairesTest, UnderTheMidnightSunTheFullReportGoesOnBelowItsTitle)
{
    Theme(8937.5, 70.0, 25.0, 2);
    CommandeCourante = 364;
    Messages::Enregistreur messages;
    Ancien::AstrologieAncienne();
    EXPECT_EQ(messages.textes, QStringList{QStringLiteral("Latitude trop importante.")});
    const auto& lignes = GestionGrille::Memoire().lignes;
    const auto texte = [&lignes](size_t l, size_t c) {
        return l < lignes.size() && c < lignes[l].cellules.size() ? lignes[l].cellules[c].Texte : QString();
    };
    ASSERT_GE(lignes.size(), size_t(2));
    EXPECT_TRUE(texte(0, 0).startsWith(QString::fromUtf8("Thème "))) << qPrintable(texte(0, 0));
    EXPECT_EQ(texte(0, 1), QString());
    EXPECT_EQ(texte(1, 0), QString::fromUtf8("Tempérament"));
    EXPECT_EQ(CommandeCarte, 364);
    // The dignity table alone says it itself.
    messages.textes.clear();
    CommandeCourante = 368;
    Ancien::DignitesPlanetes(true, true, false);
    EXPECT_EQ(messages.textes, QStringList{QStringLiteral("Latitude trop importante.")});
}

}  // namespace

}  // namespace essai_heures_planetaires
