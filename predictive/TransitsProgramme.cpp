#include "predictive/TransitsProgramme.h"

#include "astro/Aspects.h"
#include "astro/AutresCalAstronomie.h"
#include "astro/CalculTheme.h"
#include "astro/CodesAspects.h"
#include "astro/Eclipse.h"
#include "astro/FichiersEphemerides.h"
#include "astro/GardeSlot.h"
#include "astro/Nutation.h"
#include "astro/OrbesAspects.h"
#include "astro/PositionsPlanetes.h"
#include "astro/SphereLocale.h"
#include "astro/SphereLocaleInterne.h"
#include "astro/Symboliques.h"
#include "astro/ThemesDerives.h"
#include "astro/ThemesDerivesInterne.h"
#include "charts/EtatCartes.h"
#include "charts/GestFichiers.h"
#include "charts/Saisie.h"
#include "core/CartesSlots.h"
#include "core/CatalogueCommandes.h"
#include "core/ChoixTableauRecherche.h"
#include "core/Commandes.h"
#include "core/Messages.h"
#include "core/DialoguesCommuns.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "core/SortieTableau.h"
#include "options/GestionOptionsNoms.h"
#include "options/ListesPoints.h"
#include "options/Options.h"
#include "options/Orbes.h"
#include "predictive/Lunaisons.h"
#include "predictive/TextesEvenements.h"
#include "predictive/Recherche.h"
#include "techniques/ReglesTraditionnelles.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>
#include <optional>

Q_LOGGING_CATEGORY(lcTransits, "velmor.transits")

namespace DX {

namespace {

constexpr double kDegre = 0.017453292519943306;

// A character of the date-search flag string, 1-based; a missing position counts as "0".
bool Drapeau(int position)
{
    const QString& s = OptStr[30];
    return position >= 1 && position <= s.size() && s.at(position - 1) == u'1';
}

// The codes of an aspect string of "NN " fields.
std::vector<int16_t> Codes(const QString& chaine)
{
    std::vector<int16_t> r;
    for (const QString& champ : chaine.split(u' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int c = champ.toInt(&ok);
        if (ok && c > 0 && c < 100) r.push_back(int16_t(c));
    }
    return r;
}

bool EstAngleMobile(int16_t p) { return (p >= 19 && p <= 22) || (p >= 32 && p <= 36); }

// The declination (degrees) of a tropical longitude and a latitude (radians) under an obliquity
// given by its sine and cosine; under start code 315 the searches read the latitude in its place.
double DeclinaisonRecherche(double lonTropicale, double latitude, double se, double ce)
{
    if (CodeDemarrage == 315) return latitude / kDegre;
    const double sd = std::sin(latitude) * ce + std::cos(latitude) * se * std::sin(lonTropicale);
    return std::asin(std::clamp(sd, -1.0, 1.0)) / kDegre;
}

// The dates of the progressed lunar phases (553).
bool EstPhasesProgressees(int16_t c) { return AS::DansClasseCommande("phases-progressees", c); }

// The aspectarians of the directions and progressions (technique B) and the heliocentric ones.
bool EstTechniqueB(int16_t c) { return AS::DansClasseCommande("transits-technique-b", c); }
bool EstHelio(int16_t c) { return AS::DansClasseCommande("aspectarian-helio", c); }
bool EnTempsEphemerides(int16_t c);
// The converse transits: the sky as far before the birth as the date is after it. The transit
// aspectarians asked as a converse table in their settings dialog are searched so too (the
// converse transits are their backward forms); those of the progressions turn their time key over.
bool EstMiroir(int16_t c)
{
    if (AS::DansClasseCommande("transits-converses", c)) return true;
    if (!AS::DansClasseCommande("option-arriere-tableau", c) || EnTempsEphemerides(c)) return false;
    const Restaurer<int16_t> carte(CommandeCarte);
    CommandeCarte = c;
    return SphereLocale::Interne::EtatOptionRecherche(c);
}
double Miroir(double jour) { return 2 * JourJulienSlot[0] - jour; }
// Against the points of the natal chart (slot 0) rather than among the moving points.
bool ContreNatal(int16_t c) { return AS::DansClasseCommande("transits-contre-natal", c); }
// The searches that run in the ephemeris time of their technique. The solar arc (408) moves the
// natal points by the arc of the date itself: it runs in the calendar.
bool EnTempsEphemerides(int16_t c) { return DAT1::EnTempsDirige(c) && c != 408; }

int16_t SlotPoints(int16_t commande)
{
    if (EstTechniqueB(commande)) return 16;
    switch (commande) {
    case 186: case 400: case 405: case 457: case 522: case 596: return 19;
    case 601: case 602: return 100;
    default: return 15;
    }
}

int16_t SlotAspects(int16_t commande)
{
    if (EstTechniqueB(commande)) return 38;
    switch (commande) {
    case 181: return 39;
    case 591: return 34;
    case 601: case 602: return 99;
    default: return 37;
    }
}

// The positions of the event flags of the aspectarian panels (A transits, B directions) in the
// date-search flag string.
struct PositionsDrapeaux {
    int cuspes, signes, stations, declinaisonNulle, declinaisonObliquite, declinaisonsExtremes, latitude, distances,
        vitesses, vitesseNulle, zonesRetrogrades;
};
constexpr PositionsDrapeaux kDrapeauxA{9, 14, 19, 22, 23, 24, 28, 30, 32, 34, 36};
constexpr PositionsDrapeaux kDrapeauxB{10, 15, 20, 25, 26, 27, 29, 31, 33, 35, 37};
const PositionsDrapeaux& Drapeaux(int16_t commande) { return EstTechniqueB(commande) ? kDrapeauxB : kDrapeauxA; }

}  // namespace

int16_t SlotPointsTransits(int16_t commande) { return SlotPoints(commande); }
int16_t SlotAspectsTransits(int16_t commande) { return SlotAspects(commande); }
int PositionDrapeauTransits(int16_t commande, bool stations)
{
    return stations ? Drapeaux(commande).stations : Drapeaux(commande).signes;
}

const DatesPreparees& StationsPreparees()
{
    // Read once, and again only when the file found in the data folders changes.
    static DatesPreparees stations;
    static QString chemin;
    static QDateTime modifie;
    const QString trouve = GestFichiers::TrouverFichierDonnees(QStringLiteral("DR.dat"));
    const QDateTime date = trouve.isEmpty() ? QDateTime() : QFileInfo(trouve).lastModified();
    if (trouve != chemin || date != modifie) {
        stations = DatesPreparees::Lire(trouve);
        if (!stations.erreur.isEmpty()) qCInfo(lcTransits) << stations.erreur;
        chemin = trouve;
        modifie = date;
    }
    return stations;
}

void EffacerOptionsDates()
{
    QString& s = OptStr[30];
    if (s.size() < 40) s = s.leftJustified(40, u'0');
    for (int p : {9, 14, 19, 30, 32, 34, 22, 23, 24, 28, 36, 38, 39, 40}) s[p - 1] = u'0';
}

bool EstRechercheTransitsConstruite(int16_t commande)
{
    return AS::DansClasseCommande("recherche-transits-construite", commande);
}

bool PeriodeTransits(int16_t commande, double& debut, double& fin)
{
    if (!EnTempsEphemerides(commande)) {
        if (commande != 408) return DAT1::PeriodeRecherche(commande, CommandePrecedente, false, debut, fin);
        debut = JourJulienSlot[1];
        fin = debut + DAT1::DureeRecherche(commande, CommandePrecedente) * 365.24219647;
        return true;
    }
    // The directions run in the ephemeris time of their technique: the calendar period from the
    // date of slot 1 is turned into that time at both ends (backwards for the converse ones).
    const double calendrier = JourJulienSlot[1];
    const double duree = DAT1::DureeRecherche(commande, CommandePrecedente) * 365.24219647;
    const int16_t garde = CommandeCarte;
    CommandeCarte = commande;
    bool versTechnique = true;
    double a = calendrier, b = calendrier + duree;
    const double ea = Symboliques::GetCleTemps(false, versTechnique, a);
    versTechnique = true;
    const double eb = Symboliques::GetCleTemps(false, versTechnique, b);
    CommandeCarte = garde;
    debut = std::min(ea, eb);
    fin = std::max(ea, eb);
    return true;
}

std::vector<EnregistrementDate> ConjonctionsSoleil(double debut, double fin, const FonctionMobiles& positions,
                                                  const FonctionArret& arret, const FonctionAvancement& avancement)
{
    ParametresTransits q;
    q.arret = arret;
    q.avancement = avancement;
    q.commande = 591;
    q.debut = debut;
    q.fin = fin;
    q.mobiles = {0, 2, 3};
    q.aspects = {1};
    q.mode = 1;
    q.pas = PasTransits(q.mobiles, 0, false);
    const ResultatTransits r = ChercherTransits(q, positions);
    std::vector<EnregistrementDate> conjonctions;
    for (EnregistrementDate e : r.enregistrements) {
        if (e.evenement != 1) continue;
        // The planet is the record's point, the Sun the other; Mercury with Venus is no
        // conjunction with the Sun.
        if (e.Mobile() == 0) {
            std::swap(e.mobile, e.cible);
            std::swap(e.position1, e.position2);
        }
        if (e.Cible() != 0 || (e.Mobile() != 2 && e.Mobile() != 3)) continue;
        conjonctions.push_back(e);
    }
    return conjonctions;
}

double RetourSolaireEnVigueur(double jour)
{
    const double natal = LongitudePoint[0][0];
    if (natal == kSansValeur || !std::isfinite(natal)) return jour;
    // Slot 3 is lent for the search, with the settings of the natal chart.
    const GardeSlotCalcul garde(3);
    ASTHEME::Interne::CopierSlotCalcul(0, 3);
    SlotCourant = 3;
    // The Newton search meets the return nearest its start (the Sun is never more than half a
    // year from its longitude there); a return after the date gives the one a year before.
    double retour = ASTHEME::ChercherDateSoleil(0, jour, natal);
    for (int i = 0; i < 2 && retour > jour; ++i) retour = ASTHEME::ChercherDateSoleil(0, retour - 365.2422, natal);
    return retour;
}

int16_t SlotCiblesFixes(int16_t commande) { return commande == 401 ? int16_t(3) : int16_t(0); }

std::vector<EnregistrementDate> ConjonctionsPlanetes(double debut, double fin, const std::function<bool()>& arret)
{
    const GardeSlotCalcul prete(2);
    const Restaurer<int16_t> commande(CommandeCarte);
    CommandeCarte = 591;
    LongitudeLieuSlot[2] = LongitudeLieuSlot[1];
    LatitudeLieuSlot[2] = LatitudeLieuSlot[1];
    JourJulienSlot[2] = debut;
    SlotCourant = 2;
    ASTHEME::CalculerTheme(JourJulienSlot[2], 0);
    ParametresTransits q;
    q.commande = 591;
    q.debut = debut;
    q.fin = fin;
    q.mobiles = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    q.aspects = {1};
    q.mode = 1;
    q.pas = PasTransits(q.mobiles, 0, false);
    q.arret = arret;
    const ResultatTransits r = ChercherTransits(q, PositionsMobilesSlot2(q.mobiles));
    std::vector<EnregistrementDate> conjonctions;
    for (const EnregistrementDate& e : r.enregistrements)
        if (e.evenement == 1 && e.Mobile() >= 0 && e.Mobile() <= 9 && e.Cible() >= 0 && e.Cible() <= 9)
            conjonctions.push_back(e);
    std::stable_sort(conjonctions.begin(), conjonctions.end(),
                     [](const EnregistrementDate& a, const EnregistrementDate& b) { return a.date1 < b.date1; });
    return conjonctions;
}

namespace {
// Prepared conjunctions written whole to the general aspectarian file "AspectaGen.tmp" of the
// temporary folder; without a temporary folder (a tool run outside the program) nothing is written.
void EcrireAspectaGen(const std::vector<EnregistrementDate>& conjonctions, QString& erreur)
{
    if (DossierTemp.isEmpty()) return;
    if (!DAT1::EcrireFichierDates(DossierTemp + QStringLiteral("AspectaGen.tmp"), conjonctions, erreur))
        qCInfo(lcTransits) << erreur;
}
}  // namespace

std::vector<EnregistrementDate> GenererAspectaGen(double reference, QString& erreur, const std::function<bool()>& arret)
{
    const std::vector<EnregistrementDate> r = ConjonctionsPlanetes(reference - 365.24219647 - 1, reference + 1, arret);
    EcrireAspectaGen(r, erreur);
    return r;
}

namespace {
// Under start code 998 the searches step twice the time advance of the tools palette.
double PasImpose() { return CodeDemarrage == 998 ? 2 * ASTHEME::Interne::GetPasAvanceTemps() : 0.0; }
}  // namespace

bool CalculerPasRecherche(int16_t commande, double& debut, double& fin, double& pas)
{
    std::vector<int16_t> choisis;
    for (int16_t p = 0; p <= 46; ++p)
        if (FC::PointSelectionne(true, 1, p, 2)) choisis.push_back(p);
    pas = commande == 404 ? 0.5
                          : PasTransits(choisis, OptInt[54], false, EstHelio(commande),
                                        I8::PointsHorairesAffiches(1, 2), PasImpose());
    return PeriodeTransits(commande, debut, fin);
}

FonctionMobiles PositionsMobilesSlot2(const std::vector<int16_t>& mobiles)
{
    return [mobiles](double jour, const std::vector<int>& indices, std::vector<Coordonnees>& sortie) {
        const GardeSlotCourant garde(2);
        double se = 0, ce = 1;
        bool obliquite = false;
        // Sun to Pluto in one pass (the time terms, elements and nutation of the date once).
        std::array<bool, 10> planetes{};
        int nombre = 0;
        if (CommandeCarte != 408)
            for (int i : indices)
                if (const int16_t p = mobiles[size_t(i)]; p >= 0 && p <= 9) {
                    planetes[size_t(p)] = true;
                    ++nombre;
                }
        if (nombre > 1) {
            JourJulienCalculSlot[2] = jour;
            CANEW::CalculerPositionsPlanetes(jour, planetes);
        } else {
            planetes.fill(false);
        }
        for (int i : indices) {
            const int16_t p = mobiles[size_t(i)];
            Coordonnees& c = sortie[size_t(i)];
            double lonTropicale = 0, latitude = 0;
            // The angles, and every point of the solar arc: the natal point moved by the arc.
            if (EstAngleMobile(p) || CommandeCarte == 408) {
                double l = 0, v = 0;
                AutresCalAstronomie::CalculerPointDirige(p, jour, l, v);
                if (l == kSansValeur) {
                    c.fill(kSansPosition);
                    continue;
                }
                c = {l, 0, 0, 0, v};
                lonTropicale = (l + AyanamsaSlot[2]) * kDegre;
            } else {
                const int16_t q = p == 13 ? 12 : p;
                if (!(p <= 9 && planetes[size_t(p)])) {
                    JourJulienCalculSlot[2] = jour;
                    double j = jour;
                    int16_t point = q, mode = 0;
                    CANEW::CalculerPositions(j, point, mode);
                }
                double l = LongitudePoint[2][size_t(q)];
                if (l == kSansValeur) {
                    c.fill(kSansPosition);
                    continue;
                }
                const double decalage = p == 13 ? M_PI : 0.0;
                const float v = VitessePoint[2][size_t(q)];
                latitude = p == 13 ? -LatitudePoint[2][size_t(q)] : LatitudePoint[2][size_t(q)];
                lonTropicale = LongitudeTropicalePoint[2][size_t(q)] + decalage;
                c = {std::fmod((l + decalage) / kDegre + 720.0, 360.0), 0, latitude / kDegre,
                     double(DistancePoint[2][size_t(q)]), v == float(kSansValeur) ? 0.0 : v / kDegre};
            }
            if (!obliquite) {
                // The true obliquity of the date, as the chart calculation has just set it.
                const double epsilon = ObliquiteSlot[2] != 0 ? ObliquiteSlot[2] : Nutation::GetObliquiteVraie(jour);
                se = std::sin(epsilon);
                ce = std::cos(epsilon);
                obliquite = true;
            }
            c[1] = DeclinaisonRecherche(lonTropicale, latitude, se, ce);
        }
    };
}

namespace {
// The longitude (degrees), latitude (radians) and speed (degrees a day) of a point computed in
// slot 2 at a day; false without a position.
bool PointSlot2(double jour, int16_t point, double& longitude, double& vitesse)
{
    JourJulienCalculSlot[2] = jour;
    double j = jour;
    int16_t p = point, mode = 0;
    CANEW::CalculerPositions(j, p, mode);
    const double l = LongitudePoint[2][size_t(point)];
    if (l == kSansValeur || !std::isfinite(l)) return false;
    longitude = std::fmod(l / kDegre + 720.0, 360.0);
    const float v = VitessePoint[2][size_t(point)];
    vitesse = v == float(kSansValeur) ? 0.0 : v / kDegre;
    return true;
}
}  // namespace

FonctionMobiles PositionsPhasesLunaires(const std::vector<int16_t>& mobiles)
{
    return [mobiles](double jour, const std::vector<int>& indices, std::vector<Coordonnees>& sortie) {
        const GardeSlotCourant garde(2);
        double lune = 0, vLune = 0;
        const bool avecLune = PointSlot2(jour, 1, lune, vLune);
        for (int i : indices) {
            Coordonnees& c = sortie[size_t(i)];
            // Point 0: the Moon from the Sun; point 1: the Moon from the north node.
            double autre = 0, vAutre = 0;
            if (!avecLune || !PointSlot2(jour, mobiles[size_t(i)] == 0 ? int16_t(0) : int16_t(12), autre, vAutre)) {
                c.fill(kSansPosition);
                continue;
            }
            c = {std::fmod(lune - autre + 720.0, 360.0), 0, 0, 0, vLune - vAutre};
        }
    };
}

void EnregistrementPhaseProgressee(EnregistrementDate& e)
{
    const int16_t code = e.evenement;
    // A pair: the phase met by the Moon's distance from the node.
    if (code > 0) {
        if (e.Cible() == 0 && e.Mobile() == 1) {
            e.cible = {49, 48, 0, 0, 0, 0, 0, 0};
            e.mobile = {49, 60, 0, 0, 0, 0, 0, 0};
        }
        return;
    }
    if (code < -34 || code > -23) return;
    // An angle from the Moon entering a twelfth of the circle: the aspect of that twelfth to the
    // first one (0 conjunction, 30 semi-sextile ... 180 opposition ... 330 semi-sextile).
    const int k = code + 34;
    const int16_t aspect = int16_t(k <= 6 ? k + 1 : 13 - k);
    const int16_t second = e.Mobile();
    const int16_t premier = second == 0 ? int16_t(1) : (second == 1 ? int16_t(12) : e.Cible());
    e.evenement = aspect;
    e.cible = {int16_t(premier + 48), 0, 0, 0, 0, 0, 0, 0};
    e.genre = 1;   // an exact aspect, whatever the motion
    const double angle = 30.0 * k;
    e.second = float(angle);
    e.valeur = float(std::fmod(720.0 - angle, 360.0));
    e.DefinirLibelle(QString::number(angle, 'g', 6));
    // The two points at the moment: the second point first, then the point it is measured from.
    const GardeSlotCourant garde(2);
    double l = 0, v = 0;
    const int16_t pointSecond = second == 0 ? int16_t(0) : int16_t(1);
    const int16_t pointPremier = second == 0 ? int16_t(1) : int16_t(12);
    if (PointSlot2(e.date1, pointSecond, l, v)) e.position1 = l * kDegre;
    if (PointSlot2(e.date1, pointPremier, l, v)) e.position2 = l * kDegre;
}

namespace {
// The progressed date of a day: its time key under the current command.
double DateProgressee(double jour)
{
    bool versTechnique = true;
    return Symboliques::GetCleTemps(false, versTechnique, jour);
}
}  // namespace

bool PointProgressable(int16_t code) { return (code >= 0 && code <= 16) || EstAngleMobile(code); }

FonctionMobiles PositionsProgressions(const std::vector<int16_t>& mobiles, const std::vector<PointFixe>& fixes)
{
    const FonctionMobiles ciel = PositionsMobilesSlot2(mobiles);
    const size_t n = mobiles.size();
    std::vector<int16_t> codes;
    for (const PointFixe& f : fixes) codes.push_back(f.code);
    return [ciel, n, codes](double jour, const std::vector<int>& indices, std::vector<Coordonnees>& sortie) {
        static thread_local std::vector<int> duCiel;
        duCiel.clear();
        bool progresses = false;
        for (int i : indices) {
            if (size_t(i) < n) duCiel.push_back(i);
            else progresses = true;
        }
        if (!duCiel.empty()) ciel(jour, duCiel, sortie);
        if (!progresses) return;
        const double date = DateProgressee(jour);
        const GardeSlotCourant garde(3);
        for (int i : indices) {
            if (size_t(i) < n) continue;
            double l = 0, v = 0;
            AutresCalAstronomie::CalculerPointDirige(codes[size_t(i) - n], date, l, v);
            sortie[size_t(i)][0] = l == kSansValeur || !std::isfinite(l) ? kSansPosition : std::fmod(l + 360.0, 360.0);
        }
    };
}

std::vector<double> CuspesProgressees(double jour)
{
    const GardeSlotCourant garde(3);
    // The houses of the progressed moment, its time of day included.
    JourJulienSlot[3] = DateProgressee(jour);
    SphereLocale::CalculerMaisonsDate(OptInt[1], 3, JourJulienSlot[3]);
    return CuspesRecherche(3);
}

std::vector<double> CuspesRecherche(int16_t slot)
{
    const int16_t nombre = SystemeMaisonsSlot[slot] == 18 ? 8 : 12;
    std::vector<double> cuspes;
    for (int16_t i = 0; i < nombre; ++i)
        cuspes.push_back(std::fmod(SphereLocale::GetCuspe(false, i, slot) / kDegre + 720.0, 360.0));
    return cuspes;
}

ParametresTransits ParametresCommande(int16_t commande)
{
    ParametresTransits p;
    p.commande = commande;
    PeriodeTransits(commande, p.debut, p.fin);
    // The converse transits search the sky of the period mirrored about the birth.
    if (EstMiroir(commande)) {
        const double debut = Miroir(p.fin), fin = Miroir(p.debut);
        p.debut = debut;
        p.fin = fin;
    }
    // The thirty lunar days: command 522, or the transits aspectarian that its menu item runs.
    const bool lunaires = commande == 522 || (commande == 113 && CommandePrecedente == 522);
    if (lunaires) p.fin += 1;
    // The list of the pairs of points takes in half a tropical year before and after the period.
    if (SortieRecherche == 6) {
        constexpr double kDemiAnnee = 365.24219647 / 2;
        p.debut -= kDemiAnnee;
        p.fin += kDemiAnnee;
    }

    const QString& choix = OptStr[size_t(SlotPoints(commande))];
    const bool natal = ContreNatal(commande);
    const PositionsDrapeaux& d = Drapeaux(commande);
    // The angles move against the natal chart only; in the ephemeris time of the directions the
    // sky's angles would turn with the day of the ephemeris, not as the directed angles do: they
    // are left out there.
    const bool angles = natal && !EnTempsEphemerides(commande);
    // The solar arc moves natal places, which the natal chart may have to compute first.
    const bool symbolique = AS::DansClasseCommande("recherche-symbolique", commande);
    for (int16_t q = 0; q <= 22 && q < choix.size(); ++q)
        if (choix.at(q) == u'2' && q != 17 && q != 18 && (angles || !EstAngleMobile(q)) &&
            (!symbolique || DAT1::NatalDuMobileSymbolique(q)))
            p.mobiles.push_back(q);
    if (lunaires) p.mobiles = {0, 1};
    // The cycle of two planets: the pair of the cycle, the smaller first (the options keep that
    // order, which the table reads), aspects only.
    const bool cycle = commande == 181;
    if (cycle) {
        if (OptInt[84] > OptInt[85]) std::swap(OptInt[84], OptInt[85]);
        p.mobiles = {OptInt[84], OptInt[85]};
    }

    // The progressed lunar phases: the phase (the Moon from the Sun) and the Moon from the node, as
    // moving points 0 and 1, their pairs tested on the values folded to 0..180 degrees.
    const bool phases = EstPhasesProgressees(commande);
    if (phases) {
        p.mobiles = {0, 1};
        p.pairesRepliees = true;
    }

    const int16_t index = SlotAspects(commande);
    p.aspects = Codes(ASP::GetChaineAspectsActifs(1, true, index, QStringLiteral(" ")));
    p.aspectsDeclinaison = Codes(ASP::GetChaineAspectsActifs(2, true, index, QStringLiteral(" ")));
    for (int16_t i = 0; i < 14; ++i) {
        const int16_t code = GestionOptions::NumeroAspProgrammable(i);
        if (std::find(p.aspects.begin(), p.aspects.end(), code) != p.aspects.end())
            p.programmables.emplace_back(code, double(GestionOptions::GetValAspProgrammable(i)));
    }
    p.mode = (lunaires || cycle) ? 1 : DAT1::ModeCiblesCommande(commande);
    if (p.mode < 1 || p.mode > 4) p.mode = 1;
    // Without an aspect in longitude there is no orb to enter nor to leave: the targets are the
    // exact ones, and nothing is said of the first day unless the retrogrades are asked for it.
    if (p.aspects.empty()) p.mode = 1;
    const int16_t cibles = SlotCiblesFixes(commande);
    const int16_t slotPremier = natal ? cibles : 2;
    p.orbe = [slotPremier](int16_t code, int16_t a, int16_t b) {
        AspectCourant = code;
        return double(ASP::CalculerOrbePaire(true, a, slotPremier, b, 2));
    };
    // The false (sign-based) aspects of start code 285, with their coefficient of dissociate orbs.
    if (ASP::EstFauxAspectsActifs() && OptInt2[251] != 100) p.fauxAspects = OptInt2[251] / 100.0;
    p.orbeAmas = OptInt2[26] / 10.0;
    p.groupeUnique = CodeDemarrage == 108;
    p.orbeAmasDeclinaison = OptInt2[25] / 10.0;

    // The cycle of two planets searches their aspects alone. A heliocentric sky (the heliocentric
    // aspectarians, whose moving chart the search centres on the Sun) has no houses, stations nor
    // events of distance, speed, latitude or declination searched: its sign ingresses only.
    const bool helio = EstHelio(commande) || CentreSlot[2] == 1;
    const auto drapeau = [cycle, helio](int position) { return !cycle && !helio && Drapeau(position); };
    p.entreesMaisons = natal && drapeau(d.cuspes);
    p.entreesSignes = !cycle && Drapeau(d.signes);
    p.stations = drapeau(d.stations);
    p.declinaisonNulle = drapeau(d.declinaisonNulle);
    p.declinaisonObliquite = drapeau(d.declinaisonObliquite);
    p.declinaisonsExtremes = drapeau(d.declinaisonsExtremes);
    p.latitudeNulle = drapeau(d.latitude);
    p.distancesExtremes = drapeau(d.distances);
    p.vitessesExtremes = drapeau(d.vitesses);
    p.vitesseNulle = drapeau(d.vitesseNulle);
    p.joursLunaires = lunaires;
    p.zonesRetrogrades = drapeau(d.zonesRetrogrades);
    if (p.zonesRetrogrades) {
        p.stationsPreparees = &StationsPreparees();
        p.ayanamsa = AyanamsaDuZodiaque();
        // Under start code 324 the zones are widened by the orb of the stelliums in longitude.
        p.zonesElargies = CodeDemarrage == 324;
        p.orbeZones = OptInt2[26];
        p.etatsZones = p.zonesElargies && SortieRecherche == 1;
    }
    p.conjonctionsPreparees = (commande == 113 || commande == 595) && drapeau(38);

    // Under start code 356 the pairs of moving points are also met at their natal separation
    // (code 80 among the aspects).
    if (CodeDemarrage == 356 && std::find(p.aspects.begin(), p.aspects.end(), int16_t(80)) != p.aspects.end())
        for (int16_t q : p.mobiles) {
            const double l = LongitudePoint[0][size_t(q == 13 ? 12 : q)];
            const bool connue = l != kSansValeur && std::isfinite(l);
            p.separationsNatales.push_back(connue ? std::fmod(l / kDegre + (q == 13 ? 180.0 : 0.0) + 720.0, 360.0)
                                                  : kSansPosition);
        }
    // The transits to the progressions: the natal points move with the progressed date.
    p.fixesMobiles = AS::DansClasseCommande("transits-progressions", commande);
    if (natal) {
        // The declinations of the chart aimed at, under its own obliquity.
        const double epsilon =
            ObliquiteSlot[cibles] != 0 ? ObliquiteSlot[cibles] : Nutation::GetObliquiteVraie(JourJulienSlot[cibles]);
        const QString& choixNatal = OptStr[9];
        for (int16_t code = 0; code <= 46 && code < choixNatal.size(); ++code) {
            if (choixNatal.at(code) != u'2') continue;
            if (p.fixesMobiles && !PointProgressable(code)) continue;
            const double l = LongitudePoint[cibles][size_t(code)];
            if (l == kSansValeur || !std::isfinite(l)) continue;
            PointFixe f;
            f.code = code;
            const double latitude = LatitudePoint[cibles][size_t(code)];
            const double tropicale = LongitudeTropicalePoint[cibles][size_t(code)];
            const double declinaison =
                latitude == kSansValeur || tropicale == kSansValeur || !std::isfinite(latitude + tropicale)
                    ? kSansPosition
                    : DeclinaisonRecherche(tropicale, latitude, std::sin(epsilon), std::cos(epsilon));
            f.c = {std::fmod(l / kDegre + 720.0, 360.0), declinaison, latitude / kDegre,
                   double(DistancePoint[cibles][size_t(code)]), double(VitessePoint[cibles][size_t(code)]) / kDegre};
            p.fixes.push_back(f);
        }
        p.cuspes = CuspesRecherche(cibles);
    }

    const bool reduit = std::any_of(p.aspects.begin(), p.aspects.end(),
                                    [](int16_t c) { return c == 9 || c == 16 || c == 19 || c == 24; }) ||
                        std::find(p.aspectsDeclinaison.begin(), p.aspectsDeclinaison.end(), 8) !=
                            p.aspectsDeclinaison.end() ||
                        p.distancesExtremes || p.vitessesExtremes || p.declinaisonsExtremes ||
                        p.declinaisonObliquite || lunaires;
    p.pas = PasTransits(p.mobiles, OptInt[54], reduit, EstHelio(commande), I8::PointsHorairesAffiches(1, 2),
                        PasImpose());
    // The Moon's parallax makes its declination jagged: its extremes and its reaching the
    // obliquity take a quarter of the halved step.
    if (reduit && !EstHelio(commande) && GestionOptions::ParallaxeActive() &&
        (p.declinaisonsExtremes || p.declinaisonObliquite))
        p.pas = std::max(p.pas / 4, 0.01);
    const bool antiscia =
        std::any_of(p.aspects.begin(), p.aspects.end(), [](int16_t c) { return c == 33 || c == 34; });
    if (!reduit && !EstHelio(commande) && antiscia)
        p.pas = std::max(p.pas / 4, 0.01);
    p.obliquite = [](double jour) { return Nutation::GetObliquiteVraie(jour) / kDegre; };
    p.horaire = CommandePrecedente == 339;
    return p;
}

bool SpanEphemerides(double& debut, double& fin)
{
    bool trouve = false;
    for (int corps = 0; corps <= 9; ++corps) {
        const EnteteCorpsEphemeride& e = EnteteEphemerides.Corps[0][size_t(corps)];
        if (e.Pas <= 0) continue;
        debut = trouve ? std::max(debut, e.Debut) : e.Debut;
        fin = trouve ? std::min(fin, e.Fin) : e.Fin;
        trouve = true;
    }
    return trouve;
}

namespace {
// The records of the eclipses being searched for a transit search; none outside such a search.
std::vector<EnregistrementDate>* g_eclipses = nullptr;
}  // namespace

void EnregistrerEclipse(double jour, int16_t point1, int16_t point2, int16_t genre, const QString& libelle,
                        double position, double valeur2, int16_t code)
{
    if (!g_eclipses) return;
    EnregistrementDate e;
    e.date1 = e.date2 = jour;
    e.mobile[0] = int16_t(point1 + 48);
    e.cible[0] = int16_t(point2 + 48);
    e.genre = uint8_t(genre + 1);
    e.commande = CommandeCarte;
    e.evenement = code;
    // The label's mark "¤" stands for no angle.
    e.valeur = 0;
    e.second = float(valeur2);
    e.DefinirLibelle(libelle);
    e.position1 = e.position2 = position;
    g_eclipses->push_back(e);
}

std::vector<EnregistrementDate> ChercherEclipsesPeriode(double debut, double fin)
{
    std::vector<EnregistrementDate> r;
    g_eclipses = &r;
    struct Fin {
        ~Fin() { g_eclipses = nullptr; }
    } fin_;
    Eclipse::ChercherEclipses(true, 0, debut, fin);
    return r;
}

namespace {
// The records of the aspects in orb at the start, while AspectsEnOrbeAuDebut runs.
struct EnOrbeAuDebut {
    std::vector<EnregistrementDate>* sortie = nullptr;
    double jour = 0;
    int16_t commande = 0;
};
EnOrbeAuDebut g_enOrbe;
}  // namespace

void EnregistrerAspectRecherche(int16_t code, const QString& libelle, double positionA, double positionB,
                                double valeur, int16_t premier, int16_t second)
{
    if (!g_enOrbe.sortie) return;
    EnregistrementDate r;
    r.date1 = r.date2 = g_enOrbe.jour;
    r.cible[0] = int16_t(premier + 48);
    r.mobile[0] = int16_t(second + 48);
    r.genre = 1;
    r.commande = g_enOrbe.commande;
    r.evenement = code;
    QString texte = libelle;
    // A label ending in "#" takes the angle the aspect finder left for the aspect.
    if (texte.endsWith(u'#')) texte.chop(1);
    r.valeur = FC::Normaliser360Simple(AngleAspectCourant);
    r.second = float(valeur);
    texte = (QStringLiteral("    ") + texte).right(4);
    for (int i = 0; i < 4; ++i) r.libelle[size_t(i)] = char(texte.at(i).toLatin1());
    r.position1 = positionA;
    r.position2 = positionB;
    g_enOrbe.sortie->push_back(r);
}

std::vector<EnregistrementDate> AspectsEnOrbePoint(int16_t commande, const std::vector<int16_t>& aspects,
                                                  int16_t point, double longitude, double vitesse, double date)
{
    std::vector<EnregistrementDate> r;
    if (aspects.empty() || point < 0 || point > 46 || !std::isfinite(longitude) || longitude == kSansValeur)
        return r;
    const GardeSlotCourant garde;
    const Restaurer<bool> recherche(RechercheDatesActive);
    const Restaurer<int16_t> precedente(CommandePrecedente);
    const Restaurer<std::vector<int16_t>> codes(::AspectsRecherche);
    const Restaurer<double> position(LongitudePoint[2][size_t(point)]);
    const Restaurer<float> vitessePoint(VitessePoint[2][size_t(point)]);
    const int16_t paire[2] = {SlotsAspects[0], SlotsAspects[1]};
    const int16_t courant = AspectCourant;
    const float angle = AngleAspectCourant;
    RechercheDatesActive = true;
    // A search run for another command (the author study's forecast) keeps that command, whose
    // pairs the aspect finder keeps, and names the pair of slots itself.
    if (ASP::GenreRechercheDates(CommandePrecedente) == 0) {
        SlotsAspects[0] = 2;
        SlotsAspects[1] = AS::DansClasseCommande("aspectarian-point-mobile", commande) ? int16_t(2)
                                                                                          : SlotCiblesFixes(commande);
    } else {
        CommandePrecedente = commande;
    }
    ::AspectsRecherche = aspects;
    LongitudePoint[2][size_t(point)] = FC::Normaliser360(longitude) * kDegre;
    if (vitesse != kSansValeur && std::isfinite(vitesse)) VitessePoint[2][size_t(point)] = float(vitesse * kDegre);
    g_enOrbe = {&r, date, commande};
    SlotCourant = 2;
    int16_t mode = -22, choix = int16_t(point + 1);
    ASP::CalculerAspectsThemes(mode, choix);
    g_enOrbe = {};
    // The aspect finder gives each pair with the first point's place first; the search's own
    // records give the moving point's place first. Against a fixed chart the moving point is the
    // record's moving point, whichever order the finder gives the pair in; the moving points among
    // themselves keep its order, each with its own place first.
    const bool mobilesEntreEux = AS::DansClasseCommande("aspectarian-point-mobile", commande);
    for (EnregistrementDate& e : r)
        if (!mobilesEntreEux && e.Mobile() != point && e.Cible() == point) std::swap(e.mobile[0], e.cible[0]);
        else std::swap(e.position1, e.position2);
    SlotsAspects[0] = paire[0];
    SlotsAspects[1] = paire[1];
    AspectCourant = courant;
    AngleAspectCourant = angle;
    return r;
}

namespace {
// The calendar date of a date of the sky searched: the directions turned back from the ephemeris
// time of their technique, the converse transits from the mirrored sky.
double DateCalendrier(int16_t commande, double jour)
{
    if (EnTempsEphemerides(commande)) return DAT1::DateDeTempsDirige(commande, jour);
    return EstMiroir(commande) ? Miroir(jour) : jour;
}
}  // namespace

std::vector<EnregistrementDate> AspectsEnOrbeAuDebut(int16_t commande, const ParametresTransits& p)
{
    std::vector<EnregistrementDate> r;
    if (!(p.mode == 2 || p.mode == 3 || OptInt[103] == 1)) return r;
    // The first date in the calendar: the end of the sky searched for the techniques that run
    // backwards and for the converse transits.
    const double premier = DateCalendrier(commande, p.fin) < DateCalendrier(commande, p.debut) ? p.fin : p.debut;
    const GardeSlotCourant garde;
    SlotCourant = 2;
    JourJulienSlot[2] = premier;
    ASTHEME::CalculerTheme(JourJulienSlot[2], 0);
    // What holds for each moving point at the first date: its state of motion, its sign and its
    // natal house, as asked, beside the aspects already in orb.
    const std::vector<double> cuspes = p.entreesMaisons ? CuspesRecherche(0) : std::vector<double>{};
    const std::vector<DX::AspectRecherche> sansAspects;
    DAT1::Enregistreur etats(sansAspects, {}, commande);
    etats.limite = std::numeric_limits<int32_t>::max();
    const bool etatsDemandes = OptInt[103] == 1 || p.mode == 2 || SortieRecherche == 1 || SortieRecherche == 4;
    // The moving points where the search itself puts them (the solar arc moves the natal points).
    std::vector<int> indices(p.mobiles.size());
    std::iota(indices.begin(), indices.end(), 0);
    std::vector<Coordonnees> places(p.mobiles.size());
    PositionsMobilesSlot2(p.mobiles)(premier, indices, places);
    // A search aiming at another chart than the natal one (the natal points progressed to the first
    // date for the transits to the progressions, the solar return for the progressions on it) has
    // the aspect finder measure against that chart's places, lent the natal slot for the look;
    // only the search's own targets are kept.
    const Restaurer<std::decay_t<decltype(LongitudePoint[0])>> natales(LongitudePoint[0]);
    const Restaurer<bool> slotNatal(ForcerSlotNatal);
    const bool autreTheme = p.fixesMobiles || SlotCiblesFixes(commande) != 0;
    std::vector<int16_t> ciblesPretees;
    if (autreTheme && !p.aspects.empty()) {
        ForcerSlotNatal = true;
        const size_t n = p.mobiles.size();
        std::vector<Coordonnees> fixes(n + p.fixes.size());
        if (p.fixesMobiles) {
            std::vector<int> rangs(p.fixes.size());
            std::iota(rangs.begin(), rangs.end(), int(n));
            PositionsProgressions(p.mobiles, p.fixes)(premier, rangs, fixes);
        } else {
            for (size_t k = 0; k < p.fixes.size(); ++k) fixes[n + k] = p.fixes[k].c;
        }
        for (size_t k = 0; k < p.fixes.size(); ++k) {
            const double l = fixes[n + k][0];
            LongitudePoint[0][size_t(p.fixes[k].code)] = l == kSansPosition ? kSansValeur : l * kDegre;
            ciblesPretees.push_back(p.fixes[k].code);
        }
    }
    const bool mobilesEntreEux = AS::DansClasseCommande("aspectarian-point-mobile", commande);
    const auto cibleRetenue = [&](const EnregistrementDate& e) {
        return !autreTheme || std::find(ciblesPretees.begin(), ciblesPretees.end(), e.Cible()) != ciblesPretees.end();
    };
    for (size_t i = 0; i < p.mobiles.size(); ++i) {
        const int16_t m = p.mobiles[i];
        const double l = places[i][0];
        if (l == kSansPosition || !std::isfinite(l)) continue;
        const double vitesse = places[i][4] == kSansPosition ? 0.0 : places[i][4];
        const bool stations = p.stations && EstPointAvecStations(m, commande, OptInt[54]) &&
                              !AS::DansClasseCommande("recherche-symbolique", commande);
        if (etatsDemandes)
            for (const Evenement& e : DAT1::EvenementsAuDebut(m, premier, l, vitesse, stations,
                                                               p.entreesSignes, cuspes, OptInt[103]))
                etats.Enregistrer(e);
        if (p.aspects.empty()) continue;
        // Among the moving points a pair in orb is found from both of its points: listed once. Against
        // a fixed chart the moving Sun on the fixed Mercury and the moving Mercury on the fixed Sun
        // are two pairs.
        for (const EnregistrementDate& e : AspectsEnOrbePoint(commande, p.aspects, m, l, vitesse, premier)) {
            const auto meme = [&e](const EnregistrementDate& x) {
                return x.evenement == e.evenement &&
                       std::minmax(x.Mobile(), x.Cible()) == std::minmax(e.Mobile(), e.Cible());
            };
            if (cibleRetenue(e) &&
                (!mobilesEntreEux || std::none_of(etats.enregistrements.begin(), etats.enregistrements.end(), meme)))
                etats.enregistrements.push_back(e);
        }
    }
    // All of it dated on the first day: the directions' ephemeris time turned into the calendar
    // (the converse transits are mirrored with the search's own events).
    const double date = EnTempsEphemerides(commande) ? DAT1::DateDeTempsDirige(commande, premier) : premier;
    for (EnregistrementDate& e : etats.enregistrements) e.date1 = e.date2 = date;
    return std::move(etats.enregistrements);
}

bool PreparerTroisiemeNiveau(int16_t commande)
{
    if (!AS::DansClasseCommande("aspectarian-trois-niveaux", commande)) return false;
    const double natal = LongitudePoint[0][0];
    if (natal == kSansValeur || !std::isfinite(natal)) return false;
    const bool retour = SlotCiblesFixes(commande) == 3;
    const double jour = retour ? RetourSolaireEnVigueur(JourJulienSlot[1]) : 0.0;
    const GardeSlotCourant garde;
    const Restaurer<int16_t> remettre(CommandeCarte);
    CommandeCarte = commande;
    // The place of level 3 (the place choice of its entry slot): the return at the place of the
    // search (9); the progressed chart at the birth place (1), or, under start code 360, at the
    // place entered for level 3 itself (11).
    constexpr int16_t kLieuNaissance = 1, kLieuRecherche = 9, kLieuNiveau3 = 11;
    const int16_t choix = retour ? kLieuRecherche : CodeDemarrage == 360 ? kLieuNiveau3 : kLieuNaissance;
    const double longitude3 = LongitudeLieuSlot[3], latitude3 = LatitudeLieuSlot[3];
    ASTHEME::Interne::CopierSlotCalcul(0, 3);
    if (servicesEntree.DefinirChoixLieu) servicesEntree.DefinirChoixLieu(3, choix);
    if (choix == kLieuNiveau3) {
        LongitudeLieuSlot[3] = longitude3;
        LatitudeLieuSlot[3] = latitude3;
    } else {
        const int16_t lieu = retour ? int16_t(1) : int16_t(0);
        if (const auto& copier = ASTHEME::ServicesCalculInstalles().CopierLieuSaisie) copier(lieu, 3);
        LongitudeLieuSlot[3] = LongitudeLieuSlot[size_t(lieu)];
        LatitudeLieuSlot[3] = LatitudeLieuSlot[size_t(lieu)];
    }
    JourJulienSlot[3] = retour ? jour : DateProgressee(JourJulienSlot[1]);
    SlotCourant = 3;
    ASTHEME::CalculerTheme(JourJulienSlot[3], 0);
    // The return's wheel is turned again for its own chart.
    if (retour)
        if (const auto& orienter = ASTHEME::ServicesCalculInstalles().CalculerOrientation) orienter();
    constexpr int16_t kRetourSolaire = 83, kProgressions = 71;
    CommandesNiveaux[3] = retour ? kRetourSolaire : kProgressions;
    SaisiesNiveaux[3] = 3;
    CommandeNiveau3 = CommandesNiveaux[3];
    NombreNiveauxFenetre = 3;
    qCInfo(lcTransits) << "third level" << CommandesNiveaux[3] << "at" << JourJulienSlot[3];
    return true;
}

RechercheTransits LancerRechercheTransits(int16_t commande, const std::function<bool()>& arret)
{
    RechercheTransits r;
    // The natal chart kept seen from the Earth serves the search the dialog set up, and no other.
    const auto oublier = qScopeGuard([] { NatalGeocentriqueForce = false; });
    const GardeSlotCourant garde;
    const Restaurer<int16_t> remettre(CommandeCarte);
    CommandeCarte = commande;
    // The levels the search computes (the moving chart and the third chart) take the centre rules
    // of the command, for the time of the search only: on the Sun for the heliocentric
    // aspectarians, geocentric otherwise, whatever rule the chart shown left on them.
    const Restaurer<decltype(CentreSlot)> centres(CentreSlot);
    CentreSlot[2] = CentreSlot[3] = EstHelio(commande) ? 1 : 0;
    // The natal level and the start of the search take them too.
    const DAT1::ReglesCentreRecherche regles(commande);
    // The progressions on the solar return: the return in force at the start, in slot 3 lent for
    // the search, at the place of the search; its moment is the origin of the time key.
    std::optional<GardeSlotCalcul> retour;
    if (SlotCiblesFixes(commande) == 3) {
        retour.emplace(3);
        const double jour = RetourSolaireEnVigueur(JourJulienSlot[1]);
        ASTHEME::Interne::CopierSlotCalcul(0, 3);
        JourJulienSlot[3] = jour;
        LongitudeLieuSlot[3] = LongitudeLieuSlot[1];
        LatitudeLieuSlot[3] = LatitudeLieuSlot[1];
        SlotCourant = 3;
        ASTHEME::CalculerTheme(JourJulienSlot[3], 0);
        qCInfo(lcTransits) << "solar return in force" << jour;
    }

    // The orb kind 2 of the technique: the fixed orbs of the moving points.
    ChoisirOrbesParPoint(commande);
    ParametresTransits p = ParametresCommande(commande);
    p.arret = arret;
    // The busy window follows the dates searched, at most every 2 seconds: the date, or the chart
    // line searched when the search runs for every chart of a file, and the bar.
    if (ServicesDialogues.MettreAJourAttente) {
        const auto montre = std::make_shared<QElapsedTimer>();
        const int16_t calendrier = CalendrierSlot[1];
        p.avancement = [montre, calendrier](double jour, double fraction) {
            if (montre->isValid() && montre->elapsed() < 2000) return;
            montre->start();
            const QString legende =
                CommandePrecedente == 457 ? LigneCarteCourante : MiseEnForme::FormatDate(2, 4, calendrier, jour);
            ServicesDialogues.MettreAJourAttente(legende, QString(), fraction);
        };
    }
    double debut = 0, fin = 0;
    const double marge = 4 * p.pas + 1;
    if (!SpanEphemerides(debut, fin) || p.debut - marge < debut || p.fin + marge > fin) {
        const int16_t calendrier = CalendrierSlot[1];
        r.message = Ressources::TexteParametres(
            8450, {QStringLiteral("|1"), MiseEnForme::FormatDate(2, 2, calendrier, debut), QStringLiteral("|2"),
                   MiseEnForme::FormatDate(2, 2, calendrier, fin), QStringLiteral("|3"),
                   MiseEnForme::FormatDate(2, 2, calendrier, p.debut), QStringLiteral("|4"),
                   MiseEnForme::FormatDate(2, 2, calendrier, p.fin)});
        qCInfo(lcTransits) << r.message;
        return r;
    }
    // The moving chart: slot 2 at the start of the period, at the place of slot 1.
    LongitudeLieuSlot[2] = LongitudeLieuSlot[1];
    LatitudeLieuSlot[2] = LatitudeLieuSlot[1];
    JourJulienSlot[2] = p.debut;
    SlotCourant = 2;
    ASTHEME::CalculerTheme(JourJulienSlot[2], 0);
    // The conjunctions of Mercury and Venus with the Sun, found once for the period widened by a
    // year and a half on each side and kept in memory for the look-ups of every step.
    DatesPreparees conjonctions;
    if (p.conjonctionsPreparees) {
        constexpr double kMarge = 1.5 * 365.24219647;
        std::vector<EnregistrementDate> trouvees =
            ConjonctionsSoleil(p.debut - kMarge, p.fin + kMarge, PositionsMobilesSlot2({0, 2, 3}), arret, p.avancement);
        // The general aspectarian file is rebuilt with them (with what was found when stopped).
        QString erreur;
        EcrireAspectaGen(trouvees, erreur);
        // Stopped while they were found: the search itself does not run.
        if (arret && arret()) {
            r.lancee = true;
            r.resultat.interrompue = true;
            return r;
        }
        conjonctions = DatesPreparees(std::move(trouvees));
        p.conjonctions = &conjonctions;
    }
    std::vector<EnregistrementDate> enOrbe;
    if (p.fixesMobiles) {
        // The progressed chart is computed in slot 3, lent for the search, at the birth place; under
        // start code 360 at the place entered for the third level, as its chart is (its houses, and
        // so the house entries, are those of that place).
        const float longitude3 = LongitudeLieuSlot[3], latitude3 = LatitudeLieuSlot[3];
        const GardeSlotCalcul prete(3);
        ASTHEME::Interne::CopierSlotCalcul(0, 3);
        LongitudeLieuSlot[3] = CodeDemarrage == 360 ? longitude3 : LongitudeLieuSlot[0];
        LatitudeLieuSlot[3] = CodeDemarrage == 360 ? latitude3 : LatitudeLieuSlot[0];
        if (p.entreesMaisons) p.cuspesDate = &CuspesProgressees;
        // What holds for each moving point at the first date, and the aspects it already forms
        // with the progressed points.
        enOrbe = AspectsEnOrbeAuDebut(commande, p);
        r.resultat = ChercherTransits(p, PositionsProgressions(p.mobiles, p.fixes));
    } else if (EstPhasesProgressees(commande)) {
        r.resultat = ChercherTransits(p, PositionsPhasesLunaires(p.mobiles));
        for (EnregistrementDate& e : r.resultat.enregistrements) EnregistrementPhaseProgressee(e);
    } else {
        // The aspects already in orb at the first date, from the sky of slot 2 at that date.
        enOrbe = AspectsEnOrbeAuDebut(commande, p);
        r.resultat = ChercherTransits(p, PositionsMobilesSlot2(p.mobiles));
    }
    r.lancee = true;
    // The directions were searched in the ephemeris time of their technique: their dates are
    // given in the calendar (a converse technique runs backwards, so they are sorted again). What
    // holds at the first date is dated in the calendar already.
    auto& trouves = r.resultat.enregistrements;
    if (EnTempsEphemerides(commande))
        for (EnregistrementDate& x : trouves) {
            x.date1 = DAT1::DateDeTempsDirige(commande, x.date1);
            x.date2 = DAT1::DateDeTempsDirige(commande, x.date2);
        }
    // Under start code 317 the special searches date their events by the true Sun; the converse
    // directions say first, once, that this dating is not settled for them.
    if (commande != 400 && AS::EstRechercheSpeciale(commande)) {
        if (commande == 396 && !trouves.empty()) Messages::Afficher(Ressources::Texte(8110));
        for (EnregistrementDate& x : trouves) x.date1 = x.date2 = DAT1::DateSoleilVrai(commande, x.date1);
    }
    trouves.insert(trouves.begin(), enOrbe.begin(), enOrbe.end());
    if (EnTempsEphemerides(commande))
        std::stable_sort(trouves.begin(), trouves.end(),
                         [](const EnregistrementDate& a, const EnregistrementDate& b) { return a.date1 < b.date1; });
    // The converse transits are dated at the calendar date that their sky mirrors.
    if (EstMiroir(commande)) {
        auto& e = r.resultat.enregistrements;
        for (EnregistrementDate& x : e) {
            x.date1 = Miroir(x.date1);
            x.date2 = Miroir(x.date2);
        }
        std::stable_sort(e.begin(), e.end(),
                         [](const EnregistrementDate& a, const EnregistrementDate& b) { return a.date1 < b.date1; });
    }
    // The lunations, found once for the whole period and kept in memory: the lunar houses of the
    // aspectarian (recorded under command 556) and the signs of the new and full moons.
    const bool maisonsLunaires = commande == 113 && Drapeau(39);
    const bool signesLunaisons = commande == 186 && (CommandePrecedente == 424 || CommandePrecedente == 444);
    if ((maisonsLunaires || signesLunaisons) && !r.resultat.interrompue &&
        !LigneCommande.contains(QStringLiteral("/CONJ"), Qt::CaseInsensitive)) {
        const std::vector<int16_t> soleilLune{0, 1};
        const std::vector<Lunaison> lunaisons =
            EtablirListeLunaisons(p.debut, p.fin, PositionsMobilesSlot2(soleilLune));
        auto& e = r.resultat.enregistrements;
        if (maisonsLunaires) {
            const FonctionMobiles positions = PositionsMobilesSlot2({1});
            const FonctionLune lune = [&positions](double jour, double& longitude, double& vitesse) {
                std::vector<Coordonnees> c(1);
                positions(jour, {0}, c);
                longitude = c[0][0];
                vitesse = c[0][4];
            };
            // The short part of the lunar house's caption ("L.H."), without its points.
            QString prefixe = Ressources::TextePartie(1981, 2);
            prefixe.remove(u'.');
            const auto m = RechercherMaisonsLunaires(lunaisons, p.debut, p.fin, lune, 556, prefixe);
            e.insert(e.end(), m.begin(), m.end());
        }
        if (signesLunaisons)
            for (const int16_t point : {int16_t(30), int16_t(31)})
                if (OptStr[19].size() > point && OptStr[19].at(point) == u'2') {
                    const auto m = RechercherSignesLunaisons(lunaisons, point, p.debut, p.fin, commande);
                    e.insert(e.end(), m.begin(), m.end());
                }
        std::stable_sort(e.begin(), e.end(),
                         [](const EnregistrementDate& a, const EnregistrementDate& b) { return a.date1 < b.date1; });
    }
    // The eclipses of the period, asked in the aspectarians of the transits.
    if ((commande == 113 || commande == 186) && Drapeau(40) && !r.resultat.interrompue &&
        !LigneCommande.contains(QStringLiteral("/CONJ"), Qt::CaseInsensitive)) {
        auto& e = r.resultat.enregistrements;
        const std::vector<EnregistrementDate> eclipses = ChercherEclipsesPeriode(p.debut, p.fin);
        e.insert(e.end(), eclipses.begin(), eclipses.end());
        std::stable_sort(e.begin(), e.end(),
                         [](const EnregistrementDate& a, const EnregistrementDate& b) { return a.date1 < b.date1; });
    }
    NbEnregDates = int32_t(r.resultat.enregistrements.size());
    if (r.resultat.interrompue) {
        const double dernier = r.resultat.enregistrements.empty() ? p.debut : r.resultat.enregistrements.back().date1;
        r.message = Ressources::TexteParametres(
            8451, {QStringLiteral("|1"), MiseEnForme::FormatDate(2, 2, CalendrierSlot[1], dernier)});
    }
    JourJulienSlot[2] = p.debut;
    return r;
}

RechercheTransits ListerAspectarien(int16_t commande, const std::function<bool()>& arret)
{
    RechercheTransits r = LancerRechercheTransits(commande, arret);
    if (!r.lancee) return r;
    // The events in date order, as the results list shows them; a stopped search says so in a last row.
    const int16_t calendrier = CalendrierSlot[0];
    GestionGrille::InitColonnesTableau(5, 0, 0);
    GestionGrille::OuvrirTableau(Ressources::Texte(1818));
    for (const EnregistrementDate& e : r.resultat.enregistrements) {
        GestionGrille::AjouterCelluleTexte(
            DAT1::TexteLigneDate(e.commande, e.Mobile(), calendrier, e.date1, e.Cible()));
        GestionGrille::AjouterCelluleTexte(QString());
        GestionGrille::AjouterCelluleTexte(DAT1::TexteNomEvenement(false, e.mobile).Texte);
        GestionGrille::AjouterCelluleTexte(DAT1::TexteValeurEvenement(e, 0));
        GestionGrille::AjouterCelluleTexte(DAT1::TexteNomEvenement(false, e.cible).Texte, true);
    }
    if (r.resultat.interrompue) GestionGrille::AjouterCelluleTexte(r.message, true);
    GestionGrille::TerminerTableau();
    return r;
}

}  // namespace DX
