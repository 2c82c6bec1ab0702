#include "astro/Analytique.h"
#include "astro/ConstantesCalcul.h"

#include "astro/Nutation.h"
#include "astro/PositionsPlanetes.h"
#include "astro/SondesCrochets.h"
#include "core/LigneCommande.h"
#include "core/Vb.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace CANEW {
namespace {

constexpr double kGauss = 0.01720209895;   // Gaussian gravitational constant, radians a day

std::function<QString(int16_t)> g_elementsHypothetique;


double ElementMoyen(int k, double jour) { return Reduire(ValeursElementsMoyens[k] + TauxElementsMoyens[k] * jour); }

// The orbit of one body, ready for Kepler's equation.
struct Orbite {
    double a = 0, e = 0, i = 0;           // AU, -, radians
    double noeud = 0, perihelie = 0;      // Omega and omega, radians
    double anomalie = 0;                  // M, radians
};

// The asteroid element set of points 10, 11, 26, 27, 28 (-1 for the others).
int EnsembleAsteroide(int16_t point)
{
    switch (point) {
    case 10: return 10;
    case 11: return 11;
    case 26: return 12;
    case 27: return 13;
    case 28: return 14;
    default: return -1;
    }
}

// Field n of the element text, as a number.
double Champ(const QStringList& champs, int n) { return n < champs.size() ? Vb::Val(champs[n]) : 0.0; }

// An element text read into its kind and its numbered fields 1..10.
// The heliocentric result of a point's elements at one date (before the Earth is taken off): a
// chart computes its hypothetical planets again at the same date for every redraw, dial turn and
// table, and their elements do not change in between.
struct OrbiteCalculee {
    bool valide = false;
    double jour = 0;
    bool code118 = false;
    VecteurCorps position{}, vitesse{};
    std::array<VecteurCorps, 2> noeuds{};
    float longitudeHelio = 0;
    double perihelie = 0;
};

struct ElementsLus {
    QString texte;
    QString genre;
    std::array<double, 11> champs{};
    OrbiteCalculee derniere;
    // What the elements fix whatever the date: the inclination's cosine and sine, the
    // semi-latus rectum factor sqrt(1 - e^2) and sqrt(a).
    double cosI = 1, sinI = 0, racineE = 1, racineA = 0;
    // The argument of perihelion of the last date with its cosine and sine (it does not move for
    // most element sets).
    double perihelie = std::numeric_limits<double>::quiet_NaN(), cosW = 1, sinW = 0;
    // The same for the node.
    double noeud = std::numeric_limits<double>::quiet_NaN(), cosN = 1, sinN = 0;
};

// The last text read for each point: a chart asks for the same texts at every computation, so each
// is parsed once and then only compared.
const ElementsLus& LireElements(int16_t p, const QString& texte)
{
    static std::array<ElementsLus, 47> lus;
    ElementsLus& l = lus[static_cast<std::size_t>(std::clamp<int>(p, 0, 46))];
    // The same shared text (the usual case: the element services keep their texts) needs no compare.
    if (l.texte.isNull() || (!l.texte.isSharedWith(texte) && l.texte != texte)) {
        const QStringList champs = texte.split(u',');
        l.texte = texte;
        if (l.texte.isNull()) l.texte = QLatin1String("");
        l.derniere.valide = false;
        l.genre = champs.value(0).trimmed();
        for (int n = 1; n <= 10; ++n) l.champs[static_cast<std::size_t>(n)] = Champ(champs, n);
        const double i = l.champs[4] * kDegre, e = l.champs[3], a = l.champs[2];
        l.cosI = std::cos(i);
        l.sinI = std::sin(i);
        l.racineE = std::sqrt(std::max(0.0, 1 - e * e));
        l.racineA = a > 0 ? std::sqrt(a) : 0;
    }
    return l;
}

// The place and motion seen from the Earth, unless the body is the Sun's or its elements give a
// heliocentric result.
void VersGeocentrique(int16_t codeCorps, bool texteHeliocentrique)
{
    if (codeCorps < 1 || texteHeliocentrique) return;
    for (int k = 0; k < 2; ++k) {
        PositionCorps[k] -= PositionTerre[k];
        VitesseCorps[k] -= VitesseTerre[k];
        NoeudCorps[0][k] -= PositionTerre[k];
        NoeudCorps[1][k] -= PositionTerre[k];
    }
}

}  // namespace

void InstallerElementsPlaneteHypothetique(std::function<QString(int16_t point)> f) {
    g_elementsHypothetique = std::move(f);
}

bool ElementsPlaneteHypothetiqueInstalles() { return static_cast<bool>(g_elementsHypothetique); }

namespace {

// The slot's obliquity and nutation from the mean elements of the day (t in centuries, l the
// Sun's mean longitude, the Moon's mean longitude and argument of latitude).
void ObliquiteEtNutation(double jour, double t, double l, double lune, double argumentLatitudeLune)
{
    const int s = SlotCourant;
    if ((CodeDemarrage == 991 || CodeDemarrage == 105) && std::fabs(t / 100) <= 1) {
        ObliquiteSlot[s] = Nutation::GetObliquiteVraie(jour);
        NutationSlot[s] = static_cast<float>(Nutation::GetNutationLongitude(jour));
        return;
    }
    const double omega = lune - argumentLatitudeLune;   // the Moon's node
    ObliquiteSlot[s] = (23.4392911 + (t * (t * (0.001813 * t - 0.00059) - 46.815) + 9.2 * std::cos(omega)
                        + 0.57 * std::cos(2 * l)) / 3600) * kDegre;
    NutationSlot[s] = static_cast<float>((-17.2 * std::sin(omega) - 1.3 * std::sin(2 * l)
                                          + 0.2 * (std::sin(2 * omega) - std::sin(2 * lune))) * kSeconde);
}

}  // namespace

ElementsMoyensResultat CalculerElementsMoyens(double jour, int16_t& index, int16_t option)
{
    ElementsMoyensResultat r;
    r.e1 = ElementMoyen(index, jour);
    if (index == 16) index = 18;   // Jupiter's mean anomaly, then Saturn's
    r.e2 = ElementMoyen(index + 1, jour);
    if (std::abs(option) > 1) r.e3 = ElementMoyen(index + 2, jour);
    if (std::abs(option) < 3) return r;

    const double t = jour / 36525;
    r.lune = Reduire((218.3165 + 481267.88134236 * t) * kDegre);
    r.anomalieLune = Reduire((134.9634 + 477198.8676313 * t) * kDegre);
    r.argumentLatitudeLune = Reduire((93.2721 + 483202.0175273 * t) * kDegre);
    if (option < 0) return r;

    ObliquiteEtNutation(jour, t, r.e1, r.lune, r.argumentLatitudeLune);
    return r;
}

void CalculerObliquiteEtNutationMoyennes(double jour)
{
    const double t = jour / 36525;
    const double lune = Reduire((218.3165 + 481267.88134236 * t) * kDegre);
    const double f = Reduire((93.2721 + 483202.0175273 * t) * kDegre);
    ObliquiteEtNutation(jour, t, ElementMoyen(0, jour), lune, f);
}

double CalculerPerturbations(double jour, double l, double lune, double f)
{
    const double b = jour * 1e-8 * Vb::Pi / 180;
    const double d = lune - l;
    const double omega = lune - f;
    const double s = 179 * (std::sin(55305 * b + 4.039) + std::sin(d)) - 569 - 35 * std::sin(2 * l)
                   + 134 * std::cos(61652980 * b + 6.131) + 154 * std::cos(123305960 * b + 4.434)
                   + 69 * std::cos(24745930 * b + 1.12) + 43 * std::cos(85851300 * b + 5.347)
                   + 28 * std::cos(2.124 - 12161100 * b) + 57 * std::cos(92315890 * b + 5.239)
                   + 49 * std::cos(2.774 - 6244220 * b) + 200 * std::cos(90251610 * b + 2.741)
                   + 72 * std::cos(4.244 - 8308560 * b) + 76 * std::cos(180503000 * b + 0.736)
                   + 45 * std::cos(81943050 * b + 1.17) + 6 * (std::sin(2 * omega) - std::sin(2 * lune));
    return 0.04034 * (1 - std::cos(2500 * b + 0.0087)) + (Vb::Pi / 180) * 1e-5 * s;
}

void CalculerPositionHeliocentrique(double jour, int16_t corps, double u, double& correction)
{
    const double tp = jour / 36525 + 1;
    int16_t index = 16;
    const ElementsMoyensResultat m = CalculerElementsMoyens(jour, index, 1);
    const double j = m.e1, s = m.e2;
    const double a = 2 * j - 5 * s, b = j - 2 * s;
    double v = 0;
    switch (corps) {
    case 5:
        v = 109 * std::cos(a) + 502 * tp - 48 * std::sin(a) - 19 * std::sin(b + j) + 14 * std::sin(a + j) -
            13 * std::sin(b);
        break;
    case 6:
        v = 501 * tp - 269 * std::cos(a) + (10 * tp + 118) * std::sin(a) - (23 * tp + 11) * std::cos(s)
          - 83 * std::cos(s + a) + 43 * std::sin(b) - 15 * std::cos(a - s);
        break;
    case 7:
        v = 10 * std::sin(s - 3 * u) + 14 * std::sin(s - 2 * u) - 54 * tp * std::cos(u);
        break;
    default: break;
    }
    correction = v / 360 * Vb::Pi / 180;
}

bool CalculerElementsAsteroide(double d, int16_t point, double& l, double& p, double& moinsNoeud)
{
    const double tp = d / 36525 + 1;
    auto c = [](double deg) { return std::cos(deg * kDegre); };
    auto s = [](double deg) { return std::sin(deg * kDegre); };
    switch (point) {
    case 10:
        l = 0.01963 * d + 217.1;
        if (tp > 0.8) l += 1.92 - 2.4 * tp;
        p = 0.00009339 * d + 189;
        moinsNoeud = 150.6 - 0.00003416 * d;
        return true;
    case 11:
        moinsNoeud = -1.4 * tp - 80.2;
        l = 7821.4 * tp + 259.6;
        p = 71.1 - moinsNoeud;
        return true;
    case 26:
        l = 7805 * tp + 231.5 + 0.93 * c(445 * tp) - 0.6 * s(7827 * tp) - 0.2 * c(1780 * tp - 60);
        p = 124.5;
        moinsNoeud = 186.2;
        return true;
    case 27:
        moinsNoeud = 190 - 1.4 * tp;
        l = 8254.6 * tp - 35.7 - 0.33 * c(2200 * tp);
        p = 246.5 - moinsNoeud;
        return true;
    case 28:
        moinsNoeud = 256.8 - 1.4 * tp;
        l = 9921.1 * tp + 33.8;
        p = 149.7 - moinsNoeud;
        return true;
    default: return false;
    }
}

Vecteur6 ConvertirSpheriqueRectangulaire(double lon, double lat, double r)
{
    return {r * std::cos(lat) * std::cos(lon), r * std::cos(lat) * std::sin(lon), r * std::sin(lat), 0, 0, 0};
}

void CalculerPositionVecteur(const VecteurCorps& o, double& lon, double& lat, double& dist)
{
    const Vecteur6 v = ConvertirSpheriqueRectangulaire(lon, lat, dist);
    const double x = v[0] - o[0], y = v[1] - o[1], z = v[2] - o[2];
    lon = Reduire(std::atan2(y, x));
    const double rxy = std::sqrt(x * x + y * y);
    lat = rxy == 0 ? (z >= 0 ? Vb::DemiPi : -Vb::DemiPi) : std::atan(z / rxy);
    dist = std::sqrt(x * x + y * y + z * z);
}

void CalculerPlaneteAnalytique(double d, int16_t reference, int16_t p, int16_t& code, double& argumentPerihelie,
                               bool& disponible)
{
    disponible = true;
    Orbite o;
    ElementsMoyensResultat soleil;   // the Sun's mean elements and the Moon's arguments
    bool texteHeliocentrique = false;
    int16_t codeCorps = code;
    OrbiteCalculee* derniere = nullptr;   // the elements' last result, for the points with elements
    const ElementsLus* fixes = nullptr;   // the date-free values of those elements

    if (p >= 0 && p <= 9) {
        o.a = ElementsOsculateurs.DemiGrandAxe[p];
        o.e = ElementsOsculateurs.Excentricite[p];
        o.i = ElementsOsculateurs.Inclinaison[p];
        int16_t index = static_cast<int16_t>(3 * p);
        const ElementsMoyensResultat m = CalculerElementsMoyens(d, index, p == 0 ? 5 : 2);
        if (p == 0) soleil = m;
        o.noeud = m.e1 - m.e3;
        o.perihelie = m.e3 - m.e2;
        o.anomalie = m.e2;
        if (p == 0) {
            o.e -= 1.15e-9 * d;
            if (std::fabs(o.e) >= 1) return;
        }
        codeCorps = p;
    } else if (const int ens = EnsembleAsteroide(p); ens >= 0) {
        if ((d < -36525 || d > 18263) && CodeDemarrage != 217) {
            disponible = false;
            return;
        }
        o.a = ElementsOsculateurs.DemiGrandAxe[ens];
        o.e = ElementsOsculateurs.Excentricite[ens];
        o.i = ElementsOsculateurs.Inclinaison[ens];
        double l, per, moinsNoeud;
        CalculerElementsAsteroide(d, p, l, per, moinsNoeud);
        const double noeud = -moinsNoeud;
        o.noeud = Reduire(noeud * kDegre);
        o.perihelie = Vb::ModuloPositif(per - noeud, 360.0) * kDegre;
        o.anomalie = Vb::ModuloPositif(l - per, 360.0) * kDegre;
        codeCorps = static_cast<int16_t>(ens);
    } else if (p == 23 || (p >= 39 && p <= 46)) {
        if (p >= 39 && g_elementsHypothetique) DefinitionPointUtilisateur = g_elementsHypothetique(p);
        const ElementsLus& lu = LireElements(p, DefinitionPointUtilisateur);
        DefinitionPointUtilisateur.clear();   // a text serves one evaluation
        const auto champ = [&lu](int n) { return lu.champs[static_cast<std::size_t>(n)]; };
        const double epoque = champ(1);
        if (epoque == 0) return;
        const QString& genre = lu.genre;
        const double jours = d + 2451545 - epoque;
        const double t = jours / 36525;
        const int s = SlotCourant;
        if (genre == QLatin1String("G")) {
            const double mouvement = champ(3);
            LongitudePoint[s][p] = (champ(2) + mouvement * t) * kDegre;
            LatitudePoint[s][p] = kSansValeur;
            DistancePoint[s][p] = 0;
            VitessePoint[s][p] = mouvement == 0 ? static_cast<float>(kSansValeur)
                                                : static_cast<float>(mouvement / 36525 * kDegre);
            code = -1;
            return;
        }
        texteHeliocentrique = genre.size() >= 2 && genre[1] == u'H';
        o.a = champ(2);
        o.e = champ(3);
        o.i = champ(4) * kDegre;
        o.noeud = (champ(5) + champ(6) * t) * kDegre;
        o.perihelie = (champ(7) + champ(8) * t) * kDegre;
        if (genre.startsWith(u'h'))
            o.anomalie = Reduire(champ(10) * kDegre + kGauss * jours / std::pow(o.a, 1.5));
        else
            o.anomalie = (champ(9) + champ(10) * t) * kDegre;
        codeCorps = 23;
        derniere = &const_cast<ElementsLus&>(lu).derniere;
        fixes = &lu;
        const OrbiteCalculee& c = *derniere;
        if (c.valide && c.jour == d && c.code118 == (CodeDemarrage == 118) && p != reference) {
            // The same elements at the same date: the heliocentric place computed last time.
            code = codeCorps;
            PositionCorps = c.position;
            VitesseCorps = c.vitesse;
            NoeudCorps = c.noeuds;
            if (p >= 0 && p <= 46) LongitudeHeliocentriquePoint[static_cast<std::size_t>(p)] = c.longitudeHelio;
            argumentPerihelie = c.perihelie;
            VersGeocentrique(codeCorps, texteHeliocentrique);
            return;
        }
    } else {
        return;   // the point has no elements
    }
    code = codeCorps;

    // Kepler's equation.
    double e = o.anomalie;
    // Six steps at most; once a step gives back its own value every further step would too (a circular
    // orbit's first step does, so it is not taken), so stopping there changes no bit.
    double cosE = 0, sinE = 0;
    bool trigoConnue = false;
    if (fixes && o.e > 0 && o.e < 1) {
        // The element points: Newton's steps from M + e sin M, whose error each step squares (the
        // fixed-point steps only multiply it by e). Once a step is below 1e-9 radian what it
        // leaves is below 1e-18, and the sine and cosine of the new E follow from those of the old
        // one (sin d = d and cos d = 1 to the last bit): two steps for the hypothetical planets.
        e = o.anomalie + o.e * std::sin(o.anomalie);
        for (int k = 0; k < 30; ++k) {
            const double se = std::sin(e), ce = std::cos(e);
            const double pas = (e - o.e * se - o.anomalie) / (1 - o.e * ce);
            e -= pas;
            if (std::fabs(pas) < 1e-9) {
                sinE = se - pas * ce;
                cosE = ce + pas * se;
                trigoConnue = true;
                break;
            }
        }
    } else if (o.e != 0) {
        for (int k = 0; k < 6; ++k) {
            const double suivant = o.anomalie + o.e * std::sin(e);
            if (suivant == e) break;
            e = suivant;
        }
    }
    if (!trigoConnue) {
        cosE = std::cos(e);
        sinE = std::sin(e);
    }
    const double racine = fixes ? fixes->racineE : std::sqrt(std::max(0.0, 1 - o.e * o.e));
    const double xp = o.a * (cosE - o.e), yp = o.a * racine * sinE;
    const double r = o.a * (1 - o.e * cosE);
    const double racineA = fixes ? fixes->racineA : (o.a > 0 ? std::sqrt(o.a) : 0);
    const double taux = r > 0 && o.a > 0 ? kGauss / (racineA * r) : 0;
    const double vxp = -o.a * sinE * taux, vyp = o.a * racine * cosE * taux;

    if (fixes && fixes->perihelie != o.perihelie) {
        auto& f = const_cast<ElementsLus&>(*fixes);
        f.perihelie = o.perihelie;
        f.cosW = std::cos(o.perihelie);
        f.sinW = std::sin(o.perihelie);
    }
    const double cw = fixes ? fixes->cosW : std::cos(o.perihelie), sw = fixes ? fixes->sinW : std::sin(o.perihelie);
    if (fixes && fixes->noeud != o.noeud) {
        auto& f = const_cast<ElementsLus&>(*fixes);
        f.noeud = o.noeud;
        f.cosN = std::cos(o.noeud);
        f.sinN = std::sin(o.noeud);
    }
    const double cn = fixes ? fixes->cosN : std::cos(o.noeud), sn = fixes ? fixes->sinN : std::sin(o.noeud);
    const double ci = fixes ? fixes->cosI : std::cos(o.i), si = fixes ? fixes->sinI : std::sin(o.i);
    const VecteurCorps P{cw * cn - sw * sn * ci, cw * sn + sw * cn * ci, sw * si};
    const VecteurCorps Q{-sw * cn - cw * sn * ci, -sw * sn + cw * cn * ci, cw * si};
    for (int k = 0; k < 3; ++k) {
        PositionCorps[k] = xp * P[k] + yp * Q[k];
        VitesseCorps[k] = vxp * P[k] + vyp * Q[k];
    }

    // Corrections in longitude (the position turns, the velocity does not).
    double correction = 0;
    if (codeCorps == 0) {
        correction = CalculerPerturbations(d, soleil.e1, soleil.lune, soleil.argumentLatitudeLune);
    } else if (codeCorps >= 5 && codeCorps <= 7 && p == codeCorps) {
        CalculerPositionHeliocentrique(d, codeCorps, o.anomalie, correction);
    }
    if (correction != 0) {
        const double x = PositionCorps[0], y = PositionCorps[1];
        PositionCorps[0] = x * std::cos(correction) - y * std::sin(correction);
        PositionCorps[1] = y * std::cos(correction) + x * std::sin(correction);
    }

    // Node point: the true anomaly of the ascending node is -omega. For the points with elements its
    // distance comes straight from the conic, a (1 - e^2) / (1 + e cos omega), with the cosine at
    // hand; the bodies of the series keep their eccentric-anomaly form.
    double rn = 0;
    if (fixes) {
        rn = o.a * racine * racine / (1 + o.e * cw);
    } else {
        const double en = 2 * std::atan(std::sqrt((1 - o.e) / (1 + o.e)) * std::tan(-o.perihelie / 2));
        rn = o.a * (1 - o.e * std::cos(en));
    }
    NoeudCorps[0] = {rn * cn, rn * sn, 0};
    NoeudCorps[1] = {-rn * cn, -rn * sn, 0};

    if (p == reference) {
        for (int k = 0; k < 3; ++k) {
            PositionTerre[k] = -PositionCorps[k];
            VitesseTerre[k] = -VitesseCorps[k];
        }
    }
    if (p >= 0 && p <= 46) {
        // A circular orbit in the ecliptic (four of the hypothetical planets) has its heliocentric
        // longitude at hand: node + perihelion + anomaly.
        const bool cercleEcliptique = fixes && o.e == 0 && fixes->sinI == 0;
        double h =
            Reduire(cercleEcliptique ? o.noeud + o.perihelie + e : std::atan2(PositionCorps[1], PositionCorps[0]));
        if (p == 0) h = Reduire(h + Vb::Pi);
        if (CodeDemarrage == 118) h = Reduire(h - o.noeud);
        LongitudeHeliocentriquePoint[p] = static_cast<float>(h);
    }
    if (derniere) {
        derniere->valide = true;
        derniere->jour = d;
        derniere->code118 = CodeDemarrage == 118;
        derniere->position = PositionCorps;
        derniere->vitesse = VitesseCorps;
        derniere->noeuds = NoeudCorps;
        derniere->longitudeHelio = p >= 0 && p <= 46 ? LongitudeHeliocentriquePoint[static_cast<std::size_t>(p)] : 0.0f;
        derniere->perihelie = o.perihelie;
    }
    VersGeocentrique(codeCorps, texteHeliocentrique);
    argumentPerihelie = o.perihelie;
}

}  // namespace CANEW
