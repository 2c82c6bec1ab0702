#include "texts/SauvegardeTextes.h"

#include "astro/CalculTheme.h"
#include "astro/PositionsPlanetes.h"
#include "astro/ThemesDerives.h"
#include "atlas/EtatSaisie.h"
#include "charts/Saisie.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "texts/EnteteTexte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <algorithm>
#include <csignal>

namespace GestionTextes {

namespace {

// The busy pointer for the time of a save, released on every way out.
struct PointeurOccupe {
    PointeurOccupe() { Pointer(11); }
    ~PointeurOccupe() { Pointer(0); }
    static void Pointer(int16_t p)
    {
        if (FC::services.SetPointeurSouris) FC::services.SetPointeurSouris(p);
    }
};

bool TacheVivante(qint64 tache) { return tache > 0 && ::kill(pid_t(tache), 0) == 0; }

// Whether a word processor holds the file: it refuses to be opened for writing, or the lock file
// the office suites keep beside a document they have open (".~lock." + its name + "#") stands there.
bool FichierTenu(const QString& chemin)
{
    QFile essai(chemin);
    if (!essai.open(QIODevice::ReadWrite) && essai.error() == QFileDevice::OpenError) return true;
    const QFileInfo f(chemin);
    return QFileInfo::exists(f.absolutePath() + QStringLiteral("/.~lock.") + f.fileName() + u'#');
}

QString LigneNiveau(int16_t niveauSaisie, int16_t precision, int16_t styleJour, bool coordonnees, bool lieu)
{
    const auto& s = GestionShowTextes::ServicesEntete;
    if (!s.LigneDateHeureLieu) return {};
    const int16_t niveau = s.NiveauFenetreDeSaisie ? s.NiveauFenetreDeSaisie(niveauSaisie) : niveauSaisie;
    return s.LigneDateHeureLieu(QString(), false, niveau, precision, true, styleJour, false, coordonnees, lieu);
}

// The full name (first name, then name) of the chart of an entry level.
QString NomNiveau(int16_t niveauSaisie)
{
    const auto& s = GestionShowTextes::ServicesEntete;
    const int16_t slot = s.NiveauFenetreDeSaisie ? s.NiveauFenetreDeSaisie(niveauSaisie) : niveauSaisie;
    if (slot < 0 || slot >= kNombreSlots) return {};
    if (s.NomCompletCarte) return s.NomCompletCarte(slot).trimmed();
    const QString nom = NomSlot[size_t(slot)].trimmed(), prenom = PrenomSlot[size_t(slot)].trimmed();
    return prenom.isEmpty() ? nom : prenom + u' ' + nom;
}

}  // namespace

QString NomFichierDocument(const QString& nomCarte)
{
    QString propre;
    for (QChar c : nomCarte)
        if (c.unicode() >= 32 && !QStringLiteral("/\\:*?\"<>|").contains(c)) propre += c;
    propre = propre.simplified().left(120).trimmed();
    while (propre.startsWith(u'.')) propre.remove(0, 1);
    return propre.isEmpty() ? QStringLiteral("Texte") : propre;
}

QString SauverTexteRtf(const QString& rtf, const QString& nom, const QString& programme)
{
    ModeAffichage = 14;
    DialogueAnnule = false;
    const QString dossier = DossierDocuments + QStringLiteral("Velmor_MyRTF/");
    const QString chemin = dossier + nom + QStringLiteral(".RTF");
    // The file of an earlier save still held by the word processor that save started: the user
    // closes it there first.
    if (TacheTraitementTexte != 0 && QFileInfo::exists(chemin) && TacheVivante(TacheTraitementTexte) &&
        FichierTenu(chemin)) {
        Messages::Afficher(Ressources::Texte(3576));
        return {};
    }
    const PointeurOccupe occupe;
    QSaveFile fichier(chemin);
    if (!QDir().mkpath(dossier) || !fichier.open(QIODevice::WriteOnly) ||
        fichier.write(Cp1252::Encoder(rtf + QStringLiteral("\r\n"))) < 0 || !fichier.commit()) {
        Messages::Afficher(fichier.errorString() + u' ', chemin);
        return {};
    }
    if (!programme.trimmed().isEmpty()) {
        qint64 tache = 0;
        if (QProcess::startDetached(programme.trimmed(), {chemin}, dossier, &tache))
            TacheTraitementTexte = tache;
        else
            Messages::Afficher(programme.trimmed() + u' ', chemin);
    }
    return chemin;
}

QString LigneDonneesTheme(int16_t commande, bool recalculer, std::optional<bool> lieuSecond)
{
    std::array<QString, 3> legendes;
    {
        const int16_t carte = CommandeCarte;
        CommandeCarte = commande;
        legendes = S0A::GetLegendesNiveaux(true);
        CommandeCarte = carte;
    }
    const bool produit = FamilleTextes == -1;
    const EnregNiveauSaisie& n0 = NiveauxSaisie.Niveaux[0];
    QString ligne = legendes[0] + QStringLiteral(" : ") +
                    LigneNiveau(0, S0A::GetPrecisionDateNiveau(0), produit ? 0 : 1, !produit && n0.Coordonnees != 0,
                                n0.Ville != 0);
    if (NiveauxSaisie.Niveaux[1].Commande == 254) return ligne;
    const EnregNiveauSaisie& n1 = NiveauxSaisie.Niveaux[1];
    const bool lieu1 = produit && lieuSecond ? *lieuSecond : n1.Ville != 0;
    // A second level that asks for names holds a person (the partner of a couple study): it reads
    // as the first one, under the person's name where the command gives the level no caption.
    if (n1.Nom != 0 && commande != 83 && !recalculer) {
        QString legende = legendes[1].trimmed();
        if (legende.isEmpty()) legende = NomNiveau(1);
        return ligne + QStringLiteral(" / ") + legende + QStringLiteral(" : ") +
               LigneNiveau(1, S0A::GetPrecisionDateNiveau(1), produit ? 0 : 1, !produit && n1.Coordonnees != 0,
                           lieu1);
    }
    // Any other second level the text's command has no caption for (a moment left in use by an
    // earlier entry under a one-chart text) adds nothing.
    if (legendes[1].trimmed().isEmpty() && commande != 83 && !recalculer) return ligne;
    ligne += QStringLiteral(" / ") + legendes[1] + QStringLiteral(" : ");
    if (commande == 83 || recalculer) {
        // The natal Sun in slot 2, then its return from slot 1's moment on.
        const int16_t courant = SlotCourant;
        JourJulienCalculSlot[2] = JourJulienSlot[0];
        SlotCourant = 2;
        double jour = JourJulienSlot[0];
        int16_t tous = -1, source = 0;
        CANEW::CalculerPositions(jour, tous, source);
        JourJulienSlot[2] = JourJulienSlot[1];
        ASTHEME::ChercherDateLongitudeSoleil(LongitudePoint[2][0]);
        SlotCourant = courant;
        if (commande == 83 && !produit) return ligne + MiseEnForme::TexteAge(JourJulienSlot[2], -44);
        JourJulienSlot[1] = JourJulienSlot[2];
    }
    if (produit) return ligne + LigneNiveau(1, 2, 0, false, lieu1);
    return ligne + LigneNiveau(1, S0A::GetPrecisionDateNiveau(1), 1, n1.Coordonnees != 0, n1.Ville != 0);
}

void ChangerAnneeRevolution(float annee)
{
    if (annee == -9999.0f) {
        GestionDate::GetDat0(0, CalendrierSlot[1], JourJulienSlot[1]);
        annee = AnneeDat;
    }
    GestionDate::GetDat0(0, CalendrierSlot[0], JourJulienSlot[0]);
    const float jour = JourDat, mois = MoisDat;
    const double heure = HeureDat;
    int16_t calendrier = CalendrierSlot[1];
    JourJulienSlot[1] = GestionDate::JourJ2000(calendrier, jour, mois, annee) + heure / 24.0;
    ASTHEME::PreparerSlotsCommande();
}

void DisposerFenetreTexte(DispositionFenetreTexte& d, double haut, double hauteur)
{
    if (d.minimisee) return;
    d.largeurForme = std::max(d.largeurForme, d.gaucheBoite + 1200);
    d.largeurBoite = d.largeurForme - d.gaucheBoite - 200 - d.largeurCadre;
    d.hautBoite = haut;
    const double place = d.hauteurForme - (1000 + d.hauteurCliqSurOk + d.hautBoite);
    if (hauteur >= place) {
        d.hauteurForme = d.hautBoite + hauteur + d.hauteurBouton + 1000 + d.hauteurCadre;
        d.hauteurBoite = hauteur;
    } else {
        d.hauteurBoite = place;
    }
    d.hautBoutons = d.hautBoite + d.hauteurBoite + 100;
}

}  // namespace GestionTextes
