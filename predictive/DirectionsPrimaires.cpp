/*
 * Finds the dates at which the daily rotation of the natal sphere brings points to the bodies and
 * aspects of others, or to sign and term starts. For each sense the search prepares a
 * significator, asks for the arc that each promissor needs to reach it, turns the arc into a date
 * by the time key and records it if it falls in the period. Significator and arc must be computed
 * with the same sphere and settings, because they divide the work of the aspect between them.
 * Sense, method, key and latitude rule are global options, rewritten for the passes and restored
 * at the end. Angles are in radians, and a missing arc or date skips that candidate.
 */
#include "predictive/DirectionsPrimaires.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/CodesAspects.h"
#include "astro/OrbesAspects.h"
#include "astro/SphereLocale.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "options/Orbes.h"
#include "techniques/ReglesTraditionnelles.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace D3 {

namespace {

constexpr double kPi = 3.14159265358979323846;
// The value of the semi-arc of a point that never crosses the horizon. It is compared exactly, so
// test a semi-arc before doing arithmetic on it.
constexpr double kJamaisLeve = -9999;

// The local-sphere services read the sphere from the current RAMC and latitude: set for a call,
// put back after it.
class GardeSphere {
public:
    // The initialisers save the two globals before the body overwrites them.
    explicit GardeSphere(const Sphere& s) : m_ramc(TempsSideralCourant), m_latitude(LatitudeCourante)
    {
        TempsSideralCourant = s.ramc;
        LatitudeCourante = s.latitude;
    }
    ~GardeSphere()
    {
        TempsSideralCourant = m_ramc;
        LatitudeCourante = m_latitude;
    }
    // A copy would put the globals back a second time, at the wrong moment.
    GardeSphere(const GardeSphere&) = delete;
    GardeSphere& operator=(const GardeSphere&) = delete;

private:
    double m_ramc, m_latitude;
};

// The conversion takes latitude before longitude and gives declination before right ascension;
// this wrapper keeps the swapped order in one place.
void Equatorial(double longitude, double latitude, double& ascension, double& declinaison)
{
    AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, latitude, longitude, declinaison, ascension);
}

// Counts quarter turns of mundane position: 100 degrees gives 1, 200 gives 2. The clamp keeps an
// angle rounded up to a full turn from giving 4.
int Quadrant(double mondain) { return std::clamp(int(FC::NormaliserDeuxPi(mondain) / FC::DemiPi), 0, 3); }

// The latitude of an aspect point at the distance v from a point of latitude b.
double LatitudeAspect(int16_t regle, double b, double v)
{
    // Rules 2 and 5 fade the latitude from b at the conjunction through 0 at the square to -b at
    // the opposition: with b = 5 degrees and v = 60, both give about 2.5. Rule 4 keeps a latitude
    // at the exact conjunction and opposition alone, and the other rules give 0.
    switch (regle) {
    case 2: return std::atan(std::tan(b) * std::cos(v));
    case 4: return std::abs(FC::NormaliserPi(v) + kPi) < 1e-9 || std::abs(v - kPi) < 1e-9 ? -b : (v == 0 ? b : 0);
    case 5: return b * std::sin(FC::DemiPi - v);
    default: return 0;
    }
}

// Moves a point to its aspect point: longitude + v, latitude by the rule (by domitude: the point
// taken at the equator's latitude in the house system, then without latitude).
void PointAspect(const Sphere& sphere, const ReglagesDirections& r, double& longitude, double& latitude, double v)
{
    // This branch writes the global latitude and then sets it to the sphere's, so the caller must
    // hold a GardeSphere. The zero latitude has to cover the mundane position alone, since the way
    // back to a longitude is made at latitude 0 through its own argument.
    if (r.latitudeAspect == 1) {
        if (latitude != 0 && v != 0) {
            double a = 0, d = 0;
            Equatorial(longitude, latitude, a, d);
            LatitudeCourante = 0;
            const double mondain = SphereLocale::CalculerPositionMondaine(r.maisons, a, d);
            LatitudeCourante = sphere.latitude;
            longitude = SphereLocale::CalculerPositionEnMaison(r.maisons, 0, sphere.ramc, float(mondain));
        }
        latitude = 0;
    } else {
        latitude = LatitudeAspect(r.latitudeAspect, latitude, v);
    }
    longitude = FC::NormaliserDeuxPi(longitude + v);
}

// Zero gives 0, so a distance of exactly zero is not shifted by the half turn it multiplies.
double Signe(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

}  // namespace

// Computes what depends on the significator alone, so that one result serves a whole row of
// promissors. The aspect v enters here for methods 0 and 1 in the converse sense; in the direct
// sense the result does not depend on v. An invalid result makes ArcPrimaire return nothing.
Significateur PreparerSignificateur(const Sphere& sphere, const ReglagesDirections& r, int16_t code,
                                    double longitude, double latitude, double v)
{
    const GardeSphere garde(sphere);
    Significateur s;
    s.code = code;
    const bool converse = r.sens == 1;
    if (r.methode == 0 && converse) PointAspect(sphere, r, longitude, latitude, v);
    if (r.methode == 1 && converse && r.latitudeAspect == 3) latitude = 0;
    s.longitude = longitude;
    s.latitude = latitude;
    Equatorial(longitude, latitude, s.ascension, s.declinaison);
    // Signed distance from the upper meridian, within half a turn: positive when the point's right
    // ascension is ahead of the RAMC.
    s.distanceMeridien = FC::NormaliserPi(s.ascension - sphere.ramc);
    s.demiArc = SphereLocale::CalculerDemiArcDiurne(sphere.latitude, s.declinaison);
    if (r.methode == 0) {
        s.mondain = SphereLocale::CalculerPositionMondaine(r.maisons, s.ascension, s.declinaison);
        s.quadrant = Quadrant(s.mondain);
        if (r.maisons == 2) {
            // Quadrants 0 and 1 lie below the horizon, where the distance is counted from the
            // lower meridian: 150 degrees becomes -30, and -150 becomes 30.
            if (s.quadrant < 2) s.distanceMeridien -= kPi * Signe(s.distanceMeridien);
            s.valide = s.demiArc != kJamaisLeve;
            return s;
        }
        double seulPole = -1;
        s.pole = SphereLocale::CalculerCoordonneeLocale(SlotCourant, r.maisons, s.mondain, 0, seulPole);
        // The two tests avoid a division by zero at the equator and keep the ratio of tangents
        // inside the range of the arc cosine. With latitude 45 and pole 30 degrees the ratio is
        // 0.577 and the result about 54.7 degrees.
        if (sphere.latitude != 0 && std::abs(sphere.latitude) > std::abs(s.pole))
            s.ecartPole = FC::ArcCosinus(std::tan(s.pole) / std::tan(sphere.latitude));
        s.valide = true;
        return s;
    }
    if (r.methode == 1) {
        s.mondain = SphereLocale::CalculerPositionMondaine(r.maisons, s.ascension, s.declinaison);
        // In the converse sense the aspect is added to the mundane position, not to the longitude;
        // the quadrant must be taken after this shift.
        if (converse) s.mondain = FC::NormaliserDeuxPi(s.mondain + v);
        s.quadrant = Quadrant(s.mondain);
        s.valide = true;
        return s;
    }
    // The remaining methods divide semi-arcs or ascensional differences, so a significator that
    // never crosses the horizon is refused.
    s.valide = s.demiArc != kJamaisLeve;
    if (!s.valide) return s;
    // House system 2 is fixed here whatever system is chosen in the settings, and ArcPrimaire
    // measures the promissor the same way for methods 2 and 4.
    s.mondain = SphereLocale::CalculerPositionMondaine(2, s.ascension, s.declinaison);
    s.quadrant = Quadrant(s.mondain);
    s.facteur = SphereLocale::CalculerFacteurQuadrant(s.mondain);
    return s;
}

// Gives the arc that brings the promissor (longitude lp, latitude bp) to the prepared
// significator, or nothing when the geometry has no solution. Depending on the method, the arc
// lies between 0 and a full turn or may be negative.
std::optional<double> ArcPrimaire(const Sphere& sphere, const ReglagesDirections& r, const Significateur& s,
                                  int16_t codePromissor, double lp, double bp, double v)
{
    if (!s.valide) return std::nullopt;
    const GardeSphere garde(sphere);
    const bool direct = r.sens != 1;
    (void)codePromissor;
    double ra = 0, d = 0;
    Equatorial(lp, bp, ra, d);
    double sd = SphereLocale::CalculerDemiArcDiurne(sphere.latitude, d);
    if (sd == kJamaisLeve) return std::nullopt;
    // The aspect point of the promissor: its own declination and semi-arc with its right ascension.
    if (direct && r.methode == 0 && v != 0) {
        // The shifted point has another declination, so its semi-arc is computed and tested again:
        // the body may rise and set while its aspect point does not.
        PointAspect(sphere, r, lp, bp, v);
        Equatorial(lp, bp, ra, d);
        sd = SphereLocale::CalculerDemiArcDiurne(sphere.latitude, d);
        if (sd == kJamaisLeve) return std::nullopt;
    }
    double arc = 0;
    switch (r.methode) {
    case 0:
        if (r.maisons == 2) {
            // Seeks the place where the promissor divides its semi-arc in the same proportion as
            // the significator. Above the horizon, with a distance of 30 degrees, a semi-arc of 90
            // and a promissor's semi-arc of 96, the correction is 6 * 30 / -90 = -2 degrees on the
            // difference of right ascensions. Below, the divisor is the night semi-arc and the
            // sign turns.
            const double jusquA = (s.quadrant < 2 ? kPi : 0) - s.demiArc;
            if (jusquA == 0) return std::nullopt;
            arc = FC::NormaliserDeuxPi((sd - s.demiArc) * s.distanceMeridien / jusquA + (ra - s.ascension));
        } else {
            // The promissor's semi-arc is taken under the significator's pole, not at the latitude
            // of birth, because it must reach the circle on which the significator stands.
            const double e = SphereLocale::CalculerDemiArcDiurne(s.pole, d);
            if (e == kJamaisLeve) return std::nullopt;
            const double m = s.ecartPole;
            // With a pole of 0, m and e are both 90 degrees: f is 0 in quadrants 2 and 3, which
            // times the upper meridian, and half a turn either way in 0 and 1, which times the
            // lower one.
            const double f = s.quadrant == 0 ? -m - e : (s.quadrant == 1 ? e + m : (s.quadrant == 2 ? e - m : m - e));
            arc = FC::NormaliserDeuxPi(ra - sphere.ramc + f);
            // A promissor that has just passed the significator would otherwise wait almost a full
            // turn: 6.28 radians becomes about -0.0032.
            if (arc > FC::DeuxPi - 0.01) arc -= FC::DeuxPi;
        }
        break;
    case 1: {
        double mondain = SphereLocale::CalculerPositionMondaine(r.maisons, ra, d);
        // The converse aspect is already in s.mondain, so v is added here for the direct sense
        // alone; adding it in both places would count it twice.
        if (direct) mondain += v;
        arc = FC::NormaliserDeuxPi(mondain - s.mondain);
        break;
    }
    case 2: {
        const double dm = FC::NormaliserPi(ra - sphere.ramc) - kPi;
        // The promissor's own quadrant, not the significator's, chooses between the day semi-arc
        // and its complement to half a turn.
        const int q = Quadrant(SphereLocale::CalculerPositionMondaine(2, ra, d));
        arc = q >= 2 ? dm + sd * s.facteur : dm - (kPi - sd) * s.facteur;
        break;
    }
    case 3:
        arc = std::abs(s.facteur) * (FC::DemiPi + s.ascension - sd) + (ra - s.ascension);
        break;
    case 4: {
        // Temporal hours: the promissor's hour distance to the significator's place, hours of its own
        // day above the horizon and of its night below.
        const double m = SphereLocale::CalculerPositionMondaine(2, ra, d);
        const double f = FC::NormaliserDeuxPi(s.mondain + v);
        // Length in degrees of one hour of the day and of the night; the two sum to 30 because the
        // semi-arcs sum to 180. A semi-arc of 105 degrees gives 17.5 and 12.5.
        const double hd = sd / FC::Degre / 6, hn = 30 - hd;
        double heures;
        // On one side of the horizon a single hour length applies: from 270 to 240 degrees is 2
        // hours of 17.5, or 35 degrees. Otherwise the path is cut at the horizon: from 30 to 330
        // degrees it has 2 night hours and 2 day hours, 25 + 35 = 60 degrees.
        if ((m < kPi) == (f < kPi))
            heures = (m - f) / FC::DeuxPi * 24 * (m >= kPi ? hd : hn);
        else if (f >= kPi)
            heures = ((FC::DeuxPi - f) * hd + m * hn) / FC::DeuxPi * 24;
        else
            heures = ((m - kPi) * hd + (kPi - f) * hn) / FC::DeuxPi * 24;
        // The hours have already been multiplied by their length in degrees, so only the change to
        // radians is left.
        arc = heures * FC::Degre;
        break;
    }
    case 5: {
        // Oblique ascensions under the significator's pole; the aspect point has no latitude.
        lp = FC::NormaliserDeuxPi(lp + v);
        // The promissor's own latitude bp is dropped, and v is applied in both senses.
        Equatorial(lp, 0, ra, d);
        sd = SphereLocale::CalculerDemiArcDiurne(sphere.latitude, d);
        if (sd == kJamaisLeve) return std::nullopt;
        if (s.code == 19) {
            // This significator is directed by right ascension alone, without any pole.
            arc = ra - s.ascension;
        } else if (s.code == 20) {
            // A semi-arc less 90 degrees is the ascensional difference: 105 gives 15, which is
            // taken off the right ascension to get the oblique ascension at the latitude of birth.
            arc = (ra - (sd - FC::DemiPi)) - (s.ascension - (s.demiArc - FC::DemiPi));
        } else {
            const double pole = SphereLocale::CalculerArcProportionnel(s.latitude, s.longitude, s.mondain);
            const double sens = sphere.latitude < 0 ? -1 : 1;
            const double xp = std::tan(pole) * std::tan(d), xs = std::tan(pole) * std::tan(s.declinaison);
            // Beyond 1 the point does not cross the circle of this pole, and the arc sine would
            // not be a number.
            if (std::abs(xp) > 1 || std::abs(xs) > 1) return std::nullopt;
            const double adp = sens * std::asin(xp), ads = sens * std::asin(xs);
            // In the western half, from 90 up to 270 degrees of mundane position, points set on
            // the circle, so the difference is added instead of subtracted.
            const bool descension = s.mondain >= FC::DemiPi && s.mondain < 3 * FC::DemiPi;
            arc = descension ? (ra + adp) - (s.ascension + ads) : (ra - adp) - (s.ascension - ads);
        }
        arc = FC::NormaliserPi(arc);
        break;
    }
    default:
        return std::nullopt;
    }
    // With periods, an arc in the last degree of the turn counts as just past: 359.5 degrees
    // becomes -0.5.
    if (r.periodes && arc > FC::DeuxPi - FC::Degre) arc -= FC::DeuxPi;
    if (!std::isfinite(arc)) return std::nullopt;
    return arc;
}

// For most keys this is an arc per year of life, in radians. Keys 4 and 5 return the Sun's right
// ascension on that day instead, which DateDeArc must not use as a divisor.
double TauxCleTemps(int16_t cle, double jour, const FonctionSoleil& soleil, double tauxSymbolique)
{
    switch (cle) {
    case 1: return soleil(jour).vitesse;
    case 2: return 0.98565 * FC::Degre;
    // The difference over one day centred on the date is normalised, so the passage from 360 to 0
    // degrees does not give a huge negative rate.
    case 3: return FC::NormaliserPi(soleil(jour + 0.5).ascension - soleil(jour - 0.5).ascension);
    case 4:
    case 5: return soleil(jour).ascension;
    case 6: return tauxSymbolique * FC::Degre;
    default: return FC::Degre;
    }
}

namespace {

// The day number, near `depart`, at which a coordinate of the Sun reaches `cible` (radians).
double ChercherSoleil(const FonctionSoleil& soleil, double depart, double cible, bool ascension)
{
    double jour = depart;
    // Each step divides the remaining angle, taken the short way round, by the current speed, so
    // the result is the passage near the starting day. It stops below 1e-7 day; after 30 rounds
    // the last estimate is returned as it stands.
    for (int n = 0; n < 30; ++n) {
        const PositionSoleil p = soleil(jour);
        const double valeur = ascension ? p.ascension : p.longitude;
        double vitesse = p.vitesse;
        if (ascension) vitesse = FC::NormaliserPi(soleil(jour + 0.5).ascension - soleil(jour - 0.5).ascension);
        // The mean daily motion replaces a null or negative speed, which would stop the division
        // or send the search the wrong way.
        if (vitesse <= 0) vitesse = 0.98565 * FC::Degre;
        const double pas = FC::NormaliserPi(cible - valeur) / vitesse;
        jour += pas;
        if (std::abs(pas) < 1e-7) break;
    }
    return jour;
}

}  // namespace

// Converts an arc to a Julian day counted from the birth j0. Keys 4 and 5 follow the real Sun, one
// day after birth standing for one year of life; the others divide by a constant rate, so 30
// degrees at 1 degree a year gives 30 tropical years.
std::optional<double> DateDeArc(int16_t cle, double arc, double j0, double taux, const FonctionSoleil& soleil)
{
    if (cle == 4) {
        // The Sun is followed forward from birth, so an arc of -10 degrees counts as 350.
        if (arc < 0) arc += FC::DeuxPi;
        // For this key `taux` is the Sun's right ascension at birth, so the sum is the place to
        // reach. The search starts at one day per degree, close enough to settle on the right
        // passage.
        const double d = ChercherSoleil(soleil, j0 + arc / FC::Degre, taux + arc, true);
        return j0 + (d - j0) * kAnneeTropique;
    }
    if (cle == 5) {
        // The arc is added in right ascension, but the Sun is then sought by the matching
        // longitude.
        const double cible = SphereLocale::ConvertirAscensionDroiteLongitude(soleil(j0).ascension + arc);
        double d = ChercherSoleil(soleil, j0 + FC::NormaliserDeuxPi(arc) / FC::Degre, cible, false);
        // A passage found more than a day before birth belongs to the previous solar year, and the
        // search is made again one year later.
        if (d < j0 - 1) d = ChercherSoleil(soleil, d + kAnneeTropique, cible, false);
        return j0 + (d - j0) * kAnneeTropique;
    }
    if (taux == 0 || !std::isfinite(taux)) return std::nullopt;
    return j0 + arc / taux * kAnneeTropique;
}

}  // namespace D3

namespace DX {

namespace {

// Positions count from 1, and one beyond the end of the string reads as off.
bool Drapeau(int position)
{
    const QString& s = OptStr[30];
    return position >= 1 && position <= s.size() && s.at(position - 1) == u'1';
}

// Codes count from 0 here, unlike the flags above, and the digit 2 marks a chosen point.
bool Choisi(const QString& liste, int16_t code) { return code >= 0 && code < liste.size() && liste.at(code) == u'2'; }

using Terme = TermeZodiaque;

// The event code of a term start: 1000 + its ruler (the recorder makes it the term's target code).
constexpr int16_t kCodeTerme = 1000;

// Position of a point of the natal chart in the tropical zodiac: longitude and latitude (radians);
// 119, 120 and 121 stand for the Sun, the Moon and the Part of Fortune at their mundane position.
bool PositionNatale(int16_t code, double& longitude, double& latitude)
{
    if (code >= 119 && code <= 121) {
        const int16_t point = code == 119 ? 0 : (code == 120 ? 1 : 16);
        // The mundane position rests on the real point, so an echo of a point without a longitude
        // is refused before it is computed.
        if (LongitudeTropicalePoint[0][point] == kSansValeur) return false;
        longitude = SphereLocale::CalculerMondainAvecLatitude(point, 0);
        latitude = 0;
        return longitude != kCuspeSansValeur && std::isfinite(longitude);
    }
    if (code < 0 || code > 46) return false;
    longitude = LongitudeTropicalePoint[0][code];
    latitude = LatitudePoint[0][code];
    return longitude != kSansValeur && std::isfinite(longitude) && std::isfinite(latitude);
}

}  // namespace

// Runs one pass per sense, then the converse ingresses, and hands the recorded events over with
// `chemin`. `arret` may be empty; it is polled between significators, so a stop keeps what was
// recorded so far.
ResultatRecherche RechercherDirectionsPrimaires(int16_t commande, const QString& chemin,
                                               const std::function<bool()>& arret)
{
    ResultatRecherche resultat;
    const GardeSlotCourant gardeSlot;
    const int16_t commandeCarte = CommandeCarte;
    CommandeCarte = commande;
    // The options changed for the passes come back at the end, also when the user stops.
    const int16_t sensChoisi = OptInt[44];
    // The destructor restores the options on any way out. The record also serves as the user's
    // choice of method, latitude rule and key for the converse ingresses at the end.
    struct Remettre {
        int16_t c, sens, methode, cle, latitude;
        ~Remettre()
        {
            CommandeCarte = c;
            OptInt[44] = sens;
            OptInt[46] = methode;
            OptInt[47] = cle;
            OptInt[48] = latitude;
        }
    } remettre{commandeCarte, sensChoisi, OptInt[46], OptInt[47], OptInt[48]};

    const auto Arret = [&] { return arret && arret(); };

    // Period: from the date of slot 1 over the duration of the directions.
    const double mois = CommandePrecedente == 296 ? OptInt2[54] : OptInt2[56];
    const double debut = JourJulienSlot[1];
    // The duration is in months: 600 months make 50 tropical years.
    const double fin = debut + mois / 12.0 * D3::kAnneeTropique;
    // Slot 2 receives the end of the period and the calendar of slot 1, and is not put back by the
    // record above.
    JourJulienSlot[2] = fin;
    CalendrierSlot[2] = CalendrierSlot[1];
    // The orb kind 2 of the directions: the fixed orbs of the points.
    ChoisirOrbesParPoint(commande);
    const int mode = DAT1::ModeCiblesCommande(commande);
    D3::ReglagesDirections reglages;
    reglages.maisons = CodeDemarrage == 330 ? 8 : OptInt[45];
    reglages.periodes = SortieRecherche != 0 && SortieRecherche != 2 && mode >= 2 && mode <= 4;
    // Directions whose orb began before the period are found when periods are shown.
    const double debutRecherche = reglages.periodes ? debut - 10957.2658941 : debut;

    // The natal sphere, in the tropical zodiac.
    SlotCourant = 0;
    D3::Sphere sphere;
    sphere.ramc = TempsSideralSlot[0];
    sphere.latitude = SphereLocale::GetLatitudeRadians(0);
    const double j0 = JourJulienSlot[0];
    // The Sun is computed with slot 2 current, then slot 0 is made current for the conversion to
    // right ascension. The degrees of the first call become radians, as the arc functions expect.
    const D3::FonctionSoleil soleil = [](double jour) {
        D3::PositionSoleil p;
        double l = 0, v = 0;
        const GardeSlotCourant garde(2);
        AutresCalAstronomie::CalculerPointDirige(0, jour, l, v);
        SlotCourant = 0;
        p.longitude = FC::NormaliserDeuxPi(l * FC::Degre);
        p.vitesse = v * FC::Degre;
        double d = 0;
        AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, 0, p.longitude, d, p.ascension);
        return p;
    };

    // Aspects and orbs.
    const QString chaine =
        ASP::GetChaineAspectsActifs(1, false, DAT1::SlotAspectsRecherche(commande), QStringLiteral(" "));
    const auto aspects = PreparerListeAspects(chaine, DescriptionAspectOptions);
    const int t = ASP::GetTypePaireThemes(0, 2);
    const bool signes = Drapeau(t + 9);
    // Term boundaries: position 17 of the flags for the primary directions.
    const bool termes = Drapeau(17);
    const std::vector<Terme> listeTermes = termes ? TermesZodiaque(OptInt[64]) : std::vector<Terme>{};
    // A natal chart read with inverted signs (southern hemisphere) meets at each sign start the
    // opposite sign, and its terms stand half a circle away.
    const bool inverse = InversionSignesSlot[0] != 0;
    // Sign starts have codes from -34 for k = 0 to -23 for k = 11; inverted, k = 0 gives -28. The
    // remainder makes k = 12 the same as 0.
    const auto CodeSigne = [inverse](int k) { return int16_t((inverse ? (k + 6) % 12 : k % 12) - 34); };
    const double decalageTermes = inverse ? 180.0 : 0.0;
    const QString listeNatale = OptStr[13];
    const QString listeMobile = OptStr[9];

    DAT1::Enregistreur enregistreur(aspects, {false, false, false}, commande);
    // At least one event can be recorded, even when the option is zero or negative.
    enregistreur.limite = std::max<int32_t>(OptInt[107], 1);
    enregistreur.fusionDeuxSens = sensChoisi == 2;

    int16_t dernierSignificateur = -1;
    // Choice 2 runs pass 0 (direct) and then pass 1 (converse); another choice runs its own pass
    // alone.
    const int premierPasse = sensChoisi == 2 ? 0 : sensChoisi;
    const int dernierePasse = sensChoisi == 2 ? 1 : sensChoisi;
    for (int passe = premierPasse; passe <= dernierePasse && !Arret() && !enregistreur.abandon; ++passe) {
        OptInt[44] = int16_t(passe);
        // This command imposes its latitude rule and key, and a method that differs by sense. It
        // must write them before the settings below are read.
        if (commande == 524) {
            OptInt[48] = 1;
            OptInt[47] = 5;
            OptInt[46] = passe == 1 ? 4 : 5;
        }
        reglages.sens = int16_t(passe);
        reglages.methode = OptInt[46];
        reglages.latitudeAspect = OptInt[48];
        const int16_t cle = OptInt[47];
        const double taux = D3::TauxCleTemps(cle, j0, soleil, OptSimple[9]);
        // Direct: the natal list gives the significators and the moving list the promissors; converse:
        // the moving points are directed to the natal points (their echo points 119-121 included).
        const bool echange = passe != 1;
        const QString& significateurs = echange ? listeNatale : listeMobile;
        const QString& promissors = echange ? listeMobile : listeNatale;
        // Moving points stop at 46; the echo points 119 to 121 exist on the natal side alone.
        const int16_t dernierPromissor = echange ? 46 : 121;

        // The look-back before the period serves the orbs entered before it: a single date (a sign
        // or term start, an exact aspect) is kept only inside the period.
        const auto Enregistrer = [&](double arc, double date, int16_t p, const D3::Significateur& s,
                                     int entree, int16_t genre, double v, int16_t evenement) {
            if (!(date > (genre == 0 ? debut : debutRecherche) && date <= fin)) return;
            Evenement e;
            e.jour = date;
            e.entreeAspect = entree;
            // Whatever the sense, the event names the moving point first and the natal point as
            // target, so the roles are swapped back here.
            e.mobile = echange ? p : s.code;
            e.cible = echange ? s.code : p;
            e.genre = genre;
            e.libelle = entree >= 0 ? QString::number(entree) + u'+' : QString();
            e.position1 = arc;
            e.position2 = s.longitude;
            e.second = float(v / FC::Degre);
            e.evenement = evenement;
            enregistreur.Enregistrer(e);
        };

        // One significator and aspect value over the promissors (and, in the direct sense, once per
        // significator, the sign starts coming to it).
        const auto Arcs = [&](int16_t codeS, double ls, double bs, int entree, int16_t genre, double v,
                              int16_t evenement, bool sansLatitude) {
            if (sansLatitude || reglages.latitudeAspect == 0 || EstAngle(codeS) || codeS > 46) bs = 0;
            const D3::Significateur s = D3::PreparerSignificateur(sphere, reglages, codeS, ls, bs, v);
            if (!s.valide) return;
            // This function is called for each aspect and each side of the orb, so the ingresses
            // are tied to the first valid call for a significator. In the direct sense s does not
            // depend on v, so any of these calls would serve.
            if (echange && codeS != dernierSignificateur) {
                dernierSignificateur = codeS;
                if (signes)
                    for (int16_t k = 0; k < 12; ++k) {
                        const double debutSigne = k * 30 * FC::Degre;
                        const int16_t signe = CodeSigne(k);
                        const auto arc = D3::ArcPrimaire(sphere, reglages, s, signe, debutSigne, 0, 0);
                        if (!arc) continue;
                        const auto date = D3::DateDeArc(cle, *arc, j0, taux, soleil);
                        if (date) Enregistrer(*arc, *date, signe, s, -1, 0, 0, signe);
                    }
                // The term starts coming to the significator: it enters the term (the Ascendant alone
                // under start code 105).
                if (codeS == 20 || CodeDemarrage != 105)
                    for (const Terme& terme : listeTermes) {
                        // An inverted chart turns a term start at 190 degrees into 370, brought
                        // back to 10. The tiny addition puts the point just inside the term
                        // instead of on its border.
                        const double debutTerme = std::fmod(terme.debut + decalageTermes, 360.0) * FC::Degre + 5e-10;
                        const auto arc = D3::ArcPrimaire(sphere, reglages, s, int16_t(kCodeTerme + terme.maitre),
                                                         debutTerme, 0, 0);
                        if (!arc) continue;
                        const auto date = D3::DateDeArc(cle, *arc, j0, taux, soleil);
                        // The significator is passed as the moving point too; the term is known by
                        // the event code alone.
                        if (date) Enregistrer(*arc, *date, codeS, s, -1, 0, 0, int16_t(kCodeTerme + terme.maitre));
                    }
                // Without an aspect the call was made for the ingresses alone.
                if (entree < 0) return;
            }
            for (int16_t p = 0; p <= dernierPromissor; ++p) {
                if (!Choisi(promissors, p) || p == codeS) continue;
                double lp = 0, bp = 0;
                if (!PositionNatale(p, lp, bp)) continue;
                if (reglages.latitudeAspect == 0 || EstAngle(p) || p > 46) bp = 0;
                const auto arc = D3::ArcPrimaire(sphere, reglages, s, p, lp, bp, v);
                if (!arc) continue;
                const auto date = D3::DateDeArc(cle, *arc, j0, taux, soleil);
                if (date) Enregistrer(*arc, *date, p, s, entree, genre, v, evenement);
            }
        };

        for (int16_t codeS = 0; codeS <= (echange ? 121 : 46) && !Arret() && !enregistreur.abandon; ++codeS) {
            if (!Choisi(significateurs, codeS)) continue;
            double ls = 0, bs = 0;
            if (!PositionNatale(codeS, ls, bs)) continue;
            // With no active aspect the loop below would never call Arcs, and the sign and term
            // starts would be lost.
            if (echange && aspects.empty()) Arcs(codeS, ls, bs, -1, 0, 0, 0, false);
            for (size_t j = 0; j < aspects.size(); ++j) {
                // Set before the orb is asked for, since CalculerOrbePaire receives no aspect
                // among its arguments.
                AspectCourant = aspects[j].code;
                const double angle = aspects[j].angle * FC::Degre;
                if (mode == 1) {
                    Arcs(codeS, ls, bs, int(j), 0, angle, aspects[j].code, false);
                    continue;
                }
                // The orb gives two dated events, entry (-1) and exit (1): a trine with an orb of
                // 1 degree is directed at 119 and at 121 degrees. Points above 46 keep an orb of
                // 0.
                double orbe = 0;
                if (codeS <= 46) orbe = std::abs(ASP::CalculerOrbePaire(true, codeS, 0, codeS, 2)) * FC::Degre;
                Arcs(codeS, ls, bs, int(j), -1, angle - orbe, aspects[j].code, false);
                Arcs(codeS, ls, bs, int(j), 1, angle + orbe, aspects[j].code, false);
            }
        }
    }
    // The converse ingresses: the sign starts, then the ends of the terms walking back from 360
    // degrees, as significators reached by the chosen points (the Ascendant alone under start code
    // 105).
    std::vector<std::pair<int16_t, double>> limites;
    if (signes)
        for (int k = 1; k <= 12; ++k) limites.emplace_back(CodeSigne(k), (k % 12) * 30 * FC::Degre);
    // Going backwards a term is entered by its end, so the end is paired with the ruler of that
    // same term; an end at 360 degrees becomes 0.
    for (auto t = listeTermes.rbegin(); t != listeTermes.rend(); ++t)
        limites.emplace_back(int16_t(kCodeTerme + t->maitre), std::fmod(t->fin + decalageTermes, 360) * FC::Degre);
    if ((sensChoisi == 1 || sensChoisi == 2) && !limites.empty() && !Arret() && !enregistreur.abandon) {
        OptInt[44] = 1;
        reglages.sens = 1;
        // The method, rule and key repeat those of the converse pass, so ingresses and aspects of
        // one search are dated alike.
        reglages.methode = commande == 524 ? 4 : remettre.methode;
        reglages.latitudeAspect = commande == 524 ? 1 : remettre.latitude;
        const int16_t cle = commande == 524 ? 5 : remettre.cle;
        const double taux = D3::TauxCleTemps(cle, j0, soleil, OptSimple[9]);
        for (const auto& [code, longitude] : limites) {
            // Here the boundary is the significator and the natal point the promissor, the reverse
            // of the direct ingresses.
            const D3::Significateur s = D3::PreparerSignificateur(sphere, reglages, code, longitude, 0, 0);
            if (!s.valide) continue;
            for (int16_t p = 0; p <= 121; ++p) {
                if (!Choisi(listeNatale, p) || (CodeDemarrage == 105 && p != 20)) continue;
                double lp = 0, bp = 0;
                if (!PositionNatale(p, lp, bp)) continue;
                if (reglages.latitudeAspect == 0 || EstAngle(p) || p > 46) bp = 0;
                const auto arc = D3::ArcPrimaire(sphere, reglages, s, p, lp, bp, 0);
                if (!arc) continue;
                const auto date = D3::DateDeArc(cle, *arc, j0, taux, soleil);
                // An ingress is a single date without an orb, so the look-back does not apply: the
                // start is excluded and the end included.
                if (!date || !(*date > debut && *date <= fin)) continue;
                Evenement e;
                e.jour = *date;
                e.entreeAspect = -1;
                e.mobile = p;
                e.cible = s.code;
                e.position1 = *arc;
                e.position2 = s.longitude;
                e.evenement = s.code;
                enregistreur.Enregistrer(e);
            }
        }
    }
    // The options and CommandeCarte still hold the search's values during this call; they are
    // restored when the function returns.
    TerminerRecherche(resultat, enregistreur, chemin, Arret());
    return resultat;
}

}  // namespace DX
