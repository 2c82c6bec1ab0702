#include "Ecriture.h"

#include "astro/FichiersEphemeridesChiffre.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

namespace EphemGen {
namespace {

void Simple(std::string& d, double v, bool brouille = false)
{
    const float f = static_cast<float>(v);
    uint8_t o[4];
    if (brouille) {
        ChiffreEphemerides::EcrireSimpleBrouille(f, o);
    } else {
        uint32_t bits;
        std::memcpy(&bits, &f, 4);
        for (int k = 0; k < 4; ++k) o[k] = static_cast<uint8_t>(bits >> (8 * k));
    }
    d.append(reinterpret_cast<const char*>(o), 4);
}

void Double(std::string& d, double v)
{
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    for (int k = 0; k < 8; ++k) d.push_back(static_cast<char>(bits >> (8 * k)));
}

bool EcrireSur(const std::string& chemin, const std::string& d)
{
    const std::string temp = chemin + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(d.data(), static_cast<std::streamsize>(d.size()));
        if (!out) return false;
    }
    return std::rename(temp.c_str(), chemin.c_str()) == 0;
}

constexpr double kPi = 3.14159265358979323846;

}  // namespace

bool EcrireFichierEphemeride(const std::string& chemin, const std::vector<TableCorps>& corps, bool brouille,
                             int32_t numero)
{
    std::string d;
    Simple(d, static_cast<double>(corps.size()));
    Simple(d, numero);
    // Record numbers are stored as singles: they stay exact below 2^24.
    double premier = 2 + 6.0 * corps.size() + 1;
    for (const TableCorps& c : corps) {
        Simple(d, c.code + 1);
        Simple(d, 0);
        Simple(d, c.debut);
        Simple(d, c.debut + c.pas * (static_cast<double>(c.valeurs.size()) - 1));
        Simple(d, c.pas);
        Simple(d, premier);
        premier += static_cast<double>(c.valeurs.size());
    }
    if (premier >= 16777216.0) return false;
    for (const TableCorps& c : corps)
        for (double v : c.valeurs) Simple(d, v, brouille);
    return EcrireSur(chemin, d);
}

bool EcrirePldat(const std::string& chemin, const std::vector<ElementMoyen>& moyens,
                 const std::vector<ElementsOrbite>& osculateurs)
{
    if (moyens.size() != 30 || osculateurs.size() != 15) return false;
    std::string d;
    for (const ElementMoyen& m : moyens) {
        Simple(d, m.valeur);
        Double(d, m.taux * 1e8);
    }
    for (const ElementsOrbite& o : osculateurs) {
        Simple(d, o.a);
        Simple(d, o.e);
        Simple(d, o.i);
    }
    return EcrireSur(chemin, d);
}

bool LireElementsMoyens(const std::string& fichier, std::vector<ElementMoyen>& moyens,
                        std::vector<ElementsOrbite>& osculateurs, std::string& erreur)
{
    std::ifstream in(fichier);
    if (!in) {
        erreur = "cannot read " + fichier;
        return false;
    }
    moyens.assign(30, {});
    osculateurs.assign(15, {});
    std::vector<bool> vusMoyens(30), vusOsc(15);
    std::string ligne;
    int numero = 0;
    const double deg = kPi / 180;
    while (std::getline(in, ligne)) {
        ++numero;
        if (ligne.empty() || ligne[0] == '#') continue;
        std::istringstream l(ligne);
        std::string sorte;
        int index = -1;
        l >> sorte >> index;
        if (sorte == "P") {
            // P body L L' varpi varpi' Omega Omega' (degrees, degrees per Julian century)
            double l0 = 0, lt = 0, p0 = 0, pt = 0, n0 = 0, nt = 0;
            if (!(l >> l0 >> lt >> p0 >> pt >> n0 >> nt) || index < 0 || index >= 10) {
                erreur = "line " + std::to_string(numero) + ": bad mean elements";
                return false;
            }
            const auto element = [&](double v, double taux) {
                v = std::fmod(v, 360.0);
                return ElementMoyen{(v < 0 ? v + 360 : v) * deg, taux * deg / 36525.0};
            };
            // Jupiter's and Saturn's series (astro/Analytique.cpp) add 502 and 501 in 1/360
            // degree for each century since 1900, the precession: their mean longitudes are
            // kept less that amount, so that the position comes out in the equinox of date.
            // Perihelion and node turn with them; the anomaly and the argument of latitude stay.
            const double seculaire = index == 5 ? 502.0 / 360 : index == 6 ? 501.0 / 360 : 0.0;
            l0 -= seculaire;   // T' = T + 1
            lt -= seculaire;
            moyens[3 * index] = element(l0, lt);
            moyens[3 * index + 1] = element(l0 - p0 + seculaire, lt - pt + seculaire);
            moyens[3 * index + 2] = element(l0 - n0 + seculaire, lt - nt + seculaire);
            vusMoyens[3 * index] = vusMoyens[3 * index + 1] = vusMoyens[3 * index + 2] = true;
        } else if (sorte == "O") {
            // O set a (AU) e i (degrees)
            double a = 0, e = 0, i = 0;
            if (!(l >> a >> e >> i) || index < 0 || index >= 15) {
                erreur = "line " + std::to_string(numero) + ": bad osculating set";
                return false;
            }
            osculateurs[index] = {a, e, i * deg};
            vusOsc[index] = true;
        } else {
            erreur = "line " + std::to_string(numero) + ": unknown kind " + sorte;
            return false;
        }
    }
    // Saturn's and Uranus's series add -23 T' cos M and -54 T' cos M (1/360 degree, T' centuries
    // since 1900, M the mean anomaly): a turn of the perihelion by -c T' / (2e) in the equation
    // of the centre 2e sin M. The mean anomalies are written with the opposite turn, so that the
    // two cancel and the published elements stand.
    if (vusOsc[6] && vusOsc[7] && vusMoyens[19] && vusMoyens[22]) {
        for (const auto& [b, c] : {std::pair{6, 23.0}, std::pair{7, 54.0}}) {
            const double e = osculateurs[b].e;
            if (e <= 0) continue;
            const double k = c / 360 / (2 * e);   // degrees for each century since 1900
            ElementMoyen& m = moyens[3 * b + 1];
            m.valeur = std::fmod(m.valeur + k * deg + 2 * kPi, 2 * kPi);
            m.taux += k * deg / 36525.0;
        }
    }
    for (int i = 0; i < 30; ++i)
        if (!vusMoyens[i]) { erreur = "mean element " + std::to_string(i) + " missing"; return false; }
    for (int j = 0; j < 15; ++j)
        if (!vusOsc[j]) { erreur = "osculating set " + std::to_string(j) + " missing"; return false; }
    return true;
}

}  // namespace EphemGen
