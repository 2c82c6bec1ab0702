// The data block, the visibility and enabling rules and the three-column layout of the chart
// parameters dialog.

#include "shell/PostMenu.h"

#include "astro/AgeUranien.h"
#include "astro/PositionsPlanetes.h"
#include "astro/ThemesDerives.h"
#include "core/GestionDate.h"
#include "atlas/EtatSaisie.h"
#include "charts/Saisie.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "drawing/GeometrieRoue.h"
#include "options/MemoMenu.h"
#include "shell/EtatDispatch.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "core/TextesCourts.h"
#include "core/Vb.h"
#include "core/VbFormat.h"
#include "drawing/PointsSupplementaires.h"
#include "drawing/Predicats.h"
#include "drawing/Titres.h"
#include "options/JeuxOptions.h"
#include "options/Options.h"
#include "shell/ClassesCommandes.h"
#include "shell/NiveauxCarte.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

using Vb::Parmi;
using Ressources::T;

// The nearest integer, a half going to the even neighbour.
int32_t Proche(double v) { return int32_t(std::nearbyint(v)); }

// The entry levels of the command and their legends, when the chart entry does not answer:
// level 0 the natal chart, level 1 the derived chart of a two-chart command, level 2 the chart
// of the third level.
// The caption of level 2 or 3 (`niveau` 1 or 2) named after the technique of its command.
QString LegendeTechnique(int niveau, int16_t commande)
{
    // The description is asked for with a level number counted from 1, hence niveau + 1. When it
    // comes back empty, a general text stands in: 1347 for the second level, 1350 for the third.
    const QString l = TI::DescriptionTechnique(int16_t(niveau + 1), commande);
    return l.isEmpty() ? T(niveau == 1 ? 1347 : 1350) : l;
}

// Works from the command alone and overwrites both arrays completely, so what the caller had in
// them does not matter. It also rebuilds the three records of NiveauxSaisie, which LignesDonnees
// reads afterwards.
void NiveauxParDefaut(std::array<QString, 3>& legendes, std::array<bool, 3>& niveaux)
{
    legendes = {T(2203), QString(), QString()};
    niveaux = {true, false, false};
    AS::NombreNiveauxCommande(CommandeCarte);
    // The second level appears when the window counts at least two levels, but also for a return,
    // a direction or progression, or complete transits whatever that count is.
    if (NombreNiveauxFenetre >= 2 || AS::EstRevolution(CommandeCarte) || AS::EstDirectionProgression(CommandeCarte) ||
        AS::EstTransitsComplets(CommandeCarte)) {
        niveaux[1] = true;
        legendes[1] = LegendeTechnique(1, CommandeCarte);
    }
    // ChxAff_Click sets this flag for presentations 4 and 8. The caption then comes from
    // CommandeNiveau3, the technique of the third level, and not from the chart's own command.
    if (TroisNiveauxChoisis) {
        niveaux[2] = true;
        legendes[2] = LegendeTechnique(2, CommandeNiveau3);
    }
    // The records of these levels, as the entry sets them up: every part of a shown level's data
    // is its own, its place too, which the chart headings then show (also when no entry ran since
    // the program started).
    const std::array<int16_t, 3> commandes{78, CommandeCarte, CommandeNiveau3};
    // Hidden levels are reset along with the shown ones, so no record of an earlier command
    // survives. A shown level then receives its command number, 78 for the natal one.
    for (size_t b = 0; b < 3; ++b) {
        NiveauxSaisie.Niveaux[b] = S0A::InitNiveauSaisie(niveaux[b]);
        if (niveaux[b]) NiveauxSaisie.Niveaux[b].Commande = commandes[b];
    }
}

}  // namespace

// ==================== Data block ====================

QString ModelePostMenu::RetourSolaireNiveau3(int16_t commande)
{
    // The natal Sun, computed in slot 2 at the natal moment.
    SlotCourant = 2;
    // Slot 2 is working space here: its earlier moment is lost and SlotCourant is not put back, so
    // a caller that needs either must keep it before the call.
    JourJulienCalculSlot[2] = JourJulienSlot[0];
    double jour = JourJulienSlot[0];
    int16_t point = -1, source = 0;
    CANEW::CalculerPositions(jour, point, source);
    // The heliocentric return is sought from the first of January of the third chart's year.
    if (commande == 313) JourJulienSlot[3] = GestionDate::PremierDuMois(CalendrierSlot[3], 1, JourJulienSlot[3]);
    // The target longitude is kept in a local because the search may have to run twice, and both
    // runs must aim at the same natal Sun.
    const double soleil = LongitudePoint[2][0];
    JourJulienSlot[2] = JourJulienSlot[3];
    ASTHEME::ChercherDateLongitudeSoleil(soleil);
    // A return found more than a day before the first of January belongs to the year before. With
    // a start at 2460000, a result of 2459990 is rejected and the search restarts one year later,
    // near 2460365.24; a result of 2459999.5 is within the day's margin and is kept.
    if (commande == 313 && JourJulienSlot[3] - 1 > JourJulienSlot[2]) {
        JourJulienSlot[2] = JourJulienSlot[3] + 365.24219647;
        ASTHEME::ChercherDateLongitudeSoleil(soleil);
    }
    const QString texte = MiseEnForme::TexteAge(JourJulienSlot[2], -44);
    // The third chart takes the return's moment as its own, so the chart drawn later agrees with
    // the line shown. For commands 83 and 616 the next call therefore starts its search from this
    // moment.
    JourJulienSlot[3] = JourJulienSlot[2];
    if (ServicesParametres.AfficherDonneesPalette) ServicesParametres.AfficherDonneesPalette(3, 2);
    return texte;
}

// Returns one line per level, empty for a level that is not shown; RemplirCadreDonnees takes that
// emptiness as the sign to hide the row. Building the text is not a pure read: it can change the
// moments of slots 1, 2 and 3, so the order of calls around it matters. The pointer may be null
// when the caller does not want the level flags.
std::array<QString, 3> ModelePostMenu::LignesDonnees(bool retours, std::array<bool, 3>* niveauxSaisis)
{
    std::array<QString, 3> legendes;
    std::array<bool, 3> niveaux{};
    // With an entry form attached, its captions and records decide which levels exist, a command
    // of 254 marking a level without data. Without one, NiveauxParDefaut derives both from the
    // command.
    if (ServicesParametres.LegendesNiveaux) {
        legendes = ServicesParametres.LegendesNiveaux();
        for (int b = 0; b < 3; ++b) niveaux[size_t(b)] = NiveauxSaisie.Niveaux[size_t(b)].Commande != 254;
        // The titles of levels 2 and 3 come from the entry; when no entry ran since the program
        // started they are empty, and a level that has its record is captioned as the technique.
        if (niveaux[1] && legendes[1].isEmpty()) {
            legendes[1] = LegendeTechnique(1, CommandeCarte);
        }
        if (niveaux[2] && legendes[2].isEmpty()) {
            legendes[2] = LegendeTechnique(2, CommandeNiveau3);
        }
    } else {
        NiveauxParDefaut(legendes, niveaux);
    }
    // A forecast level (no names) whose slot holds a moment another command left there (a
    // partner's birth, a return's moment) starts from the present moment, at the natal place, as
    // its entry form proposes it.
    if (niveaux[1] && !retours && NiveauxSaisie.Niveaux[1].Nom == 0) {
        const int16_t slot = Saisie::SlotDuNiveau(1);
        if (Saisie::MomentLaisse(slot, CommandeCarte)) {
            // The dialog cancelled puts the slot back: what it holds is kept with it.
            const size_t s = size_t(slot);
            const bool personne = NiveauxSaisie.PersonneSlot[s], retour = NiveauxSaisie.RetourSlot[s];
            Saisie::PrendreMomentPresent(slot, NiveauxSaisie.Niveaux[1].Coordonnees != 0);
            NiveauxSaisie.PersonneSlot[s] = personne;
            NiveauxSaisie.RetourSlot[s] = retour;
        }
    }
    std::array<QString, 3> lignes;
    for (int b = 0; b < 3; ++b) {
        const size_t sb = size_t(b);
        const EnregNiveauSaisie& n = NiveauxSaisie.Niveaux[sb];
        // These three flags choose the parts of the line to print. Without an entry form the
        // records are not consulted, and the coordinates, the town and the date and time are all
        // requested.
        const bool coord = ServicesParametres.LegendesNiveaux ? n.Coordonnees != 0 : true;
        const bool ville = ServicesParametres.LegendesNiveaux ? n.Ville != 0 : true;
        const bool dateHeure = ServicesParametres.LegendesNiveaux ? n.Decalage != 0 : true;
        // A caption alone is not enough, nor is a level without a caption: both are needed,
        // otherwise the line stays empty.
        const bool montre = !legendes[sb].isEmpty() && niveaux[sb];
        if (montre) {
            QString texte;
            const int16_t commandeNiveau = b == 1 ? CommandeCarte : b == 2 ? CommandeNiveau3 : int16_t(78);
            // The second level of a return chart shows the proposed return and not the moment
            // typed in. If no return is proposed yet, the text stays empty and the row shows its
            // caption alone.
            if (b == 1 && retours) {
                const QString l = AS1632::TrimZeroTerm(LibelleProposeDialogue).trimmed();
                if (!l.isEmpty()) {
                    // The return's caption, then its place after a blank ("... 10s T.U. 2E21 - 48N52  Paris").
                    const QString lieu = TI::GetLigneDateHeureLieu(QString(), false, AS::GetFeNivFromSaiNiv(1), -1,
                                                                   false, 0, false, coord, ville);
                    texte = lieu.isEmpty() ? l : l + u' ' + lieu;
                    // Showing the return also installs it: slot 1 receives the proposed moment
                    // here. This is how a move by the plus or minus button reaches the chart,
                    // since those handlers end by refilling the data block.
                    JourJulienSlot[1] = DateProposeeDialogue;
                    if (ServicesParametres.AfficherDonneesPalette) ServicesParametres.AfficherDonneesPalette(1, 1);
                }
            } else if (b == 2 && Parmi(commandeNiveau, {83, 313, 616})) {
                texte = RetourSolaireNiveau3(commandeNiveau);
            } else if (b == 1 && commandeNiveau == 399) {
                texte = MiseEnForme::TexteAge(JourJulienSlot[1], -44);
            } else {
                texte = TI::GetLigneDateHeureLieu(QString(), false, AS::GetFeNivFromSaiNiv(int16_t(b)), 0, true, 1,
                                                  dateHeure, coord, ville);
            }
            // The caption and the colon are added even to an empty text, so a shown level has a
            // non-empty line and keeps its row.
            lignes[sb] = legendes[sb] + QStringLiteral(" : ") + texte;
        }
    }
    if (niveauxSaisis) *niveauxSaisis = niveaux;
    return lignes;
}

// The first of the pair is the caption of the plus button and the second that of the minus button;
// RemplirCadreDonnees unpacks them in this order.
std::pair<QString, QString> ModelePostMenu::LegendesBoutonsRetour(int16_t commande)
{
    // Texts 4766 and 4767 serve the commands not listed below. The two numbers must change
    // together, since the buttons form one pair.
    int32_t plus = 4766, moins = 4767;
    if (Parmi(commande, {48, 50, 333, 352})) plus = 4774, moins = 4775;
    else if (Parmi(commande, {49, 51})) plus = 4780, moins = 4781;
    else if (commande == 115) plus = 4778, moins = 4779;
    else if (commande == 452) plus = 4776, moins = 4777;
    return {T(plus), T(moins)};
}

// Refreshes the stored places first, then the lines, then the visibility and tops of the rows, and
// ends with the height of the frame. It does not move the other frames: a caller whose change can
// alter that height uses DonneessEtHauteur, which lays them out again.
void ModelePostMenu::RemplirCadreDonnees()
{
    if (ChargementEnCours) return;
    // Command 107 depends on the presentation ticked at this moment. ChoixPresentation has to be
    // renewed before GestionLieu2, which reads it to choose the place mode.
    if (CommandeCarte == 107) {
        ChoixPresentation = int16_t(IndexPresentationChoisie());
        TypeDisposition = PostMenuGestion::GetOrdreChoix(ChoixPresentation);
        AS::InitRegleNiveaux(CommandeCarte);
    }
    // Presentations 4 and 8 are the three-level ones. The size is tested first because index 8
    // does not exist in a shorter list.
    const bool troisNiveaux = ChxAff.size() >= 9 && (ChxAff[4].Valeur || ChxAff[8].Valeur);
    if (ServicesParametres.SetNiveauxSaisie) ServicesParametres.SetNiveauxSaisie(troisNiveaux);
    // The places are settled before LignesDonnees, whose lines print them. The local places are
    // passed true so that the list positions remembered in LieuxLocaux are left alone; only the
    // closing of the dialog stores those.
    GestionLieu2(false);
    GestionLieuxLocaux(true);
    GestionLieu3(false);
    std::array<bool, 3> niveaux{};
    const std::array<QString, 3> lignes = LignesDonnees(RevolutionsCalculees, &niveaux);
    // Rows start at 280 and a shown line takes 270, while a hidden one takes nothing. With the
    // first and third levels alone, the lines stand at 280 and 550.
    int32_t y = 280;
    bool r = false, row2 = false, row3 = false;
    for (int b = 0; b < 3; ++b) {
        const size_t sb = size_t(b);
        const bool montre = !lignes[sb].isEmpty();
        if (montre) {
            LibDonnees[sb].Caption = lignes[sb];
            // CmdCopier[3] has no level of its own: it follows each shown row in turn and so ends
            // on the last one, which is the third level's when that level is shown.
            LibDonnees[sb].Top = CmdIniH[sb].Top = CmdCopier[sb].Top = CmdCopier[3].Top = y;
            if (b == 1) CmdIniHeure.Top = y;
            y += 270;
        }
        LibDonnees[sb].Visible = montre;
        // The natal row has no button to reset or copy its data, and neither has any row when the
        // preceding command is 339.
        const bool s = montre && b != 0 && CommandePrecedente != 339;
        CmdIniH[sb].Visible = CmdCopier[sb].Visible = s;
        CmdIniH[sb].Infobulle = TI::GetLibelleInitHeureActuelle();
        CmdIniH[sb].Caption = Ressources::TexteCourt(2339);
        CmdCopier[sb].Infobulle = TI::GetLibelleCopierDonnees(true, int16_t(b));
        if (b == 1) {
            CmdIniHeure.Visible = s && AS::EstDirectionProgression(CommandeCarte);
            CmdIniHeure.Infobulle = T(5471);
        }
        if (b == 2 && CodeDemarrage == 92) {
            CmdCopier[3].Visible = s;
            CmdCopier[3].Infobulle = TI::GetLibelleCopierDonnees(true, 2) + MiseEnForme::EntreParentheses(T(4768));
        }
        // At the first turn LibDonnees[1] still has the visibility of the previous fill. The value
        // is settled at b == 1, which is also the only turn that reserves height for the two
        // buttons.
        r = LibDonnees[1].Visible && RevolutionsCalculees;
        CmdMoins1R.Visible = CmdPlus1R.Visible = r;
        if (r) {
            const auto [plus, moins] = LegendesBoutonsRetour(CommandeCarte);
            CmdPlus1R.Caption = plus;
            CmdMoins1R.Caption = moins;
            CmdPlus1R.Aide = CmdMoins1R.Aide = CommandeCarte;
        }
        // The place row exists if any of its forms is in use: the drop-down list of mode 7, the
        // two buttons or the check box. GestionLieu2 sets the two flags when the dialog is
        // prepared.
        row2 = ModeLieu2 == 7 || VisChxLieu2 || VisChkLieu2;
        LibLieu2.Visible = ModeLieu2 == 7 || VisChxLieu2;
        ComLieu.Visible = ModeLieu2 == 7;
        ChkLieu2.Visible = VisChkLieu2;
        ChxLieu2[0].Visible = ChxLieu2[1].Visible = VisChxLieu2;
        if (VisChxLieu2) {
            ChxLieu2[0].Souligne = true;
            // Button 0 names the place of level 0 and button 1 that of level 1. The extra text
            // 4731 goes to the first one, which is also the underlined one.
            for (int i = 0; i < 2; ++i)
                AjusterLegende(ChxLieu2[size_t(i)], TI::GetLigneDateHeureLieu(QString(), false, int16_t(i), -1, false,
                                                                              1, false, true, true) +
                                                        (i == 0 ? QStringLiteral(" ") + T(4731) : QString()));
        }
        row3 = LibDonnees[2].Visible && Parmi(CommandeNiveau3, {636, 637, 616, 399, 83, 74, 66}) &&
               CommandePrecedente != 637;
        if (row3) {
            // d is the button that gets the extra text and the underline: the first for command
            // 66, the second for commands such as 83 or 399. The first button names the place of
            // slot 0, the other that of slot 3.
            const int d = (CommandeNiveau3 == 71 || CommandeNiveau3 == 66) ? 0 : 1;
            for (int i = 0; i < 2; ++i) {
                AjusterLegende(ChxLieu3[size_t(i)],
                               TI::GetLigneDateHeureLieu(QString(), false, int16_t(i == 0 ? 0 : 3), -1, false, 1, false,
                                                         true, true) +
                                   (i == d ? QStringLiteral(" ") + T(4731) : QString()));
                ChxLieu3[size_t(i)].Souligne = i == d;
            }
        }
        LibLieu3.Visible = ChxLieu3[0].Visible = ChxLieu3[1].Visible = CadLieu3.Visible = row3;
        // Extra rows are inserted directly under the level they belong to. With a natal line at
        // 280 and a return line at 550, the two return buttons stand at 820, a place row at 1170,
        // and the third level's line at 1490.
        if (niveaux[sb]) {
            if (r && b == 1) {
                CmdMoins1R.Top = CmdPlus1R.Top = y;
                y += 350;
            }
            // Mode 6 does not wait for the second level, so a chart with nothing but its natal
            // line still gets the row. The other modes place it under the second level.
            if (row2 && (ModeLieu2 == 6 || b == 1)) {
                if (ModeLieu2 == 6) ChkLieu2.Left = 300;
                LibLieu2.Top = ChkLieu2.Top = ChxLieu2[0].Top = ChxLieu2[1].Top = ComLieu.Top = y;
                // The list starts 100 after its label, whose width is the measured text enlarged
                // by a quarter plus 50: a text of 800 gives a label of 1050. The width has to be
                // set before ComLieu.Left, which uses it.
                LibLieu2.Width = Proche(1.25 * Largeur(LibLieu2.Caption) + 50);
                ComLieu.Left = LibLieu2.Left + LibLieu2.Width + 100;
                y += 320;
            }
            if (row3 && b == 2) {
                LibLieu3.Top = CadLieu3.Top = y;
                y += CadLieu3.Height;
            }
        }
    }
    // The entry button stands in the same frame, so few or no lines must not make the frame
    // shorter than the button's bottom edge.
    if (CmdSaisie.Top + CmdSaisie.Height > y) y = CmdSaisie.Top + CmdSaisie.Height;
    CadDonnees.Height = y + 60 + 50;
}

// The order is required: DisposerCadres starts its columns under CadDonnees and so needs the
// height that RemplirCadreDonnees has just computed.
void ModelePostMenu::DonneessEtHauteur()
{
    RemplirCadreDonnees();
    ActiverChoixAspects();
    DisposerCadres();
}

// Gives slot 3 the moment of slot 1 as its calculation moment, runs the age calculation, then
// shows OptSimple[10] with five decimals, 1.5 appearing as 1.50000. The text must be formatted
// after the calculation to show its result. HarmoniqueParAge records that the number came from
// here and was not typed.
void ModelePostMenu::DravikMorle()
{
    JourJulienCalculSlot[3] = JourJulienSlot[1];
    Uranian::CalculerAgeUranien();
    TxtTxt.Texte = Vb::Format(OptSimple[10], QStringLiteral("#0.00000"));
    HarmoniqueParAge = true;
    RemplirCadreDonnees();
}

// ==================== Visibility and enabling ====================

int32_t ModelePostMenu::SujetAide() const
{
    // The dial has its own help subject, but only while the list of drawings is shown; with the
    // list hidden, TypeDessinChoisi is not what decides the drawing.
    return VisCadFeDessin && GR::EstDessinCadran(TypeDessinChoisi) ? 415 : AideContexte;
}

// One test shared by the visibility, the layout, the click handler and the closing step, so that
// they agree on when the house system box counts. Drawing type 15 excludes it whatever AvecSysMais
// says.
bool ModelePostMenu::ChkSysMaisVisEnabled() const
{
    return TypeDessinChoisi == 15 ? false : AvecSysMais;
}

// Recomputes the VisCad flags from the drawing and the boxes, and passes them to the frames.
// DisposerCadres reserves space from the same flags, so this must run before it whenever one of
// their causes has changed.
void ModelePostMenu::Visibilite()
{
    if (ChargementEnCours) return;
    const bool cadran = GR::EstDessinCadran(TypeDessinChoisi);
    // With the drawing list hidden, the initial drawing is the one in force, whatever is ticked in
    // the list. The local places and the aspects follow this effective value.
    const bool cadranEff = VisCadFeDessin ? cadran : GR::EstDessinCadran(TypeDessinInitial);
    VisCadLieuLocal =
        (ModeLieuLocal == 8 || ModeLieuxLocaux == 8) && (AvecAngleLocal || cadranEff) && CommandeCarte != 409;
    CadLieuLocal.Visible = VisCadLieuLocal;
    ComLieuLocal[1].Visible = ComLieuLocal[2].Visible = cadran;
    VisCadGeodesique = ModeLieuGeodesique == 8 ? AvecAngleGeodesique : false;
    const bool separees = ChxAff.size() > 3 && ChxAff[3].Valeur;
    if (AvecReglette) {
        // With nothing selected in the divisional list, only presentation 3 hides the ruler frame.
        // With a selection, the local places frame hides it too, and for an Indian drawing a data
        // value of 0 does the same.
        if (ComDC.ListIndex < 0) {
            VisCadReglette = !separees;
        } else {
            VisCadReglette = !(separees || VisCadLieuLocal);
            if (GR::EstDessinIndien(TypeDessinChoisi) && VisCadReglette && ComDC.ListIndex < int(ComDC.Donnees.size()))
                VisCadReglette = ComDC.Donnees[size_t(ComDC.ListIndex)] != 0;
        }
        // The user's own box is applied last, so it can hide a frame the rules allow but cannot
        // show one they refuse. The box itself is greyed for a dial and for presentation 3.
        VisCadReglette = VisCadReglette && !cadran && ChkAffReglette.Valeur;
        ChkAffReglette.Enabled = !(cadran || separees);
    } else {
        VisCadReglette = false;
    }
    ChkAffReglette.Visible = AvecReglette;
    CadReglette.Visible = VisCadReglette;
    ChkSysMais.Visible = ChkSysMaisVisEnabled();
    ChkSysMais.Enabled = TypeDessinChoisi == 15 ? false : !cadran;
    VisCadWitte = ChkSysMais.Valeur && TypeDessinChoisi != 15 && !cadran;
    CadWitte.Visible = VisCadWitte;
    CadPla.Visible = VisCadPla;
    VisCadAsp = ModeAspects != 0 ? !cadranEff : false;
    CadAsp.Visible = VisCadAsp;
    // This only enables; nothing here greys the divisional list again.
    if (VisCadDC) CadDC.Enabled = ComDC.Enabled = true;
}

// Cases 6, 7 and 8 leave actif as the caller passed it, and a number above 8 leaves both results
// untouched, so the caller must initialise its variables.
void ModelePostMenu::EtatChoixPresentation(int n, bool& visible, bool& actif) const
{
    const bool indien = GR::EstDessinIndien(TypeDessinChoisi);
    // Drawing 11 is let through where Indian drawings are refused, but only for presentations 1
    // and 4, and not when the start code is 262.
    const bool carre11 = TypeDessinChoisi == 11 && CodeDemarrage != 262;
    switch (n) {
    case 0: actif = ActChxAff0; visible = true; break;
    case 1: actif = (!indien || carre11) && ActChxAff1; visible = true; break;
    case 2: actif = !indien && ActChxAff2; visible = TypeDessinInitial == 15 || VisChxAff2; break;
    case 3: actif = !indien && ActChxAff3; visible = true; break;
    case 4: actif = (!indien || carre11) && ActChxAff4; visible = CommandeCarte != 419; break;
    case 5: actif = !indien; visible = VisChxAff5; break;
    case 6:
    case 7: visible = false; break;
    case 8: visible = CommandeCarte == 419; break;
    default: break;
    }
}

void ModelePostMenu::ActiverChoixPresentation()
{
    if (ChargementEnCours || !VisCadPres) return;
    // Both variables live outside the loop on purpose of the rule above: rows 6 to 8 keep the
    // enabling computed for row 5.
    bool visible = false, actif = false;
    for (int n = 0; n < 9 && n < int(ChxAff.size()); ++n) {
        EtatChoixPresentation(n, visible, actif);
        ChxAff[size_t(n)].Enabled = actif;
        ChxAff[size_t(n)].Visible = visible;
    }
}

// Two separate answers per aspect pair: the mask says whether it is offered, hence visible, and
// the presentation says whether it can be chosen. A pair can thus be visible but grey, and its row
// stays in place.
void ModelePostMenu::ActiverChoixAspects()
{
    if (!VisCadAsp) return;
    const bool actif = !(GR::EstDessinIndien(TypeDessinChoisi) || GR::EstDessinCadran(TypeDessinChoisi));
    // Disabling the frame has an effect at closing: AppliquerOK then sets ModeAspects to 0.
    CadAsp.Enabled = actif;
    const int p = IndexPresentationChoisie();
    const int nombre = std::min(CadAsp.TagValeur(), 7);
    for (int n = 0; n < nombre; ++n) {
        const bool offert = MasqueAspects[n] == u'1';
        bool permis;
        // These three commands allow fewer pairs. With presentation 4 or 8, pairs 0, 5 and 6 are
        // open; with 0 or 6, only pair 6; with the others, pairs 0 and 6.
        if (Parmi(CommandeCarte, {69, 149, 150})) {
            if (p == 0 || p == 6) permis = n == 6;
            else if (p == 4 || p == 8) permis = Parmi(n, {0, 5, 6});
            else permis = n == 0 || n == 6;
        } else {
            // Pairs 3, 4 and 5 involve slot 3 in the table used at closing, so they open only with
            // a three-level presentation.
            permis = (p == 4 || p == 8) ? true : !Parmi(n, {3, 4, 5});
        }
        ChxAsp[size_t(n)].Visible = offert;
        ChxAsp[size_t(n)].Enabled = permis && actif;
    }
}

void ModelePostMenu::ActiverCadreAge()
{
    if (!VisCadAge) return;
    const int p = IndexPresentationChoisie();
    const bool transits = AS::EstTransitsComplets(CommandeCarte);
    const bool actif = Parmi(p, {0, 1, 2, 6, 7}) && !GR::EstDessinCadran(TypeDessinChoisi) && transits;
    // For command 74 the frame itself stays enabled even when the span cannot be chosen, so that
    // its other controls remain usable.
    CadAge.Enabled = CommandeCarte == 74 ? true : actif;
    ChkAge.Enabled = actif;
    const bool e2 = actif && ChkAge.Valeur;
    TxtAge.Enabled = e2;
    // The point boxes depend on the span for complete transits alone; for another command they are
    // left as they are.
    if (!transits) return;
    CadPla.Enabled = e2;
    const int nombre = CadPla.TagValeur();
    for (int i = 0; i < nombre && i < int(ChkPla.size()); ++i) {
        Controle& k = ChkPla[size_t(i)];
        if (k.Tag.isEmpty()) continue;
        const int16_t code = int16_t(k.TagValeur());
        k.Visible = CommandePrecedente == 604 ? FC::PointSelectionne(false, 2, code, 1) : true;
        // Point 1 needs a span of at most 75: it is open at 75 and grey at 76. A text that is not
        // a number reads as 0 and so passes the test.
        k.Enabled = code == 1 ? e2 && TxtAge.Texte.trimmed().toInt() <= 75 : e2;
    }
}

// A negative result means that nothing is ticked; the callers test for it before using the value
// as an index.
int ModelePostMenu::IndexPresentationChoisie() const { return Coche(ChxAff, CadPres.TagValeur()); }
int ModelePostMenu::IndexPremierChoix() const { return Coche(ChxFirst, CadFirst.TagValeur()); }

// Keeps exactly one valid choice ticked for command 453. When the second list holds a tag of 207
// or more, the choice tagged -7 is the only one open and is ticked; otherwise that choice is
// closed and the others are open.
void ModelePostMenu::ChxFirstEnabled()
{
    if (CommandeCarte != 453) return;
    const int i2 = Coche(Chx2, int(Chx2.size()));
    const bool special = i2 >= 0 && Chx2[size_t(i2)].TagValeur() >= 207;
    bool trouve = false;
    const int n = CadFirst.TagValeur();
    for (int j = 0; j < n && j < int(ChxFirst.size()); ++j) {
        Controle& c = ChxFirst[size_t(j)];
        if (c.TagValeur() != -7) {
            c.Enabled = !special;
            if (c.Valeur) trouve = true;
        } else {
            c.Enabled = special;
            if (special) {
                Cocher(ChxFirst, j);
                trouve = true;
            }
        }
    }
    // Reached when the ticked choice was the -7 one and has just been closed. The last ordinary
    // choice, remembered by ChxFirst_Click, comes back, or the first one if the stored option is
    // itself -7.
    if (!trouve) Cocher(ChxFirst, OptInt[198] == -7 ? 0 : IndexChoixFirst);
}

// ==================== Layout ====================

void ModelePostMenu::PlacerCadre(Controle& cadre, int32_t gauche, int32_t& haut, int32_t largeur)
{
    // The height must be final before the call, since the cursor moves by it: a frame 500 high
    // placed at 1000 leaves the cursor at 1600.
    cadre.Left = gauche;
    cadre.Top = haut;
    cadre.Width = largeur;
    haut = Proche(double(haut) + cadre.Height + 100);
}

namespace {

// Buttons of a list inside a frame: one column at left 90, or two columns split at n \ 2.
// Returns the bottom of the list (the top its next row would take).
int32_t PlacerBoutons(Tableau& t, int n, bool uneColonne, int32_t largeurBouton, int32_t interieur)
{
    int32_t bas = 280;
    // With an odd number the second column is the longer: 7 buttons split into 3 and 4, and the
    // bottom is 280 + 4 * 270 = 1360. A single button gives a split of 0, which the test on
    // coupure turns back into one column.
    const int coupure = uneColonne ? n : n / 2;
    for (int j = 0; j < n && j < int(t.size()); ++j) {
        Controle& c = t[size_t(j)];
        const bool deuxieme = !uneColonne && j >= coupure && coupure > 0;
        const int rang = deuxieme ? j - coupure : j;
        c.Left = deuxieme ? Proche(interieur / 2.0 + 90) : 90;
        c.Top = 280 + 270 * rang;
        c.Width = largeurBouton;
        bas = std::max(bas, c.Top + 270);
    }
    return bas;
}

}  // namespace

// Stacks the frames in three columns, each with its own cursor: y1, y2 and y3. A shown frame takes
// the cursor's position and pushes it down by its height and a gap, so the order of the blocks is
// the order on screen. It relies on the flags set by Visibilite and on the height of the data
// frame.
void ModelePostMenu::DisposerCadres()
{
    if (ChargementEnCours) return;
    const int32_t w = CadDonnees.Width;
    int32_t y1 = CadDonnees.Top + CadDonnees.Height + 100;
    if (VisCadHor) {
        CadHor.Left = 90;
        CadHor.Top = y1;
        CadHor.Width = w;
        TxtHor.Width = CadHor.Width - 180;
        y1 += CadHor.Height + 100;
    }
    // The question frame above spans the full width, so the other two cursors are taken from y1
    // only after it has been counted.
    int32_t y2 = y1, y3 = y1;
    // The space left by columns of 3600, 3800 and 3800 is shared between the two gaps. A width of
    // 11400 gives gaps of 100, the second column at 3790 and the third at 7690.
    EcartColonnes = float(Proche(double(w) - 3600 - 3800 - 3800)) / 2.0f;
    L2 = Proche(double(EcartColonnes) + 3690);
    L3 = Proche(double(L2) + 3800 + double(EcartColonnes));
    // Column 1.
    if (NewFenOfferte && NewFen.Visible) {
        NewFen.Left = 90;
        NewFen.Top = y1;
        NewFen.Width = 3600;
        y1 += NewFen.Height + 70;
    }
    // For command 107 this box governs the presentations and stands above them; for the other
    // commands it is placed further down the column.
    if (VisChk1 && CommandeCarte == 107) {
        Chk1.Left = 90;
        Chk1.Top = y1;
        y1 += Chk1.Height + 70;
    }
    if (VisCadPres) {
        int32_t y = 280;
        const int n = CadPres.TagValeur();
        for (int j = 0; j < n && j < int(ChxAff.size()); ++j) {
            Controle& c = ChxAff[size_t(j)];
            c.Left = 90;
            c.Width = CadPres.Width - 120;
            bool visible = false, actif = false;
            // Only the visibility is used here. Hidden choices take no row, so the visible ones
            // close up without gaps.
            EtatChoixPresentation(j, visible, actif);
            if (visible) {
                c.Top = y;
                y += 270;
            }
        }
        CadPres.Left = 90;
        CadPres.Height = y + 60;
        CadPres.Top = y1;
        y1 += CadPres.Height + 100;
    }
    CadFeDessin.Visible = VisCadFeDessin;
    if (AvecAutresDessins) {
        ChkFeDessin.Left = 90;
        ChkFeDessin.Top = y1;
        ChkFeDessin.Width = 3600;
        y1 += ChkFeDessin.Height + 40;
        if (VisCadFeDessin) {
            const int n = CadFeDessin.TagValeur();
            for (int j = 0; j < n && j < int(ChxFeDessin.size()); ++j) ChxFeDessin[size_t(j)].Top = 280 + 270 * j;
            CadFeDessin.Height = 280 + 270 * n + 60;
            CadFeDessin.Left = 90;
            CadFeDessin.Top = y1;
            y1 += CadFeDessin.Height + 100;
        }
    }
    ChkTableau.Visible = VisChkTableau;
    if (VisChkTableau) {
        ChkTableau.Left = 90;
        ChkTableau.Top = y1;
        y1 += ChkTableau.Height + 70;
    }
    // TypeCmdCmd says where the button frame goes: 1 here, 2 after the first choice list, 3 in the
    // second column. With 0, as Chk4_Click sets it, no space is reserved.
    if (TypeCmdCmd == 1) {
        CadCmd.Top = y1;
        y1 += CadCmd.Height + 100;
    }
    if (VisCad3niveaux) PlacerCadre(Cad3niveaux, L3, y3, 3800);
    if (VisCadHarmo) {
        CadHarmo.Visible = true;
        PlacerCadre(CadHarmo, L2, y2, 3800);
    }
    // Wide frames of column 2 (a frame reaching into column 3 pushes it down too).
    CadGeodesique.Visible = VisCadGeodesique;
    for (Controle* c : {&CadLieuLocal, &CadGeodesique, &CadTxt}) {
        const bool montre = c == &CadLieuLocal   ? VisCadLieuLocal
                            : c == &CadGeodesique ? VisCadGeodesique
                                                  : (VisCadTxt && CommandeCarte == 453);
        if (!montre) continue;
        c->Left = L2;
        c->Top = y2;
        y2 += c->Height + 100;
        // A wide frame occupies both columns. With y2 and y3 at 1000 and a height of 500, both
        // cursors end at 1600, so nothing in the third column lies under it.
        if (c->Width >= EcartColonnes + 3800) y3 = std::max(y3 + c->Height + 100, y2);
    }
    // Aspect pairs.
    if (ModeAspects == 0) {
        VisCadAsp = false;
    } else {
        int32_t y = 280;
        // These modes offer a single choice, so one row is enough and the frame is 650 high.
        if (Parmi(ModeAspects, {-1, 1, 5, 6, 7})) {
            ChxAsp[0].Left = 90;
            ChxAsp[0].Top = 280;
            ChxAsp[0].Width = 3685;
            y = 550;
        } else {
            const int n = std::min(CadAsp.TagValeur(), 7);
            // The rows of the pairs with the third level stay reserved (their choices are
            // disabled) while no three-level presentation is chosen.
            for (int i = 0; i < n; ++i) {
                y = 280 + 270 * (i + 1);
                ChxAsp[size_t(i)].Left = 90;
                ChxAsp[size_t(i)].Top = 280 + 270 * i;
            }
        }
        if (VisCadAsp) {
            CadAsp.Height = y + 100;
            CadAsp.Left = L3;
            CadAsp.Width = 3800;
            CadAsp.Top = y3;
            y3 += CadAsp.Height + 100;
        }
    }
    // House system.
    if (ChkSysMaisVisEnabled()) {
        ChkSysMais.Left = L3;
        ChkSysMais.Top = y3;
        ChkSysMais.Width = 3800;
        y3 += ChkSysMais.Height + 40;
        if (VisCadWitte) {
            // One drop-down list of the house systems.
            ComWitte.Left = 90;
            ComWitte.Top = 280;
            ComWitte.Width = CadWitte.Width - 180;
            CadWitte.Height = ComWitte.Top + ComWitte.Height + 100;
            CadWitte.Left = L3;
            CadWitte.Top = y3;
            y3 += CadWitte.Height + 100;
        }
    }
    // First choice list.
    if (VisCadFirst) {
        const int n = CadFirst.TagValeur();
        const bool une = ColonneCadFirst == 1;
        const int32_t interieur = CadFirst.Width - 200;
        const int32_t bas = PlacerBoutons(ChxFirst, n, une, une ? 3480 : interieur / 2, interieur);
        CadFirst.Height = bas + 60;
        // Command 453 fills its first column with the second list, so this one goes to the second
        // column.
        if (CommandeCarte == 453) {
            CadFirst.Left = L2;
            CadFirst.Top = y2;
            y2 += CadFirst.Height + 100;
        } else {
            CadFirst.Left = 90;
            CadFirst.Top = y1;
            y1 += CadFirst.Height + 100;
        }
    }
    // Column 1 again.
    if (TypeCmdCmd == 2) {
        CadCmd.Top = y1;
        y1 += CadCmd.Height + 100;
    }
    if (VisCadDir1) {
        CadDir1.Top = y1;
        y1 += CadDir1.Height + 100;
    }
    // A width of 0 leaves the control's width unchanged. The lambda moves y1 itself, so the calls
    // below stack in the order written.
    auto caseColonne1 = [&y1](Controle& c, int32_t largeur = 0) {
        c.Left = 90;
        c.Top = y1;
        if (largeur) c.Width = largeur;
        y1 += c.Height + 70;
    };
    if (VisChk1 && CommandeCarte != 107) caseColonne1(Chk1);
    if (VisChk4) caseColonne1(Chk4);
    if (VisChkHemSud) caseColonne1(ChkHemSud);
    if (AvecConverse) caseColonne1(ChkRegresse);
    if (VisChk3) caseColonne1(Chk3, 3480);
    int32_t m = y1;
    // Second choice list.
    if (VisCad2) {
        const int32_t hauteur = Cad2.Height;
        if (Parmi(CommandeCarte, {80, 376, 453})) {
            Cad2.Left = 90;
            Cad2.Top = y1;
            y1 += hauteur + 100;
        } else if (AvecChoixZodiaque) {
            Cad2.Left = L2;
            Cad2.Top = y2;
            y2 += hauteur + 100;
        } else {
            Cad2.Left = L3;
            Cad2.Top = y3;
            y3 += hauteur + 100;
        }
        m = y1;
        // For command 376 the list spreads over the columns, so the other two cursors are pushed
        // below it, and its buttons are not rearranged here.
        if (CommandeCarte == 376) {
            y2 += hauteur;
            y3 += hauteur;
            y2 = std::max(y2, y1);
            y3 = std::max(y3, y1);
        } else {
            Cad2.Width = 3800;
            const int n = Cad2.TagValeur();
            const bool une = ColonneCad2 == 1;
            const int32_t bas = PlacerBoutons(Chx2, n, une, une ? Cad2.Width - 120 : 3600 / 2 - 50, 3600);
            Cad2.Height = bas + 60;
        }
    }
    // Column 2.
    if (TypeCmdCmd == 3 && CadCmd.Visible) {
        CadCmd.Left = L2;
        CadCmd.Top = y2;
        y2 += CadCmd.Height + 100;
    }
    if (VisCadAge) {
        CadAge.Left = L2;
        CadAge.Top = y2;
        CadAge.Width = 3800;
        y2 += CadAge.Height + 100;
        ChkMais2.Left = 90;
        ChkAge.Left = 90;
        ChkAge.Width = 3680;
    }
    if (VisCadPla) {
        CadPla.Left = L2;
        CadPla.Top = y2;
        CadPla.Width = 3800;
        const int n = CadPla.TagValeur();
        // Here the first column takes the extra box, unlike the split in PlacerBoutons: 7 points
        // give 4 and 3.
        const int coupure = (n + 1) / 2;
        int32_t bas = 280;
        for (int j = 0; j < n && j < int(ChkPla.size()); ++j) {
            Controle& c = ChkPla[size_t(j)];
            const bool deuxieme = j >= coupure;
            c.Left = deuxieme ? 1990 : 90;
            c.Top = 280 + 270 * (deuxieme ? j - coupure : j);
            c.Width = 1780;
            bas = std::max(bas, c.Top + 270);
        }
        CadPla.Height = bas + 60;
        y2 += CadPla.Height + 100;
    }
    if (VisCadDC) {
        CadDC.Left = L2;
        CadDC.Top = y2;
        CadDC.Width = 3800;
        ComDC.Width = 3600;
        y2 += CadDC.Height + 100;
    }
    if (AvecReglette) {
        ChkAffReglette.Left = L2;
        ChkAffReglette.Top = y2;
        ChkAffReglette.Width = 3800;
        y2 += ChkAffReglette.Height + 40;
        if (VisCadReglette) {
            CadReglette.Left = L2;
            CadReglette.Top = y2;
            CadReglette.Width = 3800;
            y2 += CadReglette.Height + 100;
        }
    }
    if (VisCadTxt && CommandeCarte != 453) {
        CadTxt.Left = L2;
        CadTxt.Top = y2;
        y2 += CadTxt.Height + 100;
    }
    // Options-set frame and the buttons under column 3.
    const int32_t b = y3 + 200;
    y3 = b;
    if (VisCadOptGo) {
        const int32_t h = CadOptGo.Height;
        // The options frame is lowered to end level with a longer neighbouring column. With b at
        // 3000, a height of 700 and m at 5000, it moves to 4200 and its gap ends at 5000. It never
        // rises above b.
        if (m - (h + 100) > b) y3 = m - h - 100;
        if (y2 - (h + 100) > b) y3 = y2 - h - 100;
        CadOptGo.Left = L3;
        CadOptGo.Top = y3;
        CadOptGo.Width = 3800;
        ComOptGo.Width = 3600;
        y3 += h + 100;
    }
    const int32_t lb = CmdOP[0].Width;
    // The three buttons fill the column from edge to edge: with a width of 1200 the gap is 100 and
    // they start at 0, 1300 and 2600 from its left.
    const double g = (3800.0 - 3 * lb) / 2.0;
    for (int i = 0; i < 3; ++i) {
        CmdOP[size_t(i)].Top = y3;
        CmdOP[size_t(i)].Left = Proche(L3 + i * (lb + g));
    }
    y3 = Proche(double(y3) + CmdOP[0].Height + 200);
    // The longest column decides the height of the form, whichever of the three it is.
    HauteurForm = std::max({y1, y2, y3}) + 800;
    // The form is centred over the main window again (the form does it when it shows the pass).
    ++Centrages;
}
