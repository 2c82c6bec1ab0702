/*
 * Builds the common dialogs and the wait window, and plugs them into ServicesDialogues, through
 * which they are opened. Installer fills those hooks; a dialog hook builds its window on the stack
 * from a model, runs it modally and returns once it is closed. The input dialogs write their
 * entries back to the model as they finish, while FrmYesNo leaves its answer with YesNo. The wait
 * window is modeless, kept between calls and repainted directly. Positions and sizes are given in
 * twips and converted for the screen in use.
 */
#include "core/forms/DialoguesCommuns.h"

#include "core/Commandes.h"
#include "core/FC.h"
#include "core/Ressources.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QValidator>

// A twip is 1/1440 inch: at 96 dpi, 192 twips make 12.8 and give 13 pixels. Adding 0.5 before the
// cut rounds to nearest for the non-negative sizes used here. A null widget falls back to the
// primary screen, and no screen at all to 96 dpi.
int TwipsEnPixels(const QWidget* w, double twips)
{
    const QScreen* ecran = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    const double dpi = ecran ? ecran->logicalDotsPerInchX() : 96.0;
    return static_cast<int>(twips * dpi / 1440.0 + 0.5);
}

// Word wrap must be on, since QLabel gives no height for a width without it.
EtiquetteRepliee::EtiquetteRepliee(QWidget* parent) : QLabel(parent) { setWordWrap(true); }

// Use this rather than setText when the text changes: setText alone does not run Ajuster, and the
// label would keep the height of the old text until its next resize.
void EtiquetteRepliee::DefinirTexte(const QString& texte)
{
    setText(texte);
    Ajuster();
}

void EtiquetteRepliee::resizeEvent(QResizeEvent* e)
{
    QLabel::resizeEvent(e);
    Ajuster();
}

void EtiquetteRepliee::Ajuster()
{
    // Before its window is shown the label's width is a layout's first guess, often far too
    // narrow: a height kept from it would stretch the window.
    if (!window()->isVisible()) return;
    const int h = text().isEmpty() ? 0 : heightForWidth(width());
    // A negative height means that Qt has none to offer. Setting the minimum only when it differs
    // also stops the cycle in which a new minimum resizes the label and the resize calls Ajuster
    // again.
    if (h >= 0 && h != minimumHeight()) setMinimumHeight(h);
}

// A left click asks for help with false, a right click with true. contexte is called at each
// request, so it gives the number valid at that moment.
void BrancherAideDialogue(QPushButton* bouton, std::function<int32_t()> contexte)
{
    // Decided once, here: the help service has to be installed before the dialog is built, or the
    // button stays disabled.
    bouton->setEnabled(bool(ServicesDialogues.AfficherAide));
    auto aide = [contexte = std::move(contexte)](bool autreFormat) {
        if (ServicesDialogues.AfficherAide) ServicesDialogues.AfficherAide(contexte(), autreFormat);
    };
    QObject::connect(bouton, &QPushButton::clicked, bouton, [aide] { aide(false); });
    bouton->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(bouton, &QPushButton::customContextMenuRequested, bouton, [aide] { aide(true); });
}

namespace {

// Places a control by its twips rectangle.
void Placer(QWidget* w, double x, double y, double l, double h)
{
    w->setGeometry(TwipsEnPixels(w, x), TwipsEnPixels(w, y), TwipsEnPixels(w, l), TwipsEnPixels(w, h));
}

void Taille(QDialog* d, double l, double h) { d->setFixedSize(TwipsEnPixels(d, l), TwipsEnPixels(d, h)); }

// The typed-key filter of the input box, applied to typing and pasting alike.
class FiltreInpBox : public QValidator {
public:
    FiltreInpBox(const QString& tag, QObject* parent) : QValidator(parent), m_tag(tag) {}
    // Corrects the text in place and accepts it, so unwanted characters disappear instead of the
    // whole edit being refused, as would happen to a paste with one bad character. The cursor is
    // pulled back when the filtered text is shorter than its position.
    State validate(QString& texte, int& pos) const override
    {
        const QString f = RegleInpBox::Filtrer(texte, m_tag);
        if (f != texte) {
            pos = std::min<int>(pos, static_cast<int>(f.size()));
            texte = f;
        }
        return Acceptable;
    }

private:
    QString m_tag;
};

// Naming the flags replaces the default set of Qt, so these dialogs get a title and a close button
// but no other title bar button.
Qt::WindowFlags FlagsDialogue()
{
    return Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
}

}  // namespace

// ---- InpBox ----

InpBox::InpBox(ModeleInpBox& m, QWidget* parent) : QDialog(parent, FlagsDialogue()), m_modele(m)
{
    // Every control is created even when the model hides it, because Finir reads the text, the bar
    // and the check box without testing them.
    setObjectName(QStringLiteral("InpBox"));
    QFont f = font();
    f.setBold(true);
    setFont(f);
    setWindowTitle(m.legende);
    Taille(this, 5295, 1560);
    Label1 = new QLabel(m.label1, this);
    Label1->setWordWrap(true);
    Placer(Label1, 90, 90, 4785, 435);
    Label2 = new QLabel(m.label2, this);
    Placer(Label2, 135, 315, 4920, 210);
    Scr1 = new QScrollBar(Qt::Vertical, this);
    Placer(Scr1, 90, 585, 192, 500);
    // The range has to come before the value: a scroll bar clips its value to the current limits,
    // which start at 0 to 99.
    Scr1->setRange(m.barreMin, m.barreMax);
    Scr1->setValue(m.barreValeur);
    Scr1->setVisible(m.barreVisible);
    Txt1 = new QLineEdit(m.texte, this);
    Placer(Txt1, 360, 660, 975, 360);
    // The edit box does not take ownership of a validator, so it is made its parent to be
    // destroyed with it.
    Txt1->setValidator(new FiltreInpBox(m.tag, Txt1));
    Txt1->setVisible(m.texteVisible);
    CmdOk = new QPushButton(Ressources::Texte(1076), this);
    Placer(CmdOk, 1485, 675, 1100, 375);
    CmdOk->setDefault(true);
    CmdGo = new QPushButton(Ressources::TextePartie(4120, 2), this);
    Placer(CmdGo, 2745, 675, 1100, 375);
    CmdGo->setVisible(RegleInpBox::GoVisible(m.tag));
    CmdCan = new QPushButton(Ressources::Texte(1074), this);
    Placer(CmdCan, 4005, 675, 1100, 375);
    ChkDate = new QCheckBox(m.caseLegende, this);
    Placer(ChkDate, 90, 1140, 5115, 300);
    ChkDate->setChecked(m.caseCochee);
    ChkDate->setVisible(m.caseVisible);
    connect(CmdOk, &QPushButton::clicked, this, [this] { Finir(false, false); });
    connect(CmdGo, &QPushButton::clicked, this, [this] { Finir(false, true); });
    connect(CmdCan, &QPushButton::clicked, this, [this] { Finir(true, false); });
    // The bar drives the text and the text drives the bar. Each handler blocks the signals of the
    // other control while it writes, so a change does not come back. The isVisible test also keeps
    // the bar from touching the text before the dialog is on screen.
    connect(Scr1, &QScrollBar::valueChanged, this, [this](int v) {
        if (EvenementsBloques || !Scr1->isVisible()) return;
        const QSignalBlocker b(Txt1);
        Txt1->setText(RegleInpBox::TexteDeBarre(v));
    });
    connect(Txt1, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (EvenementsBloques || Scr1->isHidden()) return;
        int v = 0;
        // Text that gives no bar value leaves the bar where it is. Without the blocker the bar
        // would answer by rewriting the text under the user's typing.
        if (RegleInpBox::BarreDeTexte(t, Scr1->minimum(), Scr1->maximum(), v)) {
            const QSignalBlocker b(Scr1);
            Scr1->setValue(v);
        }
    });
    // Connected after the initial setChecked, so opening the dialog does not call the service. The
    // service starts from the current limits and may change them. If the new range clips the
    // value, the bar signals it and its handler updates the text.
    connect(ChkDate, &QCheckBox::toggled, this, [this](bool c) {
        if (ChkDate->isHidden()) return;
        int mn = Scr1->minimum(), mx = Scr1->maximum();
        if (ServicesDialogues.ChangerCase) ServicesDialogues.ChangerCase(c, mn, mx);
        Scr1->setRange(mn, mx);
    });
    // With the text selected, the first key typed replaces the proposed value.
    Txt1->selectAll();
    Txt1->setFocus();
    EvenementsBloques = false;
}

// Common exit of the buttons, Escape and the title bar. The first call wins: m_fini makes later
// ones do nothing, so a second closing path cannot change the answer.
void InpBox::Finir(bool annule, bool go)
{
    if (m_fini) return;
    m_fini = true;
    // The entries are copied back on cancel too; the flags given to Terminer make the difference.
    m_modele.texte = Txt1->text();
    m_modele.barreValeur = Scr1->value();
    m_modele.caseCochee = ChkDate->isChecked();
    RegleInpBox::Terminer(m_modele, annule, go);
    // The base class versions are named on purpose: the reject of this class would return to
    // Finir, stop at m_fini and leave the dialog open.
    annule ? QDialog::reject() : QDialog::accept();
}

// The close button of the title bar counts as OK without Go, whereas Escape arrives through reject
// and cancels.
void InpBox::closeEvent(QCloseEvent* e)
{
    Finir(false, false);
    e->accept();
}

void InpBox::reject() { Finir(true, false); }

// ---- FrmSaisieTexte ----

FrmSaisieTexte::FrmSaisieTexte(ModeleSaisieTexte& m, QWidget* parent) : QDialog(parent, FlagsDialogue()), m_modele(m)
{
    setObjectName(QStringLiteral("FrmSaisieTexte"));
    DialogueAnnule = false;
    setWindowTitle(m.legende);
    // The floor keeps the fixed row of buttons inside the window: the last one ends at 3210 + 1212
    // = 4422 twips.
    const double largeur = std::max(4575, m.largeurTwips);
    Taille(this, largeur, 1800);
    LibTexte = new QLabel(m.libelle, this);
    LibTexte->setWordWrap(true);
    Placer(LibTexte, 90, 45, largeur - 195, 600);
    txtTexte = new QLineEdit(m.texte, this);
    Placer(txtTexte, 90, 660, largeur - 240, 465);
    CmdOk = new QPushButton(Ressources::Texte(2079), this);
    Placer(CmdOk, 90, 1335, 1212, 375);
    CmdOk->setDefault(true);
    CmdCan = new QPushButton(Ressources::Texte(1074), this);
    Placer(CmdCan, 1650, 1335, 1212, 375);
    CmdAid = new QPushButton(Ressources::Texte(1201), this);
    Placer(CmdAid, 3210, 1335, 1212, 375);
    CmdAid->setVisible(m.aideVisible);
    connect(CmdOk, &QPushButton::clicked, this, [this] { Finir(false); });
    connect(CmdCan, &QPushButton::clicked, this, [this] { Finir(true); });
    BrancherAideDialogue(CmdAid, [this] { return m_modele.contexteAide; });
    txtTexte->selectAll();
    txtTexte->setFocus();
    EvenementsBloques = false;
}

// The text goes back to the model even on cancel, so a caller has to look at DialogueAnnule before
// using it.
void FrmSaisieTexte::Finir(bool annule)
{
    if (m_fini) return;
    m_fini = true;
    m_modele.texte = txtTexte->text();
    DialogueAnnule = annule;
    annule ? QDialog::reject() : QDialog::accept();
}

// As in InpBox, closing by the title bar keeps the entry and Escape cancels.
void FrmSaisieTexte::closeEvent(QCloseEvent* e)
{
    Finir(false);
    e->accept();
}

void FrmSaisieTexte::reject() { Finir(true); }

// ---- FrmYesNo ----

FrmYesNo::FrmYesNo(ModeleOuiNon& m, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FrmYesNo"));
    setWindowTitle(m.legende);
    Taille(this, 4320, 2280);
    DialogueAnnule = false;
    FlagAbandon = false;
    Lib = new QLabel(m.message, this);
    Lib->setAlignment(Qt::AlignCenter);
    Lib->setWordWrap(true);
    Lib->setFrameShape(QFrame::Box);
    // A label paints no background of its own, so the pale yellow needs this. The text is set to
    // black as well, to stay readable when the system theme uses light text.
    Lib->setAutoFillBackground(true);
    QPalette p = Lib->palette();
    p.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
    p.setColor(QPalette::WindowText, Qt::black);
    Lib->setPalette(p);
    Placer(Lib, 135, 135, 4020, 1365);
    // Covers the lower part of the message (675 to 1500 twips, where the label runs from 135 to
    // 1500), so a message shown with it has to fit in the upper part.
    Text1 = new QPlainTextEdit(TexteOuiNon, this);
    Placer(Text1, 135, 675, 4020, 825);
    Text1->setVisible(m.texteVisible);
    // A caption from the model replaces the standard one only when it is not empty.
    CmdCan = new QPushButton(m.texteAnnuler.isEmpty() ? Ressources::Texte(1074) : m.texteAnnuler, this);
    Placer(CmdCan, 135, 1665, 1230, 420);
    CmdNo = new QPushButton(m.texteNon.isEmpty() ? Ressources::Texte(1967) : m.texteNon, this);
    Placer(CmdNo, 1530, 1665, 1230, 420);
    CmdYes = new QPushButton(m.texteOui.isEmpty() ? Ressources::Texte(1538) : m.texteOui, this);
    Placer(CmdYes, 2940, 1680, 1230, 420);
    CmdYes->setVisible(m.ouiVisible);
    CmdNo->setVisible(m.nonVisible);
    CmdCan->setVisible(m.annulerVisible);
    (m.ouiDefaut ? CmdYes : CmdNo)->setDefault(true);
    connect(CmdYes, &QPushButton::clicked, this, [this] { Finir(ReponseOuiNon::Oui); });
    connect(CmdNo, &QPushButton::clicked, this, [this] { Finir(ReponseOuiNon::Non); });
    connect(CmdCan, &QPushButton::clicked, this, [this] { Finir(ReponseOuiNon::Annuler); });
    EvenementsBloques = false;
}

// The answer is stored before the dialog closes, because AfficherOuiNon reads YesNo::Reponse() as
// soon as exec returns. No closes with accept just like Yes, so the result code of the dialog
// cannot tell them apart.
void FrmYesNo::Finir(ReponseOuiNon bouton)
{
    YesNo::Terminer(bouton, Text1->toPlainText());
    bouton == ReponseOuiNon::Annuler ? QDialog::reject() : QDialog::accept();
}

// With no Cancel button on show this does nothing, and the dialog stays open until another button
// is pressed.
void FrmYesNo::reject()
{
    // Escape is Cancel only when the Cancel button is offered.
    if (CmdCan->isVisible()) Finir(ReponseOuiNon::Annuler);
}

// ---- FrmShape ----

FrmShape::FrmShape(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FrmShape"));
    // Shown over the work without taking the focus from the window the user works in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(TwipsEnPixels(this, 3510), TwipsEnPixels(this, 285));
    Shape1 = new QWidget(this);
    Shape1->setAutoFillBackground(true);
    QPalette p = Shape1->palette();
    p.setColor(QPalette::Window, QColor(0x80, 0, 0));
    Shape1->setPalette(p);
    Shape1->setGeometry(0, 0, 0, TwipsEnPixels(this, 252));
    // Created after Shape1, so the label lies above the bar and its text stays visible as the bar
    // grows.
    Lib = new QLabel(this);
    Lib->setAlignment(Qt::AlignCenter);
    Lib->setAttribute(Qt::WA_TransparentForMouseEvents);
    Placer(Lib, 90, 0, 3255, 255);
    Lib->hide();
}

void FrmShape::Afficher(const QString& legende, const QString& libelle, double fraction)
{
    setWindowTitle(legende);
    Lib->setText(libelle);
    Lib->setVisible(!libelle.isEmpty());
    // A negative fraction means that the progress is not known: the next width is worked out from
    // the present one, so each call moves the bar.
    const int l = fraction < 0 ? BarreAttente::AvancerBarre(Shape1->width(), width())
                               : BarreAttente::LargeurBarre(fraction, width());
    Shape1->resize(l, Shape1->height());
    show();
    // Paints at once, without waiting for the event loop, which a long computation does not return
    // to.
    repaint();
}

// Unlike Afficher, this leaves the bar still on a negative fraction and keeps the title when
// legende is empty. An empty libelle does hide the label.
void FrmShape::MettreAJour(const QString& legende, const QString& libelle, double fraction)
{
    // Drawn again only when something shown changes: a script names its command in the label at
    // every chart of a file, and drawing the label's text costs more than computing the chart.
    const int largeur = fraction >= 0 ? BarreAttente::LargeurBarre(fraction, width()) : Shape1->width();
    // Uses isHidden, the label's own state, since isVisible would also be false whenever the
    // window itself is not shown.
    const bool change = (!legende.isEmpty() && legende != windowTitle()) || libelle != Lib->text()
                        || Lib->isHidden() != libelle.isEmpty() || largeur != Shape1->width();
    if (!change) return;
    if (!legende.isEmpty()) setWindowTitle(legende);
    Lib->setText(libelle);
    Lib->setVisible(!libelle.isEmpty());
    if (fraction >= 0) Shape1->resize(largeur, Shape1->height());
    if (isVisible()) repaint();
}

// The wait window is refused as a parent: deleting it when the wait ends would also delete a
// dialog that belongs to it. The dialog then opens without a parent, as it does when no window is
// active.
QWidget* FenetreParenteDialogue()
{
    QWidget* w = QApplication::activeWindow();
    return qobject_cast<FrmShape*>(w) ? nullptr : w;
}

namespace DialoguesCommunsFenetres {

void Installer()
{
    // exec blocks until the dialog is closed, so the model already holds the result when the hook
    // returns.
    ServicesDialogues.AfficherInpBox = [](ModeleInpBox& m) {
        InpBox d(m, FenetreParenteDialogue());
        d.exec();
    };
    ServicesDialogues.AfficherSaisieTexte = [](ModeleSaisieTexte& m) {
        FrmSaisieTexte d(m, FenetreParenteDialogue());
        d.exec();
    };
    ServicesDialogues.AfficherOuiNon = [](ModeleOuiNon& m) {
        FrmYesNo d(m, FenetreParenteDialogue());
        d.exec();
        return YesNo::Reponse();
    };
    // Shared by the three hooks below. QPointer turns null when the window is destroyed, including
    // by its parent, and the next AfficherAttente then builds a new one.
    static QPointer<FrmShape> attente;
    ServicesDialogues.AfficherAttente = [](const QString& legende, const QString& libelle, double fraction) {
        if (!attente) attente = new FrmShape(FenetreParenteDialogue());
        attente->Afficher(legende, libelle, fraction);
    };
    ServicesDialogues.FermerAttente = [] {
        if (attente) attente->deleteLater();
    };
    ServicesDialogues.MettreAJourAttente = [](const QString& legende, const QString& libelle, double fraction) {
        // An update neither creates nor shows the window; with nothing on screen it is ignored.
        if (attente && attente->isVisible()) attente->MettreAJour(legende, libelle, fraction);
    };
}

}  // namespace DialoguesCommunsFenetres
