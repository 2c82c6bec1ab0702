#pragma once
// The drawing surface: the picture/printer model that every drawing of the program uses.
//
// A surface has a user coordinate system (ScaleLeft, ScaleTop, ScaleWidth, ScaleHeight; the
// height or width may be negative, so that y may grow upwards) or one of the fixed units (twips,
// points, pixels, characters, inches, millimetres, centimetres), a pen (DrawWidth in device
// pixels, DrawStyle, ForeColor), a fill for boxes, circles and polygons (FillStyle, FillColor),
// a font, a current point (CurrentX, CurrentY) and the drawing operations Line, Circle, PSet,
// Print, Cls, Refresh, polygons and polylines given in device pixels, and pictures drawn
// stretched with white as transparent.
//
// The user units are turned into device pixels here, by our own code, and every operation is
// handed to the back end as one PrimitiveDessin that carries both its user-unit and its device
// geometry. Text is always laid out upright in device space, so a flipped y axis never mirrors
// glyphs. Back ends: SurfaceImage (a QImage: chart pictures, BMP/JPEG export), SurfaceImprimante
// (a QPrinter or QPdfWriter: paper and PDF) and SurfaceEnregistreuse (a list of the primitives,
// read by the tests).
//
// Colours are RGB longs as the options store them: red in the low byte, blue in the high byte.

#include <QImage>
#include <QPointF>
#include <QPolygon>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class QFont;

// Scale modes (ScaleMode).
namespace ModeEchelle {
inline constexpr int16_t Utilisateur = 0;
inline constexpr int16_t Twips = 1;
inline constexpr int16_t Points = 2;
inline constexpr int16_t Pixels = 3;
inline constexpr int16_t Caracteres = 4;   // 120 twips across, 240 down
inline constexpr int16_t Pouces = 5;
inline constexpr int16_t Millimetres = 6;
inline constexpr int16_t Centimetres = 7;
inline constexpr int16_t Himetriques = 8;  // hundredths of a millimetre (ScaleX/ScaleY only)
}  // namespace ModeEchelle

// Pen styles (DrawStyle, and the style of a pen given with a polygon). The dashed styles 1 to 4
// apply to pens one pixel wide; wider pens draw them solid.
namespace StyleTrait {
inline constexpr int16_t Plein = 0;
inline constexpr int16_t Tirets = 1;
inline constexpr int16_t Points = 2;
inline constexpr int16_t TiretPoint = 3;
inline constexpr int16_t TiretPointPoint = 4;
inline constexpr int16_t Invisible = 5;
inline constexpr int16_t PleinInterieur = 6;
}  // namespace StyleTrait

// Fill styles (FillStyle).
namespace StyleRemplissage {
inline constexpr int16_t Plein = 0;
inline constexpr int16_t Transparent = 1;
inline constexpr int16_t Horizontal = 2;
inline constexpr int16_t Vertical = 3;
inline constexpr int16_t DiagonaleMontante = 4;     // lines from lower left to upper right
inline constexpr int16_t DiagonaleDescendante = 5;  // lines from upper left to lower right
inline constexpr int16_t Croix = 6;
inline constexpr int16_t CroixDiagonale = 7;
}  // namespace StyleRemplissage

// The font of a surface (Font.Name, Size in points, Bold, Italic, Underline, Charset).
struct PoliceSurface {
    QString Name = QStringLiteral("Arial");
    float Size = 8.25f;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    int16_t Charset = 0;
    bool operator==(const PoliceSurface&) const = default;
};

// A pen given with a polygon instead of the surface's own (style, width in pixels, colour).
struct PlumeDessin {
    int16_t Style = StyleTrait::Plein;
    int16_t Largeur = 1;
    int32_t Couleur = 0;
    bool operator==(const PlumeDessin&) const = default;
};

// Whether a Line call draws a segment, a box, or a box filled with the line's colour.
enum class GenreLigne { Segment, Boite, BoitePleine };

// One drawing operation as a back end receives it.
struct PrimitiveDessin {
    enum class Genre {
        Effacement,        // Cls: the whole surface in the back colour
        Segment,           // Line from debut to fin
        Boite,             // Line ..., B: outline, and the surface's fill inside
        BoitePleine,       // Line ..., BF: filled with the line colour
        Ellipse,           // Circle without angles: outline and fill
        Arc,               // Circle with angles; rayonDebut / rayonFin join an end to the centre
        Point,             // PSet
        Polygone,          // closed and filled, corners in device pixels
        Polyligne,         // open, corners in device pixels
        Texte,             // Print: texte with its top left corner at debut
        Image,             // picture stretched over debut-fin, white transparent
        Rafraichissement,  // Refresh
    };
    Genre genre = Genre::Segment;

    // Geometry in user units (the scale in force at the call).
    QPointF debut, fin;       // segment ends, box corners, circle centre (debut), text corner
    double rayon = 0;         // circle radius as given
    double aspect = 1;        // circle aspect as given
    double angleDebut = 0;    // arc angles in radians (0 to 2 pi, counter-clockwise as seen)
    double angleFin = 0;
    bool rayonDebut = false;  // a radius drawn to the start (negative start angle), to the end
    bool rayonFin = false;
    QPolygonF pointsUtilisateur;

    // Geometry in device pixels.
    QPointF debutPixels, finPixels;
    double rayonXPixels = 0, rayonYPixels = 0;
    QPolygon pointsPixels;
    QRectF rectPixels;        // text box, picture target

    // Drawing state at the call.
    int32_t couleur = 0;      // line, point or text colour
    PlumeDessin plume;        // the pen of the outline (style 5: none)
    int16_t styleRemplissage = StyleRemplissage::Transparent;
    int32_t couleurRemplissage = 0;
    int32_t couleurFond = 0xFFFFFF;
    bool texteTransparent = true;
    PoliceSurface police;
    QString texte;
    QImage image;
    bool imageOpaque = false;  // a picture painted whole (white included), not white-transparent
    int16_t modeTrace = 13;    // DrawMode: 13 copy pen, 6 invert, 7 xor pen (image back end)
};

class SurfaceDessin {
public:
    virtual ~SurfaceDessin();

    // A witness of every operation any surface receives, before its back end draws it (the
    // checks of what the pictures show and the picture gallery read it). None by default.
    static inline std::function<void(const SurfaceDessin&, const PrimitiveDessin&)> Temoin;

    // ---- Size and units ----
    // The drawable area in device pixels and the device's resolution in dots per inch.
    QSize TaillePixels() const { return TaillePeripherique(); }
    double ResolutionX() const { return ResolutionPeripherique().x(); }
    double ResolutionY() const { return ResolutionPeripherique().y(); }
    float TwipsPerPixelX() const;
    float TwipsPerPixelY() const;
    // Outer size in twips (a printer's whole sheet, a picture's drawable area).
    float Width() const;
    float Height() const;

    // ---- Scale ----
    int16_t ScaleMode() const { return m_modeEchelle; }
    // A fixed unit puts the origin at the top left corner and measures the surface in that unit;
    // the user mode (0) keeps the scale as it stands. Other values are refused (false).
    bool SetScaleMode(int16_t mode);
    float ScaleLeft() const { return m_gauche; }
    float ScaleTop() const { return m_haut; }
    float ScaleWidth() const { return m_largeur; }
    float ScaleHeight() const { return m_hauteur; }
    // Each of these makes the scale a user scale. A width or height of 0 is refused (false).
    void SetScaleLeft(float v);
    void SetScaleTop(float v);
    bool SetScaleWidth(float v);
    bool SetScaleHeight(float v);
    // Scale (x1, y1)-(x2, y2): the user scale from the top left corner to the bottom right one.
    bool Scale(float x1, float y1, float x2, float y2);
    // Scale without arguments: back to twips.
    void ScaleDefaut() { SetScaleMode(ModeEchelle::Twips); }
    // A length converted between two modes (0 is the surface's current user scale).
    double ScaleX(double valeur, int16_t de, int16_t vers) const;
    double ScaleY(double valeur, int16_t de, int16_t vers) const;

    // User units to device pixels and back (the mapping that every operation uses).
    QPointF VersPixels(QPointF p) const;
    QPointF DepuisPixels(QPointF p) const;
    double PixelsParUniteX() const;   // negative when x runs right to left
    double PixelsParUniteY() const;   // negative when y runs upwards

    // ---- Drawing state ----
    int16_t DrawWidth() const { return m_epaisseur; }
    void SetDrawWidth(int16_t pixels);   // below 1 counts as 1
    int16_t DrawStyle() const { return m_styleTrait; }
    bool SetDrawStyle(int16_t style);    // 0 to 6
    // DrawMode: 13 copies the pen; 6 inverts what lies under the figure and 7 combines the pen
    // with it by exclusive or, so that drawing the same figure twice restores the picture (rubber
    // bands, markers). The image back end honours 6 and 7; paper draws every mode as 13.
    int16_t DrawMode() const { return m_modeTrace; }
    void SetDrawMode(int16_t mode) { m_modeTrace = mode; }
    int32_t ForeColor() const { return m_couleurTrait; }
    void SetForeColor(int32_t c) { m_couleurTrait = c & 0xFFFFFF; }
    int32_t BackColor() const { return m_couleurFond; }
    void SetBackColor(int32_t c) { m_couleurFond = c & 0xFFFFFF; }
    int16_t FillStyle() const { return m_styleRemplissage; }
    bool SetFillStyle(int16_t style);    // 0 to 7
    int32_t FillColor() const { return m_couleurRemplissage; }
    void SetFillColor(int32_t c) { m_couleurRemplissage = c & 0xFFFFFF; }
    PoliceSurface& Font() { return m_police; }
    const PoliceSurface& Font() const { return m_police; }
    bool FontTransparent() const { return m_texteTransparent; }
    void SetFontTransparent(bool t) { m_texteTransparent = t; }
    float CurrentX() const { return m_x; }
    float CurrentY() const { return m_y; }
    void SetCurrentX(float x) { m_x = x; }
    void SetCurrentY(float y) { m_y = y; }

    // ---- Drawing ----
    // Line (x1, y1)-(x2, y2): a segment, or a box between two corners (its outline in the line
    // colour and the surface's fill inside), or a box filled with the line colour. Without a
    // colour the ForeColor is used. The end (x2, y2) becomes the current point.
    void Line(float x1, float y1, float x2, float y2, std::optional<int32_t> couleur = {},
              GenreLigne genre = GenreLigne::Segment);
    // Line -(x2, y2): the same from the current point.
    void LineDepuis(float x2, float y2, std::optional<int32_t> couleur = {}, GenreLigne genre = GenreLigne::Segment);
    // Line (x1, y1)-Step(dx, dy): the end given relative to the start.
    void LineRelative(float x1, float y1, float dx, float dy, std::optional<int32_t> couleur = {},
                      GenreLigne genre = GenreLigne::Segment);

    // Circle (x, y), radius: a circle, an ellipse (aspect = vertical / horizontal radius; with an
    // aspect above 1 the radius given is the vertical one, else the horizontal one; the radius is
    // measured in horizontal units so that aspect 1 is round on the device), or an arc from the
    // start angle to the end angle, counter-clockwise as seen, angles in radians from -2 pi to
    // 2 pi (start 0 and end 2 pi when not given). A negative angle draws its end joined to the
    // centre; with both negative the pie is filled. Equal angles draw the whole ellipse. An angle
    // outside -2 pi..2 pi draws nothing and returns false. The centre becomes the current point.
    bool Circle(float x, float y, float rayon, std::optional<int32_t> couleur = {},
                std::optional<double> debut = {}, std::optional<double> fin = {}, std::optional<double> aspect = {});

    // One point (a dot of DrawWidth pixels); it becomes the current point.
    void PSet(float x, float y, std::optional<int32_t> couleur = {});

    // A closed polygon filled with the surface's fill, or an open polyline, corners in device
    // pixels; outlined with the given pen, else with the surface's pen. Nothing moves the current point.
    void PolygoneDispositif(const QPolygon& coins, const std::optional<PlumeDessin>& plume = {});
    void PolyligneDispositif(const QPolygon& coins, const std::optional<PlumeDessin>& plume = {});

    // Print: the text with its top left corner at the current point, in the ForeColor and the
    // font, on its own background in the BackColor unless FontTransparent. A line break inside
    // the text starts the next line at ScaleLeft. Afterwards the current point follows the text
    // (Print "..." ;), or, with aLaLigne, goes to ScaleLeft one line lower.
    void Print(const QString& texte, bool aLaLigne = false);
    // Size of a text in the font, in user units (signed like the scale; lines add up in height).
    double TextWidth(const QString& texte) const;
    double TextHeight(const QString& texte) const;

    // Cls: the whole surface in the BackColor; the current point goes to (0, 0).
    void Cls();
    // Refresh: shows what was drawn (a window showing the picture repaints).
    void Refresh();

    // A picture stretched over the box from (x, y) of the given width and height (user units);
    // its white pixels leave the surface unchanged.
    void PeindreImage(const QImage& image, float x, float y, float largeur, float hauteur);
    // The same, the picture painted whole, white included (backgrounds).
    void PeindreImageOpaque(const QImage& image, float x, float y, float largeur, float hauteur);

    // The font as it is drawn on this device (size in device pixels, no font merging, so that a
    // glyph font shows its own characters only).
    QFont PoliceQt() const;

protected:
    SurfaceDessin();
    // Sets the initial scale (twips) once the back end knows its size.
    void InitialiserEchelle();
    // After a change of the device size: a fixed unit is measured anew, a user scale stays.
    void TailleChangee();

    virtual QSize TaillePeripherique() const = 0;
    virtual QPointF ResolutionPeripherique() const = 0;
    // The outer size in device pixels; the drawable area unless the device is larger (a sheet
    // of paper with its unprintable margins).
    virtual QSize TailleExterieure() const { return TaillePeripherique(); }
    virtual void Executer(const PrimitiveDessin& p) = 0;

private:
    // The operation shown to the witness, then drawn.
    void Emettre(const PrimitiveDessin& p)
    {
        if (Temoin) Temoin(*this, p);
        Executer(p);
    }
    PrimitiveDessin Nouvelle(PrimitiveDessin::Genre genre) const;
    // A picture over the box, white pixels left out unless `opaque`.
    void Peindre(const QImage& image, float x, float y, float largeur, float hauteur, bool opaque);
    PlumeDessin PlumeCourante(int32_t couleur) const;
    double LargeurTwips() const;         // the drawable area in twips
    double HauteurTwips() const;
    double UniteX(int16_t mode) const;   // twips per unit across
    double UniteY(int16_t mode) const;
    void Tracer(QPointF a, QPointF b, int32_t couleur, GenreLigne genre);
    void Polygone(const QPolygon& coins, bool ferme, const std::optional<PlumeDessin>& plume);

    int16_t m_modeEchelle = ModeEchelle::Twips;
    float m_gauche = 0, m_haut = 0, m_largeur = 1, m_hauteur = 1;
    int16_t m_epaisseur = 1;
    int16_t m_styleTrait = StyleTrait::Plein;
    int16_t m_modeTrace = 13;
    int32_t m_couleurTrait = 0;
    int32_t m_couleurFond = 0xFFFFFF;
    int16_t m_styleRemplissage = StyleRemplissage::Transparent;
    int32_t m_couleurRemplissage = 0;
    PoliceSurface m_police;
    bool m_texteTransparent = true;
    float m_x = 0, m_y = 0;
};
