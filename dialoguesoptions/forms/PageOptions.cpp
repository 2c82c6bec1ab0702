#include "dialoguesoptions/forms/PageOptions.h"

#include "core/Commandes.h"
#include "core/Ressources.h"
#include "dialoguesoptions/ApercuCarte.h"
#include "charts/forms/AideBouton.h"
#include "options/AideDialogues.h"
#include "options/BoucleOptions.h"
#include "options/Options.h"
#include "options/forms/AideDialoguesForms.h"
#include "options/forms/BarreOnglets.h"
#include "shell/EtatDispatch.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

PageOptions::PageOptions(int16_t commande, int16_t onglets, QWidget* parent, int32_t sujetAide)
    : QDialog(parent), m_commande(commande), m_onglets(onglets)
{
    DialogueEnChargement = true;
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_principal = new QVBoxLayout(this);

    // The Options menu: one entry a page of the loop, this page's disabled, a page not built too.
    MenuBarre = new QMenuBar(this);
    MenuBarre->setObjectName(QStringLiteral("MenuBarre"));
    QMenu* menu = MenuBarre->addMenu(GestionOptions::LegendeMenuOptions());
    menu->setObjectName(QStringLiteral("MenOpt1"));
    GestionOptionsFenetres::RemplirMenuOptions(menu, commande, [this](int16_t suivant) { Accepter(suivant); });
    m_principal->setMenuBar(MenuBarre);

    m_contenu = new QVBoxLayout;
    m_principal->addLayout(m_contenu);

    // Help and OK, then Cancel and Preview.
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    const int32_t textes[3] = {4970, 1074, 1201};
    for (size_t i = 0; i < 3; ++i) {
        CmdOP[i] = new QPushButton(Ressources::Texte(textes[i]), this);
        CmdOP[i]->setObjectName(QStringLiteral("CmdOP(%1)").arg(i));
        CmdOP[i]->setAutoDefault(false);
    }
    CmdGo = new QPushButton(Ressources::Texte(1076), this);
    CmdGo->setObjectName(QStringLiteral("CmdGo"));
    CmdGo->setAutoDefault(false);
    for (QPushButton* b : {CmdOP[2], CmdGo, CmdOP[1], CmdOP[0]}) boutons->addWidget(b);
    CmdOP[0]->setDefault(true);
    CmdOP[0]->setEnabled(ApercuCarte::Possible());
    m_principal->addLayout(boutons);

    connect(CmdOP[0], &QPushButton::clicked, this, [this] { Apercu(); });
    connect(CmdGo, &QPushButton::clicked, this, [this] { Accepter(); });
    connect(CmdOP[1], &QPushButton::clicked, this, &QDialog::reject);
    // Help: the page's topic, the other help format with the right button.
    BrancherBoutonAide(CmdOP[2], sujetAide ? sujetAide : m_commande);
}

bool PageOptions::Chargement() { return DialogueEnChargement; }

void PageOptions::DefinirOnglets(const QString& lettres)
{
    if (m_onglets <= 0) return;
    const bool chargement = DialogueEnChargement;
    DialogueEnChargement = true;   // laying the strip out again chooses a tab without writing it
    if (PicTab) {
        m_principal->removeWidget(PicTab);
        PicTab->deleteLater();
    }
    PicTab = new BarreOnglets(m_onglets, lettres, this, this);
    PicTab->setObjectName(QStringLiteral("PicTab"));
    m_principal->insertWidget(0, PicTab);
    DialogueEnChargement = chargement;
}

namespace {

// A layout of option buttons and check boxes only (spacers and headings aside).
bool ListeDeChoix(const QLayout* l)
{
    bool choix = false;
    for (int i = 0; i < l->count(); ++i) {
        const QWidget* w = l->itemAt(i)->widget();
        if (!w) {
            if (l->itemAt(i)->layout()) return false;
            continue;
        }
        if (qobject_cast<const QLabel*>(w)) continue;
        if (!qobject_cast<const QRadioButton*>(w) && !qobject_cast<const QCheckBox*>(w)) return false;
        choix = true;
    }
    return choix;
}

}  // namespace

void PageOptions::FinChargement()
{
    // The rows of a frame that holds only option buttons and check boxes follow each other without
    // a gap, as their twips places lay them out, so that the pages keep within a small screen.
    for (QGroupBox* cadre : findChildren<QGroupBox*>()) {
        QLayout* l = cadre->layout();
        if (!l || !ListeDeChoix(l)) continue;
        if (auto* grille = qobject_cast<QGridLayout*>(l)) grille->setVerticalSpacing(0);
        else if (auto* boite = qobject_cast<QBoxLayout*>(l); boite && boite->direction() == QBoxLayout::TopToBottom)
            boite->setSpacing(0);
    }
    DialogueEnChargement = false;
}

void PageOptions::SansApercu()
{
    m_sansApercu = true;
    CmdOP[0]->setVisible(false);
    CmdOP[0]->setEnabled(false);
    CmdGo->setDefault(true);
}

void PageOptions::Apercu()
{
    if (m_ferme || m_sansApercu || !ApercuCarte::Possible() || !Valider()) return;
    Ecrire();
    m_apercu = true;
    ApercuCarte::Redessiner();
}

void PageOptions::Accepter(int16_t suivant)
{
    if (m_ferme || !Valider()) return;
    m_ferme = true;
    Ecrire();
    Accepte();
    DialogueAnnule = false;
    CommandeOptions = suivant >= 0 ? suivant : RetourParametresCarte ? int16_t(501) : int16_t(254);
    QDialog::accept();
}

void PageOptions::reject()
{
    if (!m_ferme) {
        m_ferme = true;
        GestionOptions::AnnulerOptions();
        Annule();
        if (m_apercu) ApercuCarte::Redessiner();
        DialogueAnnule = true;
        CommandeOptions = 254;
    }
    QDialog::reject();
}

void PageOptions::closeEvent(QCloseEvent* e)
{
    // The close box accepts the page.
    e->ignore();
    Accepter();
}
