#pragma once
// Folders where a save fails, for the tests of the writers of user files.
//
// DossierLectureSeule: a folder nothing can be written into once protect() has run. As root
// (who writes through any permission) it is a small tmpfs mounted here and remounted read-only;
// otherwise a folder of mode 0555.
// DossierPlein: a folder on a small device that fills up while a file is written, so that the
// write fails half-way. As root it is a small tmpfs filled with a padding file up to `libre`
// bytes from full (the disk is then really full); otherwise the process's file-size limit is
// lowered to `libre` bytes for the time of the write (every file write past it fails).
// When neither can be made, ready() is false and reason() says why: the test skips.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace essai_echec {

inline bool MonterTmpfs(const QString& dossier, qint64 taille)
{
    const QByteArray options = "size=" + QByteArray::number(taille) + ",mode=0755";
    return ::mount("tmpfs", QFile::encodeName(dossier).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                   options.constData()) == 0;
}

class DossierLectureSeule {
public:
    DossierLectureSeule()
    {
        if (!m_temp.isValid()) {
            m_raison = QStringLiteral("no temporary folder");
            return;
        }
        m_chemin = m_temp.path() + QStringLiteral("/ro");
        QDir().mkpath(m_chemin);
        if (::geteuid() == 0) {
            m_monte = MonterTmpfs(m_chemin, 1 << 20);
            if (!m_monte) m_raison = QStringLiteral("root, but tmpfs cannot be mounted here");
        }
        m_pret = m_raison.isEmpty();
    }
    ~DossierLectureSeule()
    {
        if (m_monte) ::umount2(QFile::encodeName(m_chemin).constData(), MNT_DETACH);
        else ::chmod(QFile::encodeName(m_chemin).constData(), 0755);
    }
    // The folder is read-only from here on (its files stay readable).
    bool protect()
    {
        const QByteArray c = QFile::encodeName(m_chemin);
        if (m_monte) return ::mount(nullptr, c.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
        return ::chmod(c.constData(), 0555) == 0;
    }
    bool ready() const { return m_pret; }
    QString reason() const { return m_raison; }
    QString path() const { return m_chemin + u'/'; }

private:
    QTemporaryDir m_temp;
    QString m_chemin, m_raison;
    bool m_monte = false, m_pret = false;
};

class DossierPlein {
public:
    explicit DossierPlein(qint64 taille = 256 * 1024)
    {
        if (!m_temp.isValid()) {
            m_raison = QStringLiteral("no temporary folder");
            return;
        }
        m_chemin = m_temp.path() + QStringLiteral("/plein");
        QDir().mkpath(m_chemin);
        if (::geteuid() == 0) {
            m_monte = MonterTmpfs(m_chemin, taille);
            if (!m_monte) m_raison = QStringLiteral("root, but tmpfs cannot be mounted here");
        }
        m_pret = m_raison.isEmpty();
    }
    ~DossierPlein()
    {
        relacher();
        if (m_monte) ::umount2(QFile::encodeName(m_chemin).constData(), MNT_DETACH);
    }
    // From here on, at most about `libre` more bytes can be written (whole pages on a tmpfs).
    bool fill(qint64 libre)
    {
        if (!m_monte) {
            ::getrlimit(RLIMIT_FSIZE, &m_limite);
            m_signal = std::signal(SIGXFSZ, SIG_IGN);
            rlimit r = m_limite;
            r.rlim_cur = static_cast<rlim_t>(libre);
            m_limite_posee = ::setrlimit(RLIMIT_FSIZE, &r) == 0;
            return m_limite_posee;
        }
        struct statvfs s{};
        if (::statvfs(QFile::encodeName(m_chemin).constData(), &s) != 0) return false;
        const qint64 disponible = static_cast<qint64>(s.f_bavail) * static_cast<qint64>(s.f_frsize);
        const qint64 bourrage = disponible - libre;
        if (bourrage <= 0) return true;
        QFile f(m_chemin + QStringLiteral("/.bourrage"));
        if (!f.open(QIODevice::WriteOnly)) return false;
        const QByteArray bloc(4096, '\0');
        for (qint64 n = 0; n < bourrage; n += bloc.size())
            if (f.write(bloc.constData(), std::min<qint64>(bloc.size(), bourrage - n)) <= 0) break;
        f.close();
        return true;
    }
    // Ends the file-size limit (tmpfs: nothing to do; the padding stays).
    void relacher()
    {
        if (m_limite_posee) {
            ::setrlimit(RLIMIT_FSIZE, &m_limite);
            std::signal(SIGXFSZ, m_signal);
            m_limite_posee = false;
        }
    }
    bool ready() const { return m_pret; }
    bool realDevice() const { return m_monte; }
    QString reason() const { return m_raison; }
    QString path() const { return m_chemin + u'/'; }

private:
    QTemporaryDir m_temp;
    QString m_chemin, m_raison;
    bool m_monte = false, m_pret = false, m_limite_posee = false;
    rlimit m_limite{};
    void (*m_signal)(int) = SIG_DFL;
};

}  // namespace essai_echec
