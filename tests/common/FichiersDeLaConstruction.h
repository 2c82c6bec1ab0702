#pragma once
// A fixture that opens the ephemeris files written by this build (the data folder of the build
// tree, no documents folder) and closes them again afterwards, putting both folders back.
// Test folders that use it depend on the targets that write those files.

#include "astro/FichiersEphemerides.h"
#include "core/Dossiers.h"

#include <gtest/gtest.h>

class FixtureFichiersDeLaConstruction : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_programme = DossierProgramme;
        m_documents = DossierDocuments;
        CANEW::FermerFichiersEphemerides(0, 5);
        DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
        DossierDocuments.clear();
        ASSERT_TRUE(CANEW::OuvrirFichiersEphemerides());
        ASSERT_NE(FichiersEphemerides[0], 0);
    }
    void TearDown() override
    {
        CANEW::FermerFichiersEphemerides(0, 5);
        DossierProgramme = m_programme;
        DossierDocuments = m_documents;
    }

private:
    QString m_programme, m_documents;
};
