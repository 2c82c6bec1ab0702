#pragma once
// The fixture of the date-search dialog tests: the build tree's data in French, the natal chart of
// 15 June 1990 12:30 UT in Paris, a temporary folder as the program's temporary folder, the aspects
// offered and the order of the points as the start-up sets them, and the options as the options
// file holds them.
#include "EnvironnementRecherche.h"
#include "astro/CodesAspects.h"
#include "options/GestionOptionsNomsVoisins.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class EssaiNatalFrancais : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_temp.isValid());
        QString erreur;
        ASSERT_TRUE(env_recherche::Preparer(QStringLiteral(VELMOR_DATA_DIR), 1, QStringLiteral("FR"), erreur))
            << erreur.toStdString();
        ASSERT_TRUE(env_recherche::ChargerNatal(
            QStringLiteral("Essai,1990061512.30,002E2100,48N5200,France,Paris,UT,M.,,,,"), erreur))
            << erreur.toStdString();
        DossierTemp = m_temp.path() + u'/';
        // The aspects offered and the order of the points, as the start-up sets them.
        ASP::InstallerServicesOptions();
        OrdrePointsListe.clear();
        for (int p : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 19, 21, 22, 14, 15, 18, 12, 13, 16, 10, 11})
            OrdrePointsListe += QStringLiteral("%1").arg(p, 2, 10, QLatin1Char('0'));
        for (int p = 26; p <= 46; ++p) OrdrePointsListe += QString::number(p);
    }
    void TearDown() override
    {
        CANEW::FermerFichiersEphemerides(0, 5);
        Ressources::ChargerLangue(false);
        CommandeCarte = CommandePrecedente = 78;
    }
    // The options as the options file holds them.
    QByteArray Options(const QString& nom)
    {
        const QString chemin = m_temp.path() + u'/' + nom;
        EXPECT_TRUE(OPNEW::LireEcrireFichierOptions(0, chemin, true));
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    QTemporaryDir m_temp;
};
