/*
 * Works out the layout of a list chooser and runs the list behind it. The constructor turns the
 * request into m_elements, the texts on show, and for genre 1 also into m_cartes, whose items are
 * matched to those texts by index. Searching, deleting and switching the confidential display
 * change the list and put m_selection back to -1, since an old index means nothing in a new list.
 * The first search puts the full list in a temporary file, and the reload methods read it back
 * from there. Searching, adding and the deletion of entries other than charts go through callbacks
 * held in the request.
 */
#include "charts/ModeleChoixListe.h"

#include "charts/DialoguesFichiers.h"
#include "charts/FichiersCartes.h"
#include "charts/Saisie.h"
#include "options/OptionsVoisins.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/FichierUtilisateur.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/RegKeys.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "charts/GestFichiers.h"

#include <QFile>
#include <cmath>

namespace S0A {

namespace {

// Widths of the chooser's controls, in twips.
constexpr int32_t kLargeurBouton = 1357;
constexpr int32_t kLargeurImage = 510;
constexpr int32_t kLargeurExplication = 3029;
constexpr int32_t kHautAjouter = 1860;
constexpr int32_t kHautSupprimer = 2460;

// No separator is added here, so DossierTemp must already end with one.
QString CheminListeSauvee() { return DossierTemp + QStringLiteral("FileFich.tmp"); }

}  // namespace

// Works from left to right: w grows past the list, the buttons and the pictures, then past the
// explanation and the second list where they show, and what it has reached at the end is the
// form's width.
DispositionChoix Disposer(int16_t mode, int16_t listeActive, int16_t genre, int16_t largeurCaracteres, bool simplifiee,
                          bool fichierProtege, const QString& nomFichierCourant, double taillePolice)
{
    DispositionChoix d;
    const double k = genre == 3 ? 15 : (genre == 2 ? 17 : 13);
    // With the default 8.25 points and genre 0, c is 8.25 * 13 = 107.25, rounded to 107. A width
    // of 45 characters then gives a list of 48 * 107 = 5136 twips and buttons at 53 * 107 = 5671.
    const int32_t c = static_cast<int32_t>(std::lround(taillePolice * k));
    d.unite = c;
    d.largeurListe = (largeurCaracteres + 3) * c;
    d.listeGauche = listeActive == 0 || listeActive == 2;
    d.listeDroite = listeActive == 1 || listeActive == 2;
    const int32_t x = (largeurCaracteres + 8) * c;
    d.gaucheBoutons = x;
    d.gaucheImages = x + kLargeurBouton;
    int32_t w = x + kLargeurBouton + c;
    if (listeActive == 2) {
        d.hautChk = kHautAjouter;
    } else {
        // With a single list, room for the pictures is kept in every genre but 2, whatever the
        // mode shows: in the example above w goes from 7135 to 7752.
        if (genre != 2) w += kLargeurImage + c;
        d.hautChk = kHautSupprimer + 2000;
    }
    d.chk1 = mode == -2;
    d.chk2 = mode == 1;
    // Text number 0 doubles as the sign for no explanation, so outside modes 2 to 4 no width is
    // added for it.
    if (mode >= 2 && mode <= 4) d.texteExplication = simplifiee ? (mode == 2 ? 5195 : (mode == 3 ? 4961 : 5196)) : 4436;
    d.explication = d.texteExplication != 0;
    if (d.explication) {
        d.gaucheExplication = w;
        w += kLargeurExplication + 200;
    }
    if (listeActive == 2) {
        d.gaucheListeDroite = w;
        w += d.largeurListe + 2 * c;
    }
    d.largeurForme = w;
    if (mode == 1) {
        d.cmdSup = d.imgSup = !fichierProtege;
    } else {
        d.cmdSup = mode == 4 || mode == 6 || listeActive == 2;
        d.imgSup = mode == 4;
    }
    d.cmdAjouter = mode == 4 || mode == 6;
    d.imgNew = mode == 4;
    d.cmdSearch = d.txtSearch = mode == 3 || mode == 4 || (mode == 2 && simplifiee);
    d.cmdSearch2 = mode == 4 || (mode == 3 && simplifiee);
    const QString nom = nomFichierCourant.toUpper();
    d.cmdPrint = mode == 1 && (nom.contains(QStringLiteral(".GAM")) || nom.contains(QStringLiteral(".DO")));
    // The search buttons: the town search's topic where they search towns, else the country search's.
    if (mode == 4 || (mode == 3 && simplifiee)) {
        d.sujetAideRecherche = d.sujetAideRecherche2 = 7006;
    } else if (mode == 2 || mode == 3) {
        d.sujetAideRecherche = 7004;
    }
    switch (mode) {
    case 1: d.sujetAide = 7002; break;
    case 2: d.sujetAide = 7004; break;
    case 3: d.sujetAide = 7104; break;
    case 4: d.sujetAide = 7006; break;
    default: d.sujetAide = 7100; break;
    }
    return d;
}

// Genre 1 without chart items reads them from the chart file; genre 1 with items but no entries
// takes the items' texts; otherwise the entries are used as given.
ModeleChoixListe::ModeleChoixListe(DemandeChoix demande) : m_demande(std::move(demande))
{
    m_confidentiel = ModeConfidentiel();
    m_fichierActif = Vb::Val(RegKeys::LireOption(QStringLiteral("Active chart file"))) == 1;
    m_cartes = m_demande.cartes;
    if (m_demande.genre == 1 && m_cartes.isEmpty() && !m_demande.fichierCartes.isEmpty()) {
        remplirCartes();
    } else if (m_demande.elements.isEmpty() && m_demande.genre == 1) {
        for (const ElementCarte& e : m_cartes) m_elements << e.texte;
    } else {
        m_elements = m_demande.elements;
    }
    if (m_demande.indexInitial >= 0 && m_demande.indexInitial < m_elements.size()) m_selection = m_demande.indexInitial;
    if (m_demande.listeActive == 0) {
        // The initial entry is given in the order asked for (the country numbers' order, not the
        // alphabetical order of every language): the selection follows it into the sorted list.
        const QString initial = m_selection >= 0 ? m_elements[m_selection] : QString();
        m_elements.sort(Qt::CaseInsensitive);
        // indexOf returns the first equal text, so among duplicates the selection lands on the
        // first one.
        if (m_selection >= 0) m_selection = int32_t(m_elements.indexOf(initial));
    }
    // A stale list of an earlier showing is not brought back by this one.
    QFile::remove(CheminListeSauvee());
}

// Both lists are filled from one read, so index i stands for the same chart in m_cartes and
// m_elements. choisir() and supprimer() depend on this.
void ModeleChoixListe::remplirCartes()
{
    m_cartes.clear();
    ChargerListeCartes(m_demande.fichierCartes, false, m_cartes);
    m_elements.clear();
    for (const ElementCarte& e : m_cartes) m_elements << e.texte;
}

// An index outside the list, such as -1 or the list's size, clears the selection.
// m_supprimerPermis turns true at the first valid selection and stays true when the selection is
// cleared later.
void ModeleChoixListe::selectionner(int32_t index)
{
    m_selection = (index >= 0 && index < m_elements.size()) ? index : -1;
    if (m_selection >= 0) m_supprimerPermis = true;
}

// Confirming with nothing selected is not a cancel: annule is false, the tag is empty and the
// index is -1.
ResultatChoix ModeleChoixListe::choisir()
{
    ResultatChoix r;
    r.annule = false;
    if (m_selection >= 0 && m_selection < m_elements.size()) {
        r.tag = m_elements[m_selection];
        r.index = m_selection;
        // The text is compared as well as the index because a sorted list, or entries given beside
        // the chart items, may not line up with m_cartes. The result then carries a default carte.
        if (m_demande.genre == 1 && m_selection < m_cartes.size() && m_cartes[m_selection].texte == r.tag)
            r.carte = m_cartes[m_selection];
    }
    // setFichierActif() changes only the member; the stored option is written here, so cancelling
    // leaves it as it was.
    if (m_demande.mode == -2) {
        RegKeys::EcrireOption(QStringLiteral("Active chart file"),
                              m_fichierActif ? QStringLiteral("1") : QStringLiteral("0"));
        r.fichierActif = m_fichierActif;
    }
    return r;
}

CommandeChoixOuvert::CommandeChoixOuvert() { CommandeCarte = 7100; }
// CommandePrecedente is read when the window goes, not saved when it opens, so its value at that
// moment counts.
CommandeChoixOuvert::~CommandeChoixOuvert() { CommandeCarte = CommandePrecedente; }

ResultatChoix ModeleChoixListe::annuler() const { return ResultatChoix{}; }

void ModeleChoixListe::rechercher(const QString& brut)
{
    const QString texte = brut.trimmed();
    // Only the first search writes the file. By the second one m_elements may hold search results,
    // and saving those would overwrite the full list.
    if (m_listeSauvee) {
        m_elements.clear();
    } else {
        m_listeSauvee = true;
        FichierUtilisateur::Ecrire(CheminListeSauvee(), GestFichiers::LignesEnOctets(m_elements));
        m_elements.clear();
    }
    m_selection = -1;
    if (texte.isEmpty()) {
        recharger();
        return;
    }
    const int16_t mode = m_demande.mode;
    if (mode < 2 || mode > 4 || !m_demande.rechercher) return;
    m_elements << m_demande.rechercher(mode, texte);
    // In mode 4 and in the simplified mode 3 an empty result stays on show, without a message.
    if (m_elements.isEmpty() && (mode == 2 || (mode == 3 && !m_demande.simplifiee))) {
        Messages::Afficher(Ressources::TexteParametres(4332, {QStringLiteral("|1"), texte}));
        recharger();
    }
}

void ModeleChoixListe::rechercherPlus(const QString& texte)
{
    m_elements.clear();
    m_selection = -1;
    if (m_demande.rechercherPlus) m_elements << m_demande.rechercherPlus(texte);
}

void ModeleChoixListe::recharger()
{
    if (!m_listeSauvee) return;
    QStringList lignes;
    // Entries are appended, so callers clear the list first or it would show them twice. When the
    // file can't be read, nothing is added.
    if (GestFichiers::LireLignes(CheminListeSauvee(), lignes)) m_elements << lignes;
}

void ModeleChoixListe::rechargerTout()
{
    if (!m_listeSauvee) return;
    m_elements.clear();
    m_selection = -1;
    recharger();
}

void ModeleChoixListe::setConfidentiel(bool oui)
{
    m_confidentiel = oui;
    // The option is stored before the refill because remplirCartes() passes no confidential flag
    // to the loader.
    RegKeys::EcrireOption(QStringLiteral("Confidential"), oui ? QStringLiteral("1") : QStringLiteral("0"));
    if (m_demande.mode == 1 && !m_demande.fichierCartes.isEmpty()) remplirCartes();
    m_selection = -1;
}

QString ModeleChoixListe::questionSuppression() const
{
    // Genres 0 and 2 keep this default text.
    int32_t n = 2080;
    switch (m_demande.genre) {
    case 1: n = 1585; break;
    case 3: n = 1590; break;
    case 4: n = 4581; break;
    default: break;
    }
    const QString entree = m_selection >= 0 ? m_elements[m_selection] : QString();
    return Ressources::Texte(n) + SeparateurDeuxPoints + QStringLiteral("\r\n\r\n") + entree;
}

bool ModeleChoixListe::supprimer()
{
    if (m_selection < 0) return true;
    const QString entree = m_elements[m_selection];
    if (m_demande.genre == 1) {
        // The selected text must still match the chart item at the same index; otherwise another
        // chart could be deleted in its place.
        if (m_selection >= m_cartes.size() || m_cartes[m_selection].texte != entree) return false;
        // The listed file becomes the current file and the file-settings line of the level
        // (1 and 2 for those levels, 0 for any other) takes its cleaned name.
        GestFichiers::SetFichierCourant(m_demande.fichierCartes);
        const int16_t niveau = NiveauxSaisie.NiveauSaisieCourant;
        OptionsVoisins::DefinirFichiers(niveau == 1 || niveau == 2 ? niveau : 0,
                                        AS::NettoyerNomFichier(NomFichierCourant));
        QString erreur;
        // The current file and the settings line are already changed at this point and stay so if
        // the deletion fails.
        if (!SupprimerCartes(m_demande.fichierCartes, {m_cartes[m_selection]}, &erreur)) {
            Messages::Afficher(erreur, GestFichiers::DernierElementChemin(m_demande.fichierCartes));
            return false;
        }
        remplirCartes();
        m_selection = -1;
        return !m_cartes.isEmpty();
    }
    QString texte = entree;
    // The mark is part of the shown text, not of the entry's name: "Lyon (bad format)" is passed
    // to the callback as "Lyon".
    const qsizetype mauvais = texte.indexOf(QStringLiteral(" (bad format)"));
    if (mauvais >= 0) texte = texte.left(mauvais).trimmed();
    if (!m_demande.supprimerElement) return true;
    // The callback decides whether the chooser stays open. If it closes, the list and the
    // selection are left as they are.
    const bool resteOuvert = m_demande.supprimerElement(texte);
    if (resteOuvert) {
        // Without relire, the entry is removed by the index it had before the callback, so the
        // callback must not change the selection.
        if (m_demande.relire) m_elements = m_demande.relire();
        else m_elements.removeAt(m_selection);
        m_selection = -1;
    }
    return resteOuvert;
}

bool ModeleChoixListe::ajouter(ResultatChoix& resultat)
{
    if (!m_demande.ajouter) return false;
    std::optional<QString> t;
    {
        // No chart command runs while the new-town dialog is open.
        const int16_t commande = CommandeCarte;
        CommandeCarte = 0;
        t = m_demande.ajouter();
        CommandeCarte = commande;
    }
    if (!t) return false;
    // A lexicon line leaves the chooser open: the list is refreshed, false is returned and
    // resultat is not touched.
    if (m_demande.genre == 4) {
        if (m_demande.relire) m_elements = m_demande.relire();
        else if (!t->trimmed().isEmpty()) m_elements << t->trimmed();
        m_selection = -1;
        return false;
    }
    resultat = ResultatChoix{};
    // The text is handed back untrimmed because a leading blank carries meaning for the caller.
    resultat.tag = *t;
    resultat.annule = false;
    return true;
}

}  // namespace S0A
