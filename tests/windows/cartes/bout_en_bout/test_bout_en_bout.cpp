// A new user's first session, offscreen, through the whole program: a user tree of its own whose
// current-charts file Temp.Do0 holds one chart line, the start-up with every window service the
// program installs, the natal chart chosen from the main window's menu, the wheel drawn in chart
// window 0 with its titles and aspect lines, a click on a planet (its aspects alone drawn
// again), the picture saved as JPEG and GIF through the save command, and the chart printed to a
// PDF file through the print command and its print dialog.
#include "ProgrammeDemarre.h"

#include "charts/DialoguesFichiers.h"
#include "charts/forms/FrmSaisie9.h"
#include "charts/forms/InstallationChoix.h"
#include "astro/AspectsVoisins.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/forms/DialoguesCommuns.h"
#include "core/forms/FCFenetres.h"
#include "core/forms/FontesApplication.h"
#include "drawing/ZonesClic.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"
#include "windows/ImpressionCarteForms.h"
#include "windows/SourisCarte.h"
#include "options/forms/AideDialoguesForms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "options/forms/DialoguesOrbesForms.h"
#include "shell/DossiersUtilisateur.h"
#include "shell/EtatDispatch.h"
#include "shell/EtatFenetres.h"
#include "shell/FichiersReglages.h"
#include "shell/SequenceDemarrage.h"
#include "app/InstallationProgramme.h"
#include "windows/FrmPelwick.h"
#include "windows/FrmPostMenu.h"
#include "windows/InstallationFenetresDispatch.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace essai_bout_en_bout {

namespace {

class BoutEnBout : public ProgrammeDemarre {
protected:
    void SetUp() override
    {
        ProgrammeDemarre::SetUp();
        if (HasFatalFailure()) return;
        // The aspect lines drawn, as the drawing reports them.
        m_ligne = ASP::ServicesVoisinsAspects.DessinerLigneAspect;
        ASSERT_TRUE(m_ligne) << "the drawing of an aspect line is not installed";
        ASP::ServicesVoisinsAspects.DessinerLigneAspect = [this](const ASP::SortieAspect& a) {
            aspects.push_back(a);
            m_ligne(a);
        };
    }

    void TearDown() override
    {
        if (m_ligne) ASP::ServicesVoisinsAspects.DessinerLigneAspect = m_ligne;
        ProgrammeDemarre::TearDown();
    }

    // Pixels of a rectangle of the picture that are not the background colour.
    static int Encre(const QRect& r)
    {
        const QImage& i = Image0();
        const QRgb fond = i.pixel(1, i.height() - 2) & 0xFFFFFF;
        int n = 0;
        for (int y = std::max(0, r.top()); y <= std::min(i.height() - 1, r.bottom()); ++y)
            for (int x = std::max(0, r.left()); x <= std::min(i.width() - 1, r.right()); ++x)
                if ((i.pixel(x, y) & 0xFFFFFF) != fond) ++n;
        return n;
    }

    std::vector<ASP::SortieAspect> aspects;

private:
    std::function<void(const ASP::SortieAspect&)> m_ligne;
};

TEST_F(BoutEnBout, ANewUsersNatalChartIsDrawnClickedSavedAndPrinted)
{
    const QString pdf = m_racine.filePath(QStringLiteral("carte.pdf"));
    Repondeur repondeur(pdf);

    // The marker's colour, one that nothing else of the chart is drawn in.
    OptCouleur[277] = 13 + 201 * 256 + 77 * 65536;

    // ---- The natal chart from the menu, into chart window 0.
    ASSERT_TRUE(Menu(78)) << "no menu item runs the natal chart";
    ASSERT_NE(Fenetre0(), nullptr);
    EXPECT_EQ(EtatFenetresCarte.left(1), QStringLiteral("1"));
    EXPECT_EQ(FenetreCarteCourante, 0);
    EXPECT_EQ(CommandeFenetre, 78);
    EXPECT_EQ(NomSlot[0].trimmed(), QStringLiteral("Raroza"));
    const QSize taille = Fenetre0()->Pic[0]->size();
    ASSERT_EQ(Image0().size(), taille);
    ASSERT_GT(taille.width(), 300);
    const int w = taille.width(), h = taille.height();
    // The wheel fills the middle of the picture; the title lines are written in its top-left
    // corner; the aspect lines cross the inner disc around the centre.
    EXPECT_GT(Encre(QRect(w / 4, h / 4, w / 2, h / 2)), w * h / 200);
    EXPECT_GT(Encre(QRect(0, 0, w / 5, h / 8)), 30) << "no title in the top-left corner";
    const int m = std::min(w, h);
    EXPECT_GT(Encre(QRect(w / 2 - m / 10, h / 2 - m / 10, m / 5, m / 5)), 20) << "nothing drawn near the centre";
    ASSERT_GE(aspects.size(), 5u) << "too few aspect lines for a natal chart";
    // The caption line of the chart is kept with the window.
    EXPECT_FALSE(Fenetre0()->Pic[0]->Tag.isEmpty());
    // The chart marker: its click zone (point -2) and its glyph around it in its colour.
    ASSERT_GT(Visual::ZonesClic.pointsR[1][0][0], 0) << "no marker zone";
    const QPoint marque = PixelDuPoint(-2);
    const int32_t c277 = OptCouleur[277];
    const QRgb couleurMarque = qRgb(c277 & 0xFF, (c277 >> 8) & 0xFF, (c277 >> 16) & 0xFF) & 0xFFFFFF;
    // A pixel of the marker's ink: its colour, or its colour blended with the background at least
    // half and half (a glyph that falls between two pixels draws its one-pixel arms as two lighter
    // ones). The red and blue channels, far from the white background, measure the blend.
    const QRgb fond = Image0().pixel(1, Image0().height() - 2);
    auto part = [](int p, int m, int f) { return double(f - p) / double(f - m); };
    auto estMarque = [&](int x, int y) {
        if (!Image0().valid(x, y)) return false;
        const QRgb p = Image0().pixel(x, y);
        if ((p & 0xFFFFFF) == couleurMarque) return true;
        const double r = part(qRed(p), qRed(couleurMarque), qRed(fond));
        const double b = part(qBlue(p), qBlue(couleurMarque), qBlue(fond));
        return r >= 0.45 && b >= 0.45 && std::abs(r - b) < 0.15 && r <= 1.0 && b <= 1.0;
    };
    QRect encre;
    int pixelsMarque = 0;
    for (int y = marque.y() - 40; y <= marque.y() + 40; ++y)
        for (int x = marque.x() - 40; x <= marque.x() + 40; ++x)
            if (estMarque(x, y)) {
                ++pixelsMarque;
                encre |= QRect(x, y, 1, 1);
            }
    ASSERT_GT(pixelsMarque, 10) << "no marker glyph at " << marque.x() << "," << marque.y();
    // Centred on its point, and a cross-hair: ink where its arms end, none in its corners (an
    // empty box of a missing glyph has ink in all four).
    EXPECT_LE((encre.center() - marque).manhattanLength(), 6);
    auto encreAutour = [&](QPoint p) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (estMarque(p.x() + dx, p.y() + dy)) return true;
        return false;
    };
    const QPoint c = encre.center();
    EXPECT_TRUE(encreAutour({encre.left(), c.y()}) && encreAutour({encre.right(), c.y()}));
    EXPECT_TRUE(encreAutour({c.x(), encre.top()}) && encreAutour({c.x(), encre.bottom()}));
    for (QPoint coin : {encre.topLeft(), encre.topRight(), encre.bottomLeft(), encre.bottomRight()})
        EXPECT_FALSE(encreAutour(coin)) << "the marker's glyph is not the cross-hair of the second symbol font";

    // ---- A click on a planet with aspects draws that planet's aspects alone.
    int16_t planete = -1;
    for (const auto& a : aspects)
        if (a.pointA <= 9) {
            planete = a.pointA;
            break;
        }
    ASSERT_GE(planete, 0);
    ASSERT_GT(Visual::ZonesClic.pointsR[size_t(planete + 3)][0][0], 0);
    aspects.clear();
    QTest::mouseClick(Fenetre0()->Pic[0], Qt::LeftButton, {}, PixelDuPoint(planete));
    QApplication::processEvents();
    ASSERT_FALSE(aspects.empty()) << "no aspect drawn for point " << planete;
    for (const auto& a : aspects) {
        SCOPED_TRACE(testing::Message() << a.pointA << "-" << a.pointB);
        EXPECT_TRUE(a.pointA == planete || a.pointB == planete);
    }

    // ---- The picture saved through the save command, as JPEG and as GIF.
    for (const char* extension : {"jpg", "gif"}) {
        SCOPED_TRACE(extension);
        const QString chemin = m_racine.filePath(QStringLiteral("Raroza.") + QLatin1String(extension));
        // The picture dialog offers the GIF kind under start code 194 only; a name it does not
        // take is asked again, which the user here cancels.
        const bool gif = extension == QLatin1String("gif");
        CodeDemarrage = gif ? 194 : 0;
        int demandes = 0;
        AS::InstallerPresentateur([chemin, &demandes](const AS::DemandeDialogue& d) {
            EXPECT_TRUE(d.enregistrer);
            return ++demandes == 1 ? QStringList{chemin} : QStringList{};
        });
        ASSERT_TRUE(Menu(277)) << "no menu item saves the picture";
        CodeDemarrage = 0;
        EXPECT_EQ(demandes, 1);
        QImageReader lecteur(chemin);
        EXPECT_EQ(lecteur.format(), QByteArray(gif ? "gif" : "jpeg"));
        const QImage relue = lecteur.read();
        ASSERT_FALSE(relue.isNull()) << lecteur.errorString().toStdString();
        EXPECT_EQ(relue.size(), taille);
        // The picture read back is the chart: the same background in a corner, ink in the middle.
        const QColor coin(relue.pixel(1, h - 2)), attendu(Image0().pixel(1, h - 2));
        EXPECT_LE(std::abs(coin.red() - attendu.red()) + std::abs(coin.green() - attendu.green())
                      + std::abs(coin.blue() - attendu.blue()),
                  24);
    }
    QFile gif(m_racine.filePath(QStringLiteral("Raroza.gif")));
    ASSERT_TRUE(gif.open(QIODevice::ReadOnly));
    EXPECT_EQ(gif.read(6), QByteArray("GIF87a"));

    // ---- The chart printed to a PDF file through the print command and the print dialog.
    ASSERT_TRUE(Menu(248)) << "no menu item prints";
    EXPECT_TRUE(repondeur.dialogues.contains(QStringLiteral("QPrintDialog")))
        << repondeur.dialogues.join(u' ').toStdString();
    QFile fichier(pdf);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly)) << "no PDF written";
    const QByteArray contenu = fichier.readAll();
    EXPECT_GT(contenu.size(), 2000);
    EXPECT_TRUE(contenu.startsWith("%PDF-"));
    const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    auto pages = page.globalMatch(QString::fromLatin1(contenu));
    int n = 0;
    while (pages.hasNext()) {
        pages.next();
        ++n;
    }
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(messages.textes.isEmpty()) << messages.textes.join(u'\n').toStdString();
}

}  // namespace

}  // namespace essai_bout_en_bout
