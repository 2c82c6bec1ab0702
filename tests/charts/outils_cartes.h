#pragma once
// Shared set-up of the chart-file tests: a private documents folder with its chart and backup
// folders, the French texts, and a recorder of the message boxes.

#include "common/ImpressionQt.h"
#include "charts/EtatCartes.h"
#include "charts/GestFichiers.h"
#include "atlas/AtlasSaisie.h"
#include "atlas/PaysEte.h"
#include "common/LangueChargee.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "options/GestionOptionsNomsVoisins.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

class CartesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dossier.isValid());
        ASSERT_TRUE(langue.charge());
        anciens = {DossierDocuments, DossierTemp, DossierCartes, DossierDocumentsCourt};
        DossierDocumentsCourt = QStringLiteral("Documents/Velmor11/");   // the short form the messages show
        DossierDocuments = dossier.path() + QStringLiteral("/Velmor11/");
        DossierCartes = DossierDocuments + QStringLiteral("Velmor_Gam/");
        DossierTemp = dossier.path() + QStringLiteral("/tmp/");
        QDir().mkpath(DossierCartes);
        QDir().mkpath(DossierTemp);
        CodeDemarrage = 0;
        // France is a country divided into regions in the atlas and in the summer-time data.
        GroupesPaysNoms = QStringList{QStringLiteral("FRANCE")};
        GroupesPaysEte.fill(QString());
        GroupesPaysEte[0] = QStringLiteral("France");
        NombreGroupesEte = 1;
        RemplacementSilencieux = false;
        EnregistrementSilencieux = false;
        FlagAbandon = false;
        boites = std::make_unique<Messages::Enregistreur>(Messages::Reponse::Ok);
    }
    void TearDown() override
    {
        boites.reset();
        DossierDocuments = anciens[0];
        DossierTemp = anciens[1];
        DossierCartes = anciens[2];
        DossierDocumentsCourt = anciens[3];
    }
    // Writes bytes to a file of the chart folder and returns its path.
    QString Ecrire(const QString& nom, const QByteArray& octets)
    {
        const QString chemin = DossierCartes + nom;
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
        return chemin;
    }
    static QByteArray Lire(const QString& chemin)
    {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Answers every box with `r` from now on.
    void Repondre(Messages::Reponse r)
    {
        boites.reset();
        boites = std::make_unique<Messages::Enregistreur>(r);
    }

    QTemporaryDir dossier;
    LangueChargee langue{1, QStringLiteral("FR")};
    QStringList anciens;
    std::unique_ptr<Messages::Enregistreur> boites;
};

// Lines as a chart file holds them (CR LF, Windows-1252).
inline QByteArray GestFichiersOctets(const QStringList& l) { return GestFichiers::LignesEnOctets(l); }

// The reference chart of the tests: Raroza Jean, 15 March 1965 14:30 at Paris, UT+1.
inline const QString kLigneReference = QStringLiteral(
    "Raroza*Jean,1965031514.30,002E2100,48N5200,France #Ile-de-France,Paris,01E00,M.,,,,Born at home");
