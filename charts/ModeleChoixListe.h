#pragma once
// The list chooser's logic (the window FrmFichiers is its view): the layout that a mode asks for
// (which controls show, their places in twips, the help topic and the explanation), and what the
// buttons do with the list: choose, cancel, search with the full list kept aside in FileFich.tmp,
// the confidential display of chart names, and the deletion of the selected entry.
//
// The caller fills a DemandeChoix (mode, caption, width, the list and its kind); the window shows
// it and hands back a ResultatChoix. A chart list carries its chart items (ChoixListe.h), so a
// deleted entry is the exact line it was made from.

#include "charts/ChoixListe.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace S0A {

// Where each control of the chooser goes (twips) and whether it shows.
struct DispositionChoix {
    bool listeGauche = false, listeDroite = false;
    bool cmdSup = false, imgSup = false, cmdAjouter = false, imgNew = false;
    bool cmdSearch = false, txtSearch = false, cmdSearch2 = false, cmdPrint = false;
    bool chk1 = false, chk2 = false, explication = false;
    int32_t texteExplication = 0;   // 0: none
    int32_t sujetAide = 7100;
    int32_t sujetAideRecherche = 0;   // CmdSearch's own help topic (0: the form's)
    int32_t sujetAideRecherche2 = 0;  // CmdSearch2's
    int32_t unite = 0;              // c: the character unit of the right list
    int32_t largeurListe = 0;       // width of each list
    int32_t gaucheBoutons = 0;      // x
    int32_t gaucheImages = 0;       // the pictures beside the add and delete buttons
    int32_t gaucheListeDroite = 0;  // with both lists
    int32_t gaucheExplication = 0;
    int32_t largeurForme = 0;       // W
    int32_t hautChk = 0;            // top of Chk1 and Chk2
};

// The layout of a mode. `taillePolice` is the lists' font size in points; `simplifiee` the
// simplified entry form is in use; `fichierProtege` Fichiers slot 0 names a protected file;
// `nomFichierCourant` the current chart file (mode 1 shows the print button for .GAM and .DO).
DispositionChoix Disposer(int16_t mode, int16_t listeActive, int16_t genre, int16_t largeurCaracteres, bool simplifiee,
                          bool fichierProtege, const QString& nomFichierCourant, double taillePolice = 8.25);

// What a caller asks of the chooser.
struct DemandeChoix {
    int16_t mode = 1;
    int32_t indexInitial = -1;
    QString legende;
    int16_t largeur = 45;
    int16_t listeActive = 1;     // 0 left (sorted), 1 right (in the order given)
    int16_t genre = 0;           // 0 texts, 1 charts, 2 countries or zones, 3 towns, 4 lexicon lines
    QStringList elements;        // the entries (for charts: filled from `cartes` when empty)
    QList<ElementCarte> cartes;  // chart items of `fichierCartes` (genre 1)
    QString fichierCartes;       // full path of the listed chart file (genre 1)
    bool simplifiee = false;
    QString legendeAjouter;      // caption of the add button (mode 6), empty: text 2078
    // The search of modes 2, 3 and 4 (countries, regions, towns): the entries found. Default: none.
    std::function<QStringList(int16_t mode, const QString& texte)> rechercher;
    // The extended town search (mode 4). Default: none.
    std::function<QStringList(const QString& texte)> rechercherPlus;
    // Deletes a town or a lexicon line; true when the chooser stays open. Default: nothing is
    // deleted and the chooser stays open.
    std::function<bool(const QString& element)> supprimerElement;
    // Adds a town or a lexicon line: nothing when cancelled (the chooser stays open), else the
    // text to hand back (a leading blank marks a new town; empty when the new town is kept out
    // of the place file, the chooser then closing with no choice). Default: nothing.
    std::function<std::optional<QString>()> ajouter;
    // The list as its file holds it, read again after an entry was added or deleted (lexicon
    // lines, kept in name order by the file). Default: an added entry goes to the end of the list
    // and a deleted one is taken out of it.
    std::function<QStringList()> relire;
};

// While a chooser window is loaded the chart command is 7100; when it goes the command becomes
// CommandePrecedente. The windows hold one of these for their lifetime.
struct CommandeChoixOuvert {
    CommandeChoixOuvert();
    ~CommandeChoixOuvert();
    CommandeChoixOuvert(const CommandeChoixOuvert&) = delete;
    CommandeChoixOuvert& operator=(const CommandeChoixOuvert&) = delete;
};

struct ResultatChoix {
    QString tag;                 // the chosen entry, empty when none
    bool annule = true;          // DialogueAnnule
    int32_t index = -1;          // index of the chosen entry in the list
    ElementCarte carte;          // the chosen chart (genre 1)
    bool fichierActif = false;   // mode -2: the box "make it the active chart file" was ticked
};

class ModeleChoixListe {
public:
    explicit ModeleChoixListe(DemandeChoix demande);
    const DemandeChoix& demande() const { return m_demande; }
    const QStringList& elements() const { return m_elements; }
    int32_t selection() const { return m_selection; }
    void selectionner(int32_t index);
    bool supprimerPermis() const { return m_supprimerPermis; }
    bool confidentiel() const { return m_confidentiel; }
    bool fichierActif() const { return m_fichierActif; }
    void setFichierActif(bool oui) { m_fichierActif = oui; }

    // OK, a double click or Enter: the entry at the selection (empty when none).
    ResultatChoix choisir();
    ResultatChoix annuler() const;
    // Search: the full list is saved to FileFich.tmp once, then the list holds what was found; an
    // empty text brings the saved list back. Modes 2 and 3 that find nothing show text 4332 and
    // bring the full list back.
    void rechercher(const QString& texte);
    void rechercherPlus(const QString& texte);
    // Adds back the saved full list (after a search).
    void recharger();
    // The right button on the search button: the full list as it stood before the first search,
    // in place of what the list shows (nothing changes before a search).
    void rechargerTout();
    // Confidential display of chart names (mode 1): stored as "Confidential", the list refilled.
    void setConfidentiel(bool oui);
    // The question before a deletion: by kind, the colon, two line breaks and the entry.
    QString questionSuppression() const;
    // Deletes the selected entry; false when the chooser must close without a choice (the chart
    // file is empty or the deletion failed, or a town was deleted). A chart is deleted from the
    // listed file, which becomes the current file and, cleaned, the level's file-settings line.
    bool supprimer();
    // The add button: true when the chooser closes, handing `resultat` back. The chart command
    // is 0 while the add dialog is open.
    bool ajouter(ResultatChoix& resultat);

private:
    void remplirCartes();
    DemandeChoix m_demande;
    QStringList m_elements;
    QList<ElementCarte> m_cartes;
    int32_t m_selection = -1;
    bool m_supprimerPermis = false;
    bool m_listeSauvee = false;
    bool m_confidentiel = false;
    bool m_fichierActif = false;
};

}  // namespace S0A
