#pragma once
// Answering the printer dialog the way a user does, while `action` opens it: printed into the PDF
// file `pdf` (its selection alone when `selection` and the dialog offers it), or cancelled when
// `pdf` is empty. Returns how many dialogs were answered.

#include <QApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QRadioButton>
#include <QString>
#include <QTimer>

#include <functional>

namespace essai {

inline int RepondreImpression(const std::function<void()>& action, const QString& pdf, bool selection = false)
{
    int dialogues = 0;
    QTimer repondeur;
    QObject::connect(&repondeur, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        ++dialogues;
        if (pdf.isEmpty()) {
            d->reject();
            return;
        }
        if (auto* nom = d->findChild<QLineEdit*>(QStringLiteral("filename"))) nom->setText(pdf);
        if (auto* choix = d->findChild<QRadioButton*>(QStringLiteral("printSelection")); choix && selection)
            choix->setChecked(true);
        d->accept();
    });
    repondeur.start(20);
    action();
    repondeur.stop();
    return dialogues;
}

// How the printer dialog that `action` opens offers the selection when it opens: -1 not at all
// (the choice hidden, disabled or missing), 0 offered, 1 chosen. The dialog is cancelled.
inline int SelectionOfferte(const std::function<void()>& action)
{
    int etat = -2;
    QTimer repondeur;
    QObject::connect(&repondeur, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        const auto* choix = d->findChild<QRadioButton*>(QStringLiteral("printSelection"));
        etat = !choix || !choix->isEnabled() || choix->isHidden() ? -1 : choix->isChecked() ? 1 : 0;
        d->reject();
    });
    repondeur.start(20);
    action();
    repondeur.stop();
    return etat;
}

}  // namespace essai
