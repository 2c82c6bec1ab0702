// The author portraits: the keys of the Telmane portrait's natal, forecast, couple and
// solar-return sections and of the children's portrait for small fixture charts (the keys, not
// their texts), in French keys, with the strengths given by the fixture in place of the strengths
// subsystem.

#include "outils_textes.h"
#include "common/OptionsVides.h"

#include "astro/Aspects.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "options/Options.h"
#include "texts/Abreviations.h"
#include "texts/CreationTexte.h"
#include "texts/DocumentTexte.h"
#include "texts/EnteteTexte.h"
#include "texts/PortraitTelmane.h"
#include "techniques/ReglesTraditionnelles.h"

#include <QFile>
#include <cmath>

namespace essai_portraits {

namespace {

constexpr double kDegre = 3.14159265358979323846 / 180.0;
const QString kDeg = QStringLiteral("\u00b0");

// Equal houses from 0 Aries in slots 0 and 2 (house n opens at 30(n-1) degrees); every point at
// a place of its own far from the others (no aspect within any orb) unless a case moves it.
class Portraits : public DossiersTextes {
protected:
    void SetUp() override
    {
        DossiersTextes::SetUp();
        essai::ViderEtInstallerOptions();
        OrbesEssai();
        OptStr[4] = QString(47, u'2');
        GestionShowTextes::InitAbreviations(1, true);
        FamilleTextes = 0;
        GenerationTexteEnCours = false;
        GestionRTF::InitDocument();
        FichierTexteCourant = DossierProgramme + QStringLiteral("TlmTxtFR.rtf");
        Disposer();
        m_forces = {};
        TelmaneForvic::ServicesPortrait.ForcesSelonMethode = [this](int16_t) { return m_forces; };
        m_ligne = GestionShowTextes::ServicesEntete.LigneChoix;
        GestionShowTextes::ServicesEntete.LigneChoix = [this](int16_t) { return m_choix; };
        SlotCourant = 0;
        SlotsAspects[0] = SlotsAspects[1] = 0;
        NbAspects = 0;
    }
    void TearDown() override
    {
        TelmaneForvic::ServicesPortrait.ForcesSelonMethode = nullptr;
        GestionShowTextes::ServicesEntete.LigneChoix = m_ligne;
        for (size_t s = 0; s < 3; ++s) {
            LongitudePoint[s].fill(0);
            VitessePoint[s].fill(0);
        }
        NbAspects = 0;
        GestionRTF::EffacerDocument();
        FC::InstallerTableauxOptions(nullptr, 0, nullptr, 0);
        essai::ViderOptions();
        DossiersTextes::TearDown();
    }
    // Equal houses from 0 Aries in every slot; the Sun to Pluto in the middle of the signs Aries,
    // Taurus, Gemini, Cancer, Virgo, Libra, Scorpio, Sagittarius, Capricorn and Aquarius; the MC at
    // 271, the Ascendant at 1.5; the document emptied.
    void Disposer()
    {
        static constexpr double kPlanetes[10] = {15, 45, 75, 105, 165, 195, 225, 255, 285, 315};
        for (size_t s = 0; s < 3; ++s) {
            SystemeMaisonsSlot[s] = 0;
            LongitudePoint[s].fill(0);
            VitessePoint[s].fill(0.01f);
            for (size_t h = 0; h < 12; ++h) CuspesSlot[s][h] = 30.0 * double(h) * kDegre;
            for (size_t p = 0; p <= 9; ++p) LongitudePoint[s][p] = kPlanetes[p] * kDegre;
            LongitudePoint[s][19] = 271.0 * kDegre;
            LongitudePoint[s][20] = 1.5 * kDegre;
        }
        NbAspects = 0;
        GestionRTF::InitDocument();
    }
    // The other planets of a slot 15 degrees past each multiple of 30 from a planet: none in
    // aspect with it within any orb of the portraits.
    void Eloigner(int16_t slot, int16_t planete)
    {
        const double base = LongitudePoint[size_t(slot)][size_t(planete)] / kDegre;
        for (int16_t p = 0; p <= 9; ++p)
            if (p != planete) Placer(slot, p, base + 15 + 30.0 * p);
    }
    void Placer(int16_t slot, int16_t point, double degres)
    {
        LongitudePoint[size_t(slot)][size_t(point)] = degres * kDegre;
    }
    QStringList Section(int16_t s) const
    {
        QStringList c;
        for (int i = 1; i <= DocumentTexte.NbClefs[size_t(s)]; ++i) c << DocumentTexte.Clefs[size_t(s)][i];
        return c;
    }
    TelmaneForvic::ForcesPlanetes m_forces{};
    QString m_choix;

private:
    std::function<QString(int16_t)> m_ligne;
};

TEST_F(Portraits, TheAscendantNearASignBoundaryLinksBothSigns)
{
    struct Cas {
        double asc;
        QStringList attendu;
    } cas[] = {
        {0.5, {"INTRO ASC", "LIEN ASC", "ASC BEL", "ASC POI", "SEP<CR>"}},
        {1.0, {"INTRO ASC", "ASC BEL", "SEP<CR>"}},
        {29.0, {"INTRO ASC", "ASC BEL", "SEP<CR>"}},
        {89.5, {"INTRO ASC", "LIEN ASC", "ASC GEM", "ASC CAN", "SEP<CR>"}},
        {359.5, {"INTRO ASC", "LIEN ASC", "ASC POI", "ASC BEL", "SEP<CR>"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.asc);
        Placer(0, 20, c.asc);
        TelmaneForvic::SectionNatale(1);
        EXPECT_EQ(Section(1).mid(0, c.attendu.size()), c.attendu);
    }
}

TEST_F(Portraits, TheSunBlockTakesOnlyTheAspectsItsPatternAccepts)
{
    // The worked example: an Ascendant at 29.5 Gemini, the Sun in Leo conjunct the Moon within
    // 11 degrees (the orb of 12 of that pair).
    Placer(0, 20, 89.5);
    Placer(0, 0, 130);
    Eloigner(0, 0);
    Placer(0, 1, 141);
    TelmaneForvic::SectionNatale(1);
    EXPECT_EQ(Section(1), (QStringList{"INTRO ASC", "LIEN ASC", "ASC GEM", "ASC CAN", "SEP<CR>", "INTRO SOL",
                                       "SOL LIO", "SOL LUN 000"}));

    struct Cas {
        int16_t autre;
        double position;   // of the other planet, the Sun at 130
        QString attendu;   // "" none
    } cas[] = {
        {4, 141, ""},                   // Sun-Mars conjunction of 11 degrees: orb 10
        {4, 139.5, "SOL MAR 000"},
        {3, 190, ""},                   // Sun-Venus sextile: "6" takes conjunctions only
        {3, 133, "SOL VEN 000"},
        {2, 131, ""},                   // the Sun is never paired with Mercury
        {5, 160, ""},                   // a semi-sextile never gives a key
        {5, 280, ""},                   // nor a quincunx
        {6, 250, "SOL SAT +++"},        // trine, orb 7
        {6, 257.001, ""},               // a deviation at the orb
        {6, 40, "SOL SAT ---"},         // square, deviation 0
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.autre << " at " << c.position);
        Disposer();
        Placer(0, 0, 130);
        Eloigner(0, 0);
        Placer(0, c.autre, c.position);
        TelmaneForvic::SectionNatale(1);
        const QStringList s = Section(1);
        QStringList aspects;
        for (const QString& k : s)
            if (k.startsWith(QStringLiteral("SOL ")) && k.size() == 11 && k != QStringLiteral("SOL LIO")) aspects << k;
        EXPECT_EQ(aspects, c.attendu.isEmpty() ? QStringList{} : QStringList{c.attendu});
    }
}

TEST_F(Portraits, TheMoonMercuryAndVenusSectionsNeverNameTheSun)
{
    // Every planet at 100 degrees: all conjunct.
    for (int16_t p = 0; p <= 9; ++p) Placer(0, p, 100);
    const struct {
        int16_t section;
        QStringList attendu;
    } cas[] = {
        {2, {"INTRO LUN", "LUN CAN", "LUN MAR 000", "LUN JUP 000", "LUN SAT 000", "LUN URA 000", "LUN NEP 000",
             "LUN PLU 000"}},
        // The Mercury and Venus patterns take the Moon (the Moon's own pattern takes neither).
        {3, {"INTRO MER", "MER CAN", "MER LUN 000", "MER VEN 000", "MER MAR 000", "MER JUP 000", "MER SAT 000",
             "MER URA 000", "MER NEP 000", "MER PLU 000"}},
        {4, {"INTRO VEN", "VEN CAN", "VEN LUN 000", "VEN MER 000", "VEN MAR 000", "VEN JUP 000", "VEN SAT 000",
             "VEN URA 000", "VEN NEP 000", "VEN PLU 000"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.section);
        TelmaneForvic::SectionNatale(c.section);
        EXPECT_EQ(Section(c.section), c.attendu);
    }
}

TEST_F(Portraits, TheDominantsAndTheActivitySectionRankByStrength)
{
    // Jupiter and Mercury equally strongest: the lower point number (Mercury) comes first.
    m_forces = {10, 20, 50, 5, 30, 50, 1, 2, 3, 4};
    TelmaneForvic::DebuterPortrait();
    TelmaneForvic::SectionNatale(0);
    EXPECT_EQ(Section(0), (QStringList{"INT DOMIN1", "MER DOM", "INT DOMIN2", "JUP DOM"}));

    // Section 5: Mars's block (Mars at 165 Virgo: a square to Mercury and Uranus, a sextile to
    // Saturn, a trine to Neptune; the Moon and Venus are not in its pattern), two " PRO" planets,
    // three houses and three signs. House scores: each planet's strength in its house, plus the
    // strength of the modern ruler of the house's cusp: house 3 (Mercury 50, cusp Gemini: Mercury
    // 50) 100, house 6 (Mars 30, Virgo: Mercury 50) 80, house 7 (Jupiter 50, Libra: Venus 5) 55,
    // house 9 (Uranus 2, Sagittarius: Jupiter 50) 52. Sign scores likewise with the sign's ruler.
    TelmaneForvic::SectionNatale(5);
    EXPECT_EQ(Section(5), (QStringList{"INTRO MAR", "MAR VIE", "MAR MER ---", "MAR SAT +++", "MAR URA ---",
                                       "MAR NEP +++", "INTRO PLA", "MER PRO", "JUP PRO", "INTRO MAI", "M03", "M06",
                                       "M07", "INTRO SIG", "GEM", "VIE", "BAL"}));
    TelmaneForvic::TerminerPortrait();
}

TEST_F(Portraits, WithoutStrengthsNoPlanetIsRated)
{
    TelmaneForvic::ServicesPortrait.ForcesSelonMethode = nullptr;
    TelmaneForvic::SectionNatale(0);
    EXPECT_EQ(Section(0), (QStringList{"INT DOMIN1", "INT DOMIN2"}));
}

TEST_F(Portraits, TheEightSectorSystemRanksOnlyItsEightHouses)
{
    SystemeMaisonsSlot[0] = 18;
    for (size_t h = 0; h < 8; ++h) CuspesSlot[0][h] = 45.0 * double(h) * kDegre;
    m_forces = {10, 20, 50, 5, 30, 50, 1, 2, 3, 4};
    TelmaneForvic::DebuterPortrait();
    TelmaneForvic::SectionNatale(5);
    const QStringList s = Section(5);
    ASSERT_GE(s.size(), 9);
    for (const QString& h : s.mid(6, 3)) EXPECT_LE(h.mid(1).toInt(), 8) << h.toStdString();
    TelmaneForvic::TerminerPortrait();
}

TEST_F(Portraits, DebutAndEndOfAPortraitHoldTheHouseDirectionOption)
{
    OptInt[71] = 2;
    TelmaneForvic::DebuterPortrait();
    EXPECT_EQ(OptInt[71], 1);
    TelmaneForvic::TerminerPortrait();
    EXPECT_EQ(OptInt[71], 2);
}

TEST_F(Portraits, ForecastAspectsGoToTheSectionOfTheirDuration)
{
    // The transiting Jupiter trine the natal Sun at 15: at 135 exact; slot 2 (sixty days later)
    // at 135 too when the aspect persists, far away when not. Jupiter's orb: 3 x 1.2 = 3.6.
    struct Cas {
        double premier, second;
        float vitesse;
        int16_t section;
    } cas[] = {
        {135, 135.5, 0.01f, 8},   // present at both dates
        {137.5, 200, 0.01f, 6},   // only at the first, beyond two thirds of the orb (2.41), direct
        {135.5, 200, 0.01f, 7},   // only at the first, well within its orb
        {137.5, 200, -0.01f, 7},  // retrograde: never wide
    };
    const QString clef = QStringLiteral("JUP^SOL") + kDeg + QStringLiteral("+++");
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.premier << " " << c.second << " " << c.vitesse);
        Disposer();
        Placer(1, 5, c.premier);
        VitessePoint[1][5] = c.vitesse;
        Placer(2, 5, c.second);
        TelmaneForvic::SectionsPrevisions(1.2f);
        for (int16_t s : {6, 7, 8})
            EXPECT_EQ(Section(s).filter(QStringLiteral("JUP^SOL")), s == c.section ? QStringList{clef} : QStringList{});
        // Slot 2 is left as slot 1.
        EXPECT_EQ(LongitudePoint[2][5], LongitudePoint[1][5]);
    }
}

TEST_F(Portraits, ForecastMarksOfAnglesAndPatterns)
{
    struct Cas {
        int16_t transit, natal;
        double ecart;       // transiting minus natal, degrees
        QString attendu;    // "" none
    } cas[] = {
        {6, 19, 90, QStringLiteral("SAT^MC.") + kDeg + QStringLiteral("090")},
        {4, 6, 180, QStringLiteral("MAR^SAT") + kDeg + QStringLiteral("180")},
        {3, 20, 90, QStringLiteral("VEN^ASC") + kDeg + QStringLiteral("090")},
        {3, 20, 120, ""},                // "f": conjunction and square only
        {1, 0, 0, ""},                   // the Moon never gives a key
        {5, 12, 0, ""},                  // nor an aspect to the natal node
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.transit << " " << c.natal << " " << c.ecart);
        Disposer();
        for (int16_t p : {12, 14, 16}) Placer(0, p, 31.0 + p);
        Placer(0, c.natal, 10);
        Placer(1, c.transit, 10 + c.ecart);
        TelmaneForvic::SectionsPrevisions(1.2f);
        QStringList toutes = Section(6) + Section(7) + Section(8);
        toutes.removeIf([&c](const QString& k) {
            return !k.startsWith(TableAbreviations[c.transit] + u'^' + TableAbreviations[c.natal]);
        });
        EXPECT_EQ(toutes, c.attendu.isEmpty() ? QStringList{} : QStringList{c.attendu});
    }
}

TEST_F(Portraits, CoupleAspectsNameTheLowerPointFirst)
{
    // The partner's Moon trine the natal Sun: the lower point first, whichever chart.
    Placer(0, 0, 10);
    Placer(1, 1, 130);
    TelmaneForvic::SectionCouple(1.0f);
    EXPECT_TRUE(Section(9).contains(QStringLiteral("SOL") + kDeg + QStringLiteral("LUN^+++")))
        << Section(9).join(u',').toStdString();
}

TEST_F(Portraits, ACoupleWithNoCounterIsHarmony)
{
    // The natal planets 0..6 in Aries, Taurus, Gemini ...; the partner's in signs 2 or more away
    // from each of them except opposite, and no aspect within the transit orbs: the natal planets
    // all in Aries (0..6 within 6 degrees) and the partner's all in Cancer, more than 4 degrees
    // past the square.
    for (int16_t p = 0; p <= 9; ++p) Placer(0, p, 1 + 0.5 * p);
    for (int16_t p = 0; p <= 9; ++p) Placer(1, p, 105 + 0.5 * p);
    Placer(0, 20, 200);
    Placer(0, 19, 290);
    TelmaneForvic::SectionCouple(1.0f);
    EXPECT_EQ(Section(9), (QStringList{"INTRO ASP", "HARMONIE"}));
}

TEST_F(Portraits, TheSolarReturnNamesTheReturnAscendantAndCrowdedHouses)
{
    // Natal equal houses from 0 Aries; the return chart's houses from 0 Aries too. The return
    // Ascendant at 215 (Scorpio) falls in natal house 8; four planets in return house 12.
    Placer(2, 20, 215);
    for (int16_t p = 0; p <= 9; ++p) Placer(2, p, p < 4 ? 335 + p : 15 + 30.0 * (p - 4));
    TelmaneForvic::SectionRevolutionSolaire();
    const QStringList s = Section(10);
    ASSERT_GE(s.size(), 14);
    EXPECT_EQ(s.mid(0, 4), (QStringList{"RS:INTRO", QStringLiteral("RS:ASC^M08") + kDeg,
                                        QStringLiteral("RS:ASC^SCO") + kDeg, "RS:PLA^M12^"}));
    EXPECT_EQ(s[4], QStringLiteral("RS:SOL^M12^"));
    EXPECT_EQ(s[8], QStringLiteral("RS:MAR^M01^"));
    EXPECT_EQ(s.size(), 14);
    // Three planets in a house give no crowd key.
    Disposer();
    Placer(2, 20, 215);
    for (int16_t p = 0; p <= 9; ++p) Placer(2, p, p < 3 ? 335 + p : 15 + 30.0 * (p - 3));
    TelmaneForvic::SectionRevolutionSolaire();
    for (const QString& k : Section(10)) EXPECT_FALSE(k.startsWith(QStringLiteral("RS:PLA"))) << k.toStdString();
}

// ---- The children's portrait ------------------------------------------------------------------

class PortraitEnfant : public Portraits {
protected:
    void SetUp() override
    {
        Portraits::SetUp();
        FamilleTextes = 7;
        GestionRTF::InitDocument();
        FichierTexteCourant = DossierProgramme + QStringLiteral("EnfTxtFR.rtf");
        ComplementsSlot[0].Sexe = QStringLiteral("M");
        // The default rulership scheme in the emptied options (Mars rules Aries ...).
        I8::ReparerTablesMaitrises();
    }
    void TearDown() override
    {
        ComplementsSlot[0].Sexe.clear();
        Portraits::TearDown();
    }
    QStringList Aspect(int16_t mode, int16_t p, int16_t q, int16_t code)
    {
        GestionRTF::InitDocument();
        TelmaneForvic::AjouterAspectEnfant(mode, QStringLiteral("M"), p, q, code);
        return Section(0);
    }
};

TEST_F(PortraitEnfant, TheKeysOfOneAspect)
{
    TelmaneForvic::MaitresAscendant = {4, -1};   // Mars rules the Ascendant
    struct Cas {
        int16_t mode, p, q, code;
        QStringList attendu;
    } cas[] = {
        {1, 0, 8, 5, {"SOL NEP 0++"}},
        {1, 0, 8, 1, {"SOL NEP 0++"}},
        {1, 0, 8, 4, {"SOL NEP --- GEN", "SOL NEP --- M", "SOL NEP --- SUITE"}},
        {3, 8, 9, 1, {}},
        {1, 0, 5, 3, {"SOL JUP 0++ GEN", "SOL JUP 0++ M"}},
        {2, 5, 2, 4, {"JUP MER ---"}},
        // An opposition to the Ascendant's ruler: its "MAS" keys, then the aspect.
        {1, 0, 4, 7, {"MAS SOL180GEN", "MAS SOL180 M", "SOL MAR --- GEN", "SOL MAR --- M", "SOL MAR --- SUITE"}},
        {3, 0, 4, 7, {"SOL MAR --- GEN", "SOL MAR --- M", "SOL MAR --- SUITE"}},
        {1, 0, 2, 4, {"SOL MER --- GEN"}},
        {1, 0, 9, 5, {}},                     // a harmonious Sun-Pluto aspect writes nothing
        {1, 1, 3, 4, {"LUN VEN ---"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.p << " " << c.q << " " << c.code);
        EXPECT_EQ(Aspect(c.mode, c.p, c.q, c.code), c.attendu);
    }
}

TEST_F(PortraitEnfant, DominanceFollowsTheThresholdsOfTheStartCode)
{
    const QString classement = QStringLiteral("0123456789");
    // Strongest 100, average 50: a strong planet ranked among the first three, a weak one among
    // the last three.
    EXPECT_EQ(TelmaneForvic::VarianteParForce(classement, 500, 10, 100, 1, 40), 1);
    EXPECT_EQ(TelmaneForvic::VarianteParForce(classement, 500, 10, 100, 5, 40), 0);
    EXPECT_EQ(TelmaneForvic::VarianteParForce(classement, 500, 10, 100, 8, 30), -1);
    EXPECT_EQ(TelmaneForvic::VarianteParForce(classement, 500, 10, 100, 4, 30), 0);
    CodeDemarrage = 121;   // 0.36 of the strongest and 1.3 of the average
    EXPECT_EQ(TelmaneForvic::VarianteParForce(classement, 500, 10, 100, 1, 35), 0);
    CodeDemarrage = 0;
    EXPECT_EQ(TelmaneForvic::VarianteParForce(classement, 500, 10, 100, 1, 35), 1);
    EXPECT_EQ(TelmaneForvic::ClasserPlanetesForces({1, 5, 5, 9, TelmaneForvic::kSansForce, 0, 0, 0, 0, 2}),
              QStringLiteral("3129056784"));
}

TEST_F(PortraitEnfant, TheSunMercuryConjunctionHasAFixedOrbOfFiveDegrees)
{
    for (double ecart : {4.9, 5.1}) {
        SCOPED_TRACE(ecart);
        Placer(0, 0, 100);
        Placer(0, 2, 100 + ecart);
        TelmaneForvic::MarquerConjonctionSoleilMercure();
        int conjonctions = 0;
        for (int16_t i = 0; i < NbAspects; ++i) {
            const AspectTrouve& t = ListeAspects[size_t(i)];
            const bool paire = (t.Point1 == 2 && t.Point2 == 0) || (t.Point1 == 0 && t.Point2 == 2);
            if (paire && t.Code == 1) ++conjonctions;
        }
        EXPECT_EQ(conjonctions, ecart < 5 ? 1 : 0);
    }
}

TEST_F(PortraitEnfant, SignPartsOfTheSunAndTheAscendant)
{
    m_choix = QStringLiteral("0010000000000");   // the Sun sign and Ascendant only
    struct Cas {
        double soleil, asc;
        const char* sexe;
        QStringList attendu;
    } cas[] = {
        // A Sun in Taurus: one Sun-sign key.
        {45, 200, "M", {"SOL TAU GEN", "ASC BAL GEN"}},
        // A boy's Sun in Capricorn with Jupiter dominant.
        {280, 200, "M", {"SOL CAP GEN", "SOL CAP JUP M", "ASC BAL GEN"}},
        {280, 285, "F", {"SOL CAP GEN", "SOL CAP F", "ASCSIG=SOLSIG"}},
    };
    m_forces = {10, 10, 10, 10, 10, 100, 10, 10, 10, 10};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.soleil << " " << c.asc << " " << c.sexe);
        GestionRTF::InitDocument();
        ComplementsSlot[0].Sexe = QString::fromLatin1(c.sexe);
        Placer(0, 0, c.soleil);
        Placer(0, 20, c.asc);
        // Venus and the Moon in masculine signs (Venus at 114 is Cancer: move it).
        Placer(0, 1, 5);
        Placer(0, 3, 65);
        TelmaneForvic::PortraitEnfant();
        QStringList s = Section(0);
        ASSERT_FALSE(s.isEmpty());
        EXPECT_TRUE(s[0].startsWith(QStringLiteral("INTRO SIG"))) << s[0].toStdString();
        EXPECT_EQ(s.mid(1), c.attendu);
    }
}

TEST_F(PortraitEnfant, ALeoAscendantEndsTheRulerPartWithTheSun)
{
    m_choix = QStringLiteral("000000001");   // the Ascendant rulers
    Placer(0, 20, 130);
    TelmaneForvic::PortraitEnfant();
    const QStringList s = Section(0);
    ASSERT_FALSE(s.isEmpty());
    EXPECT_EQ(s.first(), QStringLiteral("MAS M01"));   // the Sun at 3 Aries, house 1
    EXPECT_EQ(s.last(), QStringLiteral("MASSOL=SOLSIG"));
}

TEST_F(PortraitEnfant, TheSummaryAloneWithNoRuleMetSaysSo)
{
    m_choix = QString(13, u'0') + u'1';   // the summary only
    // No strengths: no planet dominant; the planets spread over the signs.
    TelmaneForvic::ServicesPortrait.ForcesSelonMethode = nullptr;
    TelmaneForvic::PortraitEnfant();
    EXPECT_EQ(Section(0), (QStringList{"RES AUCUN"}));
    // Any other part chosen: no "RES AUCUN".
    Disposer();
    m_choix = QString(4, u'0') + u'1' + QString(8, u'0') + u'1';
    TelmaneForvic::PortraitEnfant();
    EXPECT_EQ(Section(0), (QStringList{"MER GEM"}));
}

TEST_F(PortraitEnfant, StrengthNotesOnlyInTheKeysOnlyDisplay)
{
    m_choix = QString(14, u'0');
    m_forces = {100, 10, 10, 10, 10, 10, 10, 10, 10, 10};
    TelmaneForvic::PortraitEnfant();
    EXPECT_TRUE(Section(0).isEmpty());
    AfficherClefsTextes = true;
    TelmaneForvic::PortraitEnfant();
    const QStringList s = Section(0);
    ASSERT_EQ(s.size(), 10);
    EXPECT_EQ(s[0], QStringLiteral("\u00a3Force SOL 100 True"));
    EXPECT_EQ(s[1], QStringLiteral("\u00a3Force LUN 10 False"));
    AfficherClefsTextes = false;
}

}  // namespace

namespace {

// The driver on the Telmane portrait: the chart of slot 0 computed, Mercury's part chosen, its
// section built and written from the family's module, the house direction option put back.
TEST_F(Portraits, TheDriverBuildsTheChosenPartOfThePortrait)
{
    Ecrire(DossierProgramme + QStringLiteral("TlmTxtFR.rtf"),
           QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\plain\\f0\\fs22\n"
                          "_COMMENTAIRE\n"
                          "_INTRO MER  \n"
                          "Votre pens\\'e9e.\\par\n"
                          "_END\n"
                          "}\n"));
    NomModuleTexte = QStringLiteral("TlmTxt");
    CommandePrecedente = 323;
    for (const char* nom : {"Pldat.dat", "EphLon.dat", "EphLonHT.dat", "EphLat.dat", "EphDis.dat"})
        QFile::copy(QStringLiteral(VELMOR_DATA_DIR) + QLatin1String(nom), DossierProgramme + QLatin1String(nom));
    // 2000 April 11, 12:00 UT (JD 2451646.0).
    JourJulienSlot[0] = 2451646.0 - 2451545.0;
    OptInt[71] = 2;
    m_choix = QStringLiteral("0001");
    QString montre;
    auto montrer = GestionShowTextes::ServicesCreation.AfficherTexteGenere;
    GestionShowTextes::ServicesCreation.AfficherTexteGenere = [&montre](int16_t, const QString&, const QString& rtf) {
        montre = rtf;
    };
    GestionShowTextes::CreerTexte(14, QStringLiteral("Portrait"));
    GestionShowTextes::ServicesCreation.AfficherTexteGenere = montrer;
    const QStringList s = Section(3);
    ASSERT_GE(s.size(), 2);
    EXPECT_EQ(s[0], QStringLiteral("INTRO MER"));
    EXPECT_TRUE(s[1].startsWith(QStringLiteral("MER "))) << s[1].toStdString();
    EXPECT_TRUE(Section(0).isEmpty());
    EXPECT_TRUE(montre.contains(QStringLiteral("Votre pens\\'e9e."))) << qPrintable(montre);
    EXPECT_EQ(OptInt[71], 2);
    EXPECT_FALSE(GenerationTexteEnCours);
}

}  // namespace

}  // namespace essai_portraits
