#pragma once
// The ordered list editor's model: the paragraph keys of section 0 of an interpretation document
// as rows that the user checks or unchecks, moves to another place (by number or step by step),
// deletes or inserts, before the document is rebuilt from the checked rows in list order. The
// window (texts/forms/FrmListView) shows these rows; this model keeps every rule so that it is
// tested without a display.
//
// The row worked on is the pivot (1 = the first row, 0 = none chosen yet). A move copies the
// texts, keys and captions of rows from place to place: the check marks stay with the places, not
// with the rows, and so do the rows' colours. Owns nothing global.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace ListeOrdonnee {

struct Ligne {
    QString texte;     // what the row shows: the key, or the title of a title entry
    QString clef;      // the paragraph key (the row's tag)
    QString libelle;   // the key's readable caption (the sub-item)
    bool cochee = false;
    // Drawn in the emphasis colour of table cells: every row of the document; an inserted row is
    // not. Like the check mark, it stays with its place when rows move.
    bool emphase = false;
};

class Modele {
public:
    // Fills the rows from section 0 of the document (every row checked), with the document's
    // title, kind and header flag; the pivot is none.
    void Remplir(const QString& titre, int16_t genre, bool entete);
    // The rows from keys, for the tests and the window.
    void RemplirClefs(const QStringList& clefs);

    const std::vector<Ligne>& Lignes() const { return m_lignes; }
    std::vector<Ligne>& Lignes() { return m_lignes; }
    int Pivot() const { return m_pivot; }
    // The number shown in the place box (the pivot, or the place corrected after a refused move).
    QString Place() const { return m_place; }
    // The text of the pivot row shown beside the box ("\"" once the list is emptied).
    QString TextePivot() const { return m_textePivot; }
    // The move and delete buttons are enabled only while a row is chosen.
    bool BoutonsActifs() const { return m_actifs; }

    // A click on row k (1..count; anything else chooses nothing and disables the buttons).
    void Choisir(int k);
    // Moves the pivot row to place t; false (a beep) when it does not move: t at or below 0 (the
    // place box shows 1), t the pivot's own place, or t past the last row (the box shows the count).
    bool Deplacer(int t);
    // The scroll arrows: one place down (+1) or up (-1).
    bool Descendre() { return Deplacer(m_pivot + 1); }
    bool Monter() { return Deplacer(m_pivot - 1); }
    // Removes the pivot row; the pivot becomes the row before it (the first when it was the first).
    void Supprimer();
    // Inserts an empty unchecked row at the pivot's place (nothing while no row is chosen).
    void Inserer();
    // The pivot kept within 1..count, stored and shown.
    int VerifLimitesPivot(int p);

    // The keys of the checked rows in list order.
    QStringList ClefsCochees() const;
    // Section 0 of the document becomes the checked rows' keys; returns their number.
    int16_t AppliquerAuDocument() const;

    // The row under a point of the list (y in pixels from the list's top, rows of height h from
    // the first visible row f, 1-based); 0 when none.
    int LigneSous(double y, double h, int f) const;
    // The y of a row's top (pixels), the inverse of LigneSous.
    double YDeLigne(int k, double h, int f) const;

    QString titre;
    int16_t genre = -1;
    bool entete = false;
    // The module and text language of the document (FichierTexteCourant and LangueTextes when it
    // was filled), read again when the text is rebuilt.
    QString module;
    int16_t langue = 0;

private:
    std::vector<Ligne> m_lignes;
    int m_pivot = 0;
    QString m_place;
    QString m_textePivot;
    bool m_actifs = false;
};

// The text a row shows for a key: what follows the title word and "|TI|" in a title entry, the key
// itself otherwise.
QString TexteLigne(const QString& clef);

}  // namespace ListeOrdonnee
