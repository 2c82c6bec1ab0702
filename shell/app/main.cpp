// Qor11: the astrology program.

#include "charts/forms/FrmSaisie9.h"
#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "core/forms/FCFenetres.h"
#include "core/forms/FontesApplication.h"
#include "options/forms/AideDialoguesForms.h"
#include "options/forms/DialoguesOrbesForms.h"
#include "shell/Demarrage.h"
#include "shell/DossiersUtilisateur.h"
#include "shell/EtatDispatch.h"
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
    GestionLangue::ChoisirLangue();
    Demarrage::InitialiserFondations();
    SaisieFenetres::Installer();
    ServicesDispatch.SaisirDonnees = [](int16_t commande) { return SaisieFenetres::FinDispatch<FinSaisie>(commande); };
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
