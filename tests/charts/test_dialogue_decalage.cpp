// The UT offset dialog of an entry level: how it opens from the level's offset and kind, what OK
// writes back, and Cancel, which leaves the level as it was.

#include "outils_saisie.h"

#include "charts/DialogueDecalage.h"

namespace essai_dialogue_decalage {

namespace {

TEST_F(SaisieTest, OffsetDialogOpensFromTheLevelsOffsetAndKind)
{
    struct Cas {
        const char *tag, *code;
        int16_t option;
        bool est;
        const char *heures, *minutes;
    };
    const Cas cas[] = {{"5E3000", ".", 0, true, "5", "30"},   {"3W0000", ".", 0, false, "3", "00"},
                       {"", ".", 0, false, "", ""},           {"1E0000", "NH", 3, false, "0", "0"},
                       {"1E0000", "LMT", 1, true, "1", "00"}, {"1E0000", "ALT", 2, true, "1", "00"}};
    Debuter(1);
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.tag) + " " + c.code);
        NiveauxSaisie.NiveauSaisieCourant = 0;
        Niv(0).TagDUT = QString::fromLatin1(c.tag);
        CodeDecalageNiveau[0] = QString::fromLatin1(c.code);
        const EtatDecalageDialogue e = NewEteModele::Ouvrir();
        EXPECT_EQ(e.Option, c.option);
        EXPECT_EQ(e.Est, c.est);
        EXPECT_EQ(e.Heures, QString::fromLatin1(c.heures));
        EXPECT_EQ(e.Minutes, QString::fromLatin1(c.minutes));
        EXPECT_EQ(e.CadreVisible, c.option == 0 || c.option == 3 || c.option == 4);
    }
    // A fixed zone in a two-level entry shows the level's standard zone.
    NiveauxSaisie.TypeSaisie = -1;
    HeuresDecalageSlot[0] = -5;
    CodeDecalageNiveau[0] = QStringLiteral("%");
    const EtatDecalageDialogue e = NewEteModele::Ouvrir();
    EXPECT_EQ(e.Option, 4);
    EXPECT_FALSE(e.Est);
    EXPECT_EQ(e.Heures, QStringLiteral("05"));
    EXPECT_EQ(e.Minutes, QStringLiteral("00"));
    HeuresDecalageSlot[0] = 0;
    // Level 3 of a three-level entry: the zone the entry keeps for the level, not the one of the
    // chart slot that level 3 is stored into.
    NiveauxSaisie.TypeSaisie = -2;
    NiveauxSaisie.NiveauSaisieCourant = 2;
    HeuresDecalageSlot[2] = -5;
    HeuresDecalageSlot[3] = 3;
    CodeDecalageNiveau[2] = QStringLiteral("%");
    const EtatDecalageDialogue e3 = NewEteModele::Ouvrir();
    EXPECT_EQ(e3.Option, 4);
    EXPECT_FALSE(e3.Est);
    EXPECT_EQ(e3.Heures, QStringLiteral("05"));
    HeuresDecalageSlot[2] = HeuresDecalageSlot[3] = 0;
    NiveauxSaisie.NiveauSaisieCourant = 0;
}

TEST_F(SaisieTest, OffsetDialogOkWritesTheOffsetAndItsKindCancelNothing)
{
    struct Cas { int16_t option; bool est; const char *h, *m; const char* code; double attendu; };
    const Cas cas[] = {{0, false, "3", "30", ".", -3.50001}, {4, true, "1", "0", "%", 1.00001},
                       {3, false, "0", "0", "UT", -0.00001}, {1, true, "0", "0", "LMT", 0.00001}};
    Debuter(1);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.code);
        NiveauxSaisie.NiveauSaisieCourant = 0;
        EtatDecalageDialogue e = NewEteModele::Ouvrir();
        NewEteModele::ChoisirOption(e, c.option);
        e.Est = c.est;
        e.Heures = QString::fromLatin1(c.h);
        e.Minutes = QString::fromLatin1(c.m);
        NewEteModele::Fermer(e, false);
        EXPECT_FALSE(DialogueAnnule);
        EXPECT_NEAR(DecalageSaisie, c.attendu, 1e-6);
        EXPECT_EQ(Niv(0).TagDecalageAuto, QString::fromLatin1(c.code));
        EXPECT_EQ(CodeDecalageNiveau[0], QString::fromLatin1(c.code));
        if (c.option == 4) { EXPECT_NEAR(DecalageFuseauSaisie, 1.00001, 1e-6); }
    }
    // Cancel: the level keeps its offset, its kind and its label.
    const QString tag = Niv(0).TagDUT, code = Niv(0).TagDecalageAuto;
    DecalageSaisie = 2.5f;
    EtatDecalageDialogue e = NewEteModele::Ouvrir();
    e.Heures = QStringLiteral("9");
    NewEteModele::Fermer(e, true);
    EXPECT_TRUE(DialogueAnnule);
    EXPECT_FLOAT_EQ(DecalageSaisie, 2.5f);
    EXPECT_EQ(Niv(0).TagDUT, tag);
    EXPECT_EQ(Niv(0).TagDecalageAuto, code);
}

TEST_F(SaisieTest, OffsetDialogTakesATimeZoneOfTheList)
{
    EtatDecalageDialogue e;
    NewEteModele::AppliquerFuseau(e, QStringLiteral("-3h30 052W30 NST (Newfoundland)"));
    EXPECT_FALSE(e.Est);
    EXPECT_EQ(e.Heures, QStringLiteral("3"));
    EXPECT_EQ(e.Minutes, QStringLiteral("30"));
    EXPECT_NEAR(DecalageSaisie, -3.5, 1e-6);
    NewEteModele::AppliquerFuseau(e, QStringLiteral(" 0h00 GMT (Greenwich)"));
    EXPECT_TRUE(e.Est);
    EXPECT_EQ(e.Heures, QStringLiteral("0"));
    EXPECT_EQ(e.Minutes, QStringLiteral("0"));
    // An empty choice changes nothing.
    NewEteModele::AppliquerFuseau(e, QString());
    EXPECT_TRUE(e.Est);
}

}  // namespace

}  // namespace essai_dialogue_decalage
