#pragma once
// The tools palette's state apart from its windows: the captions of its chart-line fields, the
// hemisphere letters, the time-advance controls, and the globals the rest of the program reads
// (the current field, the remembered time advance, the day numbers as entered). Both layouts
// (the tabbed window and the older one) show this model; a change of the model is announced by
// ModelePalette::Instance()'s signal so that the window shown redraws its labels.
//
// Field index: line x 11 + field (line 0 natal, 1 level 2, 2 level 3; field 0 day, 1 month,
// 2 year, 3 hour, 4 minute, 5 second, 6 and 7 longitude degrees and minutes, 8 none, 9 and 10
// latitude degrees and minutes). The older layout has lines 0 and 1 only.

#include "shell/EtatDispatch.h"

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>

inline constexpr int kLignesPalette = 3;
inline constexpr int kChampsParLigne = 11;
inline constexpr int kNombreChamps = 4 * kChampsParLigne;   // line 3 exists for index safety

// ---- The palette's controls as numbers and texts ----
struct ControlesPalette {
    // Captions of the field labels (whole numbers as text) and their existence in the layout.
    std::array<QString, kNombreChamps> LibDat{};
    // Hemisphere letters: [2n] east or west of line n, [2n + 1] north or south.
    std::array<QString, 8> LibNSEW{};
    // Time advance: the step box, the unit caption, the check box, and the frame.
    QString TxtAvceTps = QStringLiteral("1");
    QString LabAvceTps;
    bool ChkAvceTpsVisible = false;
    bool ChkAvceTpsCoche = false;
    bool TxtAvceTpsActif = true;
    bool FramTActif = true;
};
inline ControlesPalette Palette;

// The remembered time-advance controls (fixed-length texts as the chart state files keep them).
struct MemoAvanceTempsType {
    bool CadreActif = true;
    QString Unite = QStringLiteral("      ");      // 6 characters
    bool CaseVisible = false;
    bool CaseCochee = false;                        // the automatic time advance
    bool PasActif = true;
    QString Pas = QStringLiteral("1       ");       // 8 characters
};
inline MemoAvanceTempsType MemoAvanceTemps;

// ---- Globals of the palette ----
inline bool PaletteChargee = false;
inline int16_t ChampPalette = 0;
inline int16_t ValeurChampSelection = 0;
inline bool DefilementChampActif = true;
inline std::array<int16_t, 6> ValeursChamps{};
inline bool PaletteEnConstruction = false;
inline int16_t DelaiSaisieChamp = 0;
inline bool DateChangeePalette = false;
// The moments of the four slots as last entered and as at start-up (JoursJuliensSaisis,
// JoursJuliensInitiaux) are the command layer's (shell/EtatDispatch.h).
inline int16_t CommandeAvanceTemps = 0;
// Command whose help F1 opens, and whose name the title services compose.
inline int16_t CommandeAide = 0;
inline int16_t CommandeTitre = 254;
// A right click's time step (the Shift flags, ModificateursPalette, are the command layer's,
// shell/EtatDispatch.h).
inline int16_t PasDepuisPalette = 0;
inline float PasAvanceTempsClic = 0;
// No command is available while it is set.
inline bool PaletteBloquee = false;
// The page of the tabbed palette shown (1..3), the month and year of the line last clicked.
inline int16_t PagePalette = 1;
inline int16_t MoisPalette = 1;
inline int32_t AnneePalette = 2000;

// Announces changes of the model to the window shown.
class ModelePalette : public QObject {
    Q_OBJECT
public:
    static ModelePalette& Instance();
    void AnnoncerChamps() { emit ChampsChanges(); }
    void AnnoncerAvance() { emit AvanceChangee(); }
    void AnnoncerBip() { ++m_bips; emit Bip(); }
    // Beeps since start (tests read it).
    int Bips() const { return m_bips; }
signals:
    void ChampsChanges();
    void AvanceChangee();
    void Bip();

private:
    int m_bips = 0;
};
