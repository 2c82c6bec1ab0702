/*
 * Computes one natal chart and derives from it the aspect rows, counters and French labels that
 * the study generators print. InitCarte drives the calculation: planets, then house cusps, then
 * the points deduced from both, all kept in Positions. ChercherAspects reads those longitudes and
 * the point order in OrdrePoints, and appends rows to parallel vectors that DimensionnerAspects
 * must have sized beforehand. The naming functions turn codes, classes and houses into words; they
 * depend on the shared name tables, which InitLogoLaa fills.
 */
#include "texts/EtudeNatal.h"

#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/MiseEnForme.h"
#include "core/Vb.h"
#include "options/GestionOptionsNoms.h"
#include "texts/EtudeMaisons.h"
#include "texts/EtudePlanetes.h"

#include <cmath>
#include <stdexcept>

namespace {

struct FamilleAspect {
    int16_t pas, n, code, classe;
    double orbe;
};

// Fields are step in degrees, multiple, aspect code, class and orb: {30, 4, 5, 2, 8} is 120°
// within 8°. The 45° family lists just multiples 1 and 3, because 0°, 90° and 180° already belong
// to the 30° family and would otherwise give a second row.
constexpr FamilleAspect kFamillesAspects[] = {
    {30, 0, 1, 0, 12}, {30, 1, 2, 2, 2}, {30, 2, 3, 2, 4}, {30, 3, 4, 1, 7},
    {30, 4, 5, 2, 8},  {30, 6, 7, 0, 12}, {45, 1, 18, 1, 1}, {45, 3, 20, 1, 2},
};

const FamilleAspect* AspectDeFamille(int16_t pas, int16_t n)
{
    for (const FamilleAspect& f : kFamillesAspects)
        if (f.pas == pas && f.n == n) return &f;
    // Multiples without an entry, such as 5 × 30° = 150°, are not aspects here, so callers must
    // test for null.
    return nullptr;
}

// Rows of the conjunction harmony table: first point 0..9, then every point of 10 or more.
constexpr const char* kHarmonie[11] = {"XDHHDHDDDD", "DXHHDHDDDD", "HHXHDHDDDD", "HHHXDHDDDD",
                                       "DDDDXDDDDD", "HHHHDXHDHH", "DDDDDHXDDD", "DDDDDDDXDD",
                                       "DDDDDHDDXD", "DDDDDHDDDX", "HDHHDHDDDD"};

}  // namespace

ZvPos& ZvNatal::PositionsCreees()
{
    if (!Positions) Positions = std::make_unique<ZvPos>();
    return *Positions;
}

double ZvNatal::TempsSideral(double jour, double longitude)
{
    const double a = Vb::ArrondiBanquier(jour + 0.5);
    // Whole days add full turns, so only the day fraction matters in the first term, and
    // subtracting the nearby integer a keeps it small. With day 0 and longitude 0, t is 280.4616;
    // the next step makes it -79.5384 and the last correction brings back 280.4616.
    double t = (jour - a) * 360.0 + longitude + 0.98564724 * jour + 280.4616;
    t -= 360.0 * Vb::ArrondiBanquier(t / 360.0);
    if (t < 0) t += 360.0;
    return t * Vb::Degre;
}

void ZvNatal::ZVNatalCalcul(ZvPos& positions, double jour, double latitude, double longitude)
{
    TypeEtude = 4;
    JourCarte = jour;
    LatitudeCarte = latitude;
    LongitudeCarte = longitude;
    positions.iniPosition();
    {
        ZvCalculPlanetes planetes;
        planetes.INIMAISPLA();
        // Planets and cusps must both be in positions before the derived points below, since the
        // Part of Fortune uses the Sun, the Moon and cusp 0.
        planetes.Planetes(&positions, jour);
    }
    ZvCalculMaisons maisons;
    maisons.MAISONS(positions, jour, TempsSideral(jour, longitude), latitude * Vb::Degre);
    const double c0 = positions.getMais(0), c3 = positions.getMais(3);
    // Ascendant + Moon - Sun, in radians. The sum can leave the range 0..2π; for example 300° +
    // 200° - 50° gives 450°.
    double v = c0 + positions.getLongi(PointEtude::Lune) - positions.getLongi(PointEtude::Soleil);
    positions.setLongi(PointEtude::PartFortune, v);
    v = c0;
    positions.setLongi(PointEtude::Ascendant, v);
    // Cusp 3 is the Fond du Ciel, so the Midheaven is taken half a turn from it, just as the
    // Descendant is taken half a turn from cusp 0.
    v = Vb::Pi + c3;
    positions.setLongi(PointEtude::MilieuCiel, v);
    v = c3;
    positions.setLongi(PointEtude::FondCiel, v);
    v = Vb::Pi + c0;
    positions.setLongi(PointEtude::Descendant, v);
}

void ZvNatal::InitCarte(double jour, double latitude, double longitude)
{
    JourCarte = jour;
    LatitudeCarte = latitude;
    LongitudeCarte = longitude;
    ZVNatalCalcul(PositionsCreees(), jour, latitude, longitude);
    // Must follow ZVNatalCalcul, which sets TypeEtude to 4.
    TypeEtude = 5;
    InitLogoLaa();
}

int16_t ZvNatal::QuelMaison(double longitude)
{
    const ZvPos& p = PositionsCreees();
    double x = FC::NormaliserDeuxPi(longitude);
    const double asc = p.getMais(0);
    // Longitudes and cusps are unrolled to start at the Ascendant, so that a house crossing 0°
    // compares correctly. With the Ascendant at 350° and the next cusp at 20°, a point at 10°
    // becomes 370°, the cusp 380°, and the result is house 1.
    if (x < asc) x += ZvPos::DeuxPi;
    int16_t n = 0;
    while (n < 12) {
        // n counts the cusps already reached. Cusp 0 is passed at once because x is not below it,
        // hence a result from 1 to 12; this relies on the cusps being in zodiacal order from the
        // Ascendant.
        double c = p.getMais(n);
        while (c < asc) c += ZvPos::DeuxPi;
        if (x < c) break;
        ++n;
    }
    return n;
}

int16_t ZvNatal::Harmoniq(int16_t a, int16_t b)
{
    // Puts a point below 10, if there is one, in b, the column index. Harmoniq(0, 12) thus becomes
    // row 10, column 0, which is 'H', and returns 2, the same as Harmoniq(12, 0).
    if (b >= 10) std::swap(a, b);
    QChar c;
    if (b < 10 && b >= 0) {
        const char* ligne = kHarmonie[a >= 10 ? 10 : (a < 0 ? 10 : a)];
        c = QLatin1Char(ligne[b]);
    } else {
        // Reached when both points are 10 or more, or when b is negative: point 11 makes the pair
        // dissonant, and other pairs are harmonious.
        c = (a == 11 || b == 11) ? u'D' : u'H';
    }
    return c == u'D' ? 1 : c == u'H' ? 2 : 0;
}

void ZvNatal::DimensionnerAspects(int lignes)
{
    // One row more than asked for, so even a zero or negative request leaves a table with one row.
    const size_t n = size_t(std::max(lignes, 0)) + 1;
    NbLignesAspects = 0;
    AspCode.assign(n, 0);
    AspPoint1.assign(n, 0);
    AspPoint2.assign(n, 0);
    AspClasse.assign(n, 0);
    AspDejaDit.assign(n, false);
    AspEcart.assign(n, 0);
    NbHarmoniques1.assign(PointEtude::Nombre + 1, 0);
    NbHarmoniques2.assign(PointEtude::Nombre + 1, 0);
    NbDissonants1.assign(PointEtude::Nombre + 1, 0);
    NbDissonants2.assign(PointEtude::Nombre + 1, 0);
}

std::vector<int16_t> ZvNatal::AspectsDe(int16_t point) const
{
    std::vector<int16_t> r;
    // A first point of -1 marks a removed row. Rows are skipped rather than erased, so the indices
    // held by callers stay valid.
    for (int16_t i = 0; i < NbLignesAspects; ++i)
        if (AspPoint1[size_t(i)] != -1 && (AspPoint1[size_t(i)] == point || AspPoint2[size_t(i)] == point))
            r.push_back(i);
    return r;
}

void ZvNatal::ChercherAspects(int16_t filtre, int16_t debut, int16_t point)
{
    const ZvPos& p = PositionsCreees();
    const auto ajouter = [&](const FamilleAspect& f, int16_t c, double ecart, bool compter) {
        const size_t r = size_t(NbLignesAspects);
        // Checked before any write, so an overflow leaves the rows already stored and their count
        // intact.
        if (r >= AspCode.size()) throw std::out_of_range("aspect table full");
        AspCode[r] = f.code;
        AspPoint1[r] = point;
        AspPoint2[r] = c;
        AspEcart[r] = ecart;
        AspClasse[r] = f.classe;
        if (compter && size_t(point) < NbHarmoniques1.size() && size_t(c) < NbHarmoniques2.size()) {
            // The counters settle what the row leaves open: a conjunction is judged by Harmoniq
            // and an opposition counts as dissonant, while AspClasse keeps the family's class 0
            // for both.
            const int16_t classe = f.code == 1 ? Harmoniq(point, c) : f.code == 7 ? int16_t(1) : f.classe;
            if (classe == 2) {
                ++NbHarmoniques1[size_t(point)];
                ++NbHarmoniques2[size_t(c)];
            } else if (classe == 1) {
                ++NbDissonants1[size_t(point)];
                ++NbDissonants2[size_t(c)];
            }
        }
        ++NbLignesAspects;
    };
    const int16_t nb = int16_t(OrdrePoints.size() / 2);
    for (int16_t i = 0; i < nb; ++i) {
        const int16_t c = int16_t(OrdrePoints.mid(2 * i, 2).toInt());
        // Starting after debut lets a caller that passes the point's own position meet a pair
        // once; -1 examines the entire order.
        if (i <= debut || c == point) continue;
        // Points 13 and 14 (Midheaven and Ascendant) are not paired with each other or with other
        // points from 10 up.
        if (point > 9 && c > 9 && (point == 13 || point == 14 || c == 13 || c == 14)) continue;
        // The separation as a fraction of the circle, in single precision.
        const float x = float((p.getLongi(point) - p.getLongi(c)) / Vb::Degre / 360.0 + 0.5);
        // Folds the difference into the shorter arc, 0 to 0.5 of a circle. For 350° and 20°, x is
        // 1.4167, its fraction less 0.5 is -0.0833, and h is 0.0833, or 30°.
        const float h = std::abs(float(x - std::floor(x) - 0.5f));
        const double ecart = double(h * 360.0f);
        // Nearest multiple of 30°, then the orb is tested against it. The orbs of the two families
        // do not overlap, so a pair adds at most one row.
        const int16_t n30 = int16_t(std::floor(h * 12.0f + 0.5f));
        if (const FamilleAspect* f = AspectDeFamille(30, n30))
            if ((filtre == 0 || filtre == f->code) && std::abs(double(h * 360.0f) - 30.0 * n30) <= f->orbe)
                ajouter(*f, c, ecart, true);
        const int16_t n45 = int16_t(std::floor(h * 8.0f + 0.5f));
        if (const FamilleAspect* f = AspectDeFamille(45, n45))
            if ((filtre == 0 || filtre == f->code) && std::abs(double(h * 360.0f) - 45.0 * n45) <= f->orbe)
                ajouter(*f, c, ecart, false);
    }
}

void ZvNatal::InitLogoLaa()
{
    static const char* const mois[12] = {"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                                         "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};
    if (NomsMoisLongs[0].isEmpty())
        for (size_t i = 0; i < 12; ++i) NomsMoisLongs[i] = QString::fromUtf8(mois[i]);
    // The names in the language of the text being made (InitLogoLaa runs at each study).
    constexpr const char* kPoints = "Soleil|Lune|Mercure|Vénus|Mars|Jupiter|Saturne|Uranus|Neptune|Pluton|"
                                    "Noeud Lunaire Nord|Lune Noire|Part de Fortune|Milieu du Ciel|Ascendant|"
                                    "Fond du Ciel|Descendant";
    constexpr const char* kSignes = "Bélier|Taureau|Gémeaux|Cancer|Lion|Vierge|Balance|Scorpion|Sagittaire|"
                                    "Capricorne|Verseau|Poissons";
    for (size_t i = 0; i < 17; ++i) NomsPointsEtude[i] = PartieEtude(8620, int16_t(i + 1), kPoints);
    for (size_t i = 0; i < 12; ++i) NomsSignesEtude[i] = PartieEtude(8621, int16_t(i + 1), kSignes);
    // The codes do not depend on the language, so one filling is enough; the names above are
    // renewed at each call.
    if (!CodesPointsEtude[0].isEmpty()) return;
    static const char* const codesPoints[17] = {"SOL", "LUN", "MER", "VEN", "MAR", "JUP", "SAT", "URA", "NEP",
                                                "PLU", "NLN", "LIL", "PFO", "MC.", "ASC", "FC.", "DES"};
    static const char* const codesSignes[12] = {"BEL", "TAU", "GEM", "CAN", "LIO", "VIE",
                                                "BAL", "SCO", "SAG", "CAP", "VER", "POI"};
    for (size_t i = 0; i < 17; ++i) CodesPointsEtude[i] = QLatin1String(codesPoints[i]);
    for (size_t i = 0; i < 12; ++i) CodesSignesEtude[i] = QLatin1String(codesSignes[i]);
}

namespace {

// The place of an aspect code in the lists of aspect names (0 when the study names no such aspect).
int16_t RangAspect(int16_t code)
{
    // Codes have gaps while the name lists are contiguous and numbered from 1, so opposition, code
    // 7, is the sixth name.
    switch (code) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 3;
    case 4: return 4;
    case 5: return 5;
    case 7: return 6;
    case 18: return 7;
    case 20: return 8;
    default: return 0;
    }
}

}  // namespace

QString ZvNatal::NomAspect(int16_t code)
{
    const int16_t rang = RangAspect(code);
    return rang == 0 ? QString()
                     : PartieEtude(8622, rang,
                                   "Conjonction|Semi-Sextile|Sextile|Carré|Trigone|Opposition|Semi-Carré|Sesqui-Carré");
}

QString ZvNatal::NomAspects(int16_t code)
{
    const int16_t rang = RangAspect(code);
    return rang == 0 ? QString()
                     : PartieEtude(8673, rang,
                                   "Conjonctions|Semi-Sextiles|Sextiles|Carrés|Trigones|Oppositions|Semi-Carrés|"
                                   "Sesqui-Carrés");
}

QString ZvNatal::SigneHarmonie(int16_t classe)
{
    switch (classe) {
    case 0: return QStringLiteral("???");
    case 1: return QStringLiteral("---");
    case 2: return QStringLiteral("+++");
    default: return {};
    }
}

QString ZvNatal::MotHarmonie(int16_t classe)
{
    switch (classe) {
    case 0: return QStringLiteral("???");
    case 1: case 2: return PartieEtude(8623, classe, "dissonant|harmonique|complémentaire");
    default: return {};
    }
}

QString ZvNatal::DomaineMaison(int16_t maison)
{
    // Takes a house from 0 to 11, unlike NomMaison, which expects 1 to 12.
    return maison >= 0 && maison < 12
               ? PartieEtude(8624, int16_t(maison + 1),
                             "Personnalité|Biens, gains|Echanges, mental|Foyer, origine|Amour, enfants|Travail, santé|"
                             "Mariage, associés|Crises, sexe|Esprit, voyage|Destin, vocation|Amitiés, projets|"
                             "Epreuves, secrets")
               : QString();
}

QString ZvNatal::NomMaison(int16_t n) { return ModeleEtude(8625, "Maison |1", {GestionOptions::ChiffreRomain(n)}); }

QString ZvNatal::EnMaison(int16_t point) const
{
    // MaisonPoint holds houses from 0. A point outside 0..14 has no entry there and is shown with
    // house I.
    const int16_t m = point >= 0 && point < 15 ? MaisonPoint[size_t(point)] : int16_t(0);
    return u' ' + ModeleEtude(8626, "en Maison |1", {GestionOptions::ChiffreRomain(int16_t(m + 1))});
}

QString ZvNatal::NomPointMaison(int16_t point) const
{
    const QString nom = point >= 0 && point < 17 ? NomsPointsEtude[size_t(point)] : QString();
    if (point == PointEtude::MilieuCiel || point == PointEtude::Ascendant) return nom;
    const int16_t m = point >= 0 && point < 15 ? MaisonPoint[size_t(point)] : int16_t(0);
    return nom + MiseEnForme::EntreParentheses(NomMaison(int16_t(m + 1)));
}

QString ZvNatal::DegreDansSigne(double longitude, int16_t signe)
{
    double d = longitude / Vb::Degre - 30.0 * signe;
    // Absorbs a slightly negative remainder when the longitude falls just before the sign. Minutes
    // are cut, not rounded, so 45.51° in sign 1 gives "15°30" and never shows 60 minutes.
    if (d < 0) d = 0;
    const int degres = int(Vb::Int(d));
    const int minutes = int(Vb::Int((d - Vb::Int(d)) * 60.0));
    return QString::number(degres).rightJustified(2, u'0') + QStringLiteral("°") +
           QString::number(minutes).rightJustified(2, u'0');
}

void ZvNatal::AspectDuTableau(int16_t dissonant, int16_t position, int16_t& code)
{
    // Conjunction and opposition stand in both lists because their class is decided row by row;
    // callers must therefore filter on AspClasse as well as on the code.
    static constexpr int16_t harmonieux[5] = {1, 5, 3, 2, 7};
    static constexpr int16_t dissonants[5] = {1, 7, 4, 18, 20};
    if (position < 0 || position > 4) {
        code = 0;
        return;
    }
    code = dissonant != 0 ? dissonants[position] : harmonieux[position];
}
