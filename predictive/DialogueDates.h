#pragma once
// The date-search options dialog as a plain record: which tabs a command offers (A, B, T, P, X the
// five techniques, N the natal points aimed at, 1 the presentation), every control of the five
// technique panels (point boxes, aspect boxes, event boxes, duration, sort, orbs, stellium orbs),
// the natal points, the primary-direction choices and the presentation, filled from the option
// slots of CodageOptionsDates.h and written back on OK. The menus act on it here too: points and
// aspects presets, the authors' presets of primary directions, the linked significators of the
// primary directions, one point at a time for the transits over a chart file, the Shift-click
// range of the natal boxes, and the estimate of an aspectarian's size.
// Names kept for this dialog: GererPanneaux (the panels built or read back), EnregistrerOptions
// (the write-back on OK), EstimerCalculs (the size estimate), LegendeTechnique, LegendePointsNatal.
// The window over it is predictive/forms/FrmOpt5.h, registered as "frmOpt5" in the options loop.
// No hook.

#include "predictive/CodageOptionsDates.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace DialogueDates {

struct CasePoint {
    int16_t code = 0;
    QString legende;
    bool coche = false;
    bool actif = true;
    bool visible = true;   // false: the box is hidden (a point the technique cannot take)
    double taillePolice = 0;   // points; 0: the dialog's own size
};

struct CaseAspect {
    int16_t index = 0;   // element of the grid (its place in the aspect grid's walk)
    int16_t code = 0;
    QString tag;         // "01 "
    QString legende;
    bool coche = false;
};

struct CaseEvenement {
    int16_t position = 0;   // in OptStr(30)
    QString legende;
    bool coche = false;
    bool visible = true;
};

// One technique panel (t = 1..5).
struct Panneau {
    bool present = false;
    DAT1::SlotsTechnique codes;
    int16_t lignes = 14;                 // point boxes a column
    std::vector<CasePoint> points;
    QString vus;                         // "x" at the place of each point shown
    bool declinaisonOfferte = false;     // panels A and B keep the hidden "In Declination" box
    bool declinaison = false;
    bool aspectsOfferts = true;
    std::vector<CaseAspect> aspects;
    int16_t dernierAspect = -1;
    bool evenementsOfferts = true;
    std::vector<CaseEvenement> evenements;
    bool dureeOfferte = false;
    QString duree;
    int16_t slotUnite = 0;               // OptInt2 of the unit (0: no unit choice)
    bool jours = false;
    bool triOffert = false;
    bool tri = false;
    bool orbesOfferts = false;
    int16_t genreOrbe = 0;
    bool datesExactesOffertes = true;    // hidden for 405, whose kind is then not written back
    bool datesExactesActives = true;     // disabled for 35
    QString coefficient;
    bool amasOfferts = false;
    QString amasLongitude, amasDeclinaison;
    // The stellium orbs are open while a stellium aspect that uses them is ticked (see CliquerAspect).
    bool amasLongitudeActif = true, amasDeclinaisonActif = true;
    QString commentaire;                 // size estimate (A and B)
    // The risings and settings (310) and the multiple search (296): the days a line of their
    // results stands for (text 2549), beside the orb label Eti1.
    QString pasParLigne;
};

// What went wrong on OK: the text, its title, and the control to go back to ("TxtDat",
// "TxtDur(3)", "TxtOrb(1)", "TxtOrbAmas(1)", "TxtOrbAmasDecli(1)", "TxtDur(0)", "P1" ...).
struct Refus {
    QString message;
    QString titre;
    QString champ;
};

// The tab letters of a command and the settings of the command's row (Form_Load step 7).
struct ReglageCommande {
    QChar lettre;              // first tab; null in the general mode
    QString onglets;           // tab string before "1" is appended
    bool colonnes = false;     // presentation "Columns" offered
    bool presentation = false; // presentation frame offered
    bool levers = false;       // rising and setting of the planets (310)
    std::vector<int16_t> drapeaux;   // flagged commands (captions, frames, the aspect-menu groups)
};
// The general mode (263, 296 and unknown commands) reads the availability of each command and, for
// 296, the choice string OptStr(8).
ReglageCommande ReglerCommande(int16_t commandePrecedente, int32_t codeDemarrage,
                               const std::function<bool(int16_t)>& disponible);

class Modele {
public:
    // Form_Load and the panels built: everything read from the option slots and globals.
    // `disponible` tells whether a command can run now (general mode), `evenements` what decides
    // the event rows (files open, heliocentric charts).
    void Charger(int16_t commandePrecedente, int16_t commandeCarte, const DAT1::ContexteEvenements& evenements,
                 const std::function<bool(int16_t)>& disponible);
    // The checks of OK, all before anything is stored: the start date, the lengths, coefficients
    // and stellium orbs typed, the points of the aspectarians.
    std::optional<Refus> Verifier() const;
    // The write-back on OK (call after Verifier): every slot of the dialog.
    void EnregistrerOptions();
    // The start date typed reads as a date (slot 1 takes it on OK).
    bool DateDebutValide() const;

    // ---- Menus and handlers ----
    void ChoisirTousPoints(int16_t panneau, bool coche);        // menPla(0) and (1)
    void SignificateursHylegiaux();                           // menPla(2)
    void ChoisirAspects(int16_t panneau, int16_t item);       // menAspect(0..5), (7) clears
    QString ListeAspectsMenu(int16_t item) const;             // the codes behind menAspect(item)
    void PresetPrimaires(int16_t item);                       // menIni(0), (1), (3)
    void CliquerPoint(int16_t panneau, int16_t index, bool coche);
    // A click on an aspect box of panel 1 or 2: the stellium in declination (8) opens its orb while
    // ticked; the stelliums in longitude (9, 16, 19, 24) open theirs while, in panel 1, one of the
    // grid's first three boxes is ticked, in panel 2, while the box clicked is ticked.
    void CliquerAspect(int16_t panneau, int16_t index, bool coche);
    void CliquerNatal(int16_t index, bool coche, bool maj);   // with Shift: a range
    void ChoisirGenreOrbe(int16_t panneau, int16_t genre);
    // The orb rule that the panel's proportional orbs apply, in words with a trine as example
    // ("Orbe retenue : 100 % de l'orbe natal (un trigone de 07°00 devient 07°00).");
    // empty unless the panel offers orbs and its kind is the proportional orbs.
    QString RegleOrbe(int16_t panneau) const;
    void ChoisirSens(int16_t sens);                           // Conv(0..2)
    // The comment of panel 1 or 2: the options are saved around the pass and put back.
    void EstimerCalculs(int16_t n);
    // What a click on a point or aspect box of panel 1 or 2 shows: the size estimate, or for the
    // risings and settings (310) and the multiple search (296) the days a line of results stands
    // for, the line height (`hauteurLigne`) times the step of the search from the choices on screen,
    // and under start code 1 the years of a page of 42 lines in the comment. The options and slot
    // 1's date are put back; slot 2 keeps the search's first date.
    void AfficherPasParLigne(int16_t n);

    // ---- What the window reads ----
    int16_t commandePrecedente = 0, commandeCarte = 0;
    ReglageCommande reglage;
    QString lettres;                 // LettresOnglets(5)
    int16_t ongletCourant = 1;       // 1-based
    std::array<Panneau, 6> panneaux; // 1..5
    QString titre;
    QString dateDebut;               // TxtDat
    // The second level held a moment another command left there (a partner's birth, a return's
    // moment) when the dialog opened: the start date typed then makes it a moment of the search.
    bool momentLaisse = false;
    bool dureeMultiOfferte = false;  // TxtDur(0)
    QString dureeMulti;
    int32_t texteDureeMulti = 2552;
    // Tab N.
    std::vector<CasePoint> natals;
    bool avecOrbeOffert = false, avecOrbe = false;
    // Tab P.
    int16_t sens = 0, methode = -1, mondZod = 0, latitude = 0, cle = 0;
    bool methodeTertiaireOfferte = false;
    int16_t methodeTertiaire = 0;   // the ticked item of MenMet, -1 when neither is
    bool presetsOfferts = false;
    // The hylegiacal significators of the points menu (menPla(2)), for the primary directions
    // searched alone.
    bool significateursOfferts = false;
    // Presentation.
    bool presentationVisible = false;
    std::array<bool, 5> presentations{};    // ChxPres(0..4) offered
    int16_t presentation = 0;               // code 0, 1, 2, 4, 6
    bool listeDeuxDatesActive = true;
    bool jourSemaine = false, numeroMois = false, gaucheDroite = false;
    bool positionsOffertes = false, positions = false;
    bool ageOffert = false, age = false;
    // The natal aspects column (OptInt 218) and the natal houses of the first and second planet
    // (OptInt 235 and 234) in the results.
    bool aspectsNatalsOfferts = false, aspectsNatals = false;
    bool maison1Offerte = false, maison1 = false;
    bool maison2Offerte = false, maison2 = false;
    bool profectionsDiurnesOffertes = false, profectionsDiurnes = false;
    // Under start code 266 the heliocentric aspectarian to the natal chart (602) offers to keep the
    // natal chart seen from the Earth (ChkDiv, always unticked at the opening;
    // NatalGeocentriqueForce on OK).
    bool natalGeocentriqueOffert = false, natalGeocentrique = false;
    // The aspects measured against the level-3 chart (ChkNiv3: always unticked at the opening,
    // RechercheSurNiveau3 on OK) and the results shown as a converse table (ChkRegresse:
    // ConverseTableauSuivant on OK).
    bool niveau3Offert = false, niveau3 = false;
    QString legendeNiveau3;
    bool converseOffert = false, converse = false;
    // "Change chart data" of the risings and settings (310).
    bool saisieOfferte = false;
    // The form's caption (the menu item's caption, cleaned, for a single command).
    QString legendeFenetre;

    // The boxes of the presentation tab that only a list of dates shows (day of the week,
    // positions, natal aspects, left and right, age, natal houses) are enabled for the two lists;
    // the month number for the table of columns as well.
    // The caption of the natal points frame: the chart the points belong to (the level-3 chart
    // while its box is ticked), then the invitation to choose.
    QString LegendePointsNatal() const;
    // The caption of a technique's frame (t = 1..5). The general and multiple modes name the
    // searches the tab gathers ("Aspectarian : "Transit/Transit" && "Transit/Natal"", the
    // directions with their kinds); a single command leaves it empty but for the risings and
    // settings and the primary directions.
    QString LegendeTechnique(int16_t t) const;
    // Whether the menus of the aspects and of the points apply to the current tab.
    bool MenuAspectsOffert() const;
    bool MenuPointsOffert() const;
    bool CasesListesActives() const;
    bool NumeroMoisActif() const;
    QChar LettreCourante() const;
    int16_t PanneauCourant() const;   // 0 N, 1..5, 6 "1"
    // The height in twips of a line of text at 9.75 points on the chart window's picture (the window
    // measures it; 195 is 13 pixels at 96 dots an inch).
    double hauteurLigne = 195;

private:
    void GererPanneaux(bool charger);
    void ChargerPanneau(int16_t t);
    void LirePanneau(int16_t t);
    DAT1::ContexteEvenements m_evenements;
    int16_t m_derniereCase = -1;
};

// The presentation codes of ChxPres(0..4).
inline constexpr std::array<int16_t, 5> kCodesPresentation{0, 1, 2, 4, 6};

}  // namespace DialogueDates
