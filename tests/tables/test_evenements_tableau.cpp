// The mouse on a table window's grid: a click highlights every cell equal to the clicked one (same
// text, same font), an empty cell or a header click clears it; Ctrl and a click copy a cell's date
// and time in the form the date fields read.
#include "LangueTableaux.h"

#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/MenusContextuels.h"
#include "core/Messages.h"
#include "core/Restaurer.h"
#include "options/OptionsVoisins.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace essai_evenements_tableau {

namespace {

CelluleGrille Cellule(const QString& texte, int32_t couleur = 0x0000C0)
{
    CelluleGrille c;
    c.texte = texte;
    c.couleur = couleur;
    return c;
}

// A table of one column (code `code`): its heading and one data row.
GrilleTableau UneColonne(int16_t commande, int16_t code, const QString& entete, const QString& donnee)
{
    GrilleTableau g;
    g.commande = commande;
    g.codes = {code};
    g.lignes.push_back({Cellule(entete)});
    g.lignes.push_back({Cellule(donnee)});
    return g;
}

// Which data rows of column `colonne` are highlighted (their back colour set).
QString Surlignees(const FrmDonne& f, int colonne)
{
    QString r;
    for (int l = 0; l < f.Modele().rowCount(); ++l)
        r += f.Modele().index(l, colonne).data(Qt::BackgroundRole).isValid() ? u'x' : u'.';
    return r;
}

void Cliquer(FrmDonne& f, int ligne, int colonne, Qt::KeyboardModifiers touches = Qt::NoModifier)
{
    const QRect r = f.Grid1->visualRect(f.Modele().index(ligne, colonne));
    QTest::mouseClick(f.Grid1->viewport(), Qt::LeftButton, touches, r.center());
}

}  // namespace

TEST(EvenementsTableau, AClickHighlightsTheEqualCellsAndAnEmptyCellOrAHeaderClearsThem)
{
    GrilleTableau g;
    g.titre = QStringLiteral("Egales");
    g.commande = 61;
    g.codes = {59, 4};
    CelluleGrille tri = Cellule(QStringLiteral("Point"));
    tri.souligne = true;
    g.lignes.push_back({tri, Cellule(QStringLiteral("Orbe"))});
    // " Soleil" and "Soleil" are equal once trimmed; the Soleil in the symbol font is not.
    CelluleGrille glyphe = Cellule(QStringLiteral("Soleil"));
    glyphe.symbole = true;
    g.lignes.push_back({Cellule(QStringLiteral("Soleil")), Cellule(QStringLiteral("1"))});
    g.lignes.push_back({Cellule(QStringLiteral("Lune")), Cellule(QStringLiteral("."))});
    g.lignes.push_back({Cellule(QStringLiteral(" Soleil")), Cellule(QStringLiteral("3"))});
    g.lignes.push_back({glyphe, Cellule(QStringLiteral("4"))});
    g.avecEnTete = true;
    g.enTete.lignes[0].texte = QStringLiteral("Thème de Lise");
    g.enTete.lignes[0].visible = true;
    FrmDonne f;
    PolicesGrille polices = FenetresTableau::Polices();
    polices.enCouleurs = true;  // tables in colour
    f.Afficher(std::move(g), polices, QSize(600, 400));
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(Surlignees(f, 0), QStringLiteral("...."));
    Cliquer(f, 0, 0);
    EXPECT_EQ(Surlignees(f, 0), QStringLiteral("x.x."));
    // Swapped colours: the text's colour (0x0000C0, red in the low byte) behind white text.
    EXPECT_EQ(f.Modele().index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(0xC0, 0, 0));
    EXPECT_EQ(f.Modele().index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    // Another cell moves the highlight; the placeholder "." clears it.
    Cliquer(f, 1, 0);
    EXPECT_EQ(Surlignees(f, 0), QStringLiteral(".x.."));
    Cliquer(f, 1, 1);
    EXPECT_EQ(Surlignees(f, 0), QStringLiteral("...."));
    Cliquer(f, 3, 0);
    EXPECT_EQ(Surlignees(f, 0), QStringLiteral("...x"));
    f.CliquerEntete(0);
    EXPECT_EQ(Surlignees(f, 0), QStringLiteral("...."));
    // A click on a heading line above the grid clears it too.
    Cliquer(f, 3, 0);
    EXPECT_EQ(Surlignees(f, 0), QStringLiteral("...x"));
    EXPECT_TRUE(f.LibData[0]->isVisible());
    QTest::mouseClick(f.LibData[0], Qt::LeftButton);
    EXPECT_EQ(Surlignees(f, 0), QStringLiteral("...."));
}

TEST(EvenementsTableau, CtrlAndAClickCopyTheDateAndTime)
{
    LangueTableaux langue(1);
    ASSERT_TRUE(langue.charge);
    struct Cas {
        const char* cellule;
        const char* copie;
    };
    for (const Cas& c : {Cas{"15.03.1965 14h30", "15.03.1965.14.30.0"},
                         Cas{"01.01.2000 10H05(TU)", "01.01.2000.10.05.0"}, Cas{"Soleil", ""}})
        EXPECT_EQ(FrmDonne::TexteDateHeure(QString::fromUtf8(c.cellule)), QString::fromUtf8(c.copie)) << c.cellule;

    FrmDonne f;
    f.Afficher(UneColonne(61, 52, QStringLiteral("Date"), QStringLiteral("15.03.1965 14h30")),
               FenetresTableau::Polices(), QSize(600, 400));
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
    Cliquer(f, 0, 0, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("15.03.1965.14.30.0"));
}

// Ctrl+Alt with a key on the list of modules copies the interpretation scripts ("*.int") of the
// scripts folder into the user's "Velmor_Rtf" folder and says so once (French text 3344); a script
// already there keeps the user's version; other files are not copied; without both keys held, or
// on another table, nothing is. The list's right button opens no grid menu.
TEST(EvenementsTableau, CtrlAltOnTheModuleListCopiesTheInterpretationScripts)
{
    LangueTableaux langue(1);
    ASSERT_TRUE(langue.charge);
    QTemporaryDir scripts, documents;
    const auto ecrire = [](const QString& chemin, const QByteArray& octets) {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    };
    ecrire(scripts.filePath(QStringLiteral("natal.int")), "natal");
    ecrire(scripts.filePath(QStringLiteral("couple.int")), "couple");
    ecrire(scripts.filePath(QStringLiteral("lisez.txt")), "texte");
    const QString cible = documents.path() + QStringLiteral("/Velmor_Rtf/");
    const auto lire = [&cible](const char* nom) {
        QFile f(cible + QString::fromUtf8(nom));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("absent");
    };
    Restaurer<QString> documentsAvant(DossierDocuments);
    Restaurer<int16_t> precedente(CommandePrecedente);
    const QString fichier9 = OptionsVoisins::Fichiers(9);
    DossierDocuments = documents.path() + u'/';
    OptionsVoisins::DefinirFichiers(9, scripts.path());

    FrmDonne f;
    f.Afficher(UneColonne(428, 4, QStringLiteral("Module"), QStringLiteral("natal")), FenetresTableau::Polices(),
               QSize(600, 400));
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    struct Cas {
        int16_t commande;
        Qt::KeyboardModifiers touches;
        bool copie;
    };
    for (const Cas& c : {Cas{428, Qt::ControlModifier, false}, Cas{428, Qt::AltModifier, false},
                         Cas{61, Qt::ControlModifier | Qt::AltModifier, false},
                         Cas{428, Qt::ControlModifier | Qt::AltModifier, true}}) {
        SCOPED_TRACE(c.commande * 10 + int(c.touches >> 25));
        QDir(cible).removeRecursively();
        if (c.copie) {
            ASSERT_TRUE(QDir().mkpath(cible));
            ecrire(cible + QStringLiteral("couple.int"), "couple revu");
        }
        CommandePrecedente = c.commande;
        Messages::Enregistreur messages;
        QTest::keyClick(f.Grid1, Qt::Key_C, c.touches);
        EXPECT_EQ(lire("natal.int"), c.copie ? QByteArray("natal") : QByteArray("absent"));
        EXPECT_EQ(lire("couple.int"), c.copie ? QByteArray("couple revu") : QByteArray("absent"));
        EXPECT_EQ(lire("lisez.txt"), QByteArray("absent"));
        EXPECT_EQ(messages.textes, c.copie ? QStringList{QString::fromUtf8(".INT : Fichiers copiés")} : QStringList{});
    }
    OptionsVoisins::DefinirFichiers(9, fichier9);

    // The right button: no grid menu on the list of files, the menu on any other table.
    auto& entrees = Menu(MenuContextuel::Gri).Entrees;
    const auto entreesAvant = entrees;
    for (const int16_t commande : {int16_t(428), int16_t(61)}) {
        SCOPED_TRACE(commande);
        entrees.assign(17, EntreeMenuContextuel{QString(), false});
        FrmDonne liste;
        liste.setWindowTitle(QStringLiteral("Liste"));
        liste.Afficher(UneColonne(commande, 4, QStringLiteral("Module"), QStringLiteral("natal")),
                       FenetresTableau::Polices(), QSize(600, 400));
        liste.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&liste));
        const QRect r = liste.Grid1->visualRect(liste.Modele().index(0, 0));
        QTest::mouseClick(liste.Grid1->viewport(), Qt::RightButton, Qt::NoModifier, r.center());
        EXPECT_EQ(entrees[2].Visible, commande != 428);
        EXPECT_EQ(entrees[0].Caption.isEmpty(), commande == 428);
    }
    entrees = entreesAvant;
}

// The right button on a midpoint table offers the interpretation texts of the selected row, named
// in the item ("Textes d'interprétation : " and the selection, French texts 4036), when the
// midpoint text module of the language is installed; any other table, or no module, hides the
// item and its separator. A selection of one character leaves the item greyed.
TEST(EvenementsTableau, TheGridMenuOffersTheTextsOfAMidpointTableOnlyWithItsModule)
{
    LangueTableaux langue(1);
    ASSERT_TRUE(langue.charge);
    QTemporaryDir programme;
    ASSERT_TRUE(programme.isValid());
    DossierProgramme = programme.path() + u'/';
    auto& entrees = Menu(MenuContextuel::Gri).Entrees;
    const auto entreesAvant = entrees;
    entrees.assign(17, EntreeMenuContextuel{});
    FenetresTableau::Descripteur& d = FenetresTableau::DescripteurModifiable(0);
    Restaurer<int16_t> genre(d.genre);
    struct Cas {
        int16_t genre;
        bool module;
        const char* selection;
        bool visible, actif;
    };
    for (const Cas& c : {Cas{506, true, "Soleil/Lune", true, true}, Cas{506, false, "Soleil/Lune", false, true},
                         Cas{61, true, "Soleil/Lune", false, true}, Cas{507, true, "x", true, false}}) {
        SCOPED_TRACE(testing::Message() << c.genre << " module " << c.module << " " << c.selection);
        const QString module = DossierProgramme + QStringLiteral("HlvTx2FR.dat");
        QFile::remove(module);
        if (c.module) {
            QFile f(module);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        d.genre = c.genre;
        GrilleTableau g;
        g.commande = c.genre;
        g.codes = {4, 4, 4};
        g.lignes.push_back(
            {Cellule(QStringLiteral("Clef")), Cellule(QStringLiteral("Orbe")), Cellule(QStringLiteral("Paire"))});
        g.lignes.push_back(
            {Cellule(QStringLiteral("SOMO")), Cellule(QStringLiteral("1")), Cellule(QString::fromUtf8(c.selection))});
        FrmDonne f;
        f.Tag = QStringLiteral("0");
        f.Afficher(std::move(g), FenetresTableau::Polices(), QSize(600, 400));
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        const QRect r = f.Grid1->visualRect(f.Modele().index(0, 2));
        QTest::mouseClick(f.Grid1->viewport(), Qt::RightButton, Qt::NoModifier, r.center());
        EXPECT_EQ(entrees[7].Visible, c.visible);
        EXPECT_EQ(entrees[9].Visible, c.visible);
        EXPECT_FALSE(entrees[8].Visible);
        if (c.visible) {
            EXPECT_EQ(entrees[7].Caption,
                      QString::fromUtf8("Textes d'interprétation : ") + QString::fromUtf8(c.selection));
            EXPECT_EQ(entrees[7].Enabled, c.actif);
        }
        // Rows are deleted and inserted in every table.
        EXPECT_TRUE(entrees[2].Visible);
        EXPECT_TRUE(entrees[3].Visible);
    }
    entrees = entreesAvant;
}

}  // namespace essai_evenements_tableau
