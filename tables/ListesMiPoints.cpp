/*
 * Fills a point list with midpoint results for the kind asked in DemandeMiPoints, working on a
 * dial of 360 degrees divided by the harmonic. AjouterMiPointsListe takes the slots of A, B and C
 * from SlotsAspects and SlotAspecte, builds the Uranian point list of each and runs through C,
 * then A, then B. LirePointCode turns each list position into a point with its longitude, and the
 * kind selects the function that tests the triple and adds an entry. The option strings and the
 * current command are changed for the run and given back at its end.
 */
#include "tables/ListesMiPoints.h"

#include "tables/ListesCatalogues.h"
#include "astro/Aspects.h"
#include "astro/OrbesAspects.h"
#include "astro/TableauxAspects.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Restaurer.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/ListesPoints.h"
#include "options/Options.h"
#include "tables/LegendesColonnes.h"
#include "techniques/Uranien.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace GestionListe {

namespace {

constexpr int16_t kPointVernal = 17;
constexpr int16_t kPointUranienMercureJupiter = 100;
constexpr int16_t kOptionPartiesArbre = 181;
constexpr int16_t kOptionTriArbre = 182;

// A point outside 0..46 or a refused slot comes back as point -1. Otherwise the point counts as
// valid only if it is selected for the slot and its longitude has been computed; callers must test
// `valide` before using the longitude.
PointCode PointDuSlot(int16_t point, int16_t slot)
{
    PointCode r;
    r.point = point;
    if (point < 0 || point > 46 || !SlotValide(slot)) {
        r.point = -1;
        return r;
    }
    r.longitude = LongitudePoint[size_t(slot)][size_t(point)];
    r.valide = FC::PointSelectionne(false, slot, point, 1) && r.longitude != kSansValeur;
    return r;
}

// The Uranian point list of a slot, two digits a point.
QString ListeUranienne(int16_t slot)
{
    // The Uranian list call takes no slot, so the slot is made the current one for the call and
    // the former one comes back on return.
    GardeSlotCourant garde(slot);
    return Uranian::ListePointsUraniens(false, QStringLiteral("00"), false, QString(), 1);
}

QString NomPoint(int16_t point, int16_t flags)
{
    if (point == kPointUranienMercureJupiter) return QStringLiteral("Me/Ju");
    return GestionOptions::NomPointCouleur(0, point, flags).Texte.trimmed();
}

QString NomComplet(int16_t point)
{
    if (point >= 0 && point <= 46) return NomsPoints[size_t(13 + point)].trimmed();
    return NomPoint(point, 4);
}

// Points outside 0..46, such as the Me/Ju point 100, have no colour of their own here and take
// OptCouleur 261.
int32_t CouleurPoint(int16_t point)
{
    if (point < 0 || point > 46) return OptCouleur[261];
    return GestionOptions::NomPointCouleur(0, point, 4).Couleur;
}

bool EstPlanete(int16_t p) { return p >= 0 && p <= 9; }

// Kind 93 under the chart background menu: two different planets, every pair (start code 47) or
// the pairs of the user's midpoint matrix (start code 46).
bool PaireRetenue93(int16_t a, int16_t b, bool menuFond)
{
    if (!menuFond) return true;
    if (CodeDemarrage == 47) return true;
    if (CodeDemarrage == 46) {
        // The matrix has one text per point A with one character per point B. Point 100 has no
        // row, so its pairs are refused here, and a row too short to hold B gives an empty text,
        // which also refuses the pair.
        if (a < 0 || a > 46 || b < 0 || b > 46) return false;
        return OptMiPoints[size_t(a)].mid(b, 1) == QLatin1String("1");
    }
    return a != b && EstPlanete(a) && EstPlanete(b);
}

// What the tests of one run share. The period is in radians but the orb is in degrees, so
// deviations are divided by FC::Degre before they are compared. `d` refers to a local copy of the
// request, so a Contexte must not outlive AjouterMiPointsListe.
struct Contexte {
    const DemandeMiPoints& d;
    ListePoints& liste;
    double periode;
    float orbe;
    int16_t slotA, slotB, slotC;
};

// Common part of an entry: slot and colour come from A, even when B or C belongs to another chart.
// The codes are point + 48, so point 0 is stored as 48 and stays distinct from the unused fourth
// code 0.
ListePoints::Ajout Entree(const Contexte& x, int16_t a, int16_t b, int16_t c)
{
    ListePoints::Ajout e;
    e.type = -8;
    e.codes = {int16_t(a + 48), int16_t(b + 48), int16_t(c + 48), 0};
    e.slot = x.slotA;
    e.libelle.Symbole = false;
    e.libelle.Couleur = CouleurPoint(a);
    return e;
}

// 91 and 188: the midpoint of A and B against C on the dial (on one of its n parts for 188).
void MiPointContreC(const Contexte& x, const PointCode& a, const PointCode& b, const PointCode& c)
{
    // Only the triple of one single point is dropped. A pair A/A against another C is kept, which
    // lets C be compared with A itself.
    if (a.point == b.point && b.point == c.point) return;
    const double e = x.periode;
    double m = 0;
    // Start code 827 brings A and B onto the dial before taking their midpoint; otherwise the
    // midpoint is taken on the full circle and then reduced. On a 90 degree dial, 10 and 110
    // degrees enter the first way as 10 and 20.
    if (CodeDemarrage == 827)
        m = FC::MilieuAngles(-1, FC::RamenerPeriode(a.longitude, e), FC::RamenerPeriode(b.longitude, e), e);
    else
        m = FC::MilieuAngles(-1, a.longitude, b.longitude, FC::DeuxPi);
    m = FC::RamenerPeriode(m, e);
    const double lc = FC::RamenerPeriode(c.longitude, e);
    int16_t parts = 1;
    if (x.d.genre == 188) {
        // An option below 1 is raised to 1 in the option table itself, which also keeps the
        // division below from dividing by zero.
        if (OptInt[kOptionPartiesArbre] < 1) OptInt[kOptionPartiesArbre] = 1;
        parts = OptInt[kOptionPartiesArbre];
    }
    const double pas = e / parts;
    double position = m;
    // Tries the midpoint, then the same place moved on by one part at a time, and stops at the
    // first hit, so a triple gives at most one entry. With a 90 degree dial, 2 parts and a
    // midpoint at 80, the places tried are 80 and 35.
    for (int16_t k = 0; k < parts; ++k) {
        double ecart = FC::NormaliserCentre(position - lc, e) / FC::Degre;
        // Under start code 97 the deviation is reduced by the harmonic before the test: 2 degrees
        // on the dial of harmonic 4 count as 0.5. Valeur4 keeps this reduced figure.
        if (CodeDemarrage == 97) ecart /= x.d.harmonique;
        if (double(x.orbe) > std::fabs(ecart)) {
            ListePoints::Ajout entree = Entree(x, a.point, b.point, c.point);
            entree.libelle.Texte = NomPoint(a.point, 4) + u'/' + NomPoint(b.point, 4);
            entree.valeur1 = m;
            entree.valeur2 = lc;
            entree.valeur3 = position;
            entree.valeur4 = std::fabs(ecart);
            x.liste.Ajouter(entree);
            return;
        }
        position += pas;
        // Start code 135 leaves the place unreduced, so Valeur3 can exceed the dial: 125 instead
        // of 35 in a 90 degree dial.
        if (position >= e && CodeDemarrage != 135) position -= e;
    }
}

// No orb is applied: a pair that passes PaireRetenue93 gives an entry, and C only supplies its
// code.
void MiPointSimple(const Contexte& x, const PointCode& a, const PointCode& b, const PointCode& c)
{
    if (!PaireRetenue93(a.point, b.point, x.d.menuFond)) return;
    ListePoints::Ajout entree = Entree(x, a.point, b.point, c.point);
    entree.type = -7;
    // The commands of the levels that hold the two slots, so that the point menu names both
    // charts of a midpoint between them (a slot on no level counts as the first level's).
    const auto commandeNiveau = [](int16_t slot) {
        const int16_t n = Voisin::NiveauDeSaisie(slot);
        return CommandesNiveaux[size_t(n < 0 || n > 3 ? 0 : n)];
    };
    entree.commandeNiveauA = commandeNiveau(x.slotA);
    entree.commandeNiveauB = commandeNiveau(x.slotB);
    QString nom = NomComplet(a.point) + u'/' + NomComplet(b.point);
    if (CodeDemarrage == 92) nom = ASP::ChercherAspectListe(a.point, b.point).Texte + QStringLiteral(" | ") + nom;
    entree.libelle.Texte = nom;
    entree.valeur1 = FC::RamenerPeriode(FC::MilieuAngles(-1, a.longitude, b.longitude, FC::DeuxPi), x.periode);
    x.liste.Ajouter(entree);
}

void MemePlace(const Contexte& x, const PointCode& a, const PointCode& b, const PointCode& c)
{
    const double la = FC::RamenerPeriode(a.longitude, x.periode), lb = FC::RamenerPeriode(b.longitude, x.periode);
    const double ecart = FC::NormaliserPi(la - lb) / FC::Degre;
    if (!(std::fabs(ecart) < double(x.orbe))) return;
    ListePoints::Ajout entree = Entree(x, a.point, b.point, c.point);
    entree.libelle.Texte = NomPoint(a.point, 4) + u'=' + NomPoint(b.point, 4);
    // The comparison uses the reduced longitudes, but the entry keeps the full ones of both
    // points.
    entree.valeur1 = a.longitude;
    entree.valeur2 = b.longitude;
    x.liste.Ajouter(entree);
}

void SommeDifference(const Contexte& x, const PointCode& a, const PointCode& b, const PointCode& c)
{
    const int16_t choisi = x.d.pointChoisi;
    // Besides A = B, this drops the triples where C cancels one point and leaves the chosen one:
    // with a single chart, A + B - A is simply B.
    if (a.point == b.point || (b.point == choisi && a.point == c.point) || (a.point == choisi && c.point == b.point))
        return;
    const double e = x.periode;
    const double s = FC::RamenerPeriode(a.longitude + b.longitude - c.longitude, e);
    const double r = FC::RamenerPeriode(x.d.reference, e);
    const double ecart = std::fabs(FC::NormaliserCentre(s - r, e) / FC::Degre);
    // The orb shrinks with the harmonic: an orb of 1 degree becomes 0.25 at harmonic 4. With A
    // 100, B 50 and C 20 degrees the sum is 130, or 40 on the 90 degree dial, and a reference at
    // 220 also reduces to 40, a deviation of 0.
    if (!(ecart < double(x.orbe) / double(x.d.harmonique))) return;
    ListePoints::Ajout entree = Entree(x, a.point, b.point, c.point);
    entree.libelle.Texte = NomPoint(a.point, 4) + QStringLiteral(" + ") + NomPoint(b.point, 4) + QStringLiteral(" - ") +
                           NomPoint(c.point, 4);
    entree.valeur1 = s;
    entree.valeur2 = r;
    entree.valeur3 = ecart;
    entree.valeur4 = ecart;
    x.liste.Ajouter(entree);
}

// Two characters a point, as LirePointCode reads them; a lone last character is not counted.
int16_t NombreCodes(const QString& codes) { return int16_t(codes.size() / 2); }

}  // namespace

// With no list, the index itself is the point number. Otherwise the two characters at 2 * index
// are read: in "0003", index 1 gives point 3. The code -1 stands for no ordinary point, except at
// index 5 of a Uranian list, where it means the Me/Ju point and needs both points 5 and 2
// selected. Text that is not a number, or an index past the end, gives no point.
PointCode LirePointCode(bool uranien, const QString& codes, int16_t index, int16_t slot)
{
    if (codes.isEmpty()) return PointDuSlot(index, slot);
    bool ok = false;
    const int16_t point = int16_t(codes.mid(2 * index, 2).toShort(&ok));
    if (ok && point != -1) return PointDuSlot(point, slot);
    PointCode r;
    if (ok && uranien && index == 5 && SlotValide(slot)) {
        r.point = kPointUranienMercureJupiter;
        r.longitude = Uranian::LongitudePointUranien(kPointUranienMercureJupiter, slot);
        r.valide = FC::PointSelectionne(false, slot, 5, 1) && FC::PointSelectionne(false, slot, 2, 1);
    }
    return r;
}

void AjouterMiPointsListe(ListePoints& liste, const DemandeMiPoints& d)
{
    liste.Effacer();
    liste.Ouvrir();
    // A harmonic of zero or less counts as 1, the full circle. The copy of the request below
    // carries this value, because the tests divide by it.
    const float h = d.harmonique > 0 ? d.harmonique : 1.0f;
    const int16_t slotA = SlotsAspects[0], slotB = SlotsAspects[1], slotC = SlotAspecte;
    if (!SlotValide(slotA) || !SlotValide(slotB) || !SlotValide(slotC)) {
        liste.Fermer();
        return;
    }
    // These must be created before the command is overwritten, since they hold the values to give
    // back on return.
    const Restaurer<QString> chaine10(OptStr[10]), chaine11(OptStr[11]), chaine20(OptStr[20]);
    const Restaurer<int16_t> commande(CommandeCourante);
    CommandeCourante = d.genre;
    GestionOptions::MarquerPointsChaine(-1, QLatin1Char('2'), {kPointVernal});

    DemandeMiPoints demande = d;
    demande.harmonique = h;
    const Contexte x{demande, liste, FC::DeuxPi / double(h), Uranian::GetOrbeHarmonique(h), slotA, slotB, slotC};
    // True when half the harmonic is whole, that is when 180 degrees is a whole number of dials
    // and opposite points share one place: 180 is twice 90 for harmonic 4, but one and a half
    // times 120 for harmonic 3.
    const bool testPaires = std::fmod(double(h) / 2.0, 1.0) == 0.0;

    // The lists of the Uranian display mode: the Uranian points of each slot.
    Uranian::ModeAffichageUranien();
    const QString listeA = ListeUranienne(slotA), listeB = ListeUranienne(slotB), listeC = ListeUranienne(slotC);
    const bool unePasse = d.genre == 93 || d.genre == 464 || CodeDemarrage == 246;
    if (unePasse && (CodeDemarrage == 92 || CodeDemarrage == 179)) ASP::AfficherTableauAspects(-1, -1);
    const bool memeTheme = slotA == slotB;
    const bool triFinal = OptInt[kOptionTriArbre] == 1 && CommandePrecedente == 463 && CodeDemarrage == 246;

    // At least one pass is made even with an empty C list, because kinds 93 and 464 do not need a
    // C.
    const int16_t nA = NombreCodes(listeA), nB = NombreCodes(listeB), nC = std::max<int16_t>(NombreCodes(listeC), 1);
    for (int16_t ic = 0; ic < nC; ++ic) {
        if (unePasse && ic > 0) break;
        const PointCode c = LirePointCode(true, listeC, ic, slotC);
        const int32_t debutPasse = liste.Nombre();
        const bool sansC = d.genre == 516 || d.genre == 464 || d.genre == 93 || CodeDemarrage == 246;
        if (!sansC && !c.valide) continue;
        for (int16_t ia = 0; ia < nA; ++ia) {
            const PointCode a = LirePointCode(true, listeA, ia, slotA);
            if (!a.valide) continue;
            // Within one chart B starts at A's position, so that A/B does not return as B/A. Kind
            // 93 with a chosen point must start at 0: B can then only be that point, and an A
            // placed after it in the list would never meet it.
            const int16_t debutB = memeTheme && (d.genre != 93 || d.pointChoisi < 0) ? ia : 0;
            for (int16_t ib = debutB; ib < nB; ++ib) {
                const PointCode b = LirePointCode(true, listeB, ib, slotB);
                if (!b.valide) continue;
                if (testPaires && d.genre == 188) {
                    if (!ASP::GetAxeParNom(listeB, b.point)) continue;
                    if (a.point == b.point && b.point == ASP::GetAxeDePoint(c.point)) continue;
                }
                if (d.genre == 93 && d.pointChoisi >= 0 && b.point != d.pointChoisi) continue;
                switch (d.genre) {
                case 91:
                case 188:
                    if (c.valide) MiPointContreC(x, a, b, c);
                    break;
                case 93: MiPointSimple(x, a, b, c); break;
                case 464:
                    // Within one chart a point would coincide with itself, so B must come strictly
                    // after A; between two charts the same point is a real comparison.
                    if (!memeTheme || ib > ia) MemePlace(x, a, b, c);
                    break;
                case 516:
                    if (c.valide) SommeDifference(x, a, b, c);
                    break;
                default: break;
                }
            }
        }
        // Sorting starts at the count noted when the pass began, so that each C's entries are
        // ordered among themselves and the groups keep the order of C. When the final sort
        // applies, it replaces these and starts at 0.
        if ((d.genre == 464 || d.genre == 188) && !triFinal) liste.Trier(false, false, debutPasse);
    }
    if (triFinal) liste.Trier(false, true, 0);
    liste.Fermer();
}

}  // namespace GestionListe
