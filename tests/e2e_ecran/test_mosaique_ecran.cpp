// The three-picture layout of the chart window as a user meets it: the combined chart (117) and the
// mid-space mid-time chart (96) draw their own chart in the main picture, the natal chart in the
// first and the second chart in the third. Each picture shows the points of its chart inside it,
// as one ring inside the zodiac, as many as the selection holds, and names its chart in its
// caption.
#include "ParcoursFenetres.h"

#include "charts/Saisie.h"
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "core/Ressources.h"
#include "drawing/DessinCarte.h"
#include "drawing/ZonesClic.h"
#include "platform/SurfaceDessin.h"
#include "shell/Dispatch.h"
#include "windows/FrmCarte.h"
#include "windows/ImpressionCarteForms.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>
#include <cstdio>

namespace essai_mosaique_ecran {

namespace {

using MosaiqueEcran = ProgrammeEssai;

using parcours::Accepteur;

// A picture as it was drawn: its ring's points where their click zones stand, read in the
// picture's pixels as soon as the painter is done with it.
struct Image {
    int16_t niveau = -1, slot = -1, anneaux = 0;
    int selection = 0;              // points selected that have a position
    QStringList sansZone, dehors;   // selected points without a zone, and with one outside the picture
};

Image LireImage(SurfaceDessin& surface, const ParametresDessinCarte& p)
{
    Image a;
    a.niveau = p.niveauImage;
    a.slot = p.slotsNiveaux[0];
    for (const int16_t s : p.slotsNiveaux) a.anneaux = int16_t(a.anneaux + (s >= 0 ? 1 : 0));
    const QRectF cadre(QPointF(0, 0), QSizeF(surface.TaillePixels()));
    const size_t slot = size_t(std::clamp<int16_t>(a.slot, 0, 3));
    for (int16_t q = 0; q <= 46; ++q) {
        const double l = LongitudePoint[slot][size_t(q)];
        if (!FC::PointSelectionne(false, int16_t(slot), q, 1) || l == kSansValeur || l == kCuspeSansValeur) continue;
        ++a.selection;
        const int16_t x = Visual::ZonesClic.pointsX[size_t(q - Visual::kPremierPointZone)][slot][0];
        const int16_t y = Visual::ZonesClic.pointsY[size_t(q - Visual::kPremierPointZone)][slot][0];
        if (x == 0 && y == 0) a.sansZone << QString::number(q);
        else if (!cadre.contains(surface.VersPixels(QPointF(x, y)))) a.dehors << QString::number(q);
    }
    return a;
}

// The sizes of the wheel's texts written on each surface since its last clearing (tenths of a point -> count).
using Tailles = std::map<int, int>;

// The size of a ring's degree labels: the smallest size written once a point of the selection.
int TailleEtiquettes(const Tailles& t, int selection)
{
    for (const auto& [taille, nombre] : t)
        if (nombre == selection) return taille;
    return 0;
}

struct Cas {
    int16_t commande;
    int32_t technique;   // the text that names the command's technique in the window's caption
};

}  // namespace

// Each command of the layout as the user gives it, its dialogs accepted as they stand (the layout of
// three pictures is these commands' own). The first and third pictures are secondary pictures of one
// size, each of one ring: the same sizes of glyphs and labels. The main picture writes its labels at
// the base size of its own surface, which follows the larger side of the picture (twice as tall as a
// secondary picture here, as wide).
// The second chart is the sky of the moment, and a label or a glyph at a picture's foot passes its
// edge on some days only: the test runs at fixed moments of several years, the same on every day.
TEST_F(MosaiqueEcran, EachPictureShowsItsChartInsideItAtItsOwnSize)
{
    const auto horloge = servicesEntree.InstantPresent;
    const QDateTime moments[] = {
        QDateTime(QDate(2026, 12, 19), QTime(5, 40), Qt::UTC), QDateTime(QDate(2026, 12, 19), QTime(8, 10), Qt::UTC),
        QDateTime(QDate(2026, 12, 20), QTime(6, 0), Qt::UTC),  QDateTime(QDate(2000, 1, 1), QTime(12, 0), Qt::UTC),
        QDateTime(QDate(1987, 6, 15), QTime(0, 0), Qt::UTC),   QDateTime(QDate(2031, 3, 21), QTime(18, 30), Qt::UTC),
        // A glyph of the outer row of the third picture's ring stands at its foot.
        QDateTime(QDate(2026, 12, 20), QTime(6, 20), Qt::UTC), QDateTime(QDate(2026, 12, 20), QTime(6, 45), Qt::UTC),
    };
    for (const QDateTime& moment : moments) {
        SCOPED_TRACE(moment.toString(Qt::ISODate).toStdString());
        servicesEntree.InstantPresent = [moment] { return moment; };
        std::vector<float> taillesTechnique;   // the size of the technique's name in the main picture
        for (const Cas& cas : {Cas{117, 1356}, Cas{96, 1374}}) {
            SCOPED_TRACE(cas.commande);
            Executer(
                [&](FrmPelwick& fenetre) {
                    if (QTimer* t = GestionCarte::MinuterieFenetres()) t->stop();
                    parcours::ViderZone(fenetre);
                    std::vector<Image> images;
                    const auto peintre = PeintreRoue;
                    bool roue = false;   // the wheel's painter is drawing
                    PeintreRoue = [&](SurfaceDessin& surface, const ParametresDessinCarte& p) {
                        roue = true;
                        peintre(surface, p);
                        roue = false;
                        images.push_back(LireImage(surface, p));
                    };
                    std::map<const SurfaceDessin*, Tailles> tailles;
                    std::map<const SurfaceDessin*, QStringList> dehors, textes;
                    std::map<const SurfaceDessin*, std::map<QString, float>> taillesTextes;
                    SurfaceDessin::Temoin = [&](const SurfaceDessin& sf, const PrimitiveDessin& pr) {
                        if (pr.genre == PrimitiveDessin::Genre::Effacement) tailles[&sf].clear();
                        // The sizes of the wheel's own texts (its glyphs and labels).
                        if (pr.genre == PrimitiveDessin::Genre::Texte && roue)
                            ++tailles[&sf][int(std::lround(pr.police.Size * 10))];
                        // What the picture writes, and the circles, arcs and texts that leave it.
                        if (pr.genre == PrimitiveDessin::Genre::Effacement) {
                            dehors[&sf].clear();
                            textes[&sf].clear();
                        }
                        if (pr.genre == PrimitiveDessin::Genre::Texte) {
                            textes[&sf] << pr.texte;
                            taillesTextes[&sf][pr.texte] = pr.police.Size;
                        }
                        const bool forme = pr.genre == PrimitiveDessin::Genre::Ellipse ||
                                           pr.genre == PrimitiveDessin::Genre::Arc ||
                                           pr.genre == PrimitiveDessin::Genre::Texte;
                        const QRectF cadre =
                            QRectF(QPointF(0, 0), QSizeF(sf.TaillePixels())).adjusted(-0.5, -0.5, 0.5, 0.5);
                        // A text by its ink, as the labels are placed (its line box reaches below the
                        // baseline of digits); a circle or an arc by its box.
                        QRectF vu = pr.rectPixels;
                        if (pr.genre == PrimitiveDessin::Genre::Texte && !pr.texte.isEmpty()) {
                            const QFontMetricsF fm(sf.PoliceQt());
                            vu = fm.tightBoundingRect(pr.texte).translated(pr.rectPixels.left(),
                                                                           pr.rectPixels.top() + fm.ascent());
                        }
                        if (forme && !cadre.contains(vu))
                            dehors[&sf] << QStringLiteral("kind %1 \"%2\" at %3,%4 %5x%6 in %7x%8")
                                               .arg(int(pr.genre))
                                               .arg(pr.texte)
                                               .arg(vu.x())
                                               .arg(vu.y())
                                               .arg(vu.width())
                                               .arg(vu.height())
                                               .arg(sf.TaillePixels().width())
                                               .arg(sf.TaillePixels().height());
                    };
                    {
                        Accepteur accepteur;
                        Commande(cas.commande);
                        QElapsedTimer t;
                        t.start();
                        while (t.elapsed() < 300) QApplication::processEvents();
                    }
                    PeintreRoue = peintre;
                    SurfaceDessin::Temoin = nullptr;
                    QMdiSubWindow* sous = fenetre.zoneMdi()->activeSubWindow();
                    ASSERT_NE(sous, nullptr);
                    auto* carte = dynamic_cast<FrmCarte*>(sous->widget());
                    ASSERT_NE(carte, nullptr);
                    parcours::Photographier(sous, cas.commande, QStringLiteral("three pictures"),
                                            QString::number(cas.commande));
                    for (size_t i = 0; i < 3; ++i) ASSERT_TRUE(carte->Pic[i]->isVisible()) << i;

                    // Every picture drawn: the natal chart (slot 0) in the first, the second chart
                    // (slot 1) in the third, each as one ring; each selected point with its zone inside.
                    std::map<int16_t, Image> parNiveau;
                    for (const Image& i : images) parNiveau[i.niveau] = i;
                    ASSERT_EQ(parNiveau.size(), 3u);
                    EXPECT_EQ(parNiveau[0].slot, 0);
                    EXPECT_EQ(parNiveau[2].slot, 1);
                    for (const auto& [niveau, i] : parNiveau) {
                        EXPECT_EQ(i.anneaux, 1) << "picture " << niveau;
                        EXPECT_GE(i.selection, 10) << "picture " << niveau;
                        EXPECT_TRUE(i.sansZone.isEmpty())
                            << "picture " << niveau << ": no zone for " << qPrintable(i.sansZone.join(u','));
                        EXPECT_TRUE(i.dehors.isEmpty())
                            << "picture " << niveau << ": outside it " << qPrintable(i.dehors.join(u','));
                    }

                    // The sizes written.
                    // Every marker circle or arc (the angles' among them) and every text inside its picture.
                    for (size_t i = 0; i < 3; ++i) {
                        const QStringList& d = dehors[&carte->Pic[i]->Surface()];
                        EXPECT_TRUE(d.isEmpty()) << "picture " << i << ": " << qPrintable(d.join(QStringLiteral("; ")));
                    }
                    const Tailles& premiere = tailles[&carte->Pic[0]->Surface()];
                    const Tailles& principale = tailles[&carte->Pic[1]->Surface()];
                    const Tailles& troisieme = tailles[&carte->Pic[2]->Surface()];
                    const QSize a = carte->Pic[0]->size(), b = carte->Pic[1]->size();
                    ASSERT_EQ(carte->Pic[2]->size(), a);
                    EXPECT_EQ(troisieme, premiere) << "the third picture is not written as the first";
                    const int etiquettes0 = TailleEtiquettes(premiere, parNiveau[0].selection);
                    const int etiquettes1 = TailleEtiquettes(principale, parNiveau[1].selection);
                    ASSERT_GT(etiquettes0, 0);
                    ASSERT_GT(etiquettes1, 0);
                    const double attendu = double(std::max(b.width(), b.height())) / std::max(a.width(), a.height());
                    EXPECT_NEAR(double(etiquettes1) / etiquettes0, attendu, 0.05)
                        << "labels " << etiquettes1 << " in the main picture, " << etiquettes0 << " in the first";

                    // What the user reads over the pictures: the technique in the window's caption,
                    // the first chart and the synastry over the side pictures.
                    EXPECT_TRUE(sous->windowTitle().startsWith(
                        Ressources::NettoyerLibelle(Ressources::TexteLong(cas.technique))))
                        << qPrintable(sous->windowTitle());
                    // Then the first chart's name, and no "&" for the second chart, which has none (the
                    // sky of the moment).
                    EXPECT_TRUE(sous->windowTitle().endsWith(QLatin1String("  Jean Raroza")))
                        << qPrintable(sous->windowTitle());
                    // The main picture's top-right corner names the technique whole: above the wheel the
                    // corner has its half of the picture.
                    const QString technique = Ressources::NettoyerLibelle(Ressources::TexteLong(cas.technique));
                    const QStringList& principaux = textes[&carte->Pic[1]->Surface()];
                    EXPECT_TRUE(principaux.contains(technique)) << qPrintable(principaux.join(QStringLiteral(" | ")));
                    for (const QString& t : principaux) EXPECT_FALSE(t.endsWith(QChar(0x2026))) << qPrintable(t);
                    // Written at the main picture's own size, the same for both commands; its corners
                    // name no chart of a side picture (the first chart's name and place are over and in
                    // the first picture).
                    taillesTechnique.push_back(taillesTextes[&carte->Pic[1]->Surface()][technique]);
                    for (const QString& t : principaux) {
                        EXPECT_FALSE(t.contains(QLatin1String("Raroza"))) << qPrintable(t);
                        EXPECT_FALSE(t.contains(QLatin1String("Paris"))) << qPrintable(t);
                    }
                    EXPECT_EQ(carte->LabelData[0]->text(), Ressources::Texte(1345))
                        << qPrintable(carte->LabelData[0]->text());
                    EXPECT_EQ(carte->LabelData[2]->text(), Ressources::Texte(1349))
                        << qPrintable(carte->LabelData[2]->text());

                    // The side pictures keep the corner blocks written over them before their wheel:
                    // the first names the natal chart, its day and its place, the third the place of
                    // the second chart (the sky of the moment, cast at the start chart's place). The
                    // chart entered: Jean Raroza, 15 March 1965 (a Monday) at 14:30 in Paris (2 deg
                    // 21' E, 48 deg 52' N), as the start chart gives it.
                    const QStringList& premiers = textes[&carte->Pic[0]->Surface()];
                    const QStringList& troisiemes = textes[&carte->Pic[2]->Surface()];
                    const auto ligne = [](const QStringList& l, const QString& debut) {
                        return std::any_of(l.begin(), l.end(), [&](const QString& t) { return t.startsWith(debut); });
                    };
                    const QString lieu = QStringLiteral("2E21 - 48N52  Paris");
                    EXPECT_TRUE(premiers.contains(QStringLiteral("Jean Raroza"))) << qPrintable(premiers.join(u'|'));
                    EXPECT_TRUE(ligne(premiers, QStringLiteral("Lundi 15.Mar.1965 14h 30")))
                        << qPrintable(premiers.join(u'|'));
                    EXPECT_TRUE(premiers.contains(lieu)) << qPrintable(premiers.join(u'|'));
                    EXPECT_TRUE(troisiemes.contains(lieu)) << qPrintable(troisiemes.join(u'|'));
                },
                [] { ThemeDuDemarrage(parcours::kNaissance); });
        }
        ASSERT_EQ(taillesTechnique.size(), 2u);
        EXPECT_GT(taillesTechnique[0], 0);
        EXPECT_FLOAT_EQ(taillesTechnique[1], taillesTechnique[0]);
    }
    servicesEntree.InstantPresent = horloge;
}

// The three-picture window printed: the page holds the three pictures side by side as the window
// does, each with its corner blocks. Nothing printed on the page is wiped by a later clearing of the
// page: each picture is drawn on the page the others and the page's own frame and titles are on.
TEST_F(MosaiqueEcran, ThePrintedPageKeepsEachPictureAndItsTitles)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    Executer(
        [&](FrmPelwick& fenetre) {
            if (QTimer* t = GestionCarte::MinuterieFenetres()) t->stop();
            parcours::ViderZone(fenetre);
            {
                Accepteur accepteur;
                Commande(117);
                QElapsedTimer t;
                t.start();
                while (t.elapsed() < 300) QApplication::processEvents();
            }
            auto* carte = dynamic_cast<FrmCarte*>(fenetre.zoneMdi()->activeSubWindow()->widget());
            ASSERT_NE(carte, nullptr);
            QSet<const SurfaceDessin*> ecrans;
            for (size_t i = 0; i < 3; ++i) ecrans << &carte->Pic[i]->Surface();
            // What the paper holds: the texts written since its last clearing, and the clearings
            // that came after something was printed.
            QStringList textes;
            std::map<QString, QRectF> boites;   // where each text stands on the page (device pixels)
            QSize page;
            int ecrits = 0, effacesApres = 0, effacements = 0;
            std::vector<QPointF> centres;
            SurfaceDessin::Temoin = [&](const SurfaceDessin& sf, const PrimitiveDessin& pr) {
                if (ecrans.contains(&sf) || pr.genre == PrimitiveDessin::Genre::Rafraichissement) return;
                if (pr.genre == PrimitiveDessin::Genre::Effacement) {
                    ++effacements;
                    if (ecrits > 0) ++effacesApres;
                    textes.clear();
                    boites.clear();
                    return;
                }
                ++ecrits;
                if (pr.genre == PrimitiveDessin::Genre::Texte) {
                    textes << pr.texte;
                    boites[pr.texte.trimmed()] = pr.rectPixels;
                    page = sf.TaillePixels();
                }
                // The wheels by the centres of their large circles (a tenth of the page's width
                // across and more), drawn as closed lines on paper.
                if (pr.genre == PrimitiveDessin::Genre::Polyligne || pr.genre == PrimitiveDessin::Genre::Ellipse) {
                    const QRectF r = pr.genre == PrimitiveDessin::Genre::Ellipse
                                         ? QRectF(pr.debutPixels.x() - pr.rayonXPixels,
                                                  pr.debutPixels.y() - pr.rayonYPixels, 2 * pr.rayonXPixels,
                                                  2 * pr.rayonYPixels)
                                         : QRectF(pr.pointsPixels.boundingRect());
                    const bool ferme =
                        pr.genre == PrimitiveDessin::Genre::Ellipse ||
                        (pr.pointsPixels.size() > 8 && pr.pointsPixels.first() == pr.pointsPixels.last());
                    const QPointF c = r.center();
                    const bool connu = std::any_of(centres.begin(), centres.end(), [&](const QPointF& a) {
                        return QLineF(a, c).length() < 20;
                    });
                    if (ferme && r.width() * 10 > sf.TaillePixels().width() && std::abs(r.width() - r.height()) < 4 &&
                        !connu)
                        centres.push_back(c);
                }
            };
            const bool imprime =
                ImpressionCarteFenetres::ImprimerCarteVersPdf(dossier.filePath(QStringLiteral("trois.pdf")));
            SurfaceDessin::Temoin = nullptr;
            ASSERT_TRUE(imprime);
            // Kept with the gallery's pictures, when one is asked for.
            const QString galerie = qEnvironmentVariable("VELMOR_GALERIE");
            if (!galerie.isEmpty())
                QFile::copy(dossier.filePath(QStringLiteral("trois.pdf")),
                            galerie + QStringLiteral("/117_printed.pdf"));
            ASSERT_GT(ecrits, 100) << "nothing printed";
            // Three wheels, each about its own centre: its place on the sheet.
            EXPECT_EQ(centres.size(), 3u) << "wheels drawn about " << centres.size() << " centres";
            EXPECT_EQ(effacesApres, 0) << effacements << " clearings of the page, "
                                       << effacesApres << " of them over what was printed";
            // The technique over the main picture, the natal chart's name, day and place over the
            // first (Jean Raroza, born on Monday 15 March 1965 at 14:30 in Paris, 2 deg 21' E,
            // 48 deg 52' N, as the start chart gives it).
            const QString technique = Ressources::NettoyerLibelle(Ressources::TexteLong(1356));
            EXPECT_TRUE(textes.contains(technique)) << qPrintable(textes.join(u'|'));
            EXPECT_TRUE(textes.contains(QStringLiteral("Jean Raroza"))) << qPrintable(textes.join(u'|'));
            // Each at its own picture's top: the natal chart's name at the top left of the page, over
            // the first picture; the technique over the main picture, which starts a quarter of the
            // page down, beside the first picture (not in the page's top corner).
            ASSERT_GT(page.height(), 0);
            EXPECT_LT(boites[QStringLiteral("Jean Raroza")].bottom(), page.height() * 0.1);
            EXPECT_LT(boites[QStringLiteral("Jean Raroza")].right(), page.width() * 0.45);
            EXPECT_GT(boites[technique].top(), page.height() * 0.2) << boites[technique].top() << " of "
                                                                    << page.height();
            EXPECT_GT(boites[technique].left(), page.width() * 0.45);
            EXPECT_TRUE(std::any_of(textes.begin(), textes.end(), [](const QString& t) {
                return t.startsWith(QStringLiteral("Lundi 15.Mar.1965 14h 30"));
            })) << qPrintable(textes.join(u'|'));
            // The place of the natal chart and of the sky of the moment, cast there.
            EXPECT_GE(
                std::count_if(textes.begin(), textes.end(),
                              [](const QString& t) { return t.startsWith(QStringLiteral("2E21 - 48N52  Paris")); }),
                2)
                << qPrintable(textes.join(u'|'));
        },
        [] { ThemeDuDemarrage(parcours::kNaissance); });
}

}  // namespace essai_mosaique_ecran
