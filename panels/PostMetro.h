#pragma once
// The compact parameters dialog that a panel button opens on a chart command (launch mode 3):
// a smaller relative of the chart parameters dialog, whose OK and Cancel are replaced by a row of
// large coloured buttons, one per presentation of the chart.
//
// This file holds its logic without widgets, as shell/PostMenu.h does for the chart parameters
// dialog, with the same control records (Controle, Tableau): which presentations a command
// offers and which is the default, the aspect kind of the command and the captions of its aspect
// levels, the row of buttons, and the frames each command fills at opening (captions, options
// with their Tags, the option chosen, the second-place kind, the tip shown afterwards).

#include "shell/PostMenu.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace PostMetro {


// The presentations a command offers (each gives buttons of the row).
struct Offres {
    bool pleinePage = true;       // full page (button kind 3; kind 10 with the wheels)
    bool superposee = false;      // superposed on two levels (kinds 4 and 5; 11 with the wheels)
    bool juxtaposee = false;      // two windows side by side (kind 6)
    bool mosaique = false;        // three windows (kind 7)
    bool natalExterieur = false;  // superposed, natal outside (kind 8)
    bool troisNiveaux = false;    // three levels (kind 9; 12 with the wheels)
    bool roues = false;           // the wheel buttons 10 to 12
    bool operator==(const Offres&) const = default;
};

// The presentations of a command for the chart's drawing type at opening; `choix` is the default
// presentation (ChoixPresentation), changed for the commands that set one and kept otherwise.
Offres ChoisirPresentations(int16_t commande, int16_t typeDessin, int16_t& choix);

// The aspect kind of a command: -1 its own rule, 0 none, 1 within the first chart, 2 two-chart
// and 4 composite or harmonic (the level is chosen by the button), 6 within the second level,
// 7 within the third. 0 for a dial or Indian square drawing.
int16_t GenreAspects(int16_t commande, int16_t typeDessinChoisi);

// The caption of aspect level `niveau` (0 first/first ... 5 third/third, 6 "nothing"): the names
// of the chart levels joined by "/"; `description` is the technique description of the command,
// already shortened to its width. `paire` receives the pair of chart slots for levels 0 to 5.
QString LegendeAspect(int16_t commande, int niveau, const QString& description,
                      std::array<int16_t, 2>* paire = nullptr);
// The technique description of the command's chart in the slot shown, as the aspect captions use
// it: cut at the last word that fits 1900 twips, then shortened to that width.
QString DescriptionAspects(int16_t commande);

// One button of the row.
struct BoutonDialogue {
    int16_t genre = 0;       // 1 data entry, 2 cancel, 3..12 presentations
    int32_t texte = 0;       // its text number
    int16_t palette = 0;     // palette index of its colour
    QString infobulle;       // tool tip, without its first "&" nor a trailing "..."
    QString tag;             // "caption|tool tip" as the face painter reads it
};
// The row of buttons in kind order (at most 12). `legendeAspect` gives the caption of an aspect
// level; `niveau3` is set when a three-level button (kind 9 or 12) is built.
std::vector<BoutonDialogue> ConstruireBoutons(int16_t commande, const Offres& offres, int16_t typeDessinChoisi,
                                             const std::function<QString(int niveau)>& legendeAspect, bool& niveau3);

// The frames and the state the opening sets for a command.
class ModelePostMetro {
public:
    ModelePostMetro();

    // Opens the dialog on CommandeCarte: the chart window's state is saved for Cancel, then the
    // presentations, the aspect kind, the command's frames and the row of buttons.
    void Ouvrir();
    // A click on button i of the row: 1 the data entry, 2 Cancel, 3..12 OK with its presentation.
    // The right button only notes the time of the click.
    void CliquerBouton(size_t i, bool boutonDroit = false);
    // Closes the dialog: Cancel puts the chart window's state back (the external positions typed
    // meanwhile stay); OK writes the choices into the options, the chart levels and the options
    // file. Only the first call of an opening acts.
    void Fermer(bool annuler);
    bool Visible() const { return m_visible; }
    // Command 96: the chart file (or, under the start code 282, the folder) of the chart, asked
    // with the program's file dialog. The choice is kept with the dialog and written into the file
    // settings only by OK (EcrireFichierCartes); Cancel leaves them as they were.
    void ChoisirFichierCartes();
    void EcrireFichierCartes();
    bool FichierCartesChoisi() const { return m_fichierChoisi; }

    // The data lines of the charts used ("legend : data", empty for a level not used), the second
    // one showing the proposed return.
    std::array<QString, 3> LignesDonnees;
    void AfficherLignesDonnees();
    // The return buttons: the proposed chart one period forward (1) or back (-1).
    void AvancerRetour(int sens);
    // Their captions ("Révolution suivante" ...), empty when the command lists no dates.
    QString LegendeRetourSuivant() const;
    QString LegendeRetourPrecedent() const;
    // The chart proposed by the list (its caption), -1 / empty when none was computed.
    int IndexRetour = -1;
    QString LibelleRetour;

    Offres offres;
    std::vector<BoutonDialogue> Boutons;
    int16_t GenreAspect = 0;
    int16_t TypeDessinInitial = 0, TypeDessinChoisi = 0;
    bool Niveau3Utilise = false;
    // "Proposer choix sur 3 Niveaux": shown when a three-level button was built; ticked, it shows
    // the three-level buttons (9 and 12).
    Controle Chk3Niv;
    // Which buttons of the row show: the presentations (3 to 8) and the three levels (9) go with
    // a dial drawing (not for the Uranian 90-degree chart 415), the three-level buttons follow the
    // box, the single wheel goes for the energetic chart (335, fourth option).
    std::vector<bool> BoutonVisible;
    void Visibilite();

    // ---- Data lines (the frame CadDonnees) ----
    // The H button of lines 1 and 2 (the present moment at the usual place) and the copy button
    // (line 1 takes the third chart's data, line 2 the second's); each refreshes the lines.
    Controle CadDonnees;
    std::array<Controle, 3> LibDonnees, CmdIniH, CmdCopier;
    Controle CmdPlus1R, CmdMoins1R;
    void CmdIniH_Click(int ligne);
    void CmdCopier_Click(int index);
    // After a level's data changed: the palette, the list of returns, the lines.
    void CmdIni();
    // The chart entry from the dialog (button kind 1): the entry levels of the presentation, the
    // places read back, the entry, then the lines and the place list again.
    void CmdSaisie();

    // ---- Places (second and third chart) ----
    Controle ChkLieu2, LibLieu3;
    std::array<Controle, 2> ChxLieu2, ChxLieu3;
    bool CaseLieu2Visible = false, ChoixLieu2Visible = false;
    // The third-place line (presentations 4 and 8): prepares it (true) or reads it back (false).
    void GestionLieu3(bool preparer);
    void ChkLieu2_Click();

    // ---- Third level ----
    // "Thème de 3me Niveau": the functions offered for the command's third chart, one option
    // each (Tag: the command computed), the remembered one chosen; "Pts Ext" beside the external
    // chart. Cadre3NiveauxVisible: the box ticked on a command that offers three levels.
    Controle Cad3niveaux, CmdExt;
    Tableau Fct3;
    bool Cadre3NiveauxVisible = false;
    bool Niveau3Impose = false;
    void RemplirCadre3Niveaux();
    void Fct3_Click(int i);
    // The box's effect: the frame, the three-level buttons and the age frame follow it.
    void Chk3NivClick();
    // The user ticks or unticks the box: the lines, the returns and the layout follow.
    void Chk3Niv_Click();
    void CmdExt_Click();

    // ---- Age and points (full transit charts), divisional charts ----
    Controle CadAge, ChkAge, LibAge, TxtAge, CadPla, CadDC, ComDC;
    Tableau ChkPla;
    bool AgeUtilise = false, PointsUtilises = false, DCUtilise = false;
    // The age frame and its point boxes are enabled for a transit chart not drawn as a dial, the
    // boxes with the movement shown, the Moon's up to 75 days.
    void ActiverCadreAge();
    void ChkAge_Click();
    void TxtAge_Change();
    // An age left empty or not a number becomes 30 days (transit charts only).
    void TxtAge_LostFocus();
    void ActiverCadreDC();
    void ComDC_Click();

    // ---- Choices of the command ----
    void ChxFirst_Click(int i);
    void Chx2_Click(int i);
    void Chx3_Click(int i);
    void ChxDir1_Click();
    // The further dialog of the command's button (40, 89, 306), the harmonic number from the age
    // (88), the chart file (96).
    void CmdCmd_Click();
    bool CmdCmdDisponible() const;
    // Command 453: the house systems the fixed Ascendant allows (the one tagged -7 only with a
    // house cusp chosen as the Ascendant's place).
    void ChxFirstEnabled();
    int16_t ChoixFirst453 = 0;
    // A text box holds at most its Tag's number of characters (0: 1000), trimmed: beyond, a
    // message gives the limit and the text is cut.
    void LimiterLongueurTexte(Controle& boite);
    // The keys of the hour box: for the fixed Ascendant (453) only digits, signs, separators and
    // the editing keys pass (0: the key is dropped).
    int TxtHor_KeyPress(int touche) const;

    // ---- Layout, in twips ----
    // Stacks the frames in use in two columns under the data frame, arranges the options of the
    // frames that hold several (one or two columns), and places the row of buttons in columns of
    // five from the right. Nothing while the dialog fills its controls.
    void DisposerCadres();
    void DisposerLignesDonnees();
    Controle NewFen;
    int32_t FenetreNeuve = 0;
    int16_t DispositionPoints = 2;
    // Places of the row's buttons (twips) after the layout.
    std::vector<std::array<int32_t, 2>> PositionsBoutons;
    // The extent of the controls laid out (the form's inner size), twips.
    int32_t LargeurUtile = 0, HauteurUtile = 0;

    // The frames several commands share (age and points of the transit charts, drawing type,
    // divisional charts), set up after the command's own.
    void CadresAgeEtDivisions(int16_t commande, int32_t codeDemarrage);
    // What OK writes: the options, the chart levels and slots, the options file.
    void AppliquerOK();
    // The Trutine of Hermes (376): the captions of the candidates that have a conception date.
    void ListeTrutine();
    // The choices of the command (CommandeCarte) under the start code, in the form's frames.
    void ChoixCommande(int16_t commande, int32_t codeDemarrage);
    // The drawing-type group of the commands that let the user choose how the chart is drawn: the
    // chart's own drawing and the dials (command 419: the 90-degree dial only). The chart's own
    // drawing type is the one chosen at opening.
    void CadreDessin(int16_t commande);
    // The second-place line: for the place-list kind, the list of places (the first chosen); on
    // OK (`miseEnPlace` false) the place chosen goes into chart slot 1.
    void GestionLieu2(bool miseEnPlace, const QString& titreCommande = QString());
    // Fills a choice frame: kind 1 the first group (CadFirst/ChxFirst), 2 the second (Cad2/Chx2),
    // 6 the drawing types (Cad3/Chx3);
    // `disposition` 1 one column; `largeur` 0 the column width; `defaut` the option chosen.
    void RemplirCadreChoix(int genre, int disposition, int nombre, int32_t largeur, int defaut, int32_t aide);

    Controle CadFirst, Cad2, CadCmd, CmdCmd, CadHor, TxtHor, CadTxt, TxtTxt, Chk1, Chk3, CadDir1, ChkLati, Cad3;
    // The second-place line of the place-list kind (EtatLieu2 7): its label and list.
    Controle LibLieu2, ComLieu;
    Tableau ChxFirst, Chx2, ChxDir1, Chx3;

    int32_t LargeurColonne = 3800;
    int16_t EtatLieu2 = 2;
    int16_t PositionCadreCmd = 0;
    int16_t DispositionFirst = 1, DispositionChoix2 = 1;
    bool ChoixFirstUtilise = false, Choix2Utilise = false, Chk1Utilise = false, Chk3Utilise = false;
    bool TableauDatesUtilise = false, HeureUtilisee = false, TexteUtilise = false, Dir1Utilise = false;
    bool Choix3Utilise = false;   // the drawing-type group is offered
    bool DatesUtilisees = false;      // the first group lists the returns, lunations or daily charts
    bool MessageVide = false;     // the command has no choices of its own (no box is shown for it)
    int32_t ContexteAide = 0;
    QString Astuce;               // the tip shown after the command
    QString LegendeFonctionNiveau3;

private:
    bool m_visible = false;
    bool m_fichierChoisi = false;
    QString m_fichier96, m_dossier96;
    void Presenter(int16_t genre);
    void GroupeAffichageMaisons();
    void ListeDesDates(int16_t commande, int32_t codeDemarrage);
    void ChoixMaisonsComposite(int16_t commande, int32_t codeDemarrage);
    void DirectionsPrimaires();
    void SourceDesCartes(int32_t codeDemarrage);
    void MiPointComposite(int32_t codeDemarrage);
    void NouvellesLunes();
    void AscendantFixe();
    void ListeTrutineOptions();
    void PlacerGauche(Controle& c, int32_t& y);
    void PlacerDroite(Controle& c, int32_t& y, int32_t x);
    void InitCadreTexte(int32_t largeur, const QString& texte);
    void AfficherCadreTexte(int32_t largeur);
};

// The option of a group chosen (-1 when none is ticked).
int OptionChoisie(const Tableau& t);

}  // namespace PostMetro
