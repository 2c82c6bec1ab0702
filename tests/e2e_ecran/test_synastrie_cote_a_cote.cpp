// The synastry drawn on two pictures side by side, as a user chooses it in the chart parameters
// dialog ("Côte à côte sur 2 fenêtres"): each picture names its own chart in its corner, the first
// the first chart and the other the second chart (both read "2me Thème", the window's technique).
#include "ParcoursFenetres.h"

#include "core/Ressources.h"
#include "platform/SurfaceDessin.h"
#include "windows/FrmCarte.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

#include <map>

namespace essai_synastrie_cote_a_cote {

using SynastrieCoteACote = ProgrammeEssai;

TEST_F(SynastrieCoteACote, EachPictureNamesItsOwnChartInItsCorner)
{
    Executer([&](FrmPelwick& fenetre) {
        if (QTimer* t = GestionCarte::MinuterieFenetres()) t->stop();
        parcours::ViderZone(fenetre);
        MontrerThemeNatal();
        // The dialog answered as a user answers it: the side-by-side presentation, then OK.
        bool vu = false;
        Veilleur veilleur({{QStringLiteral("FrmPostMenu"), [&](QWidget* w) {
                                vu = true;
                                for (QRadioButton* b : w->findChildren<QRadioButton*>())
                                    if (Ressources::NettoyerLibelle(b->text()) ==
                                        Ressources::NettoyerLibelle(Ressources::Texte(2351)))
                                        b->click();
                                for (QPushButton* b : w->findChildren<QPushButton*>())
                                    if (b->isDefault() && b->isVisible()) {
                                        b->click();
                                        return;
                                    }
                                static_cast<QDialog*>(w)->accept();
                            }}});
        std::map<const SurfaceDessin*, QStringList> textes;
        SurfaceDessin::Temoin = [&](const SurfaceDessin& sf, const PrimitiveDessin& pr) {
            if (pr.genre == PrimitiveDessin::Genre::Effacement) textes[&sf].clear();
            if (pr.genre == PrimitiveDessin::Genre::Texte) textes[&sf] << pr.texte.trimmed();
        };
        Commande(85);
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 300) QApplication::processEvents();
        SurfaceDessin::Temoin = nullptr;
        ASSERT_TRUE(vu);
        QMdiSubWindow* sous = fenetre.zoneMdi()->activeSubWindow();
        ASSERT_NE(sous, nullptr);
        auto* carte = dynamic_cast<FrmCarte*>(sous->widget());
        ASSERT_NE(carte, nullptr);
        ASSERT_TRUE(carte->Pic[0]->isVisible());
        ASSERT_TRUE(carte->Pic[1]->isVisible());
        const QString premier = Ressources::Texte(1345), second = Ressources::Texte(1347);
        const QStringList& gauche = textes[&carte->Pic[0]->Surface()];
        const QStringList& droite = textes[&carte->Pic[1]->Surface()];
        EXPECT_TRUE(gauche.contains(premier)) << qPrintable(gauche.join(u'|'));
        EXPECT_FALSE(gauche.contains(second)) << qPrintable(gauche.join(u'|'));
        EXPECT_TRUE(droite.contains(second)) << qPrintable(droite.join(u'|'));
        EXPECT_FALSE(droite.contains(premier)) << qPrintable(droite.join(u'|'));
    });
}

}  // namespace essai_synastrie_cote_a_cote
