/*
 * Computes the daily positions of an ephemeris, one calendar month at a time, into shared tables
 * indexed by day, row and month slot. CalculerMoisDe sets DateDernierJourCalcule to the eve of a
 * month and calls CalculerMois, which finds the month's end, runs CalculerJour for each day and
 * then takes the sidereal offset off the longitudes. CalculerJour reads the bodies from the
 * ephemeris files and the nodes and apogees from the lunar series. The slot, calendar, zodiac,
 * page and delta T settings are globals and must be set beforehand.
 */
#include "ephemeris/PositionsJour.h"

#include "astro/DeltaT.h"
#include "astro/FichiersEphemerides.h"
#include "astro/LuneBas.h"
#include "astro/MomentTheme.h"
#include "astro/Nutation.h"
#include "astro/Precession.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "ephemeris/EtatEphemerides.h"
#include "options/Options.h"

#include <QLoggingCategory>
#include <cmath>

namespace EpGenEphUser {

namespace {

Q_LOGGING_CATEGORY(journalEph, "velmor.ephemerides")

constexpr double kJ2000 = 2451545.0;
constexpr double kDegre = Vb::Pi / 180.0;
constexpr double kDeuxPi = 2 * Vb::Pi;
// Planet files that start on or after this day, or exactly at Julian day 625649.5, hold apparent
// longitudes (with the nutation), the others mean longitudes.
constexpr double kDebutFichiersApparents = -36865;
constexpr double kDebutFichierLongApparent = 625649.5 - kJ2000;
// Body indexes of the asteroid files: Chiron (code 243) and Ceres (code 238).
constexpr int kCorpsChiron = 243 - 210;
constexpr int kCorpsCeres = 238 - 210;

// The argument is rounded to single precision: between 256 and 512 degrees that leaves steps of
// about 0.00003 degree, a tenth of an arc second.
double Reduire360(double x) { return FC::Normaliser360Simple(static_cast<float>(x)); }
// Brings a difference of angles into -pi to pi, so motion across 0 stays small: from 359.9° to
// 0.1° the raw difference is -359.8° and the result 0.2°.
double NormaliserPi(double a) { return Vb::ModuloPositif(a + Vb::Pi, kDeuxPi) - Vb::Pi; }

// Rows 11-14 have no file body and give -1, which must not be used as an index; CalculerJour skips
// them before calling.
int CorpsDeLaLigne(int ligne)
{
    if (ligne >= 1 && ligne <= 10) return ligne - 1;
    if (ligne == 15) return kCorpsCeres;
    if (ligne == 16) return kCorpsChiron;
    if (ligne == 17) return 1;
    return -1;
}

bool FichiersApparents()
{
    const double debut = static_cast<float>(EnteteEphemerides.Corps[0][0].Debut);
    return debut >= kDebutFichiersApparents || debut + kJ2000 == 625649.5 ||
           EnteteEphemerides.Corps[0][0].Debut == kDebutFichierLongApparent;
}

// The body's table covers the date with five steps to spare on either side.
bool DansLesFichiers(int corps, double date)
{
    const EnteteCorpsEphemeride& e = EnteteEphemerides.Corps[0][corps];
    // A zero step or a zero file entry rules the body out first, since a zero step would make the
    // margin below vanish.
    if (e.Pas == 0 || FichiersEphemerides[CANEW::TypeFichierEphemeride(0, corps)] == 0) return false;
    return e.Debut + 5 * e.Pas <= date && date <= e.Fin - 5 * e.Pas;
}

struct Spherique {
    double longitude = 0, latitude = 0, distance = 1;
};

std::array<double, 3> Rectangulaire(const Spherique& s)
{
    return {s.distance * std::cos(s.latitude) * std::cos(s.longitude),
            s.distance * std::cos(s.latitude) * std::sin(s.longitude), s.distance * std::sin(s.latitude)};
}

// Inverse of Rectangulaire. The latitude uses atan2 with the non-negative xy, so it lies in -pi/2
// to pi/2 and a vector along the axis causes no division by zero.
Spherique DepuisRectangulaire(const std::array<double, 3>& v)
{
    Spherique s;
    const double xy = std::sqrt(v[0] * v[0] + v[1] * v[1]);
    s.latitude = std::atan2(v[2], xy);
    s.longitude = FC::ArcTangente2(v[1], v[0]);
    s.distance = std::sqrt(xy * xy + v[2] * v[2]);
    return s;
}

bool Lire(int coordonnee, int corps, double date, double& valeur)
{
    return CANEW::ValeurEphemeride(coordonnee, corps, date, valeur);
}

// Longitude, latitude and distance of a body from its files at a date; the asteroids are
// heliocentric there.
bool LireCorps(int corps, double date, Spherique& s)
{
    if (!Lire(0, corps, date, s.longitude)) return false;
    // Only the longitude is indispensable. A missing latitude or distance gets its default again,
    // whatever the failed read may have left there.
    if (!Lire(1, corps, date, s.latitude)) s.latitude = 0;
    if (!Lire(2, corps, date, s.distance)) s.distance = 1;
    s.longitude = Vb::ModuloPositif(s.longitude, kDeuxPi);
    return true;
}

// The heading lines of the first day of the slot's month.
void EcrireEntetes(double jourJulien, double deltaT)
{
    const int16_t s = DemiPageEph;
    EntetesPage[s].fill(QString());
    int n = 0;
    auto ajouter = [&](const QString& t) {
        if (n < 14) EntetesPage[s][n++] = t;
    };
    const double jour = jourJulien - kJ2000;
    GestionDate::GetDat0(0, CalendrierEphemerides, jour);
    // GetDat0 delivers its date in globals, so year and month are copied before the call below
    // overwrites them. Years run through 0: year -43 also gets a line with 1 - (-43) = 44.
    const int annee = static_cast<int>(AnneeDat);
    const int mois = static_cast<int>(MoisDat);
    const QString nomMois = NomsMoisLongs[static_cast<size_t>(mois - 1)].toUpper();
    ajouter(Ressources::Texte(4739));
    ajouter(QStringLiteral("1 ") + nomMois + u' ' + QString::number(annee));
    if (annee <= 0)
        ajouter(Ressources::Texte(4737) + QStringLiteral(" = 1 ") + nomMois.left(3) + u' ' +
                QString::number(1 - annee) + u' ' + Ressources::Texte(4738));
    if (CalendrierJulienCoche) {
        // The same day is converted again in calendar 0; the extra line appears only if its day or
        // month differs from the heading above.
        GestionDate::GetDat0(0, 0, jour);
        const int jourG = static_cast<int>(JourDat), moisG = static_cast<int>(MoisDat);
        if (jourG != 1 || moisG != mois)
            ajouter(Ressources::Texte(4736) + QStringLiteral(" = ") + QString::number(jourG) + u' ' +
                    NomsMoisLongs[static_cast<size_t>(moisG - 1)].toUpper().left(3) + u' ' +
                    QString::number(static_cast<int>(AnneeDat)));
        GestionDate::GetDat0(0, CalendrierEphemerides, jour);
    }
    ajouter(Ressources::Texte(1649) + QStringLiteral(" = ") + QString::number(jourJulien, 'f', 1));
    if (ModeDeltaTEph == 0) {
        ajouter(Ressources::Texte(1653));
    } else {
        // Half a second is rounded up before the sign is taken off: -2.5 s reads "- 2 s".
        const long arrondi = static_cast<long>(std::floor(deltaT + 0.5));
        ajouter(QStringLiteral("Delta T = ") + (arrondi < 0 ? QStringLiteral("- ") : QString()) +
                QString::number(std::labs(arrondi)) + u' ' + Ressources::Texte(3026));
    }
    NombreEntetesPage[s] = static_cast<int16_t>(n);
}

}  // namespace

// Nutation in degrees over 15 is hours; times the cosine of the obliquity it turns mean into
// apparent sidereal time. For day -0.5 without nutation, s1 is 67192.27 s and s2 half a day, 43200
// s; the sum is 30.6645 h, reduced to 6.6645 h.
double TempsSideralZeroHeure(double jour, double nutationDegres, double obliquite)
{
    const double t = jour / 36525;
    // Both linear parts are reduced to one day before they are added, so the 36525 whole turns per
    // century in s2 do not cost the small terms their precision.
    const double s1 = FC::ModuloReel(67310.54841 + 8640184.812866 * t, 86400);
    const double s2 = FC::ModuloReel(3155760000.0 * t, 86400);
    const double moyen = s1 + s2 + 0.093104 * t * t - 0.0000062 * t * t * t;
    return FC::ModuloReel(nutationDegres / 15 * std::cos(obliquite) + moyen / 3600, 24);
}

// The weights are antisymmetric about the middle of the samples, so a constant offset cancels.
// Values rising by 1 per step give (-27 + 5 + 45) / 60 = 23/60, positive for direct motion.
double DeriveeSixPoints(std::array<double, 6> s)
{
    bool saut = false;
    for (int i = 1; i < 6; ++i)
        if (std::fabs(s[i] - s[i - 1]) > 180) saut = true;
    // Turning all six samples by 180 moves the cut away from them: 359.9 and 0.1 become 179.9 and
    // 180.1.
    if (saut)
        for (double& x : s) x = Vb::ModuloPositif(x + 180, 360);
    return ((s[1] - s[4]) * 9 + (s[5] - s[0]) + (s[3] - s[2]) * 45) / 60;
}

void ConvertirCoordonneesObliquite(int sens, double obliquite, double latitude, double longitude,
                                   double& declinaison, double& ascension)
{
    const double k = sens;
    const double se = std::sin(obliquite), ce = std::cos(obliquite);
    const double sb = std::sin(latitude), cb = std::cos(latitude), sl = std::sin(longitude);
    declinaison = FC::ArcSinus(sb * ce - k * se * cb * sl);
    const double cd = std::cos(declinaison);
    // At a pole the cosine of the declination is 0 and the ascension undefined; the ratio 1 then
    // stands in for the division.
    ascension = FC::ArcCosinus(cd == 0 ? 1.0 : cb * std::cos(longitude) / cd);
    // The arc cosine covers only 0 to pi, so the sign of the ascension's sine picks the half
    // circle. With sens -1, obliquity 23.44°, latitude 0 and longitude 270° the arc cosine is 90°
    // and the sum -0.917, so the ascension becomes 270°.
    if (k * se * sb + cb * ce * sl < 0) ascension = kDeuxPi - ascension;
    ascension = FC::NormaliserDeuxPi(ascension);
}

QString TextePointSideral(double decalage)
{
    // Half an arc second is added before the cuts, so they round to the nearest second and carry:
    // 23.99999 shows as 24° 00’ 00”, not 23° 59’ 60”.
    const double x = std::fabs(decalage) + 0.5 / 3600;
    const int degres = static_cast<int>(x);
    const double m = (x - degres) * 60;
    const int minutes = static_cast<int>(m);
    const int secondes = static_cast<int>((m - minutes) * 60);
    auto deux = [](int v) { return QString::number(v).rightJustified(2, u'0'); };
    QString texte = Ressources::Texte(4732) + QStringLiteral(" = ") +
                    (decalage < 0 ? QStringLiteral("- ") : QString()) + deux(degres) + QStringLiteral("° ") +
                    deux(minutes) + QStringLiteral("’ ") + deux(secondes) + QStringLiteral("”");
    if (ZodiaqueEphemeride >= 2 && ZodiaqueEphemeride <= 4 && !LibelleZodiaqueEph.isEmpty())
        texte = LibelleZodiaqueEph + QStringLiteral(" (") + texte + u')';
    return texte;
}

void CalculerJour(double jourJulien, int jourDuMois)
{
    const int16_t slot = DemiPageEph;
    const size_t j = static_cast<size_t>(jourDuMois);
    auto& pos = PositionsJour[j];
    auto& dec = DeclinaisonsJour[j];
    auto& marques = MarquesJour[j];

    // Fills AnneeDat and MoisDat for the delta T below, where July 2000 becomes 2000 + 6/12 =
    // 2000.5.
    GestionDate::GetDat0(0, CalendrierEphemerides, jourJulien - kJ2000);
    double deltaT = 0;
    if (ModeDeltaTEph == 1)
        deltaT = DELTAT::CalculerDeltaT(static_cast<float>(AnneeDat + (MoisDat - 1) / 12.0f));
    else if (ModeDeltaTEph == 2)
        deltaT = DeltaTUtilisateurEph;
    const double d = jourJulien - kJ2000;
    // d counts universal time and serves the sidereal time and the nutation; e adds delta T (64.8
    // s are 0.00075 day) and is the argument of the files and the lunar series.
    const double e = deltaT / 86400 + d;
    const double nutation = Nutation::GetNutationLongitude(d) / kDegre;
    const double obliquite = Nutation::GetObliquiteVraie(d);

    pos[0][slot] = TempsSideralZeroHeure(d, nutation, obliquite);

    // The Sun's vector (geocentric), for the asteroids and the heliocentric page.
    Spherique soleil;
    // If the Sun cannot be read, vSoleil carries no information, hence the tests of soleilConnu
    // before it is used.
    const bool soleilConnu = DansLesFichiers(0, e) && LireCorps(0, e, soleil);
    const auto vSoleil = Rectangulaire(soleil);
    const bool heliocentrique = ChoixPageEph == 4;

    for (int ligne = 1; ligne <= 17; ++ligne) {
        if (ligne >= 11 && ligne <= 14) continue;
        const int corps = CorpsDeLaLigne(ligne);
        const double date = ligne == 17 ? e + 0.5 : e;
        // Written before any early exit, so a body that cannot be read shows the marker and not a
        // value left in this slot by an earlier month.
        pos[ligne][slot] = kSansPositionEph;
        if (ligne <= 10) dec[ligne][slot] = 0;
        marques[ligne][slot] = false;
        Spherique s;
        if (!DansLesFichiers(corps, date) || !LireCorps(corps, date, s)) continue;
        const bool asteroide = corps >= 10;
        double vitesse = 0;
        if (!asteroide) {
            // Daily motion from the same window, a quarter of a step either side.
            const float pas = EnteteEphemerides.Corps[0][corps].Pas;
            // The two samples lie half a step apart, hence the division by pas / 2. If either
            // fails, the speed stays 0 and the body is not marked retrograde.
            double avant = 0, apres = 0;
            if (CANEW::ValeurPresDeLaFenetre(0, corps, date - pas / 4.0, avant) &&
                CANEW::ValeurPresDeLaFenetre(0, corps, date + pas / 4.0, apres))
                vitesse = NormaliserPi(apres - avant) / (pas / 2.0);
        }
        if (asteroide) {
            if (!soleilConnu) continue;
            // Heliocentric in the files: seen from the Earth it is the body's vector plus the Sun's.
            auto geocentrique = [&](double t, Spherique& r) {
                Spherique h, so;
                if (!LireCorps(corps, t, h) || !LireCorps(0, t, so)) return false;
                const auto a = Rectangulaire(h), b = Rectangulaire(so);
                r = heliocentrique ? h : DepuisRectangulaire({a[0] + b[0], a[1] + b[1], a[2] + b[2]});
                return true;
            };
            if (!geocentrique(date, s)) continue;
            Spherique moins, plus;
            // The two places are two days apart, so half their difference is the motion per day.
            if (!heliocentrique && geocentrique(date - 1, moins) && geocentrique(date + 1, plus))
                vitesse = NormaliserPi(plus.longitude - moins.longitude) / 2;
        } else if (heliocentrique) {
            if (corps == 0) {
                // The Earth in place of the Sun.
                s.longitude = FC::NormaliserDeuxPi(s.longitude + Vb::Pi);
                // The opposite direction needs both changes: a Sun at 280° and latitude +0.0001°
                // gives an Earth at 100° and -0.0001°, at the same distance.
                s.latitude = -s.latitude;
            } else if (soleilConnu) {
                const auto a = Rectangulaire(s);
                s = DepuisRectangulaire({a[0] - vSoleil[0], a[1] - vSoleil[1], a[2] - vSoleil[2]});
            }
            // The speed found above is geocentric and does not apply to a place seen from the Sun.
            vitesse = 0;
        }
        // Apparent files already hold the nutation; mean ones get it here.
        const double ajout = (FichiersApparents() && !asteroide) ? 0.0 : nutation;
        // Declination of the apparent place on the true equator.
        double delta = 0, alpha = 0;
        ConvertirCoordonneesObliquite(-1, obliquite, s.latitude, s.longitude + ajout * kDegre, delta, alpha);
        pos[ligne][slot] = Reduire360(s.longitude / kDegre + ajout);
        if (ligne <= 10) dec[ligne][slot] = (ChoixPageEph == 3 ? s.latitude : delta) / kDegre;
        if (ligne > 2) marques[ligne][slot] = vitesse < 0;
    }

    // The Moon's nodes and apogees from the lunar series, at the ephemeris day: they need no file,
    // so they stand also on the days the Moon's own file does not cover.
    std::array<double, 6> noeuds{}, apogees{};
    // The samples run from e - 0.625 to e + 0.625, centred on e, so the sign found belongs to that
    // moment. They are in degrees because DeriveeSixPoints looks for jumps above 180.
    for (int k = 0; k < 6; ++k) {
        const double t = e - 0.625 + 0.25 * k;
        noeuds[static_cast<size_t>(k)] = FC::NormaliserDeuxPi(
            LuneBas::CalculerNoeudVrai(t, FC::NormaliserDeuxPi(LuneBas::CalculerNoeudMoyen(t)))) / kDegre;
        apogees[static_cast<size_t>(k)] =
            FC::NormaliserDeuxPi(LuneBas::CalculerApogeeVrai(t, LuneBas::CalculerApogeeMoyen(t))) / kDegre;
    }
    const double noeudMoyen = FC::NormaliserDeuxPi(LuneBas::CalculerNoeudMoyen(e));
    const double apogeeMoyen = LuneBas::CalculerApogeeMoyen(e);
    pos[11][slot] = Reduire360(LuneBas::CalculerNoeudVrai(e, noeudMoyen) / kDegre + nutation);
    pos[12][slot] = Reduire360(LuneBas::CalculerApogeeVrai(e, apogeeMoyen) / kDegre + nutation);
    pos[13][slot] = Reduire360(noeudMoyen / kDegre + nutation);
    pos[14][slot] = Reduire360(apogeeMoyen / kDegre + nutation);
    marques[11][slot] = DeriveeSixPoints(noeuds) < 0;
    marques[12][slot] = DeriveeSixPoints(apogees) < 0;
    // The mean node moves steadily backwards and the mean apogee forwards, so their marks are
    // constants.
    marques[13][slot] = true;
    marques[14][slot] = false;

    // The exact comparison works because CalculerMois stores the first day in DebutMoisEph before
    // its loop and passes that same value here.
    if (jourJulien == DebutMoisEph[slot]) EcrireEntetes(jourJulien, deltaT);
}

bool CalculerMois()
{
    const int16_t slot = DemiPageEph;
    const double premier = DateDernierJourCalcule + 1;
    DebutMoisEph[slot] = premier;
    GestionDate::GetDat0(0, CalendrierEphemerides, premier - kJ2000);
    const bool debutJuste = static_cast<int>(JourDat) == 1;
    if (!debutJuste) qCWarning(journalEph) << "month does not start on day 1:" << premier;
    const float moisDebut = MoisDat;
    // Steps back from 31 days after the start until the month matches: from 1 February 2000 it
    // tries 3, 2 and 1 March and stops at 29 February.
    double dernier = premier + 31;
    for (;;) {
        GestionDate::GetDat0(0, CalendrierEphemerides, dernier - kJ2000);
        if (MoisDat == moisDebut) break;
        dernier -= 1;
    }
    FinMoisEph[slot] = dernier;
    DateDernierJourCalcule = dernier;
    // Clears the whole slot, so days past the end of a short month hold the marker and not an
    // earlier month's places.
    for (auto& ligne : PositionsJour) for (auto& l : ligne) l[static_cast<size_t>(slot)] = kSansPositionEph;

    for (double jj = premier; jj <= dernier; jj += 1) {
        const int jour = static_cast<int>(jj - premier) + 1;
        CalculerJour(jj, jour);
        const size_t j = static_cast<size_t>(jour);
        double nutation = Nutation::GetNutationLongitude(jj - kJ2000) / kDegre;
        double decalage = 0;
        if (ZodiaqueEphemeride != 0) {
            int16_t z = ZodiaqueEphemeride;
            decalage = (Precession::CalculerPrecessionLongitude(jj - kJ2000) + CANEW::GetAyanamsaBase(z)) / kDegre;
            // The longitudes contain the nutation, so adding it to the offset takes it out again.
            // A mean longitude of 100° with nutation 0.004° and offset 24° gives 76.000° with this
            // option, 76.004° without.
            if (OptInt[81] == 1) decalage += nutation;
            for (int ligne = 1; ligne <= 17; ++ligne) {
                double& v = PositionsJour[j][static_cast<size_t>(ligne)][static_cast<size_t>(slot)];
                // The marker must be left alone: 360000 less an offset of 24 would reduce to 336,
                // a plausible longitude. Row 0 is in hours and stays outside the loop.
                if (v != kSansPositionEph) v = Reduire360(v - decalage);
            }
        }
        DecalageSideralEph = decalage;
        if (jour == 1) {
            int16_t& n = NombreEntetesPage[slot];
            if (ZodiaqueEphemeride == 0) {
                if (n < 14) EntetesPage[slot][n++] = Ressources::Texte(5327);
            } else if (n < 6) {
                QString libelle = LibelleSideralEph;
                libelle.remove(u':');
                libelle = libelle.trimmed();
                if (OptInt[81] == 1) libelle += QStringLiteral(" (") + Ressources::Texte(1972) + u')';
                EntetesPage[slot][n++] = libelle;
                EntetesPage[slot][n++] = TextePointSideral(decalage + nutation);
            }
        }
    }
    return debutJuste;
}

void CalculerMoisDe(int annee, int mois)
{
    int16_t calendrier = CalendrierEphemerides;
    const double jour = GestionDate::JourJ2000(calendrier, 1, static_cast<float>(mois), static_cast<float>(annee));
    // CalculerMois starts one day after this date. If JourJ2000 gives -0.5 for 1 January 2000,
    // 2451543.5 is stored and the month starts at 2451544.5.
    DateDernierJourCalcule = jour + kJ2000 - 1;
    CalculerMois();
}

}  // namespace EpGenEphUser
