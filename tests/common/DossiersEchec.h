#pragma once
// Folders where a save fails, for the tests of the writers of user files. Each folder is made by
// the first means that works on the machine running the tests (root or not, in a container or
// not); every means is tried on a scratch folder with a trial write before it is chosen. When
// none works, ready() is false and reason() says why: the test skips, and scripts/test.sh lists
// the skipped tests with their reasons at the end of the run.
//
// DossierLectureSeule: a folder nothing can be written into from protect() to relacher(), nor into
// the folders made in it before. Means, in order:
//   Tmpfs        a small tmpfs mounted on it and remounted read-only (CAP_SYS_ADMIN)   EROFS
//   Immuable     the immutable attribute of the folder, FS_IOC_SETFLAGS
//                (CAP_LINUX_IMMUTABLE, a file system that keeps the attribute)         EPERM
//   Droits       mode 0555 (a user without CAP_DAC_OVERRIDE: not root)                 EACCES
//   DroitsNobody mode 0555 and the file-system uid of the calling thread set to nobody
//                with setfsuid (CAP_SETUID: root in a container that has neither of
//                the first two capabilities); its parent folder is opened to others     EACCES
// DossierPlein: a folder where a write fails half-way once fill() has run, until relacher().
//   Tmpfs        a small tmpfs filled with a padding file up to `libre` bytes from full
//                (CAP_SYS_ADMIN): the device is really full                           ENOSPC
//   LimiteTaille the process's file-size limit (RLIMIT_FSIZE, SIGXFSZ ignored) lowered to
//                `libre` bytes: every file stops at `libre` bytes, whatever the device EFBIG
// A test can start the chain at a later means (to run its case with each means the machine has).
// erreurEcriture() and erreurSysteme() give the system's reason a refused save gets, worded as
// QSaveFile words it.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/fsuid.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace essai_echec {

// errno of the creation of a file in `dossier`; 0 when it could be created (it is removed again).
inline int EssaiCreation(const QByteArray& dossier)
{
    const QByteArray f = dossier + "/.essai-ecriture";
    const int fd = ::open(f.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) return errno;
    ::close(fd);
    ::unlink(f.constData());
    return 0;
}

inline bool MonterTmpfs(const QByteArray& dossier, qint64 taille)
{
    const QByteArray options = "size=" + QByteArray::number(taille) + ",mode=0755";
    return ::mount("tmpfs", dossier.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0;
}

inline bool RemonterTmpfs(const QByteArray& dossier, bool lectureSeule)
{
    return ::mount(nullptr, dossier.constData(), nullptr, MS_REMOUNT | (lectureSeule ? MS_RDONLY : 0), nullptr) == 0;
}

inline bool PoserImmuable(const QByteArray& dossier, bool immuable)
{
    const int fd = ::open(dossier.constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int attributs = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &attributs) == 0;
    if (ok) {
        attributs = immuable ? attributs | FS_IMMUTABLE_FL : attributs & ~FS_IMMUTABLE_FL;
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &attributs) == 0;
    }
    ::close(fd);
    return ok;
}

// The file-system uid of the calling thread; true when it took the value asked (setfsuid itself
// reports no error: the uid is read back).
inline bool PoserFsuid(uid_t uid)
{
    ::setfsuid(uid);
    if (static_cast<uid_t>(::setfsuid(static_cast<uid_t>(-1))) == uid) return true;
    errno = EPERM;
    return false;
}

inline constexpr uid_t kNobody = 65534;

class DossierLectureSeule {
public:
    enum class Moyen { Tmpfs, Immuable, Droits, DroitsNobody, Aucun };

    // The folder is named `nom` inside a temporary folder of its own (parent()).
    explicit DossierLectureSeule(Moyen premier = Moyen::Tmpfs, const QString& nom = QStringLiteral("ro"))
    {
        if (!m_temp.isValid()) {
            m_raison = QStringLiteral("no temporary folder");
            return;
        }
        m_chemin = m_temp.path() + u'/' + nom;
        QDir().mkpath(m_chemin);
        QStringList echecs;
        for (Moyen m : {Moyen::Tmpfs, Moyen::Immuable, Moyen::Droits, Moyen::DroitsNobody}) {
            if (m < premier) continue;
            const QString echec = Essayer(m);
            if (echec.isEmpty()) {
                m_moyen = m;
                break;
            }
            echecs << echec;
        }
        if (m_moyen == Moyen::Aucun)
            m_raison = QStringLiteral("no read-only folder can be made here: ") + echecs.join(QStringLiteral("; "));
    }
    ~DossierLectureSeule()
    {
        relacher();
        if (m_moyen == Moyen::Tmpfs) ::umount2(Chemin().constData(), MNT_DETACH);
    }
    DossierLectureSeule(const DossierLectureSeule&) = delete;
    DossierLectureSeule& operator=(const DossierLectureSeule&) = delete;

    // The folder is read-only from here on (its files stay readable); true once a trial write
    // into it is refused.
    bool protect()
    {
        if (!ready()) return false;
        const bool ok = Proteger(Chemin(), true);
        m_protege = true;   // whatever was applied is taken back
        return ok && EssaiCreation(Chemin()) == ErrnoAttendu();
    }
    // The folder can be written into again (and the thread's file-system uid is root's again).
    void relacher()
    {
        if (!m_protege) return;
        Proteger(Chemin(), false);
        m_protege = false;
    }
    bool ready() const { return m_moyen != Moyen::Aucun; }
    QString reason() const { return m_raison; }
    QString path() const { return m_chemin + u'/'; }
    QString parent() const { return m_temp.path() + u'/'; }
    Moyen moyen() const { return m_moyen; }
    QString nomMoyen() const
    {
        switch (m_moyen) {
        case Moyen::Tmpfs: return QStringLiteral("read-only tmpfs");
        case Moyen::Immuable: return QStringLiteral("immutable folder");
        case Moyen::Droits: return QStringLiteral("mode 0555");
        case Moyen::DroitsNobody: return QStringLiteral("mode 0555 as nobody");
        case Moyen::Aucun: break;
        }
        return QStringLiteral("none");
    }
    // The reason a save of `fichier` (a file of the folder) is refused while the folder is
    // protected: on a read-only device an existing file is refused by name before anything is
    // written; otherwise its temporary file cannot be made.
    QString erreurEcriture(const QString& fichier) const
    {
        if (m_moyen == Moyen::Tmpfs && QFile::exists(fichier))
            return QStringLiteral("Existing file %1 is not writable").arg(fichier);
        return qt_error_string(ErrnoAttendu());
    }

private:
    QByteArray Chemin() const { return QFile::encodeName(m_chemin); }
    int ErrnoAttendu() const
    {
        switch (m_moyen) {
        case Moyen::Tmpfs: return EROFS;
        case Moyen::Immuable: return EPERM;
        default: return EACCES;
        }
    }
    // Applies (or takes back) the current means on `dossier` and on every folder below it.
    bool Proteger(const QByteArray& dossier, bool proteger) const
    {
        if (m_moyen == Moyen::Tmpfs) return Appliquer(m_moyen, dossier, proteger);
        // Taken back, the thread is root again first, so that every folder can be reached.
        bool ok = proteger || Appliquer(m_moyen, dossier, false);
        QDirIterator it(QFile::decodeName(dossier), QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) ok = Appliquer(m_moyen, QFile::encodeName(it.next()), proteger) && ok;
        return proteger ? Appliquer(m_moyen, dossier, true) && ok : ok;
    }
    static bool Appliquer(Moyen m, const QByteArray& dossier, bool proteger)
    {
        switch (m) {
        case Moyen::Tmpfs: return RemonterTmpfs(dossier, proteger);
        case Moyen::Immuable: return PoserImmuable(dossier, proteger);
        case Moyen::Droits: return ::chmod(dossier.constData(), proteger ? 0555 : 0755) == 0;
        case Moyen::DroitsNobody:
            if (!proteger) {
                const bool ok = PoserFsuid(::geteuid());
                return ::chmod(dossier.constData(), 0755) == 0 && ok;
            }
            return ::chmod(dossier.constData(), 0555) == 0 && PoserFsuid(kNobody);
        case Moyen::Aucun: break;
        }
        return false;
    }
    // Tries one means on a scratch folder (the tmpfs on the folder itself, which it then keeps);
    // empty when the means works, else what went wrong.
    QString Essayer(Moyen m)
    {
        const auto echec = [m](const QString& pourquoi) {
            const char* nom = m == Moyen::Tmpfs      ? "tmpfs"
                              : m == Moyen::Immuable ? "immutable attribute"
                              : m == Moyen::Droits   ? "mode 0555"
                                                     : "setfsuid nobody";
            return QString::fromLatin1(nom) + QStringLiteral(": ") + pourquoi;
        };
        if (m == Moyen::Tmpfs) {
            if (!MonterTmpfs(Chemin(), 1 << 20)) return echec(qt_error_string(errno));
            const bool ro = RemonterTmpfs(Chemin(), true);
            const int e = EssaiCreation(Chemin());
            RemonterTmpfs(Chemin(), false);
            if (ro && e == EROFS) return QString();
            ::umount2(Chemin().constData(), MNT_DETACH);
            return echec(ro ? QStringLiteral("a read-only remount still accepts a file")
                            : QStringLiteral("no read-only remount"));
        }
        const QByteArray essai = QFile::encodeName(m_temp.path() + QStringLiteral("/essai"));
        const QByteArray lisible = essai + "/lisible";
        ::mkdir(essai.constData(), 0755);
        if (QFile f(QFile::decodeName(lisible)); f.open(QIODevice::WriteOnly)) f.write("x");
        if (m == Moyen::DroitsNobody) ::chmod(QFile::encodeName(m_temp.path()).constData(), 0755);
        QString pourquoi;
        if (!Appliquer(m, essai, true)) {
            pourquoi = qt_error_string(errno);
            Appliquer(m, essai, false);
        } else {
            const int attendu = m == Moyen::Immuable ? EPERM : EACCES;
            const int e = EssaiCreation(essai);
            // The files of the folder must stay readable (the old file is compared afterwards).
            const int lecture = ::open(lisible.constData(), O_RDONLY);
            if (lecture >= 0) ::close(lecture);
            else pourquoi = QStringLiteral("its files cannot be read");
            if (e != attendu)
                pourquoi = e == 0 ? QStringLiteral("a file can still be created") : qt_error_string(e);
            Appliquer(m, essai, false);
        }
        ::unlink(lisible.constData());
        ::rmdir(essai.constData());
        return pourquoi.isEmpty() ? QString() : echec(pourquoi);
    }

    QTemporaryDir m_temp;
    QString m_chemin, m_raison;
    Moyen m_moyen = Moyen::Aucun;
    bool m_protege = false;
};

class DossierPlein {
public:
    enum class Moyen { Tmpfs, LimiteTaille, Aucun };

    explicit DossierPlein(qint64 taille = 256 * 1024, Moyen premier = Moyen::Tmpfs)
    {
        if (!m_temp.isValid()) {
            m_raison = QStringLiteral("no temporary folder");
            return;
        }
        m_chemin = m_temp.path() + QStringLiteral("/plein");
        QDir().mkpath(m_chemin);
        QStringList echecs;
        if (premier <= Moyen::Tmpfs) {
            if (MonterTmpfs(Chemin(), taille)) m_moyen = Moyen::Tmpfs;
            else echecs << QStringLiteral("tmpfs: ") + qt_error_string(errno);
        }
        if (m_moyen == Moyen::Aucun && premier <= Moyen::LimiteTaille) {
            const QString echec = EssayerLimite();
            if (echec.isEmpty()) m_moyen = Moyen::LimiteTaille;
            else echecs << QStringLiteral("file-size limit: ") + echec;
        }
        if (m_moyen == Moyen::Aucun)
            m_raison = QStringLiteral("no full folder can be made here: ") + echecs.join(QStringLiteral("; "));
    }
    ~DossierPlein()
    {
        relacher();
        if (m_moyen == Moyen::Tmpfs) ::umount2(Chemin().constData(), MNT_DETACH);
    }
    DossierPlein(const DossierPlein&) = delete;
    DossierPlein& operator=(const DossierPlein&) = delete;

    // From here on, at most about `libre` more bytes can be written: in all on the tmpfs (whole
    // pages), into each file with the file-size limit.
    bool fill(qint64 libre)
    {
        if (m_moyen == Moyen::LimiteTaille) return PoserLimite(libre);
        if (m_moyen != Moyen::Tmpfs) return false;
        struct statvfs s{};
        if (::statvfs(Chemin().constData(), &s) != 0) return false;
        const qint64 disponible = static_cast<qint64>(s.f_bavail) * static_cast<qint64>(s.f_frsize);
        const qint64 bourrage = disponible - libre;
        if (bourrage <= 0) return true;
        QFile f(m_chemin + QStringLiteral("/.bourrage"));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
        const QByteArray bloc(4096, '\0');
        for (qint64 n = 0; n < bourrage; n += bloc.size())
            if (f.write(bloc.constData(), std::min<qint64>(bloc.size(), bourrage - n)) <= 0) break;
        f.close();
        return true;
    }
    // Ends the file-size limit (tmpfs: nothing to do; the padding stays).
    void relacher()
    {
        if (!m_limite_posee) return;
        ::setrlimit(RLIMIT_FSIZE, &m_limite);
        std::signal(SIGXFSZ, m_signal);
        m_limite_posee = false;
    }
    bool ready() const { return m_moyen != Moyen::Aucun; }
    // True when the device itself is full (the tmpfs); false when each file has its own limit.
    bool realDevice() const { return m_moyen == Moyen::Tmpfs; }
    Moyen moyen() const { return m_moyen; }
    QString nomMoyen() const
    {
        return m_moyen == Moyen::Tmpfs          ? QStringLiteral("full tmpfs")
               : m_moyen == Moyen::LimiteTaille ? QStringLiteral("file-size limit")
                                                : QStringLiteral("none");
    }
    QString reason() const { return m_raison; }
    QString path() const { return m_chemin + u'/'; }
    QString erreurSysteme() const { return qt_error_string(m_moyen == Moyen::Tmpfs ? ENOSPC : EFBIG); }

private:
    QByteArray Chemin() const { return QFile::encodeName(m_chemin); }
    bool PoserLimite(qint64 libre)
    {
        if (!m_limite_posee) {
            if (::getrlimit(RLIMIT_FSIZE, &m_limite) != 0) return false;
            m_signal = std::signal(SIGXFSZ, SIG_IGN);
        }
        rlimit r = m_limite;
        r.rlim_cur = static_cast<rlim_t>(std::max<qint64>(libre, 0));
        if (m_limite.rlim_max != RLIM_INFINITY) r.rlim_cur = std::min(r.rlim_cur, m_limite.rlim_max);
        const bool ok = ::setrlimit(RLIMIT_FSIZE, &r) == 0;
        if (!m_limite_posee) m_limite_posee = true;
        if (!ok) relacher();
        return ok;
    }
    // A file of the folder written past a limit of 16 bytes must stop at 16 bytes with EFBIG.
    QString EssayerLimite()
    {
        const QByteArray essai = Chemin() + "/.essai-limite";
        const int fd = ::open(essai.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) return qt_error_string(errno);
        QString pourquoi;
        if (!PoserLimite(16)) {
            pourquoi = qt_error_string(errno);
        } else {
            const char octets[32] = {};
            const ssize_t premier = ::write(fd, octets, sizeof octets);
            const ssize_t second = ::write(fd, octets, sizeof octets);
            const int e = errno;
            relacher();
            if (premier != 16 || second != -1 || e != EFBIG)
                pourquoi = QStringLiteral("writes are not cut at the limit");
        }
        ::close(fd);
        ::unlink(essai.constData());
        return pourquoi;
    }

    QTemporaryDir m_temp;
    QString m_chemin, m_raison;
    Moyen m_moyen = Moyen::Aucun;
    bool m_limite_posee = false;
    rlimit m_limite{};
    void (*m_signal)(int) = SIG_DFL;
};

}  // namespace essai_echec
