#include "tables/GrilleTableau.h"

#include "core/Commandes.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "drawing/EtatTitres.h"
#include "drawing/Titres.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "tables/TriGrille.h"

#include <algorithm>

int GrilleTableau::nbColonnes() const
{
    size_t n = codes.size();
    for (const auto& l : lignes) n = std::max(n, l.size());
    return static_cast<int>(n);
}

const CelluleGrille& GrilleTableau::cellule(size_t ligne, size_t colonne) const
{
    static const CelluleGrille vide;
    if (ligne >= lignes.size() || colonne >= lignes[ligne].size()) return vide;
    return lignes[ligne][colonne];
}

bool GrilleTableau::colonneTriable(int colonne) const
{
    return triTableau != -2 && colonne >= 0 && cellule(0, static_cast<size_t>(colonne)).souligne;
}

namespace GestionGrille {

bool EstTableauTexte() { return CodeDemarrage == 214; }

bool FinirGrille(GrilleTableau& grille)
{
    // Empty: no data row, or one data row without any text.
    bool vide = grille.lignes.size() < 2;
    if (grille.lignes.size() == 2) {
        vide = true;
        for (const CelluleGrille& c : grille.lignes[1])
            if (!c.texte.isEmpty()) vide = false;
        if (vide) grille.lignes.resize(1);
    }
    grille.sansDonnees = vide;
    if (grille.commande == 101) vide = false;
    if (vide) {
        if (grille.lignes.empty()) grille.lignes.emplace_back();
        CelluleGrille c;
        c.texte = Ressources::Texte(1930);
        grille.lignes.push_back({c});
        return true;
    }
    if (EstTableauTexte()) {
        // Every table shown in this mode ends with a row "[]": in the row after the last one
        // written, appended when the last row holds text.
        const std::vector<CelluleGrille>& derniere = grille.lignes.back();
        if (std::any_of(derniere.begin(), derniere.end(), [](const CelluleGrille& c) { return !c.texte.isEmpty(); }))
            grille.lignes.emplace_back();
        std::vector<CelluleGrille>& ligne = grille.lignes.back();
        if (ligne.empty()) ligne.emplace_back();
        ligne[0].texte = QStringLiteral("[]");
    }
    if (grille.triTableau == 1 && grille.colonneTri >= 0) {
        if (grille.commande != 572) SensTri = false;
        TrierGrille(grille, grille.colonneTri);
    }
    return false;
}

bool BlocCouleur(const GrilleTableau& grille, size_t ligne, size_t colonne, bool enCouleurs, int32_t& texte,
                 int32_t& fond)
{
    if (grille.commande != 599 || ligne < 3 || colonne < 3) return false;
    const CelluleGrille& c = grille.cellule(ligne, colonne);
    const int32_t couleur = enCouleurs ? c.couleur : 0;
    if (couleur == 0) {
        texte = 0xFFFFFF;
        fond = c.texte.trimmed().isEmpty() ? Voisin::CouleurGrisClair() : 0x666666;
    } else {
        texte = 0;
        fond = couleur;
    }
    return true;
}

} // namespace GestionGrille

namespace EditionLignes {

namespace {

bool LigneDonnees(const GrilleTableau& g, int r)
{
    return r >= 1 && static_cast<size_t>(r) < g.lignes.size();
}

bool LigneVide(const std::vector<CelluleGrille>& l)
{
    return std::all_of(l.begin(), l.end(), [](const CelluleGrille& c) { return c.texte.isEmpty(); });
}

} // namespace

bool Echanger(GrilleTableau& grille, int a, int b)
{
    if (a == b || !LigneDonnees(grille, a) || !LigneDonnees(grille, b)) return false;
    std::swap(grille.lignes[static_cast<size_t>(a)], grille.lignes[static_cast<size_t>(b)]);
    return true;
}

bool Supprimer(GrilleTableau& grille, int r)
{
    if (!LigneDonnees(grille, r)) return false;
    grille.lignes.erase(grille.lignes.begin() + r);
    return true;
}

bool Inserer(GrilleTableau& grille, int r)
{
    if (!LigneDonnees(grille, r)) return false;
    if (!LigneVide(grille.lignes.back())) grille.lignes.emplace_back();
    std::vector<CelluleGrille> nouvelle = grille.lignes[static_cast<size_t>(r)];
    for (CelluleGrille& c : nouvelle) c.texte.clear();
    grille.lignes.pop_back(); // the empty last row takes the shift
    grille.lignes.insert(grille.lignes.begin() + r, std::move(nouvelle));
    return true;
}

} // namespace EditionLignes

void DestinationGrille::Ouvrir(const QString& titre)
{
    m_grille = {};
    m_grille.titre = titre;
    m_grille.commande = CommandeTableau;
    // A table shows glyphs as the options say when it is opened (a redraw from a window's logo
    // changes the option for its own table only).
    AvecFonteSymboles = OptInt[18] == 1;
    m_grille.avecSymboles = AvecFonteSymboles;
    m_grille.fontesSeparees = AvecFonteSymboles && FonteSymbolesA;
    m_grille.codes = CodesColonnesTableau;
    m_grille.alignements = AlignementsColonnesTableau;
    m_ligne.clear();
    m_ouvert = true;
}

void DestinationGrille::Colonnes(const std::vector<int16_t>& codes)
{
    m_grille.codes = codes;
}

void DestinationGrille::Alignements(const std::vector<int8_t>& alignements)
{
    m_grille.alignements = alignements;
}

void DestinationGrille::Cellule(int16_t colonne, const TypCelluleTableau& cellule)
{
    CelluleStylee(colonne, cellule, {});
}

void DestinationGrille::CelluleStylee(int16_t colonne, const TypCelluleTableau& cellule, const StyleCellule& style)
{
    if (colonne < 0) return;
    // A row is made once at its full width (no growth cell by cell).
    if (m_ligne.empty()) m_ligne.reserve(std::max(m_grille.codes.size(), static_cast<size_t>(colonne) + 1));
    if (m_ligne.size() <= static_cast<size_t>(colonne)) m_ligne.resize(static_cast<size_t>(colonne) + 1);
    CelluleGrille& c = m_ligne[static_cast<size_t>(colonne)];
    c.texte = cellule.Texte;
    c.couleur = cellule.Couleur;
    c.taille = cellule.TailleTexte;
    c.symbole = cellule.Symbole;
    c.symbole2 = cellule.Symbole2;
    c.fonteA = FonteSymbolesA;
    // The header of a table that cannot be sorted underlines none of its cells (an underlined
    // header cell marks a column the user may sort by).
    c.souligne = cellule.Souligne && !(TriTableau == -2 && m_grille.lignes.empty());
    c.italique = style.italique;
    c.gras = style.gras;
    c.arial = style.arial;
}

void DestinationGrille::FinLigne()
{
    m_grille.lignes.push_back(std::move(m_ligne));
    m_ligne = {};
}

void DestinationGrille::LignesVides(int16_t n)
{
    if (!m_ligne.empty()) FinLigne();
    for (int16_t i = 0; i < n; ++i) m_grille.lignes.emplace_back();
}

void DestinationGrille::EnTete(const EnTeteTableau& enTete)
{
    m_grille.enTete = enTete;
    m_grille.avecEnTete = true;
}

void DestinationGrille::Terminer()
{
    if (!m_ouvert) return;
    if (!m_ligne.empty()) FinLigne();
    // A table whose producer wrote no heading (the karmic data, the interpretation files) gets
    // the one the titles compose for its command, as every table window shows one.
    if (!m_grille.avecEnTete && ModeAffichage == 1) TI::AfficherTitreCarte(CommandeTableau);
    m_ouvert = false;
    m_grille.triTableau = TriTableau;
    m_grille.colonneTri = ColonneTriTableau;
    GestionGrille::FinirGrille(m_grille);
    Montrer(std::move(m_grille));
    m_grille = {};
}
