#pragma once
// What the aspect search asks of the subsystems above it (chart drawing, table windows, text
// modules, date searches, strengths, chart windows, command dispatch). Each owner installs its
// function at start-up; a missing one gives the least answer noted, so that the search runs
// (and is tested) on its own.

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace ASP {

// One accepted aspect as the outputs receive it.
struct SortieAspect {
    int16_t code = 0;
    int16_t slotA = 0, pointA = 0, slotB = 0, pointB = 0;
    double positionA = 0, positionB = 0;   // degrees
    QString texteA, texteB;
    float ecart = 0;       // signed difference, degrees
    float deviation = 0;   // distance to the exact angle, degrees
    float orbe = 0;        // degrees
    int16_t etat = 1;      // -1 applying, 0 separating, 1 not determined
    bool dissocie = false;
};

struct ServicesAspects {
    // Chart drawing: draws the aspect line of an accepted aspect. Default: nothing drawn.
    std::function<void(const SortieAspect&)> DessinerLigneAspect;
    // Aspect tables: one table row of an accepted aspect. Default: nothing written.
    std::function<void(const SortieAspect&)> EcrireAspectGrille;
    // Text modules: one listing line of an accepted aspect. Default: nothing written.
    std::function<void(const SortieAspect&)> LibelleAspectListe;
    // Table window: adds the aspect's glyph to the current cell (index and parallel tables).
    // Default: nothing written.
    std::function<void(const SortieAspect&)> AjouterGlypheCellule;
    // Strengths: the weight of an aspect. Default: nothing counted.
    std::function<void(int16_t pointA, int16_t pointB, float deviation, float orbe)> PoidsAspect;
    // Date searches: records an event of the running search (value in degrees, positions in
    // radians, the first point first). Default: nothing recorded.
    std::function<void(int16_t code, const QString& libelle, double positionA, double positionB,
                       double valeur, int16_t premierPoint, int16_t secondPoint)>
        EnregistrerEvenement;
    // Date searches: the search writes a list of dates. Default: false.
    std::function<bool()> SortieListeDates;
    // Date searches: the natal aspects are shown. Default: true.
    std::function<bool()> AspectsNatalsActifs;
    // Command dispatch: the command is an interpretation text; an interpretation text other than
    // the dated ones. Default: false.
    std::function<bool(int16_t commande)> EstCommandeTexte;
    std::function<bool(int16_t commande)> EstTexteNonDate;
    // Command dispatch: a dated transit text (35, 424, 444, 590) and a date search measured
    // against the natal chart; such commands keep the longitudes on the domitude chart.
    // Default: false.
    std::function<bool(int16_t commande)> EstTexteDatesTransits;
    std::function<bool(int16_t commande)> EstRechercheDatesNatal;
    // Command dispatch: the command draws a wheel. Default: false.
    std::function<bool(int16_t commande)> EstCommandeRoue;
    // Command dispatch: the command of a chart letter for command 120. Default: 120 itself.
    std::function<int16_t(int16_t commande)> CommandeDeCodeLettre;
    // Chart windows: the point that a special code stands for (codes up to 22 are points).
    // Default: the code itself up to 22, else -1.
    std::function<int16_t(int16_t code)> PointDeCodeSpecial;
    // Chart windows: the slot whose aspects the level of a command draws. Default: the first
    // slot of SlotsAspects.
    std::function<int16_t(int16_t commande)> SlotNiveauAspects;
    // Command dispatch: the command whose point selection applies to an entry slot. Default:
    // the command of the chart level that enters the slot, 254 when none.
    std::function<int16_t(int16_t slot)> CommandeDeNiveauSaisie;
    // Chart lists: the records of the current point-list file (code, position in radians,
    // name). Default: none.
    struct EnregistrementListe {
        int16_t point = 0;
        double position = 0;
        QString nom;
    };
    std::function<std::vector<EnregistrementListe>()> ListePointsFichier;
    // Command dispatch: the slot whose aspects a command uses (0 for single-chart commands, 2
    // otherwise). Default: slot 0.
    std::function<int16_t(int16_t commande)> NiveauAspectsCommande;
    // Chart parameters: slot 2 is a converse chart. Default: false.
    std::function<bool()> EstConverse;
};

inline ServicesAspects ServicesVoisinsAspects;

}  // namespace ASP
