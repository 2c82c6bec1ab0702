// What the aspect search, the aspect tables, the titles and the chart windows ask of the layers
// above them, answered by the program as main() starts it (no hook installed here): the natal
// chart drawn from the menu, then what a user meets of those answers: the pair type of a
// letter-coded chart, the axes of special points, the slot the selection follows, the converse
// chart, the aspects of a clicked house on a crown, the line mode and level count of the aspect
// tables, the point names of column 52, the chart-logo menu of a right click on the title block,
// the data-copy and horary titles, houses without angles, the mouse in the enlarged view, the
// eclipse beside the date line and the notes box of the entry form.
#include "ProgrammeDemarre.h"

#include "astro/AspectsVoisins.h"
#include "astro/OrbesAspects.h"
#include "astro/PointsConfigurables.h"
#include "astro/TableauxAspects.h"
#include "atlas/EtatSaisie.h"
#include "atlas/ServicesSaisie.h"
#include "charts/EtatCartes.h"
#include "charts/forms/FrmSaisie9.h"
#include "core/EtatCarte.h"
#include "core/SortieTableau.h"
#include "drawing/DessinAspects.h"
#include "drawing/EtatDessin.h"
#include "drawing/EtatTitres.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/Titres.h"
#include "drawing/ZonesClic.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"
#include "shell/EtatFenetres.h"
#include "shell/PostMenu.h"
#include "windows/FulCarte.h"
#include "windows/SourisCarte.h"

#include <QMenu>
#include <QTextEdit>
#include <QTest>
#include <QPointer>
#include <QTimer>
#include <array>

namespace essai_crochets_aspects {

namespace {

// Reads the visible entries of each popup menu that opens while it lives, and closes the menu. A
// menu closing may still be the active popup at the next tick: each menu is read once.
class LecteurMenus {
public:
    LecteurMenus()
    {
        m_minuterie.setInterval(20);
        QObject::connect(&m_minuterie, &QTimer::timeout, [this] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu || menu == m_lu) return;
            m_lu = menu;
            for (QAction* a : menu->actions())
                if (a->isVisible()) entrees << a->text();
            menu->close();
        });
        m_minuterie.start();
    }
    void Arreter() { m_minuterie.stop(); }
    QStringList entrees;

private:
    QTimer m_minuterie;
    QPointer<QMenu> m_lu;
};

class CrochetsAspects : public ProgrammeDemarre {
protected:
    void SetUp() override
    {
        ProgrammeDemarre::SetUp();
        if (HasFatalFailure()) return;
        DessinerTheme();
        if (HasFatalFailure()) return;
        ASSERT_EQ(CommandeFenetre, 78);
        m_disposition = TypeDisposition;
        m_niveau = NiveauCourant;
        m_commandes = CommandesNiveaux;
        m_saisies = SaisiesNiveaux;
        m_records = TablePointsSupplementaires;
        m_sauve = true;
    }

    void TearDown() override
    {
        if (m_sauve) RemettreEtat();
        ProgrammeDemarre::TearDown();
    }

    void RemettreEtat()
    {
        TypeDisposition = m_disposition;
        NiveauCourant = m_niveau;
        CommandesNiveaux = m_commandes;
        SaisiesNiveaux = m_saisies;
        TablePointsSupplementaires = m_records;
        RechercheArriere = false;
        OptInt[98] = 0;
        TypeDessinCarte = 0;
        ModeAffichage = 0;
    }

    // The aspect tables written into the memory table from the first column on, the output
    // mode a table's.
    static void OuvrirTableMemoire(const std::vector<int16_t>& colonnes)
    {
        ModeAffichage = 1;
        GestionGrille::InstallerDestination(nullptr);
        GestionGrille::DefinirColonnes(colonnes);
        GestionGrille::OuvrirTableau();
    }

private:
    bool m_sauve = false;
    int16_t m_disposition = 0, m_niveau = 0;
    decltype(CommandesNiveaux) m_commandes{};
    decltype(SaisiesNiveaux) m_saisies{};
    decltype(TablePointsSupplementaires) m_records{};
};

// Two charts of a letter-coded command (120) take the orbs of the chart their letter names: the
// pair types of the orb table by command (78 natal 0, 103 4, 106 2, 112 3, 186 5, 395 6, any
// other 1), the letter read from option 98.
TEST_F(CrochetsAspects, TheLetterOfCommand120ChoosesThePairTypeOfItsChart)
{
    struct Cas {
        char lettre;
        int16_t type;
    };
    const Cas cas[] = {{'N', 0}, {'X', 4}, {'T', 2}, {'P', 3}, {'A', 5}, {'B', 6}, {'E', 1}, {'Z', 1}};
    CommandeCarte = 120;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.lettre);
        OptInt[98] = c.lettre;
        EXPECT_EQ(ASP::GetTypePaireThemes(0, 2), c.type);
    }
    CommandeCarte = CommandeFenetre;
}

// Axes 3 and 4 end on the configurable points that carry the codes 38/37 and 98/99, of the
// planet (-12) or special (-17) kinds only; a code that no such point carries ends nowhere.
TEST_F(CrochetsAspects, TheAxesOfSpecialPointsEndOnTheConfigurablePointsCarryingTheirCodes)
{
    for (auto& r : TablePointsSupplementaires) {
        r.Type = -13;
        r.Code = 0;
    }
    auto definir = [](int16_t point, int16_t type, int16_t code) {
        PointSupplementaire* r = ASTHEME::PointSupplementaireDe(point);
        ASSERT_NE(r, nullptr);
        r->Type = type;
        r->Code = code;
    };
    definir(30, -12, 38);
    definir(41, -17, 37);
    definir(33, -5, 98);   // an asteroid carrying the code does not count
    int16_t option = 0, a = 0, b = 0;
    ASP::GetPointsAxe(3, option, a, b);
    EXPECT_EQ(a, 30);
    EXPECT_EQ(b, 41);
    ASP::GetPointsAxe(4, option, a, b);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, -1);
    definir(44, -17, 98);
    ASP::GetPointsAxe(4, option, a, b);
    EXPECT_EQ(a, 44);
    EXPECT_EQ(b, -1);
    // The nodes and the angles are points of their own.
    ASP::GetPointsAxe(1, option, a, b);
    EXPECT_EQ(a, 19);
    EXPECT_EQ(b, 21);
}

// The slot whose points the aspect search selects is the one the current level draws: the
// command's aspect slot (0 for the natal chart, 2 for transits), slot 3 in the three-chart
// layouts 5 and 8, and by the level in the layouts of two or three pictures (0, 2, 1).
TEST_F(CrochetsAspects, TheSelectedPointsAreThoseOfTheSlotTheCurrentLevelDraws)
{
    struct Cas {
        int16_t disposition, niveau, commande, slot;
    };
    const Cas cas[] = {
        {0, 0, 78, 0}, {0, 0, 74, 2}, {5, 0, 78, 3}, {8, 0, 74, 3},
        {2, 0, 74, 0}, {2, 1, 78, 2}, {3, 2, 78, 1},
    };
    const auto& slot = ASP::ServicesVoisinsAspects.SlotNiveauAspects;
    ASSERT_TRUE(slot);
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.disposition << "/" << c.niveau << "/" << c.commande);
        TypeDisposition = c.disposition;
        NiveauCourant = c.niveau;
        EXPECT_EQ(slot(c.commande), c.slot);
    }
}

// The point selection of a slot is that of the command of the level entering it (254 when no
// level enters it); the aspect lines turn with the slot of the level that holds a command.
TEST_F(CrochetsAspects, TheLevelsOfTheChartNameTheCommandOfASlotAndTheSlotOfACommand)
{
    CommandesNiveaux = {78, 345, 74, 345};
    SaisiesNiveaux = {0, 1, 2, 3};
    const auto& commande = ASP::ServicesVoisinsAspects.CommandeDeNiveauSaisie;
    ASSERT_TRUE(commande);
    EXPECT_EQ(commande(0), 78);
    EXPECT_EQ(commande(2), 74);
    SaisiesNiveaux = {0, 1, 2, 2};
    CommandesNiveaux = {78, 345, 74, 345};
    EXPECT_EQ(commande(3), 254);
    const auto& slot = ASP::ServicesAspectsRoue.SlotDeCommandeNiveau;
    ASSERT_TRUE(slot);
    SaisiesNiveaux = {2, 1, 0, 3};
    CommandesNiveaux = {74, 345, 78, 345};
    EXPECT_EQ(slot(74), 2);
    EXPECT_EQ(slot(78), 0);
}

// Slot 2 is a converse chart when the chart parameters tick their converse box for a chart that
// offers it (directions, progressions, transits and the like); the backward date searches that
// share the flag are not converse charts.
TEST_F(CrochetsAspects, OnlyTheChartsOfferingTheConverseBoxAreConverse)
{
    struct Cas {
        int16_t commande;
        bool coche, converse;
    };
    const Cas cas[] = {{71, true, true}, {71, false, false}, {74, true, true},
                       {452, true, true}, {596, true, false}, {78, true, false}};
    const auto& converse = ASP::ServicesVoisinsAspects.EstConverse;
    ASSERT_TRUE(converse);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.commande);
        CommandeCarte = c.commande;
        RechercheArriere = c.coche;
        EXPECT_EQ(converse(), c.converse);
    }
    CommandeCarte = CommandeFenetre;
}

// A clicked house or list item has aspects of its own on the wheel, none on the crowns and the
// square charts; a clicked point has its aspects everywhere.
TEST_F(CrochetsAspects, AClickedHouseHasAspectsOnTheWheelButNotOnACrownOrASquare)
{
    struct Cas {
        int16_t type, genre, index, resultat;
    };
    const Cas cas[] = {
        {0, Visual::ZoneMaison, 5, 23}, {1, Visual::ZoneMaison, 5, -1}, {21, Visual::ZoneMaison, 5, -1},
        {6, Visual::ZoneMaison, 5, -1}, {18, Visual::ZoneMaison, 5, -1}, {1, Visual::ZonePoint, 4, 4},
        {6, Visual::ZonePoint, 4, 4},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", kind " << c.genre);
        TypeDessinCarte = c.type;
        Visual::TypeZoneTrouvee = c.genre;
        Visual::IndexZoneTrouvee = c.index;
        ASP::GardePointTemporaire garde(SlotsAspects[0]);
        EXPECT_EQ(ASP::AfficherAspectsPointe(), c.resultat);
    }
    Visual::TypeZoneTrouvee = 0;
    Visual::IndexZoneTrouvee = -1;
}

// An aspect table given a first value of 0 or more leaves the aspect lines in that mode (0 erases
// them in the background colour); -1 leaves the mode as it was.
TEST_F(CrochetsAspects, AnAspectTableSetsTheLineModeOnlyWhenItIsGivenOne)
{
    OuvrirTableMemoire(ASP::ColonnesAspectsParDefaut());
    ASP::ModeTraceAspects = true;
    ASP::AfficherTableauAspects(-1, -1);
    EXPECT_TRUE(ASP::ModeTraceAspects);
    ASP::AfficherTableauAspects(0, -1);
    EXPECT_FALSE(ASP::ModeTraceAspects);
    ASP::AfficherTableauAspects(-1, -1);
    EXPECT_FALSE(ASP::ModeTraceAspects);
    ASP::AfficherTableauAspects(1, -1);
    EXPECT_TRUE(ASP::ModeTraceAspects);
    EXPECT_GT(GestionGrille::Memoire().lignes.size(), 1u) << "the natal chart's aspects were not written";
}

// The aspect tables of a chart command first count the command's levels: one for the natal chart,
// two for transits, three in the three-chart layouts.
TEST_F(CrochetsAspects, TheAspectTablesOfACommandCountItsLevelsFirst)
{
    struct Cas {
        int16_t commande, disposition, niveaux;
    };
    const Cas cas[] = {{78, 0, 1}, {74, 0, 2}, {74, 5, 3}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.commande);
        OuvrirTableMemoire(ASP::ColonnesAspectsParDefaut());
        CommandeCarte = c.commande;
        TypeDisposition = c.disposition;
        NombreNiveauxFenetre = 0;
        ASP::AfficherAspectsCommande();
        EXPECT_EQ(NombreNiveauxFenetre, c.niveaux);
    }
    CommandeCarte = CommandeFenetre;
}

// Under start code 367 a right click on the chart's marker opens the rosette menu ("Trans/Nat",
// "12345", "12345").
TEST_F(CrochetsAspects, ARightClickOnTheMarkerOpensTheRosetteMenuUnderItsStartCode)
{
    ASSERT_GT(Visual::ZonesClic.pointsR[1][0][0], 0) << "no marker zone";
    LecteurMenus lecteur;
    CodeDemarrage = 367;
    QTest::mouseClick(Fenetre0()->Pic[0], Qt::RightButton, {}, PixelDuPoint(-2));
    QApplication::processEvents();
    CodeDemarrage = 0;
    lecteur.Arreter();
    EXPECT_EQ(lecteur.entrees,
              (QStringList{QStringLiteral("Trans/Nat"), QStringLiteral("12345"), QStringLiteral("12345")}));
}

// The natal chart's picture carries the program's emblem under its top-right block; a right click
// on it opens the chart-logo menu with its four entries.
TEST_F(CrochetsAspects, ARightClickOnTheEmblemOpensTheChartLogoMenu)
{
    ASSERT_GT(Visual::ZonesClic.pointsR[0][0][0], 0) << "no emblem zone";
    const QPoint logo = PixelDuPoint(-3);
    EXPECT_GT(logo.x(), Fenetre0()->Pic[0]->width() / 2) << "the emblem stands on the right";
    EXPECT_LT(logo.y(), Fenetre0()->Pic[0]->height() / 2) << "the emblem stands at the top";
    LecteurMenus lecteur;
    QTest::mouseClick(Fenetre0()->Pic[0], Qt::RightButton, {}, logo);
    QApplication::processEvents();
    lecteur.Arreter();
    EXPECT_EQ(lecteur.entrees, (QStringList{QStringLiteral("Changer 'Dessin de la carte du ciel'"),
                                    QStringLiteral("Changer les symboles planétaires"),
                                    QStringLiteral("Changer les symboles des signes"),
                                    QStringLiteral("Informations contextuelles")}));
}

// The enlarged view draws as itself and records the click zones of the glyphs it draws in its own
// view: the mouse over each planet's zone on the enlarged picture finds the planet, and the chart
// window's zones stay those of its own picture.
TEST_F(CrochetsAspects, TheEnlargedViewRecordsTheGlyphsClickZonesInItsOwnView)
{
    const auto& z = Visual::ZonesClic;
    std::array<std::array<int16_t, 2>, 10> fenetre{};
    for (size_t p = 0; p < 10; ++p) fenetre[p] = {z.pointsX[p + 3][0][0], z.pointsY[p + 3][0][0]};
    QTest::mouseDClick(Fenetre0()->Pic[0], Qt::LeftButton, {}, QPoint(5, 5));
    QApplication::processEvents();
    FulCarte* vue = FulCarte::Existante();
    ASSERT_NE(vue, nullptr) << "no enlarged view";
    ASSERT_EQ(ModeAffichage, -1);
    for (int p = 0; p < 10; ++p) {
        SCOPED_TRACE(p);
        const size_t i = size_t(p + 3);
        EXPECT_GT(z.pointsR[i][0][1], 0) << "no zone in the enlarged view";
        EXPECT_EQ(z.pointsX[i][0][0], fenetre[size_t(p)][0]) << "the chart window's zone was overwritten";
        EXPECT_EQ(z.pointsY[i][0][0], fenetre[size_t(p)][1]);
        Visual::TrouverZone(true, z.pointsX[i][0][1], z.pointsY[i][0][1], false, 0);
        EXPECT_EQ(Visual::TypeZoneTrouvee, Visual::ZonePoint);
        EXPECT_EQ(Visual::IndexZoneTrouvee, p);
    }
    vue->Cacher();
    ModeAffichage = 0;
}

// The technique line of the data-copy commands names the level copied from and the level copied
// to (284: level 2 to the natal level, 290: the natal level to level 2, 473: level 3 to the
// natal level).
TEST_F(CrochetsAspects, TheDataCopyTitleNamesTheLevelCopiedFromAndTheLevelCopiedTo)
{
    auto libelle = [](int16_t niveau) {
        return GestionOptions::LibelleCarte(0, 0, false, niveau) + (niveau == 2 ? QStringLiteral("^9") : QString());
    };
    struct Cas {
        int16_t commande, source, cible;
    };
    const Cas cas[] = {{284, 1, 0}, {290, 0, 1}, {473, 3, 0}, {472, 1, 3}};
    const int16_t memo = CommandeTechnique;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.commande);
        CommandeTechnique = c.commande;
        EXPECT_EQ(TI::GetNomTechnique(1), Ressources::Texte(4891) + QStringLiteral(" : ") + libelle(c.source) +
                                              QStringLiteral(" -> ") + libelle(c.cible));
    }
    CommandeTechnique = memo;
}

// The horary chart writes the question asked in the chart parameters into the top-left corner of
// its title block, followed by a line break on the screen.
TEST_F(CrochetsAspects, TheHoraryChartWritesItsQuestionInTheTopLeftCorner)
{
    auto cartouche = ServicesDesTitres.ImprimerCartouche;
    ASSERT_TRUE(cartouche);
    QStringList coin3;
    ServicesDesTitres.ImprimerCartouche = [&](int16_t bloc, bool donne, TypTexteCouleur& c, const QString& extra,
                                              const RectangleSimple& r) {
        if (bloc == 3 && donne) coin3 << c.Texte;
        cartouche(bloc, donne, c, extra, r);
    };
    const QString memo = QuestionHoraire;
    QuestionHoraire = QStringLiteral("Le voyage de mai aura-t-il lieu ?");
    CommandeCarte = 339;
    RectangleSimple cadre = GestionCarte::GetEcCadreCarte();
    TI::DessinerBlocLegende(0, cadre);
    CommandeCarte = CommandeFenetre;
    QuestionHoraire = memo;
    ServicesDesTitres.ImprimerCartouche = cartouche;
    EXPECT_EQ(coin3, QStringList{QStringLiteral("Le voyage de mai aura-t-il lieu ?|")});
}

// The houses of a level are drawn without their angles when its chart has no birth time, except
// for the directions, progressions and returns, whose angles come from the natal chart's time
// (command 71 follows the natal chart's flag).
TEST_F(CrochetsAspects, TheHousesOfALevelWithoutBirthTimeHaveNoAngles)
{
    const auto& sansAngles = ServicesRoue.AfficheMaisonsNiveau;
    ASSERT_TRUE(sansAngles);
    struct Cas {
        int16_t commande;
        int16_t heureNatale, heureNiveau;   // no-hour flags of slots 0 and 2
        bool resultat;
    };
    const Cas cas[] = {{74, 0, 1, true}, {74, 1, 0, false}, {71, 1, 0, true},
                       {71, 0, 1, false}, {40, 0, 1, false}, {48, 0, 1, false}};
    const auto memo = SansHeureSlot;
    TypeDisposition = 1;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.commande);
        CommandesNiveaux = {78, 345, c.commande, 345};
        SansHeureSlot[0] = c.heureNatale;
        SansHeureSlot[2] = c.heureNiveau;
        EXPECT_EQ(sansAngles(2), c.resultat);
    }
    SansHeureSlot = memo;
}

// The enlarged view of a chart hands its mouse to the chart pictures' handlers, as a chart window
// does: a shifted press there is the press of the window's chart.
TEST_F(CrochetsAspects, ThePressOnTheEnlargedViewIsThePressOfTheChartPictures)
{
    QTest::mouseDClick(Fenetre0()->Pic[0], Qt::LeftButton, {}, QPoint(5, 5));
    QApplication::processEvents();
    FulCarte* vue = FulCarte::Existante();
    ASSERT_NE(vue, nullptr) << "no enlarged view";
    ASSERT_TRUE(vue->isVisible());
    CommandeCourante = 0;
    Visual::DerniereMajuscule = 0;
    QTest::mousePress(vue->Pic, Qt::LeftButton, Qt::ShiftModifier, QPoint(vue->Pic->width() / 2, 10));
    QTest::mouseRelease(vue->Pic, Qt::LeftButton, Qt::ShiftModifier, QPoint(vue->Pic->width() / 2, 10));
    QApplication::processEvents();
    EXPECT_EQ(ModeAffichage, -1);
    EXPECT_EQ(Visual::DerniereMajuscule, 1);
    EXPECT_EQ(CommandeCourante, 78);
    vue->Cacher();
}

// A chart drawn within two days of an eclipse names it after its date line, above the picture:
// the total solar eclipse of 11 August 1999 (greatest eclipse 11:03:04 UT, 11:04:09 TD, NASA Five
// Millennium Canon of Solar Eclipses) for a chart of that day at Paris, its moment in UT.
class TitreEclipse : public ProgrammeDemarre {
protected:
    QByteArray LigneCarte() const override
    {
        return "Eclipse*Paris,1999081112.30,002E2100,48N5200,France #Ile-de-France,Paris,02E00,M.,,,,";
    }
};

TEST_F(TitreEclipse, AChartOfAnEclipseDayNamesTheEclipseAboveItsPicture)
{
    DessinerTheme();
    if (HasFatalFailure()) return;
    const QString libelle = Fenetre0()->LabelData[0]->text();
    EXPECT_TRUE(libelle.contains(QStringLiteral(", Soleil : Eclipse Totale Centrale le 11.Aou.1999 11h 03")))
        << libelle.toStdString();
}

TEST_F(CrochetsAspects, AChartFarFromAnyEclipseNamesNoneAboveItsPicture)
{
    const QString libelle = Fenetre0()->LabelData[0]->text();
    EXPECT_FALSE(libelle.isEmpty());
    EXPECT_FALSE(libelle.contains(GestionOptions::NomPoint(0))) << libelle.toStdString();
}

// The summer-time check of a level empties the selection of that level's notes box in the entry
// form on the screen.
TEST_F(CrochetsAspects, TheSummerTimeCheckLeavesNothingSelectedInTheLevelsNotes)
{
    ASSERT_TRUE(servicesSaisie.ViderSelectionNotes) << "the entry form does not answer for its notes box";
    ASSERT_TRUE(ServicesDispatch.SaisirDonnees);
    bool vu = false;
    std::array<bool, 2> selection{true, false};
    SaisieFenetres::AvantAffichage = [&](FenetreSaisie& f) {
        QTimer::singleShot(0, &f, [&] {
            vu = true;
            for (QTextEdit* n : {f.Notes[0], f.Notes[1]}) {
                n->setPlainText(QStringLiteral("Heure d'été : 1 h"));
                n->selectAll();
            }
            const int16_t memo = NiveauxSaisie.NiveauSaisieCourant;
            NiveauxSaisie.NiveauSaisieCourant = 0;
            servicesSaisie.ViderSelectionNotes();
            NiveauxSaisie.NiveauSaisieCourant = memo;
            selection = {f.Notes[0]->textCursor().hasSelection(), f.Notes[1]->textCursor().hasSelection()};
            f.reject();
        });
    };
    ServicesDispatch.SaisirDonnees(249);
    SaisieFenetres::AvantAffichage = nullptr;
    ASSERT_TRUE(vu) << "no entry form was shown";
    EXPECT_FALSE(selection[0]);
    EXPECT_TRUE(selection[1]) << "another level's notes box lost its selection";
}

// The centre of a square chart names the charts as the window caption does: both names for a
// composite chart, the chart's own name otherwise.
TEST_F(CrochetsAspects, TheSquareChartNamesBothChartsOfAComposite)
{
    const auto& noms = ServicesRoue.NomsTitre;
    ASSERT_TRUE(noms);
    const auto memoNoms = NomSlot;
    const auto memoPrenoms = PrenomSlot;
    NomSlot[1] = QStringLiteral("Dupont");
    PrenomSlot[1] = QStringLiteral("Marie");
    TypeDisposition = 0;
    CommandeCarte = 78;
    const QString natal = noms();
    CommandeCarte = 117;
    const QString composite = noms();
    CommandeCarte = CommandeFenetre;
    NomSlot = memoNoms;
    PrenomSlot = memoPrenoms;
    EXPECT_TRUE(natal.contains(QStringLiteral("Raroza"))) << natal.toStdString();
    EXPECT_FALSE(natal.contains(QStringLiteral("Dupont"))) << natal.toStdString();
    EXPECT_TRUE(composite.contains(QStringLiteral("Raroza")) && composite.contains(QStringLiteral(" & ")) &&
                composite.contains(QStringLiteral("Marie Dupont")))
        << composite.toStdString();
}

}  // namespace

}  // namespace essai_crochets_aspects
