// The study card list: bound, variant numbering of dated text cards, read-back and Liste.txt.

#include "impression_qstring.h"
#include "texts/EtudeFiches.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_test_etude_fiches {

namespace {

// The variant counts matter to the expected numbers: the short count of kAmo makes a number wrap
// early, while the 7 of kSan leave room for 3, 4 and 5 without a wrap. VariantTables pins both
// counts, so a change of either key must be followed there.
const QString kAmo = QStringLiteral("_AMO ASC SOL +++");   // 4 variants
const QString kSan = QStringLiteral("_SAN ASC SOL +++");   // 7 variants
// Serves as a spacer between two equal keys, since the card just before is skipped in the search;
// it takes number 0 itself.
const QString kSaut = QStringLiteral("~SautPage");

// Study kind 2 gets its text cards numbered. With initNumTxt at 0 the numbers follow the order of
// appearance; another value is the number to start from.
ZvFiche Datee(int16_t initNumTxt = 0, int16_t borne = 100)
{
    ZvFiche f;
    f.SetEtude(2);
    f.InitListe(borne);
    f.SetInitNumTxt(initNumTxt);
    return f;
}

// Cards are counted from 1, and an unnumbered card gives 0.
std::vector<int16_t> Numeros(const ZvFiche& f)
{
    std::vector<int16_t> v;
    for (int16_t n = 1; n <= f.GetFicheNb(); ++n) v.push_back(f.GetDatesNumTxt(n));
    return v;
}

}  // namespace

TEST(StudyCards, BoundAndListNeverSetUp)
{
    ZvFiche jamais;
    // Without InitListe the list has no room, so the card is dropped.
    jamais.Memo(QStringLiteral("_X"));
    EXPECT_EQ(jamais.GetFicheNb(), 0);

    ZvFiche f;
    f.SetEtude(20);
    f.InitListe(1000);
    // One card more than the bound: @1001 is dropped and @1000 stays last.
    for (int i = 1; i <= 1001; ++i) f.Memo(QStringLiteral("@%1").arg(i));
    EXPECT_EQ(f.GetFicheNb(), 1000);
    EXPECT_EQ(f.GetClef(1000), QStringLiteral("@1000"));
    EXPECT_EQ(f.GetEtude(), 20);   // InitListe keeps the study kind
}

TEST(StudyCards, VariantsInOrderOfAppearance)
{
    ZvFiche f = Datee();
    for (const QString& c : {kAmo, kSaut, kAmo, kSaut, kAmo}) f.Memo(c);
    EXPECT_EQ(Numeros(f), (std::vector<int16_t>{1, 0, 2, 0, 3}));
    EXPECT_EQ(f.GetClef(3), kAmo + QStringLiteral(" 02"));
    EXPECT_EQ(f.GetClef(2), kSaut);

    // The card just before is not looked at.
    ZvFiche g = Datee();
    // Card 2 skips card 1 and gets 1 again; card 3 sees card 1 and gets 2; card 4 sees only the 1s
    // of cards 1 and 2, so it gets 2, not 3.
    for (int i = 0; i < 4; ++i) g.Memo(kAmo);
    EXPECT_EQ(Numeros(g), (std::vector<int16_t>{1, 1, 2, 2}));

    // Four variants, five appearances apart: back to 1 after the fourth.
    ZvFiche h = Datee();
    for (int i = 0; i < 5; ++i) {
        h.Memo(kAmo);
        h.Memo(kSaut);
    }
    EXPECT_EQ(Numeros(h), (std::vector<int16_t>{1, 0, 2, 0, 3, 0, 4, 0, 1, 0}));
}

TEST(StudyCards, VariantsFromAGivenTextNumber)
{
    ZvFiche f = Datee(17);
    f.Memo(kAmo);
    EXPECT_EQ(f.GetDatesNumTxt(1), 1);   // 17 - 4 x 4

    ZvFiche g = Datee(5);
    // This key has no variant count to reduce by, so 5 is kept and appended as two digits.
    g.Memo(QStringLiteral("_INCONNU"));
    EXPECT_EQ(g.GetClef(1), QStringLiteral("_INCONNU 05"));

    // Clashes: 3 and 4 already given earlier (not just before): two bumps to 5, then it stops.
    ZvFiche h = Datee(3);
    h.Memo(kSan);
    h.SetInitNumTxt(4);
    h.Memo(kSaut);
    h.Memo(kSan);
    h.SetInitNumTxt(5);
    h.Memo(kSaut);
    h.Memo(kSan);
    h.Memo(kSaut);
    h.SetInitNumTxt(3);
    h.Memo(kSan);
    // Card 7 asks for 3, held by card 1, then 4, held by card 3. It ends on 5 although card 5
    // holds it: the limit on bumps allows a duplicate.
    EXPECT_EQ(h.GetDatesNumTxt(7), 5);
    // "AUCUNTEXTE" may move on four times.
    ZvFiche a = Datee(1);
    const QString aucun = QStringLiteral("_AUCUNTEXTE");
    for (int16_t n = 1; n <= 4; ++n) {
        a.SetInitNumTxt(n);
        a.Memo(aucun);
        a.Memo(kSaut);
    }
    a.SetInitNumTxt(1);
    a.Memo(aucun);
    EXPECT_EQ(a.GetDatesNumTxt(9), 1);   // 1 -> 2 -> 3 -> 4 -> 1 (four bumps, all taken)
    // The text of the day turns the clash search off.
    ZvFiche j = Datee(3);
    j.Memo(kSan);
    j.Memo(kSaut);
    // Otherwise card 3 would find the 3 of card 1 and move on to 4.
    j.SetTexteDuJour(-1);
    j.Memo(kSan);
    EXPECT_EQ(j.GetDatesNumTxt(3), 3);
}

TEST(StudyCards, OnlyDatedTextCardsAreNumbered)
{
    ZvFiche natal;
    natal.SetEtude(20);
    natal.InitListe(10);
    natal.Memo(kAmo);
    EXPECT_EQ(natal.GetClef(1), kAmo);
    ZvFiche f = Datee();
    f.Memo(QStringLiteral("#a;b"));
    EXPECT_EQ(f.GetClef(1), QStringLiteral("#a;b"));
    EXPECT_EQ(f.GetDatesNumTxt(1), 0);
}

TEST(StudyCards, VariantTables)
{
    // The match is exact: a trailing space, an unlisted pair or an empty key gives 0, while the
    // leading underscore may be missing.
    struct Cas {
        const char* clef;
        int16_t n;
    } cas[] = {{"_AMO ASC SOL +++", 4}, {"AMO ASC SOL ---", 5},   {"_AMO LUN LUN +++", 12}, {"_AMO VEN PLU ---", 10},
               {"_AMO MER SOL +++", 0}, {"_AMO ASC SOL 000", 0},  {"_SAN ASC SOL +++", 7},  {"_SAN SOL MER ---", 0},
               {"_SAN MAR JUP ---", 1}, {"_PRO MC. LUN +++", 12}, {"_PRO SOL MER ---", 0},  {"_PRO MAR PLU ---", 4},
               {"_AUCUNTEXTE", 4},      {"_AUCUN", 4},            {"_PRO MC. XXX +++", 0},  {"_ZZZ ASC SOL +++", 0},
               {"_AMO ASC SOL +++ ", 0}, {"", 0}};
    for (const Cas& c : cas)
        EXPECT_EQ(ZvFiche::GetDatesVariantesMax(QString::fromUtf8(c.clef)), c.n) << c.clef;
}

TEST(StudyCards, ListFileWritten)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    ZvFiche f = Datee();
    f.Memo(kAmo);
    f.Memo(QStringLiteral("£Titre é"));
    QString dossier = tmp.path();
    ASSERT_TRUE(f.WriteFile(dossier));
    EXPECT_TRUE(dossier.endsWith(u'/'));
    // WriteFile has added the slash to dossier itself, so the name is joined directly.
    QFile fichier(dossier + QStringLiteral("Liste.txt"));
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    // The file opens with an empty line, the dated key stands without a number, and £ and é take
    // one byte each, not UTF-8.
    EXPECT_EQ(fichier.readAll(), QByteArray("\r\n_AMO ASC SOL +++\r\n\xA3Titre \xE9\r\n"));
    // A folder that cannot be written: a failure, and nothing half-written.
    QString absent = tmp.path() + QStringLiteral("/fichier");
    // A plain file stands where the folder should be, so Liste.txt can't be created beneath it,
    // whatever the user's rights.
    QFile bloque(absent);
    ASSERT_TRUE(bloque.open(QIODevice::WriteOnly));
    bloque.close();
    QString erreur;
    EXPECT_FALSE(f.WriteFile(absent, &erreur));
    EXPECT_FALSE(erreur.isEmpty());
}

}  // namespace essai_test_etude_fiches
