#pragma once
// The button files of the command panels: one file for the function screen ("BoutonsMenu.Dat")
// and one per chart kind for the button bars of the chart windows ("Boutons78.Dat" ...), in the
// "Velmor_Dat/" folder of the user's documents. A file is a run of 84-byte little-endian records
// without header; record n (from 1) stands for one place of the panel's grid:
//   0  int16  used flag (-1 a button stands here, 0 free)
//   2  int32  command number
//   6  int32  text colour (&H00BBGGRR)
//  10  int32  back colour
//  14  70 bytes caption in Windows-1252, padded with blanks ("caption|tool tip")
// A record never written (a gap, a place past the end, the cut tail of a damaged file) reads as
// zero bytes and counts as free.
//
// A file is read whole into memory when a panel opens and written whole after every change,
// through core/FichierUtilisateur (temporary file, then rename): a failed write leaves the old
// file intact, and is reported to the user once until a write succeeds again. Every record is
// kept, those of commands that cannot run in the present set-up included.
//
// Grids: the function screen has columns -1 to 99 and rows 0 to 11 (record = column x 12 + row
// + 13, 1212 records); a chart bar columns 0 to 9 and rows 0 to 22 (record = column x 23 + row
// + 1, 230 records). Owns nothing global; installs no hook.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace Metro {

inline constexpr int kTailleEnregistrement = 84;
inline constexpr int kLongueurLegende = 70;
inline constexpr int32_t kBlanc = 0xFFFFFF;

// One record.
struct BoutonMetro {
    int16_t utilise = 0;
    int32_t commande = 0;
    int32_t couleurTexte = 0;
    int32_t couleurFond = kBlanc;
    QString legende;   // exactly 70 characters once coded

    // The free record as the program writes it.
    static BoutonMetro Libre() { return {}; }
    // A button of a command with its colours and caption.
    static BoutonMetro Bouton(int16_t commande, int32_t texte, int32_t fond, const QString& legende);
    bool EstLibre() const { return utilise == 0 && commande == 0; }
    bool EstUtilise() const { return utilise != 0; }
    bool operator==(const BoutonMetro& b) const = default;
};

// The 84 bytes of a record; the caption is cut or padded with blanks to 70 characters.
QByteArray Coder(const BoutonMetro& b);
// A record from at most 84 bytes: a short or empty buffer reads as the zero record (free).
BoutonMetro Decoder(const char* octets, qsizetype taille);

// A place of a grid.
struct Place {
    int32_t colonne = 0;
    int32_t ligne = 0;
    bool operator==(const Place&) const = default;
};

// The geometry of a panel's grid, in twips (the function screen's positions are relative to its
// background picture, a bar's to the bar).
struct Grille {
    bool ecran = true;            // the function screen; else a chart bar
    float marge = 0;              // a bar's left edge of column 0 (MargeBarre)

    static Grille Ecran() { return {true, 0}; }
    static Grille Barre(float marge) { return {false, marge}; }

    int32_t PremiereColonne() const { return ecran ? -1 : 0; }
    int32_t DerniereColonne() const { return ecran ? 99 : 9; }
    int32_t DerniereLigne() const { return ecran ? 11 : 22; }
    int32_t Lignes() const { return DerniereLigne() + 1; }
    int32_t NombreEnregistrements() const { return ecran ? 1212 : 230; }
    float PasX() const { return ecran ? 2600.0f : 1600.0f; }
    float PasY() const { return ecran ? 850.0f : 500.0f; }
    float MargeX() const { return ecran ? 300.0f : marge; }
    float MargeY() const { return ecran ? 200.0f : 500.0f; }
    float LargeurBouton() const { return ecran ? 2300.0f : 1500.0f; }
    float HauteurBouton() const { return ecran ? 650.0f : 400.0f; }

    int32_t Index(Place p) const { return p.colonne * Lignes() + p.ligne; }
    // The record number (from 1) of an index.
    int32_t Numero(int32_t index) const { return index + (ecran ? 13 : 1); }
    int32_t NumeroDe(Place p) const { return Numero(Index(p)); }
    // The place of a record number.
    Place PlaceDuNumero(int32_t numero) const;
    // The place lies on the grid.
    bool DansGrille(Place p) const;
    float Gauche(int32_t colonne) const { return colonne * PasX() + MargeX(); }
    float Haut(int32_t ligne) const { return ligne * PasY() + MargeY(); }
    // The place of a position: each quotient to the nearest whole number, halves to even.
    Place PlaceDe(float x, float y) const;
};

// A button file held in memory.
class FichierBoutons {
public:
    FichierBoutons() = default;
    FichierBoutons(QString chemin, Grille grille) : m_chemin(std::move(chemin)), m_grille(grille) {}

    const QString& Chemin() const { return m_chemin; }
    const Grille& GrilleBoutons() const { return m_grille; }
    void ChangerGrille(const Grille& g) { m_grille = g; }

    // Reads the file (a missing file is empty). False with the reason when it exists and cannot
    // be read; the records then stay empty and nothing will be written over it by Enregistrer
    // until Charger succeeds (so a file that could not be read is never lost).
    bool Charger(QString* erreur = nullptr);
    // The records from bytes (the tail of a cut record reads as free).
    void ChargerOctets(const QByteArray& octets);
    QByteArray Octets() const;
    bool Existe() const { return m_existe; }

    // Record n (from 1); a number below 1 or past the end gives the free (zero) record.
    BoutonMetro Lire(int32_t numero) const;
    BoutonMetro LirePlace(Place p) const { return Lire(m_grille.NumeroDe(p)); }
    // Stores a record (a number below 1 or beyond the grid's last record does nothing); the file
    // grows, the records between read as free.
    void Ecrire(int32_t numero, const BoutonMetro& b);
    void EcrirePlace(Place p, const BoutonMetro& b) { Ecrire(m_grille.NumeroDe(p), b); }
    int32_t NombreLus() const { return static_cast<int32_t>(m_enregistrements.size()); }
    // Empties the file (its records, and the high-water marks to -1); written by Enregistrer.
    void Vider();

    // Writes the whole file safely. A failure is reported to the user once (the message of a
    // failed save) until a write succeeds again. True when the file holds the records.
    bool Enregistrer();

    // The first record in record order, over the whole grid, whose used flag is set and whose
    // command equals; -1 none.
    int32_t ChercherCommande(int32_t commande) const;
    // The first place at or after `debut` (column-major, rows 0..derniereLigne) that is free
    // (used flag 0 and command 0) and that `valide` accepts, up to the high-water column. None:
    // on the function screen the top of the next column when there is one (never past column 99;
    // then the first free place anywhere, or {-2, -2} when the grid is full); on a bar (0, 0).
    Place ChercherPlaceLibre(Place debut, int32_t derniereLigne,
                             const std::function<bool(Place)>& valide = {});

    // High-water marks: the highest column and row known to be in use.
    int32_t derniereColonne = -1;
    int32_t derniereLigne = -1;
    void Relever(Place p);

private:
    QString m_chemin;
    Grille m_grille;
    std::vector<BoutonMetro> m_enregistrements;
    bool m_existe = false;
    bool m_illisible = false;
    bool m_echecSignale = false;
};

// "Velmor_Dat/BoutonsMenu.Dat" (ecran) or "Velmor_Dat/Boutons<kind>.Dat" in a documents folder
// (ending with its separator).
QString NomFichierBoutons(const QString& dossierDocuments, bool ecran, int16_t typeCarte);

}  // namespace Metro
