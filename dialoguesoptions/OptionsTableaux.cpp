/*
 * Reads the table display options into a record and writes back the differences. Symbols, colour
 * and size go to the options in memory; the complement is a file setting, saved at once and
 * followed by a redraw of the palette.
 */
#include "dialoguesoptions/OptionsTableaux.h"

#include "core/Vb.h"
#include "options/Options.h"
#include "options/OptionsVoisins.h"
#include "shell/FichiersReglages.h"

#include <cmath>

namespace OptionsTableaux {

Etat Ouvrir()
{
    Etat e;
    e.symboles = OptInt[18] == 1;
    e.couleur = OptCouleur[278] != 0;
    e.taille = QString::number(OptInt[185]);
    const QString dc = Fichiers[82].trimmed();
    bool nombre = false;
    const int k = dc.isEmpty() ? 0 : dc.toInt(&nombre);
    // Empty text counts as 0 and a single digit from 0 to 3 as itself; "12" or "x" gives -1, which
    // Ecrire never stores.
    e.complement = dc.isEmpty() || (nombre && dc.size() == 1 && k >= 0 && k <= 3) ? int16_t(k) : int16_t(-1);
    return e;
}

std::optional<int16_t> Taille(const QString& texte)
{
    const QString t = texte.trimmed();
    if (t.isEmpty() || !(t[0].isDigit() || t[0] == u'.' || t[0] == u'+')) return std::nullopt;
    const double v = Vb::Val(t);
    // The limits apply before rounding: "59.6" is refused, although it would round to 60.
    if (!std::isfinite(v) || v < 60 || v > 150) return std::nullopt;
    return int16_t(Vb::ArrondiBanquier(v));
}

bool Ecrire(const Etat& reference, const Etat& e, bool reglages)
{
    if (e.symboles != reference.symboles) OptInt[18] = e.symboles ? 1 : 0;
    if (e.couleur != reference.couleur) OptCouleur[278] = e.couleur ? 1 : 0;
    if (e.taille != reference.taille)
        if (const auto t = Taille(e.taille)) OptInt[185] = *t;
    // The options above are already written by now; without `reglages` the complement is left out.
    if (!reglages || e.complement == reference.complement || e.complement < 0) return true;
    Fichiers[82] = QString::number(e.complement);
    const bool ok = A2::LireEcrireFichiers(true);
    OptionsVoisins::Appeler(OptionsVoisins::services.RedessinerPalette);
    return ok;
}

}  // namespace OptionsTableaux
