// Qor11: the astrology program.

#include "charts/forms/InstallationChoix.h"
#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "core/forms/FCFenetres.h"
#include "core/forms/FontesApplication.h"
#include "drawing/forms/FenetresCarte.h"
#include "drawing/forms/SourisCarte.h"
#include "drawing/forms/ImpressionCarteForms.h"
#include "options/forms/AideDialoguesForms.h"
#include "options/forms/DialoguesOrbesForms.h"
#include "shell/Demarrage.h"
#include "shell/DossiersUtilisateur.h"
#include "shell/EtatDispatch.h"
#include "shell/GestionLangue.h"
#include "shell/forms/BoitesMessages.h"
#include "shell/forms/FrmPelwick.h"
#include "shell/forms/FrmPostMenu.h"
#include "shell/forms/InstallationFenetresDispatch.h"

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

    DossierProgramme = AS::DossierProgramme(LigneCommande, QCoreApplication::applicationDirPath());
    // The user's files go to the documents folder + "Velmor11/"; the private temporary folder
    // (mode 0700) is removed at quit.
    QTemporaryDir temp(QDir::tempPath() + QStringLiteral("/velmor11-XXXXXX"));
    AS1632::InitDossiers(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                         QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                         QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation), temp.path());

    BoitesMessages::Installer();
    GestionFontes::InstallerServicesFontes();
    FC::InstallerPompeEvenements();
    GestionOptionsFenetres::InstallerAjusterLegende();
    DialoguesOrbesFenetres::Installer();
    ImpressionCarteFenetres::InstallerImpressionCarte();
    ChoixFenetres::Installer(ServicesDispatch.DialogueFichier);
    GestionLangue::ChoisirLangue();
    Demarrage::InitialiserFondations();
    FrmPostMenu::Installer();
    // Without the orbital elements no chart can be computed: the message has been shown, the
    // program ends before its main window opens.
    if (!Demarrage::OuvrirFichiersEphemerides()) {
        Ressources::ChargerLangue(false);
        return Demarrage::kSortieSansElements;
    }

    GestionCarte::InstallerFenetresCarte();
    // The mouse on the charts waits a second after start-up.
    Visual::NoterClicPanneau();
    FrmPelwick fenetre;
    FenetresDispatch::Installer();
    fenetre.show();
    const int code = app.exec();

    Ressources::ChargerLangue(false);
    return code;
}
