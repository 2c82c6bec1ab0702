/*
 * Shows two chart files side by side and lets the user move, copy or delete charts between them,
 * or shows one plain list of lines. In exchange mode the widgets hold only a picture of m_echange:
 * an action passes the selected row numbers to it, then the affected lists are rebuilt from its
 * contents. Pressing a row makes its side the source, clears the other side and enables the
 * buttons of that direction. OK just closes, while reject asks m_echange to undo. The list mode
 * sets m_liste and creates only the first list and OK, so the exchange methods must not be used on
 * it.
 */
#include "charts/forms/FrmEchanger.h"
#include "charts/forms/AideBouton.h"

#include "charts/GestFichiers.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "charts/forms/FrmFichiers.h"
#include "core/forms/DialoguesCommuns.h"
#include "options/forms/AideDialoguesForms.h"

#include <QApplication>
#include <QFont>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

FrmEchanger::FrmEchanger(const QString& fichier0, const QString& fichier1, QWidget* parent) : QDialog(parent)
{
    // Asking for the title alone leaves out the close button, so the user leaves by OK, Cancel or
    // Escape.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setWindowTitle(EchangeCartes::LegendeEchange(fichier0, fichier1));
    auto* grille = new QGridLayout(this);
    auto* colonne = new QVBoxLayout;
    for (int k = 0; k < 2; ++k) {
        LisFic[k] = new QListWidget(this);
        LisFic[k]->setObjectName(QStringLiteral("LisFic(%1)").arg(k));
        LisFic[k]->setSelectionMode(QAbstractItemView::ExtendedSelection);
        LisFic[k]->setMinimumSize(320, 380);
    }
    // Each call also appends the button to the middle column, so the order of the calls is the
    // order on screen. With autoDefault off, Enter in a list does not press one of them.
    auto bouton = [&](const QString& nom, const QString& texte) {
        auto* b = new QPushButton(texte, this);
        b->setObjectName(nom);
        b->setAutoDefault(false);
        colonne->addWidget(b);
        return b;
    };
    const QString copier = Ressources::Texte(3398), tout = Ressources::Texte(5297);
    CmdOK = bouton(QStringLiteral("CmdOK"), Ressources::Texte(2079));
    CmdCan = bouton(QStringLiteral("CmdCan"), Ressources::Texte(1074));
    CmdAid = bouton(QStringLiteral("CmdAid"), Ressources::Texte(1201));
    colonne->addSpacing(12);
    Cmd0To1 = bouton(QStringLiteral("Cmd0To1"), QStringLiteral("=>"));
    Cmd1To0 = bouton(QStringLiteral("Cmd1To0"), QStringLiteral("<="));
    QFont gras = Cmd0To1->font();
    gras.setBold(true);
    Cmd0To1->setFont(gras);
    Cmd1To0->setFont(gras);
    CmdCopier0To1 = bouton(QStringLiteral("CmdCopier0To1"), copier + QStringLiteral(" ->"));
    CmdCopier1To0 = bouton(QStringLiteral("CmdCopier1To0"), QStringLiteral("<- ") + copier);
    CmdTout0To1 = bouton(QStringLiteral("CmdTout0To1"), tout + QStringLiteral(" ->"));
    CmdTout1To0 = bouton(QStringLiteral("CmdTout1To0"), QStringLiteral("<- ") + tout);
    CmdSup = bouton(QStringLiteral("CmdSup"), Ressources::Texte(2080));
    colonne->addStretch();
    grille->addWidget(LisFic[0], 0, 0);
    grille->addLayout(colonne, 0, 1);
    grille->addWidget(LisFic[1], 0, 2);
    // Nothing is selected at first; clic turns the buttons on when a row is pressed.
    desactiver();
    CmdSup->setEnabled(false);

    // The result is only recorded here, because a constructor cannot return it. The caller must
    // test ouvert() before showing the window.
    m_ouvert = m_echange.ouvrir(fichier0, fichier1);
    m_echange.bip = [] { QApplication::beep(); };
    // One protected file is enough to hide the whole transfers and the deletion for both sides;
    // the move and copy buttons stay visible.
    const bool protege = m_echange.protege(0) || m_echange.protege(1);
    CmdTout0To1->setVisible(!protege);
    CmdTout1To0->setVisible(!protege);
    CmdSup->setVisible(!protege);
    remplir(0);
    remplir(1);

    for (int k = 0; k < 2; ++k) {
        connect(LisFic[k], &QListWidget::itemPressed, this, [this, k] { clic(k); });
        // A double click moves the selection to the opposite side: from list 0 it acts like the =>
        // button, from list 1 like the <= one.
        connect(LisFic[k], &QListWidget::itemDoubleClicked, this,
                [this, k] { transferer(k == 0 ? EchangeCartes::Deplacer0To1 : EchangeCartes::Deplacer1To0); });
    }
    connect(Cmd0To1, &QPushButton::clicked, this, [this] { transferer(EchangeCartes::Deplacer0To1); });
    connect(Cmd1To0, &QPushButton::clicked, this, [this] { transferer(EchangeCartes::Deplacer1To0); });
    connect(CmdCopier0To1, &QPushButton::clicked, this, [this] { transferer(EchangeCartes::Copier0To1); });
    connect(CmdCopier1To0, &QPushButton::clicked, this, [this] { transferer(EchangeCartes::Copier1To0); });
    connect(CmdTout0To1, &QPushButton::clicked, this, [this] { transferer(EchangeCartes::Tout0To1); });
    connect(CmdTout1To0, &QPushButton::clicked, this, [this] { transferer(EchangeCartes::Tout1To0); });
    connect(CmdSup, &QPushButton::clicked, this, [this] { supprimer(); });
    connect(CmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(CmdCan, &QPushButton::clicked, this, [this] { reject(); });
    BrancherBoutonAide(CmdAid, 7100);
    // F1 anywhere in the window shows its topic; it comes up centred as the chooser does.
    setProperty("HelpContextID", 7100);
    // The size has to be settled before centring, which places the window by its dimensions.
    adjustSize();
    GestionOptionsFenetres::CentrerDialogue(this);
}

// Leaves LisFic[1] and the buttons other than OK null, and never opens m_echange. m_liste tells
// reject that there is nothing to undo.
FrmEchanger::FrmEchanger(const QString& legende, const QStringList& lignes, QWidget* parent)
    : QDialog(parent), m_liste(true)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setWindowTitle(legende);
    auto* colonne = new QVBoxLayout(this);
    LisFic[0] = new QListWidget(this);
    LisFic[0]->setObjectName(QStringLiteral("LisFic(0)"));
    LisFic[0]->setMinimumSize(480, 380);
    LisFic[0]->addItems(lignes);
    CmdOK = new QPushButton(Ressources::Texte(2079), this);
    CmdOK->setObjectName(QStringLiteral("CmdOK"));
    colonne->addWidget(LisFic[0]);
    colonne->addWidget(CmdOK, 0, Qt::AlignRight);
    connect(CmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

// Rows come out in ascending order whatever the order of the clicks: pressing row 5 and then
// adding row 2 gives 2, 5.
QList<int> FrmEchanger::selection(int cote) const
{
    QList<int> r;
    for (int i = 0; i < LisFic[cote]->count(); ++i)
        if (LisFic[cote]->item(i)->isSelected()) r << i;
    return r;
}

// Row i shows element i of the exchange's list, which is what lets selected rows serve as chart
// positions. Rebuilding drops the selection and the current row; updates are held back so that the
// list repaints once.
void FrmEchanger::remplir(int cote)
{
    QListWidget* l = LisFic[cote];
    l->setUpdatesEnabled(false);
    l->clear();
    for (const S0A::ElementCarte& e : m_echange.liste(cote)) l->addItem(e.texte);
    l->setUpdatesEnabled(true);
}

void FrmEchanger::desactiver()
{
    for (QPushButton* b : {Cmd0To1, Cmd1To0, CmdCopier0To1, CmdCopier1To0}) b->setEnabled(false);
}

void FrmEchanger::clic(int k)
{
    QListWidget* l = LisFic[k];
    // A row holding only blanks can be pressed, but it does not enable a move or a copy.
    const bool plein = l->currentItem() && !l->currentItem()->text().trimmed().isEmpty();
    (k == 0 ? Cmd0To1 : Cmd1To0)->setEnabled(plein);
    (k == 0 ? Cmd1To0 : Cmd0To1)->setEnabled(false);
    // Only one side may hold a selection at a time. Clearing both the selection and the current
    // row of the other list also lets supprimer tell which side is meant.
    QListWidget* autre = LisFic[1 - k];
    const QSignalBlocker bloque(autre);
    autre->clearSelection();
    autre->setCurrentRow(-1);
    // Copying is possible exactly when moving in the same direction is.
    CmdCopier0To1->setEnabled(Cmd0To1->isEnabled());
    CmdCopier1To0->setEnabled(Cmd1To0->isEnabled());
    CmdSup->setEnabled(true);
}

void FrmEchanger::transferer(EchangeCartes::Mode mode)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The three modes from 0 to 1 read the selection of list 0; the remaining ones read list 1.
    const int source = (mode == EchangeCartes::Deplacer0To1 || mode == EchangeCartes::Copier0To1 ||
                        mode == EchangeCartes::Tout0To1) ? 0 : 1;
    // The selection must be read before the lists are refilled, because refilling clears it.
    m_echange.transferer(mode, selection(source));
    // After a move the rebuilt lists have no selected row, so the four buttons wait for the next
    // press.
    if (mode == EchangeCartes::Deplacer0To1 || mode == EchangeCartes::Deplacer1To0) desactiver();
    remplir(0);
    remplir(1);
    QApplication::restoreOverrideCursor();
}

void FrmEchanger::supprimer()
{
    // Side 0 is taken only if it has both a current row and a selection; otherwise the deletion
    // concerns side 1.
    const int cote = LisFic[0]->currentRow() != -1 && !selection(0).isEmpty() ? 0 : 1;
    const QList<int> choisis = selection(cote);
    const QString question = m_echange.questionSuppression(cote, choisis);
    // The message is titled with the name of the file concerned, and an answer other than Yes
    // leaves it untouched.
    if (Messages::Afficher(question, GestFichiers::DernierElementChemin(m_echange.fichier(cote)),
                           Messages::Boutons::OuiNon) != Messages::Reponse::Oui)
        return;
    // Uses the same rows that the question was built from, so what was confirmed is what goes.
    // Only this side changes, hence the single refill.
    m_echange.supprimer(cote, choisis);
    remplir(cote);
}

// Cancel and Escape both arrive here. The files are restored before the dialog closes, except in
// list mode, where no exchange was opened.
void FrmEchanger::reject()
{
    if (!m_liste) m_echange.annuler();
    QDialog::reject();
}

namespace EchangeCartes {

bool Echanger(const QString& fichier0, const QString& fichier1)
{
    FrmEchanger f(fichier0, fichier1, FenetreParenteDialogue());
    // False therefore means either that the files could not be opened together or that the user
    // cancelled; in the first case the window is never shown.
    if (!f.ouvert()) return false;
    return f.exec() == QDialog::Accepted;
}

void AfficherListe(const QString& legende, const QStringList& lignes)
{
    FrmEchanger f(legende, lignes, FenetreParenteDialogue());
    f.exec();
}

}  // namespace EchangeCartes
