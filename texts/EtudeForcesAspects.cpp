#include "texts/EtudeForcesAspects.h"

#include "astro/CalculTheme.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/Forces.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "core/Vb.h"
#include "core/LigneCommande.h"
#include "options/Options.h"
#include "techniques/CadreRapport.h"
#include "techniques/Forces.h"
#include "techniques/ReglesTraditionnelles.h"
#include "techniques/TableIndienne.h"
#include "texts/EtudeSelection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace ZV {

SeparationVossel SeparerVossel(double a, double b)
{
    const float x = float((a - b) / Vb::Degre / 360.0 + 0.5);
    SeparationVossel s;
    s.v = std::abs(float(x - std::floor(x) - 0.5f)) * 12.0f;
    s.g = int16_t(std::floor(s.v + 0.5f));
    s.orbe = std::abs(s.v - float(s.g)) * 30.0f;
    return s;
}

int16_t MaitreVossel(int16_t signe, bool primaire)
{
    static constexpr char kPrimaires[] = "5432134A6789";
    static constexpr char kSecondaires[] = "000000050076";
    const int s = ((signe % 12) + 12) % 12;
    const char c = (primaire ? kPrimaires : kSecondaires)[s];
    if (c == 'A') return 9;
    if (c == '0') return -1;
    return int16_t(c - '1');
}

QString AmontChainesMaitrises(const int16_t (&maitre)[10])
{
    QString texte;
    for (int16_t planete = 0; planete <= 9; ++planete) {
        std::vector<int16_t> vus{planete};
        int16_t courant = planete;
        for (;;) {
            const int16_t m = courant >= 0 && courant <= 9 ? maitre[courant] : int16_t(-1);
            if (m < 0) break;
            if (std::find(vus.begin(), vus.end(), m) != vus.end()) {
                const QString groupe = u' ' + QString::number(m).rightJustified(2, u'0');
                if (!texte.contains(groupe)) texte += groupe;
                break;
            }
            vus.push_back(m);
            courant = m;
        }
    }
    return texte;
}

namespace {

constexpr int16_t kAscendant = 20, kMilieuCiel = 19, kFondCiel = 21, kDescendant = 22;
// A separation equal to an orb counts for that orb: the single-precision measure of an exact
// 2 degrees reads 2.000005, so the bounds are compared within a tenth of a thousandth of a degree.
constexpr float kToleranceOrbe = 1e-4f;

struct CalculVossel {
    int16_t slot = 0;
    bool partiel = false;                 // start code 502: without the angles and the houses
    std::array<int16_t, 47> maitre{}, maitre2{};
    std::array<double, 10> gains{};       // the running criterion's points, for its table row

    double Longitude(int16_t point) const { return LongitudePoint[size_t(slot)][size_t(point)]; }

    void Ajouter(int16_t point, int valeur)
    {
        if (point < 0 || point > 9 || valeur == 0) return;
        if (ForcesPlanetes[size_t(slot)][size_t(point)] == kSansForce) return;   // not shown
        FORCES::AjouterForce(point, valeur);
        gains[size_t(point)] += valeur;
    }

    // The row of a criterion: the points each planet gained, then the caption.
    void Rangee(int32_t texte)
    {
        for (int16_t p = 0; p <= 9; ++p)
            if (gains[size_t(p)] != 0) FORCES::EcrireValeurForce(p, gains[size_t(p)]);
        FORCES::LegendeLigneForces(Ressources::Texte(texte));
        gains.fill(0);
    }

    void AjouterSiConjonction(int16_t point, double longitude, int orbe1, int poids1, int orbe2, int poids2,
                              int orbe3, int poids3)
    {
        if (point < 0 || point > 9) return;
        const SeparationVossel s = SeparerVossel(Longitude(point), longitude);
        if (s.g != 0) return;
        const float ecart = s.v * 30.0f;
        if (ecart >= 15.0f - kToleranceOrbe) return;
        if (ecart <= float(orbe1) + kToleranceOrbe) Ajouter(point, poids1);
        else if (ecart <= float(orbe2) + kToleranceOrbe) Ajouter(point, poids2);
        else if (orbe3 != 0 && ecart <= float(orbe3) + kToleranceOrbe) Ajouter(point, poids3);
    }

    void AjouterAspectsMajeurs(int16_t point, int orbe1, int poids1, int orbe2, int poids2)
    {
        if (ModeGrilleForces && FamilleTextes == 4) {
            Ancien::ColonneTableau = 0;
            Ancien::AjouterCellule(HI::CelluleNomPoint(point));
        }
        for (int16_t i = 0; i <= 9; ++i) {
            if (i == point) continue;
            const SeparationVossel s = SeparerVossel(Longitude(i), Longitude(point));
            if (s.g != 0 && s.g != 2 && s.g != 3 && s.g != 4 && s.g != 6) continue;
            if (s.orbe <= float(orbe1) + kToleranceOrbe) Ajouter(i, poids1);
            else if (s.orbe <= float(orbe2) + kToleranceOrbe && s.g != 2) Ajouter(i, poids2);
        }
        if (ModeGrilleForces && FamilleTextes == 4) {
            for (int16_t p = 0; p <= 9; ++p)
                if (gains[size_t(p)] != 0) FORCES::EcrireValeurForce(p, gains[size_t(p)]);
            gains.fill(0);
            Ancien::FinLigne();
        }
    }

    // The ruler of the sign next to a point's sign when the point lies within 5 degrees of it.
    int16_t MaitreSigneVoisin(int16_t point) const
    {
        // To the ten-millionth of a degree, so that a point exactly at 5 degrees of its sign is at 5.
        const double d = std::round(FC::Normaliser360(Longitude(point) / Vb::Degre) * 1e7) / 1e7;
        const int16_t c = int16_t(int(d / 30.0) % 12);
        const double dans = d - 30.0 * c;
        if (dans < 5) return MaitreVossel(int16_t(c - 1), true);
        if (dans > 25) return MaitreVossel(int16_t(c + 1), true);
        return -1;
    }

    void Criteres();
};

void CalculVossel::Criteres()
{
    const bool femme = ComplementsSlot[size_t(slot)].Sexe.startsWith(u'F');
    std::array<int, 12> parMaison{};
    for (int16_t p = 0; p <= 46; ++p) {
        maitre[size_t(p)] = maitre2[size_t(p)] = -1;
        if (!FC::PointSelectionne(false, slot, p, 1) || Longitude(p) == kSansValeur) continue;
        const int16_t signe = I8::SigneDeLongitude(Longitude(p));
        maitre[size_t(p)] = MaitreVossel(signe, true);
        maitre2[size_t(p)] = MaitreVossel(signe, false);
        if (p <= 9) {
            ForcesPlanetes[size_t(slot)][size_t(p)] = 0;
            const int16_t h = I8::MaisonDeLongitude(slot, false, 0.0f, Longitude(p));
            if (h >= 1 && h <= 12) ++parMaison[size_t(h - 1)];
        }
    }
    FORCES::EnteteTableauForces();
    const int16_t angles[4] = {kAscendant, kMilieuCiel, kDescendant, kFondCiel};
    // 1. Rulers of the Ascendant and the MC, and of the next sign when the angle is near it.
    if (!partiel) {
        Ajouter(maitre[kAscendant], 12);
        Ajouter(MaitreSigneVoisin(kAscendant), 12);
        Ajouter(maitre[kMilieuCiel], 10);
        Ajouter(MaitreSigneVoisin(kMilieuCiel), 10);
        Rangee(4255);
        // 2. Planets on the angles.
        for (int16_t i = 0; i <= 9; ++i) {
            AjouterSiConjonction(i, Longitude(kAscendant), 2, 15, 5, 12, 10, 10);
            AjouterSiConjonction(i, Longitude(kMilieuCiel), 2, 15, 5, 12, 10, 10);
            AjouterSiConjonction(i, Longitude(kFondCiel), 2, 11, 5, 9, 10, 8);
            AjouterSiConjonction(i, Longitude(kDescendant), 2, 11, 5, 9, 10, 8);
        }
        Rangee(4256);
        // 3. Rulers of the angles near an angle.
        for (int16_t a : angles) {
            const int16_t r = maitre[size_t(a)];
            for (int16_t b : angles) {
                if (b == kAscendant || b == kMilieuCiel) AjouterSiConjonction(r, Longitude(b), 10, 8, 15, 5, 0, 0);
                else AjouterSiConjonction(r, Longitude(b), 10, 5, 15, 3, 0, 0);
            }
        }
        Rangee(4257);
    }
    // 4. Domicile.
    for (int16_t i = 0; i <= 9; ++i) {
        if (maitre[size_t(i)] == i) Ajouter(i, 2);
        if (maitre2[size_t(i)] == i) Ajouter(i, 1);
    }
    Rangee(4258);
    // 5. Conjunctions with the lights.
    for (int16_t i = 0; i <= 9; ++i) {
        if (i != 0) AjouterSiConjonction(i, Longitude(0), 5, 8, 10, 5, 0, 0);
        if (i != 1) {
            if (femme) AjouterSiConjonction(i, Longitude(1), 5, 8, 10, 5, 0, 0);
            else AjouterSiConjonction(i, Longitude(1), 5, 5, 10, 3, 0, 0);
        }
    }
    Rangee(4259);
    // 6. Crowded houses give to the ruler of the sign of the same number.
    if (!partiel) {
        for (int16_t h = 0; h < 12; ++h) {
            const int n = parMaison[size_t(h)];
            if (n < 3) continue;
            const int base = n == 3 ? 2 : 3;
            Ajouter(MaitreVossel(h, true), base + (h % 3 == 0 ? 1 : 0));
        }
        Rangee(4260);
    }
    // 7. Clusters of at least three planets of a sign, each within 13 degrees of the next.
    const QString amas = FORCES::ChercherAmas(13.0f);
    for (qsizetype k = 0; k + 4 <= amas.size(); k += 4)
        Ajouter(MaitreVossel(int16_t(amas.mid(k, 2).toInt()), true), 2 * amas.mid(k + 2, 2).toInt());
    Rangee(4261);
    // 8. Major aspects from the lights and the angles.
    AjouterAspectsMajeurs(0, 3, 2, 7, 1);
    AjouterAspectsMajeurs(1, 3, 2, 7, 1);
    if (!partiel) {
        AjouterAspectsMajeurs(kAscendant, 3, 2, 7, 1);
        AjouterAspectsMajeurs(kMilieuCiel, 3, 2, 7, 1);
    }
    Rangee(4262);
    // 9. Aspects between planets: exact within 1 degree (row r), within the aspect's orb (r + 1).
    std::array<double, 10> exacts{};
    for (int16_t i = 0; i <= 9; ++i)
        for (int16_t j = int16_t(i + 1); j <= 9; ++j) {
            const SeparationVossel s = SeparerVossel(Longitude(i), Longitude(j));
            if (s.g != 0 && s.g != 2 && s.g != 3 && s.g != 4 && s.g != 6) continue;
            if (s.orbe <= 1.0f + kToleranceOrbe) {
                const std::array<double, 10> avant = gains;
                Ajouter(j, 3);
                Ajouter(i, 3);
                for (size_t p = 0; p < 10; ++p) exacts[p] += gains[p] - avant[p];
                gains = avant;
            }
            const float orbe = s.g == 0 || s.g == 6 ? 12.0f : s.g == 2 ? 4.0f : s.g == 3 ? 7.0f : 8.0f;
            if (s.orbe <= orbe + kToleranceOrbe) {
                Ajouter(j, 1);
                Ajouter(i, 1);
            }
        }
    {
        const std::array<double, 10> harmoniques = gains;
        gains = exacts;
        Rangee(4263);
        gains = harmoniques;
        Rangee(4264);
    }
    // 10. Rulers of the lights and of the Ascendant.
    Ajouter(maitre[0], 8);
    Ajouter(maitre[1], 8);
    if (!partiel) Ajouter(maitre[kAscendant], 8);
    Rangee(4265);
    // 11. Planets on the house cusps.
    if (!partiel) {
        for (int16_t i = 0; i <= 9; ++i)
            for (size_t c = 0; c < 12; ++c) AjouterSiConjonction(i, CuspesSlot[size_t(slot)][c], 3, 2, 5, 1, 0, 0);
        Rangee(4266);
    }
    // 12. Heads of the rulership chains.
    int16_t premiers[10];
    for (size_t p = 0; p < 10; ++p) premiers[p] = maitre[p];
    const QString chaines = AmontChainesMaitrises(premiers);
    for (qsizetype k = 0; 3 * k + 3 <= chaines.size(); ++k) Ajouter(int16_t(chaines.mid(3 * k + 1, 2).toInt()), 10);
    Rangee(4267);
}

}  // namespace

void ForcesAspects()
{
    CalculVossel c;
    c.slot = SlotCourant;
    c.partiel = CodeDemarrage == 502;
    // The study's point selection and Placidus houses for the time of the computation.
    const Restaurer<QString> points10(OptStr[10]), points11(OptStr[11]);
    PresetEcole(10);
    OptStr[11] = OptStr[10];
    // The house system of the calculation (SystemeMaisonsChoisi, from OptInt(1) when the command
    // is prepared) and the option itself.
    const bool autreSysteme = SystemeMaisonsChoisi != 0 || OptInt[1] != 0;
    const int16_t systeme = autreSysteme ? int16_t(1) : int16_t(0);
    {
        const Restaurer<int16_t> maisons(OptInt[1]), choisi(SystemeMaisonsChoisi);
        OptInt[1] = 0;
        SystemeMaisonsChoisi = 0;
        if (systeme != 0) {
            const Restaurer<int16_t> courant(SlotCourant);
            ASTHEME::CalculerThemeCommande(CommandeCourante, 0);
        }
        c.Criteres();
    }
    // The chart of the slot is given back in the user's houses.
    if (systeme != 0) {
        const Restaurer<int16_t> courant(SlotCourant);
        ASTHEME::CalculerThemeCommande(CommandeCourante, 0);
    }
}

}  // namespace ZV
