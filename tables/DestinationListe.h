#pragma once
// The listing destination of the table output (output modes 2, the printed listing, and 3, the
// listing file): each row becomes one listing line, its cells separated by TABs in their columns
// (a missing cell leaves its field empty), written through PO::ImprimerLigne. On the printer a
// table that starts a listing (PO::LignesPage -1) sets the printer's fonts up and starts page 1,
// and a row that would pass the foot of the page starts the next one (footer, page break,
// header). The caller ends the listing with a line of code 99, as for any listing.
//
// Installed for modes 2 and 3 by tables/InstallationListes.

#include "core/SortieTableau.h"

#include <QStringList>

class DestinationListe : public DestinationTableau {
public:
    void Ouvrir(const QString& titre) override;
    void Colonnes(const std::vector<int16_t>& codes) override { (void)codes; }
    void Cellule(int16_t colonne, const TypCelluleTableau& cellule) override;
    void FinLigne() override;
    void Terminer() override;

private:
    int16_t m_mode = 3;   // the output mode when the table was opened
    QStringList m_ligne;
    bool m_cellules = false;
};
