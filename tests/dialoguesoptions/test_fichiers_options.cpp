// The option files dialog's copy and deletion: a file that cannot be read whole is not copied over
// the current options, and the option set in use is not deleted; the sound cases go through.
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "dialoguesoptions/FichiersOptions.h"
#include "options/CycleOptions.h"
#include "options/JeuxOptions.h"
#include "options/OptionsFichier.h"
#include "options/test_optionsfichier_outils.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace essai_fichiers_options {

namespace {

// The fixture writes real option files generated from a number, then runs copy, deletion and
// listing on them with a scripted answer in place of the confirmation box. The options in memory
// are shared state: writing a file first fills them, so after several writes they hold the last
// set made, and a test that compares memory must first read the current file back.
class Fichiers : public essai::DossiersEssai {
protected:
    // Replaces the options in memory with the set made from graine, then stores them; the last
    // argument of LireEcrireFichierOptions is true to write and false to read. A failed write is
    // reported, but the path is still returned.
    QString Ecrire(const QString& nom, int graine)
    {
        essai::RemplirOptions(graine);
        const QString chemin = Options() + nom;
        EXPECT_TRUE(OPNEW::LireEcrireFichierOptions(0, chemin, true));
        return chemin;
    }
    // A file that cannot be opened gives an empty array, the same result as an empty file.
    static QByteArray Contenu(const QString& chemin)
    {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    int m_questions = 0;
    // Answers yes and counts the call in m_questions. The lambda holds this, so it must not
    // outlive the fixture.
    FichiersOptions::Demander Oui()
    {
        return [this](const QString&, const QString&) {
            ++m_questions;
            return true;
        };
    }
};

TEST_F(Fichiers, ADamagedFileIsNotCopiedOverTheCurrentOptions)
{
    const QString courant = Ecrire(QStringLiteral("Options.dat"), 1);
    const QString sain = Ecrire(QStringLiteral("Options01.opt"), 2);
    const QString abime = Options() + QStringLiteral("Options02.opt");
    {
        // The first third of a sound file: the reader stops long before its end.
        const QByteArray complet = Contenu(sain);
        // The enclosing block closes f, which flushes it, before Copier opens the same path.
        QFile f(abime);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(complet.left(complet.size() / 3));
    }
    // Memory still holds set 2 from the second Ecrire. Without this read the title check after the
    // sound copy would pass even if Copier loaded nothing.
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, courant, false));
    const QByteArray fichierAvant = Contenu(courant);
    const auto memoire = InstantaneOptions::Prendre();

    const FichiersOptions::Issue refus =
        FichiersOptions::Copier(abime, Options(), QStringLiteral("Options.dat"), Oui());
    EXPECT_FALSE(refus.fait);
    EXPECT_FALSE(refus.refus.isEmpty());
    EXPECT_TRUE(InstantaneOptions::Prendre() == memoire);
    EXPECT_EQ(Contenu(courant), fichierAvant);

    const FichiersOptions::Issue copie = FichiersOptions::Copier(sain, Options(), QStringLiteral("Options.dat"), Oui());
    EXPECT_TRUE(copie.fait);
    EXPECT_TRUE(copie.refus.isEmpty());
    EXPECT_EQ(OptTitre, QStringLiteral("Jeu 2"));
    EXPECT_NE(Contenu(courant), fichierAvant);
    // The total covers both calls to Copier, since nothing resets the counter between them.
    EXPECT_EQ(m_questions, 2);
}

// The copy question names the chosen file, "Copier vers" with the colon of the language (" :" in
// French, ":" in English), then the current file; No copies nothing.
TEST_F(Fichiers, TheCopyQuestionEndsItsVerbWithTheColonOfTheLanguage)
{
    const QString courant = Ecrire(QStringLiteral("Options.dat"), 1);
    const QString autre = Ecrire(QStringLiteral("Options06.opt"), 6);
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, courant, false));
    const QByteArray avant = Contenu(courant);
    QStringList questions;
    // Keeps each question's text and answers no, so one pass per language leaves two strings to
    // compare.
    const FichiersOptions::Demander non = [&](const QString& question, const QString&) {
        questions << question;
        return false;
    };
    const QString verbe = Ressources::Texte(3413);
    for (bool anglais : {false, true}) {
        PostMenuGestion::DefinirSuffixeLibelle(anglais);
        EXPECT_FALSE(FichiersOptions::Copier(autre, Options(), QStringLiteral("Options.dat"), non).fait);
    }
    // The suffix outlasts the test, so it is put back before the ASSERT below, which could leave
    // the function early.
    PostMenuGestion::DefinirSuffixeLibelle(false);
    ASSERT_EQ(questions.size(), 2);
    EXPECT_TRUE(questions[0].contains(verbe + QStringLiteral(" :\r\r"))) << qPrintable(questions[0]);
    EXPECT_TRUE(questions[1].contains(verbe + QStringLiteral(":\r\r"))) << qPrintable(questions[1]);
    // The previous check alone would also accept the French form, because " :" followed by the two
    // returns contains ":" followed by them.
    EXPECT_FALSE(questions[1].contains(verbe + QStringLiteral(" :"))) << qPrintable(questions[1]);
    EXPECT_TRUE(questions[1].startsWith(OPNEW::TitreFichierOptions(-1, autre)));
    EXPECT_TRUE(questions[1].endsWith(OPNEW::TitreFichierOptions(-1, courant) + QStringLiteral(" ?")));
    EXPECT_EQ(Contenu(courant), avant);
}

TEST_F(Fichiers, TheOptionSetInUseIsNotDeleted)
{
    Ecrire(QStringLiteral("Options.dat"), 1);
    const QString enUsage = Ecrire(QStringLiteral("Options03.opt"), 3);
    const QString autre = Ecrire(QStringLiteral("Options04.opt"), 4);
    OptionsVoisins::DefinirFichiers(16, QStringLiteral("Options03.opt"));
    // Makes sure Options03.opt really is the set in use; otherwise the refusal below would prove
    // nothing.
    ASSERT_TRUE(QFileInfo(OPNEW::CheminOptionsCourant(true)).fileName().compare(QStringLiteral("Options03.opt"),
                                                                               Qt::CaseInsensitive) == 0);
    const FichiersOptions::Issue refus = FichiersOptions::Supprimer(enUsage, Oui());
    EXPECT_FALSE(refus.fait);
    EXPECT_FALSE(refus.refus.isEmpty());
    EXPECT_TRUE(QFileInfo(enUsage).isFile());
    // The refusal comes before any confirmation is asked.
    EXPECT_EQ(m_questions, 0);

    const FichiersOptions::Issue fait = FichiersOptions::Supprimer(autre, Oui());
    EXPECT_TRUE(fait.fait);
    EXPECT_FALSE(QFileInfo(autre).exists());
    // A file gone since the list was made: said, nothing deleted.
    EXPECT_FALSE(FichiersOptions::Supprimer(autre, Oui()).refus.isEmpty());
}

TEST_F(Fichiers, TheCopyListOffersTheFactoryFileFirstAndNotTheCurrentFile)
{
    Ecrire(QStringLiteral("Options.dat"), 1);
    Ecrire(QStringLiteral("Options05.opt"), 5);
    // The factory file is never written by the options store: made aside, then copied in place.
    essai::RemplirOptions(9);
    const QString temp = DossierTemp + QStringLiteral("o.dat");
    ASSERT_TRUE(OPNEW::LireEcrireFichierOptions(0, temp, true));
    // QFile::copy does not overwrite, so this also requires that no Options.Bak exists yet.
    ASSERT_TRUE(QFile::copy(temp, DossierProgramme + QStringLiteral("Options.Bak")));
    const auto copie = FichiersOptions::Lister(false, QStringLiteral("Options.dat"));
    ASSERT_EQ(copie.size(), 3u);
    EXPECT_TRUE(copie[0].chemin.endsWith(QStringLiteral("Options.Bak")));
    EXPECT_TRUE(copie[0].rouge);
    EXPECT_TRUE(copie[0].actif);
    // The current file keeps its row in the copy list but cannot be chosen.
    EXPECT_FALSE(copie[1].actif);   // Options.dat, the current file
    EXPECT_TRUE(copie[2].actif);
    const auto suppression = FichiersOptions::Lister(true, QString());
    // Of the three files listed for copying, only Options05.opt remains: the factory file and
    // Options.dat are not offered for deletion.
    ASSERT_EQ(suppression.size(), 1u);
    EXPECT_TRUE(suppression[0].chemin.endsWith(QStringLiteral("Options05.opt")));
    EXPECT_FALSE(suppression[0].rouge);
}

}  // namespace

}  // namespace essai_fichiers_options
