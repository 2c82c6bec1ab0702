// The date-search options dialog as a record over the factory options: the tabs of each command,
// a round trip with OK and no change that leaves the options file byte for byte the same, the
// field checks before anything is stored, the Shift-click range of the natal points, the authors'
// presets and linked significators of the primary directions, the aspect menus, and the size
// estimate that follows the points and the span and leaves the options as they were. Expected
// values: the worked examples of the dialog's behaviour (tab strings, presets, Shift ranges) and
// the French string table.
#include "EssaiNatalFrancais.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "core/ChoixTableauRecherche.h"
#include "core/PostMenuGestion.h"
#include "core/Restaurer.h"
#include "options/ListesPoints.h"
#include "options/GestionOptionsNoms.h"
#include "predictive/DialogueDates.h"
#include "astro/PointsConfigurables.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_dialogue_dates {

namespace {

using DialogueDates::Modele;

class DialogueDatesEssai : public EssaiNatalFrancais {
protected:
    void SetUp() override
    {
        EssaiNatalFrancais::SetUp();
        JourJulienSlot[1] = 8765.5;   // 2024-01-01 0h UT
        CalendrierSlot[1] = 0;
        m_contexte.fichiers = {true, true, true};
    }
    void Ouvrir(Modele& m, int16_t commande, const std::function<bool(int16_t)>& disponible = {})
    {
        CommandeCarte = CommandePrecedente = commande;
        m.Charger(commande, commande, m_contexte, disponible);
    }
    DAT1::ContexteEvenements m_contexte;
};

TEST_F(DialogueDatesEssai, EachCommandOffersItsTabsAndOpensOnItsTechnique)
{
    const struct {
        int16_t commande;
        QString lettres;
        char courante;
    } cas[] = {{106, QStringLiteral("TN1"), 'T'}, {405, QStringLiteral("TN"), 'T'},
               {120, QStringLiteral("NTPX"), 'N'},
               {113, QStringLiteral("A1"), 'A'},  {186, QStringLiteral("AN1"), 'A'},  {112, QStringLiteral("PN1"), 'P'},
               {121, QStringLiteral("XN1"), 'X'}, {395, QStringLiteral("BN1"), 'B'},  {310, QStringLiteral("A1"), 'A'}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.commande);
        Modele m;
        Ouvrir(m, c.commande);
        EXPECT_EQ(m.lettres, c.lettres);
        EXPECT_EQ(m.LettreCourante(), QChar(c.courante));
    }
    // The general mode with every command available opens on the letter last accepted, or on
    // the first tab when that letter is not offered.
    const auto tout = [](int16_t) { return true; };
    for (const auto& [lettre, courante] : {std::pair{u'X', u'X'}, std::pair{u'Q', u'P'}}) {
        OptInt[98] = int16_t(lettre);
        Modele m;
        Ouvrir(m, 263, tout);
        EXPECT_EQ(m.lettres, QStringLiteral("PATBXN1"));
        EXPECT_EQ(m.LettreCourante(), QChar(courante));
    }
    // The multiple search with only the transits chosen (the heliocentric aspectarians, which keep
    // their availability, cannot run).
    OptStr[8] = QStringLiteral("0001");
    Modele m;
    Ouvrir(m, 296, [](int16_t c) { return c != 601 && c != 602; });
    EXPECT_EQ(m.lettres, QStringLiteral("TN1"));
    EXPECT_TRUE(m.dureeMultiOfferte);
    EXPECT_FALSE(m.panneaux[1].present);
}

TEST_F(DialogueDatesEssai, OkWithoutAChangeLeavesTheOptionsFileByteForByte)
{
    const auto tout = [](int16_t) { return true; };
    for (const int16_t commande : {106, 113, 186, 112, 121, 395, 405, 120, 263}) {
        SCOPED_TRACE(commande);
        // The tab accepted last is remembered: start from the tab the command opens on. The factory
        // stellium orbs (0) lie outside their range and come back as their defaults.
        Options(QStringLiteral("usine.dat"));
        Modele premier;
        Ouvrir(premier, commande, tout);
        const QChar lettre = premier.LettreCourante();
        ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, m_temp.path() + QStringLiteral("/usine.dat"), false));
        OptInt[98] = int16_t(lettre.unicode());
        OptInt2[26] = 100;
        OptInt2[25] = 20;
        const QByteArray avant = Options(QStringLiteral("avant.dat"));
        Modele m;
        Ouvrir(m, commande, tout);
        ASSERT_FALSE(m.Verifier().has_value());
        m.EnregistrerOptions();
        EXPECT_EQ(Options(QStringLiteral("apres.dat")), avant);
    }
}

// The presentation boxes of the natal aspects and of the natal houses of the first and second
// planet: offered by the command (a search with a natal chart and its natal points tab; the first
// planet's house not for the directions; no natal aspects for the rising and setting of 310), and
// what OK stores: the value of an offered box, the option as it was for a box not offered.
TEST_F(DialogueDatesEssai, TheNatalHouseAndNatalAspectBoxesFollowTheCommand)
{
    const struct {
        int16_t commande;
        bool aspects, maison1, maison2;
    } cas[] = {{106, true, true, true}, {112, true, false, true}, {113, true, false, false},
               {310, false, false, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.commande);
        OptInt[218] = OptInt[234] = OptInt[235] = 0;
        Modele m;
        Ouvrir(m, c.commande);
        ASSERT_TRUE(m.lettres.contains(u'1'));
        EXPECT_EQ(m.aspectsNatalsOfferts, c.aspects);
        EXPECT_EQ(m.maison1Offerte, c.maison1);
        EXPECT_EQ(m.maison2Offerte, c.maison2);
        m.aspectsNatals = m.maison1 = m.maison2 = true;
        ASSERT_FALSE(m.Verifier().has_value());
        m.EnregistrerOptions();
        EXPECT_EQ(OptInt[218], c.aspects ? 1 : 0);
        EXPECT_EQ(OptInt[235], c.maison1 ? 1 : 0);
        EXPECT_EQ(OptInt[234], c.maison2 ? 1 : 0);
    }
    // The list boxes are enabled for the two lists, the month number for the table of columns too.
    const struct {
        int16_t presentation;
        bool listes, mois;
    } presentations[] = {{0, true, true}, {1, true, true}, {2, false, true}, {4, false, false}, {6, false, false}};
    Modele m;
    Ouvrir(m, 106);
    for (const auto& p : presentations) {
        m.presentation = p.presentation;
        EXPECT_EQ(m.CasesListesActives(), p.listes) << p.presentation;
        EXPECT_EQ(m.NumeroMoisActif(), p.mois) << p.presentation;
    }
}

TEST_F(DialogueDatesEssai, TheTransitsPanelWritesItsDurationSortOrbsEventsAndAspects)
{
    Modele m;
    Ouvrir(m, 106);
    DialogueDates::Panneau& t = m.panneaux[3];
    ASSERT_TRUE(t.present);
    t.duree = QStringLiteral("18");
    t.tri = true;
    t.coefficient = QStringLiteral("150");
    m.ChoisirGenreOrbe(3, 2);
    ASSERT_FALSE(t.evenements.empty());
    t.evenements[0].coche = false;   // the house cusps, position 6
    for (DialogueDates::CaseAspect& a : t.aspects) a.coche = a.code == 1 || a.code == 4;
    ASSERT_FALSE(m.Verifier().has_value());
    m.EnregistrerOptions();
    EXPECT_EQ(OptInt2[55], 18);
    EXPECT_EQ(OptInt2[72], 150);
    EXPECT_EQ(OptInt2[182], 2);
    EXPECT_EQ(OptStr[30].at(0), u'1');
    EXPECT_EQ(OptStr[30].at(5), u'0');
    EXPECT_EQ(OptStr[34], QStringLiteral("01 04 "));
    // Fixed orbs leave no list with two dates.
    EXPECT_FALSE(m.listeDeuxDatesActive);
    // A length of 0 is stored as 1.
    Modele n;
    Ouvrir(n, 106);
    n.panneaux[3].duree = QStringLiteral("0");
    n.EnregistrerOptions();
    EXPECT_EQ(OptInt2[55], 1);
}

TEST_F(DialogueDatesEssai, ARefusedFieldStopsOkBeforeAnythingIsStored)
{
    const struct {
        int16_t commande;
        int16_t panneau;
        QString Modele::*champTexte;   // unused for the panel fields
        QString DialogueDates::Panneau::*champ;
        QString texte;
        QString controle;
        QString message;
    } cas[] = {
        {106, 3, nullptr, &DialogueDates::Panneau::duree, QStringLiteral("40000"), QStringLiteral("TxtDur(3)"),
         QStringLiteral("La durée doit être un nombre entier, 32767 au plus.")},
        {106, 3, nullptr, &DialogueDates::Panneau::coefficient, QStringLiteral("99999"), QStringLiteral("TxtOrb(3)"),
         QStringLiteral("Le coefficient d'orbe doit être un nombre entier entre -32500 et 32500.")},
        {113, 1, nullptr, &DialogueDates::Panneau::amasLongitude, QStringLiteral("60"),
         QStringLiteral("TxtOrbAmas(1)"), QStringLiteral("L'orbe d'amas doit être un nombre de degrés, 50 au plus.")},
        {113, 0, &Modele::dateDebut, nullptr, QStringLiteral("31.13.2024"), QStringLiteral("TxtDat"),
         QStringLiteral("Date incorrecte.")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.controle.toStdString());
        Modele m;
        Ouvrir(m, c.commande);
        const QByteArray avant = Options(QStringLiteral("avant.dat"));
        if (c.champ) m.panneaux[size_t(c.panneau)].*(c.champ) = c.texte;
        else m.*(c.champTexte) = c.texte;
        const auto refus = m.Verifier();
        ASSERT_TRUE(refus.has_value());
        EXPECT_EQ(refus->champ, c.controle);
        EXPECT_EQ(refus->message, c.message);
        EXPECT_EQ(Options(QStringLiteral("apres.dat")), avant);
    }
    // An aspectarian of progressions needs a point; the transit aspectarian 113 does not.
    Modele b;
    Ouvrir(b, 187);
    b.ChoisirTousPoints(2, false);
    const auto refus = b.Verifier();
    ASSERT_TRUE(refus.has_value());
    EXPECT_EQ(refus->message, QStringLiteral("Sélectionner au moins 1 planète"));
    Modele a;
    Ouvrir(a, 113);
    a.ChoisirTousPoints(1, false);
    EXPECT_FALSE(a.Verifier().has_value());
}

TEST_F(DialogueDatesEssai, AShiftClickTicksTheRangeFromTheLastBoxClicked)
{
    Modele m;
    Ouvrir(m, 106);
    ASSERT_GE(m.natals.size(), 8u);
    for (DialogueDates::CasePoint& b : m.natals) b.actif = true;
    // Right after opening, a Shift-click changes only its box.
    m.CliquerNatal(5, !m.natals[5].coche, true);
    for (DialogueDates::CasePoint& b : m.natals) b.coche = false;
    for (const auto& [premier, second] : {std::pair{3, 7}, std::pair{7, 3}}) {
        SCOPED_TRACE(testing::Message() << premier << " then " << second);
        for (DialogueDates::CasePoint& b : m.natals) b.coche = false;
        m.CliquerNatal(int16_t(premier), true, false);
        m.CliquerNatal(int16_t(second), true, true);
        for (int i = 0; i < int(m.natals.size()); ++i) EXPECT_EQ(m.natals[size_t(i)].coche, i >= 3 && i <= 7) << i;
    }
    Modele n;
    Ouvrir(n, 106);
    for (DialogueDates::CasePoint& b : n.natals) b.coche = false;
    n.CliquerNatal(6, true, true);
    for (int i = 0; i < int(n.natals.size()); ++i) EXPECT_EQ(n.natals[size_t(i)].coche, i == 6) << i;
}

// The natal points: a point whose body is the catalogue's code 186 is offered disabled and
// unticked; the heliocentric aspectarian hides and disables the points it cannot take (the Moon
// without its heliocentric option, the nodes), and keeps the Sun.
TEST_F(DialogueDatesEssai, NatalPointsTheTechniqueCannotTakeAreDisabled)
{
    const auto garde = TablePointsSupplementaires;
    const auto trouver = [](const Modele& m, int16_t code) -> const DialogueDates::CasePoint* {
        for (const DialogueDates::CasePoint& b : m.natals)
            if (b.code == code) return &b;
        return nullptr;
    };
    OptInt[259] = 0;
    for (int16_t p : {0, 1, 12}) OptStr[9][p] = OptStr[10][p] = u'2';
    const struct {
        int16_t commande, point;
        bool actif, visible;
    } cas[] = {
        {106, 0, true, true},   {106, 1, true, true},   {602, 0, true, true},
        {602, 1, false, false}, {602, 12, false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "command " << c.commande << " point " << c.point);
        Modele m;
        Ouvrir(m, c.commande);
        const DialogueDates::CasePoint* b = trouver(m, c.point);
        if (!b) {
            EXPECT_FALSE(c.visible) << "not offered";
            continue;
        }
        EXPECT_EQ(b->actif, c.actif);
        EXPECT_EQ(b->visible, c.visible);
        EXPECT_EQ(b->coche, c.actif);
    }
    // An extra point standing for body 186, offered in the list of points.
    const Restaurer<QString> ordre(OrdrePointsListe);
    OrdrePointsListe += QStringLiteral("30");
    OptStr[9][30] = OptStr[10][30] = u'2';
    TablePointsSupplementaires[30 - 24].Code = 186;
    Modele m;
    Ouvrir(m, 106);
    const DialogueDates::CasePoint* b = trouver(m, 30);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->actif);
    EXPECT_FALSE(b->coche);
    EXPECT_TRUE(b->visible);
    TablePointsSupplementaires[30 - 24].Code = 30;
    Modele autre;
    Ouvrir(autre, 106);
    ASSERT_NE(trouver(autre, 30), nullptr);
    EXPECT_TRUE(trouver(autre, 30)->actif);
    TablePointsSupplementaires = garde;
}

TEST_F(DialogueDatesEssai, TheAuthorsPresetsResetTheSignificatorsAndTheMethod)
{
    const struct {
        int16_t item;
        QChar planetes;
        int16_t methode, latitude, cle;
    } cas[] = {{0, u'2', 1, 4, 1}, {1, u'0', 2, 0, 0}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.item);
        OptStr[13] = QString(47, u'0');
        OptStr[13][12] = u'2';   // an other point chosen: dropped by the preset
        Modele m;
        Ouvrir(m, 112);
        m.PresetPrimaires(c.item);
        const QString s = OptStr[13];
        ASSERT_EQ(s.size(), 122);
        for (const int code : {0, 1, 16, 19, 20}) EXPECT_EQ(s.at(code), u'2') << code;
        for (int code = 2; code <= 9; ++code) EXPECT_EQ(s.at(code), c.planetes) << code;
        EXPECT_EQ(s.at(12), u'0');
        EXPECT_EQ(m.sens, 2);
        EXPECT_EQ(m.methode, c.methode);
        EXPECT_EQ(m.mondZod, 0);
        EXPECT_EQ(m.latitude, c.latitude);
        EXPECT_EQ(m.cle, c.cle);
        // The panel shows the preset's points.
        for (const DialogueDates::CasePoint& b : m.panneaux[4].points)
            if (b.code >= 2 && b.code <= 9) { EXPECT_EQ(b.coche, c.planetes == u'2') << b.code; }
    }
}

TEST_F(DialogueDatesEssai, TheSunTheMoonAndTheFortuneGoWithTheirSignificatorCodes)
{
    // The chart points chosen, no extra point offered: the three significator codes get boxes.
    OptStr[13] = QString(24, u'2') + QString(23, u'9');
    Modele m;
    Ouvrir(m, 112);
    auto index = [&m](int16_t code) {
        const auto& p = m.panneaux[4].points;
        for (size_t i = 0; i < p.size(); ++i)
            if (p[i].code == code) return int16_t(i);
        return int16_t(-1);
    };
    auto coche = [&m, &index](int16_t code) { return m.panneaux[4].points[size_t(index(code))].coche; };
    ASSERT_GE(index(120), 0);
    ASSERT_GE(index(16), 0);
    m.CliquerPoint(4, index(120), true);
    m.CliquerPoint(4, index(1), false);
    EXPECT_FALSE(coche(120));
    m.CliquerPoint(4, index(16), false);
    m.CliquerPoint(4, index(121), true);
    EXPECT_TRUE(coche(16));
    // Ticking the Sun or unticking 119 changes nothing else.
    m.CliquerPoint(4, index(119), false);
    m.CliquerPoint(4, index(0), true);
    EXPECT_FALSE(coche(119));
}

TEST_F(DialogueDatesEssai, TheAspectMenusAddTheirGroupAndClearAllUnticksThePanel)
{
    OptInt[92] = 0;
    Modele m;
    Ouvrir(m, 106);
    DialogueDates::Panneau& t = m.panneaux[3];
    m.ChoisirAspects(3, 7);
    for (const DialogueDates::CaseAspect& a : t.aspects) EXPECT_FALSE(a.coche) << a.code;
    EXPECT_EQ(m.ListeAspectsMenu(0), QStringLiteral("01,03,04,05,07,"));
    m.ChoisirAspects(3, 0);
    m.ChoisirAspects(3, 2);
    for (const DialogueDates::CaseAspect& a : t.aspects)
        EXPECT_EQ(a.coche, a.code == 1 || a.code == 3 || a.code == 4 || a.code == 5 || a.code == 7 || a.code == 10 ||
                               a.code == 11 || a.code == 13)
            << a.code;
    OptInt[92] = 23;
    EXPECT_EQ(m.ListeAspectsMenu(5), QString());
}

TEST_F(DialogueDatesEssai, TheSizeEstimateFollowsThePointsAndTheSpanAndLeavesTheOptions)
{
    Modele m;
    Ouvrir(m, 186);
    DialogueDates::Panneau& a = m.panneaux[1];
    ASSERT_TRUE(a.present);
    for (DialogueDates::CaseAspect& x : a.aspects) x.coche = x.code == 1 || x.code == 4;
    const QByteArray avant = Options(QStringLiteral("avant.dat"));
    const double jour = JourJulienSlot[1];
    int natals = 0;
    for (int16_t p = 0; p <= 46; ++p) natals += FC::PointSelectionne(false, 0, p, 2) ? 1 : 0;
    ASSERT_GT(natals, 0);
    const struct {
        int points;
        QString duree;
        int pas;   // the steps of the search: the Sun alone 3.5 days, with the Moon half a day
    } cas[] = {{1, QStringLiteral("12"), 104}, {3, QStringLiteral("12"), 730}, {3, QStringLiteral("24"), 1461}};
    ASSERT_GE(a.points.size(), 3u);
    EXPECT_EQ(a.points[0].code, 0);
    EXPECT_EQ(a.points[1].code, 1);
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.points << " points, " << c.duree.toStdString() << " months");
        for (size_t i = 0; i < a.points.size(); ++i) a.points[i].coche = int(i) < c.points;
        a.duree = c.duree;
        m.EstimerCalculs(1);
        const int paires = natals * c.points;
        EXPECT_EQ(a.commentaire, QStringLiteral("%1 x [ %2 Couples planétaires x 2 Aspects = %3 + 0 Amas ]")
                                     .arg(c.pas)
                                     .arg(paires)
                                     .arg(paires * 2));
        EXPECT_EQ(Options(QStringLiteral("apres.dat")), avant);
        EXPECT_EQ(JourJulienSlot[1], jour);
    }
}

// The transits to natal over a chart file step one moving point at a time against every natal
// point ticked: Mars alone against the natal points is one pair per natal point, not "0 Couples".
TEST_F(DialogueDatesEssai, TheEstimateOfTheChartFileSearchPairsTheMovingPointWithEachNatalPoint)
{
    Modele m;
    Ouvrir(m, 457);
    DialogueDates::Panneau& a = m.panneaux[1];
    ASSERT_TRUE(a.present);
    for (DialogueDates::CaseAspect& x : a.aspects) x.coche = x.code == 1 || x.code == 4;
    int natals = 0;
    for (int16_t p = 0; p <= 46; ++p) natals += FC::PointSelectionne(false, 0, p, 2) ? 1 : 0;
    ASSERT_GT(natals, 1);
    for (size_t i = 0; i < a.points.size(); ++i) a.points[i].coche = i == 0;
    m.EstimerCalculs(1);
    const QString paires = QStringLiteral(" x [ %1 Couples planétaires x 2 Aspects = %2 + 0 Amas ]")
                               .arg(natals)
                               .arg(natals * 2);
    EXPECT_TRUE(a.commentaire.endsWith(paires)) << a.commentaire.toStdString();
}

TEST_F(DialogueDatesEssai, TheLevel3AndConverseBoxesFollowTheCommandAndGoToTheNextTableOnOk)
{
    const struct {
        int16_t commande;
        bool niveau3, converse;
    } cas[] = {{106, true, true}, {98, true, false}, {401, true, false}, {113, false, true},
               {187, false, true}, {405, false, false}, {310, false, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.commande);
        // The level-3 box opens unticked whatever the last search did.
        RechercheSurNiveau3 = true;
        ConverseTableauSuivant = false;
        Modele m;
        Ouvrir(m, c.commande);
        EXPECT_EQ(m.niveau3Offert, c.niveau3);
        EXPECT_EQ(m.converseOffert, c.converse);
        EXPECT_FALSE(m.niveau3);
        RechercheSurNiveau3 = false;
        m.niveau3 = m.converse = true;
        ASSERT_FALSE(m.Verifier().has_value());
        m.EnregistrerOptions();
        EXPECT_EQ(RechercheSurNiveau3, c.niveau3);
        EXPECT_EQ(ConverseTableauSuivant, c.converse);
    }
    RechercheSurNiveau3 = ConverseTableauSuivant = false;
    // The natal points frame names the level-3 chart while the box is ticked; the commands whose
    // points belong to another chart keep its name.
    const struct {
        int16_t commande;
        bool niveau3;
        QString legende;
    } legendes[] = {
        {106, false, QStringLiteral("Thème Natal, Sélectionner les planètes ou points particuliers :")},
        {106, true, QStringLiteral("Thème de Niveau 3, Sélectionner les planètes ou points particuliers :")},
        {401, true, QStringLiteral("Révolution Solaire, Sélectionner les planètes ou points particuliers :")},
    };
    for (const auto& l : legendes) {
        Modele m;
        Ouvrir(m, l.commande);
        m.niveau3 = l.niveau3;
        EXPECT_EQ(m.LegendePointsNatal(), l.legende) << l.commande;
    }
    Modele m;
    Ouvrir(m, 106);
    EXPECT_EQ(m.legendeNiveau3, QStringLiteral("Calculer les aspects avec le thème de Niveau 3"));
}

namespace {
int16_t g_secondaire = -1;
bool EstSecondaireEssai(int16_t p) { return p == g_secondaire; }
}  // namespace

TEST_F(DialogueDatesEssai, AnAsteroidWhoseEphemerisMissesTheStartDateIsRefusedWithItsYears)
{
    // The ephemeris of the first point of the progressions panel runs from 2024-07-01 (day 8947.5
    // from J2000) to 2039-12-31 (day 14608.5), one value every 10 days: a start date is accepted
    // from 20 days after the first value to 20 days before the last.
    Modele base;
    Ouvrir(base, 187);
    ASSERT_FALSE(base.panneaux[2].points.empty());
    const int16_t code = base.panneaux[2].points.front().code;
    const EnteteCorpsEphemeride garde = EnteteEphemerides.Corps[0][size_t(code)];
    auto* const gardeService = FC::services.EstPointSecondaire;
    EnteteEphemerides.Corps[0][size_t(code)] = {8947.5, 14608.5, 10.0f, 0.0f};
    g_secondaire = code;
    FC::services.EstPointSecondaire = &EstSecondaireEssai;
    const QString nom = GestionOptions::NomPoint(code);
    const struct {
        const char* date;
        bool refuse;
    } cas[] = {{"01.01.2024", true}, {"10.07.2024", true}, {"01.01.2030", false}, {"15.12.2039", true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.date);
        Modele m;
        Ouvrir(m, 187);
        m.ChoisirTousPoints(2, false);
        m.panneaux[2].points.front().coche = true;
        m.dateDebut = QString::fromLatin1(c.date);
        const double jour = JourJulienSlot[1];
        const auto refus = m.Verifier();
        EXPECT_EQ(JourJulienSlot[1], jour);
        ASSERT_EQ(refus.has_value(), c.refuse);
        if (!refus) continue;
        EXPECT_EQ(refus->message,
                  QStringLiteral("La date de recherche doit être comprise entre 2024 et 2039 : ") + nom);
        EXPECT_EQ(refus->titre, QStringLiteral("Hors Limites"));
        EXPECT_EQ(refus->champ, QStringLiteral("PP"));
    }
    EnteteEphemerides.Corps[0][size_t(code)] = garde;
    FC::services.EstPointSecondaire = gardeService;
    g_secondaire = -1;
}

// The extra points 24-46 of the technique panels by their kind: an asteroid (secondary body) only
// while asteroid names were read, offered unticked in the transit aspectarian's own points even
// when never chosen ("9"), but in the symbolic directions only when chosen; a hypothetical planet
// in the aspectarian, never in the symbolic directions; an Arabic part only in the symbolic
// directions under start code 303; an extra point of no such kind never.
// The presentation of the results that OK leaves for the search: the one chosen when the page offers
// the choice; a list of dates when it does not, whatever another search saved in OptInt(91) (here
// the table of columns, 2): the transit/progressions aspectarian offers none, nor the primary
// directions but under start code 2, where choosing both senses hides it; the transits calendar
// is always a table of months.
TEST_F(DialogueDatesEssai, WithoutThePresentationChoiceTheResultsAreAListOfDates)
{
    const Restaurer<int32_t> demarrage(CodeDemarrage);
    const struct {
        int16_t commande, sens;   // sens: -1 left as stored
        int32_t demarrage;        // the primary directions offer the presentations under start code 2
        int16_t sortie;
    } cas[] = {{106, -1, 0, 2}, {400, -1, 0, 0}, {112, 0, 2, 2}, {112, 2, 2, 0}, {112, 0, 0, 0}, {405, -1, 0, 4}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "command " << c.commande << " sense " << c.sens);
        CodeDemarrage = c.demarrage;
        OptInt[91] = 2;
        OptInt[44] = 0;
        SortieRecherche = 6;
        Modele m;
        Ouvrir(m, c.commande);
        if (c.sens >= 0) m.ChoisirSens(c.sens);
        m.EnregistrerOptions();
        EXPECT_EQ(SortieRecherche, c.sortie);
        EXPECT_EQ(OptInt[91], 2) << "the saved presentation is kept for the searches that offer it";
    }
}

// The heliocentric aspectarians (601 transit/transit, 602 transit/natal) offer in their moving points
// none of the points a heliocentric chart cannot take: the Moon (unless OptInt 259 says it is taken)
// and the lunar nodes; the Sun and the planets stay. The geocentric aspectarian of the transits
// (186) offers them all.
TEST_F(DialogueDatesEssai, TheHeliocentricAspectariansOfferNoPointTheyCannotTake)
{
    const auto offerts = [](const Modele& m) {
        std::vector<int16_t> r;
        for (const DialogueDates::CasePoint& b : m.panneaux[1].points)
            if (b.code == 0 || b.code == 1 || b.code == 4 || b.code == 12) r.push_back(b.code);
        return r;
    };
    for (const size_t chaine : {size_t(19), size_t(100)}) {
        OptStr[chaine] = OptStr[chaine].leftJustified(47, u'9');
        for (const int p : {0, 1, 4, 12}) OptStr[chaine][p] = u'2';
    }
    const struct {
        int16_t commande, optInt259;
        std::vector<int16_t> offerts;   // of the Sun, the Moon, Mars and the node
    } cas[] = {{601, 0, {0, 4}}, {602, 0, {0, 4}}, {602, 1, {0, 1, 4}}, {186, 0, {0, 1, 4, 12}}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "command " << c.commande << " OptInt(259) " << c.optInt259);
        OptInt[259] = c.optInt259;
        Modele m;
        Ouvrir(m, c.commande);
        EXPECT_EQ(offerts(m), c.offerts);
    }
}

TEST_F(DialogueDatesEssai, ExtraPointsAreOfferedByTheirKind)
{
    const Restaurer<QString> ordre(OrdrePointsListe);
    OrdrePointsListe += QStringLiteral("30");
    const auto nomsGarde = NomsAsteroides;
    const int32_t demarrageGarde = CodeDemarrage;
    auto* const secondaireGarde = FC::services.EstPointSecondaire;
    const auto tableGarde = TablePointsSupplementaires;
    FC::services.EstPointSecondaire = &EstSecondaireEssai;
    const auto caseDe = [](const Modele& m, int16_t t) -> const DialogueDates::CasePoint* {
        for (const DialogueDates::CasePoint& b : m.panneaux[size_t(t)].points)
            if (b.code == 30) return &b;
        return nullptr;
    };
    const struct {
        const char* quoi;
        bool asteroide;
        int16_t type, code;
        bool noms;
        int32_t demarrage;
        int16_t commande, panneau, chaine;
        char ch;
        bool offert, coche;
    } cas[] = {
        {"asteroid, no names read", true, 0, 30, false, 0, 186, 1, 19, '2', false, false},
        {"asteroid, aspectarian, never chosen", true, 0, 30, true, 0, 186, 1, 19, '9', true, false},
        {"asteroid, aspectarian, chosen", true, 0, 30, true, 0, 186, 1, 19, '2', true, true},
        {"asteroid, symbolic directions, never chosen", true, 0, 30, true, 0, 121, 5, 18, '9', false, false},
        {"asteroid, symbolic directions, chosen", true, 0, 30, true, 0, 121, 5, 18, '2', true, true},
        {"Arabic part, symbolic directions, start 303", false, -1, 30, true, 303, 121, 5, 18, '9', true, false},
        {"Arabic part, symbolic directions", false, -1, 30, true, 0, 121, 5, 18, '2', false, false},
        {"Arabic part, aspectarian, start 303", false, -1, 30, true, 303, 186, 1, 19, '2', false, false},
        {"hypothetical planet, aspectarian, never chosen", false, -17, 72, true, 0, 186, 1, 19, '9', true, false},
        {"hypothetical planet, symbolic directions", false, -17, 72, true, 0, 121, 5, 18, '2', false, false},
        {"other extra point", false, 0, 30, true, 0, 186, 1, 19, '2', false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        g_secondaire = c.asteroide ? int16_t(30) : int16_t(-1);
        TablePointsSupplementaires[30 - 24].Type = c.type;
        TablePointsSupplementaires[30 - 24].Code = c.code;
        NomsAsteroides[0] = c.noms ? QStringLiteral("Cérès") : QString();
        CodeDemarrage = c.demarrage;
        QString& chaine = OptStr[c.chaine];
        if (chaine.size() < 47) chaine = chaine.leftJustified(47, u'9');
        chaine[30] = QChar::fromLatin1(c.ch);
        Modele m;
        Ouvrir(m, c.commande);
        const DialogueDates::CasePoint* b = caseDe(m, c.panneau);
        EXPECT_EQ(b != nullptr, c.offert);
        if (b) { EXPECT_EQ(b->coche, c.coche); }
    }
    g_secondaire = -1;
    NomsAsteroides = nomsGarde;
    CodeDemarrage = demarrageGarde;
    FC::services.EstPointSecondaire = secondaireGarde;
    TablePointsSupplementaires = tableGarde;
}

}  // namespace

}  // namespace essai_dialogue_dates
