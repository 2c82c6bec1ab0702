// Shared rules of Indian astrology: Indian order, nakshatras, vargas, sub-lords and periods.

#include "techniques/Indien.h"

#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "options/Options.h"

#include <array>
#include <cmath>

namespace HI {

namespace {

constexpr std::array<int16_t, 9> kPointsIndiens{0, 1, 4, 2, 5, 3, 6, 12, 13};
// Ketu, Venus, Sun, Moon, Mars, Rahu, Jupiter, Saturn, Mercury.
constexpr std::array<int16_t, 9> kOrdreMaitres{8, 5, 0, 1, 2, 7, 4, 6, 3};
constexpr std::array<int16_t, 9> kAnnees120{7, 20, 6, 10, 7, 18, 16, 19, 17};
// Sun 6, Moon 15, Mars 8, Mercury 17, Saturn 10, Jupiter 19, Rahu 12, Venus 21 in the lord order.
constexpr std::array<int16_t, 9> kAnnees108{0, 21, 6, 15, 8, 12, 19, 10, 17};
constexpr int32_t kCodeCycle108 = 348;
constexpr int32_t kCodeAnneesLunaires = 165;

double Reduire360(double x)
{
    const double r = std::fmod(x, 360.0);
    const double v = r < 0 ? r + 360.0 : r;
    return v >= 360.0 ? 0.0 : v;
}

int Modulo(int a, int b) { return ((a % b) + b) % b; }

// Sign (0..11) and degrees in the sign (0..30) of the unequal trimsamsa parts: odd signs Mars 5,
// Saturn 5, Jupiter 8, Mercury 7, Venus 5 degrees (Aries, Aquarius, Sagittarius, Gemini, Libra);
// even signs the reverse (Taurus, Virgo, Pisces, Capricorn, Scorpio).
void Trimsamsa(bool impair, double d, int& signe, double& proportion)
{
    struct Part { double fin, largeur; int signe; };
    static constexpr Part kImpairs[] = {{5, 5, 0}, {10, 5, 10}, {18, 8, 8}, {25, 7, 2}, {30, 5, 6}};
    static constexpr Part kPairs[] = {{5, 5, 1}, {12, 7, 5}, {20, 8, 11}, {25, 5, 9}, {30, 5, 7}};
    const Part* parts = impair ? kImpairs : kPairs;
    for (int i = 0; i < 5; ++i)
        if (d < parts[i].fin || i == 4) {
            signe = parts[i].signe;
            proportion = (d - (parts[i].fin - parts[i].largeur)) / parts[i].largeur;
            return;
        }
}

}  // namespace

int16_t OrdrePlanetesIndiennes(int16_t indien)
{
    if (indien >= 0 && indien <= 8) return kPointsIndiens[size_t(indien)];
    if (indien == 9 || indien == -1) return 20;
    if (indien == 10) return 19;
    return 0;
}

void PresetIndien(int16_t index)
{
    if (index < 0 || size_t(index) >= OptStr.size()) return;
    QString& chaine = OptStr[size_t(index)];
    if (chaine.size() < 47) chaine += QString(47 - chaine.size(), u'0');
    for (int p : {0, 1, 2, 3, 4, 5, 6, 12, 13, 19, 20}) chaine[p] = u'2';
}

int16_t MaitreDasa(int16_t k) { return k >= 0 && k <= 8 ? kOrdreMaitres[size_t(k)] : int16_t(0); }

int16_t AnneesDasa(int16_t k)
{
    if (k < 0 || k > 8) return 0;
    return CodeDemarrage == kCodeCycle108 ? kAnnees108[size_t(k)] : kAnnees120[size_t(k)];
}

int16_t AnneesCycleDasa() { return CodeDemarrage == kCodeCycle108 ? 108 : 120; }

int16_t Nakshatra(double longitude)
{
    return int16_t(std::min(26, int(std::floor(Reduire360(longitude) / kLargeurNakshatra))));
}

QString NomNakshatra(int16_t n) { return n >= 0 && n <= 27 ? Ressources::Texte(7972 + n) : QString(); }

int16_t PointMaitreNakshatra(int16_t n) { return OrdrePlanetesIndiennes(MaitreDasa(int16_t(Modulo(n, 9)))); }

int16_t DivisionVarga(int16_t n)
{
    static constexpr std::array<int16_t, 8> kSuite{16, 20, 24, 27, 30, 40, 45, 60};
    if (n == 2) return OptInt[258] == 1 ? -2 : 2;
    if (n >= 1 && n <= 12) return n;
    if (n >= 13 && n <= 20) return kSuite[size_t(n - 13)];
    return 0;
}

double LongitudeVarga(double longitude, double facteur)
{
    const double f = std::abs(facteur);
    const double l = Reduire360(longitude);
    // A factor that is not a whole number is the plain harmonic.
    if (!std::isfinite(f) || f != std::floor(f) || f == 0) return Reduire360(f * l);
    const int n = int(f);
    const int s = std::min(11, int(std::floor(l / 30.0)));
    const bool impair = s % 2 == 0;
    const double o = l - 30.0 * s;
    const int p = std::min(n - 1, int(std::floor(o * n / 30.0)));
    double t = o - p * 30.0 / f;
    int v = 0;
    const auto hora = [&] { return (o < 15) == impair ? 4 : 3; };
    if (facteur == -2) {
        // The alternative hora: the Leo or the Cancer hora moved to a sign of the same ruler.
        const bool lion = hora() == 4;
        switch (s) {
        case 0: case 7: v = lion ? 7 : 0; break;
        case 1: case 6: v = lion ? 6 : 1; break;
        case 2: case 5: v = lion ? 5 : 2; break;
        case 3: case 4: v = hora(); break;
        case 8: case 11: v = lion ? 11 : 8; break;
        default: v = lion ? 10 : 9; break;
        }
    } else {
        switch (n) {
        case 1: v = s; break;
        case 2: v = hora(); break;
        case 3: v = s + 4 * p; break;
        case 4: v = s + 3 * p; break;
        case 5: {
            static constexpr int kImpairs[] = {0, 10, 8, 2, 6}, kPairs[] = {1, 5, 11, 9, 7};
            v = impair ? kImpairs[p] : kPairs[p];
            break;
        }
        case 10: v = impair ? s + p : s + p - 4; break;
        case 11: v = p - s; break;
        case 12: case 60: v = s + p; break;
        case 24: v = impair ? p + 4 : p + 3; break;
        case 30: {
            double proportion = 0;
            Trimsamsa(impair, o, v, proportion);
            t = proportion;
            break;
        }
        case 40: v = impair ? p : p + 6; break;
        case 45: v = p + 4 * s; break;
        default: v = s * n + p; break;   // the plain harmonic: n x L reduced to [0, 360)
        }
    }
    return Reduire360(Modulo(v, 12) * 30.0 + f * t);
}

int16_t SigneVargaPlanete(int16_t division, double longitude, int16_t& hora)
{
    const double l = Reduire360(longitude);
    const int signe = std::min(11, int(std::floor(l / 30.0)));
    const auto partie = [l](int b) { return int(std::floor(l / 30.0 * b)) % b; };
    int r = -1;
    switch (division) {
    case 1: r = signe; break;
    case 2: {
        // Odd signs: the Sun's half then the Moon's; even signs the reverse.
        static constexpr int16_t kHoras[] = {0, 1, 1, 0};
        hora = kHoras[int(std::floor(2 * l / 30.0)) % 4];
        break;
    }
    case 3: r = signe + 4 * partie(3); break;
    case 7: case 9: r = signe * division + partie(division); break;
    case 12: r = signe + partie(12); break;
    case 10: r = signe + partie(10) + (signe % 2 == 1 ? 8 : 0); break;
    case 60: r = signe + partie(60); break;
    case 16: r = (signe % 3) * 16 + int(std::floor(l / 30.0 * 16)) % 16; break;
    case 30: {
        double proportion = 0;
        Trimsamsa(signe % 2 == 0, l - 30.0 * signe, r, proportion);
        break;
    }
    default: return -1;
    }
    return r >= 0 ? int16_t(r % 12) : int16_t(-1);
}

MaitreSousMaitre MaitresNakshatra(double longitude)
{
    const double l = Reduire360(longitude);
    const int16_t n = Nakshatra(l);
    const int16_t k0 = int16_t(n % 9);
    double x = l - n * kLargeurNakshatra;
    MaitreSousMaitre r;
    r.maitre = MaitreDasa(k0);
    r.sousMaitre = r.maitre;
    const double cycle = AnneesCycleDasa();
    // The subs from the nakshatra's own lord, in proportion to the years (a lord of 0 years has
    // none); a position on a boundary (to a ten-millionth of a degree) belongs to the next sub.
    for (int i = 0; i < 9; ++i) {
        const int16_t k = int16_t((k0 + i) % 9);
        const double largeur = AnneesDasa(k) * kLargeurNakshatra / cycle;
        if (largeur <= 0) continue;
        r.sousMaitre = MaitreDasa(k);
        if (x + 1e-7 < largeur) break;
        x -= largeur;
    }
    return r;
}

double JoursParDegreDasa(bool annee360)
{
    if (CodeDemarrage == kCodeAnneesLunaires) return (annee360 ? 354.36708 : 365.25636574) / 360.0;
    return annee360 ? 1.0 : 365.25 / 360.0;
}

Dasas CalculerDasas(double lune, double naissance, double joursParDegre)
{
    Dasas r;
    r.joursParDegre = joursParDegre;
    const double cycle = AnneesCycleDasa();
    // The position in the cycle of nine nakshatras (120 degrees), in nakshatras: 0 <= d < 9.
    const double d = std::fmod(Reduire360(lune), 120.0) * 27.0 / 360.0;
    int16_t k = int16_t(std::min(8, int(std::floor(d))));
    double ecoule = d - k;   // the part of the first period elapsed at birth
    // A lord without years has no period: the next one starts at birth.
    for (int i = 0; i < 9 && AnneesDasa(k) == 0; ++i) {
        k = int16_t((k + 1) % 9);
        ecoule = 0;
    }
    r.position = k;
    double fin = 0;
    for (int m = 0; m < 9; ++m, k = int16_t((k + 1) % 9)) {
        const int16_t annees = AnneesDasa(k);
        if (annees == 0) continue;
        const double longueur = annees * 360.0;
        PeriodeDasa p;
        p.position = k;
        if (r.periodes.empty()) {
            const double b = ecoule * longueur;
            r.balanceAnnees = (longueur - b) / 360.0;
            p.debut = naissance - joursParDegre * b;
            p.fin = naissance + joursParDegre * (longueur - b);
        } else {
            p.debut = fin;
            p.fin = fin + joursParDegre * longueur;
        }
        fin = p.fin;
        double debut = p.debut;
        for (int i = 0; i < 9; ++i) {
            const int16_t j = int16_t((k + i) % 9);
            const double l = AnneesDasa(j) * longueur / cycle;
            if (l <= 0) continue;
            p.sousPeriodes.push_back({j, debut, l});
            debut += joursParDegre * l;
        }
        r.periodes.push_back(std::move(p));
    }
    return r;
}

}  // namespace HI
