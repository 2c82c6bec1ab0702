/*
 * Measures the latitude and longitude range of a country's atlas towns and uses it for two
 * purposes: to check entered coordinates against the current level's country, and to list the
 * countries and towns around a point. Both go through MesurerPays, which finds its towns through
 * the atlas arrays at the current level and leaves its result in the shared LatMaxPays group. The
 * search around a point borrows those array entries for each index record and puts them back at
 * the end.
 */
#include "atlas/Etendue.h"

#include "atlas/Atlas.h"
#include "atlas/AtlasSaisie.h"
#include "atlas/EtatSaisie.h"
#include "atlas/PaysEte.h"
#include "atlas/RegionsAtlas.h"
#include "atlas/ServicesSaisie.h"
#include "core/Ressources.h"
#include "core/Vb.h"

#include <cmath>

namespace {

using AtlasAide::Niveau;

// Measures the extent of the level's country (with its regions' towns when it is a divided
// country without towns of its own, asked by `regions`); gives the number of its towns.
int64_t MesurerPays(int n, bool regions)
{
    FichierEnregistrements f(CheminDonneesAtlas, Atlas::kTailleVille);
    // Giving 0 here leaves the bounds of the preceding measurement in place, so callers must test
    // the count before they use the bounds.
    if (CheminDonneesAtlas.isEmpty() || !f.ouvrirLecture()) return 0;
    Enregistrement e(Atlas::kTailleVille);
    int64_t compte = 0;
    QList<Geo::PlageVilles> plages;
    if (regions) {
        plages = Geo::PlagesVillesNiveau();
    } else {
        Geo::PlageVilles propre;
        propre.premier = static_cast<qint64>(PremierEnregAtlas[n]);
        propre.fin = static_cast<qint64>(FinEnregAtlas[n]);
        propre.cle = CleAtlas[n];
        plages << propre;
    }
    for (const Geo::PlageVilles& p : plages) {
        // The range is half-open. A failed read ends this range only; the later ranges are still
        // measured.
        for (qint64 r = p.premier; r < p.fin && f.lire(r, e); ++r) {
            const Atlas::EnregVilleAtlas v = Atlas::LireVille(e);
            const float lat = Atlas::DecoderLatitude(v.LatitudeCodee, p.cle);
            const float lon = Atlas::DecoderLongitude(v.LongitudeCodee, p.cle);
            // The first town sets all four bounds, since comparing with what they held would mix
            // in the last country measured.
            if (compte == 0) {
                LatMaxPays = LatMinPays = lat;
                LonMaxPays = LonMinPays = lon;
            } else {
                LatMaxPays = std::max(LatMaxPays, lat);
                LatMinPays = std::min(LatMinPays, lat);
                LonMaxPays = std::max(LonMaxPays, lon);
                LonMinPays = std::min(LonMinPays, lon);
            }
            ++compte;
        }
    }
    // For these codes fixed bounds replace the measured ones, whether that widens or narrows the
    // extent: with 9049, LatMaxPays becomes 63.5 whatever the northernmost town is.
    switch (CodePaysAtlas[n]) {
    case 9039: LonMinPays = -133.5f; break;
    case 9049: LatMaxPays = 63.5f; break;
    case 9093: LonMinPays = 56.5f; LonMaxPays = 63.5f; break;
    case 9105: LatMinPays = 23.0f; LonMaxPays = 160.0f; break;
    case 9124: LatMaxPays = 25.0f; LonMaxPays = 4.0f; break;
    case 9422: LonMaxPays = -59.0f; break;
    default: break;
    }
    return compte;
}

// The comparisons are strict and nothing wraps at 180 degrees, so callers deal with the date line
// themselves.
bool Dedans(double lon, double lat, double marge)
{
    return LonMinPays - marge < lon && lon < LonMaxPays + marge && LatMinPays - marge < lat && lat < LatMaxPays + marge;
}

}  // namespace

namespace Geo {

bool ControlerCoordonneesPays()
{
    const int n = Niveau();
    // A first record of 0 means that the level has no country yet. The country text is then
    // searched and the test repeated; if it is still 0, there is nothing to compare with and the
    // coordinates are accepted.
    if (PremierEnregAtlas[n] == 0) {
        QString pays = servicesSaisie.GetTextePays ? servicesSaisie.GetTextePays() : QString(), noms;
        if (!pays.isEmpty()) S0A::ChercherPaysRegion(pays, noms);
        if (PremierEnregAtlas[n] == 0) return true;
    }
    const int64_t compte = MesurerPays(n, true);
    if (compte == 0) return true;
    if (servicesSaisie.LireCoordonneesForm) servicesSaisie.LireCoordonneesForm();
    // The fewer the towns, the less they outline the country: up to 9 give a margin of 2 degrees,
    // 10 to 49 give 1, and 50 or more give 0.5.
    const double marge = compte <= 9 ? 2.0 : compte < 50 ? 1.0 : 0.5;
    const int32_t code = CodePaysAtlas[n];
    // These codes are judged on latitude alone.
    if (code == 9273 || code == 9616 || code == 9657 || code == 9776)
        return LatMinPays - marge < LatitudeSaisie && LatitudeSaisie < LatMaxPays + marge;
    if (Dedans(LongitudeSaisie, LatitudeSaisie, marge)) return true;
    // Second try across the date line: 178 becomes -182, which the 5-degree margin accepts for a
    // country whose western bound is -180. The shift is made in LongitudeSaisie itself and stays
    // there after the return.
    if (LongitudeSaisie > 175.0f) LongitudeSaisie -= 360.0f;
    else if (LongitudeSaisie < -175.0f) LongitudeSaisie += 360.0f;
    else return false;
    return Dedans(LongitudeSaisie, LatitudeSaisie, 5.0);
}

VillesProches ChercherVillesProches(double longitude, double latitude)
{
    VillesProches r;
    const int n = Niveau();
    // The loop overwrites the level's entries because MesurerPays takes its country from them. An
    // early return before the four values are put back would leave the level on another country.
    const float premier = PremierEnregAtlas[n], fin = FinEnregAtlas[n];
    const int16_t cle = CleAtlas[n], code = CodePaysAtlas[n];
    FichierEnregistrements idx(CheminIndexAtlas, Atlas::kTailleIndex);
    FichierEnregistrements dat(CheminDonneesAtlas, Atlas::kTailleVille);
    if (!CheminIndexAtlas.isEmpty() && !CheminDonneesAtlas.isEmpty() && idx.ouvrirLecture() && dat.ouvrirLecture()) {
        Enregistrement e(Atlas::kTailleIndex), s(Atlas::kTailleIndex), v(Atlas::kTailleVille);
        for (qint64 k = 1; idx.lire(k, e); ++k) {
            const Atlas::EnregIndexAtlas i = Atlas::LireIndex(e);
            if (i.fin()) break;
            if (i.numero() == 9162) continue;
            PremierEnregAtlas[n] = i.DoublePremierEnreg / 2.0f;
            // A country's towns end where those of the next index record begin. Without a next
            // record the end is set below the start, so the range is empty and the country is
            // skipped.
            FinEnregAtlas[n] =
                idx.lire(k + 1, s) ? Atlas::LireIndex(s).DoublePremierEnreg / 2.0f : PremierEnregAtlas[n] - 1;
            CleAtlas[n] = i.CleCodage;
            CodePaysAtlas[n] = static_cast<int16_t>(i.numero());
            QString groupes, brut, affiche;
            S0A::GetNomPaysRegion(i.numero(), groupes, brut, affiche);
            // Each record for itself: a divided country's regions have their own records.
            if (MesurerPays(n, false) == 0) continue;
            double ecart = LonMinPays - longitude;
            // Brings the gap to the western bound into -180 to 180. With a bound at -180 and a
            // point at 10, -190 becomes 170, and the limit of 150 keeps the country out of the
            // legend even if Dedans holds.
            ecart = Vb::ModuloPositif(ecart + 180.0, 360.0) - 180.0;
            if (Dedans(longitude, latitude, 0.5) && std::fabs(ecart) <= 150.0)
                r.legende += affiche + QStringLiteral(", ");
            for (qint64 t = static_cast<qint64>(PremierEnregAtlas[n]);
                 t < static_cast<qint64>(FinEnregAtlas[n]) && dat.lire(t, v); ++t) {
                const Atlas::EnregVilleAtlas ville = Atlas::LireVille(v);
                const float la = Atlas::DecoderLatitude(ville.LatitudeCodee, i.CleCodage);
                const float lo = Atlas::DecoderLongitude(ville.LongitudeCodee, i.CleCodage);
                if (std::fabs(lo - longitude) < 0.2 && std::fabs(la - latitude) < 0.2) {
                    QString nom = ville.NomLieu;
                    while (nom.startsWith(u' ')) nom.remove(0, 1);
                    r.lignes << affiche.toUpper() + QStringLiteral(": ") + nom.trimmed() +
                                    S0A::TexteCoordonneesLieu(la, lo);
                }
            }
        }
    }
    if (r.legende.isEmpty()) r.legende = Ressources::Texte(2192) + u' ' + Ressources::Texte(1944);
    if (servicesAtlas.AfficherVillesProches) servicesAtlas.AfficherVillesProches(r.legende, r.lignes);
    // The extent bounds are not put back and keep the last country measured;
    // ControlerCoordonneesPays measures afresh before it uses them.
    PremierEnregAtlas[n] = premier;
    FinEnregAtlas[n] = fin;
    CleAtlas[n] = cle;
    CodePaysAtlas[n] = code;
    return r;
}

}  // namespace Geo
