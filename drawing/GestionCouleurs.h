#pragma once
// Module GestionCouleurs: the colours of the chart windows.
//  - conversions (ConversionsCouleurs.cpp): RGB and hue-lightness-saturation on 0..255 scales,
//    shading, turning, inverting, greys, closeness tests, the 16-colour palette, hexadecimal;
//  - the colour table OptCouleur and the colour schemes of Config2.dat (SchemasCouleurs.cpp);
//  - the colours of chart items and the background globals (CouleursElements.cpp);
//  - background pictures, their average colour, linear gradients, random colours (ImagesFond.cpp);
//  - the 12 graphic themes and the 4 sign palettes (ThemesGraphiques.cpp).
// A colour is red + 256 green + 65536 blue; a negative value stands for a system colour.
// The drawing layer's install function hands these services to the options store and core.

#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

// Background globals, refreshed by GestionCouleurs::InitCouleurFond from OptCouleur(241).
inline int16_t TeinteFond = 0;
inline int16_t LuminositeFond = 0;
inline int16_t SaturationFond = 0;
inline int32_t CouleurFond = 0;
// Full paths of the background pictures found (1..100) and their count.
inline std::array<QString, 101> ListeImagesFond{};
inline int16_t NombreListeImagesFond = 0;

namespace GestionCouleurs {

inline constexpr int32_t RGB(int r, int g, int b) { return r + 256 * g + 65536 * b; }
inline int Rouge(int32_t c) { return c & 255; }
inline int Vert(int32_t c) { return (c / 256) & 255; }
inline int Bleu(int32_t c) { return (c / 65536) & 255; }

// ---- Conversions ----
extern const std::array<int32_t, 16> Palette16;
void RGBVersHLS(int r, int g, int b, double& h, double& l, double& s);
void HLSVersRGB(double h, double l, double s, int32_t& r, int32_t& g, int32_t& b);
double ValeurHLS(double m1, double m2, double teinte);
void CouleurVersHLS(int32_t couleur, double& h, double& l, double& s);
int32_t CouleurDeHLS(double h, double l, double s);
int32_t CouleurDeTeinte(double h, double l);
int32_t ModifierCouleurHLS(int32_t couleur, int16_t teinte, int16_t decalageLuminosite);
int32_t TournerTeinte(int32_t couleur, float angle);
int32_t NuancerCouleur(int32_t couleur, float facteur);
int32_t InverserComposantes(int32_t couleur, int16_t r, int16_t g, int16_t b);
int32_t CouleurInverseDistincte(int32_t couleur);
int32_t CouleurGrise(int32_t couleur);
bool SontCouleursProches(int32_t c1, int32_t c2, int16_t seuil);
bool ComparerCouleursHLS(bool sansTeinte, int32_t c1, int32_t c2, int16_t seuilTeinte);
bool SontCouleursSemblables(int32_t c1, int32_t c2, int16_t seuilTeinte);
bool ContrasteInsuffisant(int32_t c1, int32_t c2, int16_t marge, int16_t tolerance);
int16_t IndexPalette16(int32_t couleur);
int32_t CouleurQBContraste(int32_t couleur);
QString CouleurVersHexa(int32_t couleur);

// ---- Colour table and schemes ----
// The Config2.dat of the program folder (the caller may name another file for tests).
QString CheminConfig2();
void ChargerSchemaCouleurs(const QString& clef, const QString& chemin = QString());
bool GetSchemaCouleurs(int16_t numero, QString& clef, int32_t& texteLegende);
bool EstCouleurFixe(int16_t index);
void ColorerAspects(int32_t a, int32_t b, int32_t c);
// The aspect codes in display order (37 codes).
const std::array<int16_t, 37>& OrdreAspects();
// The colour-table entry of an aspect code.
int16_t IndexCouleurAspect(int16_t code);

// ---- Colours of chart items ----
int16_t GetIndexCouleur(int16_t code);
// An index of OptCouleur, or a fixed colour negated (0 and below).
int32_t GetIndexCouleurPoint(int16_t code);
int32_t CouleurPoint(int16_t code);
int32_t AjusterIndexCouleur(int16_t index);
int32_t CouleurElement(int16_t index);
int32_t CouleurSigne(int16_t signe);
int32_t CouleurGrisClair();
int32_t CouleurGrisFonce();
void InitCouleurFond();
int32_t CouleurNuanceeFond();
bool EstCouleurClaire(int32_t couleur, double seuil);
bool EstFondClair();
int32_t GetCouleurSysteme(int32_t valeur);
inline constexpr int32_t CouleurBleuClair = RGB(105, 105, 255);
inline constexpr int32_t CouleurOcre = RGB(171, 122, 53);
inline constexpr int32_t CouleurBordeaux = RGB(64, 0, 0);
inline constexpr int32_t CouleurSaumon = RGB(232, 175, 139);

// ---- Background pictures, gradients, random colours ----
void ListerImagesFond();
// Average colour of a picture by the sampling rule; false when it has no pixel.
bool MoyenneImage(const QImage& image, int32_t& moyenne, int* echantillons = nullptr);
void MoyenneImageFond();
void HarmoniserCouleursImage();
// The linear gradient of colourA to colourB at an angle (degrees, counter-clockwise from the
// right), as a picture of width x height pixels (null when either is below 1).
QImage Degrade(int largeur, int hauteur, int32_t a, int32_t b, float angle);
int32_t CouleurAleatoire();
int32_t EntierAleatoire(int16_t n);

// ---- Graphic themes and sign palettes ----
void AppliquerSchemaCouleurs();
// Steps the theme of OptInt(212) forwards (+1) or backwards (-1), wrapping over 0..11.
int16_t ThemeSuivant(int16_t theme, int16_t sens);
void PaletteSignePastel(int16_t signe, int32_t& glyphe, int32_t& secteur);
void PaletteSigneElement(int16_t signe, int32_t& glyphe, int32_t& secteur);
void PaletteSigneArcEnCiel(int16_t signe, int32_t& glyphe, int32_t& secteur);
void PaletteSigneModalite(int16_t signe, int32_t& glyphe, int32_t& secteur);
void ColorerSignesParModalite();

}  // namespace GestionCouleurs
