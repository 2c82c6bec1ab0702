/*
 * Orders the data rows of a table grid by one column. TrierGrille reads the column's code:
 * plain-text columns are compared directly, while for the others GenreTriColonne picks a kind and
 * CleDe turns each cell into a numeric and text key before any comparison. The sort works on a
 * list of row indices, so the grid is rewritten only at the end, once no stop is pending. SensTri
 * and FlagAbandon are globals that outlive a call, and s_glyphesSignes is set only while a keyed
 * sort runs.
 */
#include "tables/TriGrille.h"

#include "core/Commandes.h"
#include "core/DialoguesCommuns.h"
#include "core/FC.h"
#include "core/GestionDate.h"
#include "core/GestionFontes.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/Vb.h"
#include "drawing/CatalogueSymboles.h"
#include "options/GestionOptionsNoms.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numeric>

namespace GestionGrille {

namespace {

bool Parmi(int v, std::initializer_list<int> l)
{
    return std::find(l.begin(), l.end(), v) != l.end();
}

// The key of one row: numbers first, then a text in the kind's own direction.
struct Cle {
    // Compared in the order n1, n2, t, each deciding only when the ones before are equal. What a
    // kind does not fill stays 0 or empty, so rows without a number in n1 fall between negative
    // and positive ones.
    double n1 = 0;
    double n2 = 0;
    QString t;
};

// The first occurrence of `cherche` replaced (nothing when absent).
QString Premier(const QString& texte, const QString& cherche, const QString& par)
{
    const qsizetype i = texte.indexOf(cherche);
    if (i < 0) return texte;
    QString r = texte;
    r.replace(i, cherche.size(), par);
    return r;
}

// Glyphs and names need one common scale: point i found by its abbreviation gets 320 + i, and
// other symbol characters go through the code table or the symbol index.
double ClePoint(const CelluleGrille& c, const QString& texte)
{
    const int ligneCodes = FonteSymbolesA ? 1 : 0;
    auto inverse = [&]() -> double {
        if (texte.isEmpty()) return 0;
        const int k = texte.at(0).unicode();
        // Outside the table's range the character code is its own key; this test also keeps the
        // index into T2 within bounds.
        if (k < TablesCodesSymboles::kPremier || k > TablesCodesSymboles::kDernier) return k;
        return CodesSymboles.T2[static_cast<size_t>(ligneCodes)][static_cast<size_t>(k)];
    };
    if (c.symbole && c.symbole2) return GestionFontes::IndexSymboleCaractere(texte);
    if (c.symbole) {
        if (FonteSymbolesA) return inverse();
        const int16_t p = NumeroPointAbrege(texte);
        return p >= 0 ? p + 320 : inverse();
    }
    // An unknown name gives -1 + 320 = 319, just before point 0 at 320.
    return NumeroPointAbrege(texte) + 320;
}

// Texts in the direction that the kind's comparison gives them.
enum class SensTexte { Croissant, Decroissant };

struct Genre {
    int16_t k;
    SensTexte sens = SensTexte::Croissant;
};

// The key of a row's cell for a kind (computed once per row).
Cle CleDe(int16_t k, const CelluleGrille& cellule, QString texte, SensTexte& sens)
{
    Cle c;
    switch (k) {
    case 2: c.t = texte; return c;
    case 7: {
        int16_t calendrier = 0;
        c.n1 = -GestionDate::LireDateTexte(texte, calendrier); // newest first
        return c;
    }
    case 8: c.n1 = LireHeureTexte(texte); return c;
    case 1:
        c.n1 = ClePoint(cellule, texte);
        c.t = texte.mid(1);
        return c;
    case 11:
        c.n1 = GestionOptions::NumeroRomain(texte);
        if (c.n1 < 1) c.t = texte.mid(1);
        return c;
    case 10:
        c.n1 = GestionOptions::NumeroPointTexte(texte);
        // 99 is the answer for a name not recognised: those rows come after the lower point
        // numbers and are told apart by their text, in descending order.
        if (c.n1 == 99) c.t = texte;
        sens = SensTexte::Decroissant;
        return c;
    case 13:
        c.n1 = GestionOptions::AngleAspectNom(0, texte);
        if (c.n1 == 999) c.t = texte;
        sens = SensTexte::Decroissant;
        return c;
    default: break;
    }
    // Numbers with a degree sign or a decimal comma read as decimals.
    texte = Premier(texte, QStringLiteral("°"), QStringLiteral("."));
    // Together the two replacements make "12°05" 12.05 and "12°30" 12.30. These are sort keys, not
    // decimal degrees; they order well because minutes have two digits.
    texte = Premier(texte, QStringLiteral(","), QStringLiteral("."));
    const double valeur = Vb::Val(texte);
    if (k == 9) {
        c.n1 = valeur;
        return c;
    }
    // Kinds 4, 5 and 12 skip this shortcut: the leading number alone would lose the sign of the
    // zodiac or the hemisphere. A value of 0 can also mean that no number was read, so it goes on
    // to the cases below.
    if (!Parmi(k, {4, 5, 12}) && valeur != 0) {
        c.n1 = valeur;
        return c;
    }
    // With AvecFonteSymboles off, kinds 4, 5 and 6 are not decoded here, and their text itself
    // becomes the key.
    if (k == 3 || k == 12 || AvecFonteSymboles) {
        switch (k) {
        case 3: c.n2 = GestionOptions::NumeroRomain(texte); break;
        case 4:
        case 5: c.n2 = CleSigneDegre(texte); break;
        case 6:
            c.n2 = GestionOptions::NumeroAspectSymbole(texte);
            if (c.n2 == 99) c.t = texte;
            sens = SensTexte::Decroissant;
            break;
        case 12: c.n2 = CleCoordonnee(texte); break;
        default: c.t = texte; break;
        }
        return c;
    }
    c.t = texte;
    sens = SensTexte::Decroissant;
    return c;
}

bool EstVide(const QString& t)
{
    return t.trimmed().isEmpty();
}

} // namespace

// TrierGrille tests this before it asks for a kind, so a code accepted here is ordered as text
// whatever GenreTriColonne answers for it.
bool EstColonneTexteSimple(int16_t code)
{
    return Parmi(code, {0, 19, 31, 43, 44, 51, 52, 69, -1, -2}) || (code >= 88 && code <= 115);
}

int16_t GenreTriColonne(const std::vector<int16_t>& codes, int colonne, bool avecSymboles)
{
    const int16_t defaut = avecSymboles ? 1 : 2;
    if (colonne < 0 || static_cast<size_t>(colonne) >= codes.size()) return defaut;
    const int16_t code = codes[static_cast<size_t>(colonne)];
    const bool mode29 = CodeDemarrage == 29;
    if (Parmi(code, {1, 2, 8, 9, 32, 36, 58, 68})) return mode29 ? 10 : defaut;
    if (code == 3) return mode29 ? 13 : defaut;
    if (code == 7 || code == 30) return mode29 ? 13 : 6;
    if (code == 35) return 6;
    if (Parmi(code, {11, 15, 60})) return 4;
    if (Parmi(code, {18, 33, 37, 41, 42})) {
        // Kind 5 makes TrierGrille append the next column's text to the cell. The bounds test here
        // is what guarantees that this next column has a code.
        const bool suivante73 =
            static_cast<size_t>(colonne) + 1 < codes.size() && codes[static_cast<size_t>(colonne) + 1] == 73;
        return suivante73 ? 5 : 4;
    }
    if (Parmi(code, {27, 28, 71, 75, 76})) return 3;
    if (code == 34 || code == 65) return 8;
    if (Parmi(code, {38, 39, 46})) return 7;
    if (code == 50 || code == 52) return 2;
    if (Parmi(code, {4, 16, 19, 21, 24, 25, 44, 45, 49, 70, 72}) || (code >= 53 && code <= 57) ||
        (code >= 62 && code <= 64) || (code >= 88 && code <= 115))
        return 9;
    if (Parmi(code, {5, 6, 14, 40, 47, 59, 61, 74})) return 2;
    if (Parmi(code, {10, 73}) || (code >= 77 && code <= 87)) return 1;
    // CleDe has no case for -1: a nonzero number read from the text is the key, otherwise the text
    // is.
    if (Parmi(code, {12, 13, 69})) return -1;
    if (Parmi(code, {17, 20, 23, 66, 67})) return 12;
    return defaut;
}

double LireHeureTexte(const QString& texte)
{
    qsizetype p = texte.indexOf(Ressources::Texte(3024));
    if (Ressources::Texte(3024).isEmpty() || p < 0) p = texte.indexOf(u':');
    // Real times are never negative, so rows without a time come before them in ascending order.
    if (p < 0) return -1;
    float heures = static_cast<float>(Vb::Val(texte.left(p)));
    if (Format12Heures) {
        // Hour 12 becomes 0 before PM adds its 12: "12:30 AM" gives 0.5, "12:30 PM" 12.5 and "1:30
        // PM" 13.5.
        if (heures >= 12 && heures <= 13) heures -= 12;
        if (texte.toUpper().contains(QStringLiteral("PM"))) heures += 12;
    }
    auto gauche = [](const QString& s) {
        qsizetype i = 0;
        while (i < s.size() && s.at(i).isSpace()) ++i;
        return s.mid(i);
    };
    auto chercher = [](const QString& s, const QString& marque, QChar autre) {
        const qsizetype i = marque.isEmpty() ? -1 : s.indexOf(marque);
        return i >= 0 ? i : s.indexOf(autre);
    };
    const QString reste = gauche(texte.mid(p + 1));
    double minutes = 0, secondes = 0;
    const qsizetype q = chercher(reste, Ressources::Texte(3025), u':');
    if (q >= 0) {
        minutes = Vb::Val(reste.left(q));
        const QString reste2 = gauche(reste.mid(q + 1));
        const qsizetype r = chercher(reste2, Ressources::Texte(3026), u' ');
        if (r >= 0) secondes = Vb::Val(reste2.left(r));
    } else {
        // Without a second mark the minutes run to the first space or the end, so "10:15" gives 10
        // + 15/60 = 10.25 and a trailing AM or PM is left out.
        qsizetype r = reste.indexOf(u' ');
        if (r < 0) r = reste.size();
        minutes = Vb::Val(reste.left(r));
    }
    // The fraction of the minutes is dropped, as the seconds are added apart: 1 h 30 min 36 s
    // gives (30 + 0.6) / 60 + 1 = 1.51.
    return (Vb::Int(minutes) + secondes / 60) / 60 + heures;
}

double CleCoordonnee(const QString& texte)
{
    const bool ouest = texte.contains(u'W');
    const bool sud = !ouest && texte.contains(u'S');
    const double signe = ouest || sud ? -1 : 1;
    QString t = texte;
    // Only the first letter found is turned into the decimal point. West and south count as
    // negative, so they come before east and north in ascending order.
    for (QChar lettre : {u'W', u'S', u'E', u'N'}) {
        const qsizetype i = t.indexOf(lettre);
        if (i >= 0) {
            t[i] = u'.';
            break;
        }
    }
    t.remove(u'\'');
    return signe * Vb::Val(t);
}

namespace {

// The glyph characters of the twelve signs (Capricorn also by its second glyph), read from the
// symbol catalogue; a sort reads them once for all its rows.
std::vector<QStringList> GlyphesSignes()
{
    std::vector<QStringList> g(12);
    for (int s = 0; s < 12; ++s) {
        g[static_cast<size_t>(s)] << GR1::GetCaractereSymbole(static_cast<int16_t>(264 + s));
        if (s == 9) g[static_cast<size_t>(s)] << GR1::GetCaractereSymbole(276);
    }
    return g;
}

// Points to a local of TrierGrille, which must reset it to null before that local dies. When null,
// CleSigneDegre reads the catalogue itself at each call.
const std::vector<QStringList>* s_glyphesSignes = nullptr;

double CleSigneDegreAvec(const std::vector<QStringList>& glyphes, const QString& texte)
{
    int signe = 0;
    // Index 0 stands both for the first sign and for no sign found, so a text without a glyph is
    // keyed by its degrees alone. Degrees stay below 30, so signs do not overlap: 12.30 in the
    // sign of index 3 gives 12.3 + 90 = 102.3.
    for (int s = 0; s < 12 && signe == 0; ++s)
        for (const QString& g : glyphes[static_cast<size_t>(s)])
            if (!g.isEmpty() && texte.contains(g)) {
                signe = s;
                break;
            }
    QString t = texte;
    for (const QString& m : {QStringLiteral(" "), QStringLiteral("°"), QStringLiteral("'"), QStringLiteral("\"")})
        t = Premier(t, m, QString());
    return Vb::Val(t) + 30.0 * signe;
}

} // namespace

double CleSigneDegre(const QString& texte)
{
    if (s_glyphesSignes) return CleSigneDegreAvec(*s_glyphesSignes, texte);
    return CleSigneDegreAvec(GlyphesSignes(), texte);
}

int16_t NumeroPointAbrege(const QString& texte)
{
    const bool anglais = LangueCourante == 2;
    const int n = anglais ? 2 : 3;
    // The text and the names are cut and folded alike, so case and accents do not matter. When two
    // names share a prefix, the lower index wins.
    auto plier = [n](const QString& s) { return MiseEnForme::SansAccents(0, s.left(n)).toLower(); };
    const QString p = plier(texte);
    if (p.isEmpty()) return -1;
    for (int16_t i = 0; i <= 46; ++i) {
        // Two letters are too few for points 17 and 46, so they are recognised by fixed spellings
        // before name 17 is tried. "PO" must be in capitals, unlike everything else compared here.
        if (n == 2 && i == 17) {
            if (p == QStringLiteral("vp")) return 17;
            if (anglais && texte.startsWith(QStringLiteral("PO"))) return 46;
        }
        const QString nom = AbrevsPoints[static_cast<size_t>(13 + i)];
        if (!nom.isEmpty() && plier(nom) == p) return i;
    }
    return -1;
}

namespace {

// The busy window of a long date sort: opened with the caption of text 1833 and an empty bar,
// the bar moved at most every 2 seconds after the comparisons made out of those a merge sort of
// that many rows needs; pending events run at most every 20 ms. Closed when the group is sorted.
class SuiviTriDates {
public:
    // For 1000 rows the estimate is 1000 x log2(1000), about 9966 comparisons. The two lower
    // bounds keep it at 1 or more, since the bar divides by it.
    explicit SuiviTriDates(size_t lignes)
        : m_prevues(std::max(1.0, double(lignes) * std::log2(double(std::max<size_t>(lignes, 2)))))
    {
        if (ServicesDialogues.AfficherAttente)
            ServicesDialogues.AfficherAttente(Ressources::Texte(1833), QString(), 0.0);
        m_evenements.start();
        m_barre.start();
    }
    ~SuiviTriDates()
    {
        if (ServicesDialogues.FermerAttente) ServicesDialogues.FermerAttente();
    }
    // A copy would close the window a second time from its own destructor.
    SuiviTriDates(const SuiviTriDates&) = delete;
    SuiviTriDates& operator=(const SuiviTriDates&) = delete;
    // Counts one comparison; true once the user asked to stop.
    template <class Stop>
    bool Arrete(const Stop& stop)
    {
        // The stop is remembered: later comparisons neither run events nor ask again.
        if (m_arrete) return true;
        ++m_faites;
        if (m_evenements.elapsed() >= 20) {
            FC::DoEventsProtege();
            m_evenements.restart();
            if (m_barre.elapsed() >= 2000) {
                // The estimate may be exceeded, so the bar is held at full.
                if (ServicesDialogues.MettreAJourAttente)
                    ServicesDialogues.MettreAJourAttente(QString(), QString(), std::min(1.0, m_faites / m_prevues));
                m_barre.restart();
            }
        }
        m_arrete = stop();
        return m_arrete;
    }

private:
    double m_prevues;
    double m_faites = 0;
    bool m_arrete = false;
    QElapsedTimer m_evenements;
    QElapsedTimer m_barre;
};

}  // namespace

bool TrierGrille(GrilleTableau& grille, int colonne, const std::function<bool()>& arret)
{
    // Asked again after the sort to decide whether to keep the result, so `arret` must go on
    // answering true once it has done so.
    auto stop = [&]() { return FlagAbandon || (arret && arret()); };
    const size_t n = grille.lignes.size();
    // Fewer than 3 rows means the header and at most one data row. SensTri does not turn in that
    // case.
    if (!grille.colonneTriable(colonne) || n < 3) {
        // Cleared on every way out, so that an old stop request does not cancel the next sort.
        FlagAbandon = false;
        return false;
    }
    const size_t c = static_cast<size_t>(colonne);
    const int16_t code = c < grille.codes.size() ? grille.codes[c] : 0;
    std::vector<size_t> ordre(n);
    std::iota(ordre.begin(), ordre.end(), size_t{0});

    if (EstColonneTexteSimple(code) || grille.codes.empty()) {
        // Plain text, case ignored: ascending when the direction is set, else descending.
        const bool croissant = SensTri;
        // Starting at the second index keeps the header in row 0.
        std::stable_sort(ordre.begin() + 1, ordre.end(), [&](size_t a, size_t b) {
            const int r = grille.texte(a, c).compare(grille.texte(b, c), Qt::CaseInsensitive);
            return croissant ? r < 0 : r > 0;
        });
    } else {
        // The kind may change from one group to the next (house numbers after a heading).
        int16_t genre = GenreTriColonne(grille.codes, colonne, grille.avecSymboles);
        const std::vector<QStringList> glyphes = GlyphesSignes();
        s_glyphesSignes = &glyphes;
        std::vector<Cle> cles(n);
        const bool inverse = SensTri;
        // Both bounds are inclusive row numbers. `cles` is indexed by row number too, not by
        // position in `ordre`, so the keys stay valid while the indices move.
        auto trierGroupe = [&](size_t premier, size_t dernier) {
            // The closing row "[]" of a text table keeps its place.
            if (EstTableauTexte() && dernier >= premier && grille.texte(dernier, 0).trimmed() == QLatin1String("[]"))
                --dernier;
            // Dropping the closing row can leave the group empty.
            if (dernier < premier || dernier == 0) return;
            SensTexte sens = SensTexte::Croissant;
            for (size_t r = premier; r <= dernier; ++r) {
                QString t = grille.texte(r, c).trimmed();
                if (genre == 5) t += grille.texte(r, c + 1).trimmed();
                cles[r] = CleDe(genre, grille.cellule(r, c), t, sens);
            }
            auto avant = [&](size_t a, size_t b) {
                const Cle &x = cles[a], &y = cles[b];
                if (x.n1 != y.n1) return x.n1 < y.n1;
                if (x.n2 != y.n2) return x.n2 < y.n2;
                if (x.t.isEmpty() && y.t.isEmpty()) return false;   // keys wholly numeric: equal
                const int r = x.t.compare(y.t);
                return sens == SensTexte::Croissant ? r < 0 : r > 0;
            };
            // Descending order swaps the arguments instead of negating the result: equal keys
            // still compare as equal, which the stable sort needs to keep their order.
            const auto compare = [&](size_t a, size_t b) { return inverse ? avant(b, a) : avant(a, b); };
            const auto debutGroupe = ordre.begin() + static_cast<std::ptrdiff_t>(premier);
            const auto finGroupe = ordre.begin() + static_cast<std::ptrdiff_t>(dernier) + 1;
            // The limit is on the row number where the group ends, not on its size.
            if (genre != 7 || dernier <= 500) {
                std::stable_sort(debutGroupe, finGroupe, compare);
                return;
            }
            // A long list of dates: the busy window "Tri des dates" with its bar, the events let
            // through so that a stop request is seen. Once stopped, the comparisons end the sort
            // at once and the rows are left as they were.
            SuiviTriDates suivi(dernier - premier + 1);
            // Answering false makes all remaining rows look equal, so the sort finishes quickly.
            // The half-sorted indices are then discarded by the stop test before the rows are
            // moved.
            std::stable_sort(debutGroupe, finGroupe, [&](size_t a, size_t b) {
                if (suivi.Arrete(stop)) return false;
                return compare(a, b);
            });
        };
        size_t debut = 1;
        for (size_t r = 1; r < n && !stop(); ++r) {
            // Kind 3 looks for separators in the sorted column itself, the other kinds in the
            // first column.
            const size_t colonneCle = genre == 3 ? c : 0;
            if (EstVide(grille.texte(r, colonneCle))) {
                if (r > debut) trierGroupe(debut, r - 1);
                debut = r + 1;
                if (code == 68 && CommandeCourante == 57) {
                    // The houses' table: after its first group the rows are house numbers.
                    genre = 11;
                } else if (r + 1 < n && grille.cellule(r + 1, c).italique) {
                    // A heading: it stays, and the group under it takes the column's kind again.
                    debut = r + 2;
                    // Steps over the heading: with a separator in row 8 and its heading in row 9,
                    // the next group starts at row 10, where the loop resumes.
                    ++r;
                    genre = GenreTriColonne(grille.codes, colonne, grille.avecSymboles);
                    if (genre == 1 && CommandeCourante == 56 && c == 0) genre = 11;
                }
            } else if (r == n - 1) {
                // The last group has no separator after it, so the last row closes it. If that row
                // is empty, the branch above has already sorted the group before it.
                trierGroupe(debut, r);
            }
        }
        s_glyphesSignes = nullptr;
    }
    if (stop()) {
        FlagAbandon = false;
        return false;
    }
    std::vector<std::vector<CelluleGrille>> lignes(n);
    // `ordre` holds each row index once, so each row is moved exactly once and none is read after
    // its move.
    for (size_t p = 0; p < n; ++p) lignes[p] = std::move(grille.lignes[ordre[p]]);
    grille.lignes = std::move(lignes);
    // Turned only after a completed sort, so a stopped one can be repeated in the same direction.
    SensTri = !SensTri;
    FlagAbandon = false;
    return true;
}

} // namespace GestionGrille
