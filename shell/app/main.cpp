// Qor11: the astrology program.

#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "core/forms/FCFenetres.h"
#include "core/forms/FontesApplication.h"
#include "options/forms/AideDialoguesForms.h"
#include "shell/Demarrage.h"
#include "shell/GestionLangue.h"
#include "shell/forms/BoitesMessages.h"
#include "shell/forms/FrmPelwick.h"

#include <QApplication>
#include <QStandardPaths>
#include <QDir>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("VELMOR"));
    QCoreApplication::setApplicationName(QStringLiteral("Velmor11"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velmor 11"));

    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    LigneCommandeOutils::Lire(arguments);

    DossierProgramme = Dossiers::DossierDonneesInstalle(QCoreApplication::applicationDirPath());
    DossierDocuments = Dossiers::TerminerParBarre(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    DossierAppData = Dossiers::TerminerParBarre(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    DossierLocal = Dossiers::TerminerParBarre(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    QTemporaryDir temp(QDir::tempPath() + QStringLiteral("/velmor11-XXXXXX"));
    DossierTemp = Dossiers::TerminerParBarre(temp.path());

    BoitesMessages::Installer();
    GestionFontes::InstallerServicesFontes();
    FC::InstallerPompeEvenements();
    GestionOptionsFenetres::InstallerAjusterLegende();
    GestionLangue::ChoisirLangue();
    Demarrage::InitialiserFondations();
    // Without the orbital elements no chart can be computed: the message has been shown, the
    // program ends before its main window opens.
    if (!Demarrage::OuvrirFichiersEphemerides()) {
        Ressources::ChargerLangue(false);
        return Demarrage::kSortieSansElements;
    }

    FrmPelwick fenetre;
    fenetre.show();
    const int code = app.exec();

    Ressources::ChargerLangue(false);
    return code;
}
