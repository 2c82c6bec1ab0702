/*
 * Presents a grid of cells to Qt table views and measures its column widths. The grid's first row
 * is served as the horizontal header, so model row r is grid row r + 1; the highlighting and
 * editing methods take grid rows and convert them for the signals. Text, fonts and colours are
 * worked out from the stored grid at each request, and a remembered highlight overrides the
 * colours of the cells that match it. Changes to the grid are announced to the views, by a full
 * reset when it is replaced, sorted or given a new row.
 */
#include "tables/ModeleGrille.h"

#include "options/GestionOptionsNomsVoisins.h"
#include "tables/TriGrille.h"

#include <QColor>
#include <QFontMetricsF>

#include <cmath>
#include <optional>

namespace {

QString TexteAffiche(const QString& t)
{
    return TexteAfficheCellule(t);
}

// A colour of the options (red in the low byte) as a QColor.
QColor Couleur(int32_t c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

} // namespace

QString TexteAfficheCellule(const QString& t)
{
    // Most work is avoided for a text without '@', which is returned as it is. The two markers are
    // removed from the returned copy only; the grid keeps them.
    if (!t.contains(u'@')) return t;
    QString r = t;
    return r.remove(QStringLiteral("@&")).remove(QStringLiteral("@*"));
}

MesureTextes::Avances& MesureTextes::avances(const QFont& police)
{
    auto it = m_avances.find(police.key());
    if (it == m_avances.end()) {
        it = m_avances.insert(police.key(), Avances{});
        // -1 marks a character not measured yet; 0 could not serve, since it is a possible width.
        it->latin.fill(-1);
    }
    return *it;
}

// Adds up the advances of single UTF-16 units, so kerning between letters is not counted. `a` must
// be the table of `police`: with another font's table, wrong widths would be stored and reused.
double MesureTextes::largeur(Avances& a, const QFont& police, const QString& texte)
{
    // The metrics object is built at the first character missing from the table, so a text already
    // known costs lookups alone.
    std::optional<QFontMetricsF> fm;
    double l = 0;
    for (QChar c : texte) {
        const char16_t u = c.unicode();
        if (u < 256) {
            double& w = a.latin[u];
            if (w < 0) {
                if (!fm) fm.emplace(police);
                w = fm->horizontalAdvance(c);
            }
            l += w;
            continue;
        }
        auto j = a.autres.constFind(u);
        if (j == a.autres.cend()) {
            if (!fm) fm.emplace(police);
            j = a.autres.insert(u, fm->horizontalAdvance(c));
        }
        l += *j;
    }
    return l;
}

// The width of a column is its widest displayed text, header row included, plus one "X" as margin:
// 41.3 + 7.4 = 48.7 gives 49. An empty column still gets the margin, and a hidden one gets 0.
std::vector<int> LargeursColonnes(const GrilleTableau& grille, const PolicesGrille& polices, MesureTextes& mesure)
{
    const size_t n = static_cast<size_t>(grille.nbColonnes());
    std::vector<double> l(n, 0);
    // The three fonts' tables are found once for the whole grid.
    MesureTextes::Avances& texte = mesure.avances(polices.texte);
    MesureTextes::Avances& symboles = mesure.avances(polices.symboles);
    MesureTextes::Avances& symboles2 = mesure.avances(polices.symboles2);
    const double x = mesure.largeur(texte, polices.texte, QStringLiteral("X"));
    for (const auto& ligne : grille.lignes)
        for (size_t c = 0; c < ligne.size() && c < n; ++c) {
            const CelluleGrille& cel = ligne[c];
            if (cel.texte.isEmpty()) continue;
            const QString t = TexteAffiche(cel.texte);
            double w = 0;
            // `arial` wins over `symbole`. policeCellule and GenreFonte make the same choice, and
            // the three must stay in step or cells would be measured in one font and drawn in
            // another.
            if (cel.arial || !cel.symbole)
                w = mesure.largeur(texte, polices.texte, t);
            else if (cel.symbole2)
                w = mesure.largeur(symboles2, polices.symboles2, t);
            else
                w = mesure.largeur(symboles, polices.symboles, t);
            l[c] = std::max(l[c], w);
        }
    std::vector<int> r(n, 0);
    for (size_t c = 0; c < n; ++c) {
        const bool cachee = c < grille.codes.size() && grille.codes[c] == -1;
        r[c] = cachee ? 0 : static_cast<int>(std::lround(l[c] + x));
    }
    return r;
}

void ModeleGrille::definir(GrilleTableau grille, PolicesGrille polices)
{
    beginResetModel();
    m_grille = std::move(grille);
    m_polices = std::move(polices);
    endResetModel();
}

int ModeleGrille::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, hence 0 under a valid parent. The empty grid is caught here
    // because subtracting the header row would give -1.
    if (parent.isValid() || m_grille.lignes.empty()) return 0;
    return static_cast<int>(m_grille.lignes.size()) - 1;
}

int ModeleGrille::columnCount(const QModelIndex& parent) const
{
    // At least one column is reported, even for an empty grid.
    return parent.isValid() ? 0 : std::max(1, m_grille.nbColonnes());
}

QFont ModeleGrille::policeCellule(const CelluleGrille& c) const
{
    QFont f = c.arial || !c.symbole ? m_polices.texte : c.symbole2 ? m_polices.symboles2 : m_polices.symboles;
    f.setItalic(c.italique);
    f.setBold(c.gras);
    f.setUnderline(c.souligne);
    // pointSizeF is -1 for a font sized in pixels; such a font keeps its size instead of being
    // scaled.
    if (c.taille > 0 && c.taille != 1.0f && f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * c.taille);
    return f;
}

namespace {

// 0 is the text font, 1 the symbol font and 2 the second symbol font. The same character can draw
// a different sign in each, so a highlight compares this number as well as the text.
int GenreFonte(const CelluleGrille& c)
{
    return c.arial || !c.symbole ? 0 : c.symbole2 ? 2 : 1;
}

} // namespace

// Takes a grid row, 0 being the header; negative numbers are brought to 0. For commands 599 and
// 634 nothing changes, not even a highlight already set.
bool ModeleGrille::surligner(int ligne, int colonne)
{
    if (m_grille.commande == 599 || m_grille.commande == 634) return false;
    const CelluleGrille& c =
        m_grille.cellule(static_cast<size_t>(std::max(ligne, 0)), static_cast<size_t>(std::max(colonne, 0)));
    const QString t = c.texte.trimmed();
    // An empty cell or a lone dot has nothing to match, so choosing one removes the current
    // highlight.
    if (t.isEmpty() || t == QLatin1String(".")) {
        effacerSurlignage();
        return false;
    }
    m_surligne = t;
    m_fonteSurlignee = GenreFonte(c);
    // Matching cells can be anywhere, and those of the previous highlight must be redrawn too, so
    // the whole table is announced as changed.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    return true;
}

void ModeleGrille::effacerSurlignage()
{
    if (m_surligne.isEmpty()) return;
    m_surligne.clear();
    m_fonteSurlignee = -1;
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

bool ModeleGrille::estSurlignee(const CelluleGrille& c) const
{
    // Compares the stored text, markers included, not the displayed one: two cells that look alike
    // do not match if only one carries a marker.
    return !m_surligne.isEmpty() && GenreFonte(c) == m_fonteSurlignee && c.texte.trimmed() == m_surligne;
}

bool ModeleGrille::blocCouleur(size_t ligne, size_t colonne, QColor& texte, QColor& fond) const
{
    int32_t t = 0, f = 0;
    // On false the two output colours are left untouched, so callers must not use them.
    if (!GestionGrille::BlocCouleur(m_grille, ligne, colonne, m_polices.enCouleurs, t, f)) return false;
    texte = Couleur(t);
    fond = Couleur(f);
    return true;
}

QVariant ModeleGrille::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    // The + 1 skips the header row; the column needs no shift.
    const size_t ligne = static_cast<size_t>(index.row()) + 1, colonne = static_cast<size_t>(index.column());
    const CelluleGrille& c = m_grille.cellule(ligne, colonne);
    QColor texteBloc, fondBloc;
    switch (role) {
    case Qt::DisplayRole: return TexteAffiche(c.texte);
    case Qt::FontRole: return policeCellule(c);
    case Qt::ForegroundRole:
        // Order of priority: highlight, then colour block, then the cell's own colour. The
        // background case below must keep the same order, or text and background would come from
        // different sources.
        if (estSurlignee(c)) return QColor(Qt::white);
        if (blocCouleur(ligne, colonne, texteBloc, fondBloc)) return texteBloc;
        return m_polices.enCouleurs ? Couleur(c.couleur) : QColor(Qt::black);
    case Qt::BackgroundRole:
        // A highlighted cell is drawn inverted: its own text colour, or black without colours,
        // becomes the background of the white text.
        if (estSurlignee(c)) return m_polices.enCouleurs ? Couleur(c.couleur) : QColor(Qt::black);
        if (blocCouleur(ligne, colonne, texteBloc, fondBloc)) return fondBloc;
        return {};
    case Qt::TextAlignmentRole: {
        const size_t col = static_cast<size_t>(index.column());
        // A column beyond the alignment table gets -1 and is aligned left, like any value other
        // than 1 and 2.
        const int8_t a = col < m_grille.alignements.size() ? m_grille.alignements[col] : -1;
        const Qt::Alignment h = a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
        return static_cast<int>(h | Qt::AlignVCenter);
    }
    default: return {};
    }
}

QVariant ModeleGrille::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal) return QAbstractTableModel::headerData(section, orientation, role);
    const CelluleGrille& c = m_grille.cellule(0, static_cast<size_t>(std::max(section, 0)));
    switch (role) {
    case Qt::DisplayRole: return TexteAffiche(c.texte);
    case Qt::FontRole: return policeCellule(c);
    case Qt::ForegroundRole: return m_polices.enCouleurs ? Couleur(c.couleur) : QColor(Qt::black);
    default: return {};
    }
}

// A column beyond the codes counts as shown. LargeursColonnes applies the same test for its zero
// widths.
bool ModeleGrille::colonneCachee(int colonne) const
{
    return colonne >= 0 && static_cast<size_t>(colonne) < m_grille.codes.size() &&
           m_grille.codes[static_cast<size_t>(colonne)] == -1;
}

bool ModeleGrille::trier(int colonne)
{
    // Refused before the reset begins, so a click on a column that cannot be sorted leaves the
    // views undisturbed.
    if (!m_grille.colonneTriable(colonne)) return false;
    beginResetModel();
    const bool trie = GestionGrille::TrierGrille(m_grille, colonne);
    endResetModel();
    return trie;
}

bool ModeleGrille::echangerLignes(int a, int b)
{
    if (!EditionLignes::Echanger(m_grille, a, b)) return false;
    // Grid rows become model rows by subtracting 1. dataChanged takes one block, so the rows in
    // between are refreshed as well: exchanging 3 and 7 announces model rows 2 to 6.
    const int h = std::max(a, b) - 1, l = std::min(a, b) - 1;
    emit dataChanged(index(l, 0), index(h, columnCount() - 1));
    return true;
}

bool ModeleGrille::supprimerLigne(int r)
{
    // Row 0 is the header and cannot be removed. The test must precede beginRemoveRows, since a
    // removal once announced has to be carried out.
    if (r < 1 || static_cast<size_t>(r) >= m_grille.lignes.size()) return false;
    beginRemoveRows({}, r - 1, r - 1);
    EditionLignes::Supprimer(m_grille, r);
    endRemoveRows();
    return true;
}

bool ModeleGrille::insererLigne(int r)
{
    // r must be an existing row below the header; a number equal to the row count is refused.
    if (r < 1 || static_cast<size_t>(r) >= m_grille.lignes.size()) return false;
    beginResetModel();
    EditionLignes::Inserer(m_grille, r);
    endResetModel();
    return true;
}

void ModeleGrille::definirTexte(int ligne, int colonne, const QString& texte)
{
    if (ligne < 0 || colonne < 0 || static_cast<size_t>(ligne) >= m_grille.lignes.size()) return;
    auto& l = m_grille.lignes[static_cast<size_t>(ligne)];
    // A row may hold fewer cells than the grid has columns; it is lengthened with default cells up
    // to the one written.
    if (l.size() <= static_cast<size_t>(colonne)) l.resize(static_cast<size_t>(colonne) + 1);
    l[static_cast<size_t>(colonne)].texte = texte;
    // Row 0 lives in the header, which views refresh through a separate signal; for the others,
    // grid row 5 is announced as model row 4.
    if (ligne == 0) emit headerDataChanged(Qt::Horizontal, colonne, colonne);
    else emit dataChanged(index(ligne - 1, colonne), index(ligne - 1, colonne));
}
