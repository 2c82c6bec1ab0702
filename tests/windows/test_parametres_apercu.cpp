// A look at the chart parameters dialog as a user sees it (not run by the suite): the example
// chart, a chart command (VELMOR_APERCU_COMMANDE, a solar return when not set) dispatched
// through the command chain, the dialog shown modal on the display, driven step by step by the
// word written into the file named by VELMOR_APERCU ("suivant": next return, "precedent":
// previous return, "maisons": two levels and the specific house system, "photo": a picture of
// the dialog beside that file, "ok"), then the chart drawn into images saved beside that file.
//   VELMOR_APERCU=/tmp/etape ./windows_tests --gtest_also_run_disabled_tests --gtest_filter='*Apercu*'

#include "drawing/ThemeExemple.h"

#include "common/LangueChargee.h"

#include "core/GestionFontes.h"
#include "core/PostMenuGestion.h"
#include "drawing/CatalogueSymboles.h"
#include "drawing/EtatDessin.h"
#include "options/MemoMenu.h"
#include "platform/SurfaceImage.h"
#include "shell/Dispatch.h"
#include "shell/EtatDispatch.h"
#include "shell/FichiersReglages.h"
#include "windows/FrmPostMenu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace essai_parametres_apercu {

namespace {

QString LireEtape(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).trimmed();
}

TEST(ParametresApercu, DISABLED_ApercuSousXvfb)
{
    const QString etape = qEnvironmentVariable("VELMOR_APERCU");
    ASSERT_FALSE(etape.isEmpty());
    LangueChargee langue(1, QStringLiteral("FR"));
    auto dossier = theme_exemple::Calculer();
    ASSERT_NE(dossier, nullptr);
    QTemporaryDir temp;
    DossierTemp = temp.path() + u'/';
    ReglagesFichiers::InstallerServices();
    Fichiers[16] = QStringLiteral("Options.dat");
    Fichiers[17] = temp.path() + u'/';
    JourJulienSlot[1] = JourJulienSlot[0] + 20.5 * 365.25;
    // The wheel's sizes and colours of the drawing tests.
    OptInt[2] = OptInt[7] = OptInt[8] = OptInt[28] = 100;
    OptInt[41] = OptInt[71] = OptInt[83] = OptInt[188] = 1;
    OptCouleur[241] = 0xFFFFFF;
    DossierFontes = QStringLiteral(VELMOR_DATA_DIR "fonts/");
    GestionFontes::LireTableFonte();
    AvecFonteSymboles = true;
    CatalogueSymboles::InitNumerosSymboles();
    std::array<std::unique_ptr<SurfaceImage>, 3> images;
    for (size_t i = 0; i < 3; ++i) {
        images[i] = std::make_unique<SurfaceImage>(QSize(700, 700));
        Surfaces.fenetre[i] = images[i].get();
    }
    FrmPostMenu::Installer();
    QString fait;
    QTimer pilote;
    QObject::connect(&pilote, &QTimer::timeout, [&] {
        auto* form = qobject_cast<FrmPostMenu*>(QApplication::activeModalWidget());
        const QString e = LireEtape(etape);
        if (!form || e == fait) return;
        fait = e;
        ModelePostMenu& m = form->Modele();
        auto cliquer = [form](const Controle& c) {
            if (auto* b = qobject_cast<QAbstractButton*>(form->Widget(&c))) b->click();
        };
        if (e.startsWith(u"photo")) form->grab().save(etape + u'-' + e + QStringLiteral(".png"));
        else if (e == u"suivant") cliquer(m.CmdPlus1R);
        else if (e == u"precedent") cliquer(m.CmdMoins1R);
        else if (e == u"maisons") {
            cliquer(m.ChxAff[1]);
            cliquer(m.ChkSysMais);
        } else if (e == u"ok") cliquer(m.CmdOP[0]);
    });
    pilote.start(200);
    const int16_t commande = int16_t(qEnvironmentVariableIntValue("VELMOR_APERCU_COMMANDE"));
    CommandeCourante = commande > 0 ? commande : int16_t(83);
    GroupeMenu = 1;
    QString libelle =
        CommandeCourante == 83 ? QStringLiteral("Révolution &Solaire...") : QStringLiteral("Thème &Natal");
    AS::DispatcherCommande(libelle);
    pilote.stop();
    EXPECT_FALSE(DialogueAnnule);
    for (size_t i = 0; i < 3; ++i) images[i]->Image().save(etape + QStringLiteral("-carte-%1.png").arg(i));
    QLabel vue;
    vue.setPixmap(QPixmap::fromImage(images[0]->Image()));
    vue.setWindowTitle(QStringLiteral("OptInt(261)=%1 SystemeMaisonsChoisi=%2 TypeDisposition=%3")
                           .arg(OptInt[261]).arg(SystemeMaisonsChoisi).arg(TypeDisposition));
    vue.show();
    QElapsedTimer t;
    t.start();
    while (LireEtape(etape) != u"fin" && t.elapsed() < 60000) QApplication::processEvents(QEventLoop::AllEvents, 100);
}

}  // namespace

}  // namespace essai_parametres_apercu
