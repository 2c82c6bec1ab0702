/*
 * Shows the update dialog and carries out its two updates. The program's update opens a web page
 * and needs no dialog state, so TelechargerMiseAJour is a free function shared by two buttons and
 * the reminder. The summer-time update runs inside the dialog: MettreAJourEte brackets it with
 * InitMajInt, whose MiseAJourDialogue flag makes reject and closeEvent raise FlagAbandon and keep
 * the window open. At rest both go through Fermer, which leaves the result in DialogueAnnule for
 * the opener to read after exec. MiseAJour::Installer hooks all this into the program.
 */
#include "help/forms/FrmOptMAJ.h"

#include "atlas/BaseEte.h"
#include "atlas/EtatSaisie.h"
#include "charts/forms/FrmBackInit.h"
#include "core/AdressesWeb.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/DialoguesCommuns.h"
#include "core/FC.h"
#include "core/forms/DialoguesCommuns.h"
#include "core/LigneCommande.h"
#include "core/MiseEnForme.h"
#include "core/Messages.h"
#include "core/Ressources.h"
#include "help/forms/InstallationAide.h"
#include "options/BoucleOptions.h"
#include "options/Options.h"
#include "options/forms/AideDialoguesForms.h"
#include "shell/EtatDispatch.h"
#include "windows/FenetresCarte.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kSujetAideMaj = 499;
QPointer<FrmOptMAJ> g_courant;

using Ressources::T;

}  // namespace

// Null when no dialog exists, so callers must test the result.
FrmOptMAJ* FrmOptMAJ::Courant() { return g_courant; }

FrmOptMAJ::FrmOptMAJ(QWidget* parent) : QDialog(parent)
{
    g_courant = this;
    DialogueAnnule = false;
    setObjectName(QStringLiteral("FrmOptMAJ"));
    setWindowTitle(T(4121));
    setProperty("HelpContextID", kSujetAideMaj);
    auto* principal = new QVBoxLayout(this);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->hide();
    principal->addWidget(ProgressBar1);
    auto* rangee = new QHBoxLayout;
    principal->addLayout(rangee);
    CadMaj = new QGroupBox(T(4460).trimmed() + SeparateurDeuxPoints, this);
    CadMaj->setObjectName(QStringLiteral("CadMaj"));
    auto* pile = new QVBoxLayout(CadMaj);
    static const int32_t kTextes[2] = {4461, 4472};
    for (int i = 0; i < 2; ++i) {
        CmdMaj[i] = new QPushButton(T(kTextes[i]), CadMaj);
        CmdMaj[i]->setObjectName(QStringLiteral("CmdMaj(%1)").arg(i));
        // Without auto-default, Enter on a focused button goes to the dialog's default button,
        // CmdOp[0].
        CmdMaj[i]->setAutoDefault(false);
        pile->addWidget(CmdMaj[i]);
    }
    QFont gras = CmdMaj[0]->font();
    gras.setBold(true);
    CmdMaj[0]->setFont(gras);
    // The summer-time button only under the start code of that check.
    CmdMaj[1]->setVisible(CodeDemarrage == 967);
    pile->addStretch();
    rangee->addWidget(CadMaj, 1);
    auto* boutons = new QVBoxLayout;
    static const int32_t kBoutons[3] = {1076, 1074, 1201};
    for (int i = 0; i < 3; ++i) {
        CmdOp[i] = new QPushButton(T(kBoutons[i]), this);
        CmdOp[i]->setObjectName(QStringLiteral("CmdOP(%1)").arg(i));
        CmdOp[i]->setAutoDefault(false);
        boutons->addWidget(CmdOp[i]);
    }
    boutons->addStretch();
    rangee->addLayout(boutons);
    CmdOp[0]->setDefault(true);
    GestionOptionsFenetres::CentrerDialogue(this);

    connect(CmdMaj[0], &QPushButton::clicked, this, [] { MiseAJour::TelechargerMiseAJour(); });
    connect(CmdOp[0], &QPushButton::clicked, this, [] { MiseAJour::TelechargerMiseAJour(); });
    connect(CmdMaj[1], &QPushButton::clicked, this, &FrmOptMAJ::MettreAJourEte);
    connect(CmdOp[1], &QPushButton::clicked, this, &FrmOptMAJ::reject);
    // Help at the mouse press, the right button giving the page to the web browser; the filter takes
    // the mouse presses, so `pressed` comes from the keyboard only.
    CmdOp[2]->installEventFilter(this);
    connect(CmdOp[2], &QPushButton::pressed, this, [] { AideFenetres::AfficherAide(kSujetAideMaj, false); });
}

FrmOptMAJ::~FrmOptMAJ()
{
    // Cleared here so that Courant() is already null while the base destructors run; the test
    // leaves alone a dialog created after this one.
    if (g_courant == this) g_courant = nullptr;
}

// Calls come in pairs around a blocking update. The timer, slowed or quickened to one second here,
// is not put back by the false call: Fermer does that when the dialog closes.
void FrmOptMAJ::InitMajInt(bool actif)
{
    if (actif) {
        MiseAJourDialogue = true;
        CmdOp[0]->setEnabled(false);
        if (QTimer* t = GestionCarte::MinuterieFenetres()) t->setInterval(1000);
        ProgressBar1->setValue(0);
        ProgressBar1->show();
    } else {
        ProgressBar1->hide();
        CmdOp[0]->setEnabled(true);
        MiseAJourDialogue = false;
    }
}

void FrmOptMAJ::MettreAJourEte()
{
    const QString question = T(4049) + QStringLiteral("\n\n") + T(1563);
    // The button's text serves as the box's title, without the ampersand that marks its shortcut
    // key.
    if (Messages::Afficher(question, CmdMaj[1]->text().remove(u'&'), Messages::Boutons::OuiNon) ==
        Messages::Reponse::Oui) {
        // The flag must be up before the update starts, or Cancel would close the dialog under the
        // running call.
        InitMajInt(true);
        S0A::VerifierBaseEte(true);
        NiveauxSaisie.NiveauSaisieCourant = 0;
        ZoneSlot[0].clear();
        InitMajInt(false);
    }
    // Reached whatever the answer, so the question is put once per opening of the dialog.
    CmdMaj[1]->setEnabled(false);
}

bool FrmOptMAJ::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == CmdOp[2] && e->type() == QEvent::MouseButtonPress) {
        const Qt::MouseButton bouton = static_cast<QMouseEvent*>(e)->button();
        if (bouton == Qt::LeftButton || bouton == Qt::RightButton)
            AideFenetres::AfficherAide(kSujetAideMaj, bouton == Qt::RightButton);
        // Consumes the press of any mouse button, so a middle click on Help does nothing.
        return true;
    }
    return QDialog::eventFilter(objet, e);
}

void FrmOptMAJ::reject()
{
    // While a download runs, Cancel asks it to stop and the dialog stays.
    if (MiseAJourDialogue) {
        FlagAbandon = true;
        return;
    }
    Fermer(true);
}

void FrmOptMAJ::closeEvent(QCloseEvent* e)
{
    if (MiseAJourDialogue) {
        FlagAbandon = true;
        // Ignoring the event is what keeps the window open.
        e->ignore();
        return;
    }
    Fermer(true);
    QDialog::closeEvent(e);
}

void FrmOptMAJ::Fermer(bool annule)
{
    DialogueAnnule = annule;
    // The chart windows' timer goes back to the animation's interval.
    if (QTimer* t = GestionCarte::MinuterieFenetres()) t->setInterval(std::max<int>(1, OptInt[50]) * 1000);
    CommandeOptions = 254;
    // The base version is called by name, because this class's own reject() would come back here
    // without end.
    QDialog::reject();
}

namespace MiseAJour {

// Each step falls through to the next only on failure, and an uninstalled hook counts as a
// failure. True means that one of the two pages opened; refusing either question gives false.
bool TelechargerMiseAJour()
{
    if (Messages::Afficher(T(8907), QString(), Messages::Boutons::OkAnnuler) != Messages::Reponse::Ok) return false;
    const QString page = AdressesWeb::kMiseAJour;
    if (ServicesDispatch.OuvrirPageWeb && ServicesDispatch.OuvrirPageWeb(page)) return true;
    // The release page did not open: the user is offered the manual page of the language, then
    // given its address when that one does not open either.
    ModeleOuiNon question;
    question.legende = T(4875);
    question.message = T(8480);
    question.texteOui = T(1076);
    question.nonVisible = false;
    question.texteAnnuler = T(1074);
    if (!ServicesDialogues.AfficherOuiNon || ServicesDialogues.AfficherOuiNon(question) == ReponseOuiNon::Annuler)
        return false;
    const QString manuelle = AdressesWeb::PageManuelle(LangueCourante);
    if (ServicesDispatch.OuvrirPageWeb && ServicesDispatch.OuvrirPageWeb(manuelle)) return true;
    Messages::Afficher(T(4590) + u' ' + manuelle);
    return false;
}

void Installer()
{
    // The earlier handler is copied before being replaced, so other form names still reach it;
    // with none installed they give true.
    auto precedent = ServicesDispatch.AfficherFormulaire;
    ServicesDispatch.AfficherFormulaire = [precedent](const QString& nom) {
        if (nom != QLatin1String("FrmOptMAJ")) return precedent ? precedent(nom) : true;
        FrmOptMAJ f(FenetreParenteDialogue());
        f.exec();
        return !DialogueAnnule;
    };
    ServicesRappel.TelechargerMiseAJour = [] { TelechargerMiseAJour(); };
    GestionCarte::ServicesFenetres.BarreMiseAJour = []() -> QProgressBar* {
        FrmOptMAJ* f = FrmOptMAJ::Courant();
        // The bar is handed out only while it is on screen, which InitMajInt controls; at rest the
        // caller gets null.
        return f && f->ProgressBar1->isVisible() ? f->ProgressBar1 : nullptr;
    };
}

}  // namespace MiseAJour
