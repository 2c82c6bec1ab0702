#pragma once
// The map tests on the user's road: a map command chosen in the menu bar while the test answers its
// dialogs itself (the chart's own responder is stopped meanwhile), and the map dialog answered as a
// user would, the flat map with the boxes the test names ticked.
#include "FigureEnregistree.h"
#include "TableauxEssai.h"
#include "windows/FrmAstroGeo.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>

namespace essai {

// What the map dialog showed and what the answer ticked.
struct ReponseCarte {
    bool vu = false;
    QStringList cochees;   // the captions of the boxes ticked
};

class CartesDuMenu : public TableauxListes {
protected:
    // The command's item of the menu bar triggered, `repondre` called every 10 ms until the
    // command returns.
    void DuMenu(FrmPelwick& fenetre, int16_t commande, const std::function<void()>& repondre)
    {
        if (m_repondeur) m_repondeur->stop();
        QTimer t;
        QObject::connect(&t, &QTimer::timeout, repondre);
        t.start(10);
        QAction* a = ActionBarre(fenetre.menuBar(), commande);
        EXPECT_NE(a, nullptr) << "command " << commande;
        EXPECT_TRUE(a && a->isEnabled()) << "command " << commande;
        if (a && a->isEnabled()) {
            a->trigger();
            QApplication::processEvents();
        }
        t.stop();
        if (m_repondeur) m_repondeur->start();
    }
    // The map dialog of the command answered once: the flat map, the boxes whose captions begin
    // with one of `cocher` ticked and the others not, `duree` typed into the duration when given.
    ReponseCarte CarteAPlat(FrmPelwick& fenetre, int16_t commande, const QStringList& cocher,
                            const QString& duree = {})
    {
        ReponseCarte r;
        DuMenu(fenetre, commande, [&] {
            auto* d = qobject_cast<FrmAstroGeo*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible() || r.vu) return;
            r.vu = true;
            if (d->ChxAff[0] && d->ChxAff[0]->isVisible()) d->ChxAff[0]->click();
            if (!duree.isEmpty() && d->TxtDuree) d->TxtDuree->setText(duree);
            for (QCheckBox* c : d->ChxAstroGeo) {
                bool oui = false;
                for (const QString& debut : cocher) oui = oui || c->text().startsWith(debut);
                c->setChecked(oui);
                if (oui) r.cochees << c->text();
            }
            d->CmdOP[0]->click();
        });
        return r;
    }
};

}  // namespace essai
