// Saving a user's file: the true reason of a failure, the old file intact, and no copy of ours
// left in the user's folder; the private settings folders of runs stopped by a signal.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/savefile.h"

using namespace ui;

namespace {

QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString &path, const QByteArray &data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// A disk that takes the first 1000 bytes, then has no room (the first write is cut short
// without an error, as the system does).
ssize_t FullDisk(int fd, const void *buffer, size_t count)
{
    static thread_local int calls = 0;
    if (calls++ % 2 == 0)
        return ::write(fd, buffer, std::min<size_t>(count, 1000));
    errno = ENOSPC;
    return -1;
}

struct WriteHook {
    explicit WriteHook(SaveWriteFunction f) { SetSaveWriteFunctionForTests(f); }
    ~WriteHook() { SetSaveWriteFunctionForTests(nullptr); }
};

// The number of a process that has ended.
pid_t EndedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

} // namespace

TEST(SaveFile, EveryFailureSaysItsTrueReasonAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("schema.opt"));
    Write(existing, "ancien");
    Write(dir.filePath(QStringLiteral("fichier")), "x");
    QDir(dir.path()).mkdir(QStringLiteral("dossier"));
    const struct {
        const char *name;
        QString path;
        SaveWriteFunction write;
        const char *reason;
    } cases[] = {
        {"full disk", existing, FullDisk, "le disque est plein"},
        {"missing folder", dir.filePath(QStringLiteral("absent/schema.opt")), nullptr, "le dossier n'existe pas"},
        {"file as folder", dir.filePath(QStringLiteral("fichier/schema.opt")), nullptr,
         "le chemin ne mène pas à un dossier"},
        {"folder as name", dir.filePath(QStringLiteral("dossier")), nullptr, "ce nom est celui d'un dossier"},
    };
    for (const auto &c : cases) {
        const WriteHook hook(c.write);
        QString why;
        EXPECT_FALSE(SaveAllOrNothing(c.path, QByteArray(5000, 'b'), &why)) << c.name;
        EXPECT_EQ(why, QString::fromUtf8(c.reason)) << c.name;
    }
    EXPECT_EQ(Read(existing), QByteArray("ancien"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("dossier"), QStringLiteral("fichier"), QStringLiteral("schema.opt")}));
}

TEST(SaveFile, AFolderWithoutWriteAccessIsSaidSo)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "l'administrateur écrit partout : le refus d'accès ne se voit pas sous son nom";
    QTemporaryDir dir;
    ::chmod(QFile::encodeName(dir.path()).constData(), 0555);
    QString why;
    EXPECT_FALSE(SaveAllOrNothing(dir.filePath(QStringLiteral("image.png")), "png", &why));
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    EXPECT_EQ(why, QStringLiteral("l'accès en écriture est refusé"));
}

TEST(SaveFile, AFailedSaveShowsTheWarningWithItsReason)
{
    ScriptedDialogs dialogs;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("absent/dosage.csv"));
    EXPECT_FALSE(SaveOrSayWhy(path, "1;2\n", QStringLiteral("La courbe n'a pas pu être enregistrée")));
    ASSERT_EQ(dialogs.Log().size(), 1u);
    EXPECT_EQ(dialogs.Log()[0].title, QStringLiteral("Avertissement"));
    EXPECT_EQ(dialogs.Log()[0].text, QStringLiteral("La courbe n'a pas pu être enregistrée dans le fichier ") +
                                         QDir::toNativeSeparators(path) +
                                         QStringLiteral(" : le dossier n'existe pas. Un fichier qui portait "
                                                        "déjà ce nom n'a pas été modifié."));
}

TEST(SaveFile, ReplacesTheFileKeepingItsPermissionsAndLeavesNoCopyBehind)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schema.opt"));
    Write(path, "ancien");
    ::chmod(QFile::encodeName(path).constData(), 0640);
    // A copy of a run stopped between writing and renaming, one of a run still going, and a
    // user's own file with a name alike.
    const QString stale = dir.filePath(QStringLiteral(".schema.opt.orvelane-%1-1").arg(EndedProcess()));
    const QString running = dir.filePath(QStringLiteral(".schema.opt.orvelane-1-1"));
    const QString users = dir.filePath(QStringLiteral("schema.opt.ab12cd"));
    for (const QString &p : {stale, running, users})
        Write(p, "copie");
    ASSERT_TRUE(SaveAllOrNothing(path, "nouveau"));
    EXPECT_EQ(Read(path), QByteArray("nouveau"));
    struct stat state {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &state), 0);
    EXPECT_EQ(state.st_mode & 0777, 0640u);
    EXPECT_FALSE(QFile::exists(stale));
    EXPECT_TRUE(QFile::exists(running));
    EXPECT_TRUE(QFile::exists(users));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

TEST(SettingsFolder, FoldersOfEndedRunsAreRemovedAtStart)
{
    QTemporaryDir temp;
    const QDir dir(temp.path());
    const QString ended = QStringLiteral("orvelane-%1-aB3xYz").arg(EndedProcess());
    const QString alive = QStringLiteral("orvelane-%1-aB3xYz").arg(::getpid());
    const QString other = QStringLiteral("orvelane-tests-runtime");
    for (const QString &name : {ended, alive, other}) {
        dir.mkpath(name + QStringLiteral("/QtProject"));
        Write(dir.filePath(name + QStringLiteral("/QtProject.conf")), "[FileDialog]\n");
    }
    RemoveStaleSettingsFolders(temp.path());
    EXPECT_FALSE(dir.exists(ended));
    EXPECT_TRUE(dir.exists(alive));
    EXPECT_TRUE(dir.exists(other));
}
