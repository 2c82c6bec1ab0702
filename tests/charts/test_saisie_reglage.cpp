// The entry form set up for the entry kind: menu items and small level buttons, the automatic
// erase settings, the stacking of the level buttons, the places of the buttons and the form's
// size, the simplified form's extra set-up, the city database and the local sphere's place.

#include "outils_saisie.h"

#include "atlas/BaseVilles.h"
#include "charts/DispositionSaisie.h"
#include "charts/FlecheSaisie.h"
#include "charts/MenusSaisie.h"
#include "charts/StylesSaisie.h"

#include <QDir>
#include <QFile>

namespace essai_saisie_reglage {

namespace {

// Lends each test the common entry set-up plus one flag. A test sets globals such as
// CodeDemarrage, CommandeCarte or the file settings, starts the form through Debuter with a kind
// and, if wanted, the simplified form, then reads what the start left in MenusFormSaisie, Niv()
// and the slots. Those globals outlive a start, so several tests put them back at their end.
class SaisieReglageTest : public SaisieTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so nothing it does can overwrite the flag set after it.
        SaisieTest::SetUp();
        tempDo0 = true;
    }
};

// Asks MenuIniVisible directly, without starting the form: the answer depends on the kind and form
// held in the globals. Character i of a row stands for item i, so kind 3 shows items 5, 7 and 8.
// The two forms differ for kinds -2 and -1, where the simplified form drops items 18 and 19.
TEST_F(SaisieReglageTest, InitialisationItemsByEntryKind)
{
    // Items 0..19 shown, per kind, in the full form ("1") and the simplified form (the second row).
    const struct {
        int16_t type;
        const char* complet;
        const char* simplifie;
    } cas[] = {
        {-2, "11111101111100111111", "11111101111100111100"},
        {-1, "11110101110000000011", "11110101110000000000"},
        {1, "11100000000000000000", "11100000000000000000"},
        {3, "00000101100000000000", "00000101100000000000"},
        {4, "00000000000100110000", "00000000000100110000"},
        {5, "00000000000000000000", "00000000000000000000"},
        {0, "00000000000000000000", "00000000000000000000"},
    };
    for (const auto& c : cas) {
        for (bool simplifiee : {false, true}) {
            SCOPED_TRACE(std::to_string(c.type) + (simplifiee ? " simplified" : " full"));
            NiveauxSaisie.TypeSaisie = c.type;
            SaisieSimplifiee = simplifiee;
            const char* attendu = simplifiee ? c.simplifie : c.complet;
            for (int16_t i = 0; i < 20; ++i) EXPECT_EQ(S0A::MenuIniVisible(i), attendu[i] == '1') << "item " << i;
        }
    }
}

TEST_F(SaisieReglageTest, ThemesChoiceAndLevelButtonsFollowTheKind)
{
    // One start of the form and the visibility expected afterwards: men0 is checked against
    // menus[0], men95 against menus[3], and menus against the first four menus themselves.
    struct Cas {
        int16_t type;
        bool simplifiee;
        const char* men0;   // items 0..16
        std::array<bool, 4> menus;
        const char* men95;
    };
    // Kind -1 shows items 0 to 8 of the first menu and kind 4 items 9 to 13, while kind -2 shows
    // both groups. In men95 the middle item is hidden for -1 and is the one item left for 4.
    const Cas cas[] = {
        {-2, false, "11111111111111110", {true, true, true, true}, "11111"},
        {-1, false, "11111111100000110", {true, true, true, true}, "11011"},
        {-1, true, "00000000000000110", {true, true, true, false}, "00000"},
        {0, false, "00000000000000000", {false, false, false, false}, "00000"},
        {0, true, "00000000000000000", {false, false, false, false}, "00000"},
        {4, false, "00000000011111000", {true, true, true, true}, "00100"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.type) + (c.simplifiee ? " simplified" : " full"));
        Debuter(c.type, c.simplifiee);
        const EtatMenusSaisie& m = MenusFormSaisie;
        for (int i = 0; i <= 16; ++i)
            EXPECT_EQ(m.menus[0].elements[size_t(i)].visible, c.men0[i] == '1') << "men0 " << i;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(m.menus[size_t(i)].visible, c.menus[size_t(i)]) << "Menu " << i;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(m.menus[3].elements[size_t(i)].visible, c.men95[i] == '1') << "men95 " << i;
    }
    // Item 16 only under the start codes 140 and 825, in the full form.
    CodeDemarrage = 825;
    // Visibility is worked out during the start, so the form has to be started again after each
    // change of code or command line.
    Debuter(-1);
    EXPECT_TRUE(MenusFormSaisie.menus[0].elements[16].visible);
    Debuter(-1, true);
    EXPECT_FALSE(MenusFormSaisie.menus[0].elements[16].visible);
    // The conversion item under "/GAM".
    LigneCommande = QStringLiteral("/gam");
    // The switch is given in lower case here, so its match must not depend on capitals.
    Debuter(-1);
    EXPECT_TRUE(MenusFormSaisie.menus[4].elements[0].visible);
    LigneCommande.clear();
}

TEST_F(SaisieReglageTest, LevelButtonsTakeTheirItemsAndLevelThreeKeepsAnEarlierState)
{
    Debuter(-2);
    // Both names are references into the global state, so after a second Debuter they show the new
    // values without being fetched again.
    const auto& b = MenusFormSaisie.boutons;
    const auto& t = MenusFormSaisie.tagsCopie;
    // Buttons H, 1, 2, 3, Del. Level 0: H, -, 2, 3, Del; level 1: H, 1, -, 3, Del; level 2: H, 1, 2, -, Del.
    EXPECT_EQ(b[0], (std::array<bool, 5>{true, false, true, true, true}));
    EXPECT_EQ(b[1], (std::array<bool, 5>{true, true, false, true, true}));
    EXPECT_EQ(b[2], (std::array<bool, 5>{true, true, true, false, true}));
    // The copied tags sit one place below the button's own index, whereas hauts takes that index
    // unchanged.
    EXPECT_EQ(t[0][kIni2 - 1], QStringLiteral("True"));
    Debuter(-1);
    // Kind -1 enters two levels, so button 3 goes from the first two rows and its tag turns from
    // "True" to "False".
    EXPECT_EQ(b[0], (std::array<bool, 5>{true, false, true, false, true}));
    EXPECT_EQ(t[0][kIni3 - 1], QStringLiteral("False"));
    EXPECT_EQ(b[1], (std::array<bool, 5>{true, true, false, false, true}));
    // Level 3's buttons are left as kind -2 set them.
    EXPECT_EQ(b[2], (std::array<bool, 5>{true, true, true, false, true}));
}

// The two forms keep separate settings: 87 for the full form, 86 for the simplified one. An empty
// setting is filled in at the start, "False" for the full form and "True" for the simplified one,
// and the menu's tick follows the text.
TEST_F(SaisieReglageTest, EmptyEraseSettingsTakeTheirDefaultByForm)
{
    Debuter(-1);
    EXPECT_EQ(fichiers[87], QStringLiteral("False"));
    EXPECT_FALSE(MenusFormSaisie.menus[2].elements[0].coche);
    Debuter(-1, true);
    EXPECT_EQ(fichiers[86], QStringLiteral("True"));
    EXPECT_TRUE(MenusFormSaisie.menus[2].elements[0].coche);
    // A setting that already has a value is kept: the full form's default would have left the item
    // unticked.
    fichiers[87] = QStringLiteral("True");
    Debuter(-1);
    EXPECT_TRUE(MenusFormSaisie.menus[2].elements[0].coche);
}

TEST_F(SaisieReglageTest, CopyButtonsStackUnderTheButtonH)
{
    const QRect h = *DispositionSaisie::Dessin(QStringLiteral("CmdIniH"), false);
    // The step between stacked buttons is the height of button 1, while the first step down from H
    // is H's own height.
    const int pas = DispositionSaisie::Dessin(QStringLiteral("CmdIni1"), false)->height();
    Debuter(-2);
    const auto& hauts = MenusFormSaisie.hauts;
    // Level 0: button 1 hidden, so 2 comes right under H and 3 under 2.
    EXPECT_EQ(hauts[0][kIni2], h.top() + h.height());
    EXPECT_EQ(hauts[0][kIni3], h.top() + h.height() + pas);
    // Each level leaves out its own number, so the two remaining copy buttons fill the same two
    // places at the three levels.
    EXPECT_EQ(hauts[1][kIni1], h.top() + h.height());
    EXPECT_EQ(hauts[1][kIni3], h.top() + h.height() + pas);
    EXPECT_EQ(hauts[2][kIni1], h.top() + h.height());
    EXPECT_EQ(hauts[2][kIni2], h.top() + h.height() + pas);
    // The simplified form puts "X" under the last copy button.
    const QRect hs = *DispositionSaisie::Dessin(QStringLiteral("CmdIniH"), true);
    const int pass = DispositionSaisie::Dessin(QStringLiteral("CmdIni1"), true)->height();
    Debuter(-1, true);
    EXPECT_EQ(hauts[0][kIni2], hs.top() + hs.height());
    // With two levels, level 0 has button 2 as its one copy button, so "X" comes a single step
    // lower.
    EXPECT_EQ(hauts[0][kIniDel], hs.top() + hs.height() + pass);
    // Start code 45 lowers the full form's buttons to 1.2 times their designed tops; the stack
    // under H keeps the buttons' own heights.
    CodeDemarrage = 45;
    Debuter(-2);
    // The product is taken before the integer division: a top of 100 gives 120, whereas 6 / 5
    // worked out first would give 1 and leave the top unchanged.
    EXPECT_EQ(hauts[0][kIniH], h.top() * 6 / 5);
    EXPECT_EQ(hauts[0][kIni2], h.top() * 6 / 5 + h.height());
    // In the full form "X" stays level with H instead of joining the stack.
    EXPECT_EQ(hauts[0][kIniDel], h.top() * 6 / 5);
    Debuter(-1, true);
    // The simplified form ignores start code 45, so its stack is where it was before.
    EXPECT_EQ(hauts[0][kIni2], hs.top() + hs.height());
    CodeDemarrage = 0;
}

TEST_F(SaisieReglageTest, ButtonsStandInARowForThreeLevelsAndInAColumnOtherwise)
{
    // Fetches a control's designed rectangle in the full form. The result is dereferenced without
    // a test, so the name must be one that has a design.
    auto d = [](const char* nom) { return *DispositionSaisie::Dessin(QString::fromLatin1(nom), false); };
    // Three levels: one row under the columns, the hidden Recalculate button leaves no gap.
    const S0A::PlacesBoutonsSaisie r = S0A::CalculerPlacesBoutons(-2, 12900, 7020, 30, {true, true, false}, false);
    EXPECT_TRUE(r.ligne);
    EXPECT_TRUE(r.separateurCache);
    const int y = 7020 + 240;
    EXPECT_EQ(r.annuler.topLeft(), QPoint(200, y));
    EXPECT_EQ(r.aide.left(), 200 + d("CmdCan").width() + 240);
    EXPECT_EQ(r.simplifiee.left(), r.aide.left() + d("CmdAid").width() + 240);
    EXPECT_EQ(r.nouvelleFenetre.left(), r.simplifiee.left() + d("CmdSimpl").width() + 240);
    EXPECT_EQ(r.ok[0].left(), r.nouvelleFenetre.left() + d("NewFen").width() + 240);
    EXPECT_EQ(r.ok[1].left(), r.ok[0].left() + d("CmdOk1").width() + 240);
    EXPECT_EQ(r.ok[2].left(), r.ok[1].left() + d("CmdOk1").width() + 240);
    // The three-level button shares the place of the third OK button, which is hidden in this
    // call.
    EXPECT_EQ(r.troisNiveaux.left(), r.ok[2].left());
    EXPECT_EQ(r.image1.top(), y - 250);
    // The width comes from the columns, not from the row of buttons: 12900 + 120 + 240 + 30 =
    // 13290.
    EXPECT_EQ(r.largeurForme, 12900 + 120 + 240 + 30);
    EXPECT_EQ(r.hauteurForme, y + d("CmdOk1").height() + 240 + 675);

    // Two levels: a column right of the second one, OK (1) above OK (0), a hidden OK (2) keeps its place.
    const S0A::PlacesBoutonsSaisie c = S0A::CalculerPlacesBoutons(-1, 8580, 7020, 30, {true, true, false}, false);
    EXPECT_FALSE(c.ligne);
    // The column starts at 8580 + 120 = 8700, and the gap between its buttons is 100 instead of
    // the row's 240.
    const int x = 8580 + 120;
    EXPECT_EQ(c.largeurForme, x + d("CmdOk1").width() + 240 + 30);
    EXPECT_EQ(c.hauteurForme, y + 675);
    // The picture is lined up with the right side of the OK button, which is why the loop on left
    // edges below leaves it out.
    EXPECT_EQ(c.image1.topLeft(), QPoint(x + d("CmdOk1").width() - d("Image1").width(), 120));
    EXPECT_EQ(c.nouvelleFenetre.topLeft(), QPoint(x, 120 + d("Image1").height() + 100));
    EXPECT_EQ(c.ok[1].top(), c.nouvelleFenetre.top() + d("NewFen").height() + 100);
    EXPECT_EQ(c.ok[0].top(), c.ok[1].top() + d("CmdOk1").height() + 100);
    EXPECT_EQ(c.ok[2].top(), c.ok[0].top() + d("CmdOk0").height() + 100);
    EXPECT_EQ(c.annuler.top(), c.ok[2].top() + d("CmdOk2").height() + 100);
    EXPECT_EQ(c.troisNiveaux.top(), c.simplifiee.top() + d("CmdSimpl").height() + 100);
    for (const QRect& b : {c.ok[0], c.ok[1], c.ok[2], c.annuler, c.aide, c.simplifiee, c.troisNiveaux})
        EXPECT_EQ(b.left(), x);
}

TEST_F(SaisieReglageTest, TheSimplifiedFormHidesTheBoxesOfTheLevelsEntered)
{
    CommandeCarte = 249;
    Debuter(-1, true);
    // Kind -1 enters levels 0 and 1; the third level must stay untouched.
    for (int l : {0, 1}) {
        EXPECT_TRUE(Niv(int16_t(l)).CasesCachees) << l;
        EXPECT_TRUE(Niv(int16_t(l)).RecherchesCachees) << l;
    }
    EXPECT_FALSE(Niv(2).CasesCachees);
    EXPECT_EQ(NiveauxSaisie.NiveauSaisieCourant, 0);
    // The entry then asks for the first level's name, the arrow at the name button.
    auto demandeNom = [] {
        for (const S0A::MessageNiveau& m : Niv(0).Messages)
            if (m.texte == Ressources::Texte(4965)) return true;
        return false;
    };
    EXPECT_TRUE(demandeNom());
    // The arrow is expected only when the first level is new, so its height is compared only in
    // that case.
    EXPECT_EQ(FlecheSaisie.placee, bool(NiveauNouveau[0]));
    if (NiveauNouveau[0]) {
        EXPECT_EQ(FlecheSaisie.haut, DispositionSaisie::Dessin(QStringLiteral("CmdNom"), true)->top());
    }
    CommandeCarte = 78;
    Debuter(1, true);
    EXPECT_TRUE(Niv(0).CasesCachees);
    // Here the boxes are hidden but the searches remain, so the two flags have to be kept apart.
    EXPECT_FALSE(Niv(0).RecherchesCachees);
    EXPECT_FALSE(Niv(1).CasesCachees);
    // Starting the full form must undo the hiding and drop the request for a name left by the
    // simplified start.
    Debuter(1);
    EXPECT_FALSE(Niv(0).CasesCachees);
    EXPECT_FALSE(demandeNom());
}

TEST_F(SaisieReglageTest, TheCityDatabaseIsLookedUpAtEveryStart)
{
    // The folder must exist before the file is opened, because QFile creates a file but not its
    // folder.
    QDir().mkpath(dossier.path() + QStringLiteral("/base"));
    const QString base = dossier.path() + QStringLiteral("/base/") + BaseVilles::kNomBase;
    DossierBaseVilles = dossier.path() + QStringLiteral("/base/");
    DossierProgramme = dossier.path() + QStringLiteral("/programme/");
    Debuter(-1);
    EXPECT_TRUE(CheminBaseVilles.isEmpty()) << "no file yet";
    QFile f(base);
    // Opening for writing and closing leaves an empty file, which is enough: the look-up goes by
    // presence, not by content.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    Debuter(-1);
    EXPECT_EQ(CheminBaseVilles, base);
    CodeDemarrage = 100;
    Debuter(-1);
    // Start code 100 leaves the path empty although the file is still there, so the path found by
    // the previous start must be cleared too.
    EXPECT_TRUE(CheminBaseVilles.isEmpty());
    CodeDemarrage = 0;
    DossierBaseVilles.clear();
    DossierProgramme.clear();
}

TEST_F(SaisieReglageTest, TheLocalSphereTakesThePlaceOfSlotTwo)
{
    // Fills slot 2 as the source; the start under disposition -2 and command 490 must then copy it
    // into slot 1.
    PaysSlot[2] = QStringLiteral("FRANCE");
    VilleSlot[2] = QStringLiteral("Brest");
    LatitudeLieuSlot[2] = 48.4f;
    LongitudeLieuSlot[2] = -4.5f;
    TypeDisposition = -2;
    CommandeCarte = 490;
    Debuter(-1);
    EXPECT_EQ(VilleSlot[1], QStringLiteral("Brest"));
    EXPECT_FLOAT_EQ(LongitudeLieuSlot[1], -4.5f);
    // Slot 1 is emptied first, otherwise the earlier copy would still be there and the second
    // start would prove nothing.
    ViderSlot(1);
    TypeDisposition = 0;
    Debuter(-1);
    EXPECT_TRUE(VilleSlot[1].isEmpty());
    CommandeCarte = 249;
}

}  // namespace

}  // namespace essai_saisie_reglage
