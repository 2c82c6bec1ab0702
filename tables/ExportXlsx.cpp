/*
 * Turns the visible columns of a table grid into an .xlsx workbook, storing a column's data cells
 * as real numbers, dates or angles when its texts can be read that way. Ecrire does the work: it
 * classes each column by running Nombre, JourSerie and Degres over the exported texts, then uses
 * the same parsers for the values it writes. The workbook is built in a temporary folder, closed,
 * read back as bytes and then saved to the target path. No cell data is kept between calls.
 */
#include "tables/ExportXlsx.h"

#include "core/GestionDate.h"
#include "core/Ressources.h"
#include "tables/TriGrille.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <QRegularExpression>

#include <map>
#include <optional>
#include <tuple>

#include <xlsxwriter.h>

namespace ExportXlsx {

namespace {

// A column is hidden by code -1 or by a width of zero or less. Vectors shorter than the grid hide
// nothing: a column past the end of largeurs is visible, and Ecrire gives it 1200 twips, which is
// 12 characters.
bool Visible(const ExportTableau::Source& s, int c)
{
    const GrilleTableau& g = *s.grille;
    if (static_cast<size_t>(c) < g.codes.size() && g.codes[static_cast<size_t>(c)] == -1) return false;
    return static_cast<size_t>(c) >= s.largeurs.size() || s.largeurs[static_cast<size_t>(c)] > 0;
}

QString Echec(const QString& chemin, const QString& raison)
{
    return Ressources::TexteParametres(8201, {QStringLiteral("|1"), chemin, QStringLiteral("|2"), raison});
}

// The Excel serial day (days from 30 December 1899) of a day counted from J2000.0.
constexpr double kDecalageSerie = 2451545.0 - 2415018.5;

}  // namespace

// Forbidden characters are dropped, not replaced, so "Cycle [1/2]" becomes "Cycle 12". An empty
// result is allowed: Ecrire then passes a null name and the library picks its own.
QString NomFeuille(const QString& titre)
{
    QString n;
    for (QChar c : titre) {
        if (c.unicode() < 32 || QStringLiteral("[]:*?/\\").contains(c)) continue;
        n += c;
    }
    n = n.simplified();
    // The apostrophe may not begin or end a sheet's name.
    while (n.startsWith(u'\'') || n.endsWith(u'\'')) n = n.startsWith(u'\'') ? n.mid(1) : n.chopped(1);
    return n.left(31).trimmed();
}

std::optional<double> Nombre(const QString& texte)
{
    static const QRegularExpression re(QStringLiteral("^[+-]?\\d+(?:[.,]\\d+)?$"));
    const QString t = texte.trimmed();
    if (!re.match(t).hasMatch()) return std::nullopt;
    return QString(t).replace(u',', u'.').toDouble();
}

// Minutes are required, seconds optional: a missing seconds group is captured as empty and
// converts to 0. For "2°14' ♋" the angle is 2 + 14/60 = 2.2333, and the sign three places after
// U+2648 adds 90, giving 92.2333.
std::optional<double> Degres(const QString& texte)
{
    // "15°03'", "15°03'27\"", "2°14' ♋", "♋ 15°03'": degrees and minutes (and seconds), and the
    // zodiacal longitude when a sign glyph stands in the text.
    static const QRegularExpression re(QStringLiteral(
        "^(\\D*?)\\s*([+-]?)(\\d{1,3})\\s*\u00b0\\s*(\\d{1,2})\\s*'(?:\\s*(\\d{1,2}(?:[.,]\\d+)?)\\s*\")?\\s*(\\D*)$"));
    const QRegularExpressionMatch m = re.match(texte.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    double v = m.captured(3).toDouble() + m.captured(4).toDouble() / 60.0 +
               QString(m.captured(5)).replace(u',', u'.').toDouble() / 3600.0;
    const QString autour = m.captured(1) + m.captured(6);
    for (QChar c : autour)
        if (c.unicode() >= 0x2648 && c.unicode() <= 0x2653) {
            v += 30.0 * (c.unicode() - 0x2648);
            break;
        }
    return m.captured(2) == QLatin1String("-") ? -v : v;
}

// J2000.0 is a noon, so the offset 36526.5 puts midnights on whole serials: day -0.5 gives 36526,
// 1 January 2000, and day 0 gives 36526.5 with heure true. heure is written only when a value is
// returned.
std::optional<double> JourSerie(const QString& texte, bool& heure)
{
    const QString t = texte.trimmed();
    if (t.isEmpty()) return std::nullopt;
    int16_t calendrier = 0;
    const double jour = GestionDate::LireDateTexte(t, calendrier);
    if (jour <= -2451545.0 + 1 || calendrier != 0) return std::nullopt;
    const double serie = jour + kDecalageSerie;
    // Spreadsheets count days from 1900 on (and take 1900 for a leap year): earlier dates stay text.
    if (serie < 61) return std::nullopt;
    heure = std::abs(serie - std::floor(serie)) > 1e-6;
    return serie;
}

QString FormatDate(bool heure)
{
    const QString ordre = OrdreDate.left(3).toUpper();
    QString f = ordre == QLatin1String("MJA")   ? QStringLiteral("mm/dd/yyyy")
                : ordre == QLatin1String("AMJ") ? QStringLiteral("yyyy-mm-dd")
                                                 : QStringLiteral("dd/mm/yyyy");
    if (heure) f += QStringLiteral(" hh:mm");
    return f;
}

bool Ecrire(const ExportTableau::Source& source, const QString& chemin, QString& message)
{
    return Ecrire(source, chemin, message, QString());
}

// Once workbook_new has succeeded there is no return before workbook_close, because that call both
// writes the file and frees the workbook with its sheet and formats.
bool Ecrire(const ExportTableau::Source& source, const QString& chemin, QString& message, const QString& feuille)
{
    message.clear();
    if (source.grille == nullptr) return false;
    const GrilleTableau& g = *source.grille;
    // The library writes a file by name: into a private folder first.
    QTemporaryDir travail;
    if (!travail.isValid()) {
        message = Echec(chemin, travail.errorString());
        return false;
    }
    const QByteArray provisoire = QFile::encodeName(travail.filePath(QStringLiteral("t.xlsx")));
    lxw_workbook* classeur = workbook_new(provisoire.constData());
    if (classeur == nullptr) {
        message = Echec(chemin, QStringLiteral("xlsx"));
        return false;
    }
    const QByteArray nomFeuille = NomFeuille(feuille).toUtf8();
    lxw_worksheet* page = workbook_add_worksheet(classeur, nomFeuille.isEmpty() ? nullptr : nomFeuille.constData());
    const QByteArray symboles = kPoliceSymboles.toUtf8();
    const QByteArray texte = source.policeTexte.toUtf8();
    using Clef = std::tuple<int, bool, bool, bool, int32_t, bool, QString>;
    // Formats belong to the workbook and are shared by cells that look alike. The key has to hold
    // whatever the lambda below sets on a format; a property left out would give one cell the look
    // of another.
    std::map<Clef, lxw_format*> formats;
    auto format = [&](const CelluleGrille& c, int alignement, bool glyphes, const QString& nombre = QString()) {
        const Clef k{alignement, c.gras, c.italique, c.souligne, c.couleur & 0xFFFFFF, glyphes, nombre};
        auto it = formats.find(k);
        if (it != formats.end()) return it->second;
        lxw_format* f = workbook_add_format(classeur);
        format_set_align(f, alignement == 1 ? LXW_ALIGN_RIGHT : alignement == 2 ? LXW_ALIGN_CENTER : LXW_ALIGN_LEFT);
        format_set_font_name(f, glyphes ? symboles.constData() : texte.constData());
        if (c.gras) format_set_bold(f);
        if (c.italique) format_set_italic(f);
        if (c.souligne) format_set_underline(f, LXW_UNDERLINE_SINGLE);
        // The grid's colours have red in the low byte; the sheet's have it in the high byte.
        const int32_t rgb = ((c.couleur & 0xFF) << 16) | (c.couleur & 0xFF00) | ((c.couleur >> 16) & 0xFF);
        if (rgb != 0) format_set_font_color(f, static_cast<lxw_color_t>(rgb));
        if (!nombre.isEmpty()) format_set_num_format(f, nombre.toUtf8().constData());
        formats.emplace(k, f);
        return f;
    };
    // Typed cells: the data rows (row 0 is the header row) of a column whose every written cell is
    // a number, a date or an angle become numbers, dates and numbers of degrees; an angle keeps its
    // text (with its glyphs) in a column of its own beside.
    enum class Genre { Texte, Nombre, Date, Degres };
    const size_t n = g.lignes.size();
    // A single text that a parser refuses rules that kind out for the whole column; empty cells do
    // not count. Numbers are tried before dates and dates before angles, so a column of "12" and
    // "3,5" is numeric.
    const auto genreColonne = [&](int c) {
        bool nombres = true, dates = true, degres = true, vu = false;
        const bool colonneDate = GestionGrille::GenreTriColonne(g.codes, c, g.avecSymboles) == 7;
        for (size_t l = 1; l < n; ++l) {
            const QString t = ExportTableau::TexteExport(g, static_cast<int>(l), c).trimmed();
            if (t.isEmpty()) continue;
            vu = true;
            bool heure = false;
            nombres = nombres && Nombre(t).has_value();
            dates = dates && colonneDate && JourSerie(t, heure).has_value();
            degres = degres && Degres(t).has_value();
        }
        // With no data cell seen the three flags are still true, and the column would pass for
        // numeric.
        if (!vu) return Genre::Texte;
        if (nombres) return Genre::Nombre;
        if (dates) return Genre::Date;
        if (degres) return Genre::Degres;
        return Genre::Texte;
    };
    // The sheet column runs apart from the grid column c: a hidden column takes none and an angle
    // column takes two. After an angle column and a hidden one, a text column lands on sheet
    // column 2.
    lxw_col_t colonne = 0;
    for (int c = 0; c < g.nbColonnes(); ++c) {
        if (!Visible(source, c)) continue;
        const int twips =
            static_cast<size_t>(c) < source.largeurs.size() ? source.largeurs[static_cast<size_t>(c)] : 1200;
        const Genre genre = genreColonne(c);
        worksheet_set_column(page, colonne, colonne,
                             genre == Genre::Date ? std::max(twips / 100.0, 12.0) : twips / 100.0, nullptr);
        if (genre == Genre::Degres) worksheet_set_column(page, colonne + 1, colonne + 1, twips / 100.0, nullptr);
        const int8_t alignement =
            static_cast<size_t>(c) < g.alignements.size() ? g.alignements[static_cast<size_t>(c)] : -1;
        for (size_t l = 0; l < n; ++l) {
            const CelluleGrille& k = g.cellule(l, static_cast<size_t>(c));
            const QString t = ExportTableau::TexteExport(g, static_cast<int>(l), c);
            // TexteExport may write a glyph cell in words; the symbol font is used only when the
            // text starts at U+2600 or above.
            const bool glyphes = k.symbole && !k.arial && !t.isEmpty() && t[0].unicode() >= 0x2600;
            if (t.isEmpty()) continue;
            const auto ligne = static_cast<lxw_row_t>(l);
            const auto texte = [&](lxw_col_t ou) {
                worksheet_write_string(page, ligne, ou, t.toUtf8().constData(), format(k, alignement, glyphes));
            };
            bool heure = false;
            if (l == 0 || genre == Genre::Texte) {
                texte(colonne);
                if (l == 0 && genre == Genre::Degres) texte(colonne + 1);
            } else if (genre == Genre::Nombre) {
                worksheet_write_number(page, ligne, colonne, *Nombre(t), format(k, alignement, false));
            } else if (genre == Genre::Date) {
                // JourSerie has to run before FormatDate: it sets heure, which decides cell by
                // cell whether the format shows the time.
                const double serie = *JourSerie(t, heure);
                worksheet_write_number(page, ligne, colonne, serie, format(k, alignement, false, FormatDate(heure)));
            } else {
                // A sign glyph in the next or previous column makes the angle a zodiacal longitude.
                double v = *Degres(t);
                // Degres has already added the degrees of a sign inside the text; looking at the
                // neighbours too could add a sign twice.
                bool signeDedans = false;
                for (QChar ch : t) signeDedans = signeDedans || (ch.unicode() >= 0x2648 && ch.unicode() <= 0x2653);
                // The next column is tried first, and hidden neighbours are read as well. With
                // "15°03'" and U+264B beside it, 15.05 becomes 105.05.
                for (int voisin : {c + 1, c - 1}) {
                    if (signeDedans || voisin < 0 || voisin >= g.nbColonnes()) continue;
                    const QString s = ExportTableau::TexteExport(g, static_cast<int>(l), voisin).trimmed();
                    if (s.size() == 1 && s[0].unicode() >= 0x2648 && s[0].unicode() <= 0x2653) {
                        v += 30.0 * (s[0].unicode() - 0x2648);
                        break;
                    }
                }
                worksheet_write_number(page, ligne, colonne, v, format(k, alignement, false, QStringLiteral("0.0000")));
                texte(colonne + 1);
            }
        }
        colonne += genre == Genre::Degres ? 2 : 1;
    }
    const lxw_error erreur = workbook_close(classeur);
    if (erreur != LXW_NO_ERROR) {
        message = Echec(chemin, QString::fromUtf8(lxw_strerror(erreur)));
        return false;
    }
    QFile lu(QFile::decodeName(provisoire));
    if (!lu.open(QIODevice::ReadOnly)) {
        message = Echec(chemin, lu.errorString());
        return false;
    }
    const QByteArray octets = lu.readAll();
    QSaveFile f(chemin);
    // QSaveFile replaces the target only at commit; after a failed open or a short write the
    // return drops what was written.
    if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size() || !f.commit()) {
        message = Echec(chemin, f.errorString());
        return false;
    }
    return true;
}

}  // namespace ExportXlsx
