// The house system of a chart as a user meets it, offscreen, in a home folder of its own: the
// program starts as main() starts it, its main window maximised; the natal chart is chosen in the
// menu bar; a birth in New York City is typed in the entry form with its town taken from the
// atlas; in the parameters dialog the specific house system is ticked and the equal houses from
// the Ascendant are chosen in the list of every system. The chart is computed with those houses
// and its picture names them, whole inside the picture; the main window keeps its size. The
// program quits and starts again (a new process in the same home): the dialog offers the same
// system, the chart is computed with it again, and its heading still names the place.
#include "MaisonEssai.h"
#include "RechercheEssai.h"
#include "charts/forms/FrmFichiers.h"
#include "charts/forms/FrmSaisie9.h"
#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/Ressources.h"
#include "drawing/EtatDessin.h"
#include "platform/SurfaceImage.h"
#include "shell/Demarrage.h"
#include "shell/FichiersReglages.h"
#include "shell/PostMenu.h"
#include "shell/SequenceDemarrage.h"
#include "app/InstallationProgramme.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"
#include "windows/FrmPelwick.h"
#include "windows/FrmPostMenu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <map>
#include <gtest/gtest.h>

namespace essai_systeme_maisons {

namespace {

// Acts as the user on each modal window that stays on top a moment: the action of its class is
// run with the number of times that class was met before (0 the first time). A window of a class
// without an action is noted and cancelled.
class Utilisateur : public QObject {
public:
    using Action = std::function<void(QWidget*, int fois)>;
    explicit Utilisateur(std::map<QString, Action> actions) : m_actions(std::move(actions))
    {
        m_minuterie.setInterval(20);
        connect(&m_minuterie, &QTimer::timeout, this, [this] { Regarder(); });
        m_minuterie.start();
    }
    QStringList rencontres, inattendus;

private:
    void Regarder()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) w = qobject_cast<QDialog*>(QApplication::activeWindow());
        if (w != m_vu) {
            m_vu = w;
            m_stable = 0;
            return;
        }
        if (!w || !w->isVisible()) return;
        // The window acted on last stays on top while its action opened nothing: look later.
        if (++m_stable < (w == m_dernier ? 40 : 3)) return;
        m_dernier = w;
        m_stable = 0;
        const QString classe = QString::fromLatin1(w->metaObject()->className());
        rencontres << classe;
        const auto a = m_actions.find(classe);
        if (a != m_actions.end()) {
            const int fois = m_fois[classe]++;
            const Action action = a->second;
            QTimer::singleShot(0, w, [w, action, fois] { action(w, fois); });
            return;
        }
        QString texte = classe + u' ' + w->windowTitle();
        if (auto* m = qobject_cast<QMessageBox*>(w)) texte += QStringLiteral(": ") + m->text();
        inattendus << texte;
        if (auto* d = qobject_cast<QDialog*>(w)) QTimer::singleShot(0, d, &QDialog::reject);
    }

    std::map<QString, Action> m_actions;
    std::map<QString, int> m_fois;
    QPointer<QWidget> m_dernier, m_vu;
    int m_stable = 0;
    QTimer m_minuterie;
};

// Types the text into the box and confirms it, as leaving the box does.
void TaperPuisValider(QLineEdit* boite, const QString& texte)
{
    ASSERT_NE(boite, nullptr);
    boite->setFocus();
    boite->selectAll();
    QTest::keyClicks(boite, texte);
    emit boite->editingFinished();
}

void Cliquer(FrmPostMenu* d, const Controle& c)
{
    auto* b = qobject_cast<QAbstractButton*>(d->Widget(&c));
    ASSERT_NE(b, nullptr);
    b->click();
}

// The house-system list of the dialog as the user sees it: shown, and the system it shows.
QComboBox* ListeSystemes(FrmPostMenu* d) { return qobject_cast<QComboBox*>(d->Widget(&d->Modele().ComWitte)); }

// The atlas lists the entry opens from its country button, one after the other: the country, its
// zone, then the zone's towns; the row the user wants is chosen in each, then OK.
void ChoisirNewYork(QWidget* w, int fois)
{
    auto* d = dynamic_cast<FrmFichiers*>(w);
    ASSERT_NE(d, nullptr);
    const auto voulue = [fois](const QString& ligne) {
        if (fois == 0) return ligne.startsWith(QStringLiteral("USA"));
        if (fois == 1) return ligne == QStringLiteral("USA NEW YORK");
        return ligne.startsWith(QStringLiteral("New York City - "));
    };
    bool trouvee = false;
    for (QListWidget* l : d->LisFic) {
        if (!l || !l->isVisible()) continue;
        for (int i = 0; i < l->count() && !trouvee; ++i)
            if (voulue(l->item(i)->text())) {
                l->setCurrentRow(i);
                trouvee = true;
            }
    }
    EXPECT_TRUE(trouvee) << "list " << fois << ": " << qPrintable(d->windowTitle());
    d->CmdOK->click();
}

constexpr double kDegre = 0.017453292519943295;
const QString kEgales = QStringLiteral("Egales Asc=début M1");

class SystemeMaisonsParcours : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_maison.isValid());
        m_dossierMaison = qEnvironmentVariableIsEmpty(kMaison) ? m_maison.path() : qEnvironmentVariable(kMaison);
        m_environnement.Entrer(m_dossierMaison);
    }
    void TearDown() override
    {
        m_environnement.Restaurer();
    }
    // One run of the program as main() runs it, its main window maximised, with `pendant` while
    // it is up; then the window is closed, which quits.
    void Executer(const std::function<void(FrmPelwick&)>& pendant)
    {
        QTemporaryDir temp(QDir::tempPath() + QStringLiteral("/Velmor11-XXXXXX"));
        temp.setAutoRemove(false);
        PreparerProgramme(temp);
        {
            FrmPelwick fenetre;
            FenetreDemarrage services = fenetre.ServicesDemarrage();
            ASSERT_TRUE(Demarrage::Demarrer(services));
            fenetre.showMaximized();
            QApplication::processEvents();
            pendant(fenetre);
            fenetre.close();
            EXPECT_TRUE(fenetre.Quitte());
        }
        Ressources::ChargerLangue(false);
    }
    // A chart command from the menu bar (the natal chart by default), the windows answered by
    // `actions`.
    static void Natal(FrmPelwick& fenetre, std::map<QString, Utilisateur::Action> actions, int commande = 78)
    {
        QAction* action = ActionCommande(fenetre.menuBar(), commande);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        Utilisateur u(std::move(actions));
        action->trigger();
        std::printf("windows met: %s\n", qPrintable(u.rencontres.join(u',')));
        EXPECT_TRUE(u.inattendus.isEmpty()) << qPrintable(u.inattendus.join(QStringLiteral(" | ")));
    }
    // The chart computed with equal houses from the Ascendant: the system of the natal slot, and
    // its cusps 30 degrees apart from the Ascendant (the definition of the system).
    static void MaisonsEgales()
    {
        EXPECT_EQ(SystemeMaisonsSlot[0], 5);
        const double asc = CuspesSlot[0][12] / kDegre;
        for (int i = 0; i < 12; ++i) {
            const double attendu = std::fmod(asc + 30 * i, 360.0);
            double ecart = std::fabs(CuspesSlot[0][size_t(i)] / kDegre - attendu);
            ecart = std::min(ecart, 360 - ecart);
            EXPECT_LT(ecart, 1e-6) << "cusp " << i + 1;
        }
    }
    // The picture names the system on its legend line, whole inside the picture: ink in the band
    // above the bottom edge in the middle of the picture, none on its last rows.
    static void LegendeDansLImage(FrmCarte* f)
    {
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Pic[0]->Tag.toStdString(), (QStringLiteral("Maisons ") + kEgales).toStdString());
        const QImage i = f->Pic[0]->Surface().Image().convertToFormat(QImage::Format_RGB32);
        const QRgb fond = i.pixel(2, i.height() - 1);
        const auto encre = [&](int y0, int y1) {
            int n = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = i.width() / 2 - 40; x < i.width() / 2 + 40; ++x)
                    if (i.pixel(x, y) != fond) ++n;
            return n;
        };
        EXPECT_GT(encre(i.height() - 30, i.height() - 3), 20);
        EXPECT_EQ(encre(i.height() - 2, i.height()), 0);
    }
    // One start of the program, in a process of its own (the program's globals fresh) that runs
    // the test `nom` in the home of this test.
    void Demarrer(const char* nom)
    {
        QProcess p;
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(QString::fromLatin1(kMaison), m_maison.path());
        environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(environnement);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=SystemeMaisonsParcours.") + QString::fromLatin1(nom)});
        ASSERT_TRUE(p.waitForFinished(180000));
        const QString sortie = QString::fromUtf8(p.readAll());
        EXPECT_EQ(p.exitCode(), 0) << qPrintable(sortie);
        EXPECT_TRUE(sortie.contains(QStringLiteral("[  PASSED  ] 1 test"))) << qPrintable(sortie);
    }
    static constexpr const char* kMaison = "VELMOR_E2E_MAISONS";
    QTemporaryDir m_maison;
    QString m_dossierMaison;
    MaisonEssai m_environnement;
};

}  // namespace

// The two starts, each in a process of its own.
TEST_F(SystemeMaisonsParcours, TheHouseSystemChosenInTheDialogIsDrawnAndKeptAtTheNextStart)
{
    Demarrer("TheFirstStartDrawsTheChosenSystem");
    Demarrer("TheNextStartOffersTheSameSystemAndPlace");
}

TEST_F(SystemeMaisonsParcours, TheFirstStartDrawsTheChosenSystem)
{
    if (qEnvironmentVariableIsEmpty(kMaison)) GTEST_SKIP() << "run by the test of the two starts, in a new process";
    Executer([&](FrmPelwick& fenetre) {
        ASSERT_TRUE(fenetre.isMaximized());
        const QSize taille = fenetre.size();
        QStringList systemes;
        Natal(fenetre, {
            {QStringLiteral("FrmPostMenu"), [&systemes](QWidget* w, int fois) {
                 auto* d = static_cast<FrmPostMenu*>(w);
                 const ModelePostMenu& m = d->Modele();
                 if (fois == 0) {
                     // A new user: no specific system yet; the data first.
                     EXPECT_FALSE(m.ChkSysMais.Valeur);
                     Cliquer(d, m.CmdSaisie);
                     return;
                 }
                 // The data entered: the specific system, equal houses from the Ascendant.
                 EXPECT_TRUE(m.LibDonnees[0].Caption.contains(QStringLiteral("New York City")))
                     << qPrintable(m.LibDonnees[0].Caption);
                 Cliquer(d, m.ChkSysMais);
                 QComboBox* liste = ListeSystemes(d);
                 ASSERT_NE(liste, nullptr);
                 ASSERT_TRUE(liste->isVisible());
                 for (int k = 0; k < liste->count(); ++k) systemes << liste->itemText(k);
                 const int egales = liste->findText(kEgales);
                 ASSERT_GE(egales, 0);
                 liste->setCurrentIndex(egales);
                 emit liste->activated(egales);
                 Cliquer(d, m.CmdOP[0]);
             }},
            {QStringLiteral("FrmSaisieSimpl"),
             [](QWidget* w, int) { static_cast<FenetreSaisie*>(w)->CmdSimpl->click(); }},
            {QStringLiteral("FrmSaisie9"), [](QWidget* w, int fois) {
                 auto* f = static_cast<FenetreSaisie*>(w);
                 if (fois == 1) {
                     // Back with the country and its zone: the town, from the zone's towns.
                     EXPECT_EQ(f->TxtZon[0]->text().toStdString(), std::string("USA NEW YORK"));
                     TaperPuisValider(f->TxtVil[0], QStringLiteral("New York City"));
                     f->CmdVil[0]->click();
                     return;
                 }
                 if (fois > 1) {
                     // Back with the town's coordinates: OK and save the chart.
                     EXPECT_EQ(f->TxtVil[0]->text().toStdString(), std::string("New York City"));
                     f->CmdOk[1]->click();
                     return;
                 }
                 // 4 July 1990, 10:30 in New York City (UT-4 that summer).
                 TaperPuisValider(f->TxtNom[0], QStringLiteral("Testny"));
                 TaperPuisValider(f->Txts[0], QStringLiteral("4"));
                 TaperPuisValider(f->Txts[1], QStringLiteral("7"));
                 TaperPuisValider(f->Txts[2], QStringLiteral("1990"));
                 TaperPuisValider(f->Txts[3], QStringLiteral("10"));
                 TaperPuisValider(f->Txts[4], QStringLiteral("30"));
                 // The form opens on the chart shown: its seconds are replaced too, and the place
                 // is chosen from the country button.
                 if (f->Txts[5]->isVisible()) TaperPuisValider(f->Txts[5], QStringLiteral("0"));
                 f->CmdPay[0]->click();
             }},
            {QStringLiteral("QDialog"), &ChoisirNewYork},
        });
        // Every house system the calculation computes is offered, by the names of the options: the
        // Uranian systems of the personal points (100..106) among them.
        EXPECT_EQ(systemes.size(), 26) << qPrintable(systemes.join(u'|'));
        EXPECT_TRUE(systemes.contains(QStringLiteral("Maison I = Point Externe 1"))) << qPrintable(systemes.join(u'|'));
        for (const char* s : {"Placidus", "Koch", "Régiomontanus", "Campanus", "Topocentrique", "Alcabitius",
                              "Equ. Porphyre", "Morinus", "Maison=Signe"})
            EXPECT_TRUE(systemes.contains(QString::fromUtf8(s))) << s;
        // 14:30 UT (1990 July 4.0 UT is Julian day 2448076.5 by Meeus's algorithm, Astronomical
        // Algorithms ch. 7); the chart and its picture in the equal houses.
        EXPECT_NEAR(JourJulienSlot[0], 2448077.1041667 - 2451545.0, 1.0 / 1440);
        MaisonsEgales();
        LegendeDansLImage(GestionCarte::FenetreCourante());
        EXPECT_TRUE(fenetre.isMaximized());
        EXPECT_EQ(fenetre.size(), taille);
    });
}

// The next start, in the same home.
TEST_F(SystemeMaisonsParcours, TheNextStartOffersTheSameSystemAndPlace)
{
    if (qEnvironmentVariableIsEmpty(kMaison)) GTEST_SKIP() << "run by the test of the two starts, in a new process";
    Executer([&](FrmPelwick& fenetre) {
        // The solar return's dialog: the line of the return found ends with its place, after a
        // blank ("... 07h 27m 10s T.U. 2E21 - 48N52  Paris").
        QString ligneRetour;
        Natal(fenetre, {{QStringLiteral("FrmPostMenu"), [&](QWidget* w, int) {
                             auto* d = static_cast<FrmPostMenu*>(w);
                             ligneRetour = d->Modele().LibDonnees[1].Caption;
                             Cliquer(d, d->Modele().CmdOP[1]);
                         }}},
              83);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("\\d\\ds T\\.U\\. \\d+[EW]\\d\\d - \\d+[NS]\\d\\d  \\S"))
                        .match(ligneRetour).hasMatch())
            << qPrintable(ligneRetour);
        // The transits on three levels: each choice of the aspect pairs names its two levels
        // whole, and its caption fits its button.
        QStringList paires;
        bool tiennent = true;
        Natal(fenetre, {{QStringLiteral("FrmPostMenu"), [&](QWidget* w, int) {
                             auto* d = static_cast<FrmPostMenu*>(w);
                             const ModelePostMenu& m = d->Modele();
                             ASSERT_GE(m.ChxAff.size(), 5u);
                             Cliquer(d, m.ChxAff[4]);
                             for (int i = 0; i < 6; ++i) {
                                 auto* b = qobject_cast<QAbstractButton*>(d->Widget(&m.ChxAsp[size_t(i)]));
                                 ASSERT_NE(b, nullptr);
                                 paires << b->text();
                                 if (b->sizeHint().width() > b->width()) tiennent = false;
                             }
                             Cliquer(d, m.CmdOP[1]);
                         }}},
              74);
        const QString natal = QStringLiteral("Natal"), transits = QStringLiteral("Thème de Transits"),
                      niveau3 = QStringLiteral("Thème de Niveau 3"), et = QStringLiteral(" && ");
        EXPECT_EQ(paires.join(u'|').toStdString(),
                  QStringList({natal + et + natal, natal + et + transits, transits + et + transits,
                               natal + et + niveau3, transits + et + niveau3, niveau3 + et + niveau3})
                      .join(u'|')
                      .toStdString());
        EXPECT_TRUE(tiennent);

        QString offert;
        bool coche = false;
        Natal(fenetre, {{QStringLiteral("FrmPostMenu"), [&](QWidget* w, int) {
                             auto* d = static_cast<FrmPostMenu*>(w);
                             coche = d->Modele().ChkSysMais.Valeur;
                             if (QComboBox* liste = ListeSystemes(d); liste && liste->isVisible())
                                 offert = liste->currentText();
                             Cliquer(d, d->Modele().CmdOP[0]);
                         }}});
        EXPECT_TRUE(coche);
        EXPECT_EQ(offert.toStdString(), kEgales.toStdString());
        MaisonsEgales();
        FrmCarte* f = GestionCarte::FenetreCourante();
        ASSERT_NE(f, nullptr);
        LegendeDansLImage(f);
        // The heading of the chart: its moment in UT, then the coordinates and the town, whose
        // name keeps its single blanks.
        const QString entete = f->LabelData[0]->text();
        EXPECT_TRUE(entete.startsWith(QStringLiteral("Mercredi 04.Jul.1990 14h 30 T.U. 074°00"))) << qPrintable(entete);
        EXPECT_TRUE(entete.endsWith(QStringLiteral("W 40°42'51N  New York City"))) << qPrintable(entete);
    });
}

}  // namespace essai_systeme_maisons
