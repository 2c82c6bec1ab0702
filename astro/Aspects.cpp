/*
 * Finds the aspects between the points of two chart slots and passes them on to a list, a drawing,
 * a table or a date search. CalculerAspectsThemes builds an ordered point list for both sides and
 * sends the pairs to ChercherAspect, which turns the two positions into a signed fraction of the
 * circle and proposes the aspects nearest to it. TesterOrbeAspect then weighs a candidate against
 * its orb and the mode, and delivers it. The candidate travels in the globals AspectCourant and
 * AngleAspectCourant, so both must be set before TesterOrbeAspect runs. ListeAspects keeps growing
 * until EffacerListeAspects, and ChercherAspectListe reads it back.
 */
#include "astro/Aspects.h"

#include "astro/AutresCalAstronomie.h"
#include "astro/CalculTheme.h"
#include "astro/CodesAspects.h"
#include "astro/OrbesAspects.h"
#include "astro/SphereLocale.h"
#include "astro/SphereLocaleInterne.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/MiseEnFormeTypes.h"
#include "core/Vb.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "options/Orbes.h"

#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <limits>
#include <functional>
#include <tuple>
#include <utility>
#include <initializer_list>
#include <memory>
#include <vector>
#include "core/CatalogueCommandes.h"

namespace ASP {

namespace {

bool Parmi(int16_t v, std::initializer_list<int16_t> l)
{
    return std::find(l.begin(), l.end(), v) != l.end();
}

// Without the service, points 19 to 22 count as the angles.
bool EstAngle(int16_t point)
{
    return FC::services.EstAngle ? FC::services.EstAngle(point) : (point >= 19 && point <= 22);
}

// A service that is not installed counts as "no"; calling an empty std::function would throw.
bool Vrai(const std::function<bool(int16_t)>& service, int16_t commande)
{
    return service && service(commande);
}

// While the author study's texts run (command 468), only the pairs its forecast switches ask
// for are recorded: the moving Jupiter..Pluto with the natal nodes (either progression switch),
// the moving nodes with the natal Sun..Saturn (the directions switch).
bool PaireEtudeRetenue(int16_t slotA, int16_t pointA, int16_t slotB, int16_t pointB)
{
    // Outside command 468 the filter lets every pair through.
    if (CommandePrecedente != 468) return true;
    auto paire = [](int16_t slotMobile, int16_t mobile, int16_t slotNatal, int16_t natal) {
        if (slotMobile != 2 || slotNatal != 0) return false;
        const bool noeudNatal = natal == 12 || natal == 13;
        const bool noeudMobile = mobile == 12 || mobile == 13;
        return ((ChoixProgressions1 || ChoixProgressions2) && mobile >= 5 && mobile <= 9 && noeudNatal) ||
               (ChoixDirections && noeudMobile && natal >= 0 && natal <= 6);
    };
    // The moving point may be on either side of the pair, so both orders are tried.
    return paire(slotA, pointA, slotB, pointB) || paire(slotB, pointB, slotA, pointA);
}

// A slot of the local-sphere chart (597) measures its points by their local-sphere position
// (radians), mirrored in the azimuth drawing; 360360 means no position.
double PositionLocaleSphere(int16_t slot, int16_t point)
{
    GardeSlotCourant garde(slot);
    double declinaison = 0, ascension = 0;
    AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, LatitudePoint[slot][point],
                                                       LongitudeTropicalePoint[slot][point], declinaison, ascension);
    const double p = SphereLocale::CalculerPositionLocale(point, declinaison, ascension);
    // The "no position" value leaves before the mirroring below; negated, it would no longer equal
    // kCuspeSansValeur and the test in ChercherAspect would take it for a real position.
    if (p == kCuspeSansValeur) return p;
    return OptInt[279] == 6 ? -p : p;
}

// One entry of a side's point order.
struct EntreePoint {
    int16_t point = 0;
    double position = 0;   // radians
    QString texte;
    bool sansTest = false; // kinds 3-5: used without the selection test
};

// Command whose point selection applies to a slot: the command of the level that enters it.
int16_t CommandeDeNiveauSaisie(int16_t slot)
{
    // The first level that enters the slot wins. With no such level the answer is kAucuneCommande,
    // which CalculerAspectsThemes replaces by command 78 for slot 0.
    for (size_t n = 0; n < CommandesNiveaux.size(); ++n)
        if (SaisiesNiveaux[n] == slot && CommandesNiveaux[n] != kNiveauVide) return CommandesNiveaux[n];
    return kAucuneCommande;
}

// The points of "AspKey.txt" under the switch /ASPKEY.
std::unique_ptr<QFile> FichierCles;

// Writes up to three key lines for a pair, ending in 000, +++ and ---. It does nothing unless
// CalculerAspectsThemes has opened the file.
void EcrireCles(int16_t exterieur, int16_t interieur)
{
    if (!FichierCles) return;
    auto abrev = [](int16_t p) {
        // Abbreviations are stored 13 places after the point number, so point 0 reads entry 13; a
        // number outside the table gives an empty text.
        return p >= 0 && p + 13 < static_cast<int>(AbrevsPoints.size()) ? AbrevsPoints[p + 13] : QString();
    };
    const QString tete =
        QStringLiteral("_") + abrev(exterieur) + QStringLiteral(" ") + abrev(interieur) + QStringLiteral(" ");
    QTextStream s(FichierCles.get());
    s << tete << "000\n";
    // Exterior point 0 with interior 2 or 3 gets the 000 line alone, and exterior 2 with interior
    // 3 gets 000 and +++. Seen from the Earth, Mercury and Venus never stand far from the Sun, nor
    // very far from each other.
    const bool soleilMercureVenus = exterieur == 0 && (interieur == 2 || interieur == 3);
    if (!soleilMercureVenus) s << tete << "+++\n";
    if (!soleilMercureVenus && !(exterieur == 2 && interieur == 3)) s << tete << "---\n";
}

// Start code 818 traces the pairs of the first three points in the main window's caption.
void TracerPaire(char etape, int16_t pointA, int16_t pointB)
{
    // The step letter tells how far a pair got: a when it enters the search, b when an aspect is
    // accepted, c once the list has been dealt with.
    if (CodeDemarrage != 818 || pointA < 0 || pointA > 2 || pointB < 0 || pointB > 2) return;
    FC::TracerEtape(QStringLiteral("%1 %2-%3").arg(QLatin1Char(etape)).arg(pointA).arg(pointB));
}

// The natal side of a date search.
int16_t SlotNatalRecherche()
{
    // The forced natal slot goes before the other rules; slot 0 is also the answer when no service
    // can name a level.
    if (ForcerSlotNatal) return 0;
    // The chart's own search measures against the level-3 chart when the window has one.
    if (CommandePrecedente == CommandeCarte) return ASTHEME::GetSlotNiveau3();
    if (ServicesVoisinsAspects.NiveauAspectsCommande)
        return ServicesVoisinsAspects.NiveauAspectsCommande(CommandeCarte);
    return 0;
}

void AjouterChoisi(int16_t slot, int16_t point)
{
    // The number is padded to two digits so that the search for an existing entry is exact: point
    // 5 is stored as "05|", which is not found inside "15|", whereas "5|" would be.
    const QString t = QStringLiteral("%1|").arg(point, 2, 10, QLatin1Char('0'));
    if (!PointsChoisisSlot[slot].contains(t)) PointsChoisisSlot[slot] += t;
}

std::vector<int16_t> PointsChoisis(int16_t slot)
{
    // Reads back the text built by AjouterChoisi, in the order of insertion: "05|12|" gives 5, 12.
    std::vector<int16_t> r;
    for (const QString& t : PointsChoisisSlot[slot].split(u'|', Qt::SkipEmptyParts))
        r.push_back(static_cast<int16_t>(t.toInt()));
    return r;
}

}  // namespace

// Sorts date searches by the charts they compare: 1 sets slot 2 against the natal side, 2 sets
// slot 2 against itself, 0 is no date search. CalculerAspectsThemes picks its slots from this
// answer.
int16_t GenreRechercheDates(int16_t commande)
{
    if (Parmi(commande, {98, 99, 103, 106, 112, 121, 181, 186, 384, 395, 396, 397, 400, 401, 405, 408, 457, 524, 529,
                         530, 596, 602, 621}))
        return 1;
    if (Parmi(commande, {113, 187, 359, 385, 595, 601})) return 2;
    return 0;
}

void EffacerListeAspects()
{
    // A blocked list keeps its content and its count; TesterOrbeAspect honours the same flag and
    // adds nothing to it meanwhile.
    if (ListeAspectsBloquee) return;
    NbAspects = 0;
    ListeAspects.fill(AspectTrouve{});
}

void SelectionnerThemesAspects()
{
    // The slot pair is remembered for levels 0 to 3 and display mode 0 alone; the level is tested
    // before it serves as an index.
    if (ModeAffichage != 0 || NiveauCourant < 0 || NiveauCourant > 3) return;
    SlotsAspectsNiveaux[NiveauCourant][0] = SlotsAspects[0];
    SlotsAspectsNiveaux[NiveauCourant][1] = SlotsAspects[1];
}

double CalculerAspectSpecial(int16_t code, double longitudeA, double longitudeB)
{
    // The result is the signed distance, in radians, from an exact contact. Code 33 mirrors about
    // 90°: longitudes 100° and 82° give 10° and -8°, hence 2°. Code 34 mirrors about 0°: 10° and
    // 350° give 10° and -10°, hence an exact 0.
    const double d = code == 33 ? FC::DemiPi : 0;
    return FC::NormaliserPi(FC::NormaliserPi(longitudeB - d) + FC::NormaliserPi(longitudeA - d));
}

// True marks a pair tied to an axis, whose candidates TesterOrbeAspect drops beyond a quarter
// circle. Points of two different slots are never such a pair.
bool EstPaireAspectable(int16_t slotA, int16_t pointA, int16_t slotB, int16_t pointB)
{
    if (slotA != slotB) return false;
    for (int16_t axe = 0; axe <= 4; ++axe) {
        int16_t option = 0, a = -1, b = -1;
        GetPointsAxe(axe, option, a, b);
        if (a < 0 || b < 0) continue;
        // With option 1, a pair touching either end of the axis qualifies once both ends are
        // selected. For opposite ends, a point 120° from one is 60° from the other, so the wider
        // contact repeats the nearer one. Without the option, the pair must be the two ends
        // themselves.
        if (option == 1 || (axe == 0 && CommandeCourante == 124)) {
            const bool extremite = pointA == a || pointA == b || pointB == a || pointB == b;
            const bool deuxChoisis =
                (axe == 0 && CommandeCourante == 124) ||
                (FC::PointSelectionne(false, slotA, a, 2) && FC::PointSelectionne(false, slotB, b, 2));
            if (extremite && deuxChoisis) return true;
        } else if ((pointA == a && pointB == b) || (pointA == b && pointB == a)) {
            return true;
        }
    }
    return false;
}

bool TesterOrbeAspect(double coefficient, int16_t mode, double fraction, int16_t slotA, int16_t pointA,
                      double positionA, QString& texteA, int16_t slotB, int16_t pointB, double positionB,
                      QString& texteB)
{
    // The code is copied at the start because the rest of the test works on one candidate, while
    // AspectCourant is shared with the services called below.
    const int16_t code = AspectCourant;
    const double f = fraction;

    // A fraction above 0.25 is a separation of more than 90°. Command 184 is left out because its
    // "fraction" is a difference of declinations in degrees, not a part of the circle. Modes -28
    // and -21 and start code 18 keep the wide contacts, unless the previous command is 454.
    if (std::abs(f) > 0.25 && CommandeCourante != 184 &&
        ((mode != -28 && mode != -21 && CodeDemarrage != 18) || CommandePrecedente == 454) &&
        EstPaireAspectable(slotA, pointA, slotB, pointB))
        return false;
    if (OptInt[92] == 11 && EstAngle(pointA) && EstAngle(pointB)) return false;

    const OrbeCandidat oc = CalculerOrbeCandidat(coefficient, pointA, slotA, positionA, pointB, slotB, positionB);
    double orbe = oc.orbe;
    AspectDissocieCourant = oc.dissocie ? -1 : 0;
    // Dissociate aspects given the background's colour are not wanted: the candidate is dropped
    // (unless the false aspects weigh them by their own coefficient).
    const bool dissociesSimples = OptInt2[251] == 100 || !EstFauxAspectsActifs();
    if (oc.dissocie && dissociesSimples && OptCouleur[238] == OptCouleur[241]) return false;
    // Angle, deviation and orb share the unit of the fraction. For a square, the angle is 0.25;
    // points 93° apart give 0.2583 and a deviation of 0.0083, which fits an orb of 6°, or 0.0167.
    const double angle = AngleAspectCourant / 360.0;
    const double dev = std::abs(f) - angle;

    // Applying or separating.
    int16_t etat = 1;
    // The state is -1 for an applying aspect, 0 for a separating one, and stays 1 when it cannot
    // be judged: under command 184, without both speeds, or when both points depend on the hour.
    if (CommandeAuxiliaire != 184) {
        bool au_dela = std::abs(f) >= angle;
        // A negative fraction means that B is ahead of A, so the separation grows with vb - va
        // instead of va - vb. Flipping the flag lets one comparison of speeds serve both cases.
        if (f < 0) au_dela = !au_dela;
        double va = VitessePoint[slotA][pointA], vb = VitessePoint[slotB][pointB];
        // Both points get the same pace of one degree, in radians, so the outcome rests on the
        // reversals and the still natal side applied below.
        if (CommandeCarte == 374) va = vb = 0.0174533;
        const bool heure = FC::services.PointDependDeHeure && FC::services.PointDependDeHeure(false, pointA) &&
                           FC::services.PointDependDeHeure(false, pointB);
        if (va != kSansValeur && vb != kSansValeur && !heure) {
            // A converse chart runs its slot-2 points backwards; under command 40 only its angles do.
            const bool converse = (ServicesVoisinsAspects.EstConverse && ServicesVoisinsAspects.EstConverse()) ||
                                  (OptInt[100] == 1 && (CommandeCarte == 80 || CommandeCarte == 523));
            auto inverser = [&](int16_t point) { return CommandeCarte == 40 ? EstAngle(point) : converse; };
            if (slotA == 2 && inverser(pointA)) va = -va;
            if (slotB == 2 && inverser(pointB)) vb = -vb;
            // Between two charts, slot 0 stands still and the other chart's motion alone decides.
            // This comes after the reversals, which concern slot 2.
            if (slotA != slotB) {
                if (slotA == 0) va = 0;
                if (slotB == 0) vb = 0;
            }
            // Example for a square: A at 100° moving 1° a day and B at 5° moving 0.1° are 95°
            // apart, beyond the angle. A is the faster, so the gap widens and the state is 0,
            // separating.
            etat = ((va < vb) == au_dela) ? -1 : 0;
        }
    }
    EtatApplicationCourant = etat;
    // A zero orb rejects the candidate, since the comparison below is strict: under rule 3,
    // separating aspects that involve a slot other than 0 disappear.
    if (RegleSlotsAspects == 3 && (slotA > 0 || slotB > 0) && etat == 0) orbe = 0;
    // The percentage narrows the orb of separating aspects and widens it otherwise, undetermined
    // states included: with 20, an orb of 5° becomes 4° or 6°.
    if (const int16_t k = OptInt2[147]; k != 0) orbe *= etat == 0 ? 1 - k / 100.0 : 1 + k / 100.0;

    bool accepte = false;
    // Start code 296 passes whatever the deviation, because ChercherAspect has already chosen the
    // aspect from the signs.
    if (std::abs(dev) < orbe || CodeDemarrage == 296) {
        // A positive mode is the code of the one aspect wanted; the negative modes name families
        // of aspects or kinds of output. A mode that matches no branch accepts nothing.
        if ((mode >= 1 && mode <= 32) || (mode >= 42 && mode <= 49)) accepte = code == mode;
        else if (Parmi(mode, {-41, -31, -28, -26, -25, -21, -20, -19, -18, -16})) accepte = true;
        else if (mode >= -36 && mode <= -32) accepte = EstAspectDansGroupe(mode, code);
        else if (mode == -15) accepte = code >= 1 && code <= 32 && ClassesAspects[code - 1] == '7';
        else if (mode >= -14 && mode <= -10) {
            // Codes above 32 have no entry in ClassesAspects and count as class 7, so among these
            // modes only -10 accepts them.
            int chiffre = 7;
            if (code >= 1 && code <= 32) {
                const char c = ClassesAspects[code - 1];
                chiffre = (c >= '0' && c <= '9') ? c - '0' : 0;
            }
            // Modes -14 to -10 stand for classes 3 to 7: mode -12 accepts the codes whose class
            // digit is 5.
            accepte = chiffre == mode + 17;
        } else if (mode >= -4 && mode <= -1) {
            accepte = EstAspectDansSelection(mode, code);
        } else if (mode == -22) {
            // Date searches: the aspect's name becomes the current table cell, and the event is
            // recorded when the search asks for this aspect (and, under the author study's texts,
            // for this pair).
            int16_t flags = 1;
            CelluleTableau.prendre(GestionOptions::TexteAspect(flags));
            // The sign tells on which side of B the aspect falls. Codes 1 and 7, conjunction and
            // opposition, go without it, as the two sides coincide there.
            if (code != 1 && code != 7 && f < 0) CelluleTableau.Texte = QStringLiteral("-") + CelluleTableau.Texte;
            if (ChercherIndexTableau() >= 0 && PaireEtudeRetenue(slotA, pointA, slotB, pointB) &&
                ServicesVoisinsAspects.EnregistrerEvenement) {
                // The angle is set after the name, which resets it to the aspect's own angle.
                if (f < 0) AngleAspectCourant = static_cast<float>(360.0 - AngleAspectCourant);
                // Only the last four characters are kept, so a shorter text has a space in front
                // and a four-character one, such as "-120", fills the field.
                const QString libelle = (QStringLiteral(" ") + CelluleTableau.Texte).right(4) + QStringLiteral("#");
                int16_t p1 = pointA, p2 = pointB;
                // Positions reach this method in degrees; the event takes them in radians.
                double l1 = positionA * FC::Degre, l2 = positionB * FC::Degre;
                // The order of the two points in an event depends on the search: the first group
                // always swaps them, the second puts the higher point number first. The longitudes
                // must be swapped along with their points.
                if (Parmi(CommandePrecedente, {106, 186, 395, 457, 596, 602})) {
                    std::swap(p1, p2);
                    std::swap(l1, l2);
                } else if (Parmi(CommandePrecedente, {113, 187, 359, 385, 595, 601}) && p2 > p1) {
                    std::swap(p1, p2);
                    std::swap(l1, l2);
                }
                ServicesVoisinsAspects.EnregistrerEvenement(code, libelle, l1, l2, f * 360, p1, p2);
            }
            // A date search delivers through the recorded event alone: the answer is "no" even
            // after a recording, and nothing reaches the list or the drawing.
            return false;
        }
    }
    if (!accepte) return false;
    TracerPaire('b', pointA, pointB);

    // The signed separation in degrees, not the distance from exactness, which goes into the
    // deviation field further down.
    EcartAspectCourant = static_cast<float>(f * 360);
    // Outside the listed modes and the wheel commands, only contacts within slot 0 are kept. Mode
    // -26 never adds an entry, and a full list silently takes no more.
    if (mode != -26 && NbAspects < kMaxAspects && !ListeAspectsBloquee &&
        (Parmi(mode, {-21, -28, -31, -41}) || (slotA == 0 && slotB == 0) ||
         (ServicesVoisinsAspects.EstCommandeRoue && ServicesVoisinsAspects.EstCommandeRoue(CommandeCourante)))) {
        AspectTrouve& a = ListeAspects[static_cast<size_t>(NbAspects)];
        a.Point1 = static_cast<uint8_t>(pointA);
        a.Slot1 = static_cast<uint8_t>(slotA);
        a.Point2 = static_cast<uint8_t>(pointB);
        a.Slot2 = static_cast<uint8_t>(slotB);
        a.Code = static_cast<uint8_t>(code);
        a.Etat = etat;
        // With the exactness option, the value runs from 1 for an exact aspect down towards 0 at
        // the edge of the orb: 2° off with an orb of 8° gives 0.75. Otherwise it is the signed
        // separation in degrees.
        a.Valeur = ValeurExactitudeAspects ? static_cast<float>(1 - std::abs(dev) / orbe) : EcartAspectCourant;
        a.Dissocie = AspectDissocieCourant;
        ++NbAspects;
    }
    TracerPaire('c', pointA, pointB);
    // Mode -26 is a plain question: it stops before any drawing or text, with AspectCourant
    // holding the answer.
    if (mode == -26) return true;

    SortieAspect s;
    s.code = code;
    s.slotA = slotA;
    s.pointA = pointA;
    s.slotB = slotB;
    s.pointB = pointB;
    s.positionA = positionA;
    s.positionB = positionB;
    s.texteA = texteA;
    s.texteB = texteB;
    s.ecart = EcartAspectCourant;
    s.deviation = static_cast<float>(dev * 360);
    s.orbe = static_cast<float>(orbe * 360);
    s.etat = etat;
    s.dissocie = oc.dissocie;

    // The aspect goes to a table cell and the answer is "no", so ChercherAspect does not keep it
    // as its result.
    if (((mode == -18 || mode == -19) && CommandeCarte == 295 && CommandeAuxiliaire == 184) || mode == -20) {
        if (ServicesVoisinsAspects.AjouterGlypheCellule) ServicesVoisinsAspects.AjouterGlypheCellule(s);
        return false;
    }
    // These modes end with the list entry made above, if its conditions held; they draw nothing
    // and report no aspect.
    if (Parmi(mode, {-41, -31, -28, -21, -14, -13})) return false;
    // The aspect counts as found but is not drawn.
    if (OptInt[92] == 23 && ContenuCentreRoue == 5) return true;
    switch (ModeAffichage) {
    case 0: case 7: case 8: case 9: case 12: case -1:
        // An aspect whose orb setting is negative is accepted yet has no line; the same goes for
        // mode -25.
        if (GestionOptions::GetOrbeAspect(code) >= 0 && mode != -25 && ServicesVoisinsAspects.DessinerLigneAspect)
            ServicesVoisinsAspects.DessinerLigneAspect(s);
        break;
    case 1: case 2: case 3: case 11: case 15: case 16:
        if (ServicesVoisinsAspects.LibelleAspectListe &&
            Vrai(ServicesVoisinsAspects.EstTexteNonDate, CommandePrecedente))
            ServicesVoisinsAspects.LibelleAspectListe(s);
        else if (ServicesVoisinsAspects.EcrireAspectGrille)
            ServicesVoisinsAspects.EcrireAspectGrille(s);
        break;
    case 10:
        // Display mode 10 hands the aspect's angle back through the caller's text, rounded and
        // padded to three digits: 90 becomes "090".
        texteB = QStringLiteral("%1").arg(static_cast<int>(Vb::Int(AngleAspectCourant + 0.5)), 3, 10, QLatin1Char('0'));
        break;
    case 17:
        if (ServicesVoisinsAspects.PoidsAspect) ServicesVoisinsAspects.PoidsAspect(pointA, pointB, s.deviation, s.orbe);
        break;
    default: break;
    }
    return true;
}

namespace {

// The parallels of declination are asked of the command classes; during a run that asks only for
// its aspects (a statistics run: one command all along) the answer is kept for that command.
bool TableauParalleles(int16_t commande)
{
    static int16_t memoire = std::numeric_limits<int16_t>::min();
    static bool reponse = false;
    // Outside a single-aspect run the memory is wiped at every call, so that a later run starts by
    // asking again.
    if (!SeulAspectCherche) {
        memoire = std::numeric_limits<int16_t>::min();
        return AS::DansClasseCommande("tableau-paralleles", commande);
    }
    if (memoire != commande) {
        reponse = AS::DansClasseCommande("tableau-paralleles", commande);
        memoire = commande;
    }
    return reponse;
}

}  // namespace

bool ChercherAspect(int16_t mode, int16_t slotA, int16_t pointA, double positionA, QString& texteA,
                    int16_t slotB, int16_t pointB, double positionB, QString& texteB)
{
    // Start code 17 leaves out contacts between two angles.
    if (CodeDemarrage == 17 && EstAngle(pointA) && EstAngle(pointB)) return false;
    // The coefficient is brought to parts of a circle to match the fractions tested below. Command
    // 184 compares declinations in degrees and keeps it as it is.
    double k = GetCoefficientOrbeThemes(false, slotA, slotB);
    if (CommandeAuxiliaire != 184) k /= 360.0;

    // Positions arrive in radians and are handled in degrees from here on.
    double p1 = positionA / FC::Degre;
    double p2 = positionB / FC::Degre;

    // Mundane positions (domitude tables and the domitude chart; the dated transit texts and the
    // natal date searches keep the longitudes on the domitude chart).
    bool mondain = CommandeAuxiliaire == 30 || CommandeAuxiliaire == 31;
    // (Asked of the domitude chart only: a query run over a whole chart file asks it per pair.)
    const auto longitudesGardees = [] {
        return Vrai(ServicesVoisinsAspects.EstTexteDatesTransits, CommandePrecedente) ||
               Vrai(ServicesVoisinsAspects.EstRechercheDatesNatal, CommandePrecedente);
    };
    // On the domitude chart, the first list of commands forces longitudes, the second leaves the
    // choice made above, and any other command measures mundane positions.
    if (TypeDessinCarte == 15 && !longitudesGardees()) {
        if (Parmi(CommandeAuxiliaire, {43, 47, 60, 61, 62, 278, 279, 280, 281, 340, 341, 342, 586, 629, 630, 631}))
            mondain = false;
        else if (!Parmi(CommandeAuxiliaire,
                        {29, 30, 31, 52, 184, 190, 436, 462, 496, 508, 509, 510, 511, 514, 518, 623, 634}))
            mondain = true;
    }
    if (mondain) {
        // The position tables are indexed by these points just below, so numbers outside 0 to 46
        // are turned away first.
        if (pointA < 0 || pointA > 46 || pointB < 0 || pointB > 46) return false;
        if (Vrai(ServicesVoisinsAspects.EstCommandeTexte, CommandePrecedente)) {
            // An interpretation text measures the points afresh on the house circle.
            for (const auto& [slot, point] : {std::pair{slotA, pointA}, std::pair{slotB, pointB}}) {
                GardeSlotCourant garde(slot);
                PositionMondainePoint[slot][point] =
                    SphereLocale::GetPositionMondainePoint(point, OptInt[4], LongitudeTropicalePoint[slot][point]);
            }
        }
        const double m1 = PositionMondainePoint[slotA][pointA], m2 = PositionMondainePoint[slotB][pointB];
        // A negative value means the point has no mundane position, so the pair has no aspect.
        if (m1 < 0 || m2 < 0) return false;
        p1 = m1 / FC::Degre;
        p2 = m2 / FC::Degre;
    } else if (CommandeAuxiliaire != 184 && CommandeAuxiliaire != 190 && CommandeAuxiliaire != 29) {
        // The local-sphere chart: longitude through the equivalent declination.
        for (const auto& [slot, point, position] : {std::tuple{slotA, pointA, &p1}, std::tuple{slotB, pointB, &p2}}) {
            // The two slots are judged separately: one ring may use local positions while the
            // other keeps its longitudes.
            if (SphereLocale::Interne::CommandeAnneau(slot) != 597) continue;
            if (point < 0 || point > 46) return false;
            const double locale = PositionLocaleSphere(slot, point);
            if (locale == kCuspeSansValeur) return false;
            *position = locale / FC::Degre;
        }
    }

    // Mode -23 asks for no particular aspect: it answers yes once the positions required above
    // exist, with code 0.
    if (mode == -23) {
        AspectCourant = 0;
        return true;
    }

    // Parallels and contra-parallels of declination.
    if (TableauParalleles(CommandeAuxiliaire)) {
        if (pointA < 0 || pointA > 46 || pointB < 0 || pointB > 46) return false;
        // SlotCourant is changed for each point in turn below; the guard gives the caller's slot
        // back on every way out.
        GardeSlotCourant garde;
        double d1 = 0, a1 = 0, d2 = 0, a2 = 0;
        SlotCourant = slotA;
        AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, LatitudePoint[slotA][pointA],
                                                           LongitudeTropicalePoint[slotA][pointA], d1, a1);
        SlotCourant = slotB;
        AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, LatitudePoint[slotB][pointB],
                                                           LongitudeTropicalePoint[slotB][pointB], d2, a2);
        // Command 184 tries two codes in turn: 31, the parallel, on the declinations as they are,
        // then 32, the contra-parallel, with the second one negated. The mode changes between the
        // passes, from -31 to -41 or from -18 to -19, so that the output can tell them apart.
        if (CommandeAuxiliaire == 184) {
            mode = (mode == -41 || mode == -31 || mode == -21) ? -31 : -18;
            double decA = d1 / FC::Degre, decB = d2 / FC::Degre;
            bool resultat = false;
            for (int16_t code : {int16_t(31), int16_t(32)}) {
                AspectCourant = code;
                AngleAspectCourant = 0;
                // Both declinations must lie on the same side of the equator. With 20° and -19.5°
                // the first pass is skipped; after the negation the second compares 20° with 19.5°
                // and finds a contra-parallel 0.5° off.
                if (CodeDemarrage == 388 || (decA >= 0) == (decB >= 0))
                    resultat = TesterOrbeAspect(k, mode, decA - decB, slotA, pointA, decA, texteA, slotB, pointB, decB,
                                                texteB);
                decB = -decB;
                mode = mode == -31 ? -41 : -19;
            }
            return resultat;
        }
        // For the other commands of this class, the true distance on the sphere replaces the
        // difference in longitude: one point is put at 0 and the other at that distance, and the
        // usual search follows.
        p1 = 0;
        p2 = FC::DistanceAngulaire(a1, d1, a2, d2) / FC::Degre;
    }

    // The difference is brought to the shorter way round, with its sign: 350° and 20° give 330°,
    // hence -30° and a fraction of -1/12.
    const double d = FC::Normaliser180(p1 - p2);
    EcartAspectCourant = static_cast<float>(d);
    const double f = d / 360.0;
    const double a = std::abs(f);

    if (CommandeCourante == 52) {
        // Aspects to the stars: conjunctions only when asked; the extra point that stands for the
        // star of the first slot's rank 23 is not aspected with it.
        if (OptInt2[53] == 1) mode = 1;
        if (const PointSupplementaire* e = Voisin::PointSupplementaireDe(pointB); e && e->Type >= 0 && e->Type <= 3 &&
                                                                                  slotA >= 0 && slotA < kNombreSlots &&
                                                                                  e->Code == OrdrePointsSlot[slotA][23])
            return false;
    }
    // Modes that want a single answer stop at the first accepted aspect. The others go through
    // every division of the circle, and one pair may yield several aspects.
    const bool arret = (mode >= 1 && mode <= 32) || (mode >= 42 && mode <= 49) || mode == -26;
    bool resultat = false;
    int16_t dernier = 0;
    auto tester = [&](int16_t code, double angle) {
        // TesterOrbeAspect takes its candidate from these two globals, not from its arguments.
        AspectCourant = code;
        AngleAspectCourant = static_cast<float>(angle);
        // A search for one aspect accepts no other: when the caller reads nothing but the answer,
        // the orb of another candidate is not worked out.
        if (SeulAspectCherche && arret && mode != -26 && code != mode) return false;
        const bool ok = TesterOrbeAspect(k, mode, f, slotA, pointA, p1, texteA, slotB, pointB, p2, texteB);
        if (ok) {
            dernier = code;
            resultat = true;
        }
        return ok;
    };
    auto fin = [&]() {
        // Later candidates overwrite AspectCourant even when rejected, so the last accepted code
        // is put back. When nothing was accepted it still holds some candidate, and the caller
        // must go by the returned answer.
        AspectCourant = dernier != 0 ? dernier : AspectCourant;
        return resultat;
    };

    // Start code 296: the aspect of the signs the two points stand in, whatever the orb.
    if (CodeDemarrage == 296) {
        int distance = std::abs(static_cast<int>(Vb::Int(FC::Normaliser360(p1) / 30)) -
                                static_cast<int>(Vb::Int(FC::Normaliser360(p2) / 30)));
        // Signs are counted the shorter way round: 340° and 45° stand in signs 11 and 1, ten
        // apart, hence two, a sextile. One or five signs apart give no aspect.
        if (distance > 6) distance = 12 - distance;
        int16_t code = 0;
        switch (distance) {
        case 0: code = 1; break;
        case 2: code = 3; break;
        case 3: code = 4; break;
        case 4: code = 5; break;
        case 6: code = 7; break;
        default: return false;
        }
        tester(code, distance * 30.0);
        return fin();
    }

    // Even twelfths: conjunction, sextile, trine, opposition.
    const int u = 2 * static_cast<int>(Vb::Int(a * 12 / 2 + 0.5));
    // Between 112.5° and 150°, where the trine is the nearest even twelfth and 135° the nearest
    // eighth, these options try 135° first. If it fits, the trine is not looked at.
    if (u == 4 && OptInt[62] == 3 && OptInt[92] == 18 && !RechercheDatesActive && pointA != 23 &&
        static_cast<int>(Vb::Int(a * 8 + 0.5)) == 3) {
        if (tester(20, 135)) return fin();
    }
    // On the domitude chart, a pair with an angle goes no further unless the conjunction is its
    // nearest even twelfth.
    if (mondain && TypeDessinCarte == 15 && u + 1 != 1 && (EstAngle(pointA) || EstAngle(pointB))) return fin();
    // The step number gives both code and angle: points 119° apart give u = 4, hence code 5 at
    // 120°. The divisions below work alike and leave out steps already covered, such as two
    // eighths, the square, or three ninths, the trine.
    if (tester(static_cast<int16_t>(u + 1), u / 12.0 * 360) && arret) return fin();
    // Odd twelfths: semi-sextile, square, quincunx.
    if (const int c = 2 * static_cast<int>(Vb::Int(a * 6)) + 1; c <= 6)
        if (tester(static_cast<int16_t>(c + 1), c / 12.0 * 360) && arret) return fin();
    // Eighths.
    if (const int e = static_cast<int>(Vb::Int(a * 8 + 0.5)); e == 1 || e == 3)
        if (tester(static_cast<int16_t>(e + 17), e / 8.0 * 360) && arret) return fin();
    // Tenths.
    if (const int t = static_cast<int>(Vb::Int(a * 10 + 0.5)); t >= 1 && t <= 4)
        if (tester(static_cast<int16_t>(t + 9), t / 10.0 * 360) && arret) return fin();
    // Ninths.
    if (const int n = static_cast<int>(Vb::Int(a * 9 + 0.5)); n == 1 || n == 2 || n == 4)
        if (tester(static_cast<int16_t>(n + 13), n / 9.0 * 360) && arret) return fin();
    // Sevenths.
    if (const int s = static_cast<int>(Vb::Int(a * 7 + 0.5)); s >= 1 && s <= 3)
        if (tester(static_cast<int16_t>(s + 20), s / 7.0 * 360) && arret) return fin();
    // Programmable aspects.
    for (int16_t i = 0; i <= 13; ++i) {
        // An angle of zero or less marks a programmable aspect that is not in use.
        const float angle = GestionOptions::GetValAspProgrammable(i);
        if (angle > 0 && tester(GestionOptions::NumeroAspProgrammable(i), angle) && arret) return fin();
    }
    // Antiscia of the date searches.
    if (GenreRechercheDates(CommandeCarte) != 0 && RechercheDatesActive &&
        ServicesVoisinsAspects.EnregistrerEvenement) {
        // When the output is a list of dates, the two points trade places in the event and the
        // deviation changes sign with them.
        const bool liste = ServicesVoisinsAspects.SortieListeDates && ServicesVoisinsAspects.SortieListeDates();
        for (int16_t code : {int16_t(33), int16_t(34)}) {
            AspectCourant = code;
            // These contacts bypass TesterOrbeAspect: the event is recorded from ten times the
            // pair's orb, so an orb of 1° lets through deviations below 10°.
            const double o = std::abs(CalculerOrbePaire(true, pointA, slotA, pointB, slotB));
            const double v = CalculerAspectSpecial(code, p1 * FC::Degre, p2 * FC::Degre) / FC::Degre;
            if (10 * o > std::abs(v) && ChercherIndexTableau() >= 0)
                ServicesVoisinsAspects.EnregistrerEvenement(code, QStringLiteral("@#"), p1 * FC::Degre, p2 * FC::Degre,
                                                            liste ? -v : v,
                                                            liste ? pointA : pointB,
                                                            liste ? pointB : pointA);
        }
    }
    return fin();
}

void CalculerAspectsThemes(int16_t& mode, int16_t& choixPoint)
{
    // The current slot is changed below for the selection tests; the guard restores it for the
    // caller.
    GardeSlotCourant gardeSlot;
    int16_t s1 = SlotsAspects[0], s2 = SlotsAspects[1];
    // Outside a running date search the kind is 0 and the slots are those chosen in SlotsAspects.
    const int16_t genre = RechercheDatesActive ? GenreRechercheDates(CommandePrecedente) : 0;
    if (genre == 1) {
        s1 = 2;
        s2 = SlotNatalRecherche();
    } else if (genre == 2) {
        s1 = s2 = 2;
    }
    // Both slots serve as array indexes from here on.
    if (s1 < 0 || s1 >= kNombreSlots || s2 < 0 || s2 >= kNombreSlots) return;

    // The point order of each side.
    int16_t genre1 = 1, genre2 = 1;
    if (Parmi(mode, {-21, -22, -25, -28}) || ModeAffichage == 1) genre1 = genre2 = 2;
    if ((OptInt[90] == 1 && CommandeCarte == 52) || CommandeCarte == 518) {
        // The text is read two digits at a time: points 20, 19, 22, 21, in that order.
        ListePointsAspects = QStringLiteral("20192221");
        genre1 = genre2 = 3;
    }
    if (CommandeCarte == 33) {
        if (s1 != 0) genre1 = 4;
        if (s2 != 0) genre2 = 4;
    }
    // Choice 24 means the picked points when either slot has some; it is then reset to -1, in the
    // caller's variable too, so that it is not taken for a single point below. With no picked
    // points it goes on as point 23.
    if (choixPoint == 24 && (!PointsChoisisSlot[s1].isEmpty() || !PointsChoisisSlot[s2].isEmpty())) {
        genre1 = genre2 = 5;
        choixPoint = -1;
    }
    auto commandeSaisie = [](int16_t slot) {
        if (CommandePrecedente == 558) return int16_t(558);
        if (RechercheDatesActive && slot == 2) return CommandeCarte;
        return ServicesVoisinsAspects.CommandeDeNiveauSaisie ? ServicesVoisinsAspects.CommandeDeNiveauSaisie(slot)
                                                             : CommandeDeNiveauSaisie(slot);
    };
    int16_t cmd1 = commandeSaisie(s1), cmd2 = commandeSaisie(s2);
    // A natal slot that no level enters still takes part, by point number and under the selection
    // of command 78.
    if (cmd1 == kAucuneCommande && s1 == 0) {
        genre1 = 2;
        cmd1 = 78;
    }
    if (cmd2 == kAucuneCommande && s2 == 0) {
        genre2 = 2;
        cmd2 = 78;
    }

    // The current slot of the selection tests.
    if (mode != -25 && mode != -22) {
        if (ForcerSlotNatal) SlotCourant = 0;
        else if (genre == 1) SlotCourant = s2;
        else if (genre == 2) SlotCourant = 2;
        else if (CommandeCourante != 587) {
            SlotCourant = ServicesVoisinsAspects.SlotNiveauAspects
                              ? ServicesVoisinsAspects.SlotNiveauAspects(CommandeCourante)
                              : s1;
            if (CommandeCourante == 78 && s1 == 0 && s2 == 0) SlotCourant = 0;
        }
    }

    // The modes that draw or list the aspects of a chart level record the level's slot pair;
    // every search starts the drawing's last glyph angles again.
    if (Parmi(mode, {-36, -35, -34, -33, -32, -26, -25, -23, -16, -15, -12, -11, -10, -5, -4, -3, -2, -1}))
        SelectionnerThemesAspects();
    DerniersAnglesAspect[0] = DerniersAnglesAspect[1] = 0.0f;

    // Start code 241 notes the points retained on each side in the same texts that kind 5 reads.
    const bool trace241 = CodeDemarrage == 241 && mode == -16 && choixPoint == 0 && genre2 != 5;
    auto ordre = [&](int16_t slot, int16_t genreCote, int16_t commande) {
        std::vector<EntreePoint> r;
        auto retenu = [&](int16_t p) {
            if (p < 0 || p >= kNombrePoints) return false;
            const int16_t memo = CommandeCarte;
            // The selection test must run under the side's own command, so CommandeCarte is
            // replaced for the call and put back at once, before anything else can read it.
            CommandeCarte = commande;
            const bool ok = FC::PointSelectionne(false, slot, p, 2);
            CommandeCarte = memo;
            return ok;
        };
        auto ajouter = [&](int16_t p, bool sansTest) {
            if (p < 0 || p >= kNombrePoints) return;
            if (!sansTest && !retenu(p)) return;
            if (trace241) AjouterChoisi(slot, p);
            r.push_back({p, LongitudePoint[slot][p], QString(), sansTest});
        };
        switch (genreCote) {
        case 1:
            for (int rang = 0; rang <= std::min<int>(DernierIndexOrdre[size_t(slot)], 47); ++rang)
                ajouter(OrdrePointsSlot[slot][rang], false);
            break;
        case 2:
            for (int16_t p = 0; p < kNombrePoints; ++p) ajouter(p, false);
            break;
        case 3:
            // An odd digit left at the end is ignored.
            for (int i = 0; i + 2 <= ListePointsAspects.size(); i += 2)
                ajouter(static_cast<int16_t>(ListePointsAspects.mid(i, 2).toInt()), true);
            break;
        case 4:
            if (ServicesVoisinsAspects.ListePointsFichier)
                for (const auto& e : ServicesVoisinsAspects.ListePointsFichier())
                    r.push_back({e.point, e.position, e.nom, true});
            break;
        case 5:
            for (int16_t p : PointsChoisis(slot)) ajouter(p, true);
            break;
        default: break;
        }
        return r;
    };
    std::vector<EntreePoint> interieur = ordre(s1, genre1, cmd1);
    const std::vector<EntreePoint> exterieur = ordre(s2, genre2, cmd2);
    // A positive choice is the point number plus one, so 1 means point 0. The interior side
    // shrinks to that point, and stays empty if it is not selected; point 23 needs no selection.
    if (choixPoint > 0) {
        const int16_t p = static_cast<int16_t>(choixPoint - 1);
        interieur.clear();
        if (p < kNombrePoints) {
            const int16_t memo = CommandeCarte;
            CommandeCarte = cmd1;
            if (p == 23 || FC::PointSelectionne(false, s1, p, 2))
                interieur.push_back({p, LongitudePoint[s1][p], QString(), false});
            CommandeCarte = memo;
        }
    }

    if (LigneCommandeOutils::ContientCommutateur(QStringLiteral("/ASPKEY"))) {
        FichierCles = std::make_unique<QFile>(DossierDocuments + QStringLiteral("AspKey.txt"));
        // If the file cannot be opened the pointer is dropped, and EcrireCles then writes nothing.
        if (!FichierCles->open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) FichierCles.reset();
    }

    // Within one slot both sides hold the same points in the same order, so the inner loop starts
    // after the outer index and each pair comes once: three points give 0-1, 0-2 and 1-2. A single
    // chosen point must still meet the whole exterior side.
    const bool memeSlot = s1 == s2 && choixPoint <= 0;
    const size_t nExt = exterieur.size();
    for (size_t i = 0; i < nExt && !FlagAbandon; ++i) {
        if (memeSlot && i + 1 == nExt) break;
        const size_t debut = memeSlot ? i + 1 : 0;
        for (size_t j = debut; j < interieur.size() && !FlagAbandon; ++j) {
            const EntreePoint& b = exterieur[i];
            const EntreePoint& a = interieur[j];
            // Within one slot, a point has no aspect with itself.
            if (a.point == b.point && s1 == s2) continue;
            // The texts are copied because ChercherAspect takes them by reference and display mode
            // 10 writes into one; the point lists must stay intact for the next pairs.
            QString ta = a.texte, tb = b.texte;
            EcrireCles(b.point, a.point);
            TracerPaire('a', a.point, b.point);
            ChercherAspect(mode, s1, a.point, a.position, ta, s2, b.point, b.position, tb);
        }
    }
    if (FichierCles) {
        FichierCles->close();
        FichierCles.reset();
    }
}

TypTexteCouleur ChercherAspectListe(int16_t pointA, int16_t pointB)
{
    TypTexteCouleur r;
    // A dot stands for "no aspect", and is also the answer when the list may not be consulted.
    r.Texte = QStringLiteral(".");
    if (ListeAspectsBloquee) return r;
    if (ServicesVoisinsAspects.AspectsNatalsActifs && !ServicesVoisinsAspects.AspectsNatalsActifs()) return r;
    if (ModePointsSelection >= 2) return r;
    // Every used entry of the list is looked at (it holds up to 250).
    for (int16_t i = 0; i < NbAspects && i < kMaxAspects; ++i) {
        const AspectTrouve& a = ListeAspects[static_cast<size_t>(i)];
        // The pair matches in either order, and the first entry found is the one shown. Slots are
        // not compared.
        if ((a.Point1 == pointA && a.Point2 == pointB) || (a.Point1 == pointB && a.Point2 == pointA)) {
            const int16_t memo = AspectCourant;
            // The text is made from the current aspect, so the stored code takes its place for the
            // call and the former value returns afterwards.
            AspectCourant = a.Code;
            int16_t flags = 8;
            r = GestionOptions::TexteAspect(flags);
            AspectCourant = memo;
            return r;
        }
    }
    return r;
}

// Looks for an aspect of a selection between two points of the current slot. It runs the search in
// the given mode, so an accepted aspect may also be listed or drawn on the way.
bool GetAspectPaire(int16_t mode, int16_t pointA, int16_t pointB)
{
    if (pointA < 0 || pointB < 0 || pointA >= kNombrePoints || pointB >= kNombrePoints) return false;
    const int16_t s = SlotCourant;
    QString ta, tb;
    const bool trouve =
        ChercherAspect(mode, s, pointA, LongitudePoint[s][pointA], ta, s, pointB, LongitudePoint[s][pointB], tb);
    // AspectCourant holds the last accepted code here and is checked once more against the
    // selection.
    return trouve && EstAspectDansSelection(mode, AspectCourant);
}

// Returns the code of the first aspect found between two points of the current slot, or 0 for
// none. Mode -26 keeps the question free of list entries and drawing.
int16_t GetAspectPaireTexte(int16_t pointA, int16_t pointB)
{
    if (pointA < 0 || pointB < 0 || pointA >= kNombrePoints || pointB >= kNombrePoints) return 0;
    const int16_t s = SlotCourant;
    QString ta, tb;
    if (!ChercherAspect(-26, s, pointA, LongitudePoint[s][pointA], ta, s, pointB, LongitudePoint[s][pointB], tb))
        return 0;
    return AspectCourant;
}

}  // namespace ASP
