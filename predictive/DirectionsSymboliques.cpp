/*
 * Holds a working copy of the symbolic rate and its retrograde flag. Charger fills it from the
 * options, Choisir and LireTexte change it, and Enregistrer writes it back unless the typed text
 * is refused.
 */
#include "predictive/DirectionsSymboliques.h"

#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"

#include <cmath>

namespace DirectionsSymboliques {

void Modele::Charger()
{
    choix = 8;
    vitesse = OptSimple[9];
    texte = QString::number(double(vitesse), 'g', 7);
    retrogrades = OptInt[208] == 1;
}

void Modele::Choisir(int16_t n)
{
    if (n >= 0 && n < int16_t(kVitesses.size())) {
        choix = n;
        vitesse = kVitesses[size_t(n)];
    } else if (n == 8) {
        // A refusal is dropped here: vitesse keeps its previous rate, and Enregistrer reads the
        // text again before storing it.
        choix = 8;
        LireTexte();
    }
}

std::optional<QString> Modele::LireTexte()
{
    QString t = texte.trimmed();
    const int virgule = t.indexOf(u',');
    if (virgule >= 0) t[virgule] = u'.';
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v) || std::fabs(v) > kVitesseMaxi) return Ressources::Texte(8603);
    vitesse = v == 0 ? 1.0f : float(v);
    return std::nullopt;
}

QString Modele::Legende() const
{
    return GestionOptions::NomCoordonnee(3) + SuffixeLibelle + u' ' + QString::number(double(vitesse), 'g', 7) +
           Ressources::Texte(3066);
}

std::optional<QString> Modele::Enregistrer()
{
    if (choix == 8)
        if (auto refus = LireTexte()) return refus;
    OptSimple[9] = vitesse;
    EnregistrerRetrogrades();
    return std::nullopt;
}

void Modele::EnregistrerRetrogrades() const { OptInt[208] = retrogrades ? 1 : 0; }

}  // namespace DirectionsSymboliques
