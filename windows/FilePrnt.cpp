/*
 * Asks where an interpretation text goes, to the printer or to a rich-text file that a word
 * processor may then open, and offers the script check when the context allows it. Clicks and
 * typing write to modele, and Montrer copies the model back into the checked and enabled states.
 * OK and Cancel end in the overridden accept and reject, where the model confirms or undoes the
 * choice before QDialog closes. Afficher builds the context from the current commands and reads
 * the outcome from a shared flag.
 */
#include "windows/FilePrnt.h"

#include "core/Commandes.h"
#include "core/Dossiers.h"
#include "core/Messages.h"
#include "core/PostMenuGestion.h"
#include "core/Ressources.h"
#include "drawing/Titres.h"
#include "options/BoucleOptions.h"
#include "options/GestionOptionsNomsVoisins.h"
#include "options/AideDialogues.h"
#include "options/forms/AideDialoguesForms.h"
#include "shell/ClassesCommandes.h"
#include "shell/DossiersUtilisateur.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

FilePrnt::FilePrnt(ChoixDestination::Contexte contexte, QWidget* parent) : QDialog(parent), modele(std::move(contexte))
{
    setObjectName(QStringLiteral("FilePrnt"));
    setWindowTitle(Ressources::Texte(1934));
    auto* l = new QVBoxLayout(this);
    if (modele.Ctx().menuOptions) {
        // The interpretation-text options, for the texts of family 2 that this dialog sends.
        auto* barre = new QMenuBar(this);
        MenOpt = barre->addMenu(Ressources::Texte(3603));
        MenOpt->setObjectName(QStringLiteral("MenOpt"));
        QAction* textes = MenOpt->addAction(Ressources::Texte(4036));
        textes->setObjectName(QStringLiteral("menOptTextes"));
        MenOpt->setEnabled(GestionOptions::DialogueNommeDisponible(QStringLiteral("FrmOptTextes")));
        connect(textes, &QAction::triggered, this, [] {
            FamilleTextes = 2;
            GestionOptions::AfficherDialogueNomme(QStringLiteral("FrmOptTextes"));
        });
        l->setMenuBar(barre);
    }
    // Qt makes radio buttons exclusive among those with the same parent. These two belong to the
    // dialog and the ChxEdit buttons to CadEdit, so a destination and a program can be checked
    // together.
    OptDest[0] = new QRadioButton(Ressources::Texte(1991), this);
    OptDest[1] = new QRadioButton(Ressources::Texte(4811) + SuffixeLibelle, this);
    LibPrintFile = new QLabel(DossierDocumentsCourt + QStringLiteral("Velmor_MyRTF/"), this);
    txtPrintFile = new QLineEdit(modele.fichier, this);
    CadEdit = new QGroupBox(Ressources::Texte(4812) + SuffixeLibelle, this);
    auto* lEdit = new QVBoxLayout(CadEdit);
    // No; the desktop's text editor; Word; the office suite's word processor.
    const QString legendes[4] = {Ressources::Texte(1967), Ressources::Texte(7839), Ressources::Texte(3346),
                                 QStringLiteral("LibreOffice Writer")};
    for (int i = 0; i < 4; ++i) {
        ChxEdit[size_t(i)] = new QRadioButton(legendes[i], CadEdit);
        ChxEdit[size_t(i)]->setObjectName(QStringLiteral("ChxEdit(%1)").arg(i));
        // A program that is not offered is hidden, not left out, so the index stays the value of
        // modele.traitement: button 3 stores 3 even when button 2 is hidden.
        ChxEdit[size_t(i)]->setVisible(modele.TraitementVisible(i));
        lEdit->addWidget(ChxEdit[size_t(i)]);
        connect(ChxEdit[size_t(i)], &QRadioButton::clicked, this, [this, i] { modele.traitement = i; });
    }
    ChxMiseAuPt = new QCheckBox(Ressources::Texte(2088), this);
    ChxMiseAuPt->setObjectName(QStringLiteral("ChxMiseAuPt"));
    ChxMiseAuPt->setVisible(modele.Ctx().verificationOfferte);
    for (int i = 0; i < 2; ++i) {
        OptDest[size_t(i)]->setObjectName(QStringLiteral("OptDest(%1)").arg(i));
        // setChecked does not emit clicked, so the refresh in Montrer cannot call this handler
        // again.
        connect(OptDest[size_t(i)], &QRadioButton::clicked, this, [this, i] {
            modele.imprimante = i == 0;
            Montrer();
        });
        // A double click on a destination accepts the dialog at once.
        OptDest[size_t(i)]->installEventFilter(this);
    }
    txtPrintFile->setObjectName(QStringLiteral("txtPrintFile"));
    txtPrintFile->installEventFilter(this);
    connect(txtPrintFile, &QLineEdit::textEdited, this, [this](const QString& t) { modele.fichier = t; });
    connect(ChxMiseAuPt, &QCheckBox::clicked, this, [this](bool coche) {
        modele.verification = coche;
        Montrer();
    });
    l->addWidget(OptDest[0]);
    l->addWidget(OptDest[1]);
    l->addWidget(LibPrintFile);
    l->addWidget(txtPrintFile);
    l->addWidget(CadEdit);
    l->addWidget(ChxMiseAuPt);
    auto* boutons = new QHBoxLayout;
    CmdOk = new QPushButton(this);
    CmdCan = new QPushButton(this);
    CmdAid = new QPushButton(this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdCan->setObjectName(QStringLiteral("CmdCan"));
    CmdAid->setObjectName(QStringLiteral("CmdAid"));
    boutons->addWidget(CmdOk);
    boutons->addWidget(CmdCan);
    boutons->addWidget(CmdAid);
    l->addLayout(boutons);
    connect(CmdOk, &QPushButton::clicked, this, &FilePrnt::CmdOk_Click);
    connect(CmdCan, &QPushButton::clicked, this, &FilePrnt::reject);
    GestionOptionsFenetres::InitBoutonsOkAnnulerAide(this, 1076, true);
    Montrer();
    DialogueEnChargement = false;   // the controls are filled: their handlers act again
}

void FilePrnt::Montrer()
{
    // Qt refuses to uncheck the checked button of an exclusive group. Going from printer to file,
    // this call with false does nothing, and checking OptDest[1] then clears OptDest[0].
    OptDest[0]->setChecked(modele.imprimante);
    OptDest[1]->setChecked(!modele.imprimante);
    OptDest[0]->setEnabled(modele.DestinationsActives());
    OptDest[1]->setEnabled(modele.DestinationsActives());
    txtPrintFile->setEnabled(modele.FichierActif());
    // "None" keeps its state when the printer is chosen; the programs follow the file.
    for (size_t i = 0; i < 4; ++i) {
        ChxEdit[i]->setChecked(int(i) == modele.traitement);
        ChxEdit[i]->setEnabled(i == 0 ? !modele.verification : modele.FichierActif());
    }
    ChxMiseAuPt->setChecked(modele.verification);
}

void FilePrnt::CmdOk_Click() { accept(); }

void FilePrnt::accept()
{
    QString message;
    // A refused name returns before m_ferme is set, so a later Cancel still undoes the model.
    if (!modele.Accepter(message)) {
        Messages::Afficher(message);
        txtPrintFile->setFocus();
        txtPrintFile->selectAll();
        return;
    }
    m_ferme = true;
    QDialog::accept();
}

// Cancel, the Escape key and the close box arrive here. Annuler runs at most once, and not after
// an accepted OK, because m_ferme is set by then.
void FilePrnt::reject()
{
    if (!m_ferme) modele.Annuler();
    m_ferme = true;
    QDialog::reject();
}

bool FilePrnt::eventFilter(QObject* objet, QEvent* e)
{
    // The selection waits for the event loop: the filter runs before the box handles the event,
    // and the mouse click that gave the focus would drop a selection made now.
    if (objet == txtPrintFile && e->type() == QEvent::FocusIn) {
        // The whole name is selected when the box gets the focus.
        QTimer::singleShot(0, txtPrintFile, &QLineEdit::selectAll);
    } else if (e->type() == QEvent::MouseButtonDblClick && (objet == OptDest[0] || objet == OptDest[1])) {
        // The model is set first because Accepter judges the model, not the buttons. If the name
        // is refused, the dialog stays open on the double-clicked destination.
        modele.imprimante = objet == OptDest[0];
        Montrer();
        CmdOk_Click();
        return true;
    }
    return QDialog::eventFilter(objet, e);
}

ChoixDestination::Contexte FilePrnt::ContexteCourant()
{
    ChoixDestination::Contexte c;
    // The menu depends on the previous command, the script check on the current one. Command 35
    // gets the check even when EstTexteNonDate says no.
    c.menuOptions = AS::EstTexteStandard(CommandePrecedente);
    c.verificationOfferte = AS::EstTexteNonDate(CommandeCourante) || CommandeCourante == 35;
    // Word does not run on this platform; Writer when it was found.
    c.word = false;
    c.writer = !CheminWriter.isEmpty();
    c.nomCarte = TI::GetNomFichierCarte();
    return c;
}

bool FilePrnt::Afficher()
{
    FilePrnt f(ContexteCourant());
    f.exec();
    return !DialogueAnnule;
}
