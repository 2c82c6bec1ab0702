#pragma once
// The text destinations of the table output:
// - DestinationTsv writes each row as tab-separated text, the header row first (the developer's
//   tool TableauCommande and the tests read tables this way);
// - DestinationTampon is the text buffer of output mode 11: each cell's text and a blank are
//   appended to LigneCarteCourante, a cell written at column 0 starting a new line. The columns
//   count on from the producer's first cell, row ends or not; only a cell past column 0 that ends
//   its row closes the line (a row ended on its own writes nothing). The caller empties the
//   buffer and reads it afterwards.
//
// Installed for mode 11 by windows/InstallationTableaux; the TSV destination is installed by
// whoever reads it (GestionGrille::InstallerDestination).

#include "core/SortieTableau.h"

#include <QStringList>
#include <QTextStream>

class DestinationTsv : public DestinationTableau {
public:
    explicit DestinationTsv(QTextStream& sortie) : m_sortie(sortie) {}
    void Ouvrir(const QString& titre) override;
    void Colonnes(const std::vector<int16_t>& codes) override { (void)codes; }
    void Cellule(int16_t colonne, const TypCelluleTableau& cellule) override;
    void FinLigne() override;
    void Terminer() override;
    int lignesEcrites() const { return m_lignes; }

private:
    QTextStream& m_sortie;
    QStringList m_ligne;
    int m_lignes = 0;
};

class DestinationTampon : public DestinationTableau {
public:
    void Ouvrir(const QString& titre) override;
    void Colonnes(const std::vector<int16_t>& codes) override { (void)codes; }
    void Cellule(int16_t colonne, const TypCelluleTableau& cellule) override;
    void FinLigne() override {}
    void FinLigneCellule() override;
    void Terminer() override {}

private:
    int m_colonne = -1; // -1: the first cell takes the producer's column
    bool m_finPossible = false;
};
