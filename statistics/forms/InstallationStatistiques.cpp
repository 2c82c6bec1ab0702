#include "statistics/forms/InstallationStatistiques.h"

#include "core/CatalogueCommandes.h"
#include "shell/EtatDispatch.h"
#include "statistics/ComparaisonStatistiques.h"
#include "statistics/Concordances.h"
#include "help/forms/FrmCours.h"
#include "statistics/ExecutionStatistiques.h"
#include "statistics/FichierSignificateur.h"
#include "statistics/SelectionCartes.h"
#include "predictive/ZonesZodiacales.h"
#include "statistics/RoueStatistique.h"
#include "astro/Symboliques.h"
#include "tables/ProducteursTableaux.h"
#include "charts/EtatCartes.h"
#include "charts/FichiersCartes.h"
#include "statistics/forms/FrmStatRepartition.h"
#include "statistics/forms/FrmStatSelection.h"
#include "statistics/forms/FrmStatVerif.h"
#include "statistics/forms/FrmGenStt.h"
#include "dialoguesoptions/GrilleForces.h"
#include "dialoguesoptions/Ecoles.h"
#include "statistics/forms/FrmStatThemeSuivant.h"
#include "statistics/EtatStatistiques.h"
#include "charts/DialoguesFichiers.h"
#include "core/Commandes.h"
#include "drawing/EtatDessin.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "options/CycleOptions.h"
#include "options/JeuxOptions.h"
#include "options/Options.h"
#include "shell/Attente.h"
#include "shell/FichiersReglages.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace Statistiques {

namespace {

// The chart files of a selection: the statistics' file dialog, from the last file chosen for them.
QStringList ChoisirFichiersSelection()
{
    NomFichierCourant = Fichiers[5];
    DossierCourant = Fichiers[7];
    AS::DialogueFichier(false, 2, true, false);
    if (DialogueAnnule || NomFichierCourant.isEmpty()) return {};
    const QStringList noms = NomFichierCourant.split(QChar(0), Qt::SkipEmptyParts);
    const QString dossier = DossierCourant;
    Fichiers[5] = noms.value(0);
    Fichiers[7] = dossier;
    QStringList chemins;
    for (const QString& n : noms)
        if (GAM::EstFichierCartes(n)) chemins << dossier + n;
    return chemins;
}

using Avancement = std::function<bool(int32_t, int32_t)>;
using FichierLu = std::function<void(const QString&)>;
using Selection = std::function<GENSTT::ResultatSelection(const QStringList&, const Avancement&, const FichierLu&)>;

void ExecuterSelection(const QStringList& chemins, const QString& condition, const Selection& selectionner);

// Command 245: the condition chosen, the chart files chosen, the selection run into Stat.gam with
// its counts in the window of the selected charts, which then stays open for browsing.
void SelectionnerCartes()
{
    struct GardeChoix {
        QString choix = OptStr[10];
        ~GardeChoix() { OptStr[10] = choix; }
    } garde;
    if (!FrmStatSelection::Choisir()) {
        // The dialog took the selection's command as the chart's: the chart window's own comes back.
        CommandeCarte = CommandeCarteFenetre;
        return;
    }
    const int16_t genre = OptInt2[278];
    // The selection script is written before the chart files are chosen (not under "FIERS", which
    // runs the user's own script); its description then names the aspect filters.
    if (!GENSTT::CommutateurQuestionnaire() && !GENSTT::EcrireScriptSelection(genre)) return;
    OPNEW::LireEcrireOptions(false, true);
    const QStringList chemins = ChoisirFichiersSelection();
    if (chemins.isEmpty()) return;
    ExecuterSelection(chemins, GENSTT::LibelleConditionStat,
                      [genre](const QStringList& c, const Avancement& avancement, const FichierLu& fichierLu) {
                          return GENSTT::ExecuterSelectionFichiers(c, genre, avancement, fichierLu);
                      });
}

// Command 545 under start code 307: the step-by-step search's conditions (its dialog already
// answered) tested on every chart of the chart file chosen in that dialog (the statistics' last
// file; the file dialog when there is none), the charts that meet them going to Stat.gam, shown as
// a selection of command 245 is.
void SelectionnerPlagesPositions()
{
    QStringList chemins;
    const QString fichier = Fichiers[7] + Fichiers[5];
    if (!Fichiers[5].isEmpty() && GAM::EstFichierCartes(Fichiers[5]) && QFileInfo(fichier).isFile()) chemins << fichier;
    else chemins = ChoisirFichiersSelection();
    if (chemins.isEmpty()) return;
    ExecuterSelection(chemins, Ressources::NettoyerLibelle(Ressources::TexteMenu(4713, 0)),
                      [](const QStringList& c, const Avancement& avancement, const FichierLu& fichierLu) {
                          return GENSTT::SelectionnerPlagesPositions(c, avancement, fichierLu);
                      });
}

void ExecuterSelection(const QStringList& chemins, const QString& condition, const Selection& selectionner)
{
    FrmStatThemeSuivant* f = FrmStatThemeSuivant::Instance(true);
    // The file being read (the backup copy for Stat.gam), the chart being examined and the counts.
    QString source = chemins.value(0);
    const auto montrerFichier = [f](const QString& chemin) {
        f->File->setText(Ressources::Texte(1807) + u' ' + chemin + QStringLiteral("  ->  Stat.gam"));
    };
    montrerFichier(source);
    f->Sel->setText(condition + SuffixeLibelle);
    f->CmdCan->hide();
    f->CmdNxt[0]->hide();
    f->CmdNxt[1]->hide();
    f->show();
    QElapsedTimer pompe;
    pompe.start();
    AS::GestionAttente(-1, true);
    const GENSTT::ResultatSelection r = selectionner(
        chemins,
        [&](int32_t examines, int32_t choisis) {
            if (pompe.elapsed() >= 20) {
                f->Theme->setText(LigneCarteCourante);
                f->Num->setText(Ressources::Texte(1428) + u' ' + QString::number(examines));
                f->Nbr->setText(Ressources::Texte(1429) + u' ' + QString::number(choisis));
                FC::DoEventsSiLibre();
                pompe.restart();
            }
            return FC::TestInterruption();
        },
        [&](const QString& chemin) {
            source = chemin;
            montrerFichier(chemin);
            // The file settings remember the last file read.
            Fichiers[5] = QFileInfo(chemin).fileName();
        });
    AS::GestionAttente(0, false);
    if (!r.lancee || r.arretee) {
        f->close();
        return;
    }
    A2::LireEcrireFichiers(true);
    // Under "FIERS" the questionnaire's counts are the result, in their table.
    if (!r.questionnaire.isEmpty()) {
        f->close();
        return;
    }
    if (r.selectionnes == 0) {
        Messages::Afficher(Ressources::Texte(1565));
        f->close();
        return;
    }
    f->MontrerResultat(source, r);
    f->CmdCan->show();
    // Start code 192: the selected charts listed in a table window in place of the browsing.
    if (CodeDemarrage == 192 && QFileInfo::exists(DossierCartes + QStringLiteral("Stat.gam"))) {
        f->close();
        GENSTT::ListerSelection();
    }
}

// Command 356: a signification condition file made of conditions of the selection dialog.
void EcrireSignificateur()
{
    GENSTT::EcrireScriptCondition([](GENSTT::ConditionSignificateur& c) {
        if (!FrmStatSelection::Choisir()) return false;
        c.description = GENSTT::LibelleConditionStat;
        c.requete = GENSTT::ConditionStat;
        return true;
    });
}

}  // namespace

void Installer()
{
    // The condition and the beneficiary of a criterion of the personal strengths.
    GrilleForces::ServicesStatistiquesGrille.ChoisirCondition = [](const QString& invite, QString& requete,
                                                                   QString& texte) {
        const int16_t commande = CommandeCourante;
        CommandeCourante = 264;
        FrmStatSelection f;
        f.setWindowTitle(invite);
        f.exec();
        CommandeCourante = commande;
        if (DialogueAnnule) return false;
        requete = GENSTT::ConditionStat;
        texte = GENSTT::LibelleConditionStat;
        return true;
    };
    GrilleForces::ServicesStatistiquesGrille.ChoisirBeneficiaire = [](const QString& invite, QString& point,
                                                                      QString& texte) {
        const int16_t genre = OptInt2[278];
        OptInt2[278] = 999;
        bool choisi = false;
        {
            FrmGenStt f;
            f.setWindowTitle(invite);
            f.exec();
            choisi = !DialogueAnnule && GENSTT::PlaneteStat1 >= 0;
        }
        OptInt2[278] = genre;
        if (!choisi) return false;
        point = QString::number(GENSTT::PlaneteStat1);
        texte = GENSTT::LibelleConditionStat;
        return true;
    };
    // A chart window that holds the wheel of a graph kind draws it again from its state file when
    // it is printed or shown again (the table dispatcher runs the statistics commands there).
    for (int16_t commande : {int16_t(36), int16_t(266)})
        ProducteursTableaux::Enregistrer(commande, [] { GENSTT::RedessinerRoueStatistique(); });
    // The step-by-step search of zodiacal configurations: under start code 307 it runs over the
    // charts of chart files through the chart selection, else over a period.
    ProducteursTableaux::Enregistrer(545, [] {
        if (CodeDemarrage == 307) SelectionnerPlagesPositions();
        else D2::RechercheZodiacalePasAPas();
    });
    // A Stat.gam taken off a list of chart files is first kept in the backup folder.
    GAM::InstallerSauvegardeStatistiques([] { GENSTT::SauverStatGam(); });
    ServicesDispatch.ExecuterAutre = [suivant = ServicesDispatch.ExecuterAutre](int16_t commande) {
        if (AS::DansClasseCommande("statistiques-repartition", commande))
            GENSTT::CalculerStatistiques(&FrmStatRepartition::Choisir, {}, &Ecoles::AppliquerEcole);
        else if (AS::DansClasseCommande("statistiques-verification", commande))
            GENSTT::CalculerStatistiques(&FrmStatRepartition::Choisir, &FrmStatVerif::Choisir, &Ecoles::AppliquerEcole);
        else if (AS::DansClasseCommande("statistiques-comparaison", commande)) GENSTT::ComparerObserveTemoin();
        else if (AS::DansClasseCommande("statistiques-selection", commande)) SelectionnerCartes();
        else if (AS::DansClasseCommande("statistiques-significateur", commande)) EcrireSignificateur();
        else if (AS::DansClasseCommande("statistiques-dates", commande)) Symboliques::ChercherPassagesPlanetes();
        else if (AS::DansClasseCommande("statistiques-concordances", commande)) {
            // The findings are read in the lessons window, in its concordance mode.
            if (GENSTT::CalculerConcordances()) FrmCours::Ouvrir(commande);
        }
        else if (suivant) suivant(commande);
    };
}

}  // namespace Statistiques
