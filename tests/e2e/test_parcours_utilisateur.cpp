// A new user's whole path through the real main window and forms, offscreen, in a home folder of
// its own: the program starts as main() starts it, the natal chart is chosen in the menu bar, the
// parameters dialog is accepted, a birth is typed in the entry form with its town taken from the
// atlas, the chart is computed and drawn in the first chart window, saved into a chart file; the
// program quits (its private temporary folder goes) and starts again, and the chart is offered
// again. Then the parameters dialog's "Change chart data" on a first start, and the entry's box.
#include "MaisonEssai.h"
#include "RechercheEssai.h"
#include "common/ProcessusSeul.h"
#include "atlas/EtatSaisie.h"
#include "charts/forms/FrmFichiers.h"
#include "charts/forms/FrmSaisie9.h"
#include "core/forms/DialoguesCommuns.h"
#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/Ressources.h"
#include "drawing/EtatDessin.h"
#include "drawing/EtatTitres.h"
#include "platform/SurfaceImage.h"
#include "shell/Cartouche.h"
#include "shell/ClassesCommandes.h"
#include "shell/Dispatch.h"
#include "shell/Demarrage.h"
#include "shell/FichiersReglages.h"
#include "shell/SequenceDemarrage.h"
#include "app/InstallationProgramme.h"
#include "dialoguesoptions/forms/FrmEcole.h"
#include "windows/FrmPelwick.h"
#include "windows/FrmPostMenu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>

namespace essai_parcours_utilisateur {

namespace {

// Answers the modal windows the program opens, one step of a script at a time, as a user would;
// a window the script does not expect is noted and cancelled. Each step acts on the active modal
// window when its class is the one the step names; after an action the user waits until another
// window has come up (or the same one stayed for a while) before the next step.
class Utilisateur : public QObject {
public:
    struct Etape {
        QString classe;
        std::function<void(QWidget*)> action;
    };
    explicit Utilisateur(std::vector<Etape> etapes) : m_etapes(std::move(etapes))
    {
        m_minuterie.setInterval(20);
        connect(&m_minuterie, &QTimer::timeout, this, [this] { Regarder(); });
        m_minuterie.start();
    }
    // What was met: class names in order, and the texts of the unexpected windows.
    QStringList rencontres;
    QStringList inattendus;
    bool fini() const { return m_suivante >= m_etapes.size(); }

private:
    void Regarder()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) w = qobject_cast<QDialog*>(QApplication::activeWindow());
        // A window is looked at once it has stayed on top a moment: between two forms the window
        // below them is on top for an instant.
        if (w != m_vu) {
            m_vu = w;
            m_stable = 0;
            return;
        }
        if (!w || !w->isVisible()) return;
        ++m_stable;
        const bool attendue = m_suivante < m_etapes.size() &&
                              m_etapes[m_suivante].classe == QString::fromLatin1(w->metaObject()->className());
        // The window acted on last stays on top: its action opened nothing, look again later.
        if (m_stable < (w == m_dernier ? 40 : attendue ? 3 : 50)) return;
        m_dernier = w;
        m_stable = 0;
        const QString classe = QString::fromLatin1(w->metaObject()->className());
        rencontres << classe;
        if (!qEnvironmentVariableIsEmpty("VELMOR_E2E_IMAGES"))
            w->grab().save(qEnvironmentVariable("VELMOR_E2E_IMAGES") + QString::number(rencontres.size()) +
                           QStringLiteral(".png"));
        if (m_suivante < m_etapes.size() && m_etapes[m_suivante].classe == classe) {
            const auto action = m_etapes[m_suivante++].action;
            // The action may open another modal window: it runs from the event loop, so that this
            // look ends first.
            QTimer::singleShot(0, w, [w, action] { action(w); });
            return;
        }
        QString texte = classe + u' ' + w->windowTitle();
        if (auto* m = qobject_cast<QMessageBox*>(w)) texte += QStringLiteral(": ") + m->text();
        inattendus << texte;
        if (auto* d = qobject_cast<QDialog*>(w)) QTimer::singleShot(0, d, &QDialog::reject);
    }

    std::vector<Etape> m_etapes;
    size_t m_suivante = 0;
    QPointer<QWidget> m_dernier, m_vu;
    int m_stable = 0;
    QTimer m_minuterie;
};

// Types text into a box as keys, then leaves it (its editing is finished).
// Types the text into the box and confirms it, as leaving the box does.
void TaperPuisValider(QLineEdit* boite, const QString& texte)
{
    ASSERT_NE(boite, nullptr);
    boite->setFocus();
    boite->selectAll();
    QTest::keyClicks(boite, texte);
    emit boite->editingFinished();
}

// The share of the pixels of the first chart picture that are not the background white.
double Encre()
{
    auto* s = dynamic_cast<SurfaceImage*>(Surfaces.fenetre[0]);
    if (!s) return -1;
    const QImage i = s->Image().convertToFormat(QImage::Format_RGB32);
    qint64 n = 0;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            if (i.pixel(x, y) != 0xFFFFFFFF) ++n;
    return static_cast<double>(n) / (i.width() * i.height());
}

// Records what the title block writes in each corner of the picture.
class Cartouches {
public:
    Cartouches() : m_suivant(ServicesDesTitres.ImprimerCartouche)
    {
        ServicesDesTitres.ImprimerCartouche = [this](int16_t bloc, bool donne, TypTexteCouleur& cellule,
                                                     const QString& extra, const RectangleSimple& zone) {
            if (m_suivant) m_suivant(bloc, donne, cellule, extra, zone);
            if (bloc >= 1 && bloc <= 4)
                textes[size_t(bloc - 1)] = AS::ComposerCartouche(bloc, donne, cellule, extra).texte.Texte;
        };
    }
    ~Cartouches() { ServicesDesTitres.ImprimerCartouche = m_suivant; }
    std::array<QString, 4> textes;   // bottom left, bottom right, top left, top right

private:
    decltype(ServicesDesTitres.ImprimerCartouche) m_suivant;
};

class ParcoursUtilisateur : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_maison.isValid());
        m_dossierMaison = qEnvironmentVariableIsEmpty(kMaison) ? m_maison.path() : qEnvironmentVariable(kMaison);
        // A home of its own: the desktop's folders and the registry under it.
        m_environnement.Entrer(m_dossierMaison);
    }
    void TearDown() override
    {
        m_environnement.Restaurer();
    }
    // One run of the program as main() runs it (the single-instance lock aside), with `pendant`
    // while its window is up; then the window is closed, which quits.
    void Executer(const std::function<void(FrmPelwick&)>& pendant)
    {
        QTemporaryDir temp(QDir::tempPath() + QStringLiteral("/Velmor11-XXXXXX"));
        temp.setAutoRemove(false);
        m_temp = temp.path();
        PreparerProgramme(temp);
        {
            FrmPelwick fenetre;
            FenetreDemarrage services = fenetre.ServicesDemarrage();
            ASSERT_TRUE(Demarrage::Demarrer(services));
            pendant(fenetre);
            fenetre.close();
            EXPECT_TRUE(fenetre.Quitte());
        }
        Ressources::ChargerLangue(false);
    }
    // The files of the user's tree that hold `texte`, by path relative to the home folder.
    QStringList FichiersAvec(const QByteArray& texte) const
    {
        QStringList l;
        QDirIterator it(m_dossierMaison, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly) && f.readAll().contains(texte))
                l << QDir(m_dossierMaison).relativeFilePath(f.fileName());
        }
        l.sort();
        return l;
    }
    static void Montrer(const Utilisateur& u)
    {
        std::printf("windows met: %s\n", qPrintable(u.rencontres.join(u',')));
    }
    // The second start runs in a process of its own (all the program's globals fresh), in the
    // home of the first, told by these variables.
    static constexpr const char* kMaison = "VELMOR_E2E_MAISON";
    static constexpr const char* kDonnees = "VELMOR_E2E_DONNEES";
    static constexpr const char* kSeul = "VELMOR_E2E_SEUL";
    QTemporaryDir m_maison;
    QString m_dossierMaison;
    QString m_temp;
    MaisonEssai m_environnement;
};

// Clicks the button that shows a control of the parameters dialog's model.
void Cliquer(FrmPostMenu* d, const Controle& c)
{
    auto* b = qobject_cast<QAbstractButton*>(d->Widget(&c));
    ASSERT_NE(b, nullptr);
    b->click();
}

}  // namespace

TEST_F(ParcoursUtilisateur, ANatalChartIsEnteredDrawnSavedAndOfferedAgainAtTheNextStart)
{
    // 15 March 1965, 14:30 in Paris (UT+1 that winter): 13:30 UT, a Monday.
    const double jourUT = 2438835.0625 - 2451545.0;
    QString donneesProposees, donneesRetrouvees;
    Executer([&](FrmPelwick& fenetre) {
        // A first start: the file settings written, the welcome drawing in the first window.
        EXPECT_TRUE(QFile::exists(DossierDocuments + QStringLiteral("Velmor_Options/Fichiers.dat")));
        EXPECT_FALSE(TempDo0Lu);
        QAction* natal = ActionCommande(fenetre.menuBar(), 78);
        ASSERT_NE(natal, nullptr);
        ASSERT_TRUE(natal->isEnabled());
        Utilisateur u({
            // The parameters dialog: change the data.
            {QStringLiteral("FrmPostMenu"), [](QWidget* w) {
                 auto* d = static_cast<FrmPostMenu*>(w);
                 Cliquer(d, d->Modele().CmdSaisie);
             }},
            // A new user gets the simplified form; the full one is where country and town are typed.
            {QStringLiteral("FrmSaisieSimpl"), [](QWidget* w) { static_cast<FenetreSaisie*>(w)->CmdSimpl->click(); }},
            {QStringLiteral("FrmSaisie9"), [](QWidget* w) {
                 auto* f = static_cast<FenetreSaisie*>(w);
                 TaperPuisValider(f->TxtNom[0], QStringLiteral("Raroza"));
                 TaperPuisValider(f->Txts[0], QStringLiteral("15"));
                 TaperPuisValider(f->Txts[1], QStringLiteral("3"));
                 TaperPuisValider(f->Txts[2], QStringLiteral("1965"));
                 TaperPuisValider(f->Txts[3], QStringLiteral("14"));
                 TaperPuisValider(f->Txts[4], QStringLiteral("30"));
                 // The form opens on the chart shown: its seconds are replaced too.
                 if (f->Txts[5]->isVisible()) TaperPuisValider(f->Txts[5], QStringLiteral("0"));
                 TaperPuisValider(f->TxtPays[0], QStringLiteral("France"));
                 TaperPuisValider(f->TxtVil[0], QStringLiteral("Paris"));
                 f->CmdVil[0]->click();
             }},
            // The form opens on the chart shown (the present moment at the usual place, Paris): the
            // town button lists the towns of France, and the user clicks Paris itself.
            {QStringLiteral("QDialog"), [](QWidget* w) {
                 auto* d = dynamic_cast<FrmFichiers*>(w);
                 ASSERT_NE(d, nullptr);
                 EXPECT_TRUE(d->windowTitle().startsWith(Ressources::Texte(2077))) << qPrintable(d->windowTitle());
                 QString choisie;
                 for (QListWidget* l : d->LisFic) {
                     if (!l || !l->isVisible()) continue;
                     for (int i = 0; i < l->count(); ++i)
                         if (l->item(i)->text().startsWith(QStringLiteral("Paris - "))) {
                             l->setCurrentRow(i);
                             choisie = l->item(i)->text();
                         }
                 }
                 EXPECT_FALSE(choisie.isEmpty());
                 d->CmdOK->click();
             }},
            // Back in the form with the town's coordinates: OK and save the natal chart.
            {QStringLiteral("FrmSaisie9"), [](QWidget* w) {
                 auto* f = static_cast<FenetreSaisie*>(w);
                 EXPECT_EQ(f->TxtVil[0]->text(), QStringLiteral("Paris"));
                 EXPECT_TRUE(f->EtiLat[0]->text().startsWith(QStringLiteral("48° 51'")))
                     << qPrintable(f->EtiLat[0]->text());
                 EXPECT_TRUE(f->EtiLon[0]->text().startsWith(QStringLiteral("2° 20'")))
                     << qPrintable(f->EtiLon[0]->text());
                 f->CmdOk[1]->click();
             }},
            // The parameters dialog again, with the new data: OK.
            {QStringLiteral("FrmPostMenu"), [&donneesProposees](QWidget* w) {
                 auto* d = static_cast<FrmPostMenu*>(w);
                 donneesProposees = d->Modele().LibDonnees[0].Caption;
                 Cliquer(d, d->Modele().CmdOP[0]);
             }},
        });
        Cartouches cartouches;
        natal->trigger();
        Montrer(u);
        EXPECT_TRUE(u.fini());
        EXPECT_TRUE(u.inattendus.isEmpty()) << qPrintable(u.inattendus.join(QStringLiteral(" | ")));
        EXPECT_TRUE(donneesProposees.contains(QStringLiteral("Lundi 15.Mar.1965 14h 30m 00s (13h 30m 00s T.U.)")))
            << qPrintable(donneesProposees);
        EXPECT_TRUE(donneesProposees.contains(QStringLiteral("Paris"))) << qPrintable(donneesProposees);

        // The chart computed into slot 0: the moment in UT, the place, the Sun at 24°46' Pisces.
        EXPECT_EQ(NomSlot[0].trimmed(), QStringLiteral("Raroza"));
        EXPECT_NEAR(JourJulienSlot[0], jourUT, 1.0 / 1440);
        EXPECT_NEAR(LatitudeLieuSlot[0], 48 + 51.2 / 60, 1.0 / 60);
        EXPECT_NEAR(LongitudeLieuSlot[0], 2 + 21.0 / 60, 1.0 / 60);
        EXPECT_NEAR(LongitudeTropicalePoint[0][0] / 0.017453292519943295, 354.76, 0.02);
        // Drawn in the first chart window, with the name top left, the technique top right and
        // the date and the place at the bottom.
        EXPECT_GT(Encre(), 0.02);
        if (auto* s = dynamic_cast<SurfaceImage*>(Surfaces.fenetre[0]);
            s && !qEnvironmentVariableIsEmpty("VELMOR_E2E_IMAGES"))
            s->Image().save(qEnvironmentVariable("VELMOR_E2E_IMAGES") + QStringLiteral("carte.png"));
        EXPECT_EQ(cartouches.textes[2], QStringLiteral("Raroza"));
        EXPECT_EQ(cartouches.textes[3].section(u'|', 0, 0), Ressources::TexteMenu(1346, 0));
        EXPECT_TRUE(cartouches.textes[0].contains(QStringLiteral("15.Mar.1965"))) << qPrintable(cartouches.textes[0]);
        EXPECT_TRUE(cartouches.textes[1].contains(QStringLiteral("Paris"))) << qPrintable(cartouches.textes[1]);
    });
    // Saved into the level's chart file; the private temporary folder went at quit; the chart is
    // in the file of the current charts and in the recent charts of the file settings.
    // The place field is the department of the town chosen among the towns of all France.
    const QStringList fichiers = FichiersAvec("Raroza,1965031514.3000,2E2056,48N5112,FRANCE 75,Paris,");
    EXPECT_TRUE(fichiers.contains(QStringLiteral("Documents/Velmor11/Velmor_Gam/personnel.gam")))
        << qPrintable(fichiers.join(u' '));
    EXPECT_TRUE(fichiers.contains(QStringLiteral("Documents/Velmor11/Velmor_Options/Fichiers.dat")))
        << qPrintable(fichiers.join(u' '));
    EXPECT_TRUE(std::any_of(fichiers.begin(), fichiers.end(), [](const QString& f) {
        return f.endsWith(QStringLiteral("Temp.Do0"));
    })) << qPrintable(fichiers.join(u' '));
    EXPECT_FALSE(QFileInfo::exists(m_temp));

    // The next start, a new process in the same home.
    QProcess suite;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QString::fromLatin1(kMaison), m_maison.path());
    environnement.insert(QString::fromLatin1(kDonnees), donneesProposees);
    environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    suite.setProcessEnvironment(environnement);
    suite.setProcessChannelMode(QProcess::MergedChannels);
    suite.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ParcoursUtilisateur.TheNextStartOffersTheSameChart")});
    ASSERT_TRUE(suite.waitForFinished(60000));
    const QString sortie = QString::fromUtf8(suite.readAll());
    EXPECT_EQ(suite.exitCode(), 0) << qPrintable(sortie);
    EXPECT_TRUE(sortie.contains(QStringLiteral("[  PASSED  ] 1 test"))) << qPrintable(sortie);
}

// The second half of the path above, in a process of its own: Temp.Do0 is read back at start,
// and the natal chart's parameters dialog offers the birth entered before.
TEST_F(ParcoursUtilisateur, TheNextStartOffersTheSameChart)
{
    if (qEnvironmentVariableIsEmpty(kMaison)) GTEST_SKIP() << "run by the first start's test, in a new process";
    const double jourUT = 2438835.0625 - 2451545.0;
    QString donneesRetrouvees;
    Executer([&](FrmPelwick& fenetre) {
        EXPECT_TRUE(TempDo0Lu);
        EXPECT_EQ(NomSlot[0].trimmed(), QStringLiteral("Raroza"));
        EXPECT_NEAR(JourJulienSlot[0], jourUT, 1.0 / 1440);
        EXPECT_EQ(FichierCarteSlot[0],
                  m_dossierMaison + QStringLiteral("/Documents/Velmor11/Velmor_Gam/personnel.gam"));
        QAction* natal = ActionCommande(fenetre.menuBar(), 78);
        ASSERT_NE(natal, nullptr);
        Utilisateur u({{QStringLiteral("FrmPostMenu"), [&donneesRetrouvees](QWidget* w) {
                            auto* d = static_cast<FrmPostMenu*>(w);
                            donneesRetrouvees = d->Modele().LibDonnees[0].Caption;
                            Cliquer(d, d->Modele().CmdOP[1]);
                        }}});
        natal->trigger();
        Montrer(u);
        EXPECT_TRUE(u.fini());
        EXPECT_TRUE(u.inattendus.isEmpty()) << qPrintable(u.inattendus.join(QStringLiteral(" | ")));
    });
    EXPECT_EQ(donneesRetrouvees, qEnvironmentVariable(kDonnees));
    EXPECT_FALSE(QFileInfo::exists(m_temp));
}

// "Nouveau fichier d'options" in the Options menu asks what the new set starts from (a school),
// then the new set's title; the set
// then stands in the Options menu under that title, with the check mark, and is the options
// file in use; the usual options lose the mark.
TEST_F(ParcoursUtilisateur, ANewOptionSetIsNamedByTheUserAndCheckedInTheOptionsMenu)
{
    if (!qEnvironmentVariableIsEmpty(kMaison)) GTEST_SKIP() << "a first start only";
    // The options menu keeps what an earlier run of the program in this process made of it.
    if (!DansUnProcessusAPart(kSeul)) return;
    QString libelle, ecole;
    Executer([&](FrmPelwick& fenetre) {
        QAction* nouveau = ActionCommande(fenetre.menuBar(), 386);
        ASSERT_NE(nouveau, nullptr);
        ASSERT_TRUE(nouveau->isEnabled());
        Utilisateur u({{QStringLiteral("FrmEcole"), [&ecole](QWidget* w) {
                            // The new set starts from the usual school ("Traditionnel récent").
                            auto* d = static_cast<FrmEcole*>(w);
                            for (QRadioButton* b : d->ChxOpt)
                                if (b->property("Tag").toInt() == 1) {
                                    ecole = b->text();
                                    b->click();
                                }
                            d->CmdOP[0]->click();
                        }},
                       {QStringLiteral("FrmSaisieTexte"), [&libelle](QWidget* w) {
                            auto* d = static_cast<FrmSaisieTexte*>(w);
                            libelle = d->LibTexte->text();
                            TaperPuisValider(d->txtTexte, QStringLiteral("Mes options \"lunaires\""));
                            d->CmdOk->click();
                        }}});
        nouveau->trigger();
        Montrer(u);
        EXPECT_TRUE(u.fini());
        EXPECT_TRUE(u.inattendus.isEmpty()) << qPrintable(u.inattendus.join(QStringLiteral(" | ")));
        EXPECT_EQ(Fichiers[16], QStringLiteral("Options00.opt"));
        // The title is stored with apostrophes in place of the double quotes.
        QAction* jeu = nullptr;
        QAction* usuel = nullptr;
        for (QAction* a : fenetre.menuBar()->findChildren<QAction*>()) {
            if (a->text() == QStringLiteral("Mes options 'lunaires' (Options00.opt)")) jeu = a;
            if (a->text().startsWith(QStringLiteral("Fichier d'options Usuelles"))) usuel = a;
        }
        ASSERT_NE(jeu, nullptr);
        ASSERT_NE(usuel, nullptr);
        EXPECT_TRUE(jeu->isChecked());
        EXPECT_FALSE(usuel->isChecked());
    });
    EXPECT_EQ(libelle, QStringLiteral("Donner un nom pour ce fichier :"));
    EXPECT_EQ(ecole, QStringLiteral("Traditionnel récent = Par aspect + mineurs (choix usuel)"));
    EXPECT_TRUE(FichiersAvec("Mes options 'lunaires'")
                    .contains(QStringLiteral("Documents/Velmor11/Velmor_Options/Options00.opt")));
}

namespace {

// Counts the paint events under way, and where each message box of the program comes up: a box
// shown from inside a paint event would never paint itself under a window manager.
class TemoinPeinture : public QObject {
public:
    TemoinPeinture() { QCoreApplication::instance()->installEventFilter(this); }
    ~TemoinPeinture() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            ++m_profondeur;
            const bool r = o->event(e);
            --m_profondeur;
            return r;
        }
        if (e->type() == QEvent::Show && qobject_cast<QMessageBox*>(o)) boitesDansPeinture += m_profondeur > 0 ? 1 : 0;
        return false;
    }
    int boitesDansPeinture = 0;

private:
    int m_profondeur = 0;
};

// The share of a window's pixels that are black, as it paints itself.
double Noir(QWidget* w)
{
    const QImage i = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    qint64 n = 0;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x)
            if ((i.pixel(x, y) & 0xFFFFFF) == 0) ++n;
    return i.isNull() ? 1.0 : static_cast<double>(n) / (i.width() * i.height());
}

}  // namespace

// A first start, before any chart was entered: "Change chart data" of the natal chart's parameters
// dialog opens the form on the chart the dialog shows (the present moment at the usual place), not
// on an empty natal level. 31 April typed there is told at the box, and the OK's "Data Entry" box
// comes up outside any paint event and paints its text.
TEST_F(ParcoursUtilisateur, AFirstStartShowsTheSkyOfNowAndNeverAnEmptyWindow)
{
    if (!qEnvironmentVariableIsEmpty(kMaison)) GTEST_SKIP() << "a first start of its own";
    // The factory start mode is the celestial sphere of the present moment. While this build
    // cannot draw the sphere, the first start shows the natal wheel of the present moment.
    const auto peintre = PeintreRoue;
    int roues = 0;
    PeintreRoue = [&](SurfaceDessin& s, const ParametresDessinCarte& p) {
        ++roues;
        peintre(s, p);
    };
    int16_t commande = -1;
    QString mode;
    Executer([&](FrmPelwick&) {
        commande = CommandeCarte;
        mode = Fichiers[43];
    });
    PeintreRoue = peintre;
    EXPECT_EQ(mode, QStringLiteral("sphere"));
    if (AS::EstCommandeConstruite(490)) {
        EXPECT_EQ(commande, 490);
    } else {
        EXPECT_EQ(commande, 78);
        EXPECT_GE(roues, 1);
        EXPECT_FALSE(TempDo0Lu);
    }
}

TEST_F(ParcoursUtilisateur, ChangeChartDataOpensTheFormOnTheChartShown)
{
    if (!qEnvironmentVariableIsEmpty(kMaison)) GTEST_SKIP() << "a first start of its own";
    if (!DansUnProcessusAPart(kSeul)) return;
    Executer([&](FrmPelwick& fenetre) {
        QAction* natal = ActionCommande(fenetre.menuBar(), 78);
        ASSERT_NE(natal, nullptr);
        const QString annee = QString::number(QDate::currentDate().year());
        QString anneeForme, villeForme, noteJour, texteBoite;
        double noir = 1;
        TemoinPeinture temoin;
        Utilisateur u({
            {QStringLiteral("FrmPostMenu"), [](QWidget* w) {
                 auto* d = static_cast<FrmPostMenu*>(w);
                 Cliquer(d, d->Modele().CmdSaisie);
             }},
            {QStringLiteral("FrmSaisieSimpl"), [&](QWidget* w) {
                 auto* f = static_cast<FenetreSaisie*>(w);
                 anneeForme = f->Txts[2]->text();
                 villeForme = f->TxtVil[0]->text();
                 TaperPuisValider(f->Txts[0], QStringLiteral("31"));
                 TaperPuisValider(f->Txts[1], QStringLiteral("4"));
                 noteJour = f->Notes[0]->toPlainText();
                 f->CmdOk[0]->click();
             }},
            {QStringLiteral("QMessageBox"), [&](QWidget* w) {
                 auto* m = static_cast<QMessageBox*>(w);
                 texteBoite = m->windowTitle() + u'|' + m->text();
                 noir = Noir(m);
                 m->accept();
             }},
            {QStringLiteral("FrmSaisieSimpl"), [](QWidget* w) { static_cast<QDialog*>(w)->reject(); }},
            {QStringLiteral("FrmPostMenu"), [](QWidget* w) {
                 auto* d = static_cast<FrmPostMenu*>(w);
                 Cliquer(d, d->Modele().CmdOP[1]);
             }},
        });
        natal->trigger();
        Montrer(u);
        EXPECT_TRUE(u.fini());
        EXPECT_TRUE(u.inattendus.isEmpty()) << qPrintable(u.inattendus.join(QStringLiteral(" | ")));
        EXPECT_EQ(anneeForme, annee);
        EXPECT_EQ(villeForme, QStringLiteral("Paris"));
        EXPECT_TRUE(noteJour.contains(QStringLiteral("Jour : Date incorrecte."))) << qPrintable(noteJour);
        EXPECT_TRUE(texteBoite.startsWith(QStringLiteral("Saisie des Données|"))) << qPrintable(texteBoite);
        EXPECT_TRUE(texteBoite.endsWith(QStringLiteral("Jour : Date incorrecte."))) << qPrintable(texteBoite);
        EXPECT_LT(noir, 0.5) << "the box paints its face and its text";
        EXPECT_EQ(temoin.boitesDansPeinture, 0);
    });
}

TEST_F(ParcoursUtilisateur, AThreeLevelPresentationMakesTheEntryAskForThreeLevels)
{
    if (!qEnvironmentVariableIsEmpty(kMaison)) GTEST_SKIP() << "a first start of its own";
    if (!DansUnProcessusAPart(kSeul)) return;
    Executer([&](FrmPelwick& fenetre) {
        // Transits: the natal chart and the transits, and a third level when the presentation
        // "3 Niveaux" (the fifth choice) is ticked.
        QAction* transits = ActionCommande(fenetre.menuBar(), 74);
        ASSERT_NE(transits, nullptr);
        ASSERT_TRUE(transits->isEnabled());
        std::vector<int16_t> types;
        QString presentation;
        const auto saisir = [&types](QWidget* w) {
            types.push_back(NiveauxSaisie.TypeSaisie);
            static_cast<QDialog*>(w)->reject();
        };
        Utilisateur u({
            {QStringLiteral("FrmPostMenu"), [&presentation](QWidget* w) {
                 auto* d = static_cast<FrmPostMenu*>(w);
                 presentation = d->Modele().ChxAff[4].Caption;
                 Cliquer(d, d->Modele().ChxAff[4]);
                 Cliquer(d, d->Modele().CmdSaisie);
             }},
            {QStringLiteral("FrmSaisieSimpl"), saisir},
            {QStringLiteral("FrmPostMenu"), [](QWidget* w) {
                 auto* d = static_cast<FrmPostMenu*>(w);
                 Cliquer(d, d->Modele().ChxAff[0]);
                 Cliquer(d, d->Modele().CmdSaisie);
             }},
            {QStringLiteral("FrmSaisieSimpl"), saisir},
            {QStringLiteral("FrmPostMenu"), [](QWidget* w) { static_cast<QDialog*>(w)->reject(); }},
        });
        transits->trigger();
        Montrer(u);
        EXPECT_TRUE(u.fini());
        EXPECT_TRUE(u.inattendus.isEmpty()) << qPrintable(u.inattendus.join(QStringLiteral(" | ")));
        // Text 2348 of the French library (langlib/texts/FR.txt).
        EXPECT_EQ(presentation, QStringLiteral("&3 Niveaux"));
        // -2: the natal chart, the transits and the third level; -1: the natal chart and the transits.
        EXPECT_EQ(types, (std::vector<int16_t>{-2, -1}));
    });
}

}  // namespace essai_parcours_utilisateur
