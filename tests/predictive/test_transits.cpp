// The transit engine of the aspectarians on the shipped ephemeris files against an independent
// computation: the npm package astronomy-engine 2.1.19, whose 2024 times are committed with the
// scripts that made them (data/references_recherche.mjs for the stations, data/references_transits.mjs
// for the lunations, the Moon's sign ingresses and the conjunction of Jupiter and Uranus). Then the
// engine's own rules: the candidate of each aspect family, the spread of a stellium across 0
// degrees, one record for one event found from two steps, the record's value and label, the step
// of a search, a period outside the ephemeris files, a stopped search and the aspectarian's table.
#include "MoteurParJour.h"
#include "Natal2024.h"
#include "astro/Nutation.h"
#include "astro/ThemesDerives.h"
#include "core/SortieTableau.h"
#include "options/GestionOptionsNoms.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/Mapi.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "core/Dossiers.h"
#include "core/DialoguesCommuns.h"
#include "charts/EtatCartes.h"
#include "predictive/FichierDates.h"
#include "predictive/Appariement.h"
#include "predictive/Lunaisons.h"
#include "predictive/Recherche.h"
#include "predictive/Transits.h"
#include "astro/AutresCalAstronomie.h"
#include "predictive/TransitsProgramme.h"

#include <QFile>
#include <QTemporaryDir>
#include <QStringList>

#include <cmath>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <set>

namespace essai_transits {

namespace {

struct Reference {
    QString genre, corps, valeur;
    double jour = 0;
    QString extra;
};

std::vector<Reference> References(const char* nom)
{
    std::vector<Reference> r;
    QFile f(QStringLiteral(VELMOR_TEST_DATA) + QString::fromLatin1(nom));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nom;
    for (const QByteArray& l : f.readAll().split('\n')) {
        const QStringList c = QString::fromUtf8(l).split(u'\t');
        if (c.size() >= 4) r.push_back({c[0], c[1], c[2], c[3].toDouble(), c.size() > 4 ? c[4] : QString()});
    }
    return r;
}

const std::map<QString, int16_t> kCorps = {{QStringLiteral("Mercury"), 2}, {QStringLiteral("Venus"), 3},
                                           {QStringLiteral("Mars"), 4},    {QStringLiteral("Jupiter"), 5},
                                           {QStringLiteral("Saturn"), 6},  {QStringLiteral("Uranus"), 7},
                                           {QStringLiteral("Neptune"), 8}, {QStringLiteral("Pluto"), 9}};

constexpr double kMinute = 1.0 / 1440;
constexpr double kDebut2024 = 8765.5;   // 2024-01-01 0h UT
constexpr double kFin2024 = 9131.5;     // 2025-01-01 0h UT

class Transits : public Natal2024 {
protected:
    Transits() : Natal2024(113) {}
    static DX::ResultatTransits Chercher(DX::ParametresTransits p)
    {
        if (p.pas == 0) p.pas = DX::PasTransits(p.mobiles, 0, false);
        return DX::ChercherTransits(p, DX::PositionsMobilesSlot2(p.mobiles));
    }
    // The records of an event code (and first point + 48 when given).
    static std::vector<EnregistrementDate> DuCode(const DX::ResultatTransits& r, int16_t code)
    {
        std::vector<EnregistrementDate> v;
        for (const EnregistrementDate& e : r.enregistrements)
            if (e.evenement == code) v.push_back(e);
        return v;
    }
};

// Every station of 2024 of Mercury within 30 minutes and of Jupiter to Pluto within 6 hours, as
// retrograde (98) or direct (99), and no other station.
TEST_F(Transits, StationsOf2024MatchTheIndependentEphemeris)
{
    DX::ParametresTransits p;
    p.debut = kDebut2024;
    p.fin = kFin2024;
    p.mobiles = {2, 5, 6, 7, 8, 9};
    p.stations = true;
    const DX::ResultatTransits r = Chercher(p);
    std::vector<Reference> attendues;
    for (const Reference& ref : References("references_recherche.tsv"))
        if (ref.genre == QLatin1String("station") && ref.corps != QLatin1String("Venus") &&
            ref.corps != QLatin1String("Mars") && ref.jour >= kDebut2024 && ref.jour < kFin2024)
            attendues.push_back(ref);
    ASSERT_EQ(attendues.size(), 16u);
    size_t trouvees = 0;
    for (const EnregistrementDate& e : r.enregistrements)
        if (e.evenement == 98 || e.evenement == 99) ++trouvees;
    EXPECT_EQ(trouvees, attendues.size());
    for (const Reference& ref : attendues) {
        const int16_t planete = kCorps.at(ref.corps);
        const int16_t code = ref.valeur == QLatin1String("R") ? 98 : 99;
        const double tolerance = planete == 2 ? 30 * kMinute : 0.25;
        bool vue = false;
        for (const EnregistrementDate& e : r.enregistrements)
            if (e.evenement == code && e.Mobile() == planete && std::abs(e.date1 - ref.jour) < tolerance) {
                vue = true;
                EXPECT_EQ(e.cible[0], code + 48);
                EXPECT_NEAR(e.position1 / 0.017453292519943306, ref.extra.toDouble(), 0.01);
            }
        EXPECT_TRUE(vue) << ref.corps.toStdString() << " " << ref.valeur.toStdString() << " " << ref.jour;
    }
}

// All new moons (Sun-Moon conjunction, code 1) and full moons (opposition, code 7) of 2024 to a
// minute.
TEST_F(Transits, NewAndFullMoonsOf2024ToOneMinute)
{
    DX::ParametresTransits p;
    p.debut = kDebut2024;
    p.fin = kFin2024;
    p.mobiles = {0, 1};
    p.aspects = {1, 7};
    const DX::ResultatTransits r = Chercher(p);
    for (int phase : {0, 180}) {
        std::vector<double> attendues;
        for (const Reference& ref : References("references_transits.tsv"))
            if (ref.genre == QLatin1String("phase") && ref.valeur.toInt() == phase) attendues.push_back(ref.jour);
        const auto trouvees = DuCode(r, phase == 0 ? 1 : 7);
        ASSERT_EQ(trouvees.size(), attendues.size()) << "phase " << phase;
        ASSERT_GE(attendues.size(), 12u);
        for (size_t i = 0; i < attendues.size(); ++i) {
            EXPECT_NEAR(trouvees[i].date1, attendues[i], kMinute) << "phase " << phase << " #" << i;
            EXPECT_EQ(trouvees[i].Cible(), 0);
            EXPECT_EQ(trouvees[i].Mobile(), 1);
        }
    }
}

// The Moon's sign ingresses of January 2024 to a minute, each with the code of the sign entered
// (Aries -34 ... Pisces -23) and the direct motion state (kind byte 5).
TEST_F(Transits, MoonSignIngressesOfJanuary2024ToOneMinute)
{
    DX::ParametresTransits p;
    p.debut = kDebut2024;
    p.fin = kDebut2024 + 31;
    p.mobiles = {1};
    p.entreesSignes = true;
    const DX::ResultatTransits r = Chercher(p);
    std::vector<Reference> attendues;
    for (const Reference& ref : References("references_transits.tsv"))
        if (ref.genre == QLatin1String("ingress")) attendues.push_back(ref);
    ASSERT_EQ(r.enregistrements.size(), attendues.size());
    for (size_t i = 0; i < attendues.size(); ++i) {
        const EnregistrementDate& e = r.enregistrements[i];
        EXPECT_NEAR(e.date1, attendues[i].jour, kMinute) << i;
        EXPECT_EQ(e.evenement, attendues[i].valeur.toInt() - 34) << i;
        EXPECT_EQ(e.genre, 5) << i;
        EXPECT_NEAR(e.position2 / 0.017453292519943306, 30.0 * attendues[i].valeur.toInt(), 1e-9);
    }
}

// The candidate of each family: the nearest multiple of its angle and the aspect it names.
TEST(TransitsRegles, NearestMultipleOfEachFamily)
{
    struct Cas {
        int famille;
        double separation;
        int16_t code;
        double cible;
    };
    const Cas cas[] = {
        {1, 359.9, 1, 0},  {1, 95, 4, 90},   {1, 185, 7, 180},  {1, 275, 4, 270},
        {2, 108, 12, 108}, {3, 80, 15, 80},  {4, 90, 0, 90},    {4, 140, 20, 135},
        {5, 102.86, 22, 720.0 / 7},
    };
    for (const Cas& c : cas) {
        const DX::CandidatFamille r = DX::CandidatDeFamille(c.famille, c.separation);
        EXPECT_EQ(r.code, c.code) << c.famille << " " << c.separation;
        EXPECT_NEAR(r.cible, c.cible, 1e-9) << c.famille << " " << c.separation;
    }
}

// A stellium across 0 degrees: 359, 1 and 3 spread over 4 degrees from 359 to 363.
TEST(TransitsRegles, StelliumSpreadAcrossZeroDegrees)
{
    const DX::EtendueAmas a = DX::CalculerEtendueAmas({1, 359, 3});
    EXPECT_DOUBLE_EQ(a.etendue, 4);
    EXPECT_DOUBLE_EQ(a.premiere, 359);
    EXPECT_DOUBLE_EQ(a.derniere, 363);
    const DX::EtendueAmas b = DX::CalculerEtendueAmas({10, 14, 12});
    EXPECT_DOUBLE_EQ(b.etendue, 4);
}

DX::EvenementTransit Evenement(double date, int16_t code, int16_t mobile, double ecart)
{
    DX::EvenementTransit e;
    e.date = date;
    e.code = code;
    e.valeur = e.second = 90;
    e.premiers[0] = 48 + 4;
    e.seconds[0] = int16_t(48 + mobile);
    e.ecartEchantillon = ecart;
    return e;
}

// One exact aspect found from two steps 0.001 day apart is one record, even with another event
// between the two in date order; different moving points are two events.
TEST(TransitsRegles, DuplicatesAnywhereInTheFlushAreOneRecord)
{
    struct Cas {
        const char* nom;
        std::vector<DX::EvenementTransit> entrees;
        std::vector<double> dates;
    };
    const Cas cas[] = {
        {"two steps", {Evenement(100.0, 4, 6, 0.4), Evenement(100.001, 4, 6, 0.6)}, {100.0}},
        {"not adjacent",
         {Evenement(100.001, 4, 6, 0.3), Evenement(100.0005, 7, 8, 0.1), Evenement(100.0, 4, 6, 0.7)},
         {100.0005, 100.001}},
        {"other point", {Evenement(100.0, 4, 6, 0.4), Evenement(100.001, 4, 7, 0.6)}, {100.0, 100.001}},
        {"beyond the limit", {Evenement(100.0, 4, 6, 0.4), Evenement(100.06, 4, 6, 0.6)}, {100.0, 100.06}},
    };
    for (const Cas& c : cas) {
        DX::TamponTransits t;
        for (const auto& e : c.entrees) t.Ajouter(e);
        std::vector<EnregistrementDate> sortie;
        t.Vider(110, 1, false, 113, sortie);
        ASSERT_EQ(sortie.size(), c.dates.size()) << c.nom;
        for (size_t i = 0; i < sortie.size(); ++i) EXPECT_DOUBLE_EQ(sortie[i].date1, c.dates[i]) << c.nom;
        EXPECT_EQ(t.Taille(), 0u) << c.nom;
    }
}

// An event stays pending until the sampling is two steps past it (the test is strict).
TEST(TransitsRegles, FlushWritesOnlyEventsTwoStepsOld)
{
    DX::TamponTransits t;
    t.Ajouter(Evenement(98.0, 4, 6, 0));
    t.Ajouter(Evenement(99.5, 1, 6, 0));
    std::vector<EnregistrementDate> sortie;
    t.Vider(100.0, 1, false, 113, sortie);
    ASSERT_EQ(sortie.size(), 0u);
    t.Vider(100.5, 1, false, 113, sortie);
    ASSERT_EQ(sortie.size(), 1u);
    EXPECT_EQ(t.Taille(), 1u);
}

// Aspect code 4 with value 90 and second value 90: record value 270, label "90" and two blanks;
// a parallel is labelled "==" and keeps its value.
TEST(TransitsRegles, RecordValueAndLabelByCode)
{
    DX::EvenementTransit e = Evenement(10, 4, 6, 0);
    EnregistrementDate r = DX::EnregistrementTransit(e, 113);
    EXPECT_FLOAT_EQ(r.valeur, 270);
    EXPECT_EQ(QString::fromLatin1(r.libelle.data(), 4), QStringLiteral("90  "));
    EXPECT_EQ(r.commande, 113);
    EXPECT_EQ(r.genre, 1);
    e.code = 31;
    e.valeur = e.second = 1;
    r = DX::EnregistrementTransit(e, 113);
    EXPECT_EQ(QString::fromLatin1(r.libelle.data(), 4), QStringLiteral("==  "));
    EXPECT_FLOAT_EQ(r.valeur, 1);
    e.code = 4;
    e.valeur = 97.5f;
    e.second = 90;
    e.etat = -1;
    r = DX::EnregistrementTransit(e, 113);
    EXPECT_EQ(QString::fromLatin1(r.libelle.data(), 4), QStringLiteral("97.5"));
    EXPECT_EQ(r.genre, 0);
}

// The step follows the fastest moving point.
TEST(TransitsRegles, StepOfTheFastestPoint)
{
    struct Cas {
        std::vector<int16_t> points;
        int16_t optInt54;
        bool reduit;
        double pas;
    };
    const Cas cas[] = {
        {{5, 6, 7, 8, 9}, 0, false, 3.5}, {{1, 5, 6}, 0, false, 0.5}, {{1, 5, 20}, 0, false, 0.01},
        {{12}, 0, false, 0.5},            {{12}, 1, false, 15},       {{19, 6}, 0, false, 0.05},
        {{2, 6}, 0, false, 2},            {{4}, 0, false, 2.5},       {{5, 6}, 0, true, 1.75},
        {{20}, 0, true, 0.01},
    };
    for (const Cas& c : cas) EXPECT_DOUBLE_EQ(DX::PasTransits(c.points, c.optInt54, c.reduit), c.pas);
}

// A parallel of a transiting point to a natal point is met where the transit's declination equals
// the natal point's. The natal Sun stands at 84.1494° (astronomy-engine 2.1.19, apparent, of date)
// under an obliquity of 23.4406° (IAU 1980 mean obliquity of 1990.45, 23.4408°, with the nutation
// in obliquity then, -0.0002°): declination asin(sin 23.4406° sin 84.1494°) = 23.3142°. The Sun of
// 2024 reaches it twice, at the longitudes of the same declination, 84.15° and 95.85° (within
// 0.3°: the obliquity of 2024 is 0.0044° smaller, which moves these longitudes near the solstice).
TEST_F(Transits, AParallelToANatalPointIsMetAtTheNatalDeclination)
{
    CommandeCarte = 186;
    OptStr[9] = QString(47, u'0');
    OptStr[9][0] = u'2';
    OptStr[19] = QString(47, u'0');
    OptStr[19][0] = u'2';
    OptStr[37] = QStringLiteral(" 31");
    OptStr[30] = QString(42, u'0');
    OptInt2[185] = 1;   // exact dates
    OptInt2[58] = 12;
    JourJulienSlot[1] = kDebut2024;
    const DX::RechercheTransits r = DX::LancerRechercheTransits(186);
    ASSERT_TRUE(r.lancee) << r.message.toStdString();
    std::vector<double> longitudes;
    for (const EnregistrementDate& e : r.resultat.enregistrements) {
        if (e.evenement != 31 || e.Mobile() != 0 || e.Cible() != 0) continue;
        SlotCourant = 2;
        double l = 0, v = 0;
        AutresCalAstronomie::CalculerPointDirige(0, e.date1, l, v);
        longitudes.push_back(l);
    }
    ASSERT_EQ(longitudes.size(), 2u);
    EXPECT_NEAR(longitudes[0], 84.15, 0.3);
    EXPECT_NEAR(longitudes[1], 95.85, 0.3);
}

// The horary chart's aspectarian (the transits aspectarian run for command 339 over the three days
// around the question): an aspect of the Moon to a planet is listed with the Moon as the moving
// point and its angle read from the planet, the planet's longitude less the Moon's.
TEST_F(Transits, TheHoraryAspectarianListsTheMoonAsTheMovingPoint)
{
    OptStr[15] = QString(10, u'2') + QString(37, u'0');
    OptStr[37] = QStringLiteral(" 01 03 04 05 07");
    OptStr[30] = QString(42, u'0');
    OptInt2[185] = 1;   // exact dates
    const Restaurer<int16_t> precedente(CommandePrecedente);
    CommandePrecedente = 339;
    const DX::RechercheTransits r = DX::LancerRechercheTransits(113);
    ASSERT_TRUE(r.lancee) << r.message.toStdString();
    int lune = 0;
    for (const EnregistrementDate& e : r.resultat.enregistrements) {
        EXPECT_FALSE(e.cible[0] == 49 && e.mobile[0] >= 50) << e.date1;
        if (e.mobile[0] != 49 || e.Cible() < 2 || e.Cible() > 9 || e.evenement > 7) continue;
        ++lune;
        const double ecart = (e.position2 - e.position1) * 180 / M_PI;
        EXPECT_NEAR(FC::Normaliser180(e.Libelle().trimmed().toDouble() - ecart), 0, 0.01) << e.date1;
    }
    EXPECT_GE(lune, 3);
}

// The step of the transits aspectarian as its settings give it: the Moon's half day; a point that
// follows the time of day (the Part of Fortune) among the moving points, a twentieth of a day; the
// extremes of declination asked, half the step, and with the Moon's parallax on, an eighth.
TEST_F(Transits, TheStepFollowsTheTimeOfDayPointsAndTheMoonsParallax)
{
    struct Cas {
        bool fortune, extremes, parallaxe;
        double pas;
    } cas[] = {{false, false, false, 0.5}, {true, false, false, 0.05}, {false, true, false, 0.25},
               {false, true, true, 0.0625}, {false, false, true, 0.5}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.fortune << c.extremes << c.parallaxe);
        OptStr[15] = QString(7, u'2') + QString(40, u'0');
        if (c.fortune) OptStr[15][16] = u'2';
        OptStr[30] = QString(42, u'0');
        if (c.extremes) OptStr[30][23] = u'1';   // extremes of declination
        OptInt[143] = c.parallaxe ? 1 : 0;
        EXPECT_DOUBLE_EQ(DX::ParametresCommande(113).pas, c.pas);
    }
}

// Every exact aspect the engine dates lies within a second of time of the exact separation, as the
// positions it samples give it: the pair's separation at the date differs from the aspect's angle by
// less than the pair's relative motion in one second. Sun to Pluto with the Moon (the fastest
// pairs, half-day step) over three months.
TEST_F(Transits, EveryExactAspectLiesWithinASecondOfItsAngle)
{
    DX::ParametresTransits p;
    p.debut = kDebut2024;
    p.fin = kDebut2024 + 91;
    p.mobiles = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    p.aspects = {1, 7, 5, 4, 3};
    const DX::ResultatTransits r = Chercher(p);
    const DX::FonctionMobiles positions = DX::PositionsMobilesSlot2(p.mobiles);
    const std::vector<int> tous = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<DX::Coordonnees> m(p.mobiles.size());
    int exacts = 0, lune = 0;
    for (const EnregistrementDate& e : r.enregistrements) {
        if (e.evenement < 1 || e.evenement > 7) continue;
        ++exacts;
        if (e.Cible() == 1 || e.Mobile() == 1) ++lune;
        positions(e.date1, tous, m);
        const DX::Coordonnees& a = m[size_t(e.Cible())];
        const DX::Coordonnees& b = m[size_t(e.Mobile())];
        const double separation = a[0] - b[0];
        double ecart = 360;
        for (double angle : {0.0, 60.0, 90.0, 120.0, 180.0, 240.0, 270.0, 300.0})
            ecart = std::min(ecart, std::abs(std::remainder(separation - angle, 360.0)));
        EXPECT_LT(ecart, std::abs(a[4] - b[4]) / 86400) << e.Cible() << " " << e.Mobile() << " at " << e.date1;
    }
    EXPECT_GT(exacts, 100);
    EXPECT_GT(lune, 80);
}

// A period beyond the ephemeris files is refused with a message rather than an empty list.
TEST_F(Transits, PeriodOutsideTheEphemerisFilesSaysSo)
{
    double debut = 0, fin = 0;
    ASSERT_TRUE(DX::SpanEphemerides(debut, fin));
    JourJulienSlot[1] = fin + 400;
    OptInt2[58] = 12;
    const DX::RechercheTransits r = DX::LancerRechercheTransits(113);
    EXPECT_FALSE(r.lancee);
    EXPECT_TRUE(r.resultat.enregistrements.empty());
    // The planets' files of the shipped set run from 22 November 1589 to 8 February 2210.
    EXPECT_EQ(r.message, QStringLiteral("Les fichiers d'éphémérides vont du 22.11.1589 au 08.02.2210 ; la période du "
                                        "15.03.2211 au 14.03.2212 en sort, aucune recherche n'est faite."));
}

// A stopped search keeps the events found before the stop, in date order, and says so.
TEST_F(Transits, StoppedSearchKeepsWhatItFound)
{
    DX::ParametresTransits p;
    p.debut = kDebut2024;
    p.fin = kFin2024;
    p.mobiles = {0, 1};
    p.aspects = {1, 7};
    p.pas = 0.5;
    int appels = 0;
    p.arret = [&] { return ++appels > 200; };   // about 100 days
    const DX::ResultatTransits r = DX::ChercherTransits(p, DX::PositionsMobilesSlot2(p.mobiles));
    EXPECT_TRUE(r.interrompue);
    ASSERT_GE(r.enregistrements.size(), 5u);
    EXPECT_LE(r.enregistrements.size(), 8u);
    for (size_t i = 1; i < r.enregistrements.size(); ++i)
        EXPECT_LT(r.enregistrements[i - 1].date1, r.enregistrements[i].date1);
}

// The aspectarian of the year (113) through the table output: Jupiter passes Uranus on
// 21 April 2024 (references_transits.tsv: day 8876.606864, 2h34 UT), to the time Jupiter takes to
// gain 15" on Uranus (the two ephemerides agree to 15").
TEST_F(Transits, AspectarianOfTheYearListsTheConjunctionOfJupiterAndUranus)
{
    JourJulienSlot[1] = kDebut2024;
    OptInt2[58] = 12;
    OptInt2[185] = 1;   // exact dates
    OptStr[30] = QString(42, u'0');
    GestionOptions::InitNomsZodiaque();
    GestionGrille::InstallerDestination(nullptr);
    const DX::RechercheTransits r = DX::ListerAspectarien(113);
    ASSERT_TRUE(r.lancee) << r.message.toStdString();
    const auto& t = GestionGrille::Memoire();
    ASSERT_TRUE(t.termine);
    EXPECT_EQ(t.titre, QStringLiteral("Recherche de Dates"));
    bool vue = false;
    for (size_t l = 0; l < t.lignes.size(); ++l)
        if (t.Texte(l, 0).startsWith(QStringLiteral("21.04.2024")) && t.Texte(l, 2) == QStringLiteral("Uranus")) {
            QStringList cellules;
            for (size_t c = 0; c < 5; ++c) cellules << t.Texte(l, c);
            // 2h34 in the reference: the two ephemerides differ by about 4" there, which Jupiter,
            // 0.18 degree a day faster than Uranus, covers in 10 minutes.
            EXPECT_EQ(cellules.join(u'|'), QStringLiteral("21.04.2024 02h 24||Uranus|000°|Jupiter"));
            vue = true;
        }
    bool dateProche = false;
    for (const EnregistrementDate& e : r.resultat.enregistrements)
        if (e.evenement == 1 && e.Cible() == 5 && e.Mobile() == 7)
            dateProche = std::abs(e.date1 - 8876.606864) < 15.0 / 3600 / 0.18;
    EXPECT_TRUE(dateProche);
    // One event found from two steps is listed once.
    const auto& e = r.resultat.enregistrements;
    for (size_t i = 0; i < e.size(); ++i)
        for (size_t j = i + 1; j < e.size() && e[j].date1 - e[i].date1 < 0.5; ++j)
            EXPECT_FALSE(e[i].evenement == e[j].evenement && e[i].cible == e[j].cible && e[i].mobile == e[j].mobile)
                << i << " " << j << " " << e[i].date1;
    EXPECT_EQ(t.lignes.size(), e.size());
    EXPECT_TRUE(vue);
    EXPECT_EQ(int(t.lignes.size()), int(r.resultat.enregistrements.size()));
}

}  // namespace

namespace {

class PhasesProgressees : public Natal2024 {
protected:
    PhasesProgressees() : Natal2024(553) {}
    // The settings of the dates of the progressed lunar phases: 1100 months of the progressions
    // from the birth, the Sun and the Moon, the conjunction, the entries into the twelfths.
    static void Regler()
    {
        JourJulienSlot[1] = JourJulienSlot[0];
        CalendrierSlot[1] = 0;
        OptInt2[59] = 1100;
        OptInt2[186] = 1;
        OptInt2[76] = 0;
        OptStr[16] = QString(47, u'0');
        OptStr[16][0] = OptStr[16][1] = u'2';
        OptStr[38] = QStringLiteral("01 ");
        OptStr[30] = QString(42, u'0');
        OptStr[30][14] = u'1';
    }
    // The aspectarian of January 2024 (113): the Sun and the Moon, conjunction and opposition.
    static std::vector<EnregistrementDate> AspectarianJanvier()
    {
        JourJulienSlot[1] = kDebut2024;
        OptInt2[58] = 1;
        OptInt2[185] = 1;
        OptStr[15] = QString(47, u'0');
        OptStr[15][0] = OptStr[15][1] = u'2';
        OptStr[37] = QStringLiteral("01 07 ");
        OptStr[30] = QString(42, u'0');
        const DX::RechercheTransits r = DX::LancerRechercheTransits(113);
        EXPECT_TRUE(r.lancee) << r.message.toStdString();
        return r.resultat.enregistrements;
    }
};

// The progressed phases against tests/e2e/references_phases_progressees.mjs (astronomy-engine
// 2.1.19): the Moon 270, 300, 330, 0 ... degrees ahead of the Sun a day after the birth for a year,
// read at their real dates (a real hour is ten seconds of the ephemeris there), each named as the
// aspect of its twelfth of the circle; the Moon's angle from the node and the meetings of the two
// angles are recorded with their points.
TEST_F(PhasesProgressees, TheMoonsAnglesFromTheSunAtTheirRealDates)
{
    struct Cas {
        int angle;
        int16_t aspect;
        double jour;
    } cas[] = {{270, 4, -3239.00499}, {300, 3, -2403.00297}, {330, 2, -1611.64703}, {0, 1, -832.74339},
               {30, 2, -27.69900},    {60, 3, 836.59324},    {90, 4, 1772.88041},   {120, 5, 2762.03953},
               {150, 6, 3763.83761},  {180, 7, 4744.53968}};
    Regler();
    const DX::ParametresTransits p = DX::ParametresCommande(553);
    EXPECT_TRUE(p.pairesRepliees);
    EXPECT_EQ(p.mobiles, (std::vector<int16_t>{0, 1}));
    EXPECT_TRUE(p.entreesSignes);
    const DX::RechercheTransits r = DX::LancerRechercheTransits(553);
    ASSERT_TRUE(r.lancee) << r.message.toStdString();
    std::vector<EnregistrementDate> phases;
    bool noeud = false, paire = false;
    for (const EnregistrementDate& e : r.resultat.enregistrements) {
        if (e.Cible() == 1 && e.Mobile() == 0) phases.push_back(e);
        if (e.Cible() == 12 && e.Mobile() == 1 && e.evenement >= 1 && e.evenement <= 7) noeud = true;
        if (e.cible[0] == 49 && e.cible[1] == 48 && e.mobile[0] == 49 && e.mobile[1] == 60) paire = true;
        EXPECT_EQ(e.commande, 553);
    }
    EXPECT_TRUE(noeud);
    EXPECT_TRUE(paire);
    ASSERT_GE(phases.size(), std::size(cas));
    for (size_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(cas[i].angle);
        EXPECT_EQ(phases[i].evenement, cas[i].aspect);
        EXPECT_NEAR(phases[i].date1, cas[i].jour, 1.0 / 24);
        EXPECT_EQ(phases[i].Genre(), 0);
        EXPECT_FLOAT_EQ(phases[i].second, float(cas[i].angle));
        const double ecart = std::fmod((phases[i].position2 - phases[i].position1) / 0.017453292519943295 + 720, 360);
        EXPECT_NEAR(std::remainder(ecart - cas[i].angle, 360.0), 0, 0.01);
    }
}

// An ordinary search is not touched by the progressed phases: the aspectarian of January 2024
// finds the new moon of 11 January 11:57:56 UT (references_transits.tsv) and the full moon of
// 25 January, with the same records before and after a search of the progressed phases.
TEST_F(PhasesProgressees, AnOrdinaryAspectarianIsTheSameBeforeAndAfter)
{
    const std::vector<EnregistrementDate> avant = AspectarianJanvier();
    EXPECT_FALSE(DX::ParametresCommande(113).pairesRepliees);
    const auto nouvelle = std::find_if(avant.begin(), avant.end(), [](const EnregistrementDate& e) {
        return e.evenement == 1 && e.Cible() == 0 && e.Mobile() == 1;
    });
    ASSERT_NE(nouvelle, avant.end());
    double attendue = 0;
    for (const Reference& ref : References("references_transits.tsv"))
        if (ref.genre == QLatin1String("phase") && ref.valeur.toInt() == 0 && ref.jour > kDebut2024 && attendue == 0)
            attendue = ref.jour;
    EXPECT_NEAR(nouvelle->date1, attendue, kMinute);
    Regler();
    ASSERT_TRUE(DX::LancerRechercheTransits(553).lancee);
    const std::vector<EnregistrementDate> apres = AspectarianJanvier();
    ASSERT_EQ(apres.size(), avant.size());
    for (size_t i = 0; i < avant.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(apres[i].date1, avant[i].date1);
        EXPECT_EQ(apres[i].evenement, avant[i].evenement);
        EXPECT_EQ(apres[i].cible, avant[i].cible);
        EXPECT_EQ(apres[i].mobile, avant[i].mobile);
        EXPECT_EQ(apres[i].position1, avant[i].position1);
    }
}

}  // namespace

namespace {

// The lunations of 2024 are found once and kept: the list opens with the new moon before the
// period, alternates new and full moons to 1.5 months past its end, and agrees with the reference.
TEST_F(Transits, LunationListOf2024MatchesTheReference)
{
    const std::vector<int16_t> soleilLune{0, 1};
    const auto l = DX::EtablirListeLunaisons(kDebut2024, kFin2024, DX::PositionsMobilesSlot2(soleilLune));
    ASSERT_GE(l.size(), 28u);
    EXPECT_EQ(l.front().phase, 0);
    EXPECT_LT(l.front().date, kDebut2024);
    EXPECT_GT(l.front().date, kDebut2024 - DX::kMoisSynodique);
    EXPECT_GT(l.back().date, kFin2024 + DX::kMoisSynodique);
    for (size_t i = 1; i < l.size(); ++i) EXPECT_NE(l[i].phase, l[i - 1].phase);
    for (const Reference& ref : References("references_transits.tsv")) {
        if (ref.genre != QLatin1String("phase")) continue;
        const auto x = std::find_if(l.begin(), l.end(), [&](const DX::Lunaison& y) {
            return y.phase == ref.valeur.toInt() && std::abs(y.date - ref.jour) < kMinute;
        });
        EXPECT_NE(x, l.end()) << ref.jour;
    }
}

// The lunar houses of a period starting a day before the full moon of 25 March 2024 (day 8849.79,
// references_transits.tsv): the full moon itself enters house 15, house 16 begins when the Moon
// stands 149.5 degrees before its longitude at the next new moon (8 April, day 8864.26), house 1
// at that new moon; the labels are the short name of the lunar house and two digits.
TEST_F(Transits, LunarHousesFromTheFullMoon)
{
    const double pleine = 8849.8;   // refined below from the reference
    double jourPleine = 0, jourNouvelle = 0;
    for (const Reference& ref : References("references_transits.tsv"))
        if (ref.genre == QLatin1String("phase")) {
            if (ref.valeur.toInt() == 180 && std::abs(ref.jour - pleine) < 5) jourPleine = ref.jour;
            if (ref.valeur.toInt() == 0 && ref.jour > pleine && ref.jour < pleine + 20) jourNouvelle = ref.jour;
        }
    ASSERT_GT(jourPleine, 0);
    ASSERT_GT(jourNouvelle, 0);
    const double debut = jourPleine - 1, fin = jourNouvelle + 3;
    const std::vector<int16_t> soleilLune{0, 1};
    const auto l = DX::EtablirListeLunaisons(debut, fin, DX::PositionsMobilesSlot2(soleilLune));
    const DX::FonctionMobiles positions = DX::PositionsMobilesSlot2({1});
    double longitudeNouvelle = 0;
    for (const auto& x : l)
        if (x.phase == 0 && std::abs(x.date - jourNouvelle) < kMinute) longitudeNouvelle = x.longitudeLune;
    const auto r = DX::RechercherMaisonsLunaires(
        l, debut, fin,
        [&](double jour, double& longitude, double& vitesse) {
            std::vector<DX::Coordonnees> c(1);
            positions(jour, {0}, c);
            longitude = c[0][0];
            vitesse = c[0][4];
        },
        556, QStringLiteral("LH"));
    ASSERT_GE(r.size(), 16u);
    auto libelle = [](const EnregistrementDate& e) { return QString::fromLatin1(e.libelle.data(), 4); };
    EXPECT_EQ(libelle(r[0]), QStringLiteral("LH15"));
    EXPECT_NEAR(r[0].date1, jourPleine, kMinute);
    EXPECT_EQ(libelle(r[1]), QStringLiteral("LH16"));
    EXPECT_NEAR(std::remainder(r[1].position1 / 0.017453292519943306 - (longitudeNouvelle - 149.5), 360.0), 0, 1e-4);
    EXPECT_FLOAT_EQ(r[1].valeur, float(210.5 * 0.017453292519943306));
    const auto premiere = std::find_if(r.begin(), r.end(), [&](const auto& e) { return libelle(e) == "LH01"; });
    ASSERT_NE(premiere, r.end());
    EXPECT_NEAR(premiere->date1, jourNouvelle, kMinute);
    EXPECT_EQ(libelle(*std::next(premiere)), QStringLiteral("LH02"));
    for (size_t i = 1; i < r.size(); ++i) EXPECT_LT(r[i - 1].date1, r[i].date1);
    for (const auto& e : r) {
        EXPECT_EQ(e.evenement, 112);
        EXPECT_EQ(e.commande, 556);
        EXPECT_EQ(e.cible[0], 49);
    }
}

// The new moons of a year with their signs: the new moon of 11 January 2024 (day 8776.00) falls
// in Capricorn (code -25).
TEST_F(Transits, NewMoonsWithTheirSigns)
{
    const std::vector<int16_t> soleilLune{0, 1};
    const auto l = DX::EtablirListeLunaisons(kDebut2024, kFin2024, DX::PositionsMobilesSlot2(soleilLune));
    const auto r = DX::RechercherSignesLunaisons(l, 30, kDebut2024, kFin2024, 186);
    size_t attendues = 0;
    for (const Reference& ref : References("references_transits.tsv"))
        if (ref.genre == QLatin1String("phase") && ref.valeur.toInt() == 0) ++attendues;
    ASSERT_EQ(r.size(), attendues);
    EXPECT_EQ(r[0].evenement, -25);
    EXPECT_EQ(r[0].mobile[0], 9 + 14);
    EXPECT_EQ(r[0].cible[0], 78);
}

}  // namespace

namespace {

// The thirty lunar days of 2024: day 1 (code 50) begins at each new moon and day 16 (code 65) at
// each full moon of the reference, to a minute; between two new moons the thirty days follow in
// order.
TEST_F(Transits, ThirtyLunarDaysBeginAtTheLunations)
{
    DX::ParametresTransits p;
    p.commande = 522;
    p.debut = kDebut2024;
    p.fin = kFin2024;
    p.mobiles = {0, 1};
    p.joursLunaires = true;
    p.pas = DX::PasTransits(p.mobiles, 0, true);
    const DX::ResultatTransits r = DX::ChercherTransits(p, DX::PositionsMobilesSlot2(p.mobiles));
    for (const Reference& ref : References("references_transits.tsv")) {
        if (ref.genre != QLatin1String("phase")) continue;
        const int16_t code = ref.valeur.toInt() == 0 ? 50 : 65;
        const bool vu = std::any_of(r.enregistrements.begin(), r.enregistrements.end(), [&](const auto& e) {
            return e.evenement == code && std::abs(e.date1 - ref.jour) < kMinute;
        });
        EXPECT_TRUE(vu) << code << " " << ref.jour;
    }
    int suivant = -1;
    for (const EnregistrementDate& e : r.enregistrements) {
        if (suivant >= 0) { EXPECT_EQ(e.evenement, suivant) << e.date1; }
        suivant = 50 + (e.evenement - 50 + 1) % 30;
    }
}

// A stopped aspectarian lists what it found and ends with the row that says it was stopped.
TEST_F(Transits, StoppedAspectarianSaysSoInItsLastRow)
{
    JourJulienSlot[1] = kDebut2024;
    OptInt2[58] = 12;
    OptInt2[185] = 1;
    OptStr[30] = QString(42, u'0');
    GestionOptions::InitNomsZodiaque();
    GestionGrille::InstallerDestination(nullptr);
    int pas = 0;
    const DX::RechercheTransits r = DX::ListerAspectarien(113, [&] { return ++pas >= 60; });
    ASSERT_TRUE(r.lancee);
    EXPECT_TRUE(r.resultat.interrompue);
    const auto& t = GestionGrille::Memoire();
    ASSERT_EQ(t.lignes.size(), r.resultat.enregistrements.size() + 1);
    // Sixty steps of 2 days from 4 days before 1 January: the last event found is of 11 April.
    EXPECT_EQ(t.Texte(t.lignes.size() - 1, 0),
              QStringLiteral("Recherche arrêtée : seuls les événements trouvés jusqu'au 11.04.2024 sont listés."));
}

}  // namespace

namespace {

// The Sun's declination in 2024: zero northward (94) and southward (95) at the equinoxes, the
// obliquity north (92) and south (93) at the solstices; the equinoxes to a minute and the
// solstices, where the declination barely moves, to half an hour (references_recherche.tsv, the
// Sun's ingresses into Aries, Cancer, Libra and Capricorn; its latitude under 1" moves the
// declination's zero by less than half a minute).
TEST_F(Transits, EquinoxesAndSolsticesFromTheSunsDeclination)
{
    DX::ParametresTransits p;
    p.debut = kDebut2024;
    p.fin = kFin2024;
    p.mobiles = {0};
    p.declinaisonNulle = true;
    p.declinaisonObliquite = true;
    p.obliquite = [](double jour) { return Nutation::GetObliquiteVraie(jour) / 0.017453292519943306; };
    p.pas = DX::PasTransits(p.mobiles, 0, true);
    const DX::ResultatTransits r = DX::ChercherTransits(p, DX::PositionsMobilesSlot2(p.mobiles));
    struct Cas {
        int longitude;
        int16_t code;
        double tolerance;
    };
    const Cas cas[] = {{0, 94, kMinute}, {90, 92, 30 * kMinute}, {180, 95, kMinute}, {270, 93, 30 * kMinute}};
    ASSERT_EQ(r.enregistrements.size(), 4u);
    for (const Cas& c : cas)
        for (const Reference& ref : References("references_recherche.tsv"))
            if (ref.genre == QLatin1String("ingress") && ref.valeur.toInt() == c.longitude) {
                const auto e = DuCode(r, c.code);
                ASSERT_EQ(e.size(), 1u) << c.code;
                EXPECT_NEAR(e[0].date1, ref.jour, c.tolerance) << c.code;
            }
}

// The special event flags of the date-search flag string are cleared, the others kept.
TEST(TransitsRegles, ClearingTheSpecialEventFlags)
{
    OptStr[30] = QString(42, u'1');
    DX::EffacerOptionsDates();
    QString attendu(42, u'1');
    for (int p : {9, 14, 19, 30, 32, 34, 22, 23, 24, 28, 36, 38, 39, 40}) attendu[p - 1] = u'0';
    EXPECT_EQ(OptStr[30], attendu);
    OptStr[30] = QStringLiteral("111");
    DX::EffacerOptionsDates();
    EXPECT_EQ(OptStr[30], QStringLiteral("11100000000000000000000000000000000000000000").left(40));
}

}  // namespace

namespace {

// House ingresses over cusps standing where the reference has Saturn and Pluto pass (three passes
// each, the middle one retrograde): Saturn enters the first house (code -22), Pluto the twelfth
// (code -11), direct passes with state 4 and retrograde ones with state 3, to the time the
// planet takes to cover 15" (the two ephemerides agree to 15"; references_recherche.tsv).
TEST_F(Transits, HouseIngressesOfTheSlowPlanetsInBothDirections)
{
    DX::ParametresTransits p;
    p.commande = 186;
    p.debut = kDebut2024;
    p.fin = 9160;   // 2025-01-29
    p.mobiles = {6, 9};
    p.entreesMaisons = true;
    p.cuspes = {346, 16, 46, 76, 106, 136, 166, 196, 226, 256, 286, 300.5};
    p.pas = DX::PasTransits(p.mobiles, 0, false);
    const DX::ResultatTransits r = DX::ChercherTransits(p, DX::PositionsMobilesSlot2(p.mobiles));
    struct Cas {
        const char* corps;
        int16_t planete, code;
        double cuspe, vitesse;   // degrees a day at the passes, for the tolerance
    };
    const Cas cas[] = {{"Saturn", 6, -22, 346, 0.03}, {"Pluto", 9, -11, 300.5, 0.01}};
    for (const Cas& c : cas) {
        std::vector<Reference> attendues;
        for (const Reference& ref : References("references_recherche.tsv"))
            if (ref.genre == QLatin1String("crossing") && ref.corps == QLatin1String(c.corps) && ref.jour < p.fin)
                attendues.push_back(ref);
        std::vector<EnregistrementDate> trouvees;
        for (const EnregistrementDate& e : r.enregistrements)
            if (e.Mobile() == c.planete && e.evenement == c.code) trouvees.push_back(e);
        ASSERT_EQ(trouvees.size(), attendues.size()) << c.corps;
        for (size_t i = 0; i < attendues.size(); ++i) {
            EXPECT_NEAR(trouvees[i].date1, attendues[i].jour, 15.0 / 3600 / c.vitesse) << c.corps << " " << i;
            EXPECT_EQ(trouvees[i].genre, attendues[i].extra == QLatin1String("+") ? 5 : 4) << c.corps << " " << i;
            EXPECT_NEAR(trouvees[i].position2 / 0.017453292519943306, c.cuspe, 1e-9);
        }
    }
}

}  // namespace

namespace {

// A stellium of three moving points on straight paths (one point rising 1 degree a day from 0 at
// day 100, one standing at 15, one falling 1 degree a day from 30): with an orb of 10 degrees
// the group enters the orb at day 110 (spread 10, shrinking), is exact at day 115 (spread 0) and
// leaves at day 120.
TEST(TransitsRegles, StelliumEntersIsExactAndLeaves)
{
    DX::ParametresTransits p;
    p.debut = 100;
    p.fin = 130;
    p.mobiles = {0, 2, 5};
    p.aspects = {9};
    p.orbeAmas = 10;
    p.pas = 1;
    const DX::FonctionMobiles droites = [](double jour, const std::vector<int>& indices,
                                            std::vector<DX::Coordonnees>& sortie) {
        for (int i : indices) {
            const double l = i == 0 ? jour - 100 : (i == 1 ? 15 : 30 - (jour - 100));
            sortie[size_t(i)] = {std::fmod(l + 720, 360), 0, 0, 1, i == 1 ? 0.0 : (i == 0 ? 1.0 : -1.0)};
        }
    };
    const DX::ResultatTransits r = DX::ChercherTransits(p, droites);
    ASSERT_EQ(r.enregistrements.size(), 3u);
    const double dates[] = {110, 115, 120};
    const int genres[] = {0, 1, 2};   // entering, exact, leaving (state + 1)
    const float etendues[] = {10, 0, 10};
    for (size_t i = 0; i < 3; ++i) {
        const EnregistrementDate& e = r.enregistrements[i];
        EXPECT_EQ(e.evenement, 9) << i;
        EXPECT_NEAR(e.date1, dates[i], i == 1 ? 0.05 : 1e-6) << i;
        EXPECT_EQ(e.genre, genres[i]) << i;
        EXPECT_NEAR(e.second, etendues[i], i == 1 ? 0.1f : 1e-4f) << i;
        EXPECT_EQ(e.cible[0], 0) << i;
    }
    // The group's points in the order of their positions, the first at position 2.
    EXPECT_EQ(r.enregistrements[0].mobile[0], 48 + 0);
    EXPECT_EQ(r.enregistrements[0].mobile[1], 48 + 2);
    EXPECT_EQ(r.enregistrements[0].mobile[2], 48 + 5);
    EXPECT_NEAR(r.enregistrements[0].position2 / 0.017453292519943306, 10, 1e-6);
    EXPECT_NEAR(r.enregistrements[0].position1 / 0.017453292519943306, 20, 1e-6);
}

using essai_moteur::ParametresMoteurParJour;

// Four moving points on straight paths gather at 15 on day 115 (one rising a degree a day from 0,
// one standing at 15, one falling a degree a day from 30, one rising half a degree a day from 7.5),
// with stelliums of three asked at an orb of 10 degrees. By default each of the four triples is a
// group of its own; under start code 108 all four points are one group (kind 9), whose spread is
// that of the four. With two moving points only, a search of stelliums alone ends at once,
// stopped, with nothing found; with the conjunction asked too it runs.
TEST(TransitsRegles, StelliumGroupsUnderStartCode108AndTooFewPoints)
{
    const DX::FonctionMobiles droites = [](double jour, const std::vector<int>& indices,
                                            std::vector<DX::Coordonnees>& sortie) {
        const double t = jour - 100;
        for (int i : indices) {
            const double l = i == 0 ? t : (i == 1 ? 15 : (i == 2 ? 30 - t : 7.5 + 0.5 * t));
            sortie[size_t(i)] = {std::fmod(l + 720, 360), 0, 0, 1, i == 0 ? 1.0 : (i == 1 ? 0.0 : (i == 2 ? -1 : 0.5))};
        }
    };
    struct Cas {
        const char* nom;
        std::vector<int16_t> mobiles, aspects;
        bool groupeUnique;
        bool arretee;
        std::set<size_t> taillesGroupes;   // the number of points of the stellium records
    };
    const Cas cas[] = {
        {"triples", {0, 2, 5, 6}, {9}, false, false, {3}},
        {"108", {0, 2, 5, 6}, {9}, true, false, {4}},
        {"108 with fourfold stelliums", {0, 2, 5, 6}, {19}, true, false, {4}},
        {"two points", {0, 2}, {9}, false, true, {}},
        {"two points under 108", {0, 2}, {9}, true, true, {}},
        {"two points and the conjunction", {0, 2}, {9, 1}, false, false, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        DX::ParametresTransits p = ParametresMoteurParJour(100, 130, c.mobiles, c.aspects);
        p.orbeAmas = 10;
        p.groupeUnique = c.groupeUnique;
        const DX::ResultatTransits r = DX::ChercherTransits(p, droites);
        EXPECT_EQ(r.interrompue, c.arretee);
        if (c.arretee) {
            EXPECT_TRUE(r.enregistrements.empty());
            EXPECT_EQ(r.compteurs.pas, 0);
        }
        std::set<size_t> tailles;
        size_t exacts = 0;
        for (const EnregistrementDate& e : r.enregistrements) {
            if (e.evenement != 9) continue;
            size_t n = 0;
            while (n < e.mobile.size() && e.mobile[n] != 0) ++n;
            tailles.insert(n);
            if (e.Genre() == 0) {
                ++exacts;
                EXPECT_NEAR(e.date1, 115, 0.05);
            }
        }
        EXPECT_EQ(tailles, c.taillesGroupes);
        EXPECT_EQ(exacts, c.taillesGroupes.empty() ? 0u : (c.groupeUnique ? 1u : 4u));
    }
}

// Fixed points that follow the date (the transits to the progressions): a point at one degree a
// day meets a target that starts 10 degrees ahead and moves at 0.2 degree a day, and one that
// starts 30 degrees ahead and moves back at 0.5 degree a day: at 12.5 and 20 days, where targets
// held at their first places would be met at 10 and 30 days. Their codes are the fixed points'.
TEST(TransitsRegles, FixedPointsThatFollowTheDateAreMetWhereTheyStand)
{
    DX::ParametresTransits p = ParametresMoteurParJour(100, 140, {0}, {1});
    p.fixesMobiles = true;
    DX::PointFixe a, b, c;
    a.code = 1;
    b.code = 4;
    c.code = 20;
    c.c[0] = 200;   // never reached
    p.fixes = {a, b, c};
    const DX::FonctionMobiles positions = [](double jour, const std::vector<int>& indices,
                                             std::vector<DX::Coordonnees>& sortie) {
        const double t = jour - 100;
        for (int i : indices) {
            ASSERT_LT(size_t(i), sortie.size());
            const double l = i == 0 ? t : (i == 1 ? 10 + 0.2 * t : (i == 2 ? 30 - 0.5 * t : 200.0));
            sortie[size_t(i)] = {std::fmod(l + 720, 360), 0, 0, 1, i == 0 ? 1.0 : 0.0};
        }
    };
    const DX::ResultatTransits r = DX::ChercherTransits(p, positions);
    std::vector<std::pair<double, int16_t>> conjonctions;
    for (const EnregistrementDate& e : r.enregistrements)
        if (e.evenement == 1) conjonctions.emplace_back(e.date1, e.Cible());
    ASSERT_EQ(conjonctions.size(), 2u);
    EXPECT_NEAR(conjonctions[0].first, 112.5, 1e-5);
    EXPECT_EQ(conjonctions[0].second, 1);
    EXPECT_NEAR(conjonctions[1].first, 120, 1e-5);
    EXPECT_EQ(conjonctions[1].second, 4);
}

// A stellium of two moving points with a natal point, with more natal points than moving ones: the
// refinement computes the two moving points only, never a natal point's place taken as a moving
// one (which lies past the moving points' table). The Sun (a degree a day from 0) and Mercury
// (a degree a day back from 12) gather with natal Venus at 5 within a degree on day 6, the least
// spread, inside the 2-degree orb.
TEST(TransitsRegles, AStelliumWithTheNatalChartComputesOnlyTheMovingPoints)
{
    DX::ParametresTransits p = ParametresMoteurParJour(100, 110, {0, 2}, {16});
    p.orbeAmas = 2;
    // Venus last: its place in the natal list lies past the two moving points.
    for (const auto& [code, l] : {std::pair{1, 40.0}, std::pair{4, 80.0}, std::pair{5, 120.0}, std::pair{3, 5.0}}) {
        DX::PointFixe f;
        f.code = int16_t(code);
        f.c[0] = l;
        p.fixes.push_back(f);
    }
    bool horsTable = false;
    const DX::FonctionMobiles positions = [&](double jour, const std::vector<int>& indices,
                                              std::vector<DX::Coordonnees>& sortie) {
        for (int i : indices) {
            if (size_t(i) >= sortie.size() || i >= 2) {
                horsTable = true;
                continue;
            }
            const double l = i == 0 ? jour - 100 : 112 - jour;
            sortie[size_t(i)] = {std::fmod(l + 720, 360), 0, 0, 1, i == 0 ? 1.0 : -1.0};
        }
    };
    const DX::ResultatTransits r = DX::ChercherTransits(p, positions);
    EXPECT_FALSE(horsTable);
    const auto exact = std::find_if(r.enregistrements.begin(), r.enregistrements.end(),
                                    [](const EnregistrementDate& e) {
                                        return e.evenement == 16 && e.Cible() == 3 && e.genre == 1;
                                    });
    ASSERT_NE(exact, r.enregistrements.end());
    EXPECT_NEAR(exact->date1, 106, 0.1);
}

// The return of a natal separation (code 80): two points 40 degrees apart at the birth, the one
// at 50 ahead of the one at 10, are met again when the moving Sun (a degree a day from 0) stands
// 40 degrees behind Mars (held at 100), on day 60, once; the same pair without natal separations
// gives nothing.
TEST(TransitsRegles, APairIsMetAgainAtItsNatalSeparation)
{
    DX::ParametresTransits p = ParametresMoteurParJour(0, 100, {0, 4}, {80});
    p.separationsNatales = {10, 50};
    const DX::FonctionMobiles positions = essai_moteur::PremierUnDegreParJour;
    const DX::ResultatTransits r = DX::ChercherTransits(p, positions);
    ASSERT_EQ(r.enregistrements.size(), 1u);
    EXPECT_EQ(r.enregistrements[0].evenement, 80);
    EXPECT_NEAR(r.enregistrements[0].date1, 60, 1e-5);
    EXPECT_EQ(r.enregistrements[0].Cible(), 4);
    EXPECT_EQ(r.enregistrements[0].Mobile(), 0);
    p.separationsNatales.clear();
    EXPECT_TRUE(DX::ChercherTransits(p, positions).enregistrements.empty());
}

// The progressed lunar phases compare their two angles from the Moon folded to half a circle: an
// angle of 350 degrees is 10 degrees from the Moon, as one of 10 is. The first point stands at 350
// degrees, the second moves from 5 degrees a degree a day: folded they meet on day 5 (the second at
// 10); unfolded they would meet only at 350, which the second does not reach in 100 days.
TEST(TransitsRegles, FoldedPairsMeetWhereTheirDistancesFromTheMoonAreEqual)
{
    const DX::FonctionMobiles positions = [](double jour, const std::vector<int>& indices,
                                             std::vector<DX::Coordonnees>& sortie) {
        for (int i : indices) sortie[size_t(i)] = {i == 0 ? 350.0 : 5.0 + jour, 0, 0, 1, i == 0 ? 0.0 : 1.0};
    };
    struct Cas {
        bool repliees;
        std::vector<double> dates;
    } cas[] = {{true, {5.0}}, {false, {}}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.repliees);
        DX::ParametresTransits p = ParametresMoteurParJour(0, 100, {0, 1}, {1});
        p.pairesRepliees = c.repliees;
        const DX::ResultatTransits r = DX::ChercherTransits(p, positions);
        ASSERT_EQ(r.enregistrements.size(), c.dates.size());
        for (size_t i = 0; i < c.dates.size(); ++i) {
            EXPECT_EQ(r.enregistrements[i].evenement, 1);
            EXPECT_NEAR(r.enregistrements[i].date1, c.dates[i], 1e-5);
            // Both points read folded at the moment: 10 degrees from the Moon.
            EXPECT_NEAR(r.enregistrements[i].position1 / 0.017453292519943295, 10.0, 1e-4);
            EXPECT_NEAR(r.enregistrements[i].position2 / 0.017453292519943295, 10.0, 1e-4);
        }
    }
}

}  // namespace

namespace {

class ProgressionsMaisons : public Natal2024 {
protected:
    ProgressionsMaisons() : Natal2024(400) {}
    // The house entries of the progressed Moon over ten years of the progressions' aspectarian,
    // under a start code, the place entered for the third level given.
    static std::vector<double> EntreesLune(int32_t code, float longitude3, float latitude3)
    {
        const int32_t avant = CodeDemarrage;
        CodeDemarrage = code;
        JourJulienSlot[1] = 8765.5;
        CalendrierSlot[1] = 0;
        LongitudeLieuSlot[1] = LongitudeLieuSlot[0];
        LatitudeLieuSlot[1] = LatitudeLieuSlot[0];
        LongitudeLieuSlot[3] = longitude3;
        LatitudeLieuSlot[3] = latitude3;
        OptInt2[58] = 120;
        OptStr[30] = QString(40, u'0');
        OptStr[30][8] = OptStr[30][9] = u'1';   // the house cusps of both panels
        OptStr[19] = QString(47, u'0');
        OptStr[19][1] = u'2';                   // the Moon moves
        OptStr[9] = QString(47, u'0');
        const DX::RechercheTransits r = DX::LancerRechercheTransits(400);
        CodeDemarrage = avant;
        EXPECT_TRUE(r.lancee) << qPrintable(r.message);
        std::vector<double> dates;
        for (const EnregistrementDate& e : r.resultat.enregistrements)
            if (e.Mobile() == 1 && e.evenement >= -22 && e.evenement <= -11) dates.push_back(e.date1);
        return dates;
    }
};

// The progressions' aspectarian takes the progressed houses at the birth place; under start code
// 360 at the place entered for the third level, as the third level's chart is computed there: at
// Sydney (151E13, 33S52) the progressed Moon enters its houses at other dates than at Paris, and at
// the birth place itself at the same dates as without the start code.
TEST_F(ProgressionsMaisons, UnderStartCode360TheProgressedHousesAreThoseOfTheThirdLevelsPlace)
{
    const float longitude0 = LongitudeLieuSlot[0], latitude0 = LatitudeLieuSlot[0];
    const std::vector<double> naissance = EntreesLune(0, 151.22f, -33.87f);
    ASSERT_FALSE(naissance.empty());
    EXPECT_EQ(EntreesLune(360, longitude0, latitude0), naissance);
    const std::vector<double> sydney = EntreesLune(360, 151.22f, -33.87f);
    ASSERT_FALSE(sydney.empty());
    bool autre = sydney.size() != naissance.size();
    for (size_t i = 0; !autre && i < sydney.size(); ++i) autre = std::fabs(sydney[i] - naissance[i]) > 1;
    EXPECT_TRUE(autre) << "the house entries at Sydney are those of the birth place";
}

class Converses : public Natal2024 {
protected:
    Converses() : Natal2024(396) {}
};

// The converse directions to the natal chart run backwards in the ephemeris (a day before the
// birth for each year of life) and list their events in calendar order over the calendar period.
// The directed Moon enters the 8° orb of the opposition to the natal Sun on 2024-11-13 10:42:53 UT
// (day 9082.946451; tests/predictive/data/references_aspectarians.mjs, astronomy-engine 2.1.19); a
// calendar hour is 10 s of the ephemeris there, 5" of the Moon. The sky's angles are no directed
// angles: chosen among the moving points, they are left out.
TEST_F(Converses, ConverseDirectionsRunBackwardsInTheEphemerisAndListCalendarDates)
{
    JourJulienSlot[1] = 8765.5;
    CalendrierSlot[1] = 0;
    LongitudeLieuSlot[1] = LongitudeLieuSlot[0];
    LatitudeLieuSlot[1] = LatitudeLieuSlot[0];
    OptInt2[59] = 12;
    OptStr[16] = QString(47, u'0');
    for (int p : {1, 19, 20}) OptStr[16][p] = u'2';
    const DX::RechercheTransits r = DX::LancerRechercheTransits(396);
    ASSERT_TRUE(r.lancee) << qPrintable(r.message);
    const auto& e = r.resultat.enregistrements;
    ASSERT_EQ(e.size(), 5u);
    bool opposition = false;
    for (size_t i = 0; i < e.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(e[i].Mobile(), 1);
        EXPECT_EQ(e[i].commande, 396);
        EXPECT_GE(e[i].date1, 8765.5);
        EXPECT_LE(e[i].date1, 8765.5 + 365.25);
        if (i > 0) { EXPECT_LE(e[i - 1].date1, e[i].date1); }
        if (e[i].Cible() == 0 && e[i].evenement == 7) {
            opposition = true;
            EXPECT_NEAR(e[i].date1, 9082.946451, 60.0 / 1440);
        }
    }
    EXPECT_TRUE(opposition);
}

// Under start code 317 the converse directions, dated by the true Sun as the other special
// searches, first say once, in a box, that this dating is not settled for them; without the start
// code no box is shown.
TEST_F(Converses, UnderStartCode317TheConverseDirectionsSayOnceTheirDatingIsNotSettled)
{
    JourJulienSlot[1] = 8765.5;
    OptInt2[59] = 12;
    OptStr[16] = QString(47, u'0');
    OptStr[16][1] = u'2';
    const Restaurer<int32_t> code(CodeDemarrage);
    for (const int32_t c : {317, 0}) {
        SCOPED_TRACE(c);
        CodeDemarrage = c;
        Messages::Enregistreur boites(Messages::Reponse::Ok);
        const DX::RechercheTransits r = DX::LancerRechercheTransits(396);
        ASSERT_TRUE(r.lancee) << qPrintable(r.message);
        ASSERT_FALSE(r.resultat.enregistrements.empty());
        if (c == 317)
            EXPECT_EQ(boites.textes,
                      QStringList{QString::fromUtf8(
                          "La datation par le Soleil vrai n'est pas encore au point pour les directions converses.")});
        else
            EXPECT_TRUE(boites.textes.isEmpty());
    }
}

}  // namespace

// The aspectarian of the sky over 2024, Mercury and Venus moving, the events of their conjunctions
// with the Sun asked (flag 38); the temporary folder, where the general aspectarian file is
// rebuilt, one of the test's own for its time.
struct AspectarianConjonctions {
    QTemporaryDir dossier;
    Restaurer<QString> temporaire{DossierTemp};
    AspectarianConjonctions()
    {
        JourJulienSlot[1] = 8765.5;
        OptInt2[58] = 12;
        OptStr[15] = QString(47, u'0');
        OptStr[15][2] = OptStr[15][3] = u'2';
        DX::EffacerOptionsDates();
        OptStr[30][37] = u'1';
        DossierTemp = dossier.path() + u'/';
    }
    QString Fichier() const { return dossier.filePath(QStringLiteral("AspectaGen.tmp")); }
};

// The aspectarian's events 110 and 111 (flag 38): Mercury and Venus reaching the degree of their
// next conjunction with the Sun, or passing again the degree of the last one, the conjunction
// itself left out. Reference moments of 2024 from astronomy-engine 2.1.19
// (tests/predictive/data/references_aspectarians.mjs: the conjunctions of each planet with the
// Sun, then its crossings of their degrees between two conjunctions, apparent longitudes of date);
// Venus has none in 2024. Code, conjunction degree, day number.
TEST_F(Transits, MercuryAndVenusPassTheDegreesOfTheirConjunctionsWithTheSun)
{
    const AspectarianConjonctions a;
    ASSERT_TRUE(a.dossier.isValid());
    const DX::RechercheTransits r = DX::LancerRechercheTransits(113);
    ASSERT_TRUE(r.lancee) << qPrintable(r.message);
    const struct {
        int16_t code;
        double degre, jour;
    } attendus[] = {
        {111, 270.6547, 8779.215887}, {110, 22.5380, 8848.665577},  {111, 22.5380, 8894.330004},
        {110, 146.5924, 8968.479722}, {111, 146.5924, 9015.127928}, {110, 254.4503, 9083.578071},
        {111, 254.4503, 9127.046034},
    };
    std::vector<const EnregistrementDate*> evenements;
    for (const EnregistrementDate& e : r.resultat.enregistrements)
        if (e.evenement == 110 || e.evenement == 111) evenements.push_back(&e);
    ASSERT_EQ(evenements.size(), std::size(attendus));
    for (size_t i = 0; i < evenements.size(); ++i) {
        SCOPED_TRACE(i);
        const EnregistrementDate& e = *evenements[i];
        EXPECT_EQ(e.evenement, attendus[i].code);
        EXPECT_EQ(e.Mobile(), 2);
        EXPECT_NEAR(e.valeur, attendus[i].degre, 0.005);
        // Mercury moves a degree or more a day there: the ephemerides' few arc seconds are minutes.
        EXPECT_NEAR(e.date1, attendus[i].jour, 5.0 / 1440);
    }
    // The general aspectarian file of the temporary folder is rebuilt with the conjunctions of
    // Mercury and Venus with the Sun, from a year and a half before the year to a year and a half
    // after it, in date order: Mercury's stand at the degrees above.
    const DAT1::LectureDates l = DAT1::LireFichierDates(a.Fichier());
    ASSERT_TRUE(l.Reussie()) << qPrintable(l.erreur);
    ASSERT_FALSE(l.enregistrements.empty());
    EXPECT_GE(l.enregistrements.front().date1, 8765.5 - 1.5 * 365.25);
    EXPECT_LE(l.enregistrements.back().date1, 8765.5 + 2.5 * 365.25);
    for (const double degre : {270.6547, 22.5380, 146.5924, 254.4503}) {
        int trouvees = 0;
        for (const EnregistrementDate& e : l.enregistrements) {
            EXPECT_EQ(e.evenement, 1);
            EXPECT_EQ(e.Cible(), 0);
            EXPECT_TRUE(e.Mobile() == 2 || e.Mobile() == 3) << e.Mobile();
            if (e.Mobile() == 2 && std::abs(e.position1 * 180 / M_PI - degre) < 0.005) ++trouvees;
        }
        EXPECT_EQ(trouvees, 1) << degre;
    }
    for (size_t i = 1; i < l.enregistrements.size(); ++i)
        EXPECT_LE(l.enregistrements[i - 1].date1, l.enregistrements[i].date1);
}

// A stop asked while the conjunctions of Mercury and Venus with the Sun are prepared ends the
// aspectarian there: the search itself does not run and lists nothing, and the general aspectarian
// file holds what was found before the stop (nothing, stopped at the first poll), closed by its end
// record so that it reads whole.
TEST_F(Transits, AStopWhileTheConjunctionsArePreparedEndsTheAspectarian)
{
    const AspectarianConjonctions a;
    ASSERT_TRUE(a.dossier.isValid());
    OptStr[30][18] = u'1';   // the stations too: what holds on the first day is not listed either
    int appels = 0;
    const DX::RechercheTransits r = DX::LancerRechercheTransits(113, [&appels] {
        ++appels;
        return true;
    });
    ASSERT_TRUE(r.lancee) << qPrintable(r.message);
    EXPECT_TRUE(r.resultat.interrompue);
    EXPECT_TRUE(r.resultat.enregistrements.empty());
    EXPECT_GE(appels, 1);
    const DAT1::LectureDates l = DAT1::LireFichierDates(a.Fichier());
    ASSERT_TRUE(l.Reussie()) << qPrintable(l.erreur);
    EXPECT_TRUE(l.enregistrements.empty());
}

// The busy window follows the transit searches: at their start it names the first day searched
// (1 January 2024, its month named in the language) and its bar stands at 7 % of the window plus
// the share of the samples taken before the period; later updates (at most every 2 seconds) move
// the bar forward, never beyond 92 %. A search run for every chart of a file names the chart line
// searched in place of the date. The conjunctions with the Sun prepared for the aspectarian are
// followed first, from their first day, a year and a half before the period: 2 July 2022.
TEST_F(Transits, TheBusyWindowNamesTheDateSearchedAndMovesItsBar)
{
    JourJulienSlot[1] = 8765.5;
    CalendrierSlot[1] = 0;
    OptInt2[58] = 12;
    OptInt2[54] = 366;   // the days searched for each chart of a file
    OptStr[15] = QString(47, u'0');
    OptStr[15][2] = OptStr[15][4] = u'2';
    // The month names of the language, as at start-up.
    const Restaurer<decltype(NomsMoisLongs)> longs(NomsMoisLongs);
    const Restaurer<decltype(NomsMoisCourts)> courts(NomsMoisCourts);
    GestionDate::InitNomsMois();
    const Restaurer<int16_t> precedente(CommandePrecedente);
    const Restaurer<QString> ligne(LigneCarteCourante);
    const Restaurer<decltype(ServicesDialogues.MettreAJourAttente)> service(ServicesDialogues.MettreAJourAttente);
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const Restaurer<QString> temporaire(DossierTemp);
    DossierTemp = dossier.path() + u'/';
    LigneCarteCourante = QStringLiteral("Essai,1990061512.30,002E2100,48N5200,France,Paris,UT,M.,,,,");
    const struct {
        int16_t precedente;
        bool conjonctions;
        QString legende;
    } cas[] = {{113, false, QStringLiteral("01 Janvier 2024")},
               {457, false, LigneCarteCourante},
               {113, true, QStringLiteral("02 Juillet 2022")}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.precedente << " " << c.conjonctions);
        CommandePrecedente = c.precedente;
        DX::EffacerOptionsDates();
        if (c.conjonctions) OptStr[30][37] = u'1';
        std::vector<std::pair<QString, double>> vues;
        ServicesDialogues.MettreAJourAttente = [&vues](const QString& legende, const QString&, double fraction) {
            vues.emplace_back(legende, fraction);
        };
        const DX::RechercheTransits r = DX::LancerRechercheTransits(113);
        ASSERT_TRUE(r.lancee) << qPrintable(r.message);
        ASSERT_FALSE(vues.empty());
        EXPECT_EQ(vues.front().first, c.legende);
        // The samples before the period (four steps, some days) are a few hundredths of it.
        EXPECT_GT(vues.front().second, 0.07);
        EXPECT_LT(vues.front().second, 0.07 + 0.85 * 0.05);
        if (c.conjonctions) continue;
        for (size_t i = 1; i < vues.size(); ++i) EXPECT_GT(vues[i].second, vues[i - 1].second);
        EXPECT_LE(vues.back().second, 0.92);
    }
}

// A level left on the Sun by the chart shown (a heliocentric chart, or a heliocentric aspectarian
// run before) does not turn the sky of the aspectarian of the transits heliocentric, and keeps its
// rule after the search: Mercury turns retrograde on 2024-04-01 (day 8857.425764) and direct on
// 2024-04-25 (day 8881.035948; references_recherche.tsv, astronomy-engine 2.1.19), to 30 minutes,
// whatever rule the moving and third levels held. A sky seen from the Sun has no stations.
TEST_F(Transits, ALevelLeftOnTheSunByTheChartShownDoesNotTurnTheTransitsHeliocentric)
{
    JourJulienSlot[1] = 8800;
    OptInt2[58] = 4;
    OptStr[15] = QString(47, u'0');
    OptStr[15][2] = u'2';
    DX::EffacerOptionsDates();
    OptStr[30][18] = u'1';   // the stations of the transits panel
    const Restaurer<decltype(CentreSlot)> centres(CentreSlot);
    const struct {
        int16_t mobile, troisieme;
    } regles[] = {{0, 0}, {1, 0}, {1, 3}};
    for (const auto& regle : regles) {
        SCOPED_TRACE(testing::Message() << regle.mobile << " " << regle.troisieme);
        CentreSlot[2] = regle.mobile;
        CentreSlot[3] = regle.troisieme;
        const DX::RechercheTransits r = DX::LancerRechercheTransits(113);
        ASSERT_TRUE(r.lancee) << qPrintable(r.message);
        std::vector<std::pair<int, double>> stations;
        for (const EnregistrementDate& e : r.resultat.enregistrements)
            if ((e.evenement == 98 || e.evenement == 99) && e.date1 > 8800.5)
                stations.emplace_back(e.evenement, e.date1);
        ASSERT_EQ(stations.size(), 2u);
        EXPECT_EQ(stations[0].first, 98);
        EXPECT_NEAR(stations[0].second, 8857.425764, 30.0 / 1440);
        EXPECT_EQ(stations[1].first, 99);
        EXPECT_NEAR(stations[1].second, 8881.035948, 30.0 / 1440);
        EXPECT_EQ(CentreSlot[2], regle.mobile);
        EXPECT_EQ(CentreSlot[3], regle.troisieme);
    }
}

namespace {

// The aspectarian of the sky from 2024-01-01 0h UT, Mercury and Mars moving, with the aspects
// given, the stations and sign ingresses of the transits panel asked.
void PremierJourMercureMars(const QString& aspects)
{
    JourJulienSlot[1] = 8765.5;
    OptInt2[58] = 1;
    OptStr[15] = QString(47, u'0');
    OptStr[15][2] = OptStr[15][4] = u'2';
    OptStr[37] = aspects;
    DX::EffacerOptionsDates();
    OptStr[30][18] = OptStr[30][13] = u'1';
}

}  // namespace

// What the aspectarian of the sky (113) says of the first day, with its stations and sign ingresses
// asked: each moving point's direction of motion and sign, under the motion mark, with no value (a
// label ending in the mark). With retrogrades only (OptInt(103) = 1) a direct point says nothing
// and no sign is named. On 2024-01-01 0h UT Mercury is retrograde at 22.28 degrees Sagittarius and
// Mars direct at 27.31 Sagittarius (astronomy-engine 2.1.19, data/references_debut_aspectariens.mjs).
TEST_F(Transits, TheFirstDayNamesEachMovingPointsMotionAndSignUnlessRetrogradesOnlyAreAsked)
{
    PremierJourMercureMars(QStringLiteral("07 "));
    const Restaurer<int16_t> retrogrades(OptInt[103]);
    const QString direct = Ressources::Texte(1077), retrograde = Ressources::Texte(1078);
    const struct {
        int16_t optInt103;
        std::vector<std::pair<int, int>> attendus;   // moving point, event code, in that order
    } cas[] = {
        {0, {{2, 9 - 35}, {2, 98}, {4, 9 - 35}, {4, 99}}},
        {1, {{2, 98}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.optInt103);
        OptInt[103] = c.optInt103;
        const DX::RechercheTransits r = DX::LancerRechercheTransits(113);
        ASSERT_TRUE(r.lancee) << qPrintable(r.message);
        std::vector<std::pair<int, int>> trouves;
        for (const EnregistrementDate& e : r.resultat.enregistrements) {
            if (e.date1 != 8765.5 || e.evenement == 7) continue;
            trouves.emplace_back(e.Mobile(), e.evenement);
            const QString marque = e.Mobile() == 2 ? retrograde : direct;
            const bool signe = e.evenement < 0;
            EXPECT_EQ(e.Libelle().trimmed(), signe ? QStringLiteral("...") + marque : marque) << e.evenement;
            EXPECT_EQ(e.valeur, kSansValeurDate);
            EXPECT_EQ(e.second, kSansValeurDate);
            EXPECT_NEAR(e.position1 * 180 / M_PI, e.Mobile() == 2 ? 262.28 : 267.31, 0.01);
        }
        std::sort(trouves.begin(), trouves.end());
        EXPECT_EQ(trouves, c.attendus);
    }
}

// The same aspectarian with the parallel as its only aspect: with no aspect in longitude there is
// no orb to enter, the first day is not described (the search's dates are exact ones), but for the
// retrograde state when the retrogrades are asked (OptInt(103) = 1). Mercury retrograde on
// 2024-01-01 as above (astronomy-engine 2.1.19).
TEST_F(Transits, WithoutAnAspectInLongitudeTheFirstDayIsNotDescribed)
{
    PremierJourMercureMars(QStringLiteral("31 "));
    const Restaurer<int16_t> retrogrades(OptInt[103]);
    const struct {
        int16_t optInt103;
        std::vector<std::pair<int, int>> attendus;
    } cas[] = {
        {0, {}},
        {1, {{2, 98}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.optInt103);
        OptInt[103] = c.optInt103;
        const DX::RechercheTransits r = DX::LancerRechercheTransits(113);
        ASSERT_TRUE(r.lancee) << qPrintable(r.message);
        std::vector<std::pair<int, int>> trouves;
        bool stations = false;
        for (const EnregistrementDate& e : r.resultat.enregistrements) {
            stations = stations || ((e.evenement == 98 || e.evenement == 99) && e.date1 > 8765.5);
            if (e.date1 == 8765.5 && e.evenement != 31) trouves.emplace_back(e.Mobile(), e.evenement);
        }
        std::sort(trouves.begin(), trouves.end());
        EXPECT_EQ(trouves, c.attendus);
        // The events themselves are still searched.
        EXPECT_TRUE(stations);
    }
}

// The heliocentric transits to the natal chart (602) with every event of the date-search flags
// ticked: a sky seen from the Sun has no houses, no stations and no events of distance, speed,
// latitude or declination searched; its sign ingresses are. Mercury, Venus and Mars enter their
// signs at the heliocentric dates of astronomy-engine 2.1.19 (data/references_helio.mjs), to the
// time each takes to cover 60" at its speed there (the reference's): the program's heliocentric
// positions carry the aberration, some 30" to 45" for Mercury.
TEST_F(Transits, AHeliocentricSkyEntersSignsAndSearchesNothingOfHousesStationsOrDistances)
{
    JourJulienSlot[1] = 8765.5;
    OptInt2[58] = 3;
    OptStr[100] = QString(47, u'0');
    OptStr[100][2] = OptStr[100][3] = OptStr[100][4] = u'2';
    OptStr[30] = QString(42, u'1');
    const DX::RechercheTransits r = DX::LancerRechercheTransits(602);
    ASSERT_TRUE(r.lancee) << qPrintable(r.message);
    for (const EnregistrementDate& e : r.resultat.enregistrements) {
        const int16_t c = e.evenement;
        EXPECT_FALSE(c >= -22 && c <= -11) << "house ingress " << c << " at " << e.date1;
        EXPECT_FALSE(c >= 92 && c <= 111) << "event " << c << " at " << e.date1;
    }
    const struct {
        int16_t planete, signe;
        double jour, vitesse;
    } attendues[] = {
        {2, 6, 8773.363035, 4.01},  {2, 7, 8781.748988, 3.23},  {2, 8, 8791.824577, 2.80},
        {2, 9, 8802.689898, 2.79},  {2, 10, 8812.904077, 3.16}, {2, 11, 8821.541849, 3.86},
        {2, 0, 8828.549119, 4.75},  {2, 1, 8834.334900, 5.62},  {2, 2, 8839.385526, 6.20},
        {2, 3, 8844.152800, 6.29},  {2, 4, 8849.069869, 5.83},  {3, 7, 8780.115867, 1.61},
        {3, 8, 8798.865586, 1.59},  {3, 9, 8817.756830, 1.58},  {3, 10, 8836.722342, 1.58},
        {4, 9, 8785.259901, 0.57},  {4, 10, 8835.792581, 0.61},
    };
    for (const auto& a : attendues) {
        SCOPED_TRACE(testing::Message() << a.planete << " " << a.signe);
        const EnregistrementDate* trouvee = nullptr;
        for (const EnregistrementDate& e : r.resultat.enregistrements)
            if (e.evenement == a.signe - 34 && e.Mobile() == a.planete && std::abs(e.date1 - a.jour) < 1) trouvee = &e;
        ASSERT_NE(trouvee, nullptr);
        EXPECT_NEAR(trouvee->date1, a.jour, 60.0 / 3600 / a.vitesse);
    }
}

// The heliocentric transits to the natal chart (602) aim at the natal chart seen from the Sun,
// whatever rule the chart shown left on the natal level, and give the natal chart back as it was.
// Mercury seen from the Sun passes natal Mars seen from the Sun (326.3796 degrees) on 2024-02-25
// 02:11 UT and natal Mars seen from the Earth (11.0560) on 2024-03-06 07:08 UT, at 3.76 and 5.09
// degrees a day (astronomy-engine 2.1.19, data/references_natal_1990.mjs); found to the time
// Mercury takes to cover 120" (the aberration the program's heliocentric places carry, on both).
TEST_F(Transits, TheHeliocentricTransitsAimAtTheNatalChartSeenFromTheSun)
{
    JourJulienSlot[1] = 8765.5;
    OptInt2[58] = 3;
    OptInt2[185] = 1;   // exact dates
    OptStr[100] = QString(47, u'0');
    OptStr[100][2] = u'2';   // Mercury moves
    OptStr[9] = QString(47, u'0');
    OptStr[9][4] = u'2';     // natal Mars
    OptStr[99] = QStringLiteral("01 ");
    DX::EffacerOptionsDates();
    const Restaurer<decltype(CentreSlot)> centres(CentreSlot);
    const double marsGeocentrique = LongitudePoint[0][4];
    for (const int16_t regleMontree : {int16_t(0), int16_t(1)}) {
        SCOPED_TRACE(regleMontree);
        // The chart shown computed the natal level under its rule.
        CentreSlot[0] = regleMontree;
        SlotCourant = 0;
        ASTHEME::CalculerTheme(JourJulienSlot[0], 0);
        const double marsMontre = LongitudePoint[0][4];
        const DX::RechercheTransits r = DX::LancerRechercheTransits(602);
        ASSERT_TRUE(r.lancee) << qPrintable(r.message);
        std::vector<double> conjonctions;
        for (const EnregistrementDate& e : r.resultat.enregistrements)
            if (e.evenement == 1 && e.Mobile() == 2 && e.Cible() == 4) conjonctions.push_back(e.date1);
        ASSERT_EQ(conjonctions.size(), 1u);
        EXPECT_NEAR(conjonctions[0], 8820.591220, 120.0 / 3600 / 3.76);
        EXPECT_GT(std::abs(conjonctions[0] - 8830.797281), 5);
        // The natal chart and the rule of the chart shown are given back.
        EXPECT_EQ(LongitudePoint[0][4], marsMontre);
        EXPECT_EQ(CentreSlot[0], regleMontree);
    }
    CentreSlot[0] = 0;
    SlotCourant = 0;
    ASTHEME::CalculerTheme(JourJulienSlot[0], 0);
    EXPECT_NEAR(marsGeocentrique * 180 / 3.141592653589793, 11.056043, 60.0 / 3600);
}

// The aspectarian of the transits (113) over January 2024, Jupiter and Uranus moving, their exact
// conjunction asked. Shown as the list of the pairs of points (display kind 6), the search takes in
// half a tropical year before and after the month and finds their conjunction of 21 April 2024
// (references_transits.tsv: day 8876.606864, to the 15" the ephemerides agree to); in the other
// kinds it does not. Under start code 998 it steps twice the palette's time advance (0.25 day
// typed: 0.5, where the slow planets would step 3.5 days): the month with its margins of 2 days
// each side is 69 steps.
TEST_F(Transits, ThePairsListTakesInHalfAYearEachSideAndStartCode998StepsByThePalette)
{
    const Restaurer<int16_t> sortie(SortieRecherche);
    const Restaurer<int32_t> code(CodeDemarrage);
    JourJulienSlot[1] = kDebut2024;
    OptInt2[58] = 1;
    OptInt2[185] = 1;   // exact dates
    OptStr[30] = QString(42, u'0');
    OptStr[15] = QString(47, u'0');
    OptStr[15][5] = OptStr[15][7] = u'2';
    OptStr[37] = QStringLiteral("01 ");
    const auto conjonction = [](const DX::RechercheTransits& r) {
        for (const EnregistrementDate& e : r.resultat.enregistrements)
            if (e.evenement == 1 && std::abs(e.date1 - 8876.606864) < 15.0 / 3600 / 0.18) return true;
        return false;
    };
    for (const int16_t kind : {int16_t(0), int16_t(2), int16_t(6)}) {
        SortieRecherche = kind;
        const DX::RechercheTransits r = DX::LancerRechercheTransits(113);
        ASSERT_TRUE(r.lancee) << qPrintable(r.message);
        EXPECT_EQ(conjonction(r), kind == 6) << kind;
    }
    SortieRecherche = 0;
    const ASTHEME::ServicesDerives gardes = ASTHEME::ServicesDerivesInstalles();
    ASTHEME::ServicesDerives palette = gardes;
    palette.GetPasAvanceTemps = [] { return 0.25; };
    ASTHEME::InstallerServicesDerives(palette);
    CodeDemarrage = 998;
    const DX::RechercheTransits r = DX::LancerRechercheTransits(113);
    CodeDemarrage = 0;
    const DX::RechercheTransits lente = DX::LancerRechercheTransits(113);
    ASTHEME::InstallerServicesDerives(gardes);
    EXPECT_EQ(r.resultat.compteurs.pas, 69);
    EXPECT_LT(lente.resultat.compteurs.pas, 20);
}

namespace {

class ArcSolaire : public Natal2024 {
protected:
    ArcSolaire() : Natal2024(408) {}
};

// The solar arc to the natal chart moves each natal point by the arc of the date (the progressed
// Sun less the natal Sun, a day of the ephemeris for a year of life) and runs in the calendar.
// Directed Mars over ten years from 2024, with the factory trine orb of 7°: it leaves the trine of
// natal Uranus on 2026-03-16 16:13 UT (day 9571.176015) and enters that of natal Saturn on
// 2028-02-28 19:00 UT (day 10285.291882) (tests/predictive/data/references_aspectarians.mjs,
// astronomy-engine 2.1.19); the arc moves 10" a day, so the ephemerides' few arc seconds are hours.
TEST_F(ArcSolaire, TheSolarArcMovesTheNatalPointsByTheArcOfTheDate)
{
    JourJulienSlot[1] = 8765.5;
    CalendrierSlot[1] = 0;
    LongitudeLieuSlot[1] = LongitudeLieuSlot[0];
    LatitudeLieuSlot[1] = LatitudeLieuSlot[0];
    OptInt2[59] = 120;
    OptStr[16] = QString(47, u'0');
    OptStr[16][4] = u'2';
    const DX::RechercheTransits r = DX::LancerRechercheTransits(408);
    ASSERT_TRUE(r.lancee) << qPrintable(r.message);
    const auto& e = r.resultat.enregistrements;
    ASSERT_GE(e.size(), 2u);
    EXPECT_EQ(e[0].Mobile(), 4);
    EXPECT_EQ(e[0].Cible(), 7);
    EXPECT_EQ(e[0].evenement, 5);
    EXPECT_NEAR(e[0].date1, 9571.176015, 1.0);
    EXPECT_EQ(e[1].Cible(), 6);
    EXPECT_EQ(e[1].evenement, 5);
    EXPECT_NEAR(e[1].date1, 10285.291882, 1.0);
    for (const EnregistrementDate& x : e) {
        EXPECT_GE(x.date1, 8765.5);
        EXPECT_LE(x.date1, 8765.5 + 10 * 365.25);
    }
}

}  // namespace

namespace {

// The chase of the transits to the natal chart (106) from 1 January 2024 0h UT for the Sun,
// Mercury and Uranus, with stations, sign and house ingresses. Reference times from
// astronomy-engine 2.1.19 (apparent geocentric longitudes of date, tests/predictive/data): at the
// start the Sun stands at 280.039° (Capricorn), Mercury at 262.281° retrograde (Sagittarius) and
// Uranus at 49.384° retrograde (Taurus); Mercury turns direct at 8766.630166 and enters Capricorn
// at 8778.617185, the Sun enters Aquarius at 8785.088418, Uranus turns direct at 8791.812338.
class DebutChasse : public Natal2024 {
protected:
    DebutChasse() : Natal2024(106) {}
    static DX::ResultatRecherche Chercher(int16_t genreOrbe, int16_t optInt103)
    {
        OptStr[9] = QString(10, u'2') + QString(37, u'0');
        OptStr[12] = QString(47, u'0');
        for (int q : {0, 2, 7}) OptStr[12][q] = u'2';
        OptStr[34] = QStringLiteral(" 01 07 05 04 03");
        // The transits (pair kind 2): house ingresses at 6, sign ingresses at 11, stations at 16.
        OptStr[30] = QString(42, u'0');
        for (int k : {5, 10, 15}) OptStr[30][k] = u'1';
        OptInt2[182] = genreOrbe;
        OptInt2[55] = 1;
        OptInt[107] = 30000;
        OptInt[103] = optInt103;
        JourJulienSlot[1] = kDebut2024;
        Messages::Enregistreur boites(Messages::Reponse::Ok);
        return DX::RechercherDates(106, QString());
    }
    static std::vector<EnregistrementDate> AuDebut(const DX::ResultatRecherche& r, int16_t point)
    {
        std::vector<EnregistrementDate> v;
        for (const EnregistrementDate& e : r.enregistrements)
            if (e.date1 == kDebut2024 && e.Mobile() == point) v.push_back(e);
        return v;
    }
};

// With orbs (entry and exit), each point opens the list with its state of motion (the Sun has no
// stations), the sign it stands in and its natal house, all dated at the start and marked with
// its motion; paired into the list they run to the station, sign or house ingress that ends them.
// With `OptInt(103)` 1 only the retrograde state is kept; with exact dates only nothing is dated at
// the start.
TEST_F(DebutChasse, EachPointOpensTheListWithItsMotionSignAndHouse)
{
    const Restaurer<int16_t> sortie(SortieRecherche);
    const Restaurer<int16_t> option103(OptInt[103]);
    SortieRecherche = 0;
    const QString R = Ressources::Texte(1078), D = Ressources::Texte(1077);
    struct Attendu {
        int16_t point;
        std::vector<int16_t> codes;   // state of motion and sign, in this order
    };
    const struct {
        int16_t genreOrbe, optInt103;
        std::vector<Attendu> points;
        bool maisons;
    } cas[] = {
        {0, 0, {{0, {-25}}, {2, {98, -26}}, {7, {98, -33}}}, true},
        {0, 1, {{0, {}}, {2, {98}}, {7, {98}}}, true},
        {1, 0, {{0, {}}, {2, {}}, {7, {}}}, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "orbs " << c.genreOrbe << " option 103 " << c.optInt103);
        const DX::ResultatRecherche r = Chercher(c.genreOrbe, c.optInt103);
        ASSERT_TRUE(r.lancee);
        for (const Attendu& a : c.points) {
            SCOPED_TRACE(a.point);
            std::vector<int16_t> codes;
            int maisons = 0;
            for (const EnregistrementDate& e : AuDebut(r, a.point)) {
                EXPECT_EQ(e.Genre(), 0);
                EXPECT_EQ(e.Cible(), e.evenement);
                const QString libelle = e.Libelle().trimmed();
                EXPECT_TRUE(libelle.endsWith(a.point == 0 ? D : R)) << qPrintable(libelle);
                if (e.evenement >= -22 && e.evenement <= -11) ++maisons;
                else codes.push_back(e.evenement);
            }
            EXPECT_EQ(codes, a.codes);
            EXPECT_EQ(maisons, c.maisons ? 1 : 0);
        }
        if (c.genreOrbe != 0 || c.optInt103 != 0) continue;

        // Paired: each state runs to what ends it.
        DAT1::ContexteAppariement contexte;
        contexte.debutPeriode = kDebut2024;
        contexte.finPeriode = kDebut2024 + 365.24219647 / 12;
        contexte.momentSlot2 = contexte.finPeriode;
        const auto lignes = DAT1::ApparierDates(r.enregistrements, contexte, true);
        const struct {
            int16_t point, code;
            double fin, tolerance;
        } periodes[] = {
            {2, 98, 8766.630166, 30 * kMinute},   // Mercury retrograde until its station
            {7, 98, 8791.812338, 0.25},           // Uranus retrograde until its station
            {2, -26, 8778.617185, kMinute},       // Mercury in Sagittarius until Capricorn
            {0, -25, 8785.088418, kMinute},       // the Sun in Capricorn until Aquarius
        };
        for (const auto& p : periodes) {
            const auto l = std::find_if(lignes.begin(), lignes.end(), [&](const EnregistrementDate& e) {
                return e.date1 == kDebut2024 && e.Mobile() == p.point && e.Cible() == p.code;
            });
            ASSERT_NE(l, lignes.end()) << p.point << " " << p.code;
            EXPECT_NEAR(l->date2, p.fin, p.tolerance) << p.point << " " << p.code;
        }
    }
}

}  // namespace

namespace {

// The forecast of an interpretation study dates the slow planets' aspects to the natal North Node
// some degrees before exactness: with its approach offsets set (here 3 degrees for a square of
// Jupiter, 2 for its other aspects, none for Saturn), each moving point is chased over targets laid
// out for it alone, so that the search (targets at the entry and at exactness, 529) lists each
// aspect where the planet stands that many degrees short of it, and at exactness.
constexpr double kDegre = 3.141592653589793 / 180;   // radians a degree

class AvanceEtude : public Natal2024 {
protected:
    AvanceEtude() : Natal2024(529) {}
};

TEST_F(AvanceEtude, TheStudysAspectsAreDatedTheirOffsetBeforeExactness)
{
    const Restaurer<bool> noeuds(OptionEtudePlanetesLentesNoeuds);
    const Restaurer<DX::FonctionAvanceCibles> avance(DX::AvanceCiblesEtude);
    OptionEtudePlanetesLentesNoeuds = true;
    const auto decalage = [](int16_t mobile, int16_t aspect) -> float {
        if (mobile != 5) return 0;
        return aspect == 4 ? 3.0f : 2.0f;
    };
    DX::AvanceCiblesEtude = [&](int16_t commande, int16_t mobile, int16_t natal, int16_t aspect) {
        EXPECT_EQ(commande, 529);
        EXPECT_EQ(natal, 12);
        return decalage(mobile, aspect);
    };
    OptStr[9] = QString(47, u'0');
    OptStr[9][12] = u'2';
    OptStr[12] = QString(47, u'0');
    OptStr[12][5] = OptStr[12][6] = u'2';
    OptStr[34] = QStringLiteral(" 07 04 01");
    OptStr[30] = QString(42, u'0');
    OptInt2[55] = 36;
    OptInt[107] = 30000;
    OptInt[103] = 0;
    JourJulienSlot[1] = kDebut2024;
    Messages::Enregistreur boites(Messages::Reponse::Ok);
    const DX::ResultatRecherche r = DX::RechercherDates(529, QString());
    ASSERT_TRUE(r.lancee);
    int avant = 0, exacts = 0;
    for (const EnregistrementDate& e : r.enregistrements) {
        SCOPED_TRACE(testing::Message() << "point " << e.Mobile() << " aspect " << e.evenement << " day " << e.date1);
        ASSERT_EQ(e.Cible(), 12);
        // The angle reached short of the aspect, and where the planet stands from the node then.
        const double court = std::abs(FC::Normaliser180(double(e.valeur) - double(e.second)));
        const double reel = FC::Normaliser180(e.position1 / kDegre - e.position2 / kDegre - double(e.second));
        EXPECT_NEAR(reel, 0.0, 0.01);
        if (court < 0.001) {
            ++exacts;
        } else {
            EXPECT_NEAR(court, decalage(e.Mobile(), e.evenement), 0.001);
            ++avant;
        }
    }
    EXPECT_GT(avant, 0);
    EXPECT_GT(exacts, 0);
}

}  // namespace

namespace {

// The false aspects of start code 285 (rules of the sign-based aspects): an aspect of the first
// family is dissociate when its two signs are not the number of signs apart it names, counted by
// the elements (the sign number modulo 4).
TEST(TransitsRegles, AFalseAspectIsDissociateWhenItsSignsDisagree)
{
    const struct {
        int16_t code;
        int signe1, signe2;
        bool dissocie;
    } cas[] = {
        {1, 0, 0, false}, {1, 0, 4, false}, {1, 0, 1, true},  {1, 11, 0, true},   // conjunction
        {7, 0, 6, false}, {7, 0, 5, true},  {3, 2, 0, false}, {3, 3, 0, true},    // opposition, sextile
        {4, 0, 3, false}, {4, 0, 9, false}, {4, 0, 2, true},  {5, 1, 9, false},   // square, trine
        {5, 1, 8, true},  {2, 0, 1, false}, {2, 0, 2, true},  {6, 0, 5, false},   // semi-sextile, quincunx
        {6, 0, 4, true},  {10, 0, 1, false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(DX::AspectDissocie(c.code, c.signe1, c.signe2), c.dissocie)
            << c.code << " " << c.signe1 << " " << c.signe2;
}

// The transits of 2024 to the natal chart with the false aspects (orb ends, dissociate orbs at
// half the orb): every orb end kept joins signs that agree with its aspect; every dissociate one
// (marked -99, state 5 entering or 6 leaving) joins signs that disagree and lies at half the orb;
// a sign boundary of a dissociate pair is named by the aspect of the two signs (state 7).
TEST_F(Transits, TheFalseAspectsKeepTheOrbEndsWhoseSignsAgree)
{
    OptStr[9] = QString(10, u'2') + QString(37, u'0');
    OptStr[19] = QString(47, u'0');
    for (int q : {4, 5, 6}) OptStr[19][q] = u'2';
    JourJulienSlot[1] = kDebut2024;
    DX::ParametresTransits p = DX::ParametresCommande(186);
    p.debut = kDebut2024;
    p.fin = kFin2024;
    p.mode = 2;
    p.aspects = {1, 3, 4, 5, 7};
    p.programmables.clear();
    p.orbe = [](int16_t, int16_t, int16_t) { return 6.0; };
    p.stations = p.entreesSignes = p.entreesMaisons = false;
    p.fauxAspects = 0.5;
    const DX::ResultatTransits r = Chercher(p);
    const auto signe = [](double x) { return int(std::fmod(x + 720, 360) / 30) % 12; };
    int ordinaires = 0, dissocies = 0, bornes = 0;
    for (const EnregistrementDate& e : r.enregistrements) {
        const double l1 = e.position1 * 180 / M_PI, l2 = e.position2 * 180 / M_PI;
        // The distance of the two points from the aspect's angle (the first family: 30° a code).
        const double ecart = std::abs(std::abs(std::remainder(l1 - l2, 360.0)) - 30.0 * (e.evenement - 1));
        const bool marque = e.cible[7] == -99;
        if (e.Genre() == 7) {
            ++bornes;
            EXPECT_TRUE(marque);
            EXPECT_EQ(e.evenement, int((std::abs(std::remainder(l1 - l2, 360.0)) + 15) / 30) + 1) << e.date1;
            EXPECT_TRUE(std::abs(std::remainder(l1, 30.0)) < 0.01) << e.date1 << " " << l1;
            continue;
        }
        ASSERT_GE(e.evenement, 1);
        ASSERT_LE(e.evenement, 7);
        const bool dissocie = DX::AspectDissocie(e.evenement, signe(l1), signe(l2));
        EXPECT_EQ(dissocie, marque) << e.date1;
        if (marque) {
            ++dissocies;
            EXPECT_TRUE(e.Genre() == 5 || e.Genre() == 6) << e.date1;
            EXPECT_NEAR(ecart, 3.0, 0.01) << e.date1;
        } else {
            ++ordinaires;
            EXPECT_TRUE(e.Genre() == -1 || e.Genre() == 1) << e.date1;
            EXPECT_NEAR(ecart, 6.0, 0.01) << e.date1;
        }
    }
    EXPECT_GT(ordinaires, 0);
    EXPECT_GT(dissocies + bornes, 0);
}

}  // namespace

}  // namespace essai_transits
