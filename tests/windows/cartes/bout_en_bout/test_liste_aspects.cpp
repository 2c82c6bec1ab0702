// A user's natal aspect table sent to a listing file, offscreen, through the program as main()
// starts it: the natal chart from the menu, then the output mode of a listing file (mode 3 with
// the file's path and open mode, as the program's listing callers set them) and the natal aspect
// table (command 279) from the command layer's table generator; a line of code 99 closes the
// listing. The file holds one line per row of the table, its cells separated by TABs, the
// heading row first in French; the same table in the text buffer (mode 11) follows the buffer's
// rule: a line break before the table and after each row. A table written in the pop-up mode
// (16) opens the pop-up text window under its title with its cells, styles and glyph pieces.
#include "ProgrammeDemarre.h"

#include "charts/EtatCartes.h"
#include "core/Cp1252.h"
#include "core/SortieTableau.h"
#include "shell/EtatDispatch.h"
#include "tables/DestinationPopUp.h"
#include "tables/SortieListe.h"
#include "windows/FrmShowPopUp.h"

#include <QFile>
#include <QTextBlock>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextEdit>

namespace essai_liste_aspects {

namespace {

class ListeAspects : public ProgrammeDemarre {
protected:
    void SetUp() override
    {
        ProgrammeDemarre::SetUp();
        if (HasFatalFailure()) return;
        Repondeur repondeur(m_racine.filePath(QStringLiteral("carte.pdf")));
        ASSERT_TRUE(Menu(78)) << "no menu item runs the natal chart";
        ASSERT_NE(Fenetre0(), nullptr);
        ASSERT_TRUE(ServicesDispatch.GenererTableau);
    }
    void TearDown() override
    {
        ModeAffichage = 0;
        LigneCarteCourante.clear();
        ProgrammeDemarre::TearDown();
    }
    // The rows the memory table recorded for the last table, as the listing writes them.
    static QStringList LignesMemoire()
    {
        const TableauMemoire& m = GestionGrille::Memoire();
        QStringList lignes;
        for (size_t i = 0; i < m.lignes.size(); ++i) {
            QStringList cellules;
            for (size_t c = 0; c < m.lignes[i].cellules.size(); ++c)
                cellules << m.Texte(i, c).remove(QStringLiteral("@&")).remove(QStringLiteral("@*"));
            lignes << cellules.join(u'\t');
        }
        return lignes;
    }
};

TEST_F(ListeAspects, TheNatalAspectTableGoesToTheListingFileRowByRow)
{
    const QString chemin = m_racine.filePath(QStringLiteral("Aspects.sta"));
    PO::CheminListe = chemin;
    PO::ModeOuvertureListe = 1;
    ModeAffichage = 3;
    CommandeCourante = 279;
    ServicesDispatch.GenererTableau(279);
    PO::ImprimerLigne(QString(), 99);
    ModeAffichage = 0;

    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "no listing file written";
    const QString texte = Cp1252::Decoder(f.readAll());
    ASSERT_TRUE(texte.endsWith(QStringLiteral("\r\n")));
    const QStringList toutes = texte.chopped(2).split(QStringLiteral("\r\n"));
    const QStringList lignes = LignesMemoire();
    ASSERT_GE(lignes.size(), 3) << "the natal chart has aspects";
    ASSERT_GT(toutes.size(), lignes.size() + 2);
    // First the chart's heading: two empty lines, then the names and the chart's data lines.
    const QStringList entete = toutes.mid(0, toutes.size() - lignes.size());
    EXPECT_EQ(entete.mid(0, 2), (QStringList{QString(), QString()}));
    EXPECT_TRUE(entete.join(u'|').contains(NomSlot[0].trimmed())) << entete.join(u'|').toStdString();
    // Then the rows, the heading row in French first (the captions the developer's tool prints).
    EXPECT_EQ(toutes.mid(entete.size()), lignes);
    EXPECT_TRUE(lignes[0].startsWith(QStringLiteral("Natal\tAspect\tNatal\tAspect\t"))) << lignes[0].toStdString();

    // The same table in the text buffer: a line break before the first cell, each cell followed by
    // a blank. The aspect rows end on their own, which ends no line of the buffer (only a cell
    // that ends its row does): the cells of every row follow each other on that one line.
    LigneCarteCourante.clear();
    ModeAffichage = 11;
    ServicesDispatch.GenererTableau(279);
    ModeAffichage = 0;
    EXPECT_TRUE(LigneCarteCourante.startsWith(QStringLiteral("\r\nNatal Aspect Natal Aspect ")))
        << LigneCarteCourante.left(60).toStdString();
    EXPECT_EQ(LigneCarteCourante.count(QStringLiteral("\r\n")), 1);
    EXPECT_TRUE(LigneCarteCourante.endsWith(u' '));
    EXPECT_EQ(LigneCarteCourante.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts),
              LignesMemoire().join(u'\t').split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts));
}

// The character format of the character at `position` of a document.
QTextCharFormat FormatA(QTextDocument* d, int position)
{
    QTextCursor c(d);
    c.setPosition(position + 1);
    return c.charFormat();
}

TEST_F(ListeAspects, ATableInPopUpModeIsWrittenIntoThePopUpTextWindow)
{
    ModeAffichage = 16;
    GestionGrille::OuvrirTableau(QStringLiteral("Aspects de Vénus"));
    GrasCellule = true;
    GestionGrille::AjouterCellule(GestionGrille::FaireCelluleSoulignee(QStringLiteral("Point"), 0xFF));
    GestionGrille::AjouterCelluleTexte(QStringLiteral("Orbe"), true);
    GestionGrille::AjouterCelluleTexte(QStringLiteral("Mars @&x@* (2)"));
    GestionGrille::AjouterCelluleTexte(QStringLiteral("2°15"), true);
    GestionGrille::TerminerTableau();
    ModeAffichage = 0;

    FrmShowPopUp* f = FrmShowPopUp::Courante();
    ASSERT_NE(f, nullptr) << "no pop-up text window";
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Aspects de Vénus"));
    QTextDocument* d = f->rtfTexte->document();
    const QString texte = d->toPlainText();
    EXPECT_EQ(texte, QStringLiteral("Point\tOrbe\nMars x (2)\t2°15\n"));
    // The heading cell: bold (one-shot), underlined, red; the next cell plain.
    EXPECT_EQ(FormatA(d, 0).fontWeight(), QFont::Bold);
    EXPECT_TRUE(FormatA(d, 0).fontUnderline());
    EXPECT_EQ(FormatA(d, 0).foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(FormatA(d, int(texte.indexOf(u'O'))).fontWeight(), QFont::Normal);
    EXPECT_FALSE(FormatA(d, int(texte.indexOf(u'O'))).fontUnderline());
    // The glyph piece in the glyph font, the text around it in the text font.
    EXPECT_EQ(FormatA(d, int(texte.indexOf(u'x'))).fontFamilies().toStringList(),
              QStringList{QStringLiteral("VelmorA")});
    // Without a text font installed, the box's own font (never the glyph font).
    const QString police = PO::NomPolice(false).isEmpty() ? d->defaultFont().family() : PO::NomPolice(false);
    EXPECT_NE(police, QStringLiteral("Velmor11"));
    EXPECT_EQ(FormatA(d, int(texte.indexOf(u'M'))).fontFamilies().toStringList(), QStringList{police});
    EXPECT_EQ(FormatA(d, int(texte.indexOf(u'('))).fontFamilies().toStringList(), QStringList{police});
    f->close();
    QApplication::processEvents();
}

// Measured while the flag is set: the widest text of each column, in characters without the glyph
// markers ("Mars x (2)" is 10); nothing is measured once it is lowered.
TEST_F(ListeAspects, ThePopUpTextMeasuresItsColumnsWhileAsked)
{
    LargeursColonnesPopUp.clear();
    MesureColonnesPopUp = true;
    ModeAffichage = 16;
    GestionGrille::OuvrirTableau(QStringLiteral("Aspects de Vénus"));
    GestionGrille::AjouterCelluleTexte(QStringLiteral("Point"));
    GestionGrille::AjouterCelluleTexte(QStringLiteral("Orbe"), true);
    GestionGrille::AjouterCelluleTexte(QStringLiteral("Mars @&x@* (2)"));
    GestionGrille::AjouterCelluleTexte(QStringLiteral("2°15"));
    GestionGrille::AjouterCelluleTexte(QStringLiteral("Séparant"), true);
    GestionGrille::TerminerTableau();
    EXPECT_EQ(LargeursColonnesPopUp, (std::vector<int>{10, 4, 8}));
    MesureColonnesPopUp = false;
    GestionGrille::OuvrirTableau(QStringLiteral("Aspects de Mars"));
    GestionGrille::AjouterCelluleTexte(QStringLiteral("Un texte bien plus long"), true);
    GestionGrille::TerminerTableau();
    ModeAffichage = 0;
    EXPECT_EQ(LargeursColonnesPopUp, (std::vector<int>{10, 4, 8}));
    LargeursColonnesPopUp.clear();
    if (FrmShowPopUp* f = FrmShowPopUp::Courante()) f->close();
    QApplication::processEvents();
}

} // namespace

}  // namespace essai_liste_aspects
