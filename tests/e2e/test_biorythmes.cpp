// The biorhythms on the user's road: a natal chart (15 June 1990), "Biorhythms" from the menu, the
// start date typed (1 January 2024) and OK: the window shows the curve of the three cycles, one line
// a day, each cycle's mark at the value of its sine wave (23, 28 and 33 days from the birth, worked
// apart here), and the periods of equal phases; a birth on 30 February and a start before the birth
// are refused with their messages at their boxes, a damaged curve file with its name.

#include "RechercheEssai.h"
#include "SaisiesDialogues.h"
#include "LecturePdf.h"
#include "shell/DossiersUtilisateur.h"
#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/Restaurer.h"
#include "speciaux/forms/BioW.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QPrinter>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextEdit>

#include <cmath>

namespace essai_biorythmes_fenetre {

namespace {

using BiorythmesFenetre = ProgrammeEssai;

BioW* Fenetre()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<BioW*>(w); b && b->isVisible()) return b;
    return nullptr;
}

// OK clicked; the message shown (answered), empty when none.
QString Ok(BioW& f)
{
    QString message;
    QTimer repondeur;
    QObject::connect(&repondeur, &QTimer::timeout, [&] {
        if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); m && m->isVisible()) {
            message = m->text();
            m->accept();
        }
    });
    repondeur.start(10);
    QTest::mouseClick(f.CmdOk, Qt::LeftButton);
    QApplication::processEvents();
    repondeur.stop();
    return message;
}

}  // namespace

TEST_F(BiorythmesFenetre, TheCurveOfAMonthAndTheDatesRefused)
{
    Executer([&](FrmPelwick& fenetre) {
        ChargerNatal();
        CheminWordPad = QStringLiteral("/bin/true");
        QAction* action = ActionCommande(fenetre.menuBar(), 554);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        QApplication::processEvents();
        BioW* f = Fenetre();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Biorythmes"));
        // The name and the birth of the natal chart are offered.
        EXPECT_EQ(f->TxtNom->text(), QStringLiteral("Essai"));
        EXPECT_EQ(f->Txts[4]->text(), QStringLiteral("15"));
        EXPECT_EQ(f->Txts[5]->text(), QStringLiteral("6"));
        EXPECT_EQ(f->Txts[6]->text(), QStringLiteral("1990"));
        Taper(f->Txts[0], QStringLiteral("1"));
        Taper(f->Txts[1], QStringLiteral("1"));
        Taper(f->Txts[2], QStringLiteral("2024"));
        Taper(f->Txts[3], QStringLiteral("31"));
        EXPECT_EQ(Ok(*f), QString());
        const QStringList tout = f->TxtLib->toPlainText().split(u'\n');
        // The introduction of the French module first, then the curve from its header line.
        EXPECT_EQ(tout.value(0), QStringLiteral("Les biorythmes"));
        const qsizetype entete = tout.indexOf(QRegularExpression(QStringLiteral("Jour .*")));
        ASSERT_GE(entete, 1) << qPrintable(tout.join(u'\n'));
        const QStringList lignes = tout.mid(entete);
        ASSERT_GE(lignes.size(), 32);
        // 1 January 2024 is day 12253 of life; each cycle's mark at its wave's value, the axis in
        // the middle of its piece.
        const qsizetype w = (lignes[1].size() - 5) / 3;
        for (int cycle = 0; cycle < 3; ++cycle) {
            const int periode = cycle == 0 ? 23 : cycle == 1 ? 28 : 33;
            const double v = std::sin(2 * 3.14159265358979323846 * (12253 % periode) / periode);
            const QString morceau = lignes[1].mid(5 + cycle * w, w);
            EXPECT_EQ(morceau.indexOf(QRegularExpression(QStringLiteral("[PEI]"))), std::lround((v + 1) / 2 * (w - 1)))
                << cycle << qPrintable(lignes[1]);
            if (morceau.indexOf(QRegularExpression(QStringLiteral("[PEI]"))) != w / 2) {
                EXPECT_EQ(morceau[w / 2], QChar(0xA6)) << cycle << qPrintable(lignes[1]);
            }
        }
        EXPECT_TRUE(lignes[31].startsWith(QStringLiteral("31.01"))) << qPrintable(lignes[31]);
        // The first period: on 1 January 2024 the physical cycle is at position 18 of 23 (day
        // 12253 mod 23 = 17, below the axis), the emotional at 18 of 28 (below), the intellectual
        // at 11 of 33 (above): "--+", whose paragraph speaks of the three in that order.
        const qsizetype titre = tout.indexOf(QRegularExpression(QStringLiteral("du 01\\.Jan au .*")));
        ASSERT_GT(titre, entete) << qPrintable(tout.join(u'\n'));
        const QString periode = tout.value(titre + 1);
        EXPECT_TRUE(periode.startsWith(QStringLiteral("Le corps récupère"))) << qPrintable(periode);
        EXPECT_TRUE(periode.contains(QStringLiteral("l\u2019humeur se replie"))) << qPrintable(periode);
        EXPECT_TRUE(periode.contains(QStringLiteral("l\u2019esprit est vif"))) << qPrintable(periode);
        const QString resultat = f->TxtLib->toPlainText();

        // The Edit menu copies the whole text when nothing is selected.
        ASSERT_TRUE(f->MenCopy->isEnabled());
        f->MenCopy->trigger();
        EXPECT_EQ(QApplication::clipboard()->text(), resultat);
        // Saved under the name typed and opened in the text editor.
        Taper(f->TxtNom, QStringLiteral("Essai"));
        ASSERT_TRUE(f->CmdWordPad->isVisible());
        QTest::mouseClick(f->CmdWordPad, Qt::LeftButton);
        QFile sauve(DossierDocuments + QStringLiteral("Velmor_MyRTF/Essai.RTF"));
        ASSERT_TRUE(sauve.open(QIODevice::ReadOnly));
        const QByteArray rtf = sauve.readAll();
        EXPECT_TRUE(rtf.startsWith("{\\rtf")) << rtf.left(40).constData();
        EXPECT_TRUE(rtf.contains("Les biorythmes"));
        // Printed into a PDF file: the title with the name, the introduction and the first period.
        if (!essai::Pdftotext().isEmpty()) {
            QTemporaryDir pdf;
            QPrinter imprimante(QPrinter::HighResolution);
            imprimante.setOutputFormat(QPrinter::PdfFormat);
            imprimante.setOutputFileName(pdf.path() + QStringLiteral("/bio.pdf"));
            ASSERT_TRUE(f->Imprimer(imprimante));
            const QStringList pages = essai::PagesPdf(imprimante.outputFileName());
            ASSERT_FALSE(pages.isEmpty());
            EXPECT_TRUE(pages.first().contains(QStringLiteral("Biorythmes Essai"))) << qPrintable(pages.first());
            EXPECT_TRUE(pages.first().contains(QStringLiteral("Les biorythmes"))) << qPrintable(pages.first());
            EXPECT_TRUE(pages.join(u'\n').contains(QStringLiteral("Le corps récupère")))
                << qPrintable(pages.join(u'\n'));
        }

        // 30 February: refused at the birth day box, the text unchanged.
        Taper(f->Txts[4], QStringLiteral("30"));
        Taper(f->Txts[5], QStringLiteral("2"));
        EXPECT_EQ(Ok(*f), QStringLiteral("Date de naissance Valeur incorrecte."));
        EXPECT_EQ(f->TxtLib->toPlainText(), resultat);
        // A start before the birth.
        Taper(f->Txts[4], QStringLiteral("15"));
        Taper(f->Txts[5], QStringLiteral("6"));
        Taper(f->Txts[2], QStringLiteral("1989"));
        EXPECT_EQ(Ok(*f), QStringLiteral("La date de début est antérieure à la naissance"));
        // Typing 4 then 0: 40 is beyond the day bar, the box shows the bar's value again, 4.
        Taper(f->Txts[0], QStringLiteral("40"));
        EXPECT_EQ(f->Txts[0]->text(), QStringLiteral("4"));
        EXPECT_EQ(f->BV1S[0]->value(), -4);
        // A damaged curve file is named and nothing is computed.
        Taper(f->Txts[0], QStringLiteral("1"));
        Taper(f->Txts[2], QStringLiteral("2024"));
        QTemporaryDir autre;
        ASSERT_TRUE(autre.isValid());
        QFile abime(autre.path() + QStringLiteral("/Datacoub.dat"));
        ASSERT_TRUE(abime.open(QIODevice::WriteOnly));
        abime.write("1,\"P\"\r\n");
        abime.close();
        {
            const Restaurer<QString> dossier(DossierProgramme);
            DossierProgramme = autre.path() + u'/';
            EXPECT_EQ(Ok(*f), QStringLiteral("Le fichier des courbes ") + autre.path() +
                                  QStringLiteral("/Datacoub.dat manque ou est endommagé : les biorythmes ne peuvent "
                                                 "être calculés."));
        }
        EXPECT_EQ(f->TxtLib->toPlainText(), resultat);
        f->close();
    });
}

}  // namespace essai_biorythmes_fenetre
