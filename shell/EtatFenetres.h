#pragma once
// The state of each chart window, kept apart while the program holds one set of global chart
// arrays: the current window's chart state goes to the chart-state file "CarteNN.tmp" and its
// options to "OptNN.tmp" in DossierTemp (NN the window's number, "AA" for the lesson window),
// and both are read back when the window becomes current again. The same chart-state routine
// writes and reads other snapshots under other names ("Appliquer.Tmp", "SpecialFeMemo.tmp" ...),
// and "Zoom.Tmp" keeps the window's display record while the enlarged view overwrites it.
//
// A chart-state file is binary, little-endian, without header: three blocks at fixed places,
// 24,137 bytes in all (see DispositionEtatCarte for the members of each block). Files are written
// whole through core/FichierUtilisateur (temporary file, then rename); a file is read only when
// it has exactly its size and its values are those of a chart state (commands, slots and levels
// in range): a cut or foreign file is refused with a message and changes nothing.
//
// What belongs to windows not built here (the tools palette's time-step controls, creating a
// chart window) is reached through ServicesEtat, installed by their owners.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace EtatFenetres {

inline constexpr int kNombreFenetresCarte = 10;
// Sizes of the three blocks of a chart-state file and where each begins (from 0).
inline constexpr int kTailleEtatCarte = 12393;
inline constexpr int kTailleZoomCarte = 7614;
inline constexpr int kTailleTextesCartes = 4130;
inline constexpr int kDebutZoomCarte = kTailleEtatCarte;
inline constexpr int kDebutTextesCartes = kTailleEtatCarte + kTailleZoomCarte;
inline constexpr int kTailleFichierEtat = kTailleEtatCarte + kTailleZoomCarte + kTailleTextesCartes;

}  // namespace EtatFenetres

// One character per chart-window position: "-" never used since start-up, "1" open, "+" closed.
inline QString EtatFenetresCarte = QStringLiteral("----------");
// The current chart window (0..9, -1 none) and the one whose state was saved last.
inline int16_t FenetreCarteCourante = 0;
inline int16_t FenetreCarteSauvee = -1;
// After a save or restore: [0] the lesson window's names were chosen, [1] a chart window's.
inline std::array<bool, 2> SauvegardeLecon{};
// No window state is saved or restored (start-up, the transits text run).
inline bool SauvegardeSuspendue = false;
// The chart state is to be written: set before a write, cleared by it.
inline bool EtatCarteModifie = false;
// The display record of the chart window (drawing-surface offsets and click zones, laid out by
// the chart windows); kept whole here and written to the chart-state files and Zoom.Tmp.
inline QByteArray ZoomCarte(EtatFenetres::kTailleZoomCarte, '\0');
// The tools palette's time-step state, saved with each window: its frame enabled (older palette),
// its check box visible and ticked, its amount box enabled, the amount and the unit texts.
struct EtatPasPalette {
    bool cadreActif = false;
    bool caseVisible = false;
    bool caseCochee = false;
    bool montantActif = false;
    QString montant;   // 8 characters
    QString unite;     // 6 characters
};
inline EtatPasPalette PasPalette;

namespace EtatFenetres {

// Services of the windows, installed by their owners.
struct ServicesEtat {
    // Tools palette: copies its time-step controls into PasPalette (save) or back (restore).
    // Default: nothing.
    std::function<void()> SauverPasPalette;
    std::function<void()> RestaurerPasPalette;
    // Tools palette: refreshes its chart indicator, lays itself out again when the older palette
    // is shown, and refreshes its tool tips and its list of charts. Default: nothing.
    std::function<void()> RafraichirPalette;
    // Chart windows: creates a chart window, which becomes current. Default: nothing.
    std::function<void()> CreerFenetreCarte;
};
inline ServicesEtat Services;

// The chart state as the bytes of the chart-state file (24,137 bytes).
QByteArray OctetsEtatCarte();
// Checks bytes as a chart-state file; "" when they are one, else the reason.
QString VerifierEtatCarte(const QByteArray& octets);
// Takes the chart state from checked bytes (VerifierEtatCarte gave "").
void AppliquerEtatCarte(const QByteArray& octets);

// The file names of a chart window (0..9) and of the lesson window (-1 gives "AA").
QString NomFichierEtat(int16_t fenetre);
QString NomFichierOptions(int16_t fenetre);

}  // namespace EtatFenetres

namespace AS {

// Saves (restaurer false) or restores the state of the current chart window, or of the lesson
// window in output mode 12. Nothing with `passer` non-zero, while saves are suspended or while
// command 337 runs.
void SauverChargerSession(int16_t passer, bool restaurer);
// Reads (lire) or writes (when EtatCarteModifie is set, which it clears) the chart-state file
// DossierTemp + nom. A missing file read changes nothing; a cut or foreign one is refused with a
// message and changes nothing. True when the file was read or written.
bool LireEcrireEtatCarte(const QString& nom, bool lire);
// Reads (lire non-zero) or writes Zoom.Tmp: the display record alone.
bool LireEcrireZoom(int16_t lire);
// Makes a chart window current when the current one is not open; with `creer`, creates one when
// none is open.
void ChoisirFenetreLibre(bool creer);

}  // namespace AS
