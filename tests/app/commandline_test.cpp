// The command line, as a terminal or a file manager passes it: the options that only print work
// without a display, and a bad argument is refused in French with status 2.
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include "app/commandline.h"
#include "shell/frametable.h"

namespace {

// Exit code -1 means the program did not finish in time or did not exit normally; the strings stay
// empty then.
struct Outcome {
    int exitCode = -1;
    QString output;
    QString errors;
};

// Runs the program without any display.
Outcome RunProgram(const QStringList &arguments)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child gets no display and no platform choice, so these options must print and exit
    // without one.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(ORVELANE_PROGRAM), arguments);
    // After 20 s the child is killed and reaped, and the default Outcome (-1) fails every status
    // check that follows.
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished(5000);
        return {};
    }
    // After a crash the exit code means nothing, so it is reported as -1.
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardOutput()), QString::fromUtf8(program.readAllStandardError())};
}

} // namespace

TEST(CommandLine, TheOptionsThatPrintNeedNoDisplay)
{
    const Outcome list = RunProgram({QStringLiteral("--liste")});
    EXPECT_EQ(list.exitCode, 0);
    // Every row of the frame table must appear in the list, by key and by caption; the caption is
    // trimmed before searching, so its surrounding spaces are not required in the output.
    for (const shell::FrameRow &row : shell::FrameRows()) {
        EXPECT_TRUE(list.output.contains(QString::fromUtf8(row.key))) << row.key;
        EXPECT_TRUE(list.output.contains(QString::fromUtf8(row.caption).trimmed())) << row.caption;
    }
    const Outcome help = RunProgram({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.output.startsWith(QStringLiteral("Utilisation : orvelane"))) << help.output.toStdString();
    EXPECT_TRUE(help.output.contains(QStringLiteral("--simulation CLÉ")));
    const Outcome version = RunProgram({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.output.startsWith(QStringLiteral("Orvelane 2004"))) << version.output.toStdString();
}

TEST(CommandLine, ABadArgumentIsRefusedInFrenchWithStatusTwo)
{
    // Each case pairs the arguments with a fragment of the expected message; the last two show
    // that two files, or a key and a file, are both refused as more than one session.
    const std::pair<QStringList, const char *> cases[] = {
        {{QStringLiteral("--aide")}, "option inconnue « --aide »"},
        {{QStringLiteral("--simulation")}, "attend la clé"},
        {{QStringLiteral("--simulation"), QStringLiteral("pendule")}, "aucune simulation n'a la clé « pendule »"},
        {{QStringLiteral("a.orvelane"), QStringLiteral("b.orvelane")}, "une seule séance"},
        {{QStringLiteral("--simulation=dosage"), QStringLiteral("a.orvelane")}, "une seule séance"},
    };
    for (const auto &[arguments, why] : cases) {
        const Outcome outcome = RunProgram(arguments);
        // A refusal exits with status 2, writes only to the error stream, starts with the program
        // prefix and points to "orvelane --help".
        EXPECT_EQ(outcome.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(outcome.errors.startsWith(QStringLiteral("orvelane : ")));
        EXPECT_TRUE(outcome.errors.contains(QString::fromUtf8(why))) << outcome.errors.toStdString();
        EXPECT_TRUE(outcome.errors.contains(QStringLiteral("orvelane --help")));
        EXPECT_TRUE(outcome.output.isEmpty());
    }
}

TEST(CommandLine, AFileOrAKeyIsKeptForTheWindowsToOpen)
{
    // ReadCommandLine is called in this process, with no child, to check what it keeps for the
    // windows.
    const app::CommandLine file = app::ReadCommandLine({QStringLiteral("/home/prof/dosage.orvelane")});
    EXPECT_EQ(file.action, app::CommandLine::Action::Run);
    EXPECT_EQ(file.seanceFile, QStringLiteral("/home/prof/dosage.orvelane"));
    for (const shell::FrameRow &row : shell::FrameRows()) {
        // The separate form and the "=" form must give the same key.
        for (const QStringList &arguments : {QStringList{QStringLiteral("--simulation"), QString::fromUtf8(row.key)},
                                             QStringList{QStringLiteral("--simulation=") + row.key}}) {
            const app::CommandLine line = app::ReadCommandLine(arguments);
            EXPECT_EQ(line.action, app::CommandLine::Action::Run);
            EXPECT_EQ(line.simulation, QString::fromUtf8(row.key));
        }
    }
    // With no argument at all the program still runs.
    EXPECT_EQ(app::ReadCommandLine({}).action, app::CommandLine::Action::Run);
}
