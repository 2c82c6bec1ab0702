#pragma once
// The chart entry: the model of the two entry forms (the full form and the simplified form) kept
// apart from their widgets. One record per entry level holds what the level's controls show
// (texts of the boxes, tags and captions of the labels, check boxes, message box); the routines
// of the entry work on the current level of NiveauxSaisie (atlas/EtatSaisie.h) through that
// record, and the windows (charts/forms) copy it to their controls and their user's actions back
// into it. The entry starts (levels and fields by entry kind), fills a level (from its chart
// slot, empty, the present moment, a copy or an exchange), reads the date and time boxes, shows
// coordinates and the UT offset, checks and stores the levels on OK, cancels and switches forms.
//
// Owns: FormulaireSaisie (the state of the form in use), the entry's guards and flags, and
// ServicesEntree (what the entry asks of the layers above it: Temp.Do0, the UT offset dialog,
// the list chooser). Installs: servicesSaisie and servicesAtlas of atlas/, and the name search's
// ServicesRechercheSaisie.AfficherLigneCarteForm (Saisie::Installer).

#include "atlas/EtatSaisie.h"
#include "core/Commandes.h"
#include "core/PostMenuGestion.h"  // ChargementEnCours
#include "charts/EcritureCartes.h"
#include "charts/ModeleChoixListe.h"
#include "core/MenusContextuels.h"

#include <QDateTime>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

// ---- What one level of the entry form shows ---------------------------------------------------
struct ChampsNiveau {
    QString Nom, Prenom, Pays, Zone, Ville;          // TxtNom, TxtPreNom, TxtPays, TxtZon, TxtVil
    std::array<QString, 6> Dates;                    // Txts(l * 6 + k): day, month, year, hour, minute, second
    QString TagHeure = QStringLiteral("0");          // Txts(l * 6 + 3).Tag: the no-hour flag as text
    bool DecalageAuto = true;                        // CasDutAuto.Value
    QString TagDecalageAuto;                         // CasDutAuto.Tag: the offset kind text
    QString LegendeDUT, TagDUT;                      // EtiDUT caption and tag (1E0000)
    bool EtiquetteDUTOpaque = true;                  // EtiDUT: white opaque box, else transparent
    QString LegendeBoutonDUT, InfoBulleBoutonDUT;    // CmdDUT
    QString LegendeUT, InfoBulleUT;                  // EtiUT
    QString LegendeLat, TagLat, InfoBulleLat;        // EtiLat
    QString LegendeLon, TagLon, InfoBulleLon;        // EtiLon
    bool VilleAuto = true;                           // CasVil
    bool Base = false;                               // ChkBD
    bool EnHeures = false;                           // CasHM
    int16_t Sexe = 2;                                // Sx(l * 3 + k): 0 M, 1 F, 2 not given
    std::array<QString, 3> Codes;                    // TxtSa(l * 3 + k)
    QString Informations;                            // TxtSa3
    bool Julien = false;                             // men95(l): Julian calendar (full form)
    QString CheminFichier;                           // EtiFil.Tag: the level's chart file
    int32_t NumeroCarte = 0, MaxCartes = 0;          // BH1 Value and Max
    QList<S0A::MessageNiveau> Messages;                   // Notes: the level's message box
    bool ZoneVisible = true;                         // CmdZon and TxtZon
    bool DatesActives = true;                        // date boxes enabled (simplified form)
    bool BoutonDUTActif = true;                      // CmdDUT enabled (simplified form)
    bool VilleActive = true;                         // CmdVil enabled (simplified form)
    QString LegendeZone;                             // CmdZon caption (simplified form: by country)
    QString InfoBulleZoneRecherche;                  // CmdZonSrch tool tip
    QString LegendeVille, InfoBulleVille;            // CmdVil caption and tool tip, empty: as designed
    bool CasesCachees = false;                       // CasVil, CasDutAuto, CasHM hidden (simplified form)
    bool RecherchesCachees = false;                  // CmdZonSrch, CmdVilSrch(2) hidden (simplified form)
    bool Affiche = false;                            // the level's column is shown
};

// ---- The state of the entry form in use ---------------------------------------------------------
struct EtatFormulaireSaisie {
    std::array<ChampsNiveau, 3> Niveaux;
    std::array<QString, 3> Titres;                   // NatalEtude(l)
    std::array<bool, 3> BoutonsOk{true, false, false};   // CmdOk(0..2) shown
    bool NouvelleFenetreVisible = false, NouvelleFenetre = false;   // NewFen
    bool TroisNiveauxVisible = false;                // Cmd3Niveaux
    QString LegendeTroisNiveaux, InfoBulleTroisNiveaux;
    int32_t ContexteAide = 7051;
    // The control that is to receive the focus after the last action ("TxtNom", "CmdVil",
    // "CmdZon", "TxtZon", "Txts" ...), and its index; empty when the focus stays.
    QString Focus;
    int16_t IndexFocus = 0;
    bool Visible = false;                            // the form is shown (hidden by OK and Cancel)
    bool LieuSeul = false;                           // the usual place: level 0 shows only its place
    QString Tag;
};
inline EtatFormulaireSaisie FormulaireSaisie;

// ---- Flags of the entry ---------------------------------------------------------------------------
inline bool ReglageCasDutAuto = false;
inline bool BlocageCasesDate = false;
inline bool EffacementNiveau = false;
inline bool RemplissageLieuEnCours = false;
inline bool ChangementFormSaisie = false;
// The form asked for its current level's place to be picked on the world map: the entry loop
// runs the pick and shows the form again with its levels as they were.
inline bool LieuSurCarteDemande = false;
inline bool BasculeVersSimplifiee = false;
inline bool FenetreCarteNeuve = false;
inline bool ActualiserSaisieActivation = false;
inline bool RechercheVilleValidation = false;
inline int16_t SansHeureSaisie = 0;
inline int16_t NiveauEnregistre = 0;
inline int16_t AlertesCoordonnees = 0;
inline int16_t PremiereCaseDate = 0;
inline QString TitreNiveau2, TitreNiveau3;
inline std::array<bool, 3> NiveauNouveau{};
inline std::array<bool, 3> RecalculDecalageDiffere{};
inline std::array<bool, 3> VilleModifieeNiveau{};
inline std::array<bool, 3> VilleARechercherNiveau{};
inline std::array<QString, 3> CodeDecalageNiveau;
inline std::array<QString, 3> VilleNiveau;
// The city database folder read at start-up (empty: none named).
inline QString DossierBaseVilles;
// The batch run's stop text: "STOP" once a chart shown under start code 971 had to be corrected.
inline QString ArretLotSaisie;
// True while a chart line sets the chart browser bar (its reaction then does nothing).
inline bool ReglageBarreCartes = false;
// True while the town is the only message the level may show (zone without towns).
inline bool MessageSaisieVerrouille = false;
// The chart line of each entry level and its chart file, as Temp.Do0 keeps them.
inline std::array<QString, 4> LignesCartesNiveaux;
inline std::array<QString, 4> CheminsCartesNiveaux;

// ---- What the entry asks of the layers above it --------------------------------------------------
struct ServicesEntree {
    // Reads (true) or writes (false) Temp.Do0 from or to the two arrays. Default: reading finds
    // no file (false), writing does nothing (false).
    std::function<bool(bool lecture, std::array<QString, 4>& lignes, std::array<QString, 4>& chemins)> TempDo0;
    // The UT offset dialog for the current level (sets the kind tag, the offset label and
    // DecalageSaisie). Default: the offset is left as it is.
    std::function<void()> SaisirDecalage;
    // The list chooser with the lines of ListeVillesChoix; gives the chosen line, or sets
    // DialogueAnnule. Default: nothing chosen.
    std::function<QString(const QString& titre, int selection)> ChoisirDansListe;
    // A beep. Default: nothing.
    std::function<void()> Bip;
    // Loads the chart line remembered for a chart slot into it (a slot without names nor place).
    // Default: the slot stays empty.
    std::function<void(int16_t slot)> ChargerCarteMemorisee;
    // Saves the options file (the usual place). Default: nothing is saved.
    std::function<void()> SauverOptions;
    // The file dialog for the chart file of the current level, in saving mode; the path, empty
    // when cancelled. Default: cancelled.
    std::function<QString()> ChoisirFichierCartes;
    // A chart window is current, holds a chart and shows a command other than 0, 78 and 339, so
    // that "Recalculer" can be offered. Default: false.
    std::function<bool()> RecalculPossible;
    // The place choice of a chart slot set by the chart parameters dialog (0 the slot's own
    // place). Default: 0; setting it does nothing.
    std::function<int16_t(int16_t slot)> ChoixLieu;
    std::function<void(int16_t slot, int16_t choix)> DefinirChoixLieu;
    // The list chooser (countries, zones): the user's choice. Default: cancelled.
    std::function<S0A::ResultatChoix(const S0A::DemandeChoix& demande)> ChoisirListe;
    // Puts the present moment at the usual place into a chart slot (the local sphere's second
    // level). Default: nothing.
    std::function<void(int16_t slot)> CopierMomentActuel;
    // The command is a return (solar, lunar...), from the command classes. Default: false.
    std::function<bool(int16_t commande)> EstRevolution;
    // The manual town dialog of the current level, shown modally: true when confirmed, after it
    // has put its town into the level's town box and its coordinates into the level; `sansEnregistrer`
    // is set when it was closed with its plain OK (the town is not kept in the user's place file).
    // Default: cancelled (the level's town stays as it was).
    std::function<bool(bool& sansEnregistrer)> SaisirVilleManuelle;
    // The present instant. Default, kept by the program (tests set another): the clock in UT.
    std::function<QDateTime()> InstantPresent;
    // The place of the current entry level picked with a click on the world map, the form being
    // closed meanwhile: true when a place was clicked (its longitude and latitude are then in the
    // level), false when the pick was given up. Default: no map (false); the form's map button
    // stays disabled.
    std::function<bool()> ChoisirLieuSurCarte;
    // Stops a running animation (the clock chart's, the stepped time of the palette) before an
    // entry starts, whatever opened it. Default: nothing.
    std::function<void()> ArreterAnimation;
};
inline ServicesEntree servicesEntree;

namespace S0A {

// ---- Levels of an entry ----
int16_t GetPremierNiveauSaisie();
int16_t GetDernierNiveauSaisie();
EnregNiveauSaisie InitNiveauSaisie(bool saisi);
void ChoisirChampsNiveau(int16_t niveau, int16_t commande, int16_t choixLieu);
std::array<QString, 3> GetLegendesNiveaux(bool legendesCommande);
void LegenderTroisNiveaux();
void BasculerTroisNiveaux();
// Starts an entry on the form in use.
void DebuterSaisie(bool remplir, bool effacementPermis, bool legendesCommande);
// Shows or hides the controls of the current level.
void AfficherChampsNiveau(bool afficher);

// ---- Filling a level ----
void RemplirSaisieDepuisCarte(int16_t mode, int16_t source);
void ActiverChampsSaisie(bool actif);

// ---- Date and time ----
bool VerifierAnneeHeure(int16_t precision);
int16_t GetPrecisionDateNiveau(int16_t niveau);
void AfficherDateUT(bool forcer);
// The day, month and year boxes of the current level are filled and the day is not one of its
// month (31 April, which the conversion would carry to 1 May): the level's message box says
// "Day : Incorrect Date" in red and the UT line is emptied. True when the day was refused.
bool RefuserJourHorsDuMois();

// ---- Coordinates and offset ----
// What 1 latitude, 2 longitude, 3 UT offset (kind of the level's slot entry).
void AfficherCoordonnee(int16_t quoi, double valeur);
// Caption and tool tip (the letters spelled out, the unit named) of the current level's longitude
// or latitude label.
void LegendesCoordonnees(bool longitude, const QString& legende);
void LireCoordonneesForm();
// The web map page of the current level's place (its coordinates read back as above).
QString AdresseCarteNiveau();
void LireDecalageForm();
QString TexteCodeDecalage(int16_t code);
void ViderTypeDecalageAuto();
void AfficherEtatDecalage();
void AfficherTypeDecalage();
void MessageTypeDecalage(bool ville);
// Converts a longitude tag between degrees and hours; empty outputs without a letter.
void TexteCoordonnee(bool versHeures, const QString& tag, QString& legende, QString& nouveauTag);

// ---- Place texts of the current level ----
QString GetTextePays();
QString GetTexteZone();
QString GetPays();

// ---- Message box ----
void AfficherMessageSaisie(const QString& texte, int32_t couleur);
void ViderNotes();

// ---- OK, Cancel and the switch of form ----
// The OK of button `index` (0, 1, 2); true when the entry is complete and the form hidden.
bool ValiderSaisie(int16_t index);
void CopierNiveauVersSlot();
void AnnulerSaisie();
void BasculerFormeSaisie();
void FocusPremierChamp();
void ViderTagForm();

// A level's date and time boxes are numbered by what they hold (0 day, 1 month, 2 year, 3 hour,
// 4 minute, 5 second) and stand on the form in the language's date order (`OrdreDate`): the box
// at a rank of that order (0 the first box shown), and the rank of a box.
int16_t CaseDateAuRang(int16_t rang);
int16_t RangCaseDate(int16_t k);

// ---- Recent lists ----
void AjouterFichierRecent(int premier, int dernier, const QString& texte);
void AjouterFichierCartesRecent();
void AjouterLieuRecent();
// The message of a town found in a file: 2231, the town, 2238, 2237 and the file between quotes.
QString MessageVilleTrouvee(const QString& ville, const QString& fichier);

// ---- Chart lines into the current level ----
// Puts one field of a chart line into the current level: selector = field number less 2
// (0 date and time, 1 longitude, 2 latitude, 3 place, 4 town, 5 offset code, 6 sex, 7-9 free
// fields, 10 notes). `sansPoint`: the line has no time (a date alone); `dateSeule`: only the
// year and month of the date field. False when the date field has no usable point (a beep).
bool RemplirChampsDepuisLigne(bool sansPoint, bool dateSeule, int16_t selecteur, const QString& texte);
// Date box k (0 day .. 5 second) of the current level as a number of at least two digits.
QString ChampDateFormate(int16_t k);
// Puts LigneCarteCourante into the current level (numero: its chart number in the level's file,
// -1 unknown). False when the line holds no comma (nothing is filled).
bool AfficherLigneCarteForm(bool dateSeule, int32_t numero);
// Lists the charts of a level's chart file (the default chart file when the level has none) in
// the list chooser, the typed name selected, and puts the chart picked into the level.
void ListerNomsFichier(int16_t niveau);

// ---- The chart of a chart slot ----
// The chart line of chart slot 0..3 (also left in LigneCarteCourante): the moment in universal
// time with the offset field "UT" ("UTNH" without a known time). Empty for another slot.
QString LigneCarteDepuisSlot(int16_t slot);
// Saves the chart of chart slot 0..3 into its chart file (the file of its entry level in
// Temp.Do0; without one, the file the user chooses from the default chart file), silently, and
// keeps that file for the slot. Temp.Do0 is written first. False when the slot's chart has no
// name, the choice was cancelled (DialogueAnnule) or the file could not be written.
bool EnregistrerCarteSlot(int16_t slot);

// ---- Set-up by entry kind ----
// The simplified form's levels hide their ticks (and searches for command 249). The menus and
// level buttons by entry kind are MenusSaisie's (S0A::AfficherMenusSaisie, EmpilerBoutonsInit).
void PreparerSaisieSimplifiee();
// Where the buttons stand and how large the form is (twips), for the entry kind.
struct PlacesBoutonsSaisie {
    int largeurForme = 0, hauteurForme = 0;
    bool ligne = false;                  // kind -2: one row under the columns
    bool separateurCache = false;        // Line1(2) hidden
    QRect image1;
    std::array<QRect, 3> ok;
    QRect annuler, aide, simplifiee, nouvelleFenetre, troisNiveaux;
};
// From the designed sizes of the controls, the separator x of the last column (Line1(s).X1),
// the bottom of the natal message box and the border width.
PlacesBoutonsSaisie CalculerPlacesBoutons(int16_t type, int xSeparateur, int basNotes, int largeurBord,
                                          const std::array<bool, 3>& okAffiches, bool simplifiee);

// ---- Place of a level: country and zone ----
// The current level forgets its place: it is looked up again at the next check or town search.
void OublierLieu();
void AfficherPaysZone(const QString& texte);
QString AnalyserZoneSaisie();
// The caption of the simplified form's zone button for the first region of a divided country.
QString LegendeBoutonZone(int32_t premiereRegion);
// A key typed into the full form's zone box (ville false) or town box (ville true) of a level:
// the key to put in, or 0 when it is dropped (the focus may then move, FormulaireSaisie.Focus).
int FiltrerToucheLieu(int16_t niveau, int code, bool ville);

}  // namespace S0A

namespace GestionSaisie {

// The selected part of a level's name (a word the double click selected) goes to the end of its
// first name, after a blank unless the first name ends with "-"; nothing when the level enters
// no names.
void DeplacerVersPrenom(int16_t niveau, qsizetype debut, qsizetype longueur);

// The index (from 1) of the head (tetes) or summer-time group a text names; -1 when none.
int16_t IndexPays(bool tetes, const QString& texte);
void AppliquerVilleChoisie(const QString& ligne, bool chercherPays, bool memoriserLieu);
void RemplirNiveau0SiVide();
// The UT offset of the local true time of the current level, kept in entry `level` of
// DecalageUTSlot; no chart slot's moment is changed.
void CalculerDecalageALT();
// The full form's deferred lost-focus work: the deferred offset, then the deferred town search.
void TravailDiffere();
void RecalculerDecalageDiffere();
// The full form coming up: the UT offset of each level the entry kind enters and whose date is
// begun is computed again, in the calendar its menu chooses; the notices go into its box.
void RecalculerDecalagesAffichage();
void VilleTravailDiffere();
// Searches the town typed in the current level (the town button).
void ChercherVilleNiveau();
// The warning of a zone whose towns are not in the atlas (place 9298), kept alone in the box.
void AvertirZoneSansVilles();
// Builds the summer-time group tables from the atlas index when they are not built yet.
void ConstruireGroupesEte();
// Enables the date fields of the current level and asks for the date.
void ActiverDefilementDate();
// The entries of a country list: mode 3 every name of the country table that begins with the
// upper-cased prefix; other modes the list of the country choosers.
QStringList ListePays(int16_t mode, const QString& prefixe);
// The index of the first entry not below `texte` (cut before `marque`, or " >>" removed); -1.
int SelectionnerDansListe(const QStringList& liste, const QString& marque, const QString& texte);
QString ChoisirPaysListe(int16_t mode, const QString& prefixe, const QString& titre, const QString& courant);
// The places that contain a text (mode 2 countries, 3 zones), as the search of the zone box and
// of the list chooser find them for the current level.
QStringList TrouverPays(int16_t mode, const QString& texte);
void ChercherPaysSaisie(int16_t mode, bool remplirSeulement, const QString& texte, int16_t niveau);
void ActiverSaisieZone(bool zoneAussi);

}  // namespace GestionSaisie

// The simplified form's own place handling.
namespace SaisieSimpl {
void MajLigneZone();
void ChoisirPaysOuZone(int16_t mode, const QString& texte, const QString& titre, const QString& courant);
void ChoisirVilleNiveau();
}  // namespace SaisieSimpl

namespace SA {

// How an entry ended.
enum class FinSaisie { Annulee, Entree, LieuParDefaut };
// The entry loop: `montrer` shows the form in use (simplified or full) modally and tells whether
// it was accepted; a switch of form (ChangementFormSaisie) loads the other form and starts the
// entry again, keeping the chart slots in a copy while the simplified form is tried, and puts
// them back (full form again) when the offset warning of that start is cancelled; a place pick on
// the world map (LieuSurCarteDemande) runs between two showings of the same form, whose levels
// keep what was typed.
FinSaisie SaisirDonnees(const std::function<bool(bool simplifiee)>& montrer);
// The entry of a chart command: 249 a chart (levels 0 and 1), 258 the usual place (always the
// simplified form); other commands keep the entry kind their caller set and change the data of
// the charts in the slots (the natal level is never erased for them). Loads the form chosen by
// line 63 of the file settings ("c" the full form), starts the entry and runs the loop.
FinSaisie SaisirCommande(int16_t commande, const std::function<bool(bool simplifiee)>& montrer);
// True while an entry runs, from its start to its end, also between the two forms of a switch
// (no form is up then): the windows that keep and give back the chart state leave it alone.
bool EntreeEnCours();

}  // namespace SA

namespace Saisie {

// The current level's record.
ChampsNiveau& Niveau();
// The present instant as a day number in universal time (servicesEntree.InstantPresent).
double JourPresentUT();
// The fields of a level as the chart-line builder takes them.
SaisieNiveau ChampsPourLigne(int16_t niveau);
// The level of the current entry level's chart slot: 0, 1, 3.
int16_t SlotDuNiveau(int16_t niveau);
// The moment of a chart slot was left there by another command and is no start for a forecast of
// `commande`: the slot holds a person's birth (the partner of a couple study), or the moment of a
// return while the command is no return.
bool MomentLaisse(int16_t slot, int16_t commande);
// The slot gets the present moment (servicesEntree.CopierMomentActuel), at the natal place when
// asked, else at the usual place, and holds neither a person's birth nor a return's moment any
// more. Returns the note that tells the user what was proposed ("Date proposée : aujourd'hui").
QString PrendreMomentPresent(int16_t slot, bool lieuNatal = false);
// Reactions of the controls, for the windows and the tests.
void CliquerDecalageAuto(int16_t niveau, bool coche);
void CliquerBoutonDecalage(int16_t niveau);
void ChangerTexteNom(int16_t niveau, const QString& texte, bool prenom);
void ChangerVille(int16_t niveau, const QString& texte);
void QuitterVille(int16_t niveau);
// Leaving a date box: the offset of the level is found again.
void QuitterDate(int16_t niveau);
// A date box of the simplified form clicked while the level's date waits for its place: the date
// comes after the town. The message box says which place button to use (the town once the country
// is there, else the country), the arrow points at it and the focus leaves the name for it, so
// that a date typed next never goes into the name.
void DateAvantLieu(int16_t niveau);
// CasHM clicked: the level's longitude is shown in hours (true) or degrees, its tag converted.
void CliquerHeures(int16_t niveau, bool heures);
// CmdEte clicked: the help on the summer-time history of the level's country.
void CliquerEte(int16_t niveau);
// The place controls of a level (both forms unless said).
void CliquerZone(int16_t niveau);            // CmdZon, TxtZon click (simplified)
void CliquerPays(int16_t niveau);            // CmdPay, TxtPays click (simplified)
void CliquerRechercheZone(int16_t niveau);   // CmdZonSrch
void ChangerZone(int16_t niveau, const QString& texte);   // TxtZon typed (full form)
void QuitterZone(int16_t niveau);            // TxtZon left (full form)
void CliquerVille(int16_t niveau);           // CmdVil click
// The chart browser bar of a level moved to chart `valeur` of the level's chart file. Under start
// code 971 (full form) the charts from there on are shown one after the other, until the end of
// the file or a chart that had to be corrected (ArretLotSaisie "STOP").
void ChangerCarteBarre(int16_t niveau, int32_t valeur);
// The level's chart browser moved on by one chart: false when it stood on the last one.
bool CarteSuivante(int16_t niveau);
// The recent lists' pop-up menus: fills the menu of the level (MnuFichier, MnuPay, MnuVil) and
// shows it through the main window; the chosen item runs ActionMenu.
void MenuRecents(int16_t niveau, MenuContextuel menu);
void RemplirMenuRecents(MenuContextuel menu);
// An item of a recent-list menu (or of the palette's name menu while the form is shown).
void ActionMenu(MenuContextuel menu, int16_t rang);
// Installs the hooks of the atlas and summer-time services and of the name search that the entry
// answers.
void Installer();
bool ServicesInstalles();

}  // namespace Saisie
