#pragma once
// A program folder of a test's own: its entries lead to the installed program folder's, files the
// test writes lie beside them, and DossierProgramme names it while the object lives (the installed
// folder, shared by every test, is never written).
#include "core/Dossiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class DossierProgrammeLie {
public:
    DossierProgrammeLie() : m_installe(DossierProgramme)
    {
        EXPECT_TRUE(m_dossier.isValid());
        for (const QFileInfo& e : QDir(m_installe).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
            EXPECT_TRUE(QFile::link(e.absoluteFilePath(), m_dossier.filePath(e.fileName())))
                << qPrintable(e.fileName());
        DossierProgramme = Dossiers::TerminerParBarre(m_dossier.path());
    }
    ~DossierProgrammeLie() { DossierProgramme = m_installe; }
    DossierProgrammeLie(const DossierProgrammeLie&) = delete;
    DossierProgrammeLie& operator=(const DossierProgrammeLie&) = delete;

    // Writes a file of the test into the folder (bytes as given), in place of the link to an
    // installed file of that name.
    void Ecrire(const QString& nom, const QByteArray& contenu)
    {
        QFile::remove(m_dossier.filePath(nom));
        QFile f(m_dossier.filePath(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }

private:
    QString m_installe;
    QTemporaryDir m_dossier;
};
