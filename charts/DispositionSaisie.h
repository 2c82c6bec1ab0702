#pragma once
// Where the controls of the two entry forms stand, in twips, computed as numbers before they are
// applied to the widgets: the designed places of the natal column (a table compiled in from
// donnees/DispositionSaisie.tsv), moved one column to the right for each further level, and the
// row of the six date and time boxes laid out in the language's date order.

#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace DispositionSaisie {

// The designed place of a control of the natal column or of the shared controls ("CmdOk0",
// "Sx1" inside its frame, "Form"); empty when the form has no such control.
std::optional<QRect> Dessin(const QString& controle, bool simplifiee);
// The place of a control of level 0..2: the natal place moved by the column offset (the natal
// separator's x plus 60 twips, once per level).
std::optional<QRect> Position(const QString& controle, int niveau, bool simplifiee);
// The offset of one column: 4320 twips in the full form, 5220 in the simplified form.
int DecalageColonne(bool simplifiee);
// The box (Txts) or its caption (EtiS, same left and width) of field k (0 day .. 5 second) of a
// level, and its scroll bar (BV1S), for a date order of three letters J, M, A.
QRect CaseDate(int k, int niveau, bool simplifiee, const QString& ordreDate);
QRect BarreDate(int k, int niveau, bool simplifiee, const QString& ordreDate);
// Under start code 45 every control of the full form but its lines and menus stands at 1.2
// times its designed top, and its labels and check boxes are also 1.2 times as high; the
// simplified form keeps its design.
bool HautsAgrandis(bool simplifiee);
// A designed top (or a label's or check box's height) as the form in use has it.
int Agrandir(int twips, bool simplifiee);
// The short offset text beside the offset button of the simplified form's levels 2 and 3: a text
// longer than 12 characters keeps its end from the word that holds its last "h" (the hours).
QString LegendeDecalageCourte(const QString& legende);
// Pixels of a length in twips at a logical DPI.
int Pixels(int twips, double dpi);
// A caption cut at its blanks into the fewest lines, at most `lignes`, none wider than `largeur`
// as `mesure` measures a line, the lines as even as possible (the designed buttons and check
// boxes are tall enough for two lines of their captions). Empty when it cannot be done.
QStringList CouperLegende(const QString& texte, int largeur, int lignes,
                          const std::function<int(const QString&)>& mesure);

}  // namespace DispositionSaisie
