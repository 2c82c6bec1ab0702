#include "statistics/SelectionCartes.h"

#include "charts/EcritureCartes.h"
#include "charts/EtatCartes.h"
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
#include "texts/EtatScript.h"
#include "texts/LecteurScript.h"

#include <QFile>
#include <QFileInfo>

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

}  // namespace

bool SelectionDemandeHeure(int16_t k)
{
    return k == 1 || k == 2 || (k >= 6 && k <= 12) || k == 16 || k == 19 || k == 27;
}

QStringList ComposerScriptSelection(int16_t genre)
{
    const QString ligneCondition = QStringLiteral("\u00AB") + ConditionStat + QStringLiteral(":\"") + kStatGam + QStringLiteral("\" 0");
    if (genre == 26 || genre == 27 || genre == 29) return {};
    QStringList l;
    l << QStringLiteral("# CALCUL THEME");
    if (genre == 2) {
        l << QStringLiteral("N") << LibelleConditionStat << ligneCondition;
        return l;
    }
    l << (ConditionStat.contains(u'^') ? QStringLiteral("U") : CodeDemarrage == 313 ? QStringLiteral("k") : QStringLiteral("N"));
    l << QString();
    QString libelle = LibelleConditionStat;
    if (ConditionStat.contains(QLatin1String("@a"))) {
        const auto deux = [](int16_t v) { return Vb::Format(static_cast<double>(v), QStringLiteral("00")); };
        l << QStringLiteral("\u00AB@Y=08\u00CD") + deux(ChoixGaucheDroitStat) + u':';
        l << QStringLiteral("\u00AB@Y=09\u00CD") + deux(ChoixAppliquantStat) + u':';
        l << QString();
        libelle += Filtres();
    }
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

ResultatSelection SelectionnerFichiers(const QStringList& chemins, int16_t genre,
                                       const std::function<bool(int32_t, int32_t)>& avancement)
{
    ResultatSelection r;
    const QStringList lignes = ComposerScriptSelection(genre);
    if (lignes.isEmpty() || ConditionStat.isEmpty()) return r;
    QByteArray octets;
    for (const QString& l : lignes) octets += Cp1252::Encoder(l) + "\r\n";
    FichierSelectionStat = QStringLiteral("Select.Stt");
    if (!FichierUtilisateur::EcrireOuSignaler(DossierLocal + FichierSelectionStat, octets)) return r;
    // The previous selection is kept in the backup folder before it is replaced.
    if (!SauverStatGam()) return r;
    const QString statGam = Dossiers::CheminSansCasse(DossierCartes, kStatGam);
    if (QFileInfo(statGam).isFile() && !QFile::remove(statGam)) return r;

    const QString corps = CorpsScript(lignes.join(u'\n'));
    const int16_t commande = CommandeCourante;
    CommandeCourante = 245;
    SC2::VariablesScript.assign(1, 0.0f);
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
        const int32_t n = ExecuterScriptFichier(source, corps, SelectionDemandeHeure(genre), [&](int32_t) {
            const int32_t choisis = SC2::VariablesScript.empty() ? 0 : static_cast<int32_t>(SC2::VariablesScript[0]);
            r.arretee = avancement && !avancement(NombreCartesLues, choisis);
            return !r.arretee;
        });
        (void)n;
        if (FlagAbandon || r.arretee) {
            r.arretee = true;
            break;
        }
    }
    r.examines = NombreCartesLues;
    r.sansHeure = NombreCartesSansHeure;
    r.selectionnes = SC2::VariablesScript.empty() ? 0 : static_cast<int32_t>(SC2::VariablesScript[0]);
    if (!r.arretee && fichiers > 1 && QFileInfo(DossierCartes + kStatGam).isFile()) SA::TrierFichierCartes(DossierCartes + kStatGam);
    SC2::VariablesScript.assign(1, 0.0f);
    CommandeCourante = commande;
    FlagAbandon = false;
    return r;
}

}  // namespace GENSTT
