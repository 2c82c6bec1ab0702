#pragma once
// The Uranian texts by key: the module of the Uranian texts ("HlvTxt", "HlvTx2" for the midpoint
// lists 412, 414, 426 and 451) in the text language, the texts of one or more keys shown in the
// keyed-text window under their titles, the key of the selected cells of a midpoint table, and a
// row caption copied into the search box of the single-text window.
//
// Installs, through UranienFenetres::Installer, the hooks ServicesActionsMenus.ChoisirModuleUranien,
// TexteUranienParCle, TexteCelluleMiPoint and RechercherTexteUranien.

#include <QString>
#include <cstdint>

namespace TextesUraniens {

// LangueTextes = the text language chosen in a text window (the interface language when none),
// FamilleTextes = 3, the point codes of keys (TableAbreviations) in that language, NomModuleTexte = "HlvTx2" for the midpoint lists 412, 414, 426 and 451 (the
// module line kept), else the module of family 3; FichierTexteCourant = its file ("" when missing).
void ChoisirModuleUranien();

// Shows the texts of the keys ("|" between keys, the n-th title with the n-th key) in the keyed-
// text window captioned with the titles. A missing module: text 1574 in a message box titled with
// the module's name, nothing shown.
void TexteUranienParCle(const QString& clefs, const QString& titres);

// The key of a group of selected cells of a midpoint table: the value (from 3 characters before
// the first degree sign) cut off; in the joined layout the text as it is; in the key column of the
// single-text tables (506, 507) trimmed; otherwise the signs ("+" and "-" for the tables 505 and
// 514, "=", "/" and "\" for the others) turned into blanks, the blanks made single, the first 7
// characters kept.
QString CleCellulesMiPoint(const QString& selection, bool joint, int colonne, int16_t commande);

void Installer();

}  // namespace TextesUraniens
