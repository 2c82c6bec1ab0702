#include "statistics/ExecutionStatistiques.h"

#include "astro/CalculTheme.h"
#include "charts/DialoguesFichiers.h"
#include "charts/EtatCartes.h"
#include "charts/FichiersCartes.h"
#include "charts/LigneCarte.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/DialoguesCommuns.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/FichierUtilisateur.h"
#include "core/Messages.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "options/JeuxOptions.h"
#include "options/Options.h"
#include "shell/FichiersReglages.h"
#include "shell/Attente.h"
#include "statistics/EtatStatistiques.h"
#include "statistics/ScriptRepartition.h"
#include "statistics/TablesStatistiques.h"
#include "texts/EtatScript.h"
#include "texts/LecteurScript.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

namespace GENSTT {

namespace {

QString LireScript(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly) || f.size() > SC::kTailleScriptMax) return {};
    return Cp1252::Decoder(f.readAll());
}

}  // namespace

QString CorpsScript(const QString& script, bool* second)
{
    QStringList lignes = script.split(u'\n');
    for (QString& l : lignes)
        if (l.endsWith(u'\r')) l.chop(1);
    if (second) *second = false;
    // "# CAL", "# CA2", "# CALCUL THEME": the command is the three letters after "# ".
    if (!lignes.isEmpty() && lignes[0].startsWith(QLatin1String("# CA"))
        && (lignes[0].mid(2, 3) == QLatin1String("CAL") || lignes[0].mid(2, 3) == QLatin1String("CA2"))) {
        if (second && lignes.size() > 1) *second = lignes[1].trimmed().toUpper() == QLatin1String("U");
        lignes.remove(0, std::min<qsizetype>(2, lignes.size()));
    }
    return lignes.join(u'\n');
}

int32_t ExecuterScriptFichier(const QString& chemin, const QString& corps, bool heureRequise,
                              const std::function<bool(int32_t)>& avancement, QString* erreur)
{
    GAM::LecteurCartes lecteur;
    if (!lecteur.ouvrir(chemin)) {
        if (erreur) *erreur = lecteur.erreur();
        return -1;
    }
    int32_t lues = 0;
    while (!FlagAbandon && lecteur.lireSuivante()) {
        const QString ligne = LigneCarteCourante;
        if (ligne.trimmed().isEmpty()) continue;
        bool faute = false;
        SA::ChargerLigneCarte(true, 0, ligne, faute);
        ++lues;
        if (faute || (heureRequise && SansHeureSlot[0] != 0)) {
            if (avancement && !avancement(lues)) break;
            continue;
        }
        {
            GardeSlotCourant garde(0);
            ASTHEME::CalculerTheme(JourJulienSlot[0], 0);
        }
        SC2::LigneCarteCourante = ligne;
        SC::CarteCalculeeScript = true;
        {
            // The engine would let events run after every line of the script; the run lets them
            // run between charts instead (the caller's progress), which keeps the stop window
            // answering and costs a fraction of the time.
            struct GardeEvenements {
                bool avant = EvenementsBloquesTexte;
                GardeEvenements() { EvenementsBloquesTexte = true; }
                ~GardeEvenements() { EvenementsBloquesTexte = avant; }
            } garde;
            SC::LireScriptTexte(1, corps, FichierSelectionStat);
        }
        // The engine clears the stop flag when a script starts; a stop asked during this chart
        // (its Cancel on an error, the stop window) ends the run here.
        if (FlagAbandon) break;
        if (avancement && !avancement(lues)) break;
    }
    return lues;
}

void ReinitialiserCriteres()
{
    SC2::TableCriteres = SC2::TableCriteresType{};
    SC2::DecalageVariables = 0;
    SC2::RotationSecteurs = 0;
}

QByteArray TexteTableauMemoire()
{
    const TableauMemoire& m = GestionGrille::Memoire();
    QByteArray r;
    for (size_t i = 0; i < m.lignes.size(); ++i) {
        QString ligne;
        for (size_t c = 0; c < m.lignes[i].cellules.size(); ++c) ligne += m.Texte(i, c) + u'\t';
        r += Cp1252::Encoder(ligne) + "\r\n";
    }
    return r;
}

int32_t RepartirFichiers(const QStringList& chemins, int16_t genre, const std::function<bool(int32_t)>& avancement)
{
    OptInt2[279] = genre;
    if (!EcrireScriptRepartition()) return -1;
    const QString corps = CorpsScript(LireScript(DossierLocal + FichierSelectionStat));
    NombreCartesLues = 0;
    NombreCartesSansHeure = 0;
    ReinitialiserCriteres();
    SC::VariablesADimensionner = true;
    FlagAbandon = false;
    int32_t lues = 0;
    bool arrete = false;
    for (const QString& chemin : chemins) {
        const int32_t n = ExecuterScriptFichier(chemin, corps, GenreDemandeHeure(genre), [&](int32_t k) {
            arrete = avancement && !avancement(lues + k);
            return !arrete;
        });
        if (n > 0) lues += n;
        if (FlagAbandon || arrete) return -1;
    }
    if (NombreCartesLues > 0) EcrireTableStatistique(genre, NbColonnesTableau, SC2::VariablesScript);
    return NombreCartesLues;
}

void CalculerStatistiques(const std::function<bool()>& choisirRepartition)
{
    SlotCourant = 0;
    DialogueAnnule = false;
    ModeVerificationStat = 0;
    ConditionStat.clear();
    LibelleConditionStat.clear();
    PlaneteStat1 = PlaneteStat2 = -1;
    // The point selection is the options' own again when the command ends, whatever happens.
    struct GardeChoix {
        QString choix = OptStr[10];
        ~GardeChoix() { OptStr[10] = choix; }
    } gardeChoix;

    if (choisirRepartition) {
        if (!choisirRepartition()) return;
    } else if (!EcrireScriptRepartition()) {
        return;
    }
    const int16_t genre = OptInt2[279];
    // The chart files.
    NomFichierCourant = Fichiers[5];
    DossierCourant = Fichiers[7];
    AS::DialogueFichier(false, 2, true, false);
    if (DialogueAnnule || NomFichierCourant.isEmpty()) return;
    Fichiers[5] = NomFichierCourant;
    Fichiers[7] = DossierCourant;
    QString liste = NomFichierCourant;
    const QString dossier = DossierCourant;
    // The result file (a name in the chart folder), not for the graph kinds.
    FichierResultatStat.clear();
    if (!EstTypeStat5a9(genre)) {
        TitreDialogue = Ressources::Texte(1813);
        AS::DialogueFichier(true, 6, false, false);
        if (DialogueAnnule) return;
        FichierResultatStat = QFileInfo(NomFichierCourant).fileName();
    }

    const QString script = LireScript(DossierLocal + FichierSelectionStat);
    const QString corps = CorpsScript(script);
    NombreCartesLues = 0;
    NombreCartesSansHeure = 0;
    ReinitialiserCriteres();
    SC::VariablesADimensionner = true;
    FlagAbandon = false;
    AS::GestionAttente(-1, true);
    QStringList titres;
    bool arrete = false;
    QElapsedTimer pompe;
    pompe.start();
    while (!liste.isEmpty() && !arrete) {
        if (!GAM::ExtraireFichierCartes(liste)) continue;
        const QString nom = NomFichierCourant;
        QString chemin = dossier + nom;
        if (nom.compare(QLatin1String("Stat.gam"), Qt::CaseInsensitive) == 0)
            chemin = DossierDocuments + QStringLiteral("Velmor_Gam/Back/") + nom;
        titres << nom;
        // The busy window shows the file and the charts counted so far.
        const auto montrer = [&chemin] {
            if (ServicesDialogues.MettreAJourAttente)
                ServicesDialogues.MettreAJourAttente(chemin, QString::number(NombreCartesLues), -1.0);
        };
        montrer();
        // Events run at most every 20 ms, so that the stop request is seen without slowing the count.
        ExecuterScriptFichier(chemin, corps, GenreDemandeHeure(genre), [&pompe, &montrer](int32_t) {
            if (pompe.elapsed() >= 20) {
                montrer();
                FC::DoEventsSiLibre();
                pompe.restart();
            }
            return FC::TestInterruption();
        });
        arrete = FlagAbandon || !FC::TestInterruption();
    }
    AS::GestionAttente(0, false);
    NomSlot[0] = titres.join(QStringLiteral(", ")).left(70);
    PrenomSlot[0].clear();

    if (!arrete) {
        if (NombreCartesLues == 0) {
            Messages::Afficher(Ressources::Texte(1566));
        } else if (EcrireTableStatistique(genre, NbColonnesTableau, SC2::VariablesScript)) {
            if (!FichierResultatStat.trimmed().isEmpty()) {
                FichierUtilisateur::EcrireOuSignaler(DossierCartes + FichierResultatStat, TexteTableauMemoire());
            }
        }
    }
    SC2::VariablesScript.assign(SC2::VariablesScript.size(), 0.0f);
    ModeVerificationStat = 0;
    FlagAbandon = false;
    NombreCartesLues = 0;
}

}  // namespace GENSTT
