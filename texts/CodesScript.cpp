/*
 * Translates the codes of scripts into numbers and back by combining two sources: rows of a fixed
 * table and the abbreviations of the current text language. LireTableCodes parses the rows,
 * TableCodes keeps the parsed result for the whole run, and NombreFixe and CodeFixe search it by
 * kind. The public lookups decide which source is asked first, and that order settles the answer
 * when a code exists in both. Signs try the language first, while houses and points try the fixed
 * rows first. The last two functions are separate number-to-number maps and use no table of codes.
 */
#include "texts/CodesScript.h"

#include "astro/PointsConfigurables.h"
#include "core/Commandes.h"
#include "core/Vb.h"
#include "texts/Abreviations.h"

#include <QHash>

#include <algorithm>
#include <QFile>
#include <array>

namespace SC3 {

namespace {

using Genre = LigneCode::Genre;
using Sens = LigneCode::Sens;

// Leaves g untouched when the word is unknown, so the caller must test the result before using the
// kind.
bool LireGenre(const QString& t, Genre& g)
{
    static const std::array<std::pair<const char*, Genre>, 6> kGenres{{{"aspect", Genre::Aspect},
                                                                       {"sign", Genre::Signe},
                                                                       {"house", Genre::Maison},
                                                                       {"point", Genre::Point},
                                                                       {"technique", Genre::Technique},
                                                                       {"category", Genre::Categorie}}};
    for (const auto& [nom, genre] : kGenres)
        if (t == QLatin1String(nom)) {
            g = genre;
            return true;
        }
    return false;
}

// The way limits a row to one direction: a "code" row is skipped by CodeFixe and a "number" row by
// NombreFixe. Two codes can thus lead to one number while a single one of them is written back.
bool LireSens(const QString& t, Sens& s)
{
    if (t == QLatin1String("both")) s = Sens::LesDeux;
    else if (t == QLatin1String("code")) s = Sens::VersNombre;
    else if (t == QLatin1String("number")) s = Sens::VersCode;
    else return false;
    return true;
}

// The number of a code among the fixed rows of a kind, or `absent`.
int16_t NombreFixe(Genre genre, const QString& code, int16_t absent)
{
    // The first row of each kind and code, indexed once: every operand of every query asks.
    static const std::array<QHash<QString, int16_t>, 6> index = [] {
        // The position in this array is the numeric value of Genre, so a seventh kind needs a
        // larger array here as well as a word in LireGenre.
        std::array<QHash<QString, int16_t>, 6> h;
        for (const LigneCode& l : TableCodes())
            if (l.sens != Sens::VersCode && !h[size_t(l.genre)].contains(l.code))
                h[size_t(l.genre)].insert(l.code, l.nombre);
        return h;
    }();
    const QHash<QString, int16_t>& table = index[size_t(genre)];
    const auto i = table.constFind(code);
    return i == table.constEnd() ? absent : i.value();
}

// The code of a number among the fixed rows of a kind, or "".
QString CodeFixe(Genre genre, int16_t nombre)
{
    // Scans in table order and stops at the first usable row, so when several codes share a number
    // the order of the rows decides which one is written.
    for (const LigneCode& l : TableCodes())
        if (l.genre == genre && l.sens != Sens::VersNombre && l.nombre == nombre) return l.code;
    return {};
}

// The signs (-12..-1) and the points 0..22 named for the glyph pictures.
const QString kSignesImages = QStringLiteral("ARITAUGEMCANLEOVIRLIBSCOSAGCAPAQUPIS");
// Three characters per point without separators, cut out by position: point 4 starts at character
// 12 and gives "MAR". A name of another length would shift all those after it.
const QString kPointsImages =
    QStringLiteral("SUNMOOMERVENMARJUPSATURANEPPLUNLNLILLNMPFOCHICERPALJUNVESNLSMH.ASCLNC");

}  // namespace

std::vector<LigneCode> LireTableCodes(const QByteArray& contenu, QStringList* fautes)
{
    std::vector<LigneCode> lignes;
    const QList<QByteArray> brutes = contenu.split('\n');
    bool entete = false;
    // Comment and blank lines still count in i, so the line number of a fault is the one a text
    // editor shows.
    for (qsizetype i = 0; i < brutes.size(); ++i) {
        QString l = QString::fromUtf8(brutes[i]);
        if (l.endsWith(u'\r')) l.chop(1);
        if (l.isEmpty() || l.startsWith(u'#')) continue;
        auto faute = [&](const QString& raison) {
            if (fautes) *fautes << QStringLiteral("line %1: %2").arg(i + 1).arg(raison);
        };
        const QStringList c = l.split(u'\t');
        // The first line that is neither blank nor a comment is consumed as the header even when
        // it is wrong; the fault is noted and the rows after it are still read.
        if (!entete) {
            entete = true;
            if (c != QStringList{QStringLiteral("kind"), QStringLiteral("number"), QStringLiteral("code"),
                                 QStringLiteral("way")})
                faute(QStringLiteral("the header is not kind, number, code, way"));
            continue;
        }
        if (c.size() != 4) {
            faute(QStringLiteral("%1 columns, 4 expected").arg(c.size()));
            continue;
        }
        LigneCode r{};
        bool ok = false;
        const int n = c[1].toInt(&ok);
        // The tests form one chain, so a row reports its first fault only. The number is checked
        // against the 16-bit range before the cast, which would otherwise turn 40000 into -25536.
        if (!LireGenre(c[0], r.genre)) faute(QStringLiteral("unknown kind \"%1\"").arg(c[0]));
        else if (!ok || n < -32768 || n > 32767) faute(QStringLiteral("bad number \"%1\"").arg(c[1]));
        else if (c[2].size() != 3) faute(QStringLiteral("the code \"%1\" is not three characters").arg(c[2]));
        else if (!LireSens(c[3], r.sens)) faute(QStringLiteral("unknown way \"%1\"").arg(c[3]));
        else {
            r.nombre = static_cast<int16_t>(n);
            r.code = c[2];
            lignes.push_back(r);
        }
    }
    return lignes;
}

const std::vector<LigneCode>& TableCodes()
{
    // A resource that cannot be opened gives an empty table, after which the fixed lookups answer
    // with their "unknown" value. No fault list is passed here, so a faulty row is dropped
    // silently.
    static const std::vector<LigneCode> table = [] {
        QFile f(QStringLiteral(":/scripts/CodesScript.tsv"));
        return f.open(QIODevice::ReadOnly) ? LireTableCodes(f.readAll()) : std::vector<LigneCode>{};
    }();
    return table;
}

int16_t IndexDeCodeAspect(const QString& code) { return NombreFixe(Genre::Aspect, code, kAspectInconnu); }

QString CodeAspect(int16_t aspect) { return CodeFixe(Genre::Aspect, aspect); }

int16_t IndexDeCodeSigne(const QString& code)
{
    // Signs sit at -12 to -1 in the abbreviations, hence s - 12: sign 3 is read at -9. An empty
    // code is kept out of the loop so that it cannot match an empty abbreviation.
    if (!code.isEmpty())
        for (int16_t s = 0; s < 12; ++s)
            if (TableAbreviations[s - 12] == code) return s;
    return NombreFixe(Genre::Signe, code, kSigneInconnu);
}

QString CodeSigne(int16_t signe)
{
    if (signe >= 0 && signe < 12) return TableAbreviations[signe - 12];
    return CodeFixe(Genre::Signe, signe);
}

int16_t IndexDeCodeMaison(const QString& code)
{
    // -1 serves both as "not found" and as the result for an unknown house, so a fixed row can
    // never usefully carry the number -1.
    const int16_t n = NombreFixe(Genre::Maison, code, -1);
    if (n != -1) return n;
    // The language's house codes: its house letter and two digits, 01 to 12.
    const QString& lettre = LettreMaison;
    if (code.size() != lettre.size() + 2 || !code.startsWith(lettre)) return -1;
    const QChar d1 = code[code.size() - 2], d2 = code[code.size() - 1];
    // QChar::isDigit also accepts the digits of other scripts, whose distance from '0' would give
    // a wild number; the comparison with '9' keeps the plain ones.
    if (!d1.isDigit() || !d2.isDigit() || d1.unicode() > u'9' || d2.unicode() > u'9') return -1;
    // Digits "07" give m = 7 and index 6; "00" and "13" fall outside 1 to 12 and give -1.
    const int m = (d1.unicode() - u'0') * 10 + (d2.unicode() - u'0');
    return m >= 1 && m <= 12 ? int16_t(m - 1) : int16_t(-1);
}

QString CodeMaisonScript(int16_t maison)
{
    if (maison >= 0 && maison < 12) return GestionShowTextes::CodeMaisonTexte(int16_t(maison + 1));
    return CodeFixe(Genre::Maison, maison);
}

int16_t IndexDePoint(const QString& code)
{
    if (code.isEmpty()) return -1;
    const int16_t n = NombreFixe(Genre::Point, code, -1);
    if (n != -1) return n;
    // The house keyword is tested before the abbreviations, so it wins over a chart point with the
    // same code. Among the points, the lowest index wins.
    if (!PrefixesClefs[3].isEmpty() && code == PrefixesClefs[3]) return 203;
    for (int16_t p = 0; p <= 46; ++p)
        if (TableAbreviations[p] == code) return p;
    return -1;
}

QString CodeFixePoint(int16_t point)
{
    if (point == 203) return PrefixesClefs[3];
    return CodeFixe(Genre::Point, point);
}

QString CodeDePoint(int16_t point)
{
    // While the table of Uranian text keys (command 507) is written, a configurable point is
    // named by the body it stands for: an asteroid by its asteroid code + 132 ("CER", "ERI" ...),
    // a planet or a special point by its body code; a point left undefined has no code. The other
    // kinds store a catalogue line (a star, a part, a midpoint pair ...), no body code: they keep
    // the code of their slot rather than the unrelated point that number would name.
    if (CommandeCourante == 507 && point >= 24 && point <= 46) {
        // Slots 24 to 46 map to entries 0 to 22. The replaced number goes on through the tests
        // below: an asteroid with Code 3 becomes 135, lies past the abbreviations and is named by
        // CodeFixePoint.
        const PointSupplementaire& r = TablePointsSupplementaires[size_t(point - 24)];
        if (r.Type == 0) return {};
        if (r.Type == -5) point = int16_t(r.Code + 132);
        else if ((r.Type == -12 || r.Type == -17) && r.Code >= 0) point = r.Code;
    }
    if (CodesImagesPoints && point >= -12 && point <= -1) return kSignesImages.mid((point + 12) * 3, 3);
    if (CodesImagesPoints && point >= 0 && point <= 22) return kPointsImages.mid(point * 3, 3);
    if (point >= -12 && point <= 46) return TableAbreviations[point];
    if (point >= 48 && point <= 55) return TableAbreviations[1];
    return CodeFixePoint(point);
}

int16_t IndexDeCodeTechnique(const QString& code)
{
    // The row numbered 125 is passed over here, so a code it shares with the "D" range is read as
    // a "D" number first; the last lookup can still reach it.
    for (const LigneCode& l : TableCodes())
        if (l.genre == Genre::Technique && l.nombre != 125 && l.code == code) return l.nombre;
    // "D00" to "D99" in character-code order: "D5" reads as "D05", "D0" lies below "D00".
    if (code.compare(QLatin1String("D00")) >= 0 && code.compare(QLatin1String("D99")) <= 0)
        return static_cast<int16_t>(18 + std::clamp(Vb::Val(code.mid(1)), 0.0, 99.0));
    return NombreFixe(Genre::Technique, code, -1);
}

QString CodeTechnique(int16_t technique)
{
    // Written without a leading zero: 23 gives "D5", which IndexDeCodeTechnique reads back as 23.
    if (technique >= 18 && technique <= 117) return QStringLiteral("D%1").arg(technique - 18);
    return CodeFixe(Genre::Technique, technique);
}

int16_t IndexDeCategoriePoint(const QString& code)
{
    return NombreFixe(Genre::Categorie, code, kCategorieInconnue);
}

QString CodeCategoriePoint(int16_t categorie) { return CodeFixe(Genre::Categorie, categorie); }

QString SymboleDegre(int16_t selecteur) { return selecteur != 0 ? QStringLiteral("^") : QStringLiteral("°"); }

}  // namespace SC3

namespace SC1 {

int16_t ConvertirIndexPoint(int16_t n)
{
    // Several script numbers share an index: 20 and 23 both give 19, 21 and 24 both give 20.
    // Number 27 gives -1, which a caller must not use as an array index.
    static constexpr std::array<int16_t, 25> kListe{12, 14, 15, 16, 10, 11, 26, 27, 28, 13, 19, 20, 18,
                                                    19, 20, 21, 22, -1, 32, 33, 34, 30, 31, 24, 25};
    if (n >= 0 && n <= 9) return n;
    if (n >= 10 && n <= 34) return kListe[size_t(n - 10)];
    if (n >= 35 && n <= 46) return n;
    return 0;
}

int16_t RemapIndexPoint(int16_t n)
{
    // Undoes ConvertirIndexPoint where that map is one to one: 14 becomes 10 there and 10 becomes
    // 14 here. For shared indexes one number is chosen, so script number 23 goes to 19 and comes
    // back as 20.
    static constexpr std::array<int16_t, 20> kIndex{14, 15, 10, 19, 11, 12, 13, 23, 22, 20,
                                                    21, -1, -1, -1, 24, 25, 16, 17, 18, 29};
    if (n >= 0 && n <= 9) return n;
    if (n >= 10 && n <= 29) return kIndex[size_t(n - 10)];
    if (n >= 29 && n <= 46) return n;
    return -1;
}

}  // namespace SC1
