#pragma once
// What the time, atlas and summer-time services ask of the chart entry forms (charts/), which
// install these functions when their forms are built. Until then (and in tests that install
// their own) an empty function gives the behaviour noted, so that the look-ups still answer.

#include <QString>
#include <cstdint>
#include <functional>

struct ServicesSaisie {
    // Shows a text in the message box of the current entry level, in a colour (RGB value as
    // the program writes it: red 255, black 0, blue &HFF0000&, magenta &HFF00FF&).
    // Default: nothing is shown.
    std::function<void(const QString& texte, int32_t couleur)> AfficherMessageSaisie;
    // Checks and shows a value of the current level: 1 latitude, 2 longitude, 3 UT offset.
    std::function<void(int16_t genre, double valeur)> AfficherCoordonnee;
    // The country of the current level as a normalised key; reports an empty country itself
    // (text 2225) and then gives an empty text. Default: empty.
    std::function<QString()> GetPays;
    // The text of the current level's country box, trimmed. Default: empty.
    std::function<QString()> GetTextePays;
    // The text of the current level's zone box (a divided country's region), trimmed.
    // Default: empty.
    std::function<QString()> GetTexteZone;
    // Reads the current level's longitude, latitude and UT offset into the entry state.
    std::function<void()> LireCoordonneesForm;
    // Clears the current level's message box.
    std::function<void()> ViderNotes;
    // Sets the offset-kind menu and captions of the current level from its automatic box.
    std::function<void(int16_t drapeau)> MenuTypeDecalage;
    // Shows the universal date and time of the current level (force flag).
    std::function<void(bool forcer)> AfficherHeureUT;
    // Caption and tool tip of the current level's UT-offset button.
    std::function<void()> AfficherEtatDecalage;
    // The index of a country name in the entry services' list of countries divided into
    // regions, -1 when absent. Default: -1.
    std::function<int16_t(int16_t mode, const QString& nom)> IndexPays;

    // Controls of the current level.
    std::function<QString()> TagDecalageAuto;                    // CasDutAuto.Tag
    std::function<void(const QString&)> SetTagDecalageAuto;
    std::function<void(int16_t)> SetValeurDecalageAuto;           // CasDutAuto.Value
    std::function<QString()> TexteVille;                          // TxtVil.Text
    std::function<void(const QString&)> SetTexteZone;             // TxtZon.Text
    std::function<QString()> LegendeHeureUT;                      // EtiUT.Caption
    std::function<QString()> LegendeNiveau;                       // NatalEtude.Caption
    std::function<QString()> LegendeSaisieSimplifiee;             // CmdSimpl.Caption
    std::function<bool()> FocusBoutonZone;                        // CmdZon: focus when visible and enabled
    std::function<void()> ViderSelectionNotes;                    // Notes.SelLength = 0
};

inline ServicesSaisie servicesSaisie;

// Colours of the entry forms' messages.
inline constexpr int32_t kCouleurRouge = 255;
inline constexpr int32_t kCouleurNoire = 0;
inline constexpr int32_t kCouleurBleue = 0xFF0000;
inline constexpr int32_t kCouleurMagenta = 0xFF00FF;
