/*
 * Carries a table from its producer to whatever shows or keeps it. The producer functions hold the
 * layout and the write position in shared globals and pass their calls to one destination: the
 * installed one alone, or else a router that feeds the memory table and the mode destination.
 * Opening comes first, since it resets the counters and picks that mode destination; cells, row
 * ends and the finish follow. While a table in sections is open, inner openings and ends leave it
 * open.
 */
#include "core/SortieTableau.h"

#include "core/Commandes.h"
#include "core/EtatCarte.h"

#include <algorithm>
#include <array>

void TableauMemoire::Ouvrir(const QString& t)
{
    titre = t;
    colonnes.clear();
    lignes.clear();
    // Cells left by a table that was never finished must not lead the first row of this one.
    ligneEnCours = {};
    termine = false;
    // A heading belongs to its table: a table laid out without one shows none.
    enTete = {};
}

void TableauMemoire::Colonnes(const std::vector<int16_t>& codes)
{
    colonnes = codes;
}

// The row grows to reach the column, so cells may come in any order and gaps stay empty records:
// writing column 3 of an empty row makes four cells. A negative column is ignored.
void TableauMemoire::Cellule(int16_t colonne, const TypCelluleTableau& cellule)
{
    if (colonne < 0)
        return;
    auto& c = ligneEnCours.cellules;
    if (c.size() <= static_cast<size_t>(colonne))
        c.resize(static_cast<size_t>(colonne) + 1);
    c[static_cast<size_t>(colonne)] = cellule;
}

void TableauMemoire::CelluleStylee(int16_t colonne, const TypCelluleTableau& cellule, const StyleCellule& style)
{
    Cellule(colonne, cellule);
    if (colonne < 0)
        return;
    // This list grows only to the last styled column and may be shorter than the cells; Relire
    // gives a cell past its end the default style.
    auto& s = ligneEnCours.styles;
    if (s.size() <= static_cast<size_t>(colonne))
        s.resize(static_cast<size_t>(colonne) + 1);
    s[static_cast<size_t>(colonne)] = style;
}

void TableauMemoire::FinLigne()
{
    lignes.push_back(std::move(ligneEnCours));
    // The move leaves the row's contents unspecified, so it is reset before the next cell arrives.
    ligneEnCours = {};
}

void TableauMemoire::LignesVides(int16_t n)
{
    for (int16_t i = 0; i < n; ++i)
        lignes.emplace_back();
}

void TableauMemoire::Terminer()
{
    // Closes a row whose producer stopped after a cell without ending it; an empty row in progress
    // adds nothing.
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

bool TableauMemoire::Relire(size_t ligne, size_t colonne, TypCelluleTableau& cellule, StyleCellule& style) const
{
    cellule = {};
    style = {};
    // With 5 finished rows, 0 to 4 read those, 5 reads the row in progress and 6 finds nothing.
    const Ligne* l = ligne < lignes.size() ? &lignes[ligne] : ligne == lignes.size() ? &ligneEnCours : nullptr;
    if (!l || colonne >= l->cellules.size())
        return false;
    cellule = l->cellules[colonne];
    if (colonne < l->styles.size())
        style = l->styles[colonne];
    return true;
}

namespace GestionGrille {
namespace {

TableauMemoire& memoire()
{
    static TableauMemoire t;
    return t;
}

DestinationTableau* destinationInstallee = nullptr;
// Destinations of the output modes 0..16 (an index past the end has none).
std::array<DestinationTableau*, 17> destinationsModes{};
// The mode destination of the table being written, chosen when it was opened.
DestinationTableau* destinationOuverte = nullptr;
bool tableauOuvert = false;
// A table in sections is open: the producers' openings and ends go on in it.
bool tableauSuivi = false;

// The memory table records every call; the destination of the open table receives it as well.
class DestinationRoutee final : public DestinationTableau {
public:
    // Runs one call on the memory table, then on the open table's mode destination. The address
    // test keeps a row from being recorded twice when the memory table is itself installed for a
    // mode. Outside a table the pointer is null and the call reaches memory alone.
    template <typename F>
    void envoyer(F&& f)
    {
        f(memoire());
        if (destinationOuverte && destinationOuverte != &memoire())
            f(*destinationOuverte);
    }
    void Ouvrir(const QString& t) override { envoyer([&](DestinationTableau& d) { d.Ouvrir(t); }); }
    void Colonnes(const std::vector<int16_t>& c) override { envoyer([&](DestinationTableau& d) { d.Colonnes(c); }); }
    void Cellule(int16_t col, const TypCelluleTableau& c) override
    {
        envoyer([&](DestinationTableau& d) { d.Cellule(col, c); });
    }
    void CelluleStylee(int16_t col, const TypCelluleTableau& c, const StyleCellule& s) override
    {
        envoyer([&](DestinationTableau& d) { d.CelluleStylee(col, c, s); });
    }
    void Alignements(const std::vector<int8_t>& a) override
    {
        envoyer([&](DestinationTableau& d) { d.Alignements(a); });
    }
    void FinLigne() override { envoyer([](DestinationTableau& d) { d.FinLigne(); }); }
    // Forwarded under its own name: the inherited version would turn it into FinLigne, and a
    // destination that treats the two differently could not tell them apart.
    void FinLigneCellule() override { envoyer([](DestinationTableau& d) { d.FinLigneCellule(); }); }
    void LignesVides(int16_t n) override { envoyer([n](DestinationTableau& d) { d.LignesVides(n); }); }
    void Terminer() override { envoyer([](DestinationTableau& d) { d.Terminer(); }); }
    void EnTete(const EnTeteTableau& e) override { envoyer([&](DestinationTableau& d) { d.EnTete(e); }); }
};

DestinationRoutee& routee()
{
    static DestinationRoutee r;
    return r;
}

}  // namespace

void InstallerDestination(DestinationTableau* destination)
{
    destinationInstallee = destination;
}

DestinationTableau& Destination()
{
    if (destinationInstallee)
        return *destinationInstallee;
    return routee();
}

void InstallerDestinationMode(int16_t mode, DestinationTableau* destination)
{
    if (mode < 0 || static_cast<size_t>(mode) >= destinationsModes.size())
        return;
    // A destination replaced while its table is open also leaves the routing; the rest of that
    // table goes to the memory table alone.
    if (destinationOuverte == destinationsModes[static_cast<size_t>(mode)])
        destinationOuverte = nullptr;
    destinationsModes[static_cast<size_t>(mode)] = destination;
}

DestinationTableau* DestinationMode(int16_t mode)
{
    if (mode < 0 || static_cast<size_t>(mode) >= destinationsModes.size())
        return nullptr;
    return destinationsModes[static_cast<size_t>(mode)];
}

bool TableauOuvert()
{
    return tableauOuvert;
}

TableauMemoire& Memoire()
{
    return memoire();
}

void OuvrirTableau(const QString& titre)
{
    // In a table in sections the title is not used and the row count goes on; only the column
    // restarts and the layout is sent again.
    if (tableauSuivi && tableauOuvert) {
        ColonneTableauCourante = 0;
        if (!CodesColonnesTableau.empty())
            Destination().Colonnes(CodesColonnesTableau);
        if (!AlignementsColonnesTableau.empty())
            Destination().Alignements(AlignementsColonnesTableau);
        return;
    }
    NbLignesTableau = 0;
    ColonneTableauCourante = 0;
    tableauOuvert = true;
    // Chosen once, so a change of ModeAffichage during the table does not split it between two
    // destinations. It must precede Ouvrir, which the router passes on to it.
    destinationOuverte = DestinationMode(ModeAffichage);
    Destination().Ouvrir(titre);
    // Opening clears the memory table's columns, so a layout set beforehand has to be sent after
    // it.
    if (!CodesColonnesTableau.empty())
        Destination().Colonnes(CodesColonnesTableau);
    if (!AlignementsColonnesTableau.empty())
        Destination().Alignements(AlignementsColonnesTableau);
}

// The layout goes out at once for a table already open, and stays in the globals for OuvrirTableau
// to send again. For example (4, 0, 1) gives the alignments 0, 1, 1, 1; zero columns give empty
// lists.
void InitColonnesTableau(int16_t nombre, int16_t alignementPremiere, int16_t alignementAutres)
{
    if (nombre < 0)
        nombre = 3;
    // The tables of Hyleg, Anareta, Alchocoden and the dignities cannot be sorted.
    TriTableau = CommandeCourante >= 365 && CommandeCourante <= 368 ? int16_t(-2) : int16_t(-1);
    ColonneTriTableau = 0;
    CodesColonnesTableau.assign(static_cast<size_t>(nombre), 0);
    ColonneTableauCourante = 0;
    AlignementsColonnesTableau.assign(static_cast<size_t>(nombre), static_cast<int8_t>(alignementAutres));
    if (!AlignementsColonnesTableau.empty())
        AlignementsColonnesTableau[0] = static_cast<int8_t>(alignementPremiere);
    Destination().Colonnes(CodesColonnesTableau);
    Destination().Alignements(AlignementsColonnesTableau);
}

void DefinirColonnes(const std::vector<int16_t>& codes)
{
    CodesColonnesTableau = codes;
    ColonneTableauCourante = 0;
    Destination().Colonnes(codes);
    // Reads the codes stored above, so that assignment has to come first: codes 2, 5, 3 get the
    // alignments 0, 1, 2.
    SetAlignementColonnes(-1);
}

int8_t AlignementParCode(int16_t code)
{
    switch (code) {
    case 2: case 9: case 17: case 18: case 19: case 27: case 31: case 33: case 37: case 38: case 39: case 40:
    case 41: case 42: case 43: case 51: case 52: case 53: case 59: case 72:
        return 0;
    case 3: case 7: case 10: case 11: case 13: case 28: case 30: case 32: case 35: case 36: case 46:
        return 2;
    case 29: case 34: case 47: case 54: case 55: case 56: case 57: case 58: case 61: case 62: case 63: case 64:
    case 69: case 71:
        return -1;
    default:
        // Codes from 1 to 72 not listed above, such as 5, go to the right; 0, negative codes and
        // those above 72 give -1.
        return code >= 1 && code <= 72 ? 1 : -1;
    }
}

void SetAlignementColonnes(int16_t alignement)
{
    AlignementsColonnesTableau.assign(CodesColonnesTableau.size(), -1);
    for (size_t i = 0; i < CodesColonnesTableau.size(); ++i)
        AlignementsColonnesTableau[i] =
            alignement != -1 ? static_cast<int8_t>(alignement) : AlignementParCode(CodesColonnesTableau[i]);
    Destination().Alignements(AlignementsColonnesTableau);
}

int16_t ChercherColonne(int16_t debut, int16_t code)
{
    // A negative start counts as 0. To find the next column of the same code, pass the last result
    // plus 1.
    for (size_t i = static_cast<size_t>(std::max<int16_t>(debut, 0)); i < CodesColonnesTableau.size(); ++i)
        if (CodesColonnesTableau[i] == code)
            return static_cast<int16_t>(i);
    return -1;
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

TypCelluleTableau FaireCelluleItalique(const QString& texte)
{
    // The flag is a global taken by the next AjouterCellule, not part of the record returned, so
    // this cell must be the next one added.
    if (!texte.isEmpty())
        ItaliqueCellule = true;
    return FaireCellule(texte);
}

TypCelluleTableau FaireCelluleSoulignee(const QString& texte, int32_t couleurEmphase)
{
    TypCelluleTableau c = FaireCellule(texte);
    c.Couleur = couleurEmphase;
    c.Souligne = true;
    return c;
}

void AjouterCellule(const TypCelluleTableau& cellule, int16_t nbLignes)
{
    const StyleCellule style{ItaliqueCellule, GrasCellule, ArialCellule};
    // The flags are copied first and cleared before the write, so they style one cell only.
    ItaliqueCellule = GrasCellule = ArialCellule = false;
    if (style == StyleCellule{})
        Destination().Cellule(ColonneTableauCourante, cellule);
    else
        Destination().CelluleStylee(ColonneTableauCourante, cellule, style);
    ++ColonneTableauCourante;
    // With nbLignes at 3 the row ends, two empty rows follow and the count grows by 3, which keeps
    // it in step with the rows of the memory table.
    if (nbLignes > 0) {
        Destination().FinLigneCellule();
        if (nbLignes > 1) Destination().LignesVides(static_cast<int16_t>(nbLignes - 1));
        ColonneTableauCourante = 0;
        NbLignesTableau += nbLignes;
    }
}

void AjouterCelluleTexte(const QString& texte, bool finLigne)
{
    // The bool becomes the row count: true is 1 and ends the row, false is 0 and leaves it open.
    AjouterCellule(FaireCellule(texte), finLigne);
}

// Ends the row even when it holds no cell; the memory table then keeps an empty row, so the count
// still matches.
void FinLigneTableau()
{
    Destination().FinLigne();
    ColonneTableauCourante = 0;
    ++NbLignesTableau;
}

TypCelluleTableau RelireCellule(int32_t ligne, int16_t colonne, StyleCellule* style)
{
    TypCelluleTableau c;
    StyleCellule s;
    if (ligne >= 0 && colonne >= 0) {
        // The cast gives null when nothing is installed and when the installed destination is not
        // a memory table; both cases read the shared memory table.
        const auto* installee = dynamic_cast<const TableauMemoire*>(destinationInstallee);
        const TableauMemoire& t = installee ? *installee : memoire();
        t.Relire(static_cast<size_t>(ligne), static_cast<size_t>(colonne), c, s);
    }
    if (style)
        *style = s;
    return c;
}

void TerminerTableau()
{
    if (tableauSuivi && tableauOuvert) {
        // A column other than 0 means cells were added since the last row end; a producer that
        // closed its row gets no extra empty one.
        if (ColonneTableauCourante != 0)
            FinLigneTableau();
        return;
    }
    Destination().Terminer();
    // Forgotten only after Terminer, because the router needs the pointer to pass that call on.
    destinationOuverte = nullptr;
    tableauOuvert = false;
}

void OuvrirTableauSuivi(const QString& titre)
{
    // Lowered during the opening so that OuvrirTableau starts a new table even if an earlier one
    // in sections is still open, then raised for the producers' own openings.
    tableauSuivi = false;
    OuvrirTableau(titre);
    tableauSuivi = true;
}

void TerminerTableauSuivi()
{
    // Lowered first, since TerminerTableau would otherwise only close the row and leave the table
    // open.
    tableauSuivi = false;
    if (tableauOuvert)
        TerminerTableau();
}

bool TableauSuiviOuvert()
{
    return tableauSuivi && tableauOuvert;
}

}  // namespace GestionGrille
