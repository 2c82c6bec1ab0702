// The square charts: the traditional square (type 6), the South Indian (11), North Indian (18)
// and Bengal (19) charts. The cell geometry of each layout (where a sign's or a house's cell
// lies, its size, its outline and the offsets of its text), the outline of a cell, and the frames
// of one to three charts side by side or of the grid of twenty divisional charts.

#include "drawing/RoueInterne.h"

#include "drawing/DessinSymboles.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNoms.h"

using namespace RoueInterne;

namespace {

// Column and row digits (value minus 5) of the centre (character 1) and of cells 0..11
// (characters 3..14) of each layout.
struct Disposition {
    // The key looked up in TypeDessinCarte. The two strings that follow are read at the same
    // index, so they must keep the same length and order.
    int16_t type;
    const char* colonnes;
    const char* rangees;
};
// Character 2 of each string is padding that the index skips. For example, type 6, cell 0: c is 1,
// the index is 2, the column digit '2' gives -3 and the row digit '5' gives 0, so the cell lies
// three half widths from the centre, on its row.
constexpr Disposition kDispositions[] = {
    {6, "55223578887532", "55578887532223"},
    {11, "55468888642222", "55222468888642"},
    {18, "55532323578787", "55323578787532"},
    {19, "55542324568786", "55324568786542"},
};

const Disposition* DispositionDe(int16_t type)
{
    // A type without a layout gives null. GetCaseCarteCarree then keeps t and u at zero, which
    // puts every cell on the centre.
    for (const auto& d : kDispositions)
        if (d.type == type) return &d;
    return nullptr;
}

bool Dans(int c, std::initializer_list<int> l) { return std::find(l.begin(), l.end(), c) != l.end(); }

}  // namespace

namespace GRZ {

// Returns the centre, half width, half height, outline number and text offset of one cell.
// Positions 0 and 1 are the charts side by side, 2 is the reduced third chart, 3 matches no branch
// and so stays centred, and 4 to 23 are the grid. A negative cell asks for the middle of the
// chart.
CaseCarree GetCaseCarteCarree(int16_t position, int16_t cellule)
{
    const int16_t type = TypeDessinCarte;
    CaseCarree r;
    // Cells 0 to 11 become 1 to 12, the numbering of the tests below. Cell 12 wraps to 1, and any
    // negative value becomes -1, which selects the first digit of the layout.
    const int c = cellule >= 0 ? cellule % 12 + 1 : -1;
    float w = RayonZodiaqueInterieur;
    if (type == 6 || type == 11 || type == 18) w *= 0.5556f;
    else if (type == 19) w *= 0.6667f;
    float h = w * RapportVertical[0];
    if (ModeAffichage == 0) h *= 0.93f;
    else if (ModeAffichage == 7) h *= 1.03f;
    // The grid of the twenty divisional charts keeps clear of the heading above it and of the
    // line of the house system below it: its rows are drawn a little closer. Each chart takes the
    // width of its column (its cells hold their glyphs in rows) and no more than the height of its
    // row.
    const bool grille = CommandeCarte == 589 && position >= 4 && position <= 23;
    if (grille) {
        // Both values are half sizes, and eight of them span a four-column chart. With a scale
        // width of 1000, w is 22.5, so the chart takes 180 of its column of 200. The height limit
        // likewise leaves 8% of the row free, since rows are 0.9 of a quarter of the height apart.
        w = 0.9f * float(LargeurEchelleCarte) / 5.0f / 8.0f;
        h = std::min(h * 0.88f, 0.92f * 0.9f * float(HauteurEchelleCarte) / 4.0f / 8.0f);
    }
    float ox = 0, oy = 0;
    if (position == 0 || position == 1) {
        if (type == 11) {
            if (TypeDessinSlot[size_t(S(SlotCourant))] == 11) {
                ox = -0.3f * RayonZodiaqueExterieur;
                oy = -0.06f * RayonCouronneExterieur;
            } else {
                ox = -0.24f * RayonZodiaqueExterieur;
                oy = -0.16f * RayonCouronneExterieur;
            }
        } else {
            ox = -0.35f * RayonZodiaqueExterieur;
        }
        // The second chart mirrors the first across the vertical axis and shares its vertical
        // offset.
        if (position == 1) ox = -ox;
    } else if (position == 2) {
        // The cell size shrinks before the coordinates are computed, so the whole third chart
        // shrinks around its own centre, not just its outlines.
        w *= 0.69f;
        h *= 0.69f;
        oy = 0.21f * RayonCouronneExterieur;
    }
    if (ModeAffichage == 7) oy *= 1.1f;
    int t = 0, u = 0;
    if (const Disposition* d = DispositionDe(type)) {
        const int i = c + 1;   // character c + 2, counted from 1
        // The result is counted in half sizes from the centre: neighbouring square cells are two
        // apart, as in type 11, whose columns lie at -3, -1, 1 and 3.
        t = d->colonnes[i] - '0' - 5;
        u = d->rangees[i] - '0' - 5;
    }
    // The outline numbers are those that DessinerContourCase switches on. A case without its own
    // number stays 0, the rectangle.
    int16_t forme = 0;
    float dx = 0, dy = 0;
    switch (type) {
    case 6:
        if (c == -1) forme = 0;
        else if (Dans(c, {2, 7, 12})) forme = 3;
        else if (Dans(c, {3, 5, 10})) forme = 4;
        else if (Dans(c, {4, 9, 11})) forme = 5;
        else if (Dans(c, {1, 6, 8})) forme = 2;
        break;
    case 11:
        if (c != -1) {
            // Text moves away from the middle of the chart. The outer rows, corners included, move
            // vertically and the remaining cells sideways: cell 0 (column -1, row -3) gets dy =
            // -1.2h, while cell 3 (column 3, row -1) gets dx = 1.2w.
            if (std::abs(u) == 3) dy = float(u > 0 ? 1 : -1) * 1.2f * h;
            else dx = float(t > 0 ? 1 : t < 0 ? -1 : 0) * 1.2f * w;
        }
        break;
    // Cells 1, 4, 7 and 10 are the doubled diamonds and the others triangles. Cell 1 is centred at
    // (0, -2h) and its diamond reaches 2h either way, so one tip touches the centre, where the
    // four diamonds meet.
    case 18:
        if (c == -1) forme = 0;
        else if (Dans(c, {1, 4, 7, 10})) forme = 10;
        else if (Dans(c, {2, 12})) forme = 5;
        else if (Dans(c, {3, 5})) forme = 3;
        else if (Dans(c, {6, 8})) forme = 4;
        else if (Dans(c, {9, 11})) forme = 2;
        break;
    case 19:
        // The split corner squares give right triangles whose right angle is the cell's point, so
        // a text placed there would sit on the lines. The offset has the signs of the triangle's
        // two legs of 2w and 2h: 0.7 and 0.5 use 0.35 + 0.25 = 0.6 of the legs, which is inside.
        // Cells 1, 4, 7 and 10 stay rectangles.
        if (Dans(c, {2, 9})) {
            forme = 9;
            dx = -0.7f * w;
            dy = 0.5f * h;
        } else if (Dans(c, {3, 8})) {
            forme = 6;
            dx = 0.7f * w;
            dy = -0.5f * h;
        } else if (Dans(c, {5, 12})) {
            forme = 8;
            dx = 0.7f * w;
            dy = 0.5f * h;
        } else if (Dans(c, {6, 11})) {
            forme = 7;
            dx = -0.7f * w;
            dy = -0.5f * h;
        }
        break;
    default: break;
    }
    r.x = float(t) * w + ox;
    r.y = float(u) * h + oy;
    if (FacteurDivisionnel == 0 && type == 11 && CommandeCarte != 589)
        r.y += HauteurEchelleCarte * (NombreAnneaux == 1 ? 0.03f : 0.1f);
    if (grille) {
        // Position 4 gives column -2 and row -2, position 23 column 2 and row 1. Four rows have no
        // middle one, hence the added eighth of the height: the row centres run from -0.3175 to
        // 0.3575 of the scale height.
        const int j = (position - 4) % 5 - 2, rg = (position - 4) / 5 - 2;
        r.x += float(j) * LargeurEchelleCarte / 5.0f;
        r.y +=
            (float(rg) * HauteurEchelleCarte / 4.0f + HauteurEchelleCarte / 8.0f) * 0.9f + HauteurEchelleCarte * 0.02f;
    }
    r.w = w;
    r.h = h;
    r.dx = dx;
    r.dy = dy;
    r.forme = forme;
    return r;
}

// Maps the rank of a chart to a position of GetCaseCarteCarree. Only type 11 without a division
// spreads its charts over 0, 1 and 2; otherwise the chart is centred at 3. DessinerCartesIndiennes
// computes the grid positions itself.
int16_t CodePositionIndienne(int16_t n)
{
    if (CommandeCarte == 589) return n;
    if (FacteurDivisionnel != 0 || TypeDessinCarte != 11) return 3;
    return n <= 2 ? n : int16_t(3);
}

// Takes the half sizes of the cell. Shapes 2 to 5 are triangles with a base of four half sizes, 6
// to 9 right triangles with the right angle at (x, y), and 10 is the diamond at double size. An
// unknown number draws nothing.
void DessinerContourCase(int16_t forme, float x, float y, float w, float h)
{
    const int32_t c = GestionCouleurs::CouleurElement(180);
    const auto ligne = [&](float x1, float y1, float x2, float y2) { GR1::TracerLigne(x1, y1, false, x2, y2, c, 0); };
    const auto polygone = [&](std::initializer_list<std::pair<float, float>> coins) {
        const auto* p = coins.begin();
        for (size_t i = 0; i < coins.size(); ++i) {
            const auto& a = p[i];
            // The modulo closes the outline: with four corners, the last one (3) is joined to
            // corner 0.
            const auto& b = p[(i + 1) % coins.size()];
            ligne(a.first, a.second, b.first, b.second);
        }
    };
    switch (forme) {
    case 0: polygone({{x - w, y - h}, {x + w, y - h}, {x + w, y + h}, {x - w, y + h}}); break;
    case 1: polygone({{x - w, y}, {x, y - h}, {x + w, y}, {x, y + h}}); break;
    case 10: polygone({{x - 2 * w, y}, {x, y - 2 * h}, {x + 2 * w, y}, {x, y + 2 * h}}); break;
    case 2: polygone({{x - w, y}, {x + w, y + 2 * h}, {x + w, y - 2 * h}}); break;
    case 3: polygone({{x + w, y}, {x - w, y - 2 * h}, {x - w, y + 2 * h}}); break;
    case 4: polygone({{x, y - h}, {x - 2 * w, y + h}, {x + 2 * w, y + h}}); break;
    case 5: polygone({{x, y + h}, {x - 2 * w, y - h}, {x + 2 * w, y - h}}); break;
    case 6: polygone({{x, y}, {x + 2 * w, y}, {x, y - 2 * h}}); break;
    case 7: polygone({{x, y}, {x - 2 * w, y}, {x, y - 2 * h}}); break;
    case 8: polygone({{x, y}, {x + 2 * w, y}, {x, y + 2 * h}}); break;
    case 9: polygone({{x, y}, {x - 2 * w, y}, {x, y + 2 * h}}); break;
    default: break;
    }
}

// Draws, for each chart, the centre frame and title, then the twelve cells with their numbers or
// signs. It changes FacteurDivisionnel and CompteurAnneaux while it runs and resets them at the
// end, so an early return added here would leave them altered.
void DessinerCartesIndiennes(int16_t nombre, float echelle)
{
    const int16_t type = TypeDessinCarte;
    // The frames of the twenty divisional charts name each chart's division; the factor of the
    // chart drawn stays as it was.
    const float harmonique = FacteurDivisionnel;
    CompteurAnneaux = 0;
    // The gap is scaled like the cell height in GetCaseCarteCarree, so it keeps the same
    // proportion in both directions.
    float gx = 2, gy = 2 * RapportVertical[0];
    const int s = S(SlotCourant);
    for (int16_t n = 0; n < nombre; ++n) {
        const int16_t p = CommandeCarte == 589 ? int16_t(n + 4) : CodePositionIndienne(n);
        const CaseCarree centre = GetCaseCarteCarree(p, -1);
        QString titre;
        float cw = 0, ch = 0;
        int16_t A = 0;
        const auto nomsTitre = [&] {
            return ServicesRoue.NomsTitre ? ServicesRoue.NomsTitre()
                                          : (PrenomSlot[size_t(s)] + u' ' + NomSlot[size_t(s)]).trimmed();
        };
        switch (type) {
        case 6:
            titre = nomsTitre();
            // The centre frame shrinks by the gap here, but grows by it for types 18 and 19, where
            // it surrounds the cells. Type 11 leaves cw at zero and gets no centre frame.
            cw = 2 * centre.w - gx;
            ch = 2 * centre.h - gy;
            break;
        case 11: {
            if (CommandeCarte == 589) {
                const int16_t division =
                    ServicesRoue.TypeCarteIndienne ? ServicesRoue.TypeCarteIndienne(int16_t(n + 1)) : int16_t(n + 1);
                // The factor is set before the title test below, so a non-zero division keeps its
                // "/n" title. It also changes the geometry and text sizes that depend on the
                // factor.
                FacteurDivisionnel = division;
                titre = QStringLiteral("/") + QString::number(division);
            }
            // The second chart uses nine times the Ascendant's longitude. At 101 degrees the first
            // chart gives sign 3; 909 degrees reduces to 189, so the second gives sign 6. A counts
            // from 0.
            const double asc = LongitudePoint[size_t(s)][20] * (n == 1 ? 9 : 1);
            A = int16_t(Mod(std::floor(FC::NormaliserDeuxPi(asc) / (30 * kDegre)), 12));
            break;
        }
        case 18:
            cw = 4 * centre.w + gx;
            ch = 4 * centre.h + gy;
            break;
        case 19:
            titre = nomsTitre();
            cw = 3 * centre.w + gx;
            ch = 3 * centre.h + gy;
            break;
        default: break;
        }
        if (FacteurDivisionnel == 0 && type != 6) {
            if (n == 1) titre = Ressources::Texte(1779);
            else if (n == 2) titre = Ressources::Texte(1780);
            else if (n == 0 && nombre > 1) titre = Ressources::Texte(1778);
        }
        if (cw > 0) DessinerContourCase(centre.forme, centre.x, centre.y, cw, ch);
        if (!titre.isEmpty())
            TexteCentre(centre.x, centre.y, titre, 1, GestionCouleurs::NuancerCouleur(CouleurTraitRoue, 3));
        for (int16_t i = 1; i <= 12; ++i) {
            const CaseCarree c = GetCaseCarteCarree(p, int16_t(i - 1));
            if (CommandeCarte != 589) {
                // Makes the Ascendant's cell number 1. With A = 3, cell i = 4 gives 1 in both
                // directions; cell 5 then gives 2, or 12 when option 71 reverses the count. A
                // stays 0 for the other types.
                int L = Opt(71) == 2 ? A - i + 14 : i - A;
                L = Mod(L - 1, 12) + 1;
                const float p1x = c.x - 0.7f * c.w, p1y = c.y - 0.7f * c.h;
                const float p2x = c.x + 0.7f * c.w, p2y = c.y + 0.7f * c.h;
                const float tailleNumero = FacteurDivisionnel >= 1 ? c.w / 65 : 0.7f;
                if (type == 11) {
                    if (p == 2) {
                        TexteCentre(p1x, p1y, QString::number(L), tailleNumero, 0);
                    } else {
                        const float t = echelle * 12 * EchelleCarte;
                        // Sign codes run from -12 to -1, so cell 1 asks for -12, the first sign.
                        GR1::DessinerSymbole(int16_t(i - 13), p1x, p1y, 1, t,
                                             GestionCouleurs::CouleurElement(int16_t(180 + i)));
                        // Click zones come from the first chart alone.
                        if (n == 0) RoueServices::ZoneClic(1, int16_t(i - 1), p1x, p1y, TailleSymboles);
                        TexteCentre(p2x, p2y, QString::number(L), tailleNumero, 0);
                    }
                } else if (type == 18) {
                    int16_t signe = 0;
                    // The cells of this layout are houses, so the sign has to be worked out. The
                    // second chart has no cusps of its own: it counts signs on from the ninefold
                    // Ascendant, so a start at sign 6 puts sign 1 in cell 8, written as 2.
                    if (n == 1 && FacteurDivisionnel == 0) {
                        const double nav = FC::NormaliserDeuxPi(9 * LongitudePoint[size_t(s)][20]);
                        signe = int16_t(Mod(std::floor(nav / (30 * kDegre)) + i - 1, 12));
                    } else {
                        signe = RoueServices::SigneDeLongitude(CuspesSlot[size_t(s)][size_t(i - 1)]);
                    }
                    // The sign is written by its number (1 Aries to 12 Pisces) in the sign's
                    // colour, as North Indian charts show it: a name would not fit the corner of
                    // the cell where the four inner cells meet.
                    int16_t glyphe = 0;
                    TypTexteCouleur t = GestionOptions::NomSigneCouleur(glyphe, int16_t(signe + 1), 79);
                    t.Texte = QString::number(signe + 1);
                    t.Symbole = false;
                    t.Taille = 0.8f;
                    if (CarteInverseeSlot[size_t(s)] != 0) t.Texte += u'*';
                    float ex = 0, ey = 0;
                    switch (i) {
                    // The offsets pull each number towards the corner of its cell nearest the
                    // chart's middle. Cell 1 is centred at -2h, so 1.7h brings its number to
                    // -0.3h. Cells 2 and 12 take the default.
                    case 1: ey = 1.7f; break;
                    case 3:
                    case 5: ex = 0.7f; break;
                    case 4: ex = 1.7f; break;
                    case 6:
                    case 8: ey = -0.7f; break;
                    case 7: ey = -1.7f; break;
                    case 9:
                    case 11: ex = -0.7f; break;
                    case 10: ex = -1.7f; break;
                    default: ey = 0.7f; break;
                    }
                    GR::AfficherTexte(false, 11, 0, c.x + ex * c.w, c.y + ey * c.h, t);
                } else if (type == 19) {
                    const int16_t N = RoueServices::SigneDeLongitude(LongitudePoint[size_t(s)][20]);
                    // Here the cells are signs and the number written is the house counted from
                    // the Ascendant's sign N. With N = 3 and L = 4 the result is 1.
                    const int numero = Mod(L - N - 1, 12) + 1;
                    float ex = 0.1f, ey = 0.1f;
                    if (Dans(i, {2, 6, 9, 11})) ex = -0.1f;
                    else if (i == 4) ex = -0.9f;
                    else if (i == 1 || i == 7) ex = 0;
                    else if (i == 10) ex = 0.9f;
                    if (i == 1) ey = -0.9f;
                    else if (Dans(i, {3, 6, 8, 11})) ey = -0.1f;
                    else if (i == 4 || i == 10) ey = 0;
                    else if (i == 7) ey = 0.9f;
                    TexteCentre(c.x + ex * c.w, c.y + ey * c.h, QString::number(numero), 1, CouleurTraitRoue);
                    // From here the cells are outlined at full size, so neighbours share their
                    // edges.
                    gx = gy = 0;
                }
            }
            DessinerContourCase(c.forme, c.x, c.y, c.w - gx, c.h - gy);
        }
        ++CompteurAnneaux;
    }
    CompteurAnneaux = 0;
    FacteurDivisionnel = harmonique;
}

}  // namespace GRZ
