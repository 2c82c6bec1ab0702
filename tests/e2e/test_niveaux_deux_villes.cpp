// The tables and the local space chart of charts born in two towns, on the user's road: Claire's
// chart (Lyon) shown as the natal chart, Ettore's (Rome) in the second level, a two-level wheel asked
// from its menu item, then the positions table of the window; the positions table of Claire's chart
// under the lunation-line option; the asteroids row of her chart's background menu and a point by
// definition in her chart; and the local space chart of Claire's chart from the menu bar; in French
// and in English.
//
// Charts: Claire Lyonnais, Lyon 004E51 45N45, 12 June 1978 08:45 (UT+2); Ettore Romain, Rome 012E29
// 41N54, 3 November 1985 21:10 (UT+1).
// Reference values from npm astronomy-engine 2.1.19 (tests/e2e/references_deux_villes.mjs):
//   apparent geocentric longitudes of date; geocentric apparent horizontal places at the chart's
//   town (azimuth from the north through the east); the Ascendant from the apparent sidereal time.
#include "CartesDuMenu.h"
#include "FigureEnregistree.h"
#include "MenusEssai.h"
#include "ProgrammeEssai.h"
#include "TableauxEssai.h"
#include "TextesMenu.h"
#include "astrogeo/EspaceLocal.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/Restaurer.h"
#include "drawing/FichierListePoints.h"
#include "drawing/EtatTitres.h"
#include "drawing/GestionCouleurs.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "shell/EtatFenetres.h"
#include "tables/ListesAstronomiques.h"
#include "techniques/Uranien.h"
#include "shell/MenusPopup.h"
#include "platform/SurfaceEnregistreuse.h"
#include "shell/Demarrage.h"
#include "tables/ModeleGrille.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"
#include "windows/FrmPostMenu.h"
#include "charts/forms/FrmSaisie9.h"
#include "dialoguesoptions/forms/FrmGrilleUser.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace essai_niveaux_deux_villes {

namespace {

struct Langue {
    const char* code;                  // the language switch of the command line
    const char* premier;               // the first block's heading
    const char* second;                // the second block's heading
    const char* soleil;                // the Sun's row
    const char* maison1;               // the first cusp's row
    const char* dateLyon, *dateRome;   // the date and hour of each data line
    const char* titre;                 // the local space chart's title
    const char* jourLyon;              // Claire's birth day in its caption
    const char* lunaison;              // the lunation line of the positions table
    const char* natal;                 // the heading of the natal chart's block
};

using NiveauxDeuxVilles = ProgrammeEnLangue<Langue>;

// The longitude in degrees of the zodiac of a position cell ("DD° MM' SS\" Sign" or "DD° MM' Sign"),
// by the French or English sign names; -1 when the cell is no position.
double LongitudeCellule(const QString& cellule)
{
    static const QStringList signes[] = {
        {QStringLiteral("B\u00e9lier"), QStringLiteral("Taureau"), QStringLiteral("G\u00e9meaux"),
         QStringLiteral("Cancer"), QStringLiteral("Lion"), QStringLiteral("Vierge"), QStringLiteral("Balance"),
         QStringLiteral("Scorpion"), QStringLiteral("Sagittaire"), QStringLiteral("Capricorne"),
         QStringLiteral("Verseau"), QStringLiteral("Poissons")},
        {QStringLiteral("Aries"), QStringLiteral("Taurus"), QStringLiteral("Gemini"), QStringLiteral("Cancer"),
         QStringLiteral("Leo"), QStringLiteral("Virgo"), QStringLiteral("Libra"), QStringLiteral("Scorpio"),
         QStringLiteral("Sagittarius"), QStringLiteral("Capricorn"), QStringLiteral("Aquarius"),
         QStringLiteral("Pisces")}};
    static const QRegularExpression forme(
        QStringLiteral("^(\\d+)\u00b0\\s*(\\d+)'\\s*(?:(\\d+)\")?\\s*(\\S+)"));
    const auto m = forme.match(cellule.trimmed());
    if (!m.hasMatch()) return -1;
    for (const QStringList& s : signes)
        if (s.contains(m.captured(4)))
            return 30.0 * s.indexOf(m.captured(4)) + m.captured(1).toDouble() + m.captured(2).toDouble() / 60 +
                   m.captured(3).toDouble() / 3600;
    return -1;
}

// The two-level wheel of a menu item as the user asks it: its parameters dialog with the
// presentation on two levels, the entry form's OK. The other modal windows that came up in `vus`.
void RoueDeuxNiveaux(FrmPelwick& fenetre, int commande, QStringList& vus)
{
    Veilleur veilleur({{QStringLiteral("FrmPostMenu"), [](QWidget* w) {
                            auto* d = static_cast<FrmPostMenu*>(w);
                            if (auto* b = qobject_cast<QAbstractButton*>(d->Widget(&d->Modele().ChxAff[1])))
                                b->click();
                            if (auto* b = qobject_cast<QAbstractButton*>(d->Widget(&d->Modele().CmdOP[0])))
                                b->click();
                        }},
                       {QStringLiteral("FrmSaisie9"), [](QWidget* w) {
                            QTimer::singleShot(0, w, [w] { static_cast<FenetreSaisie*>(w)->CmdOk[0]->click(); });
                        }}});
    QAction* action = essai::ActionMenu(fenetre, commande);
    ASSERT_TRUE(action && action->isEnabled()) << commande;
    action->trigger();
    QTest::qWait(300);
    QApplication::processEvents();
    vus = veilleur.vus;
}

}  // namespace

// The positions table of a window of two charts: the second block is Ettore's chart, cast at Rome
// at his birth (his planets and his houses), and the table's data lines give each chart its own
// date and town.
TEST_P(NiveauxDeuxVilles, ThePositionsTableOfTheSecondLevelIsTheSecondChartsAtItsTownAndTime)
{
    ExecuterDansLaLangue([](FrmPelwick& fenetre) {
        essai::ChargerLigne(0, essai::kLigneLyon);
        MontrerThemeNatal();
        essai::ChargerLigne(1, essai::kLigneRome);
        QStringList vus;
        RoueDeuxNiveaux(fenetre, 85, vus);
        EXPECT_TRUE(vus.isEmpty()) << qPrintable(vus.join(u'\n'));
        Commande(56);
        FrmDonne* f = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(f, nullptr);
        const Langue& l = GetParam();
        const GrilleTableau& g = f->Modele().grille();
        SCOPED_TRACE(Vider(g, 5).toStdString());
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Claire Lyonnais & Ettore Romain"));
        // The blocks: position and house of Claire's chart, then of Ettore's.
        EXPECT_EQ(g.texte(0, 1), QString::fromUtf8(l.premier));
        EXPECT_EQ(g.texte(0, 3), QString::fromUtf8(l.second));
        struct Reference {
            const char* ligne;
            double lyon, rome;   // astronomy-engine, degrees of the zodiac
        };
        for (const Reference& r : {Reference{l.soleil, 80.9537, 221.3511}, Reference{"Mar", 149.0021, 184.5146},
                                   Reference{"Jup", 101.5423, 308.7149}, Reference{"Plu", 193.9388, 214.9515}}) {
            SCOPED_TRACE(r.ligne);
            const int ligne = Ligne(g, QString::fromUtf8(r.ligne));
            ASSERT_GT(ligne, 0);
            // Within ten seconds of arc.
            EXPECT_NEAR(LongitudeCellule(g.texte(size_t(ligne), 1)), r.lyon, 10.0 / 3600);
            EXPECT_NEAR(LongitudeCellule(g.texte(size_t(ligne), 3)), r.rome, 10.0 / 3600);
        }
        // The first cusps are each chart's Ascendant at its own town: 117.151 (27 Cancer 09') at
        // Lyon, 108.018 (18 Cancer 01') at Rome.
        const int maison1 = Ligne(g, QString::fromUtf8(l.maison1));
        ASSERT_GT(maison1, 0);
        EXPECT_NEAR(LongitudeCellule(g.texte(size_t(maison1), 1)), 117.151, 1.0 / 60);
        EXPECT_NEAR(LongitudeCellule(g.texte(size_t(maison1), 3)), 108.018, 1.0 / 60);
        // Each chart's data line: its own date, hour and town.
        const QString lyon = f->LibData[0]->text(), rome = f->LibData[2]->text();
        EXPECT_TRUE(f->LibData[0]->isVisibleTo(f));
        EXPECT_TRUE(f->LibData[2]->isVisibleTo(f));
        EXPECT_TRUE(lyon.contains(QString::fromUtf8(l.dateLyon)) && lyon.endsWith(QStringLiteral("Lyon")))
            << qPrintable(lyon);
        EXPECT_TRUE(rome.contains(QString::fromUtf8(l.dateRome)) && rome.endsWith(QStringLiteral("Rome")))
            << qPrintable(rome);
    });
}

// The general astrology table asked from the command list in a window of two charts describes the
// chart of the second level: its caption names that chart and its one data line is that chart's
// (date, hour and town). The chart window keeps its two levels: the positions table asked after it
// names both charts again, heads its two blocks with their levels and gives their two data lines.
TEST_P(NiveauxDeuxVilles, TheGeneralTableOfTheSecondLevelNamesItsChartAndLeavesTheWindowsLevels)
{
    ExecuterDansLaLangue([](FrmPelwick& fenetre) {
        const Langue& l = GetParam();
        essai::ChargerLigne(0, essai::kLigneLyon);
        MontrerThemeNatal();
        essai::ChargerLigne(1, essai::kLigneRome);
        QStringList vus;
        RoueDeuxNiveaux(fenetre, 85, vus);
        EXPECT_TRUE(vus.isEmpty()) << qPrintable(vus.join(u'\n'));
        // The data lines of a table window, as shown.
        const auto lignes = [](const FrmDonne* f) {
            QStringList l;
            for (const QLabel* d : f->LibData)
                if (d->isVisibleTo(f) && !d->text().isEmpty()) l << d->text();
            return l;
        };
        {
            // The columns' dialog of the table, accepted as it comes.
            Veilleur veilleur({{QStringLiteral("FrmGrilleUser"), [](QWidget* w) {
                                    static_cast<FrmGrilleUser*>(w)->CmdOK->click();
                                }}});
            // The table has no item of the menu bar: the command list sends it to the dispatcher.
            CommandeCourante = 625;
            GroupeMenu = 0;
            QString libelle;
            AS::DispatcherCommande(libelle);
            QApplication::processEvents();
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        }
        FrmDonne* f = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(CommandeTableau, 625);
        EXPECT_EQ(f->windowTitle().toStdString(), "Ettore Romain");
        QStringList vues = lignes(f);
        ASSERT_EQ(vues.size(), 1) << qPrintable(vues.join(u'|'));
        EXPECT_TRUE(vues[0].contains(QString::fromUtf8(l.dateRome)) && vues[0].endsWith(QStringLiteral("Rome")))
            << qPrintable(vues[0]);
        Commande(56);
        f = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(f, nullptr);
        const GrilleTableau& g = f->Modele().grille();
        SCOPED_TRACE(Vider(g, 5).toStdString());
        EXPECT_EQ(f->windowTitle().toStdString(), "Claire Lyonnais & Ettore Romain");
        EXPECT_EQ(g.texte(0, 1).toStdString(), l.premier);
        EXPECT_EQ(g.texte(0, 3).toStdString(), l.second);
        vues = lignes(f);
        ASSERT_EQ(vues.size(), 2) << qPrintable(vues.join(u'|'));
        EXPECT_TRUE(vues[0].contains(QString::fromUtf8(l.dateLyon)) && vues[0].endsWith(QStringLiteral("Lyon")))
            << qPrintable(vues[0]);
        EXPECT_TRUE(vues[1].contains(QString::fromUtf8(l.dateRome)) && vues[1].endsWith(QStringLiteral("Rome")))
            << qPrintable(vues[1]);
    });
}

// The local space chart of Claire's chart from the menu bar, Ettore's chart in the second level:
// each planet's azimuth at Lyon at her birth, its tick on the compass at that azimuth (the south
// down, the east to the right) and the whole degrees written beside its glyph; the compass letters
// and the chart's caption in the language of the program.
TEST_P(NiveauxDeuxVilles, TheLocalSpaceChartGivesThePlanetsTheAzimuthsOfTheNatalChartsTown)
{
    ExecuterDansLaLangue([](FrmPelwick& fenetre) {
        const Langue& l = GetParam();
        essai::ChargerLigne(0, essai::kLigneLyon);
        MontrerThemeNatal();
        essai::ChargerLigne(1, essai::kLigneRome);
        QAction* a = essai::ActionBarre(fenetre.menuBar(), 465);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        {
            // The chart's dialogs accepted as they stand.
            QTimer ok;
            QObject::connect(&ok, &QTimer::timeout, [] {
                if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()); d && d->isVisible())
                    d->accept();
            });
            ok.start(20);
            a->trigger();
            QApplication::processEvents();
        }
        ASSERT_EQ(CommandeFenetre, 465);
        FrmCarte* carte = GestionCarte::FenetreCourante();
        ASSERT_NE(carte, nullptr);
        // Claire's chart is the one drawn: her birth day and town in the picture's caption.
        ASSERT_NE(carte->LabelData[0], nullptr);
        const QString legende = carte->LabelData[0]->text();
        EXPECT_TRUE(legende.contains(QString::fromUtf8(l.jourLyon)) && legende.endsWith(QStringLiteral("Lyon")))
            << qPrintable(legende);
        const QList<PrimitiveDessin> p = essai::FigureEnregistree(465);
        const double ratio = RapportVertical[0];
        // astronomy-engine: azimuths from the north through the east at Lyon (Pluto's, 344.517,
        // stands too near a half degree to say its rounding). The IC, due north, reads "0".
        struct Reference {
            int16_t point;
            double azimut;
        };
        for (const Reference& r : {Reference{0, 84.151}, Reference{1, 37.927}, Reference{2, 85.903},
                                   Reference{3, 59.186}, Reference{4, 37.258}, Reference{5, 69.368},
                                   Reference{6, 39.630}, Reference{7, 305.421}, Reference{8, 268.698},
                                   // The MC due south and the IC due north, on the meridian.
                                   Reference{19, 180}, Reference{21, 0}}) {
            SCOPED_TRACE(r.point);
            const int32_t couleur = GestionCouleurs::CouleurPoint(r.point);
            // The text the user reads, in the point's colour.
            const QString attendu = QString::number(int(std::lround(r.azimut)));
            bool texte = false, trait = false;
            // On the picture the north is up and the east to the right: the direction of an
            // azimuth z is (sin z, -cos z), the vertical stretched by the surface's ratio.
            const double z = r.azimut * M_PI / 180;
            for (const PrimitiveDessin& q : p) {
                if (q.couleur != couleur) continue;
                texte = texte || (q.genre == PrimitiveDessin::Genre::Texte && q.texte == attendu);
                if (q.genre != PrimitiveDessin::Genre::Segment) continue;
                // The tick: a stroke along its ray, from the centre outward, within 0.1 degree.
                const auto angle = [&](QPointF m) { return std::atan2(m.x(), -m.y() / ratio); };
                const double d1 = std::hypot(q.debut.x(), q.debut.y() / ratio),
                             d2 = std::hypot(q.fin.x(), q.fin.y() / ratio);
                const auto proche = [&](QPointF m) {
                    return std::fabs(std::remainder(angle(m) - z, 2 * M_PI)) < 0.1 * M_PI / 180;
                };
                trait = trait || (d2 > d1 && d1 > 0 && proche(q.debut) && proche(q.fin));
            }
            EXPECT_TRUE(texte) << qPrintable(attendu);
            EXPECT_TRUE(trait);
        }
        QStringList textes;
        for (const PrimitiveDessin& q : p)
            if (q.genre == PrimitiveDessin::Genre::Texte) textes << q.texte;
        for (const char* lettre : {"N", "S", "E", "W"}) EXPECT_TRUE(textes.contains(QLatin1String(lettre))) << lettre;
        EXPECT_TRUE(carte->windowTitle().contains(QString::fromUtf8(l.titre))) << qPrintable(carte->windowTitle());
    });
}

// The positions table of Claire's chart under the option of the lunation line: the day of the
// lunation at her birth above the table. The Moon 152.0977 stands 71.144 degrees ahead of the Sun
// 80.9537 (astronomy-engine): 71.144 / 360 x 29.53059 = 5.84 days, the sixth day.
TEST_P(NiveauxDeuxVilles, ThePositionsTableOpensOnTheDayOfTheLunationWhenTheOptionAsksForIt)
{
    ExecuterDansLaLangue([](FrmPelwick&) {
        const Langue& l = GetParam();
        essai::ChargerLigne(0, essai::kLigneLyon);
        MontrerThemeNatal();
        const Restaurer<int16_t> option(OptInt[67]);
        OptInt[67] = 2;
        Commande(56);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        SCOPED_TRACE(Vider(*g, 3).toStdString());
        EXPECT_EQ(g->texte(0, 0), QString::fromUtf8(l.lunaison));
        // The table proper on the next row: its headings, then the Sun.
        EXPECT_EQ(g->texte(1, 1), QString::fromUtf8(l.natal));
        EXPECT_EQ(Ligne(*g, QString::fromUtf8(l.soleil)), 2);
    });
}

// The asteroids row of the chart's background menu with a free entry in the user's asteroid list:
// the list has one entry a named asteroid, no blank one, and each keeps its index in the user's
// list (its body code 220 + that index), so that the entries after the free one are not moved up.
TEST_P(NiveauxDeuxVilles, TheAsteroidsRowSkipsAFreeEntryOfTheUsersListAndKeepsEachIndex)
{
    ExecuterDansLaLangue([](FrmPelwick&) {
        essai::ChargerLigne(0, essai::kLigneLyon);
        MontrerThemeNatal();
        const Restaurer<std::array<QString, 121>> asteroides(NomsAsteroides);
        std::vector<int> nommes;
        for (int i = 0; i < 121; ++i)
            if (!NomsAsteroides[size_t(i)].trimmed().isEmpty() && NomsAsteroides[size_t(i)] != u"@")
                nommes.push_back(i);
        ASSERT_GE(nommes.size(), 3u);
        // The second named asteroid freed.
        const QString libere = NomsAsteroides[size_t(nommes[1])].trimmed();
        NomsAsteroides[size_t(nommes[1])].clear();
        nommes.erase(nommes.begin() + 1);
        ASSERT_TRUE(ServicesMenusPopup.AfficherListe);
        EXPECT_TRUE(ServicesMenusPopup.AfficherListe(true, 7));
        const std::vector<FichierListePoints::PointListe> liste = FichierListePoints::LireRecords(
            FichierListePoints::NomFichierListe(false, 1, FenetreCarteCourante, ModeAffichage == -1));
        ASSERT_EQ(liste.size(), nommes.size());
        for (size_t k = 0; k < liste.size(); ++k) {
            SCOPED_TRACE(k);
            const int i = nommes[k];
            EXPECT_EQ(liste[k].Codes[1], i);
            EXPECT_EQ(int(liste[k].Valeur3), 220 + i);
            EXPECT_EQ(FichierListePoints::NomLisible(liste[k]), NomsAsteroides[size_t(i)].trimmed());
            EXPECT_NE(FichierListePoints::NomLisible(liste[k]), libere);
        }
    });
}

// A point given by a definition text in Claire's chart: the label is the text before the comma,
// which must stand after the third character; a full list takes no more points but the text is
// still a definition. Cupido's elements as the hypothetical planets use them.
TEST_P(NiveauxDeuxVilles, APointByDefinitionNeedsItsCommaAfterTheThirdCharacter)
{
    ExecuterDansLaLangue([](FrmPelwick&) {
        essai::ChargerLigne(0, essai::kLigneLyon);
        MontrerThemeNatal();
        const QString elements = Uranian::TexteElements(39);
        ASSERT_FALSE(elements.isEmpty());
        GestionListe::ListePoints liste;
        liste.Effacer();
        liste.Ouvrir();
        // The comma as third character: nothing.
        EXPECT_FALSE(GestionListe::AjouterPointDefini(liste, 0, -3, 39, QStringLiteral("Cu,") + elements, 0));
        EXPECT_EQ(liste.Nombre(), 0);
        // As fourth: the point, named by the three characters before it, in Cupido's place.
        GestionListe::ListePoints planetes;
        GestionListe::AjouterPointsSupplementaires(planetes, 0);
        ASSERT_GE(planetes.Nombre(), 1);
        const GestionListe::PointListe cupido = planetes.Records().front();
        EXPECT_TRUE(GestionListe::AjouterPointDefini(liste, 0, -3, 39, QStringLiteral("Cup,") + elements, 0));
        ASSERT_EQ(liste.Nombre(), 1);
        const GestionListe::PointListe r = liste.Lire(1);
        EXPECT_EQ(FichierListePoints::NomLisible(r), QStringLiteral("Cup"));
        EXPECT_EQ(r.TypePoint, -3);
        EXPECT_EQ(r.Codes[0], 39 + 48);
        EXPECT_EQ(r.Valeur1, cupido.Valeur1);
        // A list of 385 entries is full.
        GestionListe::ListePoints::Ajout a;
        a.libelle.Texte = QStringLiteral("x");
        for (int32_t n = liste.Nombre(); n < GestionListe::kDernierAjoutListe + 1; ++n) {
            a.valeur1 = n * 1e-3;
            ASSERT_TRUE(liste.Ajouter(a));
        }
        EXPECT_TRUE(GestionListe::AjouterPointDefini(liste, 0, -3, 39, QStringLiteral("Cup,") + elements, 0));
        EXPECT_EQ(liste.Nombre(), GestionListe::kDernierAjoutListe + 1);
        liste.Fermer();
        liste.Effacer();
    });
}

INSTANTIATE_TEST_SUITE_P(Langues, NiveauxDeuxVilles,
                         ::testing::Values(Langue{"FR", "1er Th\u00e8me", "2me Th\u00e8me", "Sol", "Maison I",
                                                  "12.Jun.1978 08h 45", "03.Nov.1985 21h 10",
                                                  "Th\u00e8me d'Espace Local", "Lundi 12.Jun.1978",
                                                  "Num\u00e9ro du jour dans la lunaison : 6", "Th\u00e8me Natal"},
                                           Langue{"US", "1st Chart", "2nd Chart", "Sun", "House I",
                                                  "Jun.12.1978 08h 45", "Nov.03.1985 21h 10", "Local Space Chart",
                                                  "Monday Jun.12.1978", "Day number in the lunation: 6",
                                                  "Natal Chart"}),
                         [](const auto& i) { return std::string(i.param.code); });

}  // namespace essai_niveaux_deux_villes
