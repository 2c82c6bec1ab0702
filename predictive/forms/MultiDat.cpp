/*
 * Lets the user tick the techniques of a multiple date search and choose how the result is
 * displayed. The model decides which rows are ticked after each click, and the boxes are then
 * redrawn from it. OK stores the model and keeps its result in the window, from where the static
 * Afficher() hands it to the caller.
 */
#include "predictive/forms/MultiDat.h"

#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "predictive/forms/BoutonsDialogue.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using Ressources::Texte;

MultiDat::MultiDat(int16_t commande, int32_t codeDemarrage, const std::function<bool(int16_t)>& disponible,
                   QWidget* parent)
    : QDialog(parent)
{
    setModal(true);
    setObjectName(QStringLiteral("MultiDat"));
    setWindowTitle(Texte(1392));
    modele.Charger(commande, codeDemarrage, disponible);
    auto* l = new QVBoxLayout(this);
    CadRech = new QGroupBox(Texte(1818) + SuffixeLibelle, this);
    auto* lr = new QVBoxLayout(CadRech);
    for (int i = 0; i < MultiRecherches::kLignes; ++i) {
        const MultiRecherches::Ligne& ligne = modele.lignes[size_t(i)];
        auto* c = new QCheckBox(ligne.legende, CadRech);
        c->setObjectName(QStringLiteral("ChkMulti(%1)").arg(i));
        c->setChecked(ligne.coche);
        // A row that is not visible still gets its box, so index i means the same row in ChkMulti
        // and in the model.
        c->setVisible(ligne.visible);
        lr->addWidget(c);
        ChkMulti[size_t(i)] = c;
        // Ticking one row may change others in the model, so all the boxes are copied back, the
        // clicked one included. Without the blocker each setChecked() that changes a box would
        // enter this handler again.
        connect(c, &QCheckBox::toggled, this, [this, i](bool b) {
            modele.Cocher(i, b);
            for (int k = 0; k < MultiRecherches::kLignes; ++k) {
                const QSignalBlocker bloque(ChkMulti[size_t(k)]);
                ChkMulti[size_t(k)]->setChecked(modele.lignes[size_t(k)].coche);
            }
        });
    }
    l->addWidget(CadRech);
    CadAff = new QGroupBox(Texte(2343) + SuffixeLibelle, this);
    auto* la = new QVBoxLayout(CadAff);
    auto* groupe = new QButtonGroup(this);
    ChxAffStat[0] = new QRadioButton(Texte(2426), CadAff);
    ChxAffStat[1] = new QRadioButton(Texte(2425), CadAff);
    for (int i = 0; i < 2; ++i) {
        // The ids 0 and 1 are the values of modele.affichage, so the clicked id is stored as it
        // is.
        groupe->addButton(ChxAffStat[size_t(i)], i);
        la->addWidget(ChxAffStat[size_t(i)]);
        ChxAffStat[size_t(i)]->setChecked(modele.affichage == i);
    }
    connect(groupe, &QButtonGroup::idClicked, this, [this](int i) { modele.affichage = int16_t(i); });
    CadAff->setVisible(modele.choixUnique);
    l->addWidget(CadAff);
    DialoguesDates::AjouterBoutonsOkAnnuler(this, l, Texte(1076), Texte(1074), CmdOk, CmdCan, [this] {
        // The result is taken before accept() ends the modal loop, since Afficher() reads it as
        // soon as exec() returns.
        resultat = modele.Enregistrer();
        accept();
    });
}

MultiRecherches::Resultat MultiDat::Afficher(int16_t commande, int32_t codeDemarrage,
                                             const std::function<bool(int16_t)>& disponible)
{
    MultiDat f(commande, codeDemarrage, disponible);
    // Cancelling gives a default-built result, and nothing is stored.
    if (f.exec() != QDialog::Accepted) return {};
    return f.resultat;
}
