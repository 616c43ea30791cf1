#include <QProcess>
#include <QProcessEnvironment>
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

Outcome StartWithDisplay(const QString &display)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("DISPLAY"), display);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(ORVELANE_PROGRAM), {});
    program.waitForFinished(20000);
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardError())};
}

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
        EXPECT_EQ(run.errors.trimmed(),
                  QString::fromUtf8("Orvelane a besoin d'une session graphique : aucun écran n'est disponible ici."))
            << qPrintable(display);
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
        {1024, 768, "1.5", 1.5},
        {1920, 1080, "abc", 1.40625},    // not a number: the automatic factor
        {1920, 1080, "100", 1.40625},    // out of reason: likewise
    };
    for (const auto &c : cases) {
        std::optional<std::string> override;
        if (c.override)
            override = c.override;
        EXPECT_DOUBLE_EQ(ui::ChooseScaleFactor(c.width, c.height, override), c.factor)
            << c.width << "x" << c.height << " " << (c.override ? c.override : "");
    }
}
