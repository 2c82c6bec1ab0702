#pragma once
// The Uranian texts by key: the module of the Uranian texts ("HlvTxt", "HlvTx2" for the midpoint
// lists 412, 414, 426 and 451) in the text language, the texts of one or more keys shown in the
// keyed-text window under their titles, the key of the selected cells of a midpoint table, and a
// row caption copied into the search box of the single-text window.
//
// Installs, through UranienFenetres::Installer, the hooks ServicesActionsMenus.ChoisirModuleUranien,
// TexteUranienParCle, TexteCelluleMiPoint and RechercherTexteUranien, and the text creation's
// GestionShowTextes::ServicesCreation.AjouterClefsUraniennes.

#include <QString>
#include <cstdint>

namespace TextesUraniens {

// LangueTextes = the text language chosen in a text window (the interface language when none),
// FamilleTextes = 3, the point codes of keys (TableAbreviations) in that language, NomModuleTexte = "HlvTx2" for the
// midpoint lists 412, 414, 426 and 451 (the module line kept), else the module of family 3; FichierTexteCourant = its
// file ("" when missing).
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

// The keys of the planetary pictures A/B = C of the natal chart on the 22.5-degree dial (the
// midpoint tree of the chart window's point list), in section 0 of the document: the pictures of
// each point C ticked in the module's choice line (every C under start code 246), each formula once
// (the script codes in the Uranian order), with its title entry when the titles are asked
// (OptInt(14) = 1), only the first formula of each C with OptInt(184); with the calculation details,
// the module's file, each picture's detail line and the note of a formula met before. Runs in dial
// mode: the user's options and point selections come back whole, and the aspect slots too.
void TexteMiPointsRtf();

// The detail line of a picture: "C=A/B : c.=.m (sign orb)", the positions on the dial and the orb
// in degrees (format 4), the sign "-" when the midpoint stands before C.
QString LigneDetailPicture(int16_t a, int16_t b, int16_t c, double positionC, double positionMilieu, double orbe);

void Installer();

}  // namespace TextesUraniens
