#include "panels/forms/PoigneeDeplacement.h"

#include "panels/Panneau.h"
#include "panels/forms/BoutonPanneau.h"

#include <QMouseEvent>

namespace Metro {

void PoigneeDeplacement::AttachControl(BoutonPanneau* b)
{
    if (m_cible && m_cible != b) m_cible->removeEventFilter(this);
    m_cible = b;
    m_enDeplacement = false;
    if (!b) return;
    b->installEventFilter(this);
    b->setCursor(Qt::SizeAllCursor);
    b->raise();
}

void PoigneeDeplacement::HideHandles()
{
    if (m_cible) {
        m_cible->removeEventFilter(this);
        m_cible->unsetCursor();
    }
    m_cible = nullptr;
    m_enDeplacement = false;
}

bool PoigneeDeplacement::eventFilter(QObject* o, QEvent* e)
{
    if (o != m_cible) return false;
    auto* b = m_cible.data();
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton) return false;   // a right click toggles the edit mode
        m_enDeplacement = true;
        m_deplace = false;
        m_souris = m->globalPosition().toPoint();
        m_depart = b->pos();
        return true;
    }
    case QEvent::MouseMove: {
        if (!m_enDeplacement) return false;
        auto* m = static_cast<QMouseEvent*>(e);
        const QPoint voulu = b->pos() + (m->globalPosition().toPoint() - m_souris);
        const Place p = PlaceGlissee(m_grille, EnTwips(voulu.x()), EnTwips(voulu.y()), m_derniereLigne);
        const QPoint cale(EnPixels(m_grille.Gauche(p.colonne)), EnPixels(m_grille.Haut(p.ligne)));
        if (cale != b->pos()) {
            b->move(cale);
            m_souris = m->globalPosition().toPoint();
            m_deplace = true;
        }
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton || !m_enDeplacement) return false;
        m_enDeplacement = false;
        if (m_deplace && b->pos() != m_depart) {
            const Place p = m_grille.PlaceDe(EnTwips(b->x()) + 1, EnTwips(b->y()) + 1);
            if (b->Proprietaire()) b->Proprietaire()->Deposer(b, p.colonne, p.ligne);
        } else if (b->Proprietaire()) {
            b->Proprietaire()->TerminerEdition(b);
        }
        return true;
    }
    default: return false;
    }
}

}  // namespace Metro
