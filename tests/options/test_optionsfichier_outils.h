/*
 * Gives options-store tests a known starting state and lets them damage files line by line. The
 * fixture builds five folders inside a temporary directory, points the global folder paths at
 * them, then resets the shared dialogue, command and neighbour-service state before its last step,
 * ViderOptions. RemplirOptions writes straight into the global option arrays, so a test that wants
 * its values calls it after SetUp. Lignes, Tronquer and RemplacerLigne work on raw bytes, so
 * carriage returns survive a rewrite.
 */
#pragma once
// Shared set-up of the options-store tests: private folders and known option values.

#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/Messages.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "common/OptionsVides.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace essai {

// Distinct values in every slot, derived from the slot number and a seed, including texts with
// commas, inner quotes and accented letters, negative numbers and reals with many digits.
inline void RemplirOptions(int graine) {
    for (int i = 0; i <= 500; ++i) {
        // For a non-negative seed the values run from -400 to 1599; slot 500 with seed 1 gives
        // 18501 % 2000 - 400 = 101. Since 37 shares no factor with 2000, no two of the 501 slots
        // are equal.
        OptInt[i] = static_cast<int16_t>((i * 37 + graine) % 2000 - 400);
        OptInt2[i] = static_cast<int16_t>((i * 53 + graine * 3) % 3000 - 100);
    }
    for (int i = 0; i <= 100; ++i)
        OptStr[i] = QStringLiteral("S%1,g%2 \"cité\", %3").arg(i).arg(graine).arg(i * graine % 7);
    for (int i = 0; i <= 279; ++i) OptCouleur[i] = (i * 104729 + graine * 7919) % 0xFFFFFF;
    for (int i = 0; i <= 150; ++i) OptReel[i] = (i - 75) * 1.0123456789012345 + graine / 7.0;
    for (int i = 0; i <= 10; ++i) OptSimple[i] = static_cast<float>(i * 1.1f - 3.3f + graine);
    for (int i = 0; i <= 12; ++i) OptZod[i] = static_cast<float>(i * 30.5f + graine % 5);
    for (int i = 0; i <= 46; ++i) {
        OptPointsDef[i] = QStringLiteral("-12,P%1,%2,0").arg(i).arg(i + graine);
        QString r;
        // Each text has 47 flags, with a 1 where i + j + graine is a multiple of 3: row 0 with
        // seed 1 starts 001001.
        for (int j = 0; j <= 46; ++j) r += ((i + j + graine) % 3 == 0) ? u'1' : u'0';
        OptMiPoints[i] = r;
    }
    OptTitre = QStringLiteral("Jeu %1").arg(graine);
    // Replaces the value the loop gave slot 48, so it has to come after that loop.
    OptReel[48] = 150;
}

// Private folders for the program, the documents, the application data and the temp files.
class DossiersEssai : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        const QString racine = m_dir.path() + QStringLiteral("/");
        for (const char* d : {"prog", "docs", "appdata", "local", "temp"}) QDir().mkpath(racine + d);
        DossierProgramme = racine + QStringLiteral("prog/");
        DossierDocuments = racine + QStringLiteral("docs/");
        DossierAppData = racine + QStringLiteral("appdata/");
        DossierLocal = racine + QStringLiteral("local/");
        DossierTemp = racine + QStringLiteral("temp/");
        QDir().mkpath(DossierDocuments + QStringLiteral("Velmor_Options"));
        AccesOptionsSuspendu = false;
        DialogueEnApercu = 254;
        DefinitionsPointsFigees = false;
        OptionsVoisins::services = OptionsVoisins::Services{};
        Voisins = ServicesVoisins{};
        NomsAsteroides.fill(QString());
        PanneauCommandeActif = false;
        for (int e = 0; e < static_cast<int>(OptionsVoisins::Etat::Nombre); ++e)
            OptionsVoisins::Ecrire(static_cast<OptionsVoisins::Etat>(e), 0);
        CommandeCourante = CommandePrecedente = CommandeCarte = 254;
        DialogueAnnule = false;
        OptionsVoisins::DefinirFichiers(16, QString());
        // Built from DossierDocuments, so that path must be set first.
        OptionsVoisins::DefinirFichiers(17, DossierDocuments + QStringLiteral("Velmor_Options/"));
        ViderOptions();
    }
    void TearDown() override {
        DossierProgramme.clear();
        DossierDocuments.clear();
        DossierAppData.clear();
        DossierLocal.clear();
        DossierTemp.clear();
    }
    QString Options() const { return DossierDocuments + QStringLiteral("Velmor_Options/"); }

    static QList<QByteArray> Lignes(const QString& chemin) {
        QFile f(chemin);
        if (!f.open(QIODevice::ReadOnly)) return {};
        QList<QByteArray> l = f.readAll().split('\n');
        // A file ending in a newline splits into one empty last piece, dropped here; an empty file
        // therefore gives an empty list, as an unopenable one does.
        if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
        return l;
    }
    // Keeps the first n lines of a file.
    static void Tronquer(const QString& chemin, int n) {
        // Read before the file is opened for writing, because Truncate empties it.
        QList<QByteArray> l = Lignes(chemin);
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (int i = 0; i < n && i < l.size(); ++i) f.write(l[i] + "\n");
    }
    static void RemplacerLigne(const QString& chemin, int index, const QByteArray& texte) {
        QList<QByteArray> l = Lignes(chemin);
        ASSERT_LT(index, l.size());
        // Lignes cuts at the newline alone and leaves the carriage return on each line, so the new
        // text needs its own.
        l[index] = texte + "\r";
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const QByteArray& x : l) f.write(x + "\n");
    }

    QTemporaryDir m_dir;
};

}  // namespace essai
