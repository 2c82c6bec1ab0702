#pragma once
// A table laid out in memory before it is written row by row through the table output: the
// tables whose blocks stand side by side (one block of columns a chart level) are filled a block
// at a time, then written a row at a time. Cells never set are written as the empty-cell mark
// ".", except in the blank row and in a table that cannot be sorted; a cell set to an empty text
// stays empty.

#include "core/SortieTableau.h"

#include <algorithm>
#include <map>
#include <utility>

class GrilleMemoire {
public:
    void Mettre(int ligne, int colonne, const TypCelluleTableau& c, bool italique = false)
    {
        m_cellules[{ligne, colonne}] = {c, italique};
        m_derniere = std::max(m_derniere, ligne);
    }
    void Texte(int ligne, int colonne, const QString& t, int32_t couleur = 0)
    {
        TypCelluleTableau c;
        c.Texte = t;
        c.Couleur = couleur;
        Mettre(ligne, colonne, c);
    }
    int Derniere() const { return m_derniere; }
    // A cell never set takes `c` (an empty text by default).
    void Completer(int ligne, int colonne, const TypCelluleTableau& c = TypCelluleTableau{})
    {
        if (!m_cellules.count({ligne, colonne})) Mettre(ligne, colonne, c);
    }
    // Rows 0 to the last written through the table output, `nombreColonnes` cells a row.
    void Ecrire(int ligneVide, size_t nombreColonnes) const
    {
        for (int l = 0; l <= m_derniere; ++l) {
            for (size_t c = 0; c < nombreColonnes; ++c) {
                ColonneTableauCourante = int16_t(c);
                const auto it = m_cellules.find({l, int(c)});
                if (it != m_cellules.end()) {
                    ItaliqueCellule = it->second.italique && !it->second.cellule.Texte.isEmpty();
                    GestionGrille::AjouterCellule(it->second.cellule);
                } else if (l == ligneVide || TriTableau == -2) {
                    GestionGrille::AjouterCellule(GestionGrille::FaireCellule(QString()));
                } else {
                    GestionGrille::AjouterCellule(GestionGrille::FaireCelluleVide());
                }
            }
            GestionGrille::FinLigneTableau();
        }
    }

private:
    struct Cellule {
        TypCelluleTableau cellule;
        bool italique = false;
    };
    std::map<std::pair<int, int>, Cellule> m_cellules;
    int m_derniere = -1;
};
