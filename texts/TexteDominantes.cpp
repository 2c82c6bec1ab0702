/*
 * Turns the scores of a chart into paragraph keys and appends them to the current text file, one
 * chapter after another. A string of flags, "1" for wanted, picks the chapters. One path,
 * TexteDominantesMethode, scores slot 0 by the chosen method into a vector and writes its keys
 * with AjouterClefsDominantes. The other, DouzeClefs, adds weighted points into its own array,
 * borrows the first three chapters from AjouterClefsDominantes and writes the rest with
 * AjouterClefsDouze. The two layouts of values differ, so an index is valid only with the writer
 * made for it. Both paths set the shared slot and command numbers before they compute.
 */
#include "texts/TexteDominantes.h"

#include "astro/CalculTheme.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Forces.h"
#include "astro/AutresCalAstronomie.h"
#include "core/FC.h"
#include "core/LangueTextes.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "core/VbFormat.h"
#include "options/GestionOptionsNoms.h"
#include "techniques/DominantesTextes.h"
#include "techniques/Forces.h"
#include "techniques/ForcesVintor.h"
#include "techniques/ReglesTraditionnelles.h"
#include "texts/EtatScript.h"
#include "texts/Abreviations.h"
#include "texts/DocumentTexte.h"
#include "texts/EnteteTexte.h"
#include "texts/LecteurScript.h"
#include "texts/ModulesTexte.h"

#include <algorithm>
#include <numeric>

namespace Vintor {

namespace {

// The first argument is true here and false in LigneBrute, whose raw value lines are not to be
// compared with earlier ones.
void AjouterUneFois(const QString& cle)
{
    GestionRTF::AjouterParagraphe(true, 0, cle, FichierTexteCourant, QString());
}

// An index outside the vector counts as 0, so the key writers accept a short or empty vector.
double Valeur(const std::vector<double>& v, int i) { return i >= 0 && i < int(v.size()) ? v[size_t(i)] : 0.0; }

// Chapters count from 1. A string shorter than n leaves the chapter out: "101" selects chapters 1
// and 3 and nothing after them.
bool Chapitre(const QString& chapitres, int n) { return n >= 1 && n <= chapitres.size() && chapitres[n - 1] == u'1'; }

void Ecart(const std::vector<double>& v, int i1, int i2, const char* a, const char* b, const char* egal)
{
    AjouterUneFois(CleEcart(Valeur(v, i1), Valeur(v, i2), QLatin1String(a), QLatin1String(b), QLatin1String(egal)));
}

// Writes the optional introduction, then one key per leading value, highest first. The genre must
// suit the range, since it decides how an offset from premier becomes a code.
void Clefs(const std::vector<double>& v, int nombre, int premier, int dernier, const char* intro, const char* prefixe,
           int genre)
{
    if (intro) AjouterUneFois(QLatin1String(intro));
    for (const QString& code : CodesDominants(v, nombre, premier, dernier, genre))
        AjouterUneFois(QLatin1String(prefixe) + code);
}

}  // namespace

// The two sides count as equal when they differ by no more than 1% of their sum. With 103 and 97
// the threshold is 2 and the gap 6, so cleA is returned; with 100.5 and 99.5 the gap of 1 gives
// egal. Two zeros also give egal, because the comparisons are strict.
QString CleEcart(double a, double b, const QString& cleA, const QString& cleB, const QString& egal)
{
    const double seuil = (a + b) * 0.1 * 0.1;
    if (a - b > seuil) return cleA;
    if (b - a > seuil) return cleB;
    return egal;
}

// Ranks the values from premier to dernier and returns the codes of the first nombre, or fewer if
// the range is shorter. The sort works on offsets from premier, not on indexes into v, and the
// codes below are derived from these offsets.
QStringList CodesDominants(const std::vector<double>& v, int nombre, int premier, int dernier, int genre)
{
    // An inverted range gives an empty list; without the max, a negative length would become a
    // huge size.
    std::vector<int> ordre(size_t(std::max(0, dernier - premier + 1)));
    std::iota(ordre.begin(), ordre.end(), 0);
    // The stable sort keeps equal values in index order, so ties give the same text at each run.
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](int x, int y) { return Valeur(v, premier + x) > Valeur(v, premier + y); });
    QStringList codes;
    for (int k = 0; k < nombre && k < int(ordre.size()); ++k) {
        const int o = ordre[size_t(k)];
        switch (genre) {
        // Signs sit below zero in the table, from -12 for offset 0 to -1 for offset 11; genre 2
        // reads the points from 0 upwards.
        case 1: codes << TableAbreviations[o - 12]; break;
        case 2: codes << TableAbreviations[o]; break;
        case 3: codes << GestionShowTextes::CodeMaisonTexte(int16_t(o + 1)); break;
        // Each code is three characters long, so offset 1 cuts "2/3" out at position 3. The next
        // case cuts its quarters the same way.
        case 4: codes << QStringLiteral("1/32/33/3").mid(3 * o, 3); break;
        case 5: codes << QStringLiteral("1/42/43/44/4").mid(3 * o, 3); break;
        default: break;
        }
    }
    return codes;
}

// Expects the layout of CalculerDominantes: quarters at 1 to 4, thirds at 5 to 7, the two
// polarities at 22 and 23, signs from 101, houses from 151, axes at 188 to 195, points from 201.
// The order of the tests is the order of the paragraphs.
void AjouterClefsDominantes(const std::vector<double>& v, const QString& c)
{
    if (Chapitre(c, 1))
        AjouterUneFois(QStringLiteral("DATE|LE|") + GestionShowTextes::DateDuJourTexte());
    if (Chapitre(c, 2)) AjouterUneFois(QStringLiteral("DONNEES") + GestionShowTextes::ConstruireBalisesEntete(0));
    if (Chapitre(c, 3)) AjouterUneFois(QStringLiteral("INTRO"));
    if (Chapitre(c, 4)) AjouterUneFois(QStringLiteral("CALCULS"));
    // Index 23 is passed first, so its key "SIG ---" must come first too; swapping only one of the
    // two pairs would reverse the text.
    if (Chapitre(c, 5)) Ecart(v, 23, 22, "SIG ---", "SIG +++", "SIG ===");
    if (Chapitre(c, 6)) Clefs(v, 1, 5, 7, nullptr, "SIG ", 4);
    if (Chapitre(c, 7)) Clefs(v, 1, 1, 4, nullptr, "SIG ", 5);
    if (Chapitre(c, 8)) Ecart(v, 192, 193, "AXE BEL", "AXE BAL", "AXE EQUINOXE");
    if (Chapitre(c, 9)) Ecart(v, 194, 195, "AXE CAN", "AXE CAP", "AXE SOLSTICE");
    if (Chapitre(c, 10)) Ecart(v, 188, 189, "AXE ASC", "AXE DES", "AXE HORIZON");
    if (Chapitre(c, 11)) Ecart(v, 190, 191, "AXE MC.", "AXE FC.", "AXE MC/FC");
    if (Chapitre(c, 12)) Clefs(v, 3, 201, 210, "PLA INTRO", "PLA ", 2);
    if (Chapitre(c, 13)) Clefs(v, 3, 101, 112, "SIG INTRO", "SIG ", 1);
    if (Chapitre(c, 14)) Clefs(v, 3, 151, 162, "MAI INTRO", "MAI ", 3);
}

namespace {

// A raw value line: appended as a "£" key (never compared) with the calculation details.
void LigneBrute(const QString& ligne)
{
    // The test is made here, so callers may send their lines even when only the detail file wants
    // them.
    if (DetailsCalculsTextes)
        GestionRTF::AjouterParagraphe(false, 0, QStringLiteral("\u00a3") + ligne, FichierTexteCourant, QString());
}

// The weights of the points the method counts, in point order ("10-Soleil"); the nodes, the
// Black Moon and the Part of Fortune for the twelve keys only.
QStringList LignesPoids(const std::array<float, 21>& poids, bool douzeClefs)
{
    QStringList lignes;
    for (int16_t i = 0; i <= 20; ++i)
        if (EstPlaneteOuAngle(i, douzeClefs))
            lignes << Vb::Format(double(poids[size_t(i)]), QStringLiteral("00")) + u'-' + GestionOptions::NomPoint(i);
    return lignes;
}

QString NomMaisonMot(int16_t maison)
{
    bool replier = false;
    int16_t h = maison, flags = 4;
    return GestionOptions::NomMaison(replier, h, flags).Texte;
}

// Gives the sign from 0 to 11 of an angle in radians. An angle of 3.5 is about 200.5 degrees,
// hence sign 6. The modulo keeps a value rounded up to 360 degrees from yielding 12.
int16_t SigneRad(double l) { return int16_t(int(FC::Normaliser360(l * 180.0 / FC::Pi) / 30.0) % 12); }

}  // namespace

// The order matters: the chart is computed under the command in force on entry, and only then does
// the command become 70. The method's scoring follows, and the dominants are drawn from the slot
// last.
void TexteDominantesMethode(const QString& chapitres)
{
    SlotCourant = 0;
    ASTHEME::CalculerThemeCommande(CommandeCourante, 0);
    CommandeCourante = 70;
    FORCES::ForcesSelonMethode(MethodeForcesTexte);
    // No shown planet with a score: nothing to share out, and a beep says so.
    bool totalNul = false;
    // A null total only sounds the beep, if one is installed; the keys are still written.
    const std::vector<double> v = FORCES::CalculerDominantes(FORCES::DonneesDominantesSlot(), &totalNul);
    if (totalNul && ServicesSortieScript.Bip) ServicesSortieScript.Bip();
    const bool fichier = CodeDemarrage == 137;
    if (DetailsCalculsTextes || fichier) {
        QStringList detail;
        // Puts the points back at their own numbers: 201 to 210 become 0 to 9, 211 becomes 19 and
        // 212 becomes 20. The other entries stay 0.
        std::array<float, 21> poids{};
        for (size_t p = 0; p < 10; ++p) poids[p] = float(Valeur(v, int(201 + p)));
        poids[19] = float(Valeur(v, 211));
        poids[20] = float(Valeur(v, 212));
        const QStringList lignesPoids = LignesPoids(poids, false);
        for (const QString& l : lignesPoids) LigneBrute(l);
        detail << QString() << lignesPoids << QString();
        const QString cote = Ressources::Texte(5390) + u' ';
        struct Ligne41 {
            QString nom;
            int index;
        };
        std::vector<Ligne41> lignes;
        // The two arrays run in parallel: criterion 11 reads value 22, criteria 0 to 2 read 5 to
        // 7, and 3 to 6 read 1 to 4. A change in one needs the same change in the other.
        const int criteres[9] = {11, 12, 0, 1, 2, 3, 4, 5, 6}, indexCriteres[9] = {22, 23, 5, 6, 7, 1, 2, 3, 4};
        for (int i = 0; i < 9; ++i)
            lignes.push_back({GestionOptions::NomCritere(int16_t(criteres[i])), indexCriteres[i]});
        const int signesAxes[4] = {1, 7, 4, 10};
        for (int i = 0; i < 4; ++i) lignes.push_back({cote + AbrevsPoints[size_t(signesAxes[i])], 192 + i});
        // Points start at 13 in the abbreviations, after the signs. The order 20, 22, 19, 21 must
        // match values 188 to 191, which AjouterClefsDominantes compares in pairs.
        const int angles[4] = {20, 22, 19, 21};
        for (int i = 0; i < 4; ++i) lignes.push_back({cote + AbrevsPoints[size_t(13 + angles[i])], 188 + i});
        for (int16_t s = 0; s < 12; ++s) lignes.push_back({GestionOptions::NomSigne(s), 101 + s});
        for (int16_t m = 1; m <= 12; ++m) lignes.push_back({NomMaisonMot(m), 150 + m});
        for (const Ligne41& l : lignes) {
            const QString ligne = Vb::Format(Valeur(v, l.index), QStringLiteral("000")) + QStringLiteral(" : ") + l.nom;
            LigneBrute(ligne);
            detail << ligne;
        }
        // Under start code 137 the weights and sums also go to the dominants' detail file, headed
        // by the method that scored them.
        if (fichier) EcrireFichierDetail(detail, MethodeForcesTexte);
    }
    AjouterClefsDominantes(v, chapitres);
}

// ---- The twelve keys ---------------------------------------------------------------------------

bool DouzeClefsDemandees()
{
    // The text language decides when it is set; at 0 the current language stands in for it.
    return MethodeForcesTexte == 18 && (LangueTextes != 0 ? LangueTextes : LangueCourante) == 1;
}

// Each bound is the last index of a key in the array of DouzeClefs: 19 to 30 belong to key 9, and
// 55 onwards to key 12. NomValeurClef and the additions in DouzeClefs rely on the same bounds.
int ClefDeValeur(int i)
{
    if (i <= 1) return 1;
    if (i <= 4) return 2;
    if (i <= 8) return 3;
    if (i <= 10) return 4;
    if (i <= 12) return 5;
    if (i <= 14) return 6;
    if (i <= 16) return 7;
    if (i <= 18) return 8;
    if (i <= 30) return 9;
    if (i <= 42) return 10;
    if (i <= 54) return 11;
    return 12;
}

// Each branch subtracts the start of its range to get the number its naming function expects:
// value 2 is criterion 0, value 31 is "Demeure" I, value 43 is house 1. An index past the end
// gives an empty name.
QString NomValeurClef(int i)
{
    static const char* const kNoms[] = {"Action", "Réflexion", "Extériorisation", "Intériorisation", "Coef.Décli.Nord",
                                        "Coef.Décli.Sud", "Moi", "Les Autres", "Directes", "Retrogrades"};
    static const char* const kAspects[] = {"Aspects de détente", "Aspects de tension", "Valeur céleste",
                                           "Valeur terrestre"};
    if (i == 0 || i == 1) return GestionOptions::NomCritere(int16_t(11 + i));
    if (i <= 8) return GestionOptions::NomCritere(int16_t(i - 2));
    if (i <= 18) return QString::fromUtf8(kNoms[i - 9]);
    if (i <= 30) return GestionOptions::NomSigne(int16_t(i - 19));
    if (i <= 42) return QStringLiteral("Demeure ") + GestionOptions::ChiffreRomain(int16_t(i - 30));
    if (i <= 54) return NomMaisonMot(int16_t(i - 42));
    if (i <= 64) return GestionOptions::NomPoint(int16_t(i - 55));
    return i < kValeursClefs ? QString::fromUtf8(kAspects[i - 65]) : QString();
}

// Returns the index to add to, 17 or 18, and a factor from 1 to 6, or -1 and 0 when h is out of
// range or has no divisor, as for 0 and 1 moving backwards. For h = 0 at 0.9856 degrees a day,
// 3548 arcseconds less 3430, divided by 40, gives 2.95, hence factor 3. Point 1 counts under 18
// even when direct.
std::pair<int, int> ClefVitesse(int16_t k, int16_t h, double vitesse)
{
    // Each pair holds the speed where the steps begin and the width of a step, in arcseconds a
    // day. The clamp gives slower speeds factor 1.
    static constexpr int kDirects[10][2] = {{3430, 40}, {42720, 2040}, {0, 750}, {0, 480}, {0, 140},
                                            {0, 80},    {0, 39},       {0, 24},  {0, 25},  {0, 25}};
    static constexpr int kRetrogrades[10] = {0, 0, 360, 240, 80, 50, 26, 17, 17, 17};
    if (h < 0 || h > 9) return {-1, 0};
    const int diviseur = vitesse >= 0 ? kDirects[h][1] : kRetrogrades[h];
    if (diviseur <= 0) return {-1, 0};
    const int decalage = vitesse >= 0 ? kDirects[h][0] : 0;
    const int facteur = std::clamp(int((std::fabs(vitesse) * 3600.0 - decalage) / diviseur) + 1, 1, 6);
    return {vitesse >= 0 && k != 1 ? 17 : 18, facteur};
}

// Sets the base weights, then adds to the rulers of the signs holding points 0, 1, 20 and 19. The
// feminin flag swaps weights 10 and 7, and the additions 6 and 4, between points 0 and 1. The
// additions must come last, since the assignments would erase them. A ruler may collect several:
// base 2 with two additions of 6 gives 14.
std::array<float, 21> PoidsClefs(const std::array<double, 23>& l, bool feminin)
{
    std::array<float, 21> w{};
    const size_t principal = feminin ? 1 : 0;
    w[principal] = 10;
    w[1 - principal] = 7;
    for (size_t p : {2, 3, 4}) w[p] = 3;
    for (size_t p : {5, 6}) w[p] = 2;
    for (size_t p : {7, 8, 9}) w[p] = 1;
    w[20] = 10;
    w[19] = 7;
    w[12] = 1;
    w[14] = 1;
    const auto ajouter = [&](size_t point, float valeur) {
        const int16_t m = MaitresSigne(SigneRad(l[point])).premier;
        if (m >= 0 && m <= 20) w[size_t(m)] += valeur;
    };
    ajouter(principal, 6);
    ajouter(1 - principal, 4);
    ajouter(20, 6);
    ajouter(19, 4);
    return w;
}

// Covers chapters 4 to 15 and reads the array by the index ranges of ClefDeValeur. Chapters 7 and
// 11 pass the higher index first, so their first key belongs to 10 and to 18.
void AjouterClefsDouze(const std::array<double, kValeursClefs>& a, const QString& c)
{
    const std::vector<double> v(a.begin(), a.end());
    if (Chapitre(c, 4)) Ecart(v, 0, 1, "SIG +++", "SIG ---", "SIG ===");
    if (Chapitre(c, 5)) Clefs(v, 1, 2, 4, nullptr, "SIG ", 4);
    if (Chapitre(c, 6)) Clefs(v, 1, 5, 8, nullptr, "SIG ", 5);
    if (Chapitre(c, 7)) Ecart(v, 10, 9, "SIG POI-BAL", "SIG BEL-VIE", "SIG BEL=POI");
    if (Chapitre(c, 8)) Ecart(v, 11, 12, "MC. +++", "FC. +++", "MC.=FC.");
    if (Chapitre(c, 9)) Ecart(v, 13, 14, "DEC NOR", "DEC SUD", "DEC N=S");
    if (Chapitre(c, 10)) Ecart(v, 15, 16, "ASC +++", "DES +++", "ASC=DES");
    if (Chapitre(c, 11)) Ecart(v, 18, 17, "PLA RRR", "PLA DDD", "PLA R=D");
    if (Chapitre(c, 12)) Clefs(v, 3, 19, 30, "SIG INTRO", "SIG ", 1);
    if (Chapitre(c, 13)) Clefs(v, 3, 31, 42, "ZOD INTRO", "ZOD ", 3);
    if (Chapitre(c, 14)) Clefs(v, 3, 43, 54, "MAI INTRO", "MAI ", 3);
    if (Chapitre(c, 15)) {
        Clefs(v, 3, 55, 64, "DOM INTRO", "DOM ", 2);
        Ecart(v, 65, 66, "DOM ASP +++", "DOM ASP ---", "DOM ASP ===");
        Ecart(v, 67, 68, "DOM ASP ZOD", "DOM ASP MAI", "DOM ASP Z=M");
    }
}

// The callback given to Executer fills v by reference; the keys are written after it returns, and
// v goes back to the caller.
std::array<double, kValeursClefs> DouzeClefs(const QString& chapitres)
{
    SlotCourant = 0;
    CommandeCourante = 78;
    std::array<double, kValeursClefs> v{};
    Executer(true, [&](const ResultatVintor& r, QStringList& detail) {
        const DonneesVintor d = DonneesDuSlot(true);
        const bool details = DetailsCalculsTextes || CodeDemarrage == 137;
        const std::array<float, 21> w = PoidsClefs(d.longitude, d.feminin);
        const auto total = [](double x) { return TexteTotalVintor(float(x)); };
        const auto nom = [](int16_t p) { return GestionOptions::NomPoint(p); };
        if (CodeDemarrage == 137)
            detail << QString() << QString(52, u'-') << QStringLiteral("Les 12 clefs :") << QString();
        // Added to the sign of ruler h, modulo 12, this shift gives 0 in one home sign: point 0 in
        // sign 4 gives (4 + 8) % 12 = 0, "Demeure" I. The table has ten entries, hence the limit
        // of h to 0..9 below.
        static constexpr int16_t kDecalage[10] = {8, 9, 10, 11, 0, 4, 3, 2, 1, 5};
        for (int16_t k = 0; k <= 20; ++k) {
            if (!EstPlaneteOuAngle(k, true) || !d.defini(k)) continue;
            const double wk = w[size_t(k)];
            const int16_t s = SigneRad(d.longitude[size_t(k)]);
            const auto ajouter = [&](int i, double x) { v[size_t(i)] += x; };
            detail << nom(k) + QStringLiteral(" (") + total(wk) + u')' + SeparateurDeuxPoints;
            // The first three keys each take the full weight, by the remainders of the sign. Sign
            // 7 adds to values 1, 3 and 8.
            ajouter(s % 2 == 0 ? 0 : 1, wk);
            ajouter(2 + s % 3, wk);
            ajouter(5 + s % 4, wk);
            // The factor falls from 6 to 1 within each half of the zodiac: sign 8 takes the third
            // digit, 4, so a weight of 10 adds 40 to value 10.
            const int f4 = QStringLiteral("654321")[s < 6 ? s : s - 6].digitValue();
            ajouter(s < 6 ? 9 : 10, f4 * wk);
            detail << QStringLiteral("  Clef 1: ") + NomValeurClef(s % 2) + QStringLiteral(" = ") + total(wk)
                   << QStringLiteral("  Clef 2: ") + NomValeurClef(2 + s % 3) + QStringLiteral(" = ") + total(wk)
                   << QStringLiteral("  Clef 3: ") + NomValeurClef(5 + s % 4) + QStringLiteral(" = ") + total(wk)
                   << QStringLiteral("  Clef 4: ") + GestionOptions::NomSigne(s) + u':' +
                          NomValeurClef(s < 6 ? 9 : 10) + QStringLiteral(" = ") + total(f4 * wk);
            // For points 19 and 20, the ruler of their sign supplies the position for keys 5 to 8,
            // 10 and 11, while the weight remains that of the point. With no ruler those keys are
            // skipped; the others still use k.
            int16_t h = k;
            if (k == 19 || k == 20) {
                h = MaitresSigne(s).premier;
                if (h >= 0) detail << u'+' + nom(h) + QStringLiteral(" (") + total(wk) + u')' + SeparateurDeuxPoints;
            }
            if (h >= 0 && h <= 22) {
                const size_t i = size_t(h);
                // Twenty-four sectors of 15 degrees, from 0 here and from 1 in the detail lines:
                // 200 degrees gives j = 13.
                const int j = int(FC::Normaliser360(double(PositionMondainePoint[0][i]) * 180.0 / FC::Pi) / 15.0) % 24;
                const int a = j >= 12 ? j - 12 : j;
                // The factor peaks in the middle of each half circle: j = 13 gives a = 1 and
                // factor 2, added to value 11. The minus sign in the detail line only marks the
                // side; the sum itself takes the positive factor.
                const int f5 = QStringLiteral("123456654321")[a].digitValue();
                ajouter(j >= 12 ? 11 : 12, f5 * wk);
                detail << QStringLiteral("  Clef 5: Secteur 1..24, N/S: n°") + QString::number(j + 1) +
                              QStringLiteral(" (") + total(j >= 12 ? f5 : -f5) + QStringLiteral(") = ") +
                              total(f5 * wk);
                double dec = 0, ra = 0;
                // Declination depends on the distance from the equinox, hence the tropical
                // longitude here rather than d.longitude.
                AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, LatitudePoint[0][i],
                                                                   LongitudeTropicalePoint[0][i], dec, ra);
                const double degres = dec * 180.0 / FC::Pi;
                // One step per 5 degrees, capped at 6: 12.3 degrees gives 3, and anything from 25
                // degrees gives 6. A declination of exactly 0 counts as north.
                const int f6 = std::min(6, int(std::fabs(degres) / 5.0) + 1);
                ajouter(degres >= 0 ? 13 : 14, f6 * wk);
                detail << QStringLiteral("  Clef 6: Déclinaison:") + Vb::Format(degres, QStringLiteral("#0.0")) +
                              QStringLiteral("° (") + total(degres >= 0 ? f6 : -f6) + QStringLiteral(") = ") +
                              total(f6 * wk);
                // The factor is highest next to sectors 0 and 12 and lowest around 6 and 18.
                // Sector 20 gives 3, added to value 15.
                const int f7 = QStringLiteral("654321123456654321123456")[j].digitValue();
                ajouter(j < 6 || j > 17 ? 15 : 16, f7 * wk);
                detail << QStringLiteral("  Clef 7: Secteur 1..24, E/W:") + QString::number(j + 1) +
                              QStringLiteral(" (") + total(f7) + QStringLiteral(") = ") + total(f7 * wk);
                const double vitesse = double(VitessePoint[0][i]) * 180.0 / FC::Pi;
                // Both numbers are needed: the exception for point 1 looks at k, so a direct point
                // 1 standing in as ruler still counts under 17.
                const auto [valeur8, f8] = ClefVitesse(k, h, vitesse);
                if (valeur8 >= 0) {
                    ajouter(valeur8, f8 * wk);
                    detail << QStringLiteral("  Clef 8: Vitesse:") + Vb::Format(vitesse, QStringLiteral("#0.000")) +
                                  QStringLiteral("°/j (") + total(valeur8 == 17 ? f8 : -f8) + QStringLiteral(") = ") +
                                  total(f8 * wk);
                }
            }
            ajouter(19 + s, wk);
            detail << QStringLiteral("  Clef 9: ") + nom(k) + QStringLiteral(" (") + total(wk) + QStringLiteral(") ") +
                          GestionOptions::NomSigne(s) + QStringLiteral(" = ") + total(wk);
            if ((k <= 9 || k == 19 || k == 20) && h >= 0 && h <= 9) {
                const int u = (SigneRad(d.longitude[size_t(h)]) + kDecalage[h]) % 12;
                ajouter(31 + u, wk);
                detail << QStringLiteral("  Clef 10: Demeure ") + GestionOptions::ChiffreRomain(int16_t(u + 1)) +
                              QStringLiteral(" = ") + total(wk);
                // A result outside 1 to 12 leaves key 11 without this weight, which also keeps the
                // index within 43 to 54.
                const int16_t maison = I8::MaisonDeLongitude(0, false, 0, LongitudePoint[0][size_t(h)]);
                if (maison >= 1 && maison <= 12) {
                    ajouter(42 + maison, wk);
                    detail << QStringLiteral("  Clef 11: ") + NomMaisonMot(maison) + QStringLiteral(" = ") + total(wk);
                }
            }
            // Key 12 adds the score from Executer, not the weight. Here h equals k, since only 19
            // and 20 are replaced by a ruler.
            if (k <= 9) {
                ajouter(55 + k, r.scores[size_t(k)]);
                detail << QStringLiteral("  Clef 12: ") + nom(h) + QStringLiteral(" = ") + total(r.scores[size_t(k)]);
            }
            // These are assignments, not additions, so repeating them for each counted point does
            // not inflate the totals.
            v[65] = r.scores[17];
            v[66] = r.scores[16];
            v[67] = r.scores[14];
            v[68] = r.scores[15];
        }
        if (details) {
            const QStringList poids = LignesPoids(w, true);
            for (const QString& l : poids) LigneBrute(l);
            if (CodeDemarrage == 137) detail << QString() << poids << QString();
            double somme = 0;
            for (int i = 0; i < kValeursClefs; ++i) {
                somme += v[size_t(i)];
                const QString valeur = Vb::Format(v[size_t(i)], QStringLiteral("000"));
                LigneBrute(QString::number(ClefDeValeur(i)) + QStringLiteral("= ") + valeur + u'-' + NomValeurClef(i));
                if (CodeDemarrage == 137)
                    detail << QStringLiteral("Clef ") + GestionOptions::ChiffreRomain(int16_t(ClefDeValeur(i))) +
                                  QStringLiteral("= ") + valeur + QStringLiteral(" (") + NomValeurClef(i) + u')';
            }
            const QString texteSomme = QStringLiteral("Total= ") + Vb::CStr(somme).trimmed();
            LigneBrute(texteSomme);
            if (CodeDemarrage == 137) detail << texteSomme;
        }
        // The detail lines are gathered whatever the start code, so they are dropped here unless
        // it is 137.
        if (CodeDemarrage != 137) detail.clear();
    });
    // Set again so that the keys are written under slot 0 and command 78, whatever Executer left
    // there.
    SlotCourant = 0;
    CommandeCourante = 78;
    // The first three chapters read no values, so an empty vector is enough. Cutting the flags to
    // three keeps the later chapters from being written a second time with the other layout.
    AjouterClefsDominantes({}, chapitres.left(3));
    AjouterClefsDouze(v, chapitres);
    return v;
}

}  // namespace Vintor
