/*
 * Builds the index table in a memory grid and writes it out with its title. Produire first fixes
 * the column codes through ColonnesIndex, then fills the positions, the cusps and the aspect grid
 * from left to right, each block starting where the one before ended. The aspect search hands over
 * its finds through AjouterGlyphe, which extends the shared CelluleAspects, so Installer must run
 * before a grid is produced. The tests that choose the columns are asked again when the cells are
 * filled, and both passes must agree or the cells shift.
 */
#include "tables/TableauIndex.h"

#include "astro/Aspects.h"
#include "astro/AspectsVoisins.h"
#include "astro/OrbesAspects.h"
#include "astro/PositionsPlanetes.h"
#include "astro/PointsConfigurables.h"
#include "charts/Saisie.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Restaurer.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "drawing/EtatDessin.h"
#include "drawing/EtatTitres.h"
#include "drawing/Predicats.h"
#include "drawing/Titres.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/Options.h"
#include "tables/GrilleMemoire.h"
#include "tables/ProducteursTableaux.h"
#include "tables/ProducteursListes.h"

namespace TableauIndex {

namespace {

constexpr int16_t kIC = 21, kDescendant = 22;

// Selection level for the points of the grid; the positions block keeps to level 1 whatever the
// start code.
int16_t NiveauGrille() { return CodeDemarrage == 32 ? 2 : 1; }

// ColonnesIndex and Produire both ask this for the same slot, so that the two cusp columns are
// declared exactly when cusps are written.
bool AvecMaisons(int16_t slot)
{
    return !GR::EstDessinCadran(TypeDessinCarte) && CentreSlot[size_t(slot)] == 0 && OptInt[284] == 1;
}

// Without the symbol font the grid appears only in a table redrawn in place.
bool AvecGrille() { return OptInt[285] != 0 && (AvecFonteSymboles || TableauRedessineEnPlace); }

// The heading of a block: the coloured level label in a multiple comparison, else an underlined
// blank.
TypCelluleTableau EnTeteNiveau(int16_t a, int16_t b)
{
    if (TI::EstModeComparaisonMultiple()) {
        TypCelluleTableau c;
        c.prendre(GestionOptions::LibelleNiveauxCouleur(a, b));
        c.Souligne = true;
        return c;
    }
    return GestionGrille::FaireCelluleSoulignee(QStringLiteral(" "), OptCouleur[246]);
}

TypCelluleTableau NomPoint(int16_t p)
{
    TypCelluleTableau c;
    c.prendre(GestionOptions::NomPointCouleur(0, p, 0));
    return c;
}

TypCelluleTableau NomMaison(int16_t maison, int16_t drapeaux)
{
    bool replier = false;
    TypCelluleTableau c;
    c.prendre(GestionOptions::NomMaison(replier, maison, drapeaux));
    return c;
}

// The glyph of an aspect found, added to the cell being built (a blank between two glyphs), in
// the aspect's colour.
void AjouterGlyphe(const ASP::SortieAspect& s)
{
    // TexteAspect receives no aspect code and works on AspectCourant, so the code found is put
    // there for the call and the former one comes back on either return path.
    const Restaurer<int16_t> memo(AspectCourant);
    AspectCourant = s.code;
    int16_t drapeaux = 8;
    const TypTexteCouleur t = GestionOptions::TexteAspect(drapeaux);
    if (t.Texte.isEmpty()) return;
    TypCelluleTableau& c = CelluleAspects;
    const bool symbole = t.Symbole || t.Symbole2;
    // A cell keeps one font: a glyph beside a plain text is written as text.
    if (!c.Texte.isEmpty() && c.Symbole != symbole) {
        int16_t texte = 2;
        c.Texte = (c.Texte + u' ' + GestionOptions::TexteAspect(texte).Texte).trimmed();
    } else {
        c.Texte = (c.Texte + u' ' + t.Texte).trimmed();
        c.Symbole = t.Symbole;
        c.Symbole2 = t.Symbole2;
    }
    // The colour belongs to the whole cell, so the last aspect added decides it: colour 238 when
    // dissociated, else 0 if colour 278 is 0, else the aspect's own.
    c.Couleur = s.dissocie ? OptCouleur[238] : (OptCouleur[278] == 0 ? 0 : t.Couleur);
}

} // namespace

// The exchanged positions form a cycle (14 gives 18, 18 gives 16, 16 gives 14), so a loop over 0
// to 46 still meets each point once.
int16_t OrdrePointIndex(int16_t position)
{
    if (OptInt[92] != 25) return position;
    switch (position) {
    case 14: return 18;
    case 16: return 14;
    case 18: return 16;
    default: return position;
    }
}

bool PointOffertIndex(int16_t niveau, bool drapeau, int16_t slot, int16_t point)
{
    if (point < 0 || point > 46 || point == 23) return false;
    if (point == kIC || point == kDescendant) {
        // Start code 281 skips the option test and keeps the caller's level; elsewhere these two
        // points are asked at level 2, even for a level 1 grid.
        if (CodeDemarrage == 281) return FC::PointSelectionne(false, slot, point, niveau);
        if (SlotsAspects[0] == SlotsAspects[1] && OptInt2[point == kIC ? 256 : 257] != 1) return false;
        return FC::PointSelectionne(false, slot, point, 2);
    }
    if (point <= 20) return FC::PointSelectionne(false, slot, point, niveau);
    // Only points 24 to 46 get this far, so the index runs from 0 to 22.
    const bool calcule = TablePointsSupplementaires[size_t(point - 24)].Type == -12;
    if (!drapeau && CodeDemarrage != 409 && !calcule) return false;
    return FC::PointSelectionne(false, slot, point, 1);
}

std::vector<int16_t> ColonnesIndex()
{
    std::vector<int16_t> c;
    // The codes mirror the offsets used in Produire: three columns for the positions, two for the
    // cusps, then the code 0 that parts them from the grid. With both blocks the list starts 1,
    // 18, 27, 28, 18, 0.
    if (OptInt[283] == 1) c.insert(c.end(), {1, 18, 27});
    if (AvecMaisons(SlotCourant)) c.insert(c.end(), {28, 18});
    if (!c.empty()) c.push_back(0);
    if (AvecGrille()) {
        // Code 1 holds the row names and one code 30 follows for each point offered. The natural
        // order will do here, because only the count matters.
        c.push_back(1);
        for (int16_t p = 0; p <= 46; ++p)
            if (PointOffertIndex(NiveauGrille(), false, SlotCourant, p)) c.push_back(30);
    }
    return c;
}

void Installer() { ASP::ServicesVoisinsAspects.AjouterGlypheCellule = &AjouterGlyphe; }

// The commands, the slot and option 52 are put back on return; CommandeTableau and TriTableau keep
// the values set here.
void Produire()
{
    Restaurer<int16_t> courante(CommandeCourante), slot(SlotCourant), option52(OptInt[52]);
    Restaurer<int16_t> carte(CommandeCarte), secondaire(CommandeSecondaire);
    CommandeCourante = 295;
    CommandeTableau = 295;
    CommandeSecondaire = 295;
    if (ModeAffichage == 0) ModeAffichage = 1;
    // Its parts (OptInt 283 to 285) are set by the command before the table (or by its dialog).
    ASP::VerifierRecouvrementOrbes(false);
    OptInt[52] = 0;
    GestionGrille::DefinirColonnes(ColonnesIndex());
    TriTableau = -2;
    const size_t nombre = CodesColonnesTableau.size();
    GrilleMemoire g;
    const int16_t s = SlotCourant;
    size_t debut = 0;
    if (OptInt[283] == 1) {
        g.Mettre(0, 0, EnTeteNiveau(s, -1));
        g.Mettre(0, 1, GestionGrille::FaireCelluleSoulignee(Ressources::Texte(1850), OptCouleur[246]));
        int ligne = 1;
        for (int16_t i = 0; i <= 46; ++i) {
            // After an interruption the rows gathered so far are kept and the table is still
            // written.
            if (!FC::TestInterruption()) break;
            const int16_t p = OrdrePointIndex(i);
            if (!PointOffertIndex(1, false, s, p)) continue;
            g.Mettre(ligne, 0, NomPoint(p));
            // The speed is tested against kSansValeur as well as for its sign, so that a missing
            // speed does not pass for a retrograde one.
            const float v = VitessePoint[size_t(s)][size_t(p)];
            ProducteursListes::EcrirePositionCellule(g, ligne, 1, s, p, LongitudePoint[size_t(s)][size_t(p)],
                                                     v < 0 && v != kSansValeur, CANEW::EstPointEphemeride(p),
                                                     GestionOptions::NomPointCouleur(0, p, 0).Couleur, false, -1);
            ++ligne;
        }
        debut = 3;
    }
    if (AvecMaisons(s)) {
        g.Mettre(0, int(debut), EnTeteNiveau(s, -1));
        g.Mettre(0, int(debut + 1), [] {
            TypCelluleTableau c = NomMaison(0, 4);
            c.Souligne = true;
            c.Couleur = OptCouleur[246];
            return c;
        }());
        // House system 18 writes 8 cusps instead of 12. Houses count from 1 and CuspesSlot from 0,
        // so house 1 reads cusp 0.
        const int16_t n = SystemeMaisonsSlot[size_t(s)] == 18 ? 8 : 12;
        for (int16_t h = 1; h <= n; ++h) {
            g.Mettre(h, int(debut), NomMaison(h, 0));
            ProducteursListes::EcrirePositionCellule(g, h, debut + 1, s, -1, CuspesSlot[size_t(s)][size_t(h - 1)],
                                                     false, false, 0, true, int16_t(h - 1));
        }
        debut += 2;
    }
    // The columns before the grid stay blank where nothing was written.
    const int16_t separation = GestionGrille::ChercherColonne(0, 0);
    // With both blocks ahead the separator is column 5 and the grid starts at 6; without a
    // separator it starts at 0.
    const size_t premiere = separation < 0 ? 0 : size_t(separation) + 1;
    for (int l = 0; l <= std::max(g.Derniere(), 0); ++l)
        for (size_t c = 0; c < premiere; ++c) g.Completer(l, int(c));
    if (AvecGrille() && premiere < nombre) {
        const int16_t m = NiveauGrille();
        int16_t r = SlotsAspects[0], k = SlotsAspects[1];
        // For the pair 0 and 2, slot 2 gives the rows and slot 0 the columns.
        if (r == 0 && k == 2) std::swap(r, k);
        g.Mettre(0, int(premiere), EnTeteNiveau(r, k));
        size_t c = premiere + 1;
        // NomPoint takes no slot, so SlotCourant is set to k for the column names and to r for the
        // row names.
        SlotCourant = k;
        // The columns were counted for the slot current at entry, which may differ from k; the
        // bound on nombre keeps the cells within the declared columns.
        for (int16_t i = 0; i <= 46 && c < nombre; ++i) {
            const int16_t w = OrdrePointIndex(i);
            if (PointOffertIndex(m, false, k, w)) g.Mettre(0, int(c++), NomPoint(w));
        }
        int ligne = 1;
        for (int16_t i = 0; i <= 46; ++i) {
            const int16_t o = OrdrePointIndex(i);
            if (o == kIC || o == kDescendant || !FC::PointSelectionne(false, r, o, m)) continue;
            SlotCourant = r;
            g.Mettre(ligne, int(premiere), NomPoint(o));
            c = premiere + 1;
            for (int16_t j = 0; j <= 46 && c < nombre; ++j) {
                const int16_t w = OrdrePointIndex(j);
                if (!PointOffertIndex(m, false, k, w)) continue;
                // A point is not compared with itself in one slot, but c still advances after this
                // test, so the following points stay under their headings.
                if (o != w || r != k) {
                    // Emptied for each crossing, since the finds of both searches below gather in
                    // it.
                    CelluleAspects = TypCelluleTableau{};
                    QString a, b;
                    ASP::ChercherAspect(-20, r, o, LongitudePoint[size_t(r)][size_t(o)], a, k, w,
                                        LongitudePoint[size_t(k)][size_t(w)], b);
                    // The second search runs with longitudes of 0 and the commands shifted: the
                    // 295 of CommandeSecondaire goes to CommandeCarte and 184 takes its place. Its
                    // glyphs join those of the first, and the commands come back before the next
                    // crossing.
                    if (OptInt[285] == 2 || CodeDemarrage == 263) {
                        const Restaurer<int16_t> carteMemo(CommandeCarte), secondaireMemo(CommandeSecondaire);
                        CommandeCarte = CommandeSecondaire;
                        CommandeSecondaire = 184;
                        ASP::ChercherAspect(-20, r, o, 0, a, k, w, 0, b);
                    }
                    if (!CelluleAspects.Texte.isEmpty()) g.Mettre(ligne, int(c), CelluleAspects);
                }
                ++c;
            }
            ++ligne;
        }
        // Back to the slot current at entry before the title is written.
        SlotCourant = s;
    }
    ProducteursTableaux::EcrireAvecTitre([&] {
        // The grid's empty cells read "."; the blocks before it stay blank.
        for (int l = 0; l <= g.Derniere(); ++l)
            for (size_t c = premiere; c < nombre; ++c) g.Completer(l, int(c), GestionGrille::FaireCelluleVide());
        g.Ecrire(-1, nombre);
    });
}

} // namespace TableauIndex
