/*
 * Asks for a folder in a modal dialog, then lists the kinds of data in a modeless window whose
 * closing runs the backup or restore. The two windows never talk directly: the accepted folder is
 * written to the shared options and saved before the second window is built. That window's
 * constructor prepares the operation and shows its choices as check boxes, and its close event
 * writes the ticks back and executes it. DialogueAnnule is the shared flag that says whether the
 * user cancelled, and each path through the two windows sets it. In the folder dialog,
 * m_evenements keeps the tree, the drive list and the path box from answering each other's
 * changes.
 */
#include "charts/forms/FrmBackUp.h"
#include "charts/forms/AideBouton.h"

#include "charts/EtatCartes.h"
#include "charts/GestFichiers.h"
#include "charts/VersionsPrecedentes.h"
#include "charts/forms/FrmBackInit.h"
#include "charts/forms/FrmFichiers.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "options/JeuxOptions.h"
#include "options/OptionsVoisins.h"
#include "options/forms/AideDialoguesForms.h"
#include "core/forms/DialoguesCommuns.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

frmPath::frmPath(bool restauration, const QString& titre, const QString& propose, QWidget* parent)
    : QDialog(parent), m_restauration(restauration), m_propose(propose)
{
    setWindowTitle(titre);
    auto* tout = new QVBoxLayout(this);
    auto texte = [](int32_t n) { return Ressources::Texte(n); };
    if (restauration) {
        // Keeps only the indexes whose folder exists, so the menu is made only when it has at
        // least one entry.
        for (int i = 0; i < PO::kNombreVersionsPrecedentes; ++i)
            if (GestFichiers::EstDossier(PO::DossierVersionPrecedente(0, i))) m_versions << i;
        if (!m_versions.isEmpty()) {
            auto* barre = new QMenuBar(this);
            QMenu* menu = barre->addMenu(u'[' + texte(5244) + u']');
            menu->setObjectName(QStringLiteral("men1refois"));
            for (int i : m_versions) {
                QString libelle;
                const QString d = PO::DossierVersionPrecedente(0, i, &libelle);
                // The folder is captured by value because the action runs long after this loop has
                // ended. Choosing a version only moves the dialog there; OK still has to accept
                // it.
                menu->addAction(libelle, this, [this, d] { allerA(d); });
            }
            tout->setMenuBar(barre);
        }
    }
    lblPrompt = new QLabel(texte(restauration ? 4316 : 4308), this);
    // A vertical bar in the stored text marks a line break.
    LibExplain = new QLabel(texte(restauration ? 4995 : 5008).replace(u'|', u'\n'), this);
    LibExplain->setWordWrap(true);
    LibExplain2 = new QLabel(texte(5311), this);
    LibExplain2->setWordWrap(true);
    LibExplain2->setVisible(restauration);
    tout->addWidget(lblPrompt);
    tout->addWidget(LibExplain);
    tout->addWidget(LibExplain2);

    // The mounted volumes stand for the drive list.
    auto* lblDrives = new QLabel(texte(4313), this);
    tout->addWidget(lblDrives);
    drvDrives = new QComboBox(this);
    lblDrives->setBuddy(drvDrives);
    // Volumes that are not ready are left out. No handler is connected yet, so filling the box
    // moves nothing.
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady()) drvDrives->addItem(v.rootPath());
    tout->addWidget(drvDrives);
    auto* lblDirs = new QLabel(texte(4314), this);
    tout->addWidget(lblDirs);
    m_modele = new QFileSystemModel(this);
    m_modele->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_modele->setRootPath(QStringLiteral("/"));
    dirDirs = new QTreeView(this);
    dirDirs->setModel(m_modele);
    for (int c = 1; c < m_modele->columnCount(); ++c) dirDirs->hideColumn(c);
    dirDirs->header()->hide();
    dirDirs->setMinimumSize(420, 220);
    lblDirs->setBuddy(dirDirs);
    tout->addWidget(dirDirs);
    auto* lblPath = new QLabel(QStringLiteral("=> ") + texte(4315), this);
    tout->addWidget(lblPath);
    txtPath = new QLineEdit(this);
    lblPath->setBuddy(txtPath);
    txtPath->setMaxLength(240);
    tout->addWidget(txtPath);
    // The href has no target of its own; it is there so that the label emits linkActivated,
    // handled below.
    LibDefault = new QLabel(QStringLiteral("<a href=\"#\">") + texte(5130) + QStringLiteral("</a>"), this);
    tout->addWidget(LibDefault);
    LibAide = new QLabel(this);
    LibAide->setObjectName(QStringLiteral("LibAide"));
    if (restauration && LangueCourante == 1)
        LibAide->setText(QStringLiteral("<a href=\"#\">") + texte(5131).toHtmlEscaped() + QStringLiteral("</a>"));
    // The label has text only for a restore in language 1; hidden otherwise, it takes no room in
    // the layout.
    LibAide->setVisible(!LibAide->text().isEmpty());
    tout->addWidget(LibAide);
    auto* boutons = new QHBoxLayout;
    cmdOK = new QPushButton(texte(1076), this);
    cmdCan = new QPushButton(texte(1074), this);
    CmdAid = new QPushButton(texte(1201), this);
    cmdOK->setDefault(true);
    boutons->addStretch();
    for (QPushButton* b : {cmdOK, cmdCan, CmdAid}) boutons->addWidget(b);
    tout->addLayout(boutons);

    // The folder model reads folders in the background: the list follows as they come.
    connect(m_modele, &QFileSystemModel::directoryLoaded, this, [this](const QString& chemin) {
        // Reacts only when the loaded folder is the target or lies above it: with a target of
        // /home/ann/, loading /home counts and loading /var does not. Both sides end with a slash
        // before the comparison, otherwise /home/an would match /home/ann.
        if (m_cible.isEmpty() ||
            !GestFichiers::TerminerParBarre(m_cible).startsWith(GestFichiers::TerminerParBarre(chemin)))
            return;
        // Selecting the row would make the tree handler rewrite the path box, which may hold a
        // folder that does not exist yet. The earlier value is put back rather than true, since
        // the flag may already have been off.
        const bool avant = m_evenements;
        m_evenements = false;
        const QModelIndex i = m_modele->index(m_cible);
        dirDirs->setCurrentIndex(i);
        dirDirs->scrollTo(i);
        m_evenements = avant;
    });
    connect(dirDirs->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
        if (!m_evenements) return;
        m_evenements = false;
        txtPath->setText(GestFichiers::TerminerParBarre(m_modele->filePath(i)));
        m_evenements = true;
    });
    connect(drvDrives, &QComboBox::currentTextChanged, this, [this](const QString& racine) {
        if (!m_evenements) return;
        // The list moves only if the drive passes the access check; after a refusal the tree and
        // the path stay where they were.
        if (GestFichiers::VerifierAccesLecteur(racine, windowTitle())) allerA(racine);
    });
    connect(LibDefault, &QLabel::linkActivated, this, [this] {
        // Created first, because allerA would otherwise stop the tree at the nearest existing
        // parent.
        GestFichiers::CreerArborescence(GestFichiers::TerminerParBarre(DossierSauvegardeDefaut));
        allerA(GestFichiers::TerminerParBarre(DossierSauvegardeDefaut));
    });
    connect(LibAide, &QLabel::linkActivated, this, [] {
        // If the page cannot be opened, the message gives its address so that the user can still
        // reach it.
        if (!AdressesWeb::Ouvrir(AdressesWeb::kSauvegardes))
            Messages::Afficher(AdressesWeb::kSauvegardes + u' ' + Ressources::Texte(4590));
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        // A refused folder keeps the dialog open with the cursor back in the path box.
        if (valider()) accept();
        else txtPath->setFocus();
    });
    connect(cmdCan, &QPushButton::clicked, this, &QDialog::reject);
    BrancherBoutonAide(CmdAid, 0);

    QString depart = propose;
    // A proposal that is missing but has a recognised root is kept, and allerA shows the nearest
    // folder above it. Without such a root the default backup folder is the starting point.
    if (!GestFichiers::EstDossier(depart)) {
        QString racine;
        if (!GestFichiers::RacineChemin(depart, racine))
            depart = GestFichiers::TerminerParBarre(DossierSauvegardeDefaut);
    }
    // Must come before allerA, which saves this flag and restores it on leaving: still false, it
    // would stay false and the tree and drive handlers would never respond.
    m_evenements = true;
    allerA(depart);
    // Puts back the proposal exactly as given, since allerA has just written its own form of the
    // path. It is selected so that typing replaces it.
    txtPath->setText(propose.isEmpty() ? depart : propose);
    txtPath->selectAll();
}

// Brings the tree, the path box and the drive list to one folder. The path box shows the folder
// asked for even if it is missing, while the tree and the drive follow the nearest one that
// exists.
void frmPath::allerA(const QString& dossier)
{
    // Each of the three changes below would otherwise fire a handler: the tree's would overwrite
    // the path, and the drive's would call this method again with the bare root.
    const bool avant = m_evenements;
    m_evenements = false;
    QString d = dossier;
    while (!d.isEmpty() && !GestFichiers::EstDossier(d)) {
        // The nearest existing folder above a missing one.
        QString parent = d;
        if (parent.endsWith(u'/')) parent.chop(1);
        const qsizetype p = parent.lastIndexOf(u'/');
        // From /a/b/c/ the slash is dropped, the last one left is at 4, and the first five
        // characters give /a/b/. With no slash, or only the leading one, the climb ends at the
        // root.
        d = p <= 0 ? QStringLiteral("/") : parent.left(p + 1);
        // The root has no parent, so the loop would turn for ever if the root itself failed the
        // folder test.
        if (d == QStringLiteral("/")) break;
    }
    // Remembered for the directoryLoaded handler, which selects this folder again as the model
    // finishes reading its parents.
    m_cible = d;
    const QModelIndex i = m_modele->index(d);
    dirDirs->setCurrentIndex(i);
    dirDirs->scrollTo(i);
    txtPath->setText(GestFichiers::TerminerParBarre(dossier));
    QString racine;
    if (GestFichiers::RacineChemin(GestFichiers::TerminerParBarre(d), racine)) {
        // The root is looked up without its final slash, so /mnt/disk/ is sought as /mnt/disk,
        // while a lone slash is kept. When nothing matches, the drive list is left as it was.
        const int k = drvDrives->findText(racine.endsWith(u'/') && racine.size() > 1 ? racine.chopped(1) : racine);
        if (k >= 0) drvDrives->setCurrentIndex(k);
    }
    m_evenements = avant;
}

bool frmPath::valider()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Receives the typed text, not the tree's selection, and fills m_choisi, which dossier()
    // returns. That value is to be used only after a true result.
    const bool ok = PO::ValiderDossierSauvegarde(m_restauration, m_propose, txtPath->text(), m_choisi);
    QApplication::restoreOverrideCursor();
    return ok;
}

FrmBackUp::FrmBackUp(bool restauration, QWidget* parent) : QDialog(parent), m_operation(restauration)
{
    const int16_t commande = restauration ? PO::kCommandeRestauration : PO::kCommandeSauvegarde;
    setWindowTitle(Ressources::Texte(restauration ? 3340 : 3339));
    setObjectName(QStringLiteral("FrmBackUp(%1)").arg(commande));
    auto* tout = new QVBoxLayout(this);
    auto* cadre = new QGroupBox(this);
    cadre->setObjectName(QStringLiteral("CadChoix"));
    auto* colonne = new QVBoxLayout(cadre);
    for (int t = 0; t < PO::kNombreTypesDonnees; ++t) {
        ChkChoix[t] = new QCheckBox(cadre);
        ChkChoix[t]->setObjectName(QStringLiteral("ChkChoix(%1)").arg(t));
        colonne->addWidget(ChkChoix[t]);
    }
    tout->addWidget(cadre);
    auto* boutons = new QHBoxLayout;
    const int32_t textes[3] = {1076, 1074, 1201};
    boutons->addStretch();
    for (int i = 0; i < 3; ++i) {
        CmdOP[i] = new QPushButton(Ressources::Texte(textes[i]), this);
        CmdOP[i]->setObjectName(QStringLiteral("CmdOP(%1)").arg(i));
        boutons->addWidget(CmdOP[i]);
    }
    tout->addLayout(boutons);

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Runs before the loop below reads the captions, ticks and enabled states from the operation.
    m_operation.preparer();
    QApplication::restoreOverrideCursor();
    for (int t = 0; t < PO::kNombreTypesDonnees; ++t) {
        const PO::ChoixDonnees& c = m_operation.choix()[t];
        ChkChoix[t]->setText(c.legende);
        ChkChoix[t]->setChecked(c.coche);
        ChkChoix[t]->setEnabled(c.actif);
    }
    // OK only closes the window; the copy is made in closeEvent, which the close box reaches too.
    connect(CmdOP[0], &QPushButton::clicked, this, [this] { close(); });
    connect(CmdOP[1], &QPushButton::clicked, this, [this] {
        // Set before reject so that a close event following it finds the copy already ruled out.
        m_fini = true;
        DialogueAnnule = true;
        reject();
    });
    BrancherBoutonAide(CmdOP[2], commande);
}

int64_t FrmBackUp::copier(bool& fin)
{
    // Box t and choice t describe the same kind of data, so the ticks go back by index before the
    // operation runs.
    for (int t = 0; t < PO::kNombreTypesDonnees; ++t) m_operation.choix()[t].coche = ChkChoix[t]->isChecked();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int64_t n = m_operation.executer(fin);
    QApplication::restoreOverrideCursor();
    return n;
}

void FrmBackUp::closeEvent(QCloseEvent* e)
{
    // OK and the close box copy; Cancel has already ended the window.
    if (!m_fini) {
        // Set before the copy starts, so that a second close event cannot start another one.
        m_fini = true;
        DialogueAnnule = false;
        bool fin = false;
        copier(fin);
    }
    QDialog::closeEvent(e);
}

namespace PO {

void SauvegardeRestauration(int16_t commande)
{
    // Every command other than the backup one is treated as a restore.
    const bool restauration = commande != kCommandeSauvegarde;
    const QString propose = DossierSauvegardePropose();
    frmPath dossier(restauration, Ressources::Texte(restauration ? 3340 : 3339), propose, FenetreParenteDialogue());
    if (dossier.exec() != QDialog::Accepted) {
        // Leaves before the options are touched, so a cancelled dialog does not change the stored
        // folder.
        DialogueAnnule = true;
        return;
    }
    DialogueAnnule = false;
    OptionsVoisins::DefinirFichiers(54, dossier.dossier());
    OptionsVoisins::Appeler(OptionsVoisins::services.SauverFichiers);
    // Allocated on the heap because show returns at once and the window outlives this function;
    // WA_DeleteOnClose then frees it.
    auto* fenetre = new FrmBackUp(restauration, FenetreParenteDialogue());
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    fenetre->show();
    // Happens while the window is still open, since show does not wait for the user or for the
    // copy.
    DossierCourant.clear();
}

}  // namespace PO
