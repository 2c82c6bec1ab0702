// The windows as the user sees them need a screen of a known size: the offscreen platform is
// given one screen, 1366 x 768 at 96 dots an inch unless VELMOR_ECRAN names another size
// ("1600x1000"), with the window frames of a desktop, before the application object is made.
#include "common/EnvironnementGui.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace essai_environnement_ecran {

namespace {

class EnvironnementEcran : public ::testing::Environment {
public:
    void SetUp() override
    {
        int largeur = 1366, hauteur = 768;
        const QByteArray demande = qgetenv("VELMOR_ECRAN");
        if (const QList<QByteArray> t = demande.split('x'); t.size() == 2 && t[0].toInt() > 0 && t[1].toInt() > 0) {
            largeur = t[0].toInt();
            hauteur = t[1].toInt();
        }
        m_dossier = std::make_unique<QTemporaryDir>();
        const QString chemin = m_dossier->filePath(QStringLiteral("ecran.json"));
        QFile f(chemin);
        if (f.open(QIODevice::WriteOnly))
            f.write(QStringLiteral(R"({"windowFrameMargins": true, "screens": [{"name": "ecran", "x": 0, "y": 0,
"width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                        .arg(largeur)
                        .arg(hauteur)
                        .toUtf8());
        f.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + chemin.toLocal8Bit());
        m_argv[0] = m_nom.data();
        m_app = std::make_unique<QApplication>(m_argc, m_argv);
        ChargerFontesSymboles();
    }
    void TearDown() override { m_app.reset(); }

private:
    QByteArray m_nom = "e2e_ecran_tests";
    int m_argc = 1;
    char* m_argv[2] = {nullptr, nullptr};
    std::unique_ptr<QTemporaryDir> m_dossier;
    std::unique_ptr<QApplication> m_app;
};

const auto* const kEnvironnement = ::testing::AddGlobalTestEnvironment(new EnvironnementEcran);

}  // namespace

}  // namespace essai_environnement_ecran
