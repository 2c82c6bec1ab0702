// The traditional tables on the user's road: a natal chart, then the dignity table and the Firdaria
// from the menu bar, each in a table window, with the chart and the options as they were afterwards.

#include "ProgrammeEssai.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "shell/Dispatch.h"
#include "shell/FichiersReglages.h"
#include "tables/ModeleGrille.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QMenuBar>

namespace {

QAction* ActionMenu(QMenuBar* barre, int commande)
{
    for (QAction* a : barre->findChildren<QAction*>())
        if (a->data().toInt() == commande && !a->isSeparator()) return a;
    return nullptr;
}

// The grid of the current table window.
const GrilleTableau* GrilleCourante()
{
    FrmDonne* f = FenetresTableau::Fenetre(FenetresTableau::Courante());
    return f ? &f->Modele().grille() : nullptr;
}

// 15 March 1965, 14:30 in Paris (UT+1), a day chart; 02:30, a night chart.
const QString kJour =
    QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");
const QString kNuit =
    QStringLiteral("Raroza*Jean,1965031502.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");

class TableauxTraditionnels : public ProgrammeEssai {
protected:
    // The chart line is the chart of the next start (the current-charts file), then it is shown.
    void Demarrer(const QString& ligne, const std::function<void(FrmPelwick&)>& pendant)
    {
        Executer(
            [&](FrmPelwick& fenetre) {
                QTimer repondeur;
                QObject::connect(&repondeur, &QTimer::timeout, [] {
                    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()); d && d->isVisible())
                        d->accept();
                });
                repondeur.start(20);
                CommandeCourante = 78;
                GroupeMenu = 0;
                QString libelle;
                AS::DispatcherCommande(libelle);
                QApplication::processEvents();
                ASSERT_EQ(CommandeFenetre, 78);
                pendant(fenetre);
            },
            [&] {
                A2::LireEcrireFichiers(false);
                Fichiers[43] = QStringLiteral("accueil");
                A2::LireEcrireFichiers(true);
                QFile f(DossierAppData + QStringLiteral("Temp.Do0"));
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                f.write(ligne.toLocal8Bit() + "@@\r\n@@\r\n@@\r\n@@\r\n");
            });
    }
};

TEST_F(TableauxTraditionnels, TheDignityTableOfANatalChartInATableWindowLeavesTheChartAsItWas)
{
    Demarrer(kJour, [](FrmPelwick& fenetre) {
        // The dignity table has no item of the menu bar: the command panels and the command list
        // send it to the dispatcher.
        (void)fenetre;
        const InstantaneOptions options = InstantaneOptions::Prendre();
        const auto longitudes = LongitudePoint;
        const auto cuspes = CuspesSlot;
        CommandeCourante = 368;
        GroupeMenu = 0;
        QString libelle;
        AS::DispatcherCommande(libelle);
        QApplication::processEvents();
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        // The place columns of the planets, from references_dignites.mjs (astronomy-engine and the
        // published rules: Ptolemy's domiciles and exaltations, Dorothean triplicities, Egyptian
        // terms, Chaldean faces).
        const char* attendus[7][6] = {
            {"Soleil", "", "5+3=8", "", "5+3=8", ""},
            {"Lune", "3=3", "", "3=3", "", "3=3"},
            {"Mercure", "", "", "", "", ""},
            {"Vénus", "4+3=7", "", "4+3=7", "2=2", "3=3"},
            {"Mars", "3+2+1=6", "2+1=3", "3=3", "", "4+3+1=8"},
            {"Jupiter", "5=5", "3=3", "5+2+1=8", "3=3", "2=2"},
            {"Saturne", "", "3=3", "", "3+1=4", "5=5"},
        };
        EXPECT_EQ(g->texte(0, 0), QString::fromUtf8("Thème Diurne"));
        EXPECT_EQ(g->texte(0, 3), QStringLiteral("NL"));
        for (size_t i = 0; i < 7; ++i)
            for (size_t c = 0; c < 6; ++c)
                EXPECT_EQ(g->texte(i + 1, c), QString::fromUtf8(attendus[i][c])) << i << " " << c;
        // The chart and every option as before.
        EXPECT_TRUE(InstantaneOptions::Prendre() == options);
        EXPECT_EQ(LongitudePoint, longitudes);
        EXPECT_EQ(CuspesSlot, cuspes);
        EXPECT_EQ(CommandeFenetre, 78);
    });
}

TEST_F(TableauxTraditionnels, TheFirdariaOfADayAndOfANightChart)
{
    struct Cas {
        QString ligne;
        const char* premiers[3];   // the rulers of the first three periods
    } cas[] = {{kJour, {"Soleil", "Vénus", "Mercure"}}, {kNuit, {"Lune", "Saturne", "Jupiter"}}};
    for (const Cas& c : cas) {
        Demarrer(c.ligne, [&](FrmPelwick& fenetre) {
            QAction* firdaria = ActionMenu(fenetre.menuBar(), 369);
            ASSERT_NE(firdaria, nullptr);
            ASSERT_TRUE(firdaria->isEnabled());
            firdaria->trigger();
            QApplication::processEvents();
            const GrilleTableau* g = GrilleCourante();
            ASSERT_NE(g, nullptr);
            for (size_t n = 0; n < 3; ++n) EXPECT_EQ(g->texte(n + 1, 0), QString::fromUtf8(c.premiers[n])) << n;
            // The first sub-period of the first period begins at birth with the period's own ruler.
            EXPECT_TRUE(g->texte(1, 1).startsWith(QString::fromUtf8(c.premiers[0]) + QStringLiteral(" : ")))
                << qPrintable(g->texte(1, 1));
        });
    }
}

}  // namespace
