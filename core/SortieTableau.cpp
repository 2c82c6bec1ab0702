#include "core/SortieTableau.h"

void TableauMemoire::Ouvrir(const QString& t)
{
    titre = t;
    colonnes.clear();
    lignes.clear();
    ligneEnCours = {};
    termine = false;
}

void TableauMemoire::Colonnes(const std::vector<int16_t>& codes)
{
    colonnes = codes;
}

void TableauMemoire::Cellule(int16_t colonne, const TypCelluleTableau& cellule)
{
    if (colonne < 0)
        return;
    auto& c = ligneEnCours.cellules;
    if (c.size() <= static_cast<size_t>(colonne))
        c.resize(static_cast<size_t>(colonne) + 1);
    c[static_cast<size_t>(colonne)] = cellule;
}

void TableauMemoire::FinLigne()
{
    lignes.push_back(std::move(ligneEnCours));
    ligneEnCours = {};
}

void TableauMemoire::Terminer()
{
    if (!ligneEnCours.cellules.empty())
        FinLigne();
    termine = true;
}

QString TableauMemoire::Texte(size_t ligne, size_t colonne) const
{
    if (ligne >= lignes.size() || colonne >= lignes[ligne].cellules.size())
        return {};
    return lignes[ligne].cellules[colonne].Texte;
}

namespace GestionGrille {
namespace {

TableauMemoire& memoire()
{
    static TableauMemoire t;
    return t;
}

DestinationTableau* destinationInstallee = nullptr;

}  // namespace

void InstallerDestination(DestinationTableau* destination)
{
    destinationInstallee = destination;
}

DestinationTableau& Destination()
{
    return destinationInstallee ? *destinationInstallee : memoire();
}

TableauMemoire& Memoire()
{
    return memoire();
}

void OuvrirTableau(const QString& titre)
{
    NbLignesTableau = 0;
    ColonneTableauCourante = 0;
    Destination().Ouvrir(titre);
    if (!CodesColonnesTableau.empty())
        Destination().Colonnes(CodesColonnesTableau);
}

void InitColonnesTableau(int16_t nombre, int16_t premierCode, int16_t autreCode)
{
    if (nombre < 0)
        nombre = 3;
    std::vector<int16_t> codes(static_cast<size_t>(nombre), autreCode);
    if (!codes.empty())
        codes[0] = premierCode;
    DefinirColonnes(codes);
}

void DefinirColonnes(const std::vector<int16_t>& codes)
{
    CodesColonnesTableau = codes;
    ColonneTableauCourante = 0;
    Destination().Colonnes(codes);
}

TypCelluleTableau FaireCellule(const QString& texte)
{
    TypCelluleTableau c;
    c.Texte = texte;
    return c;
}

TypCelluleTableau FaireCelluleVide()
{
    return FaireCellule(QStringLiteral("."));
}

TypCelluleTableau FaireCelluleSoulignee(const QString& texte, int32_t couleurEmphase)
{
    TypCelluleTableau c = FaireCellule(texte);
    c.Couleur = couleurEmphase;
    c.Souligne = true;
    return c;
}

void AjouterCellule(const TypCelluleTableau& cellule, bool finLigne)
{
    Destination().Cellule(ColonneTableauCourante, cellule);
    ++ColonneTableauCourante;
    if (finLigne)
        FinLigneTableau();
}

void AjouterCelluleTexte(const QString& texte, bool finLigne)
{
    AjouterCellule(FaireCellule(texte), finLigne);
}

void FinLigneTableau()
{
    Destination().FinLigne();
    ColonneTableauCourante = 0;
    ++NbLignesTableau;
}

void TerminerTableau()
{
    Destination().Terminer();
}

}  // namespace GestionGrille
