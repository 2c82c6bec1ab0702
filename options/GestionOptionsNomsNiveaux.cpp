/*
 * Turns chart slots, drawing types and dialog list positions into display texts, and settles which
 * of those choices apply. Slots 0 to 3 pass through small switches to language texts, or to a
 * technique description built from the command held for the slot. The drawing-type functions go
 * further: they adjust a requested type against the command and options, then store the result in
 * shared globals that later calls read. The list functions map a dialog row to its code and say
 * whether it is offered, and the validation step walks the same tables to keep the stored options
 * on an offered entry.
 */
#include "options/GestionOptionsNomsNiveaux.h"

#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "core/EntierSur.h"
#include "core/Vb.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"

#include <cmath>

namespace GestionOptions {

namespace {

using Ressources::Texte;

QString AvecNombre(int32_t texte, int n)
{
    return Ressources::TexteParametres(texte, {QStringLiteral("|1"), QString::number(n)});
}

bool CommandeDesPositions() { return CommandeCarte == 85 || CommandeCarte == 565; }

// Indexed by list position, 1 to 22. Entry 0 is a filler that the range test in
// SystemeMaisonsDeListe keeps from being read.
constexpr int16_t SystemesListe[23] = {-1, 0,  1, 20, 21, 2, 3,  17, 4,  5,  12, 16,
                                       13, 14, 6, 7,  8,  9, 15, 10, 11, 18, 19};
constexpr int16_t MethodesListe[17] = {0, 14, 2, 3, 13, 4, 5, 6, 8, 17, 16, 18, 11, 12, 15, 23, 21};

// System 15 depends on the system currently held in OptInt[1], so its availability changes as that
// option changes; the other codes from 0 to 21 are always offered.
bool SystemeOffertParListe(int16_t s)
{
    if (s < 0 || s > 21) return false;
    if (s == 15) {
        const int16_t o = OptInt[1];
        return o == 0 || o == 2 || o == 3 || o == 4 || o == 5 || o == 11;
    }
    return true;
}

// Takes the list position, not the method code: position 15 is method 23 and position 16 is method
// 21 in MethodesListe. Reordering that table means changing these tests too.
bool MethodeOfferteParListe(int16_t position)
{
    if (position == 15) return CodeDemarrage == 424 || CodeDemarrage == 92;
    if (position == 16) return CodeDemarrage == 125;
    return true;
}

}  // namespace

// Slot 2 is the one that moves: it reads "3" in a composite start and "2" otherwise, so two slots
// share a digit in either case. A slot outside 0 to 3 gives an empty text.
QString ChiffreNiveau(int16_t slot)
{
    const QString chiffres = Voisin::EstDepartComposite() ? QStringLiteral("1233") : QStringLiteral("1223");
    return slot >= 0 && slot <= 3 ? chiffres.mid(slot, 1) : QString();
}

QString LibelleNiveau(int16_t slot) { return u'.' + ChiffreNiveau(slot) + u'.'; }

// Also raises the shared CelluleSoulignee flag, so a call made only for the text still changes
// state. A negative b drops the second digit: (0, 3) gives ".1/3." and (0, -1) gives ".1.".
TypTexteCouleur LibelleNiveauxCouleur(int16_t a, int16_t b)
{
    CelluleSoulignee = true;
    TypTexteCouleur r;
    r.Texte = u'.' + ChiffreNiveau(a);
    if (b >= 0) r.Texte += u'/' + ChiffreNiveau(b);
    r.Texte += u'.';
    r.Couleur = OptCouleur[246];
    return r;
}

// An unknown slot gives "@" rather than an empty text, which lets LibelleDeuxCartes use this as
// its fallback.
QString NomNiveauCarte(int16_t slot)
{
    switch (slot) {
    case 0: return Texte(2203);
    case 1: return Texte(2204);
    case 2: return Texte(CommandeDesPositions() ? 1347 : 1677);
    case 3: return Texte(2120);
    default: return QStringLiteral("@");
    }
}

// Slots 1 and 2 share one name here, whereas NomNiveauCarte tells them apart.
QString NomNiveauCourt(int16_t slot)
{
    switch (slot) {
    case 0: return Texte(2203);
    case 1: case 2: return Texte(2204);
    case 3: return Texte(2120);
    default: return QStringLiteral("@");
    }
}

QString TitreCarte(int16_t slot)
{
    switch (slot) {
    case 0: return Texte(1346);
    case 1: return Texte(1348);
    case 2: return Texte(4474);
    case 3: return Texte(2369);
    default: return {};
    }
}

int16_t IndexNiveau(int16_t slot)
{
    switch (slot) {
    case 1: case 2: return 1;
    case 3: return 2;
    default: return 0;
    }
}

// Slots 1 and 2 both count as level 2, and a slot outside 0 to 3 does too.
QString LibelleNumeroNiveau(int16_t slot)
{
    return AvecNombre(1676, slot == 0 ? 1 : slot == 3 ? 3 : 2);
}

QString LibelleNiveauCarte(int16_t slot)
{
    if (slot < 0 || slot > 3) return {};
    // An entry value of 1 forces the number 2 whatever the slot; otherwise slot 0 shows 1 and the
    // other slots show their own number.
    const int n = SaisiesNiveaux[slot] == 1 ? 2 : (slot == 0 ? 1 : slot);
    return AvecNombre(1676, n) + u':' +
           Voisin::GetDescriptionTechnique(Voisin::SlotCourantCarte(), CommandesNiveaux[slot], 0, -1, true);
}

QString LibelleCarte(int16_t o1, int16_t o2, bool mode, int16_t s)
{
    const int16_t slot = Voisin::SlotCourantCarte();
    if (mode) {
        // In this mode the slot is first translated to the level it was entered on, and that level
        // picks the command. When there is none, only slot 0 still has a name.
        const int16_t l = Voisin::NiveauDeSaisie(s);
        if (l < 0 || l > 3) return s == 0 ? Texte(2203) : QString();
        if (CommandeDesPositions()) return Texte(s == 0 ? 1345 : s == 3 ? 1350 : 1347);
        int16_t commande = CommandesNiveaux[l];
        // With these two layouts the level's command is used only for the listed windows; the rest
        // describe the command being drawn.
        if (TypeDispositionMemorise == 2 || TypeDispositionMemorise == 3) {
            const int16_t f = CommandeFenetre;
            const bool propre = f == 43 || f == 60 || f == 61 || (f >= 278 && f <= 281) || (f >= 340 && f <= 342) ||
                                (f >= 629 && f <= 631);
            commande = propre && s >= 0 && s <= 3 ? CommandesNiveaux[s] : CommandeTrace;
        }
        return Voisin::GetDescriptionTechnique(slot, commande, o2, 0, false);
    }
    QString t;
    switch (s) {
    case 0: t = Texte(2203); break;
    case 1: t = Texte(2204); break;
    case 2: t = Texte(CommandeDesPositions() ? 1347 : 3427); break;
    default: {
        // An empty level (345) has no technique to describe: it reads as the level's name.
        const int16_t c = s >= 0 && s <= 3 ? CommandesNiveaux[s] : 254;
        if (c != 254 && c != 0 && c != kNiveauVide) t = Voisin::GetDescriptionTechnique(slot, c, o2, o1, false);
        else t = Texte(s == 2 ? 1677 : 2120);
    }
    }
    // Reached only when mode is false, since the other branch has already returned; the bracketed
    // technique comes from OptInt[291].
    if (OptInt[290] == 0 && CommandeTrace == 636)
        t += QStringLiteral(" (") + Voisin::GetDescriptionTechnique(s, OptInt[291], 2, o1, false) + u')';
    return t;
}

// A side whose slot no level shows reads as the level's name, so that the two charts of a title
// read whole ("Aspects (Level 3/Natal)" rather than "Aspects (/Natal)").
QString LibelleDeuxCartes(int16_t o1, int16_t o2, bool mode, int16_t a, int16_t b)
{
    // Trimming makes a label of blanks count as missing too, so the level name replaces it.
    auto libelle = [&](int16_t s) {
        const QString l = LibelleCarte(o1, o2, mode, s);
        return l.trimmed().isEmpty() ? NomNiveauCarte(s) : l;
    };
    return libelle(a) + u'/' + libelle(b);
}

// ==================== Level buttons ====================

std::array<BoutonNiveau, 2> MajBoutonsNiveaux(bool paletteRecente)
{
    std::array<BoutonNiveau, 2> b;
    const bool visible = Voisin::NombreNiveaux() > 1 && CodeDemarrage == 160;
    // Without the recent palette only the first button is filled; the second keeps its default
    // values.
    for (int i = 0; i < (paletteRecente ? 2 : 1); ++i) {
        b[i].visible = visible;
        b[i].legende = ChiffreNiveau(SlotsAspects[i]);
        b[i].infobulle = NomNiveauCourt(SlotsAspects[i]);
    }
    return b;
}

// Reads the slot back from the digit that ChiffreNiveau put on the button. Composite: "3" gives
// slot 2. Otherwise "1" gives slot 0 and "2" gives slot 2, so slot 1, which also shows "2", is not
// recovered. The two functions must change together.
int16_t NiveauDuBouton(int16_t bouton, const QString& legende, bool paletteRecente)
{
    if (!paletteRecente && bouton > 0) return 0;
    const auto d = Vb::EntierTronque<int16_t>(Vb::Val(legende));
    if (Voisin::EstDepartComposite()) return static_cast<int16_t>(d - 1);
    return d == 1 ? int16_t(0) : d;
}

// ==================== Drawing types ====================

QString NomTypeAffichage(int16_t type)
{
    // Indexed by type - 2, so type 2 reads 4382 and type 10 reads 2142.
    static const int32_t numeros2a10[9] = {4382, 2136, 3184, 2135, 2143, 2133, 2132, 2144, 2142};
    int32_t n = 0;
    QString suffixe;
    switch (type) {
    case 0: n = 4392; break;
    case 1: n = 4381; suffixe = QStringLiteral(" A"); break;
    case 20: n = 4381; suffixe = QStringLiteral(" B"); break;
    case 21: n = 4381; suffixe = QStringLiteral(" C"); break;
    case 11: n = 4702; break;
    case 15: n = 4466; break;
    case 17: n = 4825; break;
    case 18: n = 3527; break;
    case 19: n = 3528; break;
    case 22: n = 5466; break;
    case 12: case 13: case 14: case 16: {
        // Dial types share one text with the arc filled in, and set TitreCommande here because
        // they return before the common assignment. An unknown type returns empty and leaves
        // TitreCommande as it was.
        TitreCommande = 4247;
        const double arc = Voisin::ArcDial(type);
        const QString a = type == 12 ? FormatNombre(arc, QStringLiteral("#.#")) : Vb::CStr(arc);
        return Ressources::TexteParametres(4247, {QStringLiteral("|1"), a + QStringLiteral("°")});
    }
    default:
        if (type >= 2 && type <= 10) n = numeros2a10[type - 2];
        else return {};
    }
    TitreCommande = n;
    return Texte(n) + suffixe;
}

void AppliquerTypeAffichage(bool, int16_t commande)
{
    // The type now on the chart is kept in these display modes or while the chart slides;
    // otherwise the choice starts again from the type stored in OptInt[29].
    const bool courant = ModeAffichage == 7 || ModeAffichage == -1 || Voisin::GlissementCarte();
    ChoisirTypeAffichage(commande, courant ? TypeDessinCarte : OptInt[29]);
}

void ChoisirTypeAffichage(int16_t k, int16_t t)
{
    // Type, wheel variant and extra ring are worked out in locals, with later rules overriding
    // earlier ones, and reach the globals only once settled. Moving a rule can therefore change
    // the outcome.
    int16_t v = OptInt[188];
    int16_t r = OptInt[274];
    if (t == -1 || ModeAffichage == 12) t = 0;
    if (OptInt[142] == 3 && CommandeCarte == 335) {
        if (t == 1 || t == 20 || t == 21) { t = 0; v = 1; }
        else if (t == 2 || t == 17) { t = 0; v = 3; }
        r = 0;
    }
    if (FacteurDivisionnel > 1 && CommandeCarte == 78) r = 0;
    if (Voisin::EstCommandeUranienne(k)) {
        t = 13;
        r = 0;
    } else if (Voisin::EstDessinCadran(t) || k == 415 || k == 564) {
        // Commands that may keep a dial drawing and lose only the extra ring. Outside this list,
        // 415 and 564 are forced to type 13, and the others fall back to type 0 with variant 5.
        static const int16_t gardent[] = {0,   41,  48,  49,  50,  51,  66,  71,  74,  78,  80,  83,  85,  86,  89,
                                          96,  107, 117, 118, 145, 254, 256, 313, 333, 334, 336, 390, 399, 406, 407,
                                          419, 452, 453, 456, 494, 497, 523, 565, 573, 604, 620, 636, 637};
        bool garde = false;
        for (int16_t g : gardent) garde = garde || g == k;
        if (garde) r = 0;
        else if (k == 415 || k == 564) { t = 13; r = 0; }
        else { t = 0; v = 5; r = 0; }
    }
    // Comes after the rules that clear the ring, so type 10 gets ring 5 even if one of them set it
    // to 0. It also reads FacteurDivisionnel before the end of the function may change it.
    if ((FacteurDivisionnel == 0 || FacteurDivisionnel == 1) && t == 10) r = 5;
    TypeDessinCarte = t;
    VarianteRoue = v;
    // Overrides the variant just stored: 1, 2 and 8 become 3 when several levels are shown and the
    // current slot has its houses in a ring.
    if (NiveauxCommande == 1 && Voisin::NombreNiveaux() >= 2 && MaisonsAnneauSlot[Voisin::SlotCourantCarte()] &&
        (v == 1 || v == 2 || v == 8))
        VarianteRoue = 3;
    AnneauSupplementaire = r;
    if (!Voisin::EstDessinCadran(t) && CommandeCourante != 419) {
        if (Voisin::EstCycleGraphique(CommandeCarte) || CommandeCarte == 40) FacteurDivisionnel = 0;
        else if (CodeDemarrage == 350 && t == 11) FacteurDivisionnel = 1;
    }
}

void ReinitMaisonsCartes()
{
    SystemeMaisonsSlot.fill(SystemeMaisonsDefaut);
}

bool ElementAffichageOffert(int16_t e)
{
    if (e == 101 || e == 116) return CommandeTrace != 88;
    if (e == 103 || e == 104) return CodeDemarrage == 94;
    return true;
}

// ==================== Lists of the option dialogs ====================

bool SystemeMaisonsDeListe(int16_t position, int16_t& systeme, int16_t& groupe)
{
    // A position outside 1 to 22 leaves systeme as the caller passed it, and the group and the
    // answer are then worked out from that value. For example, position 18 gives system 15, group
    // 1.
    if (position >= 1 && position <= 22) systeme = SystemesListe[position];
    const int16_t s = systeme;
    if (s == 6 || s == 7 || s == 8 || s == 9 || s == 15) groupe = 1;
    else if (s == 10 || s == 11 || s == 18 || s == 19) groupe = 2;
    else groupe = 0;
    return SystemeOffertParListe(s);
}

// The same six codes decide whether system 15 is offered in SystemeOffertParListe; keep both lists
// in step.
bool SystemeAdmetMeridien(int16_t s)
{
    return s == 0 || s == 2 || s == 3 || s == 4 || s == 5 || s == 11;
}

bool MethodeDominanteDeListe(int16_t position, int16_t& methode)
{
    // An out-of-range position answers true and leaves methode untouched, so callers should set it
    // beforehand.
    if (position < 0 || position > 16) return true;
    methode = MethodesListe[position];
    return MethodeOfferteParListe(position);
}

// Each pass remembers the first offered code and stops at the stored one. If the stored code is
// not found, the first offered one replaces it: method 0 or system 0, as both head their lists and
// are always offered.
void ValiderChoixDisponibles()
{
    int16_t premier = -1;
    bool trouve = false;
    for (int16_t p = 0; p <= 15 && !trouve; ++p) {
        int16_t m = 0;
        if (!MethodeDominanteDeListe(p, m)) continue;
        if (premier == -1) premier = m;
        trouve = m == OptInt[38];
    }
    if (!trouve) OptInt[38] = premier;

    premier = -1;
    trouve = false;
    for (int16_t p = 1; p <= 22 && !trouve; ++p) {
        int16_t s = 0, g = 0;
        if (!SystemeMaisonsDeListe(p, s, g)) continue;
        if (premier == -1) premier = s;
        trouve = s == OptInt[1];
    }
    if (!trouve) OptInt[1] = premier;
}

// ==================== Small accessors ====================

EtatBouton LibelleVitesseSymbolique()
{
    EtatBouton b;
    if (CommandeCarte == 99) {
        b.actif = false;
        b.legende = Ressources::TexteLong(1371);
        return b;
    }
    b.legende = NomCoordonnee(3) + QStringLiteral(" : ") + Vb::CStr(OptSimple[9]) + u' ' + Texte(3066);
    return b;
}

void SetNumeroHarmonique(const QString& texte)
{
    QString t = texte;
    const int virgule = t.indexOf(u',');
    // Val stops at a comma, so "2,5" would read as 2 without this change.
    if (virgule >= 0) t[virgule] = u'.';
    double v = Vb::Val(t);
    // Zero, which is also what unreadable text yields, becomes harmonic 1.
    if (v == 0) v = 1;
    const double entier = std::floor(v);
    // Drops a tiny excess above a whole number: 3.00005 becomes 3, while 2.99995 is kept as typed.
    if (v - entier < 0.0001) v = entier;
    OptSimple[10] = static_cast<float>(v);
}

}  // namespace GestionOptions
