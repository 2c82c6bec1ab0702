// The spreadsheet export as a user meets it: from a table window, the command asks where the
// workbook goes and proposes a name made of the table's title and the chart's name; the workbook
// is written there (not in a temporary folder), its sheet named after the table, its angles
// written as numbers of degrees beside their text; it is handed to the desktop's program. The
// workbook is read back with openpyxl (python3-openpyxl). Reference: the Sun's right ascension on
// 15 March 1965, 13:30 UT, 355.1866 degrees (astronomy-engine 2.1.19, references_carte.mjs).
#include "TableauxEssai.h"
#include "core/Dossiers.h"
#include "core/Ressources.h"
#include "shell/OuvertureBureau.h"
#include "tables/GrillesUtilisateur.h"
#include "tables/forms/FenetresTableau.h"
#include "tables/forms/FrmDonne.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace essai_export_classeur {

namespace {

class ExportClasseur : public TableauxListes {};

}  // namespace

TEST_F(ExportClasseur, TheWorkbookGoesWhereTheUserSaysUnderTheTablesAndChartsName)
{
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty()) GTEST_SKIP() << "python3 is not installed";
    {
        QProcess essai;
        essai.start(python, {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
        if (!essai.waitForFinished(60000) || essai.exitCode() != 0) GTEST_SKIP() << "python3-openpyxl is not installed";
    }
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Positions client.xlsx"));
    QString propose, titre;
    QStringList ouverts;
    Demarrer(kJour, [&](FrmPelwick& fenetre) {
        GrillesUtilisateur::EnregistrerColonnesUser(
            1, {68, 19, 20, 21, 22, 23, 24, 25, 26, 48, 49, 70, 16, 50, 65, 63, 62, 64, 72});
        Declencher(fenetre, 57);
        const GrilleTableau* g = GrilleCourante();
        ASSERT_NE(g, nullptr);
        // The table's title as the window names its technique.
        titre = g->enTete.nomTechnique.simplified();
        if (titre.isEmpty()) titre = g->texte(0, 0).simplified();
        ASSERT_FALSE(titre.isEmpty());
        std::map<QString, Veilleur::Reponse> reponses;
        reponses[QStringLiteral("QFileDialog")] = [&](QWidget* w) {
            auto* d = static_cast<QFileDialog*>(w);
            auto* nom = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (nom) {
                propose = d->directory().absoluteFilePath(nom->text());
                nom->setText(chemin);
            }
            QMetaObject::invokeMethod(d, "accept");
        };
        // The chart's own dialogs were accepted while it opened; this test answers its dialog itself.
        if (m_repondeur) m_repondeur->stop();
        Veilleur veilleur(reponses);
        const auto bureau = ServicesBureau::OuvrirFichier;
        ServicesBureau::OuvrirFichier = [&ouverts](const QString& c) {
            ouverts << c;
            return true;
        };
        Declencher(fenetre, 467);
        ServicesBureau::OuvrirFichier = bureau;
        EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
        EXPECT_EQ(propose,
                  QDir::cleanPath(DossierDocuments + titre.simplified() + QStringLiteral(" - Jean Raroza.xlsx")));
    });
    EXPECT_EQ(ouverts, QStringList{chemin});
    ASSERT_TRUE(QFileInfo::exists(chemin));
    const QString script = QStringLiteral(
        "import sys, openpyxl\n"
        "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
        "print(ws.title)\n"
        "entetes = [c.value for c in ws[1]]\n"
        "for row in ws.iter_rows(min_row=2):\n"
        "    if row[0].value == 'Sol':\n"
        "        k = entetes.index('Asc.Dr.')\n"
        "        print(type(row[k].value).__name__, row[k].value, row[k + 1].value)\n");
    QProcess lecture;
    lecture.start(python, {QStringLiteral("-c"), script, chemin});
    ASSERT_TRUE(lecture.waitForFinished(60000));
    ASSERT_EQ(lecture.exitCode(), 0) << lecture.readAllStandardError().toStdString();
    const QStringList lignes = QString::fromUtf8(lecture.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lignes.size(), 2) << lignes.join(u'\n').toStdString();
    EXPECT_EQ(lignes[0].toStdString(), titre.left(31).toStdString());
    const QStringList soleil = lignes[1].split(u' ');
    ASSERT_GE(soleil.size(), 3) << lignes[1].toStdString();
    EXPECT_EQ(soleil[0], QStringLiteral("float"));
    EXPECT_NEAR(soleil[1].toDouble(), 355.1866, 0.02);
    EXPECT_TRUE(soleil[2].startsWith(QStringLiteral("355"))) << "the text kept beside";
}

// Saving a table window as rich text: the file dialog proposes the chart's name (the family name
// before the "*" of the chart line); a file already there is replaced only after the question of
// text 3043 is answered with OK: Cancel leaves it as it was.
TEST_F(ExportClasseur, SavingATableAsRichTextProposesTheChartsNameAndAsksBeforeReplacing)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Positions.rtf"));
    {
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ancien");
    }
    Demarrer(kJour, [&](FrmPelwick& fenetre) {
        Declencher(fenetre, 57);
        ASSERT_NE(GrilleCourante(), nullptr);
        if (m_repondeur) m_repondeur->stop();
        for (const bool remplacer : {false, true}) {
            SCOPED_TRACE(remplacer);
            QString propose;
            QStringList questions;
            std::map<QString, Veilleur::Reponse> reponses;
            reponses[QStringLiteral("QFileDialog")] = [&](QWidget* w) {
                auto* d = static_cast<QFileDialog*>(w);
                if (auto* nom = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                    propose = nom->text();
                    nom->setText(chemin);
                }
                QMetaObject::invokeMethod(d, "accept");
            };
            reponses[QStringLiteral("QMessageBox")] = [&](QWidget* w) {
                auto* m = static_cast<QMessageBox*>(w);
                questions << m->text();
                for (QAbstractButton* b : m->buttons())
                    if (m->buttonRole(b) == (remplacer ? QMessageBox::AcceptRole : QMessageBox::RejectRole)) {
                        b->click();
                        return;
                    }
            };
            Veilleur veilleur(reponses);
            Declencher(fenetre, 277);
            EXPECT_TRUE(veilleur.vus.isEmpty()) << qPrintable(veilleur.vus.join(u'\n'));
            EXPECT_EQ(propose, QStringLiteral("Raroza.rtf"));
            EXPECT_EQ(questions, QStringList{Ressources::Texte(3043)});
            QFile f(chemin);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray contenu = f.readAll();
            if (remplacer) EXPECT_TRUE(contenu.startsWith("{\\rtf1")) << contenu.left(40).constData();
            else EXPECT_EQ(contenu, QByteArray("ancien"));
        }
    });
}

}  // namespace essai_export_classeur
