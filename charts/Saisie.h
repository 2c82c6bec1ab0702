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
// the list chooser). Installs: servicesSaisie and servicesAtlas of atlas/ (Saisie::Installer).

#include "atlas/EtatSaisie.h"
#include "charts/EcritureCartes.h"

#include <QList>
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
inline bool ChargementEnCours = false;
inline bool ReglageCasDutAuto = false;
inline bool BlocageCasesDate = false;
inline bool EffacementNiveau = false;
inline bool RemplissageLieuEnCours = false;
inline bool RecalculDecalageEnCours = false;
inline bool ChangementFormSaisie = false;
inline bool BasculeVersSimplifiee = false;
inline bool FenetreCarteNeuve = false;
inline bool ActualiserSaisieActivation = false;
inline bool RechercheVilleValidation = false;
inline int16_t SansHeureSaisie = 0;
inline int16_t NiveauEnregistre = 0;
inline int16_t AlertesCoordonnees = 0;
inline int16_t PremiereCaseDate = 0;
// The family of interpretation texts (-1 while the separate interpretation product is in use).
inline int16_t FamilleTextes = 0;
inline int16_t CommandeNiveau3 = 254;
inline std::array<int16_t, 4> RegleAxeSlot{};
inline QString TitreNiveau2, TitreNiveau3;
inline std::array<bool, 3> NiveauNouveau{};
inline std::array<bool, 3> RecalculDecalageDiffere{};
inline std::array<bool, 3> VilleModifieeNiveau{};
inline std::array<bool, 3> VilleARechercherNiveau{};
inline std::array<QString, 3> CodeDecalageNiveau;
inline std::array<QString, 3> VilleNiveau;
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

// ---- Coordinates and offset ----
// What 1 latitude, 2 longitude, 3 UT offset (kind of the level's slot entry).
void AfficherCoordonnee(int16_t quoi, double valeur);
void LireCoordonneesForm();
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

// ---- Recent lists ----
void AjouterFichierRecent(int premier, int dernier, const QString& texte);
void AjouterFichierCartesRecent();
void AjouterLieuRecent();

}  // namespace S0A

namespace GestionSaisie {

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
void VilleTravailDiffere();
// Searches the town typed in the current level (the town button).
void ChercherVilleNiveau();

}  // namespace GestionSaisie

namespace SA {

// How an entry ended.
enum class FinSaisie { Annulee, Entree, LieuParDefaut };
// The entry loop: `montrer` shows the form in use (simplified or full) modally and tells whether
// it was accepted; a switch of form (ChangementFormSaisie) loads the other form and starts the
// entry again, keeping the chart slots in a copy while the simplified form is tried, and puts
// them back (full form again) when the offset warning of that start is cancelled.
FinSaisie SaisirDonnees(const std::function<bool(bool simplifiee)>& montrer);
// The entry of a chart command: 249 a chart (levels 0 and 1), 258 the usual place (always the
// simplified form); other commands keep the entry kind their caller set. Loads the form chosen
// by line 63 of the file settings ("c" the full form), starts the entry and runs the loop.
FinSaisie SaisirCommande(int16_t commande, const std::function<bool(bool simplifiee)>& montrer);

}  // namespace SA

namespace Saisie {

// The current level's record.
ChampsNiveau& Niveau();
// The fields of a level as the chart-line builder takes them.
SaisieNiveau ChampsPourLigne(int16_t niveau);
// The level of the current entry level's chart slot: 0, 1, 3.
int16_t SlotDuNiveau(int16_t niveau);
// Reactions of the controls, for the windows and the tests.
void CliquerDecalageAuto(int16_t niveau, bool coche);
void CliquerBoutonDecalage(int16_t niveau);
void ChangerTexteNom(int16_t niveau, const QString& texte, bool prenom);
void ChangerVille(int16_t niveau, const QString& texte);
void QuitterVille(int16_t niveau);
// Leaving a date box: the offset of the level is found again.
void QuitterDate(int16_t niveau);
// Installs the hooks of the atlas and summer-time services that the entry answers.
void Installer();
bool ServicesInstalles();

}  // namespace Saisie
