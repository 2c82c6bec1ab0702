// The reactions of the entry form's controls that the windows and the atlas reach, the town and
// country helpers of the entry, and the installation of the atlas hooks that the entry answers.

#include "charts/Saisie.h"
#include "charts/SaisieNiveaux.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/GardeSlot.h"
#include "atlas/Atlas.h"
#include "atlas/AtlasSaisie.h"
#include "atlas/EtatSaisie.h"
#include "atlas/Ete.h"
#include "atlas/PaysEte.h"
#include "atlas/ServicesSaisie.h"
#include "charts/EcritureCartes.h"
#include "charts/FlecheSaisie.h"
#include "charts/LigneCarte.h"
#include "charts/RechercheNomsSaisie.h"
#include "charts/StylesSaisie.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Vb.h"

#include <algorithm>
#include <cmath>

namespace {

using SaisieNiveaux::Courant;
using SaisieNiveaux::N;
using SaisieNiveaux::Rendre;

}  // namespace

namespace GestionSaisie {

int16_t IndexPays(bool tetes, const QString& texte)
{
    QString t = texte;
    t.remove(QStringLiteral(" >>"));
    t = t.toUpper();
    if (tetes) {
        for (int i = 0; i < NombreGroupesEte; ++i) {
            const QString tete = GroupesPaysEte[size_t(i)].toUpper();
            if (!tete.isEmpty() && t.startsWith(tete)) return int16_t(i + 1);
        }
        return -1;
    }
    // Every chart line loaded asks this (its country part): the upper-case names are made once for
    // the list they came from and made again when the list changes (another language, another atlas).
    static QStringList source;
    static QStringList majuscules;
    if (source.size() != GroupesPaysNoms.size() || source != GroupesPaysNoms) {
        source = GroupesPaysNoms;
        majuscules.clear();
        majuscules.reserve(source.size());
        for (const QString& n : source) majuscules << n.toUpper();
    }
    for (int i = 0; i < majuscules.size(); ++i)
        if (!majuscules[i].isEmpty() && majuscules[i] == t) return int16_t(i + 1);
    return -1;
}

void AppliquerVilleChoisie(const QString& ligne, bool chercherPays, bool memoriserLieu)
{
    ChampsNiveau& c = Saisie::Niveau();
    QString partiePays;
    const QString ville = Geo::NettoyerNomVille(ligne, partiePays);
    if (!partiePays.isEmpty()) {
        const qsizetype p = partiePays.indexOf(QStringLiteral("__"));
        if (p >= 0) partiePays = partiePays.left(p);
        if (chercherPays) {
            QString pays = partiePays, noms;
            S0A::ChercherPaysRegion(pays, noms);
        }
        // In the simplified form the country box sets the zone row, as a choice of the country
        // does. The full form keeps the whole country part in its zone box (and its hidden
        // country box empty, so that the chart line's place is the country as the list names it).
        if (SaisieSimplifiee) {
            QString pays, zone;
            S0A::SeparerPaysZone(partiePays, pays, zone);
            if (zone.toUpper() == pays.toUpper()) zone.clear();
            c.Pays = pays;
            SaisieSimpl::MajLigneZone();
            c.Zone = zone;
        } else {
            c.Pays.clear();
            c.Zone = partiePays;
        }
    }
    if (ville.isEmpty()) return;
    c.Ville = S0A::GetNomVilleLigne(ville);
    const QString source = c.Base ? CheminBaseVilles : QString();
    if (source.isEmpty())
        S0A::AfficherMessageSaisie(Ressources::Texte(2231) + u' ' + c.Ville + u' ' + Ressources::Texte(2238),
                                   kCouleurBleue);
    else
        S0A::AfficherMessageSaisie(Ressources::Texte(2231) + QStringLiteral(" '") + c.Ville + QStringLiteral("' ") +
                                       Ressources::Texte(2238) + u' ' + Ressources::Texte(2237) + QStringLiteral(" '") +
                                       source + u'\'',
                                   kCouleurBleue);
    RemplissageLieuEnCours = true;
    Geo::DecouperLigneVille(ville);
    RemplissageLieuEnCours = false;
    if (memoriserLieu) S0A::AjouterLieuRecent();
}

void RemplirNiveau0SiVide()
{
    const ChampsNiveau& c = N(0);
    if (c.Dates[0].trimmed().isEmpty() && c.Dates[1].trimmed().isEmpty() && c.Dates[2].trimmed().isEmpty() &&
        c.Nom.trimmed().isEmpty() && c.Ville.trimmed().isEmpty() && c.Pays.trimmed().isEmpty()) {
        NiveauxSaisie.NiveauSaisieCourant = 0;
        S0A::RemplirSaisieDepuisCarte(2, 0);
    }
}

void AvertirZoneSansVilles()
{
    const size_t l = size_t(Courant());
    if (PremierEnregAtlas[l] != 0) return;
    if (IndexPaysNiveau[l] == -1) S0A::ChercherPaysEte(Saisie::Niveau().Zone.trimmed());
    const int16_t p = IndexPaysNiveau[l];
    if (p < 1 || p > kMaxPaysEte || NumerosPaysEte[size_t(p - 1)] != 9298) return;
    // The zone has no towns in the atlas: this message stays alone in the message box.
    MessageSaisieVerrouille = false;
    S0A::AfficherMessageSaisie(
        Ressources::TexteParametres(5332, QStringList{QStringLiteral("|1"), Saisie::Niveau().Zone}), kCouleurRouge);
    MessageSaisieVerrouille = true;
}

// The manual town dialog, with no chart command running meanwhile: false when cancelled.
bool VilleManuelle(bool& sansEnregistrer)
{
    sansEnregistrer = false;
    if (!servicesEntree.SaisirVilleManuelle) return false;
    const int16_t commande = CommandeCarte;
    CommandeCarte = 0;
    DialogueAnnule = false;
    const bool confirme = servicesEntree.SaisirVilleManuelle(sansEnregistrer);
    CommandeCarte = commande;
    return confirme;
}

// The answer of the town choice: a town line of the atlas, a blank followed by a town typed in
// the manual dialog (`sansEnregistrer` then tells whether it stays out of the place file), or
// empty when nothing was chosen.
QString ChoisirVille(const QString& texte, bool& sansEnregistrer)
{
    sansEnregistrer = false;
    ListeVillesChoix.clear();
    TypeListeChoix = 3;
    const QString pays = S0A::GetPays();
    int32_t r = -1;
    if (!pays.isEmpty()) {
        DialogueAnnule = false;
        QString p = pays.trimmed(), noms;
        S0A::ChercherPaysRegion(p, noms);
        r = Geo::ChercherVilleSource(false, false, true, texte);
        if (DialogueAnnule) {
            DialogueAnnule = false;
            return QString();
        }
    }
    if (r == 0) {
        S0A::ViderNotes();
        AvertirZoneSansVilles();
        if (!MessageSaisieVerrouille) S0A::AfficherMessageSaisie(pays + u' ' + Ressources::Texte(2220), kCouleurBleue);
    }
    if (texte != QLatin1String("@") && (r == 0 || r == -1)) {
        // No town to offer: the town is typed by hand.
        if (!VilleManuelle(sansEnregistrer)) return QString();
        return u' ' + Saisie::Niveau().Ville;
    }
    // With the city database in use, its search has made its own list and choice. The next
    // screen ("@") opens the list even when nothing was found, for the chooser's own searches.
    if (Saisie::Niveau().Base && !CheminBaseVilles.isEmpty()) return QString();
    // The town the box holds is offered first.
    const QString tape = Atlas::Cle(S0A::NormaliserTexteVille(Saisie::Niveau().Ville));
    int selection = 0;
    for (int i = 0; i < ListeVillesChoix.size(); ++i) {
        if (Atlas::Cle(S0A::GetNomVilleLigne(ListeVillesChoix[i])) == tape) {
            selection = i;
            break;
        }
    }
    DialogueAnnule = false;
    const QString titre = Ressources::Texte(2077) + u' ' + pays;
    if (!servicesAtlas.ChoisirDansListe) {
        DialogueAnnule = true;
        return QString();
    }
    return servicesAtlas.ChoisirDansListe(titre, selection);
}

void ChercherVilleNiveau()
{
    MessageSaisieVerrouille = false;
    const int16_t l = Courant();
    ChampsNiveau& c = Saisie::Niveau();
    double n = 0;
    if (!c.Base) {
        // Without a country (message 2225) no town can be listed: the choice below then offers the
        // manual town dialog.
        QString p = S0A::GetPays(), noms;
        if (!p.isEmpty()) S0A::ChercherPaysRegion(p, noms);
        AvertirZoneSansVilles();
        n = FinEnregAtlas[size_t(l)] - PremierEnregAtlas[size_t(l)];
    }
    QString texte;
    bool sansEnregistrer = false;
    if (n < 32001) {
        texte = QStringLiteral("AZ");
    } else if (c.VilleAuto) {
        texte = servicesAtlas.ChoisirLettres ? servicesAtlas.ChoisirLettres() : QString();
    } else {
        // Too many towns to list without the automatic search: the town is typed by hand.
        if (VilleManuelle(sansEnregistrer)) {
            if (!sansEnregistrer) S0A::EnregistrerVilleNiveau();
        } else {
            DialogueAnnule = false;
        }
        return;
    }
    if (texte.isEmpty()) return;
    const QString reponse = ChoisirVille(texte, sansEnregistrer);
    if (!reponse.isEmpty() && !reponse.startsWith(u' ')) {
        AppliquerVilleChoisie(reponse, true, true);
        AlertesCoordonnees = 2;
        VilleModifieeNiveau[size_t(l)] = false;
        if (!SaisieSimplifiee) VilleNiveau[size_t(l)] = c.Ville;
        VilleARechercherNiveau[size_t(l)] = false;
    } else if (reponse.startsWith(u' ') && !sansEnregistrer) {
        S0A::EnregistrerVilleNiveau();
    }
    if ((TypeDecalageSlot[size_t(l)] == 6 || TypeDecalageSlot[size_t(l)] == 7 || c.DecalageAuto) && !ChargementEnCours)
        Ete::CalculerDecalageUT();
}

void CalculerDecalageALT()
{
    const int16_t l = Courant();
    S0A::LireCoordonneesForm();
    S0A::VerifierAnneeHeure(1);
    double e = 0;
    {
        // The equation of time of the typed day, computed in slot 2 and the slot put back.
        GardeSlotCalcul garde(2);
        SlotCourant = 2;
        JourJulienSlot[2] = JourSaisie;
        double declinaison = 0;
        e = AutresCalAstronomie::CalculerEquationDuTemps(false, declinaison);
    }
    DecalageSaisie = static_cast<float>((LongitudeSaisie - e) / 15.0);
    S0A::AfficherDateUT(false);
    DecalageUTSlot[size_t(l)] = DecalageSaisie;
}

void RecalculerDecalageDiffere()
{
    const int16_t l = NiveauxSaisie.NiveauSaisieCourant;
    if (l < 0 || l > 2 || ChargementEnCours || !RecalculDecalageDiffere[size_t(l)]) return;
    RecalculDecalageDiffere[size_t(l)] = false;
    Ete::CalculerDecalageUT();
}

void RecalculerDecalagesAffichage()
{
    const int16_t type = NiveauxSaisie.TypeSaisie;
    int16_t premier = 0, dernier = -1;
    switch (type) {
    case -2: dernier = 2; break;
    case -1: dernier = 1; break;
    case 0: case 1: case 2: dernier = 0; break;
    case 3: premier = dernier = 1; break;
    case 4: premier = dernier = 2; break;
    default: break;
    }
    const int16_t courant = NiveauxSaisie.NiveauSaisieCourant;
    RecalculDecalageEnCours = true;
    for (int16_t l = premier; l <= dernier; ++l) {
        NiveauxSaisie.NiveauSaisieCourant = l;
        ChampsNiveau& c = N(l);
        CalendrierSaisie = c.Julien ? 1 : 0;
        if (std::all_of(c.Dates.cbegin(), c.Dates.cbegin() + 3, [](const QString& t) { return t.trimmed().isEmpty(); }))
            continue;
        RecalculDecalageDiffere[size_t(l)] = false;
        // The look-up empties the box before writing its own notices; what the entry wrote there
        // before (a proposed forecast moment, a missing name) is written back after them.
        const QList<S0A::MessageNiveau> avant = c.Messages;
        Ete::CalculerDecalageUT();
        for (const S0A::MessageNiveau& m : avant) BoiteMessages::Ecrire(m.texte, m.couleur);
    }
    RecalculDecalageEnCours = false;
    NiveauxSaisie.NiveauSaisieCourant = courant;
}

void VilleTravailDiffere()
{
    const int16_t l = Courant();
    if (!VilleARechercherNiveau[size_t(l)]) return;
    VilleARechercherNiveau[size_t(l)] = false;
    if (ChargementEnCours) return;
    ChampsNiveau& c = N(l);
    if (c.VilleAuto) {
        // The town counts as searched from now on: the search's windows take the focus from the
        // town box, which must not start the same search again meanwhile.
        const bool chercher = c.Ville.toUpper() != VilleNiveau[size_t(l)].toUpper();
        VilleModifieeNiveau[size_t(l)] = false;
        VilleNiveau[size_t(l)] = c.Ville;
        if (chercher) {
            Geo::ChercherVille(true, false, false, false, c.Ville, false, true);
            S0A::AjouterLieuRecent();
        }
        VilleNiveau[size_t(l)] = c.Ville;
        Ete::CalculerDecalageUT();
    } else {
        S0A::MessageTypeDecalage(true);
    }
    if (TypeDecalageSlot[size_t(l)] == 6 || TypeDecalageSlot[size_t(l)] == 7) Ete::CalculerDecalageUT();
}

void TravailDiffere()
{
    RecalculerDecalageDiffere();
    VilleTravailDiffere();
}

}  // namespace GestionSaisie

namespace Saisie {

void CliquerDecalageAuto(int16_t niveau, bool coche)
{
    if (ReglageCasDutAuto || GardeClicDecalage) {
        N(niveau).DecalageAuto = coche;
        return;
    }
    Rendre(niveau);
    ChampsNiveau& c = N(niveau);
    c.DecalageAuto = coche;
    S0A::ViderTypeDecalageAuto();
    S0A::AfficherEtatDecalage();
    if (c.TagDecalageAuto == QLatin1String("NH")) return;
    if (coche) {
        TypeDecalageSlot[size_t(niveau)] = 1;
        Ete::CalculerDecalageUT();
    } else {
        if (TypeDecalageSlot[size_t(niveau)] == 1) TypeDecalageSlot[size_t(niveau)] = 4;
        CliquerBoutonDecalage(niveau);
    }
}

void CliquerBoutonDecalage(int16_t niveau)
{
    if (RecalculDecalageEnCours) return;
    Rendre(niveau);
    ChampsNiveau& c = N(niveau);
    if (c.DecalageAuto) {
        if (!SaisieSimplifiee) ValidationEnCours = false;
        Ete::CalculerDecalageUT();
        return;
    }
    const int16_t commande = CommandeCarte;
    CommandeCarte = 0;
    if (servicesEntree.SaisirDecalage) servicesEntree.SaisirDecalage();
    CommandeCarte = commande;
    const QString tag = c.TagDecalageAuto;
    if (tag == QLatin1String("%")) {
        HeuresDecalageSlot[size_t(niveau)] = Vb::CInt(DecalageSaisie);
        Ete::CalculerDecalageUT();
    } else if (tag == QLatin1String("ALT") && !SaisieSimplifiee) {
        GestionSaisie::CalculerDecalageALT();
        TypeDecalageSlot[size_t(niveau)] = 7;
        S0A::AfficherCoordonnee(3, DecalageSaisie);
    } else {
        S0A::AfficherDateUT(false);
    }
}

void ChangerTexteNom(int16_t niveau, const QString& texte, bool prenom)
{
    QString t = texte;
    t.replace(u',', u' ');
    (prenom ? N(niveau).Prenom : N(niveau).Nom) = t;
}

void ChangerVille(int16_t niveau, const QString& texte)
{
    Rendre(niveau);
    ChampsNiveau& c = N(niveau);
    QString t = texte;
    t.replace(u',', u' ');
    // A new town is being typed where the box held almost nothing: the coordinates left there
    // belong to no town any more, and wait for the search of the new one.
    if (t != c.Ville && c.VilleAuto && c.Ville.trimmed().size() < 2) {
        c.LegendeLat.clear();
        c.TagLat.clear();
        c.LegendeLon.clear();
        c.TagLon.clear();
    }
    if (t != c.Ville) VilleModifieeNiveau[size_t(niveau)] = true;
    c.Ville = t;
}

void QuitterVille(int16_t niveau)
{
    Rendre(niveau);
    if (VilleModifieeNiveau[size_t(niveau)] || N(niveau).Ville != VilleNiveau[size_t(niveau)])
        VilleARechercherNiveau[size_t(niveau)] = true;
}

void DateAvantLieu(int16_t niveau)
{
    Rendre(niveau);
    const ChampsNiveau& c = Niveau();
    const bool ville = c.VilleActive || !c.Zone.isEmpty();
    S0A::AfficherMessageSaisie(Ressources::Texte(ville ? 2217 : 4872), kCouleurBleue);
    S0A::PlacerFlecheControle(ville ? QStringLiteral("CmdVil") : QStringLiteral("CmdPay"));
    FormulaireSaisie.Focus = ville ? QStringLiteral("CmdVil") : QStringLiteral("CmdPay");
    FormulaireSaisie.IndexFocus = niveau;
}

void QuitterDate(int16_t niveau)
{
    Rendre(niveau);
    Ete::CalculerDecalageUT();
    // Place or no place, a day its month does not have is refused on leaving the box.
    S0A::RefuserJourHorsDuMois();
}

namespace {

// A coordinate text of a place line put into the current level: 1 longitude, 2 latitude.
void RemplirCoordonnee(int16_t genre, const QString& texte)
{
    ChampsNiveau& c = Niveau();
    QString t = texte.trimmed();
    if (genre == 1) {
        if (t.endsWith(u'.')) {
            t.chop(1);
            c.VilleAuto = false;
        }
        float v = 0;
        bool heures = false;
        if (FC::LireLongitude(t, v, heures)) {
            if (heures) c.EnHeures = true;
            S0A::AfficherCoordonnee(2, v);
        }
    } else {
        double v = 0;
        if (FC::LireLatitude(t, v)) S0A::AfficherCoordonnee(1, v);
    }
}

void ReglerHeures(bool heures)
{
    if (Niveau().EnHeures == heures) return;
    CliquerHeures(Courant(), heures);
}

}  // namespace

void CliquerHeures(int16_t niveau, bool heures)
{
    Rendre(niveau);
    ChampsNiveau& c = N(niveau);
    c.EnHeures = heures;
    // The longitude's tag passes to the other unit; the caption and its tool tip follow it.
    QString legende, tag;
    S0A::TexteCoordonnee(heures, c.TagLon, legende, tag);
    c.TagLon = tag;
    S0A::LegendesCoordonnees(true, legende);
}

void CliquerEte(int16_t niveau)
{
    Rendre(niveau);
    // Without a country the level is told so (and the zone button takes the focus).
    const QString pays = S0A::GetPays();
    if (!pays.isEmpty() && servicesAtlas.AideHeureEtePays) servicesAtlas.AideHeureEtePays(pays);
}

void Installer()
{
    servicesSaisie.AfficherMessageSaisie = [](const QString& t, int32_t c) { S0A::AfficherMessageSaisie(t, c); };
    servicesSaisie.AfficherCoordonnee = [](int16_t genre, double v) { S0A::AfficherCoordonnee(genre, v); };
    servicesSaisie.GetPays = [] { return S0A::GetPays(); };
    servicesSaisie.GetTextePays = [] { return S0A::GetTextePays(); };
    servicesSaisie.GetTexteZone = [] { return S0A::GetTexteZone(); };
    servicesSaisie.LireCoordonneesForm = [] { S0A::LireCoordonneesForm(); };
    servicesSaisie.ViderNotes = [] { S0A::ViderNotes(); };
    servicesSaisie.MenuTypeDecalage = [](int16_t) {
        S0A::AfficherEtatDecalage();
        S0A::AfficherTypeDecalage();
    };
    servicesSaisie.AfficherHeureUT = [](bool forcer) { S0A::AfficherDateUT(forcer); };
    servicesSaisie.AfficherEtatDecalage = [] { S0A::AfficherEtatDecalage(); };
    servicesSaisie.IndexPays = [](int16_t, const QString& nom) {
        QString t = nom;
        t.remove(QStringLiteral(" >>"));
        return static_cast<int16_t>(GroupesPaysNoms.indexOf(S0A::NormaliserNomPays(t)));
    };
    servicesSaisie.TagDecalageAuto = [] { return Niveau().TagDecalageAuto; };
    servicesSaisie.SetTagDecalageAuto = [](const QString& t) {
        Niveau().TagDecalageAuto = t;
        S0A::AfficherTypeDecalage();
    };
    servicesSaisie.SetValeurDecalageAuto = [](int16_t v) { CliquerDecalageAuto(Courant(), v != 0); };
    servicesSaisie.TexteVille = [] { return Niveau().Ville; };
    servicesSaisie.SetTexteZone = [](const QString& z) { Niveau().Zone = z; };
    servicesSaisie.LegendeHeureUT = [] { return Niveau().LegendeUT; };
    servicesSaisie.LegendeNiveau = [] { return FormulaireSaisie.Titres[size_t(Courant())]; };
    servicesSaisie.LegendeSaisieSimplifiee = [] { return Ressources::Texte(SaisieSimplifiee ? 4871 : 4837); };
    servicesSaisie.FocusBoutonZone = [] {
        if (!Niveau().ZoneVisible) return false;
        FormulaireSaisie.Focus = QStringLiteral("CmdZon");
        FormulaireSaisie.IndexFocus = Courant();
        return true;
    };

    servicesAtlas.BaseCochee = [] { return Niveau().Base; };
    servicesAtlas.VilleAtlasCochee = [] { return Niveau().VilleAuto; };
    servicesAtlas.HeuresCochees = [] { return Niveau().EnHeures; };
    servicesAtlas.SetHeuresCochees = [](bool h) { ReglerHeures(h); };
    servicesAtlas.SetTexteVille = [](const QString& v) { Niveau().Ville = v; };
    servicesAtlas.TexteZone = [] { return Niveau().Zone; };
    servicesAtlas.TagLatitude = [] { return Niveau().TagLat; };
    servicesAtlas.TagLongitude = [] { return Niveau().TagLon; };
    servicesAtlas.RemplirChampsDepuisLigne = [](int16_t genre, const QString& t) { RemplirCoordonnee(genre, t); };
    servicesAtlas.AppliquerVilleChoisie = [](const QString& l) { GestionSaisie::AppliquerVilleChoisie(l, true, true); };
    servicesAtlas.ReinitialiserRecherche = [] {
        const size_t l = size_t(Courant());
        VilleModifieeNiveau[l] = false;
        VilleARechercherNiveau[l] = false;
        VilleNiveau[l] = Niveau().Ville;
    };
    // A town typed in the atlas's list chooser is saved into the user's place file.
    servicesAtlas.ConstruireLigneCarteAvecVille = [] { S0A::EnregistrerVilleNiveau(); };
    // A chart chosen by the name search goes into the level's fields as a chart line is shown.
    ServicesRechercheSaisie.AfficherLigneCarteForm = [](int32_t index) { S0A::AfficherLigneCarteForm(false, index); };
    servicesAtlas.MessageVilleTrouvee = [](const QString& ville, const QString& source) {
        return S0A::MessageVilleTrouvee(ville, source);
    };
}

bool ServicesInstalles()
{
    return servicesSaisie.AfficherMessageSaisie && servicesSaisie.AfficherCoordonnee && servicesSaisie.GetPays &&
           servicesSaisie.LireCoordonneesForm && servicesSaisie.AfficherHeureUT && servicesSaisie.TagDecalageAuto &&
           servicesAtlas.AppliquerVilleChoisie && servicesAtlas.RemplirChampsDepuisLigne &&
           servicesAtlas.ReinitialiserRecherche;
}

}  // namespace Saisie
