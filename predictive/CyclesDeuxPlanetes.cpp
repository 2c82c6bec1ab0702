/*
 * Holds the choices of the two-planet cycle window between opening and OK or Cancel. Charger must
 * run first: it fills the boxes from the options and remembers the stored pair. Cliquer then moves
 * the two ticks, and Enregistrer checks the choices and writes them to the shared option arrays
 * and chart slot 1. Annuler writes the remembered pair back.
 */
#include "predictive/CyclesDeuxPlanetes.h"

#include "astro/FichiersEphemerides.h"
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/MemoMenu.h"
#include "options/Options.h"

#include <algorithm>
#include <cmath>

namespace CyclesDeuxPlanetes {

namespace {

// Without the service no body counts as secondary: Charger then lists only codes 0 to 9 and its
// four fixed extras, and VerifierEphemeride refuses nothing.
bool Secondaire(int16_t p) { return FC::services.EstPointSecondaire && FC::services.EstPointSecondaire(p); }

}  // namespace

// Only the first planet changes: (3, 3) gives (5, 3) and (5, 5) gives (6, 5), so two different
// boxes can be ticked.
std::pair<int16_t, int16_t> PlanetesOuverture(int16_t p1, int16_t p2)
{
    if (p1 == p2) p1 = p2 == 5 ? int16_t(6) : int16_t(5);
    return {p1, p2};
}

std::optional<Refus> VerifierEphemeride(int16_t code, double jour)
{
    if (code < 0 || code >= kNombreCorpsEphemerides || !Secondaire(code)) return std::nullopt;
    const EnteteCorpsEphemeride& e = EnteteEphemerides.Corps[0][size_t(code)];
    if (e.Pas <= 0) return std::nullopt;   // no table read for it: nothing to check against
    // With a start of 1000, a step of 10 and an end of 2000, days 1020 to 1980 are accepted, both
    // bounds included.
    if (e.Debut + 2.0 * e.Pas <= jour && jour <= e.Fin - 2.0 * e.Pas) return std::nullopt;
    // The text names the years of the planets' files: those of this body's ephemeris take their
    // place (marked first, so that a first year of 2100 is not replaced again).
    const QString texte = Ressources::TexteParametres(
        1577, {QStringLiteral("1700"), QStringLiteral("|1"), QStringLiteral("2100"), QStringLiteral("|2"),
               QStringLiteral("|1"), QString::number(CANEW::GetAnneeDebutEphemeride(code)), QStringLiteral("|2"),
               QString::number(CANEW::GetAnneeFinEphemeride(code))});
    return Refus{texte + QStringLiteral(" : ") + GestionOptions::NomPoint(code), Ressources::Texte(5348),
                 QStringLiteral("ChkPla")};
}

void Modele::Charger(int32_t codeDemarrage)
{
    *this = Modele{};
    titre = Ressources::Texte(2500);
    m_stockageImmediat = codeDemarrage == 356;
    m_p1 = OptInt[84];
    m_p2 = OptInt[85];
    const auto [p1, p2] = PlanetesOuverture(m_p1, m_p2);
    // Keeps `codes` and `noms` parallel and free of duplicates, so the four codes added last make
    // no second box when they are already listed as secondary.
    auto ajouter = [this](int16_t c) {
        if (std::find(codes.begin(), codes.end(), c) != codes.end()) return;
        codes.push_back(c);
        noms.push_back(GestionOptions::NomPoint(c));
    };
    for (int16_t c = 0; c <= 9; ++c) ajouter(c);
    for (int16_t c = 10; c <= 46; ++c)
        if (Secondaire(c)) ajouter(c);
    for (int16_t c : {12, 14, 15, 18}) ajouter(c);
    for (size_t i = 0; i < codes.size(); ++i) {
        // A stored planet that has no box leaves its index at -1, and StockerPlanetes then refuses
        // until two boxes are ticked.
        if (codes[i] == p1) m_ancienne = int(i);
        if (codes[i] == p2) m_nouvelle = int(i);
    }
    // A stored length below 1 shows as 1 (stored by OK only).
    duree = QString::number(std::max<int16_t>(OptInt[86], 1));
    date = GestionOptions::DateTexteCarte(1, true, QStringLiteral("."), QString());
    positions = OptInt[88] != 0;
    int16_t colonne = 0;
    aspects = GestionOptions::DisposerGrilleAspects(u'2', 0, 240, 1 << 20, colonne, dernierAspect);
    if (m_stockageImmediat)
        for (size_t k = 0; k < aspects.size(); ++k)
            if (aspects[k].code == 80) marqueSeparation = int(k);
}

void Modele::Cliquer(int index)
{
    if (index < 0 || index >= int(codes.size()) || Coche(index)) return;
    // With boxes 3 then 5 ticked, a click on 8 leaves 5 and 8, and 5 is the next to go.
    m_ancienne = m_nouvelle;
    m_nouvelle = index;
    if (m_stockageImmediat) {
        int16_t a = -1, b = -1;
        StockerPlanetes(a, b);
        OptInt[84] = a;
        OptInt[85] = b;
        if (marqueSeparation >= 0) {
            // The separation of the new pair names its box, as the grid names it on opening.
            const int16_t garde = AspectCourant;
            // TexteAspect receives the aspect through this global, so it is set for the call and
            // put back afterwards. The new pair is already in OptInt by then.
            AspectCourant = 80;
            int16_t drapeaux = 33;
            aspects[size_t(marqueSeparation)].legende = GestionOptions::TexteAspect(drapeaux).Texte.left(6);
            AspectCourant = garde;
        }
    }
}

// The ticked boxes in box order: the first gives the first planet, the next the second.
std::optional<Refus> Modele::StockerPlanetes(int16_t& p1, int16_t& p2) const
{
    // Fills only its two arguments, in box order and not click order; a planet that is missing
    // stays -1.
    p1 = p2 = -1;
    int compte = 0;
    for (size_t i = 0; i < codes.size(); ++i) {
        if (!Coche(int(i))) continue;
        ++compte;
        if (p1 < 0) p1 = codes[i];
        else if (p2 < 0) p2 = codes[i];
    }
    if (compte != 2) return Refus{Ressources::Texte(1545), titre, QStringLiteral("ChkPla")};
    return std::nullopt;
}

std::optional<Refus> Modele::Enregistrer()
{
    int16_t p1 = -1, p2 = -1;
    if (auto r = StockerPlanetes(p1, p2)) return r;
    if (GestionOptions::DateTexteCarte(-1, false, QStringLiteral("."), date).isEmpty())
        return Refus{Ressources::Texte(1548), titre, QStringLiteral("TxtDat")};
    // Must be built before the date is written, since it copies slot 1 as it stands; a refusal
    // below then puts the old date back on return.
    GardeDateSlot1 garde;
    GestionOptions::DateTexteCarte(1, false, QStringLiteral("."), date);
    for (const int16_t p : {p1, p2})
        if (auto r = VerifierEphemeride(p, JourJulienSlot[1])) return r;
    // No refusal can follow, so the new date is kept and the options may be written.
    garde.garder = true;
    OptInt[84] = p1;
    OptInt[85] = p2;
    QString t = duree.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (ok && std::isfinite(v)) {
        const double n = Vb::ArrondiBanquier(v);
        // A length that is unreadable or outside 1 to 31999 does not refuse the OK: the stored
        // length stays.
        if (n >= 1 && n <= 31999) OptInt[86] = int16_t(n);
    }
    const int16_t garde2 = DernierIndexGrille;
    // The grid reader works with this shared index, so the one saved by Charger is put in place
    // for the call and the caller's restored after it.
    DernierIndexGrille = dernierAspect;
    int16_t compte = 0;
    GestionOptions::LireGrilleAspects(u'2', [this](int16_t i) {
        for (const GestionOptions::CaseAspect& a : aspects)
            if (a.index == i) return a.coche;
        // A grid index without a box here counts as unticked.
        return false;
    }, compte);
    DernierIndexGrille = garde2;
    OptInt[88] = positions ? 1 : 0;
    return std::nullopt;
}

void Modele::Annuler()
{
    // These are the values as read, before PlanetesOuverture separated an equal pair, so an equal
    // pair comes back equal.
    OptInt[84] = m_p1;
    OptInt[85] = m_p2;
}

}  // namespace CyclesDeuxPlanetes
