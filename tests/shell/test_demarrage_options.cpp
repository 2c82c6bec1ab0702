// The options through the program's start-up: a user's options file is read before anything
// validates or writes it and comes out of a start byte for byte as it went in; a first start
// makes the standard file from the factory options; a damaged file falls back to them with the
// message the user is owed.

#include "common/UtilisateurOptions.h"
#include "core/Dossiers.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "options/CycleOptions.h"
#include "options/Options.h"
#include "options/OptionsFichier.h"
#include "options/OptionsVoisins.h"
#include "shell/Demarrage.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace essai_demarrage_options {

namespace {

class DemarrageOptions : public UtilisateurOptions {
protected:
    void SetUp() override
    {
        UtilisateurOptions::SetUp();
        // The program starts with no file settings.
        OptionsVoisins::DefinirFichiers(16, QString());
        OptionsVoisins::DefinirFichiers(17, QString());
    }
    void TearDown() override
    {
        OptionsVoisins::DefinirFichiers(16, QString());
        OptionsVoisins::DefinirFichiers(17, QString());
        UtilisateurOptions::TearDown();
    }
    QString Standard() const { return DossierDocuments + QStringLiteral("Velmor_Options/Options.dat"); }
    static void Vieillir(const QString& chemin, const QDateTime& quand)
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(quand, QFileDevice::FileModificationTime));
    }
};

}  // namespace

TEST_F(DemarrageOptions, UserFileComesOutOfAStartByteForByte)
{
    // Campanus houses (OptInt(1) = 3; the factory choice is 0, Placidus) and a text size of 150 %
    // (OptInt(28); factory 100): a user's file as an earlier run saved it, with its second copy.
    const QByteArray utilisateur = Usine({{1, "3"}, {28, "150"}});
    ASSERT_NE(utilisateur, Lire(OPNEW::CheminOptionsOrigine()));
    Ecrire(Standard(), utilisateur);
    Ecrire(OPNEW::CheminCopieOptions(), utilisateur);
    const QDateTime avant(QDate(2021, 3, 4), QTime(5, 6, 7), Qt::UTC);
    Vieillir(Standard(), avant);

    Messages::Enregistreur boites;
    Demarrage::InitialiserFondations();
    Ressources::ChargerLangue(false);   // the quit: nothing is saved there

    EXPECT_TRUE(boites.textes.isEmpty()) << boites.textes.join(u'|').toStdString();
    EXPECT_EQ(OptInt[1], 3);
    EXPECT_EQ(OptInt[28], 150);
    const QByteArray apres = Lire(Standard());
    EXPECT_EQ(apres.size(), utilisateur.size());
    EXPECT_TRUE(apres == utilisateur) << "the user's options file was changed by the start";
    // Not even rewritten with the same bytes.
    EXPECT_EQ(QFileInfo(Standard()).lastModified().toUTC(), avant);
    EXPECT_EQ(Lire(OPNEW::CheminCopieOptions()), utilisateur);
}

TEST_F(DemarrageOptions, FirstStartGivesTheFactoryOptions)
{
    ASSERT_FALSE(QFileInfo::exists(Standard()));
    Messages::Enregistreur boites;
    Demarrage::InitialiserFondations();

    EXPECT_TRUE(boites.textes.isEmpty()) << boites.textes.join(u'|').toStdString();
    const QByteArray usine = Lire(OPNEW::CheminOptionsOrigine());
    EXPECT_TRUE(Lire(Standard()) == usine) << "the first Options.dat is not the factory options";
    EXPECT_TRUE(Lire(OPNEW::CheminCopieOptions()) == usine);
    EXPECT_EQ(OptInt[1], 0);      // Placidus
    EXPECT_EQ(OptInt[28], 100);
    EXPECT_EQ(OptInt[96], 112);   // validated
    EXPECT_TRUE(Demarrage::OptionsChargees());
    // The factory file itself is never written.
    EXPECT_TRUE(Lire(OPNEW::CheminOptionsOrigine()) == usine);
}

TEST_F(DemarrageOptions, DamagedFileFallsBackToTheFactoryOptionsWithTheMessage)
{
    QList<QByteArray> lignes = Usine({{1, "3"}}).split('\n');
    lignes.resize(300);
    const QByteArray tronque = lignes.join('\n') + '\n';
    Ecrire(Standard(), tronque);
    Ecrire(OPNEW::CheminCopieOptions(), Lire(OPNEW::CheminOptionsOrigine()));

    Messages::Enregistreur boites;
    Demarrage::InitialiserFondations();

    const QString attendu = Ressources::Texte(2989) + QStringLiteral("\n") + Ressources::Texte(2990) +
                            Ressources::Texte(2991) + Ressources::Texte(2992);
    EXPECT_EQ(boites.textes, QStringList{attendu});
    EXPECT_EQ(OptInt[1], 0);
    EXPECT_EQ(OptInt[96], 112);
    // The damaged file was kept once, and the standard file holds whole options again.
    EXPECT_TRUE(Lire(DossierAppData + QStringLiteral("Options.dat.old")) == tronque);
    EXPECT_EQ(Lire(Standard()).count('\n'), OPNEW::kLignesFichierComplet);
}

// The message of a damaged file as the user reads it in each language: its lines run on as
// sentences, a blank after every comma that joins two of them.
TEST_F(DemarrageOptions, TheDamagedFileMessageReadsAsSentencesInEachLanguage)
{
    struct Cas {
        int16_t langue;
        const char* code;
        const char* message;
    };
    const Cas cas[] = {
        {1, "FR",
         "Attention, le fichier des options\na été réinitialisé en configuration d'achat, suite à une erreur de "
         "sauvegarde de votre ordinateur (par ex. ordinateur éteint par l'interrupteur)"},
        {2, "US",
         "Warning: the options file\nhas been reset to the factory settings, after a saving error of your computer "
         "(e.g. the computer switched off at the power switch)"},
        {3, "IT",
         "Attenzione, il file delle opzioni\nè stato reinizializzato con la configurazione d'acquisto, a seguito di "
         "un errore di salvataggio del vostro computer (per es. computer spento con l'interruttore)"},
        {4, "SP",
         "Atención, el archivo de opciones\nha sido reinicializado con la configuración de compra, tras un error de "
         "guardado de su ordenador (por ej. ordenador apagado con el interruptor)"},
    };
    QList<QByteArray> lignes = Usine({{1, "3"}}).split('\n');
    lignes.resize(300);
    const QByteArray tronque = lignes.join('\n') + '\n';
    for (const Cas& c : cas) {
        m_langue.reset();
        m_langue = std::make_unique<LangueChargee>(c.langue, QString::fromLatin1(c.code));
        ASSERT_TRUE(m_langue->charge()) << c.code;
        essai::ViderOptions();
        OptionsVoisins::DefinirFichiers(16, QString());
        OptionsVoisins::DefinirFichiers(17, QString());
        QFile::remove(DossierAppData + QStringLiteral("Options.dat.old"));
        Ecrire(Standard(), tronque);
        Ecrire(OPNEW::CheminCopieOptions(), Lire(OPNEW::CheminOptionsOrigine()));

        Messages::Enregistreur boites;
        Demarrage::InitialiserFondations();

        EXPECT_EQ(boites.textes, QStringList{QString::fromUtf8(c.message)}) << c.code;
        EXPECT_EQ(OptInt[1], 0) << c.code;
    }
}

// A file with all its lines but none readable (a disk that wrote garbage) gives no options at all:
// it is reported as damaged, never as missing, kept once for the user, and the factory options
// take its place.
TEST_F(DemarrageOptions, UnreadableFileIsReportedAsDamagedAndKept)
{
    QByteArray illisible;
    for (int i = 0; i < OPNEW::kLignesFichierComplet; ++i) illisible += "\x01\x02 ?\r\n";
    Ecrire(Standard(), illisible);

    Messages::Enregistreur boites;
    Demarrage::InitialiserFondations();

    const QString abime = Ressources::Texte(2989) + QStringLiteral("\n") + Ressources::Texte(2990) +
                          Ressources::Texte(2991) + Ressources::Texte(2992);
    EXPECT_EQ(boites.textes, QStringList{abime});
    EXPECT_FALSE(boites.textes.join(u'|').contains(Ressources::Texte(4701)));
    EXPECT_TRUE(Demarrage::OptionsChargees());
    EXPECT_EQ(OptInt[96], 112);
    EXPECT_TRUE(Lire(DossierAppData + QStringLiteral("Options.dat.old")) == illisible);
    EXPECT_TRUE(Lire(Standard()) == Lire(OPNEW::CheminOptionsOrigine()));
}

}  // namespace essai_demarrage_options

