/*
 * Builds an astrological portrait by choosing text keys from chart positions and appending them to
 * numbered sections of the current text file. Sections 0 to 5 read the natal chart in slot 0, 6 to
 * 8 hold forecasts, 9 compares a couple and 10 covers the solar return. Geometry is reduced to
 * aspect numbers, pattern characters decide which aspects earn a text, and a score table ranks
 * planets, signs and houses. The steps share ListeAspects, NbAspects, TableScoresPortrait,
 * g_choisis and SlotCourant, so their order matters. DebuterPortrait comes before the sections and
 * TerminerPortrait after them, to put the house option back.
 */
#include "texts/PortraitTelmane.h"

#include "astro/Aspects.h"
#include "astro/CodesAspects.h"
#include "astro/SphereLocale.h"
#include "core/CartesSlots.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "options/Options.h"
#include "techniques/ReglesTraditionnelles.h"
#include "texts/Abreviations.h"
#include "texts/DocumentTexte.h"
#include "texts/ModulesTexte.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace TelmaneForvic {

namespace {

// Radians per degree: longitudes are held in radians, while orbs and deviations are in degrees.
constexpr double kDegre = 3.14159265358979323846 / 180.0;
constexpr int16_t kAscendant = 20;

// The natal patterns: character i + 1 governs the other planet i.
constexpr const char* kMotifsNatals[6] = {" 1 622A222", "    22B323", " 2 4221221", " 24 22C222", "", "  2  21221"};
// The forecast patterns per transiting planet: characters 1..10 the natal Sun to Pluto, 11 the MC,
// 12 the Ascendant.
constexpr const char* kMotifsPrevisions[10] = {"  666       ", "            ", "6  66     e ", "6 6 6     cf",
                                               "66666 g6  c6", "11211 2225bg", "112117    bd", "11c11     bg",
                                               "11212     bg", "11111     bg"};
// Same order as the counters in SectionCouple, whose winning index picks the word.
constexpr const char* kMotsCouple[4] = {"OSMOSE", "CONFLIT", "COMPLEMENT", "HARMONIE"};

// Chosen items of the score table (a chosen item of score 0 stays 0 once negated).
std::array<std::array<bool, 3>, 12> g_choisis{};

QString A(int16_t p) { return TableAbreviations[p]; }
// Signs occupy entries -12 to -1 of the abbreviation table, so sign 0 reads entry -12.
QString S(int16_t signe) { return TableAbreviations[FC::Modulo12(signe) - 12]; }

void Ajouter(int16_t section, const QString& clef)
{
    GestionRTF::AjouterParagraphe(false, section, clef, FichierTexteCourant, QString());
}

// Only the key count is reset, which lets a section be rebuilt without piling up. A table not yet
// dimensioned or a section out of range is ignored.
void ViderSection(int16_t section)
{
    if (DocumentTexte.Dimensionne() && section >= 0 && size_t(section) < DocumentTexte.NbClefs.size())
        DocumentTexte.NbClefs[size_t(section)] = 0;
}

// Distance of two longitudes in degrees folded to 0..180, with its aspect number and deviation.
struct Ecart {
    // The nearest multiple of 30 degrees, 0 to 6.
    int16_t k;
    // Signed degrees from that multiple, from -15 up to 15.
    double g;
};
// Example: longitudes 187 degrees apart fold to 173, which gives k = 6 and g = -7.
Ecart EcartDe(double la, double lb)
{
    double d = FC::NormaliserDeuxPi(la - lb) / kDegre;
    if (d > 180) d = 360 - d;
    const int16_t k = int16_t(std::floor(d / 30 + 0.5));
    return {k, d - 30.0 * k};
}

// Aspect numbers 1 and 5 get -1, an orb no absolute deviation can be under, so they never count as
// aspects.
double OrbeNatal(int16_t k)
{
    switch (k) {
    case 0: case 6: return 10;
    case 2: return 5;
    case 3: case 4: return 7;
    default: return -1;
    }
}

// The mark of an aspect number: "000" conjunction, "+++" harmonious, "---" tense.
QString MarqueFamille(int16_t k)
{
    // The family lookup numbers aspects from 1, hence k + 1 here and in AspectAdmis.
    switch (ASP::GetFamilleAspect(int16_t(k + 1))) {
    case 0: return QStringLiteral("000");
    case 1: return QStringLiteral("+++");
    case 2: return QStringLiteral("---");
    default: return {};
    }
}

int16_t Signe(int16_t slot, int16_t point) { return I8::SigneDeLongitude(LongitudePoint[size_t(slot)][size_t(point)]); }

// SlotCourant is switched to the requested slot for the lookup and then restored, so callers keep
// their own current slot.
int16_t Maison(int16_t slot, double longitude, float orbe)
{
    const int16_t garde = SlotCourant;
    SlotCourant = slot;
    const int16_t h = I8::MaisonDeLongitude(slot, true, orbe, longitude);
    SlotCourant = garde;
    return h;
}

// When true, house scoring and ranking stop at 8 instead of 12. The setting is read from slot 0
// whatever the current slot.
bool HuitSecteurs() { return SystemeMaisonsSlot[0] == 18; }

// Planet and pattern are passed separately because planet 4 uses pattern 5.
void BlocPlanete(int16_t planete, int16_t motif, int16_t section)
{
    Ajouter(section, QStringLiteral("INTRO ") + A(planete));
    Ajouter(section, A(planete) + u' ' + S(Signe(0, planete)));
    AjouterAspectsPlanete(motif, section);
}

// An index of -1 or past the end reads as a blank, which callers take as "no text for this pair".
QChar CaractereMotif(const char* motif, int index)
{
    return index >= 0 && index < int(std::strlen(motif)) ? QChar::fromLatin1(motif[index]) : QChar(u' ');
}

}  // namespace

// ---- Shared machinery -------------------------------------------------------------------------

ForcesPlanetes ForcesDeMethode(int16_t methode)
{
    // Without the service every planet comes back as kSansForce, and InitTableScores then leaves
    // no planet to choose.
    if (ServicesPortrait.ForcesSelonMethode) return ServicesPortrait.ForcesSelonMethode(methode);
    ForcesPlanetes f;
    f.fill(kSansForce);
    return f;
}

// Saves the house option before forcing it to 1. A second call without TerminerPortrait in between
// would save the forced 1 and lose the user's value.
void DebuterPortrait()
{
    TableScoresPortrait = {};
    g_choisis = {};
    OptionMaisonsSauvee = OptInt[71];
    OptInt[71] = 1;
}

void TerminerPortrait()
{
    TableScoresPortrait = {};
    g_choisis = {};
    OptInt[71] = OptionMaisonsSauvee;
}

// Returns the aspect number, or -1 when the deviation reaches the orb.
int16_t AspectNatalPortrait(int16_t a, int16_t b)
{
    const Ecart e = EcartDe(LongitudePoint[0][size_t(a)], LongitudePoint[0][size_t(b)]);
    double orbe = OrbeNatal(e.k);
    if (orbe < 0) return -1;
    // The wider orb depends on argument order. Points 1 and 0 at 11 degrees are a conjunction when
    // passed as (1, 0), but not as (0, 1), where the orb stays 10. AjouterAspectsPlanete passes
    // the other planet first, which fits.
    if (e.k == 0 && a == 1 && b == 0) orbe = 12;
    return std::fabs(e.g) < orbe ? e.k : int16_t(-1);
}

// Appends to ListeAspects without resetting NbAspects, so callers zero it first or chain searches
// on purpose. Point1 comes from slotA and Point2 from slotB. Mode 0 uses the natal orbs; other
// modes use transit orbs scaled by facteur.
void ChercherAspectsPortrait(int16_t slotA, int16_t a1, int16_t a2, int16_t slotB, int16_t b1, int16_t b2,
                             int16_t mode, float facteur)
{
    static constexpr double kOrbesTransit[10] = {4, 4, 4, 4, 3.5, 3, 2.5, 2, 1.5, 1};
    const bool meme = slotA == slotB;
    // Within one slot, i starts at j + 1 so that each pair is met once and never with itself; a1
    // is then unused.
    for (int16_t j = b1; j <= (meme ? b2 - 1 : b2); ++j) {
        if (!(I8::EstPlanete(j) || j == 12 || j == 14 || j == 16 || I8::EstAngle(j))) continue;
        for (int16_t i = meme ? int16_t(j + 1) : a1; i <= a2; ++i) {
            const Ecart e = EcartDe(LongitudePoint[size_t(slotA)][size_t(i)], LongitudePoint[size_t(slotB)][size_t(j)]);
            // Needed for transits, whose orb depends on the moving planet and not on the aspect
            // number.
            if (e.k == 1 || e.k == 5) continue;
            double orbe;
            int16_t champ = e.k;
            if (mode == 0) {
                orbe = OrbeNatal(e.k);
            } else {
                if (i < 0 || i > 9) continue;   // the transit orbs are the moving planets'
                orbe = float(kOrbesTransit[i] * facteur);
                const float large = float(0.67 * orbe);
                // Adding 128 flags a positive deviation beyond 0.67 of the orb, unless the planet
                // is retrograde. With facteur 1, planet 4 has an orb of 3.5 and a threshold of
                // about 2.35, so aspect 3 at +3 degrees is stored as 131.
                if (e.g > large && (!I8::EstPlanete(i) || VitessePoint[size_t(slotA)][size_t(i)] >= 0)) champ += 128;
            }
            // Once the list is full, further aspects are dropped silently.
            if (std::fabs(e.g) < orbe && NbAspects < kMaxAspects) {
                AspectTrouve& t = ListeAspects[size_t(NbAspects)];
                t.Point1 = uint8_t(i);
                t.Point2 = uint8_t(j);
                t.Code = uint8_t(champ);
                ++NbAspects;
            }
        }
    }
}

// Returns the aspect family if the pattern character lets it through, otherwise -1. The 128 flag
// is removed first, so flagged and plain codes are judged alike. A blank or unlisted character
// refuses everything.
int16_t AspectAdmis(QChar c, int16_t champ)
{
    const int16_t k = champ >= 128 ? int16_t(champ - 128) : champ;
    const int16_t famille = ASP::GetFamilleAspect(int16_t(k + 1));
    if (famille < 0) return -1;
    const bool conj = famille == 0, harm = famille == 1, carre = k == 3, opp = k == 6;
    bool admis = false;
    switch (c.unicode()) {
    case u'1': case u'2': case u'3': case u'4': case u'9': case u'b': case u'c': admis = true; break;
    case u'5': admis = conj || harm; break;
    case u'6': admis = conj; break;
    case u'7': admis = famille != 1; break;
    case u'8': admis = famille == 2; break;
    case u'd': admis = conj || carre || opp; break;
    case u'e': admis = conj || harm || carre; break;
    case u'f': admis = conj || carre; break;
    case u'g': admis = conj || opp; break;
    default: break;
    }
    return admis ? famille : int16_t(-1);
}

// Pattern 5 describes planet 4; pattern 4 is empty and rejected along with numbers out of range.
void AjouterAspectsPlanete(int16_t motif, int16_t section)
{
    if (motif < 0 || motif > 5 || motif == 4) return;
    const int16_t p = motif == 5 ? int16_t(4) : motif;
    // Starting at 1 means planet 0 is never the other planet. In pattern 0, character 2 is blank,
    // so planet 2 is skipped, while the '6' at 3 accepts planet 3 only in conjunction.
    for (int16_t o = 1; o <= 9; ++o) {
        if (o == p) continue;
        // Capital letters are unknown to AspectAdmis, so they are turned into digits before the
        // test.
        QChar c = CaractereMotif(kMotifsNatals[motif], o);
        if (c == u'A') c = u'2';
        else if (c == u'B' || c == u'C') c = u'1';
        if (c == u' ') continue;
        const int16_t k = AspectNatalPortrait(o, p);
        if (k < 0 || AspectAdmis(c, k) < 0) continue;
        Ajouter(section, (A(p) + u' ' + A(o) + u' ' + MarqueFamille(k)).toUpper());
    }
}

// Wipes the sign and house columns as well as earlier choices, so it has to run before
// ScoresSignesMaisons.
void InitTableScores()
{
    TableScoresPortrait = {};
    g_choisis = {};
    // The dominants are ranked by the strengths method the user chose, the one of the strengths
    // table and graph, so that the portrait names the planet they show first; the Telmane method
    // when that method scores none of the ten planets.
    ForcesPlanetes f = ForcesDeMethode(OptInt[38]);
    if (std::none_of(f.begin(), f.begin() + 10, [](float x) { return x != kSansForce && x != 0.0f; }))
        f = ForcesDeMethode(4);
    // A planet of no value scores 0 and is never chosen; items 10 and 11 are no planets.
    for (size_t p = 0; p < 12; ++p) {
        const bool note = p < 10 && f[p] != kSansForce;
        TableScoresPortrait[p][0] = note ? f[p] : 0.0f;
        g_choisis[p][0] = !note;
    }
}

// Each planet gives its value to the sign and house it occupies; then each house gains its ruler's
// value and each sign that of its planet in ChiffreTable. A planet worth 5 in sign 3 and house 7
// adds 5 to row 3 of column 1 and row 6 of column 2. The planet column must be filled beforehand.
void ScoresSignesMaisons()
{
    // The absolute value keeps a planet's weight even after ExtraireMeilleur has negated it.
    auto v = [](int16_t p) { return std::fabs(TableScoresPortrait[size_t(p)][0]); };
    const int16_t derniere = HuitSecteurs() ? 8 : 12;
    for (int16_t p = 0; p <= 9; ++p) {
        const double l = LongitudePoint[size_t(SlotCourant)][size_t(p)];
        const int16_t h = Maison(SlotCourant, l, float(kDegre));
        if (h >= 1 && h <= 12) TableScoresPortrait[size_t(h - 1)][2] += v(p);
        TableScoresPortrait[size_t(FC::Modulo12(I8::SigneDeLongitude(l)))][1] += v(p);
    }
    for (int16_t h = 1; h <= derniere; ++h) {
        const double c = SphereLocale::GetCuspe(true, int16_t(h - 1), SlotCourant);
        const int16_t r = I8::MaitresDuSigne(3, I8::SigneDeLongitude(c), c).premier;
        if (r >= 0 && r <= 9) TableScoresPortrait[size_t(h - 1)][2] += v(r);
    }
    for (int16_t s = 0; s < 12; ++s) TableScoresPortrait[size_t(s)][1] += v(I8::ChiffreTable(s));
}

// Genre 0 ranks planets, 1 signs, 2 houses. Each call yields the next best item, then negates and
// marks it. Scores 4, 7, 7 give index 1, then 2, then 0, since ties go to the lower index. Returns
// -1 when nothing is left.
int16_t ExtraireMeilleur(int16_t genre)
{
    if (genre < 0 || genre > 2) return -1;
    const int16_t dernier = genre == 2 && HuitSecteurs() ? 7 : 11;
    // Starting below zero lets an unchosen item of score 0 still be picked.
    float meilleur = -1.0f;
    int16_t choisi = -1;
    for (int16_t i = 0; i <= dernier; ++i) {
        const float x = TableScoresPortrait[size_t(i)][size_t(genre)];
        if (g_choisis[size_t(i)][size_t(genre)] || x <= meilleur) continue;
        meilleur = x;
        choisi = i;
    }
    if (choisi >= 0) {
        TableScoresPortrait[size_t(choisi)][size_t(genre)] = -meilleur;
        g_choisis[size_t(choisi)][size_t(genre)] = true;
    }
    return choisi;
}

// ---- Natal sections ---------------------------------------------------------------------------

void SectionNatale(int16_t n)
{
    // Cleared first, so running a section again replaces its keys.
    ViderSection(n);
    SlotCourant = 0;
    const QString asc = A(kAscendant);
    auto meilleur = [n](int16_t genre, const QString& suffixe, auto&& texte) {
        const int16_t i = ExtraireMeilleur(genre);
        if (i >= 0) Ajouter(n, texte(i) + suffixe);
    };
    switch (n) {
    case 0:
        Ajouter(n, QStringLiteral("INT DOMIN1"));
        NbAspects = 0;
        ChercherAspectsPortrait(0, 0, 9, 0, 0, 9, 0, 1.0f);
        InitTableScores();
        meilleur(0, QStringLiteral(" DOM"), A);
        Ajouter(n, QStringLiteral("INT DOMIN2"));
        // The first choice is already marked, so the same call now gives the second-ranked planet.
        meilleur(0, QStringLiteral(" DOM"), A);
        break;
    case 1: {
        Ajouter(n, QStringLiteral("INTRO ") + asc);
        const double l = LongitudePoint[0][kAscendant];
        int16_t g = I8::SigneDeLongitude(l);
        const float deg = float(l / kDegre - 30.0 * g);
        // Within one degree of a sign boundary, the Ascendant's own sign is written first, then
        // the neighbour. At 29.5 degrees of sign 11, g + 1 = 12 wraps to sign 0; below 1 degree
        // the preceding sign is used.
        if (deg < 1 || deg > 29) {
            Ajouter(n, QStringLiteral("LIEN ") + asc);
            Ajouter(n, asc + u' ' + S(g));
            g = FC::Modulo12(int16_t(deg > 29 ? g + 1 : g - 1));
        }
        Ajouter(n, asc + u' ' + S(g));
        Ajouter(n, QStringLiteral("SEP<CR>"));
        BlocPlanete(0, 0, n);
        break;
    }
    case 2: case 3: case 4:
        // Sections 2, 3 and 4 treat planets 1, 2 and 3, whose pattern numbers are the same.
        BlocPlanete(int16_t(n - 1), int16_t(n - 1), n);
        break;
    case 5:
        NbAspects = 0;
        ChercherAspectsPortrait(0, 0, 9, 0, 0, 9, 0, 1.0f);
        // Rebuilding the scores releases the planets chosen by section 0, so the ranking starts
        // again from the top.
        InitTableScores();
        ScoresSignesMaisons();
        BlocPlanete(4, 5, n);
        Ajouter(n, QStringLiteral("INTRO PLA"));
        for (int r = 0; r < 2; ++r) meilleur(0, QStringLiteral(" PRO"), A);
        Ajouter(n, QStringLiteral("INTRO MAI"));
        for (int r = 0; r < 3; ++r)
            meilleur(2, QString(), [](int16_t i) { return GestionShowTextes::CodeMaisonTexte(int16_t(i + 1)); });
        Ajouter(n, QStringLiteral("INTRO SIG"));
        for (int r = 0; r < 3; ++r) meilleur(1, QString(), S);
        break;
    default:
        break;
    }
}

// ---- Forecast, couple and solar return --------------------------------------------------------

void SectionsPrevisions(float facteur)
{
    for (int16_t s : {6, 7, 8}) ViderSection(s);
    NbAspects = 0;
    ChercherAspectsPortrait(1, 0, 9, 0, 0, 20, 1, facteur);
    // Entries below this mark belong to slot 1, those from it onward to slot 2.
    const int16_t premiers = NbAspects;
    ChercherAspectsPortrait(2, 0, 6, 0, 0, 20, 1, facteur);
    // Slot 2 is overwritten by slot 1 here, so both searches have to be finished first.
    if (ServicesPortrait.CopierPositionsSlot) {
        ServicesPortrait.CopierPositionsSlot(2, 1);
    } else {
        LongitudePoint[2] = LongitudePoint[1];
        LongitudeTropicalePoint[2] = LongitudeTropicalePoint[1];
        LatitudePoint[2] = LatitudePoint[1];
        VitessePoint[2] = VitessePoint[1];
        CuspesSlot[2] = CuspesSlot[1];
    }
    for (int16_t e = 0; e < premiers; ++e) {
        AspectTrouve& entree = ListeAspects[size_t(e)];
        const int16_t t = entree.Point1, n = entree.Point2;
        const bool large = entree.Code >= 128;
        const int16_t k = int16_t(large ? entree.Code - 128 : entree.Code);
        entree.Code = uint8_t(k);
        if (t > 9) continue;
        // Points 19 and 20 map to the last two pattern characters; other points beyond 9 get -1
        // and no text. For planet 5, point 20 reads 'g', which admits only a conjunction or an
        // opposition.
        const int index = n <= 9 ? n : n == 19 ? 10 : n == 20 ? 11 : -1;
        const QChar c = CaractereMotif(kMotifsPrevisions[t], index);
        if (c == u' ' || AspectAdmis(c, k) < 0) continue;
        QString marque = MarqueFamille(k);
        // Squares and oppositions to an angle, and the opposition of 4 to 6, have their own texts
        // instead of the shared tense mark.
        if (I8::EstAngle(n) && k == 3) marque = QStringLiteral("090");
        if ((I8::EstAngle(n) || (t == 4 && n == 6)) && k == 6) marque = QStringLiteral("180");
        const QString clef = A(t) + u'^' + A(n) + QChar(0x00b0) + marque;
        // An aspect persists when slot 2 has the same pair with the same aspect number. Flags are
        // stripped on both sides, so 131 and 3 match. The second search stops at planet 6, so
        // planets 7 to 9 never persist.
        bool persiste = false;
        for (int16_t f = premiers; f < NbAspects; ++f) {
            AspectTrouve& s = ListeAspects[size_t(f)];
            if (s.Point1 != t || s.Point2 != n) continue;
            if (s.Code >= 128) s.Code = uint8_t(s.Code - 128);
            if (s.Code == k) persiste = true;
        }
        int16_t section;
        if (t == 1) continue;
        // Persistence moves planets 0 to 6 to a later section, while the wide flag moves planets 5
        // to 9 to an earlier one. Planet 5 stored as 131 goes to 8 if it persists, otherwise to 6;
        // unflagged and not persisting, it goes to 7.
        if (t == 0 || (t >= 2 && t <= 4)) section = persiste ? 7 : 6;
        else if (t == 5 || t == 6) section = persiste ? 8 : large ? 6 : 7;
        else section = large ? 7 : 8;
        Ajouter(section, clef);
    }
}

// In the aspect list, Point1 is from slot 1 and Point2 from slot 0. Sign distances and aspects
// feed four counters that pick the keyword, then the individual aspects and the seventh-house
// ruler add their keys.
void SectionCouple(float facteur)
{
    ViderSection(9);
    NbAspects = 0;
    ChercherAspectsPortrait(1, 0, 9, 0, 0, 20, 1, facteur);
    auto k = [](const AspectTrouve& e) { return int16_t(e.Code >= 128 ? e.Code - 128 : e.Code); };
    int compteurs[4] = {0, 0, 0, 0};   // osmosis, conflict, complement, harmony
    for (int16_t i = 0; i <= 6; ++i) {
        for (int16_t a = 0; a <= 6; ++a) {
            const int16_t s1 = FC::Modulo12(int16_t(std::floor(LongitudePoint[0][size_t(i)] / (30 * kDegre))));
            const int16_t s2 = FC::Modulo12(int16_t(std::floor(LongitudePoint[1][size_t(a)] / (30 * kDegre))));
            // Same or opposite signs count by themselves. Otherwise the aspect decides, which
            // catches pairs across a boundary: 29 degrees of one sign and 1 degree of the next
            // still count as a conjunction, orb permitting.
            const int e = std::abs(s1 - s2);
            if (e == 0) {
                ++compteurs[0];
            } else if (e == 6) {
                ++compteurs[2];
            } else {
                for (int16_t x = 0; x < NbAspects; ++x) {
                    const AspectTrouve& t = ListeAspects[size_t(x)];
                    if (t.Point1 != a || t.Point2 != i) continue;
                    if (k(t) == 0) ++compteurs[0];
                    else if (k(t) == 6) ++compteurs[2];
                    // A pair has at most one aspect in the list, so the search can stop.
                    break;
                }
            }
        }
    }
    // Ordering the pair makes mirrored contacts, such as 1 with 3 and 3 with 1, produce the same
    // key when their marks agree.
    auto bornes = [](const AspectTrouve& t) {
        return std::pair{std::min(t.Point1, t.Point2), std::max(t.Point1, t.Point2)};
    };
    for (int16_t x = 0; x < NbAspects; ++x) {
        const auto [lo, hi] = bornes(ListeAspects[size_t(x)]);
        // Keeps pairs with both points at most 6 and at least one at most 4; the key loop below
        // applies the same limit.
        if (lo > 4 || hi > 6) continue;
        const int16_t a = k(ListeAspects[size_t(x)]);
        if (a == 2 || a == 4) ++compteurs[3];
        else if (a == 3) ++compteurs[1];
    }
    int mot = 0;
    // With >=, ties go to the later word: counts 5, 2, 5, 3 give COMPLEMENT, and all zeros give
    // HARMONIE.
    for (int m = 1; m < 4; ++m)
        if (compteurs[m] >= compteurs[mot]) mot = m;
    Ajouter(9, QStringLiteral("INTRO ASP"));
    Ajouter(9, QString::fromLatin1(kMotsCouple[mot]));
    for (int16_t x = 0; x < NbAspects; ++x) {
        const auto [lo, hi] = bornes(ListeAspects[size_t(x)]);
        if (lo > 4 || hi > 6) continue;
        const int16_t a = k(ListeAspects[size_t(x)]);
        const QString marque = a == 0 ? QStringLiteral("000") : (a == 2 || a == 4) ? QStringLiteral("+++")
                               : a == 3 ? QStringLiteral("090") : a == 6 ? QStringLiteral("180") : QString();
        if (!marque.isEmpty()) Ajouter(9, A(lo) + QChar(0x00b0) + A(hi) + u'^' + marque);
    }
    // The ruler of the seventh house: of the sign opposite the natal Ascendant.
    const double descendant = FC::NormaliserDeuxPi(LongitudePoint[0][kAscendant] + 180 * kDegre);
    const int16_t r = I8::MaitresDuSigne(3, I8::SigneDeLongitude(descendant), descendant).premier;
    bool intro = false;
    for (int16_t x = 0; x < NbAspects && r >= 0; ++x) {
        const AspectTrouve& t = ListeAspects[size_t(x)];
        // Only aspects received by the ruler in the natal slot count; p is the planet of the other
        // chart.
        if (t.Point2 != r) continue;
        const int16_t p = t.Point1, a = k(t);
        QString marque;
        // Squares and oppositions give a key only for p above 4; from planets 0 to 4 they are
        // passed over.
        if (a == 0 || a == 2 || a == 4) marque = QStringLiteral("+0+");
        else if ((a == 3 || a == 6) && p > 4) marque = QStringLiteral("---");
        if (marque.isEmpty() || !I8::EstPlanete(p)) continue;
        // The introduction waits for the first key, so it never stands alone.
        if (!intro) Ajouter(9, QStringLiteral("INTRO VII"));
        intro = true;
        Ajouter(9, QStringLiteral("VII ") + A(p) + u' ' + marque);
    }
    GestionRTF::EffacerDoublons(9);
}

// Slot 2 must hold the solar return chart. SectionsPrevisions overwrites that slot, so the chart
// has to be loaded after it.
void SectionRevolutionSolaire()
{
    const QString asc = A(kAscendant);
    Ajouter(10, QStringLiteral("RS:INTRO"));
    SlotCourant = 0;
    const double l = LongitudePoint[2][kAscendant];
    // The return Ascendant is placed in the natal houses, whereas the planets below are placed in
    // the return's own houses.
    const int16_t h = Maison(0, l, 1e-6f);
    Ajouter(10, QStringLiteral("RS:") + asc + u'^' + GestionShowTextes::CodeMaisonTexte(h) + QChar(0x00b0));
    Ajouter(10, QStringLiteral("RS:") + asc + u'^' + S(I8::SigneDeLongitude(l)) + QChar(0x00b0));
    SlotCourant = 2;
    std::array<int16_t, 10> maisons{};
    // Thirteen entries let houses 1 to 12 serve directly as indices; entry 0 stays unused.
    std::array<int16_t, 13> compte{};
    for (int16_t p = 0; p <= 9; ++p) {
        maisons[size_t(p)] = Maison(2, LongitudePoint[2][size_t(p)], 1e-6f);
        if (maisons[size_t(p)] >= 1 && maisons[size_t(p)] <= 12) ++compte[size_t(maisons[size_t(p)])];
    }
    for (int16_t m = 1; m <= 12; ++m)
        if (compte[size_t(m)] >= 4)
            Ajouter(10, QStringLiteral("RS:PLA^") + GestionShowTextes::CodeMaisonTexte(m) + u'^');
    for (int16_t p = 0; p <= 9; ++p)
        Ajouter(10,
                QStringLiteral("RS:") + A(p) + u'^' + GestionShowTextes::CodeMaisonTexte(maisons[size_t(p)]) + u'^');
}

}  // namespace TelmaneForvic
