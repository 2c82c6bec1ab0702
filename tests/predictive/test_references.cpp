// Date searches on the shipped ephemeris files against an independent computation: the npm
// package astronomy-engine 2.1.19 (apparent geocentric longitudes of date), whose times for 2024
// are committed in data/references_recherche.tsv with the script that made them
// (data/references_recherche.mjs). Sun ingresses and the passes of the Moon to a minute, the
// stations and the passes of the planets, slow ones crossing a point three times included.
#include "Natal2024.h"
#include "astro/AspectsVoisins.h"
#include "astro/AutresCalAstronomie.h"
#include "astro/PointsConfigurables.h"
#include "core/SortieTableau.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "predictive/Chasse.h"
#include "predictive/DatesPreparees.h"
#include "predictive/PointsSensibles.h"
#include "predictive/Recherche.h"
#include "predictive/Stations.h"
#include "predictive/TransitsProgramme.h"
#include "core/DialoguesCommuns.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace essai_references {

namespace {

struct Reference {
    QString genre, corps, valeur;
    double jour = 0;
    QString extra;
};

std::vector<Reference> References()
{
    std::vector<Reference> r;
    QFile f(QStringLiteral(VELMOR_TEST_DATA "references_recherche.tsv"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    for (const QByteArray& l : f.readAll().split('\n')) {
        const QStringList c = QString::fromUtf8(l).split(u'\t');
        if (c.size() == 5) r.push_back({c[0], c[1], c[2], c[3].toDouble(), c[4]});
    }
    return r;
}

const std::map<QString, int16_t> kCorps = {{QStringLiteral("Sun"), 0},     {QStringLiteral("Moon"), 1},
                                           {QStringLiteral("Mercury"), 2}, {QStringLiteral("Venus"), 3},
                                           {QStringLiteral("Mars"), 4},    {QStringLiteral("Jupiter"), 5},
                                           {QStringLiteral("Saturn"), 6},  {QStringLiteral("Uranus"), 7},
                                           {QStringLiteral("Neptune"), 8}, {QStringLiteral("Pluto"), 9}};

constexpr double kMinute = 1.0 / 1440;
// How far the two ephemerides' longitudes of the planets may lie apart: astronomy-engine's series
// are truncated (it states its planets to within an arcminute); ours and its agree to 15".
constexpr double kArcSecondes = 15.0 / 3600;
constexpr double kDebut2024 = 8765.5;   // 2024-01-01 0h UT

class References2024 : public Natal2024 {
protected:
    References2024() : Natal2024(106) {}
    static void Position(int16_t p, double jour, double& longitude, double& vitesse)
    {
        SlotCourant = 2;
        AutresCalAstronomie::CalculerPointDirige(p, jour, longitude, vitesse);
    }
    // Exact passes of one moving point over natal points (conjunctions), from `debut` to `fin`.
    static std::vector<DX::Evenement> Passages(int16_t mobile, const std::vector<double>& points, double debut,
                                               double fin,
                                               bool signes = false, const D2::TableStations* table = nullptr)
    {
        DX::ParametresChasse p;
        p.debut = debut;
        p.fin = fin;
        p.jourNatal = JourJulienSlot[0];
        p.mobiles = {mobile};
        p.stations = true;
        std::vector<DX::AspectRecherche> aspects;
        std::vector<DX::PointNatal> natals;
        if (!points.empty()) aspects.push_back({QStringLiteral(" Cnj"), 1, 0});
        for (size_t k = 0; k < points.size(); ++k) natals.push_back({int16_t(k), points[k], {}});
        const DX::Cibles cibles = DX::PreparerCibles(aspects, natals, 1, {}, signes);
        DX::Chasse c(p, cibles, aspects, natals, Position, table);
        std::vector<DX::Evenement> e;
        c.enregistrer = [&](const DX::Evenement& x) { e.push_back(x); };
        c.Executer();
        return e;
    }
};

TEST_F(References2024, TheSunEntersEachSignWithinAMinute)
{
    std::vector<Reference> attendues;
    for (const Reference& r : References())
        if (r.genre == u"ingress") attendues.push_back(r);
    ASSERT_EQ(attendues.size(), 12u);
    const auto e = Passages(0, {}, kDebut2024, kDebut2024 + 366, true);
    ASSERT_EQ(e.size(), 12u);
    for (const Reference& r : attendues) {
        const int16_t code = int16_t(int(r.valeur.toDouble() / 30) - 34);
        const auto it = std::find_if(e.begin(), e.end(), [&](const DX::Evenement& x) { return x.cible == code; });
        ASSERT_NE(it, e.end()) << r.valeur.toStdString();
        EXPECT_NEAR(it->jour, r.jour, kMinute) << "Sun at " << r.valeur.toStdString();
        EXPECT_EQ(it->genre, 4);   // crossed in direct motion
    }
}

TEST_F(References2024, ThePlanetsPassTheirPointsAtTheTimesOfTheIndependentComputation)
{
    // Per body: every pass in the reference period, three for Saturn and Pluto looping over
    // their point, two for Neptune.
    std::map<std::pair<QString, double>, std::vector<const Reference*>> parPoint;
    const auto refs = References();
    for (const Reference& r : refs)
        if (r.genre == u"crossing") parPoint[{r.corps, r.valeur.toDouble()}].push_back(&r);
    ASSERT_EQ(parPoint.size(), 9u);
    const D2::TableStations table = D2::TableStations::Lire(QStringLiteral(VELMOR_DATA_DIR "EpAsp2B.dat"));
    for (const auto& [cle, attendus] : parPoint) {
        const int16_t corps = kCorps.at(cle.first);
        const double fin = corps == 1 ? kDebut2024 + 60 : kDebut2024 + (cle.first == u"Saturn" ? 425 : 366);
        const auto e = Passages(corps, {cle.second}, kDebut2024, fin, false, &table);
        std::vector<const DX::Evenement*> passages;
        for (const auto& x : e)
            if (x.evenement != 98 && x.evenement != 99) passages.push_back(&x);
        ASSERT_EQ(passages.size(), attendus.size()) << cle.first.toStdString() << " at " << cle.second;
        for (size_t k = 0; k < passages.size(); ++k) {
            // The Sun and the Moon to a minute; a planet to the time it takes to cover the 15"
            // by which the two ephemerides may differ, at its speed there.
            double l = 0, v = 0;
            Position(corps, passages[k]->jour, l, v);
            const double tolerance = corps <= 1 ? kMinute : std::max(kMinute, kArcSecondes / std::abs(v));
            EXPECT_NEAR(passages[k]->jour, attendus[k]->jour, tolerance) << cle.first.toStdString() << " pass " << k;
            // The record carries the natal point's place and the moving point's place at the pass.
            EXPECT_NEAR(passages[k]->position2, cle.second * M_PI / 180, 1e-9);
            EXPECT_NEAR(std::remainder(passages[k]->position1 - passages[k]->position2, 2 * M_PI), 0,
                        1e-3 * M_PI / 180);
        }
    }
}

TEST_F(References2024, TheStationsOfTheYearAreFoundByTheMeanModelAndInTheStationFiles)
{
    const D2::TableStations table = D2::TableStations::Lire(QStringLiteral(VELMOR_DATA_DIR "EpAsp2B.dat"));
    ASSERT_FALSE(table.EstVide());
    const DX::DatesPreparees dr = DX::DatesPreparees::Lire(QStringLiteral(VELMOR_DATA_DIR "DR.dat"));
    ASSERT_TRUE(dr.erreur.isEmpty()) << dr.erreur.toStdString();
    D2::PeriodesRetrogrades modele(nullptr, [](int p, double jour) {
        double l = 0, v = 0;
        Position(int16_t(p), jour, l, v);
        return l;
    });
    int vues = 0;
    for (const Reference& r : References()) {
        if (r.genre != u"station") continue;
        const int16_t corps = kCorps.at(r.corps);
        // Asked a few days before: the next station is this one.
        const auto s = modele.Periode(r.jour - 5, r.jour - 5, corps);
        ASSERT_TRUE(s) << r.corps.toStdString();
        // A station's time is where the speed crosses 0: a difference dv of the speeds of two
        // ephemerides moves it by dv / a, a being the acceleration there. The speeds of
        // astronomy-engine's series and of our files agree to 6e-4 degree a day for Mercury and
        // 2e-5 for the others, hence the tolerance (never below a minute).
        double l0 = 0, l1 = 0, l2 = 0, v = 0;
        Position(corps, s->station, l0, v);
        Position(corps, s->station - 1, l1, v);
        Position(corps, s->station + 1, l2, v);
        const double acceleration = std::abs(FC::Normaliser180(l2 - l0) + FC::Normaliser180(l1 - l0));
        const double tolerance = std::max(kMinute, (corps == 2 ? 6e-4 : 2e-5) / acceleration);
        EXPECT_NEAR(s->station, r.jour, tolerance) << r.corps.toStdString() << " " << r.valeur.toStdString();
        EXPECT_EQ(s->versRetrograde, r.valeur == u"R") << r.corps.toStdString();
        EXPECT_NEAR(s->longitude, r.extra.toDouble(), kArcSecondes) << r.corps.toStdString();
        // The station table the build made from the same files gives the same station.
        const auto t = table.Suivante(corps, r.jour - 5);
        ASSERT_TRUE(t) << r.corps.toStdString();
        EXPECT_NEAR(t->jour, r.jour, tolerance) << r.corps.toStdString() << " in EpAsp2B.dat";
        EXPECT_EQ(t->versRetrograde, r.valeur == u"R");
        // And the prepared stations file: the station after a date five days before, with the
        // planet's longitude there.
        const DX::DatesAutour d = dr.Chercher(2, r.jour - 5, corps, 0);
        ASSERT_TRUE(d.trouve) << r.corps.toStdString() << " in DR.dat";
        EXPECT_NEAR(d.date2, r.jour, tolerance) << r.corps.toStdString() << " in DR.dat";
        EXPECT_EQ(d.evenement, r.valeur == u"R" ? 98 : 99);
        EXPECT_NEAR(FC::Normaliser180(d.angle2 * 180 / M_PI - r.extra.toDouble()), 0, kArcSecondes);
        ++vues;
    }
    EXPECT_EQ(vues, 17);
}

}  // namespace

namespace {

// The whole search of command 106 as the program runs it from its option slots: Sun to Pluto
// with the Moon over the ten planets and the angles, the five major aspects, with and without
// orbs. At each exact date found the moving point stands at its target to within the arc it
// covers in a second; orb dates put it at the aspect's angle with the orb.
TEST_F(References2024, EveryEventOfASearchLiesAtItsTargetToTheSecond)
{
    OptStr[9] = QString(10, u'2') + QString(9, u'0') + QStringLiteral("2222") + QString(24, u'0');
    OptStr[12] = QString(10, u'2') + QString(37, u'0');
    OptStr[34] = QStringLiteral(" 01 07 05 04 03");
    OptStr[30] = QString(42, u'0');
    OptStr[30][15] = u'1';
    OptInt2[55] = 12;
    OptInt[107] = 30000;
    JourJulienSlot[1] = kDebut2024;
    for (int16_t genreOrbe : {1, 0}) {
        OptInt2[182] = genreOrbe;
        Messages::Enregistreur boites(Messages::Reponse::Ok);
        const auto r = DX::RechercherDates(106, QString());
        ASSERT_TRUE(r.lancee);
        EXPECT_TRUE(boites.textes.isEmpty()) << boites.textes.join(u'\n').toStdString();
        EXPECT_GT(r.enregistrements.size(), 500u);
        int aspects = 0;
        for (const EnregistrementDate& e : r.enregistrements) {
            if (e.evenement == 98 || e.evenement == 99) continue;
            ++aspects;
            double l = 0, v = 0;
            Position(e.Mobile(), e.date1, l, v);
            const double cible = e.position2 * 180 / M_PI + e.second;
            EXPECT_NEAR(FC::Normaliser180(l - cible), 0, std::abs(v) / 86400 + 1e-7)
                << "point " << e.Mobile() << " to " << e.Cible() << " at " << e.date1;
            EXPECT_GE(e.date1, kDebut2024);
            EXPECT_LT(e.date1, kDebut2024 + 12 * 365.24219647 / 12);
            if (genreOrbe == 1) { EXPECT_EQ(e.Genre(), 0); }
        }
        EXPECT_GT(aspects, 400) << genreOrbe;
    }
}

// The term boundaries asked among the events of the transits (the Egyptian terms, as Ptolemy's
// Tetrabiblos I.21 tables them: five terms a sign, each of Mercury, Venus, Mars, Jupiter and
// Saturn ruling one in every sign). Over 2024 the Sun crosses each of the 60 boundaries once, in
// direct motion; at the start of a sign it enters the sign's first term (Aries Jupiter, Taurus
// Venus, Gemini Mercury, Cancer Mars, Leo Jupiter, Virgo Mercury, Libra Saturn, Scorpio Mars,
// Sagittarius Jupiter, Capricorn, Aquarius Mercury, Pisces Venus) at the time of its sign ingress
// in the independent reference.
TEST_F(References2024, TheSunCrossesEveryTermBoundaryOfTheYearAndEntersEachSignsFirstTerm)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("Dat11003 .Tmp"));
    OptStr[9] = QString(47, u'0');
    OptStr[12] = QString(47, u'0');
    OptStr[12][0] = u'2';
    OptStr[30] = QString(42, u'0');
    OptStr[30][40] = u'1';   // term boundaries, for the transits
    OptInt[64] = 0;          // the Egyptian terms
    OptInt2[182] = 1;
    OptInt2[55] = 12;
    OptInt[107] = 30000;
    JourJulienSlot[1] = kDebut2024;
    Messages::Enregistreur boites(Messages::Reponse::Ok);
    const auto r = DX::RechercherDates(106, chemin);
    ASSERT_TRUE(r.lancee);
    EXPECT_TRUE(boites.textes.isEmpty()) << boites.textes.join(u'\n').toStdString();
    const auto l = DAT1::LireFichierDates(chemin);
    ASSERT_TRUE(l.Reussie()) << l.erreur.toStdString();
    ASSERT_EQ(l.enregistrements.size(), 60u);
    std::map<int16_t, int> parMaitre;
    for (const EnregistrementDate& e : l.enregistrements) {
        EXPECT_EQ(e.Mobile(), 0);
        EXPECT_EQ(e.Genre(), 4);   // crossed in direct motion
        EXPECT_EQ(QString::fromLatin1(e.libelle.data(), 4), Ressources::Texte(5290));   // the term mark
        ++parMaitre[int16_t(e.Cible() + 67)];
    }
    const std::map<int16_t, int> attendus{{2, 12}, {3, 12}, {4, 12}, {5, 12}, {6, 12}};
    EXPECT_EQ(parMaitre, attendus);
    constexpr std::array<int16_t, 12> kPremiers{5, 3, 2, 4, 5, 2, 6, 4, 5, 2, 2, 3};
    int entrees = 0;
    for (const Reference& ref : References()) {
        if (ref.genre != u"ingress" || ref.corps != u"Sun") continue;
        ++entrees;
        const int signe = int(ref.valeur.toDouble() / 30);
        const auto it = std::find_if(l.enregistrements.begin(), l.enregistrements.end(), [&](const auto& e) {
            return std::abs(e.date1 - ref.jour) < 0.01;
        });
        ASSERT_NE(it, l.enregistrements.end()) << "sign " << signe;
        EXPECT_NEAR(it->date1, ref.jour, kMinute) << "sign " << signe;
        EXPECT_EQ(it->Cible() + 67, kPremiers[size_t(signe)]) << "sign " << signe;
    }
    EXPECT_EQ(entrees, 12);
}

// The list of sensitive points (120) of the transits' tab with the term boundaries ticked: each
// boundary of the Egyptian terms is a row named by the ruler of the term it opens, valued "Terme",
// under the heading of its sign; Aries opens with Jupiter at 0, Venus at 6, Mercury at 12, Mars at
// 20 and Saturn at 25 (Ptolemy, Tetrabiblos I.21), and the circle holds 60 of them.
TEST_F(References2024, TheListOfSensitivePointsNamesTheTermBoundariesOfTheTransits)
{
    auto& lettre = ASP::ServicesVoisinsAspects.CommandeDeCodeLettre;
    const auto gardee = lettre;
    lettre = [](int16_t) { return int16_t(106); };
    OptStr[9] = QString(47, u'0');
    OptStr[30] = QString(42, u'0');
    OptStr[30][40] = u'1';   // term boundaries, for the transits
    OptInt[64] = 0;          // the Egyptian terms
    GestionOptions::InitNomsZodiaque();
    DX::PreparationCibles p;
    const bool preparee = DAT1::PreparerPointsSensibles(106, p);
    lettre = gardee;
    ASSERT_TRUE(preparee);
    GestionGrille::InstallerDestination(nullptr);
    GestionGrille::OuvrirTableau();
    GestionGrille::InitColonnesTableau(3, 0, 0);
    DAT1::EcrireLignesPointsSensibles(DAT1::LignesPointsSensibles(p));
    GestionGrille::TerminerTableau();
    const auto& t = GestionGrille::Memoire();
    QStringList belier, termes;
    QString signe;
    for (size_t l = 1; l < t.lignes.size(); ++l) {
        if (t.Texte(l, 0) == QStringLiteral("***")) {
            signe = t.Texte(l, 1);
            continue;
        }
        if (t.Texte(l, 1) != QStringLiteral("Terme")) continue;
        termes << t.Texte(l, 0);
        if (signe == QStringLiteral("Bélier")) belier << t.Texte(l, 0);
    }
    EXPECT_EQ(termes.size(), 60);
    EXPECT_EQ(belier.join(u','), QStringLiteral("Jupiter,Vénus,Mercure,Mars,Saturne"));
}

// The busy window of a chased search names each moving point as its scan starts, after "Recherche
// de Dates": the transits to the natal chart (106) take the points from the last code to the first,
// the secondary progressions (103) from the first to the last; a dated text (35) shows nothing of it.
TEST_F(References2024, TheBusyWindowNamesTheMovingPointsInTheOrderOfTheirScan)
{
    QStringList legendes;
    const auto gardee = ServicesDialogues.MettreAJourAttente;
    ServicesDialogues.MettreAJourAttente = [&legendes](const QString& legende, const QString&, double) {
        legendes << legende;
    };
    const Restaurer<int16_t> precedente(CommandePrecedente);
    GestionOptions::InitNomsZodiaque();
    OptStr[12] = OptStr[14] = QString(47, u'0');
    OptStr[12][0] = OptStr[12][4] = OptStr[12][5] = u'2';
    OptStr[14][0] = OptStr[14][1] = OptStr[14][2] = u'2';
    OptInt2[55] = OptInt2[57] = 1;
    JourJulienSlot[1] = kDebut2024;
    const struct {
        int16_t commande, precedente;
        const char* attendues;
    } cas[] = {
        {106, 106, "Recherche de Dates|Jupiter|Mars|Soleil"},
        {103, 103, "Recherche de Dates|Soleil|Lune|Mercure"},
        {106, 35, ""},
    };
    for (const auto& c : cas) {
        legendes.clear();
        CommandePrecedente = c.precedente;
        Messages::Enregistreur boites(Messages::Reponse::Ok);
        const auto r = DX::RechercherDates(c.commande, QString());
        EXPECT_TRUE(r.lancee) << c.commande;
        EXPECT_EQ(legendes.join(u'|').toStdString(), c.attendues) << c.commande << " " << c.precedente;
    }
    ServicesDialogues.MettreAJourAttente = gardee;
}

// The house ingresses of the transits under the eight sectors (house system 18): the Sun of 2024
// crosses the eight cusps of the natal chart, each once, at the cusp's longitude.
TEST_F(References2024, UnderTheEightSectorsTheSunCrossesEightCusps)
{
    // The natal chart's own house system, as its chart line would give it.
    const Restaurer<int16_t> systeme(SystemeMaisonsSlot[0]);
    SystemeMaisonsSlot[0] = 18;
    SlotCourant = 0;
    ASTHEME::CalculerTheme(JourJulienSlot[0], 0);
    ASSERT_EQ(SystemeMaisonsSlot[0], 18);
    OptStr[9] = QString(47, u'0');
    OptStr[12] = QString(47, u'0');
    OptStr[12][0] = u'2';
    OptStr[30] = QString(42, u'0');
    OptStr[30][5] = u'1';   // house ingresses, for the transits
    OptInt2[182] = 1;
    OptInt2[55] = 12;
    OptInt[107] = 30000;
    JourJulienSlot[1] = kDebut2024;
    Messages::Enregistreur boites(Messages::Reponse::Ok);
    const auto r = DX::RechercherDates(106, QString());
    ASSERT_TRUE(r.lancee);
    std::set<int16_t> cuspes;
    for (const EnregistrementDate& e : r.enregistrements) {
        if (e.date1 == kDebut2024) continue;
        EXPECT_TRUE(cuspes.insert(e.Cible()).second) << e.Cible();
        double l = 0, v = 0;
        Position(0, e.date1, l, v);
        EXPECT_NEAR(FC::Normaliser180(l - CuspesSlot[0][size_t(e.Cible() + 22)] * 180 / M_PI), 0, 0.001) << e.Cible();
    }
    EXPECT_EQ(cuspes, (std::set<int16_t>{-22, -21, -20, -19, -18, -17, -16, -15}));
}

// The orb kind "fixed orbs" of a technique: each moving point enters and leaves the orb of its
// aspects at the orb the user set for it, whatever the natal point's own, in the chase of the
// transits (106) as in the transit engine (186). Mars' conjunctions with the natal Sun (84.149°)
// over 2024 at Mars' fixed orb of 2.5°, the Sun's being 8°.
TEST_F(References2024, TheFixedOrbOfTheMovingPointBoundsItsAspects)
{
    const double soleil = LongitudePoint[0][0] * 180 / M_PI;
    for (const int16_t commande : {int16_t(106), int16_t(186)}) {
        SCOPED_TRACE(commande);
        OptStr[9] = QString(47, u'0');
        OptStr[9][0] = u'2';
        OptStr[12] = OptStr[19] = QString(47, u'0');
        OptStr[12][4] = OptStr[19][4] = u'2';
        OptStr[34] = OptStr[37] = QStringLiteral(" 01");
        OptStr[30] = QString(42, u'0');
        OptInt2[182] = OptInt2[185] = 2;   // fixed orbs
        OptInt2[55] = OptInt2[58] = 12;
        OptInt2[201 + 0] = 80;
        OptInt2[201 + 4] = 25;
        OptInt[107] = 30000;
        JourJulienSlot[1] = kDebut2024;
        Messages::Enregistreur boites(Messages::Reponse::Ok);
        std::vector<EnregistrementDate> e;
        if (commande == 106) {
            const auto r = DX::RechercherDates(commande, QString());
            ASSERT_TRUE(r.lancee);
            e = r.enregistrements;
        } else {
            const auto r = DX::LancerRechercheTransits(commande);
            ASSERT_TRUE(r.lancee) << r.message.toStdString();
            e = r.resultat.enregistrements;
        }
        EXPECT_EQ(OptInt2[250], 2);
        int limites = 0;
        for (const EnregistrementDate& x : e) {
            if (x.evenement != 1 || x.Mobile() != 4 || x.Cible() != 0 || x.date1 == kDebut2024) continue;
            double l = 0, v = 0;
            Position(4, x.date1, l, v);
            EXPECT_NEAR(std::abs(FC::Normaliser180(l - soleil)), 2.5, 0.001) << x.date1;
            ++limites;
        }
        // Mars passes the natal Sun once in 2024 (in August): it enters and leaves the orb.
        EXPECT_EQ(limites, 2);
    }
}

// The transits to the natal chart (106) aim at the natal chart seen from the Earth even when the
// chart shown left the natal level seen from the Sun, and give that natal chart back after the
// search: Mars passes the natal Sun where the Earth saw it, 84.14929 degrees (astronomy-engine
// 2.1.19, see DirectionsAndProgressionsReachTheNatalPointsAtTheirDatesInTheCalendar), once in 2024.
TEST_F(References2024, TheTransitsAimAtTheNatalChartSeenFromTheEarthWhateverTheChartShown)
{
    OptStr[9] = QString(47, u'0');
    OptStr[9][0] = u'2';
    OptStr[12] = QString(47, u'0');
    OptStr[12][4] = u'2';
    OptStr[34] = QStringLiteral(" 01");
    OptStr[30] = QString(42, u'0');
    OptInt2[182] = 1;   // exact dates
    OptInt2[55] = 12;
    OptInt[107] = 30000;
    JourJulienSlot[1] = kDebut2024;
    const Restaurer<decltype(CentreSlot)> centres(CentreSlot);
    CentreSlot[0] = 1;
    SlotCourant = 0;
    ASTHEME::CalculerTheme(JourJulienSlot[0], 0);
    const double soleilMontre = LongitudePoint[0][0];
    Messages::Enregistreur boites(Messages::Reponse::Ok);
    const auto r = DX::RechercherDates(106, QString());
    ASSERT_TRUE(r.lancee);
    std::vector<double> passages;
    for (const EnregistrementDate& e : r.enregistrements)
        if (e.evenement == 1 && e.Mobile() == 4 && e.Cible() == 0) passages.push_back(e.date1);
    ASSERT_EQ(passages.size(), 1u);
    double l = 0, v = 0;
    Position(4, passages[0], l, v);
    EXPECT_NEAR(FC::Normaliser180(l - 84.14929), 0, 5.0 / 3600);
    EXPECT_EQ(LongitudePoint[0][0], soleilMontre);
    EXPECT_EQ(CentreSlot[0], 1);
    CentreSlot[0] = 0;
    ASTHEME::CalculerTheme(JourJulienSlot[0], 0);
}

// With the fixed orbs of the moving points each moving point is chased alone; an angle chased alone
// stands over the birth place, whatever place the user entered for the search, and the entered
// place is still there after it. The Midheaven over Paris enters the 2.5 degree orb of the natal
// Sun (84.14929 degrees) on 2024-01-01 at 22:29:56 UT and leaves it at 22:51:38; over Sydney it
// would at 12:36:06 and 12:57:48 (astronomy-engine 2.1.19, data/references_natal_1990.mjs), each to
// 30 seconds (the Midheaven covers 7.5' in that time).
TEST_F(References2024, AMovingAngleChasedAloneStandsOverTheBirthPlace)
{
    OptStr[9] = QString(47, u'0');
    OptStr[9][0] = u'2';
    OptStr[12] = QString(47, u'0');
    OptStr[12][19] = u'2';   // the Midheaven moves
    OptStr[34] = QStringLiteral(" 01");
    OptStr[30] = QString(42, u'0');
    OptInt2[182] = 2;   // fixed orbs
    OptInt2[55] = 1;
    OptInt2[201 + 19] = 25;
    OptInt[107] = 30000;
    JourJulienSlot[1] = kDebut2024;
    const Restaurer<float> longitude(LongitudeLieuSlot[1]), latitude(LatitudeLieuSlot[1]);
    LongitudeLieuSlot[1] = 151.2167f;
    LatitudeLieuSlot[1] = -33.8667f;
    Messages::Enregistreur boites(Messages::Reponse::Ok);
    const auto r = DX::RechercherDates(106, QString());
    ASSERT_TRUE(r.lancee);
    std::vector<double> bornes;
    for (const EnregistrementDate& e : r.enregistrements)
        if (e.evenement == 1 && e.Mobile() == 19 && e.Cible() == 0 && e.date1 > kDebut2024) bornes.push_back(e.date1);
    ASSERT_EQ(bornes.size(), 2u);
    EXPECT_NEAR(bornes[0], 8766.437459, 30.0 / 86400);
    EXPECT_NEAR(bornes[1], 8766.452524, 30.0 / 86400);
    EXPECT_FLOAT_EQ(LongitudeLieuSlot[1], 151.2167f);
    EXPECT_FLOAT_EQ(LatitudeLieuSlot[1], -33.8667f);
}

}  // namespace

namespace {

// Directions and progressions to the natal points, in the calendar. The references come from
// astronomy-engine 2.1.19 (apparent geocentric longitudes of date) for the natal chart of the
// fixture (1990-06-15 12:30 UT, day -3486.979167): the Sun at 84.14929°, Mercury at 65.72654°,
// Venus at 48.80187°, Jupiter at 105.89400°. The Sun reaches the natal Jupiter 22.792519 days after
// the birth and stood on the natal Mercury 19.246589 days before it; Venus lies 16.924668° before
// Mercury. The two ephemerides agree here to a few arc seconds, a few hours of a year of life.
TEST_F(References2024, DirectionsAndProgressionsReachTheNatalPointsAtTheirDatesInTheCalendar)
{
    const double annee = 365.24219647, naissance = -3486.979166667;
    struct Cas {
        int16_t commande;
        int16_t mobile, natal;
        double debut;      // 1 January 0h UT of the year searched
        double attendue;   // day number of the event
        double tolerance;  // days
    };
    const Cas cas[] = {
        // secondary progressions: a day after birth for each year of life
        {103, 0, 5, 4748.5, naissance + 22.792519 * annee, 0.5},
        // converse secondary directions: the days before birth
        {98, 0, 2, 3287.5, naissance + 19.246589 * annee, 0.5},
        // tertiary directions: a day after birth for each sidereal month of life (27.3215816 days)
        {384, 0, 5, -2922.5, naissance + 22.792519 * 27.3215816, 0.05},
        // symbolic directions at one degree a year
        {121, 3, 2, 2556.5, naissance + 16.924668 * annee, 0.5},
        // profections, thirty degrees a year: the third return of the arc
        {99, 3, 2, 9677.5, naissance + (16.924668 + 3 * 360) / 30 * annee, 0.05},
        // the logarithmic scale of life from conception (a gestation of 0.0766615 year, ten units
        // of the scale at birth): the arc 120 log10(x) - 120 reaches 16.924668° at x =
        // 10^(136.924668 / 120) = 13.8369031, (x - 10) x 0.0766615 = 0.2941427 year after birth;
        // the search starts on 1 January 1990, before birth.
        {621, 3, 2, -3652.5, naissance + 0.2941427480 * annee, 0.05},
    };
    for (const Cas& c : cas) {
        OptStr[14] = OptStr[18] = QString(47, u'0');
        OptStr[c.commande == 99 || c.commande == 121 || c.commande == 621 ? 18 : 14][c.mobile] = u'2';
        OptStr[9] = QString(47, u'0');
        OptStr[9][c.natal] = u'2';
        OptStr[36] = QStringLiteral(" 01");
        OptStr[30] = QString(42, u'0');
        OptInt2[184] = 1;   // exact dates
        OptInt2[57] = 12;   // one year
        OptSimple[9] = 1;
        OptInt[49] = 0;
        OptInt[221] = 0;
        OptInt[269] = 1;   // a gestation of 280 days
        JourJulienSlot[1] = c.debut;
        Messages::Enregistreur boites(Messages::Reponse::Ok);
        const auto r = DX::RechercherDates(c.commande, QString());
        ASSERT_TRUE(r.lancee) << c.commande;
        EXPECT_TRUE(boites.textes.isEmpty()) << boites.textes.join(u'\n').toStdString();
        ASSERT_EQ(r.enregistrements.size(), 1u) << c.commande;
        const EnregistrementDate& e = r.enregistrements.front();
        EXPECT_EQ(e.Mobile(), c.mobile) << c.commande;
        EXPECT_EQ(e.Cible(), c.natal) << c.commande;
        EXPECT_EQ(e.evenement, 1) << c.commande;
        EXPECT_EQ(e.commande, c.commande);
        EXPECT_NEAR(e.date1, c.attendue, c.tolerance) << c.commande;
    }
}

// The exact conjunctions to one natal point over the year from `debut` of a direction or
// progression command, the symbolic rate at one degree a year, the moving points as set.
DX::ResultatRecherche ConjonctionsDeLAnnee(int16_t commande, int16_t natal, double debut)
{
    OptStr[9] = QString(47, u'0');
    OptStr[9][natal] = u'2';
    OptStr[36] = QStringLiteral(" 01");
    OptStr[30] = QString(42, u'0');
    OptInt2[184] = 1;   // exact dates
    OptInt2[57] = 12;   // one year
    OptSimple[9] = 1;
    JourJulienSlot[1] = debut;
    Messages::Enregistreur boites(Messages::Reponse::Ok);
    return DX::RechercherDates(commande, QString());
}

// The symbolic directions at one degree a year also direct an extra point of the Moon's kinds (24,
// kept by the chart at the longitude its option holds): set 10° before the natal Mercury (65.72654°,
// astronomy-engine 2.1.19, as above), it reaches Mercury ten years after the birth. Point 24 is a
// moving point of the symbolic directions only; the secondary progressions never move it.
TEST_F(References2024, SymbolicDirectionsDirectTheExtraPointsOfTheMoon)
{
    const double annee = 365.24219647, naissance = -3486.979166667;
    PointSupplementaire& point = TablePointsSupplementaires[0];
    const PointSupplementaire garde = point;
    const double optReel = OptReel[10];
    point.Type = -12;
    point.Code = 24;
    OptReel[10] = 65.72654 - 10;
    QString erreur;
    ASSERT_TRUE(env_recherche::ChargerNatal(
        QStringLiteral("Essai,1990061512.30,002E2100,48N5200,France,Paris,UT,M.,,,,"), erreur))
        << erreur.toStdString();
    ASSERT_TRUE(Voisin::EstPointLune(24));
    for (const int16_t commande : {int16_t(121), int16_t(103)}) {
        SCOPED_TRACE(commande);
        OptStr[14] = OptStr[18] = QString(47, u'0');
        OptStr[commande == 121 ? 18 : 14][24] = u'2';
        const auto r = ConjonctionsDeLAnnee(commande, 2, -0.5);   // 1 January 2000
        if (commande == 103) {
            EXPECT_TRUE(r.enregistrements.empty());
            continue;
        }
        ASSERT_TRUE(r.lancee);
        ASSERT_EQ(r.enregistrements.size(), 1u);
        const EnregistrementDate& e = r.enregistrements.front();
        EXPECT_EQ(e.Mobile(), 24);
        EXPECT_EQ(e.Cible(), 2);
        EXPECT_EQ(e.evenement, 1);
        EXPECT_NEAR(e.date1, naissance + 10 * annee, 0.5);
    }
    point = garde;
    OptReel[10] = optReel;
}

// Under start code 269 the symbolic directions at one degree a year also direct the natal cusps:
// the Midheaven (93.10350°, astronomy-engine 2.1.19, tests/e2e/references_points_sensibles.mjs)
// reaches the natal Jupiter (105.89400°, as above) 12.79050 years after the birth, recorded with the
// tenth house's code (-13) as the moving point; the two ephemerides' houses agree to a minute of
// arc, a week of the direction. Without the start code no cusp is directed.
TEST_F(References2024, UnderStartCode269TheSymbolicDirectionsDirectTheCusps)
{
    const double annee = 365.24219647, naissance = -3486.979166667;
    const Restaurer<int32_t> code(CodeDemarrage);
    for (const int32_t demarrage : {269, 0}) {
        SCOPED_TRACE(demarrage);
        CodeDemarrage = demarrage;
        OptStr[18] = QString(47, u'0');
        const auto r = ConjonctionsDeLAnnee(121, 5, 1095.5);   // 1 January 2003
        ASSERT_TRUE(r.lancee);
        if (demarrage == 0) {
            EXPECT_TRUE(r.enregistrements.empty());
            continue;
        }
        ASSERT_EQ(r.enregistrements.size(), 1u);
        const EnregistrementDate& e = r.enregistrements.front();
        EXPECT_EQ(e.Mobile(), -13);
        EXPECT_EQ(e.Cible(), 5);
        EXPECT_EQ(e.evenement, 1);
        EXPECT_NEAR(e.date1, naissance + (105.89400 - 93.10350) * annee, 7.5);
    }
}

}  // namespace

namespace {

class RechercheInterrompue : public References2024 {
protected:
    void SetUp() override
    {
        References2024::SetUp();
        OptStr[9] = QString(10, u'2') + QString(37, u'0');
        OptStr[12] = QString(10, u'2') + QString(37, u'0');
        OptStr[34] = QStringLiteral(" 01 07 05 04 03");
        OptStr[30] = QString(42, u'0');
        OptInt2[182] = 1;
        OptInt2[55] = 12;
        JourJulienSlot[1] = kDebut2024;
        ASSERT_TRUE(dossier.isValid());
    }
    QTemporaryDir dossier;
};

TEST_F(RechercheInterrompue, TheRecordLimitAsksWhetherToShowWhatWasFoundAndStopsTheSearch)
{
    OptInt[107] = 10;
    const QString chemin = dossier.filePath(QStringLiteral("Dat11001 .Tmp"));
    for (auto reponse : {Messages::Reponse::Oui, Messages::Reponse::Non}) {
        Messages::Enregistreur boites(reponse);
        const auto r = DX::RechercherDates(106, chemin);
        EXPECT_TRUE(r.interrompue);
        ASSERT_EQ(boites.textes.size(), 1);
        EXPECT_EQ(boites.titres[0], QStringLiteral("Recherche interrompue, Num Max = 10"));
        EXPECT_EQ(boites.textes[0],
                  QStringLiteral("Trop d'aspects trouvés. \nDans la table des options, réduire le "
                                 "nombre de points sélectionnés ou diminuer la durée.\n\nAfficher ?"));
        EXPECT_EQ(AfficherMalgreArret, reponse == Messages::Reponse::Oui);
        // The ten records found are in the file, with its end record.
        const auto l = DAT1::LireFichierDates(chemin);
        EXPECT_TRUE(l.Reussie()) << l.erreur.toStdString();
        EXPECT_EQ(l.enregistrements.size(), 10u);
    }
}

TEST_F(RechercheInterrompue, AStoppedSearchLeavesAReadableFileOfWhatItFound)
{
    OptInt[107] = 30000;
    const QString chemin = dossier.filePath(QStringLiteral("Dat11002 .Tmp"));
    Messages::Enregistreur boites(Messages::Reponse::Ok);
    const auto complete = DX::RechercherDates(106, chemin);
    ASSERT_FALSE(complete.interrompue);
    int appels = 0;
    // The user's stop request arrives after a few hundred steps.
    const auto r = DX::RechercherDates(106, chemin, [&] { return ++appels > 300; });
    EXPECT_TRUE(r.interrompue);
    const auto l = DAT1::LireFichierDates(chemin);
    EXPECT_TRUE(l.Reussie()) << l.erreur.toStdString();
    EXPECT_GT(l.enregistrements.size(), 0u);
    EXPECT_LT(l.enregistrements.size(), complete.enregistrements.size());
    // What was found is in date order and is part of the whole search.
    for (size_t k = 1; k < l.enregistrements.size(); ++k)
        EXPECT_LE(l.enregistrements[k - 1].date1, l.enregistrements[k].date1);
    for (const auto& e : l.enregistrements)
        EXPECT_TRUE(std::any_of(complete.enregistrements.begin(), complete.enregistrements.end(), [&](const auto& c) {
            return c.date1 == e.date1 && c.Mobile() == e.Mobile() && c.Cible() == e.Cible();
        }));
    EXPECT_TRUE(boites.textes.isEmpty());
}

}  // namespace

}  // namespace essai_references
