#include "windows/AjustementEcran.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace {

// The mark of a window whose content was put into a scroll area.
constexpr const char* kDefilement = "ajustementEcranDefilement";
// The mark of a window placed once: a window shown again keeps what the user made of it.
constexpr const char* kPlacee = "ajustementEcranPlacee";

// The room of a window's frame. Before the desktop has framed the window its frame is not known:
// a title bar and thin borders are reserved then.
QMargins Cadre(const QWidget* w)
{
    const QRect f = w->frameGeometry(), g = w->geometry();
    const QMargins m(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    if (!m.isNull() || (w->windowFlags() & Qt::FramelessWindowHint)) return m;
    return {4, 30, 4, 4};
}

// The content of a window goes into a scroll area filling the window: its layout (with the
// controls it holds) or, without one, its placed controls at their places.
void Defiler(QWidget* w)
{
    if (w->property(kDefilement).toBool()) return;
    w->setProperty(kDefilement, true);
    const QSize taille = w->size();
    // The control that has the focus keeps it (a change of parent takes it away).
    const QPointer<QWidget> focus = w->focusWidget();
    auto* interieur = new QWidget;
    interieur->setObjectName(QStringLiteral("ContenuDefilant"));
    if (QLayout* l = w->layout()) {
        // Taken over with the controls it lays out.
        interieur->setLayout(l);
    } else {
        interieur->setMinimumSize(taille);
    }
    // The controls the layout does not hold keep their places in the content.
    for (QWidget* enfant : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (enfant == interieur || enfant->isWindow()) continue;
        const bool visible = !enfant->isHidden();
        const QRect g = enfant->geometry();
        enfant->setParent(interieur);
        enfant->setGeometry(g);
        enfant->setVisible(visible);
    }
    auto* defilement = new QScrollArea;
    defilement->setObjectName(QStringLiteral("DefilementFenetre"));
    defilement->setFrameShape(QFrame::NoFrame);
    defilement->setFocusPolicy(Qt::NoFocus);
    defilement->setWidgetResizable(true);
    defilement->setWidget(interieur);
    auto* principal = new QVBoxLayout(w);
    principal->setContentsMargins(0, 0, 0, 0);
    principal->addWidget(defilement);
    // The window is being shown: what is added to it now is shown with it.
    if (w->isVisible()) {
        interieur->show();
        defilement->show();
    }
    if (focus && w->isAncestorOf(focus)) {
        focus->setFocus();
        defilement->ensureWidgetVisible(focus);
    }
    // The old layout may have fixed the window's size to its content.
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

// Whether the window holds controls to scroll: a layout, or a control of its own.
bool AControles(const QWidget* w)
{
    if (w->layout()) return true;
    for (const QWidget* enfant : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!enfant->isWindow()) return true;
    return false;
}

// The smallest desktop the program is made for.
constexpr QSize kEcranMinimum(1366, 768);

void AjusterSousFenetre(QMdiSubWindow* s)
{
    const QMdiArea* zone = s->mdiArea();
    if (!zone || s->isMaximized() || s->isMinimized()) return;
    // On a screen smaller than that, the windows of the area keep the sizes they are drawn for.
    const QScreen* ecran = s->screen() ? s->screen() : QGuiApplication::primaryScreen();
    if (!ecran || ecran->size().width() < kEcranMinimum.width() || ecran->size().height() < kEcranMinimum.height())
        return;
    const QSize libre = zone->viewport()->size();
    if (libre.width() < 100 || libre.height() < 100) return;
    const QSize taille = s->size().boundedTo(libre);
    if (taille != s->size()) s->resize(taille);
    const int x = std::clamp(s->x(), 0, libre.width() - taille.width());
    const int y = std::clamp(s->y(), 0, libre.height() - taille.height());
    if (QPoint(x, y) != s->pos()) s->move(x, y);
}

class Filtre : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType()) AjustementEcran::Ajuster(static_cast<QWidget*>(o));
        if (e->type() == QEvent::Resize && o->isWidgetType()) Croissance(static_cast<QWidget*>(o));
        return false;
    }

private:
    // A window placed that its own layout makes larger than the screen once shown (a text that
    // wraps once the window has its width takes more lines) is placed and sized again by the rule:
    // its buttons would otherwise run off the screen's lower edge.
    static void Croissance(QWidget* w)
    {
        if (!w->isWindow() || !w->isVisible() || !w->property(kPlacee).toBool() || qobject_cast<QMenu*>(w) ||
            qobject_cast<QMainWindow*>(w) || qobject_cast<QMessageBox*>(w) || w->property(kDefilement).toBool())
            return;
        if (w->isMaximized() || w->isFullScreen() || w->isMinimized()) return;
        const QScreen* ecran = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
        if (!ecran) return;
        const QRect dispo = ecran->availableGeometry();
        const QMargins m = Cadre(w);
        if (w->width() + m.left() + m.right() <= dispo.width() && w->height() + m.top() + m.bottom() <= dispo.height())
            return;
        w->setProperty(kPlacee, false);
        AjustementEcran::Ajuster(w);
    }
};

}  // namespace

namespace AjustementEcran {

void Ajuster(QWidget* w)
{
    if (!w || w->property(kPlacee).toBool()) return;
    if (auto* s = qobject_cast<QMdiSubWindow*>(w)) {
        s->setProperty(kPlacee, true);
        AjusterSousFenetre(s);
        return;
    }
    if (!w->isWindow() || qobject_cast<QMenu*>(w)) return;
    const Qt::WindowType type = w->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || type == Qt::Desktop) return;
    w->setProperty(kPlacee, true);
    if (w->isMaximized() || w->isFullScreen() || w->isMinimized()) return;
    const QScreen* ecran = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!ecran) return;
    const QRect dispo = ecran->availableGeometry();
    const QMargins m = Cadre(w);
    const QSize maximum(dispo.width() - m.left() - m.right(), dispo.height() - m.top() - m.bottom());
    if (maximum.width() < 100 || maximum.height() < 100) return;
    QSize taille = w->size();
    if (taille.width() > maximum.width() || taille.height() > maximum.height()) {
        // The main window's own area scrolls its windows already; a message box lays itself out
        // again whenever its text changes; a window without layout or control paints its content
        // itself (the picture window): a scroll area would only cover it, the window is cut.
        if (!qobject_cast<QMainWindow*>(w) && !qobject_cast<QMessageBox*>(w) && AControles(w)) Defiler(w);
        const QSize voulue = taille;
        taille = taille.boundedTo(maximum);
        // Cut in height only, the window widens by the vertical scroll bar when the screen has
        // the room: the content then needs no horizontal one.
        if (const auto* d =
                w->findChild<QScrollArea*>(QStringLiteral("DefilementFenetre"), Qt::FindDirectChildrenOnly)) {
            const int barre = d->verticalScrollBar()->sizeHint().width();
            if (voulue.height() > maximum.height() && voulue.width() + barre <= maximum.width())
                taille.setWidth(voulue.width() + barre);
        }
        w->resize(taille);
    }
    // The place of a window is that of its frame.
    const int x = std::clamp(w->x(), dispo.left(), dispo.right() + 1 - m.left() - m.right() - taille.width());
    const int y = std::clamp(w->y(), dispo.top(), dispo.bottom() + 1 - m.top() - m.bottom() - taille.height());
    if (QPoint(x, y) != w->pos()) w->move(x, y);
}

void Installer()
{
    static QPointer<Filtre> filtre;
    if (filtre || !qApp) return;
    filtre = new Filtre(qApp);
    qApp->installEventFilter(filtre);
}

}  // namespace AjustementEcran
