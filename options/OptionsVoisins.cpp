/*
 * Sends each request for outside state to the function its owner installed in services, and
 * otherwise to a local store. Getter and setter are tested separately, so an owner must install
 * both for a written value to be read back. The local states start at 0 and the local settings
 * lines grow on demand. The colour conversion at the end uses neither store.
 */
#include "options/OptionsVoisins.h"

#include <algorithm>
#include <cmath>

namespace OptionsVoisins {

namespace {
std::array<int16_t, static_cast<int>(Etat::Nombre)> g_etat{};
QStringList g_fichiers;
}  // namespace

int16_t Lire(Etat e) {
    if (services.LireEtat) return services.LireEtat(e);
    return g_etat[static_cast<int>(e)];
}

void Ecrire(Etat e, int16_t valeur) {
    if (services.EcrireEtat) {
        services.EcrireEtat(e, valeur);
        return;
    }
    g_etat[static_cast<int>(e)] = valeur;
}

QString Fichiers(int n) {
    if (services.LigneFichiers) return services.LigneFichiers(n);
    // A line that was not set yet, or a negative number, reads as empty text.
    return n >= 0 && n < g_fichiers.size() ? g_fichiers[n] : QString();
}

bool InfoContextuelleCoupee() { return Fichiers(77).startsWith(u'y', Qt::CaseInsensitive); }

void DefinirFichiers(int n, const QString& valeur) {
    if (services.DefinirLigneFichiers) {
        services.DefinirLigneFichiers(n, valeur);
        return;
    }
    if (n < 0) return;
    while (g_fichiers.size() <= n) g_fichiers.append(QString());
    g_fichiers[n] = valeur;
}



// Hue, lightness and saturation on 0..255 scales to RGB (red in the low byte).
int32_t CouleurDeTeinteDefaut(int16_t teinte, int16_t luminosite) {
    // Dividing by 256 keeps the result below 6: hue 255 gives 5.98, so the default case below is
    // sextant 5.
    const double h = std::clamp<int>(teinte, 0, 255) / 256.0 * 6.0;   // sextant 0..6
    const double l = std::clamp<int>(luminosite, 0, 255) / 255.0;
    const double s = 1.0;
    const double c = (1.0 - std::fabs(2.0 * l - 1.0)) * s;
    const double x = c * (1.0 - std::fabs(std::fmod(h, 2.0) - 1.0));
    const double m = l - c / 2.0;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(h)) {
        case 0: r = c; g = x; break;
        case 1: r = x; g = c; break;
        case 2: g = c; b = x; break;
        case 3: g = x; b = c; break;
        case 4: r = x; b = c; break;
        default: r = c; b = x; break;
    }
    // Hue 0 with lightness 128 gives c = 0.996 and m = 0.004, hence red 255, green 1 and blue 1.
    auto octet = [](double v) { return std::clamp(static_cast<int>(std::lround(v * 255.0)), 0, 255); };
    return octet(r + m) | (octet(g + m) << 8) | (octet(b + m) << 16);
}


}  // namespace OptionsVoisins
