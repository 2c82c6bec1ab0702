// Hyleg, Alchocoden, years of life, Anareta and temperament of the natal chart (slot 0).

#include "techniques/VieTraditionnelle.h"

#include "astro/GardeSlot.h"
#include "astro/PositionsPlanetes.h"
#include "astro/SphereLocale.h"
#include "core/CartesSlots.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Vb.h"
#include "options/Options.h"
#include "techniques/DignitesAlmuten.h"
#include "techniques/ReglesTraditionnelles.h"

#include <algorithm>
#include <cmath>

namespace Ancien {

namespace {

// Rates the seven traditional planets, codes 0 to 6, through tables of dignities, aspects and
// house positions, and turns the ratings into choices and sums. The prenatal lunation feeds the
// choice of Hyleg; the Hyleg's place feeds the choice of Alchocoden, and both codes are targets in
// the search for the Anareta. The years of life start from a planet's table of years and are
// corrected by the planets that aspect it, while the temperament is an independent sum of
// qualities. The steps share the global position tables, so the natal chart must already be
// calculated in slot 0; the lunation alone is calculated in slot 2.
constexpr double kDegre = FC::Pi / 180.0;
constexpr double kMoisSynodique = 29.530588853;

// Reads slot 0 whatever the current slot is, in radians. There is no range check, so a code that
// may be negative must pass Valide first.
double L(int16_t point) { return LongitudePoint[0][size_t(point)]; }
double Ld(int16_t point) { return L(point) / kDegre; }
// The range tests come first because the last test indexes the table. A longitude at or above
// kSansValeur means that the point has no position.
bool Valide(int16_t point) { return point >= 0 && point < kNombrePoints && L(point) < kSansValeur; }
bool EstPlaneteTraditionnelle(int16_t p) { return p >= 0 && p <= 6; }
// The mirror of a house position when the houses are counted the other way.
bool Miroir() { return OptInt[71] == 2 && CodeDemarrage != 113; }
float PositionLue(float p) { return Miroir() ? float(FC::DeuxPi) - p : p; }
// Degrees by which two points miss being mirror images about the 90°/270° axis: 80 and 100 give
// |-10 + 10| = 0, 80 and 103 give 3.
double Antiscion(double a, double b) { return std::abs(FC::Normaliser180(a - 90.0) + FC::Normaliser180(b - 90.0)); }

// Takes a copy because CalculerDignites leaves its answer in a shared table, and several callers
// hold the entries of one longitude while asking for another. The index in the array is the rank
// of the dignity.
std::array<int16_t, 7> Entrees(double longitude)
{
    I8::CalculerDignites(1, longitude);
    std::array<int16_t, 7> e{};
    for (size_t k = 0; k < 7; ++k) e[k] = I8::DignitesLongitude[k];
    return e;
}
bool Contient(const std::array<int16_t, 7>& e, int16_t p) { return std::find(e.begin(), e.end(), p) != e.end(); }

}  // namespace

// ---- Traditional aspects ----

int16_t IndexAspect(double a, double b, double& ecart)
{
    const double s = std::abs(FC::Normaliser180(a - b));
    // Rounds the separation to the nearest multiple of 30° and numbers it from 1, so 1 is the
    // conjunction, 3 the sextile, 4 the square, 5 the trine and 7 the opposition. A separation of
    // 100° gives int(3.83) + 1 = 4 with a gap of 10°. A code is returned however wide the gap, so
    // callers must compare it with an orb.
    const int16_t o = int16_t(int(s / 30.0 + 0.5) + 1);
    ecart = std::abs(s - (o - 1) * 30.0);
    return o;
}

// The longitude is in radians but the half orb is in degrees. The limit is the sum of the two half
// orbs, or 1° when partile; -1 as the excluded planet excludes none. A planet 95° away with half
// orbs adding up to 6 is 5° from the square and is listed with code 4.
std::vector<AspectLieu> AspectsAuLieu(double longitude, double moitieLieu, int16_t exclu, bool partile)
{
    std::vector<AspectLieu> r;
    // Written as a negation so that a NaN longitude is refused as well as a missing one.
    if (!(longitude < kSansValeur)) return r;
    for (int16_t j = 0; j <= 6; ++j) {
        if (j == exclu || !Valide(j)) continue;
        const double d = FC::Normaliser180((longitude - L(j)) / kDegre);
        const int n = int(Vb::ArrondiBanquier(std::abs(d) / 30.0));
        // Separations nearest 30° and 150° are not aspects here, so codes 2 and 6 do not appear in
        // the list.
        if (n == 1 || n == 5) continue;
        const double orbe = partile ? 1.0 : moitieLieu + I8::MoitieOrbe(j);
        if (std::abs(std::abs(d) - 30.0 * n) < orbe) r.push_back({j, int16_t(n + 1)});
    }
    return r;
}

// ---- Hyleg ----

bool EstPositionHylegiaque(float position)
{
    // Works on whole degrees, so 354.9 becomes 354 and fails while 355.0 passes. The second modulo
    // brings negative values back into 0..359. Taken together, the ranges accept 180 to 209, 240
    // to 329, and 355 through 0 to 24.
    int d = int(std::floor(double(PositionLue(position)) / kDegre));
    d = ((d % 360) + 360) % 360;
    return (d >= 270 && d <= 299) || (d >= 355 && d <= 359) || (d >= 0 && d <= 24) || (d >= 300 && d <= 329) ||
           (d >= 240 && d <= 269) || (d >= 180 && d <= 209);
}

bool EstEnLieuHylegiaque(int16_t point)
{
    // The position comes from the current slot, unlike L, which is tied to slot 0. A caller that
    // mixes the two must make slot 0 current first.
    if (point < 0 || point >= kNombrePoints) return false;
    return EstPositionHylegiaque(PositionMondainePoint[size_t(SlotCourant & 3)][size_t(point)]);
}

int16_t MaisonDuPointAncien(float position)
{
    // Folds the position into one quadrant and returns which third it falls in: 100° leaves 10°
    // and gives 0, 130° gives 1, 170° gives 2. Callers treat 0 as angular and 1 as succedent. The
    // clamp absorbs float rounding at the end of the quadrant.
    const float p = FC::ModuloSimple(PositionLue(position), float(FC::Pi / 2));
    return int16_t(std::clamp(int(p / float(FC::Pi / 6)), 0, 2));
}

int16_t RegleLunaison(int32_t code)
{
    switch (code) {
    case 384: return 1;
    case 385: return 0;
    case 386: return 3;
    case 387: return 4;
    default: return 2;
    }
}

// Rule 0 means full moon by day and new moon by night, rule 2 the reverse; rule 1 is the full moon
// and rule 3 the new moon at either time. Rule 4 answers full in both cases, which
// LunaisonPrenatale relies on as its starting point.
bool LunaisonPleine(int16_t regle, bool diurne)
{
    if (diurne) return regle == 0 || regle == 1 || regle == 4;
    return regle == 1 || regle == 2 || regle == 4;
}

Lunaison LunaisonPrenatale(int16_t regle, bool diurne)
{
    const GardeSlotCalcul garde(2);
    // CalculerPositions receives no slot argument, so the slot is chosen here. Slot 2 keeps the
    // natal positions in slot 0 from being overwritten, and the Moon must be read from slot 2
    // directly because L would give the natal one.
    SlotCourant = 2;
    const double naissance = JourJulienSlot[0];
    Lunaison r;
    r.pleine = LunaisonPleine(regle, diurne);
    r.jour = PhasePrecedente(r.pleine ? FC::Pi : 0.0, naissance);
    // Keeps the later of the two lunations before birth. With a full moon 20 days before and a new
    // moon 5 days before, the new moon replaces the full one and the flag is cleared.
    if (regle == 4) {
        const double nouvelle = PhasePrecedente(0.0, naissance);
        if (nouvelle > r.jour) {
            r.jour = nouvelle;
            r.pleine = false;
        }
    }
    JourJulienSlot[2] = r.jour;
    double d = r.jour;
    int16_t point = 1, mode = 0;
    CANEW::CalculerPositions(d, point, mode);
    r.longitudeLune = LongitudePoint[2][1];
    return r;
}

ResultatHyleg ChoisirHyleg(const Lunaison& lunaison)
{
    const GardeSlotCourant garde(0);
    ResultatHyleg r;
    r.lunaison = lunaison;
    r.diurne = I8::EstAuDessusHorizon(0);
    const int16_t secte = r.diurne ? 0 : 1, autre = int16_t(1 - secte);
    int16_t hyleg = -1;
    // The light of the sect, the Sun by day or the Moon by night, has first claim; the other light
    // is tried only when the first is outside the hylegiacal places.
    if (EstEnLieuHylegiaque(secte)) hyleg = secte;
    else if (EstEnLieuHylegiaque(autre)) hyleg = autre;
    for (int16_t p = 0; p <= 6; ++p) r.enLieu[size_t(p)] = EstEnLieuHylegiaque(p);

    // The three places that award points. Point 23 lends its code and orb to the lunation, whose
    // longitude comes from the argument and not from the natal table.
    const std::array<std::pair<int16_t, double>, 3> lieux{
        {{secte, L(secte)}, {int16_t(23), lunaison.longitudeLune}, {int16_t(16), L(16)}}};
    for (size_t i = 0; i < 3; ++i) {
        LieuHyleg& lieu = r.lieux[i];
        lieu.point = lieux[i].first;
        lieu.longitude = lieux[i].second;
        if (!(lieu.longitude < kSansValeur)) continue;
        const std::array<int16_t, 7> e = Entrees(lieu.longitude);
        for (int16_t k = 0; k < 7; ++k) {
            const int16_t x = e[size_t(k)];
            if (!EstPlaneteTraditionnelle(x)) continue;
            // One point per dignity held, so a planet listed under two dignities of the same place
            // gains two, and an aspect to that place adds a third.
            r.scores[size_t(x)] += 1;
            lieu.dignites[size_t(x)].push_back(k);
        }
        // The sect light is itself one of the planets scanned and would be found conjunct its own
        // place. The other two places have codes outside 0..6, so nothing needs excluding.
        const int16_t exclu = i == 0 ? lieu.point : int16_t(-1);
        for (const AspectLieu& a : AspectsAuLieu(lieu.longitude, I8::MoitieOrbe(lieu.point), exclu)) {
            r.scores[size_t(a.planete)] += 1;
            lieu.aspects[size_t(a.planete)].push_back(a.code);
        }
    }
    // Without a light in place, the best scored planet that is in place is taken. The strict
    // comparison from 0 refuses a planet without points and leaves a tie to the lower code.
    if (hyleg < 0) {
        float meilleur = 0;
        for (int16_t p = 0; p <= 6; ++p)
            if (r.enLieu[size_t(p)] && r.scores[size_t(p)] > meilleur) {
                meilleur = r.scores[size_t(p)];
                hyleg = p;
            }
    }
    if (hyleg < 0 && !r.diurne) {
        r.regleNocturne = true;
        // An elongation of the Moon from the Sun of 180° or more means that it is waning. Only
        // then may point 16 be chosen, and only by night.
        r.luneDecroissante = FC::Normaliser360(Ld(1) - Ld(0)) >= 180.0;
        if (r.luneDecroissante && EstEnLieuHylegiaque(16)) hyleg = 16;
    }
    // The Ascendant, point 20, is the last resort, so the result holds a usable code even when no
    // candidate qualified.
    r.hyleg = hyleg < 0 ? int16_t(20) : hyleg;
    return r;
}

// ---- Alchocoden ----

ResultatAlchocoden ChoisirAlchocoden(int16_t hyleg)
{
    const GardeSlotCourant garde(0);
    ResultatAlchocoden r;
    r.hyleg = hyleg;
    // An invalid Hyleg returns before L can index the table with it; the result then carries only
    // the Hyleg code.
    if (!Valide(hyleg)) return r;
    const double lh = L(hyleg);
    const std::array<int16_t, 7> e = Entrees(lh);
    const std::vector<AspectLieu> aspects = AspectsAuLieu(lh, I8::MoitieOrbe(hyleg), hyleg);
    for (int16_t k = 0; k < 7; ++k) {
        const int16_t x = e[size_t(k)];
        if (!EstPlaneteTraditionnelle(x)) continue;
        const bool aspecte = x != hyleg && std::any_of(aspects.begin(), aspects.end(),
                                                       [x](const AspectLieu& a) { return a.planete == x; });
        // Each dignity is worth about 2, with hundredths that favour the earlier ranks: 2.07 for
        // rank 0 down to 2.01 for rank 6. The count of dignities therefore decides first, and
        // their rank only separates equal counts.
        const double poids = 2.0 + (7 - k) / 100.0;
        r.b[size_t(x)] += poids;
        r.dignites[size_t(x)].push_back(k);
        if (aspecte) {
            r.a[size_t(x)] += poids;
            r.aspecte[size_t(x)] = true;
            // Entries are visited in order of dignity, so the first one that aspects the Hyleg is
            // kept as Alchocoden and later ones only add to the sums.
            if (r.alchocoden < 0) r.alchocoden = x;
        }
    }
    for (int16_t x = 0; x <= 6; ++x) {
        const float p = PositionMondainePoint[0][size_t(x)];
        const int16_t classe = MaisonDuPointAncien(p);
        r.a[size_t(x)] += classe == 0 ? 1.0 : (classe == 1 ? 0.5 : 0.0);
        const double m = std::fmod(std::fmod(double(p) / kDegre, 30.0) + 30.0, 30.0);
        // Adds up to 0.2 for nearness to either edge of a 30° house: 0° gives 0.2, 15° gives 0 and
        // 27° gives 0.2 * 12 / 15 = 0.16. House place and this term add at most 1.2 together.
        r.a[size_t(x)] += 0.2 * std::abs(m - 15.0) / 15.0;
    }
    double maximum = 0;
    for (int16_t x = 0; x <= 6; ++x)
        if (r.a[size_t(x)] > maximum) {
            maximum = r.a[size_t(x)];
            r.second = x;
        }
    // One aspected dignity reaches at most 2.07 + 1.2 = 3.27, so a maximum below 4 means that no
    // planet has two. The dignities are then judged without aspects, and exceeding 6 takes three
    // of them. If no Alchocoden was found, the first such planet takes the role and a later,
    // higher one becomes second; otherwise these planets only replace the second.
    if (maximum < 4) {
        maximum = 0;
        for (int16_t x = 0; x <= 6; ++x) {
            if (!(r.b[size_t(x)] > maximum)) continue;
            maximum = r.b[size_t(x)];
            if (maximum > 6) {
                if (r.alchocoden < 0) {
                    r.alchocoden = x;
                    r.second = -1;
                } else {
                    r.second = x;
                }
            }
        }
    }
    return r;
}

// ---- Years of life ----

AnneesPlanete AnneesPlanetaires(int16_t planete)
{
    // Ptolemy's and the Arabic authors' planetary years: minor, mean, greater.
    static constexpr AnneesPlanete kAnnees[7] = {{19, 69.5, 120}, {25, 66.5, 108}, {20, 48, 76}, {8, 45, 82},
                                                 {15, 40.5, 66},  {12, 45.5, 79},  {30, 43.5, 57}};
    return EstPlaneteTraditionnelle(planete) ? kAnnees[planete] : AnneesPlanete{};
}

bool EstMarsOuSaturne(int16_t planete) { return planete == 4 || planete == 6; }

bool EstCombuste(int16_t planete)
{
    if (planete <= 0 || !Valide(planete) || !Valide(0)) return false;
    const double s = std::abs(FC::Normaliser180(Ld(planete) - Ld(0)));
    // Closer than 17 minutes of arc the planet is not counted as combust, so 0.2° gives false and
    // 5° gives true. The Sun itself is refused above.
    return s >= 17.0 / 60.0 && s <= 8.5;
}

// Returns true when the planet is afflicted, so that its years are to be reduced. Retrograde
// motion, a square or opposition of Mars or Saturn, and a link with a combust planet count in both
// modes. Mode 0 also accepts antiscia as links and tests the neighbouring sign and the debilities;
// the other mode tests for a cadent house instead.
bool CorrectionAnnees(int16_t planete, int16_t mode)
{
    if (!EstPlaneteTraditionnelle(planete) || !Valide(planete)) return false;
    const GardeSlotCourant garde(0);
    const float v = VitessePoint[0][size_t(planete)];
    if (v < 0 && v != float(kSansValeur)) return true;
    const double p = Ld(planete);
    int16_t dernier = -1;
    bool frappe = false;
    for (int16_t x = 0; x <= 6; ++x) {
        if (x == planete || !Valide(x)) continue;
        const double somme = I8::MoitieOrbe(x) + I8::MoitieOrbe(planete);
        double ecart = 0;
        const int16_t o = IndexAspect(Ld(x), p, ecart);
        const bool lie = ecart < somme || (mode == 0 && Antiscion(Ld(x), p) <= somme);
        if (!lie) continue;
        dernier = x;
        if ((o == 4 || o == 7) && EstMarsOuSaturne(x)) frappe = true;
    }
    if (frappe) return true;
    if (dernier >= 0 && EstCombuste(dernier)) return true;
    if (mode == 0) {
        // Signs are numbered from 0, and the modulo makes sign 0 follow sign 11. Mars or Saturn in
        // the sign after the planet's own counts as an affliction.
        const int16_t suivant = int16_t((I8::SigneDeLongitude(L(planete)) + 1) % 12);
        for (int16_t m : {int16_t(4), int16_t(6)})
            if (m != planete && Valide(m) && I8::SigneDeLongitude(L(m)) == suivant) return true;
        return I8::EstDebilite(planete, L(planete));
    }
    return MaisonDuPointAncien(PositionMondainePoint[0][size_t(planete)]) == 2;
}

bool ModulationMaison(int16_t planete)
{
    if (!EstPlaneteTraditionnelle(planete) || !Valide(planete)) return false;
    const GardeSlotCourant garde(0);
    if (I8::MaitresDuSigne(27, I8::kSansSigne, L(planete)).premier == planete) return true;
    if (I8::MaitresExaltation(29, L(planete)).premier == planete) return true;
    int bons = 0, mauvais = 0;
    for (int16_t x = 0; x <= 6; ++x) {
        if (x == planete || !Valide(x)) continue;
        double ecart = 0;
        const int16_t o = IndexAspect(Ld(x), Ld(planete), ecart);
        if (!(ecart < I8::MoitieOrbe(x) + I8::MoitieOrbe(planete))) continue;
        if (o == 3 || o == 5) ++bons;
        else if (o == 4 || o == 7) ++mauvais;
    }
    // Sextiles and trines must outnumber squares and oppositions; a tie gives false. Conjunctions
    // count for neither side.
    return bons > mauvais;
}

ResultatAnnees CalculerAnneesDeVie(int16_t a, const std::array<double, 7>& scores)
{
    ResultatAnnees r;
    if (!EstPlaneteTraditionnelle(a) || !Valide(a)) return r;
    const GardeSlotCourant garde(0);
    r.calculees = true;
    const double la = Ld(a);
    const float h = PositionMondainePoint[0][size_t(a)];
    const bool sens = CodeDemarrage != 113;
    auto dans = [&](double debut, double fin) {
        return I8::EstAvantDansSens(sens, h, float(debut * kDegre), float(fin * kDegre));
    };
    const bool premiereOuDixieme = dans(0, 30) || dans(270, 300);
    const bool onzieme = dans(300, 330);
    const int16_t classe = MaisonDuPointAncien(h);
    const bool angulaire = classe == 0, succedente = classe == 1;
    // An angle of half a circle or more, counted from the Sun, places the planet behind it in the
    // zodiac: Sun at 100° and planet at 70° give 330°, hence oriental. The Sun measured against
    // itself gives 0 and is not oriental.
    const bool oriental = FC::NormaliserDeuxPi(L(a) - L(0)) >= FC::Pi;
    const bool hayz = I8::EstEnHayz(a);
    const bool digne = Contient(Entrees(L(a)), a);
    bool frappe = false;
    for (const AspectLieu& x : AspectsAuLieu(L(a), I8::MoitieOrbe(a), a))
        if (EstMarsOuSaturne(x.planete) && (x.code == 4 || x.code == 7)) frappe = true;
    const int favorables = int(oriental) + int(hayz) + int(digne) + int(!frappe);
    const AnneesPlanete ya = AnneesPlanetaires(a);
    // Fewer than three of the four testimonies limit the planet to its minor years, whatever its
    // house. Planet 5, succedent and not struck, gets 45.5 years with three testimonies but 12
    // with two.
    if (favorables < 3) r.base = ya.mineures;
    else if (premiereOuDixieme || (angulaire && !frappe)) r.base = ya.majeures;
    else if ((succedente && !frappe) || (frappe && angulaire) || onzieme) r.base = ya.moyennes;
    else r.base = ya.mineures;

    int16_t aspectMercure = 0;
    for (int16_t x = 0; x <= 6; ++x) {
        if (x == a || !Valide(x)) continue;
        double ecart = 0;
        const int16_t o = IndexAspect(la, Ld(x), ecart);
        if (o == 2 || o == 6 || !(ecart < I8::MoitieOrbe(a) + I8::MoitieOrbe(x))) continue;
        const std::array<int16_t, 7> ex = Entrees(L(x));
        const bool dx = Contient(ex, x);
        const AnneesPlanete yx = AnneesPlanetaires(x);
        // The sign of this mark records whether the planet gave or took time. The Mercury step
        // after the loop reads it, so a branch that changes the sums must also set it.
        int16_t& marque = r.marques[size_t(x)];
        switch (x) {
        case 0: case 1:
            // The Sun and Moon contribute only when they hold a dignity at their own place.
            if (!dx) break;
            if (o == 3 || o == 5) {
                r.annees += yx.mineures;
                marque = 1;
            } else if (o == 4 || o == 7) {
                if (I8::ScoreReception(1, x, a) >= 2) {
                    r.annees += 8;
                    marque = 1;
                } else {
                    // Without sufficient reception, a light in square or opposition gives only
                    // months, and only if it is itself in square or opposition to Mars, Jupiter or
                    // Saturn. The break leaves this inner loop so that the months are added once.
                    for (int16_t m : {int16_t(4), int16_t(5), int16_t(6)}) {
                        double e2 = 0;
                        if (!Valide(m)) continue;
                        const int16_t o2 = IndexAspect(Ld(x), Ld(m), e2);
                        if ((o2 == 4 || o2 == 7) && e2 < I8::MoitieOrbe(x) + I8::MoitieOrbe(m)) {
                            r.mois += yx.mineures;
                            marque = 1;
                            break;
                        }
                    }
                }
            }
            break;
        case 2:
            // Mercury is only noted here because its effect depends on the marks of the Sun, Mars
            // and Saturn, and the last two are visited after it.
            aspectMercure = o;
            break;
        case 3: case 5:
            if (!dx) break;
            if (o == 1 || o == 3 || o == 5) {
                // An afflicted Venus or Jupiter gives months only. Otherwise the three table
                // values are read as years, months and days: Jupiter adds 12 years, 45.5 months
                // and 79 days, about 16.0 years.
                if (CorrectionAnnees(x, 0)) {
                    r.mois += yx.moyennes;
                } else {
                    r.annees += yx.mineures;
                    r.mois += yx.moyennes;
                    r.jours += yx.majeures;
                }
                marque = 1;
            } else if ((o == 4 || o == 7) && Contient(ex, a) && !CorrectionAnnees(x, 0)) {
                r.mois += yx.mineures;
                marque = 1;
            }
            break;
        default:   // Mars and Saturn
            if (o != 1 && o != 4 && o != 7) break;
            // Mars or Saturn takes its full minor years when it scores at least as high as the
            // planet judged. A weaker one with 3 points or more takes a third, and only if
            // ModulationMaison accepts it: 10 years instead of 30 for Saturn.
            if (scores[size_t(x)] >= scores[size_t(a)]) {
                r.annees -= yx.mineures;
                marque = -1;
            } else if (scores[size_t(x)] >= 3 && ModulationMaison(x)) {
                r.annees -= yx.mineures / 3.0;
                marque = -1;
            }
            break;
        }
    }
    // Aspect codes start at 1, so 0 means that Mercury does not aspect the planet. Mercury takes
    // the character of the Sun, Mars or Saturn when conjunct one of them within orb. A trine with
    // both a giver and a taker adds 20 years and removes them again.
    if (aspectMercure != 0) {
        bool positif = false, negatif = false;
        for (int16_t p : {int16_t(0), int16_t(4), int16_t(6)}) {
            if (!Valide(p) || !Valide(2)) continue;
            const double s = std::abs(FC::Normaliser180(Ld(p) - Ld(2)));
            if (!(s < I8::MoitieOrbe(p) + I8::MoitieOrbe(2))) continue;
            positif = positif || r.marques[size_t(p)] > 0;
            negatif = negatif || r.marques[size_t(p)] < 0;
        }
        const double m2 = AnneesPlanetaires(2).mineures;
        if (aspectMercure == 4 || aspectMercure == 7) r.mois += m2;
        if ((aspectMercure == 3 || aspectMercure == 5) && positif) r.annees += m2;
        if (negatif) r.annees -= m2;
    }
    // Point 13 within 12° takes a quarter of the base years and point 12 a twelfth: from a base of
    // 120 that is 30 or 10 years.
    for (auto [noeud, part] : {std::pair{int16_t(13), 4.0}, std::pair{int16_t(12), 12.0}})
        if (Valide(noeud) && std::abs(FC::Normaliser180(Ld(noeud) - la)) < 12.0) r.annees -= r.base / part;
    r.total = r.base + (r.annees + r.mois / 12.0 + r.jours / 365.0);
    return r;
}

// ---- Anareta ----

void Dispositeurs(int16_t maison, std::array<int16_t, 7>& d, std::array<DispositionMaison, 7>& raisons)
{
    const GardeSlotCourant garde(0);
    auto maitre = [](double longitude) { return I8::MaitresDuSigne(1, I8::kSansSigne, longitude).premier; };
    // Reports whether the code was a planet, so that callers index the reasons only after a true
    // answer. Counts are added to what the array already holds, so it must start at zero.
    auto compter = [&d](int16_t p) {
        if (EstPlaneteTraditionnelle(p)) ++d[size_t(p)];
        return EstPlaneteTraditionnelle(p);
    };
    for (int16_t p = 0; p <= 6; ++p) {
        if (!Valide(p) || I8::MaisonDeLongitude(0, CodeDemarrage != 113, 0, L(p)) != maison) continue;
        compter(p);
        raisons[size_t(p)].dansMaison = true;
        // The ruler of each occupant's sign is counted once per occupant; two occupants with the
        // same ruler give it 2.
        const int16_t r = maitre(L(p));
        if (compter(r)) raisons[size_t(r)].disposes.push_back(p);
    }
    // Cusps are indexed from 0, so house 8 reads cusp 7. Without a planet as ruler the remaining
    // steps have nothing to work from.
    const int16_t r8 = maitre(SphereLocale::GetCuspe(true, int16_t(maison - 1), 0));
    if (!compter(r8)) return;
    raisons[size_t(r8)].maitreCuspe = true;
    const int16_t r = maitre(L(r8));
    if (compter(r)) raisons[size_t(r)].maitreDuMaitre = true;
    for (const AspectLieu& a : AspectsAuLieu(L(r8), I8::MoitieOrbe(r8), r8))
        if (a.code == 1 && compter(a.planete)) raisons[size_t(a.planete)].conjointMaitre = true;
}

ResultatAnerete ChercherAnerete(int16_t hyleg, int16_t alchocoden)
{
    const GardeSlotCourant garde(0);
    ResultatAnerete r;
    r.hyleg = hyleg;
    r.alchocoden = alchocoden;
    Dispositeurs(8, r.d, r.dispositions);
    // This must precede the loops below, which skip planets with a zero count. An afflicted Saturn
    // thus becomes a candidate even without a link to the eighth house.
    if (CorrectionAnnees(6, 1)) {
        ++r.d[6];
        r.saturneAfflige = true;
    }
    int16_t dmax = 0, smax = 0;
    for (int16_t x = 0; x <= 6; ++x) {
        if (r.d[size_t(x)] <= 0) continue;
        for (int16_t e :
             {int16_t(0), int16_t(1), int16_t(2), int16_t(3), int16_t(4), int16_t(5), int16_t(6), int16_t(20)}) {
            if (e == x || !Valide(e) || !Valide(x)) continue;
            if (!(e == 0 || e == 1 || e == hyleg || e == alchocoden || e == 20)) continue;
            const double orbe = I8::MoitieOrbe(e) + I8::MoitieOrbe(x);
            if (Antiscion(Ld(e), Ld(x)) <= orbe) {
                ++r.s[size_t(x)];
                // Code 0 marks a contact by antiscion, since true aspect codes start at 1. The
                // same pair can count twice, once here and once by square or opposition.
                r.frappes[size_t(x)].push_back({e, 0});
            }
            double ecart = 0;
            const int16_t o = IndexAspect(Ld(x), Ld(e), ecart);
            if ((o == 4 || o == 7) && ecart <= orbe) {
                ++r.s[size_t(x)];
                r.frappes[size_t(x)].push_back({e, o});
            }
        }
        smax = std::max(smax, r.s[size_t(x)]);
        dmax = std::max(dmax, r.d[size_t(x)]);
    }
    double somme = 0, meilleur = 0;
    int candidats = 0;
    for (int16_t x = 0; x <= 6; ++x) {
        if (r.d[size_t(x)] <= 0) continue;
        // Both counts are scaled to their maximum, so each part is worth at most 2. With d = 3 of
        // 3 and s = 1 of 2 the score is 2 + 1 = 3. A planet that gets here has a positive count,
        // so dmax is not zero; smax can be, hence the test.
        double score = 2.0 * r.d[size_t(x)] / dmax;
        if (smax > 0) score += 2.0 * r.s[size_t(x)] / smax;
        r.scores[size_t(x)] = score;
        somme += score;
        ++candidats;
        if (score > meilleur) {
            meilleur = score;
            r.anerete = x;
        }
    }
    // Leaves before the mean is divided by zero when no planet is linked to the house.
    if (candidats == 0) return r;
    r.moyenne = somme / candidats;
    for (int16_t x = 0; x <= 6; ++x)
        if (r.d[size_t(x)] > 0 && r.scores[size_t(x)] >= r.moyenne) r.liste.push_back(x);
    // Strongest first; the earlier planet first on a tie, so the Anareta heads the list.
    std::stable_sort(r.liste.begin(), r.liste.end(),
                     [&r](int16_t a, int16_t b) { return r.scores[size_t(a)] > r.scores[size_t(b)]; });
    return r;
}

// ---- Temperament ----

Qualites QualitesPlanete(int16_t planete)
{
    // A planet supplies one of the first two qualities and one of the last two; other codes add
    // nothing.
    switch (planete) {
    case 0: case 4: return {1, 0, 0, 1};
    case 1: case 3: return {0, 1, 1, 0};
    case 2: case 6: return {0, 1, 0, 1};
    case 5: return {1, 0, 1, 0};
    default: return {};
    }
}

Qualites QualitesSigne(int16_t signe)
{
    // Expects signs numbered from 1, which is why callers add 1 to SigneDeLongitude. Signs four
    // apart share their qualities: 1, 5 and 9 all reach case 0. The second modulo covers values
    // below 1.
    switch (((signe - 1) % 4 + 4) % 4) {
    case 0: return {1, 0, 0, 1};
    case 1: return {0, 1, 0, 1};
    case 2: return {1, 0, 1, 0};
    default: return {0, 1, 1, 0};
    }
}

Qualites QualitesQuart(int16_t quart)
{
    switch (quart & 3) {
    case 0: return {1, 0, 1, 0};
    case 1: return {1, 0, 0, 1};
    case 2: return {0, 1, 0, 1};
    default: return {0, 1, 1, 0};
    }
}

ResultatTemperament CalculerTemperament(int16_t maitreNativite)
{
    const GardeSlotCourant garde(0);
    ResultatTemperament r;
    r.maitreNativite = maitreNativite;
    r.maitreAscendant = I8::MaitresDuSigne(27, I8::kSansSigne, L(20)).premier;
    const std::vector<AspectLieu> mercure = AspectsAuLieu(L(2), I8::MoitieOrbe(2), 2);
    // The aspects are tried in order of strength: conjunction, opposition, square, trine, sextile.
    // Mercury then borrows the qualities of the planet found, or keeps its own if there is none.
    // This has to be settled before the lines below call qualites.
    for (int16_t code : {int16_t(1), int16_t(7), int16_t(4), int16_t(5), int16_t(3)}) {
        const auto it =
            std::find_if(mercure.begin(), mercure.end(), [code](const AspectLieu& a) { return a.code == code; });
        if (it == mercure.end()) continue;
        r.pretMercure = it->planete;
        break;
    }
    auto qualites = [&r](int16_t p) { return QualitesPlanete(p == 2 && r.pretMercure >= 0 ? r.pretMercure : p); };
    auto ajouter = [](Qualites& a, const Qualites& b) {
        a.chaud += b.chaud;
        a.froid += b.froid;
        a.humide += b.humide;
        a.sec += b.sec;
    };
    r.signeAscendant = I8::SigneDeLongitude(L(20));
    r.signeLune = I8::SigneDeLongitude(L(1));
    const bool sens = CodeDemarrage != 113;
    Qualites courant;
    for (size_t k = 0; k < 10; ++k) {
        Qualites q;
        double facteur = 1;
        switch (k) {
        case 0: q = QualitesSigne(int16_t(r.signeAscendant + 1)); break;
        case 1: q = qualites(r.maitreAscendant); break;
        case 2:
            for (int16_t p = 0; p <= 6; ++p) {
                if (!I8::EstAvantDansSens(sens, PositionMondainePoint[0][size_t(p)], 0.0f, float(30 * kDegre)))
                    continue;
                ajouter(q, qualites(p));
                // The factor applies to the whole line, not to the Moon alone. Moon and Jupiter
                // together sum to 1, 1, 2, 0 and are recorded as 2, 2, 4, 0.
                if (p == 1) facteur = 2;
            }
            break;
        case 3:
            for (const AspectLieu& a : AspectsAuLieu(L(20), I8::MoitieOrbe(20), 20, true))
                ajouter(q, qualites(a.planete));
            break;
        case 4: q = QualitesSigne(int16_t(r.signeLune + 1)); break;
        case 5:
            for (const AspectLieu& a : AspectsAuLieu(L(1), I8::MoitieOrbe(1), 1)) ajouter(q, qualites(a.planete));
            break;
        case 6: q = QualitesQuart(int16_t(FC::Normaliser360(Ld(0)) / 90.0)); break;
        case 7:
            q = qualites(maitreNativite);
            // A ruler of the nativity that also rules the Ascendant has its line tripled, on top
            // of the line it already has as ruler of the Ascendant.
            if (maitreNativite >= 0 && maitreNativite == r.maitreAscendant) facteur = 3;
            break;
        case 8: q = QualitesQuart(int16_t(FC::Normaliser360(Ld(1) - Ld(0)) / 90.0)); break;
        // The tenth line is the sum of the nine before it, so it has to stay last. Adding it to
        // the running sum afterwards is what doubles that sum.
        default: q = courant; break;
        }
        q.chaud *= facteur;
        q.froid *= facteur;
        q.humide *= facteur;
        q.sec *= facteur;
        r.lignes[k] = q;
        ajouter(courant, q);
    }
    r.total = r.lignes[9];
    // The running totals are twice those shown: a side holds within one point of the doubled sums.
    const Qualites& t = courant;
    const bool chaud = t.froid - 1 <= t.chaud, froid = t.chaud - 1 <= t.froid;
    const bool humide = t.sec - 1 <= t.humide, sec = t.humide - 1 <= t.sec;
    // Near-equal sides can both hold, and the last matching line wins: doubled sums of 10 hot, 10
    // cold, 12 moist and 6 dry match 3270 and then 3271, which stays. The larger side of each pair
    // passes its test, so one of the four codes is set.
    if (chaud && humide) r.texte = 3270;
    if (humide && froid) r.texte = 3271;
    if (chaud && sec) r.texte = 3272;
    if (sec && froid) r.texte = 3273;
    return r;
}

}  // namespace Ancien
