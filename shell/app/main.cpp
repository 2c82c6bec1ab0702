// Qor11: the astrology program.

#include "charts/forms/InstallationChoix.h"
#include "charts/forms/FrmSaisie9.h"
#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "core/forms/DialoguesCommuns.h"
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
#include "shell/InstanceUnique.h"
#include "shell/PremierDemarrage.h"
#include "shell/SequenceDemarrage.h"
#include "shell/forms/BoitesMessages.h"
#include "shell/forms/FrmPelwick.h"
#include "shell/forms/FrmPostMenu.h"
#include "shell/forms/InstallationFenetresDispatch.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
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
    const double code = Vb::Val(LigneCommande);
    CodeDemarrage = std::abs(code) <= 32767 ? static_cast<int32_t>(code) : 0;

    DossierProgramme = AS::DossierProgramme(LigneCommande, QCoreApplication::applicationDirPath());
    CDNewReg::ProgrammeOutils = QCoreApplication::applicationDirPath() + QStringLiteral("/Tulv11");
    BoitesMessages::Installer();
    DialoguesCommunsFenetres::Installer();
    GestionFontes::InstallerServicesFontes();
    FC::InstallerPompeEvenements();
    GestionOptionsFenetres::InstallerAjusterLegende();
    DialoguesOrbesFenetres::Installer();
    ImpressionCarteFenetres::InstallerImpressionCarte();
    ChoixFenetres::Installer(ServicesDispatch.DialogueFichier, ServicesDispatch.ExecuterAutre);
    GestionLangue::ChoisirLangue();
    FrmPostMenu::Installer();
    GestionCarte::InstallerFenetresCarte();
    Visual::InstallerSourisCarte();
    FenetresDispatch::Installer();
    SaisieFenetres::Installer();
    ServicesDispatch.SaisirDonnees = [](int16_t commande) { return SaisieFenetres::FinDispatch<FinSaisie>(commande); };

    // One copy per user: a second start hands its command line to the first and ends.
    InstanceUnique instance(InstanceUnique::NomProgramme());
    if (CodeDemarrage != 954 && !instance.Acquerir()) {
        Messages::Afficher(Ressources::Texte(1206));
        QApplication::setApplicationDisplayName(QStringLiteral("... duplicate instance."));
        InstanceUnique::Envoyer(InstanceUnique::NomProgramme(), LigneCommande);
        Ressources::ChargerLangue(false);
        return 0;
    }

    // The user's files go to the documents folder + "Velmor11/"; the private temporary folder
    // (mode 0700) is emptied and removed at quit.
    QTemporaryDir temp(QDir::tempPath() + QStringLiteral("/Velmor11-XXXXXX"));
    AS1632::InitDossiers(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                         QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                         QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation), temp.path());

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
