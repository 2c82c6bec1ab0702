#include "statistics/SelectionCartes.h"

#include "charts/EcritureCartes.h"
#include "charts/EtatCartes.h"
#include "core/GestionDate.h"
#include "core/CartesSlots.h"
#include "charts/FichiersCartes.h"
#include "charts/OrdreCartes.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/FichierUtilisateur.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "core/VbFormat.h"
#include "options/Options.h"
#include "statistics/EtatStatistiques.h"
#include "statistics/ExecutionStatistiques.h"
#include "texts/RequetesScript.h"
#include "statistics/TablesStatistiques.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/SortieTableau.h"
#include "drawing/EtatTitres.h"
#include "drawing/Titres.h"
#include "charts/LigneCarte.h"
#include "texts/CommandesScript.h"
#include "texts/EtatScript.h"
#include "texts/LecteurScript.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace GENSTT {

namespace {

const QString kStatGam = QStringLiteral("Stat.gam");

QString Filtres()
{
    QString mots;
    const auto premiere = [](int32_t n) { return Ressources::Texte(n).section(u'|', 0, 0); };
    if (ChoixGaucheDroitStat == 1) mots = premiere(3393);
    else if (ChoixGaucheDroitStat == 2) mots = premiere(3394);
    if (ChoixAppliquantStat == 1) mots += u' ' + Ressources::Texte(2515);
    else if (ChoixAppliquantStat == 2) mots += u' ' + Ressources::Texte(2043);
    mots = mots.trimmed();
    return mots.isEmpty() ? QString() : QStringLiteral(" (") + mots + u')';
}

// Kind 26: every chart line whose date lies between the limits of slots 0 and 1, kept whole, in
// the order read, into Stat.gam (written once, whole lines only, when the run ends or is stopped).
ResultatSelection SelectionnerEntreDates(const QStringList& chemins,
                                         const std::function<bool(int32_t, int32_t)>& avancement,
                                         const std::function<void(const QString&)>& fichierLu);

}  // namespace

bool SelectionDemandeHeure(int16_t k)
{
    return k == 1 || k == 2 || (k >= 6 && k <= 12) || k == 16 || k == 19 || k == 27;
}

QString LimiteDateSlot(int16_t slot)
{
    GestionDate::GetDat0(1, CalendrierSlot[slot], JourJulienSlot[slot]);
    const long secondes = std::lround(HeureDat * 3600.0);
    const auto deux = [](long v) { return QString::number(v).rightJustified(2, u'0'); };
    return QString::number(long(AnneeDat)).rightJustified(4, u'0') + deux(long(MoisDat)) + deux(long(JourDat))
           + deux(secondes / 3600) + u'.' + deux((secondes / 60) % 60) + deux(secondes % 60);
}

bool DateEntreLimites(const QString& ligneCarte, double debut, double fin)
{
    // The date field: the second field of the line, its number read as far as it goes.
    const QString champ = ligneCarte.section(u',', 1, 1).trimmed();
    qsizetype n = 0;
    bool point = false;
    while (n < champ.size() && (champ[n].isDigit() || (champ[n] == u'.' && !point))) {
        if (champ[n] == u'.') point = true;
        ++n;
    }
    bool ok = false;
    const double v = champ.left(n).toDouble(&ok);
    return ok && n > 0 && v >= debut && v <= fin;
}

QStringList ComposerScriptSelection(int16_t genre)
{
    const QString ligneCondition =
        QStringLiteral("\u00AB") + ConditionStat + QStringLiteral(":\"") + kStatGam + QStringLiteral("\" 0");
    if (genre == 26)
        return {QStringLiteral("# LIMITE DATES, fichiers statistiques, de date d\u00E9but \u00E0 date fin"),
                LimiteDateSlot(0) + u',' + LimiteDateSlot(1) + QStringLiteral(",\"") + kStatGam +
                    QStringLiteral("\" 0")};
    // The Alchocoden: each chart computed with its Alchocoden and years of life; no condition line,
    // so the command alone decides what such a run selects.
    if (genre == 29) return {QStringLiteral("# CALCUL THEME"), QStringLiteral("N"), QStringLiteral("# ALCHOCODEN")};
    QStringList l;
    l << QStringLiteral("# CALCUL THEME");
    if (genre == 2) {
        l << QStringLiteral("N") << LibelleConditionStat << ligneCondition;
        return l;
    }
    l << (ConditionStat.contains(u'^') ? QStringLiteral("U")
          : CodeDemarrage == 313       ? QStringLiteral("k")
                                       : QStringLiteral("N"));
    l << QString();
    QString libelle = LibelleConditionStat;
    if (ConditionStat.contains(QLatin1String("@a"))) {
        const auto deux = [](int16_t v) { return Vb::Format(static_cast<double>(v), QStringLiteral("00")); };
        l << QStringLiteral("\u00AB@Y=08\u00CD") + deux(ChoixGaucheDroitStat) + u':';
        l << QStringLiteral("\u00AB@Y=09\u00CD") + deux(ChoixAppliquantStat) + u':';
        l << QString();
        libelle += Filtres();
    }
    // The strengths of the chart, for a condition on them.
    if (genre == 27) l << QStringLiteral("# FORCES") << QStringLiteral("0,") + QString::number(OptInt2[269]);
    // The description: a line the engine passes over (it starts with a blank).
    l << libelle;
    l << ligneCondition;
    return l;
}

bool SauverStatGam()
{
    const QString source = Dossiers::CheminSansCasse(DossierCartes, kStatGam);
    if (!QFileInfo(source).isFile()) return true;
    return FichierUtilisateur::CopierOuSignaler(source, S0A::CheminSauvegarde(kStatGam));
}

bool EcrireScriptSelection(int16_t genre)
{
    const QStringList lignes = ComposerScriptSelection(genre);
    if (lignes.isEmpty() || (ConditionStat.isEmpty() && genre != 26 && genre != 29)) return false;
    QByteArray octets;
    for (const QString& l : lignes) octets += Cp1252::Encoder(l) + "\r\n";
    FichierSelectionStat = QStringLiteral("Select.Stt");
    if (!FichierUtilisateur::EcrireOuSignaler(DossierLocal + FichierSelectionStat, octets)) return false;
    // The description the window of the selected charts shows names the aspect filters too.
    if (ConditionStat.contains(QLatin1String("@a"))) LibelleConditionStat += Filtres();
    return true;
}

ResultatSelection SelectionnerFichiers(const QStringList& chemins, int16_t genre,
                                       const std::function<bool(int32_t, int32_t)>& avancement,
                                       const std::function<void(const QString&)>& fichierLu)
{
    if (!CommutateurQuestionnaire() && !EcrireScriptSelection(genre)) return {};
    return ExecuterSelectionFichiers(chemins, genre, avancement, fichierLu);
}

ResultatSelection ExecuterSelectionFichiers(const QStringList& chemins, int16_t genre,
                                            const std::function<bool(int32_t, int32_t)>& avancement,
                                            const std::function<void(const QString&)>& fichierLu)
{
    ResultatSelection r;
    QStringList lignes;
    // "FIERS" on the command line: the user's questionnaire script Melvisco.Stt is run in place of
    // the selection script (never written by the program), its counts tabled after; its counters
    // are the variables 1 to 1000 (a condition line ending in a greater number counts only in the
    // number of charts selected).
    size_t variables = 1;
    if (CommutateurQuestionnaire()) {
        QFile f(DossierLocal + QStringLiteral("Melvisco.Stt"));
        if (!f.open(QIODevice::ReadOnly) || f.size() > SC::kTailleScriptMax) {
            Messages::Afficher(Ressources::Texte(1574), DossierLocal + QStringLiteral("Melvisco.Stt"));
            return r;
        }
        FichierSelectionStat = QStringLiteral("Melvisco.Stt");
        lignes = Cp1252::Decoder(f.readAll()).split(u'\n');
        for (QString& l : lignes)
            if (l.endsWith(u'\r')) l.chop(1);
        variables = 1001;
        r.questionnaire = lignes;
    } else {
        FichierSelectionStat = QStringLiteral("Select.Stt");
        QFile f(DossierLocal + FichierSelectionStat);
        if (!f.open(QIODevice::ReadOnly) || f.size() > SC::kTailleScriptMax) {
            Messages::Afficher(Ressources::Texte(1574), DossierLocal + FichierSelectionStat);
            return r;
        }
        lignes = Cp1252::Decoder(f.readAll()).split(u'\n');
        for (QString& l : lignes)
            if (l.endsWith(u'\r')) l.chop(1);
    }
    // The previous selection is kept in the backup folder before it is replaced.
    if (!SauverStatGam()) return r;
    const QString statGam = Dossiers::CheminSansCasse(DossierCartes, kStatGam);
    if (QFileInfo(statGam).isFile() && !QFile::remove(statGam)) return r;

    if (genre == 26 && r.questionnaire.isEmpty()) return SelectionnerEntreDates(chemins, avancement, fichierLu);
    const QString corps = CorpsScript(lignes.join(u'\n'));
    const int16_t commande = CommandeCourante;
    CommandeCourante = 245;
    SC2::VariablesScript.assign(variables, 0.0f);
    ReinitialiserCriteres();
    SC::VariablesADimensionner = true;
    SC2::NouveauFichierSortie = 0;
    NombreCartesLues = 0;
    NombreCartesSansHeure = 0;
    FlagAbandon = false;
    r.lancee = true;
    int32_t fichiers = 0;
    for (const QString& chemin : chemins) {
        QString source = chemin;
        if (QFileInfo(chemin).fileName() == kStatGam) source = S0A::CheminSauvegarde(kStatGam);
        ++fichiers;
        if (fichierLu) fichierLu(source);
        const int32_t lues = ExecuterScriptFichier(source, corps, SelectionDemandeHeure(genre), [&](int32_t) {
            const int32_t choisis = SC2::VariablesScript.empty() ? 0 : static_cast<int32_t>(SC2::VariablesScript[0]);
            r.arretee = avancement && !avancement(NombreCartesLues, choisis);
            return !r.arretee;
        });
        // A file gone from the disk since it was chosen is said; the next one is read.
        if (lues < 0) Messages::Afficher(Ressources::Texte(1574), source);
        if (FlagAbandon || r.arretee) {
            r.arretee = true;
            break;
        }
    }
    r.examines = NombreCartesLues;
    r.sansHeure = NombreCartesSansHeure;
    r.selectionnes = SC2::VariablesScript.empty() ? 0 : static_cast<int32_t>(SC2::VariablesScript[0]);
    if (!r.questionnaire.isEmpty() && !r.arretee) EcrireTableQuestionnaire(r.questionnaire, SC2::VariablesScript);
    FichierSelectionStat = QStringLiteral("Select.Stt");
    // Charts of several files are sorted by name, what a stopped run selected too.
    if (fichiers > 1 && QFileInfo(DossierCartes + kStatGam).isFile()) SA::TrierFichierCartes(DossierCartes + kStatGam);
    SC2::VariablesScript.assign(1, 0.0f);
    CommandeCourante = commande;
    FlagAbandon = false;
    return r;
}

bool ListerSelection()
{
    GAM::LecteurCartes lecteur;
    if (!lecteur.ouvrir(Dossiers::CheminSansCasse(DossierCartes, kStatGam))) return false;
    CommandeTableau = CommandePrecedente;
    ModeAffichage = 1;
    // The rank, the chart line (kept in the table, not shown), the name and the date.
    GestionGrille::DefinirColonnes({45, -1, 14, 38});
    GestionGrille::OuvrirTableau(Ressources::Texte(5361));
    for (int32_t t : {1429, 2196, 2578, 1536})
        GestionGrille::AjouterCellule(GestionGrille::FaireCelluleSoulignee(Ressources::Texte(t), OptCouleur[246]),
                                      t == 1536);
    int32_t rang = 0;
    while (lecteur.lireSuivante()) {
        const QString ligne = LigneCarteCourante;
        if (!ligne.contains(u',')) continue;
        bool faute = false;
        SA::ChargerLigneCarte(true, 2, ligne, faute);
        ++rang;
        GestionGrille::AjouterCelluleTexte(QString::number(rang));
        GestionGrille::AjouterCelluleTexte(ligne);
        GestionGrille::AjouterCelluleTexte(TI::GetNomCompletCarte(2));
        GestionGrille::AjouterCelluleTexte(MiseEnForme::FormatDateSlot(2, 2), true);
    }
    GestionGrille::TerminerTableau();
    return true;
}

namespace {

// Reads the charts of the files in turn (Stat.gam from its backup, since the run rewrites it),
// keeps the lines `garder` accepts and writes them into Stat.gam. `avancement` is told the counts
// after each chart and stops the run by answering false; a raised abandon flag stops it too when
// `abandon` is set.
ResultatSelection SelectionnerLignes(const QStringList& chemins,
                                     const std::function<bool(int32_t, int32_t)>& avancement,
                                     const std::function<void(const QString&)>& fichierLu, bool abandon,
                                     const std::function<bool(const QString&)>& garder) {
    ResultatSelection r;
    r.lancee = true;
    QByteArray choisies;
    int32_t fichiers = 0;
    NombreCartesLues = 0;
    FlagAbandon = false;
    for (const QString& chemin : chemins) {
        QString source = chemin;
        if (QFileInfo(chemin).fileName() == kStatGam) source = S0A::CheminSauvegarde(kStatGam);
        if (fichierLu) fichierLu(source);
        ++fichiers;
        GAM::LecteurCartes lecteur;
        if (!lecteur.ouvrir(source)) {
            Messages::Afficher(Ressources::Texte(1574), source);
            continue;
        }
        while (!r.arretee && lecteur.lireSuivante()) {
            const QString ligne = LigneCarteCourante;
            if (!ligne.contains(u',')) continue;
            ++NombreCartesLues;
            if (garder(ligne)) {
                choisies += Cp1252::Encoder(ligne) + "\r\n";
                ++r.selectionnes;
            }
            r.arretee = (avancement && !avancement(NombreCartesLues, r.selectionnes)) || (abandon && FlagAbandon);
        }
        if (r.arretee) break;
    }
    r.examines = NombreCartesLues;
    if (r.selectionnes > 0 && FichierUtilisateur::EcrireOuSignaler(DossierCartes + kStatGam, choisies) && fichiers > 1)
        SA::TrierFichierCartes(DossierCartes + kStatGam);
    FlagAbandon = false;
    return r;
}

ResultatSelection SelectionnerEntreDates(const QStringList& chemins,
                                         const std::function<bool(int32_t, int32_t)>& avancement,
                                         const std::function<void(const QString&)>& fichierLu)
{
    const double debut = LimiteDateSlot(0).toDouble();
    const double fin = LimiteDateSlot(1).toDouble();
    return SelectionnerLignes(chemins, avancement, fichierLu, false,
                              [&](const QString& ligne) { return DateEntreLimites(ligne, debut, fin); });
}

}  // namespace

ResultatSelection SelectionnerPlagesPositions(const QStringList& chemins,
                                              const std::function<bool(int32_t, int32_t)>& avancement,
                                              const std::function<void(const QString&)>& fichierLu)
{
    if (!SauverStatGam()) return {};
    const QString statGam = Dossiers::CheminSansCasse(DossierCartes, kStatGam);
    if (QFileInfo(statGam).isFile() && !QFile::remove(statGam)) return {};
    // The points taking part are those the search's dialog marked for its command.
    const int16_t commande = CommandeCarte, slot = SlotCourant;
    CommandeCarte = 545;
    ResultatSelection r = SelectionnerLignes(chemins, avancement, fichierLu, true, [](const QString& ligne) {
        bool erreur = false;
        SA::ChargerLigneCarte(true, 0, ligne, erreur);
        SlotCourant = 0;
        return !erreur && SC::TesterPlagesPositions();
    });
    CommandeCarte = commande;
    SlotCourant = slot;
    return r;
}

}  // namespace GENSTT
