/*
 * Finds and judges the aspects between two birth charts, and gives the lookup tables and names the
 * study's cards are written from. CalculerAffinites runs four steps in a fixed order: it lists the
 * aspects, settles conjunctions and oppositions from totals over the whole list, marks partners
 * without meaning, then checks each key against the text lists. Every step rewrites letters in
 * AspQualites left by the one before, so the steps can't be swapped. Positions1, Positions2,
 * OrdrePoints and Domaines must be filled before it runs. Failures are thrown as exceptions, and
 * Etape turns them into a message so that the rest of a study goes on.
 */
#include "texts/EtudeCouple.h"

#include "core/Cp1252.h"
#include "core/FC.h"
#include "core/Messages.h"
#include "core/MiseEnForme.h"
#include "core/Vb.h"
#include "texts/EtudeFiches.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

namespace {

// Each code takes three letters, and its place divided by three is the domain's index, which also
// fixes its letter inside each half of AspQualites. Reordering this text would shift the meaning
// of all the stored letters.
const QString kTousDomaines = QStringLiteral("AFFSEXMENPRO");
// Orbs are inclusive: a separation set exactly on an orb, read back through the conversions to
// radians and the reduction to the circle, still counts.
constexpr double kToleranceOrbe = 1e-9;

// The fixed width lets point lists be searched as text: "02 " can't be found inside "12 ", whereas
// an unpadded "2 " would be.
QString DeuxCouple(int n) { return QString::number(n).rightJustified(2, u'0'); }

int16_t SigneCouple(double longitude)
{
    // 95 degrees gives floor(3.17) = 3, the fourth sign. The final modulo brings back to 0 a value
    // that rounding has pushed up to a full 360 degrees, which would otherwise give 12.
    return int16_t(int(std::floor(FC::NormaliserDeuxPi(longitude) / Vb::Degre / 30.0)) % 12);
}

// A file of the couple module's folder, its name compared without regard to case.
QString FichierDossier(const QString& dossier, const QString& nom)
{
    // The exact name is tried first, as a plain concatenation, so the folder must already end with
    // its separator; InitCouple sees to that. Only then is the folder listed for a name differing
    // in case, which matters on file systems that tell cases apart. An empty result means no such
    // file, and callers test for it.
    if (QFile::exists(dossier + nom)) return dossier + nom;
    const QDir d(dossier.isEmpty() ? QStringLiteral(".") : dossier);
    for (const QString& f : d.entryList(QDir::Files))
        if (f.compare(nom, Qt::CaseInsensitive) == 0) return d.filePath(f);
    return {};
}

// A negative maximum reads the whole file. Both LF and CRLF endings are cut, because the lines are
// later compared whole with keys built in memory. A file that can't be opened throws rather than
// giving an empty list, which would look like a file holding no key.
QStringList LignesFichier(const QString& chemin, int maximum)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + chemin.toStdString());
    QStringList lignes;
    while (!f.atEnd() && (maximum < 0 || lignes.size() < maximum)) {
        QByteArray l = f.readLine();
        while (l.endsWith('\n') || l.endsWith('\r')) l.chop(1);
        lignes << Cp1252::Decoder(l);
    }
    return lignes;
}

}  // namespace

// ---- Tables -------------------------------------------------------------------------------------

int16_t ZvCouple::QuelPlaneteEnDomicile(int16_t premierMaitre, int signe)
{
    // The remainder of a negative number is negative in C++, so 12 is added and the remainder
    // taken again: -1 gives 11 and 13 gives 1. CalculerAffinites relies on this when it counts
    // signs past 11.
    int16_t s = int16_t(((signe % 12) + 12) % 12);
    return ZvNatal::QuelPlaneteEnDomicile(premierMaitre, s);
}

// Looks up a conjunction with a as row and b as column, giving 2 for harmonious, 1 for dissonant
// and -1 for a pair without an entry. Points 12 to 14 have rows but no usable column, so when b is
// one of them the two are swapped: a = 3, b = 14 reads row 14 at position 4, "H", hence 2.
int16_t ZvCouple::QualiteConjonction(int16_t a, int16_t b)
{
    int16_t ligne = a, colonne = b;
    if (b == 12 || b == 13 || b == 14) std::swap(ligne, colonne);
    int position = 0;
    if (colonne >= 0 && colonne <= 9) position = colonne + 1;
    else if (colonne == 10) position = 11;
    else if (colonne == 11) position = 12;
    else if (colonne == 12) position = 13;
    else return -1;
    static const char* const lignes[15] = {"XDHHDHDDDDHH", "DXHHDHDDDDH", "HHXHDHDDDDH", "HHHXDHDDDDHH", "DDDDXDDDDDDD",
                                           "HHHHDXHDHHH",  "DDDDDHXDDDD", "DDDDDDDXDDD", "DDDDDHDDXDH", "DDDDDHDDDXH",
                                           "HDHHDHDDDD",   "HDHHDHDDDD",  "HDHHDHDDDD",  "HDHHDHDDDDH", "HDHHDHDDDDHD"};
    if (ligne < 0 || ligne > 14) return -1;
    const QString r = QLatin1String(lignes[ligne]);
    // Rows have different lengths, and a position past the end of its row means that the pair has
    // no entry. The test must stay before the character is read.
    if (position > r.size()) return -1;
    const QChar c = r[position - 1];
    return c == u'H' ? 2 : c == u'D' ? 1 : -1;
}

// Tells how a key point and a partner get on in one domain: 1 dissonant, 3 complementary, 0 when
// the point is no key of the domain or the pair means nothing there. It never returns 2. The row
// is the partner and the column depends on domain and key, so swapping the two points asks another
// question. Callers use a non-zero answer as the test that the pair belongs to the domain.
int16_t ZvCouple::QualiteDomaine(const QString& domaine, int16_t clef, int16_t partenaire)
{
    // Positions count from 1 and include the spaces that part the groups of columns in the rows
    // below, so 5, 11, 13 and 18 are never used. MEN with key 2 reads position 12; for partner 11
    // that is ".", hence 0.
    int position = 0;
    if (domaine == QLatin1String("AFF"))
        position = clef == 14 ? 1 : clef == 0 ? 2 : clef == 1 ? 3 : clef == 3 ? 4 : clef == 10 ? 19 : 0;
    else if (domaine == QLatin1String("SEX"))
        position = clef == 14 ? 6 : clef == 0 ? 7 : clef == 3 ? 8 : clef == 4 ? 9 : clef == 11 ? 10 : 0;
    else if (domaine == QLatin1String("MEN"))
        position = clef == 2 ? 12 : 0;
    else if (domaine == QLatin1String("PRO"))
        position = clef == 14 ? 14 : clef == 13 ? 15 : clef == 0 ? 16 : clef == 5 ? 17 : 0;
    if (position == 0) return 0;
    static const char* const lignes[15] = {
        "CDDD CDCDD D CCCD C", "CDCC CCCDC D CCDC C", "CDCC CCCDD C CCDD C", "CDCC CCCCD C CCDD C",
        "DDDD CDCDD D DDDD D", "CDCC CDCDD D CCDD C", "DDDD DDDDD D DDDD D", "DDDD DDDDD D DDDD D",
        "DDDD DDDDD D DDDD D", "DDDD DDDDD D DDDD D", "CCCC CCCDC D CCCC C", ".... CCDDD . .... .",
        "CDDD CDDDD D CDDD D", "DDCC CDCDD D DCCC C", "CCCC CCCCC C CDCC C"};
    if (partenaire < 0 || partenaire > 14) return 0;
    const char c = lignes[partenaire][position - 1];
    return c == 'D' ? 1 : c == 'C' ? 3 : 0;
}

int16_t ZvCouple::IndexDomaine(const QString& code)
{
    const qsizetype i = kTousDomaines.indexOf(code);
    // The remainder test rejects text that straddles two codes: "FSE" is found at place 2 and
    // refused. Anything refused gives 0, the same answer as AFF, so a caller must pass a valid
    // code.
    return code.size() == 3 && i >= 0 && i % 3 == 0 ? int16_t(i / 3) : int16_t(0);
}

QString ZvCouple::CodeDomaine(int16_t index)
{
    // Inverse of IndexDomaine for 0 to 3: index 2 takes three letters from place 6, "MEN". Any
    // other index gives an empty text.
    return index >= 0 && index <= 3 ? kTousDomaines.mid(3 * index, 3) : QString();
}

QString ZvCouple::NomsDomaines(const QString& codes)
{
    QStringList noms;
    QString nom;
    for (int i = 0; i + 3 <= codes.size(); i += 3) {
        const QString c = codes.mid(i, 3);
        constexpr const char* kNoms = "Affectif|Sexuel|Mental|Socio-professionnel";
        if (c == QLatin1String("AFF")) nom = PartieEtude(8627, 1, kNoms);
        else if (c == QLatin1String("SEX")) nom = PartieEtude(8627, 2, kNoms);
        else if (c == QLatin1String("MEN")) nom = PartieEtude(8627, 3, kNoms);
        else if (c == QLatin1String("PRO")) nom = PartieEtude(8627, 4, kNoms);
        noms << nom;
    }
    return noms.join(QStringLiteral(", "));
}

// These are the same key points for which QualiteDomaine has a column. A key added here alone
// would get 0 there, and its paragraphs would be dropped. The order given is the order in which
// the cards treat the keys.
std::vector<int16_t> ZvCouple::PointsClefs(const QString& domaine)
{
    if (domaine == QLatin1String("AFF")) return {14, 0, 1, 3, 10};
    if (domaine == QLatin1String("SEX")) return {14, 0, 3, 4, 11};
    if (domaine == QLatin1String("MEN")) return {2};
    if (domaine == QLatin1String("PRO")) return {14, 13, 0, 5};
    return {};
}

bool ZvCouple::DomaineEtudie(const QString& d) const
{
    // Moves by whole codes, so a match can't begin in the middle of one, as a plain text search
    // would allow.
    for (int i = 0; i + 3 <= Domaines.size(); i += 3)
        if (Domaines.mid(i, 3) == d) return true;
    return false;
}

// Positions run from 1 to 8, and one outside the letters reads as "?", hence 0. The aspect number
// itself isn't checked and must be below the size of the list. Both "X" and "." read as -1, so
// callers that need to tell them apart look at the letter.
int16_t ZvCouple::LireQualite(int16_t aspect, int position) const
{
    const QString& q = AspQualites[size_t(aspect)];
    const QChar c = position >= 1 && position <= q.size() ? q[position - 1] : QChar(u'?');
    switch (c.unicode()) {
    case 'D': return 1;
    case 'H': return 2;
    case 'C': return 3;
    case 'O': return -2;
    case 'X':
    case '.': return -1;
    default: return 0;
    }
}

// Writes the letter for a value that LireQualite returns. -1 is written as "X", so a "." read and
// written back doesn't survive. An unknown value or a position outside the letters changes
// nothing.
void ZvCouple::EcrireQualite(int16_t aspect, int position, int16_t valeur)
{
    QChar c;
    switch (valeur) {
    case 0: c = u'?'; break;
    case 1: c = u'D'; break;
    case 2: c = u'H'; break;
    case 3: c = u'C'; break;
    case -2: c = u'O'; break;
    case -1: c = u'X'; break;
    default: return;
    }
    QString& q = AspQualites[size_t(aspect)];
    if (position >= 1 && position <= q.size()) q[position - 1] = c;
}

// Harmonious and complementary share "+++", so both lead to the same keyed text. MotHarmonie keeps
// them apart in the headings.
QString ZvCouple::SigneHarmonie(int16_t valeur)
{
    switch (valeur) {
    case 0: return QStringLiteral("???");
    case 1: return QStringLiteral("---");
    case 2:
    case 3: return QStringLiteral("+++");
    case -2: return QStringLiteral("OOO");
    case -1: return QStringLiteral("XXX");
    default: return {};
    }
}

QString ZvCouple::MotHarmonie(int16_t valeur)
{
    switch (valeur) {
    case 0: return QStringLiteral("???");
    case 1: case 2: case 3: return PartieEtude(8623, valeur, "dissonant|harmonique|complémentaire");
    default: return {};
    }
}

QString ZvCouple::LeLaPlanete(int16_t p)
{
    // The name with its article, as the language of the text puts it after "with".
    if (p < 0 || p >= 17) return {};
    return PartieEtude(8629, int16_t(p + 1),
                       "le Soleil|la Lune|Mercure|Vénus|Mars|Jupiter|Saturne|Uranus|Neptune|Pluton|"
                       "le Noeud Lunaire Nord|la Lune Noire|la Part de Fortune|le Milieu du Ciel|l'Ascendant|"
                       "Fond du Ciel|Descendant");
}

void ZvCouple::InitLogoLaa()
{
    // The natal tables; the month names are left alone.
    const auto mois = NomsMoisLongs;
    // The copy of the month names has to be taken before this call and put back after it, which
    // undoes whatever the call writes to them.
    ZvNatal::InitLogoLaa();
    NomsMoisLongs = mois;
}

// Cusps are numbered from 0 here and houses from 1. Any value below the first cusp is raised by a
// full turn, so that the cusps can be compared in rising order across 0 degrees. With cusps at 350
// and 20 degrees, a point at 10 becomes 13, then 373; the second cusp becomes 380, so the point is
// in house 1. A point at 18 becomes 381 and has passed that cusp.
int16_t ZvCouple::MaisonDuPoint(const ZvPos& carte, double longitude)
{
    double l = FC::NormaliserDeuxPi(longitude + 0.0523598775598);
    const double c0 = carte.getMais(0);
    if (l < c0) l += ZvPos::DeuxPi;
    for (int16_t n = 1; n <= 11; ++n) {
        double c = carte.getMais(n);
        if (c < c0) c += ZvPos::DeuxPi;
        if (l < c) return n;
    }
    return 12;
}

// ---- Set-up -------------------------------------------------------------------------------------

void ZvCouple::InitCouple(const QString& dossier)
{
    Dossier = dossier;
    if (Dossier.size() > 1 && !Dossier.endsWith(u'/')) Dossier += u'/';
}

void ZvCouple::ZvCalcul1Theme(ZvPos& positions, double jour, double latitude, double longitude)
{
    // A calculator local to the call does the work, so Natal1 and Natal2, which hold the planets'
    // strengths, aren't touched.
    ZvNatal calcul;
    calcul.ZVNatalCalcul(positions, jour, latitude, longitude);
}

void ZvCouple::Etape(const std::function<void()>& faire)
{
    // Runs one step and returns normally even when it throws, so cards already written stay and
    // the next step starts. Only exceptions derived from std::exception are caught; others go
    // through to the caller.
    try {
        faire();
    } catch (const std::exception& e) {
        Messages::Afficher(QString::fromLocal8Bit(e.what()));
    }
}

QString ZvCouple::ZvGenererAstroCouple(int16_t etude, double jour1, double latitude1, double longitude1,
                                       const QString& sexe, double jour2, double latitude2, double longitude2)
{
    ZvFiche fiche;
    ZvGenererCouple(etude, fiche, jour1, latitude1, longitude1, sexe, jour2, latitude2, longitude2);
    QString texte;
    // Cards are numbered from 1, so the upper bound is included. A step that failed shows up here
    // as missing cards, since Etape has already caught its exception.
    for (int16_t i = 1; i <= fiche.GetFicheNb(); ++i) texte += fiche.GetClef(i) + u'|';
    return texte;
}

// ---- Affinities ---------------------------------------------------------------------------------

void ZvCouple::CalculerAffinites()
{
    // With the 15 points that ZvGenererCouple puts in OrdrePoints there are 225 pairs, each giving
    // at most one aspect, so the lists can't fill up. A longer order could reach the limit, and
    // detection then throws.
    constexpr size_t kAspects = 501;
    NbLignesAspects = 0;
    AspCode.assign(kAspects, 0);
    AspPoint1.assign(kAspects, 0);
    AspPoint2.assign(kAspects, 0);
    AspEcart.assign(kAspects, 0);
    AspQualites.assign(kAspects, QStringLiteral("????????"));
    AspDomaine1.assign(kAspects, false);
    AspDomaine2.assign(kAspects, false);
    AspDejaDit.assign(kAspects, false);
    NbHarmoniques1.fill(0);
    NbDissonants1.fill(0);
    NbHarmoniques2.fill(0);
    NbDissonants2.fill(0);
    std::vector<int16_t> ordre;
    for (int i = 0; i + 2 <= OrdrePoints.size(); i += 2) ordre.push_back(int16_t(OrdrePoints.mid(i, 2).toInt()));

    // 1. Detection.
    struct Famille {
        int16_t code;
        double orbe;
        int16_t qualite;   // 2 harmonious, 1 dissonant, 0 none, 9 from the conjunction table
    };
    // Indexed by the nearest multiple of 30 degrees, from 0 to 180, each row giving code, orb in
    // degrees and quality. Row 5, for 150 degrees, has code 0: nothing is recorded there, and a
    // separation of 135 degrees, which also rounds to that row, goes on to the test on multiples
    // of 45.
    const Famille trente[7] = {{1, 10, 9}, {2, 1, 2}, {3, 4, 2}, {4, 7, 1}, {5, 8, 2}, {0, 0, 0}, {7, 10, 0}};
    for (int16_t p1 : ordre)
        for (int16_t p2 : ordre) {
            const double delta = (Positions1.getLongi(p1) - Positions2.getLongi(p2)) / Vb::Degre;
            // Adding half a turn, dropping the whole turns and taking the half away again leaves
            // the shortest separation as a fraction of a turn, from 0 to 0.5. For 355 and 2
            // degrees, delta is 353, x is about 1.4806, f about 0.0194 and the separation 7
            // degrees, not 353: a conjunction within its orb of 10.
            const double x = delta / 360.0 + 0.5;
            const double f = std::abs(x - std::floor(x) - 0.5);
            const double ecart = 360.0 * f;
            const int n = int(std::floor(12 * f + 0.5));
            int16_t code = 0, qualite = 0;
            if (n >= 0 && n <= 6 && trente[n].code != 0 &&
                std::abs(ecart - 30.0 * n) <= trente[n].orbe + kToleranceOrbe) {
                code = trente[n].code;
                qualite = trente[n].qualite == 9 ? QualiteConjonction(p1, p2) : trente[n].qualite;
            } else {
                // Only 45 and 135 degrees are looked for here, with an orb of 1 degree; the other
                // multiples of 45 are also multiples of 30 and were tried above.
                const int m = int(std::floor(8 * f + 0.5));
                if ((m == 1 || m == 3) && std::abs(ecart - 45.0 * m) <= 1.0 + kToleranceOrbe) {
                    code = m == 1 ? 18 : 20;
                    qualite = 0;
                }
            }
            if (code == 0) continue;
            const size_t i = size_t(NbLignesAspects);
            if (i >= kAspects) throw std::out_of_range("too many aspects between the charts");
            AspCode[i] = code;
            AspEcart[i] = ecart;
            // Every quality other than 2 starts as "D", including 0 and the -1 of a conjunction
            // without an entry. For conjunctions and oppositions this is a starting value that the
            // second step may replace.
            AspQualites[i] = qualite == 2 ? QStringLiteral("HHHHHHHH") : QStringLiteral("DDDDDDDD");
            for (int d = 0; d < 4; ++d) {
                const QString dom = CodeDomaine(int16_t(d));
                if (!DomaineEtudie(dom)) continue;
                // The two flags answer the same question from each side: is this chart's point a
                // key, with the other as a meaningful partner, in at least one studied domain? The
                // table isn't symmetrical, so one flag can be set without the other. Later steps
                // and the cards ignore an aspect on a side whose flag is off.
                if (QualiteDomaine(dom, p1, p2) != 0) AspDomaine1[i] = true;
                if (QualiteDomaine(dom, p2, p1) != 0) AspDomaine2[i] = true;
            }
            AspPoint1[i] = p1;
            AspPoint2[i] = p2;
            // Totals are kept per point and per chart. An opposition counts as dissonant although
            // its quality is 0, while codes 18 and 20 and conjunctions without an entry count on
            // neither side.
            if (qualite == 2) {
                ++NbHarmoniques1[size_t(p1)];
                ++NbHarmoniques2[size_t(p2)];
            } else if (code == 7 || qualite == 1) {
                ++NbDissonants1[size_t(p1)];
                ++NbDissonants2[size_t(p2)];
            }
            ++NbLignesAspects;
        }

    // Sees aspect i from side s: a becomes that chart's own point and b the partner in the other
    // chart. The returned flag says whether the aspect matters from that side.
    const auto cote = [this](int16_t i, int s, int16_t& a, int16_t& b) {
        a = s == 0 ? AspPoint1[size_t(i)] : AspPoint2[size_t(i)];
        b = s == 0 ? AspPoint2[size_t(i)] : AspPoint1[size_t(i)];
        return s == 0 ? bool(AspDomaine1[size_t(i)]) : bool(AspDomaine2[size_t(i)]);
    };
    // Replaces the four letters of one side. The text given must have four letters, or the
    // eight-letter layout that all the positions rely on would shift.
    const auto bloc = [this](int16_t i, int s, const QString& lettres) {
        AspQualites[size_t(i)].replace(4 * s, 4, lettres);
    };

    // 2. Conjunctions and oppositions take their letters from the points' other aspects.
    for (int16_t i = 0; i < NbLignesAspects; ++i) {
        const int16_t code = AspCode[size_t(i)];
        if (code != 1 && code != 7) continue;
        // Adds the totals of the two points, each in its own chart, so detection must be finished
        // for all pairs first. The aspect itself is in the count: an opposition brings 2 to d.
        const int h = NbHarmoniques1[size_t(AspPoint1[size_t(i)])] + NbHarmoniques2[size_t(AspPoint2[size_t(i)])];
        const int d = NbDissonants1[size_t(AspPoint1[size_t(i)])] + NbDissonants2[size_t(AspPoint2[size_t(i)])];
        for (int s = 0; s <= 1; ++s) {
            int16_t a = 0, b = 0;
            if (!cote(i, s, a, b)) continue;
            const auto dansEnsemble = [](int16_t p) { return Vb::Parmi(p, {0, 2, 3, 10, 12, 13, 14}); };
            // When both points of a conjunction belong to this set, it is harmonious whatever the
            // totals say.
            if (code == 1 && dansEnsemble(a) && dansEnsemble(b)) {
                bloc(i, s, QStringLiteral("HHHH"));
                continue;
            }
            const auto parmi = [&](std::initializer_list<int16_t> x, std::initializer_list<int16_t> y) {
                return (Vb::Parmi(a, x) && Vb::Parmi(b, y)) || (Vb::Parmi(b, x) && Vb::Parmi(a, y));
            };
            const bool special = parmi({3}, {4}) || (code == 7 && parmi({0, 1, 2, 3}, {10, 12, 14}));
            // With totals less than 4 apart and at least one planet (0 to 9), or for a special
            // pair, the totals don't decide: an opposition asks the domain table and a conjunction
            // keeps its letters. Otherwise the larger total wins and a tie counts as favourable.
            // So h = 3, d = 5 goes to the table if a planet takes part, while h = 7, d = 2 turns
            // an opposition into "CCCC".
            if ((std::abs(h - d) < 4 && (a <= 9 || b <= 9)) || special) {
                if (code == 7)
                    for (int16_t x = 0; x < 4; ++x) {
                        const QString dom = CodeDomaine(x);
                        if (!DomaineEtudie(dom)) continue;
                        const int16_t v = QualiteDomaine(dom, a, b);
                        const int position = 4 * s + x + 1;
                        if (v != 0 && v != LireQualite(i, position)) EcrireQualite(i, position, v);
                    }
            } else if (h < d) {
                if (code == 1) bloc(i, s, QStringLiteral("DDDD"));
            } else {
                bloc(i, s, code == 1 ? QStringLiteral("HHHH") : QStringLiteral("CCCC"));
            }
        }
    }

    // 3. A partner point that means nothing for a domain: "O".
    for (int s = 0; s <= 1; ++s) {
        // The partner's weight is judged by the houses of its own chart, so side 0 reads the
        // second chart and side 1 the first.
        const ZvPos& partenaire = s == 0 ? Positions2 : Positions1;
        std::array<QString, 12> occupants, maitres;
        // Points 13 and 14 aren't placed in houses; the tests below name them directly where they
        // count.
        for (int16_t q = 0; q <= 12; ++q) {
            const int16_t m = MaisonDuPoint(partenaire, partenaire.getLongi(q));
            occupants[size_t(m - 1)] += DeuxCouple(q) + u' ';
        }
        const auto ajouterMaitres = [&](size_t h, int signe) {
            maitres[h] += DeuxCouple(QuelPlaneteEnDomicile(-1, signe)) + u' ';
            const int16_t co = QuelPlaneteEnDomicile(0, signe);
            if (co >= 0) maitres[h] += DeuxCouple(co) + u' ';
        };
        for (int16_t h = 0; h < 12; ++h) {
            const int t = SigneCouple(partenaire.getMais(h));
            const int u = SigneCouple(partenaire.getMais(int16_t((h + 1) % 12)));
            ajouterMaitres(size_t(h), t);
            // A house also takes the rulers of each sign after its cusp's, up to and including the
            // sign of the next cusp. From sign 10 to sign 1, x runs over 11, 12 and 13, which
            // QuelPlaneteEnDomicile brings back to signs 11, 0 and 1.
            if (u != t)
                for (int x = t + 1; x <= (u < t ? u + 12 : u); ++x) ajouterMaitres(size_t(h), x);
        }
        // True when point p rules or occupies the house, houses being numbered from 1. The space
        // after the two digits is part of the search, as it is in the lists.
        const auto regit = [&](int maison, int16_t p) {
            const QString n = DeuxCouple(p) + u' ';
            return maitres[size_t(maison - 1)].contains(n) || occupants[size_t(maison - 1)].contains(n);
        };
        for (int16_t x = 0; x < 4; ++x) {
            const QString dom = CodeDomaine(x);
            if (!DomaineEtudie(dom)) continue;
            const std::vector<int16_t> clefs = PointsClefs(dom);
            for (int16_t i = 0; i < NbLignesAspects; ++i) {
                int16_t a = 0, b = 0;
                if (!cote(i, s, a, b) || std::find(clefs.begin(), clefs.end(), a) == clefs.end()) continue;
                bool significatif = false;
                if (dom == QLatin1String("SEX"))
                    significatif = (a == 3 && b == 4) || regit(8, b) || regit(5, b) || regit(7, b) || b == 14;
                else if (dom == QLatin1String("AFF"))
                    significatif = (a == 1 && b == 3) || regit(5, b) || regit(7, b) || regit(9, b) || b == 14;
                else if (dom == QLatin1String("MEN"))
                    significatif = (a == 2 && b == 2) || regit(3, b) || regit(9, b) || b == 14 || regit(7, b);
                else
                    significatif =
                        (a == 0 && b == 5) || b == 13 || regit(10, b) || regit(6, b) || regit(7, b) || b == 14;
                // This overwrites whatever letter the earlier steps gave. It has to come after the
                // second step, whose four-letter replacements would wipe out the "O".
                if (!significatif) EcrireQualite(i, 4 * s + x + 1, -2);
            }
        }
    }

    // 4. Which keys have a text in the couple module.
    const QString absent = FichierDossier(Dossier, QStringLiteral("FichesCoupleTexteAbsent.txt"));
    // Leaving here also skips the "." marks set below, so readers of the letters can't count on
    // them and must go by Domaines and the side flags.
    if (absent.isEmpty()) return;
    const QStringList absentes = LignesFichier(absent, 101);
    const QString couple = FichierDossier(Dossier, QStringLiteral("Couple.txt"));
    QStringList presentes;
    if (!couple.isEmpty()) {
        for (QString l : LignesFichier(couple, -1)) {
            while (l.endsWith(u' ')) l.chop(1);
            presentes << l;
        }
    }
    for (int s = 0; s <= 1; ++s)
        for (int16_t i = 0; i < NbLignesAspects; ++i) {
            int16_t a = 0, b = 0;
            if (!cote(i, s, a, b)) {
                bloc(i, s, QStringLiteral("...."));
                continue;
            }
            for (int16_t x = 0; x < 4; ++x) {
                const QString dom = CodeDomaine(x);
                const int position = 4 * s + x + 1;
                if (!DomaineEtudie(dom)) {
                    AspQualites[size_t(i)][position - 1] = u'.';
                    continue;
                }
                // An "O" is kept as it is: the partner is already ruled out for this domain, so
                // there is no text to look for.
                if (AspQualites[size_t(i)][position - 1] == u'O') continue;
                // Partner first, then key point, then the sign, spelled exactly as
                // EcrireDomainePoint writes its text card. The two must change together, or the
                // keys checked here would no longer be the keys used.
                const QString clef = u'_' + dom + u' ' + CodesPointsEtude[size_t(b)] + u' ' +
                                     CodesPointsEtude[size_t(a)] + u' ' + SigneHarmonie(LireQualite(i, position));
                // Without Couple.txt, only the list of absent keys can rule a key out. An "X" then
                // keeps the aspect out of both the tables and the domain sections for this domain.
                if (!couple.isEmpty() && !presentes.contains(clef)) AspQualites[size_t(i)][position - 1] = u'X';
                if (AspQualites[size_t(i)][position - 1] != u'X' && absentes.contains(clef))
                    AspQualites[size_t(i)][position - 1] = u'X';
            }
        }
}
