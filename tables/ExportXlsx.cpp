#include "tables/ExportXlsx.h"

#include "core/Ressources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <map>
#include <tuple>

#include <xlsxwriter.h>

namespace ExportXlsx {

namespace {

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

}  // namespace

bool Ecrire(const ExportTableau::Source& source, const QString& chemin, QString& message)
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
    lxw_worksheet* feuille = workbook_add_worksheet(classeur, nullptr);
    const QByteArray symboles = kPoliceSymboles.toUtf8();
    const QByteArray texte = source.policeTexte.toUtf8();
    using Clef = std::tuple<int, bool, bool, bool, int32_t, bool>;
    std::map<Clef, lxw_format*> formats;
    auto format = [&](const CelluleGrille& c, int alignement, bool glyphes) {
        const Clef k{alignement, c.gras, c.italique, c.souligne, c.couleur & 0xFFFFFF, glyphes};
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
        formats.emplace(k, f);
        return f;
    };
    lxw_col_t colonne = 0;
    for (int c = 0; c < g.nbColonnes(); ++c) {
        if (!Visible(source, c)) continue;
        const int twips = static_cast<size_t>(c) < source.largeurs.size() ? source.largeurs[static_cast<size_t>(c)] : 1200;
        worksheet_set_column(feuille, colonne, colonne, twips / 100.0, nullptr);
        const int8_t alignement = static_cast<size_t>(c) < g.alignements.size() ? g.alignements[static_cast<size_t>(c)] : -1;
        for (size_t l = 0; l < g.lignes.size(); ++l) {
            const CelluleGrille& k = g.cellule(l, static_cast<size_t>(c));
            const QString t = ExportTableau::TexteExport(g, static_cast<int>(l), c);
            const bool glyphes = k.symbole && !k.arial && !t.isEmpty() && t[0].unicode() >= 0x2600;
            if (t.isEmpty()) continue;
            worksheet_write_string(feuille, static_cast<lxw_row_t>(l), colonne, t.toUtf8().constData(),
                                   format(k, alignement, glyphes));
        }
        ++colonne;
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
    if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size() || !f.commit()) {
        message = Echec(chemin, f.errorString());
        return false;
    }
    return true;
}

}  // namespace ExportXlsx
