// A user's path to a table window, offscreen, through the program as main() starts it: the natal
// chart from the menu, then the natal aspect table (command 279) from the dispatcher as the
// chart's aspect buttons run it. The table window opens in the document area with the aspect rows
// the memory table recorded, its header in the user's language, sorted by orb; a click on the
// orb header turns the order; closing the window and asking again keeps one window and gives its
// slot back.
#include "ProgrammeDemarre.h"

#include "core/SortieTableau.h"
#include "shell/Dispatch.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"

#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace {

class TableauAspects : public ProgrammeDemarre {
protected:
    void SetUp() override
    {
        ProgrammeDemarre::SetUp();
        if (HasFatalFailure()) return;
        DessinerTheme();
    }
    void TearDown() override
    {
        FenetresTableau::FermerTout();
        QApplication::processEvents();
        ProgrammeDemarre::TearDown();
    }
    static void Commande(int16_t c)
    {
        CommandeCourante = c;
        GroupeMenu = 0;
        QString libelle;
        AS::DispatcherCommande(libelle);
        QApplication::processEvents();
    }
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

} // namespace
