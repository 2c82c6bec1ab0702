#pragma once
// The printer options dialog's logic (FrmImprimante): the printer column (the installed printers,
// black or colour, orientation, the print qualities the printer really offers, copies) and the
// chart page options beside it (frames, thicker lines, where the chart data go, the chart and dial
// sizes, what is printed below the chart, backgrounds, date, margin, technical information, the
// page footer). The model is read from the option slots at opening, keeps the controls' states
// and the rules that tie them together while the dialog is open, and writes the option slots and
// the printer at OK only; the dialog (windows/FrmImprimante) shows it.
//
// The printer is reached through Imprimantes, the platform's printer layer (a QPrinter in the
// program, a fake in the tests); what the command layer answers about the chart on show is given
// at opening in a Contexte, so that this layer needs nothing above it.
//
// Owns DialogueImprimanteFerme and NombreCopies.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// The printer options dialog has closed (accepted or not) since the print command or the options
// loop cleared it.
inline bool DialogueImprimanteFerme = false;
// How many times the print command prints the chart (1 at each opening of the dialog).
inline int16_t NombreCopies = 1;

namespace OptionsImprimante {

// The platform's printer layer as the dialog uses it.
class Imprimantes {
public:
    virtual ~Imprimantes() = default;
    // Device names of the installed printers, in the system's order.
    virtual QStringList Noms() const = 0;
    // Device name of the current printer (empty when there is none).
    virtual QString Courante() const = 0;
    // Printer i of the list becomes the current printer.
    virtual void Choisir(int index) = 0;
    // 1 portrait, 2 landscape.
    virtual int16_t Orientation() const = 0;
    virtual void DefinirOrientation(int16_t orientation) = 0;
    // The print quality read back: -1 draft to -4 high, or a resolution in dots per inch; below 1
    // when the driver reports no resolution.
    virtual int32_t Qualite() const = 0;
    virtual void DefinirQualite(int32_t qualite) = 0;
    // The device's own resolution in dots per inch (1440 / TwipsPerPixelX).
    virtual int32_t ResolutionPeripherique() const = 0;
    // Colour printing (true) or monochrome.
    virtual void DefinirCouleur(bool couleur) = 0;
};

// What the command layer answers about the chart and the window being printed, at opening.
struct Contexte {
    int16_t codeDemarrage = 0;
    int16_t commandePrecedente = 0;   // 265 from the Options menu, 554 biorhythms, 587 text product
    int16_t commandeCarte = 0;
    int16_t commandeFenetreCarte = 0;
    int16_t commandeCalcul = 0;       // command of the active table window
    int16_t dialogueOptionsSuivant = 254;
    bool retourParametresCarte = false;
    int16_t typeDisposition = 0;
    int16_t harmonique = 1;
    bool commandeRoue = false;        // the chart window's command draws a wheel
    bool carteLocale = false;         // ... or a local chart
    bool commande458Affichee = false; // a level of the chart shows command 458
    bool tableauImprime = false;      // a table window is printed
    bool cadranNonUranien = false;    // the chart is drawn as a dial
    bool dessinCadran = false;        // the drawing type is a dial
    bool paysageParDefaut = false;    // the chart window's command prints in landscape by default
    bool reglette = false;            // the graduated strip is printed
    bool tailleFixe = false;          // the chart has a fixed size
    bool sansDonneesEnLigne = false;  // the chart cannot show its data on one line
    bool sansDonneesDansAngles = false;
    // The command table allows command c (its title exists).
    std::function<bool(int16_t)> commandeOfferte;
    // Command c shows a table or a list rather than a wheel.
    std::function<bool(int16_t)> commandeNonRoue;
};

struct Controle {
    QString legende;
    bool visible = true;
    bool actif = true;
    bool coche = false;
};

struct CommandeBas {
    int16_t commande = 0;
    Controle bouton;
};

class Modele {
public:
    Modele(Imprimantes& imprimantes, Contexte contexte);

    // The load of the dialog: every control from the option slots and the printer.
    void Charger();

    // Handlers.
    void ChoisirImprimante(int index);
    void ChoisirOrientation(bool paysage);
    void ChoisirQualite(int k) { qualite = k; }
    void ChoisirDonnees(int i) { donnees = i; }
    void ChoisirTaille(int i);
    void ChoisirCommande(int i);
    void CocherFondCarte(bool coche);
    void CocherEncadrer(bool coche) { encadrer.coche = coche; }
    // The typed chart size: on each change, and when the box is left (false: refused, the text
    // is back to what it was before the typing).
    void EntrerDimension();
    void ChangerDimension(const QString& texte);
    bool QuitterDimension();
    // The footer text with the refused characters (comma, double quote) dropped.
    static QString FiltrerBasDePage(const QString& texte);

    // The probing of the qualities: fills qualites, selects one, returns the visible count.
    int MajChkQuality();
    // The rules that tie the chart page controls together.
    void CasImpEncadrerEnabled(bool fondConsidere);
    void CadBasCarteVisible();
    void ChkFondVisible();

    // The closing: OK (true) writes the option slots and the printer; any other way (Cancel, the
    // close box, an Options menu item) writes nothing. Sets DialogueAnnule,
    // DialogueImprimanteFerme and CommandeOptions; the caller saves the options file when
    // accepted.
    void Fermer(bool ok);

    // ---- Controls ----
    QStringList imprimantes;          // ChxIp captions
    int indexImprimante = -1;
    bool noir = false;                // ChxImpNoir(0)
    bool paysage = false;             // ChxOrient(1)
    std::array<Controle, 5> qualites; // ChkQualite(0..4)
    int qualite = -1;
    bool cadreQualiteVisible = false;
    bool boutonConfiguration = false; // CmdImp (start code 126)
    bool copiesVisibles = false;      // TxtCopies (start code 980)
    QString copies = QStringLiteral("1");

    bool cadreCielVisible = true, cadreCielActif = true; // CadIPCiel
    Controle encadrer, doublerTrait, imprimerDate, margeGauche, infoTech, fondCarte, fondGrille;
    Controle cercleInterieur, reductionTableau;          // ChkDial, ChkRedTab
    bool cadreDonneesVisible = true;
    std::array<Controle, 3> boutonsDonnees;              // values 1, 0, 2
    int donnees = -1;
    QString dimension;                                   // TxtDim
    bool dimensionActive = true, etiDimActive = true;
    bool libelleTailleCadranVisible = false;
    std::array<Controle, 5> tailles;
    int taille = 0;
    std::vector<CommandeBas> commandes;                  // ChxCmde
    int commande = -1;
    bool cadreBasVisible = false, cadreBasActif = true;
    QString basDePage;                                   // TxtPerso
    bool basDePageVisible = true;

    bool OptionsCarteActives() const { return m_optionsCarte; }

private:
    int32_t ResolutionLue(int32_t q) const;

    Imprimantes& m_imprimantes;
    Contexte m_c;
    bool m_chargement = false;
    bool m_optionsCarte = false;
    bool m_cadran = false;          // a dial that is no Uranian chart
    QString m_dimensionAvant;
    int32_t m_qualiteCourante = 0;
    std::array<int32_t, 5> m_resolutions{};
};

} // namespace OptionsImprimante
