/*
 * Runs a single modeless window where studies are ticked as check boxes, a text is generated from
 * them and then read, printed, exported or mailed. Ticking a box leads to ChoixModifie, which
 * either shows a warning or adjusts the revolution buttons, emits Rafraichir and shows the
 * reminder to press OK. TexteFait ends the cycle by hiding that reminder and enabling the output
 * buttons. The flag m_chargement silences the boxes while code sets them, and the window registers
 * itself in FenetreTexteActive while it is active.
 */
#include "texts/forms/FrmOrvane.h"

#include "core/FenetreTexteActive.h"
#include "core/Ressources.h"
#include "core/forms/DialoguesCommuns.h"
#include "core/forms/FontesApplication.h"
#include "options/BoucleOptions.h"
#include "texts/forms/FrmShowTextes.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The one window, if any; it turns null by itself if the window is destroyed by its parent.
QPointer<FrmOrvane> g_produit;

const char* const kFondJaune = "background-color: #FFFFC0;";

}  // namespace

// With `creer` false this only looks the window up and may return null; with true it builds one
// when none exists.
FrmOrvane* FrmOrvane::Fenetre(bool creer)
{
    if (!g_produit && creer) g_produit = new FrmOrvane(FenetreParenteDialogue());
    return g_produit;
}

void FrmOrvane::Decharger()
{
    if (FrmOrvane* f = g_produit) {
        // Cleared before hiding and deleting, so that code run by those steps finds no window
        // through Fenetre instead of one being destroyed.
        g_produit = nullptr;
        f->hide();
        delete f;
    }
}

FrmOrvane::FrmOrvane(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmOrvane"));
    setWindowTitle(Orvane::TexteFenetre(QStringLiteral("titre")));
    setModal(false);
    // Set until the end of the constructor, so that a box toggled during construction can't run
    // ChoixModifie on a half-built window.
    m_chargement = true;

    Menus = new QMenuBar(this);
    QMenu* edition = Menus->addMenu(Ressources::Texte(3500));
    menEdiModule = edition->addAction(Ressources::Texte(4956));
    menEdiModule->setShortcut(QKeySequence(Qt::Key_F7));
    menEdiDeselection = edition->addAction(Orvane::TexteFenetre(QStringLiteral("deselection")));
    menEdiDeselection->setShortcut(QKeySequence(Qt::Key_F3));
    menEdiImprimer = edition->addAction(Ressources::Texte(2042));
    menEdiImprimer->setShortcut(QKeySequence(Qt::Key_F8));
    MenOpt = Menus->addAction(Orvane::TexteFenetre(QStringLiteral("options")));

    CmdSaisie = new QPushButton(Ressources::Texte(2184), this);
    CmdSaisie->setStyleSheet(QString::fromLatin1(kFondJaune));
    CmdMoins1R = new QPushButton(Ressources::Texte(4767), this);
    CmdPlus1R = new QPushButton(Ressources::Texte(4766), this);
    LibDonnees1 = new QLabel(this);
    LibDonnees1->setStyleSheet(QString::fromLatin1(kFondJaune));
    LibDonnees1->setWordWrap(true);

    auto* choix = new QVBoxLayout;
    for (int i = 0; i < Orvane::kNombreChoix; ++i) {
        auto* b = new QCheckBox(Orvane::LegendeChoix(i), this);
        b->setObjectName(QStringLiteral("QorChk%1").arg(i));
        const QString fond = Orvane::EstBoiteEtude(i) ? QStringLiteral(" background-color: #FFFFC0;") : QString();
        const QString encre = i == Orvane::kCanevas ? QStringLiteral("black") : QStringLiteral("#C00000");
        b->setStyleSheet(
            QStringLiteral("QCheckBox { color: %1;%2 } QCheckBox:disabled { color: #808080; }").arg(encre, fond));
        // The position in QorChk is the choice's number in Orvane, which the loops and constants
        // below rely on.
        QorChk[size_t(i)] = b;
        choix->addWidget(b);
        // The number is captured by value, since the loop variable is gone when the signal comes.
        connect(b, &QCheckBox::toggled, this, [this, i] { ChoixModifie(i); });
    }
    choix->addStretch(1);
    auto* retours = new QHBoxLayout;
    retours->addWidget(CmdMoins1R);
    retours->addWidget(CmdPlus1R);
    choix->addLayout(retours);

    TxtLib = new QTextBrowser(this);
    TxtLib->setObjectName(QStringLiteral("TxtLib"));
    // A clicked link doesn't make the browser load another page over the text.
    TxtLib->setOpenLinks(false);

    // Text 3499 carries its own mnemonic mark ("&Quitter").
    const QString quitter = Ressources::Texte(3499);
    CmdCan = new QPushButton(quitter.startsWith(u'&') ? quitter : QStringLiteral("&") + quitter, this);
    CmdAid = new QPushButton(Ressources::Texte(1201), this);
    // Enabled by the layer that shows the help documents, when it joins the signal.
    CmdAid->setEnabled(false);
    CmdOk = new QPushButton(Ressources::Texte(1076), this);
    CmdOk->setDefault(true);
    CliqSurOk = new QLabel(Ressources::Texte(2371), this);
    CliqSurOk->setStyleSheet(QString::fromLatin1(kFondJaune));
    CmdPrint = new QPushButton(QStringLiteral("&") + Ressources::Texte(2042), this);
    CmdWordPad = new QPushButton(QStringLiteral("Writer"), this);
    CmdEMail = new QPushButton(QStringLiteral("-> eMail. 10Mo max."), this);
    // There is nothing to print, export or mail until TexteFait enables these three.
    for (QPushButton* b : {CmdPrint, CmdWordPad, CmdEMail}) b->setEnabled(false);

    auto* haut = new QHBoxLayout;
    haut->addWidget(CmdSaisie);
    haut->addWidget(LibDonnees1, 1);
    auto* milieu = new QHBoxLayout;
    milieu->addLayout(choix);
    milieu->addWidget(TxtLib, 1);
    auto* bas = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(CmdCan), static_cast<QWidget*>(CmdAid), static_cast<QWidget*>(CmdOk),
                       static_cast<QWidget*>(CliqSurOk), static_cast<QWidget*>(CmdPrint),
                       static_cast<QWidget*>(CmdWordPad), static_cast<QWidget*>(CmdEMail)})
        bas->addWidget(w);
    bas->addStretch(1);
    auto* tout = new QVBoxLayout(this);
    tout->setMenuBar(Menus);
    tout->addLayout(haut);
    tout->addLayout(milieu, 1);
    tout->addLayout(bas);

    connect(CmdOk, &QPushButton::clicked, this, &FrmOrvane::Generer);
    connect(CmdSaisie, &QPushButton::clicked, this, &FrmOrvane::SaisirDonnees);
    // The two buttons send the same step in days with opposite signs, so one press of each cancels
    // out.
    connect(CmdPlus1R, &QPushButton::clicked, this, [this] { emit ChangerRevolution(365.24219647); });
    connect(CmdMoins1R, &QPushButton::clicked, this, [this] { emit ChangerRevolution(-365.24219647); });
    connect(CmdPrint, &QPushButton::clicked, this, &FrmOrvane::Imprimer);
    connect(CmdAid, &QPushButton::clicked, this, [this] {
        GestionFontes::AfficherNumerosTextes(this);
        emit AideDemandee();
    });
    // The menu entry and F8 go through the print options, whereas the CmdPrint button calls
    // Imprimer.
    connect(menEdiImprimer, &QAction::triggered, this, &FrmOrvane::ImprimerAvecOptions);
    connect(CmdWordPad, &QPushButton::clicked, this, &FrmOrvane::Exporter);
    connect(CmdEMail, &QPushButton::clicked, this, &FrmOrvane::EnvoyerEmail);
    connect(menEdiModule, &QAction::triggered, this, &FrmOrvane::ModifierModule);
    connect(menEdiDeselection, &QAction::triggered, this, &FrmOrvane::DeselectionnerEtudes);
    // Tested once, here: the dialog has to be available before this window is built for the entry
    // to be enabled.
    MenOpt->setEnabled(GestionOptions::DialogueNommeDisponible(QStringLiteral("FrmOptTextes")));
    connect(MenOpt, &QAction::triggered, this,
            [] { GestionOptions::AfficherDialogueNomme(QStringLiteral("FrmOptTextes")); });
    // Quitting hides the window without destroying it, so the ticked boxes are still there when
    // Fenetre returns it again. The emptied text makes showEvent put the welcome text back.
    // Closing by the title bar goes through closeEvent instead, which destroys the window.
    connect(CmdCan, &QPushButton::clicked, this, [this] {
        TxtLib->clear();
        hide();
        emit Quitter();
    });
    // The controls captioned from the language library carry their text's number: the translators'
    // start code shows the numbers in place of the captions, at load and on Help.
    const std::pair<QWidget*, int32_t> numeros[] = {
        {CmdSaisie, 2184}, {CmdMoins1R, 4767}, {CmdPlus1R, 4766}, {CmdCan, 3499}, {CmdAid, 1201},
        {CmdOk, 1076},     {CliqSurOk, 2371},  {CmdPrint, 2042},  {QorChk[size_t(Orvane::kCanevas)], 2088}};
    for (const auto& [controle, numero] : numeros) controle->setProperty(GestionFontes::kProprieteNumeroTexte, numero);
    GestionFontes::AfficherNumerosTextes(this);
    // 0.95 of the screen's width and 0.9 of its height, centred, as the text windows.
    if (const QScreen* ecran = screen()) setGeometry(FrmShowTextes::GeometrieTexte(ecran->availableGeometry()));
    m_chargement = false;
}

FrmOrvane::~FrmOrvane()
{
    // Without this the global would keep pointing to a destroyed window. The test leaves it alone
    // when another window has taken it over.
    if (FenetreTexteActive == this) FenetreTexteActive = nullptr;
}

// Sets the boxes from a line of encoded choices. The kCanevas box is always left unticked,
// whatever the line says. The individual toggles are silenced, and a single ChoixModifie then
// handles the final state, so Rafraichir is emitted at most once and no warning comes from a
// half-loaded set.
void FrmOrvane::ChargerChoix(const QString& ligne)
{
    m_chargement = true;
    auto c = Orvane::DecoderChoix(ligne);
    c[Orvane::kCanevas] = false;
    for (int i = 0; i < Orvane::kNombreChoix; ++i) QorChk[size_t(i)]->setChecked(c[size_t(i)]);
    m_chargement = false;
    ChoixModifie(-1);
}

std::array<bool, Orvane::kNombreChoix> FrmOrvane::Choix() const
{
    std::array<bool, Orvane::kNombreChoix> c{};
    for (int i = 0; i < Orvane::kNombreChoix; ++i) c[size_t(i)] = QorChk[size_t(i)]->isChecked();
    return c;
}

// `boite` is the box that changed, or -1 after several were set at once. In that case the rule
// tying kImageRS to kRevolution isn't applied.
void FrmOrvane::ChoixModifie(int boite)
{
    if (m_chargement) return;
    // kImageRS can't stay ticked once the user unticks kRevolution, so it is cleared along with
    // it.
    if (boite == Orvane::kRevolution && !QorChk[Orvane::kRevolution]->isChecked() &&
        QorChk[Orvane::kImageRS]->isChecked()) {
        // Unticking kImageRS would otherwise call this method again from within, and Rafraichir
        // would be emitted twice for one click.
        m_chargement = true;
        QorChk[Orvane::kImageRS]->setChecked(false);
        m_chargement = false;
    }
    const auto c = Choix();
    const QString alerte = Orvane::AvertissementChoix(c);
    // A warning takes the place of the data line and stops here: the revolution buttons stay as
    // they were and no refresh is asked for, which could write over the message.
    if (!alerte.isEmpty()) {
        LibDonnees1->setText(alerte);
        return;
    }
    const Orvane::ReglageSaisie r = Orvane::ReglerSaisie(c);
    CmdMoins1R->setVisible(r.boutonsRevolution);
    CmdPlus1R->setVisible(r.boutonsRevolution);
    emit Rafraichir();
    // The text on display no longer matches the boxes; the reminder stays until TexteFait hides
    // it.
    CliqSurOk->show();
}

// To be called once the text is in place. The focus goes to the text so that the keyboard scrolls
// it, but only if it is visible.
void FrmOrvane::TexteFait()
{
    CliqSurOk->hide();
    for (QPushButton* b : {CmdPrint, CmdWordPad, CmdEMail}) b->setEnabled(true);
    if (TxtLib->isVisible()) TxtLib->setFocus();
    raise();
}

void FrmOrvane::DeselectionnerEtudes()
{
    m_chargement = true;
    // Both ends are included, so this depends on the study constants being consecutive; boxes
    // outside that range keep their state.
    for (int i = Orvane::kImageNatale; i <= Orvane::kChinois; ++i) QorChk[size_t(i)]->setChecked(false);
    m_chargement = false;
    ChoixModifie(-1);
}

void FrmOrvane::DefinirLigneDonnees(const QString& ligne) { LibDonnees1->setText(ligne); }

void FrmOrvane::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A window shown again with a text still in it keeps that text; the welcome text fills only an
    // empty one.
    if (TxtLib->document()->isEmpty()) {
        QFont f(QStringLiteral("Arial"), 12);
        f.setItalic(true);
        TxtLib->setCurrentFont(f);
        TxtLib->setPlainText(Orvane::TexteAccueil());
        // The font is applied to the selected text so that all of it becomes italic; moving the
        // cursor to the start then removes the selection.
        TxtLib->selectAll();
        TxtLib->setCurrentFont(f);
        TxtLib->moveCursor(QTextCursor::Start);
    }
}

// On deactivation the global is cleared only if it still names this window, because another one
// may have registered itself first. The event is passed on to QDialog in all cases.
bool FrmOrvane::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) {
        FenetreTexteActive = this;
        emit Activee();
    } else if (e->type() == QEvent::WindowDeactivate && FenetreTexteActive == this) {
        FenetreTexteActive = nullptr;
    }
    return QDialog::event(e);
}

// Quitter is emitted while the window still exists and Fenetre still returns it. Deletion is
// deferred to the event loop because the object is still handling its own event, but g_produit is
// cleared at once so that the next Fenetre(true) builds a new window rather than returning the one
// about to go.
void FrmOrvane::closeEvent(QCloseEvent* e)
{
    TxtLib->clear();
    emit Quitter();
    e->accept();
    deleteLater();
    g_produit = nullptr;
}
