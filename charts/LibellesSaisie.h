#pragma once
// The captions and tool tips of the two entry forms, by control name, in the language in use.
//
// LibellerChampsSaisie gives those of the natal column (levels 2 and 3 take the same by copy),
// LibellerFormSaisie those of the window, the shared buttons, the small level buttons and the
// picture, and captions the menus (charts/MenusSaisie.h). The windows apply them to their
// controls (charts/forms/MenusFenetreSaisie).

#include <QHash>
#include <QString>

struct LibelleControle {
    QString legende;
    QString infoBulle;
    bool aLegende = false;
    bool aInfoBulle = false;
};

using LibellesSaisie = QHash<QString, LibelleControle>;

namespace S0A {

// " :" or ":" (English) after a caption.
QString DeuxPointsLangue();
// The natal column's captions and tool tips; tool tips only when `infoBulles`. Control names
// are those of the forms ("CmdFichier", "Sx0", "EtiSa1", "TxtSa2" ...).
LibellesSaisie LibellerChampsSaisie(bool simplifiee, bool infoBulles);
// The window ("Form"), the shared buttons ("CmdOk0" ...), the level buttons and "Image1";
// also captions the menus.
LibellesSaisie LibellerFormSaisie(bool simplifiee);
// The tool tip of a level's name-search button: the typed name and the folder of the level's
// chart file, each in double quotes.
QString InfoBulleRechercheNom(const QString& nom, const QString& cheminFichier);
// The tool tips of a level's town-search buttons: ">" names the typed town and the country (the
// zone when the country is empty), ">>" the typed town searched in every country.
QString InfoBulleRechercheVille(const QString& ville, const QString& pays, const QString& zone);
QString InfoBulleRechercheVillePartout(const QString& ville);

}  // namespace S0A
