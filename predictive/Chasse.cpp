/*
 * Finds when moving points reach given longitudes, by stepping each point from target to target
 * instead of scanning day by day. PreparerListeAspects and PreparerCibles first build the targets,
 * sorted round the circle; Executer then sends each moving point through ParcourirPoint, which
 * divides the distance to the next target by the speed, steps the date and repeats until it is
 * close enough. Between two stations the point moves one way, so the neighbour in the sorted order
 * is the next target; at a station the walk turns round. EnregistrerAtteinte filters the hits and
 * hands them to the enregistrer hook.
 */
#include "predictive/Chasse.h"

#include "core/CatalogueCommandes.h"
#include "core/FC.h"
#include "core/Mapi.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace DX {

namespace {

// The chase works in degrees; positions are turned into radians when an event is filled.
constexpr double kDegre = 0.017453292519943306;

bool Parmi(int16_t c, std::initializer_list<int16_t> l) { return std::find(l.begin(), l.end(), c) != l.end(); }
// Codes of boundaries rather than natal points: PreparerCibles gives -22 to -11 to the house cusps
// and -34 to -23 to the sign starts, and the term boundaries bring theirs, -67 to -61.
bool EstCodeLimite(int16_t code)
{
    return (code >= -67 && code <= -61) || (code >= -34 && code <= -23) || (code >= -22 && code <= -11);
}
// The symbolic directions move at a steady rate: no stations, no retrograde start.
bool EstDirectionSymbolique(int16_t c) { return AS::DansClasseCommande("recherche-symbolique", c); }

}  // namespace

bool EstAngle(int16_t point)
{
    return FC::services.EstAngle ? FC::services.EstAngle(point) : (point >= 19 && point <= 22);
}

bool EstPointAvecStations(int16_t point, int16_t commande, int16_t optInt54, double tauxSymbolique)
{
    // Command 121 is settled by the sign of the rate alone, so this test must come before those on
    // the point.
    if (commande == 121) return tauxSymbolique < 0;
    if (AS::DansClasseCommande("recherche-symbolique-sans-stations", commande)) return false;
    if (EstAngle(point) || Parmi(point, {0, 1, 14, 16})) return false;
    if ((point == 12 || point == 13) && optInt54 == 1) return false;
    return true;
}

QString CompleterListeCourte(const QString& chaine, int16_t commande, std::array<bool, 3>& ajoutes)
{
    ajoutes = {false, false, false};
    QString l = chaine;
    // A list of three codes or more is left as it is. Missing codes go in front one after the
    // other, so "05 " becomes "07 04 01 05 ", and ajoutes tells the caller which of the three were
    // added.
    if (l.size() / 3 > 2 || !AS::DansClasseCommande("recherche-aspects-completes", commande)) return l;
    const int16_t codes[3] = {1, 4, 7};
    for (int k = 0; k < 3; ++k) {
        const QString champ = QStringLiteral("%1 ").arg(codes[k], 2, 10, QLatin1Char('0'));
        if (l.contains(champ)) continue;
        l = champ + l;
        ajoutes[size_t(k)] = true;
    }
    return l;
}

std::vector<AspectRecherche> PreparerListeAspects(const QString& chaine, const FonctionAspect& description)
{
    std::vector<AspectRecherche> liste;
    // Each entry takes three characters, a two-character code and a separator; the last one may
    // lack its separator.
    for (qsizetype k = 0; k + 2 < chaine.size() + 1 && k + 2 <= chaine.size(); k += 3) {
        bool ok = false;
        const int16_t code = int16_t(chaine.mid(k, 2).trimmed().toInt(&ok));
        if (!ok || code <= 0) continue;
        const DescriptionAspect d = description(code);
        if (d.angle < 0 || d.angle > 360) continue;
        const float angle = float(std::abs(d.angle));
        // An aspect of family 2 is dropped when its angle is 0 or already in the list. Only
        // earlier entries are compared, so the order of the codes in the text matters.
        if (d.famille == 2) {
            const bool deja = std::any_of(liste.begin(), liste.end(),
                                          [&](const AspectRecherche& a) { return std::abs(a.angle) == angle; });
            if (angle == 0 || deja) continue;
        }
        liste.push_back({(QStringLiteral(" ") + d.notation).left(4).leftJustified(4), code, angle});
        // An aspect of 90 gives the entries 90 and -90, so that it is found on both sides of the
        // natal point. Codes 1 and 7 get one entry.
        if (code != 1 && code != 7)
            liste.push_back({(QStringLiteral("-") + d.notation).left(4).leftJustified(4), code, -angle});
    }
    return liste;
}

float Cibles::PlusGrandEcart() const
{
    if (nombre == 0) return 360;
    float ecart = 0;
    // The last gap runs to the closing entry, the first target plus 360, so a single target gives
    // 360.
    for (int32_t k = 0; k < nombre; ++k)
        ecart = std::max(ecart, float(longitudes[size_t(ordre[size_t(k + 1)])] - longitudes[size_t(ordre[size_t(k)])]));
    return ecart;
}

int16_t Cibles::Signe(double longitude) const
{
    // The last sign whose start the longitude has reached, counted from the first start.
    const double l = FC::Normaliser360(longitude - debutsSignes[0]);
    int k = 1;
    while (k < 12 && FC::Normaliser360(debutsSignes[size_t(k)] - debutsSignes[0]) <= l) ++k;
    return int16_t(k);
}

// Lays out the targets in fixed blocks: natal points with their aspects, then cusps, signs and
// terms. DecomposerIndex reads the meaning of a target back from its index, so the two must change
// together. Only ordre is sorted; the other arrays keep the layout.
Cibles PreparerCibles(const std::vector<AspectRecherche>& aspects, const std::vector<PointNatal>& natals, int mode,
                      const std::vector<double>& cuspes, bool signes, const std::vector<LimiteTerme>& termes,
                      const std::array<double, 12>* debutsSignes)
{
    Cibles c;
    if (debutsSignes) c.debutsSignes = *debutsSignes;
    c.mode = (mode >= 1 && mode <= 4) ? mode : 1;
    // Targets per aspect: mode 1 the exact place, mode 2 both limits of the orb, mode 3 the lower
    // limit and the exact place, mode 4 both limits and then the exact place.
    c.parPaire = c.mode == 1 ? 1 : (c.mode == 4 ? 3 : 2);
    c.nbAspects = int(aspects.size());
    c.nbCombinaisons = int32_t(aspects.size() * natals.size()) * c.parPaire;
    c.entreesMaisons = !cuspes.empty();
    c.entreesSignes = signes;
    c.nombre = c.nbCombinaisons + int32_t(cuspes.size()) + (signes ? 12 : 0) + int32_t(termes.size());
    const size_t n = size_t(c.nombre);
    // One entry more than the targets, for the closing entry set at the end.
    c.longitudes.assign(n + 1, 0);
    c.angles.assign(n + 1, 0);
    c.codes.assign(n + 1, 0);
    for (size_t d = 0; d < natals.size(); ++d)
        for (size_t a = 0; a < aspects.size(); ++a) {
            const double base = natals[d].longitude + aspects[a].angle;
            // A point with no orb for this aspect gets 0, which puts its limits on the exact
            // place.
            const double e = a < natals[d].orbes.size() ? natals[d].orbes[a] : 0;
            const size_t premier = (d * aspects.size() + a) * size_t(c.parPaire);
            auto poser = [&](size_t r, double decalage) {
                c.longitudes[premier + r] = FC::Normaliser360(base + decalage);
                c.angles[premier + r] = float(aspects[a].angle + decalage);
                c.codes[premier + r] = natals[d].code;
            };
            if (c.mode == 1) {
                poser(0, 0);
                continue;
            }
            poser(0, -e);
            poser(1, c.mode == 3 ? 0 : e);
            if (c.mode == 4) poser(2, 0);
        }
    size_t k = size_t(c.nbCombinaisons);
    for (size_t i = 0; i < cuspes.size(); ++i, ++k) {
        c.longitudes[k] = FC::Normaliser360(cuspes[i]);
        c.codes[k] = int16_t(int(i) - 22);
    }
    if (signes)
        for (int i = 0; i < 12; ++i, ++k) {
            c.longitudes[k] = FC::Normaliser360(c.debutsSignes[size_t(i)]);
            c.codes[k] = int16_t(i - 34);
        }
    for (const LimiteTerme& t : termes) {
        c.longitudes[k] = FC::Normaliser360(t.longitude);
        c.codes[k++] = t.code;
    }
    c.ordre.resize(n + 1);
    std::iota(c.ordre.begin(), c.ordre.begin() + c.nombre, 0);
    std::stable_sort(c.ordre.begin(), c.ordre.begin() + c.nombre,
                     [&](int32_t x, int32_t y) { return c.longitudes[size_t(x)] < c.longitudes[size_t(y)]; });
    // The closing entry repeats the first target one circle further on, so that the gap after the
    // last target can be read like the others.
    c.ordre[n] = c.nombre;
    if (n > 0) c.longitudes[n] = c.longitudes[size_t(c.ordre[0])] + 360;
    return c;
}

IndexCible DecomposerIndex(const Cibles& c, const std::vector<PointNatal>& natals, int32_t cible)
{
    IndexCible r;
    if (cible < c.nbCombinaisons && c.nbAspects > 0) {
        // Undoes the layout of PreparerCibles. With 2 aspects in mode 4, target 8 is pair 2, rest
        // 2: the second natal point, the first aspect, the exact place.
        const int32_t paire = cible / c.parPaire;
        const int reste = int(cible % c.parPaire);
        r.natal = natals[size_t(paire / c.nbAspects)].code;
        r.entreeAspect = int(paire % c.nbAspects);
        r.sousGenre = c.mode == 1 ? 0 : (reste == 0 ? 1 : (reste == 1 ? -1 : 0));
        return r;
    }
    r.natal = int16_t(c.nbCombinaisons - cible - 1);
    // Without cusps the signs follow the aspects directly; taking off 12 more gives the first sign
    // -13, as when twelve cusps stand before it.
    if (c.entreesSignes && !c.entreesMaisons) r.natal = int16_t(r.natal - 12);
    return r;
}

void ProgressionVersCible(float pasMaximum, double cible, double position, double vitesse, double& distance,
                          double& pas)
{
    distance = FC::Normaliser180(cible - position);
    pas = distance / vitesse;
    if (std::abs(float(pas)) > pasMaximum) pas = pas < 0 ? -double(pasMaximum) : double(pasMaximum);
}

Chasse::Chasse(const ParametresChasse& p, const Cibles& cibles, const std::vector<AspectRecherche>& aspects,
               const std::vector<PointNatal>& natals, FonctionPosition position, const D2::TableStations* table)
    : m_p(p), m_c(cibles), m_aspects(aspects), m_natals(natals), m_position(std::move(position)),
      m_periodes(table, [this](int planete, double jour) {
          double l = 0, v = 0;
          m_position(int16_t(planete), jour, l, v);
          return l;
      })
{
}

void Chasse::Position(int16_t p, double jour, double& longitude, double& vitesse)
{
    ++compteurs.positions;
    m_position(p, jour, longitude, vitesse);
}

void Chasse::Executer()
{
    derniereDate = 0;
    // The stations are met on the way between targets, so without a target none is reported
    // either.
    if (m_c.nombre == 0) return;
    for (int16_t p : m_p.mobiles) {
        if (Arret()) break;
        if (p == 17 || p == 18) continue;
        if (progression) progression(p);
        ParcourirPoint(p);
    }
    compteurs.affinages = m_periodes.nombreLongitudes;
}

void Chasse::ParcourirPoint(int16_t p)
{
    const int16_t cmd = m_p.commande;
    const bool stations = EstPointAvecStations(p, cmd, m_p.optInt54);
    const bool angle = EstAngle(p);
    const bool symbolique = EstDirectionSymbolique(cmd);
    const bool pasLarges = AS::DansClasseCommande("recherche-angles-pas-larges", cmd);
    double fin = m_p.fin;
    // Days walked beyond the end. EnregistrerAtteinte still drops a hit that falls on or after the
    // end.
    double marge = 30;
    if (angle && AS::DansClasseCommande("recherche-angles-un-jour", cmd)) {
        fin = m_p.debut + 1;
        marge = 0;
    } else {
        if (!stations || AS::DansClasseCommande("recherche-marge-jour", cmd)) marge = 1;
        if (cmd == 384 || angle) marge = 0;
    }
    const double debut = m_p.debut;
    double date = debut;
    double longitude = 0, vitesse = 0;
    Position(p, debut + 0.0001, longitude, vitesse);
    if (debutPoint) debutPoint(p, debut, longitude, vitesse, stations);
    // The first pass of the chase starts from these, as computed at the probe date.
    double dateCalculee = debut;
    const bool departRetrograde = !symbolique && vitesse < 0 && m_p.optInt103 == 1 && stations;

    const int32_t n = m_c.nombre;
    const auto& L = m_c.longitudes;
    const auto& O = m_c.ordre;
    // A longitude below the first target fits no interval and belongs to the one that wraps round,
    // hence the default. With targets 10, 100 and 200 and the point at 5, i is 2: moving direct it
    // meets 10 next, moving retrograde 200.
    int32_t i = n - 1;
    for (int32_t k = 0; k < n; ++k)
        if (L[size_t(O[size_t(k)])] <= longitude && longitude < L[size_t(O[size_t(k + 1)])]) {
            i = k;
            break;
        }
    int32_t j = (vitesse > 0 ? i + 1 : i) % n;

    double precedente = debut;
    // Starting at the end lets the outer loop begin, and serves as the limit for a point whose
    // stations are not looked up.
    double prochaineStation = fin;
    double longitudeStation = 0;
    double d1 = 0, d2 = 0;   // the last two distances
    bool passerCible = false;   // the next target is the one just hit
    bool nouvelleCible = true;  // no step taken towards the target yet
    const QString& R = m_p.marqueRetrograde;
    const QString& D = m_p.marqueDirect;
    while (date < fin + marge && date >= precedente && prochaineStation <= fin && !Arret()) {
        bool versRetrograde = true;   // MarqueSens: retrograde while the point moves direct
        float pasMaximum = 10000;
        if (symbolique) {
            versRetrograde = !(vitesse < 0);
            if (m_p.pasMaximum) pasMaximum = float(m_p.pasMaximum(date));
        } else if (stations) {
            const auto per = m_periodes.Periode(date, debut, p);
            if (per) {
                prochaineStation = per->station;
                longitudeStation = per->longitude;
                versRetrograde = per->versRetrograde;
                pasMaximum = per->demiLargeur;
            } else {
                // No period was found: steps of up to 75 days, in the direction given by the
                // present speed.
                pasMaximum = 75;
                versRetrograde = !(vitesse < 0);
            }
        } else {
            pasMaximum = 75;
            // Without stations in this setting, these two points are walked backwards through the
            // targets.
            if ((p == 12 || p == 13) && m_p.optInt54 == 1) versRetrograde = false;
            if (angle) pasMaximum = cmd == 384 ? 0.01f : (pasLarges ? 5.0f : 0.1f);
        }
        const int sens = versRetrograde ? 1 : -1;
        bool arret = false;
        do {
            if (Arret()) {
                arret = true;
                break;
            }
            // The position is computed again only when the date has moved, which spares a call
            // after a step of 0.
            if (date != dateCalculee) {
                Position(p, date, longitude, vitesse);
                dateCalculee = date;
            }
            const int32_t t = O[size_t(j)];
            if (vitesse == 0) vitesse = 0.001;
            double distance = 0, pas = 0;
            ProgressionVersCible(pasMaximum, L[size_t(t)], longitude, vitesse, distance, pas);
            // A new target is ahead in the direction of motion, however far: when it shows behind
            // in [-180, 180) it lies more than half a circle ahead, and is reached by going on,
            // never by going back in time. The only target, just hit, is a whole circle ahead: the
            // point goes on by quarters of a circle until it shows ahead again
            // (or turns back at a station).
            const int mouvement = vitesse < 0 ? -1 : 1;
            const double tolerance = angle ? 0.0001 : 0.001;
            if (passerCible && mouvement * distance > 10 * tolerance) passerCible = false;
            if (passerCible) {
                distance = 360 * mouvement;
                pas = std::min(double(pasMaximum), 90 / std::abs(vitesse));
            } else if (nouvelleCible && mouvement * distance < -tolerance) {
                distance += 360 * mouvement;
                pas = distance / vitesse;
                if (std::abs(float(pas)) > pasMaximum) pas = pas < 0 ? -double(pasMaximum) : double(pasMaximum);
            }
            nouvelleCible = false;
            // Near a station the speed may have the other sign than the period. With 0.02 degrees
            // left in a direct period, a speed of -0.01 gives -2 days; the change of sign keeps
            // the walk going forward.
            if ((vitesse < 0) != !versRetrograde) pas = -pas;
            date += pas;
            if (distance == 0) distance = 1e-8;
            // Distances that alternate between two values, such as 0.002, -0.002, 0.002, would go
            // on without end; the third is counted as a hit.
            if (distance == d2 && ((d1 < 0) != (d2 < 0))) distance = 0;
            d2 = d1;
            d1 = distance;
            if (std::abs(distance) < tolerance && !Arret()) {
                // One more step from the date reached: the exact time to a fraction of a second
                // even for a slow planet, whose speed is known to a few parts in a thousand.
                Position(p, date, longitude, vitesse);
                dateCalculee = date;
                if (vitesse != 0) {
                    // The correction is made only for a small remainder, so that a bad last
                    // position cannot throw the date far off.
                    const double reste = FC::Normaliser180(L[size_t(t)] - longitude);
                    if (std::abs(reste) < 10 * tolerance) date += reste / vitesse;
                }
                EnregistrerAtteinte(p, t, date, longitude, vitesse, departRetrograde);
                // Adding n before the second remainder keeps the index valid going down: from 0
                // with 5 targets, -1 becomes 4.
                j = ((j + sens) % n + n) % n;
                // True only when there is a single target, which is then its own neighbour.
                passerCible = O[size_t(j)] == t;
                nouvelleCible = true;
                double depassement = 0;
                // Tells whether the next target lies beyond the coming station. Moving direct with
                // the station at 98, a target at 100 gives -2: the point turns before it and the
                // approach is left. A target at 97 gives 1 and is chased.
                if (!symbolique && prochaineStation - date < 90 && stations)
                    depassement = -FC::Normaliser180(L[size_t(O[size_t(j)])] - longitudeStation) * sens;
                if (depassement >= 0) {
                    if (!passerCible) {
                        ProgressionVersCible(pasMaximum, L[size_t(O[size_t(j)])], longitude, vitesse, distance, pas);
                        // A target that shows behind is left to the next pass, which adds the
                        // whole circle because nouvelleCible is still set. Otherwise the first
                        // step is taken here and the flag must be cleared.
                        if ((vitesse < 0 ? -distance : distance) < 0) pas = 0;   // the next pass steps forward
                        else nouvelleCible = false;
                        if ((vitesse < 0) != !versRetrograde) pas = -pas;
                        date += pas;
                    }
                } else {
                    break;
                }
            }
        } while (date < fin + marge && date >= precedente && date < prochaineStation);
        if (arret || Arret()) return;
        // The outer loop is entered again to ask for the step limit at the new date.
        if (symbolique) continue;
        // A point without stations has nothing beyond the end of its period.
        if (!stations || prochaineStation >= fin) return;
        if (prochaineStation >= debut && m_p.stations) {
            // 98 marks the turn to retrograde, 99 the turn to direct. The event is sent from here
            // without EnregistrerAtteinte, so derniereDate does not change.
            const int16_t code = versRetrograde ? 98 : 99;
            Evenement e;
            e.jour = prochaineStation;
            e.entreeAspect = code;
            e.cible = code;
            e.mobile = p;
            e.genre = 0;
            e.libelle = QStringLiteral(" ") + (versRetrograde ? R : D);
            e.position1 = e.position2 = longitudeStation * kDegre;
            e.second = 0;
            e.evenement = code;
            ++compteurs.evenements;
            if (enregistrer) enregistrer(e);
        }
        date = prochaineStation;
        // j is the target that was not reached. Having passed 95 and turned at 98 before 100, the
        // point meets 95 again, one place back.
        j = ((j + (versRetrograde ? -1 : 1)) % n + n) % n;
        nouvelleCible = true;
        passerCible = false;   // turned back, the point meets again what it has just passed
        // The last speed, reversed, serves as an estimate for the first step away from the
        // station.
        vitesse = -vitesse;
        double distance = 0, pas = 0;
        ProgressionVersCible(pasMaximum, L[size_t(O[size_t(j)])], longitudeStation, vitesse, distance, pas);
        pas = std::abs(pas);
        if (p == 4 && vitesse < 0) pas /= 2;
        // A later step that falls before this station ends the approach, so the point is not taken
        // back into the period it has left.
        precedente = prochaineStation;
        date = prochaineStation + pas;
    }
}

void Chasse::EnregistrerAtteinte(int16_t p, int32_t t, double jour, double longitude, double vitesse,
                                 bool departRetrograde)
{
    // Set before the tests below, so it also follows hits that are then dropped.
    derniereDate = jour;
    const IndexCible idx = DecomposerIndex(m_c, m_natals, t);
    const int16_t code = m_c.codes[size_t(t)];
    const int16_t cmd = m_p.commande;
    // A point on its own natal place is dropped within a day of jourNatal, unless it moves the
    // other way than at the start.
    if (code == p && !(std::abs(jour - m_p.jourNatal) > 1 || (vitesse < 0) != departRetrograde)) return;
    // The node date search keeps the pairs of a lunar node with a planet that the author
    // study's settings ask for; the directions of the nodes only the nodes reached by Sun..Saturn.
    if (cmd == 529 && !mapi::TestCoupleNoeuds(code, p)) return;
    if (cmd == 530 && !((code == 12 || code == 13) && p >= 0 && p <= 6)) return;
    if (jour < m_p.debut || jour >= m_p.fin) return;
    Evenement e;
    e.jour = jour;
    e.cible = code;
    e.mobile = p;
    e.entreeAspect = idx.entreeAspect;
    if (EstCodeLimite(code)) {
        // With this option at 1, boundaries crossed in direct motion are left out.
        if (m_p.optInt103 == 1 && !(vitesse < 0)) return;
        // 3 is a boundary crossed in retrograde motion, 4 in direct motion. The term codes -67 to
        // -61 become 1000 to 1006.
        e.genre = vitesse < 0 ? 3 : 4;
        // A term boundary is recorded as the term entered, under the term mark.
        e.evenement = code <= -61 ? int16_t(1000 + code + 67) : code;
    } else {
        // Gives -1 on entering the orb, 1 on leaving it and 0 at the exact place, whichever way
        // the point moves. The lower limit has sousGenre 1: met in direct motion it gives -1, in
        // retrograde motion 1.
        e.genre = int16_t(vitesse < 0 ? idx.sousGenre : -idx.sousGenre);
        e.libelle = QString::number(idx.entreeAspect) + u'+';
        e.evenement = m_aspects.empty() ? 0 : m_aspects[size_t(idx.entreeAspect)].code;
    }
    e.position1 = longitude * kDegre;
    // Taking the angle off gives back the natal longitude, give or take a whole circle: 350 with
    // an angle of 88 is stored as 78, and 78 - 88 is -10. Boundaries have angle 0 and keep their
    // own longitude.
    e.position2 = (m_c.longitudes[size_t(t)] - m_c.angles[size_t(t)]) * kDegre;
    e.second = m_c.angles[size_t(t)];
    ++compteurs.evenements;
    if (enregistrer) enregistrer(e);
}

}  // namespace DX
