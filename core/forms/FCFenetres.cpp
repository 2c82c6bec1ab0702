#include "core/forms/FCFenetres.h"

#include "core/FC.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>

namespace FC {

namespace {

QPointer<QWidget> g_fenetreArret;

// While events are pumped inside a computation, user input goes only to the stop window; the
// Escape key goes through everywhere. Other input is dropped, so that no second command starts
// against the globals of the running one.
class FiltreSaisie : public QObject {
public:
    bool eventFilter(QObject* cible, QEvent* evenement) override
    {
        switch (evenement->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (static_cast<QKeyEvent*>(evenement)->key() == Qt::Key_Escape) return false;
            return !DansFenetreArret(cible);
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::DragEnter:
        case QEvent::Drop:
            return !DansFenetreArret(cible);
        case QEvent::Close:
            // A window closed by the user would take the computation's data with it.
            return evenement->spontaneous() && !DansFenetreArret(cible);
        default:
            return false;
        }
    }

private:
    static bool DansFenetreArret(QObject* cible)
    {
        if (!g_fenetreArret) return false;
        for (QObject* o = cible; o; o = o->parent())
            if (o == g_fenetreArret) return true;
        // A top-level window of the stop window's hierarchy (its own windows) counts as well.
        if (auto* w = qobject_cast<QWidget*>(cible)) return g_fenetreArret->isAncestorOf(w);
        return false;
    }
};

void PomperFiltre()
{
    if (!QCoreApplication::instance()) return;
    FiltreSaisie filtre;
    QCoreApplication::instance()->installEventFilter(&filtre);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::instance()->removeEventFilter(&filtre);
}

}  // namespace

void CentrerFenetre(QWidget* form)
{
    if (!form) return;
    if (services.SetPointeurSouris) services.SetPointeurSouris(11);
    QScreen* ecran = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    if (ecran) {
        const QRect r = ecran->geometry();
        const int haut = static_cast<int>(qRound(r.height() * 0.85)) / 2 - form->frameGeometry().height() / 2;
        const int gauche = r.width() / 2 - form->frameGeometry().width() / 2;
        form->move(r.x() + gauche, r.y() + haut);
    }
    if (services.SetPointeurSouris) services.SetPointeurSouris(0);
}

void InstallerPompeEvenements()
{
    services.PomperEvenements = PomperFiltre;
}

void DefinirFenetreArret(QWidget* fenetre)
{
    g_fenetreArret = fenetre;
}

}  // namespace FC
