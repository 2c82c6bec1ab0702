#pragma once
// Small services of the chart windows' popup menus: the option-set entries of the two background
// menus, the submenu of Uranian pictures of a point, the chart-logo, table-logo and rosette menus
// and what their entries do (stepping the drawing type and the glyph styles, one table redraw with
// another symbol font, the description of the title block), the distance of a mouse position from
// the centre of the drawing surface and the entry slot of a level for the click-zone search.
//
// The menus are the shared model of core/MenusContextuels.h: the builders here fill its entries,
// and the logo and rosette menus are shown through ServicesMenus.Afficher. Entries left over from
// an earlier, longer fill are hidden and emptied, never shown with stale captions.
//
// Redraws and the title-block description go to the command layer through ServicesMenusCarte
// (installed by the chart-window forms, windows/ImpressionCarteForms.h).

#include <QString>
#include <cstdint>
#include <functional>

// True while the display was changed from the chart itself (the redraw keeps the drawing type).
inline bool StyleAffichageTemporaire = false;
// While true, commands run again from a menu of the chart or table skip their option dialogs.
inline bool SansDialogues = false;
// The list or table command of the current window (the redraws of the logo menus keep it).
inline int16_t CommandeListeCourante = 254;

struct ServicesMenusCarte {
    // Computes and draws CommandeCourante. Default: nothing.
    std::function<void()> CalculerAfficherCourant;
    // The command kept in the descriptor of the current table window and the first flag word of
    // that descriptor. Defaults: CommandeListeCourante and 0.
    std::function<int16_t()> CommandeTableauCourant;
    std::function<int16_t()> DrapeauTableauCourant;
    // Description of the item under the mouse (both flags true). Default: empty.
    std::function<QString()> TexteZone;
    // Shows a text in the pop-up text window with a caption. Default: the shared pop-up text window.
    std::function<void(const QString& titre, const QString& texte)> AfficherPopUpTexte;
    // The next aspect line under the last tooltip position, searching the aspect zones from entry
    // `depuis` of the aspect list on; -1 when there is none. Default: -1 (one aspect is named).
    std::function<int16_t(int16_t depuis)> AspectSuivant;
    // The choice window in its axis mode with an option preselected (it checks the options whose
    // tag equals that option's tag). Default: nothing is shown.
    std::function<void(int16_t entree)> AfficherChoixAxe;
};
inline ServicesMenusCarte ServicesMenusCartes;

namespace Visual {

// Option-set entries 34..44 of the chart background menu and 16..26 of the dial background menu.
void CocherMenuJeuOptions();
void RemplirMenuJeuxOptions();

// The Uranian pictures submenu for the point IndexZoneTrouvee (entries for the points shown on
// the current slot); later entries are hidden and emptied. Returns the number of entries filled.
int RemplirMenuFiguresUraniennes(int16_t point);

// The drawing type that follows `type` (12 and 16 are skipped, 22 and above wrap to 0).
int16_t TypeDessinSuivant(int16_t type);

// Chart-logo menu: captions then shows it.
void PreparerMenuLogoCarte();
void AfficherMenuLogoCarte();
// k = 0 drawing type, 1 point glyphs, 2 sign glyphs (then a redraw), 3 the title-block description.
void ChangerStyleAffichage(int16_t k);

// Table-logo menu and the one-time symbol-font redraw of the current table.
void PreparerMenuLogoTableau();
void AfficherMenuLogoTableau();
void ChangerPoliceSymboles(int16_t k);

// Rosette menu and its message.
void PreparerMenuRosace();
void AfficherMenuRosace();
// "1" for 0 and 1, "2" for 2; an empty text (nothing shown) otherwise.
QString TexteMessageEssai(int16_t k);
void MessageEssai(int16_t k);

// The text block of the aspects under the mouse, from entry `index` of the aspect list: for each
// aspect line found there, its name and notation, the two points with their chart labels, the
// state (applying, separating; nothing for any other state) and the orb; blocks separated and
// ended by a line of 20 dashes. SlotCourant is left at the slot of the last point named.
QString TexteAspectsPoint(bool detaille, int16_t index);

// The technique text of a chart slot: the full name of a composite or synastry chart, else the
// description of the slot's command (in the two- and three-picture layouts the remembered command
// of the level the slot enters; command 85 is described as 256).
QString TexteTechniqueNiveau(int16_t slot);

// The axis choice of the choice window (mode 2) with the axis `entree` preselected, through
// ServicesMenusCartes.AfficherChoixAxe.
inline int16_t ModeEcranChoix = 0;
void AfficherChoixAxe(int16_t entree);

// -1 for slot 0 on levels 1 and 2, else the slot.
int16_t GetSlotSaisieNiveau(int16_t slot);

}  // namespace Visual
