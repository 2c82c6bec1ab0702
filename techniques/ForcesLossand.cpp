/*
 * Scores the points of a chart by adding weighted rules and, when the grid is on, prints a row of
 * running totals after each group of rules. DominantesLossand runs a CalculLossand on the current
 * slot and copies the scores of points 0 to 9 to ForcesPlanetes. Calculer first turns the slot's
 * longitudes into degrees, then sends each rule's weight through Ajouter, taking the weights from
 * the free functions below it. The order of the steps matters: the rows are cumulative, and the
 * Ascendant's ruler R has to be known before the aspects and the degree rulers use it. The rulers
 * by degree come from a file held in a static cache, which is read again when the file changes.
 */
#include "techniques/ForcesLossand.h"

#include "astro/MomentTheme.h"
#include "astro/Precession.h"
#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/FC.h"
#include "core/Forces.h"
#include "core/GestionDate.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "core/SortieTableau.h"
#include "core/Vb.h"
#include "core/VbFormat.h"
#include "options/Options.h"
#include "techniques/CadreRapport.h"
#include "techniques/FigurePlanetaire.h"
#include "techniques/Forces.h"
#include "techniques/ReglesTraditionnelles.h"
#include "techniques/TableIndienne.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <vector>

namespace LOSSANE {

namespace {

// Radians per degree: the chart arrays and the I8 calls work in radians, the scoring rules here in
// degrees.
constexpr double kDegreLossand = 0.017453292519943306;
// Each digit is a point number. PlaneteDuJour indexes it by day and PoidsMansion by mansion, so a
// change in its order alters both rules.
constexpr char kJoursLossand[] = "0142536";
// One letter per hour, counted from 'A' as point 0; PointDeLHeure relies on there being 24.
constexpr char kHeuresLossand[] = "HGGHFIJEKDPCABBACPDKEJIF";

// The two digits of sign s (0 Aries) of a rulership string, as a point (-1 for none).
int16_t PointDeChaine(const QString& chaine, int signe)
{
    // The field is one-based, so "05" gives point 4. A blank field, or one past the end of a short
    // string, fails the conversion and gives -1.
    const QString champ = chaine.mid(2 * signe, 2);
    bool ok = false;
    const int n = champ.toInt(&ok);
    return ok && n > 0 ? int16_t(n - 1) : int16_t(-1);
}

// The shortest separation of two longitudes, 0 to 180 degrees: 350 and 10 differ by 340, which
// folds to 20.
double Replier(double a, double b)
{
    const double d = std::fabs(FC::Normaliser360(a - b));
    return d > 180.0 ? 360.0 - d : d;
}

// The parsed file and the version it was read from; a missing file is reported once per version.
struct MaitresDegresLus {
    QString chemin;
    QDateTime date;
    qint64 taille = -1;
    bool present = false, signale = false;
    std::array<int16_t, 360> maitres{};
};

// Returns the cached table as long as the path, the presence, the date and the size of the file
// are unchanged. The reference is to the static record itself, so the `signale` flag that Calculer
// sets on it lasts until the next reload.
const MaitresDegresLus& MaitresDegres()
{
    static MaitresDegresLus lus;
    const QString chemin = CheminMaitresDegres();
    const QFileInfo info(chemin);
    const bool present = info.isFile();
    if (chemin == lus.chemin && present == lus.present && (!present || (info.lastModified() == lus.date &&
                                                                        info.size() == lus.taille)))
        return lus;
    const bool signale = chemin == lus.chemin && !present && lus.signale;
    lus = MaitresDegresLus{};
    lus.chemin = chemin;
    lus.present = present;
    lus.signale = signale;
    // -1 means no ruler, so a file that is present but cannot be opened leaves a table that adds
    // nothing.
    lus.maitres.fill(-1);
    if (present) {
        lus.date = info.lastModified();
        lus.taille = info.size();
        QFile f(chemin);
        if (f.open(QIODevice::ReadOnly)) lus.maitres = LireMaitresDegres(f.read(6 * 360));
    }
    return lus;
}

// The state of one run: `scores` only accumulates, and each Rangee shows what has been gathered so
// far.
struct CalculLossand {
    int16_t slot = 0;
    std::array<float, 47> scores{};
    std::array<double, 47> longitudes{};   // degrees, 360000 for none
    int16_t R = 0;                         // the Ascendant's ruler

    // Any value below 1000 is a real longitude; the marker for a missing one is far above it.
    bool Defini(int16_t p) const { return longitudes[size_t(p)] < 1000.0; }

    // Points outside 0..46 are ignored, so the lookups that return -1 for "none" can be passed in
    // without a test.
    void Ajouter(int16_t point, float valeur)
    {
        if (point >= 0 && point <= 46) scores[size_t(point)] += valeur;
    }

    // One row of the table: a caption (none for the heading) and the running totals.
    void Rangee(int32_t texte, bool entete = false) const
    {
        // Only the display depends on the grid mode; the scores are added up in either case.
        if (!ModeGrilleForces) return;
        Ancien::ColonneTableau = 0;
        Ancien::AjouterCellule(GestionGrille::FaireCellule(entete ? QString() : Ressources::TextePartie(texte, 1)));
        for (size_t i = 0; i < kPointsScores.size(); ++i) {
            const int16_t p = kPointsScores[i];
            const bool fin = i + 1 == kPointsScores.size();
            if (entete) Ancien::AjouterCellule(HI::CelluleNomPoint(p), fin);
            else
                Ancien::AjouterCellule(
                    GestionGrille::FaireCellule(Vb::Format(double(scores[size_t(p)]), QStringLiteral("#0.0"))), fin);
        }
    }
    static void Separateur()
    {
        if (!ModeGrilleForces) return;
        Ancien::ColonneTableau = 0;
        Ancien::AjouterCellule(GestionGrille::FaireCellule(QStringLiteral("---")), true);
    }

    // The rulers of the sign each shown point occupies: primary, then secondary.
    std::vector<int16_t> Maitres(int16_t point, const std::array<double, 47>& l) const
    {
        std::vector<int16_t> m;
        if (!FC::PointSelectionne(false, slot, point, 1) || l[size_t(point)] >= 1000.0) return m;
        const I8::Paire r = I8::MaitresDuSigne(27, I8::kSansSigne, l[size_t(point)] * kDegreLossand);
        if (r.premier >= 0) m.push_back(r.premier);
        if (r.second >= 0) m.push_back(r.second);
        return m;
    }

    // Gives w1 to the first ruler of the sign holding `point` and w2 to the second. Point 0 in Leo
    // or point 1 in Cancer adds 1.5 to the first and 0.75 to the second: with point 0 at 130
    // degrees (sign 4), weights 6 and 3 become 7.5 and 3.75.
    void Dispositeurs(int16_t point, float w1, float w2, const std::array<double, 47>& l)
    {
        const std::vector<int16_t> m = Maitres(point, l);
        const int signe = l[size_t(point)] < 1000.0 ? int(l[size_t(point)] / 30.0) % 12 : -1;
        const bool trone = (point == 0 && signe == 4) || (point == 1 && signe == 3);
        for (size_t i = 0; i < m.size(); ++i) {
            float w = i == 0 ? w1 : w2;
            if (trone) w += 1.5f / float(i + 1);
            Ajouter(m[i], w);
        }
    }

    // Mode 0 finds the house holding the point and credits the rulers of the sign on its cusp. Any
    // other mode leaves the cusps aside and works from point 0: with it at 100 and the point at
    // 40, L is 100 + 15 - 40 = 75, so the rulers of sign 2 are credited.
    void MaitresMaison(int mode, int16_t point, float w1, float w2, const std::array<double, 47>& l)
    {
        if (l[size_t(point)] >= 1000.0) return;
        double L = 0;
        if (mode == 0) {
            const int16_t h =
                I8::MaisonDeLongitude(slot, false, float(-4.0 * kDegreLossand), l[size_t(point)] * kDegreLossand);
            // The house number indexes the cusps just below, so anything outside 1..12 has to stop
            // here.
            if (h < 1 || h > 12) return;
            L = CuspesSlot[size_t(slot)][size_t(h - 1)] / kDegreLossand;
        } else {
            if (l[0] >= 1000.0) return;
            L = FC::Normaliser360(l[0] + 15.0 - l[size_t(point)]);
        }
        const I8::Paire r = I8::MaitresDuSigne(27, I8::kSansSigne, L * kDegreLossand);
        if (r.premier >= 0 && r.premier <= 46) Ajouter(r.premier, w1);
        if (r.second >= 0 && r.second <= 46) Ajouter(r.second, w2);
    }

    // The house 1..12, or 0 when none is found; PoidsPolarite scores 0 for it and the rulership
    // step skips it.
    int Maison(int16_t p) const
    {
        const int16_t h =
            I8::MaisonDeLongitude(slot, false, float(-4.0 * kDegreLossand), longitudes[size_t(p)] * kDegreLossand);
        return h >= 1 && h <= 12 ? h : 0;
    }

    void Calculer();
};

void CalculLossand::Calculer()
{
    for (int16_t p = 0; p <= 46; ++p) {
        const double l = LongitudePoint[size_t(slot)][size_t(p)];
        // The missing-value marker is kept as it is: normalised, it would turn into an ordinary
        // angle and pass Defini.
        longitudes[size_t(p)] = l == kSansValeur ? kSansValeur : FC::Normaliser360(l / kDegreLossand);
    }
    Rangee(0, true);
    // 3. The planetary pattern, its ends as they stand in ring order (not exchanged as the caption
    // names them).
    const Figure::ResultatFigure figure = Figure::FigureDuSlot(slot, false);
    Ajouter(figure.tete, 1.0f);
    Ajouter(figure.queue, 0.75f);
    Ajouter(figure.sauf, 0.5f);
    Rangee(1231);
    Separateur();
    // 4. Dispositors in the chart's zodiac.
    Dispositeurs(0, 6.0f, 3.0f, longitudes); Rangee(1232);
    Dispositeurs(1, 5.0f, 2.0f, longitudes); Rangee(1233);
    Dispositeurs(20, 4.0f, 2.0f, longitudes); Rangee(1234);
    {
        // The first ruler of point 20 is kept for steps 10 and 12, which weight it like a
        // luminary. With no ruler found, R falls back to point 0, which those steps already
        // favour.
        const std::vector<int16_t> m = Maitres(20, longitudes);
        R = m.empty() ? int16_t(0) : m.front();
    }
    Dispositeurs(19, 2.0f, 1.5f, longitudes); Rangee(1235);
    Dispositeurs(14, -2.0f, -1.0f, longitudes); Rangee(1236);
    Dispositeurs(12, 3.0f, 1.5f, longitudes); Dispositeurs(13, 3.0f, 1.5f, longitudes); Rangee(1237);
    for (int16_t p = 2; p <= 9; ++p) Dispositeurs(p, 1.5f, 0.75f, longitudes);
    Rangee(1238);
    Dispositeurs(11, 1.5f, 0.75f, longitudes); Dispositeurs(16, 0.5f, 0.0f, longitudes); Rangee(1239);
    Separateur();
    // 5. Rulers of the houses, then of the angles and nodes.
    MaitresMaison(0, 0, 3.0f, 1.0f, longitudes); Rangee(1240);
    MaitresMaison(0, 1, 2.0f, 1.0f, longitudes); Rangee(1241);
    MaitresMaison(0, 14, -1.0f, 0.0f, longitudes); Rangee(1242);
    MaitresMaison(0, 12, 1.5f, 0.5f, longitudes); MaitresMaison(0, 13, 1.5f, 0.5f, longitudes); Rangee(1243);
    for (int16_t p = 2; p <= 9; ++p) MaitresMaison(0, p, 1.0f, 0.5f, longitudes);
    Rangee(1244);
    MaitresMaison(0, 11, 1.0f, 0.5f, longitudes); Rangee(1245);
    Separateur();
    MaitresMaison(0, 19, 3.0f, 1.0f, longitudes); Rangee(1246);
    MaitresMaison(0, 21, 3.0f, 1.0f, longitudes); Rangee(1247);
    MaitresMaison(0, 22, 3.0f, 1.0f, longitudes); Rangee(1248);
    MaitresMaison(0, 12, 2.0f, 0.75f, longitudes); MaitresMaison(0, 13, 2.0f, 0.75f, longitudes); Rangee(1249);
    Separateur();
    // 6. Conjunctions with the angles, the Black Moon and the nodes.
    const std::pair<int16_t, int> cibles[] = {{20, 0}, {19, 1}, {22, 2}, {21, 2}, {14, 3}, {12, 4}, {13, 4}};
    for (int16_t p = 0; p <= 9; ++p) {
        if (!Defini(p)) continue;
        for (const auto& [t, genre] : cibles)
            if (Defini(t)) Ajouter(p, PoidsConjonction(genre, Replier(longitudes[size_t(p)], longitudes[size_t(t)])));
    }
    Rangee(1250);
    // 7. Polarity, 8. speed, 9. lunar mansions.
    for (int16_t p : kPointsScores)
        if (Defini(p)) Ajouter(p, PoidsPolarite(p, int(longitudes[size_t(p)] / 30.0) % 12, Maison(p)));
    Rangee(1251);
    // The daily motion in degrees, as the bounds are (the chart keeps it in radians).
    for (int16_t p : kPointsScores)
        if (Defini(p)) Ajouter(p, PoidsVitesse(p, float(VitessePoint[size_t(slot)][size_t(p)] / kDegreLossand)));
    Rangee(1252);
    for (int16_t p : kPointsScores)
        if (Defini(p)) Ajouter(p, PoidsMansion(p, longitudes[size_t(p)]));
    Rangee(1253);
    Separateur();
    // 10. Aspects with a decreasing orb, and isolation.
    for (int16_t A : kPointsScores) {
        if (!Defini(A)) continue;
        bool seul45 = true, seul30 = true;
        int aspects = 0;
        for (int16_t B : kPointsScores) {
            if (B == A || !Defini(B)) continue;
            const double d = Replier(longitudes[size_t(A)], longitudes[size_t(B)]);
            if (d < 45) seul45 = false;
            if (d < 30) seul30 = false;
            const bool lumineux = A == 0 || A == 1 || A == R || B == 0 || B == 1 || B == R;
            int n = 0;
            Ajouter(A, PoidsAspect(d, lumineux, &n));
            aspects += n;
        }
        // Isolation needs no other point within 45 degrees and more than four aspects for 3
        // points, or none within 30 degrees and at most one aspect for 1 point. A nearest
        // neighbour at 50 degrees with five aspects gives 3, with three aspects nothing, and with
        // one aspect 1.
        if (seul45 && aspects > 4) Ajouter(A, 3.0f);
        else if (seul30 && aspects <= 1) Ajouter(A, 1.0f);
    }
    Rangee(1254);
    Separateur();
    // 11. Rulership and exaltation by sign, house, sidereal sign and angle.
    double ayanamsa = 0;
    {
        // The options are changed for the ayanamsa alone; the block ends the life of the three
        // Restaurer guards before the scoring goes on.
        const Restaurer<int16_t> o6(OptInt[6]), o11(OptInt[11]), o39(OptInt[39]);
        OptInt[6] = 2;
        OptInt[11] = 1;
        OptInt[39] = 0;
        int16_t zodiaque = 2;
        ayanamsa =
            (Precession::CalculerPrecessionLongitude(JourJulienSlot[size_t(slot)]) + CANEW::GetAyanamsaBase(zodiaque)) /
            kDegreLossand;
    }
    std::array<double, 47> siderales = longitudes;
    // Missing points keep their marker, so the sidereal steps below skip them as the earlier ones
    // do.
    for (double& l : siderales)
        if (l < 1000.0) l = FC::Normaliser360(l - ayanamsa);
    // The same rulership test runs on four sign numbers: the point's sign, its house read as a
    // sign (house 1 is sign 0), its sidereal sign, and the Ascendant's sign, which is the same for
    // every point. A missing house or Ascendant gives -1 and is passed over.
    for (int j = 0; j <= 3; ++j) {
        for (int16_t P : kPointsScores) {
            if (!Defini(P)) continue;
            int s = 0;
            switch (j) {
            case 0: s = int(longitudes[size_t(P)] / 30.0) % 12; break;
            case 1: s = Maison(P) - 1; break;
            case 2: s = int(siderales[size_t(P)] / 30.0) % 12; break;
            default: s = Defini(20) ? int(longitudes[20] / 30.0) % 12 : -1; break;
            }
            if (s < 0) continue;
            Ajouter(P, EchelleMaitrise(j, ScoreMaitrise(P, s, OptStr[27], OptStr[28], OptStr[29])));
        }
        Rangee(1255 + j);
    }
    Separateur();
    // 12. Rulers of the degrees.
    const MaitresDegresLus& degres = MaitresDegres();
    if (degres.present) {
        std::vector<int16_t> points(kPointsScores.begin(), kPointsScores.end());
        for (int16_t a = 19; a <= 22; ++a) points.push_back(a);
        for (int16_t p : points) {
            if (!Defini(p)) continue;
            // The whole degree is the index: 123.7 reads entry 123. LireMaitresDegres does not
            // check the values, so the range test that follows is needed before R and the scores
            // are involved.
            const int16_t m = degres.maitres[size_t(int(longitudes[size_t(p)]) % 360)];
            if (m < 0 || m > 46) continue;
            Ajouter(m, p == 0 ? 2.0f : (p == 1 || p == R) ? 1.5f : 0.5f);
        }
    } else if (!degres.signale) {
        // Marks the shared cache record, so that later runs do not repeat the message while the
        // file stays missing.
        const_cast<MaitresDegresLus&>(degres).signale = true;
        Messages::Afficher(Ressources::Texte(1574), QStringLiteral("MaitDeg.dat"));
    }
    Rangee(1259);
    Separateur();
    // 13. Dispositors in the sidereal zodiac.
    Dispositeurs(0, 1.5f, 0.0f, siderales); Rangee(1260);
    Dispositeurs(1, 1.0f, 0.0f, siderales); Rangee(1261);
    Dispositeurs(20, 1.0f, 0.0f, siderales); Rangee(1262);
    Dispositeurs(19, 0.5f, 0.0f, siderales); Rangee(1263);
    Dispositeurs(12, 0.5f, 0.0f, siderales); Dispositeurs(13, 0.5f, 0.0f, siderales); Rangee(1264);
    for (int16_t p = 2; p <= 9; ++p) Dispositeurs(p, 0.5f, 0.0f, siderales);
    Rangee(1265);
    Separateur();
    // 14. Solar houses.
    MaitresMaison(-1, 20, 1.0f, 0.0f, siderales); Rangee(1266);
    MaitresMaison(-1, 1, 1.0f, 0.0f, siderales); Rangee(1267);
    for (int16_t p = 2; p <= 9; ++p) MaitresMaison(-1, p, 0.5f, 0.0f, siderales);
    Rangee(1268);
    MaitresMaison(-1, 12, 0.5f, 0.0f, siderales); MaitresMaison(-1, 13, 0.5f, 0.0f, siderales); Rangee(1269);
    MaitresMaison(-1, 19, 0.5f, 0.0f, siderales); Rangee(1270);
    Separateur();
    // 15. Rulers of the day and the hour.
    const double jour = JourJulienSlot[size_t(slot)];
    Ajouter(PlaneteDuJour(int(GestionDate::JourSemaine(jour))), 1.0f);
    Ajouter(PointDeLHeure(GestionDate::HeureDuJour(jour)), 1.5f);
    Rangee(1272);
    Separateur();
}

}  // namespace

// The limits are inclusive and tested from the narrowest outwards. At 14 degrees row 0 gives 2,
// row 4 gives 1 and row 3 gives 0; row 3 has equal limits, so its third weight is never reached.
float PoidsConjonction(int cible, double d)
{
    struct Bandes {
        double r1, r2;
        float w0, w1, w2;
    };
    static constexpr Bandes kBandes[5] = {
        {12, 20, 4.0f, 3.0f, 2.0f}, {12, 20, 3.0f, 2.0f, 1.5f}, {12, 20, 2.5f, 1.5f, 0.5f},
        {10, 10, -2.0f, -1.0f, 0.0f}, {10, 15, 3.0f, 2.0f, 1.0f}};
    if (cible < 0 || cible > 4) return 0;
    const Bandes& b = kBandes[cible];
    if (d <= 5.0) return b.w0;
    if (d <= b.r1) return b.w1;
    if (d <= b.r2) return b.w2;
    return 0;
}

// Scores only when sign and house have the same gender: 1.5 if it is also the point's, -1 if not.
// Point 0 in sign 4 and house 5 gets 1.5, in sign 3 and house 4 gets -1, and in sign 4 and house 4
// gets 0.
float PoidsPolarite(int16_t point, int signe, int maison)
{
    if (maison < 1 || maison > 12) return 0;
    const bool signeMasculin = signe % 2 == 0, maisonMasculine = maison % 2 == 1;
    const bool masculine = point == 0 || point == 2 || point == 4 || point == 5 || point == 7;
    if (signeMasculin == maisonMasculine) {
        const bool accord = signeMasculin == masculine;
        return accord ? 1.5f : -1.0f;
    }
    return 0;
}

float PoidsVitesse(int16_t point, float v)
{
    float n = 0, f = 0;
    FORCES::BornesVitesse(point, n, f);
    if (v < -f / 2) return -2.0f;
    if (v < -n / 2) return -1.0f;
    if (v < n) return 0.0f;
    if (v < f) return 0.5f;
    return 1.0f;
}

float PoidsMansion(int16_t point, double longitude)
{
    // The seven mansions repeat in each quarter of the circle, so only the position within 90
    // degrees counts. Longitude 30 gives q = 0.333 and k = 2, whose digit is 4, so point 4 scores.
    // The clamp keeps k inside the seven digits if q rounds up to 1.
    const double q = longitude / 90.0 - std::floor(longitude / 90.0);
    const int k = std::clamp(int(7.0 * q), 0, 6);
    return kJoursLossand[k] - '0' == point ? 1.5f : 0.0f;
}

// Adds the weights of the aspects that separation `d` forms and returns their count through
// `nombre`, which may be null. One separation can count in several divisions: 65 degrees without a
// luminary is 5 from 60 and 7 from 72, giving 0.25 twice and a count of 2.
float PoidsAspect(double d, bool lumineux, int* nombre)
{
    // The three divisions, each on its own: by 30 degrees (every multiple), by 45 (45 and 135), by
    // 72 (72); an aspect scores within 12 degrees.
    static constexpr double kPas[3] = {30.0, 45.0, 72.0};
    float total = 0;
    int compte = 0;
    for (int k = 0; k < 3; ++k) {
        const int n = int(d / kPas[k] + 0.5);
        // Shifts the multiple so that one switch serves the three divisions: 0..6 are multiples of
        // 30, 8 and 10 are 45 and 135 degrees, 12 is 72 degrees.
        const int e = k == 0 ? n : k == 1 ? n + 7 : n + 11;
        const bool eligible = k == 0 || (k == 1 && (n == 1 || n == 3)) || (k == 2 && n == 1);
        const double orbe = std::fabs(d - n * kPas[k]);
        if (!eligible || orbe > 12.0) continue;
        float w = 0;
        if (lumineux) {
            switch (e) {
            case 0: w = 3.0f; break;
            case 1: case 8: case 10: case 12: w = orbe <= 1.5 ? 0.75f : 0.0f; break;
            case 2: w = 1.5f; break;
            case 3: case 4: w = 2.0f; break;
            case 5: w = orbe <= 3.0 ? 1.5f : 0.0f; break;
            case 6: w = 2.5f; break;
            default: break;
            }
            // The weight falls in a straight line to zero at 12 degrees: a sextile 5 degrees wide
            // gives 1.5 * 7 / 12 = 0.875.
            w = float(w * (12.0 - orbe) / 12.0);
        } else {
            w = e == 5 && orbe > 3.0 ? 0.0f : 0.25f;
        }
        // An aspect whose narrower orb is exceeded has weight 0 and must not be counted, since the
        // count decides the isolation bonus.
        if (w != 0) {
            total += w;
            ++compte;
        }
    }
    if (nombre) *nombre = compte;
    return total;
}

// Adds 4, 2 or 1.5 for each string that names P as ruler of sign `s`, and takes the same away for
// the opposite sign. `s` must be 0..11.
float ScoreMaitrise(int16_t P, int s, const QString& domiciles, const QString& seconds, const QString& exaltations)
{
    float x = 0;
    const QString* chaines[3] = {&domiciles, &seconds, &exaltations};
    const float poids[3] = {4.0f, 2.0f, 1.5f};
    for (int cote = 0; cote < 2; ++cote) {
        const int signe = (s + 6 * cote) % 12;
        const float facteur = cote == 0 ? 1.0f : -1.0f;
        for (int c = 0; c < 3; ++c)
            if (PointDeChaine(*chaines[c], signe) == P) x += facteur * poids[c];
    }
    // Only with a zero balance do the signs four and eight places from P's first sign in each
    // rulership string count. If that sign is 4, `s` = 8 or `s` = 0 gives 0.75, while `s` = 10 is
    // opposite and has already given -4.
    if (x == 0) {
        for (int c = 0; c < 2; ++c) {
            int domicile = -1;
            for (int t = 0; t < 12 && domicile < 0; ++t)
                if (PointDeChaine(*chaines[c], t) == P) domicile = t;
            if (domicile < 0) continue;
            for (int ecart : {4, 8})
                if ((domicile + ecart) % 12 == s) x += 0.75f;
        }
    }
    return x;
}

// Houses count half. In the sidereal row only a balance of exactly 4 or 2, of either sign, counts,
// at a quarter: 4 gives 1 but 5.5 gives 0. The exact comparison holds because the weights are
// multiples of 0.25, which a float stores exactly.
float EchelleMaitrise(int rangee, float x)
{
    if (rangee == 1) return x / 2;
    if (rangee == 2) return std::fabs(x) == 4.0f || std::fabs(x) == 2.0f ? x / 4 : 0.0f;
    return x;
}

int16_t PlaneteDuJour(int jour)
{
    return jour >= 0 && jour < 7 ? int16_t(kJoursLossand[jour] - '0') : int16_t(-1);
}

int16_t PointDeLHeure(double heure)
{
    // Rounding down before the conversion keeps an hour just below zero out of range: -0.5 becomes
    // -1, where a plain cast would give hour 0.
    const int h = int(std::floor(heure));
    return h >= 0 && h < 24 ? int16_t(kHeuresLossand[h] - 'A') : int16_t(-1);
}

// Reads the first two bytes of each 6-byte record, low byte first, as the point for that degree.
// Degrees past the end of short data keep -1. The numbers are zero-based, unlike those of the
// rulership strings.
std::array<int16_t, 360> LireMaitresDegres(const QByteArray& octets)
{
    std::array<int16_t, 360> m;
    m.fill(-1);
    for (int n = 0; n < 360 && 6 * n + 2 <= octets.size(); ++n) {
        const auto o = [&octets](int i) { return uint16_t(uint8_t(octets[i])); };
        m[size_t(n)] = int16_t(uint16_t(o(6 * n) | (o(6 * n + 1) << 8)));
    }
    return m;
}

QString CheminMaitresDegres() { return Dossiers::CheminSansCasse(DossierProgramme, QStringLiteral("MaitDeg.dat")); }

void DominantesLossand()
{
    CalculLossand c;
    c.slot = SlotCourant;
    c.Calculer();
    // Only points 0 to 9 are handed on; the scores of the others are seen only in the table rows.
    for (size_t p = 0; p <= 9; ++p) ForcesPlanetes[size_t(c.slot)][p] = c.scores[p];
}

}  // namespace LOSSANE
