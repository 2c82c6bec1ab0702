/*
 * Fills up to three levels of entry boxes from chart slots or options, turns their texts into
 * dates, coordinates and UT offsets, and stores accepted levels back into the slots.
 * SaisirCommande chooses the entry and calls DebuterSaisie, which fills the levels; SaisirDonnees
 * shows the form through a callback and starts again after a switch of form or a map pick.
 * ValiderSaisie runs its checks over the entered levels before copying them to their slots. Many
 * helpers act on NiveauxSaisie.NiveauSaisieCourant, so callers set it first, and results travel
 * through globals such as JourSaisie, DecalageSaisie and the fields that GestionDate::GetDat0
 * leaves.
 */
#include "charts/FlecheSaisie.h"
#include "charts/Saisie.h"
#include "charts/LieuHabituelAttendu.h"
#include "charts/SaisieNiveaux.h"
#include "charts/MenusSaisie.h"
#include "charts/StylesSaisie.h"

#include "astro/AspectsVoisins.h"
#include "atlas/Atlas.h"
#include "atlas/AtlasSaisie.h"
#include "atlas/BaseEte.h"
#include "atlas/BaseVilles.h"
#include "charts/EtatCartes.h"
#include "atlas/EtatSaisie.h"
#include "atlas/Ete.h"
#include "atlas/Etendue.h"
#include "atlas/PaysEte.h"
#include "atlas/ServicesSaisie.h"
#include "atlas/ZvTemps.h"
#include "charts/DonneesCarte.h"
#include "charts/FichierNiveau.h"
#include "charts/GestFichiers.h"
#include "charts/LigneCarte.h"
#include "core/AdressesWeb.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/EntierSur.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/JeuxOptions.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"

#include <QDateTime>
#include <QFileInfo>
#include <cmath>

namespace {

using Ressources::Texte;

using SaisieNiveaux::Courant;
using SaisieNiveaux::N;
using SaisieNiveaux::Enreg;
using SaisieNiveaux::Focus;
using SaisieNiveaux::Bip;

// Without the service a line reads as empty text, so callers must accept an empty answer as well
// as a stored value.
QString LigneFichiers(int n)
{
    return OptionsVoisins::services.LigneFichiers ? OptionsVoisins::services.LigneFichiers(n) : QString();
}
// Without the service the value is dropped silently. Writing a line does not save the list; that
// takes a separate call to SauverFichiers.
void DefinirLigneFichiers(int n, const QString& v)
{
    if (OptionsVoisins::services.DefinirLigneFichiers) OptionsVoisins::services.DefinirLigneFichiers(n, v);
}
void SauverFichiers()
{
    if (OptionsVoisins::services.SauverFichiers) OptionsVoisins::services.SauverFichiers();
}

// Accepts "True" or "Vrai" in any letter case, or a text in which Vb::Val reads a nonzero number:
// "-1" counts as true and "0" as false.
bool LireBooleen(const QString& t)
{
    const QString s = t.trimmed();
    return s.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 ||
           s.compare(QStringLiteral("Vrai"), Qt::CaseInsensitive) == 0 || (Vb::Val(s) != 0);
}

// A chart slot's fixed-length text: up to its first NUL, trimmed.
QString Tronque(const QString& t)
{
    // When there is no NUL, indexOf gives -1 and the whole text is kept before the trim.
    const qsizetype p = t.indexOf(QChar(0));
    return (p < 0 ? t : t.left(p)).trimmed();
}


// Which commands leave fields out, and which fields.
enum Champ : uint32_t {
    // Each value is a single bit, so one mask can name several fields: cHeure | cMinute | cSeconde
    // is 64 + 128 + 256 = 448.
    cPays = 1, cVille = 2, cCoord = 4, cAnnee = 8, cMois = 16, cJour = 32, cHeure = 64, cMinute = 128,
    cSeconde = 256, cDecAuto = 512, cDecalage = 1024
};
// The mask lists what the level does not enter; ChoisirChampsNiveau clears those flags in the
// level's record.
struct ChampsCommande {
    std::initializer_list<int16_t> commandes;
    uint32_t champs;
};
// A mask of 0, as for 72, 74 and 604, is not the same as an absent command: a match alone already
// removes the chart file and the name. The search does not stop at the first match, so a command
// placed in two rows would take the mask of the later one.
const ChampsCommande kChampsCommandes[] = {
    {{33, 104}, cPays | cVille | cCoord | cMinute | cSeconde | cDecAuto},
    {{48, 50, 86, 115, 118, 333, 399}, cJour | cHeure | cMinute | cSeconde},
    {{49}, cMois | cJour | cHeure | cMinute | cSeconde},
    {{51, 369, 452, 494, 574}, cHeure | cMinute | cSeconde},
    {{72, 74, 604}, 0},
    {{78}, cAnnee | cMois | cJour | cHeure | cMinute | cSeconde | cDecAuto | cDecalage},
    {{83, 313, 616}, cMois | cJour | cHeure | cMinute | cSeconde},
    {{106, 305, 424, 444}, cPays | cVille | cCoord | cHeure | cMinute | cSeconde | cDecAuto},
    {{149, 150}, cCoord | cJour | cHeure | cMinute | cSeconde},
    {{310, 497}, cHeure | cMinute | cSeconde | cDecAuto},
    {{376}, cAnnee | cMois | cJour | cHeure | cMinute | cSeconde | cDecAuto},
    {{404}, cDecAuto},
    {{450}, cPays | cVille | cCoord | cJour | cHeure | cMinute | cSeconde | cDecAuto},
    {{593}, cPays | cVille | cCoord | cMois | cJour | cHeure | cMinute | cSeconde | cDecAuto},
};
// These commands have no row above because their mask depends on HeureNiveau2Copiee.
// ChoisirChampsNiveau tests this list after the table, and a match here replaces the mask found
// there.
const std::initializer_list<int16_t> kCommandesHeure = {40,  41,  66,  69,  71,  80,  89, 145,
                                                        319, 374, 407, 419, 523, 590, 620};

bool Parmi(int16_t c, std::initializer_list<int16_t> l)
{
    for (int16_t x : l)
        if (x == c) return true;
    return false;
}

// Without the service the answer is 0, the choice for which ChoisirChampsNiveau hides no place
// field.
int16_t ChoixLieu(int16_t slot) { return servicesEntree.ChoixLieu ? servicesEntree.ChoixLieu(slot) : 0; }

// The place choice of a slot for a level of `commande`: the choice that the parameters of another
// command left (a transit search at the usual place, then a couple study that asks the partner's
// chart without a parameters dialog) is not this level's, whose chart keeps its own place.
int16_t ChoixLieuCommande(int16_t slot, int16_t commande)
{
    // A recorded command of 0 means that none left the choice, and a slot outside 0 to 3 counts
    // the same way; both fall through to ChoixLieu. With 86 recorded, a level of command 86 gets
    // the slot's choice, while a level of command 399 gets 0.
    const int16_t donnePar = slot >= 0 && slot < 4 ? NiveauxSaisie.CommandeChoixLieu[size_t(slot)] : int16_t(0);
    return donnePar != 0 && donnePar != commande ? int16_t(0) : ChoixLieu(slot);
}


// Whole part, minutes and seconds of a value rounded to the second.
void DecouperSecondes(double valeur, int& d, int& m, int& s)
{
    // Half a second, 1/7200 of a unit, is added away from zero before the cuts, so that no part
    // can come out as 60: 1.99999 becomes 2.00013 and gives 2, 0, 0 instead of 1, 59, 60. The sign
    // is lost here; callers take the letter E, W, N or S from the value itself.
    double g = valeur + (valeur < 0 ? -1.0 : 1.0) / 7200.0;
    g = std::fabs(g);
    d = Vb::EntierTronque<int>(g);
    const double minutes = (g - d) * 60.0;
    m = Vb::EntierTronque<int>(minutes);
    s = Vb::EntierTronque<int>((minutes - m) * 60.0);
}

// Pads to two digits, so 7 gives "07". The tags depend on this width, because their minutes and
// seconds are read back by position.
QString Deux(int v) { return QString::number(v).rightJustified(2, u'0'); }

// The entry form's caption, the title of the boxes it shows.
QString LegendeFormulaire() { return Texte(2184).replace(QStringLiteral("&&"), QStringLiteral("&")); }

// "Day : Incorrect Date": a day its month does not have.
QString TexteJourIncorrect() { return Ressources::NettoyerLibelle(Texte(2199)) + QStringLiteral(" : ") + Texte(1548); }

// After VerifierAnneeHeure: the level enters its day and the date read back (JourDat) is not the
// typed day, which the conversion carried into the next month (31 April comes back as 1 May).
bool JourHorsDuMois(int16_t l)
{
    // JourDat must still belong to this level, so no other date conversion may come between. A
    // level that does not enter its day is not tested, since VerifierAnneeHeure has replaced that
    // day by a default.
    return Enreg(l).Jour && static_cast<float>(Vb::Val(N(l).Dates[0])) != JourDat;
}

}  // namespace

namespace Saisie {

// The result is a day number in universal time. The service may supply the instant in place of the
// computer's clock, and either one is converted to UTC before it is split.
double JourPresentUT()
{
    const QDateTime utc =
        (servicesEntree.InstantPresent ? servicesEntree.InstantPresent() : QDateTime::currentDateTimeUtc()).toUTC();
    // JourJ2000 counts from 0 h of the day and the time is added as a fraction: 18:00 adds 0.75.
    // Milliseconds are dropped.
    const QTime t = utc.time();
    return GestionDate::JourJ2000(0, float(utc.date().day()), float(utc.date().month()), float(utc.date().year())) +
           (t.hour() + t.minute() / 60.0 + t.second() / 3600.0) / 24.0;
}

// The reference belongs to the level that is current at the call; a later change of
// NiveauSaisieCourant does not move it.
ChampsNiveau& Niveau() { return N(Courant()); }

// Levels 0, 1 and 2 live in slots 0, 1 and 3. Slot 2 is passed over because CopierNiveauVersSlot
// writes the moment of level 1 there too. Arrays indexed by level and arrays indexed by slot
// therefore differ for level 2.
int16_t SlotDuNiveau(int16_t niveau) { return niveau == 2 ? 3 : niveau; }

// Tells whether the moment in a slot was left by another kind of entry: a person's chart, or the
// moment of a return while `commande` is no return. When the EstRevolution service is absent, a
// return's moment counts as left for any command.
bool MomentLaisse(int16_t slot, int16_t commande)
{
    if (slot < 0 || slot >= 4) return false;
    const size_t s = size_t(slot);
    if (NiveauxSaisie.PersonneSlot[s]) return true;
    return NiveauxSaisie.RetourSlot[s] && !(servicesEntree.EstRevolution && servicesEntree.EstRevolution(commande));
}

// Overwrites the slot with the present moment and returns the text to show the user. An empty text
// means that nothing was done, because the slot is outside 0 to 3 or the service is missing.
QString PrendreMomentPresent(int16_t slot, bool lieuNatal)
{
    if (slot < 0 || slot >= 4 || !servicesEntree.CopierMomentActuel) return {};
    const size_t s = size_t(slot);
    servicesEntree.CopierMomentActuel(slot);
    // The slot now holds neither a person nor a return, so MomentLaisse answers false for it until
    // a level is stored there again. ProposerMomentPrevision puts both marks back, as its entry
    // may still be cancelled.
    NiveauxSaisie.PersonneSlot[s] = false;
    NiveauxSaisie.RetourSlot[s] = false;
    if (!lieuNatal) return Texte(8995);
    // The place values are copied together and after the moment, so that the town's name, its
    // coordinates and the way its longitude is shown keep describing one place. The UT offset is
    // not among them.
    PaysSlot[s] = PaysSlot[0];
    ZoneSlot[s] = ZoneSlot[0];
    VilleSlot[s] = VilleSlot[0];
    LatitudeLieuSlot[s] = LatitudeLieuSlot[0];
    LongitudeLieuSlot[s] = LongitudeLieuSlot[0];
    LongitudeEnHeuresSlot[s] = LongitudeEnHeuresSlot[0];
    LieuAtlasSlot[s] = LieuAtlasSlot[0];
    return Ressources::TexteParametres(8994, {QStringLiteral("|1"), VilleSlot[0].trimmed()});
}

}  // namespace Saisie

namespace S0A {

// ---------------------------------------------------------------------------------------------------
// Levels
// ---------------------------------------------------------------------------------------------------

int16_t GetPremierNiveauSaisie()
{
    // With GetDernierNiveauSaisie this gives the inclusive range of levels that the OK and the
    // switch of form go through: type 3 is level 1 alone, 4 is level 2 alone, 5 is levels 1 and 2,
    // -1 is 0 and 1, -2 is 0 to 2.
    switch (NiveauxSaisie.TypeSaisie) {
    case 3: case 5: return 1;
    case 4: return 2;
    default: return 0;
    }
}

// An unlisted type gives -1, so a loop from the first to the last level runs zero times. Code that
// needs at least level 0 has to raise the result itself, as DebuterSaisie does for the seconds.
int16_t GetDernierNiveauSaisie()
{
    switch (NiveauxSaisie.TypeSaisie) {
    case 0: case 1: return 0;
    case 3: case -1: return 1;
    case 4: case 5: case -2: return 2;
    default: return -1;
    }
}

// Each field flag is -1 when the level enters the field and 0 when it does not; readers test for
// nonzero. Commande starts at 254, and DebuterSaisie offers the change between two and three
// levels only while level 0 still holds that value.
EnregNiveauSaisie InitNiveauSaisie(bool saisi)
{
    const int16_t v = saisi ? -1 : 0;
    EnregNiveauSaisie e;
    e.Fichier = e.Nom = e.Pays = e.Ville = e.Coordonnees = v;
    e.Annee = e.Mois = e.Jour = e.Heure = e.Minute = v;
    // After an interpretation text the seconds are not asked.
    const auto& estTexte = ASP::ServicesVoisinsAspects.EstCommandeTexte;
    e.Seconde = estTexte && estTexte(CommandePrecedente) ? 0 : v;
    e.DecalageAuto = e.Decalage = v;
    e.Commande = 254;
    e.ChoixLieu = 0;
    return e;
}

// Apart from the forced place and the recomputed Decalage, this only removes fields. It therefore
// expects a record fresh from InitNiveauSaisie: a second call on the same record would add its
// removals to those of the first.
void ChoisirChampsNiveau(int16_t niveau, int16_t commande, int16_t choixLieu)
{
    EnregNiveauSaisie& e = Enreg(niveau);
    e.Commande = commande;
    e.ChoixLieu = choixLieu;
    uint32_t sans = 0;
    bool trouve = false;
    for (const ChampsCommande& c : kChampsCommandes) {
        if (Parmi(commande, c.commandes)) {
            sans = c.champs;
            trouve = true;
        }
    }
    // The usual mask becomes cMinute | cDecAuto | cSeconde, 128 + 512 + 256 = 896, whatever the
    // table gave.
    if (Parmi(commande, kCommandesHeure)) {
        trouve = true;
        sans = cMinute | cDecAuto;
        // The mark is used up here: it is reset at once, so that a single preparation of level 1
        // leaves out the hour and the next one asks for it again.
        if (niveau == 1 && NiveauxSaisie.HeureNiveau2Copiee) {
            sans |= cHeure;
            NiveauxSaisie.HeureNiveau2Copiee = 0;
        } else {
            sans |= cSeconde;
        }
    }
    // A command found in either list describes a bare moment, so the file and name go even when
    // its mask is 0. A command found in neither keeps them.
    if (trouve) {
        e.Fichier = e.Nom = 0;
        auto oter = [&](uint32_t bit, int16_t& champ) { if (sans & bit) champ = 0; };
        oter(cPays, e.Pays);
        oter(cVille, e.Ville);
        oter(cCoord, e.Coordonnees);
        oter(cAnnee, e.Annee);
        oter(cMois, e.Mois);
        oter(cJour, e.Jour);
        oter(cHeure, e.Heure);
        oter(cMinute, e.Minute);
        oter(cSeconde, e.Seconde);
        oter(cDecAuto, e.DecalageAuto);
        oter(cDecalage, e.Decalage);
    }
    // Decalage follows from the three other flags and overrides what the mask did to it: command
    // 404 removes only DecalageAuto, yet loses Decalage as well. This has to stay above the place
    // choices below, which clear Pays but leave Decalage as computed here.
    e.Decalage = (e.Heure && e.DecalageAuto && e.Pays) ? -1 : 0;
    if (niveau == 1 && NiveauxSaisie.LieuNiveau2Force && FamilleTextes == -1) e.Pays = e.Ville = e.Coordonnees = -1;
    // The place choice has the last word: for these values the level enters no place, even if the
    // line above has just forced one.
    if (choixLieu == 1 || choixLieu == 2 || choixLieu == 9 || choixLieu == 10 || choixLieu == 11) {
        e.Pays = e.Ville = e.Coordonnees = 0;
        if (niveau == 2 && (choixLieu == 1 || choixLieu == 2)) e.DecalageAuto = 0;
    }
}

// Besides returning the three titles, this rebuilds the three level records, so any earlier choice
// of fields is lost at each call. The records are initialised before ChoisirChampsNiveau trims
// them.
std::array<QString, 3> GetLegendesNiveaux(bool legendesCommande)
{
    std::array<QString, 3> l;
    NiveauxSaisie.Niveaux[0] = InitNiveauSaisie(true);
    // Command 107 stands in neither field list, so level 0 loses its place through choice 2 but
    // keeps its file, name, date and time.
    if (CentreSlot[0] == 1 || CentreSlot[0] == 2) {
        if (servicesEntree.DefinirChoixLieu) servicesEntree.DefinirChoixLieu(0, 2);
        ChoisirChampsNiveau(0, 107, 2);
    }
    // For command 254 with FamilleTextes at -1, level 1 starts with no field at all.
    // ChoisirChampsNiveau can then give back only its place, when LieuNiveau2Force asks for it.
    NiveauxSaisie.Niveaux[1] = InitNiveauSaisie(!(CommandeCarte == 254 && FamilleTextes == -1));
    NiveauxSaisie.Niveaux[2] = InitNiveauSaisie(true);
    const int16_t type = NiveauxSaisie.TypeSaisie;
    const bool premierSecond = Parmi(CommandeCarte, {85, 96, 117, 565, 636, 637});
    const auto titre = GestionOptions::TitreCarte;
    if (type == -2 || type == -1 || type == 5) {
        if (legendesCommande) {
            if (type == -2 || type == 5) ChoisirChampsNiveau(2, CommandeNiveau3, ChoixLieu(3));
            ChoisirChampsNiveau(1, CommandeCarte, ChoixLieuCommande(1, CommandeCarte));
            // The number is only recorded. The row of 78 in kChampsCommandes is not applied, so
            // level 0 keeps its date and time; it does stop being 254, which hides the change of
            // the number of levels.
            NiveauxSaisie.Niveaux[0].Commande = 78;
            l[0] = Texte(premierSecond ? 1345 : 1087);
            l[1] = premierSecond ? Texte(1347) : TitreNiveau2;
            l[2] = TitreNiveau3;
        } else {
            l[0] = Texte(1456);
            l[1] = titre(1) + Texte(1457);
            l[2] = titre(2) + Texte(1457);
        }
    } else if (type == 0) {
        l[0] = Texte(1458);
    } else if (type == 1) {
        NiveauxSaisie.Niveaux[0].Commande = 78;
        l[0] = Ressources::NettoyerLibelle(Texte(1087));
    } else if (type == 3) {
        // For 310 and 404 the fields are those of the previous command, while the record is then
        // given the running command, the one later tested for being a return.
        if (CommandeCarte == 310 || CommandeCarte == 404) ChoisirChampsNiveau(1, CommandePrecedente, ChoixLieu(1));
        NiveauxSaisie.Niveaux[1].Commande = CommandeCarte;
        l[1] = CommandeCarte == 339 ? Texte(1334) : titre(1);
    } else if (type == 4) {
        NiveauxSaisie.Niveaux[2].Commande = 406;
        l[2] = titre(2);
    }
    return l;
}

void LegenderTroisNiveaux()
{
    // The caption names the number of levels that a click would lead to: with two levels shown
    // (type -1) it says 3, otherwise the 3 in the text is replaced by 2.
    const QString n = NiveauxSaisie.TypeSaisie == -1 ? QStringLiteral("3") : QStringLiteral("2");
    FormulaireSaisie.LegendeTroisNiveaux = Texte(2348).replace(u'3', n);
    FormulaireSaisie.InfoBulleTroisNiveaux = Ressources::TexteMenu(2348, 0);
}

void BasculerTroisNiveaux()
{
    // Type -2 becomes -1 and any other type becomes -2. DebuterSaisie is called without refilling,
    // so typed levels stay and only a level that was never filled is read from its slot.
    NiveauxSaisie.TypeSaisie = NiveauxSaisie.TypeSaisie == -2 ? -1 : -2;
    LegenderTroisNiveaux();
    DebuterSaisie(false, false, false);
    FlagAbandon = false;
}

void AfficherChampsNiveau(bool afficher)
{
    N(Courant()).Affiche = afficher;
}

namespace {

// Fills the current level when asked or never filled; false when the fill asked to stop.
bool RemplirSiDemande(int16_t niveau, bool remplir, int16_t mode)
{
    // Leaves `niveau` as the current level, which the fill needs. The caption of the offset button
    // serves as the mark of a filled level: AfficherEtatDecalage writes it during a fill, so an
    // empty one means that the level has not been through it.
    NiveauxSaisie.NiveauSaisieCourant = niveau;
    if (remplir || N(niveau).LegendeBoutonDUT.isEmpty()) RemplirSaisieDepuisCarte(mode, -1);
    return !FlagAbandon;
}

// A forecast level (a moment without names: a return, progressions, transits) whose slot still
// holds a person's chart (the partner of a couple study), or the moment of a return while the
// level's command is no return, does not take that moment for the forecast: the slot gets the
// present moment, at the natal place when the level enters a place.
// Returns what the level's message box tells the user, empty when the slot is left as it is.
QString ProposerMomentPrevision()
{
    const size_t s = size_t(Saisie::SlotDuNiveau(1));
    const EnregNiveauSaisie& e = Enreg(1);
    // A level that enters a name expects a person's chart in its slot, so nothing is proposed for
    // it. A command of 0 in the record stands for the command of the chart.
    if (e.Nom || !Saisie::MomentLaisse(int16_t(s), e.Commande != 0 ? e.Commande : CommandeCarte) ||
        !servicesEntree.CopierMomentActuel)
        return {};
    // The slot is put back should the entry be cancelled, and so is what it holds; the level
    // stored on OK says what the slot holds from then on.
    const bool personne = NiveauxSaisie.PersonneSlot[s], retour = NiveauxSaisie.RetourSlot[s];
    // The natal place is asked for only when the level enters coordinates; otherwise just the
    // moment is requested and the note is the shorter text.
    const QString note = Saisie::PrendreMomentPresent(int16_t(s), e.Coordonnees != 0);
    NiveauxSaisie.PersonneSlot[s] = personne;
    NiveauxSaisie.RetourSlot[s] = retour;
    return note;
}

}  // namespace

// Prepares the whole form. `remplir` reloads the shown levels from their slots, `effacementPermis`
// allows an empty natal level, and `legendesCommande` takes titles and fields from the running
// command. It returns early with FlagAbandon set when the offset warning is refused; the form is
// then not made visible, and SaisirDonnees restores the slots and calls this again.
void DebuterSaisie(bool remplir, bool effacementPermis, bool legendesCommande)
{
    // 1.
    FlagAbandon = false;
    VilleARechercherNiveau.fill(false);
    RemplissageLieuEnCours = false;
    // An OK stopped at a check and then cancelled left the form validating; the new entry is
    // not, or every offset found in it would write its moment into the message box instead of
    // the UT label.
    ValidationEnCours = false;
    // 2. The city database, looked up again at every start.
    CheminBaseVilles.clear();
    // With start code 100 the path stays empty. Otherwise the chosen folder wins when it really
    // holds the file, matched without regard to letter case, and the installed base is used if
    // not.
    if (CodeDemarrage != 100) {
        NomFichierCourant = BaseVilles::kNomBase;
        if (!DossierBaseVilles.isEmpty()) {
            const QString c =
                Dossiers::CheminSansCasse(GestFichiers::TerminerParBarre(DossierBaseVilles), BaseVilles::kNomBase);
            if (QFileInfo(c).isFile()) CheminBaseVilles = c;
        }
        if (CheminBaseVilles.isEmpty()) CheminBaseVilles = BaseVilles::CheminBaseInstallee();
    }
    // 3.
    GestionSaisie::ConstruireGroupesEte();
    // 4.
    FormulaireSaisie.Titres = GetLegendesNiveaux(legendesCommande);
    FormulaireSaisie.LieuSeul = false;
    // 5.
    ChargementEnCours = true;
    if (remplir) FormulaireSaisie.NouvelleFenetre = false;
    // 6.
    for (ChampsNiveau& c : FormulaireSaisie.Niveaux) c.CasesCachees = c.RecherchesCachees = false;
    S0A::AfficherMenusSaisie();
    // 7.
    const int16_t type = NiveauxSaisie.TypeSaisie;
    FormulaireSaisie.ContexteAide = type == 0 ? 7080 : 7051;
    // 8., 9.
    FormulaireSaisie.NouvelleFenetreVisible = type == -1 || type == -2;
    // The first button is always available and the second needs type -2, -1 or 1. The third needs
    // a chart entry that follows command 249 and a service that agrees to recalculate, so a
    // missing service turns it off.
    FormulaireSaisie.BoutonsOk = {true, type == -2 || type == -1 || type == 1,
                                  (type == -1 || type == -2) && CommandePrecedente == 249 &&
                                      servicesEntree.RecalculPossible && servicesEntree.RecalculPossible()};
    // 10.
    FormulaireSaisie.TroisNiveauxVisible = (type == -1 || type == -2) && NiveauxSaisie.Niveaux[0].Commande == 254;
    // 11.
    if (SaisieSimplifiee)
        for (int16_t l = 0; l <= std::max<int16_t>(0, GetDernierNiveauSaisie()); ++l) Enreg(l).Seconde = 0;
    // 12.
    LegenderTroisNiveaux();
    // 13.
    NiveauxSaisie.NiveauSaisieCourant = 0;
    IndexPaysNiveau[0] = -1;
    ChercherPaysEte(NomFrance);
    // The look-up only primes the summer-time search: level 0's own place is looked up again
    // (a toggle of levels does not refill the level).
    IndexPaysNiveau[0] = -1;
    // 14. The local sphere: slot 1 takes the place of slot 2.
    if (TypeDisposition == -2 && CommandeCarte == 490) {
        // Only the place moves. Slot 1 keeps its own date and UT offset, and this happens before
        // the fills below, which read the slots.
        LatitudeLieuSlot[1] = LatitudeLieuSlot[2];
        LongitudeLieuSlot[1] = LongitudeLieuSlot[2];
        LieuAtlasSlot[1] = LieuAtlasSlot[2];
        VilleSlot[1] = VilleSlot[2];
        ZoneSlot[1] = ZoneSlot[2];
        PaysSlot[1] = PaysSlot[2];
    }
    // 15.
    NiveauEnregistre = 0;
    // 16. - 18.
    bool effacer = false;
    // The natal data are erased automatically (the option of each form) only where the caller
    // allows it: a new chart's entry, never the change of a chart's data nor a switch of form.
    if (!SaisieSimplifiee) effacer = effacementPermis && LireBooleen(LigneFichiers(87));
    else effacer = effacementPermis && CodeDemarrage != 497 && LireBooleen(LigneFichiers(86));
    NiveauxSaisie.NiveauSaisieCourant = 0;
    AfficherChampsNiveau(type != 3 && type != 4 && type != 5);
    // Level 0 is filled even when it is not shown, because other levels read it:
    // VerifierAnneeHeure takes the natal day and month of a return from its boxes. Mode 1 empties
    // the level and mode 2 loads its slot.
    if (!RemplirSiDemande(0, remplir, effacer ? 1 : 2)) return;
    NiveauxSaisie.NiveauSaisieCourant = 1;
    AfficherChampsNiveau(type == -2 || type == -1 || type == 3 || type == 5);
    const QString proposition = N(1).Affiche ? ProposerMomentPrevision() : QString();
    // A proposal has just changed the slot, so the level is refilled even when the caller did not
    // ask for it; its boxes would otherwise still show the moment that was replaced.
    if (N(1).Affiche && !RemplirSiDemande(1, proposition.isEmpty() ? remplir : true, 2)) return;
    // Written after the fill, since RemplirSaisieDepuisCarte starts by clearing the messages.
    if (!proposition.isEmpty()) {
        NiveauxSaisie.NiveauSaisieCourant = 1;
        AfficherMessageSaisie(proposition, kCouleurNoire);
    }
    NiveauxSaisie.NiveauSaisieCourant = 2;
    AfficherChampsNiveau(type == -2 || type == 4 || type == 5);
    if (N(2).Affiche && !RemplirSiDemande(2, remplir, 2)) return;
    // 19.
    NiveauxSaisie.NiveauSaisieCourant = type == 3 ? 1 : type == 4 ? 2 : 0;
    // 20.
    ActualiserSaisieActivation = false;
    std::array<QString, 4> lignes, chemins;
    // Only the answer counts here: the two arrays are local and their content is dropped. Without
    // the service the answer is false.
    const bool temp = servicesEntree.TempDo0 && servicesEntree.TempDo0(true, lignes, chemins);
    if (!temp && effacementPermis) {
        // A first entry starts on an empty natal level; a switch of form or of the number of
        // levels keeps what the user typed.
        NiveauxSaisie.NiveauSaisieCourant = 0;
        RemplirSaisieDepuisCarte(1, 0);
    }
    if (type == 0) {
        // The usual place: only the place and the offset of level 0 are shown.
        NiveauxSaisie.NiveauSaisieCourant = 0;
        FormulaireSaisie.LieuSeul = true;
        // Mode 0 replaces what the fill above put into level 0 by the usual place of the options.
        RemplirSaisieDepuisCarte(0, 0);
    }
    // Level 1 or 2 stays current at this point only in the full form, for type 3 or 4, when the
    // TempDo0 service answered true. The other cases start on level 0.
    if (SaisieSimplifiee) {
        ActualiserSaisieActivation = true;
        NiveauxSaisie.NiveauSaisieCourant = 0;
    } else if (!temp || (type != 3 && type != 4)) {
        NiveauxSaisie.NiveauSaisieCourant = 0;
    }
    // 23.
    S0A::PreparerSaisieSimplifiee();
    // 24.
    {
        // The current level is saved around the colouring, so that a change made by that call
        // cannot alter where the entry starts.
        const int16_t courant = NiveauxSaisie.NiveauSaisieCourant;
        AppliquerCouleursSaisie(0);
        NiveauxSaisie.NiveauSaisieCourant = courant;
    }
    // 25.
    S0A::EmpilerBoutonsInit();
    // 26.
    AlertesCoordonnees = 0;
    ChargementEnCours = false;
    FormulaireSaisie.Visible = true;
}

// ---------------------------------------------------------------------------------------------------
// Filling a level
// ---------------------------------------------------------------------------------------------------

void ActiverChampsSaisie(bool actif)
{
    const int16_t l = Courant();
    // A level that already names a zone keeps its town button in the state it had.
    if (N(l).Zone.trimmed().isEmpty()) N(l).VilleActive = actif;
    // The date boxes are numbered through the levels, six for each: level 1 starts at 6 and level
    // 2 at 12. FocusPremierChamp uses the same numbering.
    PremiereCaseDate = int16_t(l * 6);
    N(l).DatesActives = actif;
    N(l).BoutonDUTActif = actif;
}

namespace {

void ViderDates(ChampsNiveau& c)
{
    for (QString& d : c.Dates) d.clear();
}

// Sets CasDutAuto by program; its reaction runs only when asked (ReglageCasDutAuto off).
void EcrireCasDutAuto(bool coche, bool reaction)
{
    ChampsNiveau& c = Saisie::Niveau();
    // The reaction depends on a real change. Mode2 relies on this: it first unchecks the box under
    // ReglageCasDutAuto, so that checking it again is a change and has the offset computed.
    const bool change = c.DecalageAuto != coche;
    c.DecalageAuto = coche;
    if (change && reaction && !ReglageCasDutAuto) Saisie::CliquerDecalageAuto(Courant(), coche);
}

// The date and time boxes of a level from a day number in legal time, in a calendar (GetDat0's
// globals are left at that moment); the hour, minute and second boxes only when asked.
void EcrireDates(ChampsNiveau& c, double local, int16_t calendrier, bool heure)
{
    // The boxes show the moment to the nearest second; the moment itself is rounded, so that a
    // time within half a second of midnight shows the next day.
    if (heure) local = std::round(local * 86400.0) / 86400.0;
    // All the boxes are filled from the one conversion made here, so no other date call may come
    // between this line and the reading of HeureDat.
    GestionDate::GetDat0(-2, calendrier, local);
    c.Dates[0] = MiseEnForme::FormatJour();
    c.Dates[1] = MiseEnForme::FormatMois(-1, 1);
    c.Dates[2] = MiseEnForme::FormatAnnee();
    // Without the hour the three time boxes are left as they are; Mode2 empties them itself for a
    // chart without a time.
    if (!heure) return;
    const double h = HeureDat;
    // The small addition makes up for binary rounding before the cut: 13.99999999 h is 50399.99996
    // s, which would be cut to 13:59:59; with 0.0005 added it becomes 50400 and shows 14:00:00.
    const int total = static_cast<int>(h * 3600.0 + 0.0005);
    c.Dates[3] = Deux(total / 3600);
    c.Dates[4] = Deux(total / 60 % 60);
    c.Dates[5] = Deux(total % 60);
}

// The UT offset of the usual place at a moment given in universal time, by the default offset
// kind of the options. The automatic kinds look the offset up for the local moment that it
// makes itself (twice, so that the hour after a change of legal time is read on the right side).
float DecalageLieuHabituel(double jourUT)
{
    // The usual place being edited keeps its own stored offset. In the other cases the result may
    // be 99, which stands for no known offset and which the caller must handle.
    if (NiveauxSaisie.TypeSaisie == 0) return OptSimple[3];
    float decalage = Ete::DecalageUTParDefaut();
    const int16_t genre = GetCodeDecalage(OptStr[5]);
    if (genre != 1 && genre != 5) return decalage;
    float essai = decalage == 99.0f ? OptSimple[3] : decalage;
    // Each pass looks up with the local time that the previous offset gives. For 12:00 UT and a
    // first guess of 1 h the look-up is made for 13:00; if it answers 2 h, the second is made for
    // 14:00. A look-up that answers 99 gives up and returns the default offset.
    for (int passe = 0; passe < 2; ++passe) {
        double local = jourUT + essai / 24.0;
        float trouve = Ete::DecalageUTCarte(OptStr[6], local, Courant());
        if (trouve == 99.0f) return decalage;
        // Kind 5 keeps a fixed standard zone, so only the summer time comes from the look-up and
        // is added to the zone stored in the options.
        if (genre == 5) trouve = TempsEte().GetSummerTime() + OptSimple[3];
        essai = trouve;
    }
    DecalageSaisie = essai;
    return essai;
}

// Fills the current level with the usual place of the options and the present moment. The chart
// slots are not read.
void Mode0()
{
    const int16_t l = Courant();
    ChampsNiveau& c = N(l);
    NiveauNouveau[size_t(l)] = false;
    c.Nom.clear();
    c.Prenom.clear();
    // This changes the options themselves: an empty country takes the text of the zone. The two
    // are then equal, and SeparerPaysZone splits that text into its parts.
    if (OptStr[1].isEmpty()) OptStr[1] = OptStr[6];
    QString pays = OptStr[1], zone = OptStr[6];
    if (pays.compare(zone, Qt::CaseInsensitive) == 0) {
        SeparerPaysZone(OptStr[1], pays, zone);
        // The simplified form shows a zone only when it differs from the country, so an equal one
        // is emptied and its row stays hidden.
        if (SaisieSimplifiee && zone.compare(pays, Qt::CaseInsensitive) == 0) zone.clear();
        c.ZoneVisible = !zone.isEmpty() && (Enreg(l).Pays || Enreg(l).DecalageAuto);
    }
    c.Pays = pays;
    c.Zone = zone;
    c.Ville = OptStr[2];
    PremiereCaseDate = int16_t(l * 6);
    // The present instant is read in universal time and shown in the legal time of the usual
    // place, with the offset that its rules give at that instant (not the computer's own zone).
    const double jourUT = Saisie::JourPresentUT();
    const float decalage = DecalageLieuHabituel(jourUT);
    // An unknown offset, 99, is replaced by the stored offset of the usual place; used as it is,
    // it would move the shown time by more than four days.
    EcrireDates(c, jourUT + (decalage == 99.0f ? OptSimple[3] : decalage) / 24.0, 0, true);
    c.TagHeure = QStringLiteral("0");
    c.TagDecalageAuto = OptStr[5];
    ReglageCasDutAuto = true;
    const QString code = OptStr[5];
    bool automatique = true;
    if (!SaisieSimplifiee) {
        // The box is unchecked only when the number of the kind lies between 2 and 7 and its text
        // is one of the six codes. Any other content of the option counts as automatic.
        automatique = !Parmi(GetCodeDecalage(code), {2, 3, 4, 5, 6, 7}) ||
                      !(code == QLatin1String("NH") || code == QLatin1String("UT") || code == QLatin1String(".") ||
                        code == QLatin1String("%") || code == QLatin1String("LMT") || code == QLatin1String("ALT"));
        EcrireCasDutAuto(automatique, false);
    }
    ReglageCasDutAuto = false;
    DecalageSaisie = decalage;
    AfficherCoordonnee(3, DecalageSaisie);
    c.VilleAuto = true;
    // Must be set before the longitude is written below, since AfficherCoordonnee reads it to
    // choose between hours and degrees.
    c.EnHeures = OptInt[40] == 1;
    AfficherCoordonnee(1, OptSimple[2]);
    AfficherCoordonnee(2, OptSimple[1]);
    c.Sexe = 2;
    for (QString& s : c.Codes) s.clear();
    c.Informations.clear();
    if (automatique && NiveauxSaisie.TypeSaisie != 0) {
        ChercherPaysEte(c.Zone.trimmed());
        // In the full form the box already stands checked, so this call sees no change and runs no
        // reaction. In the simplified form the reaction runs if the box was off before.
        if (IndexPaysNiveau[size_t(l)] != -1) EcrireCasDutAuto(true, true);
    }
    if (SaisieSimplifiee) ActiverChampsSaisie(true);
    AfficherEtatDecalage();
}

// Empties the current level for a new chart. EffacementNiveau is raised for the whole of the
// clearing and lowered as the last step.
void Mode1()
{
    const int16_t l = Courant();
    ChampsNiveau& c = N(l);
    NiveauNouveau[size_t(l)] = true;
    EffacementNiveau = true;
    DossierCourant.clear();
    NomFichierCourant.clear();
    AfficherFichierCarte(l, LigneFichiers(10).trimmed(), LigneFichiers(0).trimmed());
    // The slot's chart number is kept only when the file shown holds at least that many charts.
    if (c.MaxCartes >= NumeroCarteSlot[size_t(l)]) c.NumeroCarte = NumeroCarteSlot[size_t(l)];
    AjouterFichierCartesRecent();
    c.Nom.clear();
    c.Prenom.clear();
    c.Pays.clear();
    c.Zone.clear();
    c.Ville.clear();
    ViderDates(c);
    PremiereCaseDate = int16_t(l * 6);
    c.TagHeure = QStringLiteral("0");
    ReglageCasDutAuto = true;
    // The box has to be checked before ViderTypeDecalageAuto, which clears the kind of offset only
    // for a checked box. It is set directly, under ReglageCasDutAuto, so that no offset is
    // computed for an empty level.
    c.DecalageAuto = true;
    ReglageCasDutAuto = false;
    ViderTypeDecalageAuto();
    AfficherEtatDecalage();
    c.LegendeDUT.clear();
    c.TagDUT.clear();
    c.LegendeUT.clear();
    c.VilleAuto = true;
    c.EnHeures = OptInt[40] == 1;
    c.LegendeLat.clear();
    c.TagLat.clear();
    c.LegendeLon.clear();
    c.TagLon.clear();
    c.Sexe = 2;
    for (QString& s : c.Codes) s.clear();
    c.Informations.clear();
    if (SaisieSimplifiee) {
        // No country: the simplified form's zone row stays hidden until a divided country is chosen.
        c.ZoneVisible = false;
        ActiverChampsSaisie(false);
    }
    EffacementNiveau = false;
}

// False when the user cancelled the offset warning.
bool Mode2()
{
    const int16_t l = Courant();
    // `s` indexes what belongs to the chart and `l` the working values of the level. They differ
    // for level 2, whose chart is in slot 3.
    const size_t s = size_t(Saisie::SlotDuNiveau(l));
    ChampsNiveau& c = N(l);
    NiveauNouveau[size_t(l)] = false;
    QString nom, dossier;
    GestFichiers::SeparerChemin(FichierCarteSlot[s], nom, dossier);
    NomFichierCourant = nom;
    DossierCourant = dossier;
    AjouterFichierCartesRecent();
    AfficherFichierCarte(l, dossier, nom);
    auto lire = [&](QString& n, QString& p, QString& pa, QString& z, QString& v) {
        n = Tronque(NomSlot[s]);
        p = Tronque(PrenomSlot[s]);
        pa = Tronque(PaysSlot[s]);
        z = Tronque(ZoneSlot[s]);
        v = Tronque(VilleSlot[s]);
    };
    QString tNom, tPrenom, tPays, tZone, tVille;
    lire(tNom, tPrenom, tPays, tZone, tVille);
    // Five empty texts count as a slot without a chart. The memorised chart is then loaded into
    // the slot and the texts are read again, while the date, offset and coordinates are read
    // further down and so come from the loaded chart too.
    if (tNom.isEmpty() && tPrenom.isEmpty() && tPays.isEmpty() && tZone.isEmpty() && tVille.isEmpty()) {
        if (l == 1 && CommandeFenetre == 490) {
            // The local sphere's second level: the present moment at the usual place.
            if (servicesEntree.CopierMomentActuel) servicesEntree.CopierMomentActuel(1);
        } else if (servicesEntree.ChargerCarteMemorisee) {
            servicesEntree.ChargerCarteMemorisee(int16_t(s));
            lire(tNom, tPrenom, tPays, tZone, tVille);
        }
    }
    if (c.MaxCartes >= NumeroCarteSlot[s]) c.NumeroCarte = NumeroCarteSlot[s];
    if (SaisieSimplifiee) {
        // The simplified form shows a plain country in the country box alone, so France/France
        // becomes France with an empty zone. The full form does the reverse and repeats the
        // country in an empty zone.
        if (tZone.compare(tPays, Qt::CaseInsensitive) == 0) tZone.clear();
        if (tPays.isEmpty() && !tZone.isEmpty()) {
            tPays = tZone;
            tZone.clear();
        }
        bool visible = !tZone.isEmpty() && (Enreg(l).Pays || Enreg(l).DecalageAuto);
        // The zone row must not appear for a level that the kind of entry does not show, even if
        // its slot holds a zone.
        if (l == 2 && GetDernierNiveauSaisie() < 2) visible = false;
        if (l >= 1 && (NiveauxSaisie.TypeSaisie == 0 || NiveauxSaisie.TypeSaisie == 1)) visible = false;
        c.ZoneVisible = visible;
    } else if (tZone.isEmpty() && !tPays.isEmpty()) {
        tZone = tPays;
    }
    tZone.remove(u'#');
    c.Nom = tNom;
    c.Prenom = tPrenom;
    c.Pays = tPays;
    c.Zone = tZone;
    c.Ville = tVille;
    PremiereCaseDate = int16_t(l * 6);
    const double jour = JourJulienSlot[s];
    if (jour == kSansDate) {
        CalendrierSaisie = 0;
        c.Julien = false;
        ViderDates(c);
    } else {
        // Slots keep the moment in universal time and the boxes show legal time: an offset of 2 h
        // adds 2/24 of a day. CopierNiveauVersSlot takes the same amount off again. With an
        // unknown offset, 99, the stored moment is shown unshifted.
        double local = jour;
        if (DecalageUTSlot[s] != 99.0f) local += DecalageUTSlot[s] / 24.0;
        CalendrierSaisie = SaisieSimplifiee ? -1 : CalendrierSlot[s];
        if (!SaisieSimplifiee) c.Julien = CalendrierSlot[s] == 1;
        EcrireDates(c, local, CalendrierSaisie, SansHeureSlot[s] != 1);
    }
    c.TagHeure = QString::number(SansHeureSlot[s]);
    if (SansHeureSlot[s] == 1 || jour == kSansDate) {
        BlocageCasesDate = true;
        c.Dates[3].clear();
        c.Dates[4].clear();
        c.Dates[5].clear();
        BlocageCasesDate = false;
    }
    // A chart with an unknown offset is entered as universal time: kind 3 with an offset of 0, so
    // 99 does not get into the calculations of the level.
    if (DecalageUTSlot[s] == 99.0f) {
        TypeDecalageSlot[size_t(l)] = 3;
        HeuresDecalageSlot[size_t(l)] = 0;
        DecalageSaisie = 0;
    } else {
        DecalageSaisie = DecalageUTSlot[s];
        // Level 3 keeps its working kind and standard zone in entry 2 while its chart lives in
        // slot 3: they take the chart's.
        if (size_t(l) != s) {
            TypeDecalageSlot[size_t(l)] = TypeDecalageSlot[s];
            HeuresDecalageSlot[size_t(l)] = HeuresDecalageSlot[s];
        }
    }
    // The simplified form handles each chart as automatic, kind 1, whatever its slot says. In the
    // full form an unknown offset forces kind 3.
    int16_t k = SaisieSimplifiee ? 1 : TypeDecalageSlot[s];
    if (DecalageUTSlot[s] == 99.0f && !SaisieSimplifiee) k = 3;
    if (!SaisieSimplifiee) ReglageCasDutAuto = true;
    // The kind is given to the box's tag before its reaction reads it.
    c.TagDecalageAuto = SaisieSimplifiee ? QString() : TexteCodeDecalage(k);
    c.TagDUT.clear();
    AfficherCoordonnee(3, DecalageSaisie);
    c.VilleAuto = LieuAtlasSlot[s] != 0;
    c.EnHeures = LongitudeEnHeuresSlot[s] != 0;
    AfficherCoordonnee(1, LatitudeLieuSlot[s]);
    AfficherCoordonnee(2, LongitudeLieuSlot[s]);
    if (k == 1) {
        // Unchecking under the flag and then checking without it makes EcrireCasDutAuto see a
        // change; its reaction runs, and DecalageSaisie is read below as the automatic offset.
        ReglageCasDutAuto = true;
        c.DecalageAuto = false;
        ReglageCasDutAuto = false;
        EcrireCasDutAuto(true, true);
        RecalculDecalageDiffere[size_t(l)] = true;
        // The boxes show the chart in the legal time of its stored offset. When the automatic
        // offset differs (a chart kept in universal time, or in another legal time, shown in the
        // simplified form), the boxes are written again in the automatic legal time, so that the
        // chart accepted as it stands keeps its moment. Twice at most: the new legal time may fall
        // on the other side of a change of offset. The switch to the simplified form warns of the
        // change instead.
        if (!BasculeVersSimplifiee && jour != kSansDate && SansHeureSlot[s] != 1 && DecalageUTSlot[s] != 99.0f) {
            // A chart stored with offset 0 at 10:00 UT first shows 10:00. If the automatic offset
            // is 2 h, the boxes are rewritten as 12:00 and the offset is computed again for that
            // time. When it is 2 h again the loop ends, and the moment is still 10:00 UT.
            float montre = DecalageUTSlot[s];
            for (int i = 0; i < 2 && std::fabs(DecalageSaisie - montre) > 0.000001f; ++i) {
                montre = DecalageSaisie;
                EcrireDates(c, jour + DecalageSaisie / 24.0, CalendrierSaisie, true);
                Ete::CalculerDecalageUT();
            }
        }
        if (BasculeVersSimplifiee) {
            // Changes the slot itself before the user has answered. On a refusal, SaisirDonnees
            // puts the slots back from the copy it took just before the fill.
            CalendrierSlot[s] = -1;
            if (std::fabs(DecalageSaisie - DecalageUTSlot[s]) > 0.000001) {
                const QString texte =
                    Texte(5212) + QStringLiteral("\n\n") +
                    Ressources::TexteParametres(
                        5213, QStringList{QStringLiteral("|1"), GestionOptions::NomNiveauCarte(int16_t(s)),
                                          QStringLiteral("|2"),
                                          MiseEnForme::FormatCoordonneeCourte(DecalageUTSlot[s], QStringLiteral("E")),
                                          QStringLiteral("|3"),
                                          MiseEnForme::FormatCoordonneeCourte(DecalageSaisie, QStringLiteral("E"))});
                if (Messages::Afficher(texte, LegendeFormulaire(), Messages::Boutons::OkAnnuler) ==
                    Messages::Reponse::Annuler) {
                    FlagAbandon = true;
                    return false;
                }
            }
        }
    } else {
        c.DecalageAuto = false;
    }
    ReglageCasDutAuto = false;
    ViderTypeDecalageAuto();
    AfficherEtatDecalage();
    // The order counts: the stored kind gives the tag, an unknown offset then turns it into "UT",
    // and a checked box empties it last, because an empty tag stands for the automatic kind.
    // AfficherTypeDecalage reads the result, so it comes after all three.
    c.TagDecalageAuto =
        SaisieSimplifiee ? QString() : TexteCodeDecalage(TypeDecalageSlot[s] == 0 ? 1 : TypeDecalageSlot[s]);
    if (!SaisieSimplifiee && DecalageUTSlot[s] == 99.0f) c.TagDecalageAuto = QStringLiteral("UT");
    if (c.DecalageAuto && !SaisieSimplifiee) c.TagDecalageAuto.clear();
    AfficherTypeDecalage();
    CodeDecalageNiveau[size_t(l)] = c.TagDecalageAuto;
    // Written again now that the working kind is settled, as the kind shapes the legend. For kind
    // 1 the display is left to the reaction that ran above.
    if (k != 1) AfficherCoordonnee(3, DecalageSaisie);
    c.Sexe = GetCodeSexe(ComplementsSlot[s].Sexe);
    c.Codes = {Tronque(ComplementsSlot[s].Codage1), Tronque(ComplementsSlot[s].Codage2),
               Tronque(ComplementsSlot[s].Codage3)};
    c.Informations = Tronque(ComplementsSlot[s].Informations);
    if (SaisieSimplifiee) ActiverChampsSaisie(true);
    return true;
}

// Copies the boxes of level `source` to the current level without touching a slot. A source
// outside 0 to 2, or the level itself, changes nothing here.
void Mode3(int16_t source)
{
    const int16_t l = Courant();
    if (source < 0 || source > 2 || source == l) return;
    ChampsNiveau& c = N(l);
    const ChampsNiveau& src = N(source);
    NiveauNouveau[size_t(l)] = NiveauNouveau[size_t(source)];
    QString nom, dossier;
    GestFichiers::SeparerChemin(src.CheminFichier, nom, dossier);
    AfficherFichierCarte(l, dossier, nom);
    // Without a file in the source, the current level keeps its own number of charts and chart
    // number.
    if (!nom.isEmpty()) {
        c.MaxCartes = src.MaxCartes;
        c.NumeroCarte = src.NumeroCarte;
    }
    c.Nom = src.Nom;
    c.Prenom = src.Prenom;
    c.Pays = src.Pays;
    c.Zone = src.Zone;
    c.Ville = src.Ville;
    // The calendar box is not copied directly: RemplirSaisieDepuisCarte sets it from
    // CalendrierSaisie once this returns.
    CalendrierSaisie = SaisieSimplifiee ? -1 : (src.Julien ? 1 : 0);
    c.Dates = src.Dates;
    c.TagHeure = src.TagHeure;
    ReglageCasDutAuto = true;
    c.DecalageAuto = src.DecalageAuto;
    ReglageCasDutAuto = false;
    ViderTypeDecalageAuto();
    AfficherEtatDecalage();
    c.TagDecalageAuto = src.TagDecalageAuto;
    // The kind's working values go with it: the standard zone of "%" is what the next look-up
    // adds the summer time to and what the chart line keeps; the kind kept for the UT offset
    // dialog is the one it opens on.
    TypeDecalageSlot[size_t(l)] = TypeDecalageSlot[size_t(source)];
    HeuresDecalageSlot[size_t(l)] = HeuresDecalageSlot[size_t(source)];
    CodeDecalageNiveau[size_t(l)] = CodeDecalageNiveau[size_t(source)];
    AfficherTypeDecalage();
    c.LegendeDUT = src.LegendeDUT;
    c.TagDUT = src.TagDUT;
    c.VilleAuto = src.VilleAuto;
    c.Base = src.Base;
    c.EnHeures = src.EnHeures;
    c.LegendeLon = src.LegendeLon;
    c.TagLon = src.TagLon;
    c.InfoBulleLon = src.InfoBulleLon;
    c.LegendeLat = src.LegendeLat;
    c.TagLat = src.TagLat;
    c.InfoBulleLat = src.InfoBulleLat;
    c.Sexe = src.Sexe;
    c.Codes = src.Codes;
    c.Informations = src.Informations;
    if (SaisieSimplifiee) {
        c.DatesActives = src.DatesActives;
        c.VilleActive = src.VilleActive;
        c.BoutonDUTActif = src.BoutonDUTActif;
    }
}

// Exchanges the current level with `source`. Much of a level's state is kept outside its boxes in
// arrays indexed by level, so each of these is swapped by hand; an array left out would stay with
// the wrong data.
void Mode4(int16_t source)
{
    const int16_t l = Courant();
    if (source < 0 || source > 2 || source == l) return;
    ChampsNiveau& a = N(l);
    ChampsNiveau& b = N(source);
    std::swap(NiveauNouveau[size_t(l)], NiveauNouveau[size_t(source)]);
    std::swap(IndexPaysNiveau[size_t(l)], IndexPaysNiveau[size_t(source)]);
    std::swap(CodePaysAtlas[size_t(l)], CodePaysAtlas[size_t(source)]);
    std::swap(PremierEnregAtlas[size_t(l)], PremierEnregAtlas[size_t(source)]);
    std::swap(FinEnregAtlas[size_t(l)], FinEnregAtlas[size_t(source)]);
    std::swap(VilleNiveau[size_t(l)], VilleNiveau[size_t(source)]);
    // A town typed and not searched yet goes with its text, to be searched on its new level.
    std::swap(VilleModifieeNiveau[size_t(l)], VilleModifieeNiveau[size_t(source)]);
    std::swap(VilleARechercherNiveau[size_t(l)], VilleARechercherNiveau[size_t(source)]);
    // The working kind, fixed zone and dialog kind of each level's offset go with its data.
    std::swap(TypeDecalageSlot[size_t(l)], TypeDecalageSlot[size_t(source)]);
    std::swap(HeuresDecalageSlot[size_t(l)], HeuresDecalageSlot[size_t(source)]);
    std::swap(CodeDecalageNiveau[size_t(l)], CodeDecalageNiveau[size_t(source)]);
    // Everything but the message box is exchanged.
    std::swap(a.Messages, b.Messages);
    std::swap(a, b);
    std::swap(a.Messages, b.Messages);
    // These three went along in the exchange of the whole levels, so a second swap gives each
    // level back its own visibility, zone row and chart file.
    std::swap(a.Affiche, b.Affiche);
    std::swap(a.ZoneVisible, b.ZoneVisible);
    std::swap(a.CheminFichier, b.CheminFichier);
    if (SaisieSimplifiee) {
        // The simplified form has no calendar choice of its own.
        a.Julien = b.Julien = false;
    }
}

}  // namespace

// Fills the current level by mode: 0 the usual place and present moment, 1 an empty chart, 2 the
// slot, 3 a copy of `source`, 4 an exchange with it. Only mode 2 can fail: it then leaves
// FlagAbandon set and skips the closing steps.
void RemplirSaisieDepuisCarte(int16_t mode, int16_t source)
{
    const int16_t l = Courant();
    ViderNotes();
    CalendrierSaisie = 0;
    switch (mode) {
    case 0: Mode0(); break;
    case 1: Mode1(); break;
    case 2:
        if (!Mode2()) return;
        break;
    case 3: Mode3(source); break;
    // Returns at once because the exchange has already carried the calendar, the town and the
    // state of the look-up for both levels; the closing steps would reset them on one side only.
    case 4: Mode4(source); return;
    default: break;
    }
    ChampsNiveau& c = N(l);
    if (!SaisieSimplifiee) {
        // This is where the calendar chosen by the fill reaches the box, so each mode has to leave
        // it in CalendrierSaisie. Mode 1 leaves the 0 set above.
        c.Julien = CalendrierSaisie == 1;
        VilleNiveau[size_t(l)] = c.Ville;
    }
    // A town its level had not searched yet (typed, the box not left) is still to be searched on
    // the level it is copied to: its coordinates are those of the town typed over.
    if (mode == 3 && source >= 0 && source <= 2 && source != l) {
        VilleModifieeNiveau[size_t(l)] = VilleModifieeNiveau[size_t(source)];
        VilleARechercherNiveau[size_t(l)] = VilleARechercherNiveau[size_t(source)];
        if (!SaisieSimplifiee) VilleNiveau[size_t(l)] = VilleNiveau[size_t(source)];
    }
    c.LegendeUT.clear();
    // The level's place counts as not looked up: country, region and atlas records.
    OublierLieu();
}

// ---------------------------------------------------------------------------------------------------
// Date and time
// ---------------------------------------------------------------------------------------------------

bool VerifierAnneeHeure(int16_t precision)
{
    // Reads the boxes of the current level into JourSaisie, in legal time, and into
    // CalendrierSaisie and SansHeureSaisie, and leaves the date read back in the GetDat0 globals.
    // DialogueAnnule is raised first and lowered only on success, so it stays true after each
    // false return.
    const int16_t l = Courant();
    const ChampsNiveau& c = N(l);
    const EnregNiveauSaisie& e = Enreg(l);
    DialogueAnnule = true;
    PremiereCaseDate = int16_t(l * 6);
    double jour = 1, mois = 1, annee = 2000;
    bool vides = true;
    int32_t manque = 0;
    // Goes through the boxes in the order in which the date is shown, so the message names the
    // first empty one the user meets. With the order year, month, day, a missing year is reported
    // before a missing day.
    for (QChar lettre : OrdreDate.left(3)) {
        const int k = lettre == u'J' ? 0 : lettre == u'M' ? 1 : 2;
        const QString t = c.Dates[size_t(k)].trimmed();
        if (!t.isEmpty()) {
            vides = false;
            const double v = Vb::Val(t);
            (k == 0 ? jour : k == 1 ? mois : annee) = v;
        } else if (manque == 0) {
            manque = k == 0 ? 2222 : k == 1 ? 2223 : 2224;
        }
    }
    // With neither a date nor a town the focus goes to the town button without a message.
    // JourSaisie keeps its earlier value in this case, unlike in the next one.
    if (vides && c.Ville.trimmed().isEmpty()) {
        Focus(QStringLiteral("CmdVil"), l);
        return false;
    }
    // Each of the three date boxes must hold a text here, including one whose value is replaced by
    // a default further down.
    if (manque != 0) {
        AfficherMessageSaisie(Texte(manque), kCouleurNoire);
        JourSaisie = kSansDate;
        CalendrierSaisie = -1;
        return false;
    }
    double heure = 12, minute = 0, seconde = 0;
    // An empty hour box means a chart without a time: it is computed for 12:00 and the minutes and
    // seconds typed are ignored.
    if (c.Dates[3].trimmed().isEmpty()) {
        SansHeureSaisie = 1;
    } else {
        heure = Vb::Val(c.Dates[3]);
        minute = Vb::Val(c.Dates[4]);
        seconde = e.Seconde ? Vb::Val(c.Dates[5]) : 0;
        SansHeureSaisie = 0;
    }
    // Defaults of the boxes the level does not enter.
    const bool revolution =
        (l == 1 && CommandeCarte == 83) || (l == 2 && (CommandeNiveau3 == 83 || CommandeNiveau3 == 616));
    if (!e.Annee) annee = 2000;
    // A return takes the natal month and day from level 0: with 12 March there and 2024 typed
    // here, the date becomes 12 March 2024. Other levels fall back to 1 January.
    if (!e.Mois) mois = revolution ? Vb::Val(N(0).Dates[1]) : 1;
    if (!e.Jour) jour = revolution ? Vb::Val(N(0).Dates[0]) : 1;
    if (!e.Heure) heure = 12;
    if (!e.Minute) minute = 0;
    if (!e.Seconde) seconde = 0;
    CalendrierSaisie = SaisieSimplifiee ? -1 : (c.Julien ? 1 : 0);
    // The extra 0.000001 h, about 0.004 s, keeps a typed time such as 12:30:00 from being read
    // back as 12:29:59 because of rounding.
    JourSaisie = GestionDate::JourJ2000(CalendrierSaisie, float(jour), float(mois), float(annee)) +
                 (heure + minute / 60.0 + seconde / 3600.0 + 0.000001) / 24.0;
    GestionDate::GetDat0(precision, CalendrierSaisie, JourSaisie);
    DialogueAnnule = false;
    return true;
}

// Gives the finest unit the level enters: 1 second, 2 minute, 3 hour, 4 day, 8 month, 9 year. The
// result is -1 when no date or time is entered, and CopierNiveauVersSlot then leaves the slot's
// moment alone.
int16_t GetPrecisionDateNiveau(int16_t niveau)
{
    const EnregNiveauSaisie& e = Enreg(niveau);
    int16_t p = -1;
    if (e.Seconde) p = 1;
    else if (e.Minute) p = 2;
    else if (e.Heure) p = 3;
    else if (e.Jour) p = 4;
    else if (e.Mois) p = 8;
    else if (e.Annee) p = 9;
    // A slot without a time has no use for a unit below the day, so 1 to 3 become 4. Coarser units
    // stay as they are.
    if (SansHeureSlot[size_t(Saisie::SlotDuNiveau(niveau))] == 1 && p >= 1 && p <= 3) p = 4;
    return p;
}

// Returns true when the day was refused and the message written. Incomplete dates are not judged,
// so that a user still typing is not interrupted.
bool RefuserJourHorsDuMois()
{
    const int16_t l = Courant();
    ChampsNiveau& c = N(l);
    if (!Enreg(l).Jour) return false;
    for (size_t k = 0; k < 3; ++k)
        if (c.Dates[k].trimmed().isEmpty()) return false;
    const float jour = static_cast<float>(Vb::Val(c.Dates[0]));
    int16_t calendrier = SaisieSimplifiee ? -1 : (c.Julien ? 1 : 0);
    const double j = GestionDate::JourJ2000(calendrier, jour, static_cast<float>(Vb::Val(c.Dates[1])),
                                            static_cast<float>(Vb::Val(c.Dates[2])));
    // Half a day is added so that the test is made at noon, where a rounding error cannot move the
    // date to a neighbouring day.
    GestionDate::GetDat0(0, calendrier, j + 0.5);
    if (JourDat == jour) return false;
    // Refused where it is typed: no moment of the next month is shown for it.
    c.LegendeUT.clear();
    c.InfoBulleUT.clear();
    AfficherMessageSaisie(TexteJourIncorrect(), kCouleurRouge);
    return true;
}

// Rewrites the universal time label and its tooltip from the boxes of the current level and from
// DecalageSaisie, which must already belong to that level.
void AfficherDateUT(bool forcer)
{
    ChampsNiveau& c = Saisie::Niveau();
    if (!VerifierAnneeHeure(1)) {
        c.LegendeUT.clear();
        return;
    }
    // Comes after VerifierAnneeHeure on purpose: during an OK the date globals are still brought
    // up to date, and only the display is skipped.
    if (ValidationEnCours && !forcer) return;
    if (RefuserJourHorsDuMois()) return;
    // Also changes the global. The cut to five decimals goes downwards, so 1.234567 becomes
    // 1.23456 and -1.234567 becomes -1.23457.
    DecalageSaisie = static_cast<float>(std::floor(double(DecalageSaisie) * 100000.0) / 100000.0);
    const double u = JourSaisie - DecalageSaisie / 24.0;
    const QString d = MiseEnForme::FormatDate(2, 2, CalendrierSaisie, u);
    QString marque;
    // "J" marks a Julian date and "G" a date before JourReforme in the other calendar. Later dates
    // carry no mark.
    if (CalendrierSaisie == 1) marque = QStringLiteral("J");
    else if (JourSaisie < GestionDate::JourReforme) marque = QStringLiteral("G");
    c.LegendeUT = Texte(1212) + u'=' + GestionDate::NomJourSemaine(1, JourSemDat) + u' ' + d + u' ' +
                  MiseEnForme::FormatHeure(false, 2, HeureDat) + u' ' + marque;
    const int16_t autre = SaisieSimplifiee ? -1 : (c.Julien ? 0 : 1);
    const QString nomNiveau = Texte(autre != 0 ? 2245 : 2244);
    const QString nomAutre = Texte(autre != 0 ? 2244 : 2245);
    QString o;
    // The date in the other calendar is added only before this day or when the full form's Julian
    // box is checked, which makes `autre` 0.
    if (JourSaisie < -28123.64912819 || autre == 0)
        o = QStringLiteral(" (") + nomAutre + u'=' + MiseEnForme::FormatDate(2, 4, autre, JourSaisie) + u')';
    c.InfoBulleUT = nomNiveau + u'=' + d + o;
}

// ---------------------------------------------------------------------------------------------------
// Coordinates and offset
// ---------------------------------------------------------------------------------------------------

void TexteCoordonnee(bool versHeures, const QString& tag, QString& legende, QString& nouveauTag)
{
    // Converts a longitude tag between degrees and hours, 15 degrees to the hour. Going to hours,
    // "30E0000" gives "2E0000h"; the final h marks a tag in hours. A tag without E or W, such as a
    // latitude, gives two empty texts.
    legende.clear();
    nouveauTag.clear();
    qsizetype p = tag.indexOf(u'W');
    if (p < 0) p = tag.indexOf(u'E');
    if (p < 0) return;
    const QChar lettre = tag[p];
    double v =
        Vb::Val(tag.left(p)) + Vb::Val(tag.mid(p + 1, 2)) / 60.0 + Vb::Val(tag.mid(p + 3, 2)) / 3600.0 + 0.000001;
    QString u1 = QStringLiteral("°"), u2 = QStringLiteral("'");
    if (versHeures) {
        v /= 15.0;
        u1 = Texte(3024);
        u2 = Texte(3025);
    } else {
        v *= 15.0;
    }
    // The 0.000001 added above protects these cuts: 30 degrees divided by 15 must not end just
    // below 2 and come out as 1 h 59 min 59 s.
    const int d = Vb::EntierTronque<int>(v);
    const double minutes = (v - d) * 60.0;
    const int m = Vb::EntierTronque<int>(minutes);
    const int s = Vb::EntierTronque<int>((minutes - m) * 60.0);
    legende = QString::number(d) + u1 + u' ' + Deux(m) + u2 + u' ' + Deux(s) + u' ' + lettre;
    nouveauTag = QString::number(d) + lettre + Deux(m) + Deux(s) + (versHeures ? QStringLiteral("h") : QString());
}

void LegendesCoordonnees(bool longitude, const QString& legende)
{
    ChampsNiveau& c = Saisie::Niveau();
    QString bulle = legende;
    bulle.replace(u'E', Texte(2384)).replace(u'W', Texte(1849)).replace(u'N', Texte(1848)).replace(u'S', Texte(2382));
    // The unit is recognised from the legend itself, so a legend in hours has to contain text
    // 3024.
    const bool heures = legende.contains(Texte(3024));
    bulle = Texte(longitude ? 1288 : 1683) + QStringLiteral(" : ") + bulle + QStringLiteral(" (") +
            Texte(heures ? 2190 : 4684) + u')';
    if (longitude) {
        c.LegendeLon = legende;
        c.InfoBulleLon = bulle;
    } else {
        c.LegendeLat = legende;
        c.InfoBulleLat = bulle;
    }
}


// Writes a value of the current level both as a legend for the user and as a compact tag: `quoi` 2
// is the longitude, 3 the UT offset, and any other value the latitude. The tag is what
// LireCoordonneesForm and LireDecalageForm read back, so its layout must match their parsing.
void AfficherCoordonnee(int16_t quoi, double valeur)
{
    const int16_t l = Courant();
    ChampsNiveau& c = N(l);
    if (quoi == 3) {
        // An offset beyond 15 hours is reported and replaced by 0. 99 is let through because it
        // means no offset: it empties the legend and the tag.
        if (std::fabs(valeur) > 15 && valeur != 99.0) {
            Bip();
            Messages::Afficher(Texte(1461));
            valeur = 0;
        }
        if (valeur == 99.0) {
            c.LegendeDUT.clear();
            c.TagDUT.clear();
            return;
        }
        int d, m, s;
        DecouperSecondes(valeur, d, m, s);
        // The letter comes from the value, as DecouperSecondes drops the sign: -3.5 gives 3, 30, 0
        // and the tag "3W3000". Zero counts as east.
        const QChar lettre = valeur >= 0 ? u'E' : u'W';
        const QString numerique =
            QString::number(d) + Texte(3024) + u' ' + Deux(m) + Texte(3025) + u' ' + Deux(s) + u' ' + lettre;
        // The kind alters only the legend. The tag carries the number in all these cases, so the
        // offset can be read back whatever words are shown.
        const int16_t genre = TypeDecalageSlot[size_t(l)];
        switch (genre) {
        case 2: case 3: c.LegendeDUT = Texte(2442) + QStringLiteral(" (") + numerique + u')'; break;
        case 4: c.LegendeDUT = NomFuseauDecalage(valeur) + u' ' + numerique; break;
        case 5: c.LegendeDUT = NomFuseauDecalage(DecalageSaisie); break;
        case 6: c.LegendeDUT = Texte(1656); break;
        case 7: c.LegendeDUT = Texte(1711); break;
        default: {
            const QString zone = LangueCourante == 2 ? NomFuseauDecalage(valeur) : QString();
            c.LegendeDUT = zone.isEmpty() ? numerique : zone + u' ' + numerique;
            break;
        }
        }
        c.TagDUT = QString::number(d) + lettre + Deux(m) + Deux(s);
        return;
    }
    const bool longitude = quoi == 2;
    const double limite = longitude ? 210 : 90;
    if (std::fabs(valeur) > limite) {
        Bip();
        Messages::Afficher(Texte(longitude ? 1553 : 1552));
        valeur = 0;
    }
    double v = valeur;
    QString u1 = QStringLiteral("°"), u2 = QStringLiteral("'");
    bool heures = false;
    if (longitude) {
        // Kept in degrees, before the division by 15 that serves only the display.
        LongitudeSaisie = static_cast<float>(valeur);
        if (c.EnHeures) {
            v /= 15.0;
            u1 = Texte(3024);
            u2 = Texte(3025);
            heures = true;
        }
    }
    int d, m, s;
    DecouperSecondes(v, d, m, s);
    const QChar lettre = longitude ? (v >= 0 ? u'E' : u'W') : (v >= 0 ? u'N' : u'S');
    const int32_t texteLettre = longitude ? (v >= 0 ? 3012 : 2095) : (v >= 0 ? 3013 : 2096);
    const QString legende = QString::number(d) + u1 + u' ' + Deux(m) + u2 + u' ' + Deux(s) + u' ' + Texte(texteLettre);
    LegendesCoordonnees(longitude, legende);
    const QString tag = QString::number(d) + lettre + Deux(m) + Deux(s) + (heures ? QStringLiteral("h") : QString());
    if (longitude) c.TagLon = tag;
    else c.TagLat = tag;
}

// Loads LatitudeSaisie, LongitudeSaisie and DecalageSaisie from the tags of the current level. A
// coordinate that cannot be read falls back to the one in the slot, so an empty tag does not
// become 0.
void LireCoordonneesForm()
{
    const int16_t l = Courant();
    const ChampsNiveau& c = N(l);
    const size_t s = size_t(Saisie::SlotDuNiveau(l));
    float lon = 0;
    bool heures = false;
    LongitudeSaisie = FC::LireLongitude(c.TagLon, lon, heures) ? lon : LongitudeLieuSlot[s];
    double lat = 0;
    LatitudeSaisie = FC::LireLatitude(c.TagLat, lat) ? lat : LatitudeLieuSlot[s];
    LireDecalageForm();
}

// Reads the form first, so the address follows the place shown and not the one stored in the slot.
// It changes the globals of LireCoordonneesForm on the way.
QString AdresseCarteNiveau()
{
    LireCoordonneesForm();
    return AdressesWeb::PageCarteLieu(LatitudeSaisie, LongitudeSaisie);
}

// Tag "3W3000" gives -3.500001: the letter carries the sign, and the small addition guards later
// cuts. An empty tag leaves DecalageSaisie as it was, so a value from another level can remain
// there.
void LireDecalageForm()
{
    const QString tag = Saisie::Niveau().TagDUT;
    qsizetype p = tag.indexOf(u'W');
    if (p < 0) p = tag.indexOf(u'E');
    if (p >= 0) {
        double v =
            Vb::Val(tag.left(p)) + Vb::Val(tag.mid(p + 1, 2)) / 60.0 + Vb::Val(tag.mid(p + 3, 2)) / 3600.0 + 0.000001;
        if (tag[p] == u'W') v = -v;
        DecalageSaisie = static_cast<float>(v);
    } else if (tag.compare(QStringLiteral("UT"), Qt::CaseInsensitive) == 0) {
        DecalageSaisie = 0;
    }
}

// Kinds without a code, 0 and 1 among them, give an empty text. This is why an empty
// TagDecalageAuto is read as the automatic kind.
QString TexteCodeDecalage(int16_t code)
{
    switch (code) {
    case 2: return QStringLiteral("NH");
    case 3: return QStringLiteral("UT");
    case 4: return QStringLiteral(".");
    case 5: return QStringLiteral("%");
    case 6: return QStringLiteral("LMT");
    case 7: return QStringLiteral("ALT");
    default: return QString();
    }
}

// Works only for a checked box: a kind chosen by hand keeps its code. It has to be called after
// the box has its new state.
void ViderTypeDecalageAuto()
{
    ChampsNiveau& c = Saisie::Niveau();
    if (c.DecalageAuto) {
        c.TagDecalageAuto.clear();
        AfficherTypeDecalage();
    }
}

void AfficherEtatDecalage()
{
    ChampsNiveau& c = Saisie::Niveau();
    if (c.DecalageAuto) {
        c.LegendeBoutonDUT = Texte(4387);
        c.InfoBulleBoutonDUT =
            Ressources::TexteMenu(3592, 0) + QStringLiteral(" (") +
            Ressources::TexteParametres(
                4579, QStringList{QStringLiteral("|1"), MiseEnForme::FormatDate(4, 2, 0, DateDonneesEte)}) +
            u')';
    } else {
        c.LegendeBoutonDUT = Texte(1450);
        c.InfoBulleBoutonDUT = Ressources::TexteMenu(3591, 0);
    }
}

void AfficherTypeDecalage()
{
    if (SaisieSimplifiee) return;
    ChampsNiveau& c = Saisie::Niveau();
    const QString t = c.TagDecalageAuto;
    // "." and "%" stay opaque like the automatic kind; only these four codes change the label. The
    // simplified form leaves it alone.
    c.EtiquetteDUTOpaque = !(t == QLatin1String("LMT") || t == QLatin1String("ALT") || t == QLatin1String("NH") ||
                             t == QLatin1String("UT"));
}

void MessageTypeDecalage(bool ville)
{
    ChampsNiveau& c = Saisie::Niveau();
    QString sujet, explication;
    int32_t couleur = kCouleurBleue;
    if (ville) {
        sujet = Ressources::NettoyerLibelle(Texte(2191));
        explication = Texte(3578);
    } else {
        // An empty tag is the automatic kind, which needs no notice. The notice about the town,
        // above, does not depend on the kind.
        if (c.TagDecalageAuto.isEmpty()) return;
        int32_t mot = 0;
        switch (GetCodeDecalage(c.TagDecalageAuto)) {
        case 2: mot = 2420; break;
        case 3: mot = 2442; break;
        case 4: mot = 4507; break;
        case 5: mot = 4506; break;
        case 6: mot = 1656; break;
        case 7: mot = 1711; break;
        default: break;
        }
        QString m = mot ? Texte(mot) : QString();
        if (mot == 4507) m = m.toUpper();
        explication = Ressources::TexteParametres(4224, QStringList{QStringLiteral("|1"), m});
        sujet = Texte(4388);
        couleur = kCouleurRouge;
    }
    AfficherMessageSaisie(Texte(2282), couleur);
    AfficherMessageSaisie(u'"' + sujet + QStringLiteral("\" ") + Texte(3580).toUpper() + u'.', couleur);
    AfficherMessageSaisie(QStringLiteral("-> ") + explication, kCouleurNoire);
}

// ---------------------------------------------------------------------------------------------------
// Place texts
// ---------------------------------------------------------------------------------------------------

QString GetTextePays() { return Saisie::Niveau().Pays.trimmed(); }
QString GetTexteZone() { return Saisie::Niveau().Zone.trimmed(); }

QString GetPays()
{
    const ChampsNiveau& c = Saisie::Niveau();
    // The zone comes before the country, since it is the more precise name, and the country serves
    // only when the zone is empty. The result has no accents and is in capitals. When both are
    // empty a message is written, so a call made only for its check, as in ValiderSaisie, has an
    // effect.
    QString t = c.Zone.trimmed();
    if (t.isEmpty()) t = c.Pays.trimmed();
    t = MiseEnForme::SansAccents(0, t).toUpper();
    if (t.isEmpty()) {
        AfficherMessageSaisie(Texte(2225), kCouleurRouge);
        if (c.ZoneVisible) Focus(QStringLiteral("CmdZon"), Courant());
    }
    return t;
}

// ---------------------------------------------------------------------------------------------------
// Message box
// ---------------------------------------------------------------------------------------------------

void AfficherMessageSaisie(const QString& texte, int32_t couleur) { BoiteMessages::Ecrire(texte, couleur); }

void ViderNotes() { BoiteMessages::Vider(); }

// ---------------------------------------------------------------------------------------------------
// Recent lists
// ---------------------------------------------------------------------------------------------------

void AjouterFichierRecent(int premier, int dernier, const QString& texte)
{
    // Puts a text at the head of a list of recent lines and saves the list. Blank texts are
    // ignored.
    if (texte.trimmed().isEmpty()) return;
    int fin = dernier;
    for (int i = premier; i < dernier; ++i) {
        if (LigneFichiers(i) == texte) {
            fin = i;
            break;
        }
    }
    // Runs from the bottom upwards: the other direction would copy the first line over all the
    // following ones.
    for (int i = fin; i > premier; --i) DefinirLigneFichiers(i, LigneFichiers(i - 1));
    DefinirLigneFichiers(premier, texte);
    SauverFichiers();
}

void AjouterFichierCartesRecent()
{
    const QString chemin = DossierCourant + NomFichierCourant;
    int fin = 29;
    for (int i = 20; i <= 29; ++i) {
        if (LigneFichiers(i).compare(chemin, Qt::CaseInsensitive) == 0) {
            fin = i;
            break;
        }
    }
    for (int i = fin; i > 20; --i) DefinirLigneFichiers(i, LigneFichiers(i - 1));
    DefinirLigneFichiers(20, chemin);
}

void AjouterLieuRecent()
{
    const ChampsNiveau& c = Saisie::Niveau();
    LireCoordonneesForm();
    const QString ligne = TextePaysZone(c.Pays, c.Zone) + QStringLiteral(": ") + c.Ville.trimmed() +
                          TexteCoordonneesLieu(LatitudeSaisie, LongitudeSaisie);
    // A place without a town is not kept. The line is built before this test, but nothing has been
    // stored yet.
    if (c.Ville.trimmed().isEmpty()) return;
    AjouterFichierRecent(100, 109, ligne);
}

// ---------------------------------------------------------------------------------------------------
// OK, Cancel, switch of form
// ---------------------------------------------------------------------------------------------------

void ViderTagForm() { FormulaireSaisie.Tag.clear(); }

// Translates a position on screen into a box number, where 0 is the day, 1 the month and 2 the
// year. With the order MJA, position 0 gives box 1 and position 1 gives box 0. Positions from 3 on
// are the time boxes and do not move.
int16_t CaseDateAuRang(int16_t rang)
{
    if (rang < 0 || rang > 2) return rang;
    const QChar lettre = rang < OrdreDate.size() ? OrdreDate[rang] : QStringLiteral("JMA")[rang];
    return lettre == u'J' ? 0 : lettre == u'M' ? 1 : lettre == u'A' ? 2 : rang;
}

// The reverse of CaseDateAuRang, found by trying the three positions. Time boxes, 3 and above,
// come back unchanged.
int16_t RangCaseDate(int16_t k)
{
    for (int16_t rang = 0; rang < 3; ++rang)
        if (CaseDateAuRang(rang) == k) return rang;
    return k;
}

// Prefers the name, then the country in the simplified form, then the date and time boxes in the
// order they are shown.
void FocusPremierChamp()
{
    const int16_t l = Courant();
    const EnregNiveauSaisie& e = Enreg(l);
    if (e.Nom) {
        Focus(QStringLiteral("TxtNom"), l);
        return;
    }
    if (e.Pays && SaisieSimplifiee) {
        Focus(QStringLiteral("CmdPay"), l);
        return;
    }
    // The first date or time box the level enters and the form lets the user type into (never
    // the seconds box).
    if (!N(l).DatesActives) return;
    const std::array<int16_t, 5> boites{e.Jour, e.Mois, e.Annee, e.Heure, e.Minute};
    // A level 1 that enters only its year skips the positions of the day and month and puts the
    // focus on box 1 * 6 + 2 = 8.
    for (int16_t rang = 0; rang < 5; ++rang) {
        const int16_t k = CaseDateAuRang(rang);
        if (boites[size_t(k)]) {
            Focus(QStringLiteral("Txts"), int16_t(l * 6 + k));
            return;
        }
    }
}

namespace {

// The level's fields for the chart-line builder.
SaisieNiveau PourLigne(int16_t l)
{
    // A copy of the boxes of any level, not just the current one. Only the two names are trimmed;
    // the other texts go as typed, and AvecSecondes tells whether the seconds count.
    const ChampsNiveau& c = N(l);
    SaisieNiveau n;
    n.Nom = c.Nom.trimmed();
    n.Prenom = c.Prenom.trimmed();
    n.Jour = c.Dates[0];
    n.Mois = c.Dates[1];
    n.Annee = c.Dates[2];
    n.Heure = c.Dates[3];
    n.Minute = c.Dates[4];
    n.Seconde = c.Dates[5];
    n.AvecSecondes = Enreg(l).Seconde != 0;
    n.Julien = c.Julien;
    n.FormeSimplifiee = SaisieSimplifiee;
    n.TagLongitude = c.TagLon;
    n.TagLatitude = c.TagLat;
    n.VilleAuto = c.VilleAuto;
    n.Pays = c.Pays;
    n.Zone = c.Zone;
    n.Ville = c.Ville;
    n.TagDecalage = c.TagDUT;
    n.TagTypeDecalage = c.TagDecalageAuto;
    n.DecalageAutoCoche = c.DecalageAuto;
    n.HeuresEte = HeuresDecalageSlot[size_t(l)];
    n.Sexe = c.Sexe;
    n.Codes = c.Codes;
    n.Notes = c.Informations;
    return n;
}

// The current level's place becomes the usual place of the calculations (not saved); with
// `avecCode` its kind of UT offset becomes the default kind of new charts too.
void RetenirLieuHabituel(bool avecCode)
{
    const int16_t l = Courant();
    ChampsNiveau& c = N(l);
    LireCoordonneesForm();
    OptStr[1] = GetTextePays();
    OptStr[6] = GetTexteZone();
    OptStr[2] = c.Ville;
    if (avecCode) OptStr[5] = c.TagDecalageAuto;
    const QString code = c.TagDecalageAuto;
    // The stored offset depends on the kind: for local time it is the longitude divided by 15, so
    // 30 degrees east gives 2 h; for "%" it is the standard zone without summer time; for the
    // others it is the offset read from the form.
    if (code == QLatin1String("LMT") || code == QLatin1String("ALT")) OptSimple[3] = LongitudeSaisie / 15.0f;
    else if (code == QLatin1String("%")) OptSimple[3] = HeuresDecalageSlot[size_t(l)];
    else OptSimple[3] = DecalageSaisie;
    OptSimple[1] = LongitudeSaisie;
    OptSimple[2] = static_cast<float>(LatitudeSaisie);
    // A usual place is now known, so ValiderSaisie does not take it again from a later chart.
    LieuHabituelAttendu::Oublier();
}

// The default place of the calculations (entry kind 0).
void ValiderLieuHabituel()
{
    if (SaisieSimplifiee) Saisie::CliquerBoutonDecalage(0);
    RetenirLieuHabituel(true);
    if (servicesEntree.SauverOptions) servicesEntree.SauverOptions();
    SauverFichiers();
    // Lowered here because ValiderSaisie leaves right after this call and does not reach its own
    // reset.
    ValidationEnCours = false;
}

void Cacher()
{
    NiveauxSaisie.NiveauSaisieCourant = 0;
    ViderTagForm();
    FormulaireSaisie.Visible = false;
}

}  // namespace

}  // namespace S0A

// Gives access to PourLigne, which is private to this unit.
SaisieNiveau Saisie::ChampsPourLigne(int16_t niveau) { return S0A::PourLigne(niveau); }

namespace S0A {

// Handles the OK buttons: 1 also saves the chart of a level, and 2 goes on with command 127 after
// the form has closed. False keeps the form open, with the focus or a message at the point to
// correct. No level is copied to its slot before step E, and no false return comes after it.
bool ValiderSaisie(int16_t index)
{
    FormulaireSaisie.Focus.clear();
    // A.
    if (!SaisieSimplifiee) GestionSaisie::TravailDiffere();
    ValidationEnCours = true;
    // Called only for the message that it writes when no place is named; the result is not used.
    GetPays();
    QString zoneLue = GetTexteZone();
    if (NiveauxSaisie.TypeSaisie == 0) {
        ValiderLieuHabituel();
        Cacher();
        return true;
    }
    if (SaisieSimplifiee) {
        GestionSaisie::RemplirNiveau0SiVide();
        // The natal chart is to be saved: its name is asked for, and the OK goes on.
        if (index == 1 && Enreg(0).Nom && N(0).Nom.trimmed().isEmpty()) {
            Messages::Afficher(Texte(4869));
            NiveauxSaisie.NiveauSaisieCourant = 0;
            FocusPremierChamp();
        }
    }
    const int16_t premier = GetPremierNiveauSaisie(), dernier = GetDernierNiveauSaisie();
    // B.
    if (servicesEntree.TempDo0) servicesEntree.TempDo0(true, LignesCartesNiveaux, CheminsCartesNiveaux);
    for (int16_t l = premier; l <= dernier; ++l) {
        NiveauxSaisie.NiveauSaisieCourant = l;
        ChampsNiveau& c = N(l);
        if (!VerifierAnneeHeure(1)) return false;
        if (c.TagDecalageAuto == QLatin1String("ALT")) GestionSaisie::CalculerDecalageALT();
        // Run again so that JourDat comes from this level's own date, whatever date the ALT
        // calculation worked on. JourHorsDuMois reads it on the next line.
        GestionDate::GetDat0(1, CalendrierSaisie, JourSaisie);
        if (JourHorsDuMois(l)) {
            Messages::Afficher(FormulaireSaisie.Titres[size_t(l)] + QStringLiteral("\r\n\r\n") + TexteJourIncorrect(),
                               LegendeFormulaire());
            return false;
        }
        // -1 means that the place of the level was not looked up yet. The index counts from 1,
        // hence the p - 1 in the table.
        if (IndexPaysNiveau[size_t(l)] == -1) {
            const QString zone = GetTexteZone();
            ChercherPaysEte(zone);
            const int16_t p = IndexPaysNiveau[size_t(l)];
            if (p > 0 && NumerosPaysEte[size_t(p - 1)] != 9076 && GestionSaisie::IndexPays(true, zone) != -1) {
                zoneLue = zone;
                AfficherMessageSaisie(Ressources::TexteParametres(2243, QStringList{QStringLiteral("|1"), zone}) +
                                          QStringLiteral("\r\n") + Texte(4367),
                                      kCouleurRouge);
                // The two flags are held only during the search and lowered before its result is
                // tested, so that a stopped OK does not leave them raised.
                RechercheVilleValidation = true;
                RechercheDepuisOK = true;
                const int16_t r = Geo::ChercherVille(true, false, false, false, c.Ville, false, true);
                RechercheDepuisOK = false;
                RechercheVilleValidation = false;
                if (r != 0) return false;
            }
        }
        // A level that enters a town cannot be accepted without both coordinates, since they are
        // what gets stored with it.
        if (Enreg(l).Ville && (c.TagLon.isEmpty() || c.TagLat.isEmpty())) {
            AfficherMessageSaisie(Texte(2217), kCouleurBleue);
            Bip();
            Focus(QStringLiteral("CmdVil"), l);
            return false;
        }
    }
    // C.
    if (index == 1) {
        // The save works on NiveauEnregistre and not on the last level of the loop above. It is
        // skipped when that level has no name and no zone was read either.
        NiveauxSaisie.NiveauSaisieCourant = NiveauEnregistre;
        ChampsNiveau& c = N(NiveauEnregistre);
        if (!c.Nom.trimmed().isEmpty() || !zoneLue.isEmpty()) {
            // Saved as the level's own save does it: a protected or backup file, or none, has
            // the user choose one; a missing name stops the OK. A file that could not be
            // written is reported and the OK goes on.
            EnregistrerCarteNiveauForm(false);
            // The save reports through DialogueAnnule, not through a return value; true here stops
            // the OK before anything is copied to the slots.
            if (DialogueAnnule) return false;
        }
    }
    // D.
    for (int16_t l = premier; l <= dernier; ++l) {
        NiveauxSaisie.NiveauSaisieCourant = l;
        ChampsNiveau& c = N(l);
        if (Enreg(l).Ville) {
            // A town typed by hand has coordinates that may belong to the previous one, so it is
            // searched first. The mark is lowered before the result is tested, so a second OK does
            // not repeat the search.
            if (c.VilleAuto && VilleModifieeNiveau[size_t(l)]) {
                const int16_t r = Geo::ChercherVille(true, false, false, false, c.Ville, false, false);
                VilleModifieeNiveau[size_t(l)] = false;
                if (r == 1) {
                    if (c.ZoneVisible) Focus(QStringLiteral("TxtZon"), l);
                    return false;
                }
            }
            // The warning can be overruled by insisting. With one level entered in the simplified
            // form, the first OK makes the count 1, the second makes it 2, and the third skips the
            // check. In the full form, a warning still present in the level's message box is
            // enough to let the OK go on.
            if (AlertesCoordonnees < 2) {
                QString pays = GetPays().toUpper();
                // Names that only begin with FRANCE are reduced to it, so that they are checked
                // against one country.
                if (pays.left(6) == QLatin1String("FRANCE")) pays = QStringLiteral("FRANCE");
                QString noms;
                ChercherPaysRegion(pays, noms);
                LireCoordonneesForm();
                if (Geo::ControlerCoordonneesPays()) {
                    AlertesCoordonnees = 0;
                } else {
                    bool dejaVu = false;
                    for (const MessageNiveau& m : c.Messages) dejaVu = dejaVu || m.texte.contains(Texte(4876));
                    if (SaisieSimplifiee || !dejaVu) {
                        ++AlertesCoordonnees;
                        ViderNotes();
                        QString alerte = Texte(4876);
                        // Start code 164 names the extent of the country's towns as well.
                        if (SaisieSimplifiee && CodeDemarrage == 164)
                            alerte += MiseEnForme::EntreParentheses(
                                MiseEnForme::FormatLongLat(false, LonMinPays, LatMinPays) + QStringLiteral(" <-> ") +
                                MiseEnForme::FormatLongLat(false, LonMaxPays, LatMaxPays));
                        AfficherMessageSaisie(alerte, kCouleurRouge);
                        Bip();
                        PlacerFlecheControle(QStringLiteral("CmdVil"));
                        // The simplified form's town button may be disabled (a level not begun).
                        if (!SaisieSimplifiee || c.VilleActive) Focus(QStringLiteral("CmdVil"), l);
                        return false;
                    }
                }
            }
        }
        if (!SaisieSimplifiee && !Enreg(l).Nom) c.Sexe = 2;
        // Needed because CopierNiveauVersSlot stores the codes and notes whether or not the level
        // has a name; what was typed for a person would otherwise pass to a bare moment.
        if (!Enreg(l).Nom) {
            for (QString& s : c.Codes) s.clear();
            c.Informations.clear();
        }
        // The date globals still hold the values of the last level checked, so they are loaded
        // again for this one. The result is ignored, as the first loop has already refused
        // incomplete dates.
        VerifierAnneeHeure(1);
        LigneCarteCourante = ConstruireLigneCarte(PourLigne(l));
        AjouterFichierRecent(30, 39, LigneCarteCourante);
        QString nom, dossier;
        GestFichiers::SeparerChemin(c.CheminFichier, nom, dossier);
        // Only the levels of this entry are replaced. The lines that TempDo0 read for the others
        // stay in the arrays and are handed back to it at the end.
        LignesCartesNiveaux[size_t(l)] = LigneCarteCourante;
        CheminsCartesNiveaux[size_t(l)] = c.CheminFichier;
    }
    // E.
    for (int16_t l = premier; l <= dernier; ++l) {
        // A separate loop, so that the copying starts only when the last level has passed its
        // checks.
        NiveauxSaisie.NiveauSaisieCourant = l;
        CopierNiveauVersSlot();
    }
    // A new user whose computer named no usual place: the first chart entered with a town of the
    // atlas gives it.
    if (LieuHabituelAttendu::Attendu()) {
        // The first level with a town, both coordinates and a country or zone is enough. The kind
        // of UT offset of the options is left as it is.
        for (int16_t l = premier; l <= dernier; ++l) {
            NiveauxSaisie.NiveauSaisieCourant = l;
            const ChampsNiveau& c = N(l);
            if (!Enreg(l).Ville || c.Ville.trimmed().isEmpty() || c.TagLon.isEmpty() || c.TagLat.isEmpty() ||
                (GetTextePays().isEmpty() && GetTexteZone().isEmpty()))
                continue;
            RetenirLieuHabituel(false);
            if (OptStr[1].isEmpty()) OptStr[1] = OptStr[6];
            if (servicesEntree.SauverOptions) servicesEntree.SauverOptions();
            break;
        }
    }
    // F.
    SauverFichiers();
    // When the form did not offer the choice, the chart opens in a new window.
    FenetreCarteNeuve = FormulaireSaisie.NouvelleFenetreVisible ? FormulaireSaisie.NouvelleFenetre : true;
    ValidationEnCours = false;
    if (servicesEntree.TempDo0) servicesEntree.TempDo0(false, LignesCartesNiveaux, CheminsCartesNiveaux);
    Cacher();
    if (index == 2) {
        CommandePrecedente = CommandeFenetre;
        CommandeCourante = 127;
    }
    return true;
}

// Stores the current level in its slot. Fields that the level does not enter keep what the slot
// held, except for the person mark, the codes and the notes, which are written each time.
void CopierNiveauVersSlot()
{
    const int16_t l = Courant();
    const size_t s = size_t(Saisie::SlotDuNiveau(l));
    const EnregNiveauSaisie& e = Enreg(l);
    ChampsNiveau& c = N(l);
    // These two calls load JourSaisie and DecalageSaisie from the boxes, so both must come before
    // the moment is computed below.
    const bool dateComplete = VerifierAnneeHeure(0);
    LireCoordonneesForm();
    if (e.Fichier) {
        // The slot's chart file, which also becomes the level's default chart file.
        MemoriserFichierNiveau(l);
        NumeroCarteSlot[s] = c.NumeroCarte;
        const QString n = QString::number(c.NumeroCarte);
        DefinirLigneFichiers(48 + l, n.size() > 11 ? QStringLiteral("0") : n);
    }
    if (e.Nom) {
        NomSlot[s] = c.Nom.trimmed().left(LargeursSlot::Nom);
        PrenomSlot[s] = c.Prenom.trimmed().left(LargeursSlot::Prenom);
    }
    // The mark tells later entries that this slot holds a person; MomentLaisse reads it, together
    // with RetourSlot, to decide whether the moment suits a forecast.
    NiveauxSaisie.PersonneSlot[s] = e.Nom != 0;
    if (GetPrecisionDateNiveau(l) != -1) {
        const int16_t commande = e.Commande != 0 ? e.Commande : CommandeCarte;
        NiveauxSaisie.RetourSlot[s] =
            e.Nom == 0 && servicesEntree.EstRevolution && servicesEntree.EstRevolution(commande);
    }
    if (e.Pays) {
        PaysSlot[s] = GetTextePays().left(LargeursSlot::Pays);
        ZoneSlot[s] = GetTexteZone().left(LargeursSlot::Zone);
    }
    if (e.Ville) VilleSlot[s] = c.Ville.trimmed().left(LargeursSlot::Ville);
    // The typed moment is legal time and the slot wants universal time: 14:00 with an offset of 2
    // h is stored as 12:00. This reverses the shift that Mode2 makes for the display.
    if (GetPrecisionDateNiveau(l) != -1) {
        if (c.TagDecalageAuto == QLatin1String("ALT")) DecalageSaisie = DecalageUTSlot[size_t(l)];
        // A level whose date is not complete yet leaves its slot without a date.
        JourJulienSlot[s] = dateComplete ? JourSaisie - DecalageSaisie / 24.0 : kSansDate;
        JourSaisiSlot[s] = JourJulienSlot[s];
        CalendrierSlot[s] = !dateComplete      ? 0
                            : SaisieSimplifiee ? GestionDate::CalendrierJulien(JourSaisie)
                                               : (c.Julien ? 1 : 0);
        // Slot 2 follows the moment of level 1, but only its date values: place and offset are not
        // copied. Level 2 uses slot 3 and is not affected.
        if (l == 1) {
            JourJulienSlot[2] = JourJulienSlot[1];
            JourSaisiSlot[2] = JourSaisiSlot[1];
            CalendrierSlot[2] = CalendrierSlot[1];
        }
    }
    if (e.Heure) SansHeureSlot[s] = c.Dates[3].trimmed().isEmpty() ? 1 : 0;
    if (e.Decalage || e.DecalageAuto) {
        DecalageUTSlot[s] = DecalageSaisie;
        ViderTypeDecalageAuto();
        TypeDecalageSlot[s] = GetCodeDecalage(c.TagDecalageAuto);
        // Only kind 5 needs its standard zone, as its offset also contains summer time. Kinds 4, 6
        // and 7 keep their offset as a whole number of hours, and the others keep 0.
        if (TypeDecalageSlot[s] == 5) HeuresDecalageSlot[s] = HeuresDecalageSlot[size_t(l)];
        else if (TypeDecalageSlot[s] == 4 || TypeDecalageSlot[s] == 6 || TypeDecalageSlot[s] == 7)
            HeuresDecalageSlot[s] = Vb::CInt(DecalageSaisie);
        else HeuresDecalageSlot[s] = 0;
    }
    if (e.Coordonnees) {
        LatitudeLieuSlot[s] = static_cast<float>(LatitudeSaisie);
        LongitudeLieuSlot[s] = LongitudeSaisie;
        // Stored as -1 or 0; Mode2 tests these values for nonzero when it reads them back.
        LongitudeEnHeuresSlot[s] = c.EnHeures ? -1 : 0;
        LieuAtlasSlot[s] = c.VilleAuto ? -1 : 0;
    }
    if (e.Nom)
        ComplementsSlot[s].Sexe = c.Sexe == 0   ? QStringLiteral("M")
                                  : c.Sexe == 1 ? QStringLiteral("F")
                                                : QStringLiteral(".");
    ComplementsSlot[s].Codage1 = c.Codes[0].trimmed().left(LargeursSlot::Codage);
    ComplementsSlot[s].Codage2 = c.Codes[1].trimmed().left(LargeursSlot::Codage);
    ComplementsSlot[s].Codage3 = c.Codes[2].trimmed().left(LargeursSlot::Codage);
    ComplementsSlot[s].Informations = c.Informations.trimmed().left(LargeursSlot::Informations);
}

// Only closes the form. Giving back the slots is the task of SaisirDonnees, which does it when a
// switch of form has stored levels in them.
void AnnulerSaisie()
{
    ViderTagForm();
    FormulaireSaisie.Visible = false;
    DialogueAnnule = true;
}

// Stores the levels without the checks of the OK, so an incomplete date becomes a slot without a
// date. The form is then hidden, and the loop in SaisirDonnees sees ChangementFormSaisie and opens
// the other one.
void BasculerFormeSaisie()
{
    for (int16_t l = GetPremierNiveauSaisie(); l <= GetDernierNiveauSaisie(); ++l) {
        NiveauxSaisie.NiveauSaisieCourant = l;
        CopierNiveauVersSlot();
    }
    // GetLegendesNiveaux can read this title again when the other form starts.
    TitreNiveau2 = FormulaireSaisie.Titres[1];
    ChangementFormSaisie = true;
    // Written before the flag is turned over, so it names the form to come: "c" for the full form
    // and "s" for the simplified one.
    DefinirLigneFichiers(63, SaisieSimplifiee ? QStringLiteral("c") : QStringLiteral("s"));
    // Raised in this direction only: the simplified form forces the automatic offset, so Mode2
    // must warn when that would change the chart's own.
    if (!SaisieSimplifiee) BasculeVersSimplifiee = true;
    SaisieSimplifiee = !SaisieSimplifiee;
    FormulaireSaisie.Visible = false;
}

}  // namespace S0A

namespace SA {

namespace {

// A count and not a flag, because entries nest: SaisirCommande and the SaisirDonnees it calls hold
// one each, and the end of the inner one must not report the entry as finished.
int g_entrees = 0;

// Counts the entry loops under way (an entry may start another one, the place pick's).
class GardeEntree {
public:
    GardeEntree() { ++g_entrees; }
    ~GardeEntree() { --g_entrees; }
    // A copy would lower the count a second time at its end, so copying is forbidden.
    GardeEntree(const GardeEntree&) = delete;
    GardeEntree& operator=(const GardeEntree&) = delete;
};

}  // namespace

bool EntreeEnCours() { return g_entrees > 0; }

// `montrer` shows the form in the given style and returns true when the entry was accepted. It can
// be called several times for one entry.
FinSaisie SaisirDonnees(const std::function<bool(bool simplifiee)>& montrer)
{
    const GardeEntree entree;
    // A switch of form stores the levels into their slots: an entry cancelled afterwards gives
    // the slots back as they were.
    std::array<DonneesCarte, kNombreSlots> avant;
    for (int16_t s = 0; s < kNombreSlots; ++s) avant[size_t(s)] = S0A::GetDonneesCarte(s);
    bool accepte = montrer(SaisieSimplifiee);
    bool basculee = false;
    std::array<DonneesCarte, kNombreSlots> copie;
    bool copieFaite = false;
    // A closed form does not yet mean the end: either flag asks for another showing. Each is
    // lowered as it is handled, or the loop would not finish.
    while (ChangementFormSaisie || LieuSurCarteDemande) {
        if (LieuSurCarteDemande) {
            // The form was closed for the pick; the levels stay as typed and the form comes back
            // with the place clicked (or without it when the pick was given up).
            LieuSurCarteDemande = false;
            if (servicesEntree.ChoisirLieuSurCarte) servicesEntree.ChoisirLieuSurCarte();
            accepte = montrer(SaisieSimplifiee);
            continue;
        }
        basculee = true;
        SaisieSimplifiee = LigneFichiers(63) == QLatin1String("s");
        if (BasculeVersSimplifiee) {
            // Taken after the switch has stored the typed levels and before the fill, which
            // changes slots: Mode2 sets their calendar to -1. `avant` holds an older state and
            // would lose what the user typed.
            for (int16_t s = 0; s < kNombreSlots; ++s) copie[size_t(s)] = S0A::GetDonneesCarte(s);
            copieFaite = true;
        }
        ChangementFormSaisie = false;
        S0A::DebuterSaisie(true, false, CommandeCarte != 249);
        if (FlagAbandon && BasculeVersSimplifiee) {
            // The offset warning was cancelled: back to the full form with the data of before.
            FlagAbandon = false;
            DefinirLigneFichiers(63, QStringLiteral("c"));
            BasculeVersSimplifiee = false;
            if (copieFaite)
                for (int16_t s = 0; s < kNombreSlots; ++s) S0A::SetDonneesCarte(s, copie[size_t(s)]);
            ChangementFormSaisie = true;
            continue;
        }
        FlagAbandon = false;
        BasculeVersSimplifiee = false;
        accepte = montrer(SaisieSimplifiee);
    }
    // The slots go back to the state before the first showing, not to the one at the last switch.
    if (!accepte) {
        if (basculee)
            for (int16_t s = 0; s < kNombreSlots; ++s) S0A::SetDonneesCarte(s, avant[size_t(s)]);
        return FinSaisie::Annulee;
    }
    return NiveauxSaisie.TypeSaisie == 0 ? FinSaisie::LieuParDefaut : FinSaisie::Entree;
}

// Entry point for a command. Commands 249 and 258 set the kind of entry here; any other command
// uses the TypeSaisie that its caller has prepared.
FinSaisie SaisirCommande(int16_t commande, const std::function<bool(bool simplifiee)>& montrer)
{
    const GardeEntree entree;
    // An animation stops before the form comes up, while the shown chart's command still tells
    // which one runs.
    if (servicesEntree.ArreterAnimation) servicesEntree.ArreterAnimation();
    if (commande == 249 || commande == 258) CentreSlot.fill(0);
    if (commande == 249) NiveauxSaisie.TypeSaisie = -1;
    if (commande == 258) {
        NiveauxSaisie.TypeSaisie = 0;
        DefinirLigneFichiers(63, QStringLiteral("s"));
    }
    // Anything other than "c" gives the simplified form, including an empty line when no service
    // supplies the settings.
    SaisieSimplifiee = LigneFichiers(63) != QLatin1String("c");
    ChangementFormSaisie = BasculeVersSimplifiee = LieuSurCarteDemande = false;
    // The command of the chart is replaced only for the time of the entry, because titles, fields
    // and defaults are chosen from it; it is put back whether the entry was accepted or cancelled.
    const int16_t garde = CommandeCarte;
    CommandeCarte = commande;
    // The entry of a chart command (the chart parameters dialog's "Change chart data") changes
    // the data of the charts in the slots: it starts on them, never on an erased natal level.
    const bool nouvelle = commande == 249 || commande == 258;
    S0A::DebuterSaisie(true, nouvelle, !nouvelle);
    FlagAbandon = false;
    const FinSaisie fin = SaisirDonnees(montrer);
    CommandeCarte = garde;
    return fin;
}

}  // namespace SA
