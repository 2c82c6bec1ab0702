// The chart levels of the current chart window and their layout.

#include "shell/NiveauxCarte.h"
#include "core/Vb.h"

#include "astrogeo/CarteMonde.h"
#include "astro/CalculTheme.h"
#include "astro/EmblemeAspects.h"
#include "astro/OrbesAspects.h"
#include "core/ChoixTableauRecherche.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "drawing/EtatDessin.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/Predicats.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "shell/ClassesCommandes.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/FichiersReglages.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

using Vb::Parmi;

int16_t Opt(int i) { return OptInt[size_t(i)]; }

// Integer division of the nearest whole number of v, towards zero.
int32_t Demi(float v) { return int32_t(std::lrint(v)) / 2; }

}  // namespace

namespace AS {

// Puts the four levels back to empty before a new chart. The order matters in places:
// InitAxesNiveaux reads values that are reset above it.
void ReinitNiveaux()
{
    for (size_t i = 0; i < 4; ++i) {
        ThemeCalculeSlot[i] = false;
        CommandesNiveaux[i] = kNiveauVide;
        // Level i reads its data from slot i until AffecterCommandesNiveaux or InitNiveauxTexte
        // says otherwise.
        SaisiesNiveaux[i] = int16_t(i);
        CentreSlot[i] = 0;
        SansMaisonsNiveau[i] = false;
        AyanamsaSlot[i] = 0;
        NutationSlot[i] = 0;
    }
    TypeDisposition = 0;
    NombreImagesFenetre = 1;
    NiveauCourant = 0;
    GenreImage = 1;
    ModeAffichageAspects = 0;
    // Two characters for each of three pictures. ChoisirSlotsAspects reads the first of the pair,
    // and a blank there lets it choose the slots itself.
    AspectsPictures = QStringLiteral("      ");
    // Must come after TypeDisposition and CentreSlot are reset, since both decide the axes.
    // ModeAffichage and CommandeCarte are not reset here and act as the caller left them.
    InitAxesNiveaux();
    // A value from 1 to 12 is copied to level 1 and to option 167. Any other value gives -2, and
    // option 167 keeps what it had.
    if (Opt(6) >= 1 && Opt(6) <= 12) {
        ZodiaquesNiveaux[1] = Opt(6);
        OptInt[167] = Opt(6);
    } else {
        ZodiaquesNiveaux[1] = -2;
    }
    ZodiaquesNiveaux[0] = ZodiaquesNiveaux[2] = 0;
    // A new chart starts from the options' house system: one chosen for the previous chart in
    // its parameters dialog does not carry over; and from the options' glyph sets of the signs
    // and of the points: a set cycled on the previous chart window goes back to them.
    SystemeMaisonsChoisi = OptInt[1];
    StyleSymbolesSignes = Opt(79);
    StyleSymbolesPoints = Opt(80);
    EtatAnimation = 0;
    // A new chart is not stepped yet: its wheel takes its own rotation.
    RotationMemorisee = kAucuneRotation;
    // A new chart has no emblem drawn yet.
    Blason::NumeroBlason = -1;
    for (auto& slot : PositionMondainePoint) slot.fill(0.0f);
    // The globe of the maps turns to face a point 45 degrees east of the natal place.
    ASTROGEO::ReinitialiserVue(LongitudeLieuSlot[0]);
}

void NombreAnneauxDisposition()
{
    // Negative layouts and time steps keep their rings.
    if (TypeDisposition < 0 || EstPasTemps(CommandeCourante)) return;
    switch (TypeDisposition) {
    case 5: case 8: NombreAnneaux = 3; break;
    case 1: case 4: case 7: NombreAnneaux = 2; break;
    // Layouts 2 and 3 also end here: DisposerNiveaux spreads their charts over separate pictures
    // instead of adding rings.
    default: NombreAnneaux = (CommandeFenetre == 33 || CommandeFenetre == 148) ? 2 : 1; break;
    }
}

void DisposerNiveaux()
{
    NombreAnneauxDisposition();
    if (TypeDisposition == 2 || TypeDisposition == 3) {
        // The layout number is itself the number of pictures, 2 or 3, and drawing starts with
        // picture 1.
        NombreImagesFenetre = TypeDisposition;
        NiveauCourant = 1;
    } else {
        NombreImagesFenetre = 1;
        NiveauCourant = 0;
        if (TypeDisposition == -1 && !CarteCalculee) {
            // No chart shown yet: the natal chart first.
            const int16_t ancienne = CommandeCarte;
            ModeAffichage = 0;
            // The command and slot must be those of the natal chart before the window is prepared,
            // and the calculation must precede the drawing.
            CommandeCarte = CommandeCourante = 78;
            SlotCourant = 0;
            if (ServicesDispatch.PreparerFenetreCarte) ServicesDispatch.PreparerFenetreCarte(true);
            ASTHEME::LancerCalcul();
            TracerCarte();
            if (ServicesDispatch.FinaliserFenetreCarte) ServicesDispatch.FinaliserFenetreCarte();
            // This block restores CommandeCarte alone, and does so before the line below records
            // the command under its picture.
            CommandeCarte = ancienne;
        }
    }
    CommandesPictures[size_t(std::clamp<int16_t>(NiveauCourant, 0, 2))] = CommandeCarte;
}

// Gives the rectangle of the current picture and the size to draw at. Picture 0 is at the left or
// top left, 1 fills the right half, and 2 is at the bottom left, with g as the gap between the two
// left ones.
void ZoneNiveau(float w, float h, float g, float& gauche, float& haut, float& droite, float& bas, float& taille)
{
    switch (NiveauCourant) {
    case 1:
        gauche = float(Demi(w));
        haut = 0;
        droite = w;
        bas = h;
        break;
    case 2:
        gauche = 0;
        // With h = 600 and g = 20 this top is 310, while picture 0 ends at (600 - 20) / 2 = 290,
        // which leaves the gap of 20 before the margins are taken off.
        haut = float(Demi(h + g));
        droite = float(Demi(w));
        bas = h;
        break;
    default:
        gauche = 0;
        haut = 0;
        droite = NombreImagesFenetre == 1 ? w : float(Demi(w));
        bas = NombreImagesFenetre <= 2 ? h : float(Demi(h - g));
        break;
    }
    // A margin of 5 on each side. With w = 800 and the heights above, picture 0 becomes 5 to 395
    // by 5 to 285, and taille is the longer side, 390.
    gauche += 5;
    haut += 5;
    droite -= 5;
    bas -= 5;
    taille = std::max(droite - gauche, bas - haut);
    // Only the drawing size shrinks, from 390 to 234 for instance; the rectangle stays as
    // computed.
    if (Opt(63) == 1 && Parmi(TypeDessinCarte, {6, 18, 19})) taille *= 0.6f;
}

bool CentrerNiveau3Heliocentrique(int16_t commande)
{
    // Any other command leaves slot 3 and the remembered command untouched.
    if (commande != 567 && commande != 313) return false;
    CentreSlot[3] = commande == 567 ? 1 : 3;
    CommandeNiveau3Memo = commande;
    return true;
}

// Shares the commands out over the four levels: first by layout, then by the exceptions of certain
// commands, which overwrite the layout's choice and so must come second. d is used by layouts 5
// and 8 only.
void AffecterCommandesNiveaux(int16_t k, int16_t d)
{
    std::array<int16_t, 4> n{kNiveauVide, kNiveauVide, kNiveauVide, kNiveauVide};
    switch (TypeDisposition) {
    case 0: case 6: n[0] = k; break;
    case 1: case 2: case 7: n[0] = 78; n[2] = k; break;
    case 3: n[0] = 78; n[1] = 256; n[2] = k; break;
    case 4: n[0] = k; n[2] = 78; break;
    case 5: case 8: n[0] = 78; n[2] = k; n[3] = d; break;
    // Other layouts, the negative ones included, get zeros rather than kNiveauVide.
    // NombreSlotsRemplis leaves out both values, but PlusGrandSlotSaisi tests for kNiveauVide
    // alone.
    default: n = {0, 0, 0, 0}; break;
    }
    if (Parmi(k, {75, 81, 334, 336, 339, 383, 391, 453, 465, 492, 545, 573, 603})) {
        // Replaces the natal chart of the layout. With layout 1 and k = 81, levels 0 and 2 held 78
        // and 81; both now hold 81.
        n[0] = k;
    } else if (k == 256 || k == 406) {
        n[0] = k;
        SaisiesNiveaux[2] = 2;
    } else if (k == 335) {
        (CodeDemarrage == 265 ? n[2] : n[0]) = k;
    } else if ((k == 96 || k == 117) && TypeDisposition == 3) {
        n[1] = 256;
    } else if (k == 419) {
        n[2] = 407;
        n[3] = 74;
    } else if (k == 636) {
        n[1] = 256; n[2] = 636; n[3] = kNiveauVide;
    } else if (k == 637) {
        n[1] = 256; n[2] = 117; n[3] = 74;
    }
    CommandesNiveaux = n;
    if (TypeDisposition == 0 || TypeDisposition == 6) {
        // Decided by CommandeCarte, not by k. With 106 on picture 0 the result is 2: level 0 then
        // shows k with the data of slot 2, and the remembered levels are 78 at level 0 and k at
        // level 2.
        const int16_t s = NiveauAspectsCommande(CommandeCarte);
        if (s != 0) CommandesNiveauxMemo = {78, kNiveauVide, k, kNiveauVide};
        else CommandesNiveauxMemo = {k, kNiveauVide, kNiveauVide, kNiveauVide};
        SaisiesNiveaux[0] = s;
    } else {
        CommandesNiveauxMemo = n;
    }
    if (TypeDisposition == 4) {
        // This layout puts k at level 0 and the natal chart at level 2, so their data slots are
        // exchanged to match.
        SaisiesNiveaux[0] = 2;
        SaisiesNiveaux[2] = 0;
    }
}

// Sets how many levels the window has and, in most branches, how many rings. Lists and commands
// 419 and 376 count the levels filled by AffecterCommandesNiveaux, so that call has to come first.
void NombreNiveauxCommande(int16_t k)
{
    if (EstCommandeListe(CommandeCarte) || CommandeCarte == 419 || CommandeCarte == 376) {
        NombreNiveauxFenetre = int16_t(std::count_if(CommandesNiveaux.begin(), CommandesNiveaux.end(),
                                                     [](int16_t c) { return c != kNiveauVide; }));
        return;
    }
    if (k == 107) {
        if (TypeDisposition == 0) {
            NombreNiveauxFenetre = NombreAnneaux = 1;
            return;
        }
        NombreNiveauxFenetre = NombreAnneaux = 2;
    } else if (k == 335 && CodeDemarrage == 265) {
        NombreNiveauxFenetre = 2;
    } else if (Parmi(k, {0, 55, 75, 78, 81, 144, 146, 186, 254, 299, 300, 301, 305, 306, 327, 334, 335, 336,
                         339, 383, 391, 393, 400, 403, 404, 409, 415, 453, 459, 465, 490, 492, 564, 573, 596,
                         602, 603})) {
        NombreNiveauxFenetre = NombreAnneaux = 1;
    } else {
        NombreNiveauxFenetre = 2;
        // With three pictures each one has a single ring; otherwise the count from
        // NombreAnneauxDisposition is kept.
        if (NombreImagesFenetre == 3) NombreAnneaux = 1;
    }
    // Placed last so that the three-ring layouts override the choices above.
    if (TypeDisposition == 5 || TypeDisposition == 8) NombreNiveauxFenetre = NombreAnneaux = 3;
}

// Counts the filled levels of the live set or of the remembered one. Both 0 and kNiveauVide mean
// unfilled, and windows 96, 117 and 636 are capped at 3.
int16_t NombreSlotsRemplis(bool courant)
{
    const auto& n = courant ? CommandesNiveaux : CommandesNiveauxMemo;
    int16_t compte = int16_t(std::count_if(n.begin(), n.end(), [](int16_t c) { return c != 0 && c != kNiveauVide; }));
    if (Parmi(CommandeFenetre, {96, 117, 636})) compte = std::min<int16_t>(compte, 3);
    return compte;
}

// The highest data slot used by a level that is not empty, or 0 when all are empty.
int16_t PlusGrandSlotSaisi()
{
    int16_t plus = 0;
    for (size_t i = 0; i < CommandesNiveaux.size(); ++i)
        if (CommandesNiveaux[i] != kNiveauVide) plus = std::max(plus, SaisiesNiveaux[i]);
    return plus;
}

// Replaces the remembered levels that AffecterCommandesNiveaux wrote. SlotMemorise later serves as
// the fallback of ValeurCommandeNiveau, and the remembered layout guides NiveauAspectsDepart.
void MemoriserNiveaux(int16_t k)
{
    CommandeMemorisee = k;
    SlotMemorise = SlotCourant;
    CommandesNiveauxMemo = CommandesNiveaux;
    TypeDispositionMemorise = TypeDisposition;
}

void InitNiveauxTexte(int16_t k)
{
    // Must run first, because it empties all the levels filled below.
    ReinitNiveaux();
    CommandesNiveaux[0] = 78;
    SaisiesNiveaux[0] = 0;
    if (k == 419) {
        CommandesNiveaux[2] = 407;
        SaisiesNiveaux[2] = 2;
        CommandesNiveaux[3] = 74;
        SaisiesNiveaux[3] = 3;
    } else if (!Parmi(k, {599, 415, 329, 107, 78, 75})) {
        CommandesNiveaux[2] = k;
        SaisiesNiveaux[2] = 2;
    }
}

// Later tests win. In mode 0 with drawing type 15 and a centre of 1, an axis goes from 251 or 39
// to 119 and ends at 39. Outside modes 0, 1 and 12, an axis whose centre is not 1 keeps its
// previous value.
void InitAxesNiveaux()
{
    for (size_t i = 0; i < 3; ++i) {
        if (ModeAffichage == 0 || ModeAffichage == 1) {
            AxesNiveaux[i] = (Opt(63) == 1 && TypeDisposition != 5 && TypeDisposition != 8) ? 39 : 251;
            if (CommandeCarte == 523 && Opt(100) == 1) AxesNiveaux[i] = 119;
            if (TypeDessinCarte == 15) AxesNiveaux[i] = 119;
        }
        if (CentreSlot[i] == 1) AxesNiveaux[i] = 39;
        if (ModeAffichage == 12) AxesNiveaux[i] = 0;
    }
}

int16_t InitRegleNiveaux(int16_t k)
{
    // Clears slot 3 as well, so CentrerNiveau3Heliocentrique has to be called after this to keep
    // its centre.
    CentreSlot = {0, 0, 0, 0};
    switch (k) {
    case 75: CentreSlot[0] = 2; break;
    // The centre goes to slot 0 when the command stands alone in layout 0, and to slot 2 in the
    // other layouts.
    case 107: (TypeDisposition != 0 ? CentreSlot[2] : CentreSlot[0]) = 1; break;
    case 313: CentreSlot = {1, 3, 3, 0}; break;
    case 565: case 601: case 602: case 603: case 604:
        CentreSlot[1] = CentreSlot[2] = 1;
        if (!NatalGeocentriqueGarde()) CentreSlot[0] = 1;
        break;
    default: break;
    }
    return 0;
}

bool EstAxeNiveau()
{
    // A centre of 2, as command 75 sets, does not count.
    return std::any_of(CentreSlot.begin(), CentreSlot.end(), [](int16_t c) { return c == 1 || c == 3; });
}

void ChoisirSlotsAspects(bool a, int16_t b)
{
    const size_t p = size_t(std::clamp<int16_t>(NiveauCourant, 0, 2)) * 2;
    // A slot pair already written for this picture is respected: picture 2 looks at character 4 of
    // AspectsPictures, and anything but a blank leaves SlotsAspects as it is.
    if (ModeAffichage == 0 && AspectsPictures.size() > int(p) && AspectsPictures[int(p)] != u' ') return;
    SlotsAspects[0] = SlotsAspects[1] = SlotCourant;
    if (CommandeCarte == 88 || EstPhaseOuNodal(CommandeCarte) || NombreNiveauxFenetre == 1) {
        SlotsAspects[0] = SlotsAspects[1] = 0;
    } else if (Parmi(CommandeCarte, {85, 74, 604, 523}) && NombreAnneaux == 2) {
        SlotsAspects[0] = 2;
        SlotsAspects[1] = 0;
    } else if (CommandeCarte == 376 && a) {
        // Here b is a level, not a slot; its slot is looked up in SaisiesNiveaux.
        SlotsAspects[0] = SlotsAspects[1] = SaisiesNiveaux[size_t(std::clamp<int16_t>(b, 0, 3))];
    }
}

bool SetNiveauxDepuisCommande(int16_t slot)
{
    const int16_t l = NiveauDeSaisie(slot);
    // Levels 1 and 2 share ring 2 and level 3 has ring 3. Level 0, or a slot that no level uses
    // (-1), gives ring 1.
    AnneauCourant = (l == 1 || l == 2) ? 2 : l == 3 ? 3 : 1;
    return false;
}

// The slot whose aspects a command uses: 2 unless a list below says otherwise.
int16_t NiveauAspectsCommande(int16_t k)
{
    int16_t s = 2;
    if (Parmi(k, {33, 36, 44, 55, 59, 75, 78, 127, 128, 129, 144, 148, 186, 193, 245, 254, 270, 299, 300, 301, 305,
                  306, 334, 335, 336, 339, 343, 364, 391, 393, 400, 403, 404, 409, 410, 411, 412, 413, 414, 415,
                  426, 432, 451, 453, 457, 458, 459, 460, 465, 505, 513, 519, 520, 558, 564, 573, 589, 596, 602,
                  625}))
        s = 0;
    else if (Parmi(k, {39, 52, 57, 70, 102, 119, 251, 327, 328, 597, 622, 624, 146}))
        s = SlotCourant;
    else if (k == 107)
        s = (TypeDisposition == 1 || TypeDisposition == 4) ? 2 : 0;
    else if (k == 490)
        s = Fichiers[42].trimmed() == QLatin1String("2") ? 1 : 0;
    // Comes last because the third picture takes slot 1 whatever the command, even one that gave 0
    // above.
    if (NiveauCourant == 2) s = 1;
    return s;
}

// Adjusts the answer of NiveauAspectsCommande to the layout. A 0 stays 0, and lunar phase or nodal
// commands end at 0 in every layout.
int16_t NiveauAspectsDepart(int16_t k)
{
    int16_t s = NiveauAspectsCommande(k);
    if (s > 0) {
        switch (TypeDisposition) {
        case -2: case -1: s = 0; break;
        case 1: case 4: case 5: case 7: case 8: s = 2; break;
        case 2: case 3: s = NiveauCourant == 0 ? 0 : NiveauCourant == 1 ? 2 : 1; break;
        case 6: break;
        case 0:
            // In layout 0 the layout saved by MemoriserNiveaux decides: after layout 3, picture 2
            // gives 1 and the others give 2.
            if (Parmi(TypeDispositionMemorise, {1, 4, 5, 6, 7, 8})) s = 2;
            else if (TypeDispositionMemorise == 3) s = NiveauCourant == 2 ? 1 : 2;
            else {
                if (EstPhasesLunaires(k) || NombreNiveauxFenetre <= 1) s = 0;
                if (!EstCommandeRoue(k)) s = 0;
            }
            break;
        default: break;
        }
    }
    return EstPhaseOuNodal(k) ? 0 : s;
}

int16_t CommandeNiveauCourant()
{
    if (Parmi(CommandePrecedente, {589, 419, 405})) return CommandePrecedente;
    switch (TypeDisposition) {
    case 1: case 5: case 6: case 7: case 8: return CommandesNiveaux[2];
    // Pictures 1 and 2 are crossed with levels 2 and 1, in line with AffecterCommandesNiveaux,
    // which puts the layout 3 command at level 2 and 256 at level 1.
    case 2: case 3:
        return NiveauCourant == 0   ? CommandesNiveaux[0]
               : NiveauCourant == 1 ? CommandesNiveaux[2]
                                    : CommandesNiveaux[1];
    default: return CommandesNiveaux[0];
    }
}

int16_t CommandeDeCodeLettre()
{
    // Option 98 holds a character code, compared with capital letters only; any other value gives
    // 0.
    switch (Opt(98)) {
    case 'N': return 78;
    case 'E': return 256;
    case 'T': return 106;
    case 'P': return 112;
    case 'X': return 103;
    case 'A': return 186;
    case 'B': return 395;
    default: return 0;
    }
}

// The first match wins, since two levels can share a slot. With SaisiesNiveaux at {2, 1, 2, 3},
// slot 2 gives level 0 and slot 0 gives -1.
int16_t NiveauDeSaisie(int16_t slot)
{
    for (int16_t i = 0; i < 4; ++i)
        if (SaisiesNiveaux[size_t(i)] == slot) return i;
    return -1;
}

int16_t NiveauDeCommande(int16_t k)
{
    for (int16_t i = 0; i < 4; ++i)
        if (CommandesNiveaux[size_t(i)] == k) return i;
    return -1;
}

// Returns a slot number, not a level. A command that no level holds gives SlotMemorise, and no
// command gives 0.
float ValeurCommandeNiveau(int16_t k)
{
    if (k == 0 || k == kAucuneCommande) return 0;
    const int16_t i = NiveauDeCommande(k);
    return i >= 0 ? SaisiesNiveaux[size_t(i)] : SlotMemorise;
}

int16_t CommandeDeNiveauSaisie(int16_t slot)
{
    const int16_t i = NiveauDeSaisie(slot);
    return i >= 0 ? CommandesNiveaux[size_t(i)] : kAucuneCommande;
}

bool EstCommandeAffichee(int16_t k) { return NiveauDeCommande(k) >= 0; }

namespace {

// Target and source slot of the chart-data transfer commands (-1 none).
struct Transfert {
    int16_t commande, cible, source;
};
// Each command appears once. For example, 286 copies towards slot 0 from slot 2.
constexpr Transfert kTransferts[] = {
    {282, 0, -1}, {283, 1, -1}, {284, 0, 1}, {285, 0, 1}, {286, 0, 2}, {287, 1, 2}, {288, 2, 0},
    {289, 2, 1},  {290, 1, 0},  {309, 1, -1}, {324, 1, 0}, {470, 3, -1}, {471, 3, 0}, {472, 3, 1},
    {473, 0, 3},  {474, 1, 3},  {475, 3, 2}, {476, 3, -1}, {477, 3, 0}, {478, 3, 1}, {479, 2, 3},
};

const Transfert* TransfertDe(int16_t k)
{
    for (const Transfert& t : kTransferts)
        if (t.commande == k) return &t;
    return nullptr;
}

}  // namespace

// An unknown command also gives 0, the same as a real target of slot 0, so k should already be
// known as a transfer.
int16_t NiveauCibleTransfert(int16_t k)
{
    const Transfert* t = TransfertDe(k);
    return t ? t->cible : 0;
}

int16_t NiveauSourceTransfert(int16_t k)
{
    const Transfert* t = TransfertDe(k);
    // An unknown command and one without a source (-1) both go on to the message box and the
    // answer 0.
    if (t && t->source >= 0) return t->source;
    Messages::Afficher(QString());
    return 0;
}

namespace {

// A level of the table, or 0 with a message box of the routine's name outside 0..3.
int16_t NiveauConverti(const int16_t (&table)[4], int16_t niveau, const char* nom)
{
    // Tested before the table is read, as a level outside 0 to 3 would index past its four
    // entries.
    if (niveau < 0 || niveau > 3) {
        Messages::Afficher(QLatin1String(nom));
        return 0;
    }
    return table[niveau];
}

}  // namespace

int16_t GetSaiNivFromFeNiv(int16_t niveau)
{
    // Levels 1 and 2 both become 1, so GetFeNivFromSaiNiv does not undo this for level 2: 2 gives
    // 1, which converts back to 1.
    static constexpr int16_t kTable[] = {0, 1, 1, 2};
    return NiveauConverti(kTable, niveau, "GetSaiNivFromFeNiv");
}

int16_t GetFeNivFromSaiNiv(int16_t niveau)
{
    static constexpr int16_t kTable[] = {0, 1, 3, 2};
    return NiveauConverti(kTable, niveau, "GetFeNivFromSaiNiv");
}

bool AfficheMaisonsNiveau(int16_t niveau)
{
    // True when the slot is marked as having no time; the level is clamped so that the array index
    // stays valid.
    const auto sansHeure = [](int16_t s) { return SansHeureSlot[size_t(std::clamp<int16_t>(s, 0, 3))] == 1; };
    bool r = sansHeure(niveau);
    if (niveau <= 0) return r;
    // In layout 0 with two levels the command sits at level 0, so it is read there rather than at
    // the level asked for.
    const int16_t c = (TypeDisposition == 0 && NombreNiveauxFenetre == 2)
                          ? CommandesNiveaux[0]
                          : CommandesNiveaux[size_t(std::min<int16_t>(niveau, 3))];
    // Directions, progressions and returns drop the mark of their own slot, while command 71 takes
    // the mark of slot 0 instead.
    if (EstDirectionProgression(c) || EstRevolution(c)) r = false;
    if (c == 71) r = sansHeure(0);
    return r;
}

bool EstModeDirectionsSpecial(int16_t k)
{
    if (CodeDemarrage != 370 || k != 405) return false;
    int16_t index = 0;
    // index is required by the call but its result is not used; the returned option and option 62
    // decide.
    return ASP::GetOptionOrbeTechnique(k, index) != 2 && (Opt(62) == 2 || Opt(62) == 3);
}

}  // namespace AS
