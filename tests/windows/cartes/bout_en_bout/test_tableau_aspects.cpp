// A user's path to a table window, offscreen, through the program as main() starts it: the natal
// chart from the menu, then the natal aspect table (command 279) from the dispatcher as the
// chart's aspect buttons run it. The table window opens in the document area with the aspect rows
// the memory table recorded, its header in the user's language, sorted by orb; a click on the
// orb header turns the order; closing the window and asking again keeps one window and gives its
// slot back. The grid's right click offers the main window's grid menu, whose "delete the row"
// and "insert a row" edit the rows shown; Shift with a drag exchanges two rows; a left click
// describes the cell in words as the grid's tooltip.
#include "ProgrammeDemarre.h"

#include "core/SortieTableau.h"
#include "shell/Dispatch.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"

#include "core/Ressources.h"
#include "options/GestionOptionsNoms.h"
#include "tables/GrillesUtilisateur.h"
#include "core/GestionFontes.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace essai_tableau_aspects {

namespace {

class TableauAspects : public TableauxSurTheme {
protected:
    // The orb column read back as degrees and minutes ("2°15" is 2 + 15/60).
    static double Orbe(const QString& t)
    {
        const QStringList p = t.trimmed().split(u'°');
        const double d = p.value(0).toDouble();
        const double m = p.size() > 1 ? p.value(1).left(2).toDouble() : 0.0;
        return d + m / 60.0;
    }
    static std::vector<double> Orbes(const FrmDonne& f, int colonne)
    {
        std::vector<double> r;
        for (int i = 0; i < f.Modele().rowCount(); ++i)
            r.push_back(Orbe(f.Modele().index(i, colonne).data().toString()));
        return r;
    }
};

TEST_F(TableauAspects, TheNatalAspectTableOpensSortedAndAHeaderClickTurnsIt)
{
    const int avant = m_principale->zoneMdi()->subWindowList().size();
    const QString marques = FenetresTableau::Marques();
    Commande(279);
    ASSERT_EQ(FenetresTableau::NombreOuvertes(), 1);
    EXPECT_EQ(m_principale->zoneMdi()->subWindowList().size(), avant + 1);
    const int16_t slot = FenetresTableau::Courante();
    FrmDonne* f = FenetresTableau::Fenetre(slot);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(FenetresTableau::DescripteurSlot(slot).genre, 279);

    // The rows the producer wrote (the memory table records the same table), header aside.
    const TableauMemoire& memoire = GestionGrille::Memoire();
    ASSERT_GE(memoire.lignes.size(), 3u) << "the natal chart has aspects";
    EXPECT_EQ(f->Modele().rowCount(), static_cast<int>(memoire.lignes.size()) - 1);

    // The header: the aspect column in French, the orb column sortable.
    const std::vector<int16_t>& codes = f->Modele().grille().codes;
    const auto aspect = std::find(codes.begin(), codes.end(), int16_t(3)) - codes.begin();
    const auto orbe = std::find(codes.begin(), codes.end(), int16_t(4)) - codes.begin();
    ASSERT_LT(static_cast<size_t>(orbe), codes.size());
    EXPECT_EQ(f->Modele().headerData(static_cast<int>(aspect), Qt::Horizontal).toString(), QStringLiteral("Aspect"));
    EXPECT_TRUE(f->Modele().grille().colonneTriable(static_cast<int>(orbe)));

    // Shown sorted by orb, ascending.
    const std::vector<double> montres = Orbes(*f, static_cast<int>(orbe));
    EXPECT_TRUE(std::is_sorted(montres.begin(), montres.end()));
    EXPECT_GT(montres.back(), montres.front());

    // The user clicks the orb header: the order turns.
    QHeaderView* h = f->Grid1->horizontalHeader();
    const QPoint centre(h->sectionViewportPosition(static_cast<int>(orbe)) + h->sectionSize(static_cast<int>(orbe)) / 2,
                        h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, centre);
    const std::vector<double> tournes = Orbes(*f, static_cast<int>(orbe));
    EXPECT_TRUE(std::is_sorted(tournes.rbegin(), tournes.rend()));
    EXPECT_EQ(tournes.front(), montres.back());

    // Closed, the slot is free again ("+"), and the next table takes it back.
    qobject_cast<QMdiSubWindow*>(f->parentWidget())->close();
    QApplication::processEvents();
    EXPECT_EQ(FenetresTableau::NombreOuvertes(), 0);
    EXPECT_EQ(FenetresTableau::Marques().at(slot), u'+');
    Commande(279);
    EXPECT_EQ(FenetresTableau::NombreOuvertes(), 1);
    EXPECT_EQ(FenetresTableau::Courante(), slot);
    EXPECT_EQ(FenetresTableau::Marques().at(slot), u'1');
    EXPECT_EQ(FenetresTableau::Marques().mid(slot + 1), marques.mid(slot + 1));
    EXPECT_EQ(m_principale->zoneMdi()->subWindowList().size(), avant + 1);
}

// The texts of a column of the window, row after row.
QStringList Colonne(const FrmDonne& f, int colonne)
{
    QStringList r;
    for (int i = 0; i < f.Modele().rowCount(); ++i) r << f.Modele().index(i, colonne).data().toString();
    return r;
}

// A right click on a data cell, the grid menu's item captioned `voulu` chosen once the menu is up.
// Returns the items the menu showed (their captions, disabled ones marked "(off)").
QStringList ChoisirDansMenuGrille(FrmDonne& f, int ligneVue, int colonne, const QString& voulu)
{
    QStringList vus;
    QTimer::singleShot(50, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        QAction* choisie = nullptr;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            vus << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (off)"));
            if (a->text() == voulu) choisie = a;
        }
        if (choisie) menu->setActiveAction(choisie);
        if (choisie) QTest::keyClick(menu, Qt::Key_Return);
        else menu->close();
    });
    const QRect r = f.Grid1->visualRect(f.Modele().index(ligneVue, colonne));
    QTest::mouseClick(f.Grid1->viewport(), Qt::RightButton, {}, r.center());
    QApplication::processEvents();
    return vus;
}

QStringList ChoisirDansMenuGrille(FrmDonne& f, int ligneVue, int colonne, int texte)
{
    return ChoisirDansMenuGrille(f, ligneVue, colonne, Ressources::Texte(texte));
}

TEST_F(TableauAspects, TheGridMenuDeletesAndInsertsRowsAndShiftDragExchangesThem)
{
    Commande(279);
    FrmDonne* f = FenetresTableau::Fenetre(FenetresTableau::Courante());
    ASSERT_NE(f, nullptr);
    const int n = f->Modele().rowCount();
    ASSERT_GE(n, 4);
    const QStringList avant = Colonne(*f, 0);
    const QStringList orbes = Colonne(*f, 3);

    // Delete the second data row (grid row 2): the rows below move up.
    const QStringList vus = ChoisirDansMenuGrille(*f, 1, 0, 5356);
    EXPECT_TRUE(vus.contains(Ressources::Texte(5356))) << vus.join(u'|').toStdString();
    EXPECT_TRUE(vus.contains(Ressources::Texte(5355)));
    EXPECT_FALSE(vus.contains(Ressources::Texte(4036)));   // no midpoint text in an aspect table
    ASSERT_EQ(f->Modele().rowCount(), n - 1);
    QStringList attendu = orbes;
    attendu.removeAt(1);
    EXPECT_EQ(Colonne(*f, 3), attendu);

    // Insert a row at the first data row: the grid's last row holds text, so the grid grows by
    // one; the new row is empty and the others move down.
    ChoisirDansMenuGrille(*f, 0, 0, 5355);
    ASSERT_EQ(f->Modele().rowCount(), n);
    attendu.insert(0, QString());
    EXPECT_EQ(Colonne(*f, 3), attendu);

    // Shift + drag from the third data row to the fourth exchanges those two.
    const QStringList d = Colonne(*f, 3);
    const QPoint p2 = f->Grid1->visualRect(f->Modele().index(2, 3)).center();
    const QPoint p3 = f->Grid1->visualRect(f->Modele().index(3, 3)).center();
    QTest::mousePress(f->Grid1->viewport(), Qt::LeftButton, Qt::ShiftModifier, p2);
    QTest::mouseRelease(f->Grid1->viewport(), Qt::LeftButton, Qt::ShiftModifier, p3);
    QStringList echange = d;
    echange.swapItemsAt(2, 3);
    EXPECT_EQ(Colonne(*f, 3), echange);
    EXPECT_EQ(Colonne(*f, 0).size(), avant.size());
    EXPECT_EQ(Colonne(*f, 0).mid(4), QStringList(avant.mid(0, 1) + avant.mid(2)).mid(3));
}

TEST_F(TableauAspects, ALeftClickDescribesTheCellAsTheTooltip)
{
    Commande(279);
    FrmDonne* f = FenetresTableau::Fenetre(FenetresTableau::Courante());
    ASSERT_NE(f, nullptr);
    ASSERT_GE(f->Modele().rowCount(), 1);
    // The orb column holds plain text: it describes as itself.
    const QString orbe = f->Modele().grille().texte(1, 3).trimmed();
    QTest::mouseClick(f->Grid1->viewport(), Qt::LeftButton, {}, f->Grid1->visualRect(f->Modele().index(0, 3)).center());
    EXPECT_EQ(f->Grid1->toolTip(), orbe);
    // The first point column, glyph or abbreviation: the name of a chart point.
    QTest::mouseClick(f->Grid1->viewport(), Qt::LeftButton, {}, f->Grid1->visualRect(f->Modele().index(0, 0)).center());
    QStringList noms;
    for (int16_t p = 0; p < 47; ++p) noms << GestionOptions::NomPoint(p);
    EXPECT_TRUE(noms.contains(f->Grid1->toolTip()))
        << f->Grid1->toolTip().toStdString() << " for " << f->Modele().grille().texte(1, 0).toStdString();
}

// The point menu of the Sun in the chart window, its aspects row ("Aspects : <level> / <level>",
// the rows of the point's aspect tables): a table window opens with the Sun's aspects, each row
// naming the Sun. The aspect rows were refused with a beep while the popup catalogue tied them to
// a table command still waiting; their work is the point's aspect table, which runs.
TEST_F(TableauAspects, ThePointMenuOfTheSunOpensItsAspectTable)
{
    ASSERT_EQ(FenetresTableau::NombreOuvertes(), 0);
    const QString aspects = Ressources::Texte(1281) + QStringLiteral(" :");
    QString voulu;
    QStringList vus;
    QTimer::singleShot(50, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        QAction* choisie = nullptr;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || !a->isVisible()) continue;
            vus << a->text() + (a->isEnabled() ? QString() : QStringLiteral(" (off)"));
            if (a->text().startsWith(aspects) && a->isEnabled() && !choisie) {
                choisie = a;
                voulu = a->text();
            }
        }
        if (choisie) {
            menu->setActiveAction(choisie);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            menu->close();
        }
    });
    QTest::mouseClick(Fenetre0()->Pic[0], Qt::RightButton, {}, PixelDuPoint(0));
    QApplication::processEvents();
    ASSERT_FALSE(voulu.isEmpty()) << vus.join(u'|').toStdString();
    ASSERT_EQ(FenetresTableau::NombreOuvertes(), 1) << vus.join(u'|').toStdString();
    FrmDonne* f = FenetresTableau::Fenetre(FenetresTableau::Courante());
    ASSERT_NE(f, nullptr);
    const int n = f->Modele().rowCount();
    ASSERT_GE(n, 1);
    EXPECT_NE(f->Modele().index(0, 0).data().toString(), Ressources::Texte(1930));
    const QString soleil = GestionOptions::NomPoint(0);
    for (int r = 1; r <= n; ++r) {
        QStringList noms;
        for (int c = 0; c < f->Modele().columnCount(); ++c) noms << f->DecrireCellule(0, r, c);
        EXPECT_TRUE(noms.contains(soleil)) << "row " << r << ": " << noms.join(u'|').toStdString();
    }
}

// A new user's general astrology grid (grid 3) shows every column the factory settings list, its
// last code (116) included: the factory list once lacked its final comma and lost that column.
TEST_F(TableauAspects, TheFactoryGeneralGridKeepsItsLastColumn)
{
    CodesColonnesTableau.clear();
    ASSERT_TRUE(GrillesUtilisateur::LireColonnesUser(3));
    EXPECT_EQ(CodesColonnesTableau, (std::vector<int16_t>{68, 85, 82, 78, 79, 80, 81, 101, 116}));
}

// The grid menu offers what the table window can do: the picture copy puts the picture of the
// whole grid on the clipboard; printing the table, the copy as text, the word processor and the
// spreadsheet are offered (enabled).
TEST_F(TableauAspects, TheGridMenuCopiesThePictureAndOffersPrintingAndExport)
{
    Commande(279);
    FrmDonne* f = FenetresTableau::Fenetre(FenetresTableau::Courante());
    ASSERT_NE(f, nullptr);
    QGuiApplication::clipboard()->clear();
    const QString image = Ressources::TexteParametres(4116, {QStringLiteral("|1"), Ressources::Texte(4117)});
    const QStringList vus = ChoisirDansMenuGrille(*f, 0, 0, image);
    const QString texte = Ressources::TexteParametres(4116, {QStringLiteral("|1"), Ressources::Texte(4119)}) +
                          QStringLiteral(" (Txt)");
    for (const QString& offert : {Ressources::Texte(4115), texte, Ressources::Texte(1196), Ressources::Texte(4338)}) {
        EXPECT_TRUE(vus.contains(offert)) << offert.toStdString() << " in " << vus.join(u'|').toStdString();
        EXPECT_FALSE(vus.contains(offert + QStringLiteral(" (off)"))) << offert.toStdString();
    }
    EXPECT_TRUE(vus.contains(image)) << vus.join(u'|').toStdString();
    const QImage copie = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copie.isNull());
    EXPECT_EQ(copie.convertToFormat(QImage::Format_RGB32), f->ImageGrille().convertToFormat(QImage::Format_RGB32));
}

// The logo of a table window redraws the table in that same window in the next style of its cycle:
// from glyphs of the font set, glyphs of the other symbol font, then names, then the glyphs of the
// font set again. The user's glyph option and font setting are the same after each click.
TEST_F(TableauAspects, TheLogoRedrawsTheTableInItsWindowInTheNextStyle)
{
    // Glyphs in tables, as the options dialog sets them.
    const int16_t optionAvant = OptInt[18];
    const bool glyphesAvant = AvecFonteSymboles;
    OptInt[18] = 1;
    AvecFonteSymboles = true;
    const QString police = OptionsVoisins::Fichiers(110);
    const bool onze = police.compare(QStringLiteral("Velmor11"), Qt::CaseInsensitive) == 0;
    Commande(279);
    const int16_t slot = FenetresTableau::Courante();
    FrmDonne* f = FenetresTableau::Fenetre(slot);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->Modele().grille().avecSymboles);
    ASSERT_TRUE(f->ImgQorLogo->isVisibleTo(f));
    const int lignes = f->Modele().rowCount();
    const int ouvertes = FenetresTableau::NombreOuvertes();
    struct Etape {
        bool glyphes;
        bool fonteA;
    };
    // The font set is the main one: the second font, names, the main font; else the reverse.
    const Etape etapes[] = {{true, onze}, {false, false}, {true, !onze}};
    int n = 0;
    for (const Etape& e : etapes) {
        SCOPED_TRACE(++n);
        QTest::mouseClick(f->ImgQorLogo, Qt::LeftButton, {}, QPoint(2, 2));
        QApplication::processEvents();
        EXPECT_EQ(FenetresTableau::NombreOuvertes(), ouvertes);
        ASSERT_EQ(FenetresTableau::Courante(), slot);
        f = FenetresTableau::Fenetre(slot);
        ASSERT_NE(f, nullptr);
        const GrilleTableau& g = f->Modele().grille();
        EXPECT_EQ(f->Modele().rowCount(), lignes);
        EXPECT_EQ(g.avecSymboles, e.glyphes);
        EXPECT_EQ(g.cellule(1, 0).symbole, e.glyphes);
        if (e.glyphes) {
            EXPECT_EQ(g.cellule(1, 0).fonteA, e.fonteA);
            EXPECT_EQ(g.fontesSeparees, e.fonteA);
        }
        EXPECT_EQ(OptInt[18], 1);
        EXPECT_EQ(OptionsVoisins::Fichiers(110), police);
    }
    // The right click offers the logo menu; its first item redraws the table with names, here.
    const QString noms = Ressources::Texte(5411);
    QStringList vus;
    QTimer::singleShot(50, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        QAction* choisie = nullptr;
        for (QAction* a : menu->actions()) {
            if (!a->isVisible() || a->isSeparator()) continue;
            vus << a->text();
            if (a->text() == noms) choisie = a;
        }
        if (choisie) {
            menu->setActiveAction(choisie);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            menu->close();
        }
    });
    QTest::mouseClick(f->ImgQorLogo, Qt::RightButton, {}, QPoint(2, 2));
    QApplication::processEvents();
    EXPECT_EQ(vus,
              (QStringList{noms, Ressources::TexteParametres(5412, {QStringLiteral("|1"), QStringLiteral("Velmor11")}),
                           Ressources::TexteParametres(5412, {QStringLiteral("|1"), QStringLiteral("VelmorA")}),
                           Ressources::Texte(5413)}));
    EXPECT_EQ(FenetresTableau::NombreOuvertes(), ouvertes);
    ASSERT_EQ(FenetresTableau::Courante(), slot);
    f = FenetresTableau::Fenetre(slot);
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->Modele().grille().avecSymboles);
    EXPECT_EQ(f->Modele().rowCount(), lignes);
    EXPECT_EQ(OptInt[18], 1);
    EXPECT_EQ(OptionsVoisins::Fichiers(110), police);
    OptInt[18] = optionAvant;
    AvecFonteSymboles = glyphesAvant;
}

} // namespace

}  // namespace essai_tableau_aspects
