// Validation and migration of the options after a load.

#include "options/OptionsFichier.h"
#include "options/ValidationOptions.h"
#include "test_optionsfichier_outils.h"

#include "core/FC.h"
#include "options/GestionOptionsNomsVoisins.h"

#include <QFile>

namespace essai_validation {

using essai::DossiersEssai;

namespace {

class Validation : public DossiersEssai {
protected:
    void SetUp() override {
        DossiersEssai::SetUp();
        OptInt[96] = OPNEW::kVersionOptions;   // a current file: no version step runs
        OptInt2[17] = 2;
        OptInt2[250] = 1;
    }
};

TEST_F(Validation, ChaineDeSelectionVideeRecoitSesValeursParDefaut) {
    OptStr[10].clear();
    OPNEW::ValiderOptions();
    QString attendu;
    for (int p = 0; p <= 46; ++p) attendu += (p <= 14 || (p >= 19 && p <= 22)) ? u'2' : u'0';
    EXPECT_EQ(OptStr[10], attendu);
    EXPECT_EQ(OptStr[20], attendu);   // the level-3 string follows the level-2 one when empty
}

TEST_F(Validation, ChainesParPointLargeursEtPointsNonApplicables) {
    OptStr[22] = QString(47, u'9');
    OptStr[22][0] = u'1';
    OptStr[24] = QString(80, u'x');
    OptStr[13] = QString(47, u'1');
    OptStr[17] = QStringLiteral("0120x");
    OPNEW::ValiderOptions();
    EXPECT_EQ(OptStr[22][5], u'2');    // a "9" of a point that applies again takes the default
    EXPECT_EQ(OptStr[22][21], u'9');   // points 21 and 22 never apply here
    EXPECT_EQ(OptStr[22][22], u'9');
    EXPECT_EQ(OptStr[22][0], u'1');
    EXPECT_EQ(OptStr[22][30], u'0');
    EXPECT_EQ(OptStr[24], QString(72, u'x'));   // cut, no per-point rule past slot 22
    ASSERT_EQ(OptStr[13].size(), 122);
    EXPECT_EQ(OptStr[13][15], u'9');    // point 15 does not apply to slot 13
    EXPECT_EQ(OptStr[13][16], u'1');
    EXPECT_EQ(OptStr[13][60], u'9');
    EXPECT_EQ(OptStr[13][119], u'0');   // the echo points apply; a blank takes their default "0"
    EXPECT_EQ(OptStr[13][121], u'0');
    EXPECT_EQ(OptStr[13][118], u'9');
    EXPECT_EQ(OptStr[17].left(5), QStringLiteral("0120") + u'0');
    EXPECT_EQ(OptStr[17][1], u'1');
    EXPECT_EQ(OptStr[17][15], u'9');
}

TEST_F(Validation, ChainesDesRecherchesSelonLesPointsOfferts) {
    const QString ordre = OrdrePointsListe;
    OrdrePointsListe = QStringLiteral("0001020304");
    OptStr[15] = QString(47, u'1');
    OptStr[15][2] = u'9';
    OPNEW::ValiderOptions();
    EXPECT_EQ(OptStr[15].left(6), QStringLiteral("112119"));   // a "9" of an offered planet: "2"
    EXPECT_EQ(OptStr[100].left(6), QStringLiteral("202229"));  // the Moon is not chosen by default
    EXPECT_EQ(OptStr[100].count(u'9'), 42);
    OrdrePointsListe = ordre;
}

TEST_F(Validation, BornesDesOptionsEntieres) {
    struct Cas { int slot; int16_t lu; int16_t attendu; };
    const Cas cas[] = {{8, 29, 100}, {8, 201, 100}, {8, 30, 30}, {8, 200, 200}, {28, 69, 100},
                       {28, 70, 70}, {185, 49, 100}, {185, 150, 150}, {194, 151, 100}, {116, 5, 1},
                       {116, 4, 4}, {48, 11, 0}, {48, 10, 10}, {50, 0, 5}, {231, 0, 1}, {107, 3999, 4000},
                       {11, -1, 1}, {40, 3, 1}, {88, 2, 1}, {88, 0, 0}, {56, 3, 0}, {52, -1, 1}};
    for (const Cas& c : cas) {
        OptInt[c.slot] = c.lu;
        OPNEW::ValiderOptions();
        EXPECT_EQ(OptInt[c.slot], c.attendu) << "OptInt(" << c.slot << ") = " << c.lu;
    }
    OptInt2[141] = 4;
    OptInt2[103] = 9;
    OptInt2[3] = 0;
    OptInt[205] = 0;
    OptSimple[9] = 0;
    OptSimple[10] = 0.5f;
    OPNEW::ValiderOptions();
    EXPECT_EQ(OptInt2[141], 0);
    EXPECT_EQ(OptInt2[103], 20);
    EXPECT_EQ(OptInt2[3], 10);
    EXPECT_EQ(OptInt[205], 15);
    EXPECT_EQ(OptSimple[9], 1.0f);
    EXPECT_EQ(OptSimple[10], 1.0f);
    EXPECT_EQ(OptInt[98], 78);
    EXPECT_EQ(OptInt[74], 7);
}

TEST_F(Validation, DefautsDesCouleursFormulesEtTextes) {
    OptStr[1] = QStringLiteral("Carte");
    OptStr[33] = QStringLiteral("titre");
    OptInt2[70] = 6;
    OPNEW::ValiderOptions();
    EXPECT_EQ(OptStr[55], QStringLiteral("019000001"));
    EXPECT_EQ(OptStr[63], QStringLiteral("000+00+40+06+08040"));
    EXPECT_EQ(OptStr[6], QStringLiteral("Carte"));
    EXPECT_EQ(OptStr[66], QStringLiteral("titre"));
    EXPECT_EQ(OptStr[30].size(), 42);
    EXPECT_EQ(OptCouleur[105], 0xC0C0C0);
    EXPECT_EQ(OptCouleur[106], 0x808080);
    EXPECT_EQ(OptInt2[50], 15);
    EXPECT_EQ(OptInt2[77], 6);
    EXPECT_EQ(OptInt2[78], 6);
    EXPECT_EQ(OptInt[96], 112);
}

TEST_F(Validation, EcoleVingtTroisEtPointsExternesSansLieu) {
    OptInt[92] = 23;
    OptSimple[0] = 4;
    static std::array<PointSupplementaire, 47> table{};
    table.fill(PointSupplementaire{});
    table[24].Type = -12;
    Voisins.PointSupplementaireDe = [](int16_t q) { return &table[q]; };
    OptStr[10] = QString(47, u'2');
    OptStr[11] = QString(47, u'2');
    OptReel[10] = 0;   // external point 24 of the natal chart has no place
    OptReel[12] = 5;   // ... that of the second chart has one (base index 11 + slot 1)
    OPNEW::ValiderOptions();
    EXPECT_DOUBLE_EQ(OptReel[72], 26.39919);
    EXPECT_DOUBLE_EQ(OptReel[73], 360.0 / 14.0);
    EXPECT_EQ(OptStr[10][24], u'0');
    EXPECT_EQ(OptStr[11][24], u'2');
    EXPECT_EQ(OptStr[10][25], u'2');
}

TEST_F(Validation, OrbesParPointDepuisLesReglesDOrbes) {
    OptInt2[250] = 0;
    OPNEW::ValiderOptions();
    EXPECT_EQ(OptInt2[250], 0);   // left for a validation that can reach the orb rules
    OptionsVoisins::services.OrbeConjonctionPoint = [](int16_t n) {
        return n == 3 ? 31.0 : (n == 4 ? -2.25 : 0.75 + n);
    };
    OPNEW::ValiderOptions();
    EXPECT_EQ(OptInt2[250], 1);
    EXPECT_EQ(OptInt2[201], 8);     // 7.5 to the even neighbour
    EXPECT_EQ(OptInt2[204], 10);    // above 30
    EXPECT_EQ(OptInt2[205], 22);    // |-2.25| x 10 = 22.5, to the even neighbour
    EXPECT_EQ(OptInt2[221], 208);   // 20.75 x 10, to the even neighbour
    EXPECT_EQ(OptInt2[249], 10);    // point 48: 48.75, above 30
}

TEST_F(Validation, DeuxiemePassageNeChangeRien) {
    essai::RemplirOptions(5);
    OptInt[96] = 60;
    OptInt2[17] = 3;
    OPNEW::ValiderOptions();
    const auto une = InstantaneOptions::Prendre();
    OPNEW::ValiderOptions();
    const auto deux = InstantaneOptions::Prendre();
    EXPECT_EQ(deux.Int, une.Int);
    EXPECT_EQ(deux.Int2, une.Int2);
    EXPECT_EQ(deux.Str, une.Str);
    EXPECT_EQ(deux.Couleur, une.Couleur);
    EXPECT_EQ(deux.Reel, une.Reel);
    EXPECT_EQ(deux.PointsDef, une.PointsDef);
    EXPECT_TRUE(deux == une);
}

TEST_F(Validation, ModePointsSelectionEtModeAffichageRemisAZero) {
    ModePointsSelection = -1;
    ModeAffichage = 7;
    OPNEW::ValiderOptions();
    EXPECT_EQ(ModePointsSelection, 0);
    EXPECT_EQ(ModeAffichage, 0);
}

TEST(ValidationPointsExternes, TableDesSixPoints) {
    struct Cas { int16_t w, p, q, r, s; };
    for (const Cas& c : {Cas{0, 10, 24, 0, 10}, Cas{1, 11, 24, 1, 11}, Cas{2, 12, 24, 3, 20},
                         Cas{3, 13, 25, 0, 10}, Cas{4, 14, 25, 1, 11}, Cas{5, 15, 25, 3, 20}}) {
        int16_t p = -1, q = -1, r = -1, s = -1;
        OPNEW::DefinirPointExterne(c.w, p, q, r, s);
        EXPECT_EQ(p, c.p);
        EXPECT_EQ(q, c.q);
        EXPECT_EQ(r, c.r);
        EXPECT_EQ(s, c.s);
    }
    int16_t p = 7, q = 7, r = 7, s = 7;
    OPNEW::DefinirPointExterne(6, p, q, r, s);
    EXPECT_EQ(p + q + r + s, 28);
    EXPECT_EQ(OPNEW::ChainePointsDuNiveau(1), 11);
    EXPECT_EQ(OPNEW::ChainePointsDuNiveau(2), 20);
    EXPECT_EQ(OPNEW::ChainePointsDuNiveau(0), 10);
    EXPECT_EQ(OPNEW::ChainePointsDuNiveau(3), 10);
}

// ---- Files of older versions ----

class Migration : public DossiersEssai {
protected:
    // Reads a fixture of an older version as the current options file would be read, then validates.
    bool Charger(const char* nom) {
        const QString cible = Options() + QString::fromLatin1(nom);
        QFile::copy(QStringLiteral(VELMOR_TEST_DATA) + QString::fromLatin1(nom), cible);
        const bool ok = OPNEW::LireEcrireFichierOptions(0, cible, false);
        OPNEW::ValiderOptions();
        return ok;
    }
};

TEST_F(Migration, Version79) {
    Voisins.ConvertirIndexPoint = [](int16_t w) { return w; };   // same numbering in this test
    ASSERT_TRUE(Charger("Options_v79.dat"));
    EXPECT_EQ(OptInt[96], 112);
    EXPECT_EQ(OptInt[29], 5);      // old drawing type 6
    EXPECT_EQ(OptInt[188], 1);
    EXPECT_EQ(OptInt[6], 5);       // zodiac 3 renumbered
    // Old orbs moved to their new slots.
    EXPECT_EQ(OptInt2[17], 2);
    EXPECT_EQ(OptInt2[148], 5);
    EXPECT_EQ(OptInt2[149], 2);
    EXPECT_EQ(OptInt2[154], 1);
    EXPECT_EQ(OptInt2[279], 20);
    EXPECT_EQ(OptInt2[278], 11);
    EXPECT_EQ(OptInt2[270], 19);
    EXPECT_EQ(OptInt2[269], 21);
    EXPECT_EQ(OptInt2[110], 50);
    EXPECT_EQ(OptInt2[113], 33);
    EXPECT_EQ(OptInt2[182], 1);
    EXPECT_EQ(OptInt2[183], 0);
    // Point strings: the Descendant and the IC take the flags of the Ascendant and the MC.
    EXPECT_EQ(OptStr[10][21], u'1');
    EXPECT_EQ(OptStr[10][22], u'0');
    EXPECT_EQ(OptStr[20], OptStr[11]);
    // Colours of the signs lightened from their old slots.
    // Red in the low byte: 0x000030 is red 48, lightened with factor 3 to 255 - 207 / 3.
    EXPECT_EQ(OptCouleur[135], 186 | (170 << 8) | (170 << 16));
    EXPECT_EQ(OptCouleur[140], 170 | (186 << 8) | (202 << 16));
    EXPECT_EQ(OptCouleur[114], 255 | (169 << 8) | (55 << 16));
    EXPECT_EQ(OptStr[6], QStringLiteral("Carte"));
    EXPECT_DOUBLE_EQ(OptReel[72], 2.5);
    EXPECT_EQ(OptInt[257], 1);
    EXPECT_EQ(OptCouleur[277], 0xAAAAAA);
    EXPECT_EQ(OptInt[278], 18);
    EXPECT_EQ(OptInt2[251], 100);
}

TEST_F(Migration, Version89) {
    ASSERT_TRUE(Charger("Options_v89.dat"));
    EXPECT_DOUBLE_EQ(OptReel[87], 8.25);   // the old real block moved up one slot
    EXPECT_DOUBLE_EQ(OptReel[99], 9.75);
    EXPECT_EQ(OptReel[86], 0.0);
    EXPECT_EQ(OptReel[48], 150.0);
    EXPECT_DOUBLE_EQ(OptReel[72], 3.5);    // taken from the default place
    EXPECT_EQ(OptStr[6], QStringLiteral("Nom"));
    EXPECT_EQ(OptCouleur[114], 255 | (169 << 8) | (55 << 16));
    EXPECT_EQ(OptStr[55], QStringLiteral("019000001"));
    EXPECT_EQ(OptInt[96], 112);
}

TEST_F(Migration, Version99) {
    ASSERT_TRUE(Charger("Options_v99.dat"));
    EXPECT_EQ(OptInt[229], 50);
    EXPECT_EQ(OptInt[257], 1);
    EXPECT_EQ(OptInt[259], 1);
    EXPECT_EQ(OptInt[233], 1);
    EXPECT_EQ(OptCouleur[114], 0);   // only below 90
    EXPECT_EQ(OptInt[96], 112);
}

TEST_F(Migration, Version109AsteroidesDesDefinitionsDePoints) {
    static std::array<PointSupplementaire, 47> table{};
    table.fill(PointSupplementaire{});
    Voisins.PointSupplementaireDe = [](int16_t q) { return &table[q]; };
    NomsAsteroides[306 - 220] = QStringLiteral("Pallas");
    NomsAsteroides[285 - 220] = QStringLiteral("Juno");
    auto& s = OptionsVoisins::services;
    s.Abreviation = [](int16_t n) { return QStringLiteral("A%1").arg(n); };
    s.TeinteFond = [] { return int16_t{200}; };
    ASSERT_TRUE(Charger("Options_v109.dat"));
    EXPECT_EQ(OptPointsDef[24], QStringLiteral("-5,A37,87,Pal,Pallas,%0"));
    EXPECT_EQ(OptPointsDef[25], QStringLiteral("-5,A38,66,Jun,Juno,%0"));
    EXPECT_EQ(OptPointsDef[26], QStringLiteral("-5,XYZ,24,0"));   // number 24: unchanged
    EXPECT_EQ(OptPointsDef[27], QStringLiteral("-12,CER,1,0"));   // another name: unchanged
    EXPECT_EQ(table[24].Code, 86);
    EXPECT_EQ(table[24].NomCourt, QStringLiteral("Pal"));
    EXPECT_EQ(table[24].NomLong, QStringLiteral("Pallas"));
    EXPECT_EQ(table[25].Code, 65);
    EXPECT_EQ(table[26].Code, -1);   // untouched: no code
    for (int i = 89; i <= 101; ++i) EXPECT_NE(OptCouleur[i], 0) << i;
    EXPECT_EQ(OptInt[278], 18);
    EXPECT_EQ(OptCouleur[110], 0xFFFFFF);
}

TEST_F(Migration, Version111) {
    ASSERT_TRUE(Charger("Options_v111.dat"));
    EXPECT_EQ(OptInt2[251], 100);
    EXPECT_EQ(OptInt[278], 3);
    EXPECT_EQ(OptCouleur[277], 0);
    EXPECT_EQ(OptInt[96], 112);
}

}  // namespace

}  // namespace essai_validation
