#pragma once
// What the user paths of the text and table commands do as a user would: find a command's item in
// the main window's menus, and answer the chart entry form of a second chart (typed into the form's
// second level and accepted with its default button, or cancelled with Escape).
#include "SaisiesDialogues.h"
#include "charts/forms/FrmSaisie9.h"
#include "windows/FrmPelwick.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace essai {

// The menu item of a command (null when the menus hold none).
inline QAction* ActionMenu(FrmPelwick& fenetre, int commande)
{
    for (QAction* a : fenetre.menuBar()->findChildren<QAction*>())
        if (a->data().toInt() == commande && !a->isSeparator()) return a;
    return nullptr;
}

// The entry forms of the next entries driven in the full form: a simplified form is switched to
// the full one by its button; `faire` then runs in the full form. Returns the count of the forms
// shown, kept up to date as they come.
inline std::shared_ptr<int> DansLaFormeComplete(std::function<void(FenetreSaisie&)> faire)
{
    auto formes = std::make_shared<int>(0);
    SaisieFenetres::AvantAffichage = [faire, formes](FenetreSaisie& s) {
        QTimer::singleShot(0, &s, [faire, formes, &s] {
            ++*formes;
            if (QString::fromLatin1(s.metaObject()->className()) == u"FrmSaisieSimpl") {
                s.CmdSimpl->click();
                return;
            }
            faire(s);
        });
    };
    return formes;
}

// Answers the next entries in the full form: the moment `date` (day, month, year, hour, minute)
// typed in level 1, then OK. Returns the count of the forms shown (see DansLaFormeComplete).
inline std::shared_ptr<int> TaperNiveau1EtValider(const QStringList& date)
{
    return DansLaFormeComplete([date](FenetreSaisie& s) {
        for (int k = 0; k < 5; ++k) {
            Taper(s.Txts[size_t(6 + k)], date[k]);
            emit s.Txts[size_t(6 + k)]->editingFinished();
        }
        s.CmdOk[0]->click();
    });
}

// Answers the next chart entry form: the second chart named `nom` and born at `date` (day, month,
// year, hour, minute), accepted; or the form cancelled when `accepter` is false.
inline void RepondreSecondTheme(bool accepter, const QString& nom, const QStringList& date)
{
    SaisieFenetres::AvantAffichage = [accepter, nom, date](FenetreSaisie& f) {
        QTimer::singleShot(0, &f, [&f, accepter, nom, date] {
            if (!accepter) {
                QTest::keyClick(&f, Qt::Key_Escape);
                return;
            }
            const auto taper = [](QLineEdit* boite, const QString& texte) {
                Taper(boite, texte);
                emit boite->editingFinished();
            };
            // The second chart is typed in the full form.
            if (QString::fromLatin1(f.metaObject()->className()) == u"FrmSaisieSimpl") {
                f.CmdSimpl->click();
                return;
            }
            taper(f.TxtNom[1], nom);
            for (int k = 0; k < 5; ++k) taper(f.Txts[size_t(6 + k)], date[k]);
            if (f.Txts[11]->isVisible()) taper(f.Txts[11], QStringLiteral("0"));
            for (QPushButton* b : f.CmdOk)
                if (b && b->isVisible() && b->isDefault()) {
                    b->click();
                    return;
                }
            f.CmdOk[0]->click();
        });
    };
}

}  // namespace essai
