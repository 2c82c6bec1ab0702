// What the table window and the chart tables give the other parts of the program, on the user's
// road with the program's own installers: a position split into its text and its glyph when the
// table's glyphs are in the second symbol font; a cell read back while the rulership index marks
// the cells of its school; a script's listing that carries the distances table of the chart; a
// point's place in the second display system after its position in a text.
//
// Reference values from references_tableaux_aspects.mjs (astronomy-engine 2.1.19; 15 March 1965,
// 13:30 UT, Paris), in degrees: Sun 354.7567, Moon 149.1388, Mercury 11.3377, Venus 347.7454,
// Mars 166.3650, Ascendant 127.6970, MC 19.2772.
//   Sun - Moon: 205.6179, folded 154.3821 (154°23', the Moon less than 180° ahead: reversed);
//   Sun - Mercury: 343.4190, folded 16.5810 (016°35', reversed); Mercury - Venus 23.5923 (023°36').

#include "TableauxEssai.h"
#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/GestionFontes.h"
#include "astro/FichiersEphemerides.h"
#include "core/FC.h"
#include "core/Restaurer.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "astro/AspectsVoisins.h"
#include "palette/Disponibilite.h"
#include "panels/forms/BoutonPanneau.h"
#include "panels/forms/FenetresPanneaux.h"
#include "shell/ActionsMenus.h"
#include "shell/ClassesCommandes.h"
#include "shell/Clavier.h"
#include "tables/ListesVilles.h"
#include "core/Ressources.h"
#include "windows/SourisCarte.h"
#include "texts/LecteurScript.h"
#include "texts/Abreviations.h"
#include "texts/ListeOrdonnee.h"
#include "drawing/Titres.h"
#include "shell/EtatDispatch.h"
#include "core/LangueTextes.h"
#include <QLabel>
#include <QMdiSubWindow>
#include <QMdiArea>
#include "core/forms/ZoneMdi.h"
#include "texts/Substitution.h"
#include "drawing/EtatDessin.h"
#include "platform/SurfaceImage.h"
#include "windows/FenetresCarte.h"
#include "help/forms/FenetreAide.h"
#include "tables/forms/ExportTableauFenetre.h"
#include "shell/PostMenu.h"

#include <QCryptographicHash>
#include <QFile>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTextBrowser>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <QAction>
#include "core/LigneCommande.h"
#include "windows/FrmCarte.h"

namespace essai_tableaux_services_fenetre {

namespace {

class ServicesFenetreTableau : public TableauxListes {
protected:
    // The table a command sent to the dispatcher opens in its window.
    static const GrilleTableau* Tableau(FrmPelwick& fenetre, int16_t commande)
    {
        Declencher(fenetre, commande);
        return GrilleCourante();
    }
};

// The name of house h (1..12) as the program writes it.
QString Maison(int16_t h)
{
    bool replier = false;
    int16_t flags = 0;
    return GestionOptions::NomMaison(replier, h, flags).Texte;
}

// "354°45'" or "24° 45'": degrees and minutes of a position cell; -1 when it holds none.
double DegresMinutes(const QString& t)
{
    static const QRegularExpression re(QStringLiteral("(\\d+)°\\s*(\\d+)'"));
    const QRegularExpressionMatch m = re.match(t);
    return m.hasMatch() ? m.captured(1).toDouble() + m.captured(2).toDouble() / 60 : -1;
}

}  // namespace

// The aspect table of the natal chart under start code 238 has the two points' positions: in a
// table whose glyphs are in the second symbol font each position is two cells, its text (the
// degrees) and its glyph (the sign), and each position has its glyph column, so that no cell of
// the row is lost; with the program's symbol font a position is one cell.
TEST_F(ServicesFenetreTableau, APositionIsSplitIntoItsTextAndItsGlyphWhenTheGlyphsHaveTheirOwnFont)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const Restaurer<int32_t> demarrage(CodeDemarrage);
        const Restaurer<int16_t> glyphes(OptInt[18]);
        const Restaurer<bool> fonte(FonteSymbolesA);
        CodeDemarrage = 238;
        OptInt[18] = 1;
        FonteSymbolesA = false;
        const GrilleTableau* g = Tableau(fenetre, 279);
        ASSERT_NE(g, nullptr);
        const GrilleTableau entiere = *g;
        FonteSymbolesA = true;
        g = Tableau(fenetre, 279);
        ASSERT_NE(g, nullptr);
        const GrilleTableau scindee = *g;
        // VUE_TABLEAU=path saves the split table's window, to look at.
        if (!qEnvironmentVariableIsEmpty("VUE_TABLEAU"))
            if (FrmDonne* f = FenetresTableau::Fenetre(FenetresTableau::Courante()))
                f->grab().save(qEnvironmentVariable("VUE_TABLEAU"));
        SCOPED_TRACE((Vider(entiere, 8) + u'\n' + Vider(scindee, 10)).toStdString());
        EXPECT_FALSE(entiere.fontesSeparees);
        EXPECT_TRUE(scindee.fontesSeparees);
        ASSERT_GT(entiere.lignes.size(), 2u);
        ASSERT_EQ(scindee.lignes.size(), entiere.lignes.size());
        // Whole: the first point, its position, the aspect, the second point, its position, the
        // orb, the applying mark. Split: each position is followed by its glyph.
        const auto glypheSeul = [&](size_t l, size_t c) {
            const QString glyphe = scindee.texte(l, c);
            EXPECT_FALSE(glyphe.isEmpty()) << l << ' ' << c;
            EXPECT_LE(glyphe.size(), 3) << l << ' ' << c;
            EXPECT_FALSE(glyphe.contains(QStringLiteral("@*"))) << l << ' ' << c;
        };
        const auto texteSeul = [&](size_t l, size_t cScindee, size_t cEntiere) {
            const QString deux = scindee.texte(l, cScindee);
            EXPECT_NEAR(DegresMinutes(deux), DegresMinutes(entiere.texte(l, cEntiere)), 1e-9) << l;
            EXPECT_FALSE(deux.contains(QStringLiteral("@&"))) << l;
            EXPECT_FALSE(deux.endsWith(u' ')) << l;
            EXPECT_FALSE(scindee.lignes[l][cScindee].symbole) << l;
        };
        int vues = 0;
        for (size_t l = 1; l < entiere.lignes.size(); ++l) {
            if (DegresMinutes(entiere.texte(l, 1)) < 0 || DegresMinutes(entiere.texte(l, 4)) < 0) continue;
            ++vues;
            EXPECT_EQ(scindee.texte(l, 0), entiere.texte(l, 0)) << l;
            texteSeul(l, 1, 1);
            glypheSeul(l, 2);
            EXPECT_EQ(scindee.texte(l, 3), entiere.texte(l, 2)) << l;   // the aspect
            EXPECT_EQ(scindee.texte(l, 4), entiere.texte(l, 3)) << l;   // the second point
            texteSeul(l, 5, 4);
            glypheSeul(l, 6);
            EXPECT_EQ(scindee.texte(l, 7), entiere.texte(l, 5)) << l;   // the orb
            EXPECT_EQ(scindee.texte(l, 8), entiere.texte(l, 6)) << l;   // the applying mark
            EXPECT_FALSE(entiere.texte(l, 5).isEmpty()) << l;
        }
        EXPECT_GT(vues, 3);
    });
}

// The rulership index (599) under the esoteric school's preset with start code 322 marks the cells
// of the rows that follow their column's sign by three and four: each is read back from the table
// being written and written again, underlined when it holds an aspect, a light grey blank when not.
// The same table without the start code is the reference of what each cell held.
TEST_F(ServicesFenetreTableau, TheRulershipIndexReadsBackTheCellsItMarks)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const Restaurer<int32_t> demarrage(CodeDemarrage);
        const Restaurer<int16_t> ecole(OptInt[92]);
        OptInt[92] = 23;
        CodeDemarrage = 0;
        const GrilleTableau* g = Tableau(fenetre, 599);
        ASSERT_NE(g, nullptr);
        const GrilleTableau simple = *g;
        CodeDemarrage = 322;
        g = Tableau(fenetre, 599);
        ASSERT_NE(g, nullptr);
        const GrilleTableau marquee = *g;
        SCOPED_TRACE((Vider(simple, 16) + u'\n' + Vider(marquee, 16)).toStdString());
        ASSERT_EQ(marquee.lignes.size(), simple.lignes.size());
        const int32_t grisClair = 230 | (230 << 8) | (230 << 16);
        int soulignees = 0, grises = 0;
        for (size_t l = 3; l < simple.lignes.size(); ++l)
            for (size_t c = 3; c <= 15; ++c) {
                const QString avant = simple.texte(l, c).trimmed(), apres = marquee.texte(l, c);
                const bool souligne = c < marquee.lignes[l].size() && marquee.lignes[l][c].souligne;
                const bool gris = c < marquee.lignes[l].size() && marquee.lignes[l][c].couleur == grisClair;
                if (souligne) {
                    // An underlined cell is the aspect the cell held, read back unchanged.
                    ++soulignees;
                    EXPECT_EQ(apres.trimmed(), avant) << l << ',' << c;
                    EXPECT_FALSE(avant.isEmpty()) << l << ',' << c;
                } else if (gris && apres == QStringLiteral(" ")) {
                    ++grises;
                    EXPECT_TRUE(avant.isEmpty()) << l << ',' << c;
                } else {
                    EXPECT_EQ(apres.trimmed(), avant) << l << ',' << c;
                }
            }
        // Two marked cells a column, in the rows of the twelve signs.
        EXPECT_GT(soulignees, 0);
        EXPECT_GT(soulignees + grises, 12);
    });
}

// A script's "DIS" line appends the chart line, the found points and the distances table of the
// two slots it names to a listing in the user's documents, under the command in force: 47 the
// longitude distances, 36 (the statistics listings) signed degrees with two decimals.
TEST_F(ServicesFenetreTableau, AScriptsListingCarriesTheDistancesTableOfTheChart)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const Restaurer<int16_t> courante(CommandeCourante), mode(ModeAffichage);
        struct Cas {
            int16_t commande;
            const char* soleilLune;
            const char* soleilMercure;
        } cas[] = {
            {47, "154°23-", "016°35-"},
            {36, "154.38", "016.58"},
        };
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.commande);
            const QString chemin = DossierDocuments + QStringLiteral("/distances.sta");
            QFile::remove(chemin);
            CommandeCourante = c.commande;
            SC::LireScriptTexte(0, QStringLiteral("# DIS\r\ndistances.sta,0,0\r\n"), QStringLiteral("essai.INT"));
            QFile f(chemin);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << chemin.toStdString();
            // The listing is written in the program's Windows code page.
            const QString texte = QString::fromLatin1(f.readAll());
            SCOPED_TRACE(texte.toStdString());
            // The header row names the planets; the Sun's row gives its distance to each.
            const QStringList lignes = texte.split(QRegularExpression(QStringLiteral("[\r\n]+")));
            QString soleil;
            for (const QString& l : lignes)
                if (l.trimmed().startsWith(QStringLiteral("Soleil"))) soleil = l;
            ASSERT_FALSE(soleil.isEmpty());
            EXPECT_TRUE(soleil.contains(QString::fromUtf8(c.soleilLune))) << soleil.toStdString();
            EXPECT_TRUE(soleil.contains(QString::fromUtf8(c.soleilMercure))) << soleil.toStdString();
            // The Sun with itself: the empty mark.
            EXPECT_TRUE(soleil.contains(u'.'));
            if (c.commande == 36) { EXPECT_FALSE(soleil.contains(u'°')); }
        }
    });
}

// A text's position of a point (&&01P) is followed by its place in the second display system of
// option 52: the house (1) or the mansion of 28 equal ones (3); nothing with the option at 0.
// The Sun of the day chart, 354.7567°, with equal houses from the Ascendant 127.6970°: house 8
// (354.7567 - 127.6970 = 227.06, the eighth sector of 30°); the mansion: 354.7567 / (360 / 28) =
// 27.59, the 28th.
TEST_F(ServicesFenetreTableau, ATextsPositionOfAPointIsFollowedByItsPlaceInTheSecondSystem)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const Restaurer<int16_t> option(OptInt[52]), reference(OptInt[53]), maisons(SystemeMaisonsSlot[0]),
            slot(SlotCourant);
        const auto cuspes = CuspesSlot;
        OptInt[53] = 0;
        SlotCourant = 0;
        SystemeMaisonsSlot[0] = 0;
        for (int h = 0; h < 12; ++h) CuspesSlot[0][size_t(h)] = FC::Normaliser360(127.6970 + 30 * h) * FC::Degre;
        QString r;
        OptInt[52] = 0;
        const QString seule = PO::SubstituerVariables(4, r, QStringLiteral("&&01P"));
        EXPECT_TRUE(seule.endsWith(QStringLiteral("Poissons"))) << seule.toStdString();
        OptInt[52] = 1;
        const QString maison = PO::SubstituerVariables(4, r, QStringLiteral("&&01P"));
        EXPECT_EQ(maison, seule + u' ' + Maison(8)) << maison.toStdString();
        OptInt[52] = 3;
        const QString demeure = PO::SubstituerVariables(4, r, QStringLiteral("&&01P"));
        EXPECT_EQ(demeure, seule + QStringLiteral(" 28")) << demeure.toStdString();
        CuspesSlot = cuspes;
    });
}

// The towns on the chart's angles (518) and the cycle starts of the palette's strip (619) wait
// for no part of the program.
TEST(ServicesFenetreTableauClasses, TheTownsAndCycleStartsCommandsNoLongerWait)
{
    for (const int c : {518, 619}) EXPECT_EQ(ClassesCommandes::PartieAttendue(c), 0) << c;
}

// The chart background menu's row of the cycle starts (the list of the palette strip's tab 4) is
// enabled, and choosing it draws the places where the planets began their cycles in the twelve
// months before the chart around the wheel: the window's list is of kind 4 and holds them.
TEST_F(ServicesFenetreTableau, TheCycleStartsRowOfTheChartMenuDrawsTheCycleStartsAroundTheChart)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        ASSERT_TRUE(Visual::RemplirMenuFond(Visual::ContexteCourant()));
        const auto& entree = Menu(MenuContextuel::Fond).Entrees.at(4);
        EXPECT_TRUE(entree.Visible);
        EXPECT_EQ(entree.Caption, Ressources::Texte(4078));
        std::unique_ptr<QMenu> menu(fenetre.ConstruireMenu(MenuContextuel::Fond, &fenetre));
        QAction* action = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == entree.Caption) action = a;
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        GenreListeAffichee = 0;
        action->trigger();
        QApplication::processEvents();
        EXPECT_EQ(GenreListeAffichee, 4);
        ASSERT_TRUE(ASP::ServicesVoisinsAspects.ListePointsFichier);
        EXPECT_FALSE(ASP::ServicesVoisinsAspects.ListePointsFichier().empty());
    });
}

// A fingerprint of the chart window's pictures, to tell whether a drawing changed them.
QByteArray EmpreinteFenetre()
{
    QCryptographicHash h(QCryptographicHash::Md5);
    for (SurfaceDessin* s : Surfaces.fenetre)
        if (auto* i = dynamic_cast<SurfaceImage*>(s))
            h.addData(QByteArrayView(reinterpret_cast<const char*>(i->Image().constBits()), i->Image().sizeInBytes()));
    return h.result();
}

// The coat of arms of the chart (436), from the palette as the dispatcher gets it and from the
// chart background menu (row 14). The planets of the day chart (references_tableaux_aspects.mjs,
// astronomy-engine 2.1.19, with Pluto 164.7748) in rank order: Mercury 11.34, Jupiter 52.35,
// Moon 149.14, Uranus 162.28, Pluto 164.77, Mars 166.37, Neptune 229.85, Saturn 339.67,
// Venus 347.75, Sun 354.76. The gaps above 48 degrees, Jupiter-Moon 96.79, Mars-Neptune 63.49 and
// Neptune-Saturn 109.82, are the only wide ones (Mercury-Jupiter, 41.01, has no neighbour within 12
// degrees of it): three groups, Moon to Mars (17.23 degrees wide, "P"), Neptune alone ("S"),
// Saturn to Jupiter (72.68, "P"). Pattern "PSP", code 21; the widest wide gap 109.82 is under 135,
// the widest group 72.68 is not above 90 and 72.68 / 17.23 is not under 1.6: emblem 21,
// "L'Enseigne" (text 4532).
TEST_F(ServicesFenetreTableau, TheChartsCoatOfArmsIsDrawnAndNamedFromThePaletteAndTheChartMenu)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        FrmCarte* carte = GestionCarte::FenetreCourante();
        ASSERT_NE(carte, nullptr);
        const QString nom = QStringLiteral(" (") + Ressources::Texte(4532) + u')';
        ASSERT_EQ(Ressources::Texte(4532), QStringLiteral("L'Enseigne"));
        const QString titre = carte->windowTitle();
        ASSERT_FALSE(titre.contains(nom));
        const QByteArray sansBlason = EmpreinteFenetre();

        // From the palette: drawn over the chart, named in the window's caption.
        EXPECT_TRUE(GestionRevaru::GetCommandeDisponible(false, 436));
        Declencher(fenetre, 436);
        EXPECT_EQ(carte->windowTitle(), titre + nom);
        const QByteArray blason = EmpreinteFenetre();
        EXPECT_NE(blason, sansBlason);
        // VUE_BLASON=path saves the chart window, to look at.
        if (!qEnvironmentVariableIsEmpty("VUE_BLASON")) carte->grab().save(qEnvironmentVariable("VUE_BLASON"));

        // A redraw of the window draws it again in place of the aspects, and names it once.
        Declencher(fenetre, 127);
        EXPECT_EQ(carte->windowTitle(), titre + nom);
        EXPECT_NE(EmpreinteFenetre(), sansBlason);

        // A new chart has no emblem until it is asked for again.
        Commande(78);
        EXPECT_FALSE(carte->windowTitle().contains(nom)) << carte->windowTitle().toStdString();
        EXPECT_EQ(EmpreinteFenetre(), sansBlason);

        // The chart background menu offers it where the palette does, and draws it.
        ASSERT_TRUE(Visual::RemplirMenuFond(Visual::ContexteCourant()));
        EXPECT_TRUE(Menu(MenuContextuel::Fond).Entrees.at(14).Visible);
        std::unique_ptr<QMenu> menu(fenetre.ConstruireMenu(MenuContextuel::Fond, &fenetre));
        QAction* action = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == Ressources::Texte(4135)) action = a;
        ASSERT_NE(action, nullptr);
        action->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(GestionCarte::FenetreCourante()->windowTitle().endsWith(nom))
            << GestionCarte::FenetreCourante()->windowTitle().toStdString();
        EXPECT_EQ(GestionCarte::FenetreCourante()->windowTitle().count(nom), 1);
        EXPECT_NE(EmpreinteFenetre(), sansBlason);
    });
}

// The planetary pattern (496, start code 159): the pattern's text joins the caption and its group
// is shaded over the chart, again at each redraw of the window. On 5 February 1962, 12:00 in Paris
// (11:00 UT), with the ten planets shown (astronomy-engine 2.1.19: Uranus 149.0286, Pluto 159.4143,
// Neptune 223.4681, Mars 302.7160, Saturn 303.8591, Sun 316.1710, Mercury 316.3812, Venus 318.3417,
// Jupiter 318.7221, Moon 322.5213): the empty arc from the Moon to Uranus is 186.51 degrees, at
// least 180, and the larger end gap (Uranus-Pluto, 10.39) is far under 100: a bowl over
// 360 - 186.51 = 173 degrees.
TEST_F(ServicesFenetreTableau, TheHumanisticFiguresShadeThePatternAndNameIt)
{
    const QString ligne =
        QStringLiteral("Raroza*Jean,1962020512.00,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");
    Demarrer(ligne, [](FrmPelwick& fenetre) {
        const Restaurer<int32_t> demarrage(CodeDemarrage);
        const Restaurer<QString> points(OptStr[10]);
        FrmCarte* carte = GestionCarte::FenetreCourante();
        ASSERT_NE(carte, nullptr);
        EXPECT_FALSE(GestionRevaru::GetCommandeDisponible(false, 496)) << "start code 159 only";
        CodeDemarrage = 159;
        OptStr[10] = QString(10, u'2') + QString(37, u'0');
        Commande(78);
        ASSERT_TRUE(GestionRevaru::GetCommandeDisponible(false, 496));
        const QByteArray avant = EmpreinteFenetre();
        Declencher(fenetre, 496);
        const QString legende = carte->windowTitle();
        EXPECT_TRUE(legende.contains(QStringLiteral(" Le Bol "))) << legende.toStdString();
        EXPECT_TRUE(legende.contains(QStringLiteral("regroupées sur 173°"))) << legende.toStdString();
        EXPECT_NE(EmpreinteFenetre(), avant);
        // VUE_FIGURE=path saves the chart window, to look at.
        if (!qEnvironmentVariableIsEmpty("VUE_FIGURE")) carte->grab().save(qEnvironmentVariable("VUE_FIGURE"));
        Declencher(fenetre, 127);
        EXPECT_EQ(carte->windowTitle(), legende);
        EXPECT_NE(EmpreinteFenetre(), avant);
    });
}

// The towns whose geodetic MC is in aspect with the chart's angles (518), from the dispatcher as
// the palette and the command list send it. The table is of the chosen points' kind: the town, the
// arc between its MC and the angle (the column headed "Aspect"), the angle (AS, MC, DS, FC), then
// "g" or "d" by the side of the town's MC.
//
// Independent references:
// - the chart's angles from astronomy-engine (Ascendant 127.6970, MC 19.2772; so the Descendant
//   307.6970 and the IC 199.2772);
// - each town's geodetic MC from its east longitude in the atlas source (datagen/geo/villes.tsv,
//   GeoNames), with the right ascension of the MC equal to the longitude (Sepharial's geodetic
//   equivalents: Greenwich has 0 Aries on its MC) and tan MC = tan RAMC / cos e, e the mean
//   obliquity of J2000, 23°26'21.448" (IAU 1976);
// - the aspect angles of the search's families: the twelfths, the eighths (45, 135), the tenths
//   (36, 72, 108, 144), the ninths (40, 80, 160) and the sevenths (360/7, 720/7, 1080/7).
TEST_F(ServicesFenetreTableau, TheTownsTableGivesTheTownsWhoseMCMeetsAnAngleOfTheChart)
{
    // The geodetic MCs of the towns of a million inhabitants or more, by name (a name may repeat).
    std::multimap<QString, double> mc;
    {
        QFile f(QStringLiteral(VELMOR_SOURCE_DIR "/datagen/geo/villes.tsv"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        const QStringList entete = QString::fromUtf8(f.readLine()).trimmed().split(u'\t');
        const qsizetype nom = entete.indexOf(QStringLiteral("nom")), lon = entete.indexOf(QStringLiteral("lon")),
                        pop = entete.indexOf(QStringLiteral("population"));
        ASSERT_GE(std::min({nom, lon, pop}), 0);
        const double e = (23 + 26.0 / 60 + 21.448 / 3600) * M_PI / 180;
        while (!f.atEnd()) {
            const QStringList c = QString::fromUtf8(f.readLine()).split(u'\t');
            if (c.size() <= std::max({nom, lon, pop}) || c[pop].toLongLong() < 1000000) continue;
            const double ramc = c[lon].toDouble() * M_PI / 180;
            mc.emplace(c[nom],
                       std::fmod(std::atan2(std::sin(ramc), std::cos(ramc) * std::cos(e)) * 180 / M_PI + 360, 360));
        }
    }
    ASSERT_GT(mc.size(), 300u);
    const std::map<QString, double> angles{{QStringLiteral("AS"), 127.6970}, {QStringLiteral("MC"), 19.2772},
                                           {QStringLiteral("DS"), 307.6970}, {QStringLiteral("FC"), 199.2772}};
    std::vector<double> aspects;
    for (int n : {12, 8, 10, 9, 7})
        for (int k = 0; k <= n / 2; ++k) aspects.push_back(360.0 * k / n);
    // Signed arc from the angle to the town's MC, in [-180, 180).
    const auto arc = [](double mcVille, double angle) { return std::fmod(mcVille - angle + 540.0, 360.0) - 180.0; };

    Demarrer(kJour, [&](FrmPelwick& fenetre) {
        const GrilleTableau* g = Tableau(fenetre, 518);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(CommandeTableau, 518);
        SCOPED_TRACE(Vider(*g).toStdString());
        EXPECT_EQ(g->texte(0, 1), QStringLiteral("Aspect"));
        EXPECT_EQ(g->texte(0, 3), QStringLiteral("g d"));
        static const QRegularExpression re(QStringLiteral("^(\\d+)°(\\d\\d)$"));
        std::set<std::pair<QString, QString>> lues;
        for (size_t l = 1; l < g->lignes.size(); ++l) {
            const QString ville = g->texte(l, 0), angle = g->texte(l, 2), cote = g->texte(l, 3);
            SCOPED_TRACE((ville + u' ' + angle).toStdString());
            ASSERT_TRUE(angles.count(angle));
            const QRegularExpressionMatch m = re.match(g->texte(l, 1));
            ASSERT_TRUE(m.hasMatch()) << g->texte(l, 1).toStdString();
            const double lu = m.captured(1).toDouble() + m.captured(2).toDouble() / 60;
            // The arc read is that of one of the towns of this name, to the minute, on the side
            // the row gives.
            bool trouve = false;
            for (auto [i, fin] = mc.equal_range(ville); i != fin && !trouve; ++i) {
                const double d = arc(i->second, angles.at(angle));
                trouve = std::fabs(std::fabs(d) - lu) < 1.5 / 60 &&
                         cote == (d > 0 ? QStringLiteral("d") : QStringLiteral("g"));
            }
            EXPECT_TRUE(trouve) << g->texte(l, 1).toStdString() << ' ' << cote.toStdString();
            // Every row is an aspect: the arc is within the orb of one of the aspect angles.
            double ecart = 360;
            for (const double a : aspects) ecart = std::min(ecart, std::fabs(lu - a));
            EXPECT_LE(ecart, 2.0) << lu;
            lues.emplace(ville, angle);
        }
        EXPECT_GT(lues.size(), 100u);
        // Every town of the list is searched: each conjunction, opposition, square, trine and
        // sextile within 1.5° of an angle has its row.
        int majeurs = 0;
        for (const auto& [ville, mcVille] : mc)
            for (const auto& [angle, longitude] : angles) {
                const double d = std::fabs(arc(mcVille, longitude));
                for (const double a : {0.0, 60.0, 90.0, 120.0, 180.0})
                    if (std::fabs(d - a) < 1.5) {
                        ++majeurs;
                        EXPECT_TRUE(lues.count({ville, angle}))
                            << ville.toStdString() << ' ' << angle.toStdString() << ' ' << d;
                    }
            }
        EXPECT_GT(majeurs, 20);
        // Stockholm (18.06871 E) has its MC 18' past the chart's MC.
        int stockholm = Ligne(*g, QStringLiteral("Stockholm"));
        while (stockholm > 0 && g->texte(size_t(stockholm), 2) != QStringLiteral("MC"))
            stockholm = Ligne(*g, QStringLiteral("Stockholm"), stockholm + 1);
        ASSERT_GT(stockholm, 0);
        EXPECT_EQ(g->texte(size_t(stockholm), 1), QString::fromUtf8("0°18"));
        EXPECT_EQ(g->texte(size_t(stockholm), 3), QStringLiteral("d"));
    });
}


// The e-mail of a table window (515) offers the window's caption lines as its message: the names
// line, the technique name and the data lines above the grid, each on its line; the picture of
// the table goes with it.
TEST_F(ServicesFenetreTableau, ATablesEmailCarriesTheWindowsCaptionLines)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const Restaurer<int16_t> date(OptInt[67]);
        OptInt[67] = 0;
        const GrilleTableau* g = Tableau(fenetre, 279);
        ASSERT_NE(g, nullptr);
        FrmDonne* f = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(f, nullptr);
        QString attendu;
        for (const QString& t : {g->enTete.noms, g->enTete.nomTechnique})
            if (!t.isEmpty()) attendu += t + QStringLiteral("\r\n");
        for (const QLabel* l : f->LibData)
            if (!l->text().isEmpty()) attendu += l->text() + QStringLiteral("\r\n");
        ASSERT_TRUE(attendu.contains(QStringLiteral("Raroza"))) << attendu.toStdString();
        QString message, piece;
        const auto envoi = ServicesDispatch.EnvoyerParEmail;
        ServicesDispatch.EnvoyerParEmail = [&](const QString& chemin, const QString& m) {
            piece = chemin;
            message = m;
        };
        FenetreCarteActive = false;
        CommandeCourante = 515;
        AS::ExecuterCommande();
        ServicesDispatch.EnvoyerParEmail = envoi;
        EXPECT_TRUE(piece.endsWith(QStringLiteral(".jpg"))) << piece.toStdString();
        EXPECT_EQ(message, attendu);
    });
}

// A key of the Uranian modules in the paragraph list: its points' two-letter codes, a "°" mark
// followed by the technique of chart level 0 and a "^" mark by that of level 2 in parentheses
// (here the secondary directions and the transits); an empty level adds nothing.
TEST_F(ServicesFenetreTableau, AUranianKeysLevelMarksNameTheirCharts)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const auto niveaux = CommandesNiveaux;
        const Restaurer<int16_t> famille(FamilleTextes), choisie(LangueTextesChoisie);
        GestionShowTextes::InitAbreviations(1);
        LangueTextesChoisie = 0;
        FamilleTextes = 3;
        CommandesNiveaux[0] = 395;
        CommandesNiveaux[2] = 345;
        const QString natal = TI::DescriptionTechnique(SlotCourant, 395);
        ASSERT_FALSE(natal.isEmpty());
        ListeOrdonnee::Modele m;
        m.RemplirClefs({QString::fromUtf8("SOL\u00b0LUN^")});
        EXPECT_EQ(m.Lignes()[0].texte, QStringLiteral("SO (") + natal + QStringLiteral(")LU"));
        CommandesNiveaux[2] = 186;
        const QString transits = TI::DescriptionTechnique(SlotCourant, 186);
        ASSERT_FALSE(transits.isEmpty());
        m.RemplirClefs({QString::fromUtf8("SOL\u00b0LUN^")});
        EXPECT_EQ(m.Lignes()[0].texte,
                  QStringLiteral("SO (") + natal + QStringLiteral(")LU (") + transits + QStringLiteral(")"));
        CommandesNiveaux = niveaux;
    });
}


// The midpoint list of a dial point (the point's pop-up menu) opens a table window of its own;
// under start code 361 it takes the place of the current table window, which becomes a midpoint
// list: no window more, the same slot, its rows the midpoints of the Sun.
TEST_F(ServicesFenetreTableau, UnderStartCode361TheMidpointListReplacesTheCurrentTable)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        const Restaurer<int32_t> code(CodeDemarrage);
        const QString formule = QStringLiteral("00+01+02+03+04+05+06+07+08+09+");
        ASSERT_TRUE(ServicesActionsMenus.ListerMiPoints);
        for (const int32_t demarrage : {361, 0}) {
            SCOPED_TRACE(demarrage);
            ASSERT_NE(Tableau(fenetre, 279), nullptr);
            const int16_t courante = FenetresTableau::Courante();
            const int ouvertes = FenetresTableau::NombreOuvertes();
            ASSERT_EQ(FenetresTableau::DescripteurSlot(courante).genre, 279);
            CodeDemarrage = demarrage;
            ServicesActionsMenus.ListerMiPoints(OptSimple[10], 2 * FC::Pi, 0, formule, 3, QStringLiteral("Mi-points"));
            QApplication::processEvents();
            CodeDemarrage = 0;
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(g->texte(0, 3), QStringLiteral("Mi-points"));
            EXPECT_GT(g->lignes.size(), 1u);
            // The user reads the number, the midpoint under the menu item's caption, its position
            // and its orb; the formula key and the point codes stay in the rows, hidden.
            FrmDonne* t = FenetresTableau::Fenetre(FenetresTableau::Courante());
            ASSERT_NE(t, nullptr);
            QStringList colonnes;
            for (int c = 0; c < t->Grid1->model()->columnCount(); ++c)
                if (!t->Grid1->isColumnHidden(c))
                    colonnes << t->Grid1->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            EXPECT_EQ(colonnes.join(u'|').toStdString(), "N\u00b0|Mi-points|MiPoints|Orbe");
            EXPECT_FALSE(g->texte(1, 2).isEmpty()) << "the hidden codes are still in the row";
            EXPECT_EQ(FenetresTableau::DescripteurSlot(FenetresTableau::Courante()).genre, 507);
            EXPECT_FALSE(FenetresTableau::RecalculEnPlace());
            if (demarrage == 361) {
                EXPECT_EQ(FenetresTableau::NombreOuvertes(), ouvertes);
                EXPECT_EQ(FenetresTableau::Courante(), courante);
            } else {
                EXPECT_EQ(FenetresTableau::NombreOuvertes(), ouvertes + 1);
                EXPECT_NE(FenetresTableau::Courante(), courante);
                EXPECT_EQ(FenetresTableau::DescripteurSlot(courante).genre, 279) << "the table stays";
            }
            FenetresTableau::FermerTout();
        }
    });
}

// A table whose producer wrote only its header row comes up in its window saying "Aucune donnée"
// in row 1, and the program beeps; a table with one data row shows it without a beep.
TEST_F(ServicesFenetreTableau, ATableWithoutDataRowsSaysSoAndBeeps)
{
    Demarrer(kJour, [](FrmPelwick&) {
        const Restaurer<int16_t> mode(ModeAffichage);
        int bips = 0;
        const auto bip = ServicesDispatch.Bip;
        ServicesDispatch.Bip = [&bips] { ++bips; };
        for (const bool donnees : {false, true}) {
            SCOPED_TRACE(donnees);
            bips = 0;
            ModeAffichage = 1;
            GestionGrille::InitColonnesTableau(2, 0, 0);
            GestionGrille::OuvrirTableau(QStringLiteral("Essai"));
            GestionGrille::AjouterCelluleTexte(QStringLiteral("Nom"));
            GestionGrille::AjouterCelluleTexte(QStringLiteral("Valeur"), true);
            if (donnees) {
                GestionGrille::AjouterCelluleTexte(QStringLiteral("Soleil"));
                GestionGrille::AjouterCelluleTexte(QStringLiteral("12"), true);
            }
            GestionGrille::TerminerTableau();
            QApplication::processEvents();
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            ASSERT_EQ(g->lignes.size(), 2u);
            EXPECT_EQ(g->texte(1, 0), donnees ? QStringLiteral("Soleil") : Ressources::Texte(1930));
            EXPECT_EQ(bips, donnees ? 0 : 1);
            FenetresTableau::FermerTout();
        }
        ServicesDispatch.Bip = bip;
    });
}

// Closing the last open table window brings the current chart window to the front, whichever
// window the window system would have made active; closing one of two table windows leaves the
// other in front.
TEST_F(ServicesFenetreTableau, ClosingTheLastTableWindowBringsTheChartWindowToTheFront)
{
    Demarrer(kJour, [](FrmPelwick&) {
        QMdiSubWindow* carte = ZoneMdiPrincipale ? ZoneMdiPrincipale->activeSubWindow() : nullptr;
        ASSERT_NE(carte, nullptr);
        ASSERT_NE(dynamic_cast<FrmCarte*>(carte->widget()), nullptr);
        auto ouvrir = [](const QString& titre) {
            ModeAffichage = 1;
            GestionGrille::InitColonnesTableau(2, 0, 0);
            GestionGrille::OuvrirTableau(titre);
            GestionGrille::AjouterCelluleTexte(QStringLiteral("Nom"));
            GestionGrille::AjouterCelluleTexte(QStringLiteral("Valeur"), true);
            GestionGrille::AjouterCelluleTexte(QStringLiteral("Soleil"));
            GestionGrille::AjouterCelluleTexte(QStringLiteral("12"), true);
            GestionGrille::TerminerTableau();
            QApplication::processEvents();
            return FenetresTableau::Fenetre(FenetresTableau::Courante());
        };
        const Restaurer<int16_t> mode(ModeAffichage);
        FrmDonne* premier = ouvrir(QStringLiteral("Essai 1"));
        FrmDonne* second = ouvrir(QStringLiteral("Essai 2"));
        ASSERT_NE(premier, nullptr);
        ASSERT_NE(second, nullptr);
        ASSERT_NE(premier, second);
        // Another window made active after the tables: the window system would come back to it.
        auto* autre = ZoneMdiPrincipale->addSubWindow(new QWidget);
        autre->setAttribute(Qt::WA_DeleteOnClose);
        autre->show();
        QMdiSubWindow* cadrePremier = qobject_cast<QMdiSubWindow*>(premier->parentWidget());
        ASSERT_NE(cadrePremier, nullptr);
        ZoneMdiPrincipale->setActiveSubWindow(cadrePremier);
        ZoneMdiPrincipale->setActiveSubWindow(autre);
        qobject_cast<QMdiSubWindow*>(second->parentWidget())->close();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        EXPECT_NE(ZoneMdiPrincipale->activeSubWindow(), carte) << "one table window is still open";
        ZoneMdiPrincipale->setActiveSubWindow(autre);
        cadrePremier->close();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        EXPECT_EQ(ZoneMdiPrincipale->activeSubWindow(), carte);
        autre->close();
    });
}

// F1 on a table window opens the help of the command that made its table, whatever command ran
// since and whichever table window was opened last: here the Ashtakavargas table (429) and the
// positions table (56). A command without a row of its own in the topic table (help/donnees/
// SujetsAide.tsv) opens the page named by its number.
TEST_F(ServicesFenetreTableau, F1OnATableWindowOpensTheHelpOfTheCommandThatMadeItsTable)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        Declencher(fenetre, 429);
        FrmDonne* ashtakavargas = FenetresTableau::Fenetre(FenetresTableau::Courante());
        Declencher(fenetre, 56);
        FrmDonne* positions = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(ashtakavargas, nullptr);
        ASSERT_NE(positions, nullptr);
        ASSERT_NE(ashtakavargas, positions);
        const auto fermer = qScopeGuard([] {
            if (FenetreAide* a = FenetreAide::Ouverte()) a->close();
            FenetresTableau::FermerTout();
        });
        // The pages' titles are the commands' names in the command table (shell/donnees/Commandes.tsv).
        struct Cas {
            FrmDonne* f;
            QString page, titre;
        };
        const Cas cas[] = {{ashtakavargas, QStringLiteral("429.htm"), QStringLiteral("Ashtakavargas")},
                           {positions, QStringLiteral("56.htm"), QStringLiteral("Positions")}};
        for (const auto& [f, page, titre] : cas) {
            SCOPED_TRACE(page.toStdString());
            if (auto* sous = qobject_cast<QMdiSubWindow*>(f->parentWidget()))
                ZoneMdiPrincipale->setActiveSubWindow(sous);
            QApplication::processEvents();
            // F1 on the grid and on the window itself; the last command run stays the positions
            // table's, as when the user only clicks.
            for (QWidget* w : {static_cast<QWidget*>(f->Grid1), static_cast<QWidget*>(f)}) {
                SCOPED_TRACE(w->objectName().toStdString());
                CommandeCourante = 56;
                if (FenetreAide* a = FenetreAide::Ouverte()) a->close();
                QTest::keyClick(w, Qt::Key_F1);
                FenetreAide* a = FenetreAide::Ouverte();
                ASSERT_NE(a, nullptr);
                ASSERT_TRUE(a->isVisible());
                EXPECT_EQ(QFileInfo(a->Navigateur()->source().toLocalFile()).fileName().toStdString(),
                          page.toStdString());
                EXPECT_EQ(a->Navigateur()->documentTitle().toStdString(), titre.toStdString());
                EXPECT_FALSE(a->Message()->isVisible()) << qPrintable(a->Message()->text());
            }
        }
    });
}

// The text copy of a table ends with the horary question only when the table was made from a
// horary chart: a positions table of the natal chart copied after a horary chart was opened ends
// with its last row, the same table of the horary chart with the question.
TEST_F(ServicesFenetreTableau, OnlyATableOfAHoraryChartEndsWithItsQuestion)
{
    Demarrer(kJour, [this](FrmPelwick& fenetre) {
        const Restaurer<int16_t> options(OptInt[225]);
        const Restaurer<QString> question(QuestionHoraire);
        OptInt[225] = 0;
        Declencher(fenetre, 56);
        FrmDonne* natal = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(natal, nullptr);
        Commande(339);
        ASSERT_EQ(CommandeFenetre, 339);
        QuestionHoraire = QStringLiteral("Partirai-je ?");
        Declencher(fenetre, 56);
        FrmDonne* horaire = FenetresTableau::Fenetre(FenetresTableau::Courante());
        ASSERT_NE(horaire, nullptr);
        ASSERT_NE(horaire, natal);
        const auto fermer = qScopeGuard([] { FenetresTableau::FermerTout(); });
        for (FrmDonne* f : {natal, horaire}) {
            SCOPED_TRACE(f == natal ? "natal" : "horary");
            if (auto* sous = qobject_cast<QMdiSubWindow*>(f->parentWidget()))
                ZoneMdiPrincipale->setActiveSubWindow(sous);
            QApplication::processEvents();
            ExportTableauFenetre::CopierTexte(*f);
            const QStringList lignes =
                QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
            ASSERT_GE(lignes.size(), 3);
            const GrilleTableau& g = f->Modele().grille();
            if (f == natal) {
                EXPECT_NE(lignes.last().toStdString(), QuestionHoraire.toStdString());
                EXPECT_TRUE(lignes.last().startsWith(g.texte(g.lignes.size() - 1, 0))) << lignes.last().toStdString();
            } else {
                EXPECT_EQ(lignes.last().toStdString(), "Partirai-je ?");
            }
        }
    });
}

}  // namespace essai_tableaux_services_fenetre
