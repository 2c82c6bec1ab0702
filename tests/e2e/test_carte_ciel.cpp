// The sky maps on the user's road: a start in the "sphere" mode shows the celestial sphere of the
// chart with its horizon, ecliptic, hatching and planets; the local space chart of a natal chart
// (menu command) writes each planet's azimuth as astronomy-engine 2.1.19 computes it
// (references_espace_local.mjs); the local space map draws the azimuth lines of the points; every
// command leaves slot 2, the current slot and the point selections as they were.
#include "CartesDuMenu.h"
#include "FigureEnregistree.h"
#include "ReponsesModales.h"
#include "SaisiesDialogues.h"
#include "TableauxEssai.h"
#include "astrogeo/CarteMonde.h"
#include "astrogeo/EspaceLocal.h"
#include "astrogeo/MouvementsCarte.h"
#include "astrogeo/ProjectionCarte.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "drawing/EtatDessin.h"
#include "drawing/GestionCouleurs.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/CataloguesPoints.h"
#include "options/Options.h"
#include "platform/SurfaceEnregistreuse.h"
#include "shell/EtatDispatch.h"
#include "shell/FichiersReglages.h"
#include "shell/PostMenu.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"
#include "windows/FrmAstroGeo.h"
#include "charts/forms/FrmSaisie9.h"
#include "core/DialoguesCommuns.h"
#include "core/forms/DialoguesCommuns.h"
#include "core/Restaurer.h"
#include "options/OptionsVoisins.h"
#include "windows/SourisCarte.h"

#include <QCheckBox>
#include <QDate>
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>

#include <QAction>
#include <QMenuBar>
#include <cmath>
#include <map>
#include <set>

namespace essai_test_carte_ciel {

namespace {

// With VELMOR_CAPTURES naming a folder, the chart window is saved there as a PNG picture.
void CapturerCiel(QWidget* w, const char* nom)
{
    const QString dossier = qEnvironmentVariable("VELMOR_CAPTURES");
    if (!dossier.isEmpty() && w) w->grab().save(dossier + u'/' + QLatin1String(nom) + QStringLiteral(".png"));
}

QStringList Textes(const QList<PrimitiveDessin>& p)
{
    QStringList r;
    for (const PrimitiveDessin& q : p)
        if (q.genre == PrimitiveDessin::Genre::Texte) r << q.texte;
    return r;
}

// What a map command must leave as it found it.
struct EtatTheme {
    double jour2 = 0;
    double longitudeSoleil2 = 0;
    int16_t slot = 0;
    QString selection10, selection11, selection22;
    static EtatTheme Lire()
    {
        return {JourJulienSlot[2], LongitudeTropicalePoint[2][0], SlotCourant, OptStr[10], OptStr[11], OptStr[22]};
    }
    bool operator==(const EtatTheme&) const = default;
};

class CarteCielE2e : public essai::CartesDuMenu {
protected:
    // A map command from the menu bar, its dialog answered as a user would: the flat map and the
    // boxes whose captions begin with one of `cocher`.
    void CarteDuMenu(FrmPelwick& fenetre, int16_t commande, const QStringList& cocher, const QString& duree = {})
    {
        EXPECT_TRUE(CarteAPlat(fenetre, commande, cocher, duree).vu);
    }
};

TEST_F(CarteCielE2e, AStartInTheSphereModeShowsTheCelestialSphereOfTheChart)
{
    int16_t commande = -1, disposition = 0;
    QList<PrimitiveDessin> p;
    QStringList noms;
    double rayon = 0;
    Executer(
        [&](FrmPelwick&) {
            for (int n : {3462, 3461, 3460, 3463}) noms << Ressources::Texte(n);
            commande = CommandeCarte;
            disposition = TypeDisposition;
            p = essai::FigureEnregistree(490);
            rayon = ASTROGEO::RayonGlobe;
            CapturerCiel(GestionCarte::FenetreCourante(), "Sphere490");
        },
        [] {
            ThemeDuDemarrage(kJour);
            A2::LireEcrireFichiers(false);
            Fichiers[43] = QStringLiteral("sphere");
            // The sky of the natal chart, not of the study chart (the present moment for a new
            // user): the names checked below stand where that fixed sky puts them.
            Fichiers[42] = QStringLiteral("1");
            A2::LireEcrireFichiers(true);
        });
    EXPECT_EQ(commande, 490);
    EXPECT_EQ(disposition, -2);
    const QStringList t = Textes(p);
    // The names of the horizon, the ecliptic, the equator and the meridian, forced on by the sphere.
    ASSERT_EQ(noms.size(), 4);
    for (const QString& n : noms) EXPECT_GE(t.count(n), 1) << qPrintable(n) << " " << qPrintable(t.join(u'|'));
    // The hatching below the horizon: a closed polygon filled with diagonal lines.
    int hachures = 0;
    for (const PrimitiveDessin& q : p) hachures += q.genre == PrimitiveDessin::Genre::Polygone;
    EXPECT_GE(hachures, 1);
    // The sphere's outline on the screen: a full circle of the sphere's radius.
    ASSERT_GT(rayon, 0);
    int contours = 0;
    for (const PrimitiveDessin& q : p)
        contours += q.genre == PrimitiveDessin::Genre::Ellipse && std::abs(q.rayon - rayon) < 1e-3;
    EXPECT_GE(contours, 1);
    // The planets: the glyphs in the colours of the Sun and the Moon.
    int soleil = 0, lune = 0;
    for (const PrimitiveDessin& q : p)
        if (q.genre == PrimitiveDessin::Genre::Texte) {
            soleil += q.couleur == GestionCouleurs::CouleurPoint(0);
            lune += q.couleur == GestionCouleurs::CouleurPoint(1);
        }
    EXPECT_GE(soleil + lune, 1);
}

// The celestial sphere shows the sky of the study chart (slot 1) under the factory start settings
// (line 42 of the file settings "2"), the natal sky when that line is "1". With the natal chart at
// 14:30 and the study moment twelve hours earlier at the same place, the sphere of the study chart
// is the one the natal chart of 02:30 gives, and not the natal chart's own; the window's caption
// names that moment.
TEST_F(CarteCielE2e, TheSphereShowsTheSkyOfTheStudyChartUnderTheFactoryStartSettings)
{
    Executer(
        [&](FrmPelwick&) {
            ASSERT_EQ(CommandeCarte, 490);
            auto soleil = [](const QList<PrimitiveDessin>& p) {
                QList<QPointF> r;
                for (const PrimitiveDessin& q : p)
                    if (q.genre == PrimitiveDessin::Genre::Texte && q.couleur == GestionCouleurs::CouleurPoint(0))
                        r << q.debut;
                return r;
            };
            const double jour = JourJulienSlot[0];
            LongitudeLieuSlot[1] = LongitudeLieuSlot[0];
            LatitudeLieuSlot[1] = LatitudeLieuSlot[0];
            JourJulienSlot[1] = jour - 0.5;
            Fichiers[42] = QStringLiteral("1");
            const QList<PrimitiveDessin> natal = essai::FigureEnregistree(490);
            Fichiers[42] = QStringLiteral("2");
            const QList<PrimitiveDessin> etude = essai::FigureEnregistree(490);
            EXPECT_EQ(JourJulienSlot[0], jour);
            // The natal chart moved to the study moment, drawn as the natal sky.
            Fichiers[42] = QStringLiteral("1");
            JourJulienSlot[0] = jour - 0.5;
            const QList<PrimitiveDessin> nuit = essai::FigureEnregistree(490);
            JourJulienSlot[0] = jour;
            Fichiers[42] = QStringLiteral("2");
            // At 14:30 the Sun is in the view; twelve hours from the meridian, at 02:30, it is on
            // the far side of the sphere and is not drawn.
            ASSERT_FALSE(soleil(natal).isEmpty());
            EXPECT_TRUE(soleil(etude).isEmpty());
            EXPECT_EQ(soleil(etude), soleil(nuit));
            EXPECT_EQ(Textes(etude), Textes(nuit));
            // The command sent as a panel sends it, its dialog accepted: the window's caption names
            // the chart drawn, the study moment at 02:30 Paris time (01:30 UT).
            if (m_repondeur) m_repondeur->stop();
            CommandeAcceptee(490);
            if (m_repondeur) m_repondeur->start();
            FrmCarte* carte = GestionCarte::FenetreCourante();
            ASSERT_NE(carte, nullptr);
            EXPECT_TRUE(carte->LabelData[0]->text().startsWith(QStringLiteral("15.Mar.1965 02h 30")))
                << qPrintable(carte->LabelData[0]->text());
        },
        [] {
            ThemeDuDemarrage(kJour);
            A2::LireEcrireFichiers(false);
            Fichiers[43] = QStringLiteral("sphere");
            Fichiers[42] = QStringLiteral("2");
            A2::LireEcrireFichiers(true);
        });
}

TEST_F(CarteCielE2e, TheLocalSpaceChartWritesThePlanetsAzimuthsFromTheMenu)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        QAction* a = essai::ActionBarre(fenetre.menuBar(), 465);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        const EtatTheme avant = EtatTheme::Lire();
        // The wheel's rings labelled in degrees and minutes (39) by the square chart's switch:
        // the local space chart labels level 0 in degrees (251) all the same.
        const Restaurer<int16_t> carre(OptInt[63]);
        OptInt[63] = 1;
        AxesNiveaux.fill(39);
        a->trigger();
        QApplication::processEvents();
        EXPECT_EQ(CommandeFenetre, 465);
        EXPECT_EQ(EtatTheme::Lire(), avant);
        EXPECT_EQ(AxesNiveaux[0], 251);
        CapturerCiel(GestionCarte::FenetreCourante(), "EspaceLocal465");
        const QList<PrimitiveDessin> p = essai::FigureEnregistree(465);
        // astronomy-engine 2.1.19, geocentric apparent places, 15 March 1965 13:30 UT at Paris,
        // azimuths from the north through the east (references_espace_local.mjs).
        struct Reference {
            int16_t point;
            double azimut;
        };
        const Reference refs[] = {{0, 208.118}, {1, 44.152}, {2, 191.197}, {3, 213.062},
                                  {4, 32.254},  {5, 128.597}, {6, 219.240}};
        const std::vector<AZI::PointEspaceLocal> points = AZI::PointsEspaceLocal();
        for (const Reference& r : refs) {
            SCOPED_TRACE(r.point);
            const auto it =
                std::find_if(points.begin(), points.end(), [&](const auto& e) { return e.point == r.point; });
            ASSERT_NE(it, points.end());
            const double nord = std::fmod(it->azimut * 180 / M_PI + 180 + 360, 360);
            EXPECT_NEAR(nord, r.azimut, 0.05);
            // The text the user reads beside the glyph, in the point's colour.
            const QString attendu = QString::number(int(std::lround(r.azimut)) % 360);
            bool vu = false;
            for (const PrimitiveDessin& q : p)
                vu = vu || (q.genre == PrimitiveDessin::Genre::Texte && q.texte == attendu
                            && q.couleur == GestionCouleurs::CouleurPoint(r.point));
            EXPECT_TRUE(vu) << qPrintable(attendu) << " " << qPrintable(Textes(p).join(u'|'));
        }
        // The compass letters.
        const QStringList t = Textes(p);
        for (int n : {3012, 2096, 2095, 3013}) EXPECT_TRUE(t.contains(Ressources::Texte(n))) << n;
    });
}

TEST_F(CarteCielE2e, TheStarMapFromItsDialogShowsTheConstellationsAndTheChosenCatalogue)
{
    Demarrer(kJour, [this](FrmPelwick& fenetre) {
        if (m_repondeur) m_repondeur->stop();
        QString cadre;
        QStringList catalogues;
        bool vu = false;
        QTimer t;
        QObject::connect(&t, &QTimer::timeout, [&] {
            auto* d = qobject_cast<FrmAstroGeo*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible() || vu) return;
            vu = true;
            ASSERT_NE(d->CadFi, nullptr);
            cadre = d->CadFi->title();
            for (QRadioButton* b : d->ChxFi) catalogues << b->text();
            // The astronomical catalogue (the first button), the boundaries, the abbreviations
            // and the four classes of stars.
            d->ChxFi[0]->click();
            for (QCheckBox* c : d->ChxAstroGeo)
                c->setChecked(c->text().startsWith(Ressources::Texte(3454)) ||
                              c->text().startsWith(Ressources::Texte(3456)) ||
                              c->text().startsWith(Ressources::Texte(2013)));
            CapturerCiel(d, "FrmAstroGeo301");
            d->CmdOP[0]->click();
        });
        t.start(10);
        OptInt[141] = GestionListe::kCatalogueEtoilesCourant;
        QAction* a = essai::ActionBarre(fenetre.menuBar(), 301);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        const EtatTheme avant = EtatTheme::Lire();
        a->trigger();
        QApplication::processEvents();
        t.stop();
        if (m_repondeur) m_repondeur->start();
        ASSERT_TRUE(vu);
        EXPECT_EQ(cadre, Ressources::Texte(1291));
        ASSERT_GE(catalogues.size(), 2);
        EXPECT_EQ(catalogues[0], Ressources::Texte(3476));
        EXPECT_EQ(OptInt[141], GestionListe::kCatalogueAstronomique);
        EXPECT_EQ(OptInt[126], 1);
        EXPECT_EQ(CommandeFenetre, 301);
        EXPECT_EQ(EtatTheme::Lire(), avant);
        CapturerCiel(GestionCarte::FenetreCourante(), "Etoiles301");
        const QList<PrimitiveDessin> p = essai::FigureEnregistree(301);
        int etoiles = 0;
        for (const PrimitiveDessin& q : p)   // the fixed-star glyph of the symbol font
            etoiles += q.genre == PrimitiveDessin::Genre::Texte && q.texte == QString(QChar(0xF000 + '#'));
        EXPECT_GT(etoiles, 9000);
        // The abbreviations of the 88 constellations (Serpens in two parts).
        const QStringList textes = Textes(p);
        for (const char* c : {"Ori", "UMa", "Cru", "SCp", "SCd"}) EXPECT_TRUE(textes.contains(QLatin1String(c))) << c;
    });
}

TEST_F(CarteCielE2e, TheCelestialMapOfTheDayOfTheEclipseOf2024ShowsItsPath)
{
    const QString ligne =
        QStringLiteral("Eclipse*Essai,2024040820.18,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");
    Demarrer(ligne, [this](FrmPelwick& fenetre) {
        CarteDuMenu(fenetre, 300, {Ressources::Texte(1310), Ressources::Texte(3462)});
        EXPECT_EQ(OptInt[114], 1);
        const EtatTheme avant = EtatTheme::Lire();
        const QList<PrimitiveDessin> p = essai::FigureEnregistree(300);
        EXPECT_EQ(EtatTheme::Lire(), avant);
        // The path: crosses of 6 units in OptCouleur 106, every 5 minutes of the central line, in
        // geographic longitude less the place's (x = degrees x 1000/360, y = -latitude x 1000/180).
        std::vector<QPointF> centres;
        for (const PrimitiveDessin& q : p)
            if (q.genre == PrimitiveDessin::Genre::Segment && std::fabs(q.debut.y() - q.fin.y()) < 1e-6
                && std::fabs(std::fabs(q.fin.x() - q.debut.x()) - 6) < 1e-4 && q.couleur == OptCouleur[106])
                centres.push_back((q.debut + q.fin) / 2);
        ASSERT_GT(centres.size(), 20u);
        // NASA's greatest eclipse (F. Espenak, NASA/GSFC): 25 17.4 N, 104 08.3 W.
        const double lon = -(104 + 8.3 / 60) - LongitudeLieuSlot[1], lat = 25 + 17.4 / 60;
        double proche = 1e9;
        for (const QPointF& c : centres)
            proche = std::min(proche, std::hypot(c.x() * 360 / 1000 - lon, -c.y() * 180 / 1000 - lat));
        EXPECT_LT(proche, 1.5);
    });
}

TEST_F(CarteCielE2e, EverySkyMapDrawsOnTheScreenThePrinterAndTheEnlargedViewAndPutsTheChartBack)
{
    Demarrer(kJour, [](FrmPelwick&) {
        // Every layer on, the sphere presentation and the flat map, each output.
        for (int o = 114; o <= 133; ++o) OptInt[size_t(o)] = 1;
        OptInt[128] = 1;
        OptInt[141] = GestionListe::kCatalogueAstronomique;
        OptInt2[52] = 3;
        for (int16_t disposition : {int16_t(0), int16_t(-2)})
            for (int16_t c : {int16_t(300), int16_t(301), int16_t(393), int16_t(403), int16_t(404), int16_t(490),
                              int16_t(465), int16_t(55)})
                for (int16_t mode : {int16_t(0), int16_t(7), int16_t(-1)}) {
                    SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c).arg(disposition).arg(mode).toStdString());
                    SurfaceEnregistreuse enregistreuse(QSize(1000, 1000), 96);
                    enregistreuse.Scale(-500, -500, 500, 500);
                    const SurfacesSortie surfaces = Surfaces;
                    Surfaces.fenetre.fill(&enregistreuse);
                    Surfaces.imprimante = Surfaces.agrandie = &enregistreuse;
                    const int16_t modeAvant = ModeAffichage, commande = CommandeCourante;
                    TypeDisposition = disposition;
                    ModeAffichage = mode;
                    const EtatTheme avant = EtatTheme::Lire();
                    const int16_t option99 = OptInt[99];
                    ServicesDispatch.DessinerFigure(c);
                    EXPECT_EQ(EtatTheme::Lire(), avant);
                    EXPECT_EQ(OptInt[99], option99);
                    EXPECT_EQ(ModeAffichage, mode);
                    EXPECT_GT(enregistreuse.Primitives().size(), 50);
                    Surfaces = surfaces;
                    ModeAffichage = modeAvant;
                    CommandeCourante = commande;
                }
        TypeDisposition = 0;
    });
}

TEST_F(CarteCielE2e, TheSpecialStartModesAddTheirLayersToTheCelestialMap)
{
    Demarrer(kJour, [](FrmPelwick&) {
        for (int o = 114; o <= 133; ++o) OptInt[size_t(o)] = 0;
        OptInt[117] = OptInt[119] = OptInt[131] = OptInt[132] = 1;
        OptInt[4] = 1;
        OptCouleur[218] = 0x00AA00;
        TypeDisposition = 0;
        auto dessiner = [](int16_t code) {
            const int32_t avant = CodeDemarrage;
            CodeDemarrage = code;
            CommandeCarte = 300;
            const EtatTheme etat = EtatTheme::Lire();
            const double jour = JourJulienSlot[0], soleil = LongitudeTropicalePoint[0][0];
            const QList<PrimitiveDessin> p = essai::FigureEnregistree(300);
            EXPECT_EQ(EtatTheme::Lire(), etat) << code;
            EXPECT_EQ(JourJulienSlot[0], jour) << code;
            EXPECT_EQ(LongitudeTropicalePoint[0][0], soleil) << code;
            CodeDemarrage = avant;
            return p;
        };
        auto compter = [](const QList<PrimitiveDessin>& p, PrimitiveDessin::Genre g, int32_t couleur) {
            int n = 0;
            for (const PrimitiveDessin& q : p) n += q.genre == g && q.couleur == couleur;
            return n;
        };
        const QList<PrimitiveDessin> ordinaire = dessiner(0);
        const int32_t soleil = GestionCouleurs::CouleurPoint(0);
        // 507: the house lines of the two kinds, red and blue, and the options as they were.
        const QList<PrimitiveDessin> p507 = dessiner(507);
        EXPECT_GT(compter(p507, PrimitiveDessin::Genre::Segment, 255), 50);
        EXPECT_GT(compter(p507, PrimitiveDessin::Genre::Segment, 16711680), 50);
        EXPECT_EQ(compter(ordinaire, PrimitiveDessin::Genre::Segment, 255), 0);
        EXPECT_EQ(OptInt[4], 1);
        EXPECT_EQ(OptCouleur[218], 0x00AA00);
        // The circles of ecliptic longitude through the cusps of the kinds 7 and 8: twelve circles
        // of 25 steps each, the chart's cusps as they were.
        for (int16_t genre : {int16_t(7), int16_t(8)}) {
            OptInt[4] = genre;
            const auto cuspes = CuspesTropicalesSlot[0];
            EXPECT_GE(compter(dessiner(0), PrimitiveDessin::Genre::Segment, 0x00AA00), 12 * 20) << genre;
            EXPECT_EQ(CuspesTropicalesSlot[0], cuspes);
        }
        OptInt[4] = 1;
        // 38: the Sun's glyph every 10 days over 100 days besides its own.
        EXPECT_EQ(compter(ordinaire, PrimitiveDessin::Genre::Texte, soleil), 1);
        EXPECT_EQ(compter(dessiner(38), PrimitiveDessin::Genre::Texte, soleil), 10);
        // 69 and -4: more of the ecliptic and more circles.
        EXPECT_GT(compter(dessiner(69), PrimitiveDessin::Genre::Segment, OptCouleur[106]),
                  10 * compter(ordinaire, PrimitiveDessin::Genre::Segment, OptCouleur[106]));
        EXPECT_GT(dessiner(-4).size(), ordinaire.size() + 80);
        // 82: the date line, from (180, 90) down to (180, -90) through 170 E, 52.5 N.
        const QList<PrimitiveDessin> p82 = dessiner(82);
        const double x = (170 - LongitudeLieuSlot[1]) * 1000 / 360, y = -52.5 * 1000 / 180;
        bool coin = false;
        for (const PrimitiveDessin& q : p82)
            coin = coin ||
                   (q.genre == PrimitiveDessin::Genre::Segment && (std::hypot(q.debut.x() - x, q.debut.y() - y) < 0.5 ||
                                                                   std::hypot(q.fin.x() - x, q.fin.y() - y) < 0.5));
        EXPECT_TRUE(coin);
    });
}

TEST_F(CarteCielE2e, TheAzimuthMapPlacesThePlanetsInTheSkyOfTheChartsPlace)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        // A map drawn before leaves another place and moment behind: the azimuth map takes its own.
        ASTROGEO::TempsSideralCarte = 4.0;
        ASTROGEO::LatitudeLieuCarte = -0.5;
        QAction* a = essai::ActionBarre(fenetre.menuBar(), 55);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        const EtatTheme avant = EtatTheme::Lire();
        a->trigger();
        QApplication::processEvents();
        EXPECT_EQ(CommandeFenetre, 55);
        EXPECT_EQ(EtatTheme::Lire(), avant);
        OptInt[119] = OptInt[125] = 1;
        ASTROGEO::TempsSideralCarte = 4.0;
        CapturerCiel(GestionCarte::FenetreCourante(), "CielLocal55");
        const QList<PrimitiveDessin> p = essai::FigureEnregistree(55);
        // astronomy-engine 2.1.19 (references_espace_local.mjs): azimuth from the north through
        // the east and altitude; on the map x = the azimuth from the south through the west
        // folded onto the southern half, y = -altitude, 4.75 units a degree.
        struct Reference {
            int16_t point;
            double azimut, hauteur;
        };
        const Reference refs[] = {
            {0, 208.118, 35.415}, {1, 44.152, -13.756}, {4, 32.254, -26.876}, {5, 128.597, 49.280}};
        for (const Reference& r : refs) {
            SCOPED_TRACE(r.point);
            double a = (r.azimut - 180) * M_PI / 180;
            float x = 0, y = 0;
            AZI::ConvertirAzimutEcran(4.75f, 4.75f, a, r.hauteur * M_PI / 180, x, y);
            double proche = 1e9;
            for (const PrimitiveDessin& q : p)
                if (q.genre == PrimitiveDessin::Genre::Texte && q.couleur == GestionCouleurs::CouleurPoint(r.point)) {
                    const QPointF c = (q.debut + q.fin) / 2;
                    proche = std::min(proche, std::hypot(c.x() - x, c.y() - y));
                }
            // The glyph is centred on its place: within a tenth of a degree (and the glyph's
            // rounding to the pixel).
            EXPECT_LT(proche, 1.5) << x << " " << y;
        }
        // The grid's words.
        const QStringList t = Textes(p);
        for (int n : {2384, 1849, 1848, 2382}) EXPECT_TRUE(t.contains(Ressources::Texte(n))) << n;
    });
}

TEST_F(CarteCielE2e, TheAzimuthMapShowsTheBusyWindowUntilItsStarsAreDrawn)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        // The busy window as the user sees it after each call: "call caption bar", the bar in tenths
        // of the window's width.
        std::vector<std::string> vues;
        auto lire = [&vues](const char* appel) {
            QString vue = QLatin1String(appel);
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<FrmShape*>(w); f && f->isVisible())
                    vue += u'|' + f->windowTitle() + u'|'
                           + QString::number(std::lround(10.0 * f->Shape1->width() / f->width()));
            vues.push_back(vue.toStdString());
        };
        ASSERT_TRUE(ServicesDialogues.AfficherAttente && ServicesDialogues.MettreAJourAttente
                    && ServicesDialogues.FermerAttente);
        const Restaurer<decltype(ServicesDialogues.AfficherAttente)> afficher(ServicesDialogues.AfficherAttente);
        const Restaurer<decltype(ServicesDialogues.MettreAJourAttente)> maj(ServicesDialogues.MettreAJourAttente);
        const Restaurer<decltype(ServicesDialogues.FermerAttente)> fermer(ServicesDialogues.FermerAttente);
        ServicesDialogues.AfficherAttente = [&, f = ServicesDialogues.AfficherAttente](
                                                const QString& l, const QString& t, double x) {
            f(l, t, x);
            lire("afficher");
        };
        ServicesDialogues.MettreAJourAttente = [&, f = ServicesDialogues.MettreAJourAttente](
                                                   const QString& l, const QString& t, double x) {
            f(l, t, x);
            lire("maj");
        };
        ServicesDialogues.FermerAttente = [&, f = ServicesDialogues.FermerAttente] {
            f();
            vues.emplace_back("fermer");
        };
        // The grid, the band, the points and the four classes of stars of the full catalogue.
        OptInt[118] = OptInt[119] = OptInt[125] = 1;
        OptInt[121] = OptInt[122] = OptInt[123] = OptInt[124] = 1;
        OptInt[141] = GestionListe::kCatalogueAstronomique;
        QAction* a = essai::ActionBarre(fenetre.menuBar(), 55);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
        QApplication::processEvents();
        EXPECT_EQ(CommandeFenetre, 55);
        // The chart window's busy window (text 1929) at 10 %, blank at 60 % before the band, captioned
        // "Planètes" at 90 % once the catalogue opens, and closed once, when the window is done.
        const std::string f = Ressources::Texte(1929).toStdString();
        EXPECT_EQ(vues, (std::vector<std::string>{"afficher|" + f + "|1", "maj| |6", "maj|Planètes|9",
                                                  "fermer"}));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(qobject_cast<FrmShape*>(w) && w->isVisible());
    });
}

TEST_F(CarteCielE2e, TheLocalSpaceMapDrawsThePointsAzimuthLinesAndLeavesTheChartAsItWas)
{
    Demarrer(kJour, [this](FrmPelwick& fenetre) {
        const QStringList cocher{Ressources::Texte(3462), Ressources::Texte(3461), Ressources::Texte(1850),
                                 Ressources::Texte(3460)};
        for (int16_t c : {int16_t(393), int16_t(300)}) {
            SCOPED_TRACE(c);
            const EtatTheme avant = EtatTheme::Lire();
            CarteDuMenu(fenetre, c, cocher);
            EXPECT_EQ(EtatTheme::Lire(), avant);
            EXPECT_EQ(CommandeFenetre, c);
            EXPECT_EQ(OptInt[132], 1);
            EXPECT_EQ(OptInt[119], 1);
            EXPECT_EQ(OptInt[133], 0);
            EXPECT_EQ(TypeDisposition, 0);
            CapturerCiel(GestionCarte::FenetreCourante(), c == 300 ? "Carte300" : "Carte393");
            const QList<PrimitiveDessin> p = essai::FigureEnregistree(c);
            const QStringList t = Textes(p);
            for (int n : {3462, 3461, 3460}) EXPECT_TRUE(t.contains(Ressources::Texte(n))) << n;
            EXPECT_FALSE(t.contains(Ressources::Texte(3463)));   // the meridian is off
            // The Sun: its glyph, and on the local space map its azimuth line, a vertical circle
            // from the nadir to the zenith both ways (two halves of about 45 segments each).
            int segmentsSoleil = 0, glyphesSoleil = 0;
            for (const PrimitiveDessin& q : p) {
                segmentsSoleil +=
                    q.genre == PrimitiveDessin::Genre::Segment && q.couleur == GestionCouleurs::CouleurPoint(0);
                glyphesSoleil +=
                    q.genre == PrimitiveDessin::Genre::Texte && q.couleur == GestionCouleurs::CouleurPoint(0);
            }
            EXPECT_GE(glyphesSoleil, 1);
            if (c == 393) EXPECT_GE(segmentsSoleil, 60);
            else EXPECT_EQ(segmentsSoleil, 0);
        }
        // A zone dragged on the local space map: the map zoomed on it, the house lines named at
        // their ends, and a release that will show the whole map again.
        CarteDuMenu(fenetre, 393, {Ressources::Texte(3462), Ressources::Texte(1850), Ressources::Texte(2011)});
        ASSERT_EQ(OptInt[117], 1);
        SurfaceEnregistreuse enregistreuse(QSize(1000, 1000), 96);
        enregistreuse.Scale(-500, -500, 500, 500);
        const SurfacesSortie surfaces = Surfaces;
        Surfaces.fenetre.fill(&enregistreuse);
        Visual::RectangleSouris = {-300, -450, 300, 150};
        Visual::RectangleSourisVide = true;
        Visual::ServicesSouris.DessinerCarteMonde();
        Surfaces = surfaces;
        EXPECT_TRUE(ASTROGEO::CarteZoomee);
        EXPECT_TRUE(Visual::CarteNonZoomable);
        int nomsMaisons = 0;
        for (const PrimitiveDessin& q : enregistreuse.Primitives())
            nomsMaisons += q.genre == PrimitiveDessin::Genre::Texte && q.texte.startsWith(Ressources::Texte(1434));
        EXPECT_GE(nomsMaisons, 8);
    });
}

TEST_F(CarteCielE2e, ATwelveMonthTemporalCylinderIsGraduatedAtEachMonth)
{
    Demarrer(kJour, [this](FrmPelwick& fenetre) {
        const EtatTheme avant = EtatTheme::Lire();
        CarteDuMenu(fenetre, 404, {Ressources::Texte(3459), Ressources::Texte(1850)}, QStringLiteral("12"));
        EXPECT_EQ(CommandeFenetre, 404);
        EXPECT_EQ(OptInt2[52], 12);
        EXPECT_EQ(OptInt[119], 1);
        EXPECT_EQ(EtatTheme::Lire(), avant);
        CapturerCiel(GestionCarte::FenetreCourante(), "Cylindre404");
        const QList<PrimitiveDessin> p = essai::FigureEnregistree(404);
        const ASTROGEO::BilanMouvement b = ASTROGEO::DernierMouvement;
        // Half-day steps over 365.24 days.
        EXPECT_EQ(b.pas, 731);
        // A graduation at each of the twelve month changes from mid-March; the last step, in the
        // month of the last change, would write that month's date ("03.2027") a second time just
        // above it, so it writes nothing. Each graduation is written once on each rim.
        EXPECT_EQ(b.graduations, 12);
        std::map<QString, int> textes;
        for (const PrimitiveDessin& q : p)
            if (q.genre == PrimitiveDessin::Genre::Texte &&
                q.texte.contains(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d{4}$"))))
                ++textes[q.texte];
        EXPECT_EQ(textes.size(), 12u);
        for (const auto& [texte, fois] : textes) EXPECT_EQ(fois, 2) << qPrintable(texte);
        // The Sun's track drawn as polylines in its colour, solid in front and dashed behind.
        int soleil = 0;
        for (const PrimitiveDessin& q : p)
            soleil += q.genre == PrimitiveDessin::Genre::Polyligne && q.couleur == GestionCouleurs::CouleurPoint(0);
        EXPECT_GE(soleil, 2);
        EXPECT_EQ(EtatTheme::Lire(), avant);
    });
}

// Start code 313: the cylinder of the same twelve months seen from the Sun. Mars's track moves
// (its heliocentric places are not its geocentric ones), the steps stay; the centre rules, the
// natal chart and the distance-map choice of the chart parameters are as they were afterwards.
TEST_F(CarteCielE2e, UnderStartCode313TheCylinderIsHeliocentricAndPutsTheChartBack)
{
    Demarrer(kJour, [this](FrmPelwick& fenetre) {
        CarteDuMenu(fenetre, 404, {Ressources::Texte(3459), Ressources::Texte(1850)}, QStringLiteral("12"));
        ASSERT_EQ(CommandeFenetre, 404);
        auto mars = [](const QList<PrimitiveDessin>& p) {
            QList<QPoint> points;
            for (const PrimitiveDessin& q : p)
                if (q.genre == PrimitiveDessin::Genre::Polyligne && q.couleur == GestionCouleurs::CouleurPoint(4))
                    points += q.pointsPixels;
            return points;
        };
        const QList<QPoint> geocentrique = mars(essai::FigureEnregistree(404));
        const int pas = ASTROGEO::DernierMouvement.pas;
        ASSERT_GT(geocentrique.size(), 100);
        const EtatTheme avant = EtatTheme::Lire();
        const double marsNatal = LongitudeTropicalePoint[0][4];
        const bool distances = TableHelio;
        TableHelio = !distances;
        const int16_t code = CodeDemarrage;
        CodeDemarrage = 313;
        const QList<QPoint> heliocentrique = mars(essai::FigureEnregistree(404));
        CodeDemarrage = code;
        EXPECT_EQ(ASTROGEO::DernierMouvement.pas, pas);
        ASSERT_GT(heliocentrique.size(), 100);
        EXPECT_NE(heliocentrique, geocentrique);
        for (int16_t r : CentreSlot) EXPECT_EQ(r, 0);
        EXPECT_EQ(LongitudeTropicalePoint[0][4], marsNatal);
        EXPECT_EQ(TableHelio, !distances);
        EXPECT_EQ(EtatTheme::Lire(), avant);
        TableHelio = distances;
        // The same start code again draws the same heliocentric cylinder.
        CodeDemarrage = 313;
        EXPECT_EQ(mars(essai::FigureEnregistree(404)), heliocentrique);
        CodeDemarrage = code;
    });
}

// The map dialog's "Saisie des Données": the celestial map asks for the natal chart it shows (level 0
// alone); the temporal cylinder asks for the start of its period (level 1 alone, captioned as the
// cylinder's level), and the period then starts on the day typed. A cylinder of twelve months from
// 15 June 2025 is graduated at the twelve month changes from July 2025 to June 2026 (the calendar).
TEST_F(CarteCielE2e, TheMapDialogsDataButtonEntersTheNatalChartOrTheStartOfTheCylinder)
{
    struct Cas {
        int16_t commande;
        std::array<bool, 3> niveaux;   // the levels the entry form shows
    } cas[] = {{300, {true, false, false}}, {404, {false, true, false}}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.commande);
        Demarrer(kJour, [&](FrmPelwick& fenetre) {
            if (m_repondeur) m_repondeur->stop();
            OptionsVoisins::DefinirFichiers(63, QStringLiteral("c"));
            std::array<bool, 3> vus{};
            std::array<QString, 3> titres;
            QString bouton;
            const bool cylindre = c.commande == 404;
            Reponses r({{QStringLiteral("FrmAstroGeo"), [&](QWidget* w) {
                             auto* d = static_cast<FrmAstroGeo*>(w);
                             bouton = d->CmdSaisie->text();
                             d->CmdSaisie->click();
                             if (cylindre) {
                                 if (d->ChxAff[0]) d->ChxAff[0]->click();
                                 d->TxtDuree->setText(QStringLiteral("12"));
                                 for (QCheckBox* b : d->ChxAstroGeo) b->setChecked(true);
                             }
                             d->CmdOP[cylindre ? 0 : 1]->click();
                         }},
                        {QStringLiteral("FrmSaisie9"), [&](QWidget* w) {
                             auto* f = static_cast<FenetreSaisie*>(w);
                             for (size_t k = 0; k < 3; ++k) {
                                 vus[k] = f->NatalEtude[k]->isVisible();
                                 titres[k] = f->NatalEtude[k]->text();
                             }
                             CapturerCiel(f, cylindre ? "SaisieCylindre404" : "SaisieCarte300");
                             if (!cylindre) {
                                 f->reject();
                                 return;
                             }
                             const QStringList date{QStringLiteral("15"), QStringLiteral("6"), QStringLiteral("2025"),
                                                    QStringLiteral("12"), QStringLiteral("0")};
                             for (int i = 0; i < date.size(); ++i) {
                                 QLineEdit* boite = f->Txts[size_t(6 + i)];
                                 if (!boite->isVisible()) continue;
                                 Taper(boite, date[i]);
                                 emit boite->editingFinished();
                             }
                             f->CmdOk[0]->click();
                         }}});
            QAction* a = essai::ActionBarre(fenetre.menuBar(), c.commande);
            ASSERT_NE(a, nullptr);
            ASSERT_TRUE(a->isEnabled());
            a->trigger();
            QApplication::processEvents();
            EXPECT_TRUE(r.fini()) << qPrintable(r.autres.join(u'|'));
            EXPECT_EQ(bouton, QStringLiteral("Saisie des Donn\u00e9es"));
            EXPECT_EQ(vus, c.niveaux);
            if (!cylindre) {
                EXPECT_EQ(titres[0], QStringLiteral("Th\u00e8me Natal"));
                return;
            }
            ASSERT_EQ(CommandeFenetre, 404);
            std::set<QString> mois;
            for (const PrimitiveDessin& q : essai::FigureEnregistree(404))
                if (q.genre == PrimitiveDessin::Genre::Texte &&
                    q.texte.contains(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d{4}$"))))
                    mois.insert(q.texte);
            ASSERT_EQ(mois.size(), 12u);
            EXPECT_TRUE(mois.count(QStringLiteral("07.2025")));
            EXPECT_TRUE(mois.count(QStringLiteral("12.2025")));
            EXPECT_TRUE(mois.count(QStringLiteral("06.2026")));
        });
    }
}

TEST_F(CarteCielE2e, ThePlanetsMotionEndsMarsAfterOneRevolutionAndChangesNoOption)
{
    Demarrer(kJour, [](FrmPelwick&) {
        // The command as the time menu sends it to the dispatcher.
        Commande(403);
        EXPECT_EQ(CommandeFenetre, 403);
        CapturerCiel(GestionCarte::FenetreCourante(), "Mouvement403");
        // Then the map drawn again with Sun, Moon and Mars marked "2" (one revolution) and
        // Jupiter "1", over 24 months: the selection and options stay as they were.
        OptStr[22] = QStringLiteral("22002100000000000000000000000000000000000000000");
        OptInt2[52] = 24;
        OptInt[131] = OptInt[119] = 1;
        const EtatTheme avant = EtatTheme::Lire();
        essai::FigureEnregistree(403);
        const ASTROGEO::BilanMouvement b = ASTROGEO::DernierMouvement;
        ASSERT_GT(b.pas, 20);
        const double pas = 730.48439294 / b.pas;
        // The Moon has no axis: never drawn; Mars stops after 686.96 days, the Sun after a year,
        // Jupiter goes on.
        EXPECT_EQ(b.pointsPas[1], 0);
        EXPECT_NEAR(b.pointsPas[4] * pas, 686.96, 2 * pas);
        EXPECT_NEAR(b.pointsPas[0] * pas, 365.24, 2 * pas);
        EXPECT_EQ(b.pointsPas[5], b.pas);
        EXPECT_EQ(EtatTheme::Lire(), avant);
        // Heliocentric, seen from above: the Earth's track (point 0) a circle of 1 AU about the Sun
        // at the centre, 40 map units an AU when a fast point is shown (x 1000/360 on the surface),
        // round and not squeezed; Mars's between 1.38 and 1.67 AU.
        OptInt[164] = 1;
        const QList<PrimitiveDessin> h = essai::FigureEnregistree(403);
        OptInt[164] = 0;
        EXPECT_EQ(EtatTheme::Lire(), avant);
        std::vector<double> terre, mars;
        for (const PrimitiveDessin& q : h)
            if (q.genre == PrimitiveDessin::Genre::Segment
                && std::fabs(std::hypot(q.fin.x() - q.debut.x(), q.fin.y() - q.debut.y()) - 10) > 0.01) {
                // (the crosses of 10 units at the dated steps left out)
                if (q.couleur == GestionCouleurs::CouleurPoint(0)) terre.push_back(std::hypot(q.fin.x(), q.fin.y()));
                if (q.couleur == GestionCouleurs::CouleurPoint(4)) mars.push_back(std::hypot(q.fin.x(), q.fin.y()));
            }
        ASSERT_GT(terre.size(), 300u);
        const double ua = 40 * 1000.0 / 360;
        for (double r : terre) EXPECT_NEAR(r, ua, ua * 0.02);
        ASSERT_GT(mars.size(), 300u);
        for (double r : mars) {
            EXPECT_GT(r, ua * 1.38 * 0.99);
            EXPECT_LT(r, ua * 1.67 * 1.01);
        }
    });
}

// The planets-motion map marks each track at its dated steps (every twentieth step with a fast
// point shown) where the mark (the glyph, the date beside it) finds its place: the Sun alone,
// nothing else on the map, is marked at its dated steps, twenty days apart (the calendar's count,
// QDate), but where it comes back onto its first mark; with the ten planets and the zodiac, the
// marks that would cover one another (a slow planet's marks follow one another closely) are left
// out and their tracks go on.
TEST_F(CarteCielE2e, ThePlanetsMotionDatesEachMarkThatFindsItsPlace)
{
    Demarrer(kJour, [](FrmPelwick&) {
        Commande(403);
        ASSERT_EQ(CommandeFenetre, 403);
        const auto dates = [](const QList<PrimitiveDessin>& p) {
            static const QRegularExpression date(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
            std::vector<QDate> r;
            for (const PrimitiveDessin& q : p)
                if (const auto m = date.match(q.texte.trimmed());
                    q.genre == PrimitiveDessin::Genre::Texte && m.hasMatch())
                    r.emplace_back(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
            return r;
        };
        OptStr[22] = QStringLiteral("1") + QString(46, u'0');
        OptInt2[52] = 12;
        OptInt[118] = OptInt[130] = OptInt[131] = 0;
        // From 1 January 2025, 0h UT: JD 2460676.5 (Meeus, Astronomical Algorithms, ch. 7); the
        // slots count days from J2000.0, JD 2451545.
        JourJulienSlot[1] = 2460676.5 - 2451545.0;
        const std::vector<QDate> soleil = dates(essai::FigureEnregistree(403));
        const ASTROGEO::BilanMouvement b = ASTROGEO::DernierMouvement;
        ASSERT_EQ(b.pas, 366);   // one-day steps, days 0 to 365 of 365.24
        EXPECT_EQ(b.etiquettes, 19);
        // Every dated step of the Sun is marked, twenty days apart, but the last, which comes back
        // onto the first (27 December, 5 degrees before it) and is left out.
        std::vector<QDate> attendues;
        for (int i = 0; i < 18; ++i) attendues.push_back(QDate(2025, 1, 1).addDays(20 * i));
        EXPECT_EQ(soleil, attendues);
        // The ten planets (Sun to Pluto) with the zodiac and the chart's glyphs.
        OptStr[22] = QString(10, u'1') + QString(37, u'0');
        OptInt[118] = OptInt[119] = OptInt[130] = OptInt[131] = 1;
        const std::vector<QDate> dix = dates(essai::FigureEnregistree(403));
        EXPECT_EQ(ASTROGEO::DernierMouvement.etiquettes, 19);
        EXPECT_GE(dix.size(), 10u);                   // the first step marks every planet
        EXPECT_LT(dix.size(), size_t(10 * 19) / 2);   // most repeats of the slow planets are left out
    });
}

}  // namespace

}  // namespace essai_test_carte_ciel
