#pragma once
// The chart parameters dialog's logic: between a chart command and its computation the user
// sees which chart data the command will use and refines it (places of the derived charts,
// presentation, houses, zodiac, dates of the returns, drawing type, ruler, aspect levels).
//
// ModelePostMenu is the whole dialog without widgets: every control of the form is a plain
// record (Controle: visible, enabled, ticked, caption, tag, text, list entries, geometry in
// twips), control arrays are vectors grown at run time (item 0 exists from the start). The
// opening (Ouvrir) builds the frames for CommandeCarte in four phases, the handlers react to the
// user's clicks, the layout computes the three columns in twips, and Fermer(ok) applies the
// choices to the options, the chart levels and the slots (OK) or restores the chart window
// (Cancel). The form windows/FrmPostMenu.h shows these records as widgets and forwards the
// user's actions; the tests drive the model directly.
//
// Order of one opening: preparation (save the chart window, reset), the command's own layout
// (a branch per command, read from the command-to-layout table shell/donnees/PostMenu.tsv), the
// frames of command classes and options, finishing (visibility, data block, layout).

#include "astro/ThemesDerives.h"
#include "charts/DonneesCarte.h"
#include "core/Commandes.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// ---- Globals of the dialog read and written by the chart road ----
inline bool DialogueParametresOuvert = false;
inline bool HarmoniqueParAge = false;
inline bool TroisNiveauxChoisis = false;
inline int16_t CommandeNiveau3Memo = 254;
inline QString CodeAstuce;
inline QString LegendeAspects;
inline int16_t AspectsChoisis = 0;
inline int16_t RegletteChoisie = -1;
inline bool TableHelio = false;
inline int16_t TypeTableHelio = 0;
inline QString QuestionHoraire;
inline int16_t TypeApercuOptions = 254;
inline int16_t JourTrutine = 0;
inline bool QuartierSuivant = false;
inline bool InversionEnCours = false;
inline std::array<int16_t, 8> LieuxLocaux{100, 100, 100, 100, 0, 0, 0, 0};
inline std::array<int16_t, 4> MarquesNiveaux{};
// The chosen return: caption, number, day number; the step of the next search, its number, and
// whether the slots hold their dates already.
inline QString LibelleProposeDialogue;
inline float NumeroProposeDialogue = 0;
inline double DateProposeeDialogue = 0;
// The rank of the return shown (the sign of an ingress, the 30-degree step of a monthly return)
// is the one the derived-chart computation steps and reads: one variable for both.
inline int16_t& NumeroRevolution = IndexRevolution;
inline bool CalculRevolutionEnCours = false;
// The shared list of dated results (entries 1..16).
struct ListeDatesType {
    std::array<QString, 17> Libelles;
    std::array<float, 17> Valeurs{};
    std::array<double, 18> Jours{};
};
inline ListeDatesType ListeDates;
// Slot 1 took the birth time of day (the next entry set-up reads and clears it).
inline bool HeureSynchronisee = false;
// The moment of each slot as the entry form last computed it (-2451545: none).
inline std::array<double, 4> JourJulienEntre{-2451545.0, -2451545.0, -2451545.0, -2451545.0};
// The entered data of chart slot 3, put back after a derived chart used that slot.
inline DonneesCarte DonneesNiveau3;

// One control of the form: what the widgets show, in twips.
struct Controle {
    bool Visible = true;
    bool Enabled = true;
    bool Valeur = false;   // ticked (check box, option button)
    QString Caption;
    QString Tag;
    QString Texte;         // text box
    QString Infobulle;
    int32_t Left = 0, Top = 0, Width = 0, Height = 0;
    int32_t Aide = 0;
    bool Souligne = false;
    bool Gras = false;
    double Echelle = 1.0;  // size of the caption's font, as a share of the form's font
    uint32_t Fond = 0;     // 0: the form's colour
    bool Existe = true;    // an item of a control array that was loaded
    // List boxes.
    QStringList Elements;
    std::vector<int32_t> Donnees;
    int32_t ListIndex = -1;

    int32_t TagValeur() const { return Tag.trimmed().toInt(); }
    void ViderListe() { Elements.clear(); Donnees.clear(); ListIndex = -1; }
    void AjouterElement(const QString& t, int32_t d) { Elements << t; Donnees.push_back(d); }
};
using Tableau = std::vector<Controle>;

// The row of a command in the command-to-layout table.
struct DispositionCommande {
    int16_t commande = 0;
    QString disposition;        // "" nothing, "R", "DP", "HA", "MP", "H", "Q", "PROPRE" ...
    int16_t modeAspects = 0;
    int16_t modeLieu2 = 2;
    QString astuce;
    bool avecSysMais = false;
    bool ascFixe = false;
    bool choixZodiaque = false;
    bool tableauDates = false;
    int16_t nombreZodiaques = 0;
};
// The row of a command in the presentation table: flags and the default presentation (-1 keep).
struct PresentationCommande {
    int16_t commande = 0;
    QString drapeaux;           // letters: 0 ActChxAff0 off, 1..4 ActChxAff1..4 on, 5 VisChxAff5 on
    int16_t choix = 1;
};

namespace PostMenuDonnees {
// The rows of shell/donnees/PostMenu.tsv (command -> layout) and PostMenuPresentations.tsv.
const std::vector<DispositionCommande>& Dispositions();
const std::vector<PresentationCommande>& Presentations();
// Parses a table's text (tab-separated, '#' comments); the line numbers of bad rows go to erreurs.
std::vector<DispositionCommande> LireDispositions(const QString& texte, QStringList* erreurs = nullptr);
std::vector<PresentationCommande> LirePresentations(const QString& texte, QStringList* erreurs = nullptr);
// The house systems of the dialog's list, in its order: the systems the calculation computes
// under the start code (SphereLocale::SystemeMaisonsCalculable), the quadrant systems first, then
// the equal, meridian and other systems, then the seven Uranian systems 100..106.
std::vector<int16_t> SystemesMaisonsProposes();
}  // namespace PostMenuDonnees

// One candidate conception date of the trutine of Hermes.
struct CandidatTrutine {
    double Conception = 0;      // day number of the conception, 0 when the candidate has no date
    double Naissance = 0;       // the rectified birth moment
    bool Regle1 = false, Regle2 = false;  // the two rule switches the candidate was found with
    QString Libelle;            // the caption of the candidate's choice
};

// Services of the windows and engines above the dialog. Empty entries do the least noted.
struct ServicesPostMenu {
    // The chart entry form for every level (true when the entry was accepted). Default:
    // ServicesDispatch.SaisirDonnees of the chart command when installed, else nothing.
    std::function<bool()> SaisirDonnees;
    // Sub-dialogs of the command button and of the external points, by form name ("FrmFatum",
    // "Chx1", "DirSymb", "Maitrise", "FrmPointExterne"). Default: nothing.
    std::function<void(const QString& nom)> AfficherSousDialogue;
    // The 22 candidates of the trutine of Hermes, computed by the trutine engine: per candidate
    // (1..22) its conception day (0: no date), the rectified birth moment, the two rule switches
    // it was found with, and its caption. Default: no candidate (the list keeps its captions and
    // OK leaves the natal and conception moments as they are).
    std::function<CandidatTrutine(int16_t candidat)> Trutine;
    // Tools palette: show slot s on line l again, refresh its lines, put the remembered dates
    // back. Default: nothing (dates: nothing to restore).
    std::function<void(int16_t slot, int16_t ligne)> AfficherDonneesPalette;
    std::function<void()> MajPaletteCartes;
    std::function<void()> RestaurerDatesCartes;
    // Tools palette: the values its lines show put into their slots (silent, with the date, with
    // the place, first and last line); false when a value is refused. Default: nothing (true).
    std::function<bool(bool silencieux, bool date, bool lieu, int16_t premiere, int16_t derniere)> AppliquerPasCartes;
    // Chart entry: sets the entry levels for the command (flag: a three-level presentation) and
    // gives the legends of the three levels (their records in NiveauxSaisie say which are used).
    // Default: level 0 the natal chart, level 1 the derived chart of a two-chart command, level
    // 2 the third-level chart when a three-level presentation is chosen.
    std::function<void(bool troisNiveaux)> SetNiveauxSaisie;
    std::function<std::array<QString, 3>()> LegendesNiveaux;
    // A message box with an OK button. Default: nothing shown.
    std::function<void(const QString& texte)> Message;
    // Width of a text in the form's font, twips. Default: 90 twips a character.
    std::function<double(const QString& texte)> LargeurTexte;
    // Screen height in twips. Default: 15360 (1024 pixels).
    std::function<double()> HauteurEcran;
    // The folder dialog (title, proposed folder) of the mid-space chart's test mode: the chosen
    // folder, empty when cancelled. Default: cancelled.
    std::function<QString(const QString& titre, const QString& dossier)> ChoisirDossier;
    // The point is one that a chart without a birth time hides, the moving bodies that the
    // planets list of the transits offers besides the secondary bodies (traditional astrology).
    // Default: the points 0 to 18 but point 17; never the angles 19 to 23 nor the extra points.
    std::function<bool(int16_t point)> PointMasqueSansHeure;
    // Help of the Help button, shown when the button is pressed: the topic, and the other help
    // format for this one call (the right button was pressed). Default: ServicesDispatch's help
    // topic when installed (the format flag is not used), else nothing.
    std::function<void(int32_t sujet, bool autreFormat)> AfficherAide;
    // Whether the options loop can show the options dialog of an entry of the dialog's Options
    // menu (its number: 259, 260 ...). An entry whose dialog cannot be shown is disabled, so the
    // menu never ends the dialog into nothing. Default: every entry's dialog can be shown.
    std::function<bool(int16_t dialogue)> DialogueOptionsDisponible;
};
inline ServicesPostMenu ServicesParametres;

class ModelePostMenu {
public:
    ModelePostMenu();

    // ---- Opening and closing ----
    void Ouvrir();
    // OK (true) or Cancel (false). MenOpt: next options dialog (254 none).
    void Fermer(bool ok, int16_t dialogueSuivant = 254);
    bool Visible() const { return m_visible; }
    QString Caption;
    int32_t LargeurForm = 14190, HauteurForm = 9270;

    // ---- Controls ----
    Controle CadDonnees, CmdSaisie, CmdIniHeure, CmdPlus1R, CmdMoins1R, LibLieu2, ChkLieu2, ComLieu,
        CadLieu3, LibLieu3, NewFen, CadPres, Cad3niveaux, CmdExt, CadFirst, Cad2, CadAsp, CadHarmo,
        CadTxt, TxtTxt, CadCmd, CmdCmd, CadDir1, ChkLati, CadHor, TxtHor, CadAge, ChkAge, TxtAge,
        LibAge, ChkMais2, CadPla, ChkHemSud, ChkSysMais, CadWitte, ChkRegresse, Chk1, Chk3, Chk4,
        ChkTableau, ChkFeDessin, CadFeDessin, ChkAffReglette, CadReglette, ChkRegletteMin,
        CadLieuLocal, CadGeodesique, ComGeodesique, CadDC, ComDC, CadOptGo, ComOptGo, ImgLogo,
        MenOpt1, menIni1;
    // The house systems of the chart in the frame CadWitte: every system the calculation offers,
    // the item data of an entry being its house-system number.
    Controle ComWitte;
    std::array<Controle, 3> LibDonnees, CmdIniH, ComLieuLocal, CmdOP;
    std::array<Controle, 4> CmdCopier;
    std::array<Controle, 2> ChxLieu2, ChxLieu3;
    std::array<Controle, 4> ChxHarmo;
    std::array<Controle, 7> ChxAsp;
    std::array<Controle, 6> ChxDir1;
    std::array<Controle, 5> ChxReglette;
    Controle menIni0;
    // The Options menu's twelve entries (Tag: the options dialog's command).
    std::array<Controle, 12> MenOpt;
    Tableau ChxAff, Fct3, ChxFirst, Chx2, ChkPla, ChxFeDessin;

    // ---- Form variables ----
    float EcartColonnes = 0;
    int16_t ModeLieu2 = 2, ModeLieuxLocaux = 2, ModeLieuLocal = 2, ModeLieuGeodesique = 2;
    bool AvecAngleLocal = false, AvecAngleGeodesique = false, RevolutionsCalculees = false;
    bool NewFenOfferte = true, VisCadPres = true;
    int16_t ColonneCadPres = 1, ColonneCadFirst = 1, ColonneCad2 = 1, ColonneCadPla = 1, ColonneCadAsp = 1;
    bool VisChxAff2 = false, ActChxAff0 = false, ActChxAff1 = false, ActChxAff2 = false, ActChxAff3 = false,
         ActChxAff4 = false, VisChxAff5 = false;
    int16_t TypeCmdCmd = 0;
    bool VisCadHarmo = false, VisChk1 = false, VisChk3 = false, VisChk4 = false, VisChkTableau = false,
         VisCadHor = false, VisCadTxt = false, VisCadFirst = false, VisCadWitte = false, VisCadDir1 = false,
         VisCad2 = false, VisCadFeDessin = false, VisChkHemSud = false, VisCadAge = false, VisCadPla = false,
         VisCadAsp = false, VisCadLieuLocal = false, VisCadGeodesique = false, VisChkLieu2 = false,
         VisChxLieu2 = false, VisCad3niveaux = false, VisCadDC = false, VisCadOptGo = false,
         VisCadReglette = false;
    bool AvecReglette = false, AvecTableauDates = false, AvecConverse = false, AvecSysMais = false,
         AvecChoixZodiaque = false, AvecAutresDessins = false;
    int16_t TypeDessinInitial = 0, TypeDessinChoisi = 0, ModeAspects = 0;
    QString MasqueAspects = QString(7, u' ');
    int16_t JeuOptionsInitial = 0;
    int32_t AideContexte = 0;
    int16_t IndexChoixFirst = 0;
    // Values of the opening read by its third phase.
    bool AscFixeOffert = false, AspectDejaChoisi = false, CadranOffert = false;
    int16_t NombreZodiaques = 0;

    // ---- Handlers (the form calls them for the user's actions) ----
    void ChxAff_Click(int i);
    void ChxAff_DblClick() { Fermer(true); }
    void ChxFirst_Click(int i);
    void Chx2_Click(int i);
    void Fct3_Click(int i);
    void ChxHarmo_Click(int i);
    void ChxDir1_Click();
    void ChxReglette_Click(int i);
    void ChxFeDessin_Click(int i);
    void Chk1_Click();
    void Chk4_Click();
    void ChkRegresse_Click();
    void ChkAffReglette_Click();
    void ChkAge_Click();
    void ChkFeDessin_Click();
    void ChkSysMais_Click();
    void ChkLieu2_Click();
    void ChxLieu_Click() { DonneessEtHauteur(); }
    void ComLieu_Click();
    void ComDC_Click();
    void TxtAge_Change();
    void TxtAge_LostFocus();
    void LimiterLongueurTexte(Controle& boite);
    void CmdCmd_Click();
    void CmdExt_Click();
    // The dialog's Options menu: entry i closes the dialog as OK does, and the options loop shows
    // that entry's options dialog next.
    void MenOpt_Click(int i);
    // The option set chosen in the list of start code 977 is selected at once.
    void ComOptGo_Click();
    // The logo cycles the dialog's colour scheme (0, 1, 2), kept in the file settings.
    void ImgLogo_Click();
    // The key filter of the typed value of command 453 (the fixed Ascendant): the control keys 3,
    // 8, 22, 24, 127, the digits and "-", "+", ".", "," pass; any other key gives 0.
    static int FiltrerToucheNumerique(int touche);
    bool TxtTxtNumerique() const;
    int TxtTxt_KeyPress(int touche) const { return TxtTxtNumerique() ? FiltrerToucheNumerique(touche) : touche; }
    // Date buttons of the data block.
    void CmdIniH_Click(int ligne);
    void CmdCopier_Click(int index);
    void CmdIniHeure_Click();
    void CmdPlus1R_Click();
    void CmdMoins1R_Click();
    void CmdSaisie_Click();
    void menIni_Click();
    void CmdIni();
    void CadLieuLocal_DblClick();
    void CadGeodesique_DblClick();

    // Tick an item of a group as the user (or the code) does: the others are unticked and the
    // item's click handler runs.
    void CocherChxAff(int i);
    void CocherChxFirst(int i);
    void CocherChx2(int i);
    void CocherFct3(int i);
    void CocherChxAsp(int i);

    // The help topic of the Help button: the form's context, or the 90-degree Uranian chart's
    // when a dial drawing type is chosen in the dialog.
    int32_t SujetAide() const;

    // ---- Public members of the form ----
    void ChxAspCaption(int32_t largeur, int indexFct3);
    void Visibilite();
    bool ChkSysMaisVisEnabled() const;
    void ChxFirstEnabled();
    void DravikMorle();
    void DonneessEtHauteur();
    void GestionLieu2(bool miseEnPlace);
    void GestionLieu3(bool miseEnPlace);
    void GestionLieuxLocaux(bool miseEnPlace);
    void GestionUnLieuHlv(bool miseEnPlace, int k);

    // ---- Routines (public for the tests) ----
    void ConstruireGroupeChoix(int genre, int colonnes, int nombre, int32_t largeur, int selection, int32_t aide);
    void InitChoixPresentation();
    void RemplirCadreDonnees();
    // The line of a solar return on the third level (83, 313, 616): the return of the natal Sun
    // that follows the third chart's date (for 313 its first of January) goes into slots 2 and
    // 3; gives the age at that return.
    static QString RetourSolaireNiveau3(int16_t commande);
    void DisposerCadres();
    void ActiverChoixPresentation();
    void EtatChoixPresentation(int n, bool& visible, bool& actif) const;
    void ActiverChoixAspects();
    void ActiverCadreAge();
    int IndexPresentationChoisie() const;
    int IndexPremierChoix() const;
    // The house system chosen in the list of CadWitte when that list is shown, else -1.
    int16_t SystemeMaisonsListe() const;
    void CalculerRevolutions();
    QString LibelleRevolutionSuivante();
    // The place list of a place line (shared with the compact dialog of the panels): the places
    // of slots 1 and 3, of the recent charts and of the user's place-list file.
    static void RemplirListeLieux(Controle& boite, bool garder, int index, bool avecDefaut);
    // Chart slot 1 takes the place of a place-list code (30..39 a recent chart, 40 + n line n of
    // the place-list file); false when there is no such place.
    static bool LireLieuCode(int32_t code);
    // The place choice of a chart level: the command's remembered one and the slot's.
    static void DefinirChoixLieu(int i, int16_t choix);
    // The data lines of the three entry levels as NiveauxSaisie sets them ("legend : data"), empty
    // for a level not shown; `retours`: the second level shows the proposed return (its caption
    // and place). Shared with the compact dialog of the panels.
    // `niveauxSaisis` receives which levels have an entry record.
    static std::array<QString, 3> LignesDonnees(bool retours, std::array<bool, 3>* niveauxSaisis = nullptr);
    // The captions of a command's return buttons: next, previous.
    static std::pair<QString, QString> LegendesBoutonsRetour(int16_t commande);
    // Caption of a slot's place in the place lists (empty when the slot has no town).
    static QString LibelleLieuSlot(int16_t slot, bool avecDefaut);
    void LegendeMenuOptions();
    // The caption of the mid-space chart's file frame: the chart file and its folder relative to
    // the user folder (the folder alone in the test mode 282), in lower case.
    static QString LegendeFichierMiPoint();
    // The command button of the mid-space chart: chooses its chart file (its folder in the test
    // mode 282) and keeps it in the file settings unless the choice was cancelled.
    void ChoisirFichierMiPoint();
    // The caption of an entry of the main window's option-set menu (empty outside the sets).
    static QString LegendeJeuOptions(int16_t index);
    // Fits a caption to its control (option button, check box or button) in the form's font.
    void AjusterLegende(Controle& c, const QString& texte, int genre = 1);
    // The layout asks the form to centre itself over the main window (counted per pass).
    int32_t Centrages = 0;
    void PlacerCadreCommande(int32_t largeur);
    void PlacerCadreTexte(int32_t largeur);
    void AfficherTexteInfo(int32_t largeur, const QString& texte);
    void CouleursPostMenu();

    // The layout's columns after the last pass.
    int32_t L2 = 0, L3 = 0;

private:
    void Phase1();
    void Phase2();
    void Phase3();
    void Phase4();
    void DispositionR();
    void DispositionH();
    void DispositionQ();
    void DispositionDP();
    void DispositionHA();
    void DispositionMP();
    void DispositionU(int16_t slot);
    void DispositionPropre(int16_t commande);
    void CocherCaseOption(Controle& c, int16_t slot);
    Controle* CadreDeGenre(int genre);
    Tableau* ItemsDeGenre(int genre);
    static void Cocher(Tableau& t, int i);
    template <size_t N>
    static void Cocher(std::array<Controle, N>& t, int i)
    {
        for (size_t k = 0; k < N; ++k) t[k].Valeur = (int(k) == i);
    }
    static int Coche(const Tableau& t, int n);
    template <size_t N>
    static int Coche(const std::array<Controle, N>& t)
    {
        for (size_t k = 0; k < N; ++k)
            if (t[k].Valeur) return int(k);
        return -1;
    }
    double Largeur(const QString& texte) const;
    void PlacerCadre(Controle& cadre, int32_t gauche, int32_t& haut, int32_t largeur);
    void AppliquerOK();
    // The place choice of slot i (ChoixLieuxNiveaux and ChoixLieuSlot hold the same choice).
    void AppliquerCommande(int16_t& f, bool& parTag, int16_t& s);

    bool m_visible = false;
};

namespace PostMenuGestion {
// Sets the entry kind (NiveauxSaisie.TypeSaisie) for the chart command, each rule overriding the
// earlier: -1; unchanged under the harmonic chart by age; -2 for a third level (asked for, or
// commands 419 and 637) unless the third level is 256, with the arc chart's legend for 419; 1 for
// the natal-only commands but 376, and 458; 3 for 256 and 339; 4 for 406.
void SetNiveauxSaisie(bool troisNiveaux);
}  // namespace PostMenuGestion

namespace PostMenu {
// Clears ("0") in the three point-selection strings (OptStr 10, 11 and 20) the points that are
// not offered: a point is offered when its code is among the points that the options store
// offers in its lists (ListeCodesPointsOfferts, the two external points 24 and 25 included).
// Points already hidden ("0", "9") are left as they are; with no offered point at all (the
// program's point order not set) nothing changes.
void RetirerPointsIndisponibles();
// The help topic of the Help button, with the other help format when the right button pressed it.
void AfficherAide(int32_t sujet, bool autreFormat);
// Shows the chart parameters dialog through the options loop's form registry ("FrmPostMenu")
// and installs the options router (GestionOptions::AfficherOptions, every dialog type) as
// ServicesDispatch.AfficherOptions.
void InstallerServices(std::function<void(ModelePostMenu&)> montrer);
}  // namespace PostMenu
