#include "panels/forms/FrmOptMetro.h"

#include "core/Commandes.h"
#include "core/MiseEnForme.h"
#include "core/Ressources.h"
#include "core/forms/DialoguesCommuns.h"
#include "shell/EtatDispatch.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

FrmOptMetro::FrmOptMetro(bool ecran, QWidget* parent) : QDialog(parent), m_ecran(ecran)
{
    setObjectName(QStringLiteral("FrmOptMetro"));
    setModal(true);
    // "Options : Ecran Fonctions :" for both panels.
    setWindowTitle(
        Ressources::TexteParametres(4373, {QStringLiteral("|1"), Ressources::Texte(5121) + SeparateurDeuxPoints}));
    auto* l = new QVBoxLayout(this);
    CadAddViaMenu = new QGroupBox(Ressources::Texte(ecran ? 5122 : 5123), this);
    auto* la = new QVBoxLayout(CadAddViaMenu);
    for (int i = 0; i < 2; ++i) {
        ChxAddMenu[size_t(i)] = new QRadioButton(Ressources::Texte(5124 + i), CadAddViaMenu);
        la->addWidget(ChxAddMenu[size_t(i)]);
    }
    l->addWidget(CadAddViaMenu);
    CadClick = new QGroupBox(Ressources::Texte(5126), this);
    auto* lc = new QVBoxLayout(CadClick);
    for (int i = 0; i < 3; ++i) {
        ChxClick[size_t(i)] = new QRadioButton(Ressources::Texte(5127 + i), CadClick);
        lc->addWidget(ChxClick[size_t(i)]);
    }
    l->addWidget(CadClick);
    CadClick->setVisible(ecran);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    const std::array<int32_t, 3> textes{1201, 1074, 1076};
    for (int i = 2; i >= 0; --i) {
        CmdOP[size_t(i)] = new QPushButton(Ressources::Texte(textes[size_t(2 - i)]), this);
        boutons->addWidget(CmdOP[size_t(i)]);
    }
    l->addLayout(boutons);
    CmdOP[0]->setDefault(true);
    connect(CmdOP[0], &QPushButton::clicked, this, &QDialog::accept);
    connect(CmdOP[1], &QPushButton::clicked, this, [this] {
        DialogueAnnule = true;
        QDialog::reject();
    });
    // Help: the dialog's page, the right button the other help format.
    BrancherAideDialogue(CmdOP[2], [] { return int32_t(4300); });
    const Metro::OptionsPanneau o = Metro::LireOptionsPanneau(ecran);
    ChxAddMenu[o.ajouter ? 0 : 1]->setChecked(true);
    ChxClick[size_t(o.clic - 1)]->setChecked(true);
}

Metro::OptionsPanneau FrmOptMetro::Choix() const
{
    Metro::OptionsPanneau o;
    o.ajouter = ChxAddMenu[0]->isChecked();
    o.clic = ChxClick[0]->isChecked() ? 1 : ChxClick[1]->isChecked() ? 2 : 3;
    return o;
}

void FrmOptMetro::accept()
{
    Metro::EcrireOptionsPanneau(m_ecran, Choix());
    DialogueAnnule = false;
    QDialog::accept();
}

void FrmOptMetro::closeEvent(QCloseEvent* e)
{
    if (isVisible()) accept();
    e->accept();
}
