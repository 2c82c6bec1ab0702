// Saving a shown text as RTF in the user's folder, the layout of a text window, and the solar
// return moved to another year.

#include "outils_textes.h"

#include "core/CartesSlots.h"
#include "core/Messages.h"
#include "texts/SauvegardeTextes.h"

#include <QCoreApplication>
#include <QProcess>

namespace essai_sauvegarde {

namespace {

using SauvegardeTexte = DossiersTextes;

QByteArray Lire(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(SauvegardeTexte, TheRtfIsWrittenInWindows1252IntoTheUsersFolderMadeWhenMissing)
{
    GestionTextes::TacheTraitementTexte = 0;
    Messages::Enregistreur messages;
    const QString rtf = QStringLiteral("{\\rtf1\\ansi Th\u00e8me \\'e9t\u00e9\\par}");
    const QString chemin = GestionTextes::SauverTexteRtf(rtf, QStringLiteral("Martin Anne"), QString());
    EXPECT_EQ(chemin, DossierDocuments + QStringLiteral("Velmor_MyRTF/Martin Anne.RTF"));
    EXPECT_EQ(Lire(chemin), QByteArray("{\\rtf1\\ansi Th\xe8me \\'e9t\xe9\\par}\r\n"));
    EXPECT_TRUE(messages.textes.isEmpty());
    EXPECT_EQ(GestionTextes::TacheTraitementTexte, 0);   // no program asked for, none started
    // A second save replaces the first.
    GestionTextes::SauverTexteRtf(QStringLiteral("{\\rtf1 b}"), QStringLiteral("Martin Anne"), QString());
    EXPECT_EQ(Lire(chemin), QByteArray("{\\rtf1 b}\r\n"));
}

TEST_F(SauvegardeTexte, AFolderThatCannotBeMadeGivesAMessageAndNoFile)
{
    // A plain file stands where the folder should be.
    Ecrire(DossierDocuments + QStringLiteral("Velmor_MyRTF"), QStringLiteral("x"));
    Messages::Enregistreur messages;
    EXPECT_EQ(GestionTextes::SauverTexteRtf(QStringLiteral("{\\rtf1 a}"), QStringLiteral("X"), QString()), QString());
    ASSERT_EQ(messages.textes.size(), 1);
    EXPECT_EQ(messages.titres.value(0), DossierDocuments + QStringLiteral("Velmor_MyRTF/X.RTF"));
    EXPECT_EQ(Lire(DossierDocuments + QStringLiteral("Velmor_MyRTF")), QByteArray("x"));
}

TEST_F(SauvegardeTexte, TheWordProcessorGivenIsStartedOnTheFile)
{
    GestionTextes::TacheTraitementTexte = 0;
    Messages::Enregistreur messages;
    const QString chemin = GestionTextes::SauverTexteRtf(QStringLiteral("{\\rtf1 a}"), QStringLiteral("Y"),
                                                         QStringLiteral("/bin/true"));
    EXPECT_FALSE(chemin.isEmpty());
    EXPECT_NE(GestionTextes::TacheTraitementTexte, 0);
    EXPECT_TRUE(messages.textes.isEmpty());
    GestionTextes::TacheTraitementTexte = 0;
}

// Saving again while the word processor that the first save started still shows the file: the
// office suite's lock file stands beside it; the user is told to close it first and the file is
// left as it was. Once that program has ended, the save goes through.
TEST_F(SauvegardeTexte, AFileTheWordProcessorStillHoldsIsNotSavedOver)
{
    GestionTextes::TacheTraitementTexte = 0;
    const QString chemin = GestionTextes::SauverTexteRtf(QStringLiteral("{\\rtf1 a}"), QStringLiteral("Martin Anne"),
                                                         QString());
    ASSERT_FALSE(chemin.isEmpty());
    Ecrire(DossierDocuments + QStringLiteral("Velmor_MyRTF/.~lock.Martin Anne.RTF#"), QStringLiteral("x"));
    // This test's own process stands for the word processor still running.
    GestionTextes::TacheTraitementTexte = QCoreApplication::applicationPid();
    {
        Messages::Enregistreur messages;
        EXPECT_EQ(GestionTextes::SauverTexteRtf(QStringLiteral("{\\rtf1 b}"), QStringLiteral("Martin Anne"),
                                                QString()),
                  QString());
        EXPECT_EQ(messages.textes, QStringList{QStringLiteral("Le fichier est d\u00e9j\u00e0 ouvert dans un traitement "
                                                              "de texte. Quittez d'abord celui-ci.")});
        EXPECT_EQ(Lire(chemin), QByteArray("{\\rtf1 a}\r\n"));
    }
    // A program that has ended holds nothing.
    QProcess fini;
    fini.start(QStringLiteral("/bin/true"), {});
    ASSERT_TRUE(fini.waitForStarted());
    const qint64 tache = fini.processId();
    ASSERT_TRUE(fini.waitForFinished());
    GestionTextes::TacheTraitementTexte = tache;
    Messages::Enregistreur messages;
    EXPECT_EQ(GestionTextes::SauverTexteRtf(QStringLiteral("{\\rtf1 b}"), QStringLiteral("Martin Anne"), QString()),
              chemin);
    EXPECT_TRUE(messages.textes.isEmpty());
    EXPECT_EQ(Lire(chemin), QByteArray("{\\rtf1 b}\r\n"));
    GestionTextes::TacheTraitementTexte = 0;
}

TEST(DispositionTexte, TheTextBoxFillsTheFormAndANarrowFormIsWidened)
{
    struct Cas {
        const char* nom;
        double largeur, hauteur, haut, demande;
        double largeurForme, hauteurForme, largeurBoite, hauteurBoite, hautBoutons;
    } cas[] = {
        // 9000 x 8000 twips, box at left 120 from top 600: room 8000 - (1000 + 400 + 600) = 6000.
        {"room", 9000, 8000, 600, 3000, 9000, 8000, 9000 - 120 - 200 - 60, 6000, 6700},
        // Asking for more than the room makes the form taller: 600 + 7000 + 375 + 1000 + 300.
        {"taller", 9000, 8000, 600, 7000, 9000, 9275, 9000 - 120 - 200 - 60, 7000, 7700},
        // Below the least width (left + 1200) the form is widened.
        {"narrow", 800, 8000, 600, 3000, 1320, 8000, 1320 - 120 - 200 - 60, 6000, 6700},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        GestionTextes::DispositionFenetreTexte d;
        d.largeurForme = c.largeur;
        d.hauteurForme = c.hauteur;
        d.gaucheBoite = 120;
        d.hauteurCliqSurOk = 400;
        d.hauteurBouton = 375;
        d.largeurCadre = 60;
        d.hauteurCadre = 300;
        GestionTextes::DisposerFenetreTexte(d, c.haut, c.demande);
        EXPECT_EQ(d.largeurForme, c.largeurForme);
        EXPECT_EQ(d.hauteurForme, c.hauteurForme);
        EXPECT_EQ(d.largeurBoite, c.largeurBoite);
        EXPECT_EQ(d.hautBoite, c.haut);
        EXPECT_EQ(d.hauteurBoite, c.hauteurBoite);
        EXPECT_EQ(d.hautBoutons, c.hautBoutons);
    }
    GestionTextes::DispositionFenetreTexte minimisee;
    minimisee.minimisee = true;
    minimisee.largeurForme = 10;
    GestionTextes::DisposerFenetreTexte(minimisee, 600, 3000);
    EXPECT_EQ(minimisee.largeurForme, 10);
    EXPECT_EQ(minimisee.hautBoutons, 0);
}

}  // namespace

}  // namespace essai_sauvegarde
