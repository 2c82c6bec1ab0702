// The synastry drawn on two pictures side by side, as a user chooses it in the chart parameters
// dialog ("Côte à côte sur 2 fenêtres"): each picture names its own chart in its corner, the first
// the first chart and the other the second chart (both read "2me Thème", the window's technique),
// on the screen and on the printed page.
#include "ParcoursFenetres.h"

#include "charts/LigneCarte.h"
#include "core/Ressources.h"
#include "platform/SurfaceDessin.h"
#include "windows/FrmCarte.h"
#include "windows/ImpressionCarteForms.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <vector>

namespace essai_synastrie_cote_a_cote {

namespace {

// The chart parameters dialog answered as a user answers it: the side-by-side presentation, then OK.
void ChoisirCoteACote(QWidget* w)
{
    for (QRadioButton* b : w->findChildren<QRadioButton*>())
        if (Ressources::NettoyerLibelle(b->text()) == Ressources::NettoyerLibelle(Ressources::Texte(2351))) b->click();
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->isDefault() && b->isVisible()) {
            b->click();
            return;
        }
    static_cast<QDialog*>(w)->accept();
}

}  // namespace

class SynastrieCoteACote : public ProgrammeEssai {
protected:
    // The synastry of the chart shown with the chart in slot 1, side by side; false when the
    // parameters dialog did not come.
    static bool MontrerCoteACote()
    {
        bool vu = false;
        Veilleur veilleur({{QStringLiteral("FrmPostMenu"), [&](QWidget* w) {
                                vu = true;
                                ChoisirCoteACote(w);
                            }}});
        Commande(85);
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 300) QApplication::processEvents();
        return vu;
    }
};

TEST_F(SynastrieCoteACote, EachPictureNamesItsOwnChartInItsCorner)
{
    Executer([&](FrmPelwick& fenetre) {
        if (QTimer* t = GestionCarte::MinuterieFenetres()) t->stop();
        parcours::ViderZone(fenetre);
        MontrerThemeNatal();
        std::map<const SurfaceDessin*, QStringList> textes;
        SurfaceDessin::Temoin = [&](const SurfaceDessin& sf, const PrimitiveDessin& pr) {
            if (pr.genre == PrimitiveDessin::Genre::Effacement) textes[&sf].clear();
            if (pr.genre == PrimitiveDessin::Genre::Texte) textes[&sf] << pr.texte.trimmed();
        };
        const bool vu = MontrerCoteACote();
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

// The synastry side by side printed: each picture's corner blocks stand in its own half of the page,
// as they do in its picture on the screen: the first chart's name at the top left of the left half
// and its day and place along that half's foot, the second chart's in the right half, the two names
// apart and at one size. The charts: the start chart, Jean Raroza, born in Paris (2 deg 21' E,
// 48 deg 52' N) on 15 March 1965 at 14:30; and Ettore Romain, born in Rome (12 deg 29' E,
// 41 deg 54' N) on 3 November 1985 at 21:10, UT+1, as their chart lines give them.
TEST_F(SynastrieCoteACote, ThePrintedPageKeepsEachPicturesBlocksInItsOwnHalf)
{
    Executer(
        [&](FrmPelwick& fenetre) {
            if (QTimer* t = GestionCarte::MinuterieFenetres()) t->stop();
            parcours::ViderZone(fenetre);
            MontrerThemeNatal();
            bool mauvaise = false;
            SA::ChargerLigneCarte(
                true, 1, QStringLiteral("Romain*Ettore,1985110321.10,012E2900,41N5400,Italie,Rome,01E00,M.,,,,"),
                mauvaise);
            ASSERT_FALSE(mauvaise);
            ASSERT_TRUE(MontrerCoteACote());
            auto* carte = dynamic_cast<FrmCarte*>(fenetre.zoneMdi()->activeSubWindow()->widget());
            ASSERT_NE(carte, nullptr);
            ASSERT_TRUE(carte->Pic[1]->isVisible());
            QSet<const SurfaceDessin*> ecrans;
            for (size_t i = 0; i < 3; ++i) ecrans << &carte->Pic[i]->Surface();
            // The texts the page holds, where they stand on it (device pixels) and at what size.
            struct Ecrit {
                QString texte;
                QRectF boite;
                float taille = 0;
            };
            std::vector<Ecrit> ecrits;
            QSize page;
            SurfaceDessin::Temoin = [&](const SurfaceDessin& sf, const PrimitiveDessin& pr) {
                if (ecrans.contains(&sf)) return;
                if (pr.genre == PrimitiveDessin::Genre::Effacement) ecrits.clear();
                if (pr.genre != PrimitiveDessin::Genre::Texte || pr.texte.trimmed().isEmpty()) return;
                ecrits.push_back({pr.texte.trimmed(), pr.rectPixels, pr.police.Size});
                page = sf.TaillePixels();
            };
            QTemporaryDir dossier;
            ASSERT_TRUE(dossier.isValid());
            const QString pdf = dossier.filePath(QStringLiteral("cote_a_cote.pdf"));
            const bool imprime = ImpressionCarteFenetres::ImprimerCarteVersPdf(pdf);
            SurfaceDessin::Temoin = nullptr;
            ASSERT_TRUE(imprime);
            // Kept with the gallery's pictures, when one is asked for.
            if (const QString galerie = qEnvironmentVariable("VELMOR_GALERIE"); !galerie.isEmpty())
                QFile::copy(pdf, galerie + QStringLiteral("/85_side_by_side_printed.pdf"));
            ASSERT_GT(page.width(), 0);
            QStringList tous;
            for (const Ecrit& e : ecrits) tous << e.texte;
            const double moitie = page.width() / 2.0;
            struct Attendu {
                QString texte;
                bool droite;   // in the right half (the second picture)
                bool haut;     // at the top of the page (else along its foot)
            };
            const Attendu attendus[] = {
                {QStringLiteral("Jean Raroza"), false, true},
                {QStringLiteral("Ettore Romain"), true, true},
                {QStringLiteral("15.Mar.1965 14h 30 (13h 30 T.U.)"), false, false},
                {QStringLiteral("03.Nov.1985 21h 10 (20h 10 T.U.)"), true, false},
                {QStringLiteral("2E21 - 48N52  Paris"), false, false},
                {QStringLiteral("12E29 - 41N54  Rome"), true, false},
            };
            std::vector<float> tailles;
            for (const Attendu& a : attendus) {
                SCOPED_TRACE(a.texte.toStdString());
                std::vector<const Ecrit*> trouves;
                for (const Ecrit& e : ecrits)
                    if (e.texte.contains(a.texte)) trouves.push_back(&e);
                // Written once: a name is not joined to the other chart's.
                ASSERT_EQ(trouves.size(), 1u) << qPrintable(tous.join(u'|'));
                const QRectF& b = trouves.front()->boite;
                if (a.droite) EXPECT_GE(b.left(), moitie) << b.left() << " of " << page.width();
                else EXPECT_LE(b.right(), moitie) << b.right() << " of " << page.width();
                if (a.haut) {
                    EXPECT_LT(b.bottom(), page.height() / 10.0) << b.bottom() << " of " << page.height();
                    // The top-left block: at the left edge of its half, not beyond its wheel's middle.
                    EXPECT_LT(b.left() - (a.droite ? moitie : 0.0), moitie / 4) << b.left();
                    EXPECT_EQ(trouves.front()->texte, a.texte);
                    tailles.push_back(trouves.front()->taille);
                } else {
                    EXPECT_GT(b.top(), page.height() * 0.9) << b.top() << " of " << page.height();
                }
            }
            ASSERT_EQ(tailles.size(), 2u);
            EXPECT_NEAR(tailles[1], tailles[0], 0.05 * tailles[0]);
        },
        [] { ThemeDuDemarrage(parcours::kNaissance); });
}

}  // namespace essai_synastrie_cote_a_cote
