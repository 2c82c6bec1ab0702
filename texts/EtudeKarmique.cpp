/*
 * Turns a computed chart into an ordered run of paragraph keys. Regents gathers the rulers of both
 * nodes' signs into one table, GenererNatal tests that table against the option line, and the two
 * forecast steps narrow the options before handing over to the date-search services. DebutEtude
 * has to run first: it takes the options snapshot, computes the chart, fills the abbreviations and
 * keeps in g_etatKarmique the switches that the forecast steps read later. The same function
 * called with 0 undoes the option changes, and GenererEtude ties the two calls together.
 * AvanceAspectRecherche stands apart and depends only on its arguments.
 */
#include "texts/EtudeKarmique.h"

#include "astro/CalculTheme.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/LangueTextes.h"
#include "core/LigneCommande.h"
#include "core/Mapi.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNoms.h"
#include "options/Options.h"
#include "techniques/ProchesNoeuds.h"
#include "techniques/ReglesTraditionnelles.h"
#include "texts/Abreviations.h"
#include "texts/AssistantsTextes.h"
#include "texts/CreationTexte.h"
#include "texts/DocumentTexte.h"
#include "texts/EnteteTexte.h"
#include "texts/ModulesTexte.h"
#include "texts/Substitution.h"

#include <optional>

namespace Pellador {

namespace {

// These numbers index the per-slot point arrays and are also character positions in the options'
// point strings, so they cannot be renumbered here alone.
constexpr int16_t kNoeudNord = 12, kNoeudSud = 13;
// The order matters as well as the values: AvanceAspectRecherche tests ranges such as kLune to
// kMars and kUranus to kPluton.
enum : int16_t { kSoleil, kLune, kMercure, kVenus, kMars, kJupiter, kSaturne, kUranus, kNeptune, kPluton };
// Signs count from 0 and share the plain integer type of the points: 7 is both kScorpion and
// kUranus, so the compiler will not catch a mix-up.
enum : int16_t { kGemeaux = 2, kTaureau = 1, kVierge = 5, kBalance = 6, kScorpion = 7 };

// What the study keeps from its start to its end: the forecast switches, and the options as they
// were before it changed them.
struct EtatEtudeKarmique {
    // GenererProgressions and GenererDirections get no option line, so they rely on these copies.
    // They are cleared at the end, while the public Pellador switches keep their values for later
    // readers.
    bool progressions1 = false, progressions2 = false, directions = false;
    // Empty outside a study, so an end without a start, or a second end, puts nothing back.
    std::optional<InstantaneOptions> options;
};
EtatEtudeKarmique g_etatKarmique;

bool Imprime(int16_t code) { return code == kCodeImprime; }

// Switch n of the option line (from 1); printed, every switch but the first is on.
bool Interrupteur(const QString& ligne, int n, int16_t code)
{
    // Switch 1 falls through to its character even when printed.
    if (Imprime(code) && n != 1) return true;
    // A line that is too short counts as off: switch 12 on a line of 11 characters gives false
    // instead of reading past the end.
    return n >= 1 && n <= ligne.size() && ligne[n - 1] == u'1';
}

void CleKarmique(const QString& clef)
{
    // The leading true asks for the key to be added only once. GenererNatal counts on this when it
    // writes "REG R" inside a loop: two retrograde rulers still give one such paragraph.
    GestionRTF::AjouterParagraphe(true, 0, clef, FichierTexteCourant, QString());
}
void CleKarmiqueToujours(const QString& clef)
{
    GestionRTF::AjouterParagraphe(false, 0, clef, FichierTexteCourant, QString());
}
void SautKarmique(int16_t code) { GestionShowTextes::AjouterSautPage(code); }
bool CleKarmiquePresente(const QString& clef) { return GestionRTF::IndexParagraphe(0, clef) > 0; }

QString AbrevPoint(int16_t p) { return TableAbreviations[p]; }
// Signs sit below the points in the same table, so it must accept negative indexes: sign 7 is read
// at 7 - 12 = -5.
QString AbrevSigne(int16_t s) { return TableAbreviations[FC::Modulo12(s) - 12]; }
QString CodeMaison(int16_t h) { return GestionShowTextes::CodeMaisonTexte(h); }
QString NoeudN() { return AbrevPoint(kNoeudNord); }
QString NoeudS() { return AbrevPoint(kNoeudSud); }

// Falls back to slot 0 when SlotCourant is out of range, because callers index the slot arrays
// with the result unchecked.
int16_t SlotEtude() { return SlotCourant >= 0 && SlotCourant < kNombreSlots ? SlotCourant : int16_t(0); }

Regent LireRegent(int16_t point)
{
    // The defaults carry meaning for the callers: a missing ruler, or one that is not a planet,
    // keeps class 0, house -1 and retrograde false, and the loops of GenererNatal skip it on those
    // values.
    Regent r;
    r.point = point;
    if (point < 0) return r;
    r.nom = GestionOptions::NomPointCouleur(0, point, 4).Texte;
    if (!r.Planete()) return r;
    const size_t s = size_t(SlotEtude());
    r.abreviation = AbrevPoint(point);
    bool nord = true;
    // Fills r.distance as well as returning the class. The side of the axis in nord is not used
    // afterwards; GenererNatal takes the node from the ruler's place in the table.
    r.classe = ClasseDistanceNoeuds(point, nord, r.distance);
    // A speed of exactly zero counts as direct.
    r.retrograde = VitessePoint[s][size_t(point)] < 0;
    r.maison = MaisonEtude(LongitudePoint[s][size_t(point)]);
    return r;
}

// The ruler lists of a node's sign that the rulers' part reads: Scorpio's two rulers (Pluto, then
// Mars) become Mars alone.
std::vector<int16_t> EntreesRegentsNord(const TableRegents& t)
{
    // The values returned are places in t, not point numbers: {1} means t[1], which is Mars here.
    if (t[0].point == kPluton && t[1].point == kMars) return {1};
    std::vector<int16_t> l;
    for (int16_t i = 0; i <= 1; ++i)
        if (t[size_t(i)].point >= 0) l.push_back(i);
    return l;
}

// The North Node's sign for which a ruler has a key of its own.
bool SigneListePourRegent(int16_t regent, int16_t signe)
{
    // A ruler passes only with the signs listed beside it: Mars with Scorpio gives true, Mars with
    // Aries gives false, and the Sun, with no case of its own, gives false for every sign.
    switch (regent) {
    case kMercure: return signe == kGemeaux || signe == kVierge;
    case kVenus: return signe == kTaureau || signe == kBalance;
    case kMars: return signe == kScorpion;
    default: return false;
    }
}

// The class key's code of a ruler for its class, empty when the class asks for none.
QString CodeClasseRegent(const Regent& r, int16_t slot)
{
    const int16_t c = r.classe;
    switch (r.point) {
    case kSoleil: return c == 1 ? QStringLiteral("01") : QString();
    case kLune: return c == 2 ? QStringLiteral("02") : QString();
    // Classes that share a paragraph share one code. Mercury in class 6 or 12 gives "06 D12", and
    // since the caller puts " D" in front, the key ends in " D06 D12".
    case kMercure: return c == 6 || c == 12 ? QStringLiteral("06 D12") : QString();
    case kVenus: return c == 3 ? QStringLiteral("03") : QString();
    case kMars:
        // The sign tested is the one Mars itself stands in, not the node's sign; this is the only
        // use of slot.
        return c == 11 && I8::SigneDeLongitude(LongitudePoint[size_t(slot)][kMars]) == kScorpion ? QStringLiteral("11")
                                                                                                 : QString();
    case kJupiter: return c == 5 || c == 12 ? QStringLiteral("05 D12") : QString();
    case kSaturne: return c == 4 || c == 9 || c == 13 ? QStringLiteral("04 D09 D13") : QString();
    case kNeptune: return c == 4 || c == 7 || c == 13 ? QStringLiteral("04 D07 D13") : QString();
    default: return QString();
    }
}

// A point string of the options (one digit a point) with the listed points set to a digit.
void MettrePoints(QString& s, std::initializer_list<int16_t> points, QChar c)
{
    // Padding comes before the writes so that positions up to 46 exist. A string already long
    // enough keeps its length, and points not listed keep their digits.
    if (s.size() < 47) s = s.leftJustified(47, u'0');
    for (int16_t p : points) s[p] = c;
}

// The forecast's keys name three contacts with the nodes: the conjunction (1), the square (4) and
// the opposition (7). Its searches look for these alone: any other aspect of the user's list (a
// sextile of Saturn to the North Node) would be read under the conjunction's key. The study's end
// gives the user's list back with the other options.
void CodesAspectsNoeuds(QString& liste)
{
    // Each code takes three characters, a blank and two digits, and the whole list is replaced
    // rather than extended.
    liste = QStringLiteral(" 01 04 07");
}

// The forecast's search: its span, the key of its period, then its events.
void RechercheKarmique(int16_t commande, const QString& prefixe, bool depuisCarte1, int16_t calendrier)
{
    const auto& periode = GestionShowTextes::ServicesCreation.PeriodeRechercheEtude;
    double debut = 0, fin = 0;
    // Without a period there is neither a period key nor a search.
    if (!periode || !periode(commande, debut, fin)) return;
    // This changes only the start date shown in the period key: the search below receives the
    // command alone.
    if (depuisCarte1) debut = JourJulienSlot[1];
    const QString texte = Ressources::TexteParametres(
        1274, {QStringLiteral("|1"), MiseEnForme::FormatDate(4, 0, calendrier, debut), QStringLiteral("|2"),
               MiseEnForme::FormatDate(4, 0, calendrier, fin)});
    CleKarmique(prefixe + QStringLiteral(" NLU INT|DA|") + texte);
    if (const auto& rechercher = GestionShowTextes::ServicesCreation.RechercherDatesEtude) rechercher(commande);
}

}  // namespace

int16_t MaisonEtude(double longitude)
{
    // The orb is tiny but not zero, because zero is the value that leaves the choice to the
    // options' orb.
    const float orbe = CodeDemarrage == 204 ? 0.0f : 0.000001f;
    return I8::MaisonDeLongitude(SlotEtude(), true, orbe, longitude);
}

TableRegents Regents()
{
    TableRegents t;
    const size_t s = size_t(SlotEtude());
    // The order of the four entries is relied on elsewhere: GenererNatal treats places 0 and 1 as
    // the North Node's and 2 and 3 as the South Node's. The longitudes must already be computed
    // for the slot.
    const I8::Paire nord = I8::MaitresDuSigne(9, I8::kSansSigne, LongitudePoint[s][kNoeudNord]);
    const I8::Paire sud = I8::MaitresDuSigne(9, I8::kSansSigne, LongitudePoint[s][kNoeudSud]);
    t[0] = LireRegent(nord.premier);
    t[1] = LireRegent(nord.second);
    t[2] = LireRegent(sud.premier);
    t[3] = LireRegent(sud.second);
    return t;
}

void DebutEtude(int16_t debut, int16_t code, const QString& ligne)
{
    // One function serves both ends of the study: 0 closes it, any other value opens it.
    if (debut == 0) {
        // The end: the options as they were before the study.
        if (g_etatKarmique.options) g_etatKarmique.options->Remettre();
        g_etatKarmique = {};
        OptionEtudeNoeudsPlanetes = OptionEtudePlanetesLentesNoeuds = false;
        return;
    }
    if (const auto& copier = ASTHEME::ServicesCalculInstalles().CopierSaisie) copier(1, 2);
    // The options are kept in memory: no options file is read or written while the study runs.
    g_etatKarmique.options = InstantaneOptions::Prendre();
    // First of the option changes. The snapshot has to be taken before it, or the end would bring
    // back the study's own digits.
    MettrePoints(OptStr[10], {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, kNoeudNord}, u'2');
    OptInt[54] = 1;
    SlotCourant = 0;
    // The chart is computed once the options above are set, and before Regents reads its
    // longitudes and speeds.
    ASTHEME::CalculerThemeCommande(CommandePrecedente, 0);
    // Must precede the natal step, whose keys are built from this table.
    GestionShowTextes::InitAbreviations(LangueTextes);
    ModeAffichage = Imprime(code) ? 15 : 16;
    GestionShowTextes::SetFichierModule(LangueTextes);
    g_etatKarmique.progressions1 = Interrupteur(ligne, 12, code);
    g_etatKarmique.progressions2 = Interrupteur(ligne, 13, code);
    g_etatKarmique.directions = Interrupteur(ligne, 14, code);
    PelladorProgressions1 = g_etatKarmique.progressions1;
    PelladorProgressions2 = g_etatKarmique.progressions2;
    PelladorDirections = g_etatKarmique.directions;
    // The text counts the study's own paragraphs, its forecast ones and its directions ones.
    VariablesScript[1] = VariablesScript[2] = VariablesScript[3] = 0;
    // The forecast's search keeps the pairs of a lunar node with Sun to Saturn (switch 12) and of
    // a slow planet with a node (switch 13); without them it keeps no pair at all.
    OptionEtudeNoeudsPlanetes = g_etatKarmique.progressions1;
    OptionEtudePlanetesLentesNoeuds = g_etatKarmique.progressions2;
    if (Imprime(code)) {
        CleKarmique(QStringLiteral("PAGE1") + GestionShowTextes::ConstruireBalisesEntete(0));
        SautKarmique(code);
    } else {
        // An unprinted study can still need its cover page. The break after it is a key of its own
        // here, since SautKarmique writes nothing unless printed.
        if (TexteVersImprimante) {
            CleKarmique(QStringLiteral("PAGE1") + GestionShowTextes::ConstruireBalisesEntete(0));
            CleKarmiqueToujours(QStringLiteral("SAUT PAGE"));
        }
        if (Interrupteur(ligne, 1, code)) CleKarmique(QStringLiteral("INTRO"));
    }
    if (Interrupteur(ligne, 2, code)) CleKarmique(QStringLiteral("AUTEUR"));
    if (Interrupteur(ligne, 3, code)) {
        CleKarmique(QStringLiteral("NOTES TECHNIQUES"));
        SautKarmique(code);
    }
}

void FinEtude(int16_t code)
{
    // Added even if the section already holds it. This step only closes the text; the options come
    // back through DebutEtude with 0.
    CleKarmiqueToujours(QStringLiteral("FINAL"));
    SautKarmique(code);
}

void GenererNatal(int16_t code, const QString& ligne)
{
    CommandeCarte = CommandeCourante = kCommandeNatal;
    const int16_t slot = SlotEtude();
    const TableRegents t = Regents();
    const QString N = NoeudN(), S = NoeudS();
    if (Interrupteur(ligne, 4, code))
        CleKarmique(QStringLiteral("NATAL") + GestionShowTextes::ConstruireBalisesEntete(0));
    if (Interrupteur(ligne, 5, code)) CleKarmique(QStringLiteral("NAT LOGICIEL"));
    const double noeud = LongitudePoint[size_t(slot)][kNoeudNord];
    const int16_t signeNoeud = I8::SigneDeLongitude(noeud);
    if (Interrupteur(ligne, 6, code)) {
        CleKarmique(N + QStringLiteral(" SIG"));
        CleKarmique(N + u' ' + AbrevSigne(signeNoeud));
        CleKarmique(N + QStringLiteral(" MAI"));
        // Both rulers are named here, so a North Node in Scorpio shows Pluto and Mars, although
        // the rulers' part below treats Mars alone.
        QString noms = t[0].nom;
        if (t[1].Planete()) noms += QStringLiteral(" + ") + t[1].nom;
        CleKarmique(N + u' ' + CodeMaison(MaisonEtude(noeud)) + QStringLiteral("|RN|(") + noms + u')');
    }
    if (Interrupteur(ligne, 7, code)) {
        CleKarmique(QStringLiteral("REG INT"));
        const std::vector<int16_t> entrees = EntreesRegentsNord(t);
        for (size_t k = 0; k < entrees.size(); ++k) {
            const Regent& r = t[size_t(entrees[k])];
            const QString R = r.abreviation;
            // Introduces the second ruler, so it appears only when the list has two entries.
            if (k == 1) CleKarmique(QStringLiteral("REGENT2"));
            CleKarmique(QStringLiteral("REG ") + R + QStringLiteral(" GNL"));
            // Example: with the node in Virgo and Mercury as ruler, the key joins the
            // abbreviations of Mercury, the North Node and Virgo. A ruler without such a key goes
            // straight on.
            if (SigneListePourRegent(r.point, signeNoeud)) {
                CleKarmique(QStringLiteral("REG ") + R + u' ' + N + u' ' + AbrevSigne(signeNoeud));
                SautKarmique(code);
            }
            if (r.point == kMercure || r.point == kVenus || r.point == kMars) {
                CleKarmique(QStringLiteral("REG ") + R + QStringLiteral(" GN2"));
                SautKarmique(code);
            }
            const QString classe = CodeClasseRegent(r, slot);
            if (!classe.isEmpty()) {
                CleKarmique(QStringLiteral("REG ") + R + QStringLiteral(" D") + classe);
                SautKarmique(code);
            }
        }
    }
    if (Interrupteur(ligne, 8, code)) {
        CleKarmique(QStringLiteral("ASP INT"));
        SautKarmique(code);
        bool aucun = true;
        for (size_t i = 0; i < t.size(); ++i) {
            const Regent& r = t[i];
            // Class 0 covers both a ruler too far from the axis and an entry with no planet.
            if (r.classe <= 0) continue;
            aucun = false;
            const bool nord = i <= 1;
            const bool deux = nord ? t[0].point >= 0 && t[1].point >= 0 : t[2].point >= 0 && t[3].point >= 0;
            // "premier " or "deuxième " (texts 8873, 8874) when the node has two rulers.
            const QString rang = deux ? Ressources::Texte(i == 0 || i == 2 ? 8873 : 8874) + u' ' : QString();
            const QString soustitre = Ressources::TexteParametres(
                4670, {QStringLiteral("|1"), r.nom, QStringLiteral("|2"), rang, QStringLiteral("|3"),
                       Ressources::Texte(r.retrograde ? 3059 : 3058), QStringLiteral("|4"),
                       Ressources::TextePartie(nord ? 1011 : 1023, 1), QStringLiteral("|5"),
                       MiseEnForme::FormatAngle(r.distance, 44)});
            CleKarmique(QStringLiteral("SOUS-TITRE|TI|") + soustitre);
            // The class is padded to two digits, so class 4 ends in "D04". The key names the North
            // Node for the South Node's rulers too; only the subtitle tells the two apart.
            const QString clef =
                QStringLiteral("ASP ") + N + QStringLiteral(" D") + QString::number(r.classe).rightJustified(2, u'0');
            // A repeated class would be dropped silently by the add-once rule, leaving its
            // subtitle bare, so it takes the "BIS" key instead. With three rulers in class 4, the
            // first gets "D04", the second "BIS", and the third adds no further text key, as "BIS"
            // is also added once.
            CleKarmique(CleKarmiquePresente(clef) ? QStringLiteral("ASP ") + N + QStringLiteral(" BIS") : clef);
        }
        if (aucun) CleKarmique(QStringLiteral("ASP AUCUN"));
        // A separate pass, because retrograde rulers count whatever their distance from the axis.
        // Only planets can be flagged, so the abbreviation is always filled.
        for (size_t j = 0; j < t.size(); ++j) {
            const Regent& r = t[j];
            if (!r.retrograde) continue;
            const QString R = r.abreviation, X = j <= 1 ? N : S;
            CleKarmique(QStringLiteral("REG R"));
            CleKarmique(R + QStringLiteral(" GNL R"));
            CleKarmique(R + u' ' + X + QStringLiteral(" R"));
            CleKarmique(R + QStringLiteral(" GN2 R"));
        }
        SautKarmique(code);
    }
    if (Interrupteur(ligne, 9, code)) {
        CleKarmique(QStringLiteral("NLN MAI INT"));
        for (size_t i = 0; i <= 1; ++i) {
            const Regent& r = t[i];
            if (r.maison < 0) continue;
            const QString h = CodeMaison(r.maison);
            CleKarmique(QStringLiteral("NLN MAI ") + h + QStringLiteral("|PP|(") + r.nom + u')');
            // Two rulers in the same house share this general paragraph, which is then added once.
            CleKarmique(QStringLiteral("MAI ") + h + QStringLiteral(" GNL"));
            if (r.retrograde) CleKarmique(QStringLiteral("MAI ") + h + QStringLiteral(" R"));
        }
        // The South Node's rulers matter here only when retrograde; the test keeps the heading
        // from standing over nothing.
        if (t[2].retrograde || t[3].retrograde) {
            CleKarmique(QStringLiteral("NLS MAI INT"));
            for (size_t i = 2; i <= 3; ++i) {
                const Regent& r = t[i];
                if (!r.retrograde || r.maison < 0) continue;
                const QString h = CodeMaison(r.maison);
                CleKarmique(QStringLiteral("NLS MAI ") + h + QStringLiteral("|PP|(") + r.nom + u')');
                CleKarmique(QStringLiteral("NLS ") + h + QStringLiteral(" R"));
            }
        }
        SautKarmique(code);
    }
}

void GenererPrevision(int16_t code, const QString& ligne)
{
    // The header tags are built with 1 here, against 0 for the cover and the natal heading.
    if (Interrupteur(ligne, 10, code))
        CleKarmique(QStringLiteral("PREVISION") + GestionShowTextes::ConstruireBalisesEntete(1));
    if (Interrupteur(ligne, 11, code)) {
        CleKarmique(QStringLiteral("PRV LOGICIEL"));
        SautKarmique(code);
    }
}

void GenererProgressions(int16_t code)
{
    // Either switch is enough to run the search; which pairs it keeps was settled in DebutEtude.
    if (!g_etatKarmique.progressions1 && !g_etatKarmique.progressions2 && !Imprime(code)) return;
    CommandeCarte = CommandeCourante = kCommandeProgressions;
    OptInt2[182] = 2;
    // The date-search flags are preset by the search itself ("1": the progressions' own set).
    CodesAspectsNoeuds(OptStr[34]);
    MettrePoints(OptStr[12], {0, 1, 2, 3, 4, 19, 20}, u'0');
    // The points set to 2 in this string and in OptStr[9] match the moving and natal points for
    // which AvanceAspectRecherche has a progression lead: Jupiter to Pluto and the node on one
    // side, Sun to Saturn and the node on the other.
    MettrePoints(OptStr[12], {5, 6, 7, 8, 9, kNoeudNord}, u'2');
    OptStr[9] = QString(47, u'9');
    MettrePoints(OptStr[9], {0, 1, 2, 3, 4, 5, 6, kNoeudNord}, u'2');
    OptInt[103] = 0;
    OptInt[88] = 1;
    RechercheKarmique(kCommandeProgressions, QStringLiteral("PRV"), false, CalendrierSlot[2]);
}

void GenererDirections(int16_t code)
{
    if (!g_etatKarmique.directions && !Imprime(code)) return;
    CommandeCarte = CommandeCourante = kCommandeDirections;
    OptInt2[184] = 2;
    QString& drapeaux = OptStr[30];
    // The last flag written below is at index 17, so the string needs at least 18 characters.
    // Flags not written keep the user's values.
    if (drapeaux.size() < 18) drapeaux = drapeaux.leftJustified(18, u'0');
    drapeaux[2] = u'1';
    drapeaux[7] = u'0';
    drapeaux[12] = u'0';
    drapeaux[17] = u'1';
    CodesAspectsNoeuds(OptStr[36]);
    MettrePoints(OptStr[14], {0, 1, 2, 3, 4, 5, 6}, u'2');
    MettrePoints(OptStr[14], {7, 8, 9, 19, 20}, u'0');
    // Filled afresh because the progressions may have left Sun to Saturn at 2 in it, and options
    // come back only at the study's end.
    OptStr[9] = QString(47, u'9');
    MettrePoints(OptStr[9], {kNoeudNord}, u'2');
    OptInt[103] = 0;
    OptInt[88] = 1;
    RechercheKarmique(kCommandeDirections, QStringLiteral("DIR"), true, CalendrierSlot[1]);
}

void GenererEtude(int16_t code, const QString& ligne)
{
    // Whatever way the study leaves, its end runs: the options come back.
    struct Fin {
        // Declared before the start call, so it also runs if that call throws part-way; if no
        // snapshot was taken yet, no options are put back.
        ~Fin() { DebutEtude(0, 0, QString()); }
    } fin;
    DebutEtude(1, code, ligne);
    GenererNatal(code, ligne);
    GenererPrevision(code, ligne);
    GenererProgressions(code);
    GenererDirections(code);
    FinEtude(code);
}

float AvanceAspectRecherche(int16_t commande, int16_t point, int16_t natal, int16_t aspect)
{
    const bool noeudNatal = natal == kNoeudNord || natal == kNoeudSud;
    const bool noeudMobile = point == kNoeudNord || point == kNoeudSud;
    // carre is an extra lead for the square alone. Pairs matched by no branch keep 0, for example
    // node to node.
    float degres = 0, carre = 0;
    if (commande == kCommandeProgressions) {
        if (noeudNatal && point == kJupiter) degres = 2, carre = 1;
        else if (noeudNatal && point == kSaturne) degres = 3;
        else if (noeudNatal && point >= kUranus && point <= kPluton) degres = 1, carre = 1;
        else if (noeudMobile && natal == kSoleil) degres = 2;
        else if (noeudMobile && natal >= kLune && natal <= kMars) degres = 2, carre = 1;
        else if (noeudMobile && (natal == kJupiter || natal == kSaturne)) degres = 1, carre = 1;
    } else if (commande == kCommandeDirections && noeudNatal) {
        // Leads are in degrees, so 12.0f / 60 is 0.2; written with integers it would be 0.
        if (point == kSoleil) degres = 1;
        else if (point == kLune) degres = 5, carre = 1;
        else if (point >= kMercure && point <= kMars) degres = 1;
        else if (point == kJupiter) degres = 12.0f / 60;
        else if (point == kSaturne) degres = 6.0f / 60;
    }
    // Aspect code 4 is the square: Jupiter progressed to a node gives 2 degrees for a conjunction
    // and 2 + 1 = 3 for a square.
    return aspect == 4 ? degres + carre : degres;
}

}  // namespace Pellador
