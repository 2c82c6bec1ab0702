#pragma once
// Records shared by the naming services, the formatters and the table output.

#include <QString>
#include <cstdint>

// The record every colour-returning naming service fills (signs, points, aspects, houses).
struct TypTexteCouleur {
    int16_t Genre = 0;
    QString Texte;          // name, abbreviation or glyph characters
    bool Symbole = false;   // Texte is written in the astrological symbol font
    int32_t Couleur = 0;    // RGB colour (&HBBGGRR); in the symbol catalogue's records an entry of OptCouleur
    float Taille = 0;       // size factor relative to the surface's base font size (0: no glyph)
    bool Symbole2 = false;  // Texte is in the second symbol font "VelmorSymb" (wins over Symbole)
};

// The cell that the table output adds to the current table. The formatters of positions leave
// the sign's record in it, set its colour and frame point labels; the caller then adds it.
// Inside Texte, "@&" starts a run in the alternative symbol font and "@*" ends it.
struct TypCelluleTableau {
    float TailleTexte = 1.0f;   // size factor applied to the font when the cell is drawn
    QString Texte;
    bool Symbole = false;       // Texte holds glyphs of the symbol font
    bool Symbole2 = false;      // the glyphs are those of the third (fixed) symbol font
    int32_t Couleur = 0;
    bool Souligne = false;      // written underlined (emphasis cells)

    // Takes the text, font flag and colour of a naming record.
    void prendre(const TypTexteCouleur& r)
    {
        Texte = r.Texte;
        Symbole = r.Symbole;
        Couleur = r.Couleur;
    }
};

// The one shared table cell.
inline TypCelluleTableau CelluleTableau;
