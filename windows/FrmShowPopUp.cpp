#include "windows/FrmShowPopUp.h"

#include "core/Ressources.h"
#include "core/forms/ZoneMdi.h"
#include "drawing/TexteSymboles.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

namespace {

QPointer<FrmShowPopUp> g_courante;

// Buttons of the window, twips.
constexpr int kLargeurBouton = 1215;
constexpr int kHauteurBouton = 375;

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
    CmdOk = new QPushButton(Ressources::NettoyerLibelle(Ressources::Texte(2079)), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setDefault(true);
    CmdImp = new QPushButton(Ressources::NettoyerLibelle(Ressources::Texte(2042)), this);
    CmdImp->setObjectName(QStringLiteral("CmdImp"));
    CmdImp->hide();
    CmdAid = new QPushButton(Ressources::NettoyerLibelle(Ressources::Texte(1201)), this);
    CmdAid->setObjectName(QStringLiteral("CmdAid"));
    CmdAid->hide();
    // OK is the cancel button too: Escape closes the window (QDialog's reject).
    connect(CmdOk, &QPushButton::clicked, this, &QDialog::accept);
}

FrmShowPopUp* FrmShowPopUp::Courante() { return g_courante.data(); }

FrmShowPopUp* FrmShowPopUp::AfficherPopUpTexte(bool modal, const QString& titre, const QString& texte)
{
    if (g_courante) {
        g_courante->close();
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
    f->Dimensionner(true, true, false);
    if (modal) {
        f->exec();
        return nullptr;
    }
    f->setModal(false);
    f->show();
    f->raise();
    return f;
}

double FrmShowPopUp::PixelsEnTwips(double pixels) const { return pixels * 1440.0 / std::max(1, logicalDpiX()); }
double FrmShowPopUp::TwipsEnPixels(double twips) const { return twips * std::max(1, logicalDpiX()) / 1440.0; }

AS::MesuresPopUp FrmShowPopUp::Mesures() const
{
    // The window measures in the box's font, as the box shows it.
    const QFontMetricsF fm(rtfTexte->font(), rtfTexte);
    AS::MesuresPopUp m;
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
    texte.replace(u'\n', QStringLiteral("\r\n"));
    const AS::TailleFenetre t = AS::DimensionnerPopUp(texte, retour, pleineTaille, Mesures());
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
    int x = (width() - (l + (CmdImp->isVisibleTo(this) ? pas : 0) + (CmdAid->isVisibleTo(this) ? pas : 0))) / 2;
    for (QPushButton* b : {CmdOk, CmdImp, CmdAid}) {
        b->setGeometry(x, haut, l, h);
        if (b->isVisibleTo(this)) x += pas;
    }
}

void FrmShowPopUp::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    if (!ChargementEnCours) Disposer();
}
