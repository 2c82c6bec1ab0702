#pragma once
// What every run of the whole program in a test begins with: a home of its own (HOME, the
// desktop's folders and the INI settings under one folder, the environment put back afterwards),
// and the start as main() runs it up to the user folders.
#include "app/InstallationProgramme.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <initializer_list>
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
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dossier + QStringLiteral("/.config"));
        QSettings::setDefaultFormat(QSettings::IniFormat);
    }
    void Restaurer()
    {
        for (const auto& [nom, valeur] : m_environnement) {
            if (valeur.isNull()) qunsetenv(nom);
            else qputenv(nom, valeur);
        }
        m_environnement.clear();
    }

private:
    std::vector<std::pair<const char*, QByteArray>> m_environnement;
};

// The program's start as main() runs it, with `arguments` for its command line, up to its user
// folders, whose temporary folder is `temp`: the window and the start-up sequence come next.
inline void PreparerProgramme(const QTemporaryDir& temp, const QStringList& arguments = {QStringLiteral("/FR")})
{
    Programme::NommerApplication();
    Programme::LireLigneCommande(arguments, QCoreApplication::applicationDirPath());
    Programme::InstallerServices();
    Programme::InitialiserDossiers(temp.path());
}
