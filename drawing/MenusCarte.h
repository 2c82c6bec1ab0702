#pragma once
// The rows of the chart popup menus (the background menu and a point's item menu), read from
// data files compiled in as resources (donnees/MenuFond.tsv, donnees/MenuPoint.tsv): for each
// entry, the condition under which it shows, its parameter (a command number, a ring count, an
// option set ...) and, for the point menu, its caption (text number, part, prefix, suffix). The
// chart windows evaluate the conditions for the item under the mouse and show the menu through
// the shared model of core/MenusContextuels.h.

#include "core/MenusContextuels.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace Visual {

struct LigneMenuCarte {
    int16_t entree = 0;
    QString condition;
    int16_t parametre = 0;
    int32_t texte = 0;        // caption text number; 0 keeps the caption as loaded
    bool partie1 = false;     // the caption is the text's part before its first "|"
    QString prefixe;
    QString suffixe;
};

// Reads a menu table: tab-separated rows, "#" comments and blank lines skipped. A row whose
// entry or parameter is not a number, or whose entry is outside 0..99, is left out and reported
// in `erreurs` (line number and reason).
std::vector<LigneMenuCarte> LireTableMenu(const QByteArray& contenu, QStringList* erreurs = nullptr);
// The shipped tables (read once).
const std::vector<LigneMenuCarte>& TableMenuFond();
const std::vector<LigneMenuCarte>& TableMenuPoint();

// The caption of a row (empty when its text number is 0).
QString LegendeLigne(const LigneMenuCarte& ligne);
// Shows each row's entry exactly when `montrer` holds for it (entries beyond the menu's size are
// added); re-captions rows that carry a text. Returns the number of rows shown.
int AppliquerTableMenu(MenuContextuelModele& menu, const std::vector<LigneMenuCarte>& lignes,
                       const std::function<bool(const LigneMenuCarte&)>& montrer, bool recaptionner);

}  // namespace Visual
