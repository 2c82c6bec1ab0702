#pragma once
// The program's data without its windows for the ephemerides' tests: the French texts, the factory
// options and the shipped ephemeris files of the build tree, loaded once per test executable.
#include "core/GestionDate.h"
#include "predictive/EnvironnementRecherche.h"

#include <gtest/gtest.h>

namespace env_ephemerides {

inline void Preparer()
{
    static bool pret = false;
    if (pret) return;
    QString erreur;
    ASSERT_TRUE(env_recherche::Preparer(QStringLiteral(VELMOR_DATA_DIR), 1, QStringLiteral("FR"), erreur))
        << qPrintable(erreur);
    GestionDate::InitNomsMois();
    pret = true;
}

}  // namespace env_ephemerides
