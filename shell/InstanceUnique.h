#pragma once
// One running copy of the program per user. The first copy holds a lock file and listens on a
// local socket; a second start finds the lock held, sends its command line (a chart file to
// open, or nothing) to the first copy, which comes to the front, and ends. Start code 954 lets a
// second copy run (the start-up then does not ask).
//
// The channel's name is private to the user (the lock lives in the user's runtime or temporary
// folder, the socket is made for the user only); a message is one line of UTF-8 of at most 32 KiB,
// and only the first copy reads it.

#include <QLockFile>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QLocalServer;

class InstanceUnique : public QObject {
    Q_OBJECT
public:
    // `nom`: the channel's name (the program's, plus the user's id).
    explicit InstanceUnique(const QString& nom, QObject* parent = nullptr);
    ~InstanceUnique() override;
    // True when this process is the first copy: the lock is taken and the socket listens.
    bool Acquerir();
    bool EstPremier() const { return m_premier; }
    // Sends a message to the first copy; true when it was delivered.
    static bool Envoyer(const QString& nom, const QString& message, int attenteMs = 2000);
    // The channel's name for this program and user.
    static QString NomProgramme();
    // The start-up's duplicate-instance test. Unless start code 954 lets a second copy run, a
    // start that cannot take the lock shows text 1206, is retitled by `retitrer`
    // ("... duplicate instance."), hands its command line to the first copy, which comes to the
    // front, and must end: true then.
    bool CederALaPremiereCopie(int32_t codeDemarrage, const QString& ligneCommande,
                               const std::function<void()>& retitrer);
    static QString CheminVerrou(const QString& nom);

signals:
    void MessageRecu(const QString& message);

private:
    QString m_nom;
    std::unique_ptr<QLockFile> m_verrou;
    QLocalServer* m_serveur = nullptr;
    bool m_premier = false;
};
