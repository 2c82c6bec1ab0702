#include "tables/forms/FrmDonne.h"

#include "core/LigneCommande.h"
#include "core/MenusContextuels.h"
#include "options/OptionsVoisins.h"
#include "tables/LectureCellules.h"
#include "tables/forms/FenetresTableau.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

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
    Grid1->viewport()->installEventFilter(this);
}

namespace {

// Shift alone held, outside start code 259; or not held, under it.
bool GlisserLignes(Qt::KeyboardModifiers m)
{
    return (m == Qt::ShiftModifier) != (CodeDemarrage == 259);
}

} // namespace

bool FrmDonne::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet != Grid1->viewport()) return QWidget::eventFilter(objet, evenement);
    const auto t = evenement->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonRelease) return false;
    auto* e = static_cast<QMouseEvent*>(evenement);
    const QModelIndex i = Grid1->indexAt(e->position().toPoint());
    if (t == QEvent::MouseButtonPress) {
        FenetresTableau::DefinirCourante(static_cast<int16_t>(Tag.toInt()));
        if (e->button() == Qt::RightButton) {
            if (i.isValid()) Grid1->setCurrentIndex(i);
            MontrerMenuGrille();
            return true;
        }
        m_ligneGlissee = e->button() == Qt::LeftButton && GlisserLignes(e->modifiers()) && i.isValid() ? i.row() + 1 : -1;
        // The clicked cell described in words as the grid's tooltip (unless the settings turn the
        // descriptions off).
        if (e->button() == Qt::LeftButton && i.isValid() && OptionsVoisins::Fichiers(77).mid(1, 1) != QStringLiteral("y"))
            Grid1->setToolTip(DecrireCellule(0, i.row() + 1, i.column()));
        return false;
    }
    if (e->button() == Qt::LeftButton && m_ligneGlissee >= 0 && GlisserLignes(e->modifiers()) && i.isValid())
        EchangerLignes(m_ligneGlissee, i.row() + 1);
    m_ligneGlissee = -1;
    return false;
}

void FrmDonne::MontrerMenuGrille()
{
    auto& e = Menu(MenuContextuel::Gri).Entrees;
    if (e.size() < 17) return;
    const FenetresTableau::Descripteur& d = FenetresTableau::DescripteurSlot(static_cast<int16_t>(Tag.toInt()));
    const QString titre = parentWidget() && parentWidget()->windowTitle().size() ? parentWidget()->windowTitle() : windowTitle();
    e[0].Caption = titre.isEmpty() ? QStringLiteral("@") : titre;
    for (int r : {2, 3, 4}) e[static_cast<size_t>(r)].Visible = true;
    const bool balises = d.commandeOrigine == 618 && CodeDemarrage == 366;
    e[5].Visible = e[6].Visible = balises;
    // The Uranian texts of a midpoint table and the midpoint report: not offered here.
    e[7].Visible = e[8].Visible = e[9].Visible = false;
    e[16].Visible = d.genre == 106 || d.genre == 186;
    // The clipboard copies and the rich-text export of the table are not available.
    for (int r : {5, 12, 13, 14}) e[static_cast<size_t>(r)].Enabled = false;
    if (ServicesMenus.Afficher) ServicesMenus.Afficher(MenuContextuel::Gri);
}

bool FrmDonne::EchangerLignes(int a, int b)
{
    return m_modele.echangerLignes(a, b);
}

bool FrmDonne::SupprimerLigne(int ligne)
{
    return m_modele.supprimerLigne(ligne);
}

bool FrmDonne::InsererLigne(int ligne)
{
    if (!m_modele.insererLigne(ligne)) return false;
    ChoisirCellule(ligne, std::max(ColonneCourante(), 0));
    return true;
}

QString FrmDonne::DecrireCellule(int16_t mode, int ligne, int colonne) const
{
    QString texte = m_modele.grille().texte(static_cast<size_t>(std::max(ligne, 0)), static_cast<size_t>(std::max(colonne, 0)));
    return LectureCellules::TexteCellule(m_modele.grille(), mode, ligne, colonne, texte).trimmed();
}

QString FrmDonne::DecrireSelection(int16_t mode, int decalage) const
{
    const int ligne = LigneCourante();
    if (ligne < 0) return {};
    return LectureCellules::TexteLigneSelection(m_modele.grille(), mode, ligne + decalage, ColonneCourante());
}

int FrmDonne::LigneCourante() const
{
    const QModelIndex i = Grid1->currentIndex();
    return i.isValid() ? i.row() + 1 : -1;
}

int FrmDonne::ColonneCourante() const
{
    const QModelIndex i = Grid1->currentIndex();
    return i.isValid() ? i.column() : -1;
}

void FrmDonne::ChoisirCellule(int ligne, int colonne)
{
    const QModelIndex i = m_modele.index(ligne - 1, colonne);
    if (i.isValid()) Grid1->setCurrentIndex(i);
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
