// Qor11: the astrology program.

#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "windows/SourisCarte.h"
#include "shell/Demarrage.h"
#include "shell/DossiersUtilisateur.h"
#include "shell/InstanceUnique.h"
#include "shell/PremierDemarrage.h"
#include "shell/SequenceDemarrage.h"
#include "app/InstallationProgramme.h"
#include "windows/FrmPelwick.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Programme::NommerApplication();

    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    Programme::LireLigneCommande(arguments, QCoreApplication::applicationDirPath());
    Programme::InstallerServices();

    // One copy per user: a second start hands its command line to the first and ends.
    InstanceUnique instance(InstanceUnique::NomProgramme());
    if (instance.CederALaPremiereCopie(CodeDemarrage, LigneCommande, [] {
            QApplication::setApplicationDisplayName(QStringLiteral("... duplicate instance."));
        })) {
        Ressources::ChargerLangue(false);
        return 0;
    }

    // The user's files go to the documents folder + "Velmor11/"; the private temporary folder
    // (mode 0700) is emptied and removed at quit.
    QTemporaryDir temp(QDir::tempPath() + QStringLiteral("/Velmor11-XXXXXX"));
    Programme::InitialiserDossiers(temp.path());
    // The documents folder is the current folder of the session.
    AS::AllerDossierDocuments();

    FrmPelwick fenetre;
    QObject::connect(&instance, &InstanceUnique::MessageRecu, &fenetre, &FrmPelwick::MessageInstance);
    FenetreDemarrage services = fenetre.ServicesDemarrage();
    // Without the orbital elements no chart can be computed: the message has been shown, the
    // program ends.
    if (!Demarrage::Demarrer(services)) {
        Ressources::ChargerLangue(false);
        return Demarrage::kSortieSansElements;
    }
    // The mouse on the charts waits a second after start-up.
    Visual::NoterClicPanneau();
    const int resultat = app.exec();
    // The quit routine has run when the quit command ended the loop; a loop ended otherwise
    // (the session closing) cleans up here.
    if (!fenetre.Quitte()) A2::NettoyerFichiersTemporaires();
    Ressources::ChargerLangue(false);
    return resultat;
}
