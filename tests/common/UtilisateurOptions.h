#pragma once
// A user tree of its own for the tests that run the program's start-up on the options files: the
// French language library loaded, the user folders docs/, appdata/, local/ and temp/ in a temporary
// folder, the program's data (and factory options) of the build tree, and the option arrays empty
// as before any file is read. The folders are put back afterwards. With it, the helpers that read
// and write whole files and make the factory file with some of its lines changed.

#include "common/LangueChargee.h"
#include "common/OptionsVides.h"
#include "core/Dossiers.h"
#include "options/CycleOptions.h"
#include "options/Options.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QTemporaryDir>

#include <array>
#include <initializer_list>
#include <memory>
#include <utility>

#include <gtest/gtest.h>

class UtilisateurOptions : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_dossiers = {DossierProgramme, DossierDocuments, DossierAppData, DossierLocal, DossierTemp};
        m_langue = std::make_unique<LangueChargee>(1, QStringLiteral("FR"));
        ASSERT_TRUE(m_langue->charge());
        const QString racine = m_dir.path() + u'/';
        for (const char* d : {"docs", "appdata", "local", "temp"}) QDir().mkpath(racine + QLatin1String(d));
        DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);  // the shipped factory options
        DossierDocuments = racine + QStringLiteral("docs/");
        DossierAppData = racine + QStringLiteral("appdata/");
        DossierLocal = racine + QStringLiteral("local/");
        DossierTemp = racine + QStringLiteral("temp/");
        ASSERT_TRUE(QFileInfo(OPNEW::CheminOptionsOrigine()).isFile()) << "factory options not built";
        AccesOptionsSuspendu = false;
        DialogueEnApercu = 254;
        essai::ViderOptions();
    }
    void TearDown() override
    {
        essai::ViderOptions();
        m_langue.reset();
        DossierProgramme = m_dossiers[0];
        DossierDocuments = m_dossiers[1];
        DossierAppData = m_dossiers[2];
        DossierLocal = m_dossiers[3];
        DossierTemp = m_dossiers[4];
    }

    static QByteArray Lire(const QString& chemin)
    {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The factory file with some item lines changed (index counted from 0, no title line: line i
    // holds OptInt(i) for i below 120).
    static QByteArray Usine(std::initializer_list<std::pair<int, QByteArray>> changes)
    {
        QList<QByteArray> lignes = Lire(OPNEW::CheminOptionsOrigine()).split('\n');
        for (const auto& [i, texte] : changes) lignes[i] = texte + '\r';
        return lignes.join('\n');
    }
    static void Ecrire(const QString& chemin, const QByteArray& octets)
    {
        QDir().mkpath(QFileInfo(chemin).absolutePath());
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(octets), octets.size());
    }

    QTemporaryDir m_dir;
    std::unique_ptr<LangueChargee> m_langue;
    std::array<QString, 5> m_dossiers;
};
