// The risings table, the step-by-step search of zodiacal configurations and the eclipses of the
// aspectarians on the shipped ephemeris files, against an independent computation: the npm package
// astronomy-engine 2.1.19, whose times are committed with the scripts that made them
// (data/references_levers.mjs for the passages over the angles in Paris on 1 March 2024 and the
// eclipses of 2024, data/references_transits.mjs for the Moon's sign ingresses of January 2024).
#include "Natal2024.h"
#include "astro/Eclipse.h"
#include "astro/PositionsPlanetes.h"
#include "core/SortieTableau.h"
#include "predictive/LeversAngles.h"
#include "predictive/TransitsProgramme.h"
#include "predictive/ZonesZodiacales.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace essai_levers_zones {

namespace {

struct Reference {
    QString a, b;
    double jour = 0;
};

std::vector<Reference> References(const char* nom)
{
    std::vector<Reference> r;
    QFile f(QStringLiteral(VELMOR_TEST_DATA) + QString::fromLatin1(nom));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nom;
    for (const QByteArray& l : f.readAll().split('\n')) {
        const QStringList c = QString::fromUtf8(l).split(u'\t');
        if (c.size() >= 3) r.push_back({c[0], c[1], c[2].toDouble()});
    }
    return r;
}

constexpr double kMinute = 1.0 / 1440;
constexpr double kMars2024 = 8825.5;   // 2024-03-01 0h UT

class LeversAngles : public Natal2024 {
protected:
    LeversAngles() : Natal2024(310) {}
    void SetUp() override
    {
        Natal2024::SetUp();
        if (HasFatalFailure()) return;
        // Slot 2 at the date of the table, in Paris (the natal place).
        LongitudeLieuSlot[2] = LongitudeLieuSlot[0];
        LatitudeLieuSlot[2] = LatitudeLieuSlot[0];
        JourJulienSlot[2] = kMars2024;
        CalendrierSlot[2] = 0;
    }
};

// The four passages of the Sun, the Moon, Mars and Jupiter from one hour before the date to a day
// after it, each within a minute of the reference and in the order of the day.
TEST_F(LeversAngles, PassagesOverTheFourAnglesToOneMinute)
{
    const std::map<QString, int16_t> corps = {{QStringLiteral("Sun"), 0},
                                              {QStringLiteral("Moon"), 1},
                                              {QStringLiteral("Mars"), 4},
                                              {QStringLiteral("Jupiter"), 5}};
    const std::map<QString, int16_t> angles = {{QStringLiteral("rise"), 0},
                                               {QStringLiteral("MC"), 1},
                                               {QStringLiteral("set"), 2},
                                               {QStringLiteral("IC"), 3}};
    std::map<int16_t, std::vector<Reference>> attendues;
    for (const Reference& r : References("references_levers.tsv"))
        if (corps.count(r.a)) attendues[corps.at(r.a)].push_back(r);
    ASSERT_EQ(attendues.size(), 4u);
    for (const auto& [point, refs] : attendues) {
        const std::vector<DX::PassageAngle> p = DX::ChercherPassagesAngles(point, kMars2024);
        ASSERT_EQ(p.size(), refs.size()) << point;
        for (size_t i = 0; i < p.size(); ++i) {
            EXPECT_EQ(p[i].angle, angles.at(refs[i].b)) << point << " " << i;
            EXPECT_NEAR(p[i].jour, refs[i].jour, kMinute) << point << " " << qPrintable(refs[i].b);
        }
        EXPECT_EQ(JourJulienSlot[2], kMars2024);
    }
}

// The last passage of the day is listed when the guess it is sought from lies past the day's
// end: in Denver (39°44'21" N, 104°59'05" W) from 20 December 2026 0h52 UT, the Sun culminates at
// 18:57:39 UT and sets at 23:33:15 UT, the culmination's guess six hours on lying after the day
// (the setting was left out). Reference: astronomy-engine 2.1.19, SearchHourAngle 12 and 0 h and
// SearchAltitude at 0° (the centre on the true horizon, as the table), observer at height 0.
TEST_F(LeversAngles, AWinterSunsetNearTheEndOfTheDayIsListed)
{
    LongitudeLieuSlot[2] = -104.98472f;
    LatitudeLieuSlot[2] = 39.73917f;
    const double jour = 9849.536111;   // 2026-12-20 00:52 UT
    const std::vector<DX::PassageAngle> p = DX::ChercherPassagesAngles(0, jour);
    const struct {
        int16_t angle;
        double jour;
    } attendus[] = {{3, 9849.78986}, {0, 9850.09865}, {1, 9850.29004}, {2, 9850.48142}};
    ASSERT_EQ(p.size(), std::size(attendus));
    for (size_t i = 0; i < p.size(); ++i) {
        EXPECT_EQ(p[i].angle, attendus[i].angle) << i;
        EXPECT_NEAR(p[i].jour, attendus[i].jour, kMinute) << i;
    }
}

// The south node passes each angle when the north node passes the opposite one.
TEST_F(LeversAngles, TheSouthNodePassesTheAnglesOppositeTheNorthNode)
{
    const auto nord = DX::ChercherPassagesAngles(12, kMars2024);
    const auto sud = DX::ChercherPassagesAngles(13, kMars2024);
    ASSERT_FALSE(sud.empty());
    for (const DX::PassageAngle& s : sud) {
        bool trouve = false;
        for (const DX::PassageAngle& n : nord)
            if (n.angle == (s.angle + 2) % 4 && std::fabs(n.jour - s.jour) < 2 * kMinute) trouve = true;
        EXPECT_TRUE(trouve) << s.angle << " " << s.jour;
    }
}

// The rows the user reads: the point, the angle, the moment in universal time and the position;
// the header first, and slot 2's date given back.
TEST_F(LeversAngles, TheTableListsEachPassageWithItsMoment)
{
    GestionGrille::InstallerDestination(nullptr);
    GestionGrille::OuvrirTableau();
    DX::TableauLeversAngles(0, true);
    GestionGrille::TerminerTableau();
    const TableauMemoire& t = GestionGrille::Memoire();
    ASSERT_EQ(t.lignes.size(), 5u);
    EXPECT_EQ(t.colonnes, (std::vector<int16_t>{1, 52, 38, 33, 73}));
    QStringList lignes;
    for (const auto& l : t.lignes) {
        QStringList c;
        for (const auto& cellule : l.cellules) c << cellule.Texte;
        lignes << c.join(u'|');
    }
    // The Sun rises at 06:36:57 UT (reference) and culminates at 12:02:48.
    // (The point's name is the program's; the e2e user path reads it.)
    const QString tout = lignes.join(u'\n');
    EXPECT_TRUE(lignes[2].contains(QStringLiteral("|Lever|01.03.2024 06h 37 T.U.|11° 10'"))) << qPrintable(tout);
    EXPECT_TRUE(lignes[3].contains(QStringLiteral("|Méridien MC|01.03.2024 12h 03 T.U.|"))) << qPrintable(tout);
    EXPECT_EQ(JourJulienSlot[2], kMars2024);
    EXPECT_EQ(JourJulienCalculSlot[2], kMars2024);
}

// Zones of the zodiac: a zone through 0° holds 355° and 5°, not 180°; the upper bound is out.
TEST(ZonesZodiacales, AZoneThroughZeroDegrees)
{
    struct {
        double l, bas, haut;
        bool dedans;
    } cas[] = {{355, 350, 10, true}, {5, 350, 10, true}, {180, 350, 10, false}, {10, 10, 20, true},
               {20, 10, 20, false},  {0, 0, 30, true},   {359.9, 0, 30, false}};
    for (const auto& c : cas) EXPECT_EQ(D2::DansZone(c.l, c.bas, c.haut), c.dedans) << c.l << " " << c.bas;
}

// A point that leaves its zone for one step and comes back starts a second run; the motion
// condition cuts a run; with no point every step holds the whole configuration; an empty period
// walks nothing.
TEST(ZonesZodiacales, RunsOfConsecutiveSteps)
{
    // Point 4 at 10 + 2t degrees, out of its zone at t = 3 only; retrograde from t = 6.
    const D2::FonctionPoint position = [](double t, int16_t, double& l, double& v) {
        l = t == 3 ? 100 : 10 + 2 * t;
        v = t >= 6 ? -1 : 1;
    };
    D2::ZonePoint z{4, 0, 60, u'D'};
    const D2::ResultatZones r = D2::ChercherZones(0, 10, 1, {z}, position);
    EXPECT_EQ(r.pas, 11);
    const auto& runs = r.passages.at(4);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].date1, 0);
    EXPECT_EQ(runs[0].date2, 2);
    EXPECT_EQ(runs[1].date1, 4);
    EXPECT_EQ(runs[1].date2, 5);
    EXPECT_EQ(runs[0].Mobile(), 4);
    EXPECT_NEAR(runs[1].position2 / 0.017453292519943295, 20, 1e-9);
    EXPECT_EQ(r.passages.at(D2::kPointEnsemble).size(), 2u);

    const D2::ResultatZones vide = D2::ChercherZones(0, 10, 0.5f, {}, position);
    ASSERT_EQ(vide.passages.at(D2::kPointEnsemble).size(), 1u);
    EXPECT_EQ(vide.passages.at(D2::kPointEnsemble)[0].date1, 0);
    EXPECT_EQ(vide.passages.at(D2::kPointEnsemble)[0].date2, 10);
    EXPECT_EQ(vide.passages.at(D2::kPointEnsemble)[0].Mobile(), 72 - 48);

    EXPECT_EQ(D2::ChercherZones(5, 5, 1, {z}, position).pas, 0);
    int appels = 0;
    const D2::ResultatZones arretee = D2::ChercherZones(0, 10, 1, {z}, position, [&] { return ++appels > 3; });
    EXPECT_TRUE(arretee.interrompue);
    EXPECT_EQ(arretee.pas, 3);
}

// Under start code 41: the steps of the walk, those with a Mars-Saturn aspect, and among those
// the ones with Mars, Saturn, or both retrograde. Mars at 2t degrees, retrograde for t >= 6 and
// t = 1; Saturn at 90, retrograde for t <= 7; "aspect" when they stand 80 degrees or more apart.
TEST(ZonesZodiacales, TheMarsSaturnCountsOfTheWalk)
{
    const D2::FonctionPoint position = [](double t, int16_t p, double& l, double& v) {
        if (p == 4) {
            l = 2 * t;
            v = (t >= 6 || t == 1) ? -1 : 1;
        } else {
            l = 90;
            v = t <= 7 ? -0.1 : 0.1;
        }
    };
    const auto aspect = [](double mars, double saturne) { return std::abs(saturne - mars) >= 80; };
    const struct {
        const char* cas;
        double debut, fin;
        float pas;
        long pasAttendus, aspects, marsR, saturneR, deux;
    } cas[] = {
        // t = 0..5 in aspect (Mars 0..10): t = 1 Mars R; Saturn R at every one of them.
        {"eleven days", 0, 10, 1, 11, 6, 1, 6, 1},
        {"half days", 0, 5, 0.5f, 11, 11, 1, 11, 1},
        {"from the sixth day", 6, 10, 1, 5, 0, 0, 0, 0},
        {"an empty period", 5, 5, 1, 0, 0, 0, 0, 0},
        {"no step", 0, 10, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cas) {
        const D2::StatistiquesMarsSaturne s = D2::CompterMarsSaturne(c.debut, c.fin, c.pas, position, aspect);
        EXPECT_EQ(s.pas, c.pasAttendus) << c.cas;
        EXPECT_EQ(s.aspects, c.aspects) << c.cas;
        EXPECT_EQ(s.marsRetrograde, c.marsR) << c.cas;
        EXPECT_EQ(s.saturneRetrograde, c.saturneR) << c.cas;
        EXPECT_EQ(s.deuxRetrogrades, c.deux) << c.cas;
    }
    int appels = 0;
    const D2::StatistiquesMarsSaturne arretee =
        D2::CompterMarsSaturne(0, 10, 1, position, aspect, [&] { return ++appels > 3; });
    EXPECT_TRUE(arretee.interrompue);
    EXPECT_EQ(arretee.pas, 3);
    EXPECT_EQ(D2::TexteMarsSaturne(QStringLiteral("01.01.2024 au 31.12.2024"),
                                   D2::CompterMarsSaturne(0, 10, 1, position, aspect)),
              QStringLiteral("01.01.2024 au 31.12.2024\nNb Jours = 11\n En Aspects = 6\n Mars R = 1\n Saturne R = 6\n"
                             " Mars R & Saturne R = 1"));
}

class Zones : public Natal2024 {
protected:
    Zones() : Natal2024(545) {}
};

// The Moon in Aries in January 2024, walked every 0.01 day: its run begins at the first step after
// its ingress into Aries and ends at the last step before its ingress into Taurus (references of
// data/references_transits.mjs, to one minute).
TEST_F(Zones, TheMoonInAriesBetweenItsTwoIngresses)
{
    // The third column of the ingress rows is the sign entered; the date is the fourth.
    double aries = 0, taureau = 0;
    QFile f(QStringLiteral(VELMOR_TEST_DATA) + QStringLiteral("references_transits.tsv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    for (const QByteArray& l : f.readAll().split('\n')) {
        const QStringList c = QString::fromUtf8(l).split(u'\t');
        if (c.size() < 4 || c[0] != QLatin1String("ingress") || c[1] != QLatin1String("Moon")) continue;
        if (c[2] == QLatin1String("0")) aries = c[3].toDouble();
        if (c[2] == QLatin1String("1")) taureau = c[3].toDouble();
    }
    ASSERT_GT(aries, 0);
    ASSERT_GT(taureau, aries);
    const D2::FonctionPoint position = [](double jour, int16_t point, double& l, double& v) {
        const GardeSlotCourant garde(2);
        JourJulienSlot[2] = jour;
        double j = jour;
        int16_t p = point, mode = 0;
        CANEW::CalculerPositions(j, p, mode);
        l = LongitudePoint[2][size_t(point)] / 0.017453292519943295;
        v = VitessePoint[2][size_t(point)];
    };
    const float pas = 0.01f;
    const D2::ResultatZones r = D2::ChercherZones(8765.5, 8765.5 + 31, pas, {{1, 0, 30, u' '}}, position);
    const auto& runs = r.passages.at(1);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_GE(runs[0].date1, aries - kMinute);
    EXPECT_LE(runs[0].date1, aries + pas + kMinute);
    EXPECT_LE(runs[0].date2, taureau + kMinute);
    EXPECT_GE(runs[0].date2, taureau - pas - kMinute);
}

// The eclipses of 2024 as events of the aspectarian: the total and annular eclipses of the Sun and
// the penumbral and partial eclipses of the Moon at their greatest, in UT within a minute of the
// reference (the syzygy series of the eclipse module gives dynamical time, 69 s later in 2024;
// it then agrees to 25..40 s), the Sun as point and -60 as target.
TEST_F(Zones, TheEclipsesOf2024AsEventsOfTheSearch)
{
    const Eclipse::Services avant = Eclipse::ServicesInstalles();
    Eclipse::Services s = avant;
    s.EnregistrerEvenement = &DX::EnregistrerEclipse;
    Eclipse::InstallerServices(s);
    const std::map<QString, std::vector<int16_t>> codes = {{QStringLiteral("total"), {191}},
                                                          {QStringLiteral("annular"), {193, 195}},
                                                          {QStringLiteral("penumbral"), {199}},
                                                          {QStringLiteral("partial"), {196, 198}}};
    std::vector<Reference> attendues;
    for (const Reference& r : References("references_levers.tsv"))
        if (r.a == QLatin1String("solar") || r.a == QLatin1String("lunar")) attendues.push_back(r);
    std::sort(attendues.begin(), attendues.end(),
              [](const Reference& a, const Reference& b) { return a.jour < b.jour; });
    const std::vector<EnregistrementDate> e = DX::ChercherEclipsesPeriode(8765.5, 9131.5);
    ASSERT_EQ(e.size(), attendues.size());
    for (size_t i = 0; i < e.size(); ++i) {
        EXPECT_NEAR(e[i].date1, attendues[i].jour, kMinute) << i;
        const auto& c = codes.at(attendues[i].b);
        EXPECT_NE(std::find(c.begin(), c.end(), e[i].evenement), c.end()) << i << " " << e[i].evenement;
        EXPECT_EQ(e[i].Genre(), attendues[i].a == QLatin1String("solar") ? 0 : 1);
        EXPECT_EQ(e[i].Mobile(), 0);
        EXPECT_EQ(e[i].Cible(), -60);
    }
    // Outside a search nothing is recorded.
    DX::EnregistrerEclipse(0, 0, -60, 0, QStringLiteral("\u00A4"), 0, -9999, 191);
    EXPECT_EQ(DX::ChercherEclipsesPeriode(9131.5, 9132.5).size(), 0u);
    Eclipse::InstallerServices(avant);
}

class TransitsConverses : public Natal2024 {
protected:
    TransitsConverses() : Natal2024(596) {}
};

// The converse transits to the natal chart (596) search the sky of the period mirrored about the
// birth and date each event at the calendar date it mirrors: the converse Sun on natal Mars on
// 2024-08-29 05:30:47 UT (references_levers.mjs), exact to a minute, or inside its orb's entry and
// exit when the orbs are on.
TEST_F(TransitsConverses, TheConverseTransitsMirrorTheSkyAboutTheBirth)
{
    JourJulienSlot[1] = 8765.5;
    CommandePrecedente = 596;
    const DX::ParametresTransits p = DX::ParametresCommande(596);
    double debut = 0, fin = 0;
    ASSERT_TRUE(DX::PeriodeTransits(596, debut, fin));
    EXPECT_DOUBLE_EQ(p.debut, 2 * JourJulienSlot[0] - fin);
    EXPECT_DOUBLE_EQ(p.fin, 2 * JourJulienSlot[0] - debut);
    ASSERT_GT(fin, 9006.73);

    double reference = 0;
    for (const Reference& r : References("references_levers.tsv"))
        if (r.a == QLatin1String("converse")) reference = r.jour;
    ASSERT_GT(reference, 0);
    OptStr[19] = QString(47, u'9');
    OptStr[19][0] = u'2';   // the converse Sun
    OptStr[9] = QString(47, u'9');
    OptStr[9][4] = u'2';    // natal Mars
    const DX::RechercheTransits r = DX::LancerRechercheTransits(596);
    ASSERT_TRUE(r.lancee) << qPrintable(r.message);
    std::vector<double> dates;
    for (const EnregistrementDate& e : r.resultat.enregistrements) {
        EXPECT_GE(e.date1, debut - 1);
        EXPECT_LE(e.date1, fin + 1);
        if (e.evenement == 1 && e.Mobile() == 0 && e.Cible() == 4) dates.push_back(e.date1);
    }
    EXPECT_TRUE(std::is_sorted(r.resultat.enregistrements.begin(), r.resultat.enregistrements.end(),
                               [](const auto& a, const auto& b) { return a.date1 < b.date1; }));
    ASSERT_FALSE(dates.empty());
    const bool exacte =
        std::any_of(dates.begin(), dates.end(), [&](double d) { return std::fabs(d - reference) < kMinute; });
    const bool encadree = dates.front() < reference && dates.back() > reference;
    EXPECT_TRUE(exacte || encadree) << dates.front() << " " << dates.back();
}

}  // namespace

}  // namespace essai_levers_zones
