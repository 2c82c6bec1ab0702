// Rulership and dignity schemes: domicile, exaltation, triplicity, face and term rulers, the
// dignity list of a longitude and the cosmic state of a planet.
//
// The scheme strings of the options are decoded into TablesCourantes, kept until one of the
// strings or the options read with them changes. A QString copy shares its buffer with the
// option while neither is written, so an unchanged option is recognised by its buffer address
// and length alone: any write to the option detaches it from the cached copy.

#include "techniques/ReglesTraditionnelles.h"

#include "core/CartesSlots.h"
#include "core/FC.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "options/GestionOptionsNoms.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"

#include <QStringList>
#include <cmath>
#include <vector>

namespace I8 {

namespace {


// ---- Scheme strings ----
struct SchemaDomicile {
    // Twelve two-character fields, one for each sign in zodiac order, in the format Champ decodes.
    // Both strings end up in OptStr 27 and 28, so they must keep 24 characters.
    const char* premier;
    const char* second;
};

// Domicile schemes -2 .. 5 (index + 2); schemes 4 and 5 carry Vulcan (93) and the Earth (48).
const SchemaDomicile kDomiciles[8] = {
    {"050000020103040006000700", "000403000000000500070006"},
    {"050403020103040506070706", "000000000000000000000000"},
    {"050403020103041006070809", "000000000000000500000706"},
    {"050403020112001006070809", "100012000003040509080706"},
    {"050403020103040506070806", "....................07.."},
    {"050403020103040506070806", "........................"},
    {"039304090102080548070610", "........................"},
    {"089348090106070305040210", "........................"},
};

// One string per scheme: four elements of three fields each, in the order day ruler, night ruler,
// common ruler. Scheme 0 starts 01 06 07, so element 0 has points 0, 5 and 6.
const char* const kTriplicites[4] = {"010607040205070306040205", "010605040207070306040205",
                                     "010506030704070403060205", "010607040205070306040502"};

// Thirty-six fields, three decans per sign, padded with a blank instead of a zero; Champ trims the
// blank before converting.
const char* const kDecans[2] = {
    " 5 1 6 4 3 7 3 4 7 2 5 6 1 6 5 3 7 4 4 7 3 5 6 2 6 5 1 7 4 3 7 3 4 6 2 5",
    " 5 1 4 3 2 7 6 5 1 4 3 2 7 6 5 1 4 3 2 7 6 5 1 4 3 2 7 6 5 1 4 3 2 7 6 5"};

// A two-character field: point + 1, "00", ".." or blanks for none.
int16_t Champ(const QString& s, int index, int largeur = 2)
{
    // Text that is not a number leaves ok false, while "00" converts but fails n >= 1; both give
    // -1. A field past the end of the string is empty and gives -1 too. "05" gives point 4 and
    // "93" gives 92.
    bool ok = false;
    const int n = s.mid(index * largeur, largeur).trimmed().toInt(&ok);
    return ok && n >= 1 ? int16_t(n - 1) : int16_t(-1);
}

// A one-character table: a digit d the point d - 1 ("0" none), A Pluto, B Vulcan, C the Earth.
int16_t Caractere(const char* table, int signe)
{
    // No bounds check here: signe must already be 0..11, which MaitresDuSigne ensures with
    // Modulo12.
    const char c = table[signe];
    if (c >= '1' && c <= '9') return int16_t(c - '1');
    if (c == 'A') return 9;
    if (c == 'B') return 92;
    if (c == 'C') return 47;
    return -1;
}

// ---- Decoded tables of the options, cached ----
struct Cle {
    const QChar* donnees = nullptr;
    qsizetype taille = -1;
};

// Holding the copies does more than record the last text: it keeps each buffer allocated, so its
// address cannot be reused by another string and mistaken for an unchanged option.
struct TablesCourantes {
    std::array<QString, 6> copies;   // OptStr 23, 24, 25, 27, 28, 29 as decoded
    std::array<Paire, 12> domicile{};
    std::array<Paire, 12> exaltation{};
    std::array<std::array<int16_t, 3>, 4> triplicites{};
    std::array<int16_t, 36> decans{};
    bool valide = false;
};

// The order fixes what each entry of `copies` means, and Tables names them by position:
// triplicities, decans, second exaltation rulers, first and second domicile rulers, first
// exaltation rulers. Reordering this list means changing those names as well.
constexpr int kOptionsSchemas[6] = {23, 24, 25, 27, 28, 29};

// Returns a reference to one static object that is rewritten in place on the next option change,
// so callers take the values they need at once and do not hold the reference across a change of
// scheme.
TablesCourantes& Tables()
{
    static TablesCourantes t;
    bool change = !t.valide;
    for (int i = 0; i < 6 && !change; ++i) {
        const QString& o = OptStr[size_t(kOptionsSchemas[i])];
        // Going through constData on a const reference matters: a writable access would detach the
        // shared buffer, and the addresses would then differ although the text had not changed.
        change = o.constData() != t.copies[size_t(i)].constData() || o.size() != t.copies[size_t(i)].size();
    }
    if (!change) return t;
    // The scan above stops at the first difference, so which other strings changed is unknown; all
    // six are copied and decoded again.
    for (int i = 0; i < 6; ++i) t.copies[size_t(i)] = OptStr[size_t(kOptionsSchemas[i])];
    const QString &trip = t.copies[0], &dec = t.copies[1], &exa2 = t.copies[2], &dom1 = t.copies[3],
                  &dom2 = t.copies[4], &exa1 = t.copies[5];
    for (int s = 0; s < 12; ++s) {
        t.domicile[size_t(s)] = {Champ(dom1, s), Champ(dom2, s)};
        t.exaltation[size_t(s)] = {Champ(exa1, s), Champ(exa2, s)};
    }
    // Fields run element by element: the night ruler (k = 1) of element 1 is field 4, characters 8
    // and 9.
    for (int e = 0; e < 4; ++e)
        for (int k = 0; k < 3; ++k) t.triplicites[size_t(e)][size_t(k)] = Champ(trip, 3 * e + k);
    for (int d = 0; d < 36; ++d) t.decans[size_t(d)] = Champ(dec, d);
    t.valide = true;
    return t;
}


// The remainder of a negative number is negative in C++, hence the second step: -4 gives -4, then
// 8.
int16_t Modulo12(int n) { return int16_t(((n % 12) + 12) % 12); }

// ---- Term systems, decoded once ----
struct Termes {
    // Parallel to maitres: entry i of both vectors describes the same term, counted from the start
    // of the zodiac.
    std::vector<int16_t> largeurs;   // degrees
    std::vector<int16_t> maitres;    // point numbers
};
struct SystemeTermes {
    Termes jour;
    Termes nuit;
};

// Overwrites in place from a position counted from 1, keeping the length so that later terms stay
// aligned. The string is taken by value, so the caller's stays intact: Remplacer(m1, 14, "64")
// changes characters 14 and 15 of the copy only.
QString Remplacer(QString s, int premier, const QString& par) { return s.replace(premier - 1, par.size(), par); }

// Expands two patterns to `nombre` terms, each repeated from its start when it runs out. "68754"
// adds up to 30 degrees, so 60 terms repeat the same five widths in all twelve signs. Neither
// pattern may be empty, since its length is the divisor.
Termes Decoder(const QString& largeurs, const QString& maitres, int nombre)
{
    Termes t;
    for (int i = 0; i < nombre; ++i) {
        const QChar w = largeurs[i % largeurs.size()], m = maitres[i % maitres.size()];
        // Widths are hexadecimal digits so that a term of ten degrees or more still fits one
        // character: A is 10, C is 12.
        t.largeurs.push_back(int16_t(QString(w).toInt(nullptr, 16)));
        // These digits are point numbers as they stand, without the + 1 used in the option fields
        // and in Caractere.
        t.maitres.push_back(int16_t(m.digitValue()));
    }
    return t;
}

const std::array<SystemeTermes, 9>& SystemesTermes()
{
    // Built on the first call and constant afterwards; the index is the number returned by
    // SystemeTermesConnu.
    static const std::array<SystemeTermes, 9> systemes = [] {
        const QString l0 = QStringLiteral("66855868536657676674657667A4726877274856C54547784476755C4392");
        const QString m0 = QStringLiteral("532463256425346432565362423546625344325653264253642354635246");
        const QString l1 = QStringLiteral("687548774476764677736766576566658566876386565667656685586664");
        const QString m1 = QStringLiteral("532463256425346452366235423564635244532653264325466235435246");
        const QString m1b = Remplacer(m1, 14, QStringLiteral("64"));
        const QString l5 = QStringLiteral("687548772676764677736766576566655866786386565667656685586655");
        const QString m5 = QStringLiteral("532463256425346452365263423564632544352653264325466235435246");
        std::array<SystemeTermes, 9> r;
        // For systems that ignore day and night, both halves receive the same table, so
        // MaitreDuTerme needs no special case.
        auto un = [](Termes t) { return SystemeTermes{t, t}; };
        r[0] = un(Decoder(l0, m0, 60));
        r[1] = un(Decoder(l1, m1, 60));
        // Characters 11 to 15 are the five terms of the third sign; the replacement also adds up
        // to 30, which leaves the following signs where they were.
        r[2] = un(Decoder(Remplacer(l1, 11, QStringLiteral("77745")), m1b, 60));
        r[3] = un(Decoder(QStringLiteral("68754"), m1b, 60));
        r[4] = un(Decoder(QStringLiteral("5587557855"), QStringLiteral("4652332564"), 60));
        r[5] = un(Decoder(l5, m5, 60));
        r[6] = {Decoder(QStringLiteral("87654"), QStringLiteral("53624362456245345362"), 60),
                Decoder(QStringLiteral("87654"), QStringLiteral("53264326452645345326"), 60)};
        r[7] = un(Decoder(QStringLiteral("66666"), m0, 60));
        // Seven terms per sign instead of five, hence 84; the 28-character patterns cover four
        // signs and repeat three times.
        r[8] = {Decoder(QStringLiteral("3554445544453544535545355444"),
                        QStringLiteral("0531624316240562405314053162"), 84),
                Decoder(QStringLiteral("5345445454455344553455534544"),
                        QStringLiteral("5013264132645026450134501326"), 84)};
        return r;
    }();
    return systemes;
}

}  // namespace

// ---- Choosing a scheme ----

void ChoisirMaitrises(int16_t schema)
{
    // The accepted range, shifted by 2, is exactly the index range of the two tables below;
    // anything else leaves the options untouched.
    if (schema < -2 || schema > 5) return;
    const SchemaDomicile& d = kDomiciles[schema + 2];
    OptStr[27] = QString::fromLatin1(d.premier);
    OptStr[28] = QString::fromLatin1(d.second);
    // -99 marks the schemes, -2 and 2, that leave OptInt 111 as it is. The others store their own
    // code: scheme 3 stores 10, scheme 4 stores 7.
    static constexpr int16_t kOption[8] = {-99, -1, 0, 1, -99, 10, 7, 8};
    if (kOption[schema + 2] != -99) OptInt[111] = kOption[schema + 2];
    // Puts the detriment back on the opposite sign; a value of 1 makes MaitresDuSigne use the
    // mirrored sign instead.
    OptInt[149] = 0;
}

void ChoisirExaltations(int16_t schema)
{
    if (schema == 0) {
        OptStr[29] = QStringLiteral("0102..06..0307....05..04");
        OptStr[25] = QString(24, u'.').leftJustified(47, u' ');   // stored at the width the options keep
    } else if (schema == 2) {
        // Compared with scheme 0, sign 7 gains point 7, and sign 3 gains point 8 as second ruler
        // beside point 5.
        OptStr[29] = QStringLiteral("0102..06..030708..05..04");
        OptStr[25] = QStringLiteral("......09................").leftJustified(47, u' ');
    } else {
        return;
    }
    OptInt[148] = schema;
}

void ChoisirTriplicites(int16_t schema)
{
    if (schema < 0 || schema > 3) return;
    OptStr[23] = QString::fromLatin1(kTriplicites[schema]);
    OptInt[110] = schema;
}

void ChoisirDecans(int16_t schema)
{
    if (schema < 0 || schema > 1) return;
    OptStr[24] = QString::fromLatin1(kDecans[schema]);
    OptInt[109] = schema;
}

// ---- Rulers ----

Paire MaitresDuSigne(int16_t genre, int16_t signe, double longitude)
{
    // SigneDeLongitude applies the southern inversion itself, so the six signs are added only to a
    // sign given directly; adding them in both cases would cancel the inversion.
    int s = signe == kSansSigne ? SigneDeLongitude(longitude) : signe + (Inverse() ? 6 : 0);
    // These kinds read the detriment by looking up another sign: the opposite one, or with OptInt
    // 149 at 1 the mirrored one. From sign 2 that is sign 8 or sign 9.
    if (genre == 0 || genre == 2 || genre == 4 || genre == 6) s = OptInt[149] == 1 ? 11 - s : s + 6;
    s = Modulo12(s);
    // Kinds listed here use fixed tables and ignore the option strings; the rest, 0 and 27
    // included, go on to the option tables. In sign 0, kind 1 reads '5', point 4, while kind 2
    // moves to sign 6 and reads '4', point 3.
    switch (genre) {
    case 1: case 2: return {Caractere("543213456776", s), -1};
    case 3: case 4: return {Caractere("5432134A6789", s), -1};
    case 5: case 6: return {Caractere("5432134A6789", s), Caractere("000000050076", s)};
    case 7: return {Caractere("3B491285C76A", s), -1};
    case 8: return {Caractere("8BC91673542A", s), -1};
    case 9: return {Caractere("5432134A6789", s), Caractere("000000050000", s)};
    default: break;
    }
    Paire p = Tables().domicile[size_t(s)];
    // A sign ruled only through the second string has its ruler moved up, so a caller reading
    // `premier` alone still finds it. Scheme -2 does this in sign 1: "00" and "04" become point 3
    // and none.
    if (p.premier < 0) p = {p.second, -1};
    return p;
}

int16_t MaitreDuSigne(int16_t signe)
{
    // Reads the first string alone: neither the second ruler nor the southern inversion comes into
    // play, unlike in MaitresDuSigne.
    int16_t m = Tables().domicile[size_t(Modulo12(signe))].premier;
    if (OptInt[213] == 1) {
        if (m == 2) m = 3;
        else if (m == 3) m = 2;
    }
    return m;
}

int16_t ChiffreTable(int16_t signe)
{
    // Digits are point numbers directly, so sign 7 gives 9.
    static constexpr char kModernes[] = "432102395678";
    return int16_t(kModernes[Modulo12(signe)] - '0');
}

Paire MaitresExaltation(int16_t genre, double longitude)
{
    int s = SigneDeLongitude(longitude);
    // Kinds 5 and 7 give the fall, the exaltation ruler of the opposite sign. OptInt 149 has no
    // effect here.
    if (genre == 5 || genre == 7) s += 6;
    s = Modulo12(s);
    // Fixed table with a single ruler, digits being point + 1: sign 0 with kind 7 moves to sign 6,
    // reads '7' and gives point 6.
    if (genre == 6 || genre == 7) {
        static constexpr char kClassiques[] = "12.6.37..5.4";
        const char c = kClassiques[s];
        return {c == '.' ? int16_t(-1) : int16_t(c - '1'), -1};
    }
    return Tables().exaltation[size_t(s)];
}

void MaitresTriplicite(double longitude, int16_t methode, int16_t& premier, int16_t& second, int16_t& troisieme)
{
    // Signs four apart share an element: 1, 5 and 9 all give element 1.
    const int element = SigneDeLongitude(longitude) % 4;
    const auto& t = Tables().triplicites[size_t(element)];
    int16_t jour = t[0], nuit = t[1];
    const int16_t commun = t[2];
    // After the swap `jour` holds the ruler of the current sect, day or night, and `nuit` that of
    // the other; the common ruler does not depend on the sect.
    if (!EstAuDessusHorizon(0)) std::swap(jour, nuit);
    // Method 2 puts the common ruler in second place, which is why TexteDigniteEntree names entry
    // 3 differently for that method. All three outputs are written in each case, so no earlier
    // value survives.
    switch (methode) {
    case 0: premier = jour; second = -1; troisieme = -1; break;
    case 2: premier = jour; second = commun; troisieme = -1; break;
    default: premier = jour; second = nuit; troisieme = commun; break;
    }
}

int16_t MaitreDuDecan(double longitude, int16_t schema)
{
    if (Inverse()) longitude += FC::Pi;
    // Ten-degree slices counted round the whole circle: 47.3 degrees gives decan 4, the middle one
    // of sign 1. The remainder keeps the index inside the 36 entries.
    const int decan = int(Vb::Int(FC::Normaliser360(longitude / kDegre) / 10.0)) % 36;
    // Schemes 0 and 1 read the built-in strings whatever the option holds; other values, such as
    // the -1 of CalculerDignites, select the option table.
    if (schema == 0 || schema == 1) return Champ(QString::fromLatin1(kDecans[schema]), decan);
    return Tables().decans[size_t(decan)];
}

// Maps every input to an index 0..8, so MaitreDuTerme can index the systems without a check; an
// unlisted code falls back to system 0.
int16_t SystemeTermesConnu(int16_t systeme)
{
    switch (systeme) {
    case 85: return 1;
    case 86: return 0;
    case 87: return 6;
    default: return systeme >= 0 && systeme <= 8 ? systeme : int16_t(0);
    }
}

int16_t MaitreDuTerme(bool inversion, double longitude, int16_t systeme, int32_t& debut, int32_t& fin)
{
    if (inversion && Inverse()) longitude += FC::Pi;
    const int16_t sys = SystemeTermesConnu(systeme);
    const SystemeTermes& st = SystemesTermes()[size_t(sys)];
    const Termes& t = (sys == 6 || sys == 8) && !EstThemeDiurne(SlotCourant) ? st.nuit : st.jour;
    // The tiny shift puts a longitude that radians have brought just below a boundary into the
    // term that starts there.
    const double x = FC::Normaliser360(longitude / kDegre) + 1e-10;
    int32_t d = 0, f = 0;
    size_t n = 0;
    // A term includes its start and excludes its end. With system 3, 7 degrees passes the first
    // term (0 to 6) and stops in the second: debut 6, fin 14, ruler 3. The size test ends the walk
    // even if x is below no boundary.
    while (!(x < f) && n < t.largeurs.size()) {
        d = f;
        f += t.largeurs[n];
        ++n;
    }
    debut = d;
    fin = f;
    return n == 0 ? int16_t(-1) : t.maitres[n - 1];
}

int16_t ChercherFinTerme(int16_t pas, int16_t maitre, double longitudeDegres, int16_t systeme, int32_t& debut,
                         int32_t& fin)
{
    // A step of 0 would never leave the term; two turns of the zodiac bound the walk.
    if (pas == 0) pas = 1;
    // A step of 5 degrees allows 146 steps, enough for two turns whatever the sign of the step.
    const int maximum = 720 / std::abs(int(pas)) + 2;
    double l = longitudeDegres;
    int16_t r = MaitreDuTerme(false, l * kDegre, systeme, debut, fin);
    // Only the ruler is compared, so neighbouring terms with the same ruler are crossed as one. If
    // no other ruler turns up before a limit is reached, the result is still `maitre`.
    for (int i = 0; r == maitre && debut < 360 && i < maximum; ++i) {
        l += pas;
        r = MaitreDuTerme(false, l * kDegre, systeme, debut, fin);
        // Past 360 degrees MaitreDuTerme starts again at 0. Shifting both bounds keeps them
        // increasing along the walk, for example 360 to 366 rather than 0 to 6, and lets the debut
        // < 360 test end it.
        if (l > 320 && debut == 0) {
            debut += 360;
            fin += 360;
        }
    }
    return r;
}

// ---- Dignity list ----

int16_t CalculerDignites(int16_t genre, double longitude)
{
    // Kind 1 normally means the fixed classical tables; with start code 241 it is turned into 27,
    // which reads the option tables.
    const bool classiques = genre == 1 && CodeDemarrage != 241;
    // The result goes into the shared list that EstDansDignites reads, so it describes the last
    // longitude computed. Entries 0 to 6 are dignities; 7, 8 and 10 hold debilities, and 9 the
    // second domicile ruler.
    Dignites& d = DignitesLongitude;
    const Paire dom = MaitresDuSigne(classiques ? int16_t(1) : (genre == 1 ? int16_t(27) : genre), kSansSigne,
                                     longitude);
    d[0] = dom.premier;
    d[9] = dom.second;
    const Paire exil = MaitresDuSigne(classiques ? int16_t(2) : int16_t(0), kSansSigne, longitude);
    d[7] = exil.premier;
    d[10] = exil.second;
    d[1] = MaitresExaltation(classiques ? int16_t(6) : int16_t(29), longitude).premier;
    d[8] = MaitresExaltation(classiques ? int16_t(7) : int16_t(5), longitude).premier;
    MaitresTriplicite(longitude, OptInt[112], d[2], d[3], d[4]);
    int32_t debut = 0, fin = 0;
    // The bounds are required by the signature but not used here; only the ruler is kept.
    d[5] = MaitreDuTerme(true, longitude, OptInt[64], debut, fin);
    d[6] = MaitreDuDecan(longitude, -1);
    return d[6];
}

bool EstDansDignites(int16_t point)
{
    // Empty entries hold -1, so a negative point would otherwise match them.
    if (point < 0) return false;
    for (int i = 0; i <= 6; ++i)
        if (DignitesLongitude[size_t(i)] == point) return true;
    return false;
}

bool EstDansPaire(int16_t point, const Paire& paire)
{
    return point >= 0 && (paire.premier == point || paire.second == point);
}

bool TesterDignite(int16_t test, int16_t point, double longitude)
{
    switch (test) {
    // This case calls EtatCosmique, which calls back with tests 2 to 5 only, so the recursion
    // stops there.
    case 1: return EtatCosmique(point, longitude) == 269;
    case 2: return EstDansPaire(point, MaitresDuSigne(27, kSansSigne, longitude));
    case 3: return EstDansPaire(point, MaitresExaltation(29, longitude));
    case 4: return EstDansPaire(point, MaitresDuSigne(0, kSansSigne, longitude));
    case 5: return EstDansPaire(point, MaitresExaltation(5, longitude));
    default: return false;
    }
}

int16_t EtatCosmique(int16_t point, double longitude)
{
    // The first match wins, domicile before exaltation: with domicile scheme 0 and exaltation
    // scheme 0, point 2 in sign 5 satisfies both and gets 265, not 266. No match gives 269.
    for (int16_t t = 2; t <= 5; ++t)
        if (TesterDignite(t, point, longitude)) return int16_t(263 + t);
    return 269;
}

bool EstDebilite(int16_t point, double longitude)
{
    // Asks both debility tests directly, because EtatCosmique would report a domicile or an
    // exaltation first and hide a debility of the same point.
    return TesterDignite(4, point, longitude) || TesterDignite(5, point, longitude);
}

int32_t TexteDignite(int16_t genre)
{
    // The number is left where the naming services leave theirs; a kind without a name leaves it
    // as it was.
    static constexpr int32_t kTextes[12] = {3329, 1508, 3230, 3231, 3229, 3233, 3232, 1509, 1510, 3329, 1509, 2059};
    if (genre >= 0 && genre <= 11) NumeroTexteNom = kTextes[genre];
    return NumeroTexteNom;
}

int32_t TexteDigniteEntree(int16_t rang, bool diurne)
{
    if (rang != 2 && rang != 3) return TexteDignite(rang);
    // Entry 2 is the sect's ruler; entry 3 the other sect's, or the participating ruler when the
    // method takes the sect's ruler with the participating one.
    if (rang == 3 && OptInt[112] == 2) return TexteDignite(4);
    // By day entries 2 and 3 keep their own names; by night they are exchanged, matching the swap
    // in MaitresTriplicite.
    return TexteDignite((rang == 2) == diurne ? 2 : 3);
}

// ---- Repair of damaged tables ----

namespace {

// A field names a chart point (1..47 for the points 0..46) or one of the esoteric bodies, the Earth
// (48) and Vulcan (93); a scheme of the user's own may name any of them.
bool CorpsConnu(int n) { return (n >= 1 && n <= 47) || n == 48 || n == 93; }

// 24 two-character fields, each a body or none; `unAuMoins`: some field must name a body.
bool TableSignesSaine(const QString& texte, bool unAuMoins)
{
    // The validation of the options pads some strings with blanks past their 24 characters.
    if (texte.size() < 24 || !texte.mid(24).trimmed().isEmpty()) return false;
    // Only the first 24 characters hold fields; the test above has already made sure that the rest
    // is blank.
    const QString s = texte.left(24);
    bool un = false;
    for (int i = 0; i < 12; ++i) {
        const QString f = s.mid(2 * i, 2);
        if (f == QStringLiteral("..") || f == QStringLiteral("00") || f == QStringLiteral("  ")) continue;
        bool ok = false;
        const int n = f.trimmed().toInt(&ok);
        if (!ok || !CorpsConnu(n)) return false;
        un = true;
    }
    // A second-ruler table may name nobody, a first-ruler table may not.
    return un || !unAuMoins;
}

// Stricter than TableSignesSaine: the length must be exact and every field must name a body, since
// triplicity and decan tables have no empty places.
bool TableChampsSaine(const QString& s, int nombre)
{
    if (s.size() != 2 * nombre) return false;
    for (int i = 0; i < nombre; ++i) {
        bool ok = false;
        const int n = s.mid(2 * i, 2).trimmed().toInt(&ok);
        if (!ok || !CorpsConnu(n)) return false;
    }
    return true;
}

}  // namespace

QString ReparerTablesMaitrises()
{
    QStringList reparees;
    // The two strings of a scheme belong together, so one bad string replaces both. The choosing
    // functions also set the matching option numbers, which keeps numbers and strings in
    // agreement.
    if (!TableSignesSaine(OptStr[27], true) || !TableSignesSaine(OptStr[28], false)) {
        ChoisirMaitrises(0);
        reparees << Ressources::Texte(8301);
    }
    if (!TableSignesSaine(OptStr[29], true) || !TableSignesSaine(OptStr[25], false)) {
        ChoisirExaltations(0);
        reparees << Ressources::Texte(8302);
    }
    if (!TableChampsSaine(OptStr[23], 12)) {
        ChoisirTriplicites(3);
        reparees << Ressources::Texte(8303);
    }
    if (!TableChampsSaine(OptStr[24], 36)) {
        ChoisirDecans(1);
        reparees << Ressources::Texte(8304);
    }
    // An empty result tells the caller that nothing was replaced.
    if (reparees.isEmpty()) return QString();
    return Ressources::Texte(8300) + u' ' + reparees.join(QStringLiteral(", ")) + u'.';
}

// ---- Rulers of points and dispositors ----

Paire MaitresDuSigneEnPoints(int16_t genre, int16_t signe, double longitude)
{
    // The Earth and Vulcan are chart points only as an extra point carrying their code.
    const auto enPoint = [](int16_t r) { return r > 46 ? Voisin::ChercherPoint(-17, r, 10, 0) : r; };
    const Paire p = MaitresDuSigne(genre, signe, longitude);
    return {enPoint(p.premier), enPoint(p.second)};
}

// The fixed width lets lists be read by position without separators: 7 becomes "007". Callers
// leave out -1 beforehand.
QString Format3Chiffres(int16_t n) { return QStringLiteral("%1").arg(int(n), 3, 10, QLatin1Char('0')); }

namespace {

bool PointMontre(int16_t p) { return FC::PointSelectionne(true, SlotCourant, p, 1); }

}  // namespace

void ListerPlanetesMaitresses(int16_t genre)
{
    MaitresPoints.fill(QString());
    const size_t s = size_t(SlotCourant & 3);
    for (int16_t p = 0; p <= 46; ++p) {
        const double l = LongitudePoint[s][size_t(p)];
        // A point that is hidden or has no longitude keeps the empty string set above, which
        // LireTable3Chiffres reads as 0.
        if (!PointMontre(p) || l >= kSansValeur) continue;
        const Paire r = MaitresDuSigneEnPoints(genre, kSansSigne, l);
        for (int16_t m : {r.premier, r.second})
            if (m != -1) MaitresPoints[size_t(p)] += Format3Chiffres(m);
    }
}

void ConstruireDispositeurs(int16_t genre)
{
    std::array<Paire, 12> maitres{};
    // With the sign given, the longitude argument is not read; working out the twelve pairs once
    // avoids repeating it for each point.
    for (int16_t i = 0; i < 12; ++i) maitres[size_t(i)] = MaitresDuSigne(genre, i, 0);
    DispositeursPoints.fill(QString());
    for (int16_t p = 0; p <= 46; ++p) {
        if (!PointMontre(p)) continue;
        // Collects the shown points standing in the signs that p rules. SignesPoints must already
        // hold the signs of the current chart.
        QString& liste = DispositeursPoints[size_t(p)];
        for (int16_t i = 0; i < 12; ++i) {
            const Paire& m = maitres[size_t(i)];
            for (int16_t r : {m.premier, m.second}) {
                if (r == -1 || r != p) continue;
                for (int16_t c = 0; c <= 46; ++c) {
                    if (!PointMontre(c) || SignesPoints[size_t(c)] != i) continue;
                    const QString code = Format3Chiffres(c);
                    // Codes of three digits: look at whole codes only.
                    bool present = false;
                    // A plain text search could match across two codes: "001002" contains "010"
                    // although point 10 is not listed. Duplicates can arise when p is both first
                    // and second ruler of a sign.
                    for (qsizetype k = 0; k + 3 <= liste.size() && !present; k += 3) present = liste.mid(k, 3) == code;
                    if (!present) liste += code;
                }
            }
        }
    }
}

int16_t NiveauDispositeur(int16_t genre, int16_t a, int16_t& d)
{
    d = -1;
    if (a < 0 || a >= kNombrePoints) return 0;
    const size_t s = size_t(SlotCourant & 3);
    const Paire r = MaitresDuSigne(genre, kSansSigne, LongitudePoint[s][size_t(a)]);
    // Level 1: the point rules its own sign and is its own dispositor.
    if (a == r.premier || a == r.second) {
        d = a;
        return 1;
    }
    for (int16_t m : {r.premier, r.second}) {
        if (m < 0 || m >= kNombrePoints) continue;
        // Level 2 is mutual: a's ruler m stands in a sign ruled by a. This return test uses kind 1
        // whatever `genre` is. With kind 1, point 4 in sign 1 and point 3 in sign 0 give level 2
        // and d = 3.
        const Paire classiques = MaitresDuSigne(1, kSansSigne, LongitudePoint[s][size_t(m)]);
        if (a == classiques.premier || a == classiques.second) {
            d = m;
            return 2;
        }
    }
    return 0;
}

int16_t LireTable3Chiffres(int16_t point, int16_t n)
{
    // Entries are counted from 1, so n = 2 reads characters 3 to 5. A missing entry gives 0, the
    // same value as the code "000" of point 0.
    if (point < 0 || point > 46 || n < 1) return 0;
    const QString& t = MaitresPoints[size_t(point)];
    const qsizetype debut = qsizetype(3) * (n - 1);
    if (debut + 3 > t.size()) return 0;
    return int16_t(t.mid(debut, 3).toInt());
}

}  // namespace I8
