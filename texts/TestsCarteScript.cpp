/*
 * Evaluates single terms of a chart search against operands already classified into shared arrays
 * of points, signs, houses, techniques, selectors and texts. EvaluerTermeAspect either counts a
 * sector through CompterSecteur or runs through the candidates of the first operand and lets
 * TesterPaireOperandes judge each against the second. ScoresSignesMaisons adds weighted scores to
 * column Z of the criteria table, and TesterMilieu tests midpoints. PreparerSecondMoment fills
 * slot 2 and has to run before terms that read it. The operand arrays double as working space, so
 * points tried there are put back before a term returns.
 */
#include "texts/TestsCarteScript.h"

#include "astro/Aspects.h"
#include "astro/AutresCalAstronomie.h"
#include "astro/CalculTheme.h"
#include "astro/SphereLocale.h"
#include "core/CartesSlots.h"
#include "core/Dossiers.h"
#include "core/FichierUtilisateur.h"
#include "core/EtatCarte.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "options/Orbes.h"
#include "core/Vb.h"
#include "options/Options.h"
#include "techniques/FigurePlanetaire.h"
#include "techniques/ReglesTraditionnelles.h"
#include "texts/CodesScript.h"
#include "texts/EtatScript.h"
#include "texts/RequetesScript.h"

#include <cmath>
#include <vector>

namespace TestsCarte {

namespace {

using namespace SC2;

// All bits set, so that the bitwise | and & joining two passes in EvaluerTermeAspect work as
// logical or and and.
constexpr int16_t Vrai = -1;
constexpr int16_t Faux = 0;
constexpr double kDegres = 180.0 / 3.14159265358979323846;

// The point that made the previous pair test true ("PPR"); -1 none.
int16_t gPointPrecedent = -1;

// The two mappings agree for selector 0 only: any other selector gives slot 2 here and slot 1 in
// SlotNumerote, so one cannot stand in for the other.
int16_t SlotDuSelecteur(int16_t s) { return s == 0 ? 0 : 2; }
int16_t SlotNumerote(int16_t s) { return s == 0 ? 0 : 1; }
bool EstPoint(int16_t p) { return p >= 0 && p < kNombrePoints; }

// The longitude of a point in a slot, radians; 360000 for none.
double Longitude(int16_t slot, int16_t p)
{
    if (!EstPoint(p) || slot < 0 || slot >= kNombreSlots) return kSansValeur;
    return LongitudePoint[size_t(slot)][size_t(p)];
}

int16_t SigneDegres(double degres) { return I8::SigneDeDegres(FC::Normaliser360(degres)); }

float Force(int16_t slot, int16_t point)
{
    return ServicesForcesScript.ForcePoint ? ServicesForcesScript.ForcePoint(slot, point) : 360000.0f;
}

bool Sature(int64_t v, int16_t& sortie)
{
    sortie = static_cast<int16_t>(std::clamp<int64_t>(v, -32768, 32767));
    return true;
}

void AjouterVariable(int n, float valeur)
{
    if (n >= 0 && n < static_cast<int>(SC2::VariablesScript.size())) SC2::VariablesScript[size_t(n)] += valeur;
}

// ---- Sector counts for the statistics of distributions -----------------------------------------

// Appends the natal moment and the declination to Melvisco.Txt (a failure told once a run).
void TracerDeclinaison(double degres)
{
    static bool signale = false;
    if (CompteurCartes <= 1) signale = false;
    const QString chemin = DossierDocuments + QStringLiteral("Melvisco.Txt");
    const QByteArray ligne = (Vb::CStr(JourJulienSlot[0]) + u'\t' + Vb::CStr(degres)).toLatin1() + "\r\n";
    QString erreur;
    if (FichierUtilisateur::Ajouter(chemin, ligne, &erreur)) return;
    if (!signale) FichierUtilisateur::SignalerEchec(chemin, erreur);
    signale = true;
}

// Places one quantity of the first operand's point in a sector and answers whether that sector is
// N. Column Y steers it: row 1 picks the quantity, row 2 the division, row 3 set to 1 adds the
// chart to the script's variables, row 4 is a multiplier.
int16_t CompterSecteur(int16_t N)
{
    const int16_t p = PointsOperandes[0];
    if (p == -1 || p == -3 || !EstPoint(p)) return Faux;
    const int16_t s = SelecteursOperandes[0];
    const size_t sn = size_t(SlotNumerote(s));
    const int16_t K = TableCriteres.Lire(kColonneY, 1);
    const double vitesse = VitessePoint[sn][size_t(p)];
    const double latitude = K == 8 ? 0.0 : LatitudePoint[sn][size_t(p)];
    double declinaison = 0, ascension = 0;
    // The equatorial coordinates only for the counts that read them (every chart runs this).
    if (K == 2 || K == 5)
        AutresCalAstronomie::ConvertirEcliptiqueEquatorial(-1, latitude, LongitudeTropicalePoint[sn][size_t(p)],
                                                           declinaison, ascension);
    const double longitude = Longitude(SlotDuSelecteur(s), p);
    bool definie = longitude != kSansValeur;
    double V = longitude;
    int16_t maison = 0;
    switch (K) {
    case 2: V = ascension; break;
    case 5: V = declinaison; break;
    case 6: V = latitude; break;
    case 7: V = vitesse; break;
    case 3: case 4: case 8: {
        GardeSlotCourant garde(static_cast<int16_t>(sn));
        const int16_t methode = K == 4 ? (CodeDemarrage == -30 ? 8 : 2) : OptInt[4];
        V = SphereLocale::GetPositionMondainePoint(p, methode, LongitudeTropicalePoint[sn][size_t(p)]);
        if (K == 4) V = 2 * FC::Pi - V;
        break;
    }
    case 9:
        maison = definie ? I8::MaisonDuPoint(0, true, float(RotationSecteurs / kDegres), longitude) : -1;
        if (maison < 1) definie = false;
        break;
    default: break;
    }
    // Zero stands for a multiplier of 100 and is written back resolved, so the next reading finds
    // 100 directly; 1 leaves the position unscaled.
    int16_t F = TableCriteres.Lire(kColonneY, 4);
    if (F == 0) {
        F = 100;
        TableCriteres.Ecrire(kColonneY, 4, F);
    }
    if (F != 1) V *= F;
    int16_t S = TableCriteres.Lire(kColonneY, 2);
    if (S == 0 || S == 99) {
        S = S == 0 ? 100 : 360;
        TableCriteres.Ecrire(kColonneY, 2, S);
    }
    // Declination, latitude and speed are cut in steps of S tenths of a degree, positions on the
    // circle in S equal parts: S = 25 gives steps of 2.5 degrees, S = 12 gives sectors of 30.
    const double largeur = (K == 5 || K == 6 || K == 7) ? S / 10.0 : 360.0 / S;
    // Under the questionnaire switch the declinations counted are traced, one chart a line, in
    // the user's documents folder.
    if (K == 5 && LigneCommande.contains(QLatin1String("FIERS"))) TracerDeclinaison(V * kDegres);
    int secteur = 0;
    if (K == 9) secteur = maison - 1 + DecalageVariables;
    else {
        // Read back from radians, a whole degree comes a hair below: the sectors' bounds are whole
        // numbers, so the position is rounded to a billionth before it is placed.
        double x = FC::Normaliser360(std::fabs(V * kDegres + RotationSecteurs)) / largeur;
        x = std::round(x * 1e9) / 1e9;
        secteur = static_cast<int>(std::floor(x)) + DecalageVariables;
        // The rounding can lift a position just under 360 degrees to S itself, which is one past
        // the last sector; it wraps to the first.
        if (K != 5 && K != 6 && K != 7 && secteur - DecalageVariables >= S) secteur -= S;
    }
    const int U = static_cast<int>(SC2::VariablesScript.size()) - 1;
    int16_t resultat = Faux;
    if (V >= 0) {
        resultat = secteur == N ? Vrai : Faux;
    } else if (secteur < U / 2) {
        // Negative values, such as a southern declination, are counted from the far end of the
        // variables: with a last index of 250, sector 3 is stored at 247. They never match N.
        secteur = U - secteur;
    }
    if (TableCriteres.Lire(kColonneY, 3) == 1 && secteur <= U && definie) {
        if (N == 999) {
            // N = 999 clears instead of counting: of the twelve variables from the offset on, only
            // the one at this chart's sector keeps its value.
            for (int i = DecalageVariables; i <= DecalageVariables + 11; ++i)
                if (i != secteur && i >= 0 && i <= U) SC2::VariablesScript[size_t(i)] = 0;
        } else {
            const int16_t rang = NombreSecondOperande[1];
            // The amount added is N itself, unless the second number names a column from 1 to 20;
            // then it is read from row N of that column.
            float increment = N;
            if (rang > 0 && rang <= 20) increment = TableCriteres.Lire(rang - 1, N);
            if (secteur >= 0) AjouterVariable(secteur, increment);
        }
    }
    return definie ? resultat : Faux;
}

// ---- Pair tests ---------------------------------------------------------------------------------

// The items of a list operand: points from a quoted list of codes (classified into operand k) or
// from two-digit numbers (item j stands for point j when its value is not 0).
std::vector<int16_t> ItemsListe(int k)
{
    // A quoted text holds three-character codes; otherwise the two-digit group at place j switches
    // point j on, so 000100 yields point 1 alone. Classifying a code overwrites operand k, which
    // is why the callers put its point and text back.
    std::vector<int16_t> items;
    const QString& t = TextesOperandes[size_t(k)];
    if (t.startsWith(u'"')) {
        for (qsizetype i = 1; i + 3 <= t.size() && t[i] != u'"'; i += 3) {
            const QString code = t.mid(i, 3);
            if (code.contains(u'"')) break;
            if (ClasserCode(k, code) != 0) {
                SignalerErreur(1599, code + u':' + t);
                if (FlagAbandon) break;
                continue;
            }
            items.push_back(PointsOperandes[size_t(k)]);
        }
    } else {
        for (qsizetype j = 0; 2 * j + 2 <= t.size(); ++j)
            if (Vb::Val(t.mid(2 * j, 2)) != 0) items.push_back(static_cast<int16_t>(j));
    }
    return items;
}

int16_t ChartDeLaPasse(int16_t passe) { return passe == 0 ? 0 : 2; }

bool TesterAspect(int16_t pointA, int16_t slotA, int16_t pointB, int16_t slotB)
{
    const double a = Longitude(slotA, pointA), b = Longitude(slotB, pointB);
    if (a == kSansValeur || b == kSansValeur) return false;
    QString ta, tb;
    if (!ASP::ChercherAspect(AspectRequete, slotA, pointA, a, ta, slotB, pointB, b, tb)) return false;
    // Row 8 filters on the sign of the gap (1 keeps zero and positive, 2 negative), row 9 on the
    // dissociated mark (1 keeps aspects without it, 2 those with it); other values do not filter.
    const int16_t y8 = TableCriteres.Lire(kColonneY, 8), y9 = TableCriteres.Lire(kColonneY, 9);
    if ((y8 == 1 && EcartAspectCourant < 0) || (y8 == 2 && EcartAspectCourant >= 0)) return false;
    if ((y9 == 1 && AspectDissocieCourant != 0) || (y9 == 2 && AspectDissocieCourant == 0)) return false;
    return true;
}

// Runs four steps in turn, each of which may overwrite the result, so the last one that applies
// decides. C is the first operand's sign counted from 1, X its position in degrees.
int16_t TesterPaireOperandes(int16_t genre, int16_t C, int16_t passe, double X)
{
    int16_t resultat = Faux;
    const int16_t P0 = PointsOperandes[0];
    const bool premierEstPoint = P0 != -1;
    const int16_t s0 = SelecteursOperandes[0];
    const int16_t slotPasse = ChartDeLaPasse(passe);
    // The value sought in the second operand: 0 to 11 must equal C - 1, 12 looks in a list of
    // two-digit groups, -99 compares the points themselves and -1 fails. For C = 3 the list is
    // read at offset 4, the third group, which must not be zero.
    int16_t E = SignesOperandes[1];
    // 1. The house of the first operand when the second is a house.
    if ((premierEstPoint || CodeEnMajuscules) && MaisonsOperandes[1] != -1) {
        const int16_t slotMaisons = premierEstPoint ? slotPasse : SlotDuSelecteur(s0);
        GardeSlotCourant garde(slotMaisons);
        // From here on C is a house counted from 1 and E the house sought counted from 0, so the
        // sign comparison below serves for houses unchanged: the fourth house is C = 4 against E =
        // 3.
        C = I8::MaisonDuPoint(slotMaisons, true, 0, X / kDegres);
        E = MaisonsOperandes[1];
    } else if (!premierEstPoint && !CodeEnMajuscules && PointsOperandes[1] != -1) {
        E = I8::MaisonDuPoint(0, true, 0, X / kDegres);
    }
    // 2. By the second operand's sign entry.
    if (E == -99) resultat = (P0 == PointsOperandes[1] && TechniquesOperandes[1] == -1) ? Vrai : Faux;
    else if (E == -1) resultat = Faux;
    else if (E >= 0 && E <= 11) resultat = E == C - 1 ? Vrai : Faux;
    else if (E == 12) resultat = (C >= 1 && Vb::Val(TextesOperandes[1].mid(2 * C - 2, 2)) != 0) ? Vrai : Faux;
    else if (E == 17) {
        // Entry 17 records C rather than testing it: points 0 to 11 go to column Z, rows 1 to 12,
        // the others to column Q. The result stays Faux at this step.
        if (P0 >= 0 && P0 <= 11) TableCriteres.Ecrire(kColonneZ, P0 + 1, C);
        else if (P0 == 20) TableCriteres.Ecrire(kColonneQ, 12, C);
        else if (EstPoint(P0)) TableCriteres.Ecrire(kColonneQ, SC1::RemapIndexPoint(P0) - 12, C);
    }
    // 3. Techniques.
    const int16_t T = TechniquesOperandes[1];
    const int16_t slot1 = SlotDuSelecteur(SelecteursOperandes[1]);
    const bool montre = EstPoint(P0) && FC::PointSelectionne(false, slot1, P0, 1);
    if (T != -1 && (montre || (SignesOperandes[0] != -99 && MaisonsOperandes[0] != -1)) && C >= 1) {
        if (T >= 1 && T <= 5) {
            resultat = I8::TesterDignite(T, P0, I8::DebutSigne(int16_t(C - 1)) + 0.000001) ? Vrai : Faux;
        } else if (T >= 6 && T <= 9) {
            // Every fourth sign has the same element: C = 1, 5 and 9 leave 0 and answer technique
            // 6. The next branch does the same with the three modes, where C = 1, 4, 7 and 10
            // answer technique 10.
            resultat = (C - 1) % 4 == T - 6 ? Vrai : Faux;
        } else if (T >= 10 && T <= 12) {
            resultat = (C - 1) % 3 == T - 10 ? Vrai : Faux;
        } else if ((T == 13 || T == 14) && EstPoint(P0)) {
            const float v = VitessePoint[size_t(SlotNumerote(s0))][size_t(P0)];
            resultat = (T == 13 ? v < 0 : v >= 0) ? Vrai : Faux;
        } else if (T >= 15 && T <= 17) {
            const int16_t o = OptInt[38];
            const int16_t places = (o == 6 || o == 8 || o == 14 || o == 19 || o == 20) ? 6 : 9;
            const QString rang = ServicesForcesScript.ClasserPlanetes
                                     ? ServicesForcesScript.ClasserPlanetes(SlotDuSelecteur(s0), places)
                                     : QString();
            // The ranking is a string of planet digits, and techniques 15 to 17 look at its first
            // one, two or three: with 403, planet 0 satisfies 16 and 17 but not 15.
            resultat = (P0 >= 0 && P0 <= 9 && rang.left(T - 14).contains(QChar(u'0' + P0))) ? Vrai : Faux;
        } else if (T >= 18 && T <= 117) {
            const int16_t slot = SelecteursOperandes[4];
            double somme = 0;
            for (int16_t col = 1; col <= 17 && ServicesForcesScript.PointDeColonneForce; ++col) {
                const int16_t q = ServicesForcesScript.PointDeColonneForce(col);
                const float f = Force(slot, q);
                if (EstPoint(q) && FC::PointSelectionne(false, slot, q, 1) && f != 360000.0f) somme += f;
            }
            const float f = Force(slot, P0);
            // Techniques 18 to 117 ask for at least 1 to 100 percent of the total over the shown
            // points: technique 27 needs 10 percent, which 12 out of 100 meets. A total of zero
            // answers Faux and avoids the division.
            resultat = (f != 360000.0f && somme != 0 && 100.0 * f / somme >= T - 18 + 1) ? Vrai : Faux;
        } else if (T == 125) {
            const float f = Force(slot1, P0);
            resultat = (f != 360000.0f && f >= SeuilForceRequete) ? Vrai : Faux;
        }
    }
    // 4. Aspects.
    if (genre == 1 && EstPoint(P0) && PointsOperandes[1] != -1) {
        const int16_t P1 = PointsOperandes[1];
        const int16_t slotA = SlotNumerote(s0);
        if (AspectRequete == -5) {
            const double b = Longitude(slotPasse, P1);
            if (b != kSansValeur && EstPoint(P1)) {
                // This request measures rather than tests: the arc from the first point forward to
                // the second is counted in the variable of its whole degree. From 350 to 10
                // degrees it is 20, so variable 20 grows by one.
                const double d = FC::Normaliser360((b - Longitude(slotA, P0)) * kDegres);
                AjouterVariable(static_cast<int>(d), 1);
            }
            resultat = (b != kSansValeur && EstPoint(P1)) ? Vrai : Faux;
        } else {
            const int16_t mode = ModeAffichage;
            // The search runs under display mode 10; the mode is put back on the single way out
            // below, so no return may be added in between.
            ModeAffichage = 10;
            bool trouve = false;
            if (EstCodeListe(P1)) {
                const QString texte = TextesOperandes[1];
                for (int16_t q : ItemsListe(1)) {
                    if (FlagAbandon) break;
                    if (q == P0 && slotA == slotPasse) continue;
                    if ((trouve = TesterAspect(P0, slotA, q, slotPasse))) break;
                }
                PointsOperandes[1] = P1;
                TextesOperandes[1] = texte;
            } else if (AspectRequete == 41) {
                const int16_t aspect = AspectRequete;
                AspectRequete = 1;
                // Request 41 is tried as aspect 1 against four fixed points, among them the
                // Ascendant (20) and the MC (19); the first hit ends the loop.
                for (int16_t angle : {int16_t(20), int16_t(19), int16_t(22), int16_t(21)})
                    if ((trouve = TesterAspect(P0, slotA, angle, slotPasse))) break;
                AspectRequete = aspect;
            } else {
                trouve = TesterAspect(P0, slotA, P1, slotPasse);
            }
            ModeAffichage = mode;
            resultat = trouve ? Vrai : Faux;
        }
    }
    return resultat;
}

}  // namespace

void PreparerSecondMoment()
{
    if (SelecteursOperandes[0] == 0 && SelecteursOperandes[1] == 0 && SelecteursOperandes[2] == 0) return;
    const QString notes = ComplementsSlot[0].Informations;
    if (!notes.startsWith(u'#')) return;
    // The notes are read as #date,longitude,latitude; a missing field comes back empty, so a date
    // alone is enough.
    const QStringList champs = notes.mid(1).split(u',');
    int16_t calendrier = 0;
    const double jour = GestionDate::LireDateCompacte(champs.value(0).trimmed(), calendrier);
    if (jour == 0) return;
    JourJulienSlot[2] = jour;
    DecalageUTSlot[2] = 0;
    HeuresDecalageSlot[2] = 0;
    const QString lon = champs.value(1).trimmed(), lat = champs.value(2).trimmed();
    float longitude = 0;
    double latitude = 0;
    bool heures = false;
    // Both coordinates must be present and readable, otherwise both are set to zero, so values
    // left from an earlier chart do not slip in.
    if (!lon.isEmpty() && !lat.isEmpty() && FC::LireLongitude(lon, longitude, heures) &&
        FC::LireLatitude(lat, latitude)) {
        LongitudeLieuSlot[2] = longitude;
        LatitudeLieuSlot[2] = static_cast<float>(latitude);
    } else {
        LongitudeLieuSlot[2] = 0;
        LatitudeLieuSlot[2] = 0;
    }
    GardeSlotCourant garde(2);
    ASTHEME::CalculerThemeCommande(74, 0);
}

int16_t EvaluerTermeAspect(int16_t genre)
{
    // Below 1000 the second number is a sector to count, not a pair test.
    if (NombreSecondOperande[0] < 1000) return CompterSecteur(NombreSecondOperande[0]);
    const int16_t P0 = PointsOperandes[0];
    const QString texte0 = TextesOperandes[0];
    const int16_t s0 = SelecteursOperandes[0];
    const int16_t slot0 = SlotDuSelecteur(s0);
    double X = 0;
    int16_t C = 0;
    bool maisonPosee = false;
    if (MaisonsOperandes[0] >= 0 && MaisonsOperandes[0] <= 11) {
        // A house operand is turned into its cusp: X takes the cusp's degrees and the sign is
        // derived from it. The flag then keeps X from being replaced by the start of that sign.
        X = SphereLocale::GetDebutMaison(false, MaisonsOperandes[0], slot0) * kDegres;
        SignesOperandes[0] = SigneDegres(X);
        maisonPosee = true;
    }
    const int16_t S0 = SignesOperandes[0];
    const bool maitres = S0 >= 0 && S0 <= 11 && CodeEnMajuscules;
    I8::Paire paire;
    // In capitals a sign stands for its rulers, tried one after the other; a negative ruler is
    // skipped, and the loop ends at the first ruler that satisfies the term.
    if (maitres) paire = I8::MaitresDuSigne(27, I8::kSansSigne, I8::DebutSigne(S0) + 0.000001);
    int16_t resultat = Faux;
    for (int passeMaitre = 1; passeMaitre <= (maitres ? 2 : 1); ++passeMaitre) {
        int16_t premier = P0;
        if (maitres) {
            premier = passeMaitre == 1 ? paire.premier : paire.second;
            if (premier < 0) continue;
            PointsOperandes[0] = premier;
        } else if (S0 >= 0 && S0 <= 11) {
            if (!maisonPosee) X = I8::DebutSigne(S0) * kDegres;
            C = static_cast<int16_t>(S0 + 1);
        }
        // The position of the first point.
        const bool liste = EstCodeListe(premier);
        if (premier != -1 && (!liste || TechniquesOperandes[1] != -1 || premier == 201)) {
            const int16_t p = premier == 201 ? gPointPrecedent : premier;
            if (premier != -2) {
                const double l = Longitude(slot0, p);
                if (l != kSansValeur) X = l * kDegres;
            }
            C = static_cast<int16_t>(SigneDegres(X) + 1);
        }
        const int16_t s1 = SelecteursOperandes[1];
        // Selector 2 or more tests two passes, 0 then 1. With 2 either may hold, above 2 both
        // must: Faux then Vrai gives Vrai for 2 and Faux for 3.
        const int nbPasses = s1 >= 2 ? 2 : 1;
        for (int k = 0; k < nbPasses; ++k) {
            const int16_t passe = s1 >= 2 ? int16_t(k) : s1;
            int16_t valeur = Faux;
            if (!liste || premier == 201) {
                if (premier == 201) {
                    PointsOperandes[0] = gPointPrecedent;
                    const double l = Longitude(slot0, gPointPrecedent);
                    if (l != kSansValeur) {
                        X = l * kDegres;
                        C = static_cast<int16_t>(SigneDegres(X) + 1);
                    }
                }
                valeur = TesterPaireOperandes(genre, C, passe, X);
                PointsOperandes[0] = premier;
                if (premier != 201) gPointPrecedent = PointsOperandes[1];
            }
            if (premier == 200 || premier == -3 || premier == -2) {
                for (int16_t q : ItemsListe(0)) {
                    if (FlagAbandon) break;
                    const double l = Longitude(SlotNumerote(passe), q);
                    if (l == kSansValeur) continue;
                    const double x = FC::Normaliser360(l * kDegres);
                    PointsOperandes[0] = q;
                    // One item that passes is enough for the whole list. It stands in operand 0
                    // during its test and is remembered as the previous point.
                    if (TesterPaireOperandes(genre, static_cast<int16_t>(SigneDegres(x) + 1), passe, x) != Faux) {
                        valeur = Vrai;
                        gPointPrecedent = q;
                        break;
                    }
                }
                PointsOperandes[0] = premier;
                TextesOperandes[0] = texte0;
            }
            if (k == 0) resultat = valeur;
            else if (s1 == 2) resultat = static_cast<int16_t>(resultat | valeur);
            else resultat = static_cast<int16_t>(resultat & valeur);
        }
        if (resultat != Faux) break;
    }
    PointsOperandes[0] = P0;
    return resultat;
}

// Reads points and weights from the first operand's list and parameters from the second's, then
// scores and adds the totals to column Z. A scored term answers Vrai; just the cluster count in a
// given sign can fail.
int16_t ScoresSignesMaisons()
{
    const int16_t P0 = PointsOperandes[0], P1 = PointsOperandes[1];
    const int16_t slot0 = SlotDuSelecteur(SelecteursOperandes[0]);
    const int16_t slot1 = SlotDuSelecteur(SelecteursOperandes[1]);
    // The scored points and their weights.
    std::vector<std::pair<int16_t, int>> scores;
    const QString& liste = TextesOperandes[0];
    if (liste.startsWith(u'"')) {
        for (qsizetype i = 1; i + 3 <= liste.size() && !liste.mid(i, 3).contains(u'"'); i += 3)
            if (const int16_t p = SC3::IndexDePoint(liste.mid(i, 3)); EstPoint(p)) scores.emplace_back(p, 0);
    } else {
        for (qsizetype k = 0; 2 * k + 2 <= liste.size() && k <= 46; ++k)
            if (const int w = ValEntier(liste.mid(2 * k, 2)); w != 0)
                scores.emplace_back(SC1::ConvertirIndexPoint(static_cast<int16_t>(k)), w);
    }
    // The parameters of the second operand's list.
    const QString& par = TextesOperandes[1];
    // Positions count from 1. The text 05120010020800 reads as reference 4, 120.0 degrees, high
    // score 10, low score 2, orb 8 and arc flag off; further angles in tenths follow from position
    // 15, four digits each.
    auto champ = [&par](int debut, int longueur) { return Vb::Val(par.mid(debut - 1, longueur)); };
    const bool parametres = P1 == 206 || (P0 == -2 && (P1 == 202 || P1 == 203));
    int16_t reference = -1;
    std::vector<double> angles;
    double haut = 0, bas = 0, orbe = 0;
    bool arc = false;
    if (parametres) {
        reference = static_cast<int16_t>(champ(1, 2) - 1);
        if (reference >= 0 && reference <= 26) reference = SC1::ConvertirIndexPoint(reference);
        angles.push_back(champ(3, 4) / 10.0);
        haut = champ(7, 2);
        bas = champ(9, 2);
        orbe = champ(11, 2);
        arc = champ(13, 2) != 0;
        for (int i = 15; i + 4 <= par.size() + 1; i += 4) angles.push_back(champ(i, 4) / 10.0);
        if (orbe == 0 && P1 != 206 && P0 + 80 >= 0 && P0 + 80 <= MaxOptInt2)
            orbe = std::abs(OptInt2[size_t(P0 + 80)]) / 10.0;
        if (orbe == -1) {
            // The orb of the main aspect nearest the angle, scaled by the reference point's factor.
            const int16_t aspect = static_cast<int16_t>(std::lround(std::clamp(angles[0], 0.0, 180.0) / 30.0) + 1);
            const int facteur =
                EstPoint(reference) && reference + 80 <= MaxOptInt2 ? OptInt2[size_t(reference + 80)] : 100;
            orbe = GestionOptions::GetOrbeAspect(aspect) * facteur / 100.0;
        }
    }
    if (P1 == 206) {
        GardeSlotCourant garde(slot0);
        const int16_t signe = SignesOperandes[0];
        if (signe >= 0 && signe <= 11) {
            int trouves = 0;
            for (int16_t p = 0; p < kNombrePoints; ++p) {
                const double l = LongitudeTropicalePoint[size_t(slot0)][size_t(p)];
                if (!FC::PointSelectionne(false, slot0, p, 1) || l == kSansValeur || I8::SigneDeLongitude(l) != signe)
                    continue;
                TexteAmas += SC3::CodeDePoint(p) + u'\t' + MiseEnForme::FormatAngle(l, 0) + u'\t';
                ++trouves;
            }
            return trouves >= reference + 1 ? Vrai : Faux;
        }
    }
    // Each term scores afresh: the totals of an earlier term are already in column Z.
    std::fill(ValeursRequete.begin() + 1, ValeursRequete.end(), 0);
    // Point p scores in entry p + 1; an index outside the vector, such as the -1 of an empty ruler
    // cell, is ignored. Each amount is rounded on its own before it is added.
    auto ajouter = [](int p, double valeur) {
        if (p + 1 >= 1 && p + 1 < static_cast<int>(ValeursRequete.size()))
            ValeursRequete[size_t(p + 1)] += static_cast<int32_t>(Vb::CLng(valeur));
    };
    // Clusters: each group of at least (reference + 1) planets whose neighbours stand within the
    // orb of each other gives the highest score to its representative.
    if (P1 == 206) {
        const std::vector<int16_t> groupes =
            Figure::GroupesProches(Figure::OrdreAnneau(slot0), std::max(reference + 1, 1), float(orbe));
        for (const int16_t g : groupes)
            if (g + 1 >= 1 && g + 1 < static_cast<int>(ValeursRequete.size()))
                ValeursRequete[size_t(g + 1)] = static_cast<int32_t>(Vb::CLng(haut));
    }
    const bool aspects = P0 == -2 && (P1 == 202 || P1 == 203);
    const bool maitrises =
        ((P0 == 203 || P0 == 204 || P0 == 205) && (P1 == -2 || P1 == 201)) || (P0 == 203 && P1 == 202);
    for (const auto& [p, poids] : scores) {
        const double l = Longitude(slot0, p);
        if (l == kSansValeur) continue;
        const double H = FC::Normaliser360(l * kDegres + RotationSecteurs);
        if (aspects) {
            std::vector<int16_t> refs;
            if (P1 == 202) refs.push_back(reference);
            else if (const double lr = Longitude(slot0, reference); lr != kSansValeur) {
                // The scored points are measured to the rulers of the sign the reference stands
                // in, not to the reference itself; a ruler that does not exist is dropped by the
                // test below.
                const I8::Paire m = I8::MaitresDuSigne(27, I8::kSansSigne, lr);
                refs = {m.premier, m.second};
            }
            for (int16_t R : refs) {
                if (!EstPoint(R) || R == p) continue;
                const double lr = Longitude(slot1, R);
                if (lr == kSansValeur) continue;
                double d = FC::Normaliser360(H - lr * kDegres);
                // Without the arc flag both directions count alike and 270 becomes 90; with it 270
                // stays 270.
                if (!arc && d > 180) d = 360 - d;
                for (size_t i = 0; i < angles.size() && (i == 0 || angles[i] > 0); ++i) {
                    // The score falls evenly from high at the exact angle to low at the edge of
                    // the orb: with high 10, low 2, orb 8 and a gap of 2, D is 6 and the score 2 +
                    // 8 * 6 / 8 = 8. A zero orb scores nothing and is never divided by.
                    const double D = orbe - std::fabs(d - angles[i]);
                    if (orbe != 0 && D >= 0) ajouter(p, bas + (haut - bas) * D / orbe);
                }
            }
        }
        if (maitrises) {
            int e = 0;
            if (P0 == 205) {
                GardeSlotCourant garde(slot1);
                e = I8::MaisonDeLongitude(slot1, true, -0.000001f, H / kDegres);
            } else {
                e = static_cast<int>(H / 30) + 1;
            }
            const std::vector<int> options = P0 == 204 ? std::vector<int>{29} : std::vector<int>{27, 28};
            for (int o : options) {
                const QString& table = OptStr[size_t(o)];
                if (P0 == 203 && P1 == 202) {
                    // The signs four before and four after share the element; the sum brings them
                    // back to 1 to 12, so for sign 10 they are 2 and 6. The point scores for each
                    // of them it rules.
                    for (int trigone : {e + 4, e - 4}) {
                        const int signe = (trigone + 11) % 12 + 1;
                        if (Vb::Val(table.mid(2 * signe - 2, 2)) == p + 1) ajouter(p, poids);
                    }
                    continue;
                }
                if (e < 1) continue;
                // Two digits per sign or house give the ruler's number from 1. Against -2 the
                // ruler earns the weight, otherwise the point itself, and then only when it is its
                // own ruler there.
                const int c = ValEntier(table.mid(2 * e - 2, 2)) - 1;
                if (P1 == -2) ajouter(c, poids);
                else if (c == p) ajouter(p, poids);
            }
        }
    }
    // Only entries 1 to 12, points 0 to 11, reach the table. The sums are held to 16 bits, so
    // 40000 is stored as 32767 instead of wrapping to a negative number.
    for (int r = 1; r <= 12; ++r) {
        int16_t v = 0;
        Sature(int64_t(TableCriteres.Lire(kColonneZ, r)) + ValeursRequete[size_t(r)], v);
        TableCriteres.Ecrire(kColonneZ, r, v);
    }
    return Vrai;
}

bool TesterMilieu()
{
    // A harmonic of zero or less becomes 1, since the period divides by it: harmonic 4 gives
    // midpoints repeating every 90 degrees.
    double h = OptSimple[10];
    if (h <= 0) h = 1;
    const double periode = 360.0 / h;
    const int16_t slotsTermes[3] = {SlotDuSelecteur(SelecteursOperandes[0]), SlotDuSelecteur(SelecteursOperandes[1]),
                              SlotDuSelecteur(SelecteursOperandes[2])};
    auto points = [](int16_t p) {
        std::vector<int16_t> v;
        if (EstPoint(p)) v.push_back(p);
        else for (int16_t q = 0; q < kNombrePoints; ++q) v.push_back(q);
        return v;
    };
    // Point 17 takes part even when it is not shown, but like the others it needs a longitude.
    auto participe = [](int16_t slot, int16_t p) {
        return (FC::PointSelectionne(false, slot, p, 1) || p == 17) && Longitude(slot, p) != kSansValeur;
    };
    const int16_t troisieme = PointsOperandes[2];
    const bool deuxDonnes = EstPoint(PointsOperandes[0]) && EstPoint(PointsOperandes[1]);
    const double orbe = ServicesForcesScript.OrbeHarmonique ? ServicesForcesScript.OrbeHarmonique(h) : 1.0;
    for (int16_t a : points(PointsOperandes[0])) {
        if (!participe(slotsTermes[0], a)) continue;
        for (int16_t b : points(PointsOperandes[1])) {
            if (!participe(slotsTermes[1], b) || (a == b && slotsTermes[0] == slotsTermes[1])) continue;
            const double la = Longitude(slotsTermes[0], a), lb = Longitude(slotsTermes[1], b);
            if (EstPoint(troisieme)) {
                if (!participe(slotsTermes[2], troisieme)) return false;
                if (FC::EcartAuMilieu(la, lb, Longitude(slotsTermes[2], troisieme), periode) <= orbe) return true;
                continue;
            }
            const double milieu = FC::Normaliser360(FC::MilieuAngles(-1, la * kDegres, lb * kDegres, periode));
            if (SignesOperandes[2] >= 0 && SignesOperandes[2] <= 11) {
                if (SigneDegres(milieu) == SignesOperandes[2]) return true;
            } else if (MaisonsOperandes[2] >= 0 && MaisonsOperandes[2] <= 11) {
                GardeSlotCourant garde(slotsTermes[2]);
                if (I8::MaisonDeLongitude(slotsTermes[2], true, -0.000001f, milieu / kDegres) - 1 ==
                    MaisonsOperandes[2])
                    return true;
            }
            // With two points given there is a single pair, so its failure is final.
            if (deuxDonnes) return false;
        }
    }
    return false;
}

}  // namespace TestsCarte
