/*
 * Builds point-list entries for the planetary stations around a slot's moment and for the latest
 * conjunctions in the year before a reference. Remplir appends the stations to a list that its two
 * callers open before and close after: one fills the list it is given and returns whether the
 * moment was usable, the other fills a shared file list and reports the same failure through
 * FlagAbandon. The cycle starts have a filler of their own, fed with conjunction records passed in
 * or produced by the date search.
 */
#include "tables/ListesStations.h"

#include "tables/ListesCatalogues.h"
#include "astro/Symboliques.h"
#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "options/GestionOptionsNoms.h"
#include "predictive/DatesPreparees.h"
#include "predictive/TransitsProgramme.h"

#include <QString>
#include <array>

namespace GestionListe {

namespace {

constexpr int16_t kStationRetrograde = 98;

// Appends the two stations of each planet around the slot's moment; false when the moment lies
// outside the ephemeris span.
bool Remplir(ListePoints& liste, int16_t slot)
{
    if (!SlotValide(slot)) return false;
    const size_t s = size_t(slot);
    const double reference = JourJulienCalculSlot[s];
    double debut = 0, fin = 0;
    // The bounds are strict: a moment equal to either end of the span is refused, and so is a span
    // that cannot be read. Nothing has been appended yet, so the list stays as the caller left it.
    if (!DX::SpanEphemerides(debut, fin) || !(reference > debut && reference < fin)) return false;
    const DX::DatesPreparees& stations = DX::StationsPreparees();
    const auto ayanamsa = DX::AyanamsaDuZodiaque();
    for (int16_t h = 2; h <= 9; ++h) {
        const DX::DatesAutour d = stations.Chercher(2, reference, h, LongitudePoint[s][size_t(h)], false, 0, ayanamsa);
        // A planet without stations is passed over and the result is still true: true says that
        // the moment lies in the span, not that entries were added.
        if (!d.trouve) continue;
        // The kinds alternate: the station after the moment is of the kind read, the one before
        // of the other.
        const bool apresRetrograde = d.evenement == kStationRetrograde;
        const TypTexteCouleur nom = GestionOptions::NomPointCouleur(0, h, 4);
        // When evenement is 98, date2 gets the letter r and date1 the letter d; with another code
        // the two letters change places.
        const struct {
            double jour, longitude;
            bool retrograde;
        } deux[2] = {{d.date1, d.angle1, !apresRetrograde}, {d.date2, d.angle2, apresRetrograde}};
        for (const auto& st : deux) {
            const QChar lettre = st.retrograde ? u'r' : u'd';
            // Start code 105: a station of a directed chart is dated in the life it stands for,
            // through the time key of the chart's technique.
            double jour = st.jour;
            // Only this copy of the day is converted, for the label and valeur3; valeur1 keeps the
            // longitude of the station itself.
            if (CodeDemarrage == 105) {
                bool versTechnique = false;
                jour = Symboliques::GetCleTemps(false, versTechnique, jour);
            }
            ListePoints::Ajout a;
            a.libelle.Texte = MiseEnForme::FormatDate(4, 2, 0, jour) + u' ' + lettre + u' ' +
                              NomsPoints[size_t(13 + h)].trimmed();
            a.libelle.Symbole = false;
            a.libelle.Couleur = nom.Couleur;
            a.valeur1 = st.longitude;
            a.valeur3 = jour;
            a.type = -10;
            a.codes = {int16_t(h + 48), int16_t(lettre.unicode()), 0, 0};
            a.slot = slot;
            a.commandeNiveauA = 254;
            a.commandeNiveauB = 254;
            liste.Ajouter(a);
        }
    }
    return true;
}

ListePoints& ListeStations()
{
    // Allocated once and never deleted, so the list's destructor does not run at exit. It is
    // rebuilt when the path made from DossierTemp is no longer the one it holds.
    static ListePoints& liste = *new ListePoints;
    const QString chemin = DossierTemp + QStringLiteral("Station.tmp");
    if (liste.Chemin() != chemin) liste = ListePoints(chemin);
    return liste;
}

}  // namespace

bool AjouterStationsListe(ListePoints& liste, int16_t slot)
{
    liste.Effacer();
    liste.Ouvrir();
    const bool dansEphemerides = Remplir(liste, slot);
    liste.Fermer();
    return dansEphemerides;
}

void AjouterStationsFichier(bool reinitialiser, int16_t slot)
{
    ListePoints& liste = ListeStations();
    if (reinitialiser) liste.Effacer();
    liste.Ouvrir();
    // The flag is raised on failure and left untouched on success; the list is closed in both
    // cases.
    if (!Remplir(liste, slot)) FlagAbandon = true;
    liste.Fermer();
}

void AjouterDebutsCycles(ListePoints& liste, double reference, const std::vector<EnregistrementDate>& conjonctions,
                         int16_t slot)
{
    liste.Effacer();
    liste.Ouvrir();
    constexpr int kPointsCycles = 47;
    std::array<std::array<bool, kPointsCycles>, kPointsCycles> prises{};
    // Reading backwards makes the first record accepted for a pair its latest, provided the
    // records are in date order: with dates at reference - 300 and reference - 20, the second is
    // taken and the first then finds the pair marked.
    for (auto it = conjonctions.rbegin(); it != conjonctions.rend(); ++it) {
        const int16_t a = it->Mobile(), b = it->Cible();
        // The range tests come before the table is indexed, because a negative number turned into
        // size_t would read far outside it.
        if (a < 0 || a >= kPointsCycles || b < 0 || b >= kPointsCycles || prises[size_t(a)][size_t(b)]) continue;
        // A record outside the year does not mark its pair, so a conjunction after the reference
        // does not hide an earlier one that qualifies.
        if (!(it->date1 > reference - 365.24219647 && it->date1 < reference)) continue;
        prises[size_t(a)][size_t(b)] = prises[size_t(b)][size_t(a)] = true;
        ListePoints::Ajout e;
        e.libelle.Texte = MiseEnForme::FormatDate(4, 4, 0, it->date1) + u' ' + AbrevsPoints[size_t(13 + a)].trimmed() +
                          u' ' + AbrevsPoints[size_t(13 + b)].trimmed();
        e.libelle.Symbole = false;
        e.libelle.Couleur = GestionOptions::NomPointCouleur(0, a, 4).Couleur;
        e.valeur1 = it->position1;
        e.valeur3 = it->date1;
        e.type = -11;
        e.codes = {int16_t(a + 48), int16_t(b + 48), 0, 0};
        e.slot = slot;
        e.commandeNiveauA = 254;
        e.commandeNiveauB = 254;
        liste.Ajouter(e);
    }
    liste.Fermer();
}

int32_t AjouterDebutsCyclesListe(ListePoints& liste)
{
    const double reference = SlotsAspects[0] != 0 ? JourJulienSlot[1] : JourJulienSlot[0];
    QString erreur;
    // The search calls this function back while it runs: it lets pending events through, then
    // returns FlagAbandon so that a stop request can reach the search.
    const std::vector<EnregistrementDate> conjonctions = DX::GenererAspectaGen(reference, erreur, [] {
        FC::DoEventsSiLibre();
        return FlagAbandon;
    });
    AjouterDebutsCycles(liste, reference, conjonctions, SlotCourant);
    return liste.Nombre();
}

}  // namespace GestionListe
