// The compact parameters dialog: the data lines' buttons, the second and third places, the
// third-level frame, the age, point and divisional-chart frames, the commands' own handlers,
// the text boxes' limits and the layout in twips.
#include "panels/PostMetro.h"
#include "panels/PostMetroOutils.h"

#include "astro/AgeUranien.h"
#include "atlas/EtatSaisie.h"
#include "charts/DonneesCarte.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/MiseEnForme.h"
#include "core/PostMenuGestion.h"
#include "core/Vb.h"
#include "core/VbFormat.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/PointsSupplementaires.h"
#include "drawing/Predicats.h"
#include "drawing/Titres.h"
#include "options/GestionOptionsNoms.h"
#include "options/MemoMenu.h"
#include "options/Options.h"
#include "shell/ClassesCommandes.h"
#include "shell/CopiesSlots.h"
#include "shell/EtatDispatch.h"
#include "shell/ListeRetours.h"
#include "shell/TableCommandes.h"

#include <cmath>

namespace PostMetro {

using namespace Outils;

// ---- Data lines ----

void ModelePostMetro::CmdIni()
{
    // The palette service is optional and is skipped when none is set. The return list is
    // refreshed before the data lines are displayed, so a new IndexRetour and LibelleRetour are in
    // place by then. A negative index leaves LibelleRetour at its former text; a proposed label is
    // cut at 60 characters.
    if (ServicesParametres.MajPaletteCartes) ServicesParametres.MajPaletteCartes();
    if (DatesUtilisees) {
        IndexRetour = Retours::ListerRetours(12, ChkLieu2.Valeur, Retours::FormeLibelle::Compact);
        if (IndexRetour >= 0) LibelleRetour = LibelleProposeDialogue.left(60);
    }
    AfficherLignesDonnees();
}

void ModelePostMetro::CmdIniH_Click(int ligne)
{
    if (ligne < 1 || ligne > 2) return;
    int16_t cible = ligne == 1 ? 1 : 3, source = 0;
    A2::CopierSaisie(0, cible, source);
    CmdIni();
}

void ModelePostMetro::CmdCopier_Click(int index)
{
    // Line 1 ("3") takes the third chart's data, line 2 ("2") the second chart's.
    int16_t cible = 1, source = 3;
    // The two buttons are mirror images: index 1 copies slot 3 into slot 1, index 2 copies slot 1
    // into slot 3. Any other index leaves without copying or refreshing.
    if (index == 2) {
        cible = 3;
        source = 1;
    } else if (index != 1) {
        return;
    }
    A2::CopierSaisie(1, cible, source);
    CmdIni();
}

// Runs the data entry from the dialog. The levels and the place choices are handed over first, so
// that the entry starts from what the controls show; afterwards the lines, the place list and the
// layout are rebuilt from what was entered.
void ModelePostMetro::CmdSaisie()
{
    if (ServicesParametres.SetNiveauxSaisie) ServicesParametres.SetNiveauxSaisie(Chk3Niv.Valeur || Niveau3Impose);
    GestionLieu2(false);
    GestionLieu3(false);
    {
        // TitreDialogue is shared state, so its text is kept across the entry and put back
        // afterwards. FlagAbandon is cleared beforehand so that a cancel left from an earlier
        // dialog is not taken for one of this entry.
        const QString titre = TitreDialogue;
        FlagAbandon = false;
        // The parameters service has priority; the dispatch one, which needs the command, is
        // called only in its absence. With neither set, the refresh below still runs on unchanged
        // data.
        if (ServicesParametres.SaisirDonnees) ServicesParametres.SaisirDonnees();
        else if (ServicesDispatch.SaisirDonnees) ServicesDispatch.SaisirDonnees(CommandeCarte);
        TitreDialogue = titre;
    }
    CmdIni();
    if (EtatLieu2 == 7) {
        // The selection is followed by its text, because refilling the list can move the entries.
        // A text that is gone gives -1 from indexOf, which the max turns into the first entry; an
        // empty list gets -1, no selection.
        const int avant = ComLieu.ListIndex;
        const QString texte = avant >= 0 && avant < ComLieu.Elements.size() ? ComLieu.Elements[avant] : QString();
        ModelePostMenu::RemplirListeLieux(ComLieu, false, 0, false);
        ComLieu.ListIndex = ComLieu.Elements.isEmpty() ? -1 : std::max<int>(0, int(ComLieu.Elements.indexOf(texte)));
    }
    DisposerCadres();
}

void ModelePostMetro::DisposerLignesDonnees()
{
    // The lines end before the data-entry button, which stands in the frame's right part; the
    // H and copy buttons close each line.
    const auto largeur = [](const QString& t) {
        // Without a measuring service a character counts for 90 twips. A caption of 20 characters
        // then measures 1800, and the label below becomes 1.25 * 1800 + 50 = 2300 wide.
        return ServicesParametres.LargeurTexte ? ServicesParametres.LargeurTexte(t) : 90.0 * t.size();
    };
    for (size_t a = 0; a < 3; ++a) {
        LibDonnees[a].Left = 90;
        LibDonnees[a].Width = 9200;
        LibDonnees[a].Height = 300;
        CmdIniH[a].Left = 9350;
        CmdCopier[a].Left = 9660;
        CmdIniH[a].Width = CmdIniH[a].Height = CmdCopier[a].Width = CmdCopier[a].Height = 280;
    }
    CmdMoins1R.Left = 90;
    CmdPlus1R.Left = 3000;
    CmdMoins1R.Width = CmdPlus1R.Width = 2800;
    CmdMoins1R.Height = CmdPlus1R.Height = 320;
    LibLieu2.Left = LibLieu3.Left = 90;
    LibLieu2.Width = int32_t(1.25 * largeur(LibLieu2.Caption) + 50);
    LibLieu3.Width = int32_t(1.25 * largeur(LibLieu3.Caption) + 50);
    ComLieu.Left = LibLieu2.Left + LibLieu2.Width + 100;
    // The list fills the line up to 9900 but is never narrower than 2000. With the 2300 wide label
    // it starts at 2490 and is 7410 wide.
    ComLieu.Width = std::max<int32_t>(2000, 9900 - ComLieu.Left);
    ComLieu.Height = 315;
    ChkLieu2.Left = EtatLieu2 == 6 ? 300 : 90;
    ChkLieu2.Width = 9000;
    ChkLieu2.Height = 300;
    for (int i = 0; i < 2; ++i) {
        // The options stand 4200 apart and are 4100 wide, which leaves 100 twips between them.
        // They start after the label, so its width has to be computed first.
        ChxLieu2[size_t(i)].Left = LibLieu2.Left + LibLieu2.Width + 100 + 4200 * i;
        ChxLieu3[size_t(i)].Left = LibLieu3.Left + LibLieu3.Width + 100 + 4200 * i;
        ChxLieu2[size_t(i)].Width = ChxLieu3[size_t(i)].Width = 4100;
        ChxLieu2[size_t(i)].Height = ChxLieu3[size_t(i)].Height = 300;
    }
    LibLieu2.Height = LibLieu3.Height = 300;
    // y is the running position inside the data frame: whatever is shown takes its Top from it and
    // then advances it, so hidden lines leave no gap. Its final value gives the height of the
    // frame.
    int32_t y = 336;
    const bool retours = DatesUtilisees && IndexRetour >= 0;
    // The return buttons show under a second line shown; the present-moment box of the horary
    // chart (kind 6) stands under the natal line, the other second-place lines under the second.
    CmdPlus1R.Visible = CmdMoins1R.Visible = retours && !LignesDonnees[1].isEmpty();
    const bool lieu2 = ComLieu.Visible || ChkLieu2.Visible || ChoixLieu2Visible;
    for (size_t a = 0; a < 3; ++a) {
        const bool montre = !LignesDonnees[a].isEmpty();
        LibDonnees[a].Caption = LignesDonnees[a];
        LibDonnees[a].Visible = montre;
        // The first line has neither button, which is why both click handlers ignore index 0.
        // Command 339 does without them on the other lines too.
        const bool boutons = montre && a >= 1 && CommandePrecedente != 339;
        CmdIniH[a].Visible = CmdCopier[a].Visible = boutons;
        if (montre) {
            LibDonnees[a].Top = CmdIniH[a].Top = CmdCopier[a].Top = y;
            y += 324;
        }
        // An empty line whose level holds command 254 is passed over entirely. Any other empty
        // line still goes through the tests below, so the second-place controls can be placed even
        // when the second line itself has no text.
        if (!montre && NiveauxSaisie.Niveaux[a].Commande == 254) continue;
        if (a == 1 && CmdPlus1R.Visible) {
            CmdPlus1R.Top = CmdMoins1R.Top = y;
            y += 480;
        }
        if ((EtatLieu2 == 6 || a == 1) && lieu2) {
            LibLieu2.Top = ChkLieu2.Top = ChxLieu2[0].Top = ChxLieu2[1].Top = ComLieu.Top = y;
            y += 420;
        }
        if (a == 2 && montre && ChxLieu3[0].Visible) {
            LibLieu3.Top = ChxLieu3[0].Top = ChxLieu3[1].Top = y;
            y += int32_t(std::lround(1.2 * ChxLieu3[0].Height));
        }
    }
    // The minimum keeps room for the data-entry button that DisposerCadres puts in this frame.
    // With the frame at Top 0 the height is at least 922 + 72 = 994, while the button, 650 tall
    // from 300, ends at 950. Three lines without extra controls give y = 336 + 3 * 324 = 1308 and
    // a height of 1380.
    CadDonnees.Height = 72 + std::max<int32_t>(y, CadDonnees.Top + 200 + 650 + 72);
}

// ---- Places ----

void ModelePostMetro::GestionLieu3(bool preparer)
{
    // Cleared before the test, so that a presentation without a third place ends up with an empty
    // legend instead of the previous one.
    LibLieu3.Caption.clear();
    // The third place exists for the three-level presentations only.
    if (ChoixPresentation != 4 && ChoixPresentation != 8) return;
    LibLieu3.Caption = PostMenuGestion::GetLegendeCalcul(CommandeNiveau3);
    // The method works both ways: with preparer true it loads the options from the stored choice,
    // with false it writes the options back to the choice of level 3.
    if (preparer) {
        // -1 means that no choice is stored yet: command 71 then defaults to 1, commands 83 and
        // 399 to 0. For another command -1 stays as it is and, being different from 0, ticks the
        // first option.
        int16_t b = ChoixLieuxNiveaux[3];
        if (b == -1 && CommandeNiveau3 == 71) b = 1;
        else if (b == -1 && (CommandeNiveau3 == 83 || CommandeNiveau3 == 399)) b = 0;
        CocherOption(ChxLieu3, b != 0 ? 0 : 1);
        // RemplirCadre3Niveaux looks for this remembered command when it decides which function to
        // tick.
        CommandeNiveau3Memo = CommandesNiveaux[3];
        return;
    }
    // Commands 313 and 567 store 2 whatever the options say. Commands 66 and 71 read the first
    // option even when it is hidden, whereas the others take a hidden option as 0.
    if (CommandeNiveau3 == 313 || CommandeNiveau3 == 567) ModelePostMenu::DefinirChoixLieu(3, 2);
    else if (CommandeNiveau3 == 66 || CommandeNiveau3 == 71)
        ModelePostMenu::DefinirChoixLieu(3, ChxLieu3[0].Valeur ? 1 : 0);
    else ModelePostMenu::DefinirChoixLieu(3, ChxLieu3[0].Visible && ChxLieu3[0].Valeur ? 1 : 0);
}

// The box has a different effect for each command, and its value is stored in opposite senses:
// ticked stores choice 0 for 339 but choice 1 for 376. For 339 the data of slot 0 are also copied
// into slot 1, in a mode that depends on the box.
void ModelePostMetro::ChkLieu2_Click()
{
    const int16_t c = CommandeCarte;
    if (c == 339) {
        int16_t cible = 1, source = 0;
        if (ChkLieu2.Valeur) {
            ModelePostMenu::DefinirChoixLieu(1, 0);
            A2::CopierSaisie(0, cible, source);
        } else {
            ModelePostMenu::DefinirChoixLieu(1, 1);
            A2::CopierSaisie(1, cible, source);
        }
    } else if (c == 376) {
        ModelePostMenu::DefinirChoixLieu(1, ChkLieu2.Valeur ? 1 : 0);
        // The candidates' captions are rebuilt here because the place choice has just changed; it
        // must be stored first.
        ListeTrutine();
    } else if (c == 452) {
        // Nothing is stored for 452: CmdIni reads the box itself when it lists the returns.
        CmdIni();
    }
    AfficherLignesDonnees();
    DisposerCadres();
}

// ---- Third level ----

void ModelePostMetro::RemplirCadre3Niveaux()
{
    // The place options are set before the test, so they follow the stored choice even when the
    // third level is not in use. Only a stored 1 ticks the first option; 0, 2 and -1 tick the
    // second.
    CocherOption(ChxLieu3, ChoixLieuxNiveaux[3] == 1 ? 0 : 1);
    if (!Niveau3Utilise) return;
    const int16_t c = CommandeCarte;
    Cad3niveaux.Caption = AvecDeuxPoints(2340);
    Cad3niveaux.Width = LargeurColonne;
    struct Fonction {
        int16_t commande;
        int32_t texte;
    };
    // The functions are collected in display order, each condition removing those that do not go
    // with the command. For command 85 only 406 remains, with text 1350, followed by 573 when
    // AS1FO::TitreCommande(573) gives a true value.
    std::vector<Fonction> offertes;
    if (!DansListe(c, {74, 85, 96, 117, 406, 565, 604})) offertes.push_back({74, 3034});
    if (!AS::EstRevolution(c) && !DansListe(c, {74, 85, 565, 604}) && !AS::EstDirectionProgression(c))
        offertes.push_back({256, 1348});
    if (c != 96 && c != 419) offertes.push_back({406, c == 85 || c == 565 ? 1350 : 4474});
    const bool comparaison = AS::EstCompositeSynastrie(c) || c == 85 || c == 565;
    if (!comparaison) offertes.push_back({83, 1353});
    if (!comparaison) offertes.push_back({71, 1355});
    if (c == 71) offertes.push_back({66, 1379});
    if (DansListe(c, {74, 83, 565, 604})) offertes.push_back({567, 1367});
    if (c == 83) offertes.push_back({313, 1368});
    if (DansListe(c, {74, 83, 85}) && AS1FO::TitreCommande(573)) offertes.push_back({573, 5039});
    // One element is kept even when nothing is offered, because Fct3[0] is then marked as not
    // existing further down.
    Fct3.assign(offertes.empty() ? 1 : offertes.size(), Controle{});
    CmdExt.Visible = false;
    int choisi = -1;
    for (size_t k = 0; k < offertes.size(); ++k) {
        Controle& o = Fct3[k];
        const int16_t f = offertes[k].commande;
        o.Existe = o.Visible = true;
        // The function equal to the command itself is shown but disabled: under command 71, option
        // 71 is greyed. Function 567 is exempt, and under command 83 all options stay enabled.
        o.Enabled = f != c || f == 567 || c == 83;
        o.Caption = Ressources::TexteCourt(offertes[k].texte);
        // The tag carries the function's command number; Fct3_Click reads it back, so the position
        // in the list has no meaning of its own.
        o.Tag = QString::number(f);
        o.Top = 336 + 360 * int32_t(k);
        o.Left = 90;
        o.Width = LargeurColonne - 180;
        if (f == 573) {
            CmdExt.Top = o.Top;
            CmdExt.Width = 1000;
            // Places the button against a right edge of 3510, that is 90 twips inside a width of
            // 3600.
            CmdExt.Left = 3600 - CmdExt.Width - 90;
            CmdExt.Caption = Ressources::TextePartie(3377, 2);
            CmdExt.Visible = true;
        }
        if (f == CommandeNiveau3Memo && choisi < 0) choisi = int(k);
    }
    if (offertes.empty()) Fct3[0].Existe = Fct3[0].Visible = false;
    // The number of functions is kept in the tag; Chk3NivClick and DisposerCadres show the frame
    // only when it is above 0.
    Cad3niveaux.Tag = QString::number(offertes.size());
    Cad3niveaux.Height = 336 + 360 * int32_t(offertes.size()) + 72;
    if (!offertes.empty()) {
        // When the remembered command is not among those offered, the first function is taken.
        // Calling the click handler brings CommandeNiveau3, its legend and the button's state into
        // line with the ticked option.
        CocherOption(Fct3, std::max(choisi, 0));
        Fct3_Click(std::max(choisi, 0));
    }
}

void ModelePostMetro::Fct3_Click(int i)
{
    if (i < 0 || i >= int(Fct3.size()) || !Fct3[size_t(i)].Existe) return;
    const int16_t f = int16_t(Fct3[size_t(i)].TagValeur());
    // The place is reset only when the function really changes, so clicking the current function
    // again keeps the place chosen by the user. The comparison needs the old CommandeNiveau3,
    // hence the assignment after this block.
    if (f != CommandeNiveau3) {
        // Directions are computed for the natal place, the other functions for the third chart's.
        const int choix = f == 71 || f == 66 ? 0 : 1;
        CocherOption(ChxLieu3, choix);
        // Option index and stored value are opposed: the first option is stored as 1, the second
        // as 0, as GestionLieu3 and RemplirCadre3Niveaux expect.
        ChoixLieuxNiveaux[3] = int16_t(choix == 0 ? 1 : 0);
    }
    CommandeNiveau3 = f;
    ChxLieu3[0].Aide = ChxLieu3[1].Aide = f;
    CmdExt.Enabled = f == 573;
    LegendeFonctionNiveau3 = Fct3[size_t(i)].Caption;
    AfficherLignesDonnees();
    DisposerCadres();
}

void ModelePostMetro::Chk3NivClick()
{
    // This method has no loading test, so it can set the visibility while the dialog is being
    // filled; Chk3Niv_Click adds the refreshes for a user's click. The age frame gives way
    // whenever the third-level frame is asked for, and returns only for the commands that use it.
    Cadre3NiveauxVisible = Niveau3Utilise && Chk3Niv.Valeur;
    Cad3niveaux.Visible = Cadre3NiveauxVisible && Cad3niveaux.TagValeur() > 0;
    CadAge.Visible = AgeUtilise && AS::EstTransitsComplets(CommandeCarte) && !Cadre3NiveauxVisible;
    Visibilite();
}

void ModelePostMetro::Chk3Niv_Click()
{
    Chk3NivClick();
    if (ChargementEnCours) return;
    AfficherLignesDonnees();
    CmdIni();
    DisposerCadres();
}

void ModelePostMetro::CmdExt_Click()
{
    if (ServicesParametres.AfficherSousDialogue)
        ServicesParametres.AfficherSousDialogue(QStringLiteral("FrmPointExterne"));
}

// ---- Age, points and divisional charts ----

void ModelePostMetro::CadresAgeEtDivisions(int16_t c, int32_t codeDemarrage)
{
    if (AS::EstTransitsComplets(c)) {
        AgeUtilise = true;
        CadAge.Visible = true;
        ChkAge.Caption = TexteMetro(4400);
        ChkAge.Valeur = OptInt[190] != 0;
        ChkAge.Aide = CommandePrecedente;
        LibAge.Caption = TexteMetro(4216);
        // An age of 0 counts as not set, and 30 is written into the option itself, not just into
        // the box.
        if (OptInt[169] == 0) OptInt[169] = 30;
        TxtAge.Texte = QString::number(OptInt[169]);
        TxtAge.Aide = CommandePrecedente;
        RemplirCadreChoix(5, 2, 0, 0, 0, CommandePrecedente);
        CadPla.Caption = AvecDeuxPoints(1850);
    } else {
        AgeUtilise = false;
    }
    CadreDessin(c);
    // The divisional charts of an Indian drawing (or the ones asked by the start code 132).
    const bool divisions = AS::EstCommandeChoixDessin(c) && Choix3Utilise
                           && (GR::EstDessinIndien(TypeDessinCarte) || TypeDessinCarte == 10 || codeDemarrage == 132)
                           && !GR::EstDessinCadran(TypeDessinCarte) && !AS::EstCycleGraphique(c) && c != 40;
    if (divisions) {
        // A factor between -1 and 1 would be truncated to 0, so it is replaced by 1, except with
        // start code 132, which keeps it. Larger values lose their decimals: 9.7 selects 9.
        if (codeDemarrage != 132 && std::abs(FacteurDivisionnel) < 1) FacteurDivisionnel = 1;
        RemplirCadreChoix(7, 1, 21, 0, int(std::trunc(FacteurDivisionnel)), 0);
    }
}

void ModelePostMetro::ActiverCadreAge()
{
    // Works out the enabled state in cascade: the drawing and the command decide for the frame and
    // its box, then the ticked box decides for the age and its points. The age text is read at
    // each call, so the method has to run again after a change to any of these.
    if (!AgeUtilise) return;
    const bool transits = AS::EstTransitsComplets(CommandeCarte);
    const bool actif = !GR::EstDessinCadran(TypeDessinChoisi) && transits;
    CadAge.Enabled = ChkAge.Enabled = actif;
    const bool actifAge = actif && ChkAge.Valeur;
    TxtAge.Enabled = actifAge;
    if (!transits) return;
    CadPla.Enabled = actifAge;
    // The number of points comes from the frame's tag and is bounded by the array, so a larger tag
    // cannot lead outside it.
    const int n = std::min<int>(CadPla.TagValeur(), int(ChkPla.size()));
    for (int i = 0; i < n; ++i) {
        Controle& k = ChkPla[size_t(i)];
        const int16_t p = int16_t(k.TagValeur());
        // Command 604 shows only the points that are selected for it; the others show every point
        // of the frame.
        k.Visible = CommandePrecedente != 604 || FC::PointSelectionne(false, 2, p, 1);
        // Point 1 has an age limit as well: it is available at 75 and greyed at 76, while the
        // other points depend on the box alone.
        k.Enabled = p == 1 ? actifAge && Vb::Val(TxtAge.Texte) <= 75 : actifAge;
    }
}

void ModelePostMetro::ChkAge_Click() { ActiverCadreAge(); }

void ModelePostMetro::TxtAge_Change()
{
    if (ChargementEnCours) return;
    // Reacts while the user types, so that point 1 is greyed as soon as the age passes 75. An
    // empty box is tolerated at this stage; the default comes back in TxtAge_LostFocus.
    if (AgeUtilise && AS::EstTransitsComplets(CommandeCarte)) ActiverCadreAge();
}

void ModelePostMetro::TxtAge_LostFocus()
{
    if (ChargementEnCours) return;
    // The number the age starts with: an empty box or a text that is no number reads 0.
    if (AS::EstTransitsComplets(CommandeCarte) && Vb::Val(TxtAge.Texte) == 0) TxtAge.Texte = QStringLiteral("30");
}

void ModelePostMetro::ActiverCadreDC()
{
    if (!DCUtilise) return;
    CadDC.Enabled = ComDC.Enabled = true;
}

void ModelePostMetro::ComDC_Click()
{
    Visibilite();
    DisposerCadres();
}

// ---- Choices of the command ----

void ModelePostMetro::ChxFirst_Click(int i)
{
    // Clicks raised while the dialog loads are ignored, ticking included. Afterwards each command
    // applies its own consequence: the first option disables the button for 96, and the fifth
    // shows the text frame for 117.
    if (ChargementEnCours || i < 0 || i >= int(ChxFirst.size())) return;
    CocherOption(ChxFirst, i);
    const int16_t c = CommandeCarte;
    if (c == 96) {
        CmdCmd.Enabled = CadCmd.Enabled = i != 0;
    } else if (c == 117) {
        CadTxt.Visible = i == 4;
    } else if (c == 335) {
        Visibilite();
        DisposerCadres();
    } else if (c == 453) {
        // Remembers the last choice other than the option tagged -7. ChxFirstEnabled goes back to
        // it when that option stops being available.
        if (ChxFirst[size_t(i)].Tag != u"-7") ChoixFirst453 = int16_t(i);
    }
    if (DatesUtilisees) {
        AfficherLignesDonnees();
        DisposerCadres();
    }
}

void ModelePostMetro::Chx2_Click(int i)
{
    if (i < 0 || i >= int(Chx2.size())) return;
    // The option is ticked even during loading; the effects on the rest of the dialog wait until
    // loading is over.
    CocherOption(Chx2, i);
    if (ChargementEnCours) return;
    if (CommandeCarte == 452) {
        OptInt[195] = Chx2.size() > 1 && Chx2[1].Valeur ? 1 : 0;
        CmdIni();
    } else if (CommandeCarte == 453) {
        // A typed angle makes sense only with the first option, the one AscendantFixe tags -1.
        TxtHor.Enabled = i == 0;
    }
    ChxFirstEnabled();
}

void ModelePostMetro::Chx3_Click(int i)
{
    if (i < 0 || i >= int(Chx3.size())) return;
    CocherOption(Chx3, i);
    // The chosen drawing is stored before ActiverCadreAge, which reads it to decide whether the
    // age frame stays available.
    if (!ChargementEnCours) TypeDessinChoisi = int16_t(Chx3[size_t(i)].TagValeur());
    ActiverCadreAge();
    Visibilite();
    DisposerCadres();
}

void ModelePostMetro::ChxDir1_Click()
{
    // The third and sixth options exclude the latitude. The box is unticked as well as disabled,
    // so no ticked value remains that the user could not remove. The size tests allow for frames
    // with fewer options.
    const bool sansLatitude = (ChxDir1.size() > 2 && ChxDir1[2].Valeur) || (ChxDir1.size() > 5 && ChxDir1[5].Valeur);
    ChkLati.Enabled = !sansLatitude;
    if (sansLatitude) ChkLati.Valeur = false;
}

bool ModelePostMetro::CmdCmdDisponible() const
{
    switch (CommandeCarte) {
    // These commands do nothing but open a sub-dialogue, so their button depends on that service.
    // Commands 88 and 96 do their own work in CmdCmd_Click and need no such test.
    case 40: case 89: case 306: return bool(ServicesParametres.AfficherSousDialogue);
    case 88: case 96: return true;
    default: return false;
    }
}

void ModelePostMetro::CmdCmd_Click()
{
    if (ChargementEnCours) return;
    const auto sousDialogue = [](const char* nom) {
        if (ServicesParametres.AfficherSousDialogue) ServicesParametres.AfficherSousDialogue(QString::fromLatin1(nom));
    };
    switch (CommandeCarte) {
    case 40: sousDialogue("FrmFatum"); break;
    case 88:
        // The harmonic number is the age in years at the second chart's date.
        JourJulienCalculSlot[3] = JourJulienSlot[1];
        Uranian::CalculerAgeUranien();
        TxtTxt.Texte = Vb::Format(OptSimple[10], QStringLiteral("#0.0000"));
        HarmoniqueParAge = true;
        AfficherLignesDonnees();
        break;
    case 89:
        sousDialogue("DirSymb");
        // The caption is read again after the sub-dialogue, where the speed it names can have been
        // changed.
        CmdCmd.Caption = GestionOptions::LibelleVitesseSymbolique().legende;
        break;
    case 96: ChoisirFichierCartes(); break;
    case 306: sousDialogue("Maitrise"); break;
    default: break;
    }
}

void ModelePostMetro::ChxFirstEnabled()
{
    if (CommandeCarte != 453) return;
    // True when the ticked option of the second frame is a house, whose tags start at 208 in
    // AscendantFixe. The option tagged -7 is then the only one enabled and is ticked by force;
    // otherwise it is the only one disabled.
    bool avant = false;
    const int n2 = std::min<int>(Cad2.TagValeur(), int(Chx2.size()));
    for (int i = 0; i < n2; ++i)
        if (Chx2[size_t(i)].Valeur) {
            avant = Chx2[size_t(i)].TagValeur() >= 207;
            break;
        }
    bool aucun = true;
    const int n = std::min<int>(CadFirst.TagValeur(), int(ChxFirst.size()));
    for (int j = 0; j < n; ++j) {
        Controle& o = ChxFirst[size_t(j)];
        if (o.TagValeur() == -7) {
            o.Enabled = avant;
            if (avant) {
                CocherOption(ChxFirst, j);
                aucun = false;
            }
        } else {
            o.Enabled = !avant;
            // Only an enabled option counts as a valid choice. A tick left on the option tagged -7
            // is not counted once that option is disabled, so the fallback below replaces it.
            if (o.Valeur) aucun = false;
        }
    }
    // When OptInt[198] is -7, AscendantFixe has set ChoixFirst453 to 4, the position of the very
    // option just disabled; the first system is taken instead. In other cases the remembered
    // choice is restored, held within the number of options.
    if (aucun && n > 0) CocherOption(ChxFirst, OptInt[198] == -7 ? 0 : std::clamp<int>(ChoixFirst453, 0, n - 1));
}

void ModelePostMetro::AscendantFixe()
{
    std::vector<int16_t> points;
    int choisi = 0;
    for (int16_t p = 0; p <= 46; ++p) {
        if (p == 20 || !FC::PointSelectionne(false, 0, p, 1)) continue;
        points.push_back(p);
        // OptInt[206] holds the tag plus one. The index is taken after the push, so it is one more
        // than the position in the vector: option 0 is reserved for the typed angle.
        if (OptInt[206] == p + 1) choisi = int(points.size());
    }
    const int n = int(points.size());
    // Houses follow the same rule of tag plus one. With n = 10 points, a stored 209 gives 10 + 209
    // - 208 = 11, which is the first house option, tagged 208.
    if (OptInt[206] >= 207) choisi = n + OptInt[206] - 208;
    // The total is one option for the typed angle, n points and 11 houses. The frame is filled
    // before the captions, since the lines below index Chx2 up to n + 11.
    RemplirCadreChoix(2, 2, n + 12, 0, choisi, CommandePrecedente);
    Cad2.Caption = AvecDeuxPoints(4910);
    Chx2[0].Caption = TexteMetro(4676);
    Chx2[0].Tag = QStringLiteral("-1");
    for (int k = 1; k <= n; ++k) {
        Chx2[size_t(k)].Width = LargeurColonne / 2 - 120;
        Chx2[size_t(k)].Caption = GestionOptions::NomPoint(points[size_t(k - 1)]);
        Chx2[size_t(k)].Tag = QString::number(points[size_t(k - 1)]);
    }
    // The houses run from 2 to 12, with tags 208 to 218; the first house is not among them.
    for (int h = 1; h <= 11; ++h) {
        bool replier = false;
        int16_t maison = int16_t(h + 1), forme = 4;
        Controle& o = Chx2[size_t(n + h)];
        o.Caption = GestionOptions::NomMaison(replier, maison, forme).Texte;
        o.Tag = QString::number(207 + h);
    }
    HeureUtilisee = true;
    CadHor.Visible = true;
    CadHor.Caption = TexteMetro(4192) + u' ' + TexteMetro(3073) + QStringLiteral(" : ");
    QString t = MiseEnForme::FormatAngleSimple(OptSimple[5], 19);
    // The box takes a number with a point, so the degree sign is replaced: 12°30 becomes 12.30.
    // The tag 8 is a maximum length in the sense of LimiterLongueurTexte.
    t.replace(u'°', u'.');
    TxtHor.Texte = t;
    TxtHor.Tag = QStringLiteral("8");
    TxtHor.Enabled = OptionChoisie(Chx2) == 0;
    RemplirCadreChoix(1, 1, 5, 0, 198, 0);
    CadFirst.Caption = AvecDeuxPoints(2343);
    // The tags carry the system numbers and the index follows this order; a stored value found
    // nowhere in the table leaves ChoixFirst453 at 0.
    static constexpr std::array<int16_t, 5> kSystemes{5, 7, 9, 11, -7};
    ChoixFirst453 = 0;
    for (size_t i = 0; i < kSystemes.size(); ++i) {
        ChxFirst[i].Caption = GestionOptions::NomSystemeMaisons(kSystemes[i], false);
        ChxFirst[i].Tag = QString::number(kSystemes[i]);
        if (kSystemes[i] == OptInt[198]) {
            CocherOption(ChxFirst, int(i));
            ChoixFirst453 = int16_t(i);
        }
    }
}

void ModelePostMetro::ListeTrutineOptions()
{
    // Up to 22 candidates in two columns of eleven, the rows that reach 0.6 of the screen's height
    // left out.
    Choix2Utilise = true;
    DispositionChoix2 = 1;
    Cad2.Visible = true;
    Cad2.Left = 90;
    Cad2.Width = CadDonnees.Width > 0 ? CadDonnees.Width : 12400;
    // Width of one column. A frame of 12400 gives 6110, and the second column starts at 6200.
    const int32_t h = Cad2.Width / 2 - 90;
    // Without a screen service the height counts as 15360, which gives a limit of 9216. The
    // eleventh row stands at 336 + 10 * 324 = 3576, so all the rows fit.
    const double limite = 0.6 * (ServicesParametres.HauteurEcran ? ServicesParametres.HauteurEcran() : 15360.0);
    int32_t gauche = 90, haut = 336, plusBas = 336;
    int choisi = 3, n = 0;
    Chx2.assign(22, Controle{});
    for (int i = 0; i < 22; ++i) {
        if (i == 11) {
            gauche = h + 90;
            haut = 336;
        }
        Controle& o = Chx2[size_t(i)];
        // haut stops advancing once the limit is reached, so the rest of that column is hidden
        // too. The second column starts again from 336 and is cut at the same row. With a limit of
        // 3000, nine rows remain in each.
        if (haut >= limite) {
            o.Existe = o.Visible = false;
            continue;
        }
        o.Existe = o.Visible = true;
        o.Left = gauche;
        o.Top = haut;
        plusBas = std::max(plusBas, haut);
        haut += 324;
        o.Width = h;
        // OptInt[59] counts from 0, whereas the tag and caption count from 1. If no row shown
        // matches it, the fourth candidate remains the choice.
        if (OptInt[59] == i) choisi = i;
        o.Aide = CommandePrecedente;
        o.Tag = QString::number(i + 1);
        o.Caption = QString::number(i + 1);
        ++n;
    }
    Cad2.Height = plusBas + 444;
    Cad2.Tag = QString::number(n);
    Chk1Utilise = true;
    Chk1.Visible = true;
    Chk1.Caption = TexteMetro(4419);
    Chk1.Valeur = false;
    // A choice whose row was left out for lack of height is not ticked.
    if (choisi < int(Chx2.size()) && Chx2[size_t(choisi)].Existe) CocherOption(Chx2, choisi);
    Cad2.Caption = TexteMetro(1212) + QStringLiteral(" (") + TexteMetro(1708) + QStringLiteral(") ") + TexteMetro(3349)
                   + u'/' + TexteMetro(3317);
    EtatLieu2 = 3;
}

void ModelePostMetro::ListeTrutine()
{
    if (CommandeCarte != 376) return;
    const int n = std::min<int>(Cad2.TagValeur(), int(Chx2.size()));
    for (int k = 1; k <= 22; ++k) {
        if (!ServicesParametres.Trutine || k > n) continue;
        const CandidatTrutine t = ServicesParametres.Trutine(int16_t(k));
        // A candidate without a conception date keeps the plain number that ListeTrutineOptions
        // gave it as caption.
        if (t.Conception == 0) continue;
        Chx2[size_t(k - 1)].Caption = t.Libelle;
    }
}

// ---- Text boxes ----

void ModelePostMetro::LimiterLongueurTexte(Controle& boite)
{
    // The box's tag gives its maximum length; 0 or a negative value means 1000. Blanks at both
    // ends do not count, but a text within the limit is left as typed. With a tag of 8, an
    // overlong text is trimmed and then cut to its first 8 characters.
    int limite = boite.TagValeur();
    if (limite <= 0) limite = 1000;
    const QString t = boite.Texte.trimmed();
    if (t.size() <= limite) return;
    if (ServicesParametres.Message)
        ServicesParametres.Message(Ressources::TexteParametres(3314, {QStringLiteral("|"), QString::number(limite)}));
    boite.Texte = t.left(limite);
}

int ModelePostMetro::TxtHor_KeyPress(int touche) const
{
    return CommandeCarte == 453 ? ModelePostMenu::FiltrerToucheNumerique(touche) : touche;
}

void ModelePostMetro::InitCadreTexte(int32_t largeur, const QString& texte)
{
    TxtTxt.Texte = texte;
    const double w = ServicesParametres.LargeurTexte ? ServicesParametres.LargeurTexte(texte) : 90.0 * texte.size();
    // Estimates the extra lines by rounding the text's width over the usable width, the max
    // avoiding a division by zero or less. For a frame of 3600, a text 4500 wide gives 4500 / 2920
    // = 1.54, rounded to 2, and a height of 1300.
    const int r = int(std::nearbyint(w / std::max(1, largeur - 680)));
    CadTxt.Height = (r + 1) * 400 + 100;
    AfficherCadreTexte(largeur);
}

// ---- Layout ----

void ModelePostMetro::PlacerGauche(Controle& c, int32_t& y)
{
    c.Left = 90;
    c.Top = y;
    y += c.Height + 120;
}

// As in PlacerGauche, the control's Height must be final before the call, because the column's
// position advances by it: a frame 800 tall placed at 1000 puts the next one at 1920.
void ModelePostMetro::PlacerDroite(Controle& c, int32_t& y, int32_t x)
{
    c.Left = x;
    c.Top = y;
    y += c.Height + 120;
}

namespace {

// Options of a frame from the top 336 every 324 twips, in one column at 90 or in two (the first
// holding n \ 2, the second the rest from `x2`); gives the frame's height under the longer column.
int32_t RangerOptions(Tableau& options, int n, bool deuxColonnes, int32_t x2, int32_t largeur)
{
    n = std::min<int>(n, int(options.size()));
    // An odd count puts the extra option in the second column. Five options give 2 and 3, so the
    // height follows the longer one: 336 + 3 * 324 + 72 = 1380.
    const int premiere = deuxColonnes ? n / 2 : n;
    for (int i = 0; i < n; ++i) {
        Controle& o = options[size_t(i)];
        const bool gauche = i < premiere;
        o.Left = gauche ? 90 : x2;
        o.Top = 336 + 324 * (gauche ? i : i - premiere);
        o.Width = largeur;
    }
    const int plusLongue = std::max(premiere, n - premiere);
    return 336 + 324 * plusLongue + 72;
}

}  // namespace

void ModelePostMetro::DisposerCadres()
{
    if (ChargementEnCours) return;
    CadDonnees.Left = 90;
    CadDonnees.Width = 12400;
    // The data frame's height is known only after this call, and everything below starts from it.
    // From there yg and yd are the next free positions of the left and right columns; the order of
    // the blocks that follow is the order on screen.
    DisposerLignesDonnees();
    int32_t yg = CadDonnees.Top + CadDonnees.Height + 120;
    const int32_t xd = LargeurColonne + 180;
    int32_t yd = 0;
    // 1, 2: the hour frame; the Trutine's list.
    CadHor.Visible = HeureUtilisee;
    if (HeureUtilisee) {
        // A greater height set elsewhere is kept; 700 is only the minimum.
        CadHor.Height = std::max<int32_t>(CadHor.Height, 700);
        CadHor.Width = CadDonnees.Width;
        PlacerGauche(CadHor, yg);
        TxtHor.Width = CadHor.Width - 180;
        TxtHor.Aide = CommandePrecedente;
    }
    if (CommandeCarte == 376 && Choix2Utilise) PlacerGauche(Cad2, yg);
    const int32_t y0 = yg;
    // 4, 5: the three-level box; the right column starts beside it.
    Chk3Niv.Visible = Niveau3Utilise && !Niveau3Impose;
    if (Chk3Niv.Visible) {
        Chk3Niv.Left = 90;
        Chk3Niv.Top = yg;
        Chk3Niv.Height = 300;
        Chk3Niv.Aide = CommandePrecedente;
        yg += 396;
    }
    // Taken before the third-level frame is placed, so that the right column starts level with it
    // and not underneath.
    if (yg > 0) yd = yg;
    Cad3niveaux.Visible = Cadre3NiveauxVisible && Cad3niveaux.TagValeur() > 0;
    if (Cad3niveaux.Visible) PlacerGauche(Cad3niveaux, yg);
    Chk1.Visible = Chk1Utilise;
    if (Chk1Utilise) {
        Chk1.Left = 90;
        Chk1.Top = yg;
        Chk1.Height = 300;
        Chk1.Aide = CommandePrecedente;
        yg += 396;
        // This box pushes the right column down as well, so no right-hand frame starts above its
        // lower edge.
        yd = std::max(yd, yg);
    }
    // 8: the buttons, in columns of five from the right; the data entry's in the data frame.
    PositionsBoutons.assign(Boutons.size(), {0, 0});
    {
        int32_t x = 0, y = 0;
        int n = 0;
        for (size_t i = 0; i < Boutons.size(); ++i) {
            // A hidden button takes no place and does not count in n; it keeps the position 0, 0.
            // An index beyond BoutonVisible counts as visible.
            if (i < BoutonVisible.size() && !BoutonVisible[i]) continue;
            ++n;
            if (Boutons[i].genre == 1) {
                x = 10140;
                y = CadDonnees.Top + 300;
            }
            PositionsBoutons[i] = {x, y};
            // The data-entry button stands in the data frame; once it is placed, the position
            // jumps to the head of the rightmost column, at 90 + 12400 - 2300 = 10190 and 200
            // under y0.
            if (Boutons[i].genre == 1) {
                x = CadDonnees.Left + CadDonnees.Width - 2300;
                // When the data-entry button comes first, buttons 2 to 6 stack in this column, 850
                // apart, and 7 to 11 in the next one 2600 to its left. For command 376 buttons 2
                // and 3 are stacked, and the later ones continue leftwards on the row of the
                // third.
                y = y0 + 200;
            } else if (CommandeCarte == 376 && n > 2) {
                x -= 2600;
            } else if (n == 6 || n == 11 || n == 16) {
                x -= 2600;
                y = y0 + 200;
            } else {
                y += 850;
            }
        }
    }
    // 9: the first choice frame.
    if (ChoixFirstUtilise && CadFirst.Visible) {
        const bool deux = DispositionFirst != 1;
        const int32_t l = CadFirst.Width - 180;
        CadFirst.Height = RangerOptions(ChxFirst, CadFirst.TagValeur(), deux, int32_t(std::lround(l / 2.0)) + 90,
                                        deux ? l / 2 : LargeurColonne - 120);
        CadFirst.Top = yg;
        yg += CadFirst.Height + 120;
    }
    // 10, 11: the text frame (left for 88, right otherwise); the command frame.
    if (TexteUtilise && CadTxt.Visible) {
        if (CadTxt.Height <= 0) CadTxt.Height = 700;
        TxtTxt.Width = CadTxt.Width - 180;
        TxtTxt.Height = CadTxt.Height - 330;
        if (CommandeCarte == 88) PlacerGauche(CadTxt, yg);
        else PlacerDroite(CadTxt, yd, xd);
    }
    // PositionCadreCmd decides both presence and place: 0 hides the frame, 1 puts it before the
    // drawing types and 2 after them, which is why placing it is split into two tests.
    CadCmd.Visible = PositionCadreCmd != 0;
    if (CadCmd.Visible) {
        CadCmd.Width = LargeurColonne;
        CadCmd.Height = 800;
        CmdCmd.Width = LargeurColonne - 180 - 60;
        if (PositionCadreCmd == 1) PlacerGauche(CadCmd, yg);
    }
    // 12, 13: the drawing types; the chart file.
    if (Choix3Utilise && Cad3.Visible) {
        Cad3.Width = LargeurColonne;
        const int32_t largeurChx3 = Chx3.empty() || Chx3[0].Width <= 0 ? Cad3.Width - 120 : Chx3[0].Width;
        Cad3.Height = RangerOptions(Chx3, Cad3.TagValeur(), false, 0, largeurChx3);
        PlacerGauche(Cad3, yg);
    }
    if (PositionCadreCmd == 2) PlacerGauche(CadCmd, yg);
    // 14, 15, 16: the direction methods; Chk3; the new window.
    if (Dir1Utilise && CadDir1.Visible) {
        CadDir1.Top = yg;
        yg += CadDir1.Height + 120;
    }
    Chk3.Visible = Chk3Utilise;
    if (Chk3Utilise) {
        Chk3.Top = yg;
        Chk3.Left = 90;
        Chk3.Height = 300;
        yg += Chk3.Height + 84;
    }
    if (FenetreNeuve != 0) {
        NewFen.Left = 90;
        NewFen.Top = yg;
        yg += 300 + 84;
    }
    // 17: the second choice frame.
    Cad2.Visible = Choix2Utilise;
    // Command 376 is left out because its list was already placed at the top, under the data
    // frame; placing it again would move it and count its height twice.
    if (Choix2Utilise && CommandeCarte != 376) {
        if (CommandeCarte == 453) {
            Cad2.Width = 5040;
            Cad2.Left = xd;
            Cad2.Top = yd;
        } else {
            Cad2.Width = LargeurColonne;
            Cad2.Left = 90;
            Cad2.Top = yg;
        }
        const bool deux = DispositionChoix2 != 1;
        // Half the frame less its margin. At 5040 wide h is 2475: the second column starts at
        // 2565, is 2385 wide and ends at 4950, inside the frame.
        const int32_t h = int32_t(std::lround((Cad2.Width - 90) / 2.0));
        Cad2.Height = RangerOptions(Chx2, Cad2.TagValeur(), deux, h + 90, deux ? h - 90 : Cad2.Width - 120);
        (CommandeCarte == 453 ? yd : yg) += Cad2.Height + 120;
    }
    // 18, 19: the age and its points.
    if (AgeUtilise && CadAge.Visible) {
        CadAge.Width = LargeurColonne;
        CadAge.Height = 1000;
        PlacerGauche(CadAge, yg);
    }
    if (PointsUtilises) {
        // With these two commands the points go to the right column in a frame of 3600; otherwise
        // they follow on the left at the column's width. The same test must choose which of yd and
        // yg advances, or the next frame would overlap this one.
        const bool transits = CommandeCarte == 74 || CommandeCarte == 604;
        const int32_t a = transits ? 3600 : LargeurColonne;
        CadPla.Left = transits ? xd : 90;
        CadPla.Top = transits ? yd : yg;
        ChkAge.Left = 90;
        ChkAge.Width = a - 120;
        CadPla.Width = a;
        CadPla.Height =
            RangerOptions(ChkPla, CadPla.TagValeur(), true, int32_t(std::lround(a / 2.0)) + 90, a / 2 - 120);
        if (transits) yd += CadPla.Height + 120;
        else yg += CadPla.Height + 120;
    }
    // 20: the divisional charts.
    if (DCUtilise) {
        // Comes after the points because both can share the right column; yd already includes
        // their height.
        CadDC.Top = yd;
        CadDC.Left = xd;
        CadDC.Width = 3600;
        CadDC.Height = 700;
        ComDC.Width = 3400;
        yd += CadDC.Height + 120;
    }
    // The buttons advance neither column, so their lowest edge is worked out apart, each being 650
    // tall. Without it, a long stack of buttons beside short columns would pass the bottom of the
    // useful area.
    int32_t basBoutons = 0;
    for (size_t i = 0; i < PositionsBoutons.size(); ++i)
        if (i >= BoutonVisible.size() || BoutonVisible[i])
            basBoutons = std::max(basBoutons, PositionsBoutons[i][1] + 650);
    LargeurUtile = CadDonnees.Left + CadDonnees.Width + 90;
    HauteurUtile = std::max({yg, yd, basBoutons}) + 120;
}

}  // namespace PostMetro
