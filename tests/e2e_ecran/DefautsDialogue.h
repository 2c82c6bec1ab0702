#pragma once
// What a dialog shown on the test screen does not show whole, for the tests of the dialogs as the
// user sees them.

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QTextDocumentFragment>
#include <QTreeWidget>
#include <QWidget>

#include <algorithm>

namespace essai {

// What a shown dialog does not show whole: its frame off the screen, a scrolled content, a text
// wider (or a wrapped caption taller) than its control.
inline QStringList DefautsDialogue(QWidget* d)
{
    QStringList fautes;
    const QRect ecran = d->screen()->availableGeometry();
    if (!ecran.contains(d->frameGeometry()))
        fautes << QStringLiteral("the window stands at %1,%2 %3x%4")
                      .arg(d->frameGeometry().x())
                      .arg(d->frameGeometry().y())
                      .arg(d->frameGeometry().width())
                      .arg(d->frameGeometry().height());
    if (d->findChild<QScrollArea*>(QStringLiteral("DefilementFenetre"))) fautes << QStringLiteral("the window scrolls");
    for (QLabel* l : d->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(d) || l->text().isEmpty() || l->objectName().startsWith(QLatin1String("qt_"))) continue;
        const QString texte = Qt::mightBeRichText(l->text()) ? QTextDocumentFragment::fromHtml(l->text()).toPlainText()
                                                             : l->text();
        const QRect place = l->contentsRect();
        const bool coupe = l->wordWrap() ? l->heightForWidth(place.width()) > place.height() + 1
                                         : l->fontMetrics().horizontalAdvance(texte) > place.width() + 1;
        if (coupe) fautes << QStringLiteral("%1 \"%2\" cut (%3x%4)").arg(l->objectName(), texte).arg(place.width())
                                 .arg(place.height());
    }
    for (QAbstractButton* b : d->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(d) || b->text().isEmpty() || b->objectName().startsWith(QLatin1String("qt_"))) continue;
        if (b->width() < b->sizeHint().width())
            fautes << QStringLiteral("%1 \"%2\" cut (%3 of %4 px)")
                          .arg(b->objectName(), b->text())
                          .arg(b->width())
                          .arg(b->sizeHint().width());
    }
    // A few pictures or rows in a scrolled area stand in it whole.
    for (QScrollArea* z : d->findChildren<QScrollArea*>())
        if (z->isVisibleTo(d) && (z->horizontalScrollBar()->isVisible() || z->verticalScrollBar()->isVisible()))
            fautes << QStringLiteral("%1 scrolls (%2x%3 for %4x%5)")
                          .arg(z->objectName())
                          .arg(z->viewport()->width())
                          .arg(z->viewport()->height())
                          .arg(z->widget() ? z->widget()->sizeHint().width() : 0)
                          .arg(z->widget() ? z->widget()->sizeHint().height() : 0);
    // A list's columns hold their headings and cells whole (the first column its check box too),
    // and the list does not scroll sideways.
    for (QTreeWidget* t : d->findChildren<QTreeWidget*>()) {
        if (!t->isVisibleTo(d)) continue;
        if (t->horizontalScrollBar()->isVisible()) fautes << t->objectName() + QStringLiteral(" scrolls sideways");
        for (int c = 0; c < t->columnCount(); ++c) {
            int largeur = t->header()->fontMetrics().horizontalAdvance(t->headerItem()->text(c));
            for (int i = 0; i < t->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* item = t->topLevelItem(i);
                const int coche = item->data(c, Qt::CheckStateRole).isValid() ? 24 : 0;
                largeur = std::max(largeur, t->fontMetrics().horizontalAdvance(item->text(c)) + coche);
            }
            if (largeur + 8 > t->columnWidth(c))
                fautes << QStringLiteral("%1 column %2 \"%3\" cut (%4 of %5 px)")
                              .arg(t->objectName())
                              .arg(c)
                              .arg(t->headerItem()->text(c))
                              .arg(t->columnWidth(c))
                              .arg(largeur + 8);
        }
    }
    for (QGroupBox* g : d->findChildren<QGroupBox*>())
        if (g->isVisibleTo(d) && g->fontMetrics().horizontalAdvance(g->title()) > g->width() - 16)
            fautes << QStringLiteral("%1 \"%2\" cut").arg(g->objectName(), g->title());
    return fautes;
}

}  // namespace essai
