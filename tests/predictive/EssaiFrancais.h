#pragma once
// The fixture of the date-search tests that need the program's data without a chart: the build
// tree's data in French, the factory options and the ephemeris files, closed again after the test.
#include "EnvironnementRecherche.h"

#include <gtest/gtest.h>

class EssaiFrancais : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString erreur;
        ASSERT_TRUE(env_recherche::Preparer(QStringLiteral(VELMOR_DATA_DIR), 1, QStringLiteral("FR"), erreur))
            << erreur.toStdString();
    }
    void TearDown() override
    {
        CANEW::FermerFichiersEphemerides(0, 5);
        Ressources::ChargerLangue(false);
    }
};
