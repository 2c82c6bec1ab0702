// The title block of a chart: what each corner holds by command and levels, and where and how
// it is written, on a recording surface.
#include "FixtureDispatch.h"

#include "common/LangueChargee.h"
#include "core/Ressources.h"
#include "drawing/Titres.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"
#include "shell/Cartouche.h"
#include "shell/InstallationDispatch.h"

#include <algorithm>

namespace essai_cartouche {

namespace {

class CartoucheTest : public FixtureDispatch {
protected:
    void SetUp() override
    {
        FixtureDispatch::SetUp();
        m_noms = NomSlot;
        m_prenoms = PrenomSlot;
        m_disposition = TypeDispositionMemorise;
        OptCouleur[246] = 0x0000C0;
        NomSlot = {QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma"), QStringLiteral("Delta")};
        PrenomSlot = {QString(), QString(), QString(), QString()};
        NombreImagesFenetre = 1;
    }
    void TearDown() override
    {
        NomSlot = m_noms;
        PrenomSlot = m_prenoms;
        TypeDispositionMemorise = m_disposition;
        NombreNiveauxFenetre = 1;
        NombreImagesFenetre = 1;
        CommandesNiveauxMemo = {345, 345, 345, 345};
        FixtureDispatch::TearDown();
    }
    // Levels as a chart command lays them out, remembered as the dispatch does.
    void Niveaux(std::array<int16_t, 4> commandes, int16_t nombre, int16_t disposition)
    {
        CommandesNiveaux = commandes;
        SaisiesNiveaux = {0, 1, 2, 3};
        CommandesNiveauxMemo = commandes;
        NombreNiveauxFenetre = nombre;
        TypeDisposition = TypeDispositionMemorise = disposition;
        NombreAnneaux = disposition == 1 ? nombre : int16_t(1);
    }
    TI::BlocCartouche Composer(int16_t bloc)
    {
        TypTexteCouleur cellule;
        cellule.Texte = QStringLiteral("Caption|second");
        cellule.Taille = 1.2f;
        return AS::ComposerCartouche(bloc, false, cellule, QString());
    }
    ParSlot<QString> m_noms, m_prenoms;
    int16_t m_disposition = 0;
};

// A natal chart: the name bold at 1.1 top left, the caption top right in colour 246 with a larger
// first line, the date line bottom left, the place line bottom right.
TEST_F(CartoucheTest, NatalChartCorners)
{
    LangueChargee fr(1, QStringLiteral("FR"));
    CommandeCarte = 78;
    Niveaux({78, 345, 345, 345}, 1, 0);
    const TI::BlocCartouche b1 = Composer(1), b2 = Composer(2), b3 = Composer(3), b4 = Composer(4);
    EXPECT_EQ(b3.texte.Texte, QStringLiteral("Alpha"));
    EXPECT_TRUE(b3.gras);
    EXPECT_FLOAT_EQ(b3.texte.Taille, 1.1f);
    EXPECT_EQ(b4.texte.Texte, QStringLiteral("Caption|second"));
    EXPECT_EQ(b4.texte.Couleur, 0x0000C0);
    EXPECT_TRUE(b4.premiereGrande);
    EXPECT_EQ(b1.texte.Texte, TI::FormeDateCartouche(0, true));
    EXPECT_EQ(b2.texte.Texte, TI::FormePlaceCartouche(0));
    EXPECT_FALSE(b1.texte.Texte.isEmpty());
    EXPECT_FALSE(b1.gras);
    // The level-2 chart (256) shows slot 1's lines.
    CommandeCarte = 256;
    EXPECT_EQ(Composer(3).texte.Texte, QStringLiteral("Beta"));
    EXPECT_EQ(Composer(1).texte.Texte, TI::FormeDateCartouche(1, true));
}

// Two charts in one picture: the bottom corners hold each chart's date and place lines and, for a
// synastry, its name in bold (its number when it has none); the ring word in superposed layouts.
TEST_F(CartoucheTest, TwoLevelsInOnePicture)
{
    LangueChargee fr(1, QStringLiteral("FR"));
    // The synastry's levels as the chart parameters dialog lays them out: the second chart on
    // the level of the command's aspects.
    auto synastrie = [this] {
        CommandeCarte = 85;
        AS::ReinitNiveaux();
        TypeDisposition = TypeDispositionMemorise = 1;
        AS::AffecterCommandesNiveaux(85, 0);
        AS::NombreNiveauxCommande(85);
        CommandesNiveauxMemo = CommandesNiveaux;
        NombreNiveauxFenetre = 2;
        NombreImagesFenetre = 1;
        return AS::NiveauAspectsCommande(85);
    };
    const int16_t d = synastrie();
    ASSERT_GT(d, 0);
    const int16_t slot2 = SaisiesNiveaux[size_t(d)];
    ASSERT_NE(slot2, SaisiesNiveaux[0]);
    const struct {
        bool avecNoms;
        QString fin1, fin2;   // last line of the bottom-left and bottom-right blocks
    } cas[] = {
        {true, NomSlot[size_t(SaisiesNiveaux[0])], NomSlot[size_t(slot2)]},
        {false, Ressources::Texte(1345), Ressources::Texte(1347)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.avecNoms ? "named" : "without names");
        if (!c.avecNoms) NomSlot = {};
        synastrie();
        const TI::BlocCartouche b1 = Composer(1), b2 = Composer(2);
        const QStringList l1 = b1.texte.Texte.split(u'|'), l2 = b2.texte.Texte.split(u'|');
        ASSERT_EQ(l1.size(), 3);
        ASSERT_EQ(l2.size(), 3);
        EXPECT_EQ(l1[0], TI::FormeDateCartouche(SaisiesNiveaux[0], true));
        EXPECT_EQ(l1[1], TI::FormePlaceCartouche(SaisiesNiveaux[0]));
        EXPECT_EQ(l1[2], c.fin1);
        EXPECT_EQ(l2[0], TI::FormeDateCartouche(slot2, true));
        EXPECT_EQ(l2[2], c.fin2);
        EXPECT_TRUE(b1.gras) << "the name is the bold line";
        EXPECT_TRUE(b2.gras);
    }
    // Transits superposed on the natal chart: the technique lines end with the ring word.
    CommandeCarte = 74;
    Niveaux({78, 345, 74, 345}, 2, 1);
    const QString b2 = Composer(2).texte.Texte;
    EXPECT_TRUE(b2.endsWith(QStringLiteral(" (") + Ressources::Texte(1411) + u')')) << b2.toStdString();
    EXPECT_FALSE(Composer(2).gras);
}

// Three levels in one picture: the top-left block holds the third level's date line and its
// name (text 1350 when it has none) for a synastry; an empty composed text writes nothing.
TEST_F(CartoucheTest, ThirdLevelTopLeftAndEmptyBlocks)
{
    LangueChargee fr(1, QStringLiteral("FR"));
    CommandeCarte = 85;
    NomSlot[3].clear();
    Niveaux({78, 345, 85, 85}, 3, 5);
    const QStringList l3 = Composer(3).texte.Texte.split(u'|');
    ASSERT_GE(l3.size(), 2);
    EXPECT_EQ(l3[0], TI::FormeDateCartouche(3, true));
    EXPECT_TRUE(l3.last().startsWith(Ressources::Texte(1350))) << l3.last().toStdString();
    EXPECT_FLOAT_EQ(Composer(3).texte.Taille, 1.0f);

    // Statistics write only their top-left block.
    CommandeCarte = 36;
    Niveaux({36, 345, 345, 345}, 1, 0);
    auto surface = std::make_unique<SurfaceEnregistreuse>(QSize(600, 600));
    surface->Scale(-500, -500, 500, 500);
    Surfaces.fenetre[0] = surface.get();
    LimitesCartouche = {-350, -350};
    for (int16_t bloc : {1, 2, 4}) {
        TypTexteCouleur vide;
        AS::ImprimerCartouche(bloc, false, vide, QString(), RectangleSimple{-500, -500, 500, 500});
    }
    EXPECT_TRUE(surface->Primitives().isEmpty());
    EXPECT_EQ(LimitesCartouche[1], -350.0f);
}

// On the picture: top-left left-aligned from the left edge, top-right right-aligned to the right
// edge, the name bold, the blocks' lines going away from their corner; a long bottom line shrinks
// until it fits 300 units.
TEST_F(CartoucheTest, LayoutOnTheRecordingSurface)
{
    LangueChargee fr(1, QStringLiteral("FR"));
    CommandeCarte = 78;
    Niveaux({78, 345, 345, 345}, 1, 0);
    VilleSlot[0] = QStringLiteral("Saint-Remy-de-Provence-sur-la-Tres-Longue-Riviere-du-Sud");
    auto surface = std::make_unique<SurfaceEnregistreuse>(QSize(800, 800));
    surface->Scale(-500, -500, 500, 500);
    Surfaces.fenetre[0] = surface.get();
    ModeAffichage = 0;
    NiveauCourant = 0;
    const RectangleSimple zone{-500, -500, 500, 500};
    auto textes = [&] {
        QList<PrimitiveDessin> t;
        for (const PrimitiveDessin& p : surface->Primitives())
            if (p.genre == PrimitiveDessin::Genre::Texte && !p.texte.trimmed().isEmpty()) t << p;
        surface->Vider();
        return t;
    };
    TypTexteCouleur cellule;
    cellule.Texte = QStringLiteral("Caption|second line");
    cellule.Taille = 1.2f;
    TypTexteCouleur vide;

    AS::ImprimerCartouche(3, false, vide, QString(), zone);
    const auto t3 = textes();
    ASSERT_EQ(t3.size(), 1);
    EXPECT_EQ(t3[0].texte, QStringLiteral("Alpha"));
    EXPECT_TRUE(t3[0].police.Bold);
    EXPECT_LT(t3[0].debut.x(), -450);
    EXPECT_LT(t3[0].debut.y(), -450);
    EXPECT_GT(LimitesCartouche[0], t3[0].debut.y()) << "the limit lies below the block";

    AS::ImprimerCartouche(4, false, cellule, QString(), zone);
    const auto t4 = textes();
    // The caption's two lines, then the emblem under them.
    ASSERT_EQ(t4.size(), 3);
    EXPECT_EQ(t4[2].texte, QString(QChar(char16_t(0xF080))));
    EXPECT_EQ(t4[0].couleur, 0x0000C0);
    EXPECT_GT(t4[0].rectPixels.right(), 700) << "right-aligned to the right edge";
    EXPECT_GT(t4[0].police.Size, t4[1].police.Size) << "a larger first line";
    EXPECT_GT(t4[1].debut.y(), t4[0].debut.y()) << "lines go down from the top";

    AS::ImprimerCartouche(1, false, vide, QString(), zone);
    const auto t1 = textes();
    ASSERT_EQ(t1.size(), 1);
    EXPECT_GT(t1[0].debut.y(), 400);
    EXPECT_LT(t1[0].debut.x(), -450);
    const float normale = t1[0].police.Size;

    AS::ImprimerCartouche(2, false, vide, QString(), zone);
    const auto t2 = textes();
    ASSERT_EQ(t2.size(), 1);
    EXPECT_LT(t2[0].police.Size, normale) << "the long place line is made smaller";
    const double largeur = t2[0].rectPixels.width() * 1000.0 / 800.0;
    EXPECT_LE(largeur, 300.0 + 2);
    EXPECT_GT(largeur, 300.0 * 0.85) << "by steps of a tenth, so it is close to the limit";
}

// The emblem under the top-right block: character 128 of the A symbol font at five times the
// text size, in colour 277, right-aligned with the caption and under it, with its click zone -3
// (where a right click opens the chart-logo menu) over it. File-settings line 114 = "1" hides it,
// the chain and strength figures (306, 327) have none, and a two-picture window shows it on its
// level-1 picture only. The symbol-font choice goes back to file-settings line 110 afterwards.
TEST_F(CartoucheTest, TheEmblemStandsUnderTheTopRightBlockWithItsClickZone)
{
    LangueChargee fr(1, QStringLiteral("FR"));
    CommandeCarte = 78;
    Niveaux({78, 345, 345, 345}, 1, 0);
    OptCouleur[277] = 0x336699;
    const QString ligne110 = OptionsVoisins::Fichiers(110), ligne114 = OptionsVoisins::Fichiers(114);
    const int16_t commandeFenetre = CommandeFenetre;
    const auto memoriser = ServicesDuDessin.MemoriserZoneClic;
    struct Zone {
        int16_t genre, item;
        QPointF centre;
        float rayon;
    };
    std::vector<Zone> zones;
    ServicesDuDessin.MemoriserZoneClic = [&zones](int16_t genre, int16_t item, float x, float y, float rayon) {
        zones.push_back({genre, item, QPointF(x, y), rayon});
    };
    struct Cas {
        const char* nom;
        const char* ligne114;
        int16_t commandeFenetre, images, niveau;
        bool logo;
    };
    const Cas cas[] = {
        {"natal chart", "", 78, 1, 0, true},
        {"hidden by the file settings", "1", 78, 1, 0, false},
        {"chains figure", "", 306, 1, 0, false},
        {"strengths figure", "", 327, 1, 0, false},
        {"two pictures, level 0", "", 78, 2, 0, false},
        {"two pictures, level 1", "", 78, 2, 1, true},
    };
    TypTexteCouleur cellule;
    cellule.Texte = QStringLiteral("Caption|second line");
    cellule.Taille = 1.2f;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        OptionsVoisins::DefinirFichiers(114, QString::fromLatin1(c.ligne114));
        OptionsVoisins::DefinirFichiers(110, QStringLiteral("Velmor11"));
        CommandeFenetre = c.commandeFenetre;
        NombreImagesFenetre = c.images;
        NiveauCourant = c.niveau;
        FonteSymbolesA = false;
        zones.clear();
        auto surface = std::make_unique<SurfaceEnregistreuse>(QSize(800, 800));
        surface->Scale(-500, -500, 500, 500);
        Surfaces.fenetre[size_t(c.niveau)] = surface.get();
        ModeAffichage = 0;
        AS::ImprimerCartouche(4, false, cellule, QString(), RectangleSimple{-500, -500, 500, 500});
        QList<PrimitiveDessin> textes;
        for (const PrimitiveDessin& p : surface->Primitives())
            if (p.genre == PrimitiveDessin::Genre::Texte) textes << p;
        ASSERT_GE(textes.size(), 2);
        EXPECT_EQ(textes[0].texte, QStringLiteral("Caption"));
        EXPECT_FALSE(FonteSymbolesA) << "line 110 names Velmor11";
        if (!c.logo) {
            EXPECT_EQ(textes.size(), 2);
            EXPECT_TRUE(zones.empty());
            continue;
        }
        ASSERT_EQ(textes.size(), 3);
        const PrimitiveDessin& logo = textes[2];
        EXPECT_EQ(logo.texte, QString(QChar(char16_t(0xF080))));
        EXPECT_EQ(logo.police.Name, QStringLiteral("VelmorA"));
        EXPECT_EQ(logo.couleur, 0x336699);
        EXPECT_NEAR(logo.police.Size, 5 * textes[1].police.Size / 0.8 / 1.2, 0.5) << "five times the text size";
        EXPECT_NEAR(logo.rectPixels.right(), textes[0].rectPixels.right(), 1.0) << "right-aligned with the caption";
        EXPECT_GE(logo.rectPixels.top(), textes[1].rectPixels.bottom() - 1) << "under the caption";
        ASSERT_EQ(zones.size(), 1u);
        EXPECT_EQ(zones[0].genre, 2);
        EXPECT_EQ(zones[0].item, -3);
        EXPECT_TRUE(logo.rectPixels.contains(surface->VersPixels(zones[0].centre)));
        EXPECT_GT(zones[0].rayon, 10.0f);
        EXPECT_GE(LimitesCartouche[1], surface->DepuisPixels(logo.rectPixels.bottomLeft()).y())
            << "the block's limit lies under the emblem";
    }
    ServicesDuDessin.MemoriserZoneClic = memoriser;
    OptionsVoisins::DefinirFichiers(110, ligne110);
    OptionsVoisins::DefinirFichiers(114, ligne114);
    CommandeFenetre = commandeFenetre;
    for (size_t i = 0; i < 3; ++i) Surfaces.fenetre[i] = m_images[i].get();
}

// The dispatch installs the title block: the whole title of a drawn natal chart writes its name.
TEST_F(CartoucheTest, InstalledForTheChartTitles)
{
    Dispatch::InstallerServices();
    EXPECT_TRUE(Dispatch::ServicesManquants().isEmpty()) << Dispatch::ServicesManquants().join(u',').toStdString();
    LangueChargee fr(1, QStringLiteral("FR"));
    OptInt[158] = 0;   // the title in the corners
    DialogueParametres(true);
    Dispatcher(78);
    // The name top left in bold, the date line bottom left, the place line bottom right.
    QPointF nom, date, lieu;
    for (const PrimitiveDessin& p : m_images[0]->Primitives()) {
        if (p.genre != PrimitiveDessin::Genre::Texte) continue;
        if (p.texte == QStringLiteral("Alpha") && p.police.Bold) nom = p.rectPixels.topLeft();
        if (p.texte == TI::FormeDateCartouche(0, true)) date = p.rectPixels.topLeft();
        if (p.texte == TI::FormePlaceCartouche(0)) lieu = p.rectPixels.topRight();
    }
    EXPECT_TRUE(nom.x() > 0 && nom.x() < 50 && nom.y() < 50) << nom.x() << ' ' << nom.y();
    EXPECT_TRUE(date.x() > 0 && date.x() < 50 && date.y() > 500) << date.x() << ' ' << date.y();
    EXPECT_TRUE(lieu.x() > 550 && lieu.y() > 500) << lieu.x() << ' ' << lieu.y();
}

}  // namespace

}  // namespace essai_cartouche
