#pragma once
// The program run as main() runs it (the single-instance lock aside), offscreen, for a new user in
// a home folder of its own with the data of the build tree, and an empty PATH unless a test puts
// programs there (nothing outside is started by accident). The beeps of refused commands and the
// modal windows are recorded on their way: Veilleur cancels each modal window once it is up and
// notes its class, title and message (or answers the ones a test names, as a user would).
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/Ressources.h"
#include "drawing/ZonesClic.h"
#include "shell/Demarrage.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/FichiersReglages.h"
#include "shell/GestionLangue.h"
#include "shell/SequenceDemarrage.h"
#include "app/InstallationProgramme.h"
#include "MaisonEssai.h"
#include "windows/FrmPelwick.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <map>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

class Veilleur : public QObject {
public:
    // A window whose class is a key of `reponses` is answered by its action (as a user would) and
    // not noted; every other modal window is cancelled and noted.
    using Reponse = std::function<void(QWidget*)>;
    explicit Veilleur(std::map<QString, Reponse> reponses = {}) : m_reponses(std::move(reponses))
    {
        m_minuterie.setInterval(5);
        connect(&m_minuterie, &QTimer::timeout, this, [this] { Regarder(); });
        m_minuterie.start();
    }
    // "Class \"title\"", followed by ": text" for a message box.
    QStringList vus;

private:
    void Regarder()
    {
        QWidget* w = QApplication::activeModalWidget();
        // A window whose answer is still running (it opened a modal window of its own, now closed)
        // is not a new window: answering it again would click its buttons a second time.
        if (!w || !w->isVisible() || w == m_dernier || m_enCours.contains(w)) return;
        m_dernier = w;
        const auto reponse = m_reponses.find(QString::fromLatin1(w->metaObject()->className()));
        if (reponse != m_reponses.end()) {
            QTimer::singleShot(0, w, [this, w, action = reponse->second] {
                m_enCours.append(w);
                action(w);
                m_enCours.removeOne(w);
            });
            return;
        }
        QString texte =
            QString::fromLatin1(w->metaObject()->className()) + QStringLiteral(" \"") + w->windowTitle() + u'"';
        if (auto* m = qobject_cast<QMessageBox*>(w)) texte += QStringLiteral(": ") + m->text();
        vus << texte;
        if (auto* d = qobject_cast<QDialog*>(w)) QTimer::singleShot(0, d, &QDialog::reject);
        else QTimer::singleShot(0, w, &QWidget::close);
    }

    std::map<QString, Reponse> m_reponses;
    QPointer<QWidget> m_dernier;
    QList<const QWidget*> m_enCours;   // the windows whose answer is running, innermost last
    QTimer m_minuterie;
};

// The chart slots as a new process holds them before its first start; each run begins from them,
// whatever charts a run before in this process left.
struct SlotsDeDepart {
    decltype(JourJulienSlot) jours = JourJulienSlot;
    decltype(JourSaisiSlot) saisis = JourSaisiSlot;
    decltype(DecalageUTSlot) decalages = DecalageUTSlot;
    decltype(HeuresDecalageSlot) heures = HeuresDecalageSlot;
    decltype(TypeDecalageSlot) types = TypeDecalageSlot;
    decltype(LongitudeLieuSlot) longitudes = LongitudeLieuSlot;
    decltype(LatitudeLieuSlot) latitudes = LatitudeLieuSlot;
    decltype(CalendrierSlot) calendriers = CalendrierSlot;
    decltype(SansHeureSlot) sansHeure = SansHeureSlot;
    decltype(ZoneSlot) zones = ZoneSlot;
    decltype(VilleSlot) villes = VilleSlot;
    decltype(PaysSlot) pays = PaysSlot;
    decltype(NomSlot) noms = NomSlot;
    decltype(PrenomSlot) prenoms = PrenomSlot;
    decltype(FichierCarteSlot) fichiers = FichierCarteSlot;
    decltype(JourJulienCalculSlot) calculs = JourJulienCalculSlot;
    void Remettre() const
    {
        JourJulienSlot = jours;
        JourSaisiSlot = saisis;
        DecalageUTSlot = decalages;
        HeuresDecalageSlot = heures;
        TypeDecalageSlot = types;
        LongitudeLieuSlot = longitudes;
        LatitudeLieuSlot = latitudes;
        CalendrierSlot = calendriers;
        SansHeureSlot = sansHeure;
        ZoneSlot = zones;
        VilleSlot = villes;
        PaysSlot = pays;
        NomSlot = noms;
        PrenomSlot = prenoms;
        FichierCarteSlot = fichiers;
        JourJulienCalculSlot = calculs;
    }
};
inline const SlotsDeDepart kSlotsDeDepart;

class ProgrammeEssai : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_maison.isValid());
        ASSERT_TRUE(m_programmes.isValid());
        m_environnement.Entrer(m_maison.path(), {"PATH"});
        qputenv("PATH", m_programmes.path().toUtf8());
    }
    void TearDown() override
    {
        m_environnement.Restaurer();
    }
    // One run: `avant` once the user folders are known, before the start-up; `pendant` while the
    // window is up; then the window is closed, which quits.
    void Executer(const std::function<void(FrmPelwick&)>& pendant, const std::function<void()>& avant = {})
    {
        QTemporaryDir temp(QDir::tempPath() + QStringLiteral("/Velmor11-XXXXXX"));
        temp.setAutoRemove(false);
        kSlotsDeDepart.Remettre();
        PreparerProgramme(temp);
        // The picture gallery walks the windows in the language VELMOR_LANGUE names (FR, US for
        // English, IT, SP), as the language switch of the command line chooses it.
        if (const QString langue = qEnvironmentVariable("VELMOR_LANGUE"); !langue.isEmpty()) {
            Programme::LireLigneCommande({QStringLiteral("/") + langue}, QCoreApplication::applicationDirPath());
            GestionLangue::ChoisirLangue();
        }
        if (avant) avant();
        {
            FrmPelwick fenetre;
            FenetreDemarrage services = fenetre.ServicesDemarrage();
            ASSERT_TRUE(Demarrage::Demarrer(services));
            auto bip = ServicesDispatch.Bip;
            ServicesDispatch.Bip = [this, bip] {
                ++m_bips;
                if (bip) bip();
            };
            pendant(fenetre);
            fenetre.close();
        }
        FermerFenetresRestantes();
        Ressources::ChargerLangue(false);
    }

    // For `avant` of Executer: the chart line is the chart of the next start (the current-charts
    // file, with the start choice "accueil").
    static void ThemeDuDemarrage(const QString& ligne)
    {
        A2::LireEcrireFichiers(false);
        Fichiers[43] = QStringLiteral("accueil");
        A2::LireEcrireFichiers(true);
        QFile f(DossierAppData + QStringLiteral("Temp.Do0"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ligne.toLocal8Bit() + "@@\r\n@@\r\n@@\r\n@@\r\n");
    }
    // A command sent to the dispatcher as the menus and panels send it.
    static void Commande(int16_t commande)
    {
        CommandeCourante = commande;
        GroupeMenu = 0;
        QString libelle;
        AS::DispatcherCommande(libelle);
        QApplication::processEvents();
    }
    // A command sent to the dispatcher, the dialogs it shows accepted as they stand.
    static void CommandeAcceptee(int16_t commande)
    {
        QTimer ok;
        QObject::connect(&ok, &QTimer::timeout, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()); d && d->isVisible())
                d->accept();
        });
        ok.start(20);
        Commande(commande);
    }
    // The natal chart of the start shown, its parameters accepted as they stand.
    static void MontrerThemeNatal() { CommandeAcceptee(78); }
    // How many of the ten planets of ring (slot) s the last drawing left a click zone for: those
    // the user can point at. A zone is empty only when both its coordinates are 0, as the mouse's
    // search reads it: a glyph on the vertical through the wheel's centre has an x of 0.
    static int PlanetesPointables(int s)
    {
        int n = 0;
        for (int p = 0; p <= 9; ++p) {
            const size_t i = size_t(p - Visual::kPremierPointZone);
            if (Visual::ZonesClic.pointsX[i][size_t(s)][0] != 0 || Visual::ZonesClic.pointsY[i][size_t(s)][0] != 0) ++n;
        }
        return n;
    }

    QTemporaryDir m_maison;
    // The folder that PATH names: empty unless a test puts a program there.
    QTemporaryDir m_programmes;
    MaisonEssai m_environnement;
    int m_bips = 0;
};

// The user's path run in the language of a command-line switch, for the tests run once a language:
// `Langue` is the test's parameter, whose `code` is the switch ("FR", "US", ...).
template <class Langue>
class ProgrammeEnLangue : public ProgrammeEssai, public ::testing::WithParamInterface<Langue> {
protected:
    void ExecuterDansLaLangue(const std::function<void(FrmPelwick&)>& pendant)
    {
        Executer(pendant, [] {
            Programme::LireLigneCommande({QStringLiteral("/") + QLatin1String(ProgrammeEnLangue::GetParam().code)},
                                         QCoreApplication::applicationDirPath());
            GestionLangue::ChoisirLangue();
        });
    }
};
