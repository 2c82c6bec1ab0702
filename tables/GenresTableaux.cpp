/*
 * Chooses the columns of a table from its kind number, the current command and the options, and
 * hands them to the table output. DefinirColonnesTableau takes a Disposition from DispositionDe,
 * sends its codes out, sets the sort globals, then lets InsererColonnesSymboles add glyph columns
 * beside the codes that want one. Column codes and alignments live in globals that
 * DefinirColonnesAlignees replaces together, and MemoriserColonnes can set one such pair aside and
 * bring it back.
 */
#include "tables/GenresTableaux.h"

#include "tables/TableauIndex.h"

#include "astro/CalculTheme.h"
#include "astro/Etoiles.h"
#include "astro/AspectsVoisins.h"
#include "astro/TableauxAspects.h"
#include "core/CatalogueCommandes.h"
#include "core/ChoixTableauRecherche.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/SortieTableau.h"
#include "drawing/EtatTitres.h"
#include "options/Options.h"
#include "predictive/ModeAffichageDates.h"

#include <optional>
#include <vector>

namespace GenresTableaux {

namespace {

struct Disposition {
    std::vector<int16_t> codes;
    int16_t tri = -1;
    int16_t colonneTri = -1;
    // -2 stands for no code. -1 would not do, since RegleC puts -1 in the list for a column left
    // out and InsererColonnesSymboles would then match it.
    int16_t extra1 = -2; // the point codes given to the glyph columns
    int16_t extra2 = -2;
};

// A true result offers codes for glyph columns but does not insert them: InsererColonnesSymboles
// makes its own test, on OptInt[18] and FonteSymbolesA.
bool GlyphesSepares()
{
    return AvecFonteSymboles && FonteSymbolesA;
}

int16_t SlotsRemplis()
{
    const auto& f = ASTHEME::ServicesCalculInstalles().NombreSlotsRemplis;
    return f ? f() : int16_t(1);
}

std::optional<std::pair<std::vector<int16_t>, std::vector<int8_t>>> Gardees;

// Codes and alignments as given, sent to the table output's destination.
void DefinirColonnesAlignees(const std::vector<int16_t>& codes, const std::vector<int8_t>& alignements)
{
    CodesColonnesTableau = codes;
    ColonneTableauCourante = 0;
    GestionGrille::Destination().Colonnes(codes);
    AlignementsColonnesTableau = alignements;
    // Missing alignments become -1 and surplus ones are cut, so codes and alignments keep one
    // entry per column.
    AlignementsColonnesTableau.resize(codes.size(), -1);
    GestionGrille::Destination().Alignements(AlignementsColonnesTableau);
}

// Rule D (kind 13): the day in the lunation, a block per filled slot.
std::vector<int16_t> RegleD(int16_t& extra)
{
    // With two filled slots and OptInt[52] at 6 the list is 1, 18, 27, 18, 27, 71: code 71 starts
    // at the second slot. An option value not listed leaves 18 alone in each block.
    std::vector<int16_t> c{1};
    const int16_t n = SlotsRemplis();
    for (int16_t s = 1; s <= n; ++s) {
        c.push_back(18);
        switch (OptInt[52]) {
        case 1: c.push_back(27); break;
        case 2:
            c.push_back(45);
            if (GlyphesSepares()) extra = 45;
            break;
        case 3:
        case 4:
        case 7: c.push_back(45); break;
        case 5: c.push_back(1); break;
        case 6:
            c.push_back(27);
            if (s >= 2) c.push_back(71);
            break;
        default: break;
        }
    }
    return c;
}

// Rule E (kind 16): the strengths grid, or the strengths list.
std::vector<int16_t> RegleE()
{
    // Without the service the list is used. The grid form repeats code 44, and OptInt[38] gives
    // only the number of columns, 11 when its value is not listed.
    const bool grille =
        ServicesDesTitres.AfficherGrilleForces && ServicesDesTitres.AfficherGrilleForces(CommandeCourante);
    if (!grille) return {1, 43, 44, 69, 69, 69};
    size_t n = 11;
    switch (OptInt[38]) {
    case 0: n = 9; break;
    case 3:
    case 4: n = 13; break;
    case 13:
    case 23: n = 12; break;
    case 14: n = 10; break;
    case 15: n = 49; break;
    default: break;
    }
    return std::vector<int16_t>(n, 44);
}

bool RechercheAvecTheme(int16_t commande)
{
    return AS::DansClasseCommande("recherche-avec-theme", commande) ||
           (CodeDemarrage == 295 && AS::DansClasseCommande("recherche-avec-theme-295", commande));
}

// Rule C (kind 11): the results of a date search (or a cycle of dates), by the display mode of
// the results (SortieRecherche) and the search's options.
std::vector<int16_t> RegleC(Disposition& d)
{
    std::vector<int16_t> c;
    const int16_t m = SortieRecherche;
    // A cycle has its own layout and returns early. Mode 4 gives code 38 and thirteen zeros;
    // otherwise each selected point adds one to three columns, so three points with separate
    // glyphs in mode 6 make 1 + 3 x 3 = 10.
    if (DAT1::EstRechercheParCycle()) {
        c.push_back(38);
        if (m == 4) {
            c.resize(14, 0);
            return c;
        }
        for (int16_t p = 0; p <= 46; ++p) {
            if (!FC::PointSelectionne(false, 2, p, 1)) continue;
            c.push_back(46);
            if (GlyphesSepares()) c.push_back(46);
            if (m == 6) c.push_back(0);
        }
        return c;
    }
    const bool dirs = AS::DansClasseCommande("recherche-directions", CommandeCourante);
    const bool liste = DAT1::EstSortieListeDates(false);
    // The houses of the chart the search runs on: the level-3 chart when the search was asked
    // for on it, else the natal chart.
    const bool maisons = SystemeMaisonsSlot[RechercheSurNiveau3 ? 3 : 0] != -6;
    const bool avecTheme = RechercheAvecTheme(CommandeCarte);
    const bool natals =
        !ASP::ServicesVoisinsAspects.AspectsNatalsActifs || ASP::ServicesVoisinsAspects.AspectsNatalsActifs();
    // A glyph column that is not offered keeps its place with code -1, and extra stays at -2 so
    // nothing is inserted beside it.
    const auto glyphe = [&](bool offert, int16_t code, int16_t& extra) {
        c.push_back(offert ? code : int16_t(-1));
        if (offert) extra = code;
    };

    if (AS::DansClasseCommande("recherche-colonne-carte", CommandeCourante)) c.push_back(31);
    c.push_back(36);
    // Outside directions, the list output puts 33 first and 37 second, other outputs the reverse.
    // OptInt[88] at 2 can keep the first but turns the second into -1; at 0 both are -1.
    if (dirs) c.push_back(-1);
    else glyphe(OptInt[88] != 0 && CommandePrecedente != 522, liste ? int16_t(33) : int16_t(37), d.extra1);
    if (avecTheme && !dirs && maisons && OptInt[235] == 1) c.push_back(28);
    c.push_back(CommandeCourante == 545 ? int16_t(-1) : int16_t(35));
    if (OptInt[266] == 1) c.push_back(6);
    if (CommandeCourante == 535) c.push_back(52);
    c.push_back(32);
    if (dirs) {
        if (m == 0) c.push_back(34);
    } else {
        glyphe(OptInt[88] != 0 && OptInt[88] != 2 && CommandePrecedente != 522, liste ? int16_t(37) : int16_t(33),
               d.extra2);
    }
    if (CommandeCourante == 535) d.colonneTri = int16_t(c.size() - 1);
    if (avecTheme && maisons && OptInt[234] == 1) c.push_back(27);
    c.push_back(38);
    if (m == 1) c.push_back(39);
    if (dirs) c.push_back(40);
    if (natals && CommandeCourante != 535) c.push_back(7);
    return c;
}

// c refers to d.codes, so the cases fill the result directly, and what a case leaves alone keeps
// the defaults of Disposition.
std::optional<Disposition> DispositionDe(int16_t genre)
{
    Disposition d;
    auto& c = d.codes;
    switch (genre) {
    case 1: c = {1, 4, 2}; break;
    case 2:
        c = {1, 4, 2, 6};
        if (Etoiles::LirePremiereEtoile()) c.push_back(52);
        break;
    case 3:
        c = ASP::ColonnesAspectsParDefaut();
        // Both positions of the pair, when their glyphs have their own font, get a glyph column.
        if (CommandeCourante != 184 && CodeDemarrage == 238) {
            d.extra1 = 33;
            d.extra2 = 37;
        }
        break;
    case 4:
        if (CommandeCourante == 91) {
            c = {8, 9, 51, 10};
            if (OptInt[43] == 1) c.push_back(19);
        } else if (CommandeCourante == 93) {
            c = {8, 9, 11};
            d.tri = 1;
            d.colonneTri = AvecFonteSymboles ? 2 : 0;
            if (OptSimple[10] == 1.0f) d.extra1 = 11;
        } else if (CommandeCourante == 188) {
            c = {12, 13, 9};
            if (OptInt[43] == 1) c.push_back(19);
            d.tri = -2;
        } else {
            c.assign(CodesColonnesTableau.size(), 0); // the count is left as it was
        }
        break;
    case 5:
    case 7:
        c = {14, 15};
        d.tri = 1;
        // Index 1 is code 15. A glyph column can only go in after it, so the index still holds:
        // {14, 15} becomes {14, 18, 73}.
        d.colonneTri = 1;
        break;
    case 6: c = {14, 1, 15, 16, 17}; break;
    // The index table: positions, cusps and the aspect grid of the points the index offers.
    case 9: c = TableauIndex::ColonnesIndex(); break;
    case 8:
    case 15: c.assign(CodesColonnesTableau.size(), 0); break;
    case 10:
        c = {1};
        for (int16_t p = 0; p <= 9; ++p)
            if (FC::PointSelectionne(false, SlotCourant, p, 1)) c.push_back(19);
        break;
    case 11: c = RegleC(d); break;
    case 12:
        c = {1, 42, 41, 38};
        if (CommandeCarte == 149 || CommandeCarte == 150) c.push_back(52);
        if (GlyphesSepares()) {
            d.extra1 = 42;
            d.extra2 = 41;
        }
        break;
    case 13: c = RegleD(d.extra1); break;
    case 14: {
        c = {1, 19, 20};
        const int16_t n = SlotsRemplis();
        // Each slot after the first adds three columns: three filled slots give 3 + 2 x 3 = 9.
        for (int16_t s = 2; s <= n; ++s) c.insert(c.end(), {19, 20, 19});
        break;
    }
    case 16: c = RegleE(); break;
    case 17:
        c = {3, 1, 4, 2};
        if (CommandeCourante != 184) c.push_back(5);
        break;
    case 18: c = {14, 53, 38}; break;
    case 19: c = {14, 15, 57, 56, 55, 54}; break;
    case 20:
        c = {1};
        for (int i = 0; i < 6; ++i) {
            c.push_back(27);
            if (AvecFonteSymboles) c.push_back(27);
        }
        break;
    case 21:
        c = {59, 60};
        d.tri = 1;
        d.colonneTri = 1;
        break;
    case 22:
        c = {59, 61, 61, 60, 61, 60};
        d.tri = 1;
        d.colonneTri = 1;
        break;
    case 23:
        c = {14};
        if (GlyphesSepares()) c.push_back(69);
        c.insert(c.end(), {15, 17, 52});
        break;
    case 24: c = {38, 49, 18}; break;
    case 25:
        c = {1, 2, 1, 73, 3, 2, 74};
        d.tri = -2;
        break;
    case 26:
        c = {59, 0, 0, 0, 0, 0, 0, 0, 0};
        d.tri = -2;
        break;
    case 27: c = {1, 52, 38, 18}; break;
    default: return std::nullopt; // 9 and out of range
    }
    return d;
}

} // namespace

// The range matches the cases of DispositionDe; a new kind has to be added in both.
bool EstGenreConstruit(int16_t genre)
{
    return genre >= 1 && genre <= 27;
}

bool DefinirColonnesTableau(int16_t genre)
{
    if (!EstGenreConstruit(genre)) return false;
    const std::optional<Disposition> d = DispositionDe(genre);
    if (!d) return false;
    // DispositionDe has to run before this call, because kinds 4, 8 and 15 can size themselves
    // from the columns still in place.
    GestionGrille::DefinirColonnes(d->codes); // alignments by code
    TriTableau = d->tri;
    ColonneTriTableau = d->colonneTri;
    // Comes before the glyph columns go in, so that those keep the alignments
    // InsererColonnesSymboles gives them.
    if (CommandeCourante == 87 || (CommandeCourante == 513 && AvecFonteSymboles))
        GestionGrille::SetAlignementColonnes(1);
    InsererColonnesSymboles(d->extra1, d->extra2);
    // The orb column is looked for once the glyph columns are in: a glyph column inserted
    // before it would otherwise have the table sorted by the column that took its place.
    if (genre == 1 || genre == 2 || genre == 3 || genre == 17) {
        TriTableau = 1;
        ColonneTriTableau = GestionGrille::ChercherColonne(0, 4);
    }
    return true;
}

// Call it once per column definition: codes changed to 18 match again, so a second pass would
// insert another 73 after each. One pass for kind 12 turns {1, 42, 41, 38} with 42 and 41 into {1,
// 42, 73, 41, 73, 38}.
void InsererColonnesSymboles(int16_t code1, int16_t code2)
{
    if (OptInt[18] != 1 || !FonteSymbolesA || CodesColonnesTableau.empty()) return;
    std::vector<int16_t> codes = CodesColonnesTableau;
    std::vector<int8_t> alignements = AlignementsColonnesTableau;
    alignements.resize(codes.size(), -1);
    for (size_t i = 0; i < codes.size(); ++i) {
        const int16_t c = codes[i];
        if (c != 15 && c != 18 && c != code1 && c != code2) continue;
        // Codes 33, 37, 41 and 42 stay as they are; others that match, such as 15, 45 or 11,
        // become 18.
        if (c != 33 && c != 37 && c != 41 && c != 42) codes[i] = 18;
        alignements[i] = 1;
        codes.insert(codes.begin() + static_cast<std::ptrdiff_t>(i) + 1, int16_t(73));
        alignements.insert(alignements.begin() + static_cast<std::ptrdiff_t>(i) + 1, int8_t(0));
        ++i; // the scan goes on after the new column
    }
    DefinirColonnesAlignees(codes, alignements);
}

// The sort globals are not part of what is saved. A restore without a save changes nothing.
void MemoriserColonnes(bool sauver)
{
    if (sauver) {
        Gardees.emplace(CodesColonnesTableau, AlignementsColonnesTableau);
        return;
    }
    if (!Gardees) return;
    // The call takes references into Gardees, so the reset has to come after it.
    DefinirColonnesAlignees(Gardees->first, Gardees->second);
    Gardees.reset();
}

} // namespace GenresTableaux
