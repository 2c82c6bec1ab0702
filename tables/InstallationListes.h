#pragma once
// Wires the listing output into the program at start-up: the listing destination of the table
// output for modes 2 (printed listing) and 3 (listing file); the listing routines into the hooks
// of the headings (ServicesDesTitres.ImprimerLigne, ImprimerLigneAjustee, PreparerPolicesImprimante,
// PiedDePage) and of chart printing (ServicesImpression.FinDocumentImprimante, FormatPapier,
// NomPolicePapier). Called once by Programme::InstallerServicesFenetres.

#include <QSizeF>

namespace Listes {

void Installer();

// The paper factor of a sheet of the given size in millimetres (either orientation): its width
// over an A4 sheet's, with the fixed factors 2 for A3 and 0.5 for A5.
float FacteurPapier(QSizeF millimetres);

}  // namespace Listes
