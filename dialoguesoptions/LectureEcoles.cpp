/*
 * Reads two line-based texts: a tab-separated table of school rules, and a named section of
 * numbers. LireTable takes lines starting with "@" as settings and the rest as rules made of a
 * school selector, a verb and arguments. Verifier checks each rule with the small Lecture readers
 * before it is stored, so a bad argument is reported with its line number at loading. Both readers
 * stop at the first error and return no partial values.
 */
#include "dialoguesoptions/LectureEcoles.h"

#include "options/Options.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace Ecoles {

namespace {

constexpr int kValeursSection = 80;
constexpr int kPointsChaine = 47;

}  // namespace

namespace Lecture {


bool Entier(const QString& t, int& v)
{
    // Blanks around the number are accepted. On failure v becomes 0, so callers must test the
    // result.
    bool ok = false;
    v = t.trimmed().toInt(&ok);
    return ok;
}

// "a" or "a-b" (a negative start is a plain number); false outside [bas, haut].
bool Plage(const QString& t, int bas, int haut, int& de, int& a)
{
    // The search starts at index 1 so that a leading minus stays a sign: "-5" is one number, "3-7"
    // runs from 3 to 7 and "-3--1" from -3 to -1.
    const int tiret = t.indexOf(u'-', 1);
    if (tiret < 0) {
        if (!Entier(t, de)) return false;
        a = de;
    } else if (!Entier(t.left(tiret), de) || !Entier(t.mid(tiret + 1), a)) {
        return false;
    }
    // A reversed range such as "7-3" is refused, so callers can loop from de to a.
    return de <= a && de >= bas && a <= haut;
}

bool Reel(const QString& t, double& v)
{
    const int barre = t.indexOf(u'/');
    // ok2 concerns the denominator only and starts true, so a plain number is judged by ok alone.
    bool ok = false, ok2 = true;
    if (barre < 0) {
        v = t.trimmed().toDouble(&ok);
    } else {
        const double b = t.mid(barre + 1).toDouble(&ok2);
        // A zero denominator is refused before the division. "1/4" gives 0.25.
        ok2 = ok2 && b != 0;
        v = ok2 ? t.left(barre).toDouble(&ok) / b : 0.0;
    }
    return ok && ok2 && std::isfinite(v);
}

// Accepts "=12" (take the colour of index 12), "RGB(r,g,b)" or a plain number. With "=", copie
// holds the index and v is not written, so the caller must look at copie first; otherwise copie is
// -1.
bool Couleur(const QString& t, int32_t& v, int& copie)
{
    static const QRegularExpression rgb(QStringLiteral("^RGB\\((\\d{1,3}),(\\d{1,3}),(\\d{1,3})\\)$"));
    copie = -1;
    if (t.startsWith(u'=')) {
        int n = 0;
        if (!Entier(t.mid(1), n) || n < 0 || n > MaxOptCouleur) return false;
        copie = n;
        return true;
    }
    const auto m = rgb.match(t);
    if (m.hasMatch()) {
        const int r = m.captured(1).toInt(), g = m.captured(2).toInt(), b = m.captured(3).toInt();
        // The pattern lets three digits through, up to 999, so each component is checked here.
        if (r > 255 || g > 255 || b > 255) return false;
        // Red is the low byte: RGB(255,128,0) gives 255 + 32768 + 0 = 33023.
        v = r + 256 * g + 65536 * b;
        return true;
    }
    int n = 0;
    if (!Entier(t, n) || n < 0 || n > 0xFFFFFF) return false;
    v = n;
    return true;
}

// The strings named by a field: "niveaux" or a list of numbers 9..100.
bool Chaines(const QString& t, std::vector<int>& s)
{
    s.clear();
    if (t == QLatin1String("niveaux")) {
        s = {10, 11, 20};
        return true;
    }
    // Empty parts are kept by this split, so "10,,11" or an empty field fails in Entier. The
    // numbers accepted run from 0 to MaxOptStr.
    for (const QString& c : t.split(u',')) {
        int n = 0;
        if (!Entier(c, n) || n < 0 || n > MaxOptStr) return false;
        s.push_back(n);
    }
    return !s.empty();
}

// Points of a list "a,b-c" (0..46).
bool Points(const QString& t, std::vector<int>& p)
{
    p.clear();
    for (const QString& c : t.split(u',')) {
        int de = 0, a = 0;
        if (!Plage(c, 0, kPointsChaine - 1, de, a)) return false;
        // Order and repeats are kept: "3,1-2" gives 3, 1, 2. After a failure p may hold the points
        // read before the bad part.
        for (int i = de; i <= a; ++i) p.push_back(i);
    }
    return !p.empty();
}

// Evaluates a rule such as "0-M,~3" into one flag per point. M and M2 are replaced by the limits
// given, and "~" takes a point or range out.
bool Choix(const QString& t, int m, int m2, std::vector<bool>& choisi)
{
    choisi.assign(kPointsChaine, false);
    std::vector<int> otes;
    for (QString c : t.split(u',')) {
        const bool ote = c.startsWith(u'~');
        if (ote) c = c.mid(1);
        // M2 must be replaced before M: with m = 9 the other order would turn "M2" into "92".
        c.replace(QLatin1String("M2"), QString::number(m2));
        c.replace(u'M', QString::number(m));
        int de = 0, a = 0;
        if (!Plage(c, 0, kPointsChaine - 1, de, a)) return false;
        for (int i = de; i <= a; ++i) {
            if (ote) otes.push_back(i);
            else choisi[size_t(i)] = true;
        }
    }
    // Removals are applied last, so they win wherever they stand: "~3,0-5" leaves 0, 1, 2, 4 and
    // 5.
    for (int i : otes) choisi[size_t(i)] = false;
    return true;
}

}  // namespace Lecture

namespace {

using namespace Lecture;

bool Codes(const QString& t, std::vector<int16_t>& c)
{
    c.clear();
    // Empty parts are skipped here, so "1,,2," reads as 1 and 2, but a list without a single code
    // is refused.
    for (const QString& x : t.split(u',', Qt::SkipEmptyParts)) {
        int n = 0;
        if (!Entier(x, n) || n < -1 || n > 999) return false;
        c.push_back(int16_t(n));
    }
    return !c.empty();
}

// The arguments each verb takes, and their check.
bool Verifier(const Instruction& in, QString& raison)
{
    // The values parsed below go into scratch variables and are dropped; the instruction keeps its
    // arguments as text. Only whether they can be read, and their ranges, matter here.
    const QStringList& a = in.arguments;
    const QString& v = in.verbe;
    auto nombre = [&](int n) {
        if (a.size() != n) raison = QStringLiteral("%1 expects %2 arguments").arg(v).arg(n);
        return a.size() == n;
    };
    int de = 0, fin = 0, x = 0;
    double r = 0;
    int32_t c = 0;
    int copie = 0;
    std::vector<int> s, p;
    // Always returns false, so a branch can set the reason and leave in one statement.
    auto faux = [&](const QString& t) {
        raison = t;
        return false;
    };
    if (v == u"int" || v == u"int2") {
        if (!nombre(2)) return false;
        // The index may be a range, and the value must fit in 16 bits.
        if (!Plage(a[0], 0, v == u"int" ? MaxOptInt : MaxOptInt2, de, fin) || !Entier(a[1], x) || x < -32768 ||
            x > 32767)
            return faux(QStringLiteral("bad index or value"));
        return true;
    }
    if (v == u"couleur") {
        if (!nombre(2)) return false;
        if (!Plage(a[0], 0, MaxOptCouleur, de, fin) || !Couleur(a[1], c, copie))
            return faux(QStringLiteral("bad colour"));
        return true;
    }
    if (v == u"reel" || v == u"simple") {
        if (!nombre(2)) return false;
        if (!Plage(a[0], 0, v == u"reel" ? MaxOptReel : MaxOptSimple, de, fin) || !Reel(a[1], r))
            return faux(QStringLiteral("bad index or value"));
        return true;
    }
    if (v == u"int_si" || v == u"int_plafond") {
        if (!nombre(3)) return false;
        // de != fin refuses a range: these verbs work on a single index. x is reused because the
        // two values need only be whole numbers.
        if (!Plage(a[0], 0, MaxOptInt, de, fin) || de != fin || !Entier(a[1], x) || !Entier(a[2], x))
            return faux(QStringLiteral("bad index or value"));
        return true;
    }
    if (v == u"int_langue") {
        if (!nombre(5)) return false;
        if (!Plage(a[0], 0, MaxOptInt, de, fin) || de != fin) return faux(QStringLiteral("bad index"));
        for (int i = 1; i < 5; ++i)
            if (!Entier(a[i], x)) return faux(QStringLiteral("bad value"));
        return true;
    }
    if (v == u"choix") {
        if (!nombre(2)) return false;
        std::vector<bool> rc;
        // M and M2 get 9 and 14 so that the rule can be parsed. A range is therefore checked
        // against these limits: "12-M" becomes "12-9" and is refused.
        if (!Chaines(a[0], s) || !Choix(a[1], 9, 14, rc)) return faux(QStringLiteral("bad strings or rule"));
        return true;
    }
    if (v == u"points") {
        if (!nombre(3)) return false;
        if (!Chaines(a[0], s) || !Points(a[1], p) || a[2].size() != 1)
            return faux(QStringLiteral("bad strings, points or character"));
        return true;
    }
    if (v == u"reconstruire" || v == u"vider") {
        if (!nombre(1)) return false;
        // Exactly one string is wanted, so "niveaux", which names three, is refused.
        if (!Chaines(a[0], s) || s.size() != 1) return faux(QStringLiteral("bad string"));
        return true;
    }
    if (v == u"maitrises" || v == u"exaltations" || v == u"decans" || v == u"triplicites" || v == u"division" ||
        v == u"cadre" || v == u"orbes_harmoniques" || v == u"menus_fichier" || v == u"titre") {
        if (!nombre(1)) return false;
        if (!Entier(a[0], x)) return faux(QStringLiteral("bad number"));
        // Among these verbs only division and cadre have a bounded number.
        if (v == u"division" && (x < 0 || x > 5)) return faux(QStringLiteral("variant outside 0..5"));
        if (v == u"cadre" && (x < 0 || x > 3)) return faux(QStringLiteral("kind outside 0..3"));
        return true;
    }
    if (v == u"section" || v == u"schema") {
        if (!nombre(1)) return false;
        // LireSection uses the colon to recognise headings, so a name cannot contain one.
        if (a[0].isEmpty() || a[0].contains(u':')) return faux(QStringLiteral("bad name"));
        return true;
    }
    if (v == u"orbes" || v == u"orbes+") {
        if (!nombre(1)) return false;
        // The field is a list of code:value pairs, for example "3:250,4:100", with codes 1 to 32
        // and values 0 to 3000. One bad pair refuses the whole line.
        for (const QString& paire : a[0].split(u',')) {
            const QStringList av = paire.split(u':');
            int code = 0, valeur = 0;
            if (av.size() != 2 || !Entier(av[0], code) || !Entier(av[1], valeur) || code < 1 || code > 32 ||
                valeur < 0 || valeur > 3000)
                return faux(QStringLiteral("bad orb %1").arg(paire));
        }
        return true;
    }
    if (v == u"point") {
        if (!nombre(1)) return false;
        if (a[0].split(u',').size() < 3) return faux(QStringLiteral("a point line has at least three fields"));
        // Points are written in the line as "@" and a number; each one found must be below 47.
        static const QRegularExpression code(QStringLiteral("@(\\d+)"));
        auto it = code.globalMatch(a[0]);
        while (it.hasNext())
            if (it.next().captured(1).toInt() >= kPointsChaine) return faux(QStringLiteral("point code outside 0..46"));
        return true;
    }
    if (v == u"defaut") {
        if (!nombre(3)) return false;
        // The extra points are 24 to 46, and the last argument is a single character.
        if (!Chaines(a[0], s) || s.size() != 1 || !Points(a[1], p) || p.size() != 1 || p[0] < 24 || a[2].size() != 1)
            return faux(QStringLiteral("bad string, extra point or character"));
        return true;
    }
    if (v == u"marque") {
        if (!nombre(1)) return false;
        if (!Points(a[0], p) || p.size() != 1 || p[0] < 24) return faux(QStringLiteral("not an extra point"));
        return true;
    }
    if (v == u"signes") {
        if (!nombre(1)) return false;
        if (!QStringList{QStringLiteral("tous"), QStringLiteral("mutables"), QStringLiteral("fixes"),
                         QStringLiteral("cardinaux")}
                 .contains(a[0]))
            return faux(QStringLiteral("unknown sign mode"));
        return true;
    }
    if (v == u"partie") {
        if (!nombre(5)) return false;
        // Needs one extra point, two non-empty texts, a text that starts with a comma and has
        // something after it, and a single character.
        if (!Points(a[0], p) || p.size() != 1 || p[0] < 24 || a[1].isEmpty() || a[2].isEmpty() ||
            !a[3].startsWith(u',') || a[3].size() < 2 || a[4].size() != 1)
            return faux(QStringLiteral("bad part"));
        return true;
    }
    if (v == u"copier" || v == u"uraniens" || v == u"familles_aspects" || v == u"couleurs_groupes" ||
        v == u"appliquer_schema" || v == u"raz_points" || v == u"orbes_paires")
        return nombre(0);
    // An unknown verb fails the loading instead of being passed over.
    return faux(QStringLiteral("unknown verb %1").arg(v));
}

}  // namespace

bool Regle::Concerne(int16_t ecole) const
{
    // For a "*" rule the list holds exceptions: "*-3,5" concerns every school but 3 and 5, and "*"
    // alone, with an empty list, concerns all of them.
    const bool nommee = std::find(ecoles.begin(), ecoles.end(), ecole) != ecoles.end();
    return toutes ? !nommee : nommee;
}

bool LireTable(const QStringList& lignes, Table& table, QString* erreur)
{
    // The result is built in t and moved out only at the end. On failure echec empties the
    // caller's table, so its earlier content is lost too.
    Table t;
    auto echec = [&](int n, const QString& raison) {
        if (erreur) *erreur = QStringLiteral("line %1: %2").arg(n).arg(raison);
        table = Table{};
        return false;
    };
    int n = 0;
    for (QString ligne : lignes) {
        // Counted before blank lines and comments are skipped, so the number in an error matches
        // the line of the text.
        ++n;
        // A carriage return left on the last field would fail the one-character checks of
        // Verifier.
        if (ligne.endsWith(u'\r')) ligne.chop(1);
        if (ligne.trimmed().isEmpty() || ligne.startsWith(u'#')) continue;
        const QStringList c = ligne.split(u'\t');
        const QString& tete = c[0];
        std::vector<int16_t> codes;
        int x = 0, y = 0;
        if (tete == u"@liste") {
            for (int i = 1; i < c.size(); ++i) {
                if (!Entier(c[i], x) || x < -1 || x > 99) return echec(n, QStringLiteral("bad school code"));
                t.liste.push_back(int16_t(x));
            }
            if (t.liste.empty()) return echec(n, QStringLiteral("empty list"));
        } else if (tete == u"@perso") {
            if (c.size() != 3 || !Entier(c[1], x) || !Entier(c[2], y) || y < -1 || y > 99)
                return echec(n, QStringLiteral("bad start code or school"));
            t.perso.emplace_back(x, int16_t(y));
        } else if (tete == u"@style") {
            if (c.size() != 3 || !Entier(c[1], x) || x < -1 || x > 3 || !Codes(c[2], codes))
                return echec(n, QStringLiteral("bad style"));
            // One style goes to every code of the line; a later line naming the same code replaces
            // it.
            for (int16_t e : codes) t.styles[e] = int16_t(x);
        } else if (tete == u"@limites") {
            int m = 0, m2 = 0;
            if (c.size() != 4 || !Entier(c[1], x) || !Entier(c[2], m) || !Entier(c[3], m2) || m < 0 || m2 < 0 ||
                m >= kPointsChaine || m2 >= kPointsChaine)
                return echec(n, QStringLiteral("bad limits"));
            t.limites[int16_t(x)] = {int16_t(m), int16_t(m2)};
        } else if (tete == u"@sections") {
            if (c.size() != 2 || !Codes(c[1], codes)) return echec(n, QStringLiteral("bad school codes"));
            // Several @sections lines add up.
            t.sansSection.insert(t.sansSection.end(), codes.begin(), codes.end());
        } else if (tete.startsWith(u'@')) {
            return echec(n, QStringLiteral("unknown line %1").arg(tete));
        } else {
            if (c.size() < 2) return echec(n, QStringLiteral("no verb"));
            Regle r;
            if (tete.startsWith(u'*')) {
                r.toutes = true;
                // After "*" only "-" and at least one code may follow: "*3" and "*-" are both
                // refused.
                if (tete.size() > 1 && (tete[1] != u'-' || !Codes(tete.mid(2), r.ecoles)))
                    return echec(n, QStringLiteral("bad exception list"));
            } else if (!Codes(tete, r.ecoles)) {
                return echec(n, QStringLiteral("bad school list"));
            }
            // The verb is field 1 and its arguments are the fields from 2 on; the line number
            // stays with the instruction.
            r.instruction = {c[1], c.mid(2), n};
            QString raison;
            if (!Verifier(r.instruction, raison)) return echec(n, raison);
            t.regles.push_back(std::move(r));
        }
    }
    // An @liste line is required. This error carries the number of the last line, or 0 for an
    // empty input.
    if (t.liste.empty()) return echec(n, QStringLiteral("no school list"));
    table = std::move(t);
    return true;
}

// A missing section is not an error: the result is true with trouvee false. False means a field
// that is not a 16-bit whole number; erreur then holds its text, valeurs is empty and trouvee
// stays true.
bool LireSection(const QStringList& lignes, const QString& nom, std::vector<int16_t>& valeurs, bool& trouvee,
                 QString* erreur)
{
    valeurs.clear();
    trouvee = false;
    const QString tete = nom + u':';
    int i = 0;
    while (i < lignes.size() && !lignes[i].startsWith(tete)) ++i;
    if (i == lignes.size()) return true;
    trouvee = true;
    // Reading starts on the line after the heading and stops at the next line containing a colon,
    // at 80 values or at the end. Fewer than 80 is accepted, so the caller must look at the size.
    for (++i; i < lignes.size() && int(valeurs.size()) < kValeursSection; ++i) {
        const QString l = lignes[i].trimmed();
        if (l.contains(u':')) break;
        for (const QString& champ : l.split(u',', Qt::SkipEmptyParts)) {
            // Fields beyond the 80th value are neither stored nor checked.
            if (int(valeurs.size()) == kValeursSection) break;
            int v = 0;
            if (!Entier(champ, v) || v < -32768 || v > 32767) {
                if (erreur) *erreur = champ.trimmed();
                valeurs.clear();
                return false;
            }
            valeurs.push_back(int16_t(v));
        }
    }
    return true;
}

}  // namespace Ecoles
