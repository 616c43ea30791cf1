#include <QProcess>
#include <QProcessEnvironment>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdio>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "ui/display.h"

namespace {

struct Outcome {
    int exitCode = -1;
    QString errors;
};

// Runs the program on `display`; one still running after `patience` ms is stopped (exit code -2).
Outcome StartWithDisplay(const QString &display, const QString &platform = {}, int patience = 20000)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("ORVELANE_SCALE"));
    if (!platform.isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.insert(QStringLiteral("DISPLAY"), display);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(ORVELANE_PROGRAM), {});
    if (!program.waitForFinished(patience)) {
        program.kill();
        program.waitForFinished(5000);
        return {-2, QString::fromUtf8(program.readAllStandardError())};
    }
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardError())};
}

// A virtual screen of 1920 x 1080 for the length of a test; empty display name without Xvfb.
struct VirtualScreen {
    QProcess server;
    QString display;
    VirtualScreen()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                            QStringLiteral("0"), QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                            QStringLiteral("tcp")});
        QByteArray number;
        while (server.waitForStarted(10000) && !number.contains('\n') && server.waitForReadyRead(10000))
            number += server.readAllStandardOutput();
        if (number.contains('\n'))
            display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    }
    ~VirtualScreen()
    {
        server.terminate();
        server.waitForFinished(5000);
    }
};

const QString kNoDisplay =
    QString::fromUtf8("Orvelane a besoin d'une session graphique : aucun écran n'est disponible ici.");

// A socket file left behind by a display server that is gone: it exists, nobody answers.
struct StaleSocket {
    QString display;
    std::string path;
    StaleSocket()
    {
        for (int n = 4321; n < 4400; ++n) {
            path = "/tmp/.X11-unix/X" + std::to_string(n);
            if (access(path.c_str(), F_OK) == 0)
                continue;
            ::mkdir("/tmp/.X11-unix", 01777);
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
            if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0)
                display = QStringLiteral(":%1").arg(n);
            ::close(fd);
            return;
        }
    }
    ~StaleSocket() { ::unlink(path.c_str()); }
};

} // namespace

TEST(Program, WithoutAnAnsweringDisplaySaysSoInFrenchAndExitsOne)
{
    StaleSocket stale;
    QStringList displays = {QStringLiteral(""), QStringLiteral("garbage"), QStringLiteral("127.0.0.1:29"),
                            QStringLiteral(":4399.7")};
    if (!stale.display.isEmpty())
        displays << stale.display;
    for (const QString &display : displays) {
        const Outcome run = StartWithDisplay(display);
        EXPECT_EQ(run.exitCode, 1) << qPrintable(display);
        EXPECT_EQ(run.errors.trimmed(), kNoDisplay) << qPrintable(display);
    }
}

TEST(Program, MakeRunWithoutADisplaySaysSoFirstAndAlone)
{
    const QString make = QStandardPaths::findExecutable(QStringLiteral("make"));
    if (make.isEmpty())
        GTEST_SKIP() << "make manque : la commande « make run » n'est pas vérifiée";
    QTemporaryDir build; // nothing may be built there
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("MAKEFLAGS"));
    env.remove(QStringLiteral("MFLAGS"));
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(make, {QStringLiteral("--no-print-directory"), QStringLiteral("-C"), QStringLiteral(ORVELANE_SOURCE_DIR),
                     QStringLiteral("run"), QStringLiteral("BUILD=") + build.path()});
    ASSERT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(run.readAll()),
              QString::fromUtf8("Orvelane a besoin d'une session graphique : aucun écran n'est disponible ici "
                                "(DISPLAY et WAYLAND_DISPLAY sont vides).\n"));
    EXPECT_TRUE(QDir(build.path()).isEmpty());
}

TEST(Program, AskedForWaylandWithoutOneFallsBackToX)
{
    // No Wayland server and no X display: the French sentence, not Qt's abort.
    const Outcome alone = StartWithDisplay(QString(), QStringLiteral("wayland"));
    EXPECT_EQ(alone.exitCode, 1);
    EXPECT_EQ(alone.errors.trimmed(), kNoDisplay);

    VirtualScreen screen;
    if (screen.display.isEmpty())
        GTEST_SKIP() << "Xvfb manque (paquet xvfb) : le repli sur X n'est pas vérifié";
    // With an X display, the program runs there: still running when it is stopped.
    for (const char *platform : {"wayland", "wayland-egl", "wayland;xcb"}) {
        const Outcome run = StartWithDisplay(screen.display, QString::fromLatin1(platform), 4000);
        EXPECT_EQ(run.exitCode, -2) << platform << ": " << run.errors.toStdString();
    }
}

// A platform no plugin answers to, alone or first in a list: Qt would abort in English (exit 134).
TEST(Program, AnUnknownPlatformSaysSoInFrenchOrRunsOnX)
{
    const char *platforms[] = {"foo", "foo;bar", "FOO:option=1"};
    for (const char *platform : platforms) {
        const Outcome alone = StartWithDisplay(QString(), QString::fromLatin1(platform));
        EXPECT_EQ(alone.exitCode, 1) << platform;
        EXPECT_EQ(alone.errors.trimmed(), kNoDisplay) << platform;
    }
    VirtualScreen screen;
    if (screen.display.isEmpty())
        GTEST_SKIP() << "Xvfb manque (paquet xvfb) : le repli sur X n'est pas vérifié";
    for (const char *platform : platforms) {
        const Outcome run = StartWithDisplay(screen.display, QString::fromLatin1(platform), 4000);
        EXPECT_EQ(run.exitCode, -2) << platform << ": " << run.errors.toStdString();
    }
}

// A factor asked for and moved into the bounds the windows allow is said once, in French.
TEST(ScaleFactor, AFactorMovedIntoItsBoundsIsSaidOnceInFrench)
{
    const struct {
        const char *asked;
        const char *factor;
        const char *said;
    } cases[] = {
        {"2", "1.40625",
         "Orvelane : le facteur d'échelle demandé par ORVELANE_SCALE ne laisse pas la fenêtre tenir sur l'écran "
         "(1920 × 1080) ; le facteur 1,40625 est utilisé.\n"},
        {"0.75", "1",
         "Orvelane : le facteur d'échelle demandé par ORVELANE_SCALE (0,75) est plus petit que 1, le plus petit "
         "avec lequel les fenêtres se dessinent entières ; le facteur 1 est utilisé.\n"},
        {"1.2", "1.2", ""},
    };
    for (const auto &c : cases) {
        qputenv("ORVELANE_SCALE", c.asked);
        ::testing::internal::CaptureStderr();
        ui::PrepareScaling(ui::DisplayProbe{true, false, 1920, 1080});
        const std::string said = ::testing::internal::GetCapturedStderr();
        qunsetenv("ORVELANE_SCALE");
        EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), c.factor) << c.asked;
        EXPECT_EQ(said, c.said) << c.asked;
        // Once: the factor is in Qt's hands from now on, and said no more.
        ::testing::internal::CaptureStderr();
        ui::PrepareScaling(ui::DisplayProbe{true, false, 1920, 1080});
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << c.asked;
    }
}

TEST(ScaleFactor, FillsTheAvailableAreaWithTheDesign)
{
    const struct {
        int width, height;
        const char *override; // nullptr: none
        double factor;
    } cases[] = {
        {1920, 1080, nullptr, 1.40625},  // limited by the height
        {1920, 1050, nullptr, 1050 / 768.0},
        {2560, 1080, nullptr, 1.40625},
        {1280, 1024, nullptr, 1.25},     // limited by the width
        {1024, 768, nullptr, 1.0},
        {800, 600, nullptr, 1.0},        // below the design size: no shrinking
        {0, 0, nullptr, 1.0},            // size unknown
        {1920, 1080, "1", 1.0},          // scaling turned off
        {1024, 768, "1.5", 1.0},         // the design size fills the screen: no larger
        {1920, 1080, "abc", 1.40625},    // not a number: the automatic factor
        {1920, 1080, "100", 1.40625},    // out of reason: likewise
        {1920, 1080, "2", 1.40625},      // more than the screen allows: the largest that fits
        {1920, 1080, "1.2", 1.2},
        {800, 600, "2", 1.0},            // a small screen: no more than the design size
        {0, 0, "2", 2.0},                // size unknown: as asked
        // Below 1 Qt draws no text in the windows: 1, the smallest factor that draws them whole.
        {1920, 1080, "0.5", 1.0},
        {1920, 1080, "0.75", 1.0},
        {1024, 768, "0.9", 1.0},
        {0, 0, "0.9", 1.0},
        {1920, 1080, "0.3", 1.0},
        {1920, 1080, "0", 1.40625},      // no factor at all: the automatic one
        {1920, 1080, "-1", 1.40625},
    };
    for (const auto &c : cases) {
        std::optional<std::string> override;
        if (c.override)
            override = c.override;
        EXPECT_DOUBLE_EQ(ui::ChooseScaleFactor(c.width, c.height, override), c.factor)
            << c.width << "x" << c.height << " " << (c.override ? c.override : "");
    }
}
