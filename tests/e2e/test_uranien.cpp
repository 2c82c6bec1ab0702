// Uranian astrology on the user's road: a natal chart, then the Uranian positions table with the
// hypothetical planets, the midpoint list, and the 90-degree dial of Ctrl+U drawn on a recording
// surface, with the chart and the options as they were afterwards.

#include "CartesStatistiquesEssai.h"
#include "../techniques/ElementsHypothetiques.h"
#include "ReponsesModales.h"
#include "GlyphesEssai.h"
#include "TableauxEssai.h"
#include "core/Ressources.h"
#include "core/RegKeys.h"
#include "core/SortieTableau.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "drawing/DessinCarte.h"
#include "drawing/EtatDessin.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"
#include "palette/EtatPalette.h"
#include "charts/forms/FrmSaisie9.h"
#include "platform/SurfaceEnregistreuse.h"
#include "platform/SurfaceImage.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/ActionsMenus.h"
#include "techniques/PicturesUraniennes.h"
#include "techniques/Uranien.h"
#include "windows/FrmHarmo.h"
#include "windows/FrmIndex.h"
#include "core/Restaurer.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "windows/FrmMultiAxial.h"
#include "windows/KorbelFrm.h"
#include "windows/FrmShowPopUp.h"
#include "core/DialoguesCommuns.h"
#include "options/DecoupageDate.h"
#include <QLabel>
#include <QTextEdit>
#include <QTest>
#include <QScreen>
#include <QMenu>
#include "windows/TableauDirections.h"
#include "charts/GestFichiers.h"
#include "charts/LigneCarte.h"
#include "core/Dossiers.h"
#include "shell/OuvertureBureau.h"
#include "shell/BarreMenus.h"
#include "shell/FichiersReglages.h"
#include "astro/CalculTheme.h"
#include <QPlainTextEdit>
#include <QFile>
#include "windows/InstallationUranien.h"
#include "dialoguesoptions/forms/FrmEcranChoix.h"
#include "windows/SourisCarte.h"
#include <QRadioButton>
#include "drawing/MandalaUranien.h"
#include "astro/PointsConfigurables.h"
#include "core/MiseEnForme.h"
#include "core/LangueTextes.h"
#include "core/Messages.h"
#include "shell/MenusPopup.h"
#include "core/MenusContextuels.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/MenusOptionsCarte.h"
#include "texts/Abreviations.h"
#include "texts/ModulesTexte.h"
#include "texts/forms/FrmShowTextes.h"
#include "texts/forms/FrmTexteCle.h"
#include "windows/TextesUraniens.h"
#include "windows/RapportMiPoints.h"
#include "charts/DialoguesFichiers.h"
#include "drawing/EtatTitres.h"
#include "texts/GenerationRtf.h"
#include "core/Vb.h"
#include "drawing/TexteSymboles.h"
#include "shell/VueAgrandie.h"
#include "drawing/ZonesClic.h"
#include "drawing/DescriptionsCarte.h"
#include "drawing/CatalogueSymboles.h"
#include "../common/ParagraphesSources.h"
#include "texts/DocumentTexte.h"
#include "texts/ModulesTexte.h"
#include "drawing/GestionCouleurs.h"
#include "shell/PostMenu.h"
#include "windows/SourisCarte.h"
#include <QTextBrowser>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QMenuBar>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace essai_uranien {

namespace {

using namespace elements_hypothetiques;

// 15 March 1965, 14:30 at UT+1 (the chart kJour): JD 2438835.0625 UT.
constexpr double kJourJulien = 2438835.0625;

QAction* ActionMenu(QMenuBar* barre, int commande)
{
    for (QAction* a : barre->findChildren<QAction*>())
        if (a->data().toInt() == commande && !a->isSeparator()) return a;
    return nullptr;
}

// Degrees of a written angle: "12°34'", "12°34'56"", "1 Lio 23°" ... the first number of degrees,
// its minutes and seconds.
double DegresEcrits(const QString& texte)
{
    static const QRegularExpression motif(QStringLiteral("(\\d+)\\s*°\\s*(\\d+)?'?\\s*(\\d+)?"));
    const QRegularExpressionMatch m = motif.match(texte);
    if (!m.hasMatch()) return -1;
    return m.captured(1).toDouble() + m.captured(2).toDouble() / 60 + m.captured(3).toDouble() / 3600;
}

double Ecart(double a, double b, double periode)
{
    double d = std::fmod(a - b, periode);
    if (d > periode / 2) d -= periode;
    if (d < -periode / 2) d += periode;
    return d;
}

// The chart window's drawing drawn again on a recording surface 1000 units wide while it lives,
// with the output mode it was drawn in.
struct RoueEnregistree {
    SurfaceEnregistreuse surface{QSize(1000, 1000), 96};
    int16_t mode = 0;
    bool dessine = false;
    const decltype(PeintreRoue) peintre = PeintreRoue;
    RoueEnregistree()
    {
        PeintreRoue = [this](SurfaceDessin& s, const ParametresDessinCarte& p) {
            peintre(s, p);
            mode = ModeAffichage;
            ParametresDessinCarte q = p;
            q.largeurEchelle = q.hauteurEchelle = 1000;
            surface.Vider();
            peintre(surface, q);
            dessine = true;
        };
    }
    ~RoueEnregistree() { PeintreRoue = peintre; }
    RoueEnregistree(const RoueEnregistree&) = delete;
    RoueEnregistree& operator=(const RoueEnregistree&) = delete;
};

class Uranien : public TableauxListes {
protected:
    // Ctrl+U from the menu bar: the 90-degree dial of the natal chart; false without the item.
    static bool OuvrirCadran(FrmPelwick& fenetre)
    {
        QAction* cadran = ActionMenu(fenetre.menuBar(), 415);
        if (!cadran) return false;
        cadran->trigger();
        QApplication::processEvents();
        return true;
    }
    // The positions command (56) on a dial of two levels, whose second level (slot 2) is the natal
    // chart with its Sun set at 100 degrees, direct: the table it writes. The chart state is put back.
    static const GrilleTableau* PositionsDialDeuxNiveaux(FrmPelwick& fenetre)
    {
        const Restaurer<int16_t> type(TypeDessinCarte), niveaux(NombreNiveauxFenetre), slot(SlotCourant);
        const auto longitudes = LongitudePoint[2];
        const auto vitesses = VitessePoint[2];
        LongitudePoint[2] = LongitudePoint[0];
        VitessePoint[2] = VitessePoint[0];
        JourJulienSlot[2] = JourJulienSlot[0];
        constexpr double kRad = 3.14159265358979323846 / 180;
        LongitudePoint[2][0] = 100 * kRad;
        VitessePoint[2][0] = 0.017f;
        TypeDessinCarte = 13;
        NombreNiveauxFenetre = 2;
        Declencher(fenetre, 56);
        LongitudePoint[2] = longitudes;
        VitessePoint[2] = vitesses;
        return GrilleCourante();
    }
};

// The year list after the solar arc (426): the rows the directing arc meets in the degree after
// it, quarter by quarter, each with the month it is met in. The month markers (a row without a
// name: the key and the month) and the arc's own first row stand in dark grey, the named rows in
// the table's colour. The first day of each month is met at the arc plus the time from the
// directed date in years of arc, a tropical year or 360 days under start code 107: there every
// marker stands farther from the arc's first row, by at most 365.24219647 / 360 of its distance
// (and the minute the keys are written to), and some of them a minute farther at least.
TEST_F(Uranien, TheYearListGreysItsMonthsAndTakesTheYearOfItsStartCode)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const Restaurer<int32_t> code(CodeDemarrage);
        const QRegularExpression kCle(QStringLiteral("(\\d+)° (\\d+)'   (\\d+)$"));
        const auto minutes = [](const QRegularExpressionMatch& m) {
            return m.captured(1).toInt() * 60 + m.captured(2).toInt();
        };
        std::map<int32_t, std::map<int, int>> distances;   // start code: month: minutes from the arc
        for (const int32_t c : {0, 107}) {
            SCOPED_TRACE(c);
            CodeDemarrage = c;
            Declencher(fenetre, 426);
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            const std::string vu = Vider(*g, 4).toStdString();
            const int32_t gris = GestionCouleurs::CouleurGrisFonce();
            const QRegularExpressionMatch arc = kCle.match(g->texte(0, 0));
            ASSERT_TRUE(arc.hasMatch()) << vu;
            for (size_t l = 0; l < g->lignes.size(); ++l)
                for (size_t q = 0; q < 4; ++q) {
                    const QString t = g->texte(l, q);
                    if (t.isEmpty()) continue;
                    const QRegularExpressionMatch m = kCle.match(t);
                    const bool marqueur = m.hasMatch() && t.startsWith(u' ');
                    EXPECT_EQ(g->lignes[l][q].couleur == gris, marqueur || (l == 0 && q == 0))
                        << qPrintable(t) << "\n" << vu;
                    if (marqueur) distances[c][m.captured(3).toInt()] = std::abs(minutes(m) - minutes(arc));
                }
            EXPECT_EQ(distances[c].size(), size_t(12)) << vu;
        }
        int plusLoin = 0;
        for (const auto& [mois, d] : distances[0]) {
            SCOPED_TRACE(mois);
            ASSERT_TRUE(distances[107].count(mois));
            const int d107 = distances[107][mois];
            EXPECT_GE(d107, d);
            EXPECT_LE(d107, d * 365.24219647 / 360 + 1);
            if (d107 > d) ++plusLoin;
        }
        EXPECT_GT(plusLoin, 0);
    });
}

// With the tables' glyphs in the alternate symbol font the year list gives each quarter five
// columns: the first point's glyph, the sign, the second point's glyph, the key and the month, the
// keys and months standing under each other; a month marker fills only the key and the month. The
// rows are those of the one-column list written with the same options, names in words.
TEST_F(Uranien, TheYearListWithGlyphsGivesEachQuarterFiveColumns)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const Restaurer<int16_t> detaille(OptInt[18]);
        const Restaurer<bool> avec(AvecFonteSymboles), fonteA(FonteSymbolesA);
        OptInt[18] = 1;
        AvecFonteSymboles = true;
        FonteSymbolesA = false;
        Declencher(fenetre, 426);
        const GrilleTableau* g1 = GrilleCourante();
        ASSERT_NE(g1, nullptr);
        const GrilleTableau mots = *g1;
        ASSERT_EQ(mots.codes.size(), size_t(4)) << qPrintable(Vider(mots, 4));
        const GlyphesEnTableaux glyphesEnTableaux;
        Declencher(fenetre, 426);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        const std::string vu = Vider(*g, 20).toStdString();
        ASSERT_EQ(g->codes.size(), size_t(20)) << vu;
        ASSERT_EQ(g->lignes.size(), mots.lignes.size()) << vu;
        const QRegularExpression kFin(QStringLiteral("^(.*) (\\d+° *\\d+' *) (\\d+)$"));
        const int32_t gris = GestionCouleurs::CouleurGrisFonce();
        int paires = 0, marqueurs = 0;
        for (size_t l = 0; l < g->lignes.size(); ++l)
            for (size_t q = 0; q < 4; ++q) {
                const QString t = mots.texte(l, q);
                SCOPED_TRACE(qPrintable(t));
                const size_t d = 5 * q;
                if (t.isEmpty()) {
                    for (size_t k = 0; k < 5; ++k) EXPECT_TRUE(g->texte(l, d + k).isEmpty()) << vu;
                    continue;
                }
                const QRegularExpressionMatch m = kFin.match(t);
                ASSERT_TRUE(m.hasMatch()) << vu;
                EXPECT_EQ(g->texte(l, d + 3).trimmed(), m.captured(2).trimmed()) << vu;
                EXPECT_EQ(g->texte(l, d + 4), m.captured(3)) << vu;
                const QString nom = m.captured(1);
                if (nom.isEmpty() || nom == QStringLiteral("---")) {
                    ++marqueurs;
                    for (size_t k = 0; k < 3; ++k) EXPECT_TRUE(g->texte(l, d + k).isEmpty()) << vu;
                    EXPECT_EQ(g->lignes[l][d + 3].couleur, gris) << vu;
                } else if (nom.contains(QStringLiteral(" / ")) || nom.contains(QStringLiteral(" = "))) {
                    ++paires;
                    EXPECT_EQ(g->texte(l, d + 1), nom.contains(u'=') ? QStringLiteral("=") : QStringLiteral("/")) << vu;
                    EXPECT_TRUE(g->lignes[l][d].symbole) << vu;
                    EXPECT_TRUE(g->lignes[l][d + 2].symbole) << vu;
                }
            }
        EXPECT_GE(marqueurs, 12);
        EXPECT_GT(paires, 0);
    });
}

TEST_F(Uranien, ThePositionsTableShowsTheHypotheticalPlanetsFoldedOnTheDials)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const InstantaneOptions options = InstantaneOptions::Prendre();
        Declencher(fenetre, 411);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(g->texte(0, 1).startsWith(QStringLiteral("Longitude"))) << qPrintable(Vider(*g));
        EXPECT_EQ(g->texte(0, 2), QStringLiteral("22°30'"));
        EXPECT_EQ(g->texte(0, 3), QStringLiteral("45°"));
        EXPECT_EQ(g->texte(0, 4), QStringLiteral("90°"));
        EXPECT_EQ(g->texte(0, 5), QStringLiteral("360°"));
        for (const ElementsPublies& el : kHypothetiques) {
            const QString nom = GestionOptions::NomPoint(el.point);
            SCOPED_TRACE(qPrintable(nom));
            const int l = Ligne(*g, nom);
            ASSERT_GT(l, 0) << qPrintable(Vider(*g));
            const double attendu = LongitudeGeocentrique(el, kJourJulien);
            const double l360 = DegresEcrits(g->texte(size_t(l), 5));
            // One arc minute of writing, and the nutation of the date.
            EXPECT_NEAR(Ecart(l360, attendu, 360), 0, 0.03) << qPrintable(g->texte(size_t(l), 5));
            EXPECT_NEAR(Ecart(DegresEcrits(g->texte(size_t(l), 2)), std::fmod(attendu, 22.5), 22.5), 0, 0.03);
            EXPECT_NEAR(Ecart(DegresEcrits(g->texte(size_t(l), 3)), std::fmod(attendu, 45), 45), 0, 0.03);
            EXPECT_NEAR(Ecart(DegresEcrits(g->texte(size_t(l), 4)), std::fmod(attendu, 90), 90), 0, 0.03);
        }
        // The East point: the ecliptic degree on the hour circle of RAMC + 90 degrees (the Ascendant
        // at the equator, Meeus, Astronomical Algorithms 14.2 with a latitude of 0), from the RAMC of
        // the MC written in the table and the obliquity of 1965 (23.443 degrees).
        {
            const int mc = Ligne(*g, QStringLiteral("Milieu-Ciel")), est = Ligne(*g, QStringLiteral("Point Est"));
            ASSERT_GT(mc, 0);
            ASSERT_GT(est, 0);
            const double kRad = 3.14159265358979323846 / 180, eps = 23.443 * kRad;
            const double lmc = DegresEcrits(g->texte(size_t(mc), 5)) * kRad;
            const double ramc = std::atan2(std::sin(lmc) * std::cos(eps), std::cos(lmc));
            const double a = ramc + 90 * kRad;
            const double attendu = std::fmod(std::atan2(std::sin(a), std::cos(a) * std::cos(eps)) / kRad + 360, 360);
            EXPECT_NEAR(Ecart(DegresEcrits(g->texte(size_t(est), 5)), attendu, 360), 0, 0.05)
                << qPrintable(g->texte(size_t(est), 5)) << " " << attendu;
        }
        EXPECT_TRUE(InstantaneOptions::Prendre() == options);
        EXPECT_EQ(CommandeFenetre, 78);
    });
}

// The positions command on a dial of two levels lists the second level's chart (slot 2): its Sun
// set at 100 degrees reads, as the folded columns of the table give it, 10 degrees on the 22°30',
// 45° and 90° circles and 100 degrees on the whole circle (10 = 100 - 4 x 22.5 = 100 - 2 x 45 =
// 100 - 90).
TEST_F(Uranien, OnADialOfTwoLevelsThePositionsTableListsTheSecondLevel)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const GrilleTableau* g = PositionsDialDeuxNiveaux(fenetre);
        ASSERT_NE(g, nullptr);
        SCOPED_TRACE(Vider(*g).toStdString());
        EXPECT_EQ(g->texte(0, 2), QStringLiteral("22°30'"));
        const int soleil = Ligne(*g, GestionOptions::NomPoint(0));
        ASSERT_GT(soleil, 0);
        EXPECT_NEAR(DegresEcrits(g->texte(size_t(soleil), 2)), 10, 0.02);
        EXPECT_NEAR(DegresEcrits(g->texte(size_t(soleil), 3)), 10, 0.02);
        EXPECT_NEAR(DegresEcrits(g->texte(size_t(soleil), 4)), 10, 0.02);
        EXPECT_NEAR(DegresEcrits(g->texte(size_t(soleil), 5)), 100, 0.02);
    });
}

// Where the tables write the signs' glyphs in a font of their own (the symbol font set in the
// file settings), the longitude's sign stands in a column of its own after the longitude and the
// folded values stay under their headings. A Sun at 100 degrees is 10 degrees of the fourth sign
// (90 + 10) and reads 10 on the 22°30', 45° and 90° circles (100 - 4 x 22.5 = 100 - 2 x 45 =
// 100 - 90) and 100 on the whole circle.
TEST_F(Uranien, WithTheSignsInTheirOwnFontThePositionsTableGivesTheLongitudesSignItsColumn)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const InstantaneOptions options = InstantaneOptions::Prendre();
        const Restaurer<bool> fonteA(FonteSymbolesA), avecGlyphes(AvecFonteSymboles);
        OptInt[18] = 1;
        FonteSymbolesA = true;
        const GrilleTableau* g = PositionsDialDeuxNiveaux(fenetre);
        ASSERT_NE(g, nullptr);
        SCOPED_TRACE(Vider(*g, 8).toStdString());
        EXPECT_TRUE(g->texte(0, 2).startsWith(QStringLiteral("Longitude")));
        EXPECT_EQ(g->texte(0, 3), QString());
        EXPECT_EQ(g->texte(0, 4), QStringLiteral("22°30'"));
        EXPECT_EQ(g->texte(0, 5), QStringLiteral("45°"));
        EXPECT_EQ(g->texte(0, 6), QStringLiteral("90°"));
        EXPECT_EQ(g->texte(0, 7), QStringLiteral("360°"));
        int soleil = -1;
        for (size_t l = 1; l < g->lignes.size(); ++l)
            if (g->texte(l, 1) == GestionOptions::NomPoint(0)) soleil = int(l);
        ASSERT_GT(soleil, 0);
        const size_t l = size_t(soleil);
        // The longitude in figures alone, then the fourth sign's glyph in the symbol font.
        EXPECT_NEAR(DegresEcrits(g->texte(l, 2)), 10, 0.02);
        EXPECT_FALSE(g->texte(l, 2).contains(QStringLiteral("@&")));
        EXPECT_FALSE(g->cellule(l, 2).symbole);
        AvecFonteSymboles = true;
        int16_t glypheSigne = 18;
        EXPECT_EQ(g->texte(l, 3), GestionOptions::NomSigneCouleur(glypheSigne, 4, 0).Texte);
        EXPECT_TRUE(g->cellule(l, 3).symbole);
        EXPECT_NEAR(DegresEcrits(g->texte(l, 4)), 10, 0.02);
        EXPECT_NEAR(DegresEcrits(g->texte(l, 5)), 10, 0.02);
        EXPECT_NEAR(DegresEcrits(g->texte(l, 6)), 10, 0.02);
        EXPECT_NEAR(DegresEcrits(g->texte(l, 7)), 100, 0.02);
        options.Remettre();
    });
}

// On the dial of directions and Uranian transits (419) the positions command lists its two charts
// side by side: the directed chart of slot 2, then the transits of slot 3, the headings repeated
// and a blank where the second chart's point name would be. A Sun at 100 degrees reads 10 on the
// 22°30', 45° and 90° circles (100 - 4 x 22.5 = 100 - 2 x 45 = 100 - 90); at 200 degrees it reads
// 20 (200 - 8 x 22.5 = 200 - 4 x 45 = 200 - 2 x 90).
TEST_F(Uranien, OnTheDialOfDirectionsAndTransitsThePositionsTableListsBothCharts)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const Restaurer<int16_t> type(TypeDessinCarte), niveaux(NombreNiveauxFenetre), slot(SlotCourant),
            fenetreCarte(CommandeFenetre);
        const auto longitudes = LongitudePoint;
        const auto vitesses = VitessePoint;
        const auto jours = JourJulienSlot;
        constexpr double kRad = 3.14159265358979323846 / 180;
        for (const size_t s : {size_t(2), size_t(3)}) {
            LongitudePoint[s] = LongitudePoint[0];
            VitessePoint[s] = VitessePoint[0];
            JourJulienSlot[s] = JourJulienSlot[0];
            LongitudePoint[s][0] = (s == 2 ? 100 : 200) * kRad;
            VitessePoint[s][0] = 0.017f;
        }
        TypeDessinCarte = 13;
        NombreNiveauxFenetre = 2;
        CommandeFenetre = 419;
        Declencher(fenetre, 56);
        const GrilleTableau* g = GrilleCourante();
        LongitudePoint = longitudes;
        VitessePoint = vitesses;
        JourJulienSlot = jours;
        ASSERT_NE(g, nullptr);
        SCOPED_TRACE(Vider(*g).toStdString());
        // Six columns a chart: name, longitude, 22°30', 45°, 90°, 360°.
        const QStringList entetes = {QString(), GestionOptions::NomCoordonnee(1) + SeparateurDeuxPoints,
                                     QStringLiteral("22°30'"), QStringLiteral("45°"), QStringLiteral("90°"),
                                     QStringLiteral("360°")};
        for (size_t c = 0; c < 12; ++c) EXPECT_EQ(g->texte(0, c), entetes[int(c % 6)]) << c;
        const int soleil = Ligne(*g, GestionOptions::NomPoint(0));
        ASSERT_GT(soleil, 0);
        const struct {
            size_t colonne;
            double degres;
        } attendus[] = {{2, 10}, {3, 10}, {4, 10}, {5, 100}, {8, 20}, {9, 20}, {10, 20}, {11, 200}};
        for (const auto& a : attendus)
            EXPECT_NEAR(DegresEcrits(g->texte(size_t(soleil), a.colonne)), a.degres, 0.02) << a.colonne;
        EXPECT_EQ(g->texte(size_t(soleil), 6), QString());
    });
}

// Charts compared level by level (start code 160, two levels): the table of the six house systems
// opens its heading row with the level of its chart, ".1." for the natal chart; otherwise that
// cell stays empty.
TEST_F(Uranien, TheSixHouseSystemsTableNamesItsLevelWhenChartsAreCompared)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const Restaurer<int32_t> code(CodeDemarrage);
        const Restaurer<int16_t> niveaux(NombreNiveauxFenetre);
        for (const bool compare : {false, true}) {
            SCOPED_TRACE(compare);
            CodeDemarrage = compare ? 160 : 0;
            NombreNiveauxFenetre = compare ? 2 : 1;
            Declencher(fenetre, 513);
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(g->texte(0, 0), compare ? QStringLiteral(".1.") : QString()) << qPrintable(Vider(*g));
            EXPECT_EQ(g->texte(0, 1), GestionOptions::NomPoint(19)) << qPrintable(Vider(*g));
        }
    });
}

// Under the checking start code 393 every group of a midpoint list has one more column, a column of
// signs left empty: in the joined layout of 413 a group is the name, the value, the entry number
// and that column, so the second group starts at the fifth column.
TEST_F(Uranien, UnderStartCode393EachGroupOfTheMidpointListHasOneMoreColumn)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const InstantaneOptions options = InstantaneOptions::Prendre();
        const Restaurer<int32_t> code(CodeDemarrage);
        OptInt[18] = 0;
        for (const auto& [c, largeur] : {std::pair{0, size_t(3)}, std::pair{393, size_t(4)}}) {
            SCOPED_TRACE(c);
            CodeDemarrage = c;
            Declencher(fenetre, 413);
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            ASSERT_EQ(g->codes.size(), 5 * largeur) << qPrintable(Vider(*g, 20));
            EXPECT_EQ(g->texte(0, 2), QStringLiteral("1")) << qPrintable(Vider(*g, 20));
            EXPECT_FALSE(g->texte(0, largeur).isEmpty());
            if (largeur == 4) {
                EXPECT_EQ(g->codes[3], 61);
                for (size_t l = 0; l < g->lignes.size(); ++l) EXPECT_TRUE(g->texte(l, 3).isEmpty()) << l;
            }
        }
    });
}

TEST_F(Uranien, TheMidpointListReadsDownItsGroupsInDialOrder)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const InstantaneOptions options = InstantaneOptions::Prendre();
        const auto longitudes = LongitudePoint;
        OptInt[18] = 0;   // the joined layout: a name cell and a value cell, then the entry number
        Declencher(fenetre, 413);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        // The entries in reading order: down the first group of three columns, then the next.
        struct Entree {
            QString texte;
            double valeur;
            int numero;
        };
        std::vector<Entree> entrees;
        for (size_t groupe = 0; groupe < 5; ++groupe)
            for (size_t l = 0; l < g->lignes.size(); ++l) {
                const QString t = g->texte(l, groupe * 3);
                if (t.isEmpty()) continue;
                entrees.push_back({t, DegresEcrits(g->texte(l, groupe * 3 + 1)), g->texte(l, groupe * 3 + 2).toInt()});
            }
        ASSERT_GT(entrees.size(), 100u) << qPrintable(Vider(*g, 15));
        for (size_t k = 0; k < entrees.size(); ++k) {
            EXPECT_EQ(entrees[k].numero, int(k + 1)) << k;
            if (k > 0) {
                EXPECT_LE(entrees[k - 1].valeur, entrees[k].valeur + 1.0 / 60) << qPrintable(entrees[k].texte);
            }
            EXPECT_GE(entrees[k].valeur, 0);
            EXPECT_LT(entrees[k].valeur, 22.5);
        }
        // The Sun/Moon midpoint on the 22.5-degree dial, from the chart's own Sun and Moon.
        const QString soleil = GestionOptions::NomPoint(0), lune = GestionOptions::NomPoint(1);
        const double s = longitudes[0][0] / kDegre, m = longitudes[0][1] / kDegre;
        double milieu = (s + m) / 2;
        if (std::fabs(s - m) > 180) milieu += 180;
        const double attendu = std::fmod(milieu, 22.5);
        bool trouve = false;
        for (const Entree& e : entrees)
            if (e.texte == soleil + QStringLiteral(" / ") + lune) {
                trouve = true;
                EXPECT_NEAR(e.valeur, attendu, 1.0 / 60) << qPrintable(e.texte);
            }
        EXPECT_TRUE(trouve);
        // A point alone is marked with "*"; the vernal point never stands alone.
        bool seul = false;
        for (const Entree& e : entrees) seul = seul || e.texte == u'*' + soleil;
        EXPECT_TRUE(seul);
        for (const Entree& e : entrees) EXPECT_NE(e.texte, u'*' + GestionOptions::NomPoint(17));
        options.Remettre();
    });
}

TEST_F(Uranien, CtrlUDrawsTheNinetyDegreeDialWithThePointsAtTheirDialAngles)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const InstantaneOptions options = InstantaneOptions::Prendre();
        // The chart window's drawing, drawn again on a recording surface.
        SurfaceEnregistreuse enregistreuse(QSize(1000, 1000), 96);
        ParametresDessinCarte parametres;
        bool dessine = false;
        const auto peintre = PeintreRoue;
        PeintreRoue = [&](SurfaceDessin& surface, const ParametresDessinCarte& p) {
            peintre(surface, p);
            parametres = p;
            parametres.largeurEchelle = parametres.hauteurEchelle = 1000;
            enregistreuse.Vider();
            peintre(enregistreuse, parametres);
            dessine = true;
        };
        QAction* cadran = ActionMenu(fenetre.menuBar(), 415);
        ASSERT_NE(cadran, nullptr);
        EXPECT_EQ(cadran->shortcut(), QKeySequence(QStringLiteral("Ctrl+U")));
        ASSERT_TRUE(cadran->isEnabled());
        cadran->trigger();
        QApplication::processEvents();
        PeintreRoue = peintre;
        ASSERT_TRUE(dessine);
        EXPECT_EQ(parametres.typeDessin, 13);

        const auto& primitives = enregistreuse.Primitives();
        auto texteA = [&](const QString& texte, double angle, double tolerance) {
            for (const PrimitiveDessin& p : primitives) {
                if (p.genre != PrimitiveDessin::Genre::Texte || p.texte != texte) continue;
                // The centre of its box (a pixel a unit on this surface).
                const QPointF c = p.debut + QPointF(p.rectPixels.width() / 2, p.rectPixels.height() / 2);
                // The picture's vertical ratio stretches the circle into an ellipse.
                const double a = std::atan2(-c.y() / RapportVertical[0], c.x());
                if (std::fabs(Ecart(a / kDegre, angle, 360)) < tolerance) return true;
            }
            return false;
        };
        // The face: circles of radius 286 (the face) and 281 (the graduations).
        auto cercle = [&](double r) {
            for (const PrimitiveDessin& p : primitives)
                if (p.genre == PrimitiveDessin::Genre::Ellipse && std::fabs(p.rayon - r) < 0.01) return true;
            return false;
        };
        EXPECT_TRUE(cercle(286));
        EXPECT_TRUE(cercle(281));
        // At rest the pointer reads 0 at the top (drawing angle 90): the graduation labels run every
        // 5 degrees of the dial (20 degrees of drawing angle), counted from the pointer both ways.
        struct Graduation {
            const char* texte;
            double angle;   // drawing angle, degrees
        } graduations[] = {{"5", 70}, {"10", 50}, {"5", 110}, {"45", 270}, {"40", 250}};
        auto angles = [&](const QString& texte) {
            QString r;
            for (const PrimitiveDessin& p : primitives)
                if (p.genre == PrimitiveDessin::Genre::Texte && p.texte == texte)
                    r += QString::number(std::atan2(-(p.debut.y() + p.rectPixels.height() / 2) / RapportVertical[0],
                                                    p.debut.x() + p.rectPixels.width() / 2) / kDegre, 'f', 1) + u' ';
            return r;
        };
        for (const Graduation& gr : graduations)
            EXPECT_TRUE(texteA(QString::fromLatin1(gr.texte), gr.angle, 1))
                << gr.texte << " at " << gr.angle << "; drawn at " << qPrintable(angles(QString::fromLatin1(gr.texte)));
        // The Sun at its dial angle: its longitude folded on 90 degrees, spread four times, drawn
        // clockwise from the top: its tick from the face outward (8 units with one ring), and its
        // label near it (labels of close points are spread apart a few degrees).
        const double soleil = LongitudePoint[0][0] / kDegre;
        const double angleSoleil = 90 - 4 * std::fmod(soleil, 90.0);
        bool tic = false;
        for (const PrimitiveDessin& p : primitives) {
            if (p.genre != PrimitiveDessin::Genre::Segment || p.couleur != GestionCouleurs::CouleurPoint(0)) continue;
            const double rv = RapportVertical[0];
            const double r1 = std::hypot(p.debut.x(), p.debut.y() / rv), r2 = std::hypot(p.fin.x(), p.fin.y() / rv);
            const double a1 = std::atan2(-p.debut.y() / rv, p.debut.x()) / kDegre;
            tic = tic || (std::fabs(r1 - 286) < 0.01 && std::fabs(r2 - 294) < 0.01 &&
                          std::fabs(Ecart(a1, angleSoleil, 360)) < 0.01);
        }
        EXPECT_TRUE(tic) << soleil;
        // The hypothetical planets stand on the dial at their places from the published elements.
        for (const ElementsPublies& el : kHypothetiques) {
            const double l = LongitudeGeocentrique(el, kJourJulien);
            bool trouve = false;
            for (const PrimitiveDessin& p : primitives) {
                if (p.genre != PrimitiveDessin::Genre::Segment || p.couleur != GestionCouleurs::CouleurPoint(el.point))
                    continue;
                const double rv = RapportVertical[0];
                const double r1 = std::hypot(p.debut.x(), p.debut.y() / rv), r2 = std::hypot(p.fin.x(), p.fin.y() / rv);
                const double a1 = std::atan2(-p.debut.y() / rv, p.debut.x()) / kDegre;
                trouve = trouve || (std::fabs(r1 - 286) < 0.01 && std::fabs(r2 - 294) < 0.01 &&
                                    std::fabs(Ecart(a1, 90 - 4 * std::fmod(l, 90.0), 360)) < 0.2);
            }
            EXPECT_TRUE(trouve) << el.point << " at " << l;
        }
        // The Sun's label is its glyph in the symbol font.
        const TypTexteCouleur glypheSoleil = GR1::GetSymbolePoint(0);
        ASSERT_TRUE(glypheSoleil.Symbole);
        const QString libelleSoleil = GR::CaracteresSymboles(glypheSoleil.Texte);
        EXPECT_TRUE(texteA(libelleSoleil, angleSoleil, 15))
            << soleil << " drawn at " << qPrintable(angles(libelleSoleil));
        EXPECT_TRUE(std::any_of(primitives.begin(), primitives.end(), [&](const PrimitiveDessin& p) {
            return p.genre == PrimitiveDessin::Genre::Texte && p.texte == libelleSoleil &&
                   p.police.Name == GR::NomPoliceTexte(glypheSoleil);
        }));
        // The degree scale inside the graduations (radius 243.5 - 13.5): it reads the arc less the
        // position before the half arc, so 5 degrees from the pointer reads 85, and 50 past the half.
        auto texteAuRayon = [&](const QString& texte, double angle, double rayon) {
            for (const PrimitiveDessin& p : primitives) {
                if (p.genre != PrimitiveDessin::Genre::Texte || p.texte != texte) continue;
                const QPointF c = p.debut + QPointF(p.rectPixels.width() / 2, p.rectPixels.height() / 2);
                const double a = std::atan2(-c.y() / RapportVertical[0], c.x()) / kDegre;
                const double r = std::hypot(c.x(), c.y() / RapportVertical[0]);
                if (std::fabs(Ecart(a, angle, 360)) < 1 && std::fabs(r - rayon) < 3) return true;
            }
            return false;
        };
        EXPECT_TRUE(texteAuRayon(QStringLiteral("85"), 70, 230));
        EXPECT_TRUE(texteAuRayon(QStringLiteral("80"), 50, 230));
        EXPECT_TRUE(texteAuRayon(QStringLiteral("50"), 90 - 200, 230));
        EXPECT_FALSE(texteAuRayon(QStringLiteral("5"), 70, 230));
        // The marked sectors on the scale's circle: every other 5 degrees of the dial, 20 degrees of
        // drawing angle each, with a wide pen, mirrored about the pointer (200 in place of 180).
        std::multiset<int> arcs;
        for (const PrimitiveDessin& p : primitives)
            if (p.genre == PrimitiveDessin::Genre::Arc && std::fabs(p.rayon - 243.5) < 0.01) {
                EXPECT_NEAR(std::remainder(p.angleFin - p.angleDebut, 2 * M_PI) / kDegre, 20, 1e-6);
                EXPECT_EQ(p.plume.Largeur, 5);
                arcs.insert(int(std::lround(p.angleDebut / kDegre)) % 360);
            }
        std::multiset<int> attendus;
        for (const int x : {20, 60, 100, 140, 200, 240, 280, 320}) attendus.insert(((90 - x - 20) % 360 + 360) % 360);
        EXPECT_EQ(arcs, attendus);
        // The pointer's position is point 23 of every slot.
        for (int s = 0; s < 4; ++s) EXPECT_NEAR(LongitudePoint[size_t(s)][23], 0, 1e-6) << s;
        EXPECT_TRUE(InstantaneOptions::Prendre() == options);
    });
}

// The planetary pictures of the mandala axes (626): the Sun's column lists the Sun alone and every
// midpoint within 1 degree of it on the 22.5-degree dial, as found here from the chart's own
// planets and the hypothetical planets computed from their published elements.
TEST_F(Uranien, ThePicturesOfTheSunAxisListTheMidpointsWithinTheOrb)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const InstantaneOptions options = InstantaneOptions::Prendre();
        const auto longitudes = LongitudePoint;
        std::array<double, 47> lon{};
        std::vector<int> points = {17, 19, 20, 12, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        for (const int p : points) lon[size_t(p)] = longitudes[0][size_t(p)] / kDegre;
        for (const ElementsPublies& el : kHypothetiques) {
            lon[size_t(el.point)] = LongitudeGeocentrique(el, kJourJulien);
            points.push_back(el.point);
        }
        PointsAxesMandala = {0, 4, 100};
        AxesMandalaFixes = 1;
        // 626 has no menu item: the mandala and the table dispatcher reach it through the table
        // generator the program installed.
        ASSERT_TRUE(bool(ServicesDispatch.GenererTableau));
        ServicesDispatch.GenererTableau(626);
        QApplication::processEvents();
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        ASSERT_GE(g->lignes.size(), 3u);
        // The points' abbreviations, as the picture columns show them without the glyph font (the
        // tables are written with the dial's option set).
        auto libelle = [](int p) {
            const Uranian::ModeDial dial;
            return GestionOptions::AbreviationPoint(int16_t(p));
        };
        ASSERT_FALSE(AvecFonteSymboles);
        ASSERT_FALSE(libelle(0).isEmpty());
        ASSERT_LE(libelle(0).size(), 3);
        EXPECT_EQ(g->texte(0, 0), libelle(0)) << qPrintable(Vider(*g, 3));
        EXPECT_EQ(g->texte(0, 1), libelle(4));
        const double soleil = lon[0];
        EXPECT_NEAR(Ecart(DegresEcrits(g->texte(1, 0)), std::fmod(soleil, 22.5), 22.5), 0, 1.0 / 60);

        // The expected pictures: the midpoint on the shorter arc, its distance on the dial.
        std::set<QString> surs, douteux;
        int partiel = 0, total = 0;
        for (size_t a = 0; a < points.size(); ++a)
            for (size_t b = a; b < points.size(); ++b) {
                const int p = points[a], q = points[b];
                if (p == 17 && q == 17) continue;
                double m = (lon[size_t(p)] + lon[size_t(q)]) / 2;
                if (std::fabs(lon[size_t(p)] - lon[size_t(q)]) > 180) m += 180;
                const double e = std::fabs(Ecart(m, soleil, 22.5));
                const QString texte = p == q ? QStringLiteral("* ") + libelle(p) + QStringLiteral(" *")
                                             : libelle(p) + u'/' + libelle(q);
                // The hypothetical planets are known here to the arc minute: a pair that close to the
                // orb's edge may fall either way.
                if (std::fabs(e - 1.0) < 0.05) {
                    douteux.insert(texte);
                    continue;
                }
                if (e > 1.0) continue;
                surs.insert(texte);
                total += 2;
                for (const int x : {p, q})
                    if (x != 12 && x != 17 && x != 19 && x != 20) ++partiel;
            }
        ASSERT_GE(surs.size(), 2u);   // the Sun alone and at least one midpoint
        // The cells below the heading, up to the first count line (a name followed by a number).
        std::set<QString> lus;
        QString resume;
        static const QRegularExpression motifResume(QStringLiteral("^(\\d+)/(\\d+) = (\\d)$"));
        for (size_t l = 2; l < g->lignes.size(); ++l) {
            const QString t = g->texte(l, 0);
            if (motifResume.match(t).hasMatch()) resume = t;
            if (t.startsWith(QStringLiteral("* ")) || t.contains(u'/')) {
                if (!motifResume.match(t).hasMatch()) lus.insert(t);
            }
        }
        for (const QString& t : surs) EXPECT_TRUE(lus.count(t)) << qPrintable(t) << "\n" << qPrintable(Vider(*g, 3));
        for (const QString& t : lus) EXPECT_TRUE(surs.count(t) || douteux.count(t)) << qPrintable(t);
        EXPECT_TRUE(lus.count(QStringLiteral("* ") + libelle(0) + QStringLiteral(" *")));
        // The summary: total / partial = partial / 10, when no pair was doubtful.
        if (douteux.empty())
            EXPECT_EQ(resume, QStringLiteral("%1/%2 = %3")
                                  .arg(total)
                                  .arg(partiel)
                                  .arg(std::min(5, int(std::nearbyint(partiel / 10.0)))));
        else
            EXPECT_TRUE(motifResume.match(resume).hasMatch()) << qPrintable(resume);
        EXPECT_TRUE(InstantaneOptions::Prendre() == options);
        EXPECT_EQ(CommandeFenetre, 78);
        AxesMandalaFixes = 0;
    });
}

// The multi-axial analysis from its menu item: the dialog edits the second combination (the Sun
// alone, then Mercury/Jupiter; the orb of 1 degree), OK writes it into the options and the table
// has one column per axis. The title bar's close then counts as OK: what it shows is kept and run.
TEST_F(Uranien, TheMultiAxialDialogGivesOneColumnPerAxisAndItsCloseBoxActsAsOk)
{
    Demarrer(kJour, [this](FrmPelwick& fenetre) {
        // This test answers the dialog itself.
        if (m_repondeur) m_repondeur->stop();
        OptStr[55] = QStringLiteral("004");
        OptStr[56] = QStringLiteral("009");
        OptStr[57] = QString();
        OptInt[179] = 0;
        OptInt2[252] = 0;
        QAction* action = ActionMenu(fenetre.menuBar(), 460);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        QString legendeAvant, legendeApres;
        Reponses r({{QStringLiteral("FrmMultiAxial"), [&](QWidget* w) {
                         auto* f = static_cast<FrmMultiAxial*>(w);
                         legendeAvant = f->ChxCombi[1]->text();
                         f->ChxCombi[1]->click();
                         auto choisir = [f](QComboBox* c, int16_t point) {
                             const int i =
                                 c->findText(point < 0 ? Ressources::Texte(4296) : GestionOptions::NomPoint(point));
                             c->setCurrentIndex(i);
                             emit c->activated(i);
                         };
                         choisir(f->Combo1[0], 0);
                         choisir(f->Combo2[0], -1);
                         f->ChkAxe[1]->setChecked(true);
                         choisir(f->Combo1[1], 2);
                         choisir(f->Combo2[1], 5);
                         for (size_t k = 2; k < 9; ++k) f->ChkAxe[k]->setChecked(false);
                         f->ChxOrb[3]->click();
                         legendeApres = f->ChxCombi[1]->text();
                         f->CmdOP[0]->click();
                     }}});
        action->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(r.fini());
        EXPECT_TRUE(r.autres.isEmpty()) << qPrintable(r.autres.join(u'\n'));
        // The combinations read by the points' two-letter abbreviations, a midpoint's two joined by "/".
        EXPECT_EQ(legendeAvant, QStringLiteral("2 : Pl"));
        EXPECT_EQ(legendeApres, QStringLiteral("2 : So, Me/Ju"));
        EXPECT_EQ(OptStr[56], QStringLiteral("000+02+05"));
        EXPECT_EQ(OptStr[55], QStringLiteral("004"));
        EXPECT_EQ(OptInt[179], 1);
        EXPECT_EQ(OptInt2[252], 3);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        // The points' abbreviations, as the picture columns show them without the glyph font (the
        // tables are written with the dial's option set).
        auto libelle = [](int p) {
            const Uranian::ModeDial dial;
            return GestionOptions::AbreviationPoint(int16_t(p));
        };
        ASSERT_FALSE(AvecFonteSymboles);
        ASSERT_FALSE(libelle(0).isEmpty());
        ASSERT_LE(libelle(0).size(), 3);
        EXPECT_EQ(g->texte(0, 0), libelle(0)) << qPrintable(Vider(*g, 3));
        EXPECT_EQ(g->texte(0, 1), libelle(2) + u'/' + libelle(5));
        EXPECT_TRUE(g->texte(0, 2).isEmpty());
        // Under each heading the axis longitude, then its place on the 22.5-degree dial.
        const double soleil = LongitudePoint[0][0] / kDegre;
        EXPECT_NEAR(Ecart(DegresEcrits(g->texte(1, 0)), soleil, 360), 0, 1.0 / 60) << qPrintable(g->texte(1, 0));
        EXPECT_NEAR(Ecart(DegresEcrits(g->texte(2, 0)), std::fmod(soleil, 22.5), 22.5), 0, 1.0 / 60);
        bool seul = false;
        for (size_t l = 3; l < g->lignes.size(); ++l)
            seul = seul || g->texte(l, 0) == QStringLiteral("* ") + libelle(0) + QStringLiteral(" *");
        EXPECT_TRUE(seul) << qPrintable(Vider(*g, 3));

        // Again, closed by the title bar: it counts as OK, the third combination (the Sun alone,
        // ticked and chosen there) and the orb of a quarter degree are kept and its table is made.
        Reponses r2({{QStringLiteral("FrmMultiAxial"), [&](QWidget* w) {
                          auto* f = static_cast<FrmMultiAxial*>(w);
                          f->ChxCombi[2]->click();
                          f->ChkAxe[0]->setChecked(true);
                          const int i = f->Combo1[0]->findText(GestionOptions::NomPoint(0));
                          f->Combo1[0]->setCurrentIndex(i);
                          emit f->Combo1[0]->activated(i);
                          f->ChxOrb[0]->click();
                          f->close();
                      }}});
        action->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(r2.fini());
        EXPECT_FALSE(DialogueAnnule);
        EXPECT_EQ(OptStr[56], QStringLiteral("000+02+05"));
        EXPECT_EQ(OptStr[57], QStringLiteral("000"));
        EXPECT_EQ(OptInt[179], 2);
        EXPECT_EQ(OptInt2[252], 0);
        const GrilleTableau* soleilSeul = GrilleCourante();
        ASSERT_NE(soleilSeul, nullptr);
        EXPECT_EQ(soleilSeul->texte(0, 0), libelle(0)) << qPrintable(Vider(*soleilSeul, 3));
        EXPECT_TRUE(soleilSeul->texte(0, 1).isEmpty());

        // A combination without axes: a table without pictures (not the mandala's axes).
        OptStr[57] = QString();
        OptInt[179] = 2;
        ServicesDispatch.GenererTableau(460);
        QApplication::processEvents();
        const GrilleTableau* vide = GrilleCourante();
        ASSERT_NE(vide, nullptr);
        // Only the table window's empty-table line: no axis heading, no picture.
        EXPECT_LE(vide->lignes.size(), 2u) << qPrintable(Vider(*vide, 3));
        for (size_t l = 0; l < vide->lignes.size(); ++l)
            for (size_t k = 0; k < 3; ++k) {
                EXPECT_FALSE(vide->texte(l, k).startsWith(QStringLiteral("* "))) << qPrintable(Vider(*vide, 3));
                EXPECT_NE(vide->texte(l, k), libelle(0));
            }
    });
}

// The mandala (409) from its menu item: the chart, the options and the hypothetical points are as
// they were afterwards; its record holds the Sun axis's pictures as found here from the chart, and
// the figure shows the axes, the titles of the text language's file and the twelve sums.
TEST_F(Uranien, TheMandalaDrawsItsAxesTitlesAndSumsAndLeavesTheChartAsItWas)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        PointsAxesMandala = {0, 4, 100};
        AxesMandalaFixes = 0;
        OptInt[156] = 1;   // the pictures table beside the mandala
        const InstantaneOptions options = InstantaneOptions::Prendre();
        const auto longitudes = LongitudePoint;
        // The user's extra points 39..46 (type and code): the mandala redefines none of them.
        auto typesPoints = [] {
            std::vector<std::pair<int16_t, int16_t>> t;
            for (const PointSupplementaire& p : TablePointsSupplementaires) t.emplace_back(p.Type, p.Code);
            return t;
        };
        const auto points = typesPoints();
        QAction* mandala = ActionMenu(fenetre.menuBar(), 409);
        ASSERT_NE(mandala, nullptr);
        ASSERT_TRUE(mandala->isEnabled());
        mandala->trigger();
        QApplication::processEvents();
        EXPECT_EQ(CommandeCarte, 409);
        EXPECT_TRUE(InstantaneOptions::Prendre() == options);
        // The table of the pictures of the three axes.
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        {
            const Uranian::ModeDial dial;
            EXPECT_EQ(g->texte(0, 0), GestionOptions::AbreviationPoint(0)) << qPrintable(Vider(*g, 3));
            EXPECT_EQ(g->texte(0, 1), GestionOptions::AbreviationPoint(4));
            EXPECT_EQ(g->texte(0, 2), GestionOptions::AbreviationPoint(2) + u'/' + GestionOptions::AbreviationPoint(5));
        }
        EXPECT_EQ(typesPoints(), points);
        for (int p = 0; p <= 22; ++p) EXPECT_EQ(LongitudePoint[0][size_t(p)], longitudes[0][size_t(p)]) << p;

        // The record: the Sun axis at the Sun's place on the 22.5-degree dial, and its counts.
        const DonneesMandala d = UranienFenetres::PreparerMandala();
        EXPECT_TRUE(InstantaneOptions::Prendre() == options);
        ASSERT_EQ(d.compteurs.size(), 3u);
        std::array<double, 47> lon{};
        std::vector<int> liste = {17, 19, 20, 12, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        for (const int p : liste) lon[size_t(p)] = longitudes[0][size_t(p)] / kDegre;
        for (const ElementsPublies& el : kHypothetiques) {
            lon[size_t(el.point)] = LongitudeGeocentrique(el, kJourJulien);
            liste.push_back(el.point);
        }
        EXPECT_NEAR(Ecart(d.positionsAxes[0], std::fmod(lon[0], 22.5), 22.5), 0, 1e-4);
        EXPECT_NEAR(Ecart(d.positionsAxes[1], std::fmod(lon[4], 22.5), 22.5), 0, 1e-4);
        std::array<int, 47> attendus{};
        bool douteux = false;
        for (size_t a = 0; a < liste.size(); ++a)
            for (size_t b = a; b < liste.size(); ++b) {
                const int p = liste[a], q = liste[b];
                if (p == 17 && q == 17) continue;
                double m = (lon[size_t(p)] + lon[size_t(q)]) / 2;
                if (std::fabs(lon[size_t(p)] - lon[size_t(q)]) > 180) m += 180;
                const double e = std::fabs(Ecart(m, lon[0], 22.5));
                douteux = douteux || std::fabs(e - 1) < 0.05;
                if (e > 1) continue;
                ++attendus[size_t(p)];
                ++attendus[size_t(q)];
            }
        if (!douteux)
            for (int p = 0; p <= 46; ++p) EXPECT_EQ(d.compteurs[0][size_t(p)], attendus[size_t(p)]) << p;
        EXPECT_GE(d.compteurs[0][0], 2);   // the Sun stands alone on its own axis

        // The figure on a recording surface.
        ASSERT_TRUE(d.config.trouve);
        SurfaceEnregistreuse surface(QSize(1000, 750), 96);
        Dessin::DessinerMandala(surface, d);
        std::vector<PrimitiveDessin> textes;
        for (const PrimitiveDessin& p : surface.Primitives())
            if (p.genre == PrimitiveDessin::Genre::Texte) textes.push_back(p);
        auto present = [&](const QString& t) {
            return std::any_of(textes.begin(), textes.end(), [&](const PrimitiveDessin& p) { return p.texte == t; });
        };
        for (const QString& titre : d.config.titresColonnes) EXPECT_TRUE(present(titre)) << qPrintable(titre);
        EXPECT_TRUE(
            present(Ressources::Texte(4139).replace(QStringLiteral("|1"), QStringLiteral("1")) + SeparateurDeuxPoints));
        // The twelve sums: "+n", "-n" or "\"; the columns and the rows add up to the same totals.
        static const QRegularExpression motif(QStringLiteral("^([+-]\\d+|\\\\)$"));
        std::vector<int> sommes;
        for (const PrimitiveDessin& p : textes)
            if (motif.match(p.texte).hasMatch())
                sommes.push_back(p.texte == QStringLiteral("\\") ? 0 : p.texte.toInt());
        ASSERT_EQ(sommes.size(), 12u);
        // Drawn positive first (three columns, three rows interleaved), then negative.
        int colonnes = 0, lignes = 0;
        for (size_t k = 0; k < 6; ++k) (k % 2 == 0 ? colonnes : lignes) += sommes[k];
        EXPECT_EQ(colonnes, lignes);
        EXPECT_GE(colonnes, 0);
        colonnes = lignes = 0;
        for (size_t k = 6; k < 12; ++k) (k % 2 == 0 ? colonnes : lignes) += sommes[k];
        EXPECT_EQ(colonnes, lignes);
        EXPECT_LE(colonnes, 0);
        EXPECT_GE(colonnes, -54);
        // One dot a point and an axis at most: twenty points, three axes.
        int disques = 0;
        for (const PrimitiveDessin& p : surface.Primitives())
            if (p.genre == PrimitiveDessin::Genre::Ellipse && std::fabs(p.rayon - 8) < 0.01) ++disques;
        EXPECT_GT(disques, 0);
        EXPECT_LE(disques, 60);

        // The axis popup: the second axis takes Pluto (row 9 of the Uranian codes); the mandala keeps it.
        ASSERT_TRUE(bool(ServicesActionsMenus.ChangerAxeMandala));
        ServicesActionsMenus.ChangerAxeMandala(1, 9);
        EXPECT_EQ(PointsAxesMandala[1], 9);
        EXPECT_EQ(AxesMandalaPrecedents[1], 4);
        EXPECT_EQ(AxesMandalaFixes, 1);
        const DonneesMandala apres = UranienFenetres::PreparerMandala();
        EXPECT_EQ(apres.axes[1], 9);
        EXPECT_NEAR(Ecart(apres.positionsAxes[1], std::fmod(lon[9], 22.5), 22.5), 0, 1e-4);

        // The chart background menu of the mandala's window: "Revenir au dernier choix des axes"
        // (26) exchanges the axes with those before the last choice, "Revenir aux axes initiaux"
        // (25) takes the initial ones back; each is offered when it changes something, and the
        // mandala draws what it chose.
        const Restaurer<int16_t> carte(CommandeCarte), courante(CommandeCourante);
        CommandeCarte = CommandeCourante = 409;
        const auto offertes = [] {
            Visual::RemplirMenuFond(Visual::ContexteMenus{});
            const auto& e = Menu(MenuContextuel::Fond).Entrees;
            return std::array<bool, 3>{e[24].Visible, e[25].Visible, e[26].Visible};
        };
        EXPECT_EQ(offertes(), (std::array<bool, 3>{true, true, true}));
        GestionListe::AfficherListe(true, 26);
        EXPECT_EQ(PointsAxesMandala, (std::array<int16_t, 3>{0, 4, 100}));
        EXPECT_EQ(AxesMandalaPrecedents, (std::array<int16_t, 3>{0, 9, 100}));
        EXPECT_EQ(UranienFenetres::PreparerMandala().axes[1], 4);
        EXPECT_EQ(offertes(), (std::array<bool, 3>{true, false, true})) << "the initial axes are shown";
        GestionListe::AfficherListe(true, 26);
        EXPECT_EQ(PointsAxesMandala, (std::array<int16_t, 3>{0, 9, 100}));
        GestionListe::AfficherListe(true, 25);
        EXPECT_EQ(PointsAxesMandala, (std::array<int16_t, 3>{0, 4, 100}));
        EXPECT_EQ(AxesMandalaPrecedents, (std::array<int16_t, 3>{0, 9, 100}));
        EXPECT_EQ(UranienFenetres::PreparerMandala().axes[1], 4);
        // Row 24: the axis choice, on the third axis; OK puts the chosen point (Neptune) on it, and
        // the mandala drawn next shows it.
        GestionListe::AfficherListe(true, 24);
        FrmEcranChoix* choix = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<FrmEcranChoix*>(w); f && f->isVisible()) choix = f;
        ASSERT_NE(choix, nullptr);
        EXPECT_TRUE(choix->ChxCad1[2]->isChecked());
        for (QRadioButton* b : choix->ChxOpt1)
            if (b->property("Tag").toInt() == 8) b->click();
        choix->CmdOp[0]->click();
        QApplication::processEvents();
        EXPECT_EQ(PointsAxesMandala, (std::array<int16_t, 3>{0, 4, 8}));
        EXPECT_EQ(AxesMandalaPrecedents[2], 100);
        const DonneesMandala choisi = UranienFenetres::PreparerMandala();
        EXPECT_EQ(choisi.axes[2], 8);
        EXPECT_NEAR(Ecart(choisi.positionsAxes[2], std::fmod(lon[8], 22.5), 22.5), 0, 1e-4);
        AxesMandalaFixes = 0;
        PointsAxesMandala = {0, 4, 100};
        options.Remettre();
    });
}

// The size of the mandala's texts set in the advanced options ("Mandala Size Font", percent):
// half at 50, at most 1.4 times the size the window gives at 200, and the window's own size for a
// value outside 10..1000 or none.
TEST_F(Uranien, TheMandalasTextsTakeTheSizeSetInTheAdvancedOptions)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const QString cle = QStringLiteral("Mandala Size Font");
        const QString avant = RegKeys::LireOption(cle);
        // The size of the first axis's caption drawn on a surface of 1000 x 750 pixels.
        const auto taille = [&](const QString& valeur) {
            RegKeys::EcrireOption(cle, valeur);
            const DonneesMandala d = UranienFenetres::PreparerMandala();
            SurfaceEnregistreuse surface(QSize(1000, 750), 96);
            Dessin::DessinerMandala(surface, d);
            const QString axe =
                Ressources::Texte(4139).replace(QStringLiteral("|1"), QStringLiteral("1")) + SeparateurDeuxPoints;
            for (const PrimitiveDessin& p : surface.Primitives())
                if (p.genre == PrimitiveDessin::Genre::Texte && p.texte == axe) return double(p.police.Size);
            return -1.0;
        };
        const double normale = taille(QStringLiteral("100"));
        ASSERT_GT(normale, 0);
        // The window's factor for this surface: its width over the figure's units (at most 1.4).
        const double facteur = normale / (10 * 0.9);
        struct Cas {
            const char* valeur;
            double rapport;
        } cas[] = {{"50", 0.5}, {"200", 1.4 / facteur}, {"5", 1}, {"2000", 1}, {"", 1}};
        for (const Cas& c : cas)
            EXPECT_NEAR(taille(QString::fromLatin1(c.valeur)) / normale, c.rapport, 1e-4) << c.valeur;
        RegKeys::EcrireOption(cle, avant);
    });
}

// The key that the table's "texts of the key" item takes from a midpoint cell follows the layout
// the table was written in, not the option as it is when the cell is clicked: a table written in
// the detailed layout gives the two points' names separated by one blank and cut to seven
// characters, also after the option went back to the joined layout.
TEST_F(Uranien, TheKeyOfAMidpointCellFollowsTheLayoutOfItsTable)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const Restaurer<int16_t> option(OptInt[18]);
        OptInt[18] = 1;
        Declencher(fenetre, 413);
        FrmDonne* tableau = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(tableau, nullptr);
        // The first entry of two points, down the first group (columns 0-3 of the detailed layout).
        const GrilleTableau& g = tableau->Modele().grille();
        int ligne = -1;
        for (size_t l = 0; l < g.lignes.size() && ligne < 0; ++l)
            if (!g.texte(l, 0).isEmpty() && !g.texte(l, 2).isEmpty()) ligne = int(l);
        ASSERT_GE(ligne, 0);
        QString clef;
        const Restaurer<decltype(ServicesActionsMenus.TexteUranienParCle)> texte(
            ServicesActionsMenus.TexteUranienParCle);
        ServicesActionsMenus.TexteUranienParCle = [&](int16_t, const QString& c, const QString&) { clef = c; };
        const auto clefCliquee = [&] {
            clef.clear();
            tableau->ChoisirCellule(ligne, 3);
            MenusPopup::ActionGrille(7);
            return clef;
        };
        // The detailed key: the two names without the sign, one blank between them, 7 characters
        // at most.
        const QString detaillee = clefCliquee();
        EXPECT_FALSE(detaillee.isEmpty());
        EXPECT_LE(detaillee.size(), 7);
        EXPECT_TRUE(detaillee.contains(u' ')) << qPrintable(detaillee);
        EXPECT_FALSE(detaillee.contains(u'/')) << qPrintable(detaillee);
        OptInt[18] = 0;
        EXPECT_EQ(clefCliquee(), detaillee);
    });
}

// The harmonic midpoint conjunctions (91) with the harmonic typed in their dialog: the orb box
// follows the harmonic, a decimal comma is read, an orb above 3 degrees keeps the dialog open, and
// OK writes the harmonic and its orb before the table; Cancel keeps nothing and builds no table.
TEST_F(Uranien, TheHarmonicDialogTakesTheHarmonicAndItsOrbBeforeTheTable)
{
    Demarrer(kJour, [this](FrmPelwick& fenetre) {
        if (m_repondeur) m_repondeur->stop();
        OptSimple[10] = 16;
        OptInt[204] = 150;   // the stored orb of the harmonic 8: 1.5 degrees
        OptInt[229] = 70;    // of the harmonic 5
        QString orbeHuit, orbeCinq, titre;
        bool resteOuvert = false;
        // The chart's parameters first, as they stand.
        auto parametres = [](QWidget* w) {
            if (auto* d = qobject_cast<QDialog*>(w)) d->accept();
        };
        Reponses r({{QStringLiteral("FrmPostMenu"), parametres},
                    {QStringLiteral("FrmHarmo"), [&](QWidget* w) {
                         auto* f = static_cast<FrmHarmo*>(w);
                         titre = f->windowTitle();
                         f->TxtNumHarmo->setText(QStringLiteral("8"));
                         orbeHuit = f->TxtOrb->text();
                         f->TxtNumHarmo->setText(QStringLiteral("5"));
                         orbeCinq = f->TxtOrb->text();
                         f->TxtNumHarmo->setText(QStringLiteral("8"));
                         f->TxtOrb->setText(QStringLiteral("3,05"));
                         // The refusal's message box is answered by the next step.
                         QTimer::singleShot(0, f, [f, &resteOuvert] {
                             resteOuvert = f->isVisible();
                             f->TxtOrb->setText(QStringLiteral("0,95"));
                             f->CmdOP[0]->click();
                         });
                         f->CmdOP[0]->click();
                     }},
                    {QStringLiteral("QMessageBox"), [](QWidget* w) { static_cast<QMessageBox*>(w)->accept(); }}});
        Declencher(fenetre, 91);
        EXPECT_TRUE(r.fini()) << qPrintable(r.autres.join(u'\n'));
        EXPECT_EQ(titre, Ressources::Texte(1293).split(u'|').value(2));
        EXPECT_EQ(orbeHuit, QStringLiteral("1.5"));
        EXPECT_EQ(orbeCinq, QStringLiteral("0.7"));
        EXPECT_TRUE(resteOuvert);
        EXPECT_EQ(OptSimple[10], 8.0f);
        EXPECT_EQ(OptInt[204], 95);
        EXPECT_FALSE(DialogueAnnule);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        EXPECT_GT(g->lignes.size(), 1u) << qPrintable(Vider(*g, 4));

        // Cancel: the options as they were, no table made.
        const InstantaneOptions avant = InstantaneOptions::Prendre();
        const size_t lignes = g->lignes.size();
        Reponses r2({{QStringLiteral("FrmPostMenu"), parametres},
                     {QStringLiteral("FrmHarmo"), [](QWidget* w) {
                          auto* f = static_cast<FrmHarmo*>(w);
                          f->TxtNumHarmo->setText(QStringLiteral("4"));
                          f->TxtOrb->setText(QStringLiteral("2"));
                          f->close();
                      }}});
        Declencher(fenetre, 91);
        EXPECT_TRUE(r2.fini());
        EXPECT_TRUE(DialogueAnnule);
        EXPECT_TRUE(InstantaneOptions::Prendre() == avant);
        ASSERT_EQ(GrilleCourante(), g);
        EXPECT_EQ(g->lignes.size(), lignes);
    });
}

// The index of planets and houses (295) under its start code: its dialog shows the options, OK
// stores the choices before the table, Cancel keeps them and the table is built with them.
TEST_F(Uranien, TheIndexDialogStoresItsChoicesOnOkOnly)
{
    Demarrer(kJour, [this](FrmPelwick& fenetre) {
        if (m_repondeur) m_repondeur->stop();
        const Restaurer<int32_t> code(CodeDemarrage);
        CodeDemarrage = 298;
        OptInt[283] = 1;
        OptInt[284] = 0;
        OptInt[285] = 5;   // out of range: the first aspects choice
        bool premierChoisi = false, maisons = true;
        QString titre;
        Reponses r({{QStringLiteral("FrmIndex"), [&](QWidget* w) {
                         auto* f = static_cast<FrmIndex*>(w);
                         titre = f->windowTitle();
                         premierChoisi = f->ChkIdxAsp[0]->isChecked();
                         maisons = f->ChkIdxMai->isChecked();
                         f->ChkIdxMai->setChecked(true);
                         f->ChkIdxAsp[1]->click();
                         f->CmdOk->click();
                     }}});
        Declencher(fenetre, 295);
        EXPECT_TRUE(r.fini()) << qPrintable(r.autres.join(u'\n'));
        EXPECT_EQ(titre, Ressources::Texte(5047));
        EXPECT_TRUE(premierChoisi);
        EXPECT_FALSE(maisons);
        EXPECT_EQ(OptInt[283], 1);
        EXPECT_EQ(OptInt[284], 1);
        EXPECT_EQ(OptInt[285], 2);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        const size_t lignes = g->lignes.size();
        EXPECT_GT(lignes, 1u);

        Reponses r2({{QStringLiteral("FrmIndex"), [](QWidget* w) {
                          auto* f = static_cast<FrmIndex*>(w);
                          f->ChkIdxPla->setChecked(false);
                          f->ChkIdxAsp[2]->click();
                          f->CmdCan->click();
                      }}});
        const int fenetres = FenetresTableau::NombreOuvertes();
        Declencher(fenetre, 295);
        EXPECT_TRUE(r2.fini());
        EXPECT_FALSE(DialogueAnnule);
        EXPECT_EQ(OptInt[283], 1);
        EXPECT_EQ(OptInt[284], 1);
        EXPECT_EQ(OptInt[285], 2);
        // A new table of the same rows: the index's parts as they were.
        EXPECT_EQ(FenetresTableau::NombreOuvertes(), fenetres + 1);
        const GrilleTableau* g2 = GrilleCourante();
        ASSERT_NE(g2, nullptr);
        EXPECT_EQ(g2->lignes.size(), lignes);
    });
}

// The dial positions of two charts (491): every point of the natal chart in the quarter of the
// 22.5-degree arc its position falls in (columns 0-1 of the quarter), with that position.
TEST_F(Uranien, TheTwoChartsTableSetsEachPointInItsQuarter)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const InstantaneOptions options = InstantaneOptions::Prendre();
        const auto longitudes = LongitudePoint;
        OptInt[18] = 0;
        Declencher(fenetre, 491);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        ASSERT_GT(g->lignes.size(), 3u);
        EXPECT_FALSE(g->texte(0, 0).isEmpty());
        EXPECT_FALSE(g->texte(0, 2).isEmpty());
        auto nom = [](int p) {
            const Uranian::ModeDial dial;
            return GestionOptions::NomPointCouleur(0, int16_t(p), 4).Texte;
        };
        for (const int p : {0, 1, 2, 4, 5, 9}) {
            SCOPED_TRACE(p);
            const double pos = std::fmod(longitudes[0][size_t(p)] / kDegre, 22.5);
            const size_t colonne = size_t(std::min(3, int(4 * pos / 22.5))) * 5;
            bool trouve = false;
            for (size_t l = 1; l < g->lignes.size(); ++l)
                if (g->texte(l, colonne) == nom(p)) {
                    trouve = true;
                    EXPECT_NEAR(Ecart(DegresEcrits(g->texte(l, colonne + 1)), pos, 22.5), 0, 1.0 / 60);
                }
            EXPECT_TRUE(trouve) << qPrintable(Vider(*g, 20));
        }
        EXPECT_TRUE(InstantaneOptions::Prendre() == options);
        options.Remettre();
    });
}

// The two charts' table with a second chart of its own (2000 January 1, 12h UT, Paris): each
// chart's columns show that chart's points. Folded on the 22.5-degree dial, the second chart's Sun
// stands at 10°22', its Moon at 20°49', Mars at 12°58' and Jupiter at 2°45' (apparent longitudes of
// date 280.3686, 223.3239, 327.9639, 25.2542 degrees from astronomy-engine 2.1.19), each in the
// second chart's columns of its quarter of the arc, and the natal chart's own points still in
// its columns.
TEST_F(Uranien, TheTwoChartsTableGivesTheSecondChartItsOwnPositions)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const InstantaneOptions options = InstantaneOptions::Prendre();
        const auto jours = JourJulienSlot;
        bool mauvaise = false;
        SA::ChargerLigneCarte(true, 1, QStringLiteral("Second,2000010112.00,002E2100,48N5200,France,Paris,UT,F.,,,,"),
                              mauvaise);
        ASSERT_FALSE(mauvaise);
        OptInt[18] = 0;
        Declencher(fenetre, 491);
        const auto longitudes = LongitudePoint;
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        SCOPED_TRACE(Vider(*g, 30).toStdString());
        auto nom = [](int p) {
            const Uranian::ModeDial dial;
            return GestionOptions::NomPointCouleur(0, int16_t(p), 4).Texte;
        };
        // In a chart's columns of a quarter: the degrees written beside the point's name.
        auto lu = [&](int p, size_t colonne) {
            for (size_t l = 1; l < g->lignes.size(); ++l)
                if (g->texte(l, colonne) == nom(p)) return DegresEcrits(g->texte(l, colonne + 1));
            return -1.0;
        };
        const struct {
            int point;
            double pliee;
        } second[] = {{0, 10.3686}, {1, 20.8239}, {4, 12.9639}, {5, 2.7542}};
        for (const auto& a : second) {
            SCOPED_TRACE(a.point);
            const size_t quart = size_t(int(4 * a.pliee / 22.5)) * 5;
            EXPECT_NEAR(lu(a.point, quart + 2), a.pliee, 1.5 / 60) << "in the second chart's columns";
        }
        for (const int p : {0, 1, 4, 5}) {
            SCOPED_TRACE(p);
            const double pos = std::fmod(longitudes[0][size_t(p)] / kDegre, 22.5);
            EXPECT_NEAR(Ecart(lu(p, size_t(std::min(3, int(4 * pos / 22.5))) * 5), pos, 22.5), 0, 1.0 / 60);
        }
        JourJulienSlot = jours;
        options.Remettre();
    });
}

}  // namespace


// Julian day of a UT calendar date (Meeus, Astronomical Algorithms, ch. 7), Gregorian calendar.
double JourJulienUT(int annee, int mois, int jour, double heures)
{
    if (mois <= 2) {
        --annee;
        mois += 12;
    }
    const int a = annee / 100, b = 2 - a + a / 4;
    return std::floor(365.25 * (annee + 4716)) + std::floor(30.6001 * (mois + 1)) + jour + b - 1524.5 + heures / 24;
}

struct CarteListe {
    int annee, mois, jour, heure, minute;
};

CarteListe CarteNumero(int n)
{
    return {1920 + n % 80, 1 + n % 12, 1 + (n * 7) % 28, (n * 5) % 24, (n * 13) % 60};
}

// The batch table of directions (598) from its menu item over a list of 1,000 charts written with
// the chart-line writer: the dialog's typed midpoints and orb go to the options, the table window
// and the tab-separated file (named from the list's name made safe, in the temporary folder) are
// made and the file is handed to the desktop; the natal columns of a few charts list exactly the
// pairs of the vernal point, Sun or node found here from the chart's planets and the hypothetical
// planets' published elements; the chart and the point selections are as they were. Closed by its
// title bar, the dialog is Cancel: no table, no file.
TEST_F(Uranien, TheBatchTableOfDirectionsWalksAChartListIntoATableAndATextFile)
{
    Demarrer(kJour, [this](FrmPelwick& fenetre) {
        if (m_repondeur) m_repondeur->stop();
        // The event chart whose Sun/Mars midpoint the list is searched for.
        bool mauvaise = false;
        SA::ChargerLigneCarte(
            true, 3, QStringLiteral("Evenement,2026061512.00,002E2100,48N5200,France,Paris,UT,M.,,,,"), mauvaise);
        ASSERT_FALSE(mauvaise);
        const double jourEvenement = JourJulienSlot[3];
        const QString chaine20 = OptStr[20], chaine10 = OptStr[10];
        const double jourNatal = JourJulienSlot[0];

        // The list: 1,000 chart lines through the chart-line writer, in a file whose name holds
        // characters no output name may keep.
        QByteArray liste;
        for (int n = 0; n < 1000; ++n) {
            const CarteListe c = CarteNumero(n);
            const EnregLigneCarte e = EnregCarteParis(QStringLiteral("Essai%1").arg(n), QStringLiteral("P%1").arg(n),
                                                      DateHeureLigne(c.annee, c.mois, c.jour, c.heure, c.minute));
            liste += SA::RecomposerLigneCarte(e).toUtf8() + "\r\n";
        }
        const QString dossier = DossierTemp + QStringLiteral("listes/");
        ASSERT_TRUE(QDir().mkpath(dossier));
        ASSERT_TRUE(GestFichiers::EcrireFichierSur(dossier + QStringLiteral("Mille:charts*.gam"), liste));
        Fichiers[5] = QStringLiteral("Mille:charts*.gam");
        Fichiers[7] = dossier;

        QString ouvert;
        const Restaurer<std::function<bool(const QString&)>> bureau(ServicesBureau::OuvrirFichier);
        ServicesBureau::OuvrirFichier = [&](const QString& chemin) {
            ouvert = chemin;
            return true;
        };
        // The points' two-letter abbreviations of the dial's option set.
        auto abrev = [](int p) {
            const Uranian::ModeDial dial;
            return GestionOptions::AbreviationPoint(int16_t(p));
        };
        // The item is in the statistics menu of the program started with the statistics code.
        const Restaurer<int32_t> codeInitial(CodeDemarrageInitial);
        CodeDemarrageInitial = 819;
        A2::ConstruireMenus();
        QApplication::processEvents();
        QAction* action = ActionMenu(fenetre.menuBar(), 598);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        QString libelleFichier, refus;
        Reponses r({{QStringLiteral("KorbelFrm"), [&](QWidget* w) {
                         auto* f = static_cast<KorbelFrm*>(w);
                         libelleFichier = f->LibFile->text();
                         f->TxtOrb->setText(QStringLiteral("1,5"));
                         f->ChxType[0]->click();
                         f->TxtMiPt[0]->setText(abrev(4) + u'/' + abrev(0));
                         for (int k = 1; k < 7; ++k) f->TxtMiPt[size_t(k)]->clear();
                         // An empty midpoint is refused: the dialog stays open.
                         QTimer::singleShot(0, [&] {
                             if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                                 refus = m->text();
                                 m->accept();
                             }
                         });
                         f->CmdOP[0]->click();
                         EXPECT_TRUE(f->isVisible());
                         for (int k = 1; k < 7; ++k) f->TxtMiPt[size_t(k)]->setText(abrev(k == 1 ? 39 : 1));
                         f->CmdOP[0]->click();
                     }}});
        action->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(r.fini());
        EXPECT_EQ(refus, QStringLiteral("MiPt2 is not ok"));
        EXPECT_EQ(libelleFichier, QStringLiteral("mille:charts*.gam (") + dossier + u')');
        EXPECT_EQ(OptStr[55], QStringLiteral("000004"));
        EXPECT_EQ(OptStr[56], QStringLiteral("039"));
        EXPECT_NEAR(Uranian::GetOrbeHarmonique(4), 1.5, 1e-6);

        // The file, named from the list made safe, in the temporary folder, handed to the desktop.
        const QString sortie = DossierTemp + QStringLiteral("Millecharts.txt");
        EXPECT_EQ(ouvert, sortie);
        QFile f(sortie);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        std::vector<QStringList> lignes;
        for (const QByteArray& l : f.readAll().split('\n'))
            lignes.push_back(QString::fromUtf8(l).remove(u'\r').split(u'\t'));
        ASSERT_GT(lignes.size(), 5000u);
        EXPECT_EQ(lignes[0].size(), 14);
        // The table window shows the same rows.
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->texte(1, 0), QStringLiteral("Essai0*P0")) << qPrintable(Vider(*g, 4));

        // Each chart's block: name and date, then per column the first name, the midpoint, its
        // dial position, Natal or Directed, then the pairs.
        int cartes = 0, verifies = 0, differents = 0;
        const QString soma = abrev(0) + u'/' + abrev(4);
        for (size_t i = 0; i + 4 < lignes.size(); ++i) {
            if (!lignes[i].value(0).startsWith(QStringLiteral("Essai"))) continue;
            // The name field of the chart line: name, "*", first name.
            const int n = lignes[i][0].section(u'*', 0, 0).mid(5).toInt();
            EXPECT_EQ(n, cartes);
            EXPECT_EQ(lignes[i][0], QStringLiteral("Essai%1*P%1").arg(n));
            ++cartes;
            const CarteListe c = CarteNumero(n);
            EXPECT_EQ(lignes[i][1], QStringLiteral("%1%2%3").arg(c.annee, 4, 10, QLatin1Char('0'))
                                        .arg(c.mois, 2, 10, QLatin1Char('0')).arg(c.jour, 2, 10, QLatin1Char('0')));
            EXPECT_EQ(lignes[i + 1][0], QStringLiteral("P%1").arg(n));
            EXPECT_EQ(lignes[i + 2][0], soma);
            EXPECT_EQ(lignes[i + 2][2], abrev(39));   // one point: the point alone
            EXPECT_EQ(lignes[i + 4][0], QStringLiteral("Natal"));
            EXPECT_EQ(lignes[i + 4][1], QStringLiteral("Directed"));
            // The directed chart is another chart than the natal one: its pairs differ.
            {
                QStringList natal, dirige;
                for (size_t l = i + 5;
                     l < lignes.size() && !(lignes[l].value(0).isEmpty() && lignes[l].value(1).isEmpty()); ++l) {
                    natal << lignes[l].value(0);
                    dirige << lignes[l].value(1);
                }
                if (natal != dirige) ++differents;
            }
            if (n % 250 != 7) continue;

            // The natal column of a few charts against a search from the chart's own planets and
            // the hypothetical planets from their published elements.
            const double P = DegresEcrits(lignes[i + 3][0]);
            std::array<double, 47> lon{};
            std::vector<int> points = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12};
            const QStringList ligneListe = QString::fromUtf8(liste).split(QStringLiteral("\r\n"));
            SA::ChargerLigneCarte(true, 0, ligneListe[n], mauvaise);
            ASSERT_FALSE(mauvaise);
            const int16_t slot = SlotCourant;
            SlotCourant = 0;
            ASTHEME::CalculerTheme(JourJulienSlot[0], 0);
            SlotCourant = slot;
            for (const int p : points) lon[size_t(p)] = LongitudePoint[0][size_t(p)] / kDegre;
            lon[17] = 0;
            points.push_back(17);
            const double jd = JourJulienUT(c.annee, c.mois, c.jour, c.heure + c.minute / 60.0);
            for (const ElementsPublies& el : kHypothetiques) {
                lon[size_t(el.point)] = LongitudeGeocentrique(el, jd);
                points.push_back(el.point);
            }
            std::set<QString> listes, attendus, douteux;
            for (size_t l = i + 5; l < lignes.size() && !lignes[l].value(0).isEmpty(); ++l) listes.insert(lignes[l][0]);
            for (const int W : {17, 0, 12})
                for (const int U : points) {
                    if (W == U) continue;
                    double m = (lon[size_t(W)] + lon[size_t(U)]) / 2;
                    if (std::fabs(lon[size_t(W)] - lon[size_t(U)]) > 180) m += 180;
                    const double d = std::fabs(Ecart(m, P, 22.5));
                    const QString a = abrev(W) + u'/' + abrev(U), b = abrev(U) + u'/' + abrev(W);
                    if (d < 1.5 - 0.05) attendus.insert(listes.count(b) ? b : a);
                    else if (d < 1.5 + 0.05) douteux.insert(a), douteux.insert(b);
                }
            for (const QString& a : attendus) EXPECT_TRUE(listes.count(a)) << n << ' ' << qPrintable(a);
            verifies += int(attendus.size());
            std::set<QString> connus;
            for (const int W : {17, 0, 12})
                for (const int U : points)
                    connus.insert(abrev(W) + u'/' + abrev(U)), connus.insert(abrev(U) + u'/' + abrev(W));
            for (const QString& l : listes)
                if (connus.count(l) && !douteux.count(l)) {
                    EXPECT_TRUE(attendus.count(l)) << n << ' ' << qPrintable(l);
                }
        }
        EXPECT_EQ(cartes, 1000);
        EXPECT_GE(verifies, 4);
        EXPECT_GT(differents, 900);
        // The user's chart and point selections as they were.
        EXPECT_DOUBLE_EQ(JourJulienSlot[3], jourEvenement);
        EXPECT_EQ(OptStr[20], chaine20);
        EXPECT_EQ(OptStr[10], chaine10);
        (void)jourNatal;

        // Left by Escape: Cancel, nothing written.
        QFile::remove(sortie);
        ouvert.clear();
        Reponses r2({{QStringLiteral("KorbelFrm"), [&](QWidget* w) {
                          auto* f = static_cast<KorbelFrm*>(w);
                          f->TxtMiPt[0]->setText(abrev(2));
                          f->reject();
                      }}});
        action->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(r2.fini());
        EXPECT_TRUE(DialogueAnnule);
        EXPECT_TRUE(ouvert.isEmpty());
        EXPECT_FALSE(QFile::exists(sortie));
        EXPECT_EQ(OptStr[55], QStringLiteral("000004"));
    });
}


// "Modifier les données" of the special midpoints dialog opens the chart entry of a solar-arc
// directed chart: for birth data the natal level with the directed chart (text 3620) and the chart
// of level 3 (text 4474), for event data the event alone; the palette then shows the charts
// entered (here the directed date the entry leaves in slot 1: 1 March 2024 0h UT, day 8825.5 from
// 1 January 2000 12h UT).
TEST_F(Uranien, TheSpecialMidpointsDialogChangesTheDataOfTheDirectedChart)
{
    struct Cas {
        bool evenements;
        bool troisNiveaux;
    } cas[] = {{false, true}, {true, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.evenements);
        Demarrer(kJour, [&](FrmPelwick&) {
            if (m_repondeur) m_repondeur->stop();
            OptionsVoisins::DefinirFichiers(63, QStringLiteral("c"));
            std::array<QString, 3> titres;
            std::array<bool, 3> vus{};   // the captions of levels 1 and 2 shown
            QString bouton, ligne;
            Reponses r({{QStringLiteral("KorbelFrm"), [&](QWidget* w) {
                             auto* f = static_cast<KorbelFrm*>(w);
                             f->ChxType[c.evenements ? 1 : 0]->click();
                             bouton = f->CmdSaisie->text();
                             f->CmdSaisie->click();
                             const size_t i = size_t(kChampsParLigne);
                             ligne = Palette.LibDat[i] + u'.' + Palette.LibDat[i + 1] + u'.' + Palette.LibDat[i + 2];
                             f->CmdOP[1]->click();
                         }},
                        {QStringLiteral("FrmSaisie9"), [&](QWidget* w) {
                             auto* f = static_cast<FenetreSaisie*>(w);
                             for (size_t k = 0; k < 3; ++k) {
                                 titres[k] = f->NatalEtude[k]->text();
                                 vus[k] = f->NatalEtude[k]->isVisible();
                             }
                             JourJulienSlot[1] = 8825.5;
                             f->reject();
                         }}});
            KorbelFrm::Resultat resultat;
            EXPECT_FALSE(KorbelFrm::Regler(resultat));
            EXPECT_TRUE(r.fini()) << qPrintable(r.autres.join(u'|'));
            EXPECT_EQ(bouton, Ressources::Texte(4366));
            EXPECT_EQ(vus[1], c.troisNiveaux);
            EXPECT_EQ(vus[2], c.troisNiveaux);
            if (c.troisNiveaux) {
                EXPECT_EQ(titres[1], Ressources::Texte(3620));
                EXPECT_EQ(titres[2], Ressources::Texte(4474));
            }
            EXPECT_EQ(ligne, QStringLiteral("1.3.2024"));
        });
    }
}

// The special midpoints dialog's orb and midpoint labels end with the colon of the interface
// language: ":" in English, " :" in French ("MiPt1:" then "MiPt1 :"). The seven rows of typed
// midpoints (label, entry, names) are disabled while the pasted midpoints are chosen.
TEST_F(Uranien, TheSpecialMidpointsDialogsRowsEndWithTheLanguagesColonAndFollowTheChoice)
{
    Demarrer(kJour, [&](FrmPelwick&) {
        if (m_repondeur) m_repondeur->stop();
        const QString separateur = SeparateurDeuxPoints;
        for (const QString& deuxPoints : {QStringLiteral(":"), QStringLiteral(" :")}) {
            SCOPED_TRACE(qPrintable(deuxPoints));
            SeparateurDeuxPoints = deuxPoints;
            QStringList lus;
            Reponses r({{QStringLiteral("KorbelFrm"), [&](QWidget* w) {
                             for (const char* nom : {"LibOrb", "LibMiPt(0)", "LibMiPt(6)"}) {
                                 const auto* l = w->findChild<QLabel*>(QString::fromLatin1(nom));
                                 lus << (l ? l->text() : QStringLiteral("(none)"));
                             }
                             auto* f = static_cast<KorbelFrm*>(w);
                             for (const bool colles : {true, false}) {
                                 f->ChxMiPt[colles ? 1 : 0]->click();
                                 for (const char* nom : {"LibMiPt(%1)", "TxtMiPt(%1)", "NmMiPt(%1)"})
                                     for (const int k : {0, 6}) {
                                         const auto* c = w->findChild<QWidget*>(QString::fromLatin1(nom).arg(k));
                                         ASSERT_NE(c, nullptr) << nom << k;
                                         EXPECT_EQ(c->isEnabled(), !colles) << nom << k;
                                     }
                             }
                             f->CmdOP[1]->click();
                         }}});
            KorbelFrm::Resultat resultat;
            EXPECT_FALSE(KorbelFrm::Regler(resultat));
            EXPECT_TRUE(r.fini()) << qPrintable(r.autres.join(u'|'));
            EXPECT_EQ(lus, (QStringList{Ressources::Texte(2054) + u' ' + Ressources::Texte(2123) + deuxPoints,
                                        QStringLiteral("MiPt1") + deuxPoints, QStringLiteral("MiPt7") + deuxPoints}));
        }
        SeparateurDeuxPoints = separateur;
    });
}

// Rows pasted into the special midpoints dialog while its chart file is chosen choose the pasted
// rows and stay in the box (they used to be wiped by the choice they made), the file's name and
// button then disabled; choosing the file and then the pasted rows again empties the box.
TEST_F(Uranien, RowsPastedWhileTheFileIsChosenStayAndChooseThePastedRows)
{
    Demarrer(kJour, [&](FrmPelwick&) {
        if (m_repondeur) m_repondeur->stop();
        const QString lignes = QStringLiteral("Dupont\tJean\t12/03/1971\nLeroy\tPaul\t05/11/1948");
        QString colle, apresChoix;
        bool choisi = false, fichierActif = true;
        Reponses r({{QStringLiteral("KorbelFrm"), [&](QWidget* w) {
                         auto* f = static_cast<KorbelFrm*>(w);
                         ASSERT_TRUE(f->ChxSrc[0]->isChecked());
                         f->TxtData->setPlainText(lignes);
                         colle = f->TxtData->toPlainText();
                         choisi = f->ChxSrc[1]->isChecked();
                         fichierActif = f->LibFile->isEnabled() || f->CmdFile->isEnabled();
                         f->ChxSrc[0]->click();
                         f->ChxSrc[1]->click();
                         apresChoix = f->TxtData->toPlainText();
                         f->CmdOP[1]->click();
                     }}});
        KorbelFrm::Resultat resultat;
        EXPECT_FALSE(KorbelFrm::Regler(resultat));
        EXPECT_TRUE(r.fini()) << qPrintable(r.autres.join(u'|'));
        EXPECT_EQ(colle.toStdString(), lignes.toStdString());
        EXPECT_TRUE(choisi);
        EXPECT_FALSE(fichierActif);
        EXPECT_EQ(apresChoix.toStdString(), "");
    });
}

// The special midpoints dialog closed by its title bar acts as OK: an orb over the limit is refused
// with its message and the dialog stays open; the orb mended, the close box stores the typed
// midpoints (Jupiter/Mercury as Mercury then Jupiter), the kind of data and the orb.
TEST_F(Uranien, TheSpecialMidpointsDialogsCloseBoxActsAsOk)
{
    Demarrer(kJour, [&](FrmPelwick&) {
        if (m_repondeur) m_repondeur->stop();
        OptInt[249] = 0;
        QStringList messages;
        bool ouvertApres = false;
        // The points' two-letter abbreviations of the dial's option set.
        const auto abrev = [](int p) {
            const Uranian::ModeDial dial;
            return GestionOptions::AbreviationPoint(int16_t(p));
        };
        Reponses r({{QStringLiteral("KorbelFrm"), [&](QWidget* w) {
                         auto* f = static_cast<KorbelFrm*>(w);
                         f->ChxMiPt[0]->click();
                         f->TxtMiPt[0]->setText(abrev(5) + u'/' + abrev(2));   // Jupiter/Mercury
                         for (size_t k = 1; k < 7; ++k) f->TxtMiPt[k]->setText(abrev(0));
                         f->ChxType[1]->click();
                         f->TxtOrb->setText(QStringLiteral("4"));
                         {
                             Messages::Enregistreur boites(Messages::Reponse::Ok);
                             f->close();
                             messages = boites.textes;
                         }
                         ouvertApres = f->isVisible();
                         f->TxtOrb->setText(QStringLiteral("1,5"));
                         f->close();
                     }}});
        KorbelFrm::Resultat resultat;
        EXPECT_TRUE(KorbelFrm::Regler(resultat));
        EXPECT_TRUE(r.fini()) << qPrintable(r.autres.join(u'|'));
        EXPECT_EQ(messages,
                  QStringList{Ressources::TexteParametres(2024, {QStringLiteral("|1"), QStringLiteral("3")})});
        EXPECT_TRUE(ouvertApres);
        EXPECT_FALSE(DialogueAnnule);
        EXPECT_EQ(OptStr[55], QStringLiteral("002005"));
        EXPECT_EQ(OptStr[56], QStringLiteral("000"));
        EXPECT_EQ(OptInt[249], 1);
        EXPECT_FLOAT_EQ(Uranian::GetOrbeHarmonique(4), 1.5f);
    });
}

// Rows pasted from a spreadsheet (a backslash separates fields like a tab) become a chart file
// of the temporary folder, one chart line a row, a birth date alone at noon without a place; a row
// whose date cannot be read is named in the error message and written all the same; the pasted
// midpoints give one pair of columns a line; the output file takes the converted list's name.
TEST_F(Uranien, PastedRowsAndPastedMidpointsMakeTheirOwnList)
{
    Demarrer(kJour, [this](FrmPelwick& fenetre) {
        if (m_repondeur) m_repondeur->stop();
        QString ouvert;
        const Restaurer<std::function<bool(const QString&)>> bureau(ServicesBureau::OuvrirFichier);
        ServicesBureau::OuvrirFichier = [&](const QString& chemin) {
            ouvert = chemin;
            return true;
        };
        const Restaurer<int32_t> codeInitial(CodeDemarrageInitial);
        CodeDemarrageInitial = 819;
        A2::ConstruireMenus();
        QApplication::processEvents();
        QAction* action = ActionMenu(fenetre.menuBar(), 598);
        ASSERT_NE(action, nullptr);
        auto abrev = [](int p) {
            const Uranian::ModeDial dial;
            return GestionOptions::AbreviationPoint(int16_t(p));
        };
        const QString so = abrev(0), ma = abrev(4);
        QString titreErreur, texteErreur;
        Reponses r({{QStringLiteral("KorbelFrm"), [&](QWidget* w) {
                         auto* f = static_cast<KorbelFrm*>(w);
                         f->ChxType[0]->click();
                         f->ChxSrc[1]->click();
                         f->TxtData->setPlainText(QStringLiteral(
                             "Dupont\tJean\t12/03/1971\nMartin\\Anne\\xx/yy/zz\nLeroy\tPaul\t05/11/1948"));
                         f->TxtMiPtIn->setPlainText(so + u'/' + ma + QStringLiteral("\nJU"));
                         EXPECT_TRUE(f->ChxMiPt[1]->isChecked());
                         f->CmdOP[0]->click();
                     }},
                     {QStringLiteral("FrmShowPopUp"), [&](QWidget* w) {
                         auto* p = static_cast<FrmShowPopUp*>(w);
                         titreErreur = p->windowTitle();
                         texteErreur = p->rtfTexte->toPlainText();
                         p->CmdOk->click();
                     }}});
        action->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(r.fini());
        EXPECT_TRUE(r.autres.isEmpty()) << qPrintable(r.autres.join(u'\n'));
        // The unreadable date in the pop-up text window.
        EXPECT_EQ(titreErreur, QStringLiteral("Error"));
        EXPECT_TRUE(texteErreur.contains(QStringLiteral("Error(s) for:\nMartin\txx/yy/zz"))) << qPrintable(texteErreur);
        EXPECT_FALSE(texteErreur.contains(QStringLiteral("Dupont")));
        EXPECT_TRUE(texteErreur.contains(QStringLiteral("Date format:\n   March 25th, 2006\n   25th March 2006\n   ")));
        EXPECT_FALSE(texteErreur.contains(QStringLiteral("Hour format:")));

        // The converted list is a work file of the temporary folder, not among the user's charts.
        EXPECT_FALSE(QFile::exists(DossierDocuments + QStringLiteral("Velmor_Gam/Back/QorKor.gam")));
        QFile gam(DossierTemp + QStringLiteral("QorKor.gam"));
        ASSERT_TRUE(gam.open(QIODevice::ReadOnly));
        const QStringList charts = QString::fromUtf8(gam.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_EQ(charts.size(), 3);
        EXPECT_TRUE(charts[0].startsWith(QStringLiteral("Dupont*Jean,19710312"))) << qPrintable(charts[0]);
        EXPECT_TRUE(charts[2].startsWith(QStringLiteral("Leroy*Paul,19481105"))) << qPrintable(charts[2]);

        EXPECT_EQ(ouvert, DossierTemp + QStringLiteral("QorKor.txt"));
        QFile f(ouvert);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList lignes = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
        ASSERT_GT(lignes.size(), 7);
        // Two pasted lines: two pairs of columns; the second midpoint is Jupiter alone.
        EXPECT_EQ(lignes[0].count(u'\t'), 3);
        EXPECT_TRUE(lignes[2].startsWith(QStringLiteral("Dupont*Jean\t19710312"))) << qPrintable(lignes[2]);
        EXPECT_EQ(lignes[4].split(u'\t').value(0), so + u'/' + ma);
        EXPECT_EQ(lignes[4].split(u'\t').value(2), abrev(5));
        EXPECT_EQ(lignes[6], QStringLiteral("Natal\tDirected\tNatal\tDirected"));
    });
}

// The walk stops at the user's stop request with the charts done so far, and puts back the
// chart slots (the second chart and the event chart of an events list included) and the point
// selections.
TEST_F(Uranien, TheBatchWalkStopsWhenAskedAndPutsTheChartsBack)
{
    Demarrer(kJour, [](FrmPelwick&) {
        bool mauvaise = false;
        SA::ChargerLigneCarte(true, 1, QStringLiteral("Second,1980010112.00,002E2100,48N5200,France,Paris,UT,F.,,,,"),
                              mauvaise);
        SA::ChargerLigneCarte(
            true, 3, QStringLiteral("Evenement,2026061512.00,002E2100,48N5200,France,Paris,UT,M.,,,,"), mauvaise);
        const auto jours = JourJulienSlot;
        const QString s10 = OptStr[10], s11 = OptStr[11], s20 = OptStr[20];
        const int16_t h10 = OptSimple[10];
        QByteArray liste;
        for (int n = 0; n < 20; ++n)
            liste += "E" + QByteArray::number(n) + ",19" + QByteArray::number(50 + n)
                     + "061512.00,002E2100,48N5200,France,Paris,UT,M.,,,,\r\n";
        const QString fichier = DossierTemp + QStringLiteral("evenements.gam");
        ASSERT_TRUE(GestFichiers::EcrireFichierSur(fichier, liste));
        Korbel::ReglagesDirections r;
        r.fichierListe = fichier;
        r.evenements = true;
        r.miPoints = {{0, 4}};
        int appels = 0;
        const Korbel::ResultatDirections res = Korbel::Calculer(r, [&] { return ++appels > 3; });
        EXPECT_TRUE(res.interrompu);
        EXPECT_EQ(res.cartes, 3);
        int noms = 0;
        for (const QStringList& l : res.lignes) noms += l.value(0).startsWith(u'E') ? 1 : 0;
        EXPECT_EQ(noms, 3);
        // Events keep their whole date-time field.
        EXPECT_EQ(res.lignes[2].value(1), QStringLiteral("1950061512.00"));
        for (int s = 0; s < 4; ++s) EXPECT_EQ(JourJulienSlot[size_t(s)], jours[size_t(s)]) << s;
        EXPECT_EQ(OptStr[10], s10);
        EXPECT_EQ(OptStr[11], s11);
        EXPECT_EQ(OptStr[20], s20);
        (void)h10;
        // With the detail switch each pair (a point alone: the Sun or the node on the special
        // midpoint) is followed by its dial position and its distance to the special midpoint,
        // which stays under the orb.
        r.detail = true;
        const Korbel::ResultatDirections detail = Korbel::Calculer(r, [&] { return false; });
        EXPECT_EQ(detail.cartes, 20);
        static const QRegularExpression motif(QStringLiteral("^\\S+(/\\S+)? (\\d+)°(\\d+)'? \\((\\d+\\.\\d)\\)$"));
        int paires = 0;
        for (size_t l = 0; l < detail.lignes.size(); ++l)
            for (int c = 0; c < 2; ++c) {
                const QString t = detail.lignes[l].value(c);
                if (!t.contains(u'(')) continue;
                const QRegularExpressionMatch m = motif.match(t);
                ASSERT_TRUE(m.hasMatch()) << qPrintable(t);
                EXPECT_LT(m.captured(2).toInt(), 23) << qPrintable(t);
                EXPECT_LT(m.captured(4).toDouble(), Uranian::GetOrbeHarmonique(4) + 0.05) << qPrintable(t);
                ++paires;
            }
        EXPECT_GT(paires, 10);
        // Broken lines (no date, a date out of range, a foreign place field, binary bytes) do not
        // stop the walk; short lines are not charts.
        const QString casse = DossierTemp + QStringLiteral("casse.gam");
        static constexpr char kBinaire[] = "Z,1990010112.00,002E2100,48N5200,\xff\xfe\x00,\x01,UT,M.,,,,\r\n";
        ASSERT_TRUE(GestFichiers::EcrireFichierSur(
            casse, QByteArray("X,,,,,,,,,,,\r\nY,99999999.99,999Z9999,99Q9999,??,??,ZZ,,,,,\r\ncourte,1,2\r\n")
                       + QByteArray(kBinaire, sizeof(kBinaire) - 1)));
        r.fichierListe = casse;
        r.detail = false;
        const Korbel::ResultatDirections brise = Korbel::Calculer(r);
        EXPECT_EQ(brise.cartes, 3);
        for (int s = 0; s < 4; ++s) EXPECT_EQ(JourJulienSlot[size_t(s)], jours[size_t(s)]) << s;
        // A missing list: nothing done.
        r.fichierListe = DossierTemp + QStringLiteral("absent.gam");
        EXPECT_EQ(Korbel::Calculer(r).cartes, 0);
    });
}


// The texts of the Uranian module as the user reads them, in the four languages of the shipped
// module (the module's sources, datagen/modules/sources/HlvTxt.*.txt).
struct TexteAttendu {
    int16_t langue;
    const char* soleil;        // the paragraph of the Sun alone
    const char* soleilMars;    // the Sun/Mars midpoint up to its "§" mark
    const char* apresMarque;   // what follows that mark, never shown
};
const TexteAttendu kTextesAttendus[] = {
    {1, "Le Soleil : le corps, la vitalité", "Soleil/Mars : la vitalité mise en action",
     "Mi-point le plus souvent actif"},
    {2, "The Sun: the body, vitality", "Sun/Mars: vitality put into action", "A midpoint most often active"},
    {3, "Il Sole: il corpo, la vitalità", "Sole/Marte: la vitalità messa in azione", "Punto medio spesso attivo"},
    {4, "El Sol: el cuerpo, la vitalidad", "Sol/Marte: la vitalidad puesta en acción", "Punto medio activo"},
};

// The dial's point menu, row 3 ("text"): the Uranian text of the clicked point, from the module of
// the text language, in the keyed-text window titled with the point's name; a pair of keys gives
// both texts, each cut at the module's "§" mark; without a module the user is told which one.
TEST_F(Uranien, TheDialPointMenuShowsTheUranianTextOfThePointInEachLanguage)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const InstantaneOptions options = InstantaneOptions::Prendre();
        const Restaurer<int16_t> choisie(LangueTextesChoisie), langue(LangueTextes);
        const Restaurer<float> harmonique(FacteurDivisionnel);
        for (const TexteAttendu& t : kTextesAttendus) {
            SCOPED_TRACE(t.langue);
            LangueTextesChoisie = t.langue;
            FacteurDivisionnel = 4;
            Menu(MenuContextuel::Div).Tag = QStringLiteral("0");
            MenusPopup::Cliquer(MenuContextuel::Div, 3);
            FrmTexteCle* f = FrmTexteCle::Courante();
            ASSERT_NE(f, nullptr);
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(LangueTextes, t.langue);
            EXPECT_TRUE(FichierTexteCourant.endsWith(
                QStringLiteral("HlvTxt") + GestionShowTextes::CodeLangueModule(t.langue) + QStringLiteral(".rtf")))
                << qPrintable(FichierTexteCourant);
            const QString texte = f->rtfTexte->toPlainText();
            EXPECT_TRUE(texte.contains(QString::fromUtf8(t.soleil))) << qPrintable(texte);
            EXPECT_TRUE(f->windowTitle().startsWith(GestionOptions::NomPoint(0) + QStringLiteral(" : ")))
                << qPrintable(f->windowTitle());
            // Two keys, two titles: both texts under their titles, in key order, up to the first mark.
            const QString so = GestionShowTextes::CodeDePoint(0), ma = GestionShowTextes::CodeDePoint(4);
            ASSERT_TRUE(ServicesActionsMenus.TexteUranienParCle);
            ServicesActionsMenus.TexteUranienParCle(413, so + QStringLiteral("|") + so + u' ' + ma,
                                                    QStringLiteral("Un|Deux"));
            const QString deux = FrmTexteCle::Courante()->rtfTexte->toPlainText();
            const qsizetype un = deux.indexOf(QStringLiteral("Un")), titre2 = deux.indexOf(QStringLiteral("Deux"));
            const qsizetype texte1 = deux.indexOf(QString::fromUtf8(t.soleil)),
                            texte2 = deux.indexOf(QString::fromUtf8(t.soleilMars));
            EXPECT_TRUE(un >= 0 && un < texte1 && texte1 < titre2 && titre2 < texte2) << qPrintable(deux);
            EXPECT_FALSE(deux.contains(QString::fromUtf8(t.apresMarque))) << qPrintable(deux);
            EXPECT_EQ(FrmTexteCle::Courante()->windowTitle(), QStringLiteral("Un|Deux"));
            // A picture key without a paragraph (the third point is not on the Uranian list) falls
            // back on its pair.
            ServicesActionsMenus.TexteUranienParCle(413, so + u' ' + ma + u' ' + GestionShowTextes::CodeDePoint(10),
                                                    QStringLiteral("Trois"));
            EXPECT_TRUE(FrmTexteCle::Courante()->rtfTexte->toPlainText().contains(QString::fromUtf8(t.soleilMars)));
        }
        // German has no Uranian module: the message names the module, the window keeps its text.
        LangueTextesChoisie = 5;
        const QString avant = FrmTexteCle::Courante()->rtfTexte->toPlainText();
        Messages::Enregistreur messages;
        MenusPopup::Cliquer(MenuContextuel::Div, 3);
        ASSERT_EQ(messages.textes.size(), 1);
        EXPECT_EQ(messages.textes[0], Ressources::Texte(1574));
        EXPECT_EQ(messages.titres[0], QStringLiteral("HlvTxtDE"));
        EXPECT_EQ(FrmTexteCle::Courante()->rtfTexte->toPlainText(), avant);
        FrmTexteCle::Courante()->close();
        options.Remettre();
    });
}

// The midpoint lists 412, 414, 426 and 451 read the module of the lists; the others the module of
// the Uranian texts.
TEST_F(Uranien, TheMidpointListsReadTheirOwnModule)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const Restaurer<int16_t> choisie(LangueTextesChoisie), liste(CommandeListeCourante);
        LangueTextesChoisie = 2;
        for (const auto& [commande, module] : std::vector<std::pair<int16_t, QString>>{
                 {412, "HlvTx2US"}, {414, "HlvTx2US"}, {426, "HlvTx2US"}, {451, "HlvTx2US"},
                 {413, "HlvTxtUS"}, {254, "HlvTxtUS"}}) {
            CommandeListeCourante = commande;
            ASSERT_TRUE(ServicesActionsMenus.ChoisirModuleUranien);
            ServicesActionsMenus.ChoisirModuleUranien();
            EXPECT_EQ(FamilleTextes, 3);
            EXPECT_TRUE(FichierTexteCourant.endsWith(module + QStringLiteral(".rtf")))
                << commande << qPrintable(FichierTexteCourant);
        }
    });
}

// The key of the selected cells of a midpoint table.
TEST(CleCellulesMiPoint, CutsTheValueAndTurnsTheSignsIntoBlanks)
{
    struct Cas {
        const char* selection;
        bool joint;
        int colonne;
        int16_t commande;
        const char* clef;
    } cas[] = {
        {"SOL / MAR 12°30'", false, 0, 413, "SOL MAR"},      // detailed: signs out, value cut
        {"SOL / MAR 12°30'", true, 0, 413, "SOL / MAR"},     // joined: as written, value cut
        {"SOL = MAR / JUP 03°10'", false, 4, 412, "SOL MAR"},  // cut to 7 characters
        {"SOL + LUN", false, 0, 505, "SOL LUN"},             // 505 and 514: plus and minus
        {"SOL - LUN", false, 0, 514, "SOL LUN"},
        {"SOL = LUN", false, 0, 514, "SOL = L"},             // there "=" stays
        {"  SOL JUP PO. ", false, 1, 506, "SOL JUP PO."},   // the key column of the search table
        {"SOL\\MAR", false, 0, 426, "SOL MAR"},
        {"", false, 0, 413, ""},
        {"°", false, 0, 413, ""},                              // a degree sign at the start
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TextesUraniens::CleCellulesMiPoint(QString::fromUtf8(c.selection), c.joint, c.colonne, c.commande),
                  QString::fromUtf8(c.clef))
            << c.selection;
}


// The walk of the midpoint report over a small dial of 22.5 degrees: nearest first, a tie forward,
// the natal chart keeping 0 to 1 degree ahead, the other charts also what lies a hair behind.
TEST(RapportMiPoints, TheWalkTakesTheMidpointsNearestFirstWithinTheDegreeAhead)
{
    using RapportMiPoints::MiPointFichier;
    const std::vector<MiPointFichier> m = {
        {0, 1, 0.3}, {0, 4, 5.0}, {1, 4, 5.0 + 7.0 / 60}, {4, 6, 5.5}, {0, 39, 6.0}, {0, 46, 6.5}, {2, 3, 21.9},
    };
    struct Cas {
        const char* nom;
        double position;
        bool natal, deuxCotes;
        std::vector<std::pair<size_t, double>> attendus;   // index, distance
    } cas[] = {
        // From the second record itself (the selected row): distance 0 first, then ahead.
        {"selected", 5.0, true, false, {{1, 0}, {2, 7.0 / 60}, {3, 0.5}, {4, 1.0}}},
        // 1.5 degrees ahead is never reported; 0.5 behind only on both sides.
        {"both sides", 5.0, true, true, {{1, 0}, {2, 7.0 / 60}, {3, 0.5}, {4, 1.0}}},
        {"both sides behind", 6.0, true, true, {{4, 0}, {5, 0.5}, {3, -0.5}, {2, -1 + 7.0 / 60}, {1, -1.0}}},
        // Across the end of the dial: 0.3 is 0.8 ahead of 22.0, 21.9 is 0.1 behind it.
        // forward.
        {"wrap", 22.0, false, false, {{0, 0.8}}},
        {"wrap both", 22.0, true, true, {{6, -0.1}, {0, 0.8}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const size_t debut = std::string(c.nom) == "selected" || std::string(c.nom) == "both sides"
                                 ? 1
                                 : RapportMiPoints::PremierApres(m, c.position);
        const auto r = RapportMiPoints::MiPointsAtteints(m, debut, c.position, 22.5, c.natal, c.deuxCotes);
        ASSERT_EQ(r.size(), c.attendus.size());
        for (size_t k = 0; k < r.size(); ++k) {
            EXPECT_EQ(r[k].index, c.attendus[k].first) << k;
            EXPECT_NEAR(r[k].distance, c.attendus[k].second, 1e-9) << k;
        }
    }
    // A midpoint a hair behind the position: kept outside the natal chart, not in it.
    const std::vector<MiPointFichier> pres = {{0, 4, 10.0 - 0.00000005}, {1, 2, 15.0}};
    EXPECT_EQ(RapportMiPoints::MiPointsAtteints(pres, 1, 10.0, 22.5, false, false).size(), 1u);
    EXPECT_TRUE(RapportMiPoints::MiPointsAtteints(pres, 1, 10.0, 22.5, true, false).empty());
    EXPECT_EQ(RapportMiPoints::MiPointsAtteints(pres, 1, 10.0, 22.5, true, true).size(), 1u);
    // No midpoint past the position: the walk starts from the first.
    EXPECT_EQ(RapportMiPoints::PremierApres(pres, 20.0), 0u);
    EXPECT_TRUE(RapportMiPoints::MiPointsAtteints({}, 0, 1.0, 22.5, true, false).empty());
}

// The midpoint report from the midpoint list (the grid menu's report on a selected value), and
// from a dial point (the point menu's report at the point's longitude): the report lines in the
// order of their distance, each with its minutes and months, the pair's Uranian text after it.
TEST_F(Uranien, TheMidpointReportListsTheMidpointsTheArcReachesWithTheirTexts)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const InstantaneOptions options = InstantaneOptions::Prendre();
        const Restaurer<int16_t> choisie(LangueTextesChoisie);
        const Restaurer<float> harmonique(FacteurDivisionnel);
        // The report in English, the language kept for the texts.
        LangueTextesChoisie = 2;
        OptInt[180] = 2;
        // The line of a midpoint 7 arc minutes ahead, and one exactly at the position.
        EXPECT_EQ(RapportMiPoints::LigneMiPoint(QStringLiteral("Su"), QStringLiteral("Ma"), 5.0, 7.0 / 60),
                  QStringLiteral("Su/Ma ") + MiseEnForme::FormatAngle(5.0, 37) + QStringLiteral(" (7', ") +
                      Ressources::TexteParametres(4681, {QStringLiteral("|1"), QStringLiteral("1")}) + u')');
        EXPECT_EQ(RapportMiPoints::LigneMiPoint(QStringLiteral("Su"), QStringLiteral("Ma"), 5.0, 0),
                  QStringLiteral("Su/Ma ") + MiseEnForme::FormatAngle(5.0, 37) + QStringLiteral(" (0')"));
        EXPECT_TRUE(
            RapportMiPoints::LigneMiPoint(QStringLiteral("a"), QStringLiteral("b"), 1, -0.5)
                .endsWith(Ressources::TexteParametres(4682, {QStringLiteral("|1"), QStringLiteral("6")}) + u')'));

        OptInt[18] = 0;   // joined layout: name, value, entry number
        Declencher(fenetre, 413);
        FrmDonne* tableau = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(tableau, nullptr);
        const GrilleTableau& g = tableau->Modele().grille();
        // The entries of the table: name, value (degrees), number.
        struct Entree {
            QString nom;
            double valeur;
            size_t ligne, colonne;
        };
        std::vector<Entree> entrees;
        for (size_t groupe = 0; groupe < 5; ++groupe)
            for (size_t l = 0; l < g.lignes.size(); ++l)
                if (g.texte(l, groupe * 3 + 2).toInt() > 0)
                    entrees.push_back(
                        {g.texte(l, groupe * 3), DegresEcrits(g.texte(l, groupe * 3 + 1)), l, groupe * 3 + 1});
        const QString soleilMars = GestionOptions::NomPoint(0) + QStringLiteral(" / ") + GestionOptions::NomPoint(4);
        const auto sm =
            std::find_if(entrees.begin(), entrees.end(), [&](const Entree& e) { return e.nom == soleilMars; });
        ASSERT_NE(sm, entrees.end()) << qPrintable(Vider(g, 15));
        tableau->ChoisirCellule(int(sm->ligne), int(sm->colonne));
        MenusPopup::Cliquer(MenuContextuel::Gri, 8);
        // The report shows in the Uranian family's text window.
        FrmShowTextes* f = FrmShowTextes::Fenetre(3, false);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->CmdAid->isHidden()) << "no Help button in the midpoint list's window";
        const QString texte = f->TxtLib->toPlainText();
        SCOPED_TRACE(texte.toStdString());
        // The report lines: "A/B position (minutes', months)".
        static const QRegularExpression motif(QStringLiteral("^(\\S+)/(\\S+) (.+) \\((-?\\d+)'(, [^)]*)?\\)$"));
        std::vector<QRegularExpressionMatch> lignes;
        for (const QString& l : texte.split(u'\n')) {
            const QRegularExpressionMatch m = motif.match(l.trimmed());
            if (m.hasMatch()) lignes.push_back(m);
        }
        // Only the pairs with a text in the module are printed (a title waits for its paragraph):
        // the selected Sun/Mars comes first, 0 minutes away, with its text.
        ASSERT_FALSE(lignes.empty());
        EXPECT_EQ(lignes[0].captured(1), GestionShowTextes::AbrevPoint(0));
        EXPECT_EQ(lignes[0].captured(2), GestionShowTextes::AbrevPoint(4));
        EXPECT_EQ(lignes[0].captured(4), QStringLiteral("0"));
        EXPECT_TRUE(texte.contains(QStringLiteral("Sun/Mars: vitality put into action")));
        // The pair's paragraph stops at the module's mark.
        EXPECT_FALSE(texte.contains(QStringLiteral("A midpoint most often active")));
        int precedent = 0;
        for (const auto& l : lignes) {
            const int minutes = l.captured(4).toInt();
            EXPECT_GE(minutes, precedent);
            EXPECT_LE(minutes, 60);
            precedent = minutes;
        }
        // The entry number's cell became the current one.
        EXPECT_EQ(tableau->ColonneCourante(), int(sm->colonne) + 1);
        // Every pair of the module reached within the degree after Sun/Mars is in the report.
        const std::vector<std::pair<int, int>> paires = {{0, 1}, {0, 4}, {1, 4}, {4, 6}, {0, 39}, {0, 46}};
        for (const auto& paire : paires) {
            // Named copies: a lambda below captures them (clang 14 refuses structured bindings there).
            const int a = paire.first, b = paire.second;
            const QString nom =
                GestionOptions::NomPoint(int16_t(a)) + QStringLiteral(" / ") + GestionOptions::NomPoint(int16_t(b));
            const auto e = std::find_if(entrees.begin(), entrees.end(), [&](const Entree& x) { return x.nom == nom; });
            if (e == entrees.end()) continue;
            double d = std::fmod(e->valeur - sm->valeur + 22.5, 22.5);
            if (d > 11.25) d -= 22.5;
            const bool dans = std::any_of(lignes.begin(), lignes.end(), [&](const QRegularExpressionMatch& m) {
                return m.captured(1) == GestionShowTextes::AbrevPoint(int16_t(a)) &&
                       m.captured(2) == GestionShowTextes::AbrevPoint(int16_t(b));
            });
            if (d > 1.0 / 60 && d < 1 - 1.0 / 60) { EXPECT_TRUE(dans) << qPrintable(nom); }
            if (d < -1.0 / 60 || d > 1 + 1.0 / 60) { EXPECT_FALSE(dans) << qPrintable(nom); }
        }
        // The report file is the generated text.
        EXPECT_TRUE(QFile::exists(GestionShowTextes::CheminTexteGenere()));

        // From a dial point: the Sun at its longitude; the heading names it and its dial positions.
        const double soleil = LongitudePoint[0][0];
        Menu(MenuContextuel::Div).Tag = QStringLiteral("0|") + QString::number(soleil, 'g', 17);
        FacteurDivisionnel = 4;
        MenusPopup::Cliquer(MenuContextuel::Div, 10);
        const QString texte2 = FrmShowTextes::Fenetre(3, false)->TxtLib->toPlainText();
        const double degres = soleil / Vb::Degre;
        EXPECT_TRUE(texte2.contains(GestionOptions::NomPoint(0) + u' ' + MiseEnForme::FormatAngle(degres, 14) +
                                    QStringLiteral(" = ") + MiseEnForme::FormatAngle(std::fmod(degres, 90), 14) +
                                    QStringLiteral(" = ") + MiseEnForme::FormatAngle(std::fmod(degres, 22.5), 14)))
            << qPrintable(texte2);
        // The report's heading comes first even when the nearest midpoints have no text.
        FrmDonne* liste = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(liste, nullptr);
        EXPECT_NE(liste, tableau);   // the list of the dial point has a window of its own
        EXPECT_TRUE(texte2.trimmed().startsWith(liste->windowTitle())) << qPrintable(texte2);
        options.Remettre();
    });
}

// The midpoint report's window as the user meets it: the midpoint list from its menu item, then
// the report of its selected Sun/Mars value (the grid's pop-up menu). The window has no OK, Help or
// data-entry button, no Init or Edit menu and no "click OK" notice; "Quitter" closes it; its
// output buttons are enabled at once; it stands at the right of the screen. Its language frame
// offers the languages of Halvek's module (French, Italian and Spanish in the French program): a
// click keeps the language at once for the next report (the report shown stays as it is), and
// Quit keeps the language selected. Halvek's natal texts (463) in the same window have their OK,
// data entry and Init menu again, and there a click on a language waits for OK.
TEST_F(Uranien, TheMidpointReportsWindowHasNoOkAndKeepsTheLanguageClickedForTheNextReport)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const InstantaneOptions options = InstantaneOptions::Prendre();
        const Restaurer<int16_t> choisie(LangueTextesChoisie);
        ASSERT_EQ(LangueCourante, 1);
        OptInt[180] = 1;
        LangueTextesChoisie = 1;
        OptInt[18] = 0;   // joined layout: name, value, entry number
        // The first line of Sun/Mars's paragraph in each language of the module's sources.
        std::map<QString, QString> soleilMars;
        for (const char* l : {"FR", "IT", "SP"}) {
            soleilMars[QLatin1String(l)] =
                essai::PremiereLigneSource(QStringLiteral("HlvTxt"), QLatin1String(l), QStringLiteral("{P0} {P4}"));
            ASSERT_FALSE(soleilMars[QLatin1String(l)].isEmpty()) << l;
        }
        QAction* liste = ActionMenu(fenetre.menuBar(), 413);
        ASSERT_NE(liste, nullptr);
        ASSERT_TRUE(liste->isEnabled());
        // The midpoint list from the menu, Sun/Mars's value selected, the report asked.
        const QString paire = GestionOptions::NomPoint(0) + QStringLiteral(" / ") + GestionOptions::NomPoint(4);
        const auto rapport = [&]() -> FrmShowTextes* {
            liste->trigger();
            QApplication::processEvents();
            FrmDonne* tableau = FenetresTableau::Fenetre(FenetresTableau::Courante());
            if (!tableau) return nullptr;
            const GrilleTableau& g = tableau->Modele().grille();
            for (size_t groupe = 0; groupe < 5; ++groupe)
                for (size_t l = 0; l < g.lignes.size(); ++l)
                    if (g.texte(l, groupe * 3) == paire) {
                        tableau->ChoisirCellule(int(l), int(groupe * 3 + 1));
                        MenusPopup::Cliquer(MenuContextuel::Gri, 8);
                        QApplication::processEvents();
                        return FrmShowTextes::Fenetre(3, false);
                    }
            return nullptr;
        };
        const auto texte = [](const FrmShowTextes* f) { return essai::TexteAffiche(f->TxtLib->toPlainText()); };
        const auto langues = [](const FrmShowTextes* f) {
            QStringList l;
            for (const QRadioButton* b : f->CadLangue->findChildren<QRadioButton*>()) l << b->text();
            return l.join(u',').toStdString();
        };
        const auto selectionnee = [](const FrmShowTextes* f) {
            for (const QRadioButton* b : f->CadLangue->findChildren<QRadioButton*>())
                if (b->isChecked()) return b->text().toStdString();
            return std::string();
        };
        const auto bouton = [](const FrmShowTextes* f, const QString& nom) -> QRadioButton* {
            for (QRadioButton* b : f->CadLangue->findChildren<QRadioButton*>())
                if (b->text() == nom) return b;
            return nullptr;
        };
        const auto menuVisible = [](const FrmShowTextes* f, const char* nom) {
            const QMenu* m = f->findChild<QMenu*>(QLatin1String(nom));
            return m && m->menuAction()->isVisible();
        };

        FrmShowTextes* f = rapport();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(texte(f).contains(soleilMars[QStringLiteral("FR")])) << texte(f).toStdString();
        // The buttons as the user sees them.
        EXPECT_TRUE(f->CmdOk->isHidden());
        EXPECT_TRUE(f->CmdSaisie->isHidden()) << "no data entry in the report";
        EXPECT_TRUE(f->CmdAid->isHidden());
        EXPECT_TRUE(f->CliqSurOk->isHidden()) << "no OK to click";
        EXPECT_FALSE(f->CmdCan->isHidden());
        EXPECT_EQ(f->CmdCan->text().toStdString(), "&Quitter");
        EXPECT_TRUE(f->CmdPrint->isEnabled());
        EXPECT_TRUE(f->CmdWordPad->isEnabled());
        EXPECT_FALSE(menuVisible(f, "MenIni1")) << "no preset of points";
        EXPECT_FALSE(menuVisible(f, "MenOptions")) << "the author's methods and orbs";
        EXPECT_FALSE(f->menEdi->isVisible());
        // At the right of the screen: 0.55 of its width from 0.4 of it, 0.9 of its height from 0.05
        // (no narrower than the window's least size, on a small screen).
        const QRect ecran = f->screen()->geometry();
        EXPECT_NEAR(f->frameGeometry().left(), ecran.left() + 0.4 * ecran.width(), 1);
        EXPECT_NEAR(f->frameGeometry().top(), ecran.top() + 0.05 * ecran.height(), 1);
        EXPECT_NEAR(f->width(), std::max(0.55 * ecran.width(), double(f->minimumSizeHint().width())), 1);
        EXPECT_NEAR(f->height(), std::max(0.9 * ecran.height(), double(f->minimumSizeHint().height())), 1);
        EXPECT_GT(f->width(), 400);
        EXPECT_GT(f->height(), 500);
        // The language of the texts: the module's languages, the one kept selected.
        ASSERT_FALSE(f->CadLangue->isHidden());
        EXPECT_TRUE(f->CadLangue->isVisibleTo(f));
        EXPECT_EQ(langues(f), "Fran\u00e7ais,Italiano,Espa\u00f1ol");
        EXPECT_EQ(selectionnee(f), "Fran\u00e7ais");
        EXPECT_TRUE(f->QorChk.empty()) << "no boxes in the report's panel";
        if (qEnvironmentVariableIsSet("VELMOR_IMAGE_413")) f->grab().save(qEnvironmentVariable("VELMOR_IMAGE_413"));

        // Italian clicked: kept at once; the report shown stays in French until the next one.
        QRadioButton* italien = bouton(f, QStringLiteral("Italiano"));
        ASSERT_NE(italien, nullptr);
        italien->click();
        EXPECT_EQ(OptInt[180], 3);
        EXPECT_EQ(LangueTextesChoisie, 3);
        EXPECT_TRUE(f->CliqSurOk->isHidden());
        EXPECT_TRUE(texte(f).contains(soleilMars[QStringLiteral("FR")]));
        // The size the user gives the window stays while it serves the report.
        f->resize(f->width() + 40, f->height() - 60);
        const QSize taille = f->size();
        f = rapport();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->size(), taille);
        EXPECT_TRUE(texte(f).contains(soleilMars[QStringLiteral("IT")])) << texte(f).toStdString();
        EXPECT_FALSE(texte(f).contains(soleilMars[QStringLiteral("FR")]));
        EXPECT_EQ(selectionnee(f), "Italiano");

        // Spanish selected but not clicked, then Quit: Quit keeps it too.
        QRadioButton* espagnol = bouton(f, QStringLiteral("Espa\u00f1ol"));
        ASSERT_NE(espagnol, nullptr);
        espagnol->setChecked(true);
        EXPECT_EQ(OptInt[180], 3);
        f->CmdCan->click();
        QApplication::processEvents();
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(OptInt[180], 4);
        EXPECT_EQ(LangueTextesChoisie, 4);
        f = rapport();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(texte(f).contains(soleilMars[QStringLiteral("SP")])) << texte(f).toStdString();
        EXPECT_EQ(selectionnee(f), "Espa\u00f1ol");

        // Italian kept in the options by an earlier session, no language chosen in this one: the
        // report is written in Italian all the same.
        OptInt[180] = 3;
        LangueTextesChoisie = 0;
        f = rapport();
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(texte(f).contains(soleilMars[QStringLiteral("IT")])) << texte(f).toStdString();
        EXPECT_EQ(selectionnee(f), "Italiano");

        // Halvek's natal texts in the same window: OK, data entry, Help and the Init menu again.
        QAction* halvek = ActionMenu(fenetre.menuBar(), 463);
        ASSERT_NE(halvek, nullptr);
        ASSERT_TRUE(halvek->isEnabled());
        halvek->trigger();
        QApplication::processEvents();
        ASSERT_EQ(FrmShowTextes::Fenetre(3, false), f);
        EXPECT_FALSE(f->CmdOk->isHidden());
        EXPECT_FALSE(f->CmdSaisie->isHidden());
        EXPECT_EQ(f->CmdSaisie->text().toStdString(), "Saisie des Donn\u00e9es");
        EXPECT_FALSE(f->CmdAid->isHidden());
        EXPECT_TRUE(f->CmdOk->isDefault());
        EXPECT_EQ(f->CmdCan->text().toStdString(), "&Quitter");
        EXPECT_TRUE(menuVisible(f, "MenIni1"));
        EXPECT_EQ(f->QorChk.size(), 27u);
        // There a click on a language waits for OK.
        QRadioButton* francais = bouton(f, QStringLiteral("Fran\u00e7ais"));
        ASSERT_NE(francais, nullptr);
        francais->click();
        EXPECT_EQ(OptInt[180], 3);
        EXPECT_FALSE(f->CliqSurOk->isHidden());
        f->close();
        options.Remettre();
    });
}

// The crown wheel's dial ring: with OptInt(41) the ring of the natal chart is graduated by the
// dial's rules, a long tick and a label every 10 degrees (the degree within the sign), none without.
TEST_F(Uranien, TheCrownWheelsRingIsGraduatedEveryTenDegreesWithItsOption)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const InstantaneOptions options = InstantaneOptions::Prendre();
        ParametresDessinCarte parametres;
        bool pris = false;
        const auto peintre = PeintreRoue;
        PeintreRoue = [&](SurfaceDessin& surface, const ParametresDessinCarte& p) {
            peintre(surface, p);
            if (!pris) parametres = p;
            pris = true;
        };
        Commande(78);
        PeintreRoue = peintre;
        ASSERT_TRUE(pris);
        parametres.typeDessin = 1;   // the crown wheel
        parametres.largeurEchelle = parametres.hauteurEchelle = 1000;
        auto libelles = [&](int16_t option) {
            OptInt[41] = option;
            OptInt[39] = 0;
            SurfaceEnregistreuse enregistreuse(QSize(1000, 1000), 96);
            peintre(enregistreuse, parametres);
            std::map<QString, std::vector<double>> r;   // label -> radii
            for (const PrimitiveDessin& p : enregistreuse.Primitives())
                if (p.genre == PrimitiveDessin::Genre::Texte) {
                    const QPointF c = p.debut + QPointF(p.rectPixels.width() / 2, p.rectPixels.height() / 2);
                    r[p.texte].push_back(std::hypot(c.x(), c.y() / RapportVertical[0]));
                }
            return r;
        };
        auto sans = libelles(0), avec = libelles(1);
        for (const QString& t : {QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("20")}) {
            SCOPED_TRACE(t.toStdString());
            ASSERT_EQ(avec[t].size(), sans[t].size() + 12);
            // The twelve new labels stand on one circle.
            std::vector<double> nouveaux = avec[t];
            for (double x : sans[t]) nouveaux.erase(std::find(nouveaux.begin(), nouveaux.end(), x));
            for (double x : nouveaux) EXPECT_NEAR(x, nouveaux.front(), 2);
        }
        EXPECT_EQ(avec[QStringLiteral("5")].size(), sans[QStringLiteral("5")].size());
        options.Remettre();
    });
}


// The title block's question: is the chart drawn as a dial although its command is not a Uranian
// one, and then the dial's size option; the Uranian dial commands and layout 2 are not.
TEST_F(Uranien, AnOrdinaryChartDrawnAsADialGivesTheDialOptionToTheTitles)
{
    Demarrer(kJour, [](FrmPelwick&) {
        ASSERT_TRUE(ServicesDesTitres.EstCadranNonUranien);
        ASSERT_TRUE(ServicesDesTitres.OptionCadranCourant);
        const Restaurer<int16_t> type(TypeDessinCarte), commande(CommandeCarte), disposition(TypeDisposition),
            option(OptInt[145]);
        OptInt[145] = 3;
        struct Cas {
            int16_t type, commande, disposition;
            bool cadran;
        } cas[] = {
            {13, 78, 0, true},  {13, 409, 0, false}, {13, 78, 2, false}, {12, 74, 1, true}, {14, 413, 0, false},
            {16, 491, 0, false}, {0, 78, 0, false},  {1, 78, 0, false},  {16, 80, 3, true},
        };
        for (const Cas& c : cas) {
            TypeDessinCarte = c.type;
            CommandeCarte = c.commande;
            TypeDisposition = c.disposition;
            EXPECT_EQ(ServicesDesTitres.EstCadranNonUranien(), c.cadran) << c.type << ' ' << c.commande;
            EXPECT_EQ(ServicesDesTitres.OptionCadranCourant(), c.cadran ? 3 : 0) << c.type << ' ' << c.commande;
        }
    });
}


// Command 564 from its menu item: the Sun of each chart of the current chart file (the file
// settings' folder and name) on the 90-degree dial, each labelled with its number and name; lines
// without a comma are skipped; the chart of slot 0 is as it was; a missing file draws nothing.
TEST_F(Uranien, TheSunsOfAChartFileStandOnTheDialAndTheChartStaysAsItWas)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const InstantaneOptions options = InstantaneOptions::Prendre();
        const Restaurer<QString> dossier(Fichiers[19]), nom(Fichiers[18]);
        Fichiers[19] = DossierTemp;
        Fichiers[18] = QStringLiteral("Soleils.gam");
        // Winter dates in Paris (UT+1, no summer time): local date and time, then UT.
        struct Carte {
            const char* ligne;
            int annee, mois, jour;
            double heuresUT;
        } cartes[] = {
            {"Alpha*Ana,1980011008.00,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,", 1980, 1, 10, 7.0},
            {"Beta*Bruno,2001120520.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,", 2001, 12, 5, 19.5},
            {"Gamma*Clara,1955021500.15,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,", 1955, 2, 14, 23.25},
        };
        {
            QFile f(DossierTemp + QStringLiteral("Soleils.gam"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("une ligne sans virgule\n\n");
            for (const Carte& c : cartes) f.write(QByteArray(c.ligne) + "\r\n");
        }
        const double jour = JourJulienSlot[0];
        const double soleil = LongitudePoint[0][0];
        SurfaceEnregistreuse enregistreuse(QSize(1000, 1000), 96);
        bool dessine = false;
        const auto peintre = PeintreRoue;
        PeintreRoue = [&](SurfaceDessin& surface, const ParametresDessinCarte& p) {
            peintre(surface, p);
            ParametresDessinCarte q = p;
            q.largeurEchelle = q.hauteurEchelle = 1000;
            enregistreuse.Vider();
            peintre(enregistreuse, q);
            dessine = true;
        };
        // The command asks for the chart file first: the user picks it.
        QString choisi = DossierTemp + QStringLiteral("Soleils.gam");
        AS::InstallerPresentateur([&](const AS::DemandeDialogue&) { return QStringList{choisi}; });
        QAction* action = ActionMenu(fenetre.menuBar(), 564);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        QApplication::processEvents();
        PeintreRoue = peintre;
        ASSERT_TRUE(dessine);
        EXPECT_EQ(CommandeFenetre, 564);
        ASSERT_EQ(NbPositionsSoleilFichier, 4);
        EXPECT_EQ(PositionsSoleilFichier[0], 0.0);
        EXPECT_EQ(NomsCartesPositions[0], GestionOptions::NomPoint(17));
        for (size_t k = 0; k < 3; ++k) {
            const Carte& c = cartes[k];
            SCOPED_TRACE(c.ligne);
            const QString ligne = QString::fromLatin1(c.ligne);
            EXPECT_EQ(NomsCartesPositions[k + 1], QString::number(k + 1) + u'-' + ligne.left(ligne.indexOf(u',') + 9));
            // The Sun from the low-accuracy theory of Meeus ch. 25 (true, without nutation and
            // aberration: within 0.02 degree of the apparent Sun).
            const auto t = Terre(JourJulienUT(c.annee, c.mois, c.jour, c.heuresUT));
            const double attendu = std::fmod(std::atan2(-t[1], -t[0]) / kDegre + 360, 360);
            EXPECT_NEAR(Ecart(PositionsSoleilFichier[k + 1] / kDegre, attendu, 360), 0, 0.03);
            // Its label on the dial, at the Sun's dial angle (folded on 90 degrees, four times spread,
            // clockwise from the top), its tick's end on the label's near side.
            const double angle = 90 - 4 * std::fmod(PositionsSoleilFichier[k + 1] / kDegre, 90.0);
            bool trouve = false;
            for (const PrimitiveDessin& p : enregistreuse.Primitives()) {
                if (p.genre != PrimitiveDessin::Genre::Texte || p.texte != NomsCartesPositions[k + 1]) continue;
                const double y = p.debut.y() + p.rectPixels.height() / 2;
                for (const double x : {p.debut.x(), p.debut.x() + p.rectPixels.width()})
                    trouve =
                        trouve || std::fabs(Ecart(std::atan2(-y / RapportVertical[0], x) / kDegre, angle, 360)) < 1.5;
            }
            EXPECT_TRUE(trouve);
        }
        // Pointed at, the Sun of each chart is described by the name of its chart and at its own
        // place (the slot's point of that number elsewhere, retrograde or not), as the dial and the
        // names of points read the same table. Its place is written as a chart's Sun there would be.
        {
            const Restaurer<int16_t> type(Visual::TypeZoneTrouvee), index(Visual::IndexZoneTrouvee);
            const Restaurer<int16_t> commande(CommandeCarte);
            const Restaurer<double> soleilSlot(LongitudePoint[0][0]);
            const Restaurer<float> vitesseSoleil(VitessePoint[0][0]), vitesseMercure(VitessePoint[0][2]);
            Visual::TypeZoneTrouvee = Visual::ZonePoint;
            VitessePoint[0][0] = 1;
            VitessePoint[0][2] = -1;
            for (int16_t k = 1; k <= 3; ++k) {
                CommandeCarte = 78;
                Visual::IndexZoneTrouvee = 0;
                LongitudePoint[0][0] = PositionsSoleilFichier[size_t(k)];
                const QString soleilNom = GestionOptions::NomPoint(0).toUpper();
                const QString natal = Visual::GetTexteZone(true, false).Texte;
                ASSERT_TRUE(natal.startsWith(soleilNom)) << natal.toStdString();
                CommandeCarte = 564;
                Visual::IndexZoneTrouvee = k;
                const QString texte = Visual::GetTexteZone(true, false).Texte;
                EXPECT_EQ(texte, soleilNom + QStringLiteral(" (") + NomsCartesPositions[size_t(k)].toUpper() + u')'
                                     + natal.mid(soleilNom.size()));
            }
        }
        // The chart of slot 0 is the one the user had.
        EXPECT_EQ(JourJulienSlot[0], jour);
        EXPECT_EQ(LongitudePoint[0][0], soleil);
        // Without the file nothing is drawn and the tables stay.
        Fichiers[18] = QStringLiteral("Absent.gam");
        choisi = DossierTemp + QStringLiteral("Absent.gam");
        dessine = false;
        PeintreRoue = [&](SurfaceDessin& surface, const ParametresDessinCarte& p) {
            peintre(surface, p);
            dessine = true;
        };
        action->trigger();
        QApplication::processEvents();
        PeintreRoue = peintre;
        EXPECT_FALSE(dessine);
        EXPECT_EQ(NbPositionsSoleilFichier, 4);
        options.Remettre();
    });
}


// Command 419 from its menu item: the natal chart, its solar-arc directions and its transits as three
// rings round the 90-degree dial. Each point's tick stands at its dial angle in its ring: the natal
// and transiting Sun and Cupido from the low-accuracy Sun of Meeus ch. 25 and the published elements;
// the directed ones moved by the solar arc (the Sun of the progressed day less the natal Sun, a day
// for a year). Slot 3 keeps the transits' entered data, and the options are the user's afterwards.
TEST_F(Uranien, TheDirectionsDialDrawsTheNatalDirectedAndTransitingPointsInThreeRings)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const InstantaneOptions options = InstantaneOptions::Prendre();
        SurfaceEnregistreuse enregistreuse(QSize(1000, 1000), 96);
        int dessins = 0;
        DonneesNiveau3 = DonneesCarte{};
        const auto peintre = PeintreRoue;
        ParametresDessinCarte vu;
        PeintreRoue = [&](SurfaceDessin& surface, const ParametresDessinCarte& p) {
            peintre(surface, p);
            vu = p;
            ParametresDessinCarte q = p;
            q.largeurEchelle = q.hauteurEchelle = 1000;
            enregistreuse.Vider();
            peintre(enregistreuse, q);
            if (qEnvironmentVariableIsSet("VELMOR_IMAGE_419")) {
                SurfaceImage image(QSize(1000, 1000), 96);
                peintre(image, q);
                image.Image().save(qEnvironmentVariable("VELMOR_IMAGE_419"));
            }
            ++dessins;
        };
        QAction* action = ActionMenu(fenetre.menuBar(), 419);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        QApplication::processEvents();
        PeintreRoue = peintre;
        ASSERT_GT(dessins, 0);
        EXPECT_EQ(CommandeFenetre, 419);
        EXPECT_EQ(vu.typeDessin, 13);
        EXPECT_EQ(vu.slotsNiveaux, (std::array<int16_t, 3>{0, 2, 3}));
        // The transits stand at the date entered for the second level, and slot 3 keeps that entry,
        // also handed to the chart window.
        EXPECT_EQ(JourJulienSlot[3], JourJulienSlot[1]);
        EXPECT_EQ(JourJulienCalculSlot[3], JourJulienSlot[1]);
        EXPECT_EQ(DonneesNiveau3.JourJulien, JourJulienSlot[3]);
        EXPECT_EQ(DonneesNiveau3.Nom, NomSlot[3]);

        const double j0 = JourJulienSlot[0] + 2451545, jt = JourJulienSlot[1] + 2451545;
        const double jp = j0 + (jt - j0) / 365.24219647;
        auto soleil = [](double jd) {
            const auto t = Terre(jd);
            return std::fmod(std::atan2(-t[1], -t[0]) / kDegre + 360, 360);
        };
        const double arc = std::fmod(soleil(jp) - soleil(j0) + 360, 360);
        const ElementsPublies& cupido = kHypothetiques[0];
        struct Attendu {
            int16_t point;
            double inner;       // the ring's inner edge: 286, then 50 and 40 wider
            double longitude;   // degrees
        } attendus[] = {
            {0, 286, soleil(j0)},
            {39, 286, LongitudeGeocentrique(cupido, j0)},
            {0, 336, soleil(j0) + arc},
            {39, 336, LongitudeGeocentrique(cupido, j0) + arc},
            {0, 376, soleil(jt)},
            {39, 376, LongitudeGeocentrique(cupido, jt)},
        };
        const auto& primitives = enregistreuse.Primitives();
        for (const Attendu& at : attendus) {
            SCOPED_TRACE(QStringLiteral("point %1 ring %2").arg(at.point).arg(at.inner).toStdString());
            // Folded on 90 degrees, spread four times, clockwise from the top.
            const double angle = 90 - 4 * std::fmod(at.longitude, 90.0);
            const int32_t couleur = GestionCouleurs::CouleurPoint(at.point);
            bool trouve = false;
            for (const PrimitiveDessin& p : primitives) {
                if (p.genre != PrimitiveDessin::Genre::Segment || p.couleur != couleur) continue;
                const double rv = RapportVertical[0];
                const double r1 = std::hypot(p.debut.x(), p.debut.y() / rv), r2 = std::hypot(p.fin.x(), p.fin.y() / rv);
                const double a1 = std::atan2(-p.debut.y() / rv, p.debut.x()) / kDegre;
                // Within 0.01 degree of the Sun of Meeus (0.04 degree of drawing angle), a little more.
                if (std::fabs(r1 - at.inner) < 0.01 && std::fabs(r2 - at.inner - 4) < 0.01 &&
                    std::fabs(Ecart(a1, angle, 360)) < 0.1)
                    trouve = true;
            }
            EXPECT_TRUE(trouve) << angle;
        }
        // The rings' outer circles.
        for (const double r : {336.0, 376.0, 416.0}) {
            bool cercle = false;
            for (const PrimitiveDessin& p : primitives)
                cercle = cercle || (p.genre == PrimitiveDessin::Genre::Ellipse && std::fabs(p.rayon - r) < 0.01);
            EXPECT_TRUE(cercle) << r;
        }
        // The pointer turned 10 degrees of the dial: point 23 of every slot reads 10 degrees, and the
        // chart window draws its three rings again.
        dessins = 0;
        PeintreRoue = [&](SurfaceDessin& surface, const ParametresDessinCarte& p) {
            peintre(surface, p);
            vu = p;
            ++dessins;
        };
        ASSERT_TRUE(Visual::ServicesSouris.DessinerCadran);
        Visual::ServicesSouris.DessinerCadran(false, float(-M_PI / 2 - 40 * kDegre));
        PeintreRoue = peintre;
        EXPECT_GT(dessins, 0);
        EXPECT_EQ(vu.slotsNiveaux, (std::array<int16_t, 3>{0, 2, 3}));
        for (int s = 0; s < 4; ++s) EXPECT_NEAR(LongitudePoint[size_t(s)][23] / kDegre, 10, 1e-4) << s;
        EXPECT_TRUE(InstantaneOptions::Prendre() == options);
    });
}

// The interpretation of the planetary pictures (463) from its menu item: the text window of family 3
// shows the pictures A/B = C of the natal chart on the 22.5-degree dial. Every picture found here
// among the planets (the chart's) and the hypothetical planets (their published elements) well
// inside the harmonic orb is a key of the document, in the Uranian order of its points, with its
// detail line on the page; a key whose paragraph the module holds shows it. With only the first
// formula of each point asked, each point C gives one key. Options and aspect slots come back.
TEST_F(Uranien, ThePicturesTextListsTheNatalPicturesWithTheirDetailLines)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const InstantaneOptions options = InstantaneOptions::Prendre();
        const Restaurer<bool> details(DetailsCalculsTextes);
        DetailsCalculsTextes = true;
        SlotsAspects[0] = 1;
        SlotsAspects[1] = 2;
        const double jd = JourJulienSlot[0] + 2451545;
        std::map<int, double> lon;
        for (int p = 0; p <= 9; ++p) lon[p] = LongitudePoint[0][size_t(p)] / kDegre;
        for (const ElementsPublies& el : kHypothetiques) lon[el.point] = LongitudeGeocentrique(el, jd);
        const double orbe = Uranian::GetOrbeHarmonique(16);
        ASSERT_GT(orbe, 0.1);
        // The Uranian order: the Sun and Moon, then Mercury to Pluto, then the hypothetical planets.
        const std::vector<int> ordre = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 39, 40, 41, 42, 43, 44, 45, 46};
        struct Picture {
            int a, b, c;
        };
        std::vector<Picture> pictures;
        for (size_t i = 0; i < ordre.size(); ++i)
            for (size_t j = i + 1; j < ordre.size(); ++j)
                for (const int c : ordre) {
                    const int a = ordre[i], b = ordre[j];
                    if (c == a || c == b) continue;
                    double m = (lon[a] + lon[b]) / 2;
                    if (std::fabs(lon[a] - lon[b]) > 180) m += 180;
                    if (std::fabs(Ecart(m, lon[c], 22.5)) < orbe - 0.02) pictures.push_back({a, b, c});
                }
        ASSERT_GT(pictures.size(), 3u);
        auto clef = [&](std::vector<int> points, bool jetons) {
            std::sort(points.begin(), points.end(), [&](int x, int y) {
                return std::find(ordre.begin(), ordre.end(), x) < std::find(ordre.begin(), ordre.end(), y);
            });
            QStringList t;
            for (const int p : points)
                t << (jetons ? QStringLiteral("{P%1}").arg(p) : GestionShowTextes::CodeDePoint(int16_t(p)));
            return t.join(u' ');
        };

        QAction* action = ActionMenu(fenetre.menuBar(), 463);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        QApplication::processEvents();
        EXPECT_EQ(FamilleTextes, 3);
        FrmShowTextes* t = FrmShowTextes::Derniere();
        ASSERT_NE(t, nullptr);
        const QString texte = essai::TexteAffiche(t->TxtLib->toPlainText());
        if (qEnvironmentVariableIsSet("VELMOR_IMAGE_463")) t->grab().save(qEnvironmentVariable("VELMOR_IMAGE_463"));
        const QStringList clefs = DocumentTexte.Clefs[0].mid(1, DocumentTexte.NbClefs[0]);
        for (const Picture& p : pictures) {
            SCOPED_TRACE(QStringLiteral("%1/%2=%3").arg(p.a).arg(p.b).arg(p.c).toStdString());
            const QString k = clef({p.a, p.b, p.c}, false);
            EXPECT_TRUE(clefs.contains(k)) << qPrintable(k);
            // Its detail line: "C=A/B : " then the dial positions.
            const QString ligne = GestionOptions::NomPointCouleur(0, int16_t(p.c), 2).Texte + u'=' +
                                  GestionOptions::AbreviationPoint(int16_t(p.a)) + u'/' +
                                  GestionOptions::NomPointCouleur(0, int16_t(p.b), 2).Texte + QStringLiteral(" : ");
            EXPECT_TRUE(texte.contains(ligne)) << qPrintable(ligne);
            const QString paragraphe = essai::PremiereLigneSource(QStringLiteral("HlvTxt"), QStringLiteral("FR"),
                                                                  clef({p.a, p.b, p.c}, true));
            if (!paragraphe.isEmpty()) { EXPECT_TRUE(texte.contains(paragraphe)) << qPrintable(paragraphe); }
        }
        // The module's file named at the top, each formula key once.
        EXPECT_TRUE(clefs.value(0).startsWith(u'@' + Ressources::Texte(1807))) << qPrintable(clefs.value(0));
        std::set<QString> formules;
        for (const QString& c : clefs)
            if (!c.isEmpty() && !c.startsWith(u'@') && !c.contains(QStringLiteral("|TI|"))) {
                EXPECT_TRUE(formules.insert(c).second) << qPrintable(c);
            }
        EXPECT_EQ(SlotsAspects[0], 1);
        EXPECT_EQ(SlotsAspects[1], 2);
        EXPECT_TRUE(InstantaneOptions::Prendre() == options);

        // The first formula of each point C only: one key a point, no detail line.
        DetailsCalculsTextes = false;
        OptInt[184] = 1;
        action->trigger();
        QApplication::processEvents();
        std::set<int> centres;
        for (const Picture& p : pictures) centres.insert(p.c);
        int n = 0;
        for (const QString& c : DocumentTexte.Clefs[0].mid(1, DocumentTexte.NbClefs[0])) {
            EXPECT_FALSE(c.startsWith(u'@')) << qPrintable(c);
            if (!c.isEmpty() && !c.contains(QStringLiteral("|TI|"))) ++n;
        }
        EXPECT_GE(n, int(centres.size()));
        EXPECT_LE(n, 22);   // at most one for each point the choice line can tick
        options.Remettre();
    });
}

// The six house systems of the personal points (513): in the Sun's system the first house begins 90
// degrees before the Sun, so each point's house is the twelfth of the circle it stands in counted
// from there; the Sun's own cell reads ".." and each house row lists its points. The Sun from the
// low-accuracy theory of Meeus ch. 25 and the hypothetical planets from their published elements
// (points within 0.1 degree of a cusp are left out). Without the tables' glyphs one column a
// system, the points by abbreviation; with them two columns a system, each point's glyph in the
// column of its symbol font unless its house also holds a point without a glyph.
TEST_F(Uranien, TheSixHouseSystemsPlaceEachPointInTheSunsSystem)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const InstantaneOptions options = InstantaneOptions::Prendre();
        const auto t = Terre(kJourJulien);
        const double soleil = std::fmod(std::atan2(-t[1], -t[0]) / kDegre + 360, 360);
        std::map<int, double> lon;
        lon[0] = soleil;
        for (const ElementsPublies& el : kHypothetiques) lon[el.point] = LongitudeGeocentrique(el, kJourJulien);
        const QString nomSoleil = GestionOptions::NomPoint(0);
        for (const bool glyphes : {false, true}) {
            SCOPED_TRACE(glyphes ? "glyphs" : "names");
            OptInt[18] = glyphes ? 1 : 0;
            Declencher(fenetre, 513);
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            const size_t col = glyphes ? 5 : 3;   // the Sun is the third personal point
            // The names as the table writes them: glyphs while the tables show glyphs.
            const Restaurer<bool> avecGlyphes(AvecFonteSymboles);
            AvecFonteSymboles = glyphes;
            EXPECT_EQ(g->texte(0, col), nomSoleil) << qPrintable(Vider(*g, 14));
            if (glyphes) { EXPECT_EQ(g->texte(0, 1), GestionOptions::NomPoint(19)); }
            for (const auto& [point, l] : lon) {
                SCOPED_TRACE(point);
                const QString nom = glyphes ? GestionOptions::NomPointCouleur(0, int16_t(point), -1).Texte
                                            : GestionOptions::NomPoint(int16_t(point));
                const int ligne = Ligne(*g, nom, 13);
                ASSERT_GT(ligne, 0) << qPrintable(Vider(*g, 14));
                if (point == 0) {
                    EXPECT_EQ(g->texte(size_t(ligne), col), QStringLiteral(".."));
                    continue;
                }
                const double depuis = std::fmod(l - (soleil - 90) + 720, 360);
                if (std::fabs(std::remainder(depuis, 30.0)) < 0.1) continue;
                const int maison = int(depuis / 30) + 1;
                bool replier = false;
                int16_t m = int16_t(maison), f = 0;
                EXPECT_EQ(g->texte(size_t(ligne), col), GestionOptions::NomMaison(replier, m, f).Texte);
                // The house row lists the point.
                const CelluleGrille& a = g->cellule(size_t(maison), col);
                const CelluleGrille& b = g->cellule(size_t(maison), col + 1);
                const TypTexteCouleur glyphe = GestionOptions::NomPointCouleur(0, int16_t(point), -1);
                const bool secondeFonte = glyphe.Symbole && GR1::GetSymbolePoint(int16_t(point)).Symbole2;
                const QStringList noms = a.texte.split(u',');
                const bool parNom = noms.contains(GestionOptions::AbreviationPoint(int16_t(point)));
                if (!glyphes) {
                    EXPECT_TRUE(parNom) << qPrintable(a.texte);
                } else if (!parNom) {
                    ASSERT_TRUE(glyphe.Symbole) << "a point without a glyph is written by name";
                    const CelluleGrille& c = secondeFonte ? b : a;
                    EXPECT_TRUE(c.symbole);
                    EXPECT_TRUE(c.texte.split(u' ', Qt::SkipEmptyParts).contains(glyphe.Texte)) << qPrintable(c.texte);
                }
            }
        }
        options.Remettre();
    });
}

// Under start code 261 a point clicked outside the dial's disc shows the midpoint list in its table
// window in place of turning the dial: the clicked point's name reads "[ name ]" in every entry it
// takes part in, the other points as usual; the dial keeps its pointer.
TEST_F(Uranien, AClickedDialPointShowsTheMidpointListWithThePointMarked)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const InstantaneOptions options = InstantaneOptions::Prendre();
        const Restaurer<int32_t> code(CodeDemarrage);
        QAction* cadran = ActionMenu(fenetre.menuBar(), 415);
        ASSERT_NE(cadran, nullptr);
        cadran->trigger();
        QApplication::processEvents();
        const float angle = Visual::ZonesClic.angleCadran[0];
        CodeDemarrage = 261;
        OptInt[18] = 0;
        Visual::TypeZoneTrouvee = Visual::ZonePoint;
        Visual::IndexZoneTrouvee = 4;   // Mars
        Visual::AfficherTableauCarte();
        QApplication::processEvents();
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        const QString mars = GestionOptions::NomPoint(4);
        const QString marque = QStringLiteral("[ ") + mars + QStringLiteral(" ]");
        int marques = 0, autres = 0;
        for (size_t l = 0; l < g->lignes.size(); ++l)
            for (size_t c = 0; c < g->lignes[l].size(); ++c) {
                const QString t = g->texte(l, c);
                if (t.contains(marque)) ++marques;
                else if (t.split(u' ').contains(mars)) ++autres;
            }
        // Mars with each of the other points and alone: every one of its entries is marked.
        EXPECT_GT(marques, 10) << qPrintable(Vider(*g, 15));
        EXPECT_EQ(autres, 0);
        EXPECT_EQ(Visual::ZonesClic.angleCadran[0], angle);
        // Without the start code the list is written as usual.
        CodeDemarrage = 0;
        Declencher(fenetre, 413);
        g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        for (size_t l = 0; l < g->lignes.size(); ++l)
            for (size_t c = 0; c < g->lignes[l].size(); ++c) EXPECT_FALSE(g->texte(l, c).contains(u'['));
        options.Remettre();
    });
}

// The pointer of Ctrl+U turned to 10 degrees of the dial stays there in the enlarged view (point 23
// and the position at the centre of the face read 10 degrees); a new Ctrl+U puts it back at rest.
TEST_F(Uranien, TheEnlargedViewKeepsThePointerAndANewDialRestsIt)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const InstantaneOptions options = InstantaneOptions::Prendre();
        QAction* cadran = ActionMenu(fenetre.menuBar(), 415);
        ASSERT_NE(cadran, nullptr);
        cadran->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(Visual::ServicesSouris.DessinerCadran);
        Visual::ServicesSouris.DessinerCadran(false, float(-M_PI / 2 - 40 * kDegre));
        EXPECT_NEAR(LongitudePoint[0][23] / kDegre, 10, 1e-4);

        {
            RoueEnregistree roue;
            AS::AfficherPleinEcran();
            QApplication::processEvents();
            ASSERT_TRUE(roue.dessine);
            EXPECT_EQ(roue.mode, -1);
            for (int s = 0; s < 4; ++s) EXPECT_NEAR(LongitudePoint[size_t(s)][23] / kDegre, 10, 1e-4) << s;
            bool centre = false;
            for (const PrimitiveDessin& p : roue.surface.Primitives())
                if (p.genre == PrimitiveDessin::Genre::Texte && p.texte.startsWith(QStringLiteral("010°00")))
                    centre = true;
            EXPECT_TRUE(centre);
            AS::RetourPleinEcran();
            roue.dessine = false;
            cadran->trigger();
            QApplication::processEvents();
            EXPECT_TRUE(roue.dessine);
        }
        for (int s = 0; s < 4; ++s) EXPECT_NEAR(LongitudePoint[size_t(s)][23], 0, 1e-6) << s;
        options.Remettre();
    });
}

// A pointer dragged a quarter turn anticlockwise from its rest at the top ends at the drawing angle 0
// exactly, an angle like any other: the 90-degree dial's graduations run clockwise, four degrees of
// the face for one of the dial (the labels 5, 10 at 70 and 50 degrees of drawing angle), so the
// pointer reads 90 - 90 / 4 = 67.5 at the centre and as point 23 of every slot.
TEST_F(Uranien, APointerTurnedToTheDrawingAngleZeroReadsAQuarterTurnBack)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const InstantaneOptions options = InstantaneOptions::Prendre();
        ASSERT_TRUE(OuvrirCadran(fenetre));
        RoueEnregistree roue;
        ASSERT_TRUE(Visual::ServicesSouris.DessinerCadran);
        Visual::ServicesSouris.DessinerCadran(false, 0.0f);
        ASSERT_TRUE(roue.dessine);
        for (int s = 0; s < 4; ++s) EXPECT_NEAR(LongitudePoint[size_t(s)][23] / kDegre, 67.5, 1e-4) << s;
        QStringList textes;
        for (const PrimitiveDessin& p : roue.surface.Primitives())
            if (p.genre == PrimitiveDessin::Genre::Texte && p.texte.contains(QChar(0x00B0))) textes << p.texte;
        EXPECT_TRUE(textes.filter(QStringLiteral("067°30")).size() == 1) << qPrintable(textes.join(u'|'));
        options.Remettre();
    });
}

// The dial menu's "Tourner d'un angle en degrés" turns the pointer of the 90-degree dial by the
// degrees typed, degrees of the dial: from its rest at 0, 10 typed read 10 at the centre and as point
// 23 (40 degrees of the face, four for one of the dial). "Fixer à X degrés" reads and sets degrees of
// the dial the same way.
TEST_F(Uranien, TheDialMenuTurnsThePointerByTheDegreesTyped)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const InstantaneOptions options = InstantaneOptions::Prendre();
        ASSERT_TRUE(OuvrirCadran(fenetre));
        ASSERT_NEAR(LongitudePoint[0][23], 0, 1e-6);
        // The input box of the menu's rows, answered with the text the user types (the box splits
        // it into its components as the form does); the box as it opened is kept.
        ModeleInpBox vu;
        QString reponse;
        const Restaurer<std::function<void(ModeleInpBox&)>> boite(ServicesDialogues.AfficherInpBox);
        ServicesDialogues.AfficherInpBox = [&](ModeleInpBox& m) {
            vu = m;
            m.texte = reponse;
            OPNEW::DecouperDateHeure(reponse);
            DialogueAnnule = false;
        };
        RoueEnregistree roue;
        reponse = QStringLiteral("10");
        MenusPopup::ActionCadran(4);
        QApplication::processEvents();
        EXPECT_EQ(vu.label1, QString::fromUtf8("Tourner d'un angle en degrés : 'degrés.minutes'"));
        for (int s = 0; s < 4; ++s) EXPECT_NEAR(LongitudePoint[size_t(s)][23] / kDegre, 10, 1e-4) << s;
        ASSERT_TRUE(roue.dessine);
        bool centre = false;
        for (const PrimitiveDessin& p : roue.surface.Primitives())
            if (p.genre == PrimitiveDessin::Genre::Texte && p.texte.startsWith(QStringLiteral("010°00"))) centre = true;
        EXPECT_TRUE(centre);
        // "Fixer à X degrés" opens on the position the pointer reads, 10, and sets it to the 12°30' typed.
        reponse = QStringLiteral("12.30");
        MenusPopup::ActionCadran(6);
        QApplication::processEvents();
        EXPECT_TRUE(vu.texte.startsWith(QStringLiteral("10.00"))) << qPrintable(vu.texte);
        for (int s = 0; s < 4; ++s) EXPECT_NEAR(LongitudePoint[size_t(s)][23] / kDegre, 12.5, 1e-4) << s;
        options.Remettre();
    });
}

// The Uranian tables (410): the half distances, the distances and the midpoints, then the positions,
// each in its own table window; the midpoint window lists the Sun/Moon midpoint and the positions
// window ends current.
TEST_F(Uranien, TheUranianTablesOpenTheirFourWindows)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const InstantaneOptions options = InstantaneOptions::Prendre();
        OptInt[18] = 0;
        Declencher(fenetre, 410);
        std::map<int16_t, const GrilleTableau*> grilles;
        for (int16_t slot = 0; slot < FenetresTableau::kNombre; ++slot)
            if (FrmDonne* f = FenetresTableau::Fenetre(slot))
                grilles[FenetresTableau::DescripteurSlot(slot).genre] = &f->Modele().grille();
        for (const int16_t c : {414, 412, 413, 411}) EXPECT_TRUE(grilles.count(c)) << c;
        const GrilleTableau* courante = GrilleCourante();
        ASSERT_NE(courante, nullptr);
        EXPECT_EQ(courante->texte(0, 2), QStringLiteral("22°30'"));
        ASSERT_TRUE(grilles.count(413));
        const QString paire = GestionOptions::NomPoint(0) + QStringLiteral(" / ") + GestionOptions::NomPoint(1);
        bool trouve = false;
        for (size_t l = 0; l < grilles[413]->lignes.size(); ++l)
            for (size_t c = 0; c < 15; ++c) trouve = trouve || grilles[413]->texte(l, c) == paire;
        EXPECT_TRUE(trouve);
        options.Remettre();
    });
}

// With the tables' glyphs the positions table gives each point two columns, its glyph and its name,
// the folded positions moving one column to the right; with the program's own symbol font the
// longitude's sign has a column of its own after the longitude, one more to the right.
TEST_F(Uranien, ThePositionsTableWithGlyphsGivesEachPointItsGlyphAndName)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const InstantaneOptions options = InstantaneOptions::Prendre();
        OptInt[18] = 1;
        Declencher(fenetre, 411);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        const size_t signe = FonteSymbolesA ? 1 : 0;
        EXPECT_TRUE(g->texte(0, 2).startsWith(QStringLiteral("Longitude"))) << qPrintable(Vider(*g, 7));
        EXPECT_EQ(g->texte(0, 3 + signe), QStringLiteral("22°30'"));
        EXPECT_EQ(g->texte(0, 6 + signe), QStringLiteral("360°"));
        const Restaurer<bool> avecGlyphes(AvecFonteSymboles);
        AvecFonteSymboles = true;
        for (const int16_t p : {int16_t(0), int16_t(4), int16_t(39)}) {
            SCOPED_TRACE(p);
            int ligne = -1;
            for (size_t l = 1; l < g->lignes.size(); ++l)
                if (g->texte(l, 1) == GestionOptions::NomPoint(p)) ligne = int(l);
            ASSERT_GT(ligne, 0) << qPrintable(Vider(*g, 7));
            const TypTexteCouleur glyphe = GestionOptions::NomPointCouleur(0, p, -1);
            EXPECT_EQ(g->texte(size_t(ligne), 0), glyphe.Texte);
            EXPECT_EQ(g->cellule(size_t(ligne), 0).symbole, glyphe.Symbole);
            const double l360 = DegresEcrits(g->texte(size_t(ligne), 6 + signe));
            // Cupido from its published elements (within the arc minute written and the nutation).
            const double attendu = p == 39 ? LongitudeGeocentrique(kHypothetiques[0], kJourJulien)
                                           : LongitudePoint[0][size_t(p)] / kDegre;
            EXPECT_NEAR(Ecart(l360, attendu, 360), 0, 0.03);
        }
        options.Remettre();
    });
}

// The 360-degree dial under start code 278: the twelve signs' glyphs at the middle of their thirty
// degrees on the scale's circle in place of the marked arcs, and no circles beside that scale; with
// the pointer figure option the figure's wide pen is drawn too.
TEST_F(Uranien, TheFullCircleDialShowsTheSignsUnderItsStartCode)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const InstantaneOptions options = InstantaneOptions::Prendre();
        const Restaurer<int32_t> code(CodeDemarrage);
        ParametresDessinCarte p;
        p.typeDessin = 14;
        p.slotsNiveaux = {0, -1, -1};
        p.commandes = {415, 415, 415};
        p.aspects = false;
        auto dessiner = [&](int32_t c, int16_t figure) {
            CodeDemarrage = c;
            OptInt[155] = figure;
            Visual::ReposerAiguillesCadran();
            SurfaceEnregistreuse s(QSize(1000, 1000), 96);
            PeintreRoue(s, p);
            return s.Primitives();
        };
        const auto signes = dessiner(278, 0);
        const auto arcs = dessiner(0, 0);
        auto compter = [](const auto& primitives, auto&& predicat) {
            return std::count_if(primitives.begin(), primitives.end(), predicat);
        };
        const auto arcLarge = [](const PrimitiveDessin& x) {
            return x.genre == PrimitiveDessin::Genre::Arc && std::fabs(x.rayon - 243.5) < 0.01;
        };
        EXPECT_EQ(compter(arcs, arcLarge), 6);   // six signs of the circle marked
        EXPECT_EQ(compter(signes, arcLarge), 0);
        for (int16_t k = 0; k < 12; ++k) {
            SCOPED_TRACE(k);
            const QString glyphe = GR1::GetSymboleSigne(k).Texte;
            // At rest the 0 of the 360-degree dial is at drawing angle 0; sign k at -(15 + 30 k).
            const double angle = -(15 + 30 * k);
            bool trouve = false;
            for (const PrimitiveDessin& x : signes) {
                if (x.genre != PrimitiveDessin::Genre::Texte || x.texte != GR::CaracteresSymboles(glyphe)) continue;
                const QPointF c = x.debut + QPointF(x.rectPixels.width() / 2, x.rectPixels.height() / 2);
                const double a = std::atan2(-c.y() / RapportVertical[0], c.x()) / kDegre;
                trouve = trouve || std::fabs(Ecart(a, angle, 360)) < 2;
            }
            EXPECT_TRUE(trouve);
        }
        // The circles just inside and outside the scale are left out under the start code.
        const auto cercle = [](double r) {
            return [r](const PrimitiveDessin& x) {
                return x.genre == PrimitiveDessin::Genre::Ellipse && std::fabs(x.rayon - r) < 0.01;
            };
        };
        EXPECT_EQ(compter(arcs, cercle(241.5)), 1);
        EXPECT_EQ(compter(signes, cercle(241.5)), 0);
        // The pointer figure: lines with a pen 10 wide, none without the option.
        const auto large = [](const PrimitiveDessin& x) {
            return x.genre == PrimitiveDessin::Genre::Segment && x.plume.Largeur == 10;
        };
        EXPECT_EQ(compter(arcs, large), 0);
        EXPECT_GE(compter(dessiner(0, 1), large), 5);
        options.Remettre();
    });
}

// Start codes 63 and 64: command 513 over the transits computes the chart window's levels and
// places each transiting point twice in the six systems: in the natal houses, then in brackets in
// the transit chart's own. The Sun's system (the Sun less 90 degrees, Meeus ch. 25) with the
// hypothetical planets from their published elements at the transits' date.
TEST_F(Uranien, UnderItsStartCodesTheHouseTableSetsTheTransitsInTheNatalAndTheirOwnHouses)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const InstantaneOptions options = InstantaneOptions::Prendre();
        const Restaurer<int32_t> code(CodeDemarrage);
        OptInt[18] = 0;
        {
            QTimer ok;
            QObject::connect(&ok, &QTimer::timeout, [] {
                if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()); d && d->isVisible())
                    d->accept();
            });
            ok.start(20);
            Declencher(fenetre, 74);
        }
        ASSERT_EQ(CommandeCarte, 74);
        const double jt = JourJulienSlot[2] + 2451545;
        ASSERT_GT(std::fabs(jt - kJourJulien), 365.0);
        auto soleil = [](double jd) {
            const auto t = Terre(jd);
            return std::fmod(std::atan2(-t[1], -t[0]) / kDegre + 360, 360);
        };
        const double natal = soleil(kJourJulien) - 90, transits = soleil(jt) - 90;
        auto maison = [](double l, double reference) { return int(std::fmod(l - reference + 720, 360) / 30) + 1; };
        auto surCuspide = [](double l, double reference) {
            return std::fabs(std::remainder(l - reference, 30.0)) < 0.1;
        };
        const size_t col = 3;   // the Sun is the third personal point
        for (const int32_t c : {0, 63, 64}) {
            SCOPED_TRACE(c);
            CodeDemarrage = c;
            Declencher(fenetre, 513);
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            // The name of house m as the table heads its row.
            auto nomMaison = [g](int m) { return g->texte(size_t(m), 0); };
            int verifies = 0;
            for (const ElementsPublies& el : kHypothetiques) {
                SCOPED_TRACE(el.point);
                const int ligne = Ligne(*g, GestionOptions::NomPoint(el.point), 13);
                ASSERT_GT(ligne, 0) << qPrintable(Vider(*g, 14));
                const QString cellule = g->texte(size_t(ligne), col);
                const QString abreviation = GestionOptions::AbreviationPoint(el.point);
                if (c == 0) {
                    // The natal chart alone, as without the start code.
                    const double l = LongitudeGeocentrique(el, kJourJulien);
                    if (surCuspide(l, soleil(kJourJulien) - 90)) continue;
                    EXPECT_EQ(cellule, nomMaison(maison(l, soleil(kJourJulien) - 90)));
                    ++verifies;
                    continue;
                }
                const double l = LongitudeGeocentrique(el, jt);
                if (surCuspide(l, natal) || surCuspide(l, transits)) continue;
                const int n = maison(l, natal), m = maison(l, transits);
                EXPECT_EQ(cellule, nomMaison(n) + QStringLiteral(" (") + nomMaison(m) + u')');
                EXPECT_TRUE(g->texte(size_t(n), col).split(u',').contains(abreviation))
                    << qPrintable(g->texte(size_t(n), col));
                EXPECT_TRUE(g->texte(size_t(m), col).split(u',').contains(u'(' + abreviation + u')'))
                    << qPrintable(g->texte(size_t(m), col));
                ++verifies;
            }
            EXPECT_GE(verifies, 6);
        }
        options.Remettre();
    });
}

// Start code 306 joins the two points of each midpoint of the chart's Uranian points by a light-grey
// chord across the 90-degree dial, on the circle inside the degree scale (radius 243.5 - 25). The
// Sun by the low-accuracy theory of Meeus ch. 25 and the hypothetical planets from their published
// elements give the chords' ends; without the start code the face has no chord.
TEST_F(Uranien, TheMidpointChordsCrossTheDialUnderTheirStartCode)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const InstantaneOptions options = InstantaneOptions::Prendre();
        const Restaurer<int32_t> code(CodeDemarrage);
        QAction* cadran = ActionMenu(fenetre.menuBar(), 415);
        ASSERT_NE(cadran, nullptr);
        // Ctrl+U under a start code, the chart window's drawing drawn again on a recording surface.
        auto dessiner = [&](int32_t c) {
            CodeDemarrage = c;
            SurfaceEnregistreuse enregistreuse(QSize(1000, 1000), 96);
            const auto peintre = PeintreRoue;
            PeintreRoue = [&](SurfaceDessin& surface, const ParametresDessinCarte& p) {
                peintre(surface, p);
                ParametresDessinCarte q = p;
                q.largeurEchelle = q.hauteurEchelle = 1000;
                enregistreuse.Vider();
                peintre(enregistreuse, q);
                // A developer's look at the face: VELMOR_IMAGE_306=file.png.
                if (c == 306 && qEnvironmentVariableIsSet("VELMOR_IMAGE_306")) {
                    SurfaceImage image(QSize(1000, 1000), 96);
                    peintre(image, q);
                    image.Image().save(qEnvironmentVariable("VELMOR_IMAGE_306"));
                }
            };
            cadran->trigger();
            QApplication::processEvents();
            PeintreRoue = peintre;
            return enregistreuse.Primitives();
        };
        const int32_t gris = GestionCouleurs::CouleurGrisClair();
        const double rv = RapportVertical[0];
        struct Corde {
            double a, b;   // drawing angles of the ends, degrees
        };
        auto cordes = [&](const auto& primitives) {
            std::vector<Corde> r;
            for (const PrimitiveDessin& x : primitives) {
                if (x.genre != PrimitiveDessin::Genre::Segment || x.couleur != gris) continue;
                const double r1 = std::hypot(x.debut.x(), x.debut.y() / rv), r2 = std::hypot(x.fin.x(), x.fin.y() / rv);
                if (std::fabs(r1 - 218.5) > 0.01 || std::fabs(r2 - 218.5) > 0.01) continue;
                r.push_back({std::atan2(-x.debut.y() / rv, x.debut.x()) / kDegre,
                             std::atan2(-x.fin.y() / rv, x.fin.x()) / kDegre});
            }
            return r;
        };
        EXPECT_TRUE(cordes(dessiner(0)).empty());
        const std::vector<Corde> trouvees = cordes(dessiner(306));
        // One chord a pair of distinct points: a triangular number of chords.
        const int n = int(std::lround((1 + std::sqrt(1.0 + 8.0 * double(trouvees.size()))) / 2));
        EXPECT_EQ(size_t(n * (n - 1) / 2), trouvees.size());
        EXPECT_GE(n, 18);   // the planets, the angles, the node and the eight hypothetical planets
        // The dial angle of a longitude at rest: folded on 90 degrees, spread four times, clockwise
        // from the top.
        auto angle = [](double longitude) { return 90 - 4 * std::fmod(longitude, 90.0); };
        auto corde = [&](double la, double lb) {
            for (const Corde& c : trouvees) {
                const bool direct =
                    std::fabs(Ecart(c.a, angle(la), 360)) < 0.2 && std::fabs(Ecart(c.b, angle(lb), 360)) < 0.2;
                const bool inverse =
                    std::fabs(Ecart(c.b, angle(la), 360)) < 0.2 && std::fabs(Ecart(c.a, angle(lb), 360)) < 0.2;
                if (direct || inverse) return true;
            }
            return false;
        };
        const auto t = Terre(kJourJulien);
        const double soleil = std::fmod(std::atan2(-t[1], -t[0]) / kDegre + 360, 360);
        for (const ElementsPublies& el : kHypothetiques) {
            SCOPED_TRACE(el.point);
            EXPECT_TRUE(corde(soleil, LongitudeGeocentrique(el, kJourJulien)));
        }
        EXPECT_TRUE(corde(LongitudeGeocentrique(kHypothetiques[0], kJourJulien),
                          LongitudeGeocentrique(kHypothetiques[7], kJourJulien)));
        EXPECT_TRUE(InstantaneOptions::Prendre() == options);
    });
}

// A double-click on a row of a formula search (table 506) opens no chart: the text of the row's
// key (column 1, the Sun and Mars codes) shows in the key text window, titled with the row as the
// table describes it (its title, then the key in words). A row whose key is empty beeps and shows
// nothing.
TEST_F(Uranien, ADoubleClickedFormulaShowsItsTextAndOpensNoChart)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const InstantaneOptions options = InstantaneOptions::Prendre();
        int bips = 0;
        const auto bip = ServicesDispatch.Bip;
        ServicesDispatch.Bip = [&bips] { ++bips; };
        if (FrmTexteCle* avant = FrmTexteCle::Courante()) avant->close();
        // The point codes of the texts' language.
        const Restaurer<int16_t> langue(LangueTextes);
        LangueTextes = LangueCourante;
        GestionShowTextes::InitAbreviations(LangueCourante);
        const QString clef = GestionShowTextes::CodeDePoint(0) + u' ' + GestionShowTextes::CodeDePoint(4);
        EXPECT_EQ(clef.trimmed().size(), 7) << qPrintable(clef);
        // The cases run in a function of their own, so that a failed assertion still gives the
        // options and the beep back below.
        [&] {
            OptInt[18] = 0;
            CommandeCourante = CommandeTableau = 506;
            ModeAffichage = 1;
            GestionGrille::DefinirColonnes({31, 14, 14});
            GestionGrille::OuvrirTableau(QStringLiteral("Formules"));
            for (const char* t : {"Rang", "Clef", "Titre"}) GestionGrille::AjouterCelluleTexte(QString::fromUtf8(t));
            GestionGrille::FinLigneTableau();
            GestionGrille::AjouterCelluleTexte(QStringLiteral("1"));
            GestionGrille::AjouterCelluleTexte(clef);
            GestionGrille::AjouterCelluleTexte(QStringLiteral("Force d'action"), true);
            GestionGrille::AjouterCelluleTexte(QStringLiteral("2"));
            GestionGrille::AjouterCelluleTexte(QStringLiteral(" "));
            GestionGrille::AjouterCelluleTexte(QStringLiteral("Sans clef"), true);
            GestionGrille::TerminerTableau();
            ModeAffichage = 0;
            FrmDonne* tableau = FenetresTableau::Fenetre(FenetresTableau::Courante());
            ASSERT_NE(tableau, nullptr);
            ASSERT_EQ(FenetresTableau::DescripteurSlot(FenetresTableau::Courante()).genre, 506);
            tableau->Grid1->show();
            // The rows as the window shows them (the table may have ordered them).
            const GrilleTableau& g = tableau->Modele().grille();
            const auto ligne = [&g](const QString& titre) {
                for (size_t l = 1; l < g.lignes.size(); ++l)
                    if (g.texte(l, 2) == titre) return int(l) - 1;
                return -1;
            };
            struct Cas {
                int ligne;
                bool texte;
            };
            for (const Cas& c :
                 {Cas{ligne(QStringLiteral("Force d'action")), true}, Cas{ligne(QStringLiteral("Sans clef")), false}}) {
                SCOPED_TRACE(c.ligne);
                ASSERT_GE(c.ligne, 0);
                const int16_t carte = CommandeFenetre;
                bips = 0;
                const QModelIndex i = tableau->Grid1->model()->index(c.ligne, 0);
                QTest::mouseDClick(tableau->Grid1->viewport(), Qt::LeftButton, {},
                                   tableau->Grid1->visualRect(i).center());
                QApplication::processEvents();
                EXPECT_EQ(CommandeFenetre, carte);
                FrmTexteCle* f = FrmTexteCle::Courante();
                if (c.texte) {
                    ASSERT_NE(f, nullptr) << bips;
                    EXPECT_TRUE(f->isVisible());
                    EXPECT_EQ(f->windowTitle(), QStringLiteral("Force d'action (") + GestionOptions::NomPoint(0) +
                                                    QStringLiteral(" . ") + GestionOptions::NomPoint(4) + u')');
                    EXPECT_EQ(bips, 0);
                    f->close();
                } else {
                    EXPECT_TRUE(f == nullptr || !f->isVisible());
                    EXPECT_EQ(bips, 1);
                }
            }
        }();
        ServicesDispatch.Bip = bip;
        options.Remettre();
    });
}

// The East point of the chart kJour (15 March 1965, 13:30 UT in Paris, 2°21' E): 106.404 degrees,
// the ecliptic degree of right ascension RAMC + 90 degrees for its apparent RAMC of 17.790 degrees
// and the true obliquity of 23.4445 degrees, computed apart with ERFA (eraGst06a, eraObl06 and
// eraNut06a, Delta T 35.7 s; astronomy-engine's SiderealTime gives the same RAMC). Its Sun: 354.757
// degrees (astronomy-engine SunPosition, apparent longitude of the date).
constexpr double kPointEstNatal = 106.4037, kSoleilNatal = 354.7567;

// The positions table of the dial of directions and transits (419, from its menu, the second level
// at the present moment) on the directed ring (slot 2) beside the transits: the directed chart's
// East point is the natal one carried by the solar arc, the arc its Sun was carried by, as every
// point of that chart is; the transits' East point is the sky's of the moment, found from the
// transits' MC written in the table (the Ascendant at the equator, Meeus, Astronomical Algorithms
// 14.2 with a latitude of 0, and the obliquity of 2026, 23.436 degrees, Meeus 22.2).
TEST_F(Uranien, OnTheDirectionsDialTheDirectedEastPointIsTheNatalOneCarriedByTheArc)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        QAction* action = ActionMenu(fenetre.menuBar(), 419);
        ASSERT_NE(action, nullptr);
        action->trigger();
        QApplication::processEvents();
        ASSERT_EQ(CommandeFenetre, 419);
        ASSERT_EQ(CommandesNiveaux[2], 407);
        const Restaurer<int16_t> slot(SlotCourant), niveaux(NombreNiveauxFenetre);
        SlotCourant = 2;
        NombreNiveauxFenetre = 2;
        Declencher(fenetre, 56);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        SCOPED_TRACE(Vider(*g, 12).toStdString());
        const int est = Ligne(*g, QStringLiteral("Point Est")), soleil = Ligne(*g, QStringLiteral("Soleil"));
        const int mc = Ligne(*g, QStringLiteral("Milieu-Ciel"));
        ASSERT_GT(est, 0);
        ASSERT_GT(soleil, 0);
        ASSERT_GT(mc, 0);
        const double arc = DegresEcrits(g->texte(size_t(soleil), 5)) - kSoleilNatal;
        EXPECT_GT(std::abs(Ecart(arc, 0, 360)), 1);
        EXPECT_NEAR(Ecart(DegresEcrits(g->texte(size_t(est), 5)), kPointEstNatal + arc, 360), 0, 0.05) << arc;
        const double kRad = 3.14159265358979323846 / 180, eps = 23.436 * kRad;
        const double lmc = DegresEcrits(g->texte(size_t(mc), 11)) * kRad;
        const double a = std::atan2(std::sin(lmc) * std::cos(eps), std::cos(lmc)) + 90 * kRad;
        const double transits = std::fmod(std::atan2(std::sin(a), std::cos(a) * std::cos(eps)) / kRad + 360, 360);
        EXPECT_NEAR(Ecart(DegresEcrits(g->texte(size_t(est), 11)), transits, 360), 0, 0.05);
    });
}

// The Uranian positions table (411) of the solar-arc chart (407, from its menu, at the present
// moment): the directed East point is the natal one computed apart (above) carried by the solar arc,
// the arc the Sun was carried by, whatever point selection the chart was computed under.
TEST_F(Uranien, TheSolarArcChartsPositionsCarryTheNatalEastPointByTheArc)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        QAction* action = ActionMenu(fenetre.menuBar(), 407);
        ASSERT_NE(action, nullptr);
        action->trigger();
        QApplication::processEvents();
        ASSERT_EQ(CommandeFenetre, 407);
        const Restaurer<int16_t> slot(SlotCourant);
        SlotCourant = 2;
        Declencher(fenetre, 411);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        SCOPED_TRACE(Vider(*g).toStdString());
        const int est = Ligne(*g, QStringLiteral("Point Est")), soleil = Ligne(*g, QStringLiteral("Soleil"));
        ASSERT_GT(est, 0);
        ASSERT_GT(soleil, 0);
        const double arc = DegresEcrits(g->texte(size_t(soleil), 5)) - kSoleilNatal;
        EXPECT_GT(std::abs(Ecart(arc, 0, 360)), 1);
        EXPECT_NEAR(Ecart(DegresEcrits(g->texte(size_t(est), 5)), kPointEstNatal + arc, 360), 0, 0.05) << arc;
        // The chart's own point, which its drawing and aspects read, is the same, though the natal
        // chart's selection left the natal point uncomputed.
        EXPECT_NEAR(Ecart(LongitudePoint[2][32] / kDegre, kPointEstNatal + arc, 360), 0, 0.05) << arc;
    });
}

}  // namespace essai_uranien
