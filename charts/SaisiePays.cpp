// The country and zone of an entry level: the country and zone lists, the search of the places
// that contain a text, the reaction to a new zone text, the simplified form's two place rows, the
// key filter of the full form's place boxes, and the summer-time group tables of the atlas index.

#include "charts/FlecheSaisie.h"
#include "charts/Saisie.h"
#include "charts/SaisieNiveaux.h"

#include "atlas/Atlas.h"
#include "atlas/AtlasSaisie.h"
#include "atlas/EtatSaisie.h"
#include "atlas/PaysEte.h"
#include "atlas/ServicesSaisie.h"
#include "charts/LigneCarte.h"
#include "core/FC.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "options/Options.h"

#include <array>

namespace {

using Ressources::Texte;

using SaisieNiveaux::Courant;
using SaisieNiveaux::N;
using SaisieNiveaux::Enreg;
using SaisieNiveaux::Focus;

// The upper key of a text: trimmed, upper case, without accents.
QString Cle(const QString& t) { return MiseEnForme::SansAccents(0, t.trimmed()).toUpper(); }

// The list chooser, or nothing chosen when no chooser is installed.
S0A::ResultatChoix Choisir(const S0A::DemandeChoix& d)
{
    if (servicesEntree.ChoisirListe) return servicesEntree.ChoisirListe(d);
    return {};
}

S0A::DemandeChoix DemandePays(int16_t mode, const QString& titre, int16_t largeur, const QStringList& elements)
{
    S0A::DemandeChoix d;
    d.mode = mode;
    d.listeActive = 0;
    d.genre = 2;
    d.legende = titre;
    d.largeur = largeur;
    d.elements = elements;
    d.simplifiee = SaisieSimplifiee;
    // The chooser's own search refills its list with the places that contain its text.
    d.rechercher = [](int16_t m, const QString& texte) { return GestionSaisie::TrouverPays(m, texte); };
    return d;
}

}  // namespace

namespace S0A {

void OublierLieu()
{
    const size_t l = size_t(Courant());
    IndexPaysNiveau[l] = -1;
    PremierEnregAtlas[l] = 0;
    CodePaysAtlas[l] = -1;
}

void AfficherPaysZone(const QString& texte)
{
    QString pays, zone;
    SeparerPaysZone(texte, pays, zone);
    ChampsNiveau& c = Saisie::Niveau();
    c.Pays = pays;
    c.Zone = zone;
    if (SaisieSimplifiee) SaisieSimpl::MajLigneZone();
}

QString AnalyserZoneSaisie()
{
    ChampsNiveau& c = Saisie::Niveau();
    c.InfoBulleZoneRecherche = Ressources::TexteParametres(4330, QStringList{QStringLiteral("|1"), c.Zone});
    QString texte = Cle(c.Zone), noms;
    ChercherPaysRegion(texte, noms);
    // The town button now offers the towns of the zone.
    c.LegendeVille = Texte(3216) + QStringLiteral("...");
    c.InfoBulleVille = Ressources::TexteMenu(3588, 0);
    const qsizetype barre = noms.indexOf(u'|');
    return barre < 0 ? noms : noms.left(barre);
}

QString LegendeBoutonZone(int32_t premiereRegion)
{
    int32_t texte = 4873;
    switch (premiereRegion) {
    case 9009: case 9213: case 9501: case 9550: texte = 4898; break;
    case 9038: case 9400: case 9747: texte = 4900; break;
    case 9076: texte = 4899; break;
    case 9696: case 9762: texte = 4901; break;
    default: break;
    }
    return Texte(texte) + QStringLiteral("...");
}

int FiltrerToucheLieu(int16_t niveau, int code, bool ville)
{
    // Copy, backspace, paste and cut pass untouched.
    if (code == 3 || code == 8 || code == 22 || code == 24) return code;
    NiveauxSaisie.NiveauSaisieCourant = niveau;
    const int16_t type = NiveauxSaisie.TypeSaisie;
    if (type == -1 || type == -2) {
        if (code == '+' && !ville) {
            Focus(QStringLiteral("Txts"), int16_t(niveau * 6 + S0A::CaseDateAuRang(0)));
            return 0;
        }
        if (code == '&') {
            if (ville) Focus(QStringLiteral("TxtZon"), niveau);
            else FocusPremierChamp();
            return 0;
        }
        if (code == '>' || code == '<') {
            // Level 0 and level 1 exchange the focus; level 2 has no other level to go to.
            if (niveau <= 1) Focus(ville ? QStringLiteral("TxtVil") : QStringLiteral("TxtZon"), int16_t(1 - niveau));
            return 0;
        }
    }
    const QString c = MiseEnForme::SansAccents(0, QString(QChar(code))).toUpper();
    const QChar k = c.isEmpty() ? QChar() : c[0];
    const bool passe = k.unicode() == 127 || k == u'/' || (k >= u'0' && k <= u'9') || (k >= u'A' && k <= u'Z') ||
                       k == u' ' || k == u'-' || (ville && (k == u'\'' || k == u'.'));
    if (!passe) return 0;
    if (ville) VilleModifieeNiveau[size_t(niveau)] = true;
    else OublierLieu();
    return code;
}

}  // namespace S0A

namespace GestionSaisie {

void ConstruireGroupesEte()
{
    if (!GroupesPaysNoms.isEmpty() && !GroupesPaysNoms.first().isEmpty()) return;
    Geo::ConstruireGroupes();
}

void ActiverDefilementDate()
{
    const int16_t l = Courant();
    PremiereCaseDate = int16_t(l * 6);
    ChampsNiveau& c = N(l);
    c.DatesActives = true;
    if (Enreg(l).Jour) {
        Focus(QStringLiteral("Txts"), int16_t(l * 6 + S0A::CaseDateAuRang(0)));
        S0A::ViderNotes();
        S0A::AfficherMessageSaisie(Texte(4870), kCouleurBleue);
        S0A::PlacerFlecheControle(QStringLiteral("Txts"));
    }
}

QStringList ListePays(int16_t mode, const QString& prefixe)
{
    QStringList r;
    if (mode == 3) {
        const QString p = prefixe.toUpper();
        for (const QString& nom : NomsPaysEte) {
            if (nom.isEmpty()) break;
            if (nom.startsWith(p)) r << nom;
        }
    } else {
        for (const QString& e : ListePaysEte) {
            if (e.isEmpty()) break;
            r << e;
        }
    }
    return r;
}

int SelectionnerDansListe(const QStringList& liste, const QString& marque, const QString& texte)
{
    // Compared through their keys: the list holds upper-case names, the text (a zone box, the
    // usual country) may be typed in any case and with accents.
    QStringList cles;
    for (const QString& e : liste) {
        QString t = e;
        if (marque == QLatin1String(" >>")) {
            t.remove(QStringLiteral(" >>"));
        } else {
            const qsizetype p = t.indexOf(marque);
            if (!marque.isEmpty() && p >= 0) t = t.left(p);
        }
        cles << Cle(t);
    }
    const QString k = Cle(texte);
    // The entry of the text itself, then the first that begins with it: the list follows the order
    // of the country numbers, which is not the alphabetical order of every language.
    if (!k.isEmpty()) {
        if (const qsizetype i = cles.indexOf(k); i >= 0) return int(i);
        for (int i = 0; i < cles.size(); ++i)
            if (cles[i].startsWith(k)) return i;
    }
    for (int i = 0; i < cles.size(); ++i)
        if (cles[i] >= k) return i;
    return -1;
}

QString ChoisirPaysListe(int16_t mode, const QString& prefixe, const QString& titre, const QString& courant)
{
    const QStringList liste = ListePays(mode, prefixe);
    const QString c = courant.isEmpty() ? OptStr[1] : courant;
    S0A::DemandeChoix d = DemandePays(mode, Ressources::NettoyerLibelle(titre), 30, liste);
    d.indexInitial = SelectionnerDansListe(liste, QStringLiteral(" >>"), c);
    const S0A::ResultatChoix r = Choisir(d);
    DialogueAnnule = r.annule;
    QString reponse = r.annule ? QString() : r.tag;
    const qsizetype p = reponse.indexOf(QStringLiteral("  "));
    if (p >= 0) reponse = reponse.left(p);
    return reponse;
}

QStringList TrouverPays(int16_t mode, const QString& texte)
{
    const QString cle = Cle(texte);
    if (cle.isEmpty()) return {};
    // A name is found by its own words, else by the names the other languages give the place
    // ("NEW YORK" finds "USA NUEVA YORK" in Spanish). The places where the text begins a word come
    // first: when there are any, the places that only hold the text inside a word ("RUSA" for
    // "USA") are left out. Four ranks: a word of the name, a word of another language's name,
    // inside the name, inside another language's name; the best rank found is offered.
    std::array<QStringList, 4> rangs;
    const auto rang = [&cle](const QString& nom) {
        const QString k = Cle(nom);
        int r = 2;
        for (qsizetype p = k.indexOf(cle); p >= 0; p = k.indexOf(cle, p + 1)) {
            if (p == 0 || !k.at(p - 1).isLetterOrNumber()) return 0;
            r = 1;
        }
        return r;
    };
    const auto trier = [&](const QString& ligne, const QString& nom, const QStringList& autres) {
        const int propre = rang(nom);
        int autre = 2;
        if (propre != 0)
            for (const QString& a : autres) autre = std::min(autre, rang(a));
        if (propre == 0) rangs[0] << ligne;
        else if (autre == 0) rangs[1] << ligne;
        else if (propre == 1) rangs[2] << ligne;
        else if (autre == 1) rangs[3] << ligne;
    };
    const QString p = Saisie::Niveau().Pays.trimmed();
    if (mode == 3 || (mode == 2 && p.isEmpty())) {
        const QString prefixe = Cle(p);
        for (int i = 0; i < kMaxPaysEte; ++i) {
            const QString& nom = NomsPaysEte[size_t(i)];
            if (nom.isEmpty()) break;
            if (SaisieSimplifiee && !prefixe.isEmpty()) {
                // Only the regions of the chosen country, matched in their region part.
                const QString n = Cle(nom);
                if (n.left(prefixe.size()) != prefixe) continue;
                QStringList autres;
                for (const QString& a : S0A::NomsAutresLangues(i)) {
                    // The region part of the other names: what follows their country's own words.
                    const qsizetype blanc = a.indexOf(u' ');
                    if (blanc > 0) autres << a.mid(blanc + 1);
                }
                trier(nom, n.mid(prefixe.size()), autres);
            } else {
                trier(nom, nom, S0A::NomsAutresLangues(i));
            }
        }
    } else {
        for (const QString& e : ListePaysEte) {
            if (e.isEmpty()) break;
            trier(e, QString(e).remove(QStringLiteral(" >>")), S0A::NomsAutresLanguesLigne(e));
        }
    }
    for (const QStringList& r : rangs)
        if (!r.isEmpty()) return r;
    return {};
}

void ChercherPaysSaisie(int16_t mode, bool remplirSeulement, const QString& texte, int16_t niveau)
{
    DialogueAnnule = false;
    NiveauxSaisie.NiveauSaisieCourant = std::clamp<int16_t>(niveau, 0, 2);
    S0A::ViderNotes();
    const QString cle = Cle(texte);
    if (cle.isEmpty()) {
        S0A::AfficherMessageSaisie(Ressources::TexteParametres(4331, QStringList{QStringLiteral("|1"), Texte(2192)}),
                                   kCouleurMagenta);
        return;
    }
    ChampsNiveau& c = Saisie::Niveau();
    const bool avecPays = !c.Pays.trimmed().isEmpty();
    const QStringList trouves = TrouverPays(mode, texte);
    if (remplirSeulement) return;
    if (trouves.isEmpty()) {
        S0A::AfficherMessageSaisie(Ressources::TexteParametres(4332, QStringList{QStringLiteral("|1"), cle}),
                                   kCouleurMagenta);
        return;
    }
    QString reponse;
    if (trouves.size() == 1) {
        reponse = trouves.first();
    } else {
        const S0A::ResultatChoix r = Choisir(DemandePays(mode, Texte(2192), 28, trouves));
        DialogueAnnule = r.annule;
        if (r.annule) return;
        reponse = r.tag;
    }
    if (reponse.isEmpty()) return;
    S0A::OublierLieu();
    bool zoneAussi = false;
    if (mode == 2 && avecPays) {
        c.Pays = reponse;
        if (SaisieSimplifiee) SaisieSimpl::MajLigneZone();
        zoneAussi = true;
    } else if (mode == 2) {
        S0A::AfficherPaysZone(reponse);
    } else {
        c.Zone = reponse;
        if (!SaisieSimplifiee) c.Pays = S0A::AnalyserZoneSaisie();
    }
    ActiverSaisieZone(zoneAussi);
}

void ActiverSaisieZone(bool zoneAussi)
{
    const int16_t l = Courant();
    const ChampsNiveau& c = N(l);
    const EnregNiveauSaisie& e = Enreg(l);
    if (zoneAussi && c.ZoneVisible && (e.Pays || e.DecalageAuto)) {
        Focus(QStringLiteral("CmdZon"), l);
        return;
    }
    if (e.Ville) Focus(QStringLiteral("CmdVil"), l);
}

}  // namespace GestionSaisie

namespace SaisieSimpl {

void MajLigneZone()
{
    const int16_t l = Courant();
    ChampsNiveau& c = N(l);
    const EnregNiveauSaisie& e = Enreg(l);
    const int16_t i = GestionSaisie::IndexPays(true, c.Pays);
    if (!ChargementEnCours)
        c.ZoneVisible = i != -1 && (e.Pays || e.DecalageAuto) && !(l == 2 && S0A::GetDernierNiveauSaisie() < 2);
    if (!c.Zone.isEmpty() && (i == -1 || GestionSaisie::IndexPays(true, c.Zone) != i)) c.Zone.clear();
    if (i != -1) c.LegendeZone = S0A::LegendeBoutonZone(PremierPaysGroupe[size_t(i - 1)]);
}

void ChoisirVilleNiveau()
{
    GestionSaisie::ChercherVilleNiveau();
    GestionSaisie::ActiverDefilementDate();
}

void ChoisirPaysOuZone(int16_t mode, const QString& texte, const QString& titre, const QString& courant)
{
    const int16_t l = Courant();
    ChampsNiveau& c = N(l);
    QString r = GestionSaisie::ChoisirPaysListe(mode, texte, titre, courant);
    if (mode == 3 && (r.contains(AtlasAide::kParagraphe) || r.contains(QStringLiteral(": ")))) {
        // A town line found by the chooser's own search: the town is applied at once.
        GestionSaisie::AppliquerVilleChoisie(r, true, true);
        r.clear();
        c.VilleActive = true;
        GestionSaisie::ActiverDefilementDate();
    }
    if (r.isEmpty()) return;
    if (r != texte) S0A::OublierLieu();
    if (mode == 3) {
        c.Zone = r;
    } else if (r.contains(QStringLiteral(" >>")) || !texte.isEmpty()) {
        c.Pays = QString(r).remove(QStringLiteral(" >>"));
        if (GestionSaisie::IndexPays(true, c.Pays) != -1) {
            MajLigneZone();
            // A divided country: its zone list opens at once.
            Saisie::CliquerZone(l);
            return;
        }
    } else {
        S0A::AfficherPaysZone(r);
        MajLigneZone();
    }
    N(0).BoutonDUTActif = true;
    if (!Enreg(l).Ville) {
        if (mode == 3 || !c.ZoneVisible) GestionSaisie::ActiverDefilementDate();
        return;
    }
    c.VilleActive = true;
    if (mode == 3) {
        GestionSaisie::ActiverDefilementDate();
    } else {
        S0A::ViderNotes();
        const QString bouton = c.LegendeVille.isEmpty() ? Texte(3216) : c.LegendeVille;
        S0A::AfficherMessageSaisie(
            Ressources::TexteParametres(4756, QStringList{QStringLiteral("|1"), Ressources::NettoyerLibelle(bouton)}),
            kCouleurBleue);
    }
    S0A::PlacerFlecheControle(QStringLiteral("CmdVil"));
    Saisie::CliquerVille(l);
}

}  // namespace SaisieSimpl

namespace Saisie {

void CliquerZone(int16_t niveau)
{
    NiveauxSaisie.NiveauSaisieCourant = niveau;
    ChampsNiveau& c = N(niveau);
    if (SaisieSimplifiee) {
        const QString pays = MiseEnForme::SansAccents(0, QString(c.Pays).remove(QStringLiteral(" >>")));
        const QString titre = c.LegendeZone.isEmpty() ? Texte(4873) : c.LegendeZone;
        SaisieSimpl::ChoisirPaysOuZone(3, pays, titre, c.Zone);
        S0A::AjouterFichierRecent(90, 99, S0A::TextePaysZone(c.Pays, c.Zone));
        return;
    }
    const QString avant = c.Zone;
    const QString r = GestionSaisie::ChoisirPaysListe(3, QString(), Texte(3215), c.Zone);
    // The recent countries keep the zone that the choice replaces.
    S0A::AjouterFichierRecent(90, 99, avant);
    if (r.isEmpty()) return;
    S0A::OublierLieu();
    ChangerZone(niveau, r);
    if (Enreg(niveau).Ville) Focus(QStringLiteral("CmdVil"), niveau);
}

void CliquerPays(int16_t niveau)
{
    NiveauxSaisie.NiveauSaisieCourant = niveau;
    ChampsNiveau& c = N(niveau);
    SaisieSimpl::ChoisirPaysOuZone(2, c.Pays, Texte(3215), c.Pays);
    S0A::AjouterFichierRecent(90, 99, c.Pays + QStringLiteral(" #"));
}

void CliquerRechercheZone(int16_t niveau)
{
    GestionSaisie::ChercherPaysSaisie(3, false, N(niveau).Zone, niveau);
}

void ChangerZone(int16_t niveau, const QString& texte)
{
    NiveauxSaisie.NiveauSaisieCourant = niveau;
    ChampsNiveau& c = N(niveau);
    c.Zone = texte;
    if (SaisieSimplifiee) return;
    // The hidden country box holds the country part of the zone.
    c.Pays = S0A::AnalyserZoneSaisie();
}

void QuitterZone(int16_t niveau)
{
    NiveauxSaisie.NiveauSaisieCourant = niveau;
    RecalculDecalageDiffere[size_t(niveau)] = true;
}

void CliquerVille(int16_t niveau)
{
    NiveauxSaisie.NiveauSaisieCourant = niveau;
    if (SaisieSimplifiee) {
        SaisieSimpl::ChoisirVilleNiveau();
    } else {
        GestionSaisie::RecalculerDecalageDiffere();
        GestionSaisie::ChercherVilleNiveau();
    }
    S0A::AjouterLieuRecent();
}

}  // namespace Saisie
