/*
 * Shows a tip in a modeless window that deletes itself when closed, in one of two forms chosen by
 * whether the key is empty. Without a key it goes through the tips file from the stored place;
 * with one it shows the text given, or else the file's text for that key. Ouvrir closes the open
 * window before building the next, and the constructor records the new one in g_ouverte. Both
 * closeEvent and done pass through Fermeture, where the state of ChkNePlusAfficher takes effect.
 */
#include "help/forms/FrmAstuce.h"

#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "help/Astuces.h"
#include "help/SujetsAide.h"
#include "drawing/Titres.h"
#include "help/forms/InstallationAide.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Becomes null by itself once the closed window has been deleted.
QPointer<FrmAstuce> g_ouverte;

// Opens the help on the mouse press itself, because QPushButton's clicked signal does not report
// the right button, which is passed on here as a flag. Returning true keeps the press from the
// button, so it neither sinks nor emits clicked.
class AideSurPression : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress) {
            const auto* souris = static_cast<QMouseEvent*>(e);
            // The window's own help topic: the tip of the day's, or the chart command's for a
            // contextual tip.
            AideFenetres::AfficherAide(AideFenetres::SujetObjet(o), souris->button() == Qt::RightButton);
            return true;
        }
        return QObject::eventFilter(o, e);
    }
};

}  // namespace

FrmAstuce::FrmAstuce(const QString& cle, const QString& texte, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_cle(cle)
{
    setObjectName(QStringLiteral("frmAstuce"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    auto* lignes = new QHBoxLayout(this);
    auto* gauche = new QVBoxLayout;
    auto* droite = new QVBoxLayout;
    LibSavezVous = new QLabel(this);
    lblTipText = new QLabel(this);
    lblTipText->setWordWrap(true);
    lblTipText->setMinimumWidth(360);
    lblTipText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    chkLoadTipsAtStartup = new QCheckBox(this);
    ChkNePlusAfficher = new QCheckBox(this);
    gauche->addWidget(LibSavezVous);
    gauche->addWidget(lblTipText, 1);
    gauche->addWidget(chkLoadTipsAtStartup);
    gauche->addWidget(ChkNePlusAfficher);
    CmdAid = new QPushButton(Ressources::Texte(1201), this);
    cmdOK = new QPushButton(Ressources::Texte(1076), this);
    CmdNextTip = new QPushButton(this);
    droite->addWidget(CmdAid);
    droite->addWidget(cmdOK);
    droite->addWidget(CmdNextTip);
    droite->addStretch(1);
    lignes->addLayout(gauche, 1);
    lignes->addLayout(droite);
    // The filter is a child of the button and is deleted with it.
    CmdAid->installEventFilter(new AideSurPression(CmdAid));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(CmdNextTip, &QPushButton::clicked, this, [this] { AfficherAstuceSuivante(); });
    // clicked, unlike toggled, is not emitted by setChecked, so the calls below that set the box
    // do not write the setting through this connection.
    connect(chkLoadTipsAtStartup, &QCheckBox::clicked, this, [this](bool coche) { Astuces::SetAuDemarrage(coche); });
    setProperty("HelpContextID", 4150);

    const QString chemin = Astuces::CheminFichier(DossierProgramme, CodeLangueTexte);
    const auto manque = [&] {
        QMessageBox::warning(this, chemin, Ressources::Texte(1574));
    };
    if (m_cle.isEmpty()) {
        setWindowTitle(Ressources::Texte(4037));
        CmdNextTip->setText(Ressources::Texte(4038));
        LibSavezVous->setText(Ressources::Texte(4040) + QStringLiteral("..."));
        chkLoadTipsAtStartup->setText(Ressources::Texte(4039));
        ChkNePlusAfficher->setText(Ressources::Texte(4911));
        chkLoadTipsAtStartup->setChecked(Astuces::AuDemarrage());
        // When the tips file cannot be read, the start-up choice is turned off both in the box and
        // in the settings.
        if (!LoadTips(chemin)) {
            manque();
            chkLoadTipsAtStartup->setChecked(false);
            Astuces::SetAuDemarrage(false);
        }
    } else {
        CmdNextTip->setVisible(false);
        chkLoadTipsAtStartup->setVisible(false);
        LibSavezVous->setVisible(false);
        ChkNePlusAfficher->setText(Ressources::Texte(4863));
        QString legende;
        QString t = texte;
        if (t.isEmpty()) {
            // LoadTips fills m_lignes but also puts a general tip in the label; the setText below
            // replaces it with the text of the key.
            if (LoadTips(chemin)) {
                const Astuces::Contextuelle c = Astuces::LireContextuelle(m_lignes, m_cle);
                legende = c.legende;
                t = c.texte;
            } else {
                manque();
                // The box starts ticked here, so closing the window stops this key's tip unless
                // the user unticks it first.
                ChkNePlusAfficher->setChecked(true);
            }
        }
        lblTipText->setText(t);
        // Without a caption of its own the tip is captioned with the technique of the chart shown.
        if (legende.isEmpty()) legende = TI::DescriptionTechnique(SlotCourant, CommandeCarte);
        setWindowTitle(legende.isEmpty() ? Ressources::Texte(4037) : legende);
        // Replaces the 4150 set above, which stays the topic of the tip of the day.
        setProperty("HelpContextID", int(CommandeCarte));
    }
    // F1 on either box gives the tips' own help topic; the other controls take the window's.
    chkLoadTipsAtStartup->setProperty("HelpContextID", 417);
    ChkNePlusAfficher->setProperty("HelpContextID", 417);
    g_ouverte = this;
}

// False means an empty path, a missing file or one that cannot be opened. A file that opens but
// gives no lines still returns true, and the label is then left as it was.
bool FrmAstuce::LoadTips(const QString& chemin)
{
    if (chemin.isEmpty()) return false;
    QFile f(chemin);
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) return false;
    m_lignes = Astuces::LignesAstuces(QString::fromUtf8(f.readAll()));
    m_index = Astuces::IndexCourant();
    // A stored place of 0 is raised to 1 before the first call to Suivante.
    if (m_index == 0) m_index = 1;
    AfficherAstuceSuivante();
    return true;
}

void FrmAstuce::AfficherAstuceSuivante()
{
    if (m_lignes.isEmpty()) return;
    const QString ligne = Astuces::Suivante(m_lignes, m_index);
    lblTipText->setText(Astuces::TexteLigne(ligne));
    // Stored at each tip rather than on closing, so the place is kept however the window ends.
    Astuces::SetIndexCourant(m_index);
    // Start code 1 shows the whole line taken, head included, in the caption.
    if (CodeDemarrage == 1) setWindowTitle(ligne);
}

// Must act once per window, yet is reached twice on some routes: QDialog's closeEvent rejects a
// visible dialog, which calls done and so comes back here. m_ferme stops the second pass.
void FrmAstuce::Fermeture()
{
    if (m_ferme) return;
    m_ferme = true;
    // The same box has two meanings: with a key it stops that one tip, without a key it brings the
    // contextual tips back.
    if (!m_cle.isEmpty() && ChkNePlusAfficher->isChecked()) Astuces::SetArretee(m_cle, true);
    if (m_cle.isEmpty() && ChkNePlusAfficher->isChecked()) Astuces::ReactiverContextuelles();
    // The main window comes back to the front.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) {
            w->raise();
            w->activateWindow();
            break;
        }
    }
}

void FrmAstuce::closeEvent(QCloseEvent* e)
{
    Fermeture();
    QDialog::closeEvent(e);
}

void FrmAstuce::done(int r)
{
    Fermeture();
    QDialog::done(r);
}

FrmAstuce* FrmAstuce::Ouverte()
{
    return g_ouverte;
}

namespace FrmAstuceOuverture {

void Ouvrir(const QString& cle, const QString& texte)
{
    if (g_ouverte) {
        // Closing runs Fermeture, so the old window's box is taken into account before the new
        // window is built. The deletion itself waits for the event loop, hence the pointer cleared
        // by hand.
        g_ouverte->close();
        g_ouverte = nullptr;
    }
    auto* f = new FrmAstuce(cle, texte);
    if (!cle.isEmpty()) {
        // A contextual tip stands in the bottom left corner of the screen: its bottom at 95 % of
        // the screen's height, its left edge at 5 % of its width.
        f->adjustSize();
        if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
            const QRect r = ecran->geometry();
            const QSize cadre = f->frameGeometry().size();
            // On a 1000 by 800 screen starting at 0,0, a frame 200 high goes to x = 50 and y = 760
            // - 200 = 560. The height must be known by then, hence adjustSize before the move.
            f->move(r.left() + int(0.05 * r.width()), r.top() + int(0.95 * r.height()) - cadre.height());
        }
    }
    f->show();
    f->raise();
    f->activateWindow();
}

}  // namespace FrmAstuceOuverture
