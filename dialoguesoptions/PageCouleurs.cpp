/*
 * Copies the colour options into a record, lets presets and single edits change that copy, and
 * stores the differences from the opening copy. Ouvrir reads the global option tables;
 * DefinirCouleur, CocherFondSigne and PresetSignes change just the record. Preconfiguration
 * borrows the global tables instead: it saves them, pours the record in, applies a scheme, reads a
 * new record with Ouvrir and puts the tables back. Accepter compares two records position by
 * position, so both must come from the same `pageAspects` and the same list of points.
 */
#include "dialoguesoptions/PageCouleurs.h"

#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/PointsSupplementaires.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/ListesPoints.h"
#include "options/Options.h"
#include "options/Orbes.h"
#include "shell/TableCommandes.h"

#include <algorithm>

namespace PageCouleurs {

namespace {

int32_t Lire(int16_t slot) { return slot >= 0 && slot <= MaxOptCouleur ? OptCouleur[size_t(slot)] : 0; }

void EcrireSlot(int16_t slot, int32_t valeur, int& n)
{
    if (slot < 0 || slot > MaxOptCouleur) return;
    OptCouleur[size_t(slot)] = valeur;
    ++n;
}

bool Disponible(int32_t commande) { return AS1FO::TitreCommande(commande); }

// The list is a string of two-digit codes: "000117" gives 0, 1 and 17. Code 17 is appended in case
// the list lacks it, and the search drops it when it is already there; the order of first
// appearance is kept.
std::vector<int16_t> PointsOfferts()
{
    std::vector<int16_t> r;
    const QString codes = GestionOptions::ListeCodesPointsOfferts(2, false, 2) + QStringLiteral("17");
    for (int i = 0; i + 2 <= codes.size(); i += 2) {
        bool ok = false;
        const int c = codes.mid(i, 2).toInt(&ok);
        if (ok && std::find(r.begin(), r.end(), int16_t(c)) == r.end()) r.push_back(int16_t(c));
    }
    return r;
}

}  // namespace

// An item whose command is not available keeps slot -1, as do 25, 26, 42 and 44, which have no
// colour here; Ouvrir leaves these out.
Divers ElementDivers(int n)
{
    using Ressources::Texte;
    // Items 9 to 15 ask about the lunar phases' command once, items 17 to 19 about the stars'.
    static const int16_t kAsteroides[13] = {93, 94, 95, 96, 97, 98, 99, 100, 101, 89, 90, -1, 91};
    Divers d;
    const auto point = [](int16_t p) { return GestionOptions::NomPoint(p); };
    switch (n) {
    case 0: d = {242, Texte(2008)}; break;
    case 1: d = {245, Texte(2009)}; break;
    case 2: d = {246, Texte(2010)}; break;
    case 3: d = {110, Texte(5115)}; break;
    case 4: d = {277, Texte(5370)}; break;
    case 5: if (Disponible(107)) d = {231, point(47)}; break;
    case 6: d = {218, Texte(2011)}; break;
    case 7: d = {238, Texte(2012)}; break;   // the caller drops it without the aspects page
    case 8: if (Disponible(69) || Disponible(149)) d = {223, point(48)}; break;
    case 9: case 10: case 11:
        if (Disponible(69)) d = {int16_t(224 + n - 9), point(int16_t(49 + n - 9))};
        break;
    case 12: if (Disponible(150) || Disponible(69)) d = {227, point(52)}; break;
    case 13: case 14: case 15:
        if (Disponible(69)) d = {int16_t(228 + n - 13), point(int16_t(53 + n - 13))};
        break;
    case 16: case 17: case 18: case 19:
        if (Disponible(53) || Disponible(52))
            d = {int16_t(273 + n - 16), Texte(2013) + QStringLiteral(" %1").arg(n - 16)};
        break;
    case 20: case 21: case 22: case 23: case 24: d = {int16_t(265 + n - 20), Texte(4041 + n - 20)}; break;
    case 27: if (Disponible(189)) d = {271, Texte(4076)}; break;
    case 28: if (Disponible(37)) d = {272, Ressources::TextePartie(4450, 1)}; break;
    case 29: if (Disponible(300)) d = {106, Texte(5116) + QStringLiteral(" 1")}; break;
    case 30: if (Disponible(300)) d = {105, Texte(5116) + QStringLiteral(" 2")}; break;
    default:
        if (n >= 31 && n <= 43 && kAsteroides[n - 31] >= 0) {
            const int16_t c = kAsteroides[n - 31];
            d = {c, GestionListeCarte::GetNomFamilleAsteroide(c) + MiseEnForme::EntreParentheses(Texte(5451))};
        }
        break;
    }
    return d;
}

Etat Ouvrir(bool pageAspects)
{
    Etat e;
    e.pageAspects = pageAspects;
    // Copied before slot 279 is zeroed below, so the copy holds the stored colouring mode.
    e.table = OptCouleur;
    e.preset = OptInt[93];
    const int32_t mode = OptCouleur[279];
    e.modePlanetes = mode >= 0 && mode <= 2 ? int16_t(mode) : int16_t(0);
    // Each point shows its own colour whatever the colouring mode.
    const int32_t memo = OptCouleur[279];
    OptCouleur[279] = 0;
    for (int16_t p : PointsOfferts()) {
        Element el;
        el.code = p;
        el.slot = GestionCouleurs::GetIndexCouleur(p);
        el.legende = GestionOptions::NomPoint(p);
        el.couleur = GestionCouleurs::CouleurPoint(p);
        e.points.push_back(el);
    }
    OptCouleur[279] = memo;
    for (size_t j = 0; j < 13; ++j) e.zodiaque[j] = OptCouleur[180 + j];
    for (size_t i = 0; i < 12; ++i) {
        e.modeFond[i] = OptCouleur[123 + i];
        e.fondSigne[i] = OptCouleur[135 + i];
    }
    e.degrade = OptCouleur[122] == 1;
    e.intercepte = OptInt[219] != 0;
    e.couleurIntercepte = OptCouleur[114];
    e.pimbre = OptInt[220] != 0;
    e.medaillon = OptInt[211] != 0;
    for (int n = 0; n <= 44; ++n) {
        const Divers d = ElementDivers(n);
        // Skipped items shift the later ones, so an index in `divers` is not n. Item 0 depends on
        // no command, which keeps the window background in front for FondFenetres.
        if (d.slot < 0 || (d.slot == 238 && !pageAspects)) continue;
        Element el;
        el.slot = el.code = d.slot;
        el.legende = d.legende;
        el.couleur = Lire(d.slot);
        e.divers.push_back(el);
    }
    if (pageAspects) {
        for (int16_t code : GestionCouleurs::OrdreAspects()) {
            Element el;
            el.code = code;
            el.slot = GestionOptions::IndexCouleurPoint(code);
            int16_t flags = 5;
            // TexteAspect is given the flags alone; the aspect reaches it through the global
            // AspectCourant, which must be set first.
            AspectCourant = code;
            el.legende = GestionOptions::TexteAspect(flags).Texte;
            if (OptInt[92] == 23 && (code == 1 || code == 11 || code == 14 || code == 18 || code == 21))
                el.legende += u'+';
            el.couleur = Lire(el.slot);
            // The style of aspect code c is in OptInt2 at 147 + c, as in Accepter: code 3 uses
            // 150. Out of range gives -1, which makes StyleAspect choose the default.
            const int s = 147 + code;
            el.style = StyleAspect(code, s >= 0 && s <= MaxOptInt2 ? OptInt2[size_t(s)] : int16_t(-1));
            e.aspects.push_back(el);
        }
    }
    return e;
}

QString Lettres(const Etat& e) { return e.pageAspects ? QStringLiteral("PZDA") : QStringLiteral("PZD"); }

int32_t FondFenetres(const Etat& e) { return e.divers.empty() ? OptCouleur[242] : e.divers.front().couleur; }

// Integer division: 50 points give 49 / 5 + 1 = 10 rows, 51 give 11; fewer than 50 stay at 10.
int LignesPoints(int n) { return std::max(10, (n - 1) / 5 + 1); }

// The offsets suppose that ranks run family by family: five codes fill column 0 (ranks 0 to 4,
// rows 1 to 5), ten fill column 1 (ranks 5 to 14, rows 0 to 9), ten fill column 2 and eight fill
// column 3. The rest then start at rank 33, row 1. A change in OrdreAspects or in these code lists
// must change the offsets too.
Place PlaceAspect(int rang, int16_t code)
{
    const auto dans = [code](std::initializer_list<int> l) { return std::find(l.begin(), l.end(), code) != l.end(); };
    if (dans({1, 3, 4, 5, 7})) return {0, rang + 1};
    if (dans({2, 10, 11, 12, 14, 15, 18, 20, 21, 22})) return {1, rang - 5};
    if (dans({6, 13, 17, 23}) || (code >= 25 && code <= 30)) return {2, rang - 15};
    if (code >= 42 && code <= 49) return {3, rang - 25};
    return {4, rang - 32};
}

int16_t StyleAspect(int16_t code, int16_t stocke)
{
    if (stocke >= 0 && stocke <= 2) return stocke;
    if (code == 1 || code == 3 || code == 5) return 0;
    if (code == 4 || code == 7) return 1;
    return 2;
}

std::array<int32_t, 3> TextesStyles(int16_t code)
{
    if (code >= 31 && code <= 34) return {0, 0, 0};
    if (code == 1) return {4556, 3420, 3419};
    return {3422, 3423, 3424};
}

bool CouleursIndiscernables(int32_t a, int32_t b) { return GestionCouleurs::ContrasteInsuffisant(a, b, 16, 0); }

int32_t FondAffiche(int32_t b, int32_t c, int32_t w)
{
    if (b == w && CouleursIndiscernables(b, c)) return GestionCouleurs::CouleurQBContraste(c);
    return b;
}

// Mode 1 leaves the angles editable, mode 2 the points other than 0 to 11; the remaining modes
// leave every point editable.
bool PointActif(int16_t mode, int16_t point)
{
    switch (mode) {
    case 1: return Voisin::EstAngle(point);
    case 2: return !((point >= 0 && point <= 9) || point == 10 || point == 11);
    default: return true;
    }
}

int32_t FondSigne(const Etat& e, int k)
{
    if (k < 1 || k > 12) return FondFenetres(e);
    return e.modeFond[size_t(k - 1)] != 0 ? e.fondSigne[size_t(k - 1)] : OptCouleur[241];
}

void CocherFondSigne(Etat& e, const Etat& ouverture, int signe, bool coche)
{
    if (signe < 0 || signe > 11) return;
    // `signe` counts from 0 here, unlike k in FondSigne. The mode comes from the opening record
    // because unticking has already put 0 in the working one.
    const int32_t avant = ouverture.modeFond[size_t(signe)];
    e.modeFond[size_t(signe)] = coche ? (avant != 0 ? avant : 1) : 0;
}

namespace {

// Page Z gives null like an unknown letter, since its colours are plain numbers without an
// Element; callers deal with it first. The pointer is good only until the vector changes.
Element* ElementPage(Etat& e, QChar page, int index)
{
    std::vector<Element>* v = page == u'P' ? &e.points : page == u'D' ? &e.divers : page == u'A' ? &e.aspects : nullptr;
    if (!v || index < 0 || size_t(index) >= v->size()) return nullptr;
    return &(*v)[size_t(index)];
}

}  // namespace

void DefinirCouleur(Etat& e, QChar page, int index, int32_t couleur)
{
    if (page == u'Z') {
        if (index >= 0 && index < 13) e.zodiaque[size_t(index)] = couleur;
        return;
    }
    if (Element* el = ElementPage(e, page, index)) el->couleur = couleur;
}

int32_t Couleur(const Etat& e, QChar page, int index)
{
    if (page == u'Z') return index >= 0 && index < 13 ? e.zodiaque[size_t(index)] : 0;
    const Element* el = ElementPage(const_cast<Etat&>(e), page, index);
    return el ? el->couleur : 0;
}

int Accepter(const Etat& o, const Etat& c)
{
    // The table goes first so that a colour picked after a preset, and different from the opening
    // one, lands on top of what the preset left in that slot.
    int n = 0;
    // What a preset changed beyond the items, then the items.
    for (size_t s = 0; s < c.table.size(); ++s)
        if (c.table[s] != o.table[s]) EcrireSlot(int16_t(s), c.table[s], n);
    if (c.preset != o.preset) {
        OptInt[93] = c.preset;
        ++n;
    }
    if (c.modePlanetes != o.modePlanetes) EcrireSlot(279, c.modePlanetes, n);
    for (size_t i = 0; i < c.points.size() && i < o.points.size(); ++i)
        if (c.points[i].couleur != o.points[i].couleur) EcrireSlot(c.points[i].slot, c.points[i].couleur, n);
    if (c.degrade != o.degrade) EcrireSlot(122, c.degrade ? 1 : 0, n);
    const auto ecrireInt = [&n](size_t slot, bool v) {
        OptInt[slot] = v ? 1 : 0;
        ++n;
    };
    if (c.medaillon != o.medaillon) ecrireInt(211, c.medaillon);
    if (c.pimbre != o.pimbre) ecrireInt(220, c.pimbre);
    if (c.intercepte != o.intercepte) ecrireInt(219, c.intercepte);
    if (c.couleurIntercepte != o.couleurIntercepte) EcrireSlot(114, c.couleurIntercepte, n);
    for (size_t j = 0; j < 13; ++j)
        if (c.zodiaque[j] != o.zodiaque[j]) EcrireSlot(int16_t(180 + j), c.zodiaque[j], n);
    for (size_t i = 0; i < 12; ++i) {
        if (c.modeFond[i] != o.modeFond[i]) EcrireSlot(int16_t(123 + i), c.modeFond[i], n);
        if (c.fondSigne[i] != o.fondSigne[i]) EcrireSlot(int16_t(135 + i), c.fondSigne[i], n);
    }
    for (size_t r = 0; r < c.aspects.size() && r < o.aspects.size(); ++r) {
        const Element& a = c.aspects[r];
        if (a.couleur != o.aspects[r].couleur) EcrireSlot(a.slot, a.couleur, n);
        const int s = 147 + a.code;
        if (a.style != o.aspects[r].style && s >= 0 && s <= MaxOptInt2) {
            OptInt2[size_t(s)] = a.style;
            ++n;
        }
    }
    for (size_t i = 0; i < c.divers.size() && i < o.divers.size(); ++i)
        if (c.divers[i].couleur != o.divers[i].couleur) EcrireSlot(c.divers[i].slot, c.divers[i].couleur, n);
    // The chart background in use follows the window background as edited.
    const int32_t fond = FondFenetres(c);
    // Slot 241 is brought into line when the window background was edited or something else was
    // written; otherwise a 241 that already differed from slot 242 stays as it was.
    if (OptCouleur[241] != fond && (fond != FondFenetres(o) || n > 0)) EcrireSlot(241, fond, n);
    // Runs last, when slots 241 and 242 have their final values.
    if (n > 0) GestionCouleurs::InitCouleurFond();
    return n;
}

namespace {

// The record written into the colour table (for a preset that starts from it).
void Poser(const Etat& e)
{
    OptCouleur = e.table;
    int n = 0;
    OptCouleur[279] = e.modePlanetes;
    for (const Element& el : e.points) EcrireSlot(el.slot, el.couleur, n);
    for (const Element& el : e.divers) EcrireSlot(el.slot, el.couleur, n);
    for (const Element& el : e.aspects) EcrireSlot(el.slot, el.couleur, n);
    for (size_t j = 0; j < 13; ++j) OptCouleur[180 + j] = e.zodiaque[j];
    for (size_t i = 0; i < 12; ++i) {
        OptCouleur[123 + i] = e.modeFond[i];
        OptCouleur[135 + i] = e.fondSigne[i];
    }
    OptCouleur[122] = e.degrade ? 1 : 0;
    OptCouleur[114] = e.couleurIntercepte;
}

// With n = 2 the hues are c0 turned by 0, 120, 180 and 300 degrees; with 3 they are 0, 120 and
// 240, and the fourth, a full turn, is outside the k = 3 drawn from.
void SchemaAleatoire(int n, int32_t c0)
{
    const int k = n == 2 ? 4 : 3;
    std::array<int32_t, 4> c{c0, 0, 0, 0};
    c[1] = GestionCouleurs::TournerTeinte(c[0], 120);
    c[2] = GestionCouleurs::TournerTeinte(c[1], n == 2 ? 60 : 120);
    c[3] = GestionCouleurs::TournerTeinte(c[2], 120);
    const auto tirage = [&c, k] { return c[size_t(GestionCouleurs::EntierAleatoire(int16_t(k - 1)))]; };
    OptCouleur[193] = c[0];
    // Slots 241 and 242, the chart and window backgrounds, are left out of the draw, as is 244;
    // slot 193 already has the starting colour.
    for (size_t s = 194; s <= 276; ++s)
        if (s != 241 && s != 242 && s != 244) OptCouleur[s] = tirage();
    for (size_t i = 0; i < 12; ++i) {
        // Signs take the hues in turn, so with four hues signs 0, 4 and 8 share one, and each
        // background is the sign's hue turned half round.
        OptCouleur[181 + i] = c[i % size_t(k)];
        OptCouleur[135 + i] = GestionCouleurs::TournerTeinte(OptCouleur[181 + i], 180);
    }
    for (int16_t code : GestionCouleurs::OrdreAspects()) {
        const int16_t slot = GestionOptions::IndexCouleurPoint(code);
        if (slot >= 0 && slot <= MaxOptCouleur) OptCouleur[size_t(slot)] = tirage();
    }
}

}  // namespace

int32_t TextePreconfiguration(int n)
{
    if (n == 0 || n == 1) return 4457;
    if (n == 2 || n == 3) return 1001;
    if (n >= 5 && n <= 15) {
        QString clef;
        int32_t texte = 0;
        GestionCouleurs::GetSchemaCouleurs(int16_t(n - 5), clef, texte);
        return texte;
    }
    return 0;
}

bool PreconfigurationOfferte(int n)
{
    if (n == 1) return false;
    if (n == 2 || n == 3) return CodeDemarrage == 533;
    return n >= 0 && n <= 15;
}

Etat Preconfiguration(const Etat& courant, const Etat& ouverture, int n, const QString& config2)
{
    // Item 0 also drops single edits made since the opening, and needs no borrowed tables.
    if (n == 0) {
        Etat r = ouverture;
        r.preset = 0;
        return r;
    }
    // Between here and Remettre the live options hold trial colours, because the scheme functions
    // and Ouvrir work on the global tables; they have to be put back before returning.
    const InstantaneOptions garde = InstantaneOptions::Prendre();
    Poser(courant);
    if (n == 2 || n == 3) SchemaAleatoire(n, courant.points.empty() ? OptCouleur[193] : courant.points.front().couleur);
    else if (n >= 5 && n <= 15) {
        QString clef;
        int32_t texte = 0;
        if (GestionCouleurs::GetSchemaCouleurs(int16_t(n - 5), clef, texte))
            GestionCouleurs::ChargerSchemaCouleurs(clef, config2);
    }
    Etat r = Ouvrir(courant.pageAspects);
    // Ouvrir has read the stored preset number, so the chosen one replaces it.
    r.preset = int16_t(n);
    garde.Remettre();
    return r;
}

int32_t TextePresetSignes(int index)
{
    static const int32_t kTextes[10] = {4424, 4425, 0, 4426, 4427, 0, 4428, 4429, 4430, 4715};
    return index >= 0 && index < 10 ? kTextes[index] : 0;
}

void PresetSignes(Etat& e, int index)
{
    // Entry 0 is not one of the twelve signs: sign i has its colour at i + 1 and its background at
    // i.
    e.zodiaque[0] = index == 9 ? 0 : GestionCouleurs::RGB(128, 0, 128);
    for (size_t i = 0; i < 12; ++i) {
        int32_t f = 0;
        if (index == 0) {
            // Turning backgrounds off clears the modes and leaves `fondSigne` alone, so preset 1
            // can bring the same colours back.
            e.modeFond[i] = 0;
            f = FondFenetres(e);
        } else {
            if (e.modeFond[i] == 0) e.modeFond[i] = 1;
            f = e.fondSigne[i];
        }
        // a and f are working values; the two tests after the switch decide which are stored.
        // Preset 3 chosen twice returns to the start, while 4 shades the current background again
        // each time.
        int32_t a = e.zodiaque[i + 1];
        const int16_t s = int16_t(i);
        switch (index) {
        case 3: std::swap(a, f); break;
        case 4: f = GestionCouleurs::NuancerCouleur(e.fondSigne[i], 2.0f); break;
        case 6: GestionCouleurs::PaletteSignePastel(s, a, f); break;
        case 7: GestionCouleurs::PaletteSigneElement(s, a, f); break;
        case 8: GestionCouleurs::PaletteSigneArcEnCiel(s, a, f); break;
        case 9: GestionCouleurs::PaletteSigneModalite(s, a, f); break;
        default: break;
        }
        if (index == 3 || index >= 6) e.zodiaque[i + 1] = a;
        if (index == 3 || index == 4 || index >= 6) e.fondSigne[i] = f;
    }
}

HLS HLSDeCouleur(int32_t c)
{
    double h = 0, l = 0, s = 0;
    GestionCouleurs::CouleurVersHLS(c, h, l, s);
    return {int(h), int(s), int(Vb::ArrondiBanquier(l))};
}

int32_t CouleurDeHLS(const HLS& v)
{
    return GestionCouleurs::CouleurDeHLS(std::max(0, v.teinte), std::max(0, v.luminosite), std::max(0, v.saturation));
}

int ValeurBoite(const QString& texte, bool* borne)
{
    int i = 0;
    while (i < texte.size() && texte[i].isDigit()) ++i;
    // Six digits at most keep toInt within range: "1234567" reads 123456 and still ends at 255.
    // "12a" gives 12, and "-5" or an empty text gives 0.
    const int v = texte.left(std::min(i, 6)).toInt();
    if (borne) *borne = v > 255;
    return std::min(v, 255);
}

}  // namespace PageCouleurs
