#pragma once
// The model of a panel of command buttons, apart from its window: the function screen (columns
// of tiles on a wide background) and the button bar of a chart kind share it. A panel holds its
// button file in memory (panels/FichierBoutons.h) and the buttons shown from it, and every change
// (a button created, deleted, dropped elsewhere, the panel repacked, sorted or generated again)
// writes the whole file once.
//
// What the panel asks of the program (can a command run now, the main window's menu items, the
// texts, the option sets) comes through SourcesPanneau, so that tests give their own.

#include "panels/FichierBoutons.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <array>
#include <optional>
#include <vector>

namespace Metro {

// A menu item of the main window, in the order of its menus.
struct ArticleMenuPanneau {
    QString tableau;     // the menu's item array ("Men1" ...)
    int16_t commande = 0;
    QString legende;     // "-" a separator
};

struct SourcesPanneau {
    // The command can run now (the command table, and its part of the program is built).
    std::function<bool(int32_t commande)> Disponible;
    // The main window's menu items in order.
    std::function<std::vector<ArticleMenuPanneau>()> Articles;
    // A text by number.
    std::function<QString(int32_t numero)> Texte;
    // A random number in [0, 1) for the random colours (default: the palette's own generator).
    std::function<double()> Hasard;
    // Chart bars: the caption of a command's bar button (GetLegendeCommande); an option set
    // (269, 901-999) has a name.
    std::function<QString(int32_t commande)> LegendeBarre;
    std::function<bool(int32_t commande)> JeuOptionsNomme;
    // Chart bars: the command is offered for the chart shown (a generated bar gives a button only
    // then; default: every command that can run).
    std::function<bool(int32_t commande)> OffertBarre;
    // The steps of building the function screen, for the trace boxes of the "STOP2" command line
    // (default: no trace).
    std::function<void(const QString& etape)> Trace;
};

// A button shown.
struct Tuile {
    int16_t commande = 0;
    QString legende;            // "caption|tool tip", as stored (70 characters)
    int32_t couleurTexte = kBlanc;
    int32_t couleurFond = 0;
    Place place;
    bool operator==(const Tuile&) const = default;
};

// Takes the accelerator marks out of a menu caption: "&&" stays one "&", a single "&" goes.
QString SansAccelerateurs(const QString& legende);

class Panneau {
public:
    Panneau(FichierBoutons fichier, SourcesPanneau sources);
    virtual ~Panneau() = default;

    FichierBoutons& Fichier() { return m_fichier; }
    const FichierBoutons& Fichier() const { return m_fichier; }
    const Grille& GrilleBoutons() const { return m_fichier.GrilleBoutons(); }
    const std::vector<Tuile>& Tuiles() const { return m_tuiles; }
    const SourcesPanneau& Sources() const { return m_sources; }
    // The index of the button at a place; -1 none.
    int IndexA(Place p) const;

    // The last row a button may take (LignesMaxEcran, LignesMaxBarre).
    int32_t LignesMax() const { return m_lignesMax; }
    void ChangerLignesMax(int32_t l) { m_lignesMax = l; }

    // A place may hold a button (a bar keeps its four corner blocks free; strict refuses them
    // even when a button stands there).
    virtual bool PlaceValide(Place p, bool strict) const { return GrilleBoutons().DansGrille(p); }

    // Creates a button at a place and stores its record (caption without accelerator marks).
    void CreerBouton(int16_t commande, const QString& legende, int32_t texte, int32_t fond, Place p);
    // The button of the command exists in the file.
    bool ABouton(int32_t commande) const { return m_fichier.ChercherCommande(commande) >= 0; }
    // Deletes button i: its place becomes free in the file; the others stay where they are.
    bool Supprimer(int i);
    // Button i dropped at place `cible`: its own place is freed, a taken target is made room at by
    // moving the following buttons one place forward up to the first free place. False (nothing
    // changed) when the target is not a valid place or there is no room at all.
    bool Deposer(int i, Place cible);
    // Packs every button record again in record order, or sorted by caption, along the slot
    // sequence of the panel; records of commands that cannot run now are kept too.
    void Disposer(bool trier);

    // Writes the file; false when the write failed (reported once by the file).
    bool Enregistrer() { return m_fichier.Enregistrer(); }

protected:
    // The record is a button to show.
    virtual bool EstBoutonCharge(const BoutonMetro& b) const;
    // The slots of a repack, in order; nullopt when the sequence has no place left.
    virtual std::optional<Place> PremiereCase() = 0;
    virtual std::optional<Place> CaseSuivante(Place p) = 0;
    // Reads the buttons from the file records (no caption refresh).
    void Recharger();

    FichierBoutons m_fichier;
    SourcesPanneau m_sources;
    std::vector<Tuile> m_tuiles;
    int32_t m_lignesMax = 11;
};

// The place a dragged button snaps to from its wanted position (twips, relative to the grid's
// origin): the column goes up once the fraction passes 0.7, the row to the nearest; both kept
// within the grid's columns and rows 0 to the last row a button may take.
Place PlaceGlissee(const Grille& g, float x, float y, int32_t derniereLigne);

// ---- The function screen ----

// The sideways shift (twips) of the background whose left edge is at `gauche` for a drag of dx:
// twice the drag, the left edge kept between 2600 and minus the left of the highest used column
// (measured with the column pitch, so that every used column can be reached).
float DecalageDefilement(float gauche, float dx, int32_t derniereColonne);

// The launch mode of a click on a function-screen button: Shift+Ctrl 3, Shift 2, Ctrl 1; a plain
// click the value of "Metr1Click" rounded, when it is 1, 2 or 3, else 3.
int16_t ModeLancement(bool maj, bool ctrl, const QString& metr1Click);

class EcranFonctions : public Panneau {
public:
    EcranFonctions(FichierBoutons fichier, SourcesPanneau sources);

    // ModeReinitEcran: 5 or 6 every menu command, 7 or 8 the internal list; 5 and 7 in random
    // colours, 6 and 8 in the colours of the menu groups.
    int16_t mode = 7;
    // The height of the background picture in twips: the rows that fit (LignesMaxEcran) and
    // where generated columns wrap.
    void ChangerHauteur(float hauteurPic);
    float HauteurPic() const { return m_hauteurPic; }

    // Builds the screen from its file; a missing file, or one with fewer than three buttons,
    // is generated in `mode` (the buttons already there are kept, in their file). When the help
    // button's stored caption is not the current language's, its caption and those of every
    // button read after it are taken again from the menus and written back.
    void Construire();
    // Deletes every button and generates the screen again in `mode`.
    void Reinitialiser();
    // The caption of a command from the main window's menu items, with the colour index of its
    // menu group; false when no item carries the command.
    bool LegendeMenu(int32_t commande, QString& legende, int16_t& indexCouleur) const;
    // The automatic button of a command run: at the first free place, in a random colour or the
    // colour index given. False when the command has a button already or there is no room.
    bool AjouterCommande(int16_t commande, const QString& legende, int16_t indexCouleur);
    // The slot after a place: one row down, or the top of the next column past the picture's
    // height (less 1500 twips) or past row 11.
    Place PositionSuivante(Place p) const;

protected:
    bool EstBoutonCharge(const BoutonMetro& b) const override;
    std::optional<Place> PremiereCase() override { return Place{0, 0}; }
    std::optional<Place> CaseSuivante(Place p) override;

private:
    void Generer();
    void AjouterGenere(int16_t commande, const QString& legende, int16_t indexCouleur, Place& suivante, bool& premier);

    void Tracer(const QString& etape) const
    {
        if (m_sources.Trace) m_sources.Trace(etape);
    }

    float m_hauteurPic = 10000;
};

// ---- The chart bars ----

// The grid of a chart window's bar, from the window's width and height in twips and the window
// frame's width.
struct GrilleBarreCarte {
    int32_t colonnes = 0;     // ColonnesBarre: the last column index
    int32_t lignes = 0;       // LignesBarre: the last row index
    float marge = 0;          // MargeBarre
};
GrilleBarreCarte CalculerGrilleBarre(float largeur, float hauteur, float bordFenetre);
// LignesMaxBarre of a bar of a height (twips): the nearest whole number of (h - 1000) / 500 - 1,
// at most 22.
int32_t LignesMaxBarre(float hauteurBarre);

// The position sequence of a bar's generated buttons: down the columns 0, 1, C-1 and C from row
// 2; `etat` 5 when no column is left.
struct CurseurBarre {
    bool nouvelleColonne = true;
    int16_t etat = 0;
    float x = 0, y = 0;
};
void PlaceSuivanteBarre(const GrilleBarreCarte& g, CurseurBarre& c);

class BarreCarte : public Panneau {
public:
    BarreCarte(FichierBoutons fichier, SourcesPanneau sources, int16_t typeCarte);

    int16_t TypeCarte() const { return m_type; }
    const GrilleBarreCarte& GrilleCarte() const { return m_grille; }
    // The chart window's size changed: a new grid (and the bar's last row).
    void ChangerGrille(const GrilleBarreCarte& g, int32_t lignesMax);

    bool PlaceValide(Place p, bool strict) const override;
    // The next place of the generated layout that PlaceValide accepts; nullopt when none is left.
    std::optional<Place> ChercherPlaceBarre(bool strict, CurseurBarre& c) const;

    // Builds the bar from its file (captions refreshed after a change of language); a file
    // without any button is generated from the default list.
    void Construire();
    // The file deleted and the bar generated anew.
    void Reinitialiser();
    // The automatic button of a command run on this kind of chart.
    bool AjouterCommande(int16_t commande);

protected:
    bool EstBoutonCharge(const BoutonMetro& b) const override;
    std::optional<Place> PremiereCase() override;
    std::optional<Place> CaseSuivante(Place p) override;

private:
    void Generer();

    int16_t m_type;
    GrilleBarreCarte m_grille;
    CurseurBarre m_curseurDisposition;
};

// The eleven bar slots: which slot serves a chart kind. A kind without a slot takes a free one,
// and when all eleven serve other kinds, the one used least recently (whose window is then built
// anew for the new kind, with the new kind's file).
class EmplacementsBarres {
public:
    static constexpr int kNombre = 11;
    // The slot of a kind and whether it changed kind (its old bar must be rebuilt).
    int Emplacement(int16_t typeCarte, bool* reaffecte = nullptr);
    int16_t TypeDe(int slot) const { return m_types[size_t(slot)]; }
    void Liberer(int slot) { m_types[size_t(slot)] = 0; }

private:
    std::array<int16_t, kNombre> m_types{};
    std::array<uint64_t, kNombre> m_usage{};
    uint64_t m_horloge = 0;
};

}  // namespace Metro
