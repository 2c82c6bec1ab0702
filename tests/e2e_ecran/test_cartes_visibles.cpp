// What the drawings outside the wheel show, for one fixed chart drawn by the real program offscreen
// through the commands a user gives (the Indian charts, the dials and the mandala, the world map
// and the sky maps, the local space chart and the azimuth map, the ephemeris graphics, the
// strengths and statistics graphs), each command's dialog accepted as it stands:
// - every point the drawing places has its click zone (the drawing layer records one for each point
//   it draws) inside the visible picture, and there are as many as the selection holds, for the
//   drawings that place the chart's points (the chart's selection, the angles of the square charts
//   in their cells too; the dials the dial's own points, the mandala its ring and centre);
// - the texts a drawing writes (labels, headings, sign names) do not pile up: no two text boxes
//   overlap by more than a few pixels each way;
// - no control of the window stands over its picture.
// With VELMOR_GALERIE naming a folder, each picture is also written there (scripts/gallery.sh);
// with VELMOR_TEXTES set, every text box drawn is listed on the error output.
#include "ParcoursFenetres.h"

#include "astro/CalculTheme.h"
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "core/Ressources.h"
#include "drawing/Roue.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/ZonesClic.h"
#include "options/Options.h"
#include "platform/SurfaceDessin.h"
#include "shell/Dispatch.h"
#include "tables/forms/FrmDonne.h"
#include "techniques/MandalaUranien.h"
#include "techniques/Uranien.h"
#include "windows/FrmCarte.h"
#include "windows/FulCarte.h"

#include <QAbstractButton>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace essai_cartes_visibles {

namespace {

struct Texte {
    QRectF boite;
    QString texte;
    bool glyphe = false;   // a single glyph of the symbol fonts (a label in them is a text)
    QRectF encre;          // the box of the ink: the text's own shape, without the font's line spacing
};

// The texts drawn on every surface, each from its last clearing on, and the size of every surface
// when it was last drawn on (the size its drawing was made for).
class Lecteur {
public:
    Lecteur()
    {
        SurfaceDessin::Temoin = [this](const SurfaceDessin& s, const PrimitiveDessin& p) {
            tailles[&s] = s.TaillePixels();
            auto& t = textes[&s];
            if (p.genre == PrimitiveDessin::Genre::Effacement) t.clear();
            if (p.genre == PrimitiveDessin::Genre::Texte && !p.texte.trimmed().isEmpty() && p.rectPixels.isValid())
                t.push_back({p.rectPixels, p.texte,
                             p.police.Name.startsWith(QStringLiteral("Velmor")) && p.texte.trimmed().size() == 1,
                             parcours::Encre(s, p)});
        };
    }
    ~Lecteur() { SurfaceDessin::Temoin = nullptr; }
    Lecteur(const Lecteur&) = delete;
    Lecteur& operator=(const Lecteur&) = delete;
    std::map<const SurfaceDessin*, std::vector<Texte>> textes;
    std::map<const SurfaceDessin*, QSize> tailles;
};


// Whether two boxes stand at one place, to a pixel.
bool MemePlace(const QRectF& a, const QRectF& b)
{
    return std::fabs(a.left() - b.left()) <= 1 && std::fabs(a.top() - b.top()) <= 1 &&
           std::fabs(a.right() - b.right()) <= 1 && std::fabs(a.bottom() - b.bottom()) <= 1;
}

// The pairs of texts, glyphs or letters, whose inks overlap by more than `tolerance` pixels both
// ways (the labels of a map, each a glyph over a line's name, stand in rows where nothing may
// cover anything).
QStringList EncresPilees(const std::vector<Texte>& textes, double tolerance)
{
    QStringList r;
    for (size_t i = 0; i < textes.size(); ++i)
        for (size_t j = i + 1; j < textes.size(); ++j) {
            if (textes[i].texte == textes[j].texte && MemePlace(textes[i].boite, textes[j].boite)) continue;
            const QRectF c = textes[i].encre & textes[j].encre;
            if (c.width() > tolerance && c.height() > tolerance)
                r << parcours::DecrirePile(textes[i].texte, textes[i].glyphe, textes[j].texte, textes[j].glyphe, c);
        }
    return r;
}

// The pairs of texts whose inks overlap by more than `tolerance` pixels both ways, and the pairs
// of glyphs of the symbol fonts on one line of which one covers more than a quarter of the other (a
// glyph stands in a box of a whole line's height that the glyphs above and below may cross); with
// `glyphes`, only the pairs of glyphs, else only the pairs that hold a text of letters or digits.
QStringList Chevauchements(const std::vector<Texte>& textes, double tolerance, bool glyphes)
{
    QStringList r;
    for (size_t i = 0; i < textes.size(); ++i)
        for (size_t j = i + 1; j < textes.size(); ++j) {
            if ((textes[i].glyphe && textes[j].glyphe) != glyphes) continue;
            // One text written twice at one place reads as one (the maps write the first sign's
            // glyph at degrees 0 and 360, and a pole mark with each circle through the pole).
            if (textes[i].texte == textes[j].texte && MemePlace(textes[i].boite, textes[j].boite)) continue;
            QRectF c = textes[i].boite & textes[j].boite;
            // Two glyphs on one line pile when one covers more than a quarter of the other's width (glyphs
            // stacked one above the other share the height of their boxes, not their ink).
            if (textes[i].glyphe && textes[j].glyphe) {
                const QRectF& a = textes[i].boite;
                const QRectF& b = textes[j].boite;
                if (c.width() <= std::min(a.width(), b.width()) / 4 ||
                    std::fabs(a.center().y() - b.center().y()) >= std::min(a.height(), b.height()) / 4)
                    continue;
            } else {
                // A text hides another by its ink: the box of a glyph's line is about twice its
                // shape's height.
                c = textes[i].encre & textes[j].encre;
                if (c.width() <= tolerance || c.height() <= tolerance) continue;
            }
            r << parcours::DecrirePile(textes[i].texte, textes[i].glyphe, textes[j].texte, textes[j].glyphe, c);
        }
    return r;
}

// The outline of a cell of a square chart (the shapes the frame draws), in the surface's units.
QPolygonF ContourCase(const GRZ::CaseCarree& c, float ox, float oy)
{
    const float x = c.x + ox, y = c.y + oy, w = c.w, h = c.h;
    switch (c.forme) {
    case 0: return QPolygonF({{x - w, y - h}, {x + w, y - h}, {x + w, y + h}, {x - w, y + h}});
    case 10: return QPolygonF({{x - 2 * w, y}, {x, y - 2 * h}, {x + 2 * w, y}, {x, y + 2 * h}});
    case 2: return QPolygonF({{x - w, y}, {x + w, y + 2 * h}, {x + w, y - 2 * h}});
    case 3: return QPolygonF({{x + w, y}, {x - w, y - 2 * h}, {x - w, y + 2 * h}});
    case 4: return QPolygonF({{x, y - h}, {x - 2 * w, y + h}, {x + 2 * w, y + h}});
    case 5: return QPolygonF({{x, y + h}, {x - 2 * w, y - h}, {x + 2 * w, y - h}});
    default: return {};
    }
}

// Which points a drawing places: the chart's selection (the square charts draw the angles in their
// cells as the other points); the dials show the points of the dial's own selection (the Uranian
// points), not those of the wheel; the mandala its ring and its centre pair.
enum class Selection { Carte, Cadran, Mandala };

// A drawing as a user asks for it: a command, with the drawing type of the chart parameters for
// the wheel commands; `points`: the drawing places the chart's points (each with its zone).
struct Cas {
    const char* nom;
    int16_t commande;
    int16_t type;   // drawing type of the chart, -1: as it stands
    bool points;
    bool maisons = false;   // the points stand in the cells of their houses (North Indian)
    Selection selection = Selection::Carte;
};

// The points a drawing of the case places, from the selection it was drawn with.
std::array<bool, 47> PointsPlaces(Selection quoi)
{
    std::array<bool, 47> r{};
    if (quoi == Selection::Mandala) {
        for (const int16_t p : Uranian::kAnneauMandala) r[size_t(p)] = true;
        r[3] = r[39] = true;   // Venus and Cupido in the centre
        return r;
    }
    const auto lire = [&r] {
        for (int16_t p = 0; p <= 46; ++p) r[size_t(p)] = FC::PointSelectionne(false, 0, p, 1);
    };
    if (quoi == Selection::Cadran) {
        const Uranian::ModeDial dial;
        lire();
    } else {
        lire();
    }
    return r;
}

const Cas kCas[] = {
    {"north indian", 78, 18, true, true},
    {"south indian", 78, 11, true, false},
    {"bengal", 78, 19, true, false},
    {"shodashvargas", 589, -1, false},
    {"nodal chart", 335, -1, true},
    {"uranian mandala", 409, -1, true, false, Selection::Mandala},
    {"uranian 90 dial", 415, -1, true, false, Selection::Cadran},
    {"local space chart", 465, -1, true},
    {"azimuth map", 55, -1, true},
    {"world map", 299, -1, false},
    {"celestial map", 300, -1, true},
    {"star map", 301, -1, false},
    {"local space map", 393, -1, true},
    {"planets motion", 403, -1, false},
    {"temporal cylinder", 404, -1, false},
    {"celestial sphere", 490, -1, true},
    {"graphic cycles", 81, -1, false},
    {"progressed graphic cycles", 383, -1, false},
    {"heliocentric graphic cycles", 603, -1, false},
    {"planetary strengths", 327, -1, false},
    {"strengths over one day", 146, -1, false},
    {"graph of dates", 405, -1, false},
};

using parcours::Accepteur;

using CartesVisibles = ProgrammeEssai;

using parcours::Attendre;

// The box of what is drawn on a picture: every pixel of another colour than the commonest one (the
// background).
QRect EtendueDessin(const QImage& i)
{
    std::map<QRgb, int> couleurs;
    for (int y = 0; y < i.height(); y += 4)
        for (int x = 0; x < i.width(); x += 4) ++couleurs[i.pixel(x, y)];
    if (couleurs.empty()) return {};
    const QRgb fond = std::max_element(couleurs.begin(), couleurs.end(), [](const auto& a, const auto& b) {
                          return a.second < b.second;
                      })->first;
    QRect r;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            if (i.pixel(x, y) != fond) r |= QRect(x, y, 1, 1);
    return r;
}

}  // namespace

TEST_F(CartesVisibles, EveryDrawingShowsTheSelectedPointsAndLegibleTexts)
{
    std::map<QString, QString> fautes;   // "name: what" -> the details
    int rang = 0;
    Executer(
        [&](FrmPelwick& fenetre) {
            if (QTimer* t = GestionCarte::MinuterieFenetres()) t->stop();
            for (const Cas& cas : kCas) {
                const QString nom = QString::fromLatin1(cas.nom);
                parcours::ViderZone(fenetre);
                const int16_t typeAvant = OptInt[29];
                if (cas.type >= 0) OptInt[29] = cas.type;
                Lecteur lecteur;
                // The sphere shows the study chart, at the present moment by the factory start
                // settings: the walk fixes it at the natal moment, so that its picture does not
                // change with the hour the tests run.
                if (cas.commande == 490) JourJulienSlot[1] = JourJulienSlot[0];
                {
                    Accepteur accepteur;
                    Commande(cas.commande);
                    // The maps are drawn once their window has its size.
                    QElapsedTimer t;
                    t.start();
                    while (t.elapsed() < 300) QApplication::processEvents();
                }
                ++rang;
                QMdiSubWindow* sous = fenetre.zoneMdi()->activeSubWindow();
                if (!sous) {
                    fautes[nom + QStringLiteral(": window")] = QStringLiteral("no window opened");
                    OptInt[29] = typeAvant;
                    continue;
                }
                parcours::Photographier(sous, rang, nom, QStringLiteral("drawing"));
                if (qEnvironmentVariableIsSet("VELMOR_TEXTES"))
                    for (QMdiSubWindow* w : fenetre.zoneMdi()->subWindowList())
                        std::fprintf(stderr, "%s: window \"%s\" visible %d active %d\n", cas.nom,
                                     qPrintable(w->windowTitle()), int(w->isVisible()), int(w == sous));
                auto* carte = dynamic_cast<FrmCarte*>(sous->widget());
                // The texts of every picture the command drew in.
                QStringList piles, glyphes;
                for (const auto& [surface, textes] : lecteur.textes) {
                    piles << Chevauchements(textes, 4, false);
                    glyphes << Chevauchements(textes, 4, true);
                }
                if (qEnvironmentVariableIsSet("VELMOR_TEXTES"))
                    for (const auto& [surface, textes] : lecteur.textes)
                        for (const Texte& t : textes)
                            std::fprintf(stderr, "%s: %s [%d,%d %dx%d]\n", cas.nom,
                                         qPrintable(t.glyphe ? QStringLiteral("glyph:") + t.texte : t.texte),
                                         int(t.boite.x()), int(t.boite.y()), int(t.boite.width()),
                                         int(t.boite.height()));
                if (!piles.isEmpty())
                    fautes[nom + QStringLiteral(": texts")] =
                        QStringLiteral("%1 piled: ").arg(piles.size()) + piles.mid(0, 6).join(QStringLiteral("; "));
                if (!glyphes.isEmpty())
                    fautes[nom + QStringLiteral(": glyphs")] =
                        QStringLiteral("%1 pairs of glyphs piled").arg(glyphes.size());
                if (carte && carte->Pic[0]) {
                    ImageNiveau* pic = carte->Pic[0];
                    // The window's controls beside the picture, never over it.
                    QStringList dessus;
                    const QRect image(pic->mapTo(carte, QPoint(0, 0)), pic->size());
                    for (QAbstractButton* b : carte->findChildren<QAbstractButton*>())
                        if (b->isVisible() && image.intersects(QRect(b->mapTo(carte, QPoint(0, 0)), b->size())))
                            dessus << b->text();
                    if (!dessus.isEmpty())
                        fautes[nom + QStringLiteral(": controls")] =
                            dessus.join(QStringLiteral(", ")) + QStringLiteral(" over the picture");
                }
                // A drawing of the chart's points names the chart in its caption (born in 1965); the
                // celestial sphere shows the study chart of the factory start settings (the present
                // moment), and names it.
                const QString annee =
                    cas.commande == 490
                        ? QString::number(
                              QDate::fromJulianDay(qint64(std::floor(JourJulienSlot[1] + 2451545.5))).year())
                        : QStringLiteral("1965");
                if (cas.points && carte && carte->LabelData[0] && !carte->LabelData[0]->text().contains(annee))
                    fautes[nom + QStringLiteral(": caption")] = carte->LabelData[0]->text();
                if (cas.points) {
                    if (!carte || !carte->Pic[0]) {
                        fautes[nom + QStringLiteral(": window")] = QStringLiteral("no chart picture");
                    } else {
                        SurfaceDessin& surface = carte->Pic[0]->Surface();
                        const QRectF image(QPointF(0, 0), QSizeF(surface.TaillePixels()));
                        int selection = 0, zones = 0;
                        QStringList dehors, sansZone, ailleurs;
                        const std::array<bool, 47> places = PointsPlaces(cas.selection);
                        for (int16_t p = 0; p <= 46; ++p) {
                            // The mandala places its points by their part in the figure, not by
                            // their positions (computed on copies for it).
                            const bool choisi = places[size_t(p)] &&
                                                (cas.selection == Selection::Mandala ||
                                                 (LongitudePoint[0][size_t(p)] != kSansValeur &&
                                                  LongitudePoint[0][size_t(p)] != kCuspeSansValeur));
                            if (!choisi) continue;
                            ++selection;
                            bool zone = false;
                            for (int s = 0; s < 4 && !zone; ++s) {
                                const int16_t x = Visual::ZonesClic.pointsX[size_t(p + 3)][size_t(s)][0];
                                const int16_t y = Visual::ZonesClic.pointsY[size_t(p + 3)][size_t(s)][0];
                                if (x == 0 && y == 0) continue;
                                zone = true;
                                if (!image.contains(surface.VersPixels(QPointF(x, y)))) dehors << QString::number(p);
                            }
                            zones += zone;
                            if (!zone) sansZone << QString::number(p);
                            if (zone && cas.maisons) {
                                // The glyph stands in the cell of the point's house.
                                const int16_t maison = RoueServices::MaisonDeLongitude(0, LongitudePoint[0][size_t(p)]);
                                const PaireSimple d = GR1::GetDecalageSurface();
                                const QPolygonF cellule = ContourCase(GRZ::GetCaseCarteCarree(3, int16_t(maison - 1)),
                                                                      float(d.x), float(d.y));
                                const QPointF centre(Visual::ZonesClic.pointsX[size_t(p + 3)][0][0],
                                                     Visual::ZonesClic.pointsY[size_t(p + 3)][0][0]);
                                if (!cellule.containsPoint(centre, Qt::OddEvenFill))
                                    ailleurs << QStringLiteral("%1 (house %2)").arg(p).arg(maison);
                            }
                        }
                        if (qEnvironmentVariableIsSet("VELMOR_TEXTES"))
                            std::fprintf(stderr, "%s: %d points placed, %d with a zone\n", cas.nom, selection, zones);
                        if (zones != selection)
                            fautes[nom + QStringLiteral(": zones")] =
                                QStringLiteral("%1 points selected, %2 drawn with a zone; none for %3")
                                    .arg(selection)
                                    .arg(zones)
                                    .arg(sansZone.join(u','));
                        if (!ailleurs.isEmpty())
                            fautes[nom + QStringLiteral(": cells")] =
                                QStringLiteral("points out of their house's cell: ") +
                                ailleurs.join(QStringLiteral(", "));
                        if (!dehors.isEmpty())
                            fautes[nom + QStringLiteral(": outside")] = QStringLiteral("points ") + dehors.join(u',');
                    }
                }
                OptInt[29] = typeAvant;
            }
        },
        [] { ThemeDuDemarrage(parcours::kNaissance); });
    // The faults found and not mended yet are listed; the list may only shrink.
    parcours::ComparerAvecFautesEnAttente(QStringLiteral(VELMOR_TEST_DATA "cartes_en_attente.txt"), fautes);
}

// The celestial sphere at 48 moments (half an hour apart over a day, each moved on by a multiple of
// 37 days so that the ecliptic meets the horizon in every season): the names of its circles and
// its cardinal letters ("Equateur", "Horizon", "W", "E", "S") never stand under a sign glyph of
// the zodiac band, nor under another text, by more than a few pixels.
TEST_F(CartesVisibles, TheCelestialSphereWritesNoLabelUnderASignAtAnyMoment)
{
    QStringList fautes;
    Executer(
        [&](FrmPelwick& fenetre) {
            if (QTimer* t = GestionCarte::MinuterieFenetres()) t->stop();
            const double natal = JourJulienSlot[0];
            for (int k = 0; k < 48; ++k) {
                parcours::ViderZone(fenetre);
                Lecteur lecteur;
                JourJulienSlot[1] = natal + k * 0.5 / 24.0 + (k % 7) * 37.0;
                {
                    Accepteur accepteur;
                    Commande(490);
                    Attendre();
                }
                for (const auto& [surface, textes] : lecteur.textes) {
                    const QStringList piles = Chevauchements(textes, 4, false);
                    if (!piles.isEmpty())
                        fautes << QStringLiteral("moment %1: ").arg(k) + piles.join(QStringLiteral("; "));
                }
            }
        },
        [] { ThemeDuDemarrage(parcours::kNaissance); });
    EXPECT_TRUE(fautes.isEmpty()) << qPrintable(fautes.join(u'\n'));
}

}  // namespace essai_cartes_visibles

namespace essai_cartes_visibles {

namespace {

QStringList Visibles(FrmPelwick& fenetre)
{
    QStringList v;
    for (QMdiSubWindow* w : fenetre.zoneMdi()->subWindowList())
        if (w->isVisible()) v << w->windowTitle();
    return v;
}

// For `avant` of Executer: the start of a first run, on the celestial sphere.
void DemarrerSurSphere()
{
    A2::LireEcrireFichiers(false);
    Fichiers[43] = QStringLiteral("sphere");
    A2::LireEcrireFichiers(true);
}

// Whether a window's picture holds more than its background: some drawing in it.
bool Dessinee(QMdiSubWindow* w)
{
    const QImage i = w->widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> couleurs;
    for (int y = i.height() / 8; y < i.height() * 7 / 8 && couleurs.size() < 4; y += 3)
        for (int x = i.width() / 8; x < i.width() * 7 / 8 && couleurs.size() < 4; x += 3)
            couleurs.insert(i.pixel(x, y));
    return couleurs.size() >= 4;
}

}  // namespace

// The chart window's picture fills it to its lower edge and no further, and every text the
// drawing wrote on it (the date and place lines along its lower edge too) stands inside the window.
void ExpectImageAuBord(FrmCarte& f, const std::vector<Texte>& textes)
{
    const int bas = f.Pic[0]->geometry().bottom();
    EXPECT_TRUE(bas < f.height() && bas >= f.height() - 3)
        << "picture " << f.Pic[0]->height() << " px under a caption of " << f.LabelData[0]->height()
        << " px in a window of " << f.height() << " px";
    const double visible = f.height() - f.Pic[0]->y();
    EXPECT_FALSE(textes.empty());
    for (const Texte& e : textes)
        EXPECT_LE(e.boite.bottom(), visible) << "cut at the lower edge: " << qPrintable(e.texte);
}

// A new user's first start shows the celestial sphere of the present moment, drawn at the size of
// its window (the menu bar taking its height from the work area before the drawing, not during it);
// rearranging the windows ("Reposition windows") brings up no hidden window: the windows seen stay
// those seen.
TEST_F(CartesVisibles, TheStartSphereIsDrawnAndRearrangingShowsNoHiddenWindow)
{
    std::unique_ptr<Lecteur> depart;
    Executer(
        [&](FrmPelwick& fenetre) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 300) QApplication::processEvents();
        int rang = 900;
        for (QMdiSubWindow* w : fenetre.zoneMdi()->subWindowList())
            if (w->isVisible()) {
                parcours::Photographier(w, ++rang, QStringLiteral("start"), w->windowTitle());
                if (auto* f = dynamic_cast<FrmCarte*>(w->widget())) {
                    ASSERT_NE(depart, nullptr);
                    ExpectImageAuBord(*f, depart->textes[&f->Pic[0]->Surface()]);
                    depart.reset();
                    // Made smaller by the user, the sphere is drawn again at its new size, with the
                    // hint telling how to turn it read whole in its corner.
                    Lecteur lecteur;
                    const QString legende = f->LabelData[0]->text();
                    w->resize(w->width() - 40, w->height() - 30);
                    t.restart();
                    while (t.elapsed() < 300) QApplication::processEvents();
                    parcours::Photographier(w, 901, QStringLiteral("start resized"), w->windowTitle());
                    // The caption line over the picture still names the moment and the place
                    // (their coordinates too) the sphere shows.
                    EXPECT_EQ(f->LabelData[0]->text().toStdString(), legende.toStdString());
                    QStringList ecrits;
                    for (const auto& [surface, textes] : lecteur.textes)
                        for (const Texte& e : textes) ecrits << e.texte.trimmed();
                    EXPECT_TRUE(ecrits.join(u' ').contains(Ressources::Texte(4411))) << qPrintable(ecrits.join(u'|'));
                    ExpectImageAuBord(*f, lecteur.textes[&f->Pic[0]->Surface()]);
                }
                EXPECT_TRUE(Dessinee(w)) << "blank at start: " << qPrintable(w->windowTitle());
            }
        ASSERT_EQ(Visibles(fenetre).size(), 1) << qPrintable(Visibles(fenetre).join(u','));
        EXPECT_EQ(Visibles(fenetre).front(), Ressources::Texte(2358));
        MontrerThemeNatal();
        const QStringList avant = Visibles(fenetre);
        Commande(293);
        EXPECT_EQ(Visibles(fenetre), avant);
        for (QMdiSubWindow* w : fenetre.zoneMdi()->subWindowList())
            if (w->isVisible()) EXPECT_TRUE(Dessinee(w)) << "blank after rearranging: " << qPrintable(w->windowTitle());
        },
        [&] {
            DemarrerSurSphere();
            depart = std::make_unique<Lecteur>();
        });
}

// Started on a chart of the user's (the welcome picture drawn first, then hidden when the chart
// takes its place), rearranging the windows shows the chart alone.
TEST_F(CartesVisibles, RearrangingTheWindowsOfAChartStartShowsTheChartAlone)
{
    Executer(
        [&](FrmPelwick& fenetre) {
            MontrerThemeNatal();
            const QStringList avant = Visibles(fenetre);
            ASSERT_EQ(avant.size(), 1);
            Commande(293);
            EXPECT_EQ(Visibles(fenetre), avant);
            for (QMdiSubWindow* w : fenetre.zoneMdi()->subWindowList())
                if (w->isVisible())
                    EXPECT_TRUE(Dessinee(w)) << "blank after rearranging: " << qPrintable(w->windowTitle());
        },
        [] { ThemeDuDemarrage(parcours::kNaissance); });
}

// The start sphere closed by the user stays closed: "Reposition windows" (its "Standard" layout)
// lays out the windows the user sees; resetting the palette's dates and switching to another
// options file draw again the charts the user sees; none brings the closed sphere back.
TEST_F(CartesVisibles, AClosedSphereStaysClosedAfterRepositioningOrAPaletteReset)
{
    Executer(
        [&](FrmPelwick& fenetre) {
            ASSERT_EQ(Visibles(fenetre), QStringList{Ressources::Texte(2358)});
            for (QMdiSubWindow* w : fenetre.zoneMdi()->subWindowList())
                if (w->isVisible()) w->close();
            QApplication::processEvents();
            ASSERT_TRUE(Visibles(fenetre).isEmpty());
            for (const int commande : {293, 555, 901, 269}) {
                int articles = 0;
                for (QAction* a : fenetre.menuBar()->findChildren<QAction*>()) {
                    if (a->isSeparator() || a->data().toInt() != commande || !a->isEnabled()) continue;
                    ++articles;
                    a->trigger();
                    QApplication::processEvents();
                    EXPECT_TRUE(Visibles(fenetre).isEmpty())
                        << qPrintable(a->text() + QStringLiteral(": ") + Visibles(fenetre).join(u','));
                }
                EXPECT_GE(articles, 1) << "no menu item runs command " << commande;
            }
        },
        DemarrerSurSphere);
}

// The world map's window maximised, as the user clicks its maximise button: the enlarged view
// comes up, its map drawn at the size of its picture, the picture as large as the window allows,
// and no button over the map.
TEST_F(CartesVisibles, TheWorldMapMaximisedIsDrawnWholeWithNoButtonOverIt)
{
    Executer(
        [&](FrmPelwick& fenetre) {
            if (QTimer* t = GestionCarte::MinuterieFenetres()) t->stop();
            parcours::ViderZone(fenetre);
            Lecteur lecteur;
            {
                Accepteur accepteur;
                Commande(299);
                Attendre();
            }
            QMdiSubWindow* carte = fenetre.zoneMdi()->activeSubWindow();
            ASSERT_NE(carte, nullptr);
            parcours::Photographier(carte, 959, QStringLiteral("world map"), QStringLiteral("window"));
            // The labels of the lines at the map's edges: nothing covers anything.
            const auto libres = [&lecteur](const SurfaceDessin* s, const char* ou) {
                const QStringList piles = EncresPilees(lecteur.textes[s], 1);
                EXPECT_TRUE(piles.isEmpty()) << ou << ": " << piles.size() << " piled: "
                                             << qPrintable(piles.mid(0, 8).join(QStringLiteral("; ")));
            };
            if (auto* f = dynamic_cast<FrmCarte*>(carte->widget()); f && f->Pic[0])
                libres(&f->Pic[0]->Surface(), "window");
            const std::map<const SurfaceDessin*, QSize>& tailles = lecteur.tailles;
            carte->showMaximized();
            Attendre();
            FulCarte* vue = FulCarte::Existante();
            ASSERT_NE(vue, nullptr) << "maximising opened no enlarged view";
            ASSERT_TRUE(vue->isVisible());
            QWidget* cadre = vue->parentWidget() ? vue->parentWidget() : vue;
            parcours::Photographier(cadre, 960, QStringLiteral("world map"), QStringLiteral("maximised"));
            ImageAgrandie* pic = vue->Pic;
            const SurfaceDessin* surface = &pic->Surface();
            ASSERT_TRUE(tailles.count(surface)) << "the map was not drawn in the enlarged view";
            EXPECT_EQ(tailles.at(surface), pic->size()) << "the map was drawn for another size than its picture's";
            libres(surface, "maximised");
            EXPECT_EQ(pic->width(), vue->width());
            EXPECT_GE(pic->height(), vue->height() * 9 / 10);
            // The map spreads over the whole picture: something is drawn near its right edge and
            // near its bottom edge.
            const QImage dessin = pic->Surface().Image().convertToFormat(QImage::Format_RGB32);
            const QRect etendue = EtendueDessin(dessin);
            const int basDessine = etendue.bottom(), droiteDessinee = etendue.right();
            EXPECT_GE(basDessine, dessin.height() * 85 / 100) << "the map stops short of the picture's bottom";
            EXPECT_GE(droiteDessinee, dessin.width() * 90 / 100) << "the map stops short of the picture's right edge";
            const QRect image(pic->mapTo(vue, QPoint(0, 0)), pic->size());
            for (QAbstractButton* b : vue->findChildren<QAbstractButton*>())
                if (b->isVisible())
                    EXPECT_FALSE(image.intersects(QRect(b->mapTo(vue, QPoint(0, 0)), b->size())))
                        << qPrintable(b->text()) << " over the map";
            vue->CmdOk->click();
            QApplication::processEvents();
        },
        [] { ThemeDuDemarrage(parcours::kNaissance); });
}

}  // namespace essai_cartes_visibles

namespace essai_cartes_visibles {

namespace {

// A table command run (`lancer`) on an emptied area, its dialogs accepted: the active window
// afterwards (null when none), pictured as `nom` at rank `rang`.
QMdiSubWindow* OuvrirTableau(FrmPelwick& fenetre, const std::function<void()>& lancer, int rang, const QString& nom)
{
    parcours::ViderZone(fenetre);
    {
        Accepteur accepteur;
        lancer();
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 200) QApplication::processEvents();
    }
    QMdiSubWindow* sous = fenetre.zoneMdi()->activeSubWindow();
    if (sous) parcours::Photographier(sous, rang, nom, QStringLiteral("table"));
    return sous;
}

}  // namespace

// "7 Periods of the Solar Return": its table window shows its head's lines and its logo whole and every
// row of its table without scrolling. Its two columns are narrow: the window is as wide as its head's lines at
// the font they are shown in (each on one line), not only as its grid, within the document area, and
// no cell's text is cut short.
TEST_F(CartesVisibles, ThePeriodsOfTheSolarReturnShowTheirHeadAndRowsWhole)
{
    Executer(
        [&](FrmPelwick& fenetre) {
            QMdiSubWindow* sous = OuvrirTableau(
                fenetre, [] { Commande(304); }, 950, QStringLiteral("periods of the solar return"));
            ASSERT_NE(sous, nullptr);
            auto* table = dynamic_cast<FrmDonne*>(sous->widget());
            ASSERT_NE(table, nullptr) << qPrintable(sous->windowTitle());
            int lignes = 0;
            for (QLabel* l : table->LibData) {
                if (!l || !l->isVisible() || l->text().isEmpty()) continue;
                ++lignes;
                const QRect r =
                    l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 100000), Qt::TextWordWrap, l->text());
                EXPECT_LE(r.height(), l->height()) << qPrintable(l->text());
            }
            EXPECT_GE(lignes, 2);
            const int rangees = table->Grid1->model()->rowCount();
            EXPECT_GE(rangees, 7);
            EXPECT_FALSE(table->Grid1->verticalScrollBar()->isVisible()) << rangees << " rows";
            EXPECT_GE(table->width(), table->Grid1->x() + table->Grid1->width());
            // The logo at the top right stands whole above the grid's header row.
            ASSERT_TRUE(table->ImgQorLogo->isVisible());
            EXPECT_GE(table->Grid1->y(), table->ImgQorLogo->y() + table->ImgQorLogo->height());
            EXPECT_TRUE(QRect(QPoint(0, 0), fenetre.zoneMdi()->viewport()->size()).contains(sous->geometry()))
                << sous->width() << "x" << sous->height();
            for (QLabel* l : table->LibData) {
                if (!l->isVisible() || l->text().isEmpty()) continue;
                const int texte = l->fontMetrics().horizontalAdvance(l->text());
                EXPECT_LE(texte, l->width()) << qPrintable(l->text()) << " at " << l->font().pointSizeF() << " points";
                EXPECT_LE(l->x() + texte, table->width()) << qPrintable(l->text());
                EXPECT_GE(l->font().pointSizeF(), 8.0);
            }
            // Every cell's text within its column (the grid's own margins of a cell aside).
            QTableView* grille = table->Grid1;
            const int marges = 2 * (grille->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grille) + 1);
            QAbstractItemModel* modele = grille->model();
            for (int r = 0; r < modele->rowCount(); ++r)
                for (int c = 0; c < modele->columnCount(); ++c) {
                    if (grille->isColumnHidden(c)) continue;
                    const QModelIndex i = modele->index(r, c);
                    const QVariant police = i.data(Qt::FontRole);
                    const QFontMetrics m(police.isValid() ? police.value<QFont>() : grille->font());
                    EXPECT_LE(m.horizontalAdvance(i.data().toString()) + marges, grille->columnWidth(c))
                        << qPrintable(i.data().toString());
                }
        },
        [] { ThemeDuDemarrage(parcours::kNaissance); });
}

// The Uranian midpoints (a table far taller and wider than the document area): the window takes the
// area's height and its grid ends inside the window, so that its scroll bars can be reached and its
// last rows scrolled to.
TEST_F(CartesVisibles, ATableTallerThanTheAreaKeepsItsScrollBarsInTheWindow)
{
    Executer(
        [&](FrmPelwick& fenetre) {
            QMdiSubWindow* sous = OuvrirTableau(
                fenetre, [] { Commande(413); }, 951, QStringLiteral("uranian midpoints"));
            ASSERT_NE(sous, nullptr);
            auto* table = dynamic_cast<FrmDonne*>(sous->widget());
            ASSERT_NE(table, nullptr) << qPrintable(sous->windowTitle());
            EXPECT_TRUE(QRect(QPoint(0, 0), fenetre.zoneMdi()->viewport()->size()).contains(sous->geometry()))
                << sous->width() << "x" << sous->height();
            QTableView* grille = table->Grid1;
            EXPECT_LE(grille->y() + grille->height(), table->height());
            EXPECT_GT(grille->model()->rowCount() * grille->verticalHeader()->defaultSectionSize(), grille->height());
            for (QScrollBar* barre : {grille->verticalScrollBar(), grille->horizontalScrollBar()}) {
                if (!barre->isVisible()) continue;
                const QRect r(barre->mapTo(table, QPoint(0, 0)), barre->size());
                EXPECT_TRUE(table->rect().contains(r))
                    << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
            }
            EXPECT_TRUE(grille->verticalScrollBar()->isVisible());
        },
        [] { ThemeDuDemarrage(parcours::kNaissance); });
}

}  // namespace essai_cartes_visibles

namespace essai_cartes_visibles {

// The combined chart (117) shows its three pictures; a one-picture drawing given after it in the same
// chart window (the Shodashvargas, then the natal chart) fills the window alone: one picture, at
// the window's size, its level the first, and nothing left on screen of the combined chart's other
// pictures, of their captions or of the second chart's heading.
TEST_F(CartesVisibles, AOnePictureDrawingAfterTheCombinedChartFillsTheWindowAlone)
{
    Executer(
        [&](FrmPelwick& fenetre) {
            if (QTimer* t = GestionCarte::MinuterieFenetres()) t->stop();
            parcours::ViderZone(fenetre);
            const auto lancer = [](int16_t commande) {
                Accepteur accepteur;
                Commande(commande);
                QElapsedTimer t;
                t.start();
                while (t.elapsed() < 300) QApplication::processEvents();
            };
            Lecteur lecteur;
            lancer(117);
            QMdiSubWindow* sous = fenetre.zoneMdi()->activeSubWindow();
            ASSERT_NE(sous, nullptr);
            auto* carte = dynamic_cast<FrmCarte*>(sous->widget());
            ASSERT_NE(carte, nullptr);
            parcours::Photographier(sous, 970, QStringLiteral("combined chart"), QStringLiteral("drawing"));
            const auto visibles = [carte] {
                std::vector<int> v;
                for (int i = 0; i < 3; ++i)
                    if (carte->Pic[size_t(i)]->isVisible()) v.push_back(i);
                return v;
            };
            // Three pictures side by side: the natal chart a quarter of the window, not under the others.
            ASSERT_EQ(visibles(), (std::vector<int>{0, 1, 2}));
            const QRect natal = carte->Pic[0]->geometry();
            EXPECT_LE(natal.width(), carte->width() / 2 + 2);
            EXPECT_LE(natal.height(), carte->height() / 2 + 2);
            for (int i = 1; i < 3; ++i)
                EXPECT_FALSE(natal.intersects(carte->Pic[size_t(i)]->geometry()))
                    << "picture " << i << " over the natal chart";
            // The captions of the combined chart's other two pictures, and the second chart's
            // heading (which a wrong count of pictures made the combined chart write).
            const QString second = Ressources::Texte(1347);
            const QStringList legendes{carte->LabelData[1]->text(), carte->LabelData[2]->text()};
            for (const QString& l : legendes) ASSERT_FALSE(l.trimmed().isEmpty());
            for (const int16_t commande : {int16_t(589), int16_t(78)}) {
                lancer(commande);
                ASSERT_EQ(fenetre.zoneMdi()->activeSubWindow(), sous) << "drawn in another window";
                parcours::Photographier(sous, 971 + commande / 100, QStringLiteral("after the combined chart"),
                                        QString::number(commande));
                EXPECT_EQ(visibles(), std::vector<int>{0}) << commande;
                EXPECT_EQ(NiveauCourant, 0) << commande;
                const QRect image = carte->Pic[0]->geometry();
                EXPECT_GE(image.width(), carte->width() * 95 / 100) << commande;
                EXPECT_GE(image.bottom(), carte->height() * 95 / 100) << commande;
                for (int i = 1; i < 3; ++i) EXPECT_FALSE(carte->LabelData[size_t(i)]->isVisible()) << commande;
                // What the user reads in the window: the texts of the pictures shown and the
                // captions over them.
                QStringList lus;
                for (int i = 0; i < 3; ++i) {
                    if (carte->LabelData[size_t(i)]->isVisible()) lus << carte->LabelData[size_t(i)]->text();
                    if (!carte->Pic[size_t(i)]->isVisible()) continue;
                    const auto it = lecteur.textes.find(&carte->Pic[size_t(i)]->Surface());
                    if (it != lecteur.textes.end())
                        for (const Texte& t : it->second) lus << t.texte;
                }
                for (const QString& l : lus) {
                    EXPECT_FALSE(l.contains(second)) << commande << ": \"" << qPrintable(l) << "\"";
                    EXPECT_FALSE(legendes.contains(l))
                        << commande << ": the combined chart's caption \"" << qPrintable(l) << "\"";
                }
            }
        },
        [] { ThemeDuDemarrage(parcours::kNaissance); });
}

}  // namespace essai_cartes_visibles

namespace essai_cartes_visibles {

// The combined chart (117) as the user gives it: its chart is computed once and each of its three
// pictures drawn once, each picture drawn as one of three (the sizes of the wheel and its glyphs
// follow the count of pictures of the window: the second picture is the main one).
TEST_F(CartesVisibles, TheCombinedChartIsComputedOnceAndDrawnAsThreePictures)
{
    Executer(
        [&](FrmPelwick& fenetre) {
            if (QTimer* t = GestionCarte::MinuterieFenetres()) t->stop();
            parcours::ViderZone(fenetre);
            // The computations counted by the busy window's caption each one shows ("Calcul").
            ASTHEME::ServicesCalcul& calcul = ASTHEME::ServicesCalculInstalles();
            const auto progression = calcul.Progression;
            int calculs = 0;
            calcul.Progression = [&](const QString& libelle, const QString& titre, double barre) {
                if (titre == Ressources::Texte(1868)) ++calculs;
                if (progression) progression(libelle, titre, barre);
            };
            const auto peintre = PeintreRoue;
            std::vector<std::pair<int16_t, int16_t>> dessins;   // (pictures, level) of each wheel drawn
            PeintreRoue = [&](SurfaceDessin& s, const ParametresDessinCarte& p) {
                dessins.emplace_back(p.images, p.niveauImage);
                peintre(s, p);
            };
            {
                // From its menu item, as the user gives it.
                Accepteur accepteur;
                QAction* article = nullptr;
                for (QAction* a : fenetre.menuBar()->findChildren<QAction*>())
                    if (!a->isSeparator() && a->data().toInt() == 117 && a->isEnabled()) article = a;
                ASSERT_NE(article, nullptr) << "no menu item runs the combined chart";
                article->trigger();
                Attendre();
            }
            PeintreRoue = peintre;
            calcul.Progression = progression;
            QMdiSubWindow* sous = fenetre.zoneMdi()->activeSubWindow();
            ASSERT_NE(sous, nullptr);
            EXPECT_EQ(calculs, 1);
            std::vector<std::pair<int16_t, int16_t>> attendus{{3, 0}, {3, 1}, {3, 2}};
            std::sort(dessins.begin(), dessins.end());
            EXPECT_EQ(dessins, attendus);
        },
        [] { ThemeDuDemarrage(parcours::kNaissance); });
}

}  // namespace essai_cartes_visibles

namespace essai_cartes_visibles {

namespace {

// The Shodashvargas as the user gives them (`commande`: the fixture's way of giving a command), on
// an empty area, their dialog accepted: their window.
QMdiSubWindow* OuvrirShodashvargas(FrmPelwick& fenetre, void (*commande)(int16_t))
{
    if (QTimer* t = GestionCarte::MinuterieFenetres()) t->stop();
    parcours::ViderZone(fenetre);
    Accepteur accepteur;
    commande(589);
    Attendre();
    return fenetre.zoneMdi()->activeSubWindow();
}

}  // namespace

// The Shodashvargas maximised, as the user clicks its window's maximise button: the enlarged view
// shows the twenty charts whole (a glyph of each chart's points in the picture, the grid reaching
// near the picture's edges); resized, the view draws them again for its new size.
TEST_F(CartesVisibles, TheShodashvargasMaximisedShowTheTwentyChartsAndFollowTheViewsSize)
{
    Executer(
        [&](FrmPelwick& fenetre) {
            QMdiSubWindow* carte = OuvrirShodashvargas(fenetre, &Commande);
            ASSERT_NE(carte, nullptr);
            // The size of every picture each time it was cleared for a drawing, and the glyphs
            // drawn on it since.
            std::map<const SurfaceDessin*, std::vector<QSize>> effacements;
            std::map<const SurfaceDessin*, int> glyphesDe;
            SurfaceDessin::Temoin = [&](const SurfaceDessin& s, const PrimitiveDessin& p) {
                if (p.genre == PrimitiveDessin::Genre::Effacement) {
                    effacements[&s].push_back(s.TaillePixels());
                    glyphesDe[&s] = 0;
                }
                if (p.genre == PrimitiveDessin::Genre::Texte && p.police.Name.startsWith(QStringLiteral("Velmor")))
                    ++glyphesDe[&s];
            };
            carte->showMaximized();
            Attendre();
            FulCarte* vue = FulCarte::Existante();
            ASSERT_NE(vue, nullptr);
            ASSERT_TRUE(vue->isVisible());
            QWidget* cadre = vue->parentWidget() ? vue->parentWidget() : vue;
            parcours::Photographier(cadre, 961, QStringLiteral("shodashvargas"), QStringLiteral("maximised"));
            const SurfaceDessin* vueSurface = &vue->Pic->Surface();
            std::vector<QSize>& dessins = effacements[vueSurface];
            int& glyphes = glyphesDe[vueSurface];
            ASSERT_FALSE(dessins.empty()) << "nothing drawn in the enlarged view";
            EXPECT_EQ(dessins.back(), vue->Pic->size());
            // Twenty charts of at least the Sun and the Moon each.
            EXPECT_GE(glyphes, 40);
            const QImage image = vue->Pic->Surface().Image().convertToFormat(QImage::Format_RGB32);
            const QRect dessin = EtendueDessin(image);
            EXPECT_GE(dessin.width(), image.width() * 8 / 10) << "the charts take a part of the view only";
            EXPECT_GE(dessin.height(), image.height() * 7 / 10) << "the charts take a part of the view only";
            // The main window made smaller, the maximised view with it: drawn again at its new size.
            const size_t avant = dessins.size();
            const QSize taille = vue->Pic->size();
            fenetre.showNormal();
            fenetre.resize(fenetre.width() * 3 / 4, fenetre.height() * 3 / 4);
            Attendre();
            ASSERT_NE(vue->Pic->size(), taille) << "the view kept its size";
            parcours::Photographier(cadre, 962, QStringLiteral("shodashvargas"), QStringLiteral("resized"));
            ASSERT_GT(dessins.size(), avant) << "not drawn again when resized";
            EXPECT_EQ(dessins.back(), vue->Pic->size());
            EXPECT_GE(glyphes, 40);
            SurfaceDessin::Temoin = nullptr;
            vue->CmdOk->click();
            QApplication::processEvents();
        },
        [] { ThemeDuDemarrage(parcours::kNaissance); });
}

}  // namespace essai_cartes_visibles

namespace essai_cartes_visibles {

// The Shodashvargas as the window shows them: the glyphs of a cell stand in rows at a size that
// follows their count, so that no glyph or angle label touches another however many share a cell
// (eight glyphs share a cell of the second chart of the test chart; in rows of three at one size
// they covered one another).
TEST_F(CartesVisibles, TheShodashvargasKeepEveryGlyphOfACellApartFromTheOthers)
{
    Executer(
        [&](FrmPelwick& fenetre) {
            Lecteur lecteur;
            QMdiSubWindow* sous = OuvrirShodashvargas(fenetre, &Commande);
            ASSERT_NE(sous, nullptr);
            auto* carte = dynamic_cast<FrmCarte*>(sous->widget());
            ASSERT_TRUE(carte && carte->Pic[0]);
            parcours::Photographier(sous, 963, QStringLiteral("shodashvargas"), QStringLiteral("cells"));
            const std::vector<Texte>& textes = lecteur.textes[&carte->Pic[0]->Surface()];
            ASSERT_GE(textes.size(), 20u * 12);
            QStringList touchent;
            for (size_t i = 0; i < textes.size(); ++i)
                for (size_t j = i + 1; j < textes.size(); ++j) {
                    const QRectF c = textes[i].encre & textes[j].encre;
                    if (c.width() > 0.5 && c.height() > 0.5)
                        touchent << parcours::DecrirePile(textes[i].texte, textes[i].glyphe, textes[j].texte,
                                                          textes[j].glyphe, c);
                }
            EXPECT_TRUE(touchent.isEmpty())
                << touchent.size() << " touching: " << qPrintable(touchent.mid(0, 8).join(QStringLiteral("; ")));
        },
        [] { ThemeDuDemarrage(parcours::kNaissance); });
}

}  // namespace essai_cartes_visibles
