// A chart line put into the fields of an entry level (field by field, as the chart files, the
// chart browser bar, the recent charts and the name lists bring it), and the recent lists' pop-up
// menus of the entry form: recent chart files, countries, towns and charts.

#include "charts/Saisie.h"
#include "charts/SaisieNiveaux.h"

#include "atlas/Atlas.h"
#include "atlas/EtatSaisie.h"
#include "atlas/Ete.h"
#include "atlas/ServicesSaisie.h"
#include "charts/ChoixListe.h"
#include "charts/EtatCartes.h"
#include "charts/FichierNiveau.h"
#include "charts/FichiersCartes.h"
#include "charts/GestFichiers.h"
#include "charts/LigneCarte.h"
#include "charts/MenusSaisie.h"
#include "charts/Qck.h"
#include "charts/StylesSaisie.h"
#include "core/CartesSlots.h"
#include "core/EntierSur.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "options/OptionsVoisins.h"

#include <algorithm>

namespace {

using Ressources::Texte;

using SaisieNiveaux::Courant;
using SaisieNiveaux::N;
using SaisieNiveaux::Bip;

QString LigneFichiers(int n)
{
    return OptionsVoisins::services.LigneFichiers ? OptionsVoisins::services.LigneFichiers(n) : QString();
}

QString Deux(const QString& t) { return t.rightJustified(2, u'0'); }

// Degrees (or hours), minutes and seconds of a coordinate field around its letter at `p`.
QString LegendeChamp(const QString& t, qsizetype p, const QString& u1, const QString& u2, int32_t texteLettre)
{
    const QString degres = QString::number(Vb::EntierTronque<int32_t>(std::fabs(Vb::Val(t.left(p)))));
    const QString minutes = Deux(t.mid(p + 1, 2).trimmed());
    QString secondes = t.mid(p + 3, 2).trimmed();
    // Seconds that are not all digits show as none.
    if (!std::all_of(secondes.cbegin(), secondes.cend(), [](QChar ch) { return ch.isDigit(); })) secondes.clear();
    return degres + u1 + u' ' + minutes + u2 + u' ' + Deux(secondes) + u' ' + Texte(texteLettre);
}

// The date field: year up to seven characters before the point, month six before, day four,
// hour two, then minutes and seconds after it.
bool RemplirDate(bool sansPoint, bool dateSeule, QString t)
{
    const int16_t l = Courant();
    ChampsNiveau& c = N(l);
    const bool julien = t.contains(u'J');
    t.remove(u'J');
    CalendrierSaisie = julien ? 1 : 0;
    if (!SaisieSimplifiee) c.Julien = julien;
    qsizetype p = t.indexOf(u'.');
    if (p < 0 && sansPoint) p = t.size() + 2;   // a date alone: as if two hour digits and a point followed
    // Month, day and hour need the six characters before the point; the year may be empty.
    if (p < 6) {
        Bip();
        return false;
    }
    c.Dates[2] = t.left(p - 6);
    c.Dates[1] = t.mid(p - 6, 2);
    if (dateSeule) return true;
    c.Dates[0] = t.mid(p - 4, 2);
    c.Dates[3] = t.mid(p - 2, 2);
    c.Dates[4] = t.mid(p + 1, 2);
    c.Dates[5] = NiveauxSaisie.Niveaux[size_t(l)].Seconde ? t.mid(p + 3, 2) : QStringLiteral("0");
    return true;
}

void RemplirDecalage(QString t)
{
    const int16_t l = Courant();
    ChampsNiveau& c = N(l);
    if (t == QLatin1String("?")) {
        // The offset is to be found: the automatic search is switched on and run.
        if (!c.DecalageAuto) Saisie::CliquerDecalageAuto(l, true);
        else Ete::CalculerDecalageUT();
        t = c.TagDUT;
    }
    const int16_t genre = S0A::GetCodeDecalage(t);
    QString valeur = t, suffixe;
    const qsizetype pourcent = t.indexOf(u'%');
    if (pourcent >= 0) {
        valeur = t.left(pourcent);
        suffixe = t.mid(pourcent + 1);
    }
    c.TagDUT = valeur;
    S0A::LireDecalageForm();
    // An offset without a letter ("5.5") is its leading number of hours.
    if (!valeur.contains(u'E') && !valeur.contains(u'W') &&
        !valeur.contains(QStringLiteral("UT"), Qt::CaseInsensitive) && !valeur.trimmed().isEmpty())
        DecalageSaisie = static_cast<float>(Vb::Val(valeur));
    if (t.toUpper().contains(QStringLiteral("NH"))) {
        c.TagHeure = QStringLiteral("1");
        c.Dates[3].clear();
        c.Dates[4].clear();
        c.Dates[5].clear();
    } else {
        c.TagHeure = QStringLiteral("0");
    }
    c.TagDecalageAuto = S0A::TexteCodeDecalage(genre);
    TypeDecalageSlot[size_t(l)] = genre;
    const bool garde = ReglageCasDutAuto;
    ReglageCasDutAuto = true;
    switch (genre) {
    case 1: c.DecalageAuto = true; break;
    case 2: c.DecalageAuto = SaisieSimplifiee; break;
    case 5:
        DecalageSaisie = static_cast<float>(FC::LireCoordonnee(valeur));
        HeuresDecalageSlot[size_t(l)] = Vb::EntierArrondi<int16_t>(FC::LireCoordonnee(suffixe));
        c.DecalageAuto = false;
        break;
    default: c.DecalageAuto = false; break;
    }
    ReglageCasDutAuto = garde;
    S0A::AfficherEtatDecalage();
    S0A::AfficherTypeDecalage();
    if (genre == 2 || genre == 3) DecalageSaisie = 0;
    if (genre == 6) DecalageSaisie = LongitudeSaisie / 15.0f;
    S0A::AfficherCoordonnee(3, DecalageSaisie);
}

}  // namespace

namespace S0A {

bool RemplirChampsDepuisLigne(bool sansPoint, bool dateSeule, int16_t selecteur, const QString& texte)
{
    const int16_t l = Courant();
    ChampsNiveau& c = N(l);
    const QString t = texte.trimmed();
    switch (selecteur) {
    case 0: return RemplirDate(sansPoint, dateSeule, t.toUpper());
    case 1: {
        QString v = t.toUpper();
        c.VilleAuto = !v.contains(u'.');
        v.remove(u'.');
        qsizetype p = v.indexOf(u'E');
        const bool est = p >= 0;
        if (!est) p = v.indexOf(u'W');
        if (p < 0) return true;
        const bool heures = v.contains(u'H');
        c.EnHeures = heures;
        v.replace(u'H', Texte(3024));
        c.TagLon = v;
        LegendesCoordonnees(true, LegendeChamp(v, p, heures ? Texte(3024) : QStringLiteral("°"),
                                               heures ? Texte(3025) : QStringLiteral("'"), est ? 3012 : 2095));
        return true;
    }
    case 2: {
        const QString v = t.toUpper();
        qsizetype p = v.indexOf(u'N');
        const bool nord = p >= 0;
        if (!nord) p = v.indexOf(u'S');
        if (p < 0) return true;
        c.TagLat = v;
        LegendesCoordonnees(false, LegendeChamp(v, p, QStringLiteral("°"), QStringLiteral("'"), nord ? 3013 : 2096));
        return true;
    }
    case 3: AfficherPaysZone(t); return true;
    case 4: c.Ville = t; return true;
    case 5: RemplirDecalage(t); return true;
    case 6: {
        const QString s = t.toUpper();
        c.Sexe = s.startsWith(u'M') ? 0 : s.startsWith(u'F') ? 1 : 2;
        return true;
    }
    case 7: case 8: case 9: c.Codes[size_t(selecteur - 7)] = t; return true;
    case 10: c.Informations = QString(texte).replace(QStringLiteral("¤¤"), QStringLiteral("\n")); return true;
    default: return true;
    }
}

QString ChampDateFormate(int16_t k)
{
    const double v = Vb::Val(Saisie::Niveau().Dates[size_t(std::clamp<int16_t>(k, 0, 5))]);
    // Widened before the sign is taken off: the lowest 32-bit value has no positive twin.
    const int64_t n = Vb::EntierArrondi<int32_t>(v);
    return n < 0 ? u'-' + QString::number(-n).rightJustified(2, u'0') : QString::number(n).rightJustified(2, u'0');
}

QString MessageVilleTrouvee(const QString& ville, const QString& fichier)
{
    return Texte(2231) + u' ' + ville + u' ' + Texte(2238) + u' ' + Texte(2237) + QStringLiteral(" '") + fichier +
           u'\'';
}

bool AfficherLigneCarteForm(bool dateSeule, int32_t numero)
{
    const int16_t l = Courant();
    ChampsNiveau& c = N(l);
    RemplissageLieuEnCours = true;
    VilleARechercherNiveau[size_t(l)] = false;
    if (numero >= 0) {
        ReglageBarreCartes = true;
        c.MaxCartes = numero + 1;
        c.NumeroCarte = numero;
        ReglageBarreCartes = false;
    }
    const bool gardeDecalage = ReglageCasDutAuto;
    QString ligne = LigneCarteCourante;
    const bool qck = GAM::VerifierLigneQck(ligne, true);
    if (qck) {
        LigneCarteCourante = ligne;
        ReglageCasDutAuto = true;
    }
    float decalageLigne = 99.0f;
    QString texteDecalage = QStringLiteral("?");
    const auto fin = [&] {
        RemplissageLieuEnCours = false;
        ReglageCasDutAuto = gardeDecalage;
    };
    if (!ligne.contains(u',')) {
        fin();
        return false;
    }
    ViderNotes();
    const bool sansHeure = LigneSansHeure(ligne);
    const QStringList champs = ligne.split(u',');
    const QString titre = champs.value(0);
    // The chart is saved again after its display when its offset was to be found ("?") or, in the
    // batch runs, when its town had to be looked up.
    bool aResauver = false;
    for (int i = 0; i <= 10 && i + 1 < champs.size(); ++i) {
        // The notes run to the end of the line.
        const QString champ = i == 10 ? champs.mid(11).join(u',') : champs[i + 1];
        if (i == 5 && champ == QLatin1String("?")) aResauver = true;
        // A date field without its point fills no date box; the other fields still go in.
        RemplirChampsDepuisLigne(sansHeure, dateSeule, int16_t(i), champ);
        if (i == 5) {
            decalageLigne = DecalageSaisie;
            texteDecalage = c.TagDUT;
            CodeDecalageNiveau[size_t(l)] = c.TagDecalageAuto;
        }
        if (dateSeule) break;
    }
    QString nom = titre, prenom;
    const qsizetype etoile = titre.indexOf(u'*');
    if (etoile >= 0) {
        nom = titre.left(etoile);
        prenom = titre.mid(etoile + 1);
    }
    c.Nom = nom.trimmed();
    c.Prenom = prenom.trimmed();
    if (!dateSeule) {
        RemplissageLieuEnCours = false;
        LireCoordonneesForm();
        Ete::CalculerDecalageUT();
        LireDecalageForm();
        if ((CodeDemarrage == 971 || CodeDemarrage == 972) && c.TagLat.isEmpty()) {
            if (Geo::ChercherVille(true, false, false, false, c.Ville, false, false) == 5) aResauver = true;
            if (CodeDemarrage == 971) aResauver = true;
        }
        const bool protege = GAM::TypeFichierCartes(c.CheminFichier) == 2;
        if (DecalageAVerifier(c.TagDecalageAuto, protege, decalageLigne, DecalageSaisie)) {
            const QString question = Ressources::TexteParametres(
                4357, QStringList{QStringLiteral("|1"), texteDecalage, QStringLiteral("|2"), c.TagDUT});
            if (Messages::Afficher(question, titre, Messages::Boutons::OuiNon) == Messages::Reponse::Non) {
                // The stored offset is kept, as an offset given by hand.
                DecalageSaisie = decalageLigne;
                RecalculDecalageEnCours = true;
                ReglageCasDutAuto = true;
                c.DecalageAuto = false;
                c.TagDecalageAuto = QStringLiteral(".");
                TypeDecalageSlot[size_t(l)] = 4;
                AfficherEtatDecalage();
                AfficherTypeDecalage();
                RecalculDecalageEnCours = false;
                AfficherCoordonnee(3, DecalageSaisie);
            }
        }
    }
    // A message box left empty gives the view back to the notes it covers.
    if (BoiteMessagesVisible[size_t(l)] && c.Messages.isEmpty()) BasculerMessagesNotes();
    if (!qck && aResauver) {
        if (CodeDemarrage == 971) {
            // The batch run stops at the first chart whose line is corrected.
            Messages::Afficher(ligne);
            ArretLotSaisie = QStringLiteral("STOP");
        }
        RemplissageLieuEnCours = false;
        RemplacementSilencieux = true;
        EnregistrerCarteNiveauForm(false);
        RemplacementSilencieux = false;
    }
    fin();
    return true;
}

void ListerNomsFichier(int16_t niveau)
{
    if (NiveauxSaisie.TypeSaisie == 2) return;
    NiveauxSaisie.NiveauSaisieCourant = std::clamp<int16_t>(niveau, 0, 2);
    ChampsNiveau& c = Saisie::Niveau();
    if (GetCheminFichierNiveau(Courant()).isEmpty()) {
        // A level without a chart file asks for one first.
        SetFichierCourantNiveau();
        if (DialogueAnnule) return;
    }
    const QString chemin = GetCheminFichierNiveau(Courant());
    if (chemin.isEmpty()) return;
    DemandeChoix d;
    d.mode = 1;
    d.genre = 1;
    d.fichierCartes = chemin;
    d.simplifiee = SaisieSimplifiee;
    // A file that cannot be read has been reported by the reader: it is not a file without charts.
    if (!ChargerListeCartes(chemin, false, d.cartes)) return;
    if (d.cartes.isEmpty()) {
        AfficherMessageSaisie(Texte(2215) + QStringLiteral(" '") + chemin + QStringLiteral("' ") + Texte(3037),
                              kCouleurMagenta);
        return;
    }
    for (const ElementCarte& e : d.cartes) d.elements << e.texte;
    if (!SaisieSimplifiee) {
        // The typed name is selected.
        const QString nom = c.Nom.trimmed().toUpper();
        for (int i = 0; i < d.cartes.size() && !nom.isEmpty(); ++i)
            if (d.cartes[i].texte.toUpper().startsWith(nom)) {
                d.indexInitial = i;
                break;
            }
    }
    QString nomFichier, dossier;
    GestFichiers::SeparerChemin(chemin, nomFichier, dossier);
    d.legende = QString::number(d.cartes.size()) + u' ' + Texte(2216) + QStringLiteral(" - ") + nomFichier;
    if (!servicesEntree.ChoisirListe) return;
    const ResultatChoix r = servicesEntree.ChoisirListe(d);
    if (r.annule || r.tag.isEmpty() || r.carte.contenu.isEmpty()) return;
    LigneCarteCourante = r.carte.contenu;
    c.CheminFichier = chemin;
    AfficherLigneCarteForm(false, r.index);
    AjouterFichierRecent(30, 39, LigneCarteCourante);
    if (SaisieSimplifiee) {
        ActiverChampsSaisie(true);
        c.VilleActive = true;
    } else {
        VilleNiveau[size_t(Courant())] = c.Ville;
    }
}

}  // namespace S0A

namespace Saisie {

namespace {

// Reads chart n of the current level's chart file and shows it in the level; the number of the
// chart shown (the last one when n lies past the end), or -1 when none was.
int32_t AfficherCarteNumero(const QString& chemin, int32_t n)
{
    GAM::LireCarteNumero(chemin, n);
    if (n < 0 || LigneCarteCourante.isEmpty()) return -1;
    ReglageCasDutAuto = true;
    S0A::AfficherLigneCarteForm(false, n);
    ReglageCasDutAuto = false;
    return n;
}

}  // namespace

void ChangerCarteBarre(int16_t niveau, int32_t valeur)
{
    if (ChargementEnCours || ReglageBarreCartes) return;
    NiveauxSaisie.NiveauSaisieCourant = niveau;
    ChampsNiveau& c = N(niveau);
    const QString titre = Texte(SaisieSimplifiee ? 4871 : 4837);
    const QString chemin = c.CheminFichier;
    if (chemin.isEmpty()) {
        Messages::Afficher(Texte(1546), titre);
        return;
    }
    if (!GAM::EstFichierCartes(chemin)) {
        if (!ChargementEnCours) Messages::Afficher(Texte(1547), titre);
        return;
    }
    int32_t n = AfficherCarteNumero(chemin, valeur);
    if (n < 0 || SaisieSimplifiee || CodeDemarrage != 971) return;
    // The batch run: every chart from there on, one after the other, until the end of the file or
    // a chart whose display stops the run.
    ArretLotSaisie.clear();
    while (ArretLotSaisie != QLatin1String("STOP")) {
        int32_t suivant = n + 1;
        GAM::LireCarteNumero(chemin, suivant);
        if (suivant <= n || LigneCarteCourante.isEmpty()) break;
        n = AfficherCarteNumero(chemin, suivant);
        if (n < suivant) break;
    }
}

bool CarteSuivante(int16_t niveau)
{
    NiveauxSaisie.NiveauSaisieCourant = std::clamp<int16_t>(niveau, 0, 2);
    const ChampsNiveau& c = N(niveau);
    const int32_t avant = c.NumeroCarte;
    if (c.CheminFichier.isEmpty() || !GAM::EstFichierCartes(c.CheminFichier)) return false;
    int32_t n = avant + 1;
    GAM::LireCarteNumero(c.CheminFichier, n);
    if (n <= avant || LigneCarteCourante.isEmpty()) return false;
    return AfficherCarteNumero(c.CheminFichier, n) > avant;
}

void RemplirMenuRecents(MenuContextuel menu)
{
    MenuContextuelModele& m = Menu(menu);
    int premier = 0;
    switch (menu) {
    case MenuContextuel::Fichier: premier = 20; break;
    case MenuContextuel::Pay: premier = 90; break;
    case MenuContextuel::Vil: premier = 100; break;
    default: return;
    }
    if (m.Entrees.size() < 10) m.Entrees.resize(10);
    for (int i = 0; i < 10; ++i) {
        QString t = LigneFichiers(premier + i).trimmed();
        // A recent town is offered only with its coordinates.
        if (menu == MenuContextuel::Vil && !t.contains(QStringLiteral(" - "))) t.clear();
        m.Entrees[size_t(i)].Caption = t;
        m.Entrees[size_t(i)].Visible = !t.isEmpty();
    }
}

void MenuRecents(int16_t niveau, MenuContextuel menu)
{
    NiveauxSaisie.NiveauSaisieCourant = niveau;
    RemplirMenuRecents(menu);
    if (ServicesMenus.Afficher) ServicesMenus.Afficher(menu);
}

void ActionMenu(MenuContextuel menu, int16_t rang)
{
    if (rang < 0) return;
    const int16_t l = Courant();
    ChampsNiveau& c = N(l);
    switch (menu) {
    case MenuContextuel::Fichier: {
        GestFichiers::SetFichierCourant(LigneFichiers(20 + rang).trimmed());
        if (NomFichierCourant.isEmpty()) return;
        S0A::ViderNotes();
        S0A::AfficherFichierCarte(l, DossierCourant, NomFichierCourant);
        S0A::AjouterFichierCartesRecent();
        DialogueAnnule = false;
        break;
    }
    case MenuContextuel::Pay: {
        const QString entree = LigneFichiers(90 + rang);
        if (entree.trimmed().isEmpty()) return;
        if (SaisieSimplifiee) {
            S0A::AfficherPaysZone(entree);
            c.VilleActive = true;
            GestionSaisie::ActiverSaisieZone(c.Zone.isEmpty());
        } else {
            S0A::OublierLieu();
            ChangerZone(l, QString(entree).remove(u'#').trimmed());
        }
        break;
    }
    case MenuContextuel::Vil: {
        const QString entree = LigneFichiers(100 + rang);
        if (!entree.contains(QStringLiteral(" - "))) return;
        GestionSaisie::AppliquerVilleChoisie(entree, true, false);
        GestionSaisie::ActiverDefilementDate();
        break;
    }
    case MenuContextuel::Nom: {
        // Items 8 to 17: the recent charts (the chart commands before them stay hidden here).
        if (rang < 8 || rang > 17) return;
        const QString ligne = LigneFichiers(30 + rang - 8);
        if (!ligne.contains(u',')) return;
        LigneCarteCourante = ligne;
        S0A::AfficherLigneCarteForm(false, -1);
        S0A::AjouterFichierRecent(30, 39, ligne);
        break;
    }
    default: break;
    }
}

}  // namespace Saisie
