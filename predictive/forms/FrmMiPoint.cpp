/*
 * Offers the pairs of points as one list of tick boxes and returns whether the choice was
 * accepted. The model is loaded first and the list is filled from modele.paires in the same order,
 * so a row number is also the index of its pair. A tick goes straight into the model, while the
 * preset changes the model and then has MontrerCoches() copy it back to the list. Storing is a
 * separate step, done by OK or the close box just before accept().
 */
#include "predictive/forms/FrmMiPoint.h"

#include "core/Commandes.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "predictive/CyclesGraphiques.h"
#include "predictive/forms/BoutonsDialogue.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

using Ressources::Texte;

FrmMiPoint::FrmMiPoint(const std::vector<int16_t>& candidats, int16_t commande, int32_t codeDemarrage,
                       QWidget* parent)
    : QDialog(parent)
{
    setModal(true);
    setObjectName(QStringLiteral("FrmMiPoint"));
    modele.Charger(candidats, commande, codeDemarrage);
    setWindowTitle(modele.titre);
    auto* l = new QVBoxLayout(this);
    Men1 = new QMenuBar(this);
    QMenu* menu = Men1->addMenu(Texte(2378));
    QAction* halvek = menu->addAction(QStringLiteral("Halvek"));
    connect(halvek, &QAction::triggered, this, [this] {
        modele.Preset(0);
        MontrerCoches();
    });
    l->setMenuBar(Men1);
    l->addWidget(new QLabel(Texte(1996) + SuffixeLibelle, this));
    LstVwMiPt = new QListWidget(this);
    LstVwMiPt->setObjectName(QStringLiteral("LstVwMiPt"));
    LstVwMiPt->setFlow(QListView::TopToBottom);
    LstVwMiPt->setWrapping(true);
    LstVwMiPt->setResizeMode(QListView::Adjust);
    for (const PairesMiPoints::Paire& p : modele.paires) {
        auto* item = new QListWidgetItem(p.legende, LstVwMiPt);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The colour holds red in its low byte, then green, then blue: 0x0000FF gives QColor(255,
        // 0, 0), a pure red.
        item->setForeground(QColor(p.couleur & 0xFF, (p.couleur >> 8) & 0xFF, (p.couleur >> 16) & 0xFF));
        QFont f = item->font();
        f.setBold(p.gras);
        item->setFont(f);
    }
    MontrerCoches();
    connect(LstVwMiPt, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const int k = LstVwMiPt->row(item);
        if (k >= 0 && k < int(modele.paires.size())) modele.paires[size_t(k)].coche = item->checkState() == Qt::Checked;
    });
    l->addWidget(LstVwMiPt, 1);
    DialoguesDates::AjouterBoutonsOkAnnuler(this, l, Texte(2079), Texte(1074), CmdOk, CmdCan, [this] {
        modele.Enregistrer();
        accept();
    }, CyclesGraphiques::ContexteAide(CommandeCourante));
    if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
        const QRect r = ecran->availableGeometry();
        resize(r.width() * 95 / 100, r.height() * 95 / 100);
    }
}

void FrmMiPoint::closeEvent(QCloseEvent* e)
{
    // The close box keeps the pairs as they are ticked, like OK (Escape and Cancel do not).
    if (isVisible()) {
        modele.Enregistrer();
        accept();
    }
    // QDialog's own handler is not called: it would turn the close into a rejection, and
    // Afficher() would return false.
    e->accept();
}

void FrmMiPoint::MontrerCoches()
{
    // Without the blocker each setCheckState() would raise itemChanged, whose handler writes to
    // the model being read here.
    const QSignalBlocker bloque(LstVwMiPt);
    for (int k = 0; k < LstVwMiPt->count(); ++k)
        LstVwMiPt->item(k)->setCheckState(modele.paires[size_t(k)].coche ? Qt::Checked : Qt::Unchecked);
}

bool FrmMiPoint::Afficher(const std::vector<int16_t>& candidats, int16_t commande, int32_t codeDemarrage,
                          QWidget* parent)
{
    FrmMiPoint f(candidats, commande, codeDemarrage, parent);
    return f.exec() == QDialog::Accepted;
}
