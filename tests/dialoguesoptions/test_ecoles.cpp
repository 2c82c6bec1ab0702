// The school presets: the presets file and its checks, the orb sections of Config2.dat, the school
// list and orb styles, and presets applied on the options in memory (point-choice strings, the
// orb section read or missing, the parts added to the user's parts file, the pair-orb table made
// again only after asking). The expected values are those the school descriptions give: the
// point-choice rules, the list of schools in menu order, the orb styles, the five parts of school
// 25 and the section layout (OptInt2(0..49), then OptInt2(80..109)); the fixture sections are
// made here with values chosen to show where each one lands.
#include "common/UtilisateurOptions.h"
#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "core/Restaurer.h"
#include "drawing/ZonesClic.h"
#include "shell/Attente.h"
#include "shell/FichiersReglages.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "dialoguesoptions/Ecoles.h"
#include "dialoguesoptions/FichierParts.h"
#include "options/Orbes.h"
#include "options/Options.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_ecoles {

namespace {

QStringList Lignes(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(u'\n');
}

// A Config2.dat made of named sections, each given as its lines.
QByteArray Config2(const std::vector<std::pair<QString, QStringList>>& sections)
{
    QByteArray r;
    for (const auto& [nom, lignes] : sections) {
        r += nom.toLatin1() + ":\r\n";
        for (const QString& l : lignes) r += l.toLatin1() + "\r\n";
    }
    return r;
}

// The 80 values 1..80 ten a line: value v lands in OptInt2(v - 1) for v <= 50, else OptInt2(v + 29).
QStringList Valeurs(int premiere, int nombre)
{
    QStringList lignes, ligne;
    for (int v = premiere; v < premiere + nombre; ++v) {
        ligne << QString::number(v);
        if (ligne.size() == 10) {
            lignes << ligne.join(u',');
            ligne.clear();
        }
    }
    if (!ligne.isEmpty()) lignes << ligne.join(u',');
    return lignes;
}

TEST(EcolesTable, TheShippedFileIsReadWhole)
{
    Ecoles::Table t;
    QString erreur;
    ASSERT_TRUE(Ecoles::LireTable(Lignes(QStringLiteral(VELMOR_DATA_DIR "Ecoles.tsv")), t, &erreur))
        << qPrintable(erreur);
    EXPECT_EQ(t.liste.size(), 27u);
    EXPECT_GT(t.regles.size(), 300u);
}

TEST(EcolesTable, AFaultyLineIsRefusedWithItsNumberAndNothingIsKept)
{
    const char* entete = "@liste\t01\t00\n";
    struct Cas {
        const char* ligne;
        const char* raison;
    };
    const Cas cas[] = {
        {"1\tint\t501\t3", "bad index or value"},            // OptInt has 0..500
        {"1\tint\t5\t40000", "bad index or value"},          // not a 16-bit value
        {"1\tint\t5", "int expects 2 arguments"},
        {"1\tvoler\t5", "unknown verb voler"},
        {"1\tpoints\t10\t47\t2", "bad strings, points or character"},   // points 0..46
        {"1\tpoints\t10\t3\t22", "bad strings, points or character"},   // one character
        {"1\tcouleur\t5\tRGB(256,0,0)", "bad colour"},
        {"1\treel\t73\t1/0", "bad index or value"},
        {"1\tchoix\t9\t0-M,60", "bad strings or rule"},
        {"1\torbes\t1:100,33:10", "bad orb 33:10"},
        {"1\tpoint\tAUT,@47,LA1", "point code outside 0..46"},
        {"1\tpartie\t42\tProf\tde Profession\tASC,JUP\t1", "bad part"},   // the formula starts with ","
        {"1\tsection\tA:B", "bad name"},
        {"*-x\tint\t5\t1", "bad exception list"},
        {"@rien\t1", "unknown line @rien"},
        {"1\tdivision\t6", "variant outside 0..5"},
    };
    for (const Cas& c : cas) {
        Ecoles::Table t;
        QString erreur;
        const QStringList lignes = (QString::fromLatin1(entete) + QString::fromUtf8(c.ligne)).split(u'\n');
        EXPECT_FALSE(Ecoles::LireTable(lignes, t, &erreur)) << c.ligne;
        EXPECT_EQ(erreur, QStringLiteral("line 2: ") + QString::fromUtf8(c.raison)) << c.ligne;
        EXPECT_TRUE(t.regles.empty() && t.liste.empty()) << c.ligne;
    }
    Ecoles::Table t;
    EXPECT_FALSE(Ecoles::LireTable({QStringLiteral("1\tint\t5\t1")}, t));   // no school list
}

TEST(EcolesSection, ValuesAreReadByCommasAndLineEndsUpToTheNextKey)
{
    const QStringList config =
        QString::fromLatin1("ZZZ:\n9\nHEINDELX:\n1\nHEINDEL:\n1,2,3\n4\n, 5 ,6\nAUTRE:\n7\n").split(u'\n');
    std::vector<int16_t> v;
    bool trouvee = false;
    ASSERT_TRUE(Ecoles::LireSection(config, QStringLiteral("HEINDEL"), v, trouvee));
    EXPECT_TRUE(trouvee);
    EXPECT_EQ(v, (std::vector<int16_t>{1, 2, 3, 4, 5, 6}));
    // The key is matched whole and with its case.
    ASSERT_TRUE(Ecoles::LireSection(config, QStringLiteral("heindel"), v, trouvee));
    EXPECT_FALSE(trouvee);
    ASSERT_TRUE(Ecoles::LireSection(config, QStringLiteral("HEIN"), v, trouvee));
    EXPECT_FALSE(trouvee);
    // A value that is not a number refuses the section, naming the value.
    QString champ;
    const QStringList faux = QString::fromLatin1("HEINDEL:\n1,2\n3x,4\n").split(u'\n');
    EXPECT_FALSE(Ecoles::LireSection(faux, QStringLiteral("HEINDEL"), v, trouvee, &champ));
    EXPECT_EQ(champ, QStringLiteral("3x"));
    EXPECT_TRUE(v.empty());
    // At most 80 values.
    const QStringList longue = (QStringLiteral("HEINDEL:\n") + Valeurs(1, 95).join(u'\n')).split(u'\n');
    ASSERT_TRUE(Ecoles::LireSection(longue, QStringLiteral("HEINDEL"), v, trouvee));
    ASSERT_EQ(v.size(), 80u);
    EXPECT_EQ(v.back(), 80);
}

// The options of the user tree, and the program folder a copy of the build tree's with a Config2.dat
// made by the test.
class Ecole : public UtilisateurOptions {
protected:
    void SetUp() override
    {
        UtilisateurOptions::SetUp();
        m_programme = m_dir.path() + QStringLiteral("/prog/");
        QDir().mkpath(m_programme);
        for (const char* f : {"Ecoles.tsv"})
            QFile::copy(QStringLiteral(VELMOR_DATA_DIR) + QLatin1String(f), m_programme + QLatin1String(f));
        DossierProgramme = m_programme;
        Ecoles::OublierTable();
        m_code = CodeDemarrage;
        // Point-choice strings all "1", point 5 not offered in every string, OptStr(17) shorter.
        for (size_t s = 9; s <= 21; ++s) {
            OptStr[s] = QString(47, u'1');
            OptStr[s][5] = u'9';
        }
        OptStr[17] = QStringLiteral("111");
    }
    void TearDown() override
    {
        CodeDemarrage = m_code;
        Ecoles::OublierTable();
        UtilisateurOptions::TearDown();
    }
    void EcrireConfig2(const QByteArray& octets) { Ecrire(m_programme + QStringLiteral("Config2.dat"), octets); }

    QString m_programme;
    int32_t m_code = 0;
};

TEST_F(Ecole, TheListAndTheOrbStylesFollowTheSchools)
{
    CodeDemarrage = 0;
    EXPECT_EQ(Ecoles::ListeEcoles(),
              QStringLiteral("01|-1|07|00|05|16|02|08|04|03|06|15|09|10|11|12|13|14|17|18|19|20|21|22|23|25|26|"));
    CodeDemarrage = -1;
    EXPECT_TRUE(Ecoles::ListeEcoles().endsWith(QStringLiteral("26|24|")));
    const std::pair<int16_t, int16_t> styles[] = {{0, 1},  {2, 1},  {5, 1},  {7, 1},  {10, 1}, {13, 1}, {21, 1},
                                                  {-1, 1}, {18, 3}, {27, 2}, {6, -1}, {9, -1}, {15, -1}, {22, -1},
                                                  {24, -1}, {1, 0}, {19, 0}, {28, 0}};
    for (const auto& [ecole, style] : styles) EXPECT_EQ(Ecoles::StyleEcole(ecole), style) << ecole;
    // A program folder without the presets file offers no school (the command is then unavailable).
    QFile::remove(m_programme + QStringLiteral("Ecoles.tsv"));
    Ecoles::OublierTable();
    EXPECT_TRUE(Ecoles::ListeEcoles().isEmpty());
    Messages::Enregistreur messages;
    const InstantaneOptions avant = InstantaneOptions::Prendre();
    EXPECT_FALSE(Ecoles::AppliquerEcole(1));
    ASSERT_EQ(messages.textes.size(), 1);
    EXPECT_TRUE(messages.textes[0].startsWith(Ressources::Texte(8832).section(u'(', 0, 0)))
        << qPrintable(messages.textes[0]);
    EXPECT_TRUE(InstantaneOptions::Prendre() == avant);
}

TEST_F(Ecole, SchoolMinusOneSelectsTheSevenPlanetsAndKeepsPointsNotOffered)
{
    EcrireConfig2(
        Config2({{QStringLiteral("DIRUZUZE"), Valeurs(1, 80)}, {QStringLiteral("BONATTI"), Valeurs(101, 80)}}));
    Messages::Enregistreur messages;
    ASSERT_TRUE(Ecoles::AppliquerEcole(-1)) << qPrintable(messages.textes.join(u'\n'));
    EXPECT_TRUE(messages.textes.isEmpty());
    // Expected strings from the rules, m = m2 = 6 (French: the mean node and point 14 shown "1").
    auto chaine = [](std::initializer_list<int> deux, std::initializer_list<int> un) {
        QString s(47, u'0');
        for (int p : deux) s[p] = u'2';
        for (int p : un) s[p] = u'1';
        s[5] = u'9';
        return s;
    };
    EXPECT_EQ(OptStr[9], chaine({0, 1, 2, 3, 4, 6, 19, 20}, {}));
    EXPECT_EQ(OptStr[10], chaine({0, 1, 2, 3, 4, 6, 19, 20}, {21, 22, 12, 14}));
    EXPECT_EQ(OptStr[18], chaine({0, 1, 2, 3, 4, 6, 19, 20}, {21, 22}));
    EXPECT_EQ(OptStr[12], chaine({4, 6}, {}));
    EXPECT_EQ(OptStr[13], chaine({0, 1, 2, 3, 4, 6, 19, 20}, {21, 22}));
    EXPECT_EQ(OptStr[14], chaine({0, 1, 2, 3, 4, 19, 20}, {21, 22}));
    EXPECT_EQ(OptStr[15], chaine({0, 2, 3, 4, 6}, {}));
    EXPECT_EQ(OptStr[17], QStringLiteral("220"));   // points 0 and 1; nothing added beyond its end
    // Its own settings and its section: OptInt2(0..49) = 101..150, OptInt2(80..109) = 151..180.
    EXPECT_EQ(OptInt[29], 6);
    EXPECT_EQ(OptInt[56], 1);
    EXPECT_EQ(OptInt[54], 1);
    EXPECT_EQ(OptInt2[0], 101);
    EXPECT_EQ(OptInt2[49], 150);
    EXPECT_EQ(OptInt2[80], 151);
    EXPECT_EQ(OptInt2[109], 180);
}

TEST_F(Ecole, TheMeanNodeAndTheBlackMoonFollowTheLanguage)
{
    EcrireConfig2(Config2({{QStringLiteral("DIRUZUZE"), Valeurs(1, 80)}}));
    // Points 12, 13, 14 of the level strings after school 1 (none of them selected by its rules).
    struct Cas {
        int16_t langue;
        const char* points;
    };
    const Cas cas[] = {{1, "101"}, {2, "100"}, {3, "100"}, {4, "111"}};
    for (const Cas& c : cas) {
        LangueCourante = c.langue;
        for (size_t s : {10, 11, 20}) OptStr[s] = QString(47, u'2');
        ASSERT_TRUE(Ecoles::AppliquerEcole(1));
        for (size_t s : {10, 11, 20}) EXPECT_EQ(OptStr[s].mid(12, 3), QLatin1String(c.points)) << c.langue << ' ' << s;
        EXPECT_EQ(OptStr[9].mid(12, 3), QStringLiteral("000")) << c.langue;
        // The drawing type of the common defaults: 0 in French, 4 in Italian, 5 otherwise.
        EXPECT_EQ(OptInt[29], c.langue == 1 ? 0 : c.langue == 3 ? 4 : 5) << c.langue;
    }
    LangueCourante = 1;
}

TEST_F(Ecole, ASchoolWithoutSettingsGetsTheDefaultsAndAShortSectionEndsAtHundredPercent)
{
    // 55 values: OptInt2(0..49) = 1..50, OptInt2(80..84) = 51..55, the other factors 100.
    EcrireConfig2(
        Config2({{QStringLiteral("DIRUZUZE"), Valeurs(1, 55)}, {QStringLiteral("NOIRBLANC"), {QStringLiteral("0")}}}));
    OptInt[11] = 1;
    OptInt[6] = 4;
    OptInt[2] = 150;
    OptReel[80] = 12.5;
    Messages::Enregistreur messages;
    ASSERT_TRUE(Ecoles::AppliquerEcole(28));
    EXPECT_EQ(OptInt[11], 0);
    EXPECT_EQ(OptInt[6], 0);
    EXPECT_EQ(OptInt[167], 0);
    EXPECT_EQ(OptInt[2], 100);
    EXPECT_EQ(OptReel[80], 0.0);
    EXPECT_EQ(OptInt2[0], 1);
    EXPECT_EQ(OptInt2[49], 50);
    EXPECT_EQ(OptInt2[84], 55);
    EXPECT_EQ(OptInt2[85], 100);
    EXPECT_EQ(OptInt2[109], 100);
    EXPECT_TRUE(messages.textes.isEmpty());
}

TEST_F(Ecole, AMissingOrDamagedSectionAppliesNothing)
{
    struct Cas {
        QByteArray config2;
        int16_t ecole;
        QString message, titre;
    };
    const QString chemin = m_programme + QStringLiteral("Config2.dat");
    const Cas cas[] = {
        // The school's own section missing: the default section alone is not enough.
        {Config2({{QStringLiteral("DIRUZUZE"), Valeurs(1, 80)}}), 0, Ressources::Texte(1593),
         QStringLiteral("HEINDEL : ") + chemin},
        {Config2({{QStringLiteral("HEINDEL"), Valeurs(1, 80)}}), 0, Ressources::Texte(1593),
         QStringLiteral("DIRUZUZE : ") + chemin},
        {Config2(
             {{QStringLiteral("DIRUZUZE"), {QStringLiteral("1,2,x3")}}, {QStringLiteral("HEINDEL"), Valeurs(1, 80)}}),
         0,
         Ressources::TexteParametres(8833, {QStringLiteral("|1"), QStringLiteral("x3"), QStringLiteral("|2"),
                                            QStringLiteral("DIRUZUZE"), QStringLiteral("|3"), chemin}),
         QString()},
        {QByteArray(), 1, Ressources::Texte(1574), chemin}, // no Config2.dat at all
    };
    for (const Cas& c : cas) {
        QFile::remove(chemin);
        if (!c.config2.isEmpty()) EcrireConfig2(c.config2);
        OptInt[29] = 77;
        OptInt[1] = 3;
        const InstantaneOptions avant = InstantaneOptions::Prendre();
        Messages::Enregistreur messages;
        EXPECT_FALSE(Ecoles::AppliquerEcole(c.ecole));
        ASSERT_EQ(messages.textes.size(), 1) << qPrintable(messages.textes.join(u'\n'));
        EXPECT_EQ(messages.textes[0], c.message);
        EXPECT_EQ(messages.titres[0], c.titre);
        EXPECT_TRUE(InstantaneOptions::Prendre() == avant) << "the options changed";
    }
}

TEST_F(Ecole, SchoolTwentyFiveMatchesWholeFormulasAndAppendsNothingTheSecondTime)
{
    EcrireConfig2(Config2({{QStringLiteral("DIRUZUZE"), Valeurs(1, 80)}}));
    const QString parts = FichierParts::CheminUtilisateur(false);
    // A user part whose formula holds that of "PGén" followed by more: not the same part.
    Ecrire(parts, QByteArray("Ma part,ASC,SOL,-LUN,SOL,-LUN,JUP\r\n' une remarque\r\n"));
    ASSERT_TRUE(Ecoles::AppliquerEcole(25));
    const QByteArray apres = Lire(parts);
    EXPECT_EQ(QString::fromLatin1(apres),
              QStringLiteral(
                  "Ma part,ASC,SOL,-LUN,SOL,-LUN,JUP\r\n' une remarque\r\nde Profession,ASC,JUP,-MAR\r\n"
                  "de G\u00e9nie,ASC,SOL,-LUN\r\nImpersonnelle,M07,LUN,-SOL\r\nde Territorialit\u00e9,MAR,JUP,-M07\r\n"
                  "de Durabilit\u00e9,ASC,SOL,-LUN,SOL,-LUN\r\n"));
    // Each part point names its line; the characters of the parts in the natal string.
    const struct {
        int point, ligne;
        QChar c;
    } attendus[] = {{42, 3, u'1'}, {43, 4, u'2'}, {44, 5, u'2'}, {45, 6, u'1'}, {46, 7, u'1'}};
    for (const auto& a : attendus) {
        EXPECT_TRUE(OptPointsDef[size_t(a.point)].startsWith(QStringLiteral("PAR,"))) << a.point;
        EXPECT_EQ(OptPointsDef[size_t(a.point)].section(u',', 2, 2), QString::number(a.ligne)) << a.point;
        EXPECT_EQ(OptStr[10][a.point], a.c) << a.point;
    }
    // Applied again: the file is left byte for byte, the lines are the same.
    ASSERT_TRUE(Ecoles::AppliquerEcole(25));
    EXPECT_EQ(Lire(parts), apres);
    EXPECT_EQ(OptPointsDef[46].section(u',', 2, 2), QStringLiteral("7"));
    // Without a parts file, the five parts make it, from line 1.
    QFile::remove(parts);
    ASSERT_TRUE(Ecoles::AppliquerEcole(25));
    EXPECT_EQ(OptPointsDef[42].section(u',', 2, 2), QStringLiteral("1"));
    EXPECT_EQ(Lire(parts).count('\n'), 5);
}

TEST_F(Ecole, SchoolTwentySevenAsksBeforeRebuildingThePairOrbTableAndKeepsACopy)
{
    EcrireConfig2(Config2({{QStringLiteral("DIRUZUZE"), Valeurs(1, 80)}}));
    const QString table = GestionOptions::CheminOrbesPlaPla();
    const QByteArray utilisateur(400, '\x11');
    Ecrire(table, utilisateur);
    OptInt[62] = 0;
    {
        // No: nothing changes, neither the options nor the table.
        Messages::Enregistreur messages(Messages::Reponse::Annuler);
        const InstantaneOptions avant = InstantaneOptions::Prendre();
        EXPECT_FALSE(Ecoles::AppliquerEcole(27));
        ASSERT_EQ(messages.textes.size(), 1);
        EXPECT_EQ(messages.textes[0],
                  Ressources::TexteParametres(
                      8831, {QStringLiteral("|1"), table, QStringLiteral("|2"), table + QStringLiteral(".sav")}));
        EXPECT_TRUE(InstantaneOptions::Prendre() == avant);
        EXPECT_EQ(Lire(table), utilisateur);
        EXPECT_FALSE(QFileInfo::exists(table + QStringLiteral(".sav")));
    }
    Messages::Enregistreur messages(Messages::Reponse::Ok);
    ASSERT_TRUE(Ecoles::AppliquerEcole(27));
    EXPECT_EQ(OptInt[62], 2);
    EXPECT_EQ(Lire(table + QStringLiteral(".sav")), utilisateur);
    EXPECT_NE(Lire(table), utilisateur);
    EXPECT_FALSE(Lire(table).isEmpty());
}

TEST_F(Ecole, TheUranianSchoolSetsItsDialAndItsHypotheticalPlanets)
{
    EcrireConfig2(
        Config2({{QStringLiteral("DIRUZUZE"), Valeurs(1, 80)}, {QStringLiteral("URANIAN"), Valeurs(201, 80)}}));
    CodeDemarrage = 0;
    ASSERT_TRUE(Ecoles::AppliquerEcole(19));
    EXPECT_EQ(OptInt[29], 13);
    EXPECT_EQ(OptInt[145], 3);   // the dial chosen since the common defaults keep it at 0
    EXPECT_EQ(OptInt[1], 5);
    EXPECT_FLOAT_EQ(OptSimple[10], 4.0f);
    EXPECT_DOUBLE_EQ(OptReel[73], 22.5);
    EXPECT_DOUBLE_EQ(OptReel[76], 157.5);
    EXPECT_DOUBLE_EQ(OptReel[100], 2.0);
    for (int p = 39; p <= 46; ++p) EXPECT_EQ(OptStr[10][p], u'1') << p;   // shown after the preset's own rows
    EXPECT_EQ(OptInt2[0], 201);
    // With a dial already chosen, the school keeps it.
    OptInt[145] = 2;
    ASSERT_TRUE(Ecoles::AppliquerEcole(19));
    EXPECT_EQ(OptInt[145], 2);
}

// The Uranian school brings the dial pointer of the current level back to rest on the 0 mark;
// another school leaves it where the user turned it.
TEST_F(Ecole, TheUranianSchoolRestsThePointerOfTheCurrentLevel)
{
    EcrireConfig2(Config2({{QStringLiteral("DIRUZUZE"), Valeurs(1, 80)},
                           {QStringLiteral("URANIAN"), Valeurs(201, 80)},
                           {QStringLiteral("HUMANISTE"), Valeurs(301, 80)}}));
    CodeDemarrage = 0;
    const Restaurer<int16_t> niveau(NiveauCourant);
    const auto angles = Visual::ZonesClic.angleCadran;
    NiveauCourant = 2;
    Visual::ZonesClic.angleCadran = {0.5f, 0.5f, 0.5f, 0.5f};
    ASSERT_TRUE(Ecoles::AppliquerEcole(5));
    EXPECT_FLOAT_EQ(Visual::ZonesClic.angleCadran[2], 0.5f);
    ASSERT_TRUE(Ecoles::AppliquerEcole(19));
    EXPECT_FLOAT_EQ(Visual::ZonesClic.angleCadran[2], float(-3.141592653589793 / 2));
    EXPECT_FLOAT_EQ(Visual::ZonesClic.angleCadran[1], 0.5f);
    Visual::ZonesClic.angleCadran = angles;
}

// A school that changes the divisional-chart frame kind writes it to the file settings and has the
// palette rebuild its frames; a school that keeps it leaves the palette alone.
TEST_F(Ecole, ANewDivisionalFrameKindRefreshesThePalette)
{
    EcrireConfig2(Config2({{QStringLiteral("DIRUZUZE"), Valeurs(1, 80)},
                           {QStringLiteral("HEINDEL"), Valeurs(101, 80)},
                           {QStringLiteral("HUMANISTE"), Valeurs(301, 80)}}));
    CodeDemarrage = 0;
    const Restaurer<QString> fichier(Fichiers[82]);
    const auto garde = Attente::Services.RafraichirPalette;
    int rafraichie = 0;
    Attente::Services.RafraichirPalette = [&](int16_t) { ++rafraichie; };
    const struct {
        const char* avant;
        int16_t ecole;
        const char* apres;
        int rafraichissements;
    } cas[] = {{"0", 9, "1", 1}, {"1", 10, "1", 0}, {"0", 5, "0", 0}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "school " << c.ecole << " from kind " << c.avant);
        Fichiers[82] = QString::fromLatin1(c.avant);
        rafraichie = 0;
        ASSERT_TRUE(Ecoles::AppliquerEcole(c.ecole));
        EXPECT_EQ(Fichiers[82].trimmed(), QString::fromLatin1(c.apres));
        EXPECT_EQ(rafraichie, c.rafraichissements);
    }
    Attente::Services.RafraichirPalette = garde;
}

TEST_F(Ecole, TheZodiacVariantsOfTwentyTwoMarkTheirSignsAndTitles)
{
    EcrireConfig2(Config2({{QStringLiteral("DIRUZUZE"), Valeurs(1, 80)}}));
    struct Cas {
        int16_t ecole;
        int titre;
        const char* signes;   // Aries .. Pisces
        int16_t zodiaque, maison66;
    };
    const Cas cas[] = {{22, 0, "111111111111", 0, 0},
                       {897, 5259, "001001001001", 0, 561},
                       {898, 5260, "010010010010", 3, 562},
                       {899, 5261, "100100100100", 3, 563}};
    for (const Cas& c : cas) {
        OptInt2[18] = 5;
        ASSERT_TRUE(Ecoles::AppliquerEcole(c.ecole));
        EXPECT_EQ(OptTitre, c.titre ? Ressources::Texte(c.titre) : QString()) << c.ecole;
        QString s;
        for (size_t i = 0; i < 12; ++i) s += QString::number(OptCouleur[123 + i]);
        EXPECT_EQ(s, QLatin1String(c.signes)) << c.ecole;
        EXPECT_EQ(OptInt[6], c.zodiaque) << c.ecole;
        EXPECT_EQ(OptInt[66], c.maison66) << c.ecole;
        // Its own orbs stay: conjunction 10 degrees, not the default section's value.
        EXPECT_EQ(OptInt2[18], 100) << c.ecole;
        EXPECT_EQ(OptStr[10][35], c.ecole >= 898 ? u'2' : u'0') << c.ecole;
    }
}

TEST_F(Ecole, TheStandardDisplayOptionsAndTheDefaultSchool)
{
    EcrireConfig2(Config2({{QStringLiteral("DIRUZUZE"), Valeurs(1, 80)}}));
    for (size_t i : {63, 15, 82, 69, 71, 76}) OptInt[i] = 3;
    Ecoles::OptionsAffichageStandard();
    for (size_t i : {63, 15, 82, 69, 71, 76}) EXPECT_EQ(OptInt[i], 0) << i;
    EXPECT_EQ(OptInt[41], 1);
    OptInt[62] = 3;
    OptInt[92] = 9;
    Ecoles::AppliquerEcoleOptions();
    EXPECT_EQ(OptInt[92], 1);
    EXPECT_EQ(OptInt[62], 0);
    EXPECT_EQ(OptInt2[0], 1);
}

}  // namespace

}  // namespace essai_ecoles
