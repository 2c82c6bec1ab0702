#pragma once
// The e-mail dialog and the sending of a result: the sender's account (its password in the
// desktop's secret store), the server and port, the recipient, the title and the message; the
// attachment travels as a copy made for the message, and only that copy is removed.

#include <QDialog>
#include <QString>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class FrmEMail : public QDialog {
    Q_OBJECT
public:
    explicit FrmEMail(QWidget* parent = nullptr);

    // The sender's fields are open when "Change the sender's address" is checked; the server's
    // and port's likewise.
    void FromEnabled();
    void SmtpEnabled();
    // True when the sender's address or the password changed since the dialog was filled.
    bool Modifie() const { return m_modifie; }
    void DefinirModifie(bool m) { m_modifie = m; }

    QCheckBox* ChkFrom = nullptr;
    QLabel* LibAdFrom = nullptr;
    QLineEdit* EMailAdr[2]{};
    QLabel* LibSmtp = nullptr;
    QLineEdit* TxtSMTP = nullptr;
    QLabel* LibPass = nullptr;
    QLineEdit* TxtPass = nullptr;
    QLabel* LibPort = nullptr;
    QLineEdit* TxtPort = nullptr;
    QCheckBox* ChkPass = nullptr;
    QLabel* LibAd = nullptr;
    QLabel* LibTi = nullptr;
    QLineEdit* Titre = nullptr;
    QLabel* LibTx = nullptr;
    QPlainTextEdit* RTF1 = nullptr;
    QPushButton* CmdOp[3]{};

    bool ChargementForm = false;

    void reject() override;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // Leaving an address box: a valid sender's address proposes its server and port; an invalid
    // address is marked and the focus comes back to it. True when the box may be left.
    bool QuitterAdresse(int index);
    void Valider();
    bool m_modifie = false;
};

namespace EMail {

// Where the sender's password is kept: the desktop's secret store (the program installs it);
// never the settings file. Lire gives "" when nothing is kept or the store is not reachable.
// Ecrire says whether the store took the password, whether the system has no store at all, or
// why the store refused it (`raison`).
enum class EcritureCoffre { Ecrit, SansCoffre, Echec };
struct CoffreType {
    std::function<QString(const QString& compte)> Lire;
    std::function<EcritureCoffre(const QString& compte, const QString& motDePasse, QString& raison)> Ecrire;
};
inline CoffreType Coffre;

// The settings of the sender's account (the password aside).
struct Compte {
    QString adresse, serveur, port;
};
Compte LireCompte();
void EcrireCompte(const Compte& c);

// Sends the file `chemin` (written by the caller) as the attachment of an e-mail. `direct`: with
// the stored settings, without the dialog (with none stored, through the desktop's mail program). `message`: the body
// offered, and on return the body as the user left it.
void EnvoyerParEmail(const QString& chemin, QString& message, bool direct);

// The desktop's mail program (xdg-email) with the message, a copy of the file attached and the
// recipient when it is valid: the road of a user with no account of their own. True when started.
bool EnvoyerParBureau(const QString& chemin, const QString& destinataire, const QString& sujet, const QString& message);

// Certificates trusted besides the system's (tests give their own authority).
inline QString AutoritesSupplementaires;

// Installs the e-mail of the command layer and the secret store.
void Installer();

}  // namespace EMail
