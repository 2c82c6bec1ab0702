/*
 * Shows and edits the external points, or the external chart, as rows of check boxes with a value
 * box. The rows are built from the state read at opening, and the control vectors share their
 * index with its lines; accept relies on this to gather the entries and to find the box of a
 * refused value. m_ferme records that the dialog has been closed, so that OK, the close box and
 * the redraw button can share accept. Installer puts the dialog behind two service hooks, and
 * callers learn the outcome through DialogueAnnule.
 */
#include "dialoguesoptions/forms/FrmPointExterne.h"

#include "core/Commandes.h"
#include "dialoguesoptions/forms/BoutonsDialogue.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/forms/DialoguesCommuns.h"
#include "dialoguesoptions/ApercuCarte.h"
#include "dialoguesoptions/forms/Maitrise.h"
#include "options/Options.h"
#include "options/CycleOptions.h"
#include "options/OptionsFichier.h"
#include "shell/EtatDispatch.h"
#include "shell/PostMenu.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using Ressources::Texte;

FrmPointExterne::FrmPointExterne(bool carteExterne, QWidget* parent)
    : QDialog(parent), m_reference(PointsExternes::Ouvrir(carteExterne))
{
    setObjectName(QStringLiteral("FrmPointExterne"));
    setWindowTitle(Ressources::TextePartie(3377, 1));
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // F1 on the dialog and its controls: the page of the external chart or of the external points.
    setProperty("HelpContextID", carteExterne ? 573 : 42);
    auto* l = new QVBoxLayout(this);
    auto* cadre = new QGroupBox(this);
    cadre->setObjectName(QStringLiteral("CadSaisie"));
    auto* g = new QGridLayout(cadre);
    const QString niveaux = carteExterne ? Texte(2447)
                                         : Texte(4385) + u' ' + Texte(4375) + u' ' + Texte(2447);
    g->addWidget(new QLabel(niveaux, cadre), 0, 0, 1, 3);
    QString entete = Texte(3073);
    const int p = entete.indexOf(QStringLiteral(" ("));
    // Only the space is replaced, so the bracketed end of the heading starts a second line with
    // its bracket.
    if (p >= 0) entete.replace(p, 1, u'\n');
    g->addWidget(new QLabel(entete, cadre), 0, 3);
    for (size_t r = 0; r < m_reference.lignes.size(); ++r) {
        const PointsExternes::Ligne& ligne = m_reference.lignes[r];
        // Slots beyond the row's own number of boxes stay null, so a reader must stop at
        // ligne.colonnes, as accept does.
        std::array<QCheckBox*, 3> boites{};
        for (int k = 0; k < ligne.colonnes; ++k) {
            // A lone box stands in the column its line names, or in column 0 for the external
            // chart; several boxes fill the columns from 0 on.
            const int colonne = ligne.colonnes == 1 ? (carteExterne ? 0 : ligne.colonne) : k;
            auto* b = new QCheckBox(k == ligne.colonnes - 1 ? ligne.legende : QString(), cadre);
            b->setObjectName(QStringLiteral("ChkPtExt(%1,%2)").arg(r).arg(k));
            b->setChecked(ligne.coches[size_t(k)]);
            // The last box carries the legend and spans what is left of the three columns: in
            // column 0 it spans 3, in column 1 it spans 2. Column 3 is kept for the value.
            g->addWidget(b, int(r) + 1, colonne, 1, k == ligne.colonnes - 1 ? 3 - colonne : 1);
            boites[size_t(k)] = b;
        }
        ChkPtExt.push_back(boites);
        auto* t = new QLineEdit(ligne.texte, cadre);
        t->setObjectName(QStringLiteral("TxtPtExt(%1)").arg(r));
        // A hidden value box is still created, which keeps the indexes in step and lets accept
        // read its text back.
        t->setVisible(ligne.valeurVisible);
        t->setMaximumWidth(110);
        g->addWidget(t, int(r) + 1, 3);
        TxtPtExt.push_back(t);
    }
    l->addWidget(cadre);
    CmdOP = BoutonsOkAnnulerAide(this, l, CommandeCourante);
    // CmdGo joins the row of OK, Cancel and Help. That row is taken as the last item of the
    // layout, so nothing may be added to it between the two calls.
    auto* boutons = static_cast<QBoxLayout*>(l->itemAt(l->count() - 1)->layout());
    CmdGo = new QPushButton(Ressources::TextePartie(4120, 2), this);
    CmdGo->setObjectName(QStringLiteral("CmdGo"));
    CmdGo->setAutoDefault(false);
    CmdGo->setVisible(!carteExterne && ApercuCarte::Possible());
    boutons->addWidget(CmdGo);
    if (!carteExterne) {
        auto* explication = new QLabel(
            Ressources::TexteParametres(4459, {QStringLiteral("|1"), Texte(3603), QStringLiteral("|2"),
                                               Ressources::TexteMenu(1180, 1), QStringLiteral("|3"), Texte(4372)}),
            this);
        explication->setObjectName(QStringLiteral("LibExplain"));
        explication->setWordWrap(true);
        explication->setAlignment(Qt::AlignCenter);
        explication->setStyleSheet(QStringLiteral("background-color:#ffffc0"));
        l->addWidget(explication);
    }
    connect(CmdGo, &QPushButton::clicked, this, [this] {
        // Set before accept and taken back if a value was refused; otherwise a later plain OK
        // would also redraw the chart.
        m_reafficher = true;
        accept();
        if (!m_ferme) m_reafficher = false;
    });
}

// The entries are gathered in a copy of the opening state and handed over with it. A result of 0
// or more is the row of the refused value, and the dialog stays open with that text selected; a
// negative one means accepted.
void FrmPointExterne::accept()
{
    if (m_ferme) return;
    PointsExternes::Etat e = m_reference;
    for (size_t r = 0; r < e.lignes.size(); ++r) {
        e.lignes[r].texte = TxtPtExt[r]->text();
        for (int k = 0; k < e.lignes[r].colonnes; ++k)
            e.lignes[r].coches[size_t(k)] = ChkPtExt[r][size_t(k)]->isChecked();
    }
    const int refus = PointsExternes::Accepter(m_reference, e);
    if (refus >= 0) {
        // Nothing is stored: the user mends the value and tries again.
        Messages::Afficher(Texte(1551), windowTitle());
        TxtPtExt[size_t(refus)]->setFocus();
        TxtPtExt[size_t(refus)]->selectAll();
        return;
    }
    m_ferme = true;
    DialogueAnnule = false;
    QDialog::accept();
}

// The event is ignored because accept or reject does the closing. If accept refuses, its message
// has already been shown, m_ferme is still false, and the dialog is then left as cancelled.
void FrmPointExterne::closeEvent(QCloseEvent* e)
{
    // The close box is OK; after a refused value the dialog closes without storing.
    e->ignore();
    accept();
    if (!m_ferme) {
        m_ferme = true;
        DialogueAnnule = true;
        QDialog::reject();
    }
}

// Each hook keeps the handler found at the time of the call and passes on the names it does not
// know. Handlers set earlier therefore go on working, while one assigned later without such a
// chain would replace these.
void FrmPointExterne::Installer()
{
    // Command 42: the external points; the options are saved whatever the answer, and
    // "Réafficher" draws the chart again.
    auto precedent = ServicesDispatch.AfficherFormulaire;
    ServicesDispatch.AfficherFormulaire = [precedent](const QString& nom) {
        // With no earlier handler, an unknown name answers true, the same as an accepted dialog.
        if (nom != QLatin1String("FrmPointExterne")) return precedent ? precedent(nom) : true;
        CommandeNiveau3 = 254;
        FrmPointExterne f(false, FenetreParenteDialogue());
        const bool accepte = f.exec() == QDialog::Accepted;
        DialogueAnnule = !accepte;
        OPNEW::LireEcrireOptions(false, true);
        // Comes after the options are saved, and only when the dialog was accepted through CmdGo.
        if (accepte && f.Reafficher()) ApercuCarte::Redessiner();
        return accepte;
    };
    // The chart parameters dialog: "Pts Ext" (the external chart) and the rulers of the chains.
    auto sousDialogue = ServicesParametres.AfficherSousDialogue;
    ServicesParametres.AfficherSousDialogue = [sousDialogue](const QString& nom) {
        if (nom == QLatin1String("FrmPointExterne")) {
            // This hook serves both forms of the dialog: level-3 command 573 opens the external
            // chart, any other the external points.
            FrmPointExterne f(CommandeNiveau3 == 573, FenetreParenteDialogue());
            DialogueAnnule = f.exec() != QDialog::Accepted;
        } else if (nom == QLatin1String("Maitrise")) {
            Maitrise f(3, FenetreParenteDialogue());
            // The hook returns nothing, so DialogueAnnule is the only way the caller learns of a
            // cancel.
            DialogueAnnule = f.exec() != QDialog::Accepted;
        } else if (sousDialogue) sousDialogue(nom);
    };
}
