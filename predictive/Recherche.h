#pragma once
// The date searches run from the program's state: the period of a command, the natal points,
// aspects, orbs, moving points and event kinds read from the option slots of the date searches,
// the chase of Chasse.h over the positions of the chart calculation, and the recording of each
// event into a results record (filters, value, label, command field, the limit on the number of
// records). The records stay in memory during the search and go to the results file once at its
// end, sorted by date, through the checked writer of FichierDates.h. Which engine, time and steps a
// command takes are asked of the command classes (AS::DansClasseCommande, installed by the command
// layer); installs no hook.

#include "predictive/Chasse.h"
#include "predictive/FichierDates.h"

class GardeSlotCalcul;

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace DAT1 {

// Turns the events of a search into results records (one shared instance per search).
class Enregistreur {
public:
    Enregistreur(const std::vector<DX::AspectRecherche>& aspects, std::array<bool, 3> ajoutes, int16_t commande)
        : m_aspects(aspects), m_ajoutes(ajoutes), m_commande(commande)
    {
    }
    // Records one event, or drops it (an aspect added only to pace the chase); past the largest
    // number of records `limite`, asks whether to show what was found and sets `abandon`.
    void Enregistrer(const DX::Evenement& e);
    // Keeps a record made elsewhere (the aspects in orb at the start), under the same limit.
    void Ajouter(const EnregistrementDate& r);
    std::vector<EnregistrementDate> enregistrements;
    int32_t limite = 4000;
    // The primary directions asked in both senses: a conjunction or opposition of the converse pass
    // at the date of the same pair's direct one rewrites that record's command instead.
    bool fusionDeuxSens = false;
    bool abandon = false;
    bool afficherMalgreArret = false;

private:
    const std::vector<DX::AspectRecherche>& m_aspects;
    std::array<bool, 3> m_ajoutes;
    int16_t m_commande;
};

// The symbolic directions and the solar arc move the natal places of their moving points: a
// moving point left out of the natal points of the search ("0" in OptStr(9)) is computed in the
// natal chart for the search; false when the natal chart has no place for it.
bool NatalDuMobileSymbolique(int16_t point);

// What holds for a moving point at the start of a search, as events dated `jour` (kind 0): its
// state of motion when `stations` (98 and the retrograde mark when its speed is negative, else 99
// and the direct mark, nothing with `optInt103` 1), the sign it stands in when `signes` (not with
// `optInt103` 1), and its house among `cuspes` (degrees, 8 or 12; none: no house); sign and house
// carry "..." and the motion mark. Longitude in degrees, speed in degrees a day.
std::vector<DX::Evenement> EvenementsAuDebut(int16_t point, double jour, double longitude, double vitesse,
                                             bool stations, bool signes, const std::vector<double>& cuspes,
                                             int16_t optInt103);

// The kind of multiple search of a command: 1 for the transit aspectarians under start code 218,
// 3 for the symbolic directions and the logarithmic scale under start code 295, else 0.
int16_t TypeRechercheMultiple(int16_t commande);
// The length in days that a multiple search of `commandePrecedente` takes in place of its months
// (OptInt2 58 under kind 1 with OptInt2 288 at 1, OptInt2 57 under kind 3 with OptInt2 287 at
// 1), or -1.
int JoursRechercheMultiple(int16_t commandePrecedente);
// The duration of a date command in years, from its duration slot (a multiple search counted in
// days: those days over 365).
double DureeRecherche(int16_t commandeCarte, int16_t commandePrecedente);
// The period of a search (start = the date of slot 1; mirrored about the natal date when
// `converse`; in the ephemeris time of their technique for the directions and progressions).
// The generation switches of the command line win: "/CONJ" and "/DR" take the span of Pluto's
// ephemeris file (saying so in a box when `annoncer`), "/FLASHDR" its fixed span.
bool PeriodeRecherche(int16_t commandeCarte, int16_t commandePrecedente, bool converse, double& debut, double& fin,
                      bool annoncer = true);
// The commands whose search runs in the ephemeris time of their technique, and the calendar date
// of a moment of that time (the moment itself for the other commands).
bool EnTempsDirige(int16_t commandeCarte);
double DateDeTempsDirige(int16_t commandeCarte, double jour);
// Under start code 317 the special searches (the class "recherche-speciale-317") date an event by
// the true Sun: the calendar date less a tropical year times the true-Sun correction (in turns)
// between the natal moment (of the level-3 chart when the window carries one) and the moment the
// date stands for a day a year after it (before it for the converse directions, 98). Any other
// command, or another start code, keeps the date.
double DateSoleilVrai(int16_t commandeCarte, double date);
// The centre rules of the chart levels for the time of a search of `commande`, given back after
// it: the natal level (slot 0) and the start (slot 1) seen from the Sun for the heliocentric
// aspectarians (the natal level from the Earth under start code 266 when the dialog asked it), from
// the Earth for every other search, whatever rule the chart shown left on them. A natal chart computed under the other
// rule is computed again in its slot, lent for the search and given back with the rules.
class ReglesCentreRecherche {
public:
    explicit ReglesCentreRecherche(int16_t commande);
    ~ReglesCentreRecherche();
    ReglesCentreRecherche(const ReglesCentreRecherche&) = delete;
    ReglesCentreRecherche& operator=(const ReglesCentreRecherche&) = delete;

private:
    std::array<int16_t, 4> m_regles{};
    std::unique_ptr<GardeSlotCalcul> m_natal;
};
// The option string of the moving points and of the aspects of a command.
int16_t SlotPointsMobiles(int16_t commande);
int16_t SlotAspectsRecherche(int16_t commande);
// The target mode of a command (1 exact dates, 2 orb entry and exit, 3 entry and exact).
int16_t ModeCiblesCommande(int16_t commande);

}  // namespace DAT1

namespace DX {

// The commands whose search runs here (the class "recherche-construite" of the command classes).
bool EstRechercheConstruite(int16_t commande);

struct ResultatRecherche {
    bool lancee = false;        // false: nothing to search (the message has been shown)
    bool interrompue = false;   // stopped by the user or the record limit
    QString chemin;             // the results file written
    QString erreur;             // a failed write
    std::vector<EnregistrementDate> enregistrements;
    Compteurs compteurs;
};

// The targets of a search read from the options: the natal points (chosen at level 2 in the natal
// choice string: "2", "3" or "4", with a position in slot 0), the aspects of the option string `slotAspects` (a short
// list filled with the conjunction, square and opposition for the chase), the orbs of each pair computed between the
// slots `slotOrbeA` and `slotOrbeB` (target mode other than 1), the house cusps of slot 0 and the sign starts as asked.
struct PreparationCibles {
    std::vector<PointNatal> natals;
    std::vector<AspectRecherche> aspects;
    std::array<bool, 3> ajoutes{};
    Cibles cibles;
};
// With a moving point `mobile` and the study's approach offsets set (AvanceCiblesEtude), the
// targets are laid out for that point alone, each pair's orb being its offset.
// With the fixed orbs of the moving points (OptInt2(250) at 2, ChoisirOrbesParPoint) and a moving
// point `mobile`, each pair's orb is that point's fixed orb. `entreesTermes`: the term boundaries
// of LimitesTermes are targets too.
PreparationCibles PreparerCiblesRecherche(int16_t commande, int16_t slotAspects, int mode, int16_t slotOrbeA,
                                          int16_t slotOrbeB, bool entreesMaisons, bool entreesSignes,
                                          int16_t mobile = -1, bool entreesTermes = false);

// The terms of the zodiac in a term system: the start of each (degrees) and its ruler, in order
// from 0 degrees.
struct TermeZodiaque {
    int32_t debut = 0, fin = 0;
    int16_t maitre = -1;
};
std::vector<TermeZodiaque> TermesZodiaque(int16_t systeme);
// The term boundaries a search by date crosses: every term start of the system `OptInt(64)`, coded
// with its ruler - 67; under start code 414 with command 106 the sevenths of each quarter of the
// circle in their place.
std::vector<LimiteTerme> LimitesTermes(int16_t commande);

// Whether the searches of `commande` take the fixed orbs of the moving points (the orb kind 2 of
// its technique); notes it in OptInt2(250), read by the orb of a pair, 2 or 1.
bool ChoisirOrbesParPoint(int16_t commande);

// The approach offsets of an interpretation study's forecast searches: the degrees before the exact
// aspect at which the study dates an event of a moving point to a natal point (0: its exact date).
// Set by the study for the time of its own searches (empty otherwise): each moving point is then
// chased over targets laid out for it alone, the orb of each pair being its offset.
using FonctionAvanceCibles = std::function<float(int16_t commande, int16_t mobile, int16_t natal, int16_t aspect)>;
extern FonctionAvanceCibles AvanceCiblesEtude;

// Runs the date search of `commande` over the natal chart of slot 0 from the date of slot 1, with
// the option slots of the date searches, and writes the results file `chemin` (sorted by date).
// `arret` is polled between steps (the stop request).
ResultatRecherche RechercherDates(int16_t commande, const QString& chemin, const std::function<bool()>& arret = {});
// Ends a search of the chase or of the primary directions: the records sorted by date (equal
// dates in the order found), the results file written, the stop and the record limit noted.
void TerminerRecherche(ResultatRecherche& resultat, DAT1::Enregistreur& enregistreur, const QString& chemin,
                       bool arretDemande);

}  // namespace DX
