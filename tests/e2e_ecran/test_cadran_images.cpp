// The 90-degree dial drawn in a window of three pictures, as a user chooses it in the chart
// parameters dialog ("Mosaïque sur 3 fenêtres") with the dial as the chart's drawing: each picture
// reads its pointer at the centre of its own face, "000°00'" at rest, clear of the crosshair and
// within the face.
#include "ParcoursFenetres.h"

#include "core/Ressources.h"
#include "options/Options.h"
#include "platform/SurfaceDessin.h"
#include "windows/FrmCarte.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <map>

namespace essai_cadran_images {

using CadranImages = ProgrammeEssai;

// The drawing is checked through its recorded primitives rather than its pixels: a witness notes
// them while the command runs, and the geometry is tested once recording has ended.
TEST_F(CadranImages, EachPictureReadsItsPointerClearOfItsCrosshair)
{
    Executer([&](FrmPelwick& fenetre) {
        if (QTimer* t = GestionCarte::MinuterieFenetres()) t->stop();
        parcours::ViderZone(fenetre);
        OptInt[29] = 13;   // the 90-degree dial
        // Set up before the command is given, so that the handler is ready when the dialog
        // appears.
        Veilleur veilleur({{QStringLiteral("FrmPostMenu"), [&](QWidget* w) {
                                // Both labels go through the same cleaning, so the comparison does
                                // not depend on what it strips.
                                for (QRadioButton* b : w->findChildren<QRadioButton*>())
                                    if (Ressources::NettoyerLibelle(b->text()) ==
                                        Ressources::NettoyerLibelle(Ressources::Texte(2350)))
                                        b->click();
                                for (QPushButton* b : w->findChildren<QPushButton*>())
                                    if (b->isDefault() && b->isVisible()) {
                                        b->click();
                                        // Returning here keeps accept() below for a dialog with no
                                        // visible default button.
                                        return;
                                    }
                                static_cast<QDialog*>(w)->accept();
                            }}});
        // Each picture's last face (its first circle) and the texts drawn after it.
        struct Vu {
            QPointF centre;
            double rayon = 0;
            std::vector<PrimitiveDessin> textes;
        };
        std::map<const SurfaceDessin*, Vu> vus;
        SurfaceDessin::Temoin = [&](const SurfaceDessin& sf, const PrimitiveDessin& pr) {
            Vu& v = vus[&sf];
            // A redraw starts from an empty record, so a picture drawn twice keeps only its last
            // face and texts.
            if (pr.genre == PrimitiveDessin::Genre::Effacement) v = Vu{};
            // A zero radius means no circle since the last clearing; later ellipses leave the face
            // unchanged.
            if (pr.genre == PrimitiveDessin::Genre::Ellipse && v.rayon == 0) {
                v.centre = pr.debutPixels;
                v.rayon = pr.rayonXPixels;
            }
            if (pr.genre == PrimitiveDessin::Genre::Texte) v.textes.push_back(pr);
        };
        Commande(85);
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 300) QApplication::processEvents();
        // The witness holds references to locals of this lambda, so it is removed before any
        // assertion below can return early.
        SurfaceDessin::Temoin = nullptr;
        QMdiSubWindow* sous = fenetre.zoneMdi()->activeSubWindow();
        ASSERT_NE(sous, nullptr);
        auto* carte = dynamic_cast<FrmCarte*>(sous->widget());
        ASSERT_NE(carte, nullptr);
        parcours::Photographier(sous, 1, QStringLiteral("dial_three_pictures"), QStringLiteral("drawing"));
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            ASSERT_NE(carte->Pic[size_t(i)], nullptr);
            ASSERT_TRUE(carte->Pic[size_t(i)]->isVisible());
            // A surface that was never drawn on gets an empty record here, and its zero radius
            // fails the next assertion.
            const Vu& v = vus[&carte->Pic[size_t(i)]->Surface()];
            ASSERT_GT(v.rayon, 0);
            const PrimitiveDessin* lecture = nullptr;
            for (const PrimitiveDessin& q : v.textes)
                if (q.texte == QString::fromUtf8("000°00'")) lecture = &q;
            ASSERT_NE(lecture, nullptr) << "no reading on the picture";
            const QRectF b = lecture->rectPixels;
            const QPointF c = v.centre;
            // With the centre at x = 200, a box from 205 to 245 passes and one from 180 to 220
            // fails; an edge exactly on the axis passes.
            EXPECT_FALSE(b.left() < c.x() && c.x() < b.right()) << "across the vertical axis";
            EXPECT_FALSE(b.top() < c.y() && c.y() < b.bottom()) << "across the horizontal axis";
            // A rectangle's farthest point from the centre is a corner, so four distances suffice.
            // For a radius of 100, a corner 60 across and 50 down lies at about 78 and passes the
            // limit of 80.
            for (const QPointF& k : {b.topLeft(), b.topRight(), b.bottomLeft(), b.bottomRight()})
                EXPECT_LT(std::hypot(k.x() - c.x(), k.y() - c.y()), 0.8 * v.rayon) << "out of the face";
        }
    });
}

}  // namespace essai_cadran_images
