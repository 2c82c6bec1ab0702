// Symbol fonts: mapping files, registration for the process, codes, characters, points and
// signs, and the "|NN" codes of texts.

#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <set>

namespace essai_fontes {

namespace {

std::array<int16_t, 501> g_optInt{};
QStringList g_ajoutees;           // font files registered
std::set<QString> g_disponibles;  // fonts the system offers
int g_fins = 0;

class Fontes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dossier.isValid());
        m_programme = DossierProgramme;
        DossierProgramme = m_dossier.path() + u'/';
        DossierFontes = m_dossier.path() + QStringLiteral("/fonts/");
        QDir().mkpath(DossierFontes);
        g_ajoutees.clear();
        g_disponibles.clear();
        g_fins = 0;
        GestionFontes::services = GestionFontes::Services{};
        GestionFontes::services.AjouterFonte = [](const QString& chemin) {
            g_ajoutees.append(QFileInfo(chemin).fileName());
            return !chemin.endsWith(QStringLiteral("Bad.ttf"));
        };
        GestionFontes::services.PoliceDisponible = [](const QString& n) { return g_disponibles.count(n) > 0; };
        GestionFontes::services.TerminerProgramme = [] { ++g_fins; };
        CodeDemarrage = 0;
        ModeAffichage = 0;
        FonteSymbolesA = false;
        CodesSymboles.Identite(0);
        CodesSymboles.Identite(1);
        g_optInt.fill(0);
        FC::InstallerTableauxOptions(g_optInt.data(), static_cast<int>(g_optInt.size()), nullptr, 0);
    }
    void TearDown() override
    {
        GestionFontes::services = GestionFontes::Services{};
        FC::InstallerTableauxOptions(nullptr, 0, nullptr, 0);
        DossierProgramme = m_programme;
        DossierFontes.clear();
        CodeDemarrage = 0;
        FonteSymbolesA = false;
        LigneCodesSymboles = 0;
        CodesSymboles.Identite(0);
        CodesSymboles.Identite(1);
    }
    void Ecrire(const QString& nom, const QByteArray& contenu)
    {
        QFile f(m_dossier.path() + u'/' + nom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
    QTemporaryDir m_dossier;
    QString m_programme;
};

TEST_F(Fontes, MappingLinesFillTheRowOfTheFont)
{
    Ecrire(QStringLiteral("fonts/Test11.ttf"), "x");
    Ecrire(QStringLiteral("Font11.dat"),
           "\"Test Font\",\"Test11.ttf\"\r\n"
           "' a comment line\r\n"
           "300,65   ' Aries\r\n"
           "301,-1\r\n"
           "20,65\r\n"
           "no comma here\r\n"
           "302,66,70\r\n"
           "303,999\r\n"
           "304,  67\r\n");
    g_disponibles.insert(QStringLiteral("Test Font"));
    GestionFontes::LireTableFonte();
    EXPECT_EQ(LigneCodesSymboles, 0);
    EXPECT_EQ(NomFonteSymboles, QStringLiteral("Velmor11"));
    EXPECT_EQ(NomFonteTable, QStringLiteral("Test Font"));
    EXPECT_EQ(FichierFonteTable, QStringLiteral("Test11.ttf"));
    const auto& t = CodesSymboles;
    EXPECT_EQ(t.T1[0][300], 65);
    EXPECT_EQ(t.T2[0][65], 300);        // character 65 maps back to code 300
    EXPECT_EQ(t.T1[0][301], -1);        // no character
    EXPECT_EQ(t.T2[0][301], 301);       // T2 left alone
    EXPECT_EQ(t.T1[0][20 + 12], 32);    // "20,65" is ignored: nothing moved
    EXPECT_EQ(t.T1[0][302], 66);
    EXPECT_EQ(t.T3[0][66], 70);         // the alternative of the character
    EXPECT_EQ(t.T3[0][300], 300);
    EXPECT_EQ(t.T1[0][303], 303);       // a character outside the tables leaves the line out
    EXPECT_EQ(t.T1[0][304], 67);
    EXPECT_EQ(t.T1[1][300], 300);       // row 1 untouched
    EXPECT_EQ(g_ajoutees, QStringList{QStringLiteral("Test11.ttf")});
}

TEST_F(Fontes, RowOneAndAMissingFile)
{
    FonteSymbolesA = true;
    CodesSymboles.T1[1][300] = 5;
    GestionFontes::LireTableFonte();   // no FontA.dat: identity, nothing registered
    EXPECT_EQ(LigneCodesSymboles, 1);
    EXPECT_EQ(NomFonteSymboles, QStringLiteral("VelmorA"));
    EXPECT_EQ(CodesSymboles.T1[1][300], 300);
    EXPECT_TRUE(g_ajoutees.isEmpty());
    EXPECT_EQ(GestionFontes::CaractereSymbole(false, 300), 300);   // glyphs come out as their own codes
}

// At start-up both symbol fonts are installed, whichever the user chose: the graphic ephemeris,
// the ephemeris generator and the table window draw their sign glyphs and emblem in the
// alternative font in every case, so a start with the program's own font chosen must register
// that one too. The chosen font's row is the one in use afterwards; the other keeps its mapping.
TEST_F(Fontes, AStartInstallsBothSymbolFontsAndUsesTheChosenOne)
{
    struct Cas {
        const char* choisie;   // line 110 of the file settings
        const char* suffixe;   // font names of their own: a font is registered once a process
        int ligne;             // the row in use
        int32_t retrograde;    // the character of the retrograde mark (code 375) in use
    };
    const Cas cas[] = {{"Velmor11", "Onze", 0, 82}, {"VelmorA", "Alt", 1, 117}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.choisie);
        const QString a = QStringLiteral("DemA") + QString::fromLatin1(c.suffixe);
        const QString onze = QStringLiteral("Dem11") + QString::fromLatin1(c.suffixe);
        Ecrire(QStringLiteral("FontA.dat"),
               "\"" + a.toLatin1() + "\",\"" + a.toLatin1() + ".ttf\"\r\n375,117\r\n301,65\r\n");
        Ecrire(QStringLiteral("Font11.dat"),
               "\"" + onze.toLatin1() + "\",\"" + onze.toLatin1() + ".ttf\"\r\n375,82\r\n301,97\r\n");
        Ecrire(QStringLiteral("fonts/") + a + QStringLiteral(".ttf"), "x");
        Ecrire(QStringLiteral("fonts/") + onze + QStringLiteral(".ttf"), "x");
        g_disponibles = {a, onze};
        g_ajoutees.clear();
        // The user's choice, in line 110 of the file settings.
        static QString s_ligne110;
        s_ligne110 = QString::fromLatin1(c.choisie);
        GestionFontes::services.LigneFichiers = [](int n) { return n == 110 ? s_ligne110 : QString(); };

        Messages::Enregistreur messages;
        GestionFontes::ChargerFontesSymboles();
        EXPECT_TRUE(messages.textes.isEmpty());
        EXPECT_EQ(g_ajoutees, (QStringList{a + QStringLiteral(".ttf"), onze + QStringLiteral(".ttf")}));
        EXPECT_EQ(LigneCodesSymboles, c.ligne);
        EXPECT_EQ(NomFonteSymboles, QString::fromLatin1(c.choisie));
        EXPECT_EQ(GlypheRetrograde, QString(QChar(c.retrograde)));
        // Both rows hold their file's mapping: Aries is "A" in the alternative font, "a" in the other.
        EXPECT_EQ(CodesSymboles.T1[1][301], 65);
        EXPECT_EQ(CodesSymboles.T1[0][301], 97);
    }
}

TEST_F(Fontes, RegistrationHappensOncePerProcess)
{
    Ecrire(QStringLiteral("fonts/Once.ttf"), "x");
    g_disponibles.insert(QStringLiteral("Once"));
    GestionFontes::InstallerFonte(QStringLiteral("Once"), QStringLiteral("Once.ttf"));
    GestionFontes::InstallerFonte(QStringLiteral("ONCE"), QStringLiteral("once.TTF"));
    EXPECT_EQ(g_ajoutees.size(), 1);
    EXPECT_TRUE(GestionFontes::FonteEnregistree(QStringLiteral("once"), QStringLiteral("ONCE.ttf")));
    // Start code 74 skips the registration (and the check).
    Ecrire(QStringLiteral("fonts/Skip.ttf"), "x");
    CodeDemarrage = 74;
    GestionFontes::InstallerFonte(QStringLiteral("Skip"), QStringLiteral("Skip.ttf"));
    EXPECT_EQ(g_ajoutees.size(), 1);
    // A file that cannot be read ends the installation silently.
    CodeDemarrage = 0;
    Ecrire(QStringLiteral("fonts/Bad.ttf"), "x");
    Messages::Enregistreur messages;
    GestionFontes::InstallerFonte(QStringLiteral("Bad"), QStringLiteral("Bad.ttf"));
    EXPECT_FALSE(GestionFontes::FonteEnregistree(QStringLiteral("Bad"), QStringLiteral("Bad.ttf")));
    EXPECT_TRUE(messages.textes.isEmpty());
}

TEST_F(Fontes, UnusableFontAsksToEndTheProgram)
{
    {
        Messages::Enregistreur non(Messages::Reponse::Non);
        GestionFontes::InstallerFonte(QStringLiteral("Absent"), QStringLiteral("Absent.ttf"));
        ASSERT_EQ(non.textes.size(), 1);
        EXPECT_EQ(non.textes[0], QStringLiteral("4067\n\n4068"));   // texts by number, no library loaded
        EXPECT_EQ(g_fins, 0);
    }
    {
        Messages::Enregistreur oui(Messages::Reponse::Oui);
        GestionFontes::InstallerFonte(QStringLiteral("Absent"), QStringLiteral("Absent.ttf"));
        EXPECT_EQ(g_fins, 1);
    }
    {
        Messages::Enregistreur rien(Messages::Reponse::Oui);
        CodeDemarrage = 73;   // no check under 73
        GestionFontes::InstallerFonte(QStringLiteral("Absent"), QStringLiteral("Absent.ttf"));
        EXPECT_TRUE(rien.textes.isEmpty());
    }
}

TEST_F(Fontes, CharacterOfACode)
{
    CodesSymboles.T1[0][300] = 65;
    EXPECT_EQ(GestionFontes::CaractereSymbole(false, 31), 32);
    EXPECT_EQ(GestionFontes::CaractereSymbole(false, 474), 32);
    EXPECT_EQ(GestionFontes::CaractereSymbole(false, 300), 65);
    EXPECT_EQ(GestionFontes::CaractereSymbole(true, 300), 111);   // fixed table outside table output
    ModeAffichage = 1;
    EXPECT_EQ(GestionFontes::CaractereSymbole(true, 300), 65);
    ModeAffichage = 0;
    LigneCodesSymboles = 1;
    CodesSymboles.T1[1][300] = 70;
    EXPECT_EQ(GestionFontes::CaractereSymbole(false, 300), 70);
}

TEST(FontesTables, FixedTableOfTheThirdFont)
{
    int nombre = 0;
    for (int c = -5; c <= 600; ++c)
        if (GestionFontes::CaractereSymboleFixe(static_cast<int16_t>(c)) != -1) {
            ++nombre;
            EXPECT_GE(c, 256);
            EXPECT_LE(c, 473);
        }
    EXPECT_EQ(nombre, 191);
    struct Cas { int16_t code; int32_t car; };
    const Cas cas[] = {{256, 57}, {263, 64}, {264, 65}, {329, 65}, {272, 73}, {273, 74}, {276, 74}, {275, 76},
                       {277, 77}, {286, 86}, {287, 49}, {293, 55}, {297, 189}, {298, 220}, {299, 243},
                       {300, 111}, {304, 107}, {307, 110}, {318, 106}, {319, 106}, {323, 126}, {372, 126},
                       {340, 43}, {371, 43}, {375, 117}, {376, 116}, {377, 160}, {405, 188}, {406, 93},
                       {407, 190}, {436, 219}, {437, 94}, {438, 221}, {459, 242}, {460, 95}, {461, 244},
                       {472, 255}, {473, 98}, {330, -1}, {334, -1}, {349, -1}, {368, -1}, {373, -1}, {374, -1}};
    for (const auto& c : cas) EXPECT_EQ(GestionFontes::CaractereSymboleFixe(c.code), c.car) << c.code;
}

TEST(FontesTables, GeneratorPlacesOfTheThirdFontFollowTheFixedTable)
{
    // The font generator places the glyphs of VelmorSymb from its own copy of the table.
    QFile f(QDir::cleanPath(QStringLiteral(VELMOR_TEST_DATA "../../../datagen/fonts/VelmorSymb.map")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    int lignes = 0;
    while (!f.atEnd()) {
        const QString l = QString::fromLatin1(f.readLine()).trimmed();
        if (l.isEmpty() || l.startsWith(u'"') || l.startsWith(u'\'')) continue;
        const QStringList c = l.split(u',');
        ASSERT_EQ(c.size(), 2) << l.toStdString();
        EXPECT_EQ(GestionFontes::CaractereSymboleFixe(static_cast<int16_t>(c[0].toInt())), c[1].toInt())
            << l.toStdString();
        ++lignes;
    }
    EXPECT_EQ(lignes, 191);
}

TEST(FontesTables, DecodingCharactersOfTheFonts)
{
    struct Cas { int16_t k, point, signe; };
    const Cas cas[] = {{65, -1, 0}, {76, -1, 11}, {77, 0, -99}, {86, 9, -99}, {91, 10, -99}, {92, 11, -99},
                       {97, -1, 9}, {115, 47, -99}, {173, -1, 0}, {184, -1, 11}, {185, -1, -99}, {186, 32, -99},
                       {192, 38, -99}, {199, 103, -99}, {200, 231, -99}, {209, 334, -99}, {215, 310, -99},
                       {216, 17, -99}, {219, 89, -99}, {64, -1, -99}, {220, -1, -99}, {32, -1, -99}};
    for (const auto& c : cas) {
        int16_t point = 5, signe = 5;
        GestionFontes::DecoderCaractereSymbole(c.k, point, signe);
        EXPECT_EQ(point, c.point) << c.k;
        EXPECT_EQ(signe, c.signe) << c.k;
    }
}

TEST(FontesTables, SymbolIndexOfTheFirstCharacter)
{
    EXPECT_EQ(GestionFontes::IndexSymboleCaractere(QStringLiteral("A")), 301);
    EXPECT_EQ(GestionFontes::IndexSymboleCaractere(QStringLiteral("Lx")), 312);
    EXPECT_EQ(GestionFontes::IndexSymboleCaractere(QStringLiteral("M")), 320);
    EXPECT_EQ(GestionFontes::IndexSymboleCaractere(QStringLiteral(" A")), 32000);
    EXPECT_EQ(GestionFontes::IndexSymboleCaractere(QString()), 32000);
    EXPECT_EQ(GestionFontes::IndexSymboleCaractere(QStringLiteral("s")), 367);
    EXPECT_EQ(GestionFontes::IndexSymboleCaractere(QStringLiteral("z")), 32000);
    EXPECT_EQ(GestionFontes::IndexSymboleCaractere(QString(QChar(216))), 382);
    EXPECT_EQ(GestionFontes::IndexSymboleCaractere(QString(QChar(186))), 375);
    EXPECT_EQ(GestionFontes::IndexSymboleCaractere(QString(QChar(187))), 374);
    EXPECT_EQ(GestionFontes::IndexSymboleCaractere(QString(QChar(191))), 384);
    EXPECT_EQ(GestionFontes::IndexSymboleCaractere(QString(QChar(200))), 551);
    EXPECT_EQ(GestionFontes::IndexSymboleCaractere(QString(QChar(0xF041))), 301);   // private-use form
}

TEST(FontesTables, SeparatorOfComposedLabels)
{
    FonteSymbolesA = false;
    EXPECT_EQ(GestionFontes::SeparateurSymboles(true, false), QStringLiteral("/"));
    EXPECT_EQ(GestionFontes::SeparateurSymboles(true, true), QStringLiteral("Y"));
    EXPECT_EQ(GestionFontes::SeparateurSymboles(false, true), QStringLiteral("/"));
    FonteSymbolesA = true;
    EXPECT_EQ(GestionFontes::SeparateurSymboles(true, false), QStringLiteral("Y"));
    FonteSymbolesA = false;
}

TEST_F(Fontes, ChosenFontFollowsTheFileSettings)
{
    static QString ligne110;
    ligne110 = QStringLiteral("VELMOR11");
    GestionFontes::services.LigneFichiers = [](int n) { return n == 110 ? ligne110 : QString(); };
    GestionFontes::services.DefinirLigneFichiers = [](int n, const QString& v) { if (n == 110) ligne110 = v; };
    Ecrire(QStringLiteral("Font11.dat"), "\"Velmor11\",\"Velmor11.ttf\"\n375,117\n376,-1\n");
    Ecrire(QStringLiteral("FontA.dat"), "\"VelmorA\",\"VelmorA.ttf\"\n375,82\n376,68\n");
    GlypheDirect = QStringLiteral("d");
    GestionFontes::InitFonteSymboles();
    EXPECT_FALSE(FonteSymbolesA);
    EXPECT_EQ(LigneCodesSymboles, 0);
    EXPECT_EQ(GlypheRetrograde, QStringLiteral("u"));
    EXPECT_EQ(GlypheDirect, QStringLiteral("d"));   // no character: the mark stays
    EXPECT_EQ(AbrevEcho, QStringLiteral("4284"));   // text 4284 without a language library

    // Without the symbol font option nothing is chosen.
    GestionFontes::ChoisirFonteSymboles(false, true);
    EXPECT_FALSE(AvecFonteSymboles);
    EXPECT_EQ(ligne110, QStringLiteral("VELMOR11"));
    g_optInt[18] = 1;
    GestionFontes::ChoisirFonteSymboles(false, true);   // imposed, not the variant: VelmorA
    EXPECT_TRUE(AvecFonteSymboles);
    EXPECT_EQ(ligne110, QStringLiteral("VelmorA"));
    EXPECT_TRUE(FonteSymbolesA);
    EXPECT_EQ(LigneCodesSymboles, 1);
    EXPECT_EQ(GlypheRetrograde, QStringLiteral("R"));
    EXPECT_EQ(GlypheDirect, QStringLiteral("D"));
    GestionFontes::ChoisirFonteSymboles(false, false);   // not imposed: the current font stays
    EXPECT_EQ(ligne110, QStringLiteral("VelmorA"));
    GestionFontes::ChoisirFonteSymboles(true, true);
    EXPECT_EQ(ligne110, QStringLiteral("Velmor11"));
    EXPECT_FALSE(FonteSymbolesA);
    AvecFonteSymboles = false;
}

TEST_F(Fontes, ShippedMappingFilesDrawTheChartGlyphs)
{
    // The mapping file built with the program: signs, planets and marks land on the characters
    // that the decoding table of the fonts reads back.
    DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
    GestionFontes::services.AjouterFonte = nullptr;
    GestionFontes::services.PoliceDisponible = nullptr;
    FonteSymbolesA = false;
    GestionFontes::LireTableFonte();
    EXPECT_EQ(NomFonteTable, QStringLiteral("Velmor11"));
    EXPECT_EQ(FichierFonteTable, QStringLiteral("Velmor11.ttf"));
    for (int16_t s = 0; s < 12; ++s) {
        int16_t point, signe;
        GestionFontes::DecoderCaractereSymbole(static_cast<int16_t>(GestionFontes::CaractereSymbole(false, 264 + s)),
                                               point, signe);
        EXPECT_EQ(signe, s);
    }
    for (int16_t p = 0; p < 10; ++p) {
        int16_t point, signe;
        const int16_t glyphe = p == 2 ? 279 : p == 3 ? 280 : static_cast<int16_t>(277 + p);
        GestionFontes::DecoderCaractereSymbole(static_cast<int16_t>(GestionFontes::CaractereSymbole(false, glyphe)),
                                               point, signe);
        EXPECT_EQ(point, p);
    }
    int16_t point, signe;
    GestionFontes::DecoderCaractereSymbole(static_cast<int16_t>(GestionFontes::CaractereSymbole(false, 276)), point,
                                           signe);
    EXPECT_EQ(signe, 9);   // the alternative Capricorn
    GestionFontes::DecoderCaractereSymbole(static_cast<int16_t>(GestionFontes::CaractereSymbole(false, 308)), point,
                                           signe);
    EXPECT_EQ(point, 47);  // the Earth
    for (int16_t p = 32; p <= 38; ++p) {
        GestionFontes::DecoderCaractereSymbole(
            static_cast<int16_t>(GestionFontes::CaractereSymbole(false, 349 + p - 32)), point, signe);
        EXPECT_EQ(point, p);
    }
    // Every mapped character is a single byte; a glyph without outline has none.
    for (int c = 256; c <= 473; ++c) {
        const int32_t k = GestionFontes::CaractereSymbole(false, static_cast<int16_t>(c));
        EXPECT_TRUE(k == -1 || (k >= 33 && k <= 255)) << c;
    }
    EXPECT_EQ(GestionFontes::CaractereSymbole(false, 298), -1);   // no outline for this one
    // Two codes share a character only where they are the same glyph: Aries and the vernal
    // point, the corrected Black Moon and its alternative.
    QHash<int32_t, int> codeDuCaractere;
    for (int c = 256; c <= 473; ++c) {
        const int32_t k = GestionFontes::CaractereSymbole(false, static_cast<int16_t>(c));
        if (k < 0) continue;
        if (codeDuCaractere.contains(k)) {
            const std::pair<int, int> paire{codeDuCaractere[k], c};
            EXPECT_TRUE(paire == std::make_pair(264, 329) || paire == std::make_pair(318, 319))
                << paire.first << " " << c;
        } else {
            codeDuCaractere.insert(k, c);
        }
    }
}

TEST_F(Fontes, PointCodesOfTexts)
{
    GestionFontes::services.NomPoint = [](int16_t p) {
        return p == 1 ? QStringLiteral("Lune") : QStringLiteral("P%1").arg(p);
    };
    GestionFontes::services.TexteSymbolePoint = [](int16_t p) {
        return p == 21 ? QStringLiteral("|") : QString(QChar(77 + p));
    };
    AvecFonteSymboles = false;
    EXPECT_EQ(GestionFontes::RemplacerCodesSymboles(QStringLiteral("x|01y")), QStringLiteral("xLuney"));
    EXPECT_EQ(GestionFontes::RemplacerCodesSymboles(QStringLiteral("|00 et |10|")), QStringLiteral("P0 et P10P0"));
    EXPECT_EQ(GestionFontes::RemplacerCodesSymboles(QStringLiteral("sans code")), QStringLiteral("sans code"));
    AvecFonteSymboles = true;
    EXPECT_EQ(GestionFontes::RemplacerCodesSymboles(QStringLiteral("a|00b|01")), QStringLiteral("aMbN"));
    // The IC glyph is "|": it is not read as another code.
    EXPECT_EQ(GestionFontes::RemplacerCodesSymboles(QStringLiteral("|21|01")), QStringLiteral("|N"));
    // The study engine's numbering is converted first.
    GestionFontes::services.FamilleTextes = [] { return static_cast<int16_t>(4); };
    GestionFontes::services.ConvertirIndexPoint = [](int16_t n) { return static_cast<int16_t>(n + 1); };
    EXPECT_EQ(GestionFontes::RemplacerCodesSymboles(QStringLiteral("|00")), QStringLiteral("N"));
    AvecFonteSymboles = false;
}

}  // namespace

}  // namespace essai_fontes
