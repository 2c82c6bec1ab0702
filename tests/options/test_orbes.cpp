// Programmable aspects, orbs, aspect colours and the pair-orb file.
#include "common/ImpressionQt.h"
#include "astro/CodesAspects.h"
#include "common/LangueChargee.h"
#include "core/Dossiers.h"
#include "core/Messages.h"
#include "options/Options.h"
#include "options/Orbes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

namespace essai_orbes {

using namespace GestionOptions;

namespace {

// Points DossierDocuments at a fresh temporary folder for each test and puts the old path and the
// options back afterwards, so a changed option or orb file does not reach the next test.
class Orbes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dossier.isValid());
        m_ancien = DossierDocuments;
        DossierDocuments = m_dossier.path() + u'/';
        ASP::InstallerServicesOptions();   // as start-up does
    }
    void TearDown() override
    {
        DossierDocuments = m_ancien;
        m_options.Remettre();
    }
    // Decodes record k, counted from 1, from the raw file bytes: record 102 starts at byte 404.
    // The array must hold at least 4 * k bytes.
    static float Enregistrement(const QByteArray& o, int k)
    {
        float v = 0;
        std::memcpy(&v, o.constData() + 4 * (k - 1), 4);
        return v;
    }
    // Reads the bytes without going through LireFichierOrbesPlaPla, which may rebuild the file; a
    // file that cannot be opened gives an empty array.
    QByteArray LireFichier()
    {
        QFile f(CheminOrbesPlaPla());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    LangueChargee m_langue{1, QStringLiteral("FR")};
    QTemporaryDir m_dossier;
    QString m_ancien;
    // Members are built in declaration order before SetUp runs, so the snapshot holds the options
    // as they were before InstallerServicesOptions and the test body.
    InstantaneOptions m_options = InstantaneOptions::Prendre();
};

}  // namespace

TEST_F(Orbes, DefaultFileSizeAndRecords)
{
    ASSERT_TRUE(InitFichierOrbesPlaPla());
    EXPECT_TRUE(CheminOrbesPlaPla().endsWith(QStringLiteral("/Velmor_Options/OrbesPlaPla.dat")));
    const QByteArray o = LireFichier();
    // 2309 floats of 4 bytes: 100 aspect records, then a 47 by 47 table of point pairs.
    ASSERT_EQ(o.size(), 9236);
    struct Cas { int k; float v; };
    for (const Cas c : {Cas{1, 100}, {2, 0}, {3, 60}, {4, 80}, {5, 80}, {6, 0}, {7, 100}, {8, 0}, {100, 0},
                        {102, 12}, {148, 12}, {101, 12}, {2309, 5}})
        EXPECT_EQ(Enregistrement(o, c.k), c.v) << "record " << c.k;
    // Pair (n, m) is at record 101 + 47 * n + m: (1, 0) gives 148 and (46, 46) gives 2309, the
    // last one.
    auto paire = [&o](int n, int m) { return Enregistrement(o, 101 + 47 * n + m); };
    struct Paire { int n, m; float v; };
    for (const Paire p : {Paire{0, 2, 8}, {2, 3, 8}, {4, 2, 12}, {4, 4, 10}, {5, 9, 9}, {7, 8, 8}, {1, 20, 7},
                          {19, 0, 7}, {8, 8, 7}, {8, 30, 7}, {3, 3, 10}, {6, 7, 9}, {23, 46, 5}, {22, 22, 7}})
        EXPECT_EQ(paire(p.n, p.m), p.v) << p.n << "-" << p.m;
    // A pair of different points is stored twice, at (n, m) and (m, n), and the two must agree.
    for (int n = 0; n <= 46; ++n)
        for (int m = 0; m <= 46; ++m) ASSERT_EQ(paire(n, m), paire(m, n)) << n << " " << m;
}

TEST_F(Orbes, DefaultTableRows)
{
    // The rows 0 to 8 of the default pair orbs, against the columns 0..8, a later point and an angle.
    const float lignes[9][11] = {
        {12, 12, 8, 8, 12, 12, 12, 12, 12, 12, 7}, {12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 7},
        {8, 12, 10, 8, 12, 10, 10, 10, 10, 10, 7}, {8, 12, 8, 10, 12, 10, 10, 10, 10, 10, 7},
        {12, 12, 12, 12, 10, 10, 10, 10, 10, 10, 7}, {12, 12, 10, 10, 10, 9, 9, 9, 9, 9, 7},
        {12, 12, 10, 10, 10, 9, 9, 9, 9, 9, 7}, {12, 12, 10, 10, 10, 9, 9, 8, 8, 8, 7},
        {12, 12, 10, 10, 10, 9, 9, 8, 7, 7, 7}};
    const std::vector<float> d = OrbesPlaPlaDefaut();
    ASSERT_EQ(d.size(), 2309u);
    const int colonnes[11] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 21};
    // The vector counts from 0, hence 100 here where record numbers use 101.
    for (int n = 0; n < 9; ++n)
        for (int c = 0; c < 11; ++c) EXPECT_EQ(d[100 + 47 * n + colonnes[c]], lignes[n][c]) << n << " " << colonnes[c];
}

TEST_F(Orbes, LongerFileKeepsItsTail)
{
    QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Options"));
    QFile f(CheminOrbesPlaPla());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Filler bytes that do not decode to 100 show that the first record was really rewritten,
    // while the four extra bytes show that the file was not cut to 9236.
    f.write(QByteArray(9236, '\x01') + QByteArray("TAIL"));
    f.close();
    ASSERT_TRUE(InitFichierOrbesPlaPla());
    const QByteArray o = LireFichier();
    ASSERT_EQ(o.size(), 9240);
    EXPECT_EQ(o.right(4), QByteArray("TAIL"));
    EXPECT_EQ(Enregistrement(o, 1), 100);
}

TEST_F(Orbes, MissingShortAndDamagedFiles)
{
    {
        // The block ends this recorder before the next case starts one, so the messages of the
        // cases stay apart.
        Messages::Enregistreur enr;
        const std::vector<float> r = LireFichierOrbesPlaPla();   // missing: created quietly
        EXPECT_TRUE(enr.textes.isEmpty());
        EXPECT_EQ(r, OrbesPlaPlaDefaut());
        EXPECT_EQ(LireFichier().size(), 9236);
    }
    // A short file is never read past its end: it is rebuilt after a message.
    QFile f(CheminOrbesPlaPla());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 400 bytes are exactly the 100 aspect records, with no pair record at all.
    f.write(QByteArray(400, '\0'));
    f.close();
    {
        Messages::Enregistreur enr;
        const std::vector<float> r = LireFichierOrbesPlaPla();
        EXPECT_EQ(enr.textes, QStringList{QString::fromUtf8("Le fichier des orbes par paire de points OrbesPlaPla.dat "
                                                            "est endommagé\u00a0: il est recréé avec les orbes par "
                                                            "défaut.\n") +
                                          CheminOrbesPlaPla()});
        EXPECT_EQ(enr.titres, QStringList{QStringLiteral("OrbesPlaPla.dat")});
        EXPECT_EQ(r, OrbesPlaPlaDefaut());
        EXPECT_EQ(LireFichier().size(), 9236);
    }
    // A file of the full size is read as it stands.
    QByteArray o = LireFichier();
    const float v = 3.5f;
    // Byte 404 is record 102, the pair (0, 1), which is 12 by default, so 3.5 can only come from
    // the file.
    std::memcpy(o.data() + 4 * 101, &v, 4);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(o);
    f.close();
    Messages::Enregistreur enr;
    EXPECT_EQ(LireFichierOrbesPlaPla()[101], 3.5f);
    EXPECT_TRUE(enr.textes.isEmpty());
}

TEST_F(Orbes, UnwritableFolderGivesAMessage)
{
    // The options folder is a plain file: nothing can be written below it.
    QFile bloque(DossierDocuments + QStringLiteral("Velmor_Options"));
    ASSERT_TRUE(bloque.open(QIODevice::WriteOnly));
    bloque.close();
    Messages::Enregistreur enr;
    EXPECT_FALSE(InitFichierOrbesPlaPla());
    EXPECT_EQ(enr.textes, QStringList{QStringLiteral("Disque plein ?\n") + CheminOrbesPlaPla() +
                                      QStringLiteral("\ncannot create the folder ") + m_dossier.path() +
                                      QStringLiteral("/Velmor_Options")});
    EXPECT_EQ(enr.titres, QStringList{QStringLiteral("OrbesPlaPla.dat")});
    // Even with no file to read, the reader returns the full default table.
    EXPECT_EQ(LireFichierOrbesPlaPla(), OrbesPlaPlaDefaut());
}

TEST_F(Orbes, ProgrammableAspectsAndOrbs)
{
    // Programmable aspect n keeps its angle in OptReel[73 + n] and its orb in OptReel[87 + n]. An
    // angle of 0 means it is not in use, so the orb reads 0 although slot 88 holds 3.
    OptReel[74] = 0;
    OptReel[88] = 3;
    EXPECT_EQ(GetOrbeAspect(26), 0.0f);
    OptReel[74] = 77.14;
    EXPECT_EQ(GetOrbeAspect(26), 3.0f);
    SetOrbeAspect(4, 7.25f);
    // Ordinary orbs are stored as whole tenths in OptInt2[17 + code], with halves going to the
    // even number: 72.5 becomes 72 and 77.5 becomes 78.
    EXPECT_EQ(OptInt2[21], 72);
    SetOrbeAspect(4, 7.75f);
    EXPECT_EQ(OptInt2[21], 78);
    EXPECT_EQ(GetOrbeAspect(4), 7.8f);
    SetOrbeAspect(49, 1.5f);
    // Code 49 is programmable aspect 13, kept as a real in slot 87 + 13, so 1.5 is not turned into
    // tenths.
    EXPECT_EQ(OptReel[100], 1.5);
    struct Cas { int16_t code, index; };
    // Codes 25 to 30 map to 0 to 5, and 42 to 49 map to 6 to 13. Codes 1 and 31 give 0, the same
    // answer as code 25, so the result alone does not tell whether a code is programmable.
    for (const Cas c : {Cas{25, 0}, {1, 0}, {26, 1}, {30, 5}, {42, 6}, {49, 13}, {31, 0}})
        EXPECT_EQ(IndexAspProgrammable(c.code), c.index) << c.code;
    for (const Cas c : {Cas{25, 0}, {30, 5}, {42, 6}, {49, 13}, {0, -1}, {0, 14}})
        EXPECT_EQ(NumeroAspProgrammable(c.index), c.code) << c.index;
    OptReel[73] = 25.714285;
    Messages::Enregistreur enr;
    EXPECT_FLOAT_EQ(GetValAspProgrammable(0), 25.714285f);
    EXPECT_TRUE(enr.textes.isEmpty());
    // Index 14 is one past the last; the value still comes from slot 73 + 14 = 87, but with a
    // message.
    OptReel[87] = 4;
    EXPECT_EQ(GetValAspProgrammable(14), 4.0f);
    ASSERT_EQ(enr.textes.size(), 1);
    EXPECT_EQ(enr.textes[0], QStringLiteral("Indice incorrect dans GetValAspProgrammable"));
}

TEST_F(Orbes, AspectOfAnAngle)
{
    struct Cas { float angle; int16_t code; };
    // 26, 51, 103 and 154 are accepted as whole-degree roundings of 25.714, 51.429, 102.857 and
    // 154.286, beside a narrow band around the exact values; 25.9 falls between the two and gives
    // 0.
    for (const Cas c : {Cas{0, 1}, {15, 30}, {30, 2}, {165, 42}, {180, 7}, {25.7142857f, 25}, {25.9f, 0}, {26, 25},
                        {25.61f, 25}, {25.60f, 0}, {51, 21}, {51.4285714f, 21}, {102.857f, 22}, {103, 22},
                        {154, 23}, {154.3f, 23}, {154.4f, 0}, {18, 43}, {126, 49}, {162, 45}, {1, 0}, {359, 0}})
        EXPECT_EQ(NumeroAspectAngle(c.angle), c.code) << c.angle;
}

TEST_F(Orbes, ColourSlotsAndGroupColours)
{
    struct Cas { int16_t code, slot; };
    // The codes from 1 to 32 tried here give 147 + code, 42 and 48 give 73 + code, and 49 breaks
    // that run with 109. Some negative codes share a slot, such as -1 and -3 at 152.
    for (const Cas c : {Cas{1, 148}, {7, 154}, {10, 157}, {17, 164}, {20, 167}, {23, 170}, {25, 172}, {30, 177},
                        {42, 115}, {48, 121}, {49, 109}, {31, 178}, {32, 179}, {33, 107}, {34, 108}, {8, 155},
                        {24, 171}, {0, 245}, {-36, 148}, {-35, 165}, {-34, 168}, {-33, 158}, {-32, 161},
                        {-1, 152}, {-3, 152}, {-2, 154}, {-4, 154}, {-16, 180}, {60, 207}})
        EXPECT_EQ(IndexCouleurPoint(c.code), c.slot) << c.code;
    // 1 is none of the default colours below, so codes 31 and 9 show that a code without a special
    // default leaves its slot alone.
    OptCouleur.fill(1);
    struct Groupe { int16_t code, slot; int32_t couleur; };
    for (const Groupe g : {Groupe{4, 151, 0x00FFFF}, {28, 175, 0xFF0000}, {21, 168, 0x00FF00}, {44, 117, 0x0000FF},
                           {47, 120, 0xFF00FF}, {31, 178, 1}, {9, 156, 1}}) {
        CouleurPointSpecialDefaut(g.code);
        EXPECT_EQ(OptCouleur[g.slot], g.couleur) << g.code;
    }
}

}  // namespace essai_orbes
