/*
 * Turns the dates of life events into positions of one chart point, lays them in slot 0 in place
 * of the natal planets, and launches a date search on them. RectifierHeure first copies the
 * options to a temporary file and the slot tables into an EtatSlots, then clears the tables, fills
 * them row by row and sets the search options. Both copies go back at the end, so the results have
 * to be listed before that.
 */
#include "speciaux/Rectification.h"

#include "astro/PositionsPlanetes.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/Restaurer.h"
#include "options/CycleOptions.h"
#include "options/OptionsFichier.h"
#include "options/Options.h"
#include "predictive/RectificationTransits.h"
#include "shell/EtatDispatch.h"
#include "shell/FichiersReglages.h"

namespace Rectif {
namespace {

// Everything of the slots that the run changes, taken before it and put back after it.
struct EtatSlots {
    // The member initialisers take the copy, so declaring an object is what saves the state: it
    // has to come before the first write to the slots.
    ParSlotPoint<double> longitudes = LongitudePoint;
    ParSlotPoint<double> tropicales = LongitudeTropicalePoint;
    std::array<double, 5> calcul = JourJulienCalculSlot;
    ParSlot<float> longitudesLieux = LongitudeLieuSlot;
    ParSlot<float> latitudesLieux = LatitudeLieuSlot;
    int16_t slot = SlotCourant;
    void Remettre() const
    {
        LongitudePoint = longitudes;
        LongitudeTropicalePoint = tropicales;
        JourJulienCalculSlot = calcul;
        LongitudeLieuSlot = longitudesLieux;
        LatitudeLieuSlot = latitudesLieux;
        SlotCourant = slot;
    }
};

// Positions count from 0: {19, 20} gives 47 characters, '2' at indexes 19 and 20 and '0'
// elsewhere.
QString Selection(std::initializer_list<int> positions)
{
    QString s(47, u'0');
    for (int p : positions) s[p] = u'2';
    return s;
}

}  // namespace

Resultat RectifierHeure(int16_t point)
{
    Resultat r;
    // A selection string has 47 characters, one for each point from 0 to 46. Another number
    // returns before anything is saved or changed.
    if (point < 0 || point > 46) return r;
    const QString options = OPNEW::CheminOptionsTemporaire();
    // The result is kept because the options are read back at the end only if this copy was
    // written.
    const bool sauvees = OPNEW::LireEcrireFichierOptions(0, options, true);
    const EtatSlots etat;

    for (auto& slot : LongitudeTropicalePoint) slot.fill(0);
    for (auto& slot : LongitudePoint) slot.fill(0);
    QString selection(47, u'0');
    SlotCourant = 2;
    double dernier = JourJulienSlot[2];
    for (int k = 1; k <= RectificationTransits::kNombreDates; ++k) {
        const QString& texte = ListeTextes[size_t(k)];
        if (texte.isEmpty() || texte[0].unicode() <= 32) continue;
        int16_t calendrier = CalendrierSlot[1];
        double jour = GestionDate::LireDateTexte(texte.trimmed(), calendrier);
        // A text that is no date is no event.
        if (jour == GestionDate::JourTexteInvalide) continue;
        int16_t p = point, mode = 0;
        CANEW::CalculerPositions(jour, p, mode);
        // Row k fills place k - 1, and a skipped row leaves its place at '0': with rows 1 and 3
        // dated and row 2 blank, the selection begins 202. The position is read from slot 2, the
        // current slot during the calculation.
        selection[k - 1] = u'2';
        LongitudePoint[0][size_t(k - 1)] = LongitudePoint[2][size_t(point)];
        LongitudeTropicalePoint[0][size_t(k - 1)] = LongitudeTropicalePoint[2][size_t(point)];
        dernier = jour;
        ++r.evenements;
    }
    if (r.evenements > 0) {
        OptStr[9] = selection;
        JourJulienCalculSlot[2] = dernier;
        for (size_t s : {size_t(1), size_t(2)}) {
            LongitudeLieuSlot[s] = LongitudeLieuSlot[0];
            LatitudeLieuSlot[s] = LatitudeLieuSlot[0];
        }
        CommandeCarte = 106;
        OptInt2[182] = 1;
        OptStr[12] = Selection({19, 20});   // the Midheaven and the Ascendant
        OptInt2[55] = 1;
        OptStr[34] = Fichiers[79];
        ModeAffichage = 1;
        // The candidates go to a date table whatever output the last date search chose (a graph,
        // a listing, a text): that choice comes back after the run.
        const Restaurer<int16_t> sortie(SortieRecherche);
        SortieRecherche = 0;
        if (ServicesDispatch.LancerRecherche) {
            ServicesDispatch.LancerRecherche(106);
            r.lancee = true;
        }
        // A search stopped by the user lists nothing.
        if (FC::TestInterruption()) {
            OptInt[84] = point;
            if (ServicesDispatch.AfficherResultatsDates) ServicesDispatch.AfficherResultatsDates();
        }
    }
    etat.Remettre();
    if (sauvees) OPNEW::LireEcrireFichierOptions(0, options, false);
    return r;
}

}  // namespace Rectif
