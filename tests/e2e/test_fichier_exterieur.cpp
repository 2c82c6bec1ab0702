// A chart file written in UTF-8 by another program, opened where the user meets it: the natal
// chart's parameters dialog, the entry form's names button, the list of the file's names, the
// chart picked and computed. The name is read as written, in the list, in the form and in the
// title block of the chart window; the parameters dialog shows the chart's moment and place.
//
// The chart: Lucía, 17 April 1978 09:15 in Madrid (003W41 40N24), UT+2 that summer (the offset
// the chart line carries); 17 April 1978 was a Monday.
#include "ProgrammeEssai.h"
#include "RechercheEssai.h"
#include "charts/forms/FrmFichiers.h"
#include "charts/forms/FrmSaisie9.h"
#include "core/CartesSlots.h"
#include "drawing/EtatTitres.h"
#include "shell/Cartouche.h"
#include "shell/ClassesCommandes.h"
#include "windows/FrmPostMenu.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>

namespace essai_fichier_exterieur {

namespace {

using FichierExterieur = ProgrammeEssai;

const QByteArray kMarque("\xEF\xBB\xBF");
const QByteArray kLucia("Luc\xC3\xAD" "a,1978041709.15,003W4100,40N2400,ESPAGNE,Madrid,02E00,F.,,,,");
const QByteArray kLodz("\xC5\x81\xC3\xB3" "d\xC5\xBA,1955070106.00,019E2800,51N4600,POLOGNE,Lodz,01E00,M.,,,,");

void Cliquer(FrmPostMenu* d, const Controle& c)
{
    auto* b = qobject_cast<QAbstractButton*>(d->Widget(&c));
    ASSERT_NE(b, nullptr);
    b->click();
}

}  // namespace

TEST_F(FichierExterieur, ANameWrittenInUtf8IsListedPickedAndTitlesTheChart)
{
    Executer([](FrmPelwick& fenetre) {
        const QString dossier = DossierDocuments + QStringLiteral("Velmor_Gam/");
        QDir().mkpath(dossier);
        const QString chemin = dossier + QStringLiteral("dehors.gam");
        {
            QFile f(chemin);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(kMarque + kLodz + "\r\n" + kLucia + "\r\n");
        }
        // The natal level's chart file.
        FichierCarteSlot[0] = chemin;
        QString titreListe, nomForme, donnees, coinHautGauche;
        QStringList liste, inattendus;
        int etape = 0;
        // The user's answers to the modal windows, one step after another.
        QTimer utilisateur;
        QObject::connect(&utilisateur, &QTimer::timeout, [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || !w->isVisible()) return;
            if (auto* d = qobject_cast<FrmPostMenu*>(w)) {
                if (etape == 0) {
                    etape = 1;
                    QTimer::singleShot(0, d, [d] { Cliquer(d, d->Modele().CmdSaisie); });
                } else if (etape == 3) {
                    etape = 4;
                    donnees = d->Modele().LibDonnees[0].Caption;
                    QTimer::singleShot(0, d, [d] { Cliquer(d, d->Modele().CmdOP[0]); });
                }
                return;
            }
            if (auto* d = dynamic_cast<FrmFichiers*>(w); d && etape == 2) {
                etape = 21;
                titreListe = d->windowTitle();
                for (int i = 0; i < d->LisFic[1]->count(); ++i) liste << d->LisFic[1]->item(i)->text();
                d->LisFic[1]->setCurrentRow(1);
                QTimer::singleShot(0, d, [d] { d->CmdOK->click(); });
                return;
            }
            if (qobject_cast<FenetreSaisie*>(w)) return;
            inattendus << QString::fromLatin1(w->metaObject()->className()) + u' ' + w->windowTitle();
            if (auto* d = qobject_cast<QDialog*>(w)) QTimer::singleShot(0, d, &QDialog::reject);
        });
        utilisateur.start(20);
        // The form: the full one, its names button, then OK without saving.
        SaisieFenetres::AvantAffichage = [&](FenetreSaisie& f) {
            QTimer::singleShot(0, &f, [&f, &etape, &nomForme] {
                if (QString::fromLatin1(f.metaObject()->className()) == u"FrmSaisieSimpl") {
                    f.CmdSimpl->click();
                    return;
                }
                etape = 2;
                f.CmdNom[0]->click();
                QApplication::processEvents();
                nomForme = f.TxtNom[0]->text();
                etape = 3;
                f.CmdOk[0]->click();
            });
        };
        auto suivant = ServicesDesTitres.ImprimerCartouche;
        ServicesDesTitres.ImprimerCartouche = [&](int16_t bloc, bool donne, TypTexteCouleur& cellule,
                                                  const QString& extra, const RectangleSimple& zone) {
            if (suivant) suivant(bloc, donne, cellule, extra, zone);
            if (bloc == 3) coinHautGauche = AS::ComposerCartouche(bloc, donne, cellule, extra).texte.Texte;
        };
        QAction* natal = ActionCommande(fenetre.menuBar(), 78);
        ASSERT_NE(natal, nullptr);
        natal->trigger();
        QApplication::processEvents();
        SaisieFenetres::AvantAffichage = nullptr;
        ServicesDesTitres.ImprimerCartouche = suivant;

        EXPECT_EQ(etape, 4);
        EXPECT_TRUE(inattendus.isEmpty()) << qPrintable(inattendus.join(QStringLiteral(" | ")));
        // The list of the file's names, as the other program wrote them.
        EXPECT_EQ(liste, (QStringList{QString::fromUtf8("\u0141\u00f3d\u017a -(01 07 1955)"),
                                      QString::fromUtf8("Luc\u00eda -(17 04 1978)")}));
        EXPECT_TRUE(titreListe.contains(QStringLiteral("dehors.gam"))) << qPrintable(titreListe);
        EXPECT_EQ(nomForme, QString::fromUtf8("Luc\u00eda"));
        // The parameters dialog shows the chart picked: its moment, place and town.
        EXPECT_EQ(donnees, QString::fromUtf8("Th\u00e8me Natal : Lundi 17.Avr.1978 09h 15m 00s (07h 15m 00s T.U.), "
                                             "3W41 - 40N24  Madrid"));
        EXPECT_EQ(NomSlot[0].trimmed(), QString::fromUtf8("Luc\u00eda"));
        EXPECT_NEAR(LatitudeLieuSlot[0], 40 + 24 / 60.0, 1 / 60.0);
        EXPECT_NEAR(LongitudeLieuSlot[0], -(3 + 41 / 60.0), 1 / 60.0);
        EXPECT_EQ(coinHautGauche, QString::fromUtf8("Luc\u00eda"));
        // Nothing was written into the file.
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), kMarque + kLodz + "\r\n" + kLucia + "\r\n");
    });
}

}  // namespace essai_fichier_exterieur
