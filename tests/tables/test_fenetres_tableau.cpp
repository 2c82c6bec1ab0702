// The table windows offscreen: ten slots, the eleventh table in the slot after the current one, a
// closed window's slot taken again first; a click on an underlined header sorts by it and a second
// click turns the order; the grid rendered whole to a picture.
#include "LangueTableaux.h"

#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/DialoguesCommuns.h"
#include "core/LigneCommande.h"
#include "core/forms/ZoneMdi.h"
#include "shell/Attente.h"
#include "tables/TriGrille.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"

#include <QApplication>
#include <QDate>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMdiArea>
#include <QTest>

#include <algorithm>

#include <gtest/gtest.h>

namespace essai_fenetres_tableau {

namespace {

// The widget application object comes from the executable's environment (environnement.cpp).
class FenetresTableauTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        FenetresTableau::FermerTout();
        QApplication::processEvents();
    }
};

// A two-column table: its header (underlined, so sortable) and its rows.
GrilleTableau Table(const QString& titre, int16_t commande, const std::vector<std::pair<QString, QString>>& lignes,
                    std::vector<int16_t> codes = {59, 4},
                    const std::pair<QString, QString>& entete = {QStringLiteral("Point"), QStringLiteral("Orbe")})
{
    GrilleTableau g;
    g.titre = titre;
    g.commande = commande;
    g.codes = std::move(codes);
    g.alignements = {0, 1};
    CelluleGrille a, b;
    a.texte = entete.first;
    b.texte = entete.second;
    a.souligne = b.souligne = true;
    g.lignes.push_back({a, b});
    for (const auto& [x, y] : lignes) {
        CelluleGrille c, d;
        c.texte = x;
        d.texte = y;
        g.lignes.push_back({c, d});
    }
    return g;
}

QStringList Colonne0(const FrmDonne& f)
{
    QStringList r;
    for (int i = 0; i < f.Modele().rowCount(); ++i) r << f.Modele().index(i, 0).data().toString();
    return r;
}

TEST_F(FenetresTableauTest, TenSlotsThenTheSlotAfterTheCurrentAndClosedSlotsFirst)
{
    ASSERT_EQ(FenetresTableau::Marques(), QStringLiteral("----------"));
    for (int i = 0; i < 10; ++i) FenetresTableau::Montrer(Table(QStringLiteral("T%1").arg(i), 61, {{"a", "1"}}));
    EXPECT_EQ(FenetresTableau::Marques(), QStringLiteral("1111111111"));
    EXPECT_EQ(FenetresTableau::NombreOuvertes(), 10);
    EXPECT_EQ(FenetresTableau::Courante(), 9);

    // The eleventh: after slot 9 (the highest created) the turn goes back to slot 0.
    FenetresTableau::Montrer(Table(QStringLiteral("T10"), 62, {{"a", "1"}}));
    QApplication::processEvents();
    EXPECT_EQ(FenetresTableau::Courante(), 0);
    EXPECT_EQ(FenetresTableau::NombreOuvertes(), 10);
    ASSERT_NE(FenetresTableau::Fenetre(0), nullptr);
    EXPECT_EQ(FenetresTableau::Fenetre(0)->windowTitle(), QStringLiteral("T10"));
    EXPECT_EQ(FenetresTableau::DescripteurSlot(0).genre, 62);

    // A window clicked last (slot 4) is followed by slot 5.
    FenetresTableau::DefinirCourante(4);
    FenetresTableau::Montrer(Table(QStringLiteral("T11"), 61, {{"a", "1"}}));
    QApplication::processEvents();
    EXPECT_EQ(FenetresTableau::Courante(), 5);
    EXPECT_EQ(FenetresTableau::Fenetre(5)->windowTitle(), QStringLiteral("T11"));

    // The user closes slot 2: its mark becomes "+" and the next table takes it.
    FenetresTableau::Fenetre(2)->close();
    QApplication::processEvents();
    EXPECT_EQ(FenetresTableau::Marques(), QStringLiteral("11+1111111"));
    EXPECT_EQ(FenetresTableau::NombreOuvertes(), 9);
    FenetresTableau::Montrer(Table(QStringLiteral("T12"), 61, {{"a", "1"}}));
    EXPECT_EQ(FenetresTableau::Courante(), 2);
    EXPECT_EQ(FenetresTableau::Marques(), QStringLiteral("1111111111"));
    EXPECT_EQ(FenetresTableau::NombreOuvertes(), 10);
}

TEST_F(FenetresTableauTest, AHeaderClickSortsAndASecondClickTurnsTheOrder)
{
    SensTri = false;
    FrmDonne* f = FenetresTableau::Montrer(
        Table(QStringLiteral("Aspects"), 61, {{"Mars", "5,5"}, {"Venus", "0°45"}, {"Sun", "2"}}));
    ASSERT_NE(f, nullptr);
    f->show();
    QApplication::processEvents();
    EXPECT_EQ(Colonne0(*f), (QStringList{"Mars", "Venus", "Sun"}));
    QHeaderView* h = f->Grid1->horizontalHeader();
    const QPoint centre(h->sectionViewportPosition(1) + h->sectionSize(1) / 2, h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(Colonne0(*f), (QStringList{"Venus", "Sun", "Mars"}));
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(Colonne0(*f), (QStringList{"Mars", "Sun", "Venus"}));
    EXPECT_EQ(f->Modele().headerData(1, Qt::Horizontal).toString(), QStringLiteral("Orbe"));
}

TEST_F(FenetresTableauTest, UnderStartCode214EveryTableWithDataEndsWithABracketsRow)
{
    LangueTableaux langue(2);
    ASSERT_TRUE(langue.charge);
    const int32_t code = CodeDemarrage;
    CodeDemarrage = 214;
    GrilleTableau g = Table(QStringLiteral("Texte"), 61, {{QStringLiteral("Sun"), QStringLiteral("1")},
                                                          {QStringLiteral("Moon"), QStringLiteral("2")}});
    EXPECT_FALSE(GestionGrille::FinirGrille(g));
    GrilleTableau vide = Table(QStringLiteral("Vide"), 61, {});
    EXPECT_TRUE(GestionGrille::FinirGrille(vide));
    CodeDemarrage = code;
    FrmDonne* f = FenetresTableau::Montrer(std::move(g));
    ASSERT_EQ(f->Modele().rowCount(), 3);
    EXPECT_EQ(Colonne0(*f), (QStringList{"Sun", "Moon", "[]"}));
    EXPECT_EQ(f->Modele().index(2, 1).data().toString(), QString());
    // An empty table says so and gets no brackets.
    ASSERT_EQ(vide.lignes.size(), 2u);
    EXPECT_EQ(vide.lignes[1][0].texte, QStringLiteral("No data"));
    FenetresTableau::FermerTout();
}

TEST_F(FenetresTableauTest, AnEmptyTableShowsNoDataAndTheGridRendersToAPicture)
{
    LangueTableaux langue(2);
    ASSERT_TRUE(langue.charge);
    GrilleTableau g = Table(QStringLiteral("Vide"), 61, {});
    GestionGrille::FinirGrille(g);
    FrmDonne* f = FenetresTableau::Montrer(std::move(g));
    ASSERT_EQ(f->Modele().rowCount(), 1);
    EXPECT_EQ(f->Modele().index(0, 0).data().toString(), QStringLiteral("No data"));
    const QImage image = f->ImageGrille();
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 20);
    int sombres = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100) ++sombres;
    EXPECT_GT(sombres, 10); // the texts were drawn
}

// A redisplay of a table kind replaces the windows of that kind by one window in the place of
// the first; asked for the same chart, it leaves a window that already shows it.
TEST_F(FenetresTableauTest, ARedisplayReplacesTheWindowsOfItsKind)
{
    FenetresTableau::FermerTout();
    const int ouvertes = FenetresTableau::NombreOuvertes();
    FrmDonne* a = FenetresTableau::Montrer(Table(QStringLiteral("A"), 61, {{"a", "1"}}));
    const int16_t slotA = FenetresTableau::Courante();
    FenetresTableau::Montrer(Table(QStringLiteral("B"), 62, {{"b", "1"}}));
    const int16_t slotB = FenetresTableau::Courante();
    FenetresTableau::Montrer(Table(QStringLiteral("C"), 61, {{"c", "1"}}));
    const int16_t slotC = FenetresTableau::Courante();
    a->move(37, 41);
    ASSERT_EQ(FenetresTableau::NombreOuvertes(), ouvertes + 3);

    EXPECT_FALSE(FenetresTableau::Remplacer(62, true, Table(QStringLiteral("B2"), 62, {{"b", "2"}})));
    EXPECT_EQ(FenetresTableau::Fenetre(slotB)->windowTitle(), QStringLiteral("B"));

    EXPECT_TRUE(FenetresTableau::Remplacer(61, false, Table(QStringLiteral("D"), 61, {{"d", "1"}})));
    QApplication::processEvents();
    EXPECT_EQ(FenetresTableau::NombreOuvertes(), ouvertes + 2);
    EXPECT_EQ(FenetresTableau::Courante(), slotA);
    ASSERT_NE(FenetresTableau::Fenetre(slotA), nullptr);
    EXPECT_EQ(FenetresTableau::Fenetre(slotA)->windowTitle(), QStringLiteral("D"));
    EXPECT_EQ(FenetresTableau::Fenetre(slotA)->pos(), QPoint(37, 41));
    EXPECT_EQ(FenetresTableau::Fenetre(slotC), nullptr);
    EXPECT_EQ(FenetresTableau::Marques().at(slotC), u'+');
    EXPECT_EQ(FenetresTableau::Marques().at(slotA), u'1');
}

// The busy state takes the input of the open table windows: the command layer reads their marks,
// which follow the windows as they open and close, and asks for exactly the open ones.
TEST_F(FenetresTableauTest, ALongRunTakesTheInputOfTheOpenTableWindowsOnly)
{
    FenetresTableau::FermerTout();
    QApplication::processEvents();
    FenetresTableau::Montrer(Table(QStringLiteral("A"), 61, {{"a", "1"}}));
    const int16_t slotA = FenetresTableau::Courante();
    FrmDonne* b = FenetresTableau::Montrer(Table(QStringLiteral("B"), 62, {{"b", "1"}}));
    const int16_t slotB = FenetresTableau::Courante();
    EXPECT_EQ(FenetresTableauOuvertes, FenetresTableau::Marques());
    EXPECT_EQ(FenetresTableauOuvertes.at(slotA), u'1');
    EXPECT_EQ(FenetresTableauOuvertes.at(slotB), u'1');
    b->close();
    QApplication::processEvents();
    EXPECT_EQ(FenetresTableauOuvertes.at(slotB), u'+') << "a closed window takes no part";
    EXPECT_EQ(FenetresTableauOuvertes, FenetresTableau::Marques());

    std::vector<std::pair<int16_t, bool>> tableaux;
    const Attente::ServicesAttente avant = Attente::Services;
    Attente::Services = {};
    Attente::Services.ActiverFenetre = [&](Attente::Fenetre g, int16_t i, bool a) {
        if (g == Attente::Fenetre::Tableau) tableaux.push_back({i, a});
    };
    const int16_t mode = ModeAffichage;
    ModeAffichage = 0;
    AS::GestionAttente(-1, false);
    AS::GestionAttente(0, false);
    ModeAffichage = mode;
    Attente::Services = avant;
    const std::vector<std::pair<int16_t, bool>> attendu{{slotA, false}, {slotA, true}};
    EXPECT_EQ(tableaux, attendu);
}

// A click on the header of a date column sorts the dates newest first. A group of dates that
// ends past row 500 is sorted under the busy window captioned "Tri des dates" (the French
// library's text); a stop asked while it is up leaves the rows as they were shown. The expected
// order comes from QDate, not from the program's date reader.
TEST_F(FenetresTableauTest, ALongDateSortShowsItsBusyWindowAndAStopLeavesTheRows)
{
    LangueTableaux langue(1);
    ASSERT_TRUE(langue.charge);
    struct Cas {
        int lignes;
        bool arret;
        bool fenetre;   // the busy window is expected
    };
    for (const Cas& cas : {Cas{500, false, false}, Cas{600, false, true}, Cas{600, true, true}}) {
        SCOPED_TRACE(cas.lignes);
        SCOPED_TRACE(cas.arret);
        std::vector<QDate> dates;
        std::vector<std::pair<QString, QString>> lignes;
        for (int k = 0; k < cas.lignes; ++k) {
            // Spread over 1801-2199 in a scrambled order.
            const QDate d(1801 + (k * 37) % 399, 1 + (k * 5) % 12, 1 + (k * 11) % 28);
            dates.push_back(d);
            lignes.push_back({QStringLiteral("E%1").arg(k), d.toString(QStringLiteral("dd.MM.yyyy"))});
        }
        GrilleTableau g =
            Table(QStringLiteral("Dates"), 61, lignes, {59, 38}, {QStringLiteral("Evt"), QStringLiteral("Date")});
        QStringList montres{QStringLiteral("Date")};
        for (const QDate& d : dates) montres << d.toString(QStringLiteral("dd.MM.yyyy"));
        std::vector<QDate> tries = dates;
        std::sort(tries.begin(), tries.end(), [](const QDate& x, const QDate& y) { return x > y; });
        QStringList attendus{QStringLiteral("Date")};
        for (const QDate& d : tries) attendus << d.toString(QStringLiteral("dd.MM.yyyy"));

        QStringList legendes;
        int fermees = 0;
        const ServicesDialoguesCommuns avant = ServicesDialogues;
        ServicesDialogues.AfficherAttente = [&](const QString& legende, const QString&, double) {
            legendes << legende;
            if (cas.arret) FlagAbandon = true;   // the user stops the sort at once
        };
        ServicesDialogues.FermerAttente = [&] { ++fermees; };
        SensTri = false;
        FrmDonne* f = FenetresTableau::Montrer(std::move(g));
        ASSERT_NE(f, nullptr);
        f->show();
        QApplication::processEvents();
        QHeaderView* h = f->Grid1->horizontalHeader();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(1) + h->sectionSize(1) / 2, h->height() / 2));
        ServicesDialogues = avant;
        QStringList colonne;
        colonne << f->Modele().headerData(1, Qt::Horizontal).toString();
        for (int i = 0; i < f->Modele().rowCount(); ++i) colonne << f->Modele().index(i, 1).data().toString();
        EXPECT_EQ(colonne, cas.arret ? montres : attendus);
        EXPECT_EQ(legendes, cas.fenetre ? QStringList{QStringLiteral("Tri des dates")} : QStringList{});
        EXPECT_EQ(fermees, cas.fenetre ? 1 : 0);
        EXPECT_FALSE(FlagAbandon);
        FenetresTableau::FermerTout();
        QApplication::processEvents();
    }
}

// The heading the titles composed goes with the grid: the caption, and the labels that are to be
// seen and carry a text.
TEST_F(FenetresTableauTest, TheHeadingOfTheTitlesGivesTheCaptionAndLabels)
{
    GrilleTableau g = Table(QStringLiteral("T"), 61, {{"a", "1"}});
    g.avecEnTete = true;
    g.enTete.legende = QStringLiteral("Aspects Natal / Natal");
    g.enTete.lignes[0] = {QStringLiteral("Raroza Jean"), true};
    g.enTete.lignes[1] = {QStringLiteral("hidden"), false};
    g.enTete.lignes[2] = {QString(), true};
    FrmDonne* f = FenetresTableau::Montrer(std::move(g));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Aspects Natal / Natal"));
    EXPECT_EQ(f->LibData[0]->text(), QStringLiteral("Raroza Jean"));
    EXPECT_TRUE(f->LibData[0]->isVisibleTo(f));
    EXPECT_FALSE(f->LibData[1]->isVisibleTo(f));
    EXPECT_FALSE(f->LibData[2]->isVisibleTo(f));
    EXPECT_FALSE(f->LibData[3]->isVisibleTo(f));
}

} // namespace

namespace essai_fenetre_etroite {

// A window whose grid is narrower than 2300 twips is laid out again when it becomes active: its
// grid comes back under the heading wherever it was; a wide grid is left where it is.
TEST_F(FenetresTableauTest, ANarrowGridIsLaidOutAgainWhenItsWindowIsActivated)
{
    LangueTableaux langue(2);
    ASSERT_TRUE(langue.charge);
    QMdiArea zone;
    zone.resize(1200, 900);
    zone.show();
    QMdiArea* precedente = ZoneMdiPrincipale;
    ZoneMdiPrincipale = &zone;
    GrilleTableau g = Table(QStringLiteral("Etroite"), 61, {{QStringLiteral("a"), QStringLiteral("1")}});
    GestionGrille::FinirGrille(g);
    FrmDonne* f = FenetresTableau::Montrer(std::move(g));
    ASSERT_NE(f, nullptr);
    GrilleTableau autre = Table(QStringLiteral("Autre"), 62, {{QStringLiteral("b"), QStringLiteral("2")}});
    GestionGrille::FinirGrille(autre);
    FrmDonne* f2 = FenetresTableau::Montrer(std::move(autre));
    ASSERT_NE(f2, nullptr);
    QApplication::processEvents();
    const QPoint place = f->Grid1->pos();
    f->Grid1->setFixedWidth(60);   // 900 twips at 15 twips a pixel
    f->Grid1->move(place.x(), place.y() + 300);
    auto* sous = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    ASSERT_NE(sous, nullptr);
    zone.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(f2->parentWidget()));
    zone.setActiveSubWindow(sous);
    QApplication::processEvents();
    EXPECT_EQ(f->Grid1->pos(), place);
    // A wide grid stays where it is.
    f->Grid1->setFixedWidth(400);
    f->Grid1->move(place.x(), place.y() + 300);
    f->DisposerSiEtroite();
    EXPECT_EQ(f->Grid1->pos().y(), place.y() + 300);
    FenetresTableau::FermerTout();
    QApplication::processEvents();
    ZoneMdiPrincipale = precedente;
}

}  // namespace essai_fenetre_etroite
}  // namespace essai_fenetres_tableau
