/*
 * Sends an e-mail with an optional attached file, either through the user's own mail account or
 * through the desktop's mail program. Installer hooks EMail::EnvoyerParEmail into the dispatcher;
 * that function gathers the account from the settings and the password from the secret store, then
 * shows the FrmEMail dialog unless the sending is direct. The dialog checks the addresses as their
 * boxes lose the focus and again on OK, where it saves a changed account. The global
 * DialogueAnnule carries the dialog's outcome back to the sender, so the order in which it is set
 * matters. The sending itself is left to Courriel::EnvoyerMessage, or to xdg-email when a direct
 * sending has no complete account.
 */
#include "help/forms/FrmEMail.h"

#include "charts/DialoguesFichiers.h"
#include "core/Blowfish.h"
#include "core/CartesSlots.h"
#include "core/Commandes.h"
#include "core/DialoguesCommuns.h"
#include "core/Dossiers.h"
#include "core/forms/DialoguesCommuns.h"
#include "core/Messages.h"
#include "core/RegKeys.h"
#include "core/Ressources.h"
#include "help/Courriel.h"
#include "help/forms/InstallationAide.h"
#include "options/forms/AideDialoguesForms.h"
#include "panels/EtatPanneaux.h"
#include "shell/Attente.h"
#include "shell/EtatDispatch.h"
#include "shell/FichiersReglages.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <qt6keychain/keychain.h>

namespace {

constexpr int kSujetAideCourriel = 515;
// The service name under which passwords are written to and read from the secret store. Both jobs
// must use the same one: under another name, passwords already stored would no longer be found.
const QString kService = QStringLiteral("Velmor11");

using Ressources::T;

// An empty style sheet gives the box its normal look back, so a corrected address loses its orange
// background.
void Colorer(QLineEdit* boite, bool valide)
{
    boite->setStyleSheet(valide ? QString() : QStringLiteral("QLineEdit { background: rgb(255, 192, 128); }"));
}

}  // namespace

FrmEMail::FrmEMail(QWidget* parent) : QDialog(parent)
{
    // Held true until the end of the constructor so that the textChanged handler does not take the
    // building of the form for a change of account.
    ChargementForm = true;
    setObjectName(QStringLiteral("FrmEMail"));
    setWindowTitle(T(5420));
    setProperty("HelpContextID", kSujetAideCourriel);
    auto* grille = new QGridLayout(this);
    auto etiquette = [this](const QString& nom, const QString& texte) {
        auto* l = new QLabel(texte, this);
        l->setObjectName(nom);
        return l;
    };
    auto boite = [this](const QString& nom) {
        auto* b = new QLineEdit(this);
        b->setObjectName(nom);
        b->installEventFilter(this);
        return b;
    };
    ChkFrom = new QCheckBox(T(5416), this);
    ChkFrom->setObjectName(QStringLiteral("ChkFrom"));
    LibAdFrom = etiquette(QStringLiteral("LibAdFrom"), T(5417) + QStringLiteral(" ..@.."));
    EMailAdr[0] = boite(QStringLiteral("EMailAdr0"));
    LibSmtp = etiquette(QStringLiteral("LibSmtp"), T(5467));
    TxtSMTP = boite(QStringLiteral("TxtSMTP"));
    LibPass = etiquette(QStringLiteral("LibPass"), T(5418));
    TxtPass = boite(QStringLiteral("TxtPass"));
    TxtPass->setEchoMode(QLineEdit::Password);
    LibPort = etiquette(QStringLiteral("LibPort"), QStringLiteral("Port (25, 465, 587)"));
    TxtPort = boite(QStringLiteral("TxtPort"));
    ChkPass = new QCheckBox(T(5419), this);
    ChkPass->setObjectName(QStringLiteral("ChkPass"));
    LibAd = etiquette(QStringLiteral("LibAd"), T(5421) + QStringLiteral(" ..@.."));
    EMailAdr[1] = boite(QStringLiteral("EMailAdr1"));
    LibTi = etiquette(QStringLiteral("LibTi"), T(4093));
    Titre = boite(QStringLiteral("Titre"));
    LibTx = etiquette(QStringLiteral("LibTx"), T(5422));
    RTF1 = new QPlainTextEdit(this);
    RTF1->setObjectName(QStringLiteral("RTF1"));
    for (QLineEdit* b : {TxtSMTP, TxtPort}) b->setStyleSheet(QStringLiteral("QLineEdit { color: grey; }"));

    grille->addWidget(ChkFrom, 0, 0);
    grille->addWidget(LibAdFrom, 1, 0);
    grille->addWidget(LibSmtp, 1, 1);
    grille->addWidget(EMailAdr[0], 2, 0);
    grille->addWidget(TxtSMTP, 2, 1);
    grille->addWidget(LibPass, 3, 0);
    grille->addWidget(LibPort, 3, 1);
    grille->addWidget(TxtPass, 4, 0);
    grille->addWidget(TxtPort, 4, 1);
    grille->addWidget(ChkPass, 5, 0);
    grille->addWidget(LibAd, 6, 0);
    grille->addWidget(EMailAdr[1], 7, 0);
    grille->addWidget(LibTi, 8, 0);
    grille->addWidget(Titre, 9, 0);
    grille->addWidget(LibTx, 10, 0);
    grille->addWidget(RTF1, 11, 0, 3, 1);
    auto* boutons = new QVBoxLayout;
    boutons->addStretch();
    // From top to bottom: Help, Cancel, OK (the shared captions of the dialogs).
    static const int32_t kTextes[3] = {1076, 1074, 1201};
    // Built from the last index down because the layout adds downwards: Help (2) comes out on top
    // and OK (0) at the bottom.
    for (int i = 2; i >= 0; --i) {
        CmdOp[i] = new QPushButton(T(kTextes[i]), this);
        CmdOp[i]->setObjectName(QStringLiteral("CmdOP(%1)").arg(i));
        // Without this, a push button in a dialog becomes the default one when it gets the focus;
        // here Enter stays with OK.
        CmdOp[i]->setAutoDefault(false);
        boutons->addWidget(CmdOp[i]);
    }
    CmdOp[0]->setDefault(true);
    grille->addLayout(boutons, 11, 1, 3, 1);
    // The divisions are exact and give a minimum of 571 by 477 pixels.
    setMinimumSize(8565 / 15, 7155 / 15);
    GestionOptionsFenetres::CentrerDialogue(this);

    connect(ChkFrom, &QCheckBox::toggled, this, [this] {
        FromEnabled();
        SmtpEnabled();
    });
    connect(ChkPass, &QCheckBox::toggled, this,
            [this](bool clair) { TxtPass->setEchoMode(clair ? QLineEdit::Normal : QLineEdit::Password); });
    // textChanged also fires for setText, so the values EnvoyerParEmail puts in after construction
    // raise m_modifie too when they differ from the empty boxes.
    for (QLineEdit* b : {EMailAdr[0], TxtPass})
        connect(b, &QLineEdit::textChanged, this, [this] {
            if (!ChargementForm) m_modifie = true;
        });
    // textEdited fires for typing and not for setText, so an empty subject set by EnvoyerParEmail
    // gives no message; the warning comes when the user clears the box.
    connect(Titre, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!t.isEmpty()) return;
        Messages::Afficher(T(5424));
        Titre->setFocus();
    });
    connect(CmdOp[0], &QPushButton::clicked, this, &FrmEMail::Valider);
    connect(CmdOp[1], &QPushButton::clicked, this, &FrmEMail::reject);
    // Help is handled in eventFilter rather than through clicked, because the help call needs to
    // know which mouse button was pressed.
    CmdOp[2]->installEventFilter(this);
    m_modifie = false;
    DialogueAnnule = false;
    ChargementForm = false;
}

// EnvoyerParEmail reads DialogueAnnule, not the result of exec(), so the flag has to be set before
// the dialog closes.
void FrmEMail::reject()
{
    // The window's close box and Escape are Cancel.
    DialogueAnnule = true;
    QDialog::reject();
}

// The sender's address and password can be edited while ChkFrom is ticked; otherwise they are
// shown but locked.
void FrmEMail::FromEnabled()
{
    const bool ouvert = ChkFrom->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{EMailAdr[0], TxtPass, LibAdFrom, LibPass, ChkPass})
        w->setEnabled(ouvert);
}

void FrmEMail::SmtpEnabled()
{
    const bool ouvert = ChkFrom->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{LibSmtp, TxtSMTP, LibPort, TxtPort}) w->setEnabled(ouvert);
}

// toggled is not emitted when setChecked leaves the box as it was, for instance unticked with a
// complete account, so the enabled states are set here once more.
void FrmEMail::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FromEnabled();
    SmtpEnabled();
}

// Checks the address box 0 (sender) or 1 (recipient) when it loses the focus. An empty box is
// accepted here. A valid sender address also fills in the port and, when its provider is known,
// the server. False means the address was refused: the box is coloured, a message shown and the
// focus given back.
bool FrmEMail::QuitterAdresse(int index)
{
    QLineEdit* boite = EMailAdr[index];
    const QString adresse = boite->text().trimmed();
    if (adresse.isEmpty()) {
        Colorer(boite, true);
        return true;
    }
    if (Courriel::AdresseValide(adresse)) {
        Colorer(boite, true);
        if (index == 0) {
            TxtPort->setText(QString::number(Courriel::PortSmtp(adresse)));
            const QString serveur = Courriel::ServeurSmtp(adresse);
            // "?" is the answer for a provider that is not known: the server box then keeps what
            // it holds, although the port has already been replaced.
            if (serveur != u"?") TxtSMTP->setText(serveur);
            else SmtpEnabled();
        }
        return true;
    }
    // A box that is no longer visible can still lose the focus, as when the dialog closes; no
    // message must come up then.
    if (!boite->isVisible()) return true;
    Colorer(boite, false);
    Messages::Afficher(T(5414));
    boite->setFocus();
    return false;
}

bool FrmEMail::eventFilter(QObject* objet, QEvent* e)
{
    // The event still goes on to the base class, so the text box finishes its own handling of the
    // lost focus.
    if (e->type() == QEvent::FocusOut) {
        if (objet == EMailAdr[0]) QuitterAdresse(0);
        else if (objet == EMailAdr[1]) QuitterAdresse(1);
    } else if (objet == CmdOp[2] && e->type() == QEvent::MouseButtonPress) {
        const bool droit = static_cast<QMouseEvent*>(e)->button() == Qt::RightButton;
        AideFenetres::AfficherAide(kSujetAideCourriel, droit);
        // The press stops here, so the button does not go on to act on it itself.
        return true;
    }
    return QDialog::eventFilter(objet, e);
}

// OK checks first, saves next and closes last: a return before accept() leaves the dialog open
// with nothing written. The server is required, while an empty address passes here and
// EnvoyerParEmail gives up later if it is the sender's.
void FrmEMail::Valider()
{
    if (TxtSMTP->text().trimmed().isEmpty()) {
        Messages::Afficher(T(5423));
        SmtpEnabled();
        // The server box is locked while ChkFrom is unticked, and a disabled box cannot take the
        // focus.
        if (TxtSMTP->isVisible() && TxtSMTP->isEnabled()) TxtSMTP->setFocus();
        return;
    }
    // An address the user did not leave is checked here: nothing is sent to a malformed one.
    for (QLineEdit* boite : EMailAdr) {
        const QString adresse = boite->text().trimmed();
        if (adresse.isEmpty() || Courriel::AdresseValide(adresse)) continue;
        Colorer(boite, false);
        Messages::Afficher(T(5414));
        boite->setFocus();
        return;
    }
    if (m_modifie) {
        EMail::EcrireCompte({EMailAdr[0]->text().trimmed(), TxtSMTP->text().trimmed(), TxtPort->text().trimmed()});
        QString raison;
        // The store's answer does not hold up the dialog: EnvoyerParEmail takes the password for
        // this sending from the box, not from the store.
        if (EMail::Coffre.Ecrire)
            EMail::Coffre.Ecrire(EMailAdr[0]->text().trimmed(), TxtPass->text().trimmed(), raison);
        m_modifie = false;
    }
    DialogueAnnule = false;
    QDialog::accept();
}

namespace EMail {

namespace {

// The secret store's answer, waited for in a local event loop (the jobs are asynchronous).
QString LireSecret(const QString& compte)
{
    if (compte.isEmpty()) return QString();
    QKeychain::ReadPasswordJob job(kService);
    // The job lives on the stack; with auto-delete left on, it would delete itself after finishing
    // and be destroyed twice.
    job.setAutoDelete(false);
    job.setKey(compte);
    QEventLoop boucle;
    QObject::connect(&job, &QKeychain::Job::finished, &boucle, &QEventLoop::quit);
    job.start();
    boucle.exec();
    // A missing entry and a failing store both give an empty text, which callers treat as no
    // password.
    return job.error() == QKeychain::NoError ? job.textData() : QString();
}

// Writes the password under the account's address and waits as LireSecret does. SansCoffre (no
// usable store on this system) is kept apart from Echec because EnvoyerParEmail drops the old
// password for the first and keeps it for the second. `raison` is filled for an error reported by
// the job, not for an empty account.
EcritureCoffre EcrireSecret(const QString& compte, const QString& motDePasse, QString& raison)
{
    if (compte.isEmpty()) return EcritureCoffre::Echec;
    QKeychain::WritePasswordJob job(kService);
    job.setAutoDelete(false);
    job.setKey(compte);
    job.setTextData(motDePasse);
    QEventLoop boucle;
    QObject::connect(&job, &QKeychain::Job::finished, &boucle, &QEventLoop::quit);
    job.start();
    boucle.exec();
    switch (job.error()) {
    case QKeychain::NoError: return EcritureCoffre::Ecrit;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented: return EcritureCoffre::SansCoffre;
    default: raison = job.errorString(); return EcritureCoffre::Echec;
    }
}

QString LireInstal(const QString& nom)
{
    return RegKeys::LireRegistre(RegKeys::Racine::HKEY_CURRENT_USER, RegKeys::kCleInstal, nom).trimmed();
}

}  // namespace

// The password is not part of the account read here; it comes from the secret store, under the
// address as key.
Compte LireCompte() {
    return {LireInstal(QStringLiteral("Mail1")), LireInstal(QStringLiteral("Smtp1")),
            LireInstal(QStringLiteral("Port1"))};
}

void EcrireCompte(const Compte& c)
{
    using RegKeys::EcrireRegistre;
    const auto r = RegKeys::Racine::HKEY_CURRENT_USER;
    EcrireRegistre(r, RegKeys::kCleInstal, QStringLiteral("Mail1"), c.adresse);
    EcrireRegistre(r, RegKeys::kCleInstal, QStringLiteral("Smtp1"), c.serveur);
    EcrireRegistre(r, RegKeys::kCleInstal, QStringLiteral("Port1"), c.port);
}

// Hands the message to the desktop's mail program. True means that the program was started, not
// that the message was sent.
bool EnvoyerParBureau(const QString& chemin, const QString& destinataire, const QString& sujet, const QString& message)
{
    QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--subject"), sujet.simplified(),
                          QStringLiteral("--body"), message};
    if (QFileInfo(chemin).isFile()) {
        // The folder name is joined as plain text, so DossierTemp must end with a separator; the
        // fallback adds its own, "/tmp" giving "/tmp/courriel/".
        const QString dossier =
            (DossierTemp.isEmpty() ? QDir::tempPath() + u'/' : DossierTemp) + QStringLiteral("courriel/");
        QDir().mkpath(dossier);
        const QString copie = dossier + Courriel::NomPieceJointe(QFileInfo(chemin).fileName());
        // QFile::copy does not overwrite, so a copy left by an earlier message under the same name
        // has to go first.
        QFile::remove(copie);
        if (QFile::copy(chemin, copie)) arguments << QStringLiteral("--attach") << copie;
    }
    // A recipient that is empty or malformed is left out, and the mail program opens without one.
    if (Courriel::AdresseValide(destinataire)) arguments << destinataire;
    // Arguments go to the program as they are: no shell reads them.
    if (QProcess::startDetached(QStringLiteral("xdg-email"), arguments)) return true;
    Messages::Afficher(T(5380));
    return false;
}

// Runs a whole sending: size warning, account and password, dialog unless `direct`, then the
// message itself. `message` goes both ways: it fills the dialog and takes back the text edited
// there, even when the dialog is cancelled, since the boxes are read before that test.
void EnvoyerParEmail(const QString& chemin, QString& message, bool direct)
{
    const QFileInfo fichier(chemin);
    if (fichier.isFile() && fichier.size() > Courriel::kTailleAvertissement) {
        if (Messages::Afficher(T(5473), QStringLiteral("Olvanta-PC"), Messages::Boutons::OkAnnuler) ==
            Messages::Reponse::Annuler) {
            DialogueAnnule = false;
            return;
        }
    }
    QString sujet = AS::NettoyerNomFichier(NomSlot[0].trimmed());
    QString destinataire = Fichiers[111].trimmed();
    Compte compte = LireCompte();
    QString motDePasse = Coffre.Lire ? Coffre.Lire(compte.adresse) : QString();
    // An older version kept the password enciphered in the settings: it moves to the secret store
    // once, and leaves the settings when the store has taken it. A system without a store keeps it
    // no longer either (the user types it in the dialog); a store that refuses it is reported, and
    // the move is tried again at the next e-mail.
    const QString ancien = LireInstal(QStringLiteral("Pass1"));
    if (!ancien.isEmpty()) {
        // The store's password wins; the old one is deciphered when the store gave nothing.
        if (motDePasse.isEmpty()) motDePasse = Blowfish::ChiffrerTexteHex(false, ancien).trimmed();
        // The address is the key in the store, so without one the old password stays in the
        // settings until an account exists.
        if (!motDePasse.isEmpty() && !compte.adresse.isEmpty() && Coffre.Ecrire) {
            QString raison;
            switch (Coffre.Ecrire(compte.adresse, motDePasse, raison)) {
            case EcritureCoffre::Ecrit: RegKeys::SupprimerValeur(RegKeys::kCleInstal, QStringLiteral("Pass1")); break;
            case EcritureCoffre::SansCoffre:
                RegKeys::SupprimerValeur(RegKeys::kCleInstal, QStringLiteral("Pass1"));
                Messages::Afficher(T(7873));
                break;
            case EcritureCoffre::Echec:
                Messages::Afficher(Ressources::TexteParametres(7874, {QStringLiteral("|1"), raison}));
                break;
            }
        }
    }

    if (direct && (compte.adresse.isEmpty() || compte.serveur.isEmpty())) {
        // No account of the user's own: the message goes to the desktop's mail program, which
        // sends it itself (its copy of the file stays in the temporary folder for it).
        DialogueAnnule = !EnvoyerParBureau(chemin, destinataire, sujet, message);
        return;
    }
    if (direct) {
        DialogueAnnule = false;
    } else {
        FrmEMail d(FenetreParenteDialogue());
        d.EMailAdr[0]->setText(compte.adresse);
        d.TxtPass->setText(motDePasse);
        d.TxtSMTP->setText(compte.serveur);
        d.TxtPort->setText(compte.port);
        // The account boxes open unlocked when the address or the password is missing, and locked
        // when both are known.
        d.ChkFrom->setChecked(compte.adresse.isEmpty() || motDePasse.isEmpty());
        d.EMailAdr[1]->setText(destinataire);
        d.Titre->setText(sujet);
        d.RTF1->setPlainText(message);
        // Must come after the constructor, which clears the flag. Valider clears it again on OK,
        // so a dialog closed in another way counts as cancelled.
        DialogueAnnule = true;
        d.exec();
        compte = {d.EMailAdr[0]->text().trimmed(), d.TxtSMTP->text().trimmed(), d.TxtPort->text().trimmed()};
        motDePasse = d.TxtPass->text().trimmed();
        destinataire = d.EMailAdr[1]->text().trimmed();
        sujet = d.Titre->text();
        message = d.RTF1->toPlainText();
        if (DialogueAnnule) return;
    }
    // Also covers a direct sending whose account has an address and a server but no password: it
    // stops here without a dialog.
    DialogueAnnule = compte.serveur == u"?" || motDePasse.isEmpty() || compte.adresse.isEmpty();
    if (DialogueAnnule) return;

    // The message carries a copy of the file made for it, under a clean name; that copy alone
    // is removed afterwards (the caller's file, and any other, is left alone).
    QTemporaryDir copie(
        QDir(DossierTemp.isEmpty() ? QDir::tempPath() : DossierTemp).filePath(QStringLiteral("courriel-XXXXXX")));
    // Stays empty, for a message without attachment, when there is no file or its copy failed. The
    // temporary folder is removed when `copie` goes out of scope, which is after EnvoyerMessage
    // has returned.
    QString piece;
    if (fichier.isFile() && copie.isValid()) {
        piece = copie.filePath(Courriel::NomPieceJointe(fichier.fileName()));
        if (!QFile::copy(chemin, piece)) piece.clear();
    }
    Courriel::Envoi envoi;
    envoi.expediteur = compte.adresse;
    envoi.motDePasse = motDePasse;
    envoi.destinataire = destinataire;
    envoi.sujet = sujet.simplified();
    envoi.corps = message;
    envoi.pieceJointe = piece;
    envoi.serveur = compte.serveur;
    envoi.port = Courriel::PortDepuisTexte(compte.port);
    envoi.autorites = AutoritesSupplementaires;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    AS::GestionAttente(-1, false);
    // The busy window only tells the user to wait: the sending cannot be stopped.
    if (ServicesDialogues.MettreAJourAttente) ServicesDialogues.MettreAJourAttente(QString(), T(5472), -1.0);
    const Courriel::Resultat r = Courriel::EnvoyerMessage(envoi);
    // Closes the wait begun with -1 above; the override cursors form a stack, so the one set
    // before the sending has to be taken off on success and on failure alike.
    AS::GestionAttente(0, false);
    QApplication::restoreOverrideCursor();
    if (r.code == 0) {
        // The recipient is remembered after a successful sending and proposed again the next time,
        // where Fichiers[111] is read.
        Fichiers[111] = destinataire;
        A2::LireEcrireFichiers(true);
        Messages::Afficher(T(5379));
    } else {
        // Code 1 shows the general failure message alone; other errors show their description
        // first.
        if (r.code != 1) Messages::Afficher(QStringLiteral("Mail Error: ") + r.description);
        Messages::Afficher(T(5380) + u'\n' + compte.adresse);
    }
}

void Installer()
{
    // Functions already put in Coffre are kept, so another store can be set before this call.
    if (!Coffre.Lire) Coffre.Lire = &LireSecret;
    if (!Coffre.Ecrire) Coffre.Ecrire = &EcrireSecret;
    ServicesDispatch.EnvoyerParEmail = [](const QString& chemin, const QString& message) {
        // The dispatcher passes a constant text while EnvoyerParEmail needs one it can change;
        // edits made in the dialog therefore do not go back to the dispatcher's caller.
        QString m = message;
        EnvoyerParEmail(chemin, m, Metro::ExecutionDirecte);
    };
    QString erreur;
    // When the provider table cannot be loaded, an empty one is set and the start goes on; the
    // error text is not shown.
    if (!Courriel::ChargerFournisseurs(DossierProgramme + QStringLiteral("FournisseursSmtp.tsv"), &erreur))
        Courriel::DefinirFournisseurs({});
}

}  // namespace EMail
