// The heading block after a chart, a table and a listing; the caption block of a chart picture;
// the printed table heading; the chart's size and scale on its surface.
#include "FixtureTitres.h"
#include "astro/AspectsVoisins.h"
#include "core/Dossiers.h"
#include "core/Restaurer.h"
#include "drawing/ApercuEcoles.h"
#include "options/BoucleOptions.h"
#include "options/OptionsFichier.h"

#include "core/SortieTableau.h"
#include "drawing/GeometrieRoue.h"
#include "drawing/MandalaUranien.h"
#include "shell/Cartouche.h"
#include "shell/ClassesCommandes.h"
#include "shell/InstallationCommandes.h"
#include "drawing/SurfacesDessin.h"
#include "core/Messages.h"
#include "options/GestionOptionsNoms.h"
#include "options/MemoMenu.h"

#include <QDir>
#include <QImage>
#include <QRectF>
#include <cmath>
#include <optional>
#include <tuple>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace essai_titres_entetes {

class EnTetesTitres : public FixtureTitres {};

TEST_F(EnTetesTitres, ChartWindowHeadingNamesTheTechniqueAndThePerson)
{
    ModeAffichage = 0;
    OptInt[158] = 2;   // no caption block: only the window's texts
    ServicesDesTitres.TexteEclipsesThemes = [] { return QStringLiteral("Eclipse"); };
    TI::AfficherTitreCarte(78);
    EXPECT_EQ(S(TitresFenetreCarte.legende), S(QStringLiteral("Thème Natal  Jean Raroza")));
    EXPECT_EQ(S(TitresFenetreCarte.libelles[0]),
              S(TI::GetLigneDateCommande(78, false, 2) + QStringLiteral(", Eclipse")));
    // A synastry is titled "Synastrie" whatever its description says.
    TI::AfficherTitreCarte(85);
    EXPECT_TRUE(TitresFenetreCarte.legende.startsWith(T(1349)));
    // Nothing while an interpretation text is generated.
    TitresFenetreCarte = {};
    GenerationTexteEnCours = true;
    TI::AfficherTitreCarte(78);
    GenerationTexteEnCours = false;
    EXPECT_EQ(S(TitresFenetreCarte.legende), S(QString()));
}

// The listing heading changes CommandeCarte while it goes through the levels; it is put back.
TEST_F(EnTetesTitres, ListingHeadingPutsTheChartCommandBack)
{
    QStringList lignes;
    ServicesDesTitres.ImprimerLigneAjustee = [&lignes](const QString& t, float taille, float, int16_t) {
        lignes << QString::number(double(taille)) + u' ' + t;
    };
    ModeAffichage = 3;
    CommandeCarte = 57;
    CommandeCourante = 57;
    CommandeTechnique = 24;
    CommandesNiveaux = {78, 74, 345, 345};
    TI::AfficherTitreCarte(57);
    EXPECT_EQ(CommandeCarte, 57);
    EXPECT_EQ(SlotCourant, 0);
    ASSERT_GE(lignes.size(), 3);
    EXPECT_EQ(S(lignes[0]), S(QStringLiteral("24 Jean Raroza")));
    EXPECT_EQ(S(lignes[1]), S(QStringLiteral("18 Aspects en Longitude")));
    EXPECT_EQ(S(lignes[2]), S(QStringLiteral("14 Thème Natal : ")));
    EXPECT_TRUE(lignes[3].startsWith(QStringLiteral("12 Samedi 12.12.2026 14h 30"))) << lignes[3].toStdString();
}

TEST_F(EnTetesTitres, TableWindowHeadingFitsItsLinesAboveTheGrid)
{
    ModeAffichage = 1;
    CommandeCarte = CommandeCourante = 57;
    CommandeTechnique = 57;
    ServicesDesTitres.LargeurGrille = [] { return int32_t(4000); };
    ServicesDesTitres.HauteurGrille = [] { return int32_t(2000); };
    ServicesDesTitres.IndexFenetreTableau = [] { return int16_t(2); };
    TI::AfficherTitreCarte(57);
    const EnTeteTableau e = GestionGrille::Memoire().enTete;
    EXPECT_TRUE(e.lignes[0].visible);
    EXPECT_TRUE(e.lignes[0].texte.startsWith(QStringLiteral("Thème Natal : Samedi 12.12.2026")));
    EXPECT_FALSE(e.lignes[1].visible);
    EXPECT_EQ(e.lignes[0].haut, 0);
    EXPECT_EQ(e.hautGrille, e.lignes[0].hauteur);
    EXPECT_EQ(e.hauteurFenetre, 2000 + e.hautGrille);
    EXPECT_EQ(e.hautFenetre, 400);
    EXPECT_GE(e.lignes[0].taille, 7);
    EXPECT_LE(e.lignes[0].taille, 11);
    EXPECT_EQ(S(e.tagTitre), S(QStringLiteral("78")));
    EXPECT_EQ(CommandeCarte, 57);
    // A line far wider than the grid shrinks the font one point at a time, never below 7; the
    // width is measured in 32 bits (a line of more than 32767 twips is no failure).
    NomSlot[0] = QString(2000, u'W');
    PrenomSlot[0].clear();
    VilleSlot[0] = QString(2000, u'W');
    TI::AfficherTitreCarte(57);
    const EnTeteTableau& large = GestionGrille::Memoire().enTete;
    EXPECT_EQ(large.lignes[0].taille, 7);
    EXPECT_GT(large.lignes[0].hauteur, e.lignes[0].hauteur);
    EXPECT_TRUE(large.lignes[0].visible);
}

// The almuten table of a five-level layout whose aspects start from slot 3 keeps slot 3's line
// (the tables of points decide by the level their aspects start from, this one by its pair).
TEST_F(EnTetesTitres, TheAlmutenTableKeepsTheLineOfItsAspectSlot)
{
    ModeAffichage = 1;
    CommandeCarte = CommandeCourante = CommandeTableau = 368;
    TypeDisposition = 5;
    CommandesNiveaux = {78, 345, 345, 74};
    SaisiesNiveaux = {0, 1, 2, 3};
    SlotsAspects[0] = 3;
    JourJulienCalculSlot[3] = JourJulienSlot[0] + 3650;
    ServicesDesTitres.LargeurGrille = [] { return int32_t(8000); };
    TI::AfficherTitreCarte(368);
    const EnTeteTableau& e = GestionGrille::Memoire().enTete;
    EXPECT_TRUE(e.lignes[3].visible);
    EXPECT_FALSE(e.lignes[3].texte.isEmpty());
    CommandeTableau = 0;
}

TEST_F(EnTetesTitres, ATableWithoutChartDataHasNoLabelsAndTheGridAtTheTop)
{
    ModeAffichage = 1;
    CommandeCarte = CommandeCourante = 101;
    ServicesDesTitres.HauteurGrille = [] { return int32_t(2000); };
    BarresDefilementTableau = 2;
    TI::AfficherTitreCarte(101);
    BarresDefilementTableau = 0;
    const EnTeteTableau& e = GestionGrille::Memoire().enTete;
    for (const auto& l : e.lignes) EXPECT_FALSE(l.visible);
    EXPECT_EQ(e.hautGrille, 0);
    EXPECT_EQ(e.hauteurFenetre, 2100);
}

// Every text of the caption block lies inside the picture, in the corners of its frame.
TEST_F(EnTetesTitres, CaptionBlockOfAChartPictureKeepsInsideThePicture)
{
    SurfaceEnregistreuse image(QSize(800, 800), 96);
    image.Scale(-500, -500, 500, 500);
    OptInt[158] = 0;   // in the corners
    TI::DessinerTitresImage(image);
    QStringList textes;
    for (const auto& p : image.Primitives()) {
        if (p.genre != PrimitiveDessin::Genre::Texte) continue;
        textes << p.texte;
        EXPECT_GE(p.debut.x(), -500.0) << p.texte.toStdString();
        EXPECT_LE(p.debut.x(), 500.0) << p.texte.toStdString();
        EXPECT_GE(p.debut.y(), -500.0) << p.texte.toStdString();
        EXPECT_LE(p.debut.y(), 500.0) << p.texte.toStdString();
    }
    // The name at the top left, the technique at the top right, the date line at the bottom left
    // and the place line at the bottom right (y grows downward on the picture).
    auto coin = [&image](const QString& debut) {
        for (const auto& p : image.Primitives())
            if (p.genre == PrimitiveDessin::Genre::Texte && p.texte.startsWith(debut)) return p.debut;
        return QPointF(0, 0);
    };
    const QPointF nom = coin(QStringLiteral("Jean Raroza")), technique = coin(QStringLiteral("Thème Natal"));
    const QPointF date = coin(QStringLiteral("Samedi")), lieu = coin(QStringLiteral("2E20"));
    EXPECT_TRUE(nom.x() < 0 && nom.y() < 0) << nom.x() << ' ' << nom.y();
    EXPECT_TRUE(technique.x() > 0 && technique.y() < 0) << technique.x() << ' ' << technique.y();
    EXPECT_TRUE(date.x() < 0 && date.y() > 0) << date.x() << ' ' << date.y();
    EXPECT_TRUE(lieu.x() > 0 && lieu.y() > 0) << lieu.x() << ' ' << lieu.y();
    const QString tout = textes.join(u'\n');
    EXPECT_TRUE(tout.contains(QStringLiteral("Jean Raroza"))) << tout.toStdString();
    EXPECT_TRUE(tout.contains(QStringLiteral("Thème Natal"))) << tout.toStdString();
    EXPECT_TRUE(tout.contains(QStringLiteral("12.12.2026"))) << tout.toStdString();
    EXPECT_TRUE(tout.contains(QStringLiteral("Paris"))) << tout.toStdString();
    // The drawing state is left as it was.
    EXPECT_EQ(Surfaces.fenetre[0], ecran.get());
    EXPECT_EQ(CommandeCarte, 78);
}

// The first line of the top-left corner of an 800-pixel picture of a chart named `nom` `prenom`
// (the corners' layout): its text and its place in pixels.
struct LigneCoin {
    QString texte, complet;
    QRectF pixels;
};
LigneCoin PremiereLigneDuCoin(const QString& nom, const QString& prenom)
{
    SurfaceEnregistreuse image(QSize(800, 800), 96);
    image.Scale(-500, -500, 500, 500);
    OptInt[158] = 0;   // in the corners
    NomSlot[0] = nom;
    PrenomSlot[0] = prenom;
    LigneCoin r;
    r.complet = TI::GetNomCompletCarte(0);
    TI::DessinerTitresImage(image);
    for (const auto& p : image.Primitives())
        if (p.genre == PrimitiveDessin::Genre::Texte && p.debut.x() < 0 && p.debut.y() < 0) {
            r.texte = p.texte;
            r.pixels = p.rectPixels;
            break;
        }
    return r;
}

// A name too long for the top-left corner is cut with an ellipsis within the corner's width
// (300 of the picture's 1000 units) instead of running over the wheel and its labels.
TEST_F(EnTetesTitres, ALongNameInTheCornerIsShortenedWithAnEllipsis)
{
    const QString nom = QStringLiteral("Maximilienne-Charlotte de La Tour d'Auvergne-Lauraguais");
    const LigneCoin ligne = PremiereLigneDuCoin(nom, QStringLiteral("Anne-Sophie Marie-Thérèse"));
    ASSERT_FALSE(ligne.texte.isEmpty());
    const QString& ecrit = ligne.texte;
    EXPECT_TRUE(ecrit.endsWith(QStringLiteral("\u2026"))) << ecrit.toStdString();
    EXPECT_TRUE(ligne.complet.startsWith(ecrit.chopped(1))) << ecrit.toStdString();
    EXPECT_GT(ecrit.size(), 10) << "the beginning that fits is kept";
    // 300 units of 1000 on 800 pixels, from the corner's margin on.
    EXPECT_LE(ligne.pixels.width(), 300 * 0.8 + 1) << ecrit.toStdString();
    EXPECT_LT(ligne.pixels.right(), 400) << "the name stays left of the wheel's centre";
}

// The two names of a synastry, a little too long for the top-left corner, are written whole in a
// smaller size within the corner's width ("Ana Sevilla & Luis Buenos…" lost the end of the second
// name).
TEST_F(EnTetesTitres, ANameALittleTooLongForTheCornerIsWrittenWholeInASmallerSize)
{
    const LigneCoin ligne = PremiereLigneDuCoin(QStringLiteral("Ana Sevilla & Luis Buenos Aires"), QString());
    ASSERT_FALSE(ligne.texte.isEmpty());
    EXPECT_EQ(ligne.texte.toStdString(), ligne.complet.toStdString());
    EXPECT_TRUE(ligne.texte.contains(QStringLiteral("Buenos Aires"))) << ligne.texte.toStdString();
    EXPECT_LE(ligne.pixels.width(), 300 * 0.8 + 1) << ligne.texte.toStdString();
}

// The printed table heading: its lines go down from the top of the page, the names line below
// them, and every line stays between the page's edges.
TEST_F(EnTetesTitres, PrintedTableHeadingContinuesBelowItsLinesInsideThePage)
{
    SurfaceEnregistreuse page(QSize(2480, 3508), 300);
    page.Scale(-1000, 1400, 1000, -1400);
    Surfaces.imprimante = &page;
    ModeAffichage = 7;
    DemiLargeurPage = 900;
    HautPage = 1350;
    OptInt[67] = 1;
    EnTeteTableauCourant.nomTechnique = QStringLiteral("Positions");
    EnTeteTableauCourant.noms = QStringLiteral("Jean Raroza");
    EnTeteTableauCourant.lignes[0].texte = QStringLiteral("Thème Natal : Samedi 12.12.2026 14h 30");
    EnTeteTableauCourant.lignes[0].visible = true;
    TI::ImprimerEnTeteTableau();
    double yTitre = 0, yLigne = 0, yNoms = 0;
    for (const auto& p : page.Primitives()) {
        if (p.genre != PrimitiveDessin::Genre::Texte) continue;
        EXPECT_GE(p.debut.x(), -1000.0) << p.texte.toStdString();
        EXPECT_LE(p.debut.x(), 1000.0) << p.texte.toStdString();
        EXPECT_LE(p.debut.y(), 1400.0) << p.texte.toStdString();
        EXPECT_GE(p.debut.y(), -1400.0) << p.texte.toStdString();
        if (p.texte == QStringLiteral("Positions") && yTitre == 0) yTitre = p.debut.y();
        if (p.texte.startsWith(QStringLiteral("Thème Natal"))) yLigne = p.debut.y();
        if (p.texte.startsWith(QStringLiteral("Jean Raroza"))) yNoms = p.debut.y();
    }
    ASSERT_NE(yTitre, 0);
    ASSERT_NE(yLigne, 0);
    ASSERT_NE(yNoms, 0);
    // On a page whose y grows upward: the title, then the data line, then the names below them,
    // in the upper part of the page.
    EXPECT_LT(yLigne, yTitre);
    EXPECT_LT(yNoms, yLigne);
    EXPECT_GT(yNoms, 700.0);
    ModeAffichage = 0;
}

// The printed heading of the Indian periods (122) names the technique once, in its title line: the
// names line beside it carries no description. Another table (the positions, 56) has both.
TEST_F(EnTetesTitres, PrintedHeadingOfTheIndianPeriodsNamesItsTechniqueOnce)
{
    InstallationCommandes::InstallerServicesClasses();
    ModeAffichage = 7;
    DemiLargeurPage = 900;
    HautPage = 1350;
    const Restaurer<int16_t> courante(CommandeCourante);
    EnTeteTableauCourant.nomTechnique = QStringLiteral("Périodes Indiennes");
    EnTeteTableauCourant.noms = QStringLiteral("Jean Raroza");
    for (const auto& [commande, fois] : {std::pair{int16_t(122), 1}, std::pair{int16_t(56), 2}}) {
        SCOPED_TRACE(commande);
        SurfaceEnregistreuse page(QSize(2480, 3508), 300);
        page.Scale(-1000, 1400, 1000, -1400);
        Surfaces.imprimante = &page;
        CommandeCourante = commande;
        TI::ImprimerEnTeteTableau();
        int technique = 0, noms = 0;
        for (const auto& p : page.Primitives()) {
            if (p.genre != PrimitiveDessin::Genre::Texte) continue;
            if (p.texte.contains(QStringLiteral("Périodes Indiennes"))) ++technique;
            if (p.texte.contains(QStringLiteral("Jean Raroza"))) ++noms;
        }
        EXPECT_EQ(technique, fois);
        EXPECT_EQ(noms, 1);
        Surfaces.imprimante = nullptr;
    }
    ModeAffichage = 0;
}

// The footer of a printed chart page: the options line when the options ask for it, the user's
// footer text below it; under start code 242 a natal chart's page carries the chart's notes as its
// caption whatever the option says, its line breaks as blanks.
TEST_F(EnTetesTitres, PrintedChartFooterCarriesTheOptionsLineOrTheNotesOfTheChart)
{
    const Restaurer<Complements> gardeNotes(ComplementsSlot[0]);
    ComplementsSlot[0].Informations = QStringLiteral("Née un jour de grève\r\nheure de l'état civil   ");
    const QString notes = QStringLiteral("Née un jour de grève  heure de l'état civil");
    const QString options = GestionCarte::GetLegendeOptions(78).trimmed();
    ASSERT_FALSE(options.isEmpty());
    // A dial printed with its option 145 at 4 has its footer only when the chart's area ends in the
    // lowest 8 % of the page (here from -1288 down to -1400).
    struct Cas {
        int16_t code, option225, commande;
        QString pied;
        QStringList attendu;
        bool cadran = false;
        float bas = -1300;
    };
    const std::vector<Cas> cas = {
        {0, 0, 78, QString(), {}},
        {0, 1, 78, QString(), {options}},
        {0, 0, 78, QStringLiteral("Cabinet Dupont"), {QStringLiteral("Cabinet Dupont")}},
        {0, 1, 78, QStringLiteral("Cabinet Dupont"), {options, QStringLiteral("Cabinet Dupont")}},
        {242, 0, 78, QString(), {notes}},
        {242, 1, 78, QStringLiteral("Cabinet Dupont"), {notes, QStringLiteral("Cabinet Dupont")}},
        {242, 0, 56, QString(), {}},
        {0, 1, 78, QStringLiteral("Cabinet Dupont"), {}, true, -1300},
        {0, 1, 78, QStringLiteral("Cabinet Dupont"), {options, QStringLiteral("Cabinet Dupont")}, true, -1000},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.code * 1000 + c.option225 * 100 + c.commande + (c.cadran ? 100000 : 0) + int(c.bas));
        ServicesDesTitres.EstCadranNonUranien = [&c] { return c.cadran; };
        OptInt[145] = c.cadran ? 4 : 0;
        SurfaceEnregistreuse page(QSize(2480, 3508), 300);
        page.Scale(-1000, 1400, 1000, -1400);
        Surfaces.imprimante = &page;
        ModeAffichage = 7;
        CodeDemarrage = c.code;
        OptInt[225] = c.option225;
        OptStr[0] = c.pied;
        CommandeCarte = c.commande;
        TI::DessinerPiedPage(true, RectangleSimple{-900, 1300, 900, c.bas});
        QStringList ecrits;
        for (const auto& p : page.Primitives())
            if (p.genre == PrimitiveDessin::Genre::Texte) ecrits << p.texte.trimmed();
        EXPECT_EQ(ecrits.join(u'|').toStdString(), c.attendu.join(u'|').toStdString());
        Surfaces.imprimante = nullptr;
    }
    CodeDemarrage = 0;
    CommandeCarte = 78;
    ModeAffichage = 0;
}

// A printed table page at a scale writes each caption line in the font of its label in the
// table window; the names line and the rest of the page keep the printer's font.
TEST_F(EnTetesTitres, PrintedTableCaptionLinesKeepTheirLabelsFont)
{
    SurfaceEnregistreuse page(QSize(2480, 3508), 300);
    page.Scale(-1000, 1400, 1000, -1400);
    Surfaces.imprimante = &page;
    ModeAffichage = 7;
    page.Font().Name = QStringLiteral("Arial");
    EnTeteTableauCourant.noms = QStringLiteral("Jean Raroza");
    EnTeteTableauCourant.nomTechnique = QStringLiteral("Positions");
    EnTeteTableauCourant.lignes[0].texte = QStringLiteral("Thème Natal : Samedi 12.12.2026 14h 30");
    EnTeteTableauCourant.lignes[0].visible = true;
    EnTeteTableauCourant.lignes[0].police = QStringLiteral("Courier New");
    EnTeteTableauCourant.lignes[1].texte = QStringLiteral("Paris");
    EnTeteTableauCourant.lignes[1].visible = true;
    const RectangleSimple zone{-900, 1300, 900, -1300};
    TI::ImprimerLignesTitrePage(false, 1.0f, zone);
    QString policeLigne, policeLieu, policeNoms;
    for (const auto& p : page.Primitives()) {
        if (p.genre != PrimitiveDessin::Genre::Texte) continue;
        if (p.texte.startsWith(QStringLiteral("Thème Natal"))) policeLigne = p.police.Name;
        if (p.texte == QStringLiteral("Paris")) policeLieu = p.police.Name;
        if (p.texte.startsWith(QStringLiteral("Jean Raroza"))) policeNoms = p.police.Name;
    }
    EXPECT_EQ(policeLigne, QStringLiteral("Courier New"));
    EXPECT_EQ(policeLieu, QStringLiteral("Arial"));   // a label without a font of its own
    EXPECT_NE(policeNoms, QStringLiteral("Courier New"));
    EXPECT_EQ(page.Font().Name, QStringLiteral("Arial"));
    ModeAffichage = 0;
}

// The caption lines of a printed chart page with the chart data in line: each level's line names
// its technique with the day it is computed for, and a page printed in its frame starts them a
// tenth of a line lower.
TEST_F(EnTetesTitres, PrintedChartPageCaptionLinesOfTheLevels)
{
    SurfaceEnregistreuse page(QSize(2480, 3508), 300);
    page.Scale(-1000, 1400, 1000, -1400);
    Surfaces.imprimante = &page;
    ModeAffichage = 7;
    JourJulienSlot[1] = GestionDate::JourJ2000(0, 1.5f, 6, 2030);
    const int16_t commandeFenetre = CommandeFenetre;
    CommandeCarte = CommandeCarteFenetre = CommandeFenetre = 71;
    CommandesNiveaux = {71, 345, 345, 345};
    SaisiesNiveaux = {2, 0, 0, 0};
    TypeDisposition = 1;
    ASSERT_EQ(TI::PreparerLignesDonnees(TypeDisposition), 1);
    const QString ligne = LignesDonneesCarte[2];
    EXPECT_TRUE(ligne.startsWith(QStringLiteral("Intérieur, Dir.Secondaires+Prog.Angles  pour le 01.06.2030 : ")))
        << ligne.toStdString();
    auto hauteurLigne = [&page, &ligne](int16_t cadre) {
        OptInt[68] = cadre;
        page.Vider();
        const RectangleSimple zone{-900, 1300, 900, -1300};
        TI::ImprimerLignesTitrePage(true, 0, zone);
        for (const auto& p : page.Primitives())
            if (p.genre == PrimitiveDessin::Genre::Texte && p.texte == ligne) return p.debut.y();
        return 0.0;
    };
    const double libre = hauteurLigne(0), encadre = hauteurLigne(1);
    ASSERT_NE(libre, 0.0);
    // The technique on the right of the names line carries its day too.
    bool technique = false;
    for (const auto& p : page.Primitives())
        technique = technique || (p.genre == PrimitiveDessin::Genre::Texte &&
                                  p.texte == QStringLiteral("Dir.Secondaires+Prog.Angles  pour le 01.06.2030"));
    EXPECT_TRUE(technique);
    page.Font().Size = 11;
    const double h = std::fabs(page.TextHeight(QStringLiteral("X")));
    EXPECT_NEAR(std::fabs(encadre - libre), 0.1 * h, 0.02 * h);
    CommandeFenetre = commandeFenetre;
    ModeAffichage = 0;
}

// The top-right corner of a chart picture of a dated technique names the day it is computed for,
// on a line of its own under the technique.
TEST_F(EnTetesTitres, CornerCaptionOfADatedTechniqueNamesItsDay)
{
    SurfaceEnregistreuse image(QSize(800, 800), 96);
    image.Scale(-500, -500, 500, 500);
    OptInt[158] = 0;   // in the corners
    JourJulienSlot[1] = GestionDate::JourJ2000(0, 1.5f, 6, 2030);
    CommandeCarte = CommandeCarteFenetre = 71;
    CommandesNiveaux = {71, 345, 345, 345};
    SaisiesNiveaux = {2, 0, 0, 0};
    TI::DessinerTitresImage(image);
    QStringList textes;
    for (const auto& p : image.Primitives())
        if (p.genre == PrimitiveDessin::Genre::Texte) textes << p.texte;
    // The day goes on the line under the technique, both whole within the corner.
    const qsizetype t = textes.indexOf(QStringLiteral("Dir.Secondaires+Prog.Angles"));
    ASSERT_GE(t, 0) << textes.join(u'\n').toStdString();
    ASSERT_LT(t + 1, textes.size());
    EXPECT_EQ(S(textes[t + 1]), S("pour le 01.06.2030"));
}

// The harmonic chart of an age names, under its technique, the day that age is reached (a day
// chosen for the test, written as the French string table's text 1398 and the day).
TEST_F(EnTetesTitres, CornerCaptionOfAnAgeHarmonicNamesTheDayOfTheAge)
{
    OptInt[158] = 0;   // in the corners
    OptInt[247] = 0;   // the harmonic of an age
    CommandeCarte = CommandeCarteFenetre = 88;
    CommandesNiveaux = {88, 345, 345, 345};
    SaisiesNiveaux = {2, 0, 0, 0};
    JourJulienCalculSlot[3] = GestionDate::JourJ2000(0, 15.5f, 3, 2031);
    auto textes = [] {
        SurfaceEnregistreuse image(QSize(800, 800), 96);
        image.Scale(-500, -500, 500, 500);
        TI::DessinerTitresImage(image);
        QStringList t;
        for (const auto& p : image.Primitives())
            if (p.genre == PrimitiveDessin::Genre::Texte) t << p.texte;
        return t;
    };
    const Restaurer<bool> age(AgeHarmoniqueActif);
    for (const bool actif : {false, true}) {
        SCOPED_TRACE(actif);
        AgeHarmoniqueActif = actif;
        const QStringList t = textes();
        EXPECT_EQ(t.contains(QStringLiteral("pour le 15.03.2031")), actif) << t.join(u'\n').toStdString();
    }
}

TEST_F(EnTetesTitres, BaseTextSizeAndScaleOfAChartPicture)
{
    EXPECT_FLOAT_EQ(GestionCarte::TailleTexteImage(7290, 5895), 7.29f);
    OptInt[28] = 80;
    EXPECT_FLOAT_EQ(GestionCarte::TailleTexteImage(5895, 7290), 7.29f * 0.8f);
    OptInt[28] = 100;
    ModeAffichage = 0;
    EXPECT_DOUBLE_EQ(GestionCarte::GetEchelleSurface(), 1.25);
    OptInt[7] = 80;
    EXPECT_DOUBLE_EQ(GestionCarte::GetEchelleSurface(), 1.0);
    ModeAffichage = 12;
    EXPECT_DOUBLE_EQ(GestionCarte::GetEchelleSurface(), 1.25);
    ModeAffichage = 5;
    EXPECT_DOUBLE_EQ(GestionCarte::GetEchelleSurface(), 0.0);
    ModeAffichage = 0;
}

TEST_F(EnTetesTitres, StripOffsetsOfTheNormalAndEnlargedView)
{
    TypeReglette = 1;
    CommandeCarte = 78;
    ModeAffichage = 0;
    GestionCarte::DefinirDecalagesSurface(78);
    EXPECT_FLOAT_EQ(DecalageEcran.x, -50);
    EXPECT_FLOAT_EQ(DecalageEcran.y, 0);
    ModeAffichage = -1;
    GestionCarte::DefinirDecalagesSurface(78);
    EXPECT_FLOAT_EQ(DecalageAgrandi.x, -50);
    EXPECT_FLOAT_EQ(DecalageAgrandi.y, -25);
    // A graphic cycle keeps its y; without the strip no x offset.
    TypeReglette = 0;
    const auto cycle = ServicesDuDessin.EstCycleGraphique;
    ServicesDuDessin.EstCycleGraphique = [](int16_t c) { return c == 81; };   // the command catalogue's answer
    GestionCarte::DefinirDecalagesSurface(81);
    ServicesDuDessin.EstCycleGraphique = cycle;
    EXPECT_FLOAT_EQ(DecalageAgrandi.x, 0);
    EXPECT_FLOAT_EQ(DecalageAgrandi.y, 0);
    ModeAffichage = 0;
}

TEST_F(EnTetesTitres, LabelRegisterRefusesCloseLabelsAndKeepsAHundred)
{
    NombrePositionsEtiquettes = 0;
    GestionCarte::MemoriserPositionEtiquette(0, 0);
    EXPECT_TRUE(GestionCarte::EstPositionOccupee(14, 0));
    EXPECT_FALSE(GestionCarte::EstPositionOccupee(15, 0));
    for (int i = 1; i < 120; ++i) GestionCarte::MemoriserPositionEtiquette(1000 * i, 0);
    EXPECT_EQ(NombrePositionsEtiquettes, 100);
    EXPECT_FALSE(GestionCarte::EstPositionOccupee(100000, 0));
    NombrePositionsEtiquettes = 0;
}

TEST_F(EnTetesTitres, LegendLineOfTheOptions)
{
    SystemeMaisonsSlot[0] = 0;
    const QString tropical = GestionCarte::GetLegendeOptions(78);
    EXPECT_TRUE(tropical.startsWith(T(1469) + u' ')) << tropical.toStdString();
    EXPECT_FALSE(tropical.contains(u','));
    EXPECT_EQ(S(GestionCarte::GetLegendeOptions(393)),
              S(QStringLiteral("[") + GestionOptions::NomSystemeDirections(OptInt[2]).left(1) + u']'));
    CodeDemarrage = 5;
    EXPECT_TRUE(GestionCarte::GetLegendeOptions(78).endsWith(QStringLiteral(", key=5")));
    CodeDemarrage = 0;
    CentreSlot = {1, 1, 0, 0};
    EXPECT_EQ(GestionCarte::GetLegendeOptions(78).count(T(3104)), 1);
    CentreSlot = {};
}

// The legend names the two charts that the aspect lines join only under a wheel (the primary
// directions' chart, 80): a graphic cycle drawn from the same two slots (81) draws no aspect line,
// and its legend says none.
TEST_F(EnTetesTitres, TheLegendNamesTheChartsOfTheAspectLinesOnlyUnderAWheel)
{
    const Restaurer<int16_t> fenetre(CommandeFenetre), tableau(CommandeTableau), niveau(NiveauCourant);
    const int16_t paire[2] = {SlotsAspectsNiveaux[0][0], SlotsAspectsNiveaux[0][1]};
    const auto roue = ASP::ServicesVoisinsAspects.EstCommandeRoue;
    // The command catalogue's answer, as the start-up installs it.
    ASP::ServicesVoisinsAspects.EstCommandeRoue = &AS::EstCommandeRoue;
    SlotsAspectsNiveaux[0][0] = 0;
    SlotsAspectsNiveaux[0][1] = 1;
    CommandeTableau = 0;
    NiveauCourant = 0;
    struct Cas {
        int16_t commande;
        bool aspects;
    };
    for (const Cas c : {Cas{80, true}, Cas{81, false}}) {
        SCOPED_TRACE(c.commande);
        CommandeFenetre = c.commande;
        const QString legende = GestionCarte::GetLegendeOptions(c.commande);
        EXPECT_EQ(legende.contains(T(1281) + u' '), c.aspects) << legende.toStdString();
    }
    ASP::ServicesVoisinsAspects.EstCommandeRoue = roue;
    SlotsAspectsNiveaux[0][0] = paire[0];
    SlotsAspectsNiveaux[0][1] = paire[1];
}

TEST_F(EnTetesTitres, SharedTitleRoutines)
{
    OptInt[158] = 0;
    EXPECT_EQ(TI::GetDispositionTitre(), 0);
    CommandeCarte = 81;
    EXPECT_EQ(TI::GetDispositionTitre(), 1);
    OptInt[158] = 2;
    EXPECT_EQ(TI::GetDispositionTitre(), 2);
    int16_t modeLieu = 0;
    CommandeCarte = 48;
    EXPECT_TRUE(TI::EstCarteMondiale(modeLieu));
    EXPECT_EQ(modeLieu, 0);
    NombreAnneaux = 2;
    EXPECT_FALSE(TI::EstCarteMondiale(modeLieu));
    EXPECT_EQ(modeLieu, 2);
    NombreAnneaux = 1;
    CommandeCarte = 81;
    OptInt[161] = 1;
    EXPECT_FALSE(TI::EstCarteMondiale(modeLieu));
    CommandesNiveaux = {345, 345, 345, 345};
    EXPECT_EQ(S(TI::GetNomsNiveaux()), S(QString()));
    OptInt[67] = 1;
    NombreImagesFenetre = 2;
    NiveauCourant = 0;
    EXPECT_FALSE(TI::EstLigneDateImprimee());
    NiveauCourant = 1;
    EXPECT_TRUE(TI::EstLigneDateImprimee());
    NiveauCourant = 0;
}

// A level that the first pass shows and the stacking skips would lie over the first line at the
// top of the window: it is hidden.
TEST_F(EnTetesTitres, ALabelTheStackingSkipsIsHidden)
{
    ModeAffichage = 1;
    CommandeCarte = CommandeCourante = 57;
    CommandesNiveaux = {78, 74, 345, 345};
    ServicesDesTitres.DescripteurTableau = [](int16_t entier) { return int16_t(entier == 2 ? 96 : 0); };   // Genre 2
    ServicesDesTitres.EstCompositeSynastrie = [](int16_t c) { return c == 96; };
    TI::AfficherTitreCarte(57);
    const EnTeteTableau tous = GestionGrille::Memoire().enTete;
    ASSERT_TRUE(tous.lignes[0].visible);
    ASSERT_TRUE(tous.lignes[1].visible);
    EXPECT_EQ(tous.lignes[1].haut, tous.lignes[0].hauteur);
    ServicesDesTitres.EstTableauNiveau2Special = [](int16_t slot, int16_t) { return slot == 1; };
    TI::AfficherTitreCarte(57);
    const EnTeteTableau e = GestionGrille::Memoire().enTete;
    EXPECT_TRUE(e.lignes[0].visible);
    EXPECT_FALSE(e.lignes[1].visible);
    EXPECT_EQ(e.hautGrille, e.lignes[0].hauteur);
}

// The developer trace boxes of the headings are left out: the statistics heading goes on with an
// empty date line and no box, and the frame of a picture asked on the printer is empty, silently.
TEST_F(EnTetesTitres, NoTraceBoxesInTheHeadings)
{
    Messages::Enregistreur boites;
    ModeAffichage = 1;
    CommandeCarte = CommandeCourante = CommandePrecedente = 307;
    TI::AfficherTitreCarte(307);
    EXPECT_EQ(S(TI::GetLigneDateCommande(307, false, 2)), S(QString()));
    ModeAffichage = 7;
    const RectangleSimple r = GestionCarte::GetEcCadreCarte();
    EXPECT_EQ(r.gauche, 0);
    EXPECT_EQ(r.droite, 0);
    ModeAffichage = 0;
    EXPECT_TRUE(boites.textes.isEmpty()) << S(boites.textes.join(u'|'));
}

TEST_F(EnTetesTitres, ThemePreviewWrapsAroundBothWays)
{
    CommandePrecedente = 548;
    OptInt[212] = 11;
    GestionCarte::ApercuPresentationSuivante(1);
    EXPECT_EQ(OptInt[212], 0);
    GestionCarte::ApercuPresentationSuivante(-1);
    EXPECT_EQ(OptInt[212], 11);
    EXPECT_EQ(S(TitresFenetreCarte.libelles[0]), S(GestionOptions::NomThemeGraphique(11)));
}

// The preset preview (command 272): each step starts from the options the preview began with,
// goes to the neighbouring preset of the list offered (round at both ends) and shows its name.
// Names of the presets as the language texts give them: preset 2 text 1058, preset 5 text 1056,
// preset 7 text 1055.
TEST_F(EnTetesTitres, PresetPreviewStepsThroughTheOfferedPresetsFromTheSnapshot)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString dossierTemp = DossierTemp;
    const int16_t typeDessin = TypeDessinCarte, precedente = CommandePrecedente;
    DossierTemp = temp.path() + u'/';
    std::vector<int16_t> appliquees;
    int16_t fondVu = -1;
    GestionCarte::ServicesEcoles.ListeEcoles = [] { return QStringLiteral("02|05|07|"); };
    GestionCarte::ServicesEcoles.AppliquerEcole = [&](int16_t e) {
        appliquees.push_back(e);
        fondVu = OptInt[210];
        OptInt[29] = int16_t(e + 1);   // the preset's drawing type
        OptInt[210] = 0;               // a preset changes other options too
        return true;
    };
    OptInt[210] = 2;
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, GestionOptions::CheminInstantane(), true));
    CommandePrecedente = 272;
    struct Cas {
        int16_t depuis, pas, vers;
        int32_t texteNom;
    };
    const Cas cas[] = {{5, 1, 7, 1055}, {7, 1, 2, 1058}, {2, -1, 7, 1055}, {2, 1, 5, 1056},
                       // A preset the list does not offer: forward to the first, back to the last.
                       {9, 1, 2, 1058}, {9, -1, 7, 1055}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.depuis << " by " << c.pas);
        OptInt[92] = c.depuis;
        appliquees.clear();
        const QString libelle = GestionCarte::ApercuPresentationSuivante(c.pas);
        EXPECT_EQ(OptInt[92], c.vers);
        EXPECT_EQ(appliquees, std::vector<int16_t>{c.vers});
        EXPECT_EQ(TypeDessinCarte, c.vers + 1);
        EXPECT_EQ(S(libelle), S(T(c.texteNom)));
        EXPECT_EQ(S(TitresFenetreCarte.libelles[0]), S(T(c.texteNom)));
        // The snapshot was read back before the preset was applied: nothing piles up.
        EXPECT_EQ(fondVu, 2);
    }
    GestionCarte::ServicesEcoles = {};
    DossierTemp = dossierTemp;
    TypeDessinCarte = typeDessin;
    CommandePrecedente = precedente;
}

// The background-picture trial (start code 288): the next picture of the user's symbols folder,
// the options of the preview's snapshot back with the background choice kept, and the item
// colours turned around the new picture's hue. Expected colour from Python's colorsys: a blue
// picture (hue 240 degrees, 170 on the 0..255 scale) puts every item colour of the same hue at
// hue (170 + 96) mod 256 = 10 (14.1 degrees), lightness 202.5 of 255, full saturation:
// colorsys.hls_to_rgb(10 / 255, 202.5 / 255, 1) = (255, 174.7, 150).
TEST_F(EnTetesTitres, TheBackgroundTrialTurnsTheItemColoursAroundTheNextPicture)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString dossierTemp = DossierTemp, documents = DossierDocuments;
    const int16_t code = CodeDemarrage, precedente = CommandePrecedente;
    DossierTemp = temp.path() + u'/';
    DossierDocuments = temp.path() + QStringLiteral("/docs/");
    const QString symboles = DossierDocuments + QStringLiteral("Velmor_Symbols/");
    ASSERT_TRUE(QDir().mkpath(symboles));
    for (const auto& [nom, couleur] :
         {std::pair{"Fond1.jpg", QColor(255, 100, 100)}, {"Fond2.jpg", QColor(100, 100, 255)}}) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(couleur);
        ASSERT_TRUE(image.save(symboles + QString::fromLatin1(nom), "JPG", 100));
    }
    // The snapshot the preview began with: every colour light red, a plain background.
    OptCouleur.fill(GestionCouleurs::RGB(255, 150, 150));
    OptInt[210] = 0;
    OptStr[65].clear();
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, GestionOptions::CheminInstantane(), true));
    // The trial so far: the first picture shown, a colour the earlier step left.
    OptInt[210] = 1;
    OptInt[230] = 0;
    OptStr[65] = symboles + QStringLiteral("Fond1.jpg");
    OptCouleur[200] = GestionCouleurs::RGB(0, 128, 0);
    CodeDemarrage = 288;
    CommandePrecedente = 259;
    const QString libelle = GestionCarte::ApercuPresentationSuivante(1);
    EXPECT_EQ(S(libelle), S(symboles + QStringLiteral("Fond2.jpg")));
    EXPECT_EQ(S(OptStr[65]), S(libelle));
    EXPECT_EQ(OptInt[210], 1);
    const int32_t c = OptCouleur[200];
    EXPECT_NEAR(c & 0xFF, 255, 3) << std::hex << c;
    EXPECT_NEAR((c >> 8) & 0xFF, 175, 3) << std::hex << c;
    EXPECT_NEAR((c >> 16) & 0xFF, 150, 3) << std::hex << c;
    DossierTemp = dossierTemp;
    DossierDocuments = documents;
    CodeDemarrage = code;
    CommandePrecedente = precedente;
}

TEST_F(EnTetesTitres, PrintedSizeAndLevelKinds)
{
    OptInt[10] = 100;
    ModeAffichage = 8;
    EXPECT_FLOAT_EQ(GestionCarte::GetTailleImpression(false), 1.0f);
    // Beside a table in landscape: a list of 42 rows and one of 43 rows reduce the chart alike.
    ServicesDesTitres.EstImpressionPaysage = [] { return true; };
    for (int16_t lignes : {int16_t(42), int16_t(43)}) {
        ServicesDesTitres.NombreLignesListe = [lignes] { return lignes; };
        EXPECT_FLOAT_EQ(GestionCarte::GetTailleImpression(false), 0.9f) << lignes;
    }
    ServicesDesTitres.NombreLignesListe = [] { return int16_t(17); };
    EXPECT_FLOAT_EQ(GestionCarte::GetTailleImpression(true), 0.85f);
    // A dial of size choice 3 prints at its fixed size whatever the printed-size option.
    ServicesDesTitres.OptionCadranCourant = [] { return int16_t(3); };
    OptInt[10] = 70;
    EXPECT_FLOAT_EQ(GestionCarte::GetTailleImpression(false), 1.2f);
    ModeAffichage = 0;
    for (auto [images, niveau, attendu] : {std::tuple{1, 0, 1}, {2, 1, 2}, {3, 0, 3}, {3, 1, 2}, {3, 2, 3}}) {
        NombreImagesFenetre = int16_t(images);
        NiveauCourant = int16_t(niveau);
        GestionCarte::DefinirTypeNiveau();
        EXPECT_EQ(TypeNiveauDessine, attendu) << images << ' ' << niveau;
    }
    NombreImagesFenetre = 1;
    NiveauCourant = 0;
    for (auto [disposition, attendu] : {std::pair{5, 3}, {8, 3}, {1, 2}, {4, 2}, {7, 2}, {0, 1}, {2, 1}}) {
        TypeDisposition = int16_t(disposition);
        GestionCarte::DefinirSlotsDessin();
        EXPECT_EQ(SlotsDessin[0], attendu) << disposition;
    }
}


// The Uranian mandala on screen writes the chart's name, date line and place line in its main
// area: the rectangle right of its left column and below its top band, (-280, -270) to (480, 370)
// on a square picture (half width 480, half height 370, column 200 wide, band 100 high). Printed,
// or with the titles above the picture (OptInt(158) = 1), the corners stay empty.
TEST_F(EnTetesTitres, TheMandalaWritesTheChartsCornerBlocksInItsMainArea)
{
    CommandeCarte = CommandeCarteFenetre = CommandeCourante = 409;
    CommandesNiveaux[0] = 409;
    ServicesDesTitres.ImprimerCartouche = &AS::ImprimerCartouche;   // the writer installed at start-up
    DonneesMandala d;
    d.compteurs.resize(3);
    struct Cas {
        bool imprimante;
        int16_t opt158;
        bool coins;
    };
    for (const Cas& c : {Cas{false, 0, true}, Cas{false, 1, false}, Cas{true, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.imprimante) + " " + std::to_string(c.opt158));
        ecran->Vider();
        OptInt[158] = c.opt158;
        d.imprimante = c.imprimante;
        Dessin::DessinerMandala(*ecran, d);
        auto trouve = [this](const QString& morceau) -> std::optional<QPointF> {
            for (const auto& p : ecran->Primitives())
                if (p.genre == PrimitiveDessin::Genre::Texte && p.texte.contains(morceau)) return p.debut;
            return std::nullopt;
        };
        const auto nom = trouve(QStringLiteral("Jean Raroza"));
        const auto date = trouve(QStringLiteral("12.12.2026"));
        const auto lieu = trouve(QStringLiteral("Paris"));
        ASSERT_EQ(nom.has_value(), c.coins);
        ASSERT_EQ(date.has_value(), c.coins);
        ASSERT_EQ(lieu.has_value(), c.coins);
        if (!c.coins) continue;
        const QRectF zone(QPointF(-280, -270), QPointF(480, 370));
        for (const QPointF& p : {*nom, *date, *lieu}) EXPECT_TRUE(zone.contains(p)) << p.x() << ' ' << p.y();
        // Name at the top left of the area, date line at its bottom left, place line at its bottom right.
        EXPECT_TRUE(nom->x() < 100 && nom->y() < 50) << nom->x() << ' ' << nom->y();
        EXPECT_TRUE(date->x() < 100 && date->y() > 50) << date->x() << ' ' << date->y();
        EXPECT_TRUE(lieu->x() > 100 && lieu->y() > 50) << lieu->x() << ' ' << lieu->y();
    }
}

}  // namespace essai_titres_entetes
