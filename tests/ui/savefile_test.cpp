// Saving a user's file: the true reason of a failure, the old file intact, and no copy of ours
// left in the user's folder; the private settings folders of runs stopped by a signal.
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// What a symbolic link holds; empty when `path` is not a link.
QString LinkText(const QString &path)
{
    char text[4096];
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), text, sizeof text);
    return n > 0 ? QFile::decodeName(QByteArray(text, n)) : QString();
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
    // Two links that lead to each other.
    QFile::link(dir.filePath(QStringLiteral("boucle2")), dir.filePath(QStringLiteral("boucle1")));
    QFile::link(dir.filePath(QStringLiteral("boucle1")), dir.filePath(QStringLiteral("boucle2")));
    QFile::link(QStringLiteral("dossier"), dir.filePath(QStringLiteral("vers-dossier")));
    // The system's own folders exist but take no new file; an ordinary user may not even try, nor
    // may anyone in a process's folder.
    const char *systemFolder = ::geteuid() == 0 ? "le système ne permet pas de créer un fichier dans ce dossier"
                                                : "l'accès en écriture est refusé";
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
        {"link to a folder", dir.filePath(QStringLiteral("vers-dossier")), nullptr, "ce nom est celui d'un dossier"},
        {"name beyond 255 bytes", dir.filePath(QString(252, QLatin1Char('n')) + QStringLiteral(".csv")), nullptr,
         "le nom du fichier est trop long"},
        {"links in a loop", dir.filePath(QStringLiteral("boucle1")), nullptr,
         "ce nom est un lien symbolique qui mène à lui-même"},
        {"system folder", QStringLiteral("/proc/x.csv"), nullptr, systemFolder},
        {"folder of a process", QStringLiteral("/proc/self/x.csv"), nullptr, "l'accès en écriture est refusé"},
    };
    for (const auto &c : cases) {
        const WriteHook hook(c.write);
        QString why;
        EXPECT_FALSE(SaveAllOrNothing(c.path, QByteArray(5000, 'b'), &why)) << c.name;
        EXPECT_EQ(why.toStdString(), c.reason) << c.name;
    }
    EXPECT_EQ(Read(existing), QByteArray("ancien"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("boucle1"), QStringLiteral("boucle2"), QStringLiteral("dossier"),
                           QStringLiteral("fichier"), QStringLiteral("schema.opt"),
                           QStringLiteral("vers-dossier")}));
}

// Every name the disk takes saves, up to its 255 bytes: the copy waiting for its rename has a short
// name of its own, whatever the file's.
TEST(SaveFile, AnyNameTheDiskTakesSaves)
{
    QTemporaryDir dir;
    const QString names[] = {
        QString(251, QLatin1Char('n')) + QStringLiteral(".csv"),                      // 255 bytes
        QString(125, QChar(0xe9)) + QStringLiteral(".csv"),                           // 254 bytes of UTF-8
        QStringLiteral("mesures du 3 mai (groupe B) – été.csv"),
        QStringLiteral(".orvelane-notes"),                                              // alike, the user's
    };
    for (const QString &name : names) {
        const QString path = dir.filePath(name);
        Write(path, "ancien");
        ASSERT_TRUE(SaveAllOrNothing(path, "nouveau")) << name.toStdString();
        EXPECT_EQ(Read(path), QByteArray("nouveau")) << name.toStdString();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name}) << name.toStdString();
        QFile::remove(path);
    }
}

// Saving over a symbolic link writes into the file it leads to (through a chain of links, or to a
// file not made yet) and keeps the link, as editors do.
TEST(SaveFile, ThroughASymbolicLinkTheTargetIsWrittenAndTheLinkKept)
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    d.mkdir(QStringLiteral("partage"));
    const QString shared = dir.filePath(QStringLiteral("partage/classe.csv"));
    const struct {
        const char *name;
        QString link;
        QString leadsTo; // as the link holds it
        QString target;  // the file written
    } cases[] = {
        {"absolute", dir.filePath(QStringLiteral("absolu.csv")), shared, shared},
        {"relative", dir.filePath(QStringLiteral("relatif.csv")), QStringLiteral("partage/classe.csv"), shared},
        {"chain", dir.filePath(QStringLiteral("chaine.csv")), QStringLiteral("relatif.csv"), shared},
        {"relative in another folder", dir.filePath(QStringLiteral("partage/retour.csv")),
         QStringLiteral("../cible.csv"), dir.filePath(QStringLiteral("cible.csv"))},
        {"to a file not made yet", dir.filePath(QStringLiteral("nouveau.csv")), QStringLiteral("partage/neuf.csv"),
         dir.filePath(QStringLiteral("partage/neuf.csv"))},
    };
    Write(shared, "ancien");
    ::chmod(QFile::encodeName(shared).constData(), 0640);
    Write(dir.filePath(QStringLiteral("cible.csv")), "ancien");
    for (const auto &c : cases)
        ASSERT_TRUE(QFile::link(c.leadsTo, c.link)) << c.name;
    for (const auto &c : cases) {
        const QByteArray data = QByteArray("par le lien ") + c.name;
        ASSERT_TRUE(SaveAllOrNothing(c.link, data)) << c.name;
        EXPECT_EQ(LinkText(c.link), c.leadsTo) << c.name;
        EXPECT_EQ(Read(c.target), data) << c.name;
    }
    struct stat state {};
    ASSERT_EQ(::stat(QFile::encodeName(shared).constData(), &state), 0);
    EXPECT_EQ(state.st_mode & 0777, 0640u);
    // Nothing of ours left beside the links or their targets.
    for (const QString &folder : {dir.path(), dir.filePath(QStringLiteral("partage"))})
        for (const QString &name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            EXPECT_FALSE(name.startsWith(QLatin1Char('.'))) << name.toStdString();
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

TEST(SaveFile, ReplacesTheFileKeepingItsPermissions)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("schema.opt"));
    Write(path, "ancien");
    ::chmod(QFile::encodeName(path).constData(), 0640);
    ASSERT_TRUE(SaveAllOrNothing(path, "nouveau"));
    EXPECT_EQ(Read(path), QByteArray("nouveau"));
    struct stat state {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &state), 0);
    EXPECT_EQ(state.st_mode & 0777, 0640u);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("schema.opt")});
}

// A copy left by a run stopped between writing and renaming is removed at the next save in its
// folder, whatever the file saved; a copy of a run still going, and anything else, stays.
TEST(SaveFile, CopiesOfEndedRunsAreRemovedAtTheNextSaveInTheirFolder)
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    const pid_t ended = EndedProcess();
    const QString endedNumber = QStringLiteral("%1").arg(ended, 10, 10, QLatin1Char('0'));
    const struct {
        QString name;
        bool removed;
    } entries[] = {
        {QStringLiteral(".orvelane-%1-000001").arg(endedNumber), true},
        {QStringLiteral(".orvelane-%1-000417").arg(endedNumber), true},
        // Named after the file by earlier versions, this one's or another file's.
        {QStringLiteral(".schema.opt.orvelane-%1-1").arg(ended), true},
        {QStringLiteral(".dosage.csv.orvelane-%1-12").arg(ended), true},
        // A run still going (the first process never ends).
        {QStringLiteral(".orvelane-0000000001-000001"), false},
        {QStringLiteral(".image.png.orvelane-1-3"), false},
        // The user's own files with names alike.
        {QStringLiteral(".orvelane-%1-1").arg(ended), false},
        {QStringLiteral(".orvelane-%1-000001.bak").arg(endedNumber), false},
        {QStringLiteral("orvelane-%1-000001").arg(endedNumber), false},
        {QStringLiteral("schema.opt.ab12cd"), false},
    };
    for (const auto &e : entries)
        Write(d.filePath(e.name), "copie");
    // A folder and a link named like a copy are not copies.
    const QString folder = QStringLiteral(".orvelane-%1-000002").arg(endedNumber);
    const QString link = QStringLiteral(".orvelane-%1-000003").arg(endedNumber);
    d.mkdir(folder);
    QFile::link(d.filePath(QStringLiteral("schema.opt.ab12cd")), d.filePath(link));

    ASSERT_TRUE(SaveAllOrNothing(d.filePath(QStringLiteral("autre.csv")), "1;2\n"));
    for (const auto &e : entries)
        EXPECT_EQ(d.exists(e.name), !e.removed) << e.name.toStdString();
    EXPECT_TRUE(d.exists(folder));
    EXPECT_TRUE(QFileInfo(d.filePath(link)).isSymLink());
    EXPECT_EQ(Read(d.filePath(QStringLiteral("schema.opt.ab12cd"))), QByteArray("copie"));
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
