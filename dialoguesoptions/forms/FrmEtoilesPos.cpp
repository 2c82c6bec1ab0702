/*
 * Builds a modal dialog over an EtoilesPositions state. The constructor copies the opening state
 * into the controls, and accept() builds a new state from the controls and hands it on with the
 * same catalogue list. Positions in the button arrays are the values of that state, so the
 * creation order ties reading and writing together. Both endings report through DialogueAnnule,
 * and m_ferme keeps a second ending from changing what the first one reported. Installer() makes
 * the dialog reachable by its form name.
 */
#include "dialoguesoptions/forms/FrmEtoilesPos.h"

#include "core/Commandes.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "core/forms/DialoguesCommuns.h"
#include "dialoguesoptions/forms/BoutonsDialogue.h"
#include "options/GestionOptionsNoms.h"
#include "shell/EtatDispatch.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

using Ressources::Texte;

FrmEtoilesPos::FrmEtoilesPos(QWidget* parent) : QDialog(parent), m_catalogues(EtoilesPositions::Catalogues())
{
    setObjectName(QStringLiteral("FrmEtoilesPos"));
    setWindowTitle(Texte(1306));
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    const EtoilesPositions::Etat e = EtoilesPositions::Ouvrir(m_catalogues);
    auto* l = new QVBoxLayout(this);
    auto* cadFi = new QGroupBox(Texte(1291), this);
    cadFi->setObjectName(QStringLiteral("CadFi"));
    auto* lf = new QVBoxLayout(cadFi);
    auto* gf = new QButtonGroup(cadFi);
    for (size_t i = 0; i < m_catalogues.size(); ++i) {
        auto* b = new QRadioButton(m_catalogues[i].legende, cadFi);
        b->setObjectName(QStringLiteral("ChxFi(%1)").arg(i));
        b->setProperty("Tag", QString::number(m_catalogues[i].valeur));
        // A catalogue that is not present keeps its button, greyed, so that a button's index stays
        // equal to its index in m_catalogues.
        b->setEnabled(m_catalogues[i].present);
        gf->addButton(b, int(i));
        lf->addWidget(b);
        ChxFi.push_back(b);
    }
    // The stored index must lie inside the list: operator[] checks nothing.
    ChxFi[size_t(e.catalogue)]->setChecked(true);
    l->addWidget(cadFi);
    auto* cadGrandeur = new QGroupBox(QStringLiteral("Niveau/Grandeur") + SuffixeLibelle, this);
    cadGrandeur->setObjectName(QStringLiteral("CadGrandeur"));
    auto* lg = new QVBoxLayout(cadGrandeur);
    for (size_t i = 0; i < 4; ++i) {
        ChkEtoi[i] = new QCheckBox(Texte(2013) + QStringLiteral(" %1").arg(i), cadGrandeur);
        ChkEtoi[i]->setObjectName(QStringLiteral("ChkEtoi(%1)").arg(i));
        ChkEtoi[i]->setChecked(e.niveaux[i]);
        lg->addWidget(ChkEtoi[i]);
    }
    l->addWidget(cadGrandeur);
    auto* cadDomi = new QGroupBox(Texte(1290) + SuffixeLibelle, this);
    cadDomi->setObjectName(QStringLiteral("CadDomi"));
    auto* ld = new QGridLayout(cadDomi);
    auto* gd = new QButtonGroup(cadDomi);
    for (size_t i = 0; i < 5; ++i) {
        ChxDomi[i] = new QRadioButton(GestionOptions::NomSystemeDirections(EtoilesPositions::Domitudes()[i]), cadDomi);
        ChxDomi[i]->setObjectName(QStringLiteral("ChxDomi(%1)").arg(i));
        gd->addButton(ChxDomi[i], int(i));
        // Fills three rows downwards, then the next column: button 4 goes to row 1, column 1.
        ld->addWidget(ChxDomi[i], int(i % 3), int(i / 3));
    }
    QFont souligne = ChxDomi[0]->font();
    souligne.setUnderline(true);
    ChxDomi[0]->setFont(souligne);
    ChxDomi[size_t(e.domitude)]->setChecked(true);
    l->addWidget(cadDomi);
    CmdOP = BoutonsOkAnnulerAide(this, l, CommandeCourante);
}

void FrmEtoilesPos::accept()
{
    if (m_ferme) return;
    m_ferme = true;
    EtoilesPositions::Etat e;
    for (size_t i = 0; i < ChxFi.size(); ++i)
        if (ChxFi[i]->isChecked()) e.catalogue = int(i);
    for (size_t i = 0; i < 4; ++i) e.niveaux[i] = ChkEtoi[i]->isChecked();
    for (size_t i = 0; i < 5; ++i)
        if (ChxDomi[i]->isChecked()) e.domitude = int(i);
    EtoilesPositions::Accepter(e, m_catalogues);
    DialogueAnnule = false;
    QDialog::accept();
}

// After an accepted close m_ferme is already true, so a late reject() leaves DialogueAnnule as
// accept() set it.
void FrmEtoilesPos::reject()
{
    if (!m_ferme) DialogueAnnule = true;
    m_ferme = true;
    QDialog::reject();
}

// The event is ignored because accept() hides the window itself; passing it to QDialog would end
// in reject() instead.
void FrmEtoilesPos::closeEvent(QCloseEvent* e)
{
    e->ignore();
    accept();
}

// Chains onto the handler found at installation: other form names go to it, or count as accepted
// when there was none.
void FrmEtoilesPos::Installer()
{
    auto precedent = ServicesDispatch.AfficherFormulaire;
    ServicesDispatch.AfficherFormulaire = [precedent](const QString& nom) {
        if (nom != QLatin1String("FrmEtoilesPos")) return precedent ? precedent(nom) : true;
        FrmEtoilesPos f(FenetreParenteDialogue());
        return f.exec() == QDialog::Accepted;
    };
}
