#include "charts/forms/NewEte.h"

#include "atlas/AtlasSaisie.h"
#include "atlas/Ete.h"
#include "charts/DispositionSaisie.h"
#include "charts/Saisie.h"
#include "core/Commandes.h"
#include "core/Ressources.h"

#include <QGroupBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace {
using Ressources::Texte;
}

NewEte::NewEte(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NewEte"));
    const double dpi = screen() ? screen()->logicalDotsPerInch() : 96.0;
    auto px = [dpi](int t) { return DispositionSaisie::Pixels(t, dpi); };
    setFixedSize(px(7290), px(3615));
    static const int32_t kOptions[5] = {2422, 1656, 1711, 2442, 4223};
    const int hauts[5] = {90, 420, 780, 1140, 1500};
    for (int i = 0; i < 5; ++i) {
        QString t = Texte(kOptions[i]);
        if (i == 3) t += QStringLiteral(" (") + Texte(2420) + u')';
        OptTZSDT[size_t(i)] = new QRadioButton(t, this);
        OptTZSDT[size_t(i)]->setGeometry(px(90), px(hauts[i]), px(7000), px(270));
        connect(OptTZSDT[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (m_copie || !on) return;
            Lire();
            NewEteModele::ChoisirOption(etat, int16_t(i));
            Rafraichir();
        });
    }
    QFont gras = OptTZSDT[0]->font();
    gras.setBold(true);
    OptTZSDT[0]->setFont(gras);
    CadH = new QGroupBox(this);
    CadH->setGeometry(px(1200), px(1920), px(5010), px(972));
    CmdFus = new QPushButton(Texte(2421), CadH);
    CmdFus->setGeometry(px(180), px(315), px(912), px(372));
    for (int i = 0; i < 2; ++i) {
        Txts[size_t(i)] = new QLineEdit(CadH);
        Txts[size_t(i)]->setGeometry(px(i == 0 ? 1365 : 1920), px(480), px(372), px(315));
        Txts[size_t(i)]->setValidator(new QIntValidator(0, i == 0 ? 14 : 59, Txts[size_t(i)]));
        ChxHEW[size_t(i)] = new QRadioButton(Texte(i == 0 ? 2384 : 1849), CadH);
        ChxHEW[size_t(i)]->setGeometry(px(2520), px(i == 0 ? 240 : 585), px(1455), px(300));
    }
    connect(CmdFus, &QPushButton::clicked, this, [this] {
        Lire();
        ListeVillesChoix.clear();
        for (int16_t z = 0; z <= 38; ++z) ListeVillesChoix << S0A::FuseauHoraire(0, z);
        const QString choix = servicesEntree.ChoisirDansListe ? servicesEntree.ChoisirDansListe(Texte(2423), -1) : QString();
        if (!choix.isEmpty()) NewEteModele::AppliquerFuseau(etat, choix);
        Rafraichir();
    });
    CmdOk = new QPushButton(Texte(1076), this);
    CmdOk->setGeometry(px(2670), px(3045), px(1100), px(375));
    CmdOk->setDefault(true);
    CmdCan = new QPushButton(Texte(1074), this);
    CmdCan->setGeometry(px(3885), px(3045), px(1100), px(375));
    connect(CmdOk, &QPushButton::clicked, this, &NewEte::accept);
    connect(CmdCan, &QPushButton::clicked, this, &NewEte::reject);
    etat = NewEteModele::Ouvrir();
    Rafraichir();
}

void NewEte::Lire()
{
    etat.Heures = Txts[0]->text();
    etat.Minutes = Txts[1]->text();
    etat.Est = ChxHEW[0]->isChecked();
}

void NewEte::Rafraichir()
{
    m_copie = true;
    setWindowTitle(etat.Legende);
    OptTZSDT[size_t(etat.Option)]->setChecked(true);
    OptTZSDT[2]->setVisible(etat.OptionVraieVisible);
    CadH->setTitle(etat.LegendeCadre);
    CadH->setVisible(etat.CadreVisible);
    CadH->setEnabled(etat.CadreActif);
    CmdFus->setEnabled(etat.FuseauActif);
    Txts[0]->setText(etat.Heures);
    Txts[1]->setText(etat.Minutes);
    ChxHEW[etat.Est ? 0 : 1]->setChecked(true);
    m_copie = false;
}

void NewEte::accept()
{
    Lire();
    NewEteModele::Fermer(etat, false);
    QDialog::accept();
}

void NewEte::reject()
{
    NewEteModele::Fermer(etat, true);
    QDialog::reject();
}
