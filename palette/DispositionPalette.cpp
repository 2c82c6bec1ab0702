/*
 * Works out where the parts of the tabbed palette stand and which colours they take, as plain
 * numbers and without touching a window. DisposerLignesCartes walks kPositions for each chart line
 * and ends with the height at which page 1's buttons can start, the kind of starting top
 * DisposerBoutonsPage expects. CouleursBoutons colours one page at a time, by runs in style 0 and
 * by gradings in styles 2 to 4. The functions at the end serve the derived-chart buttons, whose
 * captions and rates share the table in DiviseurDirection. No state is kept between calls.
 */
#include "palette/DispositionPalette.h"

#include "drawing/GestionCouleurs.h"

#include <algorithm>
#include <cmath>

namespace GestionRevaruNew {

namespace {

struct PositionTable {
    int16_t champ, lettre, unite;
    int largeur;
};
// Positions 0..16 of a line: the control and its width (0: hidden, takes no room).
const PositionTable kPositions[17] = {
    {0, -1, -1, 255}, {1, -1, -1, 255}, {2, -1, -1, 540}, {3, -1, -1, 255}, {-1, -1, 0, 195},
    {4, -1, -1, 255}, {-1, -1, 1, 195}, {5, -1, -1, 195}, {6, -1, -1, 360}, {-1, 0, -1, 315},
    {7, -1, -1, 255}, {-1, -1, 2, 135}, {8, -1, -1, 0},   {9, -1, -1, 375}, {-1, 1, -1, 315},
    {10, -1, -1, 255}, {-1, -1, 3, 135},
};

}  // namespace

Position PositionLigne(int16_t p)
{
    // Outside the table the default Position comes back, with all three numbers at -1.
    if (p < 0 || p > 16) return {};
    return {kPositions[p].champ, kPositions[p].lettre, kPositions[p].unite};
}

GrilleLignes DisposerLignesCartes(int16_t derniereLigne, int largeur, int largeurLogo)
{
    GrilleLignes g;
    int t = 860;
    const int largeurTU = largeur - largeurLogo - 180;
    for (int n = 0; n <= std::min<int16_t>(derniereLigne, 3); ++n) {
        g.titres[size_t(n)] = {90, t, n == 0 ? largeurTU : largeur - 180, 320, true};
        t += 320;
        int x = 75;
        const int fin = n == 3 ? 7 : 16;
        for (int p = 0; p <= fin; ++p) {
            const PositionTable& e = kPositions[p];
            if (p == 8) {
                t += 300;
                x = 75;
            }
            // The gap opens the right-hand group of each row. With the widths in the table,
            // positions 3 and 13 both come out at x = 1155; changing a width before either one
            // breaks that alignment.
            if (p == 3 || p == 13) x += 75;
            Rect r{x, t, e.largeur, 255, e.largeur > 0};
            if (e.champ >= 0) g.champs[size_t(n * 11 + e.champ)] = r;
            else if (e.lettre >= 0) g.lettres[size_t(n * 2 + e.lettre)] = r;
            else g.unites[size_t(n * 4 + e.unite)] = r;
            // Neighbours overlap by 15 twips so that their edges coincide: position 0 at 75, 255
            // wide, puts position 1 at 315. Without the test, the hidden position would pull the
            // next one back by 15.
            if (e.largeur > 0) x += e.largeur - 15;
        }
        t += 500;
    }
    g.hautBoutons = t;
    return g;
}

int16_t PageBouton(int16_t index, int16_t groupe)
{
    // Tested before the index, so a button of group 0 is unplaced even at 0 or from 33 on.
    if (groupe == 0) return 0;
    if (index == 0 || index >= 33) return 3;
    if (groupe == 1 || groupe == 2 || groupe == 3 || groupe == 13) return 1;
    return 2;
}

bool EstCommandeSousCadre(int16_t c)
{
    switch (c) {
    case 38: case 45: case 76: case 77: case 174: case 175: case 213: case 243: case 320: case 321: return true;
    default: return false;
    }
}

FluxPage DisposerBoutonsPage(int16_t page, int hautDepart, const std::vector<BoutonFlux>& boutons, int largeur)
{
    FluxPage f;
    int T = hautDepart, L = 45, N = 0;
    for (const BoutonFlux& b : boutons) {
        // Both skips come before L and N move, so passed-over buttons leave no gap and do not
        // count towards the row breaks.
        if (EstCommandeSousCadre(b.commande)) continue;
        if (PageBouton(b.index, b.groupe) != page) continue;
        // N counts the buttons placed on this page. Off page 1, the breaks after 2, 4 and 6 give
        // three rows of two, then rows of three; page 1 breaks only when the width runs out.
        bool nouvelleLigne = L + kLargeurBouton > largeur || (page != 1 && (N == 2 || N == 4 || N == 6));
        const bool etiquette = page == 3 && b.commande == 279;
        if (etiquette || nouvelleLigne) T += 300;
        // The first button arrives with L at 45: T stays, but this test still moves L to the row
        // start, (2440 - 2190) / 2 = 125 at the default width. A full row then stands at 125, 855
        // and 1585.
        if (etiquette || L < kLargeurBouton) nouvelleLigne = true;
        if (nouvelleLigne) L = static_cast<int>(std::lround((largeur - 3.0 * kLargeurBouton) / 2));
        // The label takes over the row just opened, so button 279 stands 570 twips below the row
        // before it.
        if (etiquette) {
            f.etiquettes.push_back({90, T, largeur - 180, 270, true});
            T += 270;
        }
        f.boutons.push_back({b.index, {L, T, kLargeurBouton, 300, true}});
        L += kLargeurBouton;
        ++N;
    }
    // This is the top of the last row, not its bottom: whatever goes underneath must add the
    // button height of 300. With no button placed it equals hautDepart.
    f.hautFin = T;
    return f;
}

int16_t StyleMax(int16_t page) { return page == 3 ? 4 : 2; }

int16_t StyleBorne(int16_t page, int32_t style)
{
    return static_cast<int16_t>(std::clamp<int32_t>(style, -1, StyleMax(page)));
}

// Bounding before stepping lets a stray stored value recover at once: 99 on page 1 counts as 2 and
// gives -1. Page 3 cycles through -1, 0, 1, 2, 3, 4 and back to -1.
int16_t StyleSuivant(int16_t page, int32_t style)
{
    const int32_t s = StyleBorne(page, style) + 1;
    return static_cast<int16_t>(s > StyleMax(page) ? -1 : s);
}

// Hue wraps at 256 rather than 255, so 255 survives and comes out red like hue 0; hue 85 gives H =
// 2, which is green. Negative hues count as 0, and lightness and saturation are clamped.
int32_t HLSVersRGB(double h, double l, double s)
{
    // Hue, lightness and saturation on 0..255 (hue 255 = 360 degrees).
    const double H = std::fmod(std::max(h, 0.0), 256.0) / 255.0 * 6.0;
    const double L = std::clamp(l, 0.0, 255.0) / 255.0, S = std::clamp(s, 0.0, 255.0) / 255.0;
    const double C = (1 - std::fabs(2 * L - 1)) * S;
    const double X = C * (1 - std::fabs(std::fmod(H, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    if (H < 1) { r = C; g = X; }
    else if (H < 2) { r = X; g = C; }
    else if (H < 3) { g = C; b = X; }
    else if (H < 4) { g = X; b = C; }
    else if (H < 5) { r = X; b = C; }
    else { r = C; b = X; }
    // Raises the three components together so that the middle between the largest and the smallest
    // equals the lightness.
    const double m = L - C / 2;
    auto octet = [m](double v) { return static_cast<int32_t>(std::clamp(std::lround((v + m) * 255), 0L, 255L)); };
    return octet(r) | (octet(g) << 8) | (octet(b) << 16);
}

int32_t CouleurChampLigne(int16_t ligne, int16_t champ)
{
    struct Depart {
        int r, g, b, pr, pg, pb;
    };
    static constexpr Depart kLignes[3] = {
        {255, 128, 0, 0, 10, 20}, {128, 255, 0, 10, 0, 20}, {110, 170, 255, 7, 14, 0}};
    const Depart& d = kLignes[std::clamp<int16_t>(ligne, 0, 2)];
    const auto octet = [champ](int v, int pas) { return std::clamp(v + champ * pas, 0, 255); };
    return octet(d.r, d.pr) | (octet(d.g, d.pg) << 8) | (octet(d.b, d.pb) << 16);
}

CouleursTextesPage CouleursTextes(int16_t page, int16_t style, int32_t teinte, int32_t base, int32_t palette4,
                                  int32_t option245, int32_t option246, int32_t grisFonce)
{
    constexpr int32_t kBlanc = 0xFFFFFF;
    CouleursTextesPage c;
    if (style == -1) {
        // On a light tint dark captions, on any other white ones.
        const bool claire = GestionCouleurs::SontCouleursProches(teinte, kBlanc, 8);
        c.legendes = claire ? 0 : kBlanc;
        c.libelles = claire ? grisFonce : kBlanc;
    } else {
        c.legendes = -1;
        c.libelles = 0;
    }
    // Pages 2 and 3 stop here, with the titles at 0 and the letter and unit backgrounds at -1.
    if (page != 1) return c;
    // 0xC0 is a red, as the low byte holds red. Style -1 keeps the label colour chosen above.
    if (style == 2) c.libelles = option245;
    else if (style == 0 || style == 1) c.libelles = 0xC0;
    for (int16_t n = 0; n < 3; ++n) {
        int32_t& t = c.titres[size_t(n)];
        switch (style) {
        case -1: t = palette4; break;
        // The title starts from the colour of its line's first field, so it follows any change to
        // kLignes.
        case 0: t = GestionCouleurs::NuancerCouleur(CouleurChampLigne(n, 0), -2); break;
        case 2: t = option246; break;
        default: t = 0x800000; break;
        }
    }
    c.lettres = style == 1   ? GestionCouleurs::NuancerCouleur(0x0000FF, 9)
                : style == 2 ? GestionCouleurs::NuancerCouleur(option246, 2.5f)
                             : -1;
    c.unites = style == -1 ? base : GestionCouleurs::NuancerCouleur(0xFF0000, 9);
    return c;
}

// Goes by the index alone, where PageBouton also weighs the group. An index outside 0 to 86 gives
// 0, which is no page.
int16_t PageCouleurBouton(int16_t b)
{
    if (b == 0 || (b >= 33 && b <= 86)) return 3;
    if (b >= 1 && b <= 26) return 2;
    if (b >= 27 && b <= 32) return 1;
    return 0;
}

namespace {

// The place of button b along its page's grading (0 for the first, 1 for the last).
double FractionBouton(int16_t b)
{
    // The divisors keep the last button of each page just short of 1: 26 gives 25 / 26, 32 gives 5
    // / 7 and 86 gives 54 / 55. On page 3, button 0 comes first and 33 follows at 1 / 55.
    if (b == 0) return 0.0;
    if (b <= 26) return (b - 1) / 26.0;
    if (b <= 32) return (b - 27) / 7.0;
    return (b - 32) / 55.0;
}

// A run of style 0: its current colour and its step, component by component (red, green, blue).
struct Serie {
    std::array<int, 3> couleur{255, 255, 0}, pas{0, 0, 30};
    void Demarrer(std::array<int, 3> c, std::array<int, 3> p)
    {
        couleur = c;
        pas = p;
    }
    int32_t Prendre()
    {
        // Only the returned value is capped; couleur itself keeps the full sum as the run goes on.
        const auto octet = [](int v) { return std::clamp(v, 0, 255); };
        const int32_t r = octet(couleur[0]) | (octet(couleur[1]) << 8) | (octet(couleur[2]) << 16);
        for (size_t i = 0; i < 3; ++i) couleur[i] += pas[i];
        return r;
    }
};

// The run heads set by a button's index (b) or command (c); false when neither is a head.
bool TeteSerie(int16_t b, int16_t c, const std::array<int32_t, 4>& sousCadres, Serie& s)
{
    using C = std::array<int, 3>;
    struct ParIndex {
        int16_t bouton;
        C couleur, pas;
    };
    static const ParIndex kIndex[] = {
        {0, {255, 255, 0}, {0, 0, 30}},   {40, {255, 255, 30}, {0, 0, 30}}, {43, {128, 255, 30}, {20, 0, 50}},
        {44, {30, 255, 128}, {30, 0, 15}}, {48, {0, 128, 255}, {20, 0, 0}},  {54, {160, 60, 255}, {15, 30, 0}},
        {59, {255, 0, 255}, {0, 30, 0}},   {62, {255, 0, 128}, {0, 20, 10}}, {72, {255, 60, 60}, {0, 20, 20}},
        {80, {255, 128, 0}, {0, 5, 15}},
    };
    // Index heads are looked up first and win over the command standing at that place.
    for (const ParIndex& t : kIndex)
        if (t.bouton == b) {
            s.Demarrer(t.couleur, t.pas);
            return true;
        }
    switch (c) {
    case 61: s.Demarrer({255, 255, 0}, {0, 0, 30}); return true;
    case 102: s.Demarrer({255, 128, 0}, {0, 0, 50}); return true;
    case 128: s.Demarrer({255, 255, 47}, {0, 30, 0}); return true;
    case 251: s.Demarrer({255, 90, 90}, {0, 30, 40}); return true;
    // Only the colour changes, and the step of the run before carries on. In the tabbed layout
    // that is 102's step, so 597 has blue 0 and the next button blue 50.
    case 597: s.couleur = {255, 192, 0}; return true;
    case 45:
    case 174:
    case 213:
    case 321: {
        const int32_t f = sousCadres[c == 45 ? 0 : c == 174 ? 1 : c == 213 ? 2 : 3];
        // The run starts 25 above the frame's colour and climbs by 25 a button: a component of 100
        // gives 125, then 150.
        s.Demarrer({(f & 255) + 25, ((f >> 8) & 255) + 25, ((f >> 16) & 255) + 25}, {25, 25, 25});
        return true;
    }
    default: return false;
    }
}

}  // namespace

std::array<int32_t, 87> CouleursBoutons(int16_t page, int16_t style, const std::array<int16_t, 87>& commandes,
                                        int32_t teinte, const std::array<int32_t, 4>& sousCadres)
{
    std::array<int32_t, 87> r;
    r.fill(-1);
    double h = 0, l = 0, saturation = 0;   // the tint's hue and lightness (0..255)
    GestionCouleurs::CouleurVersHLS(teinte, h, l, saturation);
    Serie serie;
    for (int16_t b = 0; b < 87; ++b) {
        // Heads are applied before the page test, so those of other pages count too. In the tabbed
        // layout, button 33 is no head and on page 3 takes 255, 255, 47, left by command 128 at
        // index 27; behind the page test it would go on from button 0 instead.
        TeteSerie(b, commandes[size_t(b)], sousCadres, serie);
        if (PageCouleurBouton(b) != page) continue;
        const double x = FractionBouton(b);
        switch (style) {
        case 0: r[size_t(b)] = serie.Prendre(); break;
        // Hue and lightness stay those of the tint while saturation falls along the page, from 255
        // at button 1 to about 163 at button 26.
        case 2: r[size_t(b)] = HLSVersRGB(h, l, 255 - 96 * x); break;
        case 3:
        case 4:
            if (page == 3) r[size_t(b)] = CouleurBoutonPage3(style, b);
            break;
        default: break;
        }
    }
    return r;
}

int32_t CouleurBoutonPage3(int16_t style, int16_t b)
{
    // The same grading as FractionBouton gives on page 3. Style 3 lightens from 159 at button 0 to
    // about 253 at 86. Style 4 walks the hue from 0 to about 250, stopping before the full turn
    // that would bring red back.
    const double x = b == 0 ? 0.0 : (b - 32) / 55.0;
    if (style == 3) return HLSVersRGB(40, 159 + 96 * x, 255);
    if (style == 4) return HLSVersRGB(255 * x, 160, 255);
    return -1;
}

bool CadreDivisionnelVisible(const QString& mode, int16_t typeDessin, int16_t c)
{
    // Modes 2 and 3 show the frame whatever the chart; the drawing type and command matter only in
    // mode 1, and any other text hides it.
    if (mode == QLatin1String("2") || mode == QLatin1String("3")) return true;
    if (mode != QLatin1String("1")) return false;
    if (typeDessin == 12 || typeDessin == 13 || typeDessin == 14 || typeDessin == 16) return false;
    if (c == 81 || c == 383 || c == 492 || c == 603 || c == 40) return false;
    return true;
}

int16_t DiviseurDirection(int16_t k)
{
    static const int16_t d[13] = {360, 360, 60, 5, 15, 25, 156, 96, 13, 16, 45, 108, 144};
    // Entries 0 and 1 are never read, and no result is below 5, so RythmeApresClic can divide by
    // it without a test.
    if (k < 2 || k > 12) return 360;
    return d[k];
}

QString LegendeBoutonDC(const QString& mode, int16_t k)
{
    // This block answers for 1 to 13 only; 0 and 14 to 20 fall through to the list, so 14 reads 20
    // in every mode. Button 1 is captioned 1 although its divisor is 360, which matches its rate
    // of 360 / 360.
    if (mode == QLatin1String("3")) {
        if (k == 13) return QStringLiteral("-");
        if (k == 1) return QStringLiteral("1");
        if (k >= 2 && k <= 12) return QString::number(DiviseurDirection(k));
    }
    static const int16_t valeurs[21] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 20, 24, 27, 30, 40, 45, 60};
    if (k == 0) return QStringLiteral("1(+9)");
    if (k > 0 && k <= 20) return QString::number(valeurs[k]);
    return {};
}

float RythmeApresClic(float rythme, int16_t k)
{
    // Every number above 12 reverses the rate and keeps its size. The other buttons ignore the old
    // rate and so undo a reversal: button 2 gives 360 / 60 = 6 whatever came before.
    if (k > 12) return -rythme;
    return 360.0f / float(DiviseurDirection(k));
}

}  // namespace GestionRevaruNew
