/*
 * Draws the paths of moving points over a period as a spiral, or writes them as text lines under
 * start code 998, and marks planets near a station with a letter. The paths' routine steps the
 * date of slot 2, has its positions recomputed and reads them back from global arrays, so a guard
 * object restores those globals on the way out. The station test leaves its letter in the global
 * LettreStation, which the drawing routine reads straight after. Optional services are tested
 * before use, and a missing one gives way to a simpler answer or to no drawing.
 */
#include "drawing/Transits.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/CalculTheme.h"
#include "astro/PointsConfigurables.h"
#include "astro/PositionsPlanetes.h"
#include "astro/SphereLocale.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/FichierUtilisateur.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "core/VbFormat.h"
#include "drawing/GestionCouleurs.h"
#include "drawing/Predicats.h"
#include "drawing/Primitives.h"
#include "drawing/SurfacesDessin.h"
#include "drawing/TexteSymboles.h"
#include "options/Options.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace GRP {

namespace {

// In days, about 0.17 second. It lets the last step run when debut + k * pas lands a rounding
// error above fin.
constexpr double kTolerance = 0.000002;

// Puts back on every exit what the paths change: the point selections of levels 2 and 3, the
// dates of slots 1 and 2, the points of slot 2 and the current slot (and the chart window's
// state when its owner restores it).
class GardeTrajectoires {
public:
    // The copies are taken in the initialiser list, so they hold the values from before the
    // session service is called.
    GardeTrajectoires()
        : m_selection11(OptStr[11]), m_selection20(OptStr[20]), m_jour1(JourJulienSlot[1]), m_jour2(JourJulienSlot[2]),
          m_calcul2(JourJulienCalculSlot[2]), m_slot(SlotCourant), m_longitude(LongitudePoint[2]),
          m_tropicale(LongitudeTropicalePoint[2]), m_latitude(LatitudePoint[2]), m_distance(DistancePoint[2]),
          m_vitesse(VitessePoint[2]), m_mondaine(PositionMondainePoint[2]), m_etat(EtatPointSlot[2])
    {
        if (ServicesTransits.SauverChargerSession) ServicesTransits.SauverChargerSession(false);
    }
    // Runs on each return of DessinerTrajectoires, early ones included. The service restores last,
    // so what it puts back overrides the copies.
    ~GardeTrajectoires()
    {
        OptStr[11] = m_selection11;
        OptStr[20] = m_selection20;
        JourJulienSlot[1] = m_jour1;
        JourJulienSlot[2] = m_jour2;
        JourJulienCalculSlot[2] = m_calcul2;
        SlotCourant = m_slot;
        LongitudePoint[2] = m_longitude;
        LongitudeTropicalePoint[2] = m_tropicale;
        LatitudePoint[2] = m_latitude;
        DistancePoint[2] = m_distance;
        VitessePoint[2] = m_vitesse;
        PositionMondainePoint[2] = m_mondaine;
        EtatPointSlot[2] = m_etat;
        if (ServicesTransits.SauverChargerSession) ServicesTransits.SauverChargerSession(true);
    }
    // A copied guard would write the saved values back a second time, over whatever had changed
    // since.
    GardeTrajectoires(const GardeTrajectoires&) = delete;
    GardeTrajectoires& operator=(const GardeTrajectoires&) = delete;

private:
    QString m_selection11, m_selection20;
    double m_jour1, m_jour2, m_calcul2;
    int16_t m_slot;
    // Whole rows of slot 2 are kept, because the steps recompute the slot's points at other dates.
    std::array<double, kNombrePoints> m_longitude, m_tropicale, m_latitude;
    std::array<float, kNombrePoints> m_distance, m_vitesse, m_mondaine;
    std::array<int16_t, 48> m_etat;
};

QString TexteDate(double jour, int16_t calendrier)
{
    if (ServicesTransits.TexteGraduationTemps) return ServicesTransits.TexteGraduationTemps(jour, calendrier);
    return MiseEnForme::FormatDate(2, 2, calendrier, jour);
}

// The screen angle of a moving point: by its mundane position on the zodiacal-circle drawings,
// else by its longitude from slot 2's rotation.
float AnglePoint(int16_t p)
{
    if (GR::EstDessinCercleZodiacal(TypeDessinCarte)) {
        double declinaison = 0, ascension = 0;
        AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, LatitudePoint[2][static_cast<size_t>(p)],
                                                           LongitudeTropicalePoint[2][static_cast<size_t>(p)],
                                                           declinaison, ascension);
        // The mundane position call takes neither sidereal time nor latitude as an argument, so
        // the globals are set to those of slot 0 around it and then put back. The place's latitude
        // is in degrees and is turned into radians here.
        const double ts = TempsSideralCourant, lat = LatitudeCourante;
        TempsSideralCourant = TempsSideralSlot[0];
        LatitudeCourante = LatitudeLieuSlot[0] * FC::Degre;
        const double m = SphereLocale::CalculerPositionMondaine(OptInt[4], ascension, declinaison);
        TempsSideralCourant = ts;
        LatitudeCourante = lat;
        // A mundane position of 0 gives the angle pi, the left end of the horizontal axis; pi / 2
        // gives pi / 2.
        return static_cast<float>(FC::Pi - m);
    }
    return static_cast<float>(RotationSlot[2] - LongitudePoint[2][static_cast<size_t>(p)]);
}

}  // namespace

QString CheminEphemerides() { return DossierDocuments + QStringLiteral("Ephemerides.Txt"); }

// Both modes share one loop over the dates: the file mode collects a line of text per date, the
// drawing mode joins each selected point to its place at the previous date while the radius grows.
void DessinerTrajectoires(float rayonInterieur, float rayonExterieur)
{
    GardeTrajectoires garde;
    OptStr[11] = OptStr[7];
    OptStr[20] = OptStr[7];
    // Must come before the loop, which overwrites the date of slot 2.
    JourJulienSlot[1] = JourJulienSlot[2];
    SlotCourant = 2;

    const bool fichier = CodeDemarrage == 998;
    double debut = 0, fin = 0, pas = 1;
    if (fichier) {
        // The file covers the days from slot 0's date to slot 2's, with pas left at 1. Both ends
        // are read here, before the loop moves slot 2's date.
        debut = JourJulienSlot[0];
        fin = JourJulienSlot[2];
    } else {
        if (!ServicesTransits.CalculerPasRecherche ||
            !ServicesTransits.CalculerPasRecherche(CommandeCarte, debut, fin, pas))
            return;
        // Half the search step doubles the points of the curve: a step of 2 days is drawn daily.
        // Start code 986 then sets one day whatever the search step.
        pas /= 2;
        if (CodeDemarrage == 986) pas = 1;
    }
    // Written as a negation so that a step that is not a number is refused along with zero and
    // negative ones.
    if (fin == debut || !(pas > 0)) return;

    double f = 0, increment = 0;
    int64_t m = 1;
    if (!fichier) {
        if (ServicesTransits.PasGraduationTemps) ServicesTransits.PasGraduationTemps(fin - debut);
        f = (fin - debut) / pas;
        // f is the number of steps. A period running backwards gives a negative f and stops here
        // too.
        if (f < 1 || f >= 50000) return;
        increment = (rayonExterieur - rayonInterieur) / f;
        // A quarter of the steps, at least 1. With 100 days at half a day, f is 200 and m is 50,
        // so marks fall at steps 50, 100, 150 and 200; radii from 50 to 90 then grow by 0.2 a
        // step.
        m = std::max<int64_t>(1, static_cast<int64_t>(f / 4));
    } else if (fin < debut) {
        return;
    }

    std::array<float, kNombrePoints> xPrec{}, yPrec{};
    float r = rayonInterieur;
    QByteArray contenu;
    const int64_t dernier = static_cast<int64_t>(f);
    int64_t k = 0;
    // The date is computed from debut and the step number instead of adding pas repeatedly, so
    // rounding errors do not build up over thousands of steps.
    for (double jour = debut; jour <= fin + kTolerance; jour = debut + double(++k) * pas) {
        if (!FC::TestInterruption()) break;
        JourJulienSlot[2] = jour;
        const bool marque = !fichier && (k == m || k == 2 * m || k == 3 * m || k == dernier);
        QString etiquette;
        QString ligne;
        if (fichier) {
            // An entered offset of 99 stands for none and counts as 0. The offset is in hours,
            // hence the division by 24 when it is taken off the day.
            const float decalage = ServicesTransits.DecalageUT ? ServicesTransits.DecalageUT(2, jour)
                                                               : (DecalageUTSlot[2] == 99 ? 0.0f : DecalageUTSlot[2]);
            ligne = MiseEnForme::DateTri(jour - decalage / 24.0);
        } else if (marque) {
            etiquette = TexteDate(jour, CalendrierSlot[2]);
        }
        // The positions are computed for the day plus slot 2's Delta T, while JourJulienSlot[2]
        // keeps the plain day used for labels.
        double travail = jour + DeltaTSlot[2];
        JourJulienCalculSlot[2] = travail;
        if (ServicesTransits.CalculerPositionsSlot) {
            ServicesTransits.CalculerPositionsSlot(travail);
        } else {
            int16_t tous = -1, source = 0;
            CANEW::CalculerPositions(travail, tous, source);
            ASTHEME::CalculerPointsSupplementaires(0);
        }

        // Lets the circle of a marked step be drawn once, with the first selected point, and not
        // again for the others.
        bool premier = true;
        for (int16_t p = 0; p < kNombrePoints; ++p) {
            if (!FC::PointSelectionne(false, 2, p, 1)) continue;
            const double lon = LongitudePoint[2][static_cast<size_t>(p)];
            if (fichier) {
                // A longitude of 95 degrees gives Int(3.17) = 3, and the line gets sign 3 and
                // "095": the degrees run over the whole circle, not within the sign. The remainder
                // by 12 turns a sign of 12, possible through rounding at the full circle, into 0.
                const int signe = static_cast<int>(Vb::Int(FC::NormaliserDeuxPi(lon) / (30 * FC::Degre))) % 12;
                const double degres = FC::Normaliser360(lon / FC::Degre);
                ligne += QStringLiteral("\t%1\t").arg(signe) + Vb::Format(degres, QStringLiteral("000"));
                continue;
            }
            const int32_t couleur = GestionCouleurs::CouleurPoint(p);
            const float a = AnglePoint(p);
            const float x = r * std::cos(a), y = RapportVertical[0] * r * std::sin(a);
            const size_t i = static_cast<size_t>(p);
            // The first step has no earlier place to join, so it just records the starting point.
            if (k > 0) GR1::TracerLigne(xPrec[i], yPrec[i], false, x, y, couleur, 0);
            xPrec[i] = x;
            yPrec[i] = y;
            if (marque) {
                if (premier) GR1::TracerCercle(0, 0, r, GestionCouleurs::CouleurGrisClair(), 0, 0);
                GR1::TracerCroix(x, y, 5 * EchelleCarte, couleur);
                TypTexteCouleur t;
                t.Texte = etiquette;
                t.Taille = 0.7f;
                t.Couleur = couleur;
                GR::AfficherTexte(false, 8, 0, x, y + 8 * EchelleCarte, t);
            }
            premier = false;
            if (CodeDemarrage == 986 && (p <= 9 || p == 12)) {
                for (int16_t j = static_cast<int16_t>(p + 1); j <= 14; ++j) {
                    if (!(j <= 9 || j == 12 || j == 14)) continue;
                    const double d =
                        FC::NormaliserPi(LongitudePoint[0][i] - LongitudePoint[2][static_cast<size_t>(j)]) / FC::Degre;
                    // floor goes downwards for negative differences too: 125 gives n = 4 and -55
                    // gives n = -2, both with a remainder of 5 degrees.
                    const double n = std::floor(d / 30);
                    if (n != 1 && n != 5 && p == 1 && d - 30 * n < 10)
                        GR1::TracerCercle(x, y, 5 * EchelleCarte, 0, 0, 0);
                }
            }
        }
        r += static_cast<float>(increment);
        if (fichier) contenu += ligne.toLatin1() + "\r\n";
    }
    // The daily positions go to the user's documents through the checked writer, which replaces
    // an older file of that name only once the new one is complete.
    if (fichier) FichierUtilisateur::EcrireOuSignaler(CheminEphemerides(), contenu);
}

// ---- Station marks ----

QString CheminStations() { return DossierTemp + QStringLiteral("Station.tmp"); }

std::vector<EnregistrementStation> LireStations(const QByteArray& octets)
{
    std::vector<EnregistrementStation> r;
    // 100 bytes round to 2 records, the second holding 36 real bytes; 90 bytes round to 1, and the
    // last 26 are ignored.
    const qsizetype nombre = static_cast<qsizetype>(std::lround(static_cast<double>(octets.size()) / 64.0));
    for (qsizetype n = 0; n < nombre; ++n) {
        std::array<char, 64> b{};
        const qsizetype debut = 64 * n;
        const qsizetype taille = std::min<qsizetype>(64, octets.size() - debut);
        if (taille > 0) std::memcpy(b.data(), octets.constData() + debut, static_cast<size_t>(taille));
        EnregistrementStation e;
        e.code = static_cast<uint8_t>(b[32]);
        e.lettre = static_cast<uint8_t>(b[33]);
        // Offsets 42 and 50 are not multiples of 4, so the values are read through Qt's byte-wise
        // conversion and not through a float pointer.
        e.longitude = qFromLittleEndian<float>(b.data() + 42);
        e.jour = qFromLittleEndian<float>(b.data() + 50);
        e.slot = qFromLittleEndian<int16_t>(b.data() + 58);
        r.push_back(e);
    }
    return r;
}

// OptInt[250] chooses the test: 0 none, 1 nearness in date, 2 nearness in longitude, 3 slowness.
// Points outside 2 to 9 are never in station. LettreStation changes only when the answer is true,
// so read it after a true result.
bool EstEnStation(int16_t p, int16_t s)
{
    if (!ASTHEME::EstCommandeTheme(CommandeCarteFenetre) || OptInt[250] == 0 || p < 2 || p > 9 || s < 0 ||
        s >= kNombreSlots)
        return false;
    const int16_t s2 = SaisiesNiveaux[static_cast<size_t>(s)];
    if (s2 < 0 || s2 >= kNombreSlots) return false;
    // The unit depends on the test: days for 1, degrees for 2, a percentage of the normal speed
    // for 3.
    const double orbe = OptReel[71];

    if (OptInt[250] == 3) {
        const float v = VitessePoint[static_cast<size_t>(s)][static_cast<size_t>(p)];
        // The speeds are stored as float, so the no-value constant is narrowed the same way before
        // the comparison.
        if (v == static_cast<float>(kSansValeur)) return false;
        double seuil = 0;
        if (ServicesTransits.VitesseNormale) {
            seuil = ServicesTransits.VitesseNormale(p);
        } else {
            static constexpr double kNormales[8] = {50.0 / 60, 0.6,      20.0 / 60,   5.0 / 60,
                                                    3.0 / 60,  1.5 / 60, 50.0 / 3600, 30.0 / 3600};
            seuil = kNormales[p - 2];
        }
        // For point 2 and an orb of 10, the limit is 0.833 * 0.10 = 0.083 degree a day, and half
        // that, 0.042, in retrograde motion. The speed itself is in radians, hence the division
        // below.
        seuil *= orbe / 100;
        if (v < 0) seuil /= 2;
        if (std::abs(v / FC::Degre) >= seuil) return false;
        // The letter follows the planet's motion: a retrograde planet near its station shows "r",
        // a direct one "d".
        LettreStation = v < 0 ? 'r' : 'd';
        return true;
    }
    if (OptInt[250] != 1 && OptInt[250] != 2) return false;

    // The list is read again at each call in tests 1 and 2. A file that is absent or cannot be
    // opened means no station.
    QFile fichier(CheminStations());
    if (!fichier.exists() || !fichier.open(QIODevice::ReadOnly)) return false;
    const std::vector<EnregistrementStation> stations = LireStations(fichier.readAll());
    fichier.close();
    for (const EnregistrementStation& e : stations) {
        // The code is the planet number plus 48, the character of the digit: planet 4 is stored as
        // 52.
        if (e.slot != s2 || e.code != p + 48) continue;
        bool proche = false;
        if (OptInt[250] == 1) {
            proche = std::abs(JourJulienSlot[static_cast<size_t>(s2)] - double(e.jour)) < orbe;
        } else {
            // The difference is normalised so that 359 and 1 degrees count as 2 degrees apart.
            const double d =
                FC::NormaliserPi(LongitudePoint[static_cast<size_t>(s2)][static_cast<size_t>(p)] - double(e.longitude));
            proche = std::abs(d) < orbe * FC::Degre;
        }
        if (proche) {
            LettreStation = static_cast<char>(e.lettre);
            return true;
        }
    }
    return false;
}

void DessinerMarqueStation(float taille, int16_t point, int16_t slot, int32_t couleur, float x, float y)
{
    // The call must come first: it sets the letter used just below.
    if (EstEnStation(point, slot)) {
        TypTexteCouleur t;
        t.Texte = QString(QChar(LettreStation)).toLower();
        t.Taille = ModeAffichage == 7 ? taille * 0.8f : taille;
        t.Symbole = false;
        t.Couleur = couleur;
        GR::AfficherTexte(false, 11, 0, x + 0.75f * TailleSymboles, y + RapportVertical[0] * TailleSymboles, t);
    }
    // A separate mark that may join the letter: under start code 255 a negative speed is enough,
    // however far the station. The indexes are checked again because this block runs whatever
    // EstEnStation answered.
    if (CodeDemarrage == 255 && slot >= 0 && slot < kNombreSlots && point >= 0 && point < kNombrePoints &&
        VitessePoint[static_cast<size_t>(slot)][static_cast<size_t>(point)] < 0) {
        TypTexteCouleur t;
        t.Texte = Ressources::Texte(1078);
        t.Taille = TailleSymboles / 12;
        t.Couleur = GestionCouleurs::NuancerCouleur(couleur, 2);
        GR::AfficherTexte(false, 11, 0, x + 0.8f * TailleSymboles, y + 0.7f * TailleSymboles * RapportVertical[0], t);
    }
}

}  // namespace GRP
