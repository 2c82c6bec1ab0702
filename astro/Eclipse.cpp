// Eclipses: the lunation series, the classification of a syzygy, the eclipses of a period, the
// eclipse texts of chart headings and the shadow geometry of the central line.

#include "astro/Eclipse.h"

#include "astro/Analytique.h"
#include "astro/AutresCalAstronomie.h"
#include "astro/DeltaT.h"
#include "astro/GardeSlot.h"
#include "astro/MomentTheme.h"
#include "astro/ThemesDerives.h"
#include "astro/ThemesDerivesInterne.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/SortieTableau.h"
#include "core/Vb.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Eclipse {
namespace {

// Dates new and full moons with a periodic series, classifies each as an eclipse or not, and turns
// the result into table rows, events, heading texts or a line on the ground. ClasserSyzygie gives
// codes and greatest moments from series alone, while the central line is built from computed
// positions of the Sun and Moon. Both paths share the eclipse codes but decide them separately.
// Much of the work goes through global slot arrays and SlotCourant, so the current slot must be
// right before a call. The window supplies its callbacks through the services, each tested before
// use.
Services g_services;

constexpr double kLunaison = 29.53059;
// Half of kLunaison, the stride between a new moon and the following full moon.
constexpr double kDemiLunaison = 14.765295;
constexpr double kAnnee = 365.24219647;
// The Earth's polar flattening and the shadow constants, kept in single precision.
const double kAplatissement = static_cast<double>(0.996633f);
// Both shadow constants are divided by the Sun-Moon distance and give full widths in Earth radii,
// which is why the non-central tests halve L2 and L1.
const double kOmbre = static_cast<double>(217.705f);
const double kPenombre = static_cast<double>(218.795f);
const double kRayonLune = static_cast<double>(0.545f);
// The Earth's rotation in 0.1 minute of time (radians) and that step in days.
const double kRotationPas = static_cast<double>(0.000437550013884902f);
// Must stay equal to the time covered by kRotationPas and to the 0.1 factor in DureePhaseCentrale,
// otherwise durations come out wrong.
const double kPas = static_cast<double>(0.1f) / 1440.0;
// Astronomical unit in Earth radii.
constexpr double kRayonsTerrestresParUA = 23454.77992;

// The series are written in degrees, so these wrappers convert before calling the radian
// functions.
double Sin(double degres) { return std::sin(degres * FC::Degre); }
double Cos(double degres) { return std::cos(degres * FC::Degre); }
double Deg(double x) { return FC::Normaliser360(x); }

// Combined and composite charts, phase and nodal charts of a window's levels.
bool Demander(const std::function<bool(int16_t)>& question, int16_t c) { return question && question(c); }
// An uninstalled callback counts as "no", so a chart is then treated as an ordinary one.
bool EstComposite(int16_t c) { return Demander(g_services.EstComposite, c); }
bool EstCompositeSynastrie(int16_t c) { return Demander(g_services.EstCompositeSynastrie, c); }
bool EstPhaseOuNodal(int16_t c) { return Demander(g_services.EstPhaseOuNodal, c); }

}  // namespace

// Replaces the whole set at once: a callback left empty in the new set is no longer called.
void InstallerServices(Services s) { g_services = std::move(s); }
const Services& ServicesInstalles() { return g_services; }

// The lunation is found by rounding down, then q quarters are added (0 new moon, 2 full moon). The
// result is therefore not the phase nearest d and may precede it: d = 0 with q = 0 gives k = 1236
// and a date near -24.4.
double GetDateLunaison(double d, int16_t q)
{
    // Lunations since 1900 and the mean phase with its main periodic terms.
    const double k = Vb::Int((d + 36524.5) / kLunaison) + q / 4.0;
    // Centuries from the origin of k, at 1236.85 lunations per century; the quadratic and cubic
    // terms depend on it.
    const double T = k / 1236.85;
    const double jd = kLunaison * k - 36524.24067 + 0.0001178 * T * T - 0.000000155 * T * T * T
                      + 0.00033 * Sin(166.56 + 132.87 * T - 0.009173 * T * T);
    // M is the Sun's mean anomaly, Mp the Moon's, and F the Moon's argument of latitude, all
    // reduced to 0-360 degrees.
    const double M = Deg(359.2242 + 29.10535608 * k - 0.0000333 * T * T);
    const double Mp = Deg(306.0253 + 385.81691806 * k + 0.0107306 * T * T);
    const double F = Deg(21.2964 + 390.67050646 * k - 0.0016528 * T * T);
    double A;
    // The remainder keeps the sign of q in C++, so 4 is added first: q = -1 becomes 3, the last
    // quarter.
    const int16_t phase = static_cast<int16_t>(((q % 4) + 4) % 4);
    if (phase == 0 || phase == 2) {
        A = (1734 - 3.93 * T) * Sin(M) - 4068 * Sin(Mp) + 161 * Sin(2 * Mp) + 104 * Sin(2 * F) - 51 * Sin(Mp + M)
            - 74 * Sin(M - Mp) + 10 * Sin(2 * F - Mp);
    } else {
        A = (1721 - 4 * T) * Sin(M) - 6280 * Sin(Mp) + 89 * Sin(2 * Mp) + 79 * Sin(2 * F) - 119 * Sin(Mp + M)
            - 47 * Sin(M - Mp) + 21 * Sin(2 * F - Mp) + 4 * Sin(M - 2 * Mp) - 3 * Sin(Mp + 2 * M);
        // The quarters need one more correction, added at the first quarter and subtracted at the
        // last.
        const double W = 28 - 4 * Cos(M) + 3 * Cos(Mp);
        A += phase == 1 ? W : -W;
    }
    // The coefficients in A and in this line are in ten-thousandths of a day, hence the final
    // division.
    return jd + (A + 4 * (Sin(2 * Mp + M) + Sin(M + 2 * F) - Sin(3 * Mp) - Sin(2 * F - M)) - 6 * Sin(Mp + 2 * F)
                 + 21 * Sin(2 * M)) / 10000;
}

// Works on the syzygy nearest d, whichever kind it is, and needs no slot or position. It never
// returns 192 or 195: a solar eclipse whose axis misses the Earth keeps its ordinary code here,
// with centrale false.
Syzygie ClasserSyzygie(double d)
{
    Syzygie r;
    // The lunation index of the nearest syzygy: whole for a new moon, half for a full moon, counted
    // from the new moon of 2000 January 6 (day number 5.09766).
    const double k = Vb::Int(2 * (d - 5.09766) * 0.033863107 + 0.5) / 2;
    r.k = k;
    r.lunaire = k != Vb::Int(k);
    const double T = k / 1236.85, T2 = T * T, T3 = T2 * T, T4 = T3 * T;
    const double F = Deg(160.7108 + 390.67050274 * k - 0.0016341 * T2 - 0.00000227 * T3 + 0.000000011 * T4);
    const double M = Deg(2.5534 + 29.10535669 * k - 0.0000218 * T2 - 0.00000011 * T3);
    const double Mp = Deg(201.5643 + 385.81693528 * k + 0.0107438 * T2 + 0.00001239 * T3 - 0.000000058 * T4);
    const double Om = Deg(124.7746 - 1.5637558 * k + 0.0020691 * T2 + 0.00000215 * T3);
    // Scales the terms containing M for the slowly changing eccentricity of the Earth's orbit.
    const double E = 1 - 0.002516 * T - 0.0000074 * T2;
    const double A1 = Deg(299.77 + 0.107408 * k - 0.009173 * T2);
    const double F1 = Deg(F - 0.02665 * Sin(Om));

    const double P = 0.207 * E * Sin(M) + 0.0024 * E * Sin(2 * M) - 0.0392 * Sin(Mp) + 0.0116 * Sin(2 * Mp)
                     - 0.0073 * E * Sin(Mp + M) + 0.0067 * E * Sin(Mp - M) + 0.0118 * Sin(2 * F1);
    const double Q = 5.2207 - 0.0048 * E * Cos(M) + 0.002 * E * Cos(2 * M) - 0.3299 * Cos(Mp)
                     - 0.006 * E * Cos(Mp + M) + 0.0041 * E * Cos(Mp - M);
    const double W = std::fabs(Cos(F1));
    // Least distance of the shadow axis from the Earth's centre, in Earth radii, for a new moon;
    // at a full moon, that of the Moon from the axis of the Earth's shadow. The sign tells north
    // from south, so the tests below use the absolute value.
    const double gamma = (P * Cos(F1) + Q * Sin(F1)) * (1 - 0.0048 * W);
    // Radius of the umbral cone in the fundamental plane; negative when the umbra itself reaches
    // that plane, which gives a total solar eclipse.
    const double u = 0.0059 + 0.0046 * E * Cos(M) - 0.0182 * Cos(Mp) + 0.0004 * Cos(2 * Mp) - 0.0005 * Cos(M + Mp);
    r.gamma = gamma;
    r.u = u;
    const double g = std::fabs(gamma);

    if (!r.lunaire) {
        // Stays 0 for total, annular and hybrid eclipses; only a partial solar eclipse gets a
        // magnitude.
        r.magnitude = 0;
        r.centrale = g <= 0.9972;
        int16_t type;
        if (u < 0) {
            type = 191;
        } else if (u > 0.0047) {
            type = 193;
        } else {
            // Between the two bounds the Earth's curvature decides. With u = 0.003, gamma = 0.6
            // gives a limit of 0.003712 and a hybrid (194), while gamma = 0.8 gives 0.002784 and
            // an annular (193). From g = 1 the root would be negative, so the limit is 0.
            const double limite = g >= 1 ? 0.0 : 0.00464 * std::sqrt(1 - gamma * gamma);
            type = u < limite ? 194 : 193;
        }
        // The second condition keeps the eclipses where the axis misses the Earth but the edge of
        // the umbra or antumbra still touches it.
        if (r.centrale || g < 0.9972 + std::fabs(u)) {
            r.code = type;
        } else if (g < 1.5432 + u) {
            r.code = 196;
            r.magnitude = static_cast<float>((1.5433 + u - g) / (0.5461 + 2 * u));
        } else {
            r.code = 0;
        }
    } else {
        // mu is the magnitude in the umbra and mp in the penumbra; a negative value means the Moon
        // stays outside that shadow.
        const double mu = (1.0128 - u - g) / 0.545;
        const double mp = (1.5573 + u - g) / 0.545;
        const double n = 0.5458 + 0.04 * Cos(Mp);
        // sp and st are half-durations in minutes of the partial and total phases. Only whether
        // they are above zero matters here, and the distance test keeps each root from going
        // negative.
        const double sp =
            g < std::fabs(1.0128 - u) ? 60 / n * std::sqrt((1.0128 - u) * (1.0128 - u) - gamma * gamma) : 0;
        const double st =
            g < std::fabs(0.4678 - u) ? 60 / n * std::sqrt((0.4678 - u) * (0.4678 - u) - gamma * gamma) : 0;
        // With u = 0, g = 0.3 gives st > 0 and a total eclipse of magnitude 1.308; g = 0.6 gives
        // st = 0 and a partial one of 0.757; g = 1.2 makes mu negative and leaves a penumbral one
        // of 0.656.
        if (st > 0 && mu > 0) {
            r.code = 197;
            r.magnitude = static_cast<float>(mu);
        } else if (st == 0 && sp > 0 && mu > 0) {
            r.code = 198;
            r.magnitude = static_cast<float>(mu);
        } else if (mp > 0 && mu < 0) {
            r.code = 199;
            r.magnitude = static_cast<float>(mp);
        } else {
            r.code = 0;
        }
    }

    if (r.code != 0) {
        // The mean syzygy first, then the periodic corrections in days. The two largest differ
        // between new and full moon; the others are shared.
        double m = 5.09765 + 29.530588853 * k + 0.0001337 * T2 - 0.00000015 * T3 + 0.00000000073 * T4;
        m += r.lunaire ? -0.4065 * Sin(Mp) + 0.1727 * E * Sin(M) : -0.4075 * Sin(Mp) + 0.1721 * E * Sin(M);
        m += 0.0161 * Sin(2 * Mp) - 0.0097 * Sin(2 * F1) + 0.0073 * E * Sin(Mp - M) - 0.005 * E * Sin(Mp + M)
             - 0.0023 * Sin(Mp - 2 * F1) + 0.0021 * E * Sin(2 * M) + 0.0012 * Sin(Mp + 2 * F1)
             + 0.0006 * E * Sin(2 * Mp + M) - 0.0004 * Sin(3 * Mp) - 0.0003 * E * Sin(M + 2 * F1) + 0.0003 * Sin(A1)
             - 0.0002 * E * Sin(M - 2 * F1) - 0.0002 * E * Sin(2 * Mp - M) - 0.0002 * Sin(Om);
        r.maximum = m;
    } else {
        // Callers must test for this marker before treating maximum as a date.
        r.maximum = kSansDate;
    }
    return r;
}

// For a full moon centrale is left untouched, so the caller must initialise it. The maximum is
// still in dynamical time, or kSansDate.
void CalculerEclipse(double d, bool& centrale, double& maximum, float& magnitude, int16_t& code)
{
    const Syzygie s = ClasserSyzygie(d);
    if (!s.lunaire) centrale = s.centrale;
    maximum = s.maximum;
    magnitude = s.magnitude;
    code = s.code;
}

// Code 0, no eclipse, falls outside the range.
bool EstCodeEclipse(int16_t code) { return code >= 191 && code <= 199; }

// genre receives 0 for a solar eclipse, 1 for a lunar one and -1 for none. An unknown code returns
// an empty text and leaves genre as it was, which is why callers set it to -1 beforehand.
QString GetTypeEclipse(int16_t code, int16_t& genre)
{
    const QString nonCentrale = MiseEnForme::EntreParentheses(Ressources::Texte(3052));
    switch (code) {
    case 0: genre = -1; return Ressources::Texte(1668);
    case 191: genre = 0; return Ressources::Texte(1669);
    case 192: genre = 0; return Ressources::Texte(1669) + nonCentrale;
    case 193: genre = 0; return Ressources::Texte(1671);
    case 194: genre = 0; return Ressources::Texte(1670);
    case 195: genre = 0; return Ressources::Texte(1671) + nonCentrale;
    case 196: genre = 0; return Ressources::Texte(1672);
    case 197: genre = 1; return Ressources::Texte(1669);
    case 198: genre = 1; return Ressources::Texte(1672);
    case 199: genre = 1; return Ressources::Texte(1673);
    default: return QString();
    }
}

// Goes from syzygy to syzygy over the period and sends each eclipse either to the event callback
// or to a table row of four cells. The table must already be open in the second case.
void ChercherEclipses(bool modeResultats, int16_t slot, double debut, double fin)
{
    if (slot < 0 || slot >= kNombreSlots) return;
    // Slot 2 is the working slot: whatever chart it holds comes back afterwards, with the
    // current slot.
    GardeSlotCalcul garde(kSlotTravail);
    // A negative Moon minus Sun difference means a waning Moon, and the alternation then begins
    // with a full moon.
    int16_t q = FC::NormaliserPi(LongitudePoint[slot][1] - LongitudePoint[slot][0]) < 0 ? 2 : 0;
    double d = debut - 2;
    double precedent = d;
    while (d <= fin) {
        if (!FC::TestInterruption()) break;
        d = GetDateLunaison(d, q);
        // After a half-lunation step the rounding down in GetDateLunaison can fall just short of a
        // new lunation and return a date about a month back; the search is then repeated one
        // lunation later.
        if (d + 7 < precedent) d = GetDateLunaison(d + kLunaison, q);
        if (d >= debut && d <= fin) {
            const Syzygie s = ClasserSyzygie(d);
            // The two series must agree within two days, so that the eclipse found belongs to this
            // syzygy and not to a neighbouring one.
            if (s.code != 0 && s.maximum != kSansDate && std::fabs(d - s.maximum) <= 2) {
                int16_t genre = -1;
                const QString type = GetTypeEclipse(s.code, genre);
                // The series gives the greatest eclipse in dynamical time; tables and events are in UT.
                const double maximum = DELTAT::TempsUniversel(s.maximum);
                // The point calculation works on the current slot, so the working slot is selected
                // first and the chart under study keeps its positions.
                SlotCourant = kSlotTravail;
                ASTHEME::Interne::CalculerPoint(0, maximum);
                ASTHEME::Interne::CalculerPoint(1, maximum);
                // The Moon's longitude serves both kinds: at a solar eclipse the Sun has
                // practically the same one.
                const double lune = LongitudePoint[kSlotTravail][1];
                if (modeResultats) {
                    if (g_services.EnregistrerEvenement)
                        g_services.EnregistrerEvenement(maximum, 0, -60, genre, QStringLiteral("\u00A4"), lune, -9999,
                                                        s.code);
                } else {
                    TypCelluleTableau c;
                    c.prendre(GestionOptions::NomPointCouleur(0, genre == 1 ? 1 : 0, 0));
                    GestionGrille::AjouterCellule(c);
                    c = TypCelluleTableau{};
                    c.prendre(
                        MiseEnForme::FormatPositionPoint(kSlotTravail, 1, 0, 0, false, false, lune / FC::Degre, -1));
                    GestionGrille::AjouterCellule(c);
                    GestionGrille::AjouterCelluleTexte(MiseEnForme::FormatDateHeure(4, 2, CalendrierSlot[slot], maximum)
                                                       + QStringLiteral(" ") + Ressources::Texte(1212));
                    GestionGrille::AjouterCelluleTexte(type, true);
                }
                FC::DoEventsSiLibre();
            }
        }
        precedent = d;
        d += kDemiLunaison;
        // Alternates between 0, new moon, and 2, full moon.
        q = static_cast<int16_t>(2 - q);
    }
}

void AfficherTableEclipses()
{
    const int16_t slot = SlotCourant;
    GestionGrille::InitColonnesTableau(4, 0, 0);
    GestionGrille::OuvrirTableau();
    // Covers one tropical year from the chart's own date.
    ChercherEclipses(false, slot, ASTHEME::GetDateSlot(slot), ASTHEME::GetDateSlot(slot) + kAnnee);
    GestionGrille::TerminerTableau();
}

// Describes the eclipse near the current slot's date. In table mode it also writes the cells, so
// calling it just for the text would add to the table.
QString GetTexteEclipse()
{
    const int16_t slot = SlotCourant;
    const double d = ASTHEME::GetDateSlot(slot);
    const Syzygie s = ClasserSyzygie(d);
    // Command 101 accepts the eclipse at any distance from the date; elsewhere it must lie within
    // two days.
    if (CommandeCourante != 101 && std::fabs(d - s.maximum) > 2) return QString();
    int16_t genre = -1;
    const QString type = GetTypeEclipse(s.code, genre);
    const bool tableau = ModeAffichage == 1;
    if (tableau) {
        const QString description = g_services.GetDescriptionTechnique
            ? g_services.GetDescriptionTechnique(slot, CommandeCarte) : QString();
        TypCelluleTableau c = GestionGrille::FaireCellule(description + SeparateurDeuxPoints);
        c.Couleur = OptCouleur[246];
        GestionGrille::AjouterCellule(c);
    }
    if (s.code == 0 || s.maximum == kSansDate) {
        if (tableau) GestionGrille::AjouterCelluleTexte(type);
        return QString();
    }
    // The central wording applies to solar eclipses only.
    const QString mots = s.centrale && !s.lunaire ? Ressources::Texte(1674) : Ressources::Texte(1273);
    // The date and its hour formatted in sequence: the hour is the one the date's formatting leaves.
    const QString moment = MiseEnForme::FormatDateHeure(4, 2, CalendrierSlot[slot], DELTAT::TempsUniversel(s.maximum));
    const QString nom = GestionOptions::NomPoint(genre == 1 ? 1 : 0);
    if (tableau) {
        GestionGrille::AjouterCelluleTexte(nom);
        GestionGrille::AjouterCelluleTexte(type + QStringLiteral(" ") + mots + QStringLiteral(" ") + moment);
    }
    return nom + SeparateurDeuxPoints + QStringLiteral(" ") + type + QStringLiteral(" ") + mots + QStringLiteral(" ")
           + moment;
}

QString GetTexteEclipsesThemes()
{
    // The loop changes SlotCourant, because GetTexteEclipse reads its chart from there; the guard
    // puts the old value back.
    GardeSlotCourant garde;
    QStringList textes;
    for (int n = 0; n <= 3; ++n) {
        const int16_t commande = CommandesNiveaux[n];
        if (commande == kNiveauVide) continue;
        const int16_t slot = SaisiesNiveaux[n];
        if (slot < 0 || slot >= kNombreSlots) continue;
        // Slots 2 and 3 are passed over when they hold these derived charts, so no eclipse text is
        // given for them.
        if (slot == 2 && (EstPhaseOuNodal(commande) || EstComposite(commande))) continue;
        if (slot == 3 && EstCompositeSynastrie(CommandeBaseFenetre)) continue;
        SlotCourant = slot;
        const QString t = GetTexteEclipse();
        if (!t.isEmpty()) textes << t;
    }
    return textes.join(QStringLiteral(", "));
}

// Gives equatorial rectangular coordinates in Earth radii, the unit the shadow geometry expects.
// It overwrites the Sun and Moon of the current slot, and the date must be prepared before either
// point is computed.
void CalculerPositionsSoleilLune(double d, float& xs, float& ys, float& zs, float& xl, float& yl, float& zl)
{
    CANEW::PreparerDateTheme(d);
    float* sorties[2][3] = {{&xs, &ys, &zs}, {&xl, &yl, &zl}};
    for (int16_t point = 0; point <= 1; ++point) {
        ASTHEME::Interne::CalculerPoint(point, d);
        const int s = SlotCourant;
        double declinaison = 0, ascension = 0;
        AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, LatitudePoint[s][point],
                                                           LongitudeTropicalePoint[s][point], declinaison, ascension);
        const double distance = static_cast<double>(DistancePoint[s][point]) * kRayonsTerrestresParUA;
        const CANEW::Vecteur6 v = CANEW::ConvertirSpheriqueRectangulaire(ascension, declinaison, distance);
        *sorties[point][0] = static_cast<float>(v[0]);
        *sorties[point][1] = static_cast<float>(v[1]);
        *sorties[point][2] = static_cast<float>(v[2]);
    }
}

// Intersects the Sun-Moon axis with the Earth. x, y and z are written only for a central eclipse;
// if the two bodies coincide, code is 0 and no other output is touched.
void CalculerCirconstancesEclipse(double d, double& x, double& y, double& z, double& ux, double& uy, double& uz,
                                  double& L2, double& L1, int16_t& code)
{
    float xs, ys, zs, xl, yl, zl;
    CalculerPositionsSoleilLune(d, xs, ys, zs, xl, yl, zl);
    // Stretching z by the flattening turns the Earth into a sphere of radius 1, so the
    // intersection is a plain quadratic.
    const double zS = zs / kAplatissement, zM = zl / kAplatissement;
    const double Dx = xl - static_cast<double>(xs), Dy = yl - static_cast<double>(ys), Dz = zM - zS;
    const double G = std::sqrt(Dx * Dx + Dy * Dy + Dz * Dz);
    code = 0;
    if (G <= 0) return;
    ux = Dx / G;
    uy = Dy / G;
    uz = Dz / G;
    // Distance along the axis from the Moon to the point nearest the Earth's centre.
    const double o = -(xl * ux + yl * uy + zM * uz);
    // Equals 1 minus the squared distance of the axis from the centre: positive when the axis cuts
    // the Earth.
    const double delta = o * o + 1 - (static_cast<double>(xl) * xl + static_cast<double>(yl) * yl + zM * zM);
    // Rounding could push 1 - delta slightly below zero, hence the floor.
    const double gamma = std::sqrt(std::max(0.0, 1 - delta));
    L2 = o * kOmbre / G - kRayonLune;
    L1 = o * kPenombre / G + kRayonLune;
    if (gamma >= 1) {
        // The axis misses the Earth, but half the shadow's width may still reach over the limb.
        // The narrow shadow is tried before the penumbra, which would otherwise hide it.
        if (std::fabs(L2) / 2 + 1 > gamma) code = L2 > 0 ? 195 : 192;
        else if (L1 / 2 + 1 > gamma) code = 196;
        else code = 0;
        return;
    }
    // Of the two intersections, the smaller distance is the one facing the Moon, where the shadow
    // lands.
    const double o2 = o - std::sqrt(delta);
    // The width is taken again at the ground. With G = 23400, o2 = 60 gives +0.013, an annular
    // eclipse, and o2 = 56 gives -0.024, a total one.
    L2 = o2 / G * kOmbre - kRayonLune;
    x = o2 * ux + xl;
    y = o2 * uy + yl;
    // Undoes the stretching so that the point lies on the flattened Earth.
    z = (o2 * uz + zM) * kAplatissement;
    code = L2 > 0 ? 193 : 191;
}

// Gives the ground point in degrees and the duration in minutes, all 0 when the eclipse is not
// central. For a central one it overwrites the date and place of the current slot, so that slot
// must be one that can be lost.
void CalculerLigneCentrale(double d, float& longitude, float& latitude, float& duree, double& L2, double& L1,
                           int16_t& code)
{
    const int16_t slot = SlotCourant;
    // The moment is in universal time: the positions of the Sun and the Moon bring it to dynamical
    // time themselves (adding Delta T here too would move the shadow on by Delta T, 0.6 degree of
    // longitude in 2024).
    const double t = d;
    double x = 0, y = 0, z = 0, ux = 0, uy = 0, uz = 0;
    CalculerCirconstancesEclipse(t, x, y, z, ux, uy, uz, L2, L1, code);
    longitude = latitude = duree = 0;
    if (code != 191 && code != 193) return;

    const double alpha = FC::ArcTangente2Signee(y, x);
    const double rho = std::sqrt(x * x + y * y);
    const double phi1 = FC::ArcTangente2Signee(z, rho);
    // Turns geocentric latitude into geographic latitude; the correction peaks at 0.1924 degree,
    // at latitude 45.
    const double phi = phi1 / FC::Degre + 0.1924 * std::sin(2 * phi1);
    JourJulienSlot[slot] = d;
    // Longitude 0 makes the sidereal time below that of Greenwich, so it must be set before the
    // call.
    LongitudeLieuSlot[slot] = 0;
    LatitudeLieuSlot[slot] = static_cast<float>(phi);
    VilleSlot[slot].clear();
    PaysSlot[slot].clear();
    ZoneSlot[slot].clear();
    AutresCalAstronomie::CalculerTempsSideral(d, slot);
    // East is positive: a sidereal time of 100 degrees and a right ascension of 70 give -30, that
    // is 30 degrees west.
    longitude = static_cast<float>(-FC::NormaliserPi(TempsSideralSlot[slot] - alpha) / FC::Degre);
    latitude = static_cast<float>(phi);

    // The duration of the central phase from the motion of the central point in 0.1 minute.
    double x2 = 0, y2 = 0, z2 = 0, vx, vy, vz, l2, l1;
    int16_t code2 = 0;
    double w = kRotationPas;
    CalculerCirconstancesEclipse(t + kPas, x2, y2, z2, vx, vy, vz, l2, l1, code2);
    if (code2 != 191 && code2 != 193) {
        // Near the end of the line the next step may no longer be central, so the previous one is
        // used; the rotation changes sign to match the reversed time.
        w = -w;
        code2 = 0;
        CalculerCirconstancesEclipse(t - kPas, x2, y2, z2, vx, vy, vz, l2, l1, code2);
        if (code2 != 191 && code2 != 193) return;   // central at this moment only: no duration
    }
    // The ground under the shadow moves too, by (-w * y, w * x) in one step; subtracting it leaves
    // the shadow's motion relative to an observer.
    const double B = w * y + (x2 - x);
    const double C = y2 - y - w * x;
    duree = DureePhaseCentrale(L2, B, C, z2 - z, ux, uy, uz);
}

float DureePhaseCentrale(double L2, double B, double C, double Dz, double ux, double uy, double uz)
{
    // The motion across the axis; a shadow standing still on the ground (no motion across the
    // axis) has no duration to give.
    const double G = C * uy + B * ux + Dz * uz;
    const double carre = C * C + B * B + Dz * Dz - G * G;
    // Written as a negation so that a NaN also ends with a duration of 0.
    if (!(carre > 0)) return 0.0f;
    return static_cast<float>(std::fabs(L2) * 0.1 / std::sqrt(carre));
}

// Leaves the working slot current and does not restore the old one; CalculerLigneEclipse relies on
// this. The date also goes to DateSyzygieEclipse, which is read there.
void ChercherSyzygieProche()
{
    SlotCourant = kSlotTravail;
    const double d = ASTHEME::ChercherDatePhaseLune(0, 1, JourJulienSlot[1] + kDemiLunaison, 0);
    DateSyzygieEclipse = d;
    JourJulienSlot[kSlotTravail] = d;
    // For command 490 the working slot keeps the place it already has; otherwise it takes the
    // coordinates of slot 1, without the names.
    if (CommandeCarte != 490) {
        LongitudeLieuSlot[kSlotTravail] = LongitudeLieuSlot[1];
        LatitudeLieuSlot[kSlotTravail] = LatitudeLieuSlot[1];
        VilleSlot[kSlotTravail].clear();
        PaysSlot[kSlotTravail].clear();
        ZoneSlot[kSlotTravail].clear();
    }
}

}  // namespace Eclipse

namespace Eclipse {

// Samples 145 moments around the new moon and keeps the central ones in time order; the result is
// empty when the axis never meets the Earth.
std::vector<PointLigneEclipse> CalculerLigneEclipse()
{
    ChercherSyzygieProche();
    // The new moon brought to the nearest 5 minutes of its day.
    const double date = DateSyzygieEclipse;
    const double jour = Vb::Int(date);
    double heures = (date - jour) * 24;
    // 10:13 is 613 minutes, rounded to 615, that is 10:15. From 23:57:30 the result is 24 hours,
    // which carries correctly into the next day.
    heures = Vb::Int(heures * 60 / 5 + 0.5) * 5 / 60;
    const double t0 = jour + heures / 24;
    constexpr double kPasLigne = 5.0 / 1440;
    constexpr int kPasDeChaqueCote = 72;   // six hours of 5-minute steps
    const int16_t slot = SlotCourant;
    std::vector<PointLigneEclipse> ligne;
    for (int i = -kPasDeChaqueCote; i <= kPasDeChaqueCote; ++i) {
        // Each moment is computed from t0, so rounding errors do not build up along the line.
        const double t = t0 + i * kPasLigne;
        PointLigneEclipse p;
        float duree = 0;
        CalculerLigneCentrale(t, p.longitude, p.latitude, duree, p.L2, p.L1, p.code);
        if (p.code != 191 && p.code != 193) continue;
        p.jour = t;
        p.libelle = MiseEnForme::FormatDateHeure(4, 2, CalendrierSlot[slot], t);
        ligne.push_back(std::move(p));
    }
    return ligne;
}

// The line is computed even without a drawing callback, so the working slot and the syzygy date
// change in either case.
void DessinerLigneEclipse()
{
    const std::vector<PointLigneEclipse> ligne = CalculerLigneEclipse();
    if (g_services.DessinerLigneEclipse) g_services.DessinerLigneEclipse(ligne);
}

}  // namespace Eclipse
