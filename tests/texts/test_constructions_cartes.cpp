// The builders of the texts of two charts: the keys of a comparison, of its house overlays and of
// a solar return, in order, for small fixture charts (the keys, not their texts).

#include "outils_textes.h"
#include "common/OptionsVides.h"

#include "astro/Aspects.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "texts/Abreviations.h"
#include "texts/ConstructionsCartes.h"
#include "texts/DocumentTexte.h"
#include "texts/EnteteTexte.h"

#include <QDate>
#include <QLocale>
#include <cmath>

namespace essai_constructions_cartes {

namespace {

constexpr double kDegre = 3.14159265358979323846 / 180.0;

// Equal houses: slot 0 from 0 Capricorn (0 Aries opens house 4), slot 2 from 0 Aries. Shown
// points: the Sun and Mars in both charts, everything else hidden. Orbs: conjunction and
// opposition 8, trine and square 6, sextile 4, the minor aspects 2 (degrees).
class ConstructionsCartes : public DossiersTextes {
protected:
    void SetUp() override
    {
        DossiersTextes::SetUp();
        essai::ViderEtInstallerOptions();
        OrbesEssai();
        QString montres(47, u'0');
        montres[0] = montres[4] = u'2';
        for (size_t i = 4; i <= 22; ++i) OptStr[i] = montres;
        GestionShowTextes::InitAbreviations(1, true);
        FamilleTextes = 1;
        CommandeCarte = CommandeCourante = 85;
        CommandeAuxiliaire = 0;
        TypeDessinCarte = 0;
        GenerationTexteEnCours = false;
        GestionRTF::InitDocument();
        FichierTexteCourant = DossierProgramme + QStringLiteral("ComparaisonVelmorFR.rtf");
        for (size_t s : {0u, 2u}) {
            SystemeMaisonsSlot[s] = 0;
            LongitudePoint[s].fill(0);
        }
        for (size_t h = 0; h < 12; ++h) {
            CuspesSlot[0][h] = std::fmod(270.0 + 30.0 * double(h), 360.0) * kDegre;
            CuspesSlot[2][h] = 30.0 * double(h) * kDegre;
        }
        // The natal Sun at 15 Aries (house 4), Mars at 5 Scorpio (house 11).
        LongitudePoint[0][0] = 15.0 * kDegre;
        LongitudePoint[0][4] = 215.0 * kDegre;
        m_ligne = GestionShowTextes::ServicesEntete.LigneChoix;
        GestionShowTextes::ServicesEntete.LigneChoix = [this](int16_t) { return m_choix; };
        SlotsAspects[0] = SlotsAspects[1] = 0;
    }
    void TearDown() override
    {
        GestionShowTextes::ServicesEntete.LigneChoix = m_ligne;
        for (size_t s : {0u, 2u}) LongitudePoint[s].fill(0);
        GestionRTF::EffacerDocument();
        FC::InstallerTableauxOptions(nullptr, 0, nullptr, 0);
        essai::ViderOptions();
        CommandeCarte = CommandeCourante = 254;
        DossiersTextes::TearDown();
    }
    // The keys of section 0, each after the title entry that announces it.
    QStringList Clefs()
    {
        QStringList c;
        for (int i = 1; i <= DocumentTexte.NbClefs[0]; ++i) {
            const QString e = DocumentTexte.Clefs[0][i];
            if (e.contains(QStringLiteral("|TI|"))) {
                ++m_titres;
                continue;
            }
            c << e;
        }
        return c;
    }
    QString m_choix;
    int m_titres = 0;

private:
    std::function<QString(int16_t)> m_ligne;
};

TEST_F(ConstructionsCartes, TheComparisonGivesItsAspectsAndHouseOverlaysInOrder)
{
    // The second chart's Sun at 20 Aquarius (house 2 of the natal chart), Mars at 15 Cancer
    // (house 7): Mars squares the natal Sun exactly; no other pair is within its orb.
    LongitudePoint[2][0] = 320.0 * kDegre;
    LongitudePoint[2][4] = 105.0 * kDegre;
    const QString deg = QStringLiteral("\u00b0");
    struct Cas {
        int16_t commande;
        const char* choix;
        QStringList attendu;
    } cas[] = {
        {422, "01", {QStringLiteral("MAR^SOL") + deg + QStringLiteral("090")}},
        {442, "01", {QStringLiteral("MAR^SOL") + deg + QStringLiteral("---")}},
        // Group 2: the natal points in the second chart's houses; group 3 the reverse.
        {442, "0011",
         {QStringLiteral("SOL") + deg + QStringLiteral("M01^"), QStringLiteral("MAR") + deg + QStringLiteral("M08^"),
          QStringLiteral("SOL^M02") + deg, QStringLiteral("MAR^M07") + deg}},
        // The overlays belong to command 442 only.
        {422, "0011", {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.commande << " " << c.choix);
        GestionRTF::InitDocument();
        CommandePrecedente = c.commande;
        m_choix = QString::fromLatin1(c.choix);
        m_titres = 0;
        GestionShowTextes::ClefsComparaison();
        const QStringList clefs = Clefs();
        EXPECT_EQ(clefs, c.attendu) << qPrintable(clefs.join(u' '));
        EXPECT_EQ(m_titres, clefs.size()) << "a title before every key";
    }
}

TEST_F(ConstructionsCartes, TheSolarReturnReadsItsFirstHouseAgainstTheNatalChart)
{
    CommandeCarte = CommandeCourante = 83;
    CommandePrecedente = 423;
    // The return Sun at 10 Aries (return house 1, natal house 4: conjunct the natal Sun), the
    // return Mars at 15 Cancer (return house 4: square the return Sun, 5 degrees from exact).
    LongitudePoint[2][0] = 10.0 * kDegre;
    LongitudePoint[2][4] = 105.0 * kDegre;
    const QString deg = QStringLiteral("\u00b0");
    SlotsAspects[0] = 7;
    SlotsAspects[1] = 8;
    struct Cas {
        const char* choix;   // group 2 the first return house, 14 the natal pass, 15 the return pass
        QStringList attendu;
    } cas[] = {
        {"001000000000001",
         {QStringLiteral("M01^M04") + deg, QStringLiteral("M01^BEL"), QStringLiteral("SOL^M04") + deg,
          QStringLiteral("SOL^BEL"), QStringLiteral("SOL^SOL") + deg + QStringLiteral("000")}},
        {"0010000000000011",
         {QStringLiteral("M01^M04") + deg, QStringLiteral("M01^BEL"), QStringLiteral("SOL^M04") + deg,
          QStringLiteral("SOL^M01^"), QStringLiteral("SOL^BEL"),
          QStringLiteral("SOL^SOL") + deg + QStringLiteral("000"),
          QStringLiteral("SOL^MAR^---")}},
        // The return pass alone: no natal house, the return house and the return aspects.
        {"0010000000000001",
         {QStringLiteral("M01^BEL"), QStringLiteral("SOL^M01^"), QStringLiteral("SOL^BEL"),
          QStringLiteral("SOL^MAR^---")}},
        // No house chosen: no key.
        {"000000000000001", {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.choix);
        GestionRTF::InitDocument();
        m_choix = QString::fromLatin1(c.choix);
        GestionShowTextes::ClefsRevolution();
        const QStringList clefs = Clefs();
        EXPECT_EQ(clefs, c.attendu) << qPrintable(clefs.join(u' '));
        EXPECT_EQ(SlotsAspects[0], 7) << "the aspect slots are put back";
        EXPECT_EQ(SlotsAspects[1], 8);
    }
}

}  // namespace

namespace {

// The degree texts: each listed point's degree, counted from 1 (from 0 under start code 349),
// in each chosen degree module after a title with the point's name.
TEST_F(ConstructionsCartes, TheDegreeTextsGiveTheDegreeOfEachPointInEachChosenModule)
{
    const QString ordre = OrdrePointsListe;
    OrdrePointsListe = QStringLiteral("0004");
    CommandePrecedente = 425;
    SlotCourant = 0;
    LongitudePoint[0][0] = 0.5 * kDegre;   // the Sun at 0 degrees 30 minutes of Aries
    m_choix = QStringLiteral("01001");     // the first and the fourth degree modules
    struct Cas {
        int32_t code;
        QStringList attendu;
    } cas[] = {{0, {QStringLiteral("001"), QStringLiteral("001"), QStringLiteral("216"), QStringLiteral("216")}},
               {349, {QStringLiteral("000"), QStringLiteral("000"), QStringLiteral("215"), QStringLiteral("215")}}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.code);
        CodeDemarrage = c.code;
        GestionRTF::InitDocument();
        m_titres = 0;
        GestionShowTextes::ClefsMonomeres();
        const QStringList clefs = Clefs();
        EXPECT_EQ(clefs, c.attendu) << qPrintable(clefs.join(u' '));
        EXPECT_EQ(m_titres, 4);
        EXPECT_EQ(NomModuleTexte.toStdString(), "Mono_Vol");
    }
    CodeDemarrage = 0;
    OrdrePointsListe = ordre;
}

}  // namespace

namespace {

// The general summary: its entries for the chart levels of the window, in order (the date, the
// level's aspect slots, its title and its summary keys with the level's digit).
TEST_F(ConstructionsCartes, TheGeneralSummaryListsTheChosenSummariesOfEachChartLevel)
{
    CommandePrecedente = 448;
    const auto niveaux = GestionShowTextes::CommandesNiveauxTexte;
    const int16_t fenetre = CommandeFenetre;
    GestionShowTextes::LibellesNiveauxDonnees = {QString(), QString(), QStringLiteral("Natal"),
                                                 QStringLiteral("Transits"), QStringLiteral("Progressions")};
    // Today in the long form of the French texts (CLDR's "EEEE d MMMM y" and its French names),
    // whatever the language of the system.
    static const char* const kJours[7] = {"lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"};
    static const char* const kMois[12] = {"janvier", "f\u00e9vrier", "mars", "avril", "mai", "juin", "juillet",
                                          "ao\u00fbt", "septembre", "octobre", "novembre", "d\u00e9cembre"};
    const QDate aujourdhui = QDate::currentDate();
    const QString date = QStringLiteral("DATE|LE|%1 %2 %3 %4")
                             .arg(QString::fromUtf8(kJours[aujourdhui.dayOfWeek() - 1]))
                             .arg(aujourdhui.day())
                             .arg(QString::fromUtf8(kMois[aujourdhui.month() - 1]))
                             .arg(aujourdhui.year());
    CentreSlot[1] = 1;   // the second chart has no houses
    struct Cas {
        int16_t fenetre;
        int16_t niveau1;   // the command of the window's second level (345 empty)
        const char* choix;
        QStringList attendu;
    } cas[] = {
        // A plain natal window with the date, the first chart and the planets chosen.
        {254, 345, "10100001", {date, QStringLiteral("PLANETES0")}},
        // The first and second charts, titles and every summary but the strengths; the second
        // chart has no houses.
        {254, 85, "00110111110",
         {QStringLiteral("TITRE PARAGRAPHE|TI|Natal"), QStringLiteral("INFORMATIONS0"), QStringLiteral("PLANETES0"),
          QStringLiteral("MAISONS0"), QStringLiteral("ASPECTS0"), QStringLiteral("~NIV1:7"), QStringLiteral("~NIV2:8"),
          QStringLiteral("TITRE PARAGRAPHE|TI|Transits"), QStringLiteral("INFORMATIONS1"), QStringLiteral("PLANETES1"),
          QStringLiteral("ASPECTS1")}},
        // With the second level empty, the second chart is read from level 2.
        {254, 345, "00010001", {QStringLiteral("~NIV1:7"), QStringLiteral("~NIV2:8"), QStringLiteral("PLANETES2")}},
        // Window 637: the first choice reads level 3, the second level 2, the third level 3.
        {637, 345, "00111001", {QStringLiteral("PLANETES3"), QStringLiteral("~NIV1:7"), QStringLiteral("~NIV2:8"),
                                 QStringLiteral("PLANETES2"), QStringLiteral("~NIV1:7"), QStringLiteral("~NIV2:8"),
                                 QStringLiteral("PLANETES3")}},
        // Nothing chosen: no entry.
        {254, 345, "00000000000", {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.fenetre << " " << c.choix);
        CommandeFenetre = c.fenetre;
        GestionShowTextes::CommandesNiveauxTexte = {254, c.niveau1, 345, 345};
        GestionRTF::InitDocument();
        m_choix = QString::fromLatin1(c.choix);
        SlotsAspects[0] = SlotsAspects[1] = 5;
        GestionShowTextes::AjouterSectionDonnees(7, 8);
        QStringList clefs;
        for (int i = 1; i <= DocumentTexte.NbClefs[0]; ++i) clefs << DocumentTexte.Clefs[0][i];
        EXPECT_EQ(clefs, c.attendu) << qPrintable(clefs.join(u' '));
        if (!c.attendu.isEmpty()) { EXPECT_EQ(SlotsAspects[0], 0) << "the summary reads each chart's own aspects"; }
        for (int i = 1; i <= DocumentTexte.NbClefs[0]; ++i)
            if (DocumentTexte.Clefs[0][i].startsWith(QStringLiteral("PLANETES"))) {
                EXPECT_EQ(DocumentTexte.Sources[0][i].toStdString(),
                          "R\u00e9capitulatif g\u00e9n\u00e9ral des positions");
            }
    }
    CentreSlot[1] = 0;
    CommandeFenetre = fenetre;
    GestionShowTextes::CommandesNiveauxTexte = niveaux;
    GestionShowTextes::LibellesNiveauxDonnees = {};
}

}  // namespace

namespace {

// The same comparison in the English spellings of the keys (the English abbreviation table of
// the language library: the Sun "SUN", Mars "MAR").
TEST_F(ConstructionsCartes, TheComparisonKeysInEnglishSpelling)
{
    LongitudePoint[2][0] = 320.0 * kDegre;
    LongitudePoint[2][4] = 105.0 * kDegre;
    GestionShowTextes::InitAbreviations(2, true);
    const QString deg = QStringLiteral("\u00b0");
    CommandePrecedente = 422;
    m_choix = QStringLiteral("01");
    GestionRTF::InitDocument();
    GestionShowTextes::ClefsComparaison();
    EXPECT_EQ(Clefs(), QStringList{QStringLiteral("MAR^SUN") + deg + QStringLiteral("090")});
    CommandePrecedente = 442;
    m_choix = QStringLiteral("0001");
    GestionRTF::InitDocument();
    GestionShowTextes::ClefsComparaison();
    // The second chart's points in the natal houses, the English house letter "H".
    EXPECT_EQ(Clefs(), (QStringList{QStringLiteral("SUN^H02") + deg, QStringLiteral("MAR^H07") + deg}));
    GestionShowTextes::InitAbreviations(1, true);
}

}  // namespace

}  // namespace essai_constructions_cartes
