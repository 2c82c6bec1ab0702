// The command-to-text tables of the titles: their reader (damaged lines left out and reported),
// the shipped tables against the rows they transcribe, and every text they name present in the
// four string tables.
#include "FixtureTitres.h"
#include "drawing/TablesTitres.h"

#include <gtest/gtest.h>

namespace essai_titres_tables {

using namespace TablesTitres;

TEST(TablesTitres, ReaderKeepsWellFormedRowsAndReportsTheOthers)
{
    const QString texte = QStringLiteral(
        "# comment\n"
        "\n"
        "49\t1359\tS\t-\t-\n"
        "48\t1358\t-\t-\tquartier=1034\n"
        "71\t1355\tD\t-\tcode321=Dir2 Tellwen\n"
        "456\t4213\tSDW\t-\t-\n"
        "88\t1373\t-\tharmonique\t-\n"
        "50\t1360\t-\t-\n"            // four fields
        "51\t1361\tQ\t-\t-\n"         // unknown flag
        "-3\t1361\t-\t-\t-\n"         // command out of range
        "52\tabc\t-\t-\t-\n"          // not a text number
        "53\t1\t-\t-\tcode=\n"        // variant without a value
        "49\t1000\t-\t-\t-\r\n");     // second row of a command
    QStringList erreurs;
    const auto t = LireDescriptions(texte, &erreurs);
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(erreurs.size(), 6);
    EXPECT_TRUE(t.at(49).sideral);
    EXPECT_FALSE(t.at(49).zodiaque);
    EXPECT_EQ(t.at(48).varianteEtat, QStringLiteral("quartier"));
    EXPECT_EQ(t.at(48).varianteNumero, 1034);
    EXPECT_EQ(t.at(71).varianteTexte, QStringLiteral("Dir2 Tellwen"));
    EXPECT_TRUE(t.at(456).sideral && t.at(456).date && t.at(456).dateToujours);
    EXPECT_EQ(t.at(88).remplacement, QStringLiteral("harmonique"));
    EXPECT_EQ(t.at(49).texte, 1359);   // the first row of a command is kept
}

TEST(TablesTitres, NamesReaderChecksFormsLevelsAndPairs)
{
    const QString texte = QStringLiteral(
        "61\tM\t1281\t3\t0,0\t-\n"
        "29\tM\t1296\t2\t-\t-\n"
        "410\tM\t3627\t0\t-\tH\n"
        "30\tP\t4448\t0\t-\t-\n"
        "0\t-\t-\t0\t-\t-\n"
        "62\tM\t1281\t3\t-\t-\n"      // mode 3 without a pair
        "63\tM\t1281\t2\t0,2\t-\n"    // a pair without mode 3
        "64\tM\t1281\t3\t0,4\t-\n"    // slot out of range
        "65\tZ\t1\t0\t-\t-\n"         // unknown form
        "66\tM\t1\t1\t-\t-\n");       // unknown level mode
    QStringList erreurs;
    const auto t = LireNoms(texte, &erreurs);
    EXPECT_EQ(t.size(), 5u);
    EXPECT_EQ(erreurs.size(), 5);
    EXPECT_EQ(t.at(61).paire[1], 0);
    EXPECT_TRUE(t.at(410).harmonique);
    EXPECT_EQ(t.at(30).forme, u'P');
    EXPECT_EQ(t.at(0).forme, u'-');
}

TEST(TablesTitres, ShippedTablesReadWithoutErrorsAndHoldTheirRows)
{
    EXPECT_EQ(Descriptions().size(), 135u);
    EXPECT_EQ(Noms().size(), 180u);
    struct Cas {
        int16_t commande;
        int32_t texte;
        const char* drapeaux;
    };
    // A sample of each kind of row: plain, S, Z, D, S and D, with a replacement.
    for (const Cas& c : {Cas{33, 1375, ""}, Cas{637, 5504, ""}, Cas{118, 1364, "S"}, Cas{602, 5289, "Z"},
                         Cas{374, 4063, "D"}, Cas{456, 4213, "SDW"}, Cas{384, 1338, "Z"}, Cas{319, 1338, "D"},
                         Cas{407, 3620, "DW"}}) {
        SCOPED_TRACE(c.commande);
        const LigneDescription* d = DescriptionDe(c.commande);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->texte, c.texte);
        const QString f = QString::fromLatin1(c.drapeaux);
        EXPECT_EQ(d->sideral, f.contains(u'S'));
        EXPECT_EQ(d->zodiaque, f.contains(u'Z'));
        EXPECT_EQ(d->date, f.contains(u'D'));
        EXPECT_EQ(d->dateToujours, f.contains(u'W'));
    }
    // No row carries both Z and D.
    for (const auto& [c, d] : Descriptions()) EXPECT_FALSE(d.zodiaque && d.date) << c;
    EXPECT_EQ(NomDe(586)->texte, 1861);
    EXPECT_EQ(NomDe(342)->paire[0], 3);
    EXPECT_EQ(NomDe(342)->paire[1], 2);
    EXPECT_EQ(NomDe(623)->modeNiveaux, 2);
    EXPECT_EQ(NomDe(623)->forme, u'P');
    EXPECT_EQ(NomDe(9999), nullptr);
}

class TablesTextes : public FixtureTitres {};

TEST_F(TablesTextes, EveryTextTheTablesNameIsInTheFourStringTables)
{
    for (const auto& [code, langue] : std::initializer_list<std::pair<const char*, int16_t>>{
             {"FR", 1}, {"US", 2}, {"IT", 3}, {"SP", 4}}) {
        Langue(langue, code);
        for (const auto& [c, d] : Descriptions()) {
            if (d.texte) { EXPECT_NE(T(d.texte), QString::number(d.texte)) << code << " command " << c; }
            if (d.varianteNumero) { EXPECT_NE(T(d.varianteNumero), QString::number(d.varianteNumero)) << code << c; }
        }
        for (const auto& [c, n] : Noms())
            if (n.texte) { EXPECT_NE(T(n.texte), QString::number(n.texte)) << code << " command " << c; }
    }
}

}  // namespace essai_titres_tables
