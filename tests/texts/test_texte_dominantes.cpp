// The keys of the strengths' dominants text: which of two values dominates (1 % of their sum), the
// highest values by kind in a stable order, and the chapters asked, each key once.

#include "outils_textes.h"

#include "options/Options.h"
#include "texts/Abreviations.h"
#include "texts/DocumentTexte.h"
#include "texts/TexteDominantes.h"

#include <QSet>
#include <array>
#include <vector>

namespace essai_test_texte_dominantes {

namespace {

TEST(TexteDominantes, WhichOfTwoValuesDominates)
{
    const QString a = QStringLiteral("A"), b = QStringLiteral("B"), e = QStringLiteral("=");
    EXPECT_EQ(Vintor::CleEcart(100, 98, a, b, e), a);     // 2 > 1.98
    EXPECT_EQ(Vintor::CleEcart(98, 100, a, b, e), b);
    EXPECT_EQ(Vintor::CleEcart(100, 99.5, a, b, e), e);   // 0.5 < 1.995
    EXPECT_EQ(Vintor::CleEcart(0, 0, a, b, e), e);
    EXPECT_EQ(Vintor::CleEcart(7, 7, a, b, e), e);
}

class TexteDominantesDocument : public DossiersTextes {
protected:
    void SetUp() override
    {
        DossiersTextes::SetUp();
        OptInt[213] = 0;
        GestionShowTextes::InitAbreviations(1, true);
        FamilleTextes = 1;
        GenerationTexteEnCours = false;
        GestionRTF::InitDocument();
    }
    static QStringList Clefs()
    {
        QStringList c;
        for (int i = 0; i < DocumentTexte.NbClefs[0]; ++i) c << DocumentTexte.Clefs[0][i + 1];
        return c;
    }
};

TEST_F(TexteDominantesDocument, TheHighestValuesByKind)
{
    std::vector<double> v(250, 0.0);
    // Twelve equal signs: the first three in order.
    EXPECT_EQ(Vintor::CodesDominants(v, 3, 101, 112, 1), (QStringList{"BEL", "TAU", "GEM"}));
    v[110] = 5;   // Capricorn
    v[104] = 5;   // Cancer: same value, earlier
    v[112] = 9;   // Pisces
    EXPECT_EQ(Vintor::CodesDominants(v, 3, 101, 112, 1), (QStringList{"POI", "CAN", "CAP"}));
    v[209] = 3;   // Neptune
    EXPECT_EQ(Vintor::CodesDominants(v, 1, 201, 210, 2), QStringList{"NEP"});
    v[160] = 2;   // house 10
    EXPECT_EQ(Vintor::CodesDominants(v, 1, 151, 162, 3), QStringList{"M10"});
    v[6] = 4;     // fixed
    EXPECT_EQ(Vintor::CodesDominants(v, 1, 5, 7, 4), QStringList{"2/3"});
    v[4] = 4;     // water
    EXPECT_EQ(Vintor::CodesDominants(v, 1, 1, 4, 5), QStringList{"4/4"});
}

TEST_F(TexteDominantesDocument, TheChaptersAskedEachKeyOnce)
{
    std::vector<double> v(250, 0.0);
    v[22] = 30;  v[23] = 10;     // masculine dominates
    v[5] = 2;    v[7] = 8;       // mutable
    v[2] = 11;                   // earth
    v[192] = 5;  v[193] = 5;     // equinoxes balanced
    v[194] = 1;  v[195] = 9;     // Capricorn
    v[188] = 6;  v[189] = 2;     // Ascendant
    v[190] = 0;  v[191] = 4;     // IC
    v[201] = 10; v[205] = 20; v[203] = 15;
    v[104] = 3;  v[112] = 4;  v[101] = 2;
    v[151] = 1;  v[155] = 7;  v[162] = 3;
    // Chapters 4 to 14, the dominants text chosen twice: every key once.
    const QString chapitres = QStringLiteral("00011111111111");
    Vintor::AjouterClefsDominantes(v, chapitres);
    Vintor::AjouterClefsDominantes(v, chapitres);
    EXPECT_EQ(Clefs(), (QStringList{"CALCULS", "SIG +++", "SIG 3/3", "SIG 2/4", "AXE EQUINOXE", "AXE CAP", "AXE ASC",
                                    "AXE FC.", "PLA INTRO", "PLA MAR", "PLA MER", "PLA SOL", "SIG INTRO", "SIG POI",
                                    "SIG CAN", "SIG BEL", "MAI INTRO", "MAI M05", "MAI M12", "MAI M01"}));
    // Only the chapters asked.
    GestionRTF::InitDocument();
    Vintor::AjouterClefsDominantes(v, QStringLiteral("00100000000010"));
    EXPECT_EQ(Clefs(), (QStringList{"INTRO", "SIG INTRO", "SIG POI", "SIG CAN", "SIG BEL"}));
}

// The twelve keys' chapters 4 to 15 from the 69 values: the pairs of tendencies (1 % of their sum),
// the dominant quality and element, the three signs, dwellings, houses and planets, the aspects.
TEST_F(TexteDominantesDocument, TheTwelveKeysChapters)
{
    std::array<double, Vintor::kValeursClefs> v{};
    v[0] = 30; v[1] = 30;            // masculine = feminine
    v[3] = 9;                        // fixed
    v[8] = 7;                        // water
    v[9] = 40; v[10] = 60;           // reflection
    v[11] = 10; v[12] = 9.95;        // 0.05 < 1 % of 19.95: balanced
    v[14] = 3;                       // south declination
    v[15] = 5;                       // the self
    v[17] = 2; v[18] = 8;            // retrograde
    v[31 + 4] = 6;                   // dwelling V
    v[43 + 9] = 4;                   // house 10
    v[55 + 6] = 50; v[55 + 2] = 40; v[55 + 8] = 40;
    v[65] = 12; v[66] = 20; v[67] = 16; v[68] = 16;
    Vintor::AjouterClefsDouze(v, QStringLiteral("000111111111111"));
    EXPECT_EQ(Clefs(),
              (QStringList{"SIG ===", "SIG 2/3",   "SIG 4/4",   "SIG POI-BAL", "MC.=FC.",    "DEC SUD",   "ASC +++",
                           "PLA RRR", "SIG INTRO", "SIG BEL",   "SIG TAU",     "SIG GEM",    "ZOD INTRO", "ZOD M05",
                           "ZOD M01", "ZOD M02",   "MAI INTRO", "MAI M10",     "MAI M01",    "MAI M02",   "DOM INTRO",
                           "DOM SAT", "DOM MER",   "DOM NEP",   "DOM ASP ---", "DOM ASP Z=M"}));
    // The names and groups of the values.
    int taille[13] = {};
    for (int i = 0; i < Vintor::kValeursClefs; ++i) ++taille[Vintor::ClefDeValeur(i)];
    EXPECT_EQ(std::vector<int>(taille + 1, taille + 13), (std::vector<int>{2, 3, 4, 2, 2, 2, 2, 2, 12, 12, 12, 14}));
    EXPECT_EQ(Vintor::NomValeurClef(10), QStringLiteral("Réflexion"));
    EXPECT_EQ(Vintor::NomValeurClef(31), QStringLiteral("Demeure I"));
    EXPECT_EQ(Vintor::NomValeurClef(42), QStringLiteral("Demeure XII"));
    EXPECT_EQ(Vintor::NomValeurClef(65), QStringLiteral("Aspects de détente"));
}

// The speed key: the Moon at 13 degrees a day gives (46800 - 42720) / 2040 + 1 = 3, always among
// the retrograde; the Sun at 1 degree (3600 - 3430) / 40 + 1 = 5; Mercury retrograde at 0.5
// degree 1800 / 360 + 1 = 6; Mars at 0.5 degree 13.9 kept to 6; a slow Saturn at least 1; the Sun
// retrograde and the nodes have no speed key.
TEST(TexteDominantes, TheSpeedKey)
{
    struct Cas {
        int16_t k, h;
        double vitesse;
        int valeur, facteur;
    } cas[] = {{1, 1, 13.0, 18, 3}, {0, 0, 1.0, 17, 5}, {2, 2, -0.5, 18, 6}, {4, 4, 0.5, 17, 6},
               {6, 6, 0.001, 17, 1}, {20, 1, 13.0, 17, 3}, {0, 0, -0.1, -1, 0}, {12, 12, -0.05, -1, 0}};
    for (const Cas& c : cas) {
        const auto [valeur, facteur] = Vintor::ClefVitesse(c.k, c.h, c.vitesse);
        EXPECT_EQ(valeur, c.valeur) << c.k << " " << c.vitesse;
        if (c.valeur >= 0) {
            EXPECT_EQ(facteur, c.facteur) << c.k << " " << c.vitesse;
        }
    }
}

// The weights of the keys: Sun in Leo, Moon in Cancer, Ascendant in Aries, MC in Capricorn. A man's
// chart: Sun 10 + 6 (its own sign), Moon 7 + 4, Mars 3 + 6, Saturn 2 + 4; a woman's: Moon 10 + 6,
// Sun 7 + 4. Their sum is 72 either way.
TEST(TexteDominantes, TheWeightsOfTheKeys)
{
    std::array<double, 23> l{};
    const double deg = 3.141592653589793 / 180.0;
    l[0] = 130 * deg; l[1] = 100 * deg; l[20] = 10 * deg; l[19] = 280 * deg;
    for (size_t p = 2; p <= 9; ++p) l[p] = 200 * deg;
    const std::array<float, 21> h = Vintor::PoidsClefs(l, false), f = Vintor::PoidsClefs(l, true);
    const float homme[21] = {16, 11, 3, 3, 9, 2, 6, 1, 1, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 7, 10};
    const float femme[21] = {11, 16, 3, 3, 9, 2, 6, 1, 1, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 7, 10};
    for (size_t p = 0; p < 21; ++p) {
        EXPECT_EQ(h[p], homme[p]) << p;
        EXPECT_EQ(f[p], femme[p]) << p;
    }
    float somme = 0;
    for (float w : h) somme += w;
    EXPECT_EQ(somme, 72.0f);
}

// Every key the two generators can ask has its paragraph in the shipped modules: the dominants
// module in the four languages (with each language's codes of points, signs and houses), the
// twelve keys' module in French. The codes come from the generators' own choice of the highest
// value, one value raised at a time.
TEST_F(TexteDominantesDocument, EveryKeyAskedHasItsParagraphInTheShippedModules)
{
    const auto clefsModule = [](const QString& fichier) {
        QFile f(QStringLiteral(VELMOR_DATA_DIR) + fichier);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << fichier.toStdString();
        QSet<QString> clefs;
        for (const QByteArray& l : f.readAll().split('\n'))
            if (l.startsWith('_')) clefs.insert(Cp1252::Decoder(l.mid(1)).trimmed());
        return clefs;
    };
    const auto codes = [](int premier, int dernier, int genre, const char* prefixe) {
        QStringList c;
        for (int i = premier; i <= dernier; ++i) {
            std::vector<double> v(250, 0.0);
            v[size_t(i)] = 1;
            for (const QString& code : Vintor::CodesDominants(v, 1, premier, dernier, genre))
                c << QLatin1String(prefixe) + code;
        }
        return c;
    };
    const QStringList fixes = {"DATE",         "DONNEES",   "INTRO",     "CALCULS",      "SIG +++", "SIG ---",
                               "SIG ===",      "AXE BEL",   "AXE BAL",   "AXE EQUINOXE", "AXE CAN", "AXE CAP",
                               "AXE SOLSTICE", "AXE ASC",   "AXE DES",   "AXE HORIZON",  "AXE MC.", "AXE FC.",
                               "AXE MC/FC",    "PLA INTRO", "SIG INTRO", "MAI INTRO"};
    const char* const langues[4] = {"FR", "US", "IT", "SP"};
    for (int16_t l = 1; l <= 4; ++l) {
        GestionShowTextes::InitAbreviations(l, true);
        QStringList demandees = fixes + codes(5, 7, 4, "SIG ") + codes(1, 4, 5, "SIG ") + codes(201, 210, 2, "PLA ") +
                                codes(101, 112, 1, "SIG ") + codes(151, 162, 3, "MAI ");
        EXPECT_EQ(demandees.size(), 22 + 3 + 4 + 10 + 12 + 12);
        const QSet<QString> module = clefsModule(QStringLiteral("Forces2%1.rtf").arg(QLatin1String(langues[l - 1])));
        for (const QString& c : demandees) EXPECT_TRUE(module.contains(c)) << langues[l - 1] << " " << c.toStdString();
    }
    GestionShowTextes::InitAbreviations(1, true);
    QStringList douze = {"DATE",        "DONNEES",     "INTRO",       "SIG +++",     "SIG ---",     "SIG ===",
                         "SIG POI-BAL", "SIG BEL-VIE", "SIG BEL=POI", "MC. +++",     "FC. +++",     "MC.=FC.",
                         "DEC NOR",     "DEC SUD",     "DEC N=S",     "ASC +++",     "DES +++",     "ASC=DES",
                         "PLA RRR",     "PLA DDD",     "PLA R=D",     "SIG INTRO",   "ZOD INTRO",   "MAI INTRO",
                         "DOM INTRO",   "DOM ASP +++", "DOM ASP ---", "DOM ASP ===", "DOM ASP ZOD", "DOM ASP MAI",
                         "DOM ASP Z=M"};
    douze += codes(2, 4, 4, "SIG ") + codes(5, 8, 5, "SIG ") + codes(19, 30, 1, "SIG ") + codes(31, 42, 3, "ZOD ") +
             codes(43, 54, 3, "MAI ") + codes(55, 64, 2, "DOM ");
    const QSet<QString> module = clefsModule(QStringLiteral("ForcesVintorFR.rtf"));
    for (const QString& c : douze) EXPECT_TRUE(module.contains(c)) << c.toStdString();
}

}  // namespace

}  // namespace essai_test_texte_dominantes
