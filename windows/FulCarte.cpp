#include "windows/FulCarte.h"

#include "core/EtatCarte.h"
#include "core/Ressources.h"
#include "core/Restaurer.h"
#include "core/forms/DialoguesCommuns.h"
#include "core/forms/ZoneMdi.h"
#include "drawing/EtatDessin.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace {

QPointer<FulCarte> g_instance;

double PixelsEnTwips(const QWidget* w, double pixels) { return pixels * 1440.0 / std::max(1, w->logicalDpiX()); }

int16_t Bouton(Qt::MouseButtons b)
{
    int16_t n = 0;
    if (b & Qt::LeftButton) n |= 1;
    if (b & Qt::RightButton) n |= 2;
    if (b & Qt::MiddleButton) n |= 4;
    return n;
}

int16_t Maj(Qt::KeyboardModifiers m)
{
    int16_t n = 0;
    if (m & Qt::ShiftModifier) n |= 1;
    if (m & Qt::ControlModifier) n |= 2;
    if (m & Qt::AltModifier) n |= 4;
    return n;
}

}  // namespace

// ---- The picture ----

ImageAgrandie::ImageAgrandie(QWidget* parent) : QWidget(parent), m_surface(std::make_unique<SurfaceImage>(QSize(1, 1)))
{
    setObjectName(QStringLiteral("Pic"));
    setMouseTracking(true);
    m_surface->SurRafraichir([this] { update(); });
}

void ImageAgrandie::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, m_surface->Image());
}

void ImageAgrandie::resizeEvent(QResizeEvent*)
{
    // A persistent picture: what is drawn stays; the scale is kept.
    m_surface->Redimensionner(size().expandedTo(QSize(1, 1)));
}

void ImageAgrandie::Souris(int16_t evenement, QMouseEvent* e)
{
    ModeAffichage = -1;
    if (!ServicesVueAgrandie.Souris) return;
    const QPointF u = m_surface->DepuisPixels(e->position());
    const Qt::MouseButtons b = evenement == 2 ? Qt::MouseButtons(e->button()) : e->buttons() | e->button();
    ServicesVueAgrandie.Souris(evenement, Bouton(b), Maj(e->modifiers()), float(u.x()), float(u.y()));
}

void ImageAgrandie::mousePressEvent(QMouseEvent* e) { Souris(0, e); }
void ImageAgrandie::mouseMoveEvent(QMouseEvent* e) { Souris(1, e); }
void ImageAgrandie::mouseReleaseEvent(QMouseEvent* e) { Souris(2, e); }
void ImageAgrandie::mouseDoubleClickEvent(QMouseEvent*) { emit DoubleClic(); }

// ---- The window ----

FulCarte* FulCarte::Existante() { return g_instance.data(); }

FulCarte* FulCarte::Instance()
{
    if (!g_instance) {
        g_instance = new FulCarte;
        g_instance->Charger();
    }
    return g_instance.data();
}

FulCarte::FulCarte(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FulCarte"));
    setAttribute(Qt::WA_DeleteOnClose);
    Pic = new ImageAgrandie(this);
    Pic->hide();
    CmdOk = new QPushButton(this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->hide();
    connect(CmdOk, &QPushButton::clicked, this, &FulCarte::Retour);
    connect(Pic, &ImageAgrandie::DoubleClic, this, &FulCarte::Retour);
    m_redessin = new QTimer(this);
    m_redessin->setSingleShot(true);
    m_redessin->setInterval(0);
    connect(m_redessin, &QTimer::timeout, this, [this] {
        if (!m_montree || !isVisible() || !ServicesVueAgrandie.Redessiner) return;
        // Behind another window of the area (a table chosen from the menus while the view was up),
        // the view is drawn again where it stands: the window in front stays so.
        const Restaurer<bool> garde(m_redessinDerriere);
        m_redessinDerriere = EstDerriere();
        ServicesVueAgrandie.Redessiner(m_redessinDerriere);
    });
    Surfaces.agrandie = &Pic->Surface();
    if (ZoneMdiPrincipale) {
        m_sous = ZoneMdiPrincipale->addSubWindow(this, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                           Qt::WindowCloseButtonHint);
        m_sous->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    }
}

FulCarte::~FulCarte()
{
    RendreOptionZone();
    if (Surfaces.agrandie == &Pic->Surface()) Surfaces.agrandie = nullptr;
}

QWidget* FulCarte::Cadre() const { return m_sous ? static_cast<QWidget*>(m_sous) : const_cast<FulCarte*>(this); }

void FulCarte::Charger()
{
    setWindowTitle(Ressources::Texte(2313));
    // The form is shown maximised first, so that its picture takes the whole window's size. A
    // window of the document area gets that size when its frame lays it out, an event later: the
    // layout is done now, so that the chart is drawn at the size the user sees, not at the size
    // the window had before.
    Cadre()->showMaximized();
    if (m_sous && m_sous->layout()) m_sous->layout()->activate();
    Pic->setGeometry(rect());
    Pic->Surface().Scale(0, 0, 1000, 1000);
    Pic->show();
    CmdOk->setText(Ressources::Texte(2079));
    CmdOk->resize(TwipsEnPixels(this, kLargeurBouton), TwipsEnPixels(this, kHauteurBouton));
    CmdOk->show();
    PlacerBouton();
}

bool FulCarte::EstDerriere() const
{
    if (!m_sous || !ZoneMdiPrincipale || !isVisible()) return false;
    QMdiSubWindow* courante = ZoneMdiPrincipale->currentSubWindow();
    return courante && courante != m_sous && courante->isVisible();
}

void FulCarte::Montrer()
{
    // Montrer follows each drawing of the view: the size the chart was just drawn for.
    const QSize dessinee = Pic->size();
    m_montree = true;
    if (m_redessinDerriere) return;
    // The view stands for a window of its own over the area: a window shown while it is up (a
    // table chosen from the menus) comes in front of it at its own size, and is not maximised in
    // its turn as the area does with a window activated after a maximised one.
    if (m_sous && ZoneMdiPrincipale) {
        if (!m_optionZone) m_optionZone = ZoneMdiPrincipale->testOption(QMdiArea::DontMaximizeSubWindowOnActivation);
        ZoneMdiPrincipale->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, true);
    }
    Cadre()->showMaximized();
    Cadre()->raise();
    if (m_sous && ZoneMdiPrincipale) ZoneMdiPrincipale->setActiveSubWindow(m_sous);
    // Drawn while the area had the view restored for a moment (a chart window maximised takes the
    // maximised state back and forth), the chart was drawn for the restored size, a pixel high;
    // maximised again here, it is drawn at once for the size the user sees. The redraw's own
    // showing finds the size unchanged.
    if (Pic->size() != dessinee && !m_redessinMontrer && isVisible() && ServicesVueAgrandie.Redessiner) {
        m_redessin->stop();
        const Restaurer<bool> garde(m_redessinMontrer);
        m_redessinMontrer = true;
        ServicesVueAgrandie.Redessiner(false);
    }
}

void FulCarte::Cacher()
{
    m_montree = false;
    m_redessin->stop();
    Cadre()->hide();
    RendreOptionZone();
}

void FulCarte::RendreOptionZone()
{
    if (!m_optionZone || !ZoneMdiPrincipale) return;
    ZoneMdiPrincipale->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, *m_optionZone);
    m_optionZone.reset();
}

bool FulCarte::EstMaximisee() const { return Cadre()->isMaximized(); }

QPoint FulCarte::PositionBouton(int largeurForme, int hauteurForme)
{
    return {largeurForme - kLargeurBouton - 700, hauteurForme - kHauteurBouton - kMargeBouton};
}

void FulCarte::PlacerBouton()
{
    const QPoint p = PositionBouton(int(PixelsEnTwips(this, width())), int(PixelsEnTwips(this, height())));
    CmdOk->move(TwipsEnPixels(this, p.x()), TwipsEnPixels(this, p.y()));
    // The picture takes the window above the button's strip.
    Pic->setGeometry(0, 0, width(), std::max(1, TwipsEnPixels(this, p.y() - kMargeBouton)));
}

void FulCarte::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Activate: the enlarged picture is the output, and the button blends with its background.
    ModeAffichage = -1;
    const int32_t c = Pic->Surface().BackColor();
    CmdOk->setStyleSheet(QStringLiteral("background-color: #%1%2%3")
                             .arg(c & 0xFF, 2, 16, QLatin1Char('0'))
                             .arg((c >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
                             .arg((c >> 16) & 0xFF, 2, 16, QLatin1Char('0')));
}

void FulCarte::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    PlacerBouton();
    // The chart drawn for the former size is drawn again for the new one (the picture's drawing
    // would otherwise stay cut or leave the rest of the window blank).
    if (m_montree && e->oldSize() != e->size()) m_redessin->start();
}

void FulCarte::Retour()
{
    if (m_retourEnCours) return;
    m_retourEnCours = true;
    Cacher();
    if (ServicesVueAgrandie.Retour) ServicesVueAgrandie.Retour();
    else ModeAffichage = 0;
    m_retourEnCours = false;
}

void FulCarte::closeEvent(QCloseEvent* e)
{
    // Closing the window returns like the button, then the window goes.
    Retour();
    QWidget::closeEvent(e);
}
