// Chart levels, titles, drawing types and the lists of the option dialogs.
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/OptionsVoisins.h"
#include "test_noms_commun.h"

namespace essai_noms_niveaux {

using namespace GestionOptions;
using Ressources::Texte;

namespace {

// EtatNoms does not reset the drawing globals, the level commands or the underline flag, so this
// set-up does it after the base one. A value left by one test could otherwise change the drawing
// type or label found by the next.
class Niveaux : public EtatNoms {
protected:
    void SetUp() override
    {
        EtatNoms::SetUp();
        ASSERT_TRUE(m_langue.charge());
        InitNomsZodiaque();
        FacteurDivisionnel = 0;
        VarianteRoue = AnneauSupplementaire = 0;
        NiveauxCommande = 1;
        MaisonsAnneauSlot = {};
        CelluleSoulignee = false;
        TitreCommande = 0;
    }
    // The drawing type and the divisional factor are cleared before the base class puts the
    // options back.
    void TearDown() override
    {
        TypeDessinCarte = 0;
        FacteurDivisionnel = 0;
        EtatNoms::TearDown();
    }
    LangueChargee m_langue{1, QStringLiteral("FR")};
};

}  // namespace

TEST_F(Niveaux, LevelDigitsAndLabels)
{
    CommandeTrace = 78;
    // The digits of the four slots are joined in one text. Slots 1 and 2 share digit 2 under an
    // ordinary command, while the composite commands below give slot 2 the digit 3, as slot 3 has.
    EXPECT_EQ(ChiffreNiveau(0) + ChiffreNiveau(1) + ChiffreNiveau(2) + ChiffreNiveau(3), QStringLiteral("1223"));
    TypTexteCouleur r;
    OptCouleur[246] = 0x0000AA;
    // A second slot of -1 means that there is only one, hence .2. and not a pair such as .1/3. The
    // call also sets CelluleSoulignee as a side effect.
    r = LibelleNiveauxCouleur(1, -1);
    EXPECT_EQ(r.Texte, QStringLiteral(".2."));
    EXPECT_TRUE(CelluleSoulignee);
    EXPECT_EQ(r.Couleur, 0x0000AA);
    EXPECT_EQ(LibelleNiveauxCouleur(0, 3).Texte, QStringLiteral(".1/3."));
    for (int16_t composite : {96, 117, 406, 636, 637}) {
        CommandeTrace = composite;
        EXPECT_EQ(ChiffreNiveau(0) + ChiffreNiveau(1) + ChiffreNiveau(2) + ChiffreNiveau(3), QStringLiteral("1233"))
            << composite;
    }
    // The loop leaves its last composite command in CommandeTrace, which is why slot 2 reads 3
    // here.
    EXPECT_EQ(LibelleNiveau(2), QStringLiteral(".3."));
    EXPECT_EQ(ChiffreNiveau(4), QString());

    struct Cas { int16_t slot; QString carte, court, titre; int16_t index; };
    // Slot 2 has its own full name and title but shares the short name and index 1 with slot 1.
    // Slot 4 is outside the chart slots: it gives @ as a name, no title and index 0.
    const Cas cas[] = {{0, Texte(2203), Texte(2203), Texte(1346), 0}, {1, Texte(2204), Texte(2204), Texte(1348), 1},
                       {2, Texte(1677), Texte(2204), Texte(4474), 1}, {3, Texte(2120), Texte(2120), Texte(2369), 2},
                       {4, QStringLiteral("@"), QStringLiteral("@"), QString(), 0}};
    for (const Cas& c : cas) {
        EXPECT_EQ(NomNiveauCarte(c.slot), c.carte) << c.slot;
        EXPECT_EQ(NomNiveauCourt(c.slot), c.court) << c.slot;
        EXPECT_EQ(TitreCarte(c.slot), c.titre) << c.slot;
        EXPECT_EQ(IndexNiveau(c.slot), c.index) << c.slot;
    }
    CommandeCarte = 565;
    EXPECT_EQ(NomNiveauCarte(2), Texte(1347));
    auto niveau = [](int n) { return Ressources::TexteParametres(1676, {QStringLiteral("|1"), QString::number(n)}); };
    // The argument is a slot and not a level: slot 0 is level 1, slots 2 and -3 are level 2, and
    // slot 3 is level 3.
    EXPECT_EQ(LibelleNumeroNiveau(0), niveau(1));
    EXPECT_EQ(LibelleNumeroNiveau(2), niveau(2));
    EXPECT_EQ(LibelleNumeroNiveau(-3), niveau(2));
    EXPECT_EQ(LibelleNumeroNiveau(3), niveau(3));
}

TEST_F(Niveaux, SlotLabelsWithTechniques)
{
    Voisins.GetDescriptionTechnique = [](int16_t, int16_t commande, int16_t, int16_t, bool) {
        return QStringLiteral("T%1").arg(commande);
    };
    CommandesNiveaux = {345, 74, 345, 100};
    SaisiesNiveaux = {0, 1, 3, 3};
    CommandeCarte = 0;
    // In this mode slot 0 keeps its plain name although its level has command 345. Slot 3 shows
    // its technique for command 100, but its plain name for 254.
    EXPECT_EQ(LibelleCarte(0, 0, false, 0), Texte(2203));
    EXPECT_EQ(LibelleCarte(0, 0, false, 2), Texte(3427));
    EXPECT_EQ(LibelleCarte(0, 0, false, 3), QStringLiteral("T100"));
    CommandesNiveaux[3] = 254;
    EXPECT_EQ(LibelleCarte(0, 0, false, 3), Texte(2120));
    // Mode true: the command of the level whose entry slot it is.
    OptionsVoisins::Ecrire(OptionsVoisins::Etat::NombreNiveaux, 2);
    EXPECT_EQ(LibelleCarte(0, 0, true, 1), QStringLiteral("T74"));
    EXPECT_EQ(LibelleCarte(0, 0, true, 2), QString());
    EXPECT_EQ(LibelleCarte(0, 0, true, 0), QStringLiteral("T345"));
    OptionsVoisins::Ecrire(OptionsVoisins::Etat::NombreNiveaux, 0);
    EXPECT_EQ(LibelleDeuxCartes(0, 0, false, 0, 1), Texte(2203) + u'/' + Texte(2204));
    EXPECT_EQ(LibelleNiveauCarte(1),
              Ressources::TexteParametres(1676, {QStringLiteral("|1"), QStringLiteral("2")}) + QStringLiteral(":T74"));
}

TEST_F(Niveaux, DrawingTypeNames)
{
    // Type 13 gets a whole arc and the others a fractional one, which shows that 90° is written
    // without decimals and 22.5° with one.
    Voisins.ArcDial = [](int16_t type) { return type == 13 ? 90.0 : 22.5; };
    EXPECT_EQ(NomTypeAffichage(20), Texte(4381) + QStringLiteral(" B"));
    // Naming a type also leaves the number of its text in TitreCommande. Types outside the table,
    // here 23 and -1, have an empty name.
    EXPECT_EQ(TitreCommande, 4381);
    EXPECT_EQ(NomTypeAffichage(13), Ressources::TexteParametres(4247, {QStringLiteral("|1"), QStringLiteral("90°")}));
    EXPECT_EQ(NomTypeAffichage(12), Ressources::TexteParametres(4247, {QStringLiteral("|1"), QStringLiteral("22.5°")}));
    EXPECT_EQ(NomTypeAffichage(5), Texte(2135));
    EXPECT_EQ(TitreCommande, 2135);
    EXPECT_EQ(NomTypeAffichage(22), Texte(5466));
    EXPECT_EQ(NomTypeAffichage(23), QString());
    EXPECT_EQ(NomTypeAffichage(-1), QString());
}

TEST_F(Niveaux, ChoiceOfTheDrawingType)
{
    // The two options hold different values, so a 2 in VarianteRoue and a 4 in
    // AnneauSupplementaire show which option each was taken from.
    OptInt[188] = 2;
    OptInt[274] = 4;
    ChoisirTypeAffichage(78, 13);
    EXPECT_EQ(TypeDessinCarte, 13);
    EXPECT_EQ(AnneauSupplementaire, 0);
    // The same type 13 stays a dial under command 78 but becomes wheel variant 5 under command
    // 100. A Uranian command forces type 13 whatever type was asked for.
    ChoisirTypeAffichage(100, 13);
    EXPECT_EQ(TypeDessinCarte, 0);
    EXPECT_EQ(VarianteRoue, 5);
    ChoisirTypeAffichage(410, 3);   // a Uranian command
    EXPECT_EQ(TypeDessinCarte, 13);
    ChoisirTypeAffichage(564, 2);
    EXPECT_EQ(TypeDessinCarte, 13);
    ChoisirTypeAffichage(100, 10);
    EXPECT_EQ(AnneauSupplementaire, 5);
    EXPECT_EQ(VarianteRoue, 2);
    ChoisirTypeAffichage(100, -1);
    EXPECT_EQ(TypeDessinCarte, 0);
    EXPECT_EQ(AnneauSupplementaire, 4);
    OptInt[142] = 3;
    // Under this chart command type 20 falls back to the plain wheel: type 0, variant 1 and no
    // extra ring.
    CommandeCarte = 335;
    ChoisirTypeAffichage(100, 20);
    EXPECT_EQ(TypeDessinCarte, 0);
    EXPECT_EQ(VarianteRoue, 1);
    EXPECT_EQ(AnneauSupplementaire, 0);
    // A one-chart command drawing two levels with houses on the ring: variants 1, 2, 8 become 3.
    CommandeCarte = 0;
    OptionsVoisins::Ecrire(OptionsVoisins::Etat::NombreNiveaux, 2);
    MaisonsAnneauSlot[0] = true;
    ChoisirTypeAffichage(100, 1);
    EXPECT_EQ(VarianteRoue, 3);
    OptionsVoisins::Ecrire(OptionsVoisins::Etat::NombreNiveaux, 1);
    // Graphic cycles draw with no divisional factor; start code 350 sets it for type 11.
    FacteurDivisionnel = 4;
    CommandeCarte = 383;
    ChoisirTypeAffichage(100, 1);
    EXPECT_EQ(FacteurDivisionnel, 0);
    CommandeCarte = 0;
    CodeDemarrage = 350;
    ChoisirTypeAffichage(100, 11);
    EXPECT_EQ(FacteurDivisionnel, 1);
    // The options' type, or the current one while printing.
    OptInt[29] = 6;
    OptInt[142] = 0;
    AppliquerTypeAffichage(false, 100);
    EXPECT_EQ(TypeDessinCarte, 6);
    OptInt[29] = 7;
    // Option 29 now asks for 7, but in this mode it is not read and the type already drawn, 6,
    // stays.
    ModeAffichage = 7;
    AppliquerTypeAffichage(false, 100);
    EXPECT_EQ(TypeDessinCarte, 6);
}

TEST_F(Niveaux, OfferedHouseSystemsAndMethods)
{
    // The call returns whether the entry is offered and writes the system and its group through
    // the references. A refused entry can still write them, as with 15 and 1 below, so a caller
    // must test the result before using them.
    int16_t s = 99, g = 99, m = 99;
    OptInt[1] = 1;
    EXPECT_FALSE(SystemeMaisonsDeListe(18, s, g));
    EXPECT_EQ(s, 15);
    EXPECT_EQ(g, 1);
    OptInt[1] = 0;
    EXPECT_TRUE(SystemeMaisonsDeListe(18, s, g));
    EXPECT_TRUE(SystemeMaisonsDeListe(21, s, g));
    EXPECT_EQ(s, 18);
    EXPECT_EQ(g, 2);
    EXPECT_TRUE(SystemeMaisonsDeListe(3, s, g));
    EXPECT_EQ(s, 20);
    EXPECT_EQ(g, 0);
    s = 40;
    EXPECT_FALSE(SystemeMaisonsDeListe(30, s, g));   // the caller's system is kept
    EXPECT_EQ(s, 40);
    for (int16_t x : {0, 2, 3, 4, 5, 11}) EXPECT_TRUE(SystemeAdmetMeridien(x)) << x;
    EXPECT_FALSE(SystemeAdmetMeridien(1));

    // List positions are not method numbers: position 5 is method 4 and position 15 is method 23,
    // offered only once the start code allows it. Past the end this list answers true and keeps
    // the caller's method, whereas the house list answers false.
    EXPECT_TRUE(MethodeDominanteDeListe(5, m));
    EXPECT_EQ(m, 4);
    EXPECT_FALSE(MethodeDominanteDeListe(15, m));
    EXPECT_EQ(m, 23);
    CodeDemarrage = 92;
    EXPECT_TRUE(MethodeDominanteDeListe(15, m));
    m = 7;
    EXPECT_TRUE(MethodeDominanteDeListe(40, m));
    EXPECT_EQ(m, 7);
    CodeDemarrage = 0;

    // System 21 and method 15 are not offered under start code 0, so both options fall back to 0.
    // The next pair, 18 and 19, is offered and stays.
    OptInt[38] = 21;
    OptInt[1] = 15;
    ValiderChoixDisponibles();
    EXPECT_EQ(OptInt[38], 0);
    EXPECT_EQ(OptInt[1], 0);
    OptInt[38] = 18;
    OptInt[1] = 19;
    ValiderChoixDisponibles();
    EXPECT_EQ(OptInt[38], 18);
    EXPECT_EQ(OptInt[1], 19);
    CodeDemarrage = 125;   // position 16 is never walked
    OptInt[38] = 21;
    ValiderChoixDisponibles();
    EXPECT_EQ(OptInt[38], 0);
    CodeDemarrage = 0;
}

TEST_F(Niveaux, SmallAccessors)
{
    struct Cas { const char* texte; float attendu; };
    // Comma and point both serve as decimal mark, and reading stops at a second comma. A value
    // within 0.00004 of a whole number is snapped to it, while 2.99995 is kept. Zero and text that
    // is no number give 1.
    for (const Cas c :
         {Cas{"7,00004", 7}, {"0", 1}, {"2,99995", 2.99995f}, {"5.5", 5.5f}, {"abc", 1}, {"3,2,1", 3.2f}}) {
        SetNumeroHarmonique(QString::fromLatin1(c.texte));
        EXPECT_FLOAT_EQ(OptSimple[10], c.attendu) << c.texte;
    }
    // Command 99 disables the button and gives it a long legend without a speed; otherwise the
    // legend shows the value of OptSimple[9].
    CommandeCarte = 99;
    EtatBouton b = LibelleVitesseSymbolique();
    EXPECT_FALSE(b.actif);
    EXPECT_EQ(b.legende, Ressources::TexteLong(1371));
    CommandeCarte = 0;
    OptSimple[9] = 1.5f;
    b = LibelleVitesseSymbolique();
    EXPECT_TRUE(b.actif);
    EXPECT_EQ(b.legende, Texte(1533) + QStringLiteral(" : 1.5 ") + Texte(3066));

    CommandeTrace = 88;
    EXPECT_FALSE(ElementAffichageOffert(101));
    EXPECT_TRUE(ElementAffichageOffert(102));
    EXPECT_FALSE(ElementAffichageOffert(103));
    CodeDemarrage = 94;
    EXPECT_TRUE(ElementAffichageOffert(104));
    CodeDemarrage = 0;

    SystemeMaisonsDefaut = -6;
    ReinitMaisonsCartes();
    for (int16_t s : SystemeMaisonsSlot) EXPECT_EQ(s, -6);
    SystemeMaisonsSlot = {};
}

TEST_F(Niveaux, LevelButtonsOfThePalette)
{
    CommandeTrace = 78;
    // Each button takes the digit of its slot as legend. Slot 2 reads 2 under command 78, hence
    // the legends 1 and 2.
    SlotsAspects[0] = 0;
    SlotsAspects[1] = 2;
    OptionsVoisins::Ecrire(OptionsVoisins::Etat::NombreNiveaux, 2);
    std::array<BoutonNiveau, 2> b = MajBoutonsNiveaux(true);
    EXPECT_FALSE(b[0].visible);   // only under start code 160
    CodeDemarrage = 160;
    b = MajBoutonsNiveaux(true);
    EXPECT_TRUE(b[0].visible);
    EXPECT_EQ(b[0].legende, QStringLiteral("1"));
    EXPECT_EQ(b[1].legende, QStringLiteral("2"));
    EXPECT_EQ(b[1].infobulle, Texte(2204));
    // The argument false hides the second button; with a single level the first is hidden even
    // under start code 160.
    b = MajBoutonsNiveaux(false);
    EXPECT_FALSE(b[1].visible);
    OptionsVoisins::Ecrire(OptionsVoisins::Etat::NombreNiveaux, 1);
    EXPECT_FALSE(MajBoutonsNiveaux(true)[0].visible);
    OptionsVoisins::Ecrire(OptionsVoisins::Etat::NombreNiveaux, 0);
    CodeDemarrage = 0;
    SlotsAspects[1] = 0;

    struct Cas { int16_t bouton; const char* legende; bool recente; int16_t trace; int16_t slot; };
    // A digit alone does not settle the slot, because slots 1 and 2 share digit 2 under command
    // 78. The button and the flag decide: button 1 with legend 2 gives slot 0 without the flag and
    // slot 2 with it. Legend 3 means slot 3 under 78 but slot 2 under the composite 636.
    for (const Cas c : {Cas{0, "1", false, 78, 0},
                        {0, "2", false, 78, 2},
                        {0, "3", true, 78, 3},
                        {1, "2", false, 78, 0},
                        {1, "2", true, 78, 2},
                        {0, "3", true, 636, 2},
                        {0, "1", true, 96, 0}}) {
        CommandeTrace = c.trace;
        EXPECT_EQ(NiveauDuBouton(c.bouton, QString::fromLatin1(c.legende), c.recente), c.slot)
            << c.bouton << c.legende << c.trace;
    }
}

}  // namespace essai_noms_niveaux
