/*
 * Runs a name or birthday search from an entry level or the tool palette and puts the chosen chart
 * in place. ChercherNom collects the text and the files of the scope, searches them, shows the
 * hits through a hook and reads the chosen line into LigneCarteCourante. From there the line goes
 * into a chart slot for the palette, or into the level's fields through a hook or
 * AfficherLigneCarteParSlot. NiveauSaisieCourant must be set first, as the helpers take their
 * level from it. DialogueAnnule carries cancellation between dialogs and callers.
 */
#include "charts/RechercheNomsSaisie.h"

#include "charts/DialoguesFichiers.h"
#include "charts/EtatCartes.h"
#include "charts/FichierNiveau.h"
#include "charts/FichiersCartes.h"
#include "charts/GestFichiers.h"
#include "charts/LigneCarte.h"
#include "charts/RechercheNoms.h"
#include "charts/Saisie.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/DialoguesCommuns.h"
#include "core/Dossiers.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/JeuxOptions.h"

#include <QFileInfo>
#include <tuple>

namespace S0A {

namespace {

constexpr int32_t kNoir = 0;
constexpr int32_t kMagenta = 0xFF00FF;   // RGB 255, 0, 255

using Ressources::Texte;

// The progress bar of a level, hidden at the end of the search whatever way it ends.
class BarreProgression {
public:
    explicit BarreProgression(int16_t niveau) : m_niveau(niveau) {}
    ~BarreProgression() { afficher(-1); }
    // A negative fraction hides the bar, and is dropped when no bar was shown, so searches without
    // progress never reach the hook.
    void afficher(double fraction)
    {
        if (fraction >= 0) m_montree = true;
        else if (!m_montree) return;
        if (ServicesRechercheSaisie.Progression) ServicesRechercheSaisie.Progression(m_niveau, fraction);
    }

private:
    int16_t m_niveau;
    bool m_montree = false;
};

// The entry fields of one chart slot, put back when the guard ends.
class GardeSlotSaisie {
public:
    // The order here must match the std::tie in the destructor and the types of m_valeurs. Several
    // neighbours share a type, so two swapped fields would still compile and come back exchanged.
    explicit GardeSlotSaisie(size_t s)
        : m_s(s), m_valeurs(NomSlot[s], PrenomSlot[s], PaysSlot[s], ZoneSlot[s], VilleSlot[s], JourJulienSlot[s],
                            DecalageUTSlot[s], HeuresDecalageSlot[s], LongitudeLieuSlot[s], LatitudeLieuSlot[s],
                            CalendrierSlot[s], LongitudeEnHeuresSlot[s], LieuAtlasSlot[s], TypeDecalageSlot[s],
                            SansHeureSlot[s], FichierCarteSlot[s], ComplementsSlot[s], NumeroCarteSlot[s],
                            SystemeMaisonsSlot[s]),
          m_lues(NombreCartesLues), m_sansHeure(NombreCartesSansHeure)
    {
    }
    ~GardeSlotSaisie()
    {
        const size_t s = m_s;
        std::tie(NomSlot[s], PrenomSlot[s], PaysSlot[s], ZoneSlot[s], VilleSlot[s], JourJulienSlot[s],
                 DecalageUTSlot[s], HeuresDecalageSlot[s], LongitudeLieuSlot[s], LatitudeLieuSlot[s], CalendrierSlot[s],
                 LongitudeEnHeuresSlot[s], LieuAtlasSlot[s], TypeDecalageSlot[s], SansHeureSlot[s], FichierCarteSlot[s],
                 ComplementsSlot[s], NumeroCarteSlot[s], SystemeMaisonsSlot[s]) = m_valeurs;
        // Loading a chart may change these counters too, so they go back with the slot.
        NombreCartesLues = m_lues;
        NombreCartesSansHeure = m_sansHeure;
    }
    // A copy would put the slot back a second time, over whatever was stored in between.
    GardeSlotSaisie(const GardeSlotSaisie&) = delete;
    GardeSlotSaisie& operator=(const GardeSlotSaisie&) = delete;

private:
    size_t m_s;
    std::tuple<QString, QString, QString, QString, QString, double, float, int16_t, float, float, int16_t, int16_t,
               int16_t, int16_t, int16_t, QString, Complements, int32_t, int16_t>
        m_valeurs;
    int32_t m_lues, m_sansHeure;
};

// The bytes of a chart file, as the weight of its search in the progress bar. A file of kind 2 is
// measured under its converted name in the program folder, found whatever its case. A missing file
// counts as 0.
int64_t Taille(const QString& chemin)
{
    QString nom, dossier;
    GestFichiers::SeparerChemin(chemin, nom, dossier);
    if (GAM::TypeFichierCartes(nom) == 2)
        return QFileInfo(Dossiers::CheminSansCasse(DossierProgramme, GAM::ConvertirNomGa(nom))).size();
    return QFileInfo(chemin).size();
}

// The day and month of the level's date as text: the day, a blank and the month's name.
QString TexteJourMois(int jour, int mois)
{
    // A month outside 1 to 12, or without a name, is shown as its number, so the table is not read
    // out of bounds.
    const QString nomMois = mois >= 1 && mois <= 12 ? NomsMoisLongs[size_t(mois - 1)] : QString();
    return QString::number(jour) + u' ' + (nomMois.isEmpty() ? QString::number(mois) : nomMois);
}

void Biper()
{
    if (servicesEntree.Bip) servicesEntree.Bip();
}

// The hit's file becomes the level's chart file (the chooser's box "Modifier le fichier de
// thèmes actif" was ticked). A protected collection is kept under the level's folder in its
// ".gam_" form; any other file keeps the folder it was found in.
void ChangerFichierNiveau(int16_t niveau, const ResultatChoix& r, const QList<Trouvaille>& trouvailles)
{
    // The file name lies between the first blank and " * ": "12 Famille.gam * Doe" gives
    // "Famille.gam". Names holding blanks come through whole. A tag without these marks, or with
    // an empty name, leaves the level unchanged.
    const QString tag = r.tag.trimmed();
    const qsizetype blanc = tag.indexOf(u' ');
    if (blanc < 0) return;
    const QString reste = tag.mid(blanc + 1);
    const qsizetype etoile = reste.indexOf(QStringLiteral(" * "));
    if (etoile < 1) return;
    const QString nom = reste.left(etoile);
    GestFichiers::SetFichierCourant(GetCheminFichierNiveau(niveau));
    QString dossier = DossierCourant;
    // The hit's folder is taken when the index is valid and its file is the one named in the tag;
    // otherwise the level's own folder stays.
    if (r.index >= 0 && r.index < trouvailles.size() && trouvailles[r.index].fichier == nom &&
        GAM::TypeFichierCartes(nom) != 2)
        dossier = trouvailles[r.index].dossier;
    AfficherFichierCarte(niveau, dossier, nom);
}

}  // namespace

QString LegendeRecherche(int16_t scope)
{
    switch (scope) {
    case 0: return Ressources::NettoyerLibelle(Texte(3582));
    case 1: return Ressources::NettoyerLibelle(Texte(3583)) + QStringLiteral("...");
    case 2: return Ressources::NettoyerLibelle(Texte(3584));
    case 3: return Ressources::NettoyerLibelle(Texte(5250));
    default: return QString();
    }
}

double FractionProgression(int64_t fait, int64_t total)
{
    // Runs from 0.07 to 0.90: 50 of 100 bytes give 0.07 + 0.415 = 0.485. A total of 0 gives 0.07
    // instead of a division by zero.
    return 0.07 + (total > 0 ? 0.83 * static_cast<double>(fait) / static_cast<double>(total) : 0.0);
}

bool ChoisirFichierCartesNiveau(bool enregistrer, bool plusieurs)
{
    const int16_t niveau = NiveauxSaisie.NiveauSaisieCourant;
    if (!ChoisirFichierCartes(GetCheminFichierNiveau(niveau), enregistrer, plusieurs)) {
        if (!DialogueAnnule) DialogueAnnule = true;
        return false;
    }
    if (!enregistrer) ViderNotes();
    // With several files NomFichierCourant holds a list of names, which cannot become the level's
    // file.
    if (plusieurs) return true;
    AfficherFichierCarte(niveau, DossierCourant, NomFichierCourant);
    AjouterFichierCartesRecent();
    return true;
}

void AfficherLigneCarteParSlot(int32_t index)
{
    const int16_t niveau = NiveauxSaisie.NiveauSaisieCourant;
    const size_t s = size_t(Saisie::SlotDuNiveau(niveau));
    const QString chemin = GetCheminFichierNiveau(niveau);
    // Must be made before the load below overwrites the slot. It ends after the fields are filled,
    // and on the error path too.
    const GardeSlotSaisie garde(s);
    bool erreur = false;
    SA::ChargerLigneCarte(true, int16_t(s), LigneCarteCourante, erreur);
    if (erreur) {
        AfficherMessageSaisie(Texte(1438) + QStringLiteral(" : ") + LigneCarte::CleNom(LigneCarteCourante), kMagenta);
        return;
    }
    // The file and line number are set after the load and before the fields are filled, so that
    // the filling finds where the chart comes from.
    FichierCarteSlot[s] = chemin;
    NumeroCarteSlot[s] = index;
    RemplirSaisieDepuisCarte(2, 0);
}

bool ChercherNom(bool dechiffrer, int16_t scope, int16_t niveau)
{
    DialogueAnnule = false;
    NiveauxSaisie.NiveauSaisieCourant = niveau;
    // `niveau` may be a chart slot when the palette calls, while the form's levels are indexed 0
    // to 2.
    const int16_t niveauForme = std::clamp<int16_t>(niveau, 0, 2);
    BarreProgression barre(niveauForme);
    QString texte, titre, lieu;
    QStringList chemins;
    bool progression = false;
    // For the ends where no dialog has set the flag; the plain `return false` after a dialog
    // relies on the flag being set already.
    auto abandon = [] {
        DialogueAnnule = true;
        return false;
    };

    if (scope == 3) {
        SetFichierCourantNiveau();
        const QString fichier = GetCheminFichierNiveau(niveau);
        if (fichier.isEmpty()) return abandon();
        if (!VerifierAnneeHeure(7)) return abandon();
        // Copied at once because the box below can change the date globals.
        const int jour = static_cast<int>(JourDat), mois = static_cast<int>(MoisDat);
        const QString date = TexteJourMois(jour, mois);
        ModeleInpBox m;
        m.barreVisible = false;
        m.legende = Ressources::TexteParametres(5247, {QStringLiteral("|1"), EtiquettesFichierNiveau(fichier).nom});
        m.tag = QStringLiteral("Birthday");
        m.label1 = Ressources::TexteParametres(5248, {QStringLiteral("|1"), date});
        m.texte = QStringLiteral("30");
        // Set before the hook, so a missing hook counts as cancelled and the box must clear the
        // flag to accept. The text dialog of scope 4 works the same way.
        DialogueAnnule = true;
        if (ServicesDialogues.AfficherInpBox) ServicesDialogues.AfficherInpBox(m);
        if (DialogueAnnule) return false;
        // The box may have read its text as a date: the reference day is the level's.
        JourDat = static_cast<float>(jour);
        MoisDat = static_cast<float>(mois);
        const int32_t jours = Vb::CLng(Vb::Val(m.texte));
        titre = m.label1 + u' ' + m.texte.trimmed() + u' ' +
                Ressources::TexteParametres(5249, {QStringLiteral("|1"), date});
        texte = TexteAnniversaire(mois, jour, jours);
        chemins << fichier;
        lieu = fichier;
    } else if (scope == 4) {
        ModeleSaisieTexte m;
        m.largeurTwips = 7000;
        m.legende = Texte(3584) + u' ' + DossierDocumentsCourt + QStringLiteral("Velmor_Gam/");
        m.libelle = Texte(5333) + SeparateurDeuxPoints;
        m.aideVisible = false;
        DialogueAnnule = true;
        if (ServicesDialogues.AfficherSaisieTexte) ServicesDialogues.AfficherSaisieTexte(m);
        if (DialogueAnnule) return false;
        texte = m.texte.trimmed();
        if (texte.isEmpty()) return abandon();
        chemins = FichiersDuDossier(DossierCartes);
        lieu = DossierCartes;
    } else if (scope >= 0 && scope <= 2) {
        texte = FormulaireSaisie.Niveaux[size_t(niveauForme)].Nom.trimmed();
        if (texte.isEmpty()) {
            AfficherMessageSaisie(Texte(2226), kMagenta);
            return abandon();
        }
        // The level's chart file becomes the current file (asked for when the level has none).
        if (scope != 1) {
            SetFichierCourantNiveau();
            if (DialogueAnnule) return false;
        }
        if (scope == 0) {
            lieu = GetCheminFichierNiveau(niveau);
            chemins << lieu;
        } else if (scope == 1) {
            TitreDialogue = Texte(2227) + QStringLiteral(" '") + texte + QStringLiteral("' ") + Texte(3036);
            if (!ChoisirFichierCartesNiveau(false, true)) return false;
            QStringList noms;
            // The names come separated by NUL, and empty parts are skipped so that the bare folder
            // is not searched as a file. The folder is joined as it stands, so it must end with a
            // slash.
            for (const QString& n : NomFichierCourant.split(QChar(0), Qt::SkipEmptyParts)) {
                chemins << DossierCourant + n;
                noms << n;
            }
            lieu = DossierCourant + noms.join(QStringLiteral(", "));
        } else {
            QString nom, dossier;
            GestFichiers::SeparerChemin(GetCheminFichierNiveau(niveau), nom, dossier);
            if (dossier.isEmpty()) dossier = DossierCartes;
            lieu = dossier;
            chemins = FichiersDuDossier(dossier);
            progression = true;
            // Shown before the files are measured, so the bar stands at 0.07 from the start.
            barre.afficher(FractionProgression(0, 1));
        }
    } else {
        return abandon();
    }

    // The hits, file by file (scope 2 moves the bar after each one by the bytes searched).
    if (scope != 3) texte = PreparerTexteRecherche(texte);
    std::function<void(qsizetype)> apres;
    QList<int64_t> tailles;
    int64_t total = 0, fait = 0;
    if (progression) {
        // `tailles` runs parallel to `chemins`. With files of 300 and 100 bytes the bar goes to
        // 0.07 + 0.83 * 0.75 = 0.6925, then to 0.90. An index beyond the list adds 0.
        for (const QString& c : chemins) total += tailles.emplace_back(Taille(c));
        apres = [&](qsizetype i) {
            fait += tailles.value(i);
            barre.afficher(FractionProgression(fait, total));
        };
    }
    const QList<Trouvaille> trouvailles = ChercherDansFichiers(dechiffrer, chemins, texte, scope != 3, apres);
    if (scope != 3) titre.clear();
    const QString cherche = titre.isEmpty() ? texte : titre;

    // Scope 4 goes on to the chooser even with an empty list. The other scopes empty the level's
    // box, then write where the search ran and what was not found.
    if (trouvailles.isEmpty() && scope != 4) {
        Biper();
        ViderNotes();
        AfficherMessageSaisie(LegendeRecherche(scope) + QStringLiteral(" \"") + lieu + u'"', kNoir);
        AfficherMessageSaisie(u'\'' + cherche + QStringLiteral("' ") + Texte(1438), kMagenta);
        return abandon();
    }
    const QString legende = Texte(2230) + u' ' + cherche;
    ResultatChoix r;
    if (ServicesRechercheSaisie.ChoisirTrouvaille)
        r = ServicesRechercheSaisie.ChoisirTrouvaille(trouvailles, legende, scope == 4 ? -3 : -2);
    DialogueAnnule = r.annule;
    // An empty tag also ends the search, though the chooser was not cancelled.
    if (r.annule || r.tag.trimmed().isEmpty()) return false;
    // Done before the chart is shown, because AfficherLigneCarteParSlot reads the level's file
    // again and records it with the chart.
    if (scope != 4 && r.fichierActif) ChangerFichierNiveau(niveauForme, r, trouvailles);
    int32_t index = -1;
    QString fichier, ligne;
    if (!LireTrouvaille(r.tag, index, fichier, ligne)) return false;
    // Both ways of filling the level read the line from this global, not from a parameter.
    LigneCarteCourante = ligne;
    if (scope == 4) {
        bool erreur = false;
        // From the palette the chart goes straight into slot `niveau`; no entry field changes, and
        // a line that does not load gives false.
        SA::ChargerLigneCarte(false, niveau, ligne, erreur);
        return !erreur;
    }
    if (ServicesRechercheSaisie.AfficherLigneCarteForm) ServicesRechercheSaisie.AfficherLigneCarteForm(index);
    else AfficherLigneCarteParSlot(index);
    if (SaisieSimplifiee) ActiverChampsSaisie(true);
    return true;
}

}  // namespace S0A
