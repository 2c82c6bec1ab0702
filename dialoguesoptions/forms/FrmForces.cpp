/*
 * Edits the weight tables of a strengths file through two nested dialogs. FrmForces loads the file
 * into its own m_poids, and OuvrirGrille() lends that object by reference to a FrmGrille for one
 * table. Typed cells stay in the grid widget until the grid's accept() reads them back, whereas
 * the buttons and the menu work on the shared tables directly. Nothing reaches the disk before
 * FrmForces::accept(), so leaving by reject() simply lets the working copy go. DialogueAnnule
 * carries the outcome of the outer dialog, which is why it is reset around the inner one.
 */
#include "dialoguesoptions/forms/FrmForces.h"

#include "core/Commandes.h"
#include "core/forms/DialoguesCommuns.h"
#include "dialoguesoptions/forms/BoutonsDialogue.h"
#include "core/Messages.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "options/GestionOptionsNoms.h"
#include "shell/EtatDispatch.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

using Ressources::Texte;

namespace {

// Gives the index of the checked button, or -1 when none is checked; the Add button passes that -1
// on to GrilleForces::Ajouter().
int Choix(const std::array<QRadioButton*, 4>& b)
{
    for (size_t i = 0; i < b.size(); ++i)
        if (b[i]->isChecked()) return int(i);
    return -1;
}

}  // namespace

// ---- FrmGrille ----

FrmGrille::FrmGrille(FORCES::PoidsForcesU& poids, int table, const QString& legende, QWidget* parent)
    : QDialog(parent), m_poids(poids), m_table(table)
{
    setObjectName(QStringLiteral("FrmGrille"));
    setWindowTitle(legende);
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* l = new QVBoxLayout(this);
    auto* barre = new QMenuBar(this);
    QMenu* menu = barre->addMenu(Texte(2378));
    menu->setObjectName(QStringLiteral("MenIni"));
    // The menu serves tables 0, 1 and 5; its second entry is further limited to tables 0 and 1, so
    // table 5 shows one entry.
    menu->menuAction()->setVisible(table <= 1 || table == 5);
    MenIni1[0] = menu->addAction(Texte(4174));
    MenIni1[1] = menu->addAction(QStringLiteral("Diruzuze"));
    MenIni1[1]->setVisible(table <= 1);
    for (size_t e = 0; e < 2; ++e) {
        MenIni1[e]->setObjectName(QStringLiteral("MenIni1(%1)").arg(e));
        connect(MenIni1[e], &QAction::triggered, this, [this, e] {
            // The entry's index e selects the set of starting values. It is written into the
            // shared tables, so the grid has to be refilled from them afterwards.
            GrilleForces::Initialiser(m_poids, m_table, int(e));
            Afficher();
        });
    }
    l->setMenuBar(barre);
    auto* milieu = new QHBoxLayout;
    Grid1 = new QTableWidget(this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->horizontalHeader()->setVisible(false);
    Grid1->verticalHeader()->setVisible(false);
    milieu->addWidget(Grid1, 1);
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, &FrmGrille::Editer);
    CadAjouter = new QGroupBox(Texte(4159) + SuffixeLibelle, this);
    CadAjouter->setObjectName(QStringLiteral("CadAjouter"));
    auto* la = new QVBoxLayout(CadAjouter);
    TxtAjouter = new QLineEdit(QStringLiteral("0"), CadAjouter);
    TxtAjouter->setObjectName(QStringLiteral("TxtAjouter"));
    la->addWidget(TxtAjouter);
    auto* g = new QButtonGroup(CadAjouter);
    for (size_t i = 0; i < 4; ++i) {
        // Button i stands for criterion 7 + i, so the four buttons cover criteria 7 to 10, while
        // Ajouter() receives the index 0 to 3.
        ChxAjouter[i] = new QRadioButton(GestionOptions::NomCritere(int16_t(7 + i)), CadAjouter);
        ChxAjouter[i]->setObjectName(QStringLiteral("ChxAjouter(%1)").arg(i));
        g->addButton(ChxAjouter[i], int(i));
        la->addWidget(ChxAjouter[i]);
    }
    CmdAjouter = new QPushButton(Texte(4159), CadAjouter);
    CmdAjouter->setObjectName(QStringLiteral("CmdAjouter"));
    // Push buttons in a QDialog can take the Enter key by default; without this, Enter in
    // TxtAjouter could press Add.
    CmdAjouter->setAutoDefault(false);
    la->addWidget(CmdAjouter);
    la->addStretch();
    CadAjouter->setVisible(table == 0);
    milieu->addWidget(CadAjouter);
    // Leaving the box rounds its value to the nearest whole number.
    connect(TxtAjouter, &QLineEdit::editingFinished, this,
            [this] { TxtAjouter->setText(QString::number(GrilleForces::BonusArrondi(TxtAjouter->text()))); });
    connect(CmdAjouter, &QPushButton::clicked, this, [this] {
        // Without a dignity chosen, nothing is added.
        GrilleForces::Ajouter(m_poids, Choix(ChxAjouter), GrilleForces::ValeurSaisie(TxtAjouter->text()));
        Afficher();
    });
    l->addLayout(milieu);
    auto* bas = new QHBoxLayout;
    auto* explication = new QLabel(table == 3 ? Texte(4166) + u'\n' + Texte(4167) : Texte(4168), this);
    explication->setObjectName(QStringLiteral("LibDeblClick"));
    bas->addWidget(explication, 1);
    CmdSupCritere = new QPushButton(Texte(2080), this);
    CmdSupCritere->setObjectName(QStringLiteral("CmdSupCritere"));
    CmdSupCritere->setAutoDefault(false);
    CmdSupCritere->setVisible(table == 5);
    CmdSupCritere->setEnabled(false);
    bas->addWidget(CmdSupCritere);
    l->addLayout(bas);
    // Delete stays disabled until a cell is clicked, since it works on the grid's current row.
    connect(Grid1, &QTableWidget::cellClicked, this, [this] { CmdSupCritere->setEnabled(true); });
    connect(CmdSupCritere, &QPushButton::clicked, this, [this] {
        // Only a criterion's row can be deleted, never the headings.
        if (GrilleForces::SupprimerCritere(m_poids, Grid1->currentRow())) Afficher();
    });
    CmdOP = BoutonsOkAnnulerAide(this, l, CommandeCourante);
    // The grid must be filled before it is measured: DimensionnerGrille() adds up the column
    // widths that Afficher() has just fitted to the texts.
    Afficher();
    DimensionnerGrille();
}

void FrmGrille::DimensionnerGrille()
{
    // The grid opens on all its columns and rows when the screen has room for them, else on as
    // many as it has room for (the rest scrolls).
    int largeur = 2 * Grid1->frameWidth(), hauteur = 2 * Grid1->frameWidth();
    for (int c = 0; c < Grid1->columnCount(); ++c) largeur += Grid1->columnWidth(c);
    for (int r = 0; r < Grid1->rowCount(); ++r) hauteur += Grid1->rowHeight(r);
    // Without a screen the size falls back to 1024 by 768. With no Add frame, the limits below
    // then come to 944 pixels wide (1024 - 80) and 568 high (768 - 200).
    const QRect ecran = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    // isVisibleTo() is used because the dialog is not shown yet when the constructor calls this;
    // isVisible() would be false and the frame's width would be forgotten.
    const int autour = CadAjouter->isVisibleTo(this) ? CadAjouter->sizeHint().width() : 0;
    const int barre = Grid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int l = std::min(largeur, ecran.width() - autour - 80);
    const int h = std::min(hauteur, ecran.height() - 200);
    // A scroll bar takes its room from the other direction: rows that overflow need extra width
    // for the vertical bar, and columns that overflow need extra height for the horizontal one.
    Grid1->setMinimumSize(l + (hauteur > h ? barre : 0), h + (largeur > l ? barre : 0));
    // A table of a few rows leaves no blank under them.
    if (hauteur <= h) Grid1->setMaximumHeight(h + (largeur > l ? barre : 0));
    adjustSize();
}

// Rebuilds the whole widget from m_poids, so it must follow each direct change of the tables.
// clear() deletes the old items and setItem() gives the new ones to the table widget.
void FrmGrille::Afficher()
{
    const GrilleForces::Grille g = GrilleForces::Remplir(m_poids, m_table);
    Grid1->clear();
    Grid1->setRowCount(g.lignes);
    Grid1->setColumnCount(g.colonnes);
    for (int r = 0; r < g.lignes; ++r)
        for (int c = 0; c < g.colonnes; ++c) {
            auto* item = new QTableWidgetItem(g.Cellule(r, c));
            // Row 0 and column 0 hold the headings, shown in bold.
            if (r == 0 || c == 0) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            }
            Grid1->setItem(r, c, item);
        }
    Grid1->resizeColumnsToContents();
}

// Starts from a fresh Remplir() to get the dimensions and the table number, then lays the
// displayed texts over it. A cell without an item keeps the value from the tables.
GrilleForces::Grille FrmGrille::Grille() const
{
    GrilleForces::Grille g = GrilleForces::Remplir(m_poids, m_table);
    for (int r = 0; r < g.lignes; ++r)
        for (int c = 0; c < g.colonnes; ++c)
            if (const QTableWidgetItem* i = Grid1->item(r, c)) g.cellules[size_t(r)][size_t(c)] = i->text();
    return g;
}

void FrmGrille::Editer(int ligne, int colonne)
{
    const GrilleForces::Grille g = Grille();
    // The prompt joins the row heading and the column heading of the cell.
    const QString invite = g.Cellule(ligne, 0).trimmed() + u' ' + g.Cellule(0, colonne).trimmed();
    // The condition and the beneficiary of a criterion are chosen in the statistics dialogs.
    if (g.table == 5 && (colonne == 1 || colonne == 2) && ligne >= 1 && !g.Cellule(0, colonne).trimmed().isEmpty()) {
        // Grid row 1 is criterion 0 because of the heading row. Column 1 shows field 2 of the
        // criterion and column 2 shows field 3, so a choice made at row 1, column 2 is displayed
        // from criteres[0][3].
        if (GrilleForces::ChoisirCelluleCritere(m_poids, ligne, colonne, invite))
            Grid1->item(ligne, colonne)->setText(m_poids.criteres[size_t(ligne - 1)][colonne == 1 ? 2 : 3]);
        return;
    }
    // Headings and other cells that take no typing are left here, before a prompt opens.
    if (!GrilleForces::CelluleSaisissable(g, ligne, colonne)) return;
    QString texte = g.Cellule(ligne, colonne);
    bool ok = false;
    // When Saisir is set it replaces the input box altogether, so the cell can be answered without
    // a window.
    if (Saisir) ok = Saisir(invite, texte);
    else {
        // The program's input box under the grid's tag takes only digits and signs.
        ModeleInpBox m;
        m.legende = windowTitle();
        m.tag = QStringLiteral("FrmGrille");
        m.texte = texte;
        m.label1 = invite;
        InpBox boite(m, this);
        ok = boite.exec() == QDialog::Accepted;
        texte = m.texte;
    }
    if (!ok) return;
    // The text goes through ValeurSaisie() so that the cell shows the number that was understood.
    // It changes the widget alone; m_poids gets it in accept().
    Grid1->item(ligne, colonne)->setText(QString::number(GrilleForces::ValeurSaisie(texte)));
}

void FrmGrille::accept()
{
    GrilleForces::Relire(Grille(), m_poids);
    DialogueAnnule = false;
    QDialog::accept();
}

// The visibility test keeps a close event that reaches an already hidden dialog from reading the
// grid back a second time.
void FrmGrille::closeEvent(QCloseEvent* e)
{
    if (isVisible()) accept();
    e->accept();
}

// ---- FrmForces ----

FrmForces::FrmForces(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmForces"));
    setWindowTitle(Texte(4160));
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    const QString chemin = FORCES::CheminForcesU();
    // A failed read is reported but does not stop the dialog, which goes on with what m_poids then
    // holds.
    if (!FORCES::LireForcesU(chemin, m_poids))
        Messages::Afficher(Texte(1574) + QStringLiteral(" : ") + QFileInfo(chemin).fileName());
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    // One table a row, each row 450 twips below the one before.
    g->setVerticalSpacing(0);
    for (int i = 0; i < 6; ++i) {
        g->setRowMinimumHeight(i, TwipsEnPixels(this, 450));
        ChkFor[size_t(i)] = new QCheckBox(Texte(GrilleForces::TexteTable(i)), this);
        ChkFor[size_t(i)]->setObjectName(QStringLiteral("ChkFor(%1)").arg(i));
        ChkFor[size_t(i)]->setProperty("Tag", QString::number(i));
        // Only the value 1 counts as active; another number in the file shows as unchecked.
        ChkFor[size_t(i)]->setChecked(m_poids.actifs[size_t(i)] == 1);
        CmdGrille[size_t(i)] = new QPushButton(Texte(4165), this);
        CmdGrille[size_t(i)]->setObjectName(QStringLiteral("CmdGrille(%1)").arg(i));
        CmdGrille[size_t(i)]->setAutoDefault(false);
        // Set by hand because the box was checked before the toggled signal was connected; from
        // then on the connection keeps the button in step with the box.
        CmdGrille[size_t(i)]->setEnabled(m_poids.actifs[size_t(i)] == 1);
        g->addWidget(ChkFor[size_t(i)], i, 0);
        g->addWidget(CmdGrille[size_t(i)], i, 1);
        connect(ChkFor[size_t(i)], &QCheckBox::toggled, CmdGrille[size_t(i)], &QPushButton::setEnabled);
        connect(CmdGrille[size_t(i)], &QPushButton::clicked, this, [this, i] { OuvrirGrille(i); });
    }
    l->addLayout(g);
    // The help of the personal strengths method, on the Help button and for F1 on every control.
    CmdOP = BoutonsOkAnnulerAide(this, l, 560);
    setProperty("HelpContextID", 560);
}

void FrmForces::OuvrirGrille(int table)
{
    // Add, Delete and the menu change the tables at once; the values typed reach them on the
    // grid's OK. This dialog's Cancel drops both.
    FrmGrille f(m_poids, table, ChkFor[size_t(table)]->text(), this);
    DialogueAnnule = false;
    f.exec();
    // Whatever way the grid was closed, its outcome must not pass for that of this dialog, so the
    // flag is cleared again.
    DialogueAnnule = false;
}

void FrmForces::accept()
{
    if (m_ferme) return;
    for (size_t i = 0; i < 6; ++i) {
        m_poids.actifs[i] = ChkFor[i]->isChecked() ? 1 : 0;
        m_poids.titres[i] = ChkFor[i]->text();
    }
    QString erreur;
    // A failed write shows the error and returns with the dialog still open and m_ferme still
    // false, so OK can be tried again and the edits are kept.
    if (!FORCES::EcrireForcesU(FORCES::CheminForcesU(), m_poids, &erreur)) {
        Messages::Afficher(Ressources::TexteParametres(8978, {QStringLiteral("|1"), FORCES::CheminForcesU(),
                                                               QStringLiteral("|2"), erreur}),
                           windowTitle());
        return;
    }
    m_ferme = true;
    DialogueAnnule = false;
    QDialog::accept();
}

// Setting m_ferme makes a later accept(), for instance from a close event, return before it writes
// anything.
void FrmForces::reject()
{
    // Cancel drops every change the grids made; the file is not touched.
    m_ferme = true;
    DialogueAnnule = true;
    QDialog::reject();
}

// The event is refused so that a failed write leaves the window open; on success accept() closes
// it.
void FrmForces::closeEvent(QCloseEvent* e)
{
    // The close box writes the file, as OK does.
    e->ignore();
    accept();
}
