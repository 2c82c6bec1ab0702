// The Trutine of Hermes on the user's road: a natal chart, then "Trutine of Hermes..." from the Natal
// menu, a candidate conception moment ticked in its parameters dialog and OK: the chart window shows
// the conception chart of that moment at the birth place, beside the birth as it was entered.

#include "FigureEnregistree.h"
#include "ProgrammeEssai.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "shell/ClassesCommandes.h"
#include "shell/Dispatch.h"
#include "shell/FichiersReglages.h"
#include "shell/PostMenu.h"
#include "drawing/Titres.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"
#include "windows/FrmPostMenu.h"
#include "tables/ModeleGrille.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace essai_trutine {

namespace {

constexpr double kDegre = 3.14159265358979323846 / 180.0;

// The longitude (degrees) of a positions cell such as 24° 45' 24" Poissons; -1 when unread.
double DegresDeCellule(const QString& cellule)
{
    static const char* const kSignes[12] = {"Bélier", "Taureau", "Gémeaux", "Cancer", "Lion", "Vierge",
                                            "Balance", "Scorpion", "Sagittaire", "Capricorne", "Verseau", "Poissons"};
    const QStringList champs = cellule.simplified().split(u' ');
    if (champs.size() != 4) return -1;
    for (int s = 0; s < 12; ++s)
        if (champs[3] == QString::fromUtf8(kSignes[s]))
            return 30.0 * s + champs[0].chopped(1).toDouble() + champs[1].chopped(1).toDouble() / 60.0
                   + champs[2].chopped(1).toDouble() / 3600.0;
    return -1;
}

// 15 March 1965, 14:30 in Paris (UT+1).
const QString kNaissance =
    QStringLiteral("Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,");

class ThemeTrutine : public ProgrammeEssai {};

// The user clicks the dialog's OK button (the test fails, and the dialog is closed, without one).
void CliquerOk(FrmPostMenu* f)
{
    for (QPushButton* b : f->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("&Ok") && b->isVisible()) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    ADD_FAILURE() << "no OK button";
    f->reject();
}

TEST_F(ThemeTrutine, TheChosenConceptionMomentIsChartedAtTheBirthPlace)
{
    ASSERT_EQ(ClassesCommandes::PartieAttendue(376), 0);
    // Full page ("Pleine Page"): the conception chart alone; two levels superimposed ("Superposées
    // sur 2 niveaux"): the natal chart inside, the conception chart around it.
    struct CasPresentation { size_t presentation; std::vector<int16_t> anneaux; };
    for (const CasPresentation& cas : {CasPresentation{0, {2}}, CasPresentation{1, {0, 2}}}) {
    SCOPED_TRACE(cas.presentation);
    Executer(
        [&](FrmPelwick& fenetre) {
            // The natal chart first, its parameters as they stand.
            MontrerThemeNatal();
            ASSERT_EQ(CommandeFenetre, 78);
            const double naissance = JourJulienSlot[0];
            const float longitude = LongitudeLieuSlot[0], latitude = LatitudeLieuSlot[0];
            ASSERT_NEAR(naissance, 2438835.0625 - 2451545.0, 1e-6);   // 13:30 UT

            // "Trutine of Hermes..." from the menu bar; in its dialog the user ticks the first
            // candidate (tag 1) and clicks OK.
            QAction* trutine = essai::ActionBarre(fenetre.menuBar(), 376);
            ASSERT_NE(trutine, nullptr);
            ASSERT_TRUE(trutine->isEnabled());
            QString libelleCandidat;
            int dialogues = 0;
            QTimer utilisateur;
            QObject::connect(&utilisateur, &QTimer::timeout, [&] {
                auto* f = qobject_cast<FrmPostMenu*>(QApplication::activeModalWidget());
                if (!f || !f->isVisible() || dialogues > 0) return;
                ++dialogues;
                if (auto* b = qobject_cast<QRadioButton*>(f->Widget(&f->Modele().ChxAff[cas.presentation])))
                    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
                for (Controle& c : f->Modele().Chx2)
                    if (c.Existe && c.TagValeur() == 1)
                        if (auto* b = qobject_cast<QRadioButton*>(f->Widget(&c))) {
                            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
                            EXPECT_TRUE(b->isChecked());
                            libelleCandidat = b->text();
                        }
                CliquerOk(f);
            });
            utilisateur.start(10);
            // What the chart window paints: the slot of each ring and its Sun at that moment.
            std::vector<std::pair<int16_t, double>> anneaux;
            const auto peintre = PeintreRoue;
            PeintreRoue = [&](SurfaceDessin& s, const ParametresDessinCarte& p) {
                anneaux.clear();
                for (int16_t slot : p.slotsNiveaux)
                    if (slot >= 0 && slot <= 3) anneaux.emplace_back(slot, LongitudePoint[size_t(slot)][0] / kDegre);
                peintre(s, p);
            };
            trutine->trigger();
            QApplication::processEvents();
            utilisateur.stop();
            PeintreRoue = peintre;
            ASSERT_EQ(dialogues, 1);
            ASSERT_FALSE(libelleCandidat.isEmpty()) << "no first candidate in the dialog";
            // The candidate as the dialog computed it.
            const CandidatTrutine candidat = ServicesParametres.Trutine(1);
            ASSERT_NE(candidat.Conception, 0.0);
            // Some lunar months before the birth (the rule: 5.5 to 10 months).
            EXPECT_GT(naissance - candidat.Conception, 5 * 29.53);
            EXPECT_LT(naissance - candidat.Conception, 11 * 29.53);

            EXPECT_EQ(CommandeFenetre, 376);
            // The birth as it was entered (the rectification box left unticked) ...
            EXPECT_EQ(JourJulienSlot[0], naissance);
            EXPECT_EQ(LongitudeLieuSlot[0], longitude);
            EXPECT_EQ(LatitudeLieuSlot[0], latitude);
            // ... and the conception chart at the chosen moment, at the birth place.
            EXPECT_NEAR(JourJulienSlot[2], candidat.Conception, 1.0 / 86400);
            EXPECT_EQ(LongitudeLieuSlot[2], longitude);
            EXPECT_EQ(LatitudeLieuSlot[2], latitude);
            EXPECT_TRUE(ThemeCalculeSlot[2]);
            // The wheel shows the conception chart, one ring of slot 2, whose Sun is the Sun of the
            // conception moment (the low-precision solar formula of the Astronomical Almanac, sec. C:
            // L = 280.460 + 0.9856474 n, g = 357.528 + 0.9856003 n, lambda = L + 1.915 sin g +
            // 0.020 sin 2g, n days from J2000, good to 0.01 degree), some 110 degrees from the
            // natal Sun (354.76 degrees).
            const double n = candidat.Conception;
            const double g = (357.528 + 0.9856003 * n) * kDegre;
            const double soleil = std::fmod(280.460 + 0.9856474 * n + 1.915 * std::sin(g) + 0.020 * std::sin(2 * g)
                                                + 36000.0, 360.0);
            ASSERT_EQ(anneaux.size(), cas.anneaux.size());
            for (size_t i = 0; i < anneaux.size(); ++i) {
                EXPECT_EQ(anneaux[i].first, cas.anneaux[i]);
                EXPECT_NEAR(anneaux[i].second, anneaux[i].first == 2 ? soleil : 354.757, 0.02) << i;
            }

            // The chart window names the technique and the person; its heading gives the
            // conception moment the candidate's caption showed (in UT there, in the legal time of
            // Paris here, UT+1) and the candidate's rectified birth in UT, on the birth's day.
            FrmCarte* carte = GestionCarte::FenetresCarte[0];
            ASSERT_NE(carte, nullptr);
            EXPECT_EQ(carte->windowTitle(), QString::fromUtf8("Trutine d'Hermès  Jean Raroza"));
            auto heureMinute = [](double jour) {
                const double minutes = std::round((jour - std::floor(jour + 0.5) + 0.5) * 1440.0);
                return QStringLiteral("%1h %2")
                    .arg(int(minutes) / 60 % 24, 2, 10, QLatin1Char('0'))
                    .arg(int(minutes) % 60, 2, 10, QLatin1Char('0'));
            };
            const QString jourConception = libelleCandidat.section(u' ', 0, 0);
            EXPECT_EQ(TI::GetLigneDateRectifiee(),
                      jourConception + u' ' + heureMinute(candidat.Conception + 1.0 / 24) +
                          QString::fromUtf8(" (Date rectifiée :15.Mar.1965 ") + heureMinute(candidat.Naissance) +
                          QStringLiteral(" T.U.)"));
            // Both levels' data: the birth place of the chart line (002E2100, 48N5200, Paris).
            for (int16_t slot : {0, 2})
                EXPECT_EQ(TI::GetLigneDateHeureLieu(QString(), false, slot, -1, false, 1, false, true, true),
                          QStringLiteral("2E21 - 48N52  Paris"))
                    << slot;

            // The positions table of the conception chart (command 56, from the command panels):
            // its Sun row gives the Sun of the conception moment, the same independent value.
            CommandeCourante = 56;
            GroupeMenu = 0;
            QString libelle;
            AS::DispatcherCommande(libelle);
            QApplication::processEvents();
            FrmDonne* table = FenetresTableau::Fenetre(FenetresTableau::Courante());
            ASSERT_NE(table, nullptr);
            const GrilleTableau& grille = table->Modele().grille();
            QString vidage;
            for (size_t l = 0; l < grille.lignes.size(); ++l) {
                for (size_t c = 0; c < 6; ++c) vidage += grille.texte(l, c) + u'|';
                vidage += u'\n';
            }
            SCOPED_TRACE(vidage.toStdString());
            ASSERT_GE(grille.lignes.size(), 2u);
            // A column of positions per chart shown: the conception chart's, and the natal
            // chart's when both are superimposed.
            EXPECT_EQ(grille.texte(1, 0), QStringLiteral("Sol"));
            std::vector<int16_t> themes;
            for (size_t c = 1; c < 6; ++c) {
                const QString titre = grille.texte(0, c);
                if (titre == QString::fromUtf8("Trutine d'Hermès")) {
                    themes.push_back(2);
                    EXPECT_NEAR(DegresDeCellule(grille.texte(1, c)), soleil, 0.02) << qPrintable(grille.texte(1, c));
                } else if (titre == QString::fromUtf8("Thème Natal")) {
                    themes.push_back(0);
                    EXPECT_NEAR(DegresDeCellule(grille.texte(1, c)), 354.757, 0.02) << qPrintable(grille.texte(1, c));
                }
            }
            std::sort(themes.begin(), themes.end());
            EXPECT_EQ(themes, cas.anneaux);
            EXPECT_EQ(CommandeFenetre, 376);
        },
        [&] { ThemeDuDemarrage(kNaissance); });
    }
}

// The Ascendant (degrees) at a UT day number from J2000 and a place (east longitude, latitude, degrees):
// mean sidereal time (J. Meeus, Astronomical Algorithms, 12.4) and tan ASC = -cos RAMC / (sin e tan phi
// + cos e sin RAMC) with the mean obliquity (22.2).
double AscendantManuel(double jour, double longitudeEst, double latitude)
{
    const double t = jour / 36525.0;
    const double ramc = std::fmod(280.46061837 + 360.98564736629 * jour + longitudeEst + 3600000.0, 360.0) * kDegre;
    const double e = (23.4392911 - 0.0130042 * t) * kDegre, phi = latitude * kDegre;
    const double a = std::atan2(std::cos(ramc), -(std::sin(e) * std::tan(phi) + std::cos(e) * std::sin(ramc)));
    return std::fmod(a / kDegre + 720.0, 360.0);
}

// In the parameters dialog of "Trutine of Hermes..." the box "Lieu de la conception = Lieu de
// naissance" stands ticked: the candidates are conceptions at the birth place. Unticked, they are
// conceptions at the second chart's place (New York here), and OK charts the chosen one there. A
// candidate's Ascendant (or Descendant) stands on the Moon of its rectified birth: the Moon of the
// birth, 149.1388 degrees at 13:30 UT, moving 14.531 degrees a day over those hours (145.5038 six
// hours before, 152.7692 six hours after; astronomy-engine 2.1.19, EclipticGeoMoon).
TEST_F(ThemeTrutine, TheCandidatesFollowThePlaceOfConceptionBox)
{
    Executer(
        [&](FrmPelwick& fenetre) {
            MontrerThemeNatal();
            ASSERT_EQ(CommandeFenetre, 78);
            QAction* trutine = essai::ActionBarre(fenetre.menuBar(), 376);
            ASSERT_NE(trutine, nullptr);
            // The second chart entered in New York.
            LongitudeLieuSlot[1] = -74.0f;
            LatitudeLieuSlot[1] = 40.71f;
            VilleSlot[1] = QStringLiteral("New York");
            CandidatTrutine natal, ailleurs;
            QString libelleNatal, libelleAilleurs;
            bool coche = false;
            int dialogues = 0;
            QTimer utilisateur;
            QObject::connect(&utilisateur, &QTimer::timeout, [&] {
                auto* f = qobject_cast<FrmPostMenu*>(QApplication::activeModalWidget());
                if (!f || !f->isVisible() || dialogues > 0) return;
                ++dialogues;
                auto* boite = qobject_cast<QCheckBox*>(f->Widget(&f->Modele().ChkLieu2));
                QRadioButton* premier = nullptr;
                for (Controle& c : f->Modele().Chx2)
                    if (c.Existe && c.TagValeur() == 1) premier = qobject_cast<QRadioButton*>(f->Widget(&c));
                if (!boite || !premier) {
                    ADD_FAILURE() << "no place box or no first candidate";
                    f->reject();
                    return;
                }
                EXPECT_EQ(boite->text(), QString::fromUtf8("Lieu de la conception = Lieu de naissance"));
                coche = boite->isChecked();
                natal = ServicesParametres.Trutine(1);
                libelleNatal = premier->text();
                QTest::mouseClick(boite, Qt::LeftButton, {}, QPoint(6, boite->height() / 2));
                ailleurs = ServicesParametres.Trutine(1);
                libelleAilleurs = premier->text();
                QTest::mouseClick(premier, Qt::LeftButton, {}, QPoint(6, premier->height() / 2));
                CliquerOk(f);
            });
            utilisateur.start(10);
            trutine->trigger();
            QApplication::processEvents();
            utilisateur.stop();
            ASSERT_EQ(dialogues, 1);
            EXPECT_TRUE(coche);
            ASSERT_NE(natal.Conception, 0.0);
            ASSERT_NE(ailleurs.Conception, 0.0);
            const double naissance = 2438835.0625 - 2451545.0;
            auto surLaLune = [&](const CandidatTrutine& c, double longitude, double latitude) {
                const double lune = 149.1388 + 14.531 * (c.Naissance - naissance);
                const double d = std::remainder(AscendantManuel(c.Conception, longitude, latitude)
                                                    + (c.Regle1 ? 180.0 : 0.0) - lune, 360.0);
                return std::fabs(d) < 0.1;
            };
            EXPECT_TRUE(surLaLune(natal, 2.35, 48.8667)) << natal.Conception;
            EXPECT_TRUE(surLaLune(ailleurs, -74.0, 40.71)) << ailleurs.Conception;
            EXPECT_FALSE(surLaLune(ailleurs, 2.35, 48.8667)) << ailleurs.Conception;
            // Each caption names its own candidate.
            EXPECT_EQ(libelleNatal, natal.Libelle);
            EXPECT_EQ(libelleAilleurs, ailleurs.Libelle);
            EXPECT_NE(libelleAilleurs, libelleNatal);
            // The chart of the candidate: at New York, the candidate's moment.
            EXPECT_EQ(CommandeFenetre, 376);
            EXPECT_EQ(LongitudeLieuSlot[2], -74.0f);
            EXPECT_NEAR(JourJulienSlot[2], ailleurs.Conception, 1.0 / 86400);
        },
        [&] { ThemeDuDemarrage(kNaissance); });
}

}  // namespace

}  // namespace essai_trutine
