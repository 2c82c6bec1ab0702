#include "tables/forms/FrmDonne.h"

#include <QHeaderView>
#include <QPainter>
#include <QVBoxLayout>

namespace {

MesureTextes& Mesure()
{
    static MesureTextes m;
    return m;
}

} // namespace

FrmDonne::FrmDonne(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmDonne"));
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(2, 2, 2, 2);
    disposition->setSpacing(0);
    for (size_t i = 0; i < LibData.size(); ++i) {
        LibData[i] = new QLabel(this);
        LibData[i]->setObjectName(QStringLiteral("LibData%1").arg(i));
        LibData[i]->hide();
        disposition->addWidget(LibData[i]);
    }
    Grid1 = new QTableView(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setModel(&m_modele);
    Grid1->verticalHeader()->hide();
    Grid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setWordWrap(false);
    Grid1->horizontalHeader()->setSectionsClickable(true);
    Grid1->horizontalHeader()->setHighlightSections(false);
    disposition->addWidget(Grid1, 1);
    connect(Grid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { CliquerEntete(c); });
}

void FrmDonne::Afficher(GrilleTableau grille, const PolicesGrille& polices, const QSize& place)
{
    const std::vector<int> largeurs = LargeursColonnes(grille, polices, Mesure());
    if (!grille.titre.isEmpty()) setWindowTitle(grille.titre);
    // The heading of the titles: the caption and the labels that carry a text, stacked above the grid.
    for (size_t i = 0; i < LibData.size(); ++i) {
        const EnTeteTableau::Ligne& l = grille.enTete.lignes[i];
        LibData[i]->setText(l.texte);
        LibData[i]->setVisible(grille.avecEnTete && l.visible && !l.texte.isEmpty());
    }
    if (grille.avecEnTete && !grille.enTete.legende.isEmpty()) setWindowTitle(grille.enTete.legende);
    m_modele.definir(std::move(grille), polices);
    Grid1->setFont(polices.texte);
    const int hauteurLigne = QFontMetrics(polices.texte).height() + 4;
    Grid1->verticalHeader()->setDefaultSectionSize(hauteurLigne);
    int largeur = 0;
    for (size_t c = 0; c < largeurs.size(); ++c) {
        Grid1->setColumnHidden(static_cast<int>(c), m_modele.colonneCachee(static_cast<int>(c)));
        Grid1->setColumnWidth(static_cast<int>(c), largeurs[c] + 6);
        if (!m_modele.colonneCachee(static_cast<int>(c))) largeur += largeurs[c] + 6;
    }
    // The grid's whole size, kept within 90% of the room's width and its height.
    const int cadre = 2 * Grid1->frameWidth() + 8;
    const int hauteur = (m_modele.rowCount() + 1) * hauteurLigne + Grid1->horizontalHeader()->height() + cadre;
    int w = largeur + cadre, h = hauteur;
    if (place.isValid()) {
        w = std::min(w, static_cast<int>(place.width() * 0.9));
        h = std::min(h, std::max(place.height() - 40, 80));
    }
    m_tailleVoulue = QSize(std::max(w, 120), std::max(h, 60));
    resize(m_tailleVoulue);
}

bool FrmDonne::CliquerEntete(int colonne)
{
    return m_modele.trier(colonne);
}

QImage FrmDonne::ImageGrille() const
{
    const QHeaderView* entete = Grid1->horizontalHeader();
    int largeur = 0;
    for (int c = 0; c < m_modele.columnCount(); ++c)
        if (!Grid1->isColumnHidden(c)) largeur += Grid1->columnWidth(c);
    const int hauteurLigne = Grid1->verticalHeader()->defaultSectionSize();
    const int hauteurEntete = std::max(entete->height(), hauteurLigne);
    const int n = m_modele.rowCount();
    QImage image(std::max(largeur, 1), hauteurEntete + n * hauteurLigne, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    auto cellule = [&](const QRect& r, const QVariant& texte, const QVariant& police, const QVariant& couleur,
                       const QVariant& alignement) {
        p.setPen(QColor(200, 200, 200));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        if (police.isValid()) p.setFont(police.value<QFont>());
        p.setPen(couleur.isValid() ? couleur.value<QColor>() : QColor(Qt::black));
        const int a = alignement.isValid() ? alignement.toInt() : int(Qt::AlignLeft | Qt::AlignVCenter);
        p.drawText(r.adjusted(3, 0, -3, 0), a, texte.toString());
    };
    int x = 0;
    for (int c = 0; c < m_modele.columnCount(); ++c) {
        if (Grid1->isColumnHidden(c)) continue;
        const int w = Grid1->columnWidth(c);
        cellule(QRect(x, 0, w, hauteurEntete), m_modele.headerData(c, Qt::Horizontal),
                m_modele.headerData(c, Qt::Horizontal, Qt::FontRole),
                m_modele.headerData(c, Qt::Horizontal, Qt::ForegroundRole), {});
        for (int r = 0; r < n; ++r) {
            const QModelIndex i = m_modele.index(r, c);
            cellule(QRect(x, hauteurEntete + r * hauteurLigne, w, hauteurLigne), i.data(), i.data(Qt::FontRole),
                    i.data(Qt::ForegroundRole), i.data(Qt::TextAlignmentRole));
        }
        x += w;
    }
    return image;
}
