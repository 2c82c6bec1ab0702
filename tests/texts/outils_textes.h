#pragma once
// A temporary program, documents and local folder for the text-module tests, with the French
// language library loaded and the reading globals put back afterwards.

#include "common/LangueChargee.h"
#include "impression_qstring.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LangueTextes.h"
#include "core/LigneCommande.h"
#include "texts/LectureClef.h"
#include "options/Options.h"
#include "texts/ModulesTexte.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class DossiersTextes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_tmp.isValid());
        m_programme = DossierProgramme;
        m_documents = DossierDocuments;
        m_local = DossierLocal;
        m_appdata = DossierAppData;
        m_langue = std::make_unique<LangueChargee>(1, QStringLiteral("FR"));
        ASSERT_TRUE(m_langue->charge());
        const QString racine = m_tmp.path() + u'/';
        for (const char* d : {"programme", "documents", "local", "appdata"})
            QDir().mkpath(racine + QLatin1String(d));
        DossierProgramme = racine + QStringLiteral("programme/");
        DossierDocuments = racine + QStringLiteral("documents/");
        DossierLocal = racine + QStringLiteral("local/");
        DossierAppData = racine + QStringLiteral("appdata/");
        FamilleTextes = 1;
        LangueTextes = 1;
        CommandePrecedente = 421;
        ModeAffichage = 14;
        CodeDemarrage = 0;
        FlagAbandon = false;
        AfficherClefsTextes = false;
        FichierTexteCourant.clear();
        GestionRTF::ViderCacheIndex();
    }
    void TearDown() override
    {
        GestionRTF::ViderCacheIndex();
        m_langue.reset();
        DossierProgramme = m_programme;
        DossierDocuments = m_documents;
        DossierLocal = m_local;
        DossierAppData = m_appdata;
        FamilleTextes = -2;
        LangueTextes = 0;
        CommandePrecedente = 254;
        ModeAffichage = 0;
        FlagAbandon = false;
        AfficherClefsTextes = false;
        FichierTexteCourant.clear();
    }
    // The orbs of the fixture charts (in options emptied by the test): conjunction and opposition 8,
    // trine and square 6, sextile 4, the minor aspects 2 degrees, every point's factor 100 %.
    static void OrbesEssai()
    {
        for (int16_t code : {1, 7}) OptInt2[size_t(17 + code)] = 80;
        for (int16_t code : {4, 5}) OptInt2[size_t(17 + code)] = 60;
        OptInt2[17 + 3] = 40;
        for (int16_t code : {2, 6, 18, 20}) OptInt2[size_t(17 + code)] = 20;
        for (size_t k = 70; k <= 79; ++k) OptInt2[k] = 100;
    }
    // Writes a file in Windows-1252; the text's "\n" become CR LF unless crlf is false.
    static QString Ecrire(const QString& chemin, const QString& texte, bool crlf = true)
    {
        QDir().mkpath(QFileInfo(chemin).absolutePath());
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QString t = texte;
        if (crlf)
            t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        f.write(Cp1252::Encoder(t));
        return chemin;
    }

private:
    QTemporaryDir m_tmp;
    QString m_programme, m_documents, m_local, m_appdata;
    std::unique_ptr<LangueChargee> m_langue;
};
