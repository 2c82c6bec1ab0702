#pragma once
// The whole program started offscreen in a user tree of its own, as main() starts it: the window
// services the program installs (message boxes recorded instead), the main window and the start-up
// sequence. The current-charts file Temp.Do0 holds one chart line, so that a chart command from the
// menu bar draws a real chart into chart window 0.
#include "app/InstallationProgramme.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "drawing/ZonesClic.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "shell/Dispatch.h"
#include "shell/DossiersUtilisateur.h"
#include "shell/EtatDispatch.h"
#include "shell/EtatFenetres.h"
#include "shell/FichiersReglages.h"
#include "shell/SequenceDemarrage.h"
#include "tables/forms/FenetresTableau.h"
#include "windows/FenetresCarte.h"
#include "windows/FrmCarte.h"
#include "windows/FrmPelwick.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

// Answers the modal dialogs that come up while a command runs: a print dialog prints to the PDF
// file `pdf` (as "print to file" does), any other dialog is accepted with its choices as they
// stand. The class names of the dialogs met are kept.
class Repondeur {
public:
    explicit Repondeur(QString pdf) : m_pdf(std::move(pdf))
    {
        m_minuterie.setInterval(20);
        QObject::connect(&m_minuterie, &QTimer::timeout, [this] { Repondre(); });
        m_minuterie.start();
    }
    QStringList dialogues;

private:
    void Repondre()
    {
        QWidget* w = QApplication::activeModalWidget();
        auto* d = qobject_cast<QDialog*>(w);
        if (!d || !d->isVisible()) return;
        dialogues << QString::fromLatin1(d->metaObject()->className());
        if (auto* p = qobject_cast<QPrintDialog*>(d)) {
            p->printer()->setOutputFormat(QPrinter::PdfFormat);
            p->printer()->setOutputFileName(m_pdf);
            p->done(QDialog::Accepted);
            return;
        }
        d->accept();
    }
    QString m_pdf;
    QTimer m_minuterie;
};

// The widget application object comes from the executable's environment (environnement.cpp).
class ProgrammeDemarre : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_racine.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_racine.path() + QStringLiteral("/config"));
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QCoreApplication::setOrganizationName(QStringLiteral("VELMOR"));
        QCoreApplication::setApplicationName(QStringLiteral("Velmor11-tests"));
        LigneCommande.clear();
        CodeDemarrage = 0;
        DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
        LangueCourante = 1;
        CodeLangueTexte = QStringLiteral("FR");
        ASSERT_TRUE(Ressources::ChargerLangue(true));
        const QString temp = m_racine.path() + QStringLiteral("/tmp/Velmor11-test");
        ASSERT_TRUE(QDir().mkpath(temp));
        AS1632::InitDossiers(m_racine.path() + QStringLiteral("/Documents"), m_racine.path() + QStringLiteral("/data"),
                             m_racine.path() + QStringLiteral("/local/Velmor11"), temp);
        // An earlier run left one chart in the current-charts file; the program starts on its
        // welcome drawing.
        QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Options"));
        ASSERT_TRUE(A2::LireEcrireFichiers(false));
        Fichiers[43] = ModeDepart();
        ASSERT_TRUE(A2::LireEcrireFichiers(true));
        QFile f(DossierAppData + QStringLiteral("Temp.Do0"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(LigneCarte() + "@@\r\n@@\r\n@@\r\n@@\r\n");
        f.close();

        // The window services, as the program installs them (message boxes recorded instead).
        Programme::InstallerServicesFenetres();

        m_principale = std::make_unique<FrmPelwick>();
        FenetreDemarrage services = m_principale->ServicesDemarrage();
        ASSERT_TRUE(Demarrage::Demarrer(services));
        m_principale->resize(1200, 900);
        m_principale->show();
        QApplication::processEvents();
    }

    void TearDown() override
    {
        m_principale.reset();
        for (auto& f : GestionCarte::FenetresCarte) f = nullptr;
        Ressources::ChargerLangue(false);
        LangueCourante = 0;
        CodeLangueTexte = QStringLiteral("XX");
        TerminerProgramme = nullptr;
    }

    // The start mode of the file settings (line 43): the welcome drawing.
    virtual QString ModeDepart() const { return QStringLiteral("accueil"); }

    // The chart line of the current-charts file (the natal level).
    virtual QByteArray LigneCarte() const
    {
        return "Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,";
    }

    // The natal chart from the menu bar into chart window 0, its chart parameters accepted as
    // they stand.
    void DessinerTheme()
    {
        Repondeur repondeur(m_racine.filePath(QStringLiteral("carte.pdf")));
        ASSERT_TRUE(Menu(78)) << "no menu item runs the natal chart";
        ASSERT_NE(Fenetre0(), nullptr);
    }

    // Runs a command as its item of the main window's menu bar does.
    bool Menu(int commande)
    {
        for (QAction* a : m_principale->menuBar()->findChildren<QAction*>())
            if (a->data().toInt() == commande && !a->menu()) {
                EXPECT_TRUE(a->isEnabled()) << "the menu item of command " << commande << " is disabled";
                a->trigger();
                QApplication::processEvents();
                return true;
            }
        return false;
    }

    static FrmCarte* Fenetre0() { return GestionCarte::FenetresCarte[0]; }
    static const QImage& Image0() { return Fenetre0()->Pic[0]->Surface().Image(); }

    // The pixel of the click centre of a point of slot 0 in chart window 0 (point -2 the marker,
    // -3 the title block).
    static QPoint PixelDuPoint(int16_t point)
    {
        const QPointF u(Visual::ZonesClic.pointsX[size_t(point + 3)][0][0],
                        Visual::ZonesClic.pointsY[size_t(point + 3)][0][0]);
        return Fenetre0()->Pic[0]->Surface().VersPixels(u).toPoint();
    }

    Messages::Enregistreur messages;
    QTemporaryDir m_racine;
    std::unique_ptr<FrmPelwick> m_principale;
};

// The program started on the natal chart, for the tests of the table windows opened over it; the
// table windows are closed after each test.
class TableauxSurTheme : public ProgrammeDemarre {
protected:
    void SetUp() override
    {
        ProgrammeDemarre::SetUp();
        if (HasFatalFailure()) return;
        DessinerTheme();
    }
    void TearDown() override
    {
        FenetresTableau::FermerTout();
        QApplication::processEvents();
        ProgrammeDemarre::TearDown();
    }
    // Runs a command as the dispatcher runs a menu's command.
    static void Commande(int16_t c)
    {
        CommandeCourante = c;
        GroupeMenu = 0;
        QString libelle;
        AS::DispatcherCommande(libelle);
        QApplication::processEvents();
    }
};
