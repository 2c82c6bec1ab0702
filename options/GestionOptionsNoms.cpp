/*
 * Turns the numeric codes of signs, points, aspects, houses, zodiacs and calculation methods into
 * the texts, glyphs and colours shown to the user, and finds a few codes again from their texts.
 * Point and sign names pass through two shared tables, NomsPoints and AbrevsPoints, where index 0
 * is the blank entry, 1 to 12 the signs and 13 + p point p; InitNomsZodiaque has to fill them
 * before the naming functions read them. The results depend on live options, the current chart
 * slot and the drawing type, so the same code can give another text later. Several functions also
 * answer through globals: NumeroTexteNom, GenreAspect, AngleAspectCourant and AspectCourant are
 * set on the way and may be read after the call.
 */
#include "options/GestionOptionsNoms.h"

#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "core/EntierSur.h"
#include "core/Vb.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Orbes.h"

#include <cmath>

namespace GestionOptions {

namespace {

using Ressources::Texte;
using Ressources::TextePartie;

// Indexes run from 0 to 68, that is 13 + 55 for the last point. An index outside gives an empty
// text, so callers can pass 13 + p without checking p first.
QString Nom(int i) { return i >= 0 && i <= 68 ? NomsPoints[i] : QString(); }
QString Abrev(int i) { return i >= 0 && i <= 68 ? AbrevsPoints[i] : QString(); }
int16_t Slot() { return Voisin::SlotCourantCarte(); }
bool Heliocentrique() { return CentreSlot[Slot()] == 1 || CentreSlot[Slot()] == 3; }
bool EstCadran() { return Voisin::EstDessinCadran(TypeDessinCarte); }

// Cuts spaces on the right and keeps those on the left, which trimmed() would remove as well.
QString RognerDroite(const QString& s)
{
    int n = s.size();
    while (n > 0 && s[n - 1] == u' ') --n;
    return s.left(n);
}

// ---- The point-code table ----

struct FormesCode {
    int32_t numero = 0;      // the text number (0: the code has none)
    QString suffixe;         // appended to both forms
    int16_t variante = 0;    // 1..4: the variant word and letter of codes 85 to 90
};

// Maps a point code to its text number. Runs of consecutive codes are computed (code 41 gives 3188
// + 41 - 39 = 3190, and code 73 gives the same 3190), the others come from the switch. Codes 12,
// 18 and 26 to 29 depend on options or on the start code, so a result must not be kept across a
// change of these. A code in neither place keeps numero 0, which TextesNomPoint takes as "no
// name".
FormesCode FormesDuCode(int16_t c)
{
    FormesCode f;
    auto n = [&f](int32_t v) { f.numero = v; };
    if (c >= 0 && c <= 9) n(2936 + c);
    else if (c >= 39 && c <= 46) n(3188 + c - 39);
    else if (c >= 71 && c <= 78) n(3188 + c - 71);
    else if (c >= 48 && c <= 55) n(1032 + c - 48);
    else if (c >= 94 && c <= 99) n(4228 + c - 94);
    else if (c >= 122 && c <= 131) n(1015);
    else if (c >= 176 && c <= 183) n(5020 + c - 176);
    else {
        switch (c) {
        case 10: n(1017); break;
        case 11: n(1018); break;
        case 12: n(OptInt[54] == 0 ? 1012 : 1013); break;
        case 13: n(1023); break;
        case 14: n(1014); break;
        case 15: n(1029); break;
        case 16: n(1016); break;
        case 17: case 60: n(3628); break;
        case 18: n(OptInt[55] == 3 ? 3408 : 1031); break;
        case 19: n(1024); break;
        case 20: n(1026); break;
        case 21: n(1025); break;
        case 22: n(1027); break;
        case 24: n(1015); f.suffixe = QStringLiteral(" 1"); break;
        case 25: n(1015); f.suffixe = QStringLiteral(" 2"); break;
        case 26: n(CodeDemarrage == 354 ? 1019 : 5452); break;
        case 27: n(CodeDemarrage == 354 ? 1020 : 5346); break;
        case 28: n(CodeDemarrage == 354 ? 1021 : 5345); break;
        case 29: n(CodeDemarrage == 354 ? 1022 : 5347); break;
        case 30: case 170: n(3373); break;
        case 31: case 172: n(3375); break;
        case 32: case 65: n(3369); break;
        case 33: case 62: n(3367); break;
        case 34: n(3371); break;
        case 35: case 67: n(3436); break;
        case 36: case 68: n(3438); break;
        case 37: n(3622); break;
        case 38: n(3624); break;
        case 47: n(1041); break;
        case 57: n(1022); break;
        case 58: n(5204); break;
        case 59: n(5201); break;
        case 61: n(5034); break;
        case 63: n(4455); break;
        case 64: n(4414); break;
        case 66: n(4398); break;
        case 69: n(4268); break;
        case 70: n(4269); break;
        case 79: n(1012); break;
        case 80: n(1013); break;
        case 81: n(1014); break;
        case 82: n(1029); break;
        case 83: n(1031); break;
        case 84: n(3408); break;
        case 85: n(1023); f.variante = 1; break;
        case 86: n(1023); f.variante = 2; break;
        case 87: n(3200); f.variante = 1; break;
        case 88: n(3200); f.variante = 2; break;
        case 89: n(3200); f.variante = 3; break;
        case 90: n(3200); f.variante = 4; break;
        case 91: n(3197); break;
        case 92: n(3187); break;
        case 93: n(3196); break;
        case 102: n(4647); break;
        case 103: n(4763); break;
        case 119: n(2936); break;
        case 120: n(2937); break;
        case 121: n(1016); break;
        case 160: n(4228); break;
        case 161: n(4229); break;
        case 162: n(4228); f.suffixe = QStringLiteral(" 2"); break;
        case 163: n(4229); f.suffixe = QStringLiteral(" 2"); break;
        case 164: n(4228); f.suffixe = QStringLiteral(" 3"); break;
        case 165: n(4229); f.suffixe = QStringLiteral(" 3"); break;
        case 166: n(1962); break;
        case 167: n(4666); break;
        case 168: n(4665); break;
        case 169: n(4675); break;
        case 171: n(4677); break;
        case 173: n(4678); break;
        case 174: n(5454); break;
        case 175: n(5019); break;
        case 184: n(5070); break;
        case 185: n(5192); break;
        case 186: n(5216); break;
        case 187: n(5223); break;
        case 188: n(5453); break;
        case 189: n(5455); break;
        case 190: n(5456); break;
        default: break;
        }
    }
    return f;
}

// Long (partie 1) and short (partie 2) form of a code from its table entry.
QString FormeDuCode(int16_t c, int16_t partie)
{
    const FormesCode f = FormesDuCode(c);
    QString t = TextePartie(f.numero, partie) + f.suffixe;
    // Code 86 has variant 2: its long form gets a space and part 2 of text 5460, its short form
    // gets part 2 of text 5461 directly attached.
    if (f.variante > 0) {
        if (partie == 1) t += u' ' + TextePartie(5460, f.variante);
        else t += TextePartie(5461, f.variante);
    }
    return t;
}

// ---- Number formats ----

}  // namespace

// Formats a number by a pattern such as "#0.0" or "000": each 0 is a digit that must appear, each
// # one that may be left out. The value is scaled to a whole number, rounded once, and its digits
// are then split around the point. With "000", 30 gives "030"; with "#0.0", 7.25 becomes 72.5,
// then 73, and gives "7.3".
QString FormatNombre(double valeur, const QString& format)
{
    const int point = format.indexOf(u'.');
    const QString entier = point < 0 ? format : format.left(point);
    const QString decimales = point < 0 ? QString() : format.mid(point + 1);
    const int minEntier = static_cast<int>(entier.count(u'0'));
    const int obligatoires = static_cast<int>(decimales.count(u'0'));
    const int total = static_cast<int>(decimales.size());
    const double echelle = std::pow(10.0, total);
    // Rounded half away from zero, with a guard against binary representation just below a half.
    double v = std::fabs(valeur) * echelle;
    // The guard grows with the value, as the binary error does. With two decimals 1.005 scales to
    // slightly less than 100.5; the guard lifts it over the half, so the result is 1.01 and not
    // 1.00.
    v = std::floor(v + 0.5 + 1e-9 * std::max(1.0, v));
    // The sign is decided after rounding: -0.04 under "#0.0" rounds to zero and is written "0.0",
    // without a minus.
    const bool negatif = valeur < 0 && v != 0;
    QString chiffres = QString::number(static_cast<qint64>(v));
    while (chiffres.size() <= total) chiffres.prepend(u'0');
    // The zeros put in front leave at least one digit before the decimals: 0.05 with two decimals
    // is 5, padded to "005", then split into "0" and "05".
    QString ent = chiffres.left(chiffres.size() - total);
    QString dec = chiffres.right(total);
    while (dec.size() > obligatoires && dec.endsWith(u'0')) dec.chop(1);
    while (ent.size() > 1 && ent.startsWith(u'0')) ent.remove(0, 1);
    // A pattern with no 0 before its point drops a lone zero, so "#.0" writes 0.5 as ".5".
    if (ent == QStringLiteral("0") && minEntier == 0) ent.clear();
    while (ent.size() < minEntier) ent.prepend(u'0');
    QString r = ent;
    // The point depends on the pattern and not on the digits left: "#0.#" writes 3 as "3.".
    if (point >= 0) r += u'.' + dec;
    return negatif ? u'-' + r : r;
}

namespace {

QString AngleEntierOuDecimal(double a, const QString& formatDecimal)
{
    // A whole angle is written without decimals whatever the pattern: 45 gives "45", while 22.5
    // under "#0.0" gives "22.5".
    return a == std::floor(a) ? FormatNombre(a, QStringLiteral("#0")) : FormatNombre(a, formatDecimal);
}

}  // namespace

// ==================== Signs ====================

TypTexteCouleur NomSigneCouleur(int16_t& k, int16_t s, int16_t f)
{
    // Here s counts the signs from 1, as the name tables do. Values of -99 and below mean "no
    // sign" and give an empty result.
    if (s <= -99) return {};
    if (ModeAffichage == 3) f = 2;
    bool marque = false;
    // The value -1 asks for the glyph, with the abbreviation as its replacement. Cleared flags
    // lead to the glyph branch below; when the font or the option rules the glyph out, `marque`
    // picks the abbreviation instead of the full name. It must be tested before the bits are read,
    // since -1 has all of them set.
    if (f == -1) { f = 0; marque = true; }
    // The form bits are 2 for the abbreviation, 4 for the name and 8 for the glyph; with neither
    // text form asked for, the glyph is assumed.
    bool abrev = f & 2, nom = f & 4, glyphe = f & 8;
    if (!abrev && !nom) glyphe = true;
    if (!AvecFonteSymboles) glyphe = false;
    // k is the index of the option that allows glyphs. Index 18 passes whatever its option holds;
    // 0, an index out of range or an option at 0 forbids the glyph, and the name takes its place
    // unless an abbreviation was asked for.
    const bool k0 = k == 0 || (k != 18 && (k < 0 || k > MaxOptInt || OptInt[k] == 0));
    if (k0) {
        glyphe = false;
        if (!abrev) nom = true;
    }
    const bool couleurSchema = k == 18 && OptCouleur[278] == 1;
    if (glyphe && !abrev && !nom) {
        // The symbol function counts signs from 0, hence s - 1, while the colour index 180 + s
        // keeps the count from 1.
        TypTexteCouleur r = Voisin::GetSymboleSigne(static_cast<int16_t>(s - 1));
        if (couleurSchema) r.Couleur = Voisin::CouleurElement(static_cast<int16_t>(180 + s));
        return r;
    }
    TypTexteCouleur r;
    r.Symbole = false;
    if (couleurSchema) r.Couleur = Voisin::CouleurElement(static_cast<int16_t>(180 + s));
    else r.Couleur = 180 + s >= 0 && 180 + s <= MaxOptCouleur ? OptCouleur[180 + s] : 0;
    if (marque) { abrev = true; nom = false; }
    if (!abrev && !nom) nom = true;
    static const char* const codes[12] = {"AR", "TA", "GE", "CE", "LE", "VI", "LI", "SC", "SG", "CP", "AQ", "PI"};
    QString t;
    // Quadrant drawings use the fixed two-letter codes, which NumeroSigneAbrev can read back; the
    // other drawings use the abbreviation table. If the name is asked for too, it follows after a
    // space.
    if (abrev) t = EstCadran() ? (s >= 1 && s <= 12 ? QString::fromLatin1(codes[s - 1]) : QString()) : Abrev(s);
    if (nom) {
        if (!t.isEmpty()) t += u' ';
        t += Nom(s);
    }
    // A glyph asked for together with a text form: the text form alone.
    r.Texte = t;
    return r;
}

// Counts the signs from 0, unlike NomSigneCouleur. Passing k = 0 rules the glyph out, so the
// result is a text; an asterisk marks a slot whose signs are inverted.
QString NomSigne(int16_t signe)
{
    int16_t k = 0;
    QString t = NomSigneCouleur(k, static_cast<int16_t>(signe + 1), 4).Texte;
    if (InversionSignesSlot[Slot()]) t += u'*';
    return t;
}

// Reads a two-letter quadrant code back into a sign counted from 0: "SG" gives 8. The comparison
// is exact, case included, and -99 means that no code matched.
int16_t NumeroSigneAbrev(const QString& texte)
{
    static const char* const codes[12] = {"AR", "TA", "GE", "CE", "LE", "VI", "LI", "SC", "SG", "CP", "AQ", "PI"};
    for (int16_t i = 0; i < 12; ++i)
        if (texte == QLatin1String(codes[i])) return i;
    return -99;
}

// ==================== Points ====================

int32_t TextesNomPoint(int16_t code, int16_t slot)
{
    // Looks up the text of a code and, when `slot` is 0 to 55, writes both its forms into entry 13
    // + slot. The code and the slot may differ, which is how one point can carry the names of
    // another. A negative slot leaves the tables alone, and so does a code without a text.
    const FormesCode f = FormesDuCode(code);
    // NumeroTexteNom follows the code in these two ranges alone; for other codes a caller that
    // needs the number takes the return value, as NomPointLong does.
    if ((code >= 39 && code <= 46) || (code >= 71 && code <= 78)) NumeroTexteNom = f.numero;
    if (slot >= 0 && f.numero != 0 && 13 + slot <= 68) {
        QString l = FormeDuCode(code, 1), c = FormeDuCode(code, 2);
        // The asterisk tells the user that these two names stand exchanged. It goes by the code
        // and not by the slot, so both of them get it under the option.
        if ((code == 2 || code == 3) && OptInt[213] == 1) { l += u'*'; c += u'*'; }
        NomsPoints[13 + slot] = l;
        AbrevsPoints[13 + slot] = c;
    }
    return f.numero;
}

// The exchange is its own inverse: applied twice, it gives the first code back. With the option
// off, codes pass unchanged.
int16_t EchangerMercureVenus(int16_t code)
{
    if (OptInt[213] != 1) return code;
    return code == 2 ? int16_t(3) : code == 3 ? int16_t(2) : code;
}

// Rewrites entries 15 and 16 alone, enough after a change of the exchange option. With the option
// on, point 2 is named from code 3 and point 3 from code 2; with it off, both get their own names
// back.
void InitNomsMercureVenus()
{
    for (const int16_t p : {int16_t(2), int16_t(3)}) TextesNomPoint(EchangerMercureVenus(p), p);
}

// Fills the two tables from the text resources. The choices made by FormesDuCode are frozen into
// the entries at that moment, so a change of language, start code or naming option shows in them
// when they are filled again.
void InitNomsZodiaque()
{
    NomsPoints[0] = Texte(1010);
    AbrevsPoints[0] = QStringLiteral(" . ");
    for (int s = 1; s <= 12; ++s) {
        NomsPoints[s] = TextePartie(2945 + s, 1);
        AbrevsPoints[s] = TextePartie(2945 + s, 2);
    }
    for (int16_t p = 0; p <= 55; ++p) {
        // Clearing comes first because TextesNomPoint writes nothing for a code without a text.
        // Point 23 is such a code: its entry 36 would otherwise keep whatever a call for codes 85
        // to 90 had put there.
        NomsPoints[13 + p].clear();
        AbrevsPoints[13 + p].clear();
        // With Mercury and Venus exchanged, point 2 carries the names of Venus and point 3 those
        // of Mercury (each marked "*"), as their glyphs do.
        TextesNomPoint(EchangerMercureVenus(p), p);
    }
}

namespace {

QString AbrevPointCourt(int16_t p, bool indiens)
{
    // Builds the short form in two layers: first from the point code, then, if a supplementary
    // point is registered under it, from that record, which replaces the first result in quadrant
    // drawings too.
    QString s;
    if (EstCadran()) {
        // Codes 100 and 101 are pairs and have no entry of their own. They are put together from
        // the entries of points 2 and 5, and of points 5 and 46.
        if (p == 100) s = Abrev(15) + u'/' + Abrev(18);
        else if (p == 101) s = Abrev(18) + u'/' + Abrev(59);
        else if (p >= 119 && p <= 121) s = AbrevPointEcho(Voisin::CodePointVersIndex(p));
        else if (p >= -13 && p <= 55) s = Abrev(13 + p).left(2);
    } else {
        // "@" stands for a code below the tables. Up to 55 the short form is read from the table;
        // higher codes are worked out directly by FormeDuCode.
        if (p < -13) s = QStringLiteral("@");
        else if (p <= 55) s = Abrev(13 + p);
        else s = FormeDuCode(p, 2);
        // Point 0 takes the abbreviation of point 47 (entry 60) in heliocentric slots, or under
        // command 403 when option 164 is 1. Points 12 and 18 read their options again here, so
        // their short forms follow a change even before the tables are refilled.
        if (p == 0 && (Heliocentrique() || (OptInt[164] == 1 && CommandeCarte == 403))) s = Abrev(60);
        else if (p == 1 && LuneParallaxeSlot[Slot()]) s = TextePartie(5034, 2);
        else if (p == 12) s = indiens ? Texte(1759).left(3) : TextePartie(OptInt[54] == 0 ? 1012 : 1013, 2);
        else if (p == 13 && indiens) s = Texte(1760).left(3);
        else if (p == 18) s = TextePartie(OptInt[55] == 3 ? 3408 : 1031, 2);
    }
    if (const PointSupplementaire* e = Voisin::PointSupplementaireDe(p)) {
        s = RognerDroite(e->NomCourt);
        // The short name of a record can be the name of a picture; its four-character extension is
        // cut off before display.
        if (s.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive)) s.chop(4);
        // Types 0 to 3 are composed of other points. Code2 and Code3 are added as abbreviations
        // when the caller has asked for it through CompleterAbrevComposes; -1 marks a component
        // that is not used.
        if (CompleterAbrevComposes && e->Type >= 0 && e->Type <= 3)
            for (const int16_t c : {e->Code2, e->Code3})
                if (c != -1) s += u' ' + Abrev(13 + c);
    }
    return s;
}

// The long form; `vider` is set when the text built before it is to be dropped.
QString NomPointLong(int16_t p, bool indiens, bool& vider)
{
    vider = false;
    // "@" remains for codes below -13. The special codes are tested before the general table
    // range, because -1 and -4 would otherwise read entries 12 and 9, which belong to signs.
    QString l = QStringLiteral("@");
    if (p == -1) l = Texte(4296);
    else if (p == -4) l = Nom(13);
    else if (p == 100) l = Nom(15) + u'/' + Nom(18);
    else if (p == 101) l = Nom(18) + u'/' + Nom(59);
    else if (p >= 119 && p <= 121) l = NomPointEcho(Voisin::CodePointVersIndex(p));
    else if (p == 0) l = Heliocentrique() ? Nom(60) : Nom(13);
    else if (p == 1) l = LuneParallaxeSlot[Slot()] ? TextePartie(5034, 1) : Nom(14);
    else if (p == 12) {
        // The text number is kept in the global as well, so that the caller can find which of the
        // three names was used.
        NumeroTexteNom = indiens ? 1759 : (OptInt[54] == 0 ? 1012 : 1013);
        l = TextePartie(NumeroTexteNom, 1);
    } else if (p == 13) l = indiens ? Texte(1760) : Nom(26);
    else if (p == 16) {
        l = Nom(29);
        // Under values 1 and 2 of option 56 the name also tells which formula the slot used: the
        // day-night state 1 adds text 3283, state 2 adds "in Mundo", and other states add text
        // 3282.
        if (OptInt[56] == 1 || OptInt[56] == 2) {
            const uint8_t jn = JourNuitSlot[Slot()];
            l += u' ' + (jn == 1 ? Texte(3283) : jn == 2 ? QStringLiteral("in Mundo") : Texte(3282));
        }
    } else if (p == 18) {
        if (OptInt[55] == 3) l = TextePartie(3408, 1);
        else if (OptInt[55] == 4) l = TextePartie(1031, 1) + QStringLiteral(" Tiravel");
        else l = TextePartie(1031, 1);
    } else if (p == 23) l = Nom(36);
    else if (p >= 85 && p <= 90) {
        // Codes 85 to 90 share entry 36: the call writes their two forms there and the next line
        // reads the long one back. As a side effect, point 23 bears the name of the last of these
        // codes asked for until the entry is rewritten.
        NumeroTexteNom = TextesNomPoint(p, 23);
        l = Nom(36);
    } else if (p >= 132 && p <= 154) { l = NomsAsteroides[p - 132]; vider = true; }
    else if (p >= 220 && p <= 340) { l = NomsAsteroides[p - 220]; vider = true; }
    else if (p >= -13 && p <= 55) {
        l = Nom(13 + p);
        // Option 270 replaces the names of points 49 to 51 and 53 to 55. Points 48 and 52 are not
        // in the switch, so they get number 0 and keep their table name.
        if (OptInt[270] == 1) {
            switch (p) {
            case 49: NumeroTexteNom = 5335; break;
            case 50: NumeroTexteNom = 5336; break;
            case 51: NumeroTexteNom = 5337; break;
            case 53: NumeroTexteNom = 5338; break;
            case 54: NumeroTexteNom = 5339; break;
            case 55: NumeroTexteNom = 5340; break;
            default: NumeroTexteNom = 0; break;
            }
            if (NumeroTexteNom != 0) l = Texte(NumeroTexteNom);
        }
    } else if (p > 55) l = FormeDuCode(p, 1);
    // A registered supplementary point has the last word over the name built above, and the
    // pointer is not const because one type is updated here.
    if (PointSupplementaire* e = Voisin::PointSupplementaireDe(p)) {
        if (e->Type >= 0 && e->Type <= 3) {
            for (const int16_t c : {e->Code2, e->Code3})
                if (c != -1) l += u' ' + Abrev(13 + c);
        } else if (e->Type == -1) {
            // Asking for the name of a type -1 point also stores it in the record, cut to 40
            // characters. The returned text itself is not cut.
            e->NomLong = l.left(40);
        } else {
            l = RognerDroite(e->NomLong);
        }
        // This one is named the opposite way from point 1: when the slot applies parallax, point 1
        // takes text 5034 and this record takes the plain name of entry 14, and the reverse
        // otherwise, so the two remain distinct.
        if (e->Type == -17 && e->Code == 61) l = LuneParallaxeSlot[Slot()] ? Nom(14) : TextePartie(5034, 1);
    }
    return l;
}

}  // namespace

// Names a point in the form asked for by f: 2 abbreviation, 4 name, 8 glyph, 256 key text, and
// with none of them the glyph. The values -1 and 512 ask for the glyph with the abbreviation or
// the key as replacement. The text is built in stages (glyph, key, abbreviation, long name), each
// able to replace or extend the one before, and Symbole tells whether the result is to be drawn
// with the symbol font. Codes of -99 and below give an empty result.
TypTexteCouleur NomPointCouleur(int16_t genre, int16_t point, int16_t f)
{
    // The code as received is kept: the key text, the pair test and command 564 need it after p
    // has been translated.
    const int16_t p0 = point;
    int16_t p = point;
    if (p <= -99) return {};
    // Display mode 3 forces the long name here, whereas NomSigneCouleur forces the abbreviation in
    // the same mode.
    if (ModeAffichage == 3) f = 4;
    if (genre == 2) p = Voisin::OrdrePlanetesIndiennes(p);
    const bool indiens = OptInt[23] == 1 && (genre == 1 || genre == 2);
    bool marqueAbrev = false, marqueClef = false;
    if (f == -1) { f = 0; marqueAbrev = true; }
    else if (f == 512) { f = 0; marqueClef = true; }
    bool abrev = f & 2, clef = f & 256, nom = f & 4, glyphe = f & 8;
    // The name wins over the abbreviation and the key when several bits are set. The glyph bit
    // survives, so 12 gives the glyph followed by the name.
    if (nom) { abrev = false; clef = false; }
    if (Voisin::PointSansSymbole(p)) { glyphe = false; abrev = true; }
    if (!abrev && !clef && !nom) glyphe = true;
    if (glyphe && !AvecFonteSymboles) { glyphe = false; nom = true; }
    // Under command 564 the argument is the number of a chart and not a point: the point named is
    // 17 for number 0 and PointPositionsFichier for the others. The chart number comes back at the
    // end as a suffix.
    if (CommandeCarte == 564) p = p0 == 0 ? 17 : PointPositionsFichier;

    QString t;
    bool symbole = false;
    if (glyphe) {
        const TypTexteCouleur g = Voisin::GetSymbolePoint(p);
        t = g.Texte;
        symbole = g.Symbole;
        // The symbol function may answer with a plain text; the abbreviation then replaces it
        // further down.
        if (!g.Symbole) {
            abrev = true;
        } else if (const PointSupplementaire* e = Voisin::PointSupplementaireDe(p); e && e->Type >= 0 && e->Type <= 3) {
            // A composed point is drawn as its short name followed by the glyph. With the symbol
            // font A the abbreviation is used in its place.
            if (FonteSymbolesA) { t.clear(); abrev = true; }
            else t = e->NomCourt.trimmed() + t;
        }
    } else {
        if (marqueAbrev) { abrev = true; nom = false; }
        if (marqueClef) { clef = true; nom = false; }
    }
    if (clef) { t = Voisin::AbrevPointTexte(p0); symbole = false; }
    if (abrev && !nom) { t = AbrevPointCourt(p, indiens); symbole = false; }
    // Point 23 gets its long name whatever form was asked for, and what the stages above built for
    // it is dropped.
    if (nom || p == 23) {
        if (p == 23) t.clear();
        bool vider = false;
        const QString l = NomPointLong(p, indiens, vider);
        // Set for asteroids, codes 132 to 154 and 220 to 340: their own name stands alone, without
        // the glyph before it.
        if (vider) t.clear();
        if (!t.isEmpty()) t += u' ';
        t += l;
        // A single character is drawn with the symbol font when there is one, and so are the pairs
        // 100 and 101 in spite of their length. Other names are ordinary text.
        symbole = (t.size() == 1 || p0 == 100 || p0 == 101) ? AvecFonteSymboles : false;
    }
    if (CommandeCarte == 564) {
        // NomsCartesPositions is read with this number below, so numbers outside 0 to 15 end here
        // with an empty result. Number 0 gets no suffix; number 3 gives "3" after an abbreviation,
        // or the name of chart 3 in brackets after the other forms.
        if (p0 < 0 || p0 > 15) return {};
        if (p0 >= 1) {
            if (f == 2) t += QString::number(p0);
            else t += QStringLiteral(" (") + NomsCartesPositions[p0].trimmed() + u')';
            symbole = false;
        }
    }
    TypTexteCouleur r;
    r.Texte = t;
    r.Symbole = symbole;
    // The colour belongs to the translated point p, not to the code received.
    r.Couleur = Voisin::CouleurPoint(p);
    return r;
}

QString NomPoint(int16_t point) { return NomPointCouleur(0, point, 4).Texte; }
// In display mode 3 this gives the long name too, since NomPointCouleur then ignores the requested
// form.
QString AbreviationPoint(int16_t point) { return NomPointCouleur(0, point, 2).Texte; }

// Finds a point by building the text of points 0 to 46 in turn and comparing, so `flags` must be
// those the text was made with. The first match wins when two points share a text; -1 means none.
int16_t NumeroPointNom(const QString& texte, int16_t flags)
{
    for (int16_t p = 0; p <= 46; ++p)
        if (NomPointCouleur(0, p, flags).Texte == texte) return p;
    return -1;
}

// The same search on long names, but a failure gives 99 here and not -1, so the two results cannot
// be tested alike.
int16_t NumeroPointTexte(const QString& texte)
{
    for (int16_t p = 0; p <= 46; ++p)
        if (NomPoint(p) == texte) return p;
    return 99;
}

// Joins two point names with the separator; -1 stands for an absent point. If the first is absent
// the second is named alone, and if both are, the result is empty.
TypTexteCouleur NomPaireDePoints(bool& paire, int16_t a, int16_t b, const QString& separateur, int16_t flags)
{
    if (a == -1) {
        if (b == -1) return {};
        return NomPointCouleur(0, b, flags);
    }
    TypTexteCouleur r = NomPointCouleur(0, a, flags);
    // A point paired with itself is written once, unless `paire` asks for both names. The colour
    // and the symbol flag remain those of the first point.
    if (b != -1 && (paire || a != b)) r.Texte = r.Texte + separateur + NomPointCouleur(0, b, flags).Texte;
    return r;
}

// Reads a text made of records of `largeur` characters, each holding one point number, and lists
// the abbreviations separated by commas. A width of zero or less gives an empty text, which also
// guards the division below.
QString NomsPointsListe(int16_t& numerotation, const QString& liste, int16_t& largeur)
{
    if (largeur <= 0) return {};
    QString r;
    // Whole division: characters left over after the last full record do not count as a record.
    const int n = static_cast<int>(liste.size()) / largeur;
    auto lire = [&](int i) -> int16_t {
        const int16_t v = Vb::EntierTronque<int16_t>(Vb::Val(liste.mid(i * largeur, largeur)));
        // With numbering 0 the values read are list indexes and must be converted to point codes;
        // with another numbering they are taken as codes already.
        return numerotation == 0 ? Voisin::ConvertirIndexPoint(v) : v;
    };
    for (int i = 0; i <= n - 1; ++i) {
        if (!r.isEmpty()) r += QStringLiteral(", ");
        r += NomPointCouleur(0, lire(i), 2).Texte;
        // A record beginning with "+" forms a pair with the next one. Advancing i here consumes
        // both in one turn, so the second is written after "/" and not listed again.
        if (liste.mid(i * largeur, 1) == QStringLiteral("+")) {
            ++i;
            r += u'/' + NomPointCouleur(0, lire(i), 2).Texte;
        }
    }
    return r;
}

// Adds the prefix from text 4284 unless the table name already begins with it, so that it is not
// written twice.
QString NomPointEcho(int16_t p)
{
    const QString e = TextePartie(4284, 1);
    const QString n = Nom(13 + p);
    return n.startsWith(e) ? n : e + u'-' + n;
}

// The short form follows the same rule but joins prefix and abbreviation without a hyphen.
QString AbrevPointEcho(int16_t p)
{
    const QString e = TextePartie(4284, 2);
    const QString n = Abrev(13 + p);
    return n.startsWith(e) ? n : e + n;
}

// The letter is counted from 0: 0 gives "A", 2 gives "C". Part 2, the short form, has no space
// before it.
QString NomPointExterne(int16_t lettre, int16_t partie)
{
    QString t = TextePartie(1015, partie);
    if (partie != 2) t += u' ';
    return t + QChar(65 + lettre);
}

TypTexteCouleur NomPhaseLunaire(bool& parAngle, int16_t& n, int16_t& flags)
{
    TypTexteCouleur r;
    // Value 4 of option 19 shows the phase as its angle on three digits, whatever `parAngle` says.
    if (OptInt[19] == 4) {
        r.Texte = Texte(1534) + u' ' + FormatNombre(Voisin::AnglePhase(n), QStringLiteral("000"));
        return r;
    }
    // By angle, n counts steps of 30 degrees: 3 gives "090". Steps 0 and 6 are named as points 48
    // and 52, the other steps share six colours, and an n outside 0 to 11 gives an empty result.
    if (parAngle) {
        if (n == 0) return NomPointCouleur(0, 48, flags);
        if (n == 6) return NomPointCouleur(0, 52, flags);
        if (n >= 1 && n <= 11) {
            r.Texte = Texte(1534) + u' ' + FormatNombre(30.0 * n, QStringLiteral("000"));
            int slot = 0;
            switch (n) {
            case 1: case 2: slot = 224; break;
            case 3: slot = 225; break;
            case 4: case 5: slot = 226; break;
            case 7: case 8: slot = 228; break;
            case 9: slot = 229; break;
            default: slot = 230; break;
            }
            r.Couleur = OptCouleur[slot];
        }
        return r;
    }
    // The phase at rank n of the slot's display order, named as point code (that point + 46).
    const int16_t point = n >= 0 && n < 48 ? OrdrePointsSlot[Slot()][n] : 0;
    // Point 2 in the display order gives code 48, the first of the eight phase codes. A rank
    // outside 0 to 47 was replaced by point 0 above, so the order table is not read beyond its
    // range.
    return NomPointCouleur(0, static_cast<int16_t>(point + 46), flags);
}

QString NomPointLocal(int16_t code, int16_t partie)
{
    switch (code) {
    case 94: case 160: case 162: case 164: NumeroTexteNom = 4228; break;
    case 95: case 161: case 163: case 165: NumeroTexteNom = 4229; break;
    default: NumeroTexteNom = 0; break;
    }
    QString t = TextePartie(NumeroTexteNom, partie);
    // Codes 94 and 95 are numbered 1 here, though FormesDuCode gives them no suffix, to set them
    // apart from the pairs numbered 2 and 3. Codes 160 and 161 share the same texts and stay
    // without a number.
    if (code == 94 || code == 95) t += QStringLiteral(" 1");
    else if (code == 162 || code == 163) t += QStringLiteral(" 2");
    else if (code == 164 || code == 165) t += QStringLiteral(" 3");
    return t;
}

// ==================== Aspects ====================

namespace {

// What is known of an aspect code: the number of its name, its glyph (0 when it has none), its
// short notation and the kind that decides how TexteAspect writes it.
struct EntreeAspect {
    int32_t texte = 0;
    int16_t glyphe = 0;
    QString notation;
    // Kinds 0 to 2 are written with their angle, 3 is a programmable aspect, 4 to 11 carry no
    // angle, and -1 marks the entries that are signs or headings.
    int16_t genre = 0;
    bool connu = false;
};

// Programmable aspects are tested before the switch. They share text 1489 and are told apart by a
// notation numbered from 1: index 0 is "m1".
EntreeAspect EntreeDuCode(int16_t c)
{
    EntreeAspect e;
    e.connu = true;
    auto set = [&e](int32_t t, int16_t g, const char* n, int16_t k) {
        e.texte = t; e.glyphe = g; e.notation = QString::fromUtf8(n); e.genre = k;
    };
    if (EstAspProgrammable(c)) {
        set(1489, 0, "", 3);
        e.notation = u'm' + QString::number(IndexAspProgrammable(c) + 1);
        return e;
    }
    switch (c) {
    case 1: set(1473, 335, "", 0); break;
    case 2: set(1474, 336, "", 1); break;
    case 3: set(1475, 338, "", 0); break;
    case 4: set(1476, 341, "", 0); break;
    case 5: set(1477, 342, "", 0); break;
    case 6: set(1478, 345, "", 1); break;
    case 7: set(1479, 346, "", 0); break;
    case 8: set(3432, 0, "±", 8); break;
    case 9: set(3446, 0, "%", 8); break;
    case 10: set(1480, 0, "d1", 1); break;
    case 11: set(1481, 339, "", 1); break;
    case 12:
        // Code 12 has a glyph under start code -1 alone; elsewhere it falls back on the notation
        // "d3".
        if (CodeDemarrage == -1) set(1482, 221, "", 2);
        else set(1482, 0, "d3", 2);
        break;
    case 13: set(1483, 344, "", 1); break;
    case 14: set(3007, 0, "n1", 2); break;
    case 15: set(3008, 0, "n2", 2); break;
    case 16: set(3445, 0, "%", 8); break;
    case 17: set(3009, 0, "n4", 2); break;
    case 18: set(1484, 337, "", 1); break;
    case 19: set(3447, 0, "%", 8); break;
    case 20: set(1485, 343, "", 1); break;
    case 21: set(1486, 0, "s1", 2); break;
    case 22: set(1487, 0, "s2", 2); break;
    case 23: set(1488, 0, "s3", 2); break;
    case 24: set(3448, 0, "%", 8); break;
    case 31: set(1490, 347, "==", 4); break;
    case 32: set(1491, 348, "##", 4); break;
    case 33: set(3237, 0, "Ant", 5); break;
    case 34: set(3238, 0, "CtA", 5); break;
    case -1: set(2065, 0, "+0", -1); break;
    case -2: set(2066, 0, "-", -1); break;
    case -3: set(2067, 0, "+", -1); break;
    case -4: set(2064, 0, "-0", -1); break;
    case -5: set(3511, 0, "360", -1); break;
    case -16: set(3060, 0, "**", -1); break;
    // These five codes are known but have no text, glyph or notation; TexteAspect names them
    // itself as a numbered series.
    case -36: case -35: case -34: case -33: case -32: set(0, 0, "", -1); break;
    default: e.connu = false; break;
    }
    return e;
}

// The angle that the code stands for; `fixe` is false where the angle is not set by the code.
double AngleDuCode(int16_t c, bool& fixe)
{
    // Each family is a multiple of its base angle: code 5 gives 30 × 4 = 120, code 12 gives 36 × 3
    // = 108, code 20 gives 45 × 3 = 135 and code 22 gives 360 / 7 × 2, about 102.86. Programmable
    // codes read their angle from the options.
    fixe = true;
    if (c >= 1 && c <= 7) return 30.0 * (c - 1);
    if (c >= 10 && c <= 13) return 36.0 * (c - 9);
    if (c >= 14 && c <= 17) return 40.0 * (c - 13);
    if (c >= 18 && c <= 20) return 45.0 * (c - 17);
    if (c >= 21 && c <= 23) return 360.0 / 7.0 * (c - 20);
    if (EstAspProgrammable(c)) return GetValAspProgrammable(IndexAspProgrammable(c));
    if (c >= 31 && c <= 34) return 0;
    if (c >= 92 && c <= 111) return 0;
    fixe = false;
    return 0;
}

}  // namespace

// Writes the aspect held in AspectCourant, not passed as an argument. Bits of flags: 1 angle on
// three digits, 2 short form, 4 name, 8 glyph, 32 angle with the degree sign, 64 script code, 128
// glyph under option 76. The stages run in that text's building order and the later ones may
// replace the earlier. `flags` is not changed, but NumeroTexteNom, GenreAspect and
// AngleAspectCourant may be.
TypTexteCouleur TexteAspect(int16_t& flags)
{
    int16_t f = flags;
    int16_t c = AspectCourant;
    if (ModeAffichage == 3) f = 2;
    // The name excludes the glyph, and a glyph that cannot be shown, for want of the font or of
    // option 76, is replaced by the angle through bit 1.
    if (f & 4) f &= ~8;
    if ((f & 8) && !AvecFonteSymboles) { f &= ~8; f |= 1; }
    if ((f & 128) && OptInt[76] != 1) { f &= ~128; f |= 1; }
    NumeroTexteNom = 0;
    TypTexteCouleur r;

    // The natal distance of the distance listings.
    if ((CommandePrecedente == 113 || CommandePrecedente == 181) && c == 80) {
        if (CommandePrecedente == 181) {
            const double ecart = Voisin::LongitudeCarte(0, OptInt[84]) - Voisin::LongitudeCarte(0, OptInt[85]);
            // The difference of the two longitudes is brought into one turn around zero, converted
            // to degrees and shifted to 0 to 360: -30 becomes 330.
            double d = FC::NormaliserPi(ecart) / Vb::Degre;
            if (d < 0) d += 360;
            r.Texte = FormatNombre(d, QStringLiteral("#0.0"));
        } else {
            r.Texte = Texte(5469);
        }
        r.Symbole = false;
        r.Couleur = OptCouleur[IndexCouleurPoint(1)];
        GenreAspect = 1;
        return r;
    }

    // Codes 51 to 91 repeat the codes 1 to 41 under another number: 55 is written as 5. The colour
    // is taken from the reduced code as well.
    if (c >= 51 && c <= 91) c -= 50;
    EntreeAspect e;
    QString t;
    if (c >= 92 && c <= 109) {
        // The single-point events of the date searches (stations, declinations, latitudes...)
        // have no aspect name: their lines name them. The text stays empty, without a box.
        e.connu = true;
        // The kind left by an earlier call is kept. After NomEvenementRecherche it is 6, 7, 9, 10
        // or 11, and these kinds keep the angle from being added below.
        e.genre = GenreAspect;
    } else {
        e = EntreeDuCode(c);
        if (!e.connu) {
            r.Symbole = AvecFonteSymboles || (f & 128);
            // An unknown code gives an empty text and an angle of 0, while GenreAspect keeps its
            // earlier value.
            AngleAspectCourant = 0;
            return r;
        }
        NumeroTexteNom = e.texte;
        GenreAspect = e.genre;
        if (EstAspProgrammable(c)) AngleAspectCourant = GetValAspProgrammable(IndexAspProgrammable(c));
        // The series are numbered from 1: -36 gives 1 and -32 gives 5.
        if (c >= -36 && c <= -32) t = QStringLiteral("Série ") + QString::number(c + 37);
    }

    if (f & 8) {
        // In order of preference: the glyph, the angle for a programmable aspect, or else the
        // notation.
        if (e.glyphe != 0) t = Voisin::CaractereSymbole(e.glyphe);
        else if (EstAspProgrammable(c)) t = AngleEntierOuDecimal(AngleAspectCourant, QStringLiteral("#0.0"));
        else t = e.notation;
    }
    if (f & 128) t = e.glyphe != 0 ? Voisin::CaractereSymbole(e.glyphe) : e.notation;
    if (f & (1 | 2 | 16 | 32)) {
        bool fixe = false;
        const double a = AngleDuCode(c, fixe);
        // Where the code does not set the angle, the global keeps the value it had on entry, and
        // that value is the one written below.
        if (fixe) AngleAspectCourant = static_cast<float>(a);
        if (c >= 31 && c <= 34) t = e.notation;
    }
    const double angle = AngleAspectCourant;
    if (e.genre < 4 || e.genre > 11) {
        if (f & (1 | 32)) {
            if (!t.isEmpty()) t += u' ';
            // For an angle of about 51.43, bits 1 and 32 together give "51.43°", 32 alone "51.4°"
            // and 1 alone "051". With both bits a whole angle loses its decimals, "60°", where 32
            // alone writes "60.0°".
            if ((f & 1) && (f & 32)) t += AngleEntierOuDecimal(angle, QStringLiteral("#0.00")) + QStringLiteral("°");
            else if (f & 32) t += FormatNombre(angle, QStringLiteral("#0.0")) + QStringLiteral("°");
            else t += FormatNombre(angle, QStringLiteral("000"));
        }
    }
    if (e.genre == 8) t += Texte(NumeroTexteNom);
    if (f & 4) {
        // Under method 23 the group of the aspect comes first and the notation is added in
        // brackets before the name. Group -36 reads text 5313 and group -32 text 5317; other
        // groups leave that place empty.
        if (OptInt[92] == 23) {
            const int16_t g = Voisin::GetGroupeAspect(c);
            const QString groupe = g >= -36 && g <= -32 ? Ressources::TexteCourt(5313 + g + 36) : QString();
            t = groupe + u' ' + t + QStringLiteral(" (") + e.notation + u')';
            if (e.genre != 3 && NumeroTexteNom > 0) {
                if (!t.isEmpty()) t += u' ';
                t += Texte(NumeroTexteNom);
            }
        } else {
            if (NumeroTexteNom > 0) {
                if (!t.isEmpty()) t += u' ';
                t += Texte(NumeroTexteNom);
            }
            if (EstAspProgrammable(c)) t += u' ' + QString::number(IndexAspProgrammable(c) + 1);
        }
    }
    if (f & 2) {
        // The short form comes after the others because it can replace them: kinds 3 to 11 are
        // reduced to their notation, while kinds 0 to 2 add the angle to what is there.
        if (e.genre >= 3 && e.genre <= 11) t = e.notation;
        else if (e.genre == -1) {
            if (NumeroTexteNom > 0) t += u' ' + Texte(NumeroTexteNom);
        } else {
            t = t + u' ' + AngleEntierOuDecimal(angle, QStringLiteral("#0.0")) + QStringLiteral("°");
            int i = 0;
            while (i < t.size() && t[i] == u' ') ++i;
            // With bit 2 alone, t was empty and the text began with the joining space; it is
            // removed here, leaving for example "120°".
            t = t.mid(i);
        }
    }
    // The script code replaces everything built before it.
    if (f & 64) t = Voisin::CodeAspectScript(c);
    r.Texte = t;
    // A text of one character or none is marked as a symbol. Bit 128 marks it so even without the
    // symbol font.
    if (t.size() <= 1) r.Symbole = (f & 128) ? true : AvecFonteSymboles;
    else r.Symbole = false;
    const int16_t slot = IndexCouleurPoint(c);
    const int32_t couleur = slot >= 0 && slot <= MaxOptCouleur ? OptCouleur[slot] : 0;
    // A stored colour of -1 is turned into 0, the same value as for an index out of range.
    r.Couleur = couleur == -1 ? 0 : couleur;
    return r;
}

// Selects an aspect by its notation, or by the angle of a programmable aspect written as text, and
// returns its angle and name (5 = 1 + 4). On success AspectCourant stays on the aspect found; on
// failure it is unchanged and the result is empty. Fixed notations are tried before the
// programmable angles.
QString TexteAspectCode(const QString& notation)
{
    static const struct { const char* n; int16_t code; } notations[] = {
        {"d1", 10}, {"d3", 12}, {"n1", 14}, {"n2", 15}, {"n4", 17}, {"s1", 21}, {"s2", 22}, {"s3", 23}};
    bool trouve = false;
    for (const auto& n : notations)
        if (notation == QLatin1String(n.n)) { AspectCourant = n.code; trouve = true; break; }
    if (!trouve) {
        for (int16_t i = 0; i <= 13 && !trouve; ++i)
            if (Vb::CStr(GetValAspProgrammable(i)) == notation) {
                AspectCourant = NumeroAspProgrammable(i);
                trouve = true;
            }
    }
    if (!trouve) return {};
    int16_t f = 5;
    return TexteAspect(f).Texte;
}

// The numbers returned are not the aspect codes of EntreeDuCode: glyph 335 belongs to code 1 but
// gives 2. Glyphs 339 and 340 both give 6, and 99 means that none matched.
int16_t NumeroAspectSymbole(const QString& texte)
{
    static const struct { int16_t glyphe; int16_t n; } ordre[] = {
        {346, 12}, {345, 11}, {344, 10}, {343, 9}, {342, 8}, {341, 7}, {339, 6}, {340, 6},
        {338, 5}, {337, 4}, {336, 3}, {335, 2}};
    for (const auto& o : ordre)
        if (texte == Voisin::GetCaractereSymbole(o.glyphe)) return o.n;
    return 99;
}

// Finds the angle of an aspect from its displayed text by writing the aspects in display order,
// with the flags of the given context, until one is equal. The result is rounded to whole degrees,
// 999 when nothing matches, and AspectCourant stays on the last aspect tried.
int16_t AngleAspectNom(int16_t contexte, const QString& texte)
{
    QString t = texte;
    t.remove(QStringLiteral("°"));
    const QString ordre = QString::fromLatin1(OrdreAffichageAspects);
    int16_t f = contexte >= 0 && contexte < 54 ? FlagsAffichageAspects[contexte] : 0;
    // The order is a text of three-character records whose first two characters are the aspect
    // code.
    for (int i = 0; i + 3 <= ordre.size(); i += 3) {
        AspectCourant = static_cast<int16_t>(ordre.mid(i, 2).toInt());
        int16_t g = f;
        // TexteAspect leaves the angle of the aspect it has just written in AngleAspectCourant, so
        // it must be read before another aspect is written.
        if (TexteAspect(g).Texte == t) return static_cast<int16_t>(std::lround(std::fabs(AngleAspectCourant)));
    }
    return 999;
}

// Gives the short text of a search event, codes 92 to 111, and leaves the number of its long text
// in NumeroTexteNom and its kind in GenreAspect. TexteAspect relies on that kind for the same
// codes. Outside the range the result is empty and the globals are untouched.
TypTexteCouleur NomEvenementRecherche(bool& glyphe, int16_t& code)
{
    TypTexteCouleur r;
    if (code < 92 || code > 111) return r;
    const QString retro = glyphe ? GlypheRetrograde : LettreRetrograde;
    const QString direct = glyphe ? GlypheDirect : LettreDirect;
    QString t;
    int32_t n = 0;
    int16_t k = 0;
    switch (code) {
    case 92: t = Texte(3386); n = 3384; k = 7; break;
    case 93: t = Texte(3387); n = 3385; k = 7; break;
    case 94: t = Texte(1832); n = 3383; k = 7; break;
    case 95: t = Texte(1831); n = 3382; k = 7; break;
    case 96: t = Texte(1830); n = 3381; k = 7; break;
    case 97: t = Texte(1829); n = 3380; k = 7; break;
    case 98: t = retro; n = 3379; k = 6; break;
    case 99: t = direct; n = 3378; k = 6; break;
    case 100: t = Texte(3508); n = 3507; k = 9; break;
    case 101: t = Texte(3510); n = 3509; k = 9; break;
    case 102: t = Texte(3514).toLower(); n = 3512; k = 10; break;
    case 103: t = Texte(3515).toLower(); n = 3513; k = 10; break;
    case 104: t = Texte(4275); n = 4274; k = 11; break;
    case 105: t = Texte(4277); n = 4276; k = 11; break;
    case 106: t = Texte(4279); n = 4278; k = 11; break;
    case 107: t = Texte(4281); n = 4280; k = 11; break;
    case 108: t = retro + u' ' + retro; n = 4272; k = 6; break;
    case 109: t = direct + u' ' + direct; n = 4273; k = 6; break;
    case 110: t = QStringLiteral("°Cnj1"); n = 4824; k = 6; break;
    case 111: t = QStringLiteral("°Cnj2"); n = 4824; k = 6; break;
    }
    NumeroTexteNom = n;
    GenreAspect = k;
    r.Texte = t;
    // The four station events are made of the direction signs alone, so they can be drawn as
    // symbols; the other events are words even when glyphs are asked for.
    r.Symbole = glyphe && (code == 98 || code == 99 || code == 108 || code == 109);
    r.Couleur = OptCouleur[245];
    return r;
}

QString SymboleSens(bool& glyphe, double& valeur)
{
    // Zero counts as direct. Letters are also used with the symbol font A, even when the glyph was
    // asked for.
    if (!glyphe || (FonteSymbolesA && AvecFonteSymboles)) return valeur >= 0 ? LettreDirect : LettreRetrograde;
    return valeur >= 0 ? GlypheDirect : GlypheRetrograde;
}

// ==================== Houses ====================

TypTexteCouleur NomMaison(bool& replier, int16_t& h, int16_t& flags)
{
    // Bits: 1 Roman numeral, 2 abbreviated word, 4 full word. With none of them the house is a
    // bare Roman numeral when the symbol font is present, and gets the full word in front of it
    // otherwise.
    const bool romain = flags & 1, abrevMot = flags & 2, mot = flags & 4;
    const bool nu = !romain && !abrevMot && !mot;
    QString prefixe;
    if (!(nu && AvecFonteSymboles)) {
        if (abrevMot) prefixe = Texte(1468) + u' ';
        if (mot || nu) {
            NumeroTexteNom = h != 0 ? 1434 : 1469;
            prefixe = Texte(NumeroTexteNom) + u' ';
        }
    }
    TypTexteCouleur r;
    r.Couleur = OptCouleur[218];
    // Zero and negative numbers have no numeral: the word alone is returned, from text 1469 for 0.
    if (h <= 0) {
        r.Texte = prefixe.trimmed();
        return r;
    }
    int16_t n = h;
    // Brings a number that has run past the last house back into the circle: 13 gives 1 with
    // twelve houses, and 9 gives 1 with the eight of system 18. One turn is added or removed, so
    // the number may be off by one turn at most.
    if (replier) {
        // For reversed houses the number is lowered before folding and then reversed: house 1
        // becomes 0, folds to 12, and 12 goes to InverserMaison.
        if (OptInt[71] == 2) n = static_cast<int16_t>(h - 1);
        const int16_t compte = SystemeMaisonsSlot[Slot()] == 18 ? 8 : 12;
        if (n > compte) n = static_cast<int16_t>(n - compte);
        if (n < 1) n = static_cast<int16_t>(n + compte);
        if (OptInt[71] == 2) n = Voisin::InverserMaison(n);
    }
    r.Texte = prefixe + ((nu || romain) ? ChiffreRomain(n) : QString::number(n));
    return r;
}

// Works digit by digit from the left, p being the power of ten. 49 gives "XL" for the 4 and "IX"
// for the 9. Numbers outside 1 to 3998 give an empty text.
QString ChiffreRomain(int16_t n)
{
    if (n < 1 || n > 3998) return {};
    // The first four letters are the units I, X, C, M by power of ten, and the fives V, L, D
    // follow four places further on.
    static const QString lettres = QStringLiteral("IXCMVLD");
    const QString chiffres = QString::number(n);
    QString r;
    for (int i = 0; i < chiffres.size(); ++i) {
        const int p = static_cast<int>(chiffres.size()) - 1 - i;
        const int d = chiffres[i].digitValue();
        const QString un = lettres.mid(p, 1), cinq = lettres.mid(p + 4, 1), suivant = lettres.mid(p + 1, 1);
        if (d <= 3) r += un.repeated(d);
        else if (d <= 5) r += un.repeated(5 - d) + cinq;
        else if (d <= 8) r += cinq + un.repeated(d - 5);
        else r += un + suivant;
    }
    return r;
}

// Recognises the twelve house numerals by exact comparison; 0 means that the text is none of them,
// so houses above 12 are not read back.
int16_t NumeroRomain(const QString& texte)
{
    for (int16_t i = 1; i <= 12; ++i)
        if (texte == ChiffreRomain(i)) return i;
    return 0;
}

QString NomZodiaque(int16_t v)
{
    // Text 1515 is the general form with a place |1 for a proper name, filled by `mot` for 5 to
    // 12. The other known values choose a complete text of their own.
    NumeroTexteNom = 1515;
    QString mot;
    switch (v) {
    case 0: NumeroTexteNom = 1513; break;
    case 1: NumeroTexteNom = 3011; break;
    case 2: NumeroTexteNom = 1514; break;
    case 3: NumeroTexteNom = 1516; break;
    case 4: NumeroTexteNom = 1517; break;
    case 5: mot = QStringLiteral("Deluce"); break;
    case 6: mot = QStringLiteral("Raman"); break;
    case 7: mot = QStringLiteral("Heindel"); break;
    case 8: mot = QStringLiteral("J.N.Bhasin"); break;
    case 9: mot = Texte(5324); break;
    case 10: mot = QStringLiteral("Rondais"); break;
    case 11: mot = QStringLiteral("Marquenne"); break;
    case 12: mot = QStringLiteral("Spica à 180°51'"); break;
    case -1: NumeroTexteNom = 4394; break;
    default: break;
    }
    return Ressources::TexteParametres(NumeroTexteNom, {QStringLiteral("|1"), mot});
}

QString NomZodiaqueCourant()
{
    // The zodiac of option 167 comes first; -2, in the option or in the second level, means that
    // there is none, and option 6 then applies.
    if (ZodiaquesNiveaux[1] != -2 && OptInt[167] != -2) return NomZodiaque(OptInt[167]);
    return NomZodiaque(OptInt[6]);
}

QString NomSystemeMaisons(int16_t s, bool court)
{
    // Names come in two ways: through NumeroTexteNom, which selects a resource text, or written
    // directly in t with the number left at 0. That difference decides below whether the short
    // form applies.
    NumeroTexteNom = 0;
    static const int32_t numeros[18] = {1419, 1524, 1418, 1417, 1525, 3440, 1527, 3439, 1529,
                                        1530, 1531, 3276, 3275, 3441, 3442, 3443, 3444, 3472};
    QString t;
    if (s >= 0 && s <= 17) NumeroTexteNom = numeros[s];
    else if (s == 18) {
        if (CodeDemarrage == 410) t = QStringLiteral("Octoscope, Maisons égales Asc=début M1");
        else if (CodeDemarrage == 379) t = QStringLiteral("Octoscope, Asc=début M1+Mipts");
        else if (CodeDemarrage == 310) t = QStringLiteral("Octoscope, Maisons égales Asc=milieu M1");
        else NumeroTexteNom = 3482;
    } else if (s == 19) NumeroTexteNom = 4591;
    else if (s == 20) t = QStringLiteral("N.Brassel");
    else if (s == 21) t = Texte(5257);
    else if (s == 100) t = QStringLiteral("Witte Medium Coeli");
    else if (s >= 101 && s <= 105) {
        // These are entries of the name table, not point codes: 101 reads entry 14, which is point
        // 1.
        static const int entrees[5] = {14, 13, 33, 25, 30};
        t = QStringLiteral("Witte ") + Nom(entrees[s - 101]);
    } else if (s == 106) t = Texte(1434) + QStringLiteral(" I = ") + Nom(37);
    else if (s == -1) NumeroTexteNom = 1523;
    else if (s == -3) NumeroTexteNom = 1522;
    else if (s == -2) t = Nom(33);
    else if (s == -5) t = Nom(32);
    else if (s == -6) NumeroTexteNom = 5331;
    else if (s == -7) NumeroTexteNom = 5049;
    else return {};
    if (NumeroTexteNom != 0) {
        t = Texte(NumeroTexteNom);
        // The short form drops the part from the first bracket on, and system -6 has a short text
        // of its own. Names written directly in t are not shortened.
        if (court) {
            if (s == -6) t = Texte(5482);
            else {
                const int p = t.indexOf(u'(');
                if (p >= 0) t = t.left(p);
                t = t.trimmed();
            }
        }
    }
    // Added after the shortening, since its own bracket would otherwise be cut off.
    if (OptInt[71] == 2) t += QStringLiteral(" (") + Texte(2172) + u')';
    return t;
}

// Not every system with a name can be chosen: -1, -2, -3 and -5 have a text in NomSystemeMaisons
// but are refused here, and 19 to 21 each depend on one start code.
bool SystemeMaisonsOffert(int16_t s)
{
    if (s == -7 || s == -6 || (s >= 0 && s <= 18) || (s >= 100 && s <= 106)) return true;
    if (s == 19) return CodeDemarrage == 181;
    if (s == 20) return CodeDemarrage == 61;
    if (s == 21) return CodeDemarrage == 92;
    return false;
}

// The numbering differs from that of the houses: 0 here reads text 1417, which is house system 3,
// and 2 reads text 1419, which is house system 0. The two codes must not be exchanged.
QString NomSystemeDirections(int16_t s)
{
    switch (s) {
    case 0: return Texte(1417);
    case 1: return Texte(1418);
    case 2: return Texte(1419);
    case 6: return Texte(3278);
    case 7: return Texte(1525) + QStringLiteral(" (") + Texte(1683) + QStringLiteral("=0°)");
    case 8: return Texte(3440);
    case -2: return Texte(5293);
    case -1: return Texte(1370);
    default: return {};
    }
}

QString NomMethodeDominante(int16_t m, bool& suffixe, int16_t forme)
{
    NumeroTexteNom = 0;
    if (m == 23) {
        // `suffixe` belongs to the caller and is cleared, so that no introductory word is put
        // before a name that is already complete.
        suffixe = false;
        return forme == 2 ? QStringLiteral("Certif.") : QStringLiteral("Dominante Planétaire Certifiée");
    }
    QString nom, prenom;
    switch (m) {
    case 0: nom = QStringLiteral("Diruzuze"); prenom = QStringLiteral("Théodor"); NumeroTexteNom = 1492; break;
    case 2: nom = QStringLiteral("de Sarrante"); prenom = QStringLiteral("Lucien"); break;
    case 3: nom = QStringLiteral("Casperin"); prenom = QStringLiteral("Rémi"); NumeroTexteNom = 1493; break;
    case 4: nom = QStringLiteral("Telmane"); prenom = QStringLiteral("Odile"); break;
    case 5: nom = QStringLiteral("Mirvault"); prenom = QStringLiteral("Gaspard"); break;
    case 6: nom = QStringLiteral("Rondais"); prenom = QStringLiteral("L.M.R."); NumeroTexteNom = 4946; break;
    case 8: nom = QStringLiteral("Quiran"); prenom = QStringLiteral("Fabien"); NumeroTexteNom = 4946; break;
    case 11: nom = Texte(1494) + QStringLiteral(" 1"); prenom = Texte(1496); NumeroTexteNom = 1497; break;
    case 12: nom = Texte(1494) + QStringLiteral(" 2"); prenom = Texte(1496); NumeroTexteNom = 1498; break;
    case 13: nom = QStringLiteral("Lossand"); prenom = QStringLiteral("Corentin"); break;
    case 14: nom = QStringLiteral("Almuten"); prenom = QStringLiteral("Ibn Ezra"); break;
    case 15: nom = Texte(2004); prenom = Texte(1500); break;
    case 16: nom = QStringLiteral("Vossel"); prenom = QStringLiteral("Nadège"); break;
    case 17: nom = QStringLiteral("Forvic"); prenom = QStringLiteral("Solène"); break;
    case 18: nom = QStringLiteral("Vintor"); prenom = QStringLiteral("Bertrand"); break;
    case 19: nom = Texte(5470); break;
    case 20: nom = Texte(5470) + u'+'; break;
    case 21: nom = QStringLiteral("Ferlanc"); prenom = QStringLiteral("Anselme"); break;
    default: return {};
    }
    // A method named by one text alone has no first name before it.
    const QString complet = prenom.isEmpty() ? nom : prenom + u' ' + nom;
    // Form 2 is the short one: the last name, preceded on request by the first two letters of text
    // 1681 and a point. Form -2 puts the full name into the sentence of text 4137 and adds the
    // method's own text in brackets when it has one; other forms give the full name.
    if (forme == 2) return suffixe ? Texte(1681).left(2) + u'.' + nom : nom;
    if (forme == -2) {
        QString t = Ressources::TexteParametres(4137, {QStringLiteral("|1"), complet});
        if (NumeroTexteNom > 0) t += QStringLiteral(" (") + Texte(NumeroTexteNom) + u')';
        return suffixe ? Texte(1103) + u' ' + t : t;
    }
    return suffixe ? Texte(1681) + u' ' + complet : complet;
}

QString NomCritere(int16_t code)
{
    // Runs of codes are mapped by offset: 6 gives 1506, 10 gives 1510 and -5 gives 3257. An
    // unknown code returns an empty text and leaves NumeroTexteNom as it was.
    int32_t n = 0;
    if (code >= 0 && code <= 3) n = 1501 + code;
    else if (code == 4) n = 1613;
    else if (code == 5 || code == 6) n = 1505 + code - 5;
    else if (code == 7) n = 3329;
    else if (code >= 8 && code <= 12) n = 1508 + code - 8;
    else if (code >= -5 && code <= -2) n = 3257 + code + 5;
    else if (code == -1) n = 2059;
    else return {};
    NumeroTexteNom = n;
    return Texte(n);
}

QString NomCoordonnee(int16_t code)
{
    static const int32_t numeros[21] = {0, 1288, 1683, 1533, 1684, 1685, 1686, 1687, 1688, 1290, 0,
                                        1289, 4334, 4335, 5004, 4349, 4658, 0, 4659, 5292, 5325};
    // Codes 10 and 17 hold 0 in the table because they are answered here, before it is read. 17
    // joins the name of the direction system chosen in option 4, and neither of them updates
    // NumeroTexteNom.
    if (code == 10) return Ressources::TexteLong(4644);
    if (code == 17) return Texte(4660) + u' ' + NomSystemeDirections(OptInt[4]);
    if (code < 1 || code > 20) return {};
    NumeroTexteNom = numeros[code];
    return Texte(NumeroTexteNom);
}

QString NomSystemeTermes(int16_t code)
{
    static const int32_t numeros[9] = {3299, 3294, 3297, 3298, 3300, 3330, 3301, 0, 3302};
    // Code 7 has no text number of its own: it takes the text of code 0 with " 6" added, and must
    // be handled before the table, where its entry is 0.
    if (code == 7) return Texte(3299) + QStringLiteral(" 6");
    if (code < 0 || code > 8) return {};
    NumeroTexteNom = numeros[code];
    return Texte(NumeroTexteNom);
}

}  // namespace GestionOptions
