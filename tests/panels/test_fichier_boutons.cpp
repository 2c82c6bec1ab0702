// The button file: the 84-byte record, the grid arithmetic of the function screen and of the
// chart bars, and the file kept in memory and written whole.
#include "core/Messages.h"
#include "panels/FichierBoutons.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_fichier_boutons {

using namespace Metro;

TEST(RecordCodec, LaysTheFieldsOutLittleEndianWithABlankPaddedCaption)
{
    const BoutonMetro b = BoutonMetro::Bouton(78, 0xFFFFFF, 0x2748D3, QStringLiteral("Thème Natal|Le thème"));
    const QByteArray o = Coder(b);
    // 14 bytes of used mark, command and two colours, then a caption of 70 bytes, make 84. Files
    // on disk depend on this size, since a record is found by its number times 84.
    ASSERT_EQ(o.size(), 84);
    // used -1, command 78, colours, then the caption in Windows-1252 ("è" is 0xE8).
    EXPECT_EQ(o.left(14).toHex(), QByteArray("ffff4e000000ffffff00d3482700"));
    // The caption starts at byte 14, so byte 16 is its third character.
    EXPECT_EQ(static_cast<uchar>(o[16]), 0xE8);
    // The caption has 20 characters, so 50 blanks follow it up to the end of the record.
    EXPECT_EQ(o.right(1), QByteArray(" "));
    const BoutonMetro r = Decoder(o.constData(), o.size());
    EXPECT_EQ(r, b);
    EXPECT_EQ(r.legende.size(), 70);
}

TEST(RecordCodec, AShortBufferAndZeroBytesReadAsAFreePlace)
{
    const QByteArray zeros(84, '\0');
    // A null buffer, one cut at 40 bytes and a full record of zeros must all decode alike, with a
    // caption of 70 blanks rather than NUL characters.
    for (const BoutonMetro& b : {Decoder(nullptr, 0), Decoder(zeros.constData(), 40), Decoder(zeros.constData(), 84)}) {
        EXPECT_TRUE(b.EstLibre());
        EXPECT_EQ(b.legende, QString(70, u' '));
    }
}

TEST(GridArithmetic, NumbersThePlacesOfBothGrids)
{
    const Grille e = Grille::Ecran();
    struct Cas {
        Place place;
        int32_t numero;
    };
    // Column -1 takes records 1 to 12, column 0 13 to 24, column 99 1201 to 1212.
    for (const Cas& c : {Cas{{-1, 0}, 1}, Cas{{-1, 11}, 12}, Cas{{0, 0}, 13}, Cas{{99, 11}, 1212}}) {
        SCOPED_TRACE(c.numero);
        // The number is (column + 1) * 12 + line + 1: place 99, 11 gives 100 * 12 + 12 = 1212.
        // PlaceDuNumero must stay its exact inverse, or buttons would be read back at other
        // places.
        EXPECT_EQ(e.NumeroDe(c.place), c.numero);
        EXPECT_EQ(e.PlaceDuNumero(c.numero), c.place);
    }
    const Grille b = Grille::Barre(500);
    EXPECT_EQ(b.NumeroDe({0, 0}), 1);
    // Bars number from column 0 with 23 lines a column: 9 * 23 + 22 + 1 = 230, and record 24 opens
    // column 1.
    EXPECT_EQ(b.NumeroDe({9, 22}), 230);
    EXPECT_EQ(b.PlaceDuNumero(24), (Place{1, 0}));
    EXPECT_FLOAT_EQ(e.Gauche(2), 5500);
    EXPECT_FLOAT_EQ(e.Haut(3), 2750);
    EXPECT_FLOAT_EQ(b.Gauche(1), 2100);
    EXPECT_FLOAT_EQ(b.Haut(2), 1500);
}

TEST(GridArithmetic, APositionHalfwayBetweenColumnsGoesToTheEvenOne)
{
    const Grille e = Grille::Ecran();
    // 1300 twips right of a column's left edge is exactly half a pitch.
    EXPECT_EQ(e.PlaceDe(e.Gauche(0) + 1300, 200).colonne, 0);
    // A tie goes to the even column, so 1.5 gives 2 while 0.5 gives 0 above; rounding halves up
    // would send the first case to column 1.
    EXPECT_EQ(e.PlaceDe(e.Gauche(1) + 1300, 200).colonne, 2);
    EXPECT_EQ(e.PlaceDe(e.Gauche(3) + 1301, e.Haut(4) + 424).colonne, 4);
    EXPECT_EQ(e.PlaceDe(e.Gauche(3) + 1301, e.Haut(4) + 424).ligne, 4);
}

class FichierEssai : public ::testing::Test {
protected:
    // The subfolder does not exist in the new temporary folder, so a test that saves relies on
    // Enregistrer to create it.
    QString Chemin() const { return m_dossier.path() + QStringLiteral("/Velmor_Dat/BoutonsMenu.Dat"); }
    QTemporaryDir m_dossier;
};

TEST_F(FichierEssai, WritingRecord500IntoAnEmptyFileLeavesFreeRecordsBefore)
{
    FichierBoutons f(Chemin(), Grille::Ecran());
    // An absent file is not an error: loading succeeds and Existe tells the difference.
    ASSERT_TRUE(f.Charger());
    EXPECT_FALSE(f.Existe());
    f.Ecrire(500, BoutonMetro::Bouton(78, 0xFFFFFF, 0, QStringLiteral("Natal")));
    f.Ecrire(0, BoutonMetro::Bouton(74, 0, 0, QStringLiteral("below the first record")));
    f.Ecrire(1213, BoutonMetro::Bouton(74, 0, 0, QStringLiteral("past column 99")));
    ASSERT_TRUE(f.Enregistrer());
    // The size also shows that the writes to 0 and 1213 were dropped: a kept record 1213 would
    // have made the file longer than 500 records.
    EXPECT_EQ(QFileInfo(Chemin()).size(), 500 * 84);
    FichierBoutons g(Chemin(), Grille::Ecran());
    ASSERT_TRUE(g.Charger());
    EXPECT_EQ(g.NombreLus(), 500);
    for (int n : {1, 250, 499}) EXPECT_TRUE(g.Lire(n).EstLibre()) << n;
    EXPECT_EQ(g.Lire(500).commande, 78);
    // Past the end, and before the first record: free.
    EXPECT_TRUE(g.Lire(501).EstLibre());
    EXPECT_TRUE(g.Lire(-12).EstLibre());
}

TEST_F(FichierEssai, ACutLastRecordReadsAsFree)
{
    QDir().mkpath(QFileInfo(Chemin()).path());
    QFile brut(Chemin());
    ASSERT_TRUE(brut.open(QIODevice::WriteOnly));
    brut.write(Coder(BoutonMetro::Bouton(78, 0, 0, QStringLiteral("Natal"))));
    // These 30 bytes already hold the whole command 74, yet the record must count as free because
    // its caption is cut.
    brut.write(Coder(BoutonMetro::Bouton(74, 0, 0, QStringLiteral("Transits"))).left(30));
    brut.close();
    FichierBoutons f(Chemin(), Grille::Ecran());
    ASSERT_TRUE(f.Charger());
    EXPECT_EQ(f.Lire(1).commande, 78);
    EXPECT_TRUE(f.Lire(2).EstLibre());
}

TEST_F(FichierEssai, TheCommandSearchSeesColumn99)
{
    FichierBoutons f(Chemin(), Grille::Ecran());
    f.EcrirePlace({99, 5}, BoutonMetro::Bouton(74, 0, 0, QStringLiteral("Transits")));
    EXPECT_EQ(f.ChercherCommande(74), Grille::Ecran().NumeroDe({99, 5}));
    EXPECT_EQ(f.ChercherCommande(78), -1);
}

TEST_F(FichierEssai, AFullScreenOpensTheNextColumnButNeverColumn100)
{
    FichierBoutons f(Chemin(), Grille::Ecran());
    for (int l = 0; l <= 11; ++l)
        f.EcrirePlace({0, l}, BoutonMetro::Bouton(int16_t(100 + l), 0, 0, QStringLiteral("x")));
    f.Relever({0, 11});
    // All twelve lines of column 0 are taken, so the search moves on to the top of column 1 and
    // derniereColonne follows it.
    EXPECT_EQ(f.ChercherPlaceLibre({0, 0}, 11), (Place{1, 0}));
    EXPECT_EQ(f.derniereColonne, 1);
    // At column 99 the search takes a free place elsewhere instead of a column 100.
    f.derniereColonne = 99;
    // Fills 101 columns of 12 lines except one place, which lies before the starting place 0, 0,
    // so the search has to look behind its start as well.
    for (int c = -1; c <= 99; ++c)
        for (int l = 0; l <= 11; ++l)
            if (!(c == -1 && l == 7)) f.EcrirePlace({c, l}, BoutonMetro::Bouton(200, 0, 0, QStringLiteral("x")));
    EXPECT_EQ(f.ChercherPlaceLibre({0, 0}, 11), (Place{-1, 7}));
    f.EcrirePlace({-1, 7}, BoutonMetro::Bouton(200, 0, 0, QStringLiteral("x")));
    // With all 1212 places taken the answer is -2, -2, outside the grid whose first column is -1;
    // a caller must test for it before using the place.
    EXPECT_EQ(f.ChercherPlaceLibre({0, 0}, 11), (Place{-2, -2}));
    EXPECT_EQ(f.derniereColonne, 99);
}

TEST_F(FichierEssai, AFailedWriteKeepsTheOldFileAndIsReportedOnce)
{
    // The folder of the file is a plain file: nothing can be written there.
    QFile bloque(m_dossier.path() + QStringLiteral("/Velmor_Dat"));
    ASSERT_TRUE(bloque.open(QIODevice::WriteOnly));
    bloque.close();
    // The recorder has to exist before the first save so that it collects the messages of both.
    Messages::Enregistreur messages;
    FichierBoutons f(Chemin(), Grille::Ecran());
    f.EcrirePlace({0, 0}, BoutonMetro::Bouton(78, 0, 0, QStringLiteral("Natal")));
    EXPECT_FALSE(f.Enregistrer());
    // The second save fails as well but adds no message, hence the single text expected below.
    EXPECT_FALSE(f.Enregistrer());
    ASSERT_EQ(messages.textes.size(), 1);
    EXPECT_TRUE(messages.textes[0].contains(Chemin())) << messages.textes[0].toStdString();
}

TEST(NomsFichiers, OneFileForTheScreenAndOnePerChartKind)
{
    // The screen's name ignores the command, here 78, whereas a bar's file name carries it.
    EXPECT_EQ(NomFichierBoutons(QStringLiteral("/d/"), true, 78), QStringLiteral("/d/Velmor_Dat/BoutonsMenu.Dat"));
    EXPECT_EQ(NomFichierBoutons(QStringLiteral("/d/"), false, 78), QStringLiteral("/d/Velmor_Dat/Boutons78.Dat"));
}

}  // namespace essai_fichier_boutons
