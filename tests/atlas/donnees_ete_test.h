#pragma once
// Opens the summer-time data and the zone file that this build wrote, as the program does at
// start-up: the cipher key for the zone file's lines, the build's data folder as the program and
// summer-time folders, the list of countries of the summer-time data, and no zone file section
// kept from an earlier test. The language library is the caller's (the reading depends on it).

#include "atlas/Ete.h"
#include "atlas/PaysEte.h"
#include "atlas/ZvTemps.h"
#include "core/Blowfish.h"
#include "core/CleChiffre.h"
#include "core/Dossiers.h"

#include <QFile>
#include <gtest/gtest.h>

inline void OuvrirDonneesEteConstruction()
{
    ASSERT_TRUE(Blowfish::InitCle(CleChiffre::TexteCle()));
    DossierProgramme = QStringLiteral(VELMOR_DATA_DIR);
    DossierEte = DossierProgramme;
    ASSERT_TRUE(QFile::exists(DossierProgramme + QStringLiteral("Zones.dat")));
    S0A::ConstruireListePaysEte();
    Ete::ViderListeZones();
}
