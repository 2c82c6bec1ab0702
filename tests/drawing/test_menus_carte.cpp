// The chart windows' small menus: option-set entries of the background menus, the Uranian
// pictures submenu (no stale entries), the logo menus and what they step or redraw, the rosette
// message, the distance from the centre and the entry slot of a level.
#include "drawing/MenusOptionsCarte.h"
#include "drawing/ZonesClic.h"

#include "FixtureDessin.h"

#include "common/LangueChargee.h"

#include "astro/Aspects.h"
#include "core/CartesSlots.h"
#include "core/FenetreTexte.h"
#include "core/MenusContextuels.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "drawing/EtatTitres.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/JeuxOptions.h"
#include "options/OptionsVoisins.h"

namespace essai_menus_carte {

namespace {

// Checks what the chart menus show and what choosing an entry changes. The fixture saves the
// hooks, menu models, option-set list and three file options that the tests overwrite, then starts
// each test with empty hooks and empty menus. The usual pattern is to set the globals, install a
// hook that notes what it sees, call one Visual function, and compare both the state during the
// call and the state after it. That difference matters, because several settings hold only while a
// redraw runs. Globals that TearDown does not handle are put back by the tests that change them.
class MenusCarte : public FixtureDessin {
protected:
    void SetUp() override {
        FixtureDessin::SetUp();
        m_services = ServicesMenusCartes;
        m_menus = MenusContextuels;
        m_chemins = CheminsJeuxOptions;
        m_premier = PremierJeuOptions;
        m_dernier = DernierJeuOptions;
        m_courant = JeuOptionsCourant;
        m_f16 = OptionsVoisins::Fichiers(16);
        m_f17 = OptionsVoisins::Fichiers(17);
        m_f110 = OptionsVoisins::Fichiers(110);
        // With no hook installed, a test sees only the calls it has prepared itself.
        ServicesMenusCartes = ServicesMenusCarte{};
        MenusContextuels = {};
    }
    void TearDown() override {
        ServicesMenusCartes = m_services;
        MenusContextuels = m_menus;
        CheminsJeuxOptions = m_chemins;
        PremierJeuOptions = m_premier;
        DernierJeuOptions = m_dernier;
        JeuOptionsCourant = m_courant;
        // These are stored through a setter, so they are put back through it and not by
        // assignment.
        OptionsVoisins::DefinirFichiers(16, m_f16);
        OptionsVoisins::DefinirFichiers(17, m_f17);
        OptionsVoisins::DefinirFichiers(110, m_f110);
        // The display styles are not saved in SetUp: they return to fixed starting values,
        // whatever they were before.
        StyleSymbolesPoints = 1;
        StyleSymbolesSignes = 1;
        TypeDessinCarte = 0;
        FixtureDessin::TearDown();
    }

private:
    ServicesMenusCarte m_services;
    std::array<MenuContextuelModele, kNombreMenusContextuels> m_menus;
    QList<QString> m_chemins;
    int16_t m_premier = 0, m_dernier = 0, m_courant = 0;
    QString m_f16, m_f17, m_f110;
};

}  // namespace

// The step is not always one: 12 and 16 are passed over, so 11 leads to 13 and 15 to 17. After 21
// the series starts again at 0, and a value beyond the end, such as 25, also gives 0 instead of
// going on upwards.
TEST(MenusCarteLogique, DrawingTypeSteps) {
    struct Cas {
        int16_t avant, apres;
    };
    for (const Cas& c : {Cas{0, 1}, Cas{11, 13}, Cas{13, 14}, Cas{15, 17}, Cas{20, 21}, Cas{21, 0}, Cas{25, 0}}) {
        EXPECT_EQ(Visual::TypeDessinSuivant(c.avant), c.apres) << c.avant;
    }
}

TEST(MenusCarteLogique, RosetteMessageAndEntrySlotOfALevel) {
    // Counts 0 and 1 share the same message; from 3 on the test expects no text.
    for (int16_t k : {0, 1}) EXPECT_EQ(Visual::TexteMessageEssai(k), QStringLiteral("1"));
    EXPECT_EQ(Visual::TexteMessageEssai(2), QStringLiteral("2"));
    EXPECT_EQ(Visual::TexteMessageEssai(3), QString());
    struct Cas {
        int16_t niveau, slot, attendu;
    };
    const int16_t ancien = NiveauCourant;
    // Slot 0 has no entry slot on levels 1 and 2, which gives -1, while on levels 0 and 3 it is
    // its own. Slots 2 and 3 come back unchanged even on levels 1 and 2.
    for (const Cas& c : {Cas{0, 0, 0}, Cas{1, 0, -1}, Cas{2, 0, -1}, Cas{3, 0, 0}, Cas{1, 2, 2}, Cas{2, 3, 3}}) {
        NiveauCourant = c.niveau;
        EXPECT_EQ(Visual::GetSlotSaisieNiveau(c.slot), c.attendu) << c.niveau << " " << c.slot;
    }
    NiveauCourant = ancien;
}

TEST_F(MenusCarte, DistanceFromTheSurfaceOffsetWithTheVerticalRatio) {
    // The offset is subtracted from the position, so its negative y adds to the distance: 40 -
    // (-40) = 80. The ratio then divides the vertical part only, and the sides 30 and 40 give 50.
    DecalageEcran = {30, -40};
    RapportVertical[0] = 2;
    EXPECT_FLOAT_EQ(Visual::DistanceCentre(60, 40), 50);   // dx 30, dy 80 / 2
    // A ratio of 0 would otherwise be a division by zero.
    RapportVertical[0] = 0;
    EXPECT_FLOAT_EQ(Visual::DistanceCentre(60, 0), 50);    // dx 30, dy 40: a ratio of 0 counts as 1
}

TEST_F(MenusCarte, WithoutOptionSetsEveryEntryIsHiddenAndNoCheckChanges) {
    auto& fond = Menu(MenuContextuel::Fond).Entrees;
    // The entries must exist beforehand, since 34 to 44 are read below. They all start checked, so
    // a call that cleared the checks would be noticed.
    fond.resize(45);
    for (auto& e : fond) e.Checked = true;
    CheminsJeuxOptions = {};
    // A first set above the last one stands for an empty range.
    PremierJeuOptions = 1;
    DernierJeuOptions = 0;
    Visual::RemplirMenuJeuxOptions();
    for (int e = 34; e <= 44; ++e) {
        EXPECT_FALSE(fond[static_cast<size_t>(e)].Visible) << e;
        EXPECT_TRUE(fond[static_cast<size_t>(e)].Checked) << e;
    }
}

TEST_F(MenusCarte, OptionSetEntriesAreCaptionedAndTheSetInForceIsChecked) {
    // The captions compared below are in French, so the test cannot go on without that language.
    const LangueChargee francais(1, QStringLiteral("FR"));
    ASSERT_TRUE(francais.charge());
    // Index 0 is left empty because the sets are counted from 1. Menu entry e shows path e - 33:
    // entry 34 is the first set and entry 36 the third.
    CheminsJeuxOptions = {QString(), QStringLiteral("/opt/a/Options01.opt"), QStringLiteral("/opt/a/OPTIONS02.OPT"),
                          QStringLiteral("/opt/a/Options03.opt")};
    PremierJeuOptions = 1;
    DernierJeuOptions = 3;
    // The folder and the name are given in another case than in the list. They must still match
    // the second path, so the comparison ignores case.
    OptionsVoisins::DefinirFichiers(17, QStringLiteral("/OPT/A/"));
    OptionsVoisins::DefinirFichiers(16, QStringLiteral("options02.opt"));
    Visual::RemplirMenuJeuxOptions();
    const auto& fond = Menu(MenuContextuel::Fond).Entrees;
    const auto& hlv = Menu(MenuContextuel::Hlv).Entrees;
    // The fixture emptied the menus, so it is RemplirMenuJeuxOptions that must make the entries up
    // to index 44.
    ASSERT_GE(fond.size(), 45u);
    for (int e = 34; e <= 44; ++e) {
        SCOPED_TRACE(e);
        const size_t i = static_cast<size_t>(e);
        // Eleven entries are reserved but there are only three sets: 37 to 44 must be hidden, and
        // nothing else is checked on them.
        const bool present = e <= 36;
        EXPECT_EQ(fond[i].Visible, present);
        if (!present) continue;
        const QString titre = OPNEW::TitreFichierOptions(2, CheminsJeuxOptions[e - 33]);
        EXPECT_EQ(fond[i].Caption, QStringLiteral("Réafficher ") + titre);
        EXPECT_EQ(fond[i].Tag, QString::number(e));
        // The second menu holds the same sets 18 places lower: entry 34 here is entry 16 there.
        // The captions are equal, but each tag holds the index in its own menu.
        EXPECT_EQ(hlv[i - 18].Caption, fond[i].Caption);
        EXPECT_EQ(hlv[i - 18].Tag, QString::number(e - 18));
        // Entry 35 is the second set, the one named by file options 16 and 17. The same match sets
        // JeuOptionsCourant to 2, checked after the loop.
        EXPECT_EQ(fond[i].Checked, e == 35);
        EXPECT_EQ(hlv[i - 18].Checked, e == 35);
    }
    EXPECT_EQ(JeuOptionsCourant, 2);
}

TEST_F(MenusCarte, StaleUranianPictureEntriesAreHiddenAndEmptied) {
    auto& sousMenu = Menu(MenuContextuel::Pla).SousMenu;
    // More entries than the function may fill, all visible and holding old text, so that a
    // leftover in the tail would show.
    sousMenu.resize(60);
    for (auto& e : sousMenu) {
        e.Caption = QStringLiteral("stale");
        e.Tag = QStringLiteral("99");
        e.Visible = true;
    }
    // The returned count divides the menu: entries below n were written by this call, and those
    // from n on must be hidden with caption and tag emptied.
    const int n = Visual::RemplirMenuFiguresUraniennes(0);
    ASSERT_LE(n, 47);
    for (int j = 0; j < 60; ++j) {
        const auto& e = sousMenu[static_cast<size_t>(j)];
        if (j < n) {
            EXPECT_TRUE(e.Visible);
            EXPECT_TRUE(e.Caption.startsWith(Ressources::TextePartie(4563, 1))) << j;
        } else {
            EXPECT_FALSE(e.Visible) << j;
            EXPECT_TRUE(e.Caption.isEmpty()) << j;
            EXPECT_TRUE(e.Tag.isEmpty()) << j;
        }
    }
}

TEST_F(MenusCarte, LogoEntriesStepTheDisplayAndRedrawTheWindowsChart) {
    int redessins = 0;
    bool temporaireVu = false;
    // Looks at the state while the redraw runs: the temporary-style flag must be up and the
    // current command must be the window's. The flag is checked again after the calls, when it
    // must be down.
    ServicesMenusCartes.CalculerAfficherCourant = [&] {
        ++redessins;
        temporaireVu = StyleAffichageTemporaire;
        EXPECT_EQ(CommandeCourante, CommandeFenetre);
    };
    CommandeFenetre = 21;
    // The starting values are chosen at the end of a series or before a gap: point style 4 and
    // sign style 5 both return to 1, and drawing type 11 goes to 13.
    StyleSymbolesPoints = 4;
    StyleSymbolesSignes = 5;
    TypeDessinCarte = 11;
    Visual::ChangerStyleAffichage(0);
    Visual::ChangerStyleAffichage(1);
    Visual::ChangerStyleAffichage(2);
    EXPECT_EQ(TypeDessinCarte, 13);
    EXPECT_EQ(StyleSymbolesPoints, 1);
    EXPECT_EQ(StyleSymbolesSignes, 1);
    EXPECT_EQ(redessins, 3);
    EXPECT_TRUE(temporaireVu);
    EXPECT_FALSE(StyleAffichageTemporaire);
    // A step that does not wrap, from 1 to 2. It is also the fourth redraw, which explains the
    // count expected further down.
    Visual::ChangerStyleAffichage(1);
    EXPECT_EQ(StyleSymbolesPoints, 2);

    // Entry 3 shows the description with the caption "Velmor", no redraw.
    QString titre, texte;
    // Resource text 5351 is placed between two letters, so that the check shows what the pop-up
    // receives in its place and that the words around it are kept.
    ServicesMenusCartes.TexteZone = [] {
        return QStringLiteral("a ") + Ressources::Texte(5351) + QStringLiteral(" b");
    };
    ServicesMenusCartes.AfficherPopUpTexte = [&](const QString& t, const QString& x) {
        titre = t;
        texte = x;
    };
    Visual::ChangerStyleAffichage(3);
    EXPECT_EQ(titre, QStringLiteral("Velmor"));
    EXPECT_EQ(texte, QStringLiteral("a Velmor b"));
    EXPECT_EQ(redessins, 4);

    // The drawing-type entry is disabled on command 55.
    CommandeFenetre = 55;
    Visual::PreparerMenuLogoCarte();
    const auto& logo = Menu(MenuContextuel::LogoCart).Entrees;
    ASSERT_EQ(logo.size(), 4u);
    EXPECT_FALSE(logo[0].Enabled);
    EXPECT_EQ(logo[3].Caption, Ressources::Texte(5463));
    // Set by hand, because the fixture's TearDown does not put the window's command back.
    CommandeFenetre = 254;
}

TEST_F(MenusCarte, ATemporarySymbolFontLastsForOneTableDrawing) {
    struct Cas {
        int16_t k;
        int16_t optionPendant;
        const char* policePendant;
        int16_t drapeau;
    };
    // Choices 0 to 2 impose both option 18 and the font name; 1 and 2 share option 1 and differ by
    // the font. Choice 3 leaves the option at 5 and changes only the font name, which then depends
    // on the table's flag: the last two cases differ by that flag alone.
    for (const Cas& c : {Cas{0, 0, "", 0}, Cas{1, 1, "Velmor11", 0}, Cas{2, 1, "", 0}, Cas{3, 5, "Velmor11", 0},
                         Cas{3, 5, "", 1}}) {
        SCOPED_TRACE(c.k);
        OptInt[18] = 5;
        // A name that none of the choices uses, so that finding it again after the call proves
        // that it was put back.
        OptionsVoisins::DefinirFichiers(110, QStringLiteral("Autre"));
        int16_t option = -1;
        QString police;
        int16_t mode = -1;
        bool sansDialogues = false;
        ServicesMenusCartes.DrapeauTableauCourant = [&] { return c.drapeau; };
        ServicesMenusCartes.CommandeTableauCourant = [] { return int16_t{47}; };
        // The option, font, mode and dialogue flag are noted during the drawing, because
        // ChangerPoliceSymboles restores the option, the font and the flag before it returns.
        ServicesMenusCartes.CalculerAfficherCourant = [&] {
            option = OptInt[18];
            police = OptionsVoisins::Fichiers(110);
            mode = ModeAffichage;
            sansDialogues = SansDialogues;
            // The command comes from the CommandeTableauCourant hook, so it is the table that is
            // drawn again and not the window's chart.
            EXPECT_EQ(CommandeCourante, 47);
        };
        Visual::ChangerPoliceSymboles(c.k);
        EXPECT_EQ(option, c.optionPendant);
        EXPECT_EQ(police, QString::fromLatin1(c.policePendant));
        EXPECT_EQ(mode, 1);
        EXPECT_TRUE(sansDialogues);
        EXPECT_EQ(OptInt[18], 5);
        EXPECT_EQ(OptionsVoisins::Fichiers(110), QStringLiteral("Autre"));
        EXPECT_FALSE(SansDialogues);
    }
    Visual::PreparerMenuLogoTableau();
    const auto& logo = Menu(MenuContextuel::LogoTab).Entrees;
    EXPECT_EQ(logo[1].Caption, Ressources::TexteParametres(5412, {QStringLiteral("|1"), QStringLiteral("Velmor11")}));
    EXPECT_EQ(logo[2].Caption, Ressources::TexteParametres(5412, {QStringLiteral("|1"), QStringLiteral("VelmorA")}));
}

TEST_F(MenusCarte, AspectsUnderTheMouseAreListedInBlocksBetweenDashLines) {
    const LangueChargee francais(1, QStringLiteral("FR"));
    ASSERT_TRUE(francais.charge());
    // The list and the current slot are shared by the program and not saved by the fixture, so the
    // test puts them back itself.
    const auto anciens = ListeAspects;
    const int16_t ancienSlot = SlotCourant;
    ListeAspects[5] = AspectTrouve{0, 0, 1, 1, 1, -1, 2.5f, 0};
    ListeAspects[9] = AspectTrouve{2, 1, 3, 0, 2, 1, -1.0f, 0};
    std::vector<int16_t> recherches;
    // Plays the search for the next aspect under the mouse: asked from 6 it gives 9, asked from 10
    // it gives -1, which ends the list.
    ServicesMenusCartes.AspectSuivant = [&](int16_t depuis) {
        recherches.push_back(depuis);
        return depuis <= 6 ? int16_t{9} : int16_t{-1};
    };
    const QString tirets(20, QLatin1Char('-'));
    const QString texte = Visual::TexteAspectsPoint(true, 5);
    const QStringList lignes = texte.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lignes.size(), 8) << texte.toStdString();
    EXPECT_EQ(lignes[3], tirets);
    EXPECT_EQ(lignes[7], tirets);
    EXPECT_TRUE(lignes[2].startsWith(Ressources::Texte(2043))) << lignes[2].toStdString();
    // A state neither applying nor separating shows no word, only the orb.
    EXPECT_FALSE(lignes[6].contains(Ressources::Texte(2043)));
    EXPECT_FALSE(lignes[6].contains(Ressources::Texte(2515)));
    EXPECT_TRUE(lignes[6].startsWith(QStringLiteral(" "))) << lignes[6].toStdString();
    // Each search starts one place after the aspect just listed, 5 + 1 and then 9 + 1. Starting
    // from the same place would find the same aspect again.
    EXPECT_EQ(recherches, (std::vector<int16_t>{6, 10}));
    EXPECT_EQ(SlotCourant, 0);   // the slot of the last point named
    // One aspect alone, short form: the orb follows the first point's label.
    ServicesMenusCartes.AspectSuivant = nullptr;
    const QStringList court = Visual::TexteAspectsPoint(false, 5).split(QStringLiteral("\r\n"));
    ASSERT_EQ(court.size(), 4);
    // In the short form the state's word stands alone on its line, where the long form has more
    // after it.
    EXPECT_EQ(court[2], Ressources::Texte(2043));
    EXPECT_EQ(court[3], tirets);
    ListeAspects = anciens;
    SlotCourant = ancienSlot;
}

TEST_F(MenusCarte, TechniqueTextOfASlot) {
    const LangueChargee francais(1, QStringLiteral("FR"));
    ASSERT_TRUE(francais.charge());
    const auto niveaux = CommandesNiveaux;
    const auto memo = CommandesNiveauxMemo;
    const int16_t disposition = TypeDisposition;
    const int16_t fenetre = CommandeFenetre;
    CommandeFenetre = 78;
    TypeDisposition = 0;
    // Puts the command in slot 0 and returns its text. The command stays there afterwards, so the
    // lines below set it again when they need another.
    const auto texteDe = [](int16_t commande) {
        CommandesNiveaux[0] = commande;
        return Visual::TexteTechniqueNiveau(0);
    };
    // Command 85 reads as 256.
    EXPECT_EQ(texteDe(85), texteDe(256));
    EXPECT_FALSE(texteDe(256).isEmpty());
    // In the two-picture layout, the remembered command of the level the slot enters.
    const QString transits = texteDe(74);
    // Slot 0 now holds 78 while the remembered command of level 1 is 74. Finding the text of 74
    // shows that the remembered command was used and not the slot's own.
    CommandesNiveaux[0] = 78;
    CommandesNiveauxMemo = {345, 74, 345, 345};
    TypeDisposition = 2;
    const auto voisin = Voisins.NiveauDeSaisie;
    // Sends slot 0 to level 1, so the command looked up is the second of the remembered ones. The
    // other slots enter no level.
    Voisins.NiveauDeSaisie = [](int16_t slot) { return slot == 0 ? int16_t{1} : int16_t{-1}; };
    EXPECT_EQ(Visual::TexteTechniqueNiveau(0), transits);
    Voisins.NiveauDeSaisie = voisin;
    CommandesNiveaux = niveaux;
    CommandesNiveauxMemo = memo;
    TypeDisposition = disposition;
    CommandeFenetre = fenetre;
}

TEST_F(MenusCarte, TheAxisChoiceOpensInItsAxisMode) {
    // Stays at -1 if the hook is never called, which the check on 3 would then report.
    int16_t vu = -1;
    ServicesMenusCartes.AfficherChoixAxe = [&](int16_t e) {
        vu = e;
        // The mode must already be 2 when the choice opens. Checked only after the call, a mode
        // set too late would go unnoticed.
        EXPECT_EQ(Visual::ModeEcranChoix, 2);
    };
    Visual::ModeEcranChoix = 0;
    Visual::AfficherChoixAxe(3);
    EXPECT_EQ(vu, 3);
    Visual::ModeEcranChoix = 0;
}

}  // namespace essai_menus_carte
