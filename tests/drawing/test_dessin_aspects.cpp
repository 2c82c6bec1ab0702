// The aspect lines of the wheel: which points a line joins, its colour and dash style, the
// conjunction marks and ribbons, the triangles, the radii of the aspect disc, what each level
// keeps for a redraw, and the slot rule of the date searches.
#include "FixtureDessin.h"

#include "astro/Aspects.h"
#include "astro/CodesAspects.h"
#include "astro/FiguresAspects.h"
#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "drawing/DessinAspects.h"
#include "drawing/FiguresDessin.h"
#include "drawing/GeometrieRoue.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Orbes.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>

namespace essai_dessin_aspects {

namespace {

using G = PrimitiveDessin::Genre;
constexpr double kDeg = 0.017453292519943306;

// A chart of four planets: Sun 10, Moon 13 (conjunction), Mars 130 (trine to the Sun), Jupiter
// 190 (opposition to the Sun).
class DessinAspects : public FixtureDessin {
protected:
    void SetUp() override
    {
        FixtureDessin::SetUp();
        m_optStr = OptStr;
        OptInt2.fill(0);
        OptCouleur.fill(0);
        OptStr[10] = QString(47, u'0');
        OptStr[11] = QString(47, u'0');
        FC::InstallerTableauxOptions(OptInt.data(), static_cast<int>(OptInt.size()), OptStr.data(),
                                     static_cast<int>(OptStr.size()));
        for (auto [code, orbe] : {std::pair{1, 8}, {7, 8}, {5, 6}, {4, 6}, {3, 4}, {2, 2}, {6, 2}})
            OptInt2[static_cast<size_t>(17 + code)] = static_cast<int16_t>(orbe * 10);
        OptInt2[70] = OptInt2[71] = 100;
        for (int16_t code : {1, 3, 4, 5, 7})
            OptCouleur[static_cast<size_t>(GestionOptions::IndexCouleurPoint(code))] = 0x100 * code + 7;
        OptCouleur[238] = 0x00AA00;   // dissociate aspects
        OptCouleur[241] = 0xFFFFFF;   // background
        OptCouleur[180] = 0x123456;   // ribbons
        CommandeCarte = CommandeCourante = CommandePrecedente = 78;
        CommandesNiveaux = {78, 345, 345, 345};
        SaisiesNiveaux = {0, 1, 3, 3};
        CommandeAuxiliaire = CommandeSecondaire = 0;
        SlotsAspects[0] = SlotsAspects[1] = 0;
        RechercheDatesActive = ForcerSlotNatal = false;
        ListeAspectsBloquee = false;
        TypeDessinCarte = 0;
        TypeDisposition = 0;
        NombreNiveauxFenetre = 1;
        NombreRouesVisibles = 1;
        ContenuCentreRoue = 0;
        RotationSlot = {0, 0, 0, 0};
        EchelleCarte = 1;
        RayonFinAspects = 250;
        RayonCercleAspects = 260;
        AspectDissocieCourant = 0;
        SlotCourant = 0;
        for (int s = 0; s < kNombreSlots; ++s) {
            LongitudePoint[s].fill(0);
            LatitudePoint[s].fill(0);
            VitessePoint[s].fill(static_cast<float>(kSansValeur));
            DernierIndexOrdre[size_t(s)] = 46;
            for (int16_t r = 0; r < 47; ++r) OrdrePointsSlot[s][r] = r;
        }
        ASP::ServicesVoisinsAspects = {};
        ASP::ServicesVoisinsAspects.DessinerLigneAspect = [](const ASP::SortieAspect& a) {
            ASP::DessinerAspectTrouve(a);
        };
        ASP::ServicesAspectsRoue = {};
        ASP::AspectsDesNiveaux = {};
        AncragesAspects = {};
        Planete(0, 10);
        Planete(1, 13);
        Planete(4, 130);
        Planete(5, 190);
        ASP::EffacerListeAspects();
    }
    void TearDown() override
    {
        ASP::ServicesVoisinsAspects = {};
        FC::InstallerTableauxOptions(nullptr, 0, nullptr, 0);
        OptStr = m_optStr;
        TypeDessinCarte = 0;
        NiveauCourant = 0;
        FixtureDessin::TearDown();
    }
    static void Planete(int16_t p, double degres)
    {
        LongitudePoint[0][static_cast<size_t>(p)] = degres * kDeg;
        OptStr[10][p] = u'2';
        OptStr[11][p] = u'2';
    }
    // The point at a longitude on the circle of the aspect lines (rotation 0).
    static QPointF Bout(double degres, double rayon = 250)
    {
        return {rayon * std::cos(-degres * kDeg), rayon * std::sin(-degres * kDeg)};
    }
    static bool Proche(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()) < 0.01; }
    // The segments of a colour that run along the line from a to b.
    QList<PrimitiveDessin> Segments(int32_t couleur) const
    {
        QList<PrimitiveDessin> r;
        for (const auto& p : DeGenre(*ecran, G::Segment))
            if (p.couleur == couleur) r << p;
        return r;
    }
    static int32_t Couleur(int16_t code) {
        return OptCouleur[static_cast<size_t>(GestionOptions::IndexCouleurPoint(code))];
    }

private:
    decltype(OptStr) m_optStr;
};

TEST_F(DessinAspects, LinesJoinTheAspectedPointsInTheAspectColour)
{
    ASP::DessinerAspects(false, -16, 0);
    ASSERT_GE(NbAspects, 3);

    // The trine Sun-Mars and the trine Moon-Mars: one plain segment each, in the trine's colour.
    const auto trigones = Segments(Couleur(5));
    ASSERT_EQ(trigones.size(), 2);
    auto joint = [](const PrimitiveDessin& s, QPointF a, QPointF b) {
        return (Proche(s.debut, a) && Proche(s.fin, b)) || (Proche(s.debut, b) && Proche(s.fin, a));
    };
    EXPECT_TRUE(joint(trigones[0], Bout(10), Bout(130)) || joint(trigones[1], Bout(10), Bout(130)));
    EXPECT_TRUE(joint(trigones[0], Bout(13), Bout(130)) || joint(trigones[1], Bout(13), Bout(130)));

    // The oppositions Sun-Jupiter and Moon-Jupiter.
    const auto oppositions = Segments(Couleur(7));
    ASSERT_EQ(oppositions.size(), 2);
    EXPECT_TRUE(joint(oppositions[0], Bout(10), Bout(190)) || joint(oppositions[1], Bout(10), Bout(190)));

    // The conjunction has no line; with the small-circle mark it is a circle between the two
    // points on the radius of the marks.
    EXPECT_TRUE(Segments(Couleur(1)).isEmpty());
    EXPECT_FLOAT_EQ(ASP::RayonMarquesConjonction, 242);
}

TEST_F(DessinAspects, ConjunctionMarkSitsBetweenThePoints)
{
    OptInt2[148] = 1;
    ASP::DessinerAspects(false, -16, 0);
    QList<PrimitiveDessin> cercles;
    for (const auto& e : DeGenre(*ecran, G::Ellipse))
        if (e.couleur == Couleur(1)) cercles << e;
    ASSERT_EQ(cercles.size(), 1);
    EXPECT_NEAR(cercles[0].rayon, 6, 1e-6);
    EXPECT_TRUE(Proche(cercles[0].debut, Bout(11.5, 242))) << cercles[0].debut.x() << " " << cercles[0].debut.y();
}

TEST_F(DessinAspects, HarmonyGivesTheDashStyleAndDissociateItsColour)
{
    struct Cas {
        int16_t harmonie;
        bool dissocie;
        int segments;   // for a line of 500 units along the x axis
        int32_t couleur;
    };
    ASP::ModeTraceAspects = true;
    const Cas cas[] = {
        {0, false, 1, Couleur(4)}, {1, false, -1, Couleur(4)}, {2, false, -2, Couleur(4)}, {0, true, 1, 0x00AA00}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "harmony " << c.harmonie << " dissociate " << c.dissocie);
        ecran->Vider();
        OptInt2[147 + 4] = c.harmonie;
        AspectCourant = 4;
        AspectDissocieCourant = c.dissocie ? -1 : 0;
        ASP::DessinerLigneAspect(0, 0, 0, 0, 0, 180);
        const auto s = DeGenre(*ecran, G::Segment);
        ASSERT_FALSE(s.isEmpty());
        for (const auto& p : s) EXPECT_EQ(p.couleur, c.couleur);
        if (c.segments > 0) {
            EXPECT_EQ(s.size(), c.segments);
        } else {
            // Dashes: many short pieces; dash and dot: two pieces a period.
            EXPECT_GT(s.size(), 4);
            if (c.segments == -2) { EXPECT_EQ(s.size() % 2, 0); }
        }
    }
    // Erasing: plain, in the background colour.
    ecran->Vider();
    ASP::ModeTraceAspects = false;
    OptInt2[147 + 4] = 1;
    ASP::DessinerLigneAspect(0, 0, 0, 0, 0, 180);
    const auto s = DeGenre(*ecran, G::Segment);
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(s[0].couleur, 0xFFFFFF);
    AspectDissocieCourant = 0;
}

TEST_F(DessinAspects, GlyphInTheMiddleLeavesAGap)
{
    OptInt[76] = 1;
    ASP::ModeTraceAspects = true;
    AspectCourant = 5;
    ASP::DessinerLigneAspect(0, 0, 0, 0, 1, 120);
    const auto s = Segments(Couleur(5));
    ASSERT_EQ(s.size(), 2);
    const QPointF a = Bout(0), b = Bout(120);
    EXPECT_TRUE(Proche(s[0].debut, a));
    EXPECT_TRUE(Proche(s[0].fin, a + 0.45 * (b - a)));
    EXPECT_TRUE(Proche(s[1].debut, a + 0.55 * (b - a)));
    EXPECT_TRUE(Proche(s[1].fin, b));
    EXPECT_NEAR(DerniersAnglesAspect[1], -120 * kDeg, 1e-5);
}

TEST_F(DessinAspects, GlyphIsNotRewrittenWhenItsEndsHardlyMoved)
{
    const auto caractere = Voisins.CaractereSymbole;
    Voisins.CaractereSymbole = [](int16_t) { return QStringLiteral("T"); };
    OptInt[76] = 1;
    ASP::ModeTraceAspects = true;
    AspectCourant = 5;
    DerniersAnglesAspect[0] = DerniersAnglesAspect[1] = 0;
    const auto glyphes = [this] { return DeGenre(*ecran, G::Texte).size(); };
    ASP::DessinerLigneAspect(0, 0, 30, 0, 1, 150);
    const auto premiers = glyphes();
    ASSERT_GE(premiers, 1);
    ASP::DessinerLigneAspect(0, 0, 35, 0, 1, 155);   // less than 0.2 radians away
    EXPECT_EQ(glyphes(), premiers);
    ASP::DessinerLigneAspect(0, 0, 60, 0, 1, 180);
    EXPECT_GT(glyphes(), premiers);
    const auto avant = glyphes();
    ASP::ModeTraceAspects = false;                   // erasing writes it over
    ASP::DessinerLigneAspect(0, 0, 60, 0, 1, 180);
    EXPECT_GT(glyphes(), avant);
    Voisins.CaractereSymbole = caractere;
}

TEST_F(DessinAspects, RibbonJoinsTheAnchorsOfBothPoints)
{
    OptInt2[148] = 2;
    ASP::ModeTraceAspects = true;
    for (int16_t p : {0, 1})
        for (int k = 0; k < 3; ++k) {
            const double r = 300 + 40 * k;
            const QPointF q = Bout(p == 0 ? 10 : 40, r);
            AncragesAspects[0].x[static_cast<size_t>(p + 47 * k)] = static_cast<float>(q.x());
            AncragesAspects[0].y[static_cast<size_t>(p + 47 * k)] = static_cast<float>(q.y());
        }
    AspectCourant = 1;
    EcartAspectCourant = -30;
    ASP::DessinerLigneAspect(0, 0, 10, 0, 1, 40);
    auto polygones = DeGenre(*ecran, G::Polygone);
    ASSERT_EQ(polygones.size(), 1);
    EXPECT_EQ(polygones[0].pointsPixels.size(), 6);
    EXPECT_EQ(polygones[0].couleurRemplissage, 0x123456);
    EXPECT_EQ(polygones[0].styleRemplissage, StyleRemplissage::DiagonaleDescendante);

    // No ribbon on the second level, nor between two charts.
    ecran->Vider();
    NiveauCourant = 1;
    ASP::DessinerLigneAspect(0, 0, 10, 0, 1, 40);
    NiveauCourant = 0;
    ASP::DessinerLigneAspect(0, 0, 10, 2, 1, 40);
    EXPECT_TRUE(DeGenre(*ecran, G::Polygone).isEmpty());

    // In a window of three pictures, whose painter works on level 0 whichever it draws: the
    // ribbon on the first picture alone, none on the main picture (level 1) nor the third.
    for (const int16_t image : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "picture " << image);
        ecran->Vider();
        NiveauImageDessinee = image;
        ASP::DessinerLigneAspect(0, 0, 10, 0, 1, 40);
        EXPECT_EQ(DeGenre(*ecran, G::Polygone).size(), image == 0 ? 1 : 0);
    }
    NiveauImageDessinee = -1;
}

TEST_F(DessinAspects, SquareDrawingTypesDrawNoAspect)
{
    for (int16_t type : {6, 11, 18, 19}) {
        TypeDessinCarte = type;
        ASP::DessinerAspects(false, -16, 0);
        AspectCourant = 5;
        ASP::DessinerLigneAspect(0, 0, 0, 0, 1, 120);
    }
    EXPECT_TRUE(ecran->Primitives().isEmpty());
}

TEST_F(DessinAspects, TrianglesAreDrawnAgainWider)
{
    // A grand trine Sun 10, Mars 130, Jupiter 250; the Moon stays at 13.
    Planete(5, 250);
    OptInt[215] = 1;
    ASP::DessinerAspects(false, -16, 0);
    int larges = 0, fines = 0;
    for (const auto& s : Segments(Couleur(5))) (s.plume.Largeur > 1 ? larges : fines)++;
    // Five trines (Sun-Mars, Sun-Jupiter, Mars-Jupiter, Moon-Mars, Moon-Jupiter) drawn once
    // plainly; the two closed triangles drawn again at 1.5 times the width.
    EXPECT_EQ(fines, 5);
    EXPECT_EQ(larges, 6);
    EXPECT_EQ(ecran->DrawWidth(), 1);
}

TEST_F(DessinAspects, EachLevelKeepsWhatItDrewForTheRedraw)
{
    NiveauCourant = 1;
    SlotsAspects[0] = 0;
    SlotsAspects[1] = 0;
    ASP::DessinerAspects(false, -16, 5);
    EXPECT_EQ(ASP::AspectsDesNiveaux[1].paire, (std::array<int16_t, 2>{0, 0}));
    EXPECT_EQ(ASP::AspectsDesNiveaux[1].mode, -16);
    EXPECT_EQ(ASP::AspectsDesNiveaux[1].choixPoints, 5);
    SlotsAspects[0] = SlotsAspects[1] = 2;
    ASP::DessinerAspects(true, -1, 0);
    EXPECT_EQ(SlotsAspects[0], 0);
    EXPECT_EQ(SlotsAspects[1], 0);
    EXPECT_EQ(ASP::AspectsDesNiveaux[1].mode, -16);

    // The pictures of a window of three, drawn at level 0 by the painter: each keeps its own pair,
    // so that the main picture drawn again after the third takes its own slots back.
    NiveauCourant = 0;
    ASP::AspectsDesNiveaux = {};
    const std::pair<int16_t, int16_t> dessins[] = {{1, 2}, {2, 1}};   // picture, slots of its pair
    for (const auto& [image, slot] : dessins) {
        NiveauImageDessinee = image;
        SlotsAspects[0] = SlotsAspects[1] = slot;
        ASP::DessinerAspects(false, -16, 0);
    }
    NiveauImageDessinee = 1;
    SlotsAspects[0] = SlotsAspects[1] = 0;
    ASP::DessinerAspects(true, -1, 0);
    EXPECT_EQ(SlotsAspects[0], 2);
    EXPECT_EQ(SlotsAspects[1], 2);
    NiveauImageDessinee = -1;
}

TEST_F(DessinAspects, RadiiOfTheAspectDisc)
{
    RayonAspects = 200;
    RayonCouronneExterieur = 330;
    RayonZodiaqueInterieur = 340;
    RayonCadreExterieur = 450;
    RayonZodiaqueExterieur = 400;
    struct Cas {
        int16_t disque, type;
        float cercle, fin;
    };
    const Cas cas[] = {{0, 4, 200, 192},     {1, 3, 330, 323.4f}, {1, 4, 340, 329.8f},
                       {1, 5, 450, 441},     {1, 0, 400, 392}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "OptInt(13) " << c.disque << " type " << c.type);
        OptInt[13] = c.disque;
        TypeDessinCarte = c.type;
        ASP::ChoisirAffichageAspects();
        EXPECT_FLOAT_EQ(RayonCercleAspects, c.cercle);
        EXPECT_NEAR(RayonFinAspects, c.fin, 1e-3);
    }
}

TEST_F(DessinAspects, SlotRuleOfTheDateSearches)
{
    CommandeCarte = 181;
    ASP::SelectionnerSlotsAspects(0, 2);
    EXPECT_EQ(RegleSlotsAspects, 1);
    CommandeCarte = 529;
    ASP::SelectionnerSlotsAspects(0, 2);
    EXPECT_EQ(RegleSlotsAspects, 3);
    CommandeCarte = 78;
    OptInt2[180] = 2;
    ASP::SelectionnerSlotsAspects(0, 0);
    EXPECT_EQ(RegleSlotsAspects, 2);
    OptInt2[180] = 0;
    OptInt2[70] = 100;
    ASP::SelectionnerSlotsAspects(0, 0);
    EXPECT_EQ(RegleSlotsAspects, 2);   // a positive coefficient
    OptInt2[70] = 0;
    ASP::SelectionnerSlotsAspects(0, 0);
    EXPECT_EQ(RegleSlotsAspects, 1);
}

TEST_F(DessinAspects, FigureOfATableRowIsDrawnFromTheFigureFile)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString local = DossierLocal;
    DossierLocal = dossier.path() + u'/';
    // A T-square: Sun 10, Mars 100, Jupiter 190; the Moon hidden.
    OptStr[10][1] = OptStr[11][1] = u'0';
    Planete(4, 100);
    ASP::DessinerAspects(false, -16, 0);
    Blason::ChercherFiguresAspects();
    const int16_t nombre = NbAspects;

    ecran->Vider();
    Blason::AfficherFiguresGrille(1);
    EXPECT_EQ(ModeAffichage, 0);
    EXPECT_EQ(NbAspects, nombre);
    EXPECT_EQ(Segments(Couleur(4)).size(), 2);
    ASSERT_EQ(Segments(Couleur(7)).size(), 1);
    EXPECT_EQ(Segments(Couleur(7))[0].plume.Largeur, 2);   // drawn at 1.5 times the width
    bool nom = false;
    for (const auto& t : DeGenre(*ecran, G::Texte)) nom = nom || t.texte == QStringLiteral("T-Carré");
    EXPECT_TRUE(nom);
    EXPECT_EQ(ecran->DrawWidth(), 1);

    // Once the figure file is gone a click draws nothing.
    QFile::remove(Blason::GetFichierComposes());
    ecran->Vider();
    Blason::AfficherFiguresGrille(1);
    EXPECT_TRUE(ecran->Primitives().isEmpty());
    DossierLocal = local;
}

TEST_F(DessinAspects, EmblemIsDrawnAsHatchedGroups)
{
    // Evenly spread planets: one hatched disc.
    for (size_t p = 0; p < 10; ++p) LongitudePoint[0][p] = 36.0 * double(p) * kDeg;
    EXPECT_EQ(Blason::DessinerBlason(), 1);
    int disques = 0;
    for (const auto& e : DeGenre(*ecran, G::Ellipse))
        if (e.styleRemplissage == StyleRemplissage::DiagonaleDescendante && std::abs(e.rayon - 250) < 1e-6) ++disques;
    EXPECT_EQ(disques, 1);
    EXPECT_TRUE(DeGenre(*ecran, G::Polygone).isEmpty());

    // Two groups of five planets, one of them from 0 degrees: two hatched sectors from the centre.
    const double l[10] = {0, 15, 30, 45, 60, 180, 195, 210, 225, 240};
    for (size_t p = 0; p < 10; ++p) LongitudePoint[0][p] = l[p] * kDeg;
    ecran->Vider();
    EXPECT_EQ(Blason::DessinerBlason(), 9);
    const auto secteurs = DeGenre(*ecran, G::Polygone);
    ASSERT_EQ(secteurs.size(), 2);
    for (const auto& s : secteurs) {
        EXPECT_EQ(s.styleRemplissage, StyleRemplissage::DiagonaleDescendante);
        EXPECT_TRUE(s.pointsPixels.contains(QPoint(500, 500)));
        // The arc covers the group's 60 degrees in steps of 2.
        EXPECT_GE(s.pointsPixels.size(), 31);
        EXPECT_LE(s.pointsPixels.size(), 34);
    }
}

// The planetary pattern's shading: a bowl of the planets from 0 to 160 degrees (the Sun at 0 to
// Pluto at 160, each 20 apart, then 10) with Mars excepted at 200 for the drawing's sake. The
// midpoint's dashed line (11 periods of a dash, as a dashed line of no particular aspect) is the
// same whichever aspect the wheel's aspect lines drew last (a square's dashes are fewer).
TEST_F(DessinAspects, PlanetaryPatternIsShadedOverItsGroupsWithItsLines)
{
    for (const int16_t dernier : {0, 4, 5}) {
        SCOPED_TRACE(testing::Message() << "last aspect drawn " << dernier);
        ecran->Vider();
        AspectCourant = dernier;
        const double l[10] = {0, 20, 40, 60, 200, 100, 120, 140, 150, 160};
        for (size_t p = 0; p < 10; ++p) LongitudePoint[0][p] = l[p] * kDeg;
        LongitudeTropicalePoint[0] = LongitudePoint[0];
        Figure::ResultatFigure r;
        r.groupes.push_back({0, 9});
        r.sauf = 4;
        r.milieu = 80;
        Figure::DessinerFigurePlanetaire(0, r);
        const auto secteurs = DeGenre(*ecran, G::Polygone);
        ASSERT_EQ(secteurs.size(), 1);
        EXPECT_EQ(secteurs[0].styleRemplissage, StyleRemplissage::DiagonaleDescendante);
        EXPECT_TRUE(secteurs[0].pointsPixels.contains(QPoint(500, 500)));
        // The arc covers the occupied 160 degrees in steps of 2 (not the empty 200).
        EXPECT_GE(secteurs[0].pointsPixels.size(), 81);
        EXPECT_LE(secteurs[0].pointsPixels.size(), 84);
        // A plain line at Mars, dashes at the midpoint, both ending at the centre.
        const auto lignes = DeGenre(*ecran, G::Segment);
        int mars = 0, milieu = 0;
        for (const auto& s : lignes) {
            const QPointF a = s.debut, b = s.fin;
            const double angleA = std::atan2(-a.y(), a.x()) / kDeg, angleB = std::atan2(-b.y(), b.x()) / kDeg;
            const auto sur = [](double angle, double cible) {
                return std::abs(std::remainder(angle - cible, 360.0)) < 0.01;
            };
            if ((std::hypot(a.x(), a.y()) < 1e-3 || sur(angleA, 200)) &&
                (std::hypot(b.x(), b.y()) < 1e-3 || sur(angleB, 200)))
                ++mars;
            if ((std::hypot(a.x(), a.y()) < 1e-3 || sur(angleA, 80)) &&
                (std::hypot(b.x(), b.y()) < 1e-3 || sur(angleB, 80)))
                ++milieu;
        }
        EXPECT_EQ(mars, 1);
        EXPECT_EQ(milieu, 12);
        EXPECT_EQ(AspectCourant, dernier);
    }
}

TEST_F(DessinAspects, SignRulerDiagramJoinsTheSignsWhoseRulersAreAspected)
{
    // Sun 10 trine Mars 130, Mercury 50 trine Venus 170; nothing else.
    for (int16_t p : {1, 4, 5}) OptStr[10][p] = OptStr[11][p] = u'0';
    Planete(4, 130);
    Planete(2, 50);
    Planete(3, 170);
    OptInt[92] = 23;
    ContenuCentreRoue = 5;
    const int16_t groupe = ASP::EstAspectAffichable(5, 5);
    ASSERT_NE(groupe, 0);
    const int16_t indice = GestionOptions::IndexCouleurPoint(groupe);
    ASSERT_GE(indice, 0);
    OptCouleur[static_cast<size_t>(indice)] = 0x0A0B0C;
    ASP::DessinerAspects(false, -16, 0);
    ContenuCentreRoue = 0;
    // Aries/Taurus against Leo/Virgo (Mars-Sun, Venus-Mercury) both ways, and Taurus/Gemini
    // against Virgo/Libra (Venus-Mercury, Mercury-Venus) both ways: four lines between the
    // middles of the signs.
    const auto lignes = Segments(0x0A0B0C);
    ASSERT_EQ(lignes.size(), 4);
    auto joint = [&lignes](double a, double b) {
        for (const auto& s : lignes)
            if ((Proche(s.debut, Bout(a)) && Proche(s.fin, Bout(b))) ||
                (Proche(s.debut, Bout(b)) && Proche(s.fin, Bout(a))))
                return true;
        return false;
    };
    EXPECT_TRUE(joint(45, 165));    // f = 0 (Aries), e = 4 (Leo)
    EXPECT_TRUE(joint(75, 195));    // f = 1 (Taurus), e = 5 (Virgo)
    // No aspect line of its own is drawn in this mode.
    EXPECT_TRUE(Segments(Couleur(5)).isEmpty());
}

}  // namespace

}  // namespace essai_dessin_aspects
