/*
 * Turns palette indexes, categories and the background option into colours for panels, buttons and
 * a side strip. Categories and button roles resolve to an index first, then go through
 * GetCouleurPalette, which holds the range check. Shades and greys depend instead on the lightness
 * of OptCouleur[241], read at each call, so a changed option shows at the next request.
 */
#include "panels/Couleurs.h"

#include "drawing/GestionCouleurs.h"
#include "options/Options.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <random>

namespace Metro {

namespace {

constexpr std::array<int32_t, kTaillePalette> kPalette{0xE2A11B, 0xAB3351, 0x2748D3, 0x198C02, 0x3E1AAD, 0xEC7226,
                                                       0x0F00FF, 0x00B8D9, 0x0050A0, 0xB871E6, 0x5A4800};

// The lightness (0..255) of a colour: the mean of its largest and smallest component.
int Clarte(int32_t c)
{
    const int r = RougeDe(c), g = VertDe(c), b = BleuDe(c);
    return (std::max({r, g, b}) + std::min({r, g, b})) / 2;
}

double Tirage()
{
    // Static, so the seed is taken once and later calls continue the same sequence.
    static std::mt19937 generateur{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(generateur);
}

QColor EnQColor(int32_t c) { return QColor(RougeDe(c), VertDe(c), BleuDe(c)); }

}  // namespace

int32_t GetCouleurPalette(int16_t index) { return GetCouleurPalette(index, Tirage); }

int32_t GetCouleurPalette(int16_t index, const std::function<double()>& hasard)
{
    // Index -1 draws among entries 0 to 8 only; 9 and 10 must be asked for by number. A draw of
    // 0.5 gives 4, and the clamp keeps a supplied draw of 1.0 at 8.
    if (index == -1) index = static_cast<int16_t>(std::clamp(static_cast<int>(hasard() * 9), 0, 8));
    if (index < 0 || index >= kTaillePalette) return 0;
    return kPalette[size_t(index)];
}

int16_t GetIndexCouleurCategorie(int16_t categorie)
{
    // Slot 0 only fills the place before category 1, so the category indexes the table directly.
    static constexpr std::array<int16_t, 11> kCategories{8, 5, 7, 2, 1, 8, 4, 0, 3, 9, 6};
    return categorie >= 1 && categorie <= 10 ? kCategories[size_t(categorie)] : int16_t(8);
}

int32_t GetNuanceCouleurFond(float facteur)
{
    const int32_t fond = OptCouleur[241];
    // The factor changes sign at lightness 128, so one caller's value shifts dark and light
    // backgrounds in opposite directions.
    return GestionCouleurs::NuancerCouleur(fond, Clarte(fond) < 128 ? facteur : -facteur);
}

int32_t GetCouleurTexteBarre(bool disponible)
{
    if (disponible) return OptCouleur[246] == 0 ? 0x0A0A0A : OptCouleur[246];
    return Clarte(OptCouleur[241]) > 128 ? GestionCouleurs::CouleurGrisFonce() : GestionCouleurs::CouleurGrisClair();
}

int32_t GetCouleurFondBouton(float facteur) { return OptInt[210] == 1 ? 0 : GetNuanceCouleurFond(facteur); }

int32_t CouleurBoutonDialogue(int16_t role, bool panneau)
{
    if (panneau) {
        switch (role) {
        case 0: return GetCouleurPalette(6);
        case 1: return GetCouleurPalette(3);
        // Category 7 maps to index 0, the same colour as the default role.
        case 2: return GetCouleurPalette(GetIndexCouleurCategorie(7));
        case 3: return GetCouleurPalette(7);
        default: return GetCouleurPalette(0);
        }
    }
    return role == 3 ? 0xC0FFFF : 0x8000000F;
}

QImage MotifBandeLaterale(int largeur, int16_t mode, int32_t fond, int32_t contour)
{
    const int w = std::max(largeur, 2);
    QImage image(w, 3 * w, QImage::Format_RGB32);
    image.fill(EnQColor(fond));
    QPainter p(&image);
    static constexpr std::array<int16_t, 3> kCycle{4, 7, 5};
    for (int k = 0; k < 3; ++k) {
        const int32_t couleur = mode == 1 ? GetCouleurPalette(kCycle[size_t(k)]) : fond;
        const int y = k * w;
        p.fillRect(QRect(0, y, std::max(w - 1, 1), std::max(w - 1, 1)), EnQColor(couleur));
        p.setPen(QPen(EnQColor(contour), 1));
        p.setBrush(Qt::NoBrush);
        // The outline reaches one pixel past the fill: with w = 10 the fill covers 9 pixels and
        // the outline spans 10, so the squares meet without overlapping.
        p.drawRect(QRect(0, y, w - 1, w - 1));
    }
    return image;
}

}  // namespace Metro
