// The astro-geographic world map on the user's road: a natal chart, then "Carte Astro-Géographique"
// from the menu bar, its dialog answered as a user would (the flat map, the parans ticked), the map
// drawn with its coastlines and the lines of the Sun to Pluto, the Sun's MC line at the longitude
// where the Sun culminates by ERFA (the IAU's standard routines: eraEpv00, eraAb, eraC2i06a,
// eraEra00), the paran table read back; a chart on the day of the total solar eclipse of 2024
// April 8 with the path drawn through NASA's greatest eclipse (F. Espenak, NASA/GSFC: 18:17 UT at
// 25°17'N 104°08'W); and the place pick, whose click hands the map's longitude and latitude to the
// chart entry.
#include "FigureEnregistree.h"
#include "SaisiesDialogues.h"
#include "TableauxEssai.h"
#include "astrogeo/CarteMonde.h"
#include "astrogeo/ProjectionCarte.h"
#include "astro/CalculTheme.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/LigneCommande.h"
#include "drawing/CatalogueSymboles.h"
#include "drawing/EtatDessin.h"
#include "drawing/GestionCouleurs.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "platform/SurfaceEnregistreuse.h"
#include "shell/EtatDispatch.h"
#include "shell/PostMenu.h"
#include "shell/SequenceDemarrage.h"
#include "atlas/Atlas.h"
#include "charts/Saisie.h"
#include "charts/forms/FrmSaisie9.h"
#include "help/forms/FrmAstuce.h"
#include "techniques/ListePointsCarte.h"
#include "windows/InstallationListesCarte.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmAstroGeo.h"
#include "windows/FrmCarte.h"
#include "windows/FrmPostMenu.h"
#include "windows/InstallationCartesMonde.h"
#include "windows/SourisCarte.h"

#include "options/OptionsVoisins.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QSignalSpy>
#include <QTimer>
#include <QCheckBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <cmath>

#ifdef VELMOR_AVEC_ERFA
#include <erfa.h>
#include <erfam.h>
#endif

namespace essai_test_carte_astrogeo {

namespace {

double Ecart(double a, double b, double periode)
{
    double d = std::fmod(a - b, periode);
    if (d > periode / 2) d -= periode;
    if (d < -periode / 2) d += periode;
    return d;
}

// Answers the map dialog: checks what it shows, chooses the flat map and the boxes asked for, OK.
struct ReponseDialogue {
    QString titre;
    QStringList cases;
    QStringList presentations;
    QString aide;
    bool aideActive = false;
    bool vu = false;
};

// A developer's look at the windows: with VELMOR_CAPTURES naming a folder, the dialog and the
// chart window are saved there as PNG pictures as they are shown.
void Capturer(QWidget* w, const char* nom)
{
    const QString dossier = qEnvironmentVariable("VELMOR_CAPTURES");
    if (!dossier.isEmpty() && w) w->grab().save(dossier + u'/' + QLatin1String(nom) + QStringLiteral(".png"));
}

void RepondreDialogue(ReponseDialogue& r, const QStringList& cocher)
{
    auto* d = qobject_cast<FrmAstroGeo*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible() || r.vu) return;
    r.vu = true;
    r.titre = d->windowTitle();
    for (QCheckBox* c : d->ChxAstroGeo) r.cases << c->text();
    for (QRadioButton* b : d->ChxAff)
        if (b) r.presentations << b->text();
    r.aide = d->CmdOP[2]->text();
    r.aideActive = d->CmdOP[2]->isEnabled();
    d->ChxAff[0]->click();
    for (QCheckBox* c : d->ChxAstroGeo) c->setChecked(cocher.contains(c->text()));
    Capturer(d, "FrmAstroGeo");
    d->CmdOP[0]->click();
}

class CarteAstroGeo : public TableauxListes {
protected:
    // Command 299 from the menu bar, the dialog answered; the boxes of `cocher` ticked.
    ReponseDialogue Carte(FrmPelwick& fenetre, const QStringList& cocher)
    {
        ReponseDialogue r;
        if (m_repondeur) m_repondeur->stop();
        QTimer t;
        QObject::connect(&t, &QTimer::timeout, [&] { RepondreDialogue(r, cocher); });
        t.start(10);
        QAction* a = essai::ActionBarre(fenetre.menuBar(), 299);
        EXPECT_NE(a, nullptr);
        if (!a) return r;
        EXPECT_TRUE(a->isEnabled());
        a->trigger();
        QApplication::processEvents();
        t.stop();
        if (m_repondeur) m_repondeur->start();
        return r;
    }
};

#ifdef VELMOR_AVEC_ERFA
// The longitude (degrees east) where the Sun culminates at a moment (UT, with TT - UT in seconds).
double MeridienSoleil(double ut1, double ut2, double deltaT)
{
    const double tt2 = ut2 + deltaT / 86400;
    double pvh[2][3], pvb[2][3];
    eraEpv00(ut1, tt2, pvh, pvb);
    double soleil[3], n[3], ab[3], v[3], s = 0, rc2i[3][3], cirs[3], ra = 0, dec = 0;
    for (int i = 0; i < 3; ++i) soleil[i] = -pvh[0][i];
    eraPn(soleil, &s, n);
    for (int i = 0; i < 3; ++i) v[i] = pvb[1][i] * ERFA_AULT / ERFA_DAYSEC;
    eraAb(n, v, s, std::sqrt(1 - eraPm(v) * eraPm(v)), ab);
    eraC2i06a(ut1, tt2, rc2i);
    eraRxp(rc2i, ab, cirs);
    eraC2s(cirs, &ra, &dec);
    return eraAnpm(ra - eraEra00(ut1, ut2)) / ERFA_DD2R;
}
#endif

TEST_F(CarteAstroGeo, TheMapOfANatalChartShowsTheCoastlinesTheLinesAndTheParans)
{
    Demarrer(kJour, [this](FrmPelwick& fenetre) {
        const ReponseDialogue r = Carte(fenetre, {QStringLiteral("Afficher les parans (63S..63N)")});
        ASSERT_TRUE(r.vu);
        EXPECT_EQ(r.titre, QStringLiteral("Carte Astro-Géographique : Paramètrage"));
        EXPECT_EQ(r.cases, (QStringList{QStringLiteral("Villes"), QStringLiteral("Afficher les parans (63S..63N)"),
                                        QStringLiteral("Eclipse")}));
        EXPECT_EQ(r.presentations, (QStringList{QStringLiteral("Carte"), QStringLiteral("Sphère")}));
        // The help button, served by the program's help.
        EXPECT_EQ(r.aide, QStringLiteral("&Aide"));
        EXPECT_TRUE(r.aideActive);
        EXPECT_EQ(OptInt[209], 1);
        EXPECT_EQ(OptInt[147], 0);
        EXPECT_EQ(TypeDisposition, 0);
        // The levels reset by the dialog turned the globe's view to 45 degrees east of Paris, 15 south.
        EXPECT_NEAR(Visual::AzimutVueCarte, 2.35 + 45, 1e-3);
        EXPECT_EQ(Visual::ElevationVueCarte, -15);
        Capturer(GestionCarte::FenetreCourante(), "Carte299");
        Capturer(&fenetre, "FenetrePrincipale");

        // The paran table: its heading and its rows, each a pair of lines and a place.
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        ASSERT_GT(g->lignes.size(), 5u);
        EXPECT_EQ(g->texte(0, 0), QStringLiteral("N°"));
        EXPECT_EQ(g->texte(0, 1), QStringLiteral("Parans"));
        EXPECT_EQ(g->texte(0, 2), QStringLiteral("Planète"));
        EXPECT_EQ(g->texte(0, 3), QStringLiteral("Latitude"));
        EXPECT_EQ(g->texte(0, 4), QStringLiteral("Longitude"));
        const QRegularExpression latitude(QStringLiteral("^\\d+[NS](\\d\\d)$")),
            longitude(QStringLiteral("^\\d+[EW](\\d\\d)$"));
        const QString soleilMC = GestionOptions::NomPoint(0) + u'.' + GestionOptions::NomPoint(19);
        bool soleil = false;
        for (size_t l = 1; l < g->lignes.size(); ++l) {
            SCOPED_TRACE(qPrintable(Vider(*g)));
            EXPECT_EQ(g->texte(l, 0), QString::number(l));
            EXPECT_TRUE(latitude.match(g->texte(l, 3)).hasMatch()) << qPrintable(g->texte(l, 3));
            EXPECT_TRUE(longitude.match(g->texte(l, 4)).hasMatch()) << qPrintable(g->texte(l, 4));
            // No place reads 60 minutes ("54N60").
            EXPECT_LT(latitude.match(g->texte(l, 3)).captured(1).toInt(), 60) << qPrintable(g->texte(l, 3));
            EXPECT_LT(longitude.match(g->texte(l, 4)).captured(1).toInt(), 60) << qPrintable(g->texte(l, 4));
            soleil = soleil || g->texte(l, 1) == soleilMC;
        }
        EXPECT_TRUE(soleil);
        EXPECT_EQ(g->lignes.size() - 1, ASTROGEO::ParansCarte.size());

        // The tables shown with glyphs: the same table names its curves by the glyphs of the
        // point and of the line kind, two blanks apart.
        const int16_t glyphes = OptInt[18];
        OptInt[18] = 1;
        ASTROGEO::ServicesCarte.AfficherTableauParans();
        OptInt[18] = glyphes;
        const GrilleTableau* gg = GrilleCourante();
        ASSERT_NE(gg, nullptr);
        EXPECT_TRUE(gg->avecSymboles);
        EXPECT_EQ(gg->lignes.size() - 1, ASTROGEO::ParansCarte.size());
        const QString soleilMCGlyphes =
            GR1::GetSymbolePoint(0).Texte + QStringLiteral("  ") + GR1::GetSymbolePoint(19).Texte;
        ASSERT_FALSE(GR1::GetSymbolePoint(0).Texte.isEmpty());
        bool glypheSoleil = false;
        for (size_t l = 1; l < gg->lignes.size(); ++l) {
            EXPECT_FALSE(gg->texte(l, 1).contains(u'.')) << qPrintable(gg->texte(l, 1));
            EXPECT_TRUE(gg->cellule(l, 1).symbole) << l;
            glypheSoleil = glypheSoleil || gg->texte(l, 1) == soleilMCGlyphes;
        }
        EXPECT_TRUE(glypheSoleil) << qPrintable(Vider(*gg));
        ASTROGEO::ServicesCarte.AfficherTableauParans();

        // The map drawn again: coastlines from the whole-world file, the lines of the points.
        const QList<PrimitiveDessin> p = essai::FigureEnregistree(299);
        EXPECT_EQ(ASTROGEO::FichierCotesCarte, QStringLiteral("mwdb5.all"));
        qsizetype points = 0;
        for (const PrimitiveDessin& q : p)
            if (q.genre == PrimitiveDessin::Genre::Polyligne) points += q.pointsUtilisateur.size();
        EXPECT_GT(points, 10000);
        // Ten points Sun to Pluto: four curves each.
        for (int16_t point = 0; point <= 9; ++point) {
            int courbes = 0;
            for (const ASTROGEO::CourbeCarte& c : ASTROGEO::CourbesCarte) courbes += c.point == point;
            EXPECT_EQ(courbes, 4) << point;
        }
#ifdef VELMOR_AVEC_ERFA
        // The Sun's MC line: a vertical line in the Sun's colour over the map's height, at the
        // longitude where the Sun culminates. 15 March 1965 13:30 UT, TT - UT 35.7 s (IERS).
        const double attendu = MeridienSoleil(2438834.5, 13.5 / 24, 35.7);
        const int32_t couleur = GestionCouleurs::CouleurPoint(0);
        double meilleur = 1e9;
        for (const PrimitiveDessin& q : p)
            if (q.genre == PrimitiveDessin::Genre::Segment && q.couleur == couleur
                && std::fabs(q.debut.x() - q.fin.x()) < 1e-6 && std::fabs(q.debut.y() - q.fin.y()) > 600)
                meilleur = std::min(meilleur, std::fabs(Ecart(q.debut.x() * 360 / 1000, attendu, 360)));
        EXPECT_LT(meilleur, 0.02) << attendu;
#endif
        // The parans are marked by circles and kept in the window's list.
        int cercles = 0;
        for (const PrimitiveDessin& q : p) cercles += q.genre == PrimitiveDessin::Genre::Ellipse;
        EXPECT_GE(cercles, int(ASTROGEO::ParansCarte.size()) / 2);

        // A quarter of the map dragged with the mouse (Europe and Africa): the zoomed map writes
        // its grid's degrees along its middle meridian and its top and bottom rows, with their
        // side letters and no sign.
        SurfaceEnregistreuse zoom(QSize(1000, 1000), 96);
        zoom.Scale(-500, -500, 500, 500);
        const SurfacesSortie surfaces = Surfaces;
        Surfaces.fenetre.fill(&zoom);
        Visual::RectangleSouris = {-100, -250, 200, 50};
        Visual::RectangleSourisVide = true;
        Visual::ServicesSouris.DessinerCarteMonde();
        Surfaces = surfaces;
        EXPECT_TRUE(ASTROGEO::CarteZoomee);
        QStringList etiquettes;
        for (const PrimitiveDessin& q : zoom.Primitives())
            if (q.genre == PrimitiveDessin::Genre::Texte &&
                q.texte.contains(QRegularExpression(QStringLiteral("^-?\\d+[NSEW]$"))))
                etiquettes << q.texte;
        EXPECT_TRUE(etiquettes.contains(QStringLiteral("30E"))) << qPrintable(etiquettes.join(u' '));
        EXPECT_TRUE(etiquettes.contains(QStringLiteral("20W"))) << qPrintable(etiquettes.join(u' '));
        EXPECT_TRUE(etiquettes.contains(QStringLiteral("40N"))) << qPrintable(etiquettes.join(u' '));
        for (const QString& e : etiquettes) EXPECT_FALSE(e.startsWith(u'-')) << qPrintable(e);
        Visual::RectangleSouris = {};
    });
}

// After the map, its tip tells how the mouse zooms and turns it (a tip window with its text).
// Every map command of the menu bar opens the map dialog first, titled after the command: the
// world map, the azimuthal map and, under the start code that offers it, the planets in motion.
TEST_F(CarteAstroGeo, EachMapCommandOfTheMenuOpensTheMapDialog)
{
    struct Cas {
        int16_t commande;
        int32_t code;   // the start code under which the menu offers the command
        const char* titre;
    } cas[] = {{299, 0, "Carte Astro-Géographique : Paramètrage"},
               {55, 0, "Carte Azimutale : Paramètrage"},
               {403, 404, "Mouvement Planètes : Paramètrage"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.commande);
        Demarrer(kJour, [&](FrmPelwick& fenetre) {
            CodeDemarrage = c.code;
            ReponseDialogue r;
            if (m_repondeur) m_repondeur->stop();
            QTimer t;
            QStringList autres;
            QObject::connect(&t, &QTimer::timeout, [&] {
                auto* d = qobject_cast<FrmAstroGeo*>(QApplication::activeModalWidget());
                if (d && d->isVisible() && !r.vu) {
                    r.vu = true;
                    r.titre = d->windowTitle();
                    d->CmdOP[0]->click();
                    return;
                }
                // Any other dialog is noted and closed: it is not the map dialog.
                if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()); d && d->isVisible() &&
                                                                                     !qobject_cast<FrmAstroGeo*>(d)) {
                    autres << d->metaObject()->className();
                    d->reject();
                }
            });
            t.start(10);
            // The menus are built again for the start code, as the advanced options do.
            if (c.code != 0) OptionsVoisins::Appeler(OptionsVoisins::services.ConstruireMenus);
            QAction* a = essai::ActionBarre(fenetre.menuBar(), c.commande);
            ASSERT_NE(a, nullptr);
            ASSERT_TRUE(a->isEnabled());
            a->trigger();
            QApplication::processEvents();
            t.stop();
            if (m_repondeur) m_repondeur->start();
            EXPECT_TRUE(r.vu) << "no map dialog; shown: " << qPrintable(autres.join(u' '));
            EXPECT_EQ(r.titre, QString::fromUtf8(c.titre));
            CodeDemarrage = 0;
        });
    }
}

TEST_F(CarteAstroGeo, TheMapIsFollowedByItsTipOnTheMouse)
{
    Demarrer(kJour, [this](FrmPelwick& fenetre) {
        const ReponseDialogue r = Carte(fenetre, {});
        ASSERT_TRUE(r.vu);
        QApplication::processEvents();
        FrmAstuce* astuce = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* a = dynamic_cast<FrmAstuce*>(w); a && a->isVisible()) astuce = a;
        ASSERT_NE(astuce, nullptr);
        EXPECT_EQ(astuce->windowTitle(), QStringLiteral("Carte Astro-Géographique"));
        EXPECT_TRUE(astuce->lblTipText->text().startsWith(
            QStringLiteral("Sur la carte plane, tracez un rectangle avec la souris pour agrandir une région")))
            << qPrintable(astuce->lblTipText->text());
        astuce->close();
    });
}

TEST_F(CarteAstroGeo, OnTheDayOfTheTotalEclipseOf2024ItsPathCrossesTheMap)
{
    const QString ligne =
        QStringLiteral("Eclipse*Essai,2024040820.18,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");
    Demarrer(ligne, [this](FrmPelwick& fenetre) {
        const ReponseDialogue r = Carte(fenetre, {QStringLiteral("Eclipse")});
        ASSERT_TRUE(r.vu);
        EXPECT_EQ(OptInt[114], 1);
        const QList<PrimitiveDessin> p = essai::FigureEnregistree(299);
        // The path: crosses of 6 units in OptCouleur 106, every 5 minutes of the central line.
        std::vector<QPointF> centres;
        for (const PrimitiveDessin& q : p)
            if (q.genre == PrimitiveDessin::Genre::Segment && std::fabs(q.debut.y() - q.fin.y()) < 1e-6
                && std::fabs(std::fabs(q.fin.x() - q.debut.x()) - 6) < 1e-4 && q.couleur == OptCouleur[106])
                centres.push_back((q.debut + q.fin) / 2);
        ASSERT_GT(centres.size(), 20u);
        // Degrees of the map: x = longitude x 1000/360, y = -latitude x 1000/180.
        const double lon = -(104 + 8.3 / 60), lat = 25 + 17.4 / 60;
        double proche = 1e9;
        for (const QPointF& c : centres)
            proche = std::min(proche, std::hypot(c.x() * 360 / 1000 - lon, -c.y() * 180 / 1000 - lat));
        // The central line of the program's method is good to about a degree.
        EXPECT_LT(proche, 1.5);
        // West to east across North America.
        EXPECT_LT(centres.front().x(), centres.back().x());
    });
}

#ifdef VELMOR_AVEC_ERFA
TEST_F(CarteAstroGeo, TheHeliocentricChartDrawnAsAMapWritesTheDistancesFromTheSun)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        // The natal chart of the start: its point 0 is the Sun seen from the Earth.
        ASSERT_EQ(CommandeCarte, 78);
        const double soleilGeocentrique = LongitudeTropicalePoint[0][0];
        // The chart parameters' "Carte en distance" box ticked, on the logarithmic scale; the
        // heliocentric chart chosen in the menu bar computes its own chart about the Sun.
        TableHelio = true;
        TypeTableHelio = 0;
        QAction* helio = essai::ActionBarre(fenetre.menuBar(), 107);
        ASSERT_NE(helio, nullptr);
        ASSERT_TRUE(helio->isEnabled());
        helio->trigger();
        QApplication::processEvents();
        ASSERT_EQ(CommandeCarte, 107);
        // Point 0 is now the Earth seen from the Sun: opposite the Sun of the natal chart.
        EXPECT_NEAR(std::fabs(Ecart(LongitudeTropicalePoint[0][0], soleilGeocentrique + M_PI, 2 * M_PI)), 0, 1e-3);
        const int16_t regle = CentreSlot[0];
        EXPECT_EQ(regle, 1);
        SurfaceEnregistreuse enregistreuse(QSize(1000, 1000), 96);
        enregistreuse.Scale(-500, -500, 500, 500);
        const SurfacesSortie surfaces = Surfaces;
        Surfaces.fenetre.fill(&enregistreuse);
        ModeAffichage = 0;
        SlotCourant = 0;
        AS::TracerCarte();
        Surfaces = surfaces;
        TableHelio = false;
        // The map draws the Sun at the centre and leaves the chart's centre rule as it found it.
        EXPECT_EQ(CentreSlot[0], regle);
        QStringList textes;
        int orbites = 0;
        for (const PrimitiveDessin& q : enregistreuse.Primitives()) {
            if (q.genre == PrimitiveDessin::Genre::Texte) textes << q.texte;
            if (q.genre == PrimitiveDessin::Genre::Polyligne && q.pointsUtilisateur.size() > 100) ++orbites;
        }
        // The heliocentric distances of the Earth, Mars and Jupiter on 15 March 1965 13:30 UT from
        // ERFA (eraEpv00 for the Earth, eraPlan94 for Mars and Jupiter), to the thousandth of an AU.
        const double tt = 2438834.5, tt2 = 13.5 / 24 + 35.7 / 86400;
        double pvh[2][3], pvb[2][3], pv[2][3];
        eraEpv00(tt, tt2, pvh, pvb);
        const double terre = eraPm(pvh[0]);
        eraPlan94(tt, tt2, 4, pv);
        const double mars = eraPm(pv[0]);
        eraPlan94(tt, tt2, 5, pv);
        const double jupiter = eraPm(pv[0]);
        auto ecrit = [&](double d) {
            for (const QString& t : textes)
                if (std::fabs(t.toDouble() - d) <= 0.0015 && t.contains(u'.')) return true;
            return false;
        };
        EXPECT_TRUE(ecrit(terre)) << terre << " in " << qPrintable(textes.join(u' '));
        EXPECT_TRUE(ecrit(mars)) << mars << " in " << qPrintable(textes.join(u' '));
        EXPECT_TRUE(ecrit(jupiter)) << jupiter << " in " << qPrintable(textes.join(u' '));
        // The orbits of the Earth and of Mercury to Pluto.
        EXPECT_EQ(orbites, 9);
        // The natal chart again: the Sun is back where the Earth sees it.
        Commande(78);
        ASSERT_EQ(CommandeCarte, 78);
        EXPECT_EQ(CentreSlot[0], 0);
        EXPECT_NEAR(std::fabs(Ecart(LongitudeTropicalePoint[0][0], soleilGeocentrique, 2 * M_PI)), 0, 1e-4);
    });
}
#endif

TEST_F(CarteAstroGeo, APlacePickedOnTheWorldMapGoesToTheEntry)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        NiveauxSaisie.NiveauSaisieCourant = 0;
        const ChampsNiveau avant = FormulaireSaisie.Niveaux[0];
        CartesMondeFenetres::ChoisirLieuSurCarte();
        QApplication::processEvents();
        ASSERT_EQ(CommandeCourante, 337);
        FrmCarte* carte = GestionCarte::FenetreCourante();
        ASSERT_NE(carte, nullptr);
        // While the pick runs, the main window's menus wait.
        for (QAction* a : fenetre.menuBar()->actions()) EXPECT_FALSE(a->isEnabled()) << qPrintable(a->text());
        // Tokyo (GeoNames: 35.6895 N, 139.69171 E), where the places layer drew it: the plain map's
        // units are 1/22 of a unit an arc minute across and 1/11 down.
        const double lonTokyo = 139.69171, latTokyo = 35.6895;
        const QPointF u(lonTokyo * 60 / 22, -latTokyo * 60 / 11);
        const QPoint p = carte->Pic[0]->Surface().VersPixels(u).toPoint();
        QTest::mouseMove(carte->Pic[0], p + QPoint(2, 2));
        QTest::mouseMove(carte->Pic[0], p);
        // The position under the mouse, read in the level's label as the user sees it.
        const QString legende = carte->LabelData[0]->text();
        EXPECT_TRUE(legende.contains(QStringLiteral("E"))) << qPrintable(legende);
        EXPECT_TRUE(legende.contains(QStringLiteral("N"))) << qPrintable(legende);
        QTest::mouseClick(carte->Pic[0], Qt::LeftButton, {}, p);
        QApplication::processEvents();
        const ChampsNiveau& n = FormulaireSaisie.Niveaux[0];
        bool ok = false;
        const double lon = Atlas::LireCoordonnee(n.TagLon, &ok);
        EXPECT_TRUE(ok) << qPrintable(n.TagLon);
        const double lat = Atlas::LireCoordonnee(n.TagLat, &ok);
        EXPECT_TRUE(ok) << qPrintable(n.TagLat);
        // One pixel of this map is about 22 arc minutes across and 11 down.
        EXPECT_NEAR(lon, lonTokyo, 0.5) << qPrintable(n.TagLon);
        EXPECT_NEAR(lat, latTokyo, 0.3) << qPrintable(n.TagLat);
        EXPECT_FALSE(n.VilleAuto);
        EXPECT_NE(CommandeCourante, 337);
        for (QAction* a : fenetre.menuBar()->actions()) EXPECT_TRUE(a->isEnabled()) << qPrintable(a->text());
        FormulaireSaisie.Niveaux[0] = avant;
    });
}

// The chart entry from the menu bar: a name typed, the globe button of the natal level, a click on
// Tokyo on the world map, and the form back with the name kept and Tokyo's coordinates in its
// longitude and latitude labels; Escape during a second pick gives it up and leaves the place.
TEST_F(CarteAstroGeo, TheEntryFormPicksItsPlaceWithAClickOnTheWorldMap)
{
    Demarrer(kJour, [this](FrmPelwick& fenetre) {
        m_repondeur->stop();
        // Tool tips on, as the user may have them.
        const bool bullesMasquees = InfoBullesMasquees;
        InfoBullesMasquees = false;
        struct Vue {
            QString nom, longitude, latitude, infobulle;
            bool boutonVu = false, boutonActif = false;
        };
        std::vector<Vue> vues;
        int pick = 0;   // the map clicks to make: 1 a click on Tokyo, 2 Escape
        bool menusAttente = true, legendeLue = false;
        int boutonsPrincipaux = 0, boutonsEssayes = 0;
        QString legende, legendeAvant;
        const double lonTokyo = 139.69171, latTokyo = 35.6895;   // GeoNames, Tokyo
        SaisieFenetres::AvantAffichage = [&](FenetreSaisie& f) {
            QTimer::singleShot(0, &f, [&] {
                if (QString::fromLatin1(f.metaObject()->className()) == u"FrmSaisieSimpl") {
                    f.CmdSimpl->click();
                    return;
                }
                Vue v;
                v.nom = f.TxtNom[0]->text();
                v.longitude = f.EtiLon[0]->text();
                v.latitude = f.EtiLat[0]->text();
                v.infobulle = f.CmdCarte[0]->toolTip();
                v.boutonVu = f.CmdCarte[0]->isVisible();
                v.boutonActif = f.CmdCarte[0]->isEnabled();
                vues.push_back(v);
                if (vues.size() == 1) {
                    Taper(f.TxtNom[0], QStringLiteral("Essai Carte"));
                    emit f.TxtNom[0]->textEdited(f.TxtNom[0]->text());
                    pick = 1;
                    f.CmdCarte[0]->click();
                } else if (vues.size() == 2) {
                    Capturer(&f, "SaisieLieuCarte");
                    pick = 2;
                    f.CmdCarte[0]->click();
                } else {
                    QTest::keyClick(&f, Qt::Key_Escape);
                }
            });
        };
        // The map of the pick, answered when the entry waits for it.
        QTimer carte;
        QObject::connect(&carte, &QTimer::timeout, [&] {
            if (!GestionCarte::LieuSaisieAttendu || pick == 0) return;
            FrmCarte* f = GestionCarte::FenetreCourante();
            if (!f) return;
            for (QAction* a : fenetre.menuBar()->actions()) menusAttente = menusAttente && !a->isEnabled();
            const int faire = pick;
            pick = 0;
            if (faire == 2) {
                QTest::keyClick(f->Pic[0], Qt::Key_Escape);
                return;
            }
            Capturer(f, "CarteLieuSaisie");
            legendeAvant = f->LabelData[0]->text();
            // A button of the main window takes no click while the entry waits for its place.
            for (QPushButton* b : fenetre.findChildren<QPushButton*>())
                if (b->isVisible() && b->isEnabled() && !f->isAncestorOf(b)) {
                    QSignalSpy clics(b, &QPushButton::clicked);
                    QTest::mouseClick(b, Qt::LeftButton);
                    boutonsPrincipaux += int(clics.count());
                    ++boutonsEssayes;
                    break;
                }
            const QPoint p =
                f->Pic[0]->Surface().VersPixels(QPointF(lonTokyo * 60 / 22, -latTokyo * 60 / 11)).toPoint();
            QTest::mouseMove(f->Pic[0], p + QPoint(2, 2));
            QTest::mouseMove(f->Pic[0], p);
            legende = f->LabelData[0]->text();
            legendeLue = true;
            QTest::mouseClick(f->Pic[0], Qt::LeftButton, {}, p);
        });
        carte.start(10);
        const double lon0 = LongitudeLieuSlot[0], lat0 = LatitudeLieuSlot[0];
        QAction* entree = essai::ActionBarre(fenetre.menuBar(), 249);
        ASSERT_NE(entree, nullptr);
        entree->trigger();
        QApplication::processEvents();
        carte.stop();
        SaisieFenetres::AvantAffichage = nullptr;
        InfoBullesMasquees = bullesMasquees;
        m_repondeur->start();

        ASSERT_EQ(vues.size(), 3u);
        // The globe button is there and works; its tip says what it does.
        EXPECT_TRUE(vues[0].boutonVu);
        EXPECT_TRUE(vues[0].boutonActif);
        EXPECT_EQ(vues[0].infobulle,
                  QStringLiteral("Choisir le lieu d'un clic sur la carte du monde (Echap : renoncer)"));
        // While the map waited, the menus waited too; the mouse's place was shown on the map.
        EXPECT_TRUE(menusAttente);
        EXPECT_EQ(boutonsEssayes, 1);
        EXPECT_EQ(boutonsPrincipaux, 0);
        EXPECT_TRUE(legendeLue);
        // Before the mouse moves, the map's caption says what to do.
        EXPECT_EQ(legendeAvant, QStringLiteral("Choisir le lieu d'un clic sur la carte du monde (Echap : renoncer)"));
        EXPECT_TRUE(legende.contains(QStringLiteral("E")) && legende.contains(QStringLiteral("N")))
            << qPrintable(legende);
        // The form came back with what was typed and the place clicked: one pixel of this map is
        // about 22 arc minutes across and 11 down.
        EXPECT_EQ(vues[1].nom, QStringLiteral("Essai Carte"));
        const QRegularExpression degres(QStringLiteral("(\\d+)[°]?\\s*(\\d+)"));
        auto lire = [&](const QString& t) {
            const QRegularExpressionMatch m = degres.match(t);
            return m.hasMatch() ? m.captured(1).toDouble() + m.captured(2).toDouble() / 60 : -1000.0;
        };
        EXPECT_NEAR(lire(vues[1].longitude), lonTokyo, 0.5) << qPrintable(vues[1].longitude);
        EXPECT_NEAR(lire(vues[1].latitude), latTokyo, 0.3) << qPrintable(vues[1].latitude);
        EXPECT_TRUE(vues[1].longitude.contains(u'E')) << qPrintable(vues[1].longitude);
        EXPECT_TRUE(vues[1].latitude.contains(u'N')) << qPrintable(vues[1].latitude);
        EXPECT_NE(vues[0].longitude, vues[1].longitude);
        // Escape gave the second pick up: the place stayed.
        EXPECT_EQ(vues[2].nom, QStringLiteral("Essai Carte"));
        EXPECT_EQ(vues[2].longitude, vues[1].longitude);
        EXPECT_EQ(vues[2].latitude, vues[1].latitude);
        // The entry was cancelled at the end: the chart is the one of before, the menus are back.
        EXPECT_NE(CommandeCourante, 337);
        EXPECT_FALSE(GestionCarte::LieuSaisieAttendu);
        EXPECT_EQ(LongitudeLieuSlot[0], lon0);
        EXPECT_EQ(LatitudeLieuSlot[0], lat0);
        for (QAction* a : fenetre.menuBar()->actions()) EXPECT_TRUE(a->isEnabled()) << qPrintable(a->text());
    });
}

// The entry opened from the chart parameters dialog (still open under it) does not offer the pick:
// the world map could not take its click through that dialog.
TEST_F(CarteAstroGeo, UnderTheChartParametersTheEntryOffersNoPickOnTheMap)
{
    Demarrer(kJour, [this](FrmPelwick& fenetre) {
        m_repondeur->stop();
        int formulaires = 0;
        bool boutonVu = false, boutonActif = true, parametres = false;
        SaisieFenetres::AvantAffichage = [&](FenetreSaisie& f) {
            QTimer::singleShot(0, &f, [&] {
                ++formulaires;
                f.Rafraichir();
                boutonVu = f.CmdCarte[0]->isVisible();
                boutonActif = f.CmdCarte[0]->isEnabled();
                QTest::keyClick(&f, Qt::Key_Escape);
            });
        };
        QTimer dialogue;
        QObject::connect(&dialogue, &QTimer::timeout, [&] {
            auto* d = qobject_cast<FrmPostMenu*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) return;
            auto bouton = [d](const Controle& c) { return qobject_cast<QAbstractButton*>(d->Widget(&c)); };
            if (!parametres) {
                parametres = true;
                if (QAbstractButton* b = bouton(d->Modele().CmdSaisie)) b->click();
            } else if (formulaires > 0) {
                if (QAbstractButton* b = bouton(d->Modele().CmdOP[1])) b->click();
            }
        });
        dialogue.start(10);
        QAction* natal = essai::ActionBarre(fenetre.menuBar(), 78);
        ASSERT_NE(natal, nullptr);
        natal->trigger();
        QApplication::processEvents();
        dialogue.stop();
        SaisieFenetres::AvantAffichage = nullptr;
        m_repondeur->start();
        EXPECT_TRUE(parametres);
        ASSERT_EQ(formulaires, 1);
        EXPECT_TRUE(boutonVu);
        EXPECT_FALSE(boutonActif);
    });
}

// Start code -1: over the planets-motion map, the plain world map with the paths of the central
// solar eclipses of the year. The year from 2024 January 1 holds two (F. Espenak, NASA/GSFC,
// eclipse.gsfc.nasa.gov): the total eclipse of April 8, greatest at 25°17.4'N 104°08.3'W, and the
// annular eclipse of October 2, greatest at 21°58.0'S 114°30.4'W.
TEST_F(CarteAstroGeo, StartCodeMinusOneDrawsTheCentralEclipsesOfTheYearOnTheWorldMap)
{
    const QString ligne =
        QStringLiteral("Annee*Essai,2024010112.00,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");
    Demarrer(ligne, [](FrmPelwick&) {
        const int16_t code = CodeDemarrage;
        const double jour1 = JourJulienSlot[1], jour2 = JourJulienSlot[2];
        const double lon1 = LongitudeLieuSlot[1];
        auto croix = [](int16_t demarrage, int16_t commande) {
            CodeDemarrage = demarrage;
            SurfaceEnregistreuse enregistreuse(QSize(1000, 1000), 96);
            enregistreuse.Scale(-500, -500, 500, 500);
            const SurfacesSortie surfaces = Surfaces;
            const int16_t mode = ModeAffichage, courante = CommandeCourante;
            Surfaces.fenetre.fill(&enregistreuse);
            ModeAffichage = 0;
            ServicesDispatch.DessinerFigure(commande);
            EXPECT_EQ(CommandeCourante, courante);
            CommandeCourante = courante;
            Surfaces = surfaces;
            ModeAffichage = mode;
            std::vector<QPointF> centres;
            for (const PrimitiveDessin& q : enregistreuse.Primitives())
                if (q.genre == PrimitiveDessin::Genre::Segment && std::fabs(q.debut.y() - q.fin.y()) < 1e-6
                    && std::fabs(std::fabs(q.fin.x() - q.debut.x()) - 6) < 1e-4 && q.couleur == OptCouleur[106])
                    centres.push_back((q.debut + q.fin) / 2);
            return centres;
        };
        EXPECT_TRUE(croix(0, 403).empty());
        for (int16_t commande : {403, 404}) {
            SCOPED_TRACE(commande);
            const std::vector<QPointF> centres = croix(-1, commande);
            ASSERT_GT(centres.size(), 40u);
            // The plain map's units: 1/22 of a unit an arc minute across, 1/11 down.
            auto proche = [&](double lon, double lat) {
                double d = 1e9;
                for (const QPointF& c : centres)
                    d = std::min(d, std::hypot(c.x() * 22 / 60 - lon, -c.y() * 11 / 60 - lat));
                return d;
            };
            EXPECT_LT(proche(-(104 + 8.3 / 60), 25 + 17.4 / 60), 1.5);
            EXPECT_LT(proche(-(114 + 30.4 / 60), -(21 + 58.0 / 60)), 1.5);
            // No path of another month: every cross lies on one of the two tracks' longitudes.
            for (const QPointF& c : centres) {
                const double lon = c.x() * 22 / 60;
                EXPECT_TRUE(lon < -20 || lon > 100) << lon;
            }
            // The window's list holds the moments of both paths, after one another.
            GestionListe::ListePoints& liste = ListesCarteFenetres::ListeFenetre();
            liste.Ouvrir();
            QStringList jours;
            for (const GestionListe::PointListe& r : liste.Records()) {
                if (r.TypePoint != -28) continue;
                const QString t = r.Nom;
                // The moments as the list shows them: "08.Avr.2024 18h 15".
                if (t.contains(QStringLiteral(".Avr.2024"))) jours << QStringLiteral("avril");
                if (t.contains(QStringLiteral(".Oct.2024"))) jours << QStringLiteral("octobre");
            }
            liste.Fermer();
            jours.removeDuplicates();
            EXPECT_EQ(jours, (QStringList{QStringLiteral("avril"), QStringLiteral("octobre")}));
            // The working slots are as they were.
            EXPECT_EQ(JourJulienSlot[1], jour1);
            EXPECT_EQ(JourJulienSlot[2], jour2);
            EXPECT_EQ(LongitudeLieuSlot[1], lon1);
        }
        CodeDemarrage = code;
    });
}

}  // namespace

}  // namespace essai_test_carte_astrogeo
