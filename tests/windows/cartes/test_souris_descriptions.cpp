// The descriptions under the moving mouse (tooltip, contextual window, the switch of the advanced
// options and the options preview), the list items joined under the mouse, and the circular
// figure's points picked, followed by an inverted marker and dropped.
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/GestionFontes.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "drawing/EtatDessin.h"
#include "drawing/FichierListePoints.h"
#include "drawing/ZonesClic.h"
#include "windows/FenetresCarte.h"
#include "windows/SourisCarte.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"
#include "platform/SurfaceEnregistreuse.h"
#include "techniques/Uranien.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace essai_souris_descriptions {

namespace {

using namespace Visual;

// Fixture that puts the program's global state into one known setting: a chart in slot 0 with a
// single clickable point, number 4, at (100, 100). The services that would show a text push it
// into bulles (tooltip) or fenetre (contextual window) instead, so a test moves the mouse and then
// counts and reads the texts.
class SourisDescriptions : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_temp.isValid());
        DossierTemp = m_temp.path() + u'/';
        m_options = OptInt;
        m_fichier77 = OptionsVoisins::Fichiers(77);
        OptionsVoisins::DefinirFichiers(77, QString());
        ServicesSouris = ServicesSourisCarte{};
        // The services capture this fixture, so TearDown has to replace them before the object
        // goes away.
        ServicesSouris.InfoBulle = [this](const QString& t) { bulles.push_back(t); };
        ServicesSouris.InfoContextuelle = [this](const QString& t) { fenetre.push_back(t); };
        ServicesZones = ServicesZonesClic{};
        ServicesDescriptions = ServicesDescriptionsCarte{};
        ZonesClic = ZonesClicType{};
        InfoContextuelleOuverte = false;
        CommandeFenetre = CommandeCarte = CommandeCourante = 78;
        // 345 stands for an empty level: only level 0 holds a chart.
        CommandesNiveaux = {78, 345, 345, 345};
        SaisiesNiveaux = {0, 1, 3, 3};
        NiveauCourant = SlotCourant = 0;
        TypeDessinCarte = 0;
        ModeAffichage = 0;
        RapportVertical[0] = 1;
        DecalageEcran = {};
        RayonClicDefaut = 15;
        GestionCarte::CommandeApercu = 254;
        // Far from every position used below, so that the first move of a test is never taken for
        // one that is too short to be described.
        DernierPointInfoBulle = {-1000, -1000};
        // 0 sends the description to the tooltip, 1 to the contextual window.
        OptInt[262] = 0;
        LongitudePoint[0][4] = 100 * Vb::Degre;
        MemoriserZoneClic(ZonePoint, 4, 100, 100, 10);
    }
    void TearDown() override
    {
        // The whole option table is put back, so a test may change any entry without restoring it
        // itself.
        OptInt = m_options;
        OptionsVoisins::DefinirFichiers(77, m_fichier77);
        ServicesSouris = ServicesSourisCarte{};
        ServicesDescriptions = ServicesDescriptionsCarte{};
        ZonesClic = ZonesClicType{};
        GestionCarte::CommandeApercu = 254;
        IndexZoneTrouvee = -1;
        TypeZoneTrouvee = 0;
    }
    QTemporaryDir m_temp;
    decltype(OptInt) m_options{};
    QString m_fichier77;
    std::vector<QString> bulles, fenetre;
    SurfaceEnregistreuse surface{QSize(100, 100)};
};

TEST_F(SourisDescriptions, TheMouseOverAPointShowsItsShortDescriptionOnceItHasMoved)
{
    // After the surface and the next number come the button held (0 for none), the key state (2
    // for Ctrl) and the position.
    SourisDeplacee(surface, 0, 0, 0, 101, 100);
    ASSERT_EQ(bulles.size(), 1u);
    EXPECT_TRUE(bulles[0].startsWith(GestionOptions::NomPoint(4).toUpper())) << bulles[0].toStdString();
    EXPECT_EQ(InfoBulleCourante, bulles[0]);
    // Less than 2.5 units further: nothing is computed again.
    SourisDeplacee(surface, 0, 0, 0, 102, 101);
    EXPECT_EQ(bulles.size(), 1u);
    // This is 3 units from (101, 100), the last place described, but only about 2.2 from the
    // skipped (102, 101). The distance must therefore be measured from the last described place,
    // or a slow mouse would never renew its tooltip.
    SourisDeplacee(surface, 0, 0, 0, 104, 100);
    EXPECT_EQ(bulles.size(), 2u);
}

TEST_F(SourisDescriptions, DescriptionsWriteTheSignAsTextWhenTheSymbolFontIsInUse)
{
    // The result of the zone search is set by hand, so GetTexteZone is tested without any mouse
    // move.
    TypeZoneTrouvee = ZonePoint;
    IndexZoneTrouvee = 4;
    // 255 = 8 * 30 + 15, that is 15 degrees of the ninth sign.
    LongitudePoint[0][4] = 255 * Vb::Degre;
    const bool fonte = AvecFonteSymboles;
    AvecFonteSymboles = false;
    const QString texte = GetTexteZone(true, true).Texte;
    ASSERT_FALSE(texte.isEmpty());
    // A tooltip shows plain text: the sign of the position is named, never a glyph code of the
    // symbol font.
    AvecFonteSymboles = true;
    const QString avecFonte = GetTexteZone(true, true).Texte;
    EXPECT_EQ(avecFonte, texte);
    EXPECT_FALSE(avecFonte.contains(QStringLiteral("@&")));
    // Symbol fonts place their glyphs in the private range F000 to F0FF, which a plain text
    // control cannot be expected to draw.
    for (QChar c : avecFonte) EXPECT_FALSE(c.unicode() >= 0xF000 && c.unicode() <= 0xF0FF) << avecFonte.toStdString();
    EXPECT_TRUE(AvecFonteSymboles);   // the flag is put back
    AvecFonteSymboles = fonte;
}

TEST_F(SourisDescriptions, TheSunPositionsOfAFileAreDescribedFromTheCommandsOwnTable)
{
    TypeZoneTrouvee = ZonePoint;
    IndexZoneTrouvee = 4;
    LongitudePoint[0][4] = 255 * Vb::Degre;
    const QString natal = GetTexteZone(true, false).Texte;
    const QString nomNatal = GestionOptions::NomPoint(4).toUpper();
    ASSERT_TRUE(natal.startsWith(nomNatal));
    // The two texts begin with different names, so only what follows the name can be compared; it
    // is kept here as the reference for the table's position.
    const QString position = natal.mid(nomNatal.size());   // 15 degrees of the ninth sign
    // The same point under the file's Sun positions: its position is the table's (the file's
    // chart of that number names it), not the slot's point at 100 degrees.
    CommandeCarte = CommandeFenetre = kCommandePositionsFichier;
    LongitudePoint[0][4] = 100 * Vb::Degre;
    // The point number is the index in this table: point 4 reads the fifth and last entry, so a
    // count of 5 just includes it.
    PositionsSoleilFichier = {0.0, 0.0, 0.0, 0.0, 255 * Vb::Degre};
    NbPositionsSoleilFichier = 5;
    const QString fichier = GetTexteZone(true, false).Texte;
    EXPECT_TRUE(fichier.endsWith(position)) << fichier.toStdString() << " / " << natal.toStdString();
    // A point beyond the charts held is out of bounds; beyond 15 it is not described at all.
    IndexZoneTrouvee = 6;
    // Index 6 is past the five positions held but not past 15, so a text still comes, beginning
    // with the out-of-bounds message.
    EXPECT_TRUE(GetTexteZone(true, false).Texte.startsWith(Ressources::Texte(5348)));
    IndexZoneTrouvee = 16;
    EXPECT_TRUE(GetTexteZone(true, true).Texte.isEmpty());
    // The fixture does not reset this table or its count, so the test empties them itself for
    // those that follow.
    NbPositionsSoleilFichier = 0;
    PositionsSoleilFichier.clear();
}

TEST_F(SourisDescriptions, TheSwitchThePreviewAndTheCommandDecideWhetherTheMouseDescribes)
{
    struct Cas {
        const char* nom;
        QString ligne77;
        int16_t apercu;
        int16_t commande;
        int attendues;
        // True when the tooltip must be the fixed text 4827 instead of the point's description.
        bool texteApercu;
    };
    const Cas cas[] = {
        {"wheel", QString(), 254, 78, 1, false},
        {"switched off", QStringLiteral("y"), 254, 78, 0, false},
        {"switched off, upper case", QStringLiteral("Yes"), 254, 78, 0, false},
        {"other first letter", QStringLiteral("n"), 254, 78, 1, false},
        {"options preview", QString(), 300, 78, 1, true},
        {"a table command", QString(), 254, 1, 0, false},
        {"septenary diagram", QString(), 254, 458, 1, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        bulles.clear();
        // Each case moves to the same place; without this reset, the cases after the first would
        // be skipped as moves of less than 2.5 units.
        DernierPointInfoBulle = {-1000, -1000};
        OptionsVoisins::DefinirFichiers(77, c.ligne77);
        GestionCarte::CommandeApercu = c.apercu;
        CommandeFenetre = c.commande;
        SourisDeplacee(surface, 0, 0, 0, 101, 100);
        ASSERT_EQ(int(bulles.size()), c.attendues);
        // The comparison works both ways: the preview must show text 4827 and the other described
        // cases must not.
        if (c.attendues == 1) { EXPECT_EQ(bulles[0] == Ressources::Texte(4827), c.texteApercu); }
    }
}

TEST_F(SourisDescriptions, TheContextualModeFillsTheWindowWithTheDetailedText)
{
    OptInt[262] = 1;
    SourisDeplacee(surface, 0, 0, 0, 101, 100);
    ASSERT_EQ(fenetre.size(), 1u);
    EXPECT_TRUE(fenetre[0].endsWith(u'\n'));
    EXPECT_TRUE(fenetre[0].contains(QString(20, u'-'))) << "the detailed text with its dignities";
    EXPECT_TRUE(bulles.empty());
    EXPECT_TRUE(InfoContextuelleOuverte);
    // Over the background the window closes and the (empty) tooltip is set.
    SourisDeplacee(surface, 0, 0, 0, 400, 400);
    // Closing goes through the same service as filling: a second call, with an empty text.
    ASSERT_EQ(fenetre.size(), 2u);
    EXPECT_TRUE(fenetre[1].isEmpty());
    EXPECT_FALSE(InfoContextuelleOuverte);
    ASSERT_EQ(bulles.size(), 1u);
    EXPECT_TRUE(bulles[0].isEmpty());
}

TEST_F(SourisDescriptions, CtrlAloneUsesTheContextualWindowForOneMove)
{
    SourisDeplacee(surface, 0, 0, 2, 101, 100);
    EXPECT_EQ(fenetre.size(), 1u);
    // Ctrl acts for the move alone and leaves the stored option at the tooltip.
    EXPECT_EQ(OptInt[262], 0);
    SourisDeplacee(surface, 0, 0, 0, 104, 100);
    EXPECT_EQ(bulles.size(), 1u) << "back to the tooltip";
}

TEST_F(SourisDescriptions, ListItemsUnderTheMouseAreJoined)
{
    // The records are laid end to end in the list file; the zones below number them from 1, so
    // Algol is 1 and Sirius 3.
    QByteArray octets;
    for (const char* nom : {"Algol", "Capella", "Sirius"}) {
        FichierListePoints::PointListe p;
        p.Nom = QString::fromLatin1(nom);
        p.TypePoint = 1;
        p.Valeur1 = float(10 * Vb::Degre);
        octets += FichierListePoints::Encoder(p);
        QFile f(DossierTemp + QStringLiteral("ListeCarte00.tmp"));
    }
    QFile f(DossierTemp + QStringLiteral("ListeCarte00.tmp"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
    // Closed before the mouse moves, so that the records are on disk when the file is read.
    f.close();
    ServicesZones.NombrePointsListe = [] { return int16_t(3); };
    // Two stars at the same place under the mouse, the third far away.
    MemoriserZoneClic(ZoneListe, 1, 300, 300, 10);
    MemoriserZoneClic(ZoneListe, 2, 301, 300, 10);
    MemoriserZoneClic(ZoneListe, 3, 600, 600, 10);
    SourisDeplacee(surface, 0, 0, 0, 300, 300);
    ASSERT_FALSE(bulles.empty());
    const QString t = bulles.back();
    EXPECT_TRUE(t.contains(QStringLiteral(" : Algol ++ "))) << t.toStdString();
    EXPECT_TRUE(t.endsWith(QStringLiteral(" : Capella")));
    EXPECT_FALSE(t.contains(QStringLiteral("Sirius")));
}

// Fixture for command 306, where points are found by their centres in ZonesClic rather than by the
// stored click zones. Each redraw request records the centre of point 2 at that moment, which
// shows whether the centre was moved before the figure was drawn.
class FigureCirculaire : public SourisDescriptions {
protected:
    void SetUp() override
    {
        SourisDescriptions::SetUp();
        // Drops the zone of point 4 that the base SetUp has just stored, hence the order.
        ZonesClic = ZonesClicType{};
        CommandeFenetre = CommandeCarte = CommandeCourante = 306;
        IndexZoneTrouvee = -1;
        // The figure is drawn again from the centres as they stand.
        ServicesSouris.DessinerFigureCirculaire = [this] {
            figures.push_back({ZonesClic.pointsX[size_t(3 + 2)][0][0], ZonesClic.pointsY[size_t(3 + 2)][0][0]});
        };
    }
    // The centre of point p of slot 0, view 0, as the figure writes it.
    static void Centre(int16_t p, int16_t x, int16_t y)
    {
        // Centres are stored three places further than the point number: point 2 is at index 5.
        ZonesClic.pointsX[size_t(p + 3)][0][0] = x;
        ZonesClic.pointsY[size_t(p + 3)][0][0] = y;
    }
    std::vector<std::pair<int16_t, int16_t>> figures;
};

TEST_F(FigureCirculaire, APointIsPickedWithinTwiceTheClickRadius)
{
    Centre(0, 100, 100);
    Centre(2, 120, 100);
    Centre(5, 400, 30000);   // not shown
    struct Cas {
        float x, y;
        int16_t point;
    };
    // Within 30 units of a centre; the last point that matches wins.
    const Cas cas[] = {{100, 100, 2}, {75, 100, 0}, {70, 100, -1}, {149, 100, 2}, {150, 100, -1}, {400, 30000, -1}};
    // With a click radius of 15 the limit is 30, itself excluded. At x = 100 points 0 and 2 are 0
    // and 20 away and the later one wins, although it is farther; x = 75 is 25 from point 0 and 45
    // from point 2; x = 70 and x = 150 are exactly 30 away and pick nothing. An ordinate of 30000
    // is refused even with the mouse on the centre.
    for (const Cas& c : cas) EXPECT_EQ(PointFigureSousSouris(c.x, c.y), c.point) << c.x << "," << c.y;
}

TEST_F(FigureCirculaire, ThePickedPointFollowsTheMouseAndIsDroppedWhereReleased)
{
    Centre(2, 120, 100);
    // The press is 2 units from the centre of point 2. Its number stays in IndexZoneTrouvee until
    // the release, which is how the moves know what they drag.
    SourisEnfoncee(surface, 0, 1, 0, 118, 100);
    ASSERT_EQ(IndexZoneTrouvee, 2);
    // Forgets whatever the press drew, so that only the markers of the moves are counted.
    surface.Vider();
    SourisDeplacee(surface, 0, 1, 0, 200, 150);
    SourisDeplacee(surface, 0, 1, 0, 210, 160);
    std::vector<PrimitiveDessin> cercles;
    for (const PrimitiveDessin& p : surface.Primitives())
        if (p.genre == PrimitiveDessin::Genre::Ellipse) cercles.push_back(p);
    // First move: the new marker only; second: the old one erased, then the new one.
    ASSERT_EQ(cercles.size(), 3u);
    for (const PrimitiveDessin& p : cercles) {
        // Mode 6 inverts the pixels: drawing the same circle a second time restores what was under
        // it, so the erasing circle must repeat the former centre and radius exactly.
        EXPECT_EQ(p.modeTrace, 6);
        EXPECT_DOUBLE_EQ(p.rayon, 30);
    }
    EXPECT_EQ(cercles[0].debut, QPointF(200, 150));
    EXPECT_EQ(cercles[1].debut, QPointF(200, 150));
    EXPECT_EQ(cercles[2].debut, QPointF(210, 160));
    EXPECT_EQ(surface.DrawMode(), 13) << "the drawing mode is put back";
    EXPECT_EQ(IndexZoneTrouvee, 2);
    SourisRelachee(surface, 0, 1, 0, 210, 160);
    // One redraw for the whole drag: the moves only draw markers, and the release asks for the
    // figure.
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(figures[0], std::make_pair(int16_t(210), int16_t(160)));
    EXPECT_EQ(SlotCourant, 0);
    EXPECT_EQ(IndexZoneTrouvee, -1);
    // A move without a selected point draws no marker.
    surface.Vider();
    // The button is still held, but the release has cleared the selection.
    SourisDeplacee(surface, 0, 1, 0, 220, 160);
    EXPECT_TRUE(surface.Primitives().isEmpty());
}

TEST_F(FigureCirculaire, APressAwayFromEveryPointSelectsNothing)
{
    Centre(2, 120, 100);
    SourisEnfoncee(surface, 0, 1, 0, 300, 300);
    EXPECT_EQ(IndexZoneTrouvee, -1);
    // A release with nothing selected must neither redraw the figure nor write the mouse position
    // into a centre.
    SourisRelachee(surface, 0, 1, 0, 300, 300);
    EXPECT_TRUE(figures.empty());
    EXPECT_EQ(ZonesClic.pointsX[5][0][0], 120);
    EXPECT_EQ(ZonesClic.pointsY[5][0][0], 100);
}

}  // namespace

}  // namespace essai_souris_descriptions
