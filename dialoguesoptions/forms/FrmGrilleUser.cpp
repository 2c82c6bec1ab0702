/*
 * Lets the user choose and order the columns of a table by moving entries between two lists. The
 * lists are only a view: each button changes m_etat through a GrilleUser function and then calls
 * Afficher(), which refills both widgets. The check box writes its option into the same state, so
 * accept() has nothing to collect and hands m_etat over as it is. Cancelling drops that state with
 * the dialog. Installer() links the dialog to the form-showing service.
 */
#include "dialoguesoptions/forms/FrmGrilleUser.h"

#include "charts/forms/AideBouton.h"
#include "core/Commandes.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "core/forms/DialoguesCommuns.h"
#include "shell/EtatDispatch.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using Ressources::Texte;

FrmGrilleUser::FrmGrilleUser(int16_t commande, QWidget* parent) : QDialog(parent), m_etat(GrilleUser::Ouvrir(commande))
{
    setObjectName(QStringLiteral("FrmGrilleUser"));
    setWindowTitle(Texte(4859));
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* l = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(Texte(4892), this), 0, 0);
    g->addWidget(new QLabel(Texte(4556) + SuffixeLibelle, this), 0, 2);
    // Counts down so that list 1, placed on the left in column 0, is created first; Qt's default
    // Tab order follows creation. List 0 goes to column 2, with the move buttons in column 1
    // between them.
    for (int i = 1; i >= 0; --i) {
        LisFic[size_t(i)] = new QListWidget(this);
        LisFic[size_t(i)]->setObjectName(QStringLiteral("LisFic(%1)").arg(i));
        g->addWidget(LisFic[size_t(i)], 1, i == 1 ? 0 : 2);
        connect(LisFic[size_t(i)], &QListWidget::itemDoubleClicked, this, [this, i] {
            // The flag is true when the entry leaves list 0 for list 1, so a double-click sends a
            // row to the opposite list.
            GrilleUser::Deplacer(m_etat, i == 0, LisFic[size_t(i)]->currentRow());
            Afficher();
        });
    }
    auto* milieu = new QVBoxLayout;
    const auto bouton = [&](const QString& texte, const char* nom, QBoxLayout* dans) {
        auto* b = new QPushButton(texte, this);
        b->setObjectName(QLatin1String(nom));
        // Keeps Enter for CmdOK, which is made the default button further down.
        b->setAutoDefault(false);
        dans->addWidget(b);
        return b;
    };
    CmdTout = bouton(QStringLiteral("<= ") + Texte(4860), "CmdTout", milieu);
    CmdSup = bouton(Texte(4860) + QStringLiteral(" =>"), "CmdSup", milieu);
    Cmd0To1 = bouton(QStringLiteral("<="), "Cmd0To1", milieu);
    Cmd1To0 = bouton(QStringLiteral("=>"), "Cmd1To0", milieu);
    milieu->addStretch();
    g->addLayout(milieu, 1, 1);
    auto* droite = new QVBoxLayout;
    CmdUp[0] = bouton(Texte(4861), "CmdUp(0)", droite);
    CmdUp[1] = bouton(Texte(4862), "CmdUp(1)", droite);
    droite->addStretch();
    CmdOK = bouton(Texte(2079), "CmdOK", droite);
    CmdCan = bouton(Texte(1074), "CmdCan", droite);
    CmdAid = bouton(Texte(1201), "CmdAid", droite);
    CmdOK->setDefault(true);
    g->addLayout(droite, 1, 3);
    l->addLayout(g);
    // Command 57 has an explanation of its own, and its option below has a different caption.
    if (commande == 57) {
        auto* explication = new QLabel(Texte(4914), this);
        explication->setObjectName(QStringLiteral("LibExplain"));
        explication->setWordWrap(true);
        explication->setAlignment(Qt::AlignCenter);
        explication->setStyleSheet(QStringLiteral("background-color:#ffffc0"));
        l->addWidget(explication);
    }
    ChkSecondes = new QCheckBox(Texte(commande == 57 ? 5362 : 8409), this);
    ChkSecondes->setObjectName(QStringLiteral("ChkSecondes"));
    ChkSecondes->setChecked(m_etat.option);
    ChkSecondes->setVisible(m_etat.optionVisible);
    l->addWidget(ChkSecondes);
    // Connected after setChecked(), so filling the box does not write back to the state; later
    // changes do so at once.
    connect(ChkSecondes, &QCheckBox::toggled, this, [this](bool v) { m_etat.option = v; });
    connect(CmdTout, &QPushButton::clicked, this, [this] {
        GrilleUser::Tout(m_etat);
        Afficher();
    });
    connect(CmdSup, &QPushButton::clicked, this, [this] {
        GrilleUser::Supprimer(m_etat);
        Afficher();
    });
    connect(Cmd0To1, &QPushButton::clicked, this, [this] {
        GrilleUser::Deplacer(m_etat, true, LisFic[0]->currentRow());
        Afficher();
    });
    connect(Cmd1To0, &QPushButton::clicked, this, [this] {
        GrilleUser::Deplacer(m_etat, false, LisFic[1]->currentRow());
        Afficher();
    });
    for (int s : {0, 1})
        connect(CmdUp[size_t(s)], &QPushButton::clicked, this, [this, s] {
            const int k = LisFic[1]->currentRow();
            // No row selected gives -1, and there is nothing to exchange.
            if (k < 0) return;
            // Button 0 moves the row by -1 (up) and button 1 by +1 (down). From row 2, Up asks for
            // an exchange with row 1; the returned row is selected again, so repeated clicks
            // follow the same entry.
            Afficher(GrilleUser::Echanger(m_etat, k, s == 0 ? -1 : 1));
        });
    // accept() is virtual, so this connection runs the override below; the same holds for
    // reject().
    connect(CmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(CmdCan, &QPushButton::clicked, this, &QDialog::reject);
    BrancherBoutonAide(CmdAid, commande);
    Afficher();
}

void FrmGrilleUser::Afficher(int choixAffiche)
{
    // The order of this array must match LisFic: the entries left out at 0, the displayed ones at
    // 1.
    const std::array<const std::vector<GrilleUser::Entree>*, 2> listes{&m_etat.autres, &m_etat.affichees};
    for (size_t i = 0; i < 2; ++i) {
        LisFic[i]->clear();
        for (const GrilleUser::Entree& x : *listes[i]) {
            // Giving the list as parent adds the item to it and makes the list its owner.
            auto* item = new QListWidgetItem(x.legende, LisFic[i]);
            item->setData(Qt::UserRole, x.code);
        }
    }
    // A refill loses the current row; the default of -1 selects none again.
    if (choixAffiche >= 0) LisFic[1]->setCurrentRow(choixAffiche);
}

void FrmGrilleUser::accept()
{
    GrilleUser::Accepter(m_etat);
    DialogueAnnule = false;
    QDialog::accept();
}

void FrmGrilleUser::reject()
{
    DialogueAnnule = true;
    QDialog::reject();
}

// Takes over one form name and leaves the others to the earlier handler, or answers true without
// one. CommandeCourante is read when the dialog is shown, not at installation, so one handler
// serves several commands.
void FrmGrilleUser::Installer()
{
    auto precedent = ServicesDispatch.AfficherFormulaire;
    ServicesDispatch.AfficherFormulaire = [precedent](const QString& nom) {
        if (nom != QLatin1String("FrmGrilleUser")) return precedent ? precedent(nom) : true;
        FrmGrilleUser f(CommandeCourante, FenetreParenteDialogue());
        return f.exec() == QDialog::Accepted;
    };
}
