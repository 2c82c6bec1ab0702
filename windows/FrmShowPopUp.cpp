/*
 * Builds a read-only text window, fits it to its text and prints that text. AfficherPopUpTexte
 * replaces the window on show, fills the new one and calls Dimensionner, which passes the text and
 * the figures of Mesures to the AS sizing rules, then has Disposer place the controls. Those rules
 * count in twips and Qt in pixels, so values cross through the two conversion methods. The
 * constructor reads the current and previous commands to choose the buttons, and the outcome is
 * left in the shared DialogueAnnule.
 */
#include "windows/FrmShowPopUp.h"

#include "core/CatalogueCommandes.h"
#include "core/Commandes.h"
#include "core/FC.h"
#include "core/MenusContextuels.h"
#include "core/Ressources.h"
#include "core/forms/ZoneMdi.h"
#include "drawing/TexteSymboles.h"
#include "drawing/Titres.h"
#include "shell/EtatDispatch.h"
#include "shell/PostMenu.h"
#include "windows/InstallationTextesFenetres.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMdiArea>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// Empties itself when the window is deleted, so Courante gives null after a close without any
// clean-up code.
QPointer<FrmShowPopUp> g_courante;

// Buttons of the window, twips.
constexpr int kLargeurBouton = 1215;
constexpr int kHauteurBouton = 375;
// The inner spacing of the text box, twips.
constexpr double kMargeTexte = 150;

// The result can be null when there is neither a document area nor an active window; Dimensionner
// then skips the centring.
QWidget* FenetrePrincipale()
{
    if (ZoneMdiPrincipale) return ZoneMdiPrincipale->window();
    return QApplication::activeWindow();
}

}  // namespace

FrmShowPopUp::FrmShowPopUp(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmShowPopUp"));
    rtfTexte = new QTextEdit(this);
    rtfTexte->setObjectName(QStringLiteral("rtfTexte"));
    rtfTexte->setReadOnly(true);
    // The right button on the text: the main window's text menu (copy the text) while a control has
    // the focus.
    rtfTexte->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(rtfTexte, &QWidget::customContextMenuRequested, this, [this] {
        if (focusWidget() && ServicesMenus.Afficher) ServicesMenus.Afficher(MenuContextuel::Txt);
    });
    CmdOk = new QPushButton(Ressources::NettoyerLibelle(Ressources::Texte(2079)), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setDefault(true);
    DialogueAnnule = false;
    CmdImp = new QPushButton(u'&' + Ressources::Texte(2042), this);
    CmdImp->setObjectName(QStringLiteral("CmdImp"));
    // Copied because the window can stay up, modeless, while CommandeCourante changes;
    // TitreImpression needs the value from the opening.
    CommandeImpression = CommandeCourante;
    CmdImp->setVisible(AS::DansClasseCommande("popup-impression", CommandeCourante) || CommandePrecedente == 598);
    const bool annuler = CommandePrecedente == 598;
    CmdAid =
        new QPushButton(annuler ? Ressources::Texte(1074) : Ressources::NettoyerLibelle(Ressources::Texte(1201)), this);
    CmdAid->setObjectName(QStringLiteral("CmdAid"));
    CmdAid->hide();
    ContexteAide = CommandeCourante == 575 ? 3100 : CommandeCourante;
    setProperty("HelpContextID", ContexteAide);
    // OK is the cancel button too: Escape closes the window the same way.
    connect(CmdOk, &QPushButton::clicked, this, [this] {
        DialogueAnnule = false;
        QDialog::accept();
    });
    connect(CmdImp, &QPushButton::clicked, this, &FrmShowPopUp::Imprimer);
    // Help answers the press of either button: the right one asks the other help format.
    connect(CmdAid, &QPushButton::pressed, this, [this] { Aide(false); });
    // QPushButton emits pressed for the left mouse button but not the right, so the right one is
    // caught through the context menu request.
    CmdAid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(CmdAid, &QWidget::customContextMenuRequested, this, [this] { Aide(true); });
    // The text stands 150 twips inside the box's edges.
    rtfTexte->document()->setDocumentMargin(TwipsEnPixels(kMargeTexte));
}

// The title bar's close button and close() on a visible window come here as well, through
// QDialog's close event.
void FrmShowPopUp::reject()
{
    DialogueAnnule = false;
    QDialog::reject();
}

void FrmShowPopUp::Aide(bool autreFormat)
{
    if (CommandePrecedente == 598) {
        DialogueAnnule = true;
        // The base class is called directly: this class's own reject() would set DialogueAnnule
        // back to false.
        QDialog::reject();
        return;
    }
    PostMenu::AfficherAide(ContexteAide, autreFormat);
}

QString FrmShowPopUp::TitreImpression() const
{
    if (AS::DansClasseCommande("popup-impression-legende", CommandeImpression)) return windowTitle();
    // The chart's data line first, then its names as a natal chart's.
    const QString ligne = TI::GetLigneDateHeureLieu(QString(), false, 0, 0, true, 0, true, true, true);
    CommandeCarte = 78;
    return TI::GetNomsTitre() + u' ' + ligne;
}

void FrmShowPopUp::Imprimer()
{
    DialogueAnnule = false;
    QPrinter imprimante(QPrinter::HighResolution);
    QPrintDialog dialogue(&imprimante, this);
    const QTextCursor selection = rtfTexte->textCursor();
    // A selection made in the text: the dialog opens with it chosen.
    dialogue.setOption(QAbstractPrintDialog::PrintSelection, selection.hasSelection());
    if (selection.hasSelection()) imprimante.setPrintRange(QPrinter::Selection);
    dialogue.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialogue.exec() != QDialog::Accepted) {
        DialogueAnnule = true;
        return;
    }
    // The user may have switched the dialog from the selection to the whole text; the print then
    // goes on to the full document below.
    if (selection.hasSelection() && imprimante.printRange() == QPrinter::Selection) {
        TextesFenetres::ImprimerSelection(imprimante, selection);
        DialogueAnnule = true;
        return;
    }
    // Printed under the stop window.
    TextesFenetres::ImprimerDocument(imprimante, *rtfTexte->document(), TitreImpression(),
                                     ImpressionTexteRiche::Marges{}, false, true);
}

FrmShowPopUp* FrmShowPopUp::Courante() { return g_courante.data(); }

FrmShowPopUp* FrmShowPopUp::AfficherPopUpTexte(bool modal, const QString& titre, const QString& texte)
{
    if (g_courante) {
        g_courante->close();
        // Closing may only schedule the deletion, so the window is deleted at once. If it is
        // already gone the pointer is null and the delete does nothing.
        delete g_courante.data();
    }
    auto* f = new FrmShowPopUp(FenetrePrincipale());
    f->setAttribute(Qt::WA_DeleteOnClose);
    g_courante = f;
    f->setWindowTitle(titre);
    f->setWindowState(Qt::WindowNoState);
    TypTexteCouleur police;
    QFont font(GR::NomPoliceTexte(police));
    font.setPointSizeF(10);
    font.setBold(false);
    f->rtfTexte->setFont(font);
    f->rtfTexte->setPlainText(texte);
    // Font and text must be set before this call, which measures both.
    f->Dimensionner(true, true, false);
    if (modal) {
        f->exec();
        // exec() has already deleted the window, since WA_DeleteOnClose is set, so there is no
        // pointer to hand back.
        return nullptr;
    }
    f->setModal(false);
    f->show();
    f->raise();
    return f;
}

// An inch is 1440 twips: at 96 dpi a pixel is 15 twips, so 100 pixels give 1500. The horizontal
// resolution serves for heights too, and the lower bound of 1 prevents a division by zero.
double FrmShowPopUp::PixelsEnTwips(double pixels) const { return pixels * 1440.0 / std::max(1, logicalDpiX()); }
double FrmShowPopUp::TwipsEnPixels(double twips) const { return twips * std::max(1, logicalDpiX()) / 1440.0; }

AS::MesuresPopUp FrmShowPopUp::Mesures() const
{
    // The window measures in the box's font, as the box shows it.
    const QFontMetricsF fm(rtfTexte->font(), rtfTexte);
    AS::MesuresPopUp m;
    // The metrics are captured by value because the local ends with this method, but the window by
    // pointer: the measures must not be used after it is deleted.
    m.LargeurTexte = [this, fm](const QString& t) { return PixelsEnTwips(fm.horizontalAdvance(t)); };
    m.largeurX = PixelsEnTwips(fm.horizontalAdvance(QStringLiteral("X")));
    m.hauteurX = PixelsEnTwips(fm.height());
    const QScreen* ecran = screen() ? screen() : QApplication::primaryScreen();
    const QRect r = ecran ? ecran->geometry() : QRect(0, 0, 1024, 768);
    m.largeurEcran = PixelsEnTwips(r.width());
    m.hauteurEcran = PixelsEnTwips(r.height());
    return m;
}

void FrmShowPopUp::Dimensionner(bool retour, bool centrer, bool pleineTaille)
{
    QString texte = rtfTexte->toPlainText();
    // Qt separates lines with a single line feed; the sizing rules are given carriage return and
    // line feed pairs.
    texte.replace(u'\n', QStringLiteral("\r\n"));
    const AS::TailleFenetre t = AS::DimensionnerPopUp(texte, retour, pleineTaille, Mesures());
    // Keeps resizeEvent from laying out during the resize. Disposer is called explicitly
    // afterwards because a window not yet shown gets its resize event only when it is shown.
    ChargementEnCours = true;
    resize(int(TwipsEnPixels(t.largeur)), int(TwipsEnPixels(t.hauteur)));
    if (centrer && parentWidget()) {
        const QRect p = parentWidget()->window()->geometry();
        move(p.center() - QPoint(width() / 2, height() / 2));
    }
    Disposer();
    ChargementEnCours = false;
}

void FrmShowPopUp::Disposer()
{
    const AS::DispositionPopUp d = AS::DisposerPopUp(int32_t(PixelsEnTwips(width())), int32_t(PixelsEnTwips(height())));
    rtfTexte->setGeometry(0, 0, int(TwipsEnPixels(d.largeurTexte)), int(TwipsEnPixels(d.hauteurTexte)));
    const int haut = int(TwipsEnPixels(d.hautBoutons));
    const int l = int(TwipsEnPixels(kLargeurBouton));
    const int h = int(TwipsEnPixels(kHauteurBouton));
    const int pas = l + int(TwipsEnPixels(120));
    // Centres the row of visible buttons. isVisibleTo also answers correctly before the window is
    // shown, when isVisible would be false for each button. At 96 dpi a button is 81 pixels wide
    // and the step 89: in a 400-pixel window, OK and print take 170, so they start at 115 and 204.
    int x = (width() - (l + (CmdImp->isVisibleTo(this) ? pas : 0) + (CmdAid->isVisibleTo(this) ? pas : 0))) / 2;
    for (QPushButton* b : {CmdOk, CmdImp, CmdAid}) {
        b->setGeometry(x, haut, l, h);
        // A hidden button does not advance x, so the next visible one takes its place and no gap
        // is left.
        if (b->isVisibleTo(this)) x += pas;
    }
}

void FrmShowPopUp::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    // A window shrunk to 2000 twips or less keeps its controls where they were.
    if (!ChargementEnCours && PixelsEnTwips(height()) > 2000) Disposer();
}
