// What the chart pictures show, for one fixed chart drawn by the real program offscreen in each
// drawing type of the wheel (the classic wheels, the square and Indian charts, the dials ...):
// - every point the chart selects has its click zone (the drawing layer records one for each
//   point it draws) inside the visible picture, and there are as many as the selection holds:
//   a point that is not drawn, or drawn outside the picture, cannot be seen nor clicked;
// - the texts the drawing writes (signs, labels, headings) do not pile up: the inks of no two texts
//   (the boxes of their letters' or glyphs' shapes) overlap by more than a few pixels each way,
//   and the legend line of the options (the house system ...) stands clear of every other text;
// - on the round wheels (classic and crown), no glyph covers another glyph, ink on ink: neither
//   the glyphs of the ring's points nor the sign glyphs beside their labels;
// - no picture writes the name of an asteroid the chart does not select (a glyph's fallback name).
// With VELMOR_GALERIE naming a folder, each picture is also written there (scripts/gallery.sh).
// And a chart window of two levels printed shows on paper what the window shows.
#include "ParcoursFenetres.h"

#include "core/CartesSlots.h"
#include "core/FC.h"
#include "core/Restaurer.h"
#include "drawing/EtatDessin.h"
#include "drawing/ImpressionCarte.h"
#include "drawing/MenusOptionsCarte.h"
#include "drawing/Predicats.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/Titres.h"
#include "drawing/ZonesClic.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/JeuxOptions.h"
#include "options/Options.h"
#include "platform/SurfaceDessin.h"
#include "shell/Dispatch.h"
#include "shell/NiveauxCarte.h"
#include "tables/EvenementLigne.h"
#include "techniques/Uranien.h"
#include "windows/ActionLigneTableau.h"
#include "windows/FrmCarte.h"
#include "windows/ImpressionCarteForms.h"

#include <QFile>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace essai_dessins_visibles {

namespace {

struct Texte {
    QRectF boite;
    QString texte;
    bool glyphe = false;   // a glyph of the symbol fonts
    QRectF encre;          // the box of the ink: the text's own shape, without the font's line spacing
};

// The texts drawn on one surface, from its last clearing on.
class Lecteur {
public:
    explicit Lecteur(const SurfaceDessin* surface) : m_surface(surface)
    {
        SurfaceDessin::Temoin = [this](const SurfaceDessin& s, const PrimitiveDessin& p) {
            if (&s != m_surface) return;
            if (p.genre == PrimitiveDessin::Genre::Effacement) textes.clear();
            if (p.genre == PrimitiveDessin::Genre::Texte && !p.texte.trimmed().isEmpty() && p.rectPixels.isValid())
                textes.push_back(
                    {p.rectPixels, p.texte, p.police.Name.startsWith(QStringLiteral("Velmor")), parcours::Encre(s, p)});
        };
    }
    ~Lecteur() { SurfaceDessin::Temoin = nullptr; }
    Lecteur(const Lecteur&) = delete;
    Lecteur& operator=(const Lecteur&) = delete;
    std::vector<Texte> textes;

private:
    const SurfaceDessin* m_surface;
};

// The chart of the current window drawn in a drawing type of the wheel, as the options dialog
// does it: the type written, the chart's type chosen, a redraw.
void DessinerEnType(int16_t type)
{
    OptInt[29] = type;
    GestionOptions::ChoisirTypeAffichage(CommandeFenetre, OptInt[29]);
    CommandeCourante = 127;
    AS::Reafficher(0, true);
    QApplication::processEvents();
}

// The pairs of texts whose inks overlap by more than `tolerance` pixels both ways, a text of
// letters or digits in each pair (two glyphs of the symbol fonts, the crowded points of a ring, are
// not compared).
QStringList Chevauchements(const std::vector<Texte>& textes, double tolerance)
{
    QStringList r;
    for (size_t i = 0; i < textes.size(); ++i)
        for (size_t j = i + 1; j < textes.size(); ++j) {
            if (textes[i].glyphe && textes[j].glyphe) continue;
            const QRectF c = textes[i].encre & textes[j].encre;
            if (c.width() > tolerance && c.height() > tolerance)
                r << parcours::DecrirePile(textes[i].texte, textes[i].glyphe, textes[j].texte, textes[j].glyphe, c);
        }
    return r;
}

// The pairs of glyphs of the symbol fonts whose inks overlap by more than `tolerance` pixels both
// ways: the glyphs of the chart's points and every other glyph (the sign glyph beside a degree
// label, an angle's mark, the band's signs); one glyph written twice at one place, or a pixel or
// two aside to thicken it, reads as one.
QStringList GlyphesPiles(const std::vector<Texte>& textes, double tolerance)
{
    const auto memeGlyphe = [](const Texte& a, const Texte& b) {
        const QPointF d = a.encre.center() - b.encre.center();
        return a.texte == b.texte && std::abs(d.x()) <= 2 && std::abs(d.y()) <= 2;
    };
    std::vector<const Texte*> glyphes;
    for (const Texte& t : textes)
        if (t.glyphe && std::none_of(glyphes.begin(), glyphes.end(), [&](const Texte* g) { return memeGlyphe(*g, t); }))
            glyphes.push_back(&t);
    QStringList r;
    for (size_t i = 0; i < glyphes.size(); ++i)
        for (size_t j = i + 1; j < glyphes.size(); ++j) {
            const QRectF c = glyphes[i]->encre & glyphes[j]->encre;
            if (c.width() > tolerance && c.height() > tolerance)
                r << parcours::DecrirePile(glyphes[i]->texte, true, glyphes[j]->texte, true, c);
        }
    return r;
}

}  // namespace

class DessinsVisibles : public ProgrammeEssai {
protected:
    // The chart of the entry line `ligne` drawn in every drawing type of the wheel, checked; the
    // faults against the waiting list `attente` (a file of the test data); the pictures named `nom`.
    void VerifierChaqueType(const QString& ligne, const char* attente, const QString& nom);
    // The work area emptied and the natal chart of the start shown: its window.
    FrmCarte* OuvrirThemeNatal(FrmPelwick& fenetre)
    {
        parcours::ViderZone(fenetre);
        MontrerThemeNatal();
        return GestionCarte::FenetreCourante();
    }
};

void DessinsVisibles::VerifierChaqueType(const QString& ligne, const char* attente, const QString& nom)
{
    std::map<QString, QString> fautes;   // "type N: what" -> the details
    int types = 0;
    // The names of the list asteroids, none of which the chart selects: a picture that writes one
    // shows a glyph's fallback name in its place (a glyph number taken for a list code).
    QSet<QString> asteroides;
    Executer(
        [&](FrmPelwick& fenetre) {
            FrmCarte* carte = OuvrirThemeNatal(fenetre);
            ASSERT_NE(carte, nullptr);
            SurfaceDessin& surface = carte->Pic[0]->Surface();
            const QRectF image(QPointF(0, 0), QSizeF(surface.TaillePixels()));
            ASSERT_TRUE(bool(ServicesDuDessin.NomAsteroideListe));
            for (int16_t n = 0; n <= 120; ++n) {
                const QString nom = ServicesDuDessin.NomAsteroideListe(n).trimmed();
                if (nom.size() > 2) asteroides.insert(nom);
            }
            ASSERT_GT(asteroides.size(), 50);
            int16_t type = 0;
            do {
                Lecteur lecteur(&surface);
                DessinerEnType(type);
                ++types;
                EXPECT_EQ(TypeDessinCarte, type) << "the natal chart drawn in another type than the one chosen";
                parcours::Photographier(carte->Pic[0], types, QStringLiteral("drawing type %1").arg(type), nom);
                const QString quoi = QStringLiteral("type %1: ").arg(type);
                // The points: selected and with a position, against their zones. A dial shows the
                // dial's own selection (the Uranian points, taken while the dial is drawn).
                std::optional<Uranian::ModeDial> dial;
                if (GR::EstDessinCadran(type)) dial.emplace();
                int selection = 0, zones = 0;
                QStringList dehors, sansZone;
                for (int16_t p = 0; p <= 46; ++p) {
                    const bool choisi = FC::PointSelectionne(false, 0, p, 1) &&
                                        LongitudePoint[0][size_t(p)] != kSansValeur &&
                                        LongitudePoint[0][size_t(p)] != kCuspeSansValeur;
                    const int16_t x = Visual::ZonesClic.pointsX[size_t(p + 3)][0][0];
                    const int16_t y = Visual::ZonesClic.pointsY[size_t(p + 3)][0][0];
                    const bool zone = x != 0 || y != 0;
                    selection += choisi;
                    zones += zone && choisi;
                    if (choisi && !zone) sansZone << QString::number(p);
                    if (zone && choisi && !image.contains(surface.VersPixels(QPointF(x, y))))
                        dehors << QString::number(p);
                }
                dial.reset();
                if (zones != selection)
                    fautes[QStringLiteral("type %1: zones").arg(type)] =
                        QStringLiteral("%1 points selected, %2 drawn with a zone; none for %3")
                            .arg(selection)
                            .arg(zones)
                            .arg(sansZone.join(u','));
                if (!dehors.isEmpty())
                    fautes[QStringLiteral("type %1: outside").arg(type)] =
                        QStringLiteral("points ") + dehors.join(u',');
                // The legend line of the options (the house system ...) stands clear of everything.
                const QString legende = GestionCarte::GetLegendeOptions(CommandeCarteFenetre).trimmed();
                if (!legende.isEmpty()) {
                    std::vector<Texte> autres;
                    std::vector<Texte> lignes;
                    for (const Texte& t : lecteur.textes) (t.texte.trimmed() == legende ? lignes : autres).push_back(t);
                    QStringList sur;
                    for (const Texte& l : lignes)
                        for (const Texte& t : autres) {
                            const QRectF c = l.boite & t.boite;
                            if (c.width() > 2 && c.height() > 2) sur << (t.glyphe ? QStringLiteral("glyph") : t.texte);
                        }
                    if (!sur.isEmpty())
                        fautes[QStringLiteral("type %1: legend").arg(type)] =
                            QStringLiteral("\"%1\" under ").arg(legende) + sur.join(QStringLiteral(", "));
                }
                QStringList noms;
                for (const Texte& t : lecteur.textes)
                    if (!t.glyphe && asteroides.contains(t.texte.trimmed())) noms << t.texte.trimmed();
                if (!noms.isEmpty()) {
                    noms.removeDuplicates();
                    fautes[QStringLiteral("type %1: names").arg(type)] =
                        QStringLiteral("asteroids named: ") + noms.join(u',');
                }
                const QStringList piles = Chevauchements(lecteur.textes, 4);
                if (!piles.isEmpty())
                    fautes[QStringLiteral("type %1: texts").arg(type)] =
                        QStringLiteral("%1 piled: ").arg(piles.size()) + piles.mid(0, 6).join(QStringLiteral("; "));
                // On the round wheels (the classic and the crown wheels), no glyph covers another:
                // neither the glyphs of the ring's points nor the glyphs beside them.
                const bool roue = !GR::EstDessinCarre(type) && !GR::EstDessinCadran(type);
                const QStringList glyphes = roue ? GlyphesPiles(lecteur.textes, 2) : QStringList();
                if (!glyphes.isEmpty())
                    fautes[QStringLiteral("type %1: glyphs").arg(type)] =
                        QStringLiteral("%1 piled: ").arg(glyphes.size()) + glyphes.mid(0, 6).join(QStringLiteral("; "));
                type = Visual::TypeDessinSuivant(type);
            } while (type != 0);
        },
        [&] { ThemeDuDemarrage(ligne); });
    EXPECT_EQ(types, 20);
    // The faults found and not mended yet are listed; the list may only shrink.
    parcours::ComparerAvecFautesEnAttente(QString::fromUtf8(attente), fautes);
}

TEST_F(DessinsVisibles, EveryWheelDrawingTypeShowsTheSelectedPointsAndLegibleTexts)
{
    VerifierChaqueType(parcours::kNaissance, VELMOR_TEST_DATA "dessins_en_attente.txt", QStringLiteral("natal"));
}

namespace {

// A second chart whose points crowd other arcs of the wheel, some of them between two angles:
// New York, 4 July 1990 at 21h15 (the chart line of the entry form).
const QString kNewYork =
    QStringLiteral("Client*NY,1990070421.15,074W0023,40N4251,USA #New York,New York City,04W00,F.,,,,");

// Every operation one surface receives, from its last clearing on, one line each: its kind, text,
// font, colour, pen, fill and place in device pixels.
class Enregistreur {
public:
    explicit Enregistreur(const SurfaceDessin* surface)
    {
        SurfaceDessin::Temoin = [this, surface](const SurfaceDessin& s, const PrimitiveDessin& p) {
            if (&s != surface) return;
            if (p.genre == PrimitiveDessin::Genre::Effacement) lignes.clear();
            QString points;
            for (const QPoint& q : p.pointsPixels) points += QStringLiteral(" %1,%2").arg(q.x()).arg(q.y());
            lignes << QStringLiteral("%1 \"%2\" %3 %4%5%6 c%7 p%8/%9 f%10/%11 m%12 (%13,%14)-(%15,%16) r%17,%18 "
                                     "a%19,%20 [%21,%22 %23x%24]%25")
                          .arg(int(p.genre))
                          .arg(p.texte, p.police.Name)
                          .arg(double(p.police.Size))
                          .arg(p.police.Bold ? QStringLiteral(" bold") : QString(),
                               p.police.Italic ? QStringLiteral(" italic") : QString())
                          .arg(p.couleur)
                          .arg(p.plume.Style)
                          .arg(p.plume.Largeur)
                          .arg(p.styleRemplissage)
                          .arg(p.couleurRemplissage)
                          .arg(p.modeTrace)
                          .arg(p.debutPixels.x(), 0, 'f', 2)
                          .arg(p.debutPixels.y(), 0, 'f', 2)
                          .arg(p.finPixels.x(), 0, 'f', 2)
                          .arg(p.finPixels.y(), 0, 'f', 2)
                          .arg(p.rayonXPixels, 0, 'f', 2)
                          .arg(p.rayonYPixels, 0, 'f', 2)
                          .arg(p.angleDebut, 0, 'f', 4)
                          .arg(p.angleFin, 0, 'f', 4)
                          .arg(p.rectPixels.x(), 0, 'f', 2)
                          .arg(p.rectPixels.y(), 0, 'f', 2)
                          .arg(p.rectPixels.width(), 0, 'f', 2)
                          .arg(p.rectPixels.height(), 0, 'f', 2)
                          .arg(points);
        };
    }
    ~Enregistreur() { SurfaceDessin::Temoin = nullptr; }
    Enregistreur(const Enregistreur&) = delete;
    Enregistreur& operator=(const Enregistreur&) = delete;
    QStringList lignes;
};

// The first line where two records part, with its number, or nothing when they are the same.
QString PremiereDifference(const QStringList& a, const QStringList& b)
{
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString x = i < a.size() ? a[i] : QStringLiteral("(nothing)");
        const QString y = i < b.size() ? b[i] : QStringLiteral("(nothing)");
        if (x != y)
            return QStringLiteral("operation %1 of %2 / %3:\n  first  %4\n  second %5")
                .arg(i)
                .arg(a.size())
                .arg(b.size())
                .arg(x, y);
    }
    return {};
}

}  // namespace

TEST_F(DessinsVisibles, EveryWheelDrawingTypeOfAChartOfNewYorkShowsItsGlyphsApart)
{
    VerifierChaqueType(kNewYork, VELMOR_TEST_DATA "dessins_en_attente_new_york.txt", QStringLiteral("new_york"));
}

// Two more charts, those the walks of the menus draw in Lyon and Rome (the chart lines of the entry
// form): their points crowd yet other arcs of the wheel, and a change that spreads the New York
// chart's glyphs apart must not pile theirs.
TEST_F(DessinsVisibles, EveryWheelDrawingTypeOfTheChartsOfLyonAndRomeShowsItsGlyphsApart)
{
    struct Cas {
        const char* ligne;
        const char* attente;
        const char* nom;
    };
    const Cas cas[] = {
        {"Lyonnais*Claire,1978061208.45,004E5100,45N4500,France #Rhone,Lyon,02E00,F.,,,,",
         VELMOR_TEST_DATA "dessins_en_attente_lyon.txt", "lyon"},
        {"Romain*Ettore,1985110321.10,012E2900,41N5400,Italie,Rome,01E00,M.,,,,",
         VELMOR_TEST_DATA "dessins_en_attente_rome.txt", "rome"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        VerifierChaqueType(QString::fromLatin1(c.ligne), c.attente, QString::fromLatin1(c.nom));
    }
}

// The North Indian chart of New York: each angle stands in the diamond of its house, with the
// number of its sign written in that diamond beside the chart's centre. The layout is the usual
// North Indian one (the first house in the top diamond, the houses counted counter-clockwise: the
// fourth in the left diamond, the seventh in the bottom one, the tenth in the right one). The
// signs: for 5 July 1990 01:15 UT at 40N42'51 74W00'23, the sidereal time of Meeus (Astronomical
// Algorithms, 2nd ed., formula 12.4) gives 227.52 degrees, hence MC = atan2(sin LST, cos LST cos e)
// = 19 Scorpio 58 (sign 8) and Ascendant = atan2(cos LST, -(sin LST cos e + tan phi sin e)) =
// 26 Capricorn 20 (sign 10), computed by hand outside the program; FC and Descendant opposite.
TEST_F(DessinsVisibles, TheAnglesOfANorthIndianChartStandInTheDiamondsOfTheirHouses)
{
    enum Cote { Haut, Gauche, Bas, Droite };
    struct Cas {
        int16_t point;
        const char* nom;
        Cote cote;             // the diamond of its house, seen from the chart's centre
        const char* signe;     // the sign number written in that diamond
    };
    const Cas cas[] = {{20, "Ascendant (house 1)", Haut, "10"},
                       {21, "FC (house 4)", Gauche, "2"},
                       {22, "Descendant (house 7)", Bas, "4"},
                       {19, "MC (house 10)", Droite, "8"}};
    const auto coteDe = [](QPointF d) {
        if (std::abs(d.y()) > std::abs(d.x())) return d.y() < 0 ? Haut : Bas;
        return d.x() < 0 ? Gauche : Droite;
    };
    static const char* const kCotes[] = {"top", "left", "bottom", "right"};
    Executer(
        [&](FrmPelwick& fenetre) {
            FrmCarte* carte = OuvrirThemeNatal(fenetre);
            ASSERT_NE(carte, nullptr);
            SurfaceDessin& surface = carte->Pic[0]->Surface();
            Lecteur lecteur(&surface);
            DessinerEnType(18);
            const PaireSimple d = GR1::GetDecalageSurface();
            const QPointF centre = surface.VersPixels(QPointF(d.x, d.y));
            // The sign numbers beside the centre, one for each diamond: the nearest on each side.
            static const QRegularExpression kNumero(QStringLiteral("^\\d{1,2}$"));
            std::map<Cote, std::pair<double, QString>> numeros;
            for (const Texte& t : lecteur.textes) {
                if (t.glyphe || !kNumero.match(t.texte.trimmed()).hasMatch()) continue;
                const QPointF e = t.boite.center() - centre;
                const double distance = std::hypot(e.x(), e.y());
                auto it = numeros.find(coteDe(e));
                if (it == numeros.end() || distance < it->second.first)
                    numeros[coteDe(e)] = {distance, t.texte.trimmed()};
            }
            for (const Cas& c : cas) {
                SCOPED_TRACE(c.nom);
                const int16_t x = Visual::ZonesClic.pointsX[size_t(c.point + 3)][0][0];
                const int16_t y = Visual::ZonesClic.pointsY[size_t(c.point + 3)][0][0];
                ASSERT_TRUE(x != 0 || y != 0) << "no glyph drawn";
                EXPECT_STREQ(kCotes[coteDe(surface.VersPixels(QPointF(x, y)) - centre)], kCotes[c.cote]);
                EXPECT_EQ(numeros[c.cote].second.toStdString(), c.signe)
                    << "the sign number in the " << kCotes[c.cote] << " diamond";
            }
        },
        [] { ThemeDuDemarrage(kNewYork); });
}

// A wheel is drawn from the chart and the options alone: the New York chart drawn in a type, then,
// in a second run of the program for another new user, the Paris chart in the same type, then the
// New York chart again in a third run for a third new user, gives the same drawing, operation for
// operation (the same points selected, spread to the same places, the same labels). The types are
// those whose glyph piles came and went from one run of the checks to the next.
TEST_F(DessinsVisibles, AWheelDrawnAgainAfterAnotherChartIsTheSameDrawing)
{
    struct Cas {
        int16_t type;
        const char* quoi;
    };
    const Cas cas[] = {{0, "classic wheel"}, {2, "crown wheel"}, {4, "classic wheel, labels outside"},
                       {5, "classic wheel, small glyphs"}, {9, "zodiac circle"}};
    // Each run in a home of its own: a new user, as the first run's; the homes stay till the end.
    std::vector<std::unique_ptr<QTemporaryDir>> maisons;
    const auto dessiner = [&](const QString& ligne, bool autreMaison) {
        std::map<int16_t, QStringList> dessins;
        MaisonEssai environnement;
        if (autreMaison) {
            maisons.push_back(std::make_unique<QTemporaryDir>());
            environnement.Entrer(maisons.back()->path(), {"PATH"});
        }
        Executer(
            [&](FrmPelwick& fenetre) {
                FrmCarte* carte = OuvrirThemeNatal(fenetre);
                ASSERT_NE(carte, nullptr);
                for (const Cas& c : cas) {
                    Enregistreur enregistreur(&carte->Pic[0]->Surface());
                    DessinerEnType(c.type);
                    dessins[c.type] = enregistreur.lignes;
                }
                // The option-set menu marks the current options file, as when the user opens it.
                OPNEW::CocherJeuOptionsCourant();
            },
            [&] { ThemeDuDemarrage(ligne); });
        environnement.Restaurer();
        return dessins;
    };
    const std::map<int16_t, QStringList> premier = dessiner(kNewYork, false);
    dessiner(parcours::kNaissance, true);
    const std::map<int16_t, QStringList> second = dessiner(kNewYork, true);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        ASSERT_TRUE(premier.count(c.type) && second.count(c.type));
        EXPECT_GT(premier.at(c.type).size(), 100) << "type " << c.type << " drew almost nothing";
        const QString difference = PremiereDifference(premier.at(c.type), second.at(c.type));
        EXPECT_TRUE(difference.isEmpty()) << "type " << c.type << ", " << qPrintable(difference);
    }
}



namespace {

// What a surface shows of a chart: its degree labels ("08", "27R") and its glyphs of the symbol
// fonts (by character code), each list sorted, from the surface's last clearing on.
struct Contenu {
    QStringList degres, glyphes;
};

// The contents of every surface drawn on while it lives.
class Releve {
public:
    Releve()
    {
        SurfaceDessin::Temoin = [this](const SurfaceDessin& s, const PrimitiveDessin& p) {
            Contenu& c = contenus[&s];
            if (p.genre == PrimitiveDessin::Genre::Effacement) c = Contenu{};
            if (p.genre != PrimitiveDessin::Genre::Texte || p.texte.trimmed().isEmpty()) return;
            if (p.police.Name.startsWith(QStringLiteral("Velmor"))) {
                QString codes;
                for (QChar ch : p.texte) codes += QString::number(ch.unicode(), 16);
                c.glyphes << codes;
            } else if (kDegre.match(p.texte.trimmed()).hasMatch()) {
                c.degres << p.texte.trimmed();
            }
        };
    }
    ~Releve() { SurfaceDessin::Temoin = nullptr; }
    Releve(const Releve&) = delete;
    Releve& operator=(const Releve&) = delete;
    Contenu Trie(const SurfaceDessin* s)
    {
        Contenu c = contenus[s];
        c.degres.sort();
        c.glyphes.sort();
        return c;
    }
    std::map<const SurfaceDessin*, Contenu> contenus;

private:
    inline static const QRegularExpression kDegre{QStringLiteral("^\\d{1,2}R?$")};
};

}  // namespace

// A chart window of two levels (the natal chart and the transits of 1 March 2000, as a row of a
// transit table opens them), as the row leaves it and with its levels drawn as the two rings of one
// wheel (the superposed presentation), printed to PDF: the page shows what the window shows, the
// same degree labels and the same glyphs (the window's chart marker, a control of the window,
// aside), the heading of each level named.
TEST_F(DessinsVisibles, APrintedTwoLevelChartShowsWhatItsWindowShows)
{
    for (const bool anneaux : {false, true}) {
        SCOPED_TRACE(anneaux ? "two rings" : "as the row opens it");
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        const QString pdf = dossier.filePath(QStringLiteral("deux.pdf"));
        Executer(
            [&](FrmPelwick& fenetre) {
                parcours::ViderZone(fenetre);
                MontrerThemeNatal();
                EvenementLigne::Plan plan;
                plan.ouvrir = true;
                plan.genre = 106;
                plan.niveaux = 2;
                plan.commande = 74;
                plan.slot = 2;
                plan.date = 36584.5;   // 1 March 2000
                plan.transits = true;
                ActionLigneTableau::Executer(plan);
                QApplication::processEvents();
                ASSERT_EQ(NombreNiveauxFenetre, 2);
                if (anneaux) {
                    TypeDisposition = 1;
                    AS::DisposerNiveaux();
                }
                FrmCarte* carte = GestionCarte::FenetreCourante();
                ASSERT_NE(carte, nullptr);
                Releve releve;
                CommandeCourante = 127;
                AS::Reafficher(0, true);
                QApplication::processEvents();
                if (anneaux) EXPECT_EQ(NombreAnneaux, 2);
                Contenu ecran = releve.Trie(&carte->Pic[0]->Surface());
                ecran.glyphes.removeAll(QStringLiteral("f08c"));
                ASSERT_FALSE(ecran.degres.isEmpty());
                releve.contenus.clear();
                ASSERT_TRUE(ImpressionCarteFenetres::ImprimerCarteVersPdf(pdf));
                std::vector<Contenu> papiers;
                for (const auto& [s, c] : releve.contenus)
                    if (s != &carte->Pic[0]->Surface()) papiers.push_back(releve.Trie(s));
                ASSERT_EQ(papiers.size(), 1u);
                EXPECT_EQ(papiers[0].degres.join(u' '), ecran.degres.join(u' '));
                EXPECT_EQ(papiers[0].glyphes.join(u' '), ecran.glyphes.join(u' '));
            },
            [] { ThemeDuDemarrage(parcours::kNaissance); });
    }
}


// The natal chart printed with the printer's own title layout (the printer options' title setting;
// the window keeps its corners): in line, the page carries the chart's data line above the wheel
// (the birth data of the chart line in the words of langlib/texts/FR.txt) and the names and the
// technique on one line; in the corners, the names at the top left and the day and place along the
// page's foot, at one size. The printed page wrote the window's corners whatever the setting.
TEST_F(DessinsVisibles, APrintedChartFollowsThePrintersTitleLayout)
{
    const QString ligne = QStringLiteral("Thème Natal : Lundi 15.Mar.1965 14h 30 (13h 30 T.U.), 2E21 - 48N52  Paris");
    Executer(
        [&](FrmPelwick& fenetre) {
            parcours::ViderZone(fenetre);
            MontrerThemeNatal();
            FrmCarte* carte = GestionCarte::FenetreCourante();
            ASSERT_NE(carte, nullptr);
            QSet<const SurfaceDessin*> ecrans;
            for (size_t i = 0; i < 3; ++i) ecrans << &carte->Pic[i]->Surface();
            std::map<QString, std::pair<QRectF, float>> textes;   // text -> its box on the page, its size
            SurfaceDessin::Temoin = [&](const SurfaceDessin& sf, const PrimitiveDessin& pr) {
                if (ecrans.contains(&sf)) return;
                if (pr.genre == PrimitiveDessin::Genre::Effacement) textes.clear();
                if (pr.genre == PrimitiveDessin::Genre::Texte)
                    textes[pr.texte.trimmed()] = {pr.rectPixels, pr.police.Size};
            };
            const auto imprime = [&](int16_t disposition) {
                const Restaurer<int16_t> option(OptInt[61]);
                OptInt[61] = disposition;
                textes.clear();
                QTemporaryDir dossier;
                return dossier.isValid() &&
                       ImpressionCarteFenetres::ImprimerCarteVersPdf(dossier.filePath(QStringLiteral("titres.pdf")));
            };
            const auto debut = [&](const QString& t) {
                return std::find_if(textes.begin(), textes.end(), [&](const auto& e) { return e.first.startsWith(t); });
            };
            const auto tous = [&] {
                QStringList l;
                for (const auto& e : textes) l << e.first;
                return l.join(u'|').toStdString();
            };
            const bool enLigne = imprime(1);
            ASSERT_TRUE(enLigne);
            EXPECT_TRUE(debut(ligne) != textes.end()) << tous();
            const bool coins = imprime(0);
            SurfaceDessin::Temoin = nullptr;
            ASSERT_TRUE(coins);
            EXPECT_TRUE(debut(ligne) == textes.end()) << tous();
            const auto jour = debut(QStringLiteral("Lundi 15.Mar.1965 14h 30"));
            const auto lieu = debut(QStringLiteral("2E21 - 48N52  Paris"));
            ASSERT_TRUE(jour != textes.end()) << tous();
            ASSERT_TRUE(lieu != textes.end()) << tous();
            EXPECT_TRUE(textes.contains(QStringLiteral("Jean Raroza"))) << tous();
            EXPECT_NEAR(jour->second.second, lieu->second.second, 0.05 * lieu->second.second);
        },
        [] { ThemeDuDemarrage(parcours::kNaissance); });
}

// The natal chart printed with the table that accompanies charts below it (the planets' positions
// table, command 47, in the options' accompanying-table setting): no text of the wheel or of its
// heading stands in the table's area (the box of the table's texts).
TEST_F(DessinsVisibles, AChartPrintedAboveItsTableKeepsItsLabelsOutOfTheTable)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    Executer(
        [&](FrmPelwick& fenetre) {
            parcours::ViderZone(fenetre);
            MontrerThemeNatal();
            const Restaurer<int16_t> tableau(OptInt[66]);
            OptInt[66] = 47;
            std::vector<Texte> carte;
            QRectF table;
            int lignes = 0;
            const SurfaceDessin* ecran = &GestionCarte::FenetreCourante()->Pic[0]->Surface();
            SurfaceDessin::Temoin = [&](const SurfaceDessin& s, const PrimitiveDessin& p) {
                if (&s == ecran || p.genre != PrimitiveDessin::Genre::Texte || p.texte.trimmed().isEmpty()) return;
                if (!p.rectPixels.isValid()) return;
                if (DessinCarteEnCours) {
                    table |= p.rectPixels;
                    ++lignes;
                } else {
                    carte.push_back({p.rectPixels, p.texte, p.police.Name.startsWith(QStringLiteral("Velmor"))});
                }
            };
            const bool imprime =
                ImpressionCarteFenetres::ImprimerCarteVersPdf(dossier.filePath(QStringLiteral("table.pdf")));
            SurfaceDessin::Temoin = nullptr;
            ASSERT_TRUE(imprime);
            ASSERT_GT(lignes, 20) << "no table printed below the chart";
            ASSERT_GT(carte.size(), 30u);
            QStringList dedans;
            for (const Texte& t : carte) {
                const QRectF c = t.boite & table;
                if (c.width() > 1 && c.height() > 1) dedans << (t.glyphe ? QStringLiteral("glyph") : t.texte);
            }
            EXPECT_TRUE(dedans.isEmpty()) << "in the table's rows: " << qPrintable(dedans.join(QStringLiteral(", ")));
        },
        [] { ThemeDuDemarrage(parcours::kNaissance); });
}

}  // namespace essai_dessins_visibles

