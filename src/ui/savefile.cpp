#include "ui/savefile.h"

#include <QDir>
#include <QRegularExpression>
#include <climits>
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

// The folder exists, but its file system makes no file there (the system's /proc): the system
// says "no such file" of the folder it has just shown.
constexpr int kFolderTakesNoFile = -1;

QString ReasonOfError(int error)
{
    switch (error) {
    case kFolderTakesNoFile:
        return QStringLiteral("le système ne permet pas de créer un fichier dans ce dossier");
    case ELOOP:
        return QStringLiteral("ce nom est un lien symbolique qui mène à lui-même");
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

// The copy waits for its rename under a hidden name of this program's: "." and 27 bytes whatever
// the file's name (which may already have the 255 bytes a name can have), the process's number
// and a serial, each of a fixed number of digits.
QString CopyName(int serial)
{
    return QStringLiteral(".orvelane-%1-%2")
        .arg(static_cast<qint64>(::getpid()), 10, 10, QLatin1Char('0'))
        .arg(serial % 1000000, 6, 10, QLatin1Char('0'));
}

bool ProcessIsGone(qint64 pid) { return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

// Copies that a process stopped between writing and renaming left in `folder`, whatever file it
// was saving: this program's own (the names of CopyName, and ".NAME.orvelane-PID-N" of earlier
// versions), plain files of this user, whose process has ended.
void RemoveStaleCopies(const QString &folder)
{
    static const QRegularExpression copy(QStringLiteral("^\\.orvelane-([0-9]{10})-[0-9]{6}$"));
    static const QRegularExpression earlierCopy(QStringLiteral("^\\..+\\.orvelane-([0-9]+)-[0-9]+$"));
    const QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral(".*orvelane-*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        QRegularExpressionMatch match = copy.match(name);
        if (!match.hasMatch())
            match = earlierCopy.match(name);
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        struct stat state {};
        if (!match.hasMatch() || ::lstat(path.constData(), &state) != 0 || !S_ISREG(state.st_mode) ||
            state.st_uid != ::geteuid())
            continue;
        if (ProcessIsGone(match.captured(1).toLongLong()))
            ::unlink(path.constData());
    }
}

// The folder part of a path, as the system reads it: not tidied, since "dir/../x" goes where the
// system goes when "dir" is itself a link.
QString FolderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash);
}

// The file a save to `path` writes: where the symbolic links named `path` lead, so that the links
// stay and their target gets the new content (a target not made yet is made). Links in a loop give
// ELOOP.
bool FollowLinks(QString &path, int &error)
{
    for (int hop = 0; hop < 40; ++hop) {
        const QByteArray name = QFile::encodeName(path);
        struct stat state {};
        if (::lstat(name.constData(), &state) != 0 || !S_ISLNK(state.st_mode))
            return true; // not a link (or nothing yet): the checks below say what is wrong, if anything
        QByteArray target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(name.constData(), target.data(), static_cast<size_t>(target.size()));
        if (n < 0) {
            error = errno;
            return false;
        }
        target.truncate(n);
        // A relative target is read from the link's folder.
        const QString next = QFile::decodeName(target);
        path = next.startsWith(QLatin1Char('/')) ? next : FolderOf(path) + QLatin1Char('/') + next;
    }
    error = ELOOP;
    return false;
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

// Opens the copy: unnamed where the file system allows it, else under a hidden name of ours (the
// next one when a file of that name is already there).
template <typename NextName>
int OpenCopy(const QByteArray &folder, const QByteArray &named, mode_t mode, bool &unnamed, NextName nextName,
             int &error)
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
    for (int attempt = 0;; ++attempt) {
        const int fd2 = ::open(named.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, mode);
        if (fd2 >= 0 || errno != EEXIST || attempt == 100) {
            if (fd2 < 0)
                error = errno;
            return fd2;
        }
        nextName();
    }
}

bool Save(const QString &chosen, const QByteArray &data, int &error)
{
    QString path = chosen;
    if (!FollowLinks(path, error))
        return false;
    const QString folder = FolderOf(path);
    const QByteArray folderName = QFile::encodeName(folder);
    const QByteArray target = QFile::encodeName(path);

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
    } else if (errno != ENOENT) { // a name too long, a folder that may not be searched...
        error = errno;
        return false;
    }
    if (::access(folderName.constData(), W_OK) != 0) {
        error = errno;
        return false;
    }
    RemoveStaleCopies(folder);

    static int serial = 0;
    QByteArray named;
    auto nextName = [&] { named = QFile::encodeName(QDir(folder).filePath(CopyName(++serial))); };
    nextName();
    bool unnamed = false;
    const int fd = OpenCopy(folderName, named, mode, unnamed, nextName, error);
    if (fd < 0) {
        if (error == ENOENT && ::stat(folderName.constData(), &folderState) == 0)
            error = kFolderTakesNoFile;
        return false;
    }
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
