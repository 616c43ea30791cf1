#include "ui/savefile.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ui/dialogs.h"
#include "ui/text.h"

namespace ui {
namespace {

SaveWriteFunction writeFunction = nullptr;

QString ReasonOfError(int error)
{
    switch (error) {
    case ENOENT:
        return QStringLiteral("le dossier n'existe pas");
    case ENOTDIR:
        return QStringLiteral("le chemin ne mène pas à un dossier");
    case EISDIR:
        return QStringLiteral("ce nom est celui d'un dossier");
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("l'accès en écriture est refusé");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("le disque est plein");
    case EFBIG:
        return QStringLiteral("le fichier dépasse la taille permise");
    case EIO:
        return QStringLiteral("le disque a signalé une erreur de lecture ou d'écriture");
    case ENAMETOOLONG:
        return QStringLiteral("le nom du fichier est trop long");
    default:
        return QStringLiteral("le fichier n'a pas pu être écrit (erreur système %1)").arg(error);
    }
}

// The hidden name under which this process's copy of `base` waits for its rename.
QString CopyPrefix(const QString &base) { return QStringLiteral(".") + base + QStringLiteral(".orvelane-"); }

bool ProcessIsGone(qint64 pid) { return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

// Copies of `base` that a process stopped between writing and renaming left in `folder`.
void RemoveStaleCopies(const QString &folder, const QString &base)
{
    const QString prefix = CopyPrefix(base);
    const QDir dir(folder);
    const QStringList names =
        dir.entryList({prefix + QStringLiteral("*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QStringList parts = name.mid(prefix.size()).split(QLatin1Char('-'));
        bool isNumber = false;
        const qint64 pid = parts.value(0).toLongLong(&isNumber);
        if (parts.size() == 2 && isNumber && ProcessIsGone(pid))
            QFile::remove(dir.filePath(name));
    }
}

bool WriteAll(int fd, const QByteArray &data, int &error)
{
    const char *at = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t n = writeFunction ? writeFunction(fd, at, static_cast<size_t>(left))
                                        : ::write(fd, at, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = errno;
            return false;
        }
        if (n == 0) { // nothing taken and no reason given: the disk has no room
            error = ENOSPC;
            return false;
        }
        at += n;
        left -= n;
    }
    return true;
}

// Opens the copy: unnamed where the file system allows it, else under a hidden name of ours.
int OpenCopy(const QByteArray &folder, const QByteArray &named, mode_t mode, bool &unnamed, int &error)
{
#ifdef O_TMPFILE
    int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (fd >= 0) {
        unnamed = true;
        return fd;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        error = errno;
        return -1;
    }
#endif
    unnamed = false;
    const int fd2 = ::open(named.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
    if (fd2 < 0)
        error = errno;
    return fd2;
}

bool Save(const QString &path, const QByteArray &data, int &error)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    const QString base = info.fileName();
    const QByteArray folderName = QFile::encodeName(folder);
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());

    struct stat folderState {};
    if (::stat(folderName.constData(), &folderState) != 0) {
        error = errno == ENOTDIR ? ENOTDIR : ENOENT;
        return false;
    }
    if (!S_ISDIR(folderState.st_mode)) {
        error = ENOTDIR;
        return false;
    }
    mode_t mode = 0666;
    struct stat old {};
    if (::stat(target.constData(), &old) == 0) {
        if (S_ISDIR(old.st_mode)) {
            error = EISDIR;
            return false;
        }
        // A file the user made read-only is not replaced behind their back.
        if (::access(target.constData(), W_OK) != 0) {
            error = errno;
            return false;
        }
        mode = old.st_mode & 07777;
    }
    if (::access(folderName.constData(), W_OK) != 0) {
        error = errno;
        return false;
    }
    RemoveStaleCopies(folder, base);

    static int serial = 0;
    QByteArray named;
    auto nextName = [&] {
        named = QFile::encodeName(QDir(folder).filePath(CopyPrefix(base) + QString::number(::getpid()) +
                                                        QLatin1Char('-') + QString::number(++serial)));
    };
    nextName();
    bool unnamed = false;
    const int fd = OpenCopy(folderName, named, mode, unnamed, error);
    if (fd < 0)
        return false;
    if (unnamed && mode != 0666)
        ::fchmod(fd, mode);
    bool ok = WriteAll(fd, data, error);
    if (ok && ::fsync(fd) != 0) {
        error = errno;
        ok = false;
    }
    if (ok && unnamed) {
        // The finished copy gets its hidden name only now, for the instant of the rename.
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        while (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, named.constData(), AT_SYMLINK_FOLLOW) != 0) {
            if (errno == EEXIST) {
                nextName();
                continue;
            }
            error = errno;
            ok = false;
            break;
        }
    }
    if (::close(fd) != 0 && ok) {
        error = errno;
        ok = false;
    }
    const bool hasName = !unnamed || ok;
    if (ok && ::rename(named.constData(), target.constData()) != 0) {
        error = errno;
        ok = false;
    }
    if (!ok && hasName)
        ::unlink(named.constData());
    return ok;
}

} // namespace

bool SaveAllOrNothing(const QString &path, const QByteArray &data, QString *why)
{
    int error = 0;
    const bool saved = Save(path, data, error);
    if (!saved && why)
        *why = ReasonOfError(error);
    return saved;
}

bool SaveOrSayWhy(const QString &path, const QByteArray &data, const QString &failure)
{
    QString why;
    if (SaveAllOrNothing(path, data, &why))
        return true;
    // The file's name without the marks that would turn the rest of the sentence around.
    MsgBox(failure + QStringLiteral(" dans le fichier ") + ShownUserText(QDir::toNativeSeparators(path)) +
               QStringLiteral(" : ") + why +
               QStringLiteral(". Un fichier qui portait déjà ce nom n'a pas été modifié."),
           OKOnly, QStringLiteral("Avertissement"));
    return false;
}

void SetSaveWriteFunctionForTests(SaveWriteFunction write) { writeFunction = write; }

} // namespace ui
