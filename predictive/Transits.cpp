#include "predictive/Transits.h"

#include "predictive/DatesPreparees.h"
#include "predictive/Interpolation.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace DX {

namespace {

constexpr double kRadian = 0.017453292519943306;

double Reduire360(double x)
{
    if (x >= 0 && x < 360.0) return x;
    if (x >= -360.0 && x < 0) {
        x += 360.0;
        return x < 360.0 ? x : 0.0;
    }
    if (x >= 360.0 && x < 720.0) return x - 360.0;
    x = std::fmod(x, 360.0);
    return x < 0 ? x + 360.0 : x;
}
// Into [-180, 180).
double Reduire180(double x) { return Reduire360(x + 180.0) - 180.0; }
// A longitude folded to 0..180 degrees; no position stays no position.
double Replier(double x) { return x == kSansPosition ? x : std::abs(Reduire180(x)); }
int Signe(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

bool EstAmas(int16_t genre) { return genre == 8 || genre == 9 || genre == 16 || genre == 19 || genre == 24; }

// The size of a stellium kind.
int TailleAmas(int16_t genre)
{
    switch (genre) {
    case 16: return 2;
    case 9: case 8: return 3;
    case 19: return 4;
    case 24: return 5;
    default: return 0;
    }
}

// One candidate event handed to the refinement.
struct Candidat {
    int16_t genre = 0;          // event kind (aspect code, stellium kind, ingress or single-point code)
    int coord = 0;              // coordinate searched
    int premier = -1;           // first point: place in the fixed list (premierFixe) or the moving list
    bool premierFixe = false;
    int mobile = -1;            // moving point: place in the moving list
    std::vector<int> groupe;    // stellium: places in the moving list
    double cible = 0;           // target value
    double reference = 0;       // the exact target (aspects), 0 otherwise
    bool orbe = false;          // an orb entry or exit
    double avant = 1e300, apres = -1e300;   // the crossings kept lie between these dates
    double exclue = 1e300;                  // a crossing at this date (within 0.01 day) is dropped
    int16_t etatZone = 0;                   // the orb state of a prepared zone's crossing
    int16_t faux = 0;   // false aspects: -1 orb ends, 5 dissociate orb ends, 7 sign boundary
};

class Moteur {
public:
    Moteur(const ParametresTransits& p, const FonctionMobiles& f) : m_p(p), m_position(f)
    {
        // The fixed points that follow the date are sampled after the moving points.
        const size_t n = p.mobiles.size() + (p.fixesMobiles ? p.fixes.size() : 0);
        for (auto& a : m_anneau) a.assign(n, Coordonnees{});
        m_travail.assign(n, Coordonnees{});
        for (size_t i = 0; i < n; ++i) m_tous.push_back(int(i));
        m_cuspes = p.cuspes;
        for (int16_t c : p.aspects) m_aspects[size_t(std::clamp<int16_t>(c, 0, 99))] = true;
        for (int16_t c : p.aspectsDeclinaison) m_aspectsDecl[size_t(std::clamp<int16_t>(c, 0, 99))] = true;
        for (int16_t c : {9, 16, 19, 24})
            if (m_aspects[size_t(c)]) m_amasLongitude.push_back(c);
        // The families that hold a chosen aspect (the others are not tried).
        for (int f = 1; f <= 5; ++f)
            for (double d = 0; d < 360; d += 1)
                if (const int16_t code = CandidatDeFamille(f, d).code; code > 0 && m_aspects[size_t(code)])
                    m_familles[size_t(f)] = true;
        FormerGroupes();
        m_ciblesPaires = PreparerCiblesPaires();
    }

    ResultatTransits Executer();

private:
    // ---- values of the candidates -------------------------------------------------------------
    double X(const Candidat& c, int place, bool fixe, const std::vector<Coordonnees>& m) const
    {
        if (!fixe) return m[size_t(place)][size_t(c.coord)];
        if (m_p.fixesMobiles && c.coord == 0) return m[m_p.mobiles.size() + size_t(place)][0];
        return m_p.fixes[size_t(place)].c[size_t(c.coord)];
    }
    double Valeur(const Candidat& c, const std::vector<Coordonnees>& m) const;
    bool Proche(const Candidat& c, double s) const;
    // The five samples of a candidate from the ring around the central place, or at five dates.
    bool EchantillonsAnneau(const Candidat& c, int central, std::array<double, 5>& s) const;
    bool EchantillonsDates(const Candidat& c, double centre, double pas, std::array<double, 5>& s);
    void Deplier(const Candidat& c, std::array<double, 5>& s) const;
    void Places(const Candidat& c, std::vector<int>& places) const;
    void Calculer(const Candidat& c, double jour);
    double ValeurA(const Candidat& c, double jour)
    {
        Calculer(c, jour);
        return Valeur(c, m_travail);
    }
    // The zero near `estimation` refined on samples of step `pas`; false when none settles.
    bool ZeroPres(const Candidat& c, double estimation, double pas, double& t);
    // The zero near `estimation` of the quartic `in` (samples of step `pas` around `centre`),
    // then corrected on the candidate's own values at one or two dates (secant steps) until a
    // step moves it less than a second; the samples of ZeroPres when that does not settle. The
    // working positions are then those of the date found (moved along by their speeds).
    bool ZeroPoli(const Candidat& c, const DAT1::Interpolation5& in, double pas, double centre, double estimation,
                  double& t);
    // The extremum near `centre`; false when none lies within half a step.
    bool ExtremumPres(const Candidat& c, double centre, double pas, double& t, double& y, bool& maximum);

    // ---- tests and refinement ------------------------------------------------------------------
    void TesterPas(int central);
    void Affiner(const Candidat& c, int central);
    // The two crossings of a prepared pair (retrograde zone 108/109, conjunction degrees 110/111):
    // the degree of the later record reached before the earlier date, the degree of the earlier
    // record passed after the later date.
    void ZonePreparee(Candidat& c, int central, const DatesAutour& l, int16_t premierCode);
    void EnregistrerZero(const Candidat& c, double t, double pente, double tc);
    void EnregistrerExtremum(const Candidat& c, double t, double y, bool maximum, double tc);
    void Enregistrer(const Candidat& c, double t, int16_t code, int16_t etat, double valeur, double tc);
    void FormerGroupes();
    // Nothing but stelliums is looked for.
    bool AmasSeuls() const;
    void AspectsPaire(int premier, bool fixe, int mobile, int central);
    void AspectsFaux(Candidat& c, int16_t code, double cible, double orbe, int central);
    // The targets of the aspects in longitude of every pair, for the test that skips a pair whose
    // separation reaches none of them in a step; false when a chosen aspect does not follow the
    // separation (antiscia, natal separations, folded pairs) and every pair is tried.
    bool PreparerCiblesPaires();
    bool PaireLoin(int premier, bool fixe, int mobile, const std::vector<double>& mouvement, int central) const;

    const ParametresTransits& m_p;
    const FonctionMobiles& m_position;
    std::array<std::vector<Coordonnees>, 5> m_anneau;
    std::array<double, 5> m_dates{};
    std::vector<Coordonnees> m_travail;
    std::vector<int> m_tous;
    std::array<bool, 100> m_aspects{}, m_aspectsDecl{};
    std::array<bool, 6> m_familles{};
    std::vector<int16_t> m_amasLongitude;
    std::vector<std::pair<int16_t, std::vector<int>>> m_groupes;   // kind, places
    std::vector<double> m_zerosCandidat;
    std::vector<double> m_cuspes;   // the cusps of the step's fixed chart
    TamponTransits m_tampon;
    ResultatTransits m_r;
    double m_pas = 1;
    double m_jourTravail = std::nan("");   // the date of the working positions, when ZeroPoli set them
    std::vector<int> m_placesTravail;       // and their places
    bool m_ciblesPaires = false;
    std::vector<std::vector<double>> m_cibles;   // by pair: first * moving count + moving, sorted
    std::vector<double> m_mouvement;             // the most a point moves between two ring samples
};

// ---- values ---------------------------------------------------------------------------------

double Moteur::Valeur(const Candidat& c, const std::vector<Coordonnees>& m) const
{
    const int16_t g = c.genre;
    if (EstAmas(g)) {
        std::vector<double> x;
        if (c.premier >= 0) x.push_back(X(c, c.premier, true, m));
        for (int i : c.groupe) x.push_back(m[size_t(i)][size_t(c.coord)]);
        if (c.coord == 0) return CalculerEtendueAmas(std::move(x)).etendue - c.cible;
        const auto [mn, mx] = std::minmax_element(x.begin(), x.end());
        return *mx - *mn - c.cible;
    }
    const double xm = m[size_t(c.mobile)][size_t(c.coord)];
    if ((g >= -34 && g <= -11) || g == 92 || g == 93) {
        const double d = xm - c.cible;
        return c.coord == 0 ? Reduire180(d) : d;
    }
    if (g >= 108 && g <= 111 && c.coord == 0) return Reduire180(xm - c.cible);
    if (g >= 94 && g <= 111) return xm - c.cible;
    const double xa = X(c, c.premier, c.premierFixe, m);
    if (c.coord == 0) {
        if (m_p.pairesRepliees) return Reduire180(Reduire360(Replier(xa) - Replier(xm)) - c.cible);
        if (g == 33) return Reduire180(xa + xm - 180.0 - c.cible);
        if (g == 34) return Reduire180(xa + xm - c.cible);
        return Reduire180(Reduire360(xa - xm) - c.cible);
    }
    return xa - xm * c.cible;
}

bool Moteur::Proche(const Candidat& c, double s) const
{
    const int16_t g = c.genre;
    if (EstAmas(g)) {
        const double orbe = g == 8 ? m_p.orbeAmasDeclinaison : m_p.orbeAmas;
        return std::abs(s) < std::min(std::max(3 * orbe, 20.0), 60.0);
    }
    if ((g >= -34 && g <= -11) || g == 92 || g == 93) return std::abs(s) < 20;
    if (g >= 94 && g <= 111) return true;
    if (c.coord == 0) return std::abs(s) < 25;
    if (c.coord <= 2) return std::abs(s) < 15;
    return true;
}

void Moteur::Deplier(const Candidat& c, std::array<double, 5>& s) const
{
    if (c.coord != 0 || EstAmas(c.genre)) return;
    for (size_t i = 1; i < 5; ++i) {
        while (s[i] - s[i - 1] > 180) s[i] -= 360;
        while (s[i] - s[i - 1] < -180) s[i] += 360;
    }
}

bool Moteur::EchantillonsAnneau(const Candidat& c, int central, std::array<double, 5>& s) const
{
    bool proche = false;
    for (int i = 0; i < 5; ++i) {
        s[size_t(i)] = Valeur(c, m_anneau[size_t((central - 2 + i + 10) % 5)]);
        proche = proche || Proche(c, s[size_t(i)]);
    }
    Deplier(c, s);
    return proche;
}

void Moteur::Places(const Candidat& c, std::vector<int>& places) const
{
    places.clear();
    if (c.mobile >= 0) places.push_back(c.mobile);
    if (c.premier >= 0 && !c.premierFixe) places.push_back(c.premier);
    if (c.premier >= 0 && c.premierFixe && m_p.fixesMobiles) places.push_back(int(m_p.mobiles.size()) + c.premier);
    for (int i : c.groupe) places.push_back(i);
}

void Moteur::Calculer(const Candidat& c, double jour)
{
    static thread_local std::vector<int> places;
    Places(c, places);
    m_jourTravail = std::nan("");
    m_position(jour, places, m_travail);
    m_r.compteurs.positions += long(places.size());
}

bool Moteur::EchantillonsDates(const Candidat& c, double centre, double pas, std::array<double, 5>& s)
{
    bool proche = false;
    for (int i = 0; i < 5; ++i) {
        s[size_t(i)] = ValeurA(c, centre + (i - 2) * pas);
        proche = proche || Proche(c, s[size_t(i)]);
    }
    Deplier(c, s);
    return proche;
}

bool Moteur::ZeroPres(const Candidat& c, double estimation, double pas, double& t)
{
    double centre = estimation;
    for (int passe = 0; passe < 1; ++passe) {
        std::array<double, 5> s{};
        EchantillonsDates(c, centre, pas, s);
        DAT1::Interpolation5 in;
        in.echantillons = s;
        in.Preparer();
        int nombre = 0;
        double z = centre;
        in.Zero(pas, centre, z, nombre);
        if (nombre < 1 || nombre > 29) {
            // Between two samples that change sign: the straight line between them.
            bool trouve = false;
            for (size_t i = 0; i + 1 < 5 && !trouve; ++i)
                if (Signe(s[i]) != Signe(s[i + 1]) && s[i] != s[i + 1]) {
                    z = centre + (double(i) - 2 + s[i] / (s[i] - s[i + 1])) * pas;
                    trouve = true;
                }
            if (!trouve) return false;
        }
        centre = z;
        pas /= 8;
    }
    t = centre;
    return true;
}

bool Moteur::ZeroPoli(const Candidat& c, const DAT1::Interpolation5& in, double pas, double centre,
                      double estimation, double& t)
{
    // The quartic's zero by Newton's steps from the straight-line estimate.
    const double dh = pas * 1e-3;
    auto pente = [&](double x) { return (in.Valeur(pas, centre, x + dh) - in.Valeur(pas, centre, x - dh)) / (2 * dh); };
    double x = estimation, d = 0;
    bool pose = false;
    for (int i = 0; i < 20 && !pose; ++i) {
        d = pente(x);
        if (d == 0 || !std::isfinite(d)) break;
        const double dx = in.Valeur(pas, centre, x) / d;
        x -= dx;
        pose = std::abs(dx) < 1e-9 * std::max(pas, 1.0);
    }
    if (!pose || std::abs(x - estimation) > pas) return ZeroPres(c, estimation, pas / 4, t);
    // The candidate's own values: secant steps from the quartic's zero and slope.
    constexpr double kSeconde = 1.0 / 86400;
    double t0 = x, f0 = ValeurA(c, t0);
    for (int i = 0; i < 3 && std::isfinite(f0) && d != 0; ++i) {
        const double t1 = t0 - f0 / d;
        if (std::abs(t1 - t0) < kSeconde) {
            // The positions of t0 moved to t1 by their speeds (less than a second away).
            Places(c, m_placesTravail);
            for (int k : m_placesTravail) {
                Coordonnees& m = m_travail[size_t(k)];
                if (m[0] != kSansPosition && std::isfinite(m[4])) m[0] = Reduire360(m[0] + m[4] * (t1 - t0));
            }
            m_jourTravail = t1;
            t = t1;
            return true;
        }
        const double f1 = ValeurA(c, t1);
        if (!std::isfinite(f1) || f1 == f0) break;
        d = (f1 - f0) / (t1 - t0);
        t0 = t1;
        f0 = f1;
    }
    return ZeroPres(c, t0, pas / 4, t);
}

bool Moteur::ExtremumPres(const Candidat& c, double centre, double pas, double& t, double& y, bool& maximum)
{
    std::array<double, 5> s{};
    EchantillonsDates(c, centre, pas, s);
    DAT1::Interpolation5 in;
    in.echantillons = s;
    if (!in.Preparer() || in.coefs[1] == 0) return false;
    double n = 0;
    int nombre = 0;
    in.Extremum(pas, centre, t, n, nombre);
    if (nombre < 1 || nombre > 29 || std::abs(n) > 0.5001) return false;
    y = in.Valeur(pas, centre, t);
    maximum = y > s[1];
    return true;
}

// ---- refinement -----------------------------------------------------------------------------

void Moteur::Affiner(const Candidat& c, int central)
{
    const double h = m_pas, tc = m_dates[size_t(central)];
    std::array<double, 5> s{};
    if (!EchantillonsAnneau(c, central, s)) return;
    const int16_t g = c.genre;
    const bool extremeSeul = (g == 99 && c.coord == 0) || c.coord == 3 || (c.coord == 4 && !m_p.vitesseNulle);
    const bool extremeCherche = extremeSeul || EstAmas(g) || g == 92 || g == 93 || (g == 95 && c.coord == 1);
    if (!extremeCherche && Signe(s[1]) == Signe(s[2]) && Signe(s[2]) == Signe(s[3])) {
        // Far from zero around the centre for the function's pace: no crossing in this step.
        const double plusPetit = std::min({std::abs(s[1]), std::abs(s[2]), std::abs(s[3])});
        const double pente = std::max({std::abs(s[1] - s[0]), std::abs(s[2] - s[1]), std::abs(s[3] - s[2]),
                                       std::abs(s[4] - s[3])});
        if (plusPetit > pente) return;
    }
    ++m_r.compteurs.candidats;
    m_zerosCandidat.clear();

    // An extremum near the central sample.
    DAT1::Interpolation5 in;
    in.echantillons = s;
    if (in.Preparer() && in.coefs[1] != 0) {
        double t1 = 0, n = 0;
        int nombre = 0;
        in.Extremum(h, tc, t1, n, nombre);
        double t2 = 0, y = 0;
        bool maximum = false;
        if (nombre >= 1 && nombre <= 29 && std::abs(n) <= 0.5001 && ExtremumPres(c, t1, h / 4, t2, y, maximum)) {
            double t3 = t2, y3 = y;
            bool max3 = maximum;
            if (ExtremumPres(c, t2, h / 32, t3, y3, max3)) {
                t2 = t3;
                y = y3;
                maximum = max3;
            }
            if (std::abs(t2 - tc) < 0.500001 * h) EnregistrerExtremum(c, t2, y, maximum, tc);
            if (extremeSeul) return;
            // The crossings on both sides of the extremum.
            std::array<double, 5> e{};
            EchantillonsDates(c, t2, h / 2, e);
            DAT1::Interpolation5 autour;
            autour.echantillons = e;
            autour.Preparer();
            for (size_t i = 0; i + 1 < 5; ++i)
                if (Signe(e[i]) != Signe(e[i + 1])) {
                    double z = 0;
                    const double estimation = t2 + (double(i) - 2 + e[i] / (e[i] - e[i + 1])) * h / 2;
                    if (ZeroPoli(c, autour, h / 2, t2, estimation, z)) EnregistrerZero(c, z, e[i + 1] - e[i], tc);
                }
        }
    }
    if (extremeSeul) return;
    // The crossings between the samples next to the centre.
    for (size_t i = 1; i <= 2; ++i)
        if (Signe(s[i]) != Signe(s[i + 1])) {
            double z = 0;
            const double estimation = tc + (double(i) - 2 + s[i] / (s[i] - s[i + 1])) * h;
            // A crossing whose straight-line estimate lies well inside a neighbouring step's half
            // belongs to that step.
            if (std::abs(estimation - tc) > 0.6 * h) continue;
            if (ZeroPoli(c, in, h, tc, estimation, z)) EnregistrerZero(c, z, s[i + 1] - s[i], tc);
        }
}

void Moteur::EnregistrerExtremum(const Candidat& c, double t, double y, bool maximum, double tc)
{
    const int16_t g = c.genre;
    int16_t code = 0;
    if (EstAmas(g)) {
        // The spread at its least: an exact stellium when the group is within the orb.
        if (y + c.cible <= (g == 8 ? m_p.orbeAmasDeclinaison : m_p.orbeAmas)) code = g;
        if (code) Enregistrer(c, t, code, 0, y + c.cible, tc);
        return;
    }
    if (g == 92 || g == 93) {
        // The Sun's declination at the obliquity (within 10 arc-seconds): a solstice. On either side:
        // the Sun's small latitude leaves its greatest declination a fraction of an arc-second above
        // or below the obliquity, whichever solstice it is.
        if (m_p.mobiles[size_t(c.mobile)] == 0 && std::abs(y) < 10.0 / 3600)
            Enregistrer(c, t, g, 0, c.cible, tc);
        return;
    }
    if (c.coord == 0 && g == 99 && m_p.stations) code = maximum ? 98 : 99;
    else if (c.coord == 3 && m_p.distancesExtremes) code = maximum ? 102 : 103;
    else if (c.coord == 4 && m_p.vitessesExtremes) code = maximum ? 104 : 105;
    else if (c.coord == 1 && g == 95 && m_p.declinaisonsExtremes) code = maximum ? 97 : 96;
    if (code) Enregistrer(c, t, code, 0, y, tc);
}

void Moteur::EnregistrerZero(const Candidat& c, double t, double pente, double tc)
{
    // Each crossing belongs to the step whose central sample is nearest to it.
    if (!(std::abs(t - tc) < 0.500001 * m_pas)) return;
    if (t >= c.avant || t <= c.apres || std::abs(t - c.exclue) < 0.01) return;
    for (double z : m_zerosCandidat)
        if (std::abs(z - t) < 1e-4) return;
    m_zerosCandidat.push_back(t);
    const int16_t g = c.genre;
    int16_t code = g, etat = 0;
    if (g >= 94 && g <= 111 && g != 92 && g != 93 && (g < 108 || g > 111)) {
        code = 0;
        if (c.coord == 1 && m_p.declinaisonNulle) code = pente > 0 ? 94 : 95;
        if (c.coord == 2 && m_p.latitudeNulle) code = pente > 0 ? 100 : 101;
        if (c.coord == 4 && m_p.vitesseNulle) code = pente > 0 ? 106 : 107;
        if (code == 0) return;
    } else if (g >= 108 && g <= 111) {
        etat = c.etatZone;
    } else if (g >= -34 && g <= -11) {
        etat = pente < 0 ? 3 : 4;   // entered while retrograde, or direct
    } else if (c.orbe) {
        // Past the exact target towards the orb (entering when the separation moves towards it).
        const double cote = c.cible - c.reference;
        etat = Signe(pente) == Signe(cote) ? 1 : -1;
        if (EstAmas(g)) etat = pente < 0 ? -1 : 1;
    }
    Enregistrer(c, t, code, etat, c.cible, tc);
}

void Moteur::Enregistrer(const Candidat& c, double t, int16_t code, int16_t etat, double valeur, double tc)
{
    if (t < m_p.debut || t > m_p.fin) return;
    static thread_local std::vector<int> places;
    Places(c, places);
    if (t != m_jourTravail || places != m_placesTravail) Calculer(c, t);
    m_jourTravail = std::nan("");
    const auto& m = m_travail;
    EvenementTransit e;
    e.date = t;
    e.ecartEchantillon = std::abs(t - tc);
    e.code = code;
    e.etat = etat;
    e.valeur = float(valeur);
    e.second = float(c.reference);
    if (EstAmas(c.genre)) {
        std::vector<double> x;
        std::vector<int16_t> points;
        if (c.premier >= 0) {
            x.push_back(X(c, c.premier, true, m));
            points.push_back(-1);
        }
        for (int i : c.groupe) {
            x.push_back(m[size_t(i)][size_t(c.coord)]);
            points.push_back(m_p.mobiles[size_t(i)]);
        }
        const EtendueAmas a = CalculerEtendueAmas(x);
        // The group's points in the order of their positions along the stellium.
        std::vector<size_t> ordre(x.size());
        for (size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
        std::vector<double> pos = x;
        if (c.coord == 0)
            for (double& v : pos) v = Reduire360(v - a.premiere);
        std::stable_sort(ordre.begin(), ordre.end(), [&](size_t i, size_t j) { return pos[i] < pos[j]; });
        size_t k = 0;
        for (size_t i : ordre)
            if (points[i] >= 0 && k < 8) e.seconds[k++] = int16_t(points[i] + 48);
        if (c.premier >= 0) e.premiers[0] = int16_t(m_p.fixes[size_t(c.premier)].code + 48);
        e.position1 = c.premier >= 0 ? x[0] : a.derniere;
        e.position2 = a.premiere;
        if (c.premier >= 0) std::swap(e.position1, e.position2);   // against the natal chart
        e.valeur = e.second = float(a.etendue);
        m_tampon.Ajouter(e);
        ++m_r.compteurs.evenements;
        return;
    }
    const Coordonnees& mob = m[size_t(c.mobile)];
    if (mob[size_t(c.coord)] == kSansPosition) return;
    e.seconds[0] = int16_t(m_p.mobiles[size_t(c.mobile)] + 48);
    e.position1 = mob[size_t(c.coord)];
    const int16_t g = c.genre;
    if (g < 0 || g >= 92) {
        e.premiers[0] = int16_t(code + 48);
        if (g < 0) e.position2 = c.cible;
        else if (code >= 98 && code <= 99) e.position2 = e.position1;
        else if (code == 100 || code == 101) {
            e.position2 = mob[0];
            e.valeur = float(mob[3]);
        } else if (code == 102 || code == 103) {
            e.position2 = mob[0];
            e.valeur = float(mob[2] * kRadian);
        } else if (code >= 104 && code <= 107) {
            e.position2 = mob[4];
            e.position1 = mob[0];
        } else {
            e.position2 = mob[0];
        }
    } else {
        e.premiers[0] = int16_t((c.premierFixe ? m_p.fixes[size_t(c.premier)].code : m_p.mobiles[size_t(c.premier)]) +
                                48);
        e.position2 = X(c, c.premier, c.premierFixe, m);
        if (g >= 50 && g <= 79) e.second = float(c.cible);
        if (m_p.pairesRepliees && c.coord == 0) {
            e.position1 = Replier(e.position1);
            e.position2 = Replier(e.position2);
        }
        // The false aspects: an orb end kept when the signs agree with the aspect, a dissociate
        // orb end when they do not (marked, state 5 entering or 6 leaving).
        if (c.faux == -1 || c.faux == 5) {
            const bool dissocie = AspectDissocie(code, int(Reduire360(e.position1) / 30) % 12,
                                                 int(Reduire360(e.position2) / 30) % 12);
            if (dissocie != (c.faux == 5)) return;
            if (dissocie) {
                e.etat = e.etat == 1 ? 6 : 5;
                e.premiers[7] = -99;
            }
        }
    }
    if (c.faux == 7) {
        // The sign boundary of a dissociate pair: the aspect of the two signs, marked.
        e.premiers[0] = int16_t((c.premierFixe ? m_p.fixes[size_t(c.premier)].code : m_p.mobiles[size_t(c.premier)]) +
                                48);
        e.position2 = X(c, c.premier, c.premierFixe, m);
        if (e.position2 == kSansPosition) return;
        e.code = int16_t(int((std::abs(Reduire180(e.position1 - e.position2)) + 15) / 30) + 1);
        e.etat = 7;
        e.valeur = float(30.0 * (e.code - 1));
        e.second = e.valeur;
        e.premiers[7] = -99;
    }
    m_tampon.Ajouter(e);
    ++m_r.compteurs.evenements;
}

// ---- tests of one step ----------------------------------------------------------------------

bool Moteur::PreparerCiblesPaires()
{
    if (m_p.pairesRepliees || m_aspects[33] || m_aspects[34] || m_aspects[80] || m_p.fauxAspects > 0) return false;
    const bool fixes = !m_p.fixes.empty();
    const size_t n = m_p.mobiles.size(), premiers = fixes ? m_p.fixes.size() : n;
    m_cibles.assign(premiers * n, {});
    for (size_t a = 0; a < premiers; ++a)
        for (size_t b = fixes ? 0 : a + 1; b < n; ++b) {
            const int16_t pa = fixes ? m_p.fixes[a].code : m_p.mobiles[a];
            const int16_t pb = m_p.mobiles[b];
            std::vector<double>& l = m_cibles[a * n + b];
            auto ajouter = [&](int16_t code, double cible) {
                if (code <= 0 || code > 99 || !m_aspects[size_t(code)]) return;
                if (m_p.mode != 2) l.push_back(Reduire360(cible));
                if (m_p.mode >= 2 && m_p.mode <= 4) {
                    const double o = m_p.orbe ? std::abs(m_p.orbe(code, pa, pb)) : 0;
                    l.push_back(Reduire360(cible - o));
                    if (m_p.mode != 3) l.push_back(Reduire360(cible + o));
                }
            };
            for (int f = 1; f <= 5; ++f) {
                if (!m_familles[size_t(f)]) continue;
                static const int kDivisions[6] = {0, 12, 10, 9, 8, 7};
                for (int q = 0; q < kDivisions[f]; ++q) {
                    const CandidatFamille cf = CandidatDeFamille(f, q * 360.0 / kDivisions[f]);
                    ajouter(cf.code, cf.cible);
                }
            }
            for (const auto& [code, angle] : m_p.programmables) {
                if (angle == 0) continue;
                ajouter(code, std::abs(angle));
                ajouter(code, 360.0 - std::abs(angle));
            }
            std::sort(l.begin(), l.end());
        }
    return true;
}

bool Moteur::PaireLoin(int premier, bool fixe, int mobile, const std::vector<double>& mouvement, int central) const
{
    const size_t n = m_p.mobiles.size();
    const auto& centre = m_anneau[size_t(central)];
    const double ma = fixe ? (m_p.fixesMobiles ? mouvement[n + size_t(premier)] : 0.0) : mouvement[size_t(premier)];
    const double r = 2 * (ma + mouvement[size_t(mobile)]) + 1e-6;
    Candidat c;
    const double xa = X(c, premier, fixe, centre), xm = centre[size_t(mobile)][0];
    if (xa == kSansPosition || xm == kSansPosition || !(r < 180)) return false;
    const std::vector<double>& l = m_cibles[size_t(premier) * n + size_t(mobile)];
    if (l.empty()) return true;
    const double d = Reduire360(xa - xm);
    // The nearest targets on either side of the separation, around the circle.
    const auto i = std::lower_bound(l.begin(), l.end(), d);
    const double apres = i == l.end() ? l.front() + 360 : *i;
    const double avant = i == l.begin() ? l.back() - 360 : *(i - 1);
    return apres - d > r && d - avant > r;
}

void Moteur::FormerGroupes()
{
    const int n = int(m_p.mobiles.size());
    auto former = [&](int16_t genre, int taille) {
        std::vector<int> g(static_cast<size_t>(taille), 0);
        std::function<void(int, int)> suite = [&](int debut, int k) {
            if (m_groupes.size() >= 1001) return;
            if (k == taille) {
                m_groupes.emplace_back(genre, g);
                return;
            }
            for (int i = debut; i < n; ++i) {
                g[size_t(k)] = i;
                suite(i + 1, k + 1);
            }
        };
        suite(0, 0);
    };
    const bool fixes = !m_p.fixes.empty();
    if (m_p.groupeUnique) {
        // One group of all the moving points: two at least beside a natal point, three among
        // themselves.
        std::vector<int> tous;
        for (int i = 0; i < std::min(n, 8); ++i) tous.push_back(i);
        if (tous.size() < (fixes ? 2u : 3u)) return;
        if (!m_amasLongitude.empty()) m_groupes.emplace_back(int16_t(9), tous);
        if (m_aspectsDecl[8]) m_groupes.emplace_back(int16_t(8), tous);
        return;
    }
    for (int16_t k : m_amasLongitude)
        if (k != 16 || fixes) former(k, TailleAmas(k));
    if (m_aspectsDecl[8]) former(8, 3);
}

bool Moteur::AmasSeuls() const
{
    const bool autreLongitude = std::any_of(m_p.aspects.begin(), m_p.aspects.end(),
                                            [](int16_t a) { return !EstAmas(a); });
    const bool autreDeclinaison = std::any_of(m_p.aspectsDeclinaison.begin(), m_p.aspectsDeclinaison.end(),
                                              [](int16_t a) { return a != 8; });
    const bool evenements = m_p.stations || m_p.entreesSignes || m_p.entreesMaisons || m_p.declinaisonNulle ||
                            m_p.declinaisonObliquite || m_p.declinaisonsExtremes || m_p.latitudeNulle ||
                            m_p.distancesExtremes || m_p.vitessesExtremes || m_p.vitesseNulle || m_p.joursLunaires ||
                            m_p.zonesRetrogrades || m_p.conjonctionsPreparees;
    const bool amas = !m_amasLongitude.empty() || m_aspectsDecl[8];
    return amas && !autreLongitude && !autreDeclinaison && !evenements;
}

void Moteur::AspectsPaire(int premier, bool fixe, int mobile, int central)
{
    const auto& centre = m_anneau[size_t(central)];
    Candidat c;
    c.premier = premier;
    c.premierFixe = fixe;
    c.mobile = mobile;
    c.coord = 0;
    const int16_t a = fixe ? m_p.fixes[size_t(premier)].code : m_p.mobiles[size_t(premier)];
    const int16_t b = m_p.mobiles[size_t(mobile)];
    const double xa = X(c, premier, fixe, centre);
    if (xa == kSansPosition) return;
    const double d = m_p.pairesRepliees ? Reduire360(Replier(xa) - Replier(centre[size_t(mobile)][0]))
                                        : Reduire360(xa - centre[size_t(mobile)][0]);
    // The pair's separation moves at most `pente` between two samples of the ring: a target more
    // than twice that from the central separation is not crossed in this step (the test of
    // Affiner, made here once for the pair rather than on five samples for each target).
    const bool separationSimple = !m_p.pairesRepliees;
    double pente = 0;
    if (separationSimple) {
        double precedente = 0;
        for (int i = 0; i < 5; ++i) {
            const auto& m = m_anneau[size_t((central - 2 + i + 10) % 5)];
            const double x1 = X(c, premier, fixe, m), x2 = m[size_t(mobile)][0];
            if (x1 == kSansPosition || x2 == kSansPosition) {
                pente = 1e300;
                break;
            }
            const double sep = Reduire360(x1 - x2);
            if (i > 0) pente = std::max(pente, std::abs(Reduire180(sep - precedente)));
            precedente = sep;
        }
    }
    auto loin = [&](int16_t code, double cible) {
        return separationSimple && code != 33 && code != 34 && code < 92 && !EstAmas(code) &&
               std::abs(Reduire180(d - cible)) > 2 * pente + 1e-9;
    };
    auto essayer = [&](int16_t code, double cible) {
        if (code <= 0 || code > 99 || !m_aspects[size_t(code)]) return;
        c.genre = code;
        c.reference = cible;
        if (m_p.mode >= 2 && m_p.mode <= 4) {
            const double o = m_p.orbe ? std::abs(m_p.orbe(code, a, b)) : 0;
            c.orbe = true;
            c.cible = cible - o;
            if (!loin(code, c.cible)) Affiner(c, central);
            if (m_p.mode != 3) {
                c.cible = cible + o;
                if (!loin(code, c.cible)) Affiner(c, central);
            }
        }
        if (m_p.mode != 2) {
            c.orbe = false;
            c.cible = cible;
            if (!loin(code, c.cible)) Affiner(c, central);
        }
    };
    for (int f = 1; f <= 5; ++f) {
        if (!m_familles[size_t(f)]) continue;
        const CandidatFamille cf = CandidatDeFamille(f, d);
        if (f == 1 && m_p.fauxAspects > 0 && (m_p.mode == 2 || m_p.mode == 4)) {
            if (cf.code > 0 && m_aspects[size_t(cf.code)])
                AspectsFaux(c, cf.code, cf.cible, m_p.orbe ? std::abs(m_p.orbe(cf.code, a, b)) : 0, central);
            continue;
        }
        essayer(cf.code, cf.cible);
    }
    for (const auto& [code, angle] : m_p.programmables) {
        if (angle == 0) continue;
        essayer(code, std::abs(angle));
        essayer(code, 360.0 - std::abs(angle));
    }
    essayer(33, 0);
    essayer(34, 0);
    // The natal separation of the pair, the point ahead first.
    if (!fixe && m_aspects[80] && m_p.separationsNatales.size() == m_p.mobiles.size()) {
        const double na = m_p.separationsNatales[size_t(premier)], nb = m_p.separationsNatales[size_t(mobile)];
        if (na == kSansPosition || nb == kSansPosition) return;
        const double s = Reduire180(na - nb);
        if (s < 0) std::swap(c.premier, c.mobile);
        const double xp = centre[size_t(c.premier)][0], xm = centre[size_t(c.mobile)][0];
        if (xp == kSansPosition || xm == kSansPosition) return;
        c.genre = 80;
        c.reference = c.cible = std::abs(s);
        c.orbe = false;
        Affiner(c, central);
    }
}

void Moteur::TesterPas(int central)
{
    const auto& centre = m_anneau[size_t(central)];
    const size_t n = m_p.mobiles.size();
    const bool fixes = !m_p.fixes.empty();
    const bool longitude = !m_p.aspects.empty() || m_p.stations || m_p.entreesSignes || m_p.entreesMaisons ||
                           m_p.joursLunaires || m_p.zonesRetrogrades || m_p.conjonctionsPreparees;
    const bool declinaison = !m_p.aspectsDeclinaison.empty() || m_p.declinaisonNulle || m_p.declinaisonObliquite ||
                             m_p.declinaisonsExtremes;
    const double obliquite = m_p.obliquite ? m_p.obliquite(m_dates[size_t(central)]) : 23.4392911;
    if (m_p.cuspesDate && m_p.entreesMaisons) m_cuspes = m_p.cuspesDate(m_dates[size_t(central)]);

    // Stelliums.
    for (const auto& [genre, groupe] : m_groupes) {
        Candidat c;
        c.genre = genre;
        c.coord = genre == 8 ? 1 : 0;
        c.groupe = groupe;
        c.orbe = true;
        c.cible = genre == 8 ? m_p.orbeAmasDeclinaison : m_p.orbeAmas;
        if (fixes) {
            // The natal point of the group is a fixed point, not a moving one.
            c.premierFixe = true;
            for (size_t f = 0; f < m_p.fixes.size(); ++f) {
                c.premier = int(f);
                Affiner(c, central);
            }
        } else if (groupe.size() >= 3) {
            Affiner(c, central);
        }
    }

    // Single-point events.
    for (size_t i = 0; i < n; ++i) {
        const int16_t p = m_p.mobiles[i];
        Candidat c;
        c.mobile = int(i);
        if (longitude) {
            c.coord = 0;
            const double x = centre[i][0];
            if (m_p.stations && p >= 2) {
                c.genre = 99;
                c.cible = 0;
                Affiner(c, central);
            }
            if (m_p.zonesRetrogrades && m_p.stationsPreparees && p >= 2 && p <= 9 && x != kSansPosition) {
                // The zone between the two stations of the nearest retrograde period: entered when
                // the planet first reaches the degree of the direct station, left when it passes
                // the degree of the retrograde station again.
                const DatesAutour l = m_p.stationsPreparees->Chercher(m_p.zonesElargies ? -1 : 0,
                                                                      m_dates[size_t(central)], p, x * kRadian,
                                                                      false, m_p.orbeZones, m_p.ayanamsa);
                if (l.trouve) ZonePreparee(c, central, l, 108);
            }
            if (m_p.conjonctionsPreparees && m_p.conjonctions && (p == 2 || p == 3) && x != kSansPosition) {
                // The degrees of the conjunctions of Mercury and Venus with the Sun around the date.
                const DatesAutour l = m_p.conjonctions->Chercher(0, m_dates[size_t(central)], p, x * kRadian, true);
                if (l.trouve) ZonePreparee(c, central, l, 110);
            }
            if (m_p.entreesSignes && x != kSansPosition) {
                const int s = int(Reduire360(x) / 30) % 12;
                for (int k : {s, (s + 1) % 12}) {
                    c.genre = int16_t(k - 34);
                    c.cible = 30.0 * k;
                    Affiner(c, central);
                }
            }
            if (m_p.entreesMaisons && !m_cuspes.empty() && x != kSansPosition) {
                const int nb = int(m_cuspes.size());
                int h = nb - 1;
                for (int k = 0; k < nb; ++k)
                    if (Reduire360(x - m_cuspes[size_t(k)]) < Reduire360(m_cuspes[size_t((k + 1) % nb)] -
                                                                         m_cuspes[size_t(k)])) {
                        h = k;
                        break;
                    }
                for (int k : {h, (h + 1) % nb}) {
                    c.genre = int16_t(k - 22);
                    c.cible = Reduire360(m_cuspes[size_t(k)]);
                    Affiner(c, central);
                }
            }
        }
        if (declinaison) {
            c.coord = 1;
            if (m_p.declinaisonNulle || m_p.declinaisonsExtremes) {
                c.genre = 95;
                c.cible = 0;
                Affiner(c, central);
            }
            if (m_p.declinaisonObliquite) {
                c.genre = 92;
                c.cible = obliquite;
                Affiner(c, central);
                c.genre = 93;
                c.cible = -obliquite;
                Affiner(c, central);
            }
        }
        if (m_p.latitudeNulle && p != 0) {
            c.coord = 2;
            c.genre = 95;
            c.cible = 0;
            Affiner(c, central);
        }
        if (m_p.distancesExtremes) {
            c.coord = 3;
            c.genre = 102;
            c.cible = 0;
            Affiner(c, central);
        }
        if (m_p.vitessesExtremes || m_p.vitesseNulle) {
            c.coord = 4;
            c.genre = 104;
            c.cible = 0;
            Affiner(c, central);
        }
    }

    // Aspects between points.
    if (m_p.joursLunaires) {
        const auto lune = std::find(m_p.mobiles.begin(), m_p.mobiles.end(), int16_t(1));
        const auto soleil = std::find(m_p.mobiles.begin(), m_p.mobiles.end(), int16_t(0));
        if (lune != m_p.mobiles.end() && soleil != m_p.mobiles.end()) {
            Candidat c;
            c.premier = int(lune - m_p.mobiles.begin());
            c.mobile = int(soleil - m_p.mobiles.begin());
            const double e = Reduire360(centre[size_t(c.premier)][0] - centre[size_t(c.mobile)][0]);
            const int q = int(e / 12 + 0.5) % 30;
            c.genre = int16_t(50 + q);
            c.cible = 12.0 * q;
            Affiner(c, central);
        }
        return;
    }
    const bool aspectsLongitude = std::any_of(m_p.aspects.begin(), m_p.aspects.end(),
                                              [](int16_t a) { return !EstAmas(a); });
    const bool aspectsDecl = m_aspectsDecl[31] || m_aspectsDecl[32];
    if (!aspectsLongitude && !aspectsDecl) return;
    const size_t nbPremiers = fixes ? m_p.fixes.size() : n;
    if (aspectsLongitude && m_ciblesPaires) {
        // How far each point moves between two samples of the ring (coordinate 0).
        const size_t total = m_anneau[0].size();
        m_mouvement.assign(total, 0.0);
        for (size_t i = 0; i < total; ++i)
            for (int k = 1; k < 5; ++k) {
                const double x0 = m_anneau[size_t((central - 3 + k + 10) % 5)][i][0];
                const double x1 = m_anneau[size_t((central - 2 + k + 10) % 5)][i][0];
                m_mouvement[i] = x0 == kSansPosition || x1 == kSansPosition
                                     ? 1e300
                                     : std::max(m_mouvement[i], std::abs(Reduire180(x1 - x0)));
            }
    }
    for (size_t a = 0; a < nbPremiers; ++a)
        for (size_t b = fixes ? 0 : a + 1; b < n; ++b) {
            if (aspectsLongitude && !(m_ciblesPaires && PaireLoin(int(a), fixes, int(b), m_mouvement, central)))
                AspectsPaire(int(a), fixes, int(b), central);
            if (aspectsDecl) {
                Candidat c;
                c.premier = int(a);
                c.premierFixe = fixes;
                c.mobile = int(b);
                c.coord = 1;
                for (int16_t code : {int16_t(31), int16_t(32)})
                    if (m_aspectsDecl[size_t(code)]) {
                        c.genre = code;
                        c.cible = c.reference = code == 31 ? 1 : -1;
                        Affiner(c, central);
                    }
            }
        }
}

ResultatTransits Moteur::Executer()
{
    m_pas = std::max(m_p.pas, 0.01);
    // Stelliums alone, and too few moving points to form a group: nothing can be found.
    if (m_groupes.empty() && AmasSeuls()) {
        m_r.interrompue = true;
        return std::move(m_r);
    }
    const double d1 = m_p.debut, d2 = m_p.fin;
    const double marge = std::floor(std::max(4 * m_pas, 1.0) * 24) / 24;
    // The first samples fill the ring before the period; four steps after its end let the central
    // sample reach it.
    double t = d1 - std::max(marge, 2 * m_pas);
    int k = -1, remplis = 0;
    while (t < d2 + std::max(marge, 3 * m_pas)) {
        if (m_p.avancement && t >= d1 && t <= d2) m_p.avancement(t, (t - d1 + marge) * 0.85 / (d2 - d1 + marge) + 0.07);
        k = (k + 1) % 5;
        m_position(t, m_tous, m_anneau[size_t(k)]);
        m_r.compteurs.positions += long(m_tous.size());
        ++m_r.compteurs.pas;
        m_dates[size_t(k)] = t;
        ++remplis;
        const int central = (k + 3) % 5;
        if (remplis >= 5 && m_dates[size_t(central)] >= d1 - m_pas && m_dates[size_t(central)] <= d2 + m_pas) {
            TesterPas(central);
            m_tampon.Vider(t, m_pas, false, m_p.commande, m_r.enregistrements, m_p.horaire);
        }
        t += m_pas;
        if (m_p.arret && m_p.arret()) {
            m_r.interrompue = true;
            break;
        }
    }
    m_tampon.Vider(t, m_pas, true, m_p.commande, m_r.enregistrements, m_p.horaire);
    return std::move(m_r);
}

QString TexteValeur(float v)
{
    char tampon[32];
    const auto r = std::to_chars(tampon, tampon + sizeof tampon, v);
    return QString::fromLatin1(tampon, int(r.ptr - tampon));
}

}  // namespace

// ---- public pieces --------------------------------------------------------------------------

double PasTransits(const std::vector<int16_t>& mobiles, int16_t optInt54, bool pasReduit, bool helio, bool horaires,
                   double impose)
{
    auto choisi = [&](std::initializer_list<int16_t> l) {
        return std::any_of(mobiles.begin(), mobiles.end(),
                           [&](int16_t p) { return std::find(l.begin(), l.end(), p) != l.end(); });
    };
    // The slowest step is 3.5 days; a point of the table sets its own (the mean nodes alone 15).
    double pas = 0;
    if (impose > 0) pas = impose;
    else if (choisi({20, 22, 32, 33})) pas = 0.01;
    else if (choisi({19, 21}) || horaires) pas = 0.05;
    else
        for (int16_t p : mobiles) {
            double q = 3.5;
            switch (p) {
            case 30: case 31: case 14: q = 1; break;
            case 12: case 13: q = optInt54 == 1 ? 15 : 0.5; break;
            case 1: q = 0.5; break;
            case 18: q = 3; break;
            case 2: q = helio ? 59.0 / 365 : 2; break;
            case 3: q = helio ? 225.0 / 365 : 2; break;
            case 4: q = 2.5; break;
            default: break;
            }
            pas = pas == 0 ? q : std::min(pas, q);
        }
    if (pas == 0) pas = 3.5;
    if (helio) pas = std::min(pas, 5.0);
    else if (pasReduit) pas /= 2;
    return std::max(pas, 0.01);
}

void Moteur::ZonePreparee(Candidat& c, int central, const DatesAutour& l, int16_t premierCode)
{
    const bool conjonctions = premierCode == 110;
    c.genre = premierCode;
    c.cible = c.reference = Reduire360(l.angle1 / kRadian);
    const bool etats = m_p.etatsZones && !conjonctions;
    c.etatZone = etats ? 1 : 0;
    // The retrograde zone: its crossings before the first station and after the last one. The
    // conjunction degrees: any crossing but the conjunction itself (the degree of the later
    // conjunction is reached by the planet at the later date).
    // The bands of start code 324 are crossed whenever the planet passes their degrees.
    const bool bandes = m_p.zonesElargies && !conjonctions;
    if (conjonctions) c.exclue = l.date2;
    else if (!bandes) c.avant = l.date1;
    Affiner(c, central);
    c.avant = 1e300;
    c.genre = int16_t(premierCode + 1);
    c.cible = c.reference = Reduire360(l.angle2 / kRadian);
    c.etatZone = etats ? -1 : 0;
    if (conjonctions) c.exclue = l.date1;
    else if (!bandes) c.apres = l.date2;
    Affiner(c, central);
    c.apres = -1e300;
    c.exclue = 1e300;
    c.reference = 0;
    c.etatZone = 0;
}

void Moteur::AspectsFaux(Candidat& c, int16_t code, double cible, double o, int central)
{
    // A point whose orb straddles a sign boundary at one of the five samples: the aspect may be
    // dissociate.
    const auto signe = [](double x) { return int(Reduire360(x) / 30) % 12; };
    bool dissocie = false;
    for (int i = 0; i < 5 && !dissocie; ++i) {
        const auto& m = m_anneau[size_t((central - 2 + i + 10) % 5)];
        for (const double x : {X(c, c.premier, c.premierFixe, m), m[size_t(c.mobile)][0]}) {
            if (x == kSansPosition) continue;
            if (signe(x - o) != signe(x) || signe(x + o) != signe(x)) dissocie = true;
        }
    }
    c.genre = code;
    c.reference = cible;
    c.orbe = true;
    c.faux = -1;
    for (const double cote : {-o, o}) {
        c.cible = cible + cote;
        Affiner(c, central);
    }
    if (dissocie) {
        c.faux = 5;
        for (const double cote : {-o, o}) {
            c.cible = cible + cote * m_p.fauxAspects;
            Affiner(c, central);
        }
        // The moving point's sign boundary: the start of its sign, or of the next one past 15°.
        const double xb = m_anneau[size_t(central)][size_t(c.mobile)][0];
        if (xb != kSansPosition) {
            int s = signe(xb);
            if (Reduire360(xb) - 30.0 * s > 15) s = (s + 1) % 12;
            Candidat d = c;
            d.faux = 7;
            d.orbe = false;
            d.genre = int16_t(s - 34);
            d.cible = 30.0 * s;
            d.reference = 0;
            Affiner(d, central);
        }
    }
    if (m_p.mode == 4) {
        c.faux = 0;
        c.orbe = false;
        c.cible = cible;
        Affiner(c, central);
    }
    c.faux = 0;
}

bool AspectDissocie(int16_t code, int signe1, int signe2)
{
    const int g = std::abs(signe1 % 4 - signe2 % 4);
    switch (code) {
    case 1: case 5: return g != 0;
    case 3: case 7: return g != 2;
    case 2: case 4: case 6: return g != 1 && g != 3;
    default: return false;
    }
}

CandidatFamille CandidatDeFamille(int famille, double d)
{
    static const int kDivisions[6] = {0, 12, 10, 9, 8, 7};
    static const int16_t kCodes[6][7] = {{0}, {1, 2, 3, 4, 5, 6, 7}, {0, 10, 11, 12, 13}, {0, 14, 15, 0, 17},
                                         {0, 18, 0, 20}, {0, 21, 22, 23}};
    CandidatFamille r;
    if (famille < 1 || famille > 5) return r;
    const int n = kDivisions[famille];
    int q = int(d / (360.0 / n) + 0.5);
    if (q == n) q = 0;
    r.cible = q * 360.0 / n;
    if (2 * q > n) q = n - q;
    r.code = q < 7 ? kCodes[famille][q] : 0;
    return r;
}

EtendueAmas CalculerEtendueAmas(std::vector<double> x)
{
    EtendueAmas r;
    if (x.empty()) return r;
    std::sort(x.begin(), x.end());
    r.etendue = Reduire180(x.back() - x.front());
    if (r.etendue < 0) {
        // The group straddles 0 degrees: the positions before the largest gap go past 360.
        size_t g = 0;
        double plusGrand = 0;
        for (size_t i = 0; i + 1 < x.size(); ++i)
            if (x[i + 1] - x[i] > plusGrand) {
                plusGrand = x[i + 1] - x[i];
                g = i;
            }
        for (size_t i = 0; i <= g; ++i) x[i] += 360;
        std::sort(x.begin(), x.end());
        r.etendue = Reduire180(x.back() - x.front());
    }
    r.premiere = x.front();
    r.derniere = x.back();
    return r;
}

void TamponTransits::Vider(double jour, double pas, bool tout, int16_t commande,
                           std::vector<EnregistrementDate>& sortie, bool horaire)
{
    if (m_attente.empty()) return;
    std::stable_sort(m_attente.begin(), m_attente.end(),
                     [](const EvenementTransit& a, const EvenementTransit& b) { return a.date < b.date; });
    // One event found from two steps: same codes, points and state within step / 18 day, wherever
    // the two lie in the buffer; the one found farther from its sample goes.
    const double limite = pas / 18;
    std::vector<bool> supprime(m_attente.size(), false);
    for (size_t i = 0; i < m_attente.size(); ++i) {
        if (supprime[i]) continue;
        for (size_t j = i + 1; j < m_attente.size() && m_attente[j].date - m_attente[i].date < limite; ++j) {
            if (supprime[j]) continue;
            const EvenementTransit& a = m_attente[i];
            const EvenementTransit& b = m_attente[j];
            if (a.code != b.code || a.etat != b.etat || a.premiers != b.premiers) continue;
            auto trie = [](std::array<int16_t, 8> l) {
                std::sort(l.begin(), l.end());
                return l;
            };
            if (trie(a.seconds) != trie(b.seconds) || std::abs(a.valeur - b.valeur) >= 0.0001f) continue;
            if (b.ecartEchantillon < a.ecartEchantillon) {
                supprime[i] = true;
                break;
            }
            supprime[j] = true;
        }
    }
    std::vector<EvenementTransit> restants;
    for (size_t i = 0; i < m_attente.size(); ++i) {
        if (supprime[i]) continue;
        const EvenementTransit& e = m_attente[i];
        if (tout || e.date < jour - pas - pas) sortie.push_back(EnregistrementTransit(e, commande, horaire));
        else restants.push_back(e);
    }
    m_attente = std::move(restants);
}

EnregistrementDate EnregistrementTransit(const EvenementTransit& e, int16_t commande, bool horaire)
{
    EnregistrementDate r;
    r.date1 = r.date2 = e.date;
    r.cible = e.premiers;
    r.mobile = e.seconds;
    double position1 = e.position1, position2 = e.position2;
    float v = e.valeur;   // the value the label writes
    if (horaire && r.cible[0] == 49 && r.mobile[0] - 48 > 1) {
        std::swap(r.cible[0], r.mobile[0]);
        std::swap(position1, position2);
        if (v != 0) v = 360 - v;
    }
    r.genre = uint8_t(e.etat + 1);
    r.commande = commande;
    r.evenement = e.code;
    r.second = e.valeur;
    const float w = e.second;
    const int16_t c = e.code;
    QString libelle;
    if (c == 31 || c == 32) {
        libelle = c == 31 ? QStringLiteral("==") : QStringLiteral("##");
        r.valeur = w;
    } else if ((c >= -34 && c <= -11) || c == 98 || c == 99 || (c >= 104 && c <= 111)) {
        r.valeur = float(Reduire360(w));
    } else if (c >= 100 && c <= 103) {
        r.valeur = w;
    } else if (c >= 94 && c <= 97) {
        libelle = TexteValeur(v);
        r.valeur = w;
    } else if (EstAmas(c)) {
        libelle = TexteValeur(v);
        r.valeur = float(Reduire360(w));
    } else if (c == 80) {
        // A pair met again at its natal separation: the list names it, the value is that separation.
        libelle = QStringLiteral("\u00A4PHA");
        r.valeur = float(Reduire360(w));
    } else {
        libelle = TexteValeur(v);
        r.valeur = float(Reduire360(-double(w)));
    }
    libelle = (libelle + QStringLiteral("    ")).left(4);
    for (int i = 0; i < 4; ++i) r.libelle[size_t(i)] = char(libelle.at(i).toLatin1());
    r.position1 = position1 * kRadian;
    r.position2 = position2 * kRadian;
    return r;
}

ResultatTransits ChercherTransits(const ParametresTransits& p, const FonctionMobiles& position)
{
    Moteur m(p, position);
    return m.Executer();
}

}  // namespace DX
