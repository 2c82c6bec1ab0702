// The main window's size at start, WinXY.dat, the arrangement of windows and the small helpers.
#include "common/LangueChargee.h"
#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "shell/GeometrieFenetre.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_geometrie_fenetre {

namespace {

class GeometrieTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dossier.isValid());
        m_documents = DossierDocuments;
        DossierDocuments = m_dossier.path() + u'/';
        ASSERT_TRUE(QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Dat")));
    }
    void TearDown() override { DossierDocuments = m_documents; }
    // An empty WinXY.dat (the program never makes the file).
    void CreerFichier(const QByteArray& contenu = {})
    {
        QFile f(DossierDocuments + QStringLiteral("Velmor_Dat/WinXY.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
    QTemporaryDir m_dossier;
    QString m_documents;
};

}  // namespace

TEST(Geometrie, BoundedDimension)
{
    struct Cas { int32_t valeur, maximum, attendu; };
    for (const Cas c :
         {Cas{-5, 100, 0}, Cas{0, 100, 0}, Cas{50000, 60000, 32000}, Cas{500, 300, 300}, Cas{200, 300, 200}})
        EXPECT_EQ(A2::BornerDimension(c.valeur, c.maximum), c.attendu) << c.valeur << " " << c.maximum;
}

TEST_F(GeometrieTest, WindowRecordsRoundTripOnlyInAnExistingFile)
{
    const RectTwips r{120, 240, 9000.5f, 6000};
    // No file: nothing is written, reading gives zeros.
    EXPECT_FALSE(A2::EcrireFenetreXY(-1, r));
    EXPECT_FALSE(QFile::exists(A2::CheminFenetreXY()));
    EXPECT_EQ(A2::LireFenetreXY(-1), RectTwips{});
    CreerFichier();
    EXPECT_TRUE(A2::EcrireFenetreXY(-1, r));
    EXPECT_TRUE(A2::EcrireFenetreXY(3, RectTwips{1, 2, 3, 4}));
    EXPECT_EQ(A2::LireFenetreXY(-1), r);
    EXPECT_EQ(A2::LireFenetreXY(3), (RectTwips{1, 2, 3, 4}));
    // Records 2 to 4 (windows 0 to 2) were never written: zeros.
    EXPECT_EQ(A2::LireFenetreXY(1), RectTwips{});
    EXPECT_EQ(A2::LireFenetreXY(9), RectTwips{});
    EXPECT_EQ(QFileInfo(A2::CheminFenetreXY()).size(), 5 * 16);
    // Record 1 holds little-endian Singles.
    QFile f(A2::CheminFenetreXY());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray o = f.read(4);
    EXPECT_EQ(o, QByteArray::fromHex("0000f042"));   // 120.0f
}

TEST_F(GeometrieTest, DamagedWindowFileGivesZeros)
{
    // A short record, and values that are not numbers.
    CreerFichier(QByteArray("\x01\x02\x03", 3));
    EXPECT_EQ(A2::LireFenetreXY(-1), RectTwips{});
    CreerFichier(QByteArray::fromHex("0000c07f0000c07f0000c07f0000c07f"));
    EXPECT_EQ(A2::LireFenetreXY(-1), RectTwips{});
    // Under "/SCR" the broken record gives the default window: 90 % of the screen at its corner.
    const TailleDemarrage t = A2::TaillerFenetrePrincipale(QStringLiteral("/SCR"), 0, 15360, 11520);
    EXPECT_FALSE(t.maximisee);
    EXPECT_EQ(t.rect, (RectTwips{0, 0, 13824, 10368}));
}

TEST_F(GeometrieTest, StartSizeFollowsTheSwitches)
{
    const int32_t garde = TwipsParPixelX;
    TwipsParPixelX = 15;
    TwipsParPixelY = 15;
    CreerFichier();
    ASSERT_TRUE(A2::EcrireFenetreXY(-1, RectTwips{-50, 300, 1000, 500}));
    // "/SCR": a stored size below a third of the screen becomes 90 % of it; a negative left 0.
    TailleDemarrage t = A2::TaillerFenetrePrincipale(QStringLiteral("/SCR"), 0, 15360, 11520);
    EXPECT_FALSE(t.maximisee);
    EXPECT_EQ(t.rect, (RectTwips{0, 300, 13824, 10368}));
    ASSERT_TRUE(A2::EcrireFenetreXY(-1, RectTwips{10, 20, 9000, 7000}));
    t = A2::TaillerFenetrePrincipale(QStringLiteral("/SCR"), 0, 15360, 11520);
    EXPECT_EQ(t.rect, (RectTwips{10, 20, 9000, 7000}));
    // The switches are searched with their case: "/scr" is not one.
    EXPECT_TRUE(A2::TaillerFenetrePrincipale(QStringLiteral("/scr"), 0, 15360, 11520).maximisee);
    t = A2::TaillerFenetrePrincipale(QStringLiteral("/800"), 0, 15360, 11520);
    EXPECT_TRUE(t.tailleSeule);
    EXPECT_EQ(t.rect.largeur, 12000);
    EXPECT_EQ(t.rect.hauteur, 9000);
    t = A2::TaillerFenetrePrincipale(QStringLiteral("/1024"), 0, 15360, 11520);
    EXPECT_EQ(t.rect.largeur, 15360);
    // Start code 184: 90 % of 1024 x 768 pixels at 5 % of a larger screen, 90 % of a smaller one.
    t = A2::TaillerFenetrePrincipale(QString(), 184, 1920 * 15, 1200 * 15);
    EXPECT_EQ(t.rect.largeur, static_cast<float>(static_cast<int>(0.9 * 1024 * 15)));
    EXPECT_EQ(t.rect.hauteur, static_cast<float>(static_cast<int>(0.9 * 768 * 15)));
    EXPECT_FLOAT_EQ(t.rect.gauche, 0.05f * 1920 * 15);
    t = A2::TaillerFenetrePrincipale(QString(), 184, 800 * 15, 600 * 15);
    EXPECT_EQ(t.rect.largeur, static_cast<float>(static_cast<int>(0.9 * 800 * 15)));
    EXPECT_TRUE(A2::TaillerFenetrePrincipale(QString(), 0, 15360, 11520).maximisee);
    TwipsParPixelX = garde;
}

TEST(Geometrie, ArrangedWindowsStartRightOfThePalette)
{
    using P = std::vector<std::array<float, 2>>;
    EXPECT_EQ(A2::ArrangerFenetres(315, 3, 20000, 12000), (P{{2440, 0}, {2740, 300}, {3040, 600}}));
    // Side by side: (width - 2440) / n apart, each 300 twips higher than the one before.
    EXPECT_EQ(A2::ArrangerFenetres(316, 2, 12440, 12000), (P{{2440, 300}, {7440, 0}}));
    // One below the other, each 300 twips further left.
    EXPECT_EQ(A2::ArrangerFenetres(317, 3, 12000, 11440), (P{{3040, 0}, {2740, 3000}, {2440, 6000}}));
    for (int16_t c : {int16_t{315}, int16_t{316}, int16_t{317}})
        EXPECT_TRUE(A2::ArrangerFenetres(c, 0, 20000, 12000).empty());
}

TEST(Geometrie, CreditLineOfInterpretationCommands)
{
    LangueChargee langue(1, QStringLiteral("FR"));
    ASSERT_TRUE(langue.charge());
    // Title 1158 is "|1 - Natal": the credit of the command takes the placeholder.
    EXPECT_EQ(A2::CreditTexteCommande(421, 1158), QString::fromUtf8("Interprétation Velmor - Natal"));
    EXPECT_EQ(A2::CreditTexteCommande(441, 1158), QString::fromUtf8("Mon interprétation - Natal"));
    // The texts the program ships are credited to the program, never to a person.
    for (int32_t commande : {392, 437, 438, 463, 466, 469, 542})
        EXPECT_EQ(A2::CreditTexteCommande(commande, 1158), QString::fromUtf8("- Velmor - Natal")) << commande;
    // The two author studies of the Interpretation menu name their study, so that their captions
    // ("Textes |1") differ.
    EXPECT_EQ(A2::CreditTexteCommande(323, 1156), QString::fromUtf8("Textes - Portrait Velmor"));
    EXPECT_EQ(A2::CreditTexteCommande(468, 1156), QString::fromUtf8("Textes - Étude karmique Velmor"));
    EXPECT_EQ(A2::CreditTexteCommande(500, 1158), QString::fromUtf8(" - Natal"));
    EXPECT_EQ(A2::CreditAuteurChiffre(), QStringLiteral("Velmor"));
    EXPECT_TRUE(A2::VersionProgramme(true).endsWith(u'b'));
    EXPECT_FALSE(A2::VersionProgramme(false).endsWith(u'b'));
}

}  // namespace essai_geometrie_fenetre
