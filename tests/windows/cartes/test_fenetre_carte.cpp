// The chart window end to end, offscreen: the natal chart command dispatched into a real chart
// window inside a document area, the picture kept and shown, the mouse on its click zones.
#include "drawing/ThemeExemple.h"

#include "astro/AspectsVoisins.h"
#include "core/DialoguesCommuns.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "core/MenusContextuels.h"
#include "core/Messages.h"
#include "core/forms/ZoneMdi.h"
#include "drawing/CatalogueSymboles.h"
#include "drawing/CouronneZodiaque.h"
#include "drawing/DessinAspects.h"
#include "drawing/EtatDessin.h"
#include "drawing/EtatTitres.h"
#include "astro/CalculTheme.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/ZonesClic.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"
#include "windows/SourisCarte.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "shell/Attente.h"
#include "atlas/BaseEte.h"
#include "atlas/EtatSaisie.h"
#include "charts/Saisie.h"
#include "core/MiseEnForme.h"
#include "shell/CopiesSlots.h"
#include "shell/GeometrieFenetre.h"
#include "shell/BoutonAutomatique.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/EtatFenetres.h"
#include "shell/NiveauxCarte.h"
#include "techniques/ListePointsCarte.h"
#include "core/Restaurer.h"

#include <QApplication>
#include <algorithm>
#include <QDataStream>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace essai_fenetre_carte {

namespace {

using namespace Visual;

class FenetreCarte : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char nom[] = "tests";
        static char* argv[] = {nom, nullptr};
        if (!QApplication::instance()) s_application = new QApplication(argc, argv);
        s_dossier = theme_exemple::Calculer().release();
        DossierFontes = QStringLiteral(VELMOR_DATA_DIR "fonts/");
        GestionFontes::LireTableFonte();
        AvecFonteSymboles = true;
        CatalogueSymboles::InitNumerosSymboles();
        s_options = OptInt;
    }
    static void TearDownTestSuite()
    {
        delete s_dossier;
        s_dossier = nullptr;
    }

    void SetUp() override
    {
        ASSERT_NE(s_dossier, nullptr) << "the example chart could not be computed";
        ASSERT_TRUE(m_temp.isValid());
        DossierTemp = DossierAppData = DossierLocal = m_temp.path() + u'/';
        OptInt = s_options;
        OptInt[2] = OptInt[7] = OptInt[8] = OptInt[28] = 100;
        OptInt[41] = OptInt[71] = OptInt[83] = OptInt[188] = 1;
        OptCouleur[241] = 0xFFFFFF;
        // The major aspects with their orbs (tenths of a degree).
        s_options2 = OptInt2;
        for (auto [code, orbe] : {std::pair{1, 8}, {7, 8}, {5, 6}, {4, 6}, {3, 4}, {2, 2}, {6, 2}})
            OptInt2[size_t(17 + code)] = int16_t(orbe * 10);
        OptInt2[70] = OptInt2[71] = 100;
        // The planets take part in the aspects.
        s_choix = OptStr;
        for (int k : {10, 11, 20})
            for (int p = 0; p <= 9; ++p) OptStr[size_t(k)][p] = u'2';
        // The current charts go through the current-charts file, as at start-up.
        ASSERT_TRUE(A2::LireEcrireTempDo0(false, QStringLiteral("Temp.Do0")));
        ASSERT_TRUE(A2::LireEcrireTempDo0(true, QStringLiteral("Temp.Do0")));

        m_services = ServicesDispatch;
        m_zone = ServicesDuDessin.MemoriserZoneClic;
        m_ligne = ASP::ServicesVoisinsAspects.DessinerLigneAspect;
        ServicesDispatch = ServicesCommandes{};
        ServicesDuDessin.MemoriserZoneClic = [](int16_t g, int16_t i, float x, float y, float r) {
            MemoriserZoneClic(g, i, x, y, r);
        };
        ASP::ServicesVoisinsAspects.DessinerLigneAspect = [this](const ASP::SortieAspect& a) {
            aspects.push_back(a);
            ASP::DessinerAspectTrouve(a);
        };
        GestionCarte::InstallerFenetresCarte();
        ServicesSouris = ServicesSourisCarte{};
        ServicesSouris.RechercheDepuisMenu = [this](int16_t sa, int16_t pa, int16_t sb, int16_t ib, int16_t gb) {
            recherches.push_back({sa, pa, sb, ib, gb});
        };
        ServicesMenus.Afficher = [this](MenuContextuel m) { menus.push_back(m); };

        m_area = std::make_unique<QMdiArea>();
        m_area->resize(1000, 800);
        m_area->show();
        ZoneMdiPrincipale = m_area.get();

        EtatFenetresCarte = QStringLiteral("----------");
        FenetreCarteCourante = 0;
        GestionCarte::FenetresCarte = {};
        GestionCarte::BorneFenetresCarte = GestionCarte::DerniereFenetreDessinee = 0;
        CommandeCourante = CommandePrecedente = CommandeCarte = kAucuneCommande;
        CommandeFenetre = CommandeFenetreActive = CommandeTableau = kAucuneCommande;
        GroupeMenu = 0;
        ModeAffichage = 0;
        DialogueAnnule = false;
        CarteCalculee = false;
        TypeDessinCarte = 0;
        AS::ReinitNiveaux();
        TypeDispositionMemorise = 0;
        CommandesNiveauxMemo = {345, 345, 345, 345};
        NombreAnneaux = 1;
        NombreNiveauxFenetre = 1;
        ThemeCalculeSlot.fill(false);
        ZonesClic = ZonesClicType{};
        TypeReglette = 0;
    }
    void TearDown() override
    {
        for (auto& f : GestionCarte::FenetresCarte) f = nullptr;
        m_area.reset();
        ZoneMdiPrincipale = nullptr;
        Surfaces = SurfacesSortie{};
        ServicesDispatch = m_services;
        ServicesDuDessin.MemoriserZoneClic = m_zone;
        ASP::ServicesVoisinsAspects.DessinerLigneAspect = m_ligne;
        ServicesSouris = ServicesSourisCarte{};
        ServicesMenus = ServicesMenusContextuels{};
        TypeDisposition = 0;
        OptInt2 = s_options2;
        OptStr = s_choix;
    }

    // The natal chart dispatched as from its menu (the parameters dialog left to its default).
    void DispatcherNatal()
    {
        CommandeCourante = 78;
        GroupeMenu = 1;
        QString libelle = QStringLiteral("Natal");
        AS::DispatcherCommande(libelle);
        GroupeMenu = 0;
        QApplication::processEvents();
    }

    FrmCarte* Fenetre() const { return GestionCarte::FenetresCarte[0]; }

    // The pixel of a point's click zone on the level-0 picture.
    QPoint PixelDuPoint(int16_t point) const
    {
        const QPointF u(ZonesClic.pointsX[size_t(point + 3)][0][0], ZonesClic.pointsY[size_t(point + 3)][0][0]);
        return Fenetre()->Pic[0]->Surface().VersPixels(u).toPoint();
    }

    int PixelsDessines() const
    {
        const QImage& image = Fenetre()->Pic[0]->Surface().Image();
        int n = 0;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++n;
        return n;
    }

    struct Recherche {
        int16_t slotA, pointA, slotB, indexB, genreB;
    };
    std::vector<ASP::SortieAspect> aspects;
    std::vector<Recherche> recherches;
    std::vector<MenuContextuel> menus;

private:
    static inline QApplication* s_application = nullptr;
    static inline QTemporaryDir* s_dossier = nullptr;
    static inline decltype(OptInt) s_options{};
    static inline decltype(OptInt2) s_options2{};
    static inline decltype(OptStr) s_choix{};
    QTemporaryDir m_temp;
    std::unique_ptr<QMdiArea> m_area;
    ServicesCommandes m_services;
    std::function<void(int16_t, int16_t, float, float, float)> m_zone;
    std::function<void(const ASP::SortieAspect&)> m_ligne;
    Messages::Enregistreur m_messages;
};

TEST_F(FenetreCarte, TheNatalChartIsDrawnIntoTheFirstChartWindowAndKeptInItsPicture)
{
    DispatcherNatal();
    ASSERT_NE(Fenetre(), nullptr);
    EXPECT_EQ(FenetreCarteCourante, 0);
    EXPECT_EQ(EtatFenetresCarte, QStringLiteral("1---------"));
    EXPECT_EQ(Fenetre()->Tag(), 0);
    EXPECT_EQ(qobject_cast<QMdiSubWindow*>(Fenetre()->parentWidget())->mdiArea(), ZoneMdiPrincipale);
    // The picture holds the wheel, and the window shows that same picture.
    EXPECT_GT(PixelsDessines(), 2000);
    EXPECT_EQ(Fenetre()->Pic[0]->Surface().Image().size(), Fenetre()->Pic[0]->size());
    const QImage ecran = Fenetre()->Pic[0]->grab().toImage();
    const QImage& garde = Fenetre()->Pic[0]->Surface().Image();
    const QPoint milieu(garde.width() / 2, garde.height() / 3);
    EXPECT_EQ(ecran.pixel(milieu) & 0xFFFFFF, garde.pixel(milieu) & 0xFFFFFF);
    // The window's chart state was saved to its state files.
    EXPECT_TRUE(QFileInfo::exists(DossierTemp + EtatFenetres::NomFichierEtat(0)));
    // Every planet has a click zone.
    for (int16_t p = 0; p <= 9; ++p) {
        SCOPED_TRACE(p);
        EXPECT_GT(ZonesClic.pointsR[size_t(p + 3)][0][0], 0);
    }
}

TEST_F(FenetreCarte, ClickingAPlanetDrawsItsAspectsOnly)
{
    DispatcherNatal();
    ASSERT_NE(Fenetre(), nullptr);
    // A planet with aspects in the full drawing.
    int16_t planete = -1;
    for (const auto& a : aspects)
        if (a.pointA <= 9) {
            planete = a.pointA;
            break;
        }
    ASSERT_GE(planete, 0);
    aspects.clear();
    QTest::mouseClick(Fenetre()->Pic[0], Qt::LeftButton, {}, PixelDuPoint(planete));
    ASSERT_FALSE(aspects.empty()) << "no aspect drawn for point " << planete;
    for (const auto& a : aspects) {
        SCOPED_TRACE(testing::Message() << a.pointA << "-" << a.pointB);
        EXPECT_TRUE(a.pointA == planete || a.pointB == planete);
    }
    EXPECT_TRUE(recherches.empty());
}

TEST_F(FenetreCarte, UnderCode241ShiftAndCtrlClicksChooseThePointsWhoseAspectsAreDrawn)
{
    DispatcherNatal();
    ASSERT_NE(Fenetre(), nullptr);
    CodeDemarrage = 241;
    PointsChoisisSlot[0].clear();
    struct Cas {
        int16_t point;
        Qt::KeyboardModifier touche;
        const char* filtre;
    };
    // Shift adds a point once, Ctrl takes it away.
    const Cas cas[] = {{0, Qt::ShiftModifier, "|00"},
                       {4, Qt::ShiftModifier, "|00|04"},
                       {0, Qt::ShiftModifier, "|00|04"},
                       {0, Qt::ControlModifier, "|04"},
                       {0, Qt::ControlModifier, "|04"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.point << " " << c.filtre);
        aspects.clear();
        QTest::mouseClick(Fenetre()->Pic[0], Qt::LeftButton, c.touche, PixelDuPoint(c.point));
        EXPECT_EQ(PointsChoisisSlot[0], QLatin1String(c.filtre));
        EXPECT_TRUE(recherches.empty());
    }
    CodeDemarrage = 0;
    PointsChoisisSlot[0].clear();
    // A plain click lets the application forget the modifier keys of the clicks above.
    QTest::mouseClick(Fenetre()->Pic[0], Qt::LeftButton, {}, PixelDuPoint(0));
}

TEST_F(FenetreCarte, TheTooltipOfASignNamesTheSignWhateverTheGlyphStyle)
{
    ASSERT_TRUE(AvecFonteSymboles);
    GestionOptions::InitNomsZodiaque();   // as at start-up
    const int16_t style = StyleSymbolesSignes, stylePoints = StyleSymbolesPoints;
    // Line drawings, pictures and the two symbol-font styles of the sign glyphs.
    for (int16_t s : {1, 4, 5}) {
        SCOPED_TRACE(testing::Message() << "style " << s);
        StyleSymbolesSignes = StyleSymbolesPoints = s;
        DispatcherNatal();
        ASSERT_NE(Fenetre(), nullptr);
        int vus = 0;
        for (int16_t signe = 0; signe < 12; ++signe) {
            const QPointF u(ZonesClic.signesX[size_t(signe)][0], ZonesClic.signesY[size_t(signe)][0]);
            ASSERT_FALSE(u.isNull()) << "sign " << signe << " has no zone";
            const QPoint p = Fenetre()->Pic[0]->Surface().VersPixels(u).toPoint();
            DernierPointInfoBulle = {-1000, -1000};
            QTest::mouseMove(Fenetre()->Pic[0], p);
            if (TypeZoneTrouvee != ZoneSigne) continue;   // a planet's glyph over the sign's
            ++vus;
            // The name as the string table spells it, in capitals.
            const QString nom = Ressources::TextePartie(2946 + signe, 1).toUpper();
            ASSERT_FALSE(nom.isEmpty());
            EXPECT_TRUE(InfoBulleCourante.startsWith(nom)) << signe << ": " << InfoBulleCourante.toStdString();
            EXPECT_EQ(Fenetre()->Pic[0]->toolTip(), InfoBulleCourante);
        }
        EXPECT_GE(vus, 6);
    }
    StyleSymbolesSignes = style;
    StyleSymbolesPoints = stylePoints;
}

TEST_F(FenetreCarte, DroppingAPlanetOnAnotherStartsADateSearch)
{
    DispatcherNatal();
    ASSERT_NE(Fenetre(), nullptr);
    QTest::mousePress(Fenetre()->Pic[0], Qt::LeftButton, {}, PixelDuPoint(0));
    QTest::mouseMove(Fenetre()->Pic[0], PixelDuPoint(4));
    QTest::mouseRelease(Fenetre()->Pic[0], Qt::LeftButton, {}, PixelDuPoint(4));
    ASSERT_EQ(recherches.size(), 1u);
    EXPECT_EQ(recherches[0].slotA, 0);
    EXPECT_EQ(recherches[0].pointA, 0);
    EXPECT_EQ(recherches[0].slotB, 0);
    EXPECT_EQ(recherches[0].indexB, 4);
    EXPECT_EQ(recherches[0].genreB, ZonePoint);
    // Released on the same planet: a click, no search.
    QTest::mousePress(Fenetre()->Pic[0], Qt::LeftButton, {}, PixelDuPoint(4));
    QTest::mouseRelease(Fenetre()->Pic[0], Qt::LeftButton, {}, PixelDuPoint(4));
    EXPECT_EQ(recherches.size(), 1u);
}

TEST_F(FenetreCarte, TheRightButtonOpensTheMenuOfTheItemUnderTheMouse)
{
    DispatcherNatal();
    ASSERT_NE(Fenetre(), nullptr);
    QTest::mousePress(Fenetre()->Pic[0], Qt::RightButton, {}, PixelDuPoint(0));
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0], MenuContextuel::Pla);
    EXPECT_EQ(ObjetClique.Kind, 2);
    EXPECT_EQ(ObjetClique.Index, 0);
    const QString titreSoleil = Menu(MenuContextuel::Pla).Entrees[0].Caption;
    EXPECT_FALSE(titreSoleil.isEmpty());
    // Another point gives another title; the corner of the picture, the background menu.
    QTest::mousePress(Fenetre()->Pic[0], Qt::RightButton, {}, PixelDuPoint(1));
    EXPECT_NE(Menu(MenuContextuel::Pla).Entrees[0].Caption, titreSoleil);
    QTest::mousePress(Fenetre()->Pic[0], Qt::RightButton, {}, QPoint(3, 3));
    ASSERT_EQ(menus.size(), 3u);
    EXPECT_EQ(menus[2], MenuContextuel::Fond);
    const auto& fond = Menu(MenuContextuel::Fond).Entrees;
    ASSERT_GT(fond.size(), 30u);
    EXPECT_TRUE(fond[28].Visible);   // print, outside the enlarged view
    EXPECT_FALSE(fond[2].Visible);
}

TEST_F(FenetreCarte, ARightClickOnTheStripStepsItsKind)
{
    DispatcherNatal();
    ASSERT_NE(Fenetre(), nullptr);
    ZonesClic.regletteX[0] = -470;
    ZonesClic.regletteY[0] = 400;
    const QPoint pixel = Fenetre()->Pic[0]->Surface().VersPixels(QPointF(-470, 400)).toPoint();
    std::vector<int16_t> types;
    TypeReglette = 1;
    for (int i = 0; i < 3; ++i) {
        ZonesClic.regletteX[0] = -470;
        ZonesClic.regletteY[0] = 400;
        QTest::mousePress(Fenetre()->Pic[0], Qt::RightButton, {}, pixel);
        types.push_back(TypeReglette);
    }
    EXPECT_EQ(types, (std::vector<int16_t>{2, 3, 1}));
    EXPECT_TRUE(menus.empty());
}

TEST_F(FenetreCarte, AResizedWindowDrawsItsChartAgainAtTheNewSize)
{
    DispatcherNatal();
    ASSERT_NE(Fenetre(), nullptr);
    QWidget* cadre = Fenetre()->parentWidget();
    const QSize avant = Fenetre()->Pic[0]->size();
    cadre->resize(cadre->width() - 200, cadre->height() - 150);
    QApplication::processEvents();
    const QSize apres = Fenetre()->Pic[0]->size();
    EXPECT_LT(apres.width(), avant.width());
    EXPECT_EQ(Fenetre()->Pic[0]->Surface().Image().size(), apres);
    EXPECT_GT(PixelsDessines(), 1000);
}

// The points listed over the chart (a star here) and their crown around the zodiac belong to the
// chart they were listed for: a window drawn again at a new size keeps them and draws their crown
// again (it used to come back without it), a new chart in the window forgets them (its crown and
// its click zones used to name the points of the chart before).
TEST_F(FenetreCarte, AResizeKeepsTheCrownOfListedPointsAndANewChartForgetsThem)
{
    DispatcherNatal();
    ASSERT_NE(Fenetre(), nullptr);
    GestionListe::ListePoints& liste = GestionListe::Liste(false, 1, FenetreCarteCourante, false);
    liste.Effacer();
    liste.Ouvrir();
    GestionListe::ListePoints::Ajout etoile;
    etoile.libelle.Texte = QStringLiteral("Aldebaran");
    etoile.valeur1 = 69.8;
    ASSERT_TRUE(liste.Ajouter(etoile));
    liste.Fermer();
    const Restaurer<int16_t> couronne(CouronneZodiaque);
    CouronneZodiaque = 5;
    const Restaurer<std::function<std::vector<Visual::PointCouronne>()>> points(ServicesCouronne.PointsListe);
    std::vector<int32_t> lus;
    ServicesCouronne.PointsListe = [&] {
        lus.push_back(liste.Nombre());
        std::vector<Visual::PointCouronne> p;
        for (const GestionListe::PointListe& r : liste.Records()) {
            Visual::PointCouronne c;
            c.nom = r.Nom.trimmed();
            c.valeur = r.Valeur1;
            p.push_back(c);
        }
        return p;
    };
    QWidget* cadre = Fenetre()->parentWidget();
    cadre->resize(cadre->width() - 200, cadre->height() - 150);
    QApplication::processEvents();
    ASSERT_FALSE(lus.empty()) << "the crown is drawn again around the resized chart";
    EXPECT_EQ(lus.back(), 1);
    EXPECT_EQ(liste.Nombre(), 1);
    lus.clear();
    DispatcherNatal();
    EXPECT_EQ(liste.Nombre(), 0);
    EXPECT_TRUE(lus.empty() || lus == std::vector<int32_t>(lus.size(), 0));
}

// The caption above the picture names the chart drawn, its place too when the chart's entry asked
// it. Made smaller after another command's entry asked no place, the window draws the same chart
// again under the same caption and title, the place's coordinates still in it: the example chart
// was entered at 48.4 N, 9.9833 E (tests/drawing/ThemeExemple.h), that is 48°24'00" N, 9°59' E.
TEST_F(FenetreCarte, AResizedWindowKeepsTheCaptionOfItsChart)
{
    DispatcherNatal();
    NiveauxSaisie.Niveaux[0] = S0A::InitNiveauSaisie(true);
    DispatcherNatal();
    ASSERT_NE(Fenetre(), nullptr);
    const QString legende = Fenetre()->LabelData[0]->text(), titre = Fenetre()->windowTitle();
    ASSERT_TRUE(legende.endsWith(QStringLiteral(" 009°59E 48°24'00N"))) << qPrintable(legende);
    NiveauxSaisie.Niveaux[0] = S0A::InitNiveauSaisie(false);
    QWidget* cadre = Fenetre()->parentWidget();
    const QSize avant = Fenetre()->Pic[0]->size();
    cadre->resize(cadre->width() - 120, cadre->height() - 90);
    QApplication::processEvents();
    ASSERT_LT(Fenetre()->Pic[0]->width(), avant.width());
    EXPECT_EQ(Fenetre()->LabelData[0]->text().toStdString(), legende.toStdString());
    EXPECT_EQ(Fenetre()->windowTitle().toStdString(), titre.toStdString());
    // The enlarged view and the print read the level's label from the heading.
    EXPECT_EQ(TitresFenetreCarte.libelles[0].toStdString(), legende.toStdString());
}

TEST_F(FenetreCarte, MaximisingOrDoubleClickingAChartOpensTheEnlargedViewWithItsZoomButton)
{
    DispatcherNatal();
    ASSERT_NE(Fenetre(), nullptr);
    // The enlarged view opens once the zoom button (command 440) is on the chart windows' bar.
    std::vector<int> suite;
    GestionCarte::ServicesFenetres.AfficherPleinEcran = [&suite] { suite.push_back(0); };
    const auto barre = BoutonAutomatique::Services.AjouterBoutonBarreCarte;
    BoutonAutomatique::Services.AjouterBoutonBarreCarte = [&suite](int16_t c) { suite.push_back(c); };
    auto* sous = qobject_cast<QMdiSubWindow*>(Fenetre()->parentWidget());
    sous->showMaximized();
    QApplication::processEvents();
    EXPECT_FALSE(sous->isMaximized());
    ASSERT_GE(suite.size(), 2u);
    EXPECT_EQ((std::vector<int>(suite.begin(), suite.begin() + 2)), (std::vector<int>{440, 0}));

    suite.clear();
    QTest::mouseDClick(Fenetre()->Pic[0], Qt::LeftButton, {}, Fenetre()->Pic[0]->rect().center());
    QApplication::processEvents();
    GestionCarte::ServicesFenetres.AfficherPleinEcran = nullptr;
    BoutonAutomatique::Services.AjouterBoutonBarreCarte = barre;
    EXPECT_EQ(suite, (std::vector<int>{440, 0}));
}

TEST_F(FenetreCarte, ClosingTheLastChartWindowLeavesNoCurrentWindowAndItsSlotIsReused)
{
    DispatcherNatal();
    ASSERT_NE(Fenetre(), nullptr);
    Fenetre()->parentWidget()->close();
    EXPECT_EQ(EtatFenetresCarte, QStringLiteral("+---------"));
    EXPECT_EQ(FenetreCarteCourante, -1);
    EXPECT_TRUE(GestionCarte::ReactiverFenetreCarte);
    DispatcherNatal();
    EXPECT_EQ(EtatFenetresCarte, QStringLiteral("1---------"));
    EXPECT_EQ(FenetreCarteCourante, 0);
    ASSERT_NE(Fenetre(), nullptr);
    EXPECT_GT(PixelsDessines(), 2000);
}

TEST_F(FenetreCarte, ActivationBringsBackTheWindowsChartState)
{
    DispatcherNatal();
    ASSERT_NE(Fenetre(), nullptr);
    const auto niveaux = CommandesNiveaux;
    // Another window was current and left other levels behind.
    FenetreCarteCourante = 3;
    CommandesNiveaux = {74, 74, 74, 74};
    CommandeFenetre = 74;
    Fenetre()->Activer();
    EXPECT_EQ(FenetreCarteCourante, 0);
    EXPECT_EQ(CommandesNiveaux, niveaux);
    EXPECT_EQ(CommandeFenetre, 78);
    EXPECT_EQ(CommandeCourante, 78);
    EXPECT_EQ(ModeAffichage, 0);
}

// The area activates its current window again whenever the main window comes back to the front
// (a dialog closed, the desktop's focus): the command under way keeps its state. Coming to the chart
// window from another window of the area brings the chart's state back.
TEST_F(FenetreCarte, TheMainWindowComingBackToTheFrontLeavesTheCommandUnderWay)
{
    DispatcherNatal();
    ASSERT_NE(Fenetre(), nullptr);
    auto* sous = qobject_cast<QMdiSubWindow*>(Fenetre()->parentWidget());
    ASSERT_NE(sous, nullptr);
    QMdiArea* zone = ZoneMdiPrincipale;
    emit zone->subWindowActivated(sous);

    CommandeCourante = CommandePrecedente = 256;
    emit zone->subWindowActivated(nullptr);
    emit zone->subWindowActivated(sous);
    EXPECT_EQ(CommandeCourante, 256);

    QMdiSubWindow* autre = zone->addSubWindow(new QWidget);
    emit zone->subWindowActivated(autre);
    emit zone->subWindowActivated(sous);
    EXPECT_EQ(CommandeCourante, 78);
    EXPECT_EQ(FenetreCarteCourante, 0);
}

TEST_F(FenetreCarte, TheWindowsShareOneTimerForTheirDutiesOfEachSecond)
{
    DispatcherNatal();
    ASSERT_NE(Fenetre(), nullptr);
    ASSERT_NE(GestionCarte::MinuterieFenetres(), nullptr);
    EXPECT_EQ(GestionCarte::MinuterieFenetres()->interval(), 1000);
    EXPECT_TRUE(GestionCarte::MinuterieFenetres()->isActive());
    EXPECT_TRUE(Fenetre()->findChildren<QTimer*>().isEmpty());
    // Closing the last chart asks the next tick to activate a chart window again.
    GestionCarte::ReactiverFenetreCarte = true;
    FenetreCarteCourante = -1;
    GestionCarte::TickSeconde();
    EXPECT_FALSE(GestionCarte::ReactiverFenetreCarte);
    EXPECT_EQ(FenetreCarteCourante, 0);
    // Under start code 322 a popup action under way shows its table at each tick, and only then.
    int tableaux = 0;
    ServicesSouris.AfficherTableauCadran = [&tableaux] { ++tableaux; };
    const int32_t code = CodeDemarrage;
    ActionPopupEnCours = true;
    GestionCarte::TickSeconde();
    EXPECT_EQ(tableaux, 0);
    CodeDemarrage = 322;
    GestionCarte::TickSeconde();
    EXPECT_EQ(tableaux, 1);
    EXPECT_EQ(CommandeCourante, 243);
    ActionPopupEnCours = false;
    GestionCarte::TickSeconde();
    EXPECT_EQ(tableaux, 1);
    CodeDemarrage = code;
}

TEST_F(FenetreCarte, TheMouseWaitsOneSecondAfterAPanelButton)
{
    DispatcherNatal();
    ASSERT_NE(Fenetre(), nullptr);
    NoterClicPanneau();
    QTest::mousePress(Fenetre()->Pic[0], Qt::RightButton, {}, PixelDuPoint(0));
    EXPECT_TRUE(menus.empty());
    QTest::qWait(1050);
    QTest::mousePress(Fenetre()->Pic[0], Qt::RightButton, {}, PixelDuPoint(0));
    EXPECT_EQ(menus.size(), 1u);
}

TEST_F(FenetreCarte, TheRightButtonOnNextStepsBackAndUnderCode288ShowsTheNextDrawingType)
{
    DispatcherNatal();
    ASSERT_NE(Fenetre(), nullptr);
    std::vector<int16_t> pas;
    GestionCarte::ServicesFenetres.ApercuPresentationSuivante = [&](int16_t sens) { pas.push_back(sens); };
    const int16_t type = OptInt[29];
    Fenetre()->ApercuPrecedent();
    EXPECT_EQ(pas, (std::vector<int16_t>{-1}));
    EXPECT_EQ(OptInt[29], type);
    CodeDemarrage = 288;
    OptInt[29] = 11;
    Fenetre()->ApercuPrecedent();
    CodeDemarrage = 0;
    EXPECT_EQ(pas, (std::vector<int16_t>{-1, -1}));
    EXPECT_EQ(OptInt[29], 13);
    EXPECT_EQ(VarianteReaffichage, 0);
    // The chart was drawn again in the window.
    EXPECT_GT(PixelsDessines(), 1000);
    GestionCarte::ServicesFenetres.ApercuPresentationSuivante = nullptr;
}

TEST_F(FenetreCarte, AMapPickHandsThePlaceUnderTheMouseToTheEntryInDegrees)
{
    DispatcherNatal();
    ASSERT_NE(Fenetre(), nullptr);
    // The place-picking map: 2 units an arc minute across, 1 down (latitudes grow downwards).
    ServicesSouris.EchellesCarteMonde = [](double& h, double& v) {
        h = 2;
        v = -1;
        return true;
    };
    int finsMappe = 0;
    GestionCarte::ServicesFenetres.FinMappeMonde = [&finsMappe] { ++finsMappe; };
    struct Cas {
        bool heures;
        const char* tag;
        QString legende;
    };
    // 300 units = 150' = 2.5 degrees east; -300 units = 300' = 5 degrees north.
    const Cas cas[] = {{false, "2E3000", LegendePositionCarteMonde(2.5, 5, false)},
                       {true, "0E1000h", LegendePositionCarteMonde(2.5, 5, true)}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.heures);
        NiveauxSaisie.NiveauSaisieCourant = 0;
        FormulaireSaisie.Niveaux[0] = ChampsNiveau{};
        FormulaireSaisie.Niveaux[0].EnHeures = c.heures;
        CommandeFenetre = CommandeCourante = CommandeCarte = 337;
        CommandePrecedente = 78;
        const QPoint p = Fenetre()->Pic[0]->Surface().VersPixels(QPointF(300, -300)).toPoint();
        QTest::mouseMove(Fenetre()->Pic[0], p + QPoint(3, 3));
        QTest::mouseMove(Fenetre()->Pic[0], p);
        const QPointF u = Fenetre()->Pic[0]->Surface().DepuisPixels(p);
        EXPECT_NEAR(PositionCarteMonde[0], u.x() / 2 / 60, 1e-5);
        EXPECT_NEAR(PositionCarteMonde[1], -u.y() / 60, 1e-5);
        // The position is rounded to the arc minute when it is handed over.
        EXPECT_EQ(Fenetre()->LabelData[0]->text(), LegendePositionCarteMonde(u.x() / 2 / 60, -u.y() / 60, c.heures));
        PositionCarteMonde = {2.5 + 0.2 / 60, 5 - 0.3 / 60};
        QTest::mouseClick(Fenetre()->Pic[0], Qt::LeftButton, {}, p);
        EXPECT_FALSE(FormulaireSaisie.Niveaux[0].VilleAuto);
        EXPECT_EQ(FormulaireSaisie.Niveaux[0].TagLon, QLatin1String(c.tag));
        EXPECT_EQ(FormulaireSaisie.Niveaux[0].TagLat, QStringLiteral("5N0000"));
        EXPECT_FLOAT_EQ(LongitudeSaisie, 2.5f);
        // The entry's command runs again and the window takes clicks again.
        EXPECT_EQ(CommandeCarte, 78);
        EXPECT_TRUE(Fenetre()->isEnabled());
    }
    EXPECT_EQ(finsMappe, 2);
    GestionCarte::ServicesFenetres.FinMappeMonde = nullptr;
    FormulaireSaisie.Niveaux[0] = ChampsNiveau{};
}

TEST_F(FenetreCarte, DuringADownloadEachSecondOnlyMovesItsProgress)
{
    int accueils = 0, barres = 0;
    GestionCarte::ServicesFenetres.AfficherAccueil = [&accueils] { ++accueils; };
    const auto attente = Attente::Services.AfficherAttente;
    Attente::Services.AfficherAttente = [&barres](bool barre) {
        EXPECT_FALSE(barre);   // one step of the busy window's bar
        ++barres;
    };
    QProgressBar dialogue;
    dialogue.setValue(97);
    GestionCarte::ServicesFenetres.BarreMiseAJour = [&dialogue] { return &dialogue; };
    CommandeCarte = 0;
    GestionCarte::VerrouPasPalette = 2;
    TelechargementEnCours = MiseAJourDialogue = true;
    GestionCarte::TickSeconde();
    EXPECT_EQ(dialogue.value(), 99);
    GestionCarte::TickSeconde();
    EXPECT_EQ(dialogue.value(), 2);
    // Without the update dialog the busy window's bar steps.
    MiseAJourDialogue = false;
    GestionCarte::TickSeconde();
    EXPECT_EQ(barres, 1);
    EXPECT_EQ(dialogue.value(), 2);
    // Nothing else happens meanwhile: no welcome figure, the palette's lock is kept.
    EXPECT_EQ(accueils, 0);
    EXPECT_EQ(GestionCarte::VerrouPasPalette, 2);
    TelechargementEnCours = false;
    for (int attendu : {1, 0, 0}) {
        GestionCarte::TickSeconde();
        EXPECT_EQ(GestionCarte::VerrouPasPalette, attendu);
    }
    EXPECT_EQ(accueils, 3);
    EXPECT_EQ(barres, 1);
    Attente::Services.AfficherAttente = attente;
    GestionCarte::ServicesFenetres.AfficherAccueil = nullptr;
    GestionCarte::ServicesFenetres.BarreMiseAJour = nullptr;
}

TEST(MinuterieFenetres, TheUpdateDialogsBarGoesUpByTwoAndStartsAgainAfter98)
{
    const std::pair<int, int> cas[] = {{0, 2}, {50, 52}, {97, 99}, {98, 100}, {99, 2}, {100, 2}};
    for (auto [avant, apres] : cas) EXPECT_EQ(GestionCarte::PasBarreMiseAJour(avant), apres) << avant;
}

TEST_F(FenetreCarte, TheWindowCarriesTheChartsTitleAndItsLevelsDateLine)
{
    ASSERT_EQ(EtatFenetresCarte, QStringLiteral("----------"));
    DispatcherNatal();
    ASSERT_NE(Fenetre(), nullptr);
    // Not the welcome caption any more: the technique and the names, and the date line above
    // the picture.
    EXPECT_NE(Fenetre()->windowTitle(), Ressources::Texte(3018));
    EXPECT_FALSE(Fenetre()->windowTitle().isEmpty());
    EXPECT_EQ(Fenetre()->windowTitle(), TitresFenetreCarte.legende);
    EXPECT_EQ(Fenetre()->LabelData[0]->text(), TitresFenetreCarte.libelles[0]);
    EXPECT_FALSE(Fenetre()->LabelData[0]->text().isEmpty());
    // An emblem or an eclipse extends the caption of the window that shows the chart.
    const QString titre = Fenetre()->windowTitle();
    ASTHEME::AjouterLegendeFenetre(QStringLiteral("La Rosace"));
    EXPECT_EQ(Fenetre()->windowTitle(), titre + QStringLiteral(" (La Rosace)"));
}

TEST_F(FenetreCarte, TheFirstWindowStaysInsideTheAreaWhenTheMainWindowsBarsArrive)
{
    DispatcherNatal();
    ASSERT_NE(Fenetre(), nullptr);
    auto* cadre = qobject_cast<QMdiSubWindow*>(Fenetre()->parentWidget());
    ASSERT_NE(cadre, nullptr);
    QWidget* viewport = ZoneMdiPrincipale->viewport();
    EXPECT_LE(cadre->geometry().bottom(), viewport->height() - 1);
    // The menus and bars take 120 pixels of the area after the window was placed: the window
    // the program placed follows, its top left corner kept.
    const QPoint coin = cadre->pos();
    ZoneMdiPrincipale->resize(ZoneMdiPrincipale->width(), ZoneMdiPrincipale->height() - 120);
    QApplication::processEvents();
    EXPECT_EQ(cadre->pos(), coin);
    EXPECT_EQ(cadre->geometry().bottom(), viewport->height() - 1);
    EXPECT_LE(cadre->geometry().right(), viewport->width() - 1);
    // Once the user has moved or sized it, the window is left where the user put it.
    cadre->setGeometry(QRect(coin, QSize(300, 200)));
    ZoneMdiPrincipale->resize(ZoneMdiPrincipale->width(), 150);
    QApplication::processEvents();
    EXPECT_EQ(cadre->size(), QSize(300, 200));
}

TEST(PlacementFenetreCarte, TheCaptionOfAMapPositionNamesItsHemispheres)
{
    struct Cas {
        double longitude, latitude;
        bool heures;
        QString attendu;
    };
    const QString e = Ressources::Texte(3012), w = Ressources::Texte(2095), n = Ressources::Texte(3013),
                  s = Ressources::Texte(2096);
    const Cas cas[] = {
        {2.5, 48.85, false,
         MiseEnForme::FormatAngleSimple(2.5f, 14) + u' ' + e + QStringLiteral("   ") +
             MiseEnForme::FormatAngleSimple(48.85f, 14) + u' ' + n},
        {-73.75, -33.5, false,
         MiseEnForme::FormatAngleSimple(73.75f, 14) + u' ' + w + QStringLiteral("   ") +
             MiseEnForme::FormatAngleSimple(33.5f, 14) + u' ' + s},
        // In hours the longitude is a fifteenth, written as a time.
        {-30, 0, true,
         MiseEnForme::FormatAngleSimple(2.0f, -4) + u' ' + w + QStringLiteral("   ") +
             MiseEnForme::FormatAngleSimple(0.0f, 14) + u' ' + n},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.attendu.toStdString());
        EXPECT_EQ(Visual::LegendePositionCarteMonde(c.longitude, c.latitude, c.heures), c.attendu);
    }
}

TEST(PlacementFenetreCarte, TheWindowsAreCascadedAndTooSmallSizesKeepTheDesignSize)
{
    using GestionCarte::RectTwips;
    const RectTwips premiere{0, 0, 12000, 9000}, conception{0, 0, 9420, 6090};
    RectTwips r = GestionCarte::PlacementFenetre(0, premiere, {}, {}, conception);
    EXPECT_EQ(r, premiere);
    for (int16_t i = 1; i <= 9; ++i) r = GestionCarte::PlacementFenetre(i, premiere, r, {}, conception);
    EXPECT_EQ(r, (RectTwips{3600, 3600, 12000 - 3600, 9000 - 3600}));
    // A computed size of 500 twips or less is not applied; a left of 0 or less neither.
    r = GestionCarte::PlacementFenetre(1, premiere, RectTwips{-800, 100, 900, 700}, {}, conception);
    EXPECT_EQ(r, (RectTwips{0, 500, 9420, 6090}));
    // A stored rectangle replaces the computed one unless it is empty.
    const RectTwips memo{200, 300, 5000, 4000};
    EXPECT_EQ(GestionCarte::PlacementFenetre(3, premiere, premiere, memo, conception), memo);
    EXPECT_EQ(GestionCarte::PlacementFenetre(0, premiere, {}, RectTwips{50, 50, 0, 0}, conception), premiere);
}

TEST(PlacementFenetreCarte, APickedMapPositionIsRoundedToTheArcMinuteInDegrees)
{
    struct Cas {
        double degres, attendu;
    };
    const Cas cas[] = {{2.3508, 2.35},       {-71.0589, -4264.0 / 60}, {-0.0083, 0.0},
                       {-0.0091, -1.0 / 60}, {179.9999, 180.0},        {48.4, 48.4}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.degres);
        EXPECT_NEAR(GestionCarte::ArrondirMinute(c.degres), c.attendu, 1e-9);
    }
}

// The records of WinXY.dat (left, top, width, height in twips, Singles) for windows -1 .. n.
void EcrireWinXY(const std::vector<RectTwips>& fiches)
{
    ASSERT_TRUE(QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Dat")));
    QFile f(DossierDocuments + QStringLiteral("Velmor_Dat/WinXY.dat"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QDataStream s(&f);
    s.setByteOrder(QDataStream::LittleEndian);
    s.setFloatingPointPrecision(QDataStream::SinglePrecision);
    for (const RectTwips& r : fiches) s << r.gauche << r.haut << r.largeur << r.hauteur;
}

TEST_F(FenetreCarte, UnderScrTheWindowTakesItsStoredRectangleAndStoresItsNewSize)
{
    const QString documents = DossierDocuments;
    DossierDocuments = DossierTemp;
    LigneCommande = QStringLiteral("/SCR");
    // Main window, then slot 0.
    EcrireWinXY({RectTwips{}, RectTwips{1440, 720, 7200, 5760}});
    DispatcherNatal();
    ASSERT_NE(Fenetre(), nullptr);
    QWidget* cadre = Fenetre()->parentWidget();
    const double dx = cadre->logicalDpiX() / 1440.0, dy = cadre->logicalDpiY() / 1440.0;
    EXPECT_NEAR(cadre->x(), 1440 * dx, 1);
    EXPECT_NEAR(cadre->y(), 720 * dy, 1);
    EXPECT_NEAR(cadre->width(), 7200 * dx, 1);
    EXPECT_NEAR(cadre->height(), 5760 * dy, 1);
    // The user makes it smaller: the record follows.
    cadre->resize(cadre->width() - 96, cadre->height() - 48);
    QApplication::processEvents();
    const RectTwips apres = A2::LireFenetreXY(0);
    EXPECT_NEAR(apres.largeur, (cadre->width()) / dx, 16);
    EXPECT_NEAR(apres.hauteur, (cadre->height()) / dy, 16);
    EXPECT_NEAR(apres.gauche, 1440, 16);
    // A window shown by code does not write its record.
    GestionCarte::ChargementFormulaire = true;
    cadre->resize(cadre->width() - 96, cadre->height() - 48);
    QApplication::processEvents();
    GestionCarte::ChargementFormulaire = false;
    EXPECT_EQ(A2::LireFenetreXY(0), apres);
    LigneCommande.clear();
    DossierDocuments = documents;
}

TEST_F(FenetreCarte, WithoutScrTheStoredRectangleIsNeitherReadNorWritten)
{
    const QString documents = DossierDocuments;
    DossierDocuments = DossierTemp;
    LigneCommande.clear();
    const RectTwips memo{1440, 720, 7200, 5760};
    EcrireWinXY({RectTwips{}, memo});
    DispatcherNatal();
    ASSERT_NE(Fenetre(), nullptr);
    QWidget* cadre = Fenetre()->parentWidget();
    EXPECT_EQ(cadre->pos(), QPoint(0, 0));
    cadre->resize(cadre->width() - 96, cadre->height() - 48);
    QApplication::processEvents();
    EXPECT_EQ(A2::LireFenetreXY(0), memo);
    DossierDocuments = documents;
}

TEST_F(FenetreCarte, ADrawingShowsTheBusyWindowAtATenthAndCompletionClosesIt)
{
    struct Vu {
        QString legende;
        double fraction;
    };
    std::vector<Vu> attentes;
    int fermetures = 0, arrets = 0, menus = 0;
    const auto dialogues = ServicesDialogues;
    const auto attente = Attente::Services;
    ServicesDialogues.AfficherAttente = [&](const QString& l, const QString&, double f) { attentes.push_back({l, f}); };
    Attente::Services.FermerAttente = [&] { ++fermetures; };
    Attente::Services.AfficherArret = [&](bool v) { arrets += v ? 1 : 0; };
    Attente::Services.ActiverMenu = [&](int16_t c, bool) { menus += c == 248 ? 1 : 0; };
    DispatcherNatal();
    ServicesDialogues = dialogues;
    Attente::Services = attente;
    ASSERT_NE(Fenetre(), nullptr);
    ASSERT_FALSE(attentes.empty());
    EXPECT_EQ(attentes.front().legende, Ressources::Texte(1929));
    EXPECT_DOUBLE_EQ(attentes.front().fraction, 0.1);
    EXPECT_GE(fermetures, 1);
    // An ordinary chart on the screen offers no stop window; the File menu items were refreshed.
    EXPECT_EQ(arrets, 0);
    EXPECT_GE(menus, 1);
    EXPECT_FALSE(FenetreEscActive);
}

// A chart drawn for a command typed at the keyboard: the preparation leaves the File menu alone,
// and the completion refreshes its save, copy and print items for the chart now shown.
TEST_F(FenetreCarte, AKeyedChartRefreshesTheFileMenuWhenItIsFinished)
{
    const auto attente = Attente::Services;
    std::vector<int16_t> menus;
    Attente::Services.ActiverMenu = [&](int16_t c, bool) { menus.push_back(c); };
    CommandeParClavier = true;
    DispatcherNatal();
    CommandeParClavier = false;
    Attente::Services = attente;
    ASSERT_NE(Fenetre(), nullptr);
    EXPECT_NE(std::find(menus.begin(), menus.end(), int16_t(277)), menus.end());
    EXPECT_NE(std::find(menus.begin(), menus.end(), int16_t(248)), menus.end());
}

TEST(PlacementFenetreCarte, AStoredRectangleIsAppliedByTheSameRulesAsAComputedOne)
{
    using GestionCarte::RectTwips;
    const RectTwips premiere{0, 0, 12000, 9000}, conception{0, 0, 9420, 6090};
    struct Cas {
        const char* quoi;
        RectTwips memo, attendu;
    };
    const Cas cas[] = {
        {"width and height 0: ignored", {700, 800, 0, 0}, premiere},
        {"width 0 only: taken", {700, 800, 0, 4000}, {700, 800, 9420, 4000}},
        {"left 0: not applied", {0, 800, 6000, 4000}, {0, 800, 6000, 4000}},
        {"left below 0: not applied", {-300, 800, 6000, 4000}, {0, 800, 6000, 4000}},
        {"top below 0: applied", {300, -200, 6000, 4000}, {300, -200, 6000, 4000}},
        {"500 twips: design size", {300, 200, 500, 500}, {300, 200, 9420, 6090}},
        {"501 twips: taken", {300, 200, 501, 501}, {300, 200, 501, 501}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(GestionCarte::PlacementFenetre(0, premiere, {}, c.memo, conception), c.attendu);
    }
}

TEST(PreparationSurface, TheBusyWindowsFollowTheModeAndTheCommand)
{
    using GestionCarte::FenetresOccupation;
    struct Cas {
        int16_t mode, courante, carte;
        bool cycle;
        FenetresOccupation attendu;
    };
    const Cas cas[] = {
        {0, 78, 78, false, {false, true, true}},     // an ordinary chart: the busy window
        {7, 78, 78, false, {true, true, true}},      // printing: also the stop window
        {0, 78, 78, true, {true, false, false}},     // a graphic cycle: the stop window only
        {0, 0, 0, false, {false, false, false}},     // the welcome drawing
        {0, 337, 337, false, {false, false, false}}, // the place pick on the map
        {0, 267, 78, false, {false, true, false}},   // 267: no busy window shown
        {0, 559, 72, false, {false, true, false}},   // the clock chart steps quietly
        {0, 559, 104, false, {false, true, false}},
        {8, 78, 78, true, {false, false, false}},    // modes 8 and 9 show nothing
        {9, 78, 78, false, {false, false, false}},
        {1, 78, 78, false, {false, true, true}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.courante << " " << c.carte << " " << c.cycle);
        EXPECT_EQ(GestionCarte::ChoisirFenetresOccupation(c.mode, c.courante, c.carte, c.cycle), c.attendu);
    }
    // A popup action under way under start code 322 shows neither window.
    EXPECT_EQ(GestionCarte::ChoisirFenetresOccupation(7, 78, 78, true, true),
              (GestionCarte::FenetresOccupation{false, false, false}));
}

TEST(PreparationSurface, TheSymbolFontIsUsedForTextsWithAGlyphStyleOrTheOption)
{
    struct Cas {
        int16_t option76, signes, points;
        bool attendu;
    };
    const Cas cas[] = {{0, 0, 0, false}, {1, 0, 0, true}, {0, 1, 0, true}, {0, 0, 1, true},
                       {2, 0, 0, false}, {0, 5, 4, true}, {0, -1, 0, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.option76 << " " << c.signes << " " << c.points);
        EXPECT_EQ(GestionCarte::ChoisirPoliceSymboleTexte(c.option76, c.signes, c.points), c.attendu);
    }
}

TEST(PreparationSurface, StartCode96OutlinesTheWindowWithArcCorners)
{
    // Half width 100, half height 50, at (0, 0): corner radius 20.
    const QPolygon p = GestionCarte::ContourCoinsArrondis(0, 0, 100, 50);
    ASSERT_EQ(p.size(), 121);
    struct Cas {
        int k;
        QPoint attendu;
    };
    // Corner centres (175, 15), (25, 15), (25, 82.5), (175, 82.5); halves round to even.
    const Cas cas[] = {{0, {195, 15}}, {30, {25, -5}}, {60, {5, 82}}, {90, {175, 102}}, {15, {189, 1}}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(p[c.k], c.attendu);
    }
    // The window's place moves the outline with it.
    const QPolygon q = GestionCarte::ContourCoinsArrondis(300, 200, 100, 50);
    for (int k = 0; k <= 120; ++k) EXPECT_LE((q[k] - p[k] - QPoint(300, 200)).manhattanLength(), 1) << k;
}

TEST(MinuterieFenetres, EachStepTurnsTheSphereByThePaletteStepAndLeavesABareLongitude)
{
    struct Cas {
        float avant;
        double pas;
        float apres;
    };
    const Cas cas[] = {{10, 15, -5}, {-170, 15, 175}, {170, -15, -175}, {0, 0.25, -0.25}, {2.35f, 360, 2.35f}};
    const auto longitude = LongitudeLieuSlot;
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.avant << " - " << c.pas);
        LongitudeLieuSlot[1] = c.avant;
        PaysSlot[1] = QStringLiteral("Allemagne");
        ZoneSlot[1] = QStringLiteral("Bade-Wurtemberg");
        VilleSlot[1] = QStringLiteral("Ulm");
        LieuAtlasSlot[1] = 1;
        LongitudeLieuSlot[0] = 7;
        GestionCarte::TournerLieuSphere(c.pas);
        EXPECT_NEAR(LongitudeLieuSlot[1], c.apres, 1e-4);
        EXPECT_TRUE(PaysSlot[1].isEmpty() && ZoneSlot[1].isEmpty() && VilleSlot[1].isEmpty());
        EXPECT_EQ(LieuAtlasSlot[1], 0);
        EXPECT_EQ(LongitudeLieuSlot[0], 7);
    }
    LongitudeLieuSlot = longitude;
    PaysSlot[1].clear();
    ZoneSlot[1].clear();
    VilleSlot[1].clear();
    LieuAtlasSlot[1] = 0;
}

}  // namespace

}  // namespace essai_fenetre_carte
