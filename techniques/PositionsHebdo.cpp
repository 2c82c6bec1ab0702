#include "techniques/PositionsHebdo.h"

#include "astro/ThemesDerives.h"
#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/MiseEnForme.h"
#include "core/ValeursSpeciales.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "techniques/ReglesTraditionnelles.h"

#include <algorithm>

namespace GestionListe {

void CalculerPositionsHebdo()
{
    LignesLegende.clear();
    TableValeursSpeciales.fill(kSansValeurSpeciale);
    const int16_t slot = SlotCourant;
    if (slot < 0 || slot >= kNombreSlots) return;
    const size_t s = size_t(slot);
    // The slot's signs read inverted for a southern chart, as the chart calculation marks them:
    // only when the settings ask for it (OptInt(251)); otherwise the zodiac stays as it is.
    InversionSignesSlot[s] = OptInt[251] == 1 && I8::EstThemeAustral(slot) ? int16_t(-1) : int16_t(0);
    if (OptInt[74] > kMaxPositionsHebdo) OptInt[74] = kMaxPositionsHebdo;
    const int16_t n = std::max<int16_t>(OptInt[74], 0);
    const int16_t point = OptInt[72];
    if (point < 0 || point > 46) return;
    std::vector<double> longitudes;
    for (int16_t k = 0; k < n; ++k) {
        ASTHEME::CalculerThemeDerive(0);
        const double jour = JourJulienSlot[2];
        const double l = LongitudePoint[s][size_t(point)];
        QString ligne = GestionOptions::NomPoint(point) + u' '
                        + MiseEnForme::FormatPositionSigne(false, slot, l / FC::Degre, 7, 4) + u' '
                        + MiseEnForme::FormatDateHeure(7, 2, CalendrierSlot[2], jour);
        LignesLegende << ligne.left(60);
        TableValeursSpeciales[size_t(k)] = jour;
        longitudes.push_back(l);
        // The ring of the series is not spread: each moment's glyph stands at its own longitude.
        PositionsAffichees[s][size_t(k)] = float(l);
        OrdrePointsSlot[s][size_t(k)] = k;
        CalendrierSlot[2] = CalendrierSlot[1];
        JourJulienSlot[2] += OptInt[73];
    }
    for (size_t k = 0; k < longitudes.size(); ++k) {
        LongitudePoint[s][k] = longitudes[k];
        LongitudeTropicalePoint[s][k] = longitudes[k];
        LatitudePoint[s][k] = 0;
        DistancePoint[s][k] = 0;
        PositionMondainePoint[s][k] = 0;
        VitessePoint[s][k] = float(kSansValeur);
    }
}

}  // namespace GestionListe
