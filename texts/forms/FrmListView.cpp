/*
 * Runs a modeless window where paragraph keys are listed as checked rows, then ticked, moved,
 * deleted or inserted before the text is made again. The model m_modele holds the truth: a button
 * or click changes it, and Actualiser redraws the whole tree and the fields below from it. The
 * flag m_remise marks changes made by the code itself, so that their signals don't come back as
 * user edits. Valider applies the model to the document, generates the text and hands the result
 * to the display service.
 */
#include "texts/forms/FrmListView.h"

#include "core/Commandes.h"
#include "core/Cp1252.h"
#include "core/EtatCarte.h"
#include "core/LangueTextes.h"
#include "texts/ModulesTexte.h"
#include "core/Ressources.h"
#include "texts/CreationTexte.h"
#include "texts/DocumentTexte.h"
#include "texts/GenerationRtf.h"
#include "core/forms/DialoguesCommuns.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/Options.h"
#include "platform/PeintreSurface.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Turns null by itself when the window is destroyed, which closing does because of
// WA_DeleteOnClose; Afficher then builds a new one.
QPointer<FrmListView> g_fenetre;

QString T(int32_t n) { return Ressources::Texte(n); }

}  // namespace

FrmListView::FrmListView(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmListView"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(T(5349));
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setColumnCount(2);
    ListView1->setHeaderLabels({T(4123), T(4093)});
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Both columns 1600 twips wide.
    for (int c = 0; c < 2; ++c) ListView1->setColumnWidth(c, 1600 / std::max(1, TwipsParPixelX));
    EtiTitre = new QLabel(this);
    EtiOrdre = new QLabel(this);
    TxOrdre = new QLineEdit(this);
    TxOrdre->setObjectName(QStringLiteral("TxOrdre"));
    CmdOkOrdre = new QPushButton(T(1076), this);
    CmdOkOrdre->setObjectName(QStringLiteral("CmdOkOrdre"));
    CmdOkOrdre->setEnabled(false);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    // The bar rests at 1 in the middle of 0 to 2, so one click on either arrow always changes the
    // value and gives a direction.
    VScroll1->setRange(0, 2);
    VScroll1->setValue(1);
    CmdSup = new QPushButton(T(2080), this);
    CmdSup->setObjectName(QStringLiteral("CmdSup"));
    CmdSup->setEnabled(false);
    CmdAdd = new QPushButton(T(4159), this);
    CmdAdd->setObjectName(QStringLiteral("CmdAdd"));
    const int32_t textes[3] = {1076, 1074, 1201};
    for (size_t i = 0; i < 3; ++i) {
        CmdOP[i] = new QPushButton(T(textes[i]), this);
        CmdOP[i]->setObjectName(QStringLiteral("CmdOP%1").arg(i));
    }
    // Help: enabled by the layer that shows the help pages, when it joins the signal.
    CmdOP[2]->setEnabled(false);
    // Keeps Enter pressed in a field from triggering Help, since buttons in a dialog are
    // auto-default unless told otherwise.
    CmdOP[2]->setAutoDefault(false);
    connect(CmdOP[2], &QPushButton::clicked, this, [this] { emit AideDemandee(false); });
    CmdOP[2]->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(CmdOP[2], &QWidget::customContextMenuRequested, this, [this] { emit AideDemandee(true); });

    connect(ListView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { Choisir(item); });
    // A tick has to be stored in the model at once, because the next redraw takes the check states
    // from there. Redrawing emits this signal too: setFlags fires it while the new row is still
    // unchecked, and without m_remise that would overwrite the stored state.
    connect(ListView1, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
        const int k = ListView1->indexOfTopLevelItem(item);
        if (!m_remise && k >= 0 && size_t(k) < m_modele.Lignes().size())
            m_modele.Lignes()[size_t(k)].cochee = item->checkState(0) == Qt::Checked;
    });
    // A text that isn't a number is converted to 0 and passed on as such.
    connect(CmdOkOrdre, &QPushButton::clicked, this, [this] { Deplacer(TxOrdre->text().toInt()); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        if (m_remise) return;
        // With the pivot at 4, the down arrow (value 2) asks for place 5 and the up arrow (value
        // 0) for place 3.
        const int t = v == 2 ? m_modele.Pivot() + 1 : m_modele.Pivot() - 1;
        // Going back to 1 emits valueChanged again; unguarded, that 1 would be taken for an up
        // arrow and cause a second move.
        m_remise = true;
        VScroll1->setValue(1);
        m_remise = false;
        Deplacer(t);
    });
    connect(CmdSup, &QPushButton::clicked, this, [this] {
        m_modele.Supprimer();
        Actualiser();
    });
    connect(CmdAdd, &QPushButton::clicked, this, [this] {
        m_modele.Inserer();
        Actualiser();
    });
    connect(CmdOP[0], &QPushButton::clicked, this, &FrmListView::Valider);
    connect(CmdOP[1], &QPushButton::clicked, this, &QDialog::reject);

    auto* ordre = new QHBoxLayout;
    ordre->addWidget(EtiOrdre, 1);
    ordre->addWidget(TxOrdre);
    ordre->addWidget(CmdOkOrdre);
    ordre->addWidget(CmdSup);
    ordre->addWidget(CmdAdd);
    auto* liste = new QHBoxLayout;
    liste->addWidget(ListView1, 1);
    liste->addWidget(VScroll1);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    for (QPushButton* b : CmdOP) boutons->addWidget(b);
    auto* l = new QVBoxLayout(this);
    l->addWidget(EtiTitre);
    l->addLayout(liste, 1);
    l->addLayout(ordre);
    l->addLayout(boutons);
    resize(520, 480);
}

// Reuses the open window if there is one: its rows are replaced by the new content, so edits not
// yet confirmed with OK are dropped.
FrmListView* FrmListView::Afficher(const QString& titre, int16_t genre, bool entete)
{
    if (!g_fenetre) g_fenetre = new FrmListView(FenetreParenteDialogue());
    FrmListView* f = g_fenetre;
    f->m_commande = CommandePrecedente;
    f->m_modele.Remplir(titre, genre, entete);
    f->EtiTitre->setText(titre);
    f->Actualiser();
    f->show();
    f->raise();
    return f;
}

// Null when no window is open, so callers must test the result.
FrmListView* FrmListView::Courante() { return g_fenetre; }

// Rebuilds all rows, which destroys the previous items: no QTreeWidgetItem pointer may be kept
// across this call.
void FrmListView::Actualiser()
{
    m_remise = true;
    ListView1->clear();
    for (const ListeOrdonnee::Ligne& l : m_modele.Lignes()) {
        auto* item = new QTreeWidgetItem(ListView1, {l.texte, l.libelle});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, l.cochee ? Qt::Checked : Qt::Unchecked);
        item->setData(0, Qt::UserRole, l.clef);
        if (l.emphase)
            for (int c = 0; c < 2; ++c) item->setForeground(c, PeintreSurface::Couleur(OptCouleur[246]));
    }
    // The pivot counts from 1 while the tree counts from 0: pivot 3 selects item 2. A pivot of 0,
    // or one past the end, leaves no row selected.
    const int p = m_modele.Pivot();
    if (p >= 1 && p <= ListView1->topLevelItemCount()) ListView1->setCurrentItem(ListView1->topLevelItem(p - 1));
    EtiOrdre->setText(m_modele.TextePivot());
    TxOrdre->setText(m_modele.Place());
    CmdOkOrdre->setEnabled(m_modele.BoutonsActifs());
    CmdSup->setEnabled(m_modele.BoutonsActifs());
    m_remise = false;
}

void FrmListView::Choisir(QTreeWidgetItem* item)
{
    // The index is read before Actualiser clears the tree and deletes the item. A null item gives
    // 0, meaning no row.
    m_modele.Choisir(item ? ListView1->indexOfTopLevelItem(item) + 1 : 0);
    Actualiser();
}

void FrmListView::Deplacer(int t)
{
    if (FamilleTextes == -2) return;
    // A refused move beeps and puts the cursor back in the order field; the redraw that follows
    // replaces the number typed with the model's own place.
    if (!m_modele.Deplacer(t)) {
        QApplication::beep();
        TxOrdre->setFocus();
    }
    Actualiser();
}

// Leaves the window open, so the rows can be changed and OK pressed again.
void FrmListView::Valider()
{
    // The document is read from its own module and language, put back afterwards.
    const int16_t mode = ModeAffichage, langue = LangueTextes;
    const QString module = FichierTexteCourant;
    // Both globals must be set before AppliquerAuDocument and the generation, as the user may have
    // gone to another module or language since the window was filled.
    FichierTexteCourant = m_modele.module;
    LangueTextes = m_modele.langue;
    const int16_t n = m_modele.AppliquerAuDocument();
    bool entete = m_modele.entete;
    int16_t genre = m_modele.genre, code = 14;
    bool ecrit = false;
    GestionShowTextes::GenererTexteRtf(entete, genre, m_modele.titre, n, code, &ecrit);
    // Restored before the display service is called, so that it runs with the caller's settings
    // and not those of the list.
    ModeAffichage = mode;
    FichierTexteCourant = module;
    LangueTextes = langue;
    // The generated text is read back from its file. Nothing is shown if generation didn't report
    // a written file, if the file can't be opened or if no display service is installed.
    QFile f(GestionShowTextes::CheminTexteGenere());
    if (ecrit && f.open(QIODevice::ReadOnly) && GestionShowTextes::ServicesCreation.AfficherTexteGenere)
        GestionShowTextes::ServicesCreation.AfficherTexteGenere(FamilleTextes, m_modele.titre,
                                                                Cp1252::Decoder(f.readAll()));
}
