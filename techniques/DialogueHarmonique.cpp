/*
 * Carries the harmonic settings from the options to an editable record and back. Lire fills the
 * record, NiveauxHarmo turns its button choices into level slots, and AppliquerReglagesHarmo
 * checks the orb text before it stores anything.
 */
#include "techniques/DialogueHarmonique.h"

#include "core/Vb.h"
#include "options/GestionOptionsNomsNiveaux.h"
#include "options/Options.h"
#include "techniques/Uranien.h"

#include <cmath>

namespace Uranian {

ReglagesHarmo ReglagesHarmo::Lire(int16_t commande, int16_t premier, int16_t second, int16_t troisieme,
                                  int16_t disposition, int32_t codeDemarrage)
{
    ReglagesHarmo r;
    r.commande = commande;
    r.dispositionTroisNiveaux = disposition == 5 || disposition == 8;
    float h = OptSimple[10];
    // The midpoint trees ignore the stored harmonic and start from 4 or 16; the orb text below
    // follows that value.
    if (commande == 188) h = codeDemarrage == 163 || codeDemarrage == 164 ? 4.0f : 16.0f;
    r.harmonique = QString::number(double(h));
    r.orbe = TexteOrbeHarmo(h);
    // Level 3 is shown as button 1 in layouts 5 and 8, which NiveauxHarmo reverses; elsewhere a
    // level outside 0 to 2 becomes 0.
    auto choix = [&r](int16_t n) -> int16_t {
        if (r.dispositionTroisNiveaux && n == 3) return 1;
        return n >= 0 && n <= 2 ? n : int16_t(0);
    };
    r.niveaux = {choix(premier), choix(second), choix(troisieme)};
    r.ajouterPositions = OptInt[43] == 1;
    r.axes = OptInt[181] == 2 ? 2 : OptInt[181] == 4 ? 4 : 1;
    return r;
}

std::optional<float> LireOrbeHarmo(const QString& texte)
{
    QString t = texte.trimmed();
    const qsizetype virgule = t.indexOf(u',');
    if (virgule >= 0) t[virgule] = u'.';
    const double o = Vb::Val(t);
    // "0,95" gives 9.5 and passes, "3" gives exactly 30 and passes, "3.1" gives 31 and is refused.
    const float dixiemes = float(o * 10);
    if (!std::isfinite(dixiemes) || std::fabs(dixiemes) > 30) return std::nullopt;
    return dixiemes / 10;
}

QString TexteOrbeHarmo(float harmonique) { return QString::number(double(GetOrbeHarmonique(harmonique)), 'g', 6); }

std::array<int16_t, 3> NiveauxHarmo(const ReglagesHarmo& r)
{
    std::array<int16_t, 3> n = r.niveaux;
    for (int16_t& v : n)
        if (r.dispositionTroisNiveaux && v == 1) v = 3;
    return n;
}

bool AppliquerReglagesHarmo(const ReglagesHarmo& r, int32_t codeDemarrage)
{
    std::optional<float> orbe;
    if (r.OrbeVisible()) {
        orbe = LireOrbeHarmo(r.orbe);
        if (!orbe) return false;
    }
    GestionOptions::SetNumeroHarmonique(r.harmonique);
    // The negated test also catches NaN, which a plain "< 1" would let through. It comes before
    // the orb is stored, so that the orb goes with the corrected harmonic.
    if (!(OptSimple[10] >= 1)) OptSimple[10] = 1;   // a negative or unreadable harmonic
    if (orbe) SetOrbeHarmonique(OptSimple[10], *orbe);
    if (r.PositionsVisibles()) OptInt[43] = r.ajouterPositions ? 1 : 0;
    if (r.commande == 188) {
        // Trees fall back to conjunctions when the axes choice is hidden, whatever the record
        // holds.
        OptInt[181] = 1;
        if (r.AxesVisibles(codeDemarrage)) OptInt[181] = r.axes == 4 ? 4 : r.axes == 2 ? 2 : 1;
    }
    OptInt[201] = 0;
    return true;
}

}  // namespace Uranian
