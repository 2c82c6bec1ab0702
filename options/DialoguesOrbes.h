#pragma once
// The records of the aspect and orb dialogs: the aspects-and-orbs dialog of the simplified orb
// method (frmOpt3), the programmable minor aspects and false-aspect coefficient (FrmMin), the
// applying and separating orbs (OrbAutre), the star orbs and star aspects (FrmEtoilesAsp) and the
// aspects of the axes (Axe). Each dialog opens by filling its record from the options, checks its
// values (when a box is left and again, all of them, on OK), and on OK writes the record back into
// the options. The windows (options/forms/DialoguesOrbesForms.h) copy the record to and from
// their controls. Measures are twips.
//
// The aspect search's own services (combination of two point orbs, the warning of the false
// aspects, the axes, the overlap check) are lent by the aspects layer at start-up through
// ServicesOrbes; the star catalogues through the catalogue files of the point lists
// (GestionListe::GetFichierCatalogue, installed by GestionOptions::InitialiserOptions).

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "options/OrbesTables.h"

// What FrmMin edits: 0 the programmable aspects, 1 the coefficient of the false aspects.
inline int16_t ModeFrmMin = 0;

namespace GestionOptions {

struct ServicesDialoguesOrbes {
    // Orb of a pair from the two point orbs by the combination rule OptInt2(1). Default: the larger.
    std::function<float(float orbeA, int16_t slotA, float orbeB, int16_t slotB)> CombinerOrbes;
    // The help text of the false-aspect coefficient. Default: empty.
    std::function<QString()> AvertissementFauxAspects;
    // The option value and the two end points of axis 0..4. Default: no axis (ends -1).
    std::function<void(int16_t axe, int16_t& option, int16_t& a, int16_t& b)> GetPointsAxe;
    // Reports overlapping orbs of neighbouring aspects. Default: nothing.
    std::function<void()> VerifierRecouvrementOrbes;
    // The false aspects are offered. Default: under start code 285.
    std::function<bool()> FauxAspectsActifs;
    // The file of star catalogue n (0..5), "" when none. Default: the catalogue files of the
    // program and options folders.
    std::function<QString(int16_t catalogue)> FichierCatalogue;
};
inline ServicesDialoguesOrbes ServicesOrbes;

bool FauxAspectsActifs();
QString AvertissementFauxAspects();

// A refused value: the index of its box and the message to show (empty when none).
struct Refus {
    int index = -1;
    QString message;
    bool refuse() const { return index >= 0; }
};

// ---- FrmMin ----
struct DialogueMineurs {
    int16_t mode = 0;
    QString legende, cadre, suite, unite, explication;
    struct Ligne {
        QString libelle;
        QString valeur;
        double top = 0;
    };
    std::vector<Ligne> lignes;   // 14 in mode 0, 1 in mode 1
    double hauteurCadre = 0;
    bool valeursBloquees = false;   // school preset 23: the boxes cannot be edited
    QString messageBloque;          // shown when a box is entered under that preset
};
DialogueMineurs OuvrirMineurs(int16_t mode);
// The check of one box (empty when accepted).
QString VerifierMineur(int16_t mode, const QString& texte);
// OK: every box is checked first; a refused one is named and nothing is stored.
Refus AccepterMineurs(const DialogueMineurs& d);

// ---- OrbAutre ----
struct DialogueOrbAutre {
    QString legende, cadre, note, cadreSoleilLune;
    int16_t valeur = 0;            // the scroll bar, -100..100
    int16_t valeurOuverture = 0;   // OptInt2(147) when the dialog opened
    double orbeBase = 0;           // the caller's example orb, degrees
    QString exemple;               // the caller's description of the example aspect
    QString orbeSoleilLune;        // TxtOrb
};
struct ExempleOrbAutre {
    QString libApp, label1, label2, labComp;
};
DialogueOrbAutre OuvrirOrbAutre(const QString& orbeBase, const QString& exemple);
// A move of the scroll bar: OptInt2(147) takes the value at once; the example lines.
ExempleOrbAutre MajExempleOrbAutre(DialogueOrbAutre& d, int16_t valeur);
// Leaving the Sun-Moon box: the value reformatted, or refused (above 100).
bool ValiderOrbeSoleilLune(QString& texte, const QString& ancien);
Refus AccepterOrbAutre(const DialogueOrbAutre& d);
void AnnulerOrbAutre(const DialogueOrbAutre& d);

// ---- FrmEtoilesAsp ----
struct DialogueEtoilesAspects {
    QString legende, cadreCatalogues, explication, cadreMethode, cadreDomitude, conjonctions, angles;
    struct Catalogue {
        int16_t numero = 0;
        QString legende;
        bool existe = false;
    };
    std::vector<Catalogue> catalogues;
    int16_t catalogue = 1;             // the number of the chosen catalogue
    std::array<QString, 4> libellesOrbes;
    std::array<QString, 4> orbes;      // TxtOrb(0..3), degrees
    std::array<QString, 3> methodes;   // Chx36 captions
    int16_t methode = 0;               // OptInt(36)
    bool conjonctionsSeules = false;   // OptInt2(53)
    bool anglesSeuls = false;          // OptInt(90)
    std::array<QString, 5> domitudes;  // ChxDomi captions
    int16_t domitude = 0;              // the button of OptInt(272)
    bool domitudeVisible() const { return methode == 2; }
};
inline constexpr std::array<int16_t, 5> MethodesDomitudeEtoiles{2, 1, 0, 7, 8};
DialogueEtoilesAspects OuvrirEtoilesAspects();
QString VerifierOrbeEtoile(const QString& texte);
// OK: checks the orbs, stores and saves the options file.
Refus AccepterEtoilesAspects(const DialogueEtoilesAspects& d);

// ---- Axe ----
struct DialogueAxes {
    QString legende, cadre;
    struct Case {
        int16_t axe = 0;
        QString legende;
        bool cochee = false;
        double top = 0;
    };
    std::vector<Case> cases;
    double hauteurCadre = 0;
    double topBoutons = 0;     // from the frame's top
    double hauteurForm = 0;
};
// `offerts`: five characters, "1" for an axis offered. The buttons' height sets the form's.
DialogueAxes OuvrirAxes(const QString& offerts, double hauteurBoutons);
void AccepterAxes(const DialogueAxes& d);
int16_t& OptionAxe(int16_t axe);

// ---- frmOpt3 ----
struct DialogueAspectsOrbes {
    QString legende, cadreOrbes, explication, cadreComparaison;
    QString boutonMineurs, boutonFaux, boutonAutres, lienTraits, lienAutres;
    TableOrbes table;                 // labels and orb boxes by rank
    std::array<QString, 37> orbes{};  // OA(rank), degrees as typed
    int16_t pourcentage = 0;          // HScroll1, 0..100
    bool fauxVisible = false;         // CmdFxAspects
};
DialogueAspectsOrbes OuvrirAspectsOrbes(double gauche, int largeurLibelle, double hauteurOA, double largeurOA);
// The comparison line from the orbs of the first five ranks whose labels are visible.
QString ExempleComparaison(const DialogueAspectsOrbes& d);
// The warning for an orb box left with more than 30 degrees (empty when the orb is within it).
QString VerifierOrbeAspect(const QString& texte);
// OK: the options are written as typed, an orb above 30 included (its warning was given when its
// box was left); nothing is refused.
Refus AccepterAspectsOrbes(const DialogueAspectsOrbes& d);
// After FrmMin: the labels of the programmable aspects again.
void RafraichirProgrammables(DialogueAspectsOrbes& d);

// ---- The preview mode of frmOpt3 and OrbTab3 ----
// The buttons: CmdOP(0) previews ("Aperçu"), CmdGo is OK; CmdGo's tag is "OK" unless the loop
// came from a chart window whose chart is under preview (ApercuCarteActif).
struct BoutonsApercu {
    QString apercu, ok;
    bool etiquetteOk = true;
};
BoutonsApercu OuvrirBoutonsApercu();
// The preview button: the dialog's values are checked and stored by `accepter` (false: a value
// was refused, the dialog stays open and no preview starts); then the dialog shown (the loop's
// CommandeOptions while it was open) is the one under preview, and the dispatcher redraws the
// natal chart with the stored values (the refresh command 127) once the loop ends.
bool ApercuDialogue(const std::function<bool()>& accepter);
// The OK button of the preview mode: a running preview ends first unless its tag is "OK"; then
// `accepter` stores the values as OK always does.
bool OkApercu(bool etiquetteOk, const std::function<bool()>& accepter);

}  // namespace GestionOptions
