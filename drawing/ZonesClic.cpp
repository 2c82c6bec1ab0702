/*
 * Remembers where the clickable elements of a chart were drawn and finds the one under the mouse.
 * Drawing code hands positions to MemoriserZoneClic, which files them in the shared ZonesClic
 * tables; TrouverZone later searches those tables kind by kind through ChercherZone. Results come
 * back in globals: TypeZoneTrouvee, IndexZoneTrouvee, SlotZoneTrouvee and often SlotCourant.
 * Stored positions are whole numbers that include the surface offset, and (0, 0) means nothing
 * recorded. Most tables keep the normal and the enlarged view apart.
 */
#include "drawing/ZonesClic.h"

#include "astro/Aspects.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "core/Vb.h"
#include "drawing/Curseurs.h"
#include "drawing/DessinAspects.h"
#include "drawing/EtatDessin.h"
#include "drawing/FichierListePoints.h"
#include "options/GestionOptionsNomsVoisins.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>
#include "core/CatalogueCommandes.h"

namespace Visual {

namespace {

// In other display modes nothing is recorded or searched, so the tables keep their contents.
bool ModeAvecZones() { return ModeAffichage == 0 || ModeAffichage == -1 || ModeAffichage == 12; }

PaireSimple DecalageSurface() { return ModeAffichage == -1 ? DecalageAgrandi : DecalageEcran; }

// The vertical ratio of the surface; a ratio of 0 (not computed yet) counts as 1.
float Rapport()
{
    // The result is used as a divisor, so a zero must not get through.
    const float r = RapportVertical[0];
    return r == 0.0f ? 1.0f : r;
}

int16_t Entier(double v) { return Vb::CInt(v); }

bool EstPhasesLunaires(int16_t c) { return AS::DansClasseCommande("phases-lunaires", c); }

void Pointer(int16_t p)
{
    if (ServicesZones.Pointeur) ServicesZones.Pointeur(p);
    else SetPointeurSouris(p);
}

int16_t PlusHautEnregistre(const ParVue<kMaxElementsListe + 1>& xs, const ParVue<kMaxElementsListe + 1>& ys, int v)
{
    // Searched from the top so that gaps do not matter: with items 1, 2 and 5 recorded the answer
    // is 5. An empty table gives 0, and the callers' loops then do not run.
    for (int i = kMaxElementsListe; i >= 1; --i)
        if (xs[size_t(i)][size_t(v)] != 0 || ys[size_t(i)][size_t(v)] != 0) return int16_t(i);
    return 0;
}

int16_t SlotSaisieNiveau(int16_t niveau)
{
    if (ServicesZones.SlotSaisieNiveau) return ServicesZones.SlotSaisieNiveau(niveau);
    const int16_t slot = SaisiesNiveaux[size_t(niveau)];
    // Slot 0 at a level other than 0, while level 1 or 2 is current, is reported as -1, which
    // makes TrouverZone skip that level.
    if (slot == 0 && (NiveauCourant == 1 || NiveauCourant == 2) && niveau != 0) return -1;
    return slot;
}

// Nearest of the recorded items 1..n (ties keep the lower item), tested alone.
void ChercherPlusProche(int16_t genre, const ParVue<kMaxElementsListe + 1>& xs, const ParVue<kMaxElementsListe + 1>& ys,
                        int16_t premier, int16_t n, int16_t r, float x, float y, int v)
{
    int16_t meilleur = -1;
    double dMin = 0;
    for (int16_t i = premier; i <= n; ++i) {
        const double dx = x - xs[size_t(i)][size_t(v)];
        // Dividing by the vertical ratio undoes the stretch of the drawing, so distances are
        // measured as on a true circle.
        const double dy = (y - ys[size_t(i)][size_t(v)]) / Rapport();
        // The sum of squares loses its fraction before the root: 9.2 and 9.7 both give 3, a tie
        // that the lower item keeps.
        const double d = std::sqrt(Vb::Int(dy * dy + dx * dx));
        if (meilleur < 0 || dMin > d) {
            meilleur = i;
            dMin = d;
        }
    }
    if (meilleur < 0) return;
    // The items share one radius, so a single test of the nearest one settles the search.
    if (EstDansZone(x, y, xs[size_t(meilleur)][size_t(v)], ys[size_t(meilleur)][size_t(v)], r)) {
        IndexZoneTrouvee = meilleur;
        TypeZoneTrouvee = genre;
    }
}

}  // namespace

// Index of the view in the tables: 1 for the enlarged one, 0 for the rest, display mode 12
// included.
int VueCourante() { return ModeAffichage == -1 ? 1 : 0; }

float DistanceCentre(float x, float y)
{
    const PaireSimple o = DecalageSurface();
    const double dx = x - o.x;
    const double dy = (y - o.y) / Rapport();
    return float(std::sqrt(dx * dx + dy * dy));
}

// Takes drawing coordinates, adds the surface offset and files the result under the kind and
// index. The return value is the radius after the default and the minimum are applied; an index
// outside its table stores nothing but still returns it.
float MemoriserZoneClic(int16_t genre, int16_t index, float x, float y, float rayon)
{
    if (!ModeAvecZones()) return rayon;
    const int v = VueCourante();
    const PaireSimple o = DecalageSurface();
    const double fx = double(o.x) + x, fy = double(o.y) + y;
    // The tables hold 16-bit values, so a position that is not finite or does not fit is left out
    // and any earlier entry stays.
    if (!std::isfinite(fx) || !std::isfinite(fy) || std::abs(fx) > 32767 || std::abs(fy) > 32767) return rayon;
    // EstDansZone takes (0, 0) for an empty entry, which is why such a position is moved to (1, 0)
    // below.
    int16_t X = Entier(fx);
    const int16_t Y = Entier(fy);
    // A glyph at the very origin stays findable.
    if (X == 0 && Y == 0) X = 1;
    // A radius of 0 asks for the default; list items and lunation marks also get a floor of a
    // seventh of it.
    if (rayon == 0) rayon = RayonClicDefaut;
    if ((genre == ZoneListe || genre == ZoneListeTrace || genre == ZoneLunaison) && rayon < RayonClicDefaut / 7)
        rayon = RayonClicDefaut / 7;
    if (!std::isfinite(rayon) || std::abs(rayon) > 32767) return rayon;
    const int16_t R = Entier(rayon);
    auto& z = ZonesClic;
    switch (genre) {
    case ZoneSigne:
        if (index < 0 || index > 11) break;
        z.signesX[size_t(index)][size_t(v)] = X;
        z.signesY[size_t(index)][size_t(v)] = Y;
        // One radius serves all the signs of a view, so the last one recorded counts. Houses, list
        // items and lunation marks work the same way.
        z.signesR[size_t(v)] = R;
        break;
    case ZonePoint: {
        if (index < kPremierPointZone || index > kDernierPointZone || SlotCourant < 0 || SlotCourant > 3) break;
        // Points are filed under SlotCourant, so the caller must have set it to the slot being
        // drawn.
        const size_t p = size_t(index - kPremierPointZone), s = size_t(SlotCourant);
        z.pointsX[p][s][size_t(v)] = X;
        z.pointsY[p][s][size_t(v)] = Y;
        z.pointsR[p][s][size_t(v)] = R;
        break;
    }
    case ZoneMaison:
        if (index < 0 || index > 11 || SlotCourant < 0 || SlotCourant > 3) break;
        z.maisonsX[size_t(index)][size_t(SlotCourant)][size_t(v)] = X;
        z.maisonsY[size_t(index)][size_t(SlotCourant)][size_t(v)] = Y;
        z.maisonsR[size_t(v)] = R;
        break;
    case ZoneAspect: {
        // The middle of the aspect line just added.
        const int e = NbAspects - 1;
        if (e < 0 || e > kMaxAspectsZone) break;
        z.aspectsX[size_t(e)] = X;
        z.aspectsY[size_t(e)] = Y;
        z.aspectsR[size_t(v)] = R;
        // Also the upper bound of the search, which therefore does not reach entries beyond the
        // last one recorded.
        z.nombreAspects = NbAspects;
        break;
    }
    case ZoneListe:
    case ZoneListeTrace:
        if (index < 1 || index > kMaxElementsListe) break;
        z.listeX[size_t(index)][size_t(v)] = X;
        z.listeY[size_t(index)][size_t(v)] = Y;
        z.listeR[size_t(v)] = R;
        // The two list kinds share one table; the last kind recorded is kept so that TrouverZone
        // can report it.
        z.typeZonesListe = genre;
        break;
    case ZoneLunaison:
        if (index < 1 || index > kMaxMarquesLunaison) break;
        z.lunaisonsX[size_t(index)][size_t(v)] = X;
        z.lunaisonsY[size_t(index)][size_t(v)] = Y;
        z.lunaisonsR[size_t(v)] = R;
        break;
    case ZoneReglette:
        if (index < 0 || index > 1) break;
        // The radius is not stored for this kind, since its search uses a fixed one.
        z.regletteX[size_t(index)] = X;
        z.regletteY[size_t(index)] = Y;
        break;
    default:
        break;
    }
    return rayon;
}

// Replaces just the radius of a point in the current view. The position stays, and no default or
// minimum is applied.
void MemoriserRayonPoint(int16_t point, int16_t slot, float rayon)
{
    if (!ModeAvecZones() || point < kPremierPointZone || point > kDernierPointZone || slot < 0 || slot > 3) return;
    if (!std::isfinite(rayon) || std::abs(rayon) > 32767) return;
    ZonesClic.pointsR[size_t(point - kPremierPointZone)][size_t(slot)][size_t(VueCourante())] = Entier(rayon);
}

// A hit has a side effect: it switches the mouse pointer to 2. ChercherZone relies on this and
// does not set the pointer itself.
bool EstDansZone(float x, float y, int16_t zx, int16_t zy, int16_t r)
{
    if (zx == 0 && zy == 0) return false;
    const double dx = double(zx) - x;
    const double dy = (double(zy) - y) / Rapport();
    const double d = std::sqrt(Vb::Int(dx * dx + dy * dy));
    // The reach is one and a half times the radius: with a radius of 10 a distance of 14 is inside
    // and 15 is not. The negated form also refuses a distance that is not a number.
    if (!(1.5 * r > d)) return false;
    Pointer(2);
    return true;
}

// With depart true the search starts at the first element of the kind; with false it resumes at
// IndexZoneTrouvee. The result is given through globals, and SlotCourant moves to the given slot
// when a point or a house is found.
void ChercherZone(bool depart, int16_t genre, float x, float y, int16_t slot)
{
    const int v = VueCourante();
    const int16_t rien = genre == ZoneSigne ? int16_t(-99) : int16_t(-1);
    int16_t premier = 0;
    if (!depart) {
        premier = IndexZoneTrouvee;
        IndexZoneTrouvee = rien;
    } else {
        premier = genre == ZonePoint ? int16_t(kPremierPointZone)
                  : (genre == ZoneListe || genre == ZoneListeTrace || genre == ZoneLunaison) ? int16_t(1)
                                                                                              : int16_t(0);
    }
    // With depart true, an index left from an earlier search ends the call at once. Callers must
    // first reset it to the kind's empty value, -99 for signs and -1 otherwise.
    if (IndexZoneTrouvee != rien) return;
    const auto& z = ZonesClic;
    switch (genre) {
    case ZoneSigne:
        // The lower bound turns a resumed -99 into 0. The loop stops at the first hit, so
        // overlapping signs go to the lower number.
        for (int16_t s = std::max<int16_t>(premier, 0); s <= 11 && IndexZoneTrouvee == rien; ++s)
            if (EstDansZone(x, y, z.signesX[size_t(s)][size_t(v)], z.signesY[size_t(s)][size_t(v)],
                            z.signesR[size_t(v)])) {
                IndexZoneTrouvee = s;
                TypeZoneTrouvee = ZoneSigne;
            }
        break;
    case ZonePoint: {
        if (slot < 0 || slot > 3) break;
        for (int16_t p = std::max<int16_t>(premier, kPremierPointZone);
             p <= kDernierPointZone && IndexZoneTrouvee == rien; ++p) {
            const size_t i = size_t(p - kPremierPointZone);
            int16_t r = z.pointsR[i][size_t(slot)][size_t(v)];
            // Points 19 to 22 have a radius that depends on the drawing: a stored 8 becomes 16 on
            // types 4 and 5, and 4 on type 9.
            if (p >= 19 && p <= 22) {
                if (TypeDessinCarte == 4 || TypeDessinCarte == 5) r = int16_t(r * 2);
                else if (TypeDessinCarte == 9) r = Vb::CInt(r / 2.0);
            }
            if (EstDansZone(x, y, z.pointsX[i][size_t(slot)][size_t(v)], z.pointsY[i][size_t(slot)][size_t(v)], r)) {
                IndexZoneTrouvee = p;
                TypeZoneTrouvee = ZonePoint;
                // TrouverZone reads the slot back from here to choose the aspect slots and to fill
                // SlotZoneTrouvee.
                SlotCourant = slot;
                NiveauPointTrouve = Voisin::NiveauDeSaisie(slot);
            }
        }
        break;
    }
    case ZoneMaison:
        if (slot < 0 || slot > 3) break;
        for (int16_t m = std::max<int16_t>(premier, 0); m <= 11 && IndexZoneTrouvee == rien; ++m)
            if (EstDansZone(x, y, z.maisonsX[size_t(m)][size_t(slot)][size_t(v)],
                            z.maisonsY[size_t(m)][size_t(slot)][size_t(v)], z.maisonsR[size_t(v)])) {
                IndexZoneTrouvee = m;
                TypeZoneTrouvee = ZoneMaison;
                SlotCourant = slot;
            }
        break;
    case ZoneAspect:
        // The count is capped at the table's size, and the first line within reach wins even if a
        // later one is nearer.
        for (int16_t e = std::max<int16_t>(premier, 0); e < std::min<int16_t>(z.nombreAspects, kMaxAspectsZone + 1)
                                                          && IndexZoneTrouvee == rien; ++e)
            if (EstDansZone(x, y, z.aspectsX[size_t(e)], z.aspectsY[size_t(e)], z.aspectsR[size_t(v)])) {
                IndexZoneTrouvee = e;
                TypeZoneTrouvee = ZoneAspect;
            }
        break;
    case ZoneListe:
    case ZoneListeTrace: {
        // Without the service the highest recorded item serves as the count. Either way it is
        // capped so that the indexes stay within the table.
        int16_t n = ServicesZones.NombrePointsListe ? ServicesZones.NombrePointsListe()
                                                     : PlusHautEnregistre(z.listeX, z.listeY, v);
        n = std::min<int16_t>(n, kMaxElementsListe);
        ChercherPlusProche(genre, z.listeX, z.listeY, std::max<int16_t>(premier, 1), n, z.listeR[size_t(v)], x, y, v);
        break;
    }
    case ZoneLunaison: {
        // The lunation table is copied into one of the list's size, the type the nearest-item
        // search accepts. Entries past the last mark stay at zero and so count as unrecorded.
        ParVue<kMaxElementsListe + 1> xs{}, ys{};
        for (int i = 0; i <= kMaxMarquesLunaison; ++i) {
            xs[size_t(i)] = z.lunaisonsX[size_t(i)];
            ys[size_t(i)] = z.lunaisonsY[size_t(i)];
        }
        int16_t n = ServicesZones.NombreMarquesLunaison ? ServicesZones.NombreMarquesLunaison()
                                                         : PlusHautEnregistre(xs, ys, v);
        n = std::min<int16_t>(n, kMaxMarquesLunaison);
        ChercherPlusProche(ZoneLunaison, xs, ys, std::max<int16_t>(premier, 1), n, z.lunaisonsR[size_t(v)], x, y, v);
        // On a dated lunar phase with level 1 or 2 current, a hit also redirects the slots: the
        // current one becomes 2 or 0 according to level 0's entry, and the second aspect slot
        // becomes 0.
        if (TypeZoneTrouvee == ZoneLunaison && AS::DansClasseCommande("phase-lunaire-datee", CommandeCarte)
            && (NiveauCourant == 1 || NiveauCourant == 2)) {
            SlotCourant = SaisiesNiveaux[0] == 2 ? int16_t(2) : int16_t(0);
            SlotsAspects[1] = 0;
        }
        break;
    }
    case ZoneReglette:
        // The loop does not stop at a hit, so the second end wins where both are in reach. The
        // radius of 10 reaches to just under 15.
        for (int16_t k = 0; k <= 1; ++k)
            if (EstDansZone(x, y, z.regletteX[size_t(k)], z.regletteY[size_t(k)], 10)) {
                IndexZoneTrouvee = k;
                TypeZoneTrouvee = ZoneReglette;
            }
        break;
    case ZoneSeptenaire:
        ChercherSeptenaire(x, y);
        break;
    default:
        break;
    }
}

// The kinds are tried in a fixed order: points, signs, aspects, list, septenary points under
// command 458, lunations, houses, then the small ruler. A kind is tried only while nothing is
// found, so this order decides between overlapping zones.
void TrouverZone(bool selection, float x, float y, bool fixerAspects, int16_t shift)
{
    if (!ModeAvecZones()) return;
    TypeZoneTrouvee = ZoneAucune;
    IndexZoneTrouvee = -1;
    const int16_t carte = CommandeCarte;
    // Points, level by level.
    for (int16_t niveau = 0; niveau <= 3 && TypeZoneTrouvee == ZoneAucune; ++niveau) {
        if (CommandesNiveaux[size_t(niveau)] == kNiveauVide) continue;
        const int16_t slot = SlotSaisieNiveau(niveau);
        if (slot < 0 || slot > 3) continue;
        // Lunar phase charts leave the points of slots 1 and 2 out of the search; the house search
        // further down has no such exception.
        if (EstPhasesLunaires(carte) && (slot == 1 || slot == 2)) continue;
        IndexZoneTrouvee = -1;
        ChercherZone(true, ZonePoint, x, y, slot);
    }
    if (TypeZoneTrouvee == ZonePoint && selection) {
        const bool code241 = CodeDemarrage == 241;
        // Under start code 241 a click with a shift value other than 0 leaves the aspect slots as
        // they are.
        if (fixerAspects && !(code241 && shift != 0)) {
            SlotsAspects[0] = SlotCourant;
            // In a window of one level the aspects are those of the clicked slot with itself.
            if (NombreNiveauxFenetre == 1) SlotsAspects[1] = SlotCourant;
        }
        if (!code241 && fixerAspects && shift == 1) {
            if (NombreNiveauxFenetre == 2) {
                // With two levels the second aspect slot switches between 0 and 2, and any other
                // value goes back to 0.
                SlotsAspects[1] = SlotsAspects[1] == 0 ? int16_t(2) : int16_t(0);
            } else if (NombreNiveauxFenetre == 3) {
                SlotsAspects[0] = SlotCourant;
                static constexpr int16_t kSuivant[4] = {2, 3, 3, 0};
                // With three levels repeated clicks take the second slot from 0 to 2, then 3, then
                // 0 again; 1 goes to 3. The mask keeps the index within the four entries.
                SlotsAspects[1] = kSuivant[SlotsAspects[1] & 3];
            }
        }
        ASP::SelectionnerSlotsAspects(SlotsAspects[0], SlotsAspects[1]);
    }
    if (TypeZoneTrouvee == ZoneAucune) {
        // The sign search is called as a resumed one, so it needs -99 beforehand and begins at
        // sign 0. After a miss the index returns to -1, the empty value of the other kinds.
        IndexZoneTrouvee = -99;
        ChercherZone(false, ZoneSigne, x, y, 0);
        if (TypeZoneTrouvee == ZoneAucune) IndexZoneTrouvee = -1;
    }
    if (TypeZoneTrouvee == ZoneAucune) {
        IndexZoneTrouvee = -1;
        ChercherZone(true, ZoneAspect, x, y, 0);
    }
    if (TypeZoneTrouvee == ZoneAucune) {
        IndexZoneTrouvee = -1;
        ChercherZone(true, ZoneListe, x, y, 0);
        // The search always reports ZoneListe, so the kind noted at recording replaces it.
        if (TypeZoneTrouvee != ZoneAucune) TypeZoneTrouvee = ZonesClic.typeZonesListe;
    }
    if (CommandeCourante == 458) {
        // The septenary diagram: a click on one of its two outer points in slot 2 gives that point
        // its longitude of slot 0; otherwise the points of the diagram's list are searched.
        const std::array<int16_t, 2> ext = ServicesZones.PointsExterieursSeptenaire
                                               ? ServicesZones.PointsExterieursSeptenaire()
                                               : std::array<int16_t, 2>{-1, -1};
        const int16_t p = IndexZoneTrouvee;
        if (TypeZoneTrouvee == ZonePoint && SlotCourant == 2 && p >= 0 && p <= 46 && (p == ext[0] || p == ext[1]))
            LongitudePoint[2][size_t(p)] = LongitudePoint[0][size_t(p)];
        else if (TypeZoneTrouvee == ZoneAucune) {
            IndexZoneTrouvee = -1;
            ChercherSeptenaire(x, y);
        }
    }
    if (TypeZoneTrouvee == ZoneAucune) {
        IndexZoneTrouvee = -1;
        ChercherZone(true, ZoneLunaison, x, y, 0);
    }
    for (int16_t niveau = 0; niveau <= 3 && TypeZoneTrouvee == ZoneAucune; ++niveau) {
        if (CommandesNiveaux[size_t(niveau)] == kNiveauVide) continue;
        const int16_t slot = SlotSaisieNiveau(niveau);
        if (slot < 0 || slot > 3) continue;
        IndexZoneTrouvee = -1;
        ChercherZone(true, ZoneMaison, x, y, slot);
    }
    if (TypeZoneTrouvee == ZoneAucune) {
        IndexZoneTrouvee = -1;
        ChercherZone(true, ZoneReglette, x, y, 0);
    }
    if (TypeZoneTrouvee == ZoneAucune) {
        IndexZoneTrouvee = -1;
        const int16_t c = CommandeCourante;
        const bool disque = AS::DansClasseCommande("disque-tournant", c);
        // Over a rotating disc the pointer is left as it was inside the disc's radius; elsewhere a
        // miss sets it to 0.
        if (!disque || DistanceCentre(x, y) >= ZonesClic.rayonDisque[size_t(VueCourante())]) Pointer(0);
        return;
    }
    // Reached only after a hit. For kinds that do not belong to a slot, such as signs, it is
    // simply the slot current at that moment.
    SlotZoneTrouvee = SlotCourant;
}

// Reads the point list file at each call, takes the nearest record and tests that one alone
// against a third of the default radius. An empty list leaves the found globals untouched.
void ChercherSeptenaire(float x, float y)
{
    const QString chemin = FichierListePoints::NomFichierListe(false, 2, 0, ModeAffichage == -1);
    const std::vector<FichierListePoints::PointListe> liste = FichierListePoints::LireRecords(chemin);
    if (liste.empty()) return;
    // The records hold drawing positions, without the surface offset.
    const PaireSimple o = DecalageSurface();
    const double mx = double(x) - o.x, my = double(y) - o.y;
    size_t meilleur = 0;
    double dMin = 0;
    bool trouve = false;
    for (size_t i = 0; i < liste.size(); ++i) {
        const double dx = mx - liste[i].Valeur3, dy = my - liste[i].Valeur4;
        const double d = std::sqrt(dx * dx + dy * dy);
        // A record with an unusable position is passed over; without this, a first record of that
        // sort could never be replaced, as comparisons with NaN are false.
        if (!std::isfinite(d)) continue;
        if (!trouve || dMin > d) {
            meilleur = i;
            dMin = d;
            trouve = true;
        }
    }
    if (!trouve) return;
    const FichierListePoints::PointListe& r = liste[meilleur];
    // Checked before the conversion below, whose results must fit in 16 bits.
    if (std::abs(r.Valeur3) > 32767 || std::abs(r.Valeur4) > 32767) return;
    // Mouse and record are both without the surface offset here, so they can be compared directly.
    if (EstDansZone(float(mx), float(my), Entier(r.Valeur3), Entier(r.Valeur4), Entier(RayonClicDefaut / 3.0))) {
        // A damaged list cannot make the current level point past the level pictures.
        if (r.Codes[3] <= 3) NiveauCourant = r.Codes[3];
        // Indexes count from 1: the first record gives 1.
        IndexZoneTrouvee = int16_t(std::min<size_t>(meilleur + 1, 32767));
        TypeZoneTrouvee = ZoneSeptenaire;
    }
}

// Clears in two stages: first what belongs to the current slot and what the slots share, then the
// point positions of one slot or of all of them, depending on the layout.
void EffacerZonesClic()
{
    auto& z = ZonesClic;
    if (SlotCourant >= 0 && SlotCourant <= 3) {
        const size_t s = size_t(SlotCourant);
        for (int p = 0; p <= kDernierPointZone; ++p) {
            const size_t i = size_t(p - kPremierPointZone);
            z.pointsX[i][s] = z.pointsY[i][s] = z.pointsR[i][s] = {0, 0};
        }
        // Houses are emptied for the current slot alone, in both views, so those of the other
        // slots can still be found.
        for (auto& m : z.maisonsX) m[s] = {0, 0};
        for (auto& m : z.maisonsY) m[s] = {0, 0};
    }
    z.signesX = z.signesY = {};
    z.signesR = z.maisonsR = {};
    z.aspectsX = z.aspectsY = {};
    z.aspectsR = {};
    z.nombreAspects = 0;
    // The radii of the list and lunation marks are kept: an entry at (0, 0) is refused whatever
    // its radius.
    z.listeX = z.listeY = {};
    z.lunaisonsX = z.lunaisonsY = {};
    if (ServicesZones.RafraichirInfoBulle) ServicesZones.RafraichirInfoBulle();
    if (TypeDisposition == 2 || TypeDisposition == 3) {
        // Only the slot of the picture being drawn: picture 0 slot 0, picture 1 slot 2, picture 2 slot 1.
        static constexpr size_t kSlotImage[3] = {0, 2, 1};
        // The clamp keeps the index within the three pictures: a current level of 3 is treated as
        // 2 and clears slot 1.
        const size_t s = kSlotImage[size_t(std::clamp<int16_t>(NiveauCourant, 0, 2))];
        for (int p = kPremierPointZone; p <= 46; ++p) {
            const size_t i = size_t(p - kPremierPointZone);
            z.pointsX[i][s] = z.pointsY[i][s] = {0, 0};
        }
    } else {
        // In the other layouts the points of all slots are emptied in both views, while the radii
        // of slots other than the current one stay.
        for (auto& p : z.pointsX)
            for (auto& s : p) s = {0, 0};
        for (auto& p : z.pointsY)
            for (auto& s : p) s = {0, 0};
    }
}

}  // namespace Visual
