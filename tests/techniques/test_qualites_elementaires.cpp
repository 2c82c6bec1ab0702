// The elementary qualities (command 520). The texts of the qualities follow the edge cases of the
// technique's description (fire sign and fire house: hot 6, dry 2, cold 0, moist 0 with the first
// two in brackets; earth sign and water house: cold 4, dry 3, moist 1, hot 0 without brackets ...).
// The balance of a fixture chart was counted by hand from the rules: equal houses from 15 Aries,
// the ten planets at the longitudes below, every strength 4 (a weight of 1).
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "core/Forces.h"
#include "core/LigneCommande.h"
#include "options/Options.h"
#include "techniques/ReglesTraditionnelles.h"
#include "techniques/QualitesElementaires.h"

#include <gtest/gtest.h>

namespace essai_qualites_elementaires {

namespace {

constexpr double kRad = FC::Pi / 180.0;

const std::array<QString, 4> kNoms{QStringLiteral("Chaud"), QStringLiteral("Froid"), QStringLiteral("Sec"),
                                   QStringLiteral("Humide")};

TEST(QualitesElementaires, ThePointTextsOrderTheQualitiesAndBracketTheFullPairs)
{
    struct Cas {
        int signe, maison;   // elements: 0 fire, 1 earth, 2 air, 3 water
        const char* texte;
    };
    const Cas cas[] = {
        {0, 0, "[Chaud:6/4,  Sec:2/4],  Froid:0,  Humide:0"},
        {1, 3, "Froid:4/4,  Sec:3/4,  Humide:1/4,  Chaud:0"},
        {0, 3, "[Chaud:3/4,  Froid:3/4],  Sec:1/4,  Humide:1/4"},
        {3, 3, "[Froid:6/4,  Humide:2/4],  Sec:0,  Chaud:0"},
        {2, 2, "[Humide:6/4,  Chaud:2/4],  Sec:0,  Froid:0"},
        {0, 2, "Chaud:4/4,  Humide:3/4,  Sec:1/4,  Froid:0"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Sebrin::TexteQualites(Sebrin::TotauxQualites(c.signe, c.maison), kNoms), QLatin1String(c.texte))
            << c.signe << ' ' << c.maison;
}

class BilanQualites : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_options = InstantaneOptions::Prendre();
        m_cuspes = CuspesSlot;
        m_longitudes = LongitudePoint;
        m_tropicales = LongitudeTropicalePoint;
        m_systemes = SystemeMaisonsSlot;
        m_inversion = InversionSignesSlot;
        m_code = CodeDemarrage;
        CodeDemarrage = 0;
        FC::InstallerTableauxOptions(OptInt.data(), int(OptInt.size()), OptStr.data(), int(OptStr.size()));
        SystemeMaisonsSlot = {};
        InversionSignesSlot = {};
        OptInt[11] = 0;
        I8::ChoisirMaitrises(0);
        // Equal houses from 15 Aries.
        for (int i = 0; i < 12; ++i) CuspesSlot[0][size_t(i)] = FC::NormaliserDeuxPi((15.0 + 30.0 * i) * kRad);
        CuspesSlot[0][12] = 15.0 * kRad;
        CuspesSlot[0][13] = 105.0 * kRad;
        m_forces = ForcesPlanetes;
        m_commande = CommandeCarte;
        CommandeCarte = 78;
        for (size_t s = 9; s <= 21; ++s)
            OptStr[s] = QString(10, u'2') + QString(9, u'0') + QStringLiteral("2222") + QString(24, u'0');
        const double l[10] = {20, 50, 100, 200, 130, 260, 330, 10, 280, 230};
        for (size_t p = 0; p < 10; ++p) {
            LongitudePoint[0][p] = LongitudeTropicalePoint[0][p] = l[p] * kRad;
            ForcesPlanetes[0][p] = 4;
        }
        LongitudePoint[0][20] = 15 * kRad;   // the Ascendant in Aries: Mars rules it
    }
    void TearDown() override
    {
        ForcesPlanetes = m_forces;
        CommandeCarte = m_commande;
        m_options.Remettre();
        CuspesSlot = m_cuspes;
        LongitudePoint = m_longitudes;
        LongitudeTropicalePoint = m_tropicales;
        SystemeMaisonsSlot = m_systemes;
        InversionSignesSlot = m_inversion;
        CodeDemarrage = m_code;
    }
    decltype(ForcesPlanetes) m_forces{};
    int16_t m_commande = 0;
    InstantaneOptions m_options;
    ParSlot<std::array<double, 14>> m_cuspes{};
    ParSlotPoint<double> m_longitudes{}, m_tropicales{};
    ParSlot<int16_t> m_systemes{}, m_inversion{};
    int32_t m_code = 0;
};

TEST_F(BilanQualites, ElementsAndWeightedQualitiesBySignAndByHouse)
{
    const Sebrin::Bilan b = Sebrin::CalculerBilan(0);
    // Signs: fire Sun 2, Mars, Jupiter, Uranus, Mars again as ruler = 6; earth Moon 2, Neptune = 3;
    // air Venus = 1; water Mercury, Saturn, Pluto = 3. Houses: fire Sun 2, Jupiter, Neptune = 4;
    // earth Moon 2; air Mercury, Venus, Saturn = 3; water Mars, Uranus, Pluto, Mars again = 4.
    EXPECT_EQ(b.comptes, (std::array<int, 8>{6, 3, 1, 3, 4, 2, 3, 4}));
    // Sums by sign: fire 4 x (3 0 1 0), earth 2 x (0 1 3 0), air (1 0 0 3), water 3 x (0 3 0 1).
    EXPECT_EQ(b.sommes[0], 13.0f);
    EXPECT_EQ(b.sommes[1], 11.0f);
    EXPECT_EQ(b.sommes[2], 10.0f);
    EXPECT_EQ(b.sommes[3], 6.0f);
    EXPECT_EQ(b.sommes[4] + b.sommes[5] + b.sommes[6] + b.sommes[7], 40.0f);
    // One row for each planet, none for the angles.
    ASSERT_EQ(b.lignes.size(), 10u);
    EXPECT_EQ(b.lignes[0].totaux, (std::array<int, 4>{6, 0, 2, 0}));   // the Sun: fire and fire
    EXPECT_EQ(b.lignes[4].totaux, (std::array<int, 4>{3, 3, 1, 1}));   // Mars: fire and water
}

}  // namespace

}  // namespace essai_qualites_elementaires
