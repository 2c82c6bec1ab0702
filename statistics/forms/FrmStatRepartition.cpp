#include "statistics/forms/FrmStatRepartition.h"

#include "charts/forms/AideBouton.h"
#include "core/Commandes.h"
#include "core/LigneCommande.h"
#include "core/Ressources.h"
#include "options/CycleOptions.h"
#include "options/Options.h"
#include "statistics/ScriptRepartition.h"
#include "statistics/EtatStatistiques.h"
#include "statistics/forms/FrmGenStt.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using Ressources::Texte;

FrmStatRepartition::FrmStatRepartition(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmStatRepartition"));
    setWindowTitle(Texte(2303));
    setModal(true);
    auto* principal = new QHBoxLayout(this);
    CondAstro = new QGroupBox(Texte(2280), this);
    auto* liste = new QVBoxLayout(CondAstro);
    for (const GENSTT::EntreeRepartition& e : GENSTT::EntreesRepartition(CommandeCourante, CodeDemarrage)) {
        auto* b = new QRadioButton(e.legende, CondAstro);
        b->setObjectName(QStringLiteral("CB%1").arg(CB.size()));
        if (e.indente) b->setContentsMargins(24, 0, 0, 0);
        auto* ligne = new QHBoxLayout;
        if (e.indente) ligne->addSpacing(24);
        ligne->addWidget(b);
        liste->addLayout(ligne);
        b->setChecked(e.genre == OptInt2[279]);
        CB.push_back(b);
        m_genres.push_back(e.genre);
    }
    principal->addWidget(CondAstro);
    auto* boutons = new QVBoxLayout;
    const int32_t textes[] = {1076, 1074, 1201};
    for (int i = 0; i < 3; ++i) {
        // Help: the command's topic, the other help format with the right button.
        CmdOP[size_t(i)] = new QPushButton(Texte(textes[i]), this);
        if (i == 2) BrancherBoutonAide(CmdOP[size_t(i)], 0);
        CmdOP[size_t(i)]->setObjectName(QStringLiteral("CmdOP%1").arg(i));
        boutons->addWidget(CmdOP[size_t(i)]);
    }
    boutons->addStretch();
    principal->addLayout(boutons);
    CmdOP[0]->setDefault(true);
    connect(CmdOP[0], &QPushButton::clicked, this, &FrmStatRepartition::accept);
    connect(CmdOP[1], &QPushButton::clicked, this, &FrmStatRepartition::reject);
}

void FrmStatRepartition::accept()
{
    for (size_t i = 0; i < CB.size(); ++i)
        if (CB[i]->isChecked()) OptInt2[279] = m_genres[i];
    // A stored kind this program does not count is not run.
    if (!GENSTT::GenreConstruit(OptInt2[279])) {
        if (m_genres.empty()) return reject();
        OptInt2[279] = m_genres.front();
    }
    // A graph counts one planet (two for the distances): the condition editor names it. Its Cancel,
    // or no planet named, ends the command: no script is written and nothing runs.
    if (GENSTT::EstTypeStat5a9(OptInt2[279])) {
        const int16_t modele = OptInt2[278];
        OptInt2[278] = -1;
        const bool choisi = FrmGenStt::Choisir() && GENSTT::PlaneteStat1 >= 0 &&
                            (OptInt2[279] != 8 || GENSTT::PlaneteStat2 >= 0);
        OptInt2[278] = modele;
        if (!choisi) {
            DialogueAnnule = true;
            QDialog::reject();
            return;
        }
    }
    if (!GENSTT::EcrireScriptRepartition()) {
        DialogueAnnule = true;
        QDialog::reject();
        return;
    }
    DialogueAnnule = false;
    OPNEW::LireEcrireOptions(false, true);
    QDialog::accept();
}

void FrmStatRepartition::reject()
{
    DialogueAnnule = true;
    QDialog::reject();
}

bool FrmStatRepartition::Choisir()
{
    // No parent: the active window may be a busy window that is deleted while the dialog is up.
    FrmStatRepartition f;
    return f.exec() == QDialog::Accepted && !DialogueAnnule;
}
