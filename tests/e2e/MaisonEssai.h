#pragma once
// What every run of the whole program in a test begins with: a home of its own (HOME, the
// desktop's folders and the INI settings under one folder, the environment put back afterwards),
// and the start as main() runs it up to the user folders.
#include "app/InstallationProgramme.h"
#include "shell/FichiersReglages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>
#include <QDir>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class MaisonEssai {
public:
    // `dossier` becomes the home. The variables of `autres` are kept too, for the test to change:
    // Restaurer() gives each its value back, or unsets it when it had none.
    void Entrer(const QString& dossier, std::initializer_list<const char*> autres = {})
    {
        for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) m_environnement.emplace_back(v, qgetenv(v));
        for (const char* v : autres) m_environnement.emplace_back(v, qgetenv(v));
        qputenv("HOME", dossier.toUtf8());
        qputenv("XDG_CONFIG_HOME", (dossier + QStringLiteral("/.config")).toUtf8());
        qputenv("XDG_DATA_HOME", (dossier + QStringLiteral("/.local/share")).toUtf8());
        // The program's registry keys are native settings: Qt reads the folder of both formats
        // once per process, so the home's folder is given to each, and taken back at the end.
        ReglerDossierReglages(dossier + QStringLiteral("/.config"));
        QSettings::setDefaultFormat(QSettings::IniFormat);
    }
    void Restaurer()
    {
        if (m_environnement.empty()) return;
        for (const auto& [nom, valeur] : m_environnement) {
            if (valeur.isNull()) qunsetenv(nom);
            else qputenv(nom, valeur);
        }
        m_environnement.clear();
        ReglerDossierReglages(qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")
                                  ? QDir::homePath() + QStringLiteral("/.config")
                                  : qEnvironmentVariable("XDG_CONFIG_HOME"));
    }

private:
    static void ReglerDossierReglages(const QString& dossier)
    {
        for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, dossier);
    }

    std::vector<std::pair<const char*, QByteArray>> m_environnement;
};

// The program's start as main() runs it, with `arguments` for its command line, up to its user
// folders, whose temporary folder is `temp`: the window and the start-up sequence come next.
inline void PreparerProgramme(const QTemporaryDir& temp, const QStringList& arguments = {QStringLiteral("/FR")})
{
    // The quit of an earlier run in this process (closing the window ends the application's
    // loop) would end every modal window of this one at once: the application's loop runs once
    // to clear it.
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    // A new process holds no file settings before it reads its own: a run before in this process
    // would otherwise hand its settings (its start choice...) to a new user's first settings file.
    Fichiers.fill(QString());
    Programme::NommerApplication();
    Programme::LireLigneCommande(arguments, QCoreApplication::applicationDirPath());
    Programme::InstallerServices();
    Programme::InitialiserDossiers(temp.path());
}

// The end of a run as the program's exit ends it: the windows the run left open (text windows,
// dialogs without a parent) go with the main window, so that they do not lie over the windows of
// the next run in this process.
inline void FermerFenetresRestantes()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A new user's home with the program prepared in it as main() prepares it, its private temporary
// folder made for the run; the environment is put back when it goes.
class ProgrammePrepare {
public:
    ~ProgrammePrepare() { m_environnement.Restaurer(); }
    // Fails the current test (fatally) when a folder cannot be made.
    void Preparer(const QStringList& arguments = {QStringLiteral("/FR")})
    {
        ASSERT_TRUE(m_maison.isValid());
        m_environnement.Entrer(m_maison.path());
        m_temp = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/Velmor11-XXXXXX"));
        ASSERT_TRUE(m_temp->isValid());
        PreparerProgramme(*m_temp, arguments);
    }
    QString DossierTemp() const { return m_temp ? m_temp->path() : QString(); }

private:
    QTemporaryDir m_maison;
    MaisonEssai m_environnement;
    std::unique_ptr<QTemporaryDir> m_temp;
};
