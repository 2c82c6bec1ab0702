/*
 * Turns presses, moves and releases on a chart picture into dial turns, map zooms, dropped points,
 * aspect drawings, menus and tooltips. A press records where it began in shared state
 * (RectangleSouris, TypeZoneEnfoncee, IndexZoneTrouvee), a move previews from it, and the release
 * carries the action out and resets what it used, so the three must run in that order. TrouverZone
 * fills the found zone and the current slot, which the menu and tooltip code then read, so a
 * search has to come before either. Menus are filled from a snapshot of the context and tables of
 * named conditions. Much of the drawing goes through optional callbacks, tested before use, and
 * InstallerSourisCarte sets part of them.
 */
#include "windows/SourisCarte.h"

#include "astro/Aspects.h"
#include "astro/CalculTheme.h"
#include "astro/PointsConfigurables.h"
#include "astro/TableauxAspects.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "drawing/DescriptionsCarte.h"
#include "core/LigneCommande.h"
#include "core/MenusContextuels.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "drawing/Curseurs.h"
#include "drawing/DessinAspects.h"
#include "drawing/EtatDessin.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/Primitives.h"
#include "drawing/EtatTitres.h"
#include "drawing/Titres.h"
#include "techniques/PicturesUraniennes.h"
#include "techniques/Uranien.h"
#include "windows/FrmNewPopUp.h"
#include "windows/MemoPopup.h"
#include "drawing/MenusCarte.h"
#include "drawing/MenusOptionsCarte.h"
#include "drawing/Predicats.h"
#include "drawing/PointsSupplementaires.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/ZonesClic.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"
#include "windows/FulCarte.h"
#include "charts/GestFichiers.h"
#include "charts/Saisie.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "core/FichierUtilisateur.h"
#include "options/OptionsVoisins.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/MemoMenu.h"
#include "options/Options.h"
#include "shell/ClassesCommandes.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/EtatFenetres.h"
#include "shell/GestionLangue.h"
#include "shell/NiveauxCarte.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include "core/CatalogueCommandes.h"

namespace Visual {

namespace {

// One monotonic clock for the guards: unaffected by the time of day or its changes.
QElapsedTimer& Horloge()
{
    // The initialiser runs once, on the first call, so the clock counts from the first use of a
    // guard and not from program start.
    static QElapsedTimer h = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return h;
}

// A map redraw started from a release is running.
bool s_carteEnCours = false;

// With a start value this far back, the first comparison gives more than 1000 ms, so the panel
// guard is open and the rotation delay already over before any click.
qint64 s_clicPanneau = -1000000;   // milliseconds on the clock; far back at start
qint64 s_rotation = -1000000;

// Values are compared as int, so the lists can be written with plain literals against an int16_t
// command number.
bool Parmi(int16_t x, std::initializer_list<int> liste) {
    return std::find(liste.begin(), liste.end(), int(x)) != liste.end();
}

// The drawing type and the window's command are tested together because command 419 counts as a
// dial whatever drawing type is set.
bool EstCadran() { return GR::EstDessinCadran(TypeDessinCarte) || CommandeCourante == 419; }

// Commands 490, 393, 300 and 299 count as circular only under layout -2, while 404 does so under
// any layout. The mouse handlers use this to choose between turning the view and drawing a zoom
// rectangle.
bool EstCarteCirculaire()
{
    const int16_t c = CommandeCourante;
    return (Parmi(c, {490, 393, 300, 299}) && TypeDisposition == -2) || c == 404;
}

// A planet: the Sun to Pluto.
bool EstPlanete(int16_t p) { return p >= 0 && p <= 9; }

// The offset to subtract from a mouse position to get the drawing's own coordinates. It differs
// between the enlarged view (mode -1) and the window, so it has to be read again for each event.
PaireSimple Decalage() { return ModeAffichage == -1 ? DecalageAgrandi : DecalageEcran; }

// A ratio of 0 means it has not been computed yet. Answering 1 keeps the divisions by this value
// defined.
float Rapport() { return RapportVertical[0] == 0 ? 1.0f : RapportVertical[0]; }

// The coordinates must already be relative to the centre of the disc. Dividing y by the ratio
// undoes the vertical stretch, so that equal angles on an oval picture count as equal.
float AngleSouris(float x, float y)
{
    // FC.ArcTangente2(x, y / ratio): the angle of the point, x = 0 taken as 1e-12.
    const double xx = x == 0 ? 1e-12 : double(x);
    // atan2 answers between -pi and pi, and negative results are moved up by a full turn. With a
    // ratio of 1, the point (0, -5) gives -1.571, returned as 4.712.
    double a = std::atan2(double(y) / Rapport(), xx);
    if (a < 0) a += 2 * Vb::Pi;
    return float(a);
}

void Pointeur(int16_t p) { SetPointeurSouris(p); }

// Draws the dial of the current level at an angle. A preview does not store the angle here, so the
// level keeps the one from which the drag started.
void DessinerCadran(bool apercu, float angle)
{
    const size_t n = size_t(std::clamp<int16_t>(NiveauCourant, 0, 3));
    if (ServicesSouris.DessinerCadran) {
        ServicesSouris.DessinerCadran(apercu, angle);
    }
    // Stored after the drawing call, so while the callback runs the table still holds the previous
    // angle.
    if (!apercu) ZonesClic.angleCadran[n] = angle;
}

// An installed test has priority; without one the path must be an existing regular file, so a
// directory answers false.
bool FichierExiste(const QString& chemin)
{
    if (ServicesSouris.FichierExiste) return ServicesSouris.FichierExiste(chemin);
    return QFileInfo(chemin).isFile();
}

// The world map drawn again (zoomed by the map code to RectangleSouris), between the surface
// preparation and completion; nothing when no map drawing is installed.
void RedessinerCarteMonde(bool avecTitres)
{
    // Tested before the flag is raised and the surface prepared, so that a missing map drawing
    // leaves the picture as it was.
    if (!ServicesSouris.DessinerCarteMonde) return;
    // The flag stays up from preparation to completion. SourisRelachee reads it and starts no
    // second redraw if a release arrives while the map is still being drawn.
    s_carteEnCours = true;
    GestionCarte::PreparerFenetreCarte(avecTitres);
    ServicesSouris.DessinerCarteMonde();
    GestionCarte::FinaliserFenetreCarte();
    s_carteEnCours = false;
}

// The rubber band of the map zoom: drawn dotted in XOR mode, the previous band drawn again to
// erase it; a rectangle with a vertical and a horizontal line through its middle.
void TracerBande(SurfaceDessin& image, int32_t couleur)
{
    // The corners are kept in mouse coordinates. The two middle lines have the surface offset
    // subtracted here, while the frame receives its corners as they are. Corners (100, 50) and
    // (300, 150) put the lines at x = 200 and y = 100 before the offset.
    const auto& r = RectangleSouris;
    GR1::TracerCadre(&image, true, r[0], r[1], false, r[2], r[3], couleur);
    const float mx = (r[0] + r[2]) / 2.0f, my = (r[1] + r[3]) / 2.0f;
    GR1::TracerSegment(&image, mx - GR1::GetDecalageSurface().x, r[1] - GR1::GetDecalageSurface().y,
                       mx - GR1::GetDecalageSurface().x, r[3] - GR1::GetDecalageSurface().y, couleur);
    GR1::TracerSegment(&image, r[0] - GR1::GetDecalageSurface().x, my - GR1::GetDecalageSurface().y,
                       r[2] - GR1::GetDecalageSurface().x, my - GR1::GetDecalageSurface().y, couleur);
}

void DessinerBandeCarte(SurfaceDessin& image, float x, float y)
{
    // The drawing mode is saved because the image is shared with the normal chart drawing, which
    // would otherwise go on in XOR mode.
    const int16_t mode = image.DrawMode();
    image.SetDrawStyle(2);
    image.SetDrawMode(7);
    const int32_t gris = GestionCouleurs::CouleurGrisClair();
    // This first pass must come before the corner changes: it erases the old band only if it draws
    // exactly the same lines again in the same colour.
    TracerBande(image, gris);
    // The opposite corner is not simply the mouse position: it is adjusted to the picture's
    // proportions, so the zoomed area has the same shape as the picture.
    const std::array<int16_t, 2> coin =
        CoinRectangleCarte(RectangleSouris[0], RectangleSouris[1], x, y, image.ScaleWidth(), image.ScaleHeight());
    RectangleSouris[2] = coin[0];
    RectangleSouris[3] = coin[1];
    TracerBande(image, gris);
    image.SetDrawStyle(0);
    image.SetDrawMode(mode);
    image.Refresh();
}

// The longitude of a point of a dial: under command 564 the Sun position of the file's chart of
// that number (none beyond the table), else the point of the current slot.
double LongitudePointCadran(int16_t point)
{
    // Here the number means a chart in the file and not a point, so it must not be used as an
    // index into the longitude table.
    if (CommandeCarte == kCommandePositionsFichier)
        return Uranian::PositionSoleilFichier(point, 0.0);
    // The mask and the clamp keep both indexes inside the table. A point above 46 therefore reads
    // the entry of point 46.
    return LongitudePoint[size_t(SlotCourant & 3)][size_t(std::clamp<int16_t>(point, 0, 46))];
}

// Start code 411: the lines between the Uranian points whose midpoint falls on the clicked
// point (within the harmonic's orb), drawn between their glyphs.
void TracerMilieuxSurPoint(SurfaceDessin& image, int16_t point, double longitude, int16_t h)
{
    // Without an orb there is no way to decide which midpoints match, so nothing is drawn.
    if (!ServicesSouris.OrbeHarmonique) return;
    std::vector<std::pair<int16_t, double>> points;
    if (ServicesSouris.ListePointsUraniens) {
        points = ServicesSouris.ListePointsUraniens();
    } else {
        // Without an installed list, the points of the current slot are taken from the longitude
        // table. An entry of 360000 or more is left out as holding no position.
        for (int16_t p = 0; p <= 46; ++p) {
            const double l = LongitudePoint[size_t(SlotCourant & 3)][size_t(p)];
            if (l < 360000.0) points.emplace_back(p, l);
        }
    }
    const double orbe = ServicesSouris.OrbeHarmonique(float(h));
    const PaireSimple o = Decalage();
    const size_t v = ModeAffichage == -1 ? 1 : 0;
    const size_t slot = size_t(SlotCourant & 3);
    // Finds where a point's glyph was drawn in the current slot and view, and answers false for a
    // number outside the zone table. A stored (0, 0) also counts as not drawn; without that test a
    // line would run to the corner of the picture.
    auto centre = [&](int16_t p, float& x, float& y) {
        if (p < kPremierPointZone || p > kDernierPointZone) return false;
        const size_t i = size_t(p - kPremierPointZone);
        const int16_t zx = ZonesClic.pointsX[i][slot][v], zy = ZonesClic.pointsY[i][slot][v];
        if (zx == 0 && zy == 0) return false;
        x = zx - o.x;
        y = zy - o.y;
        return true;
    };
    // A pair needs both glyphs on the picture. One with a missing end is skipped and the others
    // are still drawn.
    for (const auto& [a, b] : PairesMilieuSurPoint(points, point, longitude, h, orbe)) {
        float xa, ya, xb, yb;
        if (centre(a, xa, ya) && centre(b, xb, yb)) GR1::TracerSegment(&image, xa, ya, xb, yb, image.ForeColor());
    }
    image.Refresh();
}

// The place pick on the world map: the position under the mouse, kept for the click and shown
// in the enlarged view's caption or the level's label.
void MontrerPositionCarteMonde(int16_t index, float x, float y)
{
    double ex = 0, ey = 0;
    // Both scales are divisors below, so a failed call or a zero scale ends the update with the
    // last position still in place.
    if (!ServicesSouris.EchellesCarteMonde || !ServicesSouris.EchellesCarteMonde(ex, ey) || ex == 0 || ey == 0) return;
    // The current entry level can be beyond the last one in use, and it then falls back to the
    // first.
    if (S0A::GetDernierNiveauSaisie() < NiveauxSaisie.NiveauSaisieCourant) NiveauxSaisie.NiveauSaisieCourant = 0;
    // Index 0 holds the longitude and index 1 the latitude. Each is the pixel position divided by
    // its scale and then by 60: x = 300 with a scale of 0.05 gives 6000, then 100.
    PositionCarteMonde = {double(x) / ex / 60.0, double(y) / ey / 60.0};
    const size_t niveau = size_t(std::clamp<int16_t>(NiveauxSaisie.NiveauSaisieCourant, 0, 2));
    const QString legende = LegendePositionCarteMonde(PositionCarteMonde[0], PositionCarteMonde[1],
                                                      FormulaireSaisie.Niveaux[niveau].EnHeures);
    // The enlarged view has no level labels to write to here, so its window title carries the
    // caption.
    if (ModeAffichage == -1) {
        if (FulCarte* v = FulCarte::Existante()) v->setWindowTitle(legende);
    } else if (FrmCarte* f = GestionCarte::FenetreCourante()) {
        f->LabelData[size_t(std::clamp<int16_t>(index, 0, 2))]->setText(legende);
    }
}

// Start code 241: Shift adds the clicked item's number to its slot's aspect filter, Ctrl takes
// it away ("|" and two digits an entry).
void FiltrerAspectsItem(int16_t c, int16_t shift)
{
    // The slot indexes the filter table directly, so a value outside 0 to 3 must stop here.
    if (SlotCourant < 0 || SlotCourant > 3) return;
    QString& filtre = PointsChoisisSlot[size_t(SlotCourant)];
    // The padding keeps entries distinct in a plain text search. Item 1 becomes "|01"; written as
    // "|1" it would also be found inside "|12".
    const QString entree = QStringLiteral("|%1").arg(c, 2, 10, QLatin1Char('0'));
    // An entry is added once however often the item is clicked. With Shift and Ctrl both held
    // Shift wins, since the removal asks for Shift to be up.
    if ((shift & 1) && !filtre.contains(entree)) filtre += entree;
    else if ((shift & 2) && !(shift & 1)) filtre.remove(entree);
}

// The aspects of the clicked item drawn over the chart.
void AfficherAspectsItem(int16_t shift)
{
    // The answer is the number of the clicked item, and a negative one means there is nothing to
    // show. It is passed on as c + 1 to the drawing calls for a single item.
    const int16_t c = ASP::AfficherAspectsPointe();
    if (c < 0) return;
    // The clicked item's slot becomes the first of the aspect pair, except under start code 241
    // with a modifier held, where the pair in use must survive a change of the filter.
    if (!(CodeDemarrage == 241 && DerniereMajuscule != 0)) SlotsAspects[0] = SlotCourant;
    if (CodeDemarrage == 241 && (shift & 3)) {
        FiltrerAspectsItem(c, shift);
        ASP::DessinerAspects(false, -16, 24);
        if (SurfaceDessin* s = AS::SurfaceSortie()) s->Refresh();
        return;
    }
    // Under this start code the level is redrawn under command 38 for the item, and the lines are
    // not added over the existing picture.
    if (CodeDemarrage == 976) {
        CommandeCourante = 38;
        AS::RedessinerNiveau(-16, int16_t(c + 1));
        return;
    }
    // The frame is drawn first so that the aspect lines end up on top of it.
    if (ASP::ServicesAspectsRoue.TracerCadreCarte) ASP::ServicesAspectsRoue.TracerCadreCarte();
    ASP::DessinerAspects(false, -16, int16_t(c + 1));
    if (SurfaceDessin* s = AS::SurfaceSortie()) s->Refresh();
    SlotCible = SlotCourant;
    AS::SauverChargerSession(0, false);
}

}  // namespace

// Gives the rectangle's free corner the proportions of the picture. The side covering the larger
// fraction of the picture keeps the mouse position and the other is stretched to match. On an 800
// by 400 picture, starting at (100, 100) with the mouse at (300, 150), the fractions are 0.25 and
// 0.125, so y becomes 100 + 0.25 * 400 = 200.
std::array<int16_t, 2> CoinRectangleCarte(int16_t x1, int16_t y1, float x, float y, float largeur, float hauteur)
{
    double x2 = x, y2 = y;
    // A picture with no width or height has no proportions to keep, so the mouse position is used
    // as it is and no division by zero occurs.
    if (largeur != 0 && hauteur != 0) {
        const double fx = (x2 - x1) / largeur, fy = (y2 - y1) / hauteur;
        // The sign keeps the rectangle on the side of the start point where the mouse is. At zero
        // it gives 0, so a purely horizontal drag stays a flat line.
        const auto signe = [](double v) { return v > 0 ? 1.0 : v < 0 ? -1.0 : 0.0; };
        if (std::abs(fy) < std::abs(fx)) y2 = y1 + std::abs(fx) * signe(fy) * hauteur;
        else x2 = x1 + std::abs(fy) * signe(fx) * largeur;
    }
    // The stretched side can go far outside the picture, and the clamp brings it into the 16-bit
    // range before the conversion.
    return {Vb::CInt(std::clamp(x2, -32768.0, 32767.0)), Vb::CInt(std::clamp(y2, -32768.0, 32767.0))};
}

// Formats absolute values and shows the side by a word chosen from the sign, with zero on the
// positive side. In hours the longitude is divided by 15, so -30 is shown as 2 hours followed by
// text 2095. The latitude is not affected by the hours choice.
QString LegendePositionCarteMonde(double longitude, double latitude, bool heures)
{
    const QString lon = heures ? MiseEnForme::FormatAngleSimple(float(std::abs(longitude) / 15.0), -4)
                               : MiseEnForme::FormatAngleSimple(float(std::abs(longitude)), 14);
    return lon + u' ' + Ressources::Texte(longitude >= 0 ? 3012 : 2095) + QStringLiteral("   ") +
           MiseEnForme::FormatAngleSimple(float(std::abs(latitude)), 14) + u' ' +
           Ressources::Texte(latitude >= 0 ? 3013 : 2096);
}

// Each pair is tested once, as the inner loop starts after the outer one. The target point is left
// out, so it is never paired with another point to form its own midpoint. A gap exactly equal to
// the orb is accepted.
std::vector<std::pair<int16_t, int16_t>> PairesMilieuSurPoint(const std::vector<std::pair<int16_t, double>>& points,
                                                              int16_t point, double longitude, int16_t h, double orbe)
{
    std::vector<std::pair<int16_t, int16_t>> paires;
    // The harmonic shortens the cycle in which midpoints repeat: 4 gives 90 and 1 gives 360. Zero
    // is treated as 1 to keep the division defined.
    const double periode = 360.0 / (h == 0 ? 1 : h);
    for (size_t i = 0; i < points.size(); ++i) {
        if (points[i].first == point) continue;
        for (size_t j = i + 1; j < points.size(); ++j) {
            if (points[j].first == point) continue;
            if (FC::EcartAuMilieu(points[i].second, points[j].second, longitude, periode) <= orbe)
                paires.emplace_back(points[i].first, points[j].first);
        }
    }
    return paires;
}

// Turns a drag distance into a change of view. With a ratio of 1, a vertical drag of 60 adds 10 to
// the elevation, and a horizontal one of 40 changes the azimuth by 10, in opposite directions for
// the cylinder and the other maps.
void TournerVueCarte(float dx, float dy, float rapport, bool cylindre)
{
    // The elevation stops at its limits and does not wrap: from 85, a change of 10 ends at 90. The
    // azimuth goes round and is normalised instead.
    ElevationVueCarte = std::clamp(ElevationVueCarte + dy * rapport / 6.0f, -90.0f, 90.0f);
    const float a = cylindre ? dx / 4.0f : -dx / 4.0f;
    AzimutVueCarte = FC::Normaliser180Simple(AzimutVueCarte + a);
}

// Finds a point whose stored position lies within twice the default click radius, or -1. The scan
// does not stop at the first match, so where glyphs overlap the highest point number is chosen,
// not the nearest.
int16_t PointFigureSousSouris(float x, float y)
{
    int16_t choisi = -1;
    for (int16_t p = 0; p <= kDernierPointZone; ++p) {
        // The zone table begins at kPremierPointZone, which is below zero, so a point number has
        // to be shifted before it can be an index.
        const size_t i = size_t(p - kPremierPointZone);
        const int16_t zx = ZonesClic.pointsX[i][0][0], zy = ZonesClic.pointsY[i][0][0];
        // A y of 29999 or more marks a point that is not shown, and (0, 0) one that was never
        // placed. Neither may be picked up.
        if (zy >= 29999 || (zx == 0 && zy == 0)) continue;
        const double dx = double(zx) - x, dy = double(zy) - y;
        const int32_t d = Vb::CLng(std::sqrt(Vb::Int(dy * dy + dx * dx)));
        if (2 * RayonClicDefaut > d) choisi = p;
    }
    return choisi;
}

// Looks for another aspect at the last tooltip position, resuming from the index passed in. The
// search works through the shared zone variables, so they are saved and put back, and the caller's
// found zone survives. The answer is -1 when there are no more.
int16_t AspectSuivantSousSouris(int16_t depuis)
{
    const int16_t type = TypeZoneTrouvee, index = IndexZoneTrouvee;
    IndexZoneTrouvee = depuis;
    ChercherZone(false, ZoneAspect, DernierPointInfoBulle[0], DernierPointInfoBulle[1], 0);
    const int16_t trouve = TypeZoneTrouvee == ZoneAspect ? IndexZoneTrouvee : int16_t(-1);
    TypeZoneTrouvee = type;
    IndexZoneTrouvee = index;
    return trouve;
}

// The dial's table is used when its callback is installed, and the ordinary chart table otherwise.
void AfficherTableauCarte()
{
    if (ServicesSouris.AfficherTableauCadran) ServicesSouris.AfficherTableauCadran();
    else AS::AfficherTableau();
}

// Connects the mouse code to the zone, menu, description and aspect modules through their callback
// tables. Most of the lambdas read the shared state at the time of the call, so they follow
// changes of window, level or slot without being installed again.
void InstallerSourisCarte()
{
    // A negative number means no current window and is given as 0, so the receiver can use the
    // answer as an index.
    ServicesDescriptions.IndexFenetre = [] { return FenetreCarteCourante < 0 ? int16_t(0) : FenetreCarteCourante; };
    ServicesMenusCartes.TexteZone = [] { return GetTexteZone(true, true).Texte; };
    ServicesMenusCartes.AspectSuivant = &AspectSuivantSousSouris;
    // The empty text is what makes AfficherInfoBulle read the zone now under the mouse; a filled
    // one would be shown unchanged.
    ServicesZones.RafraichirInfoBulle = [] {
        QString texte;
        AfficherInfoBulle(texte);
    };
    // A right click on the title block opens the chart-logo menu, one on the emblem (start code
    // 367) the rosette menu.
    // The text key of a part or star of the chart window's point list.
    ServicesSouris.ClefPartieEtoile = &Visual::ClefPartieEtoile;
    ServicesSouris.AfficherMenuLogoCarte = &AfficherMenuLogoCarte;
    ServicesSouris.AfficherMenuRosace = &AfficherMenuRosace;
    // The tooltip goes to the picture the mouse is over: the enlarged view's (output mode -1) or
    // the current level picture of the chart window (mode 0); the information window of the
    // contextual mode shows the detailed description beside the palette.
    ServicesSouris.InfoBulle = [](const QString& texte) {
        if (ModeAffichage == -1) {
            if (FulCarte* v = FulCarte::Existante()) v->Pic->setToolTip(texte);
        } else if (ModeAffichage == 0) {
            if (FrmCarte* f = GestionCarte::FenetreCourante())
                f->Pic[size_t(std::clamp<int16_t>(NiveauCourant, 0, 2))]->setToolTip(texte);
        }
    };
    ServicesSouris.InfoContextuelle = &FrmNewPopUp::Afficher;
    ServicesSouris.FichierExiste = &GestFichiers::FichierExiste;
    // A point or house held under the pressed button (until the release shows its aspects): the
    // aspect lines draw no conjunction ribbons meanwhile.
    ASP::ServicesAspectsRoue.ElementPointe = [] { return TypeZoneEnfoncee != ZoneAucune; };
    // A drag on a chart picture: what the mouse makes redraw (a point's aspects, a dial turned, a
    // strip switched, a dropped point's search) keeps the drawing type on show, not the options'.
    ::Voisins.GlissementCarte = [] { return GlissementEnCours; };
    // The click-zone search skips slot 0 while the current level picture is 1 or 2 (the second
    // and third pictures of a window never show the natal slot).
    ServicesZones.SlotSaisieNiveau = [](int16_t niveau) -> int16_t {
        const int16_t slot = SaisiesNiveaux[size_t(std::clamp<int16_t>(niveau, 0, 3))];
        return slot == 0 && (NiveauCourant == 1 || NiveauCourant == 2) ? int16_t(-1) : slot;
    };
}

// Starts the one-second guard during which presses, moves and releases on the picture are ignored.
void NoterClicPanneau() { s_clicPanneau = Horloge().elapsed(); }

// True during the first 1000 ms after a noted panel click. At exactly 1000 ms the guard is already
// over.
bool DansGardePanneau() { return Horloge().elapsed() - s_clicPanneau < 1000; }

// Lets callers wait after a dial or map has been turned. It needs strictly more than 1000 ms since
// the release that turned it.
bool UneSecondeDepuisRotation() { return Horloge().elapsed() - s_rotation > 1000; }

// ==================== Press ====================

void SourisEnfoncee(SurfaceDessin& image, int16_t index, int16_t bouton, int16_t shift, float x, float y)
{
    // This comes before any shared state is touched, so an ignored press leaves the earlier zone
    // and rectangle intact.
    if (DansGardePanneau()) return;
    // Kept beyond this event because AfficherAspectsItem tests it later, during the release, when
    // choosing the aspect pair.
    DerniereMajuscule = shift;
    CommandeCourante = CommandeFenetre;
    const int v = VueCourante();
    if (bouton == 2) {
        // The search must run first, since the choice of menu rests on the zone it finds. Point -3
        // is the title block and -2 the emblem; anything else on a chart drawing goes to the
        // general menu.
        TrouverZone(true, x, y, true, shift);
        if (TypeZoneTrouvee == ZonePoint && IndexZoneTrouvee == -3) {
            if (ServicesSouris.AfficherMenuLogoCarte) ServicesSouris.AfficherMenuLogoCarte();
        } else if (CodeDemarrage == 367 && TypeZoneTrouvee == ZonePoint && IndexZoneTrouvee == -2) {
            if (ServicesSouris.AfficherMenuRosace) ServicesSouris.AfficherMenuRosace();
        } else if (AS::EstDessinCarte(CommandeFenetre)) {
            AfficherMenuContextuel(x, y, shift);
        }
        return;
    }
    if (bouton != 1) return;
    // Set only for the left button, as a right press has already returned. SourisRelachee clears
    // it.
    GlissementEnCours = true;
    const PaireSimple o = Decalage();
    if (EstCadran() || EstCarteCirculaire()) {
        // Outside the disc the press selects a zone. Inside it the press starts a turn, and its
        // position relative to the centre is stored as the anchor for the angle or distance worked
        // out later.
        if (DistanceCentre(x, y) >= ZonesClic.rayonDisque[size_t(v)]) {
            TrouverZone(true, x, y, true, shift);
        } else {
            RectangleSouris[0] = RectangleSouris[2] = Vb::CInt(x - o.x);
            RectangleSouris[1] = RectangleSouris[3] = Vb::CInt(y - o.y);
            Pointeur(15);
        }
    } else {
        switch (CommandeCourante) {
        case 55:
        case 409:
            TrouverZone(true, x, y, true, shift);
            break;
        case 299:
        case 393:
            if (!CarteNonZoomable) {
                // A rectangle started in the enlarged view is not kept for the window's map.
                if (ModeRectanglePrecedent == -1 && ModeAffichage != -1) RectangleSouris = {};
                // Remembers which view the rectangle belongs to, for the comparison made at the
                // next press.
                ModeRectanglePrecedent = ModeAffichage;
                // The flag must be computed before the corners are overwritten below. True means
                // no rectangle was held, and only then does a drag draw the band and the release
                // zoom. Otherwise the existing rectangle is saved as the previous one.
                RectangleSourisVide = RectangleSouris == std::array<int16_t, 4>{};
                if (!RectangleSourisVide) RectangleSourisPrecedent = RectangleSouris;
                // Both corners start at the same place, so a press without movement leaves a
                // rectangle of zero size, which is too small to zoom.
                RectangleSouris[0] = RectangleSouris[2] = Vb::CInt(x);
                RectangleSouris[1] = RectangleSouris[3] = Vb::CInt(y);
                Pointeur(2);
            }
            break;
        case 306:
        case 327:
            // A point is picked up only when none is held. The release sets the index back to -1,
            // which makes the next pick possible.
            if (IndexZoneTrouvee == -1) {
                image.SetForeColor(OptCouleur[180]);
                const int16_t p = PointFigureSousSouris(x, y);
                if (p >= 0) {
                    Pointeur(2);
                    IndexZoneTrouvee = p;
                    // No marker is shown yet.
                    ZonesClic.pointsY[size_t(-1 - kPremierPointZone)][0][0] = 29999;
                }
            }
            break;
        case 337:
            break;
        default: {
            // A window can show different commands on its levels, so from here the level's own
            // command decides. Heliocentric and non-wheel levels take no part in selecting or
            // dragging.
            CommandeCourante = AS::CommandeNiveauCourant();
            if (AS::EstCommandeHelio(CommandeCourante) || !AS::EstCommandeRoue(CommandeCourante)) break;
            TrouverZone(true, x, y, true, shift);
            if (TypeZoneTrouvee == ZoneReglette && (TypeReglette == 2 || TypeReglette == 3)) {
                // The declination strip changes the maximum of its scale; the choice is kept.
                RegletteAjustee = !RegletteAjustee;
                MemoEchelleDeclinaisons = !MemoEchelleDeclinaisons;
                GestionOptions::MemoCommandeCliquee(true);
                AS::Reafficher(0, false);
                break;
            }
            // A slot outside 0 to 3 counts as centre 0. With centre 1 or 3 nothing is recorded as
            // pressed, so the release cannot treat the gesture as a dropped point.
            const int16_t centre = SlotCourant >= 0 && SlotCourant <= 3 ? CentreSlot[size_t(SlotCourant)] : 0;
            if (centre != 1 && centre != 3) {
                // These three values are the start of a possible drag. The release compares them
                // with the zone under the mouse to tell a click from a drop on something else.
                TypeZoneEnfoncee = TypeZoneTrouvee;
                IndexZoneEnfoncee = IndexZoneTrouvee;
                SlotZoneEnfoncee = SlotCourant;
                if (TypeZoneTrouvee == ZonePoint) Pointeur(15);
            }
            break;
        }
        }
    }
    // The title block steps the symbol styles.
    if (TypeZoneTrouvee == ZonePoint && IndexZoneTrouvee == -3) {
        // Bit 4 is tested before Shift and so wins when both are held. Without either, the plain
        // click goes through the numbered styles.
        if (shift & 4) {
            ChangerStyleAffichage(2);
        } else if (shift & 1) {
            ChangerStyleAffichage(1);
        } else {
            // The style runs from 1 to 5 and then starts again: 4 gives 5, and 5 gives 1. Points
            // have no fifth style of their own here, so sign style 5 goes with point style 4.
            StyleSymbolesSignes = int16_t(StyleSymbolesSignes % 5 + 1);
            StyleSymbolesPoints = StyleSymbolesSignes == 5 ? int16_t(4) : StyleSymbolesSignes;
            CommandeTableau = kAucuneCommande;
            CommandeCourante = CommandeFenetre;
            AS::CalculerAfficherCourant();
        }
        ::StyleAffichageTemporaire = true;
    }
    (void)image;
    (void)index;
}

// ==================== Move ====================

void SourisDeplacee(SurfaceDessin& image, int16_t index, int16_t bouton, int16_t shift, float x, float y)
{
    // Moves obey the panel guard too, so a drag continued over the picture after a panel click has
    // no effect during that second.
    if (DansGardePanneau()) return;
    CommandeCourante = CommandeFenetre;
    const PaireSimple o = Decalage();
    const int v = VueCourante();
    // A live turn needs the left button, a dial, a position inside the disc and an anchor left by
    // the press. An anchor at (0, 0) counts as none, which is also the state the release leaves.
    if ((bouton & 1) && (EstCadran()) && !AS::EstCycleGraphique(CommandeCourante) && CommandeCourante != 409
        && CommandeCourante != 36 && DistanceCentre(x, y) < ZonesClic.rayonDisque[size_t(v)]
        && !(RectangleSouris[0] == 0 && RectangleSouris[1] == 0)) {
        // Live turn of the dial: the angle is put back after the preview.
        const size_t n = size_t(std::clamp<int16_t>(NiveauCourant, 0, 3));
        const float avant = ZonesClic.angleCadran[n];
        // The level's angle less the mouse's angle plus the anchor's. With the anchor at angle 0
        // and the mouse at 1.571, the dial is previewed at its stored angle minus 1.571.
        const float angle =
            avant - AngleSouris(x - o.x, y - o.y) + AngleSouris(RectangleSouris[0], RectangleSouris[1]);
        RectangleSouris[2] = Vb::CInt(x - o.x);
        RectangleSouris[3] = Vb::CInt(y - o.y);
        DessinerCadran(true, angle);
        // The angle goes back to its value at the press because the next move measures from the
        // same anchor. Keeping the preview's angle would add the whole turn again at each move.
        ZonesClic.angleCadran[n] = avant;
        return;
    }
    if (AS::DansClasseCommande("carte-zoomable", CommandeCourante)) {
        if (bouton & 1) {
            // Circular maps are turned at the release and have no live preview, and a map that
            // cannot be zoomed needs no band.
            if (EstCarteCirculaire() || CarteNonZoomable) return;
            // The band belongs to a drag that began with no rectangle held. With one already held
            // the move falls through and only describes what is under the mouse.
            if (RectangleSourisVide) {
                DessinerBandeCarte(image, x, y);
                return;
            }
        }
        // The distance test is switched off here, so on maps even a very small move refreshes the
        // description.
        DecrireSousSouris(x, y, shift, false);
        return;
    }
    // In this command the map serves to choose a place, so the move shows coordinates and no
    // tooltip.
    if (CommandeCourante == 337) {
        MontrerPositionCarteMonde(index, x, y);
        return;
    }
    if ((bouton & 1) && (CommandeCourante == 306 || CommandeCourante == 327) && IndexZoneTrouvee >= 0) {
        // The marker follows the mouse in invert mode: the old circle is drawn again to erase it.
        const size_t m = size_t(-1 - kPremierPointZone);
        int16_t& mx = ZonesClic.pointsX[m][0][0];
        int16_t& my = ZonesClic.pointsY[m][0][0];
        const int16_t mode = image.DrawMode();
        // Inverting the same pixels twice restores them, so the marker can move without redrawing
        // the figure beneath it. The mode is put back afterwards for normal drawing.
        image.SetDrawMode(6);
        const float r = 2 * RayonClicDefaut;
        // A y of 29999 means no circle has been drawn yet. Erasing at that point would leave a
        // stray circle on the picture.
        if (my < 29999) GR1::TracerCercleSimple(&image, mx - o.x, my - o.y, r, OptCouleur[241]);
        GR1::TracerCercleSimple(&image, x - o.x, y - o.y, r, GestionCouleurs::CouleurGrisClair());
        image.SetDrawMode(mode);
        image.Refresh();
        // Saved after both circles are drawn: the old position was needed to erase, and the new
        // one is what the next move will erase.
        mx = Vb::CInt(x);
        my = Vb::CInt(y);
        return;
    }
    // From here on a move with any button down is a drag, and no tooltip is searched for.
    if (bouton != 0) return;
    DecrireSousSouris(x, y, shift, true);
    (void)index;
}

// Finds the zone under the mouse and shows its description. It works through the shared zone
// variables, so the zone found here stays current after the call.
void DecrireSousSouris(float x, float y, int16_t shift, bool testDistance)
{
    if (OptionsVoisins::InfoContextuelleCoupee()) return;
    // Commands outside this set have no zones to describe and return before any search is made.
    const int16_t c = CommandeCourante;
    const bool decrit = EstCadran() || Parmi(c, {458, 409, 393, 300, 55, 490, 327, 306}) || AS::EstCycleGraphique(c)
                        || AS::EstCommandeRoue(c);
    if (!decrit) return;
    if (RapportVertical[0] == 0) GR1::CalculerRapportSurface();
    // While the preview command is not 254, a fixed text replaces the description and no zone is
    // searched.
    if (GestionCarte::CommandeApercu != 254) {
        QString t = Ressources::Texte(4827);
        AfficherInfoBulle(t);
        return;
    }
    // The vertical distance is corrected by the ratio. Moves shorter than 2.5 are ignored to spare
    // a new search: (2, 1) gives 2.24 and is skipped, (2, 2) gives 2.83 and goes on.
    const double dx = x - DernierPointInfoBulle[0];
    const double dy = (y - DernierPointInfoBulle[1]) / Rapport();
    if (testDistance && std::sqrt(Vb::Int(dx * dx + dy * dy)) < 2.5) return;
    // Stored before the search. AspectSuivantSousSouris later looks for further aspects at this
    // same position.
    DernierPointInfoBulle = {x, y};
    // The first slot of the aspect pair is saved because merely passing over an empty area must
    // not change which charts are compared.
    const int16_t paire0 = SlotsAspects[0];
    TrouverZone(false, x, y, true, shift);
    if (TypeZoneTrouvee == ZoneAucune) SlotsAspects[0] = paire0;
    // Ctrl alone asks for the detailed description this once. The option is forced just for the
    // display call and then restored, so the user's setting does not change.
    const int16_t option262 = OptInt[262];
    if (shift == 2) OptInt[262] = 1;
    QString texte;
    AfficherInfoBulle(texte);
    OptInt[262] = option262;
    if (!texte.isEmpty() && TypeZoneTrouvee == ZoneListe) {
        // Every further list item under the mouse joins the tooltip.
        QString joint = texte;
        // The counter limits the loop to the size of the list, so it ends even if the search keeps
        // returning items.
        int garde = 0;
        while (IndexZoneTrouvee > 0 && ++garde <= kMaxElementsListe) {
            // The index is moved on first, and the search then starts from it to find the next
            // item at the same position. A result of 0 or less ends the chain.
            IndexZoneTrouvee = int16_t(IndexZoneTrouvee + 1);
            ChercherZone(false, ZoneListe, x, y, 0);
            if (IndexZoneTrouvee > 0) joint += QStringLiteral(" ++ ") + GetTexteZone(true, false).Texte;
        }
        // Shown again only when another item was added; otherwise the first display already has
        // the right text.
        if (joint != texte) AfficherInfoBulle(joint);
    }
}

// ==================== Release ====================

void SourisRelachee(SurfaceDessin& image, int16_t index, int16_t bouton, int16_t shift, float x, float y)
{
    // Whatever the release does, the drag ends with it.
    struct FinGlissement {
        ~FinGlissement() { GlissementEnCours = false; }
    } fin;
    // The object above already exists at this point, so even a release ignored by the guard ends
    // the drag.
    if (DansGardePanneau()) return;
    DerniereMajuscule = shift;
    if (bouton == 1) {
        const PaireSimple o = Decalage();
        const int v = VueCourante();
        const float d = DistanceCentre(x, y);
        const bool cadran = EstCadran();
        const bool circulaire = EstCarteCirculaire();
        // Charts without a turning disc are handled first. Graphic cycles, command 409 and charts
        // coming from command 460 are sent here even when they count as dials or circular maps.
        if (AS::EstCycleGraphique(CommandeCarte) || CommandeCarte == 409 || CommandePrecedente == 460
            || (!circulaire && !cadran)) {
            const int16_t c = CommandeCourante;
            if (c == 306 || c == 327) {
                // The selected point of the circular figure goes where the button was released.
                if (IndexZoneTrouvee >= 0 && IndexZoneTrouvee <= kDernierPointZone && !TableHelioAffichee) {
                    // The point number is shifted to its place in the zone table, whose first
                    // entries belong to negative numbers.
                    const size_t p = size_t(IndexZoneTrouvee - kPremierPointZone);
                    ZonesClic.pointsX[p][0][0] = Vb::CInt(x);
                    ZonesClic.pointsY[p][0][0] = Vb::CInt(y);
                    // The figure's positions are stored under slot 0, so that slot is made current
                    // before the redraw.
                    SlotCourant = 0;
                    if (ServicesSouris.DessinerFigureCirculaire) ServicesSouris.DessinerFigureCirculaire();
                    TI::AfficherTitreCarte(CommandeCarte);
                }
            } else if (c == 299 || c == 393) {
                if (!s_carteEnCours) {
                    // A map that cannot be zoomed loses any rectangle, the previous one included,
                    // and is drawn whole.
                    if (CarteNonZoomable) {
                        RectangleSouris = RectangleSourisPrecedent = {};
                        RedessinerCarteMonde(false);
                    } else if (RectangleSourisVide && std::abs(RectangleSouris[2] - RectangleSouris[0]) > 20
                               && std::abs(RectangleSouris[3] - RectangleSouris[1]) > 20) {
                        RedessinerCarteMonde(false);
                    }
                }
            } else if (c == 409) {
                // The mandala does nothing on a release.
            } else if (!TableHelioAffichee) {
                // Searches again where the button came up. The pressed zone was kept apart in its
                // own variables, so the two can be compared.
                TrouverZone(true, x, y, false, shift);
                // A drop starts on a point and ends on a zone that is not that same point in the
                // same slot. Released where it was pressed, the gesture is a click. The same point
                // number in another slot does count as a drop.
                const bool depot = TypeZoneEnfoncee == ZonePoint && IndexZoneEnfoncee >= 0 &&
                                   TypeZoneTrouvee != ZoneAucune &&
                                   !(IndexZoneTrouvee == IndexZoneEnfoncee && SlotCourant == SlotZoneEnfoncee);
                if (depot && !AS::EstCommandeHelio(CommandeFenetre)) {
                    if (ServicesSouris.RechercheDepuisMenu)
                        ServicesSouris.RechercheDepuisMenu(SlotZoneEnfoncee, IndexZoneEnfoncee, SlotCourant,
                                                           IndexZoneTrouvee, TypeZoneTrouvee);
                    // Both indexes are cleared once the search has been given the two ends, so
                    // neither can be used as a held item afterwards.
                    IndexZoneEnfoncee = -1;
                    IndexZoneTrouvee = -1;
                } else if (!depot && !GR::EstDessinCarre(TypeDessinCarte) && CommandeCarte != 55) {
                    // Only these zones have aspects to show: points 0 to 46, houses 0 to 11, list
                    // items and lunations. The title block and the emblem have negative numbers
                    // and are excluded.
                    const bool item =
                        (TypeZoneTrouvee == ZonePoint && IndexZoneTrouvee >= 0 && IndexZoneTrouvee <= 46) ||
                        (TypeZoneTrouvee == ZoneMaison && IndexZoneTrouvee >= 0 && IndexZoneTrouvee <= 11) ||
                        TypeZoneTrouvee == ZoneListe || TypeZoneTrouvee == ZoneListeTrace ||
                        TypeZoneTrouvee == ZoneLunaison;
                    if (item && (AS::EstCommandeRoue(CommandeCourante) || CommandeCourante == 55)) {
                        TrouverZone(true, x, y, false, shift);
                        AfficherAspectsItem(shift);
                    }
                }
                // Cleared after the aspects are drawn and not before: while it is set, the
                // ElementPointe callback answers that an item is held, and the conjunction ribbons
                // are left out.
                TypeZoneEnfoncee = ZoneAucune;
                if (ServicesSouris.AfficherIndicateurPalette) ServicesSouris.AfficherIndicateurPalette();
            }
        } else if (d < ZonesClic.rayonDisque[size_t(v)]) {
            // Taken before the redraw, so the time spent drawing counts as part of the delay in
            // UneSecondeDepuisRotation.
            s_rotation = Horloge().elapsed();
            if (cadran) {
                const size_t n = size_t(std::clamp<int16_t>(NiveauCourant, 0, 3));
                // The same sum as in the live preview. It gives the right final angle because each
                // preview put the stored angle back.
                const float angle = ZonesClic.angleCadran[n] - AngleSouris(x - o.x, y - o.y)
                                    + AngleSouris(RectangleSouris[0], RectangleSouris[1]);
                DessinerCadran(false, angle);
                // Clearing the anchor is what stops a later move with the button down from turning
                // the dial without a new press.
                RectangleSouris = {};
            } else if (!s_carteEnCours) {
                // The anchor was stored relative to the offset, so the offset is removed from the
                // release position too before the two are subtracted.
                TournerVueCarte(x - o.x - RectangleSouris[0], y - o.y - RectangleSouris[1], Rapport(),
                                CommandeCourante == 404);
                RectangleSouris = {};
                if (ServicesSouris.AfficherDonneesPalette) ServicesSouris.AfficherDonneesPalette(1, 1);
                RedessinerCarteMonde(true);
            }
        } else if (cadran && TypeZoneTrouvee == ZonePoint && IndexZoneTrouvee >= 0 && IndexZoneTrouvee <= 55) {
            // The dial turns so that the clicked point comes under the pointer.
            int16_t h = ServicesSouris.HarmoniqueCadran ? ServicesSouris.HarmoniqueCadran() : int16_t(1);
            // The harmonic is a divisor just below, so 0 is replaced by 1.
            if (h == 0) h = 1;
            const int16_t point = IndexZoneTrouvee;
            const double longitude = LongitudePointCadran(point);
            const double periode = 2 * Vb::Pi / h;
            const double l = Vb::ModuloPositif(longitude, periode) * h;
            s_rotation = Horloge().elapsed();
            // Under this start code a click on a point opens the table and leaves the dial at its
            // angle.
            if (CodeDemarrage == 261) {
                AfficherTableauCarte();
            } else {
                DessinerCadran(false, float(-l - Vb::Pi / 2));
            }
            // Drawn after the dial, as the lines join glyph positions and a later redraw would
            // cover them.
            if (CodeDemarrage == 411) TracerMilieuxSurPoint(image, point, longitude, h);
        }
    } else {
        // A release of another button abandons the pressed item without treating it as a drop.
        TypeZoneEnfoncee = ZoneAucune;
    }
    // These resets apply to every release that passes the guard. The index must return to -1, or
    // the circular figures could not pick up another point at the next press.
    Pointeur(0);
    IndexZoneTrouvee = -1;
    FlagAbandon = false;
    (void)image;
    (void)index;
}

// ==================== Menus ====================

ContexteMenus ContexteCourant()
{
    // Takes a snapshot of the shared state for the menu conditions. It must be called after the
    // zone search, as the point and the slot come from the zone found.
    ContexteMenus c;
    const int16_t f = CommandeFenetre;
    c.etudesPoints =
        !Parmi(f, {55, 81, 117, 148, 299, 300, 301, 305, 393, 394, 403, 404, 409, 458, 546, 553, 636, 637});
    // These commands normally offer the point studies and lose them only while the heliocentric
    // table is displayed.
    if (Parmi(f, {107, 313, 565, 603, 604}) && TableHelioAffichee) c.etudesPoints = false;
    c.agrandi = ModeAffichage == -1;
    c.lecon = ModeAffichage == 12;
    c.anneaux = NombreAnneaux;
    c.memeCartePrecedente = AS::EstMemeCartePrecedente();
    c.jeuxOptions = Voisin::DernierJeuOptions() > 0;
    // Both ends count: sets 3 to 7 make 5.
    c.nombreJeux = c.jeuxOptions ? int16_t(Voisin::DernierJeuOptions() - Voisin::PremierJeuOptions() + 1) : int16_t(0);
    // The flags record which of the three text files exists for the current language, so a menu
    // does not offer a text that cannot be opened.
    c.f0 = FichierExiste(GetFichierTextesPopup(false, false));
    c.f1 = FichierExiste(GetFichierTextesPopup(true, false));
    c.f2 = FichierExiste(GetFichierTextesPopup(false, true));
    c.point = IndexZoneTrouvee;
    c.slot = SlotCourant;
    const int16_t t = TypeDessinCarte;
    const bool composite = AS::EstComposite(CommandeCarte);
    // Only drawing types outside these lists, and no composite chart, count as a wheel for the
    // menus.
    c.roue = !composite && t != 3 && !Parmi(t, {7, 8, 9, 15}) && !Parmi(t, {6, 11, 18, 19});
    c.planete = EstPlanete(c.point);
    const int16_t centre = c.slot >= 0 && c.slot <= 3 ? CentreSlot[size_t(c.slot)] : 0;
    // Done after both flags are computed, since it withdraws them. Point 0 in a slot with centre 1
    // or 3 is treated neither as a planet nor as part of a wheel.
    if (!c.etudesPoints || (c.point == 0 && (centre == 1 || centre == 3))) c.roue = c.planete = false;
    // A plain point: a fixed point, or an extra slot that still holds its own default point.
    c.simple = c.point < 24 || c.point > 46 || TablePointsSupplementaires[size_t(c.point - 24)].Type == -12;
    // The Moon kind: the two lunar slots holding their own points, or an external point anywhere.
    c.pointLune = GestionListeCarte::EstPointLune(c.point);
    return c;
}

namespace {

// Start code 373 on the chains' figure: the redisplay entries choose its presentation.
bool PresentationsChaines() { return CodeDemarrage == 373 && CommandesNiveaux[0] == 306; }

// The background entries whose captions follow the chart the menu opens on: the midpoints, the
// redisplay entries under the chains' presentations, and the mandala's axes or the sky maps'
// other views. A caption given for one chart is given back for the next.
void LegendesMenuFond(MenuContextuelModele& menu, bool variantes)
{
    auto& e = menu.Entrees;
    // The highest entry used below is 26, so a shorter menu is left entirely unchanged.
    if (e.size() <= 26) return;
    const auto T = [](int32_t n) { return Ressources::Texte(n); };
    e[6].Caption = T(CodeDemarrage == 46 || CodeDemarrage == 47 ? 1298 : 5078);
    static const char* const kPresentations[3] = {"Présentation v12", "Présentation v11", "Présentation en Cercle"};
    // Entries 20 to 22 take either the three fixed captions or texts 4109 to 4111. Both cases are
    // written on each call, so a special caption cannot remain for another chart.
    for (int i = 0; i < 3; ++i)
        e[size_t(20 + i)].Caption =
            variantes ? QString::fromUtf8(kPresentations[i]) : Ressources::TextePartie(4109 + i, 1);
    const bool mandala = CommandeCourante == 409;
    e[24].Caption = mandala ? T(4156) : QString();
    const bool carte = CommandeCarte == 299;
    e[25].Caption = mandala ? T(4157) : T(carte ? 4146 : 2357);
    e[26].Caption = mandala ? T(4158) : T(carte ? 4147 : 2358);
}

}  // namespace

// Shows and names the background menu's entries for the chart on display. The answer says whether
// there is something to choose, and the caller opens the menu only then.
bool RemplirMenuFond(const ContexteMenus& c)
{
    MenuContextuelModele& menu = Menu(MenuContextuel::Fond);
    const bool disponible = true;
    // Without an installed test a command counts as available, so its entry is not hidden for lack
    // of an answer.
    auto palette = [](int16_t commande) {
        return ServicesSouris.CommandeDisponible ? ServicesSouris.CommandeDisponible(commande) : true;
    };
    const bool variantes = PresentationsChaines();
    // Decides one row of the menu table from its condition name. A name not listed here answers
    // false, so a misspelt condition hides its entry.
    auto montrer = [&](const LigneMenuCarte& l) -> bool {
        const QString& k = l.condition;
        if (k == u"toujours") return true;
        if (k == u"jamais") return false;
        if (k == u"commande") return Voisin::TitreCommandeDe(l.parametre);
        if (k == u"theme") return ASTHEME::EstCommandeTheme(CommandeFenetre);
        if (k == u"palette") return palette(l.parametre);
        if (k == u"signes_interaction") return (CodeDemarrage == 422 || CodeDemarrage == 322) && OptInt[92] == 23;
        if (k == u"separateur_sortie") return false;   // decided once the entries below it are known
        // The current level's command must have something to enlarge, and the enlarged view does
        // not offer to enlarge itself.
        if (k == u"agrandir") {
            const int16_t n = AS::CommandeNiveauCourant();
            return !Parmi(n, {0, 36, 254, 266, 337}) && !c.agrandi;
        }
        if (k == u"roue") {
            // The three presentations of the chains' figure under start code 373 are always offered.
            return variantes
                   || (!c.memeCartePrecedente && c.anneaux >= l.parametre - 1 && c.anneaux >= 1
                       && l.parametre - 1 <= 3);
        }
        if (k == u"carte_memorisee") return CodeDemarrage == 44 && !c.memeCartePrecedente;
        if (k == u"mandala") return CommandeCourante == 409;
        if (k == u"axes_initiaux" || k == u"axes_derniers") {
            // The mandala's axes: back to the initial ones when they differ from them, back to the
            // last choice once a choice was made; the sky maps: their other view after the
            // full-window layout.
            if (CommandeCourante == 409)
                return k == u"axes_initiaux" ? PointsAxesMandala != AxesMandalaInitiaux : AxesMandalaModifies;
            return TypeDispositionPrecedente == -2 && !Parmi(CommandeCourante, {301, 55});
        }
        if (k == u"hors_agrandi") return !c.agrandi;
        if (k == u"email") return !c.agrandi && Voisin::TitreCommandeDe(l.parametre);
        if (k == u"chargee") return c.jeuxOptions;
        if (k == u"jeu_options") {
            // The row's parameter counts option sets from zero: with 3 sets, rows 0, 1 and 2 are
            // shown.
            return c.jeuxOptions && !c.memeCartePrecedente && Voisin::TitreCommandeDe(269)
                   && l.parametre < c.nombreJeux;
        }
        return false;
    };
    (void)disponible;
    AppliquerTableMenu(menu, TableMenuFond(), montrer, false);
    // The separator above the redisplay entries, the remembered chart, the mandala's axes, the sky
    // maps' views and the option sets: shown when one of them is.
    if (menu.Entrees.size() > 17) {
        // This runs after the table is applied because it reads the resulting visibility. Entries
        // 27 to 33 lie between the groups concerned and are passed over.
        bool dessous = false;
        for (size_t i = 19; i < menu.Entrees.size() && i <= 44; ++i)
            if ((i <= 26 || i >= 34) && menu.Entrees[i].Visible) dessous = true;
        menu.Entrees[17].Visible = dessous;
    }
    if (!menu.Entrees.empty()) {
        menu.Entrees[0].Caption = Ressources::Texte(1996) + QStringLiteral("...");
        // The first entry serves as a heading, so it is disabled and cannot be chosen.
        menu.Entrees[0].Enabled = false;
    }
    if (menu.Entrees.size() > 29)
        menu.Entrees[29].Caption = Ressources::Texte(4116).replace(QStringLiteral("|1"), QStringLiteral("bmp"));
    LegendesMenuFond(menu, variantes);
    // Entries 0, 1, 17, 27 and 33 do not count as a choice. If nothing else is visible, the menu
    // is not worth opening.
    for (size_t i = 0; i < menu.Entrees.size(); ++i)
        if (menu.Entrees[i].Visible && !Parmi(int16_t(i), {0, 1, 17, 27, 33})) return true;
    return false;
}

// Prepares the menu of the clicked point: the table decides what is visible, then the separator,
// the captions and the level entries are completed from that result. The order matters, as the
// later steps read or override what the table set.
void RemplirMenuPoint(const ContexteMenus& c)
{
    MenuContextuelModele& menu = Menu(MenuContextuel::Pla);
    const int16_t p = c.point;
    const int16_t centre = c.slot >= 0 && c.slot <= 3 ? CentreSlot[size_t(c.slot)] : 0;
    const bool composite = AS::EstComposite(CommandeCarte);
    // Passages need a slot whose centre is neither 1 nor 3 and a chart that is not composite. The
    // heliacal and monthly transit entries depend on the same value.
    const bool passages = centre != 1 && centre != 3 && !composite;
    int autresNiveaux = 0;
    auto montrer = [&](const LigneMenuCarte& l) -> bool {
        const QString& k = l.condition;
        if (k == u"toujours") return true;
        if (k == u"jamais") return false;
        if (k == u"point_lune") return c.pointLune;
        if (k == u"roue") return c.roue;
        if (k == u"roue_commande") return c.roue && Voisin::TitreCommandeDe(l.parametre);
        if (k == u"planete_f0") return c.planete && c.f0 && !(composite && SlotsAspects[0] == 2);
        if (k == u"planete_f1") return c.planete && c.f1;
        if (k == u"simple_planete_f0") return c.simple && c.planete && c.f0 && CommandeCarte != 55;
        if (k == u"simple_planete_f1") return c.simple && c.planete && c.f1;
        if (k == u"uranien_f2")
            return c.f2 && c.simple && (Parmi(p, {12, 17, 19, 20}) || (p >= 39 && p <= 46) || EstPlanete(p));
        if (k == u"pas_septenaire") return CommandeCarte != 458;
        if (k == u"aspects_niveau") return !c.lecon && !c.agrandi && CommandeCarte != 55 && !EstCadran();
        // The parameter is the number of levels the window must exceed: with 2 levels, a row with
        // parameter 1 is shown and one with parameter 2 is not.
        if (k == u"aspects_autre_niveau") {
            const bool r = NombreNiveauxFenetre > l.parametre && !c.agrandi && !EstCadran();
            if (r) ++autresNiveaux;
            return r;
        }
        if (k == u"etudes") return c.etudesPoints;
        if (k == u"passages") return passages;
        // Beyond the passage rule this needs slot 0 or command 74, and a suitable body: points 2
        // to 6, a fixed star, or point 1 under start code 292.
        if (k == u"heliaques")
            return passages && (c.slot == 0 || CommandeFenetre == 74)
                   && ((p >= 2 && p <= 6) || (p == 1 && CodeDemarrage == 292) || GestionListeCarte::EstEtoileFixe(p));
        if (k == u"separateur_textes") return false;   // decided below
        if (k == u"texte_f0")
            return c.slot == 0 && CommandeCarte != 55 && c.f0 && (p == 19 || p == 20 || EstPlanete(p));
        if (k == u"texte_f1")
            return c.slot == 0 && CommandeCarte != 55 && c.f1 && (p == 20 || (EstPlanete(p) && p < 7));
        if (k == u"transits_mois") return CodeDemarrage == 337 && passages;
        return false;
    };
    AppliquerTableMenu(menu, TableMenuPoint(), montrer, true);
    // Entry 22 is the separator above entries 23 and 24, and appears only if at least one of them
    // does.
    if (menu.Entrees.size() > 24) menu.Entrees[22].Visible = menu.Entrees[23].Visible || menu.Entrees[24].Visible;
    // The midpoints entry names the two charts whose midpoints it lists when they differ.
    if (menu.Entrees.size() > 3 && menu.Entrees[3].Visible && SlotsAspects[0] != SlotsAspects[1])
        menu.Entrees[3].Caption +=
            u' ' + GestionOptions::LibelleDeuxCartes(0, 0, false, SlotsAspects[0], SlotsAspects[1]);
    // The Uranian pictures entry opens the list of the point's pictures, filled for this point.
    if (menu.Entrees.size() > 4 && menu.Entrees[4].Visible) RemplirMenuFiguresUraniennes(p);
    // The aspect entries name the point's level and the other levels.
    if (menu.Entrees.size() > 17) {
        const int16_t niveau = Voisin::NiveauDeSaisie(c.slot);
        const QString libelle = GestionOptions::LibelleNiveauCarte(niveau);
        menu.Entrees[15].Caption =
            Ressources::Texte(1281) + QStringLiteral(" : ") + libelle + QStringLiteral(" / ") + libelle;
        // The level number goes into the tag because the caption holds only its translated name.
        menu.Entrees[15].Tag = QString::number(niveau);
        int k = 16;
        // Entries 16 and 17 take the first two other levels that are filled and not command 458.
        // For a point of level 0 with levels 1, 2 and 3 filled, they name 1 and 2, and 3 is not
        // offered. Command 637 starts looking at level 2.
        for (int16_t n = CommandeCarte == 637 ? 2 : 0; n <= 3 && k <= 17; ++n) {
            if (n == niveau || CommandesNiveaux[size_t(n)] == 458 || CommandesNiveaux[size_t(n)] == kNiveauVide)
                continue;
            menu.Entrees[size_t(k)].Caption = Ressources::Texte(1281) + QStringLiteral(" : ") + libelle +
                                              QStringLiteral(" / ") + GestionOptions::LibelleNiveauCarte(n);
            menu.Entrees[size_t(k)].Tag = QString::number(n);
            ++k;
        }
        // An entry left without another level to name is not offered.
        for (; k <= 17; ++k) menu.Entrees[size_t(k)].Visible = false;
    }
}

bool EstCouronnePossible() { return AS::CouronnePossible(); }

// Prepares the menu for the empty part of a dial. Visibility is written directly by entry number,
// without a condition table.
void RemplirMenuHlv()
{
    MenuContextuelModele& m = Menu(MenuContextuel::Hlv);
    // The highest entry used is 26, so the list is lengthened when needed and never shortened.
    if (m.Entrees.size() < 27) m.Entrees.resize(27);
    m.Entrees[0].Visible = m.Entrees[1].Visible = false;
    for (size_t i = 7; i <= 13; ++i) m.Entrees[i].Visible = true;
    m.Entrees[14].Visible = Voisin::TitreCommandeDe(515);
    const bool jeux = Voisin::TitreCommandeDe(269);
    const int nombre = jeux && Voisin::DernierJeuOptions() >= Voisin::PremierJeuOptions()
                           ? Voisin::DernierJeuOptions() - Voisin::PremierJeuOptions() + 1
                           : 0;
    // There is room for eleven option sets, in entries 16 to 26. Any beyond that are not listed,
    // and with no set entry 15 is hidden too.
    for (int i = 0; i <= 10; ++i) m.Entrees[size_t(16 + i)].Visible = i < nombre;
    m.Entrees[15].Visible = nombre > 0;
}

// Finds the clicked zone and opens the menu that suits it. Dials come first with two menus of
// their own; on other charts the zone type chooses between the background menu, the item menu and
// a direct action on the strip.
void AfficherMenuContextuel(float x, float y, int16_t shift)
{
    if (EstCadran() && !AS::EstCycleGraphique(CommandeCarte) && CommandeCarte != 409) {
        TrouverZone(true, x, y, true, shift);
        // On a dial only a point or an empty place has a menu. A click on another kind of zone
        // does nothing.
        if (TypeZoneTrouvee == ZonePoint) {
            DerniereMajuscule = shift;
            AfficherMemoPopup(false, true);
            if (ServicesMenus.Afficher) ServicesMenus.Afficher(MenuContextuel::Div);
        } else if (TypeZoneTrouvee == ZoneAucune) {
            RemplirMenuHlv();
            if (ServicesMenus.Afficher) ServicesMenus.Afficher(MenuContextuel::Hlv);
        }
        return;
    }
    if (!AS::EstDessinCarte(CommandeCourante)) return;
    // Must be read before the next search replaces it: start code 167 needs the previous zone to
    // have been a point as well.
    const bool pointAvant = TypeZoneTrouvee == ZonePoint;
    TrouverZone(true, x, y, true, shift);
    // The clicked object is copied for the menu commands, since moves and releases change the
    // shared zone variables before a choice is made. Kinds above 5 are grouped as 5.
    ObjetClique.Index = IndexZoneTrouvee;
    ObjetClique.Kind = TypeZoneTrouvee <= 5 ? TypeZoneTrouvee : int16_t(5);
    NiveauClique = NiveauPointTrouve;
    RayonClic = DistanceCentre(x, y);
    if ((CommandeCarte == 409 && TypeZoneTrouvee == ZoneListe)
        || (CodeDemarrage == 167 && (shift & 1) && TypeZoneTrouvee == ZonePoint && pointAvant)) {
        // The mandala's item menu (and the midpoint menu of start code 167).
        if (ModeAffichage == -1 || IndexZoneTrouvee < 0) return;
        MenuContextuelModele& div = Menu(MenuContextuel::Div);
        // The caption below is written to entry 0, so an empty menu first receives one.
        if (div.Entrees.empty()) div.Entrees.resize(1);
        if (CodeDemarrage == 167) div.Entrees[0].Caption = GetTexteZone(true, false).Texte;
        AfficherMemoPopup(true, false);
        if (ServicesMenus.Afficher) ServicesMenus.Afficher(MenuContextuel::Div);
        return;
    }
    const ContexteMenus c = ContexteCourant();
    MenuContextuelModele& pla = Menu(MenuContextuel::Pla);
    if (TypeZoneTrouvee != ZoneAucune) {
        // Entries up to 26 are addressed by number below. They are hidden first so that each case
        // reveals just its own and nothing remains from the last click.
        if (pla.Entrees.size() < 27) pla.Entrees.resize(27);
        pla.Entrees[0].Caption = GetTexteZone(true, false).Texte;
        for (size_t i = 2; i <= 26; ++i) pla.Entrees[i].Visible = false;
        pla.Entrees[1].Visible = false;
    }
    switch (TypeZoneTrouvee) {
    case ZoneAucune:
        // There is no background menu in the lesson view, nor for the mandala when enlarged.
        if (c.lecon || (CommandeCarte == 409 && c.agrandi)) return;
        if (RemplirMenuFond(c) && ServicesMenus.Afficher) ServicesMenus.Afficher(MenuContextuel::Fond);
        break;
    case ZoneSigne:
    case ZoneMaison:
        pla.Entrees[8].Visible = c.f0;
        pla.Entrees[9].Visible = c.f1;
        if (ServicesMenus.Afficher) ServicesMenus.Afficher(MenuContextuel::Pla);
        break;
    case ZonePoint:
        // Negative numbers are the title block and the emblem, which have no point menu.
        if (IndexZoneTrouvee < 0) break;
        RemplirMenuPoint(c);
        // Written again after the table has been applied, so the heading names the clicked point
        // whatever caption the table gave.
        pla.Entrees[0].Caption = GetTexteZone(true, false).Texte;
        if (ServicesMenus.Afficher) ServicesMenus.Afficher(MenuContextuel::Pla);
        break;
    case ZoneAspect:
        pla.Entrees[14].Visible = true;
        if (ServicesMenus.Afficher) ServicesMenus.Afficher(MenuContextuel::Pla);
        break;
    case ZoneListe: {
        // A star with a text of its own, under start code 273.
        const QString clef =
            ServicesSouris.ClefPartieEtoile ? ServicesSouris.ClefPartieEtoile(IndexZoneTrouvee) : QString();
        // Three things are needed: the start code, the text file and a key for this item.
        // Otherwise the click opens nothing.
        if (CodeDemarrage == 273 && c.f0 && !clef.isEmpty()) {
            pla.Entrees[23].Visible = true;
            if (ServicesMenus.Afficher) ServicesMenus.Afficher(MenuContextuel::Pla);
        }
        break;
    }
    case ZoneReglette: {
        // The strip steps to its next type and does not open a menu: 1, 2, 3, then 1 again, with a
        // fourth type under start code 319. A value outside the range starts again at 1.
        const int16_t max = CodeDemarrage == 319 ? 4 : 3;
        TypeReglette = int16_t(TypeReglette >= max || TypeReglette < 1 ? 1 : TypeReglette + 1);
        AS::Reafficher(0, false);
        break;
    }
    default:
        break;
    }
}

// ==================== Tooltips ====================

namespace {

// Shows or closes the information window. Without a callback, an empty text is passed on only if
// the window is open, so closing does not create one. The flag follows the text, and the tooltip
// code uses it to know whether there is something to close.
void InfoContextuelle(const QString& texte)
{
    if (ServicesSouris.InfoContextuelle) ServicesSouris.InfoContextuelle(texte);
    else if (!texte.isEmpty() || FrmNewPopUp::EstOuverte()) FrmNewPopUp::Afficher(texte);
    InfoContextuelleOuverte = !texte.isEmpty();
}

}  // namespace

// Shows the zone's text as a tooltip or as a detailed description. The argument works both ways:
// an empty text is filled from the zone, and DecrireSousSouris then reads it to join further list
// items.
void AfficherInfoBulle(QString& texte)
{
    // The detailed form needs option 262 and a zone type from 1 to 4; other zones keep the
    // ordinary tooltip even with the option on.
    const bool contextuel = OptInt[262] == 1 && TypeZoneTrouvee >= 1 && TypeZoneTrouvee <= 4;
    if (!contextuel || !texte.isEmpty()) {
        // Closed before the mode test, so the information window does not stay open in a mode that
        // shows no tooltip.
        if (InfoContextuelleOuverte) InfoContextuelle(QString());
        if (ModeAffichage != 0 && ModeAffichage != -1 && ModeAffichage != 12) return;
        if (texte.isEmpty()) texte = GetTexteZone(true, false).Texte;
        InfoBulleCourante = texte;
        if (ServicesSouris.InfoBulle) ServicesSouris.InfoBulle(texte);
        else if (FrmCarte* f = GestionCarte::FenetreCourante())
            f->Pic[size_t(std::clamp<int16_t>(NiveauCourant, 0, 2))]->setToolTip(texte);
        return;
    }
    // On this path the caller's text stays empty, so no list items are joined to it. A zone
    // without detail closes the window if one is open.
    const QString detail = GetTexteZone(true, true).Texte;
    if (!detail.isEmpty()) InfoContextuelle(detail + u'\n');
    else if (InfoContextuelleOuverte) InfoContextuelle(QString());
}

// ==================== Pop-up text files and the search memo ====================

QString GetFichierTextesPopup(bool premier, bool second)
{
    // The first flag wins if both are set. With neither set and no code for the language, the name
    // is "QorPopXX.dat" in the program folder.
    const QString prefixe = premier ? QStringLiteral("Tlm") : second ? QStringLiteral("Hlv") : QStringLiteral("Qor");
    QString code = GestionLangue::CodeLangue(LangueCourante);
    if (code.isEmpty()) code = QStringLiteral("XX");
    return DossierProgramme + prefixe + QStringLiteral("Pop") + code + QStringLiteral(".dat");
}

// Puts the text at the head of the memo and rewrites the file, most recent first. A memo that
// cannot be opened counts as empty, so the new text alone is written.
void EnregistrerMemoPopup(const QString& texte)
{
    // Errors on the memo are ignored: it only serves the search menu.
    const QString cible = DossierLocal + QStringLiteral("MemoPop.dat");
    QStringList lignes{texte};
    QFile ancien(cible);
    if (ancien.open(QIODevice::ReadOnly)) {
        // Compared in upper case, so a text entered again with other capitals replaces its old
        // entry and moves to the top.
        const QString nouveau = texte.toUpper();
        const QStringList anciennes = Cp1252::Decoder(ancien.readAll()).split(QStringLiteral("\r\n"));
        for (const QString& l : anciennes) {
            // The new text is already in the list, so at most 29 older ones are kept and the
            // oldest drop off the end.
            if (lignes.size() >= 30) break;
            // Each line is written with its own line ending, so splitting leaves an empty last
            // piece, which must not become an entry.
            if (l.isEmpty()) continue;
            if (l.toUpper() != nouveau) lignes.append(l);
        }
        // Closed before the same path is written below.
        ancien.close();
    }
    QString contenu;
    for (const QString& l : lignes) contenu += l + QStringLiteral("\r\n");
    FichierUtilisateur::Ecrire(cible, Cp1252::Encoder(contenu));
}

}  // namespace Visual
