/*
 * Converts between the stored option strings and numbers of the date searches and what the panels
 * show or the user types. The readers take any text and fall back to a default or to "not
 * offered", while the typed-number readers return a value or a message and store nothing
 * themselves. A caller first gets the slots of a technique, then reads or writes the strings those
 * slots index. The event rows come from one table whose columns are the techniques, and the chart
 * context decides which rows are offered and which are active. Nothing is kept between calls.
 */
#include "predictive/CodageOptionsDates.h"

#include "core/CatalogueCommandes.h"
#include "core/Ressources.h"
#include "core/Vb.h"

#include <algorithm>
#include <cmath>

namespace {

// A number typed in a box: blanks around it, a comma read as the decimal point; nothing else.
bool LireNombre(const QString& texte, double& valeur)
{
    QString t = texte.trimmed();
    const int virgule = t.indexOf(u',');
    if (virgule >= 0) t[virgule] = u'.';
    if (t.isEmpty()) return false;
    bool ok = false;
    valeur = t.toDouble(&ok);
    return ok && std::isfinite(valeur);
}

// One row across the five techniques: column t - 1 holds the 1-based flag position for technique
// t. A number repeated across a row, such as 38, is one flag shared by the five techniques. A text
// of 0 marks a row whose box is hidden.
struct LigneEvenement {
    int32_t texte;
    std::array<int16_t, 5> positions;   // A, B, T, P, X; 0 none
};

// The event rows of the panels, top to bottom.
constexpr std::array<LigneEvenement, 15> kLignes{{
    {4194, {9, 10, 6, 0, 8}},
    {2523, {14, 15, 11, 12, 13}},
    {3289, {0, 0, 41, 17, 0}},
    {2522, {19, 20, 16, 0, 18}},
    {3506, {28, 29, 0, 0, 0}},
    {3511, {30, 31, 0, 0, 0}},
    {0, {32, 33, 0, 0, 0}},
    {0, {34, 35, 0, 0, 0}},
    {3618, {36, 37, 0, 0, 0}},
    {4866, {38, 38, 38, 38, 38}},
    {3389, {22, 25, 0, 0, 0}},
    {3390, {23, 26, 0, 0, 0}},
    {3388, {24, 27, 0, 0, 0}},
    {4931, {39, 39, 39, 39, 39}},
    {1310, {40, 40, 40, 40, 40}},
}};

}  // namespace

namespace DAT1 {

// An unknown technique gets a null letter and zero in each slot. For technique 1 the points slot
// follows the current command and the aspects slot the preceding one, so the two can differ:
// command 601 reached from 310 gives points 100 with aspects 37.
SlotsTechnique CodesTechniqueDates(int16_t t, int16_t c, int16_t precedente)
{
    SlotsTechnique s;
    switch (t) {
    case 1:
        s.lettre = u'A';
        if (AS::DansClasseCommande("points-mobiles-19", c)) s.points = 19;
        else if (c == 310) s.points = 17;
        else if (c == 590) s.points = 16;
        else if (c == 601 || c == 602) s.points = 100;
        else s.points = 15;
        s.duree = 58;
        s.coefOrbe = 75;
        s.genreOrbe = 185;
        s.aspects = precedente == 601 || precedente == 602 ? 99 : 37;
        break;
    case 2:
        // The values are matched by place to the fields of SlotsTechnique (letter, points,
        // duration, sort, orb coefficient, orb kind, aspects); reordering that struct would
        // silently shift them.
        s = {u'B', 16, 59, 0, 76, 186, 38};
        break;
    case 3:
        s = {u'T', 12, 55, 1, 72, 182, 34};
        break;
    case 4:
        s = {u'P', 13, 56, 2, 73, 183, 35};
        break;
    case 5:
        s = {u'X', int16_t(AS::DansClasseCommande("recherche-symbolique", c) ? 18 : 14), 57, 3, 74, 184, 36};
        break;
    default:
        break;
    }
    return s;
}

int16_t NumeroTechnique(QChar lettre)
{
    switch (lettre.unicode()) {
    case u'A': return 1;
    case u'B': return 2;
    case u'T': return 3;
    case u'P': return 4;
    case u'X': return 5;
    default: return 0;
    }
}

EtatPoint LirePoint(const QString& chaine, int16_t code)
{
    if (code < 0 || code >= chaine.size()) return EtatPoint::NonOffert;
    const QChar ch = chaine.at(code);
    if (ch == u'0') return EtatPoint::NonChoisi;
    if (ch == u'1' || ch == u'2') return EtatPoint::Choisi;
    return EtatPoint::NonOffert;
}

void EcrirePoint(QString& chaine, int16_t code, bool choisi)
{
    if (code < 0 || code >= chaine.size()) return;
    chaine[code] = choisi ? u'2' : u'0';
}

// A "1" is left alone even when unseen, and places beyond the end of `vus` count as unseen: "2212"
// with "x" becomes "2010".
void OublierPointsNonVus(QString& chaine, const QString& vus)
{
    for (int i = 0; i < chaine.size(); ++i)
        if (chaine.at(i) == u'2' && (i >= vus.size() || vus.at(i) != u'x')) chaine[i] = u'0';
}

QString CompleterPointsPrimaires(const QString& chaine)
{
    if (chaine.size() >= kLongueurPointsPrimaires) return chaine;
    QString s = chaine.leftJustified(kLongueurPointsPrimaires, u'9');
    // These three are set whatever a short string held there, and the padding to 122 makes the
    // indexes valid.
    s[119] = s[120] = s[121] = u'0';
    return s;
}

QString ChainePointsNatals(const std::vector<int16_t>& choisis)
{
    QString s(47, u'0');
    // Codes outside 0 to 46 are dropped by EcrirePoint, and a repeated code does no harm.
    for (const int16_t c : choisis) EcrirePoint(s, c, true);
    return s;
}

QString CompleterDrapeaux(const QString& chaine)
{
    return chaine.size() >= kLongueurDrapeaux ? chaine : chaine.leftJustified(kLongueurDrapeaux, u' ');
}

bool EvenementCoche(const QString& chaine, int position)
{
    if (position < 1) return false;
    // A place beyond the end counts as ticked, just as a blank does, so CompleterDrapeaux can pad
    // a string without changing what it means. TriCoche reads both as unticked for the same
    // reason.
    return position > chaine.size() || chaine.at(position - 1) != u'0';
}

bool TriCoche(const QString& chaine, int position)
{
    return position >= 1 && position <= chaine.size() && chaine.at(position - 1) == u'1';
}

void EcrireDrapeau(QString& chaine, int position, bool coche)
{
    if (position < 1) return;
    chaine = CompleterDrapeaux(chaine);
    // Padding stops at 42, so a higher position needs the string lengthened before it is indexed:
    // position 45 gives 45 characters.
    if (position > chaine.size()) chaine = chaine.leftJustified(position, u' ');
    chaine[position - 1] = coche ? u'1' : u'0';
}

LectureNombre LireDuree(const QString& texte)
{
    LectureNombre l;
    double v = 0;
    // The limit applies to the rounded value: 32767.4 is accepted as 32767.
    if (!LireNombre(texte, v) || Vb::ArrondiBanquier(v) > kDureeMaxi) {
        l.message = Ressources::Texte(8600);
        return l;
    }
    l.valide = true;
    // Testing v < 1 first keeps a very large negative number away from the conversion to 16 bits,
    // where it would not fit.
    l.valeur = v < 1 ? int16_t(1) : int16_t(std::max(1.0, Vb::ArrondiBanquier(v)));
    return l;
}

int16_t DureeAffichee(int16_t stocke) { return std::max<int16_t>(stocke, 1); }

LectureNombre LireHarmonique(const QString& texte)
{
    LectureNombre l;
    double v = 1;
    // Blank text skips LireNombre and keeps the initial 1; text that is present but unreadable is
    // refused.
    if (!texte.trimmed().isEmpty() && (!LireNombre(texte, v) || Vb::ArrondiBanquier(v) > kHarmoniqueMaxi)) {
        l.message = Ressources::Texte(8607);
        return l;
    }
    l.valide = true;
    l.valeur = int16_t(std::max(1.0, Vb::ArrondiBanquier(v)));
    return l;
}

LectureNombre LireCoefficientOrbe(const QString& texte)
{
    LectureNombre l;
    double v = 0;
    if (!LireNombre(texte, v) || std::fabs(Vb::ArrondiBanquier(v)) > kCoefficientMaxi) {
        l.message = Ressources::Texte(8601);
        return l;
    }
    l.valide = true;
    l.valeur = int16_t(Vb::ArrondiBanquier(v));
    return l;
}

int16_t GenreOrbeAffiche(int16_t commandeCarte, int16_t stocke)
{
    if (commandeCarte == 405) return stocke == 2 ? 2 : 0;
    return stocke >= 0 && stocke <= 2 ? stocke : 0;
}

// A value out of range takes the default, not the nearest bound: 401 gives 100, not 400.
int16_t OrbeAmasLongitude(int16_t stocke) { return stocke < 5 || stocke > 400 ? 100 : stocke; }
int16_t OrbeAmasDeclinaison(int16_t stocke) { return stocke < 1 || stocke > 100 ? 20 : stocke; }

QString TexteDixiemes(int16_t dixiemes, QChar separateur)
{
    // Six significant digits hold any 16-bit count of tenths without an exponent, and the 'g'
    // format drops a trailing ".0".
    QString t = QString::number(dixiemes / 10.0, 'g', 6);
    return t.replace(u'.', separateur);
}

LectureNombre LireOrbeAmas(const QString& texte, int maxiDegres)
{
    LectureNombre l;
    double v = 0;
    // The limit is checked in degrees, before the multiplication by 10, so that the tenths fit in
    // 16 bits for the dialogs' maxima of 50 and 10.
    if (!LireNombre(texte, v) || std::fabs(v) > maxiDegres) {
        l.message = Ressources::TexteParametres(8602, {QStringLiteral("|1"), QString::number(maxiDegres)});
        return l;
    }
    l.valide = true;
    l.valeur = int16_t(Vb::ArrondiBanquier(v * 10));
    return l;
}

std::vector<int16_t> CodesAspects(const QString& chaine)
{
    std::vector<int16_t> codes;
    // The last tag may lack its trailing blank: "01 0x 07" gives 1 and 7.
    for (int i = 0; i + 2 <= chaine.size(); i += 3) {
        const QChar a = chaine.at(i), b = chaine.at(i + 1);
        // isDigit also accepts digits of other scripts, whose codes less that of "0" would give a
        // wrong aspect code; hence the ASCII test.
        if (!a.isDigit() || !b.isDigit() || a.unicode() > 127 || b.unicode() > 127) continue;
        codes.push_back(int16_t((a.unicode() - u'0') * 10 + (b.unicode() - u'0')));
    }
    return codes;
}

// Rows come out in panel order. A row without a position for the technique, or not offered in this
// context, is left out; one offered but inactive is still returned, so that the caller can write
// its flag.
std::vector<EvenementOffert> EvenementsTechnique(int16_t t, const ContexteEvenements& c)
{
    std::vector<EvenementOffert> offerts;
    if (t < 1 || t > 5) return offerts;
    const bool tx = t == 3 || t == 5;
    const int16_t cc = c.commandeCarte;
    const bool lon = c.fichiers[0], lat = c.fichiers[1], dis = c.fichiers[2];
    // Most rows need a geocentric moving chart. With a heliocentric one only rows 0, 1, 6, 7 and
    // 14 can remain, and 0 and 14 also need a natal chart that is not heliocentric.
    const bool geo = !c.mobileHelio;
    for (int16_t ligne = 0; ligne < int16_t(kLignes.size()); ++ligne) {
        const int16_t position = kLignes[size_t(ligne)].positions[size_t(t - 1)];
        if (position == 0) continue;
        bool offert = false, active = false;
        switch (ligne) {
        case 0: offert = !c.natalHelio; active = tx || (lon && c.ongletNatal); break;
        case 1: offert = active = true; break;
        case 2: offert = geo && c.commandePrecedente != 405; active = tx || lon; break;
        case 3: offert = geo; active = tx || lon; break;
        case 4: offert = geo; active = !tx && cc != 408 && lat; break;
        case 5: offert = geo; active = !tx && cc != 408 && dis; break;
        case 6:
        case 7: offert = c.mobileHelio; active = !tx && cc != 408 && lon; break;
        case 8: offert = geo; active = !tx && cc != 408 && lon && c.fichierZonesRetrogrades; break;
        case 9: offert = geo && cc == 113; active = true; break;
        case 10:
        case 12: offert = geo; active = !tx && cc != 408 && lat; break;
        case 11: offert = geo; active = !tx && cc != 408 && lat && c.codeDemarrage != 114; break;
        case 13: offert = geo; active = cc == 113; break;
        case 14: offert = !c.natalHelio; active = cc == 113 || cc == 186; break;
        default: break;
        }
        if (!offert) continue;
        // Applied after the switch so that it overrides each row's own rule: under command 457
        // only row 1 can stay active.
        if (cc == 457 && ligne != 1) active = false;
        offerts.push_back({ligne, position, active, kLignes[size_t(ligne)].texte == 0});
    }
    return offerts;
}

int32_t TexteEvenement(int16_t ligne)
{
    return ligne >= 0 && ligne < int16_t(kLignes.size()) ? kLignes[size_t(ligne)].texte : 0;
}

}  // namespace DAT1
