/*
 * Decides through a lock file whether this process is the first copy, and gives the first copy a
 * local socket on which later starts leave their command line. The lock alone settles who is
 * first; the socket only carries messages. CederALaPremiereCopie ties the two together: it tries
 * Acquerir and, when that fails, calls Envoyer on the same channel name.
 */
#include "shell/InstanceUnique.h"

#include "core/Messages.h"
#include "core/Ressources.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <unistd.h>

namespace {
constexpr qint64 kTailleMaxMessage = 32 * 1024;
}

InstanceUnique::InstanceUnique(const QString& nom, QObject* parent) : QObject(parent), m_nom(nom) {}

InstanceUnique::~InstanceUnique()
{
    if (m_serveur) m_serveur->close();
}

QString InstanceUnique::NomProgramme() { return QStringLiteral("Velmor11-%1").arg(::getuid()); }

QString InstanceUnique::CheminVerrou(const QString& nom)
{
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dossier.isEmpty()) dossier = QDir::tempPath();
    return dossier + u'/' + nom + QStringLiteral(".lock");
}

bool InstanceUnique::Acquerir()
{
    // A repeated call keeps the lock and the server already held.
    if (m_premier) return true;
    m_verrou = std::make_unique<QLockFile>(CheminVerrou(m_nom));
    // A lock left by a copy that died is taken over (QLockFile checks the process).
    m_verrou->setStaleLockTime(0);
    // A zero wait makes a second start learn at once that the lock is taken.
    if (!m_verrou->tryLock(0)) return false;
    m_serveur = new QLocalServer(this);
    m_serveur->setSocketOptions(QLocalServer::UserAccessOption);
    // The lock is ours: a socket left by a copy that died is stale.
    QLocalServer::removeServer(m_nom);
    if (!m_serveur->listen(m_nom)) return m_premier = true;   // first copy, without the channel
    connect(m_serveur, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = m_serveur->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                // Data may arrive in pieces, so nothing is read before a whole line is there; a
                // sender that passes the limit without a line end is cut off.
                if (!s->canReadLine()) {
                    if (s->bytesAvailable() > kTailleMaxMessage) s->abort();
                    return;
                }
                const QByteArray ligne = s->readLine(kTailleMaxMessage).trimmed();
                s->disconnectFromServer();
                emit MessageRecu(QString::fromUtf8(ligne));
            });
        }
    });
    m_premier = true;
    return true;
}

bool InstanceUnique::CederALaPremiereCopie(int32_t codeDemarrage, const QString& ligneCommande,
                                           const std::function<void()>& retitrer)
{
    // Start code 954 is tested first, so such a copy never tries the lock and opens no channel.
    if (codeDemarrage == 954 || Acquerir()) return false;
    Messages::Afficher(Ressources::Texte(1206));
    if (retitrer) retitrer();
    Envoyer(m_nom, ligneCommande);
    return true;
}

bool InstanceUnique::Envoyer(const QString& nom, const QString& message, int attenteMs)
{
    QLocalSocket s;
    s.connectToServer(nom);
    if (!s.waitForConnected(attenteMs)) return false;
    // One byte is kept for the final line end, and inner line ends become spaces, because the
    // receiver reads a single line.
    QByteArray octets = message.toUtf8().left(kTailleMaxMessage - 1);
    octets.replace('\n', ' ');
    s.write(octets + '\n');
    if (!s.waitForBytesWritten(attenteMs)) return false;
    s.waitForDisconnected(attenteMs);
    return true;
}
