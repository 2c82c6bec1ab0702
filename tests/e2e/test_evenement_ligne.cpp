// A double-click on a row of a table of dated events opens the chart of the event: a transit row
// gives the two-level transit chart at the row's date, with the row's moving point alone selected
// while it is computed; the moving-point selection and the span options are the user's again
// afterwards. A row without a date opens nothing.
#include "ProgrammeEssai.h"

#include "core/CartesSlots.h"
#include "core/GestionDate.h"
#include "core/SortieTableau.h"
#include "drawing/EtatTitres.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"

#include <QTableView>
#include <QTest>

namespace essai_evenement_ligne {

namespace {

const QString kJour =
    QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");

class EvenementLigneChemin : public ProgrammeEssai {
protected:
    // A table of transits (command 106) with one event, as the date searches write it.
    static FrmDonne* TableTransits(const QString& date1, const QString& date2)
    {
        CommandeCourante = CommandeTableau = 106;
        ModeAffichage = 1;
        GestionGrille::DefinirColonnes({36, 35, 32, 38, 39});
        GestionGrille::OuvrirTableau(QStringLiteral("Transits"));
        for (const char* t : {"Transit", "Aspect", "Natal", "Début", "Fin"}) GestionGrille::AjouterCelluleTexte(QString::fromUtf8(t));
        GestionGrille::FinLigneTableau();
        for (const QString& t : {QStringLiteral("Mars"), QStringLiteral("Carré"), QStringLiteral("Soleil"), date1})
            GestionGrille::AjouterCelluleTexte(t);
        GestionGrille::AjouterCelluleTexte(date2, true);
        GestionGrille::TerminerTableau();
        ModeAffichage = 0;
        return FenetresTableau::Fenetre(FenetresTableau::Courante());
    }
    static void DoubleClic(FrmDonne* f, int ligne, int colonne)
    {
        const QModelIndex i = f->Grid1->model()->index(ligne - 1, colonne);
        QTest::mouseDClick(f->Grid1->viewport(), Qt::LeftButton, {}, f->Grid1->visualRect(i).center());
        QApplication::processEvents();
    }
};

TEST_F(EvenementLigneChemin, ATransitRowOpensTheTransitChartAtItsDate)
{
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            // Made once the natal chart is shown: it cancels every window it does not know, and would race
            // the chart parameters dialog that the natal chart's own helper accepts.
            Veilleur veilleur;
            ASSERT_EQ(CommandeFenetre, 78);
            const QString selection = OptStr[7];
            const int16_t ecart = OptInt[190], jours = OptInt[169];
            FrmDonne* f = TableTransits(QStringLiteral("01.03.2000"), QStringLiteral("01.06.2000"));
            ASSERT_NE(f, nullptr);
            f->Grid1->show();
            veilleur.vus.clear();
            DoubleClic(f, 1, 0);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << veilleur.vus.join(u'\n').toStdString();
            EXPECT_EQ(CommandeFenetre, 74);
            EXPECT_EQ(NombreNiveauxFenetre, 2);
            int16_t calendrier = 0;
            const double date = GestionDate::LireDateTexte(QStringLiteral("01.03.2000"), calendrier);
            EXPECT_NEAR(JourJulienSlot[2], date, 1.0);
            // The user's selection of moving points and span are back.
            EXPECT_EQ(OptStr[7], selection);
            EXPECT_EQ(OptInt[190], ecart);
            EXPECT_EQ(OptInt[169], jours);
        },
        [] { ThemeDuDemarrage(kJour); });
}

TEST_F(EvenementLigneChemin, ARowWithoutADateOpensNothing)
{
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            // Made once the natal chart is shown: it cancels every window it does not know, and would race
            // the chart parameters dialog that the natal chart's own helper accepts.
            Veilleur veilleur;
            FrmDonne* f = TableTransits(QStringLiteral("bientôt"), QString());
            ASSERT_NE(f, nullptr);
            DoubleClic(f, 1, 0);
            EXPECT_EQ(CommandeFenetre, 78);
        },
        [] { ThemeDuDemarrage(kJour); });
}

}  // namespace

}  // namespace essai_evenement_ligne
