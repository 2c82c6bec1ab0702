/*
 * Builds a modal list of option files and copies or deletes the one chosen. The constructor asks
 * FichiersOptions for the entries and turns each into a radio button that carries its file path.
 * OK and the close box both end in Confirmer, which reads that path back, runs the operation and
 * closes the dialog. Cancel raises the shared flag m_ferme and rejects, so no file work follows.
 */
#include "dialoguesoptions/forms/V7FrmFileOpt.h"

#include "charts/forms/AideBouton.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "core/forms/DialoguesCommuns.h"
#include "dialoguesoptions/FichiersOptions.h"
#include "options/CycleOptions.h"
#include "options/JeuxOptions.h"
#include "options/OptionsChemins.h"
#include "options/OptionsVoisins.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

using Ressources::Texte;

// The mode comes from comparing tag with text 2080: an exact match deletes, anything else copies.
V7FrmFileOpt::V7FrmFileOpt(const QString& legende, const QString& tag, QWidget* parent)
    : QDialog(parent), m_suppression(tag == Texte(2080)), m_courant(NomFichierCourant)
{
    setObjectName(QStringLiteral("V7FrmFileOpt"));
    setModal(true);
    setWindowTitle(legende);
    auto* l = new QHBoxLayout(this);
    CadNamOpt = new QGroupBox(Texte(3341), this);
    CadNamOpt->setObjectName(QStringLiteral("CadNamOpt"));
    // Up to 100 files: the list scrolls rather than run off a small screen.
    auto* lcadre = new QVBoxLayout(CadNamOpt);
    Defilement = new QScrollArea(CadNamOpt);
    Defilement->setObjectName(QStringLiteral("Defilement"));
    Defilement->setFrameShape(QFrame::NoFrame);
    Defilement->setWidgetResizable(true);
    Defilement->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* liste = new QWidget(Defilement);
    auto* lc = new QVBoxLayout(liste);
    lc->setContentsMargins(0, 0, 0, 0);
    const std::vector<FichiersOptions::Entree> entrees = FichiersOptions::Lister(m_suppression, m_courant);
    for (size_t i = 0; i < entrees.size(); ++i) {
        auto* b = new QRadioButton(entrees[i].titre, liste);
        b->setObjectName(QStringLiteral("ChxNamFilOpt(%1)").arg(i));
        // Confirmer reads the path back from this property, so the two names must stay the same.
        b->setProperty("Tag", entrees[i].chemin);
        b->setEnabled(entrees[i].actif);
        b->setStyleSheet(entrees[i].rouge ? QStringLiteral("color: #FF0000;") : QStringLiteral("color: #0000FF;"));
        lc->addWidget(b);
        ChxNamFilOpt.push_back(b);
    }
    // The stretch takes up spare height, keeping a short list packed at the top.
    lc->addStretch();
    Defilement->setWidget(liste);
    lcadre->addWidget(Defilement);
    // As high as the list, within the screen less the frame, the title bar and the margins.
    const QScreen* ecran = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    const int place = ecran ? ecran->availableGeometry().height() - 160 : 600;
    // With 1040 units of available height, place is 880: a list 300 high gets 300, one 2000 high
    // gets 880 and scrolls. On a screen of 250, place would be 90 and is raised to 120.
    Defilement->setMinimumHeight(std::min(liste->sizeHint().height(), std::max(120, place)));
    // The horizontal bar is off, so the width must hold the longest title plus the vertical bar,
    // or titles would be cut.
    Defilement->setMinimumWidth(liste->sizeHint().width() + Defilement->verticalScrollBar()->sizeHint().width());
    l->addWidget(CadNamOpt, 1);
    auto* lb = new QVBoxLayout;
    const int32_t textes[3] = {m_suppression ? 2080 : 3398, 1074, 1201};
    for (size_t i = 0; i < 3; ++i) {
        CmdOP[i] = new QPushButton(Texte(textes[i]), this);
        CmdOP[i]->setObjectName(QStringLiteral("CmdOP(%1)").arg(i));
        lb->addWidget(CmdOP[i]);
    }
    lb->addStretch();
    l->addLayout(lb);
    CmdOP[0]->setDefault(true);
    connect(CmdOP[0], &QPushButton::clicked, this, [this] { Confirmer(); });
    connect(CmdOP[1], &QPushButton::clicked, this, [this] {
        m_ferme = true;
        reject();
    });
    // Help: topic 269, the other help format with the right button.
    BrancherBoutonAide(CmdOP[2], 269);
}

void V7FrmFileOpt::Confirmer()
{
    if (m_ferme) return;
    // Raised before any question or file work, so a second click or close event cannot start the
    // operation again.
    m_ferme = true;
    QString chemin;
    for (QRadioButton* b : ChxNamFilOpt)
        if (b->isChecked() && b->isEnabled()) chemin = b->property("Tag").toString();
    // With no file chosen the path stays empty, and the dialog closes without touching anything.
    if (!chemin.isEmpty()) {
        const auto demander = [](const QString& question, const QString& titre) {
            return Messages::Afficher(question, titre, Messages::Boutons::OuiNon) == Messages::Reponse::Oui;
        };
        QString dossier, nom;
        OptionsChemins::SeparerChemin(OPNEW::CheminOptionsCourant(false), dossier, nom);
        const FichiersOptions::Issue issue = m_suppression
                                                 ? FichiersOptions::Supprimer(chemin, demander)
                                                 : FichiersOptions::Copier(chemin, dossier, nom, demander);
        // A refusal is only reported; the dialog is still accepted afterwards.
        if (!issue.refus.isEmpty()) Messages::Afficher(issue.refus, Texte(3411));
    }
    accept();
}

// The event is ignored because Confirmer closes the dialog itself through accept().
void V7FrmFileOpt::closeEvent(QCloseEvent* e)
{
    // The close box confirms the chosen file, as OK does.
    e->ignore();
    Confirmer();
}

void V7FrmFileOpt::Installer()
{
    OptionsVoisins::services.DialogueFichierOptions = [](const QString& legende, const QString& tag) {
        V7FrmFileOpt f(legende, tag, FenetreParenteDialogue());
        // Blocks until the dialog closes; its result is dropped, so the caller is not told whether
        // the user confirmed or cancelled.
        f.exec();
    };
}
