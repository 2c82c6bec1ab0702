// The tabbed palette's frames and menus as the user meets them, offscreen: the derived-chart
// buttons of page 2 in their three modes on a natal chart (a divisional factor, the derived houses,
// the symbolic rate), the menu of a chart line's title, the chart-file browsing frame, the tool
// tips that name the techniques, and the user's grid run from page 3.
//
// Reference values:
// - references_anges.mjs (astronomy-engine 2.1.19): the Sun of 15 June 1990 12:30 UT at 84.1494
//   degrees of tropical longitude. The ninth harmonic (or navamsa) multiplies a longitude by 9
//   within the circle: 757.3446 - 720 = 37.3446 degrees (7 Taurus 20').
// - The derived houses: taking house 4 as the first house makes the fourth cusp of the natal chart
//   (the IC) the Ascendant of the derived chart.
// - The Sun's apparent longitude by the low-precision formula of the Astronomical Almanac (section
//   C, "Low-precision formulas for the Sun", good to 0.01 degree from 1950 to 2050):
//   n = JD - 2451545.0, L = 280.460 + 0.9856474 n, g = 357.528 + 0.9856003 n,
//   lambda = L + 1.915 sin g + 0.020 sin 2g.
// - Symbolic directions: a rate of 360 / D degrees a year (D = 60 for button 2: 6 degrees).

#include "ProgrammeEssai.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/GestionDate.h"
#include "core/forms/ZoneMdi.h"
#include "palette/Animation.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"
#include "shell/Attente.h"
#include "core/MenusContextuels.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "dialoguesoptions/forms/FrmGrilleUser.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "palette/EtatPalette.h"
#include "palette/forms/FrmRevaruNew.h"
#include "palette/forms/FrmRevaruOld.h"
#include "statistics/forms/FrmStatThemeSuivant.h"
#include "charts/EtatCartes.h"
#include "core/Restaurer.h"
#include "core/LigneCommande.h"
#include <QPointer>
#include <QTimer>
#include "charts/LigneCarte.h"
#include "core/Dossiers.h"
#include "astro/Aspects.h"
#include "astro/OrbesAspects.h"
#include "options/GestionOptionsNoms.h"
#include "shell/EtatDispatch.h"
#include "shell/MenusPopup.h"
#include "drawing/EtatDessin.h"
#include "platform/SurfaceImage.h"
#include "shell/Dispatch.h"
#include "shell/VueAgrandie.h"
#include <QTabBar>
#include <QScrollBar>
#include "palette/forms/InstallationPalette.h"
#include "shell/FichiersReglages.h"
#include "charts/OrdreCartes.h"
#include "drawing/EtatTitres.h"
#include "tables/forms/FenetresTableau.h"

#include <QDate>
#include <QCheckBox>
#include <QImage>
#include <QCryptographicHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <QAction>

namespace essai_palette_cadres {

namespace {

const QString kLigne15 = QStringLiteral("Essai,1990061512.30,002E2100,48N5200,France,Paris,UT,M.,,,,");

double Degres(double radians) { return std::fmod(radians * 180.0 / M_PI + 720.0, 360.0); }

double Ecart(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

// The Astronomical Almanac's low-precision Sun, degrees, for a day number from J2000.0.
double SoleilAlmanach(double n)
{
    const double L = 280.460 + 0.9856474 * n;
    const double g = (357.528 + 0.9856003 * n) * M_PI / 180.0;
    return std::fmod(L + 1.915 * std::sin(g) + 0.020 * std::sin(2 * g) + 3600.0, 360.0);
}

// The picture of the active chart window.
QImage ImageCarte()
{
    QMdiSubWindow* s = ZoneMdiPrincipale ? ZoneMdiPrincipale->activeSubWindow() : nullptr;
    if (!s && ZoneMdiPrincipale && !ZoneMdiPrincipale->subWindowList().isEmpty())
        s = ZoneMdiPrincipale->subWindowList().last();
    return s && s->widget() ? s->widget()->grab().toImage() : QImage();
}

QPushButton* BoutonDeCommande(FrmRevaruNew* p, int16_t commande)
{
    for (size_t b = 0; b < p->ButO.size(); ++b)
        if (p->CommandeBouton[b] == commande) return p->ButO[b];
    return nullptr;
}

}  // namespace

class PaletteCadresEssai : public ProgrammeEssai {
protected:
    void TearDown() override
    {
        Fichiers.fill(QString());
        ProgrammeEssai::TearDown();
    }
    // The chart of the next start, with the derived-chart frame's mode chosen in the file
    // settings (as the palette's options dialog keeps it).
    static void DemarrageAvecMode(const QString& mode)
    {
        ThemeDuDemarrage(kLigne15);
        A2::LireEcrireFichiers(false);
        Fichiers[82] = mode;
        A2::LireEcrireFichiers(true);
    }
    // The palette's page 2 shown over the natal chart.
    static FrmRevaruNew* PageDeux()
    {
        MontrerThemeNatal();
        FrmRevaruNew* p = PaletteOutils::Fenetre();
        if (!p) return nullptr;
        p->Tab1->setCurrentIndex(1);
        QApplication::processEvents();
        return p;
    }
    // The older palette shown in place of the tabbed one over the natal chart (null if missing).
    static FrmRevaruOld* PaletteAncienne()
    {
        FrmRevaruNew* p = PageDeux();
        if (!p) return nullptr;
        p->CmdChgeOutil->click();
        return PaletteOutils::FenetreAncienne();
    }
    // The older palette's button of a command (null when it has none).
    static QPushButton* BoutonAncien(const FrmRevaruOld* a, int16_t commande)
    {
        for (size_t b = 0; b < a->ButO.size(); ++b)
            if (a->CommandeBouton[b] == commande && a->ButO[b]) return a->ButO[b];
        return nullptr;
    }
};

TEST_F(PaletteCadresEssai, TheDivisionalButtonsTurnTheNatalChartIntoItsNinthHarmonicAndBack)
{
    Executer(
        [&](FrmPelwick&) {
            FrmRevaruNew* p = PageDeux();
            ASSERT_NE(p, nullptr);
            ASSERT_EQ(CommandeFenetre, 78);
            EXPECT_TRUE(p->CadDC->isVisible());
            EXPECT_EQ(p->CadDC->title(), Ressources::Texte(4771) + SeparateurDeuxPoints);
            // Every button of the mode shows, its value as caption and in its tool tip.
            for (size_t k = 0; k < p->ButDC.size(); ++k) EXPECT_TRUE(p->ButDC[k]->isVisible()) << k;
            EXPECT_EQ(p->ButDC[0]->text(), QStringLiteral("1(+9)"));
            EXPECT_EQ(p->ButDC[9]->text(), QStringLiteral("9"));
            EXPECT_EQ(p->ButDC[18]->text(), QStringLiteral("40"));
            EXPECT_EQ(p->ButDC[9]->toolTip(), Ressources::Texte(4771) + QStringLiteral(" 9") + Ressources::Texte(4946));
            EXPECT_NEAR(Degres(LongitudeTropicalePoint[0][0]), 84.1494, 0.01);
            p->ButDC[9]->click();
            QApplication::processEvents();
            EXPECT_EQ(CommandeFenetre, 78);
            // astronomy-engine's Sun times 9 within the circle.
            EXPECT_LT(Ecart(Degres(LongitudeTropicalePoint[0][0]), 37.3446), 0.05);
            // Button 0 gives the chart back its own positions.
            p->ButDC[0]->click();
            QApplication::processEvents();
            EXPECT_NEAR(Degres(LongitudeTropicalePoint[0][0]), 84.1494, 0.01);
        },
        [] { DemarrageAvecMode(QStringLiteral("1")); });
}

// In the symbolic directions' mode the frame is titled by the directions' short name
// (langlib/texts/FR.txt: texts 5262 and the menu form of 1357).
TEST_F(PaletteCadresEssai, TheSymbolicDirectionsModeTitlesItsFrameByTheShortName)
{
    Executer(
        [&](FrmPelwick&) {
            FrmRevaruNew* p = PageDeux();
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->CadDC->title().toStdString(), "Atacires (Dir. Symboliques)");
        },
        [] { DemarrageAvecMode(QStringLiteral("3")); });
}

// A divisional button shows the chart itself again: the crown of a table chosen around the wheel
// from the chart's background menu (the cycle starts, row 4) goes, and the ninth harmonic is drawn
// as it is without that crown.
TEST_F(PaletteCadresEssai, ADivisionalButtonTakesAwayTheTableCrownAroundTheChart)
{
    const auto empreinte = [] {
        QCryptographicHash h(QCryptographicHash::Md5);
        for (SurfaceDessin* s : Surfaces.fenetre)
            if (auto* i = dynamic_cast<SurfaceImage*>(s))
                h.addData(
                    QByteArrayView(reinterpret_cast<const char*>(i->Image().constBits()), i->Image().sizeInBytes()));
        return h.result();
    };
    Executer(
        [&](FrmPelwick&) {
            FrmRevaruNew* p = PageDeux();
            ASSERT_NE(p, nullptr);
            ASSERT_EQ(CommandeFenetre, 78);
            p->ButDC[9]->click();
            QApplication::processEvents();
            const QByteArray sansCouronne = empreinte();
            p->ButDC[0]->click();
            QApplication::processEvents();
            MenusPopup::Cliquer(MenuContextuel::Fond, 4);
            QApplication::processEvents();
            ASSERT_EQ(CouronneZodiaque, 4);
            p->ButDC[9]->click();
            QApplication::processEvents();
            EXPECT_EQ(CouronneZodiaque, 0);
            EXPECT_EQ(empreinte(), sansCouronne);
            // Button 0 gives the chart back its own positions for the runs that follow.
            p->ButDC[0]->click();
            QApplication::processEvents();
        },
        [] { DemarrageAvecMode(QStringLiteral("1")); });
}

TEST_F(PaletteCadresEssai, ADerivedHousesButtonMakesThatHouseTheFirst)
{
    Executer(
        [&](FrmPelwick&) {
            FrmRevaruNew* p = PageDeux();
            ASSERT_NE(p, nullptr);
            ASSERT_EQ(CommandeFenetre, 78);
            EXPECT_TRUE(p->CadDC->isVisible());
            EXPECT_EQ(p->CadDC->title(), Ressources::Texte(5049) + QStringLiteral(" (") + Ressources::Texte(2203) +
                                             QStringLiteral(")") + SeparateurDeuxPoints);
            // Twelve houses, no factor buttons.
            EXPECT_FALSE(p->ButDC[0]->isVisible());
            EXPECT_FALSE(p->ButDC[13]->isVisible());
            EXPECT_EQ(p->ButDC[4]->text(), QStringLiteral("4"));
            EXPECT_TRUE(p->ButDC[4]->toolTip().startsWith(Ressources::Texte(5049) + u' '))
                << qPrintable(p->ButDC[4]->toolTip());
            const double fondDuCiel = Degres(CuspesTropicalesSlot[0][3]);
            const double ascendant = Degres(CuspesTropicalesSlot[0][0]);
            ASSERT_GT(Ecart(fondDuCiel, ascendant), 30.0);
            p->ButDC[4]->click();
            QApplication::processEvents();
            EXPECT_EQ(CommandeFenetre, 453);
            EXPECT_EQ(OptInt[206], 211);
            EXPECT_LT(Ecart(Degres(CuspesTropicalesSlot[0][0]), fondDuCiel), 0.01)
                << Degres(CuspesTropicalesSlot[0][0]) << " " << fondDuCiel;
        },
        [] { DemarrageAvecMode(QStringLiteral("2")); });
}

TEST_F(PaletteCadresEssai, WithTheSystemWithoutDerivedHousesTheButtonOnlySaysSo)
{
    Executer(
        [&](FrmPelwick&) {
            FrmRevaruNew* p = PageDeux();
            ASSERT_NE(p, nullptr);
            const int16_t systeme = OptInt[1];
            OptInt[1] = 21;
            QString message;
            Veilleur veilleur({{QStringLiteral("QMessageBox"), [&](QWidget* w) {
                                    message = static_cast<QMessageBox*>(w)->text();
                                    static_cast<QMessageBox*>(w)->accept();
                                }}});
            p->ButDC[4]->click();
            QApplication::processEvents();
            OptInt[1] = systeme;
            EXPECT_TRUE(message.startsWith(Ressources::Texte(5278).section(QStringLiteral("|1"), 0, 0)))
                << qPrintable(message);
            EXPECT_FALSE(message.contains(QStringLiteral("|1")));
            EXPECT_EQ(CommandeFenetre, 78);
        },
        [] { DemarrageAvecMode(QStringLiteral("2")); });
}

TEST_F(PaletteCadresEssai, TheSymbolicRateButtonsSetTheRateAndTheMinusReversesIt)
{
    Executer(
        [&](FrmPelwick&) {
            FrmRevaruNew* p = PageDeux();
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->ButDC[2]->text(), QStringLiteral("60"));
            EXPECT_EQ(p->ButDC[13]->text(), QStringLiteral("-"));
            EXPECT_EQ(p->ButDC[13]->toolTip(), Ressources::Texte(5304));
            Veilleur veilleur;
            p->ButDC[2]->click();
            QApplication::processEvents();
            EXPECT_FLOAT_EQ(OptSimple[9], 6.0f);
            p->ButDC[13]->click();
            QApplication::processEvents();
            EXPECT_FLOAT_EQ(OptSimple[9], -6.0f);
            p->ButDC[13]->click();
            QApplication::processEvents();
            EXPECT_FLOAT_EQ(OptSimple[9], 6.0f);
        },
        [] { DemarrageAvecMode(QStringLiteral("3")); });
}

// The chart-line menu of the natal line's title: the transfers the window allows; "Now" puts
// today's date on the natal line, then the exchange of level 2 and natal swaps the two lines.
TEST_F(PaletteCadresEssai, TheNatalLineTitleMenuSetsNowThenExchangesTheLevels)
{
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            FrmRevaruNew* p = PaletteOutils::Fenetre();
            ASSERT_NE(p, nullptr);
            // Chooses the first visible item whose caption holds `marque` (any when empty).
            auto choisir = [&](const QString& marque, QStringList& articles) {
                QTimer::singleShot(300, [&articles, marque] {
                    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                    if (!menu) return;
                    QAction* choix = nullptr;
                    for (QAction* a : menu->actions())
                        if (a->isVisible() && !a->isSeparator()) {
                            articles << a->text();
                            if (!choix && (marque.isEmpty() || a->text().contains(marque))) choix = a;
                        }
                    if (!choix) {
                        menu->close();
                        return;
                    }
                    menu->setActiveAction(choix);
                    QTest::keyClick(menu, Qt::Key_Return);
                });
                QTest::mouseClick(p->LibDatTit[0], Qt::RightButton);
                QTest::qWait(100);
            };
            auto ligne = [&](int n) {
                QStringList l;
                for (int f = 0; f <= 2; ++f) l << p->LibDat[size_t(n * 11 + f)]->text();
                return l.join(u' ');
            };
            const QString niveau2 = ligne(1);
            QStringList articles;
            choisir(QString(), articles);
            ASSERT_FALSE(articles.isEmpty());
            // The first item is the natal line's "Now", named by the title service with the usual
            // place; the copies, the exchanges and the restore follow.
            EXPECT_GE(articles.size(), 5) << qPrintable(articles.join(u'|'));
            EXPECT_TRUE(articles[0].contains(QStringLiteral("Paris"))) << qPrintable(articles[0]);
            const QDate aujourdhui = QDateTime::currentDateTimeUtc().date();
            const QString attendu =
                QStringLiteral("%1 %2 %3").arg(aujourdhui.day()).arg(aujourdhui.month()).arg(aujourdhui.year());
            EXPECT_EQ(ligne(0), attendu);
            // The exchange of level 2 and natal.
            QStringList second;
            choisir(QStringLiteral("<->"), second);
            EXPECT_EQ(ligne(1), attendu);
            EXPECT_EQ(ligne(0), niveau2);
        },
        [] { ThemeDuDemarrage(kLigne15); });
}

TEST_F(PaletteCadresEssai, TheChartFileFrameHoldsThePreviousAndNextChartButtons)
{
    Executer(
        [&](FrmPelwick&) {
            FrmRevaruNew* p = PageDeux();
            ASSERT_NE(p, nullptr);
            QPushButton* precedent = BoutonDeCommande(p, 213);
            QPushButton* suivant = BoutonDeCommande(p, 243);
            ASSERT_NE(precedent, nullptr);
            ASSERT_NE(suivant, nullptr);
            EXPECT_TRUE(p->CadThemeSuiv->isVisible());
            EXPECT_EQ(p->CadThemeSuiv->title(), Ressources::Texte(4475) + SeparateurDeuxPoints);
            EXPECT_EQ(precedent->parentWidget(), p->CadThemeSuiv);
            EXPECT_EQ(suivant->parentWidget(), p->CadThemeSuiv);
            EXPECT_TRUE(precedent->isVisible());
            EXPECT_LT(precedent->x(), suivant->x());
            // The tips name the chart file browsed (or tell where to open one).
            QString fichier = SA::CheminFichierCartesCourant();
            if (fichier.isEmpty()) fichier = Ressources::Texte(1546);
            EXPECT_EQ(suivant->toolTip(), Ressources::Texte(2073) + QStringLiteral(" (") + fichier + u')');
            EXPECT_EQ(precedent->toolTip(), Ressources::Texte(4954) + QStringLiteral(" (") + fichier + u')');
            // The past and future buttons stand in the time-advance frame, the step box between them.
            QPushButton* passe = BoutonDeCommande(p, 174);
            QPushButton* futur = BoutonDeCommande(p, 175);
            ASSERT_NE(passe, nullptr);
            ASSERT_NE(futur, nullptr);
            EXPECT_EQ(passe->parentWidget(), p->FramT0);
            EXPECT_EQ(futur->parentWidget(), p->FramT0);
            EXPECT_TRUE(passe->isVisible());
            EXPECT_LT(passe->geometry().right(), p->TxtAvceTps->geometry().left());
            EXPECT_LT(p->TxtAvceTps->geometry().right(), futur->geometry().left());
            // The frames do not overlap: the chart file above the time advance.
            EXPECT_LE(p->CadThemeSuiv->geometry().bottom(), p->FramT0->geometry().top());
            EXPECT_LE(p->FramT0->geometry().bottom(), p->CadDC->geometry().top());
            // The unit buttons tell what they modify.
            EXPECT_EQ(p->CmdJMA[0]->toolTip(),
                      Ressources::Texte(2331) + QStringLiteral(" : ") + Ressources::Texte(2492));
            EXPECT_EQ(p->CmdJMA[4]->toolTip(),
                      Ressources::Texte(2331) + QStringLiteral(" : ") + Ressources::Texte(2202));
        },
        [] { ThemeDuDemarrage(kLigne15); });
}

// A chart file of three charts browsed from the palette: Next and Preceding of the tabbed
// palette's chart-file frame, then the older palette's next-chart bar; each chart shown is
// computed at its own moment (the Sun as the Almanac gives it).
TEST_F(PaletteCadresEssai, TheChartFileIsBrowsedFromBothPalettes)
{
    struct Carte {
        const char* ligne;
        const char* date;
        double jour;   // day number from J2000.0 (1 January 2000 12:00 UT), by the Gregorian calendar
    } const cartes[] = {
        {"ALAIN,1980011008.00,002E2100,48N5200,France,Paris,UT,M.,,,,", "10 1 1980", -7296.1667},
        {"BRUNO,1985052014.15,002E2100,48N5200,France,Paris,UT,M.,,,,", "20 5 1985", -5338.9063},
        {"CLAIRE,1992110322.40,002E2100,48N5200,France,Paris,UT,M.,,,,", "3 11 1992", -2614.5556},
    };
    Executer(
        [&](FrmPelwick&) {
            const QString chemin = DossierDocuments + QStringLiteral("Trois.gam");
            {
                QFile f(chemin);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                for (const Carte& c : cartes) f.write(QByteArray(c.ligne) + "\r\n");
            }
            FichierCartesActifSlot[0] = chemin;
            bool erreur = false;
            SA::ChargerLigneCarte(false, 0, QString::fromLatin1(cartes[0].ligne), erreur);
            ASSERT_FALSE(erreur);
            FrmRevaruNew* p = PageDeux();
            ASSERT_NE(p, nullptr);
            auto date = [&](auto* palette) {
                return palette->LibDat[0]->text() + u' ' + palette->LibDat[1]->text() + u' ' +
                       palette->LibDat[2]->text();
            };
            auto verifier = [&](const Carte& c, const QString& lue) {
                SCOPED_TRACE(c.ligne);
                EXPECT_EQ(lue, QString::fromLatin1(c.date));
                EXPECT_EQ(NomSlot[0].trimmed(), QString::fromLatin1(c.ligne).section(u',', 0, 0));
                EXPECT_NEAR(JourJulienSlot[0], c.jour, 1e-3);
                EXPECT_LT(Ecart(Degres(LongitudeTropicalePoint[0][0]), SoleilAlmanach(c.jour)), 0.02);
            };
            verifier(cartes[0], date(p));
            QPushButton* suivant = BoutonDeCommande(p, 243);
            QPushButton* precedent = BoutonDeCommande(p, 213);
            ASSERT_NE(suivant, nullptr);
            ASSERT_NE(precedent, nullptr);
            ASSERT_TRUE(suivant->isEnabled());
            suivant->click();
            QApplication::processEvents();
            verifier(cartes[1], date(p));
            suivant->click();
            QApplication::processEvents();
            verifier(cartes[2], date(p));
            precedent->click();
            QApplication::processEvents();
            verifier(cartes[1], date(p));
            // The older palette: the right arrow of its next-chart bar, then the left arrow.
            p->CmdChgeOutil->click();
            FrmRevaruOld* a = PaletteOutils::FenetreAncienne();
            ASSERT_NE(a, nullptr);
            ASSERT_TRUE(a->ScrollThemeSuiv->isVisible());
            a->ScrollThemeSuiv->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            QApplication::processEvents();
            EXPECT_EQ(a->ScrollThemeSuiv->value(), 0);
            verifier(cartes[2], date(a));
            a->ScrollThemeSuiv->triggerAction(QAbstractSlider::SliderSingleStepSub);
            QApplication::processEvents();
            EXPECT_EQ(a->ScrollThemeSuiv->value(), 0);
            verifier(cartes[1], date(a));
            a->CmdChgeOutil->click();
        },
        [] { ThemeDuDemarrage(kLigne15); });
}

// The point and aspect browsing of page 2 on the natal chart: the next point draws that point's
// aspects alone, the next aspect that aspect alone; the buttons' tips name what comes next.
TEST_F(PaletteCadresEssai, TheBrowsingButtonsDrawOnePointsOrOneAspectsLines)
{
    Executer(
        [&](FrmPelwick&) {
            FrmRevaruNew* p = PageDeux();
            ASSERT_NE(p, nullptr);
            const int tous = NbAspects;
            ASSERT_GT(tous, 5);
            EXPECT_TRUE(p->CadAspPla->isVisible());
            EXPECT_TRUE(p->CadAspAsp->isVisible());
            EXPECT_EQ(p->CadAspPla->title(), Ressources::Texte(4478) + SeparateurDeuxPoints);
            QPushButton* pointSuivant = BoutonDeCommande(p, 38);
            QPushButton* aspectSuivant = BoutonDeCommande(p, 320);
            ASSERT_NE(pointSuivant, nullptr);
            ASSERT_NE(aspectSuivant, nullptr);
            EXPECT_EQ(pointSuivant->parentWidget(), p->CadAspPla);
            ASSERT_TRUE(pointSuivant->isEnabled());
            // The tip names the point the click shows.
            const QString bulle = pointSuivant->toolTip();
            EXPECT_TRUE(bulle.startsWith(Ressources::Texte(3405).section(u'|', 0, 0))) << qPrintable(bulle);
            pointSuivant->click();
            QApplication::processEvents();
            const int16_t point = PointCourantNiveau[0];
            EXPECT_TRUE(bulle.endsWith(GestionOptions::NomPoint(point))) << qPrintable(bulle);
            ASSERT_GT(NbAspects, 0);
            EXPECT_LT(NbAspects, tous);
            for (int i = 0; i < NbAspects; ++i)
                EXPECT_TRUE(ListeAspects[size_t(i)].Point1 == point || ListeAspects[size_t(i)].Point2 == point) << i;
            // The tip now names the point after it.
            EXPECT_NE(pointSuivant->toolTip(), bulle);
            // The next aspect: its lines alone.
            aspectSuivant->click();
            QApplication::processEvents();
            int16_t code = 0;
            ASSERT_TRUE(ASP::EstAspectActif(AspectCourantNiveau[0], code));
            for (int i = 0; i < NbAspects; ++i) EXPECT_EQ(ListeAspects[size_t(i)].Code, code) << i;
            // The refresh draws every aspect again.
            p->CmdReaff->click();
            QApplication::processEvents();
            EXPECT_EQ(NbAspects, tous);
            // The older palette's point bar: its upper arrow shows the next point.
            p->CmdChgeOutil->click();
            FrmRevaruOld* a = PaletteOutils::FenetreAncienne();
            ASSERT_NE(a, nullptr);
            ASSERT_FALSE(a->ScrollAsp[1]->isHidden());
            EXPECT_TRUE(a->LibScrollAsp[1]->toolTip().contains(u'+')) << qPrintable(a->LibScrollAsp[1]->toolTip());
            const int16_t suivant = AS::PointSuivant(PointCourantNiveau[0], 1);
            a->ScrollAsp[1]->triggerAction(QAbstractSlider::SliderSingleStepSub);
            QApplication::processEvents();
            EXPECT_EQ(a->ScrollAsp[1]->value(), 0);
            EXPECT_EQ(PointCourantNiveau[0], suivant);
            for (int i = 0; i < NbAspects; ++i)
                EXPECT_TRUE(ListeAspects[size_t(i)].Point1 == suivant || ListeAspects[size_t(i)].Point2 == suivant)
                    << i;
            a->CmdChgeOutil->click();
        },
        [] { ThemeDuDemarrage(kLigne15); });
}

// The older palette's third browsing bar (the aspect pairs of the levels, commands 76 and 77) and
// the tabbed palette's frame of the same commands stand only under start code 301 and only while a
// level of the chart window has an aspect-level setting: never over the natal chart alone, which
// has none, and over the transits, which have one. The upper arrow runs 77, the lower 76.
TEST_F(PaletteCadresEssai, TheAspectPairBarStandsUnderItsStartCodeWhenALevelHasAspects)
{
    Executer(
        [&](FrmPelwick&) {
            const Restaurer<int32_t> code(CodeDemarrage);
            FrmRevaruNew* p = PageDeux();
            ASSERT_NE(p, nullptr);
            p->CmdChgeOutil->click();
            FrmRevaruOld* a = PaletteOutils::FenetreAncienne();
            ASSERT_NE(a, nullptr);
            auto montrer = [&](int16_t commande) {
                QTimer ok;
                QObject::connect(&ok, &QTimer::timeout, [] {
                    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()); d && d->isVisible())
                        d->accept();
                });
                ok.start(20);
                Commande(commande);
                a->ConstruirePalette();
                p->ConstruirePalette();
                QApplication::processEvents();
            };
            struct Cas {
                int32_t code;
                int16_t commande;
                bool offerte;
            } const cas[] = {{301, 78, false}, {301, 74, true}, {0, 74, false}};
            for (const Cas& c : cas) {
                SCOPED_TRACE(QStringLiteral("start code %1, chart %2").arg(c.code).arg(c.commande).toStdString());
                CodeDemarrage = c.code;
                montrer(c.commande);
                ASSERT_EQ(CommandeCarte, c.commande);
                EXPECT_EQ(!a->ScrollAsp[2]->isHidden(), c.offerte);
                EXPECT_EQ(!a->LibScrollAsp[2]->isHidden(), c.offerte);
                EXPECT_EQ(!p->CadAspTous->isHidden(), c.offerte);
            }
            CodeDemarrage = 301;
            montrer(74);
            ASSERT_FALSE(a->ScrollAsp[2]->isHidden());
            EXPECT_EQ(a->LibScrollAsp[2]->text(), Ressources::Texte(1281));
            // A developer's look at the older palette: VELMOR_IMAGE_PALETTE=file.png.
            if (qEnvironmentVariableIsSet("VELMOR_IMAGE_PALETTE")) {
                a->SelectionnerOnglet(3);
                QApplication::processEvents();
                a->grab().save(qEnvironmentVariable("VELMOR_IMAGE_PALETTE"));
            }
            struct Fleche {
                QAbstractSlider::SliderAction action;
                int16_t commande;
            } const fleches[] = {{QAbstractSlider::SliderSingleStepSub, 77},
                                 {QAbstractSlider::SliderSingleStepAdd, 76}};
            for (const Fleche& f : fleches) {
                CommandeAide = 0;
                a->ScrollAsp[2]->triggerAction(f.action);
                QApplication::processEvents();
                EXPECT_EQ(CommandeAide, f.commande);
                EXPECT_EQ(a->ScrollAsp[2]->value(), 0);
            }
            a->CmdChgeOutil->click();
        },
        [] { ThemeDuDemarrage(kLigne15); });
}

// The older palette's frames follow the File menu's refresh: when it names no window (as after the
// options are read again or a school is applied) the time advance, positions and aspects frames
// refuse their buttons; the chart window made active again gives them back. The natal and level-2
// changes frame (282 "Now") is left as it is.
TEST_F(PaletteCadresEssai, TheOlderPalettesFramesFollowTheWindowMadeActive)
{
    Executer(
        [&](FrmPelwick&) {
            FrmRevaruOld* a = PaletteAncienne();
            ASSERT_NE(a, nullptr);
            FrmCarte* carte = GestionCarte::FenetreCourante();
            ASSERT_NE(carte, nullptr);
            const auto bouton = [a](int16_t commande) { return BoutonAncien(a, commande); };
            // 174 "Past" (time advance), 251 "Deg" (positions), 61 (aspects), 282 "Now" (natal changes).
            const struct {
                int16_t commande;
                bool suit;
            } cas[] = {{174, true}, {251, true}, {61, true}, {282, false}};
            for (const auto& c : cas) {
                SCOPED_TRACE(c.commande);
                QPushButton* b = bouton(c.commande);
                ASSERT_NE(b, nullptr);
                ASSERT_TRUE(b->isEnabled());
            }
            AS::ActiverMenusFichier(-1);
            QApplication::processEvents();
            for (const auto& c : cas) {
                SCOPED_TRACE(c.commande);
                EXPECT_EQ(bouton(c.commande)->isEnabled(), !c.suit);
            }
            // A table window active keeps them as they are, with a chart shown.
            AS::ActiverMenusFichier(1);
            for (const auto& c : cas) EXPECT_TRUE(bouton(c.commande)->isEnabled()) << c.commande;
            AS::ActiverMenusFichier(-1);
            carte->Activer();
            QApplication::processEvents();
            for (const auto& c : cas) EXPECT_TRUE(bouton(c.commande)->isEnabled()) << c.commande;
            a->CmdChgeOutil->click();
        },
        [] { ThemeDuDemarrage(kLigne15); });
}

// The older palette over the natal chart: on every tab each button stands in its own place, below
// its frame's title, the buttons that cannot run now (greyed) as well (three of the lists and maps
// and two of the sorted lists lay piled on the frames' titles).
TEST_F(PaletteCadresEssai, TheOlderPalettesButtonsEachStandInTheirOwnPlace)
{
    Executer(
        [&](FrmPelwick&) {
            FrmRevaruOld* a = PaletteAncienne();
            ASSERT_NE(a, nullptr);
            QStringList fautes;
            int grises = 0;
            for (int k = 0; k < a->PicTab->count(); ++k) {
                a->PicTab->setCurrentIndex(k);
                QApplication::processEvents();
                for (QGroupBox* g : a->findChildren<QGroupBox*>()) {
                    if (!g->isVisible()) continue;
                    std::vector<QPushButton*> boutons;
                    for (QPushButton* b : g->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
                        if (b->isVisible()) boutons.push_back(b);
                    for (size_t i = 0; i < boutons.size(); ++i) {
                        if (!boutons[i]->isEnabled()) ++grises;
                        // Below the title: 205 twips down the frame.
                        if (boutons[i]->y() < 205 / 15)
                            fautes << QStringLiteral("\"%1\" on the title \"%2\"").arg(boutons[i]->text(), g->title());
                        for (size_t j = 0; j < i; ++j)
                            if (boutons[i]->geometry().intersects(boutons[j]->geometry()))
                                fautes
                                    << QStringLiteral("\"%1\" over \"%2\"").arg(boutons[i]->text(), boutons[j]->text());
                    }
                }
            }
            EXPECT_GT(grises, 0);
            EXPECT_TRUE(fautes.isEmpty()) << qPrintable(fautes.join(u'\n'));
            a->CmdChgeOutil->click();
        },
        [] { ThemeDuDemarrage(kLigne15); });
}

// While the window of the selected charts is open, the older palette's next-chart bar brings that
// window to the front and changes nothing else: the chart shown stays, the bar keeps its value.
TEST_F(PaletteCadresEssai, TheNextChartBarBringsTheSelectedChartsWindowForward)
{
    Executer(
        [&](FrmPelwick&) {
            FrmRevaruOld* a = PaletteAncienne();
            ASSERT_NE(a, nullptr);
            ASSERT_TRUE(a->ScrollThemeSuiv->isVisible());
            QPointer<FrmStatThemeSuivant> selection = FrmStatThemeSuivant::Instance(true);
            ASSERT_TRUE(selection);
            selection->hide();
            ASSERT_TRUE(ModeStatistique);
            const double jour = JourJulienSlot[0];
            const QString nom = NomSlot[0];
            const int16_t carte = CommandeCarte;
            CommandeCourante = 0;
            a->ScrollThemeSuiv->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            QApplication::processEvents();
            EXPECT_TRUE(selection->isVisible());
            EXPECT_EQ(a->ScrollThemeSuiv->value(), 1);
            EXPECT_EQ(CommandeCourante, 0);
            EXPECT_EQ(JourJulienSlot[0], jour);
            EXPECT_EQ(NomSlot[0], nom);
            EXPECT_EQ(CommandeCarte, carte);
            // Closed, it gives the charts their own files back.
            selection->close();
            QApplication::processEvents();
            EXPECT_FALSE(ModeStatistique);
            a->CmdChgeOutil->click();
        },
        [] { ThemeDuDemarrage(kLigne15); });
}

// A right click on the older palette's natal "Restore" button offers the recent charts alone;
// the one chosen becomes the natal chart.
TEST_F(PaletteCadresEssai, ARightClickOnRestoreOffersTheRecentChartsAlone)
{
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            FrmRevaruNew* p = PaletteOutils::Fenetre();
            ASSERT_NE(p, nullptr);
            p->CmdChgeOutil->click();
            FrmRevaruOld* a = PaletteOutils::FenetreAncienne();
            ASSERT_NE(a, nullptr);
            QPushButton* restaurer = BoutonAncien(a, 308);
            ASSERT_NE(restaurer, nullptr);
            QStringList articles;
            QTimer::singleShot(300, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menu) return;
                QAction* premier = nullptr;
                for (QAction* x : menu->actions())
                    if (x->isVisible() && !x->isSeparator()) {
                        articles << x->text();
                        if (!premier) premier = x;
                    }
                if (!premier) {
                    menu->close();
                    return;
                }
                menu->setActiveAction(premier);
                QTest::keyClick(menu, Qt::Key_Return);
            });
            QTest::mouseClick(restaurer, Qt::RightButton);
            QTest::qWait(100);
            // Two recent charts, no transfer command.
            ASSERT_EQ(articles.size(), 2) << qPrintable(articles.join(u'|'));
            EXPECT_TRUE(articles[0].startsWith(QStringLiteral("BRUNO"))) << qPrintable(articles[0]);
            EXPECT_TRUE(articles[1].startsWith(QStringLiteral("CLAIRE"))) << qPrintable(articles[1]);
            EXPECT_EQ(NomSlot[0].trimmed(), QStringLiteral("BRUNO"));
            EXPECT_EQ(a->LibDat[0]->text() + u' ' + a->LibDat[1]->text() + u' ' + a->LibDat[2]->text(),
                      QStringLiteral("20 5 1985"));
            a->CmdChgeOutil->click();
        },
        [] {
            ThemeDuDemarrage(kLigne15);
            A2::LireEcrireFichiers(false);
            Fichiers[30] = QStringLiteral("BRUNO,1985052014.15,002E2100,48N5200,France,Paris,UT,M.,,,,");
            Fichiers[31] = QStringLiteral("CLAIRE,1992110322.40,002E2100,48N5200,France,Paris,UT,M.,,,,");
            A2::LireEcrireFichiers(true);
        });
}

// The user's grid from page 3: the columns dialog, then the table of the chart.
TEST_F(PaletteCadresEssai, TheUsersGridButtonAsksTheColumnsThenShowsTheTable)
{
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            FrmRevaruNew* p = PaletteOutils::Fenetre();
            ASSERT_NE(p, nullptr);
            p->Tab1->setCurrentIndex(2);
            QPushButton* grille = BoutonDeCommande(p, 57);
            ASSERT_NE(grille, nullptr);
            ASSERT_TRUE(grille->isEnabled());
            bool colonnes = false;
            Veilleur veilleur({{QStringLiteral("FrmGrilleUser"), [&](QWidget* w) {
                                    colonnes = true;
                                    static_cast<FrmGrilleUser*>(w)->CmdOK->click();
                                }}});
            grille->click();
            QApplication::processEvents();
            EXPECT_TRUE(colonnes);
            EXPECT_EQ(CommandeTableau, 57);
            EXPECT_NE(FenetresTableau::Fenetre(FenetresTableau::Courante()), nullptr);
        },
        [] { ThemeDuDemarrage(kLigne15); });
}

// The slow planets animated by the palette's automatic advance: each tick steps slot 2, computes it
// and draws the wheel again (the picture changes), the positions drawn are those of the stepped
// date (the Sun as the Almanac gives it), and Escape stops the steps.
TEST_F(PaletteCadresEssai, TheSlowPlanetsAreDrawnAgainAtEachStepAtTheSteppedDate)
{
    Executer(
        [&](FrmPelwick&) {
            MontrerThemeNatal();
            QTimer ok;
            QObject::connect(&ok, &QTimer::timeout, [] {
                if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()); d && d->isVisible())
                    d->accept();
            });
            ok.start(20);
            const int dessinsAvant = HOR::PasDessines();
            Commande(104);
            ok.stop();
            ASSERT_EQ(CommandeCarte, 104);
            // The chart itself is drawn by the animation's step.
            EXPECT_EQ(HOR::PasDessines(), dessinsAvant + 1);
            EXPECT_LT(Ecart(Degres(LongitudeTropicalePoint[1][0]), SoleilAlmanach(DateAnimationSauvee)), 0.02);
            FrmRevaruNew* p = PaletteOutils::Fenetre();
            ASSERT_NE(p, nullptr);
            QApplication::processEvents();
            const QImage depart = ImageCarte();
            ASSERT_FALSE(depart.isNull());
            OptInt[50] = 1;
            const int d0 = HOR::PasDessines();
            const double date0 = DateAnimationSauvee;
            p->Tab1->setCurrentIndex(1);
            p->ChkAvceTps->click();
            for (int i = 0; i < 1000 && HOR::PasDessines() < d0 + 3; ++i) QTest::qWait(20);
            ASSERT_GE(HOR::PasDessines(), d0 + 3);
            QTest::keyClick(p, Qt::Key_Escape);
            QTest::qWait(1200);
            const int arret = HOR::PasDessines();
            // Three steps forward in time, the picture drawn anew.
            EXPECT_GT(DateAnimationSauvee, date0);
            EXPECT_NE(ImageCarte(), depart);
            // The positions drawn (copied into slot 1) are those of the date of the last step.
            EXPECT_LT(Ecart(Degres(LongitudeTropicalePoint[1][0]), SoleilAlmanach(DateAnimationSauvee)), 0.02)
                << Degres(LongitudeTropicalePoint[1][0]) << " at " << DateAnimationSauvee;
            QTest::qWait(1500);
            EXPECT_EQ(HOR::PasDessines(), arret);
            EXPECT_FALSE(p->ChkAvceTps->isChecked());
            // A double click on the chart opens the enlarged view at the date of the last step drawn.
            const double dernier = DateAnimationSauvee;
            QMdiSubWindow* s = ZoneMdiPrincipale->activeSubWindow();
            ASSERT_NE(s, nullptr);
            QWidget* carte = s->widget();
            QWidget* image = carte->childAt(carte->rect().center());
            if (!image) image = carte;
            QTest::mouseDClick(image, Qt::LeftButton, {}, image->rect().center());
            QApplication::processEvents();
            EXPECT_EQ(HOR::PasDessines(), arret + 1);
            EXPECT_DOUBLE_EQ(JourJulienSlot[2], dernier);
            EXPECT_DOUBLE_EQ(DateAnimationSauvee, dernier);
            AS::RetourPleinEcran();
        },
        [] { ThemeDuDemarrage(kLigne15); });
}

}  // namespace essai_palette_cadres
