/*
 * Offers the methods that ChoixMethode::Ouvrir lists for the current command, one radio button
 * each, and hands the chosen index back to ChoixMethode::Accepter. m_etat carries the state from
 * one call to the other. Installer hooks the dialog into two service tables by name, and creates a
 * fresh dialog for each request.
 */
#include "dialoguesoptions/forms/Chx1.h"

#include "core/Commandes.h"
#include "core/Ressources.h"
#include "core/forms/DialoguesCommuns.h"
#include "options/CycleOptions.h"
#include "shell/EtatDispatch.h"
#include "shell/PostMenu.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

Chx1::Chx1(int16_t commandeCourante, int16_t commandeCarte, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Chx1"));
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_etat = ChoixMethode::Ouvrir(commandeCourante, commandeCarte);
    setWindowTitle(m_etat.titre);
    auto* l = new QVBoxLayout(this);
    auto* groupe = new QButtonGroup(this);
    for (size_t n = 0; n < m_etat.methodes.size(); ++n) {
        const ChoixMethode::Methode& m = m_etat.methodes[n];
        auto* b = new QRadioButton(m.legende, this);
        b->setObjectName(QStringLiteral("Chx1(%1)").arg(n));
        b->setToolTip(m.info);
        if (m.souligne) {
            QFont f = b->font();
            f.setUnderline(true);
            b->setFont(f);
        }
        groupe->addButton(b);
        l->addWidget(b);
        Options.push_back(b);
    }
    // Buttons are pushed in the order of methodes, so the selection indexes both alike; with no
    // method there is nothing to check.
    if (!Options.empty()) Options[size_t(m_etat.selection)]->setChecked(true);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    const int32_t textes[3] = {1076, 1074, 1201};
    for (size_t i = 0; i < 3; ++i) {
        CmdOP[i] = new QPushButton(Ressources::Texte(textes[i]), this);
        CmdOP[i]->setObjectName(QStringLiteral("CmdOP(%1)").arg(i));
        CmdOP[i]->setAutoDefault(false);
        boutons->addWidget(CmdOP[i]);
    }
    CmdOP[2]->hide();
    CmdOP[0]->setDefault(true);
    l->addLayout(boutons);
    connect(CmdOP[0], &QPushButton::clicked, this, &Chx1::accept);
    connect(CmdOP[1], &QPushButton::clicked, this, &QDialog::reject);
}

void Chx1::accept()
{
    // m_ferme is never lowered, so a second call cannot store the choice or save the options
    // again, and one instance serves for one showing.
    if (m_ferme) return;
    m_ferme = true;
    // Stays -1 when no button is checked.
    int choisi = -1;
    for (size_t n = 0; n < Options.size(); ++n)
        if (Options[n]->isChecked()) choisi = int(n);
    // The equivalence method is saved with the options at once.
    if (ChoixMethode::Accepter(m_etat, choisi) && m_etat.cas == ChoixMethode::Cas::Equivalence)
        OPNEW::LireEcrireOptions(false, true);
    DialogueAnnule = false;
    QDialog::accept();
}

void Chx1::closeEvent(QCloseEvent* e)
{
    e->ignore();
    accept();
}

// Each new handler answers to "Chx1" and passes other names to the handler it replaces, captured
// beforehand. With no earlier handler, the first service answers true for other names and the
// second does nothing.
void Chx1::Installer()
{
    auto precedent = ServicesDispatch.AfficherFormulaire;
    ServicesDispatch.AfficherFormulaire = [precedent](const QString& nom) {
        if (nom != QLatin1String("Chx1")) return precedent ? precedent(nom) : true;
        Chx1 f(CommandeCourante, CommandeCarte, FenetreParenteDialogue());
        const bool accepte = f.exec() == QDialog::Accepted;
        // Cancel goes through QDialog::reject, which does not touch this flag, so it is set here
        // from the result.
        DialogueAnnule = !accepte;
        return accepte;
    };
    auto sousDialogue = ServicesParametres.AfficherSousDialogue;
    ServicesParametres.AfficherSousDialogue = [sousDialogue](const QString& nom) {
        if (nom == QLatin1String("Chx1")) {
            Chx1 f(CommandeCourante, CommandeCarte, FenetreParenteDialogue());
            DialogueAnnule = f.exec() != QDialog::Accepted;
        } else if (sousDialogue) sousDialogue(nom);
    };
}
