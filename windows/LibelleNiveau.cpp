/*
 * Draws a label's text, shortened if it is wider than the label, and offers the whole text on
 * hover; both ask the same width test afresh, so they follow a resize.
 */
#include "windows/LibelleNiveau.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

bool LibelleNiveau::Coupe() const
{
    return !text().isEmpty() && fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

void LibelleNiveau::paintEvent(QPaintEvent* e)
{
    if (!Coupe()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    const QRect r = contentsRect();
    p.setPen(palette().color(foregroundRole()));
    p.drawText(r, int(Qt::AlignLeft | Qt::AlignVCenter), fontMetrics().elidedText(text(), Qt::ElideRight, r.width()));
}

bool LibelleNiveau::event(QEvent* e)
{
    // A tool tip set explicitly is left to QLabel.
    if (e->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        auto* h = static_cast<QHelpEvent*>(e);
        if (Coupe()) QToolTip::showText(h->globalPos(), text(), this);
        else QToolTip::hideText();
        return true;
    }
    return QLabel::event(e);
}
