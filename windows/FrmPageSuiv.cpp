/*
 * Offers the pages of a graph as radio buttons and hands the chosen page number to a callback.
 * Montrer replaces the previous chooser, fills the new one with DefinirPages, sets its callback
 * and shows it without blocking. OK runs the callback and leaves the dialog open. The pointer
 * g_courante is shared by the PagesGraphique functions and holds the one chooser in use.
 */
#include "windows/FrmPageSuiv.h"

#include "core/PostMenuGestion.h"
#include "core/Restaurer.h"
#include "charts/forms/AideBouton.h"
#include "options/AideDialogues.h"
#include "core/Ressources.h"
#include "options/forms/AideDialoguesForms.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int32_t kAidePages = 395;
// Becomes null by itself when the dialog, which deletes itself on closing, is destroyed.
QPointer<FrmPageSuiv> g_courante;

}  // namespace

FrmPageSuiv::FrmPageSuiv(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("FrmPageSuiv"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(Ressources::Texte(3616));
    auto* disposition = new QVBoxLayout(this);
    CadPageSuiv = new QGroupBox(Ressources::Texte(1471) + SuffixeLibelle, this);
    CadPageSuiv->setObjectName(QStringLiteral("CadPageSuiv"));
    CadPageSuiv->setLayout(new QVBoxLayout);
    disposition->addWidget(CadPageSuiv);
    auto* boutons = new QHBoxLayout;
    CmdOk = new QPushButton(this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdCan = new QPushButton(this);
    CmdCan->setObjectName(QStringLiteral("CmdCan"));
    CmdAid = new QPushButton(this);
    CmdAid->setObjectName(QStringLiteral("CmdAid"));
    for (QPushButton* b : {CmdOk, CmdCan, CmdAid}) boutons->addWidget(b);
    disposition->addLayout(boutons);
    {
        // The captions and fonts of the three buttons; the loading flag of the options dialogs
        // that this sets is theirs, put back.
        const Restaurer<bool> chargement(DialogueEnChargement);
        GestionOptionsFenetres::InitBoutonsOkAnnulerAide(this, 1076, true);
    }
    CmdOk->setDefault(true);
    connect(CmdOk, &QPushButton::clicked, this, [this] {
        // The callback is tested because calling an empty std::function throws.
        if (Afficher) Afficher(PageChoisie());
    });
    connect(CmdCan, &QPushButton::clicked, this, &QDialog::reject);
    BrancherBoutonAide(CmdAid, kAidePages);
}

void FrmPageSuiv::DefinirPages(const QStringList& legendes)
{
    // Deleting a button also takes it out of its parent and its layout, so the new captions start
    // in an empty group.
    for (QRadioButton* b : ChxPageSuiv) delete b;
    ChxPageSuiv.clear();
    // Must agree with the button checked below: setChecked does not emit clicked, so without this
    // reset OK would ask for the page picked in the former list.
    m_index = 0;
    for (qsizetype i = 0; i < legendes.size(); ++i) {
        auto* b = new QRadioButton(legendes[i], CadPageSuiv);
        b->setObjectName(QStringLiteral("ChxPageSuiv(%1)").arg(i));
        b->setChecked(i == 0);
        connect(b, &QRadioButton::clicked, this, [this, i] { m_index = int(i); });
        CadPageSuiv->layout()->addWidget(b);
        ChxPageSuiv.push_back(b);
    }
    adjustSize();
}

namespace PagesGraphique {

void Fermer()
{
    if (g_courante) g_courante->close();
    // Deletion on close is deferred to the event loop, so the pointer is cleared by hand; Courante
    // then gives null at once.
    g_courante = nullptr;
}

void Montrer(QWidget* principale, const QStringList& legendes, std::function<void(int page)> afficher)
{
    // Comes before the page count test, so a graph of a single page also removes the chooser of
    // the graph before it.
    Fermer();
    if (legendes.size() < 2) return;
    g_courante = new FrmPageSuiv(principale);
    g_courante->DefinirPages(legendes);
    // Set before the window is shown, so OK has its callback from the first click.
    g_courante->Afficher = std::move(afficher);
    // At the left of the main window, a third of its height down.
    if (principale) g_courante->move(principale->mapToGlobal(QPoint(82, principale->height() / 3)));
    g_courante->show();
    g_courante->raise();
}

FrmPageSuiv* Courante() { return g_courante; }

bool AmenerDevant()
{
    // A chooser that exists but is hidden counts as none, and the caller gets false.
    if (!g_courante || !g_courante->isVisible()) return false;
    g_courante->raise();
    return true;
}

}  // namespace PagesGraphique
